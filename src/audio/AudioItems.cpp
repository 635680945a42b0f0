/*
 * Builds the request and set frames for the Audio tab's settings and turns reply text back into an
 * item position and a control value. Decoding matches a reply against each item's request text,
 * which is built once and cached. It then checks the field count against the item's data size and
 * converts the data fields, rejecting values outside the control's range.
 */
#include "audio/AudioItems.h"

#include "link/ReplyFields.h"
#include "link/SetModeItem.h"

#include <algorithm>

namespace velk {

namespace {

constexpr int kFramePrefixBytes = 4; // FE FE 70 00

// A level takes two data bytes; every other kind takes one.
int dataBytes(const AudioItem &item) { return item.data == AudioData::Level ? 2 : 1; }

// The request bytes as reply text, "1A 05 00 03": what an answer starts with.
QByteArray requestText(const AudioItem &item)
{
    const QByteArray frame = AudioReadFrame(item).bytes();
    // Drops the four prefix bytes and the last byte, then writes the rest as spaced upper-case
    // hex, the form the reply text arrives in.
    return frame.mid(kFramePrefixBytes, frame.size() - kFramePrefixBytes - 1).toHex(' ').toUpper();
}

const std::array<QByteArray, kAudioItemCount> &requestTexts()
{
    // Built on first use in kAudioItems order, so entry i is the text of item i.
    static const std::array<QByteArray, kAudioItemCount> texts = [] {
        std::array<QByteArray, kAudioItemCount> t;
        for (int i = 0; i < kAudioItemCount; ++i)
            t[size_t(i)] = requestText(kAudioItems[size_t(i)]);
        return t;
    }();
    return texts;
}

} // namespace

bool AudioValueInRange(const AudioItem &item, int value) { return value >= 0 && value <= item.maximum; }

CivFrame AudioReadFrame(const AudioItem &item)
{
    // A set-mode item goes out as SetModeFrame with its number; any other item carries its command
    // with the number as one BCD byte.
    if (item.setMode)
        return SetModeFrame(item.number);
    CivFrame frame(item.command);
    frame.bcd1(item.number);
    return frame;
}

CivFrame AudioWriteFrame(const AudioItem &item, int value)
{
    CivFrame frame = AudioReadFrame(item);
    if (!AudioValueInRange(item, value))
        return frame.encoded({});
    switch (item.data) {
    case AudioData::Index:
        return frame.byte(value);
    case AudioData::Bcd1:
        return frame.bcd1(value);
    case AudioData::Level:
        return AppendLevel(frame, value);
    }
    return frame;
}

std::optional<AudioValue> DecodeAudioReply(const QByteArray &replyHex)
{
    const auto &texts = requestTexts();
    // Items are tried in kAudioItems order, and the first whose request text starts the reply
    // decides the result.
    for (int i = 0; i < kAudioItemCount; ++i) {
        const QByteArray &prefix = texts[size_t(i)];
        if (!replyHex.startsWith(prefix))
            continue;
        const AudioItem &item = kAudioItems[size_t(i)];
        const ReplyFields fields(replyHex);
        // For "14 15" (one space) first is 3; a level item then needs exactly 4 fields, as in "14
        // 15 01 28", and reads fields 3 and 4 together.
        const int first = int(prefix.count(' ')) + 2; // the first data field
        if (fields.count() != first - 1 + dataBytes(item))
            return std::nullopt; // the echo of a read request, or a stray
        const std::optional<qint64> number =
            item.data == AudioData::Level ? fields.joinedValue({first, first + 1}) : fields.value(first);
        if (!number)
            return std::nullopt;
        // Clamping comes before the range check: a level above 256 becomes 256, and any other
        // value above maximum becomes maximum + 1, which the check rejects, so a large number
        // cannot overflow int.
        const int value = item.data == AudioData::Level
                              ? PercentFromLevel(int(std::min<qint64>(*number, 256)))
                              : int(std::min<qint64>(*number, item.maximum + 1));
        if (!AudioValueInRange(item, value))
            return std::nullopt;
        return AudioValue{i, value};
    }
    return std::nullopt;
}

} // namespace velk
