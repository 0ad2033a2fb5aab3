/*
 * Checks cDbSave, which runs a save's statements together and fails the commit with recordGoneText
 * when a row the save relies on is missing. Also checks cAddedRecord, which keeps the id of the
 * last insert whose commit succeeded. init rebuilds the company and adds person 7, Ann, so the
 * rows can refer to a known stored id. HeldChange plays another user whose change is made on its
 * own session and completed by finish().
 */
#include "core/db/dbsave.h"
#include "tests/support/heldchange.h"
#include "tests/support/testsupport.h"

#include <QSqlQuery>

class tst_dbsave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storedRecordMustStillBeThere_data();
    void storedRecordMustStillBeThere();
    void lockWaitsForADeletionHeldOpen_data();
    void lockWaitsForADeletionHeldOpen();
    void addedRecordIsTheLastCommittedInsert_data();
    void addedRecordIsTheLastCommittedInsert();
};

void tst_dbsave::init()
{
    // The company is rebuilt before each row, so ids and names left by earlier rows cannot leak
    // in.
    TestSupport::freshCompany();
    EXEC_SQL("Insert into persons (PersonId, PersonName) values (7, 'Ann')");
}

void tst_dbsave::storedRecordMustStillBeThere_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("personId");
    QTest::addColumn<bool>("saved");

    QTest::newRow("update of a stored row") << "update" << 7 << true;
    // Setting Ann to Ann changes no value, yet the row is still there, so the save must still
    // succeed.
    QTest::newRow("update that changes nothing still counts") << "same" << 7 << true;
    QTest::newRow("update of a deleted row") << "update" << 99 << false;
    QTest::newRow("delete of a deleted row") << "delete" << 99 << false;
    QTest::newRow("lock of a stored row") << "lock" << 7 << true;
    QTest::newRow("lock of a deleted row") << "lock" << 99 << false;
}

void tst_dbsave::storedRecordMustStillBeThere()
{
    QFETCH(QString, step);
    QFETCH(int, personId);
    QFETCH(bool, saved);

    cDbSave save;
    // Bob is a marker: he is stored after the commit only if the whole save went through, so
    // counting him shows whether everything was rolled back.
    QSqlQuery first = save.prepare(QStringLiteral("Insert into persons (PersonName) values ('Bob')"));
    save.exec(first);
    if (step == QLatin1String("lock")) {
        save.lockStored(QStringLiteral("persons"), QStringLiteral("PersonId"), personId);
    } else {
        QSqlQuery query = save.prepare(
            step == QLatin1String("delete") ? QStringLiteral("Delete from persons where PersonId = :id")
            : step == QLatin1String("same") ? QStringLiteral("Update persons set PersonName = 'Ann' where PersonId = :id")
                                            : QStringLiteral("Update persons set PersonName = 'Eve' where PersonId = :id"));
        query.bindValue(QStringLiteral(":id"), personId);
        // Id 99 was never inserted, so both update and delete find no stored row to act on.
        save.execOnStored(query);
    }
    QCOMPARE(save.commit(), saved);
    QCOMPARE(TestSupport::queryValue("select count(*) from persons where PersonName = 'Bob'").toInt(), saved ? 1 : 0);
    QCOMPARE(save.errorText().isEmpty(), saved);
    // Update, delete and lock of a missing row all give the same plain text, with no description.
    if (!saved)
        QCOMPARE(save.errorText(), cDbSave::recordGoneText());
}

void tst_dbsave::lockWaitsForADeletionHeldOpen_data()
{
    QTest::addColumn<bool>("chosen"); // a record the saved one refers to, not the saved one
    QTest::newRow("the stored record") << false;
    QTest::newRow("a chosen record") << true;
}

// Another user deletes the row and commits while the lock waits: a read that does not
// lock would find it and let the save go on to write against a row that is gone.
void tst_dbsave::lockWaitsForADeletionHeldOpen()
{
    QFETCH(bool, chosen);
    cDbSave save;
    // The deletion is made on another session before the lock is asked for, so the lock must wait
    // for it.
    TestSupport::HeldChange other({"delete from persons where PersonId = 7"});

    if (chosen)
        save.lockChosen(QStringLiteral("persons"), QStringLiteral("PersonId"), {7}, QStringLiteral("the chosen person"));
    else
        save.lockStored(QStringLiteral("persons"), QStringLiteral("PersonId"), 7);
    // An empty result means the other session committed its deletion while the lock was waiting.
    QCOMPARE(other.finish(), QString());

    QVERIFY(!save.commit());
    // A chosen record's text carries the description passed to lockChosen; a stored record's text
    // carries none.
    QCOMPARE(save.errorText(), chosen ? cDbSave::recordGoneText("the chosen person") : cDbSave::recordGoneText());
}

void tst_dbsave::addedRecordIsTheLastCommittedInsert_data()
{
    // For example, "insert", "insert" expects save 1, so the id must belong to "Person 1".
    QTest::addColumn<QStringList>("saves"); // one editor's saves, in turn
    QTest::addColumn<int>("added");         // the save whose person is the one added; -1 for none

    QTest::newRow("insert and commit gives the id") << QStringList{"insert"} << 0;
    QTest::newRow("a failed commit leaves no id") << QStringList{"failed insert"} << -1;
    QTest::newRow("a failed commit keeps the earlier id") << QStringList{"insert", "failed insert"} << 0;
    QTest::newRow("an update keeps the earlier id") << QStringList{"insert", "update"} << 0;
    QTest::newRow("an update alone adds nothing") << QStringList{"update"} << -1;
    QTest::newRow("a later insert gives its own id") << QStringList{"insert", "insert"} << 1;
}

// Each save writes a person as an editor does, and reads the id right after its write; a
// failed one goes on to a line that cannot be written (Ann's id again) after that read.
void tst_dbsave::addedRecordIsTheLastCommittedInsert()
{
    QFETCH(QStringList, saves);
    QFETCH(int, added);

    // The record outlives each cDbSave, which is how an id can be kept across later saves.
    cAddedRecord record;
    for (int i = 0; i < saves.size(); ++i) {
        const QString name = QStringLiteral("Person %1").arg(i);
        cDbSave save;
        const bool update = saves.at(i) == QLatin1String("update");
        QSqlQuery write = save.prepare(update ? "Update persons set PersonName = :name where PersonId = 7"
                                              : "Insert into persons (PersonName) values (:name)");
        write.bindValue(QStringLiteral(":name"), name);
        save.execRecord(write, update);
        // The update passes the row it wrote; the insert passes 0.
        record.read(save, update ? 7 : 0);
        const bool failing = saves.at(i) == QLatin1String("failed insert");
        if (failing)
            save.exec(QStringLiteral("Insert into persons (PersonId, PersonName) values (7, 'Ann again')"));
        // The commit must fail exactly for the "failed insert" saves.
        QVERIFY2(record.commit(save) != failing, qPrintable(saves.at(i) + ": " + save.errorText()));
    }

    const QString addedName = QString("Person %1").arg(added);
    const int expected =
        added < 0 ? 0 : TestSupport::queryValue("select PersonId from persons where PersonName = '" + addedName + "'").toInt();
    // Ids generated after Ann's 7 are above 7, so this also shows the name query found a row.
    QVERIFY(added < 0 || expected > 7);
    QCOMPARE(record.id(), expected);
}

ZARPO_TEST_MAIN(tst_dbsave)
#include "tst_dbsave.moc"
