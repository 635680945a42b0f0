// Documents bound to files: new, foreign, broken and unwritable files, and
// saves that fail part way.
#include "PlistFiles.h"

#include "plist/Plist.h"

#include <QFileInfo>


namespace velk::test {
namespace {

// The fixture adds nothing to PlistFiles, so each test gets its own empty temporary folder. A case
// loop can reuse one file name because write() opens the file write-only, which replaces the
// earlier pass's bytes.
class PlistDocument : public PlistFiles {};

TEST_F(PlistDocument, MissingFileGivesAnEmptyUsableDocument)
{
    const QString file = path("new.plist");
    plist doc(file);
    // A missing file is reported as soon as the document is built. The document can still be used:
    // it has the four standard header lines and an empty root named root.
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), QFileInfo(file).absoluteFilePath() + " does not exist");
    EXPECT_EQ(doc.headers(), header());
    EXPECT_EQ(doc.root()->count(), 0);
    EXPECT_EQ(doc.root()->name(), "root");
    doc.root()->SetString("Port", "/dev/ttyUSB0");
    // Saving to the missing path creates the file, and no error is reported afterwards. The file
    // holds exactly the header, the one entry and the two closing lines, with tab indentation.
    doc.Save();
    EXPECT_FALSE(doc.error());
    EXPECT_EQ(lines(file), document({"\t<key>Port</key>", "\t<string>/dev/ttyUSB0</string>"}));
}

TEST_F(PlistDocument, FirstLineDictIsTheWholeHeader)
{
    // The file starts directly with <dict>, with no declaration, DOCTYPE or plist line. It is
    // still accepted, and that one line is kept as the whole header, so a later save writes it
    // back as it was.
    const QString file = writeLines("d.plist", {"<dict>", "\t<key>A</key>", "\t<integer>1</integer>", "</dict>", "</plist>"});
    plist doc(file);
    EXPECT_FALSE(doc.error());
    EXPECT_EQ(doc.headers(), QStringList({"<dict>"}));
    EXPECT_EQ(doc.root()->GetInteger("A"), 1);
}

// Whatever cannot be read as a property list is reported, and the file is
// never written over: a save would put the reader's empty tree in its place.
TEST_F(PlistDocument, BadInputIsReportedAndTheFileKept)
{
    // This gives 4096 bytes, each the low byte of i times 7919. The content is fixed, so a failure
    // on this case happens the same way on every run.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) & 0xff));
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    // Among the refused forms, the first three cases show that the reader expects the plist, dict
    // and end lines in their written shape. The four cut files break off at different depths, and
    // each must be refused rather than read as a shorter tree.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"plist and dict on one line",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n\t<key>A</key>\n\t<integer>1</integer>\n</dict>\n</plist>\n"},
        {"indented dict", "<plist version=\"1.0\">\n  <dict>\n\t<key>A</key>\n</dict>\n"},
        {"no XML at all", "Ticks = 6\nPort = COM1\n"},
        {"binary garbage", garbage},
        // A file cut short: the root never closes, whatever was read.
        {"cut inside a nested value",
         (header() + QStringList{"\t<key>A</key>", "\t<integer>1</integer>", "\t<key>B</key>", "\t<dict>",
                                 "\t\t<key>C</key>", "\t\t<string>ab"})
             .join('\n')
             .toUtf8()},
        {"cut between keys", (header() + QStringList{"\t<key>A</key>", "\t<integer>1</integer>", ""}).join('\n').toUtf8()},
        {"cut before the root's end",
         (header() + QStringList{"\t<key>B</key>", "\t<dict>", "\t\t<key>C</key>", "\t\t<string>ab</string>",
                                 "\t</dict>", ""})
             .join('\n')
             .toUtf8()},
        {"cut inside the root's end", (header() + QStringList{"\t<key>A</key>", "\t<integer>1</integer>", "</di"})
                                          .join('\n')
                                          .toUtf8()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = write("bad.plist", c.bytes);
        plist doc(file);
        EXPECT_TRUE(doc.error());
        EXPECT_EQ(doc.errorMessage(), "Not a plist file");
        EXPECT_EQ(doc.root()->count(), 0);
        // Neither an edit nor a Save may clear the refusal message. Save must write nothing at
        // all, so the file's bytes must still equal the bytes that were put down.
        doc.root()->SetString("Ticks", "6");
        EXPECT_EQ(doc.errorMessage(), "Not a plist file");
        doc.Save();
        EXPECT_EQ(doc.errorMessage(), "Not a plist file");
        EXPECT_EQ(bytes(file), c.bytes);
    }
}

// The root's closing line ends the document: what follows it is not read.
TEST_F(PlistDocument, ClosedRootIsWholeWhateverFollows)
{
    // Both cases must give exactly this one entry. A root count of 1 shows that nothing after the
    // root's end line was taken in.
    const QStringList entry = {"\t<key>A</key>", "\t<integer>1</integer>"};
    const struct {
        const char *what;
        QStringList lines;
    } cases[] = {
        {"no plist end", header() + entry + QStringList{"</dict>"}},
        {"text behind the end", document(entry) + QStringList{"<key>B"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        plist doc(writeLines("closed.plist", c.lines));
        EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
        EXPECT_EQ(doc.root()->count(), 1);
        EXPECT_EQ(doc.root()->GetInteger("A"), 1);
    }
}

TEST_F(PlistDocument, FileThatCannotBeReadIsReportedAndKept)
{
    // A directory at the file's path exists but cannot be opened for reading. The message names
    // its absolute path.
    const QString folder = path("folder.plist");
    ASSERT_TRUE(QDir().mkdir(folder));
    plist doc(folder);
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "Could not open " + QFileInfo(folder).absoluteFilePath() + " for reading");
    // A Save after the read failure must leave the directory in place, and the message must still
    // be an open failure.
    doc.Save();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(doc.errorMessage().startsWith("Could not open "));
}

// A path below a regular file cannot be created, not even by root.
TEST_F(PlistDocument, FolderThatCannotBeWritten)
{
    const QString blocker = write("blocker", "plain");
    plist doc(blocker + "/Velkram7000.plist");
    doc.root()->SetInteger("Ticks", 6);
    // Before Save, no error is reported. The failure only appears when Save tries to create the
    // file under a regular file, and the blocking file must keep its bytes.
    EXPECT_FALSE(doc.error());
    doc.Save();
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "Could not open file for saving");
    EXPECT_EQ(bytes(blocker), "plain");
}

TEST_F(PlistDocument, SaveThatFailsPartWayLeavesTheOldFile)
{
    const QString file = writeLines("p.plist", document({"\t<key>Ticks</key>", "\t<integer>6</integer>"}));
    const QByteArray before = bytes(file);
    plist doc(file);
    // At 2000 entries, each adding a key line and a string line, the saved text is far larger than
    // the 4096-byte limit set below.
    for (int i = 0; i < 2000; ++i)
        doc.root()->SetString(QString("Key.%1").arg(i), "some text to fill the file");
    {
        // The limit is lowered only inside this block. When the block ends, the limit and the old
        // signal handler come back before the second Save.
        FileSizeLimit limit(4096);
        doc.Save();
    }
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "Could not open file for saving");
    EXPECT_EQ(bytes(file), before);
    // The folder must still hold only p.plist, hidden files included. So a failed save leaves no
    // partly written or temporary file beside the old one.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"p.plist"}));
    // With the limit restored, the same document saves in full. A fresh document built on the file
    // finds the last key.
    doc.Save();
    EXPECT_EQ(plist(file).root()->GetString("Key.1999"), "some text to fill the file");
}

TEST_F(PlistDocument, SaveNeverClearsAnError)
{
    plist doc(path("e.plist"));
    doc.root()->SetString("s", "x");
    // s already holds a string, so SetInteger on it is a type mismatch. That message survives the
    // Save, yet the Save still writes the file.
    doc.root()->SetInteger("s", 1);
    doc.Save();
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "Type Mismatch: s is a string");
    EXPECT_TRUE(QFileInfo::exists(path("e.plist")));
}

TEST_F(PlistDocument, ReadsOneFileAndSavesIntoAnother)
{
    const QString source = writeLines("source.plist", document({"\t<key>A</key>", "\t<integer>1</integer>"}));
    const QByteArray before = bytes(source);
    // The document reads the second path and saves into the first. The source keeps its bytes, and
    // the target gets the read entry followed by the new one.
    plist doc(path("target.plist"), source);
    EXPECT_FALSE(doc.error());
    doc.root()->SetInteger("B", 2);
    doc.Save();
    EXPECT_EQ(bytes(source), before);
    EXPECT_EQ(lines(path("target.plist")),
              document({"\t<key>A</key>", "\t<integer>1</integer>", "\t<key>B</key>", "\t<integer>2</integer>"}));

    plist neither(path("x.plist"), path("y.plist"));
    // When neither file exists, the message names the path that was read, which is the second
    // argument.
    EXPECT_EQ(neither.errorMessage(), QFileInfo(path("y.plist")).absoluteFilePath() + " does not exist");
}

} // namespace
} // namespace velk::test
