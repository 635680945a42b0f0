/*
 * Tests how CivLink opens, reopens and loses its serial port against a simulated transceiver. Each
 * test checks three things: the status texts, the message boxes the recording UI collects, and the
 * bytes that reach the radio. A first opening sends one transceive frame, and its answers reach
 * the CW and setup parsers. A failed opening reports an error code and that code's name. Reopening
 * applies new settings without sending or waiting.
 */
#include "LinkFixture.h"

#include "link/CivFrame.h"
#include "platform/Events.h"

#include <QFile>

namespace velk::test {
namespace {

class OpenPortTest : public LinkFixture {};

// The opening frame stores 01 under 1A 05 00 92 in the simulator. Its echo and the FB
// acknowledgement each go to GetCW and then GetSetup.
TEST_F(OpenPortTest, FirstOpeningSwitchesTransceiveOnAndHandlesTheAnswer)
{
    EXPECT_TRUE(link.OpenPort());
    EXPECT_TRUE(link.PortIsOpen());
    EXPECT_EQ(status.texts, QStringList{"COM Port open"});
    EXPECT_EQ(radio.received(), hex("FEFE70001A05009201FD"));
    EXPECT_EQ(radio.stored(hex("1A050092")), hex("01"));
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(parsers.calls,
              (QStringList{"GetCW 1A 05 00 92 01", "GetSetup 1A 05 00 92 01", "GetCW FB", "GetSetup FB"}));
    EXPECT_TRUE(ui.events.isEmpty());
}

TEST_F(OpenPortTest, OpenPortLeavesAnOpenPortAloneButStillWaits)
{
    openQuietly();
    // The probe runs only if OpenPort spins an event loop, which it does even when the port is
    // already open.
    const auto ran = queueProbe();
    EXPECT_TRUE(link.OpenPort());
    EXPECT_TRUE(*ran);
    EXPECT_TRUE(radio.received().isEmpty());
    EXPECT_TRUE(status.texts.isEmpty());
    EXPECT_TRUE(ui.events.isEmpty());
}

TEST_F(OpenPortTest, FailedOpeningReportsCodeAndName)
{
    const QString file = scratch.filePath(QStringLiteral("plain"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A plain file is not a terminal and gives code 102. The scratch directory gives code 8, which
    // has no name, so the message ends after the dash.
    const struct {
        const char *name;
        QString port;
        QString message;
    } cases[] = {
        {"missing port", missingPort(), "Can't open COM Port\n\n101 -  PortNotFound"},
        {"no port chosen", QString(), "Can't open COM Port\n\n101 -  PortNotFound"},
        {"not a terminal", file, "Can't open COM Port\n\n102 -  InvalidOptions"},
        {"a code without a name", scratch.path(), "Can't open COM Port\n\n8 -  "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui.events.clear();
        status.texts.clear();
        link.TX().setPort(c.port);
        EXPECT_FALSE(link.OpenPort());
        EXPECT_FALSE(link.PortIsOpen());
        EXPECT_EQ(status.texts, QStringList{"Can't open COM Port"});
        EXPECT_EQ(ui.events, QStringList{"msg:" + c.message});
        EXPECT_TRUE(radio.received().isEmpty());
    }
}

TEST_F(OpenPortTest, NextTransferTriesToOpenAgain)
{
    link.TX().setPort(missingPort());
    ASSERT_FALSE(link.OpenPort());
    link.TX().setPort(radio.slavePath());
    EXPECT_TRUE(link.OpenPort());
    EXPECT_EQ(status.texts, (QStringList{"Can't open COM Port", "COM Port open"}));
    EXPECT_EQ(radio.received(), hex("FEFE70001A05009201FD"));
}

TEST_F(OpenPortTest, ReopeningAppliesSettingsSendsNothingAndDoesNotWait)
{
    const struct {
        const char *name;
        bool openFirst;
    } cases[] = {{"closed before", false}, {"open before", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        link.TX().setPort(radio.slavePath());
        if (c.openFirst)
            openQuietly();
        SerialControl::Settings settings{radio.slavePath(), 12, true, false, true, false, true};
        const auto ran = queueProbe();
        EXPECT_TRUE(link.ReopenPort(settings));
        // ReopenPort processes no events, so the queued probe stays unrun.
        EXPECT_FALSE(*ran);
        EXPECT_TRUE(link.PortIsOpen());
        EXPECT_EQ(link.TX().Baud(), 12);
        EXPECT_TRUE(link.TX().XON());
        EXPECT_EQ(status.texts.last(), QStringLiteral("COM Port open"));
        // A later transfer finds the port open and sends no transceive frame.
        EXPECT_TRUE(link.OpenPort());
        EXPECT_TRUE(radio.received().isEmpty());
        // Reopening on a missing port fails and closes the link, so the next case starts from a
        // closed port.
        link.ReopenPort({missingPort()});
    }
}

TEST_F(OpenPortTest, FailedReopeningClosesThePortAndSaysError)
{
    openQuietly();
    // A failed reopen writes "Error 101" where a failed OpenPort writes only "101". The closed
    // port then makes SendAndWait return false.
    EXPECT_FALSE(link.ReopenPort({missingPort()}));
    EXPECT_FALSE(link.PortIsOpen());
    EXPECT_FALSE(link.TX().isOpen());
    EXPECT_EQ(status.texts, QStringList{"Can't open COM Port"});
    EXPECT_EQ(ui.events, QStringList{"msg:Can't open COM Port\n\nError 101 -  PortNotFound"});
    EXPECT_FALSE(link.SendAndWait(CivFrame(0x03)));
}

} // namespace
} // namespace velk::test
