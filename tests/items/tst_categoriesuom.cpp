/*
 * Drives the category and unit-of-measure editors and their list windows through their widgets,
 * and checks both what they show and what they write to the database. A NameEditor bundles, for
 * either editor, how to open it and which field, table and columns it uses, so the save and edit
 * tests run unchanged for both kinds. storedNames reads back only the rows above the seed ids, and
 * addFixture inserts a known row with a chosen id. Every test starts from a fresh company with an
 * empty message record, and cleanup resets the global right-to-left flag that the layout rows turn
 * on.
 */
#include "core/db/dbsave.h"
#include "core/system/globals.h"
#include "items/frmCategories.h"
#include "items/frmCategoriesView.h"
#include "items/frmUOM.h"
#include "items/frmUOMView.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include <memory>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
// The two editors of a list of names, which differ in what they make of the typed name.
struct NameEditor
{
    // Builds the editor for a record id: save() passes 0 for a new record, while the edit tests
    // pass a stored id, which loads that row into the field. The caller owns the returned dialog.
    std::function<QDialog *(int id)> open;
    // Object name of the line edit that holds the typed name.
    const char *field;
    const char *table;
    const char *idColumn;
    const char *nameColumn;
    // storedNames leaves out rows whose id is at most this, so only rows the test writes are
    // compared; 0 for categories, 8 for units.
    int seedRows;
};

// Any window name other than "category" picks the unit editor, so "unit" and unknown names alike
// give frmUOM.
NameEditor nameEditor(const QString &window)
{
    if (window == "category")
        return {[](int id) { return new frmCategories(nullptr, id); }, "txtCategory", "itemcategories",
                "ItemCategoryId", "Category", 0};
    return {[](int id) { return new frmUOM(nullptr, id); }, "txtUOM", "uom", "UOMId", "UOM", 8};
}

// The names stored after the seed rows, "[NULL]" for a NULL name.
QString storedNames(const NameEditor &editor)
{
    // Each name is wrapped in brackets so leading and trailing blanks stay visible, and rows are
    // joined with commas in id order, e.g. " Box " reads "[ Box ]" and two rows read
    // "[Milk],[Cheese]"; with no rows the tests expect an empty string.
    return TestSupport::queryValue(QString("select group_concat(concat('[', ifnull(%1, 'NULL'), ']') order by %2) "
                                           "from %3 where %2 > %4")
                                       .arg(editor.nameColumn, editor.idColumn, editor.table)
                                       .arg(editor.seedRows))
        .toString();
}

// Callers compare the result with an empty QString, so a non-empty result marks an insert that did
// not go through.
QString addFixture(const NameEditor &editor, int id, const QString &name)
{
    EXEC_SQL_OR_RETURN(QString("insert into %1 (%2, %3) values (%4, '%5')")
                           .arg(editor.table, editor.idColumn, editor.nameColumn)
                           .arg(id)
                           .arg(name));
    return QString();
}
}

// Each _data slot declares columns and rows, and its partner slot runs once per row with QFETCH.
class tst_categoriesuom : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void save_data();
    void save();
    void editUpdatesOnceThenAddsNew_data();
    void editUpdatesOnceThenAddsNew();
    void updateOfADeletedRecordFailsAndKeepsTheName_data();
    void updateOfADeletedRecordFailsAndKeepsTheName();
};

// Runs before every row, so message counts and stored names start from nothing.
void tst_categoriesuom::init()
{
    TestSupport::freshCompany();
    MessageRecorder::clear();
}

void tst_categoriesuom::cleanup()
{
    // rightToLeft is a global that form() sets for the layoutDirection rows; resetting it keeps
    // later tests left to right.
    rightToLeft = false;
}

// Each row names a window, an object in it (empty for the window), its expected class, a property
// and the value TestSupport::checkForm must find.
void tst_categoriesuom::form_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("object"); // empty: the window itself
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    const auto row = [](const char *name, const char *window, const char *object, const char *kind,
                        const char *property, const QVariant &value) {
        QTest::newRow(name) << window << object << kind << property << value;
    };
    row("category editor title", "frmCategories", "", "QDialog", "windowTitle", "Category");
    row("category editor size", "frmCategories", "", "QDialog", "size", QSize(400, 101));
    row("category name as long as its column", "frmCategories", "txtCategory", "QLineEdit", "maxLength", 45);
    row("category label", "frmCategories", "label", "QLabel", "text", "Category:");
    row("category list title", "frmCategoriesView", "", "QDialog", "windowTitle", "Categories View");
    row("category list size", "frmCategoriesView", "", "QDialog", "size", QSize(429, 298));
    row("category list selects rows", "frmCategoriesView", "tblCategories", "QTableView", "selectionBehavior",
        int(QAbstractItemView::SelectRows));
    row("category list dashed grid", "frmCategoriesView", "tblCategories", "QTableView", "gridStyle",
        int(Qt::DashLine));
    row("unit editor title", "frmUOM", "", "QDialog", "windowTitle", "Unit of Measures");
    row("unit editor size", "frmUOM", "", "QDialog", "size", QSize(414, 102));
    row("unit name as long as its column", "frmUOM", "txtUOM", "QLineEdit", "maxLength", 45);
    row("unit label", "frmUOM", "label", "QLabel", "text", "Unit of Measure:");
    row("unit list title", "frmUOMView", "", "QDialog", "windowTitle", "Unit of Measures View");
    row("unit list size", "frmUOMView", "", "QDialog", "size", QSize(502, 300));
    row("unit list selects rows", "frmUOMView", "tblUom", "QTableView", "selectionBehavior",
        int(QAbstractItemView::SelectRows));
    // One layoutDirection row per window; form() turns rightToLeft on for exactly these rows, so
    // each window must come up right to left.
    for (const char *window : {"frmCategories", "frmCategoriesView", "frmUOM", "frmUOMView"})
        row(qPrintable(QString(window) + " right to left in Arabic"), window, "", "QDialog", "layoutDirection",
            int(Qt::RightToLeft));
}

void tst_categoriesuom::form()
{
    QFETCH(QString, window);
    QFETCH(QString, object);
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    // Set before the dialog is built, so the window is created under the flag the row checks.
    rightToLeft = property == "layoutDirection";
    std::unique_ptr<QDialog> dialog;
    // Only the four names from form_data reach here; any other name builds frmUOMView.
    if (window == "frmCategories")
        dialog.reset(new frmCategories(nullptr, 0));
    else if (window == "frmCategoriesView")
        dialog.reset(new frmCategoriesView(nullptr));
    else if (window == "frmUOM")
        dialog.reset(new frmUOM(nullptr, 0));
    else
        dialog.reset(new frmUOMView(nullptr));
    const QString problem = TestSupport::checkForm(dialog.get(), object, kind, property, value);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// messages holds how the single expected box begins, and stored the bracketed names. The rows show
// categories trimmed, refused when blank and cut to 45 characters, while units keep their blanks
// and an empty name is stored as empty text.
void tst_categoriesuom::save_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("messages"); // how the one box begins; empty: saved without a word
    QTest::addColumn<QString>("stored");
    // The same refusal serves empty and all-blank categories, since trimming makes them alike.
    const QString refused = messageEntry(Messages::Information, "Insert category");
    QTest::newRow("category stored without the blanks around it")
        << "category" << "btnSave" << "  Dairy " << "" << "" << "[Dairy]";
    QTest::newRow("category of blanks refused") << "category" << "btnSave" << "   " << "" << refused << "";
    QTest::newRow("empty category refused") << "category" << "btnSave" << "" << "" << refused << "";
    QTest::newRow("category name cut to its column")
        << "category" << "btnSave" << QString(50, 'c') << "" << "" << '[' + QString(45, 'c') + ']';
    QTest::newRow("unit stored with its blanks") << "unit" << "btnSave" << " Box " << "" << "" << "[ Box ]";
    QTest::newRow("unit without a name stored, as an empty text")
        << "unit" << "btnSave" << "" << "" << "" << "[]";
    QTest::newRow("category Save and Close saves and closes")
        << "category" << "btnSaveAndClose" << "Dairy" << "" << "" << "[Dairy]";
    QTest::newRow("category Save and Close stays open when refused")
        << "category" << "btnSaveAndClose" << " " << "" << refused << "";
    // The trigger raises a user error on every insert into uom, so the server refuses the row and
    // the Critical box shows msgInsertFailed, then the server's text on a new line.
    QTest::newRow("unit Save and Close stays open after a server failure")
        << "unit" << "btnSaveAndClose" << "Box"
        << "create trigger refuse_unit before insert on uom for each row "
           "signal sqlstate '45000' set message_text = 'unit refused'"
        << messageEntry(Messages::Critical, msgInsertFailed + "\nunit refused") << "";
}

void tst_categoriesuom::save()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, fixture);
    QFETCH(QString, messages);
    QFETCH(QString, stored);
    // The fixture runs before the editor opens.
    if (!fixture.isEmpty())
        EXEC_SQL(fixture);
    const NameEditor kind = nameEditor(window);
    // Id 0 opens the editor for a new record.
    const std::unique_ptr<QDialog> editor(kind.open(0));
    // Shown so that isVisible() afterwards tells whether Save and Close closed it.
    editor->show();
    type(editor.get(), kind.field, typed);

    click(editor.get(), qPrintable(button));

    // At most one box may appear; none at all means the save went through.
    QCOMPARE(MessageRecorder::messages().size(), messages.isEmpty() ? 0 : 1);
    QVERIFY2(messages.isEmpty() || messageLog().startsWith(messages), qPrintable(messageLog()));
    QCOMPARE(storedNames(kind), stored);
    // A save with no message counts as success: only then does Save and Close hide the editor and
    // the field empty for the next name, while a refused or failed save keeps the typed text.
    const bool saved = messages.isEmpty();
    QCOMPARE(editor->isVisible(), !(saved && button == "btnSaveAndClose"));
    QCOMPARE(edit(editor.get(), kind.field)->text(), saved ? QString() : typed);
}

void tst_categoriesuom::editUpdatesOnceThenAddsNew_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("category") << "category";
    QTest::newRow("unit") << "unit";
}

// Opening id 9 loads "Dairy"; the first Save updates that row to Milk and empties the field, and
// the second Save inserts Cheese as a new row instead of updating 9 again, giving
// "[Milk],[Cheese]".
void tst_categoriesuom::editUpdatesOnceThenAddsNew()
{
    QFETCH(QString, window);
    const NameEditor kind = nameEditor(window);
    QCOMPARE(addFixture(kind, 9, "Dairy"), QString());
    const std::unique_ptr<QDialog> editor(kind.open(9));
    QCOMPARE(edit(editor.get(), kind.field)->text(), QString("Dairy"));

    edit(editor.get(), kind.field)->setText("Milk");
    click(editor.get(), "btnSave");
    QCOMPARE(edit(editor.get(), kind.field)->text(), QString());
    edit(editor.get(), kind.field)->setText("Cheese");
    click(editor.get(), "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(storedNames(kind), QString("[Milk],[Cheese]"));
}

void tst_categoriesuom::updateOfADeletedRecordFailsAndKeepsTheName_data()
{
    // Reuses the two rows, category and unit.
    editUpdatesOnceThenAddsNew_data();
}

void tst_categoriesuom::updateOfADeletedRecordFailsAndKeepsTheName()
{
    QFETCH(QString, window);
    const NameEditor kind = nameEditor(window);
    QCOMPARE(addFixture(kind, 9, "Dairy"), QString());
    const std::unique_ptr<QDialog> editor(kind.open(9));
    // The row vanishes after the editor has loaded it, so the update finds nothing to change.
    EXEC_SQL(QString("delete from %1 where %2 = 9").arg(kind.table, kind.idColumn));
    edit(editor.get(), kind.field)->setText("Milk");

    click(editor.get(), "btnSave");

    // The editor reports the gone record rather than inserting a new one: nothing is stored and
    // the typed Milk stays in the field.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, cDbSave::recordGoneText()));
    QCOMPARE(storedNames(kind), QString());
    QCOMPARE(edit(editor.get(), kind.field)->text(), QString("Milk"));
}

ZARPO_TEST_MAIN(tst_categoriesuom)
#include "tst_categoriesuom.moc"
