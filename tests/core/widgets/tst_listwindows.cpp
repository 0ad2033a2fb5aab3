/*
 * Tests the windows that list database records: what they load and show, how Edit, New, Delete and
 * picking behave, how failed reads are reported, how wide their columns open, how delete questions
 * read in Arabic, and how amounts are formatted. The table returned by listWindows describes each
 * list window once; most tests take a row index into it from addWindowRows or a filtered data
 * function, and listReads extends the same windows with further list windows and the table each
 * one reads. init gives every test function a fresh company and an empty message record, so
 * messageLog holds only what the current test provoked. openList runs a window's fixture before
 * building the window, so the window's first load sees those rows; the tests then compare
 * shownRows, shownHeaders and messageLog against the expected values.
 */
#include "accounting/frmAccountsView.h"
#include "accounting/frmCurrenciesView.h"
#include "accounting/frmFiscalYearView.h"
#include "accounting/frmGeneralJournalView.h"
#include "core/system/globals.h"
#include "core/widgets/direction.h"
#include "core/widgets/listdialog.h"
#include "core/widgets/screenfit.h"
#include "items/frmCategoriesView.h"
#include "items/frmInventory.h"
#include "items/frmItemCapital.h"
#include "items/frmItemsView.h"
#include "items/frmUOMView.h"
#include "partners/frmCustomersView.h"
#include "partners/frmDepartmentsView.h"
#include "partners/frmEmployeesView.h"
#include "partners/frmPersonsView.h"
#include "partners/frmUsersView.h"
#include "partners/frmVendorsView.h"
#include "purchasing/frmPurchaseInvoiceView.h"
#include "purchasing/frmPurchaseOrderView.h"
#include "purchasing/frmPurchaseRefundView.h"
#include "sales/invoices/frmSalesInvoiceView.h"
#include "sales/invoices/frmSalesRefundView.h"
#include "sales/orders/frmSalesOrderView.h"
#include "sales/orders/frmSalesQuoteView.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <memory>

using TestSupport::MessageRecorder;
using TestSupport::messageEntry;
using TestSupport::messageLog;

namespace {
// What every list window does, a row per window: its fixture, the rows it shows, the
// row that another table refers to and one that none does, and the editor's field that
// shows the record it was opened for.
struct ListWindow
{
    // The data row's tag, and the key that listReads and the narrowed-list and delete-question
    // tests use to find this entry.
    const char *name;
    // Builds a new dialog on each call; every caller holds the result in a std::unique_ptr.
    std::function<QDialog *()> open;
    // SQL statements that openList runs in order on the fresh company; the first one that fails
    // stops the opening.
    QStringList fixture;
    // Expected visible rows in shown order, cells joined by '|': dates as d/M/yyyy, amounts with
    // two decimals, and an empty cell for NULL, as in "Delta|24/12/2021|" for a vendor without
    // notes.
    QStringList rows;
    // Visible headers joined by commas, as shownHeaders builds them; the hidden id column is not
    // part of this string.
    QString headers;
    // The first cell of that row; deleting it must raise msgRecordReferenced after the question
    // and leave every row in place.
    QString referenced; // empty where nothing can refer to a record
    // The first cell of a row that Delete removes and Edit opens; the editor field must show this
    // same text.
    QString unused;
    // Every "%1" is replaced with the chosen row's first cell; a question without "%1", such as
    // plain msgDelete, is compared as it stands.
    QString question; // "%1": the chosen row's name
    // Class name of the editor that Edit and New must open as a dialog of its own; null for lists
    // that hand the choice back through picked instead.
    const char *editorClass;
    // Object name of the QLineEdit in that editor; it must hold the unused row's first cell after
    // Edit and be empty after New.
    const char *editorField;
    // A list that only hands the chosen record over: where it goes, and the id of the
    // unused row.
    int *picked = nullptr;
    // The id that Edit must write to *picked once the unused row is chosen; 2 in every entry that
    // sets picked, matching each fixture's second document.
    int unusedId = 0;
};

// Built once on the first call and returned by reference, so the indexes that the data functions
// store stay valid in every test that reads them.
const QList<ListWindow> &listWindows()
{
    // Fields are given in declaration order. Rows a fixture never inserts (the units of measure,
    // the currencies, the employee shown in the Employee column) must come from the fresh company.
    // Inactive vendors and items are inserted but absent from the expected rows. The refund lists
    // have no referenced row, and the purchase refund's deposit of 209.3 is expected as "209.30".
    static const QList<ListWindow> windows{
        {"vendors", [] { return new frmVendorsView(nullptr); },
         {"insert into vendors (VendorId, VendorName, VendorSince, IsActive, Notes) values "
          "(1, 'Nile', '2020-05-01', b'1', 'net 30'), (2, 'Delta', '2021-12-24', b'1', NULL), "
          "(3, 'Old', NULL, b'0', NULL)",
          "insert into purchaseorder (PurchaseOrderNo, VendorId) values ('1', 2)"},
         {"Nile|1/5/2020|net 30", "Delta|24/12/2021|"}, "Vendor Name,Vendor Since,Notes", "Delta", "Nile",
         msgDelete, "frmVendors", "txtVendorName"},
        {"departments", [] { return new frmDepartmentsView(nullptr); },
         {"insert into departments (DepartmentId, Department) values (1, 'Sales'), (2, 'Stores')",
          "update employees set DepartmentId = 1 where EmployeeId = 1"},
         {"Sales", "Stores"}, "Department", "Sales", "Stores", msgDelete, "frmDepartments", "txtDepartment"},
        {"currencies", [] { return new frmCurrenciesView(nullptr); }, {},
         {"Egyptian Pound|EGP", "USD|$", "Euro|E"}, "Currency,Symbol", "Egyptian Pound", "Euro",
         msgDelete + ": %1", "frmCurrencies", "txtCurrency"},
        // No foreign key guards a category: the list itself refuses one that items name.
        {"categories", [] { return new frmCategoriesView(nullptr); },
         {"insert into itemcategories (ItemCategoryId, Category) values (1, 'Food'), (2, 'Tools')",
          "insert into items (ItemName, CategoryId) values ('Rice', 1)"},
         {"Food", "Tools"}, "Category", "Food", "Tools", msgDelete + ": %1", "frmCategories", "txtCategory"},
        {"units of measure", [] { return new frmUOMView(nullptr); },
         {"insert into items (ItemId, ItemName, CategoryId) values (1, 'Rice', NULL)",
          "insert into itemprices (ItemId, PriceTypeId, UOMId, Price) values (1, 1, 1, 2.5)"},
         {"Each", "Case", "Pallet", "Pound", "Gallon", "Kilogram", "Book", "Pack"}, "UOM", "Each", "Pack",
         msgDelete + ": %1", "frmUOM", "txtUOM"},
        // A conversion keeps its item; prices go with it.
        {"items", [] { return new frmItemsView(nullptr); },
         {"insert into itemcategories (ItemCategoryId, Category) values (1, 'Food')",
          "insert into items (ItemId, ItemNo, ItemName, TypeId, CategoryId, IsActive) values "
          "(1, 'A-1', 'Rice', 1, 1, b'1'), (2, 'B-2', 'Beans', 2, 1, b'1'), (3, 'C-3', 'Old', 1, 1, b'0')",
          "insert into itemuom (ItemId, BigUOMId, SmallUOMId, Variance) values (1, 2, 1, 12)",
          "insert into itemprices (ItemId, PriceTypeId, UOMId, Price) values (2, 1, 1, 2.5)"},
         {"B-2|Beans|Service|Food", "A-1|Rice|Inventory|Food"}, "Item No.,Item Name,Type,Category", "A-1", "B-2",
         msgDelete + ": %1", "frmItems", "txtItemNo"},
        // The lines go with a document; an order names its quote, an invoice its order.
        {"sales quotes", [] { return new frmSalesQuoteView(nullptr); },
         {"insert into persons (PersonId, PersonName) values (10, 'Alice')",
          "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values (1, 'Acme', 10, b'1')",
          "insert into salesquote (SalesQuoteId, SalesQuoteNo, EmployeeId, CustomerId, Date, ExpireDate, Total, "
          "Comments) values (1, 'Q-1', 1, 1, '2024-03-01', '2024-03-31', 150, 'soon'), "
          "(2, 'Q-2', 1, 1, '2024-04-02', NULL, 6.5, NULL)",
          "insert into salesquotedetails (SalesQuoteId, Quantity) values (1, 1), (2, 1)",
          "insert into salesorder (SalesOrderNo, SalesQuoteId) values ('O-1', 1)"},
         {"Q-1|Acme|1/3/2024|31/3/2024|150.00|Default Person|soon", "Q-2|Acme|2/4/2024||6.50|Default Person|"},
         "Sales Quote No.,Customer,Date,Expire Date,Total,Employee,Comments", "Q-1", "Q-2",
         msgDelete + " Sales Quote No. %1", nullptr, nullptr, &pickedSalesQuoteId, 2},
        {"sales orders", [] { return new frmSalesOrderView(nullptr); },
         {"insert into persons (PersonId, PersonName) values (10, 'Alice')",
          "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values (1, 'Acme', 10, b'1')",
          "insert into salesorder (SalesOrderId, SalesOrderNo, EmployeeId, CustomerId, Date, Total, Comments) "
          "values (1, 'O-1', 1, 1, '2024-03-01', 150, 'soon'), (2, 'O-2', 1, 1, '2024-04-02', 6.5, NULL)",
          "insert into salesorderdetails (SalesOrderId, Quantity) values (1, 1), (2, 1)",
          "insert into salesinvoice (SalesInvoiceNo, SalesOrderId) values ('I-1', 1)"},
         {"O-1|Acme|1/3/2024|150.00|Default Person|soon", "O-2|Acme|2/4/2024|6.50|Default Person|"},
         "Sales Order No.,Customer,Date,Total,Employee,Comments", "O-1", "O-2",
         msgDelete + " Sales Order No. %1", nullptr, nullptr, &pickedSalesOrderId, 2},
        {"sales invoices", [] { return new frmSalesInvoiceView(nullptr); },
         {"insert into persons (PersonId, PersonName) values (10, 'Alice')",
          "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values (1, 'Acme', 10, b'1')",
          "insert into salesinvoice (SalesInvoiceId, SalesInvoiceNo, EmployeeId, CustomerId, Date, Total, Comments) "
          "values (1, 'I-1', 1, 1, '2024-03-01', 150, 'paid'), (2, 'I-2', 1, 1, '2024-04-02', 6.5, NULL)",
          "insert into salesinvoicedetails (SalesInvoiceId, Quantity) values (1, 1), (2, 1)",
          "insert into salesrefund (SalesInvoiceId, EmployeeId) values (1, 1)"},
         {"I-1|Acme|1/3/2024|150.00|Default Person|paid", "I-2|Acme|2/4/2024|6.50|Default Person|"},
         "Sales Invoice No.,Customer,Date,Total,Employee,Comments", "I-1", "I-2",
         msgDelete + " Sales Invoice No. %1", nullptr, nullptr, &pickedSalesInvoiceId, 2},
        // Nothing refers to a refund: every one may go, with its lines.
        {"sales refunds", [] { return new frmSalesRefundView(nullptr); },
         {"insert into persons (PersonId, PersonName) values (10, 'Alice'), (11, 'Bob')",
          "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values "
          "(1, 'Acme', 10, b'1'), (2, 'Bolt', 11, b'1')",
          "insert into salesinvoice (SalesInvoiceId, SalesInvoiceNo, EmployeeId, CustomerId) values "
          "(1, 'I-1', 1, 1), (2, 'I-2', 1, 2)",
          "insert into salesrefund (SalesRefundId, SalesInvoiceId, EmployeeId, Date, SubTotal, Freight, Total, "
          "DepositPaid, Comment) values (1, 1, 1, '2024-03-05', 10, 1, 11, 0, 'broken'), "
          "(2, 2, 1, '2024-04-06', 2.5, 0, 2.5, 2.5, NULL)",
          "insert into salesrefunddetails (SalesRefundId, Quantity) values (1, 1), (2, 1)"},
         {"Acme|Default Person|5/3/2024|10.00|1.00|11.00|0.00|broken", "Bolt|Default Person|6/4/2024|2.50|0.00|2.50|2.50|"},
         "Customer Name,Refunded By,Date,Subtotal,Freight,Total,Deposit Paid,Comments", "", "Bolt", msgDelete,
         nullptr, nullptr, &pickedSalesRefundId, 2},
        {"purchase orders", [] { return new frmPurchaseOrderView(nullptr); },
         {"insert into persons (PersonId, PersonName) values (10, 'Vera')",
          "insert into vendors (VendorId, VendorName, ContactPersonId, IsActive) values (1, 'Farm', 10, b'1')",
          "insert into purchaseorder (PurchaseOrderId, PurchaseOrderNo, EmployeeId, VendorId, Date, Total, Comments) "
          "values (1, 'PO-1', 1, 1, '2024-03-01', 150, 'soon'), (2, 'PO-2', 1, 1, '2024-04-02', 6.5, NULL)",
          "insert into purchaseorderdetails (PurchaseOrderId, Quantity) values (1, 1), (2, 1)",
          "insert into purchaseinvoice (PurchaseInvoiceNo, PurchaseOrderId) values ('PI-1', 1)"},
         {"PO-1|Farm|1/3/2024|150.00|Default Person|soon", "PO-2|Farm|2/4/2024|6.50|Default Person|"},
         "Purchase Order No.,Vendor,Date,Total,Employee,Comments", "PO-1", "PO-2",
         msgDelete + " Purchase Order No. %1", nullptr, nullptr, &pickedPurchaseOrderId, 2},
        {"purchase invoices", [] { return new frmPurchaseInvoiceView(nullptr); },
         {"insert into persons (PersonId, PersonName) values (10, 'Vera')",
          "insert into vendors (VendorId, VendorName, ContactPersonId, IsActive) values (1, 'Farm', 10, b'1')",
          "insert into purchaseinvoice (PurchaseInvoiceId, PurchaseInvoiceNo, EmployeeId, VendorId, Date, Total, "
          "Comments) values (1, 'PI-1', 1, 1, '2024-03-01', 150, 'paid'), (2, 'PI-2', 1, 1, '2024-04-02', 6.5, NULL)",
          "insert into purchaseinvoicedetails (PurchaseInvoiceId, Quantity) values (1, 1), (2, 1)",
          "insert into purchaserefund (PurchaseInvoiceId, EmployeeId) values (1, 1)"},
         {"PI-1|Farm|1/3/2024|150.00|Default Person|paid", "PI-2|Farm|2/4/2024|6.50|Default Person|"},
         "Purchase Invoice No.,Vendor,Date,Total,Employee,Comments", "PI-1", "PI-2",
         msgDelete + " Purchase Invoice No. %1", nullptr, nullptr, &pickedPurchaseInvoiceId, 2},
        // Nothing refers to a refund: every one may go, with its lines.
        {"purchase refunds", [] { return new frmPurchaseRefundView(nullptr); },
         {"insert into persons (PersonId, PersonName) values (10, 'Vera'), (11, 'Walt')",
          "insert into vendors (VendorId, VendorName, ContactPersonId, IsActive) values "
          "(1, 'Farm', 10, b'1'), (2, 'Mill', 11, b'1')",
          "insert into purchaseinvoice (PurchaseInvoiceId, PurchaseInvoiceNo, EmployeeId, VendorId) values "
          "(1, 'PI-1', 1, 1), (2, 'PI-2', 1, 2)",
          "insert into purchaserefund (PurchaseRefundId, PurchaseInvoiceId, EmployeeId, Date, SubTotal, Freight, "
          "Total, DepositPaid, Comment) values (1, 1, 1, '2024-03-05', 10, 1, 11, 0, 'broken'), "
          "(2, 2, 1, '2024-04-06', 2.5, 0, 2.5, 209.3, NULL)",
          "insert into purchaserefunddetails (PurchaseRefundId, Quantity) values (1, 1), (2, 1)"},
         {"Farm|Default Person|5/3/2024|10.00|1.00|11.00|0.00|broken", "Mill|Default Person|6/4/2024|2.50|0.00|2.50|209.30|"},
         "Vendor Name,Refunded By,Date,Subtotal,Freight,Total,Deposit Paid,Comments", "", "Mill", msgDelete,
         nullptr, nullptr, &pickedPurchaseRefundId, 2},
    };
    // The same static list for every caller; tests index it but never change it.
    return windows;
}

// Every window that opens on a list, with a table its list reads: renamed away, the read
// fails. The windows of the table above first, under their names there.
struct ListRead
{
    // For entries taken from listWindows, the same name, which also names the data row.
    QString name;
    // Builds a new dialog each time it is called; the caller owns it.
    std::function<QDialog *()> open;
    // The table that failedReadIsTold renames with a "_gone" suffix before opening the window.
    QString table;
};

// Filled once by the lambda below; the index stored by failedReadIsTold,
// everyListOpensWithItsColumnsWhole and deleteQuestionReadsInArabic points into this list.
const QList<ListRead> &listReads()
{
    static const QList<ListRead> reads = [] {
        // Maps each listWindows name to the table its list reads; a name missing here would give
        // an empty table name.
        const QHash<QString, QString> tables{
            {"vendors", "vendors"},          {"departments", "departments"},
            {"currencies", "currencies"},    {"categories", "itemcategories"},
            {"units of measure", "uom"},     {"items", "items"},
            {"sales quotes", "salesquote"},  {"sales orders", "salesorder"},
            {"sales invoices", "salesinvoice"}, {"sales refunds", "salesrefund"},
            {"purchase orders", "purchaseorder"}, {"purchase invoices", "purchaseinvoice"},
            {"purchase refunds", "purchaserefund"}};
        QList<ListRead> all;
        // The listWindows entries come first and in their own order, so their names and openers
        // match the table above.
        for (const ListWindow &window : listWindows())
            all.append({window.name, window.open, tables.value(window.name)});
        // Windows that listWindows does not describe; two of them read the items table.
        all += QList<ListRead>{
            {"customers", [] { return new frmCustomersView(nullptr); }, "customers"},
            {"employees", [] { return new frmEmployeesView(nullptr); }, "employees"},
            {"persons", [] { return new frmPersonsView(nullptr); }, "persons"},
            {"users", [] { return new frmUsersView(nullptr); }, "users"},
            {"accounts", [] { return new frmAccountsView(nullptr); }, "accounts"},
            {"fiscal years", [] { return new frmFiscalYearView(nullptr); }, "fiscalyear"},
            {"general journal", [] { return new frmGeneralJournalView(nullptr); }, "generaljournal"},
            {"item capital", [] { return new frmItemCapital(nullptr); }, "items"},
            {"stock on hand", [] { return new frmInventory(nullptr); }, "items"}};
        // The finished list is returned by value into the static.
        return all;
    }();
    // The same list on every call.
    return reads;
}

// Shared data function: one column, "window", holding an index into listWindows, and one row per
// window named after it.
void addWindowRows()
{
    // The column holds an int rather than the entry itself, so the test function reads the entry
    // back through listWindows.
    QTest::addColumn<int>("window");
    for (int i = 0; i < listWindows().size(); ++i)
        QTest::newRow(listWindows().at(i).name) << i;
}

// The fixture and the window, opened as the main window opens it; nullptr when the
// fixture failed.
std::unique_ptr<QDialog> openList(const ListWindow &window)
{
    // Statements run in fixture order, since later ones refer to rows the earlier ones insert.
    for (const QString &statement : window.fixture) {
        // On the first failing statement the server's error goes to the test log and no window is
        // built, so the caller's QVERIFY(list) fails.
        if (!TestSupport::execSql(statement)) {
            qWarning("%s", qPrintable(TestSupport::lastSqlError()));
            return nullptr;
        }
    }
    // A choice left by an earlier list: each opening must forget it.
    if (window.picked)
        *window.picked = 99;
    // Storing 99 just above lets withoutARowEditAndDeleteAskForOne tell that Edit with no row
    // writes -1 itself instead of leaving an older value; the window is built only now, so its
    // load sees the fixture.
    return std::unique_ptr<QDialog>(window.open());
}

// A long list of the document `window`: 150 rows with one-digit days and months, then one
// with the widest date and a partner whose name is longer than any before it.
QStringList longListFixture(const QString &window)
{
    // Sales windows get a customer and purchase windows a vendor, both with id 9 and a name longer
    // than any in the fixtures; contact person 10 must come from the list's own fixture, which
    // runs first.
    const bool sales = window.startsWith("sales");
    QStringList statements{
        QString(sales ? "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values "
                      : "insert into vendors (VendorId, VendorName, ContactPersonId, IsActive) values ")
        + "(9, 'Pharaoh Trading and Import Company of Upper Egypt', 10, b'1')"};
    // The table is the window name without spaces and without its final letter: "sales invoices"
    // gives "salesinvoice", "purchase refunds" gives "purchaserefund".
    QString table = QString(window).remove(' ');
    // chop(1) drops only the plural "s", so each name in listWindows must end in it.
    table.chop(1);
    QStringList rows;
    // Refunds carry no number or partner of their own, so the long partner reaches a refund
    // through a new invoice 9 that names it.
    if (table.endsWith("refund")) {
        const QString invoices = sales ? "salesinvoice" : "purchaseinvoice";
        // For sales this inserts invoice 9, numbered "I-9", for customer 9.
        statements << QString("insert into %1 (%1Id, %1No, EmployeeId, %2) values (9, 'I-9', 1, 9)")
                          .arg(invoices, sales ? "CustomerId" : "VendorId");
        // 150 refunds on invoice 1, each dated 1/1/2024, one-digit day and month.
        for (int i = 1; i <= 150; ++i)
            rows << "(1, 1, '2024-01-01', 1)";
        // The last refund points at invoice 9 and carries "28/12/2026", the widest date in the
        // list.
        rows << "(9, 1, '2026-12-28', 1)";
        // The refund's invoice column is the invoice table's name followed by "Id".
        statements << QString("insert into %1 (%2Id, EmployeeId, Date, Total) values ").arg(table, invoices)
                          + rows.join(", ");
    } else {
        // Documents "L-1" to "L-150" for partner 1, dated 1/1/2024.
        for (int i = 1; i <= 150; ++i)
            rows << QString("('L-%1', 1, 1, '2024-01-01', 1)").arg(i);
        // "L-151" is the only row with the long partner 9 and the widest date.
        rows << "('L-151', 1, 9, '2026-12-28', 1)";
        // Number column and table share the stem: "salesorder" gives salesorderNo.
        statements << QString("insert into %1 (%1No, EmployeeId, %2, Date, Total) values ")
                              .arg(table, sales ? "CustomerId" : "VendorId")
                          + rows.join(", ");
    }
    // A partner insert, then for refunds an invoice insert, then one insert of 151 rows.
    return statements;
}

// The cells of `row` whose text the view cuts without showing it whole on hover, as
// "header: 'text'"; a date is never to be cut.
QStringList cutWithoutToolTip(QTableView *view, int row)
{
    // Each entry reads "header: 'text'" followed by a note saying why it counts as cut.
    QStringList cut;
    const QAbstractItemModel *model = view->model();
    // Widths are measured in the view's own font, fractional, to compare against the column width.
    const QFontMetricsF metrics(view->font());
    // The text's room is the column width minus the style's focus frame margin plus one pixel, on
    // each side; text that fits in that room is not checked.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // One '|'-separated cell per visible column, so the cell counter below advances only on
    // columns that are not hidden.
    const QString shown = shownRows(view).value(row);
    int cell = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        const QString text = shown.section('|', cell, cell);
        ++cell;
        // Text at most as wide as its room is taken as shown whole and skipped.
        if (metrics.horizontalAdvance(text) <= view->columnWidth(column) - margins)
            continue;
        const QModelIndex index = model->index(row, column);
        const QString where = QString("%1: '%2'").arg(model->headerData(column, Qt::Horizontal).toString(), text);
        // A cut date is reported at once, with no hover tried, since a date must fit without one.
        if (index.data().type() == QVariant::Date) {
            cut << where + " (a date)";
            continue;
        }
        // Scrolled into view first, so the cell's visual rectangle lies inside the viewport where
        // the hover event is sent.
        view->scrollTo(index);
        const QPoint centre = view->visualRect(index).center();
        // An earlier cell's tip is hidden first, so QToolTip::text() below can only hold this
        // cell's tip.
        QToolTip::hideText();
        QHelpEvent hover(QEvent::ToolTip, centre, view->viewport()->mapToGlobal(centre));
        QCoreApplication::sendEvent(view->viewport(), &hover);
        QString tip = QToolTip::text();
        // The left-to-right, right-to-left and pop isolate marks are removed, so only the visible
        // text is compared with the cell.
        tip.remove(QChar(0x2066)).remove(QChar(0x2067)).remove(QChar(0x2069));
        // A missing tip reads as empty text and counts as cut, as does a tip that differs from the
        // cell.
        if (tip != text)
            cut << where + " (tool tip '" + tip + "')";
    }
    // Hidden at the end so no tip outlives this check.
    QToolTip::hideText();
    return cut;
}

// What `text` holds outside its isolates (a name or a number set apart in its own direction).
QString outsideIsolates(const QString &text)
{
    // Collects only the characters outside every isolate.
    QString outside;
    // Nesting level: 0x2066, 0x2067 and 0x2068 each open an isolate and 0x2069 closes one.
    int depth = 0;
    for (const QChar character : text) {
        if (character == QChar(0x2066) || character == QChar(0x2067) || character == QChar(0x2068))
            ++depth;
        else if (character == QChar(0x2069))
            --depth;
        else if (depth == 0)
            outside += character;
    }
    return outside;
}

// Headers of the visible columns in model order, joined by ',', as in "Vendor Name,Vendor
// Since,Notes".
QString shownHeaders(const QTableView *view)
{
    QStringList headers;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        if (!view->isColumnHidden(column))
            headers << view->model()->headerData(column, Qt::Horizontal).toString();
    return headers.join(',');
}
}

// Each slot with a _data partner runs once per data row, with init before each run.
class tst_listwindows : public QObject
{
    Q_OBJECT

private slots:
    // A fresh company before each test lets fixtures reuse the same ids; clearing the recorder
    // makes messageLog start empty.
    void init();
    // Each per-window test takes its rows from the shared index column.
    void loadShowsTheRows_data() { addWindowRows(); }
    void loadShowsTheRows();
    void withoutARowEditAndDeleteAskForOne_data() { addWindowRows(); }
    void withoutARowEditAndDeleteAskForOne();
    void deleteAsksAndKeepsAReferencedRecord_data() { addWindowRows(); }
    void deleteAsksAndKeepsAReferencedRecord();
    void editOpensTheChosenRecordAndNewAnEmptyOne_data() { addWindowRows(); }
    void editOpensTheChosenRecordAndNewAnEmptyOne();
    void loadBindsValuesAndHidesColumns_data();
    void loadBindsValuesAndHidesColumns();
    void failedLoadLeavesAnEmptyList();
    void failedReadIsTold_data();
    void failedReadIsTold();
    void pickAcceptsWithTheChosenId_data();
    void pickAcceptsWithTheChosenId();
    void documentListOpensWithItsColumnsWhole_data();
    void documentListOpensWithItsColumnsWhole();
    void everyListOpensWithItsColumnsWhole_data();
    void everyListOpensWithItsColumnsWhole();
    void longListShowsItsLastRowWhole_data();
    void longListShowsItsLastRowWhole();
    void narrowedListKeepsEveryColumnsFirstCharacters_data();
    void narrowedListKeepsEveryColumnsFirstCharacters();
    void deleteQuestionReadsInArabic_data();
    void deleteQuestionReadsInArabic();
    void amountsShowTwoDecimals_data();
    void amountsShowTwoDecimals();
};

void tst_listwindows::init()
{
    TestSupport::freshCompany();
    MessageRecorder::clear();
}

// A plain opening must show exactly the expected rows and headers, with no message.
void tst_listwindows::loadShowsTheRows()
{
    QFETCH(int, window);
    const ListWindow &expected = listWindows().at(window);

    const std::unique_ptr<QDialog> list = openList(expected);
    QVERIFY(list);

    // Comparing whole lists checks order and count as well as the values.
    QCOMPARE(shownRows(table(list.get())), expected.rows);
    QCOMPARE(shownHeaders(table(list.get())), expected.headers);
    // Column 0 holds the record id and must be kept from view.
    QVERIFY(table(list.get())->isColumnHidden(0));
    // Any message during the load, such as a failed read, fails here.
    QCOMPARE(messageLog(), QString());
}

// Edit and Delete with nothing chosen must each ask for a row and change nothing.
void tst_listwindows::withoutARowEditAndDeleteAskForOne()
{
    QFETCH(int, window);
    const std::unique_ptr<QDialog> list = openList(listWindows().at(window));
    QVERIFY(list);

    click(list.get(), "btnEdit");
    click(list.get(), "btnDelete");
    // A picking list must also write -1, replacing the 99 that openList stored.
    if (listWindows().at(window).picked)
        QCOMPARE(*listWindows().at(window).picked, -1);

    // Entries come out in the order shown, joined by " | ".
    QCOMPARE(messageLog(), QStringList({messageEntry(Messages::Information, msgSelectItemToEdit),
                                        messageEntry(Messages::Information, msgSelectItemToDelete)})
                               .join(" | "));
    // The rows are unchanged, so Delete without a row removed nothing.
    QCOMPARE(shownRows(table(list.get())), listWindows().at(window).rows);
}

// Covers a refused delete of a referenced row, then an accepted delete of an unused one.
void tst_listwindows::deleteAsksAndKeepsAReferencedRecord()
{
    QFETCH(int, window);
    const ListWindow &expected = listWindows().at(window);
    const std::unique_ptr<QDialog> list = openList(expected);
    QVERIFY(list);
    // Builds the expected question for a row by substituting its first cell.
    const auto question = [&](const QString &name) {
        return messageEntry(Messages::Question, QString(expected.question).replace("%1", name));
    };

    // Skipped for the refund lists, whose referenced is empty.
    if (!expected.referenced.isEmpty()) {
        // chooseRow gives an empty string when the row was found and chosen.
        QCOMPARE(chooseRow(list.get(), expected.referenced), QString());
        // Yes lets the delete reach the server, which must refuse it because another table refers
        // to the row.
        MessageRecorder::answerNext(QMessageBox::Yes);
        click(list.get(), "btnDelete");
        // The question comes first, then the critical message about the reference.
        QCOMPARE(messageLog(), question(expected.referenced) + " | "
                                   + messageEntry(Messages::Critical, msgRecordReferenced));
        QCOMPARE(shownRows(table(list.get())), expected.rows);
    }

    // Cleared so the second part's log holds only its own question.
    MessageRecorder::clear();
    QCOMPARE(chooseRow(list.get(), expected.unused), QString());
    // Yes again, and this time the delete must succeed.
    MessageRecorder::answerNext(QMessageBox::Yes);
    click(list.get(), "btnDelete");
    QCOMPARE(messageLog(), question(expected.unused));
    QStringList left = expected.rows;
    // Expected rows are the original ones without the row whose first cell is the unused name, in
    // the same order.
    left.erase(std::remove_if(left.begin(), left.end(),
                              [&](const QString &row) { return row.section('|', 0, 0) == expected.unused; }),
               left.end());
    QCOMPARE(shownRows(table(list.get())), left);
}

// Picking lists must hand the id back; the others must open their editor, filled by Edit and empty
// by New.
void tst_listwindows::editOpensTheChosenRecordAndNewAnEmptyOne()
{
    QFETCH(int, window);
    const ListWindow &expected = listWindows().at(window);
    const std::unique_ptr<QDialog> list = openList(expected);
    QVERIFY(list);
    // A picking list accepts with the chosen row's id and opens no editor and no message.
    if (expected.picked) {
        QCOMPARE(chooseRow(list.get(), expected.unused), QString());
        click(list.get(), "btnEdit");
        QCOMPARE(*expected.picked, expected.unusedId);
        QCOMPARE(list->result(), int(QDialog::Accepted));
        QCOMPARE(messageLog(), QString());
        return;
    }
    QStringList opened;
    // Records the editor's class, whether it has a parent, and the text of its field, then rejects
    // it so the click that opened it can return.
    const auto readEditor = [&](QWidget *editor) {
        opened << QString("%1 %2 [%3]")
                      .arg(editor->metaObject()->className())
                      .arg(editor->parentWidget() ? "inside the list" : "on its own")
                      .arg(editor->findChild<QLineEdit *>(expected.editorField)->text());
        static_cast<QDialog *>(editor)->reject();
    };

    QCOMPARE(chooseRow(list.get(), expected.unused), QString());
    // A handler is set before each click that opens an editor.
    TestSupport::whenModal(readEditor);
    click(list.get(), "btnEdit");
    TestSupport::whenModal(readEditor);
    click(list.get(), "btnNew");

    // The trailing space lets both expected entries end in the bracketed field text, as
    // "frmVendors on its own [Nile]" then "frmVendors on its own []".
    const QString editor = QString(expected.editorClass) + " on its own ";
    QCOMPARE(opened, QStringList({editor + '[' + expected.unused + ']', editor + "[]"}));
    QCOMPARE(messageLog(), QString());
}

// A pattern is bound as a value: "O'%" matches the vendor stored as O'Brien, and "Z%" yields an
// empty list.
void tst_listwindows::loadBindsValuesAndHidesColumns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("rows");
    // Nile Delta is inactive yet shown, because the query does not filter on IsActive.
    QTest::newRow("bound pattern") << "Nile%" << QStringList{"Nile|1/5/2020", "Nile Delta|2/1/2021"};
    QTest::newRow("a quote in the value matches itself") << "O'%" << QStringList{"O'Brien|"};
    QTest::newRow("no match") << "Z%" << QStringList();
}

void tst_listwindows::loadBindsValuesAndHidesColumns()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, rows);
    EXEC_SQL("insert into vendors (VendorId, VendorName, VendorSince, IsActive) values "
             "(1, 'Nile', '2020-05-01', b'1'), (2, 'Nile Delta', '2021-01-02', b'0'), (3, 'O''Brien', NULL, b'1')");
    QTableView view;
    cListTable vendors;
    // Columns 0 and 2, the id and the IsActive flag, are hidden; the visible name and date columns
    // take the headers "Name" and "Since" in order.
    vendors.attach(&view, {0, 2});

    // The ":pattern" placeholder is filled from the map, so the value never becomes part of the
    // SQL text.
    QVERIFY(vendors.load("select VendorId, VendorName, IsActive + 0, VendorSince from vendors "
                         "where VendorName like :pattern order by VendorName",
                         {"Name", "Since"}, {{":pattern", pattern}}));

    QCOMPARE(shownRows(&view), rows);
    QCOMPARE(shownHeaders(&view), QString("Name,Since"));
    // rowCount counts every loaded row and must match the shown rows.
    QCOMPARE(vendors.rowCount(), rows.size());
}

// A query naming an unknown column must leave no rows, no choice, no current id and one critical
// message.
void tst_listwindows::failedLoadLeavesAnEmptyList()
{
    QTableView view;
    cListTable list;
    list.attach(&view);
    // load reports the failure by returning false.
    QVERIFY(list.load("select Id, Name from vendors", {"Name"}) == false);
    QCOMPARE(list.rowCount(), 0);
    QVERIFY(!list.selectFirstRow());
    QVERIFY(!list.currentId().isValid());
    // The message is msgSelectFailed, a newline and the database driver's error text.
    QCOMPARE(messageLog(), messageEntry(Messages::Critical,
                                        msgSelectFailed + "\nUnknown column 'Id' in 'SELECT' QMYSQL: Unable to "
                                                          "execute query"));
}

// One row per listReads entry, named after it.
void tst_listwindows::failedReadIsTold_data()
{
    QTest::addColumn<int>("window");
    for (int i = 0; i < listReads().size(); ++i)
        QTest::newRow(qPrintable(listReads().at(i).name)) << i;
}

// A list that could not be read says so with the server's text, once, instead of showing
// as a list of nothing.
void tst_listwindows::failedReadIsTold()
{
    QFETCH(int, window);
    const ListRead &read = listReads().at(window);
    // The table is renamed through a second connection before the window is built, so the window's
    // own first read finds it missing.
    EXEC_SQL_ON_SECOND_CONNECTION(QString("rename table %1 to %1_gone").arg(read.table));

    const std::unique_ptr<QDialog> list(read.open());

    // Exactly one message, so the failure is reported once and not again by later steps.
    QCOMPARE(MessageRecorder::messages().size(), 1);
    QCOMPARE(MessageRecorder::last().kind, Messages::Critical);
    // After msgSelectFailed and a newline comes the server's text: a missing table is named with
    // "doesn't exist", while a view over it is reported as referring to an invalid table.
    const QString told = MessageRecorder::last().text;
    // A view over the table names the view instead.
    QVERIFY2(told.startsWith(msgSelectFailed + '\n')
                 && (told.contains(read.table + "' doesn't exist") || told.contains("references invalid table")),
             qPrintable(told));
}

// "first" uses selectFirstRow, as Return in a filter does, and an empty choice picks nothing.
void tst_listwindows::pickAcceptsWithTheChosenId_data()
{
    QTest::addColumn<QString>("choice"); // empty: no row
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("messages");
    // Delta has VendorId 2; with rows ordered by VendorId, the first row is Nile with 1.
    QTest::newRow("the chosen row") << "Delta" << int(QDialog::Accepted) << 2 << "";
    QTest::newRow("the first row, as Return in a filter picks it") << "first" << int(QDialog::Accepted) << 1 << "";
    QTest::newRow("no row: asked for one, nothing picked")
        << "" << int(QDialog::Rejected) << -1 << messageEntry(Messages::Information, msgSelectItemToEdit);
}

void tst_listwindows::pickAcceptsWithTheChosenId()
{
    QFETCH(QString, choice);
    QFETCH(int, result);
    QFETCH(int, picked);
    QFETCH(QString, messages);
    EXEC_SQL("insert into vendors (VendorId, VendorName, IsActive) values (1, 'Nile', b'1'), (2, 'Delta', b'1')");
    QDialog dialog;
    auto *view = new QTableView(&dialog);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    cListTable vendors;
    vendors.attach(view);
    QVERIFY(vendors.load("select VendorId, VendorName from vendors order by VendorId", {"Name"}));
    if (choice == "first")
        QVERIFY(vendors.selectFirstRow());
    else if (!choice.isEmpty())
        QCOMPARE(chooseRow(&dialog, choice), QString());
    // Starts at -1, the value the no-row case expects afterwards.
    int pickedId = -1;

    // pickCurrent must return true exactly when the dialog ends accepted.
    QCOMPARE(vendors.pickCurrent(&dialog, pickedId), result == QDialog::Accepted);

    QCOMPARE(dialog.result(), result);
    QCOMPARE(pickedId, picked);
    QCOMPARE(messageLog(), messages);
}

// Only picking lists, each in English and in Arabic.
void tst_listwindows::documentListOpensWithItsColumnsWhole_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("arabic");
    for (int i = 0; i < listWindows().size(); ++i) {
        if (!listWindows().at(i).picked)
            continue;
        QTest::addRow("%s, English", listWindows().at(i).name) << i << false;
        QTest::addRow("%s, Arabic", listWindows().at(i).name) << i << true;
    }
}

// Opened as its editor's Search opens it: every column reads whole, or the window takes
// the screen's whole width and only the headers and the text columns give way; the amounts
// stand at the end of the line, and in Arabic the title and headers are translated.
void tst_listwindows::documentListOpensWithItsColumnsWhole()
{
    QFETCH(int, window);
    QFETCH(bool, arabic);
    // The interface language holds for the life of this guard, so the window opens already
    // translated.
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    const std::unique_ptr<QDialog> list = openList(listWindows().at(window));
    QVERIFY(list);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    // Pending events run before any width is measured.
    QCoreApplication::processEvents();

    QTableView *view = table(list.get());
    // The delegate decides which columns are amounts.
    const DirectionDelegate *delegate = Direction::applyTo(view);
    // The window counts as filling the screen when it is at least as wide as the room ScreenFit
    // gives it.
    const bool fillsTheScreen = list->width() >= ScreenFit::room(list.get()).width();
    QList<int> amounts;
    QList<int> texts;
    // Every column, hidden ones included, goes to exactly one of the two lists.
    for (int column = 0; column < view->model()->columnCount(); ++column)
        (delegate->isAmountColumn(column) ? amounts : texts) << column;
    // Every document list has at least one amount column.
    QVERIFY(!amounts.isEmpty());
    Giving giving;
    // Only a window that fills the screen may cut its text columns to their first characters and
    // shorten headers; otherwise nothing may be cut.
    if (fillsTheScreen) {
        giving.firstCharacters = texts;
        giving.headersShortened = true;
    }
    const QString cut = cutColumns(view, giving);
    QVERIFY2(cut.isEmpty(), qPrintable(QString("%1 wide: %2").arg(list->width()).arg(cut)));

    for (int column : amounts) {
        QStyleOptionViewItem option;
        option.initFrom(view);
        delegate->initStyleOption(&option, view->model()->index(0, column));
        // visualAlignment turns a leading or trailing alignment into left or right for the
        // option's direction; amounts must end at the right in English and at the left in Arabic.
        QCOMPARE(QStyle::visualAlignment(option.direction, option.displayAlignment) & (Qt::AlignLeft | Qt::AlignRight),
                 Qt::Alignment(arabic ? Qt::AlignLeft : Qt::AlignRight));
    }
    // In Arabic the prefix check passes for any title, since every string starts with an empty
    // one; the loop below checks the title instead.
    QVERIFY2(list->windowTitle().startsWith(arabic ? QString() : QString("View ")), qPrintable(list->windowTitle()));
    if (arabic) {
        QStringList untranslated;
        // The title and every visible header must read right to left by Direction::of.
        for (const QString &text : QStringList(list->windowTitle()) + shownHeaders(view).split(','))
            if (Direction::of(text) != Qt::RightToLeft)
                untranslated << text;
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(", ")));
    }
}

// Every listReads window, in English and in Arabic.
void tst_listwindows::everyListOpensWithItsColumnsWhole_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("arabic");
    for (int i = 0; i < listReads().size(); ++i) {
        QTest::addRow("%s, English", qPrintable(listReads().at(i).name)) << i << false;
        QTest::addRow("%s, Arabic", qPrintable(listReads().at(i).name)) << i << true;
    }
}

// Names, places and notes as long as their columns hold: each list opens with every column
// whole, or as wide as the screen.
void tst_listwindows::everyListOpensWithItsColumnsWhole()
{
    QFETCH(int, window);
    QFETCH(bool, arabic);
    // One person with long values in every address field, shared by the customer, vendor, employee
    // and user inserted next.
    EXEC_SQL("insert into persons (PersonId, PersonName, Street1, Street2, City, Province, Country, Phone1, EMail) values "
             "(50, 'Abdel Rahman Mahmoud El Sayed Hassan', '1234 Corniche El Nil Street, Garden City', "
             "'Building 7, Floor 12, Apartment 45', 'Sharm El Sheikh', 'South Sinai Governorate', "
             "'United Arab Emirates', '+20 100 555 1234', 'accounts@nile-delta-trading.example')");
    EXEC_SQL("insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive, Notes) values "
             "(50, 'Nile Delta Import and Export Company', 50, b'1', 'Delivers on Sundays and Wednesdays only')");
    EXEC_SQL("insert into vendors (VendorId, VendorName, ContactPersonId, VendorSince, IsActive, Notes) values "
             "(50, 'Red Sea Wholesale Foodstuffs Trading', 50, '2020-05-01', b'1', 'Pays within thirty days of delivery')");
    EXEC_SQL("insert into employees (EmployeeId, EmployeePersonId, JobTitle, IsActive) values "
             "(50, 50, 'Senior Regional Purchasing Manager', b'1')");
    EXEC_SQL("insert into users (UserId, EmployeeId, Username, Password) values (50, 50, 'abdelrahman.elsayed.purchasing', '')");
    // The language is set after the rows are written and before the window opens.
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    const std::unique_ptr<QDialog> list(listReads().at(window).open());
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QCoreApplication::processEvents();

    // Lists shown as a tree have no table view and are skipped.
    QTableView *view = list->findChild<QTableView *>();
    if (!view)
        QSKIP("this list is a tree");
    // A screen too narrow for the columns: the window takes all of it, and the list scrolls.
    if (list->width() >= ScreenFit::room(list.get()).width())
        return;
    // The default Giving allows no cut column at all.
    QCOMPARE(cutColumns(view), QString());
}

void tst_listwindows::longListShowsItsLastRowWhole_data()
{
    // The same picking lists and languages as the document list test.
    documentListOpensWithItsColumnsWhole_data();
}

// The columns are fitted to the first rows: a later row's wider date still reads whole, and
// a later name that its column cuts reads whole on hover.
void tst_listwindows::longListShowsItsLastRowWhole()
{
    QFETCH(int, window);
    QFETCH(bool, arabic);
    const ListWindow &list = listWindows().at(window);
    // The list's fixture runs first, since the long fixture's partner names its contact person 10.
    for (const QString &statement : list.fixture + longListFixture(list.name))
        QVERIFY2(TestSupport::execSql(statement), qPrintable(TestSupport::lastSqlError()));
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    const std::unique_ptr<QDialog> dialog(list.open());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCoreApplication::processEvents();

    QTableView *view = table(dialog.get());
    // Two rows from the list's own fixture plus 151 from longListFixture.
    QCOMPARE(view->model()->rowCount(), 153);
    const QStringList rows = shownRows(view);
    // The only row dated 28/12/2026 is the one the long fixture adds last.
    const auto widest = std::find_if(rows.cbegin(), rows.cend(), [](const QString &row) { return row.contains("28/12/2026"); });
    QVERIFY(widest != rows.cend());
    // The iterator distance is the row's index; no cell of it may be cut without a matching tip.
    QCOMPARE(cutWithoutToolTip(view, int(widest - rows.cbegin())).join(", "), QString());
}

void tst_listwindows::narrowedListKeepsEveryColumnsFirstCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("arabic");

    // Four lists, three widths and two languages make 24 rows.
    for (const char *name : {"sales invoices", "sales orders", "purchase invoices", "stock on hand"})
        for (int width : {420, 480, 560})
            for (bool arabic : {false, true})
                QTest::addRow("%s, %d px, %s", name, width, arabic ? "Arabic" : "English") << name << width << arabic;
}

// Narrowed by the user, a list keeps each column's first characters, the partner's and the
// item's long names among them, and scrolls sideways: no column is lost, and none comes
// back as the window narrows further.
void tst_listwindows::narrowedListKeepsEveryColumnsFirstCharacters()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(bool, arabic);
    QStringList fixture;
    std::function<QDialog *()> open;
    // Stock on hand gets its own fixture: an item with a long number and name, and a purchase
    // invoice of 1250 units of it.
    if (name == "stock on hand") {
        fixture << "insert into persons (PersonId, PersonName) values (10, 'Alice')"
                << "insert into vendors (VendorId, VendorName, ContactPersonId) values (1, 'Farm', 10)"
                << "insert into items (ItemId, ItemNo, ItemName, TypeId) values "
                   "(1, 'DAIRY-M-1001-1L', 'Full Cream Milk 1 Litre Bottle Pack of 12', 1)"
                << "insert into purchaseinvoice (PurchaseInvoiceId, VendorId, ShipToWarehouseID, Date, Total) "
                   "values (1, 1, 1, '2024-03-01', 1250)"
                << "insert into purchaseinvoicedetails (PurchaseInvoiceId, ItemId, Quantity, UOMId) values (1, 1, 1250, 6)";
        open = [] { return new frmInventory(nullptr); };
    } else {
        // The other names are looked up in listWindows and given the long fixture too.
        const auto list = std::find_if(listWindows().cbegin(), listWindows().cend(),
                                       [&](const ListWindow &window) { return name == window.name; });
        QVERIFY(list != listWindows().cend());
        fixture = list->fixture + longListFixture(name);
        open = list->open;
    }
    for (const QString &statement : fixture)
        QVERIFY2(TestSupport::execSql(statement), qPrintable(TestSupport::lastSqlError()));
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    const std::unique_ptr<QDialog> dialog(open());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTableView *view = table(dialog.get());
    QVERIFY(view->model()->rowCount() > 0);

    // Narrowed after it was first shown, as a user would drag it.
    dialog->resize(width, dialog->height());
    QCoreApplication::processEvents();
    const DirectionDelegate *delegate = Direction::applyTo(view);
    // Headers may shorten and the view may scroll sideways; each column other than the amounts
    // must keep at least its first characters, while amounts must stay whole.
    Giving giving;
    giving.headersShortened = true;
    giving.scrolls = true;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        if (!delegate->isAmountColumn(column))
            giving.firstCharacters << column;
    QCOMPARE(cutColumns(view, giving), QString());
}

void tst_listwindows::deleteQuestionReadsInArabic_data()
{
    QTest::addColumn<int>("window");
    for (int i = 0; i < listReads().size(); ++i)
        // The journal's question names no entry: a sentence of its own.
        if (!QStringList{"item capital", "stock on hand", "general journal"}.contains(listReads().at(i).name))
            QTest::newRow(qPrintable(listReads().at(i).name)) << i;
}

// Every delete question of a list is Arabic from its first word, and the name or number it
// asks about is set apart, so that it reads in order: no English word, and no number that
// the sentence's direction could move.
void tst_listwindows::deleteQuestionReadsInArabic()
{
    QFETCH(int, window);
    const ListRead &read = listReads().at(window);
    const auto own = std::find_if(listWindows().cbegin(), listWindows().cend(),
                                  [&](const ListWindow &list) { return read.name == list.name; });
    // A list described in listWindows uses its own fixture; the others share one that adds a
    // customer, an employee, a user, a fiscal year and account 10990.
    const QStringList fixture = own != listWindows().cend() ? own->fixture : QStringList{
        "insert into persons (PersonId, PersonName) values (50, 'Nile Person')",
        "insert into customers (CustomerId, CustomerName, CustomerPersonId, IsActive) values (50, 'Nile', 50, b'1')",
        "insert into employees (EmployeeId, EmployeePersonId, IsActive) values (50, 50, b'1')",
        "insert into users (UserId, EmployeeId, Username, Password) values (50, 50, 'nile', '')",
        "insert into fiscalyear (FiscalYearId, `From`, `To`, IsClosed) values (50, '2026-01-01', '2026-12-31', b'0')",
        "insert into accounts (AccountId, AccountNo, Description, TypeId, IsPredefined) "
        "values (5000, '10990', 'Petty Cash', 1, 0)"};
    for (const QString &statement : fixture)
        QVERIFY2(TestSupport::execSql(statement), qPrintable(TestSupport::lastSqlError()));
    // Always Arabic: the question must read right to left.
    const TestSupport::InterfaceLanguage language(true);
    QVERIFY(language.ready());
    const std::unique_ptr<QDialog> list(read.open());
    // In a tree, the item with any column reading "10990", the account inserted above, becomes
    // current.
    if (auto *tree = list->findChild<QTreeWidget *>()) {
        for (QTreeWidgetItemIterator item(tree); *item; ++item)
            for (int column = 0; column < tree->columnCount(); ++column)
                if ((*item)->text(column) == "10990")
                    tree->setCurrentItem(*item);
        QVERIFY(tree->currentItem());
    } else {
        // Chosen as a click chooses: selectRow finds no column to start from in a right-to-left
        // view that is not shown.
        QTableView *view = table(list.get());
        // Column 1 is searched because column 0 holds the hidden id; lists without an entry in
        // listWindows take their first row.
        const QModelIndexList rows =
            own != listWindows().cend()
                ? view->model()->match(view->model()->index(0, 1), Qt::DisplayRole, own->unused, 1, Qt::MatchExactly)
                : QModelIndexList{view->model()->index(0, 1)};
        QVERIFY(!rows.isEmpty());
        // The whole row is selected, replacing any earlier selection.
        view->selectionModel()->setCurrentIndex(rows.first(),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    MessageRecorder::clear();
    // No is answered, so nothing is deleted and only the question's text is checked.
    MessageRecorder::answerNext(QMessageBox::No);
    click(list.get(), "btnDelete");

    // Exactly one message, and it is the question.
    QVERIFY2(MessageRecorder::messages().size() == 1 && MessageRecorder::last().kind == Messages::Question,
             qPrintable(messageLog()));
    const QString question = MessageRecorder::last().text;
    QString unordered;
    // Strong left-to-right letters and European digits outside isolates are collected; an
    // unisolated Latin name or number left in the sentence lands here and fails the check.
    for (const QChar character : outsideIsolates(question))
        if (character.direction() == QChar::DirL || character.direction() == QChar::DirEN)
            unordered += character;
    // The question as a whole must also read right to left.
    QVERIFY2(Direction::of(question) == Qt::RightToLeft && unordered.isEmpty(),
             qPrintable(QString("'%1' leaves '%2' out of order").arg(question, unordered)));
}

// The picking lists, plus employees, marked by -1.
void tst_listwindows::amountsShowTwoDecimals_data()
{
    QTest::addColumn<int>("window");
    for (int i = 0; i < listWindows().size(); ++i)
        if (listWindows().at(i).picked)
            QTest::newRow(listWindows().at(i).name) << i;
    QTest::newRow("employees") << -1;
}

// Beside totals of "150.00", a deposit of 209.3 reads "209.30" and a salary "52000.50"; a
// NULL amount stays empty.
void tst_listwindows::amountsShowTwoDecimals()
{
    QFETCH(int, window);
    std::unique_ptr<QDialog> list;
    if (window >= 0) {
        list = openList(listWindows().at(window));
    } else {
        // A salary of 52000.5 must show as "52000.50".
        EXEC_SQL("update employees set AnnualSalary = 52000.5 where EmployeeId = 1");
        // frmEmployeesView is held through the same std::unique_ptr<QDialog> as the lists above.
        list = std::make_unique<frmEmployeesView>(nullptr);
    }
    QVERIFY(list);

    QTableView *view = table(list.get());
    const DirectionDelegate *delegate = Direction::applyTo(view);
    const QStringList rows = shownRows(view);
    QVERIFY(!rows.isEmpty());
    QStringList unlike;
    // Index of the cell within a shown row, advanced only on visible columns.
    int shown = 0;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        if (delegate->isAmountColumn(column))
            for (const QString &row : rows)
                if (!QRegularExpression("^(-?\\d+\\.\\d\\d)?$").match(row.section('|', shown, shown)).hasMatch())
                    unlike << view->model()->headerData(column, Qt::Horizontal).toString() + ": "
                                  + row.section('|', shown, shown);
        ++shown;
    }
    // Every mismatching amount is listed as "header: value", so an empty join means all passed.
    QCOMPARE(unlike.join(", "), QString());
}

ZARPO_TEST_MAIN(tst_listwindows)
#include "tst_listwindows.moc"
