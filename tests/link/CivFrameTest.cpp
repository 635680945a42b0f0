/*
 * Builds CI-V frames case by case and checks each against a table: the expected hex of the whole
 * frame, whether it can be built, and the beeps and messages raised while building. A frame starts
 * FE FE 70 00, carries the command and the fields in call order, and ends FD. A second table
 * checks that no byte after that preamble may be FDh or FEh, whichever builder call adds it.
 */
#include "link/CivFrame.h"
#include "support/RecordingUi.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace velk {
namespace {

// One row of the table. build returns the finished frame, and ui lists the recorded events in
// order: each beep as "beep" and each message as "msg:" followed by its text.
struct FrameCase {
    const char *name;
    std::function<CivFrame()> build;
    const char *bytes; // hex; only checked for buildable frames
    bool buildable;
    QStringList ui;
};

TEST(CivFrame, BuildsByteByByteAndMarksFieldsThatCannotBeEncoded)
{
    // The second row traced: command 1A, bytes 05 and 00, then bcd1(92) adds the single byte 92,
    // then 01, giving FEFE70001A05009201FD. In the next row, bcd2(105) adds 01 05.
    const FrameCase cases[] = {
        {"command only", [] { return CivFrame(0x03); }, "FEFE700003FD", true, {}},
        {"transceive item", [] { return CivFrame(0x1A).byte(0x05).byte(0x00).bcd1(92).byte(0x01); },
         "FEFE70001A05009201FD", true, {}},
        {"memory channel", [] { return CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(105); },
         "FEFE70001A00010105FD", true, {}},
        {"text and high bytes kept as they are",
         [] { return CivFrame(0x1A).byte(0x02).byte(0xFF).text("A\x80\xE9"); }, "FEFE70001A02FF4180E9FD", true, {}},
        {"codec result appended as given", [] { return CivFrame(0x14).encoded(QByteArray::fromHex("0255").right(1)); },
         "FEFE70001455FD", true, {}},
        {"1-byte BCD out of range", [] { return CivFrame(0x1A).bcd1(100).byte(0x01); }, "", false,
         {"beep", "msg:Number to high in 'Make1BCD'"}},
        {"2-byte BCD out of range", [] { return CivFrame(0x14).byte(0x01).bcd2(10000); }, "", false,
         {"beep", "msg:Number to high in 'Make2BCD'"}},
        {"byte value above 255", [] { return CivFrame(0x14).byte(256); }, "", false, {}},
        {"byte value -1", [] { return CivFrame(0x14).byte(-1); }, "", false, {}},
        {"command out of range", [] { return CivFrame(-1); }, "", false, {}},
    };
    for (const FrameCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Made fresh for each row before build runs, so only that row's events are compared.
        test::RecordingUi ui;
        const CivFrame frame = c.build();
        EXPECT_EQ(frame.isBuildable(), c.buildable);
        // An unbuildable frame has no bytes worth comparing, so only its flag and its events are
        // checked.
        if (c.buildable) {
            EXPECT_EQ(frame.bytes().toHex().toUpper(), QByteArray(c.bytes));
        }
        EXPECT_EQ(ui.events, c.ui);
    }
}

// FDh ends a frame on the line and FEh starts one: neither may stand after
// the preamble, whichever way a byte gets in. Every other value may.
TEST(CivFrame, NoByteAfterThePreambleMayEndOrStartAFrame)
{
    const struct {
        const char *name;
        std::function<CivFrame()> build;
        bool buildable;
    } cases[] = {
        {"FDh as a byte", [] { return CivFrame(0x1A).byte(0x00).byte(0xFD); }, false},
        {"FEh as a byte", [] { return CivFrame(0x1A).byte(0x00).byte(0xFE); }, false},
        {"FDh as the command", [] { return CivFrame(0xFD); }, false},
        {"FEh in a codec result", [] { return CivFrame(0x1A).encoded(QByteArray::fromHex("01FE02")); }, false},
        {"FDh in text", [] { return CivFrame(0x1A).byte(0x02).text("AB\xFD"); }, false},
        {"FEh in text", [] { return CivFrame(0x1A).byte(0x02).text("\xFE"); }, false},
        {"blank mark FFh and filler FCh", [] { return CivFrame(0x1A).byte(0xFF).byte(0xFC).text("\xFF"); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::RecordingUi ui;
        EXPECT_EQ(c.build().isBuildable(), c.buildable);
        // Unlike an out-of-range BCD value, a forbidden byte fails the frame without any beep or
        // message.
        EXPECT_TRUE(ui.events.isEmpty());
    }
}

} // namespace
} // namespace velk
