/*
 * Answers the simulated radio's keyer-memory command and a fixed table of settings, keeping keyer
 * texts and setting values in its own maps rather than in the radio's store. The constructor adds
 * one handler for 1A 02 and one per table row; the radio tries later rows first, so these are used
 * ahead of any rows it already had under matching prefixes. Reads answer with the address and the
 * held value, while writes in range are stored and counted. The test-side setters bypass the
 * checks and are not counted as writes.
 */
#include "support/SimulatedCwStore.h"

namespace velk::test {

namespace {

constexpr int kMemories = 4;
constexpr int kKeyerChars = 50;

QByteArray address(const char *hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

// Packs v into width bytes of two decimal digits each, high pair first: bcd(1234, 2) gives 12 34,
// and digits beyond 2*width are dropped.
QByteArray bcd(int v, int width)
{
    QByteArray out;
    for (int i = 0; i < width; ++i, v /= 100)
        out.prepend(char((v % 100 / 10) << 4 | v % 10));
    return out;
}

// -1 when a byte holds no two decimal digits.
int fromBcd(const QByteArray &bytes)
{
    // Pairs are read high byte first, so 01 20 gives 120.
    int v = 0;
    for (char c : bytes) {
        // The cast keeps a signed char from spreading its sign into the high digit.
        const int high = (static_cast<unsigned char>(c) >> 4) & 0x0F;
        const int low = c & 0x0F;
        if (high > 9 || low > 9)
            return -1;
        v = v * 100 + high * 10 + low;
    }
    return v;
}

} // namespace

const QList<SimulatedCwStore::Setting> &SimulatedCwStore::settings()
{
    // Each row gives the address, the data width in bytes and the lowest and highest value
    // accepted; the static table is built once, on first use.
    static const QList<Setting> table = {
        {address("1A 05 00 14"), 2, 0, 120},  {address("16 47"), 1, 0, 2},
        {address("1A 05 00 78"), 1, 0, 1},    {address("1A 05 00 79"), 1, 0, 1},
        {address("1A 05 00 97"), 1, 0, 4},    {address("1A 05 00 98"), 1, 1, 4},
        {address("1A 05 00 99"), 2, 0, 9999}, {address("1A 05 01 19"), 2, 20, 130},
        {address("1A 05 01 00"), 1, 1, 60},   {address("1A 05 01 01"), 1, 28, 45},
        {address("1A 05 01 02"), 1, 0, 3},    {address("1A 05 01 03"), 1, 0, 1},
        {address("1A 05 01 04"), 1, 0, 2},    {address("1A 05 01 05"), 1, 0, 1},
        {address("1A 05 01 06"), 1, 0, 1},    {address("1A 05 01 07"), 1, 0, 1},
        {address("1A 05 00 09"), 1, 0, 1},    {address("1A 05 00 10"), 1, 0, 2},
        {address("1A 05 00 11"), 1, 0, 2},    {address("1A 05 00 12"), 1, 0, 1},
    };
    return table;
}

SimulatedCwStore::SimulatedCwStore(SimulatedIc7000 &radio)
{
    radio.addHandler(address("1A 02"), [this](SimulatedIc7000 &, const QByteArray &data) { return keyerAnswer(data); });
    for (const Setting &s : settings()) {
        // Every setting reads as its low value until it is written.
        values_.insert(s.address, s.low);
        // The row is captured by value, so each handler keeps its own width and range.
        radio.addHandler(s.address, [this, s](SimulatedIc7000 &, const QByteArray &data) {
            return settingAnswer(s, data);
        });
    }
}

// An address not in the map reads as -1.
int SimulatedCwStore::value(const char *hex) const { return values_.value(address(hex), -1); }

void SimulatedCwStore::setValue(const char *hex, int v) { values_.insert(address(hex), v); }

QByteArray SimulatedCwStore::keyerAnswer(const QByteArray &data)
{
    if (data.isEmpty())
        return SimulatedIc7000::nak();
    // The memory number is the raw first byte, not BCD, so only bytes 01 to 04 pass.
    const int n = data.at(0);
    if (n < 1 || n > kMemories)
        return SimulatedIc7000::nak();
    const QByteArray text = data.mid(1);
    // A read answers with 1A 02, the number byte and the text; an unset memory reads as one space.
    if (text.isEmpty()) {
        const QByteArray held = keyers_.value(n);
        return address("1A 02") + data.left(1) + (held.isEmpty() ? QByteArray(" ") : held);
    }
    if (text.size() > kKeyerChars)
        return SimulatedIc7000::nak();
    // Control bytes, 7F and bytes above 7F are all refused; with a signed char, bytes above 7F are
    // negative and fail the first test.
    for (char c : text)
        if (c < 0x20 || c > 0x7E)
            return SimulatedIc7000::nak();
    keyers_.insert(n, text);
    ++writes_;
    return SimulatedIc7000::ack();
}

QByteArray SimulatedCwStore::settingAnswer(const Setting &setting, const QByteArray &data)
{
    // Every table address was inserted by the constructor, so a read always finds a value.
    if (data.isEmpty())
        return setting.address + bcd(values_.value(setting.address), setting.width);
    // A byte that is not two decimal digits gives -1, which is below every low bound in the table.
    // For the 1A 05 01 19 row (width 2, 20 to 130), 01 30 is accepted, while 01 31 or a single
    // byte is refused.
    const int v = fromBcd(data);
    if (data.size() != setting.width || v < setting.low || v > setting.high)
        return SimulatedIc7000::nak();
    values_.insert(setting.address, v);
    ++writes_;
    return SimulatedIc7000::ack();
}

} // namespace velk::test
