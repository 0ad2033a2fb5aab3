/*
 * Opens each window of the program on an 800 x 600 screen, reached the way a user reaches it, in
 * English and in Arabic, and checks that its frame, its least size and every shown button and tab
 * fit that screen; a second test checks where ScreenFit places a dialog or window relative to a
 * parent and the screen. The first test logs in through frmLogin, finds the main window, then
 * hands the row's steps to follow. follow runs each step with act and polls on a timer for the
 * window that step opened. It recurses from inside the timer slot, so a modal dialog's exec() is
 * still running when the last window is checked with offScreen. The test waits on the shared
 * `done` flag until the chain ends.
 */
#include "app/frmLogin.h"
#include "app/frmMainWindow.h"
#include "core/system/globals.h"
#include "core/widgets/screenfit.h"
#include "tests/support/reportsupport.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {
// Names that ask for all the room their columns allow, in either language.
const QStringList longNames{
    "INSERT INTO accounts (AccountId, AccountNo, Description, DescriptionAr, TypeId, CurrencyId, ParentAccountId) "
    "VALUES (201, '10701', 'Receivables of Wholesale Customers in Giza 1', 'ذمم مدينة لعملاء الجملة في محافظة الجيزة ١', "
    "1, 2, 34), (202, '20701', 'Payables to Wholesale Suppliers of Alexandria', "
    "'مستحقات موردي الجملة في محافظة الإسكندرية ٢', 2, 2, 48), (204, '40701', "
    "'Revenue of Wholesale Deliveries to Upper Egypt', 'إيرادات توريدات الجملة إلى محافظات الصعيد ٣', 4, 2, 58), "
    "(205, '50701', 'Refunds of Wholesale Deliveries to Upper Egypt', 'مرتجعات توريدات الجملة إلى محافظات الصعيد ٤', "
    "5, 2, 104)",
    "INSERT INTO persons (PersonId, PersonName, Phone1) VALUES "
    "(21, 'Abdel Rahman Mahmoud El Sayed Abdel Aziz', '+20 2 2735 8841 ext. 114')",
    "INSERT INTO customers (CustomerId, CustomerName, CustomerPersonId, IsActive) VALUES "
    "(21, 'Pharaoh Import & Export Trading Company Ltd', 21, b'1')",
    "INSERT INTO vendors (VendorId, VendorName, ContactPersonId, IsActive) VALUES "
    "(21, 'Delta Wholesale Food Supplies & Trading Co.', 21, b'1')",
    "INSERT INTO itemcategories (ItemCategoryId, Category) VALUES (21, 'Dairy and Chilled Products of Local Farms')",
    "INSERT INTO items (ItemId, ItemNo, ItemName, TypeId, CategoryId, IsActive) VALUES "
    "(21, 'DAIRY-M-1001-1L-CARTON', 'Full Cream Milk 1 Litre Bottle Pack of Twelve', 1, 21, b'1')",
    "INSERT INTO purchaseinvoice (PurchaseInvoiceId, VendorId, ShipToWarehouseID, Date, Total, DepositPaid) "
    "VALUES (21, 21, 1, CURDATE(), 1115490.33, 0)",
    "INSERT INTO salesinvoice (SalesInvoiceId, CustomerId, Date, Total, DepositPaid) "
    "VALUES (21, 21, CURDATE(), 1188202.91, 0)",
};

// Formats as "x,y w x h": QRect(10, 20, 300, 200) gives "10,20 300 x 200".
QString rectText(const QRect &rect)
{
    return QString("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The part of `rect` (in `widget`'s own coordinates) that its window shows, in the
// window's coordinates: what every parent leaves of it.
QRect shownPart(const QWidget *widget, QRect rect)
{
    // Clipping to the widget first makes a rect that reaches past the widget's own edge count as
    // cut.
    rect &= widget->rect();
    // Each step up moves the rect into the parent's coordinates and clips it by the parent. For a
    // child at (50, 0) in a parent 100 wide, the rect 0,0 80 x 20 becomes 50,0 80 x 20, then 50,0
    // 50 x 20.
    for (const QWidget *child = widget; !child->isWindow(); child = child->parentWidget()) {
        rect.translate(child->pos());
        rect &= child->parentWidget()->rect();
    }
    return rect;
}

// Where `rect` of `widget` is not shown whole on `screen`: "what at where"; empty when it is.
QString cutPart(const QWidget *widget, const QRect &rect, const QString &what, const QRect &screen)
{
    const QWidget *window = widget->window();
    // The unclipped rect in window coordinates; comparing it with shownPart tells whether any
    // parent cut it.
    const QRect whole(widget->mapTo(window, rect.topLeft()), rect.size());
    // Moved to global coordinates so it can be compared with the screen's available geometry.
    const QRect onScreen = whole.translated(window->mapToGlobal(QPoint(0, 0)));
    // Both must hold: no parent hides any of it, and that part of the window lies on the screen.
    if (shownPart(widget, rect) == whole && screen.contains(onScreen))
        return QString();
    return QString("%1 at %2").arg(what, rectText(onScreen));
}

// What of `window` does not fit the screen it is on: its frame, its least size with the
// frame, each shown button and tab. Empty when all of it does.
QString offScreen(QWidget *window)
{
    QStringList problems;
    // The available geometry leaves out what the desktop reserves, so it is the room a window
    // really has.
    const QRect screen = window->screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, which must also be on the screen.
    const QRect frame = window->frameGeometry();
    if (!screen.contains(frame))
        problems << "frame at " + rectText(frame);
    // The client's least size is the larger of minimumSize and minimumSizeHint; the frame's extra
    // is added back. A 700 x 500 window with a 710 x 530 frame and a 700 x 500 minimum needs 710 x
    // 530, which fits 800 x 600.
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint()) + frame.size() - window->size();
    if (least.width() > screen.width() || least.height() > screen.height())
        problems << QString("at least %1 x %2").arg(least.width()).arg(least.height());
    // findChildren searches recursively, so buttons inside group boxes, tab pages and button boxes
    // are all checked.
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // Unnamed buttons are reported by class name so the message still says what was cut.
        const QString name = button->objectName().isEmpty() ? button->metaObject()->className() : button->objectName();
        // A button laid out to nothing, such as the corner of a list without row headers,
        // is not there to be clicked.
        if (button->isVisible() && !button->rect().isEmpty())
            problems << cutPart(button, button->rect(), name, screen);
    }
    // The visibility test in the loop condition skips every tab of a hidden bar; each tab is
    // checked by its own rect, not the bar's.
    for (const QTabBar *bar : window->findChildren<QTabBar *>())
        for (int tab = 0; bar->isVisible() && tab < bar->count(); ++tab)
            problems << cutPart(bar, bar->tabRect(tab), "tab " + bar->tabText(tab), screen);
    // cutPart returns an empty string for each part that fits; dropping those leaves only real
    // problems.
    problems.removeAll(QString());
    if (problems.isEmpty())
        return QString();
    return QString("%1 on a screen of %2: %3").arg(window->metaObject()->className(), rectText(screen),
                                                   problems.join(", "));
}

// Only visible windows and dialogs count, so a combo's popup, a menu or a tooltip is never taken
// for a window a step opened.
QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
            shown << widget;
    return shown;
}

// A step that opens no window: "name=text" types into a field, "name#N" with N past 0
// chooses a combo's entry other than "<Add New>", "@row" chooses the first row of the
// window's list, "@report:CODE" the report of that code in the catalogue.
bool opensNoWindow(const QString &step)
{
    // "btnNew" → false, "cmbWarehouse#1" → true, "cmbCurrency#0" → false: entry 0 is "<Add New>",
    // which opens a window.
    return step.startsWith('@') || step.contains('=') || (step.contains('#') && !step.endsWith("#0"));
}

// Does `step` in `window`: "name" triggers the action or clicks the button of that name,
// "name#N" chooses entry N of the combo, and the steps above. Returns what went wrong;
// empty when the step was done.
QString act(QWidget *window, const QString &step)
{
    if (step == "@row") {
        // Selects row 0 in the first shown column, so a following btnEdit has a current record;
        // this needs at least one column that is not hidden.
        QTableView *view = table(window);
        int column = 0;
        while (view->isColumnHidden(column))
            ++column;
        view->setCurrentIndex(view->model()->index(0, column));
    } else if (step.startsWith("@report:")) {
        auto *tree = window->findChild<QTreeWidget *>("treeWidget");
        // The report code is matched exactly and recursively in column 0 of the catalogue tree;
        // the first match is chosen.
        const QList<QTreeWidgetItem *> found = tree->findItems(step.section(':', 1), Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return "no report for " + step;
        tree->setCurrentItem(found.first());
    } else if (step.contains('=')) {
        // The name ends at the first '='; the text keeps any later '=' because section runs to the
        // end.
        window->findChild<QLineEdit *>(step.section('=', 0, 0))->setText(step.section('=', 1));
    } else if (step.contains('#')) {
        QComboBox *box = combo(window, qPrintable(step.section('#', 0, 0)));
        const int entry = step.section('#', 1).toInt();
        box->setCurrentIndex(entry);
        // setCurrentIndex does not emit activated, which Qt sends only on the user's choice, so it
        // is emitted here to run the form's handlers for a chosen entry.
        emit box->activated(entry);
    } else if (auto *action = window->findChild<QAction *>(step)) {
        action->trigger();
    } else {
        // Anything else is taken to be a button name; the widget driver does the click.
        click(window, qPrintable(step));
    }
    return QString();
}

// Follows `steps` from `window`, each in the window the step before opened, and runs
// `check` on the last window while it is open: a dialog run modally is checked within its
// exec(). Every window the steps opened is closed again; `done` is set at the end.
void follow(QWidget *window, QStringList steps, const std::function<void(QWidget *)> &check, bool *done)
{
    // Steps that open nothing all act on the current window before the next window-opening step.
    while (!steps.isEmpty() && opensNoWindow(steps.first())) {
        const QString problem = act(window, steps.takeFirst());
        if (!problem.isEmpty()) {
            // qFail records the failure here; done is set so the test's wait ends at once.
            QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
            *done = true;
            return;
        }
    }
    // No step left: this window is the one the row asks about.
    if (steps.isEmpty()) {
        check(window);
        *done = true;
        return;
    }
    const QString step = steps.takeFirst();
    // Taken before acting, so the window the step opens is the one shown afterwards but not in
    // this set.
    const QSet<QWidget *> before = shownWindows();
    // Heap-allocated because the slot outlives this call: act may return before the window opens,
    // or block inside a modal exec().
    auto *timer = new QTimer;
    auto *waited = new int(0);
    // The slot captures by value: before, step, steps and the pointers stay valid after follow
    // returns.
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *opened = nullptr;
        for (QWidget *shown : shownWindows())
            if (!before.contains(shown))
                opened = shown;
        // Polls every 10 ms for up to 1000 ticks, about ten seconds, before giving up.
        if (!opened && ++*waited < 1000)
            return;
        // The timer stops and frees itself before recursing, so a nested exec() cannot deliver
        // this slot again.
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (!opened) {
            QTest::qFail(qPrintable(step + " opened no window; " + TestSupport::messageLog()), __FILE__, __LINE__);
            *done = true;
            return;
        }
        // QPointer tracks deletion because the opened window may delete itself, for example on
        // close, during the nested steps.
        QPointer<QWidget> guard = opened;
        if (!QTest::qWaitForWindowExposed(opened))
            QTest::qFail("not exposed", __FILE__, __LINE__);
        // When the opened window is a modal dialog, its exec() is lower on the stack, so check
        // sees it while it is still open.
        follow(opened, steps, check, done);
        // Rejecting a modal dialog ends its exec() so the act call below can return; any other
        // window still alive is closed.
        if (auto *dialog = qobject_cast<QDialog *>(guard.data()); dialog && dialog->isModal())
            dialog->reject();
        else if (guard)
            guard->close();
    });
    // Started before act because act may block in a modal exec(); the timer's ticks arrive through
    // that dialog's event loop.
    timer->start(10);
    const QString problem = act(window, step);
    if (!problem.isEmpty())
        QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
}
}

// Two data-driven tests: every window reached by its listed steps fits the smallest screen, and
// ScreenFit keeps a placed window's frame on the screen.
class tst_screenfit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyWindowOpensWithinTheSmallestScreen_data();
    void everyWindowOpensWithinTheSmallestScreen();
    void aWindowOpensWithItsFrameOnTheScreen_data();
    void aWindowOpensWithItsFrameOnTheScreen();
};

void tst_screenfit::initTestCase()
{
    TestSupport::freshCompany();
    ReportSupport::copyReportTemplates();
    // Each row of longNames goes into the fresh company, so lists and combos hold the longest
    // names either language has.
    for (const QString &statement : longNames)
        EXEC_SQL(statement);
    TestSupport::writeCompanySettings();
    // The smallest screen the program is made for.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 600));
}

void tst_screenfit::everyWindowOpensWithinTheSmallestScreen_data()
{
    QTest::addColumn<bool>("arabic");
    // "name#N", "name=text", "@row" and "@report:CODE" follow the rules of act and opensNoWindow.
    QTest::addColumn<QStringList>("steps"); // from the main window as the login opens it
    // Class name the last step must open; a different one is reported but still checked.
    QTest::addColumn<QString>("window");

    // One entry per way of reaching a window; the same window may appear under several paths.
    const struct
    {
        const char *name;
        QStringList steps;
        const char *window;
    } openings[] = {
        {"main window, restored", {}, "frmMainWindow"},
        {"login after a logout", {"actionLogout"}, "frmLogin"},
        {"company entry from the login", {"actionLogout", "btnEditCompany"}, "frmAddCompany"},
        {"change password", {"actionChange_Password"}, "frmUserChangePassword"},
        {"company info", {"actionCompany_Info"}, "frmCompanyInfo"},
        {"settings", {"actionSettings"}, "frmSettings"},
        {"preferences", {"actionPreferences"}, "frmPreferences"},
        {"about", {"actionAboute"}, "frmAbout"},
        {"accounts", {"accounts_actionView"}, "frmAccountsView"},
        {"new account from the menu", {"accounts_actionAdd"}, "frmAccounts"},
        {"new account from the list", {"accounts_actionView", "btnNew"}, "frmAccounts"},
        {"new currency from an account", {"accounts_actionAdd", "cmbCurrency#0"}, "frmCurrencies"},
        {"currencies", {"currencies_actionView"}, "frmCurrenciesView"},
        {"currency from the list", {"currencies_actionView", "@row", "btnEdit"}, "frmCurrencies"},
        {"fiscal years", {"fiscalYear_actionView"}, "frmFiscalYearView"},
        {"new fiscal year from the list", {"fiscalYear_actionView", "btnNew"}, "frmFiscalYear"},
        {"general journal", {"actionGeneral_Journal"}, "frmGeneralJournal"},
        {"journal line", {"actionGeneral_Journal", "btnAdd"}, "dlgAccTrans"},
        {"journal entries", {"actionGeneral_Journal", "btnSearch"}, "frmGeneralJournalView"},
        {"persons", {"persons_actionView"}, "frmPersonsView"},
        {"person from the list", {"persons_actionView", "@row", "btnEdit"}, "frmPersons"},
        {"departments", {"department_actionView"}, "frmDepartmentsView"},
        {"new department from the list", {"department_actionView", "btnNew"}, "frmDepartments"},
        {"employees", {"employees_actionView"}, "frmEmployeesView"},
        {"employee from the list", {"employees_actionView", "@row", "btnEdit"}, "frmEmployees"},
        {"users", {"users_actionView"}, "frmUsersView"},
        {"new user from the list", {"users_actionView", "btnNew"}, "frmUsers"},
        {"password from the users", {"users_actionView", "@row", "btnChangePassword"}, "frmUserChangePassword"},
        {"customers", {"customers_actionView"}, "frmCustomersView"},
        {"customer from the list", {"customers_actionView", "@row", "btnEdit"}, "frmCustomers"},
        {"customer from the home tab", {"btnCustomers"}, "frmCustomers"},
        {"vendors", {"vendors_actionView"}, "frmVendorsView"},
        {"vendor from the list", {"vendors_actionView", "@row", "btnEdit"}, "frmVendors"},
        {"vendor from the home tab", {"btnVendors"}, "frmVendors"},
        {"categories", {"categories_actionView"}, "frmCategoriesView"},
        {"new category from the list", {"categories_actionView", "btnNew"}, "frmCategories"},
        {"units", {"uom_actionView"}, "frmUOMView"},
        {"new unit from the list", {"uom_actionView", "btnNew"}, "frmUOM"},
        {"items", {"items_actionView"}, "frmItemsView"},
        {"item from the list", {"items_actionView", "@row", "btnEdit"}, "frmItems"},
        {"inventory", {"actionInventory"}, "frmInventory"},
        {"item capital", {"actionItem_Capital"}, "frmItemCapital"},
        {"sales quote", {"actionSalesQuote"}, "frmSalesQuote"},
        {"sales quotes", {"btnSalesQuote", "btnSearch"}, "frmSalesQuoteView"},
        {"sales order", {"btnSalesOrder"}, "frmSalesOrder"},
        {"sales orders", {"btnSalesOrder", "btnSearch"}, "frmSalesOrderView"},
        {"sales invoice", {"btnSalesInvoice"}, "frmSalesInvoice"},
        {"sales invoices", {"btnSalesInvoice", "btnSearch"}, "frmSalesInvoiceView"},
        {"item picked for a sales line", {"btnSalesInvoice", "cmbWarehouse#1", "btnAddItem"}, "frmItemsView"},
        {"new warehouse from a sales invoice", {"btnSalesInvoice", "cmbWarehouse#0"}, "frmWarehouses"},
        {"sales payment", {"actionSales_Payment"}, "frmSalesPayments"},
        {"sales refund", {"btnSalesRefund"}, "frmSalesRefund"},
        {"sales refunds", {"btnSalesRefund", "btnSearch"}, "frmSalesRefundView"},
        {"purchase order from the home tab", {"btnPurchaseOrders"}, "frmPurchaseOrder"},
        {"purchase order from the menu", {"actionPurchase_Order"}, "frmPurchaseOrder"},
        {"purchase orders", {"btnPurchaseOrders", "btnSearch"}, "frmPurchaseOrderView"},
        {"purchase invoice from the home tab", {"btnPrchaseInvoices"}, "frmPurchaseInvoice"},
        {"purchase invoice from the menu", {"actionPurchase_Invoice"}, "frmPurchaseInvoice"},
        {"purchase invoices", {"btnPrchaseInvoices", "btnSearch"}, "frmPurchaseInvoiceView"},
        {"item picked for a purchase line", {"btnPrchaseInvoices", "btnAddItem"}, "frmItemsView"},
        {"new vendor from a purchase invoice", {"btnPrchaseInvoices", "cmbVendor#0"}, "frmVendors"},
        {"purchase payment", {"actionPurchase_Payment"}, "frmPurchasingPayments"},
        {"purchase refund", {"btnPurchaseRefunds"}, "frmPurchaseRefund"},
        {"purchase refunds", {"btnPurchaseRefunds", "btnSearch"}, "frmPurchaseRefundView"},
        {"reports center", {"actionReports_Center"}, "frmReportsCenter"},
        {"report", {"actionReports_Center", "@report:ACCLST", "btnShow"}, "frmReportViewer"},
        {"daily cash", {"actionDay_Cash"}, "frmDailyCash"},
        {"sales profit", {"actionSales_Profit"}, "frmSalesProfit"},
    };
    // Each opening gives two rows, English first, named for example "accounts, Arabic".
    for (bool arabic : {false, true})
        for (const auto &opening : openings)
            QTest::addRow("%s, %s", opening.name, arabic ? "Arabic" : "English")
                << arabic << opening.steps << QString(opening.window);
}

// Opened as the user opens it on a screen of 800 x 600, every window is on the screen with
// its frame, can be made no larger than the screen, and shows every button and tab whole.
// A window opened maximized is looked at as it is restored.
void tst_screenfit::everyWindowOpensWithinTheSmallestScreen()
{
    QFETCH(bool, arabic);
    QFETCH(QStringList, steps);
    QFETCH(QString, window);
    // Held for the whole row; ready() must hold before any window is opened in that language.
    const TestSupport::InterfaceLanguage language(arabic);
    QVERIFY(language.ready());
    // As the program's start-up sets it in Arabic.
    QGuiApplication::setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    // Restores the direction even when a QVERIFY returns early from this row.
    const QScopeGuard leftToRight([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    // Closes whatever is still shown and flushes deferred deletions, so the next row starts with
    // no windows.
    const QScopeGuard closeAll([] {
        for (QWidget *shown : shownWindows())
            shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });

    // The login as the program's start shows it, and the main window it opens.
    auto *login = new frmLogin(nullptr);
    // Deletes itself when it closes, as after a successful login.
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    edit(login, "txtUsername")->setText("admin");
    edit(login, "txtPassword")->setText("tavle");
    click(login, "btnLogin");
    // Runs pending deferred deletions before the search below, so no window already closed is
    // found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmMainWindow *mainWindow = nullptr;
    // The main window is created by the login, so it is found among the shown windows; the last
    // match is kept.
    for (QWidget *shown : shownWindows())
        if (auto *found = qobject_cast<frmMainWindow *>(shown))
            mainWindow = found;
    // The message log shows why a login opened no main window.
    QVERIFY2(mainWindow, qPrintable(TestSupport::messageLog()));
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));

    QString problems;
    bool done = false;
    // follow may return while the chain is still running in timer slots, so problems and done are
    // filled in later.
    follow(mainWindow, steps,
           [&](QWidget *opened) {
               if (opened->metaObject()->className() != window)
                   problems = QString("%1 opened instead; ").arg(opened->metaObject()->className());
               // A maximized window is judged as restored; after it leaves the maximized state, 20
               // ms more pass before it is measured.
               if (opened->isMaximized()) {
                   opened->showNormal();
                   QTRY_VERIFY(!opened->isMaximized());
                   QTest::qWait(20);
               }
               problems += offScreen(opened);
           },
           &done);
    // Spins the event loop, which runs follow's timer slots, for up to 30 seconds until the chain
    // is done.
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    // Comparing with an empty string prints every problem when the row fails.
    QCOMPARE(problems, QString());
}

void tst_screenfit::aWindowOpensWithItsFrameOnTheScreen_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QSize>("wish");
    // An empty rect means the window gets no parent and is placed against the screen.
    QTest::addColumn<QRect>("parent"); // none when empty
    QTest::addColumn<bool>("centred"); // over the parent, or else over the screen
    QTest::addColumn<int>("leastWidth"); // the window's own minimum, 0 for none

    const QSize small(300, 200);
    // Far larger than any screen, so placement must shrink the window to the room it has.
    const QSize filling(5000, 5000);
    const struct
    {
        const char *name;
        bool dialog;
        QSize wish;
        QRect parent;
        bool centred;
    } cases[] = {
        {"small dialog over a parent in the middle", true, small, QRect(200, 150, 400, 300), true},
        {"small dialog without a parent", true, small, QRect(), true},
        {"small dialog over a parent at the top left", true, small, QRect(0, 0, 200, 150), false},
        {"small dialog over a parent near the bottom", true, small, QRect(100, 520, 400, 300), false},
        {"small dialog over a parent off to the right", true, small, QRect(650, 200, 400, 300), false},
        {"dialog filling the room without a parent", true, filling, QRect(), false},
        {"dialog filling the room over a parent at the top left", true, filling, QRect(0, 0, 200, 150), false},
        {"small window over a parent in the middle", false, small, QRect(200, 150, 400, 300), true},
        {"small window over a parent near the bottom", false, small, QRect(100, 520, 400, 300), false},
        {"window filling the room without a parent", false, filling, QRect(), false},
    };
    // Each case runs in both directions with no minimum width of its own.
    for (bool rightToLeft : {false, true})
        for (const auto &opening : cases)
            QTest::addRow("%s, %s", opening.name, rightToLeft ? "right to left" : "left to right")
                << rightToLeft << opening.dialog << opening.wish << opening.parent << opening.centred << 0;
    // A form that cannot be made as narrow as the screen: the edge its reading starts from
    // (with the fields and the window's name read first) stays on the screen.
    for (bool rightToLeft : {false, true})
        QTest::addRow("dialog wider than the screen over a parent in the middle, %s",
                      rightToLeft ? "right to left" : "left to right")
            << rightToLeft << true << QSize(1000, 300) << QRect(200, 150, 400, 300) << false << 1000;
}

// Under a window manager the title bar lies above the window's own geometry: placed by
// QDialog alone, a window as high as the room opened with its title bar above the screen,
// and one over a parent near an edge with its frame past that edge.
void tst_screenfit::aWindowOpensWithItsFrameOnTheScreen()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, dialog);
    QFETCH(QSize, wish);
    QFETCH(QRect, parent);
    QFETCH(bool, centred);
    QFETCH(int, leastWidth);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const QScopeGuard leftToRight([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

    // Owned here, so the parent outlives the child window created below it and is destroyed at the
    // end.
    std::unique_ptr<QWidget> parentWindow;
    if (!parent.isEmpty()) {
        parentWindow = std::make_unique<QWidget>();
        parentWindow->setGeometry(parent);
        parentWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(parentWindow.get()));
    }
    // The rect a centred window's centre must match: the parent's geometry, or the available
    // screen without a parent.
    const QRect over = parentWindow ? parentWindow->geometry() : available;

    QRect opened;
    QMargins frame;
    if (dialog) {
        QDialog window(parentWindow.get());
        window.setMinimumWidth(leastWidth);
        window.resize(wish);
        // A zero-time single shot fires inside exec()'s event loop, measuring the placed dialog
        // and then rejecting it so exec() returns.
        QTimer::singleShot(0, &window, [&] {
            opened = window.geometry();
            frame = ScreenFit::frameOf(&window);
            window.reject();
        });
        ScreenFit::exec(window);
    } else {
        QWidget window(parentWindow.get(), Qt::Window);
        window.setMinimumWidth(leastWidth);
        window.resize(wish);
        // A plain window is placed by ScreenFit::show, then measured once it is exposed.
        ScreenFit::show(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        opened = window.geometry();
        frame = ScreenFit::frameOf(&window);
    }
    // Client geometry plus frame margins: the whole rect that must lie on the screen.
    const QRect outer = opened.marginsAdded(frame);
    const QString where = QString("frame at %1 on a screen of %2").arg(rectText(outer), rectText(available));
    // Wider than the room: the width stays the minimum plus the frame, and only the start edge
    // must be on screen. With leastWidth 1000 and 1-pixel borders, outer is 1002 wide with its
    // left at available.left() in left-to-right.
    if (leastWidth > available.width()) {
        QCOMPARE(outer.width(), leastWidth + frame.left() + frame.right());
        QVERIFY2(rightToLeft ? outer.right() == available.right() : outer.left() == available.left(),
                 qPrintable(where));
        QVERIFY2(outer.top() >= available.top() && outer.bottom() <= available.bottom(), qPrintable(where));
    } else {
        QVERIFY2(available.contains(outer), qPrintable(where));
    }
    // Client centres are compared, since frame margins are usually uneven between the title bar
    // and the bottom.
    if (centred)
        QCOMPARE(opened.center(), over.center());
}

ZARPO_TEST_MAIN(tst_screenfit)
#include "tst_screenfit.moc"
