#pragma once

#include "app/Tab.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QColor;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velk {

class ListBox;
class plistDict;

// The "Memories" tab: the memory list ListMem with the shown bank's 99
// channels and the eight rows all banks share, the bank choice with the
// hidden bank lists, reading, writing and erasing a bank, the channel editor
// with its rules, the channel clipboard and the bank files.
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

    // The channel editor.
    void SetupBindings();
    void ListMem_Change();
    void EditName_GotFocus();
    void EditQRG1_GotFocus();
    void EditQRG2_GotFocus();
    void EditQRG1_LostFocus();
    void EditQRG2_LostFocus();
    void PushBlank_Action();
    void PushCancel_Action();
    void PushUse1_Action();

    // The editor's rules; a block 2 handler is its block 1 twin on block 2.
    void CheckSplit_Action();
    void PopMode1_Change();
    void PopMode2_Change();
    void PopRXSub1_Change();
    void PopRXSub2_Change();
    void PopTXSub1_Change();
    void PopTXSub2_Change();
    void PopDTCS1_Change();
    void PopDTCS2_Change();

    // The Memory menu's channel clipboard; each returns false.
    bool _MemoryCut_Action();
    bool _MemoryCopy_Action();
    bool _MemoryPaste_Action();
    bool _MemoryInsertBlank_Action();
    bool _MemoryInsertfromClipboard_Action();

    // Bank files.
    void PushSave1_Action();
    void PushLoad1_Action();
    bool _MemorySaveBankas_Action();
    bool _MemoryLoadBank_Action();

    // ReplyParsers
    void GetMemory(const QByteArray &replyHex, const QByteArray &replyRaw) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One line of the editor; block 2 has no duplex.
    struct Block {
        QLineEdit *qrg;
        QComboBox *mode, *filter, *rxSub, *txSub, *dtcs, *code;
        QComboBox *dup;
    };
    Block block(int n) const;
    QWidget *widget(const char *name) const;
    template <class T>
    T *ctl(const char *name) const
    {
        return qobject_cast<T *>(widget(name));
    }

    void createEditorControls(ControlFactory &factory);
    void bindEditor();
    void bindSelection(bool selected);
    void bindSplit(bool split);
    void loadTransmitSide(int row);

    static void modeRule(const Block &b);
    static void rxToneRule(const Block &b);
    static void txToneRule(const Block &b);
    static void dtcsRule(const Block &b);

    bool useChecksPass(int row) const;
    void storeBlock(const Block &b, int firstColumn, int row) const;

    void copyToClip(int row);
    void insertChannel(int row, const QStringList &fields);

    void loadStoredList(plistDict &root);
    void convertSiblingBank(plistDict &root);
    void clearFlags();

    // Labels "1" to "99" from channel start on, each row marked when mark.
    static void renumberRows(ListBox &list, int start, bool mark);

    QStringList rowCells(int row) const;
    static QStringList rowCells(const ListBox &list, int row);
    // The list that holds a bank's rows now: ListMem while the bank is
    // shown, else the bank's stored list.
    ListBox *bankRows(int bank) const;
    // The list that holds one row of a bank now: a channel row is the
    // bank's, while the scan edges and call channels, which all banks share,
    // are current only in ListMem whatever bank is shown.
    ListBox *rowHolder(int bank, int row) const;
    void showProgress(int maximum);
    void setProgress(int value);
    void hideProgress();

    // The banks dragged in since the last renumbering.
    QList<int> draggedBanks_;
};

} // namespace velk
