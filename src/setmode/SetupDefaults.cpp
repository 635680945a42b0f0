// Reset, and the tab's defaults in "Velkram7000.plist". The file is shared
// with the port dialog and the other tabs: each press reads the whole file,
// changes only the tab's 71 keys and writes the whole file back.
#include "setmode/SetupTab.h"

#include "app/DefaultsFile.h"
#include "app/WinMain.h"
#include "plist/controls/PlistControls.h"

#include <QLineEdit>

namespace velk {

void SetupTab::PushDefault_Action()
{
    for (const SetModeItemRow *row : SetModeWriteOrder())
        for (int p = 0; p < row->partCount(); ++p) {
            const SetModeControl &part = row->parts[p];
            if (!part.reset)
                continue;
            if (qobject_cast<QLineEdit *>(widget(part)))
                setText(part, QString::fromLatin1(part.reset));
            else
                setNumber(part, QByteArray(part.reset).toInt());
        }
}

void SetupTab::PushSave6_Action()
{
    DefaultsFile file;
    if (file.unreadable()) {
        file.show();
        return;
    }
    plistDict &root = file.root();
    for (const SetModeControl *control : SetModeKeyOrder()) {
        switch (control->stored) {
        case StoredAs::Integer:
            root.SetInteger(control->key(), number(*control));
            break;
        case StoredAs::String:
            root.SetString(control->key(), text(*control));
            break;
        case StoredAs::EditField:
            SetEditField(root, *qobject_cast<QLineEdit *>(widget(*control)));
            break;
        }
        file.note();
    }
    file.save();
    file.show();
}

void SetupTab::PushLoad6_Action()
{
    DefaultsFile file;
    if (file.unreadable()) {
        file.show();
        return;
    }
    plistDict &root = file.root();
    for (const SetModeControl *control : SetModeKeyOrder()) {
        // A value a control cannot take, or a key that could not be read,
        // is left out; the control keeps its own.
        switch (control->stored) {
        case StoredAs::Integer: {
            const std::optional<int> value = root.ReadInteger(control->key(), 0);
            file.note();
            if (value)
                setNumber(*control, *value);
            break;
        }
        case StoredAs::String: {
            const std::optional<QString> value = root.ReadString(control->key(), QString());
            file.note();
            if (value)
                setText(*control, *value);
            break;
        }
        case StoredAs::EditField:
            GetEditField(root, *qobject_cast<QLineEdit *>(widget(*control)));
            file.note();
            break;
        }
    }
    file.show();
}

} // namespace velk
