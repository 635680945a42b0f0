/*
 * Checks that ReceiveDispatcher stays correct when receive() is re-entered from a parser or from
 * the error message box, as a nested event loop would do. The reference outcome feeds the same
 * reads one after another from the top. The nested run must match its parser calls, UI events,
 * leftover serin and modex.
 */
#include "RecordingParsers.h"
#include "link/ReceiveDispatcher.h"
#include "platform/Ui.h"

#include <gtest/gtest.h>

#include <deque>

namespace velk {
namespace {

QByteArray bytes(const char *hex) { return QByteArray::fromHex(hex); }

// A message box whose event loop delivers more serial data.
class FeedingUi final : public Ui {
public:
    // Installing itself as the Ui sends the dispatcher's beeps and message boxes to events. The
    // destructor uninstalls it again.
    FeedingUi() { Ui::install(this); }
    ~FeedingUi() override { Ui::install(nullptr); }
    void msgBox(const QString &text) override
    {
        events << "msg:" + text;
        if (onMsgBox)
            onMsgBox();
    }
    void beep() override { events << "beep"; }
    bool askYesNo(const QString &) override { return false; }
    QString openFileDialog(const QString &) override { return {}; }
    QString saveFileDialog(const QString &) override { return {}; }
    void openUrl(const QString &) override {}

    QStringList events;
    std::function<void()> onMsgBox;
};

// Reads waiting on the port; each nested event loop delivers the next one.
struct PendingReads {
    std::deque<QByteArray> reads;
    void deliverNext(ReceiveDispatcher &dispatcher)
    {
        // An empty queue is a no-op, so the hooks may fire more often than there are reads.
        if (reads.empty())
            return;
        const QByteArray next = reads.front();
        reads.pop_front();
        dispatcher.receive(next);
    }
};

// The stream mixes whole frames with malformed pieces: an FC byte, a fragment without its FE FE
// start, and a lone FD. It also ends in an unfinished frame.
const char *const Stream =
    "FE FE 00 70 1A 03 10 FD"
    "FE FE 00 70 1A 04 05 FD"
    "FC FE FE 00 70 1A 07 01 FD"
    "00 70 FD"
    "FE 00 70 06 03 02 FD"
    "FE FE 00 70 1A 05 00 03 01 FD"
    "FD"
    "FE FE 00 70 16 12 02 FD"
    "FE FE 00 70 1A";

// Every way of cutting the stream, fed from the top, gives this.
struct Outcome {
    QStringList calls;
    QStringList ui;
    QByteArray serin;
    int modex;
};

Outcome feedFlat(const QList<QByteArray> &reads)
{
    FeedingUi ui;
    test::RecordingParsers parsers;
    ReceiveDispatcher dispatcher(&parsers);
    for (const QByteArray &r : reads)
        dispatcher.receive(r);
    return {parsers.calls, ui.events, dispatcher.serin(), dispatcher.modex()};
}

// For example, 10 bytes cut every 3 give reads of 3, 3, 3 and 1 bytes.
QList<QByteArray> cut(const QByteArray &stream, int every)
{
    QList<QByteArray> reads;
    for (qsizetype i = 0; i < stream.size(); i += every)
        reads << stream.mid(i, every);
    return reads;
}

void expectSame(const Outcome &got, const Outcome &want)
{
    EXPECT_EQ(got.calls, want.calls);
    EXPECT_EQ(got.ui, want.ui);
    EXPECT_EQ(got.serin, want.serin);
    EXPECT_EQ(got.modex, want.modex);
}

TEST(ReentrantReceive, DataArrivingInsideAParserKeepsOrderAndIsHandledOnce)
{
    for (int every : {1, 3, 7, 9, 40}) {
        SCOPED_TRACE(every);
        const QList<QByteArray> reads = cut(bytes(Stream), every);
        const Outcome want = feedFlat(reads);

        FeedingUi ui;
        test::RecordingParsers parsers;
        ReceiveDispatcher dispatcher(&parsers);
        // Each parser call and each message box delivers the next read nested. The loop below
        // drains whatever no hook picked up.
        PendingReads pending{{reads.begin() + 1, reads.end()}};
        parsers.onCall = [&] { pending.deliverNext(dispatcher); };
        ui.onMsgBox = [&] { pending.deliverNext(dispatcher); };
        // Only the first read comes from the top; the rest arrive nested.
        dispatcher.receive(reads.front());
        while (!pending.reads.empty())
            pending.deliverNext(dispatcher);

        expectSame({parsers.calls, ui.events, dispatcher.serin(), dispatcher.modex()}, want);
    }
}

// The outer read's complete frames are parsed first. The nested bytes then complete its trailing
// 1A into 1A 03 10, add 1A 06 01, and leave FE FE in serin.
TEST(ReentrantReceive, NestedDataIsHandledAfterTheOuterReadsFrames)
{
    test::RecordingParsers parsers;
    ReceiveDispatcher dispatcher(&parsers);
    bool fed = false;
    parsers.onCall = [&] {
        if (!std::exchange(fed, true))
            dispatcher.receive(bytes("03 10 FD FE FE 00 70 1A 06 01 FD FE FE"));
    };
    dispatcher.receive(bytes("FE FE 00 70 1A 04 05 FD FE FE 00 70 16 12 02 FD FE FE 00 70 1A"));
    EXPECT_EQ(parsers.calls, QStringList({"GetAGCTime 1A 04 05", "GetAGCx 16 12 02",
                                          "GetFilterWidth 1A 03 10", "GetAudio 1A 06 01"}));
    EXPECT_EQ(dispatcher.serin(), bytes("FE FE"));
}

// The leading 00 FD raises the beep and the error box. Bytes fed during that box complete the
// trailing 1A into 1A 07 01.
TEST(ReentrantReceive, DataArrivingDuringTheErrorBoxIsNotLost)
{
    FeedingUi ui;
    test::RecordingParsers parsers;
    ReceiveDispatcher dispatcher(&parsers);
    bool fed = false;
    ui.onMsgBox = [&] {
        if (!std::exchange(fed, true))
            dispatcher.receive(bytes("07 01 FD"));
    };
    dispatcher.receive(bytes("00 FD FE FE 00 70 1A 04 05 FD FE FE 00 70 1A"));
    EXPECT_EQ(parsers.calls, QStringList({"GetAGCTime 1A 04 05", "GetFilterShape 1A 07 01"}));
    EXPECT_EQ(ui.events, QStringList({"beep", "msg:Communication Error !"}));
    EXPECT_TRUE(dispatcher.serin().isEmpty());
}

} // namespace
} // namespace velk
