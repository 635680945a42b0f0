// Reading and writing the tab against the simulated transceiver on a
// pseudo-terminal.
#include "AudioTabFixture.h"

#include "support/OpenSettled.h"

#include <QComboBox>
#include <QProgressBar>
#include <QSlider>

namespace velk::test {
namespace {

// Strips the spaces before parsing, so "1A 06" becomes the two bytes 0x1A 0x06.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The request bytes of each item, in the order both transfers send them.
const char *const kRequests[kAudioItemCount] = {
    "1A 05 00 03", "1A 05 00 04", "1A 05 00 05", "1A 05 00 06", "1A 05 00 07", "1A 05 00 08",
    "1A 06",       "14 15",       "14 16",       "14 17",       "1A 05 01 17", "1A 05 00 15",
    "1A 05 00 94", "16 44",       "16 45",       "16 46",       "1A 05 00 16",
};

class AudioTransfer : public AudioTabFixture {
protected:
    // Every Value the progress bar showed.
    void recordProgress()
    {
        // Records each value the progress bar takes, in order, so the test can check there is one
        // step per item.
        QObject::connect(win->ProgressMem(), &QProgressBar::valueChanged, [this](int v) { progress << v; });
    }
    QList<int> progress;
};

TEST_F(AudioTransfer, ReadAsksEveryItemInOrderAndFillsTheTabFromTheRadio)
{
    // The radio's settings, as it keeps them.
    const int held[kAudioItemCount] = {2, 1, 3, 2, 1, 3, 1, 95, 3, 255, 15, 128, 10, 1, 1, 1, 0};
    for (int i = 0; i < kAudioItemCount; ++i)
        store.setValue(hex(kRequests[i]), held[i]);
    openPort();
    recordProgress();

    click("PushRead7");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QList<QByteArray> sent = frames();
    // Exactly one request per item; the port opening's traffic was forgotten in openPort and the
    // fixed frame is filtered out by frames().
    ASSERT_EQ(sent.size(), kAudioItemCount);
    for (int i = 0; i < kAudioItemCount; ++i)
        EXPECT_EQ(sent[i], hex("FE FE 70 00") + hex(kRequests[i]) + hex("FD")) << i;
    const std::array<int, kAudioItemCount> shown{2, 1, 3, 2, 1, 3, 1, 37, 1, 100, 15, 50, 10, 1, 1, 1, 0};
    EXPECT_EQ(values(), shown);
    EXPECT_EQ(progress, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(win->ProgressMem()->maximum(), kAudioItemCount);
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    // A finished read ends with one beep and no message.
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
}

TEST_F(AudioTransfer, WriteSendsEveryItemAndTheRadioTakesThemAll)
{
    setValues(kSomeValues);
    openPort();
    recordProgress();

    click("PushWrite7");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QList<QByteArray> sent = frames();
    ASSERT_EQ(sent.size(), kAudioItemCount);
    for (int i = 0; i < kAudioItemCount; ++i)
        EXPECT_TRUE(sent[i].startsWith(hex("FE FE 70 00") + hex(kRequests[i]))) << i;
    EXPECT_EQ(sent[7], hex("FE FE 70 00 14 15 00 95 FD"));    // 37 % goes out as level 95
    EXPECT_EQ(sent[10], hex("FE FE 70 00 1A 05 01 17 15 FD")); // 1.5 s in BCD
    EXPECT_EQ(store.writes(), kAudioItemCount);
    EXPECT_EQ(store.refusals(), 0);
    // Percent settings 37, 1, 99 and 64 reach the store as raw levels; scaled back down, 253 × 100
    // / 255 = 99.2 gives 99 again.
    const int levels[] = {95, 3, 253, 164};
    const int levelItems[] = {7, 8, 9, 11};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(store.value(hex(kRequests[levelItems[k]])), levels[k]) << k;
    // Every item that is not a level is stored exactly as the control holds it.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 10, 12, 13, 14, 15, 16})
        EXPECT_EQ(store.value(hex(kRequests[i])), kSomeValues[size_t(i)]) << i;
    // The echoes of the frames set every control to what it holds.
    EXPECT_EQ(values(), kSomeValues);
    EXPECT_EQ(progress.last(), kAudioItemCount);
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
}

TEST_F(AudioTransfer, WriteThenReadGivesEveryControlBack)
{
    setValues(kSomeValues);
    click("PushWrite7");
    ASSERT_TRUE(WaitForAnswers(radio)); // no echo of the write lands later
    setValues({});
    click("PushRead7");
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(values(), kSomeValues);
}

TEST_F(AudioTransfer, AnswersThatComeLateStillLandInTheirControls)
{
    store.setValue(hex("1A 05 00 05"), 3);
    store.setValue(hex("1A 05 00 94"), 7);
    // Answers arrive 40 ms late, after the read has moved on, and must still be routed to their
    // controls.
    radio.setLateMs(40);

    click("PushRead7");
    ASSERT_TRUE(WaitForAnswers(radio));

    EXPECT_EQ(tab->PopupTBW(2)->currentIndex(), 3);
    EXPECT_EQ(tab->SliderAudio(5)->value(), 7);
}

TEST_F(AudioTransfer, TheRadioRefusesValuesOfTheWrongWidthOrOutOfRange)
{
    const struct {
        const char *payload;
        bool taken;
    } cases[] = {
        {"14 15 02 55", true},  {"14 15 02 56", false}, {"14 16 01", false},      {"1A 05 00 15 01", false},
        {"1A 05 01 17 20", true}, {"1A 05 01 17 21", false}, {"1A 05 00 94 0A", false}, {"1A 06 02", true},
        {"1A 06 03", false},    {"16 44 01 00", false}, {"1A 05 00 03 04", false}, {"1A 05 00 16 01", true},
    };
    openPort();
    for (const auto &c : cases) {
        const int writes = store.writes();
        const int refusals = store.refusals();
        const QByteArray bytes = hex(c.payload);
        // The first payload byte goes to the constructor and the rest to text(), so the frame on
        // the line carries the payload exactly as the case gives it.
        CivFrame built(static_cast<unsigned char>(bytes.at(0)));
        built.text(bytes.mid(1));
        ASSERT_TRUE(win->link().SendAndWait(built)) << c.payload;
        radio.received(); // the radio takes what is waiting on the line
        EXPECT_EQ(store.writes() - writes, c.taken ? 1 : 0) << c.payload;
        EXPECT_EQ(store.refusals() - refusals, c.taken ? 0 : 1) << c.payload;
    }
    // 255 comes from the only accepted write to 14 15; 1A 05 00 94 was only ever sent the invalid
    // BCD 0A, so it keeps its starting 0.
    EXPECT_EQ(store.value(hex("14 15")), 255);
    EXPECT_EQ(store.value(hex("1A 05 01 17")), 20);
    EXPECT_EQ(store.value(hex("1A 06")), 2);
    EXPECT_EQ(store.value(hex("1A 05 00 94")), 0);
}

TEST_F(AudioTransfer, NothingHappensWhenThePortCannotBeOpened)
{
    // A path that does not exist, so opening the port must fail.
    win->TX().setPort(dir.filePath(QStringLiteral("no-such-port")));
    for (const char *button : {"PushRead7", "PushWrite7"}) {
        ui.events.clear();
        click(button);
        EXPECT_EQ(ui.beeps(), 0) << button;
        ASSERT_EQ(ui.messages().size(), 1) << button;
        EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Can't open COM Port"))) << button;
        EXPECT_TRUE(win->ProgressMem()->isHidden()) << button;
    }
    // A failed open sends nothing on the line for either button.
    EXPECT_TRUE(radio.received().isEmpty());
}

TEST_F(AudioTransfer, TransfersStopWhenThePortFails)
{
    for (const char *button : {"PushRead7", "PushWrite7"}) {
        // A fresh radio per button, because the first one vanishes during its transfer.
        SimulatedIc7000 local;
        ASSERT_TRUE(local.isValid());
        SimulatedAudioStore localStore(local);
        // The old port is closed before the port path is changed, so the link reopens on the new
        // pseudo-terminal.
        win->TX().Close();
        win->TX().setPort(local.slavePath());
        ASSERT_TRUE(OpenedAndSettled(win->link(), local)) << button;
        ui.events.clear();
        int furthest = 0;
        auto cut = QObject::connect(win->ProgressMem(), &QProgressBar::valueChanged, [&](int v) {
            furthest = std::max(furthest, v);
            // The radio disappears at the third progress step, which is before the transfer can
            // complete.
            if (v == 3)
                local.vanish();
        });

        click(button);
        // The lambda refers to furthest and local, which go out of scope at the end of each pass,
        // so it is disconnected before the loop moves on.
        QObject::disconnect(cut);

        EXPECT_LT(furthest, kAudioItemCount) << button;
        EXPECT_EQ(ui.beeps(), 0) << button;
        // The only message is the link's report; the transfer shows no message of its own and does
        // not beep.
        EXPECT_EQ(ui.messages().size(), 1) << button; // the link's own report
        EXPECT_TRUE(win->ProgressMem()->isHidden()) << button;
        EXPECT_FALSE(win->link().PortIsOpen()) << button;
    }
}

} // namespace
} // namespace velk::test
