/*
 * Lists customers with their contact person's city, province and country, narrowed by the "show
 * inactive" check and by text matched against the column picked in the filter combo. Each change
 * to the filter text or the check, and each return from the editor or a delete, goes through
 * reload, which rebuilds the query from the window's current controls. The hidden first column
 * holds the customer id that edit and delete read from the current row.
 */
#include "partners/frmCustomersView.h"
#include "ui_frmCustomersView.h"

#include "core/widgets/columnroom.h"
#include "core/system/globals.h"
#include "core/widgets/listdialog.h"
#include "core/widgets/listfilter.h"
#include "core/widgets/screenfit.h"
#include "partners/frmCustomers.h"

#include <QSqlQueryModel>

namespace {
// CustomerId is the first selected column; it is hidden, and header positions count on from it.
const int colCustomerId = 0;
}

frmCustomersView::frmCustomersView(QWidget *parent) : QDialog(parent), ui(new Ui::frmCustomersView)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    if (rightToLeft)
        setLayoutDirection(Qt::RightToLeft);
    // No column is passed here, so the first list applies no text filter, whatever the filter
    // field starts with.
    loadCustomers(ui->chkShowInactive->isChecked(), QString(), QString());
    ColumnRoom::openWideEnoughFor(this, ui->tblCustomers);
}

frmCustomersView::~frmCustomersView()
{
    delete ui;
}

// The column of `cmbFilterBy`'s entry, in the order of its entries.
QString frmCustomersView::filterColumn() const
{
    static const QStringList columns{QStringLiteral("customers.CustomerName"), QStringLiteral("persons.City"),
                                     QStringLiteral("persons.Province"), QStringLiteral("persons.Country")};
    // An index past the four entries, or -1 when nothing is chosen, falls back to the customer
    // name column.
    return columns.value(ui->cmbFilterBy->currentIndex(), columns.first());
}

// An empty column or text filters nothing: a cleared filter lists every customer, also
// those whose contact person has no city, province or country.
void frmCustomersView::loadCustomers(bool showInactive, const QString &column, const QString &text)
{
    QStringList conditions;
    QVariantMap values;
    if (!showInactive)
        conditions << QStringLiteral("customers.IsActive = 1");
    if (!column.isEmpty() && !text.isEmpty()) {
        // The typed text reaches the server only as the bound :pattern value, never inside the
        // statement text.
        conditions << ListFilter::like(column, QStringLiteral(":pattern"));
        values.insert(QStringLiteral(":pattern"), ListFilter::containing(text));
    }
    // The inner join leaves out customers without a contact person.
    QString sql = QStringLiteral("SELECT CustomerId, CustomerName, City, Province, Country, customers.Notes "
                                 "FROM customers INNER JOIN persons ON customers.CustomerPersonId = persons.PersonId ");
    // With inactive customers shown and no filter, the statement gets no where clause at all.
    if (!conditions.isEmpty())
        sql += QStringLiteral(" Where ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY customers.CustomerName ");
    QSqlQueryModel *customers = ListDialog::replaceModel(ui->tblCustomers, model, sql, values);
    const QStringList headers{tr("Customer Name"), tr("City"), tr("Province"), tr("Country"), tr("Notes")};
    for (int i = 0; i < headers.size(); ++i)
        customers->setHeaderData(colCustomerId + 1 + i, Qt::Horizontal, headers.at(i));
    ui->tblCustomers->hideColumn(colCustomerId);
    ListDialog::fitColumnsToContents(ui->tblCustomers);
}

// Reloads with the filter that the window shows, so the list never disagrees with it.
void frmCustomersView::reload()
{
    loadCustomers(ui->chkShowInactive->isChecked(), filterColumn(), ui->txtFilter->text());
}

void frmCustomersView::on_txtFilter_textChanged(const QString & /*text*/)
{
    reload();
    // The first match becomes current, so edit and delete act on a listed row; an empty result
    // leaves nothing selected.
    if (model->rowCount() > 0)
        ui->tblCustomers->setCurrentIndex(model->index(0, 0));
}

void frmCustomersView::on_chkShowInactive_stateChanged(int /*state*/)
{
    reload();
}

void frmCustomersView::on_btnEdit_clicked()
{
    // An invalid value means no row was current and the user has already been told.
    const QVariant id = ListDialog::currentValueOrTell(this, ui->tblCustomers, colCustomerId, msgSelectItemToEdit);
    if (!id.isValid())
        return;
    // A nonzero id opens the editor on that customer; the new-customer button passes 0 instead.
    frmCustomers editor(nullptr, id.toInt());
    ScreenFit::exec(editor);
    // The list is rebuilt whether or not the editor saved anything.
    reload();
}

void frmCustomersView::on_btnNew_clicked()
{
    frmCustomers editor(nullptr, 0);
    ScreenFit::exec(editor);
    reload();
}

void frmCustomersView::on_btnDelete_clicked()
{
    const QVariant id =
        ListDialog::currentValueOrTell(this, ui->tblCustomers, colCustomerId, msgSelectItemToDelete);
    if (!id.isValid())
        return;
    // The list is reloaded only when the deletion was confirmed and succeeded.
    if (ListDialog::confirmAndDelete(this, ListDialog::deleteQuestion(), QStringLiteral("delete from customers where customerId = :id"),
                                     id))
        reload();
}
