// Reset, and the tab's defaults in the preferences file. The file is read
// whole and written back whole, so the port settings and the other tabs'
// keys stay as they are.
#include "cw/CwTab.h"

#include "app/DefaultsFile.h"
#include "cw/CwItems.h"

namespace velk {

namespace {
const QString kNoQsoNumber = QStringLiteral("1");
} // namespace

void CwTab::PushDefault4_Action()
{
    for (const CwItem &item : CWItemTable) {
        if (item.data == CwData::Index)
            setListIndex(item, item.resetIndex);
        else
            setText(item, QString::fromLatin1(item.resetText));
    }
}

void CwTab::PushSave4_Action()
{
    DefaultsFile file;
    if (!file.unreadable()) {
        for (const CwItem *item : CwItemsByKey()) {
            const QString key = QString::fromLatin1(item->key);
            if (item->data == CwData::Index)
                file.root().SetInteger(key, listIndexOf(*item));
            else
                file.root().SetString(key, textOf(*item));
            file.note();
        }
        file.save();
    }
    file.show();
}

void CwTab::PushLoad4_Action()
{
    DefaultsFile file;
    if (file.unreadable()) {
        // Nothing to load from: every control keeps its value.
        file.show();
        return;
    }
    for (const CwItem *item : CwItemsByKey()) {
        const QString key = QString::fromLatin1(item->key);
        // A key that could not be read leaves its control as it is.
        if (item->data == CwData::Index) {
            const std::optional<int> row = file.root().ReadInteger(key, 0);
            file.note();
            if (row)
                setListIndex(*item, *row);
        } else {
            const std::optional<QString> text =
                file.root().ReadString(key, item->data == CwData::QsoNumber ? kNoQsoNumber : QString());
            file.note();
            if (text)
                setText(*item, *text);
        }
    }
    file.show();
}

} // namespace velk
