/*
 * Qt Test cases that drive the add-company dialog against a live database server and the program's
 * settings file. init deletes the settings file and clears the recorded message boxes, so each
 * test starts with no Company entries. A test fills the server fields, sets the database combo,
 * and clicks Save or Test Connection. It then checks the dialog's result, the recorded messages,
 * the Company elements read back through cXml, and the server's schemata. Databases a test means
 * to create are added to madeDatabases first, so cleanup drops them even when an assertion stops
 * the test early.
 */
#include "core/system/cXml.h"
#include "app/frmAddCompany.h"
#include "core/system/globals.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using TestSupport::MessageRecorder;

namespace {
// Loads the settings file anew on each call and returns the Database attribute of every Company
// element in file order; tests compare whole lists, so both order and duplicates count.
QStringList companyDatabases()
{
    cXml xml(cXml::programSettingsPath());
    xml.load();
    return xml.getAttributes("Company", "Database");
}

// Returns an empty string on success, otherwise the file name and Qt's error text, so a QCOMPARE
// against QString() shows why the write failed; Truncate drops whatever an earlier test left.
QString writeSettings(const QByteArray &bytes)
{
    QFile file(TestSupport::settingsPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.fileName() + ": " + file.errorString();
    file.write(bytes);
    return QString();
}

// Counts schemata of exactly this name, so the result is 0 when the server has no such database
// and 1 when it has.
int databaseCount(const QString &name)
{
    return TestSupport::queryValue(
               QString("select count(*) from information_schema.schemata where schema_name = '%1'").arg(name))
        .toInt();
}
}

class tst_addcompany : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newNameCreatesAUsableDatabase();
    void existingUnlistedNameIsRefusedAndUntouched();
    void listedDatabaseIsAttachedWithoutCreating();
    void failedCreationSavesNothing();
    void connectionTestListsDatabases();
    void failedConnectionTestIsReported();
    void editMovesTheEntryToTheEnd();
    void editShowsDefaultsForMissingAttributes();
    void editFindsTheEntryByItsPosition();
    void entryChangedMeanwhileIsNotOverwritten();
    void twoDialogsAddingInTurnKeepBothEntries();
    void unusableNamesAreRefused_data();
    void unusableNamesAreRefused();

private:
    // The default is the right password; tests pass "wrong password" to make the server answer
    // with an access-denied error.
    void fillServerFields(QWidget *dialog, const QString &password = TestSupport::serverPassword());
    void click(QWidget *dialog, const char *button);
    // The editable combo carries both roles: typed text that is not a listed item names a database
    // to create, and a selected item names one to attach.
    QComboBox *databases(QWidget *dialog) { return dialog->findChild<QComboBox *>("cmbDatabases"); }

    // Tests append a name before creating anything, so cleanup can drop it however the test ends.
    QStringList madeDatabases;
};

void tst_addcompany::initTestCase()
{
    TestSupport::connectToServer();
}

void tst_addcompany::init()
{
    // With no settings file, companyDatabases() shows only what the dialog under test wrote.
    QFile::remove(TestSupport::settingsPath());
    MessageRecorder::clear();
}

void tst_addcompany::cleanup()
{
    // Reconnects before dropping, as listedDatabaseIsAttachedWithoutCreating does before its own
    // queries, so the drops run over the test-support connection whatever the dialog did to it.
    TestSupport::connectToServer();
    for (const QString &name : madeDatabases)
        TestSupport::dropDatabase(name);
    // Emptied so the next test does not drop these names again.
    madeDatabases.clear();
}

void tst_addcompany::fillServerFields(QWidget *dialog, const QString &password)
{
    dialog->findChild<QLineEdit *>("txtServer")->setText(TestSupport::serverHost());
    dialog->findChild<QLineEdit *>("txtPort")->setText(QString::number(TestSupport::serverPort()));
    dialog->findChild<QLineEdit *>("txtServerUsername")->setText("root");
    dialog->findChild<QLineEdit *>("txtServerPassword")->setText(password);
}

void tst_addcompany::click(QWidget *dialog, const char *button)
{
    // findChild looks the button up by object name; the click goes through the same clicked signal
    // a user's click would.
    QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
}

void tst_addcompany::newNameCreatesAUsableDatabase()
{
    const QString name = TestSupport::uniqueDatabaseName("ztnew");
    // Registered before Save, so a failed comparison below still leaves the database to cleanup.
    madeDatabases << name;
    frmAddCompany dialog;
    fillServerFields(&dialog);
    // The name is typed, not chosen from a list, which asks the dialog to create the database.
    databases(&dialog)->setEditText(name);

    click(&dialog, "btnSave");

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(MessageRecorder::messages().isEmpty());
    // Exactly one entry: Save writes it once and only after the creation succeeded.
    QCOMPARE(companyDatabases(), QStringList{name});
    cXml xml(cXml::programSettingsPath());
    xml.load();
    const QDomElement entry = xml.getElement("Company", "Database", name);
    QCOMPARE(entry.attribute("Server"), TestSupport::serverHost());
    QCOMPARE(entry.attribute("ServerPort"), QString::number(TestSupport::serverPort()));
    QCOMPARE(entry.attribute("ServerPassword"), TestSupport::serverPassword());
    // Counting the new schema's entries in information_schema.tables shows the dialog also filled
    // the database, not just created an empty one.
    QCOMPARE(TestSupport::queryValue(
                 QString("select count(*) from information_schema.tables where table_schema = '%1'").arg(name)).toInt(),
             41 + 25);
}

void tst_addcompany::existingUnlistedNameIsRefusedAndUntouched()
{
    const QString name = TestSupport::uniqueDatabaseName("ztold");
    madeDatabases << name;
    // A database with one table and one row exists on the server but not in the settings file;
    // typing its name asks for creation, which must be refused rather than overwrite it.
    EXEC_SQL("create database " + name);
    EXEC_SQL("create table " + name + ".ledger (x int)");
    EXEC_SQL("insert into " + name + ".ledger values (7)");
    frmAddCompany dialog;
    fillServerFields(&dialog);
    databases(&dialog)->setEditText(name);

    click(&dialog, "btnSave");

    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
    // QVERIFY2 prints the actual message text when the prefix does not match.
    QVERIFY2(MessageRecorder::last().text.startsWith("Create database failed:\n"), qPrintable(MessageRecorder::last().text));
    QVERIFY(companyDatabases().isEmpty());
    // The row value and the single table together show the refused save left the old database as
    // it was.
    QCOMPARE(TestSupport::queryValue("select x from " + name + ".ledger").toInt(), 7);
    QCOMPARE(TestSupport::queryValue(
                 QString("select count(*) from information_schema.tables where table_schema = '%1'").arg(name)).toInt(),
             1);
}

void tst_addcompany::listedDatabaseIsAttachedWithoutCreating()
{
    const QString name = TestSupport::uniqueDatabaseName("ztlisted");
    madeDatabases << name;
    EXEC_SQL("create database " + name);
    frmAddCompany dialog;
    fillServerFields(&dialog);
    // Test Connection fills the combo with the server's databases, so the new one can be selected
    // as a listed item.
    click(&dialog, "btnTestConnection");
    const int index = databases(&dialog)->findText(name);
    QVERIFY(index >= 0);
    databases(&dialog)->setCurrentIndex(index);
    // Drops the connection test's information box, so the checks below see only what Save
    // reported.
    MessageRecorder::clear();

    click(&dialog, "btnSave");

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(MessageRecorder::messages().isEmpty());
    QCOMPARE(companyDatabases(), QStringList{name});
    TestSupport::connectToServer();
    // An attached database gets no tables, so a count of 0 shows Save did not run the creation.
    QCOMPARE(TestSupport::queryValue(
                 QString("select count(*) from information_schema.tables where table_schema = '%1'").arg(name)).toInt(),
             0);
}

void tst_addcompany::failedCreationSavesNothing()
{
    // Not added to madeDatabases: the wrong password must keep the database from being made, which
    // databaseCount confirms below.
    const QString name = TestSupport::uniqueDatabaseName("ztdenied");
    frmAddCompany dialog;
    fillServerFields(&dialog, "wrong password");
    databases(&dialog)->setEditText(name);

    click(&dialog, "btnSave");

    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QVERIFY(MessageRecorder::last().text.startsWith("Create database failed:\n"));
    // The server's own error text is passed into the message after the fixed prefix.
    QVERIFY2(MessageRecorder::last().text.contains("Access denied"), qPrintable(MessageRecorder::last().text));
    QVERIFY(companyDatabases().isEmpty());
    QCOMPARE(databaseCount(name), 0);
}

void tst_addcompany::connectionTestListsDatabases()
{
    const QString name = TestSupport::uniqueDatabaseName("ztShown");
    madeDatabases << name;
    EXEC_SQL("create database " + name);
    frmAddCompany dialog;
    fillServerFields(&dialog);

    click(&dialog, "btnTestConnection");

    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Information);
    QCOMPARE(MessageRecorder::last().text, QString("Connection to host succeeded"));
    QStringList listed;
    for (int i = 0; i < databases(&dialog)->count(); ++i) {
        listed << databases(&dialog)->itemText(i);
        // Each listed item carries its name as item data as well as text.
        QCOMPARE(databases(&dialog)->itemData(i).toString(), databases(&dialog)->itemText(i));
    }
    // The name holds capitals, so the listing is searched for its lower-case form.
    QVERIFY(listed.contains(name.toLower())); // the server keeps names in lower case
    // The server's system schemas must be filtered out of the listing.
    for (const char *system : {"information_schema", "performance_schema", "mysql", "test"})
        QVERIFY2(!listed.contains(system, Qt::CaseInsensitive), system);
}

void tst_addcompany::failedConnectionTestIsReported()
{
    frmAddCompany dialog;
    fillServerFields(&dialog, "wrong password");

    click(&dialog, "btnTestConnection");

    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
    QVERIFY(MessageRecorder::last().text.startsWith("Incorrect connection paramters for the following error:\n"));
    // A failed test leaves the combo without items.
    QCOMPARE(databases(&dialog)->count(), 0);
}

void tst_addcompany::editMovesTheEntryToTheEnd()
{
    QCOMPARE(writeSettings("<AccountingConf>\n"
                           " <Company Server=\"h1\" ServerPort=\"3306\" ServerUsername=\"root\" ServerPassword=\"p\" Database=\"first\"/>\n"
                           " <Company Server=\"h2\" ServerPort=\"3306\" ServerUsername=\"root\" ServerPassword=\"p\" Database=\"second\"/>\n"
                           "</AccountingConf>\n"),
             QString());
    frmAddCompany dialog;
    // loadCompany picks the Company element by position, here the first of two.
    dialog.loadCompany(0);
    dialog.findChild<QLineEdit *>("txtServer")->setText("changed");

    click(&dialog, "btnSave");

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Saving an edit removes the entry from its place and appends it, so "first" now follows
    // "second".
    QCOMPARE(companyDatabases(), (QStringList{"second", "first"}));
    cXml xml(cXml::programSettingsPath());
    xml.load();
    QCOMPARE(xml.getElement("Company", "Database", "first").attribute("Server"), QString("changed"));
}

void tst_addcompany::editShowsDefaultsForMissingAttributes()
{
    // A Company element with only a Database attribute; the dialog must fill the other fields with
    // defaults.
    QCOMPARE(writeSettings("<AccountingConf><Company Database=\"bare\"/></AccountingConf>"), QString());
    frmAddCompany dialog;
    dialog.loadCompany(0);

    QCOMPARE(dialog.findChild<QLineEdit *>("txtServer")->text(), QString("localhost"));
    QCOMPARE(dialog.findChild<QLineEdit *>("txtPort")->text(), QString("3306"));
    QCOMPARE(dialog.findChild<QLineEdit *>("txtServerUsername")->text(), QString("root"));
    QCOMPARE(databases(&dialog)->currentText(), QString("bare"));
    // Editing shows just the entry's own database; nothing is listed from a server.
    QCOMPARE(databases(&dialog)->count(), 1);
}

void tst_addcompany::editFindsTheEntryByItsPosition()
{
    // Both entries name database "shop", so only the position passed to loadCompany tells them
    // apart.
    QCOMPARE(writeSettings("<AccountingConf>\n"
                           " <Company Server=\"h1\" ServerPort=\"3306\" ServerUsername=\"root\" ServerPassword=\"p1\" Database=\"shop\"/>\n"
                           " <Company Server=\"h2\" ServerPort=\"3307\" ServerUsername=\"root\" ServerPassword=\"p2\" Database=\"shop\"/>\n"
                           "</AccountingConf>\n"),
             QString());
    frmAddCompany dialog;
    dialog.loadCompany(1);
    QCOMPARE(dialog.findChild<QLineEdit *>("txtServer")->text(), QString("h2"));
    QCOMPARE(dialog.findChild<QLineEdit *>("txtPort")->text(), QString("3307"));
    dialog.findChild<QLineEdit *>("txtServerPassword")->setText("changed");

    click(&dialog, "btnSave");

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    cXml xml(cXml::programSettingsPath());
    xml.load();
    // Entry 1 is already last, so moving it to the end keeps the order h1, h2, and only the second
    // password changes.
    QCOMPARE(xml.getAttributes("Company", "Server"), (QStringList{"h1", "h2"}));
    QCOMPARE(xml.getAttributes("Company", "ServerPassword"), (QStringList{"p1", "changed"}));
}

void tst_addcompany::entryChangedMeanwhileIsNotOverwritten()
{
    QCOMPARE(writeSettings("<AccountingConf>\n"
                           " <Company Server=\"h1\" ServerPort=\"3306\" ServerUsername=\"root\" ServerPassword=\"p\" Database=\"first\"/>\n"
                           " <Company Server=\"h2\" ServerPort=\"3306\" ServerUsername=\"root\" ServerPassword=\"p\" Database=\"second\"/>\n"
                           "</AccountingConf>\n"),
             QString());
    frmAddCompany dialog;
    dialog.loadCompany(0);
    dialog.findChild<QLineEdit *>("txtServer")->setText("changed");
    cXml other(cXml::programSettingsPath());
    // A second cXml on the same file removes the entry the dialog loaded before the dialog saves.
    QVERIFY(other.removeElementAt("Company", 0)); // another window removes it meanwhile

    click(&dialog, "btnSave");

    QVERIFY(dialog.result() != QDialog::Accepted);
    // The log holds exactly one warning with the dialog's text, and no other box.
    QCOMPARE(TestSupport::messageLog(),
             TestSupport::messageEntry(Messages::Warning, frmAddCompany::entryChangedMeanwhileText()));
    cXml xml(cXml::programSettingsPath());
    xml.load();
    // Only "h2" remains: the dialog neither wrote its edited copy nor replaced the entry now at
    // position 0.
    QCOMPARE(xml.getAttributes("Company", "Server"), QStringList{"h2"});
}

// Each dialog loads the file when it opens; the second used to write its old copy whole.
void tst_addcompany::twoDialogsAddingInTurnKeepBothEntries()
{
    // Both dialogs are built, and so load the still-missing settings file, before either one
    // saves.
    frmAddCompany first;
    frmAddCompany second;
    for (frmAddCompany *dialog : {&first, &second}) {
        const QString name = dialog == &first ? "first" : "second";
        fillServerFields(dialog);
        // No server database is made here, so madeDatabases stays empty.
        databases(dialog)->addItem(name); // typed and confirmed with Return: attached, not created
        databases(dialog)->setCurrentIndex(databases(dialog)->count() - 1);

        click(dialog, "btnSave");

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Apart from the current user's read and write bits, which Qt reports beside the owner's,
        // the file must allow only owner read and write, since it stores server passwords.
        QCOMPARE(QFile::permissions(TestSupport::settingsPath()) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }
    QVERIFY(MessageRecorder::messages().isEmpty());
    // Both entries survive, in the order the dialogs saved them.
    QCOMPARE(companyDatabases(), (QStringList{"first", "second"}));
    cXml xml(cXml::programSettingsPath());
    xml.load();
    QCOMPARE(xml.getAttributes("Company", "ServerPassword"),
             (QStringList{TestSupport::serverPassword(), TestSupport::serverPassword()}));
}

void tst_addcompany::unusableNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");
    QTest::newRow("empty") << "" << "The database name is empty.";
    QTest::newRow("only blanks") << "   " << "The database name is empty.";
    QTest::newRow("a leading blank") << " shop" << "The database name may not begin or end with a blank.";
    QTest::newRow("a trailing blank") << "shop " << "The database name may not begin or end with a blank.";
    QTest::newRow("a tab") << "my\tshop"
                           << "The database name may not hold a line break, a tab or another control character.";
    // One character beyond the 64-character limit stated in the message.
    QTest::newRow("65 characters") << QString(65, 'x') << "The database name may be at most 64 characters long.";
}

void tst_addcompany::unusableNamesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    frmAddCompany dialog;
    fillServerFields(&dialog);
    databases(&dialog)->setEditText(name);

    click(&dialog, "btnSave");

    QVERIFY(dialog.result() != QDialog::Accepted);
    // The log holds exactly one critical box, whose text is the fixed prefix followed by the
    // reason from the data row.
    QCOMPARE(TestSupport::messageLog(), TestSupport::messageEntry(Messages::Critical, "Create database failed:\n" + said));
    QVERIFY(companyDatabases().isEmpty());
    // Nothing is created for any refused name, whether blank, padded, holding a tab or too long.
    QCOMPARE(databaseCount(name), 0);
}

ZARPO_TEST_MAIN(tst_addcompany)
#include "tst_addcompany.moc"
