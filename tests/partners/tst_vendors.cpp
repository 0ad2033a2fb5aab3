/*
 * Qt Test cases drive the vendor editor and the vendor list through their widgets, then check the
 * vendors table directly with SQL. Before every case, init rebuilds the company database, clears
 * recorded messages and inserts two persons: Sara with a full address and Omar with none.
 * Data-driven cases pair a _data slot, which declares columns and rows, with a same-named slot
 * that fetches them. Outcomes are judged by the message log, by widget state and by stored rows.
 * The helpers in the anonymous namespace read one column or a whole row as text, so stored values
 * compare as plain strings.
 */
#include "core/system/globals.h"
#include "partners/frmVendors.h"
#include "partners/frmVendorsView.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
// One stored column as text, "NULL" for NULL, so a whole row compares as one table.
QString stored(const QString &column, int vendorId)
{
    // The column is spliced into the query text, so callers may pass any SQL expression in its
    // place, as vendorRow and several tests do.
    const QVariant value = TestSupport::queryValue(
        QStringLiteral("select %1 from vendors where VendorId = %2").arg(column).arg(vendorId));
    // A NULL result becomes the literal text NULL, so a missing value shows up in a comparison
    // instead of reading as an empty string.
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

// Every column a save writes, in one line.
QString vendorRow(int vendorId)
{
    // IsActive + 0 turns the bit column into a number, so active reads 1 and inactive 0. concat_ws
    // joins the columns with '|', giving for example Nile|2|2020-05-01|0|105|59|net 30.
    return stored("concat_ws('|', ifnull(VendorName, 'NULL'), ifnull(ContactPersonId, 'NULL'), "
                  "ifnull(VendorSince, 'NULL'), ifnull(IsActive + 0, 'NULL'), ifnull(ExpensesAccountId, 'NULL'), "
                  "ifnull(RevenuAccountId, 'NULL'), ifnull(Notes, 'NULL'))",
                  vendorId);
}

// Counts every vendor row; the tests use it to tell whether a save stored a row or not.
int vendorCount()
{
    return TestSupport::queryValue("select count(*) from vendors").toInt();
}
}

// Qt Test runs init before every test function and before every row of a data-driven one, so each
// case starts from the same database.
class tst_vendors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newVendorAsItStarts();
    void saveAndCloseClosesOnlyAfterASave_data();
    void saveAndCloseClosesOnlyAfterASave();
    void lastPurchase_data();
    void lastPurchase();
    void addNewAccount_data();
    void addNewAccount();
    void newClearsOnlyNameAndNotes();
    void accountsTheFormCannotShowSurviveASave_data();
    void accountsTheFormCannotShowSurviveASave();
    void editorThatFailedToLoadCannotSave_data();
    void editorThatFailedToLoadCannotSave();
    void listCommands_data();
    void listCommands();
};

void tst_vendors::init()
{
    // A fresh company for each case keeps rows stored by one case from reaching the next.
    TestSupport::freshCompany();
    MessageRecorder::clear();
    // Sara (PersonId 2) is the contact used by later cases. Her city, province and country feed
    // the contact label checked in newClearsOnlyNameAndNotes.
    EXEC_SQL("insert into persons (PersonId, PersonName, Street1, City, Province, Country, Phone1) values "
             "(2, 'Sara', '1 Sea Rd', 'Alexandria', 'Alex', 'Egypt', '0100 555'), (3, 'Omar', NULL, NULL, NULL, "
             "NULL, NULL)");
}

void tst_vendors::newVendorAsItStarts()
{
    // With vendor id 0 the editor starts on a new vendor, so Save inserts a row.
    frmVendors editor(nullptr, 0);
    QTest::keyClicks(editor.findChild<QLineEdit *>("txtVendorName"), "Nile");

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(vendorCount(), 1);
    // The new row's id is read back as the largest VendorId, which is only sound because the table
    // held no vendors before this save.
    const int id = TestSupport::queryValue("select max(VendorId) from vendors").toInt();
    // A vendor saved with only a name gets today as its start date and is active. Contact, both
    // accounts and notes stay NULL.
    const QList<QPair<QString, QString>> row{
        {"VendorName", "Nile"},
        {"ContactPersonId", "NULL"},
        {"VendorSince", QDate::currentDate().toString(Qt::ISODate)},
        {"IsActive + 0", "1"},
        {"ExpensesAccountId", "NULL"},
        {"RevenuAccountId", "NULL"},
        {"Notes", "NULL"},
    };
    // Each column is checked separately, so a failure names the column and the value actually
    // stored.
    for (const auto &column : row)
        QVERIFY2(stored(column.first, id) == column.second,
                 qPrintable(column.first + " is " + stored(column.first, id)));
    // Back at a new vendor: a Save with nothing typed stores nothing.
    click(&editor, "btnSave");
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, "Type the vendor's name."));
    QCOMPARE(vendorCount(), 1);
}

void tst_vendors::saveAndCloseClosesOnlyAfterASave_data()
{
    // fixture holds SQL that runs before the editor opens; an empty string runs nothing.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("message"); // its start; empty: none
    QTest::newRow("saved, then closed") << "" << true << "";
    // A BEFORE INSERT trigger that signals SQLSTATE 45000 makes the server reject the insert with
    // its own text. The expected message is that text after msgInsertFailed and a newline.
    QTest::newRow("refused: stays open with what was typed")
        << "create trigger refuse_it before insert on vendors for each row "
           "signal sqlstate '45000' set message_text = 'vendors refused'"
        << false << msgInsertFailed + "\nvendors refused";
}

void tst_vendors::saveAndCloseClosesOnlyAfterASave()
{
    QFETCH(QString, fixture);
    QFETCH(bool, closes);
    QFETCH(QString, message);
    if (!fixture.isEmpty())
        EXEC_SQL(fixture);
    frmVendors editor(nullptr, 0);
    editor.show();
    QTest::keyClicks(editor.findChild<QLineEdit *>("txtVendorName"), "Nile Supplies");
    // The notes carry leading and trailing spaces, so the stored value proves they are kept
    // exactly as typed.
    QTest::keyClicks(editor.findChild<QPlainTextEdit *>("txtNotes"), "  net 30 ");

    click(&editor, "btnSaveAndClose");

    // A refusal must give exactly one message and a save must give none.
    QCOMPARE(MessageRecorder::messages().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
        QVERIFY2(MessageRecorder::last().text.startsWith(message), qPrintable(messageLog()));
    }
    // Visibility only tells closing apart from staying open because the editor was shown before
    // the click.
    QCOMPARE(editor.isVisible(), !closes);
    QCOMPARE(vendorCount(), closes ? 1 : 0);
    // Brackets around Notes make its leading and trailing spaces visible in the compared text.
    if (closes)
        QCOMPARE(TestSupport::queryValue("select concat('[', Notes, ']') from vendors").toString(),
                 QString("[  net 30 ]"));
    else
        QCOMPARE(editor.findChild<QLineEdit *>("txtVendorName")->text(), QString("Nile Supplies"));
}

void tst_vendors::lastPurchase_data()
{
    QTest::addColumn<QString>("invoiceDates"); // of vendor 1; vendor 2 has one of 2025-01-01
    QTest::addColumn<QDate>("shown");          // invalid: hidden
    QTest::newRow("no purchase invoice") << "" << QDate();
    // The NULL date must not count, so the latest dated invoice, 2024-02-10, is shown.
    QTest::newRow("latest of its invoices") << "('2023-01-05'), ('2024-02-10'), (NULL)" << QDate(2024, 2, 10);
    // An invoice without a date gives no last purchase, so the date box and its label stay hidden.
    QTest::newRow("only an undated invoice") << "(NULL)" << QDate();
}

void tst_vendors::lastPurchase()
{
    QFETCH(QString, invoiceDates);
    QFETCH(QDate, shown);
    // Vendor 2's own dated invoice checks that only vendor 1's invoices count toward its last
    // purchase.
    EXEC_SQL("insert into vendors (VendorId, VendorName, IsActive) values (1, 'Nile', b'1'), (2, 'Delta', b'1')");
    EXEC_SQL("insert into purchaseinvoice (VendorId, Date) values (2, '2025-01-01')");
    if (!invoiceDates.isEmpty())
        EXEC_SQL("insert into purchaseinvoice (Date) values " + invoiceDates);
    // The test invoices are inserted without a vendor and then given to vendor 1 here. Vendor 2's
    // invoice already has a VendorId, so this update leaves it alone.
    EXEC_SQL("update purchaseinvoice set VendorId = 1 where VendorId is null");

    frmVendors editor(nullptr, 1);

    auto *date = editor.findChild<QDateEdit *>("dateLastPurchase");
    // Both the date box and its label are hidden exactly when no valid date is expected.
    QCOMPARE(!date->isHidden(), shown.isValid());
    QCOMPARE(!editor.findChild<QLabel *>("lblLastPurchaseDate")->isHidden(), shown.isValid());
    if (shown.isValid()) {
        QCOMPARE(date->date(), shown);
        // The text must follow the program's dateFormat, not only hold the right date.
        QCOMPARE(date->text(), shown.toString(dateFormat));
    }
}

void tst_vendors::addNewAccount_data()
{
    QTest::addColumn<QString>("comboName");
    QTest::addColumn<QStringList>("added"); // type, number, description, parent: as the account editor takes them
    QTest::addColumn<QString>("current");   // empty: no entry
    QTest::addColumn<QString>("notOffered");
    QTest::addColumn<QString>("told"); // the information box; empty: none
    QTest::newRow("new revenue leaf") << "cmbRevenuAcc" << QStringList{"Revenue", "40800", "Consulting", "40000: Revenue"}
                                      << "40800: Consulting" << "40000: Revenue" << "";
    QTest::newRow("new expenses leaf") << "cmbExpensesAcc"
                                       << QStringList{"Expenses", "50800", "Rent", "50000: Expense"} << "50800: Rent"
                                       << "50000: Expense" << "";
    // An expenses account added from the revenue combo cannot be offered there. No entry becomes
    // current, and an information box explains why.
    QTest::newRow("account of another type: none chosen, and why")
        << "cmbRevenuAcc" << QStringList{"Expenses", "50800", "Rent", "50000: Expense"} << "" << "50800: Rent"
        << "The record just added cannot be chosen here, so none is chosen.\n"
           "Only revenue accounts without sub-accounts are listed.";
    // Adding 40110 under 40100 makes 40100 no longer a leaf. The parent must leave the list while
    // the new child becomes current.
    QTest::newRow("new sub-account replaces its parent")
        << "cmbRevenuAcc" << QStringList{"Revenue", "40110", "Online Sales", "40100: Sales"} << "40110: Online Sales"
        << "40100: Sales" << "";
}

void tst_vendors::addNewAccount()
{
    QFETCH(QString, comboName);
    QFETCH(QStringList, added);
    QFETCH(QString, current);
    QFETCH(QString, notOffered);
    QFETCH(QString, told);
    frmVendors editor(nullptr, 0);
    bool editorOpened = false;
    QString problem;
    // The callback receives the dialog that choosing <Add New> opens. It checks the dialog's
    // class, then fills in type, currency, number, name and parent, and saves.
    TestSupport::whenModal([&](QWidget *accounts) {
        editorOpened = accounts->inherits("frmAccounts");
        problem = fillIn(accounts, {"cmbType=" + added.at(0), "cmbCurrency=EGP - Egyptian Pound"});
        accounts->findChild<QSpinBox *>("txtAccountNo")->setValue(added.at(1).toInt());
        edit(accounts, "txtAccount")->setText(added.at(2));
        // Each step runs only while no earlier step reported a problem, so the first failure is
        // the one kept and compared below.
        if (problem.isEmpty())
            problem = choose(combo(accounts, "cmbParentAccount"), added.at(3));
        if (problem.isEmpty())
            click(accounts, "btnSaveAndClose");
        if (accounts->isVisible()) // not saved: the test fails below
            static_cast<QDialog *>(accounts)->reject();
    });
    // Messages raised while building the editor are dropped, so only those from adding an account
    // are compared.
    MessageRecorder::clear();

    // Choosing <Add New> opens the account editor, which the callback above handles; choose
    // returns an empty string when the entry was found.
    QCOMPARE(choose(combo(&editor, qPrintable(comboName)), "<Add New>"), QString());

    QCOMPARE(problem, QString());
    QVERIFY(editorOpened);
    QCOMPARE(combo(&editor, qPrintable(comboName))->currentText(), current);
    // findText returns -1 when no item has that text, which proves the account is not offered.
    QCOMPARE(combo(&editor, qPrintable(comboName))->findText(notOffered), -1);
    QCOMPARE(messageLog(), told.isEmpty() ? QString() : messageEntry(Messages::Information, told));
}

void tst_vendors::newClearsOnlyNameAndNotes()
{
    // Vendor 1 has every column set: contact Sara, inactive, and accounts 105 and 59, which the
    // combos show as 50100 and 40100.
    EXEC_SQL("insert into vendors (VendorId, VendorName, ContactPersonId, VendorSince, IsActive, ExpensesAccountId, "
             "RevenuAccountId, Notes) values (1, 'Nile', 2, '2020-05-01', b'0', 105, 59, 'net 30')");
    frmVendors editor(nullptr, 1);
    // Name and address come from Sara's person row, with city, province and country joined by
    // commas.
    QCOMPARE(editor.findChild<QLabel *>("lblContactName")->text(), QString("Sara"));
    QCOMPARE(editor.findChild<QLabel *>("lblContactCityCountry")->text(), QString("Alexandria, Alex, Egypt"));

    click(&editor, "btnNew");

    QCOMPARE(editor.findChild<QLineEdit *>("txtVendorName")->text(), QString());
    QCOMPARE(editor.findChild<QPlainTextEdit *>("txtNotes")->toPlainText(), QString());
    QCOMPARE(combo(&editor, "cmbPersons")->currentText(), QString("Sara"));
    QCOMPARE(editor.findChild<QLabel *>("lblContactName")->text(), QString("Sara"));
    QCOMPARE(editor.findChild<QDateEdit *>("dateVendorSince")->date(), QDate(2020, 5, 1));
    QVERIFY(!editor.findChild<QCheckBox *>("chkActive")->isChecked());
    QCOMPARE(combo(&editor, "cmbExpensesAcc")->currentText(), QString("50100: Cost of Goods Sold"));
    QCOMPARE(combo(&editor, "cmbRevenuAcc")->currentText(), QString("40100: Sales"));
    // Saving after New inserts vendor 2 with the carried-over fields and NULL notes, while vendor
    // 1 is left unchanged.
    editor.findChild<QLineEdit *>("txtVendorName")->setText("Delta");
    click(&editor, "btnSave");
    QCOMPARE(messageLog(), QString());
    QCOMPARE(vendorRow(1), QString("Nile|2|2020-05-01|0|105|59|net 30"));
    QCOMPARE(vendorRow(2), QString("Delta|2|2020-05-01|0|105|59|NULL"));
}

void tst_vendors::accountsTheFormCannotShowSurviveASave_data()
{
    QTest::addColumn<QString>("choice"); // empty: none
    QTest::addColumn<QString>("accountsAfter"); // ExpensesAccountId|RevenuAccountId
    // Accounts 104 and 58 are parents, not leaves, so the combos show them marked as not in the
    // list. Saving without a new choice keeps both ids.
    QTest::newRow("accounts that are no longer leaves kept") << "" << "104|58";
    // Choosing Service Revenue stores its id 98, while the expenses account stays 104.
    QTest::newRow("replaced by a choice") << "40200: Service Revenue" << "104|98";
}

void tst_vendors::accountsTheFormCannotShowSurviveASave()
{
    QFETCH(QString, choice);
    QFETCH(QString, accountsAfter);
    EXEC_SQL("insert into vendors (VendorId, VendorName, IsActive, ExpensesAccountId, RevenuAccountId) "
             "values (1, 'Nile', b'1', 104, 58)");
    frmVendors editor(nullptr, 1);
    QCOMPARE(combo(&editor, "cmbRevenuAcc")->currentText(), QString("40000: Revenue (not in the list)"));
    QCOMPARE(combo(&editor, "cmbExpensesAcc")->currentText(), QString("50000: Expense (not in the list)"));
    if (!choice.isEmpty())
        QCOMPARE(choose(combo(&editor, "cmbRevenuAcc"), choice), QString());

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(stored("concat(ExpensesAccountId, '|', RevenuAccountId)", 1), accountsAfter);
    // A vendor started with New gets no account it was not shown.
    QTest::keyClicks(editor.findChild<QLineEdit *>("txtVendorName"), "Delta");
    click(&editor, "btnSave");
    // Only a chosen leaf carries over to the vendor made after New: 98 when Service Revenue was
    // picked, otherwise NULL for both accounts.
    QCOMPARE(stored("concat_ws('|', ifnull(ExpensesAccountId, 'NULL'), ifnull(RevenuAccountId, 'NULL'))", 2),
             choice.isEmpty() ? QString("NULL|NULL") : QString("NULL|98"));
}

void tst_vendors::editorThatFailedToLoadCannotSave_data()
{
    QTest::addColumn<int>("vendorId");
    QTest::addColumn<bool>("readFails");
    // Id 7 matches no vendor, so the editor loads nothing and shows no message.
    QTest::newRow("no such vendor") << 7 << false;
    QTest::newRow("read failed") << 1 << true;
}

void tst_vendors::editorThatFailedToLoadCannotSave()
{
    QFETCH(int, vendorId);
    QFETCH(bool, readFails);
    EXEC_SQL("insert into vendors (VendorId, VendorName, ContactPersonId, IsActive) values (1, 'Nile', 2, b'1')");
    // With the table renamed away, the editor's read fails while it loads. The table is renamed
    // back before the clicks, so any save the editor tried could reach the table.
    if (readFails)
        EXEC_SQL("rename table vendors to vendors_away");
    frmVendors editor(nullptr, vendorId);
    if (readFails)
        EXEC_SQL("rename table vendors_away to vendors");
    editor.show();

    // Neither Save nor Save and Close may store anything: no new row, vendor 1 unchanged, and the
    // editor still visible.
    click(&editor, "btnSave");
    click(&editor, "btnSaveAndClose");

    if (readFails) {
        // On the failed read, the only message is the one from loading, and it starts with
        // msgSelectFailed.
        QCOMPARE(MessageRecorder::messages().size(), 1);
        QVERIFY2(MessageRecorder::last().text.startsWith(msgSelectFailed + "\n"), qPrintable(messageLog()));
    } else {
        QCOMPARE(messageLog(), QString());
    }
    QVERIFY(editor.isVisible());
    QCOMPARE(vendorCount(), 1);
    QCOMPARE(vendorRow(1), QString("Nile|2|NULL|1|NULL|NULL|NULL"));
    // After New the editor saves normally, so the refusal lasts only until New is pressed.
    click(&editor, "btnNew");
    QTest::keyClicks(editor.findChild<QLineEdit *>("txtVendorName"), "Delta");
    click(&editor, "btnSave");
    QCOMPARE(vendorCount(), 2);
}

void tst_vendors::listCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer"); // NoButton: no question expected
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("namesLeft");
    // all lists every vendor name in name order, matching the group_concat order used below.
    const QString all = "Delta,Nile,Old";
    QTest::newRow("edit without a row") << "btnEdit" << "" << int(QMessageBox::NoButton)
                                        << QStringList{messageEntry(Messages::Information, msgSelectItemToEdit)} << all;
    QTest::newRow("edit opens the chosen vendor") << "btnEdit" << "Delta" << int(QMessageBox::NoButton)
                                                  << QStringList() << all;
    QTest::newRow("delete without a row") << "btnDelete" << "" << int(QMessageBox::NoButton)
                                          << QStringList{messageEntry(Messages::Information, msgSelectItemToDelete)}
                                          << all;
    QTest::newRow("delete answered No") << "btnDelete" << "Nile" << int(QMessageBox::No)
                                        << QStringList{messageEntry(Messages::Question, msgDelete)} << all;
    // Delta is referenced by a purchase order. Confirming the delete ends with a critical
    // msgRecordReferenced, and nothing is removed.
    QTest::newRow("vendor on a purchase order refused")
        << "btnDelete" << "Delta" << int(QMessageBox::Yes)
        << QStringList{messageEntry(Messages::Question, msgDelete), messageEntry(Messages::Critical, msgRecordReferenced)}
        << all;
    QTest::newRow("unused vendor deleted") << "btnDelete" << "Nile" << int(QMessageBox::Yes)
                                           << QStringList{messageEntry(Messages::Question, msgDelete)} << "Delta,Old";
}

void tst_vendors::listCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(QString, namesLeft);
    EXEC_SQL("insert into vendors (VendorId, VendorName, IsActive) values (1, 'Nile', b'1'), (2, 'Delta', b'1'), "
             "(3, 'Old', b'0')");
    // This order is what makes Delta a referenced vendor.
    EXEC_SQL("insert into purchaseorder (PurchaseOrderNo, VendorId) values ('1', 2)");
    frmVendorsView list;
    QAbstractItemModel *model = table(&list)->model();
    QCOMPARE(model->rowCount(), 2); // the inactive vendor is not listed
    if (!chosen.isEmpty()) {
        // Names are matched exactly in column 1, and only the first match is used.
        const QModelIndexList found = model->match(model->index(0, 1), Qt::DisplayRole, chosen, 1, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(chosen));
        table(&list)->selectRow(found.first().row());
    }
    // answerNext sets the reply the next question box receives, here Yes or No for the delete
    // confirmation.
    if (answer != QMessageBox::NoButton)
        MessageRecorder::answerNext(QMessageBox::StandardButton(answer));
    QString editedName = "<no editor>";
    // The editor that Edit opens is read and then closed inside the callback. editedName stays <no
    // editor> when no editor opens.
    if (button == "btnEdit" && !chosen.isEmpty())
        TestSupport::whenModal([&editedName](QWidget *editor) {
            editedName = editor->findChild<QLineEdit *>("txtVendorName")->text();
            static_cast<QDialog *>(editor)->reject();
        });

    click(&list, qPrintable(button));

    // The expected entries are joined with ' | ' so they compare against the whole log as one
    // string.
    QCOMPARE(messageLog(), messages.join(" | "));
    if (button == "btnEdit" && !chosen.isEmpty())
        QCOMPARE(editedName, chosen);
    QCOMPARE(TestSupport::queryValue("select group_concat(VendorName order by VendorName) from vendors").toString(),
             namesLeft);
    // With inactive vendors shown, the list holds every remaining row, one more than the commas in
    // namesLeft.
    list.findChild<QCheckBox *>("chkShowInactive")->setChecked(true);
    QCOMPARE(table(&list)->model()->rowCount(), namesLeft.count(',') + 1);
}

// The moc output is included at the end because the Q_OBJECT class is declared in this source
// file.
ZARPO_TEST_MAIN(tst_vendors)
#include "tst_vendors.moc"
