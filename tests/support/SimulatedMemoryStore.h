#pragma once

#include "support/SimulatedIc7000.h"

#include <QByteArray>
#include <QMap>

namespace velk::test {

// The simulated transceiver's memory channels: five banks of 99 channels and
// the eight rows all banks share (channels 0100 to 0107, whatever bank a
// frame names). Answers a read with the record or the blank form, stores a
// full record or a blank and answers FBh, and refuses anything else with FAh.
class SimulatedMemoryStore {
public:
    static constexpr int kRecordBytes = 44; // select/split, two blocks, name

    // Takes over command 1A 00 of the radio; lives at least as long.
    explicit SimulatedMemoryStore(SimulatedIc7000 &radio);

    // A channel's record from its select/split byte on; empty when blank.
    QByteArray record(int bank, int channel) const;
    void setRecord(int bank, int channel, const QByteArray &record);
    // Number of records and blanks written so far.
    int writes() const { return writes_; }

private:
    static int slot(int bank, int channel);
    QByteArray answer(const QByteArray &data);

    QMap<int, QByteArray> records_;
    int writes_ = 0;
};

} // namespace velk::test
