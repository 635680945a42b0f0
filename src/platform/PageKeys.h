#pragma once

class QAbstractButton;
class QWidget;

namespace velk {

// Return (or Enter) presses a page's default button and Escape its cancel
// button, as a dialog's keys do. Only a key that reaches the page unused
// counts: one that an open pop-up or the focused control takes for itself
// (choosing an item, closing the pop-up) does only that. Either button may
// be null; a disabled button leaves the key alone.
void BindDefaultAndCancelKeys(QWidget *page, QAbstractButton *defaultButton, QAbstractButton *cancelButton);

} // namespace velk
