#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace velk {

// How an item's data travels behind 1A 05 00 nn.
enum class DataForm {
    Index,       // one BCD byte: the pop-up menu's selected index
    Level,       // two BCD bytes: the level 0 to 255 of a slider's percentage
    Offset,      // three bytes: six BCD digits of 100 Hz, least significant first
    SplitOffset, // an offset and a sign byte (00 plus, 01 minus)
    CallSign,    // the characters themselves
};

// How a control is kept in the preferences file.
enum class StoredAs {
    Integer,   // SetInteger / GetInteger, default 0
    String,    // SetString / GetString, default empty text
    EditField, // SetEditField / GetEditField, under the field's own name
};

// One control that holds (part of) a set-mode item.
struct SetModeControl {
    const char *name = nullptr; // nullptr: no such part
    int index = -1;             // member of a control array, -1 for none
    // The preference key; a prefix ending in "." takes the index.
    const char *keyPrefix = nullptr;
    StoredAs stored = StoredAs::Integer;
    const QStringList *items = nullptr; // a pop-up menu's items
    // What Reset sets: an index, a percentage or a text; nullptr: Reset
    // leaves the control alone.
    const char *reset = nullptr;

    QString controlName() const { return QString::fromLatin1(name); }
    QString key() const;
    // The key's family: all keys of one prefix are kept together.
    QString keyFamily() const { return QString::fromLatin1(keyPrefix); }
    int choices() const { return items ? int(items->size()) : 0; }
};

// One set-mode item of the "Setup" tab.
struct SetModeItemRow {
    int item = 0;         // nn of 1A 05 00 nn
    bool display = false; // a display item (d) or a miscellaneous one (m)
    int number = 0;       // d or m, as the captions and the report number it
    DataForm form = DataForm::Index;
    // The controls in the order they are reset and stored: the split
    // offset's sign (PopSign) comes before its offset field.
    SetModeControl parts[2];

    // The control holding the value; for the split offset, its offset field.
    const SetModeControl &valueControl() const { return form == DataForm::SplitOffset ? parts[1] : parts[0]; }
    // The split offset's sign; nullptr for every other item.
    const SetModeControl *signControl() const { return form == DataForm::SplitOffset ? &parts[0] : nullptr; }
    int partCount() const { return parts[1].name ? 2 : 1; }
};

// The 70 items, by item number: 0017 to 0038 and 0045 to 0092.
std::span<const SetModeItemRow> SetModeItemTable();

// The row of an item number; nullptr for an item the tab does not hold.
const SetModeItemRow *FindSetModeItem(int item);

// The items a read asks for, ascending: 0017 to 0039 and 0045 to 0092. The
// radio's item 0039 is asked for although no control holds it.
std::vector<int> SetModeReadItems();

// The rows in the order they are written and reset: the call sign goes
// after the other display items (0038 before 0037).
std::vector<const SetModeItemRow *> SetModeWriteOrder();

// Every control with its key, in the order the defaults store and load
// them: grouped by key prefix, the groups in the order their first key
// appears in the table (71 keys).
std::vector<const SetModeControl *> SetModeKeyOrder();

} // namespace velk
