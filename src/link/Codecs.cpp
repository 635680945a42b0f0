/*
 * Converts numbers to the packed BCD bytes of CI-V fields, mode codes to and from their names, and
 * frequencies to band numbers, and pads or trims text. Both BCD makers share bcdByte and return an
 * empty array on failure, which callers treat as a field that cannot be encoded. Both mode lookups
 * read one table, and a compile-time check keeps its first nine rows equal to their codes.
 */
#include "link/Codecs.h"

#include "platform/Ui.h"

#include <algorithm>

namespace velk {

namespace {

struct ModeName {
    const char *text;
    int xMode;
};

// The first nine rows are the CI-V codes 0..8 in order; XtoMode indexes them.
constexpr std::array<ModeName, 13> ModeTable{{
    {"LSB", 0}, {"USB", 1}, {"AM", 2}, {"CW", 3}, {"RTTY", 4}, {"FM", 5},
    {"WFM", 6}, {"CW-R", 7}, {"RTTY-R", 8},
    {"LSB-D", 10}, {"USB-D", 11}, {"AM-D", 12}, {"FM-D", 15},
}};
// XtoMode accepts only codes below this count; the data-mode rows after it carry codes 10, 11, 12
// and 15 and are reached only by name.
constexpr int CivModeCount = 9;

constexpr bool civCodesInOrder()
{
    for (int i = 0; i < CivModeCount; ++i)
        if (ModeTable[i].xMode != i)
            return false;
    return true;
}
static_assert(civCodesInOrder());

int digitValue(char c) { return c - '0'; }

void reportTooHigh(const char *name)
{
    Ui::get().beep();
    Ui::get().msgBox(QStringLiteral("Number to high in '%1'").arg(QLatin1String(name)));
}

// Each decimal digit fills one nibble: tens '9' and units '2' give 9*16+2 = 146, that is 92h.
char bcdByte(char tens, char units) { return static_cast<char>(digitValue(tens) * 16 + digitValue(units)); }

} // namespace

QByteArray Make1BCD(int n)
{
    // A negative number has no BCD form; the caller tells the user.
    if (n < 0)
        return {};
    if (n > 99) {
        reportTooHigh("Make1BCD");
        return {};
    }
    QByteArray t = QByteArray::number(n);
    // A single digit gets a leading zero first: 7 becomes "07" and then the byte 07h.
    if (t.size() == 1)
        t.prepend('0');
    return QByteArray(1, bcdByte(t.front(), t.back()));
}

QByteArray Make2BCD(int n)
{
    if (n < 0)
        return {};
    if (n > 9999) {
        reportTooHigh("Make2BCD");
        return {};
    }
    QByteArray t = QByteArray::number(n);
    if (t.size() < 4)
        t.prepend(QByteArray(4 - t.size(), '0'));
    QByteArray out(2, '\0');
    out[0] = bcdByte(t[0], t[1]);
    out[1] = bcdByte(t[2], t[3]);
    return out;
}

QString XtoMode(int code)
{
    if (code < 0 || code >= CivModeCount)
        return {};
    return QString::fromLatin1(ModeTable[code].text);
}

int MakeICOMxMode(const QString &mode)
{
    for (const ModeName &m : ModeTable)
        if (mode.compare(QLatin1String(m.text), Qt::CaseInsensitive) == 0)
            return m.xMode;
    // An unknown text falls back to 0, the same result as "LSB", so a caller cannot tell the two
    // apart.
    return 0;
}

int QRGtoxBand(double kHz)
{
    // Bands are tried in table order with inclusive bounds, so 14074 kHz gives band 5 and 14350
    // still does.
    for (const AmateurBand &b : AmateurBandTable)
        if (b.lower <= kHz && kHz <= b.upper)
            return b.band;
    return -1;
}

// No caller passes a width below 1; such a width gives empty text.
QString FillRight(const QString &s, int n)
{
    n = std::max(n, 0);
    // FillRight("AB", 4) gives "AB" followed by two blanks; FillRight("ABCDE", 3) gives "ABC".
    return s.size() < n ? s + QString(n - s.size(), QLatin1Char(' ')) : s.left(n);
}

QString FillLeft(const QString &s, int n)
{
    n = std::max(n, 0);
    return s.size() < n ? QString(n - s.size(), QLatin1Char(' ')) + s : s.left(n);
}

namespace Stringfunktionen {

// No caller passes a negative count; it is taken as 0.
template <typename Text>
static Text unLeft(const Text &s, int n)
{
    n = std::max(n, 0);
    // unLeft("ABCD", 1) gives "BCD"; a count of 4 or more gives empty text.
    return s.size() <= n ? Text() : s.mid(n);
}

template <typename Text>
static Text unRight(const Text &s, int n)
{
    n = std::max(n, 0);
    return s.size() <= n ? Text() : s.left(s.size() - n);
}

QByteArray UnLeft(const QByteArray &s, int n) { return unLeft(s, n); }
QString UnLeft(const QString &s, int n) { return unLeft(s, n); }
QByteArray UnRight(const QByteArray &s, int n) { return unRight(s, n); }
QString UnRight(const QString &s, int n) { return unRight(s, n); }

} // namespace Stringfunktionen

} // namespace velk
