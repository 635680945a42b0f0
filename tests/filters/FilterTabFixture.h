#pragma once

#include "app/WinMain.h"
#include "filters/FilterTab.h"
#include "support/RecordingUi.h"
#include "support/SimulatedFilterStore.h"
#include "support/SimulatedIc7000.h"
#include "support/WaitFor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velk::test {

// A main window with the filter tabs, its port on a simulated transceiver
// that keeps filters and AGC constants and paces its answers, tacks 1, a
// recorder for every box and beep, and the preferences in a temporary folder.
class FilterTabFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void click(const char *button);
    // The shape boxes 1, 2, 3, 7, 8, 9 as "X" checked, "-" unchecked, in
    // lower case ("x", "_") while hidden: "XX- _x-".
    QString boxes() const;
    // The twelve width indices, or the twelve AGC indices.
    QList<int> widths() const;
    QList<int> agcTimes() const;
    void setWidths(const QList<int> &indices);
    void setAgcTimes(const QList<int> &indices);
    // Frame bodies between FE FE 70 00 and FD, as "06 03 01".
    QStringList sentBodies();
    // Opens the port and forgets what the opening sent.
    void openPort();

    QTemporaryDir dir;
    RecordingUi ui;
    SimulatedIc7000 radio;
    SimulatedFilterStore store{radio};
    std::unique_ptr<WinMain> win;
    FilterTab *tab = nullptr;
};

} // namespace velk::test
