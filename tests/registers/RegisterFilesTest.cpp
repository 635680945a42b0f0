// The register preference file and the defaults file "DefaultVFO.mem".
#include "RegisterTabFixture.h"

#include "platform/ListBox.h"
#include "plist/Plist.h"
#include "plist/PlistDict.h"

#include <QFile>

namespace velk::test {
namespace {

class RegisterFiles : public RegisterTabFixture {
protected:
    // Save and Load both use this one preference file in the fixture's dir.
    QString prefs() const { return dir.filePath(QStringLiteral("Velkram70006.plist")); }
    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // Fails the test at once when the file cannot be created.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file reads as empty, which lets the "missing" case below compare
        // against its empty file text.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<QStringList> allRows() const
    {
        QList<QStringList> rows;
        for (int r = 0; r < list()->ListCount(); ++r)
            rows << rowCells(r);
        return rows;
    }
    // A few rows in their several forms, some of them marked.
    void fillSome()
    {
        // "X" in cell 9 marks a row; rows 0 and 33 are marked, rows 30 and 38 are not.
        setRow(0, QStringLiteral("1850.000|LSB|1|-|-|-|-||X"));
        setRow(30, QStringLiteral("145600.000|FM|1|Off|88.5|Off|-|DUP-|"));
        setRow(33, QStringLiteral("439000.000|FM|2|Off|Off|RN|754|DUP+|X"));
        setRow(38, QStringLiteral("100000.000|WFM|1|-|-|-|-||"));
    }
};

TEST_F(RegisterFiles, SaveThenLoadBringsBackEveryRowWithoutMarks)
{
    fillSome();
    const QList<QStringList> saved = allRows();
    click("PushSave5");
    EXPECT_TRUE(ui.events.isEmpty());
    ASSERT_TRUE(QFile::exists(prefs()));

    // Load must undo these changes made after saving, and drop the selection set here.
    setRow(0, QStringLiteral("1900.000|CW|2|-|-|-|-||X"));
    setRow(5, QStringLiteral("3700.000|USB|1|-|-|-|-||X"));
    list()->SetListIndex(7);
    click("PushLoad5");

    EXPECT_TRUE(ui.events.isEmpty());
    ASSERT_EQ(list()->ListCount(), 39);
    for (int r = 0; r < 39; ++r) {
        QStringList want = saved[r];
        // Load brings back cells 0 to 8 as saved but leaves cell 9 empty, so rows marked before
        // saving come back unmarked.
        want[9].clear();
        EXPECT_EQ(rowCells(r), want) << r;
    }
    EXPECT_EQ(list()->ListIndex(), -1);
}

TEST_F(RegisterFiles, SaveKeepsTheFilesOtherEntries)
{
    {
        plist doc(prefs());
        // An unrelated key written first must survive the register save, which adds its list under
        // "ListVFO.-1".
        doc.root()->SetString(QStringLiteral("Other"), QStringLiteral("kept"));
        doc.Save();
    }
    click("PushSave5");
    plist doc(prefs());
    EXPECT_EQ(doc.root()->GetString(QStringLiteral("Other")), QStringLiteral("kept"));
    EXPECT_TRUE(doc.root()->Exists(QStringLiteral("ListVFO.-1")));
}

TEST_F(RegisterFiles, FilesThatCannotBeLoadedLeaveTheListAsItWas)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // A list under the right key but with two rows instead of 39 is refused like a file with no
    // list at all.
    const QByteArray twoRows = "\t<key>ListVFO.-1</key>\n\t<dict>\n\t\t<key>default</key>\n\t\t<string></string>\n"
                               "\t\t<key>elements</key>\n\t\t<array>\n"
                               "\t\t\t<array>\n\t\t\t\t<string>160m/1</string>\n\t\t\t</array>\n"
                               "\t\t\t<array>\n\t\t\t\t<string>160m/2</string>\n\t\t\t</array>\n"
                               "\t\t</array>\n\t</dict>\n";
    const QByteArray tail = "</dict>\n</plist>\n";
    const struct {
        const char *name;
        QByteArray file; // empty: no file
        QString message;
    } cases[] = {
        {"missing", {}, prefs() + QStringLiteral(" does not exist")},
        {"not a property list", "just some text\n", QStringLiteral("Not a plist file")},
        {"two rows", head + twoRows + tail, QStringLiteral("This is not a VFO-Register file!")},
        {"no list", head + "\t<key>Other</key>\n\t<string>x</string>\n" + tail,
         QStringLiteral("This is not a VFO-Register file!")},
    };
    fillSome();
    list()->SetListIndex(30);
    const QList<QStringList> before = allRows();
    for (const auto &c : cases) {
        // Each case starts from its own file or none; the failed load must show one message
        // without a beep, keep the rows and selection 30, and leave the file's bytes as they were.
        QFile::remove(prefs());
        if (!c.file.isEmpty())
            writeFile(prefs(), c.file);
        ui.events.clear();
        click("PushLoad5");
        EXPECT_EQ(ui.events, QStringList{QStringLiteral("msg:") + c.message}) << c.name;
        EXPECT_EQ(allRows(), before) << c.name;
        EXPECT_EQ(list()->ListIndex(), 30) << c.name;
        EXPECT_EQ(readFile(prefs()), c.file) << c.name;
    }
}

TEST_F(RegisterFiles, SaveNeverWritesOverAFileThatIsNoPropertyList)
{
    // Save reads the existing file first and refuses with the message instead of replacing it.
    writeFile(prefs(), "just some text\n");
    click("PushSave5");
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("msg:Not a plist file")});
    EXPECT_EQ(readFile(prefs()), QByteArray("just some text\n"));
}

struct DefaultsCase {
    const char *name;
    QByteArray file; // null: no file
    QStringList events;
    QList<std::pair<int, const char *>> rows; // row, cells 1 to 9 afterwards
};

void PrintTo(const DefaultsCase &c, std::ostream *os) { *os << c.name; }

// Before each case rows 0, 35 and 36 hold "a|b|c|d|e|f|g|h|X".
const DefaultsCase kDefaults[] = {
    {"Good",
     "VFO-Register\n1810.000;CW;1;-;-;-;-;\n1820.000;LSB;2;-;-;-;-;;extra;more\n",
     {},
     {{0, "1810.000|CW|1|-|-|-|-||X"}, {1, "1820.000|LSB|2|-|-|-|-||"}, {2, "||||||||"},
      {35, "||||||||X"}, {36, "a|b|c|d|e|f|g|h|X"}}},
    {"MarkerInAnyCaseAndDosLines", "vfo-register\r\n7050.000;USB;3\r\n", {},
     {{0, "7050.000|USB|3||||||X"}, {36, "a|b|c|d|e|f|g|h|X"}}},
    {"OldMacLines", "VFO-REGISTER\r1850.000;LSB;1;-;-;-;-;\r1860.000;LSB;1;-;-;-;-;\r", {},
     {{0, "1850.000|LSB|1|-|-|-|-||X"}, {1, "1860.000|LSB|1|-|-|-|-||"}}},
    {"OnlyTheMarker", "VFO-Register", {}, {{0, "||||||||X"}, {35, "||||||||X"}, {36, "a|b|c|d|e|f|g|h|X"}}},
    {"Empty", "", {}, {{0, "a|b|c|d|e|f|g|h|X"}}},
    {"Foreign", "VFO-Registers\n1850.000;LSB\n",
     {"beep", "msg:VFO-Registers\n\nThis is not a VFO-Register file!"}, {{0, "a|b|c|d|e|f|g|h|X"}}},
    {"Missing", QByteArray(), {"beep", "msg:File 'DefaultVFO.mem' not found !"}, {{0, "a|b|c|d|e|f|g|h|X"}}},
};

class Defaults : public RegisterFiles, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(Defaults, FillTheRowsOf160mTo70cm)
{
    const DefaultsCase &c = GetParam();
    // Rows 0, 35 and 36 start filled and marked. After a first line reading "VFO-Register" in any
    // letter case, each line fills the next row from 0 with its ";" fields as cells 1 to 8: extra
    // fields are dropped, missing ones and rows without a line up to 35 are emptied, cell 9 keeps
    // its mark and row 36 is never touched. An empty file changes nothing and shows nothing.
    for (int r : {0, 35, 36})
        setRow(r, QStringLiteral("a|b|c|d|e|f|g|h|X"));
    // A null array means no file at all, while an empty one writes an empty file; the "Missing"
    // and "Empty" cases differ only in that.
    if (!c.file.isNull())
        writeFile(dir.filePath(QStringLiteral("DefaultVFO.mem")), c.file);

    click("PushDefault5");

    EXPECT_EQ(ui.events, c.events);
    for (const auto &[row, cells] : c.rows)
        EXPECT_EQ(rowCells(row).mid(1), QString::fromLatin1(cells).split(QLatin1Char('|'))) << row;
    // Filling rows never rewrites the label cell, so row 35 keeps "70cm/3".
    EXPECT_EQ(list()->Cell(35, 0), QStringLiteral("70cm/3"));
}

INSTANTIATE_TEST_SUITE_P(Files, Defaults, ::testing::ValuesIn(kDefaults),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RegisterFiles, FortyRegisterLinesLeaveTheGeneRowsAlone)
{
    QByteArray file = "VFO-Register\n";
    for (int line = 0; line < 40; ++line)
        file += QByteArray::number(1000 + line) + ".000;USB;1;-;-;-;-;\n";
    writeFile(dir.filePath(QStringLiteral("DefaultVFO.mem")), file);
    setRow(36, QStringLiteral("15000.000|AM|1|-|-|-|-||"));

    click("PushDefault5");

    EXPECT_EQ(list()->Cell(35, 1), QStringLiteral("1035.000"));
    EXPECT_EQ(rowCells(36).mid(1), QStringList({"15000.000", "AM", "1", "-", "-", "-", "-", "", ""}));
    EXPECT_TRUE(list()->Cell(37, 1).isEmpty());
}

} // namespace
} // namespace velk::test
