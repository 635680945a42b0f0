// "Save all as..." and "Load all from...": the document's entries and their
// order, merging into an existing property list, the round trip over every
// control, and documents that must change nothing.
#include "FilesFixture.h"

#include "platform/ListBox.h"
#include "plist/Plist.h"
#include "plist/controls/PlistControls.h"
#include "support/TabWindow.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace velk::test {
namespace {

// Drives the window's settings document through its menu items: saveAs and loadFrom queue a file
// answer for the dialog that the item opens, then choose the item; choosing with no queued answer
// is how the tests cancel. Most tests fill or vary the controls, save, often edit the written
// property list through plist, then load and compare snapshot() before and after, so that
// changes() lists any control the load moved. Refused documents start as one good saved file that
// a table of edits spoils, and each one must leave every control alone and show kNotOurs.
const QString kNotOurs = QStringLiteral("Not a VELkram7000 .plist file!");

// Follows root[key] to its "elements" child, the dictionary that holds a list's rows; callers pass
// only keys that a fresh save writes.
plistDict *elements(plistDict &root, const char *key)
{
    return root.child(QString::fromLatin1(key))->child(QStringLiteral("elements"));
}

class SettingsDocument : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        openAppWindow(true);
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    ListBox *bank(int b) const { return win->ListBackUp(b); }
    // The list the window shows for the current bank; edits go here, and a save copies them into
    // the shown bank's stored list.
    ListBox *listMem() const { return ctl<ListBox>("ListMem"); }
    // Queues file as the answer of the dialog that "FileSaveastoFile" opens, then chooses that
    // item.
    void saveAs(const QString &file)
    {
        ui.fileAnswers.push_back(file);
        choose("FileSaveastoFile");
    }
    void loadFrom(const QString &file)
    {
        ui.fileAnswers.push_back(file);
        choose("FileLoadasfromFile");
    }
    // Top-level keys in the order the root dictionary holds them, for comparison with
    // DocumentKeys().
    static QStringList keysIn(const QString &file)
    {
        plist doc(file);
        QStringList keys;
        for (int i = 0; i < doc.root()->count(); ++i)
            keys << doc.root()->keyAt(i);
        return keys;
    }
    // Raw bytes with no property-list structure, for targets that are not documents.
    void writeText(const QString &file, const QByteArray &text) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    // Every bank channel row and the shared rows get texts of their own.
    void fillBanks()
    {
        // Columns 1 to 18 of all 107 rows in the five banks get texts naming bank, row and column,
        // e.g. bank 2 row 5 column 1 holds "b2r5c1", so a copy that lands in the wrong place shows
        // by its text.
        for (int b = 0; b < 5; ++b)
            for (int r = 0; r < 107; ++r)
                for (int c = 1; c < 19; ++c)
                    bank(b)->SetCell(r, c, QStringLiteral("b%1r%2c%3").arg(b).arg(r).arg(c));
        // The shown list gets "shown0" to "shown106" in column 1, distinct from every bank's
        // texts.
        for (int r = 0; r < 107; ++r)
            listMem()->SetCell(r, 1, QStringLiteral("shown%1").arg(r));
    }
};

TEST_F(SettingsDocument, NewDocumentHoldsEveryEntryInOrder)
{
    saveAs(path("new.plist"));
    EXPECT_EQ(keysIn(path("new.plist")), DocumentKeys());
    EXPECT_EQ(DocumentKeys().size(), 149);
    plist doc(path("new.plist"));
    EXPECT_EQ(doc.root()->GetString("Application"), QStringLiteral("VELkram7000"));
    // Each family's first key must have its declared type; a family with first < 0 uses the bare
    // key, any other appends the number first to the key.
    for (const DocumentFamily &f : kDocumentFamilies) {
        const QString key = f.first < 0 ? QString::fromLatin1(f.key) : QString::fromLatin1(f.key) + QString::number(f.first);
        EXPECT_EQ(doc.root()->GetType(key), QString::fromLatin1(f.type)) << key.toStdString();
    }
    // The dialog is recorded with the name it offers, and the save ends with one beep.
    EXPECT_EQ(ui.events, QStringList({"save:IC7K_Settings.plist", "beep"}));
}

TEST_F(SettingsDocument, CancelledSaveWritesAndChangesNothing)
{
    fillBanks();
    const QStringList before = snapshot();
    // No answer is queued, so the dialog is cancelled: no control changes, no beep follows the
    // dialog event, and the folder stays empty.
    choose("FileSaveastoFile");
    EXPECT_EQ(changes(before, snapshot()), QStringList());
    EXPECT_EQ(ui.events, QStringList({"save:IC7K_Settings.plist"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(SettingsDocument, ShownBankIsStoredAsShownAndKeptInItsList)
{
    fillBanks();
    // Bank C (index 2) is shown, so the edits below go into the shown list and only the save
    // carries them into bank 2.
    ctl<QComboBox>("PopBank")->setCurrentIndex(2);
    listMem()->SetCell(5, 1, QStringLiteral("EDITED"));
    listMem()->SetCell(103, 2, QStringLiteral("145.000"));
    saveAs(path("c.plist"));

    EXPECT_EQ(bank(2)->Cell(5, 1), QStringLiteral("EDITED"));
    EXPECT_EQ(bank(2)->Cell(103, 2), QStringLiteral("145.000"));
    plist doc(path("c.plist"));
    // A detached ListBox named like bank 2 lets GetListbox read that bank's entry from the
    // document; 20 columns are set so columns 0 to 19 can be compared.
    ListBox stored(QStringLiteral("ListBackUp"), 2);
    stored.SetColumnCount(20);
    GetListbox(*doc.root(), stored, false);
    ASSERT_EQ(stored.ListCount(), 107);
    for (int r = 0; r < 107; ++r)
        for (int c = 0; c < 20; ++c)
            ASSERT_EQ(stored.Cell(r, c), listMem()->Cell(r, c)) << r << "," << c;
    // Bank D's entry: its own rows must come back unchanged, apart from the shared rows that the
    // comment below covers.
    ListBox other(QStringLiteral("ListBackUp"), 3);
    other.SetColumnCount(20);
    GetListbox(*doc.root(), other, false);
    EXPECT_EQ(other.Cell(0, 1), QStringLiteral("b3r0c1"));
    // Channel 99 is the bank's own; the shared rows, from the lower scan
    // edge to C2, the shown copy.
    EXPECT_EQ(other.Cell(98, 1), QStringLiteral("b3r98c1"));
    EXPECT_EQ(other.Cell(99, 1), QStringLiteral("shown99"));
    EXPECT_EQ(other.Cell(106, 1), QStringLiteral("shown106"));
}

// Entries of other owners stay; one of ours stored with another type keeps
// its value and the first such refusal is told.
TEST_F(SettingsDocument, SavingOverAPropertyListMerges)
{
    {
        // Ticks is no document key and must survive; AGC.3 and S3Popups.6 are ours but are stored
        // as strings, so both keep their values.
        plist doc(path("prefs.plist"));
        doc.root()->SetInteger("Ticks", 9);
        doc.root()->SetString("AGC.3", "kept");
        doc.root()->SetString("S3Popups.6", "kept too");
        doc.Save();
    }
    saveAs(path("prefs.plist"));

    plist doc(path("prefs.plist"));
    EXPECT_EQ(doc.root()->GetInteger("Ticks", 0), 9);
    EXPECT_EQ(doc.root()->GetString("AGC.3"), QStringLiteral("kept"));
    EXPECT_EQ(doc.root()->GetString("S3Popups.6"), QStringLiteral("kept too"));
    EXPECT_TRUE(doc.root()->Exists("ListBackUp.4"));
    // Two mismatched keys, yet one message, and the save still beeps once.
    EXPECT_EQ(ui.messages(), QStringList({"Type Mismatch: AGC.3 is a string"}));
    EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(SettingsDocument, SavingOverATextFileWritesAFreshDocument)
{
    // Bytes that do not read as a property list are replaced by a complete fresh document, with no
    // message.
    writeText(path("notes.txt"), "not a property list\n");
    saveAs(path("notes.txt"));
    EXPECT_EQ(keysIn(path("notes.txt")), DocumentKeys());
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(SettingsDocument, UnwritableTargetIsToldAndBeeps)
{
    // The folder does not exist, so the open fails; the beep count is one here as well, so a beep
    // alone does not show that a save succeeded.
    saveAs(path("no-such-folder/settings.plist"));
    EXPECT_EQ(ui.messages(), QStringList({"Could not open file for saving"}));
    EXPECT_EQ(ui.beeps(), 1);
}

// Whatever was saved comes back into every control of every tab, the banks
// and the registers, with bank A shown.
TEST_F(SettingsDocument, RoundTripRestoresEveryControl)
{
    fillBanks();
    varyDocumentControls(3);
    ctl<QComboBox>("PopBank")->setCurrentIndex(0);
    // Column 19 is cleared because a load clears those marks, as the next test shows; a mark would
    // make the snapshots differ.
    for (int r = 0; r < 107; ++r)
        listMem()->SetCell(r, 19, QString());
    saveAs(path("all.plist"));
    const QStringList saved = snapshot();

    // Every control moves away from the saved state, bank D is shown, and ASSERT_NE makes sure the
    // load has something to restore.
    varyDocumentControls(5);
    for (int b = 0; b < 5; ++b)
        bank(b)->SetCell(7, 1, QStringLiteral("changed"));
    ctl<QComboBox>("PopBank")->setCurrentIndex(3);
    ASSERT_NE(snapshot(), saved);
    loadFrom(path("all.plist"));

    EXPECT_EQ(changes(saved, snapshot()), QStringList());
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(ui.beeps(), 1); // the save's
}

// The scan edges and call channels are one set, current in the shown list:
// saved with bank C shown, they come back as shown then. A file written
// when only the shown bank's list took them still gives bank A's copy.
TEST_F(SettingsDocument, LoadShowsBankAWithTheSharedRowsAsSavedAndClearsBankMarks)
{
    fillBanks();
    // Column 19 marks in every bank, which the load must clear.
    for (int b = 0; b < 5; ++b)
        bank(b)->SetCell(4, 19, QStringLiteral("Edit"));
    ctl<QComboBox>("PopBank")->setCurrentIndex(2);
    // Bank A's stored row 100 and the shown bank C's row 100 differ, which tells which copy the
    // load puts into the shared rows.
    bank(0)->SetCell(100, 1, QStringLiteral("A's copy"));
    listMem()->SetCell(100, 1, QStringLiteral("C's copy"));
    saveAs(path("c.plist"));
    // Changed after the save, so the load must bring back the saved text and not keep the shown
    // one.
    listMem()->SetCell(100, 1, QStringLiteral("unsaved"));
    loadFrom(path("c.plist"));

    EXPECT_EQ(ctl<QComboBox>("PopBank")->currentIndex(), 0);
    EXPECT_EQ(win->CurrentBank, 0);
    EXPECT_EQ(listMem()->Cell(100, 1), QStringLiteral("C's copy"));
    // Shared rows 99 to 106 are labelled 1A to C2, so the load labels row 100 "1B".
    EXPECT_EQ(listMem()->Cell(100, 0), QStringLiteral("1B"));
    EXPECT_EQ(bank(2)->Cell(4, 1), QStringLiteral("b2r4c1"));
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(bank(b)->Cell(4, 19), QString()) << b;

    {
        // The save also wrote C's copy into bank A's entry; rewriting only that row gives a file
        // in which just bank A carries the shared rows, and the load then takes them from there.
        plist doc(path("c.plist"));
        plistDict *row = elements(*doc.root(), "ListBackUp.0")->index(100);
        ASSERT_TRUE(row);
        ASSERT_EQ(row->GetString(QStringLiteral("1")), QStringLiteral("C's copy"));
        row->SetString(QStringLiteral("1"), QStringLiteral("A's older copy"));
        doc.Save();
    }
    loadFrom(path("c.plist"));
    EXPECT_EQ(listMem()->Cell(100, 1), QStringLiteral("A's older copy"));
}

struct BadDocument {
    const char *name;
    std::function<void(plistDict &root)> spoil;
};

// Each edit breaks one check: the Application marker's value or its presence, bank C's list cut
// from 107 to 106 rows, bank A's list replaced by a string, and the register list one row short.
const BadDocument kRefused[] = {
    {"ForeignApplication", [](plistDict &r) { r.SetString("Application", "VELkram7000-MemBank"); }},
    {"NoApplication", [](plistDict &r) { r.Remove(QStringLiteral("Application")); }},
    {"ShortBankList", [](plistDict &r) { elements(r, "ListBackUp.2")->Remove(106); }},
    {"BankListNotAList", [](plistDict &r) {
         r.Remove(QStringLiteral("ListBackUp.0"));
         r.SetString("ListBackUp.0", "rows");
     }},
    {"ShortRegisterList", [](plistDict &r) { elements(r, "ListVFO.-1")->Remove(0); }},
};

class RefusedDocument : public SettingsDocument, public ::testing::WithParamInterface<BadDocument> {};

TEST_P(RefusedDocument, ChangesNothing)
{
    // The state saved (variant 1) differs from the state before the load (variant 2, bank E
    // shown), so a partial load would show in changes().
    fillBanks();
    varyDocumentControls(1);
    saveAs(path("bad.plist"));
    {
        plist doc(path("bad.plist"));
        GetParam().spoil(*doc.root());
        doc.Save();
    }
    varyDocumentControls(2);
    ctl<QComboBox>("PopBank")->setCurrentIndex(4);
    // Drops the save's beep and events, so messages() and beeps() count only the load's.
    ui.events.clear();
    const QStringList before = snapshot();

    loadFrom(path("bad.plist"));

    EXPECT_EQ(changes(before, snapshot()), QStringList());
    EXPECT_EQ(ui.messages(), QStringList({kNotOurs}));
    EXPECT_EQ(ui.beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Documents, RefusedDocument, ::testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsDocument, TextFileIsRefused)
{
    // Plain text that merely holds the marker words is refused because it does not read as a
    // property list.
    writeText(path("notes.txt"), "Application VELkram7000\n");
    const QStringList before = snapshot();
    loadFrom(path("notes.txt"));
    EXPECT_EQ(changes(before, snapshot()), QStringList());
    EXPECT_EQ(ui.messages(), QStringList({kNotOurs}));
}

TEST_F(SettingsDocument, MarkerInOtherLetterCaseIsAccepted)
{
    varyDocumentControls(1);
    saveAs(path("case.plist"));
    const QStringList saved = snapshot();
    {
        plist doc(path("case.plist"));
        // Only the letter case of the marker differs, and the load must still restore variant 1 in
        // full.
        doc.root()->SetString("Application", "velkram7000");
        doc.Save();
    }
    varyDocumentControls(2);
    loadFrom(path("case.plist"));
    EXPECT_EQ(changes(saved, snapshot()), QStringList());
}

// Entries that are missing, of another type or out of range: a missing entry
// gives the control its default, and an entry that cannot be read as the
// control's type or holds a value it cannot show leaves it as it was.
TEST_F(SettingsDocument, OddEntriesLeaveTheirControlsUsable)
{
    varyDocumentControls(1);
    saveAs(path("odd.plist"));
    {
        plist doc(path("odd.plist"));
        plistDict &r = *doc.root();
        // The register list goes, yet the registers keep their values below, unlike a missing
        // single entry.
        r.Remove(QStringLiteral("ListVFO.-1"));
        // Missing CWNumber gives EditQSO its default "1"; a missing Filterwidth.5 gives PopWidth 5
        // index 0; EditMyCall keeps the text it had before the load.
        r.Remove(QStringLiteral("CWNumber"));
        r.Remove(QStringLiteral("EditMyCall"));
        r.Remove(QStringLiteral("Filterwidth.5"));
        // Filterwidth.1 as a date and AGC.2 as a dictionary are of types that those combo boxes
        // cannot read, so both keep their indexes.
        r.Remove(QStringLiteral("Filterwidth.1"));
        r.SetDate("Filterwidth.1", QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        r.Remove(QStringLiteral("AGC.2"));
        r.AddChild("AGC.2");
        // TBW.0 = 99, AudioSlider.1 = 500 and S1Popups.0 = -1 are numbers that their controls
        // cannot show, so each control keeps its value.
        r.Remove(QStringLiteral("TBW.0"));
        r.SetInteger("TBW.0", 99);
        r.Remove(QStringLiteral("AudioSlider.1"));
        r.SetInteger("AudioSlider.1", 500);
        r.Remove(QStringLiteral("S1Popups.0"));
        r.SetInteger("S1Popups.0", -1);
        doc.Save();
    }
    varyDocumentControls(2);
    // Values that variant 2 gives, which the load must keep for every entry it cannot use.
    const QStringList registers = snapshot().filter(QRegularExpression("^ListVFO\\."));
    const QString call = ctl<QLineEdit>("EditMyCall")->text();
    const int width1 = ctl<QComboBox>("PopWidth", 1)->currentIndex();
    const int agc2 = ctl<QComboBox>("PopAGC", 2)->currentIndex();
    const int tbw0 = ctl<QComboBox>("PopupTBW", 0)->currentIndex();
    const int slider1 = ctl<QSlider>("SliderAudio", 1)->value();
    const int setup0 = ctl<QComboBox>("PopSetup1", 0)->currentIndex();

    loadFrom(path("odd.plist"));

    // None of these entries produces a message.
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(snapshot().filter(QRegularExpression("^ListVFO\\.")), registers);
    EXPECT_EQ(ctl<QLineEdit>("EditQSO")->text(), QStringLiteral("1"));
    EXPECT_EQ(ctl<QLineEdit>("EditMyCall")->text(), call);
    EXPECT_EQ(ctl<QComboBox>("PopWidth", 5)->currentIndex(), 0);
    EXPECT_EQ(ctl<QComboBox>("PopWidth", 1)->currentIndex(), width1);
    EXPECT_EQ(ctl<QComboBox>("PopAGC", 2)->currentIndex(), agc2);
    EXPECT_EQ(ctl<QComboBox>("PopupTBW", 0)->currentIndex(), tbw0);
    EXPECT_EQ(ctl<QSlider>("SliderAudio", 1)->value(), slider1);
    EXPECT_EQ(ctl<QComboBox>("PopSetup1", 0)->currentIndex(), setup0);
}

// Text keys held as a dictionary or an array leave their fields as they
// were, and the next write sends the fields' own offsets.
TEST_F(SettingsDocument, TextKeysOfAnotherTypeLeaveTheirFields)
{
    // Each text key, the field it fills (index -1 for a single field), the text set, and whether
    // the key is replaced by an array or by a dictionary.
    const struct {
        const char *key;
        const char *field;
        int index;
        const char *text;
        bool array;
    } cases[] = {
        {"EditMyCall", "EditMyCall", -1, "DL1ABC", true},
        {"EditSplitOffeset", "EditSplitOffeset", -1, "1.250", false},
        {"S1Dup.2", "EditDup", 2, "7.125", true},
        {"CWText.3", "EditCW", 3, "CFM TU", false},
    };
    for (const auto &c : cases)
        ctl<QLineEdit>(c.field, c.index)->setText(QString::fromLatin1(c.text));
    saveAs(path("typed.plist"));
    {
        plist doc(path("typed.plist"));
        for (const auto &c : cases) {
            doc.root()->Remove(QString::fromLatin1(c.key));
            if (c.array)
                doc.root()->AddArray(QString::fromLatin1(c.key));
            else
                doc.root()->AddChild(QString::fromLatin1(c.key));
        }
        doc.Save();
    }
    for (const auto &c : cases)
        ctl<QLineEdit>(c.field, c.index)->setText(QString::fromLatin1(c.text));

    loadFrom(path("typed.plist"));

    for (const auto &c : cases)
        EXPECT_EQ(ctl<QLineEdit>(c.field, c.index)->text(), QString::fromLatin1(c.text)) << c.key;
    // The write sends frames to the simulated radio; WaitFor polls until radio.received() holds
    // each frame.
    ctl<QPushButton>("PushWrite6")->click();
    // Split offset 1.250 MHz and the third duplex offset 7.125 MHz, in 100 Hz
    // units least significant first.
    for (const char *frame : {"FE FE 70 00 1A 05 00 53 00 25 01", "FE FE 70 00 1A 05 00 57 50 12 07 FD"})
        EXPECT_TRUE(WaitFor([&] { return radio.received().contains(QByteArray::fromHex(frame)); })) << frame;
}

// Text the document holds goes into a field in the form the field takes from
// the keyboard, so that the field's check holds for what is typed next. A
// number the field refuses leaves the field as it was.
TEST_F(SettingsDocument, TextTakesTheFieldsFormAndTypingStaysChecked)
{
    saveAs(path("text.plist"));
    {
        plist doc(path("text.plist"));
        // 55 lower-case characters: the field shows the first 50 upper-cased, and typing into the
        // full field adds nothing.
        doc.root()->SetString(QStringLiteral("CWText.1"), QString(55, QLatin1Char('e')));
        // A character the field does not take is dropped, leaving "QRZ", and the typed x arrives
        // upper-cased.
        doc.root()->SetString(QStringLiteral("CWText.2"), QStringLiteral("\u00C4QRZ"));
        // A letter makes the number one that EditQSO refuses, so the field keeps the 77 set below
        // and still accepts a typed digit.
        doc.root()->SetString(QStringLiteral("CWNumber"), QStringLiteral("12a345"));
        // The call is shown upper-cased without the dropped character, "DL1ABC/P01", and a typed x
        // leaves it unchanged.
        doc.root()->SetString(QStringLiteral("EditMyCall"), QStringLiteral("dl1abc/p\u00C40123"));
        doc.Save();
    }
    ctl<QLineEdit>("EditQSO")->setText(QStringLiteral("77"));
    loadFrom(path("text.plist"));
    const struct {
        const char *field;
        int index;
        QString shown;
        const char *typed;
        QString after;
    } cases[] = {
        {"EditCW", 1, QString(50, QLatin1Char('E')), "ab", QString(50, QLatin1Char('E'))},
        {"EditCW", 2, QStringLiteral("QRZ"), "x", QStringLiteral("QRZX")},
        {"EditQSO", -1, QStringLiteral("77"), "5", QStringLiteral("775")},
        {"EditMyCall", -1, QStringLiteral("DL1ABC/P01"), "x", QStringLiteral("DL1ABC/P01")},
    };
    for (const auto &c : cases) {
        QLineEdit *field = ctl<QLineEdit>(c.field, c.index);
        EXPECT_EQ(field->text(), c.shown) << c.field << c.index;
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), c.after) << c.field << c.index;
    }
}

TEST_F(SettingsDocument, CancelledLoadChangesNothing)
{
    const QStringList before = snapshot();
    // No answer is queued, so the load dialog is cancelled; nothing changes and nothing is said.
    choose("FileLoadasfromFile");
    EXPECT_EQ(changes(before, snapshot()), QStringList());
    EXPECT_EQ(ui.messages(), QStringList());
}

} // namespace
} // namespace velk::test
