// The "Audio" tab's read and write against the simulated transceiver with
// tacks 1: each is the port opening's wait and 17 standard steps. Wall time
// is set against the floor the tick waits give; CPU time shows the waits
// sleep instead of spinning.
#include "app/WinMain.h"
#include "audio/AudioItems.h"
#include "audio/AudioTab.h"
#include "platform/Paths.h"
#include "support/SimulatedAudioStore.h"
#include "support/SimulatedIc7000.h"
#include "support/TabWindow.h"
#include "TransferTiming.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTacks = 1;
constexpr double kOpenWaitS = 0.2;

// The window with the audio tab, its port on the simulated transceiver.
struct Bench {
    Bench()
    {
        velk::SetPreferencesFolder(dir.path());
        win = std::make_unique<velk::WinMain>();
        win->addTab(std::make_unique<velk::AudioTab>(*win));
        velk::test::OpenOnLine(*win, radio, kTacks);
    }
    ~Bench() { velk::SetPreferencesFolder(QString()); }

    QTemporaryDir dir;
    velk::test::SimulatedIc7000 radio;
    velk::test::SimulatedAudioStore store{radio};
    std::unique_ptr<velk::WinMain> win;
};

void runTransfer(benchmark::State &state, Bench &bench, const char *button)
{
    auto *push = bench.win->controls().get<QPushButton>(QString::fromLatin1(button));
    velk::bench::TimeTransfer(state, velk::kAudioItemCount * kTacks / 60.0 + kOpenWaitS, [&] {
        push->click();
        return bench.win->link().PortIsOpen();
    });
}

void BM_AudioRead(benchmark::State &state)
{
    Bench bench;
    runTransfer(state, bench, "PushRead7");
}
BENCHMARK(BM_AudioRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_AudioWrite(benchmark::State &state)
{
    Bench bench;
    bench.win->controls().get<QPushButton>(QStringLiteral("PushDefault7"))->click();
    runTransfer(state, bench, "PushWrite7");
    if (bench.store.writes() != velk::kAudioItemCount * static_cast<int>(state.iterations()))
        state.SkipWithError("the store did not take every item");
}
BENCHMARK(BM_AudioWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
