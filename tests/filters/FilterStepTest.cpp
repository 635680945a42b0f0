// The steps of the transfers as the progress bar and the reply context see
// them: the value the bar shows while each frame goes out, and what a
// selection whose frame cannot go out leaves of the context.
#include "FilterTabFixture.h"

#include "support/OpenSettled.h"

#include <QProgressBar>

namespace velk::test {
namespace {

QStringList bodies(const char *joined) { return QString::fromLatin1(joined).split(QLatin1Char('|')); }

constexpr int CW = 3, RTTY = 4, USB = 1;

class FilterSteps : public FilterTabFixture {
protected:
    ReceiveDispatcher &context() { return win->link().dispatcher(); }
};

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

// The port fails after the CW row, so the RTTY selection never goes out.
// The filter writer selects mode and filter once the frame has left; the
// AGC writer selects the mode before it sends.
TEST_F(FilterSteps, ASelectionThatCannotGoOutLeavesTheContextOfTheFrameBefore)
{
    const struct {
        const char *button;
        int doneAfterCw; // the bar's value after the CW row
        const char *lastSent;
        int modex, filterx;
    } cases[] = {
        {"PushWrite2", 10, "1A 07 01", CW, 3},
        {"PushWrite3", 9, "1A 04 00", RTTY, 2},
    };
    for (const auto &c : cases) {
        SimulatedIc7000 line;
        ASSERT_TRUE(line.isValid());
        SimulatedFilterStore lineStore{line};
        line.setMode(USB, 2);
        win->TX().setPort(line.slavePath());
        ASSERT_TRUE(OpenedAndSettled(win->link(), line));
        line.clearReceived();
        ui.events.clear();
        QString lastSent;
        QObject guard;
        QObject::connect(win->ProgressMem(), &QProgressBar::valueChanged, &guard, [&](int value) {
            if (value != c.doneAfterCw)
                return;
            const QList<QByteArray> frames = line.receivedFrames();
            lastSent = QString::fromLatin1(frames.last().mid(4, frames.last().size() - 5).toHex(' ').toUpper());
            line.vanish();
        });

        click(c.button);

        EXPECT_EQ(lastSent, QLatin1String(c.lastSent)) << c.button;
        EXPECT_EQ(win->ProgressMem()->value(), c.doneAfterCw) << c.button;
        EXPECT_FALSE(win->link().PortIsOpen()) << c.button;
        EXPECT_EQ(ui.beeps(), 0) << c.button;
        EXPECT_EQ(context().modex(), c.modex) << c.button;
        EXPECT_EQ(context().filterx(), c.filterx) << c.button;
    }
}

} // namespace
} // namespace velk::test
