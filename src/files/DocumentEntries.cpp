#include "files/DocumentEntries.h"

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
    const char *missing = "";
};

using F = EntryForm;
const Family kFamilies[] = {
    {"Filterwidth.", "PopWidth", F::Integer, 1, 12},
    {"Sharp.", "CheckSharp", F::Boolean, 1, 3},
    {"Sharp.", "CheckSharp", F::Boolean, 7, 9},
    {"AGC.", "PopAGC", F::Integer, 1, 12},
    {"CWText.", "EditCW", F::String, 1, 4},
    {"CWInc", "PopInc", F::Integer},
    {"CWAbv", "PopCWAbv", F::Integer},
    {"CWRpt", "PopRepeat", F::Integer},
    {"CWNumber", "EditQSO", F::String, -1, -1, "1"},
    {"CWKeyer", "PopKeyerType", F::Integer},
    {"CWRatio", "PopRatio", F::Integer},
    {"CWPitch", "PopPitch", F::Integer},
    {"CWUD", "PopUpDown", F::Integer},
    {"CWPaddle", "PopPolartity", F::Integer},
    {"CWBreak", "PopBK", F::Integer},
    {"CWSync", "PopSync", F::Integer},
    {"CWSide", "PopSide", F::Integer},
    {"CWRise", "PopRise", F::Integer},
    {"CWDelay", "PopBKDelay", F::Integer},
    {"RYMark", "PopMark", F::Integer},
    {"RYShift", "PopShift", F::Integer},
    {"RYUSOS", "PopUSOS", F::Integer},
    {"RYLine", "PopNewLine", F::Integer},
    {"RYKeying", "PopRTTYKey", F::Integer},
    {"RYTwin", "PopTwin", F::Integer},
    {"ListVFO.-1", "ListVFO", F::List},
    {"TBW.", "PopupTBW", F::Integer, 0, 6},
    {"AudioSlider.", "SliderAudio", F::Integer, 0, 5},
    {"AudioTXMon", "PopTXMonitor", F::Integer},
    {"AudioCWLimit", "PopLimiter", F::Integer},
    {"AudioComp", "PopCompressor", F::Integer},
    {"AudioVOX", "PopVOX", F::Integer},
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

} // namespace

void ForEachDocumentEntry(const Controls &controls, const std::function<void(const DocumentEntry &)> &f)
{
    for (const Family &family : kFamilies) {
        const QString prefix = QString::fromLatin1(family.key);
        const QString name = QString::fromLatin1(family.control);
        for (int n = family.first; n <= family.last; ++n) {
            const QString key = n < 0 ? prefix : prefix + QString::number(n);
            f({key, controls.find(name, n), family.form, QString::fromLatin1(family.missing)});
        }
    }
}

} // namespace velk
