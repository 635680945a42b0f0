/*
 * Builds the Memories tab's list and bank controls, connects their handlers and the Memory menu
 * items, and writes each decoded memory reply into ListMem. Controls are found by name in the
 * window's registry on each call, so bind depends on createControls having made them. GetMemory
 * turns what MemoryRecord::decode returns into one row's cells. bankRows and rowHolder choose
 * between ListMem and a bank's stored list, so a transfer can reach the rows of a bank that is not
 * shown.
 */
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

// Each accessor looks its control up by name on every call; no pointer is kept between calls.
ListBox *MemoryTab::ListMem() const { return win_.controls().get<ListBox>(QStringLiteral("ListMem")); }
QComboBox *MemoryTab::PopBank() const { return win_.controls().get<QComboBox>(QStringLiteral("PopBank")); }
QCheckBox *MemoryTab::CheckWriteAll() const { return win_.controls().get<QCheckBox>(QStringLiteral("CheckWriteAll")); }
QWidget *MemoryTab::widget(const char *name) const { return win_.control(QString::fromLatin1(name)); }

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
    createEditorControls(factory);
}

void MemoryTab::bind()
{
    ListBox *list = ListMem();
    // The list takes the handler's return value, so each lambda passes it on unchanged.
    list->SetDragReorderRowsHandler([this](int position, int parent) { return ListMem_DragReorderRows(position, parent); });
    list->SetHeaderPressedHandler([this](int column) { return ListMem_HeaderPressed(column); });
    list->SetCellBackgroundPaintHandler(
        [this](QColor &colour, int row, int column) { return ListMem_CellBackgroundPaint(colour, row, column); });
    // The Memory menu's clipboard items follow the selection.
    connect(list, &ListBox::Change, &win_, &WinMain::EnableMenuItems);
    connect(PopBank(), &QComboBox::currentIndexChanged, this, &MemoryTab::PopBank_Change);
    connect(&win_.TimerListMem, &QTimer::timeout, this, &MemoryTab::TimerListMem_Action);
    connect(ctl<QPushButton>("PushRead1"), &QPushButton::clicked, this, &MemoryTab::PushRead1_Action);
    connect(ctl<QPushButton>("PushWrite1"), &QPushButton::clicked, this, &MemoryTab::PushWrite1_Action);
    connect(ctl<QPushButton>("PushLoad1"), &QPushButton::clicked, this, &MemoryTab::PushLoad1_Action);
    connect(ctl<QPushButton>("PushSave1"), &QPushButton::clicked, this, &MemoryTab::PushSave1_Action);
    // The table only takes members that return bool. The erase action returns void, so it is
    // registered on its own below.
    const std::pair<const char *, bool (MemoryTab::*)()> menuItems[] = {
        {"MemoryCut", &MemoryTab::_MemoryCut_Action},
        {"MemoryCopy", &MemoryTab::_MemoryCopy_Action},
        {"MemoryPaste", &MemoryTab::_MemoryPaste_Action},
        {"MemoryInsertBlank", &MemoryTab::_MemoryInsertBlank_Action},
        {"MemoryInsertfromClipboard", &MemoryTab::_MemoryInsertfromClipboard_Action},
        {"MemoryLoadBank", &MemoryTab::_MemoryLoadBank_Action},
        {"MemorySaveBankas", &MemoryTab::_MemorySaveBankas_Action},
    };
    // The handler is captured by value for each item, so each menu entry calls its own member, and
    // the bool result is dropped.
    for (const auto &[item, handler] : menuItems)
        win_.setMenuHandler(QString::fromLatin1(item), [this, h = handler] { (this->*h)(); });
    win_.setMenuHandler(QStringLiteral("MemoryEraseallandwriteTRX"), [this] { _MemoryEraseallandwriteTRX_Action(); });
    bindEditor();
}

void MemoryTab::open() { ListMem_Open(); }

void MemoryTab::GetMemory(const QByteArray &replyHex, const QByteArray &replyRaw)
{
    const MemoryRecord::Decoded reply = MemoryRecord::decode(replyHex, replyRaw);
    switch (reply.kind) {
    case MemoryRecord::Decoded::Ignored:
        return;
    // Here row names the channel that no row holds, and the message shows that number.
    case MemoryRecord::Decoded::OutOfBounds:
        Ui::get().beep();
        Ui::get().msgBox(QString::number(reply.row) + QStringLiteral(" Memory out of bounds "));
        return;
    case MemoryRecord::Decoded::Channel:
        // An echo or a late reply of another bank must not land in the bank shown.
        if (!MemoryRecord::belongsToBank(reply, win_.CurrentBank))
            return;
        // Starts at column 1 because decode never sets column 0, the channel label; writing it
        // would blank the label. Flag (19) is included, so a reply overwrites any edit mark.
        for (int c = MemoryRecord::Name; c < MemoryRecord::kColumns; ++c)
            ListMem()->SetCell(reply.row, c, reply.cells.at(c));
        return;
    }
}

QStringList MemoryTab::rowCells(int row) const { return rowCells(*ListMem(), row); }

// Reads all 20 columns, the label and the Flag included, so the result lines up with
// MemoryRecord's column numbers.
QStringList MemoryTab::rowCells(const ListBox &list, int row)
{
    QStringList cells;
    for (int c = 0; c < MemoryRecord::kColumns; ++c)
        cells << list.Cell(row, c);
    return cells;
}

ListBox *MemoryTab::bankRows(int bank) const
{
    // The shown bank's rows live in ListMem. A hidden bank's rows are in the window's stored list,
    // and ListMem is used when there is none.
    if (bank == win_.CurrentBank)
        return ListMem();
    ListBox *stored = win_.ListBackUp(bank);
    return stored ? stored : ListMem();
}

ListBox *MemoryTab::rowHolder(int bank, int row) const
{
    // Rows 99 and up are shared by every bank, so they are current only in ListMem. For example,
    // row 100 of bank 2 is read from ListMem even while bank 0 is shown.
    return row >= MemoryRecord::kChannelRows ? ListMem() : bankRows(bank);
}

} // namespace velk
