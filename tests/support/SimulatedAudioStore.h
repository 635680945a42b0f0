#pragma once

#include "support/SimulatedIc7000.h"

#include <QByteArray>

namespace velk::test {

// The simulated transceiver's transmit audio settings: the bandwidth edges
// and the selected bandwidth, the levels (two BCD bytes, 0000 to 0255), the
// VOX delay, the compressor level and the switches. A read is answered with
// the value held (zero at first); a write of the item's width with a value
// in its range is kept and answered FBh; any other write gets FAh. Values
// live in the radio's store under their command bytes (1A 05 00 03, 14 15).
class SimulatedAudioStore {
public:
    // Takes over the audio items of the radio; lives at least as long.
    explicit SimulatedAudioStore(SimulatedIc7000 &radio);

    // The value held for an item's command bytes, as a number.
    int value(const QByteArray &command) const;
    void setValue(const QByteArray &command, int value);
    int writes() const { return writes_; }
    int refusals() const { return refusals_; }

    // One item: its command bytes, value width and largest value.
    struct Item;

private:
    QByteArray answer(const Item &item, const QByteArray &data);

    SimulatedIc7000 &radio_;
    int writes_ = 0;
    int refusals_ = 0;
};

} // namespace velk::test
