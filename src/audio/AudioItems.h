#pragma once

#include "link/CivFrame.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace velk {

// How a setting's value travels on the line.
enum class AudioData {
    Index, // a pop-up's index as one byte
    Bcd1,  // one BCD byte
    Level, // a percentage as its level 0 to 255 in two BCD bytes
};

enum class AudioControlKind { Pop, Slider };

// One setting of the "Audio" tab: the control that holds it, where it lives
// on the line, its preference key and its built-in default.
struct AudioItem {
    const char *control;
    int index; // member of a control array, -1 for none
    AudioControlKind kind;
    int maximum; // every value runs from 0
    // A set-mode item (1A 05 and the item number), or a command byte with
    // its sub-command; either number goes out in BCD.
    bool setMode;
    int command;
    int number;
    AudioData data;
    const char *key;
    int resetValue; // -1: "Reset" leaves the control alone
};

inline constexpr int kAudioItemCount = 17;

// In the order the read and the write send them.
inline constexpr std::array<AudioItem, kAudioItemCount> kAudioItems{{
    {"PopupTBW", 0, AudioControlKind::Pop, 3, true, 0x1A, 3, AudioData::Index, "TBW.0", 0},
    {"PopupTBW", 1, AudioControlKind::Pop, 3, true, 0x1A, 4, AudioData::Index, "TBW.1", 3},
    {"PopupTBW", 2, AudioControlKind::Pop, 3, true, 0x1A, 5, AudioData::Index, "TBW.2", 2},
    {"PopupTBW", 3, AudioControlKind::Pop, 3, true, 0x1A, 6, AudioData::Index, "TBW.3", 1},
    {"PopupTBW", 4, AudioControlKind::Pop, 3, true, 0x1A, 7, AudioData::Index, "TBW.4", 3},
    {"PopupTBW", 5, AudioControlKind::Pop, 3, true, 0x1A, 8, AudioData::Index, "TBW.5", 0},
    {"PopupTBW", 6, AudioControlKind::Pop, 2, false, 0x1A, 6, AudioData::Index, "TBW.6", -1},
    {"SliderAudio", 0, AudioControlKind::Slider, 100, false, 0x14, 15, AudioData::Level, "AudioSlider.0", 50},
    {"SliderAudio", 1, AudioControlKind::Slider, 100, false, 0x14, 16, AudioData::Level, "AudioSlider.1", 50},
    {"SliderAudio", 2, AudioControlKind::Slider, 100, false, 0x14, 17, AudioData::Level, "AudioSlider.2", 50},
    {"SliderAudio", 3, AudioControlKind::Slider, 20, true, 0x1A, 117, AudioData::Bcd1, "AudioSlider.3", 2},
    {"SliderAudio", 4, AudioControlKind::Slider, 100, true, 0x1A, 15, AudioData::Level, "AudioSlider.4", 50},
    {"SliderAudio", 5, AudioControlKind::Slider, 10, true, 0x1A, 94, AudioData::Bcd1, "AudioSlider.5", 5},
    {"PopCompressor", -1, AudioControlKind::Pop, 1, false, 0x16, 44, AudioData::Index, "AudioComp", 0},
    {"PopTXMonitor", -1, AudioControlKind::Pop, 1, false, 0x16, 45, AudioData::Index, "AudioTXMon", 0},
    {"PopVOX", -1, AudioControlKind::Pop, 1, false, 0x16, 46, AudioData::Index, "AudioVOX", 0},
    {"PopLimiter", -1, AudioControlKind::Pop, 1, true, 0x1A, 16, AudioData::Index, "AudioCWLimit", 1},
}};

// Positions in kAudioItems in the order the defaults file keeps the keys.
inline constexpr std::array<int, kAudioItemCount> kAudioKeyOrder{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 13, 15,
};
// Positions in kAudioItems in the order "Reset" sets them; the selected
// bandwidth has no default.
inline constexpr std::array<int, kAudioItemCount - 1> kAudioResetOrder{
    7, 8, 9, 10, 11, 12, 16, 13, 14, 15, 0, 1, 2, 3, 4, 5,
};

bool AudioValueInRange(const AudioItem &item, int value);

// The request that asks for the setting.
CivFrame AudioReadFrame(const AudioItem &item);
// The frame that sets it; a value outside the control's range makes the
// frame not buildable, so it is never sent.
CivFrame AudioWriteFrame(const AudioItem &item, int value);

// A decoded answer: the item's position in kAudioItems and the control's
// new value.
struct AudioValue {
    int item;
    int value;
    bool operator==(const AudioValue &) const = default;
};

// GetAudio's decoding, reply text in ("14 15 01 28"), value out. Takes the
// answer to a read and the echo of a write; the echo of a read request has
// too few fields and gives nothing, as does a value outside the control's
// range or a field that is not BCD.
std::optional<AudioValue> DecodeAudioReply(const QByteArray &replyHex);

} // namespace velk
