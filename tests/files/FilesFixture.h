#pragma once

#include "app/Tab.h"
#include "app/WinMain.h"
#include "files/AllSettings.h"
#include "support/RecordingUi.h"
#include "support/SimulatedIc7000.h"
#include "support/WaitFor.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace velk {
class ListBox;
}

namespace velk::test {

// The settings document's entries after the marker and the bank lists, as
// families: the key prefix (the whole key for a single control), the
// control, its indexes, and the stored type.
struct DocumentFamily {
    const char *key;
    const char *control;
    int first, last; // -1, -1: a single control
    const char *type;
};
extern const std::vector<DocumentFamily> kDocumentFamilies;
// Every key in document order, the marker and the bank lists first.
QStringList DocumentKeys();

// Stands in for whatever the walks need and the window lacks: the bank
// choice, the two "Write All" boxes and every tab's four buttons. Its bank
// buttons for reading and writing open the port as the real ones do.
class StandInTab : public Tab {
public:
    StandInTab(WinMain &win, QStringList &presses) : Tab(win), presses_(presses) {}
    void createControls(ControlFactory &factory) override;
    void bind() override;

private:
    QStringList &presses_;
};

// A window over a temporary preferences folder, with a recorder for every
// box and beep and a simulated transceiver for its port.
class FilesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window with the stand-ins and the all-tab commands only.
    void openStandInWindow();
    // The application's window with every tab built so far.
    // With standIns, controls the tabs built so far lack stand in for them.
    void openAppWindow(bool standIns = false);
    // Every control's state, one line each, for before-and-after checks;
    // the status text of the all-tab commands aside.
    QStringList snapshot() const;
    // The lines of two snapshots that differ, shortened, for readable
    // failures; empty when they are equal.
    static QStringList changes(const QStringList &before, const QStringList &after);
    // Gives every control of the document a value other than its first;
    // seed picks the values.
    void varyDocumentControls(int seed);
    static void varyRegisters(ListBox &list, int seed);
    void choose(const char *menuItem) { win->chooseMenuItem(QString::fromLatin1(menuItem)); }
    template <class T>
    T *ctl(const char *name, int index = -1) const
    {
        return win->controls().get<T>(QString::fromLatin1(name), index);
    }

    QTemporaryDir dir;
    RecordingUi ui;
    SimulatedIc7000 radio;
    std::unique_ptr<WinMain> win;
    QStringList presses;
};

} // namespace velk::test
