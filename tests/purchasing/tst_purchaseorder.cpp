/*
 * Qt Test cases that drive the purchase order dialog through shared widget helpers, on a company
 * built from the fixture before each test, and compare what the grid, totals and messages show
 * with what lands in purchaseorder and purchaseorderdetails. A typical test shows the dialog,
 * fills it with writeOrder, clicks Save, then reads the tables back through storedOrders and
 * storedLines, which skip order 1 so the fixture's "OLD" never appears. Saving, reopening with
 * openStored and saving again checks that an edit rewrites the stored order, while the refusal
 * tests snapshot the tables first and expect them unchanged.
 */
#include "core/db/dbsave.h"
#include "core/system/globals.h"
#include "purchasing/frmPurchaseOrder.h"
#include "purchasing/purchasegrid.h"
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
#include <QTableView>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;
using namespace PurchaseLine;

namespace {
// Two vendors; Rice, last ordered at 2.40 on order "OLD" (and bought later at 2.10, which
// an order does not look at), and Tea, never ordered.
const char *fixture[] = {
    Fixture::veraAndWalt,
    Fixture::farmAndMill,
    Fixture::dockRoadWarehouse,
    Fixture::foodCategory,
    Fixture::riceAndTea,
    Fixture::riceAndTeaPrices,
    "insert into purchaseorder (PurchaseOrderId, PurchaseOrderNo, EmployeeId, VendorId, Date, ShipToWarehouseID) "
    "values (1, 'OLD', 1, 1, '2024-01-01', 1)",
    "insert into purchaseorderdetails (PurchaseOrderId, ItemId, Quantity, UOMId, BasePrice, Price) values "
    "(1, 1, 1, 1, 2.40, 2.40)",
    "insert into purchaseinvoice (PurchaseInvoiceId, EmployeeId, VendorId, Date, ShipToWarehouseID) values "
    "(1, 1, 1, '2024-02-01', 1)",
    "insert into purchaseinvoicedetails (PurchaseInvoiceId, ItemId, Quantity, UOMId, BasePrice, Price) values "
    "(1, 1, 1, 1, 2.10, 2.10)",
};

// Gives null when the window has no QDateEdit of that name, and the callers use the result at
// once.
QDateEdit *dateEdit(QWidget *window, const char *name)
{
    return window->findChild<QDateEdit *>(name);
}

// Every line as "item quantity unit unit-price price", "_" for an empty cell.
QString shownLines(QWidget *window)
{
    return lineTexts(window, {int(ItemName), int(Quantity), int(Uom), int(UnitPrice), int(Price)});
}

// The orders saved by the test.
QString storedOrders()
{
    // concat_ws drops NULL arguments, so the ifnull calls keep the number and comment in their
    // places; with no matching order group_concat gives NULL and toString an empty string.
    return TestSupport::queryValue(
               "select group_concat(concat_ws('|', ifnull(PurchaseOrderNo, 'NULL'), EmployeeId, VendorId, Date, "
               "ShipToWarehouseID, ShipDate, ExpireDate, Subtotal, Freight, Total, ifnull(Comments, 'NULL')) "
               "order by PurchaseOrderId separator ' / ') from purchaseorder where PurchaseOrderId > 1")
        .toString();
}

// Their lines: "item quantity unit base-price price".
QString storedLines()
{
    // Ordered by detail id, the lines come out in the order they were stored, which roundTrip
    // relies on to find the kept line first.
    return TestSupport::queryValue(
               "select group_concat(concat_ws(' ', ItemId, Quantity, UOMId, BasePrice, Price) "
               "order by PurchaseOrderDetailsId separator ' / ') from purchaseorderdetails where PurchaseOrderId > 1")
        .toString();
}

// To Mill, shipped to "Warehouse": Rice × 2 at 2.60 and Tea at 3.00, freight 5. Returns
// what could not be chosen; empty when all was written.
QString writeOrder(QWidget *window)
{
    // Vendor and warehouse come first; if either cannot be chosen nothing else is typed.
    const QString problem = fillIn(window, {"cmbVendor=Mill: Walt", "cmbWarehouses=Warehouse"});
    if (!problem.isEmpty())
        return problem;
    type(window, "txtPurchaseOrderNo", "PO-9");
    dateEdit(window, "dtDate")->setDate(QDate(2024, 3, 1));
    dateEdit(window, "dtShipDate")->setDate(QDate(2024, 3, 5));
    dateEdit(window, "dtExpireDate")->setDate(QDate(2024, 4, 30));
    // Item 1 is Rice and goes to row 0, so row 0 is 2 × 2.60 = 5.20 and Tea's row 1 keeps quantity
    // 1 at 3.00; subtotal 8.20 plus freight 5 gives 13.20, as roundTrip expects.
    addItem(window, 1);
    writeCell(window, 0, Quantity, 2);
    writeCell(window, 0, UnitPrice, 2.6);
    addItem(window, 2);
    writeCell(window, 1, UnitPrice, 3.0);
    amountBox(window, "txtFreight")->setValue(5);
    return QString();
}
}

// Qt Test runs the private slots in order, calling init before and cleanup after each test, and
// feeds every name_data slot's rows to the slot of the same name.
class tst_purchaseorder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void newLinesArePricedAsLastOrdered();
    void roundTrip();
    void saveRefuses_data();
    void saveRefuses();
    void failedSaveKeepsTheOrder_data();
    void failedSaveKeepsTheOrder();
    void anotherUsersChangeIsRefused_data();
    void anotherUsersChangeIsRefused();
};

void tst_purchaseorder::init()
{
    // Any text returned is a setup failure and shows in the comparison.
    QCOMPARE(freshDocumentCompany(fixture), QString());
}

void tst_purchaseorder::cleanup()
{
    // rightToLeft is global, so it is reset after each test and a value left by one test does not
    // reach the next.
    rightToLeft = false;
}

void tst_purchaseorder::form_data()
{
    // Each row names a widget, empty for the dialog itself, its class, a property and the value it
    // must have.
    formColumns();
    QTest::newRow("title") << "" << "QDialog" << "windowTitle" << QVariant("Purchase Order");
    QTest::newRow("right to left in Arabic") << "" << "QDialog" << "layoutDirection" << QVariant(int(Qt::RightToLeft));
    QTest::newRow("vendors") << "cmbVendor" << "QComboBox" << "items" << QVariant("<Add New>,Farm: Vera,Mill: Walt");
    QTest::newRow("warehouses") << "cmbWarehouses" << "QComboBox" << "items"
                                << QVariant("<Add New>,Main Store,Warehouse");
    QTest::newRow("no date per line") << "tblItems" << "QTableView" << "visibleColumns" << QVariant("0,1,2,3,4,5,7,9");
    QTest::newRow("order number as long as its column") << "txtPurchaseOrderNo" << "QLineEdit" << "maxLength"
                                                        << QVariant(45);
    // The expiry date starts at today, so it is compared with the date on which the test runs.
    QTest::newRow("expiry date from today") << "dtExpireDate" << "QDateEdit" << "date"
                                            << QVariant(QDate::currentDate());
}

void tst_purchaseorder::form()
{
    // Checks the current data row against a frmPurchaseOrder; an empty string is a pass.
    QCOMPARE(checkDocumentForm<frmPurchaseOrder>(), QString());
}

// From the newest order line of the item, whatever was paid on an invoice since.
void tst_purchaseorder::newLinesArePricedAsLastOrdered()
{
    frmPurchaseOrder order(nullptr);
    order.show();
    // Freight is set before any line, and the total still adds it once lines are priced.
    amountBox(&order, "txtFreight")->setValue(10);
    addItem(&order, 1);
    addItem(&order, 2);
    // Rice takes 2.40 from order OLD, not the later invoice price 2.10; Tea was never ordered, so
    // its unit price is empty and its price 0.00.
    QCOMPARE(shownLines(&order), QString("Rice 1 Each 2.40 2.40 / Tea 1 Each _ 0.00"));
    writeCell(&order, 1, Quantity, 3);
    writeCell(&order, 1, UnitPrice, 1.5);
    // Tea becomes 3 × 1.50 = 4.50, so the subtotal is 2.40 + 4.50 = 6.90 and the total adds
    // freight 10 for 16.90.
    QCOMPARE(amountBox(&order, "txtSubTotal")->value(), 6.9);
    QCOMPARE(amountBox(&order, "txtTotal")->value(), 16.9);
    QCOMPARE(messageLog(), QString());
}

void tst_purchaseorder::roundTrip()
{
    frmPurchaseOrder order(nullptr);
    order.show();
    QCOMPARE(writeOrder(&order), QString());
    // The ship-to text is filled from the chosen warehouse's address.
    QCOMPARE(order.findChild<QPlainTextEdit *>("txtShipTo")->toPlainText(), QString("1 Dock Rd\n\nPort\n\n"));
    click(&order, "btnSave");
    QCOMPARE(messageLog(), QString());
    // Fields: number, employee 1, vendor 2 (Mill), date, warehouse 2, ship and expiry dates,
    // subtotal 8.20, freight 5.00, total 13.20 and no comment.
    QCOMPARE(storedOrders(), QString("PO-9|1|2|2024-03-01|2|2024-03-05|2024-04-30|8.20|5.00|13.20|NULL"));
    QCOMPARE(storedLines(), QString("1 2 1 2.60 5.20 / 2 1 1 3.00 3.00"));
    const QString firstLineId = "select min(PurchaseOrderDetailsId) from purchaseorderdetails where PurchaseOrderId > 1";
    // Kept for the comparison after the second save.
    const QVariant riceLine = TestSupport::queryValue(firstLineId);
    // A new order follows; the dates and the freight stay.
    QCOMPARE(shownLines(&order), QString());
    QCOMPARE(combo(&order, "cmbVendor")->currentText(), QString("<Add New>"));
    QCOMPARE(text(&order, "txtPurchaseOrderNo"), QString());
    QCOMPARE(dateEdit(&order, "dtExpireDate")->date(), QDate(2024, 4, 30));
    // The total of 5.0 is the kept freight alone, the grid being empty.
    QCOMPARE(amountBox(&order, "txtTotal")->value(), 5.0);
    QCOMPARE(state(&order), QString("add"));

    QCOMPARE(openStored(&order, "PO-9"), QString());
    QCOMPARE(state(&order), QString("edit"));
    QCOMPARE(shownLines(&order), QString("Rice 2 Each 2.60 5.20 / Tea 1 Each 3.00 3.00"));
    QCOMPARE(combo(&order, "cmbVendor")->currentText(), QString("Mill: Walt"));
    QCOMPARE(order.findChild<QPlainTextEdit *>("txtShipTo")->toPlainText(), QString("1 Dock Rd\n\nPort\n\n"));
    QCOMPARE(dateEdit(&order, "dtExpireDate")->date(), QDate(2024, 4, 30));

    // A changed line, a new one (at the newest ordered price), a removed one, another
    // warehouse and expiry date.
    writeCell(&order, 0, Quantity, 3);
    addItem(&order, 1);
    // Row 1 is Tea, the added Rice being row 2, so Tea is the line removed.
    order.findChild<QTableView *>("tblItems")->setCurrentIndex(lines(&order)->index(1, ItemName));
    // The removal asks for confirmation, answered Yes ahead of time; clearing afterwards drops
    // that question from the log so only the save's messages are checked.
    MessageRecorder::answerNext(QMessageBox::Yes);
    click(&order, "btnRemoveItem");
    MessageRecorder::clear();
    QCOMPARE(choose(combo(&order, "cmbWarehouses"), "Main Store"), QString());
    dateEdit(&order, "dtExpireDate")->setDate(QDate(2024, 5, 31));
    click(&order, "btnSave");
    QCOMPARE(messageLog(), QString());
    // The first Rice line is now 3 × 2.60 = 7.80 and the added one 2.60; Tea is gone.
    QCOMPARE(storedLines(), QString("1 3 1 2.60 7.80 / 1 1 1 2.60 2.60"));
    // The kept line is rewritten in place, not stored anew.
    QCOMPARE(TestSupport::queryValue(firstLineId), riceLine);
    // Warehouse 1 is Main Store; subtotal 7.80 + 2.60 = 10.40 plus freight 5 gives 15.40, and the
    // dialog returns to a new order.
    QCOMPARE(storedOrders(), QString("PO-9|1|2|2024-03-01|1|2024-03-05|2024-05-31|10.40|5.00|15.40|NULL"));
    QCOMPARE(state(&order), QString("add"));
}

void tst_purchaseorder::saveRefuses_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("warehouse");
    QTest::addColumn<int>("item"); // the one line, 0 for none
    QTest::addColumn<QString>("message");
    // The save checks the vendor first and reports only the first thing missing, so an empty form
    // gives just the vendor message.
    QTest::newRow("no vendor, nor anything else") << "<Add New>" << "<Add New>" << 0 << "Select Vendor";
    QTest::newRow("no warehouse") << "Farm: Vera" << "<Add New>" << 1 << "Select Warehouse";
    QTest::newRow("no lines") << "Farm: Vera" << "Main Store" << 0
                              << "Select items by double clicking the first empty row below 'Item No' or 'Item' column";
}

void tst_purchaseorder::saveRefuses()
{
    QFETCH(QString, vendor);
    QFETCH(QString, warehouse);
    QFETCH(int, item);
    QFETCH(QString, message);
    frmPurchaseOrder order(nullptr);
    order.show();
    // "<Add New>" is the first entry of both boxes and counts as no choice made.
    combo(&order, "cmbVendor")->setCurrentText(vendor);
    combo(&order, "cmbWarehouses")->setCurrentText(warehouse);
    if (item)
        addItem(&order, item);
    // The grid is captured before the click so a refused save can be shown to leave it untouched.
    const QString shown = shownLines(&order);
    click(&order, "btnSave");
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, message));
    QCOMPARE(storedOrders(), QString());
    QCOMPARE(shownLines(&order), shown);
}

// A line the server refuses (its item is gone) takes the header with it; the order
// stays as typed, in its state.
void tst_purchaseorder::failedSaveKeepsTheOrder_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("a new order") << false;
    QTest::newRow("a stored order") << true;
}

void tst_purchaseorder::failedSaveKeepsTheOrder()
{
    QFETCH(bool, editing);
    frmPurchaseOrder order(nullptr);
    order.show();
    QCOMPARE(writeOrder(&order), QString());
    // For a stored order, PO-9 is saved and reopened first and its number changed to PO-10, so a
    // partly written update would show in the tables or in the number.
    if (editing) {
        click(&order, "btnSave");
        QCOMPARE(openStored(&order, "PO-9"), QString());
        edit(&order, "txtPurchaseOrderNo")->clear();
        type(&order, "txtPurchaseOrderNo", "PO-10");
    }
    // Snapshot of the tables taken before the bad line is written.
    const QString stored = storedOrders() + " : " + storedLines();
    // Item id 999 is not among the fixture's items, so this line is the one the save refuses.
    writeCell(&order, 1, ItemId, 999);
    const QString shown = shownLines(&order);
    MessageRecorder::clear();

    click(&order, "btnSave");

    // The save's own check finds the item gone: its refusal is the whole message.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, cDbSave::recordGoneText("an item of the lines")));
    QCOMPARE(storedOrders() + " : " + storedLines(), stored);
    QCOMPARE(shownLines(&order), shown);
    QCOMPARE(state(&order), QString(editing ? "edit" : "add"));
    QCOMPARE(text(&order, "txtPurchaseOrderNo"), QString(editing ? "PO-10" : "PO-9"));
}

void tst_purchaseorder::anotherUsersChangeIsRefused_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("message");
    // The deleted order is reported with recordGoneText's default wording.
    QTest::newRow("the order deleted") << "delete from purchaseorder where PurchaseOrderId > 1"
                                       << cDbSave::recordGoneText();
    // The line goes to max(PurchaseOrderId), which is PO-9, the newest order.
    QTest::newRow("a line added")
        << "insert into purchaseorderdetails (PurchaseOrderId, ItemId, Quantity, UOMId, BasePrice, Price) "
           "select max(PurchaseOrderId), 2, 1, 1, 1, 1 from purchaseorder"
        << "Another user has changed this purchase order meanwhile. Nothing was saved.";
}

void tst_purchaseorder::anotherUsersChangeIsRefused()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, message);
    frmPurchaseOrder order(nullptr);
    order.show();
    QCOMPARE(writeOrder(&order), QString());
    click(&order, "btnSave");
    QCOMPARE(openStored(&order, "PO-9"), QString());
    // The change lands after the dialog loaded PO-9 and before it saves, as another user's would.
    EXEC_SQL(meanwhile);
    const QString stored = storedOrders() + " : " + storedLines();
    MessageRecorder::clear();

    click(&order, "btnSave");

    // contains, not equality, since the log may hold more than this message; the whole log is
    // printed on failure.
    QVERIFY2(messageLog().contains(message), qPrintable(messageLog()));
    QCOMPARE(storedOrders() + " : " + storedLines(), stored);
    // The dialog stays in edit state after the refusal.
    QCOMPARE(state(&order), QString("edit"));
}

ZARPO_TEST_MAIN(tst_purchaseorder)
#include "tst_purchaseorder.moc"
