#pragma once

#include "app/Tab.h"
#include "link/CivFrame.h"

#include <functional>

class QComboBox;
class QLabel;
class QSlider;

namespace velk {

struct AudioItem;

// The "Audio" tab: the three transmit bandwidths and the selected one, the
// level sliders with their value captions, the four switches, their reading
// and writing, "Reset" and the defaults in the preferences file. The TX
// monitor switch and level are mirrored into the "Setup" tab's partners.
class AudioTab : public Tab {
    Q_OBJECT
public:
    explicit AudioTab(WinMain &win) : Tab(win) {}

    void createControls(ControlFactory &factory) override;
    void bind() override;

    QComboBox *PopupTBW(int index) const;
    QSlider *SliderAudio(int index) const;
    QLabel *StaticAudio(int index) const;
    QComboBox *PopTXMonitor() const;
    QComboBox *PopCompressor() const;
    QComboBox *PopVOX() const;
    QComboBox *PopLimiter() const;

    // A setting's value as its control holds it, and setting it as a user's
    // change would.
    int value(const AudioItem &item) const;
    void setValue(const AudioItem &item, int value);

    void SliderAudio_ValueChanged(int index);
    void PopTXMonitor_Change();

    void PushRead7_Action();
    void PushWrite7_Action();
    void PushDefault7_Action();
    void PushSave7_Action();
    void PushLoad7_Action();

    // ReplyParsers
    void GetAudio(const QByteArray &replyHex) override;

private:
    template <class T>
    T *ctl(const char *name, int index = -1) const;
    // One request step per item, counted on the progress bar.
    void runSteps(const std::function<CivFrame(const AudioItem &)> &frameOf);
};

} // namespace velk
