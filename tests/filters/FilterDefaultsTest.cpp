// Save Default and Load Default of both tabs in the shared preferences file.
#include "FilterTabFixture.h"

#include "plist/Plist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace velk::test {
namespace {

// Works on the preferences file directly through the plist class, both to seed keys before a load
// and to read back what a save wrote.
class FilterDefaults : public FilterTabFixture {
protected:
    QString file() const { return dir.filePath(QStringLiteral("Velkram7000.plist")); }
    // Keys another part of the program keeps in the same file.
    void writeForeignKeys()
    {
        plist doc(file());
        doc.root()->SetString(QStringLiteral("PortName"), QStringLiteral("ttyUSB0"));
        doc.root()->SetInteger(QStringLiteral("Ticks"), 3);
        doc.root()->SetBoolean(QStringLiteral("CheckXON"), true);
        doc.root()->SetString(QStringLiteral("CWText.1"), QStringLiteral("CQ DE"));
        doc.Save();
        ASSERT_FALSE(doc.error());
    }
    // Applies f to the document root and saves; a failed save fails the test with the document's
    // own message.
    template <class F>
    void edit(F f)
    {
        plist doc(file());
        f(*doc.root());
        doc.Save();
        ASSERT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    }
    // Gives an empty array when the file cannot be opened.
    QByteArray fileBytes() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

// Both save buttons write into one file that already holds four keys of another part. Each save
// must add its own keys and leave those four as they were.
TEST_F(FilterDefaults, SaveKeepsEveryOtherKeyAndLoadGivesTheValuesBack)
{
    writeForeignKeys();
    click("PushDefault2");
    tab->PopWidth(8)->setCurrentIndex(3); // a hidden SSB box keeps its state
    tab->CheckSharp(9)->setChecked(true);
    setAgcTimes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13});
    const QList<int> savedWidths = widths();
    const QString savedBoxes = boxes();
    // Box 9's check reaches the shown box 7 but not box 8, which is hidden at index 3.
    ASSERT_EQ(savedBoxes, QStringLiteral("XXX X_X"));

    click("PushSave2");
    click("Pushsave3");

    {
        plist doc(file());
        plistDict *root = doc.root();
        EXPECT_EQ(root->GetString(QStringLiteral("PortName")), QStringLiteral("ttyUSB0"));
        EXPECT_EQ(root->GetInteger(QStringLiteral("Ticks")), 3);
        EXPECT_TRUE(root->GetBoolean(QStringLiteral("CheckXON"), false));
        EXPECT_EQ(root->GetString(QStringLiteral("CWText.1")), QStringLiteral("CQ DE"));
        for (int i = 1; i <= 12; ++i) {
            // Widths and AGC indices are stored as integers for all twelve members, and shapes as
            // booleans for the six members that have a box.
            EXPECT_EQ(root->GetType(QStringLiteral("Filterwidth.%1").arg(i)), QStringLiteral("integer")) << i;
            EXPECT_EQ(root->GetType(QStringLiteral("AGC.%1").arg(i)), QStringLiteral("integer")) << i;
        }
        for (int i : {1, 2, 3, 7, 8, 9})
            EXPECT_EQ(root->GetType(QStringLiteral("Sharp.%1").arg(i)), QStringLiteral("boolean")) << i;
        EXPECT_FALSE(root->Exists(QStringLiteral("Sharp.4")));
        EXPECT_EQ(root->GetInteger(QStringLiteral("Filterwidth.8")), 3);
        EXPECT_FALSE(root->GetBoolean(QStringLiteral("Sharp.8"), true));
        EXPECT_TRUE(root->GetBoolean(QStringLiteral("Sharp.9"), false));
        EXPECT_EQ(root->GetInteger(QStringLiteral("AGC.12")), 13);
        // 34 keys: the 4 foreign ones, 12 widths, 6 shapes and 12 AGC indices.
        EXPECT_EQ(root->count(), 4 + 12 + 6 + 12);
    }

    // Scrambles widths, one shape and every AGC index before loading, so a matching result shows
    // that the loads set each control.
    setWidths({40, 40, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    tab->CheckSharp(1)->setChecked(false);
    click("PushDefault3");
    click("PushLoad2");
    click("PushLoad3");

    EXPECT_EQ(widths(), savedWidths);
    EXPECT_EQ(boxes(), savedBoxes);
    EXPECT_EQ(agcTimes(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}));
    EXPECT_TRUE(ui.events.isEmpty());
}

TEST_F(FilterDefaults, WithoutAFileLoadGivesTheFirstItemsSilentlyAndSaveCreatesIt)
{
    click("PushDefault2");
    click("PushDefault3");

    click("PushLoad2");
    click("PushLoad3");

    // With no file, the loads set every popup to index 0 and uncheck every box; at width 0 the SSB
    // boxes are hidden.
    EXPECT_EQ(widths(), QList<int>(12, 0));
    EXPECT_EQ(agcTimes(), QList<int>(12, 0));
    EXPECT_EQ(boxes(), QStringLiteral("--- ___"));
    // Loading never creates the file.
    EXPECT_FALSE(QFileInfo::exists(file()));
    EXPECT_TRUE(ui.events.isEmpty());

    click("Pushsave3");
    click("PushSave2");
    EXPECT_TRUE(ui.events.isEmpty());
    plist doc(file());
    // 30 keys: 12 AGC indices from the first save, then 12 widths and 6 shapes added by the
    // second.
    EXPECT_EQ(doc.root()->count(), 12 + 18);
}

TEST_F(FilterDefaults, AFileThatIsNoPropertyListIsReportedAndNeitherLoadedNorSavedOver)
{
    {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Filterwidth.1 = 12\n");
    }
    click("PushDefault2");
    click("PushDefault3");
    const QList<int> shownWidths = widths();
    const QList<int> shownTimes = agcTimes();

    // Each of the four buttons reports once on its own, and the checks after the loop show that
    // none of them changed a control or the file.
    for (const char *button : {"PushLoad2", "PushLoad3", "PushSave2", "Pushsave3"}) {
        ui.events.clear();
        click(button);
        EXPECT_EQ(ui.events, QStringList{QStringLiteral("msg:Not a plist file")}) << button;
    }
    EXPECT_EQ(widths(), shownWidths);
    EXPECT_EQ(boxes(), QStringLiteral("XXX ---"));
    EXPECT_EQ(agcTimes(), shownTimes);
    // The bytes are exactly the text written above, so neither save replaced the file.
    EXPECT_EQ(fileBytes(), QByteArray("Filterwidth.1 = 12\n"));
}

TEST_F(FilterDefaults, AStoredIndexWithoutAnItemLeavesItsPopUpAlone)
{
    // Index 7 is an item in every list, so each member not overridden below takes it.
    edit([](plistDict &root) {
        for (int i = 1; i <= 12; ++i) {
            root.SetInteger(QStringLiteral("Filterwidth.%1").arg(i), 7);
            root.SetInteger(QStringLiteral("AGC.%1").arg(i), 7);
        }
        // Widths 4 and 2 and AGC 10 get indices without an item: 32 is past RTTY's 32 items, -1 is
        // before any item, and 14 is past the 14 AGC items.
        root.SetInteger(QStringLiteral("Filterwidth.4"), 32); // RTTY ends at 31
        root.SetInteger(QStringLiteral("Filterwidth.2"), -1);
        root.SetInteger(QStringLiteral("AGC.10"), 14);
    });
    click("PushDefault2");
    click("PushDefault3");

    click("PushLoad2");
    click("PushLoad3");

    // Members 2 and 4 keep the built-in 9 and 28, and AGC 10 keeps its built-in 8, with no message
    // about them.
    EXPECT_EQ(widths(), QList<int>({7, 9, 7, 28, 7, 7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(agcTimes(), QList<int>({7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 7, 7}));
    EXPECT_TRUE(ui.events.isEmpty());
}

TEST_F(FilterDefaults, OfSeveralFailingKeysTheFirstIsShown)
{
    const QDateTime when(QDate(2024, 5, 1), QTime(12, 0));
    // Puts a string width, an integer shape, and a date and a dict among the AGC keys. AGC.5 is an
    // integer and so matches.
    edit([&](plistDict &root) {
        root.SetString(QStringLiteral("Filterwidth.3"), QStringLiteral("wide"));
        root.SetInteger(QStringLiteral("Sharp.9"), 1);
        root.SetDate(QStringLiteral("AGC.2"), when);
        root.SetInteger(QStringLiteral("AGC.5"), 9);
        root.AddChild(QStringLiteral("AGC.12"));
    });
    // Each button shows one message, for the first mismatching key among its own keys. AGC.2 is
    // reported before AGC.12, and Filterwidth.3 rather than Sharp.9.
    const struct {
        const char *button;
        const char *message;
    } cases[] = {
        {"PushLoad3", "Type Mismatch: AGC.2 is a date"},
        {"PushSave2", "Type Mismatch: Filterwidth.3 is a string"},
        {"Pushsave3", "Type Mismatch: AGC.2 is a date"},
    };
    for (const auto &c : cases) {
        ui.events.clear();
        click(c.button);
        EXPECT_EQ(ui.events, QStringList{QStringLiteral("msg:") + QLatin1String(c.message)}) << c.button;
    }
    // A load that fails changes no control; a save keeps the keys that did
    // not fail.
    EXPECT_EQ(agcTimes(), QList<int>(12, 0));
    // Filterwidth.4, which comes after the failing Filterwidth.3, was still written. AGC.5 now
    // holds the current index 0, and the dict at AGC.12 was not replaced.
    plist doc(file());
    EXPECT_EQ(doc.root()->GetType(QStringLiteral("Filterwidth.4")), QStringLiteral("integer"));
    EXPECT_EQ(doc.root()->GetType(QStringLiteral("AGC.12")), QStringLiteral("dict"));
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("AGC.5")), 0);
}

TEST_F(FilterDefaults, LoadedShapesFollowTheCouplingInKeyOrder)
{
    const struct {
        const char *what;
        const char *shown; // the boxes before the load
        QList<int> widths;
        std::array<bool, 6> sharp; // 1 2 3 7 8 9
        const char *boxes;
    } cases[] = {
        // Box 9 hidden and set last: its soft shape reaches the shown 7 and 8.
        {"a hidden SSB box set last", "XXX XXx", {0, 0, 0, 0, 0, 0, 34, 28, 5, 0, 0, 0},
         {false, false, false, true, true, false}, "--- --_"},
        // CW 1 and 2 are both narrow: the later key decides both.
        {"two CW filters of one class", "XXX xxx", {3, 4, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {true, false, true, false, false, false}, "--X ___"},
    };
    for (const auto &c : cases) {
        // A fresh window per case; the file is removed after TearDown, so the next case writes
        // only its own keys.
        SetUp();
        setWidths(c.widths);
        // Checking all six boxes first makes every loaded false a visible change.
        for (int i : {1, 2, 3, 7, 8, 9})
            tab->CheckSharp(i)->setChecked(true);
        // Confirms that the coupling left the boxes in the expected state before the load runs.
        ASSERT_EQ(boxes(), QString::fromLatin1(c.shown)) << c.what;
        edit([&](plistDict &root) {
            for (int i = 1; i <= 12; ++i)
                root.SetInteger(QStringLiteral("Filterwidth.%1").arg(i), c.widths.at(i - 1));
            // Shape keys are written only for the six members that have a box.
            const int members[] = {1, 2, 3, 7, 8, 9};
            for (int k = 0; k < 6; ++k)
                root.SetBoolean(QStringLiteral("Sharp.%1").arg(members[k]), c.sharp[size_t(k)]);
        });

        click("PushLoad2");

        // In the second case, Sharp.1 true checks boxes 1 and 2, Sharp.2 false unchecks both, and
        // Sharp.3 true checks the wide box 3 alone, giving "--X".
        EXPECT_EQ(boxes(), QString::fromLatin1(c.boxes)) << c.what;
        EXPECT_TRUE(ui.events.isEmpty()) << c.what;
        TearDown();
        QFile::remove(file());
    }
}

} // namespace
} // namespace velk::test
