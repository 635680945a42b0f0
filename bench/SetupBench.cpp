// The "Setup" tab read (71 requests) and written (70 frames) against the
// simulated transceiver with tacks 1. Wall time is set against the floor
// the tick waits give; CPU time shows the waits sleep instead of spinning.
#include "app/WinMain.h"
#include "platform/Paths.h"
#include "setmode/SetupTab.h"
#include "support/SimulatedIc7000.h"
#include "support/TabWindow.h"
#include "support/SimulatedSetupStore.h"
#include "TransferTiming.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kReads = 71;
constexpr int kWrites = 70;
constexpr int kTacks = 1;
constexpr double kOpenWaitS = 0.2;

// The window with the "Setup" tab, its port on the simulated transceiver.
struct Bench {
    Bench()
    {
        velk::SetPreferencesFolder(dir.path());
        win = std::make_unique<velk::WinMain>();
        tab = velk::test::AddTab<velk::SetupTab>(*win);
        velk::test::OpenOnLine(*win, radio, kTacks);
        tab->PushDefault_Action();
    }
    ~Bench() { velk::SetPreferencesFolder(QString()); }

    QTemporaryDir dir;
    velk::test::SimulatedIc7000 radio;
    velk::test::SimulatedSetupStore store{radio};
    std::unique_ptr<velk::WinMain> win;
    velk::SetupTab *tab = nullptr;
};

void runTransfer(benchmark::State &state, Bench &bench, const char *button, int steps)
{
    auto *push = bench.win->controls().get<QPushButton>(QString::fromLatin1(button));
    velk::bench::TimeTransfer(state, steps * kTacks / 60.0 + kOpenWaitS, [&] {
        push->click();
        return bench.win->link().PortIsOpen();
    });
}

void BM_SetupRead(benchmark::State &state)
{
    Bench bench;
    runTransfer(state, bench, "PushRead6", kReads);
}
BENCHMARK(BM_SetupRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_SetupWrite(benchmark::State &state)
{
    Bench bench;
    runTransfer(state, bench, "PushWrite6", kWrites);
    if (bench.store.writes() < kWrites * static_cast<int>(state.iterations()))
        state.SkipWithError("the store did not take every item");
}
BENCHMARK(BM_SetupWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
