/*
 * Checks how mode-item numbers and percentage levels are packed into radio command frames. Values
 * go out as BCD digits between the fixed header and the FD end byte. A percentage maps onto the 0
 * to 255 level scale and back without loss, and a value outside its range gives a frame that
 * reports itself unbuildable.
 */
#include "link/SetModeItem.h"
#include "support/RecordingUi.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(SetModeItem, FrameCarriesTheItemAsTwoBcdBytes)
{
    EXPECT_EQ(SetModeFrame(92).byte(1).bytes(), QByteArray::fromHex("fefe70001a05009201fd"));
    EXPECT_EQ(SetModeFrame(119).bytes(), QByteArray::fromHex("fefe70001a050119fd"));
    test::RecordingUi ui;
    EXPECT_FALSE(SetModeFrame(-1).isBuildable());
}

TEST(LevelPercent, KnownValuesBothWays)
{
    const struct {
        int percent;
        const char *hex;
    } cases[] = {{0, "0000"}, {1, "0003"}, {2, "0006"}, {20, "0051"}, {50, "0128"}, {99, "0253"}, {100, "0255"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.percent);
        CivFrame frame(0x14);
        AppendLevel(frame, c.percent);
        EXPECT_EQ(frame.bytes(), QByteArray::fromHex(QByteArray("fefe700014") + c.hex + "fd"));
    }
    const struct {
        int level, percent;
    } shown[] = {{0, 0}, {51, 20}, {127, 49}, {128, 50}, {254, 99}, {255, 100}};
    for (const auto &c : shown)
        EXPECT_EQ(PercentFromLevel(c.level), c.percent) << c.level;
}

TEST(LevelPercent, EveryPercentageSurvivesARoundTrip)
{
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(PercentFromLevel(LevelFromPercent(p)), p) << p;
}

TEST(LevelPercent, OutOfRangeIsNeverSent)
{
    for (int p : {-1, 101})
        EXPECT_EQ(LevelFromPercent(p), -1) << p;
    for (int l : {-1, 256})
        EXPECT_EQ(PercentFromLevel(l), -1) << l;
    test::RecordingUi ui;
    CivFrame frame(0x14);
    EXPECT_FALSE(AppendLevel(frame, 101).isBuildable());
    CivFrame low(0x14);
    EXPECT_FALSE(AppendLevel(low, -1).isBuildable());
}

} // namespace
} // namespace velk
