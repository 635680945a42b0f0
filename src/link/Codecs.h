#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace velk {

// Packed BCD: 92 -> 92h; 255 -> 02h 55h. Above range: beep, message box,
// empty result. A negative number gives empty text without a message (a
// list index of -1 must never reach the line as 01h).
QByteArray Make1BCD(int n);
QByteArray Make2BCD(int n);

// CI-V mode code 0..8 to its text; any other code gives empty text.
QString XtoMode(int code);
// Mode text (letter case ignored) to its code; the data modes give their
// base code plus 10; an unknown text gives 0 (LSB).
int MakeICOMxMode(const QString &mode);

struct AmateurBand {
    int band;
    double lower; // kHz, inclusive
    double upper; // kHz, inclusive
    const char *label;
};

// The register list uses the labels for its rows, three a band, in order.
inline constexpr std::array<AmateurBand, 11> AmateurBandTable{{
    {1, 1800, 2000, "160m"},
    {2, 3500, 4000, "80m"},
    {3, 7000, 7300, "40m"},
    {4, 10100, 10150, "30m"},
    {5, 14000, 14350, "20m"},
    {6, 18068, 18168, "17m"},
    {7, 21000, 21450, "15m"},
    {8, 24890, 24990, "12m"},
    {9, 28000, 29700, "10m"},
    {10, 50000, 54000, "6m"},
    {11, 144000, 146000, "2m"},
}};

// Band number 1..11 of a frequency in kHz, or -1 outside every band.
int QRGtoxBand(double kHz);

// Pad with blanks to width n, or cut to the first n characters.
QString FillRight(const QString &s, int n);
QString FillLeft(const QString &s, int n);

namespace Stringfunktionen {
// Without the first (UnLeft) or last (UnRight) n characters; empty when
// s has n characters or fewer.
QByteArray UnLeft(const QByteArray &s, int n);
QString UnLeft(const QString &s, int n);
QByteArray UnRight(const QByteArray &s, int n);
QString UnRight(const QString &s, int n);
} // namespace Stringfunktionen

} // namespace velk
