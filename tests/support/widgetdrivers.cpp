/*
 * Drives and inspects widgets for tests. It finds named children and fails the test when one is
 * missing, clicks buttons, types into edits, chooses combo entries and fills fields from
 * name=value pairs. It also selects, double-clicks and edits rows of table views and reads their
 * cells as the delegates format them. The rest measures what is drawn: it renders buttons to find
 * where text and icon ink fall, lays out text to find cursor positions, and checks table columns
 * for text that does not fit. Helpers that can fail in several ways return a description of the
 * problem, empty when all went well.
 */
#include "tests/support/widgetdrivers.h"

#include "core/widgets/columnroom.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QTransform>
#include <QtTest>

namespace {
// The widget, or a failed test and nullptr.
template <class Widget>
Widget *found(QWidget *window, const QString &name)
{
    auto *widget = window->findChild<Widget *>(name);
    // qFail records the failure but does not leave the test function, so callers must handle the
    // null return.
    if (!widget)
        QTest::qFail(qPrintable(QStringLiteral("no %1 in %2").arg(name, window->objectName())), __FILE__, __LINE__);
    return widget;
}
}

void click(QWidget *window, const char *button)
{
    // The click goes through QTest at the button's centre, so the button's signals fire as on a
    // real click.
    if (auto *widget = found<QAbstractButton>(window, button))
        QTest::mouseClick(widget, Qt::LeftButton);
}

QComboBox *combo(QWidget *window, const char *name)
{
    return found<QComboBox>(window, name);
}

QLineEdit *edit(QWidget *window, const QString &name)
{
    return found<QLineEdit>(window, name);
}

QString choose(QComboBox *box, const QString &entry)
{
    // Matches the entry's text exactly. The problem names the combo and the entry, e.g.
    // "cmbKind=Other: no such entry".
    const int index = box->findText(entry);
    if (index < 0)
        return QStringLiteral("%1=%2: no such entry").arg(box->objectName(), entry);
    box->setCurrentIndex(index);
    // setCurrentIndex emits only index-change signals, and only on a change. activated is emitted
    // by hand, as a user's choice would emit it, even when the entry was already current.
    emit box->activated(index);
    return QString();
}

QStringList comboTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QString text(QWidget *window, const char *name)
{
    QWidget *widget = window->findChild<QWidget *>(name);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->text();
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->currentText();
    // A missing widget or an unsupported class gives a placeholder rather than an empty string, so
    // a comparison against expected text fails visibly.
    return QStringLiteral("<no %1>").arg(name);
}

void type(QLineEdit *line, const QString &text)
{
    // Text with any character at or above 128 is inserted in one step; plain ASCII goes through
    // key events, as a user's typing would.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(line, text);
    else
        line->insert(text);
}

void type(QWidget *window, const char *field, const QString &text)
{
    if (QLineEdit *line = edit(window, field))
        type(line, text);
}

QString fillIn(QWidget *window, const QStringList &values)
{
    for (const QString &value : values) {
        // Each value is "name=text", split at the first "=", so later "=" signs stay in the text.
        // Line edits are typed into without clearing, spin boxes take the text as an integer, and
        // combos choose the entry. The first problem stops the filling and is returned.
        QWidget *field = window->findChild<QWidget *>(value.section('=', 0, 0));
        const QString given = value.section('=', 1);
        auto *box = qobject_cast<QComboBox *>(field);
        if (auto *line = qobject_cast<QLineEdit *>(field)) {
            type(line, given);
        } else if (auto *number = qobject_cast<QSpinBox *>(field)) {
            number->setValue(given.toInt());
        } else if (box) {
            const QString problem = choose(box, given);
            if (!problem.isEmpty())
                return problem;
        } else {
            return QStringLiteral("%1: %2").arg(value, !field ? QStringLiteral("no such field")
                                                              : QStringLiteral("not a field that takes a value"));
        }
    }
    return QString();
}

QTableView *table(QWidget *list)
{
    // Exactly one table view must be inside list; none or several fail the test and give null.
    const QList<QTableView *> tables = list->findChildren<QTableView *>();
    if (tables.size() != 1) {
        QTest::qFail(qPrintable(QStringLiteral("%1 tables in %2").arg(tables.size()).arg(list->objectName())),
                     __FILE__, __LINE__);
        return nullptr;
    }
    return tables.first();
}

QString chooseRow(QWidget *list, const QVariant &shown, int column)
{
    QTableView *view = table(list);
    if (!view)
        return QStringLiteral("no one table in %1").arg(list->objectName());
    QAbstractItemModel *model = view->model();
    // Searches column `column` from row 0 for the first cell whose display text matches exactly.
    const QModelIndexList rows = model->match(model->index(0, column), Qt::DisplayRole, shown, 1, Qt::MatchExactly);
    if (rows.isEmpty())
        return QStringLiteral("no row shows %1 in column %2").arg(shown.toString()).arg(column);
    // As a click on the row: selected and current. selectRow() in a right-to-left view
    // whose columns leave room at its left selects the row and makes no cell current.
    view->selectionModel()->setCurrentIndex(rows.first(),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return QString();
}

QString doubleClickRow(QTableView *view, int row)
{
    int column = 0;
    // The first shown column gives the cell to click. With every column hidden, the index is
    // invalid and the row is reported missing.
    while (column < view->model()->columnCount() && view->isColumnHidden(column))
        ++column;
    const QModelIndex cell = view->model()->index(row, column);
    if (!cell.isValid())
        return QStringLiteral("no row %1").arg(row);
    // Scrolling first makes visualRect give coordinates inside the viewport.
    view->scrollTo(cell);
    const QPoint point = view->visualRect(cell).center();
    // A real double click starts with a click, which makes the row the current one.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return QString();
}

// Clicks the cell and opens an editor if the click did not, reusing one already open. It then
// enters value according to the editor's type and presses Tab. Returns false for a missing or
// hidden cell, no editor, or a combo entry that is not found.
bool editCell(QTableView *view, int row, int column, const QVariant &value)
{
    const QModelIndex cell = view->model()->index(row, column);
    if (!cell.isValid() || view->isColumnHidden(column))
        return false;
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
    if (!view->indexWidget(cell))
        view->edit(cell);
    QWidget *editor = view->indexWidget(cell);
    if (!editor)
        return false;
    if (!value.isValid()) {
        // Only passing through.
    } else if (auto *list = qobject_cast<QComboBox *>(editor)) {
        if (!choose(list, value.toString()).isEmpty())
            return false;
    } else if (auto *date = qobject_cast<QDateEdit *>(editor)) {
        // An empty date is entered as a Delete key press in the editor.
        if (value.toDate().isNull())
            QTest::keyClick(date, Qt::Key_Delete);
        else
            date->setDate(value.toDate());
    } else if (auto *number = qobject_cast<QAbstractSpinBox *>(editor)) {
        // Selecting all first makes the typed text replace the current value instead of joining
        // it.
        number->selectAll();
        QTest::keyClicks(number, value.toString());
    } else {
        QTest::keyClicks(editor, value.toString());
    }
    // Tab leaves the editor, which ends the edit as it would for a user.
    QTest::keyClick(editor, Qt::Key_Tab);
    return true;
}

QStringList shownRows(const QTableView *view)
{
    QStringList rows;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (view->isColumnHidden(column))
                continue;
            // The column's own delegate formats the value when it has one, otherwise the view's
            // delegate does, in the view's locale.
            const auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForColumn(column));
            if (!delegate)
                delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegate());
            cells << delegate->displayText(model->index(row, column).data(), view->locale());
        }
        // Hidden columns are left out, so a cell's place in a row string counts shown columns
        // only; cutColumns relies on this.
        rows << cells.join('|');
    }
    return rows;
}

// Scans column by column and stops each column at its first pixel that differs from background and
// is not the ignored colour. Returns the first and last such columns, or (-1, -1) when nothing
// differs. An invalid ignored colour ignores nothing.
QPair<int, int> differingColumns(const QImage &image, const QImage &background, const QColor &ignored)
{
    QPair<int, int> columns(-1, -1);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != background.pixel(x, y) && !(ignored.isValid() && pixel == ignored.rgb())) {
                columns.first = columns.first < 0 ? x : columns.first;
                columns.second = x;
                break;
            }
        }
    }
    return columns;
}

QImage rendered(QWidget *widget)
{
    // Converting to RGB32 makes pixel values comparable between grabs.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Renders the button twice and restores its icon and text afterwards: once with a solid square as
// the icon plus its text, and once bare. Pixels that differ, other than the square's colour, are
// the text's ink. Returns empty when the icon is found and the ink stays inside the frame, is wide
// enough and lies after the icon in reading direction. Otherwise returns a description with the
// measured columns.
QString buttonTextProblem(QPushButton *button)
{
    const QIcon icon = button->icon();
    const QString text = button->text();
    const QRgb iconColour = qRgb(0, 0, 255);
    QPixmap square(button->iconSize());
    square.fill(QColor(iconColour));

    button->setIcon(QIcon(square));
    const QImage labelled = rendered(button);
    button->setIcon(QIcon());
    button->setText(QString());
    const QImage bare = rendered(button);
    button->setIcon(icon);
    button->setText(text);

    const QPair<int, int> ink = differingColumns(labelled, bare, QColor(iconColour));
    QPair<int, int> iconColumns(-1, -1);
    for (int x = 0; x < labelled.width(); ++x)
        for (int y = 0; y < labelled.height(); ++y)
            if (labelled.pixel(x, y) == iconColour) {
                iconColumns.first = iconColumns.first < 0 ? x : iconColumns.first;
                iconColumns.second = x;
            }
    const QFontMetrics metrics = button->fontMetrics();
    // "&" marks a mnemonic and is not drawn, so it is left out of the measured width.
    const QString shown = QString(text).remove(QLatin1Char('&'));
    const int textWidth = metrics.horizontalAdvance(shown);
    // Where the button lacks the room for one line, its text may stand on two, broken at
    // the blank that leaves the longer line the shortest.
    int wrappedWidth = textWidth;
    // E.g. "Save all items" tries "Save" / "all items" and "Save all" / "items", and keeps the
    // smaller of each pair's wider half.
    for (int blank = shown.indexOf(QLatin1Char(' ')); blank > 0; blank = shown.indexOf(QLatin1Char(' '), blank + 1))
        wrappedWidth = qMin(wrappedWidth, qMax(metrics.horizontalAdvance(shown.left(blank)),
                                               metrics.horizontalAdvance(shown.mid(blank + 1))));
    // Rotating both images by 90 degrees turns pixel rows into columns, so differingColumns gives
    // the ink's vertical extent.
    const QTransform rowsAsColumns = QTransform().rotate(90);
    const QPair<int, int> inkRows = differingColumns(labelled.transformed(rowsAsColumns), bare.transformed(rowsAsColumns),
                                                     QColor(iconColour));
    const int width = button->width();
    const QString where = QStringLiteral("%1 \"%2\", %3 wide: text at %4..%5 (%6 wide, %7 on two lines), icon at %8..%9")
                              .arg(button->objectName(), text).arg(width).arg(ink.first).arg(ink.second)
                              .arg(textWidth).arg(wrappedWidth).arg(iconColumns.first).arg(iconColumns.second);
    // The frame takes the outer pixels; ink narrower than most of the text means it was cut,
    // unless it stands higher than a line.
    const bool inside = ink.first >= 3 && ink.second <= width - 4;
    const int inkWidth = ink.second - ink.first + 1;
    // E.g. text 60 px wide passes with ink at least 48 columns wide. A wrapped text needs 80% of
    // its wider line and ink taller than one line.
    const bool whole = inkWidth >= textWidth * 8 / 10
                       || (inkWidth >= wrappedWidth * 8 / 10 && inkRows.second - inkRows.first + 1 > metrics.height());
    // In a right-to-left button the text must end before the icon starts; otherwise it must start
    // after the icon ends.
    const bool beside = button->isRightToLeft() ? ink.second < iconColumns.first : ink.first > iconColumns.second;
    return iconColumns.first >= 0 && inside && whole && beside ? QString() : where;
}

// Lays text out as a single line in the given direction and returns the x position of each listed
// cursor position, so tests can see where characters land in either direction.
QList<qreal> laidOutAt(const QString &text, Qt::LayoutDirection direction, const QList<int> &positions,
                       const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<qreal> found;
    for (int position : positions)
        found << line.cursorToX(position);
    return found;
}

// Lists, per shown column, what does not fit. That covers a zero-width column not allowed to
// vanish, a column outside the viewport unless scrolling is allowed and reaches every column, and
// a header narrower than the room it measures. It also covers the first cell text wider than the
// cell's room. Columns in firstCharacters need only show their first 3 characters, and columns in
// vanish skip the text checks.
QString cutColumns(const QTableView *view, const Giving &giving)
{
    QStringList cut;
    const QAbstractItemModel *model = view->model();
    const QFontMetricsF metrics(view->font());
    // The room a cell leaves its text: the style's margins on either side and the grid line.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const QStringList rows = shownRows(view);
    int shown = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        const int width = view->columnWidth(column);
        const int left = view->columnViewportPosition(column);
        // The shown index is taken before any check can skip the column, so it matches the
        // column's place in the shownRows strings.
        const int index = shown++;
        if (width == 0) {
            if (!giving.vanish.contains(column))
                cut << header + ": gone";
            continue;
        }
        if ((left < 0 || left + width > view->viewport()->width()) && !(giving.scrolls && reachesEveryColumn(view)))
            cut << header + ": out of sight";
        // A header shows its text whole in the room the header measures for it, its sort
        // arrow's only beside the sorted column.
        if (!giving.headersShortened && !giving.firstCharacters.contains(column)
            && !giving.vanish.contains(column) && width < ColumnRoom::headerRoom(view->horizontalHeader(), column))
            cut << header + ": header cut";
        if (giving.vanish.contains(column))
            continue;
        if (giving.firstCharacters.contains(column)) {
            const QString short3 = firstCharactersCut(view, column, 3);
            if (!short3.isEmpty())
                cut << QStringLiteral("%1: %2 short of 3 characters").arg(header, short3);
            continue;
        }
        for (const QString &row : rows) {
            const QString text = row.section('|', index, index);
            if (metrics.horizontalAdvance(text) > width - margins) {
                cut << QStringLiteral("%1: '%2' cut").arg(header, text);
                // Only the first text per column that is too wide is reported.
                break;
            }
        }
    }
    return cut.join(QStringLiteral(", "));
}

// Lets the listed columns show only their first characters; every other field keeps the value a
// default Giving has.
QString cutColumns(const QTableView *view, const QList<int> &mayGiveWay)
{
    Giving giving;
    giving.firstCharacters = mayGiveWay;
    return cutColumns(view, giving);
}

// Reports each distinct cell text that, as drawn in the column's room, would not begin with its
// first count characters; empty when every text does.
QString firstCharactersCut(const QTableView *view, int column, int count)
{
    QStringList cut;
    const QFontMetrics metrics(view->font());
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int room = view->columnWidth(column) - margins;
    const QAbstractItemModel *model = view->model();
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForColumn(column));
    if (!delegate)
        delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegate());
    for (int row = 0; row < model->rowCount(); ++row) {
        // As the cell shows it: a date in the program's date format.
        const QVariant value = model->index(row, column).data();
        const QString name = delegate ? delegate->displayText(value, view->locale()) : value.toString();
        QString shown = name;
        if (metrics.horizontalAdvance(name) > room) {
            // As the style cuts a cell's text: one line elided at the width, or, wrapping
            // words, the first line of the wrapped text, which one row's height shows,
            // followed by the ellipsis.
            QString line = name;
            if (view->wordWrap()) {
                QTextLayout layout(name, view->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                layout.beginLayout();
                QTextLine first = layout.createLine();
                first.setLineWidth(room);
                layout.endLayout();
                // The first wrapped line plus an ellipsis is then elided at the room, as the style
                // would cut it.
                line = name.left(first.textLength()) + QChar(0x2026);
            }
            shown = metrics.elidedText(line, Qt::ElideRight, room);
        }
        // E.g. with count 3, "Alexander" elided to "Al…" is reported, while "Alex…" passes.
        if (!shown.startsWith(name.left(count)))
            cut << QStringLiteral("'%1' as '%2' in %3 px").arg(name, shown).arg(room);
    }
    // Rows with the same text give the same finding, so duplicates are removed.
    cut.removeDuplicates();
    return cut.join(QStringLiteral(", "));
}

QString namesCutShort(const QTableView *view, int column)
{
    // Names are held to their first 12 characters.
    return firstCharactersCut(view, column, 12);
}

bool reachesEveryColumn(const QTableView *view)
{
    int width = 0;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        if (!view->isColumnHidden(column))
            width += view->columnWidth(column);
    const QScrollBar *bar = view->horizontalScrollBar();
    // True when the shown columns fit in the viewport, or when a visible horizontal scroll bar has
    // range to bring the others into view.
    return width <= view->viewport()->width() || (bar->isVisible() && bar->maximum() > 0);
}
