/*
 * Exercises how the sales and purchase document windows save when a second database session
 * changes, deletes or hides rows between the load and the save. init rebuilds the company from the
 * fixture statements before each test. Each test then opens a window with openWindow and loads the
 * stored document through the key from storedNumber, or writes a new one. It acts on widgets and
 * compares the storedDocument snapshot and the recorded messages after Save. openWindow,
 * headerTable and storedNumber must agree on the same seven window names. Each test clears
 * MessageRecorder just before the action it checks, so the log holds only that action's messages.
 */
#include "core/db/dbsave.h"
#include "core/system/cXml.h"
#include "core/system/globals.h"
#include "core/widgets/direction.h"
#include "purchasing/frmPurchaseInvoice.h"
#include "purchasing/frmPurchaseOrder.h"
#include "purchasing/frmPurchaseRefund.h"
#include "purchasing/purchasegrid.h"
#include "sales/invoices/frmSalesInvoice.h"
#include "sales/invoices/frmSalesRefund.h"
#include "sales/orders/frmSalesOrder.h"
#include "sales/orders/frmSalesQuote.h"
#include "sales/orders/salesgrid.h"
#include "trading/refundgrid.h"
#include "tests/support/documentfixtures.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QTableView>

#include <memory>

using TestSupport::MessageRecorder;
using TestSupport::messageLog;

namespace {
// One stored document of each kind, each with a line of Rice × 2 at 2.50 (the sales
// invoice and the purchase invoice with Rice × 5), for customer Acme or vendor Farm, from
// the main warehouse; customer Beta, vendor Mill and Tea belong to no document.
const char *fixture[] = {
    "update warehouses set WarehouseName = 'Main', City = 'Cairo' where WarehouseId = 1",
    Fixture::aliceAndBob,
    "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values "
    "(1, 'Acme', 10, b'1'), (2, 'Beta', 11, b'1')",
    "insert into vendors (VendorId, VendorName, ContactPersonId, IsActive) values (1, 'Farm', 10, b'1'), "
    "(2, 'Mill', 11, b'1')",
    Fixture::foodCategory,
    Fixture::riceAndTea,
    Fixture::riceAndTeaPrices,
    "insert into salesquote (SalesQuoteId, SalesQuoteNo, EmployeeId, CustomerId, Date, ShipDate, Subtotal, Freight, "
    "Total) values (1, 'Q-1', 1, 1, '2026-01-05', '2026-01-05', 5, 0, 5)",
    "insert into salesquotedetails (SalesQuoteId, ItemId, Quantity, UOMId, PriceTypeId, BasePrice, Discount, Tax, "
    "Price) values (1, 1, 2, 1, 1, 2.50, 0, 0, 5)",
    "insert into salesorder (SalesOrderId, SalesOrderNo, EmployeeId, CustomerId, Date, ShipDate, Subtotal, Freight, "
    "Total, PaymentMethod, DepositPaid) values (1, 'O-1', 1, 1, '2026-01-05', '2026-01-05', 5, 0, 5, '0', 1)",
    "insert into salesorderdetails (SalesOrderId, ItemId, Quantity, UOMId, PriceTypeId, BasePrice, Discount, Tax, "
    "Price) values (1, 1, 2, 1, 1, 2.50, 0, 0, 5)",
    "insert into salesinvoice (SalesInvoiceId, SalesInvoiceNo, WarehouseId, EmployeeId, CustomerId, Date, ShipDate, "
    "Subtotal, Freight, Total, PaymentMethod, DepositPaid) values "
    "(1, 'I-1', 1, 1, 1, '2026-01-05', '2026-01-05', 12.50, 0, 12.50, '0', 0)",
    "insert into salesinvoicedetails (SalesInvoiceDetailsId, SalesInvoiceId, ItemId, Quantity, UOMId, PriceTypeId, "
    "BasePrice, Discount, Tax, Price) values (1, 1, 1, 5, 1, 1, 2.50, 0, 0, 12.50)",
    "insert into purchaseorder (PurchaseOrderId, PurchaseOrderNo, EmployeeId, VendorId, Date, ShipToWarehouseID, "
    "ShipDate, Subtotal, Freight, Total) values (1, 'PO-1', 1, 1, '2026-01-05', 1, '2026-01-05', 5, 0, 5)",
    "insert into purchaseorderdetails (PurchaseOrderId, ItemId, Quantity, UOMId, BasePrice, Discount, Tax, Price) "
    "values (1, 1, 2, 1, 2.50, 0, 0, 5)",
    "insert into purchaseinvoice (PurchaseInvoiceId, PurchaseInvoiceNo, EmployeeId, VendorId, Date, "
    "ShipToWarehouseID, ShipDate, Subtotal, Freight, Total, PaymentMethod, DepositPaid) values "
    "(1, 'PI-1', 1, 1, '2026-01-05', 1, '2026-01-05', 12.50, 0, 12.50, '0', 0)",
    "insert into purchaseinvoicedetails (PurchaseInvoiceDetailsId, PurchaseInvoiceId, ItemId, Quantity, UOMId, "
    "BasePrice, Discount, Tax, Price) values (1, 1, 1, 5, 1, 2.50, 0, 0, 12.50)",
};

// Builds the window for one of the seven names used by the data rows. Any name that no branch
// matches, "purchase invoice" or a misspelt one alike, falls through to a purchase invoice window.
// Windows are made without a parent, so the returned pointer alone owns the window and destroys it
// when it leaves scope.
std::unique_ptr<QDialog> openWindow(const QString &window)
{
    if (window == "quote")
        return std::make_unique<frmSalesQuote>(nullptr);
    if (window == "order")
        return std::make_unique<frmSalesOrder>(nullptr);
    if (window == "invoice")
        return std::make_unique<frmSalesInvoice>(nullptr);
    if (window == "purchase order")
        return std::make_unique<frmPurchaseOrder>(nullptr);
    if (window == "sales refund")
        return std::make_unique<frmSalesRefund>(nullptr);
    if (window == "purchase refund")
        return std::make_unique<frmPurchaseRefund>(nullptr);
    return std::make_unique<frmPurchaseInvoice>(nullptr);
}

// The header table of each window, and the number of its stored document.
QString headerTable(const QString &window)
{
    if (window == "quote")
        return "salesquote";
    if (window == "order")
        return "salesorder";
    if (window == "invoice")
        return "salesinvoice";
    // Both refund names map by dropping the space: "sales refund" gives "salesrefund" and
    // "purchase refund" gives "purchaserefund". The copy is needed because remove() edits in place
    // and the parameter is const.
    if (window.endsWith("refund"))
        return QString(window).remove(' ');
    // Callers append "details" for the lines table, e.g. "salesquote" becomes "salesquotedetails",
    // and storedDates appends "Id" for the key column. An unmatched name falls through to the
    // purchase invoice table, like openWindow.
    return window == "purchase order" ? "purchaseorder" : "purchaseinvoice";
}

// Gives the text that openStored and chooseRow look for in a window's list of stored documents.
// The numbers are the ones the fixture inserts, so a row's window name and this text must stay in
// step with the fixture.
QString storedNumber(const QString &window)
{
    if (window == "quote")
        return "Q-1";
    if (window == "order")
        return "O-1";
    if (window == "invoice")
        return "I-1";
    // A refund is listed by its customer or vendor.
    if (window == "sales refund")
        return "Acme";
    if (window == "purchase refund")
        return "Farm";
    // Any other name, "purchase invoice" included, gives the purchase invoice's number.
    return window == "purchase order" ? "PO-1" : "PI-1";
}

// A refund of 3 of the first line of the stored invoice of `side` ("sales", "purchase").
// Returns the error of a statement that failed; empty when it is stored.
QString storeRefund(const QString &side)
{
    EXEC_SQL_OR_RETURN(QString("insert into %1refund (%1RefundId, %1InvoiceId, EmployeeId, Date, SubTotal, Total) "
                               "values (1, 1, 1, '2026-01-07', 7.50, 7.50)").arg(side));
    EXEC_SQL_OR_RETURN(QString("insert into %1refunddetails (%1RefundId, %1InvoiceDetailsId, ItemId, Quantity, UOMId, "
                               "BasePrice, Price) values (1, 1, 1, 3, 1, 2.50, 7.50)").arg(side));
    return QString();
}


// A new document written as a user would, from the fixture's records: an invoice or an
// order filled from the stored source it is made from, a refund of one more Rice of the
// stored invoice, a quote or a purchase order of one Rice. Returns what could not be
// chosen; empty when the document is written.
QString writeNewDocument(QWidget *document, const QString &window)
{
    if (window == "invoice") {
        // The invoice warehouse entry reads as the warehouse's name and city. A choice that fails
        // is returned unchanged, so the test's comparison prints what was not found.
        const QString problem = choose(combo(document, "cmbWarehouse"), "Main: Cairo");
        if (!problem.isEmpty())
            return problem;
        // The invoice is filled from the stored order. searchByNumber returns nothing that is
        // checked here, so a failed search shows up only in the messages the caller checks after
        // the save.
        searchByNumber(document, "txtSalesOrderNo", "O-1", "btnSearchOrder");
    } else if (window == "order") {
        searchByNumber(document, "txtSalesQuoteNo", "Q-1", "btnSearchQuote");
    } else if (window == "purchase invoice") {
        // The purchase invoice's combo lists the warehouse by name alone, unlike the sales
        // invoice's.
        const QString problem = choose(combo(document, "cmbWarehouses"), "Main");
        if (!problem.isEmpty())
            return problem;
        searchByNumber(document, "txtPurchaseOrderNo", "PO-1", "btnSearchOrder");
    } else if (window.endsWith("refund")) {
        const bool sales = window == "sales refund";
        // fillIn takes "combo=entry" pairs. The partner is chosen before the invoice, and the
        // invoice entry is its number and date.
        const QString problem =
            fillIn(document, {sales ? "cmbCustomers=Acme: Alice Person" : "cmbVendor=Farm: Alice Person",
                              sales ? "cmbInvoices=I-1: 2026-01-05" : "cmbInvoices=PI-1: 2026-01-05"});
        if (!problem.isEmpty())
            return problem;
        // Row 0 is the invoice's first line, Rice × 5, so a refund of 1 stays within what is left
        // even when storeRefund has already taken back 3 (5 − 3 = 2).
        writeCell(document, 0, RefundLine::Refund, 1);
    } else if (window == "quote") {
        const QString problem = choose(combo(document, "cmbCustomer"), "Acme: Alice Person");
        if (!problem.isEmpty())
            return problem;
        addItem(document, 1);
    } else {
        // A purchase order needs both its vendor and the warehouse it ships to before a line is
        // added.
        const QString problem = fillIn(document, {"cmbVendor=Farm: Alice Person", "cmbWarehouses=Main"});
        if (!problem.isEmpty())
            return problem;
        addItem(document, 1);
    }
    return QString();
}

// The header's `dates` and comment of its first stored document, or of its newest, "NULL"
// for none.
QString storedDates(const QString &window, const QStringList &dates, bool newest = false)
{
    // Each date column is wrapped in ifnull, so a NULL reads as the word NULL. concat_ws skips
    // NULL arguments, which would shift the fields that callers split on '|'. For example, dates
    // {Date, ShipDate} with the comment "mine" read "NULL|NULL|mine".
    QStringList columns;
    for (const QString &date : dates)
        columns << QString("ifnull(%1, 'NULL')").arg(date);
    // Refund headers name the column Comment, the others Comments.
    const QString comments = window.endsWith("refund") ? "Comment" : "Comments";
    // Ascending order by key picks the fixture's document, id 1. With `newest`, "desc" picks the
    // row a test has just saved.
    return TestSupport::queryValue(QString("select concat_ws('|', %1, ifnull(%2, 'NULL')) from %3 order by %3Id %4 "
                                           "limit 1")
                                       .arg(columns.join(", "), comments, headerTable(window), newest ? "desc" : ""))
        .toString();
}

// Save clicked on a window whose read of `table` failed, told once: whether the save is
// refused with a second message that names the failure.
bool saveRefusedAsUnread(QWidget *document, const QString &table)
{
    // Precondition: the recorder still holds the one message of the failed read, so callers do not
    // clear it before this call. The save's refusal must then be the second and last message.
    // Matching "<table>' doesn't exist" ties the refusal to the server's error for the table that
    // was renamed away.
    click(document, "btnSave");
    return MessageRecorder::messages().size() == 2
           && MessageRecorder::last().text.startsWith("Some of what this window shows could not be read, so "
                                                      "nothing was saved.")
           && MessageRecorder::last().text.contains(table + "' doesn't exist");
}

// findChild gives a null pointer when no child has that name, and callers dereference the result
// at once, so every window tested must have a txtComment.
QPlainTextEdit *comment(QWidget *window)
{
    return window->findChild<QPlainTextEdit *>("txtComment");
}

// The stored document's header and lines, every column, to show that nothing of them moved.
QString storedDocument(const QString &window)
{
    // Reads every column of the header and the lines, each ordered by its first column, and joins
    // them with " / ", so a change in either table changes the string. Tests compare it before and
    // after a refused save to show that nothing was written.
    const QString header = headerTable(window);
    return TestSupport::queryRows(QString("select * from %1 order by 1").arg(header)) + " / "
           + TestSupport::queryRows(QString("select * from %1details order by 1").arg(header));
}
} // namespace

// What the document windows' saves do alike when another user works on the same
// documents, or on the records they refer to, at the same time.
class tst_documentsaves : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function, and before each data row of a data-driven one.
    void init();
    // Each _data function builds the table of rows, and Qt Test runs the matching test once per
    // row, each fetching its columns with QFETCH.
    void staleSaveIsRefused_data();
    void staleSaveIsRefused();
    void lineNotShownStaysAndSaves_data();
    void lineNotShownStaysAndSaves();
    void refundedLineIsKept_data();
    void refundedLineIsKept();
    void refusalReadsAsItself_data();
    void refusalReadsAsItself();
    void salesOrderIsInvoicedOnce();
    void purchaseOrderMayBeInvoicedTwiceButMustBeThere();
    void chosenRecordDeletedMeanwhile_data();
    void chosenRecordDeletedMeanwhile();
    void onlyARecordIsRemembered_data();
    void onlyARecordIsRemembered();
    void addNewChoosesTheAddedRecordOrNone_data();
    void addNewChoosesTheAddedRecordOrNone();
    void storedDepositOutOfRangeIsShownAndRefused_data();
    void storedDepositOutOfRangeIsShownAndRefused();
    void refundPaysBackWithinItsTotal_data();
    void refundPaysBackWithinItsTotal();
    void unreadLinesRefuseTheSave_data();
    void unreadLinesRefuseTheSave();
    void storedEmptyDateStaysEmpty_data();
    void storedEmptyDateStaysEmpty();
    void newDocumentsDatesForTheNext_data();
    void newDocumentsDatesForTheNext();
    void unreadSourceLinesRefuseTheSave_data();
    void unreadSourceLinesRefuseTheSave();
};

// Each row starts from the fixture alone. freshDocumentCompany returns an empty string on success,
// and any other text fails the row with that text shown.
void tst_documentsaves::init()
{
    QCOMPARE(freshDocumentCompany(fixture), QString());
}

// Each row gives the window, one statement another user runs after the load, and the phrase that
// recordChangedText puts into the refusal. Rows change a header column, change a line column, or
// add a payment row. A payment touches neither the header nor the lines, yet the save must still
// be refused.
void tst_documentsaves::staleSaveIsRefused_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("thisDocument");
    QTest::newRow("quote: its comment") << "quote" << "update salesquote set Comments = 'theirs'"
                                        << "this sales quote";
    QTest::newRow("quote: a line's quantity") << "quote" << "update salesquotedetails set Quantity = 3"
                                              << "this sales quote";
    QTest::newRow("order: its deposit") << "order" << "update salesorder set DepositPaid = 4" << "this sales order";
    QTest::newRow("order: a line's price") << "order" << "update salesorderdetails set BasePrice = 2.40"
                                           << "this sales order";
    QTest::newRow("sales invoice: the deposit paid") << "invoice" << "update salesinvoice set DepositPaid = 12.50"
                                                     << "this sales invoice";
    QTest::newRow("sales invoice: a line's quantity") << "invoice" << "update salesinvoicedetails set Quantity = 4"
                                                      << "this sales invoice";
    QTest::newRow("sales invoice: a payment recorded")
        << "invoice" << "insert into salespayments (SalesInvoiceId, PaymentDate, PaymentMethod, Amount) values "
                        "(1, '2026-01-06', '0', 12.50)"
        << "this sales invoice";
    QTest::newRow("purchase order: its comment") << "purchase order" << "update purchaseorder set Comments = 'theirs'"
                                                 << "this purchase order";
    QTest::newRow("purchase invoice: the deposit paid")
        << "purchase invoice" << "update purchaseinvoice set DepositPaid = 12.50" << "this purchase invoice";
    QTest::newRow("purchase invoice: a payment recorded")
        << "purchase invoice" << "insert into purchasepayments (PurchaseInvoiceId, PaymentDate, PaymentMethod, "
                                 "Amount) values (1, '2026-01-06', '0', 12.50)"
        << "this purchase invoice";
    QTest::newRow("sales refund: its comment") << "sales refund" << "update salesrefund set Comment = 'theirs'"
                                               << "this refund";
    QTest::newRow("sales refund: a line's quantity") << "sales refund" << "update salesrefunddetails set Quantity = 2"
                                                     << "this refund";
    QTest::newRow("purchase refund: its comment")
        << "purchase refund" << "update purchaserefund set Comment = 'theirs'" << "this refund";
    QTest::newRow("purchase refund: a line's quantity")
        << "purchase refund" << "update purchaserefunddetails set Quantity = 2" << "this refund";
}

// The second save would write back the header and lines it loaded: a payment, a deposit or
// a line another user saved meanwhile would be undone without a word.
void tst_documentsaves::staleSaveIsRefused()
{
    QFETCH(QString, window);
    QFETCH(QString, meanwhile);
    QFETCH(QString, thisDocument);
    // Refund windows have no stored document in the fixture, so one is stored first. section(' ',
    // 0, 0) gives "sales" or "purchase".
    if (window.endsWith("refund"))
        QCOMPARE(storeRefund(window.section(' ', 0, 0)), QString());
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QCOMPARE(openStored(document.get(), storedNumber(window)), QString());
    // The "edit" state confirms that the stored document was loaded rather than a new one started.
    QCOMPARE(state(document.get()), QString("edit"));
    // The user's own change, so the save has something of its own to write over the other user's.
    comment(document.get())->setPlainText("mine");
    EXEC_AS_OTHER_USER(meanwhile);
    // The snapshot is taken after the other user's change, so equality after the click shows that
    // the save itself wrote nothing.
    const QString stored = storedDocument(window);
    MessageRecorder::clear();

    click(document.get(), "btnSave");

    // endsWith, because the refusal is the save's last message.
    QVERIFY2(messageLog().endsWith(cDbSave::recordChangedText(thisDocument)), qPrintable(messageLog()));
    QCOMPARE(storedDocument(window), stored);
    // The refused save keeps what the user typed and leaves the window editing the same document.
    QCOMPARE(comment(document.get())->toPlainText(), QString("mine"));
    QCOMPARE(state(document.get()), QString("edit"));
}

// Each statement stores a line with only its document, item 2 and a quantity of 1, leaving every
// other column to the table's defaults.
void tst_documentsaves::lineNotShownStaysAndSaves_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("hiddenLine");
    QTest::newRow("quote") << "quote"
                           << "insert into salesquotedetails (SalesQuoteId, ItemId, Quantity) values (1, 2, 1)";
    QTest::newRow("order") << "order"
                           << "insert into salesorderdetails (SalesOrderId, ItemId, Quantity) values (1, 2, 1)";
    QTest::newRow("purchase order")
        << "purchase order" << "insert into purchaseorderdetails (PurchaseOrderId, ItemId, Quantity) values (1, 2, 1)";
}

// A line of an item without prices is stored without unit or price type; the window
// cannot show it, but it is the document's all the same, and its count must not make
// every save look like another user's change.
void tst_documentsaves::lineNotShownStaysAndSaves()
{
    QFETCH(QString, window);
    QFETCH(QString, hiddenLine);
    EXEC_SQL(hiddenLine);
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QCOMPARE(openStored(document.get(), storedNumber(window)), QString());
    // Two rows: the fixture's line and the one just inserted.
    QCOMPARE(lines(document.get())->rowCount(), 2);
    comment(document.get())->setPlainText("mine");

    click(document.get(), "btnSave");

    // An empty log shows that the extra line did not make the save think another user had changed
    // the document.
    QCOMPARE(messageLog(), QString());
    QCOMPARE(TestSupport::queryValue(QString("select Comments from %1").arg(headerTable(window))).toString(),
             QString("mine"));
    // The count stays 2, so the save neither deleted the line it did not show nor wrote it twice.
    QCOMPARE(TestSupport::queryValue(QString("select count(*) from %1details").arg(headerTable(window))).toInt(), 2);
}

void tst_documentsaves::refundedLineIsKept_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("column"); // -1: the line removed
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("refusal"); // empty: saved
    const QString changed = "Line 1 (%1) has been refunded: 3 of it taken back.";
    const QString removed = "The removed line (%1) has been refunded: 3 of it taken back. It cannot be removed.";
    for (const QString &window : {QString("invoice"), QString("purchase invoice")}) {
        const bool sales = window == "invoice";
        // The enum values are converted to int because the column is declared as an int.
        const int quantity = sales ? int(SalesLine::Quantity) : int(PurchaseLine::Quantity);
        QTest::addRow("%s: quantity below the refunded", qPrintable(window)) << window << quantity << QVariant(2)
                                                                             << changed;
        QTest::addRow("%s: quantity down to the refunded", qPrintable(window)) << window << quantity << QVariant(3)
                                                                               << QString();
        QTest::addRow("%s: another unit", qPrintable(window))
            << window << (sales ? int(SalesLine::UomId) : int(PurchaseLine::UomId)) << QVariant(2) << changed;
        QTest::addRow("%s: another item", qPrintable(window))
            << window << (sales ? int(SalesLine::ItemId) : int(PurchaseLine::ItemId)) << QVariant(2) << changed;
        QTest::addRow("%s: the line removed", qPrintable(window)) << window << -1 << QVariant() << removed;
    }
}

// A refund counts in its invoice line's unit and item: the line can no longer hold less
// than was taken back of it, else stock and the money owed back go wrong.
void tst_documentsaves::refundedLineIsKept()
{
    QFETCH(QString, window);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, refusal);
    const QString side = window == "invoice" ? "sales" : "purchase";
    QCOMPARE(storeRefund(side), QString());
    // A second line, so that the invoice keeps one when the first is removed.
    EXEC_SQL(QString("insert into %1invoicedetails (%1InvoiceDetailsId, %1InvoiceId, ItemId, Quantity, UOMId, "
                     "BasePrice, Price) values (2, 1, 2, 1, 1, 19.99, 19.99)").arg(side));
    // Only the sales lines table is filled with a price type here, so the sales side sets it on
    // the second line apart from the shared insert.
    if (side == "sales")
        EXEC_SQL("update salesinvoicedetails set PriceTypeId = 1 where SalesInvoiceDetailsId = 2");
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QCOMPARE(openStored(document.get(), storedNumber(window)), QString());
    if (column < 0) {
        // The current index must sit on row 0 before Remove Item, which removes the current line.
        document->findChild<QTableView *>("tblItems")->setCurrentIndex(lines(document.get())->index(0, 1));
        // Remove Item asks for confirmation. The recorder answers Yes to that next question so the
        // removal goes ahead.
        MessageRecorder::answerNext(QMessageBox::Yes);
        click(document.get(), "btnRemoveItem");
    } else {
        writeCell(document.get(), 0, column, value);
    }
    // The snapshot is taken after the edit in the window and before the save, so it still holds
    // the stored quantity 5 and both lines.
    const QString stored = storedDocument(window);
    MessageRecorder::clear();

    click(document.get(), "btnSave");

    // Rows with no refusal lowered the quantity to exactly 3, so the stored line must now read 3.
    if (refusal.isEmpty()) {
        QCOMPARE(messageLog(), QString());
        QCOMPARE(TestSupport::queryValue(QString("select Quantity from %1invoicedetails where %1InvoiceDetailsId = 1")
                                             .arg(side)).toInt(), 3);
        return;
    }
    // The refusal names the line and its item, and the log closes with "Nothing was saved.".
    QVERIFY2(messageLog().contains(refusal.arg(Direction::isolated("Rice")))
                 && messageLog().endsWith("Nothing was saved."),
             qPrintable(messageLog()));
    QCOMPARE(storedDocument(window), stored);
    QCOMPARE(state(document.get()), QString("edit"));
}

// Rows refused by the save's own rules expect their text as the whole message. In the last row,
// renaming the invoice's lines table away makes the server reject the save. That message begins
// with the msgInsertFailed heading and a newline, and the server's text follows it.
void tst_documentsaves::refusalReadsAsItself_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("meanwhile"); // empty: line 1, refunded 3, lowered to 2
    QTest::addColumn<QString>("message");   // how the one message begins
    const QString refunded = QString("Line 1 (%1) has been refunded: 3 of it taken back.").arg(Direction::isolated("Rice"));
    QTest::newRow("sales invoice: a refunded line lowered") << "invoice" << "" << refunded;
    QTest::newRow("purchase invoice: a refunded line lowered") << "purchase invoice" << "" << refunded;
    QTest::newRow("sales order: changed meanwhile") << "order" << "update salesorder set DepositPaid = 4"
                                                    << cDbSave::recordChangedText("this sales order");
    QTest::newRow("purchase refund: changed meanwhile") << "purchase refund"
                                                        << "update purchaserefund set Comment = 'theirs'"
                                                        << cDbSave::recordChangedText("this refund");
    QTest::newRow("sales invoice: a server error keeps its heading")
        << "invoice" << "rename table salesinvoicedetails to gone" << msgInsertFailed + '\n';
}

// A save's own refusal is the whole message; only the server's error comes under the
// heading that the insert failed.
void tst_documentsaves::refusalReadsAsItself()
{
    QFETCH(QString, window);
    QFETCH(QString, meanwhile);
    QFETCH(QString, message);
    // The sales order row takes "sales" here, though no side is needed for it.
    const QString side = window.startsWith("purchase") ? "purchase" : "sales";
    if (window != "order")
        QCOMPARE(storeRefund(side), QString());
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QCOMPARE(openStored(document.get(), storedNumber(window)), QString());
    if (meanwhile.isEmpty())
        writeCell(document.get(), 0, side == "sales" ? int(SalesLine::Quantity) : int(PurchaseLine::Quantity), 2);
    else
        EXEC_AS_OTHER_USER(meanwhile);
    MessageRecorder::clear();

    click(document.get(), "btnSave");

    // Exactly one message, so a refusal is not also wrapped in a second message with the
    // failed-insert heading.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QVERIFY2(messageLog().startsWith(TestSupport::messageEntry(Messages::Critical, message)), qPrintable(messageLog()));
}

// Search Order finds an order not yet invoiced; two windows may both find it before
// either saves. Its deposit must count on one invoice only.
void tst_documentsaves::salesOrderIsInvoicedOnce()
{
    frmSalesInvoice first(nullptr);
    frmSalesInvoice second(nullptr);
    // Both windows search the order before either saves, so both read it as not yet invoiced.
    for (frmSalesInvoice *invoice : {&first, &second}) {
        invoice->show();
        QCOMPARE(choose(combo(invoice, "cmbWarehouse"), "Main: Cairo"), QString());
        searchByNumber(invoice, "txtSalesOrderNo", "O-1", "btnSearchOrder");
    }
    // Neither search produced a message, so the order was found in both windows.
    QCOMPARE(messageLog(), QString());

    // The first save must go through silently and make the one invoice of the order.
    click(&first, "btnSave");
    QCOMPARE(messageLog(), QString());
    click(&second, "btnSave");

    QVERIFY2(messageLog().endsWith("Another invoice has been made from this sales order meanwhile. Nothing was saved."),
             qPrintable(messageLog()));
    // One invoice names the order, the first window's.
    QCOMPARE(TestSupport::queryValue("select count(*) from salesinvoice where SalesOrderId = 1").toInt(), 1);
    // The refused window stays on its new, unsaved invoice with the order number still in place,
    // so the user's work is not cleared.
    QCOMPARE(state(&second), QString("add"));
    QCOMPARE(text(&second, "txtSalesOrderNo"), QString("O-1"));
}

// A purchase order may be made into several invoices; the one an invoice names must be
// there when it is saved.
void tst_documentsaves::purchaseOrderMayBeInvoicedTwiceButMustBeThere()
{
    frmPurchaseInvoice first(nullptr);
    frmPurchaseInvoice second(nullptr);
    frmPurchaseInvoice third(nullptr);
    // All three windows load the same purchase order. The first two saves must both succeed, since
    // a purchase order may be invoiced more than once.
    for (frmPurchaseInvoice *invoice : {&first, &second, &third}) {
        invoice->show();
        QCOMPARE(choose(combo(invoice, "cmbWarehouses"), "Main"), QString());
        searchByNumber(invoice, "txtPurchaseOrderNo", "PO-1", "btnSearchOrder");
    }
    click(&first, "btnSave");
    click(&second, "btnSave");
    QCOMPARE(messageLog(), QString());
    QCOMPARE(TestSupport::queryValue("select count(*) from purchaseinvoice where PurchaseOrderId = 1").toInt(), 2);

    // Another user adds a second order with one line, item 2 at 19.99. The third window loads that
    // order, and the other user deletes its header before the save.
    EXEC_AS_OTHER_USER("insert into purchaseorder (PurchaseOrderId, PurchaseOrderNo, EmployeeId, VendorId) "
                   "values (2, 'PO-2', 1, 1)");
    EXEC_AS_OTHER_USER("insert into purchaseorderdetails (PurchaseOrderId, ItemId, Quantity, UOMId, BasePrice, Price) "
                   "values (2, 2, 1, 1, 19.99, 19.99)");
    searchByNumber(&third, "txtPurchaseOrderNo", "PO-2", "btnSearchOrder");
    EXEC_AS_OTHER_USER("delete from purchaseorder where PurchaseOrderId = 2");
    click(&third, "btnSave");

    // The save names what disappeared, using the same recordGoneText wording as the other tests of
    // deleted records.
    QVERIFY2(messageLog().endsWith(cDbSave::recordGoneText("the purchase order this invoice is made from")),
             qPrintable(messageLog()));
    // Three invoices: the fixture's one and the two saved above. The third window's invoice was
    // not stored.
    QCOMPARE(TestSupport::queryValue("select count(*) from purchaseinvoice").toInt(), 3);
}

// Each row pairs a choice made in the loaded document with the deletion of the record that choice
// refers to: the second customer, the second vendor, item 2 or warehouse 2. An empty combo means
// the first line's item is changed instead. `what` is the phrase the refusal uses for the record.
void tst_documentsaves::chosenRecordDeletedMeanwhile_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("combo"); // empty: the first line's item changed to Tea
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("deletion");
    QTest::addColumn<QString>("what");
    QTest::newRow("quote: its customer") << "quote" << "cmbCustomer" << "Beta: Bob Person"
                                         << "delete from customers where CustomerId = 2" << "the chosen customer";
    QTest::newRow("order: an item") << "order" << "" << "" << "delete from items where ItemId = 2"
                                    << "an item of the lines";
    QTest::newRow("sales invoice: its warehouse") << "invoice" << "cmbWarehouse" << "Warehouse"
                                                  << "delete from warehouses where WarehouseId = 2"
                                                  << "the chosen warehouse";
    QTest::newRow("sales invoice: an item") << "invoice" << "" << "" << "delete from items where ItemId = 2"
                                            << "an item of the lines";
    QTest::newRow("purchase order: its vendor") << "purchase order" << "cmbVendor" << "Mill: Bob Person"
                                                << "delete from vendors where VendorId = 2" << "the chosen vendor";
    QTest::newRow("purchase invoice: its warehouse") << "purchase invoice" << "cmbWarehouses" << "Warehouse"
                                                     << "delete from warehouses where WarehouseId = 2"
                                                     << "the chosen warehouse";
}

// The server's own refusal of a reference to a deleted row reads as a failed insert; the
// user is told what another user deleted, and keeps what was typed.
void tst_documentsaves::chosenRecordDeletedMeanwhile()
{
    QFETCH(QString, window);
    QFETCH(QString, combo);
    QFETCH(QString, entry);
    QFETCH(QString, deletion);
    QFETCH(QString, what);
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QCOMPARE(openStored(document.get(), storedNumber(window)), QString());
    // Only the column index differs between the sales and purchase line layouts. Item 2 replaces
    // the first line's item.
    if (combo.isEmpty())
        writeCell(document.get(), 0, window.startsWith("purchase") ? int(PurchaseLine::ItemId) : int(SalesLine::ItemId),
                  2);
    else
        QCOMPARE(choose(::combo(document.get(), qPrintable(combo)), entry), QString());
    // The deletion comes after the choice and before the save, so the window still shows the
    // record as chosen.
    EXEC_AS_OTHER_USER(deletion);
    const QString stored = storedDocument(window);
    MessageRecorder::clear();

    click(document.get(), "btnSave");

    QVERIFY2(messageLog().endsWith(cDbSave::recordGoneText(what)), qPrintable(messageLog()));
    // The stored document is unchanged, and the window keeps the user's choice in edit mode.
    QCOMPARE(storedDocument(window), stored);
    QCOMPARE(state(document.get()), QString("edit"));
}

void tst_documentsaves::onlyARecordIsRemembered_data()
{
    QTest::addColumn<QString>("window");
    // Index 0 is "<Add New>" and -1 leaves the combo blank. Neither is a record.
    QTest::addColumn<int>("shown"); // the combos' index at closing: 0 "<Add New>", -1 blank
    for (const QString &window : {QString("invoice"), QString("purchase invoice")}) {
        QTest::addRow("%s: <Add New>", qPrintable(window)) << window << 0;
        QTest::addRow("%s: blank", qPrintable(window)) << window << -1;
    }
}

// A window closed on "<Add New>" or on nothing chose no record: the next window still
// opens with the warehouse and partner last chosen, never blank.
void tst_documentsaves::onlyARecordIsRemembered()
{
    QFETCH(QString, window);
    QFETCH(int, shown);
    const bool sales = window == "invoice";
    const QStringList elements = sales ? QStringList{"DefaultSalesWarehouse", "DefaultSalesCustomer"}
                                       : QStringList{"DefaultPurchaseWarehouse", "DefaultPurchaseVendor"};
    const QStringList combos = sales ? QStringList{"cmbWarehouse", "cmbCustomer"}
                                     : QStringList{"cmbWarehouses", "cmbVendor"};
    // Both remembered defaults start as record 1, so any change seen below comes from closing the
    // window.
    rememberDefaults(elements.at(0), "1", elements.at(1), "1");
    {
        std::unique_ptr<QDialog> document = openWindow(window);
        for (const QString &name : combos)
            document->findChild<QComboBox *>(name)->setCurrentIndex(shown);
    }
    // The settings are read afresh from the program's settings file, not from any copy the windows
    // hold.
    cXml settings(cXml::programSettingsPath());
    settings.load();
    // getAttributes gives a list per element, and the two are joined, so {"1", "1"} means each
    // default still names record 1.
    QCOMPARE(settings.getAttributes(elements.at(0), "Id") + settings.getAttributes(elements.at(1), "Id"),
             QStringList({"1", "1"}));
    std::unique_ptr<QDialog> next = openWindow(window);
    for (const QString &name : combos)
        QVERIFY2(next->findChild<QComboBox *>(name)->currentIndex() > 0, qPrintable(name));
}

// Vendors need a contact person and must be active, warehouses must be active, and customers are
// tested only for being active. Warehouse rows choose no person, since their editor has none. A
// refused record expects a blank combo and the message naming the rule. Only the sales invoice has
// a sales warehouse combo.
void tst_documentsaves::addNewChoosesTheAddedRecordOrNone_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("nameField"); // of the editor that "<Add New>" opens
    QTest::addColumn<QString>("person");    // the contact person chosen; empty: none
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("shown");     // empty: no entry
    QTest::addColumn<QString>("rule");      // told with the refusal; empty: nothing told

    const QString vendors = "Only active vendors with a contact person are listed.";
    const QString customers = "Only active customers with a contact person are listed.";
    const QString warehouses = "Only active warehouses are listed.";
    for (const QString &window : {QString("purchase invoice"), QString("purchase order")}) {
        const QByteArray name = window.toUtf8();
        QTest::addRow("%s: vendor", name.constData())
            << window << "cmbVendor" << "txtVendorName" << "Alice Person" << true << "Gamma: Alice Person" << "";
        QTest::addRow("%s: vendor without a contact person", name.constData())
            << window << "cmbVendor" << "txtVendorName" << "" << true << "" << vendors;
        QTest::addRow("%s: inactive vendor", name.constData())
            << window << "cmbVendor" << "txtVendorName" << "Alice Person" << false << "" << vendors;
        QTest::addRow("%s: warehouse", name.constData()) << window << "cmbWarehouses" << "txtName" << "" << true << "Gamma" << "";
        QTest::addRow("%s: inactive warehouse", name.constData())
            << window << "cmbWarehouses" << "txtName" << "" << false << "" << warehouses;
    }
    for (const QString &window : {QString("quote"), QString("order"), QString("invoice")}) {
        const QByteArray name = window.toUtf8();
        QTest::addRow("%s: customer", name.constData())
            << window << "cmbCustomer" << "txtCustomerName" << "Alice Person" << true << "Gamma: Alice Person" << "";
        QTest::addRow("%s: inactive customer", name.constData())
            << window << "cmbCustomer" << "txtCustomerName" << "Alice Person" << false << "" << customers;
    }
    QTest::newRow("invoice: warehouse") << "invoice" << "cmbWarehouse" << "txtName" << "" << true << "Gamma" << "";
    QTest::newRow("invoice: inactive warehouse")
        << "invoice" << "cmbWarehouse" << "txtName" << "" << false << "" << warehouses;
}

// The record added from a document's "<Add New>" is chosen, or none with the reason the
// list leaves it out: never the newest record the list offers, which is another one.
void tst_documentsaves::addNewChoosesTheAddedRecordOrNone()
{
    QFETCH(QString, window);
    QFETCH(QString, combo);
    QFETCH(QString, nameField);
    QFETCH(QString, person);
    QFETCH(bool, active);
    QFETCH(QString, shown);
    QFETCH(QString, rule);
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QString chosen;
    // The handler runs on the modal editor that "<Add New>" opens. It types the name Gamma, picks
    // the person, sets the active box and saves.
    TestSupport::whenModal([&](QWidget *editor) {
        type(editor, qPrintable(nameField), "Gamma");
        if (!person.isEmpty())
            chosen = choose(::combo(editor, "cmbPersons"), person);
        editor->findChild<QCheckBox *>("chkActive")->setChecked(active);
        if (chosen.isEmpty())
            click(editor, "btnSaveAndClose");
        // An editor still open is rejected so that its modal loop returns and the test can go on
        // to its checks.
        if (editor->isVisible()) // not saved: the test fails below
            static_cast<QDialog *>(editor)->reject();
    });
    MessageRecorder::clear();

    // Choosing "<Add New>" is what opens the editor handled above.
    QCOMPARE(choose(::combo(document.get(), qPrintable(combo)), "<Add New>"), QString());
    QCOMPARE(chosen, QString());

    // A refused record leaves the combo blank at index -1. An accepted one shows the added
    // record's entry, e.g. the name Gamma alone for a warehouse.
    QCOMPARE(::combo(document.get(), qPrintable(combo))->currentText(), shown);
    QCOMPARE(::combo(document.get(), qPrintable(combo))->currentIndex() >= 0, !shown.isEmpty());
    // The message joins a fixed sentence and the row's rule on a new line. It is expected only
    // when the row gives a rule.
    const QString told = "The record just added cannot be chosen here, so none is chosen.\n" + rule;
    QCOMPARE(messageLog(), rule.isEmpty() ? QString() : TestSupport::messageEntry(Messages::Information, told));
}

void tst_documentsaves::storedDepositOutOfRangeIsShownAndRefused_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("sales invoice") << "invoice";
    QTest::newRow("sales order") << "order";
    QTest::newRow("purchase invoice") << "purchase invoice";
    QTest::newRow("sales refund") << "sales refund";
    QTest::newRow("purchase refund") << "purchase refund";
}

// A deposit stored below 0 (by another program) is shown as stored, and a save refuses it
// by name until the user corrects it: it never becomes 0 unseen, moving the debt and the cash.
void tst_documentsaves::storedDepositOutOfRangeIsShownAndRefused()
{
    QFETCH(QString, window);
    if (window.endsWith("refund"))
        QCOMPARE(storeRefund(window.section(' ', 0, 0)), QString());
    // For refunds headerTable gives the refund header, so the same update sets the deposit of the
    // refund stored just above.
    EXEC_SQL(QString("update %1 set DepositPaid = -5").arg(headerTable(window)));
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QCOMPARE(openStored(document.get(), storedNumber(window)), QString());
    // The box shows -5, so the load did not clamp the stored amount to 0.
    QCOMPARE(amountBox(document.get(), "txtDeposit")->value(), -5.0);
    comment(document.get())->setPlainText("mine");
    const QString stored = storedDocument(window);
    MessageRecorder::clear();

    click(document.get(), "btnSave");

    // The refusal quotes the value shown and the box's allowed range, 0.00 to 99999999.99, each
    // formatted to two decimals.
    QCOMPARE(messageLog(), TestSupport::messageEntry(
                               Messages::Critical, QString("Deposit shows %1 as stored, but it can only hold %2 to %3. "
                                                           "Correct it and save again.")
                                                       .arg(Direction::isolated("-5.00"), Direction::isolated("0.00"),
                                                            Direction::isolated("99999999.99"))));
    // The refused save leaves the stored -5 and the rest of the document unchanged.
    QCOMPARE(storedDocument(window), stored);
    QCOMPARE(state(document.get()), QString("edit"));

    // A deposit of 1 lies within the range, so the second save must pass and store it.
    amountBox(document.get(), "txtDeposit")->setValue(1);
    MessageRecorder::clear();
    click(document.get(), "btnSave");
    QCOMPARE(messageLog(), QString());
    QCOMPARE(TestSupport::queryValue(QString("select DepositPaid from %1").arg(headerTable(window))).toDouble(), 1.0);
}

// The stored refund totals 7.50 (3 × 2.50), and the freight is added: 2.00 gives 9.50, so a
// deposit of 9.50 is accepted. A deposit of 7.51 is a cent over 7.50 and is refused. A freight of
// −10 gives a total of −2.50, so no deposit above 0 fits between 0 and the total, and 1 is
// refused. `total` is the text the refusal quotes.
void tst_documentsaves::refundPaysBackWithinItsTotal_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("freight");
    QTest::addColumn<double>("deposit");
    QTest::addColumn<QString>("total"); // empty: saved
    QTest::newRow("sales refund: far more than it refunds") << "sales refund" << 0.0 << 9999.0 << "7.50";
    QTest::newRow("sales refund: all it refunds") << "sales refund" << 0.0 << 7.50 << "";
    QTest::newRow("purchase refund: a cent more") << "purchase refund" << 0.0 << 7.51 << "7.50";
    QTest::newRow("purchase refund: all of a total with freight") << "purchase refund" << 2.0 << 9.50 << "";
    QTest::newRow("purchase refund: a total below 0 pays back nothing")
        << "purchase refund" << -10.0 << 1.0 << "-2.50";
}

// The amount paid back with a refund is part of the refund: more would leave its invoice
// owing money that was never sold.
void tst_documentsaves::refundPaysBackWithinItsTotal()
{
    QFETCH(QString, window);
    QFETCH(double, freight);
    QFETCH(double, deposit);
    QFETCH(QString, total);
    // Every row opens a refund, so one is stored first for its side.
    QCOMPARE(storeRefund(window.section(' ', 0, 0)), QString());
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QCOMPARE(openStored(document.get(), storedNumber(window)), QString());
    // Freight is set before the deposit, so the total the deposit is checked against already
    // includes it.
    amountBox(document.get(), "txtFreight")->setValue(freight);
    amountBox(document.get(), "txtDeposit")->setValue(deposit);
    const QString stored = storedDocument(window);
    MessageRecorder::clear();

    click(document.get(), "btnSave");

    // An empty `total` means the save must pass and store the deposit as typed.
    if (total.isEmpty()) {
        QCOMPARE(messageLog(), QString());
        QCOMPARE(TestSupport::queryValue(QString("select DepositPaid from %1").arg(headerTable(window))).toDouble(),
                 deposit);
        return;
    }
    // The deposit is quoted with two decimals, e.g. 9999.0 as "9999.00", and the total as the
    // row's text.
    QCOMPARE(messageLog(), TestSupport::messageEntry(
                               Messages::Critical, QString("The Deposit (%1) must lie between 0 and the refund's "
                                                           "total (%2). Nothing was saved.")
                                                       .arg(Direction::isolated(QString::number(deposit, 'f', 2)),
                                                            Direction::isolated(total))));
    QCOMPARE(storedDocument(window), stored);
    QCOMPARE(state(document.get()), QString("edit"));
}

void tst_documentsaves::unreadLinesRefuseTheSave_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("sales quote") << "quote";
    QTest::newRow("sales order") << "order";
    QTest::newRow("sales invoice") << "invoice";
    QTest::newRow("purchase order") << "purchase order";
    QTest::newRow("purchase invoice") << "purchase invoice";
    QTest::newRow("sales refund") << "sales refund";
    QTest::newRow("purchase refund") << "purchase refund";
}

// A document whose lines could not be read shows its header alone: the failure is told
// once, and a save is refused rather than written over the stored document.
void tst_documentsaves::unreadLinesRefuseTheSave()
{
    QFETCH(QString, window);
    if (window.endsWith("refund"))
        QCOMPARE(storeRefund(window.section(' ', 0, 0)), QString());
    // The lines table to be taken away, e.g. "salesquotedetails" or "purchaserefunddetails".
    const QString details = headerTable(window) + "details";
    // The snapshot is taken before the window opens, while the lines table still exists.
    const QString stored = storedDocument(window);
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    MessageRecorder::clear();
    // Another session takes the lines away between the list and the load.
    QString chosen;
    // The handler runs on the modal list that Search opens. chooseRow returns an empty string once
    // it has selected the stored document's row. When it fails, the list is rejected and the test
    // fails on `chosen` below.
    TestSupport::whenModal([&](QWidget *list) {
        chosen = chooseRow(list, storedNumber(window));
        if (!chosen.isEmpty()) {
            static_cast<QDialog *>(list)->reject();
            return;
        }
        // The table is renamed after the list has been read but before Edit loads the document, so
        // only the read of the lines fails.
        EXEC_SQL_ON_SECOND_CONNECTION(QString("RENAME TABLE %1 TO %1_gone").arg(details));
        click(list, "btnEdit");
    });
    click(document.get(), "btnSearch");
    QCOMPARE(chosen, QString());
    // The table is put back before the save, so the save's refusal must come from the window
    // remembering its failed read, not from the table still being missing.
    EXEC_SQL_ON_SECOND_CONNECTION(QString("RENAME TABLE %1_gone TO %1").arg(details));
    // The failed read is reported once, under the msgSelectFailed heading, with the server's text
    // naming the missing table.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QVERIFY2(MessageRecorder::last().text.startsWith(msgSelectFailed + '\n')
                 && MessageRecorder::last().text.contains(details + "' doesn't exist"),
             qPrintable(messageLog()));

    QVERIFY2(saveRefusedAsUnread(document.get(), details), qPrintable(messageLog()));

    // Because the table is back, this comparison can read the lines again and shows that nothing
    // of them was removed.
    QCOMPARE(storedDocument(window), stored);
}

void tst_documentsaves::storedEmptyDateStaysEmpty_data()
{
    QTest::addColumn<QString>("window");
    // These columns are set to NULL in the stored header and checked after each save.
    QTest::addColumn<QStringList>("dates"); // the header's date columns
    const QStringList shipped{"Date", "ShipDate"};
    const QStringList expiring{"Date", "ShipDate", "ExpireDate"};
    QTest::newRow("sales quote") << "quote" << expiring;
    QTest::newRow("sales order, then one from an undated quote") << "order" << shipped;
    QTest::newRow("sales invoice, then one from an undated order") << "invoice" << shipped;
    QTest::newRow("purchase order") << "purchase order" << expiring;
    QTest::newRow("purchase invoice, then one from an undated order") << "purchase invoice" << shipped;
    QTest::newRow("sales refund") << "sales refund" << QStringList{"Date"};
    QTest::newRow("purchase refund") << "purchase refund" << QStringList{"Date"};
}

// Documents stored without dates (by another program) keep none when only a comment
// changes: a save never dates one today unseen. New then starts the next document from
// today in ordinary fields, and one made from an undated source keeps that date.
void tst_documentsaves::storedEmptyDateStaysEmpty()
{
    QFETCH(QString, window);
    QFETCH(QStringList, dates);
    if (window.endsWith("refund"))
        QCOMPARE(storeRefund(window.section(' ', 0, 0)), QString());
    // The sources of new invoices and orders are undated too.
    EXEC_SQL("update salesquote set Date = NULL, ShipDate = NULL, ExpireDate = NULL");
    EXEC_SQL("update salesorder set Date = NULL, ShipDate = NULL");
    EXEC_SQL("update purchaseorder set Date = NULL, ShipDate = NULL, ExpireDate = NULL");
    // Joining with " = NULL, " builds the assignments, e.g. {"Date", "ShipDate"} gives "Date =
    // NULL, ShipDate = NULL". A single column gives "Date = NULL".
    EXEC_SQL(QString("update %1 set %2 = NULL").arg(headerTable(window), dates.join(" = NULL, ")));
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QCOMPARE(openStored(document.get(), storedNumber(window)), QString());
    comment(document.get())->setPlainText("mine");

    click(document.get(), "btnSave");

    QCOMPARE(messageLog(), QString());
    // Each date column reads NULL and the comment reads "mine", e.g. "NULL|NULL|NULL|mine" for
    // three dates.
    QCOMPARE(storedDates(window, dates), QString("NULL|").repeated(dates.size()) + "mine");
    // After the save every date field in the window shows today, though the stored document has no
    // dates.
    for (const QDateEdit *date : document->findChildren<QDateEdit *>())
        QVERIFY2(date->date() == QDate::currentDate(), qPrintable(date->objectName() + ": " + date->text()));

    // Invoices and orders are filled from the undated sources set above.
    QCOMPARE(writeNewDocument(document.get(), window), QString());
    click(document.get(), "btnSave");

    QCOMPARE(messageLog(), QString());
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The comment field is dropped by section(), and every date of the newest document must read
    // today. For two dates, "today|" repeated twice with its last '|' chopped gives "today|today".
    QCOMPARE(storedDates(window, dates, true).section('|', 0, dates.size() - 1),
             QString(today + '|').repeated(dates.size()).chopped(1));
}

void tst_documentsaves::newDocumentsDatesForTheNext_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("dates"); // the header's date columns, each shown in "dt" and its name
    // Only the sales refund row expects today. Every other window keeps the typed dates for the
    // next document.
    QTest::addColumn<bool>("kept");         // false: the next document is dated today
    QTest::newRow("sales quote: its dates stay") << "quote" << QStringList{"Date", "ShipDate", "ExpireDate"} << true;
    QTest::newRow("sales order: its dates stay") << "order" << QStringList{"Date", "ShipDate"} << true;
    QTest::newRow("sales invoice: its dates stay") << "invoice" << QStringList{"Date", "ShipDate"} << true;
    QTest::newRow("sales refund: today again") << "sales refund" << QStringList{"Date"} << false;
    QTest::newRow("purchase order: its dates stay")
        << "purchase order" << QStringList{"Date", "ShipDate", "ExpireDate"} << true;
    QTest::newRow("purchase invoice: its dates stay") << "purchase invoice" << QStringList{"Date", "ShipDate"} << true;
    QTest::newRow("purchase refund: its date stays") << "purchase refund" << QStringList{"Date"} << true;
}

// A new document is saved with dates of another day; the next one starts from them, a run
// of documents of one day, where New keeps them. (A stored document's dates never pass
// on: storedEmptyDateStaysEmpty.)
void tst_documentsaves::newDocumentsDatesForTheNext()
{
    QFETCH(QString, window);
    QFETCH(QStringList, dates);
    QFETCH(bool, kept);
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    QCOMPARE(writeNewDocument(document.get(), window), QString());
    QStringList typed;
    for (int i = 0; i < dates.size(); ++i) {
        // Each column gets a different consecutive day, so a column stored or shown in another's
        // place would not match.
        const QDate day(2025, 2, 3 + i);
        // Each date field is named "dt" followed by its column, e.g. "dtShipDate".
        document->findChild<QDateEdit *>("dt" + dates.at(i))->setDate(day);
        typed << day.toString(Qt::ISODate);
    }

    click(document.get(), "btnSave");

    QCOMPARE(messageLog(), QString());
    // The newest stored document holds the days as typed, in column order.
    QCOMPARE(storedDates(window, dates, true).section('|', 0, dates.size() - 1), typed.join('|'));
    QStringList shown;
    for (const QString &date : dates)
        shown << document->findChild<QDateEdit *>("dt" + date)->date().toString(Qt::ISODate);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The not-kept branch expects a one-element list, which fits only because its one row, the
    // sales refund, has a single date.
    QCOMPARE(shown, kept ? typed : QStringList(today));
}

void tst_documentsaves::unreadSourceLinesRefuseTheSave_data()
{
    QTest::addColumn<QString>("window");
    // The source's number is typed into `field`, and `button` runs the search. `sourceLines` is
    // the lines table renamed away during that search.
    QTest::addColumn<QString>("field"); // where the source's number is typed
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sourceLines");
    QTest::newRow("sales invoice from an order")
        << "invoice" << "txtSalesOrderNo" << "O-1" << "btnSearchOrder" << "salesorderdetails";
    QTest::newRow("sales order from a quote")
        << "order" << "txtSalesQuoteNo" << "Q-1" << "btnSearchQuote" << "salesquotedetails";
    QTest::newRow("purchase invoice from an order")
        << "purchase invoice" << "txtPurchaseOrderNo" << "PO-1" << "btnSearchOrder" << "purchaseorderdetails";
}

// A new document filled from a source whose lines could not be read would be saved, with
// a line added by hand, as made from that source without its lines: an order would count
// as invoiced. Its save is refused until New starts a document afresh.
void tst_documentsaves::unreadSourceLinesRefuseTheSave()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, number);
    QFETCH(QString, button);
    QFETCH(QString, sourceLines);
    std::unique_ptr<QDialog> document = openWindow(window);
    document->show();
    // The invoices need a warehouse chosen before the source is searched, as in writeNewDocument.
    if (window == "invoice")
        QCOMPARE(choose(combo(document.get(), "cmbWarehouse"), "Main: Cairo"), QString());
    if (window == "purchase invoice")
        QCOMPARE(choose(combo(document.get(), "cmbWarehouses"), "Main"), QString());
    // The snapshot is taken before anything is saved, and it holds only the fixture's document of
    // this kind.
    const QString stored = storedDocument(window);
    MessageRecorder::clear();
    // The lines table is renamed around the search alone, so the source's header is read but its
    // lines are not.
    EXEC_SQL_ON_SECOND_CONNECTION(QString("RENAME TABLE %1 TO %1_gone").arg(sourceLines));
    searchByNumber(document.get(), qPrintable(field), number, qPrintable(button));
    EXEC_SQL_ON_SECOND_CONNECTION(QString("RENAME TABLE %1_gone TO %1").arg(sourceLines));
    // The failed read is reported once, under the msgSelectFailed heading.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QVERIFY2(MessageRecorder::last().text.startsWith(msgSelectFailed + '\n'), qPrintable(messageLog()));
    // A line added by hand, item 2, so the document is not empty when it is saved, though none of
    // the source's lines came through.
    addItem(document.get(), 2);

    // The refusal names the source's lines table, even though that table exists again by the time
    // of the save.
    QVERIFY2(saveRefusedAsUnread(document.get(), sourceLines), qPrintable(messageLog()));

    QCOMPARE(storedDocument(window), stored);

    // New starts a fresh document. Searching again reads the source's lines, now that the table is
    // back.
    click(document.get(), "btnNew");
    searchByNumber(document.get(), qPrintable(field), number, qPrintable(button));
    MessageRecorder::clear();
    click(document.get(), "btnSave");
    QCOMPARE(messageLog(), QString());
    // Two headers: the fixture's document and the one just saved from the source.
    QCOMPARE(TestSupport::queryValue(QString("select count(*) from %1").arg(headerTable(window))).toInt(), 2);
}

ZARPO_TEST_MAIN(tst_documentsaves)
#include "tst_documentsaves.moc"
