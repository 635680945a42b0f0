// The CW/RTTY tab's replies and frames, without widgets.
#include "cw/CwCodec.h"
#include "link/ReceiveDispatcher.h"

#include <gtest/gtest.h>

namespace velk::test {
namespace {

// Turns spaced hex such as "1A 02 01" into raw bytes; the blanks are removed first, so the table
// rows can stay readable.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Decodes a payload the way the receive path does, giving DecodeCwReply both its hex form and the
// raw bytes.
CwReply decode(const QByteArray &raw) { return DecodeCwReply(ToReplyHex(raw), raw); }

// Flattens a reply into one comparable string: "-" when no item matched, "PopBK=2" for a list row,
// EditCW2="UR 5NN* BK" for text. Arrayed controls carry their index directly after the name.
QString describe(const CwReply &reply)
{
    if (!reply.item)
        return QStringLiteral("-");
    QString name = QString::fromLatin1(reply.item->control);
    if (reply.item->index >= 0)
        name += QString::number(reply.item->index);
    // Index items report the pop-up row. Every other kind reports the decoded text in quotes, so
    // an emptied memory shows as EditCW3="".
    if (reply.item->data == CwData::Index)
        return name + QLatin1Char('=') + QString::number(reply.listIndex);
    return name + QStringLiteral("=\"") + reply.text + QLatin1Char('"');
}

// Looks an item up by control name and array index (-1 for single controls). A miss records a test
// failure and returns the table's first entry, so the calling test carries on with a valid
// reference.
const CwItem &itemOf(const char *control, int index = -1)
{
    for (const CwItem &item : CWItemTable)
        if (QLatin1String(item.control) == QLatin1String(control) && item.index == index)
            return item;
    ADD_FAILURE() << control;
    return CWItemTable.front();
}

struct ReplyCase {
    const char *reply; // payload in hex
    const char *want;  // "-" when nothing changes
};

// Every item, each encoding, the short echoes, and values or memories the
// tab has no place for.
const ReplyCase kReplies[] = {
    // Keyer memories: the text without blanks around it; the echo of a
    // request empties the field; only memories 1 to 4.
    {"1A 02 02 55 52 20 35 4E 4E 2A 20 42 4B", "EditCW2=\"UR 5NN* BK\""},
    {"1A 02 01 20 20 43 46 4D 20 54 55 20 20", "EditCW1=\"CFM TU\""},
    {"1A 02 03 20", "EditCW3=\"\""},
    {"1A 02 04", "EditCW4=\"\""},
    {"1A 02 00 51 52 5A", "-"},
    {"1A 02 05 51 52 5A", "-"},
    {"1A 02", "-"},
    // Break-in: its two-byte echo is too short to count.
    {"16 47", "-"},
    {"16 47 02", "PopBK=2"},
    {"16 47 03", "-"},
    // Two-byte items, read as four digits.
    {"1A 05 00 14", "-"},
    {"1A 05 00 14 00 60", "PopPitch=60"},
    {"1A 05 00 14 01 20", "PopPitch=120"},
    {"1A 05 00 14 01 21", "-"},
    {"1A 05 00 14 01", "-"},
    {"1A 05 01 19 00 75", "PopBKDelay=55"},
    {"1A 05 01 19 00 20", "PopBKDelay=0"},
    {"1A 05 01 19 01 30", "PopBKDelay=110"},
    {"1A 05 01 19 00 19", "-"},
    {"1A 05 01 19 01 31", "-"},
    {"1A 05 00 99 00 07", "EditQSO=\"007\""},
    {"1A 05 00 99 12 34", "EditQSO=\"1234\""},
    {"1A 05 00 99 00 00", "EditQSO=\"000\""},
    {"1A 05 00 99", "-"},
    // One-byte items, with their offsets.
    {"1A 05 00 78 01", "PopSync=1"},
    {"1A 05 00 78 02", "-"},
    {"1A 05 00 79 01", "PopSide=1"},
    {"1A 05 00 97 04", "PopCWAbv=4"},
    {"1A 05 00 97 05", "-"},
    {"1A 05 00 98 01", "PopInc=0"},
    {"1A 05 00 98 04", "PopInc=3"},
    {"1A 05 00 98 00", "-"},
    {"1A 05 00 98 05", "-"},
    {"1A 05 01 00 03", "PopRepeat=2"},
    {"1A 05 01 00 60", "PopRepeat=59"},
    {"1A 05 01 00 00", "-"},
    {"1A 05 01 00 61", "-"},
    {"1A 05 01 01 30", "PopRatio=2"},
    {"1A 05 01 01 28", "PopRatio=0"},
    {"1A 05 01 01 45", "PopRatio=17"},
    {"1A 05 01 01 27", "-"},
    {"1A 05 01 01 46", "-"},
    {"1A 05 01 02 03", "PopRise=3"},
    {"1A 05 01 02 04", "-"},
    {"1A 05 01 03 01", "PopPolartity=1"},
    {"1A 05 01 04 02", "PopKeyerType=2"},
    {"1A 05 01 05 01", "PopUpDown=1"},
    {"1A 05 01 06 01", "PopUSOS=1"},
    {"1A 05 01 07 01", "PopNewLine=1"},
    {"1A 05 01 07 02", "-"},
    {"1A 05 00 09 01", "PopTwin=1"},
    {"1A 05 00 10 02", "PopMark=2"},
    {"1A 05 00 10 03", "-"},
    {"1A 05 00 11 02", "PopShift=2"},
    {"1A 05 00 12 01", "PopRTTYKey=1"},
    // The echo of a set-mode request, other items, other commands.
    {"1A 05 01 00", "-"},
    {"1A 05 00 13 01", "-"},
    {"1A 05 00 45 01", "-"},
    {"1A 05 01 08 01", "-"},
    {"1A 05 02 14 00 60", "-"},
    {"1A 06 01", "-"},
    {"14 47 02", "-"},
    {"FB", "-"},
    {"FA", "-"},
};

// Each payload must name exactly the control its "want" shows. The offsets follow from the rows:
// PopBKDelay 00 75 reads as 75, less 20 gives row 55, so 00 19 falls below row 0 and 01 31 gives
// 111, past the last row 110. In the same way PopRatio 30 less 28 gives row 2, and PopInc 01 gives
// row 0.
TEST(CwReplyDecoding, SetsOnlyTheControlTheReplyNames)
{
    for (const ReplyCase &c : kReplies)
        EXPECT_EQ(describe(decode(hex(c.reply))), QString::fromLatin1(c.want)) << c.reply;
}

// Length alone decides these. "1A 02" and "16 47" are prefixes of real items, yet with no byte
// behind them they select nothing, while the three-byte "1A 02 04" does.
TEST(CwReplyDecoding, TwoBytesOrFewerAreIgnoredWhateverTheyHold)
{
    for (const char *reply : {"", "1A", "1A 02", "16 47", "FB", "FA"})
        EXPECT_EQ(describe(decode(hex(reply))), QStringLiteral("-")) << reply;
}

// The single byte C4 must come out as Ä, which only a Latin-1 reading gives.
TEST(CwReplyDecoding, KeyerTextIsReadAsLatin1)
{
    EXPECT_EQ(decode(hex("1A 02 01 C4 3F")).text, QString::fromUtf8("Ä?"));
}

// The radio echoes every frame, and the echo is decoded like an answer: it
// must select what was just sent, for every row of every list.
TEST(CwReplyDecoding, EveryWrittenValueDecodesToItself)
{
    // Strips a built frame down to the payload decode expects, dropping the four header bytes and
    // the closing FD. For FE FE 70 00 16 47 02 FD, mid(4, 3) leaves 16 47 02.
    const auto echoOf = [](const CivFrame &frame) {
        const QByteArray bytes = frame.bytes();
        return decode(bytes.mid(4, bytes.size() - 5));
    };
    // Only list items are walked row by row; text items are checked below with one value each.
    for (const CwItem &item : CWItemTable) {
        if (item.data != CwData::Index)
            continue;
        // rows holds the item's row labels, so its size is the pop-up's row count.
        for (int row = 0; row < item.rows->size(); ++row) {
            const CwReply echo = echoOf(CwWriteFrame(item, row));
            EXPECT_EQ(echo.item, &item) << item.control << " " << row;
            EXPECT_EQ(echo.listIndex, row) << item.control;
        }
    }
    // A written number comes back padded to at least three digits, so "42" returns as "042".
    EXPECT_EQ(echoOf(CwWriteFrame(itemOf("EditQSO"), -1, QStringLiteral("42"))).text, QStringLiteral("042"));
    // Keyer text is trimmed when written, so the echo of " CFM TU " is "CFM TU".
    EXPECT_EQ(echoOf(CwWriteFrame(itemOf("EditCW", 3), -1, QStringLiteral(" CFM TU "))).text, QStringLiteral("CFM TU"));
}

struct FrameCase {
    const char *control;
    int index;      // array member
    int listIndex;  // pop-up row
    const char *text;
    const char *want; // whole frame; "-" when it cannot be built
};

const FrameCase kFrames[] = {
    {"EditCW", 2, -1, "UR 5NN* BK", "FE FE 70 00 1A 02 02 55 52 20 35 4E 4E 2A 20 42 4B FD"},
    {"EditCW", 3, -1, "", "FE FE 70 00 1A 02 03 20 FD"},
    {"EditCW", 3, -1, "   ", "FE FE 70 00 1A 02 03 20 FD"},
    {"EditCW", 1, -1, "  CFM TU  ", "FE FE 70 00 1A 02 01 43 46 4D 20 54 55 FD"},
    {"EditCW", 4, -1, "cq ~", "FE FE 70 00 1A 02 04 63 71 20 7E FD"},
    // Only printable ASCII, at most 50 characters: FDh would end the frame.
    {"EditCW", 4, -1, "QRZ\xFD", "-"},
    {"EditCW", 4, -1, "QRZ\x7F", "-"},
    {"EditCW", 4, -1, "QRZ\t", "-"},
    {"PopPitch", -1, 60, "", "FE FE 70 00 1A 05 00 14 00 60 FD"},
    {"PopPitch", -1, 120, "", "FE FE 70 00 1A 05 00 14 01 20 FD"},
    {"PopPitch", -1, 121, "", "-"},
    {"PopPitch", -1, -1, "", "-"},
    {"PopBK", -1, 2, "", "FE FE 70 00 16 47 02 FD"},
    {"PopBK", -1, 3, "", "-"},
    {"PopSync", -1, 1, "", "FE FE 70 00 1A 05 00 78 01 FD"},
    {"PopSide", -1, 1, "", "FE FE 70 00 1A 05 00 79 01 FD"},
    {"PopCWAbv", -1, 4, "", "FE FE 70 00 1A 05 00 97 04 FD"},
    {"PopInc", -1, 0, "", "FE FE 70 00 1A 05 00 98 01 FD"},
    {"PopInc", -1, 3, "", "FE FE 70 00 1A 05 00 98 04 FD"},
    {"PopInc", -1, -1, "", "-"},
    {"EditQSO", -1, -1, "1", "FE FE 70 00 1A 05 00 99 00 01 FD"},
    {"EditQSO", -1, -1, "42", "FE FE 70 00 1A 05 00 99 00 42 FD"},
    {"EditQSO", -1, -1, "9999", "FE FE 70 00 1A 05 00 99 99 99 FD"},
    {"EditQSO", -1, -1, "-5", "-"},
    {"PopBKDelay", -1, 55, "", "FE FE 70 00 1A 05 01 19 00 75 FD"},
    {"PopBKDelay", -1, 0, "", "FE FE 70 00 1A 05 01 19 00 20 FD"},
    {"PopBKDelay", -1, 110, "", "FE FE 70 00 1A 05 01 19 01 30 FD"},
    {"PopRepeat", -1, 59, "", "FE FE 70 00 1A 05 01 00 60 FD"},
    {"PopRatio", -1, 2, "", "FE FE 70 00 1A 05 01 01 30 FD"},
    {"PopRatio", -1, 17, "", "FE FE 70 00 1A 05 01 01 45 FD"},
    {"PopNewLine", -1, 1, "", "FE FE 70 00 1A 05 01 07 01 FD"},
    {"PopTwin", -1, 1, "", "FE FE 70 00 1A 05 00 09 01 FD"},
    {"PopRTTYKey", -1, 1, "", "FE FE 70 00 1A 05 00 12 01 FD"},
};

// Each case must either build the whole frame (FE FE 70 00, payload, FD) or be refused. Refused
// frames show as "-", so both outcomes compare as strings. Values go out as the reverse of the
// reply offsets: PopBKDelay row 55 plus 20 is written as 00 75, PopInc row 0 as 01, and an empty
// or all-blank memory as a single 20.
TEST(CwFrames, WriteFramesCarryTheLineFormOfTheirValue)
{
    for (const FrameCase &c : kFrames) {
        const CivFrame frame = CwWriteFrame(itemOf(c.control, c.index), c.listIndex, QString::fromLatin1(c.text));
        // toHex(' ') gives lower-case pairs; upper-casing matches the table's spelling.
        const QString got = frame.isBuildable() ? QString::fromLatin1(frame.bytes().toHex(' ').toUpper())
                                                : QStringLiteral("-");
        EXPECT_EQ(got, QString::fromLatin1(c.want)) << c.control << " " << c.listIndex << " " << c.text;
    }
}

// The limit counts characters after trimming, so 50 E's pass and 51 do not.
TEST(CwFrames, KeyerTextsUpToFiftyCharacters)
{
    const CwItem &m1 = itemOf("EditCW", 1);
    EXPECT_TRUE(CwWriteFrame(m1, -1, QString(50, QLatin1Char('E'))).isBuildable());
    EXPECT_FALSE(CwWriteFrame(m1, -1, QString(51, QLatin1Char('E'))).isBuildable());
    // Blanks around the text do not count.
    EXPECT_TRUE(CwWriteFrame(m1, -1, QStringLiteral("  ") + QString(50, QLatin1Char('E')) + QStringLiteral("  "))
                    .isBuildable());
}

// Concatenates every item's read request in table order, which is the order of a transfer. The
// keyer memories come first and PopRTTYKey's request comes last.
TEST(CwFrames, ReadRequestsInTransferOrder)
{
    QByteArray all;
    for (const CwItem &item : CWItemTable)
        all += CwReadRequest(item).bytes();
    // The summed length pins the size of every request in a single check.
    EXPECT_EQ(all.size(), 210);
    EXPECT_TRUE(all.startsWith(hex("FE FE 70 00 1A 02 01 FD FE FE 70 00 1A 02 02 FD")));
    // Table positions 4, 5 and 11 are PopPitch, PopBK and PopBKDelay. A read request is the write
    // frame without its value bytes, and PopBK's uses the shorter 16 47 command.
    EXPECT_EQ(CwReadRequest(CWItemTable[4]).bytes(), hex("FE FE 70 00 1A 05 00 14 FD"));
    EXPECT_EQ(CwReadRequest(CWItemTable[5]).bytes(), hex("FE FE 70 00 16 47 FD"));
    EXPECT_EQ(CwReadRequest(CWItemTable[11]).bytes(), hex("FE FE 70 00 1A 05 01 19 FD"));
    EXPECT_TRUE(all.endsWith(hex("FE FE 70 00 1A 05 00 12 FD")));
}

} // namespace
} // namespace velk::test
