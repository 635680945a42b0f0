#pragma once

#include "app/WinMain.h"
#include "audio/AudioItems.h"
#include "audio/AudioTab.h"
#include "support/RecordingUi.h"
#include "support/SimulatedAudioStore.h"
#include "support/SimulatedIc7000.h"
#include "support/WaitFor.h"

#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace velk::test {

// A main window with the audio tab, its port on a simulated transceiver
// with the audio store, tacks 1, and a recorder for every box and beep.
// With a partner, the window also holds stand-ins for the "Setup" tab's
// two monitor controls.
class AudioTabFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool withPartner() const { return false; }

    void click(const char *button);
    // Every setting of the tab in item order, and setting them all.
    std::array<int, kAudioItemCount> values() const;
    void setValues(const std::array<int, kAudioItemCount> &v);
    // Opens the port and forgets what the opening sent.
    void openPort();
    // The frames the radio received, in order, without the port opening's.
    QList<QByteArray> frames();

    QTemporaryDir dir;
    RecordingUi ui;
    SimulatedIc7000 radio;
    SimulatedAudioStore store{radio};
    std::unique_ptr<WinMain> win;
    AudioTab *tab = nullptr;
};

// Settings away from every default and from zero, within every range.
inline constexpr std::array<int, kAudioItemCount> kSomeValues{2, 1, 3, 2, 1, 3, 1, 37, 1, 99, 15, 64, 10, 1, 1, 1, 0};

} // namespace velk::test
