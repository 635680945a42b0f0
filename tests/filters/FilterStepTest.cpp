// The steps of the transfers as the progress bar sees them: the value the
// bar shows while each frame goes out.
#include "FilterTabFixture.h"

#include <QProgressBar>

namespace velk::test {
namespace {

QStringList bodies(const char *joined) { return QString::fromLatin1(joined).split(QLatin1Char('|')); }

class FilterSteps : public FilterTabFixture {};

// Every frame that has reached the radio when the bar changes went out
// while the bar showed its value before the change.
TEST_F(FilterSteps, TheBarShowsTheStepsDoneWhileAFrameGoesOut)
{
    const struct {
        const char *button;
        const char *firstFrames; // each with the bar's value while it went out
    } cases[] = {
        {"PushRead2", "04 @1|06 03 01 @1|1A 03 @2"},
        {"PushWrite2", "1A 05 00 92 01 @0|04 @1|01 03 01 @1"},
        {"PushRead3", "04 @0|16 12 @1|06 03 02 @2"},
        {"PushWrite3", "04 @0|16 12 @1|01 03 02 @2"},
    };
    openPort();
    QProgressBar *bar = win->ProgressMem();
    QStringList seen;
    int shown = 0;
    QObject guard;
    QObject::connect(bar, &QProgressBar::valueChanged, &guard, [&](int value) {
        const QStringList sent = sentBodies();
        for (qsizetype i = seen.size(); i < sent.size(); ++i)
            seen << sent.at(i) + QStringLiteral(" @") + QString::number(shown);
        shown = value;
    });
    for (const auto &c : cases) {
        radio.clearReceived();
        seen.clear();
        shown = bar->value();

        click(c.button);

        EXPECT_EQ(seen.mid(0, 3), bodies(c.firstFrames)) << c.button;
    }
}

} // namespace
} // namespace velk::test
