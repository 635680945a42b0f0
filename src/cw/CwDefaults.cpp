// Reset, and the tab's defaults in the preferences file. The file is read
// whole and written back whole, so the port settings and the other tabs'
// keys stay as they are.
#include "cw/CwTab.h"

#include "app/Preferences.h"
#include "cw/CwItems.h"
#include "platform/Ui.h"
#include "plist/Plist.h"

#include <QFileInfo>

namespace velk {

namespace {

const QString kNoQsoNumber = QStringLiteral("1");

// Keeps the first failure the document reports; every key operation
// clears the report of the one before.
void noteFailure(const plist &doc, QString &first)
{
    if (doc.error() && first.isEmpty())
        first = doc.errorMessage();
}

// A document on the preferences file, and why it cannot be used: a file
// that is there but holds no property list. A missing file is no failure.
QString openPreferences(std::unique_ptr<plist> &doc)
{
    const QString path = PreferencesFile();
    const bool exists = QFileInfo::exists(path);
    doc = std::make_unique<plist>(path);
    return exists && doc->error() ? doc->errorMessage() : QString();
}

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
    std::unique_ptr<plist> doc;
    QString first = openPreferences(doc);
    // A file that holds no property list is never saved over.
    if (first.isEmpty()) {
        plistDict &root = *doc->root();
        for (const CwItem *item : CwItemsByKey()) {
            const QString key = QString::fromLatin1(item->key);
            if (item->data == CwData::Index)
                root.SetInteger(key, listIndexOf(*item));
            else
                root.SetString(key, textOf(*item));
            noteFailure(*doc, first);
        }
        doc->Save();
        noteFailure(*doc, first);
    }
    if (!first.isEmpty())
        Ui::get().msgBox(first);
}

void CwTab::PushLoad4_Action()
{
    std::unique_ptr<plist> doc;
    QString first = openPreferences(doc);
    if (!first.isEmpty()) {
        // Nothing to load from: every control keeps its value.
        Ui::get().msgBox(first);
        return;
    }
    plistDict &root = *doc->root();
    for (const CwItem *item : CwItemsByKey()) {
        const QString key = QString::fromLatin1(item->key);
        // A key that could not be read leaves its control as it is.
        if (item->data == CwData::Index) {
            const int row = root.GetInteger(key, 0);
            if (!doc->error())
                setListIndex(*item, row);
        } else {
            const QString text = root.GetString(key, item->data == CwData::QsoNumber ? kNoQsoNumber : QString());
            if (!doc->error())
                setText(*item, text);
        }
        noteFailure(*doc, first);
    }
    if (!first.isEmpty())
        Ui::get().msgBox(first);
}

} // namespace velk
