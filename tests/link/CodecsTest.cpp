/*
 * Checks the link's small codecs, one table at a time. It covers decimal-to-BCD bytes and their
 * range checks, mode codes and mode names in both directions, and band lookup from a frequency in
 * kHz. It also covers padding with blanks to a width and cutting characters or bytes off either
 * end. The BCD tests also check what the UI sees, because only a value that is too high beeps and
 * reports.
 */
#include "link/Codecs.h"
#include "support/RecordingUi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace velk {
namespace {

// QByteArray::fromHex skips the blanks, so "02 55" and "0255" give the same bytes.
QByteArray bytes(const char *hex) { return QByteArray::fromHex(hex); }

TEST(BcdCodec, OneByteDigits)
{
    const struct {
        int n;
        const char *hex;
    } cases[] = {
        {0, "00"}, {7, "07"}, {10, "10"}, {80, "80"}, {92, "92"}, {99, "99"},
    };
    test::RecordingUi ui;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Make1BCD(c.n), bytes(c.hex));
    }
    EXPECT_TRUE(ui.events.isEmpty());
}

// Each pair of decimal digits becomes one byte, high pair first: 255 is padded to 0255 and gives
// the bytes 02 55.
TEST(BcdCodec, TwoBytesHighPairFirst)
{
    const struct {
        int n;
        const char *hex;
    } cases[] = {
        {0, "0000"}, {92, "0092"}, {255, "0255"}, {8099, "8099"}, {9999, "9999"},
    };
    test::RecordingUi ui;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Make2BCD(c.n), bytes(c.hex));
    }
    EXPECT_TRUE(ui.events.isEmpty());
}

TEST(BcdCodec, TooHighBeepsThenReportsAndGivesNothing)
{
    const struct {
        std::function<QByteArray(int)> make;
        int n;
        const char *message;
    } cases[] = {
        {Make1BCD, 100, "Number to high in 'Make1BCD'"},
        {Make1BCD, 2147483647, "Number to high in 'Make1BCD'"},
        {Make2BCD, 10000, "Number to high in 'Make2BCD'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        test::RecordingUi ui;
        EXPECT_TRUE(c.make(c.n).isEmpty());
        EXPECT_EQ(ui.events, QStringList({"beep", QStringLiteral("msg:") + c.message}));
    }
}

// Every negative value, down to the smallest int, yields an empty result with no beep or message,
// unlike a value that is too high.
TEST(BcdCodec, NegativeGivesNothingSilently)
{
    test::RecordingUi ui;
    for (int n : {-1, -5, -99, -100, -1234, -2147483647 - 1}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Make1BCD(n).isEmpty());
        EXPECT_TRUE(Make2BCD(n).isEmpty());
    }
    EXPECT_TRUE(ui.events.isEmpty());
}

TEST(ModeCodec, CodeToText)
{
    const QStringList texts{"LSB", "USB", "AM", "CW", "RTTY", "FM", "WFM", "CW-R", "RTTY-R"};
    for (int code = 0; code < texts.size(); ++code) {
        EXPECT_EQ(XtoMode(code), texts[code]);
        EXPECT_EQ(MakeICOMxMode(texts[code]), code);
    }
    for (int code : {9, 10, 15, -1})
        EXPECT_TRUE(XtoMode(code).isEmpty()) << code;
}

// Names match regardless of case, and the data modes LSB-D, USB-D, AM-D and FM-D map to 10, 11, 12
// and 15. Any other name gives 0, the code of LSB, including RTTY-D, CW-D, the empty name and one
// with a trailing blank.
TEST(ModeCodec, TextToCodeIgnoresCaseAndFallsBackToLsb)
{
    const struct {
        const char *text;
        int xMode;
    } cases[] = {
        {"usb", 1}, {"cw-r", 7}, {"Rtty-R", 8},
        {"LSB-D", 10}, {"USB-D", 11}, {"AM-D", 12}, {"FM-D", 15}, {"fm-d", 15},
        {"RTTY-D", 0}, {"CW-D", 0}, {"", 0}, {"Blank", 0}, {"USB ", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MakeICOMxMode(QString::fromLatin1(c.text)), c.xMode) << c.text;
}

// Both edges belong to the band: 1800 and 2000 kHz give band 1, while 1799.999 and 2000.001 give
// -1. Gaps between bands, zero, negatives and NaN also give -1.
TEST(BandTable, EdgesBelongToTheBand)
{
    const struct {
        double kHz;
        int band;
    } cases[] = {
        {1800, 1}, {2000, 1}, {1799.999, -1}, {2000.001, -1},
        {7300, 3}, {14100, 5}, {18068, 6}, {146000, 11},
        {5000, -1}, {430000, -1}, {0, -1}, {-1800, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QRGtoxBand(c.kHz), c.band) << c.kHz;
    EXPECT_EQ(QRGtoxBand(std::nan("")), -1);
}

// FillRight pads with blanks after the text and FillLeft before it, up to n. Text longer than n
// keeps its first n characters in both.
TEST(Padding, FillRightAndFillLeftCutTheEnd)
{
    const struct {
        const char *s;
        int n;
        const char *right;
        const char *left;
    } cases[] = {
        {"AB", 4, "AB  ", "  AB"},
        {"ABCDEF", 4, "ABCD", "ABCD"},
        {"ABCD", 4, "ABCD", "ABCD"},
        {"", 3, "   ", "   "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(FillRight(QString::fromLatin1(c.s), c.n), QString::fromLatin1(c.right));
        EXPECT_EQ(FillLeft(QString::fromLatin1(c.s), c.n), QString::fromLatin1(c.left));
    }
}

// UnLeft drops the first n characters and UnRight the last n. An n equal to or beyond the length
// gives an empty result, and an n of 0 returns the input unchanged.
TEST(Cutting, UnLeftAndUnRightOnTextAndBytes)
{
    const struct {
        const char *s;
        int n;
        const char *unLeft;
        const char *unRight;
    } cases[] = {
        {"ABCDE", 2, "CDE", "ABC"},
        {"ABCDE", 1, "BCDE", "ABCD"},
        {"AB", 2, "", ""},
        {"A", 1, "", ""},
        {"", 1, "", ""},
        {"ABCDE", 0, "ABCDE", "ABCDE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.s).arg(c.n).toStdString());
        EXPECT_EQ(Stringfunktionen::UnLeft(QByteArray(c.s), c.n), QByteArray(c.unLeft));
        EXPECT_EQ(Stringfunktionen::UnRight(QByteArray(c.s), c.n), QByteArray(c.unRight));
        EXPECT_EQ(Stringfunktionen::UnLeft(QString::fromLatin1(c.s), c.n), QString::fromLatin1(c.unLeft));
        EXPECT_EQ(Stringfunktionen::UnRight(QString::fromLatin1(c.s), c.n), QString::fromLatin1(c.unRight));
    }
}

// UnLeft by 4 strips FE FE 00 70 and UnRight by 1 strips FD, leaving the payload. C4 and E9 each
// count as a single byte.
TEST(Cutting, BytesAboveSevenFhCountOnce)
{
    const QByteArray frame = bytes("FEFE00701A0201C4E9FD");
    EXPECT_EQ(Stringfunktionen::UnRight(Stringfunktionen::UnLeft(frame, 4), 1), bytes("1A0201C4E9"));
}

} // namespace
} // namespace velk
