/*
 * Plays the radio's set-mode items for tests. Every item starts with a blank value in its data
 * form and gets a handler on its own command prefix. A handler answers an empty payload with the
 * prefix and the stored value. Any other payload goes to answer, which stores it and counts a
 * write only when fits accepts it for that item's form and range, and refuses it otherwise.
 */
#include "support/SimulatedSetupStore.h"

#include <algorithm>

namespace velk::test {

namespace {

enum class Form { Index, Level, Offset, SplitOffset, CallSign };

constexpr int kMaxLevel = 255;
constexpr int kMaxOffset = 99990; // 9.999 MHz in 100 Hz units
constexpr int kCallSignLength = 10;

// Items not listed here are one-byte switch or choice indexes.
Form formOf(int item)
{
    switch (item) {
    case 17: case 18: case 19: case 20: case 21: case 46: case 49: case 65:
        return Form::Level;
    case 53:
        return Form::SplitOffset;
    case 55: case 56: case 57: case 58:
        return Form::Offset;
    case 37:
        return Form::CallSign;
    default:
        return Form::Index;
    }
}

// The highest setting of a switch or choice item.
int maxIndex(int item)
{
    switch (item) {
    case 22: case 35: case 51: case 60: case 64: case 73:
        return 2;
    case 74: case 75:
        return 20;
    default:
        return 1;
    }
}

// A blank is zero bytes in the form's length, or ten spaces for a call sign.
QByteArray blank(Form form)
{
    switch (form) {
    case Form::Index:
        return QByteArray(1, '\0');
    case Form::Level:
        return QByteArray(2, '\0');
    case Form::Offset:
        return QByteArray(3, '\0');
    case Form::SplitOffset:
        return QByteArray(4, '\0');
    case Form::CallSign:
        break;
    }
    return QByteArray(kCallSignLength, ' ');
}

bool isBcd(char byte) { return (byte & 0x0F) <= 9 && ((byte >> 4) & 0x0F) <= 9; }

// BCD bytes, most significant first; -1 when one is no BCD byte.
int bcdValue(const QByteArray &bytes)
{
    // Each byte adds two decimal digits, so 02 55 gives 255, while a byte such as 0Ah gives -1.
    int value = 0;
    for (char b : bytes) {
        if (!isBcd(b))
            return -1;
        value = value * 100 + SimulatedIc7000::fromBcd(b);
    }
    return value;
}

bool fits(int item, const QByteArray &data)
{
    switch (formOf(item)) {
    case Form::Index:
        return data.size() == 1 && bcdValue(data) >= 0 && bcdValue(data) <= maxIndex(item);
    case Form::Level:
        return data.size() == 2 && bcdValue(data) >= 0 && bcdValue(data) <= kMaxLevel;
    case Form::SplitOffset:
        // The fourth byte must be 0 or 1; the first three are checked as an offset, through item
        // 55's form.
        if (data.size() != 4 || (data.at(3) != 0 && data.at(3) != 1))
            return false;
        return fits(55, data.left(3));
    case Form::Offset: {
        // Offsets come least significant first, so they are reversed before reading: 90 99 09
        // becomes 09 99 90, which is 99990, the highest offset allowed.
        QByteArray msbFirst = data;
        std::reverse(msbFirst.begin(), msbFirst.end());
        return data.size() == 3 && bcdValue(msbFirst) >= 0 && bcdValue(msbFirst) <= kMaxOffset;
    }
    case Form::CallSign:
        // A call sign may be shorter than ten characters and is stored as sent, without padding;
        // only printable ASCII passes.
        return data.size() <= kCallSignLength
               && std::all_of(data.begin(), data.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
    }
    return false;
}

} // namespace

const std::vector<int> &SimulatedSetupStore::items()
{
    static const std::vector<int> all = [] {
        std::vector<int> v;
        // 70 items in two runs, 17 to 38 and 45 to 92.
        for (int item = 17; item <= 38; ++item)
            v.push_back(item);
        for (int item = 45; item <= 92; ++item)
            v.push_back(item);
        return v;
    }();
    return all;
}

SimulatedSetupStore::SimulatedSetupStore(SimulatedIc7000 &radio)
{
    for (int item : items()) {
        values_.insert(item, blank(formOf(item)));
        // The item number goes in as one BCD byte, so item 65 ends the prefix with 65h.
        const QByteArray prefix = QByteArray::fromHex("1A0500") + QByteArray(1, char(item / 10 * 16 + item % 10));
        radio.addHandler(prefix, [this, item, prefix](SimulatedIc7000 &, const QByteArray &data) {
            if (data.isEmpty())
                return prefix + values_.value(item);
            return answer(item, data);
        });
    }
}

QByteArray SimulatedSetupStore::answer(int item, const QByteArray &data)
{
    if (!fits(item, data))
        return SimulatedIc7000::nak();
    values_.insert(item, data);
    ++writes_;
    return SimulatedIc7000::ack();
}

} // namespace velk::test
