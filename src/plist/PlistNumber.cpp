/*
 * Reads and prints property-list numbers. ReadNumber copies the leading number into a clean text
 * by hand and parses that text in the C locale. The other functions clamp, round or format a
 * double.
 */
#include "plist/PlistNumber.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace velk {

double ReadNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces are skipped. A tab or any other leading character ends the scan with no digits,
    // so the text reads as 0.
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    QString number;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += text[i++];
    auto digits = [&] {
        qsizetype taken = 0;
        // ASCII digits only, since isDigit alone also accepts digits of other scripts.
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            number += text[i++];
            ++taken;
        }
        return taken;
    };
    qsizetype mantissa = digits();
    // A comma is copied as ".", so "3,5" reads as 3.5.
    if (i < n && (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(','))) {
        number += QLatin1Char('.');
        ++i;
        mantissa += digits();
    }
    // A sign or point without digits ("-", "+.") reads as 0.
    if (mantissa == 0)
        return 0.0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            ++j;
        // The exponent is kept only when a digit follows "e" and its sign. "2e" and "2e-" both
        // read as 2.
        if (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            number += text.mid(i, j - i);
            i = j;
            digits();
        }
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok ? value : 0.0;
}

int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Both ends are clamped before the int conversion, so 3e9 gives 2147483647.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

QString IntegerText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double rounded = std::round(value);
    constexpr double limit = 9.2e18;
    // Past about 9.2e18 the value no longer fits in qint64, so it is printed as a fixed-point
    // double instead.
    if (rounded >= limit || rounded <= -limit)
        return QString::number(rounded, 'f', 0);
    const qint64 whole = qint64(rounded);
    return QString::number(whole);
}

QString RealText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace velk
