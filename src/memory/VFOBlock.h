#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace velk {

class ReplyFields;

// One set of operating data as the lists show it (a memory channel's receive
// or transmit side, a band stacking register) and its 17 bytes on the line:
// frequency, mode, filter, duplex and tone type, repeater tone, tone-squelch
// tone, DTCS polarity and code. The memory tab and the register tab share it.
struct VFOBlock {
    QString qrg, mode, filter, rxSub, txSub, dtcs, code, dup;

    static constexpr int kBytes = 17;
    // Cells in list order from the frequency on; the eighth is the duplex.
    static constexpr int kCellsWithDup = 8;
    static constexpr int kCellsWithoutDup = 7;

    // Reads the block's cells from column `first` on; without the duplex
    // cell the duplex is empty. Missing cells read as empty text.
    static VFOBlock fromCells(const QStringList &cells, int first, bool withDup);
    // Writes the block's cells from column `first` on.
    void toCells(QStringList &cells, int first, bool withDup) const;

    // Decodes the 17 reply fields from field `first` on. The tone cells are
    // only filled in "FM"; every other mode shows "-" in them. A block with
    // a field that is no number is no block.
    static std::optional<VFOBlock> decode(const ReplyFields &fields, int first);

    // The 17 bytes, or empty text when a value does not fit its field (a
    // tone or code above 9999 is reported by Make2BCD itself).
    QByteArray encode() const;

    // The field rules, also for frames that carry a field on its own.
    // Frequency: the cell's value in kHz as ten BCD digits of Hz, least
    // significant byte first; empty when it has more than ten digits.
    static QByteArray frequencyBytes(const QString &kHz);
    // Mode code; a data mode goes out as its plain mode.
    static int modeByte(const QString &mode);
    // Filter 1 to 3, 0 for an empty cell; -1 for any other value, which the
    // byte cannot mean (a file may hold one).
    static int filterByte(const QString &filter);
    // Duplex in the high digit, tone type in the low one.
    int toneTypeByte() const;
    static int polarityByte(const QString &dtcs);
    // 00 and the tone in tenths of a hertz; 88.5 Hz when the cell has none.
    static QByteArray toneBytes(const QString &tone);
    // Four BCD digits of the code; 0023 when the cell has none.
    static QByteArray codeBytes(const QString &code);
};

} // namespace velk
