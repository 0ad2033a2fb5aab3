/*
 * Qt Test cases for cDbManinpulation's backup, restore and automatic backup, run against a live
 * company database with the real dump and client tools. initTestCase replaces Processes::run with
 * a wrapper that records each request in requests and forwards it to the saved real runner. Tests
 * that install their own runner put the wrapper or the real runner back afterwards. Tests swap the
 * FileDialogs hooks, set dbPassword and dbName, and write settings; init and cleanup restore those
 * and remove the mysql folder beside the program. Outcomes are judged by recorded message boxes,
 * file contents, companyChecksum() and the safety-backup folder.
 */
#include "app/cDbManinpulation.h"
#include "core/db/companydb.h"
#include "core/system/globals.h"
#include "core/system/seams.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

using TestSupport::MessageRecorder;

namespace {
// An unreadable or missing file gives an empty array, which lets a missing path compare equal to
// an empty "before" content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Same convention as in the add-company tests: an empty string means the whole write was opened,
// otherwise it names the file and the error.
QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.fileName() + ": " + file.errorString();
    file.write(content);
    return QString();
}

QString storedCompanyName()
{
    return TestSupport::queryValue("select CompanyName from companyinfo").toString();
}

// Every table of the open company with its CHECKSUM TABLE value, and the names of its
// views: equal only when the company's rows and tables are exactly as they were.
QString companyChecksum()
{
    QSqlQuery query(QSqlDatabase::database());
    query.exec("select table_name, table_type from information_schema.tables where table_schema = database() "
               "order by table_name");
    QStringList tables, views;
    while (query.next())
        (query.value(1).toString() == "VIEW" ? views : tables) << quotedIdentifier(query.value(0).toString());
    // The first line lists the views, so a dropped or added view changes the result even when
    // every table checksum is equal.
    QStringList sums{views.join(',')};
    if (!tables.isEmpty() && query.exec("checksum table " + tables.join(", ")))
        while (query.next())
            sums << query.value(0).toString() + '=' + query.value(1).toString();
    return sums.join('\n');
}

// Only critical boxes, since a restore may also have asked a question that the tests count
// separately.
QStringList criticalTexts()
{
    QStringList texts;
    for (const TestSupport::Message &message : MessageRecorder::messages())
        if (message.kind == Messages::Critical)
            texts << message.text;
    return texts;
}

// Only question boxes, so a test can check how often a restore asked for confirmation.
QStringList questionTexts()
{
    QStringList texts;
    for (const TestSupport::Message &message : MessageRecorder::messages())
        if (message.kind == Messages::Question)
            texts << message.text;
    return texts;
}

QDir safetyBackupFolder()
{
    // initTestCase points XDG_DATA_HOME into the test's temporary folder, so on Linux this folder
    // lies inside it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/safety backups");
}

QStringList safetyBackups()
{
    return safetyBackupFolder().entryList(QDir::Files);
}

// Points PATH at an empty folder while it lives, so that no tool is found there.
class EmptyPath
{
public:
    // folder is declared before saved, so it exists before its path is put into PATH.
    EmptyPath() : saved(qgetenv("PATH")) { qputenv("PATH", folder.path().toLocal8Bit()); }
    // PATH is put back in the destructor body, before the temporary folder is deleted.
    ~EmptyPath() { qputenv("PATH", saved); }

private:
    QTemporaryDir folder;
    QByteArray saved;
};
}

class tst_backup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTripGivesBackTheCompany();
    void failureShowsWhyAndChangesNothing_data();
    void failureShowsWhyAndChangesNothing();
    void restoreNeverLeavesTheCompanyHalfRestored_data();
    void restoreNeverLeavesTheCompanyHalfRestored();
    void namesThatLookLikeOptionsAreBackedUp_data();
    void namesThatLookLikeOptionsAreBackedUp();
    void toolOutputThatIsNoDumpKeepsTheOlderBackup();
    void cancelledDialogDoesNothing_data();
    void cancelledDialogDoesNothing();
    void toolBesideTheProgramComesFirst_data();
    void toolBesideTheProgramComesFirst();
    void automaticBackupFileName_data();
    void automaticBackupFileName();
    void automaticBackupOnlyWithAFolder_data();
    void automaticBackupOnlyWithAFolder();

private:
    QString backupOfTheCompany();

    // The runner in place before the tests; wrappers forward to it, and tests reinstall it after
    // faking tools.
    std::function<Processes::Result(const Processes::Request &)> realRun;
    FileDialogs::FileFn realSaveDialog;
    FileDialogs::FileFn realOpenDialog;
    // Every request the recording wrapper saw since init or since backupOfTheCompany last cleared
    // it.
    QList<Processes::Request> requests;
    // Holds the backup files and the data home for the whole test case.
    QTemporaryDir files;
    // The right database password, copied at the start so init can undo tests that set a wrong
    // one.
    QString password;
};

void tst_backup::initTestCase()
{
    // Safety backups go to a folder of this process alone: test runs side by side on one
    // machine must not see each other's.
    qputenv("XDG_DATA_HOME", files.filePath("data").toLocal8Bit());
    // Drops safety backups left by an earlier run, so the emptiness checks judge only this run.
    safetyBackupFolder().removeRecursively();
    TestSupport::freshCompany();
    // Taken after freshCompany, so it is the password the fresh company connects with.
    password = dbPassword;
    realRun = Processes::run;
    realSaveDialog = FileDialogs::getSaveFileName;
    realOpenDialog = FileDialogs::getOpenFileName;
    // Records the request, then runs the real tool, so tests can check the arguments and
    // environment afterwards.
    Processes::run = [this](const Processes::Request &request) {
        requests << request;
        return realRun(request);
    };
}

void tst_backup::init()
{
    MessageRecorder::clear();
    requests.clear();
    // Undoes a wrong password and a renamed company from the test before.
    dbPassword = password;
    EXEC_SQL("update companyinfo set CompanyName = 'My Company'");
}

void tst_backup::cleanup()
{
    FileDialogs::getSaveFileName = realSaveDialog;
    FileDialogs::getOpenFileName = realOpenDialog;
    // Removes stub tools written by toolBesideTheProgramComesFirst, so later lookups fall back to
    // the PATH.
    QDir(QDir(TestSupport::programFolder()).filePath("mysql")).removeRecursively();
    QFile::remove(TestSupport::settingsPath());
}

// A backup of the company as it is now, made through the real tools.
QString tst_backup::backupOfTheCompany()
{
    // The millisecond stamp gives each call its own file name.
    const QString path = files.filePath(QString("company-%1.sql").arg(QDateTime::currentMSecsSinceEpoch()));
    cDbManinpulation manipulation;
    if (!manipulation.backupDatabase(path))
        qWarning("backup failed: %s", qPrintable(MessageRecorder::last().text));
    // The backup's own tool run is not counted in the test that follows.
    requests.clear();
    return path;
}

void tst_backup::roundTripGivesBackTheCompany()
{
    // Arabic text, a doubled quote, backslashes, a NULL and binary image bytes, all of which the
    // dump and restore must carry unchanged.
    EXEC_SQL("update companyinfo set CompanyName = 'شركة النور للتجارة', Address = 'القاهرة'");
    EXEC_SQL("insert into persons (PersonName, City) values ('أحمد علي', 'Alexandria'), ('O''Brien \\\\ Co', NULL)");
    EXEC_SQL("update employees set Image = unhex('00FF0D0A5C27E2') where EmployeeId = 1");
    const QVariant persons = TestSupport::queryValue("select count(*) from persons");
    const QVariant views = TestSupport::queryValue(
        "select count(*) from information_schema.views where table_schema = database()");

    const QString path = files.filePath("round trip"); // no extension, a blank in the name
    QStringList captions;
    FileDialogs::getSaveFileName = [&](QWidget *, const QString &caption, const QString &, const QString &) {
        captions << caption;
        return path;
    };
    // With a null parent the command asks the save hook for the path; the hook records its
    // caption.
    cDbManinpulation::backupCommand(nullptr);

    QVERIFY2(MessageRecorder::messages().isEmpty(), qPrintable(MessageRecorder::last().text));
    QVERIFY(readFile(path).contains("CREATE TABLE `companyinfo`"));
    // The file keeps the chosen name exactly: no extension is added, and no temporary file is left
    // beside it.
    QCOMPARE(QDir(files.path()).entryList({"round trip*"}, QDir::Files), QStringList{"round trip"});

    // Changes made after the backup, which the restore must undo.
    EXEC_SQL("update companyinfo set CompanyName = 'Changed', Address = NULL");
    EXEC_SQL("delete from persons where PersonName = 'أحمد علي'");
    EXEC_SQL("insert into persons (PersonName) values ('Added after the backup')");
    EXEC_SQL("update employees set Image = NULL");

    FileDialogs::getOpenFileName = [&](QWidget *, const QString &caption, const QString &, const QString &) {
        captions << caption;
        return path;
    };
    // Queues Yes for the restore's confirmation question.
    MessageRecorder::answerNext(QMessageBox::Yes);
    cDbManinpulation::restoreCommand(nullptr);

    // The path is wrapped in the Unicode directional isolate marks so it shows whole inside
    // right-to-left text, and the file's database equals the open company, so no warning sentence
    // is added.
    QCOMPARE(TestSupport::messageLog(),
             TestSupport::messageEntry(Messages::Question,
                                       QString("The file %1 is a backup of the company database \"%2\".\n\n"
                                               "Restoring it replaces all the data of the open company \"%2\" "
                                               "with the data of the file. Restore it?")
                                           .arg(QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069),
                                                dbName)));
    // A successful restore deletes the safety backup it made beforehand.
    QVERIFY(safetyBackups().isEmpty());
    QCOMPARE(captions, (QStringList{"Accounting Backup", "Accounting Restore"}));
    // Read through the reopened default connection, which must still speak utf8mb4.
    QVERIFY(QSqlDatabase::database().isOpen());
    QCOMPARE(TestSupport::queryValue("select @@character_set_client").toString(), QString("utf8mb4"));
    QCOMPARE(storedCompanyName(), QString("شركة النور للتجارة"));
    QCOMPARE(TestSupport::queryValue("select Address from companyinfo").toString(), QString("القاهرة"));
    QCOMPARE(TestSupport::queryValue("select City from persons where PersonName = 'أحمد علي'").toString(),
             QString("Alexandria"));
    QVERIFY(TestSupport::queryValue("select City from persons where PersonName = 'O''Brien \\\\ Co'").isNull());
    QCOMPARE(TestSupport::queryValue("select count(*) from persons"), persons);
    QCOMPARE(TestSupport::queryValue("select hex(Image) from employees where EmployeeId = 1").toString(),
             QString("00FF0D0A5C27E2"));
    QCOMPARE(TestSupport::queryValue(
                 "select count(*) from information_schema.views where table_schema = database()"), views);
    QVERIFY(TestSupport::queryValue("select count(*) from vw_customerstatementofaccount").isValid());

    // The backup, the safety backup and the restore reached the company's own server, the
    // password went by the environment, and the database name came after the options' end.
    QCOMPARE(requests.size(), 3);
    for (const Processes::Request &request : requests) {
        QVERIFY(request.arguments.contains("--host=" + TestSupport::serverHost()));
        QVERIFY(request.arguments.contains("--port=" + QString::number(TestSupport::serverPort())));
        // The "--" ends the tool's options, so a database name beginning with a dash is still read
        // as a name.
        QCOMPARE(request.arguments.mid(request.arguments.size() - 2), (QStringList{"--", dbName}));
        for (const QString &argument : request.arguments)
            QVERIFY2(!argument.contains(password), qPrintable(argument));
        QCOMPARE(request.environment.value("MYSQL_PWD"), password);
    }
}

void tst_backup::failureShowsWhyAndChangesNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("password"); // empty: the right one
    QTest::addColumn<bool>("toolsOnPath");
    QTest::addColumn<QString>("file");     // "older backup", "sound backup", "no backup" or "missing"
    QTest::addColumn<QString>("said");     // part of the message

    QTest::newRow("backup with a wrong password keeps the older file")
        << "backup" << "wrong" << true << "older backup" << "Access denied";
    QTest::newRow("backup without a dump tool") << "backup" << "" << false << "older backup" << "mariadb-dump";
    QTest::newRow("backup into a missing folder") << "backup" << "" << true << "missing" << "cannot be written";
    QTest::newRow("restore with a wrong password") << "restore" << "wrong" << true << "sound backup" << "Access denied";
    QTest::newRow("restore without a client tool") << "restore" << "" << false << "sound backup" << "mariadb";
    QTest::newRow("restore of a file that is no backup")
        << "restore" << "" << true << "no backup" << "is not a backup made by the MariaDB or MySQL dump tool";
    QTest::newRow("restore of a missing file") << "restore" << "" << true << "missing" << "cannot be read";
}

void tst_backup::failureShowsWhyAndChangesNothing()
{
    QFETCH(QString, operation);
    QFETCH(QString, password);
    QFETCH(bool, toolsOnPath);
    QFETCH(QString, file);
    QFETCH(QString, said);

    // Each data row writes its own file, named after its tag.
    QString path = files.filePath(QTest::currentDataTag());
    QByteArray fileBefore;
    if (file == "missing") {
        // The folder does not exist, so a backup cannot write and a restore cannot read;
        // fileBefore stays empty, which readFile also gives for the missing file.
        path = files.filePath("missing/backup");
    } else if (file == "sound backup") {
        // A real backup made while the company was still "My Company".
        path = backupOfTheCompany();
        fileBefore = readFile(path);
    } else {
        // Older content that a failed backup must leave in place, or a file that holds no dump for
        // the restore row.
        fileBefore = file == "older backup" ? "-- an older backup\n" : "this is no backup;\n";
        QCOMPARE(writeFile(path, fileBefore), QString());
    }
    // Any change from a backup or restore would show as a name other than "Current".
    EXEC_SQL("update companyinfo set CompanyName = 'Current'");
    if (!password.isEmpty())
        dbPassword = password;

    // Backups ask nothing, so the queued answer is used only by a restore.
    MessageRecorder::answerNext(QMessageBox::Yes); // to a restore's question, where one is asked
    bool succeeded;
    {
        // PATH is emptied only for the rows without tools, and the block ends before the checks,
        // so PATH is back when they run.
        std::unique_ptr<EmptyPath> noTools(toolsOnPath ? nullptr : new EmptyPath);
        cDbManinpulation manipulation;
        succeeded = operation == "backup" ? manipulation.backupDatabase(path) : manipulation.restoreDatabase(path);
    }

    QVERIFY(!succeeded);
    // Exactly one critical box, even if a restore also asked its question first.
    QCOMPARE(criticalTexts().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
    QCOMPARE(MessageRecorder::last().title, msgCaption);
    QVERIFY2(MessageRecorder::last().text.contains(said), qPrintable(MessageRecorder::last().text));
    // this->password is the real password, not the row's wrong one; it must not appear in the
    // message.
    QVERIFY2(!MessageRecorder::last().text.contains(this->password), qPrintable(MessageRecorder::last().text));
    // Passing false only looks the connection up; the default connection must still be open after
    // the failure.
    QVERIFY(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    QCOMPARE(storedCompanyName(), QString("Current"));
    QCOMPARE(readFile(path), fileBefore);
    // No partial dump is left beside the chosen name.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList({QFileInfo(path).fileName() + ".*"}, QDir::Files), QStringList());
}

void tst_backup::restoreNeverLeavesTheCompanyHalfRestored_data()
{
    QTest::addColumn<QString>("file");   // what the chosen file holds
    QTest::addColumn<QString>("tool");   // "real", "dies half-way", "dies and cannot put back"
    QTest::addColumn<bool>("yes");       // the answer to the question, when it is asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("said");   // part of the one critical box; empty: none
    QTest::addColumn<bool>("restored");

    QTest::newRow("a good file restores")
        << "the company's backup" << "real" << true << true << "" << true;
    QTest::newRow("the user says No")
        << "the company's backup" << "real" << false << true << "" << false;
    QTest::newRow("another company's backup: asked, and No changes nothing")
        << "another company's backup" << "real" << false << true << "" << false;
    QTest::newRow("a cut file is refused before anything is written")
        << "cut backup" << "real" << true << false << "is not complete" << false;
    QTest::newRow("an empty file is refused")
        << "empty" << "real" << true << false << "is empty" << false;
    QTest::newRow("a file that is not a dump is refused")
        << "no dump" << "real" << true << false << "is not a backup made by" << false;
    QTest::newRow("a dump of all databases is refused")
        << "all databases" << "real" << true << false << "is not the backup of one company database" << false;
    // The server drops the customers table and then meets a statement it cannot run, so the undo
    // has a missing table to put back.
    QTest::newRow("a dump failing half-way in the server is undone")
        << "backup failing half-way" << "real" << true << true << "was put back as it was before the restore"
        << false;
    QTest::newRow("a tool dying half-way is undone")
        << "the company's backup" << "dies half-way" << true << true
        << "was put back as it was before the restore" << false;
    QTest::newRow("a tool that cannot put the data back says where it is kept")
        << "the company's backup" << "dies and cannot put back" << true << true
        << "as it was before the restore is kept in the file" << false;
}

void tst_backup::restoreNeverLeavesTheCompanyHalfRestored()
{
    QFETCH(QString, file);
    QFETCH(QString, tool);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(QString, said);
    QFETCH(bool, restored);

    EXEC_SQL("delete from customers");
    // The seq_1_to_40 sequence table yields 40 customers, "Customer 1" to "Customer 40".
    EXEC_SQL("insert into customers (CustomerName) select concat('Customer ', seq) from seq_1_to_40");
    const QString backup = backupOfTheCompany();
    const QString atBackup = companyChecksum();
    // Removes "Customer 1" and "Customer 10" to "Customer 19", 11 rows, leaving 29, so the data
    // now differs from the backup.
    EXEC_SQL("delete from customers where CustomerName like 'Customer 1%'");
    EXEC_SQL("update companyinfo set CompanyName = 'Changed after the backup'");
    const QString before = companyChecksum();
    QVERIFY(before != atBackup);

    const QByteArray dump = readFile(backup);
    // The row's label and a millisecond stamp keep files from different rows apart.
    QString path = files.filePath(QString("%1 %2").arg(file).arg(QDateTime::currentMSecsSinceEpoch()));
    // The database the file says it backs up; it differs from the open company only in the
    // other-company row.
    QString fileDatabase = dbName;
    if (file == "the company's backup") {
        path = backup;
    } else if (file == "another company's backup") {
        const QString company = dbName;
        fileDatabase = TestSupport::uniqueDatabaseName("ztother");
        EXEC_SQL("create database " + fileDatabase);
        EXEC_SQL("create table " + fileDatabase + ".customers (CustomerName varchar(45))");
        dbName = fileDatabase;
        path = backupOfTheCompany();
        dbName = company;
        TestSupport::dropDatabase(fileDatabase);
    } else if (file == "cut backup") {
        // The dump is cut 200 bytes into the customers inserts, so its closing part is missing.
        QCOMPARE(writeFile(path, dump.left(dump.indexOf("INSERT INTO `customers`") + 200)), QString());
    } else if (file == "empty") {
        QCOMPARE(writeFile(path, ""), QString());
    } else if (file == "no dump") {
        QCOMPARE(writeFile(path, "drop table customers;\n"), QString());
    } else if (file == "all databases") {
        // Blanking the database name in the header makes the file look like a dump of all
        // databases.
        QCOMPARE(writeFile(path, QByteArray(dump).replace("Database: " + dbName.toUtf8(), "Database: ")), QString());
    } else if (file == "backup failing half-way") {
        // The customers are dropped before the statement that fails.
        const QByteArray drop = "DROP TABLE IF EXISTS `customers`;\n";
        QVERIFY(dump.contains(drop));
        // The failing statement is placed right after the drop of customers.
        QCOMPARE(writeFile(path, QByteArray(dump).replace(drop, drop + "this statement fails;\n")), QString());
    }

    if (tool != "real") {
        // Requests without an input file, such as the safety dump, run for real.
        Processes::run = [this, path, tool](const Processes::Request &request) {
            requests << request;
            if (request.inputFile.isEmpty())
                return realRun(request);
            Processes::Result died;
            died.started = true;
            died.crashed = true;
            // The run that reads the chosen file sends only part of it to the server and then
            // reports a crash.
            if (request.inputFile == path) {
                // Half the file reaches the server before the tool dies.
                const QByteArray script = readFile(path);
                QTemporaryFile half;
                half.open();
                half.write(script.left(script.indexOf("INSERT INTO `customers`") + 100));
                half.close();
                Processes::Request partial = request;
                partial.inputFile = half.fileName();
                realRun(partial);
                return died;
            }
            // Any other input, which is the safety backup being put back, runs for real in "dies
            // half-way" and crashes in "dies and cannot put back".
            return tool == "dies half-way" ? realRun(request) : died;
        };
    }
    MessageRecorder::answerNext(yes ? QMessageBox::Yes : QMessageBox::No);
    cDbManinpulation manipulation;
    const bool result = manipulation.restoreDatabase(path);
    // The recording wrapper goes back at once, so the recovery below and later tests use the real
    // tools.
    Processes::run = [this](const Processes::Request &request) {
        requests << request;
        return realRun(request);
    };

    QCOMPARE(result, restored);
    QCOMPARE(questionTexts().size(), asked ? 1 : 0);
    if (asked) {
        // The question names the database the file belongs to, and adds a warning only when that
        // is not the open company.
        QVERIFY2(questionTexts().first().contains(QString("company database \"%1\"").arg(fileDatabase)),
                 qPrintable(questionTexts().first()));
        QCOMPARE(questionTexts().first().contains("It is not a backup of the open company"), fileDatabase != dbName);
    }
    // Rows with an empty "said" must show no critical box at all.
    QCOMPARE(criticalTexts().size(), said.isEmpty() ? 0 : 1);
    if (!said.isEmpty())
        QVERIFY2(criticalTexts().first().contains(said), qPrintable(criticalTexts().first()));
    QVERIFY(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());

    if (tool == "dies and cannot put back") {
        // The company is damaged, but what it held is in the file named, and restores.
        const QString safety = QRegularExpression("kept in the file \u2066(.*)\u2069\\. Restore that file")
                                   .match(criticalTexts().first()).captured(1);
        QVERIFY2(QFile::exists(safety), qPrintable(criticalTexts().first()));
        // The real runner, so putting the safety file back can succeed.
        Processes::run = realRun;
        MessageRecorder::answerNext(QMessageBox::Yes);
        QVERIFY2(manipulation.restoreDatabase(safety), qPrintable(TestSupport::messageLog()));
        QFile::remove(safety);
    }
    // Every path either restores the data exactly as backed up or leaves it exactly as before;
    // here, after recovery from the safety file.
    QCOMPARE(companyChecksum(), restored ? atBackup : before);
    // No safety backup remains, including the one removed by hand above.
    QVERIFY(safetyBackups().isEmpty());
}

void tst_backup::namesThatLookLikeOptionsAreBackedUp_data()
{
    QTest::addColumn<QString>("name");
    // A dash-led name that a tool would read as an option without the "--" before it.
    QTest::newRow("a name beginning with a dash") << "-" + TestSupport::uniqueDatabaseName("zt");
    QTest::newRow("a name that is a tool's option") << "--help";
    // A quote, a double quote, a slash, blanks and Arabic in one database name.
    QTest::newRow("blanks, quotes, a slash and Arabic")
        << "شركة 'x' \"y\" a/b " + TestSupport::uniqueDatabaseName("zt");
}

void tst_backup::namesThatLookLikeOptionsAreBackedUp()
{
    QFETCH(QString, name);
    const QString company = dbName;
    // Names like these can only be created when quoted as identifiers.
    EXEC_SQL("create database " + quotedIdentifier(name));
    EXEC_SQL("create table " + quotedIdentifier(name) + ".t (x int)");
    EXEC_SQL("insert into " + quotedIdentifier(name) + ".t values (1)");
    const QString path = files.filePath("odd name");
    QCOMPARE(writeFile(path, "-- an older backup\n"), QString());

    // Makes the odd database the open company for the backup and restore below.
    dbName = name;
    cDbManinpulation manipulation;
    const bool backedUp = manipulation.backupDatabase(path);
    // The restore must bring the value back to 1.
    EXEC_SQL("update " + quotedIdentifier(name) + ".t set x = 2");
    MessageRecorder::answerNext(QMessageBox::Yes);
    const bool restored = manipulation.restoreDatabase(path);
    // dbName goes back before any assertion, so a failing check cannot leave the next test on the
    // odd database.
    dbName = company;
    const QVariant x = TestSupport::queryValue("select x from " + quotedIdentifier(name) + ".t");
    TestSupport::dropDatabase(name);

    QVERIFY2(backedUp && restored, qPrintable(TestSupport::messageLog()));
    // The dump header names the database exactly as given.
    QVERIFY(readFile(path).contains(("Database: " + name + "\n").toUtf8()));
    QVERIFY(readFile(path).contains("INSERT INTO `t` VALUES"));
    QCOMPARE(x.toInt(), 1);
}

// The dump tool's help text, or any other answer that is no dump, once replaced the
// older backup of that name.
void tst_backup::toolOutputThatIsNoDumpKeepsTheOlderBackup()
{
    const QString path = files.filePath("older");
    QCOMPARE(writeFile(path, "-- an older backup\n"), QString());
    // The fake tool writes help text where the dump should go and exits with code 0, so only a
    // check of the file's content can reject it.
    Processes::run = [](const Processes::Request &request) {
        QFile out(request.outputFile);
        out.open(QIODevice::WriteOnly);
        out.write("mariadb-dump  Ver 10.19\nUsage: mariadb-dump [OPTIONS] database [tables]\n");
        Processes::Result result;
        result.started = true;
        result.exitCode = 0;
        return result;
    };

    cDbManinpulation manipulation;
    const bool backedUp = manipulation.backupDatabase(path);
    Processes::run = realRun;

    QVERIFY(!backedUp);
    // Exactly one critical box, with this text.
    QCOMPARE(criticalTexts(), QStringList{"The backup was not made:\nWhat mariadb-dump wrote is not a complete backup."});
    QCOMPARE(readFile(path), QByteArray("-- an older backup\n"));
    // The older file is untouched and no partial file is left beside it.
    QCOMPARE(QDir(files.path()).entryList({"older*"}, QDir::Files), QStringList{"older"});
}

void tst_backup::cancelledDialogDoesNothing_data()
{
    QTest::addColumn<bool>("backup");
    QTest::newRow("backup") << true;
    QTest::newRow("restore") << false;
}

void tst_backup::cancelledDialogDoesNothing()
{
    QFETCH(bool, backup);
    // An empty path is what the dialog hooks return on cancel.
    const auto cancel = [](QWidget *, const QString &, const QString &, const QString &) { return QString(); };
    FileDialogs::getSaveFileName = cancel;
    FileDialogs::getOpenFileName = cancel;

    if (backup)
        cDbManinpulation::backupCommand(nullptr);
    else
        cDbManinpulation::restoreCommand(nullptr);

    // No tool runs and no box is shown; the connection stays open.
    QVERIFY(requests.isEmpty());
    QVERIFY(MessageRecorder::messages().isEmpty());
    QVERIFY(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
}

void tst_backup::toolBesideTheProgramComesFirst_data()
{
    QTest::addColumn<QStringList>("beside"); // programs in mysql/bin beside the program
    QTest::addColumn<QString>("expected");   // the one run; empty: the one on the PATH

    QTest::newRow("mariadb-dump beside the program") << QStringList{"mariadb-dump"} << "mariadb-dump";
    QTest::newRow("mysqldump.exe beside the program") << QStringList{"mysqldump.exe"} << "mysqldump.exe";
    QTest::newRow("the MariaDB name before the MySQL one")
        << QStringList{"mysqldump", "mariadb-dump.exe"} << "mariadb-dump.exe";
    // The "!" marks a file written without execute permission; the "!" is removed from its name.
    QTest::newRow("a file that is no program is passed over") << QStringList{"!mariadb-dump"} << "";
    QTest::newRow("none beside the program: the PATH") << QStringList() << "";
}

void tst_backup::toolBesideTheProgramComesFirst()
{
    QFETCH(QStringList, beside);
    QFETCH(QString, expected);
    // cleanup removes the mysql folder again after each row.
    const QDir bin(QDir(TestSupport::programFolder()).filePath("mysql/bin"));
    QVERIFY(QDir().mkpath(bin.path()));
    for (QString name : beside) {
        const bool executable = !name.startsWith('!');
        name.remove('!');
        // A shell stub whose only role is to be found; with no execute bit it is passed over.
        QCOMPARE(writeFile(bin.filePath(name), "#!/bin/sh\n"), QString());
        if (executable)
            QFile::setPermissions(bin.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Records the request without running anything, so only the chosen program path matters.
    Processes::run = [this](const Processes::Request &request) {
        requests << request;
        Processes::Result result;
        result.started = true;
        result.exitCode = 0;
        return result;
    };

    cDbManinpulation manipulation;
    // The result is ignored; only which program would have run is checked.
    manipulation.backupDatabase(files.filePath("lookup"));
    Processes::run = [this](const Processes::Request &request) {
        requests << request;
        return realRun(request);
    };

    QCOMPARE(requests.size(), 1);
    if (expected.isEmpty())
        QCOMPARE(requests.first().program, QStandardPaths::findExecutable("mariadb-dump"));
    else
        QCOMPARE(requests.first().program, bin.filePath(expected));
}

void tst_backup::automaticBackupFileName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("expected");

    const QString sep = QDir::separator();
    QTest::newRow("folder, database and time stamp")
        << "/backups" << QDateTime(QDate(2013, 5, 24), QTime(14, 5, 9)) << sep + "backups" + sep + "shop20130524140509";
    QTest::newRow("afternoon hours on the 24-hour clock")
        << "/backups" << QDateTime(QDate(2013, 12, 1), QTime(23, 59, 58))
        << sep + "backups" + sep + "shop20131201235958";
    QTest::newRow("a folder typed with a trailing separator")
        << "/backups/" << QDateTime(QDate(2013, 5, 24), QTime(0, 0, 0))
        << sep + "backups" + sep + sep + "shop20130524000000";
}

void tst_backup::automaticBackupFileName()
{
    QFETCH(QString, folder);
    QFETCH(QDateTime, time);
    QFETCH(QString, expected);
    QCOMPARE(cDbManinpulation::automaticBackupFileName(folder, "shop", time), expected);
}

void tst_backup::automaticBackupOnlyWithAFolder_data()
{
    QTest::addColumn<QString>("backupElement"); // %1 stands for the folder
    QTest::addColumn<bool>("made");

    QTest::newRow("a folder is set") << "<Backup Path=\"%1\"/>" << true;
    QTest::newRow("no Backup element") << "" << false;
    QTest::newRow("an empty Path") << "<Backup Path=\"\"/>" << false;
    QTest::newRow("a Backup element without Path") << "<Backup/>" << false;
}

void tst_backup::automaticBackupOnlyWithAFolder()
{
    QFETCH(QString, backupElement);
    QFETCH(bool, made);
    QTemporaryDir folder;
    // Puts the temporary folder into the Backup element's Path, inside the settings root element.
    const QString settings = "<AccountingConf>" + backupElement.replace("%1", folder.path()) + "</AccountingConf>";
    QCOMPARE(writeFile(TestSupport::settingsPath(), settings.toUtf8()), QString());
    // A fixed time makes the written file's name predictable.
    const QDateTime now(QDate(2013, 5, 24), QTime(14, 5, 9));

    // Returns whether a backup was made; without a usable folder nothing runs and no box is shown.
    QCOMPARE(cDbManinpulation::runAutomaticBackup(now), made);

    QVERIFY2(MessageRecorder::messages().isEmpty(), qPrintable(MessageRecorder::last().text));
    QCOMPARE(requests.size(), made ? 1 : 0);
    const QStringList written = QDir(folder.path()).entryList(QDir::Files);
    // The one file is named after the database plus the time stamp.
    QCOMPARE(written, made ? QStringList{dbName + "20130524140509"} : QStringList());
    if (made)
        QVERIFY(readFile(folder.filePath(written.first())).contains("INSERT INTO `companyinfo`"));
}

ZARPO_TEST_MAIN(tst_backup)
#include "tst_backup.moc"
