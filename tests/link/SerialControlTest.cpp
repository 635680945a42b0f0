#include "link/SerialControl.h"
#include "support/SimulatedIc7000.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(SerialControl, PortExistsForListedPortsAndCharacterDevices)
{
    test::SimulatedIc7000 radio;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const struct {
        QString name;
        bool exists;
    } cases[] = {
        {radio.slavePath(), true},
        {QStringLiteral("/dev/velk-no-such-port"), false},
        {file, false},
        {dir.path(), false},
        {QString(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SerialControl::PortExists(c.name), c.exists) << c.name.toStdString();
}

TEST(SerialControl, NamesOnlyTheThreeKnownCodes)
{
    EXPECT_EQ(SerialControl::NameOfCode(100), QStringLiteral("AccessDenied"));
    EXPECT_EQ(SerialControl::NameOfCode(101), QStringLiteral("PortNotFound"));
    EXPECT_EQ(SerialControl::NameOfCode(102), QStringLiteral("InvalidOptions"));
    EXPECT_EQ(SerialControl::NameOfCode(5), QString());
    EXPECT_EQ(SerialControl::NameOfCode(0), QString());
}

TEST(SerialControl, BaudIndexOutsideTheListKeepsTheRate)
{
    SerialControl tx;
    ASSERT_EQ(SerialControl::BaudRateList().size(), 14);
    EXPECT_EQ(SerialControl::BaudRateList().at(10), 19200);
    tx.setBaud(13);
    for (int index : {-1, 14, 1000})
        tx.setBaud(index);
    EXPECT_EQ(tx.Baud(), 13);
}

// A pseudo-terminal has no modem lines; asking for them, or for either
// flow control, must not stop the port from opening.
TEST(SerialControl, OpensWhateverLinesAndFlowControlAreAskedFor)
{
    test::SimulatedIc7000 radio;
    const struct {
        bool xon, cts, dtr, dtrLine, rtsLine;
    } cases[] = {
        {false, true, true, true, true},
        {true, false, false, true, true},
        {true, true, true, false, false},
        {false, false, false, false, false},
    };
    for (const auto &c : cases) {
        SerialControl tx;
        tx.apply({radio.slavePath(), 13, c.xon, c.cts, c.dtr, c.dtrLine, c.rtsLine});
        EXPECT_TRUE(tx.Open()) << c.xon << c.cts << c.dtr << c.dtrLine << c.rtsLine;
        tx.Close();
    }
}

// A frame held back by XOFF: the wait gives up in time and drops the frame,
// which must not reach the far end unpaced once it sends XON; the port
// counts as failed.
TEST(SerialControl, XmitWaitEndsWhenFlowControlHoldsTheFrame)
{
    test::SimulatedIc7000 radio;
    radio.setSilent(true);
    SerialControl tx;
    tx.apply({radio.slavePath(), 12, true, false, false, true, true});
    ASSERT_TRUE(tx.Open());
    radio.send(QByteArray(1, '\x13'));
    ASSERT_TRUE(test::WaitForAnswers(radio)); // the XOFF is in force
    const QByteArray frame = QByteArray::fromHex("FEFE700003FD");
    tx.Write(frame);
    EXPECT_FALSE(tx.XmitWait());
    EXPECT_TRUE(radio.received().isEmpty());
    EXPECT_TRUE(tx.hasFailed());
    EXPECT_EQ(tx.LastErrorCode(), int(QSerialPort::TimeoutError));
    EXPECT_EQ(tx.FailureText(), QStringLiteral("TimeoutError"));

    // Once the far end takes bytes again, a later frame arrives alone.
    radio.send(QByteArray(1, '\x11'));
    const QByteArray later = QByteArray::fromHex("FEFE700004FD");
    tx.Write(later);
    ASSERT_TRUE(test::WaitFor([&] { return radio.received().endsWith(later); }));
    EXPECT_EQ(radio.received(), later);
}

} // namespace
} // namespace velk
