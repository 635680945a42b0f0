// A whole bank read and a whole bank written through the "Memories" tab,
// against the simulated transceiver with tacks 1: each is the port opening
// and 107 standard steps. Wall time is set against the floor the tick waits
// give; CPU time shows the waits sleep instead of spinning.
#include "app/WinMain.h"
#include "memory/MemoryTab.h"
#include "platform/ListBox.h"
#include "platform/Paths.h"
#include "support/SimulatedIc7000.h"
#include "support/TabWindow.h"
#include "support/SimulatedMemoryStore.h"
#include "TransferTiming.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 107;
constexpr int kTacks = 1;
constexpr double kOpenWaitS = 0.2;

// The window with the memory tab, its port on the simulated transceiver.
struct Bench {
    Bench()
    {
        velk::SetPreferencesFolder(dir.path());
        win = std::make_unique<velk::WinMain>();
        tab = velk::test::AddTab<velk::MemoryTab>(*win);
        velk::test::OpenOnLine(*win, radio, kTacks);
    }
    ~Bench() { velk::SetPreferencesFolder(QString()); }

    // Every row a full channel, so every step is a standard one.
    void fillBank()
    {
        velk::ListBox *list = tab->ListMem();
        const QStringList cells = {"BENCH", "145500.000", "FM", "1", "Off", "88.5", "Off", "-", "DUP-", "On", "Off"};
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < cells.size(); ++c)
                list->SetCell(r, c + 1, cells[c]);
    }

    QTemporaryDir dir;
    velk::test::SimulatedIc7000 radio;
    velk::test::SimulatedMemoryStore store{radio};
    std::unique_ptr<velk::WinMain> win;
    velk::MemoryTab *tab = nullptr;
};

void runTransfer(benchmark::State &state, Bench &bench, const char *button)
{
    auto *push = bench.win->controls().get<QPushButton>(QString::fromLatin1(button));
    velk::bench::TimeTransfer(state, kRows * kTacks / 60.0 + kOpenWaitS, [&] {
        push->click();
        return bench.win->link().PortIsOpen();
    });
}

void BM_MemoryBankRead(benchmark::State &state)
{
    Bench bench;
    bench.fillBank();
    bench.tab->CheckWriteAll()->setChecked(true);
    bench.tab->PushWrite1_Action(); // the store holds a full bank to read
    runTransfer(state, bench, "PushRead1");
}
BENCHMARK(BM_MemoryBankRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_MemoryBankWriteAll(benchmark::State &state)
{
    Bench bench;
    bench.fillBank();
    bench.tab->CheckWriteAll()->setChecked(true);
    runTransfer(state, bench, "PushWrite1");
    if (bench.store.writes() != kRows * static_cast<int>(state.iterations()))
        state.SkipWithError("the store did not take every row");
}
BENCHMARK(BM_MemoryBankWriteAll)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
