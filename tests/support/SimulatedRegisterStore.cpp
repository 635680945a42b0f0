/*
 * Plays the radio's band stacking registers and the VFO commands around them for tests. The
 * constructor fills every register with a default block and hands the radio one handler per
 * command prefix. Each handler gets the bytes after its prefix: an empty payload is a read where
 * the command has one, anything else a write checked for length and range. Register traffic goes
 * through answerRegister, which keeps blocks by band and register and counts writes; the VFO
 * handlers only record the last value or a count.
 */
#include "support/SimulatedRegisterStore.h"

namespace velk::test {

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

constexpr int kBands = 13;
constexpr int kRegisters = 3;
// A band's first frequency in kHz, as a fresh radio keeps it.
constexpr int kBandStartKHz[kBands] = {1800, 3500, 7000, 10100, 14000, 18068, 21000,
                                        24890, 28000, 50000, 144000, 430000, 15000};

// One packed-BCD byte 0 to 99, or -1 for a byte that is none.
int bcd(char byte)
{
    // A nibble above 9 means the byte is not BCD, so 1Ah gives -1 and a malformed band or register
    // byte is refused rather than read as a number.
    const auto b = static_cast<unsigned char>(byte);
    return (b >> 4) > 9 || (b & 0x0F) > 9 ? -1 : SimulatedIc7000::fromBcd(byte);
}

} // namespace

SimulatedRegisterStore::SimulatedRegisterStore(SimulatedIc7000 &radio)
{
    // Each default block is the band start plus the register number in kHz, five BCD bytes least
    // significant first, then twelve fixed bytes, 17 in all; band 1 register 2 holds 1 802 000 Hz.
    for (int band = 1; band <= kBands; ++band)
        for (int reg = 1; reg <= kRegisters; ++reg)
            setBlock(band, reg,
                     SimulatedIc7000::bcdLsbFirst(qint64(kBandStartKHz[band - 1]) * 1000 + reg * 1000, 5)
                         + bytes({0x01, 0x02, 0x00, 0x00, 0x08, 0x85, 0x00, 0x08, 0x85, 0x00, 0x00, 0x23}));

    radio.addHandler(bytes({0x1A, 0x01}), [this](SimulatedIc7000 &, const QByteArray &data) {
        return answerRegister(data);
    });
    radio.addHandler(bytes({0x07}), [this](SimulatedIc7000 &, const QByteArray &data) {
        if (data.size() > 1)
            return SimulatedIc7000::nak();
        ++vfoSelections_;
        return SimulatedIc7000::ack();
    });
    radio.addHandler(bytes({0x00}), [](SimulatedIc7000 &r, const QByteArray &data) {
        if (data.size() != 5)
            return SimulatedIc7000::nak();
        qint64 hz = 0;
        // The last byte holds the most significant pair of digits, so 00 00 02 14 00 reads as 14
        // 020 000 Hz.
        for (int i = 4; i >= 0; --i)
            hz = hz * 100 + SimulatedIc7000::fromBcd(data.at(i));
        r.setFrequency(hz);
        return SimulatedIc7000::ack();
    });
    radio.addHandler(bytes({0x0F}), [this](SimulatedIc7000 &, const QByteArray &data) {
        const int d = data.size() == 1 ? bcd(data.at(0)) : -1;
        if (d < 10 || d > 12)
            return SimulatedIc7000::nak();
        duplex_ = d;
        return SimulatedIc7000::ack();
    });
    for (int sub : {0x42, 0x43, 0x4B})
        radio.addHandler(bytes({0x16, sub}), [this, sub](SimulatedIc7000 &, const QByteArray &data) {
            // A switch never written reads back as 0.
            if (data.isEmpty())
                return bytes({0x16, sub, switches_.value(sub, 0)});
            if (data.size() != 1 || (data.at(0) != 0 && data.at(0) != 1))
                return SimulatedIc7000::nak();
            switches_.insert(sub, data.at(0));
            return SimulatedIc7000::ack();
        });
    for (int sub : {0x00, 0x01, 0x02})
        radio.addHandler(bytes({0x1B, sub}), [this, sub](SimulatedIc7000 &, const QByteArray &data) {
            // A setting never written has nothing to read, so the read is refused.
            if (data.isEmpty())
                return settings_.contains(sub) ? bytes({0x1B, sub}) + settings_.value(sub) : SimulatedIc7000::nak();
            if (data.size() != 3)
                return SimulatedIc7000::nak();
            settings_.insert(sub, data);
            return SimulatedIc7000::ack();
        });
}

QByteArray SimulatedRegisterStore::answerRegister(const QByteArray &data)
{
    if (data.size() < 2)
        return SimulatedIc7000::nak();
    // Band 13 arrives as byte 13h, so both indexes are decimal numbers in BCD form.
    const int band = bcd(data.at(0));
    const int reg = bcd(data.at(1));
    if (band < 1 || band > kBands || reg < 1 || reg > kRegisters)
        return SimulatedIc7000::nak();
    const QByteArray value = data.mid(2);
    // A read answers with the command, the two index bytes as sent and the stored block.
    if (value.isEmpty())
        return bytes({0x1A, 0x01}) + data.left(2) + block(band, reg);
    if (value.size() != kBlockBytes)
        return SimulatedIc7000::nak();
    setBlock(band, reg, value);
    ++writes_;
    return SimulatedIc7000::ack();
}

} // namespace velk::test
