// The four all-tab walks: which buttons they press, in what order, with
// which status text, bank and "Write All" boxes at each press, and how each
// ends.
#include "FilesFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace velk::test {
namespace {

// One walk: the menu item chosen, where the port and controls start, and what the fixture must
// record.
struct WalkCase {
    const char *name;
    const char *menuItem;
    bool portOpens; // false: the port cannot be opened
    // Bank shown before the walk; each walk leaves bank 0 shown.
    int startBank;
    bool allBefore, all5Before; // the "Write All" boxes as the user left them
    QStringList presses;        // button|status text|bank|CheckWriteAll CheckWriteAll5
    // Beeps expected over the whole walk; messages defaults to none.
    int beeps;
    int messages = 0;
};

// Names a case by its name in googletest's output.
void PrintTo(const WalkCase &c, std::ostream *os) { *os << c.name; }

QStringList readAll()
{
    // Banks A to E go through PushRead1 at banks 0 to 4, then the other tabs follow, with tab 7
    // before tab 6; both boxes stay clear throughout.
    return {
        "PushRead1|Reading Bank A ...|0|00",  "PushRead1|Reading Bank B ...|1|00",
        "PushRead1|Reading Bank C ...|2|00",  "PushRead1|Reading Bank D ...|3|00",
        "PushRead1|Reading Bank E ...|4|00",  "PushRead2|Reading Filters ...|0|00",
        "PushRead3|Reading AGC ...|0|00",     "PushRead4|Reading CW/RTTY ...|0|00",
        "PushRead5|Reading Registers ...|0|00", "PushRead7|Reading Audio ...|0|00",
        "PushRead6|Reading Setup ...|0|00",
    };
}

// The boxes as the user left them show wherever the walk does not check one.
QStringList writeAll(const QString &user)
{
    // The second character is CheckWriteAll5 as the user left it; bank writes show CheckWriteAll
    // checked, and the registers write shows CheckWriteAll5 checked.
    const QChar all5 = user[1];
    return {
        "PushWrite1|Writing Bank A ...|0|1" + QString(all5),
        "PushWrite1|Writing Bank B ...|1|1" + QString(all5),
        "PushWrite1|Writing Bank C ...|2|1" + QString(all5),
        "PushWrite1|Writing Bank D ...|3|1" + QString(all5),
        "PushWrite1|Writing Bank E ...|4|1" + QString(all5),
        "PushWrite2|Writing Filters ...|0|" + user,
        "PushWrite3|Writing AGC ...|0|" + user,
        "PushWrite4|Writing CW/RTTY ...|0|" + user,
        "PushWrite5|Writing Registers ...|0|" + QString(user[0]) + "1",
        "PushWrite7|Writing Audio ...|0|" + user,
        "PushWrite6|Writing Setup ...|0|" + user,
    };
}

// A walk whose port fails stops after its first press, each with one message: the read with no
// beep, the write with one. The Save and Load walks run to the end with a port that cannot open.
const WalkCase kWalks[] = {
    {"ReadAll", "TRCVRReadallfromTRX", true, 0, false, false, readAll(), 1},
    {"ReadAllFromBankC", "TRCVRReadallfromTRX", true, 2, false, false, readAll(), 1},
    {"ReadAllPortFails", "TRCVRReadallfromTRX", false, 2, false, false, {"PushRead1|Reading Bank A ...|0|00"}, 0, 1},
    {"WriteAll", "TRCVRWritealltoTRX", true, 0, false, false, writeAll("00"), 1},
    {"WriteAllKeepsBoxesTheUserChecked", "TRCVRWritealltoTRX", true, 3, true, true, writeAll("11"), 1},
    {"WriteAllPortFails", "TRCVRWritealltoTRX", false, 0, false, true, {"PushWrite1|Writing Bank A ...|0|11"}, 1, 1},
    {"SaveAllDefault", "FileSavealltoFile", false, 4, false, false,
     {"PushSave1|Saving Bank A ...|0|00", "PushSave1|Saving Bank B ...|1|00", "PushSave1|Saving Bank C ...|2|00",
      "PushSave1|Saving Bank D ...|3|00", "PushSave1|Saving Bank E ...|4|00", "PushSave2|Saving Filters ...|0|00",
      "Pushsave3|Saving AGC ...|0|00", "PushSave4|Saving CW/RTTY ...|0|00", "PushSave5|Saving Registers ...|0|00",
      "PushSave7|Saving Audio ...|0|00", "PushSave6|Saving Setup ...|0|00"},
     1},
    {"LoadAllDefault", "FileLoadallfromFile", false, 1, true, false,
     {"PushLoad1|Loading Bank A ...|0|10", "PushLoad1|Loading Bank B ...|1|10", "PushLoad1|Loading Bank C ...|2|10",
      "PushLoad1|Loading Bank D ...|3|10", "PushLoad1|Loading Bank E ...|4|10", "PushLoad2|Loading Filters ...|0|10",
      "PushLoad3|Loading AGC ...|0|10", "PushLoad4|Loading CW/RTTY ...|0|10", "PushLoad5|Loading Registers ...|0|10",
      "PushLoad7|Loading Audio ...|0|10", "PushLoad6|Loading Setup ...|0|10"},
     1},
};

class AllTabWalk : public FilesFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(AllTabWalk, PressesEveryTabInOrderAndEndsOnBankA)
{
    const WalkCase &c = GetParam();
    openStandInWindow();
    // The walk must try, and fail, to open this path.
    if (!c.portOpens)
        win->TX().setPort(dir.filePath(QStringLiteral("no-such-port")));
    ctl<QComboBox>("PopBank")->setCurrentIndex(c.startBank);
    // Each box is set explicitly, so the expected strings can show where the walk overrides it.
    ctl<QCheckBox>("CheckWriteAll")->setChecked(c.allBefore);
    ctl<QCheckBox>("CheckWriteAll5")->setChecked(c.all5Before);

    choose(c.menuItem);

    // presses holds each button press with the status text, bank and boxes at that moment.
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(ui.beeps(), c.beeps);
    EXPECT_EQ(ui.messages().size(), c.messages);
    // Whatever the outcome, the status text is hidden, bank 0 is shown and both boxes are back as
    // the user set them.
    EXPECT_TRUE(win->StaticBarText()->isHidden());
    EXPECT_EQ(ctl<QComboBox>("PopBank")->currentIndex(), 0);
    EXPECT_EQ(ctl<QCheckBox>("CheckWriteAll")->isChecked(), c.allBefore);
    EXPECT_EQ(ctl<QCheckBox>("CheckWriteAll5")->isChecked(), c.all5Before);
}

// Uses each case's name as the test name.
INSTANTIATE_TEST_SUITE_P(Walks, AllTabWalk, ::testing::ValuesIn(kWalks),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velk::test
