#pragma once

#include "platform/Controls.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSlider;

namespace velk {

class WinMain;

// The port settings dialog: port, rate, flow control, line states and the
// wait after each request frame. "Okay" stores them in the preferences and
// reopens the port with them at once.
class WinConfig : public QDialog {
    Q_OBJECT
public:
    explicit WinConfig(WinMain &win);

    void PushOkay_Action();
    void PushCancel_Action();

    // The ports the dialog offers: the system's serial ports, and a stored
    // port that exists as a device path.
    static QStringList PortList(const QString &stored);

    QComboBox *PopupPort() const;
    QComboBox *PopupBaud() const;
    QSlider *SliderTicks() const;
    QCheckBox *check(const char *name) const;

private:
    void Open();

    WinMain &win_;
    Controls controls_;
};

} // namespace velk
