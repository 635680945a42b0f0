// Controls kept as one entry under their name.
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
    SetFieldText(field, node.GetString(field.objectName(), field.text()));
}

void SetCheckbox(plistDict &node, const QCheckBox &box) { node.SetBoolean(box.objectName(), box.isChecked()); }

void GetCheckbox(plistDict &node, QCheckBox &box)
{
    box.setChecked(node.GetBoolean(box.objectName(), box.isChecked()));
}

void SetStaticText(plistDict &node, const QLabel &text) { node.SetString(text.objectName(), text.text()); }

void GetStaticText(plistDict &node, QLabel &text) { text.setText(node.GetString(text.objectName(), text.text())); }

void SetRadio(plistDict &node, const QRadioButton &button)
{
    node.SetBoolean(button.objectName(), button.isChecked());
}

void GetRadio(plistDict &node, QRadioButton &button)
{
    button.setChecked(node.GetBoolean(button.objectName(), button.isChecked()));
}

} // namespace velk
