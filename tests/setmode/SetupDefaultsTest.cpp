// "Save Default" and "Load Default": the tab's 71 keys in the shared
// preferences file, which keeps every other key.
#include "SetupTabFixture.h"

#include "app/Preferences.h"
#include "plist/Plist.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>

namespace velk::test {
namespace {

// Adds three helpers to the shared fixture for the Save Default and Load Default tests: reading
// the file's raw bytes, seeding keys that other tabs own, and moving a few controls off their
// Reset values.
class SetupDefaults : public SetupTabFixture {
protected:
    // Returns an empty array when the file cannot be opened. This lets tests compare the file byte
    // for byte after an action that must not touch it.
    static QByteArray fileBytes()
    {
        QFile f(PreferencesFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the port dialog and the "Audio" tab keep in the file.
    static void writeOtherKeys()
    {
        // In a fresh fixture the file does not exist yet, so after this save these three keys are
        // the whole file. A later Save Default must add its keys beside them: 71 + 3 = 74.
        plist doc(PreferencesFile());
        doc.root()->SetString(QStringLiteral("PortName"), QStringLiteral("ttyUSB3"));
        doc.root()->SetInteger(QStringLiteral("Ticks"), 4);
        doc.root()->SetInteger(QStringLiteral("AudioTXMon"), 1);
        doc.Save();
        // An ASSERT in a void helper only returns from the helper, so the calling test goes on
        // even when this save failed.
        ASSERT_FALSE(doc.error());
    }
    // Sets every control to a value of its own, different from Reset's.
    void setDistinctValues()
    {
        // Reset runs first so that every control not moved below holds a known value. The lines
        // after it then change only a few controls.
        click("PushDefault");
        pop("PopDisplay", 6)->setCurrentIndex(2);
        pop("PopSetup2", 2)->setCurrentIndex(1);
        // Item 20 of this menu is "<METER>", while Reset shows "MPW".
        pop("PopSetup2", 8)->setCurrentIndex(20);
        pop("PopSign")->setCurrentIndex(1);
        pop("PopSetup3", 6)->setCurrentIndex(0);
        slider("SliderDisplay", 4)->setValue(99);
        slider("SliderBeep")->setValue(7);
        edit("EditMyCall")->setText(QStringLiteral("DL1ABC"));
        // Text set by code keeps its form until the user leaves the field, so the round-trip test
        // can check that "0.6" comes back exactly as stored.
        edit("EditSplitOffeset")->setText(QStringLiteral("0.6"));
        edit("EditDup", 3)->setText(QStringLiteral("7.125"));
    }
};

// With no file present, a single Save writes only the tab's keys, in SetModeKeyOrder order. Each
// key is typed as integer or string according to its control's StoredAs.
TEST_F(SetupDefaults, FirstSaveWritesTheSeventyOneKeysInOrder)
{
    ASSERT_FALSE(QFile::exists(PreferencesFile()));
    click("PushSave6");

    // ui.events records every message box and beep, so an empty list means the save raised
    // neither.
    EXPECT_TRUE(ui.events.isEmpty());
    plist doc(PreferencesFile());
    ASSERT_FALSE(doc.error());
    const std::vector<const SetModeControl *> keys = SetModeKeyOrder();
    ASSERT_EQ(doc.root()->count(), 71);
    for (int i = 0; i < 71; ++i) {
        EXPECT_EQ(doc.root()->keyAt(i), keys[i]->key()) << i;
        // Every storage kind other than Integer is expected to appear as a plist string.
        const bool text = keys[i]->stored != StoredAs::Integer;
        EXPECT_EQ(doc.root()->GetType(keys[i]->key()), text ? QStringLiteral("string") : QStringLiteral("integer"));
    }
}

TEST_F(SetupDefaults, SaveThenLoadBringsBackEveryControlAndKeepsOtherKeys)
{
    writeOtherKeys();
    setDistinctValues();
    const QStringList saved = tabValues();
    click("PushSave6");
    EXPECT_TRUE(ui.events.isEmpty());

    // Loading what is already shown changes nothing.
    QSignalSpy call(edit("EditMyCall"), &QLineEdit::textChanged);
    QSignalSpy beep(slider("SliderBeep"), &QSlider::valueChanged);
    QSignalSpy sign(pop("PopSign"), &QComboBox::currentIndexChanged);
    click("PushLoad6");
    EXPECT_EQ(call.count() + beep.count() + sign.count(), 0);

    // Reset plus one extra change makes sure the tab differs from what was saved. The ASSERT_NE
    // stops the test if it does not, since the later equality would then prove nothing.
    click("PushDefault");
    pop("PopSetup2", 2)->setCurrentIndex(0);
    ASSERT_NE(tabValues(), saved);
    click("PushLoad6");
    EXPECT_EQ(tabValues(), saved);
    EXPECT_EQ(edit("EditSplitOffeset")->text(), QStringLiteral("0.6")); // as stored, not reformatted
    EXPECT_EQ(label("StaticBeep")->text(), QStringLiteral("7%"));
    EXPECT_TRUE(ui.events.isEmpty());

    plist doc(PreferencesFile());
    EXPECT_EQ(doc.root()->GetString(QStringLiteral("PortName")), QStringLiteral("ttyUSB3"));
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("Ticks")), 4);
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("AudioTXMon")), 1);
    // The count rises only by the tab's own 71 keys, so a duplicated or dropped key would change
    // it.
    EXPECT_EQ(doc.root()->count(), 74);
}

// The file holds only the other tabs' keys. The load sets sliders and pop-ups to 0 and empties the
// four EditDup fields, but leaves EditMyCall and EditSplitOffeset as they were.
TEST_F(SetupDefaults, LoadWithoutTheTabsKeysGivesTheirDefaults)
{
    writeOtherKeys();
    setDistinctValues();

    click("PushLoad6");

    EXPECT_TRUE(ui.events.isEmpty());
    // Captions 1 to 5 reading "0%" show that each display slider got 0.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(label("StaticDisplay", i)->text(), QStringLiteral("0%"));
    EXPECT_EQ(slider("SliderBeep")->value(), 0);
    EXPECT_EQ(pop("PopDisplay", 6)->currentIndex(), 0);
    EXPECT_EQ(pop("PopSetup3", 6)->currentIndex(), 0);
    EXPECT_EQ(pop("PopSign")->currentIndex(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(edit("EditDup", i)->text(), QString()) << i;
    EXPECT_EQ(edit("EditMyCall")->text(), QStringLiteral("DL1ABC"));
    EXPECT_EQ(edit("EditSplitOffeset")->text(), QStringLiteral("0.6"));
    EXPECT_FALSE(fileBytes().contains("S1Sign")); // a load never writes
}

// The file is plain text rather than a plist. Load and Save each report the same message and
// change neither the tab nor the file.
TEST_F(SetupDefaults, AFileThatIsNoPropertyListIsLeftAloneAndChangesNothing)
{
    QFile f(PreferencesFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("port=ttyUSB0\n");
    f.close();
    setDistinctValues();
    const QStringList before = tabValues();

    for (const char *button : {"PushLoad6", "PushSave6"}) {
        // The events are cleared on every pass, so each button's message is checked on its own.
        ui.events.clear();
        click(button);
        EXPECT_EQ(ui.events, QStringList{QStringLiteral("msg:Not a plist file")}) << button;
        EXPECT_EQ(tabValues(), before) << button;
        EXPECT_EQ(fileBytes(), QByteArray("port=ttyUSB0\n")) << button;
    }
}

TEST_F(SetupDefaults, TheFirstKeyThatFailsIsReported)
{
    {
        plist doc(PreferencesFile());
        // Two keys of the wrong kind, a date and an array. They check that only the first failing
        // key in order is reported.
        doc.root()->SetDate(QStringLiteral("S1Popups.3"), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));
        doc.root()->AddArray(QStringLiteral("S3Popups.6"));
        doc.Save();
        ASSERT_FALSE(doc.error());
    }
    setDistinctValues();
    // Moving this control to 2 lets the final check show that the load leaves a control whose key
    // failed as it was.
    pop("PopSetup1", 3)->setCurrentIndex(2);

    click("PushSave6");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Type Mismatch: S1Popups.3"))) << ui.messages().first().toStdString();
    plist saved(PreferencesFile());
    EXPECT_EQ(saved.root()->GetType(QStringLiteral("S1Popups.3")), QStringLiteral("date"));
    // The value 20 comes from setDistinctValues, so it can only be there if this save wrote it.
    EXPECT_EQ(saved.root()->GetInteger(QStringLiteral("S2Popups.8")), 20); // the keys after it were stored

    ui.events.clear();
    click("PushLoad6");
    ASSERT_EQ(ui.messages().size(), 1);
    // Only one message appears even though S3Popups.6 was also written as an array. The message
    // names the plist type it found.
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Type Mismatch: S1Popups.3 is a date")));
    EXPECT_EQ(pop("PopSetup1", 3)->currentIndex(), 2);
}

// Text keys held as a dictionary or an array leave their fields as they
// were; the first is reported, and the next write sends the fields' own
// offsets rather than 0.000 MHz.
TEST_F(SetupDefaults, TextKeysOfAnotherTypeLeaveTheirFields)
{
    setDistinctValues();
    click("PushSave6");
    {
        plist doc(PreferencesFile());
        for (const char *key : {"EditMyCall", "EditSplitOffeset", "S1Dup.3"})
            doc.root()->Remove(QString::fromLatin1(key));
        doc.root()->AddChild(QStringLiteral("EditMyCall"));
        doc.root()->AddArray(QStringLiteral("EditSplitOffeset"));
        doc.root()->AddChild(QStringLiteral("S1Dup.3"));
        doc.Save();
        ASSERT_FALSE(doc.error());
    }
    // The snapshot is taken after the file was edited and before the load, so any field the load
    // touched would show up in the comparison below.
    const QStringList shown = tabValues();

    click("PushLoad6");

    EXPECT_EQ(tabValues(), shown);
    // Three keys have the wrong kind, but only the first one, EditMyCall, is reported, together
    // with its type "dict".
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Illegal Type: EditMyCall is a dict")});
    EXPECT_EQ(edit("EditMyCall")->text(), QStringLiteral("DL1ABC"));
    // The write sends the text still shown in the fields. WaitFor keeps processing events until
    // the simulated store's entries 53 and 58 hold the expected bytes.
    click("PushWrite6");
    // 0.6 MHz with the minus sign, 7.125 MHz: 100 Hz units, least significant first.
    EXPECT_TRUE(WaitFor([&] { return store.value(53) == QByteArray::fromHex("00600001"); }))
        << store.value(53).toHex(' ').constData();
    EXPECT_TRUE(WaitFor([&] { return store.value(58) == QByteArray::fromHex("501207"); }))
        << store.value(58).toHex(' ').constData();
}

// Keys 21, 101 and -1 are values the controls cannot take. Each is left out, so those controls
// keep the value Reset gave them, while 60 is in range and is loaded. Every case passes without a
// message.
TEST_F(SetupDefaults, ValuesTheControlsCannotTakeAreLeftOut)
{
    setDistinctValues();
    click("PushSave6");
    {
        plist doc(PreferencesFile());
        doc.root()->SetInteger(QStringLiteral("S2Popups.8"), 21);
        doc.root()->SetInteger(QStringLiteral("DisplaySlider.4"), 101);
        doc.root()->SetInteger(QStringLiteral("S1Sign"), -1);
        doc.root()->SetInteger(QStringLiteral("S1BeepLevel"), 60);
        doc.Save();
    }
    // Reset runs before the load so each left-out value shows as Reset's: "MPW", 65 and sign index
    // 0.
    click("PushDefault");

    click("PushLoad6");

    EXPECT_EQ(pop("PopSetup2", 8)->currentText(), QStringLiteral("MPW"));
    EXPECT_EQ(slider("SliderDisplay", 4)->value(), 65);
    EXPECT_EQ(pop("PopSign")->currentIndex(), 0);
    EXPECT_EQ(slider("SliderBeep")->value(), 60);
    EXPECT_TRUE(ui.events.isEmpty());
}

} // namespace
} // namespace velk::test
