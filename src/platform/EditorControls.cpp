/*
 * Helpers shared by editors for choosing pop-up items by text, telling focus moves apart,
 * selecting field text, and setting up kilohertz fields.
 */
#include "platform/EditorControls.h"

#include "platform/FieldText.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace velk {

namespace {

QString withPoint(const QString &text)
{
    QString out = text;
    const qsizetype comma = out.indexOf(QLatin1Char(','));
    // Only the first comma changes, so "88,5" is looked up as "88.5".
    if (comma >= 0)
        out[comma] = QLatin1Char('.');
    return out;
}

} // namespace

void ChooseItem(QComboBox *pop, const QString &text)
{
    for (int i = 0; i < pop->count(); ++i)
        if (pop->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            pop->setCurrentIndex(i);
            return;
        }
}

void ChooseItemOrFirst(QComboBox *pop, const QString &text)
{
    if (text.isEmpty())
        pop->setCurrentIndex(0);
    else
        ChooseItem(pop, text);
}

void ChooseTone(QComboBox *pop, const QString &text) { ChooseItemOrFirst(pop, withPoint(text)); }

bool MovesBetweenControls(const QEvent *focusEvent)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(focusEvent)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void SelectAllNowAndAfterClick(QLineEdit *edit)
{
    edit->selectAll();
    // A zero-delay timer runs after the current event is handled, that is after the mouse press
    // has placed the cursor; the field as context drops the call if it is destroyed first.
    QTimer::singleShot(0, edit, [edit] {
        // Focus may have left the field before the timer fires; then its selection is left alone.
        if (edit->hasFocus())
            edit->selectAll();
    });
}

// A validator rather than an input mask, so an empty field reads as empty
// text.
void MakeKilohertzField(QLineEdit &field)
{
    // Accepts "145500.125" or "145500,125"; a seventh digit or a fourth decimal is refused.
    SetNumberPattern(field, QStringLiteral("[0-9]{0,6}([.,][0-9]{0,3})?"));
}

} // namespace velk
