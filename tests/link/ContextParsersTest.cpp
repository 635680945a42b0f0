/*
 * Checks how ReceiveDispatcher keeps its mode, filter and frequency context. GetMode and GetQRG
 * read a reply given as blank-separated hex fields and change the context only when the field
 * count is exact. receive sets the same context from whole frames.
 */
#include "link/ReceiveDispatcher.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

// The second field becomes modex and the third filterx, whatever the first field holds. The seed
// values 7 and 2 show that any other field count leaves both unchanged.
TEST(GetMode, OnlyThreeFieldsSetModeAndFilter)
{
    const struct {
        const char *hex;
        int modex;
        int filterx;
    } cases[] = {
        {"04 03 02", 3, 2},
        {"06 03 01", 3, 1},
        {"01 05 01", 5, 1},
        {"04 08 03", 8, 3},
        // Other field counts leave the context as it was (7, 2).
        {"04 05", 7, 2},
        {"04", 7, 2},
        {"06", 7, 2},
        {"06 03 01 00", 7, 2},
        {"", 7, 2},
    };
    for (const auto &c : cases) {
        ReceiveDispatcher dispatcher;
        dispatcher.setModex(7);
        dispatcher.setFilterx(2);
        dispatcher.GetMode(c.hex);
        EXPECT_EQ(dispatcher.modex(), c.modex) << c.hex;
        EXPECT_EQ(dispatcher.filterx(), c.filterx) << c.hex;
    }
}

// The five fields after the first are BCD pairs, least significant first. For example, 00 00 10 14
// 00 read in reverse is 14 10 00 00, which is 14100000 Hz.
TEST(GetQRG, SixFieldsGiveHertzLeastSignificantFirst)
{
    const struct {
        const char *hex;
        int frequ;
    } cases[] = {
        {"03 00 00 10 14 00", 14100000},
        {"03 00 00 00 46 01", 146000000},
        {"03 00 00 00 00 00", 0},
        {"03 90 78 56 34 12", 1234567890},
        // Other field counts leave frequ as it was (7050000).
        {"03 00 00 10 14", 7050000},
        {"03", 7050000},
        {"03 00 00 10 14 00 00", 7050000},
        // Beyond an int; far above the transceiver's range.
        {"03 99 99 99 99 99", 7050000},
    };
    for (const auto &c : cases) {
        ReceiveDispatcher dispatcher;
        // Seeds a known frequency first: 07 05 00 00 after reversal, or 7050000 Hz. A reply that
        // is not taken then shows as no change.
        dispatcher.GetQRG("03 00 00 05 07 00");
        ASSERT_EQ(dispatcher.frequ(), 7050000);
        dispatcher.GetQRG(c.hex);
        EXPECT_EQ(dispatcher.frequ(), c.frequ) << c.hex;
    }
}

// Frames set the context whichever header order they carry, including one missing a preamble byte.
// A command 00 with frequency fields, or a lone 04, leaves the defaults of 0.
TEST(ContextFromFrames, EchoesAndRepliesSetTheContext)
{
    const struct {
        const char *frame;
        int modex;
        int filterx;
        int frequ;
    } cases[] = {
        {"FE FE 70 00 06 03 01 FD", 3, 1, 0},
        {"FE 00 70 04 03 02 FD", 3, 2, 0},
        {"FE FE 00 70 01 02 03 FD", 2, 3, 0},
        {"FE FE 00 70 03 00 00 10 14 00 FD", 0, 0, 14100000},
        {"FE FE 00 70 00 00 00 10 14 00 FD", 0, 0, 0},
        {"FE FE 70 00 04 FD", 0, 0, 0},
    };
    for (const auto &c : cases) {
        ReceiveDispatcher dispatcher;
        dispatcher.receive(QByteArray::fromHex(c.frame));
        EXPECT_EQ(dispatcher.modex(), c.modex) << c.frame;
        EXPECT_EQ(dispatcher.filterx(), c.filterx) << c.frame;
        EXPECT_EQ(dispatcher.frequ(), c.frequ) << c.frame;
    }
}

} // namespace
} // namespace velk
