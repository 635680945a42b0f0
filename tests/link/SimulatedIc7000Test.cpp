#include "link/SerialControl.h"
#include "support/SimulatedIc7000.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

// The simulator's answers are what the transfer tests rely on: each
// exchange is echoed, then answered from the state the earlier ones left.
TEST(SimulatedIc7000, AnswersFromTheStateItsWritesLeave)
{
    const struct {
        const char *request; // payload, hex
        const char *answer;  // payload, hex; empty: echo only
    } exchanges[] = {
        {"03", "030000050700"},
        {"060302", "FB"},
        {"04", "040302"},
        {"1A05009201", "FB"},
        {"1A050092", "1A05009201"},
        {"1A00020099", "1A00020099FF"},
        {"1A0002009900501410", "FB"},
        {"1A00020099", "1A0002009900501410"},
        // Filter widths per mode and filter; AGC time constants per AGC speed.
        {"1A0310", "FB"},
        {"060303", "FB"},
        {"1A03", "1A0300"},
        {"060302", "FB"},
        {"1A03", "1A0310"},
        {"161201", "FB"},
        {"1A0405", "FB"},
        {"161202", "FB"},
        {"1A04", "1A0400"},
        {"1612", "161202"},
        {"1A01", "FA"},
        {"1900", "FA"},
    };
    test::SimulatedIc7000 radio;
    radio.setFrequency(7050000);
    SerialControl tx;
    tx.setPort(radio.slavePath());
    ASSERT_TRUE(tx.Open());
    for (const auto &x : exchanges) {
        SCOPED_TRACE(x.request);
        const QByteArray frame = QByteArray::fromHex("FEFE7000") + QByteArray::fromHex(x.request) + '\xFD';
        tx.Write(frame);
        tx.XmitWait();
        ASSERT_TRUE(test::WaitForAnswers(radio));
        const QByteArray back = tx.ReadAll();
        const QByteArray answer = QByteArray::fromHex("FEFE0070") + QByteArray::fromHex(x.answer) + '\xFD';
        EXPECT_EQ(back, frame + answer);
    }

    // Another station's frame is echoed by the bus and not answered.
    const QByteArray other = QByteArray::fromHex("FEFE600003FD");
    tx.Write(other);
    tx.XmitWait();
    ASSERT_TRUE(test::WaitForAnswers(radio));
    EXPECT_EQ(tx.ReadAll(), other);
}

// Tests that a reply changed nothing rely on this: the wait for the answers
// ends only once the port on the other end has read them, held and late
// ones included.
TEST(SimulatedIc7000, AnswersCountAsTakenOnlyOnceThePortHasReadThem)
{
    const struct {
        const char *name;
        bool held;
        int lateMs;
    } cases[] = {{"at once", false, 0}, {"held back", true, 0}, {"late", false, 50}};
    test::SimulatedIc7000 radio;
    SerialControl tx;
    tx.setPort(radio.slavePath());
    ASSERT_TRUE(tx.Open());
    const QByteArray request = QByteArray::fromHex("FEFE700003FD");
    const QByteArray answer = QByteArray::fromHex("FEFE0070030000101400FD");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        radio.setHeld(c.held);
        radio.setLateMs(c.lateMs);
        tx.Write(request);
        ASSERT_TRUE(tx.XmitWait());
        radio.received();
        EXPECT_FALSE(radio.allSentTaken());
        radio.setHeld(false);
        ASSERT_TRUE(test::WaitForAnswers(radio));
        EXPECT_EQ(tx.ReadAll(), request + answer);
    }
}

} // namespace
} // namespace velk
