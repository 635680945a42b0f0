/*
 * Converts one operating-data block between the eight texts of a list row and its 17 bytes on the
 * line. fromCells and toCells move the texts to and from a row at a given column. decode builds
 * texts from reply fields, and encode builds bytes from the per-field rules. encode returns empty
 * text as soon as any rule gives nothing, so a caller can refuse the whole frame. The rules are
 * separate static functions, so frames that carry a single field can reuse them.
 */
#include "memory/VFOBlock.h"
#include "platform/SameText.h"

#include "link/Codecs.h"
#include "link/NumberText.h"
#include "link/ReplyFields.h"

#include <algorithm>
#include <cmath>

namespace velk {

namespace {

constexpr qint64 kMaxHz = 9999999999LL; // ten BCD digits
constexpr int kDefaultTenths = 885;     // 88.5 Hz
constexpr int kDefaultCode = 23;
// The largest value four BCD digits can hold, shared by the tone and code fields.
constexpr int kMaxBcd2 = 9999;
// Filters are numbered 1 to 3, so filterByte accepts values below 4.
constexpr int kFilters = 3;

const QString kOff = QStringLiteral("Off");
const QString kDash = QStringLiteral("-");

// Make2BCD of a non-negative count; above its range it reports and gives
// nothing. A negative count has no BCD form at all.
QByteArray bcd2(qint64 n)
{
    if (n < 0)
        return {};
    // The count is clamped to 10000 before the cast to int, so a huge count cannot wrap into
    // range; Make2BCD still sees it as too large.
    return Make2BCD(int(std::min<qint64>(n, kMaxBcd2 + 1)));
}

// A zero character gives empty text rather than a NUL character.
QString text(char c) { return c ? QString(QLatin1Char(c)) : QString(); }

// Only '0' reads as N; any other digit reads as R.
QChar polarityLetter(char c) { return c == '0' ? QLatin1Char('N') : QLatin1Char('R'); }

} // namespace

VFOBlock VFOBlock::fromCells(const QStringList &cells, int first, bool withDup)
{
    // value() returns empty text past the end of the list, which is how missing cells read as
    // empty.
    auto at = [&](int k) { return cells.value(first + k); };
    return VFOBlock{at(0), at(1), at(2), at(3), at(4), at(5), at(6), withDup ? at(7) : QString()};
}

void VFOBlock::toCells(QStringList &cells, int first, bool withDup) const
{
    // The values are in cell order with the duplex last, so leaving out the duplex just stops
    // after seven.
    const QString values[] = {qrg, mode, filter, rxSub, txSub, dtcs, code, dup};
    const int n = withDup ? kCellsWithDup : kCellsWithoutDup;
    // Grows a short list first, so the writes below never index past its end.
    while (cells.size() < first + n)
        cells.append(QString());
    for (int k = 0; k < n; ++k)
        cells[first + k] = values[k];
}

std::optional<VFOBlock> VFOBlock::decode(const ReplyFields &f, int b)
{
    if (!f.areNumbers(b, b + kBytes - 1))
        return std::nullopt;
    // Every field is a number from here on.
    auto number = [&](std::initializer_list<int> ns) { return *f.joinedValue(ns); };
    VFOBlock block;
    // The five fields are joined in reverse, most significant pair first. For example, fields 00
    // 50 45 01 00 join as 0001455000 Hz.
    block.qrg = FormatKHz(number({b + 4, b + 3, b + 2, b + 1, b}));
    block.mode = XtoMode(int(number({b + 5})));
    block.filter = text(f.last(b + 6));
    if (SameText(block.mode, "FM")) {
        // The low digit of this field is the tone type. 1 fills only the repeater tone, 2 fills
        // both tones, 3 fills DTCS, and anything else shows Off.
        const char type = f.last(b + 7);
        block.txSub = (type == '1' || type == '2') ? FormatTone(number({b + 8, b + 9, b + 10})) : kOff;
        block.rxSub = type == '2' ? FormatTone(number({b + 11, b + 12, b + 13})) : kOff;
        if (type == '3') {
            block.dtcs = QString(polarityLetter(f.first(b + 14))) + polarityLetter(f.last(b + 14));
            // The two fields join to four digits, and only the last three are kept: "0023" shows
            // as "023".
            block.code = QString::fromLatin1(f.joined({b + 15, b + 16}).right(3));
        } else {
            block.dtcs = kOff;
            block.code = kDash;
        }
    } else {
        block.rxSub = block.txSub = block.dtcs = block.code = kDash;
    }
    // The high digit of the same field is the duplex, read in every mode, not only FM.
    const char duplex = f.first(b + 7);
    block.dup = duplex == '1' ? QStringLiteral("DUP-") : duplex == '2' ? QStringLiteral("DUP+") : QString();
    return block;
}

QByteArray VFOBlock::encode() const
{
    const QByteArray frequency = frequencyBytes(qrg);
    const int filterValue = filterByte(filter);
    const QByteArray repeater = toneBytes(txSub);
    const QByteArray squelch = toneBytes(rxSub);
    const QByteArray dtcsCode = codeBytes(code);
    if (frequency.isEmpty() || filterValue < 0 || repeater.isEmpty() || squelch.isEmpty() || dtcsCode.isEmpty())
        return {};
    // The byte counts are 5 frequency + 1 mode + 1 filter + 1 type + 3 repeater + 3 squelch + 1
    // polarity + 2 code = 17.
    QByteArray out = frequency;
    out += char(modeByte(mode));
    out += char(filterValue);
    out += char(toneTypeByte());
    out += repeater;
    out += squelch;
    out += char(polarityByte(dtcs));
    out += dtcsCode;
    return out;
}

QByteArray VFOBlock::frequencyBytes(const QString &kHz)
{
    const double value = NumberValue(kHz);
    // From the value, not from the digits: "145.5" is 145.500 kHz.
    if (!(value >= 0) || value * 1000.0 > double(kMaxHz) + 0.5)
        return {};
    qint64 hz = std::llround(value * 1000.0);
    QByteArray out;
    // For example, 145500 Hz splits into the pairs 00, 55, 14, 00, 00, least significant first.
    // Each pair is packed as BCD, so 55 becomes 0x55.
    for (int i = 0; i < 5; ++i, hz /= 100) {
        const int pair = int(hz % 100);
        out += char(pair / 10 * 16 + pair % 10);
    }
    return out;
}

int VFOBlock::modeByte(const QString &mode)
{
    const int x = MakeICOMxMode(mode);
    // Values from 10 up lose 10; for example, 12 goes out as 2.
    return x >= 10 ? x - 10 : x;
}

int VFOBlock::filterByte(const QString &filter)
{
    const double value = NumberValue(filter);
    // Fractions are truncated, so "2.7" gives 2. Both 4 and any negative value give -1.
    return value >= 0 && value < kFilters + 1 ? int(value) : -1;
}

int VFOBlock::toneTypeByte() const
{
    int type = 0;
    // Tone squelch overrides the repeater tone, and DTCS adds 3. For example, a receive tone with
    // polarity "NR" gives 5, and with "Dup+" it gives 0x25.
    if (NumberValue(txSub) > 0)
        type = 1;
    if (NumberValue(rxSub) > 0)
        type = 2;
    if (!SameText(dtcs, "Off") && !SameText(dtcs, "-"))
        type += 3;
    if (SameText(dup, "Dup-"))
        type += 0x10;
    else if (SameText(dup, "Dup+"))
        type += 0x20;
    return type;
}

int VFOBlock::polarityByte(const QString &dtcs)
{
    // The first letter sets the high digit and the second letter the low digit, with R as 1. "NN"
    // or any other text gives 0.
    if (SameText(dtcs, "NR"))
        return 0x01;
    if (SameText(dtcs, "RN"))
        return 0x10;
    if (SameText(dtcs, "RR"))
        return 0x11;
    return 0x00;
}

QByteArray VFOBlock::toneBytes(const QString &tone)
{
    const double value = NumberValue(tone);
    if (value < 0)
        return {};
    // Clamped before rounding so that a huge value still reports as too high.
    const qint64 tenths = value == 0 ? kDefaultTenths : std::llround(std::min(value * 10.0, double(kMaxBcd2 + 1)));
    const QByteArray bcd = bcd2(tenths);
    // A zero byte comes first, then two BCD bytes. For example, "123.4" gives 00 12 34.
    return bcd.isEmpty() ? QByteArray() : QByteArray(1, '\0') + bcd;
}

QByteArray VFOBlock::codeBytes(const QString &code)
{
    const double value = NumberValue(code);
    if (value < 0)
        return {};
    // The value is truncated and clamped to 10000, so the cast cannot overflow. Zero takes the
    // default code 23.
    const qint64 n = qint64(std::min(value, double(kMaxBcd2 + 1)));
    return bcd2(n == 0 ? kDefaultCode : n);
}

} // namespace velk
