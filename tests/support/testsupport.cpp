/*
 * Sets up and tears down the process that every test runs in: a temporary program folder, a
 * responder that records and answers message boxes, a connection to the test server located
 * through environment variables, and a company database created afresh by each freshCompany call.
 * State lives in file-scope variables: the folder, the current company's name, the last SQL error
 * and the queued answers. initTestProgram must run before programFolder is used, and freshCompany
 * before statements run on a company. cleanupTestProgram drops the last company and deletes the
 * folder. The file also offers form checks, a modal-dialog driver and translators for language
 * tests.
 */
#include "tests/support/testsupport.h"

#include "core/db/companydb.h"
#include "core/db/connection.h"
#include "core/system/globals.h"
#include "core/system/resources.h"
#include "core/system/seams.h"
#include "core/widgets/direction.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace TestSupport {

namespace {
// The connection of otherUser().
const QString otherUserConnection = QStringLiteral("second user");
// Owns the temporary program folder; resetting it in cleanupTestProgram deletes the folder and
// everything the tests wrote there.
std::unique_ptr<QTemporaryDir> folder;
// The company database made last. It is empty before the first freshCompany and after cleanup, and
// it is what freshCompany and cleanup drop and what otherUser moves its session to.
QString currentCompany;
QString sqlError;
// Counts the names given out in this process, so uniqueDatabaseName never repeats one within it.
int databaseCounter = 0;
// Answers queued by MessageRecorder::answerNext, taken front first by the message responder.
QList<QMessageBox::StandardButton> answers;

QString serverDir()
{
    // Without this variable the server's port file cannot be found, so the run stops at once.
    const QString dir = qEnvironmentVariable("ZARPO_TEST_SERVER_DIR");
    if (dir.isEmpty())
        qFatal("ZARPO_TEST_SERVER_DIR is not set: run the tests through ctest");
    return dir;
}
}

void initTestProgram()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.0 Beta"));
    initZarpoResources();
    // Windows are drawn and aligned as the program's start-up sets them up.
    Direction::applyToApplication();
    // Each process gets its own empty temporary folder as the program folder, so settings and
    // copied files never meet another test's.
    folder = std::make_unique<QTemporaryDir>();
    setProgramDir(folder->path());
    // Every message box goes through this responder. It records the box, then answers with the
    // next queued answer, or else Ok if offered, else No if offered, else NoButton; e.g. a Yes/No
    // question with nothing queued gets No.
    Messages::setResponder([](Messages::Kind kind, QWidget *, const QString &title, const QString &text,
                              QMessageBox::StandardButtons buttons) {
        MessageRecorder::messages().append(Message{kind, title, text});
        if (!answers.isEmpty())
            return answers.takeFirst();
        if (buttons & QMessageBox::Ok)
            return QMessageBox::Ok;
        if (buttons & QMessageBox::No)
            return QMessageBox::No;
        return QMessageBox::NoButton;
    });
}

void cleanupTestProgram()
{
    // The second user's session is closed and removed before the company it works in is dropped.
    if (QSqlDatabase::contains(otherUserConnection)) {
        QSqlDatabase::database(otherUserConnection, false).close();
        QSqlDatabase::removeDatabase(otherUserConnection);
    }
    // The drop runs on the default connection, so it happens only while that connection is open;
    // otherwise the database stays on the server.
    if (!currentCompany.isEmpty() && QSqlDatabase::database().isOpen())
        dropDatabase(currentCompany);
    currentCompany.clear();
    folder.reset();
}

QString programFolder()
{
    return folder->path();
}

QString settingsPath()
{
    return QDir(programFolder()).filePath(QStringLiteral("Config.xml"));
}

QString serverHost()
{
    return QStringLiteral("127.0.0.1");
}

int serverPort()
{
    // The server fixture writes its port into a file named port in the server folder. Content that
    // is not a number gives 0.
    QFile file(QDir(serverDir()).filePath(QStringLiteral("port")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The test server's port file is missing: did the server fixture start?");
    return file.readAll().trimmed().toInt();
}

QString serverPassword()
{
    return qEnvironmentVariable("ZARPO_TEST_SERVER_PASSWORD");
}

QSqlDatabase connectToServer()
{
    // Logs in as root with no database chosen, so freshCompany can create one before selecting it.
    QSqlDatabase db = openDefaultConnection(serverHost(), serverPort(), QStringLiteral("root"), serverPassword(),
                                            QString());
    if (!db.isOpen())
        qFatal("Cannot connect to the test server: %s", qPrintable(db.lastError().text()));
    return db;
}

QString uniqueDatabaseName(const QString &stem)
{
    // E.g. stem "zt" in process 4242 gives zt_4242_1, then zt_4242_2. The process id keeps test
    // processes running side by side apart.
    return QStringLiteral("%1_%2_%3").arg(stem).arg(QCoreApplication::applicationPid()).arg(++databaseCounter);
}

void dropDatabase(const QString &name)
{
    // The name is quoted as an identifier, and "if exists" lets dropping an absent database pass
    // without error.
    QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("Drop database if exists ") + quotedIdentifier(name));
}

QString freshCompany()
{
    QSqlDatabase db = connectToServer();
    // Only this process's last company is dropped, so each process holds at most one company made
    // here at a time.
    if (!currentCompany.isEmpty())
        dropDatabase(currentCompany);
    currentCompany = uniqueDatabaseName(QStringLiteral("zt"));
    ScriptFailure failure;
    if (!createCompanyDatabase(db, currentCompany, &failure))
        qFatal("Cannot create a company database: statement %d: %s", failure.statementNumber,
               qPrintable(failure.error));
    // Closing and reopening with the new name makes the company the connection's default database
    // for unqualified table names.
    db.close();
    db.setDatabaseName(currentCompany);
    if (!db.open())
        qFatal("Cannot open the company database: %s", qPrintable(db.lastError().text()));
    // The character set is a session setting, so it is set on the session just opened.
    QSqlQuery(db).exec(QStringLiteral("SET NAMES utf8mb4"));

    // The program's connection settings are pointed at the same company, so code that opens its
    // own connection from them reaches this database.
    dbHost = serverHost();
    dbPort = serverPort();
    dbUser = QStringLiteral("root");
    dbPassword = serverPassword();
    dbName = currentCompany;
    return currentCompany;
}

void writeCompanySettings()
{
    QFile settings(settingsPath());
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("Cannot write the test's settings file");
    // Writes a single company entry with the server, port, root user, password and dbName. dbName
    // is set by freshCompany, which must therefore run first.
    settings.write(QStringLiteral("<AccountingConf>\n <Company Server=\"%1\" ServerPort=\"%2\" ServerUsername=\"root\" "
                                  "ServerPassword=\"%3\" Database=\"%4\"/>\n</AccountingConf>\n")
                       .arg(serverHost())
                       .arg(serverPort())
                       .arg(serverPassword(), dbName)
                       .toUtf8());
}

bool execSql(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database());
    if (query.exec(sql))
        return true;
    // The message keeps the statement, so a failed check shows which SQL failed; it stays until
    // the next failure overwrites it.
    sqlError = query.lastError().text() + QStringLiteral(" in: ") + sql;
    return false;
}

bool execSqlOnSecondConnection(const QString &sql)
{
    const QString name = QStringLiteral("second connection");
    bool ran;
    {
        // The clone copies the default connection's settings, including its current database, and
        // opens a separate session on them.
        QSqlDatabase db = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), name);
        ran = db.open();
        QSqlError error = db.lastError();
        if (ran) {
            QSqlQuery query(db);
            ran = query.exec(sql);
            error = query.lastError();
        }
        if (!ran)
            sqlError = error.text() + QStringLiteral(" in: ") + sql;
    }
    QSqlDatabase::removeDatabase(name);
    return ran;
}

QString lastSqlError()
{
    return sqlError;
}

QSqlDatabase otherUser()
{
    // Reuses the named connection without opening it when one exists, or clones the default one.
    // In either case it is reopened only when it is closed or still on an earlier company.
    QSqlDatabase db = QSqlDatabase::contains(otherUserConnection)
                          ? QSqlDatabase::database(otherUserConnection, false)
                          : QSqlDatabase::cloneDatabase(QSqlDatabase::database(), otherUserConnection);
    if (!db.isOpen() || db.databaseName() != currentCompany) {
        db.close();
        db.setDatabaseName(currentCompany);
        if (!db.open())
            qFatal("Cannot open the second user's session: %s", qPrintable(db.lastError().text()));
        // The character set is set only after a reopen, once per session.
        QSqlQuery(db).exec(QStringLiteral("SET NAMES utf8mb4"));
    }
    return db;
}

bool execAsOtherUser(const QString &sql)
{
    QSqlQuery query(otherUser());
    if (query.exec(sql))
        return true;
    sqlError = query.lastError().text() + QStringLiteral(" in: ") + sql;
    return false;
}

QVariant queryValue(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database());
    // A failed query and one that returns no rows both give an invalid QVariant.
    if (query.exec(sql) && query.next())
        return query.value(0);
    return QVariant();
}

QString queryRows(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database());
    // A failed statement yields no rows, and so the same empty string as an empty table.
    query.exec(sql);
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << (query.value(column).isNull() ? QStringLiteral("NULL") : query.value(column).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows.join(QStringLiteral(" / "));
}

QList<Message> &MessageRecorder::messages()
{
    // A function-local static, so the list exists before the responder first records into it and
    // lives until the process exits.
    static QList<Message> list;
    return list;
}

void MessageRecorder::clear()
{
    messages().clear();
    // Clearing also drops unused queued answers, so one test's answers never reach another test's
    // boxes.
    answers.clear();
}

void MessageRecorder::answerNext(QMessageBox::StandardButton button)
{
    answers.append(button);
}

Message MessageRecorder::last()
{
    // With no box recorded, an Information message with empty title and text is returned, so
    // callers can compare without checking for an empty list.
    return messages().isEmpty() ? Message{Messages::Information, QString(), QString()} : messages().last();
}

QString messageEntry(Messages::Kind kind, const QString &text)
{
    // The kind is written as its number; e.g. kind 2 with text "Saved" gives "2: Saved".
    return QString::number(kind) + QStringLiteral(": ") + text;
}

QString messageLog()
{
    QStringList log;
    for (const Message &message : MessageRecorder::messages())
        log << messageEntry(message.kind, message.text);
    return log.join(QStringLiteral(" | "));
}

namespace {
// Where Tab pressed in `widget` moves the focus once it leaves the widget (a date edit
// takes a Tab for each of its sections first), by the name of what the user sees take it:
// a spin box or date edit rather than the line edit inside it.
QString tabbedTo(QWidget *widget)
{
    // Climbs while the parent uses the widget as its focus proxy, so the inner line edit of a spin
    // box resolves to the spin box.
    const auto shownAs = [](QWidget *focused) {
        while (focused && focused->parentWidget() && focused->parentWidget()->focusProxy() == focused)
            focused = focused->parentWidget();
        return focused;
    };
    QWidget *window = widget->window();
    widget->setFocus(Qt::TabFocusReason);
    // Tab is pressed until focus leaves the widget, at most 10 times; the loop also ends when
    // nothing in the window has focus.
    for (int press = 0; press < 10 && window->focusWidget() && shownAs(window->focusWidget()) == widget; ++press)
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QWidget *reached = shownAs(window->focusWidget());
    // "nothing" means no widget in the window has focus after the presses.
    return reached ? reached->objectName() : QStringLiteral("nothing");
}
} // namespace

QString checkForm(QWidget *window, const QString &object, const QString &kind, const QString &property,
                  const QVariant &value)
{
    // An empty object name checks the window itself. A failed lookup or a wrong class is reported
    // before any property is read.
    QWidget *widget = object.isEmpty() ? window : window->findChild<QWidget *>(object);
    if (!widget)
        return QStringLiteral("no widget ") + object;
    if (!widget->inherits(qPrintable(kind)))
        return object + QStringLiteral(" is a ") + QLatin1String(widget->metaObject()->className());
    if (property.isEmpty())
        return QString();

    // The Qt property is read first; the pseudo-properties below replace it with their own value.
    QVariant actual = widget->property(qPrintable(property));
    if (property == QLatin1String("next")) {
        actual = widget->nextInFocusChain()->objectName();
    } else if (property == QLatin1String("tab")) {
        actual = tabbedTo(widget);
    } else if (property == QLatin1String("items")) {
        auto *box = static_cast<QComboBox *>(widget);
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        actual = texts.join(QLatin1Char(','));
    } else if (property == QLatin1String("headers") || property == QLatin1String("visibleColumns")) {
        auto *view = static_cast<QTableView *>(widget);
        QStringList texts;
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (property == QLatin1String("headers"))
                texts << view->model()->headerData(column, Qt::Horizontal).toString();
            else if (!view->isColumnHidden(column))
                texts << QString::number(column);
        }
        actual = texts.join(QLatin1Char(','));
    }
    // An Int expectation compares after toInt, so another numeric type or a numeric string matches
    // it; other expectations compare as QVariants.
    const bool same = value.type() == QVariant::Int ? actual.toInt() == value.toInt() : actual == value;
    if (same)
        return QString();
    return QStringLiteral("%1.%2 is %3, expected %4")
        .arg(object, property, actual.toString(), value.toString());
}

void whenModal(const std::function<void(QWidget *)> &action, int timeoutMs)
{
    // The modal widget already active is remembered, so only a newly opened one triggers the
    // action. QPointer becomes null if that widget is deleted meanwhile.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto *timer = new QTimer;
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    // Polls from the event loop every 10 ms, so the caller starts the code that calls exec() after
    // this returns. The timer and the clock are freed on success or on timeout.
    QObject::connect(timer, &QTimer::timeout, [=]() {
        QWidget *modal = QApplication::activeModalWidget();
        const bool found = modal && modal != before.data();
        if (found || elapsed->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete elapsed;
            if (found)
                action(modal);
            else
                qWarning("whenModal: no modal dialog opened within %d ms", timeoutMs);
        }
    });
    timer->start(10);
}

QString MarkingTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    // E.g. context "frmLogin" and source "Password" become "[frmLogin] Password".
    return QStringLiteral("[%1] %2").arg(QString::fromLatin1(context), QString::fromUtf8(sourceText));
}

InterfaceLanguage::InterfaceLanguage(bool arabic)
{
    if (!arabic)
        return;
    // Compiled at the top of the build tree, some folders above each test.
    QDir folder(QCoreApplication::applicationDirPath());
    // Climbs parent folders until one holds the file or no parent is left. If none holds it, load
    // fails and ready() reports false.
    while (!folder.exists(QStringLiteral("zarpo_ar.qm")) && folder.cdUp()) {
    }
    loaded = translator.load(folder.filePath(QStringLiteral("zarpo_ar.qm")));
    QCoreApplication::installTranslator(&translator);
    // The flag set here is cleared in the destructor, which also removes the translator, so
    // English returns when the object goes out of scope.
    rightToLeft = true;
}

InterfaceLanguage::~InterfaceLanguage()
{
    rightToLeft = false;
    QCoreApplication::removeTranslator(&translator);
}

} // namespace TestSupport
