/*
 * Turns numbers into text and back. NumberValue scans a leading decimal number by hand,
 * LeadingDigits reads the digits a reply starts with, and both formatters hand a fixed-point
 * integer and its number of decimals to patterned.
 */
#include "link/NumberText.h"

namespace velk {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The integer part without a leading zero, as "#" leaves it.
QString patterned(qint64 value, int decimals)
{
    qint64 scale = 1;
    // scale becomes 10 to the power of decimals: 1000 for kilohertz, 10 for tones.
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const bool negative = value < 0;
    const qint64 magnitude = negative ? -value : value;
    const qint64 whole = magnitude / scale;
    QString out = negative ? QStringLiteral("-") : QString();
    // With 7074000 and 3 decimals, whole is 7074 and the remainder 0 is padded to "000", giving
    // "7074.000"; 500 gives ".500".
    if (whole != 0)
        out += QString::number(whole);
    out += QLatin1Char('.');
    out += QStringLiteral("%1").arg(magnitude % scale, decimals, 10, QLatin1Char('0'));
    return out;
}

} // namespace

double NumberValue(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    double sign = 1.0;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        sign = text.at(i) == QLatin1Char('-') ? -1.0 : 1.0;
        ++i;
    }
    double value = 0.0;
    for (; i < n && isDigit(text.at(i)); ++i)
        value = value * 10.0 + (text.at(i).unicode() - '0');
    // A comma counts as the decimal point too, so "1,5" reads 1.5.
    if (i < n && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        double place = 0.1;
        for (++i; i < n && isDigit(text.at(i)); ++i, place /= 10.0)
            value += place * (text.at(i).unicode() - '0');
    }
    return sign * value;
}

qint64 LeadingDigits(const QByteArray &text)
{
    qint64 value = 0;
    // Reading at most 18 digits keeps the value below the qint64 limit of about 9.2e18.
    for (qsizetype i = 0; i < text.size() && i < 18; ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

QString FormatKHz(qint64 hz) { return patterned(hz, 3); }

QString FormatTone(qint64 tenths) { return patterned(tenths, 1); }

} // namespace velk
