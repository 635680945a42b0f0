// Controls kept as one entry under their name. An entry that cannot be read
// as the control's type leaves the control as it was.
#include "plist/controls/PlistControls.h"

#include "platform/FieldText.h"
#include "plist/PlistDict.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace velk {

void SetEditField(plistDict &node, const QLineEdit &field) { node.SetString(field.objectName(), field.text()); }

void GetEditField(plistDict &node, QLineEdit &field)
{
    // Only a value that ReadString returns is applied. It goes through SetFieldText rather than
    // setText, so the field gets it in the form it accepts.
    if (const auto text = node.ReadString(field.objectName(), field.text()))
        SetFieldText(field, *text);
}

void SetCheckbox(plistDict &node, const QCheckBox &box) { node.SetBoolean(box.objectName(), box.isChecked()); }

void GetCheckbox(plistDict &node, QCheckBox &box)
{
    // The box changes only when ReadBoolean returns a value. Otherwise its current state stays.
    if (const auto checked = node.ReadBoolean(box.objectName(), box.isChecked()))
        box.setChecked(*checked);
}

void SetStaticText(plistDict &node, const QLabel &text) { node.SetString(text.objectName(), text.text()); }

void GetStaticText(plistDict &node, QLabel &text)
{
    // A label keeps its text unless ReadString returns one.
    if (const auto caption = node.ReadString(text.objectName(), text.text()))
        text.setText(*caption);
}

void SetRadio(plistDict &node, const QRadioButton &button)
{
    // Each radio button is its own boolean entry under its name; the group as a whole is not
    // stored.
    node.SetBoolean(button.objectName(), button.isChecked());
}

void GetRadio(plistDict &node, QRadioButton &button)
{
    if (const auto checked = node.ReadBoolean(button.objectName(), button.isChecked()))
        button.setChecked(*checked);
}

} // namespace velk
