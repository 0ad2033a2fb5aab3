/*
 * Builds three small bench companies on the test server before any test runs, two from the same
 * seed and one from the next seed. It then checks them with SQL: row counts against the requested
 * sizes, table checksums for reproducibility, foreign keys, bookkeeping rules and the rows the
 * home page draws on. generate() wraps one BenchGenerator run with fixed sizes, date and
 * connection count, and keeps its error text in lastError. initTestCase() makes the first company
 * the default database, so unqualified queries read it. The last tests open the refund windows on
 * that company, and exercise keeping and refusing with the second database and a throwaway one;
 * cleanupTestCase() drops the three companies.
 */
#include "tests/support/testsupport.h"

#include "bench/benchgenerator.h"
#include "core/db/companydb.h"
#include "purchasing/frmPurchaseRefund.h"
#include "sales/invoices/frmSalesRefund.h"
#include "tests/support/documentfixtures.h"
#include "tests/support/widgetdrivers.h"
#include "trading/refundstorage.h"

#include <QDoubleSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include <memory>

namespace {

// Seed of first and second; otherSeed is built from seed + 1.
const quint32 seed = 4711;

// A few hundred rows per document table.
BenchSizes smallSizes()
{
    return BenchSizes().scaled(0.002);
}

// Host, port and password come from the test support; the account is root.
BenchServer testServer()
{
    BenchServer server;
    server.host = TestSupport::serverHost();
    server.port = TestSupport::serverPort();
    server.user = QStringLiteral("root");
    server.password = TestSupport::serverPassword();
    return server;
}

// The first column of the first row; a failure comes back as the server's error text,
// so that a comparison shows why.
QString valueOf(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(sql))
        return QStringLiteral("error: ") + query.lastError().text();
    // A query with no result row gives "no row", which never equals a number.
    if (!query.next())
        return QStringLiteral("no row");
    return query.value(0).toString();
}

// CHECKSUM TABLE returns the table name in column 0 and the checksum in column 1. The database
// name is quoted as an identifier, while the table name is used as given.
QString checksumOf(const QString &database, const QString &table)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(QStringLiteral("CHECKSUM TABLE %1.%2").arg(quotedIdentifier(database), table)) || !query.next())
        return QStringLiteral("error: ") + query.lastError().text();
    return query.value(1).toString();
}

// Statements that count the rows breaking one rule of a sound company.
const QString documentTotals = QStringLiteral(
    "SELECT COUNT(*) FROM %1 h LEFT JOIN (SELECT %2, SUM(Price) AS LineSum FROM %3 GROUP BY %2) l ON l.%2 = h.%2 "
    "WHERE l.LineSum IS NULL OR h.%4 <> l.LineSum OR h.Total <> h.%4 + h.Freight");
// A line's Discount and Tax are amounts for the whole line, not per unit. For example, BasePrice
// 2.50, Quantity 4, Discount 1.00 and Tax 0.90 give a Price of 9.90.
const QString linePrices = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Price <> BasePrice * Quantity - Discount + Tax");
// A refund line keeps its invoice line's unit price, discount and tax for the whole line,
// and is worth the share of that line it takes back, rounded once.
const QString refundLinePrices = QStringLiteral(
    "SELECT COUNT(*) FROM %1 rd JOIN %2 d ON d.%3 = rd.%3 WHERE rd.BasePrice <> d.BasePrice "
    "OR rd.Discount <> d.Discount OR rd.Tax <> d.Tax "
    "OR rd.Price <> ROUND((d.BasePrice * d.Quantity - d.Discount + d.Tax) * rd.Quantity / d.Quantity, 2)");

} // namespace

// The slots read the companies built once in initTestCase(). Only keepLeavesAFinishedCompany
// rebuilds one: it works on second, and it runs after sameSeedSameRows has finished with it.
class tst_benchgen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rowCounts_data();
    void rowCounts();
    void sameSeedSameRows_data();
    void sameSeedSameRows();
    void otherSeedOtherRows();
    void foreignKeysHold();
    void rulesHold_data();
    void rulesHold();
    void homePageHasData_data();
    void homePageHasData();
    void openedRefundsShowTheirStoredTotal_data();
    void openedRefundsShowTheirStoredTotal();
    void keepLeavesAFinishedCompany();
    void refusesToReplaceAForeignDatabase();

private:
    BenchGenerator::Outcome generate(const QString &database, quint32 seedValue, bool keep = false);

    // Taken once, so the generated data and the date checks use the same day even if the run
    // crosses midnight.
    QDate today = QDate::currentDate();
    // Databases of the two same-seed companies, then of the other-seed one.
    QString first;
    QString second;
    QString otherSeed;
    // Error text of the most recent generate() call.
    QString lastError;
};

BenchGenerator::Outcome tst_benchgen::generate(const QString &database, quint32 seedValue, bool keep)
{
    // Sizes, seed, today and two connections are set before run(keep), which reports whether the
    // database was generated, kept or refused.
    BenchGenerator generator(testServer(), database);
    generator.setSizes(smallSizes());
    generator.setSeed(seedValue);
    generator.setToday(today);
    generator.setConnections(2);
    const BenchGenerator::Outcome outcome = generator.run(keep);
    // Read whatever the outcome, so a test can check the reason for a refusal.
    lastError = generator.error();
    return outcome;
}

void tst_benchgen::initTestCase()
{
    TestSupport::connectToServer();
    first = TestSupport::uniqueDatabaseName(QStringLiteral("bench"));
    second = TestSupport::uniqueDatabaseName(QStringLiteral("bench"));
    otherSeed = TestSupport::uniqueDatabaseName(QStringLiteral("bench"));
    // A failed comparison here stops the whole test case, since every slot reads these companies.
    QCOMPARE(generate(first, seed), BenchGenerator::Outcome::Generated);
    QCOMPARE(generate(second, seed), BenchGenerator::Outcome::Generated);
    QCOMPARE(generate(otherSeed, seed + 1), BenchGenerator::Outcome::Generated);
    // Later unqualified table names refer to the first company.
    EXEC_SQL(QStringLiteral("USE ") + quotedIdentifier(first));
}

void tst_benchgen::cleanupTestCase()
{
    for (const QString &database : {first, second, otherSeed})
        TestSupport::dropDatabase(database);
}

void tst_benchgen::rowCounts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("expected");
    const BenchSizes sizes = smallSizes();
    // One row per table the sizes cover, named by its option. sizes.*field.count reads the member
    // that the field's pointer-to-member names.
    for (const BenchSizes::Field &field : BenchSizes::fields())
        QTest::newRow(field.option) << QString::fromLatin1(field.table) << sizes.*field.count;
}

void tst_benchgen::rowCounts()
{
    QFETCH(QString, table);
    QFETCH(int, expected);
    QCOMPARE(valueOf(QStringLiteral("SELECT COUNT(*) FROM ") + table), QString::number(expected));
}

void tst_benchgen::sameSeedSameRows_data()
{
    QTest::addColumn<QString>("table");
    for (const char *table : {"persons", "customers", "items", "itemprices", "salesorder", "salesinvoice",
                              "salesinvoicedetails", "salesrefunddetails", "salespayments",
                              "purchaseinvoicedetails", "purchaserefunddetails", "generaljournaltransactions"})
        QTest::newRow(table) << QString::fromLatin1(table);
}

void tst_benchgen::sameSeedSameRows()
{
    QFETCH(QString, table);
    // Equal checksums on a table of both same-seed databases mean identical rows, even though two
    // connections generated them.
    QCOMPARE(checksumOf(second, table), checksumOf(first, table));
}

void tst_benchgen::otherSeedOtherRows()
{
    // Only the sales invoice lines are compared; a different seed must change at least those.
    QVERIFY(checksumOf(otherSeed, QStringLiteral("salesinvoicedetails"))
            != checksumOf(first, QStringLiteral("salesinvoicedetails")));
}

void tst_benchgen::foreignKeysHold()
{
    QSqlQuery keys(QSqlDatabase::database());
    // Declared foreign keys of the first company, each turned into "table column referencedTable
    // referencedColumn".
    QVERIFY(keys.exec(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, REFERENCED_TABLE_NAME, REFERENCED_COLUMN_NAME "
                                     "FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = '%1' "
                                     "AND REFERENCED_TABLE_NAME IS NOT NULL").arg(first)));
    // The columns that carry only an index are held to the same rule.
    QStringList references = {"customers ShipToPersonId persons PersonId", "items CategoryId itemcategories ItemCategoryId",
                              "items TypeId itemtypes TypeId", "items DefaultVendorId vendors VendorId"};
    while (keys.next())
        references << QStringLiteral("%1 %2 %3 %4").arg(keys.value(0).toString(), keys.value(1).toString(),
                                                         keys.value(2).toString(), keys.value(3).toString());
    // A floor on the count guards against the catalogue query returning nothing, for instance for
    // a wrong schema name: four hand-listed references alone would fail.
    QVERIFY2(references.size() > 60, qPrintable(QString::number(references.size())));
    QStringList broken;
    for (const QString &reference : references) {
        const QStringList part = reference.split(QLatin1Char(' '));
        // Counts child rows whose non-null value has no parent row; a NULL reference is allowed.
        const QString orphans = valueOf(QStringLiteral("SELECT COUNT(*) FROM %1 c WHERE c.%2 IS NOT NULL AND NOT EXISTS "
                                                       "(SELECT 1 FROM %3 p WHERE p.%4 = c.%2)")
                                            .arg(part[0], part[1], part[2], part[3]));
        // Anything but "0", including an error text from valueOf, counts as broken.
        if (orphans != QLatin1String("0"))
            broken << reference + QStringLiteral(": ") + orphans;
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
}

void tst_benchgen::rulesHold_data()
{
    // Each row is a query that counts rows breaking one rule, so 0 means the rule holds.
    QTest::addColumn<QString>("violations");
    const QString day = today.toString(Qt::ISODate);

    // documentTotals takes the header table, its key, the line table and the subtotal column; the
    // refund headers spell that column SubTotal. Through the LEFT JOIN, a header with no lines has
    // a NULL sum and counts as a violation.
    QTest::newRow("sales invoice totals are the sum of the lines plus freight")
        << documentTotals.arg("salesinvoice", "SalesInvoiceId", "salesinvoicedetails", "Subtotal");
    QTest::newRow("sales order totals are the sum of the lines plus freight")
        << documentTotals.arg("salesorder", "SalesOrderId", "salesorderdetails", "Subtotal");
    QTest::newRow("sales quote totals are the sum of the lines plus freight")
        << documentTotals.arg("salesquote", "SalesQuoteId", "salesquotedetails", "Subtotal");
    QTest::newRow("sales refund totals are the sum of the lines plus freight")
        << documentTotals.arg("salesrefund", "SalesRefundId", "salesrefunddetails", "SubTotal");
    QTest::newRow("purchase invoice totals are the sum of the lines plus freight")
        << documentTotals.arg("purchaseinvoice", "PurchaseInvoiceId", "purchaseinvoicedetails", "Subtotal");
    QTest::newRow("purchase order totals are the sum of the lines plus freight")
        << documentTotals.arg("purchaseorder", "PurchaseOrderId", "purchaseorderdetails", "Subtotal");
    QTest::newRow("purchase refund totals are the sum of the lines plus freight")
        << documentTotals.arg("purchaserefund", "PurchaseRefundId", "purchaserefunddetails", "SubTotal");
    // Refund line tables are left out here; their prices are checked against the invoice line
    // below.
    for (const char *lines : {"salesquotedetails", "salesorderdetails", "salesinvoicedetails", "purchaseorderdetails",
                              "purchaseinvoicedetails"})
        QTest::newRow(qPrintable(QStringLiteral("%1: price is unit price times quantity less discount plus tax").arg(lines)))
            << linePrices.arg(lines);
    // Example: an invoice line of BasePrice 2.50, Quantity 3, Discount 1.00 and Tax 0.90 is worth
    // 7.40. Refunding 1 unit must store ROUND(7.40 * 1 / 3, 2) = 2.47, with the line's own
    // BasePrice, Discount and Tax.
    QTest::newRow("a sales refund line is its share of the invoice line")
        << refundLinePrices.arg("salesrefunddetails", "salesinvoicedetails", "SalesInvoiceDetailsId");
    QTest::newRow("a purchase refund line is its share of the invoice line")
        << refundLinePrices.arg("purchaserefunddetails", "purchaseinvoicedetails", "PurchaseInvoiceDetailsId");

    // The LEFT JOIN also counts a refund line whose invoice line is missing, besides one pointing
    // at another invoice's line, item or unit.
    QTest::newRow("a sales refund line returns a line of the refunded invoice")
        << QStringLiteral("SELECT COUNT(*) FROM salesrefunddetails rd JOIN salesrefund r ON r.SalesRefundId = rd.SalesRefundId "
                          "LEFT JOIN salesinvoicedetails d ON d.SalesInvoiceDetailsId = rd.SalesInvoiceDetailsId "
                          "WHERE d.SalesInvoiceId IS NULL OR d.SalesInvoiceId <> r.SalesInvoiceId OR d.ItemId <> rd.ItemId "
                          "OR d.UOMId <> rd.UOMId");
    QTest::newRow("a purchase refund line returns a line of the refunded invoice")
        << QStringLiteral("SELECT COUNT(*) FROM purchaserefunddetails rd JOIN purchaserefund r ON r.PurchaseRefundId = rd.PurchaseRefundId "
                          "LEFT JOIN purchaseinvoicedetails d ON d.PurchaseInvoiceDetailsId = rd.PurchaseInvoiceDetailsId "
                          "WHERE d.PurchaseInvoiceId IS NULL OR d.PurchaseInvoiceId <> r.PurchaseInvoiceId "
                          "OR d.ItemId <> rd.ItemId OR d.UOMId <> rd.UOMId");
    // As the refund windows store it: a purchase line's production date, none for a sale.
    QTest::newRow("a refund line keeps its invoice line's date")
        << QStringLiteral("SELECT COUNT(*) FROM (SELECT rd.ExpireDate AS Kept, d.ProductionDate AS LineDate "
                          "FROM purchaserefunddetails rd JOIN purchaseinvoicedetails d "
                          "ON d.PurchaseInvoiceDetailsId = rd.PurchaseInvoiceDetailsId "
                          "UNION ALL SELECT ExpireDate, NULL FROM salesrefunddetails) x WHERE NOT (Kept <=> LineDate)");
    // Per invoice line, the quantities returned across all refunds must add up to between 1 and
    // the invoiced quantity.
    QTest::newRow("no more is returned than was invoiced")
        << QStringLiteral("SELECT COUNT(*) FROM (SELECT d.Quantity, SUM(rd.Quantity) AS Returned FROM salesrefunddetails rd "
                          "JOIN salesinvoicedetails d ON d.SalesInvoiceDetailsId = rd.SalesInvoiceDetailsId "
                          "GROUP BY rd.SalesInvoiceDetailsId, d.Quantity UNION ALL SELECT d.Quantity, SUM(rd.Quantity) "
                          "FROM purchaserefunddetails rd JOIN purchaseinvoicedetails d "
                          "ON d.PurchaseInvoiceDetailsId = rd.PurchaseInvoiceDetailsId "
                          "GROUP BY rd.PurchaseInvoiceDetailsId, d.Quantity) x WHERE Returned > Quantity OR Returned < 1");
    // An entry counts if it has no lines, unequal debit and credit sums, or a zero total.
    QTest::newRow("journal entries balance")
        << QStringLiteral("SELECT COUNT(*) FROM generaljournal j LEFT JOIN (SELECT GeneralJournalId, SUM(Debit) AS Debit, "
                          "SUM(Credit) AS Credit FROM generaljournaltransactions GROUP BY GeneralJournalId) t "
                          "ON t.GeneralJournalId = j.GeneralJournalId WHERE t.Debit IS NULL OR t.Debit <> t.Credit OR t.Debit <= 0");
    // The two comparisons are truth values added as numbers, so exactly one side must be positive.
    QTest::newRow("a journal line is either a debit or a credit")
        << QStringLiteral("SELECT COUNT(*) FROM generaljournaltransactions WHERE (Debit > 0) + (Credit > 0) <> 1 "
                          "OR Debit < 0 OR Credit < 0");
    // An account that is any account's parent is not a leaf.
    QTest::newRow("journal lines post to leaf accounts")
        << QStringLiteral("SELECT COUNT(*) FROM generaljournaltransactions WHERE AccountId IN "
                          "(SELECT ParentAccountId FROM accounts WHERE ParentAccountId IS NOT NULL)");
    // NULL is counted explicitly because NOT IN gives NULL, not true, for it.
    QTest::newRow("payment methods are 0, 1 or 2")
        << QStringLiteral("SELECT COUNT(*) FROM (SELECT PaymentMethod FROM salesorder UNION ALL SELECT PaymentMethod FROM salesinvoice "
                          "UNION ALL SELECT PaymentMethod FROM salesrefund UNION ALL SELECT PaymentMethod FROM salespayments "
                          "UNION ALL SELECT PaymentMethod FROM purchaseinvoice UNION ALL SELECT PaymentMethod FROM purchaserefund "
                          "UNION ALL SELECT PaymentMethod FROM purchasepayments) m WHERE PaymentMethod IS NULL "
                          "OR PaymentMethod NOT IN ('0', '1', '2')");
    QTest::newRow("an invoiced sales order is invoiced to its customer on or after its date")
        << QStringLiteral("SELECT COUNT(*) FROM salesinvoice i JOIN salesorder o ON o.SalesOrderId = i.SalesOrderId "
                          "WHERE o.CustomerId <> i.CustomerId OR i.Date < o.Date");
    QTest::newRow("a purchase order is invoiced by its vendor on or after its date")
        << QStringLiteral("SELECT COUNT(*) FROM purchaseinvoice i JOIN purchaseorder o ON o.PurchaseOrderId = i.PurchaseOrderId "
                          "WHERE o.VendorId <> i.VendorId OR i.Date < o.Date");
    QTest::newRow("payments and refunds are not made before their invoice")
        << QStringLiteral("SELECT COUNT(*) FROM (SELECT p.PaymentDate AS Day, i.Date FROM salespayments p JOIN salesinvoice i "
                          "USING (SalesInvoiceId) UNION ALL SELECT r.Date, i.Date FROM salesrefund r JOIN salesinvoice i "
                          "USING (SalesInvoiceId) UNION ALL SELECT p.PaymentDate, i.Date FROM purchasepayments p "
                          "JOIN purchaseinvoice i USING (PurchaseInvoiceId)) x WHERE Day < Date");
    // Takes the latest date per table; a table with no rows gives NULL, which the comparison does
    // not count.
    QTest::newRow("nothing is dated after today")
        << QStringLiteral("SELECT COUNT(*) FROM (SELECT MAX(Date) AS Day FROM salesinvoice UNION ALL SELECT MAX(Date) FROM purchaseinvoice "
                          "UNION ALL SELECT MAX(Date) FROM salesorder UNION ALL SELECT MAX(PaymentDate) FROM salespayments "
                          "UNION ALL SELECT MAX(JournalDate) FROM generaljournal) x WHERE Day > '%1'").arg(day);
    // Seven minus the number of distinct days with sales among the seven days ending today. Sales
    // on six of them give 1, so the rule fails.
    QTest::newRow("the week's chart has sales on each of the last seven days")
        << QStringLiteral("SELECT 7 - COUNT(DISTINCT Date) FROM salesinvoice WHERE Date > DATE_SUB('%1', INTERVAL 7 DAY) "
                          "AND Date <= '%1'").arg(day);
    QTest::newRow("no item is sold beyond the stock bought")
        << QStringLiteral("SELECT COUNT(*) FROM vw_itemcapital WHERE QOH < 0");
}

void tst_benchgen::rulesHold()
{
    QFETCH(QString, violations);
    // valueOf turns errors into text, so a failing query fails here rather than passing.
    QCOMPARE(valueOf(violations), QStringLiteral("0"));
}

void tst_benchgen::homePageHasData_data()
{
    // Each query counts rows that the generated company is expected to have; a zero or an error
    // text fails the row.
    QTest::addColumn<QString>("rows");
    const QString day = today.toString(Qt::ISODate);
    QTest::newRow("customer totals") << QStringLiteral("SELECT COUNT(*) FROM vw_customersales");
    QTest::newRow("vendor totals") << QStringLiteral("SELECT COUNT(*) FROM vw_vendorpurchases");
    QTest::newRow("stock on hand") << QStringLiteral("SELECT COUNT(*) FROM vw_itemcapital WHERE QOH > 0");
    QTest::newRow("items on open sales orders") << QStringLiteral("SELECT COUNT(*) FROM vw_salesorderqty");
    QTest::newRow("items on open purchase orders") << QStringLiteral("SELECT COUNT(*) FROM vw_purchaseorderqty");
    QTest::newRow("sales today") << QStringLiteral("SELECT COUNT(*) FROM salesinvoice WHERE Date = '%1'").arg(day);
    // Stock is expired when ProductionDate plus ValidityInDays falls on or before today; for
    // example, produced ten days ago with seven days' validity. Items with no validity are left
    // out of both rows.
    QTest::newRow("expired stock")
        << QStringLiteral("SELECT COUNT(*) FROM purchaseinvoicedetails d JOIN items i ON i.ItemId = d.ItemId "
                          "WHERE i.ValidityInDays > 0 AND DATE_ADD(d.ProductionDate, INTERVAL i.ValidityInDays DAY) <= '%1'").arg(day);
    QTest::newRow("stock still fresh")
        << QStringLiteral("SELECT COUNT(*) FROM purchaseinvoicedetails d JOIN items i ON i.ItemId = d.ItemId "
                          "WHERE i.ValidityInDays > 0 AND DATE_ADD(d.ProductionDate, INTERVAL i.ValidityInDays DAY) > '%1'").arg(day);
}

void tst_benchgen::homePageHasData()
{
    QFETCH(QString, rows);
    const QString count = valueOf(rows);
    // An error text converts to 0, so the check fails and prints the text.
    QVERIFY2(count.toInt() > 0, qPrintable(count));
}

void tst_benchgen::openedRefundsShowTheirStoredTotal_data()
{
    QTest::addColumn<bool>("sales");
    QTest::newRow("sales refunds") << true;
    QTest::newRow("purchase refunds") << false;
}

// Every refund, picked from its list and opened in its window, shows the total the list
// shows and the header holds: the window works its lines' amounts out afresh.
void tst_benchgen::openedRefundsShowTheirStoredTotal()
{
    QFETCH(bool, sales);
    // side names the refund header table and its key for the chosen side.
    const RefundStorage::Side &side = sales ? RefundStorage::sales : RefundStorage::purchase;
    std::unique_ptr<QWidget> window;
    if (sales)
        window = std::make_unique<frmSalesRefund>(nullptr);
    else
        window = std::make_unique<frmPurchaseRefund>(nullptr);
    QSqlQuery refunds(QSqlDatabase::database());
    // Every refund with its stored total, in id order.
    QVERIFY2(refunds.exec(QStringLiteral("SELECT %1, Total FROM %2 ORDER BY %1").arg(side.refundId, side.refund)),
             qPrintable(refunds.lastError().text()));
    QStringList differing;
    int opened = 0;
    while (refunds.next()) {
        const int id = refunds.value(0).toInt();
        // The stored total as text, to compare with the listed total and with the window's
        // two-decimal figure.
        const QString stored = Money::fromDecimal(refunds.value(1)).fixedText();
        QString listed;
        QString chosen;
        // The handler is given the modal list that btnSearch opens. It selects the refund's row,
        // reads that row's Total column and presses btnEdit to load the refund. When chooseRow
        // returns a reason, the list is rejected and the QCOMPARE on chosen fails with that
        // reason.
        TestSupport::whenModal([&](QWidget *list) {
            chosen = chooseRow(list, id, 0);
            if (!chosen.isEmpty()) {
                static_cast<QDialog *>(list)->reject();
                return;
            }
            const QModelIndex row = table(list)->currentIndex();
            QAbstractItemModel *model = table(list)->model();
            // The Total column is found by its header text, not by position.
            for (int column = 0; column < model->columnCount(); ++column)
                if (model->headerData(column, Qt::Horizontal).toString() == QLatin1String("Total"))
                    listed = model->index(row.row(), column).data().toString();
            click(list, "btnEdit");
        });
        click(window.get(), "btnSearch");
        QCOMPARE(chosen, QString());
        // The window's total, formatted to two decimals like the stored one.
        const QString shown = QString::number(amountBox(window.get(), "txtTotal")->value(), 'f', 2);
        if (shown != stored || listed != stored)
            differing << QStringLiteral("refund %1: stored %2, listed %3, shown %4").arg(id).arg(stored, listed, shown);
        ++opened;
    }
    // No message was logged while any refund was opened.
    QCOMPARE(TestSupport::messageLog(), QString());
    // Guards against an empty refund table passing trivially.
    QVERIFY(opened > 0);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
}

void tst_benchgen::keepLeavesAFinishedCompany()
{
    // A marker row tells a kept database from a rebuilt one. With keep and the same seed, the
    // generator leaves the marker in place and reports Kept; a new seed replaces the database and
    // the marker is gone.
    EXEC_SQL(QStringLiteral("INSERT INTO %1.departments (DepartmentId, Department) VALUES (999, 'Kept')").arg(quotedIdentifier(second)));
    QCOMPARE(generate(second, seed, true), BenchGenerator::Outcome::Kept);
    QCOMPARE(valueOf(QStringLiteral("SELECT COUNT(*) FROM %1.departments WHERE DepartmentId = 999").arg(quotedIdentifier(second))),
             QStringLiteral("1"));

    // A different seed asks for a different company: the old one is replaced.
    QCOMPARE(generate(second, seed + 1, true), BenchGenerator::Outcome::Generated);
    QCOMPARE(valueOf(QStringLiteral("SELECT COUNT(*) FROM %1.departments WHERE DepartmentId = 999").arg(quotedIdentifier(second))),
             QStringLiteral("0"));
}

void tst_benchgen::refusesToReplaceAForeignDatabase()
{
    // A database holding a table of its own, which the generator must leave untouched.
    const QString foreign = TestSupport::uniqueDatabaseName(QStringLiteral("books"));
    EXEC_SQL(QStringLiteral("CREATE DATABASE ") + quotedIdentifier(foreign));
    EXEC_SQL(QStringLiteral("CREATE TABLE %1.ledger (Id int)").arg(quotedIdentifier(foreign)));
    const BenchGenerator::Outcome outcome = generate(foreign, seed);
    // Checked before the drop below, so it sees what the generator left. The outcome is compared
    // only after the drop, so a failed comparison does not leave the database behind.
    const QString ledger = valueOf(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' "
                                                  "AND TABLE_NAME = 'ledger'").arg(foreign));
    TestSupport::dropDatabase(foreign);
    QCOMPARE(outcome, BenchGenerator::Outcome::Failed);
    // The error text names the database it refused.
    QVERIFY2(lastError.contains(foreign), qPrintable(lastError));
    QCOMPARE(ledger, QStringLiteral("1"));
}

ZARPO_TEST_MAIN(tst_benchgen)
#include "tst_benchgen.moc"
