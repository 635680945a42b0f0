#include "platform/Events.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace velk {

namespace {
// Short enough that a tick wait overshoots by little, long enough that the
// wait loop of a request step sleeps instead of spinning.
constexpr int kDefaultSliceMs = 4;
} // namespace

int Ticks()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<int>(clock.elapsed() * 60 / 1000);
}

void DoEvents(int ms)
{
    if (ms < 0)
        ms = kDefaultSliceMs;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
}

} // namespace velk
