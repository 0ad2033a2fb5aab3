#ifndef STOREDFIELDS_H
#define STOREDFIELDS_H

#include <QVariant>

class QCheckBox;
class QDateEdit;

// Dates and check boxes of an editor that show a stored value as it is, also one the
// widget could not otherwise hold: a date left unknown (NULL) or outside the field's
// range, a box neither ticked nor cleared. What such a field shows is bound back unchanged,
// so a save rewrites only what the user changed.
namespace StoredFields {

// Shows the stored `date` in `edit`. A NULL date shows "No date" and is bound as NULL until
// the user gives one (typing or stepping in the field starts from today); a date outside
// the field's range widens the range to hold it.
void showDate(QDateEdit *edit, const QVariant &date);
// What `edit` shows, to be bound: its date, or a NULL date for "No date".
QVariant dateOrNull(const QDateEdit *edit);
// For a new record: gives `edit` back the range it had before showDate widened it, takes away
// "No date", and shows `date`, the window's own default.
void showDefaultDate(QDateEdit *edit, const QDate &date);
// For a new record that keeps the date of the one before: the date `edit` shows stays
// where the field could hold it on its own; "No date", or a date the field's range was
// widened for, gives way to `ownDefault`. Either way the field gets its own range back.
void keepDateForNew(QDateEdit *edit, const QDate &ownDefault);

// Shows the stored BIT(1) `value` in `box`: ticked or cleared, or, for a NULL, neither (partly
// ticked) until the user clicks it, which ticks or clears it.
void showCheck(QCheckBox *box, const QVariant &value);
// What `box` shows, to be bound: 1 or 0, NULL for neither.
QVariant checkOrNull(const QCheckBox *box);
// For a new record: `box` ticked or cleared as `checked`, the window's own default, and
// never partly ticked again.
void showDefaultCheck(QCheckBox *box, bool checked);
// For a new record that keeps the box of the one before: ticked or cleared stays, partly
// ticked gives way to `ownDefault`; never partly ticked again.
void keepCheckForNew(QCheckBox *box, bool ownDefault);

} // namespace StoredFields

#endif // STOREDFIELDS_H
