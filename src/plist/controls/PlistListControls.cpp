// List boxes and pop-up menus in a node: both kinds of control share one
// stored form and the same code that writes and reads it.
#include "plist/controls/ControlKey.h"
#include "plist/controls/PlistControls.h"

#include "platform/ListBox.h"
#include "platform/SameText.h"
#include "plist/PlistDict.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <functional>

namespace velk {

namespace {

// What storing needs of a control.
struct Source {
    // The dictionary's name in the node, from ControlKey.
    QString key;
    QString text;
    int rows = 0;
    // Below 2, each row is stored as one string. At 2 or more, each row is stored as an array of
    // cell strings.
    int columns = 1;
    // Captures the control by reference, so a Source must not outlive its control.
    std::function<QString(int row, int column)> cell;
};

// What reading needs of a control.
struct Target {
    QString key;
    int columns = 1;
    // addRow appends a row. setCell fills a column of a row already added. select makes a row
    // current.
    std::function<void(const QString &text)> addRow;
    std::function<void(int row, int column, const QString &text)> setCell;
    std::function<void(int row)> select;
};

Source sourceOf(const ListBox &list)
{
    return {ControlKey(&list), list.Text(), list.ListCount(), list.ColumnCount(),
            [&list](int row, int column) { return list.Cell(row, column); }};
}

Source sourceOf(const QComboBox &popup)
{
    // A combo box is always one column, so its rows are stored as plain strings.
    return {ControlKey(&popup), popup.currentText(), popup.count(), 1,
            [&popup](int row, int) { return popup.itemText(row); }};
}

Target targetOf(ListBox &list)
{
    return {ControlKey(&list), list.ColumnCount(), [&list](const QString &text) { list.AddRow(text); },
            [&list](int row, int column, const QString &text) { list.SetCell(row, column, text); },
            [&list](int row) { list.SetListIndex(row); }};
}

// A combo box selects the first item put into it when it was empty; an
// added row must not select anything, nor raise a change for it.
void addItemUnselected(QComboBox &popup, const QString &text)
{
    const int before = popup.currentIndex();
    const QSignalBlocker quiet(popup);
    popup.addItem(text);
    // Restoring the old index undoes the selection of the first item added. The blocker keeps
    // currentIndexChanged from firing for either change.
    popup.setCurrentIndex(before);
}

Target targetOf(QComboBox &popup)
{
    return {ControlKey(&popup), 1, [&popup](const QString &text) { addItemUnselected(popup, text); },
            [](int, int, const QString &) {}, [&popup](int row) { popup.setCurrentIndex(row); }};
}

void store(plistDict &node, const Source &from)
{
    // Any old entry under the key is removed first, whatever its type, so the stored form is
    // rebuilt from scratch.
    if (node.Exists(from.key))
        node.Remove(from.key);
    node.AddChild(from.key);
    node.setMark(from.key, false);
    plistDict *stored = node.child(from.key);
    stored->SetString(QStringLiteral("default"), from.text);
    stored->AddArray(QStringLiteral("elements"));
    plistDict *elements = stored->child(QStringLiteral("elements"));
    for (int row = 0; row < from.rows; ++row) {
        if (from.columns < 2) {
            elements->AppendString(from.cell(row, 0));
            continue;
        }
        elements->AppendArray();
        plistDict *cells = elements->index(elements->indexOf());
        // A row whose cell array cannot be fetched stays empty.
        if (!cells)
            continue;
        for (int column = 0; column < from.columns; ++column)
            cells->AppendString(from.cell(row, column));
    }
}

void read(plistDict &node, const Target &into, bool selectDefault, const std::function<void()> &storeFirst)
{
    // A missing key is first written from the control's current contents. Since callers empty the
    // control first, reading it back restores those same rows.
    if (!node.Exists(into.key))
        storeFirst();
    plistDict *stored = node.child(into.key);
    const QString selected = stored->GetString(QStringLiteral("default"));
    plistDict *elements = stored->child(QStringLiteral("elements"));
    // Elements are read by their index keys "0", "1", and so on, up to count.
    const int n = elements->count();
    for (int i = 0; i < n; ++i) {
        const QString key = QString::number(i);
        QString compared;
        if (into.columns < 2) {
            compared = elements->GetString(key);
            into.addRow(compared);
        } else {
            // Multi-column rows are added empty and then filled cell by cell. Stored cells beyond
            // the list's columns are ignored, and missing ones stay empty.
            into.addRow(QString());
            if (plistDict *cells = elements->index(i)) {
                const int strings = cells->count();
                for (int j = 0; j < strings && j < into.columns; ++j) {
                    const QString text = cells->GetString(QString::number(j));
                    into.setCell(i, j, text);
                    if (j == 0)
                        compared = text;
                }
            } else if (elements->Exists(key) && !plistDict::IsContainerType(elements->GetType(key))) {
                // A single string where a row of cells belongs: its text
                // goes to the first column.
                compared = elements->GetString(key);
                into.setCell(i, 0, compared);
            }
        }
        // The first (or only) text of the row is compared with "default" by SameText. Every
        // matching row is passed to select, in order.
        if (selectDefault && SameText(compared, selected))
            into.select(i);
    }
}

} // namespace

void SetListbox(plistDict &node, const ListBox &list) { store(node, sourceOf(list)); }

void GetListbox(plistDict &node, ListBox &list, bool selectDefault)
{
    read(node, targetOf(list), selectDefault, [&] { SetListbox(node, list); });
}

void AppendListbox(plistDict &node, const ListBox &list)
{
    // Stores only when CheckArray passes for the node.
    if (node.CheckArray())
        store(node, sourceOf(list));
}

void SetPopup(plistDict &node, const QComboBox &popup) { store(node, sourceOf(popup)); }

void GetPopup(plistDict &node, QComboBox &popup, bool selectDefault)
{
    read(node, targetOf(popup), selectDefault, [&] { SetPopup(node, popup); });
}

void AppendPopup(plistDict &node, const QComboBox &popup)
{
    if (node.CheckArray())
        store(node, sourceOf(popup));
}

int StoredListboxRows(plistDict &node, const QString &key)
{
    const QString elements = QStringLiteral("elements");
    // Only a "dict" under the key that holds an "elements" array counts, with types compared
    // ignoring case. For example, a string stored there gives -1.
    if (!node.Exists(key) || node.GetType(key).compare(QLatin1String("dict"), Qt::CaseInsensitive) != 0)
        return -1;
    plistDict *stored = node.child(key);
    if (!stored->Exists(elements)
        || stored->GetType(elements).compare(QLatin1String("array"), Qt::CaseInsensitive) != 0)
        return -1;
    // Counts rows, not the cells inside them.
    return stored->child(elements)->count();
}

} // namespace velk
