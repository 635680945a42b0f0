#pragma once

#include "app/Tab.h"
#include "setmode/SetModeData.h"

class QComboBox;
class QLineEdit;
class QSlider;
class QWidget;

namespace velk {

// The "Setup" tab: the radio's display and miscellaneous set-mode items on
// the four pages of TabPanel2, read, written, reset and kept as defaults,
// with four controls mirrored on the "Audio" and "CW/RTTY" tabs.
class SetupTab : public Tab {
    Q_OBJECT
public:
    explicit SetupTab(WinMain &win) : Tab(win) {}

    void createControls(ControlFactory &factory) override;
    void bind() override;

    // Captions and mirrors.
    void SliderDisplay_ValueChanged(int index);
    void SliderTXMon_ValueChanged();
    void SliderBeep_ValueChanged();
    void SliderSpeachlevel_ValueChanged();
    void PopTXMonitor2_Change();
    void PopSetup2_Change(int index);
    void EditSplitOffeset_LostFocus();
    void EditDup_LostFocus(int index);

    // Buttons.
    void PushRead6_Action();
    void PushWrite6_Action();
    void PushDefault_Action();
    void PushSave6_Action();
    void PushLoad6_Action();

    // ReplyParsers
    void GetSetup(const QByteArray &replyHex, const QByteArray &replyRaw) override;

    // The value an item's controls hold, and setting it as a reply does.
    SetModeValue valueOf(const SetModeItemRow &row) const;
    void apply(const SetModeItemRow &row, const SetModeValue &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *widget(const SetModeControl &control) const;
    QWidget *widget(const char *name, int index = -1) const;
    // A pop-up menu's index or a slider's value; an edit field's text.
    int number(const SetModeControl &control) const;
    QString text(const SetModeControl &control) const;
    // Sets a number that the control can take; any other is ignored.
    void setNumber(const SetModeControl &control, int value);
    // Puts text into a field in the form the field accepts.
    void setText(const SetModeControl &control, const QString &value);
    // Copies a mirrored value to the partner on another tab, if it is there.
    void mirrorIndex(const char *partner, int value);
    void mirrorValue(const char *partner, int index, int value);
    void showPercent(const char *caption, int index, const QSlider *slider);
    void reformatOffset(QLineEdit *field);

    void showProgress(int maximum);
    void setProgress(int value);
    void hideProgress();
};

} // namespace velk
