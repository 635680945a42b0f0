/*
 * Answers memory-channel reads and writes for the simulated radio, keeping the records in its own
 * map keyed by slot. Each frame starts with a bank byte and two channel bytes in BCD. A read
 * returns the stored record, or a single FF for an empty channel. A write either stores a record
 * of kRecordBytes bytes or erases the channel when given a single FF, and both count as writes.
 */
#include "support/SimulatedMemoryStore.h"

namespace velk::test {

namespace {
constexpr char kBlank = char(0xFF);
constexpr int kBanks = 5;
constexpr int kChannels = 99;
constexpr int kFirstShared = 100;
constexpr int kLastShared = 107;
} // namespace

SimulatedMemoryStore::SimulatedMemoryStore(SimulatedIc7000 &radio)
{
    radio.addHandler(QByteArray::fromHex("1A00"),
                     [this](SimulatedIc7000 &, const QByteArray &data) { return answer(data); });
}

// One slot per bank channel, and one for each shared row; -1 for none.
int SimulatedMemoryStore::slot(int bank, int channel)
{
    // Bank channels get distinct slots, so bank 2 channel 15 becomes 2015. Shared rows 100 to 107
    // ignore the bank, which makes bank 1 row 101 and bank 5 row 101 the same slot.
    if (bank < 1 || bank > kBanks)
        return -1;
    if (channel >= 1 && channel <= kChannels)
        return bank * 1000 + channel;
    if (channel >= kFirstShared && channel <= kLastShared)
        return channel;
    return -1;
}

QByteArray SimulatedMemoryStore::record(int bank, int channel) const { return records_.value(slot(bank, channel)); }

void SimulatedMemoryStore::setRecord(int bank, int channel, const QByteArray &record)
{
    records_.insert(slot(bank, channel), record);
}

QByteArray SimulatedMemoryStore::answer(const QByteArray &data)
{
    if (data.size() < 3)
        return SimulatedIc7000::nak();
    const int bank = SimulatedIc7000::fromBcd(data.at(0));
    // Two BCD bytes make the channel, so 01 05 gives 105.
    const int channel = SimulatedIc7000::fromBcd(data.at(1)) * 100 + SimulatedIc7000::fromBcd(data.at(2));
    const int at = slot(bank, channel);
    const QByteArray value = data.mid(3);
    if (at < 0)
        return SimulatedIc7000::nak();
    if (value.isEmpty()) {
        const QByteArray held = records_.value(at);
        return QByteArray::fromHex("1A00") + data.left(3) + (held.isEmpty() ? QByteArray(1, kBlank) : held);
    }
    // A value that is neither one FF nor exactly one record long is refused and not counted.
    if (value == QByteArray(1, kBlank))
        records_.remove(at);
    else if (value.size() == kRecordBytes)
        records_.insert(at, value);
    else
        return SimulatedIc7000::nak();
    ++writes_;
    return SimulatedIc7000::ack();
}

} // namespace velk::test
