#pragma once

#include "link/CivFrame.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velk {

// A memory channel on the CI-V line (command 1Ah 00h): the read request, the
// full record with both VFOBlocks and the name, and the blank form; and the
// decoding of a reply or echo into the cells of one memory row.
class MemoryRecord {
public:
    static constexpr int kColumns = 20;
    static constexpr int kRows = 107;
    static constexpr int kChannelRows = 99;
    static constexpr int kNameBytes = 9;
    static constexpr int kFullFrameBytes = 54;
    static constexpr int kBlankFrameBytes = 11;

    // The columns of a memory row.
    enum Column {
        Ch = 0, Name = 1, RxQrg = 2, Dup = 9, Scan = 10, Split = 11, TxQrg = 12, Flag = 19,
    };

    struct Decoded {
        enum Kind {
            Ignored,     // the echo of a read request, or a damaged record
            OutOfBounds, // a channel no row holds; `row` says which
            Channel,     // `cells` 1 to 19 belong in `row`
        };
        Kind kind = Ignored;
        int row = -1;
        int bankByte = 0;  // 1 to 5 for banks A to E
        QStringList cells; // 20 texts; column 0 is never set
    };

    // A reply text beginning "1A 00" and the same bytes as they are.
    static Decoded decode(const QByteArray &replyHex, const QByteArray &replyRaw);
    // Whether a decoded channel belongs in the list while bank (0 to 4) is
    // shown: channels 1 to 99 only with that bank's byte, the shared rows
    // whatever their bank byte.
    static bool belongsToBank(const Decoded &decoded, int bank);

    // The request for one channel (0001 to 0099, 0100 to 0107).
    static CivFrame readRequest(int bankByte, int channel);
    // The frame for one row of the memory list: the blank form for an empty
    // channel, else the full record. The channel is the label's value on a
    // channel row, the row index plus 1 on the rows after it.
    static CivFrame frame(const QStringList &cells, int row, int bank);
    static CivFrame blankFrame(int bank, int channel);
    // Whether a row is an empty channel, for every part of the program that
    // asks: its name reads "Blank" in any letter case and its receive
    // frequency is empty. The radio allows the name "Blank" too, and such a
    // channel always has a frequency.
    static bool isBlank(const QString &name, const QString &rxQrg);
    static bool isBlank(const QStringList &cells);
    // The channel number a row is sent as.
    static int channelOf(const QStringList &cells, int row);
    // Exactly nine bytes of printable ASCII: padded with blanks or cut, and
    // every other character sent as "?".
    static QByteArray nameBytes(const QString &name);

private:
    static CivFrame head(int bank, int channel);
};

} // namespace velk
