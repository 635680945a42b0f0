// "Use": its checks, the cells it stores, and an edited channel that goes
// all the way to the transceiver.
#include "EditorFixture.h"

#include "platform/Events.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace velk::test {
namespace {

using Use = EditorFixture;

// Cells for columns 1 to 19 of the row under test, joined by '|': name OLD, frequency 145000.000,
// mode FM, and an empty column 19, so "Edit" there can only come from a stored Use.
const char *const kOld = "OLD|145000.000|FM|1|Off|Off|Off|-||Off|Off||||||||";

TEST_F(Use, ChecksTheFrequenciesInOrder)
{
    // Each case rewrites a row, loads it, applies the steps and presses Use; message is the one
    // expected text, and beep says whether a beep comes before it. Rows 105 and 106 accept only
    // 144000.000 to 148000.999 and 430000.000 to 460000.999 and refuse with a beep; row 0 refuses
    // below 30.000 without one. On row 0 the name Blank lets an empty or ".000" frequency through,
    // "bLANK" even "abc", but not 29.999, and "_Blank" gets no pass. On row 105 a Blank without a
    // frequency is still refused for its band.
    const struct {
        int row;
        const char *steps;
        const char *message; // nullptr: stored
        bool beep;
    } cases[] = {
        {105, "EditQRG1=144000.000", nullptr, false},
        {105, "EditQRG1=148000.999", nullptr, false},
        {105, "EditQRG1=143999.999", "C1 can be used for 2m only !", true},
        {105, "EditQRG1=148001.000", "C1 can be used for 2m only !", true},
        {105, "EditName=Blank EditQRG1=", "C1 can be used for 2m only !", true},
        {106, "EditQRG1=430000.000", nullptr, false},
        {106, "EditQRG1=460000.999", nullptr, false},
        {106, "EditQRG1=460001.000", "C2 can be used for 70cm only !", true},
        {106, "EditQRG1=429999.999", "C2 can be used for 70cm only !", true},
        {0, "EditQRG1=30.000", nullptr, false},
        {0, "EditQRG1=29.999", "Enter a valid Frequency!", false},
        {0, "EditQRG1=", "Enter a valid Frequency!", false},
        {0, "EditName=Blank EditQRG1=", nullptr, false},
        {0, "EditName=Blank EditQRG1=.000", nullptr, false},
        {0, "EditName=Blank EditQRG1=29.999", "Enter a valid Frequency!", false},
        {0, "EditName=bLANK EditQRG1=abc", nullptr, false},
        {0, "EditName=_Blank EditQRG1=", "Enter a valid Frequency!", false},
        {0, "EditName=_Blank EditQRG1=7050.000", nullptr, false},
        {104, "EditQRG1=999999.000", nullptr, false},
        {0, "CheckSplit=on EditQRG2=", "Enter a valid Splitfrequency!", false},
        {0, "EditName=Blank EditQRG1= CheckSplit=on EditQRG2=29.9", "Enter a valid Splitfrequency!", false},
        {0, "CheckSplit=on EditQRG2=30", nullptr, false},
        {105, "EditQRG1=7050 CheckSplit=on EditQRG2=", "C1 can be used for 2m only !", true},
    };
    for (const auto &c : cases) {
        // Clears whatever selection the previous case left before the row is rewritten and loaded
        // again.
        list()->SetListIndex(-1);
        setRow(c.row, QString::fromLatin1(kOld));
        load(c.row);
        apply(QString::fromLatin1(c.steps));
        // Taken after the steps and before Use, so a refused Use must leave every cell of the row
        // as it was.
        const QStringList before = rowCells(c.row);
        button("PushUse1")->click();
        QStringList events;
        // A beep, when expected, is recorded before the message; the whole list is compared, so an
        // extra or missing event fails the case.
        if (c.beep)
            events << QStringLiteral("beep");
        if (c.message)
            events << QStringLiteral("msg:") + QString::fromLatin1(c.message);
        EXPECT_EQ(ui.events, events) << c.row << " " << c.steps;
        // Refused: the row is untouched. Stored: column 19 reads "Edit".
        if (c.message)
            EXPECT_EQ(rowCells(c.row), before) << c.row << " " << c.steps;
        else
            EXPECT_EQ(list()->Cell(c.row, 19), QStringLiteral("Edit")) << c.row << " " << c.steps;
    }
}

TEST_F(Use, StoresTheEditorIntoTheSelectedRow)
{
    // Each case gives the expected columns 1 to 19 after Use. An empty frequency with a name of
    // blank in any letter case empties columns 2 to 18; a mode other than FM puts "-" in columns 5
    // to 8; underscores around a name are dropped, as "__AB_" becoming "AB" shows.
    const struct {
        const char *what;
        const char *steps;
        const char *cells; // columns 1 to 19
    } cases[] = {
        {"an FM channel with tones and duplex",
         "EditName=RPT EditQRG1=145600.000 PopMode1=FM PopFilter1=2 PopRXSub1=88.5 PopDup=DUP- CheckScan=on",
         "RPT|145600.000|FM|2|88.5|88.5|Off|023|DUP-|On|Off||||||||Edit"},
        {"DTCS with its code", "EditQRG1=145500.000 PopMode1=FM PopDTCS1=RN PopCode1=754",
         "OLD|145500.000|FM|1|Off|Off|RN|754||Off|Off||||||||Edit"},
        {"FM without a code chosen", "PopMode1=FM PopDTCS1=NR PopDTCS1=Off PopMode1=USB PopMode1=FM",
         "OLD|145000.000|FM|1|Off|Off|Off|||Off|Off||||||||Edit"},
        {"a mode that is not FM", "PopMode1=USB PopDup=DUP- EditQRG1=14200.000",
         "OLD|14200.000|USB|1|-|-|-|-|DUP-|Off|Off||||||||Edit"},
        {"a trimmed name", "EditName=__AB_", "AB|145000.000|FM|1|Off|Off|Off|023||Off|Off||||||||Edit"},
        {"a blank in small letters", "EditName=blank PopMode1=USB CheckScan=on EditQRG1=",
         "blank" "||||||||||||||||||" "Edit"},
        {"a blank with the field's form of no frequency", "EditName=BLANK EditQRG1=.000",
         "BLANK" "||||||||||||||||||" "Edit"},
        {"the name Blank with a frequency", "EditName=Blank PopMode1=USB",
         "Blank|145000.000|USB|1|-|-|-|-||Off|Off||||||||Edit"},
        {"split to FM with a tone",
         "PopMode1=USB CheckSplit=on EditQRG2=145600.000 PopMode2=FM PopFilter2=3 PopTXSub2=100.0 PopCode2=",
         "OLD|145000.000|USB|1|-|-|-|-||Off|On|145600.000|FM|3|Off|100.0|Off||Edit"},
        {"split switched off again", "CheckSplit=on EditQRG2=145600.000 CheckSplit=off",
         "OLD|145000.000|FM|1|Off|Off|Off|023||Off|Off||||||||Edit"},
    };
    for (const auto &c : cases) {
        // A blank row first, so every case starts from the same editor.
        load(8);
        // Row 7 gets kOld after the blank row 8 was loaded, then is loaded itself, so the steps
        // start from kOld's values.
        setRow(7, QString::fromLatin1(kOld));
        load(7);
        apply(QString::fromLatin1(c.steps));
        button("PushUse1")->click();
        EXPECT_EQ(rowCells(7).mid(1).join(QLatin1Char('|')), QString::fromLatin1(c.cells)) << c.what;
        // Use must keep "8" in column 0 of row 7 and leave row 7 selected.
        EXPECT_EQ(list()->Cell(7, 0), QStringLiteral("8")) << c.what;
        EXPECT_EQ(list()->ListIndex(), 7) << c.what;
    }
}

TEST_F(Use, SplitChannelKeepsItsTransmitSideWhenOnlyTheNameChanges)
{
    // Row 3 is loaded first with a different transmit side, so the stored row shows that loading
    // row 4 replaced those values.
    const QString split = QStringLiteral("SPL|145000.000|FM|1|Off|Off|Off|-||Off|On|435000.000|FM|2|Off|Off|RR|612|");
    setRow(3, QStringLiteral("OTHER|50000.000|FM|3|Off|100.0|Off|-||Off|On|51000.000|FM|1|Off|88.5|Off|-|"));
    setRow(4, split);
    load(3);
    load(4);
    apply(QStringLiteral("EditName=RENAMED"));
    button("PushUse1")->click();
    // Only the name and column 19 change, apart from column 8, whose "-" comes back empty.
    EXPECT_EQ(rowCells(4).mid(1).join(QLatin1Char('|')),
              QStringLiteral("RENAMED|145000.000|FM|1|Off|Off|Off|||Off|On|435000.000|FM|2|Off|Off|RR|612|Edit"));
}

// A channel in use named "Blank" loads with its name; the "Blank " button
// then empties the row on "Use", also when the emptied frequency field had
// the focus and shows ".000" by the time the row is stored.
TEST_F(Use, BlankButtonEmptiesAChannelNamedBlank)
{
    activate();
    // The second pass moves the focus into the frequency field after Blank is pressed, just before
    // Use.
    for (const bool focused : {false, true}) {
        list()->SetListIndex(-1);
        setRow(6, QStringLiteral("Blank|145000.000|FM|1|Off|Off|Off|-||On|Off||||||||"));
        load(6);
        ASSERT_EQ(edit("EditName")->text(), QStringLiteral("Blank"));
        button("PushBlank")->click();
        if (focused)
            edit("EditQRG1")->setFocus();
        button("PushUse1")->click();
        if (focused) {
            ASSERT_EQ(edit("EditQRG1")->text(), QStringLiteral(".000"));
        }
        EXPECT_EQ(rowCells(6).mid(1).join(QLatin1Char('|')), QStringLiteral("Blank||||||||||||||||||Edit")) << focused;
        // The emptied frequency is not refused: no beep and no message.
        EXPECT_TRUE(ui.events.isEmpty()) << focused;
    }
}

TEST_F(Use, FormatsAFrequencyThatStillHasTheFocus)
{
    activate();
    load(0);
    edit("EditQRG1")->setFocus();
    // Text still in a focused field: Use must format "7050" as "7050.000" in column 2 and move the
    // focus to the list.
    edit("EditQRG1")->setText(QStringLiteral("7050"));
    apply(QStringLiteral("EditName=CW"));
    button("PushUse1")->click();
    EXPECT_EQ(list()->Cell(0, 2), QStringLiteral("7050.000"));
    EXPECT_TRUE(list()->hasFocus());
}

TEST_F(Use, EditedChannelReachesTheTransceiver)
{
    openPort();
    list()->SetListIndex(4);
    apply(QStringLiteral("EditName=LOCAL EditQRG1=145600.000 PopMode1=FM PopRXSub1=88.5 PopDup=DUP- CheckScan=on"));
    button("PushUse1")->click();
    const QStringList stored = rowCells(4);
    // The stored row is kept as the reference for the read-back below.
    ASSERT_EQ(stored[19], QStringLiteral("Edit"));

    button("PushWrite1")->click();
    ASSERT_TRUE(WaitForAnswers(radio));
    // The record taken from the simulated store must have the store's fixed size and end with the
    // name padded with spaces to nine bytes.
    const QByteArray record = store.record(1, 5);
    ASSERT_EQ(record.size(), SimulatedMemoryStore::kRecordBytes);
    EXPECT_EQ(record.right(9), QByteArray("LOCAL    "));
    // A successful write clears the "Edit" mark in column 19.
    EXPECT_TRUE(list()->Cell(4, 19).isEmpty());

    // The row is overwritten so the read must refill it; the wait ends once column 1 no longer
    // reads "gone".
    setRow(4, QStringLiteral("gone"));
    button("PushRead1")->click();
    ASSERT_TRUE(WaitFor([&] { return list()->Cell(4, 1) != QStringLiteral("gone"); }));
    QStringList want = stored;
    want[8] = QStringLiteral("-"); // a code goes out only with DTCS on
    want[19].clear();
    EXPECT_EQ(rowCells(4), want);
}

} // namespace
} // namespace velk::test
