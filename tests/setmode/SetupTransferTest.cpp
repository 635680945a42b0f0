// Reading and writing the tab against the simulated transceiver on a
// pseudo-terminal.
#include "SetupTabFixture.h"

#include "support/OpenSettled.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>

namespace velk::test {
namespace {

// Removes the blanks, then parses the hex pairs, so "00 60 00" becomes the three bytes 00h, 60h
// and 00h.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Item and data of every frame, as "0017 01 02".
QStringList described(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : frames) {
        QString line = QString::fromLatin1(f.mid(6, 2).toHex().toUpper());
        // The length is the size less 9, which counts the eight bytes before the data and the one
        // after it; it is zero for a frame that carries no data.
        const QByteArray data = f.mid(8, f.size() - 9);
        if (!data.isEmpty())
            line += QLatin1Char(' ') + QString::fromLatin1(data.toHex(' ').toUpper());
        out << line;
    }
    return out;
}

// The 70 frames a write sends after Reset, in order.
const char *const kResetFrames[] = {
    "0017 01 02", "0018 01 79", "0019 01 02", "0020 01 66", "0021 01 28", "0022 00", "0023 00", "0024 00",
    "0025 01", "0026 01", "0027 01", "0028 01", "0029 01", "0030 01", "0031 01", "0032 01", "0033 01",
    "0034 01", "0035 00", "0036 01", "0038 01", "0037 4D 59 20 43 41 4C 4C",
    "0045 00", "0046 01 28", "0047 01", "0048 01", "0049 01 28", "0050 01", "0051 00", "0052 01",
    "0053 00 00 00 00", "0054 00", "0055 00 10 00", "0056 00 50 00", "0057 00 60 00", "0058 00 00 05",
    "0059 00", "0060 01", "0061 00", "0062 00", "0063 01", "0064 02", "0065 01 28", "0066 00", "0067 01",
    "0068 00", "0069 00", "0070 00", "0071 01", "0072 01", "0073 01", "0074 17", "0075 18", "0076 01",
    "0077 00", "0078 00", "0079 00", "0080 01", "0081 01", "0082 01", "0083 01", "0084 01", "0085 01",
    "0086 01", "0087 01", "0088 01", "0089 00", "0090 00", "0091 00", "0092 01",
};

// Adds a port opened before the test clicks anything, and a record of the highest value the
// transfer's progress bar reaches.
class SetupTransfer : public SetupTabFixture {
protected:
    void openPort()
    {
        // ASSERT_TRUE in a void helper returns only from the helper, so a test goes on after a
        // failed opening, with gtest marking it failed.
        ASSERT_TRUE(OpenedAndSettled(win->link(), radio));
        // Clears the records so that the opening's traffic and any beep it causes do not count
        // against the transfer under test.
        radio.clearReceived();
        ui.events.clear();
    }
    // Compared with the frame count, because a bar that stopped early would peak below it.
    int progressPeak = 0;
    void watchProgress()
    {
        // The connection lasts as long as the window, so a second call would record each value
        // twice, and the maximum would stay the same.
        QObject::connect(win->ProgressMem(), &QProgressBar::valueChanged,
                         [this](int v) { progressPeak = std::max(progressPeak, v); });
    }
};

TEST_F(SetupTransfer, WriteAfterResetSendsTheExactSeventyFrames)
{
    openPort();
    click("PushDefault");
    watchProgress();
    // The opening already wrote item 0092 to the store (the start-up test counts 71 writes), so
    // only the writes after this point count.
    const int writesBefore = store.writes();

    click("PushWrite6");
    // Waits until every answer is handled, so that the frames, the store and the events are
    // complete before they are compared.
    ASSERT_TRUE(WaitForAnswers(radio));

    QStringList want;
    for (const char *f : kResetFrames)
        want << QString::fromLatin1(f);
    EXPECT_EQ(described(setModeFrames()), want);
    EXPECT_EQ(store.writes() - writesBefore, 70);
    EXPECT_EQ(store.value(37), QByteArray("MY CALL"));
    EXPECT_EQ(store.value(57), hex("00 60 00"));
    EXPECT_EQ(win->ProgressMem()->maximum(), 70);
    EXPECT_EQ(progressPeak, 70);
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
}

TEST_F(SetupTransfer, WriteFromStartUpCarriesTheEchoOfThePortOpening)
{
    // There is no openPort here, so the write opens the port itself, and the opening's own frame
    // is recorded as the first frame.
    click("PushWrite6");

    const QStringList frames = described(setModeFrames());
    // 71 frames are the opening plus the 70 item frames.
    ASSERT_EQ(frames.size(), 71);
    EXPECT_EQ(frames.first(), QStringLiteral("0092 01")); // the port opening
    // The start-up values differ from the reset ones: item 0017 is 00 00 here, against 01 02 after
    // Reset.
    EXPECT_EQ(frames.at(1), QStringLiteral("0017 00 00"));
    EXPECT_TRUE(frames.contains(QStringLiteral("0037 20")));
    EXPECT_TRUE(frames.contains(QStringLiteral("0053 00 00 00 00")));
    EXPECT_EQ(frames.last(), QStringLiteral("0092 01"));
    EXPECT_EQ(store.value(37), QByteArray(" "));
    // 70 item writes plus the opening's write.
    EXPECT_EQ(store.writes(), 71);
}

TEST_F(SetupTransfer, ReadAsksEveryItemAndTheTabTakesTheStore)
{
    // A store unlike the tab's reset and start-up values.
    const struct {
        int item;
        const char *data;
    } stored[] = {
        {17, "01 25"}, {21, "02 55"}, {22, "02"}, {25, "00"}, {35, "02"}, {38, "00"}, {45, "01"},
        {46, "00 51"}, {49, "00 03"}, {51, "02"}, {53, "00 25 01 01"}, {55, "90 99 09"}, {58, "00 00 00"},
        {64, "01"}, {65, "01 28"}, {68, "01"}, {74, "20"}, {75, "05"}, {79, "01"}, {91, "01"}, {92, "01"},
    };
    // Values that differ from both the reset and the start-up values, so that each control shown
    // below can only have taken its value from the store.
    for (const auto &s : stored)
        store.setValue(s.item, hex(s.data));
    // Lower case with blanks around it, to show that the tab trims the call sign and turns it to
    // upper case.
    store.setValue(37, " dl1abc ");
    openPort();
    watchProgress();

    click("PushRead6");
    ASSERT_TRUE(WaitForAnswers(radio));

    std::vector<int> asked;
    for (const QByteArray &f : setModeFrames()) {
        // A read request holds the item and no data: the 8 bytes before the data plus the last
        // byte.
        EXPECT_EQ(f.size(), 9) << f.toHex(' ').constData();
        // Only the low item byte is decoded from BCD, so for 00 17 fromBcd(17h) gives 17. Every
        // item asked here is below 100.
        asked.push_back(SimulatedIc7000::fromBcd(f.at(7)));
    }
    EXPECT_EQ(asked, SetModeReadItems());
    // The read counts 71 steps while the write counts 70, so each transfer sets its own bar
    // maximum.
    EXPECT_EQ(progressPeak, 71);
    EXPECT_EQ(win->ProgressMem()->maximum(), 71);
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(label("StaticDisplay", 1)->text(), QStringLiteral("49%"));
    EXPECT_EQ(edit("EditSplitOffeset")->text(), QStringLiteral("1.250"));
    EXPECT_EQ(pop("PopSign")->currentIndex(), 1);
    EXPECT_EQ(edit("EditMyCall")->text(), QStringLiteral("DL1ABC"));
    EXPECT_EQ(pop("PopSetup2", 9)->currentText(), QStringLiteral("TS"));

    // Written back to a blank radio, the tab gives the store it read.
    QMap<int, QByteArray> read;
    // Keeps what was read and empties the store, so that after the write-back every value can only
    // have come from the tab.
    for (int item : SimulatedSetupStore::items()) {
        read.insert(item, store.value(item));
        store.setValue(item, {});
    }
    // Clears the read's frames, so that the wait and later checks see only the write.
    radio.clearReceived();
    click("PushWrite6");
    ASSERT_TRUE(WaitForAnswers(radio));
    for (int item : SimulatedSetupStore::items()) {
        // Item 37 comes back in the form the tab shows it, not as the raw " dl1abc " that was
        // stored.
        const QByteArray want = item == 37 ? QByteArray("DL1ABC") : read.value(item);
        EXPECT_EQ(store.value(item), want) << item;
    }
}

TEST_F(SetupTransfer, EachControlIsReadWhenItsFrameIsBuilt)
{
    openPort();
    click("PushDefault");
    // After the frame of item 0052 a change comes in for 0054, still to go,
    // and for 0017, already sent.
    QObject::connect(win->ProgressMem(), &QProgressBar::valueChanged, [this](int v) {
        // The bar reaches 30 once the 30th frame is built. Counting through kResetFrames, that
        // frame is 0052.
        if (v == 30) {
            // Item 0054 goes out as 01 and not as the reset 00, because its frame is built after
            // this change.
            pop("PopSetup1", 5)->setCurrentIndex(1);
            // Item 0017 still goes out as 01 02, because its frame was built before this change.
            slider("SliderDisplay", 1)->setValue(99);
        }
    });

    click("PushWrite6");

    const QStringList frames = described(setModeFrames());
    EXPECT_TRUE(frames.contains(QStringLiteral("0054 01")));
    EXPECT_TRUE(frames.contains(QStringLiteral("0017 01 02")));
    EXPECT_EQ(frames.size(), 70);
}

TEST_F(SetupTransfer, AnOffsetThatDoesNotFitIsNotSentAndSaidSo)
{
    openPort();
    click("PushDefault");
    // A value that item 0056 cannot hold. The expected message below names that item.
    edit("EditDup", 1)->setText(QStringLiteral("12.5"));

    click("PushWrite6");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QStringList frames = described(setModeFrames());
    // Only the one item that does not fit is left out of the 70, and the rest still go out.
    EXPECT_EQ(frames.size(), 69);
    // Joining the frames lets one search cover every frame, including data that happens to contain
    // the digits.
    EXPECT_FALSE(frames.join(QLatin1Char('|')).contains(QLatin1String("0056")));
    // The beep comes before the message, and the message lists the items that were left out.
    EXPECT_EQ(ui.events, QStringList({"beep", "msg:Not written, a value does not fit its field: 0056"}));
}

TEST_F(SetupTransfer, NothingHappensWhenThePortCannotBeOpened)
{
    // A path inside the fixture's directory where no file exists, so the opening fails before any
    // byte is sent.
    win->TX().setPort(dir.filePath(QStringLiteral("no-such-port")));
    for (const char *button : {"PushRead6", "PushWrite6"}) {
        ui.events.clear();
        click(button);
        EXPECT_EQ(ui.beeps(), 0) << button;
        ASSERT_EQ(ui.messages().size(), 1) << button;
        EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Can't open COM Port"))) << button;
        EXPECT_TRUE(win->ProgressMem()->isHidden()) << button;
    }
    // Checked once after both buttons: neither of them reached the radio.
    EXPECT_TRUE(radio.received().isEmpty());
}

TEST_F(SetupTransfer, ATransferStopsWhenThePortFails)
{
    for (const char *button : {"PushRead6", "PushWrite6"}) {
        // A fresh radio for each button, because vanish leaves the one before it unusable.
        SimulatedIc7000 spare;
        win->TX().setPort(spare.slavePath());
        openPort();
        progressPeak = 0;
        // The handle is kept so the connection can be removed before spare goes out of scope.
        // Otherwise a later progress change would call vanish on a destroyed object.
        QMetaObject::Connection vanish = QObject::connect(win->ProgressMem(), &QProgressBar::valueChanged,
                                                          [&](int v) {
                                                              progressPeak = std::max(progressPeak, v);
                                                              if (v == 10)
                                                                  spare.vanish();
                                                          });
        click(button);
        QObject::disconnect(vanish);
        // At most 11: the bar may move one step past 10 before the failure stops the transfer.
        EXPECT_LT(progressPeak, 12) << button;
        EXPECT_EQ(ui.beeps(), 0) << button;
        EXPECT_TRUE(win->ProgressMem()->isHidden()) << button;
        // The failure leaves the link closed as well as stopping the transfer.
        EXPECT_FALSE(win->link().PortIsOpen()) << button;
    }
}

} // namespace
} // namespace velk::test
