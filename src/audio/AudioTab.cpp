/*
 * Finds the "Audio" tab's widgets by name through the main window's control registry, connects
 * their signals, and moves setting values between AudioItem rows and those widgets. Every accessor
 * goes through ctl, so a widget is looked up by name and array index on each call instead of being
 * held in a member. A slider change rewrites the caption beside it, and the monitor level and TX
 * monitor switch are copied into the "Setup" tab's controls when those exist. Replies reach
 * GetAudio, which decodes one item and stores its value with setValue. Reset applies each item's
 * reset value in the order kAudioResetOrder gives.
 */
#include "audio/AudioTab.h"

#include "app/WinMain.h"
#include "audio/AudioItems.h"
#include "audio/AudioLayout.h"
#include "platform/ControlFactory.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace velk {

namespace {
// kSliders bounds the SliderAudio array that bind connects (0 to 5); the other three pick which
// slider gets a plain number, which gets seconds, and which is mirrored.
constexpr int kSliders = 6;
constexpr int kCompressorLevel = 5;
constexpr int kVoxDelay = 3;
constexpr int kMonitorLevel = 0;
} // namespace

// Converts the Latin-1 name and asks the window's registry; the default index -1 from the
// declaration selects a control outside any array.
template <class T>
T *AudioTab::ctl(const char *name, int index) const
{
    return win_.controls().get<T>(QString::fromLatin1(name), index);
}

QComboBox *AudioTab::PopupTBW(int index) const { return ctl<QComboBox>("PopupTBW", index); }
QSlider *AudioTab::SliderAudio(int index) const { return ctl<QSlider>("SliderAudio", index); }
QLabel *AudioTab::StaticAudio(int index) const { return ctl<QLabel>("StaticAudio", index); }
QComboBox *AudioTab::PopTXMonitor() const { return ctl<QComboBox>("PopTXMonitor"); }
QComboBox *AudioTab::PopCompressor() const { return ctl<QComboBox>("PopCompressor"); }
QComboBox *AudioTab::PopVOX() const { return ctl<QComboBox>("PopVOX"); }
QComboBox *AudioTab::PopLimiter() const { return ctl<QComboBox>("PopLimiter"); }

void AudioTab::createControls(ControlFactory &factory) { factory.create(audioLayout()); }

void AudioTab::bind()
{
    for (int i = 0; i < kSliders; ++i)
        connect(SliderAudio(i), &QSlider::valueChanged, this, [this, i] { SliderAudio_ValueChanged(i); });
    connect(PopTXMonitor(), &QComboBox::currentIndexChanged, this, &AudioTab::PopTXMonitor_Change);
    // Each name must equal a control name in the layout, since the loop below looks the button up
    // by that string.
    const std::pair<const char *, void (AudioTab::*)()> buttons[] = {
        {"PushRead7", &AudioTab::PushRead7_Action},     {"PushWrite7", &AudioTab::PushWrite7_Action},
        {"PushLoad7", &AudioTab::PushLoad7_Action},     {"PushSave7", &AudioTab::PushSave7_Action},
        {"PushDefault7", &AudioTab::PushDefault7_Action},
    };
    for (const auto &[name, handler] : buttons)
        connect(ctl<QPushButton>(name), &QPushButton::clicked, this, handler);
}

// For sliders the int is the slider position; for every other kind it is the combo box's row.
int AudioTab::value(const AudioItem &item) const
{
    if (item.kind == AudioControlKind::Slider)
        return ctl<QSlider>(item.control, item.index)->value();
    return ctl<QComboBox>(item.control, item.index)->currentIndex();
}

// QSlider::setValue and QComboBox::setCurrentIndex emit their change signals when the value
// differs, so captions and mirrors follow as for a user's change.
void AudioTab::setValue(const AudioItem &item, int value)
{
    if (item.kind == AudioControlKind::Slider)
        ctl<QSlider>(item.control, item.index)->setValue(value);
    else
        ctl<QComboBox>(item.control, item.index)->setCurrentIndex(value);
}

void AudioTab::SliderAudio_ValueChanged(int index)
{
    const int v = SliderAudio(index)->value();
    QString caption;
    // For v = 25: index 5 shows "25", index 3 shows "2.5sec" (tenths of a second), any other index
    // shows "25%".
    if (index == kCompressorLevel)
        caption = QString::number(v);
    else if (index == kVoxDelay)
        caption = QString::number(v / 10.0, 'f', 1) + QStringLiteral("sec");
    else
        caption = QString::number(v) + QStringLiteral("%");
    StaticAudio(index)->setText(caption);
    // The "Setup" tab's partner, once it exists; its own handler copies back,
    // which changes nothing here, so the exchange ends.
    if (index == kMonitorLevel)
        if (auto *partner = win_.controls().get<QSlider>(QStringLiteral("SliderTXMon")))
            partner->setValue(v);
}

void AudioTab::PopTXMonitor_Change()
{
    // The "Setup" partner gets the same row; when it does not exist, nothing happens.
    if (auto *partner = win_.controls().get<QComboBox>(QStringLiteral("PopTXMonitor2")))
        partner->setCurrentIndex(PopTXMonitor()->currentIndex());
}

void AudioTab::GetAudio(const QByteArray &replyHex)
{
    // A reply that does not decode leaves every control unchanged; decoded->item is a position in
    // kAudioItems.
    if (const auto decoded = DecodeAudioReply(replyHex))
        setValue(kAudioItems[size_t(decoded->item)], decoded->value);
}

void AudioTab::PushDefault7_Action()
{
    // kAudioResetOrder holds positions into kAudioItems, and each setValue fires the change
    // handlers, so captions and mirrors update as the reset proceeds.
    for (int position : kAudioResetOrder) {
        const AudioItem &item = kAudioItems[size_t(position)];
        setValue(item, item.resetValue);
    }
}

} // namespace velk
