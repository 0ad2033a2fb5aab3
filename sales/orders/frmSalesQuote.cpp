/*
 * Enters, loads and saves sales quotes: a header of customer, dates, freight, totals and comments
 * above item lines that a cSalesGrid keeps in a QStandardItemModel. Search opens the quote list,
 * which hands back pickedSalesQuoteId; loadQuote shows that quote's header and lines and puts the
 * window in its edit state. Every change to the lines recalculates them at current list prices,
 * then shows subtotal and total. Save writes header and lines through one cDbSave, inserting while
 * adding and updating while editing. The add/edit state is held only in which state label is
 * visible.
 */
#include "sales/orders/frmSalesQuote.h"
#include "ui_frmSalesQuote.h"

#include "core/widgets/columnroom.h"
#include "core/widgets/comboboxes.h"
#include "core/db/connection.h"
#include "core/db/dbsave.h"
#include "core/documents/documentlines.h"
#include "core/system/failedreads.h"
#include "core/system/globals.h"
#include "core/system/messages.h"
#include "core/widgets/numberfields.h"
#include "core/db/sqlvalues.h"
#include "core/widgets/screenfit.h"
#include "core/widgets/storedfields.h"
#include "core/widgets/textcolumns.h"
#include "partners/frmCustomers.h"
#include "sales/orders/frmSalesQuoteView.h"
#include "sales/orders/salescustomer.h"
#include "sales/orders/salesdelegate.h"
#include "sales/orders/salesgrid.h"
#include "sales/orders/salesstorage.h"

#include <QDate>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>

frmSalesQuote::frmSalesQuote(QWidget *parent)
    : QDialog(parent), ui(new Ui::frmSalesQuote),
      stored(DocumentLines::storedDocument(SalesStorage::quote, tr("this sales quote")))
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    if (rightToLeft)
        setLayoutDirection(Qt::RightToLeft);
    // A server that is gone fails every read of the opening alike: one box.
    const FailedReads::Action opening;
    // Must come before the connect at the end, which needs the itemsModel this creates.
    setupItemsTable();
    fillCustomers();
    for (QDateEdit *date : {ui->dtDate, ui->dtExpireDate, ui->dtShipDate}) {
        date->setDisplayFormat(dateFormat);
        date->setDate(QDate::currentDate());
    }
    // Freight is stored as DECIMAL(10,2) and may be negative; the sums get room to show
    // whatever the lines add up to.
    NumberFields::setupAmount(ui->txtFreight, 10, true);
    NumberFields::setupAmount(ui->txtSubTotal, 12, true);
    NumberFields::setupAmount(ui->txtTotal, 12, true);
    TextColumns::limit(QStringLiteral("salesquote"), {{ui->txtSalesQuoteNo, QStringLiteral("SalesQuoteNo"), ui->label_3},
                                                      {ui->txtComment, QStringLiteral("Comments"), ui->label_7}});
    // The window opens as a new quote; saveQuote and on_btnNew_clicked read the add label's hidden
    // flag to know the state.
    enterState(true);
    ColumnRoom::keepFiveLinesInView(ui->tblItems);
    DocumentLines::keepAsTallAsItsLines(ui->txtShipTo);
    // Cell edits reach itemChanged, which recalculates only for a change the grid counts as a line
    // change.
    connect(itemsModel, &QStandardItemModel::itemChanged, this, &frmSalesQuote::itemChanged);
}

frmSalesQuote::~frmSalesQuote()
{
    delete ui;
    // The delegate is created without a parent, so it is deleted here; the model and the grid have
    // this dialog as parent.
    delete salesDelegate;
}

void frmSalesQuote::fillCustomers()
{
    SalesCustomer::fill(ui->cmbCustomer, tr("<Add New>"));
}

void frmSalesQuote::on_cmbCustomer_activated(int index)
{
    // Entry 0 is the "<Add New>" entry that fill puts first; fillCustomers is handed over to
    // refill the list.
    if (index == 0)
        addNewComboItem<frmCustomers>(ui->cmbCustomer, [this] { fillCustomers(); });
    showShipTo();
}

void frmSalesQuote::showShipTo()
{
    SalesCustomer::showShipTo(this, ui->cmbCustomer, ui->txtShipTo);
}

// The dates of a new quote stay for the next one.
void frmSalesQuote::on_btnNew_clicked()
{
    FailedReads::forgetRecordRead(this);
    // The hidden add label tells datesForNew that the dates shown belong to a stored quote.
    DocumentLines::datesForNew({ui->dtDate, ui->dtShipDate, ui->dtExpireDate}, ui->lblStateAdd->isHidden());
    ui->cmbCustomer->setCurrentIndex(0);
    ui->txtComment->clear();
    ui->txtSalesQuoteNo->clear();
    ui->txtShipTo->clear();
    // Zeroed before the recalculation below, so the total shown is that of the empty lines.
    ui->txtFreight->setValue(0);
    lines->clear();
    on_tblItems_clicked(itemsModel->index(0, 0));
    // Last, because datesForNew above reads the state the window was in.
    enterState(true);
}

void frmSalesQuote::on_btnSearch_clicked()
{
    // The list sets pickedSalesQuoteId to -1 when built; only its Edit or a double-click sets an
    // id.
    frmSalesQuoteView list(nullptr);
    ScreenFit::exec(list);
    // The hand-off is read once, right away: any later list, from any window, resets it.
    if (pickedSalesQuoteId != -1)
        loadQuote(pickedSalesQuoteId);
}

// An id that names no quote (deleted meanwhile) changes nothing: a later Save must not
// write under it.
void frmSalesQuote::loadQuote(int id)
{
    // Read first: a change another user makes while the window reads can only refuse
    // the save, never slip under it.
    stored.remember(id);
    QSqlQuery query(liveDefaultConnection());
    query.prepare(QStringLiteral("Select SalesQuoteNo, CustomerId, Date, ShipDate, Subtotal, Freight, Total, Comments, "
                                 "ExpireDate from salesquote where SalesQuoteId = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    // A failed read or a missing row returns before editedSalesQuoteId changes, so the window
    // keeps its document and state.
    if (!FailedReads::execNoted(this, query) || !query.next())
        return;
    editedSalesQuoteId = id;
    ui->txtSalesQuoteNo->setText(query.value(0).toString());
    DocumentLines::showHeader(query, headerFields());
    // ExpireDate is not among headerFields, so it is shown apart, from column 8.
    StoredFields::showDate(ui->dtExpireDate, query.value(8));
    showShipTo();
    // A header shown without its lines is not saved over the document.
    FailedReads::noteRead(this, SalesStorage::loadLines(lines, SalesStorage::quote, id, true));
    // Edit state only once header and lines are shown, so a later Save updates editedSalesQuoteId.
    enterState(false);
}

void frmSalesQuote::on_btnSave_clicked()
{
    // Prices and sums are brought up to date before they are checked and stored.
    on_tblItems_clicked(itemsModel->index(0, 0));
    // Only a successful save clears the window; otherwise it stays as typed.
    if (isValid() && saveQuote())
        on_btnNew_clicked();
}

// The header and its lines stand or fall together. After a failure nothing is kept and
// the quote stays as typed, in its state, to be mended and saved again.
bool frmSalesQuote::saveQuote()
{
    cDbSave save;
    // An id of 0 asks for the insert; in edit state the update runs under editedSalesQuoteId. The
    // list passes the chosen customer and the lines' item ids.
    const int id = DocumentLines::writeHeader(
        save, ui->lblStateAdd->isHidden() ? editedSalesQuoteId : 0, stored,
        {{QStringLiteral("customers"), QStringLiteral("CustomerId"), {comboItemId(ui->cmbCustomer)}, tr("the chosen customer")}, DocumentLines::chosenItems(lines, SalesLine::ItemId)},
        QStringLiteral("INSERT INTO `salesquote` (`SalesQuoteNo`, `EmployeeId`, `CustomerId`, `Date`, `ShipDate`, "
                       "`ExpireDate`, `Subtotal`, `Freight`, `Total`, `Comments`) VALUES (:SalesQuoteNo, :EmployeeId, "
                       ":CustomerId, :Date, :ShipDate, :ExpireDate, :Subtotal, :Freight, :Total, :Comments)"),
        QStringLiteral("Update `salesquote` Set `SalesQuoteNo` = :SalesQuoteNo, `EmployeeId` = :EmployeeId, "
                       "`CustomerId` = :CustomerId, `Date` = :Date, `ShipDate` = :ShipDate, `ExpireDate` = :ExpireDate, "
                       "`Subtotal` = :Subtotal, `Freight` = :Freight, `Total` = :Total, `Comments` = :Comments "
                       "Where SalesQuoteId = :id"),
        [this](QSqlQuery &header) { bindHeader(header); });
    // Lines go into the same save, under the id writeHeader returned, with the subtotal shown.
    SalesStorage::writeLines(save, lines, SalesStorage::quote, id, Money::fromDouble(ui->txtSubTotal->value()));
    if (!save.commit()) {
        Messages::critical(this, msgCaption, save.failureText(msgInsertFailed));
        return false;
    }
    return true;
}

void frmSalesQuote::bindHeader(QSqlQuery &header) const
{
    DocumentLines::bindHeader(header, headerFields(), QStringLiteral(":CustomerId"));
    header.bindValue(QStringLiteral(":SalesQuoteNo"), textOrNull(ui->txtSalesQuoteNo->text()));
    // ExpireDate is the one header value bound here beside the number; the shared fields and
    // :CustomerId are bound by DocumentLines::bindHeader.
    header.bindValue(QStringLiteral(":ExpireDate"), StoredFields::dateOrNull(ui->dtExpireDate));
}

DocumentLines::HeaderFields frmSalesQuote::headerFields() const
{
    // The order matters: loadQuote selects columns 1 to 7 as CustomerId, Date, ShipDate, Subtotal,
    // Freight, Total, Comments to match these seven widgets.
    return {ui->cmbCustomer, ui->dtDate, ui->dtShipDate, ui->txtSubTotal, ui->txtFreight, ui->txtTotal, ui->txtComment};
}

bool frmSalesQuote::isValid()
{
    // The && chain stops at the first check that fails.
    return DocumentLines::hasChoicesAndLines(
               this, {{ui->cmbCustomer, tr("Select Customer")}}, lines->lineCount()) &&
           lines->checkLines(this) && DocumentLines::headerAmountsFit(this, headerFields()) &&
           TextColumns::storable(this);
}

void frmSalesQuote::on_btnRemoveItem_clicked()
{
    if (lines->removeCurrentLine(this))
        on_tblItems_clicked(itemsModel->index(0, 0));
}

void frmSalesQuote::on_txtFreight_valueChanged(double)
{
    const Money total = Money::fromDouble(ui->txtSubTotal->value()) + Money::fromDouble(ui->txtFreight->value());
    // A quote has no deposit, so the total is the last sum shown.
    NumberFields::showSum(ui->txtTotal, total.toDouble());
}

// Every line takes its item's current list price, whatever cell was clicked.
void frmSalesQuote::on_tblItems_clicked(const QModelIndex &)
{
    // listPrices reads every line's price in one query and returns a per-row setter. A stored line
    // whose item, unit and price type are unchanged keeps its stored price, say 5.00, even if the
    // list now says 6.00.
    showTotals(lines->recalculate(lines->listPrices()));
}

void frmSalesQuote::on_tblItems_doubleClicked(const QModelIndex &index)
{
    // Only the item number and name columns open the picker; other cells are left to the
    // delegate's editors.
    if (index.column() == SalesLine::ItemNo || index.column() == SalesLine::ItemName)
        on_btnAddItem_clicked();
}

void frmSalesQuote::on_btnAddItem_clicked()
{
    if (lines->addPickedItem())
        on_tblItems_clicked(itemsModel->index(0, 0));
}

void frmSalesQuote::itemChanged(QStandardItem *item)
{
    if (lines->isLineChange(item))
        on_tblItems_clicked(itemsModel->index(0, 0));
}

void frmSalesQuote::setupItemsTable()
{
    salesDelegate = new SalesDelegate;
    itemsModel = new QStandardItemModel(1, SalesLine::ColumnCount, this);
    lines = new cSalesGrid(ui->tblItems, itemsModel, salesDelegate, tr("QuoteDetailsId"), this);
    // With this set, repriceChoice reprices a line from the list when its choice changes.
    lines->followListPrices();
}

double frmSalesQuote::lineTotal(const QModelIndex &index) const
{
    // The grid works by row; the column of the index is not used.
    return lines->lineTotal(index.row()).toDouble();
}

void frmSalesQuote::fillLineDefaults(const QModelIndex &index)
{
    lines->fillLineDefaults(index.row());
}

void frmSalesQuote::showTotals(Money subtotal)
{
    NumberFields::showSum(ui->txtSubTotal, subtotal.toDouble());
    // Passes through the freight handler so the total follows the new subtotal.
    on_txtFreight_valueChanged(ui->txtFreight->value());
}

void frmSalesQuote::enterState(bool adding)
{
    // These two labels are the window's only record of adding or editing.
    ui->lblStateAdd->setVisible(adding);
    ui->lblStateEdit->setVisible(!adding);
}
