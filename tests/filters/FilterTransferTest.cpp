// The four transfers against the simulated transceiver on a pseudo-terminal:
// the frames in order, the store or the tab afterwards, and the radio put
// back into the mode, filter and AGC speed it reported.
#include "FilterTabFixture.h"

#include "support/ProgressHook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>

namespace velk::test {
namespace {

// Turns "a|b" into the list of frame bodies that sentBodies returns.
QStringList bodies(const char *joined) { return QString::fromLatin1(joined).split(QLatin1Char('|')); }

// Mode numbers as the frames and the context carry them, e.g. "06 03 01" names mode 3 (CW), filter
// 1. Mode 5 has no filter row.
constexpr int CW = 3, RTTY = 4, USB = 1, AM = 2, FM = 5;

class FilterTransfer : public FilterTabFixture {
protected:
    // The dispatcher whose mode, filter and AGC speed decide which member a parsed reply reaches.
    ReceiveDispatcher &context() { return win->link().dispatcher(); }
};

TEST_F(FilterTransfer, ReadAsksEveryModeAndFilterAndPutsTheRadioBack)
{
    // Each row is a mode followed by its widths for filters 1, 2 and 3.
    const int widthsByMode[4][4] = {{CW, 12, 9, 4}, {RTTY, 31, 20, 5}, {AM, 49, 0, 14}, {USB, 40, 9, 10}};
    for (const auto &row : widthsByMode)
        for (int f = 1; f <= 3; ++f)
            store.setWidth(row[0], f, row[f]);
    // A stored shape 1 is the soft byte 01 and 0 the sharp byte 00, matching what the write test
    // below leaves in the store.
    store.setShape(CW, 1, 1);
    store.setShape(CW, 2, 0);
    store.setShape(CW, 3, 0);
    store.setShape(USB, 3, 0);
    // Mode 5 has no row of its own, so the closing "06 05 01" can only come from restoring the
    // radio's report.
    radio.setMode(FM, 1);
    openPort();

    click("PushRead2");
    ASSERT_TRUE(WaitForAnswers(radio));

    // The opening "04" gets the report that the closing "06 05 01" puts back. Mode rows go CW,
    // RTTY, AM, USB. The shape is asked for every CW filter but only once for USB, after filter 3.
    EXPECT_EQ(sentBodies(), bodies("04|06 03 01|1A 03|1A 07|06 03 02|1A 03|1A 07|06 03 03|1A 03|1A 07|"
                                   "06 04 01|1A 03|06 04 02|1A 03|06 04 03|1A 03|"
                                   "06 02 01|1A 03|06 02 02|1A 03|06 02 03|1A 03|"
                                   "06 01 01|1A 03|06 01 02|1A 03|06 01 03|1A 03|1A 07|06 05 01"));
    // The list is in member order CW, RTTY, USB, AM, not in the order the modes were read.
    EXPECT_EQ(widths(), QList<int>({12, 9, 4, 31, 20, 5, 40, 9, 10, 49, 0, 14}));
    // CW 2's sharp reaches the other narrow filter; the SSB shape read for
    // filter 3 reaches the shown filter 1, not the hidden 500 Hz filter 2.
    EXPECT_EQ(boxes(), QStringLiteral("-XX X_X"));
    EXPECT_EQ(radio.mode(), FM);
    EXPECT_EQ(radio.filter(), 1);
    // The transfer ends with one beep and no message.
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(win->ProgressMem()->value(), 30);
    EXPECT_TRUE(win->ProgressMem()->isHidden());
}

TEST_F(FilterTransfer, WriteSendsEveryWidthTheCwShapesAndTheShownSsbShapes)
{
    // Index 5 hides box 8. Checking box 7 also checks the shown box 9, and unchecking box 2 also
    // unchecks box 3 of the same class.
    click("PushDefault2");
    tab->PopWidth(8)->setCurrentIndex(5); // hides its shape box
    tab->CheckSharp(7)->setChecked(true);
    tab->CheckSharp(2)->setChecked(false);
    ASSERT_EQ(boxes(), QStringLiteral("X-- X_X"));
    const QList<int> shown = widths();
    radio.setMode(USB, 2);
    openPort();

    click("PushWrite2");
    ASSERT_TRUE(WaitForAnswers(radio));

    // Writing opens with the transceive frame and the report request. It selects with 01 instead
    // of 06, goes CW, RTTY, USB, AM, and sends a shape only for the CW filters and the shown USB
    // boxes 7 and 9.
    EXPECT_EQ(sentBodies(), bodies("1A 05 00 92 01|04|"
                                   "01 03 01|1A 03 16|1A 07 00|01 03 02|1A 03 09|1A 07 01|01 03 03|1A 03 04|1A 07 01|"
                                   "01 04 01|1A 03 28|01 04 02|1A 03 09|01 04 03|1A 03 04|"
                                   "01 01 01|1A 03 34|1A 07 00|01 01 02|1A 03 05|01 01 03|1A 03 22|1A 07 00|"
                                   "01 02 01|1A 03 44|01 02 02|1A 03 29|01 02 03|1A 03 14|06 01 02"));
    const int written[4][4] = {{CW, 16, 9, 4}, {RTTY, 28, 9, 4}, {USB, 34, 5, 22}, {AM, 44, 29, 14}};
    for (const auto &row : written)
        for (int f = 1; f <= 3; ++f)
            EXPECT_EQ(store.width(row[0], f), row[f]) << row[0] << " " << f;
    EXPECT_EQ(store.shape(CW, 1), 0);
    // Box 2 was unchecked, so "1A 07 01" stored the soft value 1.
    EXPECT_EQ(store.shape(CW, 2), 1);
    EXPECT_EQ(store.shape(USB, 1), 0);
    // Box 8 was hidden, so no shape was sent for USB filter 2 and the store still holds -1 there.
    EXPECT_EQ(store.shape(USB, 2), -1);
    // The store refused none of the frames it received.
    EXPECT_EQ(store.refusals(), 0);
    // The echoes stored each value back where it came from.
    EXPECT_EQ(widths(), shown);
    EXPECT_EQ(boxes(), QStringLiteral("X-- X_X"));
    EXPECT_EQ(radio.mode(), USB);
    EXPECT_EQ(radio.filter(), 2);
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(win->ProgressMem()->value(), 32);
    EXPECT_TRUE(win->ProgressMem()->isHidden());
}

TEST_F(FilterTransfer, AgcReadAsksEverySpeedAndPutsModeFilterAndSpeedBack)
{
    const int timesByMode[4][4] = {{CW, 1, 4, 6}, {RTTY, 13, 0, 2}, {USB, 3, 8, 13}, {AM, 13, 7, 0}};
    for (const auto &row : timesByMode)
        for (int a = 1; a <= 3; ++a)
            store.setAgcTime(row[0], a, row[a]);
    // Every popup starts at 5, so each value the read brings back is a visible change.
    setAgcTimes({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    radio.setMode(FM, 1);
    store.setAgcSpeed(2);
    openPort();

    click("PushRead3");
    ASSERT_TRUE(WaitForAnswers(radio));

    // For each mode, the read selects filter 2, then sets speeds 1 to 3 in turn and asks "1A 04"
    // at each. It closes by restoring the reported mode, filter and speed 2.
    EXPECT_EQ(sentBodies(), bodies("04|16 12|"
                                   "06 03 02|16 12 01|1A 04|16 12 02|1A 04|16 12 03|1A 04|"
                                   "06 04 02|16 12 01|1A 04|16 12 02|1A 04|16 12 03|1A 04|"
                                   "06 01 02|16 12 01|1A 04|16 12 02|1A 04|16 12 03|1A 04|"
                                   "06 02 02|16 12 01|1A 04|16 12 02|1A 04|16 12 03|1A 04|06 05 01|16 12 02"));
    // Speeds 1 to 3 of each mode land on the three members of its row, e.g. RTTY speed 1 reads 13
    // into member 4.
    EXPECT_EQ(agcTimes(), QList<int>({1, 4, 6, 13, 0, 2, 3, 8, 13, 13, 7, 0}));
    EXPECT_EQ(radio.mode(), FM);
    EXPECT_EQ(radio.filter(), 1);
    EXPECT_EQ(store.agcSpeed(), 2);
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(win->ProgressMem()->value(), 31);
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    // The last frame goes out without a wait; its echo is parsed later.
    EXPECT_EQ(context().AGCx(), 2);
    EXPECT_EQ(context().modex(), FM);
}

TEST_F(FilterTransfer, AgcWriteSendsEveryTimeConstantAndPutsTheRadioBack)
{
    // Values at both list ends, 0 and 13, are included to check the BCD byte at its extremes.
    const QList<int> times = {0, 1, 2, 10, 11, 12, 13, 0, 5, 8, 9, 13};
    setAgcTimes(times);
    radio.setMode(FM, 1);
    store.setAgcSpeed(3);
    openPort();

    click("PushWrite3");
    ASSERT_TRUE(WaitForAnswers(radio));

    // The AGC write selects with 01 where the read used 06; each value goes out as its index in
    // BCD.
    EXPECT_EQ(sentBodies(), bodies("04|16 12|"
                                   "01 03 02|16 12 01|1A 04 00|16 12 02|1A 04 01|16 12 03|1A 04 02|"
                                   "01 04 02|16 12 01|1A 04 10|16 12 02|1A 04 11|16 12 03|1A 04 12|"
                                   "01 01 02|16 12 01|1A 04 13|16 12 02|1A 04 00|16 12 03|1A 04 05|"
                                   "01 02 02|16 12 01|1A 04 08|16 12 02|1A 04 09|16 12 03|1A 04 13|06 05 01|16 12 03"));
    const int modes[] = {CW, RTTY, USB, AM};
    // Row r and speed a index times at 3r + a - 1, e.g. RTTY (r = 1) at speed 2 reads times[4] =
    // 11.
    for (int r = 0; r < 4; ++r)
        for (int a = 1; a <= 3; ++a)
            EXPECT_EQ(store.agcTime(modes[r], a), times[3 * r + a - 1]) << modes[r] << " " << a;
    EXPECT_EQ(agcTimes(), times);
    EXPECT_EQ(radio.mode(), FM);
    EXPECT_EQ(radio.filter(), 1);
    EXPECT_EQ(store.agcSpeed(), 3);
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(win->ProgressMem()->value(), 31);
}

// After the two Reset buttons.
const struct {
    const char *button;
    int frames; // without the restoring frames
    const char *last;
} kTransfers[] = {{"PushRead2", 29, "1A 07"}, {"PushWrite2", 32, "1A 03 14"},
                  {"PushRead3", 30, "1A 04"}, {"PushWrite3", 30, "1A 04 12"}};

// A silent radio never reports its mode or speed, so a transfer must end without a restoring frame
// instead of reusing the context that an earlier transfer left.
TEST_F(FilterTransfer, ASilentRadioIsNotPutBackIntoAnEarlierContext)
{
    radio.setSilent(true);
    openPort();
    for (const auto &t : kTransfers) {
        // What an earlier transfer left: no report of this transfer's.
        context().setModex(CW);
        context().setFilterx(2);
        context().setAGCx(1);
        radio.clearReceived();
        ui.events.clear();
        click("PushDefault2");
        click("PushDefault3");
        const QList<int> shownWidths = widths();
        const QList<int> shownTimes = agcTimes();

        click(t.button);

        const QStringList sent = sentBodies();
        // The count matches the transfer's frames alone, so no restoring frame followed.
        EXPECT_EQ(sent.size(), t.frames) << t.button;
        EXPECT_EQ(sent.value(sent.size() - 1), QLatin1String(t.last)) << t.button;
        // No replies arrived, so no control changed; the transfer still ends with its beep.
        EXPECT_EQ(widths(), shownWidths) << t.button;
        EXPECT_EQ(agcTimes(), shownTimes) << t.button;
        EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")}) << t.button;
        EXPECT_TRUE(win->ProgressMem()->isHidden()) << t.button;
    }
}

TEST_F(FilterTransfer, NothingHappensWhenThePortCannotBeOpened)
{
    // A path with no device behind it makes opening fail before any frame is sent.
    win->TX().setPort(dir.filePath(QStringLiteral("no-such-port")));
    for (const auto &t : kTransfers) {
        ui.events.clear();
        click(t.button);
        EXPECT_EQ(ui.beeps(), 0) << t.button;
        // The failure is reported by one message and no beep, for each transfer.
        ASSERT_EQ(ui.messages().size(), 1) << t.button;
        EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Can't open COM Port"))) << t.button;
        EXPECT_TRUE(win->ProgressMem()->isHidden()) << t.button;
    }
    EXPECT_TRUE(radio.received().isEmpty());
}

TEST_F(FilterTransfer, ATransferStopsWhenThePortFails)
{
    openPort();
    // At progress value 5 the hook makes the radio vanish; the counter it returns shows how often
    // that ran.
    const auto vanished = AtProgress(win->ProgressMem(), 5, [&] { radio.vanish(); });

    click("PushRead3");

    ASSERT_EQ(*vanished, 1) << "the read never reached its fifth step";
    // The bar stops within a step of the failure and is hidden, with no beep, and the port ends
    // closed.
    EXPECT_LE(win->ProgressMem()->value(), 6);
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_FALSE(win->link().PortIsOpen());
}

TEST_F(FilterTransfer, AValueWithoutAnItemIsNotSentAndTheUserIsToldOnce)
{
    const struct {
        const char *button;
        QComboBox *pop;
        int sent;
        const char *message;
    } cases[] = {
        {"PushWrite2", tab->PopWidth(5), 32, "RTTY Filter 2"},
        {"PushWrite3", tab->PopAGC(11), 31, "AM Mid"},
    };
    openPort();
    for (const auto &c : cases) {
        click("PushDefault2");
        click("PushDefault3");
        // Index -1 leaves the popup with no item, which StepFrame refuses to build.
        c.pop->setCurrentIndex(-1);
        radio.clearReceived();
        ui.events.clear();

        click(c.button);
        ASSERT_TRUE(WaitForAnswers(radio));

        // One frame fewer than a full transfer with its restore: 33 for the filter write and 32
        // for the AGC write.
        EXPECT_EQ(sentBodies().size(), c.sent) << c.button;
        // The message comes once, after the beep, naming the row and the column of the value not
        // sent.
        EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"),
                                          QStringLiteral("msg:Not written, a value does not fit its field: ") +
                                              QLatin1String(c.message)}))
            << c.button;
        // The store refused nothing, because the unbuildable frame never went out.
        EXPECT_EQ(store.refusals(), 0) << c.button;
    }
}

TEST_F(FilterTransfer, WritersSelectTheContextThemselvesWithoutTheEcho)
{
    // With no echoes, the context can only change through the writers' own selections.
    radio.setEcho(false);
    const struct {
        const char *button;
        int modex, filterx;
    } cases[] = {
        // The writers' last selection stands: the restoring frame's echo
        // never comes. The AGC writer leaves the reported filter alone.
        {"PushWrite2", AM, 3},
        {"PushWrite3", AM, 1},
    };
    openPort();
    for (const auto &c : cases) {
        click("PushDefault2");
        click("PushDefault3");
        radio.setMode(USB, 1);
        ui.events.clear();

        click(c.button);
        ASSERT_TRUE(WaitForAnswers(radio));

        EXPECT_EQ(context().modex(), c.modex) << c.button;
        EXPECT_EQ(context().filterx(), c.filterx) << c.button;
        // The radio itself was still put back to mode 1, filter 1.
        EXPECT_EQ(radio.mode(), USB) << c.button;
        EXPECT_EQ(radio.filter(), 1) << c.button;
        EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")}) << c.button;
    }
    // Both built-in values reached the store even though no echo came back.
    EXPECT_EQ(store.width(AM, 1), 44);
    EXPECT_EQ(store.agcTime(USB, 3), 13);
}

} // namespace
} // namespace velk::test
