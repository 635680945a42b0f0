#pragma once

#include "link/CivFrame.h"
#include "setmode/SetModeItemTable.h"

#include <QByteArray>
#include <QString>

namespace velk {

// A set-mode item's value as its controls hold it.
struct SetModeValue {
    int number = 0; // Index: the selected index; Level: the percentage
    QString text;   // Offset, SplitOffset: the field's text; CallSign: the call sign
    int sign = 0;   // SplitOffset: the sign's index, 0 "+", 1 "_"

    bool operator==(const SetModeValue &) const = default;
};

// The frame that writes an item: 1A 05 00 nn and the value in the item's
// data form. Not buildable when the value has no form on the line (an
// index of -1, a percentage outside 0 to 100, an offset outside 0 to 9.999).
CivFrame SetModeWriteFrame(const SetModeItemRow &row, const SetModeValue &value);

// An offset in MHz ("," or "." as the decimal point) as three bytes: its
// 100 Hz units rounded, six BCD digits, least significant pair first. Empty
// for a value below 0 or above 9.999.
QByteArray OffsetBytes(const QString &text);
// MHz in the pattern "0.000" (0.6 gives "0.600").
QString FormatOffset(double mhz);
// A call sign as it travels: printable ASCII in upper case, any other
// character as "?", at most 10 characters; an empty one as one blank,
// since without data the frame would ask for the item instead.
QByteArray CallSignBytes(const QString &text);

// A reply to GetSetup decoded: the item's row and the value its controls
// take; no row when the reply changes nothing.
struct SetupReply {
    const SetModeItemRow *row = nullptr;
    SetModeValue value;
};

// Reply text ("1A 05 00 17 01 28") and the same bytes as they came. Only
// replies of 1A 05 00 with at least five fields count, and only for the
// tab's items; a level needs six fields, an offset seven, the split offset
// eight. A value its control cannot take (an index past the menu's items, a
// level above 255, a field that is no decimal number, a call sign longer
// than 10 characters or not printable) changes nothing.
SetupReply DecodeSetupReply(const QByteArray &replyHex, const QByteArray &replyRaw);

} // namespace velk
