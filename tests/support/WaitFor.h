#pragma once

#include "support/SimulatedIc7000.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <memory>

namespace velk::test {

// How long a wait for the line may take before the test gives up: room for a
// sanitizer build on a loaded two-core machine, well inside a test's time-out.
inline constexpr int kWaitBoundMs = 60000;

// Processes events until done() holds; false when the bound passes first.
// done() is asked again after every batch of events, and the wait sleeps
// until the next one: whatever it asks about changes only in an event (the
// line's notifiers, timers, queued calls), so no slice of time is needed.
inline bool WaitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the wait when nothing else happens. Precise, and started again
    // for what is left once it has fired: a coarse timer this long fires up
    // to a second early, and a wait that runs out must fail, never sleep on.
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        const qint64 left = kWaitBoundMs - clock.elapsed();
        if (left <= 0)
            return false;
        if (!bound.isActive())
            bound.start(int(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Processes events until everything queued before the call has run.
inline bool WaitForQueued()
{
    auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
    return WaitFor([ran] { return *ran; });
}

// Waits until the port on the other end has read and handled every byte the
// radio sent so far, late answers included: the radio first takes and
// answers what waits on the line. Only then does an assertion that a reply
// changed nothing mean something. Needs the other end's port open.
inline bool WaitForAnswers(SimulatedIc7000 &radio)
{
    radio.received();
    // The port hands what it read to its owner through a queued event.
    return WaitFor([&] { return radio.allSentTaken(); }) && WaitForQueued();
}

} // namespace velk::test
