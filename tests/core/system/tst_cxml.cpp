/*
 * Tests cXml, the wrapper around an XML configuration file, against a real file in a fresh
 * temporary folder for each test. load() writes the default document when the file is missing, and
 * sets a damaged file aside as path + ".bad" before writing the default. The lookups getAttributes
 * and getElement read the loaded document. Each of setAttributes, addElement, removeElement and
 * removeElementAt writes the file at once, leaves it owner-only, and keeps changes that other
 * instances made to the same file. update() groups changes and writes nothing when its callback
 * returns false. The static takeKeptDamagedFile reports a set-aside file only once.
 */
#include "core/system/cXml.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// A file that cannot be opened reads as an empty array, so a missing file never matches non-empty
// expected content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The owner, group and others bits; Qt adds those of the user running the test.
QFile::Permissions modeOf(const QString &path)
{
    // After the mask, an owner-only file compares equal to ReadOwner | WriteOwner, whichever user
    // runs the test.
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// Returns an empty string on success, or the file name and Qt's error text. Callers wrap it in
// QCOMPARE so that a failed setup prints its reason.
QString writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.fileName() + ": " + file.errorString();
    file.write(bytes);
    return QString();
}

// Compared byte for byte with what load() writes for a missing or damaged file, so the attribute
// order, indentation and final newline all count.
const QByteArray defaultDocument =
    "<AccountingConf AppVersion=\"2.1.0 Beta\">\n"
    " <Author name=\"Zarpo\"/>\n"
    " <Language DefaultLanguage=\"en\"/>\n"
    "</AccountingConf>\n";

// Both Company elements have Database "shop" and differ only in Server, so a lookup by Database
// finds the first one, and a lookup by Server can pick either. TabIndex 10 is the value that a
// refused update must leave in place.
const QByteArray twoCompanies =
    "<AccountingConf AppVersion=\"2.1.0 Beta\">\n"
    " <Company Database=\"shop\" Server=\"first\"/>\n"
    " <Company Database=\"shop\" Server=\"second\"/>\n"
    " <MainWindow TabIndex=\"10\"/>\n"
    "</AccountingConf>\n";
}

class tst_cxml : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingFileGetsTheDefaultDocument();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void firstOfSeveralElementsIsFoundAndChanged();
    void newElementIsAppendedLast();
    void shorterValueLeavesAWellFormedFile();
    void nonAsciiValuesRoundTrip();
    void absentTagGivesNoValues();
    void unwritableFileIsReported();
    void everyWriteIsOwnerOnly();
    void instancesLoadedTogetherKeepEachOthersChanges();
    void refusedUpdateWritesNothing();
    void damagedFileIsToldOnce();

private:
    // Rebuilt by init(), so no test sees a file left by another.
    QString path;
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_cxml::init()
{
    // Replacing the unique_ptr destroys the previous QTemporaryDir, which removes its folder with
    // everything in it.
    dir = std::make_unique<QTemporaryDir>();
    path = QDir(dir->path()).filePath("Config.xml");
}

void tst_cxml::missingFileGetsTheDefaultDocument()
{
    cXml xml(path);
    // The file does not exist yet, so this load is the one that creates it.
    xml.load();
    QCOMPARE(readAll(path), defaultDocument);
    QCOMPARE(xml.getAttributes("Language", "DefaultLanguage"), QStringList{"en"});
    QVERIFY(xml.getAttributes("Company", "Database").isEmpty());
}

void tst_cxml::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("truncated") << QByteArray("<AccountingConf AppVersion=\"2.1.0 Beta\">\n <Company Datab");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("Server=localhost\n");
}

void tst_cxml::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    // An empty file and a file that is not XML count as damaged, just as a truncated one does.
    QCOMPARE(writeAll(path, content), QString());
    // The existing .bad file must be replaced by the newer damaged content, not kept.
    QCOMPARE(writeAll(path + ".bad", "an older damaged file"), QString());

    cXml xml(path);
    xml.load();

    QCOMPARE(readAll(path), defaultDocument);
    QCOMPARE(readAll(path + ".bad"), content);
}

void tst_cxml::firstOfSeveralElementsIsFoundAndChanged()
{
    QCOMPARE(writeAll(path, twoCompanies), QString());
    cXml xml(path);
    xml.load();

    // Matching is case-sensitive and stops at the first match, so "shop" finds Server "first" and
    // "SHOP" finds nothing.
    QCOMPARE(xml.getElement("Company", "Database", "shop").attribute("Server"), QString("first"));
    QVERIFY(xml.getElement("Company", "Database", "SHOP").isNull());
    // No element has Database "none". The null element returned gives back the default passed to
    // attribute(), here "1212".
    QCOMPARE(xml.getElement("Company", "Database", "none").attribute("ServerPort", "1212"), QString("1212"));

    // Only the first Company changes. After the second one is removed, the reload sees one element
    // holding the changed values.
    QVERIFY(xml.setAttributes("Company", {"Server", "ServerPort"}, {"changed", "3306"}));
    QVERIFY(xml.removeElement("Company", "Server", "second"));

    cXml again(path);
    again.load();
    QCOMPARE(again.getAttributes("Company", "Server"), QStringList{"changed"});
    QCOMPARE(again.getAttributes("Company", "ServerPort"), QStringList{"3306"});
    QCOMPARE(again.getAttributes("Company", "Database"), QStringList{"shop"});
}

void tst_cxml::newElementIsAppendedLast()
{
    QCOMPARE(writeAll(path, twoCompanies), QString());
    cXml xml(path);
    xml.load();
    // A tag that is absent is created by setAttributes and appended after the existing children.
    QVERIFY(xml.setAttributes("Backup", {"Path"}, {"/backups"}));
    // addElement appends even when an element with that tag already exists, which is why Company
    // shows up last in the order below.
    QVERIFY(xml.addElement("Company", {"Database"}, {"third"}));

    cXml again(path);
    again.load();
    QStringList tags;
    // Reaches the root through the parent of the new Backup element, so every top-level child is
    // listed.
    const QDomNodeList children = again.getElement("Backup", "Path", "/backups").parentNode().childNodes();
    for (int i = 0; i < children.count(); ++i)
        tags << children.at(i).toElement().tagName();
    QCOMPARE(tags, (QStringList{"Company", "Company", "MainWindow", "Backup", "Company"}));
}

void tst_cxml::shorterValueLeavesAWellFormedFile()
{
    QCOMPARE(writeAll(path, twoCompanies), QString());
    cXml xml(path);
    xml.load();
    // The value "10" becomes "2", so the new document is shorter than the file on disk. Any old
    // tail left behind would make the reload fail and set the file aside.
    QVERIFY(xml.setAttributes("MainWindow", {"TabIndex"}, {"2"}));

    // An empty .bad file is laid down first, so any set-aside on reload would show up as changed
    // content.
    QCOMPARE(writeAll(path + ".bad", ""), QString());
    cXml again(path);
    again.load();
    QCOMPARE(again.getAttributes("MainWindow", "TabIndex"), QStringList{"2"});
    QCOMPARE(readAll(path + ".bad"), QByteArray()); // it parsed: nothing was set aside
}

void tst_cxml::nonAsciiValuesRoundTrip()
{
    // Mixes non-ASCII text with &, < and quotes, all of which must be escaped inside an attribute
    // value and restored on reading.
    const QString folder = QString::fromUtf8("/home/سمير/نسخ احتياطية & <\"copies\">");
    {
        cXml xml(path);
        xml.load();
        QVERIFY(xml.setAttributes("Backup", {"Path"}, {folder}));
        QVERIFY(xml.addElement("Company", {"Database"}, {QString::fromUtf8("شركة_1")}));
    }
    // The writer above has already gone out of scope, so this reads only what reached the disk.
    cXml again(path);
    again.load();
    QCOMPARE(again.getAttributes("Backup", "Path"), QStringList{folder});
    QCOMPARE(again.getAttributes("Company", "Database"), QStringList{QString::fromUtf8("شركة_1")});
}

void tst_cxml::absentTagGivesNoValues()
{
    cXml xml(path);
    xml.load();
    QVERIFY(xml.getAttributes("DefaultCompany", "Database").isEmpty());
    // Even an empty value matches nothing when the tag is absent.
    QVERIFY(xml.getElement("DefaultCompany", "Database", "").isNull());
}

// A folder that does not exist cannot be written by anyone, root included.
void tst_cxml::unwritableFileIsReported()
{
    // The parent folder does not exist, so load cannot create the file, yet the in-memory default
    // still answers lookups.
    const QString unwritable = QDir(dir->path()).filePath("missing/Config.xml");
    cXml xml(unwritable);
    xml.load();
    QVERIFY(!QFile::exists(unwritable));
    QCOMPARE(xml.getAttributes("Language", "DefaultLanguage"), QStringList{"en"});

    // The failed write returns false and does not keep the Company in memory either, as the next
    // line shows.
    QVERIFY(!xml.addElement("Company", {"Database"}, {"shop"}));
    QVERIFY(xml.getAttributes("Company", "Database").isEmpty());
    QVERIFY(!xml.setAttributes("Language", {"DefaultLanguage"}, {"ar"}));
}

// The file holds the companies' server passwords.
void tst_cxml::everyWriteIsOwnerOnly()
{
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    cXml xml(path);
    xml.load();
    // The file created by the first load is already owner-only.
    QCOMPARE(modeOf(path), ownerOnly);

    // A file that an older program left readable by all is mended by the next write.
    QVERIFY(QFile::setPermissions(path, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(xml.setAttributes("Language", {"DefaultLanguage"}, {"ar"}));
    QCOMPARE(modeOf(path), ownerOnly);
    QVERIFY(xml.addElement("Company", {"Database", "ServerPassword"}, {"shop", "secret"}));
    QCOMPARE(modeOf(path), ownerOnly);
    // Removal by index is checked the same way as removal by attribute.
    QVERIFY(xml.removeElementAt("Company", 0));
    QCOMPARE(modeOf(path), ownerOnly);

    // The damaged content holds a password, and the file is left readable by others before load
    // sets it aside.
    QCOMPARE(writeAll(path, "<AccountingConf><Company ServerPassword=\"secret\""), QString());
    QVERIFY(QFile::setPermissions(path, ownerOnly | QFile::ReadOther));
    cXml damaged(path);
    damaged.load();
    // The set-aside copy is owner-only even though the damaged file was not.
    QCOMPARE(modeOf(path + ".bad"), ownerOnly);
    // Takes the recorded name so it does not carry over into a later test.
    cXml::takeKeptDamagedFile();
}

void tst_cxml::instancesLoadedTogetherKeepEachOthersChanges()
{
    QCOMPARE(writeAll(path, twoCompanies), QString());
    cXml first(path);
    cXml second(path);
    // Both instances load the same state before either one writes.
    first.load();
    second.load();

    QVERIFY(first.addElement("Company", {"Database"}, {"added by the first"}));
    QVERIFY(second.setAttributes("Language", {"DefaultLanguage"}, {"ar"}));
    QVERIFY(second.removeElement("Company", "Server", "second"));
    // The first instance writes after the second one's changes are on disk, and its write must
    // keep them.
    QVERIFY(first.setAttributes("MainWindow", {"TabIndex"}, {"3"}));

    // Each object holds what the file holds after its own change.
    QCOMPARE(first.getAttributes("Language", "DefaultLanguage"), QStringList{"ar"});
    cXml again(path);
    again.load();
    // The second Company, removed through the other instance, stays gone, and the one the first
    // instance added comes last.
    QCOMPARE(again.getAttributes("Company", "Database"), (QStringList{"shop", "added by the first"}));
    QCOMPARE(again.getAttributes("Language", "DefaultLanguage"), QStringList{"ar"});
    QCOMPARE(again.getAttributes("MainWindow", "TabIndex"), QStringList{"3"});
}

void tst_cxml::refusedUpdateWritesNothing()
{
    QCOMPARE(writeAll(path, twoCompanies), QString());
    cXml xml(path);
    xml.load();
    // Example: attributes() turns the element at index 1 into the map {Database: shop, Server:
    // second}.
    const QVariantMap second = cXml::attributes(xml.elementAt("Company", 1));
    QCOMPARE(second, (QVariantMap{{"Database", "shop"}, {"Server", "second"}}));
    QVERIFY(xml.hasElementAt("Company", 1, second));
    // hasElementAt is true only when the element at that index has exactly these attributes. Index
    // 0 differs in Server, and index 2 is past the last Company.
    QVERIFY(!xml.hasElementAt("Company", 0, second));
    QVERIFY(!xml.hasElementAt("Company", 2, second));

    // The callback's change is discarded because it returns false, so update reports false.
    QVERIFY(!xml.update([](cXml &file) {
        file.setAttributes("MainWindow", {"TabIndex"}, {"1"});
        return false;
    }));

    QCOMPARE(readAll(path), twoCompanies);
    // The in-memory document is rolled back too, not only the file.
    QCOMPARE(xml.getAttributes("MainWindow", "TabIndex"), QStringList{"10"});
}

void tst_cxml::damagedFileIsToldOnce()
{
    // Takes any name left by an earlier test, so the count below starts at zero.
    cXml::takeKeptDamagedFile();
    QCOMPARE(writeAll(path, "not xml"), QString());
    cXml xml(path);
    xml.load();
    // A second load of the same path must not report the file again.
    xml.load();
    QCOMPARE(cXml::takeKeptDamagedFile(), path + ".bad");
    // Taking the name clears it.
    QCOMPARE(cXml::takeKeptDamagedFile(), QString());
}

ZARPO_TEST_MAIN(tst_cxml)
#include "tst_cxml.moc"
