/*
 * Fills combos from SQL run on the live default connection and notes each read's outcome on the
 * combo through FailedReads. Stored ids or texts that a fill leaves out become extra entries
 * flagged under a private role. Later calls find those entries by that flag to report or remove
 * them, so the select calls must come after the fill. refillAndSelectAdded wraps a refill, puts
 * back the choices of other combos and shows the added record, reading a rule stored as a dynamic
 * property. The width helpers measure each entry once with the combo's font to size the combo and
 * its open list.
 */
#include "core/widgets/comboboxes.h"

#include "core/db/connection.h"
#include "core/system/failedreads.h"
#include "core/system/globals.h"
#include "core/system/messages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

QSqlError fillCombo(QComboBox *combo, const QStringList &leading, const QString &sql, const QVariantMap &values)
{
    // Clearing before adding the leading entries is what leaves only those entries when the read
    // fails.
    combo->clear();
    combo->addItems(leading);
    QSqlQuery query(liveDefaultConnection());
    query.setForwardOnly(true);
    bool ran;
    // With no values the statement runs as given; otherwise it is prepared and each key, such as
    // ":id", is bound as a named placeholder.
    if (values.isEmpty()) {
        ran = query.exec(sql);
    } else {
        ran = query.prepare(sql);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            query.bindValue(value.key(), value.value());
        // A failed prepare keeps ran false and skips exec.
        ran = ran && query.exec();
    }
    if (!ran)
        return FailedReads::noteRead(combo, failureOf(query));
    // Decided once from the result's columns: two or more give an id from column 0 and text from
    // column 1, and any further columns are ignored.
    const bool withIds = query.record().count() > 1;
    while (query.next()) {
        if (withIds)
            combo->addItem(query.value(1).toString(), query.value(0).toInt());
        else
            combo->addItem(query.value(0).toString());
    }
    // A successful read is noted too, with an invalid QSqlError.
    return FailedReads::noteRead(combo, QSqlError());
}

QString accountEntrySql()
{
    return rightToLeft ? QStringLiteral("Concat(AccountNo, ': ', COALESCE(NULLIF(DescriptionAr, ''), Description, ''))")
                       : QStringLiteral("Concat(AccountNo, ': ', COALESCE(Description, ''))");
}

QString accountEntryOfIdSql()
{
    return QStringLiteral("select %1 from accounts where AccountId = :id").arg(accountEntrySql());
}

bool fillComboFromQuery(QComboBox *combo, const QStringList &leading, const QString &sql)
{
    return !fillCombo(combo, leading, sql).isValid();
}

void selectComboItemById(QComboBox *combo, const QVariant &id)
{
    // findData gives -1 for an id no entry carries, and -1 shows no entry.
    combo->setCurrentIndex(id.isNull() ? -1 : combo->findData(id.toInt()));
}

namespace {
// Marks the entries that selectStoredItem and selectStoredText added.
const int notOfferedRole = Qt::UserRole + 1;

// The entry of a stored id that `combo` does not offer, named by `nameSql` where it can be.
QString notOfferedEntry(QComboBox *combo, int id, const QString &nameSql)
{
    if (!nameSql.isEmpty()) {
        QSqlQuery query(liveDefaultConnection());
        query.setForwardOnly(true);
        query.prepare(nameSql);
        query.bindValue(QStringLiteral(":id"), id);
        // The name is used only when the read succeeds and returns a row; otherwise the numbered
        // text follows.
        if (FailedReads::execOrTell(query, combo->window()) && query.next())
            return QCoreApplication::translate("ComboBoxes", "%1 (not in the list)").arg(query.value(0).toString());
    }
    return QCoreApplication::translate("ComboBoxes", "No. %1, not in the list").arg(id);
}
}

void selectStoredItem(QComboBox *combo, const QVariant &id, const QString &nameSql)
{
    if (id.isNull() || id.toInt() <= 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    // Adds at most one entry per id: a second call finds the entry added by the first.
    if (combo->findData(id.toInt()) < 0) {
        combo->addItem(notOfferedEntry(combo, id.toInt(), nameSql), id.toInt());
        // The new entry is the last one, so count() - 1 flags exactly it.
        combo->setItemData(combo->count() - 1, true, notOfferedRole);
    }
    combo->setCurrentIndex(combo->findData(id.toInt()));
}

bool showsStoredItemNotOffered(const QComboBox *combo)
{
    return combo->currentIndex() >= 0 && combo->itemData(combo->currentIndex(), notOfferedRole).toBool();
}

void selectStoredText(QComboBox *combo, const QString &text)
{
    // The match is exact and case-sensitive, so "12" and "12 " count as different texts.
    if (!text.isEmpty() && combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        combo->addItem(text);
        combo->setItemData(combo->count() - 1, true, notOfferedRole);
    }
    combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void removeEntriesNotOffered(QComboBox *combo)
{
    // Read before removing, since removing the shown entry changes the current index.
    const bool shown = showsStoredItemNotOffered(combo);
    // Walking backwards keeps the indices of entries not yet visited unchanged by each removal.
    for (int i = combo->count() - 1; i >= 0; --i) {
        if (combo->itemData(i, notOfferedRole).toBool())
            combo->removeItem(i);
    }
    if (shown)
        combo->setCurrentIndex(0);
}

void selectStoredIndex(QComboBox *combo, int index)
{
    // An out-of-range index falls back to the first entry; index 5 in a three-entry combo shows
    // entry 0.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

QVariant comboItemId(const QComboBox *combo)
{
    const QVariant id = combo->currentData();
    // Leading entries carry no data, and neither does an empty selection; both become a null int,
    // so the bound value is NULL.
    return id.isValid() ? id : QVariant(QVariant::Int);
}

namespace {
const char listingRuleProperty[] = "zarpoListingRule";
}

void setListingRule(QComboBox *combo, const QString &rule)
{
    combo->setProperty(listingRuleProperty, rule);
}

void refillAndSelectAdded(QComboBox *combo, const std::function<void()> &refill, int addedId,
                          const QList<QComboBox *> &keep)
{
    // Taken before the refill, which clears and refills these combos.
    QList<QPair<QVariant, int>> shown;
    for (const QComboBox *other : keep)
        shown.append({other->currentData(), other->currentIndex()});
    bool refilled;
    {
        const FailedReads::Action refilling;
        refill();
        // Is false when a failed read was told while `refilling` was in scope.
        refilled = !refilling.told();
    }
    for (int i = 0; i < keep.size(); ++i) {
        const QVariant id = shown.at(i).first;
        // An entry with an id is found by its id and shows none if the refill dropped it. A
        // leading entry is found by its place: "<Add New>" at 1 stays at 1.
        keep.at(i)->setCurrentIndex(id.isValid() ? keep.at(i)->findData(id) : shown.at(i).second);
    }
    // Not the newest entry: where the list leaves the added record out, that is another one.
    const int added = addedId > 0 ? combo->findData(addedId) : -1;
    combo->setCurrentIndex(added);
    // The box appears only when a record was added, the list lacks it, and no failed read was
    // already told.
    if (addedId <= 0 || added >= 0 || !refilled)
        return;
    const QString rule = combo->property(listingRuleProperty).toString();
    Messages::information(
        combo->window(), msgCaption,
        QCoreApplication::translate("ComboBoxes", "The record just added cannot be chosen here, so none is chosen.")
            + QLatin1Char('\n')
            + (rule.isEmpty()
                   ? QCoreApplication::translate("ComboBoxes", "Another user may have deleted it meanwhile.")
                   : rule));
}

namespace {
// The width of the widest entry's text as Qt's own sizing measures it, each entry once.
int widestEntry(const QComboBox *combo)
{
    const QFontMetrics metrics = combo->fontMetrics();
    // An empty combo counts as seven 'x' characters wide.
    int widest = combo->count() ? 0 : 7 * metrics.horizontalAdvance(QLatin1Char('x'));
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.boundingRect(combo->itemText(i)).width());
    return widest;
}
}

void showEntriesWhole(QComboBox *combo)
{
    QAbstractItemView *list = combo->view();
    // The list's margins around an entry's text, read from its first entry: each entry is
    // measured once, as a choice of thousands of customers asks.
    const QModelIndex first = combo->model()->index(0, combo->modelColumn(), combo->rootModelIndex());
    // The first entry's hint minus its text width gives the margins, which are taken to be the
    // same for every entry. For a hint of 120 and text of 100, that is 20.
    const int margins = first.isValid() ? list->sizeHintForIndex(first).width()
                                              - combo->fontMetrics().boundingRect(combo->itemText(0)).width()
                                        : 0;
    list->setMinimumWidth(widestEntry(combo) + margins + list->verticalScrollBar()->sizeHint().width());
}

void growToWidestEntry(QComboBox *combo)
{
    // Asked for in whole characters of the style's measure: the hint is never narrower than
    // the widest entry, and at most a character wider.
    const int character = combo->fontMetrics().horizontalAdvance(QLatin1Char('X'));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLength);
    // Rounding up: a widest entry of 95 pixels with a 10-pixel 'X' asks for 10 characters, or 100
    // pixels.
    combo->setMinimumContentsLength((widestEntry(combo) + character - 1) / character);
    showEntriesWhole(combo);
}
