#pragma once

#include "support/SimulatedIc7000.h"

#include <QByteArray>
#include <QList>
#include <QMap>

namespace velk::test {

// The simulated transceiver's band stacking registers (1A 01: 13 bands of 3
// registers, each one 17-byte block) and the VFO commands the register tab
// sets the current band with: 07, 00 (the frequency the 03 answer then
// gives), 0F, the tone switches 16 42, 16 43 and 16 4B, and the tone and
// DTCS settings 1B 00, 1B 01 and 1B 02. A band outside 1 to 13, a register
// outside 1 to 3 or a value of the wrong length is refused with FAh.
class SimulatedRegisterStore {
public:
    static constexpr int kBlockBytes = 17;

    // Takes over these commands of the radio; lives at least as long. Every
    // register starts filled, as a real radio's are.
    explicit SimulatedRegisterStore(SimulatedIc7000 &radio);

    QByteArray block(int band, int reg) const { return blocks_.value(slot(band, reg)); }
    void setBlock(int band, int reg, const QByteArray &block) { blocks_.insert(slot(band, reg), block); }
    // Register writes taken so far.
    int writes() const { return writes_; }

    // The VFO: VFO mode selections, duplex byte (10, 11, 12), the tone
    // switches by sub-command (42, 43, 4B), the tone settings by
    // sub-command (00, 01, 02). -1 or empty until set.
    int vfoSelections() const { return vfoSelections_; }
    int duplex() const { return duplex_; }
    int toneSwitch(int subCommand) const { return switches_.value(subCommand, -1); }
    QByteArray toneSetting(int subCommand) const { return settings_.value(subCommand); }

private:
    static int slot(int band, int reg) { return band * 10 + reg; }
    QByteArray answerRegister(const QByteArray &data);

    QMap<int, QByteArray> blocks_;
    int writes_ = 0;
    int vfoSelections_ = 0;
    int duplex_ = -1;
    QMap<int, int> switches_;
    QMap<int, QByteArray> settings_;
};

} // namespace velk::test
