#include "core/system/globals.h"
#include "core/widgets/storedfields.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QScreen>
#include <QWindow>

namespace {
// What the screen shows of `widget`'s window: the pixels last painted there, which a
// change of state that schedules no repaint leaves as they were.
QImage onScreen(QWidget *widget)
{
    const QPixmap shown = widget->windowHandle()->screen()->grabWindow(widget->winId());
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}
}

class tst_storedfields : public QObject
{
    Q_OBJECT

private slots:
    void dateShowsWhatIsStored_data();
    void dateShowsWhatIsStored();
    void unknownCheckStaysUnknownUntilClicked();
    void checkForNewIsPaintedAtOnce_data();
    void checkForNewIsPaintedAtOnce();
};

void tst_storedfields::dateShowsWhatIsStored_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("typed"); // empty: nothing
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("bound");

    const QDate today = QDate::currentDate();
    const QDate fifteenth(today.year(), today.month(), 15);
    QTest::newRow("a date") << QVariant(QDate(2024, 3, 5)) << "" << "5/3/2024" << QVariant(QDate(2024, 3, 5));
    QTest::newRow("a date before the field's earliest day widens it")
        << QVariant(QDate(1700, 1, 1)) << "" << "1/1/1700" << QVariant(QDate(1700, 1, 1));
    QTest::newRow("no date shown as such and bound as NULL")
        << QVariant(QVariant::Date) << "" << "No date" << QVariant(QVariant::Date);
    QTest::newRow("a day typed into no date starts from today")
        << QVariant(QVariant::Date) << "15" << fifteenth.toString(dateFormat) << QVariant(fifteenth);
}

void tst_storedfields::dateShowsWhatIsStored()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QVariant, bound);
    QDateEdit edit;
    edit.setDisplayFormat(dateFormat);
    edit.setDate(QDate(2000, 1, 1));
    edit.show();

    StoredFields::showDate(&edit, stored);
    if (!typed.isEmpty()) {
        edit.setFocus();
        QTest::keyClicks(&edit, typed);
    }

    QCOMPARE(edit.text(), shown);
    const QVariant value = StoredFields::dateOrNull(&edit);
    QCOMPARE(value.isNull(), bound.isNull());
    QCOMPARE(value.toDate(), bound.toDate());
}

// A box stored neither ticked nor cleared shows so and is bound as NULL; the user's click
// ticks it, and from then on it is ticked or cleared, never unknown again.
void tst_storedfields::unknownCheckStaysUnknownUntilClicked()
{
    QCheckBox box;
    box.show();
    StoredFields::showCheck(&box, QVariant(QVariant::String));
    QCOMPARE(box.checkState(), Qt::PartiallyChecked);
    QVERIFY(StoredFields::checkOrNull(&box).isNull());

    QStringList bound;
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(&box, Qt::LeftButton);
        bound << StoredFields::checkOrNull(&box).toString();
    }
    QCOMPARE(bound, QStringList({"1", "0", "1"}));
}

void tst_storedfields::checkForNewIsPaintedAtOnce_data()
{
    QTest::addColumn<bool>("kept"); // New keeps the box of the record before, else gives its default
    QTest::newRow("kept box") << true;
    QTest::newRow("box given its default") << false;
}

// New leaves a box that was partly ticked ticked, and the screen shows it so at once, not
// only once the mouse passes over it.
void tst_storedfields::checkForNewIsPaintedAtOnce()
{
    QFETCH(bool, kept);
    QCheckBox box(QStringLiteral("Active"));
    StoredFields::showCheck(&box, QVariant(QVariant::String));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();
    const QImage partly = onScreen(&box);

    if (kept)
        StoredFields::keepCheckForNew(&box, true);
    else
        StoredFields::showDefaultCheck(&box, true);
    QCoreApplication::processEvents();

    QCOMPARE(box.checkState(), Qt::Checked);
    QCOMPARE(onScreen(&box), box.grab().toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(onScreen(&box) != partly);
}

ZARPO_TEST_MAIN(tst_storedfields)
#include "tst_storedfields.moc"
