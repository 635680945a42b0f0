// A bank read: the port opening and 107 standard steps with tacks 1. The
// waits set the pace; what matters is that wall time stays near the floor
// the tick waits give and that the waits sleep instead of spinning.
#include "link/CivFrame.h"
#include "link/CivLink.h"
#include "support/SimulatedIc7000.h"
#include "TransferTiming.h"

#include <benchmark/benchmark.h>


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

    velk::bench::TimeTransfer(state, kSteps * kTacks / 60.0 + kOpenWaitS, [&] {
        if (!link.OpenPort())
            return false;
        for (int row = 0; row < kSteps; ++row)
            link.SendAndWait(velk::CivFrame(0x1A).byte(0x00).byte(0x01).bcd2(row + 1));
        return true;
    });
}
BENCHMARK(BM_BankReadOf107Steps)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
