/*
 * Builds the item lists of the width and AGC pop-ups, turns replies into the control member and
 * item index they set, and holds the tables that Reset, Save Default and Load Default walk. A
 * decoder reads the reply's three fields and the context's mode and filter or AGC speed.
 * memberAndValue maps the mode to its row offset and adds the column. The value is then checked
 * against the member's item count. PreferenceKey names each table entry in the preferences file.
 */
#include "filters/FilterCodec.h"

#include "link/ReplyFields.h"

#include <limits>

namespace velk {

namespace {

constexpr int kCwSsbWidths = 41;
constexpr int kRttyWidths = 32;
constexpr int kAmWidths = 50;

// 50 Hz steps up to 500 Hz, then 100 Hz steps.
QStringList narrowThenWide(int count)
{
    QStringList items;
    for (int n = 0; n < count; ++n)
        items << QString::number(n < 10 ? 50 * (n + 1) : 100 * (n - 4));
    return items;
}

QStringList amWidths()
{
    QStringList items;
    for (int n = 0; n < kAmWidths; ++n)
        items << QString::number(200 * (n + 1));
    return items;
}

// The members run 1 to 12 (kMembers), and the columns are filter or AGC speed 1 to 3.
bool isMember(int member) { return member >= 1 && member <= kMembers; }
bool isColumn(int column) { return column >= 1 && column <= 3; }

// Three fields, the value a BCD byte; the member its mode row's plus the column.
bool memberAndValue(const QByteArray &replyHex, int modex, int column, int *member, qint64 *value)
{
    const ReplyFields fields(replyHex);
    // Example: modex 4 (RTTY) has offset 3, so column 2 gives member 5.
    const int offset = ModeRowOffset(modex);
    const std::optional<qint64> v = fields.value(3);
    // Any failed check returns false and leaves member and value untouched.
    if (fields.count() != 3 || !v || offset < 0 || !isColumn(column))
        return false;
    *member = offset + column;
    *value = *v;
    return true;
}

// Widths come before shapes, so each shape is set after the widths that decide its coupling class
// and visibility. CW resets to 16 (1200 Hz, wide), 9 (500) and 4 (250). The SSB widths 34, 28 and
// 22 are all wide, so those boxes show.
constexpr FilterItem kFilterWidthItems[] = {
    {FilterItem::Width, 1, 16},  {FilterItem::Width, 2, 9},   {FilterItem::Width, 3, 4},
    {FilterItem::Width, 4, 28},  {FilterItem::Width, 5, 9},   {FilterItem::Width, 6, 4},
    {FilterItem::Width, 7, 34},  {FilterItem::Width, 8, 28},  {FilterItem::Width, 9, 22},
    {FilterItem::Width, 10, 44}, {FilterItem::Width, 11, 29}, {FilterItem::Width, 12, 14},
    {FilterItem::Shape, 1, 1},   {FilterItem::Shape, 2, 1},   {FilterItem::Shape, 3, 1},
    {FilterItem::Shape, 7, 0},   {FilterItem::Shape, 8, 0},   {FilterItem::Shape, 9, 0},
};

// Example: member 1 resets to index 1, "0.1" in the common list. Member 10 resets to index 8,
// "3.0" in the AM list.
constexpr FilterItem kAgcTimeItems[] = {
    {FilterItem::AgcTime, 1, 1},  {FilterItem::AgcTime, 2, 4},   {FilterItem::AgcTime, 3, 6},
    {FilterItem::AgcTime, 4, 1},  {FilterItem::AgcTime, 5, 4},   {FilterItem::AgcTime, 6, 6},
    {FilterItem::AgcTime, 7, 3},  {FilterItem::AgcTime, 8, 8},   {FilterItem::AgcTime, 9, 13},
    {FilterItem::AgcTime, 10, 8}, {FilterItem::AgcTime, 11, 10}, {FilterItem::AgcTime, 12, 12},
};

} // namespace

// A linear search of the four rows; the first match wins.
int ModeRowOffset(int modeCode)
{
    for (const ModeRow &row : kModeRows)
        if (row.modeCode == modeCode)
            return row.offset;
    return -1;
}

// (member - 1) / 3 picks the row: member 7 gives 2, the SSB row. The callers here check isMember
// first, because at() throws for member 13 and above.
const ModeRow &RowOfMember(int member) { return kModeRows.at(static_cast<size_t>((member - 1) / 3)); }

// Each list is built once, on first call, and returned by reference, so the reference stays valid.
const QStringList &WidthItems(int member)
{
    static const QStringList cwSsb = narrowThenWide(kCwSsbWidths);
    static const QStringList rtty = narrowThenWide(kRttyWidths);
    static const QStringList am = amWidths();
    static const QStringList none;
    if (!isMember(member))
        return none;
    // RTTY (offset 3) and AM (offset 9) have their own lists; CW and SSB share one.
    switch (RowOfMember(member).offset) {
    case 3:
        return rtty;
    case 9:
        return am;
    default:
        return cwSsb;
    }
}

const QStringList &AgcItems(int member)
{
    static const QStringList rows = {"Off", "0.1", "0.2", "0.3", "0.5", "0.8", "1.2",
                                     "1.6", "2.0", "2.5", "3.0", "4.0", "5.0", "6.0"};
    static const QStringList am = {"Off", "0.3", "0.5", "0.8", "1.2", "1.6", "2.0",
                                   "2.5", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0"};
    static const QStringList none;
    if (!isMember(member))
        return none;
    // Both lists hold kAgcItems (14) entries, so DecodeAGCTime's bound fits either.
    return RowOfMember(member).offset == 9 ? am : rows;
}

QString FilterColumnCaption(int filter) { return QStringLiteral("Filter %1").arg(filter); }

QString AgcColumnCaption(int speed)
{
    static const QStringList captions = {"Fast", "Mid", "Slow"};
    // QStringList::value gives an empty string out of range, so a speed of 0 or 4 gets no caption.
    return captions.value(speed - 1);
}

FilterValue DecodeFilterWidth(const QByteArray &replyHex, const FilterContext &context)
{
    int member = 0;
    qint64 value = 0;
    if (!memberAndValue(replyHex, context.modex, context.filterx, &member, &value) ||
        value >= WidthItems(member).size())
        return {};
    return {FilterValue::PopWidth, member, static_cast<int>(value)};
}

FilterValue DecodeFilterShape(const QByteArray &replyHex, const FilterContext &context)
{
    int member = 0;
    qint64 value = 0;
    // A shape needs no range check, only a member that has a box.
    if (!memberAndValue(replyHex, context.modex, context.filterx, &member, &value) || !HasShapeBox(member))
        return {};
    // 01 is soft; every other value sharp.
    return {FilterValue::CheckSharp, member, value == 1 ? 0 : 1};
}

FilterValue DecodeAGCTime(const QByteArray &replyHex, const FilterContext &context)
{
    int member = 0;
    qint64 value = 0;
    if (!memberAndValue(replyHex, context.modex, context.AGCx, &member, &value) || value >= kAgcItems)
        return {};
    return {FilterValue::PopAGC, member, static_cast<int>(value)};
}

FilterValue DecodeAGCx(const QByteArray &replyHex)
{
    const ReplyFields fields(replyHex);
    const std::optional<qint64> speed = fields.value(3);
    // A field longer than a byte's two digits could pass an int.
    if (fields.count() != 3 || !speed || *speed > std::numeric_limits<int>::max())
        return {};
    // The speed is not bounded to 1 to 3 here; memberAndValue rejects a bad column later.
    return {FilterValue::AGCx, 0, static_cast<int>(*speed)};
}

std::span<const FilterItem> FilterWidthItems() { return kFilterWidthItems; }
std::span<const FilterItem> AgcTimeItems() { return kAgcTimeItems; }

QString PreferenceKey(const FilterItem &item)
{
    static const char *const prefixes[] = {"Filterwidth.", "Sharp.", "AGC."};
    // The prefix is indexed by kind (Width 0, Shape 1, AgcTime 2). Example: Shape with member 7
    // gives "Sharp.7".
    return QString::fromLatin1(prefixes[item.kind]) + QString::number(item.member);
}

} // namespace velk
