/*
 * Checks that open windows keep working when the database server is stopped and started under
 * them, without a new login. initTestCase starts a private server, creates the company database
 * "restarted" on it, and points the global connection settings at it. Those settings must be
 * filled before openDefaultConnectionFromSettings is called, here and in init. Each test then
 * restarts or stops the server and drives windows by clicking buttons found by object name.
 * MessageRecorder collects the messages the program shows, so a test can check that none appeared
 * or that exactly one of the expected kind did.
 */
#include "app/frmMainWindow.h"
#include "core/db/companydb.h"
#include "core/db/connection.h"
#include "core/system/globals.h"
#include "partners/frmCustomers.h"
#include "partners/frmVendorsView.h"
#include "reports/frmReportsCenter.h"
#include "tests/support/reportsupport.h"
#include "tests/support/privateserver.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QAbstractButton>
#include <QSqlError>
#include <QTableView>
#include <QTreeWidget>

#include <memory>

using TestSupport::MessageRecorder;
using TestSupport::messageLog;

namespace {
void click(QWidget *window, const char *button)
{
    // The button is looked up by object name anywhere under the window, so nested panels are
    // reached too.
    QTest::mouseClick(window->findChild<QAbstractButton *>(button), Qt::LeftButton);
}

int customersShown(QWidget *mainWindow)
{
    // Counts the rows the customers panel displays, not what is stored, so it only changes after a
    // refresh.
    return mainWindow->findChild<QTableView *>("tblCustomers")->model()->rowCount();
}

int customersNamed(const QString &name)
{
    // Counts stored rows directly. The name is pasted into the SQL as is, so callers pass plain
    // names without quotes.
    return TestSupport::queryValue(QStringLiteral("select count(*) from customers where CustomerName = '%1'").arg(name))
        .toInt();
}

// A new customer typed into `editor`, with the contact person the fixture holds.
void typeCustomer(frmCustomers &editor, const QString &name)
{
    auto *nameEdit = editor.findChild<QLineEdit *>("txtCustomerName");
    nameEdit->clear();
    QTest::keyClicks(nameEdit, name);
    auto *persons = editor.findChild<QComboBox *>("cmbPersons");
    // The contact is picked by its visible text; findText returns -1 if no such item exists.
    persons->setCurrentIndex(persons->findText("Sara"));
}
}

// The server is stopped and started under the open windows, as when it is restarted or
// its machine reboots: the program carries on without a new login.
class tst_connection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void panelsAndSavesWorkAgainAfterARestart();
    void saveWhileTheServerIsDownFailsOnceAndIsNotRetried();
    void readWhileTheServerIsDownIsTold_data();
    void readWhileTheServerIsDownIsTold();
    void reportsRunAgainAfterARestart_data();
    void reportsRunAgainAfterARestart();

private:
    QString restartServer();

    PrivateServer server;
};

void tst_connection::initTestCase()
{
    QVERIFY2(server.start(), qPrintable(server.error()));
    // Logs in with no database name, because the company database does not exist yet.
    QSqlDatabase db = openDefaultConnection(TestSupport::serverHost(), server.port(), "root", server.password(), "");
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    ScriptFailure failure;
    QVERIFY2(createCompanyDatabase(db, "restarted", &failure), qPrintable(failure.error));
    // These globals are what openDefaultConnectionFromSettings reads, so they must be set before
    // it is called.
    dbHost = TestSupport::serverHost();
    dbPort = server.port();
    dbUser = "root";
    dbPassword = server.password();
    dbName = "restarted";
    QVERIFY(openDefaultConnectionFromSettings().isOpen());
    // The fixed PersonId 2 lets the customer row refer to Sara. Nile is the one customer every
    // test starts from.
    EXEC_SQL("insert into persons (PersonId, PersonName) values (2, 'Sara')");
    EXEC_SQL("insert into customers (CustomerName, CustomerPersonId, IsActive) values ('Nile', 2, b'1')");
    ReportSupport::copyReportTemplates();
}

void tst_connection::init()
{
    MessageRecorder::clear();
    // Each test starts on a session opened before the restart it makes.
    QVERIFY(openDefaultConnectionFromSettings().isOpen());
}

void tst_connection::cleanupTestCase()
{
    // Passing false fetches the connection without reopening it just to close it.
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
}

// Returns what went wrong; empty when the server is up again.
QString tst_connection::restartServer()
{
    // If stop fails, start is not attempted and the stop error is returned.
    if (!server.stop() || !server.start())
        return server.error();
    return QString();
}

void tst_connection::panelsAndSavesWorkAgainAfterARestart()
{
    frmMainWindow mainWindow;
    // The window reads the customers before the restart, so the refresh below runs on a session
    // older than the server.
    QCOMPARE(customersShown(&mainWindow), 1);

    QCOMPARE(restartServer(), QString());
    click(&mainWindow, "btnCustomersRefresh");

    QCOMPARE(customersShown(&mainWindow), 1);
    frmCustomers editor(nullptr, 0);
    typeCustomer(editor, "Delta");
    click(&editor, "btnSave");
    // An empty log means the save showed no message at all.
    QCOMPARE(messageLog(), QString());
    QCOMPARE(customersNamed("Delta"), 1);
    click(&mainWindow, "btnCustomersRefresh");
    // Nile plus Delta gives 2 rows, so the panel read the new row through the restarted server.
    QCOMPARE(customersShown(&mainWindow), 2);
    // Removing Delta leaves the other tests starting from one customer.
    EXEC_SQL("delete from customers where CustomerName = 'Delta'");
}

void tst_connection::saveWhileTheServerIsDownFailsOnceAndIsNotRetried()
{
    frmCustomers editor(nullptr, 0);
    typeCustomer(editor, "Omega");
    QVERIFY2(server.stop(), qPrintable(server.error()));

    click(&editor, "btnSave");

    // Exactly one message: the failure is reported once, not once per retry.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QVERIFY2(MessageRecorder::last().text.startsWith(msgInsertFailed), qPrintable(messageLog()));
    // The typed name is kept so the user can press Save again.
    QCOMPARE(editor.findChild<QLineEdit *>("txtCustomerName")->text(), QString("Omega"));

    QVERIFY2(server.start(), qPrintable(server.error()));
    // Nothing reached the server behind the user's back; the user's own Save does.
    QCOMPARE(customersNamed("Omega"), 0);
    click(&editor, "btnSave");
    // Still one message, because the second, successful save shows nothing.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(customersNamed("Omega"), 1);
}

// A read that cannot reach the server is told, not shown as a list or report of nothing.
void tst_connection::readWhileTheServerIsDownIsTold_data()
{
    QTest::addColumn<QString>("read");
    QTest::newRow("a list window") << "list";
    QTest::newRow("a report") << "report";
    QTest::newRow("a refresh of two home panels") << "panels";
}

void tst_connection::readWhileTheServerIsDownIsTold()
{
    QFETCH(QString, read);
    // Only the panels row needs a main window; the other rows keep a null pointer.
    std::unique_ptr<frmMainWindow> mainWindow(read == "panels" ? new frmMainWindow : nullptr);
    frmReportsCenter center;
    auto *tree = center.findChild<QTreeWidget *>("treeWidget");
    // VENLST is chosen while the server is up, so the report row has only the Show click left to
    // do after the stop.
    tree->setCurrentItem(tree->findItems("VENLST", Qt::MatchExactly | Qt::MatchRecursive, 0).value(0));
    QVERIFY2(server.stop(), qPrintable(server.error()));

    if (read == "list") {
        // Building the view is enough to make it read its list; it is destroyed at the end of the
        // block.
        frmVendorsView list(nullptr);
    } else if (read == "report") {
        click(&center, "btnShow");
    } else {
        click(mainWindow.get(), "btnCustomersRefresh");
    }
    // The server is started again before the checks, because a failing QCOMPARE returns early and
    // later tests need the server up.
    QVERIFY2(server.start(), qPrintable(server.error()));

    QCOMPARE(MessageRecorder::messages().size(), 1);
    // The message must start with the select-failure text followed by the connection error.
    QVERIFY2(MessageRecorder::last().text.startsWith(msgSelectFailed + "\nCan't connect"), qPrintable(messageLog()));
    // No viewer may open showing an empty report.
    QCOMPARE(ReportSupport::openViewers().size(), 0);
}

// A row per report of the reports center, the template reports, those measured by the
// account-balance rules and those run from a filter panel among them.
void tst_connection::reportsRunAgainAfterARestart_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"CUSTLST", "CUSTSLS", "PNDSO", "CSTSTTMNT", "PNDPO", "VENLST", "VENPD", "ACCLST", "GJLST",
                             "BSH", "INCST", "INVQTY", "INVACT"})
        QTest::newRow(code) << code;
}

void tst_connection::reportsRunAgainAfterARestart()
{
    QFETCH(QString, code);
    frmReportsCenter center;
    // Unlike the report row of the down-server test, this window is shown before it runs a report.
    center.show();
    auto *tree = center.findChild<QTreeWidget *>("treeWidget");
    tree->setCurrentItem(tree->findItems(code, Qt::MatchExactly | Qt::MatchRecursive, 0).value(0));

    QCOMPARE(restartServer(), QString());
    click(&center, "btnShow");

    QCOMPARE(messageLog(), QString());
    // Exactly one viewer opens per report. Closing it lets the next row start with none.
    QCOMPARE(ReportSupport::openViewers().size(), 1);
    ReportSupport::closeViewers();
}

ZARPO_TEST_MAIN(tst_connection)
#include "tst_connection.moc"
