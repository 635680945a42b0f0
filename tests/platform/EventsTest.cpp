#include "platform/Events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace velk {
namespace {

// DoEvents must deliver timers and queued events while it waits, and return
// once its time is up.
TEST(DoEvents, DeliversEventsThenReturns)
{
    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    bool queued = false;
    QMetaObject::invokeMethod(
        qApp, [&] { queued = true; }, Qt::QueuedConnection);
    DoEvents(30);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(queued);
}

// A nested DoEvents inside a handler that runs during an outer one finishes
// first; the outer one still returns.
TEST(DoEvents, NestsInsideAnotherWait)
{
    bool innerDone = false;
    QTimer::singleShot(2, [&] {
        DoEvents(10);
        innerDone = true;
    });
    DoEvents(40);
    EXPECT_TRUE(innerDone);
}

TEST(Ticks, AdvanceSixtyASecond)
{
    const int t0 = Ticks();
    DoEvents(120);
    const int dt = Ticks() - t0;
    EXPECT_GE(dt, 6);
}

} // namespace
} // namespace velk
