#pragma once

#include "support/SimulatedIc7000.h"

#include <QByteArray>
#include <QMap>
#include <vector>

namespace velk::test {

// The simulated transceiver's display and miscellaneous set-mode items
// (0017 to 0038, 0045 to 0092), each in its own data form: one BCD byte, a
// two-byte level, a three-byte offset, a four-byte split offset or the
// call-sign characters. A frame without data is a read, answered with the
// stored value; a write in the item's form and range is stored and answered
// FBh; any other is refused with FAh and changes nothing.
class SimulatedSetupStore {
public:
    // Takes over the items of the radio; lives at least as long.
    explicit SimulatedSetupStore(SimulatedIc7000 &radio);

    static const std::vector<int> &items();

    // An item's data bytes as stored.
    QByteArray value(int item) const { return values_.value(item); }
    void setValue(int item, const QByteArray &data) { values_.insert(item, data); }
    int writes() const { return writes_; }

private:
    QByteArray answer(int item, const QByteArray &data);

    QMap<int, QByteArray> values_;
    int writes_ = 0;
};

} // namespace velk::test
