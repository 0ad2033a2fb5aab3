/*
 * Checks cReport against templates written into the program folder's Reports/<language> folder. It
 * covers which folder is read, how the common tokens and a report's rows are filled and escaped,
 * how query cells become text, how rows split into runs of one key, and how a failed report is
 * told. The globals languageCode, rightToLeft and the company's details are shared with cReport,
 * and init sets them back before every test because several tests change them. The message
 * recorder and the open viewers are cleared around each test, so a count taken in one test sees
 * only its own.
 */
#include "core/system/globals.h"
#include "reports/framework/cReport.h"
#include "tests/support/reportsupport.h"
#include "tests/support/testsupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlQueryModel>

class tst_report : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void templateFolderFollowsTheLanguageCode_data();
    void templateFolderFollowsTheLanguageCode();
    void commonTokensFilledEverywhereCaseSensitively();
    void valuesShowAsTextAndNeverAsPlaceholders();
    void cellTexts_data();
    void cellTexts();
    void groupsAreRunsOfOneKey_data();
    void groupsAreRunsOfOneKey();
    void failuresAreToldAndShowNoPreview_data();
    void failuresAreToldAndShowNoPreview();
};

namespace {
// Builds Reports/<language>/<name> under the program folder, makes its folders and truncates any
// earlier file, so a template left by another test never shows through. Returns an empty string
// when written, else the file name and the error; callers compare it with an empty QString so the
// reason shows in the failure.
QString writeTemplate(const QString &language, const QString &name, const QString &text)
{
    const QString path = QDir(TestSupport::programFolder()).filePath(QStringLiteral("Reports/%1/%2").arg(language, name));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.fileName() + ": " + file.errorString();
    file.write(text.toUtf8());
    return QString();
}

// The page that `templateText` gives with no values of the report's own.
QString filledPage(const QString &templateText, const QHash<QString, QString> &html = {})
{
    // Written to the English folder, so this holds only while languageCode reads English, as init
    // leaves it.
    const QString written = writeTemplate(QStringLiteral("en"), QStringLiteral("Test.Rep"), templateText);
    // A failure returns a marked text instead of the page, so the comparison that follows fails
    // and shows why.
    if (!written.isEmpty())
        return QStringLiteral("<not written: %1>").arg(written);
    cReport report(QStringLiteral("Test.Rep"));
    if (!report.readTemplate())
        return QStringLiteral("<not read>");
    // The html map's keys are exact template fragments; each is replaced by its value as markup,
    // not escaped.
    return report.page({}, html);
}

QString today()
{
    // Formatted with the same dateFormat that the $DATE token is expected to use.
    return QDate::currentDate().toString(dateFormat);
}
}

void tst_report::initTestCase()
{
    // Done once for the class: the statements run in later tests, such as the one on vendors, need
    // its tables.
    TestSupport::freshCompany();
}

void tst_report::init()
{
    // Tests change these globals, so each test starts from English, left to right and known
    // company details.
    languageCode = QStringLiteral("en");
    rightToLeft = false;
    companyName = QStringLiteral("Zarpo Trading");
    companyAddress = QStringLiteral("Cairo");
    companyPhone = QStringLiteral("0100 555 1234");
    // So the failure tests count only the message their own report gives.
    TestSupport::MessageRecorder::clear();
}

void tst_report::cleanup()
{
    // A viewer left open would be counted by the next test's check that none opened.
    ReportSupport::closeViewers();
}

void tst_report::templateFolderFollowsTheLanguageCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("folder");
    // Only the exact lower-case code "ar" picks the Arabic folder; an empty code or "AR" falls
    // back to English.
    QTest::newRow("ar reads the Arabic folder") << "ar" << "ar";
    QTest::newRow("en reads the English folder") << "en" << "en";
    QTest::newRow("an empty code reads the English folder") << "" << "en";
    QTest::newRow("AR in capitals reads the English folder") << "AR" << "en";
}

void tst_report::templateFolderFollowsTheLanguageCode()
{
    QFETCH(QString, code);
    QFETCH(QString, folder);
    // Both folders hold a template of the same name with different text, so the page read shows
    // which one was chosen.
    QCOMPARE(writeTemplate(QStringLiteral("en"), QStringLiteral("Lang.Rep"), QStringLiteral("English page")),
             QString());
    QCOMPARE(writeTemplate(QStringLiteral("ar"), QStringLiteral("Lang.Rep"), QStringLiteral("صفحة عربية")), QString());
    languageCode = code;
    rightToLeft = true; // plays no part in the choice

    // The path is compared first, then the text read from it, so a right path read from the wrong
    // place still fails.
    QCOMPARE(cReport::templatePath(QStringLiteral("Lang.Rep")),
             QDir(TestSupport::programFolder()).filePath(QStringLiteral("Reports/%1/Lang.Rep").arg(folder)));
    cReport report(QStringLiteral("Lang.Rep"));
    QVERIFY(report.readTemplate());
    QCOMPARE(report.page({}), folder == QLatin1String("ar") ? QStringLiteral("صفحة عربية") : QStringLiteral("English page"));
}

void tst_report::commonTokensFilledEverywhereCaseSensitively()
{
    // Every occurrence is filled, repeats too, and a token spelled in another case, such as $date,
    // stays as typed.
    QCOMPARE(filledPage("$DATE|$COMPANY_NAME|$COMPANY_ADDRESS|$COMPANY_PHONE|$DATE|$COMPANY_NAME\n"
                        "$date|$Company_Name|$COMPANY_name"),
             today() + "|Zarpo Trading|Cairo|0100 555 1234|" + today() + "|Zarpo Trading\n"
                 "$date|$Company_Name|$COMPANY_name");
}

// Markup in the company's details or in a cell shows as the characters typed, and a name
// that reads like a token is never filled.
void tst_report::valuesShowAsTextAndNeverAsPlaceholders()
{
    // Both values carry markup and names of tokens. The expected page shows them escaped (< as
    // &lt;, & as &amp;, " as &quot;) and not filled again, so filling must not run over values
    // already put in.
    companyName = QStringLiteral("A<b>& \"Sons\" $DETAILS");
    companyAddress = QStringLiteral("$COMPANY_PHONE $TOTAL_DEBIT");
    QSqlQueryModel model;
    // One row of three text columns; each becomes a cell written as "<td> value </td>", with a
    // blank on either side.
    QVERIFY(cReport::runQuery(model, "SELECT 'A<b>&', '$DETAILS', '$TOTAL_DEBIT $DATE'"));
    // The key is the whole detail cell, so the row replaces it inside the template's own <tr>,
    // which is why the expected page holds <tr><tr>.
    QCOMPARE(filledPage("<h1>$COMPANY_NAME</h1><p>$COMPANY_ADDRESS</p><table><tr><td colspan=\"3\">$DETAILS</td></tr>"
                        "<tr><td>$TOTAL_DEBIT</td></tr></table>",
                        {{"<td colspan=\"3\">$DETAILS</td>", cReport::rows(model)}}),
             "<h1>A&lt;b&gt;&amp; &quot;Sons&quot; $DETAILS</h1><p>$COMPANY_PHONE $TOTAL_DEBIT</p><table><tr>"
             "<tr><td> A&lt;b&gt;&amp; </td><td> $DETAILS </td><td> $TOTAL_DEBIT $DATE </td></tr></tr>"
             "<tr><td>$TOTAL_DEBIT</td></tr></table>");
}

void tst_report::cellTexts_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("row");
    // Decimals drop trailing zeros: 100.00 shows as 100 and 12.50 as 12.5.
    QTest::newRow("an amount of 100.00 as 100") << "CAST(100.00 AS DECIMAL(10,2))" << "<tr><td> 100 </td></tr>";
    QTest::newRow("an amount of 12.50 as 12.5") << "CAST(12.50 AS DECIMAL(10,2))" << "<tr><td> 12.5 </td></tr>";
    QTest::newRow("a negative amount") << "CAST(-0.75 AS DECIMAL(10,2))" << "<tr><td> -0.75 </td></tr>";
    // The double sum is 0.30000000000000004, yet the cell shows 0.3.
    QTest::newRow("a summed 0.1 + 0.2 as 0.3") << "CAST(0.1 AS DOUBLE) + CAST(0.2 AS DOUBLE)" << "<tr><td> 0.3 </td></tr>";
    QTest::newRow("a whole number") << "42" << "<tr><td> 42 </td></tr>";
    // The kind of a NULL decides its text: empty for text and dates, 0 for numbers, with the two
    // blanks kept around it.
    QTest::newRow("NULL text as two blanks") << "CAST(NULL AS CHAR)" << "<tr><td>  </td></tr>";
    QTest::newRow("NULL amount as 0") << "CAST(NULL AS DECIMAL(10,2))" << "<tr><td> 0 </td></tr>";
    QTest::newRow("NULL whole number as 0") << "CAST(NULL AS SIGNED)" << "<tr><td> 0 </td></tr>";
    QTest::newRow("a date in ISO form") << "DATE '2013-05-24'" << "<tr><td> 2013-05-24 </td></tr>";
    QTest::newRow("NULL date as empty text") << "CAST(NULL AS DATE)" << "<tr><td>  </td></tr>";
    // A timestamp keeps the ISO form, with T between the date and the time.
    QTest::newRow("a date and time with a T") << "TIMESTAMP '2013-05-24 10:30:00'"
                                              << "<tr><td> 2013-05-24T10:30:00 </td></tr>";
    QTest::newRow("text as stored, escaped") << "'A<b>&'" << "<tr><td> A&lt;b&gt;&amp; </td></tr>";
    // The web view measures Arabic words that share a text node with anything, a blank
    // too, as if they took no room: each is a node of its own.
    QTest::newRow("Arabic text, a word to a span") << "'شركة النيل'"
                                                  << "<tr><td> <span>شركة</span> <span>النيل</span> </td></tr>";
    QTest::newRow("Arabic beside Latin and digits, each run in a span")
        << "'First3 شركة 12'" << "<tr><td> <span>First3</span> <span>شركة</span> <span>12</span> </td></tr>";
    // The digit groups before the hyphen share one nowrap span; the part after the hyphen stays
    // plain.
    QTest::newRow("a phone's digit groups on one line")
        << "'+20 2 2345 6789 - 0100'" << "<tr><td> <span style=\"white-space: nowrap\">+20 2 2345 6789</span> - 0100 </td></tr>";
    QTest::newRow("columns in the order of the SELECT") << "'b', 'a', 1"
                                                        << "<tr><td> b </td><td> a </td><td> 1 </td></tr>";
}

void tst_report::cellTexts()
{
    QFETCH(QString, select);
    QFETCH(QString, row);
    QSqlQueryModel model;
    // runQuery fills the model and reports whether the statement ran; a false result ends this
    // row.
    QVERIFY(cReport::runQuery(model, "SELECT " + select));
    QCOMPARE(cReport::rows(model), row);
}

void tst_report::groupsAreRunsOfOneKey_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("runs");
    // Runs are half-open, first to end: keys 1,1,2,2,2,3 give 0-2, 2-5 and 5-6, the last closed at
    // the row count.
    QTest::newRow("a change of key opens a group, the last one is kept") << QList<int>{1, 1, 2, 2, 2, 3} << "0-2 2-5 5-6";
    QTest::newRow("one group") << QList<int>{7, 7, 7} << "0-3";
    // A run is a stretch of equal neighbours, not a distinct key, so key 1 gives two runs here.
    QTest::newRow("a key met again later opens a new group") << QList<int>{1, 2, 1} << "0-1 1-2 2-3";
    QTest::newRow("no rows, no groups") << QList<int>{} << "";
}

void tst_report::groupsAreRunsOfOneKey()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, runs);
    QStringList selects;
    // One single-row select per key; ORDER BY Position keeps the given order, which UNION ALL
    // alone does not promise.
    for (int i = 0; i < keys.size(); ++i)
        selects << QStringLiteral("SELECT %1 AS Position, %2 AS GroupKey").arg(i).arg(keys.at(i));
    // An empty list makes no union, so a select that matches nothing gives zero rows with the same
    // two columns.
    const QString sql = keys.isEmpty() ? QStringLiteral("SELECT 0 AS Position, 1 AS GroupKey FROM DUAL WHERE 1 = 0")
                                       : QStringLiteral("SELECT * FROM (%1) AS t ORDER BY Position").arg(selects.join(" UNION ALL "));
    QSqlQueryModel model;
    QVERIFY(cReport::runQuery(model, sql));
    QStringList found;
    // Column 1 is GroupKey; column 0 only fixes the order.
    for (const cReport::Run &run : cReport::runs(model, 1))
        found << QStringLiteral("%1-%2").arg(run.first).arg(run.end);
    QCOMPARE(found.join(' '), runs);
}

void tst_report::failuresAreToldAndShowNoPreview_data()
{
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<bool>("grouped");
    // Native separators are used because the expected message shows the path that way.
    const QString missing = QDir::toNativeSeparators(QDir(TestSupport::programFolder()).filePath("Reports/en/Missing.Rep"));
    for (bool grouped : {false, true}) {
        const QString kind = grouped ? QStringLiteral("grouped: ") : QStringLiteral("flat: ");
        QTest::newRow(qPrintable(kind + "a missing template, with its path"))
            << "Missing.Rep" << "SELECT 1, 2, 3" << QStringList{"Missing.Rep", missing} << grouped;
        // Flat.Rep exists, so here only the statement fails; the message must hold msgSelectFailed
        // and the server's own text.
        QTest::newRow(qPrintable(kind + "a failing statement, with the server's error"))
            << "Flat.Rep" << "SELECT NoSuchColumn FROM vendors" << QStringList{msgSelectFailed, "Unknown column 'NoSuchColumn'"}
            << grouped;
    }
}

void tst_report::failuresAreToldAndShowNoPreview()
{
    QFETCH(QString, templateFile);
    QFETCH(QString, sql);
    QFETCH(QStringList, told);
    QFETCH(bool, grouped);
    // Written for every row, so the failing-statement rows find their template.
    QCOMPARE(writeTemplate("en", "Flat.Rep", "<table><tr><td colspan=\"1\">$DETAILS</td></tr></table>"), QString());

    if (grouped)
        cReport::showGrouped(templateFile, sql, "<td colspan=\"1\">$DETAILS</td>", {"<tr><td>$NAME $ROWS</td></tr>", "$NAME", "$ROWS", {2}, {}});
    else
        cReport::showFlat(templateFile, sql, "<td colspan=\"1\">$DETAILS</td>");

    // A failure opens no viewer and gives exactly one critical message; the message log is printed
    // when an expected part is missing.
    QCOMPARE(ReportSupport::openViewers().size(), 0);
    QCOMPARE(TestSupport::MessageRecorder::messages().size(), 1);
    QCOMPARE(TestSupport::MessageRecorder::last().kind, Messages::Critical);
    for (const QString &part : told)
        QVERIFY2(TestSupport::MessageRecorder::last().text.contains(part), qPrintable(TestSupport::messageLog()));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
ZARPO_TEST_MAIN(tst_report)
#include "tst_report.moc"
