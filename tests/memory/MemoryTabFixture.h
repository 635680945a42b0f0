#pragma once

#include "app/WinMain.h"
#include "memory/MemoryTab.h"
#include "support/RecordingUi.h"
#include "support/SimulatedIc7000.h"
#include "support/SimulatedMemoryStore.h"
#include "support/TabWindow.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace velk::test {

// A main window with the memory tab, its port on a simulated transceiver
// with a memory store, tacks 1, and a recorder for every box and beep.
class MemoryTabFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new main window with the memory tab, in place of the one before.
    void makeWindow();

    ListBox *list() const { return tab->ListMem(); }
    QStringList rowCells(int row) const;
    static QStringList rowCells(const ListBox &rows, int row);
    // Columns 1 to 19 of a row, written "name|qrg|mode|...".
    void setRow(int row, const QString &columns);
    // Opens the port and forgets what the opening sent.
    void openPort();
    // The memory frames (1A 00) the radio received, in order.
    QList<QByteArray> memoryFrames();

    QTemporaryDir dir;
    RecordingUi ui;
    SimulatedIc7000 radio;
    SimulatedMemoryStore store{radio};
    std::unique_ptr<WinMain> win;
    MemoryTab *tab = nullptr;
};

} // namespace velk::test
