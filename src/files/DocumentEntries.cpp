#include "files/DocumentEntries.h"

#include "audio/AudioItems.h"
#include "cw/CwItems.h"
#include "filters/FilterCodec.h"
#include "platform/Controls.h"
#include "setmode/SetModeItemTable.h"

namespace velk {

namespace {

// The "Filter Width" and "AGC Time" tabs' keys in their defaults' order.
void walkFilters(std::span<const FilterItem> items, const Controls &controls,
                 const std::function<void(const DocumentEntry &)> &f)
{
    for (const FilterItem &item : items) {
        const char *name = item.kind == FilterItem::Width ? "PopWidth"
                           : item.kind == FilterItem::Shape ? "CheckSharp"
                                                            : "PopAGC";
        f({PreferenceKey(item), controls.find(QString::fromLatin1(name), item.member),
           item.kind == FilterItem::Shape ? EntryForm::Boolean : EntryForm::Integer, {}});
    }
}

// The CW/RTTY tab's keys in its defaults' order; a missing QSO number
// reads as "1", as the tab's own Load Default has it.
void walkCw(const Controls &controls, const std::function<void(const DocumentEntry &)> &f)
{
    for (const CwItem *item : CwItemsByKey()) {
        QWidget *control = controls.find(QString::fromLatin1(item->control), item->index);
        const QString key = QString::fromLatin1(item->key);
        if (item->data == CwData::Index)
            f({key, control, EntryForm::Integer, {}});
        else
            f({key, control, EntryForm::String,
               item->data == CwData::QsoNumber ? QStringLiteral("1") : QString()});
    }
}

// The "Setup" tab's keys in its defaults' order.
void walkSetup(const Controls &controls, const std::function<void(const DocumentEntry &)> &f)
{
    for (const SetModeControl *c : SetModeKeyOrder()) {
        const EntryForm form = c->stored == StoredAs::Integer ? EntryForm::Integer
                               : c->stored == StoredAs::String ? EntryForm::String
                                                               : EntryForm::EditField;
        f({c->key(), controls.find(c->controlName(), c->index), form, {}});
    }
}

void walkAudio(const Controls &controls, const std::function<void(const DocumentEntry &)> &f)
{
    for (int i : kAudioKeyOrder) {
        const AudioItem &item = kAudioItems[i];
        f({QString::fromLatin1(item.key), controls.find(QString::fromLatin1(item.control), item.index),
           EntryForm::Integer, {}});
    }
}

} // namespace

void ForEachDocumentEntry(const Controls &controls, const std::function<void(const DocumentEntry &)> &f)
{
    walkFilters(FilterWidthItems(), controls, f);
    walkFilters(AgcTimeItems(), controls, f);
    walkCw(controls, f);
    // The register list, stored whole as the register tab's own default.
    f({QStringLiteral("ListVFO.-1"), controls.find(QStringLiteral("ListVFO")), EntryForm::List, {}});
    walkAudio(controls, f);
    walkSetup(controls, f);
}

} // namespace velk
