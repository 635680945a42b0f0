#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace velk {

// The four mode rows of the "Filter Width" and "AGC Time" tabs. A member of
// PopWidth, CheckSharp or PopAGC is its row's offset plus the filter number
// or AGC speed (1 to 3).
struct ModeRow {
    int modeCode; // the CI-V mode that selects the row; SSB is USB
    int offset;
    const char *caption;
};
inline constexpr std::array<ModeRow, 4> kModeRows{{
    {3, 0, "CW"},
    {4, 3, "RTTY"},
    {1, 6, "SSB"},
    {2, 9, "AM"},
}};
inline constexpr int kMembers = 12;

// The row offset of a CI-V mode code; -1 for a mode without a row.
int ModeRowOffset(int modeCode);
// The row of a member 1 to 12.
const ModeRow &RowOfMember(int member);
// 500 Hz or less: the narrow class of the shape rules.
inline bool IsNarrowWidth(int index) { return index < 10; }
// CheckSharp has members 1 to 3 and 7 to 9 only.
inline bool HasShapeBox(int member) { return (member >= 1 && member <= 3) || (member >= 7 && member <= 9); }

// The items of PopWidth(member) and PopAGC(member); an item's index is its
// value on the line.
const QStringList &WidthItems(int member);
const QStringList &AgcItems(int member);
inline constexpr int kAgcItems = 14;

// The column captions: "Filter 1".."Filter 3", "Fast", "Mid", "Slow".
QString FilterColumnCaption(int filter);
QString AgcColumnCaption(int speed);

// The reply context the parsers read.
struct FilterContext {
    int modex = 0;
    int filterx = 0;
    int AGCx = 0;
};

// What one reply sets: a member of a control array (or AGCx) and its value.
struct FilterValue {
    enum Target { None, PopWidth, CheckSharp, PopAGC, AGCx };
    Target target = None;
    int member = 0;
    int value = 0; // item index; CheckSharp: 1 checked (sharp), 0 not
};

// The four parsers' decoding, reply text and context in. A reply of other
// than three fields, a value field that is no number, a mode without a row,
// a filter or AGC speed outside 1 to 3, or a value that names no item of
// the pop-up sets nothing.
FilterValue DecodeFilterWidth(const QByteArray &replyHex, const FilterContext &context);
FilterValue DecodeFilterShape(const QByteArray &replyHex, const FilterContext &context);
FilterValue DecodeAGCTime(const QByteArray &replyHex, const FilterContext &context);
FilterValue DecodeAGCx(const QByteArray &replyHex);

// One control of the two tabs as Reset, Save Default and Load Default see
// it: the preference key is the prefix and the member.
struct FilterItem {
    enum Kind { Width, Shape, AgcTime };
    Kind kind;
    int member;
    int resetValue; // item index; Shape: 1 checked
};
// "Filter Width": widths 1 to 12, then shapes 1 to 3 and 7 to 9.
std::span<const FilterItem> FilterWidthItems();
// "AGC Time": time constants 1 to 12.
std::span<const FilterItem> AgcTimeItems();
QString PreferenceKey(const FilterItem &item);

} // namespace velk
