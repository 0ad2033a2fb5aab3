/*
 * Checks the department editor and the department list: their layout properties, how saving
 * validates and stores a name, and the list's edit and delete commands. Rows of the read-only
 * layout test share one company, while every other test starts from a fresh one. A translator that
 * answers every lookup, together with the global rightToLeft flag, shows which texts pass through
 * translation and how Arabic mode lays out the windows. Results are compared against the
 * departments table, read back as bracketed names so that surrounding blanks stay visible.
 */
#include "core/system/globals.h"
#include "partners/frmDepartments.h"
#include "partners/frmDepartmentsView.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
// Translates every text it is asked for, so a text that stays English was never offered.
class EverythingTranslator : public QTranslator
{
public:
    // Every lookup returns the same non-English text, whatever the context or source.
    QString translate(const char *, const char *, const char *, int) const override { return "مترجم"; }
    // No translation file is loaded, so the base class would report itself empty. This override
    // reports non-empty instead.
    bool isEmpty() const override { return false; }
};

QLineEdit *nameField(QWidget *editor)
{
    return editor->findChild<QLineEdit *>("txtDepartment");
}

QString departments()
{
    // The brackets keep leading and trailing blanks visible. The rows come in id order, for
    // example "[ Sales ]" or "[Sales and Marketing],[Sales]".
    return TestSupport::queryValue("select group_concat(concat('[', Department, ']') order by DepartmentId) "
                                   "from departments").toString();
}
}

class tst_departments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void save_data();
    void save();
    void editedDepartmentIsRenamedThenANewOneAdded();
    void listCommands_data();
    void listCommands();

private:
    // Set while the current company was built for form rows. It lets init() skip rebuilding for
    // the next form row.
    bool formCompanyReady = false;
};

void tst_departments::init()
{
    MessageRecorder::clear();
    // The form rows only read, so one company serves them all.
    const bool formRow = QTest::currentTestFunction() == QLatin1String("form");
    if (formRow && formCompanyReady)
        return;
    TestSupport::freshCompany();
    formCompanyReady = formRow;
}

void tst_departments::cleanup()
{
    // Resets the global Arabic layout flag so that a row setting it does not leak into later rows.
    rightToLeft = false;
}

void tst_departments::form_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("object"); // empty: the window itself
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("editor title") << "editor" << false << "" << "QDialog" << "windowTitle" << QVariant("Departments");
    // The exact pixel sizes are checked, so any change to the form's geometry fails here.
    QTest::newRow("editor size") << "editor" << false << "" << "QDialog" << "size" << QVariant(QSize(414, 99));
    QTest::newRow("editor right to left in Arabic") << "editor" << true << "" << "QDialog" << "layoutDirection"
                                                    << QVariant(int(Qt::RightToLeft));
    // The value 45 is the editor's maximum input length.
    QTest::newRow("name as long as its column") << "editor" << false << "txtDepartment" << "QLineEdit" << "maxLength"
                                                << QVariant(45);
    QTest::newRow("New") << "editor" << false << "btnNew" << "QPushButton" << "text" << QVariant("New");
    QTest::newRow("Save") << "editor" << false << "btnSave" << "QPushButton" << "text" << QVariant("Save");
    QTest::newRow("Save and Close") << "editor" << false << "btnSaveAndClose" << "QPushButton" << "text"
                                    << QVariant("Save and Close");
    QTest::newRow("list title") << "list" << false << "" << "QDialog" << "windowTitle"
                                << QVariant("View Departments");
    QTest::newRow("list size") << "list" << false << "" << "QDialog" << "size" << QVariant(QSize(425, 353));
    QTest::newRow("list right to left in Arabic") << "list" << true << "" << "QDialog" << "layoutDirection"
                                                  << QVariant(int(Qt::RightToLeft));
    QTest::newRow("list selects whole rows") << "list" << false << "tblDepartments" << "QTableView"
                                             << "selectionBehavior" << QVariant(int(QAbstractItemView::SelectRows));
    QTest::newRow("list dashed grid") << "list" << false << "tblDepartments" << "QTableView" << "gridStyle"
                                      << QVariant(int(Qt::DashLine));
    // The three list buttons are checked only by name and kind, with an empty property and no
    // value.
    for (const char *button : {"btnNew", "btnEdit", "btnDelete"})
        QTest::newRow(qPrintable(QString("list ") + button)) << "list" << false << button << "QPushButton" << ""
                                                             << QVariant();
}

void tst_departments::form()
{
    QFETCH(QString, window);
    QFETCH(bool, arabic);
    QFETCH(QString, object);
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    // Set before the dialog is built so that the layout-direction rows see Arabic mode.
    rightToLeft = arabic;
    std::unique_ptr<QDialog> dialog;
    if (window == "editor")
        dialog = std::make_unique<frmDepartments>(nullptr, 0);
    else
        dialog = std::make_unique<frmDepartmentsView>(nullptr);
    // An empty result means the property matched. Otherwise the text describes the problem.
    const QString problem = TestSupport::checkForm(dialog.get(), object, kind, property, value);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_departments::save_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<QString>("stored");
    // An empty name and a name of only blanks are both refused with the same message.
    QTest::newRow("empty name refused") << "btnSave" << "" << "" << "Type department name" << "";
    QTest::newRow("blank name refused") << "btnSave" << "   " << "" << "Type department name" << "";
    // The blanks are not trimmed before storing, so the stored name keeps them.
    QTest::newRow("name kept with its blanks") << "btnSave" << " Sales " << "" << "" << "[ Sales ]";
    QTest::newRow("Save and Close saves and closes") << "btnSaveAndClose" << "Stores" << "" << "" << "[Stores]";
    QTest::newRow("Save and Close stays open when refused")
        << "btnSaveAndClose" << " " << "" << "Type department name" << "";
    // A trigger makes the insert fail on the server. The editor must report it and stay open with
    // the name intact.
    QTest::newRow("Save and Close stays open after a server failure")
        << "btnSaveAndClose" << "Stores"
        << "create trigger refuse_department before insert on departments for each row "
           "signal sqlstate '45000' set message_text = 'department refused'"
        << msgInsertFailed + "\ndepartment refused" << "";
}

void tst_departments::save()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    if (!fixture.isEmpty())
        EXEC_SQL(fixture);
    // Installed for the whole row, including the click, so every text the editor offers for
    // translation comes out as the fixed text.
    EverythingTranslator arabic;
    QCoreApplication::installTranslator(&arabic);
    frmDepartments editor(nullptr, 0);
    // The title becomes the translated text, which shows that it passes through translation.
    QCOMPARE(editor.windowTitle(), QString("مترجم"));
    // The editor is shown so that the visibility check can tell Save and Close apart from Save.
    editor.show();
    QTest::keyClicks(nameField(&editor), typed);

    click(&editor, qPrintable(button));
    // Removed before the message checks. The expected messages are still compared in their English
    // form.
    QCoreApplication::removeTranslator(&arabic);

    QCOMPARE(departments(), stored);
    // On success the name field is cleared. Only Save leaves the editor open.
    if (message.isEmpty()) {
        QCOMPARE(messageLog(), QString());
        QCOMPARE(nameField(&editor)->text(), QString());
        QCOMPARE(editor.isVisible(), button == "btnSave");
        return;
    }
    // On refusal, exactly one critical message is recorded, and the typed text stays in the field.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
    QVERIFY2(MessageRecorder::last().text.startsWith(message), qPrintable(messageLog()));
    QCOMPARE(nameField(&editor)->text(), typed);
    QVERIFY(editor.isVisible());
}

void tst_departments::editedDepartmentIsRenamedThenANewOneAdded()
{
    EXEC_SQL("insert into departments (DepartmentId, Department) values (3, 'Sales')");
    frmDepartmentsView list;
    QCOMPARE(chooseRow(&list, "Sales"), QString());
    // Registered before Edit is clicked because the editor is modal and blocks inside click(). The
    // first Save renames department 3. The editor then holds a new department, so the second Save
    // inserts another "Sales". Finally the editor is cancelled.
    TestSupport::whenModal([](QWidget *editor) {
        QCOMPARE(nameField(editor)->text(), QString("Sales"));
        nameField(editor)->setText("Sales and Marketing");
        click(editor, "btnSave");
        nameField(editor)->setText("Sales");
        click(editor, "btnSave");
        static_cast<QDialog *>(editor)->reject();
    });

    click(&list, "btnEdit");

    QCOMPARE(messageLog(), QString());
    // The renamed row keeps id 3 and sorts first. The new row follows with a higher id.
    QCOMPARE(departments(), QString("[Sales and Marketing],[Sales]"));
    QCOMPARE(table(&list)->model()->rowCount(), 2);
    QCOMPARE(table(&list)->model()->headerData(1, Qt::Horizontal).toString(), QString("Department"));
    // The list hides the id column and titles column 1 "Department".
    QVERIFY(table(&list)->isColumnHidden(0));
}

void tst_departments::listCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer"); // NoButton: no question expected
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("left");
    QTest::newRow("edit without a row") << "btnEdit" << "" << int(QMessageBox::NoButton)
                                        << QStringList{messageEntry(Messages::Information, msgSelectItemToEdit)}
                                        << "[Sales],[Stores]";
    QTest::newRow("delete without a row") << "btnDelete" << "" << int(QMessageBox::NoButton)
                                          << QStringList{messageEntry(Messages::Information, msgSelectItemToDelete)}
                                          << "[Sales],[Stores]";
    QTest::newRow("delete answered No") << "btnDelete" << "Stores" << int(QMessageBox::No)
                                        << QStringList{messageEntry(Messages::Question, msgDelete)} << "[Sales],[Stores]";
    // The update below places employee 1 in Sales, so deleting Sales is refused after the Yes.
    QTest::newRow("department of an employee refused")
        << "btnDelete" << "Sales" << int(QMessageBox::Yes)
        << QStringList{messageEntry(Messages::Question, msgDelete), messageEntry(Messages::Critical, msgRecordReferenced)}
        << "[Sales],[Stores]";
    QTest::newRow("unused department deleted") << "btnDelete" << "Stores" << int(QMessageBox::Yes)
                                               << QStringList{messageEntry(Messages::Question, msgDelete)} << "[Sales]";
}

void tst_departments::listCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(QString, left);
    EXEC_SQL("insert into departments (DepartmentId, Department) values (1, 'Sales'), (2, 'Stores')");
    // This link to an employee is what makes the Sales delete refused.
    EXEC_SQL("update employees set DepartmentId = 1 where EmployeeId = 1");
    frmDepartmentsView list;
    if (!chosen.isEmpty())
        QCOMPARE(chooseRow(&list, chosen), QString());
    // The prepared answer is given to the delete question. Rows without a question leave none set.
    if (answer != QMessageBox::NoButton)
        MessageRecorder::answerNext(QMessageBox::StandardButton(answer));

    click(&list, qPrintable(button));

    // Messages must match in number, kind, text and order.
    QCOMPARE(messageLog(), messages.join(" | "));
    QCOMPARE(departments(), left);
    // The list's row count equals the departments left, counted from the opening brackets; for
    // example, "[Sales],[Stores]" gives 2.
    QCOMPARE(table(&list)->model()->rowCount(), left.count('['));
}

ZARPO_TEST_MAIN(tst_departments)
#include "tst_departments.moc"
