#pragma once

// Times a transfer against the floor its tick waits set: wall time per run,
// the floor, their ratio, and the CPU time used, which shows whether the
// waits sleep or spin.
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <ctime>

namespace velk::bench {

// run() performs one transfer and returns false when it could not start.
template <class Run>
void TimeTransfer(benchmark::State &state, double floorS, Run run)
{
    double wallS = 0;
    double cpuS = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const std::clock_t cpu0 = std::clock();
        if (!run()) {
            state.SkipWithError("the simulated transceiver's port did not open");
            return;
        }
        cpuS += static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
        wallS += static_cast<double>(wall.nsecsElapsed()) / 1e9;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["wall_s"] = wallS / runs;
    state.counters["floor_s"] = floorS;
    state.counters["wall_over_floor"] = wallS / runs / floorS;
    state.counters["cpu_s"] = cpuS / runs;
    state.counters["cpu_share"] = cpuS / wallS;
}

} // namespace velk::bench
