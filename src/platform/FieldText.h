#pragma once

#include <QString>

#include <optional>

class QLineEdit;

namespace velk {

// Checks a field's typing against `pattern` and marks the field as holding
// a number: text set by code goes into it whole or not at all, because a
// number with a character left out is another number ("10.000" must not
// become 1.000).
void SetNumberPattern(QLineEdit &field, const QString &pattern);

// Text that code puts into an edit field (a reply, a defaults file, a
// settings document) goes in only in the form the field takes from the
// keyboard, so that its check keeps holding for what is typed next. Free
// text loses the characters the field's validator refuses, and the rest
// take the validator's form (capitals, for instance) up to the field's
// length limit. A number field takes the text whole or not at all: no value
// when it refuses the whole text.
std::optional<QString> AcceptedText(const QLineEdit &field, const QString &text);
// Leaves the field as it was when it takes no value from the text.
void SetFieldText(QLineEdit &field, const QString &text);

} // namespace velk
