/*
 * Helpers shared by the windows of documents that keep a header row and a grid of lines: they bind
 * grid cells and header fields to queries, and show a stored header back on those fields.
 * writeHeader and checkStoredLines work on one cDbSave: writeHeader checks save.failed() and
 * checkStoredLines refuses through failWith, and commitOrTell reports why a commit did not
 * succeed. hasChoicesAndLines and headerAmountsFit tell the user what stops a save and return
 * false. The rest remembers combo choices in the program's XML settings, fills an address box from
 * a query and sizes that box to its text.
 */
#include "core/documents/documentlines.h"

#include "core/system/cXml.h"
#include "core/widgets/comboboxes.h"
#include "core/db/connection.h"
#include "core/db/dbsave.h"
#include "core/system/failedreads.h"
#include "core/system/globals.h"
#include "core/documents/linegrid.h"
#include "core/system/messages.h"
#include "core/db/sqlvalues.h"
#include "core/widgets/direction.h"
#include "core/widgets/numberfields.h"
#include "core/widgets/storedfields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace DocumentLines {

// DISTINCT is needed because the join gives one row per price, so a unit with two prices for the
// item would otherwise be listed twice.
const QString unitsOfItemSql = QStringLiteral(
    "select DISTINCT(uom.UomId), UOM from uom inner join itemprices on uom.UOMId = itemprices.UOMId "
    "Where itemprices.ItemId = :id order by uom.UomId");

bool showsDiscountAndTax()
{
    cXml settings(cXml::programSettingsPath());
    // The settings file is loaded again on each call, so a change to it is seen by the next window
    // without a restart.
    settings.load();
    const QStringList shown = settings.getAttributes(QStringLiteral("Preferences"), QStringLiteral("ShowDiscountAndTax"));
    return shown.isEmpty() || QVariant(shown.first()).toBool();
}

QVariant cellOrNull(const cLineGrid *lines, int row, int column)
{
    const QVariant value = lines->value(row, column);
    // An empty cell is bound as a NULL typed as a string, so "" is stored as NULL, not as an empty
    // text.
    return value.isNull() || value.toString().isEmpty() ? QVariant(QVariant::String) : value;
}

QVariant amountOrNull(const cLineGrid *lines, int row, int column)
{
    const QVariant value = cellOrNull(lines, row, column);
    // The amount is read only for a non-empty cell. A blank discount stays NULL rather than
    // becoming 0.00.
    return value.isNull() ? value : lines->amount(row, column).toDecimal();
}

Chosen chosenItems(const cLineGrid *lines, int itemColumn)
{
    Chosen items{QStringLiteral("items"), QStringLiteral("ItemId"), {},
                 QCoreApplication::translate("DocumentLines", "an item of the lines")};
    // One id per row, duplicates kept: two lines of the same item put its id in the list twice.
    for (int row = 0; row < lines->lineCount(); ++row)
        items.ids << lines->value(row, itemColumn);
    return items;
}

cStoredRecord storedDocument(const Document &document, const QString &thisDocument,
                             const QList<cStoredRecord::Rows> &more)
{
    return cStoredRecord(QList<cStoredRecord::Rows>{{document.header, document.headerId, document.headerId},
                                                    {document.details, document.headerId, document.detailsId}}
                             + more,
                         thisDocument);
}

int writeHeader(cDbSave &save, int storedId, const cStoredRecord &loaded,
                const QList<Chosen> &chosen, const QString &insert, const QString &update,
                const std::function<void(QSqlQuery &header)> &bind)
{
    // All chosen records are locked before either statement runs, so a record deleted meanwhile
    // refuses the save before any header row is written.
    for (const Chosen &records : chosen)
        save.lockChosen(records.table, records.idColumn, records.ids, records.what);
    if (storedId == 0) {
        QSqlQuery header = save.prepare(insert);
        bind(header);
        save.exec(header);
        // A new header's id comes from the insert itself.
        return save.lastInsertId();
    }
    // The stored header and lines are locked and compared with `loaded` before the update, so a
    // concurrent change is caught before it is overwritten.
    loaded.lockUnchanged(save, storedId);
    QSqlQuery header = save.prepare(update);
    bind(header);
    // :id is bound after `bind`, so a value that `bind` gave it cannot redirect the update.
    header.bindValue(QStringLiteral(":id"), storedId);
    save.execOnStored(header);
    // 0 lets the caller stop before writing lines for a header that was not updated.
    return save.failed() ? 0 : storedId;
}

void checkStoredLines(cDbSave &save, const Document &document, int id, int lineCount, Money subtotal,
                      const QString &shownJoins)
{
    // COALESCE turns the NULL sum of no lines into 0, so a stored document with no lines matches
    // lineCount 0 and a zero subtotal.
    QSqlQuery stored = save.prepare(
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(%1.Price), 0) FROM %1 %3 WHERE %1.%2 = :id")
            .arg(document.details, document.headerId, shownJoins));
    stored.bindValue(QStringLiteral(":id"), id);
    // A failed or empty count returns without failWith.
    if (!save.exec(stored) || !stored.next())
        return;
    // Both the count and the sum must match. For example, 3 stored lines worth 30.00 against 2
    // shown lines worth 30.00 fail on the count alone.
    if (stored.value(0).toInt() != lineCount || Money::fromDecimal(stored.value(1)) != subtotal)
        save.failWith(cDbSave::recordChangedText(QCoreApplication::translate("DocumentLines", "this document")));
}

bool commitOrTell(cDbSave &save, QWidget *parent)
{
    if (save.commit())
        return true;
    // A line that a refund names stays: its removal would undo the refund's account.
    if (save.errorNumber() == 1451)
        Messages::critical(parent, msgCaption,
                           QCoreApplication::translate("DocumentLines", "A removed line has been refunded and "
                                                                        "cannot be deleted. Nothing was saved."));
    else
        Messages::critical(parent, msgCaption, save.failureText(msgInsertFailed));
    // False in every failed case, after exactly one message box.
    return false;
}

bool hasChoicesAndLines(QWidget *window, const QList<Choice> &choices, int lineCount)
{
    // Failed reads are checked first, so a window that did not load whole is refused before its
    // choices are looked at.
    if (!FailedReads::readWhole(window))
        return false;
    for (const Choice &choice : choices) {
        // Index 0 is the leading entry and -1 is no entry; neither counts as a chosen record.
        if (choice.combo->currentIndex() < 1) {
            Messages::critical(window, msgCaption, choice.missing);
            return false;
        }
    }
    if (lineCount == 0) {
        Messages::critical(window, msgCaption,
                           QCoreApplication::translate("DocumentLines", "Select items by double clicking the first "
                                                                        "empty row below 'Item No' or 'Item' column"));
        return false;
    }
    return true;
}

NamedAmount deposit(const QDoubleSpinBox *field)
{
    return {QCoreApplication::translate("DocumentLines", "Deposit"), Money::fromDouble(field->value())};
}

bool headerAmountsFit(QWidget *window, Money subtotal, Money freight, Money total, const QList<NamedAmount> &more)
{
    const QList<NamedAmount> amounts = QList<NamedAmount>{
        {QCoreApplication::translate("DocumentLines", "Subtotal"), subtotal},
        {QCoreApplication::translate("DocumentLines", "Freight"), freight},
        {QCoreApplication::translate("DocumentLines", "Total"), total}} + more;
    for (const NamedAmount &amount : amounts) {
        // The amounts are checked in list order (subtotal, freight, total, then `more`), and only
        // the first that does not fit is told.
        if (amount.amount.fitsDecimal10())
            continue;
        Messages::critical(window, msgCaption,
                           QCoreApplication::translate("DocumentLines", "The %1 (%2) is larger than a document can "
                                                                        "hold. Nothing was saved.")
                               .arg(amount.name, Direction::isolated(amount.amount.fixedText())));
        return false;
    }
    return true;
}

bool headerAmountsFit(QWidget *window, const HeaderFields &fields, const QList<NamedAmount> &more)
{
    // A spin box's double becomes Money, as bindHeader converts the same fields, so the check
    // judges the values that are stored.
    const auto amount = [](const QDoubleSpinBox *field) { return Money::fromDouble(field->value()); };
    return headerAmountsFit(window, amount(fields.subtotal), amount(fields.freight), amount(fields.total), more);
}

void bindHeader(QSqlQuery &query, const HeaderFields &fields, const QString &partnerKey)
{
    query.bindValue(QStringLiteral(":EmployeeId"), currentEmployeeId);
    query.bindValue(partnerKey, comboItemId(fields.partner));
    query.bindValue(QStringLiteral(":Date"), StoredFields::dateOrNull(fields.date));
    query.bindValue(QStringLiteral(":ShipDate"), StoredFields::dateOrNull(fields.shipDate));
    query.bindValue(QStringLiteral(":Subtotal"), Money::fromDouble(fields.subtotal->value()).toDecimal());
    query.bindValue(QStringLiteral(":Freight"), Money::fromDouble(fields.freight->value()).toDecimal());
    query.bindValue(QStringLiteral(":Total"), Money::fromDouble(fields.total->value()).toDecimal());
    query.bindValue(QStringLiteral(":Comments"), textOrNull(fields.comment->toPlainText()));
}

namespace {
using ShowDate = void (*)(QDateEdit *, const QVariant &);

// A NULL or invalid source date leaves the edit as it was, so the new document keeps its own date.
void copyDate(QDateEdit *edit, const QVariant &date)
{
    if (!date.isNull() && date.toDate().isValid())
        StoredFields::showDate(edit, date);
}

void showHeaderWith(const QSqlQuery &query, const HeaderFields &fields, ShowDate showDate)
{
    // Column 0 is skipped here; it belongs to the caller.
    selectComboItemById(fields.partner, query.value(1));
    showDate(fields.date, query.value(2));
    showDate(fields.shipDate, query.value(3));
    NumberFields::showSum(fields.subtotal, Money::fromDecimal(query.value(4)).toDouble());
    fields.freight->setValue(Money::fromDecimal(query.value(5)).toDouble());
    NumberFields::showSum(fields.total, Money::fromDecimal(query.value(6)).toDouble());
    fields.comment->setPlainText(query.value(7).toString());
}
} // namespace

void showHeader(const QSqlQuery &query, const HeaderFields &fields)
{
    showHeaderWith(query, fields, StoredFields::showDate);
}

void showSourceHeader(const QSqlQuery &query, const HeaderFields &fields)
{
    showHeaderWith(query, fields, copyDate);
}

void datesForNew(const QList<QDateEdit *> &dates, bool showedStored)
{
    // A new document's dates are left as they are.
    if (!showedStored)
        return;
    for (QDateEdit *date : dates)
        StoredFields::showDefaultDate(date, QDate::currentDate());
}

void rememberChoice(cXml &settings, const QString &element, const QComboBox *combo)
{
    // A leading or missing entry gives 0, and data that is not a number also converts to 0. In
    // both cases nothing is written.
    const int id = combo->currentIndex() < 1 ? 0 : combo->currentData().toInt();
    if (id > 0)
        settings.setAttributes(element, {QStringLiteral("Id")}, {QString::number(id)});
}

bool recallChoice(const cXml &settings, const QString &element, QComboBox *combo)
{
    const QStringList kept = settings.getAttributes(element, QStringLiteral("Id"));
    if (kept.isEmpty())
        return false;
    bool isId = false;
    // A kept id that does not parse, such as text, or that is 0 or less, selects index -1. The
    // function still returns true, because something was kept.
    const int id = kept.first().toInt(&isId);
    // findData gives -1 when the id is not among the combo's entries, which clears the choice.
    combo->setCurrentIndex(isId && id > 0 ? combo->findData(id) : -1);
    return true;
}

bool execOrTell(QSqlQuery &query, QWidget *window)
{
    return FailedReads::execOrTell(query, window);
}

void tellSelectFailed(QWidget *window, const QSqlError &error)
{
    FailedReads::tell(window, error);
}

void showAddress(QWidget *window, const QString &sql, const QVariant &id, QPlainTextEdit *shipTo)
{
    // The query runs on the live default connection, outside any cDbSave, so it sees only
    // committed rows.
    QSqlQuery query(liveDefaultConnection());
    query.prepare(sql);
    query.bindValue(QStringLiteral(":id"), id);
    if (!execOrTell(query, window))
        return;
    // With no row, each column still adds an empty string. Four columns then join into three
    // newlines, keeping the box's line count stable.
    const bool found = query.next();
    QStringList address;
    for (int column = 0; column < query.record().count(); ++column)
        address << (found ? query.value(column).toString() : QString());
    shipTo->setPlainText(address.join(QLatin1Char('\n')));
}

void keepAsTallAsItsLines(QPlainTextEdit *shipTo)
{
    const auto fit = [shipTo] {
        const QTextDocument *document = shipTo->document();
        qreal lines = 0;
        // The heights of the laid-out blocks are summed, so a wrapped address line counts for all
        // the rows it takes.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            lines += document->documentLayout()->blockBoundingRect(block).height();
        // The height is at least three line spacings plus the document margins, rounded up, then
        // the frame's top and bottom and a pixel. For example, 16-pixel lines give 48 before
        // margins.
        const QMargins frame = shipTo->contentsMargins();
        // The box scrolls where its lines and margins take more than its inside, less a pixel.
        shipTo->setMaximumHeight(qCeil(qMax(lines, 3.0 * shipTo->fontMetrics().lineSpacing())
                                       + 2 * document->documentMargin())
                                 + 1 + frame.top() + frame.bottom());
    };
    // shipTo is the context object, so the connection ends when the box is destroyed. The first
    // fit follows at once for the text it already holds.
    QObject::connect(shipTo, &QPlainTextEdit::textChanged, shipTo, fit);
    fit();
}

} // namespace DocumentLines
