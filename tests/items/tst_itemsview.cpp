/*
 * Tests the item list dialog frmItemsView against a fresh company seeded with the items fixture
 * before each test. It checks the dialog's form properties, the names it lists after sequences of
 * filter steps, how it behaves as a picker versus a plain list, and deleting an item. The helpers
 * in the anonymous namespace drive the filters from short step strings and read the names back
 * from column 2 of the table's model, so each test compares plain name lists. Every test also
 * requires the message log to be empty, except for the question that a delete is expected to
 * raise.
 */
#include "core/system/globals.h"
#include "items/frmItemsView.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
// Items of every kind the list must tell apart: inactive, of each type, with characters
// that LIKE would read as wildcards, without a number, without a type or category row.
const char *items[] = {
    "insert into itemcategories (ItemCategoryId, Category) values (1, 'Food')",
    "insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, IsActive) values "
    "(1, 'A-1', 'Rice', 1, 1, b'1'), (2, 'B_2', 'Beans 50%', 2, 1, b'1'), (3, NULL, 'O''Brien''s tea', 1, 1, b'1'), "
    "(4, 'C\\\\3', 'Old flour', 1, 1, b'0'), (5, 'D-4', 'Ghost', 9, 1, b'1'), (6, 'E-5', 'Salt', 1, NULL, b'1'), "
    "(7, 'AB2', 'Rye', 1, 1, b'1')",
};

// The item names the list shows, in order.
QStringList shownNames(QWidget *list)
{
    QStringList names;
    // Reads the model rather than the view, so rows scrolled out of sight still count; column 2
    // holds the item name.
    const QAbstractItemModel *model = table(list)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 2).data().toString();
    return names;
}

// What a user does to the filters, a step each: "inactive" ticks the box, "type Service"
// chooses a type, "by Item No." a filter column, "text abc" types into the filter box and
// "erase" empties it. Returns what went wrong, at the first step that could not be done;
// empty when all were.
QString runFilterSteps(QWidget *list, const QStringList &steps)
{
    for (const QString &step : steps) {
        // Takes everything after the first space, so "by Item No." yields "Item No." and "text
        // n's" yields "n's"; for "inactive" and "erase" it is empty and unused.
        const QString argument = step.section(' ', 1);
        if (step == "inactive") {
            click(list, "chkShowInactive");
        } else if (step.startsWith("type ")) {
            // A type the combo does not offer ends the steps here, with choose's own text as the
            // problem.
            const QString problem = choose(combo(list, "cmbType"), argument);
            if (!problem.isEmpty())
                return problem;
        } else if (step.startsWith("by ")) {
            // Unlike the type step, this step has no way to report a filter column that does not
            // exist.
            combo(list, "cmbFilterBy")->setCurrentText(argument);
        } else if (step.startsWith("text ")) {
            type(list, "txtFilter", argument);
        } else if (step == "erase") {
            edit(list, "txtFilter")->clear();
        } else {
            // A misspelt step in the data fails the row instead of being skipped, so it cannot
            // pass unnoticed.
            return "unknown step " + step;
        }
    }
    return QString();
}
}

// QtTest runs init before and cleanup after each test function, and each _data slot supplies the
// rows for the function of the same name.
class tst_itemsview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void filters_data();
    void filters();
    void pick_data();
    void pick();
    void deleteTakesThePricesAlong();
};

void tst_itemsview::init()
{
    TestSupport::freshCompany();
    // Clearing the recorder lets each test's messageLog start empty, so any message raised by an
    // earlier test cannot leak in.
    MessageRecorder::clear();
    for (const char *statement : items)
        EXEC_SQL(statement);
}

void tst_itemsview::cleanup()
{
    // rightToLeft is global and form sets it true only for the layoutDirection rows; resetting it
    // here keeps later tests left to right, even when a check fails midway.
    rightToLeft = false;
}

void tst_itemsview::form_data()
{
    QTest::addColumn<QString>("object"); // empty: the window itself
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("title") << "" << "QDialog" << "windowTitle" << QVariant("View Items");
    QTest::newRow("right to left in Arabic") << "" << "QDialog" << "layoutDirection" << QVariant(int(Qt::RightToLeft));
    QTest::newRow("types") << "cmbType" << "QComboBox" << "items" << QVariant("All,Inventory,Service");
    QTest::newRow("filter columns") << "cmbFilterBy" << "QComboBox" << "items" << QVariant("Item No.,Item Name");
    QTest::newRow("filtering by name") << "cmbFilterBy" << "QComboBox" << "currentIndex" << QVariant(1);
    for (const char *button : {"btnNew", "btnEdit", "btnDelete"})
        QTest::newRow(qPrintable(QString(button) + " does not answer Return"))
            << button << "QPushButton" << "autoDefault" << QVariant(false);
}

void tst_itemsview::form()
{
    QFETCH(QString, object);
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    // Set before the dialog is constructed on the next line, and true only for the layoutDirection
    // rows.
    rightToLeft = property == "layoutDirection";
    frmItemsView list(nullptr);
    const QString problem = TestSupport::checkForm(&list, object, kind, property, value);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_itemsview::filters_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("active items of every type, by name")
        << QStringList() << QStringList{"Beans 50%", "O'Brien's tea", "Rice", "Rye"};
    QTest::newRow("inactive ones when asked")
        << QStringList{"inactive"} << QStringList{"Beans 50%", "O'Brien's tea", "Old flour", "Rice", "Rye"};
    QTest::newRow("one type") << QStringList{"type Service"} << QStringList{"Beans 50%"};
    // Filters by name by default; "ry" matches "Rye" despite the capital letter, but no other
    // name.
    QTest::newRow("a part of the name") << QStringList{"text ry"} << QStringList{"Rye"};
    QTest::newRow("a quote matches itself") << QStringList{"text n's"} << QStringList{"O'Brien's tea"};
    QTest::newRow("a percent sign matches itself") << QStringList{"text %"} << QStringList{"Beans 50%"};
    QTest::newRow("an emoji matches nothing, the server refusing nothing")
        << QStringList{"text " + QString::fromUtf8("\xF0\x9F\x98\x80")} << QStringList();
    // Taken as a wildcard, "B_" would also match Rye's number AB2, so listing Beans alone proves
    // the underscore is literal.
    QTest::newRow("an underscore matches itself") << QStringList{"by Item No.", "text B_"} << QStringList{"Beans 50%"};
    // "inactive" is needed because the only number with a backslash belongs to Old flour, which is
    // inactive.
    QTest::newRow("a backslash matches itself")
        << QStringList{"inactive", "by Item No.", "text \\"} << QStringList{"Old flour"};
    QTest::newRow("an empty number filter leaves out items without one")
        << QStringList{"by Item No.", "text A", "erase"} << QStringList{"Beans 50%", "Rice", "Rye"};
    QTest::newRow("a type chosen later lists the whole type")
        << QStringList{"text ry", "type Inventory"} << QStringList{"O'Brien's tea", "Rice", "Rye"};
}

// An item without its type or category row is never listed.
void tst_itemsview::filters()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    frmItemsView list(nullptr);

    QCOMPARE(runFilterSteps(&list, steps), QString());

    QCOMPARE(shownNames(&list), names);
    // Any message box, such as one for a server error on the emoji, fails the row.
    QCOMPARE(messageLog(), QString());
}

void tst_itemsview::pick_data()
{
    QTest::addColumn<bool>("pickerMode");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("action"); // "double-click Rye", "Return", "Escape"
    QTest::addColumn<int>("result");     // -1: still open afterwards
    // The pickedItemId afterwards; 77, which pick sets beforehand, means nothing was handed over.
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("current"); // the name on the current row afterwards
    QTest::newRow("a double-click picks its row")
        << true << QStringList() << "double-click Rye" << int(QDialog::Accepted) << 7 << "";
    QTest::newRow("Return picks the first listed row, not the chosen one")
        << true << QStringList{"choose Rye", "text r"} << "Return" << int(QDialog::Accepted) << 3 << "";
    QTest::newRow("Return on an empty list does nothing")
        << true << QStringList{"text nothing like it"} << "Return" << -1 << 77 << "";
    QTest::newRow("Escape picks nothing") << true << QStringList{"choose Rye"} << "Escape" << int(QDialog::Rejected)
                                          << 77 << "";
    QTest::newRow("a list's double-click does nothing")
        << false << QStringList() << "double-click Rye" << -1 << 77 << "Rye";
    QTest::newRow("a list's Return only chooses the first row")
        << false << QStringList{"choose Rye"} << "Return" << -1 << 77 << "Beans 50%";
}

// The picker as the documents run it: on the heap, deleted when its run ends, the
// choice handed over in pickedItemId alone.
void tst_itemsview::pick()
{
    QFETCH(bool, pickerMode);
    QFETCH(QStringList, steps);
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(int, picked);
    QFETCH(QString, current);
    // 77 is no fixture item's id, so any value other than 77 afterwards means something was
    // picked.
    pickedItemId = 77;
    auto *list = new frmItemsView(nullptr);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->pickerMode = pickerMode;
    bool openAfterwards = false;
    QString currentName;
    QString problem;
    // The callback runs while the dialog is modal inside exec, and writes its findings by
    // reference for the checks after exec returns.
    TestSupport::whenModal([&](QWidget *modal) {
        for (const QString &step : steps) {
            problem = step.startsWith("choose ") ? chooseRow(modal, step.section(' ', 1), 2)
                                                 : runFilterSteps(modal, {step});
            if (!problem.isEmpty()) {
                // Rejecting ends exec, so a failed step cannot leave the test waiting on an open
                // dialog; the problem is reported afterwards.
                static_cast<QDialog *>(modal)->reject();
                return;
            }
        }
        QLineEdit *filter = edit(modal, "txtFilter");
        if (action.startsWith("double-click ")) {
            const QString name = action.section(' ', 1);
            // Searches column 2 from row 0 for an exact match, taking at most one hit.
            const QModelIndexList rows = table(modal)->model()->match(table(modal)->model()->index(0, 2),
                                                                      Qt::DisplayRole, name, 1, Qt::MatchExactly);
            problem = rows.isEmpty() ? "no row shows " + name : doubleClickRow(table(modal), rows.first().row());
        } else {
            QTest::keyClick(filter, action == "Return" ? Qt::Key_Return : Qt::Key_Escape);
        }
        // Still visible means the action did not end the dialog; its current row is recorded and
        // the dialog is rejected so exec returns.
        openAfterwards = modal->isVisible();
        if (openAfterwards) {
            currentName = table(modal)->currentIndex().sibling(table(modal)->currentIndex().row(), 2).data().toString();
            static_cast<QDialog *>(modal)->reject();
        }
    });

    // With WA_DeleteOnClose, exec deletes the dialog before it returns, so only the result and the
    // captured values are checked afterwards.
    const int ended = list->exec();

    QCOMPARE(problem, QString());
    // -1 stands for "still open", because in that case the closing reject came from the test, not
    // from the dialog.
    QCOMPARE(openAfterwards ? -1 : ended, result);
    QCOMPARE(pickedItemId, picked);
    QCOMPARE(currentName, current);
    QCOMPARE(messageLog(), QString());
}

void tst_itemsview::deleteTakesThePricesAlong()
{
    EXEC_SQL("insert into itemprices (ItemId, PriceTypeId, UOMId, Price) values (7, 1, 1, 2.5), (7, 3, 2, 30)");
    frmItemsView list(nullptr);
    // AB2 is Rye's number, which also appears in the delete question.
    QCOMPARE(chooseRow(&list, "AB2"), QString());
    // Queues the Yes answer before the question is asked.
    MessageRecorder::answerNext(QMessageBox::Yes);

    click(&list, "btnDelete");

    QCOMPARE(messageLog(), messageEntry(Messages::Question, msgDelete + ": AB2"));
    QCOMPARE(shownNames(&list), QStringList({"Beans 50%", "O'Brien's tea", "Rice"}));
    // Both of item 7's price rows, in different units and price types, must be gone.
    QCOMPARE(TestSupport::queryValue("select count(*) from itemprices where ItemId = 7").toInt(), 0);
}

ZARPO_TEST_MAIN(tst_itemsview)
#include "tst_itemsview.moc"
