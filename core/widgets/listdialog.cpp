/*
 * Implements the list-dialog helpers and cListTable, which strings them together for one table.
 * replaceModel runs a statement into a fresh QSqlQueryModel, swaps it into the view and gives the
 * view its direction delegate; load then names the shown columns, hides the others and fits the
 * widths. attach must come before any other call, since every member uses the stored view, and
 * showAmounts chooses ColumnRoom::fit over fitColumnsToContents for later loads. Delete, edit and
 * pick all start from currentValue, which counts the current row only while it is also selected.
 */
#include "core/widgets/listdialog.h"

#include "core/widgets/columnroom.h"
#include "core/db/connection.h"
#include "core/widgets/direction.h"
#include "core/db/dbsave.h"
#include "core/system/failedreads.h"
#include "core/system/globals.h"
#include "core/system/messages.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlField>
#include <QSqlRecord>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

namespace ListDialog {

namespace {
// The server's error number for a delete that a referring row blocks, compared with
// cDbSave::errorNumber after a failed commit.
const int errorRowReferenced = 1451;

// Being a DirectionDelegate itself, it keeps the direction rule and the empty NULL cells of the
// base class.
class DateFormatDelegate : public DirectionDelegate
{
public:
    using DirectionDelegate::DirectionDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        // Only a QVariant of type Date is reformatted; every other value, a date-time among them,
        // takes the base class's text.
        if (value.type() == QVariant::Date)
            return value.toDate().toString(dateFormat);
        return DirectionDelegate::displayText(value, locale);
    }
};

}

QSqlQueryModel *replaceModel(QAbstractItemView *view, std::unique_ptr<QSqlQueryModel> &model, const QString &sql,
                             const QVariantMap &values, QSql::NumericalPrecisionPolicy precision)
{
    // The new model is filled before the view sees it, so a failed query still ends up as an empty
    // model in the view.
    auto fresh = std::make_unique<QSqlQueryModel>();
    QSqlQuery query(liveDefaultConnection());
    query.setNumericalPrecisionPolicy(precision);
    bool ran;
    // With nothing to bind, the statement runs directly, without a prepare.
    if (values.isEmpty()) {
        ran = query.exec(sql);
    } else {
        query.prepare(sql);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            query.bindValue(value.key(), value.value());
        ran = query.exec();
    }
    // Set even when the query failed, so the model holds its error and no rows.
    fresh->setQuery(query);
    // The view lets go of the old model before it is deleted, so it never paints a
    // model that is gone.
    view->setModel(fresh.get());
    // Installs a delegate only when the view has none, so the DateFormatDelegate set by attach
    // stays.
    Direction::applyTo(view);
    // The move deletes the old model, which the view let go of in setModel.
    model = std::move(fresh);
    // An empty list would read as nothing stored.
    if (!ran)
        FailedReads::tell(view->window(), failureOf(query));
    return model.get();
}

QVariantMap flagWords()
{
    return {{QStringLiteral(":true"), QCoreApplication::translate("ListDialog", "True")},
            {QStringLiteral(":false"), QCoreApplication::translate("ListDialog", "False")}};
}

void showDatesInDateFormat(QAbstractItemView *view)
{
    view->setItemDelegate(new DateFormatDelegate(view));
}

void fitColumnsToContents(QTableView *view)
{
    QHeaderView *header = view->horizontalHeader();
    // The header measures only the first 100 rows of each column.
    header->setResizeContentsPrecision(100);
    view->resizeColumnsToContents();
    // A view that is not shown yet fits its columns to their cells alone: each header is to
    // read whole too.
    int dateWidth = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        int width = qMax(view->columnWidth(column), header->sectionSizeHint(column));
        if (ColumnRoom::isDateColumn(view->model(), column)) {
            // The widest date is measured once, on the first date column, and shared by every
            // later one.
            if (dateWidth == 0)
                dateWidth = ColumnRoom::widestDateWidth(view);
            width = qMax(width, dateWidth);
        }
        view->setColumnWidth(column, width);
    }
}

QString deleteQuestion(const QString &what, const QString &name)
{
    // msgDelete, translated.
    if (what.isEmpty() && name.isEmpty())
        return QCoreApplication::translate("ListDialog", "Delete ");
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    // An empty name counts as left to right, so in a right-to-left interface it goes to isolated,
    // which leaves it empty.
    const QString shownName = Direction::of(name) == direction ? name : Direction::isolated(name);
    if (what.isEmpty())
        return QCoreApplication::translate("ListDialog", "Delete %1").arg(shownName);
    return QCoreApplication::translate("ListDialog", "Delete %1%2").arg(what, shownName);
}

QVariant currentValue(const QAbstractItemView *view, int column)
{
    const QModelIndex current = view->currentIndex();
    // A row the user has deselected with Ctrl+click keeps the focus frame but is no
    // longer the user's choice.
    if (!current.isValid() || !view->selectionModel()
        || !view->selectionModel()->isRowSelected(current.row(), current.parent()))
        return QVariant();
    // The display-role data of the same row in the requested column.
    return current.sibling(current.row(), column).data();
}

QVariant currentValueOrTell(QWidget *parent, const QAbstractItemView *view, int column, const QString &message)
{
    const QVariant value = currentValue(view, column);
    if (!value.isValid())
        Messages::information(parent, msgCaption, message);
    return value;
}

bool confirmAndDelete(QWidget *parent, const QString &question, const QString &deleteSql, const QVariant &id,
                      const QString &referencesSql)
{
    // Closing the box counts as No, since anything but Yes returns false.
    if (Messages::question(parent, msgCaption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    cDbSave save;
    if (!referencesSql.isEmpty()) {
        // Read in the delete's transaction: a check that locks what it reads (LOCK IN
        // SHARE MODE) makes a reference another user adds meanwhile wait for the delete.
        QSqlQuery references = save.prepare(referencesSql);
        references.bindValue(QStringLiteral(":id"), id);
        // Any row the check returns refuses the delete before it runs.
        if (save.exec(references) && references.next()) {
            Messages::critical(parent, msgCaption, msgRecordReferenced);
            return false;
        }
    }
    QSqlQuery query = save.prepare(deleteSql);
    query.bindValue(QStringLiteral(":id"), id);
    // Its result is not read here: commit's result decides the outcome.
    save.exec(query);
    if (save.commit())
        return true;
    // A failed commit is told as a referenced record only for that error number; any other failure
    // shows the server's text after msgDeleteFailed.
    if (save.errorNumber() == errorRowReferenced)
        Messages::critical(parent, msgCaption, msgRecordReferenced);
    else
        Messages::critical(parent, msgCaption, save.failureText(msgDeleteFailed));
    return false;
}

} // namespace ListDialog

cListTable::cListTable() = default;

cListTable::~cListTable() = default;

void cListTable::attach(QTableView *table, const QList<int> &hiddenColumns)
{
    view = table;
    hidden = hiddenColumns;
    ListDialog::showDatesInDateFormat(view);
    // Done once, at attach time, for the first list shown.
    ColumnRoom::openWideEnoughFor(view->window(), view);
}

void cListTable::showAmounts(const QList<int> &amounts, const QList<int> &names)
{
    amountColumns = amounts;
    nameColumns = names;
}

bool cListTable::load(const QString &sql, const QStringList &headers, const QVariantMap &values)
{
    // The server's exact text of a DECIMAL keeps its two decimals: a double would show
    // 209.30 as "209.3" beside totals of "150.00".
    QSqlQueryModel *model = ListDialog::replaceModel(view, rows, sql, values, QSql::HighPrecision);
    // Headers go only to shown columns, in order: with hidden {0} and three headers, columns 1, 2
    // and 3 get them. Extra headers are dropped.
    int header = 0;
    for (int column = 0; column < model->columnCount() && header < headers.size(); ++column)
        if (!hidden.contains(column))
            model->setHeaderData(column, Qt::Horizontal, headers.at(header++));
    // Hidden again on every load, since the view now holds a new model.
    for (int column : hidden)
        view->hideColumn(column);
    if (amountColumns.isEmpty())
        ListDialog::fitColumnsToContents(view);
    else
        ColumnRoom::fit(view, amountColumns, nameColumns);
    // False when the statement did not run.
    return model->query().isActive();
}

int cListTable::rowCount() const
{
    // Before the first load there is no model, so the count is 0.
    return rows ? rows->rowCount() : 0;
}

QVariant cListTable::currentValue(int column) const
{
    return ListDialog::currentValue(view, column);
}

QVariant cListTable::currentIdOrTell(QWidget *parent, const QString &message) const
{
    return ListDialog::currentValueOrTell(parent, view, 0, message);
}

bool cListTable::selectFirstRow()
{
    if (rowCount() == 0)
        return false;
    // Column 0, the hidden id column, marks the row.
    view->setCurrentIndex(rows->index(0, 0));
    return true;
}

bool cListTable::deleteCurrent(QWidget *parent, const QString &deleteSql, const QString &question,
                               const QString &referencesSql)
{
    const QVariant id = currentIdOrTell(parent, msgSelectItemToDelete);
    // Without a current id no question is asked; an empty question becomes the bare
    // deleteQuestion().
    return id.isValid()
           && ListDialog::confirmAndDelete(parent, question.isEmpty() ? ListDialog::deleteQuestion() : question,
                                           deleteSql, id, referencesSql);
}

bool cListTable::pickCurrent(QDialog *list, int &pickedId)
{
    const QVariant id = currentIdOrTell(list, msgSelectItemToEdit);
    if (!id.isValid())
        return false;
    // pickedId is written only when a row is current and selected.
    pickedId = id.toInt();
    list->accept();
    return true;
}
