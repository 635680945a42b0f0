// The filter and AGC transfers through their tabs, against the simulated
// transceiver with tacks 1: each is the port's settling wait and 30 to 33
// standard steps. Wall time is set against the floor the tick waits give;
// CPU time shows the waits sleep instead of spinning.
#include "app/WinMain.h"
#include "filters/FilterTab.h"
#include "platform/Paths.h"
#include "support/SimulatedFilterStore.h"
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

// The window with the filter tabs at their Reset values (every SSB shape
// box shown), its port on the simulated transceiver.
struct Bench {
    Bench()
    {
        velk::SetPreferencesFolder(dir.path());
        win = std::make_unique<velk::WinMain>();
        tab = velk::test::AddTab<velk::FilterTab>(*win);
        velk::test::OpenOnLine(*win, radio, kTacks);
        tab->PushDefault2_Action();
        tab->PushDefault3_Action();
    }
    ~Bench() { velk::SetPreferencesFolder(QString()); }

    QTemporaryDir dir;
    velk::test::SimulatedIc7000 radio;
    velk::test::SimulatedFilterStore store{radio};
    std::unique_ptr<velk::WinMain> win;
    velk::FilterTab *tab = nullptr;
};

// waitedSteps: the steps that wait tacks ticks.
void runTransfer(benchmark::State &state, const char *button, int waitedSteps)
{
    Bench bench;
    auto *push = bench.win->controls().get<QPushButton>(QString::fromLatin1(button));
    velk::bench::TimeTransfer(state, waitedSteps * kTacks / 60.0 + kOpenWaitS, [&] {
        push->click();
        return bench.win->link().PortIsOpen();
    });
}

void BM_FilterRead(benchmark::State &state) { runTransfer(state, "PushRead2", 30); }
void BM_FilterWrite(benchmark::State &state) { runTransfer(state, "PushWrite2", 33); }
void BM_AgcRead(benchmark::State &state) { runTransfer(state, "PushRead3", 31); }
void BM_AgcWrite(benchmark::State &state) { runTransfer(state, "PushWrite3", 31); }
BENCHMARK(BM_FilterRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FilterWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_AgcRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_AgcWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
