// Read all and Write all set against the tabs' own transfers: the floor is
// the sum of the least wall times of the buttons the walk presses, each
// pressed alone, so the ratio shows what the walk adds of its own.
#include "app/AppShell.h"
#include "app/WinMain.h"
#include "platform/ListBox.h"
#include "platform/Paths.h"
#include "support/SimulatedIc7000.h"
#include "support/SimulatedAudioStore.h"
#include "support/SimulatedCwStore.h"
#include "support/SimulatedFilterStore.h"
#include "support/SimulatedMemoryStore.h"
#include "support/SimulatedRegisterStore.h"
#include "support/SimulatedSetupStore.h"
#include "TransferTiming.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr int kTacks = 1;
constexpr int kSolo = 2; // runs of each button alone; the least counts

struct Bench {
    Bench()
    {
        velk::SetPreferencesFolder(dir.path());
        win = velk::CreateMainWindow();
        win->TX().setPort(radio.slavePath());
        win->link().setTacks(kTacks);
        // Every channel in use, so every memory step is a standard one.
        const QStringList cells = {"BENCH", "145500.000", "FM", "1", "Off", "88.5", "Off", "-", "DUP-", "On", "Off"};
        for (int b = 0; b < 5; ++b) {
            velk::ListBox *list = b == 0 ? win->controls().get<velk::ListBox>(QStringLiteral("ListMem"))
                                         : win->ListBackUp(b);
            for (int r = 0; r < 107; ++r)
                for (int c = 0; c < cells.size(); ++c)
                    list->SetCell(r, c + 1, cells[c]);
        }
    }
    ~Bench() { velk::SetPreferencesFolder(QString()); }

    // The least wall time of the buttons the walk presses, pressed alone;
    // the memory button once for each bank.
    double floorS(const char *const (&buttons)[7], bool writeAll)
    {
        double sum = 0;
        for (int i = 0; i < 7; ++i) {
            auto *push = win->controls().get<QPushButton>(QString::fromLatin1(buttons[i]));
            if (!push)
                continue;
            for (const char *box : {"CheckWriteAll", "CheckWriteAll5"})
                if (auto *b = win->controls().get<QCheckBox>(QString::fromLatin1(box)))
                    b->setChecked(writeAll);
            double least = std::numeric_limits<double>::max();
            for (int run = 0; run < kSolo; ++run) {
                QElapsedTimer wall;
                wall.start();
                push->click();
                least = std::min(least, static_cast<double>(wall.nsecsElapsed()) / 1e9);
            }
            sum += i == 0 ? 5 * least : least;
        }
        return sum;
    }

    QTemporaryDir dir;
    velk::test::SimulatedIc7000 radio;
    velk::test::SimulatedMemoryStore store{radio};
    velk::test::SimulatedCwStore cw{radio};
    velk::test::SimulatedAudioStore audio{radio};
    velk::test::SimulatedRegisterStore registers{radio};
    velk::test::SimulatedFilterStore filters{radio};
    velk::test::SimulatedSetupStore setup{radio};
    std::unique_ptr<velk::WinMain> win;
};

const char *const kReads[7] = {"PushRead1", "PushRead2", "PushRead3", "PushRead4", "PushRead5", "PushRead7", "PushRead6"};
const char *const kWrites[7] = {"PushWrite1", "PushWrite2", "PushWrite3", "PushWrite4",
                                "PushWrite5", "PushWrite7", "PushWrite6"};

void runWalk(benchmark::State &state, const char *const (&buttons)[7], bool writeAll, const char *menuItem)
{
    Bench bench;
    const double floor = bench.floorS(buttons, writeAll);
    velk::bench::TimeTransfer(state, floor, [&] {
        bench.win->chooseMenuItem(QString::fromLatin1(menuItem));
        return bench.win->link().PortIsOpen();
    });
}

void BM_ReadAll(benchmark::State &state) { runWalk(state, kReads, false, "TRCVRReadallfromTRX"); }
BENCHMARK(BM_ReadAll)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_WriteAll(benchmark::State &state) { runWalk(state, kWrites, true, "TRCVRWritealltoTRX"); }
BENCHMARK(BM_WriteAll)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
