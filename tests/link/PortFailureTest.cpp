#include "LinkFixture.h"

#include "link/CivFrame.h"

#include <functional>

namespace velk::test {
namespace {

class PortFailureTest : public LinkFixture {};

// The transceiver's interface unplugged, or a far end that holds every
// frame back by flow control, in the middle of a transfer: the link closes
// the port, says so once, and the rest of the transfer sends nothing instead
// of hanging or sending held frames unpaced later.
TEST_F(PortFailureTest, TransferStopsSendingWhenThePortStopsTakingFrames)
{
    const struct {
        const char *name;
        bool xon;
        std::function<void(SimulatedIc7000 &)> fault;
        QString reason; // empty: any
    } cases[] = {
        {"device vanishes", false, [](SimulatedIc7000 &r) { r.vanish(); }, {}},
        {"XOFF holds every frame", true, [](SimulatedIc7000 &r) { r.send(QByteArray(1, '\x13')); },
         QString::number(QSerialPort::TimeoutError) + QStringLiteral(" -  TimeoutError")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedIc7000 radio;
        radio.setSilent(true);
        RecordingStatus status;
        CivLink link{&status};
        link.setTacks(1);
        link.TX().setPort(radio.slavePath());
        link.TX().setXON(c.xon);
        ASSERT_TRUE(link.OpenPort());
        ASSERT_TRUE(link.SendAndWait(CivFrame(0x03)));
        ASSERT_TRUE(WaitForAnswers(radio));
        radio.clearReceived();
        status.texts.clear();
        ui.events.clear();

        c.fault(radio);
        ASSERT_TRUE(WaitForAnswers(radio)); // an XOFF is in force
        int sent = 0;
        for (int step = 0; step < 107; ++step)
            sent += link.SendAndWait(CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(step)) ? 1 : 0;
        ASSERT_TRUE(WaitForQueued()); // a queued report of the failure too
        EXPECT_EQ(sent, 0);
        EXPECT_FALSE(link.PortIsOpen());
        EXPECT_FALSE(link.TX().isOpen());
        EXPECT_EQ(status.texts, QStringList{"COM Port closed"});
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("COM Port closed\n\n")));
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(ui.messages().first(), QStringLiteral("COM Port closed\n\n") + c.reason);
        }
        EXPECT_EQ(ui.beeps(), 0);

        // The next transfer tries the port again.
        if (c.xon) {
            // The far end takes frames again: only the opening's own frame
            // arrives, the held one is gone for good.
            radio.send(QByteArray(1, '\x11'));
            EXPECT_TRUE(link.OpenPort());
            EXPECT_EQ(radio.received(), hex("FEFE70001A05009201FD"));
        } else {
            // The vanished line's name may already belong to another test's
            // terminal, so ask for one that is surely missing.
            link.TX().setPort(missingPort());
            EXPECT_FALSE(link.OpenPort());
            EXPECT_EQ(ui.messages().last(), QStringLiteral("Can't open COM Port\n\n101 -  PortNotFound"));
        }
    }
}

TEST_F(PortFailureTest, PortLostWhileIdleIsClosedOnce)
{
    openQuietly();
    radio.vanish();
    ASSERT_TRUE(WaitFor([&] { return !link.PortIsOpen(); }));
    ASSERT_TRUE(WaitForQueued()); // whatever else the failure queued
    EXPECT_FALSE(link.PortIsOpen());
    EXPECT_EQ(status.texts, QStringList{"COM Port closed"});
    EXPECT_EQ(ui.messages().size(), 1);
}

} // namespace
} // namespace velk::test
