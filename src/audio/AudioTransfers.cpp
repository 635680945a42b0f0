// Reading and writing the tab's settings, one request step each. Nothing
// waits for a reply: each answer, and the echo of each frame sent, reaches
// GetAudio while a step processes events.
#include "audio/AudioTab.h"

#include "app/WinMain.h"
#include "audio/AudioItems.h"
#include "platform/Ui.h"

#include <QProgressBar>

namespace velk {

void AudioTab::runSteps(const std::function<CivFrame(const AudioItem &)> &frameOf)
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    QProgressBar *bar = win_.ProgressMem();
    bar->setValue(0);
    bar->setMaximum(kAudioItemCount);
    bar->setHidden(false);
    int step = 0;
    for (const AudioItem &item : kAudioItems) {
        // Built when its own step begins: a change during an earlier wait goes out.
        if (!link.SendAndWait(frameOf(item))) {
            bar->setHidden(true); // the port failed, and the link said so
            return;
        }
        bar->setValue(++step);
        bar->repaint();
    }
    Ui::get().beep();
    bar->setHidden(true);
}

void AudioTab::PushRead7_Action()
{
    runSteps([](const AudioItem &item) { return AudioReadFrame(item); });
}

void AudioTab::PushWrite7_Action()
{
    runSteps([this](const AudioItem &item) { return AudioWriteFrame(item, value(item)); });
}

} // namespace velk
