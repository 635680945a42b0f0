// A bank read: the port opening and 107 standard steps with tacks 1. The
// waits set the pace; what matters is that wall time stays near the floor
// the tick waits give and that the waits sleep instead of spinning.
#include "link/CivFrame.h"
#include "link/CivLink.h"
#include "support/SimulatedIc7000.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr int kSteps = 107;
constexpr int kTacks = 1;
constexpr double kOpenWaitS = 0.2;

void BM_BankReadOf107Steps(benchmark::State &state)
{
    velk::test::SimulatedIc7000 radio;
    velk::CivLink link;
    link.setTacks(kTacks);
    link.TX().setPort(radio.slavePath());

    double wallS = 0;
    double cpuS = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const std::clock_t cpu0 = std::clock();
        if (!link.OpenPort()) {
            state.SkipWithError("the simulated transceiver's port did not open");
            return;
        }
        for (int row = 0; row < kSteps; ++row)
            link.SendAndWait(velk::CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(row + 1));
        cpuS += static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
        wallS += static_cast<double>(wall.nsecsElapsed()) / 1e9;
    }
    const double runs = static_cast<double>(state.iterations());
    const double floorS = kSteps * kTacks / 60.0 + kOpenWaitS;
    state.counters["wall_s"] = wallS / runs;
    state.counters["floor_s"] = floorS;
    state.counters["wall_over_floor"] = wallS / runs / floorS;
    state.counters["cpu_s"] = cpuS / runs;
    state.counters["cpu_share"] = cpuS / wallS;
}
BENCHMARK(BM_BankReadOf107Steps)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
