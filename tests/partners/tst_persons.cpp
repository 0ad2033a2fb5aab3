/*
 * Drives the contact-person editor and its list dialog against a fresh company database, then
 * checks both the widgets and the rows stored in the persons table. Each test builds its own
 * dialog and types or clicks through the widget drivers. It then reads the database with
 * queryValue and the recorded message boxes with messageLog. init gives every test a new company,
 * except that consecutive form rows share one, and cleanup restores the global layout direction
 * that the Arabic rows switch on. Expected counts assume the fresh company already holds one
 * person, so one save makes two.
 */
#include "core/system/globals.h"
#include "partners/frmPersons.h"
#include "partners/frmPersonsView.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
// Each "is null" test yields 1 or 0 in MySQL, so the sum counts how many of these eleven address
// and contact columns are NULL in a row. PersonName is left out so the name can be checked on its
// own.
const QString unknownFields = "(Street1 is null) + (Street2 is null) + (City is null) + (Province is null) + "
                              "(PostalCode is null) + (Country is null) + (Phone1 is null) + (Phone2 is null) + "
                              "(Fax is null) + (EMail is null) + (Website is null)";

// Counts the rows in persons. The fresh company starts with one, which the expected counts of 1
// and 2 below rely on.
int personCount()
{
    return TestSupport::queryValue("select count(*) from persons").toInt();
}

// Reads one column of the row with the highest PersonId. column is pasted into the SQL, so it may
// be any expression, such as a concat.
QString newest(const QString &column)
{
    return TestSupport::queryValue("select " + column + " from persons order by PersonId desc limit 1").toString();
}
}

class tst_persons : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void saveNewCard_data();
    void saveNewCard();
    void saveAndCloseClosesOnlyAfterASave_data();
    void saveAndCloseClosesOnlyAfterASave();
    void editedCardIsSavedOnceThenANewOne();
    void completionIgnoresLetterCase_data();
    void completionIgnoresLetterCase();
    void listCommands_data();
    void listCommands();

private:
    // True only while the company built for a form row is still untouched. Any other test's init
    // sets it back to false.
    bool formCompanyReady = false;
};

void tst_persons::init()
{
    MessageRecorder::clear();
    // The form rows only read, so one company serves them all.
    const bool formRow = QTest::currentTestFunction() == QLatin1String("form");
    // Skips the rebuild for the second and later form rows, which run one after another.
    if (formRow && formCompanyReady)
        return;
    TestSupport::freshCompany();
    // Remembers whether this company may serve the next form row. After a saving test it is false,
    // so the next form row starts clean.
    formCompanyReady = formRow;
}

void tst_persons::cleanup()
{
    // rightToLeft is a global that form sets for the Arabic rows. Putting it back keeps later
    // dialogs left to right.
    rightToLeft = false;
}

void tst_persons::form_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("object"); // empty: the window itself
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("editor title") << "editor" << false << "" << "QDialog" << "windowTitle"
                                  << QVariant("Contact Persons");
    QTest::newRow("editor size") << "editor" << false << "" << "QDialog" << "size" << QVariant(QSize(595, 240));
    // Both directions are checked, so a dialog fixed to right to left would fail the English row.
    QTest::newRow("editor left to right in English") << "editor" << false << "" << "QDialog" << "layoutDirection"
                                                     << QVariant(int(Qt::LeftToRight));
    QTest::newRow("editor right to left in Arabic") << "editor" << true << "" << "QDialog" << "layoutDirection"
                                                    << QVariant(int(Qt::RightToLeft));
    const QStringList fields{"txtName",    "txtStreet1", "txtStreet2", "txtCity",  "txtProvince", "txtPostalCode",
                             "txtCountry", "txtPhone1",  "txtPhone2",  "txtFax",   "txtEMail",    "txtWebsite"};
    // Adds one row per line edit, each named from its field, e.g. "txtCity as long as its column",
    // and all expecting maxLength 45.
    for (const QString &field : fields)
        QTest::newRow(qPrintable(field + " as long as its column"))
            << "editor" << false << field << "QLineEdit" << "maxLength" << QVariant(45);
    // By the row names, next is the widget expected after this one in the Tab order.
    QTest::newRow("Tab from the card reaches Save") << "editor" << false << "txtWebsite" << "QLineEdit" << "next"
                                                    << QVariant("btnSave");
    QTest::newRow("Tab from Save reaches New") << "editor" << false << "btnSave" << "QPushButton" << "next"
                                               << QVariant("btnNew");
    QTest::newRow("Save and Close") << "editor" << false << "btnSaveAndClose" << "QPushButton" << "text"
                                    << QVariant("Save and Close");
    QTest::newRow("list title") << "list" << false << "" << "QDialog" << "windowTitle" << QVariant("View Persons");
    QTest::newRow("list size") << "list" << false << "" << "QDialog" << "size" << QVariant(QSize(635, 413));
    QTest::newRow("list right to left in Arabic") << "list" << true << "" << "QDialog" << "layoutDirection"
                                                  << QVariant(int(Qt::RightToLeft));
    QTest::newRow("list selects whole rows") << "list" << false << "tblPersons" << "QTableView" << "selectionBehavior"
                                             << QVariant(int(QAbstractItemView::SelectRows));
    QTest::newRow("list dashed grid") << "list" << false << "tblPersons" << "QTableView" << "gridStyle"
                                      << QVariant(int(Qt::DashLine));
    // The three list buttons give only a kind, with an empty property and a null value.
    for (const char *button : {"btnNew", "btnEdit", "btnDelete"})
        QTest::newRow(qPrintable(QString("list ") + button)) << "list" << false << button << "QPushButton" << ""
                                                             << QVariant();
}

void tst_persons::form()
{
    QFETCH(QString, window);
    QFETCH(bool, arabic);
    QFETCH(QString, object);
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    // Set before the dialog is built, so its constructor sees the chosen direction.
    rightToLeft = arabic;
    std::unique_ptr<QDialog> dialog;
    if (window == "editor")
        dialog = std::make_unique<frmPersons>(nullptr, 0);
    else
        dialog = std::make_unique<frmPersonsView>(nullptr);
    // checkForm returns an empty string when the widget matches and a description of the mismatch
    // otherwise, which QVERIFY2 prints.
    const QString problem = TestSupport::checkForm(dialog.get(), object, kind, property, value);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_persons::saveNewCard_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    // A null string variant means the column must be NULL, because saveNewCard compares isNull as
    // well as the text.
    const QVariant null(QVariant::String);
    // The name keeps its blanks and may be empty, while other fields holding only blanks become
    // NULL. Non-blank text is kept untrimmed, as the Street2 row shows.
    QTest::newRow("name stored as typed") << "txtName" << " Ann  Lee " << "PersonName" << QVariant(" Ann  Lee ");
    QTest::newRow("empty name stored as empty text") << "txtName" << "" << "PersonName" << QVariant("");
    QTest::newRow("Arabic name stored as typed") << "txtName" << "سارة أحمد" << "PersonName" << QVariant("سارة أحمد");
    QTest::newRow("empty city stored as NULL") << "txtCity" << "" << "City" << null;
    QTest::newRow("blank street stored as NULL") << "txtStreet1" << "   " << "Street1" << null;
    QTest::newRow("blank website stored as NULL") << "txtWebsite" << " " << "Website" << null;
    QTest::newRow("street kept with its blanks") << "txtStreet2" << " 5 Nile St " << "Street2" << QVariant(" 5 Nile St ");
    QTest::newRow("e-mail stored") << "txtEMail" << "sara@example.com" << "EMail" << QVariant("sara@example.com");
}

void tst_persons::saveNewCard()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    frmPersons editor(nullptr, 0);
    // Rows for other fields type a name first, so the name column is filled while the field under
    // test is checked.
    if (field != "txtName")
        QTest::keyClicks(edit(&editor, "txtName"), "Sara");
    type(edit(&editor, field), typed);

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    // Two rows: the fresh company's person plus the saved card.
    QCOMPARE(personCount(), 2);
    // PersonId > 1 picks the new row, with the company's own person taken to have id 1.
    const QVariant value = TestSupport::queryValue("select " + column + " from persons where PersonId > 1");
    QCOMPARE(value.isNull(), stored.isNull());
    QCOMPARE(value.toString(), stored.toString());
    // Every field left empty is unknown, not an empty text.
    const int unknown = field == "txtName" || stored.isNull() ? 11 : 10;
    QCOMPARE(TestSupport::queryValue("select " + unknownFields + " from persons where PersonId > 1").toInt(), unknown);
    // After a successful save, every line edit of the card is empty and ready for the next person.
    for (QLineEdit *card : editor.findChildren<QLineEdit *>())
        QCOMPARE(card->text(), QString());
}

void tst_persons::saveAndCloseClosesOnlyAfterASave_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("closes");
    QTest::newRow("saved") << "" << true;
    // The trigger makes the server reject every insert into persons with the text person refused.
    QTest::newRow("server failure") << "create trigger refuse_person before insert on persons for each row "
                                       "signal sqlstate '45000' set message_text = 'person refused'"
                                    << false;
}

void tst_persons::saveAndCloseClosesOnlyAfterASave()
{
    QFETCH(QString, fixture);
    QFETCH(bool, closes);
    // The trigger is created before the editor exists.
    if (!fixture.isEmpty())
        EXEC_SQL(fixture);
    frmPersons editor(nullptr, 0);
    // Shown so that isVisible can tell whether Save and Close hid it.
    editor.show();
    QTest::keyClicks(edit(&editor, "txtName"), "Omar");
    QTest::keyClicks(edit(&editor, "txtCity"), "Giza");

    click(&editor, "btnSaveAndClose");

    QCOMPARE(editor.isVisible(), !closes);
    // On failure no row is added, so the count stays at the company's one person.
    QCOMPARE(personCount(), closes ? 2 : 1);
    if (closes) {
        QCOMPARE(messageLog(), QString());
        return;
    }
    // The server's text follows the constant directly, as in the other partner editors.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    // Only the start is compared, so anything the log adds after the server's text does not
    // matter.
    QVERIFY2(messageLog().startsWith(messageEntry(Messages::Critical, msgInsertFailed + "\nperson refused")),
             qPrintable(messageLog()));
    // The typed card is kept after the failure.
    QCOMPARE(edit(&editor, "txtName")->text(), QString("Omar"));
    QCOMPARE(edit(&editor, "txtCity")->text(), QString("Giza"));
}

void tst_persons::editedCardIsSavedOnceThenANewOne()
{
    // Id 7 keeps this row apart from the one the company starts with and from the empty card saved
    // below.
    EXEC_SQL("insert into persons (PersonId, PersonName, City, Phone1) values (7, 'Mona', 'Tanta', '555')");
    frmPersonsView list;
    // chooseRow returns an empty string once it has selected the row showing Mona.
    QCOMPARE(chooseRow(&list, "Mona"), QString());
    // Registered before the click, so it runs inside the modal editor that btnEdit opens.
    TestSupport::whenModal([](QWidget *editor) {
        QCOMPARE(edit(editor, "txtName")->text(), QString("Mona"));
        QCOMPARE(edit(editor, "txtCity")->text(), QString("Tanta"));
        QCOMPARE(edit(editor, "txtPhone1")->text(), QString("555"));
        // Street1 is NULL in the row and shows as empty text.
        QCOMPARE(edit(editor, "txtStreet1")->text(), QString());
        edit(editor, "txtName")->setText("Mona Adel");
        // Clearing the phone must store NULL, which is checked below as the text NULL.
        edit(editor, "txtPhone1")->clear();
        click(editor, "btnSave");
        // Saving an edited card clears the form, so the second Save stores a new, empty card
        // instead of updating Mona again.
        QCOMPARE(edit(editor, "txtName")->text(), QString());
        click(editor, "btnSave");
        // reject closes the editor and lets the click on btnEdit finish.
        static_cast<QDialog *>(editor)->reject();
    });

    click(&list, "btnEdit");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(TestSupport::queryValue("select concat_ws('/', PersonName, City, ifnull(Phone1, 'NULL')) from persons "
                                     "where PersonId = 7").toString(),
             QString("Mona Adel/Tanta/NULL"));
    // concat yields NULL when PersonName is NULL, so [] proves the new card's name is empty text,
    // not NULL.
    QCOMPARE(newest("concat('[', PersonName, ']')"), QString("[]"));
    // Three rows: the company's person, Mona and the empty card. The list must therefore reload
    // after the editor closes.
    QCOMPARE(table(&list)->model()->rowCount(), 3);
}

void tst_persons::completionIgnoresLetterCase_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("offered");
    QTest::newRow("city typed in lower case") << "txtCity" << "alex" << "Alexandria";
    QTest::newRow("city typed in upper case") << "txtCity" << "TAN" << "Tanta";
    QTest::newRow("province") << "txtProvince" << "gh" << "Gharbia";
    // Each typed prefix differs in letter case from the stored value.
    QTest::newRow("country") << "txtCountry" << "EG" << "Egypt";
}

void tst_persons::completionIgnoresLetterCase()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, offered);
    // Egypt is stored twice and the third row holds only NULLs, yet exactly one completion is
    // expected. The lists must therefore hold each value once and no NULL entry.
    EXEC_SQL("insert into persons (PersonName, City, Province, Country) values "
             "('A', 'Alexandria', 'Alexandria', 'Egypt'), ('B', 'Tanta', 'Gharbia', 'Egypt'), ('C', NULL, NULL, NULL)");
    frmPersons editor(nullptr, 0);
    // Shown and focused so the key clicks reach the line edit and drive its completer.
    editor.show();
    QLineEdit *line = edit(&editor, field);
    line->setFocus();

    QTest::keyClicks(line, typed);

    QCompleter *completer = line->completer();
    QVERIFY(completer);
    // completionCount counts the matches for the typed prefix, e.g. alex against Alexandria and
    // Tanta gives 1.
    QCOMPARE(completer->completionCount(), 1);
    QCOMPARE(completer->currentCompletion(), offered);
}

void tst_persons::listCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer"); // NoButton: no question expected
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("personsLeft");
    QTest::newRow("edit without a row") << "btnEdit" << "" << int(QMessageBox::NoButton)
                                        << QStringList{messageEntry(Messages::Information, msgSelectItemToEdit)} << 2;
    QTest::newRow("delete without a row") << "btnDelete" << "" << int(QMessageBox::NoButton)
                                          << QStringList{messageEntry(Messages::Information, msgSelectItemToDelete)} << 2;
    QTest::newRow("delete answered No") << "btnDelete" << "Mona" << int(QMessageBox::No)
                                        << QStringList{messageEntry(Messages::Question, msgDelete)} << 2;
    // Default Person is referenced by an employee, so even a confirmed delete is refused and both
    // persons remain.
    QTest::newRow("card of an employee refused")
        << "btnDelete" << "Default Person" << int(QMessageBox::Yes)
        << QStringList{messageEntry(Messages::Question, msgDelete), messageEntry(Messages::Critical, msgRecordReferenced)} << 2;
    QTest::newRow("unused card deleted") << "btnDelete" << "Mona" << int(QMessageBox::Yes)
                                         << QStringList{messageEntry(Messages::Question, msgDelete)} << 1;
}

void tst_persons::listCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(int, personsLeft);
    // Mona is the unused card. Together with the company's person, the list starts with two rows.
    EXEC_SQL("insert into persons (PersonName) values ('Mona')");
    frmPersonsView list;
    // The headers are read from the model, and column 0 holds a key the view hides.
    QCOMPARE(table(&list)->model()->headerData(1, Qt::Horizontal).toString(), QString("Person name"));
    QCOMPARE(table(&list)->model()->headerData(10, Qt::Horizontal).toString(), QString("Fax 1"));
    QVERIFY(table(&list)->isColumnHidden(0));
    if (!chosen.isEmpty())
        QCOMPARE(chooseRow(&list, chosen), QString());
    // Queues the reply for the next question box. Rows that expect no question queue nothing.
    if (answer != QMessageBox::NoButton)
        MessageRecorder::answerNext(QMessageBox::StandardButton(answer));

    click(&list, qPrintable(button));

    // Entries are joined with " | ", the separator these expectations assume for messageLog.
    QCOMPARE(messageLog(), messages.join(" | "));
    QCOMPARE(personCount(), personsLeft);
    // The table is compared as well, so a delete must also refresh the list.
    QCOMPARE(table(&list)->model()->rowCount(), personsLeft);
}

// Q_OBJECT is declared in this .cpp, so the generated tst_persons.moc is included right after the
// test main.
ZARPO_TEST_MAIN(tst_persons)
#include "tst_persons.moc"
