// The register frames and their decoding, without widgets: reply text in,
// row cells out; row cells in, frames out.
#include "registers/RegisterContents.h"

#include "support/RecordingUi.h"

#include <gtest/gtest.h>

namespace velk::test {
namespace {

using R = RegisterContents;

// Turns spaced hex text such as "FE FE 70 00" into raw bytes by dropping the spaces first.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// "1A 01", band, register, then the block's 17 fields.
QByteArray reply(const char *bandAndRegister, const char *block)
{
    // Builds reply text, not bytes: decode takes the spaced hex text and parses it itself.
    return QByteArray("1A 01 ") + bandAndRegister + ' ' + block;
}

// Cells 1 to 8 of a row, written "qrg|mode|filter|rx|tx|dtcs|code|dup".
QStringList cells(const char *columns)
{
    // Cell 0 gets a placeholder label and the given columns follow as cells 1 onward; empty cells
    // pad the list to R::kColumns, so every column index exists even when the column string is
    // short.
    QStringList out = QStringList{QStringLiteral("label")} + QString::fromLatin1(columns).split(QLatin1Char('|'));
    while (out.size() < R::kColumns)
        out << QString();
    return out;
}

struct DecodeCase {
    const char *name;
    QByteArray replyHex;
    int row;             // -1: no row changes
    const char *columns; // cells 1 to 8
};

void PrintTo(const DecodeCase &c, std::ostream *os) { *os << c.name; }

// A row is (band - 1) * 3 + (register - 1), so "05 02" gives 4 * 3 + 1 = 13 and "11 01" gives 10 *
// 3 + 0 = 30. An unknown mode still decodes with an empty mode cell. Cases with row -1 must be
// rejected: an echo without a block, 16 or 18 fields instead of 17, band 00, 14 or the non-decimal
// 0A, register 00 or 04, and a non-decimal digit in the frequency or in the code.
const DecodeCase kDecodes[] = {
    {"UsbRowOf20m", reply("05 02", "00 50 10 14 00 01 02 00 00 08 85 00 08 85 00 00 23"), 13,
     "14105.000|USB|2|-|-|-|-|"},
    {"FmToneSquelchDupPlus", reply("11 01", "00 00 50 45 01 05 01 22 00 08 85 00 10 00 00 00 23"), 30,
     "145500.000|FM|1|100.0|88.5|Off|-|DUP+"},
    {"FmRepeaterToneDupMinus", reply("11 02", "00 00 70 45 01 05 01 11 00 06 70 00 08 85 00 00 23"), 31,
     "145700.000|FM|1|Off|67.0|Off|-|DUP-"},
    {"FmNoTone", reply("09 01", "00 00 60 29 00 05 03 00 00 08 85 00 08 85 00 00 23"), 24,
     "29600.000|FM|3|Off|Off|Off|-|"},
    {"FmDtcsNR", reply("12 01", "00 00 00 39 04 05 01 13 00 08 85 00 08 85 01 00 23"), 33,
     "439000.000|FM|1|Off|Off|NR|023|DUP-"},
    {"FmDtcsRN", reply("12 02", "00 00 00 39 04 05 01 03 00 08 85 00 08 85 10 07 54"), 34,
     "439000.000|FM|1|Off|Off|RN|754|"},
    {"FmDtcsRRDupPlus", reply("12 03", "00 00 00 39 04 05 01 23 00 08 85 00 08 85 11 04 11"), 35,
     "439000.000|FM|1|Off|Off|RR|411|DUP+"},
    {"FmDtcsNN", reply("10 03", "00 00 00 51 00 05 01 03 00 08 85 00 08 85 00 02 05"), 29,
     "51000.000|FM|1|Off|Off|NN|205|"},
    {"WfmHasNoTones", reply("13 01", "00 00 00 00 01 06 01 02 00 08 85 00 10 00 00 00 23"), 36,
     "100000.000|WFM|1|-|-|-|-|"},
    {"UnknownModeCode", reply("13 03", "00 00 00 00 01 09 01 02 00 08 85 00 10 00 00 00 23"), 38,
     "100000.000||1|-|-|-|-|"},
    {"Band10IsTheSixMetreBand", reply("10 01", "00 00 10 50 00 01 02 00 00 08 85 00 08 85 00 00 23"), 27,
     "50100.000|USB|2|-|-|-|-|"},
    {"EchoOfARequest", "1A 01 05 02", -1, ""},
    {"ShortReply", reply("05 02", "00 50 10 14 00 01 02 00 00 08 85 00 08 85 00 00"), -1, ""},
    {"LongReply", reply("05 02", "00 50 10 14 00 01 02 00 00 08 85 00 08 85 00 00 23 00"), -1, ""},
    {"BandZero", reply("00 01", "00 50 10 14 00 01 02 00 00 08 85 00 08 85 00 00 23"), -1, ""},
    {"BandFourteen", reply("14 01", "00 50 10 14 00 01 02 00 00 08 85 00 08 85 00 00 23"), -1, ""},
    {"BandInHex", reply("0A 01", "00 50 10 14 00 01 02 00 00 08 85 00 08 85 00 00 23"), -1, ""},
    {"RegisterZeroOfBandTwo", reply("02 00", "00 50 10 14 00 01 02 00 00 08 85 00 08 85 00 00 23"), -1, ""},
    {"RegisterFour", reply("02 04", "00 50 10 14 00 01 02 00 00 08 85 00 08 85 00 00 23"), -1, ""},
    {"HexDigitInTheFrequency", reply("05 02", "00 50 1F 14 00 01 02 00 00 08 85 00 08 85 00 00 23"), -1, ""},
    {"HexDigitInTheCode", reply("12 01", "00 00 00 39 04 05 01 13 00 08 85 00 08 85 01 00 2B"), -1, ""},
};

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesTheRowAndItsCells)
{
    const DecodeCase &c = GetParam();
    const std::optional<R::Decoded> d = R::decode(c.replyHex);
    // For the rejection cases only the absence of a result is checked.
    if (c.row < 0) {
        EXPECT_FALSE(d.has_value());
        return;
    }
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->row, c.row);
    QStringList want = cells(c.columns);
    // decode leaves the label cell empty, while cells() filled it with a placeholder, so the
    // expectation is cleared to match.
    want[R::Label].clear();
    EXPECT_EQ(d->cells, want);
}

// The name lambda labels each instance after its case, so a failure reads
// "Replies/Decode.GivesTheRowAndItsCells/UsbRowOf20m" rather than an index.
INSTANTIATE_TEST_SUITE_P(Replies, Decode, ::testing::ValuesIn(kDecodes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RegisterFrames, ReadRequestsCarryTheBandAsBcd)
{
    // Band 10 is sent as the byte 0x10, not 0x0A, and register 1 as 0x01, between the fixed head
    // and the closing FD.
    EXPECT_EQ(R::readRequest(10, 1).bytes(), hex("FE FE 70 00 1A 01 10 01 FD"));
    EXPECT_EQ(R::readRequest(13, 3).bytes(), hex("FE FE 70 00 1A 01 13 03 FD"));
}

struct WriteCase {
    const char *name;
    int row;
    const char *columns;
    const char *frame; // empty: not buildable
};

void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }

// writeFrame maps the row back to band and register as decode does, so row 12 becomes "05 01".
// "USB-D" yields the same mode byte as "USB", and "7050,5" is taken as 7050.5 kHz. A TX tone of
// 1000.0 or a filter of 4 or 253 must make the frame unbuildable.
const WriteCase kWrites[] = {
    {"UsbOf20m", 12, "14195.000|USB|2|-|-|-|-|", "05 01 00 50 19 14 00 01 02 00 00 08 85 00 08 85 00 00 23"},
    {"DataModeGoesAsItsMode", 13, "14195.000|USB-D|1|-|-|-|-|", "05 02 00 50 19 14 00 01 01 00 00 08 85 00 08 85 00 00 23"},
    {"RepeaterToneWithDupMinus", 30, "145600.000|FM|1|Off|88.5|Off|-|DUP-",
     "11 01 00 00 60 45 01 05 01 11 00 08 85 00 08 85 00 00 23"},
    {"ToneSquelchAsReadBack", 31, "145600.000|FM|1|100.0|100.0|Off|-|", "11 02 00 00 60 45 01 05 01 02 00 10 00 00 10 00 00 00 23"},
    {"DtcsRnOnGene", 38, "100000.000|FM|1|Off|Off|RN|754|DUP+", "13 03 00 00 00 00 01 05 01 23 00 08 85 00 08 85 10 07 54"},
    {"CommaInTheFrequency", 6, "7050,5|LSB|3|-|-|-|-|", "03 01 00 05 05 07 00 00 03 00 00 08 85 00 08 85 00 00 23"},
    {"ToneTooHigh", 30, "145600.000|FM|1|Off|1000.0|Off|-|", ""},
    {"Filter4", 12, "14195.000|USB|4|-|-|-|-|", ""},
    {"Filter253", 12, "14195.000|USB|253|-|-|-|-|", ""},
};

class Write : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Write, BuildsTheRegisterFrame)
{
    RecordingUi ui;
    const WriteCase &c = GetParam();
    const CivFrame frame = R::writeFrame(cells(c.columns), c.row);
    // An empty frame text marks a row that must not yield a buildable frame.
    if (*c.frame == '\0') {
        EXPECT_FALSE(frame.isBuildable());
        return;
    }
    ASSERT_TRUE(frame.isBuildable());
    // The expected frame is the fixed head, the case's body and the closing FD, in that order.
    EXPECT_EQ(frame.bytes(), hex("FE FE 70 00 1A 01") + hex(c.frame) + hex("FD"));
}

INSTANTIATE_TEST_SUITE_P(Rows, Write, ::testing::ValuesIn(kWrites),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RegisterFrames, WhatIsWrittenReadsBackAsTheSameCells)
{
    for (const WriteCase &c : kWrites) {
        // Skipped are the unbuildable rows, "USB-D", which decodes back as "USB", and the comma
        // frequency, which decodes back written with a point.
        if (*c.frame == '\0' || QByteArray(c.columns).contains("USB-D") || QByteArray(c.columns).contains(','))
            continue;
        const QByteArray frame = R::writeFrame(cells(c.columns), c.row).bytes();
        // Drops the four head bytes and the closing FD, then renders the rest as upper-case spaced
        // hex, the same text form decode takes as a reply.
        const std::optional<R::Decoded> d = R::decode(frame.mid(4, frame.size() - 5).toHex(' ').toUpper());
        ASSERT_TRUE(d.has_value()) << c.name;
        EXPECT_EQ(d->row, c.row) << c.name;
        // Cells 1 to 8 are compared; the label is left out since decode leaves it empty.
        EXPECT_EQ(d->cells.mid(R::Qrg, 8), cells(c.columns).mid(R::Qrg, 8)) << c.name;
    }
}

struct LiveCase {
    const char *name;
    const char *columns;
    std::vector<const char *> frames; // bodies after FE FE 70 00
};

void PrintTo(const LiveCase &c, std::ostream *os) { *os << c.name; }

// liveFrames yields frames that are sent one after another, and each case fixes both their count
// and their order. The DTCS rows yield one frame more than the others, and a DTCS row with an
// empty code still ends with a code frame.
const LiveCase kLives[] = {
    {"RepeaterToneDupMinus", "145600.000|FM|1|Off|88.5|Off|-|DUP-",
     {"00 00 00 60 45 01", "01 05 01", "0F 11", "1B 00 00 08 85", "1B 01 00 08 85", "16 42 01", "16 43 00", "16 4B 00"}},
    {"ToneSquelch", "145600.000|FM|2|100.0|100.0|Off|-|",
     {"00 00 00 60 45 01", "01 05 02", "0F 10", "1B 00 00 10 00", "1B 01 00 10 00", "16 42 01", "16 43 01", "16 4B 00"}},
    {"DtcsRn754", "439000.000|FM|1|Off|Off|RN|754|DUP+",
     {"00 00 00 00 39 04", "01 05 01", "0F 12", "1B 00 00 08 85", "1B 01 00 08 85", "16 42 00", "16 43 00", "16 4B 01",
      "1B 02 10 07 54"}},
    {"DtcsWithoutCode", "439000.000|FM|1|Off|Off|NR||",
     {"00 00 00 00 39 04", "01 05 01", "0F 10", "1B 00 00 08 85", "1B 01 00 08 85", "16 42 00", "16 43 00", "16 4B 01",
      "1B 02 01 00 00"}},
    {"UsbData", "14195.000|USB-D|3|-|-|-|-|",
     {"00 00 50 19 14 00", "01 01 03", "0F 10", "1B 00 00 08 85", "1B 01 00 08 85", "16 42 00", "16 43 00", "16 4B 00"}},
};

class Live : public ::testing::TestWithParam<LiveCase> {};

TEST_P(Live, SetsTheVfoInOrder)
{
    const LiveCase &c = GetParam();
    const std::vector<CivFrame> frames = R::liveFrames(cells(c.columns));
    // A count mismatch stops the case before the two lists are indexed side by side.
    ASSERT_EQ(frames.size(), c.frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].bytes(), hex("FE FE 70 00") + hex(c.frames[i]) + hex("FD")) << i;
}

INSTANTIATE_TEST_SUITE_P(Rows, Live, ::testing::ValuesIn(kLives),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RegisterBands, RowsFollowTheBandAndRegister)
{
    // Labels join band name and register number; R::row and R::bandOfRow are checked as inverses
    // on each sample, and row -1, meaning no selection, maps to band 0.
    const struct {
        int row;
        const char *label;
        int band, reg;
    } rows[] = {{0, "160m/1", 1, 1}, {13, "20m/2", 5, 2}, {27, "6m/1", 10, 1}, {34, "70cm/2", 12, 2},
                {36, "Gene/1", 13, 1}, {38, "Gene/3", 13, 3}};
    for (const auto &r : rows) {
        EXPECT_EQ(R::label(r.row), QString::fromLatin1(r.label));
        EXPECT_EQ(R::row(r.band, r.reg), r.row);
        EXPECT_EQ(R::bandOfRow(r.row), r.band);
    }
    EXPECT_EQ(R::bandOfRow(-1), 0);
}

TEST(RegisterBands, TheReportedFrequencyNamesTheCurrentBand)
{
    // Frequencies in hertz: both 20m edges, 14000000 and 14350000, count as band 5, while one
    // hertz above, as well as 0 and 5000000, fall to band 13 because no listed band holds them.
    const struct {
        qint64 hz;
        int band;
    } cases[] = {{14195000, 5}, {14000000, 5}, {14350000, 5}, {14350001, 13}, {1800000, 1}, {146000000, 11},
                 {432100000, 12}, {400000000, 12}, {470000000, 12}, {0, 13}, {100000000, 13}, {5000000, 13}};
    for (const auto &c : cases)
        EXPECT_EQ(R::bandOfFrequency(c.hz), c.band) << c.hz;
}

TEST(RegisterBands, UseAcceptsOnlyTheRowsBand)
{
    using U = R::UseCheck;
    // A band-5 row accepts 14000 to 14350 kHz inclusive, and band 0 refuses everything as
    // NotForBand. Band 13 accepts from 30 kHz up to just below 300000 kHz, except frequencies of
    // other bands such as 14100 or 435000, and gives OutOfRange outside that span.
    const struct {
        double kHz;
        int band;
        U result;
    } cases[] = {
        {14000, 5, U::Accepted},       {14350, 5, U::Accepted},          {13999.999, 5, U::NotForBand},
        {14350.001, 5, U::NotForBand}, {7000.5, 3, U::Accepted},         {14.2, 5, U::NotForBand},
        {14100, 0, U::NotForBand},     {0, 0, U::NotForBand},            {430000, 12, U::Accepted},
        {470000, 12, U::Accepted},     {145000, 12, U::NotForBand},      {399999.999, 12, U::NotForBand},
        {100000, 13, U::Accepted},     {15000, 13, U::Accepted},         {30, 13, U::Accepted},
        {14100, 13, U::NotForBand},    {435000, 13, U::NotForBand},      {29.999, 13, U::OutOfRange},
        {0, 13, U::OutOfRange},        {300000, 13, U::OutOfRange},      {600000, 13, U::OutOfRange},
    };
    for (const auto &c : cases)
        EXPECT_EQ(R::checkUse(c.kHz, c.band), c.result) << c.kHz << " on band " << c.band;
}

} // namespace
} // namespace velk::test
