/*
 * Drives the fiscal year editor and the fiscal year list through their widgets against a freshly
 * created company database, the way a user would. Each test builds frmFiscalYear with id 0 for a
 * new year or with a stored FiscalYearId, sets dates or the closed flag, clicks Save, and then
 * checks three things: the messages the recorder caught, whether the editor closed, and the rows
 * left in the fiscalyear table. The list tests fill the table with SQL first, then press Edit or
 * Delete with or without a chosen row. Where a question is expected, they queue its answer in
 * MessageRecorder before the click.
 */
#include "accounting/frmFiscalYear.h"
#include "accounting/frmFiscalYearView.h"
#include "core/db/dbsave.h"
#include "core/system/globals.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
// Looks a date editor up by object name; findChild gives nullptr when no such child exists, so a
// renamed widget crashes the test at its first use.
QDateEdit *dateEdit(QWidget *window, const char *name)
{
    return window->findChild<QDateEdit *>(name);
}
}

// QtTest runs each private slot as a test, feeding each one the rows of its _data slot.
class tst_fiscalyear : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newYearEndsTheDayBeforeItsAnniversary_data();
    void newYearEndsTheDayBeforeItsAnniversary();
    void closedFlagIsStoredAndListed_data();
    void closedFlagIsStoredAndListed();
    void editShowsTheStoredEndUntilFromChanges();
    void saveRefusesAYearItCannotStore_data();
    void saveRefusesAYearItCannotStore();
    void listCommands_data();
    void listCommands();
};

// QtTest calls init before every test function, so each starts with an empty fiscalyear table and
// no recorded messages.
void tst_fiscalyear::init()
{
    TestSupport::freshCompany();
    MessageRecorder::clear();
}

void tst_fiscalyear::newYearEndsTheDayBeforeItsAnniversary_data()
{
    QTest::addColumn<QDate>("from"); // invalid: the date the editor opens with
    QTest::addColumn<QDate>("to");
    // Untouched, the editor's From is 2000-01-01, which the test later expects in the stored row;
    // its To must then be 2000-12-31.
    QTest::newRow("untouched new year") << QDate() << QDate(2000, 12, 31);
    QTest::newRow("calendar year") << QDate(2013, 1, 1) << QDate(2013, 12, 31);
    QTest::newRow("mid-year start") << QDate(2013, 7, 1) << QDate(2014, 6, 30);
    // These rows pin the leap-day cases: a year from 2012-02-29 ends 2013-02-28, one from
    // 2012-02-28 ends 2013-02-27, and one from 2011-03-01 ends 2012-02-29, so it holds 366 days.
    QTest::newRow("leap day start ends on 28 February") << QDate(2012, 2, 29) << QDate(2013, 2, 28);
    QTest::newRow("start on 28 February of a leap year") << QDate(2012, 2, 28) << QDate(2013, 2, 27);
    QTest::newRow("year running over a leap day") << QDate(2011, 3, 1) << QDate(2012, 2, 29);
}

void tst_fiscalyear::newYearEndsTheDayBeforeItsAnniversary()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    frmFiscalYear editor(nullptr, 0);
    editor.show();
    // From is only set when the row gives one, so the untouched row checks the default the editor
    // opens with.
    if (from.isValid())
        dateEdit(&editor, "dateFrom")->setDate(from);

    // To is read before Save, so it is the value the editor derived from From, not one fixed up at
    // save time.
    QCOMPARE(dateEdit(&editor, "dateTo")->date(), to);
    click(&editor, "btnSave");

    // A save with no recorded message must also close the editor and store exactly one row.
    QVERIFY2(MessageRecorder::messages().isEmpty(), qPrintable(messageLog()));
    QVERIFY(!editor.isVisible());
    QCOMPARE(TestSupport::queryValue("select count(*) from fiscalyear").toInt(), 1);
    QCOMPARE(TestSupport::queryValue("select `From` from fiscalyear").toDate(),
             from.isValid() ? from : QDate(2000, 1, 1));
    QCOMPARE(TestSupport::queryValue("select `To` from fiscalyear").toDate(), to);
}

void tst_fiscalyear::closedFlagIsStoredAndListed_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("listed");
    QTest::newRow("open year") << false << false << "False";
    QTest::newRow("closed year") << true << false << "True";
    QTest::newRow("closed year in Arabic") << true << true << QString::fromUtf8("نعم");
}

void tst_fiscalyear::closedFlagIsStoredAndListed()
{
    QFETCH(bool, closed);
    QFETCH(bool, arabic);
    QFETCH(QString, listed);
    // A failed language switch makes ready() false, so the test stops here rather than comparing
    // the list against words of the wrong language.
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    frmFiscalYear editor(nullptr, 0);
    dateEdit(&editor, "dateFrom")->setDate(QDate(2013, 1, 1));
    editor.findChild<QCheckBox *>("chkClosed")->setChecked(closed);
    click(&editor, "btnSave");

    // The list is built after the save, so it reads the stored row; its column 3 shows the closed
    // flag as text in the interface language.
    frmFiscalYearView list;
    auto *table = list.findChild<QTableView *>("tblFiscalYears");
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->index(0, 3).data().toString(), listed);
    // Adding zero turns the stored flag into a number, so it compares as 1 or 0 whatever the
    // column type.
    QCOMPARE(TestSupport::queryValue("select IsClosed + 0 from fiscalyear").toInt(), closed ? 1 : 0);
    // Reopening by the stored id checks that the flag comes back into the checkbox, not only that
    // it was written.
    frmFiscalYear reopened(nullptr, TestSupport::queryValue("select FiscalYearId from fiscalyear").toInt());
    QCOMPARE(reopened.findChild<QCheckBox *>("chkClosed")->isChecked(), closed);
    QVERIFY2(MessageRecorder::messages().isEmpty(), qPrintable(messageLog()));
}

void tst_fiscalyear::editShowsTheStoredEndUntilFromChanges()
{
    // The stored To is deliberately not a year after From, so an editor that recomputed To on
    // opening would show 2013-12-31 and fail here.
    EXEC_SQL("insert into fiscalyear (`From`, `To`, IsClosed) values ('2013-01-01', '2013-06-30', 0)");
    const int id = TestSupport::queryValue("select FiscalYearId from fiscalyear").toInt();
    frmFiscalYear editor(nullptr, id);
    editor.show();

    QCOMPARE(dateEdit(&editor, "dateFrom")->date(), QDate(2013, 1, 1));
    QCOMPARE(dateEdit(&editor, "dateTo")->date(), QDate(2013, 6, 30));
    // Changing From replaces the stored end: 2014-04-01 gives 2015-03-31.
    dateEdit(&editor, "dateFrom")->setDate(QDate(2014, 4, 1));
    QCOMPARE(dateEdit(&editor, "dateTo")->date(), QDate(2015, 3, 31));
    click(&editor, "btnSave");

    QVERIFY(!editor.isVisible());
    // Still one row, so saving an opened year updates it rather than inserting a copy.
    QCOMPARE(TestSupport::queryValue("select count(*) from fiscalyear").toInt(), 1);
    QCOMPARE(TestSupport::queryValue("select `To` from fiscalyear").toDate(), QDate(2015, 3, 31));
}

void tst_fiscalyear::saveRefusesAYearItCannotStore_data()
{
    QTest::addColumn<bool>("stored"); // an existing year, else a new one
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("deletedMeanwhile");
    QTest::addColumn<QString>("message"); // empty: saved
    const QString backwards = "The fiscal year cannot end before it starts.";
    QTest::newRow("a new year ending before it starts") << false << QDate(2012, 12, 31) << false << backwards;
    QTest::newRow("a stored year moved to end before it starts") << true << QDate(2012, 12, 31) << false << backwards;
    // A year whose To equals its From is accepted; being new, it is added beside year 7.
    QTest::newRow("a year of one day") << false << QDate(2013, 1, 1) << false << "";
    QTest::newRow("a year another user deleted meanwhile")
        << true << QDate(2013, 12, 31) << true << cDbSave::recordGoneText();
}

void tst_fiscalyear::saveRefusesAYearItCannotStore()
{
    QFETCH(bool, stored);
    QFETCH(QDate, to);
    QFETCH(bool, deletedMeanwhile);
    QFETCH(QString, message);
    // Year 7 always exists, so the stored rows open it and the new rows save beside it.
    EXEC_SQL("insert into fiscalyear (FiscalYearId, `From`, `To`, IsClosed) values (7, '2013-01-01', '2013-12-31', 0)");
    frmFiscalYear editor(nullptr, stored ? 7 : 0);
    editor.show();
    dateEdit(&editor, "dateFrom")->setDate(QDate(2013, 1, 1));
    dateEdit(&editor, "dateTo")->setDate(to);
    // The row is deleted after the editor loaded it, as another user would, so only Save can
    // notice it is gone.
    if (deletedMeanwhile)
        EXEC_SQL("delete from fiscalyear");

    click(&editor, "btnSave");

    // A saved year leaves no message; a refused one leaves exactly one critical message with the
    // expected text.
    QCOMPARE(messageLog(), message.isEmpty() ? QString() : messageEntry(Messages::Critical, message));
    // A refusal keeps the editor open and the typed To in place, so the user can correct it.
    QCOMPARE(editor.isVisible(), !message.isEmpty());
    QCOMPARE(dateEdit(&editor, "dateTo")->date(), to);
    // The expected count per row: deleted meanwhile gives 0; the one-day new year gives 2 (year 7
    // plus the new one); both refused backward years leave only year 7, so 1.
    const int years = deletedMeanwhile ? 0 : message.isEmpty() && !stored ? 2 : 1;
    QCOMPARE(TestSupport::queryValue("select count(*) from fiscalyear").toInt(), years);
    // When year 7 survives a refusal, its stored To must still be 2013-12-31, not the typed one.
    if (!message.isEmpty() && years == 1)
        QCOMPARE(TestSupport::queryValue("select `To` from fiscalyear").toDate(), QDate(2013, 12, 31));
}

void tst_fiscalyear::listCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chosen"); // the start date of the chosen year, empty: none
    QTest::addColumn<int>("answer"); // the question's answer; NoButton: no question expected
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("yearsLeft");
    // The expected entry reads as the message kind's number, ": Delete : " and the chosen year's
    // From date, as messageLog writes it.
    const QString question = QString::number(Messages::Question) + ": Delete : 2013-01-01";
    QTest::newRow("edit without a row")
        << "btnEdit" << "" << int(QMessageBox::NoButton)
        << QStringList{QString::number(Messages::Information) + ": " + msgSelectItemToEdit} << 2;
    QTest::newRow("delete without a row")
        << "btnDelete" << "" << int(QMessageBox::NoButton)
        << QStringList{QString::number(Messages::Information) + ": " + msgSelectItemToDelete} << 2;
    // Answering No leaves both years; only Yes removes the chosen one.
    QTest::newRow("delete answered No") << "btnDelete" << "2013-01-01" << int(QMessageBox::No) << QStringList{question}
                                        << 2;
    QTest::newRow("delete answered Yes") << "btnDelete" << "2013-01-01" << int(QMessageBox::Yes)
                                         << QStringList{question} << 1;
}

void tst_fiscalyear::listCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(int, yearsLeft);
    EXEC_SQL("insert into fiscalyear (`From`, `To`, IsClosed) values ('2013-01-01', '2013-12-31', 0), "
             "('2014-01-01', '2014-12-31', 0)");
    frmFiscalYearView list;
    // chooseRow gives an empty string when it found and selected the year starting on that date.
    if (!chosen.isEmpty())
        QCOMPARE(chooseRow(&list, QDate::fromString(chosen, Qt::ISODate)), QString());
    // The answer is queued before the click, so the delete question is answered without a dialog
    // waiting for input.
    if (answer != QMessageBox::NoButton)
        MessageRecorder::answerNext(QMessageBox::StandardButton(answer));

    click(&list, qPrintable(button));

    // messageLog joins entries with " | ", so the expected list is joined the same way.
    QCOMPARE(messageLog(), messages.join(" | "));
    QCOMPARE(TestSupport::queryValue("select count(*) from fiscalyear").toInt(), yearsLeft);
    // The list's own model must show the same count as the table, so a delete also refreshes the
    // list.
    QCOMPARE(list.findChild<QTableView *>("tblFiscalYears")->model()->rowCount(), yearsLeft);
}

ZARPO_TEST_MAIN(tst_fiscalyear)
#include "tst_fiscalyear.moc"
