#include "AudioTabFixture.h"

#include "platform/ControlFactory.h"
#include "platform/Paths.h"
#include "support/OpenSettled.h"
#include "support/TabWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>

namespace velk::test {

namespace {

// The "Setup" tab's partners of the monitor switch and level, and nothing
// more: they copy nothing back.
class PartnerTab : public Tab {
public:
    using Tab::Tab;
    void createControls(ControlFactory &factory) override
    {
        // Two items, Off and On, so the switch mirror can be checked by index 0 or 1.
        factory.create({.kind = ControlKind::Pop, .name = "PopTXMonitor2", .parent = "TabMain", .page = 7,
                        .left = 100, .top = 100, .width = 80, .height = 20,
                        .items = {QStringLiteral("Off"), QStringLiteral("On")}, .listIndex = 0});
        factory.create({.kind = ControlKind::Slider, .name = "SliderTXMon", .parent = "TabMain", .page = 7,
                        .left = 100, .top = 140, .width = 100, .height = 16});
    }
    // With no bindings, changes reach this tab but nothing is copied back to the audio tab.
    void bind() override {}
};

} // namespace

void AudioTabFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(radio.isValid());
    // The folder is set before the window is built, so all preference access during construction
    // and the tests uses the empty temporary folder.
    SetPreferencesFolder(dir.path());
    win = std::make_unique<WinMain>();
    tab = AddTab<AudioTab>(*win);
    if (withPartner())
        win->addTab(std::make_unique<PartnerTab>(*win));
    OpenOnLine(*win, radio);
    ui.events.clear(); // the missing preferences file
}

void AudioTabFixture::TearDown()
{
    // The window is released before the folder is cleared, so nothing from one test carries over
    // to the next.
    win.reset();
    SetPreferencesFolder(QString());
}

void AudioTabFixture::click(const char *button)
{
    win->controls().get<QPushButton>(QString::fromLatin1(button))->click();
}

std::array<int, kAudioItemCount> AudioTabFixture::values() const
{
    std::array<int, kAudioItemCount> v{};
    for (int i = 0; i < kAudioItemCount; ++i)
        v[size_t(i)] = tab->value(kAudioItems[size_t(i)]);
    return v;
}

void AudioTabFixture::setValues(const std::array<int, kAudioItemCount> &v)
{
    for (int i = 0; i < kAudioItemCount; ++i)
        tab->setValue(kAudioItems[size_t(i)], v[size_t(i)]);
}

void AudioTabFixture::openPort()
{
    ASSERT_TRUE(OpenedAndSettled(win->link(), radio));
    radio.clearReceived();
    ui.events.clear();
}

QList<QByteArray> AudioTabFixture::frames()
{
    const QByteArray transceiveOn = QByteArray::fromHex("FEFE70001A05009201FD");
    QList<QByteArray> out = radio.receivedFrames();
    // Every copy of this frame is removed, including any the tab itself might send, so the list
    // holds only the tab's own traffic.
    out.removeAll(transceiveOn);
    return out;
}

} // namespace velk::test
