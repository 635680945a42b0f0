// Save Default and Load Default of both tabs: their keys in the shared
// preferences file, read, changed and written back whole, so the port
// settings and the other tabs' keys stay as they were.
#include "filters/FilterTab.h"

#include "app/Preferences.h"
#include "platform/Ui.h"
#include "plist/Plist.h"

#include <QFileInfo>

#include <vector>

namespace velk {

namespace {

// Each key operation clears the document's error before it works, so a
// failure is taken as soon as it happens and the first one is shown. A
// missing file is no failure: saving creates it, loading gives defaults.
class FirstError {
public:
    void note(const plist &doc)
    {
        if (doc.error() && message_.isEmpty())
            message_ = doc.errorMessage();
    }
    bool any() const { return !message_.isEmpty(); }
    void show() const
    {
        if (any())
            Ui::get().msgBox(message_);
    }

private:
    QString message_;
};

} // namespace

void FilterTab::saveDefaults(std::span<const FilterItem> items)
{
    const QString file = PreferencesFile();
    const bool exists = QFileInfo::exists(file);
    // A file that could not be read is never saved over.
    plist doc(file);
    FirstError first;
    if (exists)
        first.note(doc);
    plistDict *root = doc.root();
    for (const FilterItem &item : items) {
        if (item.kind == FilterItem::Shape)
            root->SetBoolean(PreferenceKey(item), itemValue(item) != 0);
        else
            root->SetInteger(PreferenceKey(item), itemValue(item));
        first.note(doc);
    }
    doc.Save();
    first.note(doc);
    first.show();
}

void FilterTab::loadDefaults(std::span<const FilterItem> items)
{
    const QString file = PreferencesFile();
    const bool exists = QFileInfo::exists(file);
    plist doc(file);
    FirstError first;
    if (exists)
        first.note(doc); // not a property list, or unreadable
    // Every key is read before a control changes: a load that fails
    // changes none. A missing key reads as its default, index 0 or soft.
    std::vector<int> values;
    plistDict *root = doc.root();
    for (const FilterItem &item : items) {
        values.push_back(item.kind == FilterItem::Shape ? int(root->GetBoolean(PreferenceKey(item), false))
                                                        : root->GetInteger(PreferenceKey(item), 0));
        first.note(doc);
    }
    if (first.any()) {
        first.show();
        return;
    }
    // Each value set runs the coupling before the next is set.
    for (size_t k = 0; k < items.size(); ++k)
        setItemValue(items[k], values[k]);
}

void FilterTab::PushSave2_Action() { saveDefaults(FilterWidthItems()); }
void FilterTab::PushLoad2_Action() { loadDefaults(FilterWidthItems()); }
void FilterTab::Pushsave3_Action() { saveDefaults(AgcTimeItems()); }
void FilterTab::PushLoad3_Action() { loadDefaults(AgcTimeItems()); }

} // namespace velk
