#include "memory/MemoryTab.h"

#include "app/WinMain.h"
#include "memory/MemoryLayout.h"
#include "memory/MemoryRecord.h"
#include "platform/ControlFactory.h"
#include "platform/ListBox.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace velk {

ListBox *MemoryTab::ListMem() const { return win_.controls().get<ListBox>(QStringLiteral("ListMem")); }
QComboBox *MemoryTab::PopBank() const { return win_.controls().get<QComboBox>(QStringLiteral("PopBank")); }
QCheckBox *MemoryTab::CheckWriteAll() const { return win_.controls().get<QCheckBox>(QStringLiteral("CheckWriteAll")); }

void MemoryTab::createControls(ControlFactory &factory)
{
    factory.create(memoryLayout());
    ListBox *list = ListMem();
    QList<int> widths;
    for (const MemoryColumn &column : kMemoryColumns)
        widths << column.width;
    list->SetColumnWidths(widths);
    list->SetMultipleSelection(true);
    list->SetEnableDragReorder(true);
    list->SetEnableDrag(false); // the channel editor switches it with the selected row
}

void MemoryTab::bind()
{
    ListBox *list = ListMem();
    list->SetDragReorderRowsHandler([this](int position, int parent) { return ListMem_DragReorderRows(position, parent); });
    list->SetHeaderPressedHandler([this](int column) { return ListMem_HeaderPressed(column); });
    list->SetCellBackgroundPaintHandler(
        [this](QColor &colour, int row, int column) { return ListMem_CellBackgroundPaint(colour, row, column); });
    // The Memory menu's clipboard items follow the selection.
    connect(list, &ListBox::Change, &win_, &WinMain::EnableMenuItems);
    connect(PopBank(), &QComboBox::currentIndexChanged, this, &MemoryTab::PopBank_Change);
    connect(&win_.TimerListMem, &QTimer::timeout, this, &MemoryTab::TimerListMem_Action);
    connect(win_.controls().get<QPushButton>(QStringLiteral("PushRead1")), &QPushButton::clicked, this,
            &MemoryTab::PushRead1_Action);
    connect(win_.controls().get<QPushButton>(QStringLiteral("PushWrite1")), &QPushButton::clicked, this,
            &MemoryTab::PushWrite1_Action);
    win_.setMenuHandler(QStringLiteral("MemoryEraseallandwriteTRX"), [this] { _MemoryEraseallandwriteTRX_Action(); });
}

void MemoryTab::open() { ListMem_Open(); }

void MemoryTab::GetMemory(const QByteArray &replyHex, const QByteArray &replyRaw)
{
    const MemoryRecord::Decoded reply = MemoryRecord::decode(replyHex, replyRaw);
    switch (reply.kind) {
    case MemoryRecord::Decoded::Ignored:
        return;
    case MemoryRecord::Decoded::OutOfBounds:
        Ui::get().beep();
        Ui::get().msgBox(QString::number(reply.row) + QStringLiteral(" Memory out of bounds "));
        return;
    case MemoryRecord::Decoded::Channel:
        for (int c = MemoryRecord::Name; c < MemoryRecord::kColumns; ++c)
            ListMem()->SetCell(reply.row, c, reply.cells.at(c));
        return;
    }
}

QStringList MemoryTab::rowCells(int row) const
{
    QStringList cells;
    for (int c = 0; c < MemoryRecord::kColumns; ++c)
        cells << ListMem()->Cell(row, c);
    return cells;
}

} // namespace velk
