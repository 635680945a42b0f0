#pragma once

#include "app/WinMain.h"
#include "cw/CwTab.h"
#include "support/RecordingUi.h"
#include "support/SimulatedCwStore.h"
#include "support/SimulatedIc7000.h"
#include "support/TabWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace velk::test {

// Stands in for the "Setup" tab's two mirrored pop-up menus, PopSetup2 12
// ("Off", "On") and 13 ("LSB", "USB"), counting their change events.
class SetupPartners : public Tab {
public:
    explicit SetupPartners(WinMain &win) : Tab(win) {}
    void createControls(ControlFactory &factory) override;
    void bind() override;
    QComboBox *partner(int index) const;
    int changes[14] = {};
};

// A main window with the CW/RTTY tab (and, when asked, the stand-in
// partners), its port on a simulated transceiver with the keyer and CW
// settings store, tacks 1, and a recorder for every box and beep.
class CwTabFixture : public ::testing::Test {
protected:
    void SetUp() override { build(false); }
    void TearDown() override;
    void build(bool withPartners);

    QLineEdit *edit(const char *name, int index = -1) const;
    QComboBox *pop(const char *name) const;
    void click(const char *button) const;
    // A reply as the radio sends it: FE FE 00 70, the payload, FD.
    void receive(const char *payloadHex);
    // Every control of the tab's table: "EditCW.1=TEXT" or "PopPitch=60".
    QStringList snapshot() const;
    static QByteArray hex(const char *text);

    QTemporaryDir dir;
    RecordingUi ui;
    SimulatedIc7000 radio;
    SimulatedCwStore store{radio};
    std::unique_ptr<WinMain> win;
    CwTab *tab = nullptr;
    SetupPartners *partners = nullptr;
};

} // namespace velk::test
