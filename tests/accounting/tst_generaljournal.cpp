/*
 * Drives the general journal editor, its line dialog and the journal list through their widgets
 * against a freshly created company database. Helpers add lines by filling the modal line dialog
 * from a callback registered with TestSupport::whenModal before the click that opens it. Other
 * helpers read the grid and totals back as text and read stored rows back through SQL, so expected
 * values stay plain strings. The tests check the save-time rules (a positive total, balanced
 * totals, the description's length and characters), and that a reopened entry saves only its
 * changes. They also check that concurrent changes made through a second connection are refused
 * whole, that a failed insert keeps nothing, and what the list shows, deletes and hands back
 * through the shared pickedJournalId.
 */
#include "accounting/frmGeneralJournal.h"
#include "accounting/frmGeneralJournalView.h"
#include "core/system/globals.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
// These texts are compared exactly with recorded messages, so they must match the editor's wording
// character for character.
const QString mustBePositive = "Transaction must have a positive value greater than zero";
const QString notBalanced = "The transaction is not balanced, debit total must be equal to credit total";
const QString deleteQuestion = "Delete general journal and all its transactions?";

// Adds a line through the line dialog as a user would; `line` reads
// "<account number> <D or C> <amount> [comment]", as in "50400 D 60 paper". Returns what
// went wrong, the dialog closed unsaved; empty when the line was saved.
QString addLine(QWidget *editor, const QString &line)
{
    QString problem;
    // The callback is registered before btnAdd is clicked because the dialog opens modally inside
    // that click; the callback then fills it and saves or rejects it.
    TestSupport::whenModal([line, &problem](QWidget *dialog) {
        auto *accounts = dialog->findChild<QComboBox *>("cmbAccount");
        // Matching the number with its colon keeps "50400" from also matching an account whose
        // number merely starts with 50400.
        const int index = accounts->findText(line.section(' ', 0, 0) + ":", Qt::MatchStartsWith);
        // Rejecting closes the dialog, so the click returns and the caller sees the problem
        // instead of a hung test.
        if (index < 0) {
            problem = "no account for " + line;
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        accounts->setCurrentIndex(index);
        // Anything but "C" leaves the dialog's default side, which the test rows use as debit.
        if (line.section(' ', 1, 1) == "C")
            QTest::mouseClick(dialog->findChild<QRadioButton *>("radCredit"), Qt::LeftButton);
        dialog->findChild<QDoubleSpinBox *>("spinAmount")->setValue(line.section(' ', 2, 2).toDouble());
        // section from the fourth field on keeps the rest of the line, so "paid in cash" stays one
        // comment; with no fourth field it types nothing.
        QTest::keyClicks(dialog->findChild<QLineEdit *>("txtComment"), line.section(' ', 3));
        click(dialog, "btnSave");
    });
    click(editor, "btnAdd");
    return problem;
}

QTableWidget *grid(QWidget *editor)
{
    return editor->findChild<QTableWidget *>("tblJournal");
}

// Every grid row as "TransactionId|AccountId|Account Name|Debit|Credit|Comment".
QStringList gridLines(QWidget *editor)
{
    QStringList lines;
    for (int row = 0; row < grid(editor)->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 6; ++column) {
            QTableWidgetItem *item = grid(editor)->item(row, column);
            cells << (item ? item->text() : "<none>");
        }
        lines << cells.join('|');
    }
    return lines;
}

// Selects the grid's line of `transactionId`. Returns what went wrong, empty when it is chosen.
QString chooseLine(QWidget *editor, const QString &transactionId)
{
    // findItems searches every column, so only a match in column 0, the TransactionId, counts;
    // only the first match is checked.
    const QList<QTableWidgetItem *> found = grid(editor)->findItems(transactionId, Qt::MatchExactly);
    if (found.isEmpty() || found.first()->column() != 0)
        return "no line " + transactionId;
    grid(editor)->selectRow(found.first()->row());
    return QString();
}

// Gives the two total boxes as "debit/credit", for example "100/60".
QString totals(QWidget *editor)
{
    return editor->findChild<QLineEdit *>("txtTotalDebit")->text() + "/" +
           editor->findChild<QLineEdit *>("txtTotalCredit")->text();
}

QTextEdit *description(QWidget *editor)
{
    return editor->findChild<QTextEdit *>("txtDescription");
}

// The stored lines of an entry in the order they were written, as
// "AccountId/Debit/Credit/Comment", with the TransactionId first when asked for.
QString storedLines(int journalId, bool withIds = false)
{
    // Ordering by TransactionId gives the lines in the order they were written, for example
    // "109/60.00/0.00/paper | 110/40.00/0.00/"; with no lines it gives an empty string.
    return TestSupport::queryValue(
               QString("select group_concat(concat_ws('/', %1AccountId, Debit, Credit, Comment) "
                       "order by TransactionId separator ' | ') from generaljournaltransactions "
                       "where GeneralJournalId = %2")
                   .arg(withIds ? "TransactionId, " : "")
                   .arg(journalId))
        .toString();
}

int entryCount()
{
    return TestSupport::queryValue("select count(*) from generaljournal").toInt();
}

QTableView *listTable(QWidget *list)
{
    return list->findChild<QTableView *>("tblTransactions");
}

// Gives -1 when the entry is not in the list; callers treat that as "not listed".
int listRowOf(QWidget *list, int journalId)
{
    QAbstractItemModel *model = listTable(list)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toInt() == journalId)
            return row;
    return -1;
}

// The listed entries as "id:value", in id order.
QString listed(QWidget *list)
{
    // Collecting into a QMap sorts by entry id, so the result does not depend on the list's row
    // order; column 3 holds each entry's amount, as in "2:150,3:20".
    QAbstractItemModel *model = listTable(list)->model();
    QMap<int, QString> entries;
    for (int row = 0; row < model->rowCount(); ++row)
        entries.insert(model->index(row, 0).data().toInt(), model->index(row, 3).data().toString());
    QStringList shown;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        shown << QString::number(it.key()) + ":" + it.value();
    return shown.join(',');
}

void searchRange(QWidget *list, const QDate &from, const QDate &to)
{
    // Both bounds are set before Search, so the list is filtered by the new range and not by
    // either bound alone.
    list->findChild<QDateEdit *>("dtFrom")->setDate(from);
    list->findChild<QDateEdit *>("dtTo")->setDate(to);
    click(list, "btnSearch");
}

// Opens a stored entry in the editor through Search, choosing it in the list with Edit.
// Returns what went wrong, the list closed again; empty when Edit was clicked on it.
QString openEntry(QWidget *editor, int journalId)
{
    QString problem;
    // Runs inside the modal list opened by the editor's Search; selecting the row and clicking
    // Edit is what hands the entry back to the editor.
    TestSupport::whenModal([journalId, &problem](QWidget *list) {
        const int row = listRowOf(list, journalId);
        if (row < 0) {
            problem = QString("entry %1 not listed").arg(journalId);
            static_cast<QDialog *>(list)->reject();
            return;
        }
        listTable(list)->selectRow(row);
        click(list, "btnEdit");
    });
    click(editor, "btnSearch");
    return problem;
}

// Entry 7 of 10 March 2013, its lines 21 to 23 balanced at 100.
QString insertEntrySeven()
{
    EXEC_SQL_OR_RETURN("insert into generaljournal values (7, '2013-03-10', 'Opening')");
    EXEC_SQL_OR_RETURN("insert into generaljournaltransactions values (21, 7, 35, 100, 0, 'a'), "
                       "(22, 7, 36, 0, 60, 'b'), (23, 7, 49, 0, 40, 'c')");
    return QString();
}

// Entries 1 to 4 around January 2013 with their lines; entry 5 has none.
QString insertJanuaryEntries()
{
    // Entries 1 and 4 fall just outside January 2013, entries 2 and 3 sit on its first and last
    // day, and entry 5 lies inside January but gets no lines; debit totals are 10, 150, 20 and 40
    // for entries 1 to 4.
    EXEC_SQL_OR_RETURN("insert into generaljournal values (1, '2012-12-31', 'Year end'), "
                       "(2, '2013-01-01', 'New year'), (3, '2013-01-31', 'Month end'), (4, '2013-02-01', 'February'), "
                       "(5, '2013-01-15', 'No lines')");
    EXEC_SQL_OR_RETURN("insert into generaljournaltransactions (GeneralJournalId, AccountId, Debit, Credit, Comment) "
                       "values (1, 35, 10, 0, ''), (1, 36, 0, 10, ''), (2, 35, 100, 0, ''), (2, 109, 50, 0, ''), "
                       "(2, 36, 0, 150, ''), (3, 35, 20, 0, ''), (3, 36, 0, 20, ''), (4, 35, 40, 0, ''), "
                       "(4, 36, 0, 40, '')");
    return QString();
}
}

// QtTest runs each private slot as a test, feeding each one the rows of its _data slot.
class tst_generaljournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void saveChecksTheTotals_data();
    void saveChecksTheTotals();
    void newEntryIsStored_data();
    void newEntryIsStored();
    void cancelledLineAddsNothing();
    void removeWithoutChosenLineDoesNothing_data();
    void removeWithoutChosenLineDoesNothing();
    void reopenedEntrySavesOnlyItsChanges();
    void storedEmptyDateStaysEmpty();
    void twoEditorsEachUpdateTheirOwnEntry();
    void anotherUsersChangeIsNeverMixedIn_data();
    void anotherUsersChangeIsNeverMixedIn();
    void refusedLineKeepsNothing_data();
    void refusedLineKeepsNothing();
    void listDateRange_data();
    void listDateRange();
    void listCommands_data();
    void listCommands();
    void doubleClickHandsTheEntryToTheEditor();
};

// QtTest calls init before every test function, so each starts from a fresh company and an empty
// message log.
void tst_generaljournal::init()
{
    TestSupport::freshCompany();
    MessageRecorder::clear();
}

void tst_generaljournal::saveChecksTheTotals_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownTotals");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::newRow("empty entry") << QStringList() << "" << "0/0" << mustBePositive;
    // A debit of 100 against no credit reports the positive-value message, not the balance one, so
    // that check runs first for this entry.
    QTest::newRow("debit only") << QStringList{"10100 D 100"} << "" << "100/0" << mustBePositive;
    QTest::newRow("unequal totals") << QStringList{"50400 D 100", "10100 C 60"} << "" << "100/60" << notBalanced;
    // In doubles 0.1 + 0.2 is not exactly 0.3, so this row saves only because both totals are
    // compared after rounding to cents.
    QTest::newRow("equal once rounded to cents")
        << QStringList{"50400 D 0.1", "50500 D 0.2", "10100 C 0.3"} << "" << "0.3/0.3" << "";
    // 201 characters is one over the limit; the last row keeps exactly 200 and must save.
    QTest::newRow("description longer than its column")
        << QStringList{"50400 D 5", "10100 C 5"} << QString(201, 'x') << "5/5"
        << "Description is longer than the 200 characters it can hold. Shorten it and save again.";
    // This text differs from the next row's only by its final character, so that character alone
    // is what gets the description refused.
    QTest::newRow("description with a character its column cannot hold")
        << QStringList{"50400 D 5", "10100 C 5"} << QString::fromUtf8("Café \xE2\x98\x95 Shop \xF0\x9F\x98\x80")
        << "5/5" << "Description holds a character that cannot be stored, such as an emoji. Remove it and save again.";
    QTest::newRow("description with accents and a cup stored as typed")
        << QStringList{"50400 D 5", "10100 C 5"} << QString::fromUtf8("Café \xE2\x98\x95 Shop") << "5/5" << "";
    QTest::newRow("description as long as its column")
        << QStringList{"50400 D 5", "10100 C 5"} << QString(200, 'x') << "5/5" << "";
}

void tst_generaljournal::saveChecksTheTotals()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, typed);
    QFETCH(QString, shownTotals);
    QFETCH(QString, message);
    // A default-built editor starts with no lines, so the rows add every line themselves.
    frmGeneralJournal editor;
    for (const QString &line : lines)
        QCOMPARE(addLine(&editor, line), QString());
    description(&editor)->setPlainText(typed);
    QCOMPARE(totals(&editor), shownTotals);

    click(&editor, "btnSave");

    if (message.isEmpty()) {
        QCOMPARE(messageLog(), QString());
        QCOMPARE(entryCount(), 1);
        QCOMPARE(TestSupport::queryValue("select Description from generaljournal").toString(), typed);
        return;
    }
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, message));
    QCOMPARE(entryCount(), 0);
    // A refused save keeps the grid, totals and description as typed, so the user can correct them
    // and save again.
    QCOMPARE(grid(&editor)->rowCount(), lines.size());
    QCOMPARE(totals(&editor), shownTotals);
    QCOMPARE(description(&editor)->toPlainText(), typed);
}

void tst_generaljournal::newEntryIsStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shownTotals");
    QTest::addColumn<QVariant>("storedDescription");
    QTest::addColumn<QString>("stored");
    // A null string variant stands for a NULL Description, which an empty typed description must
    // store; accounts 50400, 50500 and 10100 are stored as AccountIds 109, 110 and 35.
    QTest::newRow("lines in grid order, empty description as NULL")
        << "" << QStringList{"50400 D 60 paper", "50500 D 40", "10100 C 100 paid in cash"} << "100/100"
        << QVariant(QVariant::String) << "109/60.00/0.00/paper | 110/40.00/0.00/ | 35/0.00/100.00/paid in cash";
    QTest::newRow("description kept with its blanks")
        << "  Rent, May " << QStringList{"50400 D 12.5", "10100 C 12.5"} << "12.5/12.5" << QVariant("  Rent, May ")
        << "109/12.50/0.00/ | 35/0.00/12.50/";
    // A line holds up to 99999999.99; the server would silently cut a larger amount.
    QTest::newRow("amount no larger than a line holds")
        << "" << QStringList{"50400 D 2000000000", "10100 C 2000000000"} << "99999999.99/99999999.99"
        << QVariant(QVariant::String) << "109/99999999.99/0.00/ | 35/0.00/99999999.99/";
}

void tst_generaljournal::newEntryIsStored()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, shownTotals);
    QFETCH(QVariant, storedDescription);
    QFETCH(QString, stored);
    frmGeneralJournal editor;
    editor.findChild<QDateEdit *>("dtDate")->setDate(QDate(2013, 5, 24));
    description(&editor)->setPlainText(typed);
    for (const QString &line : lines)
        QCOMPARE(addLine(&editor, line), QString());
    QCOMPARE(totals(&editor), shownTotals);

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(entryCount(), 1);
    const int id = TestSupport::queryValue("select GeneralJournalId from generaljournal").toInt();
    QCOMPARE(TestSupport::queryValue("select JournalDate from generaljournal").toDate(), QDate(2013, 5, 24));
    const QVariant storedText = TestSupport::queryValue("select Description from generaljournal");
    // Null is compared on its own because a NULL and an empty Description both convert to the same
    // empty string.
    QCOMPARE(storedText.isNull(), storedDescription.isNull());
    QCOMPARE(storedText.toString(), storedDescription.toString());
    QCOMPARE(storedLines(id), stored);
    // Ready for the next entry, on the same date.
    QCOMPARE(grid(&editor)->rowCount(), 0);
    QCOMPARE(totals(&editor), QString("0/0"));
    QCOMPARE(description(&editor)->toPlainText(), QString());
    // The date is kept from the saved entry, while lines, totals and description are cleared.
    QCOMPARE(editor.findChild<QDateEdit *>("dtDate")->date(), QDate(2013, 5, 24));
}

void tst_generaljournal::cancelledLineAddsNothing()
{
    frmGeneralJournal editor;
    QCOMPARE(addLine(&editor, "50400 D 60 paper"), QString());
    // The second dialog gets a credit of 250 and a comment, then is cancelled, so nothing of it
    // may reach the grid or the totals.
    TestSupport::whenModal([](QWidget *dialog) {
        QTest::mouseClick(dialog->findChild<QRadioButton *>("radCredit"), Qt::LeftButton);
        dialog->findChild<QDoubleSpinBox *>("spinAmount")->setValue(250);
        QTest::keyClicks(dialog->findChild<QLineEdit *>("txtComment"), "rent");
        click(dialog, "btnCancel");
    });

    click(&editor, "btnAdd");

    // The first cell is empty because a line not yet stored has no TransactionId.
    QCOMPARE(gridLines(&editor), QStringList{"|109|50400: Office Supplies|60|0|paper"});
    QCOMPARE(totals(&editor), QString("60/0"));
}

void tst_generaljournal::removeWithoutChosenLineDoesNothing_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("deselected"); // chosen, then deselected with Ctrl+click
    QTest::newRow("empty grid") << QStringList() << false;
    QTest::newRow("lines but none chosen") << QStringList{"50400 D 60", "10100 C 60"} << false;
    QTest::newRow("chosen line deselected") << QStringList{"50400 D 60", "10100 C 60"} << true;
}

void tst_generaljournal::removeWithoutChosenLineDoesNothing()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, deselected);
    frmGeneralJournal editor;
    for (const QString &line : lines)
        QCOMPARE(addLine(&editor, line), QString());
    if (deselected) {
        // Row 1 is chosen and then deselected through the selection model, so the current row
        // stays 1 while nothing is selected; Remove must go by the selection, not the current row.
        grid(&editor)->selectRow(1);
        grid(&editor)->selectionModel()->select(grid(&editor)->currentIndex(),
                                                QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        QCOMPARE(grid(&editor)->currentRow(), 1);
    }
    // Grid and totals are taken just before Remove so any change it makes shows in the
    // comparisons.
    const QStringList before = gridLines(&editor);
    const QString totalsBefore = totals(&editor);

    click(&editor, "btnRemove");

    QCOMPARE(gridLines(&editor), before);
    QCOMPARE(totals(&editor), totalsBefore);
}

void tst_generaljournal::reopenedEntrySavesOnlyItsChanges()
{
    QCOMPARE(insertEntrySeven(), QString());
    frmGeneralJournal editor;
    QCOMPARE(openEntry(&editor, 7), QString());
    QCOMPARE(chooseLine(&editor, "22"), QString());
    click(&editor, "btnRemove");
    // A line added and removed again before saving leaves no trace.
    QCOMPARE(addLine(&editor, "50400 C 15 dropped"), QString());
    // The last grid row is the line just added, so this removes it again before any save.
    grid(&editor)->selectRow(grid(&editor)->rowCount() - 1);
    click(&editor, "btnRemove");
    QCOMPARE(addLine(&editor, "20200 C 60 d"), QString());
    description(&editor)->setPlainText("Opening balance");
    editor.findChild<QDateEdit *>("dtDate")->setDate(QDate(2013, 3, 11));

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(entryCount(), 1);
    QCOMPARE(TestSupport::queryValue("select concat(JournalDate, ' ', Description) from generaljournal "
                                     "where GeneralJournalId = 7").toString(),
             QString("2013-03-11 Opening balance"));
    // The only line written by this save gets a new id from the database, above the 23 already
    // used.
    const int added = TestSupport::queryValue("select max(TransactionId) from generaljournaltransactions").toInt();
    QVERIFY(added > 23);
    QCOMPARE(storedLines(7, true),
             QString("21/35/100.00/0.00/a | 23/49/0.00/40.00/c | %1/50/0.00/60.00/d").arg(added));
    // After a save the grid is empty, ready for the next entry.
    QCOMPARE(grid(&editor)->rowCount(), 0);
}

// An entry stored with no date (the zero date another program may leave) keeps it when
// only its description changes: a save never dates it today unseen. New then starts the
// next entry from today.
void tst_generaljournal::storedEmptyDateStaysEmpty()
{
    QCOMPARE(insertEntrySeven(), QString());
    // The zero date cannot be a valid QDate, so the editor opens this entry with no usable date.
    EXEC_SQL("update generaljournal set JournalDate = '0000-00-00' where GeneralJournalId = 7");
    frmGeneralJournal editor;
    QCOMPARE(openEntry(&editor, 7), QString());
    description(&editor)->setPlainText("Opening balance");

    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(TestSupport::queryValue("select concat(JournalDate, ' ', Description) from generaljournal "
                                     "where GeneralJournalId = 7").toString(),
             QString("0000-00-00 Opening balance"));
    // After the save the editor offers today for the next entry, and that entry is stored with
    // today's date.
    QCOMPARE(editor.findChild<QDateEdit *>("dtDate")->date(), QDate::currentDate());
    QCOMPARE(addLine(&editor, "50400 D 60"), QString());
    QCOMPARE(addLine(&editor, "10100 C 60"), QString());
    click(&editor, "btnSave");
    QCOMPARE(messageLog(), QString());
    QCOMPARE(TestSupport::queryValue("select JournalDate from generaljournal where GeneralJournalId <> 7").toDate(),
             QDate::currentDate());
}

void tst_generaljournal::twoEditorsEachUpdateTheirOwnEntry()
{
    QCOMPARE(insertEntrySeven(), QString());
    EXEC_SQL("insert into generaljournal values (8, '2013-03-12', 'Second')");
    EXEC_SQL("insert into generaljournaltransactions values (31, 8, 35, 5, 0, ''), (32, 8, 36, 0, 5, '')");
    // Opening entry 8 in the second editor sets the shared pickedJournalId to 8, so each editor
    // must keep its own entry id to update the right one.
    frmGeneralJournal first;
    frmGeneralJournal second;
    QCOMPARE(openEntry(&first, 7), QString());
    QCOMPARE(openEntry(&second, 8), QString());

    description(&first)->setPlainText("changed in the first");
    click(&first, "btnSave");
    description(&second)->setPlainText("changed in the second");
    click(&second, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(entryCount(), 2);
    QCOMPARE(TestSupport::queryValue("select group_concat(concat(GeneralJournalId, ':', Description) "
                                     "order by GeneralJournalId) from generaljournal").toString(),
             QString("7:changed in the first,8:changed in the second"));
    // Both entries keep their lines and ids, so a description-only save rewrites no lines.
    QCOMPARE(storedLines(7, true), QString("21/35/100.00/0.00/a | 22/36/0.00/60.00/b | 23/49/0.00/40.00/c"));
    QCOMPARE(storedLines(8, true), QString("31/35/5.00/0.00/ | 32/36/0.00/5.00/"));
}

void tst_generaljournal::anotherUsersChangeIsNeverMixedIn_data()
{
    QTest::addColumn<QStringList>("otherUser");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");

    const QString gone = "Another user has deleted this record meanwhile. Nothing was saved.";
    const QString changed = "Another user has changed this journal entry meanwhile. Nothing was saved.";
    // The other user makes the same change as this editor, credit 60 on account 50, yet the entry
    // is still refused as changed.
    QTest::newRow("the same line moved by the other user")
        << QStringList{"delete from generaljournaltransactions where TransactionId = 22",
                       "insert into generaljournaltransactions values (24, 7, 50, 0, 60, 'other')"}
        << changed << "21/35/100.00/0.00/a | 23/49/0.00/40.00/c | 24/50/0.00/60.00/other";
    QTest::newRow("the entry deleted by the other user")
        << QStringList{"delete from generaljournal where GeneralJournalId = 7"} << gone << "";
    QTest::newRow("amounts changed by the other user would unbalance it")
        << QStringList{"update generaljournaltransactions set Debit = 120 where TransactionId = 21",
                       "update generaljournaltransactions set Credit = 80 where TransactionId = 22"}
        << changed << "21/35/120.00/0.00/a | 22/36/0.00/80.00/b | 23/49/0.00/40.00/c";
}

// Two users edit entry 7: this editor moves line 22 to another account while the other
// user's save has already changed the entry.
void tst_generaljournal::anotherUsersChangeIsNeverMixedIn()
{
    QFETCH(QStringList, otherUser);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    QCOMPARE(insertEntrySeven(), QString());
    frmGeneralJournal editor;
    QCOMPARE(openEntry(&editor, 7), QString());
    QCOMPARE(chooseLine(&editor, "22"), QString());
    click(&editor, "btnRemove");
    QCOMPARE(addLine(&editor, "20200 C 60 d"), QString());
    const QStringList typedLines = gridLines(&editor);
    {
        // The clone lives in its own block so no handle to it is left when removeDatabase runs,
        // which Qt needs to remove the connection cleanly.
        QSqlDatabase other = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), "other user");
        QVERIFY(other.open());
        for (const QString &statement : otherUser)
            QVERIFY2(QSqlQuery(other).exec(statement), qPrintable(statement));
    }
    QSqlDatabase::removeDatabase("other user");

    click(&editor, "btnSave");

    // The save is refused whole: the stored lines are only the other user's, and the grid still
    // holds what this editor typed.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical, message));
    QCOMPARE(storedLines(7, true), stored);
    QCOMPARE(gridLines(&editor), typedLines);
}

void tst_generaljournal::refusedLineKeepsNothing_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("new entry") << false;
    QTest::newRow("reopened entry") << true;
}

void tst_generaljournal::refusedLineKeepsNothing()
{
    QFETCH(bool, reopened);
    // Account 200, number 10900, exists only for this test, so deleting it later makes just the
    // line on it fail its foreign key.
    EXEC_SQL("insert into accounts (AccountId, AccountNo, Description, TypeId, CurrencyId, ParentAccountId) "
             "values (200, '10900', 'Petty Cash', 1, 2, 34)");
    frmGeneralJournal editor;
    if (reopened) {
        QCOMPARE(insertEntrySeven(), QString());
        QCOMPARE(openEntry(&editor, 7), QString());
        QCOMPARE(chooseLine(&editor, "22"), QString());
        click(&editor, "btnRemove");
        QCOMPARE(addLine(&editor, "10900 C 60 petty"), QString());
    } else {
        QCOMPARE(addLine(&editor, "10100 D 100"), QString());
        QCOMPARE(addLine(&editor, "10900 C 100 petty"), QString());
    }
    description(&editor)->setPlainText("Typed");
    const QStringList typedLines = gridLines(&editor);
    const QString typedTotals = totals(&editor);
    // Without a reopened entry there is no entry 7, so this is the empty string and must stay so.
    const QString storedBefore = storedLines(7, true);
    // Someone deletes the line's account while the entry is being written.
    EXEC_SQL("delete from accounts where AccountId = 200");

    click(&editor, "btnSave");

    // Exactly one critical message: the insert-failed text, a newline, then the database error
    // naming the foreign key.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
    QVERIFY2(MessageRecorder::last().text.startsWith(msgInsertFailed + "\n"), qPrintable(messageLog()));
    QVERIFY2(MessageRecorder::last().text.contains("foreign key"), qPrintable(messageLog()));
    // Nothing is partly kept: a new entry leaves no rows, and a reopened one keeps its three lines
    // and its description "Opening".
    QCOMPARE(entryCount(), reopened ? 1 : 0);
    QCOMPARE(TestSupport::queryValue("select count(*) from generaljournaltransactions").toInt(), reopened ? 3 : 0);
    QCOMPARE(storedLines(7, true), storedBefore);
    if (reopened)
        QCOMPARE(TestSupport::queryValue("select Description from generaljournal").toString(), QString("Opening"));
    QCOMPARE(gridLines(&editor), typedLines);
    QCOMPARE(totals(&editor), typedTotals);
    QCOMPARE(description(&editor)->toPlainText(), QString("Typed"));

    // Mended, the same entry saves: a reopened one is still the one updated.
    MessageRecorder::clear();
    // The refused line is found by its account text, which must match exactly one grid cell.
    const QList<QTableWidgetItem *> refused = grid(&editor)->findItems("10900: Petty Cash", Qt::MatchExactly);
    QCOMPARE(refused.size(), 1);
    grid(&editor)->selectRow(refused.first()->row());
    click(&editor, "btnRemove");
    QCOMPARE(addLine(&editor, reopened ? "20200 C 60" : "20100 C 100"), QString());
    click(&editor, "btnSave");

    QCOMPARE(messageLog(), QString());
    QCOMPARE(entryCount(), 1);
    QCOMPARE(TestSupport::queryValue("select Description from generaljournal").toString(), QString("Typed"));
    if (reopened)
        QCOMPARE(TestSupport::queryValue("select group_concat(TransactionId order by TransactionId) "
                                         "from generaljournaltransactions where TransactionId <= 23").toString(),
                 QString("21,23"));
    // Three lines for the reopened entry (21, 23 and the new one) or two for the new entry.
    QCOMPARE(TestSupport::queryValue("select count(*) from generaljournaltransactions").toInt(), reopened ? 3 : 2);
}

void tst_generaljournal::listDateRange_data()
{
    QTest::addColumn<QDate>("from"); // invalid: no Search
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("shown");
    // Opened without a search, the list shows every entry with lines; entry 5 has none and is
    // never listed, not even inside January.
    QTest::newRow("every entry with lines when opened") << QDate() << QDate() << "1:10,2:150,3:20,4:40";
    QTest::newRow("both bounds included") << QDate(2013, 1, 1) << QDate(2013, 1, 31) << "2:150,3:20";
    QTest::newRow("one day") << QDate(2013, 1, 31) << QDate(2013, 1, 31) << "3:20";
    // A reversed range lists nothing and records no message.
    QTest::newRow("From after To lists nothing") << QDate(2013, 1, 31) << QDate(2013, 1, 1) << "";
}

void tst_generaljournal::listDateRange()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, shown);
    QCOMPARE(insertJanuaryEntries(), QString());
    frmGeneralJournalView list;

    if (from.isValid())
        searchRange(&list, from, to);

    QCOMPARE(listed(&list), shown);
    QCOMPARE(messageLog(), QString());
}

void tst_generaljournal::listCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("chosen"); // 0: no row chosen
    QTest::addColumn<int>("answer"); // NoButton: no question expected
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("linesOfEntryTwo");
    // Without a chosen row each command only reports which choice is missing and changes nothing.
    QTest::newRow("edit without a row") << "btnEdit" << 0 << int(QMessageBox::NoButton)
                                        << messageEntry(Messages::Information, msgSelectItemToEdit) << "2:150,3:20" << 3;
    QTest::newRow("delete without a row") << "btnDelete" << 0 << int(QMessageBox::NoButton)
                                          << messageEntry(Messages::Information, msgSelectItemToDelete) << "2:150,3:20"
                                          << 3;
    QTest::newRow("delete answered No") << "btnDelete" << 2 << int(QMessageBox::No)
                                        << messageEntry(Messages::Question, deleteQuestion) << "2:150,3:20" << 3;
    // Yes deletes entry 2 with all its lines, and the list keeps the January range, so only entry
    // 3 remains.
    QTest::newRow("delete takes the lines and keeps the range")
        << "btnDelete" << 2 << int(QMessageBox::Yes) << messageEntry(Messages::Question, deleteQuestion) << "3:20" << 0;
}

void tst_generaljournal::listCommands()
{
    QFETCH(QString, button);
    QFETCH(int, chosen);
    QFETCH(int, answer);
    QFETCH(QString, messages);
    QFETCH(QString, shown);
    QFETCH(int, linesOfEntryTwo);
    QCOMPARE(insertJanuaryEntries(), QString());
    frmGeneralJournalView list;
    searchRange(&list, QDate(2013, 1, 1), QDate(2013, 1, 31));
    if (chosen)
        listTable(&list)->selectRow(listRowOf(&list, chosen));
    if (answer != QMessageBox::NoButton)
        MessageRecorder::answerNext(QMessageBox::StandardButton(answer));
    // pickedJournalId is shared with the editor; no command here may change it.
    const int pickedBefore = pickedJournalId;

    click(&list, qPrintable(button));

    QCOMPARE(messageLog(), messages);
    QCOMPARE(listed(&list), shown);
    QCOMPARE(TestSupport::queryValue("select count(*) from generaljournaltransactions where GeneralJournalId = 2")
                 .toInt(),
             linesOfEntryTwo);
    // None of these commands accepts the list, so it stays Rejected.
    QCOMPARE(list.result(), int(QDialog::Rejected));
    QCOMPARE(pickedJournalId, pickedBefore);
}

void tst_generaljournal::doubleClickHandsTheEntryToTheEditor()
{
    QCOMPARE(insertEntrySeven(), QString());
    QCOMPARE(insertJanuaryEntries(), QString());
    frmGeneralJournal editor;
    QString problem;
    // On failure the list is rejected so the editor's Search returns and the problem is reported.
    TestSupport::whenModal([&problem](QWidget *list) {
        problem = doubleClickRow(listTable(list), listRowOf(list, 7));
        if (!problem.isEmpty())
            static_cast<QDialog *>(list)->reject();
    });

    click(&editor, "btnSearch");

    QCOMPARE(problem, QString());
    // Double-clicking entry 7 sets pickedJournalId to 7 and loads its date, description and lines
    // into the editor.
    QCOMPARE(pickedJournalId, 7);
    QCOMPARE(editor.findChild<QDateEdit *>("dtDate")->date(), QDate(2013, 3, 10));
    QCOMPARE(description(&editor)->toPlainText(), QString("Opening"));
    // Each grid line reads TransactionId, AccountId, account text, debit, credit and comment, and
    // the totals show 100/100.
    QCOMPARE(gridLines(&editor), (QStringList{"21|35|10100:Bank Account|100|0|a",
                                              "22|36|10200:Accounts Receivable|0|60|b",
                                              "23|49|20100:Accounts Payable|0|40|c"}));
    QCOMPARE(totals(&editor), QString("100/100"));

    // Closing the list without a choice keeps what the editor holds.
    TestSupport::whenModal([](QWidget *list) { static_cast<QDialog *>(list)->reject(); });
    click(&editor, "btnSearch");

    // Closing the list without a choice leaves the picked id and the loaded entry as they were.
    QCOMPARE(pickedJournalId, 7);
    QCOMPARE(gridLines(&editor).size(), 3);
    QCOMPARE(description(&editor)->toPlainText(), QString("Opening"));
    QCOMPARE(messageLog(), QString());
}

ZARPO_TEST_MAIN(tst_generaljournal)
#include "tst_generaljournal.moc"
