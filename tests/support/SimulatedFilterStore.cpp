/*
 * Answers mode and filter selection, AGC speed, and the per-mode filter width, shape and AGC
 * time-constant items for the simulated radio, checking ranges before anything is stored. It holds
 * no values of its own: speed and items live in the radio's store, and mode and filter live in the
 * radio's state, so the radio's other handlers see the same values. Its handlers are added after
 * the radio's own, so they are tried first. Every refused frame is counted, while only accepted
 * item writes count as writes.
 */
#include "support/SimulatedFilterStore.h"

namespace velk::test {

namespace {
const QByteArray kAgcSpeed = QByteArray::fromHex("1612");
constexpr int kLastMode = 8;
constexpr int kLastAgcTime = 13;
constexpr int kStartSpeed = 2;

// Gives one BCD byte for 0 to 99, so bcd(13) is 0x13.
char bcd(int n) { return SimulatedIc7000::bcdLsbFirst(n, 1).at(0); }
} // namespace

SimulatedFilterStore::SimulatedFilterStore(SimulatedIc7000 &radio) : radio_(radio)
{
    // The speed is stored before any handler runs, so agcSpeed() finds a stored byte from the
    // start.
    setAgcSpeed(kStartSpeed);
    // Binds a member-function pointer to a command prefix and calls it on this object.
    const auto on = [this](const char *prefix, auto handler) {
        radio_.addHandler(QByteArray::fromHex(prefix),
                          [this, handler](SimulatedIc7000 &, const QByteArray &data) { return (this->*handler)(data); });
    };
    on("01", &SimulatedFilterStore::select);
    on("06", &SimulatedFilterStore::select);
    on("1612", &SimulatedFilterStore::speed);
    // One handler per item command, with the command captured so item() knows which one it serves.
    for (int command : {0x03, 0x07, 0x04})
        radio_.addHandler(QByteArray("\x1A", 1) + char(command), [this, command](SimulatedIc7000 &, const QByteArray &data) {
            return item(command, data);
        });
}

int SimulatedFilterStore::widthsOf(int mode)
{
    // Any mode not listed, such as 5 or 6, has no width list.
    switch (mode) {
    case 0: case 1: case 3: case 7: // SSB and CW
        return 41;
    case 4: case 8: // RTTY
        return 32;
    case 2: // AM
        return 50;
    default:
        return 0;
    }
}

int SimulatedFilterStore::agcSpeed() const { return SimulatedIc7000::fromBcd(radio_.stored(kAgcSpeed).at(0)); }
void SimulatedFilterStore::setAgcSpeed(int speed) { radio_.store(kAgcSpeed, QByteArray(1, bcd(speed))); }

// The key is 1A, the command, the mode and then the column; for example, mode 3 filter 2 width is
// 1A 03 03 02.
QByteArray SimulatedFilterStore::key(int command, int mode, int column)
{
    return QByteArray("\x1A", 1) + char(command) + bcd(mode) + bcd(column);
}

int SimulatedFilterStore::value(int command, int mode, int column) const
{
    const QByteArray held = radio_.stored(key(command, mode, column));
    // Only the first stored byte is read; a missing value gives -1.
    return held.isEmpty() ? -1 : SimulatedIc7000::fromBcd(held.at(0));
}

void SimulatedFilterStore::setValue(int command, int mode, int column, int v)
{
    radio_.store(key(command, mode, column), QByteArray(1, bcd(v)));
}

QByteArray SimulatedFilterStore::refuse()
{
    ++refusals_;
    return SimulatedIc7000::nak();
}

QByteArray SimulatedFilterStore::select(const QByteArray &data)
{
    if (data.isEmpty() || data.size() > 2)
        return refuse();
    const int mode = SimulatedIc7000::fromBcd(data.at(0));
    // With only a mode byte, the current filter is kept: 03 while filter 2 selects mode 3, filter
    // 2.
    const int filter = data.size() > 1 ? SimulatedIc7000::fromBcd(data.at(1)) : radio_.filter();
    if (mode > kLastMode || filter < 1 || filter > 3)
        return refuse();
    radio_.setMode(mode, filter);
    return SimulatedIc7000::ack();
}

QByteArray SimulatedFilterStore::speed(const QByteArray &data)
{
    // A read answers with 16 12 and the stored speed byte.
    if (data.isEmpty())
        return kAgcSpeed + radio_.stored(kAgcSpeed);
    const int speed = SimulatedIc7000::fromBcd(data.at(0));
    if (data.size() > 1 || speed < 1 || speed > 3)
        return refuse();
    setAgcSpeed(speed);
    return SimulatedIc7000::ack();
}

// Widths and shapes by the current mode and filter, time constants by the
// current mode and AGC speed; an unset value reads as 00.
QByteArray SimulatedFilterStore::item(int command, const QByteArray &data)
{
    const int mode = radio_.mode();
    // A time constant is keyed by the AGC speed, while widths and shapes are keyed by the current
    // filter.
    const int column = command == 0x04 ? agcSpeed() : radio_.filter();
    // Only the modes with 41 widths have shapes.
    const bool hasShape = widthsOf(mode) == 41;
    // These cases are refused for reads as well as writes.
    if (data.size() > 1 || (command == 0x03 && widthsOf(mode) == 0) || (command == 0x07 && !hasShape))
        return refuse();
    const QByteArray prefix = QByteArray("\x1A", 1) + char(command);
    if (data.isEmpty()) {
        const int held = value(command, mode, column);
        return prefix + bcd(held < 0 ? 0 : held);
    }
    const int v = SimulatedIc7000::fromBcd(data.at(0));
    // A width index must be below the mode's count: in a 32-width mode, 31 passes and 32 is
    // refused. A shape must be 0 or 1, and a time constant 0 to 13.
    const bool fits = command == 0x03 ? v < widthsOf(mode) : command == 0x07 ? v <= 1 : v <= kLastAgcTime;
    if (!fits)
        return refuse();
    // The value is stored under the current mode and column, so changing filter or speed reads a
    // different value.
    setValue(command, mode, column, v);
    ++writes_;
    return SimulatedIc7000::ack();
}

} // namespace velk::test
