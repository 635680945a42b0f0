#pragma once

#include <QByteArray>
#include <QString>

namespace velk {

// The number a cell or field text starts with, as the framework reads it:
// leading blanks, a sign, digits, and a fraction after "." or ",". A text
// that does not start with a number gives 0 ("Off", "-", empty text).
double NumberValue(const QString &text);

// The decimal digits a reply text starts with, as one number (a BCD field
// "23" reads 23; "0A" reads 0). Empty text gives 0. At most 18 digits count.
qint64 LeadingDigits(const QByteArray &text);

// Hertz as kilohertz in the pattern "#.000": three decimals, no thousands
// separator, no leading zero (0 gives ".000"). Always with ".".
QString FormatKHz(qint64 hz);

// Tenths of a hertz as hertz in the pattern "#.0" (885 gives "88.5").
QString FormatTone(qint64 tenths);

} // namespace velk
