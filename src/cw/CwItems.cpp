/*
 * Builds the row lists for the "CW/RTTY" tab's pop-up menus and the CWItemTable that ties each
 * keyer memory and setting to its control, line address, data form, reset value and preference
 * key. The long lists are produced from integer counters. The keyer, pop and setMode helpers fill
 * CwItem in field order, each with the defaults for its kind. CwItemsByKey reverses keyRank into
 * an array of pointers, so the defaults keys are written and read in a fixed order that does not
 * depend on the table's order.
 */
#include "cw/CwItems.h"

#include <algorithm>

namespace velk {

namespace {

// 121 rows, from 300Hz in steps of 5: row 60 is "600Hz" and row 120 is "900Hz".
QStringList pitchRows()
{
    QStringList rows;
    for (int i = 0; i <= 120; ++i)
        rows << QString::number(300 + 5 * i) + QStringLiteral("Hz");
    return rows;
}

// Rows "1" to "60"; with PopRepeat's offset of 1, row r goes out as r + 1, which equals its
// caption.
QStringList repeatRows()
{
    QStringList rows;
    for (int n = 1; n <= 60; ++n)
        rows << QString::number(n);
    return rows;
}

// 111 rows from "2.0" to "13.0"; with PopBKDelay's offset of 20, the line value equals the tenths,
// so row 35, "5.5", is sent as 55.
QStringList bkDelayRows()
{
    QStringList rows;
    for (int tenths = 20; tenths <= 130; ++tenths)
        rows << QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    return rows;
}

// 18 rows, "1:2.8" to "1:4.5"; with PopRatio's offset of 28, the line value equals the tenths.
QStringList ratioRows()
{
    QStringList rows;
    for (int tenths = 28; tenths <= 45; ++tenths)
        rows << QStringLiteral("1:%1.%2").arg(tenths / 10).arg(tenths % 10);
    return rows;
}

} // namespace

// The row order matters: a pop-up's row index, plus its item's offset, is what goes on the line.
const QStringList kCwIncRows = {"M1", "M2", "M3", "M4"};
const QStringList kCwAbvRows = {"Normal", "190->ANO", "190->ANT", "90 -> NO", "90 -> NT"};
const QStringList kCwKeyerTypeRows = {"Straight", "Bug-Key", "Elec-Key"};
const QStringList kCwRatioRows = ratioRows();
const QStringList kCwOffOnRows = {"Off", "On"};
const QStringList kCwPolarityRows = {"Normal", "Reverse"};
const QStringList kCwBreakInRows = {"Off", "Semi", "Full"};
const QStringList kCwSideRows = {"LSB", "USB"};
const QStringList kCwRiseRows = {"2 ms", "4 ms", "6 ms", "8 ms"};
const QStringList kCwMarkRows = {"1275 Hz", "1615 Hz", "2125 Hz"};
const QStringList kCwShiftRows = {"170 Hz", "200 Hz", "425 Hz"};
const QStringList kCwNewLineRows = {"CR or LF", "CR and LF"};
const QStringList kCwPitchRows = pitchRows();
const QStringList kCwRepeatRows = repeatRows();
const QStringList kCwBKDelayRows = bkDelayRows();

namespace {

using A = CwAddress;
using D = CwData;

// The memory number also serves as the EditCW array index, and keyRank n - 1 places memories 1 to
// 4 first in the defaults order; a Text item has no width, offset or rows.
constexpr CwItem keyer(int n, const char *caption, const char *reset, const char *key)
{
    return {A::Keyer, n, "EditCW", n, caption, D::Text, 0, 0, nullptr, 0, reset, key, n - 1};
}

// A pop-up lies outside any control array (index -1) and holds a row (Index); its reset is a row,
// not text.
constexpr CwItem pop(A address, int number, const char *control, const char *caption, int width, int offset,
                     const QStringList *rows, int reset, const char *key, int rank)
{
    return {address, number, control, -1, caption, D::Index, width, offset, rows, reset, nullptr, key, rank};
}

// A one-byte set-mode value with offset 0, so the row itself goes out.
constexpr CwItem setMode(int number, const char *control, const char *caption, const QStringList *rows, int reset,
                         const char *key, int rank)
{
    return pop(A::SetMode, number, control, caption, 1, 0, rows, reset, key, rank);
}

} // namespace

// The radio counts the count-up trigger from 1 (M1), so PopInc goes out
// as its row + 1, and its reply comes back as v - 1.
const std::array<CwItem, kCwItems> CWItemTable = {{
    keyer(1, "M1:", "CQ TEST CQ TEST DE ICOM ICOM", "CWText.1"),
    keyer(2, "M2:", "UR 5NN* BK", "CWText.2"),
    keyer(3, "M3:", "CFM TU", "CWText.3"),
    keyer(4, "M4:", "QRZ?", "CWText.4"),
    pop(A::SetMode, 14, "PopPitch", "Pitch", 2, 0, &kCwPitchRows, 60, "CWPitch", 10),
    pop(A::BreakIn, 0, "PopBK", "Break-in", 1, 0, &kCwBreakInRows, 0, "CWBreak", 13),
    setMode(78, "PopSync", "CW/SSB Synchron", &kCwOffOnRows, 0, "CWSync", 14),
    setMode(79, "PopSide", "Side", &kCwSideRows, 0, "CWSide", 15),
    setMode(97, "PopCWAbv", "Abrevation", &kCwAbvRows, 0, "CWAbv", 5),
    pop(A::SetMode, 98, "PopInc", "Increment", 1, 1, &kCwIncRows, 1, "CWInc", 4),
    {A::SetMode, 99, "EditQSO", -1, "QSO #", D::QsoNumber, 2, 0, nullptr, 0, "001", "CWNumber", 7},
    pop(A::SetMode, 119, "PopBKDelay", "BK Delay", 2, 20, &kCwBKDelayRows, 55, "CWDelay", 17),
    pop(A::SetMode, 100, "PopRepeat", "Repeat Time", 1, 1, &kCwRepeatRows, 2, "CWRpt", 6),
    pop(A::SetMode, 101, "PopRatio", "./- Ratio", 1, 28, &kCwRatioRows, 2, "CWRatio", 9),
    setMode(102, "PopRise", "Rise Time", &kCwRiseRows, 1, "CWRise", 16),
    setMode(103, "PopPolartity", "Paddle Polarity", &kCwPolarityRows, 0, "CWPaddle", 12),
    setMode(104, "PopKeyerType", "Keyer Type", &kCwKeyerTypeRows, 2, "CWKeyer", 8),
    setMode(105, "PopUpDown", "U/D Keyer", &kCwOffOnRows, 0, "CWUD", 11),
    setMode(106, "PopUSOS", "USOS", &kCwOffOnRows, 1, "RYUSOS", 20),
    setMode(107, "PopNewLine", "New Line", &kCwNewLineRows, 0, "RYLine", 21),
    setMode(9, "PopTwin", "Twin Peak", &kCwOffOnRows, 1, "RYTwin", 23),
    setMode(10, "PopMark", "Mark", &kCwMarkRows, 2, "RYMark", 18),
    setMode(11, "PopShift", "Shift", &kCwShiftRows, 0, "RYShift", 19),
    setMode(12, "PopRTTYKey", "Keying", &kCwPolarityRows, 0, "RYKeying", 22),
}};

// Each row's keyRank becomes its slot. The ranks in CWItemTable cover 0 to 23 once each, so every
// slot is filled; a repeated rank would overwrite a slot and leave another one null.
std::array<const CwItem *, kCwItems> CwItemsByKey()
{
    std::array<const CwItem *, kCwItems> out{};
    for (const CwItem &item : CWItemTable)
        out[static_cast<size_t>(item.keyRank)] = &item;
    return out;
}

} // namespace velk
