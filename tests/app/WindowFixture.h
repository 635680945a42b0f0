#pragma once

#include "app/Tab.h"
#include "app/WinMain.h"
#include "support/RecordingUi.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace velk::test {

// A stand-in tab: a memory list and the seven tabs' four buttons, each
// button recording its presses.
class ButtonsTab : public Tab {
public:
    explicit ButtonsTab(WinMain &win, QStringList &presses) : Tab(win), presses_(presses) {}
    void createControls(ControlFactory &factory) override;
    void bind() override;

private:
    QStringList &presses_;
};

// A main window over a temporary preferences folder, with a recorder for
// every box and beep.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the preferences file with these dictionary entries (XML lines).
    void writePreferences(const QString &entries);
    QString preferencesFile() const;
    // Builds the window, with the stand-in tab when asked, and opens it.
    void openWindow(bool withButtons = false);

    QTemporaryDir dir;
    RecordingUi ui;
    std::unique_ptr<WinMain> win;
    QStringList presses;
};

} // namespace velk::test
