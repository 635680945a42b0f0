// The audio settings on the line, without widgets: the frames the read and
// the write send, and GetAudio's decoding of answers and echoes.
#include "audio/AudioItems.h"

#include "support/RecordingUi.h"

#include <gtest/gtest.h>

namespace velk::test {
namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The reply text of a frame as the radio echoes it: its payload in hex.
QByteArray echoText(const CivFrame &frame)
{
    const QByteArray bytes = frame.bytes();
    return bytes.mid(4, bytes.size() - 5).toHex(' ').toUpper();
}

int positionOf(const char *control, int index)
{
    for (int i = 0; i < kAudioItemCount; ++i)
        if (QByteArray(kAudioItems[size_t(i)].control) == control && kAudioItems[size_t(i)].index == index)
            return i;
    return -1;
}

TEST(AudioReply, DecodesEachFormAndIgnoresWrongFieldCountsAndValuesOutOfRange)
{
    struct Case {
        const char *reply;
        const char *control; // nullptr: nothing decoded
        int index;
        int value;
    };
    const Case cases[] = {
        // The selected bandwidth: three fields.
        {"1A 06 02", "PopupTBW", 6, 2},
        {"1A 06 00", "PopupTBW", 6, 0},
        {"1A 06", nullptr, 0, 0},
        {"1A 06 03", nullptr, 0, 0},
        {"1A 06 02 00", nullptr, 0, 0},
        // Bandwidth edges: items 03 to 08, five fields.
        {"1A 05 00 03 01", "PopupTBW", 0, 1},
        {"1A 05 00 05 03", "PopupTBW", 2, 3},
        {"1A 05 00 08 03", "PopupTBW", 5, 3},
        {"1A 05 00 05", nullptr, 0, 0},
        {"1A 05 00 04 04", nullptr, 0, 0},
        {"1A 05 00 09 01", nullptr, 0, 0},
        {"1A 05 00 02 01", nullptr, 0, 0},
        // Levels 14 15 to 14 17: four fields, shown rounded down.
        {"14 15 00 00", "SliderAudio", 0, 0},
        {"14 16 01 28", "SliderAudio", 1, 50},
        {"14 17 02 55", "SliderAudio", 2, 100},
        {"14 15 01 27", "SliderAudio", 0, 49},
        {"14 15 00 51", "SliderAudio", 0, 20},
        {"14 15 02 56", nullptr, 0, 0},
        {"14 15 99 99", nullptr, 0, 0},
        {"14 15 01", nullptr, 0, 0},
        {"14 15", nullptr, 0, 0},
        {"14 18 01 28", nullptr, 0, 0},
        {"14 14 01 28", nullptr, 0, 0},
        // CW side tone, a level in a set-mode item: six fields.
        {"1A 05 00 15 00 51", "SliderAudio", 4, 20},
        {"1A 05 00 15 02 55", "SliderAudio", 4, 100},
        {"1A 05 00 15 00", nullptr, 0, 0},
        {"1A 05 00 15 02 56", nullptr, 0, 0},
        // VOX delay 0 to 20 and compressor level 0 to 10: five fields.
        {"1A 05 01 17 12", "SliderAudio", 3, 12},
        {"1A 05 01 17 20", "SliderAudio", 3, 20},
        {"1A 05 01 17 21", nullptr, 0, 0},
        {"1A 05 01 17", nullptr, 0, 0},
        {"1A 05 00 94 07", "SliderAudio", 5, 7},
        {"1A 05 00 94 10", "SliderAudio", 5, 10},
        {"1A 05 00 94 11", nullptr, 0, 0},
        // The switches.
        {"1A 05 00 16 01", "PopLimiter", -1, 1},
        {"1A 05 00 16 02", nullptr, 0, 0},
        {"16 44 01", "PopCompressor", -1, 1},
        {"16 45 01", "PopTXMonitor", -1, 1},
        {"16 46 00", "PopVOX", -1, 0},
        {"16 44 01 00", nullptr, 0, 0},
        {"16 46 02", nullptr, 0, 0},
        {"16 47 01", nullptr, 0, 0},
        {"16 45", nullptr, 0, 0},
        // A field that is no BCD number is no value.
        {"1A 06 0A", nullptr, 0, 0},
        {"14 15 00 5A", nullptr, 0, 0},
        {"1A 05 01 17 1F", nullptr, 0, 0},
        // Other groups' replies.
        {"1A 05 00 92 01", nullptr, 0, 0},
        {"1A 05 01 16 01", nullptr, 0, 0},
        {"", nullptr, 0, 0},
        {"FB", nullptr, 0, 0},
    };
    for (const Case &c : cases) {
        const auto decoded = DecodeAudioReply(QByteArray(c.reply));
        if (!c.control) {
            EXPECT_FALSE(decoded.has_value()) << c.reply;
            continue;
        }
        ASSERT_TRUE(decoded.has_value()) << c.reply;
        EXPECT_EQ(*decoded, (AudioValue{positionOf(c.control, c.index), c.value})) << c.reply;
    }
}

TEST(AudioReply, EveryPercentageSurvivesAWriteAndItsEcho)
{
    for (const AudioItem &item : kAudioItems) {
        if (item.data != AudioData::Level)
            continue;
        for (int p = 0; p <= 100; ++p) {
            const CivFrame frame = AudioWriteFrame(item, p);
            ASSERT_TRUE(frame.isBuildable()) << item.key << " " << p;
            const auto decoded = DecodeAudioReply(echoText(frame));
            ASSERT_TRUE(decoded.has_value()) << item.key << " " << p;
            EXPECT_EQ(decoded->value, p) << item.key;
        }
    }
}

TEST(AudioFrames, WriteFramesCarryTheValueInTheItemsForm)
{
    struct Case {
        const char *control;
        int index;
        int value;
        const char *frame; // nullptr: not buildable
    };
    const Case cases[] = {
        {"PopupTBW", 0, 0, "FE FE 70 00 1A 05 00 03 00 FD"},
        {"PopupTBW", 1, 3, "FE FE 70 00 1A 05 00 04 03 FD"},
        {"PopupTBW", 6, 2, "FE FE 70 00 1A 06 02 FD"},
        {"SliderAudio", 0, 0, "FE FE 70 00 14 15 00 00 FD"},
        {"SliderAudio", 0, 20, "FE FE 70 00 14 15 00 51 FD"},
        {"SliderAudio", 4, 1, "FE FE 70 00 1A 05 00 15 00 03 FD"},
        {"SliderAudio", 4, 50, "FE FE 70 00 1A 05 00 15 01 28 FD"},
        {"SliderAudio", 4, 99, "FE FE 70 00 1A 05 00 15 02 53 FD"},
        {"SliderAudio", 4, 100, "FE FE 70 00 1A 05 00 15 02 55 FD"},
        {"SliderAudio", 3, 15, "FE FE 70 00 1A 05 01 17 15 FD"},
        {"SliderAudio", 5, 10, "FE FE 70 00 1A 05 00 94 10 FD"},
        {"PopTXMonitor", -1, 1, "FE FE 70 00 16 45 01 FD"},
        {"PopLimiter", -1, 1, "FE FE 70 00 1A 05 00 16 01 FD"},
        // No index of -1 and no value beyond the control's range.
        {"PopupTBW", 2, -1, nullptr},
        {"PopupTBW", 6, 3, nullptr},
        {"SliderAudio", 1, 101, nullptr},
        {"SliderAudio", 3, 21, nullptr},
        {"SliderAudio", 5, 11, nullptr},
        {"PopVOX", -1, 2, nullptr},
    };
    RecordingUi ui;
    for (const Case &c : cases) {
        const int at = positionOf(c.control, c.index);
        ASSERT_GE(at, 0) << c.control << c.index;
        const CivFrame frame = AudioWriteFrame(kAudioItems[size_t(at)], c.value);
        if (c.frame)
            EXPECT_EQ(frame.bytes(), hex(c.frame)) << c.control << c.index << " " << c.value;
        else
            EXPECT_FALSE(frame.isBuildable()) << c.control << c.index << " " << c.value;
    }
    EXPECT_TRUE(ui.events.isEmpty()); // a value out of range is refused quietly
}

} // namespace
} // namespace velk::test
