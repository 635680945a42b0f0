#pragma once

#include <QStringList>

namespace velk {

// The item lists of the channel editor's pop-up menus; both blocks carry the
// same lists, and so does the register editor. Item 0 of the tone and DTCS lists is "Off"; the code list has
// no "Off".
extern const QStringList kEditorModes;   // "CW" first, as the editor starts
extern const QStringList kEditorFilters;
extern const QStringList kEditorTones;   // "Off" and the 50 CTCSS tones
extern const QStringList kEditorDtcs;    // "Off" and the four polarities
extern const QStringList kEditorCodes;   // the 104 DCS codes
extern const QStringList kEditorDuplex;

} // namespace velk
