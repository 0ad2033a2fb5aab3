#ifndef COLUMNROOM_H
#define COLUMNROOM_H

#include <QList>

class QAbstractItemModel;
class QHeaderView;
class QTableView;
class QWidget;

// How a view shares its width among its columns, in one order at every width. Each step
// takes only what the one before it leaves:
//   1. every amount whole;
//   2. each name with its first 12 characters;
//   3. other text with its first 3 characters;
//   4. the names whole;
//   5. the other text whole;
//   6. every header whole; until then a header wider than its values is shortened, its
//      whole text its tool tip, and only the sorted column keeps room for the sort arrow;
//   7. what is left goes to the first name, or to the last column where there is none.
// A column keeps the room of its header's first 3 characters throughout. Where even step
// 1 to 3 do not fit, the view scrolls sideways: a name is never cut before its 12th
// character. A wider view never shows less of any column.
namespace ColumnRoom {

// How far other text may give way where the first steps do not fit.
enum class Least {
    FirstCharacters, // its first 3 characters, and the view scrolls
    Nothing,         // down to nothing, the last named first: a panel or a document's lines
                     // on the smallest screen
};

// Shares `view`'s width among its shown columns: the `amounts` (aligned to the end of the
// line), the `names`, and the other text, the `others` first in the order named and then
// every other shown column. Kept up as the view is resized or sorted; measured on the rows
// the model holds now, so call again after every new model or change of the rows. A cell
// cut short shows as one line cut at the width.
void fit(QTableView *view, const QList<int> &amounts, const QList<int> &names, const QList<int> &others = {},
         Least least = Least::FirstCharacters);

// The room `section` of `header` takes with its text whole, with room for the sort arrow
// only where the header shows it on that section. Qt's own hint for a sortable view keeps
// that room beside every section.
int headerRoom(const QHeaderView *header, int section);

// The width `view` needs to show every column whole, its header too, with its row header,
// frame and a vertical scroll bar.
int wantedWidth(const QTableView *view);

// The narrowest `view` can be without scrolling: its amounts whole, its names at their
// first characters and other text as far as it gives way.
int narrowestWidth(const QTableView *view);

// When `window` is first shown, not maximised, it grows by what `view` lacks of its
// wanted width, up to the width of the screen with its frame: a list opens with its
// columns whole where the screen has the room. Whatever fills the view before the
// showing counts.
void openWideEnoughFor(QWidget *window, QTableView *view);

// The same growth at once, for a view filled again after its window was shown (rows that
// come with a search): a shown window that is not maximised grows by what `view` lacks,
// up to the width of the screen with its frame, and never shrinks. A window not yet shown
// is left.
void growWideEnoughFor(QWidget *window, QTableView *view);

// Whether `column` of `model` holds dates.
bool isDateColumn(const QAbstractItemModel *model, int column);

// The width of the widest date the view's cells can show: every month and weekday with a
// two-digit day, each digit drawn as the font's widest one. A list measured on its first
// rows still shows a later row's date whole.
int widestDateWidth(const QTableView *view);

// Gives the line grid `grid` rows of 20 pixels, or the least its font allows, and the
// height of five of them below its header, a sideways scroll bar included: a document
// opens showing five lines. Call once the grid has its model and headers.
void keepFiveLinesInView(QTableView *grid);

} // namespace ColumnRoom

#endif // COLUMNROOM_H
