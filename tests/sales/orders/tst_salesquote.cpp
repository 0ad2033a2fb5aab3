/*
 * Drives the sales quote dialog against a company database that init rebuilds from the fixture
 * before every test. It covers the form's properties, how each line's price and the totals are
 * derived, and the empty row always kept at the end of the lines grid. It also covers the settings
 * preference that hides discount and tax, the editor the grid's delegate gives each column, the
 * unit and price-type lists, and the ship-to text. Other tests cover the checks that refuse a
 * save, the round trip through the database, and saves that fail. The helpers reach the lines
 * through the lines() model and the view's delegate directly, creating and writing editors as the
 * view would, and read cells in their edit role.
 */
#include "core/db/dbsave.h"
#include "core/widgets/direction.h"
#include "core/system/globals.h"
#include "sales/orders/frmSalesQuote.h"
#include "sales/orders/salesdelegate.h"
#include "sales/orders/salesgrid.h"
#include "tests/support/documentfixtures.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;
using namespace SalesLine;

namespace {
// Customers (one inactive, one without a ship-to person) and items priced per unit and
// price type: Rice in two units, Tea and Sugar in one, and an item without any price.
const char *fixture[] = {
    "insert into persons (PersonId, PersonName, Street1, Street2, City, Province, Country) values "
    "(10, 'Alice Person', '1 Main St', NULL, 'Cairo', 'Giza', 'Egypt'), "
    "(11, 'Ship Person', '9 Dock Rd', 'Gate 4', 'Alexandria', NULL, 'Egypt'), (12, 'Bob Person', NULL, NULL, NULL, NULL, NULL)",
    "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive, ShipToPersonId) values "
    "(1, 'Acme', 10, b'1', 11), (2, 'Gone Co', 12, b'0', 11), (3, 'Bare', 12, b'1', NULL)",
    Fixture::foodCategory,
    "insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, IsActive) values "
    "(1, 'R-1', 'Rice', 1, 1, b'1'), (2, 'T-2', 'Tea', 1, 1, b'1'), (3, 'N-3', 'Unpriced', 1, 1, b'1'), "
    "(4, 'S-4', 'Sugar', 1, 1, b'1')",
    // Price types 1 Bulk, 3 Retail; units 1 Each, 2 Case (seed rows).
    "insert into itemprices (ItemId, PriceTypeId, UOMId, Price) values "
    "(1, 3, 1, 3.00), (1, 1, 1, 2.50), (1, 1, 2, 25.00), (2, 3, 1, 19.99), (4, 1, 1, 0.35)",
};

QTableView *grid(QWidget *window)
{
    return window->findChild<QTableView *>(QStringLiteral("tblItems"));
}

double amountField(QWidget *window, const char *name)
{
    return window->findChild<QDoubleSpinBox *>(name)->value();
}

// Adds the item named `name` through the picker, as Add Item does. Returns what went
// wrong, the picker closed; empty when the item was picked.
QString addItem(QWidget *window, const QString &name)
{
    QString problem;
    // As in Add Item, the handler is armed before the click that opens the modal picker, and
    // rejecting the picker on a problem lets that click return.
    TestSupport::whenModal([&](QWidget *picker) {
        const QModelIndexList rows = table(picker)->model()->match(table(picker)->model()->index(0, 2), Qt::DisplayRole,
                                                                   name, 1, Qt::MatchExactly);
        problem = rows.isEmpty() ? "no item " + name : doubleClickRow(table(picker), rows.first().row());
        if (!problem.isEmpty())
            static_cast<QDialog *>(picker)->reject();
    });
    click(window, "btnAddItem");
    return problem;
}

// The items of every row, "_" for the empty one.
QString shownItems(QWidget *window)
{
    QStringList items;
    // Runs over every row, the trailing empty one included, so a grid with lines always ends in
    // '_'.
    for (int row = 0; row < lines(window)->rowCount(); ++row) {
        const QString item = lines(window)->index(row, ItemName).data().toString();
        items << (item.isEmpty() ? QStringLiteral("_") : item);
    }
    return items.join(' ');
}

// What a line's cell holds, as an amount with cents or as text.
QString cellText(QWidget *window, int row, int column)
{
    // Read in the edit role, so amounts are formatted here rather than as the view displays them.
    const QVariant value = lines(window)->index(row, column).data(Qt::EditRole);
    // A null value, such as an emptied discount, gives an empty string and shows as '_'.
    if (value.toString().isEmpty())
        return QStringLiteral("_");
    // Only doubles get two decimals, so 2.5 becomes '2.50'. An int quantity such as 4 stays '4',
    // and names stay text.
    if (value.type() == QVariant::Double)
        return QString::number(value.toDouble(), 'f', 2);
    return value.toString();
}

// Returns what went wrong; empty when the settings file holds `preferences`.
QString writePreference(const QString &preferences)
{
    QFile settings(TestSupport::settingsPath());
    // Truncate replaces whatever an earlier row wrote. A file that cannot be opened returns its
    // error text instead.
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return settings.errorString();
    // '<Preferences/>' is written as '<AccountingConf><Preferences/></AccountingConf>'.
    settings.write(QStringLiteral("<AccountingConf>%1</AccountingConf>").arg(preferences).toUtf8());
    return QString();
}

// Prepared statements the server ran for this session so far.
int statementsRun()
{
    // Counts the prepared statements this connection has executed. A reading may itself add to the
    // count, which lineWithoutPriceSettlesInOnePass measures and subtracts.
    return TestSupport::queryValue("select VARIABLE_VALUE from information_schema.SESSION_STATUS "
                                   "where VARIABLE_NAME = 'COM_STMT_EXECUTE'")
        .toInt();
}

// The editor the delegate gives the cell, as the view would ask for it.
QWidget *editorFor(QWidget *window, int row, int column)
{
    QTableView *view = grid(window);
    // A default style option is enough for createEditor, and the caller owns and deletes the
    // returned editor. A column without an editor yields null, which describe in editorsByColumn
    // reports as ''.
    QStyleOptionViewItem option;
    return view->itemDelegate()->createEditor(view->viewport(), option, lines(window)->index(row, column));
}

// Opens the list editor of a cell, shows its entries as "name=id,...", chooses `entry`
// (when given) and writes it back as closing the editor does.
QString chooseInList(QWidget *window, int row, int column, const QString &entry = QString())
{
    QWidget *editor = editorFor(window, row, column);
    auto *list = qobject_cast<QComboBox *>(editor);
    if (!list)
        return QStringLiteral("no list");
    QAbstractItemDelegate *delegate = grid(window)->itemDelegate();
    const QModelIndex cell = lines(window)->index(row, column);
    // The cell's value is loaded first, so the list's current index is that value, marked below
    // with '*'.
    delegate->setEditorData(list, cell);
    QStringList entries;
    // Each entry reads as text=data, so Rice's units give 'Each=1*,Case=2'.
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i) + '=' + list->itemData(i).toString() + (i == list->currentIndex() ? "*" : "");
    if (!entry.isEmpty())
        list->setCurrentText(entry);
    // Writes the choice back, id included, as committing the editor in the view would.
    delegate->setModelData(list, lines(window), cell);
    delete editor;
    return entries.join(',');
}
}

class tst_salesquote : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void totals_data();
    void totals();
    void lineWithoutPriceSettlesInOnePass();
    void listPriceComesBack();
    void trailingRow_data();
    void trailingRow();
    void preferenceHidesDiscountAndTax_data();
    void preferenceHidesDiscountAndTax();
    void editorsByColumn_data();
    void editorsByColumn();
    void listsWriteNameAndId();
    void customerShowsShipTo();
    void saveRefuses_data();
    void saveRefuses();
    void roundTrip();
    void failedSaveKeepsTheQuote_data();
    void failedSaveKeepsTheQuote();
    void quoteGoneMeanwhile();
};

void tst_salesquote::init()
{
    // Each test starts from a fresh company with the fixture's customers, items and prices.
    QCOMPARE(freshDocumentCompany(fixture), QString());
}

void tst_salesquote::cleanup()
{
    // form sets the global rightToLeft from its row, so it is reset before the next test builds a
    // dialog.
    rightToLeft = false;
}

void tst_salesquote::form_data()
{
    formColumns();
    QTest::newRow("title") << "" << "QDialog" << "windowTitle" << QVariant("Sales Quote");
    QTest::newRow("right to left in Arabic") << "" << "QDialog" << "layoutDirection" << QVariant(int(Qt::RightToLeft));
    // Gone Co is inactive and left out. The list starts with '<Add New>' and shows each customer
    // as 'name: person'.
    QTest::newRow("only active customers") << "cmbCustomer" << "QComboBox" << "items"
                                           << QVariant("<Add New>,Acme: Alice Person,Bare: Bob Person");
    QTest::newRow("headers") << "tblItems" << "QTableView" << "headers"
                             << QVariant("Item No,Item,Quantity,Unit of Measure,Price Type,Unit Price,Discount,"
                                         "Discount %,Tax,Tax %,Price,ItemId,UOMId,PriceTypeId,QuoteDetailsId");
    // Columns 7 and 9 (the percentages) and 11 to 14 (the ids) are hidden.
    QTest::newRow("shown columns") << "tblItems" << "QTableView" << "visibleColumns" << QVariant("0,1,2,3,4,5,6,8,10");
    QTest::newRow("no sorting by a header click") << "tblItems" << "QTableView" << "sortingEnabled" << QVariant(false);
    QTest::newRow("a new grid is its empty row") << "tblItems" << "QTableView" << "" << QVariant();
    QTest::newRow("freight takes what its column holds")
        << "txtFreight" << "QDoubleSpinBox" << "maximum" << QVariant(99999999.99);
    QTest::newRow("freight may be negative") << "txtFreight" << "QDoubleSpinBox" << "minimum" << QVariant(-99999999.99);
    QTest::newRow("quote number as long as its column") << "txtSalesQuoteNo" << "QLineEdit" << "maxLength" << QVariant(45);
    QTest::newRow("saving offered") << "btnSave" << "QPushButton" << "enabled" << QVariant(true);
    QTest::newRow("search offered") << "btnSearch" << "QPushButton" << "enabled" << QVariant(true);
}

void tst_salesquote::form()
{
    // The global direction is set from the row before the dialog is built, so the dialog is built
    // with it.
    rightToLeft = formRowIsArabic();
    frmSalesQuote quote(nullptr);
    const QString problem = checkFormRow(&quote);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // A new quote's grid holds only its empty row.
    QCOMPARE(shownItems(&quote), QString("_"));
    QCOMPARE(messageLog(), QString());
}

// Lines are "item quantity discount tax" ("_" an emptied cell), added through the
// picker and then edited; Rice is 2.50 each, Tea 19.99, Sugar 0.35, Unpriced nothing.
void tst_salesquote::totals_data()
{
    QTest::addColumn<QStringList>("lineSteps");
    QTest::addColumn<double>("freight");
    QTest::addColumn<QString>("linePrices");
    QTest::addColumn<double>("subtotal");
    QTest::addColumn<double>("total");

    QTest::newRow("one line at its list price") << QStringList{"Rice 1 0 0"} << 0.0 << "2.50" << 2.5 << 2.5;
    // 3 x 2.50 = 7.50, less discount 1, plus tax 0.5, gives 7.00.
    QTest::newRow("price times quantity, less discount, plus tax")
        << QStringList{"Rice 3 1 0.5"} << 0.0 << "7.00" << 7.0 << 7.0;
    // 2 x 2.50 = 5.00, 3 x 19.99 = 59.97 and 3 x 0.35 = 1.05 make a subtotal of 66.02; adding
    // freight 4.5 gives 70.52.
    QTest::newRow("several lines and the freight")
        << QStringList{"Rice 2 0 0", "Tea 3 0 0", "Sugar 3 0 0"} << 4.5 << "5.00 59.97 1.05" << 66.02 << 70.52;
    QTest::newRow("emptied discount and tax count as 0") << QStringList{"Rice 2 _ _"} << 0.0 << "5.00" << 5.0 << 5.0;
    // 1 x 2.50 - 5 = -2.50; the line price is not floored at zero.
    QTest::newRow("a discount above the price goes negative")
        << QStringList{"Rice 1 5 0"} << 0.0 << "-2.50" << -2.5 << -2.5;
    // With a unit price of 0, 4 x 0 - 1 + 3 = 2.00.
    QTest::newRow("an unpriced item is worth its tax less its discount")
        << QStringList{"Unpriced 4 1 3"} << 0.0 << "2.00" << 2.0 << 2.0;
    // Each line is 0.35 - 0.25 = 0.10, and the ten of them must sum to a subtotal of 1.0.
    QTest::newRow("ten cents ten times make a dollar")
        << QStringList(QVector<QString>(10, "Sugar 1 0.25 0").toList()) << 0.0
        << "0.10 0.10 0.10 0.10 0.10 0.10 0.10 0.10 0.10 0.10" << 1.0 << 1.0;
    // 19.99 - 10 = 9.99, while the subtotal leaves freight out.
    QTest::newRow("a negative freight lowers the total") << QStringList{"Tea 1 0 0"} << -10.0 << "19.99" << 19.99 << 9.99;
}

void tst_salesquote::totals()
{
    QFETCH(QStringList, lineSteps);
    QFETCH(double, freight);
    QFETCH(QString, linePrices);
    QFETCH(double, subtotal);
    QFETCH(double, total);
    frmSalesQuote quote(nullptr);
    quote.show();
    // Every added item lands in the trailing empty row, so the nth step's line is row n.
    for (int row = 0; row < lineSteps.size(); ++row) {
        const QStringList step = lineSteps.at(row).split(' ');
        QCOMPARE(addItem(&quote, step.at(0)), QString());
        for (int part = 1; part < 4; ++part) {
            // Parts 1 to 3 of a step go to Quantity, Discount and Tax, in that order.
            const int column = QList<int>{Quantity, Discount, Tax}.at(part - 1);
            // '_' writes a null value, as emptying a cell does.
            const QVariant value = step.at(part) == "_" ? QVariant() : QVariant(step.at(part).toDouble());
            // Quantity is written as an int, like the quantity editor writes it, while the amounts
            // stay doubles.
            writeCell(&quote, row, column, column == Quantity ? QVariant(value.toInt()) : value);
        }
    }
    quote.findChild<QDoubleSpinBox *>("txtFreight")->setValue(freight);

    QStringList prices;
    for (int row = 0; row < lineSteps.size(); ++row)
        prices << cellText(&quote, row, Price);
    QCOMPARE(prices.join(' '), linePrices);
    QCOMPARE(amountField(&quote, "txtSubTotal"), subtotal);
    QCOMPARE(amountField(&quote, "txtTotal"), total);
    QCOMPARE(messageLog(), QString());
}

// Each change of a line is one pass over the lines with one price lookup for them all,
// also when a line's lookup finds nothing and writes its empty price again.
void tst_salesquote::lineWithoutPriceSettlesInOnePass()
{
    frmSalesQuote quote(nullptr);
    quote.show();
    QCOMPARE(addItem(&quote, "Unpriced"), QString());
    QCOMPARE(addItem(&quote, "Rice"), QString());
    // The unpriced line gets quantity 1 but no unit, price type or unit price, and a line price of
    // 0.00.
    QCOMPARE(cellText(&quote, 0, Quantity) + ' ' + cellText(&quote, 0, Uom) + ' ' + cellText(&quote, 0, PriceType) + ' '
                 + cellText(&quote, 0, UnitPrice) + ' ' + cellText(&quote, 0, Price),
             QString("1 _ _ _ 0.00"));
    const int before = statementsRun();
    // This second reading is the cost m of one reading. The readings around writeCell then give
    // before + m + k + m, so subtracting 2 x measuring leaves the k statements of the change.
    const int measuring = statementsRun() - before;

    writeCell(&quote, 0, Quantity, 4);

    // Exactly one statement: a single price lookup for both lines, with no second pass after the
    // unpriced line rewrites its empty price.
    QCOMPARE(statementsRun() - before - 2 * measuring, 1);
    QCOMPARE(cellText(&quote, 0, UnitPrice), QString("_"));
    // The unpriced line stays without a unit price, so its quantity of 4 adds nothing and the
    // subtotal is Rice's 2.50 alone.
    QCOMPARE(amountField(&quote, "txtSubTotal"), 2.5);
}

// In a quote a line's unit price is always its item's list price.
void tst_salesquote::listPriceComesBack()
{
    frmSalesQuote quote(nullptr);
    quote.show();
    QCOMPARE(addItem(&quote, "Rice"), QString());

    // A typed price is replaced on recalculation by the list price 2.50, unlike in a sales order,
    // which keeps it.
    writeCell(&quote, 0, UnitPrice, 99.0);

    QCOMPARE(cellText(&quote, 0, UnitPrice), QString("2.50"));
    QCOMPARE(amountField(&quote, "txtTotal"), 2.5);
}

// Steps: "add Item", "remove N yes|no", "new"; then the items of every row.
void tst_salesquote::trailingRow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("questions");
    QTest::addColumn<double>("subtotal");

    // Rice 2.50 + Tea 19.99 = 22.49, and the empty row stays last.
    QTest::newRow("each item lands in the empty row") << QStringList{"add Rice", "add Tea"} << "Rice Tea _" << ""
                                                      << 22.49;
    QTest::newRow("a line removed on Yes") << QStringList{"add Rice", "add Tea", "remove 0 yes"} << "Tea _"
                                           << "Delete Rice" << 19.99;
    QTest::newRow("No keeps the line") << QStringList{"add Rice", "remove 0 no"} << "Rice _" << "Delete Rice" << 2.5;
    // Row 1 is the empty row here, so no confirmation is asked and nothing changes.
    QTest::newRow("the empty row is never removed") << QStringList{"add Rice", "remove 1 yes"} << "Rice _" << ""
                                                    << 2.5;
    // New clears the lines, and the subtotal goes back to 0.
    QTest::newRow("new keeps only the empty row") << QStringList{"add Rice", "add Tea", "new"} << "_" << "" << 0.0;
    QTest::newRow("lines after new") << QStringList{"add Rice", "new", "add Sugar"} << "Sugar _" << "" << 0.35;
}

void tst_salesquote::trailingRow()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QString, questions);
    QFETCH(double, subtotal);
    frmSalesQuote quote(nullptr);
    quote.show();
    for (const QString &step : steps) {
        const QStringList words = step.split(' ');
        if (words.first() == "add") {
            QCOMPARE(addItem(&quote, words.at(1)), QString());
            // After an add, the current cell is the new line's Quantity on row rowCount - 2,
            // because the empty row stays last.
            QCOMPARE(grid(&quote)->currentIndex(), lines(&quote)->index(lines(&quote)->rowCount() - 2, Quantity));
        } else if (words.first() == "remove") {
            // Selects the row to remove through its ItemNo cell.
            grid(&quote)->setCurrentIndex(lines(&quote)->index(words.at(1).toInt(), ItemNo));
            // The answer is queued before the click that asks the question; the question's text is
            // checked below.
            MessageRecorder::answerNext(words.at(2) == "yes" ? QMessageBox::Yes : QMessageBox::No);
            click(&quote, "btnRemoveItem");
        } else {
            click(&quote, "btnNew");
        }
    }
    QCOMPARE(shownItems(&quote), shown);
    // Every message shown during the steps, joined with ' | '. An empty string means no question
    // was asked.
    QStringList asked;
    for (const auto &message : MessageRecorder::messages())
        asked << message.text;
    QCOMPARE(asked.join(" | "), questions);
    QCOMPARE(amountField(&quote, "txtSubTotal"), subtotal);
}

void tst_salesquote::preferenceHidesDiscountAndTax_data()
{
    QTest::addColumn<QString>("preferences"); // the settings file's content
    QTest::addColumn<QString>("shown");

    // With the preference off, Discount (column 6) and Tax (column 8) drop out of the visible
    // columns; the percentage and id columns are hidden either way.
    const QString withTax = "0,1,2,3,4,5,6,8,10";
    const QString withoutTax = "0,1,2,3,4,5,10";
    // With '-' no settings file is written at all.
    QTest::newRow("no settings file") << "-" << withTax;
    QTest::newRow("no Preferences element") << "" << withTax;
    QTest::newRow("\"true\"") << "<Preferences ShowDiscountAndTax=\"true\"/>" << withTax;
    QTest::newRow("\"1\"") << "<Preferences ShowDiscountAndTax=\"1\"/>" << withTax;
    QTest::newRow("any other text") << "<Preferences ShowDiscountAndTax=\"yes\"/>" << withTax;
    // Only "false" in any letter case, "0", an empty text or a missing attribute hide the two
    // columns. A missing Preferences element or file keeps them, and so does any other text.
    QTest::newRow("\"false\"") << "<Preferences ShowDiscountAndTax=\"false\"/>" << withoutTax;
    QTest::newRow("\"FALSE\"") << "<Preferences ShowDiscountAndTax=\"FALSE\"/>" << withoutTax;
    QTest::newRow("\"0\"") << "<Preferences ShowDiscountAndTax=\"0\"/>" << withoutTax;
    QTest::newRow("an empty text") << "<Preferences ShowDiscountAndTax=\"\"/>" << withoutTax;
    QTest::newRow("no attribute") << "<Preferences/>" << withoutTax;
}

void tst_salesquote::preferenceHidesDiscountAndTax()
{
    QFETCH(QString, preferences);
    QFETCH(QString, shown);
    // The file is written before the dialog is created, and the created dialog's visible columns
    // are then compared with `shown`.
    if (preferences != "-")
        QCOMPARE(writePreference(preferences), QString());
    frmSalesQuote quote(nullptr);
    const QString problem = TestSupport::checkForm(&quote, "tblItems", "QTableView", "visibleColumns", shown);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The editor of each column in a line and in the empty row; "" for none, else the
// editor's class and its range.
void tst_salesquote::editorsByColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("inLine");
    QTest::addColumn<QString>("inEmptyRow");

    // Quantities start at 1 and amounts at 0, with amounts capped at 99999999.99.
    const QString quantity = "QSpinBox 1..999999999";
    const QString amount = "QDoubleSpinBox 0..99999999.99";
    // Item number and name have no editor, since items enter through the picker.
    QTest::newRow("item number") << int(ItemNo) << "" << "";
    QTest::newRow("item name") << int(ItemName) << "" << "";
    QTest::newRow("quantity") << int(Quantity) << quantity << quantity;
    // Unit and price type get a list only in a line with an item; the empty row has nothing to
    // list.
    QTest::newRow("unit") << int(Uom) << "QComboBox" << "";
    QTest::newRow("price type") << int(PriceType) << "QComboBox" << "";
    QTest::newRow("unit price") << int(UnitPrice) << amount << amount;
    QTest::newRow("discount") << int(Discount) << amount << amount;
    QTest::newRow("discount %") << int(DiscountPercent) << amount << amount;
    QTest::newRow("tax") << int(Tax) << amount << amount;
    QTest::newRow("tax %") << int(TaxPercent) << amount << amount;
    QTest::newRow("line price") << int(Price) << "" << "";
    // None of the hidden id columns gets an editor.
    for (int column : {ItemId, UomId, PriceTypeId, DetailsId})
        QTest::newRow(qPrintable(QString("hidden column %1").arg(column))) << column << "" << "";
}

void tst_salesquote::editorsByColumn()
{
    QFETCH(int, column);
    QFETCH(QString, inLine);
    QFETCH(QString, inEmptyRow);
    frmSalesQuote quote(nullptr);
    quote.show();
    QCOMPARE(addItem(&quote, "Rice"), QString());
    // Row 0 is the Rice line and row 1 the trailing empty row.
    const auto describe = [&](int row) {
        QWidget *editor = editorFor(&quote, row, column);
        QString description;
        // Spin boxes are described with their range, the amount maximum with two decimals. Any
        // other editor is described by its class name, and no editor as ''.
        if (auto *whole = qobject_cast<QSpinBox *>(editor))
            description = QString("QSpinBox %1..%2").arg(whole->minimum()).arg(whole->maximum());
        else if (auto *amount = qobject_cast<QDoubleSpinBox *>(editor))
            description = QString("QDoubleSpinBox %1..%2").arg(amount->minimum()).arg(amount->maximum(), 0, 'f', 2);
        else if (editor)
            description = editor->metaObject()->className();
        delete editor;
        return description;
    };
    QCOMPARE(describe(0), inLine);
    QCOMPARE(describe(1), inEmptyRow);
}

// Rice is priced Each (Bulk 2.50, Retail 3.00) and Case (Bulk 25.00).
void tst_salesquote::listsWriteNameAndId()
{
    frmSalesQuote quote(nullptr);
    quote.show();
    QCOMPARE(addItem(&quote, "Rice"), QString());
    // Rice's added line takes the unit Each and the price type Bulk.
    QCOMPARE(cellText(&quote, 0, Uom) + ' ' + cellText(&quote, 0, PriceType), QString("Each Bulk"));

    // The unit list offers only the units Rice is priced in, with the cell's current one marked.
    QCOMPARE(chooseInList(&quote, 0, Uom), QString("Each=1*,Case=2"));
    QCOMPARE(chooseInList(&quote, 0, PriceType), QString("Bulk=1*,Retail=3"));
    QCOMPARE(cellText(&quote, 0, UomId) + ' ' + cellText(&quote, 0, PriceTypeId), QString("1 1"));

    // Choosing Case writes its id 2 and brings Rice's Case price 25.00 in as the unit price.
    chooseInList(&quote, 0, Uom, "Case");
    QCOMPARE(cellText(&quote, 0, Uom) + ' ' + cellText(&quote, 0, UomId), QString("Case 2"));
    QCOMPARE(cellText(&quote, 0, UnitPrice), QString("25.00"));
    // In Case only Bulk is priced, so the price-type list shrinks to it.
    QCOMPARE(chooseInList(&quote, 0, PriceType), QString("Bulk=1*"));

    chooseInList(&quote, 0, Uom, "Each");
    chooseInList(&quote, 0, PriceType, "Retail");
    QCOMPARE(cellText(&quote, 0, PriceType) + ' ' + cellText(&quote, 0, PriceTypeId), QString("Retail 3"));
    // Each at Retail is 3.00 for one.
    QCOMPARE(amountField(&quote, "txtSubTotal"), 3.0);

    // The quantity and amount editors write their values as numbers.
    QAbstractItemDelegate *delegate = grid(&quote)->itemDelegate();
    auto *quantity = qobject_cast<QSpinBox *>(editorFor(&quote, 0, Quantity));
    quantity->setValue(4);
    // Quantity is stored as the int 4, not a double; 4 x 3.00 - 1.25 discount = 10.75.
    delegate->setModelData(quantity, lines(&quote), lines(&quote)->index(0, Quantity));
    auto *discount = qobject_cast<QDoubleSpinBox *>(editorFor(&quote, 0, Discount));
    discount->setValue(1.25);
    delegate->setModelData(discount, lines(&quote), lines(&quote)->index(0, Discount));
    delete quantity;
    delete discount;
    QCOMPARE(lines(&quote)->index(0, Quantity).data(Qt::EditRole), QVariant(4));
    QCOMPARE(amountField(&quote, "txtSubTotal"), 10.75);
}

void tst_salesquote::customerShowsShipTo()
{
    frmSalesQuote quote(nullptr);
    // The dialog is never shown; choosing a customer fills the ship-to text on its own.
    auto *shipTo = quote.findChild<QPlainTextEdit *>("txtShipTo");

    QCOMPARE(choose(combo(&quote, "cmbCustomer"), "Acme: Alice Person"), QString());
    // Six lines: the ship-to person's name, two streets, city, province and country. Alexandria's
    // NULL province is an empty line.
    QCOMPARE(shipTo->toPlainText(), QString("Ship Person\n9 Dock Rd\nGate 4\nAlexandria\n\nEgypt"));

    QCOMPARE(choose(combo(&quote, "cmbCustomer"), "Bare: Bob Person"), QString());
    // Bare has no ship-to person, so all six lines are empty.
    QCOMPARE(shipTo->toPlainText(), QString("\n\n\n\n\n"));
    QCOMPARE(messageLog(), QString());
}

// Save as far as it goes without storing: a customer, lines, and lines that could be
// stored as they are shown.
void tst_salesquote::saveRefuses_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("quantity"); // of the first line; 0 leaves it
    QTest::addColumn<QString>("message");

    const QString select = "Select items by double clicking the first empty row below 'Item No' or 'Item' column";
    QTest::newRow("no customer") << "" << QStringList{"Rice"} << 0 << "Select Customer";
    QTest::newRow("no line") << "Acme: Alice Person" << QStringList() << 0 << select;
    QTest::newRow("a line without a unit")
        << "Acme: Alice Person" << QStringList{"Rice", "Unpriced"} << 0
        << QString("Line 2 (%1) has no unit of measure. Choose one before saving.").arg(Direction::isolated("Unpriced"));
    QTest::newRow("a line price its column cannot hold")
        << "Acme: Alice Person" << QStringList{"Rice"} << 999999999
        << QString("The price of line 1 (%1) is larger than a line can hold.").arg(Direction::isolated("Rice"));
    // An empty message means the quote passes every check and is stored.
    QTest::newRow("a quote that could be stored") << "Acme: Alice Person" << QStringList{"Rice", "Tea"} << 0 << "";
}

void tst_salesquote::saveRefuses()
{
    QFETCH(QString, customer);
    QFETCH(QStringList, items);
    QFETCH(int, quantity);
    QFETCH(QString, message);
    frmSalesQuote quote(nullptr);
    quote.show();
    if (!customer.isEmpty())
        QCOMPARE(choose(combo(&quote, "cmbCustomer"), customer), QString());
    for (const QString &item : items)
        QCOMPARE(addItem(&quote, item), QString());
    // 0 leaves the quantity the picker gave.
    if (quantity)
        writeCell(&quote, 0, Quantity, quantity);
    click(&quote, "btnSave");

    QCOMPARE(messageLog(), message.isEmpty() ? QString() : messageEntry(Messages::Critical, message));
    // A refused save stores no quote, and a passing one stores exactly one.
    QCOMPARE(TestSupport::queryValue("select count(*) from salesquote").toInt(), message.isEmpty() ? 1 : 0);
}

namespace {
// Q-5 of Acme with one Rice line, 2 at 2.50, its discount NULL.
const char *storedQuote[] = {
    "insert into salesquote (SalesQuoteId, SalesQuoteNo, EmployeeId, CustomerId, Date, ShipDate, ExpireDate, "
    "Subtotal, Freight, Total, Comments) values (5, 'Q-5', 1, 1, '2024-03-01', '2024-03-02', '2024-03-03', "
    "5.00, 1.00, 6.00, NULL)",
    "insert into salesquotedetails (SalesQuoteDetailsId, SalesQuoteId, ItemId, Quantity, UOMId, PriceTypeId, "
    "BasePrice, Discount, Tax, Price) values (50, 5, 1, 2, 1, 1, 2.50, NULL, 0.00, 5.00)",
};

// The stored quotes and their lines, NULL shown as such.
QString storedQuotes()
{
    // Quote rows in SalesQuoteId order. NULL numbers and comments are shown as 'NULL' because
    // concat_ws would drop them and shift the fields.
    return TestSupport::queryValue(
               "select group_concat(concat_ws('|', ifnull(SalesQuoteNo, 'NULL'), EmployeeId, CustomerId, Date, ShipDate, "
               "ExpireDate, Subtotal, Freight, Total, ifnull(Comments, 'NULL')) order by SalesQuoteId separator ' / ') "
               "from salesquote")
        .toString();
}

QString storedQuoteLines()
{
    // Lines without their ids; roundTrip checks which ids survive with a query of its own.
    return TestSupport::queryValue(
               "select group_concat(concat_ws('|', ItemId, Quantity, UOMId, PriceTypeId, BasePrice, "
               "ifnull(Discount, 'NULL'), ifnull(Tax, 'NULL'), Price) order by SalesQuoteDetailsId separator ' / ') "
               "from salesquotedetails")
        .toString();
}

// Every line as "item quantity unit-price discount tax price".
QString shownLines(QWidget *window)
{
    QStringList rows;
    // row + 1 < rowCount leaves out the trailing empty row.
    for (int row = 0; row + 1 < lines(window)->rowCount(); ++row)
        rows << QStringList{cellText(window, row, ItemName), cellText(window, row, Quantity),
                            cellText(window, row, UnitPrice), cellText(window, row, Discount),
                            cellText(window, row, Tax), cellText(window, row, Price)}
                    .join(' ');
    return rows.join(" / ");
}
}

void tst_salesquote::roundTrip()
{
    frmSalesQuote quote(nullptr);
    quote.show();
    QCOMPARE(choose(combo(&quote, "cmbCustomer"), "Acme: Alice Person"), QString());
    QCOMPARE(addItem(&quote, "Rice"), QString());
    QCOMPARE(addItem(&quote, "Tea"), QString());
    // Rice goes to 2 x 2.50 = 5.00 and its discount is emptied to null; Tea stays 1 x 19.99.
    writeCell(&quote, 0, Quantity, 2);
    writeCell(&quote, 0, Discount, QVariant());
    quote.findChild<QDoubleSpinBox *>("txtFreight")->setValue(1.5);
    quote.findChild<QPlainTextEdit *>("txtComment")->setPlainText("first");
    // A new quote stores today in its date, ship date and expiry date.
    const QString today = QDate::currentDate().toString(Qt::ISODate);

    click(&quote, "btnSave");

    QCOMPARE(messageLog(), QString());
    // No number was typed, so SalesQuoteNo is NULL; 5.00 + 19.99 = 24.99, plus 1.50 freight, gives
    // 26.49.
    QCOMPARE(storedQuotes(), QString("NULL|1|1|%1|%1|%1|24.99|1.50|26.49|first").arg(today));
    // The emptied discount is stored as NULL, while Tea's untouched one is 0.00.
    QCOMPARE(storedQuoteLines(), QString("1|2|1|1|2.50|NULL|0.00|5.00 / 2|1|1|3|19.99|0.00|0.00|19.99"));
    QCOMPARE(shownItems(&quote), QString("_"));
    QCOMPARE(state(&quote), QString("add"));

    // Stored quotes come back as stored, NULLs included, ready to be changed; each date
    // in its own field.
    EXEC_SQL("update salesquote set SalesQuoteNo = 'Q-1', Date = '2024-03-01', ShipDate = '2024-03-02', "
             "ExpireDate = '2024-03-03'");
    // The update just before gave the quote the number Q-1 to open it by, and three distinct dates
    // so no date field can show another's value.
    QCOMPARE(openStored(&quote, "Q-1"), QString());
    QCOMPARE(state(&quote), QString("edit"));
    QCOMPARE(quote.findChild<QLineEdit *>("txtSalesQuoteNo")->text(), QString("Q-1"));
    QCOMPARE(quote.findChild<QDateEdit *>("dtDate")->date(), QDate(2024, 3, 1));
    QCOMPARE(quote.findChild<QDateEdit *>("dtShipDate")->date(), QDate(2024, 3, 2));
    QCOMPARE(quote.findChild<QDateEdit *>("dtExpireDate")->date(), QDate(2024, 3, 3));
    QCOMPARE(amountField(&quote, "txtFreight"), 1.5);
    QCOMPARE(combo(&quote, "cmbCustomer")->currentText(), QString("Acme: Alice Person"));
    QCOMPARE(quote.findChild<QPlainTextEdit *>("txtComment")->toPlainText(), QString("first"));
    QCOMPARE(amountField(&quote, "txtTotal"), 26.49);
    // Rice's NULL discount comes back empty, not as 0.00.
    QCOMPARE(shownLines(&quote), QString("Rice 2 2.50 _ 0.00 5.00 / Tea 1 19.99 0.00 0.00 19.99"));

    // A changed, a removed and a new line give exactly those rows.
    writeCell(&quote, 0, Quantity, 3);
    // Rice was just raised to 3 x 2.50 = 7.50. Tea, row 1, is now removed on Yes, and Sugar is
    // added at 0.35.
    grid(&quote)->setCurrentIndex(lines(&quote)->index(1, ItemName));
    MessageRecorder::answerNext(QMessageBox::Yes);
    click(&quote, "btnRemoveItem");
    QCOMPARE(addItem(&quote, "Sugar"), QString());
    // Drops the removal's confirmation so the log checked after saving holds only what the save
    // reports.
    MessageRecorder::clear();
    click(&quote, "btnSave");

    QCOMPARE(messageLog(), QString());
    // Rice's line keeps id 1, Tea's id 2 is deleted, and Sugar is a new row with id 3.
    QCOMPARE(TestSupport::queryValue("select group_concat(SalesQuoteDetailsId order by SalesQuoteDetailsId) "
                                     "from salesquotedetails").toString(), QString("1,3"));
    QCOMPARE(storedQuoteLines(), QString("1|3|1|1|2.50|NULL|0.00|7.50 / 4|1|1|1|0.35|0.00|0.00|0.35"));
    // 7.50 + 0.35 = 7.85, plus freight 1.50, gives 9.35; number, dates and comment are kept.
    QCOMPARE(storedQuotes(), QString("Q-1|1|1|2024-03-01|2024-03-02|2024-03-03|7.85|1.50|9.35|first"));
    QCOMPARE(state(&quote), QString("add"));
}

void tst_salesquote::failedSaveKeepsTheQuote_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("a new quote") << false;
    QTest::newRow("a stored quote") << true;
}

void tst_salesquote::failedSaveKeepsTheQuote()
{
    QFETCH(bool, editing);
    for (const char *statement : storedQuote)
        EXEC_SQL(statement);
    // Q-5 is stored first and both tables are snapshotted, so the checks can show that a failed
    // save changes nothing, not even in the quote it was editing.
    const QString quotesBefore = storedQuotes();
    const QString linesBefore = storedQuoteLines();
    frmSalesQuote quote(nullptr);
    quote.show();
    if (editing)
        QCOMPARE(openStored(&quote, "Q-5"), QString());
    else
        QCOMPARE(choose(combo(&quote, "cmbCustomer"), "Acme: Alice Person"), QString());
    QCOMPARE(addItem(&quote, "Tea"), QString());
    quote.findChild<QPlainTextEdit *>("txtComment")->setPlainText("typed");
    // A line the server refuses: its item is no longer there.
    const int row = lines(&quote)->rowCount() - 2;
    // The line just added, the last before the empty row: row 0 in a new quote and row 1 in Q-5.
    writeCell(&quote, row, ItemId, 999);
    const QString shown = shownLines(&quote);

    click(&quote, "btnSave");

    // The save's own check finds the item gone: its refusal is the whole message.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, cDbSave::recordGoneText("an item of the lines")));
    // The tables are as before, and the form keeps its lines, typed comment and state for another
    // try.
    QCOMPARE(storedQuotes(), quotesBefore);
    QCOMPARE(storedQuoteLines(), linesBefore);
    QCOMPARE(shownLines(&quote), shown);
    QCOMPARE(quote.findChild<QPlainTextEdit *>("txtComment")->toPlainText(), QString("typed"));
    QCOMPARE(state(&quote), QString(editing ? "edit" : "add"));
}

void tst_salesquote::quoteGoneMeanwhile()
{
    for (const char *statement : storedQuote)
        EXEC_SQL(statement);
    frmSalesQuote quote(nullptr);
    quote.show();

    // Chosen in the list, deleted before the editor reads it: nothing is loaded.
    QString chosen;
    // The search list is modal. The handler picks Q-5 there and deletes it before pressing Edit,
    // so the dialog reads a quote that is gone.
    TestSupport::whenModal([&](QWidget *list) {
        chosen = chooseRow(list, "Q-5");
        // A problem choosing the row rejects the list so the search click returns; the check on
        // `chosen` then fails.
        if (!chosen.isEmpty()) {
            static_cast<QDialog *>(list)->reject();
            return;
        }
        EXEC_SQL("delete from salesquote");
        click(list, "btnEdit");
    });
    click(&quote, "btnSearch");
    // Nothing was loaded: the form stays a new quote in the add state with only its empty row.
    QCOMPARE(chosen, QString());
    QCOMPARE(state(&quote), QString("add"));
    QCOMPARE(shownItems(&quote), QString("_"));

    // Loaded, then deleted by another user: the update is refused, nothing is written.
    for (const char *statement : storedQuote)
        EXEC_SQL(statement);
    // Q-5 was just stored again so it can be opened here, then removed behind the open form.
    QCOMPARE(openStored(&quote, "Q-5"), QString());
    EXEC_SQL("delete from salesquote");
    click(&quote, "btnSave");

    // The save reports the record-gone message, with no detail text this time.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, cDbSave::recordGoneText()));
    // Nothing was written back; neither the quote nor any line reappears.
    QCOMPARE(TestSupport::queryValue("select count(*) from salesquote").toInt(), 0);
    QCOMPARE(TestSupport::queryValue("select count(*) from salesquotedetails").toInt(), 0);
    // The form stays in the edit state with what it had loaded.
    QCOMPARE(state(&quote), QString("edit"));
}

ZARPO_TEST_MAIN(tst_salesquote)
#include "tst_salesquote.moc"
