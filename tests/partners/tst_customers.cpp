/*
 * Drives the customer editor and the customer list through their widgets and checks both what they
 * show and what reaches the customers table. Each test function starts from a fresh company
 * holding four persons with mixed and missing address parts. The data-driven tests pair a _data
 * function that fills rows with the test that reads them through QFETCH. Failures are provoked in
 * two ways: a trigger that raises a server error on insert, or a table renamed away while the
 * editor loads. Results are read back through SQL helpers and the recorded message log.
 */
#include "core/system/globals.h"
#include "core/widgets/listdialog.h"
#include "partners/frmCustomers.h"
#include "partners/frmCustomersView.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
QString listedNames(QWidget *list)
{
    // Column 1 holds the customer name. Names are joined in the row order the list shows, so the
    // tests check the list's sort order as well as its content.
    QAbstractItemModel *model = table(list)->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 1).data().toString();
    return names.join(',');
}

// One stored column as text, "NULL" for NULL, so a whole row compares as one table.
QString stored(const QString &column, int customerId)
{
    // The column is pasted into the SQL as raw text, so callers may pass expressions such as
    // "IsActive + 0" or a concat() of two columns.
    const QVariant value = TestSupport::queryValue(
        QStringLiteral("select %1 from customers where CustomerId = %2").arg(column).arg(customerId));
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

int customerCount()
{
    return TestSupport::queryValue("select count(*) from customers").toInt();
}

// Builds a MySQL trigger that fails every row of the given event with SQLSTATE 45000 and the text
// "customers refused". The statement that fires it fails with that text, which the tests expect
// after msgInsertFailed.
const char *refuse(const char *event)
{
    // Static, so the returned pointer stays valid after the function returns. Each later call
    // overwrites the text of the earlier one.
    static QByteArray sql;
    sql = QByteArray("create trigger refuse_it before ") + event +
          " on customers for each row signal sqlstate '45000' set message_text = 'customers refused'";
    return sql.constData();
}
}

// The test slots, each run after init() and so against a fresh company.
class tst_customers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newCustomerAsItStarts();
    void saveAndCloseClosesOnlyAfterASave_data();
    void saveAndCloseClosesOnlyAfterASave();
    void shipToOnLoad_data();
    void shipToOnLoad();
    void contactChoiceFillsBothCardsButSaveUsesShipTo();
    void lastSale_data();
    void lastSale();
    void shipToAddNewKeepsTheContactPerson();
    void linksTheFormCannotShowSurviveASave_data();
    void linksTheFormCannotShowSurviveASave();
    void editorThatFailedToLoadCannotSave_data();
    void editorThatFailedToLoadCannotSave();
    void filter_data();
    void filter();
    void reloadsKeepTheFilter();
    void listCommands_data();
    void listCommands();
};

// Runs before every test function, so no customer rows carry over from one test to the next.
void tst_customers::init()
{
    TestSupport::freshCompany();
    MessageRecorder::clear();
    // In the C++ source, "\\\\" is two backslashes, and the SQL literal reduces them to one, so
    // Laila's province is stored as North\South. The doubled quote stores Cote d'Ivoire. Laila and
    // Hani lack parts of their addresses, which lets the filter and card tests meet NULLs.
    EXEC_SQL("insert into persons (PersonId, PersonName, Street1, City, Province, Country, Phone1) values "
             "(2, 'Sara', '1 Sea Rd', 'Alexandria', 'Alex', 'Egypt', '0100 555'), "
             "(3, 'Omar', '9 Nile St', 'Cairo', 'Cairo', 'Egypt', '0122 777'), "
             "(4, 'Laila', NULL, NULL, 'North\\\\South', 'Cote d''Ivoire', NULL), "
             "(5, 'Hani', NULL, 'Alexandria', NULL, 'Egypt', NULL)");
}

void tst_customers::newCustomerAsItStarts()
{
    // Id 0 opens the editor on a new customer.
    frmCustomers editor(nullptr, 0);
    QTest::keyClicks(editor.findChild<QLineEdit *>("txtCustomerName"), "Nile");
    // choose() returns an empty string when the choice succeeded. Any other text is the reason it
    // failed, and QCOMPARE shows it.
    QCOMPARE(choose(combo(&editor, "cmbPersons"), "Sara"), QString());

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(customerCount(), 1);
    const int id = TestSupport::queryValue("select max(CustomerId) from customers").toInt();
    // The expected value of every stored column after a save that only set a name and a contact.
    // Fields left untouched give NULL, 0 or the defaults shown here. CustomerSince is today's
    // date.
    const QList<QPair<QString, QString>> row{
        {"CustomerName", "Nile"},
        {"CustomerPersonId", "2"},
        {"SalesPersonId", "NULL"},
        {"CustomerSince", QDate::currentDate().toString(Qt::ISODate)},
        {"IsActive + 0", "1"},
        {"ShipToPersonId", "2"},
        {"RevenuAccountId", "NULL"},
        {"ExpensesAccountId", "NULL"},
        {"DefaultPriceTypeId", "NULL"},
        {"StandardDiscount", "0"},
        {"Notes", "NULL"},
    };
    // On a mismatch, the failure message names the column and the value actually found.
    for (const auto &column : row)
        QVERIFY2(stored(column.first, id) == column.second,
                 qPrintable(column.first + " is " + stored(column.first, id)));
    // Back at a new customer: a Save with nothing typed stores nothing.
    click(&editor, "btnSave");
    // The refused Save leaves the count at 1, the row from the first Save.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, "Type the customer's name."));
    QCOMPARE(customerCount(), 1);
}

void tst_customers::saveAndCloseClosesOnlyAfterASave_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("closes");
    // The second column tells whether the editor should close. The third holds only the start of
    // the expected message, because the server's text follows it.
    QTest::addColumn<QString>("message"); // its start; empty: none
    QTest::newRow("saved, then closed") << "" << true << "";
    QTest::newRow("refused: stays open with what was typed")
        << refuse("insert") << false << msgInsertFailed + "\ncustomers refused";
}

void tst_customers::saveAndCloseClosesOnlyAfterASave()
{
    QFETCH(QString, fixture);
    QFETCH(bool, closes);
    QFETCH(QString, message);
    if (!fixture.isEmpty())
        EXEC_SQL(fixture);
    frmCustomers editor(nullptr, 0);
    // The editor is shown so that isVisible() can tell a close apart from a window that was never
    // open.
    editor.show();
    QTest::keyClicks(editor.findChild<QLineEdit *>("txtCustomerName"), "Delta Co");
    QCOMPARE(choose(combo(&editor, "cmbPersons"), "Sara"), QString());

    click(&editor, "btnSaveAndClose");

    // Exactly one message is allowed on refusal and none on success.
    QCOMPARE(MessageRecorder::messages().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
        QVERIFY2(MessageRecorder::last().text.startsWith(message), qPrintable(messageLog()));
    }
    QCOMPARE(editor.isVisible(), !closes);
    QCOMPARE(customerCount(), closes ? 1 : 0);
    // After a refused save, the typed name and the chosen contact must still be in the editor.
    if (!closes) {
        QCOMPARE(text(&editor, "txtCustomerName"), QString("Delta Co"));
        QCOMPARE(text(&editor, "cmbPersons"), QString("Sara"));
    }
}

void tst_customers::shipToOnLoad_data()
{
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("shipTo");
    QTest::addColumn<QString>("contactCard"); // name|street|city line|phone
    QTest::addColumn<QString>("shipToChoice");
    QTest::addColumn<QString>("shipToCard"); // name|street 1|city|country
    // The contact card joins city, province and country into one line. The ship-to card keeps
    // street, city and country in separate fields.
    QTest::newRow("same as the contact") << "2" << "2" << "Sara|1 Sea Rd|Alexandria, Alex, Egypt|0100 555"
                                         << "<Contact Person>" << "Sara|1 Sea Rd|Alexandria|Egypt";
    QTest::newRow("another person") << "2" << "3" << "Sara|1 Sea Rd|Alexandria, Alex, Egypt|0100 555" << "Omar"
                                    << "Omar|9 Nile St|Cairo|Egypt";
    // With no contact, the card keeps its separators around empty parts, which gives "||, , |". A
    // ship-to of 0 still shows the contact-person entry.
    QTest::newRow("no persons at all") << "NULL" << "0" << "||, , |" << "<Contact Person>" << "|||";
}

void tst_customers::shipToOnLoad()
{
    QFETCH(QString, contact);
    QFETCH(QString, shipTo);
    QFETCH(QString, contactCard);
    QFETCH(QString, shipToChoice);
    QFETCH(QString, shipToCard);
    // contact and shipTo are pasted into the SQL unquoted, so "NULL" stores a real NULL.
    EXEC_SQL(QString("insert into customers (CustomerId, CustomerName, CustomerPersonId, ShipToPersonId, IsActive) "
                     "values (1, 'Nile', %1, %2, b'1')").arg(contact, shipTo));

    // Id 1 loads the customer just inserted.
    frmCustomers editor(nullptr, 1);

    QCOMPARE(messageLog(), QString());
    QCOMPARE(QStringList({text(&editor, "lblContactName"), text(&editor, "lblContactStreet"),
                          text(&editor, "lblContactCityCountry"), text(&editor, "lblContactPhone")})
                 .join('|'),
             contactCard);
    QCOMPARE(text(&editor, "cmbShipTo"), shipToChoice);
    QCOMPARE(QStringList({text(&editor, "txtShipToName"), text(&editor, "txtShipToStreet1"),
                          text(&editor, "txtShipToCity"), text(&editor, "txtShipToCountry")})
                 .join('|'),
             shipToCard);
}

void tst_customers::contactChoiceFillsBothCardsButSaveUsesShipTo()
{
    // The customer starts with Sara (2) as contact and Omar (3) as ship-to.
    EXEC_SQL("insert into customers (CustomerId, CustomerName, CustomerPersonId, ShipToPersonId, IsActive) "
             "values (1, 'Nile', 2, 3, b'1')");
    frmCustomers editor(nullptr, 1);

    // Choosing Laila redraws the contact card and also fills the ship-to fields with Laila, yet
    // the ship-to combo stays on Omar.
    QCOMPARE(choose(combo(&editor, "cmbPersons"), "Laila"), QString());

    QCOMPARE(text(&editor, "lblContactName"), QString("Laila"));
    // Laila has no city, so her city line opens with ", ". Her single backslash comes through
    // unchanged.
    QCOMPARE(text(&editor, "lblContactCityCountry"), QString(", North\\South, Cote d'Ivoire"));
    QCOMPARE(text(&editor, "txtShipToName"), QString("Laila"));
    QCOMPARE(text(&editor, "txtShipToProvince"), QString("North\\South"));
    QCOMPARE(text(&editor, "cmbShipTo"), QString("Omar"));
    click(&editor, "btnSave");
    QCOMPARE(messageLog(), QString());
    QCOMPARE(customerCount(), 1);
    // Only the contact changed, to 4. The ship-to id still comes from the combo (3), not from the
    // ship-to fields shown.
    QCOMPARE(stored("concat(CustomerPersonId, '|', ShipToPersonId)", 1), QString("4|3"));
}

void tst_customers::lastSale_data()
{
    // Customer 2's 2025 invoice is later than any of customer 1's. If it were shown, the
    // latest-sale lookup would not be limited to the loaded customer.
    QTest::addColumn<QString>("invoiceDates"); // of customer 1; customer 2 has one of 2025-01-01
    QTest::addColumn<QDate>("shown");          // invalid: hidden
    QTest::newRow("no sales invoice") << "" << QDate();
    // The NULL date checks that an invoice without a date does not hide the latest real date,
    // 2024-02-10.
    QTest::newRow("latest of its invoices") << "('2023-01-05'), ('2024-02-10'), (NULL)" << QDate(2024, 2, 10);
}

void tst_customers::lastSale()
{
    QFETCH(QString, invoiceDates);
    QFETCH(QDate, shown);
    EXEC_SQL("insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values "
             "(1, 'Nile', 2, b'1'), (2, 'Delta', 3, b'1')");
    EXEC_SQL("insert into salesinvoice (CustomerId, Date) values (2, '2025-01-01')");
    // These invoices are inserted without a customer, and the update below gives them all to
    // customer 1. Customer 2's row is untouched because its CustomerId is already set.
    if (!invoiceDates.isEmpty())
        EXEC_SQL("insert into salesinvoice (Date) values " + invoiceDates);
    EXEC_SQL("update salesinvoice set CustomerId = 1 where CustomerId is null");

    frmCustomers editor(nullptr, 1);

    auto *date = editor.findChild<QDateEdit *>("dateLastSales");
    // The date field is hidden when there is no sale. Otherwise it shows the latest date in the
    // program's dateFormat.
    QCOMPARE(!date->isHidden(), shown.isValid());
    if (shown.isValid())
        QCOMPARE(date->text(), shown.toString(dateFormat));
    // A new customer has no sales.
    click(&editor, "btnNew");
    QVERIFY(date->isHidden());
}

void tst_customers::shipToAddNewKeepsTheContactPerson()
{
    frmCustomers editor(nullptr, 0);
    QCOMPARE(choose(combo(&editor, "cmbPersons"), "Sara"), QString());
    // Registered before the choice because the persons editor opened by <Add New> is modal and
    // blocks inside choose(). The handler adds Hoda and closes that editor with a save.
    TestSupport::whenModal([](QWidget *persons) {
        QTest::keyClicks(persons->findChild<QLineEdit *>("txtName"), "Hoda");
        click(persons, "btnSaveAndClose");
    });

    QCOMPARE(choose(combo(&editor, "cmbShipTo"), "<Add New>"), QString());

    // Hoda appears past the first two entries of the ship-to combo.
    QVERIFY(combo(&editor, "cmbShipTo")->findText("Hoda") > 1);
    QCOMPARE(text(&editor, "cmbPersons"), QString("Sara"));
    // After the new person is added, the ship-to returns to the contact person rather than
    // selecting Hoda. The contact stays Sara.
    QCOMPARE(text(&editor, "cmbShipTo"), QString("<Contact Person>"));
    QCOMPARE(text(&editor, "txtShipToName"), QString("Sara"));
    QTest::keyClicks(editor.findChild<QLineEdit *>("txtCustomerName"), "Nile");
    click(&editor, "btnSave");
    QCOMPARE(messageLog(), QString());
    // Both ids are Sara's, which shows that adding a person changed neither link.
    QCOMPARE(TestSupport::queryValue("select concat(CustomerPersonId, '|', ShipToPersonId) from customers").toString(),
             QString("2|2"));
}

void tst_customers::linksTheFormCannotShowSurviveASave_data()
{
    QTest::addColumn<QString>("salesPerson"); // as stored before
    QTest::addColumn<QString>("shown");       // the combo's text once loaded
    QTest::addColumn<QString>("choice");      // empty: none
    QTest::addColumn<QString>("storedAfter");
    // Choosing Omar stores employee 5, not Omar's person id 3.
    QTest::newRow("chosen sales person stored as its employee id") << "NULL" << "" << "Omar: Clerk" << "5";
    QTest::newRow("active sales person shown and kept") << "5" << "Omar: Clerk" << "" << "5";
    // An inactive sales person is not offered in the combo. The editor still shows the name with a
    // marker, and a save keeps id 6.
    QTest::newRow("inactive sales person shown and kept") << "6" << "Laila: Driver (not in the list)" << "" << "6";
    // A choice made in the combo replaces the inactive sales person.
    QTest::newRow("inactive sales person replaced by a choice")
        << "6" << "Laila: Driver (not in the list)" << "Omar: Clerk" << "5";
}

void tst_customers::linksTheFormCannotShowSurviveASave()
{
    QFETCH(QString, salesPerson);
    QFETCH(QString, shown);
    QFETCH(QString, choice);
    QFETCH(QString, storedAfter);
    // Employee ids differ from their persons' ids, so a person id stored by mistake shows.
    EXEC_SQL("insert into employees (EmployeeId, EmployeePersonId, JobTitle, IsActive) values "
             "(5, 3, 'Clerk', b'1'), (6, 4, 'Driver', b'0')");
    // salesPerson is pasted unquoted, so "NULL" stores a real NULL. The account ids are given
    // values here only to check that a save keeps them.
    EXEC_SQL(QString("insert into customers (CustomerId, CustomerName, CustomerPersonId, SalesPersonId, IsActive, "
                     "RevenuAccountId, ExpensesAccountId) values (1, 'Nile', 2, %1, b'1', 59, 105)")
                 .arg(salesPerson));
    frmCustomers editor(nullptr, 1);
    // The combo's text has the form "person name: job title".
    QCOMPARE(text(&editor, "cmbSalesPerson"), shown);
    if (!choice.isEmpty())
        QCOMPARE(choose(combo(&editor, "cmbSalesPerson"), choice), QString());

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    // The stored id must be the employee id shown in the data row, whichever path led to it.
    QCOMPARE(stored("SalesPersonId", 1), storedAfter);
    // The accounts have no visible combo at all.
    QCOMPARE(stored("concat(RevenuAccountId, '|', ExpensesAccountId)", 1), QString("59|105"));
}

void tst_customers::editorThatFailedToLoadCannotSave_data()
{
    QTest::addColumn<int>("customerId");
    QTest::addColumn<bool>("readFails");
    // Id 7 matches no row. The load finds nothing, and no message is expected.
    QTest::newRow("no such customer") << 7 << false;
    // The table is renamed away while the editor reads and renamed back before any save, so a
    // refusal to save comes from the editor's own state and not from the server.
    QTest::newRow("read failed") << 1 << true;
}

void tst_customers::editorThatFailedToLoadCannotSave()
{
    QFETCH(int, customerId);
    QFETCH(bool, readFails);
    EXEC_SQL("insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) "
             "values (1, 'Nile', 2, b'1')");
    if (readFails)
        EXEC_SQL("rename table customers to customers_away");
    frmCustomers editor(nullptr, customerId);
    if (readFails)
        EXEC_SQL("rename table customers_away to customers");
    editor.show();

    // Both save buttons are tried. The editor must neither write nor close.
    click(&editor, "btnSave");
    click(&editor, "btnSaveAndClose");

    // The only message allowed is the failed read, so neither save may add a message.
    if (readFails) {
        QCOMPARE(MessageRecorder::messages().size(), 1);
        QVERIFY2(MessageRecorder::last().text.startsWith(msgSelectFailed + "\n"), qPrintable(messageLog()));
    } else {
        QCOMPARE(messageLog(), QString());
    }
    QVERIFY(editor.isVisible());
    // The one existing customer must be unchanged after both save attempts.
    QCOMPARE(TestSupport::queryValue("select group_concat(concat(CustomerId, ':', CustomerName, ':', "
                                     "CustomerPersonId, ':', IsActive + 0)) from customers").toString(),
             QString("1:Nile:2:1"));
    // New starts a customer that may be saved.
    click(&editor, "btnNew");
    QTest::keyClicks(editor.findChild<QLineEdit *>("txtCustomerName"), "Delta");
    QCOMPARE(choose(combo(&editor, "cmbPersons"), "Sara"), QString());
    click(&editor, "btnSave");
    // The second row shows that New clears the failed-load state, so a save works again.
    QCOMPARE(customerCount(), 2);
}

void tst_customers::filter_data()
{
    QTest::addColumn<bool>("showInactive");
    QTest::addColumn<QString>("filterBy");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("names");
    // Only active customers with a contact are listed, sorted by name. "o" finds O'Hara, Cotton
    // and "Co". Zero Contact has no contact, and Amal Foods has a NULL IsActive, so both stay out.
    QTest::newRow("name part in any case, by name") << false << "Customer Name" << "o"
                                                    << "100% Cotton,Delta Co,O'Hara Stores";
    QTest::newRow("quote in a name") << false << "Customer Name" << "'" << "O'Hara Stores";
    // "%" and "_" must be matched as literal characters. As SQL LIKE wildcards, they would match
    // every name.
    QTest::newRow("percent sign matched as itself") << false << "Customer Name" << "%" << "100% Cotton";
    QTest::newRow("underscore matched as itself") << false << "Customer Name" << "_" << "Nile_Trading";
    // A quote-based injection must match no name and add no message.
    QTest::newRow("injection matches nothing") << false << "Customer Name" << "' OR '1'='1" << "";
    QTest::newRow("an emoji matches nothing, the server refusing nothing")
        << false << "Customer Name" << QString::fromUtf8("Co \xF0\x9F\x98\x80") << "";
    // "ALEX" matches the Alexandria of Sara (O'Hara Stores) and of Hani (Delta Co). Alex Imports
    // is inactive and is left out.
    QTest::newRow("city of the contact person") << false << "City" << "ALEX" << "Delta Co,O'Hara Stores";
    QTest::newRow("underscore in a city matches nothing") << false << "City" << "_" << "";
    // Laila's province North\South is the only one containing a backslash.
    QTest::newRow("backslash in a province") << false << "Province" << "\\" << "Nile_Trading";
    QTest::newRow("quote in a country") << false << "Country" << "d'I" << "Nile_Trading";
    QTest::newRow("cleared text lists every active customer with a contact")
        << false << "City" << "" << "100% Cotton,Delta Co,Nile_Trading,O'Hara Stores";
    // With inactive customers shown, "a" adds Alex Imports (IsActive 0) and Amal Foods (IsActive
    // NULL). Zero Contact also contains "a" but is still left out because it has no contact.
    QTest::newRow("inactive ones when ticked, never one without a contact")
        << true << "Customer Name" << "a" << "Alex Imports,Amal Foods,Delta Co,Nile_Trading,O'Hara Stores";
}

void tst_customers::filter()
{
    QFETCH(bool, showInactive);
    QFETCH(QString, filterBy);
    QFETCH(QString, typed);
    QFETCH(QString, names);
    // Covers quotes, wildcard characters, a backslash, inactive and NULL-active rows, and a
    // customer without a contact.
    EXEC_SQL("insert into customers (CustomerName, CustomerPersonId, IsActive) values "
             "('O''Hara Stores', 2, b'1'), ('100% Cotton', 3, b'1'), ('Nile_Trading', 4, b'1'), "
             "('Alex Imports', 2, b'0'), ('Zero Contact', NULL, b'1'), ('Amal Foods', 3, NULL), "
             "('Delta Co', 5, b'1')");
    frmCustomersView list;
    // Ticked before any text is typed, so the filter runs with the box already set.
    list.findChild<QCheckBox *>("chkShowInactive")->setChecked(showInactive);
    QCOMPARE(choose(combo(&list, "cmbFilterBy"), filterBy), QString());
    auto *filterText = list.findChild<QLineEdit *>("txtFilter");

    // An empty filter is reached by typing one key and erasing it, so the field still goes through
    // an edit.
    if (typed.isEmpty()) {
        QTest::keyClicks(filterText, "x");
        QTest::keyClick(filterText, Qt::Key_Backspace);
    } else if (typed.contains(QRegularExpression("[^\\x{20}-\\x{7e}]"))) {
        // An emoji is no key of the test's keyboard: it is pasted.
        filterText->insert(typed);
    } else {
        QTest::keyClicks(filterText, typed);
    }

    QCOMPARE(messageLog(), QString());
    QCOMPARE(listedNames(&list), names);
    // After filtering, the current row's name must be the first listed name. On an empty list, the
    // current value must be invalid.
    const QVariant current = ListDialog::currentValue(table(&list), 1);
    QCOMPARE(current.toString(), names.section(',', 0, 0));
    QCOMPARE(current.isValid(), !names.isEmpty());
}

void tst_customers::reloadsKeepTheFilter()
{
    // All three customers have contacts. Alex Imports is inactive and shares Sara's city with
    // O'Hara Stores.
    EXEC_SQL("insert into customers (CustomerName, CustomerPersonId, IsActive) values "
             "('O''Hara Stores', 2, b'1'), ('100% Cotton', 3, b'1'), ('Alex Imports', 2, b'0')");
    frmCustomersView list;
    // Before filtering, the inactive customer is hidden and the list is sorted by name.
    QCOMPARE(listedNames(&list), QString("100% Cotton,O'Hara Stores"));
    QCOMPARE(choose(combo(&list, "cmbFilterBy"), "City"), QString());
    QTest::keyClicks(list.findChild<QLineEdit *>("txtFilter"), "alex");

    // Ticking the box reloads the list. The city filter "alex" must still apply, so 100% Cotton
    // (Cairo) drops out while Alex Imports appears.
    list.findChild<QCheckBox *>("chkShowInactive")->setChecked(true);
    QCOMPARE(listedNames(&list), QString("Alex Imports,O'Hara Stores"));
    // The editor opened by New is cancelled at once. The list must still show the same filtered
    // names afterwards.
    TestSupport::whenModal([](QWidget *editor) { static_cast<QDialog *>(editor)->reject(); });
    click(&list, "btnNew");
    QCOMPARE(listedNames(&list), QString("Alex Imports,O'Hara Stores"));
}

void tst_customers::listCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chosen");
    // The fourth column holds the recorded messages in order. The fifth holds the names left, both
    // in the table and in the list.
    QTest::addColumn<int>("answer"); // NoButton: no question expected
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("namesLeft");
    const QString both = "Ali,Badr";
    QTest::newRow("edit without a row") << "btnEdit" << "" << int(QMessageBox::NoButton)
                                        << QStringList{messageEntry(Messages::Information, msgSelectItemToEdit)} << both;
    QTest::newRow("edit opens the chosen customer") << "btnEdit" << "Badr" << int(QMessageBox::NoButton)
                                                    << QStringList() << both;
    QTest::newRow("delete without a row") << "btnDelete" << "" << int(QMessageBox::NoButton)
                                          << QStringList{messageEntry(Messages::Information, msgSelectItemToDelete)}
                                          << both;
    QTest::newRow("delete answered No") << "btnDelete" << "Ali" << int(QMessageBox::No)
                                        << QStringList{messageEntry(Messages::Question, msgDelete)} << both;
    // Badr is on the sales invoice inserted below, so the delete is refused after the Yes.
    QTest::newRow("customer on a sales invoice refused")
        << "btnDelete" << "Badr" << int(QMessageBox::Yes)
        << QStringList{messageEntry(Messages::Question, msgDelete), messageEntry(Messages::Critical, msgRecordReferenced)}
        << both;
    QTest::newRow("unused customer deleted") << "btnDelete" << "Ali" << int(QMessageBox::Yes)
                                             << QStringList{messageEntry(Messages::Question, msgDelete)} << "Badr";
}

void tst_customers::listCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(QString, namesLeft);
    EXEC_SQL("insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values "
             "(1, 'Ali', 2, b'1'), (2, 'Badr', 3, b'1')");
    // This invoice refers to Badr, which lets the delete refusal be tested.
    EXEC_SQL("insert into salesinvoice (SalesInvoiceNo, CustomerId) values ('1', 2)");
    frmCustomersView list;
    if (!chosen.isEmpty()) {
        QAbstractItemModel *model = table(&list)->model();
        // Looks up the first exact match in the name column and selects its row. The check fails
        // with the name if no row matches.
        const QModelIndexList found = model->match(model->index(0, 1), Qt::DisplayRole, chosen, 1, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(chosen));
        table(&list)->selectRow(found.first().row());
    }
    // The prepared answer is given to the next question the list asks. Rows without a question
    // leave none set.
    if (answer != QMessageBox::NoButton)
        MessageRecorder::answerNext(QMessageBox::StandardButton(answer));
    // Keeps its placeholder unless an editor opens, so a missing editor fails the comparison
    // below.
    QString editedName = "<no editor>";
    // The handler reads the name the editor loaded, then cancels, so nothing is written.
    if (button == "btnEdit" && !chosen.isEmpty())
        TestSupport::whenModal([&editedName](QWidget *editor) {
            editedName = text(editor, "txtCustomerName");
            static_cast<QDialog *>(editor)->reject();
        });

    click(&list, qPrintable(button));

    // The expected messages are joined with " | ", the separator the expected strings use for the
    // message log.
    QCOMPARE(messageLog(), messages.join(" | "));
    if (button == "btnEdit" && !chosen.isEmpty())
        QCOMPARE(editedName, chosen);
    QCOMPARE(TestSupport::queryValue("select group_concat(CustomerName order by CustomerName) from customers")
                 .toString(),
             namesLeft);
    // The list must match the table after the command, so a delete also refreshes the list.
    QCOMPARE(listedNames(&list), namesLeft);
}

ZARPO_TEST_MAIN(tst_customers)
#include "tst_customers.moc"
