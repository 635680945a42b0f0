#pragma once

#include "app/WinMain.h"
#include "setmode/SetupTab.h"
#include "support/RecordingUi.h"
#include "support/SimulatedIc7000.h"
#include "support/SimulatedSetupStore.h"
#include "support/TabWindow.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace velk::test {

// A main window with the "Setup" tab, its port on a simulated transceiver
// with the tab's set-mode items, tacks 1, a temporary preferences folder
// and a recorder for every box and beep.
class SetupTabFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Tabs added to the window before the "Setup" tab; none by default.
    virtual void addOtherTabs() {}

    QComboBox *pop(const char *name, int index = -1) const;
    QSlider *slider(const char *name, int index = -1) const;
    QLineEdit *edit(const char *name, int index = -1) const;
    QLabel *label(const char *name, int index = -1) const;
    void click(const char *button) const;

    // Every item's value as the tab holds it, one line per item.
    QStringList tabValues() const;
    // The set-mode frames (1A 05) the radio received, in order.
    QList<QByteArray> setModeFrames();
    // Processes events until done() or a generous deadline.

    QTemporaryDir dir;
    RecordingUi ui;
    SimulatedIc7000 radio;
    SimulatedSetupStore store{radio};
    std::unique_ptr<WinMain> win;
    SetupTab *tab = nullptr;
};

} // namespace velk::test
