/*
 * Builds the menu bar in one pass over a fixed table. A row with no parent adds a menu and
 * registers it by name; every other row looks its parent up by that name, so a menu's row must
 * come before its items. Each menu and item is stored under its name for item(), and the rows with
 * automatic enabling off or with a handler are collected, in table order, for the window to enable
 * and connect; nothing here connects an action.
 */
#include "app/MenuBar1.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace velk {

namespace {

struct MenuRow {
    const char *menu; // nullptr: a menu of the bar
    const char *name;
    const char *text;
    const char *shortcut; // Ctrl stands for Command, Alt for Option
    // false: the item starts disabled and is listed in manualItems.
    bool autoEnable;
    // true: the item is listed in boundItems for the window to connect.
    bool hasHandler;
};

// Order is the order shown.
const MenuRow kMenuTable[] = {
    {nullptr, "FileMenu", "&File", "", true, false},
    {"FileMenu", "AppleAbout", "About...", "", true, true},
    {"FileMenu", "ApplePreferences", "Preferences...\r", "Ctrl+,", true, true},
    {"FileMenu", "FileLoadfromFile", "Load Default", "Ctrl+L", true, true},
    {"FileMenu", "FileLoadallfromFile", "Load all Default", "Ctrl+Alt+L", true, true},
    {"FileMenu", "FileLoadasfromFile", "Load all from...", "", true, true},
    {"FileMenu", "UntitledSeparator1", "-", "", true, false},
    {"FileMenu", "FileSavetoFile", "Save Default", "Ctrl+S", true, true},
    {"FileMenu", "FileSavealltoFile", "Save all Default", "Ctrl+Alt+S", true, true},
    {"FileMenu", "FileSaveastoFile", "Save all as...", "", true, true},
    {"FileMenu", "FileSaveastextfile", "Save all as text file...", "Ctrl+T", true, true},
    {"FileMenu", "FileQuit", "Quit", "Ctrl+Q", true, false},
    {nullptr, "TRCVRMenu", "TRCVR", "", true, false},
    {"TRCVRMenu", "TRCVRReadfromTRX", "Read from TRX", "Ctrl+R", true, true},
    {"TRCVRMenu", "TRCVRReadallfromTRX", "Read all from TRX", "Ctrl+Alt+R", true, true},
    {"TRCVRMenu", "UntitledSeparator", "-", "", true, false},
    {"TRCVRMenu", "TRCVRWritetoTRX", "Write to TRX", "Ctrl+W", true, true},
    {"TRCVRMenu", "TRCVRWritealltoTRX", "Write all to TRX", "Ctrl+Alt+W", true, true},
    {nullptr, "EditMenu", "&Edit", "", true, false},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z", true, false},
    {"EditMenu", "UntitledMenu0", "-", "", true, false},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", true, false},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", true, false},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", true, false},
    {"EditMenu", "EditClear", "Clear", "", true, false},
    {nullptr, "MemoryMenu", "Memory", "", false, false},
    {"MemoryMenu", "MemoryCut", "Cut", "Ctrl+Alt+X", false, true},
    {"MemoryMenu", "MemoryCopy", "Copy", "Ctrl+Alt+C", false, true},
    {"MemoryMenu", "MemoryPaste", "Paste", "Ctrl+Alt+V", false, true},
    {"MemoryMenu", "MemoryInsertBlank", "Insert Blank ", "", false, true},
    {"MemoryMenu", "MemoryInsertfromClipboard", "Insert from Clipboard", "", false, true},
    {"MemoryMenu", "UntitledSeparator2", "-", "", true, false},
    {"MemoryMenu", "MemoryEraseallandwriteTRX", "Erase all and write to TRX", "", false, true},
    {"MemoryMenu", "UntitledSeparator0", "-", "", true, false},
    {"MemoryMenu", "MemoryLoadBank", "Load Bank from...", "", false, true},
    {"MemoryMenu", "MemorySaveBankas", "Save Bank as...", "", false, true},
};

} // namespace

MenuBar1::MenuBar1(QWidget *parent) : QMenuBar(parent)
{
    QHash<QString, QMenu *> menus;
    for (const MenuRow &row : kMenuTable) {
        const QString name = QString::fromLatin1(row.name);
        const QString text = QString::fromLatin1(row.text);
        // A menu's own action is stored for lookup but never disabled or listed, even when its row
        // turns automatic enabling off.
        if (!row.menu) {
            QMenu *menu = addMenu(text);
            menu->setObjectName(name);
            menus.insert(name, menu);
            items_.insert(name, menu->menuAction());
            continue;
        }
        // Parent menus are found only among the rows already read.
        QMenu *menu = menus.value(QString::fromLatin1(row.menu));
        // A "-" row becomes a separator that is still named and stored like any other item.
        QAction *action = text == QLatin1String("-") ? menu->addSeparator() : menu->addAction(text);
        action->setObjectName(name);
        if (*row.shortcut) {
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        }
        items_.insert(name, action);
        // Disabled from the start; the window decides when it turns on.
        if (!row.autoEnable) {
            action->setEnabled(false);
            manual_ << name;
        }
        if (row.hasHandler)
            bound_ << name;
    }
}

// An unknown name gives nullptr; a name repeated in the table would keep only the later row's
// action.
QAction *MenuBar1::item(const QString &name) const { return items_.value(name, nullptr); }

} // namespace velk
