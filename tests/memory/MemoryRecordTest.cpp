// The memory record both ways: a row's cells to the bytes on the line, and
// the echo of those bytes back into the cells.
#include "memory/MemoryRecord.h"
#include "support/RecordingUi.h"

#include <gtest/gtest.h>

namespace velk::test {
namespace {

// Columns 1 to 19 written as "a|b|...", column 0 being the row's label.
QStringList row(int index, const char *columns)
{
    // The same eight shared-row labels as the memory list, for rows 99 to 106.
    static const char *const kShared[] = {"1A", "1B", "2A", "2B", "3A", "3B", "C1", "C2"};
    // Row 12 gets label "13", and row 105 gets kShared[6], "C1".
    const QString label = index < 99 ? QString::number(index + 1) : QString::fromLatin1(kShared[index - 99]);
    QStringList cells = QString::fromLatin1(columns).split(QLatin1Char('|'));
    cells.prepend(label);
    // Padding to kColumns lets a short string such as "bLANK" become a full row, with every later
    // column empty.
    while (cells.size() < MemoryRecord::kColumns)
        cells.append(QString());
    return cells;
}

QByteArray bytes(const char *hex) { return QByteArray::fromHex(hex); }

// What the dispatcher hands on for a frame: its bytes from the command on,
// as text and as they are.
QByteArray replyHex(const QByteArray &frame) { return frame.mid(4, frame.size() - 5).toHex(' ').toUpper(); }
// Drops the first four bytes and the last one. The 11-byte blank frame "FE FE 70 00 1A 00 01 00 05
// FF FD" becomes the six bytes "1A 00 01 00 05 FF".
QByteArray replyRaw(const QByteArray &frame) { return frame.mid(4, frame.size() - 5); }

// One table row is checked both ways: the cells are encoded to a frame, and the frame's echo is
// decoded back into cells.
struct RecordCase {
    const char *name;
    int row;
    int bank;
    const char *cells;   // columns 1 to 19 as the list holds them
    const char *frame;   // what goes out
    const char *decoded; // what its echo sets; nullptr: the same cells without the mark
};

// Where decoded differs from cells, it shows how the echo normalises the row: a comma becomes a
// point, USB-D reads back as USB, split-off drops the transmit columns, the name is cut to nine
// characters, characters outside ASCII become '?', and a zero frequency reads ".000".
const RecordCase kRecords[] = {
    {"FmRepeaterChannel", 11, 0, "LOCAL|29700.000|FM|1|Off|88.5|Off|-|DUP-|On|Off||||||||Edit",
     "FE FE 70 00 1A 00 01 00 12 01 "
     "00 00 70 29 00 05 01 11 00 08 85 00 08 85 00 00 23 "
     "00 00 70 29 00 05 01 11 00 08 85 00 08 85 00 00 23 "
     "4C 4F 43 41 4C 20 20 20 20 FD",
     nullptr},
    {"SplitChannel", 12, 1, "SPLIT|50000.000|FM|1|100.0|88.5|Off|-||Off|On|54000.000|FM|1|Off|Off|NR|754|Edit",
     "FE FE 70 00 1A 00 02 00 13 10 "
     "00 00 00 50 00 05 01 02 00 08 85 00 10 00 00 00 23 "
     "00 00 00 54 00 05 01 03 00 08 85 00 08 85 01 07 54 "
     "53 50 4C 49 54 20 20 20 20 FD",
     nullptr},
    {"BlankChannel", 4, 0, "Blank||||||||||||||||||Edit", "FE FE 70 00 1A 00 01 00 05 FF FD", nullptr},
    {"BlankInAnyCaseOnAScanEdge", 101, 2, "bLANK", "FE FE 70 00 1A 00 03 01 02 FF FD", "Blank"},
    {"BlankWithoutFrequencyIsEmptyWhateverElseItHolds", 14, 0, "Blank||USB|2|-|-|-|-||On|Off||||||||Edit",
     "FE FE 70 00 1A 00 01 00 15 FF FD", "Blank"},
    // The radio allows the name "Blank": with a frequency it is a channel in use.
    {"NamedBlankInCapitals", 13, 0, "BLANK|7050.000|CW|1|-|-|-|-||Off|Off||||||||Edit",
     "FE FE 70 00 1A 00 01 00 14 00 "
     "00 00 05 07 00 03 01 00 00 08 85 00 08 85 00 00 23 "
     "00 00 05 07 00 03 01 00 00 08 85 00 08 85 00 00 23 "
     "42 4C 41 4E 4B 20 20 20 20 FD",
     nullptr},
    {"NamedBlankInSmallLetters", 15, 1, "blank|145500.000|FM|2|Off|Off|Off|-||On|Off",
     "FE FE 70 00 1A 00 02 00 16 01 "
     "00 00 50 45 01 05 02 00 00 08 85 00 08 85 00 00 23 "
     "00 00 50 45 01 05 02 00 00 08 85 00 08 85 00 00 23 "
     "62 6C 61 6E 6B 20 20 20 20 FD",
     nullptr},
    {"NamedBlankOnACallChannel", 105, 4, "Blank|145500.000|FM|2|Off|Off|Off|-||Off|Off",
     "FE FE 70 00 1A 00 05 01 06 00 "
     "00 00 50 45 01 05 02 00 00 08 85 00 08 85 00 00 23 "
     "00 00 50 45 01 05 02 00 00 08 85 00 08 85 00 00 23 "
     "42 6C 61 6E 6B 20 20 20 20 FD",
     nullptr},
    {"CallChannelCarriesBankAndRowNumber", 105, 4, "C1|145500.000|FM|2|Off|Off|Off|-||Off|Off",
     "FE FE 70 00 1A 00 05 01 06 00 "
     "00 00 50 45 01 05 02 00 00 08 85 00 08 85 00 00 23 "
     "00 00 50 45 01 05 02 00 00 08 85 00 08 85 00 00 23 "
     "43 31 20 20 20 20 20 20 20 FD",
     nullptr},
    {"DtcsIsToneType3", 0, 0, "D|145000.000|FM|1|Off|Off|RN|023|DUP+|Off|Off",
     "FE FE 70 00 1A 00 01 00 01 00 "
     "00 00 00 45 01 05 01 23 00 08 85 00 08 85 10 00 23 "
     "00 00 00 45 01 05 01 23 00 08 85 00 08 85 10 00 23 "
     "44 20 20 20 20 20 20 20 20 FD",
     nullptr},
    {"RepeaterToneIsToneType1", 1, 0, "T|145000.000|FM|3|Off|67.0|Off|-||Off|Off",
     "FE FE 70 00 1A 00 01 00 02 00 "
     "00 00 00 45 01 05 03 01 00 06 70 00 08 85 00 00 23 "
     "00 00 00 45 01 05 03 01 00 06 70 00 08 85 00 00 23 "
     "54 20 20 20 20 20 20 20 20 FD",
     nullptr},
    {"NotFmSendsNoToneAndCommaIsADecimalPoint", 2, 0, "U|14195,000|USB|2|-|-|-|-||Off|Off",
     "FE FE 70 00 1A 00 01 00 03 00 "
     "00 50 19 14 00 01 02 00 00 08 85 00 08 85 00 00 23 "
     "00 50 19 14 00 01 02 00 00 08 85 00 08 85 00 00 23 "
     "55 20 20 20 20 20 20 20 20 FD",
     "U|14195.000|USB|2|-|-|-|-||Off|Off"},
    {"DataModeGoesOutAsItsMode", 3, 0, "D|7050.000|USB-D|1|-|-|-|-||Off|Off",
     "FE FE 70 00 1A 00 01 00 04 00 "
     "00 00 05 07 00 01 01 00 00 08 85 00 08 85 00 00 23 "
     "00 00 05 07 00 01 01 00 00 08 85 00 08 85 00 00 23 "
     "44 20 20 20 20 20 20 20 20 FD",
     "D|7050.000|USB|1|-|-|-|-||Off|Off"},
    {"SplitOffRepeatsTheReceiveSide", 5, 0, "S|29700.000|FM|1|Off|88.5|Off|-|DUP-|Off|Off|1.000|AM|3|x|y|RR|754|Edit",
     "FE FE 70 00 1A 00 01 00 06 00 "
     "00 00 70 29 00 05 01 11 00 08 85 00 08 85 00 00 23 "
     "00 00 70 29 00 05 01 11 00 08 85 00 08 85 00 00 23 "
     "53 20 20 20 20 20 20 20 20 FD",
     "S|29700.000|FM|1|Off|88.5|Off|-|DUP-|Off|Off"},
    {"SplitSideNeverCarriesDuplex", 6, 0,
     "S|29700.000|FM|1|Off|88.5|Off|-|DUP+|Off|On|29600.000|FM|1|Off|88.5|Off|-",
     "FE FE 70 00 1A 00 01 00 07 10 "
     "00 00 70 29 00 05 01 21 00 08 85 00 08 85 00 00 23 "
     "00 00 60 29 00 05 01 01 00 08 85 00 08 85 00 00 23 "
     "53 20 20 20 20 20 20 20 20 FD",
     nullptr},
    {"FrequencyTakenByItsValue", 7, 0, "F|145.5|AM|1|-|-|-|-||Off|Off",
     "FE FE 70 00 1A 00 01 00 08 00 "
     "00 55 14 00 00 02 01 00 00 08 85 00 08 85 00 00 23 "
     "00 55 14 00 00 02 01 00 00 08 85 00 08 85 00 00 23 "
     "46 20 20 20 20 20 20 20 20 FD",
     "F|145.500|AM|1|-|-|-|-||Off|Off"},
    {"NameCutToNine", 8, 0, "ABCDEFGHIJKL|0.000|CW|1|-|-|-|-||Off|Off",
     "FE FE 70 00 1A 00 01 00 09 00 "
     "00 00 00 00 00 03 01 00 00 08 85 00 08 85 00 00 23 "
     "00 00 00 00 00 03 01 00 00 08 85 00 08 85 00 00 23 "
     "41 42 43 44 45 46 47 48 49 FD",
     "ABCDEFGHI|.000|CW|1|-|-|-|-||Off|Off"},
    {"NameOutsideAsciiGoesOutAsQuestionMarks", 9, 0, "\xc4rger\tx|0.000|CW|1|-|-|-|-||Off|Off",
     "FE FE 70 00 1A 00 01 00 10 00 "
     "00 00 00 00 00 03 01 00 00 08 85 00 08 85 00 00 23 "
     "00 00 00 00 00 03 01 00 00 08 85 00 08 85 00 00 23 "
     "3F 72 67 65 72 3F 78 20 20 FD",
     "?rger?x|.000|CW|1|-|-|-|-||Off|Off"},
};

// Gives gtest the case's name instead of a dump of its bytes.
void PrintTo(const RecordCase &c, std::ostream *os) { *os << c.name; }

class RecordTable : public ::testing::TestWithParam<RecordCase> {
protected:
    // Collects the beeps and messages the encoder raises, as strings such as "beep".
    RecordingUi ui;
};

TEST_P(RecordTable, EncodesToTheBytesAndDecodesItsEcho)
{
    const RecordCase &c = GetParam();
    const QStringList cells = row(c.row, c.cells);

    // The frame is built from the padded cells, the row index and the bank index.
    const CivFrame frame = MemoryRecord::frame(cells, c.row, c.bank);
    ASSERT_TRUE(frame.isBuildable());
    // Turned into raw bytes only to check its length against the two frame sizes.
    const QByteArray expected = QByteArray::fromHex(QByteArray(c.frame).replace(' ', ""));
    // Compared as spaced upper-case hex text, so that a failure shows the bytes in the same form
    // as the table.
    EXPECT_EQ(frame.bytes().toHex(' ').toUpper(), QByteArray(c.frame));
    EXPECT_TRUE(expected.size() == MemoryRecord::kFullFrameBytes || expected.size() == MemoryRecord::kBlankFrameBytes);
    // The writer asks the same rule for its pause after a blank frame.
    EXPECT_EQ(MemoryRecord::isBlank(cells), expected.size() == MemoryRecord::kBlankFrameBytes);

    // The echo is handed to decode both as hex text and as raw bytes, the two forms the dispatcher
    // passes on.
    const MemoryRecord::Decoded d = MemoryRecord::decode(replyHex(frame.bytes()), replyRaw(frame.bytes()));
    ASSERT_EQ(d.kind, MemoryRecord::Decoded::Channel);
    EXPECT_EQ(d.row, c.row);
    QStringList want = row(c.row, c.decoded ? c.decoded : c.cells);
    // The echo carries neither the row label nor the Flag mark, so both are expected empty.
    want[0].clear();
    want[MemoryRecord::Flag].clear();
    if (!c.decoded)
        want[1] = cells[1].trimmed();
    EXPECT_EQ(d.cells, want);
    // A buildable frame must neither beep nor show a message.
    EXPECT_TRUE(ui.events.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(MemoryRecord, RecordTable, ::testing::ValuesIn(kRecords),
                         [](const auto &info) { return std::string(info.param.name); });

// A reply is given only as hex text. Its raw bytes are derived from that text in the test.
struct ReplyCase {
    const char *name;
    const char *replyHex;
    int row;
    const char *cells; // columns 1 to 19
};

// A record's transmit side when it is no split channel, and a name of blanks.
#define UNUSED_TX_AND_NO_NAME " 00 00 00 00 00 00 01 00 00 08 85 00 08 85 00 00 23 20 20 20 20 20 20 20 20 20"

// Replies as the transceiver could send them, not only echoes.
const ReplyCase kReplies[] = {
    {"ModeWithoutTextShowsNoTones",
     "1A 00 01 00 01 00 00 00 00 45 01 09 01 02 00 08 85 00 10 00 00 00 23" UNUSED_TX_AND_NO_NAME, 0,
     "|145000.000||1|-|-|-|-||Off|Off"},
    {"WideFmIsNotFm", "1A 00 01 00 01 00 00 00 00 45 01 06 01 02 00 08 85 00 10 00 00 00 23" UNUSED_TX_AND_NO_NAME, 0,
     "|145000.000|WFM|1|-|-|-|-||Off|Off"},
    {"ToneSquelchShowsBothTones",
     "1A 00 01 00 01 00 00 00 00 45 01 05 01 22 00 08 85 00 10 00 00 00 23" UNUSED_TX_AND_NO_NAME, 0,
     "|145000.000|FM|1|100.0|88.5|Off|-|DUP+|Off|Off"},
    {"FmToneType4IsNoTone", "1A 00 01 00 01 01 00 00 00 45 01 05 01 04 00 08 85 00 10 00 00 00 23" UNUSED_TX_AND_NO_NAME,
     0, "|145000.000|FM|1|Off|Off|Off|-||On|Off"},
    {"FmToneType5IsNoTone", "1A 00 01 00 01 00 00 00 00 45 01 05 01 05 00 08 85 00 10 00 11 00 23" UNUSED_TX_AND_NO_NAME,
     0, "|145000.000|FM|1|Off|Off|Off|-||Off|Off"},
    {"AnyNonZeroPolarityDigitIsReversed",
     "1A 00 01 00 01 00 00 00 00 45 01 05 01 03 00 08 85 00 10 00 21 07 54" UNUSED_TX_AND_NO_NAME, 0,
     "|145000.000|FM|1|Off|Off|RR|754||Off|Off"},
    {"LastSharedRow", "1A 00 03 01 07 FF", 106, "Blank"},
};

void PrintTo(const ReplyCase &c, std::ostream *os) { *os << c.name; }

// No RecordingUi here, since decode of these replies is not checked for UI events.
class ReplyTable : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyTable, DecodesIntoTheRowOfItsChannel)
{
    const ReplyCase &c = GetParam();
    const QByteArray hex(c.replyHex);
    // The same reply is passed as text and as bytes, the bytes made by stripping the spaces and
    // decoding the hex.
    const MemoryRecord::Decoded d = MemoryRecord::decode(hex, QByteArray::fromHex(QByteArray(hex).replace(' ', "")));
    ASSERT_EQ(d.kind, MemoryRecord::Decoded::Channel);
    EXPECT_EQ(d.row, c.row);
    QStringList want = row(c.row, c.cells);
    // Only the label is cleared. These cells never reach column 19, so Flag is already empty.
    want[0].clear();
    EXPECT_EQ(d.cells, want);
}

INSTANTIATE_TEST_SUITE_P(MemoryRecord, ReplyTable, ::testing::ValuesIn(kReplies),
                         [](const auto &info) { return std::string(info.param.name); });

// The five-field reply "1A 00 01 00 12" is the radio's echo of a read request and is ignored. A
// row is the four-digit channel number minus one: "00 00" gives -1, "01 08" gives 107, one past
// the last shared row, 106, and "99 99" gives 9998. All three are reported as OutOfBounds along
// with that row.
TEST(MemoryRecordDecode, SkipsTheReadEchoAndBoundsTheChannel)
{
    EXPECT_EQ(MemoryRecord::decode("1A 00 01 00 12", {}).kind, MemoryRecord::Decoded::Ignored);

    const struct {
        const char *hex;
        int row;
    } outside[] = {{"1A 00 01 00 00 FF", -1}, {"1A 00 01 01 08 FF", 107}, {"1A 00 01 99 99 00 00", 9998}};
    for (const auto &o : outside) {
        const MemoryRecord::Decoded d = MemoryRecord::decode(o.hex, {});
        EXPECT_EQ(d.kind, MemoryRecord::Decoded::OutOfBounds) << o.hex;
        EXPECT_EQ(d.row, o.row) << o.hex;
    }
}

// A record cut anywhere before its last byte (and not the blank form) is
// damaged: read, its missing fields would blank the row's frequency, mode,
// tones or name, and a later write would send them to the radio.
TEST(MemoryRecordDecode, CutRecordIsIgnored)
{
    // A split channel, and the same channel without split.
    const QByteArray split = "1A 00 01 00 12 11 00 50 14 45 01 05 01 22 00 08 85 00 10 00 00 00 23 "
                             "00 00 16 45 01 05 02 00 00 08 85 00 08 85 00 00 23 52 45 50 45 41 54 45 52 20";
    // In the hex text each byte takes three characters, so offset 15 is the sixth byte. Changing
    // it from 11 to 00 turns the split record into the plain one.
    QByteArray plain = split;
    plain.replace(15, 2, "00");
    const auto decode = [](const QByteArray &hex) {
        return MemoryRecord::decode(hex, QByteArray::fromHex(QByteArray(hex).replace(' ', "")));
    };
    const struct {
        const char *where;
        int fields;
    } cuts[] = {
        {"after its select byte", 6},   {"after the receive mode", 12}, {"after the receive side", 23},
        {"inside the transmit side", 30}, {"after the transmit side", 40}, {"before the name's last byte", 48},
    };
    for (const QByteArray &full : {split, plain}) {
        const MemoryRecord::Decoded whole = decode(full);
        ASSERT_EQ(whole.kind, MemoryRecord::Decoded::Channel) << full.constData();
        ASSERT_EQ(whole.cells[MemoryRecord::Name], QStringLiteral("REPEATER"));
        for (const auto &cut : cuts) {
            // Keeps the text of the first n bytes without a trailing space: 6 fields give 17
            // characters.
            const QByteArray hex = full.left(cut.fields * 3 - 1);
            // Every cut, in both records, must be ignored rather than decoded into a row.
            EXPECT_EQ(decode(hex).kind, MemoryRecord::Decoded::Ignored) << cut.where << ": " << hex.constData();
        }
    }
}

// A name of nine spaces reads as empty. Spaces are trimmed at both ends, so " A B " becomes "A B",
// while the inner space is kept.
TEST(MemoryRecordDecode, NameOfBlanksIsEmptyAndNameIsTrimmed)
{
    const QByteArray block = "00 00 00 45 01 03 01 00 00 08 85 00 08 85 00 00 23";
    // A reply header for bank byte 01 and channel 0001, then two identical blocks, then the nine
    // name bytes appended per case.
    const QByteArray head = "1A 00 01 00 01 00 " + block + " " + block + " ";
    const struct {
        const char *nameHex;
        const char *name;
    } cases[] = {{"20 20 20 20 20 20 20 20 20", ""}, {"41 42 20 20 20 20 20 20 20", "AB"},
                 {"20 41 20 42 20 20 20 20 20", "A B"}};
    for (const auto &c : cases) {
        const QByteArray hex = head + c.nameHex;
        const MemoryRecord::Decoded d = MemoryRecord::decode(hex, QByteArray::fromHex(QByteArray(hex).replace(' ', "")));
        EXPECT_EQ(d.cells[MemoryRecord::Name], QString::fromLatin1(c.name)) << c.nameHex;
    }
}

TEST(MemoryRecordRequests, ReadRequestAndBlankFrame)
{
    // readRequest writes its first argument as the bank byte unchanged (3 gives 03) and its second
    // as a four-digit channel number (107 gives 01 07).
    EXPECT_EQ(MemoryRecord::readRequest(3, 1).bytes(), bytes("FEFE70001A00030001FD"));
    EXPECT_EQ(MemoryRecord::readRequest(3, 99).bytes(), bytes("FEFE70001A00030099FD"));
    EXPECT_EQ(MemoryRecord::readRequest(1, 107).bytes(), bytes("FEFE70001A00010107FD"));
    // blankFrame(2, 99) writes bank byte 03, the same byte frame() writes for bank index 2,
    // followed by channel 0099 and the FF blank marker.
    EXPECT_EQ(MemoryRecord::blankFrame(2, 99).bytes(), bytes("FEFE70001A00030099FFFD"));
}

// One table row replaces a single column of an otherwise valid split channel with a value the
// frame cannot carry.
struct UnbuildableCase {
    const char *name;
    int column;
    const char *text;
    bool codecReports; // Make2BCD's beep and message
};

// Values no field can carry: the frame is not buildable and is never sent.
const UnbuildableCase kUnbuildable[] = {
    {"FrequencyOfElevenDigits", 2, "99999999.000", false},
    {"NegativeFrequency", 2, "-7050.000", false},
    {"TransmitFrequencyOfElevenDigits", 12, "12345678.000", false},
    {"ToneOf1000Hz", 6, "1000.0", true},
    {"TransmitSideToneOf1000Hz", 15, "1000.0", true},
    {"CodeAbove9999", 8, "12345", true},
    {"FilterAbove255", 4, "256", false},
    // A filter byte means 1 to 3; 253 and 254 would be FDh and FEh.
    {"Filter4", 4, "4", false},
    {"Filter253", 4, "253", false},
    {"TransmitSideFilter254", 14, "254", false},
    {"LabelAbove9999", 0, "10000", true},
    {"NegativeLabel", 0, "-5", false},
};

void PrintTo(const UnbuildableCase &c, std::ostream *os) { *os << c.name; }

class UnbuildableTable : public ::testing::TestWithParam<UnbuildableCase> {
protected:
    RecordingUi ui;
};

TEST_P(UnbuildableTable, IsNotBuildable)
{
    const UnbuildableCase &c = GetParam();
    // Both sides start valid, so the one replaced column is the only reason the frame fails.
    // Column 0 is the label and is checked like the rest.
    QStringList cells = row(5, "X|7050.000|FM|1|Off|88.5|Off|-||Off|On|7050.000|FM|1|Off|Off|Off|-|Edit");
    cells[c.column] = QString::fromLatin1(c.text);
    EXPECT_FALSE(MemoryRecord::frame(cells, 5, 0).isBuildable());
    // Only values refused by Make2BCD beep and show its message. Every other refusal fails
    // silently.
    if (c.codecReports)
        EXPECT_EQ(ui.events, QStringList({"beep", "msg:Number to high in 'Make2BCD'"}));
    else
        EXPECT_TRUE(ui.events.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(MemoryRecord, UnbuildableTable, ::testing::ValuesIn(kUnbuildable),
                         [](const auto &info) { return std::string(info.param.name); });

// Ten nines is the largest frequency that fits. The table above shows eleven digits are refused.
TEST(MemoryRecordEncode, LargestFrequencyStillFits)
{
    QStringList cells = row(0, "X|9999999.999|CW|1|-|-|-|-||Off|Off");
    const CivFrame frame = MemoryRecord::frame(cells, 0, 0);
    ASSERT_TRUE(frame.isBuildable());
    // The receive frequency starts at byte 10, right after the byte that follows the channel
    // number, and takes five bytes.
    EXPECT_EQ(frame.bytes().mid(10, 5), bytes("9999999999"));
}

} // namespace
} // namespace velk::test
