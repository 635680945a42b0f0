// The register editor: loading a row, its four rules, the frequency field
// and "Use" with its band checks, as tables of scenarios.
#include "RegisterTabFixture.h"
#include "support/WaitFor.h"

#include "platform/ListBox.h"
#include "platform/TabPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace velk::test {
namespace {

// The only message a tone rule may show; it comes without a beep.
const QString kToneMessage = QStringLiteral("msg:When RX Sub Tone is on then must TX Sub Tone be on also!");

struct RuleCase {
    const char *name;
    const char *start;
    const char *action;
    const char *expected;
    bool toneMessage; // "When RX Sub Tone is on ..." without a beep
};

void PrintTo(const RuleCase &c, std::ostream *os) { *os << c.name; }

// Steps and expectations use "Name=value" to set or expect a control's text, and "+Name" or
// "-Name" for enabled or disabled; mismatches returns an empty string when every expectation
// holds. Leaving FM sets tones and DTCS Off but keeps the duplex text, a DTCS polarity sets both
// tones Off and starts the code at 023, and a tone sets DTCS Off and clears the code.
const RuleCase kRules[] = {
    {"EnteringFmEnablesTonesAndDuplexButNotTheCode", "PopDup5=DUP+", "PopMode5=FM",
     "PopDTCS5=Off PopDup5=Off +PopRXSub5 +PopTXSub5 +PopDTCS5 -PopCode5 +PopDup5", false},
    {"LeavingFmKeepsTheDuplexChoice", "PopMode5=FM PopRXSub5=88.5 PopDup5=DUP-", "PopMode5=USB",
     "PopRXSub5=Off PopTXSub5=Off PopDTCS5=Off PopDup5=DUP- -PopRXSub5 -PopTXSub5 -PopDTCS5 -PopDup5", false},
    {"LeavingFmWithDtcs", "PopMode5=FM PopDTCS5=NN", "PopMode5=AM", "PopDTCS5=Off PopCode5= -PopCode5", false},
    {"WfmIsNotFm", "PopMode5=FM PopTXSub5=100.0", "PopMode5=WFM", "PopTXSub5=Off -PopTXSub5 -PopDup5", false},
    {"RxToneBringsTheSameTxTone", "PopMode5=FM", "PopRXSub5=100.0", "PopRXSub5=100.0 PopTXSub5=100.0 PopDTCS5=Off",
     false},
    {"RxToneLeavesATxToneThatIsOn", "PopMode5=FM PopTXSub5=88.5", "PopRXSub5=100.0",
     "PopRXSub5=100.0 PopTXSub5=88.5", false},
    {"TxToneCannotGoOffUnderATone", "PopMode5=FM PopRXSub5=100.0", "PopTXSub5=Off", "PopTXSub5=100.0 PopDTCS5=Off",
     true},
    {"TxToneOffWithoutToneSquelch", "PopMode5=FM PopTXSub5=88.5", "PopTXSub5=Off", "PopTXSub5=Off", false},
    {"PolarityTurnsBothTonesOff", "PopMode5=FM PopRXSub5=88.5", "PopDTCS5=NR",
     "PopRXSub5=Off PopTXSub5=Off PopCode5=023 +PopCode5", false},
    {"NewPolarityStartsAtTheFirstCode", "PopMode5=FM PopDTCS5=NR PopCode5=754", "PopDTCS5=RR", "PopCode5=023", false},
    {"PolarityOffClearsTheCode", "PopMode5=FM PopDTCS5=NR", "PopDTCS5=Off", "PopCode5= -PopCode5", false},
    {"ToneTurnsDtcsOff", "PopMode5=FM PopDTCS5=RN PopCode5=754", "PopTXSub5=67.0",
     "PopDTCS5=Off PopCode5= -PopCode5 PopTXSub5=67.0", false},
};

class Rules : public RegisterTabFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(Rules, KeepTheEditorConsistent)
{
    const RuleCase &c = GetParam();
    script().apply(QString::fromLatin1(c.start));
    // Clears the events of the start steps, so only the action's own messages are compared.
    ui.events.clear();
    script().apply(QString::fromLatin1(c.action));
    EXPECT_EQ(script().mismatches(QString::fromLatin1(c.expected)), QString());
    // A TX tone switched Off under an RX tone is put back to the RX value, and that case alone
    // shows the message.
    EXPECT_EQ(ui.events, c.toneMessage ? QStringList{kToneMessage} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Editor, Rules, ::testing::ValuesIn(kRules),
                         [](const auto &info) { return std::string(info.param.name); });

struct LoadCase {
    const char *name;
    const char *start; // editor steps and rows to fill ("row=N:cells")
    int row;
    const char *expected;
};

void PrintTo(const LoadCase &c, std::ostream *os) { *os << c.name; }

// A row that was never filled loads as an empty frequency with tones, DTCS and duplex Off and code
// 023. A tone written with a decimal comma, such as "88,5", loads as 88.5, and mode, DTCS and
// duplex texts load in any letter case.
const LoadCase kLoads[] = {
    {"RowNeverRead", "PopMode5=USB PopFilter5=2 PopRXSub5=88.5", 0,
     "EditQRG5= PopMode5=USB PopFilter5=2 PopRXSub5=Off PopTXSub5=Off PopDTCS5=Off PopCode5=023 PopDup5=Off"},
    {"UsbAfterFm", "row=3:3600.000|FM|1|88.5|88.5|Off|-|DUP- select=3 row=4:3650.000|USB|2|-|-|-|-|DUP+", 4,
     "EditQRG5=3650.000 PopMode5=USB PopFilter5=2 PopRXSub5=Off PopTXSub5=Off PopDTCS5=Off PopDup5=DUP+ "
     "-PopRXSub5 -PopTXSub5 -PopDTCS5 -PopCode5 -PopDup5"},
    {"FmWithDtcsAfterFmWithTones", "row=30:145600.000|FM|1|88.5|88.5|Off|-| select=30 "
     "row=31:145700.000|FM|3|Off|Off|NR|754|DUP+", 31,
     "PopFilter5=3 PopRXSub5=Off PopTXSub5=Off PopDTCS5=NR PopCode5=754 PopDup5=DUP+ +PopCode5 +PopDup5"},
    {"FmWhileTheCodeHasNoChoice", "PopMode5=USB row=30:145600.000|FM|1|Off|88.5|Off|-|DUP-", 30,
     "PopMode5=FM PopTXSub5=88.5 PopRXSub5=Off PopDTCS5=Off PopCode5= PopDup5=DUP- +PopRXSub5 +PopTXSub5 "
     "+PopDTCS5 +PopCode5 +PopDup5"},
    {"ToneWithADecimalComma", "row=31:145600.000|FM|1|Off|88,5|Off|-|", 31, "PopTXSub5=88.5"},
    {"TextsInAnyLetterCase", "row=33:439000.000|fm|2|off|off|nr|023|dup-", 33,
     "PopMode5=FM PopFilter5=2 PopDTCS5=NR PopCode5=023 PopDup5=DUP-"},
};

class Loading : public RegisterTabFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loading, PutsTheRowIntoTheEditor)
{
    const LoadCase &c = GetParam();
    // Steps are split on spaces, so a step's cell text cannot itself contain a space.
    for (const QString &step : QString::fromLatin1(c.start).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1String("row=")))
            setRow(step.section(QLatin1Char(':'), 0, 0).mid(4).toInt(), step.section(QLatin1Char(':'), 1));
        else
            script().apply(step);
    }
    ui.events.clear();
    // Selecting the row is what loads it into the editor, and the load must not beep or show a
    // message.
    list()->SetListIndex(c.row);
    EXPECT_EQ(script().mismatches(QString::fromLatin1(c.expected)), QString());
    EXPECT_TRUE(ui.events.isEmpty()) << ui.events.join(QLatin1Char(',')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editor, Loading, ::testing::ValuesIn(kLoads),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RegisterTabFixture, ChangingToNoSelectionLeavesTheEditorAlone)
{
    // The trailing "|" gives an empty mark cell.
    setRow(12, QStringLiteral("14100.000|USB|2|-|-|-|-||"));
    load(12);
    // Dropping the selection to -1 must leave the loaded fields as they were.
    list()->SetListIndex(-1);
    EXPECT_EQ(script().mismatches("EditQRG5=14100.000 PopMode5=USB PopFilter5=2"), QString());
}

struct UseCase {
    const char *name;
    const char *steps;    // editor steps, "select=r" among them
    const char *field;    // EditQRG5 afterwards
    int row;              // the row that is stored into, -1 for a refusal
    const char *stored;   // cells 1 to 9 of that row
    const char *refusal;  // the caution text after the beep
};

void PrintTo(const UseCase &c, std::ostream *os) { *os << c.name; }

// The caution for a frequency outside the selected row's band, also given when no row is selected,
// since band 0 accepts nothing.
const char *const kNotForBand = "QRG is not for this band !";

// Frequencies are in kHz and are reformatted to three decimals even when refused, so an empty
// field becomes ".000". A stored row gets cells 1 to 8 from the editor and "X" in cell 9. Only
// rows 36 to 38 refuse with "out of range", for frequencies below 30 or from 300000 kHz.
const UseCase kUses[] = {
    {"LowerEdgeOf20m", "select=12 PopMode5=USB EditQRG5=14000", "14000.000", 12, "14000.000|USB|1|-|-|-|-||X", ""},
    {"UpperEdgeOf20m", "select=13 PopMode5=CW PopFilter5=3 EditQRG5=14350", "14350.000", 13,
     "14350.000|CW|3|-|-|-|-||X", ""},
    {"BelowTheBand", "select=12 EditQRG5=13999.999", "13999.999", -1, "", kNotForBand},
    {"AboveTheBand", "select=12 EditQRG5=14350.001", "14350.001", -1, "", kNotForBand},
    {"DecimalComma", "select=6 PopMode5=LSB EditQRG5=7000,5", "7000.500", 6, "7000.500|LSB|1|-|-|-|-||X", ""},
    {"MegahertzAreNotKilohertz", "select=12 EditQRG5=14.2", "14.200", -1, "", kNotForBand},
    {"NoNumber", "select=12 EditQRG5=", ".000", -1, "", kNotForBand},
    {"NoRowSelected", "EditQRG5=14100", "14100.000", -1, "", kNotForBand},
    {"FmWithToneAndDuplexOn2m", "select=30 PopMode5=FM PopRXSub5=88.5 PopDup5=DUP- EditQRG5=145600", "145600.000",
     30, "145600.000|FM|1|88.5|88.5|Off|-|DUP-|X", ""},
    {"DtcsOn70cm", "select=33 PopMode5=FM PopDTCS5=RN PopCode5=754 PopDup5=DUP+ EditQRG5=439000", "439000.000", 33,
     "439000.000|FM|1|Off|Off|RN|754|DUP+|X", ""},
    {"Not70cm", "select=34 EditQRG5=145000", "145000.000", -1, "", kNotForBand},
    {"BroadcastOnGene", "select=36 PopMode5=WFM EditQRG5=100000", "100000.000", 36, "100000.000|WFM|1|-|-|-|-||X", ""},
    {"AnAmateurBandIsNotGene", "select=37 EditQRG5=14100", "14100.000", -1, "", kNotForBand},
    {"UhfIsNotGene", "select=38 EditQRG5=435000", "435000.000", -1, "", kNotForBand},
    {"BelowTheReceiver", "select=38 EditQRG5=20", "20.000", -1, "", "QRG is out of range !"},
    {"AboveTheReceiver", "select=38 EditQRG5=300000", "300000.000", -1, "", "QRG is out of range !"},
};

class Use : public RegisterTabFixture, public ::testing::WithParamInterface<UseCase> {};

TEST_P(Use, StoresTheEditorOrRefusesTheFrequency)
{
    const UseCase &c = GetParam();
    script().apply(QString::fromLatin1(c.steps));
    ui.events.clear();
    QList<QStringList> before;
    // A snapshot of all 39 rows, so the check below proves that no row but the target one changed.
    for (int r = 0; r < 39; ++r)
        before << rowCells(r);

    win->controls().get<QPushButton>(QStringLiteral("PushUse5"))->click();

    EXPECT_EQ(win->controls().get<QLineEdit>(QStringLiteral("EditQRG5"))->text(), QString::fromLatin1(c.field));
    for (int r = 0; r < 39; ++r) {
        if (r == c.row) {
            EXPECT_EQ(rowCells(r).mid(1), QString::fromLatin1(c.stored).split(QLatin1Char('|')));
        } else {
            EXPECT_EQ(rowCells(r), before[r]) << r;
        }
    }
    if (c.row < 0) {
        // A refusal beeps first, then shows its caution.
        EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"), QStringLiteral("msg:") + QString::fromLatin1(c.refusal)}));
    } else {
        EXPECT_TRUE(ui.events.isEmpty()) << ui.events.join(QLatin1Char(',')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, Use, ::testing::ValuesIn(kUses),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RegisterTabFixture, UseStoresWhatTheEditorShowsAfterLoadingARow)
{
    setRow(4, QStringLiteral("3650.000|USB|2|-|-|-|-|DUP+|"));
    setRow(30, QStringLiteral("145600.000|FM|1|Off|88.5|Off|-|DUP-|"));
    const struct {
        int row;
        const char *stored;
    } cases[] = {{30, "145600.000|FM|1|Off|88.5|Off||DUP-|X"}, {4, "3650.000|USB|2|-|-|-|-|DUP+|X"}};
    for (const auto &c : cases) {
        load(c.row);
        win->controls().get<QPushButton>(QStringLiteral("PushUse5"))->click();
        EXPECT_EQ(rowCells(c.row).mid(1), QString::fromLatin1(c.stored).split(QLatin1Char('|'))) << c.row;
    }
}

class Keys : public RegisterTabFixture {
protected:
    // The key clicks below go to the focused widget, so the window is shown and must become
    // active, waiting at most kWaitBoundMs.
    void activate()
    {
        win->show();
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get(), kWaitBoundMs));
    }
    QLineEdit *qrg() const { return win->controls().get<QLineEdit>(QStringLiteral("EditQRG5")); }
};

TEST_F(Keys, ReturnPressesUseOnThisTabOnly)
{
    activate();
    // On tab 4 Return in the frequency field acts as Use: row 12 gets 14100.000 and the mark.
    win->TabMain()->setCurrentIndex(4);
    load(12);
    qrg()->setFocus(Qt::TabFocusReason);
    qrg()->setText(QStringLiteral("14100"));
    QTest::keyClick(qrg(), Qt::Key_Return);
    EXPECT_EQ(list()->Cell(12, 1), QStringLiteral("14100.000"));
    EXPECT_EQ(list()->Cell(12, 9), QStringLiteral("X"));

    // Clearing the mark makes a second store visible; with tab 0 current the same key must leave
    // it empty.
    list()->SetCell(12, 9, QString());
    win->TabMain()->setCurrentIndex(0);
    win->TabMain()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(win->TabMain(), Qt::Key_Return);
    EXPECT_EQ(list()->Cell(12, 9), QString());
}

// Return that chooses in the open Mode pop-up does only that: the register
// stays as it was until "Use" is pressed.
TEST_F(Keys, ReturnInAnOpenPopUpOnlyChooses)
{
    activate();
    win->TabMain()->setCurrentIndex(4);
    setRow(12, QStringLiteral("14100.000|USB|1|-|-|-|-||"));
    const QStringList before = rowCells(12);
    load(12);
    QComboBox *mode = win->controls().get<QComboBox>(QStringLiteral("PopMode5"));
    // The item just below the current one; the assert fails if the current item is the last.
    const QString chosen = mode->itemText(mode->currentIndex() + 1);
    ASSERT_FALSE(chosen.isEmpty());
    mode->setFocus();
    mode->showPopup();
    // WaitFor polls until the pop-up's view is visible, so the keys go to the open list.
    ASSERT_TRUE(WaitFor([&] { return mode->view()->isVisible(); })) << "the pop-up did not open";
    QTest::keyClick(mode->view(), Qt::Key_Down);
    QTest::keyClick(mode->view(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return !mode->view()->isVisible(); })) << "the pop-up stayed open";

    EXPECT_EQ(mode->currentText(), chosen);
    // The row and the recorded events stay as they were: choosing in the pop-up does not store.
    EXPECT_EQ(rowCells(12), before);
    EXPECT_EQ(ui.events, QStringList());
}

TEST_F(Keys, TheFrequencyFieldSelectsOnEntryAndFormatsOnExit)
{
    activate();
    win->TabMain()->setCurrentIndex(4);
    qrg()->setText(QStringLiteral("7050,25"));
    qrg()->setFocus(Qt::TabFocusReason);
    // Entering by Tab selects the whole text, and leaving the field formats "7050,25" as
    // "7050.250".
    EXPECT_EQ(qrg()->selectedText(), QStringLiteral("7050,25"));
    list()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(qrg()->text(), QStringLiteral("7050.250"));
}

} // namespace
} // namespace velk::test
