/*
 * Helpers for report tests: they copy the built report templates into the test's program folder,
 * find, wait for and close the visible report viewer windows, fill a report's settings panel from
 * "name = value" lines, and drive a PDF export with the save dialog answered in code. Exported
 * PDFs are read back through the pdftotext and pdfinfo command-line tools. Three of the readers
 * pass their text through one normaliser so that it compares with expected strings. Layout is
 * checked from two sides: word order on the rendered web page, and overlapping word boxes in the
 * PDF.
 */
#include "tests/support/reportsupport.h"

#include "core/system/seams.h"
#include "reports/framework/frmReportViewer.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QToolBar>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace ReportSupport {

void copyReportTemplates()
{
    // Templates are looked for under Reports beside the test executable. Each *.Rep file in any
    // subfolder keeps its relative path under the program folder's Reports, e.g.
    // Reports/Sales/a.Rep becomes <program folder>/Reports/Sales/a.Rep.
    const QDir built(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports")));
    QDirIterator templates(built.path(), {QStringLiteral("*.Rep")}, QDir::Files, QDirIterator::Subdirectories);
    while (templates.hasNext()) {
        const QString source = templates.next();
        const QString target = QDir(TestSupport::programFolder()).filePath(QStringLiteral("Reports/") + built.relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy does not overwrite an existing file, so an earlier copy is removed first. A
        // failed copy stops the whole test run.
        QFile::remove(target);
        if (!QFile::copy(source, target))
            qFatal("Cannot copy the report template %s", qPrintable(source));
    }
}

// For each element matching selector whose two word orders differ, returns its words as the source
// gives them, then "=>", then the same words as they are painted top to bottom and left to right.
// Elements holding table cells are passed over, as are texts with a character in the script's
// second character class. An empty list means every checked text reads in order.
QStringList latinTextOutOfOrder(QWebFrame *frame, const QString &selector)
{
    QWebSettings *settings = frame->page()->settings();
    const bool scripts = settings->testAttribute(QWebSettings::JavascriptEnabled);
    // JavaScript is switched on only for this evaluation and set back afterwards, so the page
    // under test keeps its own setting.
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    // A word's box is its range's: the lines are the boxes' tops, a line read by their lefts.
    const QVariant found = frame->evaluateJavaScript(QStringLiteral(R"(
        (function (selector) {
            var found = [];
            var elements = document.querySelectorAll(selector);
            for (var i = 0; i < elements.length; ++i) {
                if (elements[i].querySelector('td, th'))
                    continue; // cells side by side are not one text
                var words = [];
                var walker = document.createTreeWalker(elements[i], NodeFilter.SHOW_TEXT, null, false);
                for (var node = walker.nextNode(); node; node = walker.nextNode()) {
                    var word = /[^\s\u202a-\u202e\u2066-\u2069]+/g, match;
                    while ((match = word.exec(node.data))) {
                        var range = document.createRange();
                        range.setStart(node, match.index);
                        range.setEnd(node, match.index + match[0].length);
                        var box = range.getBoundingClientRect();
                        words.push({text: match[0], top: Math.round(box.top), left: box.left});
                    }
                }
                var text = words.map(function (w) { return w.text; }).join(' ');
                if (!words.length || /[\u0600-\u06ff]/.test(text))
                    continue;
                words.sort(function (a, b) { return a.top - b.top || a.left - b.left; });
                var painted = words.map(function (w) { return w.text; }).join(' ');
                if (painted != text)
                    found.push(text + '  =>  ' + painted);
            }
            return found;
        })(%1)
    )").arg(QLatin1Char('"') + selector + QLatin1Char('"')));
    settings->setAttribute(QWebSettings::JavascriptEnabled, scripts);
    // A failed evaluation, or one that gives anything but a list, becomes one finding. A caller
    // that expects an empty list then fails instead of passing on nothing.
    if (found.type() != QVariant::List)
        return {QStringLiteral("the page's words could not be read")};
    return found.toStringList();
}

QList<frmReportViewer *> openViewers()
{
    QList<frmReportViewer *> viewers;
    // Only visible top-level frmReportViewer windows count; viewers that are hidden but still
    // exist are left out.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *viewer = qobject_cast<frmReportViewer *>(widget))
            if (viewer->isVisible())
                viewers << viewer;
    return viewers;
}

bool waitUntilReady(frmReportViewer *viewer)
{
    // Polls pageReady() while processing events, for up to 10 seconds, and gives false on timeout.
    return QTest::qWaitFor([viewer]() { return viewer->pageReady(); }, 10000);
}

void closeViewers()
{
    for (frmReportViewer *viewer : openViewers())
        viewer->close();
    // Flushing DeferredDelete events destroys every widget queued by deleteLater, so a later
    // openViewers() or the next test does not meet them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each line is "objectName = value". A check box is ticked only by the value "ticked". A combo
// entry is translated in the panel's class context before it is chosen. A line edit is cleared and
// typed into, and a date edit takes an ISO date. Returns the lines that named no supported widget
// or an entry the combo lacks, newline-joined, and empty when every line applied.
QString fillPanel(QWidget *panel, const QString &settings)
{
    QStringList failed;
    for (const QString &line : settings.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The value is taken with section from index 1 onward, so any later " = " stays in it: "a
        // = b = c" gives name "a" and value "b = c".
        const QString name = line.section(QStringLiteral(" = "), 0, 0).trimmed();
        const QString value = line.section(QStringLiteral(" = "), 1);
        QWidget *widget = panel->findChild<QWidget *>(name);
        if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            check->setChecked(value == QLatin1String("ticked"));
        } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
            const QString shown = QCoreApplication::translate(panel->metaObject()->className(), value.toUtf8().constData());
            if (!choose(box, shown).isEmpty())
                failed << line;
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            edit->clear();
            type(edit, value);
        } else if (auto *date = qobject_cast<QDateEdit *>(widget)) {
            date->setDate(QDate::fromString(value, Qt::ISODate));
        } else {
            failed << line;
        }
    }
    return failed.join(QLatin1Char('\n'));
}

void exportPdf(frmReportViewer *viewer, const QString &fileName, int paperIndex, int orientationIndex)
{
    viewer->findChild<QComboBox *>(QStringLiteral("cmbPaperSize"))->setCurrentIndex(paperIndex);
    viewer->findChild<QComboBox *>(QStringLiteral("cmbOrientation"))->setCurrentIndex(orientationIndex);
    // The seam is swapped only around the trigger and restored after. The export must therefore
    // call the dialog inside actionTriggered for fileName to be the answer it gets.
    const FileDialogs::FileFn realDialog = FileDialogs::getSaveFileName;
    FileDialogs::getSaveFileName = [fileName](QWidget *, const QString &, const QString &, const QString &) {
        return fileName;
    };
    auto *toolBar = viewer->findChild<QToolBar *>();
    for (QAction *action : toolBar->actions())
        if (action->text() == frmReportViewer::tr("Export PDF"))
            emit toolBar->actionTriggered(action);
    FileDialogs::getSaveFileName = realDialog;
}

namespace {
// Runs a tool for up to 30 seconds. A timeout, a failure to start or a non-zero exit gives an
// empty string, so callers see no text rather than an error.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString comparable(const QString &pdfOutput)
{
    // Compatibility normalisation folds ligatures and presentation forms into plain characters;
    // after that, the listed code points are stripped.
    QString text = pdfOutput.normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("[\\x{200B}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
    return text;
}
}

QString pdfText(const QString &fileName)
{
    // "-" makes pdftotext write to standard output, which run() captures.
    return comparable(run(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")}));
}

QString pdfPageLayout(const QString &fileName, int page)
{
    const QString number = QString::number(page);
    // Setting both -f and -l to page limits the output to that one page, and -layout keeps words
    // at their positions on the line.
    return comparable(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                        QStringLiteral("-l"), number, fileName, QStringLiteral("-")}));
}

QList<PdfWord> pdfWords(const QString &fileName, int page)
{
    const QString number = QString::number(page);
    // -bbox writes an HTML page with one word element per word, carrying its box. The pattern
    // below reads the four coordinates in that attribute order.
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                                           QStringLiteral("-l"), number, fileName, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    QRegularExpressionMatchIterator found = word.globalMatch(html);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        // A word that is empty after normalising and trimming is dropped.
        const QString text = comparable(match.captured(5)).trimmed();
        if (!text.isEmpty())
            words.append(PdfWord{text, QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                               QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
    }
    return words;
}

// Compares every pair of words on the page once. A pair is reported when at least one word has a
// Latin letter or digit and their boxes overlap by at least 1 in both directions; e.g. boxes
// spanning 10..20 and 19.5..30 across overlap by only 0.5 and are not reported.
QStringList wordsDrawnOverOthers(const QString &fileName, int page)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z0-9]"));
    const QList<PdfWord> words = pdfWords(fileName, page);
    QStringList over;
    for (int a = 0; a < words.size(); ++a)
        for (int b = a + 1; b < words.size(); ++b) {
            if (!words.at(a).text.contains(latin) && !words.at(b).text.contains(latin))
                continue;
            const QRectF overlap = words.at(a).box.intersected(words.at(b).box);
            if (overlap.width() >= 1 && overlap.height() >= 1)
                over << words.at(a).text + QStringLiteral(" over ") + words.at(b).text;
        }
    return over;
}

QString pdfInfo(const QString &fileName, const QString &label)
{
    // pdfinfo prints "Label: value" lines. The label is escaped so that its characters match
    // literally, and an absent label gives an empty string.
    const QString info = run(QStringLiteral("pdfinfo"), {fileName});
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(label) + QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

} // namespace ReportSupport
