#include "core/widgets/columnroom.h"

#include "core/widgets/direction.h"
#include "core/widgets/screenfit.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSqlField>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>
#include <QVector>

#include <algorithm>
#include <numeric>

namespace {
const int nameChars = 12;
const int otherChars = 3;
const int measuredTextRows = 100;
const QChar ellipsis(0x2026);
const QString keeperName = QStringLiteral("ColumnKeeper");

// `text` as a header shows it cut after its first `count` characters.
QString firstCharacters(const QString &text, int count)
{
    return text.size() > count ? text.left(count) + ellipsis : text;
}

// The least room in which a cell cut at the width shows the first `count` characters of
// `text`. Not always those characters and the ellipsis: a cut falls between whole glyphs,
// and "Office" is drawn with one glyph for its "ffi", so "Singapore Of…" takes the room of
// "Singapore Offi…"; and the cut is made in fractions of a pixel, a pixel past the
// measure in whole ones.
int firstCharactersRoom(const QFontMetrics &metrics, const QString &text, int count)
{
    const QString first = text.left(count);
    for (int shown = count; shown < text.size(); ++shown) {
        const int measured = metrics.horizontalAdvance(text.left(shown) + ellipsis);
        for (int room = measured; room <= measured + 2; ++room)
            if (metrics.elidedText(text, Qt::ElideRight, room).startsWith(first))
                return room;
    }
    return metrics.horizontalAdvance(text);
}

// The room a header section takes to show `text` whole: as the header measures its
// sections, in bold, the look of a highlighted one.
int headerRoomFor(const QHeaderView *header, int section, const QString &text, bool arrow)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = header->orientation();
    option.section = section;
    option.text = text;
    if (arrow)
        option.sortIndicator = QStyleOptionHeader::SortDown;
    QFont font = header->font();
    font.setBold(true);
    option.fontMetrics = QFontMetrics(font);
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

QString headerText(const QHeaderView *header, int section)
{
    return header->model() ? header->model()->headerData(section, header->orientation()).toString() : QString();
}

// Shares a view's width among its columns as the view changes size or is sorted:
// measures once per call of fit(), then lays the columns out at every width.
class ColumnKeeper : public QObject
{
public:
    explicit ColumnKeeper(QTableView *view) : QObject(view), view(view)
    {
        setObjectName(keeperName);
        // A cell that wraps its words shows only its first line when cut: "Walker …" where
        // "Walker Wholes…" fits. On one line it is cut at the width.
        view->setWordWrap(false);
        // The header would hold a column wider than nothing, the least other text goes to.
        view->horizontalHeader()->setMinimumSectionSize(0);
        // A header shortened for want of room shows its first characters, as a cell does,
        // not the middle of its text clipped at both sides.
        view->horizontalHeader()->setTextElideMode(Qt::ElideRight);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        view->horizontalHeader()->viewport()->installEventFilter(this);
        // The sorted column takes the room its arrow needs, the others give it back.
        connect(view->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
            measure();
            fit();
        });
    }

    void measure(const QList<int> &amounts, const QList<int> &names, const QList<int> &others,
                 ColumnRoom::Least least)
    {
        amountColumns = amounts;
        nameColumns = names;
        otherColumns = others;
        leastOther = least;
        Direction::applyTo(view)->setAmountColumns(amounts);
        measure();
    }

    void fit()
    {
        // A hidden window has no size of its own yet: its columns ask for all they want.
        const QVector<int> widths = view->isVisible() ? widthsFor(view->viewport()->width()) : fullWidths();
        for (int i = 0; i < columns.size(); ++i)
            view->setColumnWidth(columns.at(i).index, widths.at(i));
    }

    int wanted() const { return sum(fullWidths()); }
    // With no room at all, each column keeps the least it goes down to.
    int narrowest() const { return sum(widthsFor(0)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched == view && event->type() == QEvent::Show)
            || (watched == view->viewport() && event->type() == QEvent::Resize))
            fit();
        if (watched == view->horizontalHeader()->viewport() && event->type() == QEvent::ToolTip)
            return headerToolTip(static_cast<QHelpEvent *>(event));
        return false;
    }

private:
    enum Kind { Amount, Name, Other };
    struct Column
    {
        int index;
        Kind kind;
        int least; // the least it keeps: an amount whole, a name's or other text's first characters
        int whole; // its values whole
        int full;  // its values and header whole
        bool date;
    };

    static int sum(const QVector<int> &widths) { return std::accumulate(widths.cbegin(), widths.cend(), 0); }

    // The margins the style leaves on either side of a cell's text, the grid line, and a
    // pixel to spare: text is laid out in fractions of a pixel, measured here in whole ones.
    int cellMargins() const
    {
        return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
    }

    void measure()
    {
        columns.clear();
        const QHeaderView *header = view->horizontalHeader();
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        for (int column = 0; column < header->count(); ++column)
            if (!view->isColumnHidden(column))
                columns.append({column, amountColumns.contains(column) ? Amount
                                        : nameColumns.contains(column) ? Name
                                                                       : Other,
                                0, 0, 0, ColumnRoom::isDateColumn(model, column)});
        // The width of each column's widest text, and of the widest of its texts' first
        // characters. Row by row, all columns of a row together: the model reads its rows
        // in order and a row once for all its cells. Each text is measured once: amounts
        // repeat, and measuring is what costs (a year of sales profit, 500,000 cells, took a
        // second). Text is measured on the first hundred rows: a panel of 10,000 customers,
        // measured whole, took 27 ms at every opening; an amount on every row, as it is never
        // cut.
        QVector<const QStyledItemDelegate *> delegates;
        for (const Column &column : columns) {
            const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view->itemDelegateForColumn(column.index));
            delegates.append(delegate ? delegate : qobject_cast<const QStyledItemDelegate *>(view->itemDelegate()));
        }
        const QFontMetrics metrics(view->font());
        const QLocale locale = view->locale();
        QHash<QString, int> measured;
        const auto advance = [&](const QString &text) {
            auto width = measured.constFind(text);
            if (width == measured.cend())
                width = measured.insert(text, metrics.horizontalAdvance(text));
            return *width;
        };
        QHash<QString, int> measuredFirst[2];
        const auto firstRoom = [&](const QString &text, Kind kind) {
            QHash<QString, int> &known = measuredFirst[kind == Name ? 0 : 1];
            auto width = known.constFind(text);
            if (width == known.cend())
                width = known.insert(text, firstCharactersRoom(metrics, text, kind == Name ? nameChars : otherChars));
            return *width;
        };
        QVector<int> widest(columns.size(), 0);
        QVector<int> widestFirst(columns.size(), 0);
        const int textRows = qMin(model->rowCount(), measuredTextRows);
        const bool hasAmounts =
            std::any_of(columns.cbegin(), columns.cend(), [](const Column &column) { return column.kind == Amount; });
        const int rows = hasAmounts ? model->rowCount() : textRows;
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i < columns.size(); ++i) {
                const Column &column = columns.at(i);
                if (column.kind != Amount && row >= textRows)
                    continue;
                const QVariant value = model->index(row, column.index).data();
                const QString text = delegates.at(i) ? delegates.at(i)->displayText(value, locale) : value.toString();
                const int whole = advance(text);
                widest[i] = qMax(widest.at(i), whole);
                // A text as narrow as its first characters' room shows them whole. Cutting
                // a text is measured only where it may widen the column: the cut takes at
                // most two characters more than those asked for, and a pixel or two.
                if (column.kind != Amount && whole > widestFirst.at(i)) {
                    const int chars = column.kind == Name ? nameChars : otherChars;
                    if (advance(firstCharacters(text, chars + 2)) + 2 > widestFirst.at(i))
                        widestFirst[i] = qMax(widestFirst.at(i), qMin(whole, firstRoom(text, column.kind)));
                }
            }
        }
        const int margins = cellMargins();
        int dateWidth = 0;
        for (int i = 0; i < columns.size(); ++i) {
            Column &column = columns[i];
            const QString title = headerText(header, column.index);
            // A column keeps its header's first characters: an empty one, such as a
            // Payment still to be typed, can still be found and clicked.
            const int titleLeast = headerRoomFor(header, column.index, firstCharacters(title, otherChars), false);
            int values = widest.at(i) > 0 ? widest.at(i) + margins : 0;
            if (column.kind != Amount && column.date) {
                if (dateWidth == 0)
                    dateWidth = ColumnRoom::widestDateWidth(view);
                values = qMax(values, dateWidth);
            }
            const int first = widestFirst.at(i) > 0 ? widestFirst.at(i) + margins : 0;
            column.least = column.kind == Amount ? qMax(values, titleLeast) : qMax(qMin(values, first), titleLeast);
            // Rows not measured may hold longer texts: a long name on the 150th row keeps
            // its first characters too, in the room they take on average.
            if (column.kind != Amount && textRows < model->rowCount()) {
                const int chars = column.kind == Name ? nameChars : otherChars;
                column.least = qMax(column.least, chars * metrics.averageCharWidth() + advance(ellipsis) + margins);
            }
            column.whole = qMax(values, column.least);
            column.full = qMax(column.whole, ColumnRoom::headerRoom(header, column.index));
        }
    }

    QVector<int> fullWidths() const
    {
        QVector<int> widths;
        for (const Column &column : columns)
            widths.append(column.full);
        return widths;
    }

    // Raises the `chosen` columns toward `target` by equal steps, as far as `left` allows:
    // each gets the same more until it has what it asks.
    void raise(QVector<int> &widths, const QVector<int> &chosen, int Column::*target, int &left) const
    {
        QVector<int> lacking;
        for (int i : chosen)
            if (columns.at(i).*target > widths.at(i))
                lacking.append(i);
        std::stable_sort(lacking.begin(), lacking.end(), [&](int a, int b) {
            return columns.at(a).*target - widths.at(a) < columns.at(b).*target - widths.at(b);
        });
        for (int k = 0; k < lacking.size() && left > 0; ++k) {
            const int i = lacking.at(k);
            const int share = left / (lacking.size() - k);
            const int asked = columns.at(i).*target - widths.at(i);
            if (asked <= share) {
                widths[i] += asked;
                left -= asked;
                continue;
            }
            // The rest all lack more than an equal share: each gets it, the first ones the
            // pixels that do not divide.
            const int extra = left % (lacking.size() - k);
            for (int j = k; j < lacking.size(); ++j)
                widths[lacking.at(j)] += share + (j - k < extra ? 1 : 0);
            left = 0;
        }
    }

    QVector<int> widthsFor(int room) const
    {
        QVector<int> names;
        QVector<int> others;
        QVector<int> all;
        for (int i = 0; i < columns.size(); ++i) {
            all.append(i);
            if (columns.at(i).kind == Name)
                names.append(i);
        }
        // The others in the order named, then the rest in the view's order, its dates first:
        // a date cut short says nothing.
        for (int column : otherColumns)
            for (int i = 0; i < columns.size(); ++i)
                if (columns.at(i).index == column && columns.at(i).kind == Other)
                    others.append(i);
        for (bool dates : {true, false})
            for (int i = 0; i < columns.size(); ++i)
                if (columns.at(i).kind == Other && columns.at(i).date == dates && !others.contains(i))
                    others.append(i);

        QVector<int> widths;
        for (const Column &column : columns)
            widths.append(column.kind == Other && leastOther == ColumnRoom::Least::Nothing ? 0 : column.least);
        int left = room - sum(widths);
        // Where it may vanish, other text comes back the first named first, and so it reads
        // whole: the last named gives way first, and a date is not cut for a comment.
        const auto fill = [&](int Column::*target) {
            for (int i : others) {
                const int given = qBound(0, left, columns.at(i).*target - widths.at(i));
                widths[i] += given;
                left -= given;
            }
        };
        fill(&Column::least);
        raise(widths, names, &Column::whole, left);
        fill(&Column::whole);
        raise(widths, all, &Column::full, left);
        if (left > 0 && !columns.isEmpty())
            widths[names.isEmpty() ? columns.size() - 1 : names.first()] += left;
        return widths;
    }

    // A header shortened for want of room shows its whole text as its tool tip; one of the
    // model's own goes first.
    bool headerToolTip(QHelpEvent *event)
    {
        const QHeaderView *header = view->horizontalHeader();
        const int section = header->logicalIndexAt(event->pos());
        if (section < 0 || header->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).isValid())
            return false;
        if (header->sectionSize(section) >= ColumnRoom::headerRoom(header, section)) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(event->globalPos(), headerText(header, section), header->viewport());
        return true;
    }

    QTableView *view;
    QVector<Column> columns;
    QList<int> amountColumns;
    QList<int> nameColumns;
    QList<int> otherColumns;
    ColumnRoom::Least leastOther = ColumnRoom::Least::FirstCharacters;
};

ColumnKeeper *keeperOf(const QTableView *view)
{
    // Found by name: the keeper carries no meta-object of its own.
    return static_cast<ColumnKeeper *>(view->findChild<QObject *>(keeperName, Qt::FindDirectChildrenOnly));
}

// Widens a window once, when it is first shown, so that a view's columns show whole.
class WindowWidener : public QObject
{
public:
    WindowWidener(QWidget *window, QTableView *view) : QObject(window), window(window), view(view)
    {
        setObjectName(QStringLiteral("WindowWidener"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window || event->type() != QEvent::Show)
            return false;
        window->removeEventFilter(this);
        deleteLater();
        ColumnRoom::growWideEnoughFor(window, view);
        return false;
    }

private:
    QWidget *window;
    QTableView *view;
};

// `columns` wide, with the view's row header, frame and a vertical scroll bar.
int withFrame(const QTableView *view, int columns)
{
    // Asked before its window is shown, too: a row header not hidden is there once it is.
    const int rowHeader = view->verticalHeader()->isHidden() ? 0 : view->verticalHeader()->sizeHint().width();
    return columns + rowHeader + 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int shownColumnsWidth(const QTableView *view)
{
    int width = 0;
    for (int column = 0; column < view->horizontalHeader()->count(); ++column)
        if (!view->isColumnHidden(column))
            width += view->columnWidth(column);
    return width;
}
}

namespace ColumnRoom {

void fit(QTableView *view, const QList<int> &amounts, const QList<int> &names, const QList<int> &others, Least least)
{
    ColumnKeeper *keeper = keeperOf(view);
    if (!keeper)
        keeper = new ColumnKeeper(view);
    keeper->measure(amounts, names, others, least);
    keeper->fit();
}

int headerRoom(const QHeaderView *header, int section)
{
    const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() == section;
    return headerRoomFor(header, section, headerText(header, section), sorted);
}

int wantedWidth(const QTableView *view)
{
    const ColumnKeeper *keeper = keeperOf(view);
    return withFrame(view, keeper ? keeper->wanted() : shownColumnsWidth(view));
}

int narrowestWidth(const QTableView *view)
{
    const ColumnKeeper *keeper = keeperOf(view);
    return withFrame(view, keeper ? keeper->narrowest() : shownColumnsWidth(view));
}

void growWideEnoughFor(QWidget *window, QTableView *view)
{
    // A maximised window already has all the room there is; one not yet shown has no size
    // of its own.
    if (!window->isVisible() || window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const int lacking = wantedWidth(view) - view->width();
    const int room = ScreenFit::room(window).width();
    if (lacking > 0)
        ScreenFit::resizeShown(window,
                               QSize(qMin(window->width() + lacking, qMax(window->width(), room)), window->height()));
}

void openWideEnoughFor(QWidget *window, QTableView *view)
{
    if (!window->findChild<QObject *>(QStringLiteral("WindowWidener"), Qt::FindDirectChildrenOnly))
        new WindowWidener(window, view);
}

bool isDateColumn(const QAbstractItemModel *model, int column)
{
    if (const auto *rows = qobject_cast<const QSqlQueryModel *>(model))
        return rows->record().field(column).type() == QVariant::Date;
    return model->rowCount() > 0 && model->index(0, column).data().type() == QVariant::Date;
}

int widestDateWidth(const QTableView *view)
{
    const QFontMetrics metrics(view->font());
    QChar widestDigit('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view->itemDelegate());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            const QVariant date(QDate(2000, month, day));
            QString text = delegate ? delegate->displayText(date, view->locale()) : date.toString();
            for (QChar &character : text)
                if (character.isDigit())
                    character = widestDigit;
            widest = qMax(widest, metrics.horizontalAdvance(text));
        }
    }
    // The style's margins on either side of a cell's text, the grid line and a pixel to
    // spare, as the amount columns are measured.
    return widest + 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
}

void keepFiveLinesInView(QTableView *grid)
{
    QHeaderView *rows = grid->verticalHeader();
    // The header keeps a row no lower than the least its font needs, whatever is asked:
    // the height is counted in the rows it really gives.
    rows->setDefaultSectionSize(20);
    const int lines = 5;
    grid->setMinimumHeight(2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height()
                           + lines * rows->defaultSectionSize()
                           + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid));
}

} // namespace ColumnRoom
