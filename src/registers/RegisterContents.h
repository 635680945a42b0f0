#pragma once

#include "link/CivFrame.h"
#include "link/Codecs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace velk {

// One band of the register list: its code on the line, its label, and the
// frequencies in kHz (inclusive) that belong to it. "Gene" holds what no
// other band takes, so it has no range of its own.
struct RegisterBand {
    int code;
    const char *label;
    double lower, upper;
};

namespace detail {
constexpr std::array<RegisterBand, 13> registerBands()
{
    std::array<RegisterBand, 13> table{};
    for (std::size_t i = 0; i < AmateurBandTable.size(); ++i) {
        const AmateurBand &b = AmateurBandTable[i];
        table[i] = {b.band, b.label, b.lower, b.upper};
    }
    table[11] = {12, "70cm", 400000, 470000}; // the transceiver's UHF range
    table[12] = {13, "Gene", 0, 0};
    return table;
}
} // namespace detail

// Bands 1 to 11 are the amateur bands, then 70cm and general coverage.
inline constexpr std::array<RegisterBand, 13> RegisterBandTable = detail::registerBands();

// The band stacking registers on the CI-V line (command 1Ah 01h): the read
// request, the write frame and the decoding of a reply or echo into the
// cells of one register row; the live frames that set the VFO to a row; and
// the row rule with the band checks of the editor.
class RegisterContents {
public:
    static constexpr int kBands = 13;
    static constexpr int kRegisters = 3;
    static constexpr int kRows = kBands * kRegisters;
    static constexpr int kColumns = 10;
    static constexpr int kGene = 13;
    static constexpr int kUhf = 12;

    // The columns of a register row.
    enum Column { Label = 0, Qrg = 1, Mode = 2, Filter = 3, RxSub = 4, TxSub = 5, Dtcs = 6, Code = 7, Dup = 8, Edit = 9 };

    // Register r of band b is row 3 (b - 1) + (r - 1).
    static int row(int band, int reg) { return kRegisters * (band - 1) + (reg - 1); }
    // The band of a row; 0 for no row (-1).
    static int bandOfRow(int row) { return row < 0 ? 0 : row / kRegisters + 1; }
    static int registerOfRow(int row) { return row % kRegisters + 1; }
    // "160m/1" ... "Gene/3".
    static QString label(int row);

    struct Decoded {
        int row = -1;
        QStringList cells; // ten texts; only columns 1 to 8 carry the register
    };
    // A reply text beginning "1A 01": only a full register (21 fields of two
    // decimal digits, band 1 to 13, register 1 to 3) names a row.
    static std::optional<Decoded> decode(const QByteArray &replyHex);

    static CivFrame readRequest(int band, int reg);
    // The write frame of a row; not buildable when a cell does not fit.
    static CivFrame writeFrame(const QStringList &cells, int row);
    // A row without a frequency or a mode has nothing to write.
    static bool hasContents(const QStringList &cells);
    // The frames that set the VFO to the row: frequency, mode and filter,
    // duplex, both tone frequencies, the three tone switches and, with DTCS
    // on, its polarity and code.
    static std::vector<CivFrame> liveFrames(const QStringList &cells);

    // The band a frequency the radio reports (Hz) lies in: an amateur band,
    // 70cm, or "Gene" for everything else.
    static int bandOfFrequency(qint64 hz);

    enum class UseCheck { Accepted, NotForBand, OutOfRange };
    // Whether the editor may store a frequency (kHz) into a row of a band
    // (0: no row selected).
    static UseCheck checkUse(double kHz, int band);
};

} // namespace velk
