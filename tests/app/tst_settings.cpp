/*
 * Drives the settings window through its widgets against a seeded company database and a settings
 * file rewritten before each test, then reads the accountsdefaults row and the XML file back to
 * check what a save stored. Each test opens a new frmSettings with open(), changes widgets found
 * by object name, and clicks Save and Close through save(). init() resets the recorded messages,
 * the restart log and the file, and cleanup() deletes any window still open and puts the real
 * folder dialog back. initTestCase() replaces Processes::startDetached with a recorder that also
 * snapshots the settings file at the moment of the restart, so the restart tests can tell whether
 * every setting was written before the new process would start.
 */
#include "core/system/cXml.h"
#include "app/frmSettings.h"
#include "core/db/dbsave.h"
#include "core/system/globals.h"
#include "core/system/seams.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

using TestSupport::MessageRecorder;

namespace {
// Truncates and rewrites the whole file with one AccountingConf root holding the given elements.
// It returns an empty string on success, or the file name and error text, so a QCOMPARE against
// QString() shows why opening failed.
QString writeSettings(const QString &elements)
{
    QFile file(TestSupport::settingsPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.fileName() + ": " + file.errorString();
    file.write(("<AccountingConf>" + elements + "</AccountingConf>\n").toUtf8());
    return QString();
}

// Loads the file at cXml::programSettingsPath() afresh on each call, so it sees whatever the
// window wrote last. The tests take an empty list to mean the element was never written.
QStringList settingsValues(const QString &tag, const QString &attribute)
{
    cXml xml(cXml::programSettingsPath());
    xml.load();
    return xml.getAttributes(tag, attribute);
}

// The column as read from accountsdefaults, a table the tests expect to hold a single row.
QVariant defaultAccount(const QString &column)
{
    return TestSupport::queryValue("select " + column + " from accountsdefaults");
}

// Maps an account number from the seeded chart to its AccountId. This is the value the combos keep
// as item data and the defaults row stores.
int accountId(const QString &accountNo)
{
    return TestSupport::queryValue("select AccountId from accounts where AccountNo = '" + accountNo + "'").toInt();
}

// The ten combos and the accountsdefaults column each one keeps.
const QList<QPair<QString, QString>> comboColumns = {
    {"cmbAccountsPayable", "AccountsPayable"},     {"cmbPurchasingAcc", "PurchaseAccId"},
    {"cmbPurchasingRefundsAcc", "PurchaseRefundAccId"}, {"cmbAccountsReceivable", "AccountsReceivable"},
    {"cmbSalesAcc", "SalesAccId"},                 {"cmbSalesReundsAcc", "SalesRefundAccId"},
    {"cmbPayrollAcc", "PayrollAccId"},             {"cmbSafe", "SafeAccId"},
    {"cmbCheck", "CheckAccId"},                    {"cmbCreditCard", "CreditCardAccId"}};
}

// Each slot is framed by init() and cleanup(). The private members hold the open window and what
// the replaced restart call saw.
class tst_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void comboOffersLeafAccountsOfItsType_data();
    void comboOffersLeafAccountsOfItsType();
    void accountsReadInTheInterfaceLanguage_data();
    void accountsReadInTheInterfaceLanguage();
    void saveRoundTrips();
    void accountWithoutAChoiceIsRefused();
    void failedSaveIsReportedAndKeepsTheWindow();
    void staleSaveIsRefused();
    void missingDefaultsAreStored();
    void discountBoxShowsTheSettingAsTheGridsRead_data();
    void discountBoxShowsTheSettingAsTheGridsRead();
    void restartOnlyWhenTheLanguageChanges_data();
    void restartOnlyWhenTheLanguageChanges();
    void backupFolder();

private:
    void open();
    void save();
    // Searches the whole widget tree under the window by object name, and returns null when no
    // child of that type has the name.
    template<typename T> T *widget(const QString &name) { return window->findChild<T *>(name); }

    // Guarded pointer: the window deletes itself on close, so the pointer reads null once Save and
    // Close has succeeded, and the delete in cleanup() then does nothing.
    QPointer<frmSettings> window;
    // Program plus arguments of each restart requested, in the order requested.
    QList<QStringList> restarts;
    // Settings file contents as seen at the moment of the last restart request, read inside the
    // startDetached stub.
    QStringList languageAtRestart;
    QStringList backupPathAtRestart;
    // The real folder dialog, saved once so cleanup() can undo any test's replacement.
    FileDialogs::FolderFn realFolderDialog;
};

void tst_settings::initTestCase()
{
    // The company is created once here. comboOffersLeafAccountsOfItsType expects the seed's
    // defaults, so it has to run before saveRoundTrips changes them; later tests that need the
    // seed again call freshCompany() themselves.
    TestSupport::freshCompany();
    realFolderDialog = FileDialogs::getExistingDirectory;
    // The stub records the call instead of launching a process, and reports success. It reads the
    // settings file at that instant, so a save that wrote the file only after asking to restart
    // would show up as a stale language or backup path.
    Processes::startDetached = [this](const QString &program, const QStringList &arguments) {
        restarts << (QStringList{program} + arguments);
        languageAtRestart = settingsValues("Language", "DefaultLanguage");
        backupPathAtRestart = settingsValues("Backup", "Path");
        return true;
    };
}

void tst_settings::init()
{
    MessageRecorder::clear();
    restarts.clear();
    // Every test starts from a file holding only the English language element; tests that need
    // more write their own file over it.
    QCOMPARE(writeSettings("<Language DefaultLanguage=\"en\"/>"), QString());
}

void tst_settings::cleanup()
{
    // The Arabic row of accountsReadInTheInterfaceLanguage sets this global before open();
    // resetting it keeps later tests in left-to-right English.
    rightToLeft = false;
    // Deletes a window left open by a refused or failed save; after a successful save the pointer
    // is already null.
    delete window;
    FileDialogs::getExistingDirectory = realFolderDialog;
}

void tst_settings::open()
{
    // Each call builds a new window, so it reads the database and the settings file as they stand
    // at that moment.
    window = new frmSettings(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void tst_settings::save()
{
    QTest::mouseClick(widget<QPushButton>("btnSaveAndClose"), Qt::LeftButton);
    // Delivers deferred deletes right away, so a window closed by the click is already destroyed
    // and the pointer reads null on the next line. Without this the pointer would stay set until
    // an event loop ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_settings::comboOffersLeafAccountsOfItsType_data()
{
    // Each row names a combo, the TypeId it should offer and the account number the seeded company
    // stores as its default for it.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("seedDefault");

    QTest::newRow("Sales") << "cmbSalesAcc" << 4 << "40100";
    QTest::newRow("Accounts Receivable") << "cmbAccountsReceivable" << 1 << "10200";
    QTest::newRow("Sales Refunds") << "cmbSalesReundsAcc" << 5 << "50200";
    QTest::newRow("Purchasing") << "cmbPurchasingAcc" << 1 << "10300";
    QTest::newRow("Accounts Payable") << "cmbAccountsPayable" << 2 << "20100";
    QTest::newRow("Purchasing Refunds") << "cmbPurchasingRefundsAcc" << 4 << "40400";
    QTest::newRow("Salary & Wages") << "cmbPayrollAcc" << 5 << "50700";
    QTest::newRow("Safe") << "cmbSafe" << 1 << "10700";
    QTest::newRow("Check Bank Account") << "cmbCheck" << 1 << "10100";
    QTest::newRow("Credit Card Account") << "cmbCreditCard" << 1 << "10800";
}

void tst_settings::comboOffersLeafAccountsOfItsType()
{
    QFETCH(QString, combo);
    QFETCH(int, typeId);
    QFETCH(QString, seedDefault);
    open();

    auto *box = widget<QComboBox>(combo);
    // The seed's default is shown as "number: name".
    QVERIFY2(box->currentText().startsWith(seedDefault + ": "), qPrintable(box->currentText()));
    // The count must match the number of accounts of that type that have no child account, and
    // each item below is checked to be one of them. Together this rules out both missing and
    // foreign entries.
    QCOMPARE(box->count(), TestSupport::queryValue(QString(
        "select count(*) from accounts a where TypeId = %1 "
        "and not exists (select 1 from accounts c where c.ParentAccountId = a.AccountId)").arg(typeId)).toInt());
    for (int i = 0; i < box->count(); ++i) {
        // Item data holds the AccountId, which is used directly in the two lookups.
        const QString id = box->itemData(i).toString();
        QCOMPARE(TestSupport::queryValue("select TypeId from accounts where AccountId = " + id).toInt(), typeId);
        QCOMPARE(TestSupport::queryValue("select count(*) from accounts where ParentAccountId = " + id).toInt(), 0);
    }
}

void tst_settings::accountsReadInTheInterfaceLanguage_data()
{
    // The second column is the expected text of the receivable default; the third is an account
    // stored with an empty Arabic description.
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("receivable");
    QTest::addColumn<QString>("unnamedInArabic");

    QTest::newRow("English") << false << "10200: Accounts Receivable" << "10900: Petty Cash";
    QTest::newRow("Arabic, with the English name where no Arabic one is stored")
        << true << QString::fromUtf8("10200: حساب المدينين") << "10900: Petty Cash";
}

// The entries read as the Arabic reports name the accounts, each laid out by the combo
// in its own direction (what the combo then paints is checked where the rule lives).
void tst_settings::accountsReadInTheInterfaceLanguage()
{
    QFETCH(bool, arabic);
    QFETCH(QString, receivable);
    QFETCH(QString, unnamedInArabic);
    // The extra account exists only while the window reads its lists: it is removed right after
    // open(), so no later test sees it.
    EXEC_SQL("insert into accounts (AccountNo, Description, DescriptionAr, TypeId, CurrencyId, ParentAccountId) "
             "values ('10900', 'Petty Cash', '', 1, 2, 34)");
    // Set before open(), because the direction and the names checked below are taken as the window
    // is built.
    rightToLeft = arabic;
    open();
    EXEC_SQL("delete from accounts where AccountNo = '10900'");

    auto *box = widget<QComboBox>("cmbAccountsReceivable");
    QCOMPARE(box->currentText(), receivable);
    QCOMPARE(box->layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
    auto *safe = widget<QComboBox>("cmbSafe");
    // An empty Arabic description falls back to the English name in both rows.
    QVERIFY(safe->findText(unnamedInArabic) >= 0);
}

void tst_settings::saveRoundTrips()
{
    // Starts with the discount columns on, so unchecking them is a change the save has to write.
    QCOMPARE(writeSettings("<Language DefaultLanguage=\"en\"/><Preferences ShowDiscountAndTax=\"true\"/>"), QString());
    open();
    // Each combo gets another account than the seed's, none chosen twice, so that any
    // mix-up of combos and columns shows.
    QSet<int> chosen;
    QMap<QString, int> expected;
    for (const auto &pair : comboColumns) {
        auto *box = widget<QComboBox>(pair.first);
        for (int i = 0; i < box->count(); ++i) {
            const int id = box->itemData(i).toInt();
            // Skips the combo's current entry and any account an earlier combo already took.
            if (i != box->currentIndex() && !chosen.contains(id)) {
                box->setCurrentIndex(i);
                chosen << id;
                expected[pair.second] = id;
                break;
            }
        }
        // Fails naming the combo when it has no such entry left.
        QVERIFY2(expected.contains(pair.second), qPrintable(pair.first));
    }
    widget<QCheckBox>("chkShowDiscTax")->setChecked(false);
    // Clicked as a user would, turning automatic backup on, since the file holds no Backup
    // element; the path typed next is then kept.
    QTest::mouseClick(widget<QCheckBox>("chkAutomaticBackup"), Qt::LeftButton);
    widget<QLineEdit>("txtBackupPath")->setText("/srv/zarpo backups");

    save();

    // A successful save neither warns nor asks anything.
    QVERIFY2(MessageRecorder::messages().isEmpty(), qPrintable(MessageRecorder::last().text));
    QVERIFY(window.isNull());
    // Still one row: the save updates the defaults row rather than adding one.
    QCOMPARE(TestSupport::queryValue("select count(*) from accountsdefaults").toInt(), 1);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(defaultAccount(it.key()).toInt(), it.value());
    QCOMPARE(settingsValues("Preferences", "ShowDiscountAndTax"), QStringList{"false"});
    QCOMPARE(settingsValues("Backup", "Path"), QStringList{"/srv/zarpo backups"});
    // The language is unchanged, which is also why no restart question appears.
    QCOMPARE(settingsValues("Language", "DefaultLanguage"), QStringList{"en"});

    // A new window reads everything back from the database and the file, proving the values
    // outlive the window that set them.
    open();
    for (const auto &pair : comboColumns)
        QCOMPARE(widget<QComboBox>(pair.first)->currentData().toInt(), expected.value(pair.second));
    QVERIFY(!widget<QCheckBox>("chkShowDiscTax")->isChecked());
    QVERIFY(widget<QCheckBox>("chkAutomaticBackup")->isChecked());
    QVERIFY(widget<QLineEdit>("txtBackupPath")->isEnabled());
    QCOMPARE(widget<QLineEdit>("txtBackupPath")->text(), QString("/srv/zarpo backups"));
}

void tst_settings::accountWithoutAChoiceIsRefused()
{
    // Restores the seeded defaults that saveRoundTrips replaced, so Sales points at 40100 again.
    TestSupport::freshCompany();
    // The Sales default gains a child account, so it is no leaf any more.
    const int sales = accountId("40100");
    EXEC_SQL(QString("insert into accounts (AccountNo, Description, TypeId, CurrencyId, ParentAccountId) "
                     "values ('40110', 'Sales - Branch', 4, 2, %1)").arg(sales));
    open();
    // Shown as stored, but not offered for a new choice.
    auto *box = widget<QComboBox>("cmbSalesAcc");
    QCOMPARE(box->currentText(), QString("40100: Sales (not in the list)"));
    QCOMPARE(box->currentData().toInt(), sales);
    // Moves off the first tab so the test can see the refused save switch back to it.
    widget<QTabWidget>("tabWidget")->setCurrentIndex(2);

    save();

    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
    QCOMPARE(MessageRecorder::last().text,
             QString("The Sales box shows an account it no longer offers: one with accounts below it, or of another "
                     "type. Choose another account and save again."));
    // The refused save leaves the window open and writes neither the database nor the settings
    // file.
    QVERIFY(!window.isNull() && window->isVisible());
    QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 0);
    QCOMPARE(defaultAccount("SalesAccId").toInt(), sales);
    QVERIFY(settingsValues("Preferences", "ShowDiscountAndTax").isEmpty()); // nothing written

    // 40110 is a leaf of the Sales type, so the combo offers it and the second save goes through.
    box->setCurrentIndex(box->findData(accountId("40110")));
    save();

    QVERIFY(window.isNull());
    QCOMPARE(defaultAccount("SalesAccId").toInt(), accountId("40110"));
}

void tst_settings::failedSaveIsReportedAndKeepsTheWindow()
{
    TestSupport::freshCompany();
    // A new leaf under 40000, so the sales combo offers it; it is deleted after being chosen,
    // which makes storing it break a foreign key.
    EXEC_SQL(QString("insert into accounts (AccountNo, Description, TypeId, CurrencyId, ParentAccountId) "
                     "values ('40990', 'Short-lived revenue', 4, 2, %1)").arg(accountId("40000")));
    open();
    auto *box = widget<QComboBox>("cmbSalesAcc");
    box->setCurrentIndex(box->findData(accountId("40990")));
    // The backup change lets the test check that a failed database save also keeps the settings
    // file unwritten.
    QTest::mouseClick(widget<QCheckBox>("chkAutomaticBackup"), Qt::LeftButton);
    widget<QLineEdit>("txtBackupPath")->setText("/srv/backups");
    // Another user removes the account while the window is open.
    EXEC_SQL("delete from accounts where AccountNo = '40990'");

    save();

    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
    // The message is msgInsertFailed on its own line, followed by the server's error text.
    QVERIFY2(MessageRecorder::last().text.startsWith(msgInsertFailed + "\n"), qPrintable(MessageRecorder::last().text));
    QVERIFY2(MessageRecorder::last().text.contains("foreign key constraint"), qPrintable(MessageRecorder::last().text));
    QVERIFY(!window.isNull() && window->isVisible());
    // What was typed survives the failed save.
    QCOMPARE(widget<QLineEdit>("txtBackupPath")->text(), QString("/srv/backups"));
    // The defaults keep the seeded sales account, and the backup path never reaches the file,
    // because the database part failed first.
    QCOMPARE(defaultAccount("SalesAccId").toInt(), accountId("40100"));
    QVERIFY(settingsValues("Backup", "Path").isEmpty());
}

void tst_settings::staleSaveIsRefused()
{
    TestSupport::freshCompany();
    // Two leaves under 40000: 40920 is chosen in the window while another connection stores 40910,
    // so the save finds the row changed since it was read.
    EXEC_SQL(QString("insert into accounts (AccountNo, Description, TypeId, CurrencyId, ParentAccountId) "
                     "values ('40910', 'Theirs', 4, 2, %1), ('40920', 'Mine', 4, 2, %1)").arg(accountId("40000")));
    open();
    auto *box = widget<QComboBox>("cmbSalesAcc");
    box->setCurrentIndex(box->findData(accountId("40920")));
    // Another user chooses another sales account while the window is open.
    EXEC_AS_OTHER_USER(QString("update accountsdefaults set SalesAccId = %1").arg(accountId("40910")));

    save();

    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
    // Checked against the helper's text rather than a copied sentence.
    QCOMPARE(MessageRecorder::last().text,
             cDbSave::recordChangedText(QStringLiteral("the default accounts")));
    QVERIFY(!window.isNull() && window->isVisible());
    // The user's choice stays in the combo and the other user's value stays in the database.
    QCOMPARE(box->currentData().toInt(), accountId("40920"));
    QCOMPARE(defaultAccount("SalesAccId").toInt(), accountId("40910"));
    QVERIFY(settingsValues("Preferences", "ShowDiscountAndTax").isEmpty()); // nothing written
}

// A company whose row of default accounts is gone: the accounts chosen are stored, not
// reported saved while nothing was written.
void tst_settings::missingDefaultsAreStored()
{
    TestSupport::freshCompany();
    // With the row gone, each combo opens with no selection.
    EXEC_SQL("delete from accountsdefaults");
    open();
    QMap<QString, int> expected;
    for (const auto &pair : comboColumns) {
        auto *box = widget<QComboBox>(pair.first);
        QCOMPARE(box->currentIndex(), -1);
        // Takes the last entry of each combo. For an empty combo this would be index -1 with item
        // data 0.
        box->setCurrentIndex(box->count() - 1);
        expected[pair.second] = box->currentData().toInt();
    }

    save();

    QVERIFY2(MessageRecorder::messages().isEmpty(), qPrintable(TestSupport::messageLog()));
    QVERIFY(window.isNull());
    // Exactly one row afterwards: the save inserts the missing row.
    QCOMPARE(TestSupport::queryValue("select count(*) from accountsdefaults").toInt(), 1);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(defaultAccount(it.key()).toInt(), it.value());
    open();
    for (const auto &pair : comboColumns)
        QCOMPARE(widget<QComboBox>(pair.first)->currentData().toInt(), expected.value(pair.second));
}

void tst_settings::discountBoxShowsTheSettingAsTheGridsRead_data()
{
    // Rows spell the setting as the file may hold it. "false" in any case, "0" and an empty value
    // turn the box off; any other text, or no element at all, leaves it on.
    QTest::addColumn<QString>("preferences");
    QTest::addColumn<bool>("shown");

    QTest::newRow("no Preferences element: columns shown") << "" << true;
    QTest::newRow("true") << "<Preferences ShowDiscountAndTax=\"true\"/>" << true;
    QTest::newRow("false") << "<Preferences ShowDiscountAndTax=\"false\"/>" << false;
    QTest::newRow("FALSE in capitals") << "<Preferences ShowDiscountAndTax=\"FALSE\"/>" << false;
    QTest::newRow("0") << "<Preferences ShowDiscountAndTax=\"0\"/>" << false;
    QTest::newRow("empty") << "<Preferences ShowDiscountAndTax=\"\"/>" << false;
    QTest::newRow("any other text") << "<Preferences ShowDiscountAndTax=\"yes\"/>" << true;
}

void tst_settings::discountBoxShowsTheSettingAsTheGridsRead()
{
    QFETCH(QString, preferences);
    QFETCH(bool, shown);
    QCOMPARE(writeSettings("<Language DefaultLanguage=\"en\"/>" + preferences), QString());
    open();

    QCOMPARE(widget<QCheckBox>("chkShowDiscTax")->isChecked(), shown);
    // Saving without touching the box writes the setting back as exactly "true" or "false".
    save();

    QVERIFY(MessageRecorder::messages().isEmpty());
    QCOMPARE(settingsValues("Preferences", "ShowDiscountAndTax"), QStringList{shown ? "true" : "false"});
}

void tst_settings::restartOnlyWhenTheLanguageChanges_data()
{
    // asks says whether the restart question should appear, and yes is the answer queued for it.
    QTest::addColumn<QString>("language"); // the Language element
    QTest::addColumn<int>("choice");       // cmbLanguage entry chosen
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("yes");

    const QString en = "<Language DefaultLanguage=\"en\"/>";
    const QString ar = "<Language DefaultLanguage=\"ar\"/>";
    QTest::newRow("English kept") << en << 0 << false << false;
    QTest::newRow("Arabic kept") << ar << 1 << false << false;
    QTest::newRow("no Language element, English kept") << "" << 0 << false << false;
    QTest::newRow("English to Arabic, restart now") << en << 1 << true << true;
    QTest::newRow("Arabic to English, restart later") << ar << 0 << true << false;
    QTest::newRow("no Language element to Arabic") << "" << 1 << true << true;
}

void tst_settings::restartOnlyWhenTheLanguageChanges()
{
    QFETCH(QString, language);
    QFETCH(int, choice);
    QFETCH(bool, asks);
    QFETCH(bool, yes);
    QCOMPARE(writeSettings(language), QString());
    open();
    // The combo opens on the stored language, with entry 0 for English and 1 for Arabic. An empty
    // string has no "ar", so a file without a Language element opens on English.
    QCOMPARE(widget<QComboBox>("cmbLanguage")->currentIndex(), language.contains("ar") ? 1 : 0);
    widget<QComboBox>("cmbLanguage")->setCurrentIndex(choice);
    // A backup path is set too, so the restart check can show that settings other than the
    // language were written before the restart.
    QTest::mouseClick(widget<QCheckBox>("chkAutomaticBackup"), Qt::LeftButton);
    widget<QLineEdit>("txtBackupPath")->setText("/srv/backups");
    // The answer is queued only when a question is expected; the count check below catches any
    // question asked when none should be.
    if (asks)
        MessageRecorder::answerNext(yes ? QMessageBox::Yes : QMessageBox::No);

    save();

    const QString code = choice == 1 ? "ar" : "en";
    QCOMPARE(MessageRecorder::messages().size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(MessageRecorder::last().kind, Messages::Question);
        QCOMPARE(MessageRecorder::last().text,
                 QString("UI language has changed, that requires the application to restart. "
                         "Would you like to restart it now?"));
    }
    // The new language is stored whatever the answer; only the restart waits on yes.
    QCOMPARE(settingsValues("Language", "DefaultLanguage"), QStringList{code});
    QVERIFY(window.isNull());
    // One restart for a yes; none for a no or an unchanged language.
    QCOMPARE(restarts.size(), asks && yes ? 1 : 0);
    if (!restarts.isEmpty()) {
        const QStringList arguments = QCoreApplication::arguments();
        // The restart reruns the same command line, program path included, since
        // QCoreApplication::arguments() starts with the program.
        QCOMPARE(restarts.first(), arguments);
        // The new instance finds every setting already in the file.
        QCOMPARE(languageAtRestart, QStringList{code});
        QCOMPARE(backupPathAtRestart, QStringList{"/srv/backups"});
    }
}

void tst_settings::backupFolder()
{
    QCOMPARE(writeSettings("<Language DefaultLanguage=\"en\"/><Backup Path=\"/old\"/>"), QString());
    QStringList captions;
    QString answer;
    // Captures captions and answer by reference, so the test can change the answer between clicks;
    // an empty answer plays a cancelled dialog.
    FileDialogs::getExistingDirectory = [&](QWidget *, const QString &caption, const QString &) {
        captions << caption;
        return answer;
    };
    open();
    auto *path = widget<QLineEdit>("txtBackupPath");
    auto *browse = widget<QToolButton>("btnBrowseBackupPath");
    // A Backup element with a path opens with automatic backup on, and both the path box and the
    // browse button enabled.
    QVERIFY(widget<QCheckBox>("chkAutomaticBackup")->isChecked());
    QVERIFY(path->isEnabled() && browse->isEnabled());
    QCOMPARE(path->text(), QString("/old"));

    // The empty answer leaves the old path in place.
    QTest::mouseClick(browse, Qt::LeftButton); // cancelled
    QCOMPARE(path->text(), QString("/old"));
    answer = "/srv/new";
    QTest::mouseClick(browse, Qt::LeftButton);
    // A chosen folder is shown with the platform's separators.
    QCOMPARE(path->text(), QDir::toNativeSeparators("/srv/new"));
    QCOMPARE(captions, (QStringList{"Choose Path", "Choose Path"}));

    // Turning automatic backup off clears the path and disables both controls.
    QTest::mouseClick(widget<QCheckBox>("chkAutomaticBackup"), Qt::LeftButton);
    QVERIFY(path->text().isEmpty());
    QVERIFY(!path->isEnabled() && !browse->isEnabled());
    save();

    QVERIFY(window.isNull());
    // The Backup element is still written, with an empty Path, rather than left out.
    QCOMPARE(settingsValues("Backup", "Path"), QStringList{""}); // the automatic backup is off
}

ZARPO_TEST_MAIN(tst_settings)
#include "tst_settings.moc"
