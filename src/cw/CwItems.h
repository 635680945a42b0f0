#pragma once

#include <QStringList>

#include <array>

namespace velk {

// The pop-up menus' rows of the "CW/RTTY" tab. The three long lists are
// counted in whole steps, so their rows neither drift nor miss an end.
extern const QStringList kCwIncRows;
extern const QStringList kCwAbvRows;
extern const QStringList kCwKeyerTypeRows;
extern const QStringList kCwRatioRows;
extern const QStringList kCwOffOnRows;
extern const QStringList kCwPolarityRows;
extern const QStringList kCwBreakInRows;
extern const QStringList kCwSideRows;
extern const QStringList kCwRiseRows;
extern const QStringList kCwMarkRows;
extern const QStringList kCwShiftRows;
extern const QStringList kCwNewLineRows;
extern const QStringList kCwPitchRows;   // 300Hz to 900Hz in steps of 5
extern const QStringList kCwRepeatRows;  // 1 to 60
extern const QStringList kCwBKDelayRows; // 2.0 to 13.0 in tenths

// Where an item lives on the line.
enum class CwAddress {
    Keyer,   // 1A 02 and the memory number
    SetMode, // 1A 05 and the item as two BCD bytes (119 is 01 19)
    BreakIn, // 16 47
};

// What a control holds.
enum class CwData {
    Text,      // a keyer memory, printable ASCII
    Index,     // a pop-up menu's row, sent as row + offset in BCD
    QsoNumber, // the present QSO number, four BCD digits
};

// One row of CWItemTable: a keyer memory or a setting of the tab, with its
// control, its place on the line, its reset value and its preference key.
struct CwItem {
    CwAddress address;
    int number;           // keyer memory 1 to 4, or the set-mode item
    const char *control;  // the control's name
    int index;            // member of a control array, -1 outside one
    const char *caption;  // the setting's label on the tab
    CwData data;
    int width;                 // data bytes of a value (Index, QsoNumber)
    int offset;                // the line value is the row plus this
    const QStringList *rows;   // the pop-up's rows (Index)
    int resetIndex;            // Index: the reset row
    const char *resetText;     // Text, QsoNumber: the reset text
    const char *key;           // preference key
    int keyRank;               // place of the key in the defaults' order
};

inline constexpr int kCwItems = 24;
inline constexpr int kCwKeyerChars = 50;

// In the order the read and the write send them.
extern const std::array<CwItem, kCwItems> CWItemTable;

// Rows in the order the defaults keys are written and read.
std::array<const CwItem *, kCwItems> CwItemsByKey();

} // namespace velk
