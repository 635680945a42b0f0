// Save Default and Load Default of the CW/RTTY tab in "Velkram7000.plist".
#include "CwTabFixture.h"

#include "app/Preferences.h"
#include "plist/Plist.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace velk::test {
namespace {

// What snapshot() shows after Load with no preferences file: every pop-up on row 0 and every keyer
// memory empty, while EditQSO shows 1.
const QStringList kAllFirstRows = {
    "EditCW.1=", "EditCW.2=", "EditCW.3=", "EditCW.4=", "PopPitch=0", "PopBK=0", "PopSync=0", "PopSide=0",
    "PopCWAbv=0", "PopInc=0", "EditQSO=1", "PopBKDelay=0", "PopRepeat=0", "PopRatio=0", "PopRise=0",
    "PopPolartity=0", "PopKeyerType=0", "PopUpDown=0", "PopUSOS=0", "PopNewLine=0", "PopTwin=0", "PopMark=0",
    "PopShift=0", "PopRTTYKey=0",
};

// Adds preference-file helpers to the CW tab fixture. Each test has its own temporary folder, so
// files written here never outlive the test.
class CwDefaults : public CwTabFixture {
protected:
    // Truncates the preferences file and writes exactly these bytes. A failed ASSERT inside a void
    // helper ends only this helper, not the calling test.
    void writeFile(const QByteArray &bytes)
    {
        QFile f(PreferencesFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Wraps raw key/value entries in the XML property-list prolog, the plist element and the root
    // dict, so a test writes only the entries it cares about.
    void writePreferences(const QByteArray &entries)
    {
        writeFile(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                             "<plist version=\"1.0\">\n<dict>\n")
                  + entries + "</dict>\n</plist>\n");
    }
    // An absent or unreadable file gives an empty array, so comparing with expected bytes also
    // catches a file that was never created.
    QByteArray fileBytes() const
    {
        QFile f(PreferencesFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every control away from its reset value.
    void changeEverything()
    {
        for (int n = 1; n <= 4; ++n)
            edit("EditCW", n)->setText(QStringLiteral("CHANGED"));
        edit("EditQSO")->setText(QStringLiteral("9"));
        // Toggling between rows 0 and 1 moves each pop-up off whatever row it is on, so every
        // pop-up has changed afterwards, wherever it started.
        for (const char *name : {"PopPitch", "PopBK", "PopSync", "PopSide", "PopCWAbv", "PopInc", "PopBKDelay",
                                 "PopRepeat", "PopRatio", "PopRise", "PopPolartity", "PopKeyerType", "PopUpDown",
                                 "PopUSOS", "PopNewLine", "PopTwin", "PopMark", "PopShift", "PopRTTYKey"})
            pop(name)->setCurrentIndex(pop(name)->currentIndex() == 0 ? 1 : 0);
    }
};

// Save writes the tab's keys into an existing file without dropping the other keys, replacing
// CWPitch's stored 7. Load then restores every control.
TEST_F(CwDefaults, SavedValuesComeBackAndOtherKeysStay)
{
    writePreferences("\t<key>PortName</key>\n\t<string>/dev/ttyUSB0</string>\n"
                     "\t<key>Ticks</key>\n\t<integer>4</integer>\n"
                     "\t<key>S1TXMon</key>\n\t<integer>1</integer>\n"
                     "\t<key>CWPitch</key>\n\t<integer>7</integer>\n");
    // Reset first, so the saved state is the built-in defaults plus the two changes below.
    click("PushDefault4");
    // The leading blank survives the round trip, because the file keeps the field's text as shown.
    edit("EditCW", 2)->setText(QStringLiteral(" UR 5NN* BK"));
    pop("PopBKDelay")->setCurrentIndex(110);
    const QStringList saved = snapshot();

    click("PushSave4");
    changeEverything();
    // Guards the test's meaning: had nothing changed, the restored snapshot would match trivially.
    ASSERT_NE(snapshot(), saved);
    click("PushLoad4");

    EXPECT_EQ(snapshot(), saved);
    EXPECT_EQ(edit("EditCW", 2)->text(), QStringLiteral(" UR 5NN* BK"));
    // Reset shows EditQSO as "001", and Load gives that same text back.
    EXPECT_EQ(edit("EditQSO")->text(), QStringLiteral("001"));
    plist doc(PreferencesFile());
    EXPECT_EQ(doc.root()->GetString(QStringLiteral("PortName")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("Ticks")), 4);
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("S1TXMon")), 1);
    // Pop-ups are stored as row numbers. PopPitch's reset row 60 replaces the 7, and PopInc's row
    // 1 is stored as CWInc 1.
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("CWPitch")), 60);
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("CWInc")), 1);
    // The number field is kept as a string, while list rows such as PopBKDelay's are integers.
    EXPECT_EQ(doc.root()->GetType(QStringLiteral("CWNumber")), QStringLiteral("string"));
    EXPECT_EQ(doc.root()->GetType(QStringLiteral("CWDelay")), QStringLiteral("integer"));
    // A successful save and load raise no message box and no beep.
    EXPECT_TRUE(ui.events.isEmpty());
}

// Load with no file sets the first rows without creating the file. Only Save creates it, holding
// just the tab's 24 keys.
TEST_F(CwDefaults, WithoutAFileSaveCreatesItAndLoadGivesTheFirstRows)
{
    changeEverything();
    click("PushLoad4");
    EXPECT_EQ(snapshot(), kAllFirstRows);
    EXPECT_FALSE(QFileInfo::exists(PreferencesFile()));

    click("PushSave4");
    plist doc(PreferencesFile());
    EXPECT_FALSE(doc.error());
    // The memories are stored under CWText.N, and the settings under CW and RY keys.
    EXPECT_EQ(doc.root()->count(), 24);
    for (const char *key : {"CWText.1", "CWText.4", "CWInc", "CWAbv", "CWRpt", "CWNumber", "CWKeyer", "CWRatio",
                            "CWPitch", "CWUD", "CWPaddle", "CWBreak", "CWSync", "CWSide", "CWRise", "CWDelay",
                            "RYMark", "RYShift", "RYUSOS", "RYLine", "RYKeying", "RYTwin"})
        EXPECT_TRUE(doc.root()->Exists(QString::fromLatin1(key))) << key;
    EXPECT_TRUE(ui.events.isEmpty());
}

// A file that does not parse is left byte for byte as it was by both Save and Load. Each button
// shows one "Not a plist file" message and leaves the controls unchanged.
TEST_F(CwDefaults, AFileThatIsNoPropertyListIsNeitherReadNorReplaced)
{
    writeFile("just some text\n");
    changeEverything();
    const QStringList shown = snapshot();
    // Events are cleared per button, so each button must raise its own single message.
    for (const char *button : {"PushSave4", "PushLoad4"}) {
        ui.events.clear();
        click(button);
        EXPECT_EQ(ui.events, QStringList{QStringLiteral("msg:Not a plist file")}) << button;
        EXPECT_EQ(snapshot(), shown) << button;
        EXPECT_EQ(fileBytes(), QByteArray("just some text\n")) << button;
    }
}

// Save and Load both continue past a bad key, yet only the first failure reaches the user.
TEST_F(CwDefaults, TheFirstOfSeveralFailuresIsShown)
{
    // Two keys of the wrong type; the later keys succeed and must not hide them.
    writePreferences("\t<key>CWText.2</key>\n\t<integer>3</integer>\n"
                     "\t<key>CWRise</key>\n\t<string>x</string>\n");
    click("PushSave4");
    // Only the first of the two mismatches is reported; CWRise's string raises no second message.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Type Mismatch: CWText.2 is a integer")});

    // Loading: a stored list entry is no number; a row beyond the list is no row.
    writePreferences("\t<key>CWText.1</key>\n\t<string>QRZ</string>\n"
                     "\t<key>CWAbv</key>\n\t<array>\n\t</array>\n"
                     "\t<key>CWRpt</key>\n\t<integer>60</integer>\n"
                     "\t<key>CWRatio</key>\n\t<integer>-1</integer>\n"
                     "\t<key>RYTwin</key>\n\t<integer>1</integer>\n");
    ui.events.clear();
    pop("PopCWAbv")->setCurrentIndex(4);
    pop("PopRepeat")->setCurrentIndex(9);
    pop("PopRatio")->setCurrentIndex(5);
    click("PushLoad4");
    // The array under CWAbv is the only reported failure. CWRpt 60 and CWRatio -1 name no row
    // (PopRepeat's rows run 0 to 59) and are skipped without a message.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Illegal Type: CWAbv is a array")});
    // Each refused key leaves its pop-up on the row set above, while CWText.1 before them and
    // RYTwin after them still load.
    EXPECT_EQ(pop("PopCWAbv")->currentIndex(), 4);
    EXPECT_EQ(pop("PopRepeat")->currentIndex(), 9);
    EXPECT_EQ(pop("PopRatio")->currentIndex(), 5);
    EXPECT_EQ(edit("EditCW", 1)->text(), QStringLiteral("QRZ"));
    EXPECT_EQ(pop("PopTwin")->currentIndex(), 1);
}

// Text the file holds goes into a field in the form the field takes from the
// keyboard, so that the field's check holds for what is typed next. A number
// the field refuses leaves the field as it was.
TEST_F(CwDefaults, LoadedTextTakesTheFieldsFormAndTypingStaysChecked)
{
    // The stored texts break the fields' rules: 55 characters, a letter outside ASCII, lower case,
    // and a number with a letter inside.
    writePreferences("\t<key>CWText.1</key>\n\t<string>" + QByteArray(55, 'E') + "</string>\n"
                     "\t<key>CWText.2</key>\n\t<string>\xC3\x84QRZ</string>\n"
                     "\t<key>CWText.3</key>\n\t<string>cfm tu</string>\n"
                     "\t<key>CWNumber</key>\n\t<string>12a345</string>\n");
    // A value the field refuses must leave this 77 in place rather than clear it.
    edit("EditQSO")->setText(QStringLiteral("77"));
    click("PushLoad4");
    const struct {
        const char *field;
        int index;
        QString shown;
        const char *typed;
        QString after;
    } cases[] = {
        {"EditCW", 1, QString(50, QLatin1Char('E')), "ab", QString(50, QLatin1Char('E'))},
        {"EditCW", 2, QStringLiteral("QRZ"), "x", QStringLiteral("QRZX")},
        {"EditCW", 3, QStringLiteral("CFM TU"), "!", QStringLiteral("CFM TU!")},
        {"EditQSO", -1, QStringLiteral("77"), "5", QStringLiteral("775")},
    };
    for (const auto &c : cases) {
        QLineEdit *field = edit(c.field, c.index);
        EXPECT_EQ(field->text(), c.shown) << c.field << c.index;
        // Typing after the load proves the field's check still holds: a 51st character is refused
        // and lower case is raised.
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), c.after) << c.field << c.index;
    }
    EXPECT_TRUE(ui.events.isEmpty());
}

// A text editor saves the file with a blank and a tab left behind the root's
// end tag; the file is whole, and the memory edited in it reaches the radio.
TEST_F(CwDefaults, AFileEditedByHandLoadsAndItsMemoryIsWritten)
{
    // A distinct text per memory lets the test find memory 3's line alone in the saved XML.
    for (int n = 1; n <= 4; ++n)
        edit("EditCW", n)->setText(QStringLiteral("MEMORY %1").arg(n));
    click("PushSave4");
    ASSERT_TRUE(ui.events.isEmpty());
    QByteArray text = fileBytes();
    // Exactly one match, so the replace below edits memory 3 and nothing else.
    ASSERT_EQ(text.count("<string>MEMORY 3</string>"), 1);
    text.replace("<string>MEMORY 3</string>", "<string>QRZ? DE DL1ABC</string>");
    const QByteArray end = "\n</dict>\n</plist>\n";
    ASSERT_TRUE(text.endsWith(end));
    text.chop(end.size());
    // Puts the root's end back with a blank and a tab trailing the dict end tag, as a text editor
    // may leave it; the file must still load.
    writeFile(text + "\n</dict> \t\n</plist>\n");
    QStringList edited = snapshot();
    // snapshot() lists the table in order with EditCW.1 to .4 first, so entry 2 is memory 3.
    ASSERT_EQ(edited[2], QStringLiteral("EditCW.3=MEMORY 3"));
    edited[2] = QStringLiteral("EditCW.3=QRZ? DE DL1ABC");

    changeEverything();
    click("PushLoad4");
    EXPECT_TRUE(ui.events.isEmpty()) << ui.events.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(snapshot(), edited);

    // Write sends the loaded values: the simulated store must hold the edited memory 3 and the
    // untouched memory 2.
    click("PushWrite4");
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_EQ(store.keyer(3), QByteArray("QRZ? DE DL1ABC"));
    EXPECT_EQ(store.keyer(2), QByteArray("MEMORY 2"));
    // A finished write ends with a single beep and no message.
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("beep")});
}

// A hand edit or a paste that leaves one damaged line must cost no
// setting: the file is refused and kept as it is, and the radio gets the
// shown values.
TEST_F(CwDefaults, ADamagedLineChangesNoSetting)
{
    const QByteArray end = "\n</dict>\n</plist>\n";
    // Builds a damage function that swaps the file's closing "\n</dict>\n</plist>\n" for a
    // newline, the given line and the plist end tag. end starts with its own newline, so chopped
    // removes that newline along with the end tags.
    auto rootEnd = [&](const QByteArray &line) {
        return [=](QByteArray text) { return text.chopped(end.size()) + "\n" + line + "\n</plist>\n"; };
    };
    // Before the first entry of the file's second half.
    auto halfway = [](const QByteArray &line) {
        // Splits the text into lines, starts at the middle and moves forward to the next line that
        // opens an entry with "\t<key>". The damaged line goes in there, between two entries, or
        // at the very end if no such line follows.
        return [=](const QByteArray &text) {
            QList<QByteArray> lines = text.split('\n');
            qsizetype at = lines.size() / 2;
            while (at < lines.size() && !lines[at].startsWith("\t<key>"))
                ++at;
            lines.insert(at, line);
            return lines.join('\n');
        };
    };
    const struct {
        const char *what;
        std::function<QByteArray(const QByteArray &)> damage;
    } cases[] = {
        {"the root's end with a blank inside", rootEnd("</dict >")},
        {"the root's end with text behind it", rootEnd("</dict>x")},
        {"a root end halfway", halfway("</dict>")},
        {"an indented root end halfway", halfway("\t</dict>")},
        {"another file's end pasted halfway", halfway("</dict>\n</plist>")},
        {"another file's end on one line pasted halfway", halfway("</dict></plist>")},
    };
    // PopTwin is forced to row 1 so the write below can tell the shown value from the store's
    // preset 0.
    changeEverything();
    pop("PopTwin")->setCurrentIndex(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh save, so the damage is applied to a well-formed file and
        // never to the previous case's damaged one.
        QFile::remove(PreferencesFile());
        click("PushSave4");
        const QByteArray saved = fileBytes();
        ASSERT_TRUE(saved.endsWith(end));
        // Confirms RYTwin is the file's last entry, so the rootEnd cases damage the line right
        // after it.
        ASSERT_TRUE(saved.contains("<key>RYTwin</key>\n\t<integer>1</integer>" + end));
        const QByteArray text = c.damage(saved);
        ASSERT_NE(text, saved);
        writeFile(text);
        const QStringList shown = snapshot();
        ui.events.clear();

        // Load must refuse the whole file and keep every control. Save must then refuse to
        // overwrite it, so the bytes stay exactly the damaged text.
        click("PushLoad4");
        EXPECT_EQ(snapshot(), shown);
        click("PushSave4");
        EXPECT_EQ(fileBytes(), text);
        // One "Not a plist file" message per button, from Load and from Save.
        EXPECT_EQ(ui.messages(), QStringList(2, QStringLiteral("Not a plist file")));
        // PopTwin's frame is 1A 05 00 09. Presetting the store to 0 shows that Write sends the
        // shown row 1, not a value from the refused file.
        store.setValue("1A 05 00 09", 0);
        click("PushWrite4");
        ASSERT_TRUE(WaitForAnswers(radio));
        EXPECT_EQ(store.value("1A 05 00 09"), 1);
    }
}

// Load moves the Setup partners just as a user's change of PopSync and PopSide would.
TEST_F(CwDefaults, LoadRunsTheMirrors)
{
    // The fixture's SetUp built the window without partners, so it is torn down and rebuilt with
    // them.
    TearDown();
    build(true);
    writePreferences("\t<key>CWSync</key>\n\t<integer>1</integer>\n"
                     "\t<key>CWSide</key>\n\t<integer>1</integer>\n");
    click("PushLoad4");
    EXPECT_EQ(partners->partner(12)->currentIndex(), 1);
    EXPECT_EQ(partners->partner(13)->currentIndex(), 1);
}

} // namespace
} // namespace velk::test
