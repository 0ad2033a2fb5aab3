/*
 * Shows the rows of the FiscalYear table in a grid, and opens the fiscal year editor on a new year
 * or on the chosen row, or deletes the chosen row once the user confirms. After each of these the
 * grid is rebuilt through loadFiscalYears, which puts a new model in place and sets the hidden id
 * column, the headers and the widths again.
 */
#include "accounting/frmFiscalYearView.h"
#include "ui_frmFiscalYearView.h"

#include "accounting/frmFiscalYear.h"
#include "core/widgets/columnroom.h"
#include "core/system/globals.h"
#include "core/widgets/listdialog.h"
#include "core/widgets/screenfit.h"

#include <QSqlQueryModel>

namespace {
// Follows the order of the select list in loadFiscalYears: if one changes without the other, the
// headers go to the wrong columns and edit and delete read the wrong id.
enum Column { colFiscalYearId, colFrom, colTo, colClosed };
}

frmFiscalYearView::frmFiscalYearView(QWidget *parent) : QDialog(parent), ui(new Ui::frmFiscalYearView)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    if (rightToLeft)
        setLayoutDirection(Qt::RightToLeft);
    ListDialog::showDatesInDateFormat(ui->tblFiscalYears);
    loadFiscalYears();
    ColumnRoom::openWideEnoughFor(this, ui->tblFiscalYears);
}

frmFiscalYearView::~frmFiscalYearView()
{
    delete ui;
}

void frmFiscalYearView::loadFiscalYears()
{
    // An IsClosed of 0 shows as the :false word and any other value as the :true word, cast to
    // text.
    QSqlQueryModel *years = ListDialog::replaceModel(
        ui->tblFiscalYears, model,
        QStringLiteral("Select FiscalYearId, `From`, `To`, "
                       "CAST(Case When IsClosed = 0 Then :false Else :true End AS CHAR(45)) as 'Is Closed' "
                       "from FiscalYear"),
        ListDialog::flagWords());
    // Hidden but kept in the model, since edit and delete read the chosen row's id from it.
    ui->tblFiscalYears->hideColumn(colFiscalYearId);
    years->setHeaderData(colFrom, Qt::Horizontal, tr("From"));
    years->setHeaderData(colTo, Qt::Horizontal, tr("To"));
    years->setHeaderData(colClosed, Qt::Horizontal, tr("Year Closed"));
    ListDialog::fitColumnsToContents(ui->tblFiscalYears);
}

void frmFiscalYearView::on_btnNew_clicked()
{
    frmFiscalYear editor(nullptr, 0);
    ScreenFit::exec(editor);
    // Reloads whether the editor saved or was cancelled, because the result of exec is not
    // checked.
    loadFiscalYears();
}

void frmFiscalYearView::on_btnEdit_clicked()
{
    const QVariant id =
        ListDialog::currentValueOrTell(this, ui->tblFiscalYears, colFiscalYearId, msgSelectItemToEdit);
    // An invalid value means no row was chosen, and then no editor opens.
    if (!id.isValid())
        return;
    frmFiscalYear editor(nullptr, id.toInt());
    ScreenFit::exec(editor);
    loadFiscalYears();
}

void frmFiscalYearView::on_btnDelete_clicked()
{
    const QVariant id =
        ListDialog::currentValueOrTell(this, ui->tblFiscalYears, colFiscalYearId, msgSelectItemToDelete);
    if (!id.isValid())
        return;
    const QString question =
        ListDialog::deleteQuestion(QStringLiteral(": "), ListDialog::currentValue(ui->tblFiscalYears, colFrom).toString());
    // The grid is reloaded only when this reports true.
    if (ListDialog::confirmAndDelete(this, question,
                                     QStringLiteral("Delete from FiscalYear where FiscalYearId = :id"), id))
        loadFiscalYears();
}
