// The memory list: its rows, the bank switch, renumbering and dragging.
#include "MemoryTabFixture.h"

#include "memory/MemoryRecord.h"
#include "platform/ListBox.h"

#include <QBrush>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace velk::test {
namespace {

using MemoryList = MemoryTabFixture;

TEST_F(MemoryList, OpensWith107LabelledRowsAndItsColumns)
{
    ASSERT_EQ(list()->ListCount(), 107);
    const QStringList shared = {"1A", "1B", "2A", "2B", "3A", "3B", "C1", "C2"};
    for (int r = 0; r < 107; ++r) {
        const QStringList cells = rowCells(r);
        EXPECT_EQ(cells[0], r < 99 ? QString::number(r + 1) : shared[r - 99]) << r;
        EXPECT_EQ(cells[1], r < 99 ? QStringLiteral("Blank") : QString()) << r;
        for (int c = 2; c < 20; ++c)
            EXPECT_TRUE(cells[c].isEmpty()) << r << "," << c;
    }
    EXPECT_EQ(list()->ColumnCount(), 20);
    EXPECT_EQ(list()->Heading(2), QStringLiteral("RX QRG"));
    EXPECT_EQ(list()->Heading(19), QStringLiteral("Flag"));
    EXPECT_EQ(list()->ColumnAlignment(0), ListBox::Alignment::Right);
    EXPECT_EQ(list()->ColumnAlignmentOffset(0), -5);
    EXPECT_EQ(list()->ColumnAlignment(1), ListBox::Alignment::Default);
    for (int c : {2, 12}) {
        EXPECT_EQ(list()->ColumnAlignment(c), ListBox::Alignment::Decimal);
        EXPECT_EQ(list()->ColumnAlignmentOffset(c), -20);
    }
    EXPECT_EQ(list()->ColumnAlignment(3), ListBox::Alignment::Center);
    EXPECT_EQ(list()->ColumnAlignment(18), ListBox::Alignment::Center);
    EXPECT_EQ(list()->ColumnAlignment(19), ListBox::Alignment::Default);
    EXPECT_TRUE(list()->MultipleSelection());
    EXPECT_TRUE(list()->EnableDragReorder());
    EXPECT_EQ(tab->PopBank()->currentText(), QStringLiteral("Bank A"));
    EXPECT_EQ(win->CurrentBank, 0);
}

TEST_F(MemoryList, RowsAreStripedByIndex)
{
    const struct {
        int row;
        QRgb colour;
    } stripes[] = {{0, 0xF0F0F0}, {1, 0xDCDCFF}, {98, 0xF0F0F0}, {99, 0xDCDCFF}, {106, 0xF0F0F0}};
    for (const auto &s : stripes) {
        const QVariant brush = list()->model()->data(list()->model()->index(s.row, 7), Qt::BackgroundRole);
        EXPECT_EQ(brush.value<QBrush>().color().rgb() & 0xFFFFFF, s.colour) << s.row;
    }
}

// Edits made while bank A is shown must be saved into bank A's stored list by the switch, while
// the stored list of the bank being opened supplies the newly shown channel rows.
TEST_F(MemoryList, BankSwitchKeepsEditsLabelsAndSharedRows)
{
    // The pipe-separated text fills columns from 1 onwards, so "FIVE" lands in column 1 and the
    // nineteenth field, "Edit", in column 19, the Flag column.
    setRow(4, QStringLiteral("FIVE|145000.000|FM|1|Off|Off|Off|-||Off|Off||||||||Edit"));
    setRow(99, QStringLiteral("EDGE|144000.000|FM|1|Off|Off|Off|-||Off|Off"));
    // ListBackUp(2) is the stored list of the bank at combo index 2. Its edits made here show up
    // only once that bank is chosen.
    ListBox *bankC = win->ListBackUp(2);
    bankC->SetCell(0, 1, QStringLiteral("C-ONE"));
    bankC->SetCell(0, 0, QStringLiteral("77"));
    bankC->SetCell(99, 1, QStringLiteral("C-EDGE"));

    // setCurrentIndex emits the combo's change signal, so this one call drives the whole switch.
    tab->PopBank()->setCurrentIndex(2);

    EXPECT_EQ(win->CurrentBank, 2);
    EXPECT_TRUE(tab->PopBank()->isEnabled());
    ListBox *bankA = win->ListBackUp(0);
    EXPECT_EQ(bankA->Cell(4, 1), QStringLiteral("FIVE"));
    EXPECT_EQ(bankA->Cell(4, 19), QStringLiteral("Edit"));
    // Row 99 is a shared row, yet the edit made to it while bank A was shown is still saved into
    // bank A's stored list.
    EXPECT_EQ(bankA->Cell(99, 1), QStringLiteral("EDGE"));
    EXPECT_EQ(rowCells(0)[0], QStringLiteral("1"));
    EXPECT_EQ(rowCells(0)[1], QStringLiteral("C-ONE"));
    EXPECT_EQ(rowCells(4)[1], QStringLiteral("Blank"));
    // The shared rows stay as they were shown: row 99 still reads "EDGE" rather than bank C's
    // "C-EDGE", so a switch between two banks does not reload them.
    EXPECT_EQ(rowCells(99)[0], QStringLiteral("1A"));
    EXPECT_EQ(rowCells(99)[1], QStringLiteral("EDGE"));

    // Switching back loads bank A's saved edits, including the Flag mark in column 19.
    tab->PopBank()->setCurrentIndex(0);
    EXPECT_EQ(rowCells(4)[1], QStringLiteral("FIVE"));
    EXPECT_EQ(rowCells(4)[19], QStringLiteral("Edit"));
    EXPECT_EQ(bankC->Cell(0, 0), QStringLiteral("1")); // the list's labels go with the rows
}

// Index -1 leaves the combo with no entry. CurrentBank stays 0, nothing is saved into bank A's
// list, and the shown edit is kept.
TEST_F(MemoryList, NoBankSelectedSwitchesNothing)
{
    setRow(4, QStringLiteral("FIVE"));
    tab->PopBank()->setCurrentIndex(-1);
    EXPECT_EQ(win->CurrentBank, 0);
    EXPECT_EQ(win->ListBackUp(0)->Cell(4, 1), QStringLiteral("Blank"));
    EXPECT_EQ(rowCells(4)[1], QStringLiteral("FIVE"));
}

// Once no bank is current, picking bank A loads every row from bank A's list, shared rows
// included. The edit that was shown is dropped and is saved into none of the five banks.
TEST_F(MemoryList, AfterNoBankTheSharedRowsComeFromTheBankList)
{
    setRow(4, QStringLiteral("SHOWN"));
    win->ListBackUp(0)->SetCell(100, 1, QStringLiteral("FROM-A"));
    tab->PopBank()->setCurrentIndex(-1);
    // Clearing the combo alone leaves CurrentBank at 0, as the test above shows, so the test sets
    // -1 by hand to reach the no-bank state.
    win->CurrentBank = -1;
    tab->PopBank()->setCurrentIndex(0);
    EXPECT_EQ(win->CurrentBank, 0);
    EXPECT_EQ(rowCells(100)[1], QStringLiteral("FROM-A"));
    EXPECT_EQ(rowCells(4)[1], QStringLiteral("Blank"));
    for (int bank = 0; bank < 5; ++bank)
        EXPECT_NE(win->ListBackUp(bank)->Cell(4, 1), QStringLiteral("SHOWN")) << bank;
}

// RenumberListMem sets each channel row from the start row on to its own number r + 1 and marks it
// "Edit". A start of 1 or less begins at row 0, 50 begins at row 49, and 100 reaches no row. The
// eight shared rows are never touched.
TEST_F(MemoryList, RenumberFromAStartChannel)
{
    const struct {
        int start;
        int firstRow; // first row relabelled and marked; 99 for none
    } cases[] = {{0, 0}, {1, 0}, {-5, 0}, {50, 49}, {99, 98}, {100, 99}};
    for (const auto &c : cases) {
        // Every row is reset for each case, so a later case cannot pass on labels or marks left by
        // an earlier one.
        for (int r = 0; r < 107; ++r) {
            list()->SetCell(r, 0, QStringLiteral("x"));
            list()->SetCell(r, 19, QString());
        }
        tab->RenumberListMem(c.start);
        for (int r = 0; r < 107; ++r) {
            const bool renumbered = r >= c.firstRow && r < 99;
            EXPECT_EQ(list()->Cell(r, 0), renumbered ? QString::number(r + 1) : QStringLiteral("x")) << c.start << ":" << r;
            EXPECT_EQ(list()->Cell(r, 19), renumbered ? QStringLiteral("Edit") : QString()) << c.start << ":" << r;
        }
    }
}

// A drop position names the row the moved rows are inserted before. Rows 99 to 106 are the shared
// block, so any drop that would insert into it, go past its end, or carry one of its rows must be
// refused.
TEST_F(MemoryList, DragAmongOrOfTheSharedRowsIsRefused)
{
    const struct {
        const char *what;
        QList<int> selected;
        int before;
    } refused[] = {
        {"drop onto the scan edges", {4}, 100},
        {"drop below the call channels", {4}, 107},
        {"last channels pushed among the scan edges", {96, 98}, 100},
        {"a scan edge dragged up", {99}, 5},
        {"a call channel dragged with a channel", {3, 105}, 10},
    };
    for (const auto &r : refused) {
        for (int row = 0; row < 99; ++row)
            list()->SetCell(row, 1, QStringLiteral("ch%1").arg(row + 1));
        // The index is cleared first so that only the rows listed for the case are selected.
        list()->SetListIndex(-1);
        for (int row : r.selected)
            list()->SetSelected(row, true);
        // A refused drop must leave every channel name and the shared labels as they were, and it
        // must not start the renumbering countdown.
        EXPECT_FALSE(list()->DropSelectedRows(r.before)) << r.what;
        for (int row = 0; row < 99; ++row)
            EXPECT_EQ(list()->Cell(row, 1), QStringLiteral("ch%1").arg(row + 1)) << r.what;
        EXPECT_EQ(list()->Cell(99, 0), QStringLiteral("1A")) << r.what;
        EXPECT_FALSE(win->TimerListMem.isActive()) << r.what;
    }
}

// Each accepted drop restarts TimerListMem, so a quick series of drops ends in a single
// renumbering once the last delay has run out.
TEST_F(MemoryList, BurstOfDragsRenumbersOnceAfterTheLast)
{
    for (int row = 0; row < 99; ++row)
        list()->SetCell(row, 1, QStringLiteral("ch%1").arg(row + 1));
    int renumberings = 0;
    // Counts the timer's timeouts, to prove that the burst below ends in exactly one.
    QObject::connect(&win->TimerListMem, &QTimer::timeout, [&] { ++renumberings; });

    list()->SetListIndex(4); // channel 5 to position 10
    // Removing row 4 moves the later rows up by one, so a drop before position 10 puts channel 5
    // at row 9.
    ASSERT_TRUE(list()->DropSelectedRows(10));
    EXPECT_EQ(list()->Cell(9, 1), QStringLiteral("ch5"));
    EXPECT_EQ(list()->Cell(9, 0), QStringLiteral("5")); // labels wait for the timer
    ASSERT_TRUE(win->TimerListMem.isActive()) << "the first drag started no countdown";
    // Half the countdown passes, then the next drag starts it again. No
    // event runs between reading the time left and the drag.
    QTimer halfway;
    halfway.setSingleShot(true);
    // A separate single-shot timer lets the event loop run for half the interval without the test
    // touching TimerListMem.
    halfway.start(win->TimerListMem.interval() / 2);
    ASSERT_TRUE(WaitFor([&] { return !halfway.isActive(); }));
    ASSERT_EQ(renumberings, 0);
    // An idle timer reports -1, which any restart would beat.
    ASSERT_TRUE(win->TimerListMem.isActive());
    const int left = win->TimerListMem.remainingTime();
    ASSERT_GE(left, 0);
    list()->SetListIndex(98); // channel 99 to the top
    ASSERT_TRUE(list()->DropSelectedRows(0));
    // More time left after the second drop than before it shows the countdown was started again
    // rather than left to run on.
    EXPECT_GT(win->TimerListMem.remainingTime(), left);

    ASSERT_TRUE(WaitFor([&] { return renumberings > 0; }));
    EXPECT_EQ(renumberings, 1);
    // After its single timeout the timer is no longer active, so it does not fire again.
    EXPECT_FALSE(win->TimerListMem.isActive());
    for (int row = 0; row < 99; ++row) {
        EXPECT_EQ(list()->Cell(row, 0), QString::number(row + 1));
        EXPECT_EQ(list()->Cell(row, 19), QStringLiteral("Edit"));
    }
    // The second drop put channel 99 at the top, which pushed channel 5 down from row 9 to row 10.
    EXPECT_EQ(list()->Cell(0, 1), QStringLiteral("ch99"));
    EXPECT_EQ(list()->Cell(10, 1), QStringLiteral("ch5"));
    // Renumbering marks the channel rows only. The shared rows stay unmarked and the selection is
    // cleared.
    EXPECT_EQ(list()->Cell(99, 19), QString());
    EXPECT_EQ(list()->SelCount(), 0);
}

// A bank picked within the renumbering's delay is only looked at: the
// dragged bank's channels are renumbered and marked in its stored list, and
// a bank whose channels did not move keeps its rows unmarked, so a plain
// write of it sends nothing.
TEST_F(MemoryList, DragRenumbersTheBankItWasMadeIn)
{
    const struct {
        const char *what;
        bool dragInB; // bank B's channel 1 dragged to position 3 as well
    } cases[] = {{"drag in A, then B shown", false}, {"drags in A and then in B", true}};
    for (const auto &c : cases) {
        // A fresh window for each case, so a countdown or a mark from the previous case cannot
        // carry over.
        makeWindow();
        for (int row = 0; row < 99; ++row) {
            list()->SetCell(row, 1, QStringLiteral("A%1").arg(row + 1));
            win->ListBackUp(1)->SetCell(row, 1, QStringLiteral("B%1").arg(row + 1));
        }
        int renumberings = 0;
        QObject::connect(&win->TimerListMem, &QTimer::timeout, [&] { ++renumberings; });

        list()->SetListIndex(4); // bank A's channel 5 to position 10
        ASSERT_TRUE(list()->DropSelectedRows(10)) << c.what;
        // The bank is switched while the countdown from bank A's drag is still running.
        tab->PopBank()->setCurrentIndex(1);
        if (c.dragInB) {
            list()->SetListIndex(0);
            ASSERT_TRUE(list()->DropSelectedRows(3)) << c.what;
        }
        ASSERT_TRUE(win->TimerListMem.isActive()) << c.what << ": no countdown";
        ASSERT_TRUE(WaitFor([&] { return renumberings > 0; })) << c.what;

        ListBox *bankA = win->ListBackUp(0);
        for (int row = 0; row < 99; ++row) {
            EXPECT_EQ(bankA->Cell(row, 0), QString::number(row + 1)) << c.what << ": A " << row;
            EXPECT_EQ(bankA->Cell(row, 19), QStringLiteral("Edit")) << c.what << ": A " << row;
            // list() now shows bank B. Its labels read 1 to 99 in both cases, but its rows are
            // marked only when a drag was made in bank B.
            EXPECT_EQ(list()->Cell(row, 0), QString::number(row + 1)) << c.what << ": B " << row;
            EXPECT_EQ(list()->Cell(row, 19), c.dragInB ? QStringLiteral("Edit") : QString()) << c.what << ": B " << row;
        }
        EXPECT_EQ(bankA->Cell(9, 1), QStringLiteral("A5")) << c.what;
        // Moving row 0 to before position 3 puts B1 at row 2. Without that drag, row 2 still holds
        // B3.
        EXPECT_EQ(list()->Cell(2, 1), c.dragInB ? QStringLiteral("B1") : QStringLiteral("B3")) << c.what;
        EXPECT_EQ(list()->Cell(99, 19), QString()) << c.what;

        // A plain write of bank B sends its channels only when they moved.
        radio.clearReceived();
        win->controls().get<QPushButton>(QStringLiteral("PushWrite1"))->click();
        ASSERT_TRUE(WaitForAnswers(radio));
        const QList<QByteArray> frames = memoryFrames();
        // A plain write sends only marked rows: all 99 channels when bank B had a drag, none
        // otherwise. Byte 6 of each frame is 0x02, the bank byte that the record table below gives
        // bank index 1.
        EXPECT_EQ(frames.size(), c.dragInB ? 99 : 0) << c.what;
        for (const QByteArray &frame : frames)
            EXPECT_EQ(frame.at(6), char(0x02)) << c.what;
    }
}

} // namespace
} // namespace velk::test
