// The memory list's own events: building the rows, the bank switch, the
// renumbering after a drag, the headings and the row stripes.
#include "memory/MemoryTab.h"

#include "app/WinMain.h"
#include "memory/MemoryLayout.h"
#include "memory/MemoryRecord.h"
#include "platform/ListBox.h"

#include <QComboBox>

#include <utility>

namespace velk {

namespace {
const char *const kSharedLabels[] = {"1A", "1B", "2A", "2B", "3A", "3B", "C1", "C2"};
constexpr int kLastChannel = MemoryRecord::kChannelRows;  // 99
constexpr int kLastChannelRow = kLastChannel - 1;          // 98
constexpr int kLastRow = MemoryRecord::kRows - 1;          // 106
constexpr int kRenumberDelayMs = 1000;
} // namespace

void MemoryTab::ListMem_Open()
{
    ListBox *list = ListMem();
    for (int c = 0; c < int(kMemoryColumns.size()); ++c) {
        list->SetColumnAlignment(c, kMemoryColumns[c].alignment);
        list->SetColumnAlignmentOffset(c, kMemoryColumns[c].offset);
    }
    for (int i = 1; i <= kLastChannel; ++i) {
        list->AddRow(QString::number(i));
        list->SetCell(i - 1, MemoryRecord::Name, QStringLiteral("Blank"));
    }
    for (const char *label : kSharedLabels)
        list->AddRow(QString::fromLatin1(label));
}

void MemoryTab::PopBank_Change()
{
    QComboBox *pop = PopBank();
    if (pop->currentIndex() < 0)
        return;
    pop->setEnabled(false);
    ListBox *shown = ListMem();
    if (ListBox *old = win_.ListBackUp(win_.CurrentBank))
        for (int r = 0; r <= kLastRow; ++r)
            for (int c = 0; c < MemoryRecord::kColumns; ++c)
                old->SetCell(r, c, shown->Cell(r, c));
    const int bank = pop->currentIndex();
    // The shared rows come from the bank list only when no bank was shown.
    const int last = win_.CurrentBank == -1 ? kLastRow : kLastChannelRow;
    if (ListBox *next = win_.ListBackUp(bank)) {
        for (int r = 0; r <= last; ++r)
            for (int c = MemoryRecord::Name; c < MemoryRecord::kColumns; ++c)
                shown->SetCell(r, c, next->Cell(r, c));
        // A label is the channel a row is written to, so the new bank shows
        // its own: in order, or the moved ones of a drag not yet renumbered.
        const bool dragged = draggedBanks_.contains(bank);
        for (int r = 0; r <= kLastChannelRow; ++r)
            shown->SetCell(r, MemoryRecord::Ch, dragged ? next->Cell(r, MemoryRecord::Ch) : QString::number(r + 1));
    }
    win_.CurrentBank = bank;
    pop->setEnabled(true);
}

void MemoryTab::RenumberListMem(int start) { renumberRows(*ListMem(), start, true); }

void MemoryTab::renumberRows(ListBox &list, int start, bool mark)
{
    for (int i = start <= 0 ? 1 : start; i <= kLastChannel; ++i) {
        list.SetCell(i - 1, MemoryRecord::Ch, QString::number(i));
        if (mark)
            list.SetCell(i - 1, MemoryRecord::Flag, QStringLiteral("Edit"));
    }
}

bool MemoryTab::ListMem_DragReorderRows(int newPosition, int parentRow)
{
    ListBox *list = ListMem();
    // The scan edges and call channels never move and nothing lands among
    // them: the moved rows take newPosition onwards.
    const int lastLanding = newPosition + list->SelCount() - 1;
    if (parentRow > kLastChannelRow || newPosition > kLastChannelRow || lastLanding > kLastChannelRow)
        return true;
    for (int r = kLastChannelRow + 1; r < list->ListCount(); ++r)
        if (list->Selected(r))
            return true;
    if (!draggedBanks_.contains(win_.CurrentBank))
        draggedBanks_.append(win_.CurrentBank);
    win_.TimerListMem.setSingleShot(true);
    win_.TimerListMem.start(kRenumberDelayMs);
    return false;
}

void MemoryTab::TimerListMem_Action()
{
    // A drag's renumbering belongs to the bank it was made in, also when
    // another bank was picked within the delay: that bank's channels did
    // not move and are not marked.
    for (int bank : std::exchange(draggedBanks_, {}))
        renumberRows(*bankRows(bank), 0, true);
    ListMem()->SetListIndex(-1);
}

bool MemoryTab::ListMem_HeaderPressed(int column)
{
    (void)column;
    return true; // never sort: the rows' order is their channel numbers
}

bool MemoryTab::ListMem_CellBackgroundPaint(QColor &colour, int row, int column)
{
    (void)column;
    colour = row % 2 == 0 ? QColor(240, 240, 240) : QColor(220, 220, 255);
    return false;
}

} // namespace velk
