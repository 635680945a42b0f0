// The shape coupling run by every change of a width or a shape, and the two
// Reset buttons.
#include "FilterTabFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>

namespace velk::test {
namespace {

// Changes the tab only through its controls, so every change runs the same coupling that a user's
// change would run.
class FilterCoupling : public FilterTabFixture {
protected:
    // Steps such as "w7=34" (PopWidth 7 to index 34), "s2=0" (CheckSharp 2
    // unchecked) or "reset", each set as the user would.
    void run(const QString &steps)
    {
        // Empty parts are skipped, so an empty string or repeated spaces run no step.
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("reset")) {
                click("PushDefault2");
                continue;
            }
            // The leading letter is dropped and the rest split at "=": "w7=34" gives member 7 and
            // index 34.
            const QStringList parts = step.mid(1).split(QLatin1Char('='));
            const int member = parts.at(0).toInt();
            const int value = parts.at(1).toInt();
            // Any step that does not start with 'w' is a shape step, and any value other than 0
            // checks the box.
            if (step.startsWith(QLatin1Char('w')))
                tab->PopWidth(member)->setCurrentIndex(value);
            else
                tab->CheckSharp(member)->setChecked(value != 0);
        }
    }
    // Counts every change event of the filter tab's controls.
    int watchChanges()
    {
        // CheckSharp returns null for members without a box, so only the boxes that exist get a
        // toggled connection. The count returned is taken before any watched change, as the
        // baseline to compare with later.
        for (int i = 1; i <= 12; ++i) {
            QObject::connect(tab->PopWidth(i), &QComboBox::currentIndexChanged, [this] { ++changes; });
            if (QCheckBox *box = tab->CheckSharp(i))
                QObject::connect(box, &QCheckBox::toggled, [this] { ++changes; });
        }
        return changes;
    }
    int changes = 0;
};

const char *const kCw = "w1=16 w2=9 w3=4 s1=1 s2=1"; // 1200, 500, 250 Hz, all sharp
const char *const kSsb = "w7=34 w8=28 w9=22";        // 3000, 2400, 1800 Hz, shown, soft

TEST_F(FilterCoupling, ShapesFollowTheirWidthClassAndTheShownSsbBoxes)
{
    // Each case gives the rule it shows, the steps that build the state, the steps under test, and
    // the boxes expected after them.
    const struct {
        const char *what;
        QString setup;
        const char *action;
        const char *boxes; // 1 2 3, 7 8 9
    } cases[] = {
        {"a CW shape reaches the other filter of its class", kCw, "", "XXX ___"},
        {"unchecking the 500 Hz filter leaves the 1200 Hz one", kCw, "s2=0", "X-- ___"},
        {"a CW filter turned narrow takes its new class's shape", QString::fromLatin1(kCw) + " s2=0", "w1=7",
         "--- ___"},
        {"a width within its class changes no shape", kCw, "w1=19", "XXX ___"},
        {"three wide CW filters share one shape", "w1=16 w2=20 w3=30", "s3=1", "XXX ___"},
        {"a wide SSB width shows its box", "", "w7=10", "--- -__"},
        {"a narrow SSB width hides it again", "w7=10", "w7=9", "--- ___"},
        {"an SSB shape reaches every shown SSB box", kSsb, "s7=1", "--- XXX"},
        {"a hidden SSB box keeps its shape", QString::fromLatin1(kSsb) + " s7=1", "w9=9", "--- XXx"},
        {"and is not changed while hidden", QString::fromLatin1(kSsb) + " s7=1 w9=9", "s7=0", "--- --x"},
        {"a box shown again takes the shown boxes' shape", QString::fromLatin1(kSsb) + " s7=1 w9=9 s7=0", "w9=28",
         "--- ---"},
        {"with no SSB box shown a box shows with its own shape", "s8=1", "w8=10", "--- _X_"},
        {"a shape set into a hidden box reaches the shown ones", "w7=34 w8=28", "s9=1", "--- XXx"},
        {"RTTY and AM widths change no box", "w1=16 s1=1 w7=34", "w4=20 w10=30 w6=0 w12=49", "X-- -__"},
        {"Reset from the start", "", "reset", "XXX ---"},
        {"Reset from any state", "w1=3 s1=1 w8=40 s8=1 s9=1 w3=35", "reset", "XXX ---"},
    };
    // Each case gets a fresh window and preferences folder through SetUp and TearDown, so no case
    // inherits another case's boxes.
    for (const auto &c : cases) {
        SetUp();
        run(c.setup);
        run(QString::fromLatin1(c.action));
        EXPECT_EQ(boxes(), QString::fromLatin1(c.boxes)) << c.what;
        TearDown();
    }
}

TEST_F(FilterCoupling, ResetSetsTheBuiltInWidthsAndASecondResetChangesNothing)
{
    // Moves widths of three rows and an SSB shape away from the built-in values, so the first
    // Reset has something to change.
    run("w2=40 w5=0 w11=3 s7=1");
    click("PushDefault2");
    EXPECT_EQ(widths(), QList<int>({16, 9, 4, 28, 9, 4, 34, 28, 22, 44, 29, 14}));
    EXPECT_EQ(boxes(), QStringLiteral("XXX ---"));

    // Qt emits these signals only when a value really changes. An unchanged count therefore shows
    // that the second Reset found every control already at its target.
    const int before = watchChanges();
    click("PushDefault2");
    EXPECT_EQ(changes, before);
    EXPECT_EQ(boxes(), QStringLiteral("XXX ---"));
}

TEST_F(FilterCoupling, AgcResetSetsTheBuiltInTimeConstantsOnly)
{
    // Every index differs from its built-in value, so each popup must move on reset.
    setAgcTimes({13, 13, 13, 0, 0, 0, 7, 7, 7, 1, 2, 3});
    const QList<int> widthsBefore = widths();
    click("PushDefault3");
    EXPECT_EQ(agcTimes(), QList<int>({1, 4, 6, 1, 4, 6, 3, 8, 13, 8, 10, 12}));
    EXPECT_EQ(widths(), widthsBefore);
    // The AGC reset sends no frame to the radio and writes no preferences file.
    EXPECT_TRUE(radio.received().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Velkram7000.plist"))));
}

TEST_F(FilterCoupling, RepliesRunTheCouplingAndValuesPastTheListChangeNothing)
{
    openPort();
    const auto reply = [&](const char *body) {
        // Replies carry the addresses swapped, 00 then 70, against the FE FE 70 00 of the frames
        // the program sends. Each reply is waited for, so it is parsed before the next one changes
        // the context.
        radio.send(QByteArray::fromHex(QByteArray("FEFE0070") + QByteArray(body).replace(' ', "") + "FD"));
        ASSERT_TRUE(WaitForAnswers(radio));
    };
    // "06 01 03" sets mode 1, filter 3 in the context, so the width that follows lands on member 9
    // and shows its box.
    reply("06 01 03");
    reply("1A 03 34");
    EXPECT_EQ(tab->PopWidth(9)->currentIndex(), 34);
    EXPECT_EQ(boxes(), QStringLiteral("--- __-"));
    reply("1A 07 00"); // the SSB shape, then an SSB box shown beside it
    reply("06 01 01");
    reply("1A 03 10");
    EXPECT_EQ(boxes(), QStringLiteral("--- X_X"));
    // Index 41 has no item in the 41-item SSB list, so member 7 keeps 10.
    reply("1A 03 41"); // past the SSB list
    EXPECT_EQ(tab->PopWidth(7)->currentIndex(), 10);
    reply("06 02 02");
    // In mode 2 a shape reply has no member, so the boxes stay as they were.
    reply("1A 07 00"); // AM has no shape
    reply("1A 03 49");
    EXPECT_EQ(tab->PopWidth(11)->currentIndex(), 49);
    EXPECT_EQ(boxes(), QStringLiteral("--- X_X"));
    // Neither ignored reply raised a message or a beep.
    EXPECT_TRUE(ui.events.isEmpty());
}

} // namespace
} // namespace velk::test
