#pragma once

#include "support/SimulatedIc7000.h"

namespace velk::test {

// What the simulated transceiver knows of filters and AGC: the mode and
// filter selection (04 asks, 06 and 01 select; FAh for a mode above 8 or a
// filter outside 1 to 3), the AGC speed (16 12; FAh outside 1 to 3, mid at
// start), filter widths and shapes per mode and filter (1A 03, 1A 07) and
// AGC time constants per mode and AGC speed (1A 04). A width past its
// mode's list, a shape in a mode without shapes or a time constant above
// 13 is refused with FAh. Values live in the radio's store under the
// command and the mode, filter or speed bytes.
class SimulatedFilterStore {
public:
    // Takes over these commands of the radio; lives at least as long.
    explicit SimulatedFilterStore(SimulatedIc7000 &radio);

    int agcSpeed() const;
    void setAgcSpeed(int speed);
    // Values as numbers (a width's item index, shape 0 sharp or 1 soft);
    // -1 when none is stored.
    int width(int mode, int filter) const { return value(0x03, mode, filter); }
    int shape(int mode, int filter) const { return value(0x07, mode, filter); }
    int agcTime(int mode, int speed) const { return value(0x04, mode, speed); }
    void setWidth(int mode, int filter, int v) { setValue(0x03, mode, filter, v); }
    void setShape(int mode, int filter, int v) { setValue(0x07, mode, filter, v); }
    void setAgcTime(int mode, int speed, int v) { setValue(0x04, mode, speed, v); }
    // Values written so far and frames refused.
    int writes() const { return writes_; }
    int refusals() const { return refusals_; }

    // The number of widths in a mode's list; 0 for a mode without widths.
    static int widthsOf(int mode);

private:
    static QByteArray key(int command, int mode, int column);
    int value(int command, int mode, int column) const;
    void setValue(int command, int mode, int column, int v);
    QByteArray select(const QByteArray &data);
    QByteArray speed(const QByteArray &data);
    QByteArray item(int command, const QByteArray &data);
    QByteArray refuse();

    SimulatedIc7000 &radio_;
    int writes_ = 0;
    int refusals_ = 0;
};

} // namespace velk::test
