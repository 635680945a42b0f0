#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <Qt>

namespace velk {

// The control kinds a window is built from.
enum class ControlKind {
    Static,   // QLabel
    Edit,     // QLineEdit
    Pop,      // QComboBox
    Check,    // QCheckBox
    Push,     // QPushButton
    Slider,   // QSlider, horizontal
    Group,    // QGroupBox
    List,     // ListBox
    Progress, // QProgressBar
    Tab,      // TabPanel
};

// One row of a window's layout table: what the control is, where it sits in
// window coordinates and the values it starts with. Applied before any
// handler is connected, so initial values raise no handler.
struct LayoutRow {
    ControlKind kind = ControlKind::Static;
    const char *name = "";
    int index = -1; // member of a control array, -1 for none
    // Holder: nullptr for the window itself, else the name of a tab panel or
    // group box; page is the 1-based page of the innermost tab panel.
    const char *parent = nullptr;
    int page = 0;
    int left = 0, top = 0, width = 0, height = 0;
    QString text{};     // caption or text; list box: unused
    QStringList items{}; // pop-up items, list headings, tab captions
    int listIndex = -1; // initial selection of a pop-up or tab
    int fontSize = 12;  // pixels
    bool bold = false;
    bool visible = true;
    bool enabled = true;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QColor textColor{};      // invalid: the platform's
    QColor background{};     // invalid: the platform's (edit fields default to the house colour)
    QString mask{};          // edit field input mask
    int maxLength = 0;       // edit field length limit, 0 for none
    bool readOnly = false;   // edit field
    int minimum = 0, maximum = 100, value = 0; // slider, progress bar
    int lineStep = 1, pageStep = 1;            // slider
    bool isDefault = false;  // default push button; Return presses it in a dialog
    QString toolTip{};
};

} // namespace velk
