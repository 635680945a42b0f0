// The CW/RTTY group read and written through its tab, against the simulated
// transceiver with tacks 1: each is the port opening and 24 standard steps.
// Wall time is set against the floor the tick waits give; CPU time shows the
// waits sleep instead of spinning.
#include "app/WinMain.h"
#include "cw/CwTab.h"
#include "platform/Paths.h"
#include "support/SimulatedCwStore.h"
#include "support/SimulatedIc7000.h"
#include "support/TabWindow.h"
#include "TransferTiming.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSteps = 24;
constexpr int kTacks = 1;
constexpr double kOpenWaitS = 0.2;

// The window with the CW/RTTY tab, its port on the simulated transceiver.
struct Bench {
    Bench()
    {
        velk::SetPreferencesFolder(dir.path());
        win = std::make_unique<velk::WinMain>();
        tab = velk::test::AddTab<velk::CwTab>(*win);
        velk::test::OpenOnLine(*win, radio, kTacks);
        tab->PushDefault4_Action(); // every memory holds text
    }
    ~Bench() { velk::SetPreferencesFolder(QString()); }

    QTemporaryDir dir;
    velk::test::SimulatedIc7000 radio;
    velk::test::SimulatedCwStore store{radio};
    std::unique_ptr<velk::WinMain> win;
    velk::CwTab *tab = nullptr;
};

void runTransfer(benchmark::State &state, Bench &bench, const char *button)
{
    auto *push = bench.win->controls().get<QPushButton>(QString::fromLatin1(button));
    velk::bench::TimeTransfer(state, kSteps * kTacks / 60.0 + kOpenWaitS, [&] {
        push->click();
        return bench.win->link().PortIsOpen();
    });
}

void BM_CwRead(benchmark::State &state)
{
    Bench bench;
    bench.tab->PushWrite4_Action(); // the store holds the whole group to read
    runTransfer(state, bench, "PushRead4");
}
BENCHMARK(BM_CwRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_CwWrite(benchmark::State &state)
{
    Bench bench;
    runTransfer(state, bench, "PushWrite4");
    if (bench.store.writes() != kSteps * static_cast<int>(state.iterations()))
        state.SkipWithError("the store did not take every item");
}
BENCHMARK(BM_CwWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
