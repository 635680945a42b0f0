// The Memory menu's channel clipboard: one channel's cells 1 to 18 in the
// window's memclip, kept as separate fields so that no cell text can shift
// the others. Rows that move close or open a gap in the channel numbers.
#include "memory/MemoryTab.h"

#include "app/WinMain.h"
#include "memory/MemoryRecord.h"
#include "platform/ListBox.h"

namespace velk {

namespace {
constexpr int kFields = 18; // cells 1 to 18
constexpr int kLastChannelRow = MemoryRecord::kChannelRows - 1;
constexpr int kFirstSharedRow = MemoryRecord::kChannelRows;
} // namespace

void MemoryTab::copyToClip(int row)
{
    QStringList fields;
    for (int c = 1; c <= kFields; ++c)
        fields << ListMem()->Cell(row, c);
    win_.memclip = fields;
    win_.EnableMenuItems();
}

// A new channel at the row; the former channel 99, pushed below the channel
// rows, is dropped so the shared rows keep their places.
void MemoryTab::insertChannel(int row, const QStringList &fields)
{
    ListBox *list = ListMem();
    list->InsertRow(row, QString());
    for (int c = 1; c <= kFields; ++c)
        list->SetCell(row, c, fields.value(c - 1));
    list->RemoveRow(kFirstSharedRow);
    RenumberListMem(row - 1);
}

bool MemoryTab::_MemoryCopy_Action()
{
    const int r = ListMem()->ListIndex();
    if (r >= 0)
        copyToClip(r);
    return false;
}

bool MemoryTab::_MemoryCut_Action()
{
    ListBox *list = ListMem();
    const int r = list->ListIndex();
    if (r < 0 || r > kLastChannelRow)
        return false;
    copyToClip(r);
    list->RemoveRow(r);
    list->InsertRow(kLastChannelRow, QStringLiteral("99"));
    list->SetCell(kLastChannelRow, MemoryRecord::Name, QStringLiteral("Blank"));
    RenumberListMem(r - 1);
    return false;
}

bool MemoryTab::_MemoryPaste_Action()
{
    ListBox *list = ListMem();
    const int r = list->ListIndex();
    if (r < 0 || win_.memclip.size() != kFields)
        return false;
    for (int c = 1; c <= kFields; ++c)
        list->SetCell(r, c, win_.memclip.at(c - 1));
    list->SetCell(r, MemoryRecord::Flag, QStringLiteral("Edit"));
    // Selected afresh, so the editor loads the pasted channel.
    list->SetListIndex(-1);
    list->SetListIndex(r);
    return false;
}

bool MemoryTab::_MemoryInsertBlank_Action()
{
    const int r = ListMem()->ListIndex();
    if (r >= 0 && r <= kLastChannelRow) {
        QStringList blank(kFields);
        blank[0] = QStringLiteral("Blank");
        insertChannel(r, blank);
    }
    return false;
}

bool MemoryTab::_MemoryInsertfromClipboard_Action()
{
    const int r = ListMem()->ListIndex();
    if (r >= 0 && r <= kLastChannelRow && win_.memclip.size() == kFields)
        insertChannel(r, win_.memclip);
    return false;
}

} // namespace velk
