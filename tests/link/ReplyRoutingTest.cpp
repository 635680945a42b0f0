#include "RecordingParsers.h"
#include "link/ReceiveDispatcher.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

// Route one payload through the dispatcher as a complete frame.
QStringList routed(const char *payloadHex)
{
    test::RecordingParsers parsers;
    ReceiveDispatcher dispatcher(&parsers);
    dispatcher.receive(QByteArray::fromHex(QByteArray("FEFE0070") + payloadHex + "FD"));
    return parsers.calls;
}

QStringList cwThenSetup(const QString &hex) { return {"GetCW " + hex, "GetSetup " + hex}; }

TEST(ReplyRouting, FirstMatchingRowTakesTheReply)
{
    const struct {
        const char *hex;
        QStringList calls;
    } cases[] = {
        {"1A 00 01 00 05 FF", {"GetMemory 1A 00 01 00 05 FF"}},
        {"1A 00 01 00 05", {"GetMemory 1A 00 01 00 05"}},
        {"1A 01 05 01", {"GetVFO 1A 01 05 01"}},
        {"1A 02 01 41", {"GetCW 1A 02 01 41"}},
        {"16 12 02", {"GetAGCx 16 12 02"}},
        {"1A 03 10", {"GetFilterWidth 1A 03 10"}},
        {"1A 04 05", {"GetAGCTime 1A 04 05"}},
        {"1A 06 01", {"GetAudio 1A 06 01"}},
        {"1A 07 01", {"GetFilterShape 1A 07 01"}},
        // Ranges hold both bounds and nothing beside them.
        {"14 14 00 01", cwThenSetup("14 14 00 01")},
        {"14 15 00 01", {"GetAudio 14 15 00 01"}},
        {"14 17 01 28", {"GetAudio 14 17 01 28"}},
        {"14 18 01 28", cwThenSetup("14 18 01 28")},
        {"16 43 01", cwThenSetup("16 43 01")},
        {"16 44 01", {"GetAudio 16 44 01"}},
        {"16 46 00", {"GetAudio 16 46 00"}},
        {"16 47 01", cwThenSetup("16 47 01")},
        {"1A 05 00 02 01", cwThenSetup("1A 05 00 02 01")},
        {"1A 05 00 03 01", {"GetAudio 1A 05 00 03 01"}},
        {"1A 05 00 08 01", {"GetAudio 1A 05 00 08 01"}},
        {"1A 05 00 09 01", cwThenSetup("1A 05 00 09 01")},
        {"1A 05 00 03", {"GetAudio 1A 05 00 03"}},
        // The four single items of the audio tab, and their neighbours.
        {"1A 05 00 15 00 01", {"GetAudio 1A 05 00 15 00 01"}},
        {"1A 05 01 17 01", {"GetAudio 1A 05 01 17 01"}},
        {"1A 05 00 94 01", {"GetAudio 1A 05 00 94 01"}},
        {"1A 05 00 16 01", {"GetAudio 1A 05 00 16 01"}},
        {"1A 05 00 17 01", cwThenSetup("1A 05 00 17 01")},
        {"1A 05 01 15 01", cwThenSetup("1A 05 01 15 01")},
        // Shorter than the compared width: matches no row.
        {"1A", cwThenSetup("1A")},
        {"1A 05 00", cwThenSetup("1A 05 00")},
        {"14", cwThenSetup("14")},
        {"1A 08 01", cwThenSetup("1A 08 01")},
        // The unasked frequency report is not a reply to 03h.
        {"00 00 00 10 14 00", cwThenSetup("00 00 00 10 14 00")},
        {"05 00 00 10 14 00", cwThenSetup("05 00 00 10 14 00")},
        // The context rows call no tab parser.
        {"03 00 00 10 14 00", {}},
        {"03", {}},
        {"04", {}},
        {"01 03 02", {}},
        {"06 03 01", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(routed(c.hex), c.calls) << c.hex;
}

} // namespace
} // namespace velk
