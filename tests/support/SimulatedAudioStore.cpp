/*
 * Serves the audio items in the table through handlers registered on the simulated radio. Each
 * handler answers a read with the bytes held under its command, and checks a write for width, BCD
 * digits and maximum before storing it and counting it. value and setValue convert between numbers
 * and BCD stored high pair first, in the radio's own store.
 */
#include "support/SimulatedAudioStore.h"

#include <algorithm>
#include <array>

namespace velk::test {

struct SimulatedAudioStore::Item {
    const char *command; // hex
    int width;           // value bytes
    int maximum;
};

namespace {

// Each entry is a command in hex, the number of value bytes and the largest value. For example,
// 1A06 takes one byte up to 2, and 1415 takes two bytes up to 255.
constexpr std::array<SimulatedAudioStore::Item, 17> kItems{{
    {"1A050003", 1, 3}, {"1A050004", 1, 3}, {"1A050005", 1, 3}, {"1A050006", 1, 3},
    {"1A050007", 1, 3}, {"1A050008", 1, 3}, {"1A06", 1, 2},     {"1415", 2, 255},
    {"1416", 2, 255},   {"1417", 2, 255},   {"1A050117", 1, 20}, {"1A050015", 2, 255},
    {"1A050094", 1, 10}, {"1644", 1, 1},    {"1645", 1, 1},     {"1646", 1, 1},
    {"1A050016", 1, 1},
}};

// BCD bytes, high pair first, as a number; -1 when a nibble is not a digit.
int bcdValue(const QByteArray &bytes)
{
    int n = 0;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Any nibble above 9 makes the whole value -1, which answer treats as a refused write.
        if ((b >> 4) > 9 || (b & 0x0F) > 9)
            return -1;
        // Each byte adds two decimal digits: 02 55 gives 0 * 100 + 2, then 2 * 100 + 55 = 255.
        n = n * 100 + SimulatedIc7000::fromBcd(c);
    }
    return n;
}

QByteArray bcdBytes(int n, int width)
{
    // Reverses the helper's low-first bytes, so 255 at width 2 becomes 02 55.
    QByteArray lsbFirst = SimulatedIc7000::bcdLsbFirst(n, width);
    std::reverse(lsbFirst.begin(), lsbFirst.end());
    return lsbFirst;
}

// A linear search that parses each command from hex. It returns nullptr for a command that is not
// in the table.
const SimulatedAudioStore::Item *find(const QByteArray &command)
{
    for (const auto &item : kItems)
        if (QByteArray::fromHex(item.command) == command)
            return &item;
    return nullptr;
}

} // namespace

SimulatedAudioStore::SimulatedAudioStore(SimulatedIc7000 &radio) : radio_(radio)
{
    // The handlers capture this and a reference to a table entry with static storage. The store
    // must outlive the radio's use of them.
    for (const Item &item : kItems)
        radio.addHandler(QByteArray::fromHex(item.command),
                         [this, &item](SimulatedIc7000 &, const QByteArray &data) { return answer(item, data); });
}

int SimulatedAudioStore::value(const QByteArray &command) const
{
    const QByteArray held = radio_.stored(command);
    // An item never written reads as 0.
    return held.isEmpty() ? 0 : bcdValue(held);
}

void SimulatedAudioStore::setValue(const QByteArray &command, int value)
{
    const Item *item = find(command);
    // A command that is not in the table is stored one byte wide.
    radio_.store(command, bcdBytes(value, item ? item->width : 1));
}

QByteArray SimulatedAudioStore::answer(const Item &item, const QByteArray &data)
{
    const QByteArray command = QByteArray::fromHex(item.command);
    // Empty data is a read. The answer is the command followed by the bytes held, or by zeros of
    // the item's width when nothing is held yet.
    if (data.isEmpty()) {
        const QByteArray held = radio_.stored(command);
        return command + (held.isEmpty() ? QByteArray(item.width, '\0') : held);
    }
    const int v = bcdValue(data);
    // Refuses the wrong width, non-BCD digits and values above the maximum: 03 sent to 1A06
    // exceeds 2 and gets a NAK, and the stored value stays as it was.
    if (data.size() != item.width || v < 0 || v > item.maximum) {
        ++refusals_;
        return SimulatedIc7000::nak();
    }
    radio_.store(command, data);
    ++writes_;
    return SimulatedIc7000::ack();
}

} // namespace velk::test
