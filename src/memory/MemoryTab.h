#pragma once

#include "app/Tab.h"

#include <QStringList>

class QCheckBox;
class QColor;
class QComboBox;

namespace velk {

class ListBox;

// The "Memories" tab: the memory list ListMem with the shown bank's 99
// channels and the eight rows all banks share, the bank choice with the
// hidden bank lists, and reading, writing and erasing a bank.
class MemoryTab : public Tab {
    Q_OBJECT
public:
    explicit MemoryTab(WinMain &win) : Tab(win) {}

    void createControls(ControlFactory &factory) override;
    void bind() override;
    void open() override;

    ListBox *ListMem() const;
    QComboBox *PopBank() const;
    QCheckBox *CheckWriteAll() const;

    // The list and its banks.
    void ListMem_Open();
    void PopBank_Change();
    void RenumberListMem(int start);
    bool ListMem_DragReorderRows(int newPosition, int parentRow);
    void TimerListMem_Action();
    bool ListMem_HeaderPressed(int column);
    bool ListMem_CellBackgroundPaint(QColor &colour, int row, int column);

    // Transfers.
    void PushRead1_Action();
    void PushWrite1_Action();
    void _MemoryEraseallandwriteTRX_Action();

    // ReplyParsers
    void GetMemory(const QByteArray &replyHex, const QByteArray &replyRaw) override;

private:
    QStringList rowCells(int row) const;
    void showProgress(int maximum);
    void setProgress(int value);
    void hideProgress();
};

} // namespace velk
