/*
 * Drives the sales payment window against a small fixture company to check what it shows and what
 * it saves. Each test starts from a fresh company built from the fixture, opens the window, picks
 * Delta Foods and then types into the Payment column of the invoice grid, either directly or
 * through the cell editor. Results are read back from the window's fields and grid, from the
 * message log, and from the salespayments rows added after the fixture's own. Some tests change
 * the database behind the window (a renamed table, a trigger, another user's edits) to check that
 * a failure saves nothing and keeps what was typed.
 */
#include "app/frmMainWindow.h"
#include "core/db/dbsave.h"
#include "core/system/globals.h"
#include "sales/invoices/frmSalesPayments.h"
#include "trading/paymentgrid.h"
#include "tests/support/documentfixtures.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;
using namespace PaymentColumn;

namespace {
// Delta Foods' invoices, each with what it owes:
//   INV-1  1000, refund of 100 with 30 paid back: 930; 200 deposit, 50 on its order and
//          300 paid later: 550 paid; owes 380.
//   INV-2  100.10 and no deposit at all (NULL); paid 0.10 and 0.20: owes 99.8, not 99.80000001.
//   INV-3  50 with 50 deposit: fully paid.
//   INV-4  20 with 25 paid: paid over, owes -5.
//   INV-6  10, nothing paid.
// INV-5 is Nile Trade's; Old Shop is inactive.
const char *fixture[] = {
    "insert into persons (PersonId, PersonName, Phone1) values (10, 'Sara', '0100'), (11, 'Omar', NULL), "
    "(12, 'Hany', NULL)",
    "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values "
    "(1, 'Delta Foods', 10, b'1'), (2, 'Nile Trade', 11, b'1'), (3, 'Old Shop', 12, b'0')",
    "insert into salesorder (SalesOrderId, CustomerId, Date, Total, DepositPaid) values (1, 1, '2024-01-02', 1000, 50)",
    "insert into salesinvoice (SalesInvoiceId, SalesInvoiceNo, SalesOrderId, CustomerId, Date, Total, DepositPaid) "
    "values (1, 'INV-1', 1, 1, '2024-01-10', 1000.00, 200.00), (2, 'INV-2', NULL, 1, '2024-01-11', 100.10, NULL), "
    "(3, 'INV-3', NULL, 1, '2024-01-12', 50.00, 50.00), (4, 'INV-4', NULL, 1, '2024-01-13', 20.00, 0.00), "
    "(5, 'INV-5', NULL, 2, '2024-01-14', 70.00, 0.00), (6, 'INV-6', NULL, 1, '2024-01-15', 10.00, 0.00)",
    "insert into salesrefund (SalesRefundId, SalesInvoiceId, Date, Total, DepositPaid) values "
    "(1, 1, '2024-01-20', 100.00, 30.00)",
    "insert into salespayments (SalesInvoiceId, PaymentDate, PaymentMethod, Amount, Comment) values "
    "(1, '2024-01-21', '0', 300.00, ''), (2, '2024-01-21', '0', 0.10, ''), (2, '2024-01-22', '0', 0.20, ''), "
    "(4, '2024-01-22', '0', 25.00, '')",
};
// How many payments the fixture inserts; storedPayments only reads ids above this, so payments
// saved by a test are listed without the fixture's own.
const int fixturePayments = 4;

// The user types `amount` into the payment cell of invoice `number`. Returns what went
// wrong; empty when it was typed.
QString pay(QWidget *window, const QString &number, const QString &amount)
{
    // findItems searches every column for an exact match, and only the first hit's row is used, so
    // an invoice number must not appear twice in the grid.
    QTableWidget *grid = invoices(window);
    const QList<QTableWidgetItem *> found = grid->findItems(number, Qt::MatchExactly);
    if (found.isEmpty())
        return "no invoice " + number;
    // Sets the cell text directly rather than through an editor, so no key events are involved.
    grid->item(found.first()->row(), Payment)->setText(amount);
    return QString();
}

QStringList typedAmounts(QWidget *window)
{
    // One entry per grid row, in row order, including rows left empty, so a list such as {"10",
    // "", ""} pins down which invoice got which amount.
    QStringList typed;
    for (int row = 0; row < invoices(window)->rowCount(); ++row)
        typed << invoices(window)->item(row, Payment)->text();
    return typed;
}

// Payments saved by the test: "invoice date method amount comment".
QStringList storedPayments()
{
    // With no new payments group_concat gives NULL, its text is empty, and SkipEmptyParts turns
    // that into an empty list; the brackets make an empty comment show as "[]".
    return TestSupport::queryValue(QString("select group_concat(concat_ws(' ', SalesInvoiceId, PaymentDate, "
                                           "PaymentMethod, Amount, concat('[', Comment, ']')) order by "
                                           "SalesPaymentID separator '/') from salespayments where SalesPaymentID > %1")
                                       .arg(fixturePayments))
        .toString()
        .split('/', Qt::SkipEmptyParts);
}

QString openDelta(QWidget *window)
{
    // Returns an empty string when the customer could be chosen, otherwise what went wrong.
    return choose(combo(window, "cmbCustomers"), "Delta Foods: Sara");
}
}

class tst_salespayments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void form_data();
    void form();
    void columnTitlesShowWholeBeforeACustomerIsChosen_data();
    void columnTitlesShowWholeBeforeACustomerIsChosen();
    void narrowedGridReadsWhole_data();
    void narrowedGridReadsWhole();
    void debts_data();
    void debts();
    void failedLoadShowsNoTotal();
    void totalPaymentsFollowTheTypedAmounts();
    void severalPaymentsInOneSave();
    void refusedAmounts_data();
    void refusedAmounts();
    void failedSaveKeepsTheAmounts();
    void anotherUsersChange_data();
    void anotherUsersChange();
};

void tst_salespayments::init()
{
    // Rebuilds the company before every test so that no save from an earlier test changes the
    // debts below.
    QCOMPARE(freshCompanyWith(fixture), QString());
}

void tst_salespayments::form_data()
{
    // Each row gives an object name, its class, the property read and the value expected.
    formColumns();
    QTest::newRow("title") << "" << "QDialog" << "windowTitle" << QVariant("Sales Payment");
    QTest::newRow("active customers only, none chosen for the user")
        << "cmbCustomers" << "QComboBox" << "items" << QVariant("Delta Foods: Sara,Nile Trade: Omar");
    QTest::newRow("payment methods") << "cmbPaymentMethod" << "QComboBox" << "items"
                                     << QVariant("Cash,Cheque,Credit Card");
    // Column 0 is left out of the visible list, which the row name gives as the invoice id.
    QTest::newRow("invoice id hidden") << "tblInvoices" << "QTableWidget" << "visibleColumns"
                                       << QVariant("1,2,3,4,5,6");
    QTest::newRow("no invoices until a customer is chosen") << "tblInvoices" << "QTableWidget" << "rowCount"
                                                            << QVariant(0);
}

void tst_salespayments::form()
{
    frmSalesPayments window(nullptr);
    const QString problem = checkFormRow(&window);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_salespayments::columnTitlesShowWholeBeforeACustomerIsChosen_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::newRow("English") << false;
    QTest::newRow("Arabic") << true;
}

void tst_salespayments::columnTitlesShowWholeBeforeACustomerIsChosen()
{
    QFETCH(bool, arabic);
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    frmSalesPayments window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // An empty result means no column title is cut off, here with the grid still empty.
    QCOMPARE(cutColumns(window.findChild<QTableWidget *>("tblInvoices")), QString());
}

void tst_salespayments::narrowedGridReadsWhole_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::newRow("English") << false;
    QTest::newRow("Arabic") << true;
}

// Narrowed by the user as far as its fields let the window go, the grid still shows a
// customer's invoices whole, amounts, numbers, dates and titles.
void tst_salespayments::narrowedGridReadsWhole()
{
    QFETCH(bool, arabic);
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    frmSalesPayments window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(openDelta(&window), QString());

    // A width of 1 is below what the layout allows, so the window stops at its minimum size hint,
    // which the next check asserts.
    window.resize(1, window.height());
    // Lets the resize and the layout it triggers run before widths are measured.
    QCoreApplication::processEvents();
    QCOMPARE(window.width(), window.minimumSizeHint().width());
    QTableWidget *grid = invoices(&window);
    QVERIFY(grid->rowCount() > 0);
    QCOMPARE(cutColumns(grid), QString());
}

void tst_salespayments::debts_data()
{
    QTest::addColumn<bool>("fullPaid");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("totalDebts");

    // Each row reads "number|date|total|paid|owes|lock", with "-" last for a locked row; INV-1's
    // total is 1000 less the refund's 100 minus its 30, 930, and its debt 930 − 550 = 380; 380 +
    // 99.8 + 10 = 489.8.
    QTest::newRow("open invoices only") << false
                                        << QStringList{"INV-1|2024-01-10|930|550|380|", "INV-2|2024-01-11|100.1|0.3|99.8|",
                                                       "INV-6|2024-01-15|10|0|10|"}
                                        << "489.8";
    // Adding INV-3's 0 and INV-4's -5 to 489.8 gives 484.8, so an overpaid invoice reduces the
    // total owed.
    QTest::newRow("fully and over paid too, locked; the overpaid lowers the total")
        << true
        << QStringList{"INV-1|2024-01-10|930|550|380|", "INV-2|2024-01-11|100.1|0.3|99.8|",
                       "INV-3|2024-01-12|50|50|0|-", "INV-4|2024-01-13|20|25|-5|-", "INV-6|2024-01-15|10|0|10|"}
        << "484.8";
}

void tst_salespayments::debts()
{
    QFETCH(bool, fullPaid);
    QFETCH(QStringList, rows);
    QFETCH(QString, totalDebts);
    frmSalesPayments window(nullptr);
    QCOMPARE(openDelta(&window), QString());
    // Toggling the check box after the customer is chosen must reload the grid by itself, since
    // nothing else is done before it is read.
    window.findChild<QCheckBox *>("chkShowFullPaid")->setChecked(fullPaid);
    QCOMPARE(shownInvoices(&window), rows);
    QCOMPARE(text(&window, "txtTotalDebts"), totalDebts);
    // Nothing has been typed yet, so the payments total starts at "0".
    QCOMPARE(text(&window, "txtTotalPayments"), QString("0"));
}

// An empty grid with "0" owed would read as a customer who owes nothing.
void tst_salespayments::failedLoadShowsNoTotal()
{
    frmSalesPayments window(nullptr);
    QCOMPARE(openDelta(&window), QString());
    // With the refunds table gone, loading Delta Foods' invoices fails once the customer is chosen
    // again.
    EXEC_SQL("rename table salesrefund to salesrefund_gone");
    // Choosing the same customer again is what reloads the grid.
    QCOMPARE(choose(combo(&window, "cmbCustomers"), "Delta Foods: Sara"), QString());
    // Only the start of the log is compared, as the database's own error text follows the fixed
    // message.
    QVERIFY2(messageLog().startsWith(messageEntry(Messages::Critical, msgSelectFailed + "\n")), qPrintable(messageLog()));
    QCOMPARE(invoices(&window)->rowCount(), 0);
    QCOMPARE(text(&window, "txtTotalDebts"), QString());
}

// Typed at the keyboard: moving onto the payment cell starts editing it.
void tst_salespayments::totalPaymentsFollowTheTypedAmounts()
{
    frmSalesPayments window(nullptr);
    window.show();
    // The window must be active so that focus, and with it the cell editor, can be reached through
    // QApplication::focusWidget.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(openDelta(&window), QString());
    QTableWidget *grid = invoices(&window);
    const QStringList typed{"10.1", "0.2", ""};
    for (int row = 0; row < typed.size(); ++row) {
        grid->setCurrentCell(row, Payment);
        QWidget *editor = QApplication::focusWidget();
        // A focus widget other than the grid itself proves that moving onto the cell opened an
        // editor.
        QVERIFY(editor && editor != grid);
        QTest::keyClicks(editor, typed.at(row));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCOMPARE(typedAmounts(&window), typed);
    // The three rows add up to 10.1 + 0.2 + nothing = 10.3.
    QCOMPARE(text(&window, "txtTotalPayments"), QString("10.3"));
    QCOMPARE(pay(&window, "INV-2", "abc"), QString());
    // Text that is not a number drops out of the total: 10.3 − 0.2 = 10.1.
    QCOMPARE(text(&window, "txtTotalPayments"), QString("10.1"));
}

// A zero is no payment; the others go in together with the window's date, method and
// comment, the grid shows the new debts, and the home page's balance follows.
void tst_salespayments::severalPaymentsInOneSave()
{
    frmSalesPayments window(nullptr);
    QCOMPARE(openDelta(&window), QString());
    window.findChild<QDateEdit *>("dtDate")->setDate(QDate(2024, 2, 1));
    // Index 1 is Cheque, which is stored as method "1".
    combo(&window, "cmbPaymentMethod")->setCurrentIndex(1);
    window.findChild<QPlainTextEdit *>("txtComment")->setPlainText("cheque 17");
    QCOMPARE(pay(&window, "INV-1", "100.10"), QString());
    // Surrounding spaces are accepted; it is stored as 0.70.
    QCOMPARE(pay(&window, "INV-2", " 0.70 "), QString());
    QCOMPARE(pay(&window, "INV-6", "0"), QString());
    // 100.10 + 0.70 + 0 = 100.8.
    QCOMPARE(text(&window, "txtTotalPayments"), QString("100.8"));
    click(&window, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(storedPayments(),
             (QStringList{"1 2024-02-01 1 100.10 [cheque 17]", "2 2024-02-01 1 0.70 [cheque 17]"}));
    // INV-1 paid 550 + 100.1 = 650.1 and owes 930 − 650.1 = 279.9; INV-2 paid 0.3 + 0.7 = 1 and
    // owes 99.1; the zero left INV-6 unchanged.
    QCOMPARE(shownInvoices(&window), (QStringList{"INV-1|2024-01-10|930|650.1|279.9|",
                                                  "INV-2|2024-01-11|100.1|1|99.1|", "INV-6|2024-01-15|10|0|10|"}));
    // 279.9 + 99.1 + 10 = 389.
    QCOMPARE(text(&window, "txtTotalDebts"), QString("389"));
    QCOMPARE(text(&window, "txtTotalPayments"), QString("0"));
    // The comment is kept after a save, while the typed amounts are cleared.
    QCOMPARE(window.findChild<QPlainTextEdit *>("txtComment")->toPlainText(), QString("cheque 17"));

    // A fresh main window reads the balances from the database, so it sees the payments just
    // saved.
    frmMainWindow home;
    const QStringList balances = shownRows(home.findChild<QTableView *>("tblCustomers"));
    // The home page counts every invoice, INV-4's -5 included: 389 − 5 = 384.00.
    QVERIFY2(balances.contains("Delta Foods|Sara|0100|384.00"), qPrintable(balances.join('\n')));
}

void tst_salespayments::refusedAmounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a number") << "abc" << "The payment for invoice INV-2 is not an amount. Type it with at most two decimals, such as 1250.50.";
    QTest::newRow("three decimals") << "1.005" << "The payment for invoice INV-2 is not an amount. Type it with at most two decimals, such as 1250.50.";
    QTest::newRow("group separator") << "1,5" << "The payment for invoice INV-2 is not an amount. Type it with at most two decimals, such as 1250.50.";
    QTest::newRow("negative") << "-5" << "The payment for invoice INV-2 must be more than 0.";
    // INV-2 owes 100.10 − 0.30 = 99.8, so 99.81 is one cent over.
    QTest::newRow("a cent over the debt") << "99.81" << "The payment for invoice INV-2 is more than its debt of 99.8.";
}

// One bad cell keeps every payment of the save out, the valid one above it too.
void tst_salespayments::refusedAmounts()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    frmSalesPayments window(nullptr);
    QCOMPARE(openDelta(&window), QString());
    QCOMPARE(pay(&window, "INV-1", "10"), QString());
    QCOMPARE(pay(&window, "INV-2", typed), QString());
    click(&window, "btnSave");
    // The invoice's name is isolated for right-to-left messages.
    QString shown = messageLog();
    // U+2066, U+2067 and U+2069 are the Unicode isolate marks, removed so the text can be compared
    // plainly.
    shown.remove(QChar(0x2066)).remove(QChar(0x2067)).remove(QChar(0x2069));
    QCOMPARE(shown, messageEntry(Messages::Critical, message));
    QCOMPARE(storedPayments(), QStringList());
    // The grid keeps every amount as typed, the refused one included.
    QCOMPARE(typedAmounts(&window), (QStringList{"10", typed, ""}));
    // Row 1 is INV-2, so the refused cell is the one made current.
    QCOMPARE(invoices(&window)->currentRow(), 1);
}

// The second insert fails: the first is rolled back and both amounts stay typed.
void tst_salespayments::failedSaveKeepsTheAmounts()
{
    // SQLSTATE 45000 is MySQL's user-raised error; the trigger refuses only an amount of 7.77 and
    // lets INV-1's 10 through.
    EXEC_SQL("create trigger refuse_payment before insert on salespayments for each row "
             "begin if new.Amount = 7.77 then signal sqlstate '45000' set message_text = 'no such amount'; end if; end");
    frmSalesPayments window(nullptr);
    QCOMPARE(openDelta(&window), QString());
    QCOMPARE(pay(&window, "INV-1", "10"), QString());
    QCOMPARE(pay(&window, "INV-2", "7.77"), QString());
    click(&window, "btnSave");
    // The server's message_text follows the window's own insert failure message.
    QVERIFY2(messageLog().startsWith(messageEntry(Messages::Critical, msgInsertFailed + "\nno such amount")),
             qPrintable(messageLog()));
    // INV-1's insert ran before the refused one, so an empty list shows it was rolled back.
    QCOMPARE(storedPayments(), QStringList());
    QCOMPARE(typedAmounts(&window), (QStringList{"10", "7.77", ""}));
}

void tst_salespayments::anotherUsersChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");

    // Statements are joined with "; " so the test can split them and run each on its own.
    QTest::newRow("the invoice was deleted")
        << "delete from salespayments where SalesInvoiceId = 2; delete from salesinvoice where SalesInvoiceId = 2"
        << cDbSave::recordGoneText();
    // Gives INV-2 a payment the window did not see when it loaded.
    QTest::newRow("the invoice was paid meanwhile")
        << "insert into salespayments (SalesInvoiceId, PaymentDate, Amount) values (2, '2024-02-01', 50)"
        << "Another user has changed invoice INV-2 meanwhile. Nothing was saved.";
    QTest::newRow("the invoice went to another customer")
        << "update salesinvoice set CustomerId = 2 where SalesInvoiceId = 2"
        << "Another user has changed invoice INV-2 meanwhile. Nothing was saved.";
}

void tst_salespayments::anotherUsersChange()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    frmSalesPayments window(nullptr);
    QCOMPARE(openDelta(&window), QString());
    QCOMPARE(pay(&window, "INV-1", "10"), QString());
    QCOMPARE(pay(&window, "INV-2", "60"), QString());
    for (const QString &statement : change.split("; "))
        EXEC_SQL(statement);
    // Counted after the other user's change, so the check after the save sees whether the window
    // itself added any rows.
    const int changed = TestSupport::queryValue("select count(*) from salespayments").toInt();
    click(&window, "btnSave");
    QString shown = messageLog();
    shown.remove(QChar(0x2066)).remove(QChar(0x2067)).remove(QChar(0x2069));
    // The whole log must be this one message, so the save reports nothing else.
    QCOMPARE(shown, messageEntry(Messages::Critical, message));
    QCOMPARE(TestSupport::queryValue("select count(*) from salespayments").toInt(), changed);
    // After the refusal both amounts stay typed and the empty third row stays empty.
    QCOMPARE(typedAmounts(&window), (QStringList{"10", "60", ""}));
}

ZARPO_TEST_MAIN(tst_salespayments)
#include "tst_salespayments.moc"
