/*
 * Checks that windows whose reads fail keep the stored record safe. Another database session
 * renames a table or column under the test, which makes the main connection's reads fail with
 * "doesn't exist". The window is built through a std::function from the data row. MessageRecorder
 * counts the message boxes it shows, and the stored rows are compared before and after Save to
 * prove that nothing was written. A separate case checks that New followed by Save stores a fresh
 * record once the failed read is behind it. Another counts the boxes a window shows when it opens
 * against several broken tables.
 */
#include "accounting/frmAccounts.h"
#include "accounting/frmCurrencies.h"
#include "accounting/frmFiscalYear.h"
#include "app/frmCompanyInfo.h"
#include "app/frmSettings.h"
#include "core/system/failedreads.h"
#include "core/system/globals.h"
#include "items/frmCategories.h"
#include "items/frmItems.h"
#include "items/frmUOM.h"
#include "items/frmWarehouses.h"
#include "partners/frmCustomers.h"
#include "partners/frmDepartments.h"
#include "partners/frmEmployees.h"
#include "partners/frmPersons.h"
#include "partners/frmUsers.h"
#include "partners/frmVendors.h"
#include "purchasing/frmPurchaseInvoice.h"
#include "purchasing/frmPurchaseOrder.h"
#include "purchasing/frmPurchaseRefund.h"
#include "sales/invoices/frmSalesInvoice.h"
#include "sales/invoices/frmSalesRefund.h"
#include "sales/orders/frmSalesOrder.h"
#include "sales/orders/frmSalesQuote.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>

using TestSupport::MessageRecorder;
using TestSupport::messageLog;

// Lets a factory that returns a new dialog be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(std::function<QDialog *()>)

namespace {
// All of the table's rows, ordered by their first column. Two snapshots differ if a save changed,
// added or removed any row.
QString storedRows(const QString &table)
{
    return TestSupport::queryRows(QString("select * from %1 order by 1").arg(table));
}

// Returns the server's error when a table could not be renamed; empty when all were.
QString renameOnSecondConnection(const QStringList &tables, const QString &from, const QString &to)
{
    // Stops at the first table that fails, leaving any tables already renamed as they are. The
    // patterns have %1 replaced by the table name; for example "%1" and "%1_gone" turn "vendors"
    // into "vendors_gone".
    for (const QString &table : tables) {
        const QString rename = QString("RENAME TABLE %1 TO %2").arg(from.arg(table), to.arg(table));
        if (!TestSupport::execSqlOnSecondConnection(rename))
            return TestSupport::lastSqlError();
    }
    return QString();
}

// The expected start of the message that refuses a save after a failed read. It is matched as a
// prefix, so more text may follow it.
const QString refusedAsUnread = "Some of what this window shows could not be read, so nothing was saved.";
}

// A window whose choice lists or record could not be read tells it once, names what
// failed, and refuses to store its blanks over the record.
class tst_failedreads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void editorWithAnUnreadListKeepsTheRecord_data();
    void editorWithAnUnreadListKeepsTheRecord();
    void editorWithAnUnreadRecordKeepsIt_data();
    void editorWithAnUnreadRecordKeepsIt();
    void newAfterAnUnreadRecordSavesAFreshOne_data();
    void newAfterAnUnreadRecordSavesAFreshOne();
    void openingTellsOneFailedRead_data();
    void openingTellsOneFailedRead();
};

void tst_failedreads::init()
{
    // Each row starts from a fresh company with no message boxes recorded, including any shown
    // during setup.
    TestSupport::freshCompany();
    MessageRecorder::clear();
}

void tst_failedreads::editorWithAnUnreadListKeepsTheRecord_data()
{
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QString>("table"); // renamed by another session before the editor opens
    QTest::addColumn<std::function<QDialog *()>>("open");
    QTest::addColumn<QString>("stored"); // what the save would blank
    // The value that the stored query must return after the refused save.
    QTest::addColumn<QString>("expected");

    QTest::newRow("customer: price types")
        << QStringList{"insert into customers (CustomerId, CustomerName, CustomerPersonId, ShipToPersonId, IsActive, "
                       "DefaultPriceTypeId) values (1, 'Acme', 1, 1, b'1', 2)"}
        << "pricetypes" << std::function<QDialog *()>([] { return new frmCustomers(nullptr, 1); })
        << "select DefaultPriceTypeId from customers where CustomerId = 1" << "2";
    QTest::newRow("customer: sales persons")
        << QStringList{"insert into customers (CustomerId, CustomerName, CustomerPersonId, ShipToPersonId, IsActive, "
                       "SalesPersonId) values (1, 'Acme', 1, 1, b'1', 1)"}
        << "employees" << std::function<QDialog *()>([] { return new frmCustomers(nullptr, 1); })
        << "select SalesPersonId from customers where CustomerId = 1" << "1";
    // Both account columns go into one string, so a save that blanked either one would change it.
    QTest::newRow("vendor: accounts")
        << QStringList{"insert into vendors (VendorId, VendorName, ContactPersonId, IsActive, ExpensesAccountId, "
                       "RevenuAccountId) values (1, 'Nile', 1, b'1', 105, 59)"}
        << "accounts" << std::function<QDialog *()>([] { return new frmVendors(nullptr, 1); })
        << "select concat(ExpensesAccountId, '/', RevenuAccountId) from vendors where VendorId = 1" << "105/59";
    QTest::newRow("vendor: persons")
        << QStringList{"insert into vendors (VendorId, VendorName, ContactPersonId, IsActive) "
                       "values (1, 'Nile', 1, b'1')"}
        << "persons" << std::function<QDialog *()>([] { return new frmVendors(nullptr, 1); })
        << "select ContactPersonId from vendors where VendorId = 1" << "1";
    QTest::newRow("employee: departments")
        << QStringList{"insert into departments (DepartmentId, Department) values (5, 'Sales')",
                       "update employees set DepartmentId = 5 where EmployeeId = 1"}
        << "departments" << std::function<QDialog *()>([] { return new frmEmployees(nullptr, 1); })
        << "select DepartmentId from employees where EmployeeId = 1" << "5";
    QTest::newRow("item: vendors")
        << QStringList{"insert into itemcategories (ItemCategoryId, Category) values (1, 'Food')",
                       "insert into vendors (VendorId, VendorName, IsActive) values (2, 'Delta', b'1')",
                       "insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, DefaultVendorId, Warranty, "
                       "IsActive, ValidityInDays) values (5, 'A-1', 'Rice', 1, 1, 2, 0, b'1', 0)"}
        << "vendors" << std::function<QDialog *()>([] { return new frmItems(nullptr, 5); })
        << "select DefaultVendorId from items where ItemId = 5" << "2";
    // No fixture rows are needed: this row checks the type and parent that the fresh company
    // already stores for account 109.
    QTest::newRow("account: account types")
        << QStringList{} << "accounttypes" << std::function<QDialog *()>([] { return new frmAccounts(nullptr, 109); })
        << "select concat_ws('/', TypeId, ParentAccountId) from accounts where AccountId = 109" << "5/104";
}

void tst_failedreads::editorWithAnUnreadListKeepsTheRecord()
{
    QFETCH(QStringList, fixture);
    QFETCH(QString, table);
    QFETCH(std::function<QDialog *()>, open);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // Inserted on the main connection while every table still exists.
    for (const QString &sql : fixture)
        EXEC_SQL(sql);
    // Renamed on the second connection, so only the window's own reads on the main connection
    // fail.
    EXEC_SQL_ON_SECOND_CONNECTION(QString("RENAME TABLE %1 TO %1_gone").arg(table));

    const std::unique_ptr<QDialog> editor(open());

    // Exactly one box for the failed read while the window opens.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    const TestSupport::Message told = MessageRecorder::last();
    QCOMPARE(told.kind, Messages::Critical);
    // The box starts with the standard read-failure text on its own line and then gives the
    // server's error naming the renamed table.
    QVERIFY2(told.text.startsWith(msgSelectFailed + '\n') && told.text.contains(table + "' doesn't exist"),
             qPrintable(messageLog()));

    // The table is still renamed, so Save must add one more box naming it and store nothing.
    click(editor.get(), "btnSave");

    QCOMPARE(MessageRecorder::messages().size(), 2);
    QVERIFY2(MessageRecorder::last().text.contains(table + "' doesn't exist"), qPrintable(messageLog()));
    // A list that failed to read would have shown a blank choice, and storing it would have
    // changed this value.
    QCOMPARE(TestSupport::queryValue(stored).toString(), expected);
}

void tst_failedreads::editorWithAnUnreadRecordKeepsIt_data()
{
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QString>("table"); // renamed by another session while the editor opens
    QTest::addColumn<std::function<QDialog *()>>("open");
    QTest::addColumn<QString>("save"); // the button; a disabled one refuses by being so

    using Open = std::function<QDialog *()>;
    QTest::newRow("fiscal year") << QStringList{"insert into fiscalyear (FiscalYearId, `from`, `to`, IsClosed) "
                                                "values (9, '2030-03-01', '2031-02-28', 1)"}
                                 << "fiscalyear" << Open([] { return new frmFiscalYear(nullptr, 9); }) << "btnSave";
    QTest::newRow("currency") << QStringList{"insert into currencies values (9, 'Dinar', 'JD', 0)"} << "currencies"
                              << Open([] { return new frmCurrencies(nullptr, 9); }) << "btnSave";
    QTest::newRow("category") << QStringList{"insert into itemcategories values (4, 'Dairy')"} << "itemcategories"
                              << Open([] { return new frmCategories(nullptr, 4); }) << "btnSave";
    QTest::newRow("unit") << QStringList{} << "uom" << Open([] { return new frmUOM(nullptr, 2); }) << "btnSave";
    QTest::newRow("warehouse") << QStringList{} << "warehouses" << Open([] { return new frmWarehouses(nullptr, 1); })
                               << "btnSave";
    QTest::newRow("department") << QStringList{"insert into departments values (4, 'Sales')"} << "departments"
                                << Open([] { return new frmDepartments(nullptr, 4); }) << "btnSave";
    QTest::newRow("user") << QStringList{} << "users" << Open([] { return new frmUsers(nullptr, 1); }) << "btnSave";
    QTest::newRow("person") << QStringList{} << "persons" << Open([] { return new frmPersons(nullptr, 1); })
                            << "btnSave";
    QTest::newRow("account") << QStringList{} << "accounts" << Open([] { return new frmAccounts(nullptr, 109); })
                             << "btnSave";
    QTest::newRow("item") << QStringList{"insert into itemcategories values (1, 'Food')",
                                         "insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, Warranty, "
                                         "IsActive, ValidityInDays) values (5, 'A-1', 'Rice', 1, 1, 0, b'1', 0)"}
                          << "items" << Open([] { return new frmItems(nullptr, 5); }) << "btnSave";
    QTest::newRow("employee") << QStringList{} << "employees" << Open([] { return new frmEmployees(nullptr, 1); })
                              << "btnSave";
    QTest::newRow("customer") << QStringList{"insert into customers (CustomerId, CustomerName, CustomerPersonId, "
                                             "IsActive) values (1, 'Acme', 1, b'1')"}
                              << "customers" << Open([] { return new frmCustomers(nullptr, 1); }) << "btnSave";
    QTest::newRow("vendor") << QStringList{"insert into vendors (VendorId, VendorName, IsActive) values (1, 'Nile', b'1')"}
                            << "vendors" << Open([] { return new frmVendors(nullptr, 1); }) << "btnSave";
    QTest::newRow("company details") << QStringList{} << "companyinfo" << Open([] { return new frmCompanyInfo(nullptr); })
                                     << "btnSave";
    // Settings saves through btnSaveAndClose, since it has no plain Save button.
    QTest::newRow("settings") << QStringList{} << "accountsdefaults" << Open([] { return new frmSettings(nullptr); })
                              << "btnSaveAndClose";
}

// The form shows its defaults where the record did not load (a fiscal year not closed, an
// empty name): a save would store them over the record, or store the record anew.
void tst_failedreads::editorWithAnUnreadRecordKeepsIt()
{
    QFETCH(QStringList, fixture);
    QFETCH(QString, table);
    QFETCH(std::function<QDialog *()>, open);
    QFETCH(QString, save);
    for (const QString &sql : fixture)
        EXEC_SQL(sql);
    // Taken before the break, while the table can still be read.
    const QString before = storedRows(table);
    // The table is renamed only while the window opens and is renamed back before Save. That way
    // the save could reach the table, and the refusal has to come from the failed read, not from a
    // second error.
    QCOMPARE(renameOnSecondConnection({table}, "%1", "%1_gone"), QString());
    const std::unique_ptr<QDialog> editor(open());
    QCOMPARE(renameOnSecondConnection({table}, "%1_gone", "%1"), QString());

    QCOMPARE(MessageRecorder::messages().size(), 1);
    QVERIFY2(MessageRecorder::last().text.startsWith(msgSelectFailed + '\n')
                 && MessageRecorder::last().text.contains(table + "' doesn't exist"),
             qPrintable(messageLog()));

    // The button is looked up by its object name, as given in the data row.
    auto *button = editor->findChild<QPushButton *>(save);
    QVERIFY(button);
    // A disabled button already refuses the save, so only an enabled one is clicked and checked
    // for a refusal message.
    if (button->isEnabled()) {
        click(editor.get(), qPrintable(save));
        QCOMPARE(MessageRecorder::messages().size(), 2);
        // The refusal repeats the table named in the first failure.
        QVERIFY2(MessageRecorder::last().text.startsWith(refusedAsUnread)
                     && MessageRecorder::last().text.contains(table + "' doesn't exist"),
                 qPrintable(messageLog()));
    }
    // Checked in both cases: the rows match the snapshot taken before the window opened.
    QCOMPARE(storedRows(table), before);
}

void tst_failedreads::newAfterAnUnreadRecordSavesAFreshOne_data()
{
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QStringList>("broken"); // by another session while the editor opens, then mended
    QTest::addColumn<std::function<QDialog *()>>("open");
    QTest::addColumn<QStringList>("given"); // "field=value" after New
    QTest::addColumn<QString>("added");     // counts the fresh record

    using Open = std::function<QDialog *()>;
    // A table renamed fails the record's read alone where no list of the editor reads it; a
    // column renamed, where one does.
    const auto table = [](const QString &name) {
        return QStringList{QString("RENAME TABLE %1 TO %1_gone").arg(name), QString("RENAME TABLE %1_gone TO %1").arg(name)};
    };
    const auto column = [](const QString &table, const QString &name) {
        // The table is filled in first and the column names later. Example: column("users",
        // "Username") gives "ALTER TABLE users RENAME COLUMN Username TO Username_gone" and the
        // rename back.
        const QString rename = QString("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(table);
        return QStringList{rename.arg(name, name + "_gone"), rename.arg(name + "_gone", name)};
    };
    QTest::newRow("category") << QStringList{"insert into itemcategories values (4, 'Dairy')"}
                              << table("itemcategories") << Open([] { return new frmCategories(nullptr, 4); })
                              << QStringList{"txtCategory=Eggs"}
                              << "select count(*) from itemcategories where Category = 'Eggs'";
    QTest::newRow("unit") << QStringList{} << table("uom") << Open([] { return new frmUOM(nullptr, 2); })
                          << QStringList{"txtUOM=Crate"} << "select count(*) from uom where UOM = 'Crate'";
    QTest::newRow("warehouse") << QStringList{} << table("warehouses")
                               << Open([] { return new frmWarehouses(nullptr, 1); }) << QStringList{"txtName=South"}
                               << "select count(*) from warehouses where WarehouseName = 'South'";
    QTest::newRow("currency") << QStringList{"insert into currencies values (9, 'Dinar', 'JD', 0)"}
                              << table("currencies") << Open([] { return new frmCurrencies(nullptr, 9); })
                              << QStringList{"txtCurrency=Riyal"}
                              << "select count(*) from currencies where Currency = 'Riyal'";
    // A new account needs a currency, a number and a name before it can be saved.
    QTest::newRow("account") << QStringList{} << table("accounts") << Open([] { return new frmAccounts(nullptr, 109); })
                             << QStringList{"cmbCurrency=EGP - Egyptian Pound", "txtAccountNo=10950", "txtAccount=Till"}
                             << "select count(*) from accounts where Description = 'Till'";
    QTest::newRow("department") << QStringList{"insert into departments values (4, 'Sales')"}
                                << table("departments") << Open([] { return new frmDepartments(nullptr, 4); })
                                << QStringList{"txtDepartment=Stores"}
                                << "select count(*) from departments where Department = 'Stores'";
    // A new user needs an employee who does not have a login yet, so Sara is added as a person and
    // an employee.
    QTest::newRow("user") << QStringList{"insert into persons (PersonId, PersonName) values (2, 'Sara')",
                                         "insert into employees (EmployeeId, EmployeePersonId, JobTitle, IsActive) "
                                         "values (2, 2, 'Clerk', b'1')"}
                          << column("users", "Username") << Open([] { return new frmUsers(nullptr, 1); })
                          << QStringList{"cmbEmployee=Sara: Clerk", "txtUsername=sara", "txtPassword=pw",
                                         "txtPasswordConfirm=pw"}
                          << "select count(*) from users where Username = 'sara'";
    QTest::newRow("person") << QStringList{} << table("persons") << Open([] { return new frmPersons(nullptr, 1); })
                            << QStringList{"txtName=Sara"} << "select count(*) from persons where PersonName = 'Sara'";
    QTest::newRow("item") << QStringList{"insert into itemcategories values (1, 'Food')",
                                         "insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, Warranty, "
                                         "IsActive, ValidityInDays) values (5, 'A-1', 'Rice', 1, 1, 0, b'1', 0)"}
                          << table("items") << Open([] { return new frmItems(nullptr, 5); })
                          << QStringList{"txtItemName=Beans", "cmbCategory=Food"}
                          << "select count(*) from items where ItemName = 'Beans'";
    QTest::newRow("employee") << QStringList{"insert into persons (PersonId, PersonName) values (2, 'Sara')"}
                              << column("employees", "Notes") << Open([] { return new frmEmployees(nullptr, 1); })
                              << QStringList{"cmbPersons=Sara", "txtJobTitle=Clerk"}
                              << "select count(*) from employees where JobTitle = 'Clerk'";
    QTest::newRow("customer") << QStringList{"insert into customers (CustomerId, CustomerName, CustomerPersonId, "
                                             "IsActive) values (1, 'Acme', 1, b'1')"}
                              << table("customers") << Open([] { return new frmCustomers(nullptr, 1); })
                              << QStringList{"txtCustomerName=Delta", "cmbPersons=Default Person"}
                              << "select count(*) from customers where CustomerName = 'Delta'";
    QTest::newRow("vendor") << QStringList{"insert into vendors (VendorId, VendorName, IsActive) values (1, 'Nile', b'1')"}
                            << table("vendors") << Open([] { return new frmVendors(nullptr, 1); })
                            << QStringList{"txtVendorName=Delta"}
                            << "select count(*) from vendors where VendorName = 'Delta'";
}

// New leaves the record that could not be read: what the user then types is a record of
// its own, and its save is not refused for the read that failed before it.
void tst_failedreads::newAfterAnUnreadRecordSavesAFreshOne()
{
    QFETCH(QStringList, fixture);
    QFETCH(QStringList, broken);
    QFETCH(std::function<QDialog *()>, open);
    QFETCH(QStringList, given);
    QFETCH(QString, added);
    for (const QString &sql : fixture)
        EXEC_SQL(sql);
    // Broken only while the window opens and mended right after, so the later save runs against
    // sound tables.
    EXEC_SQL_ON_SECOND_CONNECTION(broken.first());
    const std::unique_ptr<QDialog> editor(open());
    EXEC_SQL_ON_SECOND_CONNECTION(broken.last());
    QCOMPARE(MessageRecorder::messages().size(), 1);
    // Clears the one expected box, so the check after Save sees only what New and Save produced.
    MessageRecorder::clear();

    click(editor.get(), "btnNew");
    // Each entry sets the named widget to the value after the equals sign, and an empty result is
    // expected.
    QCOMPARE(fillIn(editor.get(), given), QString());
    click(editor.get(), "btnSave");

    // No box at all: New must have cleared what the failed read left behind.
    QCOMPARE(messageLog(), QString());
    // Exactly one record with the typed value, so the save stored it once.
    QCOMPARE(TestSupport::queryValue(added).toInt(), 1);
}

void tst_failedreads::openingTellsOneFailedRead_data()
{
    QTest::addColumn<QStringList>("tables"); // renamed before the window opens
    QTest::addColumn<std::function<QDialog *()>>("open");

    using Open = std::function<QDialog *()>;
    // Ten lists read the same table, so a box for each would give ten.
    QTest::newRow("settings: its ten account lists") << QStringList{"accounts"}
                                                     << Open([] { return new frmSettings(nullptr); });
    QTest::newRow("sales invoice: customers and warehouses") << QStringList{"customers", "warehouses"}
                                                             << Open([] { return new frmSalesInvoice(nullptr); });
    QTest::newRow("purchase invoice: vendors and warehouses") << QStringList{"vendors", "warehouses"}
                                                              << Open([] { return new frmPurchaseInvoice(nullptr); });
    QTest::newRow("purchase order: vendors and warehouses") << QStringList{"vendors", "warehouses"}
                                                            << Open([] { return new frmPurchaseOrder(nullptr); });
    QTest::newRow("sales order: customers") << QStringList{"customers"}
                                            << Open([] { return new frmSalesOrder(nullptr); });
    QTest::newRow("sales quote: customers") << QStringList{"customers"}
                                            << Open([] { return new frmSalesQuote(nullptr); });
    QTest::newRow("sales refund: customers") << QStringList{"customers"}
                                             << Open([] { return new frmSalesRefund(nullptr); });
    QTest::newRow("purchase refund: vendors") << QStringList{"vendors"}
                                              << Open([] { return new frmPurchaseRefund(nullptr); });
    // Customer 1 loads, and only the read of its last sale fails.
    QTest::newRow("customer: the last sale's date") << QStringList{"salesinvoice"}
                                                    << Open([] { return new frmCustomers(nullptr, 1); });
    QTest::newRow("vendor: the last purchase's date") << QStringList{"purchaseinvoice"}
                                                      << Open([] { return new frmVendors(nullptr, 1); });
}

// A server that fails a window's reads as it opens is told once, by the first failure:
// one box for one action, naming the table, never as many boxes as the window has lists,
// and never a date hidden without a word.
void tst_failedreads::openingTellsOneFailedRead()
{
    QFETCH(QStringList, tables);
    QFETCH(std::function<QDialog *()>, open);
    // Each row opens without a settings file left behind by an earlier one.
    QFile::remove(TestSupport::settingsPath());
    // Customer 1 and vendor 1 give the customer and vendor windows a record to open.
    EXEC_SQL("insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values (1, 'Acme', 1, b'1')");
    EXEC_SQL("insert into vendors (VendorId, VendorName, ContactPersonId, IsActive) values (1, 'Nile', 1, b'1')");
    // Every listed table is renamed before the window is built, so several of its reads fail.
    QCOMPARE(renameOnSecondConnection(tables, "%1", "%1_gone"), QString());

    const std::unique_ptr<QDialog> window(open());

    // However many reads fail, only one box appears.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    const TestSupport::Message told = MessageRecorder::last();
    QCOMPARE(told.kind, Messages::Critical);
    QVERIFY2(told.text.startsWith(msgSelectFailed + '\n') && told.text.contains("' doesn't exist"),
             qPrintable(messageLog()));
    // Whichever listed table the window reads first may be the one named, so any of them is
    // accepted.
    QVERIFY2(std::any_of(tables.cbegin(), tables.cend(),
                         [&](const QString &table) { return told.text.contains(table + "' doesn't exist"); }),
             qPrintable(messageLog()));
}

ZARPO_TEST_MAIN(tst_failedreads)
#include "tst_failedreads.moc"
