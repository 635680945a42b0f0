// "Save Default" and "Load Default": the tab's seventeen keys in the shared
// preferences file, every other key kept.
#include "AudioTabFixture.h"

#include "app/Preferences.h"
#include "platform/Paths.h"
#include "plist/Plist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <string>

namespace velk::test {
namespace {

// Opening of every preferences file the tests write: an XML declaration, the property-list doctype
// and an open root dict, which kTail closes.
const QString kHead = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                     "<plist version=\"1.0\">\n<dict>\n");
const QString kTail = QStringLiteral("</dict>\n</plist>\n");

// The port settings and another tab's keys, which a save must keep.
const QString kOthers = QStringLiteral("\t<key>PortName</key>\n\t<string>ttyUSB0</string>\n"
                                       "\t<key>Ticks</key>\n\t<integer>4</integer>\n"
                                       "\t<key>CWText.1</key>\n\t<string>CQ CQ DE</string>\n");

// Builds one key and its value with the type used as both the opening and the closing tag; for
// example, entry("Ticks", "integer", "4") gives "\t<key>Ticks</key>\n\t<integer>4</integer>\n".
QString entry(const char *key, const char *type, const char *value)
{
    return QStringLiteral("\t<key>%1</key>\n\t<%2>%3</%2>\n").arg(QString::fromLatin1(key), QString::fromLatin1(type),
                                                              QString::fromLatin1(value));
}

// The tab's keys holding these values, but for the keys the changes name.
QString audioEntries(const std::array<int, kAudioItemCount> &v, const std::map<std::string, QString> &changes = {})
{
    // Keys are written in kAudioKeyOrder, while v and kAudioItems are both indexed by item
    // position, so the same position picks both the key and its value.
    QString text;
    for (int position : kAudioKeyOrder) {
        const char *key = kAudioItems[size_t(position)].key;
        const auto changed = changes.find(key);
        // A change replaces the key's whole text, so it can carry another type or, as an empty
        // string, drop the key from the file altogether.
        if (changed != changes.end())
            text += changed->second;
        else
            text += entry(key, "integer", QByteArray::number(v[size_t(position)]).constData());
    }
    return text;
}

// Gives the tests raw access to the preferences file in the fixture's temporary folder, so a file
// can be planted before a click and compared byte for byte after it.
class AudioDefaults : public AudioTabFixture {
protected:
    void writeFile(const QString &entries) { writeRaw((kHead + entries + kTail).toUtf8()); }
    void writeRaw(const QByteArray &bytes)
    {
        QFile f(PreferencesFile());
        // An assertion here ends only this helper on failure; the calling test keeps running.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray fileBytes() const
    {
        QFile f(PreferencesFile());
        // A missing or unreadable file reads as an empty array, so the load cases with no file
        // still have a before and after to compare.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(AudioDefaults, SaveThenLoadGivesEveryValueBackAndKeepsTheOtherKeys)
{
    // One audio key already in the file makes the save overwrite an existing entry as well as add
    // the missing ones.
    writeFile(kOthers + entry("TBW.0", "integer", "3"));
    setValues(kSomeValues);

    click("PushSave7");
    // Setting every control to zero before the load makes each value in kSomeValues something the
    // load must put back.
    setValues({});
    click("PushLoad7");

    EXPECT_EQ(values(), kSomeValues);
    EXPECT_TRUE(ui.events.isEmpty()) << ui.events.join(QLatin1Char(',')).toStdString();
    // The file is read back directly, independent of the load, to check that the three foreign
    // keys kept their values and types.
    plist doc(PreferencesFile());
    EXPECT_EQ(doc.root()->GetString(QStringLiteral("PortName")), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("Ticks")), 4);
    EXPECT_EQ(doc.root()->GetString(QStringLiteral("CWText.1")), QStringLiteral("CQ CQ DE"));
    for (int i = 0; i < kAudioItemCount; ++i) {
        const QString key = QString::fromLatin1(kAudioItems[size_t(i)].key);
        EXPECT_EQ(doc.root()->GetType(key), QStringLiteral("integer")) << i;
        EXPECT_EQ(doc.root()->GetInteger(key), kSomeValues[size_t(i)]) << i;
    }
}

TEST_F(AudioDefaults, SaveCreatesAMissingFileWithoutAMessage)
{
    // SetUp cleared the message about the missing file, so this test starts with no file at all.
    ASSERT_FALSE(QFileInfo::exists(PreferencesFile()));
    // Reset first so the saved values are the defaults: AudioCWLimit is item 16 with default 1,
    // and AudioSlider.3 is item 10 with default 2.
    click("PushDefault7");
    click("PushSave7");
    EXPECT_TRUE(ui.events.isEmpty());
    plist doc(PreferencesFile());
    EXPECT_FALSE(doc.error());
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("AudioCWLimit")), 1);
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("AudioSlider.3")), 2);
}

TEST_F(AudioDefaults, LoadSetsWhatTheFileHoldsAndLeavesWhatItCannot)
{
    // What the controls hold before each load.
    const std::array<int, kAudioItemCount> shifted{3, 3, 3, 3, 3, 3, 2, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1};
    // A missing file loads as all zeros, with no message.
    const std::array<int, kAudioItemCount> zero{};
    std::array<int, kAudioItemCount> noVox = kSomeValues;
    // A missing AudioVOX key sets item 15 to zero rather than leaving the starting 1.
    noVox[15] = 0;
    std::array<int, kAudioItemCount> outOfRange = kSomeValues;
    // The five keys the out-of-range case spoils (TBW.0, TBW.6, AudioSlider.3, AudioSlider.5,
    // AudioCWLimit) keep their starting values, while every other control takes the file's value.
    for (int i : {0, 6, 10, 12, 16})
        outOfRange[size_t(i)] = shifted[size_t(i)];
    std::array<int, kAudioItemCount> textual = kSomeValues;
    // AudioSlider.0 is item 7; its value written as the string "30" still loads as 30.
    textual[7] = 30;
    const struct {
        const char *what;
        bool exists;
        QString entries;
        std::array<int, kAudioItemCount> expected;
        const char *message; // nullptr: none
    } cases[] = {
        {"missing file", false, {}, zero, nullptr},
        {"all keys", true, kOthers + audioEntries(kSomeValues), kSomeValues, nullptr},
        {"no AudioVOX", true, audioEntries(kSomeValues, {{"AudioVOX", {}}}), noVox, nullptr},
        {"text entry", true, audioEntries(kSomeValues, {{"AudioSlider.0", entry("AudioSlider.0", "string", "30")}}),
         textual, nullptr},
        {"values out of range", true,
         audioEntries(kSomeValues, {{"TBW.0", entry("TBW.0", "integer", "4")},
                                    {"TBW.6", entry("TBW.6", "integer", "-1")},
                                    {"AudioSlider.3", entry("AudioSlider.3", "integer", "21")},
                                    {"AudioSlider.5", entry("AudioSlider.5", "integer", "255")},
                                    {"AudioCWLimit", entry("AudioCWLimit", "integer", "2")}}),
         outOfRange, nullptr},
        {"a date", true,
         audioEntries(kSomeValues, {{"AudioSlider.2", entry("AudioSlider.2", "date", "2007-03-07T10:00:00Z")}}),
         shifted, "Type Mismatch: AudioSlider.2 is a date"},
        {"a dictionary and a date", true,
         audioEntries(kSomeValues, {{"TBW.4", QStringLiteral("\t<key>TBW.4</key>\n\t<dict>\n\t</dict>\n")},
                                    {"AudioVOX", entry("AudioVOX", "date", "2007-03-07T10:00:00Z")}}),
         shifted, "Illegal Type: TBW.4 is a dict"},
    };
    // Each case starts from no file, so a case without entries tests the missing file and no case
    // sees what an earlier one left.
    for (const auto &c : cases) {
        QFile::remove(PreferencesFile());
        if (c.exists)
            writeFile(c.entries);
        const QByteArray before = fileBytes();
        setValues(shifted);
        // Clearing events here means only this load's message is compared; setValues may also
        // raise events.
        ui.events.clear();

        click("PushLoad7");

        EXPECT_EQ(values(), c.expected) << c.what;
        // In the two bad-type cases, the load changes no control and shows only one message, for
        // the first bad key, even though the second case holds two bad keys.
        EXPECT_EQ(ui.messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList()) << c.what;
        EXPECT_EQ(ui.beeps(), 0) << c.what;
        EXPECT_EQ(fileBytes(), before) << c.what; // a load never writes
    }
}

TEST_F(AudioDefaults, SaveShowsTheFirstOfSeveralFailuresAndStoresTheRest)
{
    // Two keys of the wrong type: the save should report only the first one, keep both keys as
    // they are, and still write every other audio key.
    writeFile(kOthers + entry("TBW.2", "string", "x") + entry("AudioVOX", "date", "2007-03-07T10:00:00Z"));
    setValues(kSomeValues);

    click("PushSave7");

    EXPECT_EQ(ui.events, QStringList{QStringLiteral("msg:Type Mismatch: TBW.2 is a string")});
    plist doc(PreferencesFile());
    EXPECT_EQ(doc.root()->GetType(QStringLiteral("TBW.2")), QStringLiteral("string"));
    EXPECT_EQ(doc.root()->GetType(QStringLiteral("AudioVOX")), QStringLiteral("date"));
    // TBW.3 and AudioComp, which are items 3 and 13, were written despite the earlier failures.
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("TBW.3")), kSomeValues[3]);
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("AudioComp")), kSomeValues[13]);
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("Ticks")), 4);
}

TEST_F(AudioDefaults, AFileThatIsNoPropertyListIsNeitherWrittenNorLoaded)
{
    // Plain text that is no property list; both the save and the load must refuse it.
    const QByteArray notAPlist("port=ttyUSB0\nticks=4\n");
    writeRaw(notAPlist);
    setValues(kSomeValues);

    click("PushSave7");
    click("PushLoad7");

    // Each click produces its own message, and the file is neither rewritten nor read into the
    // controls.
    EXPECT_EQ(ui.events, QStringList({"msg:Not a plist file", "msg:Not a plist file"}));
    EXPECT_EQ(fileBytes(), notAPlist);
    EXPECT_EQ(values(), kSomeValues);
}

TEST_F(AudioDefaults, SaveIntoAFolderThatCannotBeWrittenTellsTheUser)
{
    // A missing folder is made; one below a plain file cannot be.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    // Opening for writing creates the empty file, and closing it leaves it on disk to block the
    // folder below.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetPreferencesFolder(dir.filePath(QStringLiteral("blocker/deeper")));
    click("PushSave7");
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("msg:Could not open file for saving")});
    // The failed save leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(PreferencesFile()));
}

} // namespace
} // namespace velk::test
