/*
 * Connects a purchase invoice's line table to the shared line-grid logic. The constructor maps the
 * purchase columns onto the grid's roles, labels and hides columns, and refits their widths after
 * each recalculation. addItem reads the item and fills the trailing row with its number and name,
 * a quantity of 1, the first unit the units query returns, and the last price paid in that unit.
 * It then moves the cursor to the quantity cell. lastPrice and unitChanged run the query that
 * pricesFrom builds, so the constructor sets it before anything else.
 */
#include "purchasing/purchasegrid.h"

#include "core/widgets/columnroom.h"
#include "core/db/connection.h"
#include "core/system/failedreads.h"
#include "core/system/globals.h"
#include "purchasing/purchasedelegate.h"
#include "purchasing/purchasestorage.h"
#include "core/documents/documentlines.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>

using namespace PurchaseLine;

namespace {
// Tells cLineGrid which purchase columns hold the values it computes and checks with. ItemNo, Uom,
// Date, ItemId and the two percent columns are not given roles here.
cLineGrid::Columns purchaseColumns()
{
    cLineGrid::Columns columns;
    columns.id = DetailId;
    columns.quantity = Quantity;
    columns.unitPrice = UnitPrice;
    columns.discount = Discount;
    columns.tax = Tax;
    columns.total = Price;
    columns.unitId = UomId;
    columns.name = ItemName;
    return columns;
}
}

cPurchaseGrid::cPurchaseGrid(QTableView *view, QStandardItemModel *model, PurchaseDelegate *delegate,
                             const QString &dateHeader, bool showDate, QObject *parent)
    : cLineGrid(model, purchaseColumns(), WithTrailingRow, parent), view(view)
{
    // Must come before any lastPrice call, because lastPrice prepares lastPriceSql.
    pricesFrom(PurchaseStorage::invoice);
    model->setHorizontalHeaderLabels({tr("Item No"), tr("Item"), tr("Quantity"), tr("Unit of Measure"),
                                      tr("Unit Price"), tr("Discount"), tr("Discount %"), tr("Tax"), tr("Tax %"),
                                      tr("Price"), dateHeader, tr("ItemId"), tr("UOMId"), tr("DetailId")});
    view->setModel(model);
    view->setItemDelegate(delegate);
    delegate->setAmountColumns({Quantity, UnitPrice, Discount, Tax, Price});
    keepWithinLimits(delegate, view);
    // Every step relies on the empty row staying last: a header click must not move it.
    view->setSortingEnabled(false);
    for (int column : {DiscountPercent, TaxPercent, ItemId, UomId, DetailId})
        view->hideColumn(column);
    if (!showDate)
        view->hideColumn(Date);
    if (!DocumentLines::showsDiscountAndTax()) {
        view->hideColumn(Discount);
        view->hideColumn(Tax);
    }
    fitColumns();
    connect(this, &cLineGrid::recalculated, this, &cPurchaseGrid::fitColumns);
}

void cPurchaseGrid::pricesFrom(const DocumentLines::Document &document)
{
    // Finds the item's newest details row in that unit, ordered by the document's details id
    // descending. The price depends on the unit, so changing the unit needs a new lookup.
    lastPriceSql = QStringLiteral("Select BasePrice from %1 Where ItemId = :id and UOMId = :uomid "
                                  "order by %2 desc limit 1")
                       .arg(document.details, document.detailsId);
}

void cPurchaseGrid::fitColumns()
{
    // Where room lacks, the item number, the date and the unit give way, to nothing on the
    // smallest screen, before the name's first characters or an amount.
    ColumnRoom::fit(view, {Quantity, UnitPrice, Discount, Tax, Price}, {ItemName}, {Uom, Date, ItemNo},
                    ColumnRoom::Least::Nothing);
}

void cPurchaseGrid::fillLineDefaults(int row)
{
    setValue(row, Quantity, 1);
    QSqlQuery units(liveDefaultConnection());
    units.prepare(DocumentLines::unitsOfItemSql);
    units.bindValue(QStringLiteral(":id"), value(row, ItemId));
    if (!units.exec())
        FailedReads::tell(view, units.lastError());
    // A failed query and an item with no units end the same way: Uom and UomId are set to null and
    // no price is sought. checkLines then flags the line for its missing UomId.
    const bool hasUnit = units.isActive() && units.next();
    setValue(row, Uom, hasUnit ? units.value(1) : QVariant());
    setValue(row, UomId, hasUnit ? units.value(0) : QVariant());
    if (!hasUnit)
        return;

    const QVariant price = lastPrice(row);
    if (!price.isValid())
        return;
    setValue(row, UnitPrice, price);
    // Price equals the unit price here because the quantity is 1 and there is no discount or tax
    // yet.
    setValue(row, Price, price);
    // Held as the amount editors write them, so that they show as amounts.
    for (int column : {Discount, DiscountPercent, Tax, TaxPercent})
        setValue(row, column, 0.0);
}

QVariant cPurchaseGrid::lastPrice(int row)
{
    QSqlQuery last(liveDefaultConnection());
    last.prepare(lastPriceSql);
    last.bindValue(QStringLiteral(":id"), value(row, ItemId));
    last.bindValue(QStringLiteral(":uomid"), value(row, UomId));
    if (!last.exec()) {
        FailedReads::tell(view, last.lastError());
        return QVariant();
    }
    // With no earlier purchase in this unit, the result is an invalid QVariant. fillLineDefaults
    // then leaves the price cells untouched, while unitChanged writes it and so clears the unit
    // price.
    if (!last.next())
        return QVariant();
    return Money::fromDecimal(last.value(0)).toDouble();
}

void cPurchaseGrid::unitChanged(int row)
{
    // A unit price the user typed survives a change of unit. Only a price filled in by the grid is
    // replaced.
    if (isTyped(row, UnitPrice))
        return;
    FailedReads::Action action;
    setValue(row, UnitPrice, lastPrice(row));
}

bool cPurchaseGrid::addItem(int itemId)
{
    FailedReads::Action action;
    QSqlQuery item(liveDefaultConnection());
    item.prepare(QStringLiteral("Select ItemId, ItemNo, ItemName from items Where ItemId = :id"));
    item.bindValue(QStringLiteral(":id"), itemId);
    // An unknown item id returns false and adds no row.
    if (!FailedReads::execOrTell(item, view) || !item.next())
        return false;
    // Filled while it is still the trailing row, so that only the caller's one
    // recalculation follows.
    const int row = addLine([&](int row) {
        setValue(row, ItemId, item.value(0));
        setValue(row, ItemNo, item.value(1));
        setValue(row, ItemName, item.value(2));
        fillLineDefaults(row);
    });
    // The cursor lands on Quantity, the cell most often changed after an item is picked.
    view->setCurrentIndex(model()->index(row, Quantity));
    return true;
}

bool cPurchaseGrid::removeCurrentLine(QWidget *parent)
{
    return askAndRemoveLine(parent, view->currentIndex().row(), ItemName);
}

bool cPurchaseGrid::checkLines(QWidget *parent) const
{
    // A line is accepted only with an item name and a unit id. A line without a unit is reported
    // with noUnitText.
    return cLineGrid::checkLines(parent, ItemName, {{UomId, noUnitText()}});
}
