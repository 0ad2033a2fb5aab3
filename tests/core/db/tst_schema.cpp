/*
 * Checks what a freshly created company database holds: its tables and views, seeded rows, column
 * order, foreign keys and cascades, chart of accounts, default accounts and currency,
 * administrator login, server behaviour and the results of the document views. The helpers
 * valueOf, errorOf and namesOf run SQL on the default connection and reduce the result to text, an
 * error number or a list that QCOMPARE can print. The fixture field remembers which company is
 * loaded, so tests that only read share one rebuild. Tests that write to the seed company do so in
 * a transaction that cleanup rolls back.
 */
#include "tests/support/testsupport.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The tables the script fills, with their row counts; every other table starts empty.
const QVector<QPair<QString, int>> seededTables = {
    {"accounts", 36}, {"accountsdefaults", 1}, {"accounttypes", 5}, {"companyinfo", 1},
    {"currencies", 3}, {"employees", 1},       {"itemtypes", 2},    {"persons", 1},
    {"pricetypes", 3}, {"uom", 8},             {"users", 1},        {"warehouses", 2},
};

// The first column of the first row as text. A failure comes back as the server's
// error text, so that a comparison shows why.
QString valueOf(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(sql))
        return "error: " + query.lastError().text();
    // A query that returns no row, such as a join whose link is broken, reads as "no row" rather
    // than as an empty value, so it never matches an expected empty result.
    if (!query.next())
        return "no row";
    // An aggregate without group by returns one row even when nothing matches, and a group_concat
    // over no rows gives NULL, which reads as empty text. Several tests compare against an empty
    // QString to mean no offending rows.
    return query.value(0).toString();
}

// The server's error number for the statement, 0 when it succeeds.
int errorOf(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database());
    query.exec(sql);
    // The native error code is text. On success it is empty and toInt turns it into 0, which is
    // how a statement expected to succeed is written in the data tables.
    return query.lastError().nativeErrorCode().toInt();
}

// Gives the first column of every row, in the order the query returns them. A failing statement is
// not reported and gives an empty list, which then shows up as a mismatch in the test that
// compares it.
QStringList namesOf(const QString &sql)
{
    QStringList names;
    QSqlQuery query(QSqlDatabase::database());
    query.exec(sql);
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace

// Each private slot is a Qt Test function. Each _data slot fills the table that its namesake reads
// with QFETCH, and the test runs once per row.
class tst_schema : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void tablesAndViews();
    void seedRowCounts_data();
    void seedRowCounts();
    void columnOrder_data();
    void columnOrder();
    void firstNewIds_data();
    void firstNewIds();
    void foreignKeys_data();
    void foreignKeys();
    void chartOfAccounts_data();
    void chartOfAccounts();
    void defaultAccounts_data();
    void defaultAccounts();
    void oneDefaultCurrency();
    void administratorCanLogIn();
    void serverSettings_data();
    void serverSettings();
    void documentViews_data();
    void documentViews();

private:
    // Which company the connection holds: none known, the untouched seed company, or a fresh
    // company filled with the documents of useDocumentCompany.
    enum class Fixture { None, Seed, Documents };

    void useSeedCompany();
    QString useDocumentCompany();

    // Starts at None, so the first test that asks for either company builds it. Code that commits
    // changes sets it back to None, so the next useSeedCompany or useDocumentCompany rebuilds
    // instead of reusing a changed database.
    Fixture fixture = Fixture::None;
};

// Tests that write to the seed company do so inside a transaction, so that the next test
// still finds the company as the script left it.
void tst_schema::cleanup()
{
    // Runs after every test function and every data row. foreignKeys and serverSettings open a
    // transaction, so rolling back here removes their rows and keeps the seed company reusable by
    // later tests.
    QSqlDatabase::database().rollback();
}

// Builds a fresh seed company only when another state is loaded, so a run of read-only tests pays
// for one rebuild.
void tst_schema::useSeedCompany()
{
    if (fixture == Fixture::Seed)
        return;
    TestSupport::freshCompany();
    fixture = Fixture::Seed;
}

void tst_schema::tablesAndViews()
{
    useSeedCompany();
    // Shared tail of the queries below. database() limits them to the current schema, and the
    // trailing space lets an "and ..." condition follow directly.
    const QString inSchema = "from information_schema.tables where table_schema = database() ";

    // These counts fail on any table or view added or dropped, so they must change together with
    // the script.
    QCOMPARE(valueOf("select count(*) " + inSchema + "and table_type = 'BASE TABLE'"), QString("41"));
    QCOMPARE(valueOf("select count(*) " + inSchema + "and table_type = 'VIEW'"), QString("25"));
    // The deletes of the program rely on foreign keys and cascades, which only InnoDB enforces.
    QCOMPARE(valueOf("select group_concat(table_name) " + inSchema
                     + "and table_type = 'BASE TABLE' and engine <> 'InnoDB'"),
             QString());

    // A view made over a placeholder fails only when read, if the view that replaced the
    // placeholder lacks a column it names.
    for (const QString &view : namesOf("select table_name " + inSchema + "and table_type = 'VIEW'")) {
        // limit 1 keeps each read cheap while still making the server resolve every column the
        // view names. A failure reports the view name with the server's text.
        QSqlQuery query(QSqlDatabase::database());
        QVERIFY2(query.exec("select * from " + view + " limit 1"),
                 qPrintable(view + ": " + query.lastError().text()));
    }

    // Collects every base table that has at least one row. The result must be exactly the
    // seededTables names, so a script that fills an extra table or leaves a seeded one empty fails
    // here.
    QStringList filled;
    for (const QString &table : namesOf("select table_name " + inSchema + "and table_type = 'BASE TABLE'")) {
        if (valueOf("select count(*) from " + table) != "0")
            filled << table;
    }
    QStringList seeded;
    for (const auto &table : seededTables)
        seeded << table.first;
    // Both lists are sorted and joined, so the comparison ignores order and a failure prints the
    // two full lists side by side.
    filled.sort();
    seeded.sort();
    QCOMPARE(filled.join(", "), seeded.join(", "));
}

void tst_schema::seedRowCounts_data()
{
    // One row per seededTables entry, named after the table, so a failure names the table whose
    // count changed.
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    for (const auto &table : seededTables)
        QTest::newRow(qPrintable(table.first)) << table.first << table.second;
}

void tst_schema::seedRowCounts()
{
    QFETCH(QString, table);
    QFETCH(int, rows);
    useSeedCompany();
    // valueOf returns the count as text, so the expected number is turned into text too. An error
    // in the statement shows as the server's message instead of a number.
    QCOMPARE(valueOf("select count(*) from " + table), QString::number(rows));
}

// The tables that windows read with "select *", taking the values by position.
void tst_schema::columnOrder_data()
{
    // Each row gives the complete column list in storage order. Any added, dropped, renamed or
    // moved column therefore changes the list and fails the row.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("persons") << "persons"
        << QStringList{"PersonId", "PersonName", "Street1", "Street2", "City", "Province", "PostalCode",
                       "Country", "Phone1", "Phone2", "Fax", "EMail", "Website"};
    QTest::newRow("accounts") << "accounts"
        << QStringList{"AccountId", "AccountNo", "Description", "DescriptionAr", "TypeId", "CurrencyId",
                       "ParentAccountId", "IsPredefined"};
    QTest::newRow("characteristics") << "characteristics"
        << QStringList{"CharacteristicId", "EmployeeId", "Characteristic", "Value"};
    QTest::newRow("currencies") << "currencies"
        << QStringList{"CurrencyId", "Currency", "CurrencySymbol", "IsDefault"};
    QTest::newRow("customers") << "customers"
        << QStringList{"CustomerId", "CustomerName", "CustomerPersonId", "SalesPersonId", "CustomerSince",
                       "IsActive", "ShipToPersonId", "RevenuAccountId", "ExpensesAccountId",
                       "DefaultPriceTypeId", "StandardDiscount", "Notes"};
    QTest::newRow("departments") << "departments" << QStringList{"DepartmentId", "Department"};
    QTest::newRow("fiscalyear") << "fiscalyear" << QStringList{"FiscalYearId", "From", "To", "IsClosed"};
    QTest::newRow("itemcategories") << "itemcategories" << QStringList{"ItemCategoryId", "Category"};
    QTest::newRow("items") << "items"
        << QStringList{"ItemId", "ItemNo", "ItemName", "TypeId", "Barcode", "CategoryId", "Warranty",
                       "IsActive", "DefaultVendorId", "VendorItemNo", "ValidityInDays"};
    QTest::newRow("purchaseorder") << "purchaseorder"
        << QStringList{"PurchaseOrderId", "PurchaseOrderNo", "EmployeeId", "VendorId", "Date",
                       "ShipToWarehouseID", "ShipDate", "ExpireDate", "Subtotal", "Freight", "Total",
                       "Comments"};
    QTest::newRow("salesorder") << "salesorder"
        << QStringList{"SalesOrderId", "SalesOrderNo", "SalesQuoteId", "EmployeeId", "CustomerId",
                       "ShipToType", "Date", "ShipDate", "Subtotal", "Freight", "Total", "PaymentMethod",
                       "DepositPaid", "Comments"};
    QTest::newRow("salesquote") << "salesquote"
        << QStringList{"SalesQuoteId", "SalesQuoteNo", "EmployeeId", "CustomerId", "ShipToType", "Date",
                       "ShipDate", "ExpireDate", "Subtotal", "Freight", "Total", "Comments"};
    QTest::newRow("uom") << "uom" << QStringList{"UOMId", "UOM"};
    QTest::newRow("users") << "users" << QStringList{"UserId", "EmployeeId", "Username", "Password"};
    QTest::newRow("vendors") << "vendors"
        << QStringList{"VendorId", "VendorName", "ContactPersonId", "VendorSince", "IsActive",
                       "ExpensesAccountId", "RevenuAccountId", "Notes"};
    QTest::newRow("warehouses") << "warehouses"
        << QStringList{"WarehouseId", "WarehouseName", "Address1", "Address2", "City", "State", "Country",
                       "Phone", "Fax", "IsActive", "DeactivationDate"};
}

void tst_schema::columnOrder()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    useSeedCompany();
    // ordinal_position follows the table definition, which is the order a select * returns. The
    // table name is pasted into the SQL text, so it must be a plain identifier.
    QCOMPARE(namesOf("select column_name from information_schema.columns where table_schema = database() "
                     "and table_name = '" + table + "' order by ordinal_position"),
             columns);
}

// The newest entry of a combo is the one with the largest id, so the ids of the first
// rows users add are part of what the script gives.
void tst_schema::firstNewIds_data()
{
    // insert is committed outright, outside any transaction, and id is the value that
    // last_insert_id must then report.
    QTest::addColumn<QString>("insert");
    QTest::addColumn<int>("id");

    // Only AccountNo, Description and TypeId are given; the id is generated by the table when the
    // row is stored.
    QTest::newRow("first account added") << "insert into accounts (AccountNo, Description, TypeId) "
                                            "values ('10900', 'Petty Cash', 1)" << 117;
    QTest::newRow("first customer added") << "insert into customers (CustomerName) values ('Client')" << 3;
    QTest::newRow("first department added") << "insert into departments (Department) values ('Sales')" << 1;
}

void tst_schema::firstNewIds()
{
    QFETCH(QString, insert);
    QFETCH(int, id);
    // A rolled-back insert still uses up its id: each case needs a company of its own.
    TestSupport::freshCompany();
    // The insert stays committed in this company, so the field is reset and the next test that
    // wants the seed company rebuilds it.
    fixture = Fixture::None;
    EXEC_SQL(insert);
    // last_insert_id is read on the same connection right after the insert, which is the scope it
    // reports for.
    QCOMPARE(valueOf("select last_insert_id()"), QString::number(id));
}

void tst_schema::foreignKeys_data()
{
    // The fixture rows are inserted first. Then statement runs and must return error, where 0
    // means success. Finally check, a count query, must give remaining.
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("check");
    QTest::addColumn<int>("remaining");

    // The server error number that each refused delete must return.
    const int refused = 1451;
    // Shared fixture rows. Item 1 lets the detail rows below name an item. employee2 stands on
    // person 2, so every case using employee2 also inserts person2 before it.
    const QString item = "insert into items (ItemId, ItemName, TypeId) values (1, 'Bolt', 1)";
    const QString employee2 = "insert into employees (EmployeeId, EmployeePersonId) values (2, 2)";
    const QString person2 = "insert into persons (PersonId, PersonName) values (2, 'Nadia')";

    QTest::newRow("a customer's contact person is kept")
        << QStringList{person2, "insert into customers (CustomerId, CustomerPersonId) values (1, 2)"}
        << "delete from persons where PersonId = 2" << refused
        << "select count(*) from persons where PersonId = 2" << 1;
    // The delete succeeds here, and the customer row still holds the missing person's id: the test
    // expects no foreign key on ShipToPersonId, and the check counts the customer rather than the
    // person.
    QTest::newRow("a person named only as ship-to card can go, the customer keeps the dangling id")
        << QStringList{person2, "insert into customers (CustomerId, ShipToPersonId) values (1, 2)"}
        << "delete from persons where PersonId = 2" << 0
        << "select count(*) from customers where ShipToPersonId = 2" << 1;
    QTest::newRow("an employee named by a document is kept")
        << QStringList{person2, employee2, "insert into salesinvoice (SalesInvoiceId, EmployeeId) values (1, 2)"}
        << "delete from employees where EmployeeId = 2" << refused
        << "select count(*) from employees where EmployeeId = 2" << 1;
    // Employee 7 stands on person 2 and there is no person 7: the customer row can only
    // be stored when its sales person refers to employees.
    QTest::newRow("a customer's sales person is an employee, and is kept")
        << QStringList{person2, "insert into employees (EmployeeId, EmployeePersonId) values (7, 2)",
                       "insert into customers (CustomerId, SalesPersonId) values (1, 7)"}
        << "delete from employees where EmployeeId = 7" << refused
        << "select count(*) from employees where EmployeeId = 7" << 1;
    // There is no fixture: the case relies on the seed chart giving account 10000 children, so its
    // delete is refused.
    QTest::newRow("an account with child accounts is kept")
        << QStringList() << "delete from accounts where AccountNo = '10000'" << refused
        << "select count(*) from accounts where AccountNo = '10000'" << 1;
    // Account 109 comes from the seed chart, and the journal line naming it must block its delete.
    QTest::newRow("an account named by a journal line is kept")
        << QStringList{"insert into generaljournal (GeneralJournalId, JournalDate) values (1, '2024-01-01')",
                       "insert into generaljournaltransactions (GeneralJournalId, AccountId, Debit) values (1, 109, 5)"}
        << "delete from accounts where AccountId = 109" << refused
        << "select count(*) from accounts where AccountId = 109" << 1;
    // Again there is no fixture; the case relies on seeded accounts naming currency 2.
    QTest::newRow("a currency named by accounts is kept")
        << QStringList() << "delete from currencies where CurrencyId = 2" << refused
        << "select count(*) from currencies where CurrencyId = 2" << 1;
    // Order 1 names quote 1, so the delete is refused, and the check confirms that the three quote
    // lines were not removed either.
    QTest::newRow("a quote named by an order is kept with its lines")
        << QStringList{item, "insert into salesquote (SalesQuoteId) values (1)",
                       "insert into salesquotedetails (SalesQuoteId, ItemId) values (1, 1), (1, 1), (1, 1)",
                       "insert into salesorder (SalesOrderId, SalesQuoteId) values (1, 1)"}
        << "delete from salesquote where SalesQuoteId = 1" << refused
        << "select count(*) from salesquotedetails where SalesQuoteId = 1" << 3;
    QTest::newRow("an invoice line named by a refund line is kept")
        << QStringList{item, "insert into salesinvoice (SalesInvoiceId) values (1)",
                       "insert into salesinvoicedetails (SalesInvoiceDetailsId, SalesInvoiceId, ItemId) values (1, 1, 1)",
                       "insert into salesrefund (SalesRefundId, SalesInvoiceId) values (1, 1)",
                       "insert into salesrefunddetails (SalesRefundId, SalesInvoiceDetailsId, ItemId) values (1, 1, 1)"}
        << "delete from salesinvoicedetails where SalesInvoiceDetailsId = 1" << refused
        << "select count(*) from salesinvoicedetails" << 1;

    // From here on, each delete of a header succeeds, and the check counts its child rows, which
    // the cascade must bring to 0.
    QTest::newRow("a journal entry takes its lines along")
        << QStringList{"insert into generaljournal (GeneralJournalId, JournalDate) values (1, '2024-01-01')",
                       "insert into generaljournaltransactions (GeneralJournalId, AccountId, Debit, Credit) "
                       "values (1, 109, 5, 0), (1, 114, 0, 5)"}
        << "delete from generaljournal where GeneralJournalId = 1" << 0
        << "select count(*) from generaljournaltransactions" << 0;
    QTest::newRow("an employee takes its characteristics along")
        << QStringList{person2, employee2,
                       "insert into characteristics (EmployeeId, Characteristic, Value) "
                       "values (2, 'Shift', 'Night'), (2, 'Car', 'Yes')"}
        << "delete from employees where EmployeeId = 2" << 0
        << "select count(*) from characteristics" << 0;
    QTest::newRow("an item takes its prices along")
        << QStringList{item, "insert into itemprices (ItemId, PriceTypeId, UOMId, Price) values (1, 1, 1, 2), (1, 3, 1, 3)"}
        << "delete from items where ItemId = 1" << 0
        << "select count(*) from itemprices" << 0;
    QTest::newRow("a sales quote takes its lines along")
        << QStringList{item, "insert into salesquote (SalesQuoteId) values (1)",
                       "insert into salesquotedetails (SalesQuoteId, ItemId) values (1, 1), (1, 1), (1, 1)"}
        << "delete from salesquote where SalesQuoteId = 1" << 0
        << "select count(*) from salesquotedetails" << 0;
    QTest::newRow("a sales order takes its lines along")
        << QStringList{item, "insert into salesorder (SalesOrderId) values (1)",
                       "insert into salesorderdetails (SalesOrderId, ItemId) values (1, 1), (1, 1)"}
        << "delete from salesorder where SalesOrderId = 1" << 0
        << "select count(*) from salesorderdetails" << 0;
    QTest::newRow("a sales invoice takes its lines along")
        << QStringList{item, "insert into salesinvoice (SalesInvoiceId) values (1)",
                       "insert into salesinvoicedetails (SalesInvoiceId, ItemId) values (1, 1), (1, 1)"}
        << "delete from salesinvoice where SalesInvoiceId = 1" << 0
        << "select count(*) from salesinvoicedetails" << 0;
    // Deleting the refund header succeeds and its line must go with it; only the refund lines are
    // counted, not the invoice line they name.
    QTest::newRow("a sales refund takes its lines along")
        << QStringList{item, "insert into salesinvoice (SalesInvoiceId) values (1)",
                       "insert into salesinvoicedetails (SalesInvoiceDetailsId, SalesInvoiceId, ItemId) values (1, 1, 1)",
                       "insert into salesrefund (SalesRefundId, SalesInvoiceId) values (1, 1)",
                       "insert into salesrefunddetails (SalesRefundId, SalesInvoiceDetailsId, ItemId) values (1, 1, 1)"}
        << "delete from salesrefund where SalesRefundId = 1" << 0
        << "select count(*) from salesrefunddetails" << 0;
    QTest::newRow("a purchase order takes its lines along")
        << QStringList{item, "insert into purchaseorder (PurchaseOrderId) values (1)",
                       "insert into purchaseorderdetails (PurchaseOrderId, ItemId) values (1, 1), (1, 1)"}
        << "delete from purchaseorder where PurchaseOrderId = 1" << 0
        << "select count(*) from purchaseorderdetails" << 0;
    QTest::newRow("a purchase invoice takes its lines along")
        << QStringList{item, "insert into purchaseinvoice (PurchaseInvoiceId) values (1)",
                       "insert into purchaseinvoicedetails (PurchaseInvoiceId, ItemId) values (1, 1), (1, 1)"}
        << "delete from purchaseinvoice where PurchaseInvoiceId = 1" << 0
        << "select count(*) from purchaseinvoicedetails" << 0;
    QTest::newRow("a purchase refund takes its lines along")
        << QStringList{item, "insert into purchaseinvoice (PurchaseInvoiceId) values (1)",
                       "insert into purchaseinvoicedetails (PurchaseInvoiceDetailsId, PurchaseInvoiceId, ItemId) values (1, 1, 1)",
                       "insert into purchaserefund (PurchaseRefundId, PurchaseInvoiceId) values (1, 1)",
                       "insert into purchaserefunddetails (PurchaseRefundId, PurchaseInvoiceDetailsId, ItemId) values (1, 1, 1)"}
        << "delete from purchaserefund where PurchaseRefundId = 1" << 0
        << "select count(*) from purchaserefunddetails" << 0;
}

void tst_schema::foreignKeys()
{
    QFETCH(QStringList, fixture);
    QFETCH(QString, statement);
    QFETCH(int, error);
    QFETCH(QString, check);
    QFETCH(int, remaining);
    useSeedCompany();
    // The transaction holds the fixture rows and any delete that succeeds, so cleanup's rollback
    // returns the seed company unchanged for the next row.
    QVERIFY(QSqlDatabase::database().transaction());
    for (const QString &sql : fixture)
        EXEC_SQL(sql);

    // errorOf gives 0 for a delete that succeeds, so one column covers both refused and allowed
    // deletes.
    QCOMPARE(errorOf(statement), error);
    QCOMPARE(valueOf(check), QString::number(remaining));
}

// Each query lists the account numbers that break the rule.
void tst_schema::chartOfAccounts_data()
{
    // Each query yields the offending account numbers joined by commas; when there are none, the
    // result reads as empty text.
    QTest::addColumn<QString>("offenders");

    // The left join keeps accounts whose TypeId matches no type, and the is null test reports
    // them. The regexp rejects numbers that are not all digits before AccountNo + 0 turns the text
    // into a number. Example: with StartNumber 10000 and EndNumber 19999, 10900 passes and 20100
    // is reported.
    QTest::newRow("every number lies in its type's range")
        << "select group_concat(a.AccountNo) from accounts a "
           "left join accounttypes t on t.AccountsTypeId = a.TypeId "
           "where t.AccountsTypeId is null or a.AccountNo not regexp '^[0-9]+$' "
           "or a.AccountNo + 0 not between t.StartNumber and t.EndNumber";
    // The accounts tree is built in one pass ordered by number.
    QTest::newRow("a parent's number sorts before its children's")
        << "select group_concat(c.AccountNo) from accounts c join accounts p on p.AccountId = c.ParentAccountId "
           "where c.AccountNo <= p.AccountNo";
    // A child whose parent itself has a parent means a third level. A parent and child of
    // different types are reported too.
    QTest::newRow("the chart has two levels of one type")
        << "select group_concat(c.AccountNo) from accounts c join accounts p on p.AccountId = c.ParentAccountId "
           "where p.ParentAccountId is not null or p.TypeId <> c.TypeId";
}

void tst_schema::chartOfAccounts()
{
    QFETCH(QString, offenders);
    useSeedCompany();
    // An empty result means no account breaks the rule.
    QCOMPARE(valueOf(offenders), QString());
}

// The settings window offers, for each default, only leaf accounts of one type; a default
// outside that list shows blank.
void tst_schema::defaultAccounts_data()
{
    // column is a field of accountsdefaults holding an account id; type is the TypeId that account
    // must have.
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("type");

    QTest::newRow("sales") << "SalesAccId" << 4;
    QTest::newRow("accounts receivable") << "AccountsReceivable" << 1;
    QTest::newRow("sales refunds") << "SalesRefundAccId" << 5;
    QTest::newRow("purchasing") << "PurchaseAccId" << 1;
    QTest::newRow("accounts payable") << "AccountsPayable" << 2;
    QTest::newRow("purchase refunds") << "PurchaseRefundAccId" << 4;
    QTest::newRow("payroll") << "PayrollAccId" << 5;
    QTest::newRow("safe") << "SafeAccId" << 1;
    QTest::newRow("cheque") << "CheckAccId" << 1;
    QTest::newRow("credit card") << "CreditCardAccId" << 1;
}

void tst_schema::defaultAccounts()
{
    QFETCH(QString, column);
    QFETCH(int, type);
    useSeedCompany();
    // Joins the defaults row to the account its column names and reports that account's type and
    // child count as one text; for sales the expected text is "type 4, children 0". A default
    // naming a missing account makes the join empty, which reads as "no row".
    QCOMPARE(valueOf("select concat('type ', a.TypeId, ', children ', "
                     "(select count(*) from accounts c where c.ParentAccountId = a.AccountId)) "
                     "from accountsdefaults d join accounts a on a.AccountId = d." + column),
             QString("type %1, children 0").arg(type));
}

void tst_schema::oneDefaultCurrency()
{
    useSeedCompany();
    // Counts the currencies flagged as default, so both none and two fail.
    QCOMPARE(valueOf("select count(*) from currencies where IsDefault = 1"), QString("1"));
}

// The login pre-fills this user name and password and joins user, employee and person.
void tst_schema::administratorCanLogIn()
{
    useSeedCompany();
    // Every join must find its row. A user whose employee or person is missing leaves no row, and
    // the comparison then shows "no row".
    QCOMPARE(valueOf("select p.PersonName from users u "
                     "join employees e on e.EmployeeId = u.EmployeeId "
                     "join persons p on p.PersonId = e.EmployeePersonId "
                     "where u.Username = 'admin' and u.Password = md5('tavle')"),
             QString("Default Person"));
}

void tst_schema::serverSettings_data()
{
    // setup is an optional statement run first inside the test's transaction. query is read with
    // valueOf and must give expected.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");

    // The script names its tables in lower case, so this row passes only if the server resolves a
    // name written in another case to them.
    QTest::newRow("a table spelt with capitals resolves")
        << QString() << "select count(*) from FiscalYear" << "0";
    // IsDefault + 0 turns the stored value into a number, and last_insert_id picks out the row
    // that setup just inserted.
    QTest::newRow("a NOT NULL column left out of an insert takes its implicit default")
        << "insert into currencies (Currency, CurrencySymbol) values ('Pound', 'GBP')"
        << "select IsDefault + 0 from currencies where CurrencyId = last_insert_id()" << "0";
    // Both views select an order id they do not group by.
    QTest::newRow("the open purchase order view runs")
        << QString() << "select count(*) from vw_purchaseorderqty" << "0";
    QTest::newRow("the open sales order view runs")
        << QString() << "select count(*) from vw_salesorderqty" << "0";
}

void tst_schema::serverSettings()
{
    QFETCH(QString, setup);
    QFETCH(QString, query);
    QFETCH(QString, expected);
    useSeedCompany();
    // The transaction lets cleanup undo the setup insert, so the seed company's currencies stay as
    // seedRowCounts and oneDefaultCurrency expect.
    QVERIFY(QSqlDatabase::database().transaction());
    if (!setup.isEmpty())
        EXEC_SQL(setup);
    QCOMPARE(valueOf(query), expected);
}

// One customer and one vendor with a few documents around item 1 (stock, "Each") and
// item 2 (a service). Returns the error of a statement that failed; empty when all ran.
QString tst_schema::useDocumentCompany()
{
    // All documentViews rows reuse the filled company; those rows only read, so there is nothing
    // to undo between them.
    if (fixture == Fixture::Documents)
        return QString();
    TestSupport::freshCompany();
    // Reset before inserting, so that if a statement fails partway the next call starts over from
    // a fresh company instead of reusing half the rows.
    fixture = Fixture::None;
    const QStringList statements = {
        "insert into items (ItemId, ItemNo, ItemName, TypeId) values (1, 'B1', 'Bolt', 1), (2, 'S1', 'Fitting', 2)",
        "insert into itemprices (ItemId, PriceTypeId, UOMId, Price) values (1, 3, 1, 12), (1, 1, 1, 11), (1, 3, 2, 130)",
        "insert into vendors (VendorId, VendorName) values (1, 'Supplier')",
        "insert into customers (CustomerId, CustomerName) values (1, 'Client')",
        // Ten bought into warehouse 1 over three lines; the newest line's price is neither
        // the first, the highest nor the lowest.
        "insert into purchaseinvoice (PurchaseInvoiceId, VendorId, Date, ShipToWarehouseID, Total, DepositPaid, PaymentMethod) "
        "values (1, 1, '2024-01-05', 1, 95, 0, '0')",
        "insert into purchaseinvoicedetails (PurchaseInvoiceDetailsId, PurchaseInvoiceId, ItemId, Quantity, UOMId, BasePrice) "
        "values (1, 1, 1, 3, 1, 6), (2, 1, 1, 3, 1, 9), (3, 1, 1, 4, 1, 7), (4, 1, 2, 1, 1, 20)",
        "insert into purchasepayments (PurchaseInvoiceId, PaymentDate, PaymentMethod, Amount) values (1, '2024-01-20', '0', 30)",
        "insert into purchaserefund (PurchaseRefundId, PurchaseInvoiceId, Date, Total, DepositPaid, PaymentMethod) "
        "values (1, 1, '2024-01-25', 20, 20, '0')",
        "insert into purchaserefunddetails (PurchaseRefundId, PurchaseInvoiceDetailsId, ItemId, Quantity, UOMId) "
        "values (1, 4, 2, 1, 1)",
        // Two down payments of 10 that differ only in payment method.
        "insert into salesorder (SalesOrderId, CustomerId, Date, PaymentMethod, DepositPaid) "
        "values (1, 1, '2024-01-08', '0', 10), (2, 1, '2024-01-08', '1', 10)",
        "insert into salesorderdetails (SalesOrderId, ItemId, Quantity, UOMId) values (1, 1, 5, 1), (2, 1, 2, 1), (2, 1, 3, 1)",
        // Invoice 1 is made from order 1 and sells from warehouse 1; invoice 2, made from no
        // order, sells from warehouse 2, where nothing was bought. Same day, same method.
        "insert into salesinvoice (SalesInvoiceId, SalesOrderId, WarehouseId, CustomerId, Date, Total, PaymentMethod, DepositPaid) "
        "values (1, 1, 1, 1, '2024-01-10', 60, '0', 30), (2, NULL, 2, 1, '2024-01-10', 40, '0', 0)",
        "insert into salesinvoicedetails (SalesInvoiceDetailsId, SalesInvoiceId, ItemId, Quantity, UOMId) "
        "values (1, 1, 1, 3, 1), (2, 1, 2, 1, 1), (3, 2, 1, 2, 1)",
        "insert into salespayments (SalesInvoiceId, PaymentDate, PaymentMethod, Amount) values (1, '2024-01-12', '0', 10)",
        "insert into salesrefund (SalesRefundId, SalesInvoiceId, Date, Total, DepositPaid, PaymentMethod) "
        "values (1, 1, '2024-01-15', 15, 15, '0')",
        "insert into salesrefunddetails (SalesRefundId, SalesInvoiceDetailsId, ItemId, Quantity, UOMId) values (1, 1, 1, 1, 1)",
    };
    // The statements run in list order, so every row is inserted after the rows it names.
    for (const QString &sql : statements)
        EXEC_SQL_OR_RETURN(sql);
    fixture = Fixture::Documents;
    return QString();
}

void tst_schema::documentViews_data()
{
    // query is read with valueOf, and expected is the text of its first value. The balance row
    // works out as 100 - 30 - 15 + 15 - 20 - 10 = 40: invoices less their deposits, then the
    // refund, which its repayment adds back, then the order deposits and the later payment.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");

    // Invoiced 100, paid 30 with the invoices, 20 with the orders and 10 later; the refund
    // of 15 was paid back in full.
    QTest::newRow("customer balance as the home page computes it")
        << "select ifnull(vw_customersales.TotalInvoice, 0) - ifnull(vw_customersales.TotalDeposit, 0) "
           "- ifnull(vw_customerrefunds.TotalRefund, 0) + ifnull(vw_customerrefunds.TotalRefundDeposit, 0) "
           "- ifnull(vw_customerorders.TotalOrderDeposit, 0) - ifnull(vw_customerpayments.TotalPayments, 0) "
           "from customers "
           "left join vw_customersales on vw_customersales.CustomerId = customers.CustomerId "
           "left join vw_customerrefunds on vw_customerrefunds.CustomerId = customers.CustomerId "
           "left join vw_customerorders on vw_customerorders.CustomerId = customers.CustomerId "
           "left join vw_customerpayments on vw_customerpayments.CustomerId = customers.CustomerId "
           "where customers.CustomerId = 1"
        << "40";
    // Invoices 1 and 2 share a date and a method, so their totals 60 + 40 = 100 and their deposits
    // 30 + 0 = 30 form one line.
    QTest::newRow("invoices of one day and method sum into one row")
        << "select group_concat(concat(Date, ' ', TotalInvoice, ' ', TotalDeposit)) from vw_customersalesdetailed"
        << "2024-01-10 100.00 30.00";
    // Refund 1 of 15 was paid back with a deposit of 15, so its line carries 15 on both sides.
    QTest::newRow("a refund paid back is a statement line with debit and credit")
        << "select group_concat(concat(TotalInvoice, ' ', TotalDeposit)) from vw_customerstatementofaccount "
           "where ActionType = 'Refund'"
        << "15.00 15.00";
    // Orders 1 and 2 each paid 10 on the same day, by methods '0' and '1'. Both lines must stay
    // instead of merging into one.
    QTest::newRow("equal down payments by two methods are both statement lines")
        << "select group_concat(TotalDeposit) from vw_customerstatementofaccount where ActionType = 'Downpayment'"
        << "10.00,10.00";
    // The purchase payment and its invoice carry different dates, and the view must show the
    // payment's date.
    QTest::newRow("a vendor payment is dated by its payment date")
        << "select group_concat(Date) from vw_vendorpaymentsdetailed" << "2024-01-20";
    // Likewise, the refund's own date must show, not the invoice's.
    QTest::newRow("a vendor refund is dated by the refund")
        << "select group_concat(Date) from vw_vendorrefundsdetailed" << "2024-01-25";
    // In warehouse 1, 3 + 3 + 4 = 10 were bought, 3 sold on invoice 1 and 1 refunded, so 10 - 0 -
    // 3 + 1 = 8. Warehouse 2 bought nothing and sold 2 on invoice 2, giving -2, and it must still
    // have a row.
    QTest::newRow("stock on hand per warehouse, negative where never bought")
        << "select group_concat(concat(WarehouseId, ':', purchased - PurchaseRefunds - sold + SalesRefunds) "
           "order by WarehouseId) from vw_iteminventory where ItemId = 1"
        << "1:8,2:-2";
    // There is one row per warehouse holding item 1, so both stock figures, -2 and 8, appear.
    QTest::newRow("stock value rows follow warehouses too")
        << "select group_concat(QOH order by QOH) from vw_itemcapital where ItemId = 1" << "-2,8";
    // Warehouse 1 holds 8, and the newest purchase line of item 1 cost 7, so 8 × 7 = 56. The first
    // price 6, the highest 9 or the average 7.3 would give another figure.
    QTest::newRow("purchase capital uses the newest purchase line")
        << "select PurchaseCapital from vw_itemcapital where ItemId = 1 and QOH = 8" << "56";
    // Item 2 was bought, sold and refunded, yet none of the three stock views may list it. Adding
    // the three counts lets one number cover them all.
    QTest::newRow("a service item has no stock row")
        << "select (select count(*) from vw_iteminventory where ItemId = 2) "
           "+ (select count(*) from vw_capitalinventory where ItemId = 2) "
           "+ (select count(*) from vw_itemcapital where ItemId = 2)"
        << "0";
    // Order 1 became invoice 1 and drops out. Order 2's two lines of 2 and 3 units of item 1 sum
    // to 5.
    QTest::newRow("an invoiced order leaves the open orders, lines of one unit sum")
        << "select group_concat(concat(salesorderId, ' ', ItemNo, ' ', UOM, ' ', OrderSalesQty)) from vw_salesorderqty"
        << "2 B1 Each 5";
    // Item 1 has prices in units 1 and 2. Each unit must be listed once, although unit 1 carries
    // two price types.
    QTest::newRow("an item priced in two units has two rows of units")
        << "select group_concat(UOMId order by UOMId) from vw_itemuom where ItemId = 1" << "1,2";
}

void tst_schema::documentViews()
{
    QFETCH(QString, query);
    QFETCH(QString, expected);
    // The company must build without error before the query runs; a failing insert shows its error
    // text here.
    QCOMPARE(useDocumentCompany(), QString());
    QCOMPARE(valueOf(query), expected);
}

ZARPO_TEST_MAIN(tst_schema)
#include "tst_schema.moc"
