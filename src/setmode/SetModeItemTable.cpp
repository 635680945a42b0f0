/*
 * Holds the table of set-mode items the tab handles. Each row gives the item number, whether it
 * belongs to the display group, its number within its group, its data form, and one or two
 * controls with their name, index, key prefix, storage and reset text. The helper builders derive
 * numbers and indexes from the item number, so most rows only state what differs. The public
 * functions read this one static table to look up an item, to list the items to read (adding item
 * 39, which no row holds), to order the writes, and to group the controls by key family.
 */
#include "setmode/SetModeItemTable.h"

#include <algorithm>
#include <array>

namespace velk {

namespace {

using F = DataForm;
using S = StoredAs;

// pop() keeps a pointer to the list it gets, so each of these lists lives at namespace scope for
// as long as the table.
const QStringList kOffOn = {QStringLiteral("Off"), QStringLiteral("On")};
const QStringList kLowHigh = {QStringLiteral("Low"), QStringLiteral("High")};
const QStringList kDisplayType = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
const QStringList kFontType = {QStringLiteral("Basic"), QStringLiteral("Italic")};
const QStringList kFontSize = {QStringLiteral("Normal"), QStringLiteral("Large")};
// The list text ends with a carriage return; it makes no item of its own.
const QStringList kExternalDisplay = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
const QStringList kRfSql = {QStringLiteral("Auto"), QStringLiteral("SQL"), QStringLiteral("RF+SQL")};
const QStringList kSign = {QStringLiteral("+"), QStringLiteral("_")};
const QStringList kOneTouch = {QStringLiteral("DUP-"), QStringLiteral("DUP+")};
const QStringList kAutoRepeater = {QStringLiteral("Off"), QStringLiteral("On 1"), QStringLiteral("On 2")};
const QStringList kTunerSwitch = {QStringLiteral("Manual"), QStringLiteral("Auto")};
const QStringList kVsend = {QStringLiteral("Off"), QStringLiteral("UHF only"), QStringLiteral("On")};
const QStringList kLanguage = {QStringLiteral("English"), QStringLiteral("Japanese")};
const QStringList kMemopad = {QStringLiteral("5"), QStringLiteral("10")};
const QStringList kOffLowHigh = {QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("High")};
// Twenty-one key functions; the reset "17" of item 74 is "MPW" and the reset "18" of item 75 is
// "MPR".
const QStringList kKeyFunctions = {
    QStringLiteral("P.AMP/ATT"), QStringLiteral("NB"),  QStringLiteral("NR"),      QStringLiteral("MNF"),
    QStringLiteral("ANF"),       QStringLiteral("TS"),  QStringLiteral("SPL"),     QStringLiteral("A/B"),
    QStringLiteral("MCL"),       QStringLiteral("BNK"), QStringLiteral("COM"),     QStringLiteral("AGC"),
    QStringLiteral("TBW"),       QStringLiteral("DUP"), QStringLiteral("TON"),     QStringLiteral("MET"),
    QStringLiteral("VSC"),       QStringLiteral("MPW"), QStringLiteral("MPR"),     QStringLiteral("<SCOPE>"),
    QStringLiteral("<METER>"),
};
// As above, the list text ends with a carriage return.
const QStringList kSide = {QStringLiteral("LSB"), QStringLiteral("USB")};
const QStringList kVoiceMenu = {QStringLiteral("Voice-Root"), QStringLiteral("Voice-RX/TX")};
const QStringList kKeyerMenu = {QStringLiteral("Keyer-Root"), QStringLiteral("Keyer-Send")};
const QStringList kDtmfMenu = {QStringLiteral("DTMF-Root"), QStringLiteral("DTMF-Send")};
const QStringList kKeypadType = {QStringLiteral("Dot/Dash"), QStringLiteral("Ext. Keypad")};

// A popup stored as an integer with a pointer to its items; reset is the stored text, an index
// such as "1" for "On" in kOffOn.
SetModeControl pop(const char *name, int index, const char *key, const QStringList &items, const char *reset)
{
    return {name, index, key, S::Integer, &items, reset};
}

SetModeControl slider(const char *name, int index, const char *key, const char *reset)
{
    return {name, index, key, S::Integer, nullptr, reset};
}

SetModeControl field(const char *name, int index, const char *key, StoredAs stored, const char *reset)
{
    return {name, index, key, stored, nullptr, reset};
}

// A display item: its number is item − 16 (17 gives 1), and it has one control.
SetModeItemRow d(int item, DataForm form, SetModeControl control) { return {item, true, item - 16, form, {control, {}}}; }

SetModeItemRow m(int item, int number, DataForm form, SetModeControl control, SetModeControl second = {})
{
    return {item, false, number, form, {control, second}};
}

// Every display popup is PopDisplay with index item − 16, so item 22 is keyed "DisplayPopups.6".
SetModeItemRow dPop(int item, const QStringList &items, const char *reset)
{
    return d(item, F::Index, pop("PopDisplay", item - 16, "DisplayPopups.", items, reset));
}

SetModeItemRow dLevel(int item, const char *reset)
{
    return d(item, F::Level, slider("SliderDisplay", item - 16, "DisplaySlider.", reset));
}

// The group number is item − 44: item 45 gives 1, item 47 gives 3.
SetModeItemRow mPop(int item, const char *name, int index, const char *key, const QStringList &items, const char *reset)
{
    return m(item, item - 44, F::Index, pop(name, index, key, items, reset));
}

// PopSetup1's index is given by hand because its popups skip the items with other controls: 47 is
// 0, 48 is 1, and 50 is 2 after the slider of 49.
SetModeItemRow s1(int item, int index, const QStringList &items, const char *reset)
{
    return mPop(item, "PopSetup1", index, "S1Popups.", items, reset);
}

// PopSetup2 counts from item 66, so 66 is index 0; item 65 is the speech slider.
SetModeItemRow s2(int item, const QStringList &items, const char *reset)
{
    return mPop(item, "PopSetup2", item - 66, "S2Popups.", items, reset);
}

SetModeItemRow s3(int item, const QStringList &items, const char *reset)
{
    return mPop(item, "PopSetup3", item - 86, "S3Popups.", items, reset);
}

// The four offsets 55 to 58 are EditDup 0 to 3, keyed "S1Dup.0" to "S1Dup.3" and stored as
// strings, with group numbers 11 to 14.
SetModeItemRow dup(int item, const char *reset)
{
    return m(item, item - 44, F::Offset, field("EditDup", item - 55, "S1Dup.", S::String, reset));
}

const std::array<SetModeItemRow, 70> &table()
{
    // 70 rows in ascending item order, 17 to 38 and 45 to 92. Item 37's key "EditMyCall" has no
    // dot, so no index is appended. Item 68 has no reset text. Item 92 is written out because its
    // number 50 and PopSetup3 index 6 follow no helper's rule.
    static const std::array<SetModeItemRow, 70> rows = {{
        dLevel(17, "40"), dLevel(18, "70"), dLevel(19, "40"), dLevel(20, "65"), dLevel(21, "50"),
        dPop(22, kDisplayType, "0"), dPop(23, kFontType, "0"), dPop(24, kFontSize, "0"),
        dPop(25, kOffOn, "1"), dPop(26, kOffOn, "1"), dPop(27, kOffOn, "1"), dPop(28, kOffOn, "1"),
        dPop(29, kOffOn, "1"), dPop(30, kOffOn, "1"), dPop(31, kOffOn, "1"), dPop(32, kOffOn, "1"),
        dPop(33, kOffOn, "1"), dPop(34, kOffOn, "1"), dPop(35, kExternalDisplay, "0"), dPop(36, kOffOn, "1"),
        d(37, F::CallSign, field("EditMyCall", -1, "EditMyCall", S::EditField, "MY CALL")),
        dPop(38, kOffOn, "1"),

        mPop(45, "PopTXMonitor2", -1, "S1TXMon", kOffOn, "0"),
        m(46, 2, F::Level, slider("SliderTXMon", -1, "S1MonLevel", "50")),
        s1(47, 0, kOffOn, "1"), s1(48, 1, kOffOn, "1"),
        m(49, 5, F::Level, slider("SliderBeep", -1, "S1BeepLevel", "50")),
        s1(50, 2, kOffOn, "1"), s1(51, 3, kRfSql, "0"), s1(52, 4, kOffOn, "1"),
        m(53, 9, F::SplitOffset, pop("PopSign", -1, "S1Sign", kSign, "0"),
          field("EditSplitOffeset", -1, "EditSplitOffeset", S::EditField, "0.000")),
        s1(54, 5, kOffOn, "0"),
        dup(55, "0.100"), dup(56, "0.500"), dup(57, "0.600"), dup(58, "5.000"),
        s1(59, 6, kOneTouch, "0"), s1(60, 7, kAutoRepeater, "1"), s1(61, 8, kOffOn, "0"),
        s1(62, 9, kOffOn, "0"), s1(63, 10, kTunerSwitch, "1"), s1(64, 11, kVsend, "2"),
        m(65, 21, F::Level, slider("SliderSpeachlevel", -1, "S2SpeechLevel", "50")),
        s2(66, kLanguage, "0"), s2(67, kLowHigh, "1"), s2(68, kOffOn, nullptr), s2(69, kOffOn, "0"),
        s2(70, kMemopad, "0"), s2(71, kLowHigh, "1"), s2(72, kOffOn, "1"), s2(73, kOffLowHigh, "1"),
        s2(74, kKeyFunctions, "17"), s2(75, kKeyFunctions, "18"), s2(76, kLowHigh, "1"), s2(77, kOffOn, "0"),
        s2(78, kOffOn, "0"), s2(79, kSide, "0"), s2(80, kVoiceMenu, "1"), s2(81, kKeyerMenu, "1"),
        s2(82, kDtmfMenu, "1"), s2(83, kOffOn, "1"), s2(84, kOffOn, "1"), s2(85, kOffOn, "1"),
        s3(86, kOffOn, "1"), s3(87, kOffOn, "1"), s3(88, kOffOn, "1"), s3(89, kOffOn, "0"),
        s3(90, kOffOn, "0"), s3(91, kKeypadType, "0"),
        {92, false, 50, F::Index, {pop("PopSetup3", 6, "S3Popups.", kOffOn, "1"), {}}},
    }};
    return rows;
}

// Read with the others but held by no row, so FindSetModeItem gives null for it and its reply
// changes nothing.
constexpr int kUnheldItem = 39;

} // namespace

// Only a prefix ending in "." gets the index: "S1Popups." with 3 gives "S1Popups.3", while
// "S1TXMon" stays as it is.
QString SetModeControl::key() const
{
    QString k = QString::fromLatin1(keyPrefix);
    if (k.endsWith(QLatin1Char('.')))
        k += QString::number(index);
    return k;
}

std::span<const SetModeItemRow> SetModeItemTable() { return table(); }

// Linear search over the 70 rows; null for any item outside them, such as 39 to 44.
const SetModeItemRow *FindSetModeItem(int item)
{
    for (const SetModeItemRow &row : table())
        if (row.item == item)
            return &row;
    return nullptr;
}

// The table is already ascending, so the sort only moves 39 between 38 and 45, giving 71 items in
// all.
std::vector<int> SetModeReadItems()
{
    std::vector<int> items;
    for (const SetModeItemRow &row : table())
        items.push_back(row.item);
    items.push_back(kUnheldItem);
    std::sort(items.begin(), items.end());
    return items;
}

std::vector<const SetModeItemRow *> SetModeWriteOrder()
{
    std::vector<const SetModeItemRow *> rows;
    for (const SetModeItemRow &row : table())
        rows.push_back(&row);
    // Rank 0 goes to display items other than the call sign, 1 to the call sign and 2 to the other
    // groups. The stable sort keeps table order inside each rank, so 17 to 38 without 37 come
    // first, then 37, then 45 to 92.
    auto rank = [](const SetModeItemRow *row) { return !row->display ? 2 : row->form == DataForm::CallSign ? 1 : 0; };
    std::stable_sort(rows.begin(), rows.end(), [&](auto *a, auto *b) { return rank(a) < rank(b); });
    return rows;
}

std::vector<const SetModeControl *> SetModeKeyOrder()
{
    std::vector<const SetModeControl *> controls;
    for (const SetModeItemRow &row : table())
        for (int p = 0; p < row.partCount(); ++p)
            controls.push_back(&row.parts[p]);
    // Families are listed in order of first appearance; the stable sort then gathers each family's
    // controls together while keeping their table order.
    QStringList families;
    for (const SetModeControl *c : controls)
        if (!families.contains(c->keyFamily()))
            families << c->keyFamily();
    std::stable_sort(controls.begin(), controls.end(), [&](auto *a, auto *b) {
        return families.indexOf(a->keyFamily()) < families.indexOf(b->keyFamily());
    });
    return controls;
}

} // namespace velk
