#include "core/widgets/storedfields.h"

#include "core/db/sqlvalues.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>

namespace StoredFields {

namespace {
// The earliest day a date field holds stands for no date, shown by its special text.
const QDate noDate(100, 1, 1);

// The range and special text a field had before showDate first changed them.
const char ownMinimum[] = "zarpoOwnMinimumDate";
const char ownMaximum[] = "zarpoOwnMaximumDate";
const char ownSpecialText[] = "zarpoOwnSpecialText";
const char fromTodayName[] = "zarpoFromToday";

void rememberOwnRange(QDateEdit *edit)
{
    if (edit->property(ownMinimum).isValid())
        return;
    edit->setProperty(ownMinimum, edit->minimumDate());
    edit->setProperty(ownMaximum, edit->maximumDate());
    edit->setProperty(ownSpecialText, edit->specialValueText());
}

bool showsNoDate(const QDateEdit *edit)
{
    return edit->minimumDate() == noDate && edit->date() == noDate && !edit->specialValueText().isEmpty();
}

// A field that shows no date starts from today once the user types or steps in it: from
// the special text, a typed digit would be lost and a step would land in the year 100.
class FromToday : public QObject
{
public:
    explicit FromToday(QObject *parent) : QObject(parent) { setObjectName(QLatin1String(fromTodayName)); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *edit = static_cast<QDateEdit *>(watched);
        if (showsNoDate(edit) && startsAnEntry(event)) {
            edit->setDate(qBound(edit->minimumDate(), QDate::currentDate(), edit->maximumDate()));
            edit->setSelectedSection(edit->sectionAt(0));
        }
        return false;
    }

private:
    static bool startsAnEntry(const QEvent *event)
    {
        if (event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        return !key->text().trimmed().isEmpty() || key->key() == Qt::Key_Up || key->key() == Qt::Key_Down
               || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
    }
};
}

void showDate(QDateEdit *edit, const QVariant &date)
{
    rememberOwnRange(edit);
    if (date.isNull() || !date.toDate().isValid()) {
        edit->setMinimumDate(noDate);
        if (!edit->findChild<QObject *>(QLatin1String(fromTodayName), Qt::FindDirectChildrenOnly))
            edit->installEventFilter(new FromToday(edit));
        edit->setSpecialValueText(QCoreApplication::translate("StoredFields", "No date"));
        edit->setDate(noDate);
        return;
    }
    const QDate stored = date.toDate();
    if (stored < edit->minimumDate())
        edit->setMinimumDate(stored);
    if (stored > edit->maximumDate())
        edit->setMaximumDate(stored);
    edit->setDate(stored);
}

QVariant dateOrNull(const QDateEdit *edit)
{
    return showsNoDate(edit) ? QVariant(QVariant::Date) : QVariant(edit->date());
}

void showDefaultDate(QDateEdit *edit, const QDate &date)
{
    if (edit->property(ownMinimum).isValid()) {
        edit->setSpecialValueText(edit->property(ownSpecialText).toString());
        edit->setDateRange(edit->property(ownMinimum).toDate(), edit->property(ownMaximum).toDate());
    }
    edit->setDate(date);
}

void keepDateForNew(QDateEdit *edit, const QDate &ownDefault)
{
    const QDate shown = edit->date();
    const QVariant minimum = edit->property(ownMinimum);
    const bool ownRange = !minimum.isValid()
                          || (shown >= minimum.toDate() && shown <= edit->property(ownMaximum).toDate());
    showDefaultDate(edit, !showsNoDate(edit) && ownRange ? shown : ownDefault);
}

void showCheck(QCheckBox *box, const QVariant &value)
{
    if (!value.isNull()) {
        box->setTristate(false);
        box->setChecked(bitValue(value));
        return;
    }
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    // Partly ticked is no choice the user makes: the first click leaves it for good.
    QObject::connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
}

QVariant checkOrNull(const QCheckBox *box)
{
    if (box->checkState() == Qt::PartiallyChecked)
        return QVariant(QVariant::Int);
    return box->isChecked() ? 1 : 0;
}

void showDefaultCheck(QCheckBox *box, bool checked)
{
    box->setTristate(false);
    // setChecked(true) on a partly ticked box changes its state but schedules no repaint:
    // it would look partly ticked until the mouse passed over it.
    box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void keepCheckForNew(QCheckBox *box, bool ownDefault)
{
    showDefaultCheck(box, box->checkState() == Qt::PartiallyChecked ? ownDefault : box->isChecked());
}

} // namespace StoredFields
