/*
 * Tests the item editor frmItems and the ValidityPeriod conversion against a fresh company holding
 * two categories and two vendors. Helpers in the anonymous namespace read items, prices and unit
 * conversions back from the database as flat strings, and render the editor's fields in the same
 * order, so each check compares one string with one expected row. runSteps replays grid edits
 * written as short text commands, and gridState renders each grid with its stored ids and change
 * marks, so grid tests state both the shown and the stored outcome. The tests cover layout, full
 * insert and reload, refusals, failed saves that must leave editor and database as they were, the
 * "<Add New>" entries that open sub-editors, and locale handling of typed amounts.
 */
#include "core/db/dbsave.h"
#include "core/system/globals.h"
#include "items/frmItems.h"
#include "items/validityperiod.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

// Lets QTest carry ValidityPeriod::Unit values in data columns.
Q_DECLARE_METATYPE(ValidityPeriod::Unit)

namespace {
// Run by init() before every test, so combo contents and ids are known: choosing Tools stores
// CategoryId 2, choosing Delta stores DefaultVendorId 2.
const char *categoriesAndVendors[] = {
    "insert into itemcategories (ItemCategoryId, Category) values (1, 'Food'), (2, 'Tools')",
    "insert into vendors (VendorId, VendorName, IsActive) values (1, 'Nile', b'1'), (2, 'Delta', b'1')",
};

// Every stored item as "[ItemNo|ItemName|TypeId|Barcode|CategoryId|Warranty|IsActive|
// DefaultVendorId|VendorItemNo|ValidityInDays]", NULL spelt out.
QString storedItems()
{
    // IsActive + 0 turns the bit column into 0 or 1; concat_ws joins the ten columns with '|',
    // each row is bracketed and rows are joined by commas in ItemId order. The tests expect an
    // empty string when no item is stored.
    return TestSupport::queryValue(
               "select group_concat(concat('[', concat_ws('|', ifnull(ItemNo, 'NULL'), ifnull(ItemName, 'NULL'), "
               "ifnull(TypeId, 'NULL'), ifnull(Barcode, 'NULL'), ifnull(CategoryId, 'NULL'), ifnull(Warranty, 'NULL'), "
               "ifnull(IsActive + 0, 'NULL'), ifnull(DefaultVendorId, 'NULL'), ifnull(VendorItemNo, 'NULL'), "
               "ifnull(ValidityInDays, 'NULL')), ']') order by ItemId) from items")
        .toString();
}

// Picks an entry without activated(): "<Add New>" would open its editor.
void showEntry(QWidget *editor, const char *comboName, const QString &entry)
{
    // findText gives -1 for an absent entry, and setCurrentIndex(-1) leaves the combo with no
    // selection and an empty text.
    QComboBox *box = combo(editor, comboName);
    box->setCurrentIndex(box->findText(entry));
}

void setValidity(QWidget *editor, int number, const QString &unit)
{
    // The number is set first, then the unit from the combo.
    editor->findChild<QSpinBox *>("numExpirePeriod")->setValue(number);
    showEntry(editor, "cmbExpirePeriod", unit);
}

QString validityShown(QWidget *editor)
{
    // Reads e.g. "2 Week(s)", the same form the tests type.
    return QString::number(editor->findChild<QSpinBox *>("numExpirePeriod")->value()) + ' '
           + text(editor, "cmbExpirePeriod");
}

// What the editor shows, in the order of the stored row.
QString shown(QWidget *editor)
{
    // Ten fields joined by '|' in storedItems order, but combos give their text and Active gives
    // active or inactive, e.g. "A-1|Rice|Service|628|Tools|90|inactive|Delta|D-77|2 Week(s)".
    return QStringList{text(editor, "txtItemNo"),
                       text(editor, "txtItemName"),
                       text(editor, "cmbType"),
                       text(editor, "txtBarcode"),
                       text(editor, "cmbCategory"),
                       QString::number(editor->findChild<QSpinBox *>("txtWarranty")->value()),
                       editor->findChild<QCheckBox *>("chkIsActive")->isChecked() ? "active" : "inactive",
                       text(editor, "cmbDefaultVendor"),
                       text(editor, "txtVendorItemNo"),
                       validityShown(editor)}
        .join('|');
}

void typeItem(QWidget *editor, const QString &name, const QString &category)
{
    type(editor, "txtItemName", name);
    showEntry(editor, "cmbCategory", category);
}

// Item 5 with two stored prices and a stored conversion, the grids' fixture.
const char *storedItemWithRows[] = {
    "insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, Warranty, IsActive, ValidityInDays) "
    "values (5, 'A-1', 'Rice', 1, 1, 0, b'1', 0)",
    "insert into itemprices (ItemPriceId, ItemId, PriceTypeId, UOMId, Price) values "
    "(11, 5, 3, 1, 5.00), (12, 5, 1, 2, 50.00), (13, 5, 2, 3, 400.00)",
    "insert into itemuom (ItemUOMId, ItemId, BigUOMId, SmallUOMId, Variance) values (21, 5, 2, 1, 12)",
};

// Stored prices as "id:item/type/unit/price" and conversions as "id:item/big/small/contains",
// in the order they were stored; "new" for the id where the server chose it.
QString storedRows(bool withIds = true)
{
    // Either a "<id>:" prefix built from the table's id column, or the literal "new:" for rows
    // whose ids the server chose and the test cannot predict.
    const QString id = withIds ? "%1, ':'" : "'new:'";
    // The price list and the conversion list are joined by " ; "; concat_ws skips a NULL list, so
    // with no conversions only the prices remain. Variance + 0e0 turns the decimal into a double,
    // so 12 and 0.5 print without trailing zeros.
    return TestSupport::queryValue(
               QString("select concat_ws(' ; ', (select group_concat(concat(%1, ItemId, '/', PriceTypeId, '/', "
                       "UOMId, '/', Price) order by ItemPriceId separator ', ') from itemprices), "
                       "(select group_concat(concat(%2, ItemId, '/', BigUOMId, '/', SmallUOMId, '/', Variance + 0e0) "
                       "order by ItemUOMId separator ', ') from itemuom))")
                   .arg(QString(id).arg("ItemPriceId"), QString(id).arg("ItemUOMId")))
        .toString();
}

QTableWidget *grid(QWidget *editor, const char *name)
{
    return editor->findChild<QTableWidget *>(name);
}

// A grid as "shown|cells #stored id *" per row (the mark when changed), then its button.
QString gridState(QWidget *editor, const char *gridName, const char *button)
{
    // Only visible cells are joined, e.g. "Retail|Each|5.00". Column 0, the stored id, follows
    // after '#' when non-empty, and " *" marks a row whose column 6 reads "updated". The button's
    // text in brackets tells Add mode from Update mode.
    const QTableWidget *rows = grid(editor, gridName);
    QStringList shownRows;
    for (int row = 0; row < rows->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < rows->columnCount(); ++column)
            if (!rows->isColumnHidden(column))
                cells << rows->item(row, column)->text();
        QString line = cells.join('|');
        if (!rows->item(row, 0)->text().isEmpty())
            line += " #" + rows->item(row, 0)->text();
        // Column 6 may hold no item, hence the null check before reading it.
        if (rows->item(row, 6) && rows->item(row, 6)->text() == "updated")
            line += " *";
        shownRows << line;
    }
    return shownRows.join("; ") + " [" + editor->findChild<QPushButton *>(button)->text() + ']';
}

void setNumber(QWidget *editor, const char *field, const QString &number)
{
    auto *box = editor->findChild<QDoubleSpinBox *>(field);
    // Selecting the current text first makes the typed keys replace the value instead of adding to
    // it.
    box->findChild<QLineEdit *>()->selectAll();
    // Typing key by key rather than calling setValue sends the text through the spin box's own
    // parsing, which the locale test relies on.
    QTest::keyClicks(box, number);
}

// Runs what a user does on the grids, a step a line:
//   "price Retail Each 5"   price type, unit and price chosen, then Add (or Update)
//   "units Case 12 Each"    big unit, number and small unit chosen, then Add (or Update)
//   "hold price 1"          a double-click on that row of the price grid ("hold units 0")
//   "remove price 1"        that row chosen, then Remove ("remove units 0")
// The editor must be shown. Returns what went wrong, at the first step that could not be
// done; empty when all were.
QString runSteps(QWidget *editor, const QStringList &steps)
{
    // Words are split on single spaces. A price step is recognised by its first word and hold or
    // remove steps by their second, so "price Retail Each 5" and "remove price 1" both act on
    // tblPrices, while "units ..." and "hold units 0" act on tblUOM.
    for (const QString &step : steps) {
        const QStringList words = step.split(' ');
        const bool prices = words.at(1) == "price" || words.at(0) == "price";
        QTableWidget *rows = grid(editor, prices ? "tblPrices" : "tblUOM");
        // Makes the tab holding the grid current first, index 1 for prices and 2 for units, as a
        // user would before acting on it.
        editor->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(prices ? 1 : 2);
        if (words.at(0) == "price") {
            showEntry(editor, "cmbPriceType", words.at(1));
            showEntry(editor, "cmbUOM", words.at(2));
            setNumber(editor, "txtPrice", words.at(3));
            click(editor, "btnAddPrice");
        } else if (words.at(0) == "units") {
            showEntry(editor, "cmbBigUnits", words.at(1));
            setNumber(editor, "dblVariance", words.at(2));
            showEntry(editor, "cmbSmallUnits", words.at(3));
            click(editor, "btnAddUOM");
        } else if (words.at(0) == "hold") {
            // Only hold reports a failure here; the other steps are judged by the grid and message
            // checks that follow.
            const QString problem = doubleClickRow(rows, words.at(2).toInt());
            if (!problem.isEmpty())
                return step + ": " + problem;
        } else if (words.at(0) == "remove") {
            // The row is selected first because Remove acts on the selected row.
            rows->selectRow(words.at(2).toInt());
            click(editor, prices ? "btnRemove" : "btnRemoveUOM");
        } else {
            return "unknown step " + step;
        }
    }
    return QString();
}
}

class tst_items : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void validityPeriod_data();
    void validityPeriod();
    void form_data();
    void form();
    void insertAndLoadEveryField_data();
    void insertAndLoadEveryField();
    void updateThenANewItem();
    void checks_data();
    void checks();
    void failedSaveKeepsTheEditor_data();
    void failedSaveKeepsTheEditor();
    void addNewEntry_data();
    void addNewEntry();
    void itemNumberFillsAnEmptyBarcode_data();
    void itemNumberFillsAnEmptyBarcode();
    void gridsEditAndSave_data();
    void gridsEditAndSave();
    void newItemWithPricesAndAConversion_data();
    void newItemWithPricesAndAConversion();
    void failedRowLeavesEverythingAsItWas_data();
    void failedRowLeavesEverythingAsItWas();
    void categoryDeletedMeanwhile_data();
    void categoryDeletedMeanwhile();
};

// Fresh company, empty message record, then the categories and vendors every test expects.
void tst_items::init()
{
    TestSupport::freshCompany();
    MessageRecorder::clear();
    for (const char *statement : categoriesAndVendors)
        EXEC_SQL(statement);
}

void tst_items::cleanup()
{
    rightToLeft = false;
    // Resets the default locale that newItemWithPricesAndAConversion changes, so later tests see
    // C-locale numbers.
    QLocale::setDefault(QLocale::c());
}

// Each row is checked both ways: number and unit give the days, and fromDays of those days must
// give back the same number and unit. The rows expect 30-day months tried before weeks, so 210
// days read as 7 months although they are also 30 weeks, a year as 365 days, and 0 as 0 years.
void tst_items::validityPeriod_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<ValidityPeriod::Unit>("unit");
    QTest::addColumn<int>("days");
    QTest::newRow("2 weeks are 14 days") << 2 << ValidityPeriod::Weeks << 14;
    QTest::newRow("60 days are 2 months") << 2 << ValidityPeriod::Months << 60;
    QTest::newRow("210 days, months before weeks") << 7 << ValidityPeriod::Months << 210;
    QTest::newRow("730 days are 2 years") << 2 << ValidityPeriod::Years << 730;
    QTest::newRow("10 days stay days") << 10 << ValidityPeriod::Days << 10;
    QTest::newRow("no validity shows as 0 years") << 0 << ValidityPeriod::Years << 0;
    QTest::newRow("the longest that the column holds") << 65535 << ValidityPeriod::Days << 65535;
}

void tst_items::validityPeriod()
{
    QFETCH(int, number);
    QFETCH(ValidityPeriod::Unit, unit);
    QFETCH(int, days);

    // The parentheses keep the comma in the braces from splitting the QCOMPARE macro's arguments.
    QCOMPARE((ValidityPeriod{number, unit}.days()), days);
    const ValidityPeriod period = ValidityPeriod::fromDays(days);
    QCOMPARE(period.number, number);
    QCOMPARE(period.unit, unit);
}

// Checks the editor opened for a new item; for "items" and "visibleColumns" the expected value is
// a comma-joined list.
void tst_items::form_data()
{
    QTest::addColumn<QString>("object"); // empty: the window itself
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("title") << "" << "QDialog" << "windowTitle" << QVariant("Items");
    QTest::newRow("size") << "" << "QDialog" << "size" << QVariant(QSize(676, 277));
    QTest::newRow("right to left in Arabic") << "" << "QDialog" << "layoutDirection"
                                             << QVariant(int(Qt::RightToLeft));
    for (const char *field : {"txtItemNo", "txtItemName", "txtBarcode", "txtVendorItemNo"})
        QTest::newRow(qPrintable(QString(field) + " as long as its column"))
            << field << "QLineEdit" << "maxLength" << QVariant(45);
    QTest::newRow("first tab") << "tabWidget" << "QTabWidget" << "currentIndex" << QVariant(0);
    QTest::newRow("types") << "cmbType" << "QComboBox" << "items" << QVariant("Inventory,Service");
    // "<Add New>" comes first in the category and vendor combos, but types offer no such entry.
    QTest::newRow("categories") << "cmbCategory" << "QComboBox" << "items" << QVariant("<Add New>,Food,Tools");
    QTest::newRow("vendors") << "cmbDefaultVendor" << "QComboBox" << "items" << QVariant("<Add New>,Nile,Delta");
    QTest::newRow("validity units") << "cmbExpirePeriod" << "QComboBox" << "items"
                                    << QVariant("Day(s),Week(s),Month(s),Year(s)");
    QTest::newRow("warranty steps a month") << "txtWarranty" << "QSpinBox" << "singleStep" << QVariant(30);
    QTest::newRow("validity up to 9999") << "numExpirePeriod" << "QSpinBox" << "maximum" << QVariant(9999);
    QTest::newRow("active by default") << "chkIsActive" << "QCheckBox" << "checked" << QVariant(true);
    QTest::newRow("price grid shows type, unit, price") << "tblPrices" << "QTableWidget" << "visibleColumns"
                                                        << QVariant("2,4,5");
    QTest::newRow("unit grid shows big unit, contains, small unit") << "tblUOM" << "QTableWidget"
                                                                    << "visibleColumns" << QVariant("2,3,5");
    QTest::newRow("a price as large as its column holds") << "txtPrice" << "QDoubleSpinBox" << "maximum"
                                                          << QVariant(99999999.99);
    QTest::newRow("a unit count as large as its column holds") << "dblVariance" << "QDoubleSpinBox" << "maximum"
                                                               << QVariant(999999.99);
}

void tst_items::form()
{
    QFETCH(QString, object);
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    // Only the layoutDirection row builds the editor right to left.
    rightToLeft = property == "layoutDirection";
    frmItems editor(nullptr, 0);
    const QString problem = TestSupport::checkForm(&editor, object, kind, property, value);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// typed lists the ten inputs in storedItems order. In the first row Service stores TypeId 2, Tools
// 2, inactive 0, Delta 2 and 2 Week(s) 14 days.
void tst_items::insertAndLoadEveryField_data()
{
    QTest::addColumn<QStringList>("typed"); // number, name, type, barcode, category, warranty,
                                            // active, vendor, vendor's number, validity
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("every field")
        << QStringList{"A-1", "Rice", "Service", "628", "Tools", "90", "inactive", "Delta", "D-77", "2 Week(s)"}
        << "[A-1|Rice|2|628|2|90|0|2|D-77|14]" << "A-1|Rice|Service|628|Tools|90|inactive|Delta|D-77|2 Week(s)";
    // Empty texts and the "<Add New>" vendor store NULL, the name keeps its blanks, and 0 days
    // reload as 0 Year(s) with an empty vendor combo.
    QTest::newRow("empty texts as NULL, the name with its blanks")
        << QStringList{"", " Rice ", "Inventory", "", "Food", "0", "active", "<Add New>", "", "0 Day(s)"}
        << "[NULL| Rice |1|NULL|1|0|1|NULL|NULL|0]" << "| Rice |Inventory||Food|0|active|||0 Year(s)";
}

void tst_items::insertAndLoadEveryField()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    frmItems editor(nullptr, 0);
    type(&editor, "txtItemNo", typed.at(0));
    type(&editor, "txtItemName", typed.at(1));
    showEntry(&editor, "cmbType", typed.at(2));
    type(&editor, "txtBarcode", typed.at(3));
    showEntry(&editor, "cmbCategory", typed.at(4));
    editor.findChild<QSpinBox *>("txtWarranty")->setValue(typed.at(5).toInt());
    editor.findChild<QCheckBox *>("chkIsActive")->setChecked(typed.at(6) == "active");
    showEntry(&editor, "cmbDefaultVendor", typed.at(7));
    type(&editor, "txtVendorItemNo", typed.at(8));
    // section splits "2 Week(s)" into the number 2 and the unit "Week(s)".
    setValidity(&editor, typed.at(9).section(' ', 0, 0).toInt(), typed.at(9).section(' ', 1));

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(storedItems(), stored);
    // Ready for the next item, keeping Active and the validity period.
    QCOMPARE(shown(&editor), QString("||Inventory||<Add New>|0|%1|<Add New>||%2").arg(typed.at(6), typed.at(9)));
    // The table starts empty, so the highest ItemId is the item just saved.
    const int id = TestSupport::queryValue("select max(ItemId) from items").toInt();
    frmItems reopened(nullptr, id);
    QCOMPARE(shown(&reopened), loaded);
}

// Item 5 holds 60 days, loaded as 2 Month(s). The first Save updates it to Brown rice under
// category 2 and clears the editor; the second inserts Beans as a new row, still with the 60 days
// the cleared editor kept.
void tst_items::updateThenANewItem()
{
    EXEC_SQL("insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, Warranty, IsActive, ValidityInDays) "
             "values (5, 'A-1', 'Rice', 1, 1, 30, b'1', 60)");
    frmItems editor(nullptr, 5);
    // No vendor shows no entry: "<Add New>" is a command, not a vendor.
    QCOMPARE(shown(&editor), QString("A-1|Rice|Inventory||Food|30|active|||2 Month(s)"));

    edit(&editor, "txtItemName")->setText("Brown rice");
    showEntry(&editor, "cmbCategory", "Tools");
    click(&editor, "btnSave");
    QCOMPARE(text(&editor, "txtItemName"), QString());
    typeItem(&editor, "Beans", "Food");
    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(storedItems(), QString("[A-1|Brown rice|1|NULL|2|30|1|NULL|NULL|60],[NULL|Beans|1|NULL|1|0|1|NULL|NULL|60]"));
}

// storedDays is the ValidityInDays list after the click, empty when nothing was saved. Limits
// traced: 9362 × 7 = 65534 and 2184 × 30 = 65520 are stored, while 9363 × 7 = 65541 and 180 × 365
// = 65700 are refused with a message naming the largest count that fits, e.g. 179 years.
void tst_items::checks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category"); // "<Add New>": none chosen
    QTest::addColumn<QString>("validity");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<QString>("storedDays");
    QTest::newRow("name of blanks refused") << "btnSave" << "   " << "Food" << "0 Day(s)"
                                            << "Item name must be specified" << "";
    QTest::newRow("no category refused") << "btnSave" << "Rice" << "<Add New>" << "0 Day(s)"
                                         << "Item category must be specified" << "";
    QTest::newRow("Save and Close stays open when refused") << "btnSaveAndClose" << "" << "Food" << "0 Day(s)"
                                                            << "Item name must be specified" << "";
    QTest::newRow("Save and Close closes after a save") << "btnSaveAndClose" << "Rice" << "Food" << "0 Day(s)" << ""
                                                        << "0";
    QTest::newRow("9999 days") << "btnSave" << "Rice" << "Food" << "9999 Day(s)" << "" << "9999";
    QTest::newRow("the most weeks the column holds") << "btnSave" << "Rice" << "Food" << "9362 Week(s)" << ""
                                                     << "65534";
    QTest::newRow("one week more refused, not wrapped around")
        << "btnSave" << "Rice" << "Food" << "9363 Week(s)" << "The validity can be at most 9362 Week(s)." << "";
    QTest::newRow("the most months the column holds") << "btnSave" << "Rice" << "Food" << "2184 Month(s)" << ""
                                                      << "65520";
    QTest::newRow("180 years refused") << "btnSave" << "Rice" << "Food" << "180 Year(s)"
                                       << "The validity can be at most 179 Year(s)." << "";
}

void tst_items::checks()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, validity);
    QFETCH(QString, message);
    QFETCH(QString, storedDays);
    frmItems editor(nullptr, 0);
    editor.show();
    typeItem(&editor, name, category);
    setValidity(&editor, validity.section(' ', 0, 0).toInt(), validity.section(' ', 1));

    click(&editor, qPrintable(button));

    // Refusals come as Critical boxes; a save gives none.
    QCOMPARE(messageLog(), message.isEmpty() ? QString() : messageEntry(Messages::Critical, message));
    QCOMPARE(TestSupport::queryValue("select group_concat(ValidityInDays) from items").toString(), storedDays);
    // The editor closes only when Save and Close succeeds.
    QCOMPARE(editor.isVisible(), !(message.isEmpty() && button == "btnSaveAndClose"));
    // A refused save keeps the typed name in the field.
    if (!message.isEmpty())
        QCOMPARE(text(&editor, "txtItemName"), name);
}

// failure is SQL run after the editor has loaded, and cure undoes it before a second Save. The
// deleted item has no cure, so only the first Save is checked.
void tst_items::failedSaveKeepsTheEditor_data()
{
    QTest::addColumn<int>("itemId");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("cure"); // empty: a second Save fails again
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    QTest::newRow("insert refused by the server, then saved once")
        << 0
        << "create trigger refuse_item before insert on items for each row "
           "signal sqlstate '45000' set message_text = 'item refused'"
        << "drop trigger refuse_item" << msgInsertFailed + "\nitem refused" << "[NULL|Beans|1|NULL|2|0|1|NULL|NULL|0]";
    QTest::newRow("update of an item another user deleted")
        << 5 << "delete from items where ItemId = 5" << "" << cDbSave::recordGoneText()
        << "";
}

void tst_items::failedSaveKeepsTheEditor()
{
    QFETCH(int, itemId);
    QFETCH(QString, failure);
    QFETCH(QString, cure);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    // Item 5 exists in both rows: with itemId 0 the editor inserts a new item, with 5 it updates
    // this one.
    EXEC_SQL("insert into items (ItemId, ItemName, TypeId, CategoryId, Warranty, IsActive, ValidityInDays) "
             "values (5, 'Rice', 1, 1, 0, b'1', 0)");
    frmItems editor(nullptr, itemId);
    edit(&editor, "txtItemName")->setText("Beans");
    showEntry(&editor, "cmbCategory", "Tools");
    // Run after the editor has loaded, so the editor still holds what it read before.
    EXEC_SQL(failure);
    // Snapshot of every field, to show the failed save changes nothing in the form.
    const QString typed = shown(&editor);

    click(&editor, "btnSave");

    QCOMPARE(MessageRecorder::messages().size(), 1);
    QVERIFY2(MessageRecorder::last().text.startsWith(message), qPrintable(messageLog()));
    QCOMPARE(shown(&editor), typed);
    // A refused insert leaves item 5 alone; after the delete the table is empty.
    const QString before = itemId == 0 ? QString("[NULL|Rice|1|NULL|1|0|1|NULL|NULL|0]") : QString();
    QCOMPARE(storedItems(), before);

    if (cure.isEmpty())
        return;
    EXEC_SQL(cure);
    MessageRecorder::clear();
    click(&editor, "btnSave");
    QCOMPARE(messageLog(), QString());
    // After the cure the same editor saves once, appending Beans under category 2.
    QCOMPARE(storedItems(), before + ',' + stored);
}

// Each row picks "<Add New>" in a combo, which must open the named editor empty; a typed name is
// saved there and must end up chosen in the combo.
void tst_items::addNewEntry_data()
{
    QTest::addColumn<QString>("comboName");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); // empty: the editor is closed without a save
    QTest::addColumn<QString>("chosen");
    QTest::newRow("category added and chosen") << "cmbCategory" << "frmCategories" << "txtCategory" << "Dairy" << "Dairy";
    QTest::newRow("vendor added and chosen") << "cmbDefaultVendor" << "frmVendors" << "txtVendorName" << "Sinai" << "Sinai";
    QTest::newRow("vendor editor closed unsaved: no vendor, not the newest")
        << "cmbDefaultVendor" << "frmVendors" << "txtVendorName" << "" << "";
    QTest::newRow("unit added from the price's unit") << "cmbUOM" << "frmUOM" << "txtUOM" << "Box" << "Box";
    QTest::newRow("unit added from the big unit") << "cmbBigUnits" << "frmUOM" << "txtUOM" << "Box" << "Box";
    QTest::newRow("unit added from the small unit") << "cmbSmallUnits" << "frmUOM" << "txtUOM" << "Box" << "Box";
}

void tst_items::addNewEntry()
{
    QFETCH(QString, comboName);
    QFETCH(QString, editorClass);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    frmItems editor(nullptr, 0);
    const QStringList unitCombos{"cmbUOM", "cmbBigUnits", "cmbSmallUnits"};
    // Each unit combo first shows a different unit, Case, Pallet and Book, so the one the new unit
    // lands in can be told from the others.
    for (int i = 0; i < unitCombos.size(); ++i)
        showEntry(&editor, qPrintable(unitCombos.at(i)), QStringList{"Case", "Pallet", "Book"}.at(i));
    QString opened;
    // The handler runs on the modal sub-editor: it records the class and the field's starting
    // text, saves when a name was given, then rejects the dialog so the modal call returns.
    TestSupport::whenModal([&](QWidget *modal) {
        opened = QString("%1 [%2]").arg(modal->metaObject()->className(), text(modal, qPrintable(field)));
        if (!typed.isEmpty()) {
            edit(modal, field)->setText(typed);
            click(modal, "btnSave");
        }
        // Rejected even after a save, so the item editor must pick up the new entry from the save
        // itself, not from an accepted dialog.
        static_cast<QDialog *>(modal)->reject();
    });

    // Unlike showEntry, choose goes through the user's selection, so "<Add New>" opens its editor.
    QCOMPARE(choose(combo(&editor, qPrintable(comboName)), "<Add New>"), QString());

    QCOMPARE(messageLog(), QString());
    QCOMPARE(opened, editorClass + " []");
    QCOMPARE(text(&editor, qPrintable(comboName)), chosen);
    // The unit combos it was not chosen in keep what they showed, and all offer it.
    for (int i = 0; i < unitCombos.size(); ++i) {
        if (unitCombos.at(i) != comboName)
            QCOMPARE(text(&editor, qPrintable(unitCombos.at(i))), QStringList({"Case", "Pallet", "Book"}).at(i));
        // A new unit must be offered by all three unit combos, not only the one it was added from.
        if (field == "txtUOM")
            QVERIFY(comboTexts(combo(&editor, qPrintable(unitCombos.at(i)))).contains("Box"));
    }
}

void tst_items::itemNumberFillsAnEmptyBarcode_data()
{
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("barcodeShown");
    QTest::newRow("empty barcode takes the number") << "" << "A-1";
    QTest::newRow("a typed barcode stays") << "628" << "628";
    QTest::newRow("a barcode of a blank stays") << " " << " ";
}

// Shown and exposed so focus and the key press reach the line edit.
void tst_items::itemNumberFillsAnEmptyBarcode()
{
    QFETCH(QString, barcode);
    QFETCH(QString, barcodeShown);
    frmItems editor(nullptr, 0);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    typeItem(&editor, "Rice", "Food");
    edit(&editor, "txtBarcode")->setText(barcode);
    edit(&editor, "txtItemNo")->setFocus();
    type(&editor, "txtItemNo", "A-1");

    // Return ends the typing; the invisible default button neither saves nor clears.
    QTest::keyClick(edit(&editor, "txtItemNo"), Qt::Key_Return);

    // Only an empty barcode takes the item number; a single blank counts as a typed barcode.
    QCOMPARE(text(&editor, "txtBarcode"), barcodeShown);
    QCOMPARE(text(&editor, "txtItemName"), QString("Rice"));
    QCOMPARE(storedItems(), QString());
    QVERIFY(editor.isVisible());
}

// Item 5 loads prices 11 to 13 and conversion 21. The rows show one price per type and unit pair
// and one conversion per unit pair: adding a pair the grid holds is ignored silently, and updating
// a held row to another row's pair leaves everything as it was, the button still at Update.
void tst_items::gridsEditAndSave_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("prices");      // the price grid after the steps
    QTest::addColumn<QString>("conversions"); // the unit grid after the steps
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");      // after Save
    const QString loadedPrices = "Retail|Each|5.00 #11; Bulk|Case|50.00 #12; H.Bulk|Pallet|400.00 #13 [Add]";
    const QString loadedConversions = "Case|12|Each #21 [Add]";
    const QString storedPrices = "11:5/3/1/5.00, 12:5/1/2/50.00, 13:5/2/3/400.00";
    const QString storedConversions = " ; 21:5/2/1/12";
    QTest::newRow("loaded rows saved unchanged") << QStringList() << loadedPrices << loadedConversions << ""
                                                 << storedPrices + storedConversions;
    QTest::newRow("a pair the grid holds is not added again")
        << QStringList{"price Retail Each 7"} << loadedPrices << loadedConversions << ""
        << storedPrices + storedConversions;
    // Traced: removing row 1 drops Bulk/Case (12); holding row 0 puts Retail/Each in the inputs
    // and turns Add into Update; 5.25 updates row 11 and marks it; Retail/Pack 3 is added without
    // an id. Save deletes 12, updates 11 and inserts the new price as 14.
    QTest::newRow("a deleted, an added, a changed and an unchanged row")
        << QStringList{"remove price 1", "hold price 0", "price Retail Each 5.25", "price Retail Pack 3"}
        << "Retail|Each|5.25 #11 *; H.Bulk|Pallet|400.00 #13; Retail|Pack|3.00 [Add]" << loadedConversions << ""
        << "11:5/3/1/5.25, 13:5/2/3/400.00, 14:5/3/8/3.00" + storedConversions;
    QTest::newRow("update to another row's pair is not taken")
        << QStringList{"hold price 0", "price Bulk Case 9"}
        << "Retail|Each|5.00 #11; Bulk|Case|50.00 #12; H.Bulk|Pallet|400.00 #13 [Update]" << loadedConversions << ""
        << storedPrices + storedConversions;
    // A row removed right after being added has no id, so Save has nothing to delete or insert for
    // it.
    QTest::newRow("a row added and removed again is never stored")
        << QStringList{"price Retail Pack 3", "remove price 3"} << loadedPrices << loadedConversions << ""
        << storedPrices + storedConversions;
    // Removing any row while row 2 is held ends Update mode, so the next price is added rather
    // than written into the held row.
    QTest::newRow("remove while a row is held leaves update mode")
        << QStringList{"hold price 2", "remove price 0", "price Retail Pack 3"}
        << "Bulk|Case|50.00 #12; H.Bulk|Pallet|400.00 #13; Retail|Pack|3.00 [Add]" << loadedConversions << ""
        << "12:5/1/2/50.00, 13:5/2/3/400.00, 14:5/3/8/3.00" + storedConversions;
    QTest::newRow("a price needs a unit")
        << QStringList{"price Retail <Add New> 3"} << loadedPrices << loadedConversions
        << "Select Unit of measure for this price" << storedPrices + storedConversions;
    // Each-to-Case is a conversion of its own even though Case-to-Each exists, and the grid shows
    // 0.5 without the trailing zero.
    QTest::newRow("the reverse pair is a conversion of its own, shown shortest")
        << QStringList{"units Each 0.50 Case"} << loadedPrices << "Case|12|Each #21; Each|0.5|Case [Add]" << ""
        << storedPrices + storedConversions + ", 22:5/1/2/0.5";
    QTest::newRow("a conversion the grid holds is not added again")
        << QStringList{"units Case 10 Each"} << loadedPrices << loadedConversions << ""
        << storedPrices + storedConversions;
    // Holding row 0 and adding Case/Each again updates row 21 to 24, marks it and returns the
    // button to Add.
    QTest::newRow("a conversion changed through Update")
        << QStringList{"hold units 0", "units Case 24 Each"} << loadedPrices << "Case|24|Each #21 * [Add]" << ""
        << storedPrices + " ; 21:5/2/1/24";
    // With the only conversion deleted, storedRows gives the prices alone, as concat_ws drops the
    // NULL list.
    QTest::newRow("a removed conversion deleted")
        << QStringList{"hold units 0", "remove units 0"} << loadedPrices << " [Add]" << "" << storedPrices;
    QTest::newRow("no big unit") << QStringList{"units <Add New> 2 Each"} << loadedPrices << loadedConversions
                                 << "Select big unit" << storedPrices + storedConversions;
    QTest::newRow("no small unit") << QStringList{"units Case 2 <Add New>"} << loadedPrices << loadedConversions
                                   << "Select small unit" << storedPrices + storedConversions;
    QTest::newRow("one unit on both sides") << QStringList{"units Case 2 Case"} << loadedPrices << loadedConversions
                                            << "Big unit and small unit must be different"
                                            << storedPrices + storedConversions;
}

void tst_items::gridsEditAndSave()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, prices);
    QFETCH(QString, conversions);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    // The fixture rows go in before the editor loads item 5.
    for (const char *statement : storedItemWithRows)
        EXEC_SQL(statement);
    frmItems editor(nullptr, 5);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    // Every step must be carried out; runSteps names the first that could not be.
    QCOMPARE(runSteps(&editor, steps), QString());

    QCOMPARE(gridState(&editor, "tblPrices", "btnAddPrice"), prices);
    QCOMPARE(gridState(&editor, "tblUOM", "btnAddUOM"), conversions);
    // Refusals from the inputs show as Critical boxes.
    QCOMPARE(messageLog(), message.isEmpty() ? QString() : messageEntry(Messages::Critical, message));
    // Cleared so the Save's own messages are checked alone.
    MessageRecorder::clear();
    click(&editor, "btnSave");
    QCOMPARE(messageLog(), QString());
    QCOMPARE(storedRows(), stored);
    // Save readies the editor for a new item, so the price grid is empty and in Add mode.
    QCOMPARE(gridState(&editor, "tblPrices", "btnAddPrice"), QString(" [Add]"));
}

// Whatever the language shows, the amount typed is the amount stored.
void tst_items::newItemWithPricesAndAConversion_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Arabic") << "ar";
    QTest::newRow("a decimal comma") << "de";
}

// The amounts are typed as dot-decimal text in every locale, and the grid and the stored rows must
// hold the same values, e.g. 0.1 shown and stored as 0.10.
void tst_items::newItemWithPricesAndAConversion()
{
    QFETCH(QString, language);
    QLocale::setDefault(QLocale(language));
    // Arabic also turns on the right-to-left layout.
    rightToLeft = language == "ar";
    frmItems editor(nullptr, 0);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    typeItem(&editor, "Rice", "Food");

    QCOMPARE(runSteps(&editor, {"price Retail Each 1234.56", "price Bulk Case 0.1", "price H.Bulk Pallet 99999999.99",
                                "units Pallet 40 Case"}),
             QString());
    QCOMPARE(gridState(&editor, "tblPrices", "btnAddPrice"),
             QString("Retail|Each|1234.56; Bulk|Case|0.10; H.Bulk|Pallet|99999999.99 [Add]"));
    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    const int id = TestSupport::queryValue("select max(ItemId) from items").toInt();
    // Traced against the fixture's ids: Retail/Each is 3/1, Bulk/Case 1/2, H.Bulk/Pallet 2/3, and
    // Pallet-to-Case 3/2, all under the new item's id.
    QCOMPARE(storedRows(false),
             QString("new:%1/3/1/1234.56, new:%1/1/2/0.10, new:%1/2/3/99999999.99 ; new:%1/3/2/40").arg(id));
    QCOMPARE(gridState(&editor, "tblPrices", "btnAddPrice") + gridState(&editor, "tblUOM", "btnAddUOM"),
             QString(" [Add] [Add]"));
}

// Both rows expect the fixture's prices and conversion untouched after the refused save.
void tst_items::failedRowLeavesEverythingAsItWas_data()
{
    QTest::addColumn<int>("itemId");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a new item") << 0 << "11:5/3/1/5.00, 12:5/1/2/50.00, 13:5/2/3/400.00 ; 21:5/2/1/12";
    QTest::newRow("an existing item") << 5 << "11:5/3/1/5.00, 12:5/1/2/50.00, 13:5/2/3/400.00 ; 21:5/2/1/12";
}

// The second price of the save is refused: the item, its rows and the editor stay as
// they were, and a second Save after the cause is gone writes everything once.
void tst_items::failedRowLeavesEverythingAsItWas()
{
    QFETCH(int, itemId);
    QFETCH(QString, stored);
    for (const char *statement : storedItemWithRows)
        EXEC_SQL(statement);
    // The trigger refuses only a price of 2, the second of the three prices added below, so the
    // save fails midway, after the item and the first price.
    EXEC_SQL("create trigger refuse_price before insert on itemprices for each row "
             "if new.Price = 2 then signal sqlstate '45000' set message_text = 'price refused'; end if");
    frmItems editor(nullptr, itemId);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    edit(&editor, "txtItemName")->setText("Beans");
    showEntry(&editor, "cmbCategory", "Food");
    QCOMPARE(runSteps(&editor,
                      {"price Retail Pack 1", "price Bulk Pack 2", "price H.Bulk Pack 3", "units Pack 6 Book"}),
             QString());
    // For the stored item a removal of row 0 is added too, which must not reach the database
    // either.
    if (itemId != 0)
        QCOMPARE(runSteps(&editor, {"remove price 0"}), QString());
    // Snapshots of the grid and the items table, to compare after the refused save.
    const QString prices = gridState(&editor, "tblPrices", "btnAddPrice");
    const QString items = storedItems();

    click(&editor, "btnSave");

    QCOMPARE(MessageRecorder::messages().size(), 1);
    QVERIFY2(MessageRecorder::last().text.startsWith(msgInsertFailed + "\nprice refused"), qPrintable(messageLog()));
    QCOMPARE(storedRows(), stored);
    QCOMPARE(storedItems(), items);
    QCOMPARE(gridState(&editor, "tblPrices", "btnAddPrice"), prices);
    QCOMPARE(text(&editor, "txtItemName"), QString("Beans"));

    EXEC_SQL("drop trigger refuse_price");
    MessageRecorder::clear();
    click(&editor, "btnSave");
    QCOMPARE(messageLog(), QString());
    // After the retry: a new item adds one to item 5; prices are 3 stored plus 3 new (6), or for
    // item 5 3 less the removed one plus 3 (5); conversions are 21 plus Pack-to-Book (2).
    QCOMPARE(TestSupport::queryValue("select count(*) from items").toInt(), itemId == 0 ? 2 : 1);
    QCOMPARE(TestSupport::queryValue("select count(*) from itemprices").toInt(), itemId == 0 ? 6 : 5);
    QCOMPARE(TestSupport::queryValue("select count(*) from itemuom").toInt(), 2);
}

void tst_items::categoryDeletedMeanwhile_data()
{
    // 0 opens a new item; 4 opens the stored Rice.
    QTest::addColumn<int>("id"); // 0: a new item
    QTest::newRow("a new item") << 0;
    QTest::newRow("a stored item moved to it") << 4;
}

// The item lists show an item only with its category: one saved under a category deleted
// meanwhile would be stored and hidden from every list.
void tst_items::categoryDeletedMeanwhile()
{
    QFETCH(int, id);
    // Item 4 is stored under Food, category 1.
    EXEC_SQL("insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, IsActive) values "
             "(4, 'R-1', 'Rice', 1, 1, b'1')");
    frmItems editor(nullptr, id);
    editor.show();
    if (id == 0)
        type(&editor, "txtItemName", "Hammer");
    // Tools is category 2, the one deleted next.
    QCOMPARE(choose(combo(&editor, "cmbCategory"), "Tools"), QString());
    // The category goes from another connection after the editor has picked it.
    EXEC_AS_OTHER_USER("delete from itemcategories where ItemCategoryId = 2");

    click(&editor, "btnSave");

    // The save is refused with the record-gone text naming the category: items keep only Rice
    // under category 1, and the editor still shows Tools.
    QVERIFY2(messageLog().endsWith(cDbSave::recordGoneText("the chosen category")), qPrintable(messageLog()));
    QCOMPARE(TestSupport::queryValue("select group_concat(concat(ItemName, ' ', CategoryId)) from items").toString(),
             QString("Rice 1"));
    QCOMPARE(text(&editor, "cmbCategory"), QString("Tools"));
}

ZARPO_TEST_MAIN(tst_items)
#include "tst_items.moc"
