#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velk {

class Controls;

// How an entry of the settings document is stored and read.
enum class EntryForm {
    Integer,   // a pop-up menu's selected index or a slider's value
    Boolean,   // a check box
    String,    // an edit field's text under the entry's own key
    EditField, // an edit field's text under the field's name
    List,      // a list box, stored whole
};

// One entry of the settings document after the marker and the bank lists:
// its key, the control it is taken from and put back into, and the text a
// missing string entry gives.
struct DocumentEntry {
    QString key;
    QWidget *control; // nullptr when the window lacks it
    EntryForm form;
    QString missing;
};

// The entries in the order the document holds them: the filter, AGC and
// CW/RTTY keys, the register list, then the audio and set-mode keys. The
// keys are the tabs' own default keys.
void ForEachDocumentEntry(const Controls &controls, const std::function<void(const DocumentEntry &)> &f);

} // namespace velk
