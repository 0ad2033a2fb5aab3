#include "app/frmMainWindow.h"
#include "core/widgets/columnroom.h"
#include "core/widgets/direction.h"
#include "core/system/globals.h"
#include "app/weeksales.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAbstractItemModel>
#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QWebFrame>
#include <QWebView>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {
// While set, memory freed through delete is overwritten and never handed out again (the
// little a window takes is left to the end of the test run): a read of a deleted object
// then finds no pointer that looks valid and crashes at once, where otherwise it would
// seem to work on what the memory held, or on what came to be stored there next.
QAtomicInteger<bool> scribbleOnDelete(false);
}

void operator delete(void *memory) noexcept
{
    if (memory && scribbleOnDelete.loadRelaxed())
        std::memset(memory, 0xa5, malloc_usable_size(memory));
    else
        std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    operator delete(memory);
}

namespace {
QDate serverToday()
{
    return TestSupport::queryValue("SELECT CURDATE()").toDate();
}

// "2024-05-24=150.50" as a sales day.
QList<SalesDay> salesDays(const QStringList &days)
{
    QList<SalesDay> list;
    for (const QString &day : days)
        list.append(SalesDay{day.section('=', 1), QDate::fromString(day.section('=', 0, 0), Qt::ISODate)});
    return list;
}

QString writeChartPage(const QByteArray &page)
{
    QDir(TestSupport::programFolder()).mkpath("jscharts");
    QFile file(QDir(TestSupport::programFolder()).filePath("jscharts/weeksales.html"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.fileName() + ": " + file.errorString();
    file.write(page);
    return QString();
}

QWebView *webView(QWidget *window, const char *name)
{
    return window->findChild<QWebView *>(name);
}

// The chart's text once the page set into it has loaded.
QString chartText(QWidget *window)
{
    QCoreApplication::processEvents();
    return webView(window, "wvSalesChart")->page()->mainFrame()->toPlainText();
}

// The chart's labels a user cannot read, each with why: smaller than the scale's 9 px, cut
// by the chart's edge, or within 8 px of another, where two totals read as one number.
// Empty when every label shown reads.
QString unreadableLabels(QWebFrame *chart)
{
    return chart->evaluateJavaScript(
        "var unread = ''; var texts = document.getElementsByTagName('text'); var shown = [];"
        "for (var i = 0; i < texts.length; i++) {"
        "  var style = window.getComputedStyle(texts[i]); var box = texts[i].getBBox();"
        "  if (style.visibility === 'hidden') continue;"
        "  if (parseFloat(style.fontSize) < 9) unread += texts[i].textContent + ' at ' + style.fontSize + '; ';"
        "  if (box.x < 0 || box.x + box.width > window.innerWidth) unread += texts[i].textContent + ' cut; ';"
        "  shown.push(texts[i]); }"
        "for (var i = 0; i < shown.length; i++) for (var j = i + 1; j < shown.length; j++) {"
        "  var a = shown[i].getBBox(), b = shown[j].getBBox();"
        "  if (a.x < b.x + b.width + 8 && b.x < a.x + a.width + 8 && a.y < b.y + b.height && b.y < a.y + a.height)"
        "    unread += shown[i].textContent + ' touches ' + shown[j].textContent + '; '; }"
        "unread").toString();
}

QTableView *grid(QWidget *window, const QString &name)
{
    return window->findChild<QTableView *>(name);
}

// A panel of the main window: its tab, its grid, its name column and the other text that
// gives way before it, to nothing on the smallest screen.
struct Panel
{
    const char *row;
    int tab;
    QString grid;
    QList<int> names;
    QList<int> others;
};

// The rows that crowd every panel: two customers and two vendors with six- and seven-figure
// balances, one of them negative, sharing one contact; two items in stock about to expire
// and on open orders. What failed to be stored; empty when all was.
struct PanelRows
{
    QString contact;
    QString phone;
    QStringList customers;
    QStringList vendors;
    QStringList items;
};

QString fillPanels(const PanelRows &rows)
{
    EXEC_SQL_OR_RETURN(QString("INSERT INTO persons (PersonId, PersonName, Phone1) VALUES (2, '%1', '%2')")
                           .arg(rows.contact, rows.phone));
    EXEC_SQL_OR_RETURN(QString("INSERT INTO customers (CustomerId, CustomerName, CustomerPersonId) VALUES "
                               "(1, '%1', 2), (2, '%2', 2)").arg(rows.customers.value(0), rows.customers.value(1)));
    EXEC_SQL_OR_RETURN(QString("INSERT INTO vendors (VendorId, VendorName, ContactPersonId) VALUES "
                               "(1, '%1', 2), (2, '%2', 2)").arg(rows.vendors.value(0), rows.vendors.value(1)));
    EXEC_SQL_OR_RETURN("INSERT INTO salesinvoice (SalesInvoiceId, CustomerId, Date, Total) VALUES "
                       "(1, 1, CURDATE(), 1188202.91), (2, 2, CURDATE(), -115490.33)");
    EXEC_SQL_OR_RETURN(QString("INSERT INTO items (ItemId, ItemNo, ItemName, TypeId, ValidityInDays) VALUES "
                               "(1, 'DAIRY-M-1001-1L', '%1', 1, 5), (2, 'BATT-AA-0004-4P', '%2', 1, 5)")
                           .arg(rows.items.value(0), rows.items.value(1)));
    EXEC_SQL_OR_RETURN("INSERT INTO purchaseinvoice (PurchaseInvoiceId, VendorId, ShipToWarehouseID, Date, Total) "
                       "VALUES (1, 1, 1, CURDATE(), 1115490.33), (2, 2, 1, CURDATE(), -188202.91)");
    EXEC_SQL_OR_RETURN("INSERT INTO purchaseinvoicedetails (PurchaseInvoiceId, ItemId, Quantity, UOMId, ProductionDate) "
                       "VALUES (1, 1, 1250, 6, CURDATE() - INTERVAL 10 DAY), (1, 2, 1250, 6, CURDATE() - INTERVAL 10 DAY)");
    EXEC_SQL_OR_RETURN("INSERT INTO purchaseorder (PurchaseOrderId, VendorId) VALUES (1, 1)");
    EXEC_SQL_OR_RETURN("INSERT INTO purchaseorderdetails (PurchaseOrderId, ItemId, Quantity, UOMId) VALUES "
                       "(1, 1, 125000, 6), (1, 2, 125000, 6)");
    EXEC_SQL_OR_RETURN("INSERT INTO salesorder (SalesOrderId, CustomerId) VALUES (1, 1)");
    EXEC_SQL_OR_RETURN("INSERT INTO salesorderdetails (SalesOrderId, ItemId, Quantity, UOMId) VALUES "
                       "(1, 1, 64000, 6), (1, 2, 64000, 6)");
    return QString();
}

const QList<Panel> &panels()
{
    static const QList<Panel> all{{"stock validity", 0, "tblExpired", {2}, {1, 3, 5}},
                                  {"vendor balances", 1, "tblVendors", {1}, {2, 3}},
                                  {"items on purchase orders", 1, "tblItemsOnPurchaseOrder", {3}, {2, 4}},
                                  {"customer balances", 2, "tblCustomers", {1}, {2, 3}},
                                  {"items on sales orders", 2, "tblItemsOnSalesOrder", {3}, {2, 4}}};
    return all;
}

// The grid's rows as "cell|cell|..." the way the grid shows them, the hidden columns left out.
QStringList gridRows(QTableView *view)
{
    QStringList rows;
    const QAbstractItemModel *model = view->model();
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegate());
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            if (!view->isColumnHidden(column))
                cells << delegate->displayText(model->index(row, column).data(), view->locale());
        rows << cells.join('|');
    }
    return rows;
}

// A new company, no settings and no chart page.
void freshStart()
{
    TestSupport::freshCompany();
    QFile::remove(TestSupport::settingsPath());
    QFile::remove(QDir(TestSupport::programFolder()).filePath("jscharts/weeksales.html"));
    TestSupport::MessageRecorder::clear();
}

QTabWidget *tabs(QWidget *window)
{
    return window->findChild<QTabWidget *>("tabWidget");
}

// Customers and vendors with every kind of document that moves a balance, and a purchase
// order that must not.
QString insertPartnerDocuments()
{
    EXEC_SQL_OR_RETURN("INSERT INTO persons (PersonId, PersonName, Phone1) VALUES "
                       "(2, 'Sara Nabil', '0100 555 1234'), (3, 'Omar Fathy', '0122 444 9876')");

    EXEC_SQL_OR_RETURN("INSERT INTO customers (CustomerId, CustomerName, CustomerPersonId) VALUES "
                       "(1, 'Delta Foods', 2), (2, 'Cairo Mart', NULL), (3, 'Giza Retail', 3)");
    // Delta Foods: invoiced 1000 with 200 paid at once, refunded 100 of which 30 was paid
    // back, 50 deposit on an order, 300 paid later: 1000 - 200 - 100 + 30 - 50 - 300 = 380.
    EXEC_SQL_OR_RETURN("INSERT INTO salesinvoice (SalesInvoiceId, CustomerId, Date, Total, DepositPaid) VALUES "
                       "(1, 1, CURDATE(), 1000.00, 200.00), (2, 3, CURDATE(), 12345.67, 0.00)");
    EXEC_SQL_OR_RETURN("INSERT INTO salesrefund (SalesRefundId, SalesInvoiceId, Date, Total, DepositPaid) VALUES "
                       "(1, 1, CURDATE(), 100.00, 30.00)");
    EXEC_SQL_OR_RETURN("INSERT INTO salesorder (SalesOrderId, CustomerId, Date, Total, DepositPaid) VALUES "
                       "(1, 1, CURDATE(), 400.00, 50.00)");
    EXEC_SQL_OR_RETURN("INSERT INTO salespayments (SalesInvoiceId, PaymentDate, Amount) VALUES (1, CURDATE(), 300.00)");

    EXEC_SQL_OR_RETURN("INSERT INTO vendors (VendorId, VendorName, ContactPersonId) VALUES "
                       "(1, 'Nile Supplies', 2), (2, 'Red Sea Co', NULL)");
    // Nile Supplies: 500 - 100 - 40 + 10 - 150 = 220; the order of 9999 adds nothing.
    EXEC_SQL_OR_RETURN("INSERT INTO purchaseinvoice (PurchaseInvoiceId, VendorId, Date, Total, DepositPaid) VALUES "
                       "(1, 1, CURDATE(), 500.00, 100.00)");
    EXEC_SQL_OR_RETURN("INSERT INTO purchaserefund (PurchaseRefundId, PurchaseInvoiceId, Date, Total, DepositPaid) "
                       "VALUES (1, 1, CURDATE(), 40.00, 10.00)");
    EXEC_SQL_OR_RETURN("INSERT INTO purchasepayments (PurchaseInvoiceId, PaymentDate, Amount) "
                       "VALUES (1, CURDATE(), 150.00)");
    EXEC_SQL_OR_RETURN("INSERT INTO purchaseorder (PurchaseOrderId, VendorId, Date, Total) "
                       "VALUES (1, 1, CURDATE(), 9999.00)");
    return QString();
}
}

class tst_homepanels : public QObject
{
    Q_OBJECT

private slots:
    void fillsTheWeekSalesPage_data();
    void fillsTheWeekSalesPage();
    void weekSalesAreTheLatestInvoicedDaysUpToToday();
    void chartShowsTheFilledPage_data();
    void chartShowsTheFilledPage();
    void chartLabelsReadAtEveryWidth_data();
    void chartLabelsReadAtEveryWidth();
    void gridColumns_data();
    void gridColumns();
    void panelsShowTheirColumnsWhole_data();
    void panelsShowTheirColumnsWhole();
    void namesKeepTheirFirstCharactersOnTheSmallestScreen_data();
    void namesKeepTheirFirstCharactersOnTheSmallestScreen();
    void namesReadWholeOnWiderScreens_data();
    void namesReadWholeOnWiderScreens();
    void balances_data();
    void balances();
    void balancesFitTheirCellsAtTheDefaultSize_data();
    void balancesFitTheirCellsAtTheDefaultSize();
    void phoneKeepsItsDigitOrderInARightToLeftGrid_data();
    void phoneKeepsItsDigitOrderInARightToLeftGrid();
    void arabicPanelPaintsThePhoneInItsOrder_data();
    void arabicPanelPaintsThePhoneInItsOrder();
    void itemsOnOpenOrders_data();
    void itemsOnOpenOrders();
    void tabsAndButtonsRefreshTheirPanels_data();
    void tabsAndButtonsRefreshTheirPanels();
    void failedReadsAreToldOncePerAction_data();
    void failedReadsAreToldOncePerAction();
    void newsWrapsWithinItsView_data();
    void newsWrapsWithinItsView();
    void closingBeforeTheNewsHasLoaded_data();
    void closingBeforeTheNewsHasLoaded();
    void windowFitsTheSmallestScreen_data();
    void windowFitsTheSmallestScreen();
};

void tst_homepanels::fillsTheWeekSalesPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QString>("expected");

    const QString everyToken = "$V0$ $D0$|$V1$ $D1$|$V2$ $D2$|$V3$ $D3$|$V4$ $D4$|$V5$ $D5$|$V6$ $D6$";
    QTest::newRow("seven days fill every token, the latest as day 0") << "en"
        << everyToken
        << QStringList{"2024-05-24=150.50", "2024-05-23=20.00", "2024-05-20=0.30", "2024-05-19=7.00",
                       "2024-05-18=8.00", "2024-05-17=9.00", "2024-04-30=1000.00"}
        << "150.50 May 24|20.00 May 23|0.30 May 20|7.00 May 19|8.00 May 18|9.00 May 17|1000.00 Apr 30";
    QTest::newRow("three sales days leave the tokens of days 3 to 6 empty") << "en"
        << everyToken << QStringList{"2024-01-05=5.00", "2024-01-03=3.00", "2023-12-31=1.00"}
        << "5.00 Jan 05|3.00 Jan 03|1.00 Dec 31| | | | ";
    QTest::newRow("no sales day empties every token") << "en" << everyToken << QStringList() << " | | | | | | ";
    QTest::newRow("a repeated token is replaced everywhere") << "en"
        << "<b>$V1$</b> and again $V1$ on $D1$ and $D1$"
        << QStringList{"2024-05-24=1.00", "2024-05-23=2.50"} << "<b>2.50</b> and again 2.50 on May 23 and May 23";
    QTest::newRow("text that only looks like a token is kept") << "en"
        << "$v0$ $V7$ $X0$ $V0 V0$ $$V0$$" << QStringList{"2024-05-24=1.00"} << "$v0$ $V7$ $X0$ $V0 V0$ $1.00$";
    QTest::newRow("Arabic month names with the digits 0-9")
        << "ar" << everyToken << QStringList{"2024-05-24=150.50", "2024-12-05=20.00"}
        << QString::fromUtf8("150.50 مايو 24|20.00 ديسمبر 05| | | | | ");
}

void tst_homepanels::fillsTheWeekSalesPage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QStringList, days);
    QFETCH(QString, expected);
    // The names are those of the interface's language, whatever the system's.
    languageCode = language;
    const QString filled = fillWeekSalesPage(page, salesDays(days));
    languageCode = "en";

    QCOMPARE(filled, expected);
}

void tst_homepanels::weekSalesAreTheLatestInvoicedDaysUpToToday()
{
    freshStart();
    // Nine invoiced days up to today, two invoices on today, none on some days between,
    // and one invoice dated tomorrow.
    EXEC_SQL("INSERT INTO salesinvoice (Date, Total) VALUES "
             "(CURDATE(), 100.25), (CURDATE(), 50.00), (CURDATE() - INTERVAL 1 DAY, 20.00), "
             "(CURDATE() - INTERVAL 3 DAY, 0.10), (CURDATE() - INTERVAL 3 DAY, 0.20), "
             "(CURDATE() - INTERVAL 4 DAY, 4.00), (CURDATE() - INTERVAL 5 DAY, 5.00), "
             "(CURDATE() - INTERVAL 6 DAY, 6.00), (CURDATE() - INTERVAL 8 DAY, 8.00), "
             "(CURDATE() - INTERVAL 9 DAY, 9.00), (CURDATE() - INTERVAL 10 DAY, 10.00), "
             "(CURDATE() + INTERVAL 1 DAY, 999.00)");
    const QDate today = serverToday();

    const std::optional<QList<SalesDay>> days = readWeekSales();
    QVERIFY(days);
    QStringList read;
    for (const SalesDay &day : *days)
        read << QString("%1=%2").arg(today.daysTo(day.date)).arg(day.total);
    QCOMPARE(read, (QStringList{"0=150.25", "-1=20.00", "-3=0.30", "-4=4.00", "-5=5.00", "-6=6.00", "-8=8.00"}));
}

void tst_homepanels::chartShowsTheFilledPage_data()
{
    QTest::addColumn<QByteArray>("page"); // null: no page file
    QTest::addColumn<QString>("shown");

    QTest::newRow("the page is read as Latin-1 and filled")
        << QByteArray("<html><body>Caf\xe9 $V0$ [$V1$]</body></html>") << QString::fromUtf8("Caf\u00e9 42.50 []");
    QTest::newRow("a missing page shows an empty chart") << QByteArray() << QString();
}

void tst_homepanels::chartShowsTheFilledPage()
{
    freshStart();
    QFETCH(QByteArray, page);
    QFETCH(QString, shown);
    if (!page.isNull())
        QCOMPARE(writeChartPage(page), QString());
    EXEC_SQL("INSERT INTO salesinvoice (Date, Total) VALUES (CURDATE(), 42.50)");

    frmMainWindow window;

    QCOMPARE(chartText(&window), shown);
    QCOMPARE(webView(&window, "wvNews")->url(),
             QUrl::fromLocalFile(QDir(TestSupport::programFolder()).filePath("news/index.html")));
    QVERIFY(TestSupport::MessageRecorder::messages().isEmpty());
}

void tst_homepanels::chartLabelsReadAtEveryWidth_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<int>("width");

    for (bool arabic : {false, true})
        for (int width : {600, 380, 360, 330, 300})
            QTest::addRow("%s, %d px", arabic ? "Arabic" : "English", width) << arabic << width;
}

// A shop's week on the chart as wide as the program shows it at 800 x 600 (about 360 px),
// and narrower and wider: every label shown reads, every bar keeps its total, and where
// the chart has the room every label is shown. Two days of a like total side by side (09
// and 10 Dec of the demo company) put their totals at one height: on the Arabic home page
// one of them once gave way and its bar was left without its amount.
void tst_homepanels::chartLabelsReadAtEveryWidth()
{
    QFETCH(bool, arabic);
    QFETCH(int, width);
    // The page the build puts beside the program, at the top of the build tree.
    QFile file(QCoreApplication::applicationDirPath() + "/../../jscharts/weeksales.html");
    QVERIFY(file.open(QIODevice::ReadOnly));
    languageCode = arabic ? "ar" : "en";
    const QString page = fillWeekSalesPage(
        QString::fromLatin1(file.readAll()),
        salesDays({"2024-09-30=4310.04", "2024-09-29=6612.43", "2024-09-28=6957.87", "2024-09-27=9269.43",
                   "2024-09-26=5014.68", "2024-09-25=1088.81", "2024-09-24=3052.71"}));
    languageCode = "en";

    QWebView chart;
    chart.resize(width, 190);
    chart.show();
    QSignalSpy loaded(&chart, &QWebView::loadFinished);
    chart.setHtml(page, QUrl());
    QVERIFY(!loaded.isEmpty() || loaded.wait());
    QWebFrame *frame = chart.page()->mainFrame();

    QCOMPARE(unreadableLabels(frame), QString());
    QCOMPARE(frame->evaluateJavaScript("var left = ''; var totals = document.getElementsByClassName('value');"
                                       "for (var i = 0; i < totals.length; i++)"
                                       "  if (window.getComputedStyle(totals[i]).visibility === 'hidden')"
                                       "    left += totals[i].textContent + ' ';"
                                       "left").toString(),
             QString());
    if (width >= 600)
        QCOMPARE(frame->evaluateJavaScript("var hidden = 0; var texts = document.getElementsByTagName('text');"
                                           "for (var i = 0; i < texts.length; i++)"
                                           "  if (window.getComputedStyle(texts[i]).visibility === 'hidden') ++hidden;"
                                           "hidden").toInt(),
                 0);
}

void tst_homepanels::gridColumns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("hidden");

    QTest::newRow("customer balances")
        << "tblCustomers" << QStringList{"Customer ID", "Customer Name", "Contact Person", "Phone", "Balance"}
        << QList<int>{0};
    QTest::newRow("vendor balances") << "tblVendors"
                                     << QStringList{"Vendor ID", "Vendor Name", "Contact Name", "Phone", "Balance"}
                                     << QList<int>{0};
    QTest::newRow("items on purchase orders")
        << "tblItemsOnPurchaseOrder"
        << QStringList{"purchaseorderId", "Item ID", "Item No.", "Item Name", "Unit Of Measure", "Ordered Qty."}
        << QList<int>{0, 1};
    QTest::newRow("items on sales orders")
        << "tblItemsOnSalesOrder"
        << QStringList{"salesorderId", "Item ID", "Item No.", "Item Name", "Unit Of Measure", "Ordered Qty."}
        << QList<int>{0, 1};
    QTest::newRow("stock validity") << "tblExpired"
                                    << QStringList{"Item Id", "Item No.", "Item Name", "UOM", "Qty.", "Expires Within"}
                                    << QList<int>{0};
}

void tst_homepanels::gridColumns()
{
    freshStart();
    QFETCH(QString, name);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, hidden);

    frmMainWindow window;
    // Refreshed once more, since a new model resets what the grid knew of its columns.
    window.findChild<QToolButton *>("btnVendorsRefresh")->click();
    window.findChild<QToolButton *>("btnCustomersRefresh")->click();
    window.findChild<QToolButton *>("btnValidityRefresh")->click();

    QTableView *view = grid(&window, name);
    QStringList shownHeaders;
    QList<int> hiddenColumns;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        shownHeaders << view->model()->headerData(column, Qt::Horizontal).toString();
        if (view->isColumnHidden(column))
            hiddenColumns << column;
    }
    QCOMPARE(shownHeaders, headers);
    QCOMPARE(hiddenColumns, hidden);
}

void tst_homepanels::panelsShowTheirColumnsWhole_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("names");
    QTest::addColumn<QList<int>>("others"); // the text that may give way to nothing where the panel lacks room

    for (bool arabic : {false, true})
        for (const Panel &panel : panels())
            QTest::addRow("%s, %s", arabic ? "Arabic" : "English", panel.row)
                << arabic << panel.tab << panel.grid << panel.names << panel.others;
}

// In the maximised main window every column reads whole, its header too, where the panel
// has the room; where it lacks it, the headers are shortened and the other text gives way
// before the names' first characters or an amount.
void tst_homepanels::panelsShowTheirColumnsWhole()
{
    freshStart();
    QFETCH(bool, arabic);
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QList<int>, names);
    QFETCH(QList<int>, others);
    EXEC_SQL("INSERT INTO persons (PersonId, PersonName, Phone1) VALUES (2, 'Sarah Mitchell', '+44 161 8414293')");
    EXEC_SQL("INSERT INTO customers (CustomerId, CustomerName, CustomerPersonId) VALUES "
             "(1, 'Green Valley Trading Co.', 2)");
    EXEC_SQL("INSERT INTO vendors (VendorId, VendorName, ContactPersonId) VALUES (1, 'Green Valley Trading Co.', 2)");
    EXEC_SQL("INSERT INTO items (ItemId, ItemNo, ItemName, TypeId, ValidityInDays) VALUES "
             "(1, 'M-1001', 'Full Cream Milk 1 Litre Bottle', 1, 5)");
    EXEC_SQL("INSERT INTO purchaseorder (PurchaseOrderId, VendorId) VALUES (1, 1)");
    EXEC_SQL("INSERT INTO purchaseorderdetails (PurchaseOrderId, ItemId, Quantity, UOMId) VALUES (1, 1, 1250, 6)");
    EXEC_SQL("INSERT INTO salesorder (SalesOrderId, CustomerId) VALUES (1, 1)");
    EXEC_SQL("INSERT INTO salesorderdetails (SalesOrderId, ItemId, Quantity, UOMId) VALUES (1, 1, 640, 6)");
    EXEC_SQL("INSERT INTO purchaseinvoice (PurchaseInvoiceId, VendorId, ShipToWarehouseID, Date, Total) "
             "VALUES (1, 1, 1, CURDATE(), 188202.91)");
    EXEC_SQL("INSERT INTO purchaseinvoicedetails (PurchaseInvoiceId, ItemId, Quantity, UOMId, ProductionDate) "
             "VALUES (1, 1, 1250, 6, CURDATE() - INTERVAL 10 DAY)");
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());

    frmMainWindow window;
    // As the login shows it.
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tabs(&window)->setCurrentIndex(tab);
    QTableView *view = grid(&window, name);
    QTRY_VERIFY(view->isVisible());
    QCoreApplication::processEvents();

    QCOMPARE(view->model()->rowCount(), 1);
    Giving giving;
    if (ColumnRoom::wantedWidth(view) > view->width())
        giving = {names, others, true, false};
    QCOMPARE(cutColumns(view, giving), QString());
    for (int column : names)
        QCOMPARE(namesCutShort(view, column), QString());
}

void tst_homepanels::namesKeepTheirFirstCharactersOnTheSmallestScreen_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("names");
    QTest::addColumn<QList<int>>("others"); // the text that may give way before a name

    for (bool arabic : {false, true})
        for (const Panel &panel : panels())
            QTest::addRow("%s, %s", arabic ? "Arabic" : "English", panel.row)
                << arabic << panel.tab << panel.grid << panel.names << panel.others;
}

// On the offscreen platform's 800 x 600 screen a shop's long names and numbers crowd every
// panel of the maximised window: every amount stays whole in view, and each name shows its
// first 12 characters, also one whose third word starts before its twelfth character; a
// contact, a phone, a unit or an item number gives way first, to nothing where it must.
void tst_homepanels::namesKeepTheirFirstCharactersOnTheSmallestScreen()
{
    freshStart();
    QFETCH(bool, arabic);
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QList<int>, names);
    QFETCH(QList<int>, others);
    QCOMPARE(fillPanels({"Abdel Rahman Mahmoud El Sayed", "+20 2 2735 8841 ext. 114",
                         {"Pharaoh Import & Export Trading", "Walker Wholesale Trading"},
                         {"Pharaoh Import & Export Trading", "Walker Wholesale Trading"},
                         {"Full Cream Milk 1 Litre Bottle Pack", "Nile AA Batteries 4-pack"}}),
             QString());
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    QGuiApplication::setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    const QScopeGuard leftToRight([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });

    frmMainWindow window;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tabs(&window)->setCurrentIndex(tab);
    QTableView *view = grid(&window, name);
    QTRY_VERIFY(view->isVisible());
    QCoreApplication::processEvents();

    QCOMPARE(view->model()->rowCount(), 2);
    // On this screen the other text may vanish, as it may nowhere else.
    QCOMPARE(cutColumns(view, Giving{names, others, true, false}), QString());
    for (int column : names)
        QCOMPARE(namesCutShort(view, column), QString());
}

void tst_homepanels::namesReadWholeOnWiderScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("names");
    QTest::addColumn<QList<int>>("others");

    for (const QSize &screen : {QSize(1366, 768), QSize(1920, 1080)})
        for (bool arabic : {false, true})
            for (const Panel &panel : panels())
                QTest::addRow("%dx%d, %s, %s", screen.width(), screen.height(), arabic ? "Arabic" : "English",
                              panel.row)
                    << screen << arabic << panel.tab << panel.grid << panel.names << panel.others;
}

// On a common wider screen a shop's long names, 30 to 45 characters, read whole in every
// panel of the window as it opens maximised, and so do its amounts, while the other text
// keeps at least its first characters; on a full HD screen every column reads whole, its
// header too.
void tst_homepanels::namesReadWholeOnWiderScreens()
{
    freshStart();
    QFETCH(QSize, screen);
    QFETCH(bool, arabic);
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QList<int>, names);
    QFETCH(QList<int>, others);
    QCOMPARE(fillPanels({"Sarah Mitchell", "+44 161 8414293",
                         {"Nile Delta Import and Export Company LLC",
                          QString::fromUtf8("الحداد للاستيراد والتصدير والتجارة العامة")},
                         {"Pharaoh Import & Export Trading Company", "Anderson Imports and Office Supplies"},
                         {"Full Cream Milk 1 Litre Bottle Pack of 12", "Nile AA Alkaline Batteries 4-pack Blister"}}),
             QString());
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    QGuiApplication::setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    const QScopeGuard leftToRight([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });

    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Maximised on that screen: its whole width, less a task bar's height.
    window.resize(screen.width(), screen.height() - 40);
    tabs(&window)->setCurrentIndex(tab);
    QTableView *view = grid(&window, name);
    QTRY_VERIFY(view->isVisible());
    QCoreApplication::processEvents();

    QCOMPARE(view->model()->rowCount(), 2);
    for (int column : names)
        QCOMPARE(firstCharactersCut(view, column, 45), QString());
    Giving giving;
    if (screen.width() < 1920)
        giving = {others, {}, true, false};
    QCOMPARE(cutColumns(view, giving), QString());
}

void tst_homepanels::balances_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("customers: documents net out, no documents is 0, no contact leaves empty cells")
        << "tblCustomers"
        << QStringList{"Delta Foods|Sara Nabil|0100 555 1234|380.00", "Cairo Mart|||0.00",
                       "Giza Retail|Omar Fathy|0122 444 9876|12345.67"};
    QTest::newRow("vendors: a purchase order moves no balance")
        << "tblVendors" << QStringList{"Nile Supplies|Sara Nabil|0100 555 1234|220.00", "Red Sea Co|||0.00"};
}

void tst_homepanels::balances()
{
    freshStart();
    QFETCH(QString, name);
    QFETCH(QStringList, rows);
    QCOMPARE(insertPartnerDocuments(), QString());

    frmMainWindow window;
    QCOMPARE(gridRows(grid(&window, name)), rows);
}

void tst_homepanels::balancesFitTheirCellsAtTheDefaultSize_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("name");

    QTest::newRow("English, customers") << false << "tblCustomers";
    QTest::newRow("English, vendors") << false << "tblVendors";
    QTest::newRow("Arabic, customers") << true << "tblCustomers";
    QTest::newRow("Arabic, vendors") << true << "tblVendors";
}

void tst_homepanels::balancesFitTheirCellsAtTheDefaultSize()
{
    freshStart();
    QFETCH(bool, arabic);
    QFETCH(QString, name);
    // Long names, contacts and phone numbers, six-figure and negative balances, and enough
    // rows for a scroll bar: everything that crowds the panel's fixed width.
    EXEC_SQL("INSERT INTO persons (PersonId, PersonName, Phone1) VALUES "
             "(2, 'Abdel Rahman Mahmoud El Sayed', '+44 161 8414293')");
    for (int id = 1; id <= 40; ++id) {
        EXEC_SQL(QString("INSERT INTO customers (CustomerId, CustomerName, CustomerPersonId) VALUES "
                         "(%1, 'Pharaoh Import & Export Trading %1', 2)").arg(id));
        EXEC_SQL(QString("INSERT INTO vendors (VendorId, VendorName, ContactPersonId) VALUES "
                         "(%1, 'Pharaoh Import & Export Trading %1', 2)").arg(id));
        EXEC_SQL(QString("INSERT INTO salesinvoice (SalesInvoiceId, CustomerId, Date, Total, DepositPaid) VALUES "
                         "(%1, %1, CURDATE(), %2, 0)").arg(id).arg(id % 2 ? "188202.91" : "-49.88"));
        EXEC_SQL(QString("INSERT INTO purchaseinvoice (PurchaseInvoiceId, VendorId, Date, Total, DepositPaid) "
                         "VALUES (%1, %1, CURDATE(), %2, 0)").arg(id).arg(id % 2 ? "1115490.33" : "-49.88"));
    }
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());

    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tabs(&window)->setCurrentIndex(name == "tblVendors" ? 1 : 2);
    QTableView *view = grid(&window, name);
    QTRY_VERIFY(view->isVisible());
    QCoreApplication::processEvents();

    const int balance = 4;
    const QFontMetrics metrics(view->font());
    const int left = view->columnViewportPosition(balance);
    QVERIFY2(left >= 0 && left + view->columnWidth(balance) <= view->viewport()->width(),
             qPrintable(QString("the balance column spans %1 to %2 of %3").arg(left)
                            .arg(left + view->columnWidth(balance)).arg(view->viewport()->width())));
    // Its header reads whole wherever the panel has the room for every column; where it
    // lacks it, headers are shortened before any text gives way.
    const QString header = view->model()->headerData(balance, Qt::Horizontal).toString();
    QVERIFY2(ColumnRoom::headerRoom(view->horizontalHeader(), balance) <= view->columnWidth(balance)
                 || ColumnRoom::wantedWidth(view) > view->width(),
             qPrintable(header));
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QString text = view->model()->index(row, balance).data().toString();
        QVERIFY2(metrics.horizontalAdvance(text) < view->columnWidth(balance), qPrintable(text));
    }
}

void tst_homepanels::phoneKeepsItsDigitOrderInARightToLeftGrid_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("customers") << "tblCustomers";
    QTest::newRow("vendors") << "tblVendors";
}

void tst_homepanels::phoneKeepsItsDigitOrderInARightToLeftGrid()
{
    freshStart();
    QFETCH(QString, name);
    QCOMPARE(insertPartnerDocuments(), QString());
    frmMainWindow window;
    QTableView *view = grid(&window, name);
    view->setLayoutDirection(Qt::RightToLeft);
    const QModelIndex phone = view->model()->index(0, 3);
    QStyleOptionViewItem cell;
    cell.initFrom(view);
    qobject_cast<DirectionDelegate *>(view->itemDelegate(phone))->initStyleOption(&cell, phone);
    const QString shown = cell.text;

    const QList<qreal> x = laidOutAt(shown, Qt::RightToLeft, {shown.indexOf("0100"), shown.indexOf("1234")}, view->font());
    QVERIFY2(x.at(0) < x.at(1), qPrintable(shown));
}

void tst_homepanels::arabicPanelPaintsThePhoneInItsOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refresh");

    QTest::newRow("customers") << "tblCustomers" << "btnCustomersRefresh";
    QTest::newRow("vendors") << "tblVendors" << "btnVendorsRefresh";
}

// Read from the painted pixels: where the country code lands against the last digit.
void tst_homepanels::arabicPanelPaintsThePhoneInItsOrder()
{
    freshStart();
    QFETCH(QString, name);
    QFETCH(QString, refresh);
    // Long names crowd the panel's fixed width, as a company's do.
    EXEC_SQL("INSERT INTO persons (PersonId, PersonName, Phone1) VALUES "
             "(2, 'Abdel Rahman Mahmoud El Sayed', '+44 161 8148903')");
    EXEC_SQL("INSERT INTO customers (CustomerId, CustomerName, CustomerPersonId) VALUES "
             "(1, 'Pharaoh Import & Export Trading', 2)");
    EXEC_SQL("INSERT INTO vendors (VendorId, VendorName, ContactPersonId) VALUES "
             "(1, 'Pharaoh Import & Export Trading', 2)");
    const TestSupport::InterfaceLanguage language(true);
    QVERIFY(language.ready());
    // As the program's start-up sets it in Arabic: painters start right to left.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QScopeGuard leftToRight([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });

    frmMainWindow window;
    // As wide as a full HD screen, where the panel shows the phone whole beside the whole
    // name and contact.
    window.resize(1920, 1040);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tabs(&window)->setCurrentIndex(name == "tblVendors" ? 1 : 2);
    QTableView *view = grid(&window, name);
    QTRY_VERIFY(view->isVisible());
    const auto paintedWith = [&](const QString &phone) -> QImage {
        if (!TestSupport::execSql(QString("UPDATE persons SET Phone1 = '%1' WHERE PersonId = 2").arg(phone)))
            return QImage();
        window.findChild<QToolButton *>(refresh)->click();
        QCoreApplication::processEvents();
        return rendered(view->viewport());
    };
    const QImage phone = paintedWith("+44 161 8148903");
    const QPair<int, int> code = differingColumns(phone, paintedWith("+77 161 8148903"));
    const QPair<int, int> last = differingColumns(phone, paintedWith("+44 161 8148900"));
    const QString where = QString("+44 at %1..%2, the last digit at %3..%4")
                              .arg(code.first).arg(code.second).arg(last.first).arg(last.second);
    QVERIFY2(code.first >= 0 && last.first >= 0, qPrintable(where));
    QVERIFY2(code.second < last.first, qPrintable(where));
}

void tst_homepanels::itemsOnOpenOrders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("document");

    QTest::newRow("purchase orders") << "tblItemsOnPurchaseOrder" << "purchase";
    QTest::newRow("sales orders") << "tblItemsOnSalesOrder" << "sales";
}

void tst_homepanels::itemsOnOpenOrders()
{
    freshStart();
    QFETCH(QString, name);
    QFETCH(QString, document);
    EXEC_SQL("INSERT INTO items (ItemId, ItemNo, ItemName, TypeId) VALUES (1, 'A1', 'Apples', 1), (2, 'B2', 'Bread', 1)");
    // Order 1 is open; order 2 is invoiced in part only, and drops out whole.
    const QString order = document + "order";
    EXEC_SQL(QString("INSERT INTO %1 (%2Id, Date) VALUES (1, CURDATE()), (2, CURDATE())").arg(order, order));
    EXEC_SQL(QString("INSERT INTO %1details (%2Id, ItemId, Quantity, UOMId) VALUES "
                     "(1, 1, 5, 1), (1, 1, 3, 1), (1, 2, 2, 2), (2, 1, 7, 1), (2, 2, 4, 2)")
                 .arg(order, order));
    EXEC_SQL(QString("INSERT INTO %1invoice (%1InvoiceId, %2Id, Date) VALUES (1, 2, CURDATE())").arg(document, order));
    EXEC_SQL(QString("INSERT INTO %1invoicedetails (%1InvoiceId, ItemId, Quantity, UOMId) VALUES (1, 1, 1, 1)")
                 .arg(document));

    frmMainWindow window;
    QCOMPARE(gridRows(grid(&window, name)), (QStringList{"A1|Apples|Each|8", "B2|Bread|Case|2"}));
}

void tst_homepanels::tabsAndButtonsRefreshTheirPanels_data()
{
    QTest::addColumn<int>("tab"); // -1: a button instead
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("refreshed");

    QTest::newRow("Dashboard reloads the chart only") << 0 << QString() << QStringList{"chart"};
    QTest::newRow("Purchasing reloads the vendor balances only") << 1 << QString() << QStringList{"vendors"};
    QTest::newRow("Sales reloads the customer balances only") << 2 << QString() << QStringList{"customers"};
    QTest::newRow("the vendors' button reloads the balances and the purchase orders")
        << -1 << "btnVendorsRefresh" << QStringList{"vendors", "purchase orders"};
    QTest::newRow("the customers' button reloads the balances and the sales orders")
        << -1 << "btnCustomersRefresh" << QStringList{"customers", "sales orders"};
    QTest::newRow("the validity button reloads the validity only") << -1 << "btnValidityRefresh"
                                                                     << QStringList{"validity"};
}

void tst_homepanels::tabsAndButtonsRefreshTheirPanels()
{
    freshStart();
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QStringList, refreshed);
    QCOMPARE(writeChartPage("<html><body>$V0$</body></html>"), QString());
    frmMainWindow window;
    // Away from the tab about to be chosen, so that choosing it is a change.
    tabs(&window)->setCurrentIndex(tab == 0 ? 1 : 0);

    const auto panels = [&window] {
        return QList<QPair<QString, QString>>{
            {"chart", chartText(&window)},
            {"vendors", QString::number(grid(&window, "tblVendors")->model()->rowCount())},
            {"customers", QString::number(grid(&window, "tblCustomers")->model()->rowCount())},
            {"purchase orders", QString::number(grid(&window, "tblItemsOnPurchaseOrder")->model()->rowCount())},
            {"sales orders", QString::number(grid(&window, "tblItemsOnSalesOrder")->model()->rowCount())},
            {"validity", QString::number(grid(&window, "tblExpired")->model()->rowCount())}};
    };
    const auto before = panels();

    // Something new for every panel.
    EXEC_SQL("INSERT INTO vendors (VendorName) VALUES ('Nile Supplies')");
    EXEC_SQL("INSERT INTO customers (CustomerName) VALUES ('Delta Foods')");
    EXEC_SQL("INSERT INTO items (ItemId, ItemNo, ItemName, TypeId, ValidityInDays) VALUES (1, 'M1', 'Milk', 1, 5)");
    EXEC_SQL("INSERT INTO purchaseorder (PurchaseOrderId) VALUES (1)");
    EXEC_SQL("INSERT INTO purchaseorderdetails (PurchaseOrderId, ItemId, Quantity, UOMId) VALUES (1, 1, 4, 1)");
    EXEC_SQL("INSERT INTO salesorder (SalesOrderId) VALUES (1)");
    EXEC_SQL("INSERT INTO salesorderdetails (SalesOrderId, ItemId, Quantity, UOMId) VALUES (1, 1, 2, 1)");
    EXEC_SQL("INSERT INTO purchaseinvoice (PurchaseInvoiceId, ShipToWarehouseID) VALUES (1, 1)");
    EXEC_SQL("INSERT INTO purchaseinvoicedetails (PurchaseInvoiceId, ItemId, Quantity, UOMId, ProductionDate) "
             "VALUES (1, 1, 6, 1, CURDATE() - INTERVAL 10 DAY)");
    EXEC_SQL("INSERT INTO salesinvoice (Date, Total) VALUES (CURDATE(), 77.00)");

    if (tab >= 0)
        tabs(&window)->setCurrentIndex(tab);
    else
        window.findChild<QToolButton *>(qPrintable(button))->click();

    const auto after = panels();
    QStringList changed;
    for (int i = 0; i < before.size(); ++i)
        if (before.at(i).second != after.at(i).second)
            changed << before.at(i).first;
    QCOMPARE(changed, refreshed);
}

void tst_homepanels::failedReadsAreToldOncePerAction_data()
{
    QTest::addColumn<QString>("table"); // renamed away; empty: the server out of reach
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel"); // a grid left empty; empty: none checked

    QTest::newRow("vendor balances") << "vendors" << "btnVendorsRefresh" << "tblVendors";
    QTest::newRow("customer balances") << "customers" << "btnCustomersRefresh" << "tblCustomers";
    QTest::newRow("items on purchase orders") << "purchaseorderdetails" << "btnVendorsRefresh"
                                              << "tblItemsOnPurchaseOrder";
    QTest::newRow("items on sales orders") << "salesorderdetails" << "btnCustomersRefresh" << "tblItemsOnSalesOrder";
    QTest::newRow("validity") << "purchaseinvoicedetails" << "btnValidityRefresh" << "tblExpired";
    QTest::newRow("the chart and the balances of one table") << "salesinvoice" << "btnCustomersRefresh"
                                                             << "tblCustomers";
    QTest::newRow("every panel, the server out of reach") << "" << "btnVendorsRefresh" << "tblVendors";
}

// A panel that could not be read is told, never shown as nothing owed or ordered; the
// opening of the window and a refresh each tell once, however many panels failed.
void tst_homepanels::failedReadsAreToldOncePerAction()
{
    freshStart();
    QFETCH(QString, table);
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QCOMPARE(insertPartnerDocuments(), QString());
    if (table.isEmpty())
        dbPort = 1; // nothing listens there
    else
        EXEC_SQL_ON_SECOND_CONNECTION(QString("RENAME TABLE %1 TO %1_gone").arg(table));
    const QString failure = table.isEmpty() ? QString() : msgSelectFailed + '\n';

    frmMainWindow window;
    QCOMPARE(TestSupport::MessageRecorder::messages().size(), 1);
    QCOMPARE(TestSupport::MessageRecorder::last().kind, Messages::Critical);
    QVERIFY2(TestSupport::MessageRecorder::last().text.startsWith(failure)
                 && TestSupport::MessageRecorder::last().text.size() > failure.size(),
             qPrintable(TestSupport::messageLog()));
    QCOMPARE(grid(&window, panel)->model()->rowCount(), 0);

    window.findChild<QToolButton *>(qPrintable(button))->click();
    QCOMPARE(TestSupport::MessageRecorder::messages().size(), 2);
    QCOMPARE(TestSupport::MessageRecorder::last().text.left(failure.size()), failure);
}

void tst_homepanels::newsWrapsWithinItsView_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QSize>("size"); // the window's; empty: maximised on the offscreen 800 x 600 screen
    QTest::addColumn<QString>("heading");

    for (bool arabic : {false, true})
        for (const QSize &size : {QSize(1366, 768), QSize()})
            QTest::addRow("%s news, %s", arabic ? "Arabic" : "English",
                          size.isEmpty() ? "the smallest screen" : "a common screen")
                << arabic << size << (arabic ? QString::fromUtf8("البداية") : QString("Getting started"));
}

// The news page's lines wrap within its view, a long menu path too, with no sideways
// scrolling that would hide the start of a line: on a common screen, where QtWebKit once
// measured each Arabic word with its blank as the blank alone and the lines never wrapped,
// and on the smallest, where the view is narrow.
void tst_homepanels::newsWrapsWithinItsView()
{
    freshStart();
    QFETCH(bool, arabic);
    QFETCH(QSize, size);
    QFETCH(QString, heading);
    const QString page = arabic ? "news/index_ar.html" : "news/index.html";
    const QDir folder(TestSupport::programFolder());
    folder.mkpath("news");
    QFile::remove(folder.filePath(page));
    // The page the build puts beside the program, at the top of the build tree.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/../../" + page, folder.filePath(page)));
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    // The page of the interface's language, as the start-up sets it.
    languageCode = arabic ? "ar" : "en";
    const QScopeGuard english([] { languageCode = "en"; });

    frmMainWindow window;
    QWebView *news = webView(&window, "wvNews");
    QSignalSpy loaded(news, &QWebView::loadFinished);
    if (size.isEmpty()) {
        window.showMaximized();
    } else {
        window.resize(size);
        window.show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tabs(&window)->setCurrentIndex(0);
    QVERIFY(loaded.count() > 0 || loaded.wait());
    QCoreApplication::processEvents();
    QWebFrame *frame = news->page()->mainFrame();

    QVERIFY(frame->toPlainText().contains(heading));
    QCOMPARE(frame->scrollBarMaximum(Qt::Horizontal), 0);
}

void tst_homepanels::closingBeforeTheNewsHasLoaded_data()
{
    QTest::addColumn<bool>("arabic");

    QTest::newRow("English news") << false;
    QTest::newRow("Arabic news") << true;
}

// A page still loading reports its load finished, unsuccessful, when its view is deleted
// with the window's other children: that report must find nothing of the window.
void tst_homepanels::closingBeforeTheNewsHasLoaded()
{
    freshStart();
    QFETCH(bool, arabic);
    const QString page = arabic ? "news/index_ar.html" : "news/index.html";
    const QDir folder(TestSupport::programFolder());
    folder.mkpath("news");
    QFile::remove(folder.filePath(page));
    // The page the build puts beside the program, at the top of the build tree.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/../../" + page, folder.filePath(page)));
    languageCode = arabic ? "ar" : "en";
    rightToLeft = arabic;
    const QScopeGuard english([] {
        languageCode = "en";
        rightToLeft = false;
    });

    auto *window = new frmMainWindow;
    window->show();
    QWebView *news = webView(window, "wvNews");
    bool finished = false;
    connect(news, &QWebView::loadFinished, [&finished] { finished = true; });
    scribbleOnDelete.storeRelaxed(true);
    delete window;
    scribbleOnDelete.storeRelaxed(false);
    // The load was cut short, not over before the window closed.
    QVERIFY(finished);
    QCoreApplication::processEvents();
}

void tst_homepanels::windowFitsTheSmallestScreen_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<int>("tab");

    for (bool arabic : {false, true})
        for (const auto &[tab, name] : {std::pair{0, "Dashboard"}, {1, "Purchasing"}, {2, "Sales"}})
            QTest::addRow("%s, %s", arabic ? "Arabic" : "English", name) << arabic << tab;
}

// The offscreen platform's screen is 800 x 600, the smallest the program is for. With a
// shop's long names and phone numbers in the panels, the maximised window stays on it,
// every menu and shortcut reads whole, and each panel shows its amounts whole while its
// names give way.
void tst_homepanels::windowFitsTheSmallestScreen()
{
    freshStart();
    QFETCH(bool, arabic);
    QFETCH(int, tab);
    EXEC_SQL("INSERT INTO persons (PersonId, PersonName, Phone1) VALUES "
             "(2, 'Abdel Rahman Mahmoud El Sayed', '+20 2 2735 8841 ext. 114')");
    EXEC_SQL("INSERT INTO items (ItemId, ItemNo, ItemName, TypeId, ValidityInDays) VALUES "
             "(1, 'DAIRY-M-1001-1L', 'Full Cream Milk 1 Litre Bottle Pack', 1, 5)");
    for (int id = 1; id <= 30; ++id) {
        EXEC_SQL(QString("INSERT INTO customers (CustomerId, CustomerName, CustomerPersonId) VALUES "
                         "(%1, 'Pharaoh Import & Export Trading %1', 2)").arg(id));
        EXEC_SQL(QString("INSERT INTO vendors (VendorId, VendorName, ContactPersonId) VALUES "
                         "(%1, 'Pharaoh Import & Export Trading %1', 2)").arg(id));
        // Invoiced before the chart's week.
        EXEC_SQL(QString("INSERT INTO salesinvoice (SalesInvoiceId, CustomerId, Date, Total, DepositPaid) VALUES "
                         "(%1, %1, '2024-08-01', %2, 0)").arg(id).arg(id % 2 ? "1188202.91" : "-49.88"));
        EXEC_SQL(QString("INSERT INTO purchaseinvoice (PurchaseInvoiceId, VendorId, ShipToWarehouseID, Date, Total, "
                         "DepositPaid) VALUES (%1, %1, 1, CURDATE(), %2, 0)").arg(id).arg(id % 2 ? "1115490.33" : "-49.88"));
        EXEC_SQL(QString("INSERT INTO purchaseinvoicedetails (PurchaseInvoiceId, ItemId, Quantity, UOMId, ProductionDate) "
                         "VALUES (%1, 1, 1250, 6, CURDATE() - INTERVAL %1 DAY)").arg(id));
    }
    EXEC_SQL("INSERT INTO purchaseorder (PurchaseOrderId, VendorId) VALUES (1, 1)");
    EXEC_SQL("INSERT INTO purchaseorderdetails (PurchaseOrderId, ItemId, Quantity, UOMId) VALUES (1, 1, 125000, 6)");
    EXEC_SQL("INSERT INTO salesorder (SalesOrderId, CustomerId) VALUES (1, 1)");
    EXEC_SQL("INSERT INTO salesorderdetails (SalesOrderId, ItemId, Quantity, UOMId) VALUES (1, 1, 64000, 6)");
    // The chart's week: a long month's name, and long totals close in height.
    EXEC_SQL("INSERT INTO salesinvoice (Date, Total) VALUES ('2024-09-24', 1113052.71), ('2024-09-25', 1101088.81), "
             "('2024-09-26', 1115014.68), ('2024-09-27', 1119269.43), ('2024-09-28', 1116957.87), "
             "('2024-09-29', 1116612.43), ('2024-09-30', 1114310.04)");
    QDir(TestSupport::programFolder()).mkpath("jscharts");
    QFile::remove(QDir(TestSupport::programFolder()).filePath("jscharts/weeksales.html"));
    // The page the build puts beside the program, at the top of the build tree.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/../../jscharts/weeksales.html",
                        QDir(TestSupport::programFolder()).filePath("jscharts/weeksales.html")));
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    // As the program's start-up sets it in Arabic.
    QGuiApplication::setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    const QScopeGuard leftToRight([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    // The chart's dates in the interface's language, as the start-up sets it.
    languageCode = arabic ? "ar" : "en";
    const QScopeGuard english([] { languageCode = "en"; });

    frmMainWindow window;
    // Restored from maximized, or where nothing maximizes it, the window has its own size;
    // a window system places its frame.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize restored = window.size();
    const QSize room = window.screen()->availableGeometry().size();
    QVERIFY2(restored.width() <= room.width() && restored.height() <= room.height(),
             qPrintable(QString("restored to %1 x %2").arg(restored.width()).arg(restored.height())));
    // As the login shows it.
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tabs(&window)->setCurrentIndex(tab);
    QTRY_VERIFY(tabs(&window)->currentWidget()->isVisible());
    QCoreApplication::processEvents();

    // A window system keeps a window at least at its minimum size, the offscreen platform
    // does not: both must be on the screen.
    const QRect screen = window.screen()->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize least = window.minimumSize() + frame;
    QVERIFY2(screen.contains(window.frameGeometry()) && least.width() <= screen.width()
                 && least.height() <= screen.height(),
             qPrintable(QString("a window of %1 x %2, at least %3 x %4, on a screen of %5 x %6")
                            .arg(window.frameGeometry().width()).arg(window.frameGeometry().height())
                            .arg(least.width()).arg(least.height()).arg(screen.width()).arg(screen.height())));
    for (QAction *menu : window.menuBar()->actions())
        QVERIFY2(window.menuBar()->rect().contains(window.menuBar()->actionGeometry(menu)), qPrintable(menu->text()));
    QWidget *page = tabs(&window)->currentWidget();
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        const QString problem = buttonTextProblem(button);
        QVERIFY2(problem.isEmpty(), qPrintable(button->objectName() + ": " + problem));
    }
    // The columns that may give way: the names to their first characters, and the other
    // text before them (a contact, a phone, a unit, an item's number, the stock class),
    // on this screen to nothing; never an amount.
    int shown = 0;
    for (QTableView *view : page->findChildren<QTableView *>()) {
        QVERIFY2(view->model()->rowCount() > 0, qPrintable(view->objectName()));
        const auto panel = std::find_if(panels().cbegin(), panels().cend(),
                                        [view](const Panel &panel) { return panel.grid == view->objectName(); });
        QVERIFY(panel != panels().cend());
        QCOMPARE(view->objectName() + ": " + cutColumns(view, Giving{panel->names, panel->others, true, false}),
                 view->objectName() + ": ");
        ++shown;
    }
    QCOMPARE(shown, tab == 0 ? 1 : 2);
    if (tab == 0) {
        // The chart narrows with the window: the latest day's total, at its edge, stays whole.
        QWebFrame *chart = webView(&window, "wvSalesChart")->page()->mainFrame();
        QTRY_VERIFY(chart->evaluateJavaScript("document.getElementsByClassName('value').length").toInt() > 0);
        const QString overhang = chart->evaluateJavaScript(
            "var cut = ''; var labels = document.getElementsByClassName('value');"
            "for (var i = 0; i < labels.length; i++) { var box = labels[i].getBBox();"
            "  if (box.x < 0 || box.x + box.width > window.innerWidth) cut += labels[i].textContent + ' '; }"
            "cut").toString();
        QCOMPARE(overhang, QString());
        // Its dates stay apart and inside, each readable beside the next.
        const QString crowded = chart->evaluateJavaScript(
            "var crowded = ''; var dates = document.getElementsByClassName('date'); var end = -1;"
            "for (var i = 0; i < dates.length; i++) { if (dates[i].style.visibility === 'hidden') continue;"
            "  var box = dates[i].getBBox();"
            "  if (box.x < end || box.x < 0 || box.x + box.width > window.innerWidth) crowded += dates[i].textContent + ' ';"
            "  end = box.x + box.width; }"
            "crowded").toString();
        QCOMPARE(crowded, QString());
        QCOMPARE(unreadableLabels(chart), QString());
    }
}

ZARPO_TEST_MAIN(tst_homepanels)
#include "tst_homepanels.moc"
