// The editor's rules as scenarios: a start state, one change, the controls
// afterwards and what the user saw and heard.
#include "EditorFixture.h"

namespace velk::test {
namespace {

// One scenario: start and action are ControlScript step lists applied in order, and expected is
// checked through mismatches(), which must come back empty.
struct RuleCase {
    const char *name;
    const char *start;
    const char *action;
    const char *expected;
    bool toneMessage; // the beep and "When RX Sub Tone is on ..." after the action
};

// Tones, DTCS and duplex follow the mode and one another. For example, choosing DTCS NR turns both
// tones off and selects code 023, and leaving FM for USB switches all of them off. Turning split
// on sets block 2's mode from block 1's, and block 2 then keeps the same tone and DTCS rules.
const RuleCase kRules[] = {
    {"RxToneCopiesIntoAnOffTxTone", "PopMode1=FM", "PopRXSub1=88.5", "PopRXSub1=88.5 PopTXSub1=88.5", false},
    {"RxToneLeavesATxToneThatIsOn", "PopMode1=FM PopRXSub1=88.5", "PopRXSub1=100.0",
     "PopRXSub1=100.0 PopTXSub1=88.5", false},
    {"TxToneOffWithRxToneOnTakesTheRxTone", "PopMode1=FM PopRXSub1=88.5 PopTXSub1=100.0", "PopTXSub1=Off",
     "PopTXSub1=88.5 PopDTCS1=Off", true},
    {"RxToneOffLeavesTheTxTone", "PopMode1=FM PopRXSub1=88.5", "PopRXSub1=Off", "PopRXSub1=Off PopTXSub1=88.5",
     false},
    {"DtcsSwitchesTheTonesOff", "PopMode1=FM PopRXSub1=88.5", "PopDTCS1=NR",
     "PopRXSub1=Off PopTXSub1=Off PopDTCS1=NR PopCode1=023 +PopCode1", false},
    {"NewPolarityStartsAtTheFirstCode", "PopMode1=FM PopDTCS1=NR PopCode1=754", "PopDTCS1=RR", "PopCode1=023",
     false},
    {"TxToneSwitchesDtcsOff", "PopMode1=FM PopDTCS1=NR PopCode1=754", "PopTXSub1=88.5",
     "PopDTCS1=Off PopCode1= -PopCode1 PopRXSub1=Off", false},
    {"RxToneSwitchesDtcsOff", "PopMode1=FM PopDTCS1=RN", "PopRXSub1=67.0",
     "PopDTCS1=Off PopCode1= -PopCode1 PopTXSub1=67.0", false},
    {"LeavingFmForUsb", "PopMode1=FM PopRXSub1=88.5 PopDup=DUP-", "PopMode1=USB",
     "PopRXSub1=Off PopTXSub1=Off PopDTCS1=Off PopDup=Off -PopRXSub1 -PopTXSub1 -PopDTCS1 -PopCode1 -PopDup",
     false},
    {"LeavingFmWithDtcs", "PopMode1=FM PopDTCS1=NN", "PopMode1=AM", "PopDTCS1=Off PopCode1= -PopCode1", false},
    {"WfmIsNotFm", "PopMode1=FM PopTXSub1=100.0", "PopMode1=WFM", "PopTXSub1=Off -PopTXSub1 -PopDup", false},
    {"EnteringFmKeepsTheCodeChoice", "PopMode1=FM PopDTCS1=NR PopDTCS1=Off PopMode1=USB", "PopMode1=FM",
     "PopDTCS1=Off PopCode1= +PopRXSub1 +PopTXSub1 +PopDTCS1 +PopCode1 +PopDup", false},
    {"Block2LeavingFmLeavesTheDuplex", "PopMode1=FM PopDup=DUP+ CheckSplit=on PopMode2=FM PopRXSub2=88.5",
     "PopMode2=USB", "PopRXSub2=Off PopTXSub2=Off -PopRXSub2 -PopCode2 PopDup=DUP+ +PopDup", false},
    {"Block2TxToneOffWithRxToneOn", "PopMode1=FM CheckSplit=on PopRXSub2=88.5 PopTXSub2=100.0", "PopTXSub2=Off",
     "PopTXSub2=88.5 PopTXSub1=Off", true},
    {"Block2Dtcs", "PopMode1=FM CheckSplit=on PopTXSub2=88.5", "PopDTCS2=NR",
     "PopTXSub2=Off PopCode2=023 +PopCode2 PopCode1=023", false},
    {"SplitOnCopiesModeAndFilter", "PopMode1=FM PopFilter1=2 PopMode2=USB EditQRG2=1234", "CheckSplit=on",
     "PopMode2=FM PopFilter2=2 PopDTCS2=Off EditQRG2=1234 +PopRXSub2 +PopTXSub2 +PopDTCS2 +PopCode2 +EditQRG2 "
     "+PopMode2 +PopFilter2",
     false},
    {"SplitOnWithTwoUsbBlocks", "PopMode1=USB PopMode2=USB", "CheckSplit=on",
     "PopMode2=USB -PopRXSub2 -PopTXSub2 -PopDTCS2 -PopCode2 +EditQRG2", false},
    {"SplitOnFromUsbToFm", "PopMode1=USB PopMode2=FM", "CheckSplit=on",
     "PopMode2=USB -PopRXSub2 -PopTXSub2 -PopDTCS2 -PopCode2", false},
    {"SplitOffKeepsBlock2", "PopMode1=FM CheckSplit=on PopRXSub2=88.5", "CheckSplit=off",
     "PopMode2=FM PopRXSub2=88.5 -PopRXSub2 -PopTXSub2 -PopDTCS2 -PopCode2 -EditQRG2 -PopMode2 -PopFilter2", false},
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const RuleCase &c, std::ostream *os) { *os << c.name; }

class Rules : public EditorFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(Rules, KeepTheEditorConsistent)
{
    const RuleCase &c = GetParam();
    // Each case starts from row 0 loaded. Events are cleared after the start steps, so only the
    // action's beep and message count.
    load(0);
    apply(QString::fromLatin1(c.start));
    ui.events.clear();
    apply(QString::fromLatin1(c.action));
    EXPECT_EQ(mismatches(QString::fromLatin1(c.expected)), QString());
    const QStringList message = {QStringLiteral("beep"),
                                 QStringLiteral("msg:When RX Sub Tone is on then must TX Sub Tone be on also!")};
    // Only the cases that switch the TX tone off while the RX tone stays on expect the beep and
    // the message, and in them the TX tone takes the RX tone's value.
    EXPECT_EQ(ui.events, c.toneMessage ? message : QStringList());
}

// Each instance is named after its case, so a failure points at the scenario.
INSTANTIATE_TEST_SUITE_P(Cascades, Rules, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<RuleCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace velk::test
