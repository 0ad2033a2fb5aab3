#include "core/widgets/direction.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QHelpEvent>
#include <QToolTip>

namespace {
const QChar leftToRightIsolate(0x2066);
const QChar rightToLeftIsolate(0x2067);
const QChar popDirectionalIsolate(0x2069);
const QChar leftToRightMark(0x200E);
const QChar rightToLeftMark(0x200F);

// Date fields are polished when first shown, after their window has turned right to left;
// a direction set on the field itself stays when the window's changes again. A field set
// up right to left also holds its format with the sections reversed ("yyyy/M/d"): the
// format it was given is set again once the field reads left to right.
class DateFieldDirection : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *field = qobject_cast<QDateTimeEdit *>(watched);
            if (field && field->isRightToLeft()) {
                const QString format = field->displayFormat();
                field->setLayoutDirection(Qt::LeftToRight);
                field->setDisplayFormat(format);
            }
        }
        return false;
    }
};
}

namespace {
// The room Qt's style leaves between a button's icon and its text.
const int buttonIconSpacing = 4;

// The width of a button's text as it is shown: an ampersand marks a shortcut.
int shownWidth(const QString &text, const QFontMetrics &metrics)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

// `text` broken at the blank that leaves its longer line the shortest; one line when it
// has no blank.
QStringList onTwoLines(const QString &text, const QFontMetrics &metrics)
{
    QStringList best{text};
    int narrowest = shownWidth(text, metrics);
    for (int blank = text.indexOf(QLatin1Char(' ')); blank > 0; blank = text.indexOf(QLatin1Char(' '), blank + 1)) {
        const QStringList lines{text.left(blank), text.mid(blank + 1)};
        const int width = qMax(shownWidth(lines.first(), metrics), shownWidth(lines.last(), metrics));
        if (width < narrowest) {
            narrowest = width;
            best = lines;
        }
    }
    return best;
}

// The style of every window, with what the platform's style lays out against the rule.
class DirectionStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_PushButtonLabel)
            return drawButtonLabel(qstyleoption_cast<const QStyleOptionButton *>(option), painter, widget);
        // A combo's entry is isolated whatever the combo's direction: the style paints it
        // as a line of the painter's, which is not always the combo's. An entry wider than
        // the combo ends in an ellipsis rather than at the combo's edge.
        if (element == CE_ComboBoxLabel) {
            if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
                QStyleOptionComboBox entry = *combo;
                entry.currentText = Direction::isolated(
                    combo->fontMetrics.elidedText(combo->currentText, Qt::ElideRight, labelWidth(combo, widget)));
                return QProxyStyle::drawControl(element, &entry, painter, widget);
            }
        }
        // A combo's list draws its entries as menu items.
        if (element == CE_MenuItem && qobject_cast<const QComboBox *>(widget)) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                QStyleOptionMenuItem entry = *item;
                entry.text = Direction::isolated(entry.text);
                return QProxyStyle::drawControl(element, &entry, painter, widget);
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // The room a combo's label has: its field, less the style's margin and the icon.
    int labelWidth(const QStyleOptionComboBox *combo, const QWidget *widget) const
    {
        const QRect field = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
        const int icon = combo->currentIcon.isNull() ? 0 : combo->iconSize.width() + 4;
        return field.width() - 2 - icon;
    }

    // Right to left, Qt's style puts the icon in the middle of the button and aligns the
    // text to the icon's left by asking for the right edge, which the painter then mirrors
    // to the left: the text lands on the button's far edge and is cut. Painted left to
    // right, the right edge stays right; the text keeps its own order as a right-to-left
    // isolate, each line on its own. A button given less room than its text needs on one
    // line shows it on two.
    void drawButtonLabel(const QStyleOptionButton *button, QPainter *painter, const QWidget *widget) const
    {
        if (!button)
            return QProxyStyle::drawControl(CE_PushButtonLabel, button, painter, widget);
        QStyleOptionButton label = *button;
        const int iconRoom = button->icon.isNull() ? 0 : button->iconSize.width() + buttonIconSpacing;
        if (shownWidth(button->text, button->fontMetrics) > button->rect.width() - iconRoom)
            label.text = onTwoLines(button->text, button->fontMetrics).join(QLatin1Char('\n'));
        if (button->direction != Qt::RightToLeft || button->icon.isNull() || button->text.isEmpty())
            return QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
        QStringList lines = label.text.split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = QChar(0x2067) + line + QChar(0x2069);
        label.text = lines.join(QLatin1Char('\n'));
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
        painter->restore();
    }
};

// Text boxes are polished when first shown, after their window has set its direction.
class TextBoxDirection : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish || event->type() == QEvent::LayoutDirectionChange) {
            if (auto *box = qobject_cast<QPlainTextEdit *>(watched))
                Direction::alignByText(box);
        }
        return false;
    }
};
}

namespace Direction {

void applyToApplication()
{
    static TextBoxDirection *rule = nullptr;
    if (rule)
        return;
    rule = new TextBoxDirection(qApp);
    qApp->installEventFilter(rule);
    QApplication::setStyle(new DirectionStyle);
}

void alignByText(QPlainTextEdit *box)
{
    const auto align = [box] {
        // A box with nothing in it yet takes its own direction, where typing starts.
        // Otherwise each line takes the direction of its own first letter, as Qt lays out a
        // line of automatic direction, and stands at the side it is read from: Qt puts a
        // right-to-left line of a justified layout at the right, and, the alignment being
        // absolute, justifies no line and leaves the left-to-right ones at the left.
        const bool blank = box->toPlainText().trimmed().isEmpty();
        const Qt::LayoutDirection direction = blank ? box->layoutDirection() : Qt::LayoutDirectionAuto;
        const Qt::Alignment alignment = Qt::AlignAbsolute
            | (!blank ? Qt::AlignJustify : direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        QTextOption option = box->document()->defaultTextOption();
        if (option.textDirection() == direction && option.alignment() == alignment)
            return;
        option.setTextDirection(direction);
        option.setAlignment(alignment);
        box->document()->setDefaultTextOption(option);
    };
    const char *aligned = "alignedByText";
    if (!box->property(aligned).toBool()) {
        box->setProperty(aligned, true);
        QObject::connect(box, &QPlainTextEdit::textChanged, box, align);
    }
    align();
}

void keepDateFieldsLeftToRight()
{
    static DateFieldDirection *rule = nullptr;
    if (!rule) {
        rule = new DateFieldDirection(qApp);
        qApp->installEventFilter(rule);
    }
}

Qt::LayoutDirection of(const QString &text)
{
    for (const QChar character : text) {
        switch (character.direction()) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::LeftToRight;
}

QString leftToRight(const QString &text)
{
    return text.isEmpty() ? text : QChar(0x2066) + text + QChar(0x2069);
}

QString isolated(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar opening = of(text) == Qt::RightToLeft ? rightToLeftIsolate : leftToRightIsolate;
    return opening + text + popDirectionalIsolate;
}

QString joined(const QString &lead, const QString &text, Qt::LayoutDirection direction)
{
    if (of(text) == direction)
        return lead + text;
    return (direction == Qt::RightToLeft ? rightToLeftMark : leftToRightMark) + lead + isolated(text);
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(of(text) == label->layoutDirection() ? text : isolated(text));
}

// Line edits and spin boxes share the calls but no base that has them.
template <class Field>
static void alignToEnd(Field *field)
{
    const Qt::Alignment end = field->isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight;
    field->setLayoutDirection(Qt::LeftToRight);
    field->setAlignment(Qt::AlignAbsolute | end | Qt::AlignVCenter);
}

void alignAmountField(QLineEdit *field)
{
    alignToEnd(field);
}

void alignAmountField(QAbstractSpinBox *field)
{
    alignToEnd(field);
}

void wrapWhenNarrow(QPushButton *button)
{
    const QFontMetrics metrics = button->fontMetrics();
    const QString text = button->text();
    const int wrapped = shownWidth(onTwoLines(text, metrics).join(QLatin1Char('\n')), metrics);
    button->setMinimumWidth(button->sizeHint().width() - shownWidth(text, metrics) + wrapped);
}

DirectionDelegate *applyTo(QAbstractItemView *view)
{
    if (auto *delegate = qobject_cast<DirectionDelegate *>(view->itemDelegate()))
        return delegate;
    auto *delegate = new DirectionDelegate(view);
    view->setItemDelegate(delegate);
    return delegate;
}

} // namespace Direction

void DirectionDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The trailing edge is the right in English and the left in Arabic: the style mirrors it.
    if (isAmountColumn(index.column()))
        option->displayAlignment = Qt::AlignTrailing | Qt::AlignVCenter;
    if (Direction::of(option->text) != option->direction)
        option->text = Direction::isolated(option->text);
}

QString DirectionDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    return value.isNull() ? QString() : QStyledItemDelegate::displayText(value, locale);
}

bool DirectionDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    // A tool tip of the model's own goes first.
    if (!event || event->type() != QEvent::ToolTip || !index.isValid() || index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    // The margins the style keeps inside the text's room; it elides a text laid out wider,
    // in fractions of a pixel, than what is left.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    if (cell.text.isEmpty() || QFontMetricsF(cell.font).horizontalAdvance(cell.text) <= room.width() - 2 * margin) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), cell.text, view, option.rect);
    return true;
}
