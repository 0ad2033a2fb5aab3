/*
 * Drives the sales order dialog against a company database that init rebuilds from the fixture
 * before every test. It checks the form's properties and how the debt follows the total and the
 * deposit. It fills an order from the stored quote Q-5, then saves, reopens and changes it, checks
 * which quote searches are refused, and checks that a refused save leaves both the tables and the
 * form as they were. The helpers push an item through the modal picker and read the stored orders
 * and lines back as one joined string each, so a single QCOMPARE checks a whole table.
 */
#include "core/db/dbsave.h"
#include "core/system/globals.h"
#include "sales/orders/frmSalesOrder.h"
#include "sales/orders/salesgrid.h"
#include "tests/support/documentfixtures.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;
using namespace SalesLine;

namespace {
// Customers, items priced per unit and price type, and a stored quote "Q-5" of Acme
// with two lines, one without a discount.
const char *fixture[] = {
    Fixture::aliceAndBob,
    "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive, ShipToPersonId) values "
    "(1, 'Acme', 10, b'1', 10), (2, 'Bare', 11, b'1', NULL)",
    Fixture::foodCategory,
    "insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, IsActive) values "
    "(1, 'R-1', 'Rice', 1, 1, b'1'), (2, 'T-2', 'Tea', 1, 1, b'1'), (4, 'S-4', 'Sugar', 1, 1, b'1')",
    "insert into itemprices (ItemId, PriceTypeId, UOMId, Price) values (1, 1, 1, 2.50), (2, 3, 1, 19.99), "
    "(4, 1, 1, 0.35)",
    "insert into salesquote (SalesQuoteId, SalesQuoteNo, EmployeeId, CustomerId, Date, ShipDate, ExpireDate, "
    "Subtotal, Freight, Total, Comments) values (5, 'Q-5', 1, 1, '2024-03-01', '2024-03-02', '2024-03-03', "
    "24.00, 1.00, 25.00, 'from the quote')",
    "insert into salesquotedetails (SalesQuoteDetailsId, SalesQuoteId, ItemId, Quantity, UOMId, PriceTypeId, "
    "BasePrice, Discount, Tax, Price) values (50, 5, 1, 2, 1, 1, 2.00, NULL, 0.00, 4.00), "
    "(51, 5, 2, 1, 1, 3, 20.00, 0.00, 0.00, 20.00)",
};

QString comment(QWidget *window)
{
    return window->findChild<QPlainTextEdit *>("txtComment")->toPlainText();
}

// Adds the item named `name` through the picker, as Add Item does. Returns what went
// wrong, the picker closed; empty when the item was picked.
QString addItem(QWidget *window, const QString &name)
{
    QString problem;
    // The picker is modal, so the handler is armed before the click that opens it. It looks the
    // name up in the picker's column 2 with at most one exact hit and double-clicks that row. On
    // any problem it rejects the picker so the click returns and the problem can be reported.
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

// Every line as "item quantity unit-price discount tax price", "_" for an empty cell.
QString shownLines(QWidget *window)
{
    return lineTexts(window, {int(ItemName), int(Quantity), int(UnitPrice), int(Discount), int(Tax), int(Price)});
}

QString storedOrders()
{
    // Every order as one string, fields joined by '|' and orders by ' / ' in SalesOrderId order.
    // The columns that may be NULL go through ifnull because concat_ws skips NULL arguments, which
    // would shift the later fields left.
    return TestSupport::queryValue(
               "select group_concat(concat_ws('|', ifnull(SalesOrderNo, 'NULL'), ifnull(SalesQuoteId, 'NULL'), "
               "EmployeeId, CustomerId, Date, ShipDate, Subtotal, Freight, Total, PaymentMethod, DepositPaid, "
               "ifnull(Comments, 'NULL')) order by SalesOrderId separator ' / ') from salesorder")
        .toString();
}

QString storedOrderLines()
{
    // Starts with SalesOrderDetailsId, so a check sees which lines were updated in place, which
    // were deleted and which were inserted with a new id.
    return TestSupport::queryValue(
               "select group_concat(concat_ws('|', SalesOrderDetailsId, ItemId, Quantity, UOMId, PriceTypeId, BasePrice, "
               "ifnull(Discount, 'NULL'), ifnull(Tax, 'NULL'), Price) order by SalesOrderDetailsId separator ' / ') "
               "from salesorderdetails")
        .toString();
}

void searchQuote(QWidget *window, const QString &number)
{
    searchByNumber(window, "txtSalesQuoteNo", number, "btnSearchQuote");
}
}

class tst_salesorder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void debtFollowsTotalAndDeposit();
    void roundTripFromAQuote();
    void searchQuoteRefuses_data();
    void searchQuoteRefuses();
    void failedSaveKeepsTheOrder();
};

void tst_salesorder::init()
{
    // An empty string means the fresh company and its fixture rows were set up without a problem.
    QCOMPARE(freshDocumentCompany(fixture), QString());
}

void tst_salesorder::cleanup()
{
    // Reset after every test so a row that switched the global rightToLeft on does not lay out the
    // next test's dialogs right to left.
    rightToLeft = false;
}

void tst_salesorder::form_data()
{
    // Each row names the child object (empty for the dialog itself), its class, the property and
    // the value it must have.
    formColumns();
    QTest::newRow("title") << "" << "QDialog" << "windowTitle" << QVariant("Sales Order");
    QTest::newRow("right to left in Arabic") << "" << "QDialog" << "layoutDirection" << QVariant(int(Qt::RightToLeft));
    QTest::newRow("payment methods") << "cmbPaymentMethod" << "QComboBox" << "items"
                                     << QVariant("Cash,Cheque,Credit Card");
    QTest::newRow("debt is shown only") << "txtDebt" << "QDoubleSpinBox" << "readOnly" << QVariant(true);
    QTest::newRow("order number as long as its column") << "txtSalesOrderNo" << "QLineEdit" << "maxLength" << QVariant(45);
}

void tst_salesorder::form()
{
    QCOMPARE(checkDocumentForm<frmSalesOrder>(), QString());
}

void tst_salesorder::debtFollowsTotalAndDeposit()
{
    frmSalesOrder order(nullptr);
    order.show();
    QCOMPARE(addItem(&order, "Tea"), QString());
    amountBox(&order, "txtDeposit")->setValue(30);
    // Tea is 19.99 at price type 3, so debt = total - deposit = 19.99 - 30 = -10.01.
    QCOMPARE(amountBox(&order, "txtDebt")->value(), -10.01);
    amountBox(&order, "txtFreight")->setValue(10.01);
    // 19.99 + 10.01 freight = 30.00, which the deposit of 30 settles to a debt of 0.
    QCOMPARE(amountBox(&order, "txtTotal")->value(), 30.0);
    QCOMPARE(amountBox(&order, "txtDebt")->value(), 0.0);
    // The order keeps a typed price: its recalculation reads no price list.
    writeCell(&order, 0, UnitPrice, 5.0);
    QCOMPARE(amountBox(&order, "txtSubTotal")->value(), 5.0);
    // Subtotal 5.00 + freight 10.01 = 15.01, less the deposit of 30, gives -14.99.
    QCOMPARE(amountBox(&order, "txtDebt")->value(), -14.99);
}

void tst_salesorder::roundTripFromAQuote()
{
    frmSalesOrder order(nullptr);
    order.show();
    // Set before the quote search to show that the search keeps them: the stored order below still
    // has number O-1, payment method 2 and deposit 5.00.
    type(&order, "txtSalesOrderNo", "O-1");
    QCOMPARE(choose(combo(&order, "cmbPaymentMethod"), "Credit Card"), QString());
    amountBox(&order, "txtDeposit")->setValue(5);

    searchQuote(&order, "Q-5");
    QCOMPARE(messageLog(), QString());
    QCOMPARE(combo(&order, "cmbCustomer")->currentText(), QString("Acme: Alice Person"));
    QCOMPARE(comment(&order), QString("from the quote"));
    QCOMPARE(amountBox(&order, "txtTotal")->value(), 25.0);
    // The quote's total 25 less the deposit 5 that the search left in place.
    QCOMPARE(amountBox(&order, "txtDebt")->value(), 20.0);
    QCOMPARE(shownLines(&order), QString("Rice 2 2.00 _ 0.00 4.00 / Tea 1 20.00 0.00 0.00 20.00"));

    click(&order, "btnSave");
    QCOMPARE(messageLog(), QString());
    // The order keeps SalesQuoteId 5 and the quote's dates, amounts and comment. PaymentMethod is
    // stored as 2, the index of Credit Card in the list Cash, Cheque, Credit Card.
    QCOMPARE(storedOrders(), QString("O-1|5|1|1|2024-03-01|2024-03-02|24.00|1.00|25.00|2|5.00|from the quote"));
    // Both lines get new ids 1 and 2, and Rice's NULL discount is stored as NULL, not as 0.
    QCOMPARE(storedOrderLines(), QString("1|1|2|1|1|2.00|NULL|0.00|4.00 / 2|2|1|1|3|20.00|0.00|0.00|20.00"));
    // A successful save returns the form to a new, empty order in the add state.
    QCOMPARE(state(&order), QString("add"));
    QCOMPARE(shownLines(&order), QString());
    // New keeps freight, deposit and payment method for the next order.
    QCOMPARE(amountBox(&order, "txtDeposit")->value(), 5.0);
    QCOMPARE(combo(&order, "cmbPaymentMethod")->currentIndex(), 2);

    // Found again as stored; a changed, a removed and a new line give exactly those rows,
    // and the order keeps the quote it was made from.
    QCOMPARE(choose(combo(&order, "cmbPaymentMethod"), "Cash"), QString());
    // Cash was chosen just before, so the Credit Card seen after opening can only come from the
    // stored PaymentMethod.
    QCOMPARE(openStored(&order, "O-1"), QString());
    QCOMPARE(state(&order), QString("edit"));
    QCOMPARE(text(&order, "txtSalesQuoteNo"), QString("Q-5"));
    QCOMPARE(combo(&order, "cmbPaymentMethod")->currentText(), QString("Credit Card"));
    QCOMPARE(amountBox(&order, "txtDebt")->value(), 20.0);
    QCOMPARE(shownLines(&order), QString("Rice 2 2.00 _ 0.00 4.00 / Tea 1 20.00 0.00 0.00 20.00"));

    // Rice goes to 3 x 2.00 = 6.00. Tea, row 1, is removed after a Yes to the confirmation, and
    // Sugar arrives at 0.35.
    writeCell(&order, 0, Quantity, 3);
    order.findChild<QTableView *>("tblItems")->setCurrentIndex(lines(&order)->index(1, ItemName));
    MessageRecorder::answerNext(QMessageBox::Yes);
    click(&order, "btnRemoveItem");
    QCOMPARE(addItem(&order, "Sugar"), QString());
    // Drops the removal's confirmation from the log so the next check sees only what the save
    // reports.
    MessageRecorder::clear();
    click(&order, "btnSave");

    QCOMPARE(messageLog(), QString());
    // Subtotal 6.00 + 0.35 = 6.35, plus the kept freight 1.00, gives 7.35. The quote link, deposit
    // and payment method are unchanged.
    QCOMPARE(storedOrders(), QString("O-1|5|1|1|2024-03-01|2024-03-02|6.35|1.00|7.35|2|5.00|from the quote"));
    // Rice keeps id 1 and is updated, Tea's id 2 is gone, and Sugar is inserted as id 3.
    QCOMPARE(storedOrderLines(), QString("1|1|3|1|1|2.00|NULL|0.00|6.00 / 3|4|1|1|1|0.35|0.00|0.00|0.35"));
}

void tst_salesorder::searchQuoteRefuses_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    // An empty number gets the same refusal as a number no quote has.
    QTest::newRow("a number no quote has") << false << "Q-9" << "No sales quote has this number.";
    QTest::newRow("an empty number") << false << "" << "No sales quote has this number.";
    QTest::newRow("a stored order") << true << "Q-5" << "A stored order cannot be filled from a quote. Press New first.";
}

void tst_salesorder::searchQuoteRefuses()
{
    QFETCH(bool, editing);
    QFETCH(QString, number);
    QFETCH(QString, message);
    // A stored order O-7 with one Sugar line gives the editing row something to open.
    EXEC_SQL("insert into salesorder (SalesOrderId, SalesOrderNo, EmployeeId, CustomerId, Date, Subtotal, Freight, "
             "Total, PaymentMethod, DepositPaid) values (7, 'O-7', 1, 2, '2024-05-01', 0.35, 0, 0.35, '0', 0)");
    EXEC_SQL("insert into salesorderdetails (SalesOrderId, ItemId, Quantity, UOMId, PriceTypeId, BasePrice, Discount, "
             "Tax, Price) values (7, 4, 1, 1, 1, 0.35, 0, 0, 0.35)");
    frmSalesOrder order(nullptr);
    order.show();
    // Either an opened stored order or a new one with a typed number and a line, so the checks
    // after the refusal can tell whether the search touched them.
    if (editing) {
        QCOMPARE(openStored(&order, "O-7"), QString());
    } else {
        type(&order, "txtSalesOrderNo", "typed");
        QCOMPARE(addItem(&order, "Sugar"), QString());
    }
    const QString shown = shownLines(&order);

    searchQuote(&order, number);

    // Each refusal is exactly one critical message, and the lines, the number and the add or edit
    // state stay as they were.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, message));
    QCOMPARE(shownLines(&order), shown);
    QCOMPARE(text(&order, "txtSalesOrderNo"), QString(editing ? "O-7" : "typed"));
    QCOMPARE(state(&order), QString(editing ? "edit" : "add"));
}

void tst_salesorder::failedSaveKeepsTheOrder()
{
    frmSalesOrder order(nullptr);
    order.show();
    // Loads Q-5's two lines into a new order; row 1 is Tea.
    searchQuote(&order, "Q-5");
    // A line the server refuses: its item is no longer there.
    writeCell(&order, 1, ItemId, 999);
    const QString shown = shownLines(&order);

    click(&order, "btnSave");

    // The save's own check finds the item gone: its refusal is the whole message.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, cDbSave::recordGoneText("an item of the lines")));
    // Neither the order nor any of its lines was written.
    QCOMPARE(TestSupport::queryValue("select count(*) from salesorder").toInt(), 0);
    QCOMPARE(TestSupport::queryValue("select count(*) from salesorderdetails").toInt(), 0);
    // The form keeps the refused lines and its add state, so the order can be corrected and saved
    // again.
    QCOMPARE(shownLines(&order), shown);
    QCOMPARE(state(&order), QString("add"));
}

ZARPO_TEST_MAIN(tst_salesorder)
#include "tst_salesorder.moc"
