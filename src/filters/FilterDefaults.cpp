// Save Default and Load Default of both tabs: their keys in the shared
// preferences file, read, changed and written back whole, so the port
// settings and the other tabs' keys stay as they were.
#include "filters/FilterTab.h"

#include "app/DefaultsFile.h"

#include <vector>

namespace velk {

void FilterTab::saveDefaults(std::span<const FilterItem> items)
{
    DefaultsFile file;
    if (!file.unreadable()) {
        for (const FilterItem &item : items) {
            if (item.kind == FilterItem::Shape)
                file.root().SetBoolean(PreferenceKey(item), itemValue(item) != 0);
            else
                file.root().SetInteger(PreferenceKey(item), itemValue(item));
            file.note();
        }
        file.save();
    }
    file.show();
}

void FilterTab::loadDefaults(std::span<const FilterItem> items)
{
    DefaultsFile file;
    // Every key is read before a control changes: a load that fails
    // changes none. A missing key reads as its default, index 0 or soft.
    std::vector<int> values;
    for (const FilterItem &item : items) {
        values.push_back(item.kind == FilterItem::Shape ? int(file.root().GetBoolean(PreferenceKey(item), false))
                                                        : file.root().GetInteger(PreferenceKey(item), 0));
        file.note();
    }
    if (file.failed()) {
        file.show();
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
