/*
 * Edits one item: its own fields, a grid of prices per price type and unit, and a grid of unit
 * conversions, read from items, itemprices and itemuom and written back in one save. The
 * constructor fills the combos, resets the editor as for a new item and, for a positive id, loads
 * the item and then its two grids. Each grid has its own editors: Add appends a row, a double
 * click holds a row and turns Add into Update, and Remove drops the current row, keeping a stored
 * row's id for deletion. Save checks the input, writes the item and both grids inside one cDbSave,
 * then clears the editor for the next item; itemId is 0 while the item is new.
 */
#include "items/frmItems.h"
#include "ui_frmItems.h"

#include "core/db/connection.h"
#include "core/system/failedreads.h"
#include "core/widgets/comboboxes.h"
#include "core/db/dbsave.h"
#include "core/widgets/direction.h"
#include "core/system/globals.h"
#include "core/documents/linegrid.h"
#include "core/system/messages.h"
#include "core/db/money.h"
#include "core/widgets/numberfields.h"
#include "core/db/sqlvalues.h"
#include "core/widgets/storedfields.h"
#include "core/widgets/textcolumns.h"
#include "items/frmCategories.h"
#include "items/frmUOM.h"
#include "items/validityperiod.h"
#include "partners/frmVendors.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

namespace {
// Positions of the price grid's cells; the id columns hold the values that are bound, while the
// text columns only show the chosen names.
enum PriceColumn { colPriceId, colPriceTypeId, colPriceType, colPriceUomId, colPriceUom, colPrice, colPriceUpdated };
// Positions of the conversion grid's cells. The order differs from loadUnitConversions' SELECT,
// which reads Variance before SmallUOMId, so each value is placed by name, not by position.
enum ConversionColumn {
    colConversionId,
    colBigUnitId,
    colBigUnit,
    colContains,
    colSmallUnitId,
    colSmallUnit,
    colConversionUpdated
};

// The grids' columns that hold ids and change marks, never shown.
const int hiddenPriceColumns[] = {colPriceId, colPriceTypeId, colPriceUomId, colPriceUpdated};
const int hiddenConversionColumns[] = {colConversionId, colBigUnitId, colSmallUnitId, colConversionUpdated};

// Variance is DECIMAL(10,4): six whole digits, as many as an amount of DECIMAL(8,2).
const int conversionPrecision = 8;

// A price in its cell: shown with its cents, as prices are read; the amount in its data.
QTableWidgetItem *priceItem(Money price)
{
    // The data stays the exact amount, which TableLines::amount reads back for Update and for the
    // save; only the shown text is replaced.
    QTableWidgetItem *item = TableLines::amountItem(price);
    item->setText(price.fixedText());
    return item;
}

// A number of small units: its exact decimal text in the data, bound as it stands, and
// shown in its shortest form (12 for 12.0000, 0.5 for 0.50).
QTableWidgetItem *containsItem(double contains, int decimals)
{
    // With 4 decimals, 12 gives "12.0000" and loses all four zeros and then the dot, giving "12";
    // 0.5 gives "0.5000", then "0.5".
    QString text = QString::number(contains, 'f', decimals);
    // The check matters when decimals is 0: "120" has no dot, and stripping its zeros would turn
    // it into "12".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // The trimmed text itself is the data, so saveUnitConversions binds this string as Variance,
    // not a double.
    QTableWidgetItem *item = TableLines::valueItem(text);
    // Trailing alignment keeps the number column lined up like the price amounts.
    item->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    return item;
}

// The row, other than `skippedRow`, that holds this pair of ids; -1 when none does. No
// item gets two prices for one price type and unit, nor two conversions of one pair.
int rowWithPair(const QTableWidget *grid, int firstColumn, const QVariant &first, int secondColumn,
                const QVariant &second, int skippedRow)
{
    // A linear scan that compares QVariants by value. The first match wins, which is enough
    // because no grid ever holds two rows with one pair.
    for (int row = 0; row < grid->rowCount(); ++row)
        if (row != skippedRow && TableLines::data(grid, row, firstColumn) == first
            && TableLines::data(grid, row, secondColumn) == second)
            return row;
    // Passing -1 as skippedRow checks every row, as Add does; Update passes its held row so a row
    // may keep its own pair.
    return -1;
}

// The row that Add or Update writes: the held row, or a new one at the end.
int rowToWrite(QTableWidget *grid, bool updateMode, int editRow)
{
    // The held row is overwritten in place, so its stored id, if any, is kept.
    if (updateMode)
        return editRow;
    const int row = grid->rowCount();
    // Appended at the end; the caller marks it as not yet stored.
    grid->insertRow(row);
    return row;
}

// A stored row changed in the editors: the save updates it by its id.
void markUpdated(QTableWidget *grid, int row, int idColumn, int updatedColumn)
{
    // The id column tells the save which row changed, and the hidden updated column records the
    // change.
    TableLines::markChanged(grid, row, idColumn);
    grid->setItem(row, updatedColumn, new QTableWidgetItem(QStringLiteral("updated")));
}

// Takes the current row out of `grid`, remembering a stored row's id for the save; false
// when no row is current.
bool removeCurrentRow(QTableWidget *grid, int idColumn, QList<QVariant> &removedIds)
{
    const int row = grid->currentRow();
    if (row < 0)
        return false;
    // A row added since the load has no valid stored id, so it simply disappears and the save
    // deletes nothing for it.
    const QVariant id = TableLines::storedId(grid, row, idColumn);
    if (id.isValid())
        removedIds.append(id);
    grid->removeRow(row);
    return true;
}
}

// The `stored` object is told the three tables of an item, each with its parent column and key, so
// that updateItem can check them before writing.
frmItems::frmItems(QWidget *parent, int itemId)
    : QDialog(parent), ui(new Ui::frmItems), itemId(0),
      stored({{QStringLiteral("items"), QStringLiteral("ItemId"), QStringLiteral("ItemId")},
              {QStringLiteral("itemprices"), QStringLiteral("ItemId"), QStringLiteral("ItemPriceId")},
              {QStringLiteral("itemuom"), QStringLiteral("ItemId"), QStringLiteral("ItemUOMId")}},
             tr("this item"))
{
    ui->setupUi(this);
    // A fixed-size dialog with only a close button.
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (rightToLeft)
        setLayoutDirection(Qt::RightToLeft);
    // A server that is gone fails every list and the item alike: one box.
    const FailedReads::Action opening;
    // The combos are filled before on_btnNew_clicked, which selects their first entry, and before
    // loadItem, which selects stored ids among them.
    fillCategories();
    fillItemTypes();
    fillVendors();
    fillPriceTypes();
    fillUnits();
    // Ids and change marks stay in the cells so Update and the save can read them, but they are
    // never shown.
    for (int column : hiddenPriceColumns)
        ui->tblPrices->hideColumn(column);
    for (int column : hiddenConversionColumns)
        ui->tblUOM->hideColumn(column);
    // The amount columns get the same direction handling as the amount fields.
    Direction::applyTo(ui->tblPrices)->setAmountColumns({colPrice});
    Direction::applyTo(ui->tblUOM)->setAmountColumns({colContains});
    // Prices use the default precision; the variance uses conversionPrecision.
    NumberFields::setupAmount(ui->txtPrice);
    NumberFields::setupAmount(ui->dblVariance, conversionPrecision);
    // Each field is limited to its items column, with the label that names it.
    TextColumns::limit(QStringLiteral("items"), {{ui->txtItemNo, QStringLiteral("ItemNo"), ui->label},
                                                 {ui->txtItemName, QStringLiteral("ItemName"), ui->label_4},
                                                 {ui->txtBarcode, QStringLiteral("Barcode"), ui->label_3},
                                                 {ui->txtVendorItemNo, QStringLiteral("VendorItemNo"), ui->label_11}});
    // The editor always opens on the first tab.
    ui->tabWidget->setCurrentIndex(0);
    // Called while itemId is still 0, because on_btnNew_clicked zeroes it; the given id is set
    // only afterwards, and it is loaded only when positive.
    on_btnNew_clicked();
    this->itemId = itemId;
    if (itemId > 0)
        loadItem();
    // An invisible default button that does nothing: Return in a field neither saves
    // nor clears the item.
    ui->btnAcceptButton->setDefault(true);
}

// The Ui object is created in the constructor and owned here.
frmItems::~frmItems()
{
    delete ui;
}

// The first entry, <Add New>, opens the category dialog through on_cmbCategory_activated.
void frmItems::fillCategories()
{
    fillCombo(ui->cmbCategory, {tr("<Add New>")},
              QStringLiteral("select ItemCategoryId, Category from itemcategories"));
}

// No extra entry: item types cannot be added from here.
void frmItems::fillItemTypes()
{
    fillCombo(ui->cmbType, {}, QStringLiteral("select TypeId, Type from itemtypes"));
}

void frmItems::fillVendors()
{
    fillCombo(ui->cmbDefaultVendor, {tr("<Add New>")}, QStringLiteral("select VendorId, VendorName from vendors"));
}

// Also no <Add New>, which is why on_btnAddPrice_clicked takes the price type from currentData as
// it stands.
void frmItems::fillPriceTypes()
{
    fillCombo(ui->cmbPriceType, {}, QStringLiteral("select PriceTypeId, PriceType from pricetypes"));
}

// Also called again after a unit is added from any unit combo.
void frmItems::fillUnits()
{
    fillCombo(ui->cmbUOM, {tr("<Add New>")}, QStringLiteral("select UomId, UOM from uom"));
    // One read serves the three unit combos.
    for (QComboBox *units : {ui->cmbBigUnits, ui->cmbSmallUnits}) {
        // Cleared first so a second fill does not double the entries. Text and data are both
        // copied, <Add New> included, so index 0 of the big and small combos also adds a unit.
        units->clear();
        for (int i = 0; i < ui->cmbUOM->count(); ++i)
            units->addItem(ui->cmbUOM->itemText(i), ui->cmbUOM->itemData(i));
    }
}

// Only the first entry, <Add New>, reacts; after the dialog the categories are read again.
void frmItems::on_cmbCategory_activated(int index)
{
    if (index == 0)
        addNewComboItem<frmCategories>(ui->cmbCategory, [this] { fillCategories(); });
}

// As with categories, a vendor added here is offered at once.
void frmItems::on_cmbDefaultVendor_activated(int index)
{
    if (index == 0)
        addNewComboItem<frmVendors>(ui->cmbDefaultVendor, [this] { fillVendors(); });
}

// A unit added from one unit combo is offered by all three; the other two keep what
// they showed.
void frmItems::on_cmbUOM_activated(int index)
{
    // The two other combos are passed so they keep their choice after the shared refill.
    if (index == 0)
        addNewComboItem<frmUOM>(ui->cmbUOM, [this] { fillUnits(); }, {ui->cmbBigUnits, ui->cmbSmallUnits});
}

// Same refill as the main unit combo, with the other two combos keeping their choice.
void frmItems::on_cmbBigUnits_activated(int index)
{
    if (index == 0)
        addNewComboItem<frmUOM>(ui->cmbBigUnits, [this] { fillUnits(); }, {ui->cmbUOM, ui->cmbSmallUnits});
}

// Same again for the small unit.
void frmItems::on_cmbSmallUnits_activated(int index)
{
    if (index == 0)
        addNewComboItem<frmUOM>(ui->cmbSmallUnits, [this] { fillUnits(); }, {ui->cmbUOM, ui->cmbBigUnits});
}

// Copies the item number into the barcode only while the barcode is empty; once it is filled, a
// later change to the number leaves it alone.
void frmItems::on_txtItemNo_editingFinished()
{
    if (ui->txtBarcode->text().isEmpty())
        ui->txtBarcode->setText(ui->txtItemNo->text());
}

// Active, the validity period and the unit-conversion editors stay as they were, ready
// for a run of similar items.
void frmItems::on_btnNew_clicked()
{
    // Whatever read failed for the last item no longer blocks saving the new one.
    FailedReads::forgetRecordRead(this);
    // A ticked or cleared box stays as it is; a partly ticked one, left from a NULL stored value,
    // becomes ticked.
    StoredFields::keepCheckForNew(ui->chkIsActive, true);
    ui->txtBarcode->clear();
    ui->txtItemName->clear();
    ui->txtItemNo->clear();
    ui->txtPrice->setValue(0);
    ui->txtVendorItemNo->clear();
    // The warranty starts at 0 for every new item.
    ui->txtWarranty->setValue(0);
    for (QComboBox *combo : {ui->cmbCategory, ui->cmbDefaultVendor, ui->cmbPriceType, ui->cmbType, ui->cmbUOM}) {
        // Entries that the combo does not offer are taken out before the first entry is chosen.
        removeEntriesNotOffered(combo);
        combo->setCurrentIndex(0);
    }
    // The ids of removed rows belong to the item being left, so the next save must not delete
    // them.
    removedPriceIds.clear();
    removedConversionIds.clear();
    endPriceUpdate();
    endConversionUpdate();
    // With itemId at 0, the next save inserts a new item rather than updating.
    itemId = 0;
    // Both grids are emptied; no stored id survives into the new item.
    ui->tblPrices->setRowCount(0);
    ui->tblUOM->setRowCount(0);
}

// Keeps the dialog open; after a good save the editor is cleared for another item.
void frmItems::on_btnSave_clicked()
{
    saveItem();
}

// Closes only when the save succeeded, so a failed save leaves the input to be corrected.
void frmItems::on_btnSaveAndClose_clicked()
{
    if (saveItem())
        close();
}

// Checks run in order, and only the first failure is reported.
bool frmItems::validateItem()
{
    // A name of only spaces counts as empty.
    if (ui->txtItemName->text().trimmed().isEmpty()) {
        Messages::critical(this, msgCaption, tr("Item name must be specified"));
        return false;
    }
    // A null id here means no category is chosen, which is also the case when loadItem finds no
    // entry for a deleted category.
    if (comboItemId(ui->cmbCategory).isNull()) {
        Messages::critical(this, msgCaption, tr("Item category must be specified"));
        return false;
    }
    // A longer period would wrap around in the column and store a shorter one.
    if (validityInDays() > ValidityPeriod::maxDays) {
        // The combo's index is the ValidityPeriod unit, so its text names the same unit as the
        // limit shown.
        const auto unit = ValidityPeriod::Unit(ui->cmbExpirePeriod->currentIndex());
        Messages::critical(this, msgCaption,
                           tr("The validity can be at most %1 %2.")
                               .arg(ValidityPeriod::maxNumber(unit))
                               .arg(ui->cmbExpirePeriod->currentText()));
        return false;
    }
    return true;
}

// One transaction: a failed step leaves nothing of the item written, and the editor
// keeps what was typed and stays new or editing, so a second Save neither duplicates
// nor loses it.
bool frmItems::saveItem()
{
    // Nothing is written when a read failed, when the item is invalid, or when a text or number
    // does not fit its column.
    if (!FailedReads::readWhole(this) || !validateItem() || !TextColumns::storable(this) || !NumberFields::storable(this))
        return false;
    cDbSave save;
    // The item lists show an item only with its category: one deleted meanwhile would
    // hide the item from every list.
    save.lockChosen(QStringLiteral("itemcategories"), QStringLiteral("ItemCategoryId"), {comboItemId(ui->cmbCategory)},
                    tr("the chosen category"));
    // For an update the id is the one that was loaded; for an insert it is the new key, which both
    // grids then use as their parent id.
    int id = itemId;
    if (itemId != 0)
        updateItem(save);
    else
        id = insertItem(save);
    // Prices are written before conversions, but within the same transaction.
    savePrices(save, id);
    saveUnitConversions(save, id);
    // Only the commit's result is checked; steps that failed before it are reported here through
    // the save's own failure text.
    if (!save.commit()) {
        Messages::critical(this, msgCaption, save.failureText(msgInsertFailed));
        return false;
    }
    // A successful save clears the editor, so Save always leaves a new, empty item.
    on_btnNew_clicked();
    return true;
}

// Returns the key the server gives the new row; the prices and conversions are inserted under it.
int frmItems::insertItem(cDbSave &save)
{
    QSqlQuery query = save.prepare(QStringLiteral(
        "INSERT INTO items (ItemNo, ItemName, TypeId, Barcode, CategoryId, Warranty, IsActive, DefaultVendorId, "
        "VendorItemNo, ValidityInDays) VALUES (:ItemNo, :ItemName, :TypeId, :Barcode, :CategoryId, :Warranty, "
        ":IsActive, :DefaultVendorId, :VendorItemNo, :ValidityInDays)"));
    // Binds the same values that an update writes.
    bindItem(query);
    save.exec(query);
    // The id is needed because savePrices and saveUnitConversions bind it as :ItemId.
    return save.lastInsertId();
}

void frmItems::updateItem(cDbSave &save)
{
    // The check runs before the update, against the state that loadItem remembered.
    stored.lockUnchanged(save, itemId);
    QSqlQuery query = save.prepare(QStringLiteral(
        "UPDATE items SET ItemNo = :ItemNo, ItemName = :ItemName, TypeId = :TypeId, Barcode = :Barcode, "
        "CategoryId = :CategoryId, Warranty = :Warranty, IsActive = :IsActive, DefaultVendorId = :DefaultVendorId, "
        "VendorItemNo = :VendorItemNo, ValidityInDays = :ValidityInDays  Where ItemId = :id "));
    // :id is the item's key, bound apart from the fields that bindItem fills.
    query.bindValue(QStringLiteral(":id"), itemId);
    bindItem(query);
    // Unlike insertItem's exec, the write is made on a stored row, so a vanished item fails the
    // save instead of updating nothing.
    save.execOnStored(query);
}

void frmItems::bindItem(QSqlQuery &query) const
{
    // Every text field goes through textOrNull.
    query.bindValue(QStringLiteral(":ItemNo"), textOrNull(ui->txtItemNo->text()));
    query.bindValue(QStringLiteral(":ItemName"), textOrNull(ui->txtItemName->text()));
    query.bindValue(QStringLiteral(":TypeId"), comboItemId(ui->cmbType));
    query.bindValue(QStringLiteral(":Barcode"), textOrNull(ui->txtBarcode->text()));
    query.bindValue(QStringLiteral(":CategoryId"), comboItemId(ui->cmbCategory));
    // The warranty is bound as the spin box's integer value.
    query.bindValue(QStringLiteral(":Warranty"), ui->txtWarranty->value());
    // A partly ticked box is bound as NULL, so a stored NULL is written back unchanged.
    query.bindValue(QStringLiteral(":IsActive"), StoredFields::checkOrNull(ui->chkIsActive));
    query.bindValue(QStringLiteral(":DefaultVendorId"), comboItemId(ui->cmbDefaultVendor));
    query.bindValue(QStringLiteral(":VendorItemNo"), textOrNull(ui->txtVendorItemNo->text()));
    // The period as days, computed the same way validateItem checked it.
    query.bindValue(QStringLiteral(":ValidityInDays"), validityInDays());
}

// Reads the item with SELECT * and takes its values by position, so the order of the items table's
// columns matters here.
void frmItems::loadItem()
{
    // Remembered before any read, so that updateItem can later check these rows against what was
    // shown.
    stored.remember(itemId);
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("Select * from items where itemId = :id"));
    query.bindValue(QStringLiteral(":id"), itemId);
    // A failed read leaves the editor as on_btnNew_clicked left it, and FailedReads then blocks
    // saving.
    if (!FailedReads::execNoted(this, query))
        return;
    // An item that is gone shows as a new one would; saving it then fails with the
    // message that another user deleted it.
    if (!query.next())
        return;
    ui->txtItemNo->setText(query.value(1).toString());
    ui->txtItemName->setText(query.value(2).toString());
    selectStoredItem(ui->cmbType, query.value(3));
    ui->txtBarcode->setText(query.value(4).toString());
    // A category deleted since shows no entry, so Save asks for a category.
    selectComboItemById(ui->cmbCategory, query.value(5));
    // The stored value is shown even if it lies outside the field's range, with its label passed
    // along.
    NumberFields::showStored(ui->txtWarranty, query.value(6).toInt(), ui->label_6);
    // A NULL IsActive shows as partly ticked and is bound back as NULL unless the user clicks it.
    StoredFields::showCheck(ui->chkIsActive, query.value(7));
    selectStoredItem(ui->cmbDefaultVendor, query.value(8));
    ui->txtVendorItemNo->setText(query.value(9).toString());
    // The stored days are split back into a number and a unit.
    setValidity(query.value(10).toInt());
    // Conversions are read only when prices were read; after a failed read the second grid stays
    // empty.
    if (loadPrices())
        loadUnitConversions();
}

// With no unit chosen the validity is 0 days.
int frmItems::validityInDays() const
{
    const int unit = ui->cmbExpirePeriod->currentIndex();
    if (unit < 0)
        return 0;
    return ValidityPeriod{ui->numExpirePeriod->value(), ValidityPeriod::Unit(unit)}.days();
}

// The reverse of validityInDays: the number and unit that fromDays gives are shown in their two
// fields.
void frmItems::setValidity(int days)
{
    const ValidityPeriod period = ValidityPeriod::fromDays(days);
    ui->cmbExpirePeriod->setCurrentIndex(period.unit);
    NumberFields::showStored(ui->numExpirePeriod, period.number, ui->label_17);
}

// Adds a new price row, or rewrites the row held by a double click; the unit must be chosen, while
// the price type is taken as it stands.
void frmItems::on_btnAddPrice_clicked()
{
    const QVariant unitId = comboItemId(ui->cmbUOM);
    if (unitId.isNull()) {
        Messages::critical(this, msgCaption, tr("Select Unit of measure for this price"));
        return;
    }
    const QVariant priceTypeId = ui->cmbPriceType->currentData();
    QTableWidget *grid = ui->tblPrices;
    // A pair that another row holds is left alone, the editors keeping what was typed.
    if (rowWithPair(grid, colPriceTypeId, priceTypeId, colPriceUomId, unitId, priceUpdateMode ? priceEditRow : -1) >= 0)
        return;
    // Rows added here get an invalid stored id, so the save inserts them.
    const int row = rowToWrite(grid, priceUpdateMode, priceEditRow);
    if (!priceUpdateMode)
        TableLines::setStoredId(grid, row, colPriceId, QVariant());
    grid->setItem(row, colPriceTypeId, TableLines::valueItem(priceTypeId));
    grid->setItem(row, colPriceType, new QTableWidgetItem(ui->cmbPriceType->currentText()));
    grid->setItem(row, colPriceUomId, TableLines::valueItem(unitId));
    grid->setItem(row, colPriceUom, new QTableWidgetItem(ui->cmbUOM->currentText()));
    // The typed double becomes Money before it reaches the cell, so the grid holds the same amount
    // that is bound.
    grid->setItem(row, colPrice, priceItem(Money::fromDouble(ui->txtPrice->value())));
    // Only an edited row is marked; a new row is already an insert.
    if (priceUpdateMode)
        markUpdated(grid, row, colPriceId, colPriceUpdated);
    // The unit and price are reset, but the price type stays for the next price.
    ui->cmbUOM->setCurrentIndex(0);
    ui->txtPrice->setValue(0);
    endPriceUpdate();
}

// Puts the row's values back in the editors and holds the row; the next Add rewrites it.
void frmItems::on_tblPrices_doubleClicked(const QModelIndex &index)
{
    const int row = index.row();
    selectComboItemById(ui->cmbPriceType, TableLines::data(ui->tblPrices, row, colPriceTypeId));
    selectComboItemById(ui->cmbUOM, TableLines::data(ui->tblPrices, row, colPriceUomId));
    // The amount comes from the cell's data, not its text.
    ui->txtPrice->setValue(TableLines::amount(ui->tblPrices, row, colPrice).toDouble());
    priceEditRow = row;
    priceUpdateMode = true;
    ui->btnAddPrice->setText(tr("Update"));
}

// A removal moves the rows below up, so a row held for Update is let go rather than
// leaving Update to write whatever row now stands at its place.
void frmItems::on_btnRemove_clicked()
{
    if (removeCurrentRow(ui->tblPrices, colPriceId, removedPriceIds))
        endPriceUpdate();
}

// Lets go of the held row; the next Add appends.
void frmItems::endPriceUpdate()
{
    priceUpdateMode = false;
    priceEditRow = -1;
    ui->btnAddPrice->setText(tr("Add"));
}

// Collects the first problem found, so only one message is shown.
bool frmItems::validateUnitConversion()
{
    QString problem;
    if (comboItemId(ui->cmbBigUnits).isNull())
        problem = tr("Select big unit");
    else if (comboItemId(ui->cmbSmallUnits).isNull())
        problem = tr("Select small unit");
    else if (comboItemId(ui->cmbBigUnits) == comboItemId(ui->cmbSmallUnits))
        problem = tr("Big unit and small unit must be different");
    if (problem.isEmpty())
        return true;
    Messages::critical(this, msgCaption, problem);
    return false;
}

// Works like on_btnAddPrice_clicked, except that the editors keep their values afterwards, ready
// for another item's conversion.
void frmItems::on_btnAddUOM_clicked()
{
    if (!validateUnitConversion())
        return;
    const QVariant bigUnitId = comboItemId(ui->cmbBigUnits);
    const QVariant smallUnitId = comboItemId(ui->cmbSmallUnits);
    QTableWidget *grid = ui->tblUOM;
    if (rowWithPair(grid, colBigUnitId, bigUnitId, colSmallUnitId, smallUnitId,
                    conversionUpdateMode ? conversionEditRow : -1) >= 0)
        return;
    const int row = rowToWrite(grid, conversionUpdateMode, conversionEditRow);
    if (!conversionUpdateMode)
        TableLines::setStoredId(grid, row, colConversionId, QVariant());
    grid->setItem(row, colBigUnitId, TableLines::valueItem(bigUnitId));
    grid->setItem(row, colBigUnit, new QTableWidgetItem(ui->cmbBigUnits->currentText()));
    // The spin box's own decimals decide how the number is written before its trailing zeros are
    // trimmed.
    grid->setItem(row, colContains, containsItem(ui->dblVariance->value(), ui->dblVariance->decimals()));
    grid->setItem(row, colSmallUnitId, TableLines::valueItem(smallUnitId));
    grid->setItem(row, colSmallUnit, new QTableWidgetItem(ui->cmbSmallUnits->currentText()));
    if (conversionUpdateMode)
        markUpdated(grid, row, colConversionId, colConversionUpdated);
    endConversionUpdate();
}

// The variance is read back from the cell's text data as a double.
void frmItems::on_tblUOM_doubleClicked(const QModelIndex &index)
{
    const int row = index.row();
    selectComboItemById(ui->cmbBigUnits, TableLines::data(ui->tblUOM, row, colBigUnitId));
    selectComboItemById(ui->cmbSmallUnits, TableLines::data(ui->tblUOM, row, colSmallUnitId));
    ui->dblVariance->setValue(TableLines::data(ui->tblUOM, row, colContains).toDouble());
    conversionEditRow = row;
    conversionUpdateMode = true;
    ui->btnAddUOM->setText(tr("Update"));
}

// As with prices, a removal lets go of any held row.
void frmItems::on_btnRemoveUOM_clicked()
{
    if (removeCurrentRow(ui->tblUOM, colConversionId, removedConversionIds))
        endConversionUpdate();
}

void frmItems::endConversionUpdate()
{
    conversionUpdateMode = false;
    conversionEditRow = -1;
    ui->btnAddUOM->setText(tr("Add"));
}

// Inside the item's save: the rows of a new item all go in under its new id; an
// existing item's removed rows are deleted, added ones inserted and changed ones updated.
void frmItems::savePrices(cDbSave &save, int id)
{
    // The three statements share :ItemId through parentPlaceholder; TableLines::write picks
    // insert, update or delete for each row by its stored id, its change mark and the removed ids.
    LineStatements sql;
    sql.insert = QStringLiteral("INSERT INTO itemprices (ItemId, PriceTypeId, UOMId, Price)  "
                                "VALUES (:ItemId, :PriceTypeId, :UOMId, :Price)");
    sql.update = QStringLiteral("UPDATE itemprices SET PriceTypeId = :PriceTypeId, UOMId = :UOMId, Price = :Price  "
                                "WHERE ItemPriceId = :id");
    sql.remove = QStringLiteral("Delete from itemprices Where ItemPriceId = :id");
    sql.parentPlaceholder = QStringLiteral(":ItemId");
    sql.parentId = id;
    const QTableWidget *grid = ui->tblPrices;
    TableLines::write(save, grid, colPriceId, removedPriceIds, sql, [grid](LineValues &line, int row) {
        line.bindValue(QStringLiteral(":PriceTypeId"), TableLines::data(grid, row, colPriceTypeId));
        line.bindValue(QStringLiteral(":UOMId"), TableLines::data(grid, row, colPriceUomId));
        // The price is bound as a decimal from Money, not as a double.
        line.bindValue(QStringLiteral(":Price"), TableLines::amount(grid, row, colPrice).toDecimal());
    });
}

void frmItems::saveUnitConversions(cDbSave &save, int id)
{
    LineStatements sql;
    sql.insert = QStringLiteral("INSERT INTO itemuom (ItemId, BigUOMId, SmallUOMId, Variance) "
                                "VALUES (:ItemId, :BigUOMId, :SmallUOMId, :Variance)");
    sql.update = QStringLiteral("UPDATE itemuom SET BigUOMId = :BigUOMId, SmallUOMId = :SmallUOMId, "
                                "Variance = :Variance  WHERE ItemUOMId = :id");
    sql.remove = QStringLiteral("Delete from itemuom Where ItemUOMId = :id");
    sql.parentPlaceholder = QStringLiteral(":ItemId");
    sql.parentId = id;
    const QTableWidget *grid = ui->tblUOM;
    TableLines::write(save, grid, colConversionId, removedConversionIds, sql, [grid](LineValues &line, int row) {
        line.bindValue(QStringLiteral(":BigUOMId"), TableLines::data(grid, row, colBigUnitId));
        line.bindValue(QStringLiteral(":SmallUOMId"), TableLines::data(grid, row, colSmallUnitId));
        // Variance is bound as the trimmed text that containsItem stored.
        line.bindValue(QStringLiteral(":Variance"), TableLines::data(grid, row, colContains));
    });
}

// Reads the item's prices in key order; inner joins mean that only rows whose price type and unit
// are found are read.
bool frmItems::loadPrices()
{
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral(
        "Select ItemPriceId, itemprices.PriceTypeId, PriceType, itemprices.UOMId, UOM, Price from itemprices "
        "inner join pricetypes on itemprices.PriceTypeId = pricetypes.PriceTypeId "
        "inner join uom on itemprices.UOMId = uom.UOMId WHERE ItemId = :id ORDER BY ItemPriceId"));
    query.bindValue(QStringLiteral(":id"), itemId);
    // A failure is noted against the price grid; false tells loadItem to skip the conversions.
    if (!FailedReads::execNoted(ui->tblPrices, query))
        return false;
    QTableWidget *grid = ui->tblPrices;
    while (query.next()) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        TableLines::setStoredId(grid, row, colPriceId, query.value(0));
        grid->setItem(row, colPriceTypeId, TableLines::valueItem(query.value(1)));
        grid->setItem(row, colPriceType, new QTableWidgetItem(query.value(2).toString()));
        grid->setItem(row, colPriceUomId, TableLines::valueItem(query.value(3)));
        grid->setItem(row, colPriceUom, new QTableWidgetItem(query.value(4).toString()));
        // Prices are read as decimals and shown with their cents.
        grid->setItem(row, colPrice, priceItem(Money::fromDecimal(query.value(5))));
    }
    return true;
}

// Reads the conversions in key order, joining uom twice for the names of the big and small units.
bool frmItems::loadUnitConversions()
{
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral(
        "SELECT ItemUOMId, BigUOMId, bu.UOM, Variance, SmallUOMId, su.UOM FROM itemuom "
        "Inner Join uom as bu ON itemuom.BigUOMId = bu.UOMId Inner Join uom as su ON itemuom.SmallUOMId = su.UOMId "
        "Where ItemId = :ItemId ORDER BY ItemUOMId"));
    query.bindValue(QStringLiteral(":ItemId"), itemId);
    if (!FailedReads::execNoted(ui->tblUOM, query))
        return false;
    QTableWidget *grid = ui->tblUOM;
    while (query.next()) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        TableLines::setStoredId(grid, row, colConversionId, query.value(0));
        grid->setItem(row, colBigUnitId, TableLines::valueItem(query.value(1)));
        grid->setItem(row, colBigUnit, new QTableWidgetItem(query.value(2).toString()));
        // Four decimals, the scale of the Variance column, before the trailing zeros are trimmed.
        grid->setItem(row, colContains, containsItem(query.value(3).toDouble(), 4));
        grid->setItem(row, colSmallUnitId, TableLines::valueItem(query.value(4)));
        grid->setItem(row, colSmallUnit, new QTableWidgetItem(query.value(5).toString()));
    }
    return true;
}
