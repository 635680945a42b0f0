// Reading, writing and erasing a bank against the simulated transceiver on
// a pseudo-terminal.
#include "MemoryTabFixture.h"

#include "memory/MemoryRecord.h"
#include "platform/ListBox.h"
#include "support/ProgressHook.h"
#include "support/WholeFrames.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

#include <functional>

namespace velk::test {
namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The record a channel row goes out as, columns 1 to 19 written "name|qrg|...".
QByteArray recordOf(const QString &columns)
{
    QStringList row = QStringList{QStringLiteral("1")} + columns.split(QLatin1Char('|'));
    while (row.size() < MemoryRecord::kColumns)
        row << QString();
    // FE FE 70 00 1A 00, bank, two channel bytes; then the record; then FD.
    return MemoryRecord::frame(row, 0, 0).bytes().mid(9, 44);
}

// The two channels every reader and writer must agree on, as records.
const char *const kLocal = "LOCAL|29700.000|FM|1|Off|88.5|Off|-|DUP-|On|Off||||||||Edit";
const char *const kLocalRecord = "01 00 00 70 29 00 05 01 11 00 08 85 00 08 85 00 00 23 "
                                 "00 00 70 29 00 05 01 11 00 08 85 00 08 85 00 00 23 4C 4F 43 41 4C 20 20 20 20";
const char *const kSplit = "SPLIT|50000.000|FM|1|100.0|88.5|Off|-||Off|On|54000.000|FM|1|Off|Off|NR|754|Edit";
const char *const kSplitRecord = "10 00 00 00 50 00 05 01 02 00 08 85 00 10 00 00 00 23 "
                                 "00 00 00 54 00 05 01 03 00 08 85 00 08 85 01 07 54 53 50 4C 49 54 20 20 20 20";

class MemoryTransfer : public MemoryTabFixture {
protected:
    void click(const char *button) { win->controls().get<QPushButton>(QString::fromLatin1(button))->click(); }
    // A bank's worth of channels in the forms a row takes, every row marked.
    void fillBank()
    {
        const char *const modes[] = {"LSB", "USB", "AM", "CW", "RTTY", "WFM", "CW-R", "RTTY-R"};
        for (int r = 0; r < 107; ++r) {
            QStringList cells(19);
            const QString qrg = QStringLiteral("%1.%2").arg(1800 + r * 1371).arg(r * 7 % 1000, 3, 10, QLatin1Char('0'));
            const QString mode = QString::fromLatin1(modes[r % 8]);
            const QString code = QStringLiteral("%1").arg(r * 7, 3, 10, QLatin1Char('0'));
            const QString tone = r % 2 ? QStringLiteral("67.0") : QStringLiteral("Off");
            if (r % 9 == 4)
                cells = QStringList(19);
            else if (r % 3 == 0) // repeater tone or none, plus duplex
                cells = QStringList{"N", qrg, "FM", "1", "Off", tone, "Off", "-", "DUP+", "On", "Off"};
            else if (r % 3 == 1) // DTCS, split to another mode
                cells = QStringList{"N", qrg, "FM", "2", "Off", "Off", "RR", code, "", "Off", "On", qrg, mode, "3", "-", "-", "-", "-"};
            else
                cells = QStringList{"N", qrg, mode, "1", "-", "-", "-", "-", "", "Off", "Off"};
            cells[0] = r % 9 == 4 ? QStringLiteral("Blank") : QStringLiteral("N%1").arg(r);
            while (cells.size() < 19)
                cells << QString();
            cells[18] = QStringLiteral("Edit");
            setRow(r, cells.join(QLatin1Char('|')));
        }
        setRow(11, QString::fromLatin1(kLocal));
        setRow(12, QString::fromLatin1(kSplit));
    }
};

TEST_F(MemoryTransfer, WriteAllThenReadBackGivesTheSameBank)
{
    fillBank();
    QList<QStringList> written;
    for (int r = 0; r < 107; ++r)
        written << rowCells(r);
    tab->CheckWriteAll()->setChecked(true);

    click("PushWrite1");
    ASSERT_TRUE(WaitForAnswers(radio));

    EXPECT_EQ(store.record(1, 12), hex(kLocalRecord));
    EXPECT_EQ(store.record(1, 13), hex(kSplitRecord));
    EXPECT_TRUE(store.record(1, 5).isEmpty());
    EXPECT_EQ(store.writes(), 107);
    const QList<QByteArray> frames = memoryFrames();
    ASSERT_EQ(frames.size(), 107);
    for (const QByteArray &frame : frames) {
        EXPECT_TRUE(frame.size() == 54 || frame.size() == 11) << frame.toHex(' ').constData();
        EXPECT_EQ(frame.at(6), char(0x01));
    }
    EXPECT_EQ(frames[105].mid(7, 2), hex("01 06")); // C1, in the shown bank's frame
    for (int r = 0; r < 107; ++r)
        EXPECT_TRUE(list()->Cell(r, 19).isEmpty()) << r;
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_TRUE(win->ProgressMem()->isHidden());

    // Forget the list, then read the bank back.
    for (int r = 0; r < 107; ++r)
        setRow(r, QStringLiteral("gone"));
    radio.clearReceived();
    ui.events.clear();
    click("PushRead1");
    ASSERT_TRUE(WaitForAnswers(radio));

    for (int r = 0; r < 107; ++r) {
        QStringList want = written[r];
        want[19].clear();
        if (want[1] == QStringLiteral("Blank"))
            for (int c = 2; c < 19; ++c)
                want[c].clear();
        EXPECT_EQ(rowCells(r), want) << r;
    }
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
}

// The radio allows the name "Blank" in any letter case. Such channels are in
// use: read and written back with Write All they go out as full records and
// stay as they were, beside an empty channel that goes out as the blank form.
TEST_F(MemoryTransfer, ChannelsNamedBlankAreWrittenBackAsTheyWereRead)
{
    const auto named = [](const char *record, const char *name) {
        QByteArray bytes = hex(record);
        return bytes.replace(bytes.size() - 9, 9, QByteArray(name).leftJustified(9, ' '));
    };
    const struct {
        int channel;
        QByteArray record; // empty: an empty channel
        const char *name, *qrg;
    } held[] = {
        {3, named(kLocalRecord, "BLANK"), "BLANK", "29700.000"},
        {4, named(kSplitRecord, "Blank"), "Blank", "50000.000"},
        {5, named(kLocalRecord, "blank"), "blank", "29700.000"},
        {6, {}, "Blank", ""},
    };
    for (const auto &h : held)
        if (!h.record.isEmpty())
            store.setRecord(1, h.channel, h.record);
    click("PushRead1");
    ASSERT_TRUE(WaitForAnswers(radio));
    QList<QStringList> read;
    for (int r = 0; r < 107; ++r)
        read << rowCells(r);
    for (const auto &h : held)
        ASSERT_EQ(read[h.channel - 1].mid(1, 2), QStringList({h.name, h.qrg})) << h.channel;
    radio.clearReceived();
    ui.events.clear();
    tab->CheckWriteAll()->setChecked(true);

    click("PushWrite1");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QList<QByteArray> frames = memoryFrames();
    ASSERT_EQ(frames.size(), 107);
    for (const auto &h : held) {
        const QByteArray record = h.record.isEmpty() ? hex("FF") : h.record;
        EXPECT_EQ(frames[h.channel - 1], hex("FE FE 70 00 1A 00 01 00") + char(h.channel) + record + hex("FD"))
            << h.channel;
        EXPECT_EQ(store.record(1, h.channel), h.record) << h.channel;
    }
    // The echoes put back what was read.
    for (int r = 0; r < 107; ++r)
        EXPECT_EQ(rowCells(r), read[r]) << r;
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
}

TEST_F(MemoryTransfer, ReadAsksTheShownBankThenTheSharedRowsAsBankA)
{
    store.setRecord(3, 1, hex(kLocalRecord));
    store.setRecord(1, 1, hex(kSplitRecord));
    store.setRecord(1, 100, hex(kSplitRecord));
    tab->PopBank()->setCurrentIndex(2);
    setRow(50, QStringLiteral("OLD||||||||||||||||||Edit"));

    click("PushRead1");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QList<QByteArray> frames = memoryFrames();
    ASSERT_EQ(frames.size(), 107);
    EXPECT_EQ(frames[0], hex("FE FE 70 00 1A 00 03 00 01 FD"));
    EXPECT_EQ(frames[9], hex("FE FE 70 00 1A 00 03 00 10 FD"));
    EXPECT_EQ(frames[98], hex("FE FE 70 00 1A 00 03 00 99 FD"));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(frames[99 + k], hex("FE FE 70 00 1A 00 01 01 00 FD").replace(8, 1, QByteArray(1, char(k))));
    EXPECT_EQ(rowCells(0)[1], QStringLiteral("LOCAL"));
    EXPECT_EQ(rowCells(99)[1], QStringLiteral("SPLIT"));
    EXPECT_EQ(rowCells(50)[1], QStringLiteral("Blank"));
    EXPECT_EQ(rowCells(50)[19], QString());
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_TRUE(win->ProgressMem()->isHidden());
}

TEST_F(MemoryTransfer, WritesOnlyMarkedRowsAndKeepsTheMarkOfRowsNotSent)
{
    tab->PopBank()->setCurrentIndex(1);
    setRow(2, QString::fromLatin1(kLocal));
    setRow(20, QStringLiteral("TOOHIGH|145000.000|FM|1|Off|1000.0|Off|-||Off|Off||||||||Edit"));
    setRow(49, QStringLiteral("Blank||||||||||||||||||edit"));
    setRow(60, QStringLiteral("QUIET|145000.000|FM|1|Off|Off|Off|-||Off|Off"));
    setRow(101, QString::fromLatin1(kSplit));

    click("PushWrite1");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QList<QByteArray> frames = memoryFrames();
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0], hex("FE FE 70 00 1A 00 02 00 03") + hex(kLocalRecord) + hex("FD"));
    EXPECT_EQ(frames[1], hex("FE FE 70 00 1A 00 02 00 50 FF FD"));
    EXPECT_EQ(frames[2], hex("FE FE 70 00 1A 00 02 01 02") + hex(kSplitRecord) + hex("FD"));
    for (int r : {2, 49, 101})
        EXPECT_EQ(list()->Cell(r, 19), QString()) << r;
    EXPECT_EQ(list()->Cell(20, 19), QStringLiteral("Edit"));
    EXPECT_EQ(list()->Cell(60, 1), QStringLiteral("QUIET"));
    EXPECT_EQ(ui.events, QStringList({"beep", "msg:Number to high in 'Make2BCD'", "beep",
                                      "msg:Not written, a value does not fit its field: 21"}));
    EXPECT_TRUE(store.record(2, 21).isEmpty());
}

// A filter byte means 1 to 3; a bank file can hold any number, and 253 and
// 254 are FDh and FEh on the line.
TEST_F(MemoryTransfer, FiltersNoByteCanMeanStayOffTheLineAndKeepTheirMark)
{
    setRow(2, QString::fromLatin1(kLocal));
    setRow(3, QStringLiteral("F4|7050.000|CW|4|-|-|-|-||Off|Off||||||||Edit"));
    setRow(4, QStringLiteral("F253|7050.000|CW|253|-|-|-|-||Off|Off||||||||Edit"));
    setRow(5, QStringLiteral("F254|7050.000|CW|1|-|-|-|-||Off|On|7060.000|CW|254|-|-|-|-|Edit"));

    click("PushWrite1");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QList<QByteArray> frames = radio.receivedFrames();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(NotWholeFrames(frames), QStringList());
    EXPECT_EQ(memoryFrames(), QList<QByteArray>{hex("FE FE 70 00 1A 00 01 00 03") + hex(kLocalRecord) + hex("FD")});
    EXPECT_EQ(list()->Cell(2, 19), QString());
    for (int r : {3, 4, 5})
        EXPECT_EQ(list()->Cell(r, 19), QStringLiteral("Edit")) << r;
    EXPECT_EQ(ui.events, QStringList({"beep", "msg:Not written, a value does not fit its field: 4, 5, 6"}));
}

TEST_F(MemoryTransfer, RowsKeepTheirMarkWhenThePortFailsDuringTheWrite)
{
    for (int r = 0; r < 10; ++r)
        setRow(r, QStringLiteral("CH|145000.000|FM|1|Off|Off|Off|-||Off|Off||||||||Edit"));
    const auto vanished = AtProgress(win->ProgressMem(), 4, [&] { radio.vanish(); });

    click("PushWrite1");

    ASSERT_EQ(*vanished, 1) << "the write never reached its fourth step";
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(list()->Cell(r, 19), QString()) << r;
    for (int r = 5; r < 10; ++r)
        EXPECT_EQ(list()->Cell(r, 19), QStringLiteral("Edit")) << r;
    EXPECT_FALSE(win->link().PortIsOpen());
}

// A frame held back by flow control beyond its bound did not go out: its row
// keeps the mark, the port counts as failed and is closed, and the user is
// told once.
TEST_F(MemoryTransfer, RowsKeepTheirMarkWhenFlowControlHoldsAFrame)
{
    for (int r = 0; r < 10; ++r)
        setRow(r, QStringLiteral("CH|145000.000|FM|1|Off|Off|Off|-||Off|Off||||||||Edit"));
    radio.setSilent(true);
    win->TX().setXON(true);
    openPort();
    const auto stopped = AtProgress(win->ProgressMem(), 4, [&] {
        radio.send(QByteArray(1, '\x13')); // XOFF
        EXPECT_TRUE(WaitForAnswers(radio)); // in force before the next frame
    });

    click("PushWrite1");

    ASSERT_EQ(*stopped, 1) << "the write never reached its fourth step";
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(list()->Cell(r, 19), QString()) << r;
    for (int r = 4; r < 10; ++r)
        EXPECT_EQ(list()->Cell(r, 19), QStringLiteral("Edit")) << r;
    EXPECT_FALSE(win->link().PortIsOpen());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("COM Port closed\n\n%1 -  TimeoutError")
                                             .arg(int(QSerialPort::TimeoutError))});
    // The far end takes frames again: the next opening's frame arrives, the
    // held one is gone for good.
    radio.send(QByteArray(1, '\x11')); // XON
    ASSERT_TRUE(win->link().OpenPort());
    EXPECT_EQ(memoryFrames().size(), 4);
    EXPECT_EQ(radio.receivedFrames().last(), hex("FE FE 70 00 1A 05 00 92 01 FD"));
}

// Closing the window while a transfer runs quits the application: every
// later wait would return at once, so the transfer stops instead of sending
// the rest back to back.
TEST_F(MemoryTransfer, ClosingTheWindowStopsTheTransfer)
{
    const struct {
        const char *what;
        std::function<void()> run;
    } transfers[] = {
        {"read", [this] { click("PushRead1"); }},
        {"write", [this] { click("PushWrite1"); }},
        {"erase", [this] {
             ui.yesNoAnswers = {true};
             win->chooseMenuItem(QStringLiteral("MemoryEraseallandwriteTRX"));
         }},
    };
    for (const auto &t : transfers) {
        SCOPED_TRACE(t.what);
        makeWindow();
        for (int r = 0; r < 107; ++r)
            setRow(r, QStringLiteral("CH|145000.000|FM|1|Off|Off|Off|-||Off|Off||||||||Edit"));
        openPort();
        QObject::connect(win->ProgressMem(), &QProgressBar::valueChanged, [&](int value) {
            if (value == 5)
                win->close();
        });
        QTimer::singleShot(0, t.run);
        QApplication::exec();

        EXPECT_TRUE(win->link().closing());
        // The frame of the step in whose wait the window closed went out.
        EXPECT_LE(memoryFrames().size(), 6);
        EXPECT_FALSE(win->link().OpenPort());
    }
}

TEST_F(MemoryTransfer, NothingHappensWhenThePortCannotBeOpened)
{
    const struct {
        const char *what;
        std::function<void()> run;
    } actions[] = {
        {"read", [this] { click("PushRead1"); }},
        {"write", [this] { click("PushWrite1"); }},
        {"erase", [this] { win->chooseMenuItem(QStringLiteral("MemoryEraseallandwriteTRX")); }},
    };
    win->TX().setPort(dir.filePath(QStringLiteral("no-such-port")));
    setRow(3, QString::fromLatin1(kLocal));
    tab->CheckWriteAll()->setChecked(true);
    for (const auto &a : actions) {
        ui.events.clear();
        ui.yesNoAnswers = {true};
        a.run();
        EXPECT_EQ(ui.beeps(), 0) << a.what;
        ASSERT_FALSE(ui.messages().isEmpty()) << a.what;
        EXPECT_TRUE(ui.messages().last().startsWith(QStringLiteral("Can't open COM Port"))) << a.what;
        EXPECT_TRUE(win->ProgressMem()->isHidden()) << a.what;
        EXPECT_EQ(list()->Cell(3, 19), QStringLiteral("Edit")) << a.what;
    }
    EXPECT_TRUE(radio.received().isEmpty());
}

TEST_F(MemoryTransfer, EraseAnsweredNoOpensNothingAndSendsNothing)
{
    tab->PopBank()->setCurrentIndex(2);
    ui.yesNoAnswers = {false};

    win->chooseMenuItem(QStringLiteral("MemoryEraseallandwriteTRX"));

    EXPECT_EQ(ui.events, QStringList{QStringLiteral("ask:Do you realy want to delete Bank C?")});
    EXPECT_FALSE(win->link().PortIsOpen());
    EXPECT_TRUE(radio.received().isEmpty());
    EXPECT_TRUE(win->ProgressMem()->isHidden());
}

TEST_F(MemoryTransfer, EraseSends99BlanksOfTheConfirmedBankWithoutABeep)
{
    store.setRecord(3, 7, hex(kLocalRecord));
    store.setRecord(3, 100, hex(kLocalRecord));
    store.setRecord(4, 7, hex(kSplitRecord));
    // Bank D's channels as the user left them, one still to be written.
    win->ListBackUp(3)->SetCell(20, MemoryRecord::Name, QStringLiteral("KEEP"));
    win->ListBackUp(3)->SetCell(30, MemoryRecord::Flag, QStringLiteral("Edit"));
    tab->PopBank()->setCurrentIndex(2);
    openPort();
    ui.yesNoAnswers = {true};
    // The user shows bank D while the frames go out.
    const auto shown = AtProgress(win->ProgressMem(), 10, [&] { tab->PopBank()->setCurrentIndex(3); });

    win->chooseMenuItem(QStringLiteral("MemoryEraseallandwriteTRX"));

    ASSERT_EQ(*shown, 1) << "the erase never reached its tenth step";
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("ask:Do you realy want to delete Bank C?")});
    EXPECT_EQ(win->CurrentBank, 3);
    const QList<QByteArray> frames = memoryFrames();
    ASSERT_EQ(frames.size(), 99);
    for (int ch = 1; ch <= 99; ++ch)
        EXPECT_EQ(frames[ch - 1], hex("FE FE 70 00 1A 00 03 00 00 FF FD")
                                      .replace(8, 1, QByteArray(1, char(ch / 10 * 16 + ch % 10))))
            << ch;
    EXPECT_TRUE(store.record(3, 7).isEmpty());
    EXPECT_EQ(store.record(3, 100), hex(kLocalRecord));
    EXPECT_EQ(store.record(4, 7), hex(kSplitRecord));
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    // The echoes of bank C's blanks stay out of bank D's rows.
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(list()->Cell(20, MemoryRecord::Name), QStringLiteral("KEEP"));
    EXPECT_EQ(list()->Cell(30, MemoryRecord::Flag), QStringLiteral("Edit"));
}

// The user looks at bank B while bank A is written: the write goes on with
// bank A's rows, from its stored list, to bank A, and bank B on the list and
// on the radio is left alone.
TEST_F(MemoryTransfer, WriteKeepsToTheBankItStartedOn)
{
    const struct {
        const char *what;
        bool writeAll;
        QList<int> marked; // rows of bank A marked before the write; empty for all
    } cases[] = {
        {"Write All", true, {}},
        {"marked rows", false, {5, 19, 40, 98, 104}},
    };
    for (const auto &c : cases) {
        makeWindow();
        store.setRecord(2, 50, hex(kLocalRecord));
        store.setRecord(2, 99, hex(kSplitRecord));
        radio.clearReceived();
        fillBank();
        if (!c.marked.isEmpty())
            for (int r = 0; r < 107; ++r)
                list()->SetCell(r, MemoryRecord::Flag, c.marked.contains(r) ? QStringLiteral("Edit") : QString());
        // Bank B as the user left it: one channel still to be written.
        win->ListBackUp(1)->SetCell(40, MemoryRecord::Name, QStringLiteral("B-ONLY"));
        win->ListBackUp(1)->SetCell(40, MemoryRecord::Flag, QStringLiteral("Edit"));
        QList<QByteArray> expected;
        for (int r = 0; r < 107; ++r)
            if (c.writeAll || c.marked.contains(r))
                expected << MemoryRecord::frame(rowCells(r), r, 0).bytes();
        ASSERT_FALSE(expected.isEmpty());
        tab->CheckWriteAll()->setChecked(c.writeAll);
        const auto switched = AtProgress(win->ProgressMem(), 21, [&] { tab->PopBank()->setCurrentIndex(1); });

        click("PushWrite1");
        ASSERT_TRUE(WaitForAnswers(radio));

        ASSERT_EQ(*switched, 1) << c.what << ": the write never got past channel 20";
        EXPECT_EQ(win->CurrentBank, 1) << c.what;
        EXPECT_EQ(memoryFrames(), expected) << c.what;
        EXPECT_EQ(store.record(2, 50), hex(kLocalRecord)) << c.what;
        EXPECT_EQ(store.record(2, 99), hex(kSplitRecord)) << c.what;
        EXPECT_EQ(list()->Cell(40, MemoryRecord::Name), QStringLiteral("B-ONLY")) << c.what;
        EXPECT_EQ(list()->Cell(40, MemoryRecord::Flag), QStringLiteral("Edit")) << c.what;
        // Bank A's channels are cleared in its stored list, the shared rows
        // in the shown list, which holds their one current copy.
        for (int r = 0; r < 107; ++r) {
            const ListBox *holder = r < 99 ? win->ListBackUp(0) : list();
            EXPECT_EQ(holder->Cell(r, MemoryRecord::Flag), QString()) << c.what << ": row " << r;
        }
    }
}

// The scan edges and call channels are one set for all banks, current in the
// shown list: C1 edited while bank A is written with bank B shown goes out
// as edited, and its echo does not bring the old name back.
TEST_F(MemoryTransfer, SharedRowEditedDuringAWriteGoesOutAsEdited)
{
    store.setRecord(1, 106, recordOf("CALL|145000.000|FM|1|Off|Off|Off|-||Off|Off"));
    store.setRecord(2, 50, hex(kLocalRecord));
    click("PushRead1");
    ASSERT_TRUE(WaitForAnswers(radio));
    ASSERT_EQ(rowCells(105)[1], QStringLiteral("CALL"));
    radio.clearReceived();
    tab->CheckWriteAll()->setChecked(true);
    const auto edited = AtProgress(win->ProgressMem(), 21, [&] {
        if (win->CurrentBank == 1)
            return; // the second write only sends
        tab->PopBank()->setCurrentIndex(1);
        list()->SetListIndex(105);
        win->controls().get<QLineEdit>(QStringLiteral("EditName"))->setText(QStringLiteral("NEWCALL"));
        click("PushUse1");
    });

    click("PushWrite1");
    ASSERT_TRUE(WaitForAnswers(radio));
    ASSERT_EQ(*edited, 1) << "the write never got past channel 20";
    ASSERT_EQ(win->CurrentBank, 1);
    // A second write sends what is still marked.
    tab->CheckWriteAll()->setChecked(false);
    click("PushWrite1");
    ASSERT_TRUE(WaitForAnswers(radio));

    EXPECT_EQ(store.record(1, 106).right(9), QByteArray("NEWCALL  "));
    EXPECT_EQ(rowCells(105)[1], QStringLiteral("NEWCALL"));
    EXPECT_EQ(store.record(2, 50), hex(kLocalRecord));
    for (const QByteArray &frame : memoryFrames())
        EXPECT_EQ(frame.at(6), char(0x01)) << frame.toHex(' ').constData();
}

// A drag in bank A moves A's labels only: bank B, shown and written within
// the renumbering's delay, goes out under its own channel numbers.
TEST_F(MemoryTransfer, BankShownAfterADragIsWrittenToItsOwnChannels)
{
    for (int ch = 1; ch <= 99; ++ch)
        store.setRecord(2, ch, recordOf(QStringLiteral("B%1|%2.000|USB|1|-|-|-|-||Off|Off").arg(ch).arg(14000 + ch)));
    tab->PopBank()->setCurrentIndex(1);
    click("PushRead1");
    ASSERT_TRUE(WaitForAnswers(radio));
    QList<QByteArray> before;
    for (int ch = 1; ch <= 99; ++ch)
        before << store.record(2, ch);
    tab->PopBank()->setCurrentIndex(0);
    list()->SetListIndex(2); // bank A's channel 3 below channel 8
    ASSERT_TRUE(list()->DropSelectedRows(8));
    tab->PopBank()->setCurrentIndex(1);
    ASSERT_TRUE(win->TimerListMem.isActive()) << "the renumbering ran before the write";
    for (int r = 0; r < 99; ++r)
        EXPECT_EQ(list()->Cell(r, MemoryRecord::Ch), QString::number(r + 1)) << r;
    tab->CheckWriteAll()->setChecked(true);

    click("PushWrite1");
    ASSERT_TRUE(WaitForAnswers(radio));

    for (int ch = 1; ch <= 99; ++ch) {
        EXPECT_EQ(store.record(2, ch), before[ch - 1]) << ch;
        EXPECT_EQ(list()->Cell(ch - 1, MemoryRecord::Name), QStringLiteral("B%1").arg(ch));
    }
}

// Replies and echoes name their bank: only the shown bank's channels and the
// rows every bank shares are taken, so nothing of a bank left during a read
// or an erase lands in the next one.
TEST_F(MemoryTransfer, RepliesOfAnotherBankLeaveTheShownBankAlone)
{
    const struct {
        const char *name;
        const char *frame;
        int row;
        bool taken;
    } cases[] = {
        {"shown bank", "FE FE 00 70 1A 00 02 00 05 FF FD", 4, true},
        {"bank A while B is shown", "FE FE 00 70 1A 00 01 00 05 FF FD", 4, false},
        {"bank E", "FE FE 00 70 1A 00 05 00 99 FF FD", 98, false},
        {"no bank at all", "FE FE 00 70 1A 00 00 00 07 FF FD", 6, false},
        {"scan edge asked as bank A", "FE FE 00 70 1A 00 01 01 00 FF FD", 99, true},
        {"call channel in bank D's frame", "FE FE 00 70 1A 00 04 01 07 FF FD", 106, true},
    };
    tab->PopBank()->setCurrentIndex(1);
    openPort();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setRow(c.row, QStringLiteral("OLD|145000.000|FM|1|Off|Off|Off|-||Off|Off||||||||Edit"));
        radio.send(hex(c.frame));
        ASSERT_TRUE(WaitForAnswers(radio));
        EXPECT_EQ(list()->Cell(c.row, MemoryRecord::Name), c.taken ? QStringLiteral("Blank") : QStringLiteral("OLD"));
        EXPECT_EQ(list()->Cell(c.row, MemoryRecord::Flag), c.taken ? QString() : QStringLiteral("Edit"));
    }
    EXPECT_TRUE(ui.events.isEmpty());
}

// A transceiver that answers late: the answers of bank A arrive after the
// user has moved on to bank B and must not fill bank B.
TEST_F(MemoryTransfer, LateAnswersOfTheOldBankDoNotFillTheNewOne)
{
    store.setRecord(1, 3, hex(kLocalRecord));
    radio.setHeld(true);
    const auto moved = AtProgress(win->ProgressMem(), 4, [&] {
        tab->PopBank()->setCurrentIndex(1);
        radio.setHeld(false);
    });

    click("PushRead1");
    ASSERT_EQ(*moved, 1) << "the read never reached its fourth step";
    ASSERT_TRUE(WaitForAnswers(radio));

    EXPECT_EQ(win->CurrentBank, 1);
    EXPECT_EQ(list()->Cell(2, MemoryRecord::Name), QStringLiteral("Blank"));
}

TEST_F(MemoryTransfer, ChannelsOutsideTheListAreRefusedWithAMessage)
{
    openPort();
    setRow(0, QString::fromLatin1(kLocal));
    radio.send(hex("FE FE 00 70 1A 00 01 00 00 FF FD"));
    radio.send(hex("FE FE 00 70 1A 00 01 01 08 FF FD"));

    ASSERT_TRUE(WaitFor([&] { return ui.messages().size() == 2; }));
    EXPECT_EQ(ui.events, QStringList({"beep", "msg:-1 Memory out of bounds ", "beep", "msg:107 Memory out of bounds "}));
    EXPECT_EQ(list()->Cell(0, 1), QStringLiteral("LOCAL"));
    EXPECT_EQ(list()->Cell(106, 1), QString());
}

} // namespace
} // namespace velk::test
