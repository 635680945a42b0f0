#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace velk {

class ListBox;
class plist;
class plistDict;

// Stores controls in a node and puts them back. A list box or pop-up menu
// is a dictionary under its ControlKey holding "default" (its Text) and
// "elements" (one string per row, or one array of cell strings per row for
// a list of two or more columns). Edit fields, check boxes, static texts
// and radio buttons are one entry under their name; one that cannot be read
// as the control's type leaves the control as it was, and an edit field
// takes its text in the form it accepts (SetFieldText). Failures go to the
// node's document like those of any node operation.
void SetListbox(plistDict &node, const ListBox &list);
// Appends the stored rows (callers empty the list first); a missing key is
// stored from the list first. Stored lists of another shape are read as far
// as they go, without failing.
void GetListbox(plistDict &node, ListBox &list, bool selectDefault);
void AppendListbox(plistDict &node, const ListBox &list);
// The number of rows a list stored under the key holds; -1 when the node
// holds no stored list there. Lets a caller check a list before loading it.
int StoredListboxRows(plistDict &node, const QString &key);

void SetPopup(plistDict &node, const QComboBox &popup);
void GetPopup(plistDict &node, QComboBox &popup, bool selectDefault);
void AppendPopup(plistDict &node, const QComboBox &popup);

void SetEditField(plistDict &node, const QLineEdit &field);
void GetEditField(plistDict &node, QLineEdit &field);
void SetCheckbox(plistDict &node, const QCheckBox &box);
void GetCheckbox(plistDict &node, QCheckBox &box);
void SetStaticText(plistDict &node, const QLabel &text);
void GetStaticText(plistDict &node, QLabel &text);
void SetRadio(plistDict &node, const QRadioButton &button);
void GetRadio(plistDict &node, QRadioButton &button);

// A window's title and geometry under a key: "windowName" and "WindowPos"
// with "left", "top", "width" and "height". A key that holds no dictionary
// is reported and leaves the window as it is.
void SetWindow(plistDict &node, const QString &key, const QWidget &window);
void GetWindow(plistDict &node, const QString &key, QWidget &window);
void AppendWindow(plistDict &node, const QWidget &window);

// Puts the document's dump text on the system clipboard.
void DumpToClipboard(const plist &doc);

} // namespace velk
