// The four controls mirrored with the "Audio" and "CW/RTTY" tabs, both
// ways, with those tabs in the window.
#include "SetupTabFixture.h"

#include "app/Preferences.h"
#include "audio/AudioTab.h"
#include "cw/CwTab.h"
#include "link/ReceiveDispatcher.h"
#include "plist/Plist.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

namespace velk::test {
namespace {

// Adds the CW and Audio tabs to the window, so each mirrored control on the Setup tab has its
// partner present.
class SetupMirrors : public SetupTabFixture {
protected:
    // SetUp calls this before it adds the Setup tab, so these tabs exist when the Setup tab is
    // built.
    void addOtherTabs() override
    {
        win->addTab(std::make_unique<CwTab>(*win));
        win->addTab(std::make_unique<AudioTab>(*win));
    }
    // The value of a pop-up menu or slider.
    int valueOf(const char *name, int index) const
    {
        // Reads a combo box's current index, and otherwise a slider's value.
        QWidget *w = win->control(QString::fromLatin1(name), index);
        if (auto *p = qobject_cast<QComboBox *>(w))
            return p->currentIndex();
        return qobject_cast<QSlider *>(w)->value();
    }
    void set(const char *name, int index, int value) const
    {
        QWidget *w = win->control(QString::fromLatin1(name), index);
        if (auto *p = qobject_cast<QComboBox *>(w))
            p->setCurrentIndex(value);
        else
            qobject_cast<QSlider *>(w)->setValue(value);
    }
    // Spies on the change signal of whichever kind the control is, so the counts compare the same
    // way for menus and sliders. A unique_ptr is used because a QSignalSpy is a QObject and cannot
    // be copied.
    std::unique_ptr<QSignalSpy> spyOn(const char *name, int index) const
    {
        QWidget *w = win->control(QString::fromLatin1(name), index);
        if (auto *p = qobject_cast<QComboBox *>(w))
            return std::make_unique<QSignalSpy>(p, &QComboBox::currentIndexChanged);
        return std::make_unique<QSignalSpy>(qobject_cast<QSlider *>(w), &QSlider::valueChanged);
    }
};

// One mirrored pair: a control on the Setup tab, its partner on another tab, each with an index
// where -1 means "no index", and a non-zero value to carry across.
struct Pair {
    const char *mine;
    int mineIndex;
    const char *partner;
    int partnerIndex;
    int value;
};

const Pair kPairs[] = {
    {"PopTXMonitor2", -1, "PopTXMonitor", -1, 1},
    {"SliderTXMon", -1, "SliderAudio", 0, 75},
    {"PopSetup2", 12, "PopSync", -1, 1},
    {"PopSetup2", 13, "PopSide", -1, 1},
};

// For every pair and both directions, setting one side moves the other. Each side then raises
// exactly one change signal, so the mirror neither loops nor fires twice.
TEST_F(SetupMirrors, EitherSideCarriesTheOtherWithOneEventEach)
{
    for (const Pair &p : kPairs)
        for (bool fromMine : {true, false}) {
            SCOPED_TRACE(std::string(p.mine) + (fromMine ? " first" : " second"));
            set(p.mine, p.mineIndex, 0);
            const auto mineSpy = spyOn(p.mine, p.mineIndex);
            const auto partnerSpy = spyOn(p.partner, p.partnerIndex);
            if (fromMine)
                set(p.mine, p.mineIndex, p.value);
            else
                set(p.partner, p.partnerIndex, p.value);
            EXPECT_EQ(valueOf(p.mine, p.mineIndex), p.value);
            EXPECT_EQ(valueOf(p.partner, p.partnerIndex), p.value);
            EXPECT_EQ(mineSpy->count(), 1);
            EXPECT_EQ(partnerSpy->count(), 1);

            // The value they already hold raises nothing on either side.
            set(fromMine ? p.partner : p.mine, fromMine ? p.partnerIndex : p.mineIndex, p.value);
            EXPECT_EQ(mineSpy->count(), 1);
            EXPECT_EQ(partnerSpy->count(), 1);
        }
    // The slider pair's last value, 75, also drives the Setup tab's percent caption.
    EXPECT_EQ(label("StaticTXMon")->text(), QStringLiteral("75%"));
}

// PopSetup2 items 0 to 19 other than 12 and 13, the beep slider and audio slider 1 have no
// partner. Changing them must raise nothing on the mirrored controls.
TEST_F(SetupMirrors, OtherControlsStayOnTheirOwnTab)
{
    const auto sync = spyOn("PopSync", -1);
    const auto side = spyOn("PopSide", -1);
    const auto audio = spyOn("SliderAudio", 0);
    const auto txMon = spyOn("SliderTXMon", -1);
    for (int i = 0; i < 20; ++i)
        if (i != 12 && i != 13)
            set("PopSetup2", i, 1);
    set("SliderBeep", -1, 40);
    set("SliderAudio", 1, 40);
    EXPECT_EQ(sync->count() + side->count() + audio->count() + txMon->count(), 0);
}

// Reset on the Setup tab also moves the partners to the Setup tab's Reset values: 0, 50, 0 and 0.
// A reply for a mirrored item then updates the partner control too.
TEST_F(SetupMirrors, ResetAndRepliesMoveThePartnersToo)
{
    set("PopTXMonitor", -1, 1);
    set("PopSide", -1, 1);
    set("PopSync", -1, 1);
    click("PushDefault");
    EXPECT_EQ(valueOf("PopTXMonitor", -1), 0);
    EXPECT_EQ(valueOf("SliderAudio", 0), 50);
    EXPECT_EQ(valueOf("PopSync", -1), 0);
    EXPECT_EQ(valueOf("PopSide", -1), 0);

    const struct {
        const char *reply;
        const char *partner;
        int index, value;
    } replies[] = {
        {"1A 05 00 45 01", "PopTXMonitor", -1, 1},
        {"1A 05 00 46 01 27", "SliderAudio", 0, 49},
        {"1A 05 00 78 01", "PopSync", -1, 1},
        {"1A 05 00 79 01", "PopSide", -1, 1},
    };
    for (const auto &r : replies) {
        // GetSetup takes the reply's text and the same bytes decoded from hex.
        win->GetSetup(r.reply, QByteArray::fromHex(QByteArray(r.reply).replace(' ', "")));
        EXPECT_EQ(valueOf(r.partner, r.index), r.value) << r.reply;
    }
}

// Whole frames go through the link's dispatcher. A reply for either tab's item must reach both
// controls of the pair.
TEST_F(SetupMirrors, RepliesForEitherTabReachBoth)
{
    const struct {
        const char *frame;
        const char *mine;
        int mineIndex;
        const char *partner;
        int partnerIndex, value;
    } replies[] = {
        {"FE FE 00 70 1A 05 00 78 01 FD", "PopSetup2", 12, "PopSync", -1, 1},
        {"FE FE 00 70 1A 05 00 79 01 FD", "PopSetup2", 13, "PopSide", -1, 1},
        {"FE FE 00 70 16 45 01 FD", "PopTXMonitor2", -1, "PopTXMonitor", -1, 1},
        {"FE FE 00 70 14 15 01 28 FD", "SliderTXMon", -1, "SliderAudio", 0, 50},
    };
    for (const auto &r : replies) {
        win->link().dispatcher().receive(QByteArray::fromHex(QByteArray(r.frame).replace(' ', "")));
        EXPECT_EQ(valueOf(r.mine, r.mineIndex), r.value) << r.frame;
        EXPECT_EQ(valueOf(r.partner, r.partnerIndex), r.value) << r.frame;
    }
    EXPECT_EQ(label("StaticTXMon")->text(), QStringLiteral("50%"));
}

// The file holds conflicting values for both tabs of each pair. Loading Setup last gives 1, 70 and
// 1. Loading Audio last gives 0 and 30, with side still 1 from the Setup load. Loading the CW tab
// last gives side 0, with monitor and level still 1 and 70.
TEST_F(SetupMirrors, TheTabLoadedLastDecidesAPair)
{
    {
        plist doc(PreferencesFile());
        doc.root()->SetInteger(QStringLiteral("AudioTXMon"), 0);
        doc.root()->SetInteger(QStringLiteral("AudioSlider.0"), 30);
        doc.root()->SetInteger(QStringLiteral("CWSide"), 0);
        doc.root()->SetInteger(QStringLiteral("S1TXMon"), 1);
        doc.root()->SetInteger(QStringLiteral("S1MonLevel"), 70);
        doc.root()->SetInteger(QStringLiteral("S2Popups.13"), 1);
        doc.Save();
    }
    const struct {
        const char *first, *last;
        int monitor, level, side;
    } orders[] = {
        {"PushLoad7", "PushLoad6", 1, 70, 1},
        {"PushLoad6", "PushLoad7", 0, 30, 1},
        {"PushLoad6", "PushLoad4", 1, 70, 0},
    };
    for (const auto &o : orders) {
        click(o.first);
        click(o.last);
        EXPECT_EQ(valueOf("PopTXMonitor", -1), o.monitor) << o.last;
        EXPECT_EQ(valueOf("PopTXMonitor2", -1), o.monitor) << o.last;
        EXPECT_EQ(valueOf("SliderAudio", 0), o.level) << o.last;
        EXPECT_EQ(valueOf("SliderTXMon", -1), o.level) << o.last;
        EXPECT_EQ(valueOf("PopSide", -1), o.side) << o.last;
        EXPECT_EQ(valueOf("PopSetup2", 13), o.side) << o.last;
    }
    // None of these loads reports a message, although each tab finds only a few of its keys in the
    // file.
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Each side works while its partner is not there.
TEST_F(SetupTabFixture, MirroredControlsWorkWithoutTheirPartners)
{
    pop("PopTXMonitor2")->setCurrentIndex(1);
    slider("SliderTXMon")->setValue(30);
    pop("PopSetup2", 12)->setCurrentIndex(1);
    pop("PopSetup2", 13)->setCurrentIndex(1);
    EXPECT_EQ(label("StaticTXMon")->text(), QStringLiteral("30%"));
    EXPECT_EQ(pop("PopSetup2", 13)->currentText(), QStringLiteral("USB"));
}

} // namespace
} // namespace velk::test
