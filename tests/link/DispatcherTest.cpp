/*
 * Feeds byte reads into ReceiveDispatcher and checks how it cuts them into frames. Each test looks
 * at which parser calls follow and in what order, what the UI reports, and which partial bytes
 * stay in serin for the next read. The dispatcher copes with filler bytes, a lost or extra
 * preamble byte and a lost terminator. It reports stray bytes outside a frame as a communication
 * error. Parsers get each payload both as upper-case hex text and as raw bytes.
 */
#include "link/ReceiveDispatcher.h"
#include "RecordingParsers.h"
#include "support/RecordingUi.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

QByteArray bytes(const char *hex) { return QByteArray::fromHex(hex); }

// The events one bad frame raises, a beep and then the message; two bad frames expect this list
// twice.
const QStringList commError{"beep", "msg:Communication Error !"};

// Each entry of reads goes to its own receive call, so a frame can be split across calls. serin is
// the hex expected to be left waiting after the last call.
struct FramingCase {
    const char *name;
    QList<const char *> reads; // hex, one entry per read
    QStringList calls;
    QStringList ui;
    const char *serin; // hex
};

TEST(ReceiveFraming, CutsRepairsAndDropsFrames)
{
    // When a frame loses its FD, its bytes up to the next preamble are dropped with no UI event. A
    // stray byte before a preamble, or a lone FD, drops that frame with a communication error. An
    // empty payload, or a bare FB or FA, goes to both GetCW and GetSetup.
    const FramingCase cases[] = {
        {"one frame", {"FE FE 00 70 1A 03 10 FD"}, {"GetFilterWidth 1A 03 10"}, {}, ""},
        {"split over reads",
         {"FE FE 00", "70 1A 03", "10 FD"}, {"GetFilterWidth 1A 03 10"}, {}, ""},
        {"several in one read, in order",
         {"FE FE 00 70 1A 03 10 FD FE FE 00 70 1A 04 05 FD FE FE 00 70 16 12 02 FD"},
         {"GetFilterWidth 1A 03 10", "GetAGCTime 1A 04 05", "GetAGCx 16 12 02"}, {}, ""},
        {"tail of the next frame waits",
         {"FE FE 00 70 1A 03 10 FD FE FE 00 70 1A"}, {"GetFilterWidth 1A 03 10"}, {}, "FE FE 00 70 1A"},
        {"unfinished frame waits", {"FE FE 00 70 1A 03"}, {}, {}, "FE FE 00 70 1A 03"},
        {"empty read", {""}, {}, {}, ""},
        {"filler bytes", {"FC FC FE FE 00 70 1A 07 01 FD"}, {"GetFilterShape 1A 07 01"}, {}, ""},
        {"filler in an earlier read", {"FC", "FC FE FE 00 70 1A 07 01 FD"}, {"GetFilterShape 1A 07 01"}, {}, ""},
        {"lost first preamble byte", {"FE 00 70 1A 07 01 FD"}, {"GetFilterShape 1A 07 01"}, {}, ""},
        {"triple preamble", {"FE FE FE 00 70 1A 07 01 FD"}, {"GetFilterShape 1A 07 01"}, {}, ""},
        // A frame that lost its terminator runs into the next one: its bytes
        // are no reply, and the next frame is handled as usual.
        {"lost terminator", {"FE FE 00 70 1A 02 01 44 45 FE FE 70 00 1A 02 02 FD"}, {"GetCW 1A 02 02"}, {}, ""},
        {"lost terminator, over reads", {"FE FE 00 70 1A 02 01 44", "45 FE", "FE 70 00 1A 03 10 FD"},
         {"GetFilterWidth 1A 03 10"}, {}, ""},
        {"lost terminators, only the last frame is whole",
         {"FE FE 00 70 1A 03 10 FE FE 00 70 1A 04 05 FE FE 00 70 16 12 02 FD"}, {"GetAGCx 16 12 02"}, {}, ""},
        {"lost terminator and first preamble byte",
         {"FE 00 70 1A 05 00 53 00 FE FE 00 70 1A 07 01 FD"}, {"GetFilterShape 1A 07 01"}, {}, ""},
        {"lost terminator, filler before the next preamble",
         {"FE FE 00 70 1A 02 01 44 FC FC FE FE 00 70 1A 04 05 FD"}, {"GetAGCTime 1A 04 05"}, {}, ""},
        {"garbage before the preamble, next frame still handled",
         {"00 FE FE 00 70 1A 03 10 FD FE FE 00 70 1A 04 05 FD"}, {"GetAGCTime 1A 04 05"}, commError, ""},
        {"lone terminator", {"FD FE FE 00 70 1A 04 05 FD"}, {"GetAGCTime 1A 04 05"}, commError, ""},
        {"both preamble bytes lost", {"00 70 1A 04 05 FD"}, {}, commError, ""},
        {"two bad frames beep twice", {"FD 01 FD"}, {}, commError + commError, ""},
        {"no payload", {"FE FE 70 00 FD"}, {"GetCW", "GetSetup"}, {}, ""},
        {"frame shorter than its header", {"FE FE 00 FD"}, {"GetCW", "GetSetup"}, {}, ""},
        {"preamble and terminator only", {"FE FD"}, {"GetCW", "GetSetup"}, {}, ""},
        {"acknowledgements", {"FE FE 00 70 FB FD FE FE 00 70 FA FD"},
         {"GetCW FB", "GetSetup FB", "GetCW FA", "GetSetup FA"}, {}, ""},
        {"bytes above 7Fh", {"FE FE E0 70 1A 02 01 C4 E9 FD"}, {"GetCW 1A 02 01 C4 E9"}, {}, ""},
    };
    for (const FramingCase &c : cases) {
        SCOPED_TRACE(c.name);
        test::RecordingUi ui;
        test::RecordingParsers parsers;
        ReceiveDispatcher dispatcher(&parsers);
        for (const char *read : c.reads)
            dispatcher.receive(bytes(read));
        EXPECT_EQ(parsers.calls, c.calls);
        EXPECT_EQ(ui.events, c.ui);
        // Whatever follows the last FD stays buffered, such as the start of a frame whose end has
        // not arrived yet.
        EXPECT_EQ(dispatcher.serin(), bytes(c.serin));
    }
}

// Besides the hex text, parsers get the payload bytes unchanged: everything between the four-byte
// header and FD.
TEST(ReceiveFraming, RawPayloadIsTheBytesAsTheyCame)
{
    test::RecordingParsers parsers;
    ReceiveDispatcher dispatcher(&parsers);
    dispatcher.receive(bytes("FE FE 00 70 1A 02 01 C4 E9 20 FD FE FE 00 70 1A 00 01 00 05 FF FD"));
    EXPECT_EQ(parsers.raws, QList<QByteArray>({bytes("1A 02 01 C4 E9 20"), bytes("1A 00 01 00 05 FF")}));
}

TEST(ReceiveFraming, PartialFrameIsKeptBetweenReads)
{
    test::RecordingParsers parsers;
    ReceiveDispatcher dispatcher(&parsers);
    dispatcher.receive(bytes("FE FE 00 70 1A 03"));
    EXPECT_EQ(dispatcher.serin(), bytes("FE FE 00 70 1A 03"));
    dispatcher.receive(bytes("10 FD FE"));
    EXPECT_EQ(parsers.calls, QStringList{"GetFilterWidth 1A 03 10"});
    // The FE after the second read's FD is kept as the start of the next frame.
    EXPECT_EQ(dispatcher.serin(), bytes("FE"));
}

// Without parsers, replies are still cut and the context still follows them, so the mode frame 06
// 03 01 sets modex to 3.
TEST(ReceiveFraming, WithoutParsersFramesAreStillCut)
{
    ReceiveDispatcher dispatcher;
    dispatcher.receive(bytes("FE FE 00 70 1A 05 00 92 01 FD FE FE 00 70 06 03 01 FD FE"));
    EXPECT_EQ(dispatcher.modex(), 3);
    EXPECT_EQ(dispatcher.serin(), bytes("FE"));
}

// Empty bytes give empty text. Otherwise each byte becomes two upper-case hex digits, with one
// blank between bytes and none at the ends.
TEST(ReplyHexForm, UpperCaseTwoDigitsOneBlank)
{
    const struct {
        const char *raw;
        const char *hex;
    } cases[] = {
        {"", ""},
        {"0A", "0A"},
        {"1a050003 01", "1A 05 00 03 01"},
        {"ff80fe00", "FF 80 FE 00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToReplyHex(bytes(c.raw)), QByteArray(c.hex)) << c.raw;
}

} // namespace
} // namespace velk
