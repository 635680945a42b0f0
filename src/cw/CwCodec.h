#pragma once

#include "cw/CwItems.h"
#include "link/CivFrame.h"

#include <QByteArray>
#include <QString>

namespace velk {

// What one reply means for the "CW/RTTY" tab (GetCW without widgets).
struct CwReply {
    const CwItem *item = nullptr; // nullptr: the reply changes nothing here
    int listIndex = -1;           // Index items: the row to select
    QString text;                 // Text and QsoNumber items: the new text
};

// Decodes a reply text ("1A 05 00 14 00 60") and the same bytes as they
// came. Replies of two bytes or fewer (FB, FA, the echo of 16 47) and the
// echoes of set-mode requests change nothing; the echo of a keyer request
// empties its memory until the answer fills it. A memory other than 1 to
// 4, a value that names no row of its pop-up menu, a value shorter than its
// item's data, or a number field that is no number changes nothing either.
CwReply DecodeCwReply(const QByteArray &replyHex, const QByteArray &replyRaw);

// The request for one item: its address without data.
CivFrame CwReadRequest(const CwItem &item);

// The frame writing one item: a pop-up's row, or the text of a field. A
// frame that cannot carry the value (a row outside the list, a keyer text
// of more than 50 characters or with a character outside printable ASCII,
// a QSO number outside 0 to 9999) is not buildable.
CivFrame CwWriteFrame(const CwItem &item, int listIndex, const QString &text = {});

// The keyer text a write sends: without leading and trailing blanks, one
// blank when nothing is left.
QString CwKeyerLineText(const QString &fieldText);

// The QSO number as the tab shows it: at least three digits (7 is "007").
QString CwQsoText(int number);

} // namespace velk
