// The set-mode item table and its five data forms, both ways, and the
// decoding of replies that GetSetup acts on.
#include "link/ReceiveDispatcher.h"
#include "setmode/SetModeData.h"
#include "support/RecordingUi.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

// Strips the spaces from spaced hex text before parsing it.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

const SetModeItemRow &row(int item)
{
    // Looks up an item's table row; an unknown item fails the check.
    const SetModeItemRow *r = FindSetModeItem(item);
    EXPECT_NE(r, nullptr) << item;
    return *r;
}

SetModeValue num(int n)
{
    SetModeValue v;
    v.number = n;
    return v;
}

SetModeValue txt(const QString &text, int sign = 0)
{
    SetModeValue v;
    v.text = text;
    v.sign = sign;
    return v;
}

// The frame's data bytes after 1A 05 00 nn, or "unbuildable".
QByteArray dataOf(const CivFrame &frame)
{
    if (!frame.isBuildable())
        return "unbuildable";
    const QByteArray bytes = frame.bytes();
    // Eight bytes precede the data (FE FE, the two addresses and 1A 05 00 nn) and FD ends the
    // frame, so item 17 at 40 percent leaves "01 02".
    return bytes.mid(8, bytes.size() - 9).toHex(' ').toUpper();
}

// What a reply of these payload bytes makes GetSetup set, as text.
QString decoded(const QByteArray &payload)
{
    const SetupReply reply = DecodeSetupReply(ToReplyHex(payload), payload);
    // A null row means the reply set nothing.
    if (!reply.row)
        return QStringLiteral("nothing");
    QString out = QString::number(reply.row->item) + QLatin1Char(':');
    switch (reply.row->form) {
    case DataForm::Index:
    case DataForm::Level:
        // Index and level values print as numbers, a split offset prints its sign before its text,
        // as "1 0.100", and offsets and call signs fall through to their text below.
        return out + QString::number(reply.value.number);
    case DataForm::SplitOffset:
        return out + QString::number(reply.value.sign) + QLatin1Char(' ') + reply.value.text;
    case DataForm::Offset:
    case DataForm::CallSign:
        break;
    }
    return out + reply.value.text;
}

TEST(SetModeLevel, EveryPercentageComesBackFromItsOwnLevel)
{
    for (int item : {17, 21, 46, 49, 65})
        for (int percent = 0; percent <= 100; ++percent) {
            const CivFrame frame = SetModeWriteFrame(row(item), num(percent));
            // Drops FE FE, the two addresses and the closing FD, leaving the payload a reply
            // carries from 1A on.
            const QByteArray payload = frame.bytes().mid(4, frame.bytes().size() - 5);
            EXPECT_EQ(decoded(payload), QStringLiteral("%1:%2").arg(item).arg(percent));
        }
}

TEST(SetModeLevel, KnownLevelsBothWays)
{
    // Percentages map onto a level from 0 to 255, written as two BCD bytes: 40 percent goes as 01
    // 02 (102) and 50 percent as 01 28 (128). Anything below 0 or above 100 cannot be built.
    const struct {
        int percent;
        const char *data;
    } writes[] = {{0, "00 00"}, {1, "00 03"}, {40, "01 02"}, {49, "01 25"}, {50, "01 28"},
                  {65, "01 66"}, {70, "01 79"}, {99, "02 53"}, {100, "02 55"}, {101, "unbuildable"},
                  {-1, "unbuildable"}};
    for (const auto &w : writes)
        EXPECT_EQ(dataOf(SetModeWriteFrame(row(17), num(w.percent))), w.data) << w.percent;

    // Read back, 127 gives 49 and 128 gives 50, as the round trip above needs. Levels above 255,
    // nibbles that are not decimal and replies missing the second level byte set nothing.
    const struct {
        const char *reply, *sets;
    } replies[] = {
        {"1A 05 00 17 00 00", "17:0"},      {"1A 05 00 17 01 27", "17:49"}, {"1A 05 00 17 01 28", "17:50"},
        {"1A 05 00 17 02 55", "17:100"},    {"1A 05 00 46 00 03", "46:1"},
        {"1A 05 00 17 02 56", "nothing"},   // above 255
        {"1A 05 00 17 09 99", "nothing"},
        {"1A 05 00 17 01 2A", "nothing"},   // no decimal digits
        {"1A 05 00 17 01", "nothing"},      // five fields: the level is incomplete
        {"1A 05 00 46 01", "nothing"},
        {"1A 05 00 65 01", "nothing"},
    };
    for (const auto &r : replies)
        EXPECT_EQ(decoded(hex(r.reply)), QString::fromLatin1(r.sets)) << r.reply;
}

TEST(SetModeOffset, TextsToBytesByTheirValue)
{
    // The text is MHz with a dot or a comma, and the bytes hold its value in 100 Hz steps, low
    // byte first. For example, 1.25 is 012500, sent as 00 25 01, and 0.125 is 001250, sent as 50
    // 12 00. An empty text means 0, while 10 MHz and above, a negative value and 9.9995 cannot be
    // built.
    const struct {
        const char *text, *data;
    } cases[] = {
        {"0.600", "00 60 00"}, {"0.6", "00 60 00"},   {"0,600", "00 60 00"}, {"0,6", "00 60 00"},
        {"0.125", "50 12 00"}, {"1.25", "00 25 01"},  {"5.000", "00 00 05"}, {"5", "00 00 05"},
        {"9.999", "90 99 09"}, {"0.000", "00 00 00"}, {"", "00 00 00"},
        {"10.000", "unbuildable"}, {"9.9995", "unbuildable"}, {"-0.100", "unbuildable"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dataOf(SetModeWriteFrame(row(57), txt(QString::fromLatin1(c.text)))), c.data) << c.text;
}

TEST(SetModeOffset, RepliesToTexts)
{
    // Replies always print three decimals, so 00 25 01 shows as 1.250. 00 00 10 would be 10 MHz
    // and 0A is not decimal, so both set nothing, as does a reply one byte short.
    const struct {
        const char *reply, *sets;
    } cases[] = {
        {"1A 05 00 55 00 10 00", "55:0.100"}, {"1A 05 00 57 00 60 00", "57:0.600"},
        {"1A 05 00 58 00 00 05", "58:5.000"}, {"1A 05 00 56 00 25 01", "56:1.250"},
        {"1A 05 00 56 90 99 09", "56:9.999"}, {"1A 05 00 56 00 00 00", "56:0.000"},
        {"1A 05 00 56 00 00 10", "nothing"},  // 10 MHz does not fit the field
        {"1A 05 00 56 00 0A 00", "nothing"},
        {"1A 05 00 56 00 10", "nothing"},     // six fields
    };
    for (const auto &c : cases)
        EXPECT_EQ(decoded(hex(c.reply)), QString::fromLatin1(c.sets)) << c.reply;
}

TEST(SetModeSplitOffset, SignFollowsTheOffset)
{
    // The fourth byte is the sign, 01 for 1 and 00 for 0; a sign of -1 cannot be built.
    EXPECT_EQ(dataOf(SetModeWriteFrame(row(53), txt(QStringLiteral("0.100"), 1))), "00 10 00 01");
    EXPECT_EQ(dataOf(SetModeWriteFrame(row(53), txt(QStringLiteral("9.999"), 0))), "90 99 09 00");
    EXPECT_EQ(dataOf(SetModeWriteFrame(row(53), txt(QString(), 0))), "00 00 00 00");
    EXPECT_EQ(dataOf(SetModeWriteFrame(row(53), txt(QStringLiteral("0.1"), -1))), "unbuildable");

    // Replies with sign byte 02 or 0F, or with no sign byte at all, set nothing.
    const struct {
        const char *reply, *sets;
    } cases[] = {
        {"1A 05 00 53 00 10 00 01", "53:1 0.100"}, {"1A 05 00 53 00 60 00 00", "53:0 0.600"},
        {"1A 05 00 53 00 10 00 02", "nothing"},    {"1A 05 00 53 00 10 00", "nothing"},
        {"1A 05 00 53 00 10 00 0F", "nothing"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decoded(hex(c.reply)), QString::fromLatin1(c.sets)) << c.reply;
}

TEST(SetModeCallSign, PrintableUpperCaseAsciiOfAtMostTenCharacters)
{
    // Lower case is raised, a character outside ASCII becomes 3F, and more than ten characters are
    // cut to ten.
    const struct {
        const char16_t *text;
        const char *bytes;
    } writes[] = {
        {u"MY CALL", "4D 59 20 43 41 4C 4C"},
        {u"dl1abc", "44 4C 31 41 42 43"},
        {u"", "20"}, // one blank: without data the frame would ask for the item
        {u"ABCDEFGHIJ", "41 42 43 44 45 46 47 48 49 4A"},
        {u"ABCDEFGHIJK", "41 42 43 44 45 46 47 48 49 4A"},
        {u"\u00C4B/P", "3F 42 2F 50"},
    };
    for (const auto &w : writes)
        EXPECT_EQ(dataOf(SetModeWriteFrame(row(37), txt(QString::fromUtf16(w.text)))), w.bytes);

    // Blanks around the text are dropped and lower case raised before the ten-character limit
    // applies. So ten letters with two trailing blanks pass, while eleven letters, a control byte
    // 07 or a byte C4 set nothing.
    const struct {
        const char *reply, *sets;
    } replies[] = {
        {"1A 05 00 37 20 4D 59 20 43 41 4C 4C 20", "37:MY CALL"},
        {"1A 05 00 37 64 6C 31 61 62 63", "37:DL1ABC"},
        {"1A 05 00 37 20", "37:"},
        {"1A 05 00 37 41 42 43 44 45 46 47 48 49 4A 20 20", "37:ABCDEFGHIJ"},
        {"1A 05 00 37 41 42 43 44 45 46 47 48 49 4A 4B", "nothing"},
        {"1A 05 00 37 41 07 42", "nothing"},
        {"1A 05 00 37 41 C4 42", "nothing"},
        {"1A 05 00 37", "nothing"}, // the echo of the read request
    };
    for (const auto &r : replies)
        EXPECT_EQ(decoded(hex(r.reply)), QString::fromLatin1(r.sets)) << r.reply;
}

TEST(SetModeIndex, OneBcdByteWithinTheMenusItems)
{
    // The value is one BCD byte, so 17 goes as 17.
    EXPECT_EQ(dataOf(SetModeWriteFrame(row(25), num(1))), "01");
    EXPECT_EQ(dataOf(SetModeWriteFrame(row(74), num(17))), "17");
    EXPECT_EQ(dataOf(SetModeWriteFrame(row(75), num(20))), "20");
    test::RecordingUi ui;
    EXPECT_EQ(dataOf(SetModeWriteFrame(row(25), num(-1))), "unbuildable");

    // Each item has its own upper bound: 74 takes 20 but not 21, 35 takes 2 but not 3, and 25
    // takes neither 02 nor 0A. Item 45 still decodes with one byte left over.
    const struct {
        const char *reply, *sets;
    } cases[] = {
        {"1A 05 00 74 17", "74:17"}, {"1A 05 00 74 20", "74:20"},  {"1A 05 00 74 21", "nothing"},
        {"1A 05 00 22 02", "22:2"},  {"1A 05 00 25 02", "nothing"}, {"1A 05 00 25 0A", "nothing"},
        {"1A 05 00 35 02", "35:2"},  {"1A 05 00 35 03", "nothing"}, {"1A 05 00 79 01", "79:1"},
        {"1A 05 00 64 02", "64:2"},  {"1A 05 00 38 01", "38:1"},    {"1A 05 00 45 01 00", "45:1"},
        // The echo of the port opening switches CI-V Transceive on.
        {"1A 05 00 92 01", "92:1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decoded(hex(c.reply)), QString::fromLatin1(c.sets)) << c.reply;
}

TEST(SetupReplyGate, OnlyTheTabsOwnItemsCount)
{
    // Besides these echoes and items, FB, FA, an empty payload, another bank, another subcommand,
    // another command and a non-decimal item number all set nothing.
    const char *const ignored[] = {
        "1A 05 00 17",          // the echo of a request
        "FB", "FA", "",
        "1A 05 00 39 01",       // asked for, held by no control
        "1A 05 00 40 01", "1A 05 00 44 01", "1A 05 00 16 01", "1A 05 00 93 01", "1A 05 00 09 01",
        "1A 05 01 17 01 28",    // another bank of items
        "1A 06 00 22 01", "14 05 00 22 01", "1A 05 00 2A 01",
    };
    for (const char *reply : ignored)
        EXPECT_EQ(decoded(hex(reply)), QStringLiteral("nothing")) << reply;
}

TEST(SetModeItemTableOrder, ReadWriteAndKeyOrders)
{
    // Reads ask for items 17 to 39 and 45 to 92 in number order.
    std::vector<int> read;
    for (int nn = 17; nn <= 39; ++nn)
        read.push_back(nn);
    for (int nn = 45; nn <= 92; ++nn)
        read.push_back(nn);
    EXPECT_EQ(SetModeReadItems(), read);

    // Writes go in number order except that 38 comes before 37, and item 39, though read, is never
    // written.
    std::vector<int> written;
    for (const SetModeItemRow *r : SetModeWriteOrder())
        written.push_back(r->item);
    std::vector<int> want;
    for (int nn = 17; nn <= 36; ++nn)
        want.push_back(nn);
    want.insert(want.end(), {38, 37});
    for (int nn = 45; nn <= 92; ++nn)
        want.push_back(nn);
    EXPECT_EQ(written, want);

    QStringList keys;
    for (const SetModeControl *c : SetModeKeyOrder())
        keys << c->key();
    // There are 71 keys: five sliders, DisplayPopups 6 to 20 and 22, then the S1, S2 and S3 keys
    // in their order, counted as 5 + 15 + 1 + 3 + 12 + 3 + 4 + 1 + 20 + 7.
    QStringList wantKeys;
    auto add = [&](const char *prefix, int first, int last) {
        for (int i = first; i <= last; ++i)
            wantKeys << QString::fromLatin1(prefix) + QString::number(i);
    };
    add("DisplaySlider.", 1, 5);
    add("DisplayPopups.", 6, 20);
    add("DisplayPopups.", 22, 22);
    wantKeys << "EditMyCall" << "S1TXMon" << "S1MonLevel";
    add("S1Popups.", 0, 11);
    wantKeys << "S1BeepLevel" << "S1Sign" << "EditSplitOffeset";
    add("S1Dup.", 0, 3);
    wantKeys << "S2SpeechLevel";
    add("S2Popups.", 0, 19);
    add("S3Popups.", 0, 6);
    EXPECT_EQ(keys, wantKeys);
    EXPECT_EQ(keys.size(), 71);
}

} // namespace
} // namespace velk
