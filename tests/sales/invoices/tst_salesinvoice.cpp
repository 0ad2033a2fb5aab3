/*
 * Drives frmSalesInvoice through the shared widget helpers against a company seeded afresh before
 * every test. It checks the form's setup, remembered defaults, warehouse and address display,
 * barcode scanning, totals, save and reload, refused saves, copying from a sales order, the filled
 * page and printing. Expectations are read back both from the window, through shownLines and
 * amounts, and from the tables, through storedInvoices and storedLines. rightToLeft and
 * languageCode are globals that some tests set, so cleanup puts them back. Printing::printOn is a
 * replaceable function: the print tests swap in their own and restore it after saving.
 */
#include "core/db/dbsave.h"
#include "core/system/globals.h"
#include "core/system/seams.h"
#include "core/widgets/direction.h"
#include "sales/invoices/frmSalesInvoice.h"
#include "sales/invoices/invoicepage.h"
#include "sales/orders/salesgrid.h"
#include "tests/support/reportsupport.h"
#include "tests/support/documentfixtures.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QWebFrame>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;
using namespace SalesLine;

namespace {
// The seed's first warehouse and its second made inactive, customers, items priced per unit and price type (two
// of them share a barcode).
const char *fixture[] = {
    "update warehouses set WarehouseName = 'Main', City = 'Cairo' where WarehouseId = 1",
    "update warehouses set IsActive = b'0' where WarehouseId = 2",
    Fixture::aliceAndBob,
    "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive, ShipToPersonId) values "
    "(1, 'Acme', 10, b'1', 10), (2, 'Bare', 11, b'1', NULL), (3, 'Gone', 11, b'0', NULL)",
    Fixture::foodCategory,
    "insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, IsActive, Barcode) values "
    "(1, 'R-1', 'Rice', 1, 1, b'1', '111'), (2, 'T-2', 'Tea', 1, 1, b'1', '222'), "
    "(4, 'S-4', 'Sugar', 1, 1, b'1', '222')",
    "insert into itemprices (ItemId, PriceTypeId, UOMId, Price) values (1, 1, 1, 2.50), (2, 3, 1, 10.00), "
    "(4, 1, 1, 0.35)",
};

// Every line as "item quantity unit-price discount tax price", "_" for an empty cell.
QString shownLines(QWidget *window)
{
    // Columns are read in this order; the expected texts show lines joined by " / " and an empty
    // string when there are none.
    return lineTexts(window, {int(ItemName), int(Quantity), int(UnitPrice), int(Discount), int(Tax), int(Price)});
}

QString amounts(QWidget *window)
{
    QStringList shown;
    // Subtotal, freight, total, deposit, order deposit and debt, each with two decimals. The tests
    // bear out debt as the total less both deposits: a total of 10 with deposit 1 and order
    // deposit 4 gives 5.
    for (const char *name : {"txtSubTotal", "txtFreight", "txtTotal", "txtDeposit", "txtOrderDeposit", "txtDebt"})
        shown << QString::number(amountBox(window, name)->value(), 'f', 2);
    return shown.join(' ');
}

QString storedInvoices()
{
    // One "|"-joined record per invoice in id order, with " / " between records; a missing number,
    // order or comment shows as NULL.
    return TestSupport::queryValue(
               "select group_concat(concat_ws('|', ifnull(SalesInvoiceNo, 'NULL'), ifnull(SalesOrderId, 'NULL'), "
               "WarehouseId, EmployeeId, CustomerId, Date, Subtotal, Freight, Total, PaymentMethod, DepositPaid, "
               "ifnull(Comments, 'NULL')) order by SalesInvoiceId separator ' / ') from salesinvoice")
        .toString();
}

QString storedLines()
{
    // The left join brings in each line's invoice number; lines come in the order they were
    // inserted.
    return TestSupport::queryValue(
               "select group_concat(concat_ws('|', SalesInvoiceNo, ItemId, Quantity, UOMId, PriceTypeId, BasePrice, "
               "Discount, Tax, Price) order by SalesInvoiceDetailsId separator ' / ') "
               "from salesinvoicedetails left join salesinvoice using (SalesInvoiceId)")
        .toString();
}

// A ready invoice of Rice × 2 and Tea for Acme from the main warehouse, freight 5.
// Returns what could not be chosen; empty when all was written.
QString writeInvoice(QWidget *window, const QString &number)
{
    // Both choices come first, so a missing entry stops here before any line is typed.
    const QString problem = fillIn(window, {"cmbWarehouse=Main: Cairo", "cmbCustomer=Acme: Alice Person"});
    if (!problem.isEmpty())
        return problem;
    type(window, "txtSalesInvoiceNo", number);
    // Rice at 2.50 is added and set to 2 (5.00). Barcode 222, shared with Sugar, then adds Tea at
    // 10.00, so the subtotal is 15.00 and, with freight 5, the total is 20.00.
    scan(window, "111");
    writeCell(window, 0, Quantity, 2);
    scan(window, "222");
    amountBox(window, "txtFreight")->setValue(5);
    return QString();
}

// Order "O-7" of Acme, priced when Rice cost 1.50, with a deposit paid; order "O-8",
// which invoice "I-8" was made from. Returns the error of a statement that failed; empty
// when they are stored.
QString storeOrders()
{
    // Order O-7 prices Rice at 1.50 while the list now says 2.50, so a copy shows whether lines
    // are repriced. O-8 already has invoice I-8 and so must not be offered again.
    EXEC_SQL_OR_RETURN("insert into salesorder (SalesOrderId, SalesOrderNo, EmployeeId, CustomerId, Date, ShipDate, "
                       "Subtotal, Freight, Total, PaymentMethod, DepositPaid, Comments) values (7, 'O-7', 1, 1, "
                       "'2024-03-01', '2024-03-02', 13.00, 1.00, 14.00, '1', 2.00, 'rush'), (8, 'O-8', 1, 2, "
                       "'2024-03-01', '2024-03-01', 0.35, 0, 0.35, '0', 0, NULL)");
    EXEC_SQL_OR_RETURN("insert into salesorderdetails (SalesOrderId, ItemId, Quantity, UOMId, PriceTypeId, BasePrice, "
                       "Discount, Tax, Price) values (7, 1, 2, 1, 1, 1.50, 0, 0, 3.00), (7, 2, 1, 1, 3, 10.00, 0, 0, "
                       "10.00), (8, 4, 1, 1, 1, 0.35, 0, 0, 0.35)");
    EXEC_SQL_OR_RETURN("insert into salesinvoice (SalesInvoiceId, SalesInvoiceNo, SalesOrderId, WarehouseId, "
                       "EmployeeId, CustomerId, Date, Subtotal, Freight, Total, PaymentMethod, DepositPaid) values "
                       "(1, 'I-8', 8, 1, 1, 2, '2024-03-01', 0.35, 0, 0.35, '0', 0.35)");
    return QString();
}

void searchOrder(QWidget *window, const QString &number)
{
    // Types the number into txtSalesOrderNo and clicks btnSearchOrder.
    searchByNumber(window, "txtSalesOrderNo", number, "btnSearchOrder");
}

void remember(const QString &warehouse, const QString &customer)
{
    // Stores the two ids under the keys from which the form reads its starting warehouse and
    // customer.
    rememberDefaults("DefaultSalesWarehouse", warehouse, "DefaultSalesCustomer", customer);
}
}

class tst_salesinvoice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void rememberedWarehouseAndCustomer_data();
    void rememberedWarehouseAndCustomer();
    void warehouseWithoutACityShowsItsNameAlone_data();
    void warehouseWithoutACityShowsItsNameAlone();
    void shipToShowsEveryLineWhereThereIsRoom_data();
    void shipToShowsEveryLineWhereThereIsRoom();
    void barcode_data();
    void barcode();
    void totalsFollowTheLines();
    void roundTrip();
    void failedSaveLeavesNothing();
    void refundedLineIsNotRemoved();
    void updateOfADeletedInvoiceIsRefused();
    void loadResetsTheOrderDeposit();
    void copiesAnOrder();
    void searchOrderRefuses_data();
    void searchOrderRefuses();
    void pageIsFilledAndEscaped();
    void printsThePage_data();
    void printsThePage();
    void missingPrinterIsTold();
};

void tst_salesinvoice::init()
{
    // Reseeded for each test, so every test starts with the fixture alone and no invoice or order.
    QCOMPARE(freshDocumentCompany(fixture), QString());
}

void tst_salesinvoice::cleanup()
{
    // Some tests set these globals; putting them back keeps the next test in English, left to
    // right.
    rightToLeft = false;
    languageCode = "en";
}

void tst_salesinvoice::form_data()
{
    // Each row gives an object name (empty for the dialog), a class, a property and the expected
    // value.
    formColumns();
    QTest::newRow("title") << "" << "QDialog" << "windowTitle" << QVariant("Sales Invoice");
    QTest::newRow("right to left in Arabic") << "" << "QDialog" << "layoutDirection" << QVariant(int(Qt::RightToLeft));
    QTest::newRow("payment methods") << "cmbPaymentMethod" << "QComboBox" << "items"
                                     << QVariant("Cash,Cheque,Credit Card");
    QTest::newRow("Tab from the ship date reaches the payment method below it")
        << "dtShipDate" << "QDateEdit" << "tab" << QVariant("cmbPaymentMethod");
    // Warehouse 2 is inactive and absent; <Add New> comes first.
    QTest::newRow("active warehouses") << "cmbWarehouse" << "QComboBox" << "items" << QVariant("<Add New>,Main: Cairo");
    // Customer 3 is inactive and is not listed.
    QTest::newRow("active customers") << "cmbCustomer" << "QComboBox" << "items"
                                      << QVariant("<Add New>,Acme: Alice Person,Bare: Bob Person");
    QTest::newRow("debt is shown only") << "txtDebt" << "QDoubleSpinBox" << "readOnly" << QVariant(true);
    QTest::newRow("invoice number as long as its column") << "txtSalesInvoiceNo" << "QLineEdit" << "maxLength"
                                                          << QVariant(45);
}

void tst_salesinvoice::form()
{
    // An empty result means every row's check held.
    QCOMPARE(checkDocumentForm<frmSalesInvoice>(), QString());
}

void tst_salesinvoice::rememberedWarehouseAndCustomer_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("warehouseId");
    QTest::addColumn<QString>("customerId");
    QTest::addColumn<QString>("warehouse");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("shipTo");
    // With nothing stored, both combos offer <Add New> and the ship-to box is empty.
    QTest::newRow("none") << false << "" << "" << "<Add New>" << "<Add New>" << "";
    // Valid ids select warehouse 1 and customer 1; ship-to is the person's name followed by five
    // address lines, here a street and four empty ones.
    QTest::newRow("valid") << true << "1" << "1" << "Main: Cairo" << "Acme: Alice Person"
                           << "Alice Person\n1 Main St\n\n\n\n";
    // Ids of no row, inactive rows (warehouse 2, customer 3) and empty values all leave both
    // combos without a choice and ship-to as six empty lines.
    QTest::newRow("stale") << true << "9" << "9" << "" << "" << "\n\n\n\n\n";
    QTest::newRow("inactive") << true << "2" << "3" << "" << "" << "\n\n\n\n\n";
    QTest::newRow("empty") << true << "" << "" << "" << "" << "\n\n\n\n\n";
}

void tst_salesinvoice::rememberedWarehouseAndCustomer()
{
    QFETCH(bool, stored);
    QFETCH(QString, warehouseId);
    QFETCH(QString, customerId);
    QFETCH(QString, warehouse);
    QFETCH(QString, customer);
    QFETCH(QString, shipTo);
    if (stored)
        remember(warehouseId, customerId);
    {
        frmSalesInvoice invoice(nullptr);
        QCOMPARE(combo(&invoice, "cmbWarehouse")->currentText(), warehouse);
        QCOMPARE(combo(&invoice, "cmbCustomer")->currentText(), customer);
        QCOMPARE(invoice.findChild<QPlainTextEdit *>("txtShipTo")->toPlainText(), shipTo);
        QCOMPARE(messageLog(), QString());
        QCOMPARE(choose(combo(&invoice, "cmbWarehouse"), "Main: Cairo"), QString());
        QCOMPARE(choose(combo(&invoice, "cmbCustomer"), "Bare: Bob Person"), QString());
    }
    // The window closed last decides what the next one shows.
    frmSalesInvoice next(nullptr);
    QCOMPARE(combo(&next, "cmbWarehouse")->currentText(), QString("Main: Cairo"));
    QCOMPARE(combo(&next, "cmbCustomer")->currentText(), QString("Bare: Bob Person"));
}

void tst_salesinvoice::warehouseWithoutACityShowsItsNameAlone_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::newRow("English") << false;
    QTest::newRow("Arabic") << true;
}

void tst_salesinvoice::warehouseWithoutACityShowsItsNameAlone()
{
    QFETCH(bool, arabic);
    // A NULL city and an empty city both list the warehouse by its name alone, after Main, in both
    // directions.
    EXEC_SQL("insert into warehouses (WarehouseId, WarehouseName, City, IsActive) values "
             "(3, 'Annex', NULL, b'1'), (4, 'Depot', '', b'1')");
    rightToLeft = arabic;
    frmSalesInvoice invoice(nullptr);
    QCOMPARE(comboTexts(combo(&invoice, "cmbWarehouse")), QStringList({"<Add New>", "Main: Cairo", "Annex", "Depot"}));
}

void tst_salesinvoice::shipToShowsEveryLineWhereThereIsRoom_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QStringList>("address"); // street, district, city, province, country
    QTest::newRow("English") << false
                             << QStringList{"12 King Abdulaziz Rd", "Al Aziziyah", "Makkah", "Makkah Region",
                                            "Saudi Arabia"};
    QTest::newRow("Arabic") << true
                            << QStringList{"١٢ طريق الملك عبد العزيز", "العزيزية", "مكة", "منطقة مكة",
                                           "السعودية"};
}

// On a large screen the whole address shows, with nothing to scroll; the window still
// fits the smallest screen, where the box may scroll.
void tst_salesinvoice::shipToShowsEveryLineWhereThereIsRoom()
{
    QFETCH(bool, arabic);
    QFETCH(QStringList, address);
    // The address goes into the statement through arg; none of the values holds a quote.
    EXEC_SQL(QString("update persons set Street1 = '%1', Street2 = '%2', City = '%3', Province = '%4', "
                     "Country = '%5' where PersonId = 10")
                 .arg(address.at(0), address.at(1), address.at(2), address.at(3), address.at(4)));
    rightToLeft = arabic;
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&invoice));
    // Once shown: showing fits it to the test screen of 800 x 600.
    invoice.resize(1900, 1000);

    QCOMPARE(choose(combo(&invoice, "cmbCustomer"), "Acme: Alice Person"), QString());
    // Lets the effects of the choice on the layout settle before measuring.
    QCoreApplication::processEvents();

    auto *shipTo = invoice.findChild<QPlainTextEdit *>("txtShipTo");
    QCOMPARE(shipTo->toPlainText(), "Alice Person\n" + address.join('\n'));
    // A scroll maximum of 0 means every line fits.
    QCOMPARE(shipTo->verticalScrollBar()->maximum(), 0);
    // The larger of the set minimum and the size hint, which must fit 800 x 600.
    const QSize least = invoice.minimumSize().expandedTo(invoice.minimumSizeHint());
    QVERIFY2(least.width() <= 800 && least.height() <= 600,
             qPrintable(QString("at least %1 x %2").arg(least.width()).arg(least.height())));
}

void tst_salesinvoice::barcode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("left");
    // Blanks around the code are trimmed.
    QTest::newRow("known, with blanks around") << " 111 " << "Rice 1 2.50 0.00 0.00 2.50" << "";
    // Barcode 222 belongs to Tea (id 2) and Sugar (id 4); Tea is chosen.
    QTest::newRow("shared: the older item") << "222" << "Tea 1 10.00 0.00 0.00 10.00" << "";
    // An unknown code adds no line, stays in the box and gives no message.
    QTest::newRow("unknown stays typed") << "999" << "" << "999";
}

void tst_salesinvoice::barcode()
{
    QFETCH(QString, code);
    QFETCH(QString, lines);
    QFETCH(QString, left);
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    scan(&invoice, code);
    QCOMPARE(shownLines(&invoice), lines);
    QCOMPARE(text(&invoice, "txtBarcode"), left);
    QCOMPARE(messageLog(), QString());
}

void tst_salesinvoice::totalsFollowTheLines()
{
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    scan(&invoice, "222");
    // Tea alone: subtotal and total 10, deposit 10, debt 0.
    QCOMPARE(amounts(&invoice), QString("10.00 0.00 10.00 10.00 0.00 0.00"));
    amountBox(&invoice, "txtFreight")->setValue(5);
    // Freight 5: the total is 15 while the deposit stays 10, so the debt is 5.
    QCOMPARE(amounts(&invoice), QString("10.00 5.00 15.00 10.00 0.00 5.00"));
    writeCell(&invoice, 0, Quantity, 2);
    // Quantity 2: subtotal 20, total 25, deposit still 10, debt 15.
    QCOMPARE(amounts(&invoice), QString("20.00 5.00 25.00 10.00 0.00 15.00"));
    // A typed unit price gives way to the list price at once; discount and tax count.
    writeCell(&invoice, 0, UnitPrice, 1.0);
    writeCell(&invoice, 0, Discount, 1.0);
    writeCell(&invoice, 0, Tax, 0.5);
    // The price is 2 × 10.00, less discount 1.00, plus tax 0.50 = 19.50; the debt is 24.50 − 10 =
    // 14.50.
    QCOMPARE(shownLines(&invoice), QString("Tea 2 10.00 1.00 0.50 19.50"));
    QCOMPARE(amounts(&invoice), QString("19.50 5.00 24.50 10.00 0.00 14.50"));
}

void tst_salesinvoice::roundTrip()
{
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    QCOMPARE(writeInvoice(&invoice, "I-1"), QString());
    invoice.findChild<QPlainTextEdit *>("txtComment")->setPlainText("first");
    QCOMPARE(choose(combo(&invoice, "cmbPaymentMethod"), "Cheque"), QString());
    click(&invoice, "btnSave");
    QCOMPARE(messageLog(), QString());
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // Fields: number, no order, warehouse 1, employee 1, customer 1, today, subtotal 15, freight
    // 5, total 20, payment method 1 for Cheque, deposit 15 and the comment.
    QCOMPARE(storedInvoices(), QString("I-1|NULL|1|1|1|%1|15.00|5.00|20.00|1|15.00|first").arg(today));
    // Line fields: number, item, quantity, unit, price type, base price, discount, tax and price;
    // Tea keeps its price type 3 from the list.
    QCOMPARE(storedLines(), QString("I-1|1|2|1|1|2.50|0.00|0.00|5.00 / I-1|2|1|1|3|10.00|0.00|0.00|10.00"));
    // After a save the form is back to a new, empty invoice.
    QCOMPARE(state(&invoice), QString("add"));
    QCOMPARE(shownLines(&invoice), QString());
    QCOMPARE(amounts(&invoice), QString("0.00 0.00 0.00 0.00 0.00 0.00"));

    QCOMPARE(openStored(&invoice, "I-1"), QString());
    QCOMPARE(state(&invoice), QString("edit"));
    QCOMPARE(text(&invoice, "txtSalesInvoiceNo"), QString("I-1"));
    QCOMPARE(combo(&invoice, "cmbCustomer")->currentText(), QString("Acme: Alice Person"));
    QCOMPARE(combo(&invoice, "cmbPaymentMethod")->currentText(), QString("Cheque"));
    // Reloaded: a deposit of 15 against a total of 20 leaves a debt of 5.
    QCOMPARE(amounts(&invoice), QString("15.00 5.00 20.00 15.00 0.00 5.00"));
    QCOMPARE(shownLines(&invoice), QString("Rice 2 2.50 0.00 0.00 5.00 / Tea 1 10.00 0.00 0.00 10.00"));

    // A changed, a removed and a new line give exactly those rows.
    writeCell(&invoice, 0, Quantity, 3);
    // Selects the Tea line; the Yes answers the removal question.
    invoice.findChild<QTableView *>("tblItems")->setCurrentIndex(lines(&invoice)->index(1, ItemName));
    MessageRecorder::answerNext(QMessageBox::Yes);
    click(&invoice, "btnRemoveItem");
    scan(&invoice, "111");
    // Drops the answered question, so the log shows only what the save says.
    MessageRecorder::clear();
    click(&invoice, "btnSave");
    QCOMPARE(messageLog(), QString());
    // Subtotal 7.50 + 2.50 = 10.00, total 15.00, and the stored deposit of 15.00 is kept.
    QCOMPARE(storedInvoices(), QString("I-1|NULL|1|1|1|%1|10.00|5.00|15.00|1|15.00|first").arg(today));
    // The scanned Rice is a line of its own, not merged into the first Rice line.
    QCOMPARE(storedLines(), QString("I-1|1|3|1|1|2.50|0.00|0.00|7.50 / I-1|1|1|1|1|2.50|0.00|0.00|2.50"));
}

void tst_salesinvoice::failedSaveLeavesNothing()
{
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    QCOMPARE(writeInvoice(&invoice, "I-1"), QString());
    // A line the server refuses: its item is no longer there.
    writeCell(&invoice, 1, ItemId, 999);
    const QString shown = shownLines(&invoice);
    click(&invoice, "btnSave");
    // The save's own check finds the item gone: its refusal is the whole message.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, cDbSave::recordGoneText("an item of the lines")));
    // Neither the invoice nor any of its lines is stored.
    QCOMPARE(TestSupport::queryValue("select count(*) from salesinvoice").toInt(), 0);
    QCOMPARE(TestSupport::queryValue("select count(*) from salesinvoicedetails").toInt(), 0);
    // The form keeps its lines, number and add state, so the user can correct them and save again.
    QCOMPARE(shownLines(&invoice), shown);
    QCOMPARE(text(&invoice, "txtSalesInvoiceNo"), QString("I-1"));
    QCOMPARE(state(&invoice), QString("add"));
}

void tst_salesinvoice::refundedLineIsNotRemoved()
{
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    QCOMPARE(writeInvoice(&invoice, "I-1"), QString());
    click(&invoice, "btnSave");
    // A refund of the stored invoice that takes back 1 of its Tea line.
    EXEC_SQL("insert into salesrefund (SalesRefundId, SalesInvoiceId, EmployeeId) select 1, SalesInvoiceId, 1 "
             "from salesinvoice");
    EXEC_SQL("insert into salesrefunddetails (SalesRefundId, SalesInvoiceDetailsId, Quantity) "
             "select 1, SalesInvoiceDetailsId, 1 from salesinvoicedetails where ItemId = 2");
    const QString stored = storedLines();

    QCOMPARE(openStored(&invoice, "I-1"), QString());
    // Row 1 is Tea.
    invoice.findChild<QTableView *>("tblItems")->setCurrentIndex(lines(&invoice)->index(1, ItemName));
    MessageRecorder::answerNext(QMessageBox::Yes);
    click(&invoice, "btnRemoveItem");
    MessageRecorder::clear();
    click(&invoice, "btnSave");

    QCOMPARE(messageLog(), messageEntry(Messages::Critical, "The removed line ("
                                                                + Direction::isolated("Tea")
                                                                + ") has been refunded: 1 of it taken back. It "
                                                                  "cannot be removed. Nothing was saved."));
    // Nothing changes in the tables, and the form stays in edit with Tea still removed from view.
    QCOMPARE(storedLines(), stored);
    QCOMPARE(state(&invoice), QString("edit"));
    QCOMPARE(shownLines(&invoice), QString("Rice 2 2.50 0.00 0.00 5.00"));
}

void tst_salesinvoice::updateOfADeletedInvoiceIsRefused()
{
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    QCOMPARE(writeInvoice(&invoice, "I-1"), QString());
    click(&invoice, "btnSave");
    QCOMPARE(openStored(&invoice, "I-1"), QString());
    // Removed behind the open form, which still holds the invoice for editing.
    EXEC_SQL("delete from salesinvoice");
    MessageRecorder::clear();
    click(&invoice, "btnSave");
    // Refused with the record-gone text; the save does not insert the invoice again.
    QVERIFY2(messageLog().contains(cDbSave::recordGoneText()), qPrintable(messageLog()));
    QCOMPARE(TestSupport::queryValue("select count(*) from salesinvoice").toInt(), 0);
    QCOMPARE(state(&invoice), QString("edit"));
}

void tst_salesinvoice::loadResetsTheOrderDeposit()
{
    // Order O-7 has a deposit of 4.00; I-1 points to it and I-2 to no order.
    EXEC_SQL("insert into salesorder (SalesOrderId, SalesOrderNo, EmployeeId, CustomerId, DepositPaid) values "
             "(7, 'O-7', 1, 1, 4.00)");
    EXEC_SQL("insert into salesinvoice (SalesInvoiceId, SalesInvoiceNo, SalesOrderId, WarehouseId, EmployeeId, "
             "CustomerId, Date, Subtotal, Freight, Total, PaymentMethod, DepositPaid) values "
             "(1, 'I-1', 7, 1, 1, 1, '2024-03-01', 10, 0, 10, '0', 1), "
             "(2, 'I-2', NULL, 1, 1, 1, '2024-03-02', 10, 0, 10, '0', 1)");
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    QCOMPARE(openStored(&invoice, "I-1"), QString());
    QCOMPARE(text(&invoice, "txtSalesOrderNo"), QString("O-7"));
    // Order deposit 4 from O-7: the debt is 10 − 1 − 4 = 5.
    QCOMPARE(amounts(&invoice), QString("10.00 0.00 10.00 1.00 4.00 5.00"));
    QCOMPARE(openStored(&invoice, "I-2"), QString());
    QCOMPARE(text(&invoice, "txtSalesOrderNo"), QString());
    // After I-2 the order deposit is 0 again, so the debt is 9; nothing carries over from the
    // invoice loaded before.
    QCOMPARE(amounts(&invoice), QString("10.00 0.00 10.00 1.00 0.00 9.00"));
}

// The order's customer (kept until New), dates, amounts, deposit, comment and lines,
// priced from today's list.
void tst_salesinvoice::copiesAnOrder()
{
    QCOMPARE(storeOrders(), QString());
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    // The order has no warehouse, so one is chosen first.
    QCOMPARE(choose(combo(&invoice, "cmbWarehouse"), "Main: Cairo"), QString());
    searchOrder(&invoice, "O-7");
    QCOMPARE(messageLog(), QString());
    QCOMPARE(combo(&invoice, "cmbCustomer")->currentText(), QString("Acme: Alice Person"));
    // The customer is locked while the invoice comes from an order.
    QVERIFY(!combo(&invoice, "cmbCustomer")->isEnabled());
    QCOMPARE(invoice.findChild<QPlainTextEdit *>("txtShipTo")->toPlainText().section('\n', 0, 1),
             QString("Alice Person\n1 Main St"));
    QCOMPARE(shownLines(&invoice), QString("Rice 2 2.50 0.00 0.00 5.00 / Tea 1 10.00 0.00 0.00 10.00"));
    // Rice is repriced from 1.50 to 2.50: subtotal 15 rather than the order's 13, freight 1, total
    // 16, order deposit 2, debt 14.
    QCOMPARE(amounts(&invoice), QString("15.00 1.00 16.00 0.00 2.00 14.00"));
    QCOMPARE(invoice.findChild<QPlainTextEdit *>("txtComment")->toPlainText(), QString("rush"));

    type(&invoice, "txtSalesInvoiceNo", "I-7");
    click(&invoice, "btnSave");
    QCOMPARE(messageLog(), QString());
    // The seeded I-8 comes first; I-7 keeps order 7, the order's date, payment 0, no deposit of
    // its own, and the comment.
    QCOMPARE(storedInvoices(), QString("I-8|8|1|1|2|2024-03-01|0.35|0.00|0.35|0|0.35|NULL / "
                                       "I-7|7|1|1|1|2024-03-01|15.00|1.00|16.00|0|0.00|rush"));
    QCOMPARE(storedLines(), QString("I-7|1|2|1|1|2.50|0.00|0.00|5.00 / I-7|2|1|1|3|10.00|0.00|0.00|10.00"));
    // The save starts a new invoice, which frees the customer again.
    QVERIFY(combo(&invoice, "cmbCustomer")->isEnabled());
}

void tst_salesinvoice::searchOrderRefuses_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    // An unknown number and an order already invoiced give the same information message.
    const QString notOffered = messageEntry(Messages::Information, "Incorrect or pre-used Sales Order No.");
    QTest::newRow("a number no order has") << false << "O-0" << notOffered;
    QTest::newRow("an order already invoiced") << false << "O-8" << notOffered;
    QTest::newRow("a stored invoice")
        << true << "O-7"
        << messageEntry(Messages::Critical, "A stored invoice cannot be filled from an order. Press New first.");
}

// The invoice stays as typed, in its state.
void tst_salesinvoice::searchOrderRefuses()
{
    QFETCH(bool, editing);
    QFETCH(QString, number);
    QFETCH(QString, message);
    QCOMPARE(storeOrders(), QString());
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    // Editing opens the stored I-8; otherwise a new invoice I-9 is typed.
    if (editing)
        QCOMPARE(openStored(&invoice, "I-8"), QString());
    else
        QCOMPARE(writeInvoice(&invoice, "I-9"), QString());
    // A snapshot taken to prove the refusal changes no line or amount.
    const QString shown = shownLines(&invoice) + " | " + amounts(&invoice);
    const QString customer = combo(&invoice, "cmbCustomer")->currentText();

    searchOrder(&invoice, number);

    QCOMPARE(messageLog(), message);
    QCOMPARE(shownLines(&invoice) + " | " + amounts(&invoice), shown);
    QCOMPARE(combo(&invoice, "cmbCustomer")->currentText(), customer);
    QVERIFY(combo(&invoice, "cmbCustomer")->isEnabled());
    // The typed order number stays in its box.
    QCOMPARE(text(&invoice, "txtSalesOrderNo"), number);
    QCOMPARE(state(&invoice), QString(editing ? "edit" : "add"));
}

void tst_salesinvoice::pageIsFilledAndEscaped()
{
    // Values hold markup and a placeholder name; the expected page shows them escaped and not
    // filled again.
    companyName = "Zarpo & Sons";
    companyAddress = "1 Nile St";
    companyPhone = "0100";
    InvoicePage::Invoice invoice;
    invoice.customerName = "<b>Acme</b> $DATE$";
    invoice.date = "1/3/2024";
    invoice.invoiceNo = "";
    invoice.lines = {{"R-1", "Rice \"long\"", "2", "Each", "2.5", "0", "0", "5"}};
    invoice.subtotal = 12.5;
    invoice.freight = 100;
    invoice.total = 112.5;
    // 0.1 + 0.2 is not exactly 0.3, yet the page shows 0.3; amounts show in their shortest form,
    // such as 12.5, 100 and -1.
    invoice.paid = 0.1 + 0.2;
    invoice.debt = -1;
    invoice.greeting1 = "THANK YOU";
    invoice.greeting2 = "Thanks";
    // $FRIGHT$ is the placeholder as the page spells it; the empty invoice number gives [].
    const QString page = "$CUSTOMER_NAME$|$DATE$|$COMPANY_NAME$|$COMPANY_ADDRESS$|$COMPANY_PHONE$|[$INVOICE_NO$]|"
                         "<tr><td colspan=\"8\">$DETAILS$</td></tr>|$SUBTOTAL$|$FRIGHT$|$TOTAL$|$PAID$|$DEBT$|"
                         "$GREETING1$|$GREETING2$";
    // The details cell is replaced by the whole row, hence <tr><tr> in the expected page.
    QCOMPARE(InvoicePage::fill(page, invoice),
             QString("&lt;b&gt;Acme&lt;/b&gt; $DATE$|1/3/2024|Zarpo &amp; Sons|1 Nile St|0100|[]|"
                     "<tr><tr><td> R-1 </td><td> Rice &quot;long&quot; </td><td> 2 </td><td> Each </td><td> 2.5 </td>"
                     "<td> 0 </td><td> 0 </td><td> 5 </td></tr></tr>|12.5|100|112.5|0.3|-1|THANK YOU|Thanks"));
    // Both pages carry every placeholder and the one cell of the lines.
    for (const QString language : {"en", "ar"}) {
        QFile file(InvoicePage::templatePath(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char *placeholder : {"$CUSTOMER_NAME$", "$DATE$", "$COMPANY_NAME$", "$COMPANY_ADDRESS$",
                                        "$COMPANY_PHONE$", "$INVOICE_NO$", "<td colspan=\"8\">$DETAILS$</td>",
                                        "$SUBTOTAL$", "$FRIGHT$", "$TOTAL$", "$PAID$", "$DEBT$", "$GREETING1$",
                                        "$GREETING2$"})
            QVERIFY2(text.contains(placeholder), placeholder);
    }
}

void tst_salesinvoice::printsThePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English") << "en"
                             << QStringList{"Zarpo Trading", "Acme: Alice Person", "I-7", "Rice", "SUBTOTAL",
                                            "15", "20"};
    QTest::newRow("Arabic") << "ar"
                            << QStringList{"Zarpo Trading", "Acme: Alice Person", "I-7", "Rice",
                                           "المجموع", "15", "20"};
}

void tst_salesinvoice::printsThePage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    languageCode = language;
    rightToLeft = language == "ar";
    companyName = "Zarpo Trading";
    QTemporaryDir folder;
    const QString pdf = folder.filePath("invoice.pdf");
    // The real print function is kept and put back after saving; the replacement prints the page
    // frame to a PDF in the temporary folder and reports success.
    const auto realPrint = Printing::printOn;
    Printing::printOn = [&](QWebFrame *frame, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        frame->print(&printer);
        return true;
    };
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    QCOMPARE(writeInvoice(&invoice, "I-7"), QString());
    // Asks for printing on save.
    invoice.findChild<QCheckBox *>("chkPrintInvoice")->setChecked(true);
    click(&invoice, "btnSave");
    Printing::printOn = realPrint;
    QCOMPARE(messageLog(), QString());
    // Expects the company, customer, number, item, a label in the page's language, subtotal 15 and
    // total 20.
    const QString text = ReportSupport::pdfText(pdf);
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(part + " not in: " + text));
}

void tst_salesinvoice::missingPrinterIsTold()
{
    const auto realPrint = Printing::printOn;
    // A print function that returns false, as when no printer is ready.
    Printing::printOn = [](QWebFrame *, QPrinter &) { return false; };
    frmSalesInvoice invoice(nullptr);
    invoice.show();
    QCOMPARE(writeInvoice(&invoice, "I-8"), QString());
    invoice.findChild<QCheckBox *>("chkPrintInvoice")->setChecked(true);
    click(&invoice, "btnSave");
    Printing::printOn = realPrint;
    // A warning, not a failure: the invoice is still stored, once.
    QCOMPARE(messageLog(), messageEntry(Messages::Warning, "No printer is ready: the invoice was saved but not printed."));
    QCOMPARE(TestSupport::queryValue("select count(*) from salesinvoice").toInt(), 1);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
ZARPO_TEST_MAIN(tst_salesinvoice)
#include "tst_salesinvoice.moc"
