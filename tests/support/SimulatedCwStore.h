#pragma once

#include "support/SimulatedIc7000.h"

#include <QByteArray>
#include <QList>
#include <QMap>

namespace velk::test {

// The simulated transceiver's keyer memories (1A 02 01 to 04, at most 50
// printable characters), its break-in mode (16 47) and the set-mode items
// of the CW/RTTY settings, each with its data width and range. A read is
// answered with the value, a write in range is stored and answered FBh;
// anything else is refused with FAh.
class SimulatedCwStore {
public:
    struct Setting {
        QByteArray address; // as on the line: 1A 05 00 14, 16 47
        int width;          // data bytes, BCD, high pair first
        int low, high;
    };
    static const QList<Setting> &settings();

    // Takes over these commands of the radio; lives at least as long.
    explicit SimulatedCwStore(SimulatedIc7000 &radio);

    QByteArray keyer(int n) const { return keyers_.value(n); }
    void setKeyer(int n, const QByteArray &text) { keyers_.insert(n, text); }
    // A setting by its address written in hex ("1A 05 00 14").
    int value(const char *address) const;
    void setValue(const char *address, int v);
    int writes() const { return writes_; }

private:
    QByteArray keyerAnswer(const QByteArray &data);
    QByteArray settingAnswer(const Setting &setting, const QByteArray &data);

    QMap<int, QByteArray> keyers_;
    QMap<QByteArray, int> values_;
    int writes_ = 0;
};

} // namespace velk::test
