// The tab's defaults in the preferences file, which the port settings and
// the other tabs share: read, changed and written back whole. Of several
// failures the user sees the first; a load that fails changes no control.
#include "audio/AudioTab.h"

#include "app/DefaultsFile.h"
#include "audio/AudioItems.h"

namespace velk {

void AudioTab::PushSave7_Action()
{
    DefaultsFile file;
    if (!file.unreadable()) {
        for (int position : kAudioKeyOrder) {
            const AudioItem &item = kAudioItems[size_t(position)];
            file.root().SetInteger(QString::fromLatin1(item.key), value(item));
            file.note();
        }
        file.save();
    }
    file.show();
}

void AudioTab::PushLoad7_Action()
{
    DefaultsFile file;
    std::array<int, kAudioItemCount> stored{};
    for (int position : kAudioKeyOrder) {
        if (file.failed())
            break;
        stored[size_t(position)] = file.root().GetInteger(QString::fromLatin1(kAudioItems[size_t(position)].key), 0);
        file.note();
    }
    if (file.failed()) {
        file.show();
        return;
    }
    // A value the control cannot hold leaves it as it was.
    for (int position : kAudioKeyOrder) {
        const AudioItem &item = kAudioItems[size_t(position)];
        if (AudioValueInRange(item, stored[size_t(position)]))
            setValue(item, stored[size_t(position)]);
    }
}

} // namespace velk
