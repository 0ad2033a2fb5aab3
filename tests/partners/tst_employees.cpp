/*
 * Tests the employee editor (frmEmployees) and the employee list (frmEmployeesView) against a live
 * company database. Widgets are driven by object name, and the tests check both what the dialogs
 * show and which SQL rows result. Each test seeds rows with SQL, opens a dialog, clicks its
 * buttons and reads back tables through small query helpers that flatten rows into comparable
 * strings. Failures are provoked by installing a trigger that raises an error on a chosen table
 * and event. The file-dialog seam, default locale and right-to-left flag are shared globals: tests
 * change them, init saves the seam and cleanup restores all three.
 */
#include "core/system/globals.h"
#include "core/system/seams.h"
#include "partners/frmEmployees.h"
#include "partners/frmEmployeesView.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
QTableWidget *grid(QWidget *editor)
{
    // Returns the editor's characteristics table; findChild yields null if no child has that name.
    return editor->findChild<QTableWidget *>("tblCharacteristics");
}

void showCharacteristics(QWidget *editor)
{
    // Page 1 of the tab widget is the one the characteristic tests work on, so they switch to it
    // before touching its controls.
    editor->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
}

// The combo is editable, so the name is typed rather than picked; Add then appends a row to the
// characteristics table.
void addCharacteristic(QWidget *editor, const QString &name, const QString &value)
{
    QTest::keyClicks(combo(editor, "cmbCharachteristic"), name);
    QTest::keyClicks(edit(editor, "txtCharValue"), value);
    click(editor, "btnAddChar");
}

// Column 1 holds the characteristic name (headers are CharId, Charachteristic, Value, IsUpdated);
// the scan assumes every row has an item there and returns -1 when no row matches.
int rowNamed(QTableWidget *characteristics, const QString &name)
{
    for (int row = 0; row < characteristics->rowCount(); ++row)
        if (characteristics->item(row, 1)->text() == name)
            return row;
    return -1;
}

// The text is selected first so the typed keys replace the current value instead of being inserted
// into it.
void typeSalary(QWidget *editor, const QString &text)
{
    auto *salary = editor->findChild<QDoubleSpinBox *>("txtAnnualSalary");
    salary->selectAll();
    QTest::keyClicks(salary, text);
    // Commits the typed text to the spin box's value now, so a save that reads value() sees it.
    salary->interpretText();
}

QString characteristics()
{
    // Flattens every characteristic into one string ordered by id, e.g. rows (10, 2, Blood, A+)
    // and (11, 2, Car, Fiat) give "2:Blood=A+,2:Car=Fiat"; with no rows group_concat yields NULL,
    // which reads back as an empty string.
    return TestSupport::queryValue("select group_concat(EmployeeId, ':', Characteristic, '=', Value "
                                   "order by CharacteristicId) from characteristics").toString();
}

int employeeCount()
{
    return TestSupport::queryValue("select count(*) from employees").toInt();
}

QByteArray pngBytes(Qt::GlobalColor color)
{
    // A uniform 8x8 fill means any pixel read back after decoding identifies which of two images
    // is shown.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes as PNG into the byte array, so the same bytes can be bound as a stored photo or
    // written to a file and compared later byte for byte.
    image.save(&buffer, "PNG");
    return bytes;
}

QColor shownColour(QWidget *editor)
{
    // Reads the top-left pixel of the photo label's pixmap; since pngBytes fills the whole image
    // with one colour, that pixel tells the blue stored photo from the red chosen file.
    return editor->findChild<QLabel *>("lblImage")->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0);
}

const char *refuse(const char *table, const char *event)
{
    // The SQL lives in one static buffer, so the returned pointer stays valid only until the next
    // call; the data rows copy it at once when it is streamed into a QString column.
    static QByteArray sql;
    // Builds a before-event trigger that signals SQLSTATE 45000 with the text "<table> refused",
    // e.g. refuse("employees", "update") makes any update of employees fail with "employees
    // refused", which the tests then expect at the end of the error message.
    sql = QByteArray("create trigger refuse_it before ") + event + " on " + table +
          " for each row signal sqlstate '45000' set message_text = '" + table + " refused'";
    return sql.constData();
}
}

// Each slot pair is a data function and its test; init runs before every data row and cleanup
// after it.
class tst_employees : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void insertEmployee_data();
    void insertEmployee();
    void salaryIsStoredWhateverTheLocale_data();
    void salaryIsStoredWhateverTheLocale();
    void updateCharacteristics_data();
    void updateCharacteristics();
    void photo_data();
    void photo();
    void loadedFlagsSurviveASave_data();
    void loadedFlagsSurviveASave();
    void addNewEntries_data();
    void addNewEntries();
    void listShowsInactiveOnRequest_data();
    void listShowsInactiveOnRequest();
    void listCommands_data();
    void listCommands();

private:
    // Holds the real file-dialog function captured in init, so cleanup can put it back after
    // photo() swaps in a lambda that refers to that test's locals.
    FileDialogs::FileFn realOpenFileDialog;
    // True while the database built for form rows can be reused; any other test resets it, so the
    // next form row starts from a fresh company again.
    bool formCompanyReady = false;
};

void tst_employees::init()
{
    // Clears recorded messages so each row's message log holds only what that row produced.
    MessageRecorder::clear();
    realOpenFileDialog = FileDialogs::getOpenFileName;
    // The form rows only read, so one company serves them all.
    const bool formRow = QTest::currentTestFunction() == QLatin1String("form");
    // Later form rows skip the rebuild and the person inserts, which would otherwise fail on
    // duplicate ids because the rows are still present.
    if (formRow && formCompanyReady)
        return;
    TestSupport::freshCompany();
    formCompanyReady = formRow;
    // Persons 2, 3 and 4 are Sara, Omar and Laila; the tests refer to them both by these ids
    // (EmployeePersonId) and by name in the combos.
    EXEC_SQL("insert into persons (PersonId, PersonName) values (2, 'Sara'), (3, 'Omar'), (4, 'Laila')");
}

void tst_employees::cleanup()
{
    // Undone after every row, since the locale, the dialog seam and the direction flag are
    // process-wide and would leak into later rows.
    FileDialogs::getOpenFileName = realOpenFileDialog;
    QLocale::setDefault(QLocale::c());
    rightToLeft = false;
}

void tst_employees::form_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("object"); // empty: the window itself
    QTest::addColumn<QString>("kind");
    // Besides Qt properties: "next", the next widget in the Tab chain; "items", a combo's
    // entries; "headers" and "visibleColumns" of a table.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    // Collects one row per checked property; arabic defaults to false, so only the
    // layout-direction rows pass it.
    const auto row = [](const char *name, const QString &window, const QString &object, const QString &kind,
                        const QString &property, const QVariant &value, bool arabic = false) {
        QTest::newRow(name) << window << arabic << object << kind << property << value;
    };
    row("editor title", "editor", "", "QDialog", "windowTitle", "Employee");
    // Sizes and texts below are exact values the form must have as built, before any data is
    // loaded.
    row("editor size", "editor", "", "QDialog", "size", QSize(750, 320));
    row("editor right to left in Arabic", "editor", "", "QDialog", "layoutDirection", int(Qt::RightToLeft), true);
    row("opens on Employee Info", "editor", "tabWidget", "QTabWidget", "currentIndex", 0);
    row("photo at most 100 x 100", "editor", "lblImage", "QLabel", "maximumSize", QSize(100, 100));
    row("photo scaled", "editor", "lblImage", "QLabel", "scaledContents", true);
    row("active ticked", "editor", "chkActive", "QCheckBox", "checked", true);
    row("job title limit", "editor", "txtJobTitle", "QLineEdit", "maxLength", 45);
    row("SIN limit", "editor", "txtSIN", "QLineEdit", "maxLength", 45);
    row("bank account limit", "editor", "txtBankAccountNo", "QLineEdit", "maxLength", 45);
    row("image field read-only", "editor", "txtImageURL", "QLineEdit", "readOnly", true);
    row("browse button", "editor", "btnBrowseImage", "QToolButton", "text", "...");
    row("pay periods at 12", "editor", "cmbPayPeriods", "QComboBox", "currentText", "12");
    row("pay periods offered", "editor", "cmbPayPeriods", "QComboBox", "items", "1,2,4,6,12,24,52");
    row("salary up to 9900000", "editor", "txtAnnualSalary", "QDoubleSpinBox", "maximum", 9900000.0);
    row("salary from 0", "editor", "txtAnnualSalary", "QDoubleSpinBox", "minimum", 0.0);
    row("salary in cents", "editor", "txtAnnualSalary", "QDoubleSpinBox", "decimals", 2);
    // dateFormat is the program's shared date format, so the editor must use the same value rather
    // than a locale default.
    row("birth date in the program's format", "editor", "dateBirth", "QDateEdit", "displayFormat", dateFormat);
    row("notes", "editor", "txtNotes", "QPlainTextEdit", "plainText", "");
    // Default Person comes first after <Add New>, followed by the three persons inserted in init
    // in insert order.
    row("persons start with <Add New>", "editor", "cmbPersons", "QComboBox", "items", "<Add New>,Default Person,Sara,Omar,Laila");
    row("departments start empty, then <Add New>", "editor", "cmbDepartments", "QComboBox", "items", ",<Add New>");
    // The leading empty entry lets an employee have no manager; the only employee in a fresh
    // company is the one offered.
    row("managers start empty", "editor", "cmbManager", "QComboBox", "items", ",Default Person - Administrator");
    row("characteristic typed or chosen", "editor", "cmbCharachteristic", "QComboBox", "editable", true);
    row("characteristic value limit", "editor", "txtCharValue", "QLineEdit", "maxLength", 200);
    row("characteristics headers", "editor", "tblCharacteristics", "QTableWidget", "headers",
        "CharId,Charachteristic,Value,IsUpdated");
    // Of the four headers only the name and value columns are visible; the id and update flag stay
    // hidden.
    row("characteristics shown", "editor", "tblCharacteristics", "QTableWidget", "visibleColumns", "1,2");
    row("characteristics not edited in place", "editor", "tblCharacteristics", "QTableWidget", "editTriggers",
        int(QAbstractItemView::NoEditTriggers));
    row("one characteristic at a time", "editor", "tblCharacteristics", "QTableWidget", "selectionMode",
        int(QAbstractItemView::SingleSelection));
    row("Tab from Save reaches New", "editor", "btnSave", "QPushButton", "next", "btnNew");
    row("Tab from New reaches Calculator", "editor", "btnNew", "QPushButton", "next", "btnCalc");
    row("Save and Close", "editor", "btnSaveAndClose", "QPushButton", "text", "Save and Close");
    row("Remove", "editor", "btnRemoveChar", "QPushButton", "text", "Remove");
    row("Add", "editor", "btnAddChar", "QPushButton", "text", "Add");
    row("list title", "list", "", "QDialog", "windowTitle", "View Employees");
    row("list size", "list", "", "QDialog", "size", QSize(633, 397));
    row("list right to left in Arabic", "list", "", "QDialog", "layoutDirection", int(Qt::RightToLeft), true);
    row("inactive hidden at start", "list", "chkShowInactive", "QCheckBox", "checked", false);
    row("list selects whole rows", "list", "tblEmployees", "QTableView", "selectionBehavior",
        int(QAbstractItemView::SelectRows));
    row("list dashed grid", "list", "tblEmployees", "QTableView", "gridStyle", int(Qt::DashLine));
    row("list headers", "list", "tblEmployees", "QTableView", "headers",
        "EmployeeId,Name,Job Title,Manager Name,Department,SIN,Birth Date,Hire Date,Termination Date,Pay Periods By Year,"
        "Annual Salary,Bank Account No.,Active,Notes");
    row("list hides the id", "list", "tblEmployees", "QTableView", "visibleColumns", "1,2,3,4,5,6,7,8,9,10,11,12,13");
    // These rows have no property and an invalid value, so they only ask checkForm about the
    // object and its kind.
    for (const char *button : {"btnNew", "btnEdit", "btnDelete"})
        row(button, "list", button, "QPushButton", "", QVariant());
}

void tst_employees::form()
{
    QFETCH(QString, window);
    QFETCH(bool, arabic);
    QFETCH(QString, object);
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    // Set before the dialog is constructed so construction sees the language direction; cleanup
    // resets it.
    rightToLeft = arabic;
    std::unique_ptr<QDialog> dialog;
    if (window == "editor")
        dialog = std::make_unique<frmEmployees>(nullptr, 0);
    else
        dialog = std::make_unique<frmEmployeesView>(nullptr);
    // checkForm returns an empty string when the object matches and a description of the mismatch
    // otherwise.
    const QString problem = TestSupport::checkForm(dialog.get(), object, kind, property, value);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_employees::insertEmployee_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::newRow("saved with both characteristics") << "Sara" << "btnSave" << "" << "";
    QTest::newRow("Save and Close closes after a save") << "Sara" << "btnSaveAndClose" << "" << "";
    QTest::newRow("<Add New> as person refused, form kept")
        << "<Add New>" << "btnSaveAndClose" << "" << msgInsertFailed + "\n";
    QTest::newRow("a person who already is an employee refused")
        << "Default Person" << "btnSave" << "" << msgInsertFailed + "\n";
    QTest::newRow("refused characteristic leaves no employee")
        << "Sara" << "btnSave" << refuse("characteristics", "insert") << msgInsertFailed + "\ncharacteristics refused";
}

void tst_employees::insertEmployee()
{
    QFETCH(QString, person);
    QFETCH(QString, button);
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    if (!fixture.isEmpty())
        EXEC_SQL(fixture);
    // Department 5 is the one chosen below, and the stored row is expected to carry DepartmentId
    // 5.
    EXEC_SQL("insert into departments (DepartmentId, Department) values (5, 'Sales')");
    frmEmployees editor(nullptr, 0);
    editor.show();
    combo(&editor, "cmbPersons")->setCurrentIndex(combo(&editor, "cmbPersons")->findText(person));
    QTest::keyClicks(edit(&editor, "txtJobTitle"), "Accountant");
    // An empty string from choose means the entry was found and selected.
    QCOMPARE(choose(combo(&editor, "cmbManager"), "Default Person - Administrator"), QString());
    QCOMPARE(choose(combo(&editor, "cmbDepartments"), "Sales"), QString());
    QCOMPARE(choose(combo(&editor, "cmbPayPeriods"), "24"), QString());
    // Typed as 1234.5 and stored as 1234.50, because the spin box keeps two decimals.
    typeSalary(&editor, "1234.5");
    editor.findChild<QDateEdit *>("dateHire")->setDate(QDate(2021, 3, 14));
    showCharacteristics(&editor);
    addCharacteristic(&editor, "Blood type", "O+");
    addCharacteristic(&editor, "Car", "Fiat 128");

    click(&editor, qPrintable(button));

    // Failure branch: one critical message, nothing new in either table, and the form left open
    // with everything typed still present.
    if (!message.isEmpty()) {
        QCOMPARE(MessageRecorder::messages().size(), 1);
        QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
        QVERIFY2(MessageRecorder::last().text.startsWith(message), qPrintable(messageLog()));
        // The one employee left is the Default Person that the fresh company already holds.
        QCOMPARE(employeeCount(), 1);
        QCOMPARE(characteristics(), QString());
        QVERIFY(editor.isVisible());
        QCOMPARE(edit(&editor, "txtJobTitle")->text(), QString("Accountant"));
        QCOMPARE(combo(&editor, "cmbPersons")->currentText(), person);
        QCOMPARE(grid(&editor)->rowCount(), 2);
        return;
    }
    QCOMPARE(messageLog(), QString());
    // Save leaves the editor open, while Save and Close hides it after a successful save.
    QCOMPARE(editor.isVisible(), button == "btnSave");
    const QString newId = TestSupport::queryValue("select EmployeeId from employees where EmployeePersonId = 2").toString();
    // concat_ws skips NULL arguments, so ifnull keeps the empty Image visible as "NULL"; IsActive
    // + 0 turns the bit column into 1 or 0.
    QCOMPARE(TestSupport::queryValue("select concat_ws('|', JobTitle, ManagerId, DepartmentId, PayPeriodsByYear, "
                                     "AnnualSalary, HireDate, IsActive + 0, ifnull(Image, 'NULL')) "
                                     "from employees where EmployeePersonId = 2").toString(),
             QString("Accountant|1|5|24|1234.50|2021-03-14|1|NULL"));
    // Both characteristics belong to the new employee's id, in the order they were added.
    QCOMPARE(characteristics(), newId + ":Blood type=O+," + newId + ":Car=Fiat 128");
    // Ready for the next employee, at the form's defaults.
    QCOMPARE(combo(&editor, "cmbPersons")->currentText(), QString("<Add New>"));
    QCOMPARE(edit(&editor, "txtJobTitle")->text(), QString());
    QCOMPARE(combo(&editor, "cmbManager")->currentIndex(), 0);
    QCOMPARE(combo(&editor, "cmbDepartments")->currentIndex(), 0);
    QCOMPARE(combo(&editor, "cmbPayPeriods")->currentText(), QString("12"));
    QCOMPARE(editor.findChild<QDoubleSpinBox *>("txtAnnualSalary")->value(), 0.0);
    // After a save the hire date goes back to 2000-01-01 and the other fields to their defaults,
    // as the form_data rows describe.
    QCOMPARE(editor.findChild<QDateEdit *>("dateHire")->date(), QDate(2000, 1, 1));
    QVERIFY(editor.findChild<QCheckBox *>("chkActive")->isChecked());
    QCOMPARE(grid(&editor)->rowCount(), 0);
}

// The salary is typed as the program's amounts are, whatever the machine's language: a
// decimal comma or grouping would otherwise be read as another number.
void tst_employees::salaryIsStoredWhateverTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("decimal point") << "en_US" << "1234.56" << "1234.56";
    // Under de_DE the comma is the usual separator, yet a typed point must still be read as the
    // decimal point.
    QTest::newRow("decimal point where the comma is usual") << "de_DE" << "1234.56" << "1234.56";
    // A comma keystroke is not accepted, so "1234,56" becomes the digits 123456 and exactly that
    // is stored.
    QTest::newRow("the comma key is refused: what shows is stored") << "de_DE" << "1234,56" << "123456";
    QTest::newRow("decimal point under Arabic") << "ar_EG" << "1234.56" << "1234.56";
}

void tst_employees::salaryIsStoredWhateverTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Set before the editor is built so its widgets pick up this locale; cleanup restores C.
    QLocale::setDefault(QLocale(locale));
    frmEmployees editor(nullptr, 0);
    combo(&editor, "cmbPersons")->setCurrentIndex(combo(&editor, "cmbPersons")->findText("Omar"));
    auto *salary = editor.findChild<QDoubleSpinBox *>("txtAnnualSalary");
    // Clears the spin box's inner line edit so the keys form the whole text before interpretText
    // turns it into the value.
    salary->findChild<QLineEdit *>()->clear();
    QTest::keyClicks(salary->findChild<QLineEdit *>(), typed);
    salary->interpretText();

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    // Omar is person 3, so his new employee row is found by EmployeePersonId 3.
    QCOMPARE(TestSupport::queryValue("select AnnualSalary from employees where EmployeePersonId = 3").toString(),
             stored);
}

void tst_employees::updateCharacteristics_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("jobTitle");
    // The seeded characteristics in id order; the refusal rows expect them untouched.
    const QString before = "2:Blood=A+,2:Car=Fiat,2:Shoe=42";
    QTest::newRow("exactly the changes, and nothing more on a second Save")
        << "" << "" << "2:Car=Kia,2:Shoe=42,2:Pet=Cat" << "Chief";
    QTest::newRow("refused employee changes no characteristic")
        << refuse("employees", "update") << "employees refused" << before << "Clerk";
    QTest::newRow("refused characteristic leaves the employee as it was")
        << refuse("characteristics", "insert") << msgInsertFailed + "\ncharacteristics refused" << before << "Clerk";
}

void tst_employees::updateCharacteristics()
{
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    QFETCH(QString, jobTitle);
    // Ids 10 to 12 fix the order characteristics() reports, which the expected strings rely on.
    EXEC_SQL("insert into employees (EmployeeId, EmployeePersonId, JobTitle, IsActive) values (2, 2, 'Clerk', b'1')");
    EXEC_SQL("insert into characteristics (CharacteristicId, EmployeeId, Characteristic, Value) values "
             "(10, 2, 'Blood', 'A+'), (11, 2, 'Car', 'Fiat'), (12, 2, 'Shoe', '42')");
    if (!fixture.isEmpty())
        EXEC_SQL(fixture);
    // Passing an existing id opens the editor on that employee and loads its characteristics into
    // the grid.
    frmEmployees editor(nullptr, 2);
    editor.show();
    QTableWidget *characteristicsGrid = grid(&editor);
    QCOMPARE(characteristicsGrid->rowCount(), 3);
    edit(&editor, "txtJobTitle")->setText("Chief");
    showCharacteristics(&editor);
    characteristicsGrid->selectRow(rowNamed(characteristicsGrid, "Blood"));
    click(&editor, "btnRemoveChar");
    // Double-clicking a row loads it into the entry fields and turns Add into Update, as the next
    // checks show.
    QCOMPARE(doubleClickRow(characteristicsGrid, rowNamed(characteristicsGrid, "Car")), QString());
    QCOMPARE(editor.findChild<QPushButton *>("btnAddChar")->text(), QString("Update"));
    QCOMPARE(combo(&editor, "cmbCharachteristic")->currentText(), QString("Car"));
    QCOMPARE(edit(&editor, "txtCharValue")->text(), QString("Fiat"));
    edit(&editor, "txtCharValue")->setText("Kia");
    click(&editor, "btnAddChar");
    // After an update the button returns to Add, so the next call appends a new characteristic
    // instead of changing Car again.
    QCOMPARE(editor.findChild<QPushButton *>("btnAddChar")->text(), QString("Add"));
    addCharacteristic(&editor, "Pet", "Cat");

    click(&editor, "btnSave");

    // Checked first in both branches: on failure the table must hold the seeded rows, on success
    // exactly the three edits.
    QCOMPARE(characteristics(), stored);
    QCOMPARE(TestSupport::queryValue("select JobTitle from employees where EmployeeId = 2").toString(), jobTitle);
    if (!message.isEmpty()) {
        QCOMPARE(MessageRecorder::messages().size(), 1);
        QVERIFY2(MessageRecorder::last().text.startsWith(message), qPrintable(messageLog()));
        // What was typed is still there for another try.
        QCOMPARE(characteristicsGrid->rowCount(), 3);
        QCOMPARE(edit(&editor, "txtJobTitle")->text(), QString("Chief"));
        return;
    }
    QCOMPARE(messageLog(), QString());
    QCOMPARE(edit(&editor, "txtJobTitle")->text(), QString("Chief"));
    QCOMPARE(characteristicsGrid->rowCount(), 3);
    // A second Save with no further edits must leave the stored characteristics exactly as after
    // the first.
    click(&editor, "btnSave");
    QCOMPARE(messageLog(), QString());
    QCOMPARE(characteristics(), stored);
}

void tst_employees::photo_data()
{
    QTest::addColumn<int>("employeeId"); // 0: a new employee for Omar
    QTest::addColumn<bool>("hasPhoto");
    QTest::addColumn<QString>("shown");  // the image field once loaded
    QTest::addColumn<QString>("choice"); // "": none, "file", "vanished" (chosen, then gone), "cancel"
    QTest::addColumn<QString>("stored"); // "old", "file" or "NULL"
    // The chosen file must be stored in place of the existing photo.
    QTest::newRow("new file replaces the stored photo") << 2 << true << "Image available" << "file" << "file";
    // The file is deleted after being chosen, so it cannot be read at save time and the old photo
    // must survive.
    QTest::newRow("unreadable path keeps the stored photo") << 2 << true << "Image available" << "vanished" << "old";
    QTest::newRow("Image available keeps the stored photo") << 2 << true << "Image available" << "" << "old";
    QTest::newRow("No image available stays without one") << 2 << false << "No image available" << "" << "NULL";
    // A cancelled dialog returns an empty path, and that must not clear the stored photo.
    QTest::newRow("empty after a cancelled choice keeps the stored photo")
        << 2 << true << "Image available" << "cancel" << "old";
    QTest::newRow("new employee stores the chosen file") << 0 << false << "" << "file" << "file";
    QTest::newRow("new employee with an unreadable path stores none") << 0 << false << "" << "vanished" << "NULL";
}

void tst_employees::photo()
{
    QFETCH(int, employeeId);
    QFETCH(bool, hasPhoto);
    QFETCH(QString, shown);
    QFETCH(QString, choice);
    QFETCH(QString, stored);
    // Blue marks the stored photo and red the file chosen later, so both the shown pixel and the
    // saved bytes show which one won.
    const QByteArray oldPhoto = pngBytes(Qt::blue);
    QSqlQuery fixture;
    fixture.prepare("insert into employees (EmployeeId, EmployeePersonId, IsActive, Image) values (2, 2, b'1', :image)");
    // With no photo, a null byte array is bound so the Image column is NULL rather than an empty
    // blob.
    fixture.bindValue(":image", hasPhoto ? QVariant(oldPhoto) : QVariant(QVariant::ByteArray));
    QVERIFY2(fixture.exec(), qPrintable(fixture.lastError().text()));
    // The temporary folder and the photo inside it are removed when the folder object is destroyed
    // at the end of the test.
    QTemporaryDir folder;
    const QString path = folder.filePath("photo.png");
    const QByteArray newPhoto = pngBytes(Qt::red);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(newPhoto) == newPhoto.size());
    file.close();
    QString startFolder;
    // Replaces the open-file dialog: it records the folder the editor starts in and returns the
    // written path, or an empty string to act as cancel.
    FileDialogs::getOpenFileName = [&](QWidget *, const QString &, const QString &dir, const QString &) {
        startFolder = dir;
        return choice == "cancel" ? QString() : path;
    };

    frmEmployees editor(nullptr, employeeId);
    // A new employee needs a person before it can be saved; Omar has no employee row yet.
    if (employeeId == 0)
        combo(&editor, "cmbPersons")->setCurrentIndex(combo(&editor, "cmbPersons")->findText("Omar"));
    QCOMPARE(edit(&editor, "txtImageURL")->text(), shown);
    if (hasPhoto)
        QCOMPARE(shownColour(&editor), QColor(Qt::blue));
    if (!choice.isEmpty()) {
        click(&editor, "btnBrowseImage");
        // Browsing must start in the user's home folder.
        QCOMPARE(startFolder, QDir::homePath());
    }
    if (choice == "file")
        QCOMPARE(shownColour(&editor), QColor(Qt::red));
    // Removed after choosing but before saving, so the save has to cope with a path that no longer
    // exists.
    if (choice == "vanished")
        QVERIFY(QFile::remove(path));

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    // A new employee belongs to Omar (person 3); the existing one belongs to Sara (person 2).
    const QVariant image = TestSupport::queryValue(
        QString("select Image from employees where EmployeePersonId = %1").arg(employeeId == 0 ? 3 : 2));
    // Classifies the stored bytes as NULL, the old photo, the chosen file or anything else, so
    // each row names its outcome in one word.
    QCOMPARE(image.isNull() ? QString("NULL")
                            : image.toByteArray() == oldPhoto ? QString("old")
                                                              : image.toByteArray() == newPhoto ? QString("file")
                                                                                                : QString("other"),
             stored);
}

void tst_employees::loadedFlagsSurviveASave_data()
{
    QTest::addColumn<QString>("isActive");
    QTest::addColumn<QString>("payPeriods");
    QTest::addColumn<Qt::CheckState>("ticked");
    QTest::addColumn<QString>("shownPeriods");
    QTest::addColumn<QString>("storedAfterSave"); // IsActive|PayPeriodsByYear
    QTest::newRow("active") << "b'1'" << "24" << Qt::Checked << "24" << "1|24";
    QTest::newRow("inactive b'0' loads unticked") << "b'0'" << "12" << Qt::Unchecked << "12" << "0|12";
    // NULL flags load as a partly checked box and NULL periods as empty text, and both must still
    // be NULL after a save.
    QTest::newRow("unknown flag and periods stay unknown")
        << "NULL" << "NULL" << Qt::PartiallyChecked << "" << "NULL|NULL";
    // 3 is not among the offered periods, yet it is shown and kept rather than replaced by a
    // default.
    QTest::newRow("periods not offered shown and kept") << "b'1'" << "3" << Qt::Checked << "3" << "1|3";
}

void tst_employees::loadedFlagsSurviveASave()
{
    QFETCH(QString, isActive);
    QFETCH(QString, payPeriods);
    QFETCH(Qt::CheckState, ticked);
    QFETCH(QString, shownPeriods);
    QFETCH(QString, storedAfterSave);
    // The values are spliced into the SQL unquoted, so the data carries SQL literals such as b'0'
    // and NULL.
    EXEC_SQL(QString("insert into employees (EmployeeId, EmployeePersonId, IsActive, PayPeriodsByYear, BirthDate) "
                     "values (2, 2, %1, %2, '1990-05-17')").arg(isActive, payPeriods));
    frmEmployees editor(nullptr, 2);

    QCOMPARE(editor.findChild<QCheckBox *>("chkActive")->checkState(), ticked);
    QCOMPARE(combo(&editor, "cmbPayPeriods")->currentText(), shownPeriods);
    // Loading employee 2 selects its person, Sara, in the persons combo.
    QCOMPARE(combo(&editor, "cmbPersons")->currentText(), QString("Sara"));
    QCOMPARE(editor.findChild<QDateEdit *>("dateBirth")->date(), QDate(1990, 5, 17));
    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    // ifnull keeps NULL visible in the string; IsActive + 0 turns the bit into 0 or 1.
    QCOMPARE(TestSupport::queryValue("select concat(ifnull(IsActive + 0, 'NULL'), '|', "
                                     "ifnull(PayPeriodsByYear, 'NULL')) from employees where EmployeeId = 2")
                 .toString(),
             storedAfterSave);
}

void tst_employees::addNewEntries_data()
{
    QTest::addColumn<QString>("comboName");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("current");
    // A person added through <Add New> becomes the current choice.
    QTest::newRow("new person becomes the choice") << "cmbPersons" << "txtName" << "Hoda";
    // A department added the same way is listed, but the combo goes back to its empty entry.
    QTest::newRow("new department listed, empty entry current") << "cmbDepartments" << "txtDepartment" << "";
}

void tst_employees::addNewEntries()
{
    QFETCH(QString, comboName);
    QFETCH(QString, field);
    QFETCH(QString, current);
    frmEmployees editor(nullptr, 0);
    // Registers what to do with the next modal dialog: type Hoda into the given field, then Save
    // and Close.
    TestSupport::whenModal([field](QWidget *added) {
        QTest::keyClicks(edit(added, qPrintable(field)), "Hoda");
        click(added, "btnSaveAndClose");
    });

    // Picking <Add New> opens the modal dialog that the handler above fills in.
    QCOMPARE(choose(combo(&editor, qPrintable(comboName)), "<Add New>"), QString());

    QCOMPARE(messageLog(), QString());
    // Greater than 0 because index 0 holds <Add New> or the empty entry, never the new name.
    QVERIFY(combo(&editor, qPrintable(comboName))->findText("Hoda") > 0);
    QCOMPARE(combo(&editor, qPrintable(comboName))->currentText(), current);
}

void tst_employees::listShowsInactiveOnRequest_data()
{
    QTest::addColumn<bool>("showInactive");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("rows");
    QTest::newRow("active only") << false << false
                                 << "Default Person|Administrator|||True,Sara|Clerk|Default Person|Sales|True";
    QTest::newRow("inactive too") << true << false
                                  << "Default Person|Administrator|||True,Sara|Clerk|Default Person|Sales|True,"
                                     "Omar||||False,Laila||||";
    QTest::newRow("the flag in Arabic") << true << true
                                        << QString::fromUtf8("Default Person|Administrator|||نعم,Sara|Clerk|Default Person|Sales|نعم,"
                                                             "Omar||||لا,Laila||||");
}

void tst_employees::listShowsInactiveOnRequest()
{
    QFETCH(bool, showInactive);
    QFETCH(bool, arabic);
    QFETCH(QString, rows);
    // Switches the interface language for the duration of this object; ready() must be true before
    // anything else runs.
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    EXEC_SQL("insert into departments (DepartmentId, Department) values (5, 'Sales')");
    // Sara is active with manager 1 and department 5, Omar is inactive, and Laila's flag is
    // unknown.
    EXEC_SQL("insert into employees (EmployeeId, EmployeePersonId, JobTitle, ManagerId, DepartmentId, IsActive) values "
             "(2, 2, 'Clerk', 1, 5, b'1'), (3, 3, NULL, NULL, NULL, b'0'), (4, 4, NULL, NULL, NULL, NULL)");
    frmEmployeesView list;
    // Ticked and, for the first row, unticked again: both ways reload the list.
    list.findChild<QCheckBox *>("chkShowInactive")->setChecked(true);
    if (!showInactive)
        list.findChild<QCheckBox *>("chkShowInactive")->setChecked(false);

    QAbstractItemModel *model = table(&list)->model();
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        // Columns 1 to 4 are name, job title, manager and department; column 12 is the Active
        // flag.
        for (int column : {1, 2, 3, 4, 12})
            cells << model->index(row, column).data().toString();
        shown << cells.join('|');
    }
    // The list has no order of its own; compare in the order of the fixture.
    const QStringList order{"Default Person", "Sara", "Omar", "Laila"};
    // Sorts by each row's name position in the fixture order; a name not in the list gets -1 and
    // would sort first.
    std::sort(shown.begin(), shown.end(), [&order](const QString &a, const QString &b) {
        return order.indexOf(a.section('|', 0, 0)) < order.indexOf(b.section('|', 0, 0));
    });
    QCOMPARE(shown.join(','), rows);
    // The id in column 0 is kept in the model but never shown.
    QVERIFY(table(&list)->isColumnHidden(0));
}

void tst_employees::listCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer"); // NoButton: no question expected
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("employeesLeft");
    QTest::addColumn<QString>("characteristicsLeft");
    // Sara (2) has a car and Omar (3) a pet; untouched rows must leave both.
    const QString all = "2:Car=Fiat,3:Pet=Cat";
    QTest::newRow("edit without a row") << "btnEdit" << "" << int(QMessageBox::NoButton)
                                        << QStringList{messageEntry(Messages::Information, msgSelectItemToEdit)} << 3 << all;
    QTest::newRow("delete without a row") << "btnDelete" << "" << int(QMessageBox::NoButton)
                                          << QStringList{messageEntry(Messages::Information, msgSelectItemToDelete)} << 3
                                          << all;
    QTest::newRow("delete answered No") << "btnDelete" << "Omar" << int(QMessageBox::No)
                                        << QStringList{messageEntry(Messages::Question, msgDelete)} << 3 << all;
    // Omar names Sara as his manager, so deleting her is refused after the question, and all three
    // employees remain.
    QTest::newRow("a manager refused") << "btnDelete" << "Sara" << int(QMessageBox::Yes)
                                       << QStringList{messageEntry(Messages::Question, msgDelete),
                                                      messageEntry(Messages::Critical, msgRecordReferenced)}
                                       << 3 << all;
    // Deleting Omar removes his characteristic too, while Sara's stays.
    QTest::newRow("characteristics go with the employee")
        << "btnDelete" << "Omar" << int(QMessageBox::Yes) << QStringList{messageEntry(Messages::Question, msgDelete)} << 2
        << "2:Car=Fiat";
}

void tst_employees::listCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(int, employeesLeft);
    QFETCH(QString, characteristicsLeft);
    EXEC_SQL("insert into employees (EmployeeId, EmployeePersonId, IsActive) values (2, 2, b'1')");
    // Omar's ManagerId of 2 is what makes Sara's deletion refused.
    EXEC_SQL("insert into employees (EmployeeId, EmployeePersonId, ManagerId, IsActive) values (3, 3, 2, b'1')");
    EXEC_SQL("insert into characteristics (EmployeeId, Characteristic, Value) values (2, 'Car', 'Fiat'), "
             "(3, 'Pet', 'Cat')");
    frmEmployeesView list;
    if (!chosen.isEmpty()) {
        QAbstractItemModel *model = table(&list)->model();
        // Finds the first row whose column-1 name equals the chosen name exactly; the test stops
        // if there is none.
        const QModelIndexList found = model->match(model->index(0, 1), Qt::DisplayRole, chosen, 1, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(chosen));
        table(&list)->selectRow(found.first().row());
    }
    // Queues the reply for the next question the list asks, so the delete confirmation gets this
    // answer.
    if (answer != QMessageBox::NoButton)
        MessageRecorder::answerNext(QMessageBox::StandardButton(answer));

    click(&list, qPrintable(button));

    // The log lists each recorded message in order, joined by " | ", so both a missing and an
    // extra message fail the row.
    QCOMPARE(messageLog(), messages.join(" | "));
    QCOMPARE(employeeCount(), employeesLeft);
    // The list must reload after a delete, so its row count matches the table.
    QCOMPARE(table(&list)->model()->rowCount(), employeesLeft);
    QCOMPARE(characteristics(), characteristicsLeft);
}

ZARPO_TEST_MAIN(tst_employees)
#include "tst_employees.moc"
