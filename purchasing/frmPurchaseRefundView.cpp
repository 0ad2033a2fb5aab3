/*
 * Lists purchase refunds in a table with vendor, the employee who refunded, date, amounts and
 * comment. The user can delete the current refund, or pick it with Edit or a double-click, which
 * hands its id back through pickedPurchaseRefundId. The vendor is reached through the refunded
 * invoice, since the query joins vendors on the invoice's VendorId.
 */
#include "purchasing/frmPurchaseRefundView.h"
#include "ui_frmPurchaseRefundView.h"

#include "core/system/globals.h"

namespace {
// Follows the select's column order; the id comes first and has no header label, which is why
// eight labels name nine columns.
enum Column {
    colRefundId, colPartner, colRefundedBy, colDate, colSubTotal, colFreight, colTotal, colDepositPaid, colComment
};
}

frmPurchaseRefundView::frmPurchaseRefundView(QWidget *parent) : QDialog(parent), ui(new Ui::frmPurchaseRefundView)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    if (rightToLeft)
        setLayoutDirection(Qt::RightToLeft);
    refunds.attach(ui->tblPurchaseInvoices);
    // Subtotal, freight, total and deposit paid are shown as amounts; the partner column is passed
    // separately.
    refunds.showAmounts({colSubTotal, colFreight, colTotal, colDepositPaid}, {colPartner});
    // -1 stands until Edit picks a row, so a caller that reads the id after the list closes sees
    // no pick when it was closed without one.
    pickedPurchaseRefundId = -1;
    loadPurchaseRefunds();
}

frmPurchaseRefundView::~frmPurchaseRefundView()
{
    delete ui;
}

// The inner joins leave out a document without a vendor, or without an employee with a
// person.
void frmPurchaseRefundView::loadPurchaseRefunds()
{
    refunds.load(QStringLiteral("Select PurchaseRefundId, vendors.VendorName, persons.PersonName AS RefundedBy, "
                                "purchaserefund.Date, CONVERT(purchaserefund.SubTotal, CHAR) AS SubTotal, purchaserefund.Freight, "
                                "CONVERT(purchaserefund.Total, CHAR) AS Total, purchaserefund.DepositPaid, "
                                "purchaserefund.Comment From purchaserefund "
                                "Inner Join purchaseinvoice on purchaserefund.PurchaseInvoiceId = purchaseinvoice.PurchaseInvoiceId "
                                "Inner Join vendors on purchaseinvoice.VendorId = vendors.VendorId "
                                "Inner Join employees on purchaserefund.EmployeeId = employees.EmployeeId "
                                "Inner Join persons on employees.EmployeePersonId = persons.PersonId"),
                  {tr("Vendor Name"), tr("Refunded By"), tr("Date"), tr("Subtotal"), tr("Freight"), tr("Total"),
                  tr("Deposit Paid"), tr("Comments")});
}

void frmPurchaseRefundView::on_tblPurchaseInvoices_doubleClicked(const QModelIndex &)
{
    // The click has made its row current: the same choice as Edit.
    on_btnEdit_clicked();
}

void frmPurchaseRefundView::on_btnDelete_clicked()
{
    // The refund's lines go with it through the schema's cascade.
    if (refunds.deleteCurrent(this, QStringLiteral("Delete from purchaserefund where PurchaseRefundId = :id")))
        loadPurchaseRefunds();
}

void frmPurchaseRefundView::on_btnEdit_clicked()
{
    refunds.pickCurrent(this, pickedPurchaseRefundId);
}
