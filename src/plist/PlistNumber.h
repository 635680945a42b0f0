#pragma once

#include <QString>

namespace velk {

// Number texts of property-list entries. Reading takes the leading decimal
// number of a text ("." or "," as the decimal point, an exponent allowed);
// a text without one reads as 0.
double ReadNumber(const QString &text);
// The whole number toward zero, kept inside the Int32 range.
int TruncateToInt(double value);
// "-#": rounded to a whole number, "-" before a negative one, "0" for zero.
QString IntegerText(double value);
// The shortest text that reads back as the same double, "." as the point.
QString RealText(double value);

} // namespace velk
