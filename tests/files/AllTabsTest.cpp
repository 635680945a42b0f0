// The all-tab commands over the real tabs: Save and Load all Default through
// the preferences folder, and Write all then Read all against the simulated
// transceiver on a pseudo-terminal, which then holds every tab's state.
#include "FilesFixture.h"

#include "app/Preferences.h"
#include "platform/ListBox.h"
#include "plist/Plist.h"
#include "plist/controls/PlistControls.h"
#include "support/SimulatedAudioStore.h"
#include "support/SimulatedCwStore.h"
#include "support/SimulatedFilterStore.h"
#include "support/SimulatedMemoryStore.h"
#include "support/SimulatedRegisterStore.h"
#include "support/SimulatedSetupStore.h"
#include "support/WholeFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace velk::test {
namespace {

class AllTabs : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        // The filter tabs take each echo under the context of its own step.
        radio.setPaced(true);
        openAppWindow();
    }
    ListBox *listMem() const { return ctl<ListBox>("ListMem"); }
    ListBox *bank(int b) const { return win->ListBackUp(b); }
    void click(const char *button) { ctl<QPushButton>(button)->click(); }
    // Columns 1 to 18 of a row, written "name|qrg|mode|...".
    static void setRow(ListBox *list, int row, const QString &columns)
    {
        const QStringList cells = columns.split(QLatin1Char('|'));
        for (int c = 1; c < 19; ++c)
            list->SetCell(row, c, cells.value(c - 1));
    }
    // Every channel of every bank, and the shared rows, in use and told
    // apart by name; bank A is shown.
    void fillBanks()
    {
        ctl<QComboBox>("PopBank")->setCurrentIndex(0);
        for (int b = 0; b < 5; ++b) {
            ListBox *list = b == 0 ? listMem() : bank(b);
            for (int r = 0; r < (b == 0 ? 107 : 99); ++r)
                setRow(list, r,
                       QStringLiteral("%1%2|%3.000|FM|1|Off|88.5|Off|-|DUP-|On|Off")
                           .arg(QChar('A' + b))
                           .arg(r)
                           .arg(29000 + 5 * r));
        }
    }
    void blankBanks()
    {
        for (int b = 0; b < 5; ++b)
            for (int r = 0; r < 107; ++r)
                setRow(bank(b), r, QStringLiteral("Blank"));
        for (int r = 0; r < 107; ++r)
            setRow(listMem(), r, QStringLiteral("gone"));
    }

    // The radio keeps every tab's state.
    SimulatedMemoryStore memories{radio};
    SimulatedCwStore cw{radio};
    SimulatedAudioStore audio{radio};
    SimulatedRegisterStore registers{radio};
    SimulatedFilterStore filters{radio};
    SimulatedSetupStore setup{radio};
};

TEST_F(AllTabs, WriteAllThenReadAllBringsEveryTabBack)
{
    fillBanks();
    varyDocumentControls(6);
    ctl<QCheckBox>("CheckWriteAll")->setChecked(false);
    choose("TRCVRWritealltoTRX");
    ASSERT_TRUE(WaitForAnswers(radio));

    EXPECT_EQ(memories.writes(), 5 * 107);
    for (int b = 1; b <= 5; ++b)
        EXPECT_FALSE(memories.record(b, 99).isEmpty()) << b;
    EXPECT_FALSE(ctl<QCheckBox>("CheckWriteAll")->isChecked());
    EXPECT_TRUE(win->StaticBarText()->isHidden());
    const QStringList written = snapshot();
    QStringList liveRow;
    for (int c = 0; c < 10; ++c)
        liveRow << ctl<ListBox>("ListVFO")->Cell(12, c);

    blankBanks();
    varyDocumentControls(7);
    ui.events.clear();
    choose("TRCVRReadallfromTRX");
    ASSERT_TRUE(WaitForAnswers(radio));

    // The current band's first register is the radio's VFO, which the
    // register tab's own tests follow; the rest must come back as written.
    auto *vfo = ctl<ListBox>("ListVFO");
    const int live = 12; // 20m/1: the radio stays on 20 m
    ASSERT_EQ(vfo->Cell(live, 0), QStringLiteral("20m/1"));
    for (int c = 1; c < 10; ++c)
        vfo->SetCell(live, c, liveRow.value(c));
    EXPECT_EQ(changes(written, snapshot()), QStringList());
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(ctl<QComboBox>("PopBank")->currentIndex(), 0);
    EXPECT_EQ(listMem()->Cell(98, 1), QStringLiteral("A98"));
    EXPECT_EQ(bank(4)->Cell(0, 1), QStringLiteral("E0"));
}

// A bank saved by the program and then edited by hand to filters 253 and
// 254, FDh and FEh as bytes: Write all puts only whole frames on the line
// and leaves those two channels for later, with a message.
TEST_F(AllTabs, WriteAllOfABankFileWithFiltersNoByteCanMeanSendsOnlyWholeFrames)
{
    fillBanks();
    // Registers the tab can send, so that the only message is the bank's.
    varyRegisters(*ctl<ListBox>("ListVFO"), 1);
    const QString file = dir.filePath(QStringLiteral("edited.plist"));
    ui.fileAnswers.push_back(file);
    choose("MemorySaveBankas");
    {
        plist doc(file);
        ListBox stored(QStringLiteral("ListMem"));
        stored.SetColumnCount(20);
        GetListbox(*doc.root(), stored, false);
        ASSERT_EQ(stored.ListCount(), 107);
        stored.SetCell(3, 4, QStringLiteral("253"));
        stored.SetCell(7, 4, QStringLiteral("254"));
        SetListbox(*doc.root(), stored);
        doc.Save();
        ASSERT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    }
    ui.fileAnswers.push_back(file);
    choose("MemoryLoadBank");
    ASSERT_EQ(listMem()->Cell(3, 4), QStringLiteral("253"));
    ASSERT_EQ(listMem()->Cell(7, 4), QStringLiteral("254"));
    // Marked as edits are, beside a whole row.
    for (int r : {2, 3, 7})
        listMem()->SetCell(r, 19, QStringLiteral("Edit"));
    ui.events.clear();

    choose("TRCVRWritealltoTRX");
    ASSERT_TRUE(WaitForAnswers(radio));

    const QList<QByteArray> frames = radio.receivedFrames();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(NotWholeFrames(frames), QStringList());
    EXPECT_EQ(memories.writes(), 5 * 107 - 2);
    EXPECT_FALSE(memories.record(1, 3).isEmpty());
    EXPECT_TRUE(memories.record(1, 4).isEmpty());
    EXPECT_TRUE(memories.record(1, 8).isEmpty());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Not written, a value does not fit its field: 4, 8")});
    EXPECT_EQ(ctl<QComboBox>("PopBank")->currentIndex(), 0);
    EXPECT_EQ(listMem()->Cell(2, 19), QString());
    for (int r : {3, 7})
        EXPECT_EQ(listMem()->Cell(r, 19), QStringLiteral("Edit")) << r;
}

TEST_F(AllTabs, SaveAllDefaultThenLoadAllDefaultRestoresEveryTab)
{
    fillBanks();
    varyDocumentControls(8);
    // Unsaved edits of the shown bank travel through its list.
    ctl<QComboBox>("PopBank")->setCurrentIndex(2);
    setRow(listMem(), 3, QStringLiteral("C-EDIT|145500.000|FM|1|Off|Off|Off|-||Off|Off"));
    choose("FileSavealltoFile");

    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ctl<QComboBox>("PopBank")->currentIndex(), 0);
    EXPECT_EQ(bank(2)->Cell(3, 1), QStringLiteral("C-EDIT"));
    const QStringList saved = snapshot();

    // Bank E's file was saved last; its shared rows are the ones shown after
    // a load.
    {
        plist doc(PreferencesPath(QStringLiteral("Velkram70004.plist")));
        ListBox stored(QStringLiteral("ListMem"));
        stored.SetColumnCount(20);
        GetListbox(*doc.root(), stored, false);
        stored.SetCell(104, 1, QStringLiteral("E's edge"));
        SetListbox(*doc.root(), stored);
        doc.Save();
    }
    blankBanks();
    varyDocumentControls(9);
    ui.events.clear();
    choose("FileLoadallfromFile");

    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(listMem()->Cell(104, 1), QStringLiteral("E's edge"));
    listMem()->SetCell(104, 1, QStringLiteral("A104"));
    bank(4)->SetCell(104, 1, QStringLiteral("A104"));
    EXPECT_EQ(changes(saved, snapshot()), QStringList());
}

TEST_F(AllTabs, FirstRunLoadAllDefaultTellsEachMissingListFile)
{
    fillBanks();
    // Every bank's list takes the shown rows, as a walk leaves them.
    for (int b : {1, 2, 3, 4, 0})
        ctl<QComboBox>("PopBank")->setCurrentIndex(b);
    const QStringList before = snapshot().filter(QRegularExpression("^List(BackUp|VFO)\\."));
    choose("FileLoadallfromFile");

    QStringList missing;
    for (const QString &m : ui.messages())
        if (m.endsWith(QStringLiteral(" does not exist")))
            missing << m.section(QLatin1Char('/'), -1);
    QStringList expected;
    for (int b = 0; b < 5; ++b)
        expected << QStringLiteral("Velkram7000%1.plist does not exist").arg(b);
    if (ctl<ListBox>("ListVFO"))
        expected << QStringLiteral("Velkram70006.plist does not exist");
    EXPECT_EQ(missing, expected);
    EXPECT_EQ(ui.messages().size(), expected.size());
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(changes(before, snapshot().filter(QRegularExpression("^List(BackUp|VFO)\\."))), QStringList());
}


// The call channels are one set for all banks: C1 renamed with bank B shown
// is kept by "Save all as...", shown in bank A after "Load all from..." and
// written to the radio with bank A.
TEST_F(AllTabs, ACallChannelEditedInAnotherBankIsSavedLoadedAndWrittenAsEdited)
{
    const int c1 = 105; // the radio's channel 106 in every bank
    setRow(listMem(), c1, QStringLiteral("OLDC1|145000.000|FM|1|Off|Off|Off|-||Off|Off"));
    listMem()->SetCell(c1, 19, QStringLiteral("Edit"));
    click("PushWrite1");
    ASSERT_TRUE(WaitForAnswers(radio));
    ASSERT_EQ(memories.record(1, 106).right(9), QByteArray("OLDC1    "));
    setRow(listMem(), c1, QStringLiteral("Blank"));
    click("PushRead1");
    ASSERT_TRUE(WaitForAnswers(radio));
    ASSERT_EQ(listMem()->Cell(c1, 1), QStringLiteral("OLDC1"));

    ctl<QComboBox>("PopBank")->setCurrentIndex(1);
    listMem()->SetListIndex(c1);
    ctl<QLineEdit>("EditName")->setText(QStringLiteral("NEWC1"));
    click("PushUse1");
    ASSERT_EQ(listMem()->Cell(c1, 1), QStringLiteral("NEWC1"));
    const QString file = dir.filePath(QStringLiteral("all.plist"));
    ui.fileAnswers.push_back(file);
    choose("FileSaveastoFile");
    ui.fileAnswers.push_back(file);
    choose("FileLoadasfromFile");

    EXPECT_EQ(win->CurrentBank, 0);
    EXPECT_EQ(listMem()->Cell(c1, 1), QStringLiteral("NEWC1"));
    ctl<QCheckBox>("CheckWriteAll")->setChecked(true);
    click("PushWrite1");
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(memories.record(1, 106).right(9), QByteArray("NEWC1    "));
    EXPECT_EQ(ui.messages(), QStringList());
}

} // namespace
} // namespace velk::test
