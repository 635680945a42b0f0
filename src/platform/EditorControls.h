#pragma once

#include <QString>

class QComboBox;
class QEvent;
class QLineEdit;

namespace velk {

// What the channel and register editors do alike with their controls.

// The first item equal to the text, letter case ignored, becomes the
// selected one; with none equal the pop-up menu keeps its item.
void ChooseItem(QComboBox *pop, const QString &text);
// An empty text chooses the first item.
void ChooseItemOrFirst(QComboBox *pop, const QString &text);
// A tone may have been written with a decimal comma.
void ChooseTone(QComboBox *pop, const QString &text);

// Focus events that come from the window's activation or a pop-up are not
// a move between controls.
bool MovesBetweenControls(const QEvent *focusEvent);
// Selects the field's text, and again after a mouse press has placed the
// cursor.
void SelectAllNowAndAfterClick(QLineEdit *edit);
// A frequency field in kilohertz: up to six digits and three decimals.
void MakeKilohertzField(QLineEdit &field);

} // namespace velk
