#include "files/DocumentEntries.h"

#include "audio/AudioItems.h"
#include "cw/CwItems.h"
#include "filters/FilterCodec.h"
#include "platform/Controls.h"

namespace velk {

namespace {

// A family is its key prefix followed by each index from first to last; a
// single control has no indexes and its key is the prefix alone.
struct Family {
    const char *key;
    const char *control;
    EntryForm form;
    int first = -1;
    int last = -1;
};

using F = EntryForm;
// The tabs without a key table of their own, and the register list; the
// CW/RTTY keys follow the filter and AGC ones, the audio keys the register
// list.
const Family kRegisters[] = {
    {"ListVFO.-1", "ListVFO", F::List},
};
const Family kAfterAudio[] = {
    {"DisplaySlider.", "SliderDisplay", F::Integer, 1, 5},
    {"DisplayPopups.", "PopDisplay", F::Integer, 6, 20},
    {"DisplayPopups.", "PopDisplay", F::Integer, 22, 22},
    {"EditMyCall", "EditMyCall", F::EditField},
    {"S1TXMon", "PopTXMonitor2", F::Integer},
    {"S1MonLevel", "SliderTXMon", F::Integer},
    {"S1Popups.", "PopSetup1", F::Integer, 0, 11},
    {"S1BeepLevel", "SliderBeep", F::Integer},
    {"S1Sign", "PopSign", F::Integer},
    {"EditSplitOffeset", "EditSplitOffeset", F::EditField},
    {"S1Dup.", "EditDup", F::String, 0, 3},
    {"S2SpeechLevel", "SliderSpeachlevel", F::Integer},
    {"S2Popups.", "PopSetup2", F::Integer, 0, 19},
    {"S3Popups.", "PopSetup3", F::Integer, 0, 6},
};

template <std::size_t N>
void walk(const Family (&families)[N], const Controls &controls, const std::function<void(const DocumentEntry &)> &f)
{
    for (const Family &family : families) {
        const QString prefix = QString::fromLatin1(family.key);
        const QString name = QString::fromLatin1(family.control);
        for (int n = family.first; n <= family.last; ++n) {
            const QString key = n < 0 ? prefix : prefix + QString::number(n);
            f({key, controls.find(name, n), family.form, {}});
        }
    }
}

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
    walk(kRegisters, controls, f);
    walkAudio(controls, f);
    walk(kAfterAudio, controls, f);
}

} // namespace velk
