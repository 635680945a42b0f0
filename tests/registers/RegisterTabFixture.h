#pragma once

#include "app/WinMain.h"
#include "registers/RegisterTab.h"
#include "support/ControlScript.h"
#include "support/RecordingUi.h"
#include "support/SimulatedIc7000.h"
#include "support/SimulatedRegisterStore.h"
#include "support/TabWindow.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QPushButton;

namespace velk::test {

// A main window with the register tab, its port on a simulated transceiver
// with a register store, tacks 1, the preferences and application folders
// in a temporary folder, and a recorder for every box and beep.
class RegisterTabFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ListBox *list() const { return tab->ListVFO(); }
    QStringList rowCells(int row) const;
    // Columns 1 to 9 of a row, written "qrg|mode|filter|rx|tx|dtcs|code|dup|X".
    void setRow(int row, const QString &columns);
    void click(const char *button);
    // The editor's controls in the language of ControlScript.
    ControlScript script() const;
    // Selects the row, then forgets what its loading showed.
    void load(int row);
    // Opens the port and forgets what the opening sent.
    void openPort();
    // The frames the radio received, as reply text without FE FE 70 00 and
    // FD ("1A 01 05 02").
    QList<QByteArray> framesBody();
    // From now on each write holds after its frequency request until the
    // radio's answer is in, as a wait of several ticks would: with tacks 1
    // a step can end before any answer has been read. Each hold counts in
    // frequencyHolds, so a test can tell that its writes held at all.
    void answerFrequencyInTime();

    QTemporaryDir dir;
    RecordingUi ui;
    SimulatedIc7000 radio;
    SimulatedRegisterStore store{radio};
    std::unique_ptr<WinMain> win;
    RegisterTab *tab = nullptr;
    int frequencyHolds = 0;
};

} // namespace velk::test
