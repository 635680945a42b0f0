#include "LinkFixture.h"

#include "link/CivFrame.h"
#include "platform/Events.h"

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace velk::test {
namespace {

class RequestStepTest : public LinkFixture {};

TEST_F(RequestStepTest, EachFormWaitsItsOwnWay)
{
    const struct {
        const char *name;
        StepForm form;
        int tacks;
        bool processesEvents;
        int minTicks;
        int minMs;
    } cases[] = {
        {"standard", StepForm::Standard, 1, true, 1, 0},
        {"standard, longer", StepForm::Standard, 3, true, 3, 0},
        {"standard, tacks 0", StepForm::Standard, 0, false, 0, 0},
        {"standard, tacks negative", StepForm::Standard, -4, false, 0, 0},
        {"pause", StepForm::Pause, 20, true, 0, 60},
        {"bare", StepForm::Bare, 20, false, 0, 0},
    };
    openQuietly();
    const QByteArray request = hex("FEFE700003FD");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        radio.clearReceived();
        link.setTacks(c.tacks);
        const auto ran = queueProbe();
        const int t0 = Ticks();
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(link.SendAndWait(CivFrame(0x03), c.form));
        EXPECT_GE(clock.elapsed(), c.minMs);
        EXPECT_GE(Ticks() - t0, c.minTicks);
        EXPECT_EQ(*ran, c.processesEvents);
        // The frame has left the port when the step returns.
        EXPECT_EQ(radio.received().left(request.size()), request);
        ASSERT_TRUE(WaitForAnswers(radio));
    }
}

TEST_F(RequestStepTest, BytesAboveSevenFLeaveThePortUnchanged)
{
    openQuietly();
    EXPECT_TRUE(link.SendAndWait(CivFrame(0x1A).byte(0x00).byte(0x01).byte(0x92).text("\x80\xC4\xFF"), StepForm::Bare));
    EXPECT_EQ(radio.received(), hex("FEFE70001A00019280C4FFFD"));
}

TEST_F(RequestStepTest, UnbuildableFrameIsNotSentButTheStepCounts)
{
    openQuietly();
    const auto ran = queueProbe();
    EXPECT_TRUE(link.SendAndWait(CivFrame(0x1A).byte(0x05).byte(0x00).bcd1(100).byte(0x01)));
    EXPECT_TRUE(*ran);
    EXPECT_TRUE(radio.received().isEmpty());
    EXPECT_EQ(ui.events, (QStringList{"beep", "msg:Number to high in 'Make1BCD'"}));
    EXPECT_TRUE(link.PortIsOpen());
}

TEST_F(RequestStepTest, NothingIsSentWhileThePortIsClosed)
{
    EXPECT_FALSE(link.SendAndWait(CivFrame(0x03)));
    EXPECT_TRUE(radio.received().isEmpty());
}

// The transceiver's answers travel the real line and reach the parsers and
// the link's context during the steps' waits.
TEST_F(RequestStepTest, AnswersReachTheParsersAndTheContext)
{
    const QByteArray channel = hex("1A00010005");
    radio.store(channel, hex("00500014010300") + "Home");
    radio.setFrequency(7050000);
    radio.setMode(3, 2);
    openQuietly();

    link.SendAndWait(CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(5));
    link.SendAndWait(CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(6));
    link.SendAndWait(CivFrame(0x03));
    link.SendAndWait(CivFrame(0x04));
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(parsers.calls, (QStringList{"GetMemory 1A 00 01 00 05",
                                          "GetMemory 1A 00 01 00 05 00 50 00 14 01 03 00 48 6F 6D 65",
                                          "GetMemory 1A 00 01 00 06", "GetMemory 1A 00 01 00 06 FF"}));
    EXPECT_EQ(parsers.raws.at(1), hex("1A00010005005000140103") + QByteArray(1, '\0') + "Home");
    EXPECT_EQ(link.dispatcher().frequ(), 7050000);
    EXPECT_EQ(link.dispatcher().modex(), 3);
    EXPECT_EQ(link.dispatcher().filterx(), 2);

    // Writes are stored and acknowledged; the echo of a mode selection sets
    // the context before any answer.
    parsers.calls.clear();
    link.SendAndWait(CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(6).byte(0xFF));
    link.SendAndWait(CivFrame(0x06).byte(0x04).byte(0x01));
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(radio.stored(hex("1A00010006")), hex("FF"));
    EXPECT_EQ(radio.mode(), 4);
    EXPECT_EQ(link.dispatcher().modex(), 4);
    EXPECT_EQ(link.dispatcher().filterx(), 1);
    EXPECT_EQ(parsers.calls, (QStringList{"GetMemory 1A 00 01 00 06 FF", "GetCW FB", "GetSetup FB", "GetCW FB",
                                          "GetSetup FB"}));
}

// The line's troubles, as the simulator makes them, end where the receive
// side says: split and prefixed answers still arrive whole, garbage is
// reported, a silent transceiver gives nothing.
TEST_F(RequestStepTest, LineFaultsReachTheReceiveSideAsTheyHappen)
{
    const QString echo = QStringLiteral("GetMemory 1A 00 01 00 07");
    const QString answer = QStringLiteral("GetMemory 1A 00 01 00 07 FF");
    const struct {
        const char *name;
        std::function<void(SimulatedIc7000 &)> fault;
        QStringList calls;
        QStringList ui;
    } cases[] = {
        {"split", [](SimulatedIc7000 &r) { r.setSplit(3, 2); }, {echo, answer}, {}},
        {"FCh prefix", [](SimulatedIc7000 &r) { r.setFcPrefix(2); }, {echo, answer}, {}},
        {"garbage", [](SimulatedIc7000 &r) { r.setGarbage(hex("0011")); }, {echo},
         {"beep", "msg:Communication Error !"}},
        {"silent", [](SimulatedIc7000 &r) { r.setSilent(true); }, {}, {}},
    };
    openQuietly();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.fault(radio);
        parsers.calls.clear();
        ui.events.clear();
        radio.clearReceived();
        link.SendAndWait(CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(7));
        ASSERT_TRUE(WaitForAnswers(radio));
        EXPECT_EQ(parsers.calls, c.calls);
        EXPECT_EQ(ui.events, c.ui);
        EXPECT_EQ(radio.received(), hex("FEFE70001A00010007FD"));
        radio.setSplit(1, 0);
        radio.setFcPrefix(0);
        radio.setGarbage({});
        radio.setSilent(false);
    }
}

// Quitting ends every event loop and makes the later ones return at once.
// A transfer running then must stop sending, not go on back to back.
TEST_F(RequestStepTest, NothingIsSentOnceTheApplicationQuits)
{
    openQuietly();
    int sent = 0;
    QTimer::singleShot(0, [&] {
        for (int channel = 1; channel <= 99; ++channel) {
            if (channel == 4) // the user quits during this step's wait
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            if (!link.SendAndWait(CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(channel)))
                break;
            ++sent;
        }
    });
    QCoreApplication::exec();

    EXPECT_TRUE(link.closing());
    EXPECT_EQ(sent, 4);
    EXPECT_EQ(radio.receivedFrames().size(), 4);
    EXPECT_FALSE(link.OpenPort());
    EXPECT_FALSE(link.SendAndWait(CivFrame(0x03), StepForm::Bare));
    EXPECT_EQ(radio.receivedFrames().size(), 4);
}

// A late answer is handled in a later wait, whichever it is. Its countdown
// starts only when the radio takes the frame, within the step's wait of one
// tick, so it cannot end inside that wait however slow the machine is.
TEST_F(RequestStepTest, LateAnswerIsHandledInALaterWait)
{
    openQuietly();
    radio.setLateMs(300);
    link.SendAndWait(CivFrame(0x03));
    EXPECT_EQ(link.dispatcher().frequ(), 0);
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(link.dispatcher().frequ(), 14100000);
}

// What a step's caller sets once the frame has left holds for the replies of
// the step's own wait; a frame that did not go out sets nothing.
TEST_F(RequestStepTest, TheSentHookRunsAfterTheFrameLeftAndBeforeTheWait)
{
    openQuietly();
    const auto ran = queueProbe();
    QByteArray onLine;
    bool waited = true;
    EXPECT_TRUE(link.SendAndWait(CivFrame(0x03), StepForm::Standard, [&] {
        onLine = radio.received();
        waited = *ran;
    }));
    EXPECT_EQ(onLine, hex("FEFE700003FD"));
    EXPECT_FALSE(waited);
    EXPECT_TRUE(*ran);

    radio.vanish();
    bool hooked = false;
    EXPECT_FALSE(link.SendAndWait(CivFrame(0x03), StepForm::Standard, [&] { hooked = true; }));
    EXPECT_FALSE(hooked);
}

} // namespace
} // namespace velk::test
