// The tab's defaults in the preferences file, which the port settings and
// the other tabs share: read, changed and written back whole. Of several
// failures the user sees the first; a load that fails changes no control.
#include "audio/AudioTab.h"

#include "app/Preferences.h"
#include "audio/AudioItems.h"
#include "platform/Ui.h"
#include "plist/Plist.h"

#include <QFileInfo>

namespace velk {

namespace {

// The first failure the document reports. A missing file is no failure:
// its "does not exist" goes with the first key operation.
class FirstError {
public:
    explicit FirstError(const plist &doc) : doc_(doc) {}
    void note()
    {
        if (doc_.error() && message_.isEmpty())
            message_ = doc_.errorMessage();
    }
    bool any() const { return !message_.isEmpty(); }
    void show() const
    {
        if (any())
            Ui::get().msgBox(message_);
    }

private:
    const plist &doc_;
    QString message_;
};

} // namespace

void AudioTab::PushSave7_Action()
{
    const QString file = PreferencesFile();
    const bool exists = QFileInfo::exists(file);
    plist doc(file);
    FirstError failure(doc);
    if (exists)
        failure.note(); // a file that could not be read is never written over
    if (!failure.any()) {
        for (int position : kAudioKeyOrder) {
            const AudioItem &item = kAudioItems[size_t(position)];
            doc.root()->SetInteger(QString::fromLatin1(item.key), value(item));
            failure.note();
        }
        doc.Save();
        failure.note();
    }
    failure.show();
}

void AudioTab::PushLoad7_Action()
{
    const QString file = PreferencesFile();
    const bool exists = QFileInfo::exists(file);
    plist doc(file);
    FirstError failure(doc);
    if (exists)
        failure.note();
    std::array<int, kAudioItemCount> stored{};
    for (int position : kAudioKeyOrder) {
        if (failure.any())
            break;
        stored[size_t(position)] = doc.root()->GetInteger(QString::fromLatin1(kAudioItems[size_t(position)].key), 0);
        failure.note();
    }
    if (failure.any()) {
        failure.show();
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
