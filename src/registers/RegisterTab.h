#pragma once

#include "app/Tab.h"

#include <QStringList>

class QCheckBox;
class QColor;
class QComboBox;
class QLineEdit;
class QWidget;

namespace velk {

class ListBox;

// The "VFO Register" tab: the 39 band stacking registers in ListVFO, their
// editor with its rules and band checks, reading and writing them, and the
// register files.
class RegisterTab : public Tab {
    Q_OBJECT
public:
    explicit RegisterTab(WinMain &win) : Tab(win) {}

    void createControls(ControlFactory &factory) override;
    void bind() override;
    void open() override;

    ListBox *ListVFO() const;
    QCheckBox *CheckWriteAll5() const;

    // The list's own events.
    void ListVFO_Open();
    bool ListVFO_HeaderPressed(int column);
    bool ListVFO_CellBackgroundPaint(QColor &colour, int row, int column);

    // The editor.
    void ListVFO_Change();
    void EditQRG5_GotFocus();
    void EditQRG5_LostFocus();
    void PopMode5_Change();
    void PopRXSub5_Change();
    void PopTXSub5_Change();
    void PopDTCS5_Change();
    void PushUse5_Action();

    // Transfers.
    void PushRead5_Action();
    void PushWrite5_Action();

    // Files.
    void PushSave5_Action();
    void PushLoad5_Action();
    void PushDefault5_Action();

    // ReplyParsers
    void GetVFO(const QByteArray &replyHex) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <class T>
    T *ctl(const char *name) const
    {
        return qobject_cast<T *>(widget(name));
    }
    QWidget *widget(const char *name) const;
    QLineEdit *EditQRG5() const;
    QComboBox *pop(const char *name) const;

    void bindEditor();
    QStringList rowCells(int row) const;
    // Sends the row's live frames; false when the port failed.
    bool sendLive(int row, int &count, QStringList &notWritten);
    void setProgress(int count);
};

} // namespace velk
