#include "core/widgets/columnroom.h"
#include "core/widgets/direction.h"
#include "core/widgets/listdialog.h"
#include "core/widgets/screenfit.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgetdrivers.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QVector>

#include <memory>

namespace {
enum Kind { Amount, Name, Other };

// A view of a few columns as the program's panels, lists and document lines hold them.
struct Sample
{
    QStringList headers;
    QList<Kind> kinds;
    QList<QStringList> rows;
    QList<int> others; // the order other text gives way in, last first
    ColumnRoom::Least least;
    int sortedColumn; // -1 for a view that is not sorted
};

Sample sample(const QString &name)
{
    if (name == "panel")
        return {{"Vendor Name", "Contact Name", "Phone", "Balance"},
                {Name, Other, Other, Amount},
                {{"Pharaoh Import & Export Trading Company", "Abdel Rahman Mahmoud", "+20 2 2735 8841", "1188202.91"},
                 {"Walker Wholesale Trading", "Sarah Mitchell", "+44 161 8414293", "-115490.33"},
                 {QString::fromUtf8("الحداد للاستيراد والتصدير والتجارة العامة"), QString::fromUtf8("سارة"),
                  "0122 333 4444", "0.00"}},
                {2, 1},
                ColumnRoom::Least::Nothing,
                -1};
    if (name == "list")
        return {{"Purchase Invoice No.", "Vendor", "Date", "Total", "Employee", "Comments"},
                {Other, Name, Other, Amount, Other, Other},
                {{"PI-7", "Singapore Office Supplies Trading Company", "2026-12-01", "209.30", "Omar Farouk",
                  "Delivered to the second warehouse"},
                 {"PI-12", "Anderson Imports", "2026-12-03", "18820.91", "Sara Ali", ""}},
                {},
                ColumnRoom::Least::FirstCharacters,
                -1};
    // Lines of a document, sorted by their price as a refund's can be.
    return {{"Item No", "Item", "Quantity", "Unit of Measure", "Production Date", "Unit Price", "Price"},
            {Other, Name, Amount, Other, Other, Amount, Amount},
            {{"BATT-AA-0004-4P", "Nile AA Batteries 4-pack", "12", "Each", "", "45.50", "546.00"},
             {"DAIRY-M-1001-1L", "Full Cream Milk 1 Litre Bottle Pack", "1", "Case", "", "1250.00", "1250.00"}},
            {3, 4, 0},
            ColumnRoom::Least::Nothing,
            6};
}

QList<int> columnsOf(const Sample &view, Kind kind)
{
    QList<int> columns;
    for (int column = 0; column < view.kinds.size(); ++column)
        if (view.kinds.at(column) == kind)
            columns << column;
    return columns;
}

// The widths a view may give a column, as a user reads them: what its values take whole,
// and the least it keeps, its texts' first characters and its header's first three.
struct Room
{
    int whole;
    int least;
};

Room roomOf(const QTableView *view, const Sample &sample, int column)
{
    const QFontMetrics metrics(view->font());
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int first = sample.kinds.at(column) == Name ? 12 : 3;
    int whole = 0;
    int least = 0;
    for (const QStringList &row : sample.rows) {
        const QString text = row.at(column);
        whole = qMax(whole, metrics.horizontalAdvance(text) + margins);
        least = qMax(least, metrics.horizontalAdvance(text.size() > first ? text.left(first) + QChar(0x2026) : text)
                                + margins);
    }
    QStyleOptionHeader header;
    header.initFrom(view->horizontalHeader());
    QFont bold = view->horizontalHeader()->font();
    bold.setBold(true);
    header.fontMetrics = QFontMetrics(bold);
    header.text = sample.headers.at(column).left(3) + QChar(0x2026);
    const int title = view->style()->sizeFromContents(QStyle::CT_HeaderSection, &header, QSize(), view).width();
    return {qMax(whole, title), sample.kinds.at(column) == Amount ? qMax(whole, title) : qMax(qMin(whole, least), title)};
}

std::unique_ptr<QStandardItemModel> modelOf(const Sample &sample)
{
    auto model = std::make_unique<QStandardItemModel>(0, sample.headers.size());
    model->setHorizontalHeaderLabels(sample.headers);
    for (const QStringList &row : sample.rows) {
        QList<QStandardItem *> cells;
        for (const QString &text : row)
            cells << new QStandardItem(text);
        model->appendRow(cells);
    }
    return model;
}

// `shape` with the rows of `model` in `view`, read in `direction`, `width` pixels wide: laid
// out as the program lays its views out, and shown.
bool showSample(QTableView *view, const Sample &shape, QAbstractItemModel *model, Qt::LayoutDirection direction,
                int width)
{
    view->setLayoutDirection(direction);
    view->setModel(model);
    view->resize(width, 300);
    ColumnRoom::fit(view, columnsOf(shape, Amount), columnsOf(shape, Name), shape.others, shape.least);
    view->show();
    return QTest::qWaitForWindowExposed(view);
}

// The slack a width may have: the view measures text in whole pixels, with one to spare.
const int slack = 3;
}

class tst_columnroom : public QObject
{
    Q_OBJECT

private slots:
    void amountColumnFitsItsWidestText();
    void amountColumnsStayWholeInANarrowView_data();
    void amountColumnsStayWholeInANarrowView();
    void nameKeepsItsFirstCharactersAndTheViewScrolls_data();
    void nameKeepsItsFirstCharactersAndTheViewScrolls();
    void orderHoldsAtEveryWidth_data();
    void orderHoldsAtEveryWidth();
    void sortingTakesNoRoomFromTheNames_data();
    void sortingTakesNoRoomFromTheNames();
    void shortenedHeaderShowsItsTextAsToolTip_data();
    void shortenedHeaderShowsItsTextAsToolTip();
    void windowOpensWideEnoughForItsColumns_data();
    void windowOpensWideEnoughForItsColumns();
};

// The room a cell leaves its text (without the grid line and the style's margins) holds
// each amount as it is laid out, in fractions of a pixel: a pixel short elides it ("100…").
void tst_columnroom::amountColumnFitsItsWidestText()
{
    const QFontMetricsF metrics(QTableView().font());
    for (const QString &amount : {"1000.3", "188202.91", "4403166.29", "-49.88", "0.1", "99.8"}) {
        QStandardItemModel model(0, 1);
        model.setHorizontalHeaderLabels({"$"});
        model.appendRow(new QStandardItem(amount));
        QTableView view;
        view.setModel(&model);
        ColumnRoom::fit(&view, {0}, {});
        const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
        const int room = view.visualRect(model.index(0, 0)).width() - margins;
        QVERIFY2(room >= metrics.horizontalAdvance(amount),
                 qPrintable(QString("%1: %2 < %3").arg(amount).arg(room).arg(metrics.horizontalAdvance(amount))));
    }
}

void tst_columnroom::amountColumnsStayWholeInANarrowView_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<Qt::Alignment>("alignment"); // of the amounts, as painted

    QTest::addColumn<bool>("measuredAgain"); // while narrow, as a recalculation of the lines does

    QTest::newRow("English: amounts at the right") << Qt::LeftToRight << Qt::Alignment(Qt::AlignRight) << false;
    QTest::newRow("Arabic: amounts at the left") << Qt::RightToLeft << Qt::Alignment(Qt::AlignLeft) << false;
    QTest::newRow("English, measured again while narrow")
        << Qt::LeftToRight << Qt::Alignment(Qt::AlignRight) << true;
    QTest::newRow("Arabic, measured again while narrow") << Qt::RightToLeft << Qt::Alignment(Qt::AlignLeft) << true;
}

// Narrow, the name gives way to the amounts; given room again, every column reads whole.
// (The columns once took back the widths their caller had set; they now take what their
// values need, and the name what is left.)
void tst_columnroom::amountColumnsStayWholeInANarrowView()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, measuredAgain);
    QStandardItemModel model(0, 3);
    model.appendRow({new QStandardItem("Pharaoh Import & Export"), new QStandardItem("Sara"),
                     new QStandardItem("188202.91")});
    model.appendRow({new QStandardItem("Nile"), new QStandardItem("Omar"), new QStandardItem("-49.88")});
    QTableView view;
    view.setLayoutDirection(direction);
    view.setModel(&model);
    view.resize(340, 200);
    ColumnRoom::fit(&view, {2}, {0});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    Giving narrow;
    narrow.firstCharacters = {0};
    narrow.headersShortened = true;
    QCOMPARE(cutColumns(&view, narrow), QString());
    QCOMPARE(namesCutShort(&view, 0), QString());
    QVERIFY(!firstCharactersCut(&view, 0, 23).isEmpty());

    QStyleOptionViewItem option;
    option.initFrom(&view);
    Direction::applyTo(&view)->initStyleOption(&option, model.index(1, 2));
    QCOMPARE(QStyle::visualAlignment(option.direction, option.displayAlignment) & (Qt::AlignLeft | Qt::AlignRight),
             alignment);

    if (measuredAgain)
        ColumnRoom::fit(&view, {2}, {0});

    view.resize(600, 200);
    QTRY_COMPARE(cutColumns(&view), QString());
}

void tst_columnroom::nameKeepsItsFirstCharactersAndTheViewScrolls_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("English") << Qt::LeftToRight;
    QTest::newRow("Arabic") << Qt::RightToLeft;
}

// Too narrow for a long name, a phone number and an amount, the view keeps the name's
// first 12 characters and the phone's first 3, and scrolls sideways.
void tst_columnroom::nameKeepsItsFirstCharactersAndTheViewScrolls()
{
    QFETCH(Qt::LayoutDirection, direction);
    QStandardItemModel model(0, 3);
    model.appendRow({new QStandardItem("Pharaoh Import & Export Trading"), new QStandardItem("+20 2 2735 8841"),
                     new QStandardItem("188202.91")});
    QTableView view;
    view.setLayoutDirection(direction);
    view.setModel(&model);
    view.resize(160, 200);
    ListDialog::fitColumnsToContents(&view);
    ColumnRoom::fit(&view, {2}, {0}, {1});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QCOMPARE(namesCutShort(&view, 0), QString());
    QVERIFY2(reachesEveryColumn(&view), qPrintable(cutColumns(&view)));
    QVERIFY(view.horizontalScrollBar()->isVisible());
    QCOMPARE(firstCharactersCut(&view, 1, 3), QString());
}

void tst_columnroom::orderHoldsAtEveryWidth_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    for (const char *name : {"panel", "list", "lines"})
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
            QTest::addRow("%s, %s", name, direction == Qt::LeftToRight ? "English" : "Arabic") << name << direction;
}

// From 400 to 1900 px, step by step: every amount whole; a name below its whole width only
// while every other text is at its least; no column wider than its values while another's
// values are cut; nothing left empty; no column narrower at a wider width; and, with room
// for it all, every header whole.
void tst_columnroom::orderHoldsAtEveryWidth()
{
    QFETCH(QString, name);
    QFETCH(Qt::LayoutDirection, direction);
    const Sample shape = sample(name);
    const auto model = modelOf(shape);
    QTableView view;
    QVERIFY(showSample(&view, shape, model.get(), direction, 400));
    if (shape.sortedColumn >= 0) {
        view.setSortingEnabled(true);
        view.sortByColumn(shape.sortedColumn, Qt::DescendingOrder);
    }

    const int count = shape.headers.size();
    QList<Room> rooms;
    int leastOfAll = 0;
    for (int column = 0; column < count; ++column) {
        rooms << roomOf(&view, shape, column);
        leastOfAll += shape.least == ColumnRoom::Least::Nothing && shape.kinds.at(column) == Other
                          ? 0
                          : rooms.last().least;
    }
    QVector<int> before(count, 0);
    for (int width = 400; width <= 1900; width += 30) {
        view.resize(width, 300);
        const QString at = QString("at %1 px: ").arg(view.viewport()->width());
        QVector<int> widths;
        int used = 0;
        bool valuesCut = false;
        bool nameCut = false;
        for (int column = 0; column < count; ++column) {
            widths << view.columnWidth(column);
            used += widths.last();
            valuesCut = valuesCut || widths.last() + slack < rooms.at(column).whole;
            nameCut = nameCut || (shape.kinds.at(column) == Name && widths.last() + slack < rooms.at(column).whole);
        }
        for (int column = 0; column < count; ++column) {
            const QString of = at + shape.headers.at(column) + QString(" %1 px").arg(widths.at(column));
            QVERIFY2(widths.at(column) >= before.at(column), qPrintable(of + QString(", was %1").arg(before.at(column))));
            switch (shape.kinds.at(column)) {
            case Amount:
                QVERIFY2(firstCharactersCut(&view, column, 100).isEmpty(), qPrintable(of));
                break;
            case Name:
                QVERIFY2(namesCutShort(&view, column).isEmpty(), qPrintable(of + namesCutShort(&view, column)));
                break;
            case Other:
                if (shape.least == ColumnRoom::Least::FirstCharacters)
                    QVERIFY2(firstCharactersCut(&view, column, 3).isEmpty(), qPrintable(of));
                if (nameCut)
                    QVERIFY2(widths.at(column) <= rooms.at(column).least + slack, qPrintable(of + ", while a name is cut"));
                break;
            }
            if (valuesCut)
                QVERIFY2(widths.at(column) <= rooms.at(column).whole + slack,
                         qPrintable(of + ", wider than its values while others are cut"));
        }
        if (leastOfAll + count * slack <= view.viewport()->width())
            QVERIFY2(used == view.viewport()->width(), qPrintable(at + QString("%1 px used").arg(used)));
        before = widths;
    }
    for (int column = 0; column < count; ++column)
        QVERIFY2(view.columnWidth(column) >= ColumnRoom::headerRoom(view.horizontalHeader(), column),
                 qPrintable(shape.headers.at(column)));
    QCOMPARE(cutColumns(&view), QString());
}

void tst_columnroom::sortingTakesNoRoomFromTheNames_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("English") << Qt::LeftToRight;
    QTest::newRow("Arabic") << Qt::RightToLeft;
}

// A sort arrow takes room only beside the sorted column, and only once names and values
// are whole: sorting a narrow view's lines leaves the item's name as it was.
void tst_columnroom::sortingTakesNoRoomFromTheNames()
{
    QFETCH(Qt::LayoutDirection, direction);
    const Sample shape = sample("lines");
    const auto model = modelOf(shape);
    QTableView view;
    QVERIFY(showSample(&view, shape, model.get(), direction, 560));
    QHeaderView *header = view.horizontalHeader();
    header->setSortIndicator(-1, Qt::AscendingOrder);
    view.setSortingEnabled(true);
    const int price = 6;
    const int unsorted = ColumnRoom::headerRoom(header, price);
    QVERIFY2(unsorted < header->sectionSizeHint(price), "Qt's hint keeps the arrow's room beside every column");
    const int item = view.columnWidth(1);

    view.sortByColumn(price, Qt::AscendingOrder);
    QCOMPARE(header->sortIndicatorSection(), price);
    QVERIFY(ColumnRoom::headerRoom(header, price) > unsorted);
    QCOMPARE(view.columnWidth(1), item);

    view.resize(1400, 300);
    QVERIFY2(view.columnWidth(price) >= ColumnRoom::headerRoom(header, price), qPrintable(cutColumns(&view)));
}

void tst_columnroom::shortenedHeaderShowsItsTextAsToolTip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("tip");

    QTest::newRow("shortened") << 200 << "Purchase Invoice No.";
    QTest::newRow("whole") << 1400 << "";
}

// A header shortened for want of room tells its whole text when the pointer rests on it.
void tst_columnroom::shortenedHeaderShowsItsTextAsToolTip()
{
    QFETCH(int, width);
    QFETCH(QString, tip);
    const Sample shape = sample("list");
    const auto model = modelOf(shape);
    QTableView view;
    QVERIFY(showSample(&view, shape, model.get(), Qt::LeftToRight, width));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    QWidget *headers = view.horizontalHeader()->viewport();
    const QPoint at(view.horizontalHeader()->sectionViewportPosition(0) + 3, 5);
    QHelpEvent event(QEvent::ToolTip, at, headers->mapToGlobal(at));
    QCoreApplication::sendEvent(headers, &event);
    if (tip.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
    }
    QToolTip::hideText();
}

void tst_columnroom::windowOpensWideEnoughForItsColumns_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("columnWidth"); // of each of four columns

    QTest::newRow("English, room on the screen") << Qt::LeftToRight << 120;
    QTest::newRow("Arabic, room on the screen") << Qt::RightToLeft << 120;
    QTest::newRow("English, wider than the screen") << Qt::LeftToRight << 600;
    QTest::newRow("Arabic, wider than the screen") << Qt::RightToLeft << 600;
}

// A window narrower than its view's columns opens wide enough for them where the screen
// has the room, and as wide as the screen where it has not.
void tst_columnroom::windowOpensWideEnoughForItsColumns()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, columnWidth);
    QWidget window;
    window.setLayoutDirection(direction);
    auto *view = new QTableView;
    (new QVBoxLayout(&window))->addWidget(view);
    QStandardItemModel model(3, 4);
    view->setModel(&model);
    for (int column = 0; column < 4; ++column)
        view->setColumnWidth(column, columnWidth);
    window.resize(300, 200);
    ColumnRoom::openWideEnoughFor(&window, view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The width the window may take: the screen's, less the window's frame.
    const int screen = ScreenFit::room(&window).width();
    if (4 * columnWidth < screen) {
        QCOMPARE(cutColumns(view), QString());
        QVERIFY2(window.width() < screen, qPrintable(QString::number(window.width())));
    } else {
        QCOMPARE(window.width(), screen);
    }
    QCOMPARE(window.height(), 200);
}

ZARPO_TEST_MAIN(tst_columnroom)
#include "tst_columnroom.moc"
