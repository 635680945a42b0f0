// The value lists, the reply decoding under its context, and the frames of
// the transfer steps, without widgets.
#include "filters/FilterCodec.h"
#include "filters/FilterPlans.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

// Each row pairs a member and a list index with the text the list must hold there. Index 9 and
// index 10 of member 1 straddle the change from "500" to "600", and index 40 is the last of member
// 1's items.
TEST(FilterLists, IndexIsTheWireValueAtTheListEnds)
{
    const struct {
        int member;
        int index;
        const char *width;
    } widths[] = {
        {1, 0, "50"}, {1, 9, "500"}, {1, 10, "600"}, {1, 40, "3600"}, {8, 34, "3000"},
        {4, 31, "2700"}, {10, 0, "200"}, {10, 49, "10000"}, {12, 44, "9000"},
    };
    // The index checked here is the same number the decoders accept and the steps send, so each
    // list position is its wire value.
    for (const auto &c : widths)
        EXPECT_EQ(WidthItems(c.member).value(c.index), QString::fromLatin1(c.width)) << c.member << " " << c.index;
    // The six members with a shape box share a 41-item length, RTTY member 5 has 32 items and AM
    // member 11 has 50. These lengths are why the decoders below refuse 41, 32 and 50.
    for (int member : {1, 2, 3, 7, 8, 9})
        EXPECT_EQ(WidthItems(member).size(), 41) << member;
    EXPECT_EQ(WidthItems(5).size(), 32);
    EXPECT_EQ(WidthItems(11).size(), 50);

    // Each AGC list holds 14 items, indices 0 to 13, but the texts differ by member: index 1 is
    // "0.1" for member 1 and "0.3" for member 10.
    EXPECT_EQ(AgcItems(1).size(), 14);
    EXPECT_EQ(AgcItems(1).at(1), QStringLiteral("0.1"));
    EXPECT_EQ(AgcItems(9).at(13), QStringLiteral("6.0"));
    EXPECT_EQ(AgcItems(10).at(1), QStringLiteral("0.3"));
    EXPECT_EQ(AgcItems(12).at(13), QStringLiteral("8.0"));
    // Members outside 1 to 12 give an empty list rather than borrowing another member's list.
    EXPECT_TRUE(WidthItems(0).isEmpty());
    EXPECT_TRUE(AgcItems(13).isEmpty());
}

// The width and shape member follows the context's mode and filter. Mode 3 gives members 1 to 3,
// mode 4 gives 4 to 6, mode 1 gives 7 to 9 and mode 2 gives 10 to 12, so {4, 3, 0} lands on member
// 6. The AGC member follows the mode and the third field, the AGC speed, in the same way.
TEST(FilterDecoding, ContextSelectsTheMemberAndOnlyListItemsAreTaken)
{
    using T = FilterValue::Target;
    const struct {
        const char *reply;
        FilterContext context;
        T target;
        int member;
        int value;
    } cases[] = {
        // Widths: each mode row, each filter.
        {"1A 03 34", {3, 2, 0}, T::PopWidth, 2, 34},
        {"1A 03 40", {3, 1, 0}, T::PopWidth, 1, 40},
        {"1A 03 31", {4, 3, 0}, T::PopWidth, 6, 31},
        {"1A 03 34", {1, 3, 0}, T::PopWidth, 9, 34},
        {"1A 03 00", {1, 1, 0}, T::PopWidth, 7, 0},
        {"1A 03 49", {2, 1, 0}, T::PopWidth, 10, 49},
        {"1A 03 12", {2, 3, 0}, T::PopWidth, 12, 12},
        // Past the row's list, no row (LSB, FM, CW-R), filter outside 1 to 3.
        {"1A 03 41", {3, 1, 0}, T::None, 0, 0},
        {"1A 03 32", {4, 1, 0}, T::None, 0, 0},
        {"1A 03 50", {2, 2, 0}, T::None, 0, 0},
        {"1A 03 34", {0, 1, 0}, T::None, 0, 0},
        {"1A 03 34", {5, 1, 0}, T::None, 0, 0},
        {"1A 03 34", {7, 1, 0}, T::None, 0, 0},
        {"1A 03 34", {3, 0, 0}, T::None, 0, 0},
        {"1A 03 34", {3, 4, 0}, T::None, 0, 0},
        // The request's echo and other field counts.
        {"1A 03", {3, 1, 0}, T::None, 0, 0},
        {"1A 03 00 34", {3, 1, 0}, T::None, 0, 0},
        // Shapes: 01 soft, anything else sharp; CW and SSB only.
        {"1A 07 01", {3, 1, 0}, T::CheckSharp, 1, 0},
        {"1A 07 00", {3, 1, 0}, T::CheckSharp, 1, 1},
        {"1A 07 02", {3, 3, 0}, T::CheckSharp, 3, 1},
        {"1A 07 01", {1, 2, 0}, T::CheckSharp, 8, 0},
        {"1A 07 00", {4, 1, 0}, T::None, 0, 0},
        {"1A 07 00", {2, 1, 0}, T::None, 0, 0},
        {"1A 07 00", {3, 0, 0}, T::None, 0, 0},
        {"1A 07", {3, 1, 0}, T::None, 0, 0},
        // Time constants by mode and AGC speed; the filter plays no part.
        {"1A 04 13", {2, 0, 3}, T::PopAGC, 12, 13},
        {"1A 04 13", {3, 0, 1}, T::PopAGC, 1, 13},
        {"1A 04 00", {4, 2, 2}, T::PopAGC, 5, 0},
        {"1A 04 07", {1, 2, 3}, T::PopAGC, 9, 7},
        {"1A 04 14", {3, 2, 1}, T::None, 0, 0},
        {"1A 04 05", {3, 2, 0}, T::None, 0, 0},
        {"1A 04 05", {3, 2, 4}, T::None, 0, 0},
        {"1A 04 05", {8, 2, 1}, T::None, 0, 0},
        {"1A 04", {3, 2, 1}, T::None, 0, 0},
    };
    for (const auto &c : cases) {
        const QByteArray reply(c.reply);
        // The reply's first two fields pick the decoder, and every reply that starts with neither
        // prefix goes to DecodeAGCTime.
        const FilterValue v = reply.startsWith("1A 03")   ? DecodeFilterWidth(reply, c.context)
                              : reply.startsWith("1A 07") ? DecodeFilterShape(reply, c.context)
                                                          : DecodeAGCTime(reply, c.context);
        // The label carries the reply and all three context fields, so a failing row can be told
        // apart from its neighbours.
        const std::string where = std::string(c.reply) + " mode " + std::to_string(c.context.modex) + " col " +
                                  std::to_string(c.context.filterx) + "/" + std::to_string(c.context.AGCx);
        EXPECT_EQ(v.target, c.target) << where;
        // For a row expecting None, only the target is checked.
        if (c.target != T::None) {
            EXPECT_EQ(v.member, c.member) << where;
            EXPECT_EQ(v.value, c.value) << where;
        }
    }
}

// A speed reply is taken only with exactly three fields. The bare request "16 12" and a four-field
// reply are refused, and so is a third field with more than two digits.
TEST(FilterDecoding, AgcSpeedComesFromThreeFieldsOnly)
{
    const struct {
        const char *reply;
        bool taken;
        int speed;
    } cases[] = {
        {"16 12 03", true, 3}, {"16 12 01", true, 1}, {"16 12", false, 0}, {"16 12 02 00", false, 0},
        // Digits beyond a byte's two cannot overflow the speed.
        {"16 12 99999999999", false, 0},
    };
    for (const auto &c : cases) {
        const FilterValue v = DecodeAGCx(c.reply);
        // A taken reply is marked by the AGCx target; its value is the speed itself, not a list
        // index.
        EXPECT_EQ(v.target == FilterValue::AGCx, c.taken) << c.reply;
        if (c.taken) {
            EXPECT_EQ(v.value, c.speed) << c.reply;
        }
    }
}

// StepFrame wraps each body between FE FE 70 00 and FD. A value goes out as two decimal digits in
// one byte, so index 16 becomes byte 16 hex. A shape is inverted on the way out: checked 1 sends
// 00 and unchecked 0 sends 01.
TEST(FilterSteps, ValuesTravelAsBcdAndAnIndexOutsideTheListIsNotBuilt)
{
    // The saved context is mode 5, filter 1 and AGC speed 3. RestoreMode builds "06 05 01" from it
    // and RestoreAgcSpeed builds "16 12 03", whatever value the row passes.
    const SavedContext saved{5, 1, 3};
    const struct {
        TransferStep step;
        int value;
        const char *body; // nullptr: not buildable
    } cases[] = {
        {{.kind = TransferStep::SendWidth, .member = 1}, 16, "1A 03 16"},
        {{.kind = TransferStep::SendWidth, .member = 10}, 44, "1A 03 44"},
        {{.kind = TransferStep::SendWidth, .member = 4}, 31, "1A 03 31"},
        {{.kind = TransferStep::SendWidth, .member = 4}, 32, nullptr},
        {{.kind = TransferStep::SendWidth, .member = 7}, -1, nullptr},
        {{.kind = TransferStep::SendShape, .member = 1}, 1, "1A 07 00"},
        {{.kind = TransferStep::SendShape, .member = 9}, 0, "1A 07 01"},
        {{.kind = TransferStep::SendAgcTime, .member = 9}, 13, "1A 04 13"},
        {{.kind = TransferStep::SendAgcTime, .member = 2}, 0, "1A 04 00"},
        {{.kind = TransferStep::SendAgcTime, .member = 2}, 14, nullptr},
        {{.kind = TransferStep::SendAgcTime, .member = 2}, -1, nullptr},
        {{TransferStep::RestoreMode}, 0, "06 05 01"},
        {{TransferStep::RestoreAgcSpeed}, 0, "16 12 03"},
        {{TransferStep::TransceiveOn}, 0, "1A 05 00 92 01"},
    };
    for (const auto &c : cases) {
        const CivFrame frame = StepFrame(c.step, c.value, saved);
        const std::string where = std::to_string(c.step.kind) + " " + std::to_string(c.value);
        // ASSERT ends the test at the first row whose buildability differs, so bytes() is never
        // compared for a frame that was not built.
        ASSERT_EQ(frame.isBuildable(), c.body != nullptr) << where;
        if (c.body) {
            // The expected bytes come from hex text with its spaces dropped, e.g. "1A 03 44"
            // becomes FE FE 70 00 1A 03 44 FD.
            EXPECT_EQ(frame.bytes(), QByteArray::fromHex(QByteArray("FEFE7000") + QByteArray(c.body).replace(' ', "") + "FD"))
                << where;
        }
    }
}

} // namespace
} // namespace velk
