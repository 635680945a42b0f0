#pragma once

#include "app/Tab.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace velk {

struct CwItem;

// The "CW/RTTY" tab: the four keyer memories and the keyer, break-in and
// RTTY settings. CWItemTable ties each control to its item on the line,
// its reset value and its preference key; the reader, the writer, Reset
// and the defaults all walk it.
class CwTab : public Tab {
    Q_OBJECT
public:
    explicit CwTab(WinMain &win) : Tab(win) {}

    void createControls(ControlFactory &factory) override;
    void bind() override;
    void open() override;

    QLineEdit *EditCW(int n) const;
    QLineEdit *EditQSO() const;
    QComboBox *pop(const char *name) const;

    void PopPitch_Open();
    void PopRepeat_Open();
    void PopBKDelay_Open();
    void PopSide_Change();
    void PopSync_Change();

    void PushRead4_Action();
    void PushWrite4_Action();
    void PushDefault4_Action();
    void PushSave4_Action();
    void PushLoad4_Action();

    // ReplyParsers
    void GetCW(const QByteArray &replyHex, const QByteArray &replyRaw) override;

private:
    QWidget *control(const CwItem &item) const;
    // The row of a pop-up or the text of a field, as the item's frame takes it.
    int listIndexOf(const CwItem &item) const;
    QString textOf(const CwItem &item) const;
    // Puts text into a field in the form the field accepts.
    void setText(const CwItem &item, const QString &text) const;
    // Selects a row the pop-up has; any other row leaves it as it is.
    void setListIndex(const CwItem &item, int row) const;
    // Copies a mirrored pop-up's row into its partner on the "Setup" tab,
    // when that tab is there.
    void mirror(const char *own, int partnerIndex) const;

    void showProgress();
    void setProgress(int value);
};

} // namespace velk
