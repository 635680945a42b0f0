// The channel editor: its controls, the bindings, loading the selected row,
// the focus handlers, "Blank ", "Cancel", and Return and Escape.
#include "EditorFixture.h"

#include "platform/ListBox.h"
#include "platform/TabPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace velk::test {
namespace {

using Editor = EditorFixture;

QStringList itemsOf(const QComboBox *pop)
{
    QStringList items;
    for (int i = 0; i < pop->count(); ++i)
        items << pop->itemText(i);
    return items;
}

TEST_F(Editor, StartsAsLaidOutWithTheBoundControlsOff)
{
    // Checks each pop-up's size and end items, for instance 51 tone entries from Off to 254.1 and
    // 104 DTCS codes from 023 to 754.
    const struct {
        const char *name;
        int count;
        const char *first, *last;
    } lists[] = {
        {"PopMode1", 9, "CW", "RTTY-R"}, {"PopFilter2", 3, "1", "3"},   {"PopRXSub1", 51, "Off", "254.1"},
        {"PopTXSub2", 51, "Off", "254.1"}, {"PopDTCS1", 5, "Off", "RR"}, {"PopCode2", 104, "023", "754"},
        {"PopDup", 3, "Off", "DUP+"},
    };
    for (const auto &l : lists) {
        const QStringList items = itemsOf(pop(QString::fromLatin1(l.name)));
        EXPECT_EQ(items.size(), l.count) << l.name;
        EXPECT_EQ(items.value(0), QString::fromLatin1(l.first)) << l.name;
        EXPECT_EQ(items.value(items.size() - 1), QString::fromLatin1(l.last)) << l.name;
    }
    EXPECT_EQ(itemsOf(pop("PopMode2")), itemsOf(pop("PopMode1")));
    // 88.5 sits at index 9, and 754 at the last code index, 103.
    EXPECT_EQ(pop("PopRXSub1")->itemText(9), QStringLiteral("88.5"));
    EXPECT_EQ(pop("PopCode1")->itemText(103), QStringLiteral("754"));

    // Before any row is selected, every control holds its first value and the bound controls are
    // off.
    EXPECT_EQ(mismatches(QStringLiteral(
                  "PopMode1=CW PopFilter1=1 PopRXSub1=Off PopTXSub1=Off PopDTCS1=Off PopCode1= PopDup=Off "
                  "CheckScan=off CheckSplit=off PopMode2=CW PopFilter2=1 PopCode2= EditName= EditQRG1= EditQRG2= "
                  "-PopFilter1 -PopMode1 -PopDup -CheckScan -EditQRG1 -EditName -PushBlank -PushCancel -PushUse1 "
                  "-EditQRG2 -PopMode2 -PopFilter2 -CheckSplit -PopRXSub1 -PopCode1 -PopRXSub2 -PopCode2")),
              QString());

    // The caption row above the list is one label of 148 characters.
    const QString captions = win->controls().get<QLabel>(QStringLiteral("StaticText15"))->text();
    EXPECT_EQ(captions.size(), 148);
    EXPECT_TRUE(captions.startsWith(QStringLiteral(" Ch.        Name                   QRG")));
    EXPECT_TRUE(captions.endsWith(QStringLiteral("Dup       Scan")));
    EXPECT_EQ(button("PushBlank")->text(), QStringLiteral("Blank "));
    EXPECT_EQ(button("PushUse1")->text(), QStringLiteral("Use"));
    EXPECT_TRUE(edit("EditChannel")->isReadOnly());
    EXPECT_TRUE(edit("EditChannel")->font().bold());
    EXPECT_EQ(edit("EditName")->maxLength(), 9);
    // Positions are checked only once the window is shown and laid out.
    win->show();
    const QWidget *content = win->centralWidget();
    EXPECT_EQ(edit("EditChannel")->mapTo(content, QPoint()), QPoint(20, 305));
    EXPECT_EQ(pop("PopCode2")->mapTo(content, QPoint()), QPoint(578, 348));
    EXPECT_EQ(button("PushUse1")->geometry().size(), QSize(69, 20));
}

// One load, with an optional different row loaded before it, so each case also shows what the new
// row overrides and what it leaves from the previous one.
struct LoadCase {
    const char *name;
    int before; // row loaded first, -1 for none
    const char *beforeCells;
    int row;
    const char *cells;
    const char *expected;
    const char *events; // "|"-separated, empty for none
};

// Row cells from column 1, pipe-separated; kSplitFm's eleventh cell turns split on, and the cells
// after it describe the transmit block.
const char *const kUsb = "USB ONE|14200.000|USB|2|-|-|-|-||On|Off";
const char *const kFmTones = "RPT|145600.000|FM|1|88.5|88.5|Off|-|DUP-|Off|Off";
const char *const kFmDtcs = "DCS|145500.000|FM|3|Off|Off|nr|754||Off|Off";
const char *const kSplitFm = "SPL|145000.000|USB|1|-|-|-|-||Off|On|145600.000|FM|3|Off|88.5|Off|-";
const char *const kToneMessage = "beep|msg:When RX Sub Tone is on then must TX Sub Tone be on also!";

// Cell text is read loosely. Commas become points in tones but the QRG keeps its comma, letter
// case is folded (fm, nr, dup+), and an unknown or empty mode keeps the previous row's mode. Scan
// edge 1A at row 99 never splits, while call channel C1 at row 105 can.
const LoadCase kLoads[] = {
    {"FmWithTonesAfterUsb", 1, kUsb, 2, kFmTones,
     "EditChannel=3 EditName=RPT EditQRG1=145600.000 PopMode1=FM PopFilter1=1 PopRXSub1=88.5 PopTXSub1=88.5 "
     "PopDTCS1=Off PopDup=DUP- CheckScan=off CheckSplit=off +PopRXSub1 +PopTXSub1 +PopDTCS1 +PopCode1 +PopDup "
     "+CheckSplit +PushBlank +PushUse1 -EditQRG2",
     ""},
    {"UsbAfterFmWithTones", 2, kFmTones, 1, kUsb,
     "PopMode1=USB PopFilter1=2 PopRXSub1=Off PopTXSub1=Off PopDTCS1=Off PopDup=Off CheckScan=on -PopRXSub1 "
     "-PopTXSub1 -PopDTCS1 -PopCode1 -PopDup",
     ""},
    {"UsbNamingADuplex", 2, kFmTones, 1, "D|7050.000|USB|1|-|-|-|-|dup+|Off|Off", "PopDup=DUP+ -PopDup", ""},
    {"DtcsAfterTones", 2, kFmTones, 3, kFmDtcs,
     "PopRXSub1=Off PopTXSub1=Off PopDTCS1=NR PopCode1=754 PopFilter1=3 +PopCode1 +PopDTCS1", ""},
    {"CommaTonesAndLetterCase", 1, kUsb, 2, "lc|7050,000|fm|2|88,5|88,5|off|-|dup-|on|off",
     "EditQRG1=7050,000 PopMode1=FM PopRXSub1=88.5 PopTXSub1=88.5 PopDup=DUP- CheckScan=on +PopRXSub1", ""},
    {"UnknownModeKeepsFm", 2, kFmTones, 3, "X|145000.000|FM-D|1|Off|Off|Off|-||Off|Off",
     "PopMode1=FM +PopRXSub1 +PopDup", ""},
    {"EmptyModeKeepsUsb", 1, kUsb, 3, "X|145000.000||1|Off|Off|Off|-||Off|Off",
     "PopMode1=USB -PopRXSub1 -PopDup", ""},
    {"BlankAfterDtcs", 3, kFmDtcs, 4, "Blank",
     "EditName= EditQRG1= PopMode1=FM PopFilter1=3 PopRXSub1=Off PopTXSub1=Off PopDTCS1=Off PopCode1=023 "
     "PopDup=Off CheckScan=off CheckSplit=off -PopCode1",
     ""},
    {"SplitToAnotherMode", 1, kUsb, 5, "SP2|145000.000|FM|1|Off|Off|Off|-||Off|On|435000.000|USB|2|-|-|-|-",
     "CheckSplit=on EditQRG2=435000.000 PopMode2=USB PopFilter2=2 +EditQRG2 +PopMode2 +PopFilter2 -PopRXSub2 "
     "-PopTXSub2 -PopDTCS2 -PopCode2",
     ""},
    {"SplitLoadsItsTransmitTones", 1, kUsb, 5, kSplitFm,
     "PopMode1=USB PopMode2=FM PopFilter2=3 PopRXSub2=Off PopTXSub2=88.5 PopDTCS2=Off +PopRXSub2 +PopCode2", ""},
    {"SplitLoadsItsTransmitDtcs", 1, kUsb, 5,
     "SP3|145000.000|USB|1|-|-|-|-||Off|On|145600.000|FM|1|Off|Off|RR|612",
     "PopDTCS2=RR PopCode2=612 +PopCode2", ""},
    {"ScanEdgeNeverSplits", 1, kUsb, 99, kSplitFm,
     "EditChannel=1A CheckSplit=off EditQRG2= -CheckSplit -EditQRG2 -PopMode2 -PopFilter2 -PopRXSub2 -PushBlank "
     "+PushUse1 +EditName",
     ""},
    {"CallChannelSplits", 1, kUsb, 105, kSplitFm, "EditChannel=C1 CheckSplit=on +CheckSplit -PushBlank +PushCancel",
     ""},
    {"RxToneWithoutTxTone", 1, kUsb, 2, "BAD|145000.000|FM|1|88.5|Off|Off|-||Off|Off",
     "PopRXSub1=88.5 PopTXSub1=88.5", kToneMessage},
};

void PrintTo(const LoadCase &c, std::ostream *os) { *os << c.name; }

class Loading : public EditorFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loading, ShowsTheRowAfterItsRules)
{
    const LoadCase &c = GetParam();
    // The row is selected directly, not through load(), so any beep or message it causes stays in
    // the events.
    if (c.before >= 0) {
        setRow(c.before, QString::fromLatin1(c.beforeCells));
        load(c.before);
    }
    setRow(c.row, QString::fromLatin1(c.cells));
    list()->SetListIndex(c.row);
    EXPECT_EQ(mismatches(QString::fromLatin1(c.expected)), QString());
    const QString events = QString::fromLatin1(c.events);
    // Expected events are written pipe-separated and split here into the list the recorded UI
    // keeps.
    EXPECT_EQ(ui.events, events.isEmpty() ? QStringList() : events.split(QLatin1Char('|')));
}

INSTANTIATE_TEST_SUITE_P(Rows, Loading, ::testing::ValuesIn(kLoads),
                         [](const ::testing::TestParamInfo<LoadCase> &info) { return std::string(info.param.name); });

// An empty channel shows no name; a channel in use named "Blank" (the radio
// allows it) shows its name.
TEST_F(Editor, NamesLoadAsTheyStandExceptOnAnEmptyChannel)
{
    // A name that reads blank in any letter case, or is only spaces, shows as empty only while the
    // frequency cell is empty. Blank with a trailing space is an ordinary name, and any frequency
    // text, even .000, puts the channel in use.
    const struct {
        const char *cell, *qrg, *shown;
    } cases[] = {{"blank", "", ""},       {"BLANK", "", ""},
                 {"   ", "", ""},         {" X", "", " X"},
                 {"Blank ", "", "Blank "}, {"BLANK", "7050.000", "BLANK"},
                 {"Blank", "145000.000", "Blank"}, {"blank", ".000", "blank"}};
    for (const auto &c : cases) {
        list()->SetListIndex(-1);
        list()->SetCell(4, 1, QString::fromLatin1(c.cell));
        list()->SetCell(4, 2, QString::fromLatin1(c.qrg));
        list()->SetListIndex(4);
        EXPECT_EQ(edit("EditName")->text(), QString::fromLatin1(c.shown)) << c.cell << " " << c.qrg;
    }
}

// A name cell from a reply or a file goes into the field in the form the
// field takes, so that the field's check holds for what is typed next.
TEST_F(Editor, NameCellsTakeTheFieldsFormAndTypingStaysChecked)
{
    // Ä is dropped as not ASCII, and a 12-letter name is cut to 9, so typing x afterwards is
    // appended in the first case and refused by the length limit in the second.
    const struct {
        const char16_t *cell;
        const char *shown, *typed, *after;
    } cases[] = {{u"\u00C4QRZ", "QRZ", "x", "QRZx"}, {u"ABCDEFGHIJKL", "ABCDEFGHI", "x", "ABCDEFGHI"}};
    for (const auto &c : cases) {
        list()->SetListIndex(-1);
        list()->SetCell(4, 1, QString::fromUtf16(c.cell));
        list()->SetListIndex(4);
        EXPECT_EQ(edit("EditName")->text(), QString::fromLatin1(c.shown)) << c.shown;
        QTest::keyClicks(edit("EditName"), QString::fromLatin1(c.typed));
        EXPECT_EQ(edit("EditName")->text(), QString::fromLatin1(c.after)) << c.shown;
    }
}

TEST_F(Editor, DraggingFollowsTheSelectedRow)
{
    // Dragging is allowed on rows 0 to 98 and with nothing selected, never on the shared rows 99
    // to 106.
    const struct {
        int row;
        bool drag;
    } cases[] = {{0, true}, {98, true}, {99, false}, {104, false}, {106, false}, {-1, true}};
    for (const auto &c : cases) {
        list()->SetListIndex(c.row);
        EXPECT_EQ(list()->EnableDrag(), c.drag) << c.row;
    }
}

TEST_F(Editor, CancelDropsTheSelectionAndKeepsTheValues)
{
    setRow(2, QString::fromLatin1(kFmTones));
    load(2);
    // Cancel drops the selection but leaves the loaded values in the controls, which are now
    // turned off.
    button("PushCancel")->click();
    EXPECT_EQ(list()->SelCount(), 0);
    EXPECT_EQ(mismatches(QStringLiteral("EditName=RPT PopMode1=FM PopRXSub1=88.5 -PopFilter1 -PopMode1 -PopDup "
                                        "-CheckScan -EditQRG1 -EditName -PushBlank -PushCancel -PushUse1")),
              QString());
}

TEST_F(Editor, BlankButtonEmptiesTheEditorOnly)
{
    setRow(5, QString::fromLatin1(kSplitFm));
    load(5);
    // Blank changes only the editor: split goes off and the fields empty, while row 5 in the list
    // keeps its name and transmit frequency.
    button("PushBlank")->click();
    EXPECT_EQ(mismatches(QStringLiteral(
                  "EditName=Blank EditQRG1= EditQRG2= CheckSplit=off -EditQRG2 -PopMode2 -PopFilter2 -PopRXSub2")),
              QString());
    EXPECT_EQ(list()->Cell(5, 1), QStringLiteral("SPL"));
    EXPECT_EQ(list()->Cell(5, 12), QStringLiteral("145600.000"));
}

TEST_F(Editor, FrequencyFieldsFormatWhenTheyLoseTheFocus)
{
    activate();
    load(0);
    const struct {
        const char *typed, *shown;
    } cases[] = {{"145,5", "145.500"}, {"", ".000"}, {"7050", "7050.000"}, {"29700.000", "29700.000"}};
    // Both frequency fields follow the same rule.
    for (const char *field : {"EditQRG1", "EditQRG2"}) {
        // Split on enables EditQRG2 so it can take the focus.
        apply(QStringLiteral("CheckSplit=on"));
        for (const auto &c : cases) {
            edit(QString::fromLatin1(field))->setFocus();
            edit(QString::fromLatin1(field))->setText(QString::fromLatin1(c.typed));
            // Moving the focus away is what triggers the formatting.
            edit("EditName")->setFocus();
            EXPECT_EQ(edit(QString::fromLatin1(field))->text(), QString::fromLatin1(c.shown)) << field << c.typed;
        }
    }
}

TEST_F(Editor, FieldsSelectTheirTextOnFocus)
{
    activate();
    setRow(2, QString::fromLatin1(kFmTones));
    load(2);
    for (const char *field : {"EditName", "EditQRG1"}) {
        QLineEdit *e = edit(QString::fromLatin1(field));
        e->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(e->selectedText(), e->text()) << field;
    }
}

TEST_F(Editor, NameTakesNinePrintableAsciiCharacters)
{
    activate();
    load(0);
    QLineEdit *name = edit("EditName");
    name->setFocus();
    name->clear();
    QTest::keyClicks(name, QStringLiteral("A"));
    // é is sent as a raw key press that carries only text, and it is refused; A, the # and the
    // letters up to H fill the nine places, so I, J and K are dropped.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00e9"));
    QApplication::sendEvent(name, &accented);
    QTest::keyClicks(name, QStringLiteral("B#CDEFGHIJK"));
    EXPECT_EQ(name->text(), QStringLiteral("AB#CDEFGH"));
}

TEST_F(Editor, ReturnUsesAndEscapeCancelsOnlyOnTheMemoriesTab)
{
    activate();
    setRow(2, QString::fromLatin1(kFmTones));
    load(2);
    edit("EditName")->setFocus();
    edit("EditName")->setText(QStringLiteral("KEYED"));
    // Return on the name field stores the typed name into row 2 and flags the row, as Use does.
    QTest::keyClick(edit("EditName"), Qt::Key_Return);
    EXPECT_EQ(list()->Cell(2, 1), QStringLiteral("KEYED"));
    EXPECT_EQ(list()->Cell(2, 19), QStringLiteral("Edit"));

    edit("EditName")->setFocus();
    QTest::keyClick(edit("EditName"), Qt::Key_Escape);
    // Escape cancels: no row stays selected.
    EXPECT_EQ(list()->SelCount(), 0);

    load(2);
    edit("EditName")->setText(QStringLiteral("HIDDEN"));
    // On another tab Return and Escape reach neither Use nor Cancel: the row keeps KEYED and stays
    // selected.
    win->TabMain()->setCurrentIndex(1);
    QTest::keyClick(win->TabMain(), Qt::Key_Return);
    QTest::keyClick(win->TabMain(), Qt::Key_Escape);
    EXPECT_EQ(list()->Cell(2, 1), QStringLiteral("KEYED"));
    EXPECT_EQ(list()->ListIndex(), 2);
}

// A key that an open pop-up takes for itself only chooses or closes it: the
// editor is neither used nor cancelled, and no row of either bank changes.
// Return with no pop-up open still presses "Use".
TEST_F(Editor, KeysMeantForAnOpenPopUpOnlyChooseInIt)
{
    const struct {
        const char *what;
        const char *pop;
        bool open;
        QList<Qt::Key> keys;
        int moved; // items the choice moved down
        bool used;
    } cases[] = {
        {"bank chosen with Down and Return", "PopBank", true, {Qt::Key_Down, Qt::Key_Return}, 1, false},
        {"bank pop-up closed with Escape", "PopBank", true, {Qt::Key_Down, Qt::Key_Escape}, 0, false},
        {"mode chosen with Down and Enter", "PopMode1", true, {Qt::Key_Down, Qt::Key_Enter}, 1, false},
        {"mode pop-up closed with Escape", "PopMode1", true, {Qt::Key_Escape}, 0, false},
        {"Return on a closed pop-up", "PopMode1", false, {Qt::Key_Return}, 0, true},
    };
    for (const auto &c : cases) {
        // A fresh window for each case keeps the bank or mode chosen in one case from carrying
        // into the next.
        makeWindow();
        activate();
        setRow(4, QString::fromLatin1(kFmTones));
        // Bank B's row 4 gets its own name so that it differs from bank A's row 4.
        win->ListBackUp(1)->SetCell(4, 1, QStringLiteral("B-FIVE"));
        QList<QStringList> bankA, bankB;
        for (int r = 0; r < 107; ++r) {
            bankA << rowCells(r);
            bankB << rowCells(*win->ListBackUp(1), r);
        }
        load(4);
        edit("EditName")->setText(QStringLiteral("TYPED"));
        QComboBox *p = pop(QString::fromLatin1(c.pop));
        // The item the keys should leave chosen; it must exist, so the Down key has somewhere to
        // move.
        const QString chosen = p->itemText(p->currentIndex() + c.moved);
        ASSERT_FALSE(chosen.isEmpty()) << c.what;
        p->setFocus();
        QWidget *target = p;
        // An open pop-up takes keys on its view, so the keys go there; a closed one takes them on
        // the combo box itself.
        if (c.open) {
            p->showPopup();
            ASSERT_TRUE(WaitFor([&] { return p->view()->isVisible(); })) << c.what << ": the pop-up did not open";
            target = p->view();
        }
        for (Qt::Key key : c.keys)
            QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Every case must end with the pop-up closed.
        ASSERT_TRUE(WaitFor([&] { return !p->view()->isVisible(); })) << c.what << ": the pop-up stayed open";

        EXPECT_EQ(p->currentText(), chosen) << c.what;
        EXPECT_EQ(list()->SelCount(), 1) << c.what << ": the editor was cancelled";
        EXPECT_EQ(edit("EditName")->text(), QStringLiteral("TYPED")) << c.what;
        EXPECT_EQ(ui.events, QStringList()) << c.what;
        // Choosing a bank changes which bank is shown, so each bank is compared wherever it now
        // lives.
        ListBox *shownA = win->CurrentBank == 0 ? list() : win->ListBackUp(0);
        ListBox *shownB = win->CurrentBank == 1 ? list() : win->ListBackUp(1);
        for (int r = 0; r < 107; ++r) {
            const QStringList cellsA = rowCells(*shownA, r);
            const QStringList cellsB = rowCells(*shownB, r);
            // Only Return on a closed pop-up presses Use, which stores the typed name and the flag
            // in row 4.
            if (c.used && r == 4) {
                EXPECT_EQ(cellsA[1], QStringLiteral("TYPED")) << c.what;
                EXPECT_EQ(cellsA[19], QStringLiteral("Edit")) << c.what;
            } else {
                EXPECT_EQ(cellsA, bankA[r]) << c.what << ": bank A row " << r;
            }
            // Labels and the shared rows are the shown list's own.
            for (int col = r < 99 ? 1 : 20; col < 20; ++col)
                EXPECT_EQ(cellsB[col], bankB[r][col]) << c.what << ": bank B row " << r << " column " << col;
        }

        // A plain write sends only what "Use" stored.
        openPort();
        button("PushWrite1")->click();
        ASSERT_TRUE(WaitForAnswers(radio));
        EXPECT_EQ(memoryFrames().size(), c.used ? 1 : 0) << c.what;
    }
}

} // namespace
} // namespace velk::test
