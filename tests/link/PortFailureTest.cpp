#include "LinkFixture.h"

#include "link/CivFrame.h"
#include "platform/Events.h"

namespace velk::test {
namespace {

class PortFailureTest : public LinkFixture {};

// The transceiver's interface unplugged in the middle of a transfer: the
// link closes the port, says so once, and the rest of the transfer sends
// nothing instead of hanging.
TEST_F(PortFailureTest, TransferStopsSendingWhenTheDeviceVanishes)
{
    openQuietly();
    ASSERT_TRUE(link.SendAndWait(CivFrame(0x03)));
    radio.vanish();
    int sent = 0;
    for (int step = 0; step < 107; ++step)
        sent += link.SendAndWait(CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(step)) ? 1 : 0;
    DoEvents(20);
    EXPECT_EQ(sent, 0);
    EXPECT_FALSE(link.PortIsOpen());
    EXPECT_FALSE(link.TX().isOpen());
    EXPECT_EQ(status.texts, QStringList{"COM Port closed"});
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("COM Port closed\n\n")));
    EXPECT_EQ(ui.beeps(), 0);

    // The next transfer tries the port again. (The vanished line's name may
    // already belong to another test's terminal, so ask for one that is
    // surely missing.)
    link.TX().setPort(missingPort());
    EXPECT_FALSE(link.OpenPort());
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Can't open COM Port\n\n101 -  PortNotFound"));
}

TEST_F(PortFailureTest, PortLostWhileIdleIsClosedOnce)
{
    openQuietly();
    radio.vanish();
    DoEvents(50);
    DoEvents(50);
    EXPECT_FALSE(link.PortIsOpen());
    EXPECT_EQ(status.texts, QStringList{"COM Port closed"});
    EXPECT_EQ(ui.messages().size(), 1);
}

} // namespace
} // namespace velk::test
