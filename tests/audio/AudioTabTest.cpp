// The tab's controls: value captions, the monitor mirrors, decoded replies
// landing in their controls, and "Reset".
#include "AudioTabFixture.h"

#include "platform/TabPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>

namespace velk::test {
namespace {

// An empty subclass gives these tests their own suite name with no partner tab.
class AudioTab_ : public AudioTabFixture {};

class AudioMirror : public AudioTabFixture {
protected:
    bool withPartner() const override { return true; }
    QSlider *SliderTXMon() const { return win->controls().get<QSlider>(QStringLiteral("SliderTXMon")); }
    QComboBox *PopTXMonitor2() const { return win->controls().get<QComboBox>(QStringLiteral("PopTXMonitor2")); }
};

TEST_F(AudioTab_, EveryItemsControlSitsOnTheAudioPageAndHoldsItsWholeRange)
{
    // The tab's controls must sit somewhere under the page at index 6, not necessarily as direct
    // children.
    QWidget *page = win->TabMain()->page(6);
    for (const AudioItem &item : kAudioItems) {
        QWidget *w = win->control(QString::fromLatin1(item.control), item.index);
        ASSERT_NE(w, nullptr) << item.key;
        EXPECT_TRUE(page->isAncestorOf(w)) << item.key;
        if (auto *s = qobject_cast<QSlider *>(w))
            EXPECT_EQ(s->maximum(), item.maximum) << item.key;
        else
            EXPECT_EQ(qobject_cast<QComboBox *>(w)->count(), item.maximum + 1) << item.key;
        EXPECT_EQ(tab->value(item), 0) << item.key;
    }
}

TEST_F(AudioTab_, CaptionsStartAsGivenAndFollowTheirSliders)
{
    // Sliders 3 and 5 start with the short captions "0s" and "0"; after any change, slider 3 shows
    // tenths of a second, so 15 reads "1.5sec" and even 0 reads "0.0sec".
    const char *const initial[] = {"0%", "0%", "0%", "0s", "0%", "0"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tab->StaticAudio(i)->text(), QString::fromLatin1(initial[i])) << i;

    const struct {
        int slider;
        int value;
        const char *caption;
    } cases[] = {
        {0, 37, "37%"}, {0, 100, "100%"}, {1, 50, "50%"}, {2, 1, "1%"},     {4, 0, "0%"},
        {3, 1, "0.1sec"}, {3, 15, "1.5sec"}, {3, 20, "2.0sec"}, {3, 0, "0.0sec"},
        {5, 10, "10"},  {5, 5, "5"},
    };
    for (const auto &c : cases) {
        // Setting a different value first makes sure the next setValue emits valueChanged even
        // when the slider already holds c.value.
        tab->SliderAudio(c.slider)->setValue(c.value == 0 ? 1 : 0); // make the next value a change
        tab->SliderAudio(c.slider)->setValue(c.value);
        EXPECT_EQ(tab->StaticAudio(c.slider)->text(), QString::fromLatin1(c.caption)) << c.slider << " " << c.value;
    }
}

TEST_F(AudioTab_, MonitorChangesWorkWithoutTheSetupPartners)
{
    tab->SliderAudio(0)->setValue(40);
    tab->PopTXMonitor()->setCurrentIndex(1);
    EXPECT_EQ(tab->StaticAudio(0)->text(), QStringLiteral("40%"));
    EXPECT_EQ(tab->PopTXMonitor()->currentIndex(), 1);
}

// Only slider 0 and the monitor switch are mirrored: the repeated 37 emits nothing, and the later
// changes to sliders 1 to 5 leave SliderTXMon at 37 with one signal.
TEST_F(AudioMirror, MonitorLevelAndSwitchReachTheSetupPartnersOnly)
{
    QSignalSpy level(SliderTXMon(), &QSlider::valueChanged);
    QSignalSpy onOff(PopTXMonitor2(), &QComboBox::currentIndexChanged);

    tab->SliderAudio(0)->setValue(37);
    tab->SliderAudio(0)->setValue(37); // no change, nothing copied
    tab->PopTXMonitor()->setCurrentIndex(1);
    for (int i = 1; i <= 5; ++i)
        tab->SliderAudio(i)->setValue(7);

    EXPECT_EQ(SliderTXMon()->value(), 37);
    EXPECT_EQ(level.count(), 1);
    EXPECT_EQ(PopTXMonitor2()->currentIndex(), 1);
    EXPECT_EQ(onOff.count(), 1);
}

TEST_F(AudioMirror, DecodedMonitorRepliesReachThePartners)
{
    tab->SliderAudio(0)->setValue(30);
    // "14 15 01 28" decodes to level 50 on slider 0, and "16 45 01" turns the monitor switch on,
    // so the mirrors also work for values that arrive from the radio.
    win->GetAudio("14 15 01 28");
    win->GetAudio("16 45 01");
    EXPECT_EQ(tab->SliderAudio(0)->value(), 50);
    EXPECT_EQ(SliderTXMon()->value(), 50);
    EXPECT_EQ(PopTXMonitor2()->currentIndex(), 1);

    win->GetAudio("14 15 00 00");
    EXPECT_EQ(SliderTXMon()->value(), 0);
    EXPECT_EQ(tab->StaticAudio(0)->text(), QStringLiteral("0%"));
}

TEST_F(AudioTab_, RepliesOutsideAControlsRangeLeaveItAsItWas)
{
    setValues(kSomeValues);
    // Each reply is out of range, malformed as BCD, or has the wrong number of fields, so none may
    // change a control.
    for (const char *reply : {"14 15 02 56", "1A 05 01 17 21", "1A 05 00 94 11", "1A 06 03", "1A 05 00 05 04",
                              "16 46 02", "1A 05 00 15 09 99", "14 16 01 28 00", "1A 05 00 16"})
        win->GetAudio(reply);
    EXPECT_EQ(values(), kSomeValues);
}

TEST_F(AudioTab_, ResetSetsTheDefaultsButNotTheSelectedBandwidth)
{
    setValues(kSomeValues);
    // The selected bandwidth, item 6, is set to 2, and the defaults below expect that same 2, so
    // Reset must leave it as it was.
    tab->PopupTBW(6)->setCurrentIndex(2);

    click("PushDefault7");

    const std::array<int, kAudioItemCount> defaults{0, 3, 2, 1, 3, 0, 2, 50, 50, 50, 2, 50, 5, 0, 0, 0, 1};
    EXPECT_EQ(values(), defaults);
    EXPECT_EQ(tab->StaticAudio(3)->text(), QStringLiteral("0.2sec"));
    EXPECT_EQ(tab->StaticAudio(5)->text(), QStringLiteral("5"));
    // Index 3 of the second edge popup is shown as "2900 Hz".
    EXPECT_EQ(tab->PopupTBW(1)->currentText(), QStringLiteral("2900 Hz"));
    EXPECT_TRUE(ui.events.isEmpty());
    // Reset changes only the controls; it sends nothing to the radio.
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(AudioTab_, ASecondResetRaisesNoEvent)
{
    click("PushDefault7");
    int events = 0;
    for (const AudioItem &item : kAudioItems) {
        QWidget *w = win->control(QString::fromLatin1(item.control), item.index);
        if (auto *s = qobject_cast<QSlider *>(w))
            QObject::connect(s, &QSlider::valueChanged, [&] { ++events; });
        if (auto *c = qobject_cast<QComboBox *>(w))
            QObject::connect(c, &QComboBox::currentIndexChanged, [&] { ++events; });
    }
    // Every control already holds its default, so the second Reset must not emit a single change
    // signal.
    click("PushDefault7");
    EXPECT_EQ(events, 0);
}

TEST_F(AudioMirror, ResetCarriesTheMonitorDefaultsToThePartners)
{
    SliderTXMon()->setValue(10);
    PopTXMonitor2()->setCurrentIndex(1);
    tab->PopTXMonitor()->setCurrentIndex(1);

    click("PushDefault7");

    // The partners get the monitor defaults, level 50 and switch off, even though they were
    // changed directly.
    EXPECT_EQ(SliderTXMon()->value(), 50);
    EXPECT_EQ(PopTXMonitor2()->currentIndex(), 0);
}

} // namespace
} // namespace velk::test
