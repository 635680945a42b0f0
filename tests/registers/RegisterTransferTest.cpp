// Reading and writing the band stacking registers against the simulated
// transceiver on a pseudo-terminal.
#include "RegisterTabFixture.h"

#include "link/CivFrame.h"
#include "platform/ListBox.h"
#include "support/ProgressHook.h"
#include "support/WholeFrames.h"

#include <QCheckBox>
#include <QProgressBar>

namespace velk::test {
namespace {

// Strips the spaces from text such as "FE FE 00 70" before parsing it as hex.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Each register of a fresh simulated radio: its band's first kHz plus the
// register number, USB, filter 2.
const int kBandStartKHz[13] = {1800, 3500, 7000, 10100, 14000, 18068, 21000, 24890, 28000, 50000, 144000, 430000, 15000};

QStringList freshRow(int row)
{
    // Rows run three per band: row 14 gives kBandStartKHz[4] + 2 + 1 = 14003 kHz.
    const int kHz = kBandStartKHz[row / 3] + row % 3 + 1;
    // These are columns 1 to 8 only; the mark in column 9 is checked on its own.
    return {QStringLiteral("%1.000").arg(kHz), "USB", "2", "-", "-", "-", "-", ""};
}

class RegisterTransfer : public RegisterTabFixture {
protected:
    // The register frames and VFO frames the radio received, as reply text.
    QStringList sent()
    {
        // Bodies become QString so a whole sequence compares against one QStringList.
        QStringList out;
        for (const QByteArray &body : framesBody())
            out << QString::fromLatin1(body);
        return out;
    }
    void answerNoFrequency()
    {
        // Any frame with command byte 03 now gets an empty reply, so a frequency request goes
        // unanswered.
        radio.addHandler(QByteArray(1, 0x03), [](SimulatedIc7000 &, const QByteArray &) { return QByteArray(); });
    }
};

TEST_F(RegisterTransfer, ReadFillsEveryRowAndKeepsTheMarks)
{
    openPort();
    // Row 5 gets nonsense cells and a mark; the read must overwrite the cells and keep the X.
    setRow(5, QStringLiteral("1|2|3|4|5|6|7|8|X"));

    click("PushRead5");
    // Row 38 is requested last, so a value in it means every reply has arrived.
    ASSERT_TRUE(WaitFor([&] { return !list()->Cell(38, 1).isEmpty(); }));

    const QStringList frames = sent();
    // There is one request per register, band row / 3 + 1 and register row % 3 + 1 in BCD, so row
    // 27 asks for 10 01 and row 38 for 13 03.
    ASSERT_EQ(frames.size(), 39);
    EXPECT_EQ(frames[0], QStringLiteral("1A 01 01 01"));
    EXPECT_EQ(frames[27], QStringLiteral("1A 01 10 01"));
    EXPECT_EQ(frames[38], QStringLiteral("1A 01 13 03"));
    for (int r = 0; r < 39; ++r)
        EXPECT_EQ(rowCells(r).mid(1, 8), freshRow(r)) << r;
    EXPECT_EQ(list()->Cell(5, 9), QStringLiteral("X"));
    EXPECT_EQ(list()->Cell(4, 9), QString());
    // The read ends with a single beep and no message.
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    // The bar is hidden again but keeps its last value, one step per register.
    EXPECT_EQ(win->ProgressMem()->value(), 39);
}

TEST_F(RegisterTransfer, RepliesNamingNoRowChangeNothingAndLateOnesStillLand)
{
    openPort();
    // This block decodes as 14100.000 kHz, CW, filter 1 and the default tones, which are the cells
    // row 14 gets below.
    const char *const block = " 00 00 10 14 00 03 01 00 00 08 85 00 08 85 00 00 23 FD";
    // These name register 00, band 14 and register 04, none of which is a row, so they must change
    // nothing.
    for (const char *head : {"FE FE 00 70 1A 01 02 00", "FE FE 00 70 1A 01 14 01", "FE FE 00 70 1A 01 05 04"})
        radio.send(hex(head) + hex(block));
    // Band 05 register 02 carries only a frequency, which is too short for a block, so row 13
    // stays empty.
    radio.send(hex("FE FE 00 70 1A 01 05 02 00 00 10 14 00 FD"));
    // Nothing asked for this reply, yet band 05 register 03 still fills row 14.
    radio.send(hex("FE FE 00 70 1A 01 05 03") + hex(block));
    ASSERT_TRUE(WaitFor([&] { return !list()->Cell(14, 1).isEmpty(); }));

    EXPECT_EQ(rowCells(14).mid(1, 8), QStringList({"14100.000", "CW", "1", "-", "-", "-", "-", ""}));
    for (int r = 0; r < 39; ++r) {
        if (r != 14) {
            EXPECT_TRUE(list()->Cell(r, 1).isEmpty()) << r;
        }
    }
    // Unrequested replies bring neither a beep nor a message.
    EXPECT_TRUE(ui.events.isEmpty());
}

TEST_F(RegisterTransfer, WritesMarkedRowsAndTheCurrentBandLive)
{
    openPort();
    answerFrequencyInTime();
    radio.setFrequency(14195000); // 20m: "20m/1" is the VFO
    setRow(0, QStringLiteral("1850.000|LSB|1|-|-|-|-||"));           // not marked
    setRow(5, QStringLiteral("|USB|1|-|-|-|-||X"));                  // no frequency
    setRow(12, QStringLiteral("14250.000|USB|2|-|-|-|-||X"));        // the VFO
    setRow(13, QStringLiteral("14100.000|CW|3|-|-|-|-||X"));
    setRow(20, QStringLiteral("21300.000|FM|1|Off|1000.0|Off|-||X")); // a tone too high
    setRow(30, QStringLiteral("145600.000|FM|1|Off|88.5|Off|-|DUP-|X"));
    setRow(33, QStringLiteral("439000.000||1|Off|Off|Off|-||X"));     // no mode

    click("PushWrite5");
    ASSERT_TRUE(WaitForAnswers(radio));

    // One hold, because the write asks for the frequency once.
    EXPECT_EQ(frequencyHolds, 1);
    // After 07 and the 03 request, the complete marked rows go as register frames in row order:
    // row 13 as band 05 register 02 and row 30 as band 11 register 01. Row 12, the current band's
    // first register, goes live instead, as frequency, mode, duplex, two tones and three switches.
    // A "-" tone or code cell still goes on the line as 08 85 and 00 23.
    EXPECT_EQ(sent(), QStringList({
                          "07",
                          "03",
                          "1A 01 05 02 00 00 10 14 00 03 03 00 00 08 85 00 08 85 00 00 23",
                          "1A 01 11 01 00 00 60 45 01 05 01 11 00 08 85 00 08 85 00 00 23",
                          "00 00 00 25 14 00",
                          "01 01 02",
                          "0F 10",
                          "1B 00 00 08 85",
                          "1B 01 00 08 85",
                          "16 42 00",
                          "16 43 00",
                          "16 4B 00",
                      }));
    // The radio now stands on row 12: 14250 kHz, with mode 1 and filter 2 taken from its USB and 2
    // cells.
    EXPECT_EQ(radio.frequency(), 14250000);
    EXPECT_EQ(radio.mode(), 1);
    EXPECT_EQ(radio.filter(), 2);
    EXPECT_EQ(store.duplex(), 10);
    EXPECT_EQ(store.block(5, 2), hex("00 00 10 14 00 03 03 00 00 08 85 00 08 85 00 00 23"));
    EXPECT_EQ(store.block(11, 1), hex("00 00 60 45 01 05 01 11 00 08 85 00 08 85 00 00 23"));
    // Only the two register frames count as store writes; the live frames do not.
    EXPECT_EQ(store.writes(), 2);
    // Rows that were written lose their X, while rows 5, 20 and 33 keep it.
    for (int r : {12, 13, 30})
        EXPECT_EQ(list()->Cell(r, 9), QString()) << r;
    for (int r : {5, 20, 33})
        EXPECT_EQ(list()->Cell(r, 9), QStringLiteral("X")) << r;
    // The echo of a register frame puts its decoded form back into the row.
    EXPECT_EQ(rowCells(13).mid(1, 8), QStringList({"14100.000", "CW", "3", "-", "-", "-", "-", ""}));
    // The 1000.0 tone of row 20 fails its BCD conversion with a beep and a message of its own. The
    // closing message lists the unwritten rows by label: 80m/3 is row 5, 15m/3 is row 20 and
    // 70cm/1 is row 33.
    EXPECT_EQ(ui.events, QStringList({"beep", "msg:Number to high in 'Make2BCD'", "beep",
                                      "msg:Not written, a value is missing or does not fit its field: "
                                      "80m/3, 15m/3, 70cm/1"}));
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    EXPECT_EQ(win->ProgressMem()->value(), 13);
}

// A filter byte means 1 to 3; 253 and 254 are FDh and FEh on the line, in a
// register frame and in the VFO's mode frame alike.
TEST_F(RegisterTransfer, FiltersNoByteCanMeanStayOffTheLineAndKeepTheirMark)
{
    openPort();
    answerFrequencyInTime();
    radio.setFrequency(14195000); // 20m: "20m/1" is the VFO
    setRow(12, QStringLiteral("14250.000|USB|254|-|-|-|-||X")); // the VFO
    setRow(13, QStringLiteral("14100.000|CW|3|-|-|-|-||X"));
    setRow(14, QStringLiteral("14150.000|CW|4|-|-|-|-||X"));
    setRow(30, QStringLiteral("145600.000|FM|253|Off|88.5|Off|-|DUP-|X"));

    click("PushWrite5");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QList<QByteArray> frames = radio.receivedFrames();
    ASSERT_FALSE(frames.isEmpty());
    // No FD or FE byte may split the frames the radio received.
    EXPECT_EQ(NotWholeFrames(frames), QStringList());
    // Only row 13 goes. With filter 254 the current row is not written, so no live frames follow
    // and the radio keeps 14195000 Hz.
    EXPECT_EQ(sent(), QStringList({"07", "03", "1A 01 05 02 00 00 10 14 00 03 03 00 00 08 85 00 08 85 00 00 23"}));
    EXPECT_EQ(radio.frequency(), 14195000);
    EXPECT_EQ(list()->Cell(13, 9), QString());
    for (int r : {12, 14, 30})
        EXPECT_EQ(list()->Cell(r, 9), QStringLiteral("X")) << r;
    // The unwritten rows are 20m/3 (row 14), 2m/1 (row 30) and, here last, 20m/1 (row 12).
    EXPECT_EQ(ui.events, QStringList({"beep", "msg:Not written, a value is missing or does not fit its field: "
                                              "20m/3, 2m/1, 20m/1"}));
}

TEST_F(RegisterTransfer, TheVfoTakesDtcsAndTonesOfTheCurrentRow)
{
    // Each case tunes the radio into the band of one row, so that row goes live. RN with code 754
    // turns DTCS on with 16 4B 01 and adds 1B 02 10 07 54. Tones of 100.0 go as 00 10 00 and turn
    // both tone switches on. DUP+ goes as 0F 12, where an empty duplex cell gives 0F 10.
    const struct {
        qint64 hz;
        int row;
        const char *cells;
        QStringList live;
    } cases[] = {
        {432100000, 33, "439000.000|FM|1|Off|Off|RN|754|DUP+|X",
         {"00 00 00 00 39 04", "01 05 01", "0F 12", "1B 00 00 08 85", "1B 01 00 08 85", "16 42 00", "16 43 00",
          "16 4B 01", "1B 02 10 07 54"}},
        {100000000, 36, "98500.000|FM|2|100.0|100.0|Off|-||X",
         {"00 00 00 50 98 00", "01 05 02", "0F 10", "1B 00 00 10 00", "1B 01 00 10 00", "16 42 01", "16 43 01",
          "16 4B 00"}},
    };
    openPort();
    answerFrequencyInTime();
    for (const auto &c : cases) {
        radio.setFrequency(c.hz);
        setRow(c.row, QString::fromLatin1(c.cells));
        // Cleared for each case so sent() holds only this write's frames; frequencyHolds likewise
        // restarts at zero.
        radio.clearReceived();
        frequencyHolds = 0;
        click("PushWrite5");
        ASSERT_TRUE(WaitForAnswers(radio));
        EXPECT_EQ(frequencyHolds, 1) << c.row;
        EXPECT_EQ(sent(), QStringList({"07", "03"}) + c.live) << c.row;
        EXPECT_EQ(list()->Cell(c.row, 9), QString());
    }
    // The store keeps the last state of each switch and setting: the second case turned DTCS off
    // and the tone on, while code 754 from the first case remains.
    EXPECT_EQ(store.toneSwitch(0x4B), 0);
    EXPECT_EQ(store.toneSwitch(0x42), 1);
    EXPECT_EQ(store.toneSetting(0x02), hex("10 07 54"));
    EXPECT_EQ(store.toneSetting(0x01), hex("00 10 00"));
    // The radio ends on the second case's 98500 kHz, and neither case wrote a register.
    EXPECT_EQ(radio.frequency(), 98500000);
    EXPECT_EQ(store.writes(), 0);
}

TEST_F(RegisterTransfer, TheCurrentRowGoesLiveOnlyWhenMarkedAndWhole)
{
    // %1 makes rows 13 and 14 14100.000 and 14200.000 kHz, both marked.
    const QString usb = QStringLiteral("14%1.000|USB|2|-|-|-|-||X");
    const struct {
        const char *name;
        QString row12; // "20m/1", the VFO at 14195 kHz
        QStringList live;
        const char *notWritten;
    } cases[] = {
        {"unmarked", QStringLiteral("14250.000|USB|2|-|-|-|-||"), {}, ""},
        {"no mode", QStringLiteral("14250.000||2|-|-|-|-||X"), {}, "20m/1"},
        {"tone too high", QStringLiteral("14250.000|FM|1|Off|1000.0|Off|-||X"), {}, "20m/1"},
    };
    openPort();
    answerFrequencyInTime();
    radio.setFrequency(14195000);
    for (const auto &c : cases) {
        setRow(12, c.row12);
        setRow(13, usb.arg(100));
        setRow(14, usb.arg(200));
        radio.clearReceived();
        ui.events.clear();
        frequencyHolds = 0;
        click("PushWrite5");
        ASSERT_TRUE(WaitForAnswers(radio));
        EXPECT_EQ(frequencyHolds, 1) << c.name;
        // In every case rows 13 and 14 go as register frames, while row 12 goes neither as a
        // register nor live, so the radio stays at 14195000 Hz.
        EXPECT_EQ(sent(), QStringList({"07", "03", "1A 01 05 02 00 00 10 14 00 01 02 00 00 08 85 00 08 85 00 00 23",
                                       "1A 01 05 03 00 00 20 14 00 01 02 00 00 08 85 00 08 85 00 00 23"}))
            << c.name;
        // Field 8 of the row text is the mark, so the unmarked case expects an empty cell and the
        // others keep X.
        EXPECT_EQ(list()->Cell(12, 9), c.row12.section(QLatin1Char('|'), 8)) << c.name;
        // A non-empty notWritten calls for a closing message ending with the row's label; the
        // unmarked row is skipped with only a beep.
        if (*c.notWritten) {
            ASSERT_FALSE(ui.messages().isEmpty()) << c.name;
            EXPECT_TRUE(ui.messages().last().endsWith(QString::fromLatin1(c.notWritten))) << c.name;
        } else {
            EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")}) << c.name;
        }
    }
    EXPECT_EQ(radio.frequency(), 14195000);
}

TEST_F(RegisterTransfer, WithoutAFrequencyAnswerEveryRowGoesAsARegister)
{
    openPort();
    // An answer before this write does not count.
    radio.send(hex("FE FE 00 70 03 00 50 19 14 00 FD"));
    // Waits until the dispatcher has taken that answer, so the write starts with an older
    // frequency already known.
    ASSERT_TRUE(WaitFor([&] { return win->link().dispatcher().frequ() == 14195000; }));
    answerNoFrequency();
    radio.clearReceived();
    setRow(12, QStringLiteral("14250.000|USB|2|-|-|-|-||X"));
    setRow(33, QStringLiteral("439000.000|FM|1|Off|Off|Off|-||X"));

    click("PushWrite5");
    ASSERT_TRUE(WaitForAnswers(radio));

    // With no answer to 03 there is no current band, so row 12 goes as band 05 register 01 and row
    // 33 as band 12 register 01, and no live frames follow.
    EXPECT_EQ(sent(), QStringList({
                          "07",
                          "03",
                          "1A 01 05 01 00 00 25 14 00 01 02 00 00 08 85 00 08 85 00 00 23",
                          "1A 01 12 01 00 00 00 39 04 05 01 00 00 08 85 00 08 85 00 00 23",
                      }));
    // No live frame reached the radio, and the reply sent above never changed the radio's own
    // frequency.
    EXPECT_EQ(radio.frequency(), 14100000);
    EXPECT_EQ(store.writes(), 2);
}

TEST_F(RegisterTransfer, WriteAllPutsBackWhatWasRead)
{
    // At 40 m, row 6, "40m/1", is the current register during the write.
    radio.setFrequency(7050000); // 40m
    // The button opens the port itself.
    click("PushRead5");
    ASSERT_TRUE(WaitFor([&] { return !list()->Cell(38, 1).isEmpty(); }));
    QList<QByteArray> blocks;
    for (int r = 0; r < 39; ++r) {
        // Each register's block is saved and then zeroed, so only the write can restore it.
        blocks << store.block(r / 3 + 1, r % 3 + 1);
        store.setBlock(r / 3 + 1, r % 3 + 1, QByteArray(17, '\0'));
    }
    radio.clearReceived();
    ui.events.clear();
    answerFrequencyInTime();

    tab->CheckWriteAll5()->setChecked(true);
    click("PushWrite5");
    ASSERT_TRUE(WaitForAnswers(radio));

    EXPECT_EQ(frequencyHolds, 1);
    // 38 registers go as register frames; row 6 goes live instead, which is why its block stays
    // zeroed and is skipped below.
    EXPECT_EQ(store.writes(), 38);
    for (int r = 0; r < 39; ++r) {
        if (r != 6) {
            EXPECT_EQ(store.block(r / 3 + 1, r % 3 + 1), blocks[r]) << r;
        }
    }
    // freshRow(6) gives 7000 + 0 + 1 = 7001 kHz.
    EXPECT_EQ(radio.frequency(), 7001000); // "40m/1" went to the VFO
    // That is 07 and 03, 38 register frames and 8 live frames.
    EXPECT_EQ(sent().size(), 2 + 38 + 8);
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(win->ProgressMem()->value(), 46);
    // Write All stays checked after the write.
    EXPECT_TRUE(tab->CheckWriteAll5()->isChecked());
}

TEST_F(RegisterTransfer, RowsKeepTheirMarkWhenThePortFailsDuringTheWrite)
{
    // The write gets no frequency answer and so has no current band.
    answerNoFrequency();
    for (int r = 0; r < 10; ++r)
        setRow(r, QStringLiteral("1850.000|LSB|1|-|-|-|-||X"));
    // The callback cuts the radio off when the bar reaches 4, and *vanished counts how often it
    // ran.
    const auto vanished = AtProgress(win->ProgressMem(), 4, [&] { radio.vanish(); });

    click("PushWrite5");

    ASSERT_EQ(*vanished, 1) << "the write never reached its fourth step";
    // Rows 0 and 1 went before the port failed and lost their mark, rows 3 to 9 never went and
    // keep it, and row 2 is not checked.
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(list()->Cell(r, 9), QString()) << r;
    for (int r = 3; r < 10; ++r)
        EXPECT_EQ(list()->Cell(r, 9), QStringLiteral("X")) << r;
    EXPECT_FALSE(win->link().PortIsOpen());
}

TEST_F(RegisterTransfer, NothingHappensWhenThePortCannotBeOpened)
{
    // The path does not exist inside the temporary folder, so opening fails.
    win->TX().setPort(dir.filePath(QStringLiteral("no-such-port")));
    setRow(3, QStringLiteral("3600.000|LSB|1|-|-|-|-||X"));
    tab->CheckWriteAll5()->setChecked(true);
    // Each button must give exactly one message, no beep, a hidden bar and an untouched mark.
    for (const char *button : {"PushRead5", "PushWrite5"}) {
        ui.events.clear();
        click(button);
        EXPECT_EQ(ui.beeps(), 0) << button;
        ASSERT_EQ(ui.messages().size(), 1) << button;
        EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Can't open COM Port"))) << button;
        EXPECT_TRUE(win->ProgressMem()->isHidden()) << button;
        EXPECT_EQ(list()->Cell(3, 9), QStringLiteral("X")) << button;
    }
    // Nothing at all reached the radio.
    EXPECT_TRUE(radio.received().isEmpty());
}

} // namespace
} // namespace velk::test
