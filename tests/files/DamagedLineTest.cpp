// A damaged CI-V line must not make up a value: a reply cut short, or a
// frame whose FDh was lost and that ran into the next frame, leaves every
// control and row as it was, and the whole frame after it still counts.
#include "FilesFixture.h"

#include "platform/ListBox.h"
#include "support/OpenSettled.h"
#include "support/SimulatedCwStore.h"
#include "support/SimulatedMemoryStore.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace velk::test {
namespace {

QByteArray fromHex(const QByteArray &hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

// A VFO block: 29.700 MHz FM, filter 1, DUP-, repeater tone 88.5 Hz.
#define BLOCK "00 00 70 29 00 05 01 11 00 08 85 00 08 85 00 00 23"
// Bank A's channel 12 as a whole record named "PROBE", not what row 11 shows.
#define RECORD_12 "1A 00 01 00 12 00 " BLOCK " " BLOCK " 50 52 4F 42 45 20 20 20 20"
// Its last name byte lost.
#define RECORD_12_CUT "1A 00 01 00 12 00 " BLOCK " " BLOCK " 50 52 4F 42 45 20 20 20"
#define FRAME(payload) "FE FE 00 70 " payload " FD "
// Keyer memory 2 set to "GOOD": the whole frame after a damaged one.
#define GOOD_KEYER FRAME("1A 02 02 47 4F 4F 44")

struct DamageCase {
    const char *name;
    const char *line; // the bytes the radio sends, in hex
    const char *goodControl; // the control the whole frame sets, or nullptr
    int goodIndex;
    const char *goodText;
};

const DamageCase kDamage[] = {
    // Cut replies with their FDh: shorter than the form their decoder reads.
    {"RecordOfItsSelectByteOnly", FRAME("1A 00 01 00 12 00"), nullptr, 0, nullptr},
    {"RecordCutAfterItsModeByte", FRAME("1A 00 01 00 12 01 00 00 70 29 00 05"), nullptr, 0, nullptr},
    {"RecordCutAfterItsReceiveSide", FRAME("1A 00 01 00 12 00 " BLOCK), nullptr, 0, nullptr},
    {"RecordCutInItsName", FRAME(RECORD_12_CUT), nullptr, 0, nullptr},
    {"RegisterCutInItsBlock", FRAME("1A 01 05 01 00 00 10 14 00 01"), nullptr, 0, nullptr},
    {"LevelWithoutItsSecondByte", FRAME("1A 05 00 17 01"), nullptr, 0, nullptr},
    {"SplitOffsetWithoutItsSign", FRAME("1A 05 00 53 00 10 00"), nullptr, 0, nullptr},
    {"QsoNumberWithoutItsSecondByte", FRAME("1A 05 00 99 01"), nullptr, 0, nullptr},
    // Replies that lost their FDh and ran into the next frame.
    {"KeyerMemoryWithoutItsEnd", "FE FE 00 70 1A 02 01 44 45 20 50 52 4F 42 45 20 31 " GOOD_KEYER, "EditCW", 2,
     "GOOD"},
    {"RecordWithoutItsEndThenTheNextEcho", "FE FE 00 70 " RECORD_12 " " FRAME("1A 00 01 00 13") GOOD_KEYER, "EditCW",
     2, "GOOD"},
    {"KeyerMemoryWithoutItsEndThenACallSign",
     "FE FE 00 70 1A 02 01 44 45 20 50 52 4F 42 45 " FRAME("1A 05 00 37 44 4C 31 41 42 43"), "EditMyCall", -1,
     "DL1ABC"},
};

void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.name; }

// A snapshot with one control's line showing the given text.
QStringList withControl(QStringList lines, const char *control, int index, const char *text)
{
    const QString head = QStringLiteral("%1.%2=").arg(QLatin1String(control)).arg(index);
    for (QString &line : lines)
        if (line.startsWith(head))
            line = head + QLatin1String(text);
    return lines;
}

class DamagedLine : public FilesFixture, public ::testing::WithParamInterface<DamageCase> {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        openAppWindow();
    }
    ListBox *listMem() const { return ctl<ListBox>("ListMem"); }
};

TEST_P(DamagedLine, ChangesNothingButTheWholeFrameAfterIt)
{
    const DamageCase &c = GetParam();
    varyDocumentControls(5);
    // Bank A's channel 12 in use, with every cell a cut record could blank.
    const QStringList cells = QStringLiteral("LOCAL|29600.000|FM|1|Off|88.5|Off|-|DUP-|On|Off").split(QLatin1Char('|'));
    for (int col = 0; col < cells.size(); ++col)
        listMem()->SetCell(11, col + 1, cells[col]);
    ASSERT_TRUE(OpenedAndSettled(win->link(), radio));
    const QStringList before = snapshot();
    const QStringList expected = c.goodControl ? withControl(before, c.goodControl, c.goodIndex, c.goodText) : before;
    ASSERT_TRUE(!c.goodControl || expected != before) << "the whole frame must change something";

    ui.events.clear();
    radio.send(fromHex(c.line));
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(changes(expected, snapshot()), QStringList());
    EXPECT_EQ(ui.events, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Replies, DamagedLine, ::testing::ValuesIn(kDamage),
                         [](const auto &info) { return std::string(info.param.name); });

// The whole picture: after a sound read of bank A and of the CW/RTTY tab, a
// second read over a line that cuts records and loses an FDh leaves every
// row and keyer memory as the first read left it. The keyer memory whose
// answer was lost is the one exception: the echo of its request empties it,
// as it does for any request left unanswered.
class DamagedRead : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        openAppWindow();
        for (int channel = 1; channel <= 12; ++channel)
            memories.setRecord(1, channel,
                               fromHex(QByteArrayLiteral("00 " BLOCK " " BLOCK " ")
                                       + QByteArray("CHANNEL").toHex(' ') + QByteArray::number(channel % 10 + 30)
                                       + " 20"));
        cw.setKeyer(1, "DE PROBE 1");
        cw.setKeyer(2, "CQ CQ");
        cw.setKeyer(3, "TU 73");
    }
    void read(const char *button)
    {
        ctl<QAbstractButton>(button)->click();
        ASSERT_TRUE(WaitForAnswers(radio));
    }

    SimulatedMemoryStore memories{radio};
    SimulatedCwStore cw{radio};
    int damaged = 0; // answers the line damaged
};

TEST_F(DamagedRead, SecondReadOverADamagedLineKeepsWhatTheFirstRead)
{
    read("PushRead1");
    read("PushRead4");
    ASSERT_EQ(ctl<ListBox>("ListMem")->Cell(4, 1), QStringLiteral("CHANNEL5"));
    ASSERT_EQ(ctl<QLineEdit>("EditCW", 1)->text(), QStringLiteral("DE PROBE 1"));
    const QStringList first = snapshot();

    // Records of channels 3, 5, 7 and 9 cut at several lengths, channel
    // 11's and keyer memory 1's FDh lost.
    radio.setDamage([this](const QByteArray &frame) {
        const QByteArray payload = frame.mid(4, frame.size() - 5);
        const struct {
            QByteArray head;
            int keep; // payload bytes kept; -1: all, without the FDh
        } cuts[] = {
            {fromHex("1A 00 01 00 03"), 6},  {fromHex("1A 00 01 00 05"), 12}, {fromHex("1A 00 01 00 07"), 23},
            {fromHex("1A 00 01 00 09"), 48}, {fromHex("1A 00 01 00 11"), -1}, {fromHex("1A 02 01"), -1},
        };
        for (const auto &cut : cuts)
            if (payload.startsWith(cut.head)) {
                ++damaged;
                return cut.keep < 0 ? frame.chopped(1) : frame.left(4 + cut.keep) + char(0xFD);
            }
        return frame;
    });
    read("PushRead1");
    read("PushRead4");
    EXPECT_EQ(damaged, 6);

    EXPECT_EQ(changes(withControl(first, "EditCW", 1, ""), snapshot()), QStringList());
    EXPECT_EQ(ui.messages(), QStringList());
}

} // namespace
} // namespace velk::test
