// All 39 band stacking registers read, and all of them written with "Write
// All", through the "VFO Register" tab against the simulated transceiver
// with tacks 1. A read is the port opening and 39 standard steps; a write
// is 07, 03, 38 registers and the current band's 8 live frames. Wall time
// is set against the floor the tick waits give; CPU time shows the waits
// sleep instead of spinning.
#include "app/WinMain.h"
#include "platform/ListBox.h"
#include "platform/Paths.h"
#include "registers/RegisterTab.h"
#include "support/SimulatedIc7000.h"
#include "support/SimulatedRegisterStore.h"
#include "support/TabWindow.h"
#include "support/WaitFor.h"
#include "TransferTiming.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTacks = 1;
constexpr int kReadSteps = 39;
constexpr int kWriteSteps = 2 + 38 + 8;
constexpr double kOpenWaitS = 0.2;

// The window with the register tab, its port on the simulated transceiver.
struct Bench {
    Bench()
    {
        velk::SetPreferencesFolder(dir.path());
        win = std::make_unique<velk::WinMain>();
        tab = velk::test::AddTab<velk::RegisterTab>(*win);
        velk::test::OpenOnLine(*win, radio, kTacks);
    }
    ~Bench() { velk::SetPreferencesFolder(QString()); }

    QTemporaryDir dir;
    velk::test::SimulatedIc7000 radio;
    velk::test::SimulatedRegisterStore store{radio};
    std::unique_ptr<velk::WinMain> win;
    velk::RegisterTab *tab = nullptr;
};

void runTransfer(benchmark::State &state, Bench &bench, const char *button, int steps)
{
    auto *push = bench.win->controls().get<QPushButton>(QString::fromLatin1(button));
    velk::bench::TimeTransfer(state, steps * kTacks / 60.0 + kOpenWaitS, [&] {
        push->click();
        return bench.win->link().PortIsOpen();
    });
}

void BM_RegistersRead(benchmark::State &state)
{
    Bench bench;
    runTransfer(state, bench, "PushRead5", kReadSteps);
}
BENCHMARK(BM_RegistersRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RegistersWriteAll(benchmark::State &state)
{
    Bench bench;
    bench.tab->PushRead5_Action(); // every row holds a register to write
    if (!velk::test::WaitForAnswers(bench.radio)) {
        state.SkipWithError("the read's last answers were never handled");
        return;
    }
    for (int row = 0; row < kReadSteps; ++row) {
        if (bench.tab->ListVFO()->Cell(row, 1).isEmpty()) {
            state.SkipWithError("the read left a register empty");
            return;
        }
    }
    bench.tab->CheckWriteAll5()->setChecked(true);
    const int before = bench.store.writes();
    runTransfer(state, bench, "PushWrite5", kWriteSteps);
    // 38 registers and the live band, or all 39 when the frequency answer
    // came after its step.
    if (bench.store.writes() - before < 38 * static_cast<int>(state.iterations()))
        state.SkipWithError("the store did not take every register");
}
BENCHMARK(BM_RegistersWriteAll)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
