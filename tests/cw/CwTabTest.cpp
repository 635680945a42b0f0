// The tab's controls, its mirrors into the "Setup" tab, replies reaching it
// through the receive path, and Reset.
#include "CwTabFixture.h"

#include "platform/TabPanel.h"

#include <QGroupBox>
#include <QTest>

namespace velk::test {
namespace {

// Empty subclass that gives these tests their own suite name, kept apart from the CwTab class by
// the trailing underscore.
class CwTab_ : public CwTabFixture {};

struct ListCase {
    const char *name;
    int rows;
    std::vector<std::pair<int, const char *>> texts;
};

// Each pop-up has exactly its row count and starts on row 0. Sampled texts pin first, last and
// middle rows: PopPitch steps 5 Hz from 300Hz, so row 60 reads 600Hz and row 120 reads 900Hz.
TEST_F(CwTab_, PopUpListsHoldExactlyTheirRowsAndStartAtTheFirst)
{
    const ListCase cases[] = {
        {"PopPitch", 121, {{0, "300Hz"}, {1, "305Hz"}, {60, "600Hz"}, {120, "900Hz"}}},
        {"PopRepeat", 60, {{0, "1"}, {2, "3"}, {59, "60"}}},
        {"PopBKDelay", 111, {{1, "2.1"}, {55, "7.5"}, {109, "12.9"}}},
        {"PopRatio", 18, {{0, "1:2.8"}, {2, "1:3.0"}, {17, "1:4.5"}}},
        {"PopInc", 4, {{0, "M1"}, {3, "M4"}}},
        {"PopCWAbv", 5, {{1, "190->ANO"}, {4, "90 -> NT"}}},
        {"PopKeyerType", 3, {{2, "Elec-Key"}}},
        {"PopBK", 3, {{2, "Full"}}},
        {"PopSync", 2, {{1, "On"}}},
        {"PopSide", 2, {{1, "USB"}}},
        {"PopRise", 4, {{3, "8 ms"}}},
        {"PopPolartity", 2, {{1, "Reverse"}}},
        {"PopUpDown", 2, {{1, "On"}}},
        {"PopMark", 3, {{0, "1275 Hz"}, {2, "2125 Hz"}}},
        {"PopShift", 3, {{0, "170 Hz"}, {2, "425 Hz"}}},
        {"PopUSOS", 2, {{1, "On"}}},
        {"PopNewLine", 2, {{1, "CR and LF"}}},
        {"PopRTTYKey", 2, {{1, "Reverse"}}},
        {"PopTwin", 2, {{1, "On"}}},
    };
    for (const ListCase &c : cases) {
        QComboBox *box = pop(c.name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->count(), c.rows) << c.name;
        EXPECT_EQ(box->currentIndex(), 0) << c.name;
        for (const auto &[row, text] : c.texts)
            EXPECT_EQ(box->itemText(row), QString::fromLatin1(text)) << c.name << " " << row;
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(edit("EditCW", n)->text().isEmpty());
    EXPECT_TRUE(edit("EditQSO")->text().isEmpty());
}

TEST_F(CwTab_, ControlsSitAtTheirWindowPlacesOnTheFourthPage)
{
    // Index 3 is the fourth page. Showing the window lays it out, so mapTo gives real positions.
    win->TabMain()->setCurrentIndex(3);
    win->show();
    const QWidget *content = win->centralWidget();
    // Measures each control in the central widget's coordinates, the frame the expected rectangles
    // use.
    const auto windowRect = [&](QWidget *w) { return QRect(w->mapTo(content, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(windowRect(win->control(QStringLiteral("GroupBox8"))), QRect(72, 206, 360, 180));
    EXPECT_EQ(windowRect(edit("EditCW", 4)), QRect(128, 156, 450, 22));
    EXPECT_EQ(windowRect(pop("PopTwin")), QRect(727, 313, 60, 20));
    EXPECT_EQ(windowRect(win->control(QStringLiteral("PushDefault4"))), QRect(731, 398, 69, 20));
    EXPECT_EQ(qobject_cast<QGroupBox *>(win->control(QStringLiteral("GroupBox9")))->title(),
              QStringLiteral("RTTY Settings"));
    EXPECT_TRUE(pop("PopSide")->isVisible());
}

struct TypingCase {
    const char *field;
    int index;
    const char *typed;
    const char *shown;
};

// Each field filters keystrokes: keyer text is raised to upper case and tabs are dropped. EditQSO
// keeps only digits, at most four, so "12a-+345" becomes "1234" and "-7" becomes "7".
TEST_F(CwTab_, FieldsTakeOnlyWhatTheLineCarries)
{
    const TypingCase cases[] = {
        {"EditCW", 1, "cq test de dl1abc?", "CQ TEST DE DL1ABC?"},
        {"EditCW", 2, "ur 5nn*\t bk", "UR 5NN* BK"},
        {"EditQSO", -1, "12a-+345", "1234"},
        {"EditQSO", -1, "-7", "7"},
    };
    for (const TypingCase &c : cases) {
        QLineEdit *field = edit(c.field, c.index);
        field->clear();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // A letter outside ASCII is refused.
    QLineEdit *m3 = edit("EditCW", 3);
    // Sends a key event carrying a letter outside ASCII and no key code; the field must refuse it
    // and still take the "a" that follows.
    QTest::sendKeyEvent(QTest::Click, m3, Qt::Key_unknown, QString::fromUtf8("\xC3\xA4"), Qt::NoModifier);
    QTest::keyClicks(m3, QStringLiteral("a"));
    EXPECT_EQ(m3->text(), QStringLiteral("A"));
    QLineEdit *m4 = edit("EditCW", 4);
    // 52 keystrokes leave 50 characters, because the limit refuses the last two.
    QTest::keyClicks(m4, QString(52, QLatin1Char('e')));
    EXPECT_EQ(m4->text(), QString(50, QLatin1Char('E')));
}

// Keyer text from a reply goes into its memory in the form the field takes
// from the keyboard, so that the field's check holds for what is typed next.
TEST_F(CwTab_, RepliedKeyerTextTakesTheFieldsFormAndTypingStaysChecked)
{
    const struct {
        QByteArray sent; // the memory's bytes as the radio sends them
        QString shown;
        const char *typed;
        QString after;
    } cases[] = {
        {QByteArray(55, 'E'), QString(50, QLatin1Char('E')), "ab", QString(50, QLatin1Char('E'))},
        {"\xC4QRZ", QStringLiteral("QRZ"), "x", QStringLiteral("QRZX")},
        {"cq de dl1abc", QStringLiteral("CQ DE DL1ABC"), "k", QStringLiteral("CQ DE DL1ABCK")},
    };
    int memory = 0;
    for (const auto &c : cases) {
        ++memory;
        // Builds "1A 02 0N" for memories 1 to 3, followed by the sent bytes in hex, and delivers
        // it as a whole reply frame.
        receive(("1A 02 0" + QByteArray::number(memory) + ' ' + c.sent.toHex(' ')).constData());
        QLineEdit *field = edit("EditCW", memory);
        EXPECT_EQ(field->text(), c.shown) << memory;
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), c.after) << memory;
    }
}

struct MirrorCase {
    const char *own;
    int partner;
};
const MirrorCase kMirrors[] = {{"PopSync", 12}, {"PopSide", 13}};

TEST_F(CwTab_, SideAndSynchronReachTheirSetupPartners)
{
    TearDown();
    build(true);
    int ownChanges = 0;
    for (const MirrorCase &c : kMirrors) {
        QComboBox *own = pop(c.own);
        QComboBox *partner = partners->partner(c.partner);
        ownChanges = 0;
        // Counts the own pop-up's signals, so the repeat below can be shown to emit nothing on
        // that side either.
        const QMetaObject::Connection counting =
            QObject::connect(own, &QComboBox::currentIndexChanged, [&] { ++ownChanges; });
        own->setCurrentIndex(1);
        EXPECT_EQ(partner->currentIndex(), 1) << c.own;
        EXPECT_EQ(partners->changes[c.partner], 1) << c.own;
        // The same row again raises nothing on either side.
        own->setCurrentIndex(1);
        // QComboBox does not signal when set to its current row, so the repeat leaves both counts
        // at 1.
        EXPECT_EQ(ownChanges, 1) << c.own;
        EXPECT_EQ(partners->changes[c.partner], 1) << c.own;
        own->setCurrentIndex(0);
        EXPECT_EQ(partner->currentIndex(), 0) << c.own;
        // Disconnected so that each case counts only its own pop-up.
        QObject::disconnect(counting);
    }
}

TEST_F(CwTab_, MirrorsDoNothingWithoutTheSetupTab)
{
    for (const MirrorCase &c : kMirrors) {
        pop(c.own)->setCurrentIndex(1);
        EXPECT_EQ(pop(c.own)->currentIndex(), 1);
        // The default fixture has no PopSetup2, so the mirror finds nothing to set, yet the own
        // pop-up still changes.
        EXPECT_EQ(win->control(QStringLiteral("PopSetup2"), c.partner), nullptr);
    }
}

// Replies delivered through the dispatcher update their controls and the mirror, while replies
// with no place change nothing.
TEST_F(CwTab_, RepliesReachTheTabThroughTheReceivePath)
{
    TearDown();
    build(true);
    const QStringList before = snapshot();
    // Keyer memories come by their own route, the settings by the last one.
    receive("1A 02 02 20 55 52 20 35 4E 4E 2A 20 42 4B 20");
    receive("1A 05 00 79 01");
    receive("16 47 02");
    receive("1A 05 01 19 00 75");
    EXPECT_EQ(edit("EditCW", 2)->text(), QStringLiteral("UR 5NN* BK"));
    EXPECT_EQ(pop("PopSide")->currentIndex(), 1);
    EXPECT_EQ(partners->partner(13)->currentIndex(), 1);
    EXPECT_EQ(pop("PopBK")->currentIndex(), 2);
    EXPECT_EQ(pop("PopBKDelay")->currentIndex(), 55);

    // Replies the tab has no place for change nothing.
    const QStringList after = snapshot();
    // Memories 5 and 0, a pitch row past 120, a repeat byte of 00, short echoes, items the tab
    // lacks, and one-byte replies.
    for (const char *reply : {"1A 02 05 41 42", "1A 02 00 41", "1A 05 00 14 01 21", "1A 05 01 00 00", "16 47",
                              "1A 05 00 13 01", "1A 05 00 45 01", "FB", "FA", "1A 05 00 14"})
        receive(reply);
    EXPECT_EQ(snapshot(), after);
    // Shows the first batch did change something, so the unchanged snapshot above means something.
    EXPECT_NE(after, before);
    EXPECT_TRUE(ui.events.isEmpty());
}

// Reset sets the built-in defaults without sending anything, and the partners follow PopSync and
// PopSide back to row 0.
TEST_F(CwTab_, ResetSetsTheBuiltInDefaultsAndSendsNothing)
{
    TearDown();
    build(true);
    for (const MirrorCase &c : kMirrors)
        pop(c.own)->setCurrentIndex(1);
    for (int n = 1; n <= 4; ++n)
        edit("EditCW", n)->setText(QStringLiteral("X"));
    edit("EditQSO")->setText(QStringLiteral("77"));
    // 3 % count puts a pop-up on row 3, or on row 1 in a two-row list and row 0 in a three-row
    // list, so several start away from their default.
    for (const char *name : {"PopPitch", "PopInc", "PopRepeat", "PopTwin", "PopUSOS", "PopMark", "PopKeyerType"})
        pop(name)->setCurrentIndex(3 % pop(name)->count());

    click("PushDefault4");

    const QStringList want = {
        "EditCW.1=CQ TEST CQ TEST DE ICOM ICOM", "EditCW.2=UR 5NN* BK", "EditCW.3=CFM TU", "EditCW.4=QRZ?",
        "PopPitch=60", "PopBK=0", "PopSync=0", "PopSide=0", "PopCWAbv=0", "PopInc=1", "EditQSO=001",
        "PopBKDelay=55", "PopRepeat=2", "PopRatio=2", "PopRise=1", "PopPolartity=0", "PopKeyerType=2",
        "PopUpDown=0", "PopUSOS=1", "PopNewLine=0", "PopTwin=1", "PopMark=2", "PopShift=0", "PopRTTYKey=0",
    };
    EXPECT_EQ(snapshot(), want);
    // Row 1 of PopInc reads M2 and row 55 of PopBKDelay reads 7.5, matching the snapshot's rows.
    EXPECT_EQ(pop("PopInc")->currentText(), QStringLiteral("M2"));
    EXPECT_EQ(pop("PopBKDelay")->currentText(), QStringLiteral("7.5"));
    EXPECT_EQ(partners->partner(12)->currentIndex(), 0);
    EXPECT_EQ(partners->partner(13)->currentIndex(), 0);
    // Reset changes only the controls; the simulated radio has received no frame.
    EXPECT_TRUE(radio.received().isEmpty());
    EXPECT_TRUE(ui.events.isEmpty());
}

} // namespace
} // namespace velk::test
