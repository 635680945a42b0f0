/*
 * Installs an event filter on a page that turns Return or Enter into a click on the default button
 * and Escape into a click on the cancel button. These keys count when pressed with no modifier;
 * keypad Enter may carry the keypad modifier. The page owns the filter, so the filter goes with
 * the page. The buttons are held through QPointer, so a deleted button reads as null and the key
 * passes on.
 */
#include "platform/PageKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace velk {

namespace {

// Sees the key presses that the focused control and its parents up to the
// page left unused; a pop-up is a window of its own and passes none on.
class PageKeyFilter : public QObject {
public:
    PageKeyFilter(QWidget *page, QAbstractButton *defaultButton, QAbstractButton *cancelButton)
        : QObject(page), page_(page), default_(defaultButton), cancel_(cancelButton)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter acts only on presses delivered to the page itself. A key reaches the page
        // only when the focused child and the widgets between them left it unaccepted.
        if (watched != page_ || event->type() != QEvent::KeyPress)
            return false;
        QAbstractButton *button = buttonFor(*static_cast<QKeyEvent *>(event));
        if (!button || !button->isEnabled())
            return false;
        button->click();
        event->accept();
        // Returning true consumes the key, so it travels no further up the parents.
        return true;
    }

private:
    QAbstractButton *buttonFor(const QKeyEvent &key) const
    {
        const Qt::KeyboardModifiers mods = key.modifiers();
        const bool plain = mods == Qt::NoModifier;
        const bool keypadEnter = mods == Qt::KeypadModifier && key.key() == Qt::Key_Enter;
        if (!plain && !keypadEnter)
            return nullptr;
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return default_;
        case Qt::Key_Escape:
            return cancel_;
        default:
            return nullptr;
        }
    }

    QWidget *page_;
    QPointer<QAbstractButton> default_;
    QPointer<QAbstractButton> cancel_;
};

} // namespace

void BindDefaultAndCancelKeys(QWidget *page, QAbstractButton *defaultButton, QAbstractButton *cancelButton)
{
    page->installEventFilter(new PageKeyFilter(page, defaultButton, cancelButton));
}

} // namespace velk
