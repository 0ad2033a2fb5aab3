/*
 * Drives the user editor, its list dialog and the login form against a fresh company database. It
 * checks what each command stores in the users table and which message boxes it raises. Most tests
 * add Sara, an active clerk without a user, through addClerk, then fill the editor with the widget
 * drivers and read rows back with queryValue or QSqlQuery. The editor lives in a QPointer member
 * so cleanup can delete it whether or not it still exists. cleanup also removes any main window or
 * login form left open. The fresh company is expected to hold one user, admin, so a save makes
 * two.
 */
#include "app/frmLogin.h"
#include "app/frmMainWindow.h"
#include "core/system/globals.h"
#include "partners/frmUsers.h"
#include "partners/frmUsersView.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
// Looks up the employee combo by object name, returning null if the editor has none.
QComboBox *employees(QWidget *editor)
{
    return editor->findChild<QComboBox *>("cmbEmployee");
}

// Each entry as "text=id", sorted: the combo keeps the server's order, which is none.
QStringList entries(QComboBox *combo)
{
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i) + '=' + combo->itemData(i).toString();
    std::sort(shown.begin(), shown.end());
    return shown;
}

// Sara, an active clerk without a user: the employee a new user is made for.
QString addClerk()
{
    // Callers expect an empty string, which the function returns once both inserts have run.
    EXEC_SQL_OR_RETURN("insert into persons (PersonId, PersonName) values (2, 'Sara')");
    // b'1' is a bit literal for IsActive.
    EXEC_SQL_OR_RETURN("insert into employees (EmployeeId, EmployeePersonId, JobTitle, IsActive) "
                       "values (2, 2, 'Clerk', b'1')");
    return QString();
}

int userCount()
{
    return TestSupport::queryValue("select count(*) from users").toInt();
}
}

class tst_users : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void save_data();
    void save();
    void savedUserLogsIn();
    void employeeChoices();
    void addedEmployeeIsChosen_data();
    void addedEmployeeIsChosen();
    void listCommands_data();
    void listCommands();

private:
    // QPointer turns null if the editor is deleted elsewhere, and deleting a null pointer does
    // nothing.
    QPointer<frmUsers> editor;
};

void tst_users::init()
{
    TestSupport::freshCompany();
    MessageRecorder::clear();
}

void tst_users::cleanup()
{
    // Deletes the editor left by save or savedUserLogsIn.
    delete editor;
    QList<QWidget *> opened;
    // Any main window or login form still open at top level, such as one savedUserLogsIn can
    // leave, is collected first and deleted afterwards.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<frmMainWindow *>(widget) || qobject_cast<frmLogin *>(widget))
            opened << widget;
    qDeleteAll(opened);
}

void tst_users::save_data()
{
    QTest::addColumn<QString>("employee"); // empty: none chosen
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message"); // empty: saved; ending in "\n": the server's text follows
    QTest::addColumn<QString>("stored");  // the password the saved user logs in with

    // Text of Sara's entry in the employee combo: the person's name, a colon, then the job title.
    const QString clerk = "Sara: Clerk";
    const QString inUse = "This username is already in use. Choose another one.";
    const QString blanks = "A password cannot begin or end with a blank.";
    // Each failure row also breaks every later check, so only the first one may speak.
    QTest::newRow("no employee, reported first") << "" << "" << "" << "x" << "btnSave" << "" << "Select employee" << "";
    // The <Add New> entry carries no employee id, so choosing it counts as choosing no employee.
    QTest::newRow("<Add New> is no employee")
        << "<Add New>" << "clerk" << "pw" << "pw" << "btnSave" << "" << "Select employee" << "";
    QTest::newRow("blank username, reported before the password")
        << clerk << "   " << "" << "x" << "btnSave" << "" << "Insert username" << "";
    QTest::newRow("empty password, reported before the confirmation")
        << clerk << "clerk" << "" << "x" << "btnSave" << "" << "Insert password" << "";
    QTest::newRow("blanks alone refused, before the confirmation")
        << clerk << "clerk" << "   " << "x" << "btnSave" << "" << blanks << "";
    QTest::newRow("a blank at either end refused, never trimmed")
        << clerk << "clerk" << " pw " << " pw " << "btnSave" << "" << blanks << "";
    QTest::newRow("confirmation differs")
        << clerk << "clerk" << "pw" << "wp" << "btnSave" << "" << "Password and its confirmation dosn't match" << "";
    // The company's admin user makes ADMIN and "admin " clash, so the name check ignores letter
    // case and a trailing blank.
    QTest::newRow("name in use in other letter case")
        << clerk << "ADMIN" << "pw" << "pw" << "btnSave" << "" << inUse << "";
    QTest::newRow("name in use with a trailing blank")
        << clerk << "admin " << "pw" << "pw" << "btnSaveAndClose" << "" << inUse << "";
    // The trigger rejects every insert into users with a text containing refused. The expected
    // message is msgInsertFailed plus a newline, followed by that text.
    QTest::newRow("refused by the server")
        << clerk << "clerk" << "pw" << "pw" << "btnSave"
        << "create trigger refuse before insert on users for each row "
           "signal sqlstate '45000' set message_text = 'insert refused'"
        << msgInsertFailed + "\n" << "";

    QTest::newRow("saved") << clerk << "clerk" << "pw" << "pw" << "btnSave" << "" << "" << "pw";
    QTest::newRow("blanks inside a password kept") << clerk << "clerk" << "p w" << "p w" << "btnSave" << "" << ""
                                                   << "p w";
    QTest::newRow("Save and Close saves and closes") << clerk << "clerk" << "pw" << "pw" << "btnSaveAndClose" << ""
                                                     << "" << "pw";
}

void tst_users::save()
{
    QFETCH(QString, employee);
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, button);
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    QCOMPARE(addClerk(), QString());
    if (!fixture.isEmpty())
        EXEC_SQL(fixture);
    editor = new frmUsers(nullptr, 0);
    editor->show();
    // -1 leaves nothing chosen. Otherwise the entry is picked by its shown text, e.g. index 1 for
    // Sara: Clerk after <Add New>.
    employees(editor)->setCurrentIndex(employee.isEmpty() ? -1 : employees(editor)->findText(employee));
    QTest::keyClicks(edit(editor, "txtUsername"), username);
    QTest::keyClicks(edit(editor, "txtPassword"), password);
    QTest::keyClicks(edit(editor, "txtPasswordConfirm"), confirmation);

    click(editor, qPrintable(button));

    // On failure, exactly one critical box appears, nothing is stored, and the editor stays open
    // with every input as typed.
    if (!message.isEmpty()) {
        QCOMPARE(MessageRecorder::messages().size(), 1);
        QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
        // Server rows check only the prefix and the trigger's word, since the server's full text
        // follows the constant.
        if (message.endsWith('\n'))
            QVERIFY2(MessageRecorder::last().text.startsWith(message) && MessageRecorder::last().text.contains("refused"),
                     qPrintable(messageLog()));
        else
            QCOMPARE(MessageRecorder::last().text, message);
        QCOMPARE(userCount(), 1);
        QVERIFY(editor->isVisible());
        // For the empty employee the combo shows no text, since index -1 was set.
        QCOMPARE(employees(editor)->currentText(), employee);
        QCOMPARE(edit(editor, "txtUsername")->text(), username);
        QCOMPARE(edit(editor, "txtPassword")->text(), password);
        return;
    }
    QCOMPARE(messageLog(), QString());
    QCOMPARE(userCount(), 2);
    QSqlQuery query;
    // md5 of the expected password finds the new row. UserId 1 is the company's admin and is left
    // out.
    query.prepare("select EmployeeId, Username from users where UserId <> 1 and Password = md5(:password)");
    query.bindValue(":password", stored);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toInt(), 2);
    QCOMPARE(query.value(1).toString(), username);
    // Only Save leaves the editor open. Save and Close hides it.
    QCOMPARE(editor->isVisible(), button == "btnSave");
    // Ready for the next user, and Sara has hers.
    QCOMPARE(employees(editor)->currentIndex(), -1);
    // The list is refilled, and apart from <Add New> with its empty data, nothing is left to
    // choose.
    QCOMPARE(entries(employees(editor)), QStringList{"<Add New>="});
    for (const char *field : {"txtUsername", "txtPassword", "txtPasswordConfirm"})
        QCOMPARE(edit(editor, field)->text(), QString());
}

void tst_users::savedUserLogsIn()
{
    QCOMPARE(addClerk(), QString());
    editor = new frmUsers(nullptr, 0);
    // Index 1 is Sara, the only employee after <Add New>. The editor need not be shown for this
    // save.
    employees(editor)->setCurrentIndex(1);
    QTest::keyClicks(edit(editor, "txtUsername"), "clerk");
    QTest::keyClicks(edit(editor, "txtPassword"), "s3cret");
    QTest::keyClicks(edit(editor, "txtPasswordConfirm"), "s3cret");
    click(editor, "btnSave");
    QCOMPARE(messageLog(), QString());

    TestSupport::writeCompanySettings();
    QPointer<frmLogin> login = new frmLogin(nullptr);
    // With WA_DeleteOnClose, a successful login that closes the form also deletes it, which the
    // QPointer check below detects.
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    // Cleared so the later comparison proves the login set it.
    currentUserId = 0;
    // The form comes filled with the administrator's login.
    for (const char *field : {"txtUsername", "txtPassword"})
        edit(login, field)->clear();
    QTest::keyClicks(edit(login, "txtUsername"), "clerk");
    QTest::keyClicks(edit(login, "txtPassword"), "s3cret");

    click(login, "btnLogin");
    // Runs the pending deferred deletion from the close, so the QPointer is null by the time it is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(messageLog(), QString());
    QVERIFY(login.isNull());
    // A successful login fills the current user, employee and person globals from Sara's account.
    QCOMPARE(currentUserId, TestSupport::queryValue("select UserId from users where Username = 'clerk'").toInt());
    QCOMPARE(currentEmployeeId, 2);
    QCOMPARE(currentPersonName, QString("Sara"));
}

void tst_users::employeeChoices()
{
    // Four employees: Sara active with a title, Omar active without one, Laila inactive, and Hoda
    // active but already holding a user.
    EXEC_SQL("insert into persons (PersonId, PersonName) values (2, 'Sara'), (3, 'Omar'), (4, 'Laila'), (5, 'Hoda')");
    EXEC_SQL("insert into employees (EmployeeId, EmployeePersonId, JobTitle, IsActive) values "
             "(2, 2, 'Clerk', b'1'), (3, 3, NULL, b'1'), (4, 4, 'Driver', b'0'), (5, 5, 'Cashier', b'1')");
    EXEC_SQL("insert into users (EmployeeId, Username, Password) values (5, 'hoda', md5('x'))");
    // A user left without an employee must not hide every employee from the choice.
    EXEC_SQL("insert into users (EmployeeId, Username, Password) values (NULL, 'orphan', md5('x'))");

    frmUsers window(nullptr, 0);

    QCOMPARE(messageLog(), QString());
    // Only Omar and Sara qualify. Omar has no title, so his entry has no colon part.
    QCOMPARE(entries(employees(&window)), (QStringList{"<Add New>=", "Omar=3", "Sara: Clerk=2"}));
    // <Add New> must stay first, which the sorted entries list cannot show.
    QCOMPARE(employees(&window)->itemText(0), QString("<Add New>"));
}

void tst_users::addedEmployeeIsChosen_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("told"); // the information box; empty: none
    QTest::newRow("active: chosen") << true << "";
    QTest::newRow("inactive: none chosen, and why")
        << false << "The record just added cannot be chosen here, so none is chosen.\n"
                    "Only active employees without a user are listed.";
}

// Never the newest employee listed: a user would sign in as another one.
void tst_users::addedEmployeeIsChosen()
{
    QFETCH(bool, active);
    QFETCH(QString, told);
    QCOMPARE(addClerk(), QString());
    // Hoda is a person without an employee, ready to be picked in the employee editor.
    EXEC_SQL("insert into persons (PersonId, PersonName) values (7, 'Hoda')");
    frmUsers window(nullptr, 0);
    // Fills the employee editor that choosing <Add New> opens modally, with Hoda as an active or
    // inactive Cashier as the row says, then saves and closes it.
    TestSupport::whenModal([active](QWidget *employeeEditor) {
        employeeEditor->findChild<QComboBox *>("cmbPersons")->setCurrentText("Hoda");
        QTest::keyClicks(edit(employeeEditor, "txtJobTitle"), "Cashier");
        employeeEditor->findChild<QCheckBox *>("chkActive")->setChecked(active);
        click(employeeEditor, "btnSaveAndClose");
    });

    // choose returns an empty string once the entry has been chosen.
    QCOMPARE(choose(employees(&window), "<Add New>"), QString());

    QCOMPARE(messageLog(), told.isEmpty() ? QString() : messageEntry(Messages::Information, told));
    const int added = TestSupport::queryValue("select EmployeeId from employees where EmployeePersonId = 7").toInt();
    // Sara's employee has id 2, so the new employee must come after it.
    QVERIFY(added > 2);
    QCOMPARE(employees(&window)->currentText(), active ? QString("Hoda: Cashier") : QString());
    // An inactive employee is not listed, so nothing is chosen and the empty current data converts
    // to 0.
    QCOMPARE(employees(&window)->currentData().toInt(), active ? added : 0);
    // The refilled list still offers Sara after <Add New>.
    QVERIFY(employees(&window)->findText("Sara: Clerk") > 0);
}

void tst_users::listCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chosen"); // empty: no row chosen
    QTest::addColumn<bool>("withClerk");
    QTest::addColumn<QStringList>("messages");
    // The usernames left, in UserId order and joined by commas, as group_concat gives them.
    QTest::addColumn<QString>("usersLeft");
    QTest::newRow("ordinary user deleted")
        << "btnDelete" << "clerk" << true << QStringList{messageEntry(Messages::Question, msgDelete)} << "admin";
    // Without the clerk, admin is the only user, and the refusal comes before any question even
    // though a Yes is queued.
    QTest::newRow("the last user refused without a question")
        << "btnDelete" << "admin" << false
        << QStringList{messageEntry(Messages::Critical, "The last user cannot be deleted: nobody could log in any more.")}
        << "admin";
    QTest::newRow("delete without a row") << "btnDelete" << "" << true
                                          << QStringList{messageEntry(Messages::Information, msgSelectItemToDelete)}
                                          << "admin,clerk";
    QTest::newRow("change password without a row")
        << "btnChangePassword" << "" << true << QStringList{messageEntry(Messages::Information, msgSelectItemToEdit)}
        << "admin,clerk";
}

void tst_users::listCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, chosen);
    QFETCH(bool, withClerk);
    QFETCH(QStringList, messages);
    QFETCH(QString, usersLeft);
    if (withClerk) {
        QCOMPARE(addClerk(), QString());
        EXEC_SQL("insert into users (EmployeeId, Username, Password) values (2, 'clerk', md5('pw'))");
    }
    frmUsersView list;
    if (!chosen.isEmpty())
        QCOMPARE(chooseRow(&list, chosen), QString());
    // A Yes is queued for every row. Rows that ask nothing expect no Question entry.
    MessageRecorder::answerNext(QMessageBox::Yes);

    click(&list, qPrintable(button));

    QCOMPARE(messageLog(), messages.join(" | "));
    QCOMPARE(TestSupport::queryValue("select group_concat(Username order by UserId) from users").toString(), usersLeft);
    // The list must match the users left, e.g. admin,clerk has one comma and means 2 rows.
    QCOMPARE(table(&list)->model()->rowCount(), usersLeft.count(',') + 1);
}

// Q_OBJECT is declared in this .cpp, so the generated tst_users.moc is included right after the
// test main.
ZARPO_TEST_MAIN(tst_users)
#include "tst_users.moc"
