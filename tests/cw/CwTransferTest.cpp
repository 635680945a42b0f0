// Reading and writing the CW/RTTY group against the simulated transceiver on
// a pseudo-terminal. The radio echoes every frame, so a control that drifts
// after its own echo shows.
#include "CwTabFixture.h"

#include "support/OpenSettled.h"

#include <QProgressBar>
#include <QTimer>

namespace velk::test {
namespace {

// One value of every setting: its address, its value on the line and the
// control as the tab shows it. No value is a control's first row.
struct Setting {
    // Command bytes after the radio's address, as hex text; they key the simulated store and open
    // each frame the tab sends for this setting.
    const char *address;
    // The value the store holds and the frame carries, which can differ from the row shown: PopInc
    // row 3 is 4 on the line, and PopBKDelay row 55 is 75.
    int line;
    const char *shown;
};
// Twenty settings in the order the tab transfers them; with the four keyer memories they make the
// 24 frames and progress steps the tests count.
const Setting kSettings[] = {
    {"1A 05 00 14", 97, "PopPitch=97"},    {"16 47", 1, "PopBK=1"},
    {"1A 05 00 78", 1, "PopSync=1"},       {"1A 05 00 79", 1, "PopSide=1"},
    {"1A 05 00 97", 3, "PopCWAbv=3"},      {"1A 05 00 98", 4, "PopInc=3"},
    {"1A 05 00 99", 1234, "EditQSO=1234"}, {"1A 05 01 19", 75, "PopBKDelay=55"},
    {"1A 05 01 00", 17, "PopRepeat=16"},   {"1A 05 01 01", 41, "PopRatio=13"},
    {"1A 05 01 02", 3, "PopRise=3"},       {"1A 05 01 03", 1, "PopPolartity=1"},
    {"1A 05 01 04", 1, "PopKeyerType=1"},  {"1A 05 01 05", 1, "PopUpDown=1"},
    {"1A 05 01 06", 1, "PopUSOS=1"},         {"1A 05 01 07", 1, "PopNewLine=1"},
    {"1A 05 00 09", 1, "PopTwin=1"},       {"1A 05 00 10", 1, "PopMark=1"},
    {"1A 05 00 11", 2, "PopShift=2"},      {"1A 05 00 12", 1, "PopRTTYKey=1"},
};
const char *const kKeyers[] = {"CQ CQ DE DL1ABC K", "UR 5NN TU", "CFM", "QRZ?"};

// The tab holding the values above, in the order of its table.
QStringList shownSettings()
{
    QStringList out;
    // Memories lead as EditCW.1 to EditCW.4, then each setting's shown text.
    for (int n = 1; n <= 4; ++n)
        out << QStringLiteral("EditCW.%1=").arg(n) + QString::fromLatin1(kKeyers[n - 1]);
    for (const Setting &s : kSettings)
        out << QString::fromLatin1(s.shown);
    return out;
}

class CwTransfer : public CwTabFixture {
protected:
    void SetUp() override { rebuild(radio); }
    // A fresh window on the given line, its port open and nothing recorded.
    void rebuild(SimulatedIc7000 &line)
    {
        // Drops any earlier window first, so a test can rebuild on another line inside a loop.
        TearDown();
        build(true);
        win->TX().setPort(line.slavePath());
        // The clears below run once the port has settled, so traffic from opening never reaches a
        // test's counts.
        ASSERT_TRUE(OpenedAndSettled(win->link(), line));
        line.clearReceived();
        ui.events.clear();
        progress.clear();
        // Records every value the progress bar takes; a full transfer yields 1 to 24.
        QObject::connect(win->ProgressMem(), &QProgressBar::valueChanged, [this](int v) { progress << v; });
    }
    // Puts the values of kSettings and kKeyers into the controls.
    void showSettings()
    {
        const QStringList want = shownSettings();
        for (const QString &entry : want) {
            const QString name = entry.section(QLatin1Char('='), 0, 0);
            const QString value = entry.section(QLatin1Char('='), 1);
            const int dot = name.indexOf(QLatin1Char('.'));
            // A dotted name such as EditCW.3 addresses the indexed control EditCW, item 3.
            QWidget *w = dot < 0 ? win->control(name) : win->control(name.left(dot), name.mid(dot + 1).toInt());
            // Combo boxes take the value as a row index, line edits as text.
            if (auto *box = qobject_cast<QComboBox *>(w))
                box->setCurrentIndex(value.toInt());
            else
                qobject_cast<QLineEdit *>(w)->setText(value);
        }
        // Guards that every control took its value before the transfer starts.
        ASSERT_EQ(snapshot(), want);
    }
    QList<QByteArray> frames() { return radio.receivedFrames(); }

    QList<int> progress;
};

TEST_F(CwTransfer, ReadFillsEveryControlFromTheRadio)
{
    for (const Setting &s : kSettings)
        store.setValue(s.address, s.line);
    // Two leading spaces and one trailing space pad each memory; the snapshot check below expects
    // them trimmed away.
    for (int n = 1; n <= 4; ++n)
        store.setKeyer(n, QByteArray("  ") + kKeyers[n - 1] + " ");

    click("PushRead4");
    // PopRTTYKey is the last setting read, so its row reaching 1 marks the end of the read.
    ASSERT_TRUE(WaitFor([&] { return pop("PopRTTYKey")->currentIndex() == 1; }));

    EXPECT_EQ(snapshot(), shownSettings());
    EXPECT_EQ(partners->partner(12)->currentIndex(), 1);
    EXPECT_EQ(partners->partner(13)->currentIndex(), 1);
    const QList<QByteArray> sent = frames();
    ASSERT_EQ(sent.size(), 24);
    // Memory reads are 8 bytes each (32 in all); nineteen four-byte settings make 9-byte frames
    // (171) and the two-byte 16 47 makes 7, so 32 + 171 + 7 = 210.
    EXPECT_EQ(sent.join().size(), 210);
    EXPECT_EQ(sent[0], hex("FE FE 70 00 1A 02 01 FD"));
    EXPECT_EQ(sent[4], hex("FE FE 70 00 1A 05 00 14 FD"));
    EXPECT_EQ(sent[5], hex("FE FE 70 00 16 47 FD"));
    EXPECT_EQ(sent[23], hex("FE FE 70 00 1A 05 00 12 FD"));
    QList<int> steps;
    for (int k = 1; k <= 24; ++k)
        steps << k;
    EXPECT_EQ(progress, steps);
    EXPECT_EQ(win->ProgressMem()->maximum(), 24);
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(store.writes(), 0);
}

TEST_F(CwTransfer, ReadLeavesARefusedItemAndEmptiesAnUnansweredMemory)
{
    // The controls start at the shown values, so an item the read leaves alone keeps its value.
    showSettings();
    radio.addHandler(hex("1A 05 00 97"), [](SimulatedIc7000 &, const QByteArray &) { return SimulatedIc7000::nak(); });
    // Memory 3 is echoed but never answered.
    radio.addHandler(hex("1A 02 03"), [](SimulatedIc7000 &, const QByteArray &) { return QByteArray(); });
    // Stored as 0 so that the wait below sees the last setting move away from its shown row 1.
    store.setValue("1A 05 00 12", 0);

    click("PushRead4");
    ASSERT_TRUE(WaitFor([&] { return pop("PopRTTYKey")->currentIndex() == 0; }));

    EXPECT_EQ(pop("PopCWAbv")->currentIndex(), 3);
    EXPECT_EQ(edit("EditCW", 3)->text(), QString());
    EXPECT_EQ(edit("EditCW", 1)->text(), QString()); // the radio's empty memory
    // The pitch was not preset in the store here, and the read replaces the shown 97 with row 0.
    EXPECT_EQ(pop("PopPitch")->currentIndex(), 0);
    // Neither the refusal nor the silence cuts the read short.
    EXPECT_EQ(frames().size(), 24);
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
}

TEST_F(CwTransfer, WriteStoresEveryValueAndTheEchoesMoveNothing)
{
    showSettings();

    click("PushWrite4");
    ASSERT_TRUE(WaitForAnswers(radio));

    // The store holds line values, so this also checks each row-to-value mapping, such as PopRatio
    // row 13 stored as 41.
    for (const Setting &s : kSettings)
        EXPECT_EQ(store.value(s.address), s.line) << s.address;
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(store.keyer(n), QByteArray(kKeyers[n - 1])) << n;
    EXPECT_EQ(store.writes(), 24);
    // The radio's echoes of the 24 writes moved no control.
    EXPECT_EQ(snapshot(), shownSettings());
    const QList<QByteArray> sent = frames();
    ASSERT_EQ(sent.size(), 24);
    // Frame 9 is kSettings[5], PopInc: row 3 goes out as 04.
    EXPECT_EQ(sent[9], hex("FE FE 70 00 1A 05 00 98 04 FD"));
    // Frame 11 is PopBKDelay: row 55 goes out as the two bytes 00 75.
    EXPECT_EQ(sent[11], hex("FE FE 70 00 1A 05 01 19 00 75 FD"));
    EXPECT_EQ(win->ProgressMem()->maximum(), 24);
    EXPECT_EQ(progress.size(), 24);
    EXPECT_EQ(progress.last(), 24);
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
}

TEST_F(CwTransfer, WriteSendsTrimmedMemoriesAndANumberOfAtLeastOne)
{
    // Surrounding spaces are trimmed before sending, and the field then shows the trimmed text.
    edit("EditCW", 1)->setText(QStringLiteral("  CFM TU  "));
    // A memory of only spaces goes out as one space, and the field ends up empty.
    edit("EditCW", 2)->setText(QStringLiteral("   "));
    // Zero is raised to 1, and the field is rewritten as 001.
    edit("EditQSO")->setText(QStringLiteral("0000"));
    store.setValue("1A 05 00 99", 77);
    click("PushWrite4");
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(store.keyer(1), QByteArray("CFM TU"));
    EXPECT_EQ(store.keyer(2), QByteArray(" "));
    EXPECT_EQ(store.value("1A 05 00 99"), 1);
    EXPECT_EQ(edit("EditCW", 1)->text(), QStringLiteral("CFM TU"));
    EXPECT_EQ(edit("EditCW", 2)->text(), QString());
    EXPECT_EQ(edit("EditQSO")->text(), QStringLiteral("001"));

    // An empty field also goes out as 1, carried as 00 01.
    edit("EditQSO")->clear();
    store.setValue("1A 05 00 99", 77);
    radio.clearReceived();
    click("PushWrite4");
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(store.value("1A 05 00 99"), 1);
    EXPECT_TRUE(frames().contains(hex("FE FE 70 00 1A 05 00 99 00 01 FD")));
    EXPECT_EQ(edit("EditQSO")->text(), QStringLiteral("001"));
}

TEST_F(CwTransfer, AValueTheLineCannotCarryIsNotSentAndToldOnce)
{
    showSettings();
    store.setValue("1A 05 00 99", 5);
    // Five digits do not fit the four digits, two bytes, that the number goes out in.
    edit("EditQSO")->setText(QStringLiteral("10000"));
    // 0xFD is the byte that ends every frame, so memory 2 cannot carry it.
    edit("EditCW", 2)->setText(QStringLiteral("UR 5NN") + QChar(0xFD));

    click("PushWrite4");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QList<QByteArray> sent = frames();
    // The two refused writes are skipped: 24 - 2 = 22.
    EXPECT_EQ(sent.size(), 22);
    for (const QByteArray &frame : sent) {
        EXPECT_FALSE(frame.startsWith(hex("FE FE 70 00 1A 05 00 99"))) << frame.toHex(' ').constData();
        EXPECT_FALSE(frame.startsWith(hex("FE FE 70 00 1A 02 02"))) << frame.toHex(' ').constData();
    }
    EXPECT_EQ(store.value("1A 05 00 99"), 5);
    EXPECT_TRUE(store.keyer(2).isEmpty());
    EXPECT_EQ(store.value("1A 05 00 12"), 1); // the frames after them went out
    EXPECT_EQ(edit("EditQSO")->text(), QStringLiteral("10000"));
    // The number's conversion beeps and reports once, then the write ends with its own beep and
    // one message naming both fields.
    EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"), QStringLiteral("msg:Number to high in 'Make2BCD'"),
                                      QStringLiteral("beep"),
                                      QStringLiteral("msg:Not written, a value does not fit its field: M2:, QSO #")}));
}

TEST_F(CwTransfer, AControlChangedDuringTheWriteGoesOutWithItsNewValue)
{
    // While the pitch is written the radio reports the synchron tuning on.
    radio.addHandler(hex("1A 05 00 14"), [](SimulatedIc7000 &r, const QByteArray &) {
        // An unasked frame from the radio setting 1A 05 00 78 to 1, arriving while the pitch,
        // frame 4, is being written.
        r.send(QByteArray::fromHex("FEFE00701A05007801FD"));
        return SimulatedIc7000::ack();
    });

    click("PushWrite4");
    ASSERT_TRUE(WaitForAnswers(radio));

    // PopSync is written after the pitch, so it goes out with the reported 1.
    EXPECT_EQ(store.value("1A 05 00 78"), 1);
    EXPECT_EQ(pop("PopSync")->currentIndex(), 1);
    EXPECT_EQ(partners->partner(12)->currentIndex(), 1);
}

TEST_F(CwTransfer, NothingHappensWhenThePortDoesNotOpen)
{
    for (const char *button : {"PushRead4", "PushWrite4"}) {
        TearDown();
        build(true);
        win->TX().setPort(dir.filePath(QStringLiteral("no-such-port")));
        radio.clearReceived();
        const QStringList before = snapshot();

        click(button);

        // Nothing reaches the radio, the controls stay put and no beep sounds; only the failed
        // open is reported.
        EXPECT_TRUE(radio.received().isEmpty()) << button;
        EXPECT_EQ(snapshot(), before) << button;
        EXPECT_TRUE(win->ProgressMem()->isHidden()) << button;
        EXPECT_EQ(ui.beeps(), 0) << button;
        ASSERT_EQ(ui.messages().size(), 1) << button;
        EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Can't open COM Port"))) << button;
        ui.events.clear();
    }
}

TEST_F(CwTransfer, ATransferStopsWhenThePortIsLost)
{
    for (const char *button : {"PushRead4", "PushWrite4"}) {
        SCOPED_TRACE(button);
        // Each pass gets its own line and store, because the line is lost during the pass.
        SimulatedIc7000 line;
        SimulatedCwStore lineStore(line);
        rebuild(line);
        // The line goes at the synchron-tuning step.
        line.addHandler(hex("1A 05 00 78"), [](SimulatedIc7000 &r, const QByteArray &) {
            // The line vanishes on the next event-loop turn, after this echo, so the step never
            // gets a reply.
            QTimer::singleShot(0, &r, [&r] { r.vanish(); });
            return QByteArray();
        });

        click(button);

        EXPECT_EQ(ui.beeps(), 0);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("COM Port closed")));
        EXPECT_TRUE(win->ProgressMem()->isHidden());
        // The transfer stops short of its 24th step.
        EXPECT_LT(progress.isEmpty() ? 0 : progress.last(), 24);
        EXPECT_FALSE(win->link().PortIsOpen());
        // Destroys the window while this pass's line still exists.
        win.reset();
    }
}

} // namespace
} // namespace velk::test
