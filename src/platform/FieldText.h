#pragma once

#include <QString>

class QLineEdit;

namespace velk {

// Text that code puts into an edit field (a reply, a defaults file, a
// settings document, a list cell) goes in only in the form the field takes
// from the keyboard: the characters its validator refuses are left out, the
// rest in the form the validator gives them (capitals, for instance), up to
// the field's length limit. A field holding text its check refuses would let
// anything typed next through.
QString AcceptedText(const QLineEdit &field, const QString &text);
void SetFieldText(QLineEdit &field, const QString &text);

} // namespace velk
