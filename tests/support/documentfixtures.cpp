/*
 * Helpers shared by the document-window tests. They reset the company database and settings, read
 * the columns of a data-driven form() row, and drive a window's widgets by object name as a user
 * would. Line and invoice grids are read back into compact strings that tests compare. A modal
 * dialog is handled by registering a whenModal callback before the click that opens it, so the
 * order is always register, then click.
 */
#include "tests/support/documentfixtures.h"

#include "core/system/cXml.h"
#include "core/system/globals.h"
#include "trading/paymentgrid.h"
#include "tests/support/widgetdrivers.h"

#include <QDate>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>

QString freshCompanyWith(const char *const *statements, std::size_t count)
{
    TestSupport::freshCompany();
    TestSupport::MessageRecorder::clear();
    // A failing statement returns from here through the macro, so later statements never run on a
    // half-built company.
    for (std::size_t statement = 0; statement < count; ++statement)
        EXEC_SQL_OR_RETURN(statements[statement]);
    return QString();
}

QString freshDocumentCompany(const char *const *statements, std::size_t count)
{
    const QString problem = freshCompanyWith(statements, count);
    // The settings file is removed after the statements, so defaults remembered by an earlier test
    // do not reach this window; rememberDefaults must be called after this.
    QFile::remove(TestSupport::settingsPath());
    currentEmployeeId = 1;
    return problem;
}

void formColumns()
{
    QTest::addColumn<QString>("object"); // empty: the window itself
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
}

QString checkFormRow(QWidget *window)
{
    QFETCH(QString, object);
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    return TestSupport::checkForm(window, object, kind, property, value);
}

bool formRowIsArabic()
{
    QFETCH(QString, property);
    return property == "layoutDirection";
}

QAbstractItemModel *lines(QWidget *window)
{
    return window->findChild<QTableView *>("tblItems")->model();
}

void writeCell(QWidget *window, int row, int column, const QVariant &value)
{
    lines(window)->setData(lines(window)->index(row, column), value, Qt::EditRole);
}

QString lineTexts(QWidget *window, const QList<int> &columns, bool everyRow)
{
    // With three model rows and everyRow false, only rows 0 and 1 are read, and the trailing row
    // for a new line is skipped.
    const int rowCount = lines(window)->rowCount() - (everyRow ? 0 : 1);
    QStringList rows;
    for (int row = 0; row < rowCount; ++row) {
        QStringList cells;
        for (int column : columns) {
            const QVariant value = lines(window)->index(row, column).data(Qt::EditRole);
            // The empty test comes first, so an empty cell shows "_" whatever its type; a Double
            // of 2.5 becomes "2.50".
            cells << (value.toString().isEmpty()           ? QStringLiteral("_")
                      : value.type() == QVariant::Double ? QString::number(value.toDouble(), 'f', 2)
                      : value.type() == QVariant::Date   ? value.toDate().toString(Qt::ISODate)
                                                         : value.toString());
        }
        rows << cells.join(' ');
    }
    return rows.join(" / ");
}

QDoubleSpinBox *amountBox(QWidget *window, const char *name)
{
    return window->findChild<QDoubleSpinBox *>(name);
}

QTableWidget *invoices(QWidget *window)
{
    return window->findChild<QTableWidget *>("tblInvoices");
}

QStringList shownInvoices(QWidget *window)
{
    QStringList rows;
    for (QString row : shownRows(invoices(window))) {
        const int last = row.lastIndexOf('|');
        // rows.size() is the index of the row being built, so each text is matched to its own
        // table row. When its payment cell is not editable, "A|B|C|D|E|5.00" becomes
        // "A|B|C|D|E|-".
        if (!(invoices(window)->item(rows.size(), PaymentColumn::Payment)->flags() & Qt::ItemIsEditable))
            row = row.left(last + 1) + '-';
        rows << row;
    }
    return rows;
}

QString state(QWidget *window)
{
    // A hidden add label is read as the edit state.
    return window->findChild<QWidget *>("lblStateAdd")->isHidden() ? "edit" : "add";
}

QString openStored(QWidget *window, const QString &shown)
{
    QString problem;
    // The list runs modally inside the btnSearch click, so the callback is set up first. On a
    // failed choice the list is rejected, which closes it.
    TestSupport::whenModal([&](QWidget *list) {
        problem = chooseRow(list, shown);
        if (problem.isEmpty())
            click(list, "btnEdit");
        else
            static_cast<QDialog *>(list)->reject();
    });
    click(window, "btnSearch");
    return problem;
}

void scan(QWidget *window, const QString &code)
{
    QLineEdit *barcode = edit(window, "txtBarcode");
    barcode->setText(code);
    // Emitting returnPressed runs the window's Enter handling without needing focus or key events.
    emit barcode->returnPressed();
}

void searchByNumber(QWidget *window, const char *field, const QString &number, const char *button)
{
    // The field is cleared first, so the number replaces any text instead of being added to it.
    edit(window, field)->clear();
    type(window, field, number);
    click(window, button);
}

void addItem(QWidget *window, int itemId)
{
    TestSupport::whenModal([itemId](QWidget *picker) {
        // pickedItemId is set before accept, so it is in place when the picker's result is used.
        pickedItemId = itemId;
        static_cast<QDialog *>(picker)->accept();
    });
    click(window, "btnAddItem");
}

void rememberDefaults(const QString &warehouseElement, const QString &warehouse, const QString &partnerElement,
                      const QString &partner)
{
    cXml settings(cXml::programSettingsPath());
    // The file is loaded first, so only the two elements' Id attributes change and other settings
    // stay as they were.
    settings.load();
    settings.setAttributes(warehouseElement, {"Id"}, {warehouse});
    settings.setAttributes(partnerElement, {"Id"}, {partner});
}
