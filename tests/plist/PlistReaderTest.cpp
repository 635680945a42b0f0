// The line reader: the element forms it recognises and what it makes of
// lines it does not.
#include "PlistFiles.h"

#include "plist/Plist.h"
#include "plist/PlistLineReader.h"

#include <QDir>
#include <QRegularExpression>

namespace velk::test {
namespace {

// A compact picture of a tree: key:type=value, containers in braces or
// brackets, entries joined by ";".
// An array's keys must be plain decimal indexes in ascending order, or
// the getters would find the wrong element.
QString describe(plistDict *node)
{
    QStringList parts;
    qint64 previous = -1;
    for (int i = 0; i < node->count(); ++i) {
        const QString key = node->keyAt(i);
        if (node->isArray()) {
            static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,9}$"));
            EXPECT_TRUE(decimal.match(key).hasMatch()) << key.toStdString();
            EXPECT_GT(key.toLongLong(), previous) << key.toStdString();
            previous = key.toLongLong();
        }
        const QString type = node->GetType(key);
        if (type == "dict" || type == "array") {
            const bool dict = type == "dict";
            EXPECT_FALSE(node->hasValue(key)) << key.toStdString();
            parts << key + ":" + type + (dict ? "{" : "[") + describe(node->child(key)) + (dict ? "}" : "]");
        } else {
            EXPECT_TRUE(node->hasValue(key)) << key.toStdString();
            parts << key + ":" + type + "=" + node->valueText(key);
        }
    }
    return parts.join(';');
}

class PlistReader : public PlistFiles {
protected:
    QString read(const QStringList &body)
    {
        plist doc(writeLines("r.plist", document(body)));
        EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
        return describe(doc.root());
    }
};

TEST_F(PlistReader, ElementForms)
{
    struct Case {
        const char *what;
        QStringList body;
        QString tree;
    };
    const Case cases[] = {
        {"key and value lines", {"\t<key>Ticks</key>", "\t<integer>6</integer>"}, "Ticks:integer=6"},
        {"key and value on one line", {"\t<key>A</key><string>x</string>"}, "A:string=x"},
        {"two elements on one array line", {"<key>L</key>", "<array>", "\t<string>a</string><string>b</string>", "</array>"},
         "L:array[0:string=b]"},
        {"array elements by line",
         {"<key>L</key>", "<array>", "<string>a</string>", "<integer>1</integer>", "<true/>", "</array>"},
         "L:array[0:string=a;1:integer=1;2:boolean=true]"},
        {"element over several lines keeps its index",
         {"<key>L</key>", "<array>", "<string>a", "b</string>", "<string>c</string>", "</array>"},
         "L:array[0:string=a\rb\r;1:string=c]"},
        {"empty line in an array takes an index",
         {"<key>L</key>", "<array>", "<string>a</string>", "", "<string>b</string>", "</array>"},
         "L:array[0:string=a;2:string=b]"},
        {"booleans", {"<key>T</key>", "<true/>", "<key>F</key>", "<false/>"}, "T:boolean=true;F:boolean=false"},
        {"empty containers", {"<key>D</key>", "<dict/>", "<key>A</key>", "<array/>", "<key>E</key>", "<integer>1</integer>"},
         "D:dict{};A:array[];E:integer=1"},
        {"self-closing value", {"<key>S</key>", "<string/>", "<key>T</key>", "<integer>2</integer>"},
         "S:string=;T:integer=2"},
        {"entities", {"<key>S</key>", "<string>&lt;b&gt; &amp;amp; &quot;</string>"}, "S:string=<b> &amp; &quot;"},
        {"tags alone on their lines", {"<key>S</key>", "<string>", "</string>"}, "S:string="},
        {"data over several lines", {"<key>D</key>", "<data>", "\tAAA", "\tBBB", "</data>"}, "D:data=AAABBB"},
        {"leading TAB inside a value goes", {"<key>S</key>", "<string>a", "\tb</string>"}, "S:string=a\rb\r"},
        {"unknown element", {"<key>X</key>", "<foo>bar</foo>"}, "X:foo=bar"},
        {"lines without an element", {"\t\t", "", "plain text", "<key>A</key>", "<integer>1</integer>"}, "A:integer=1"},
        {"blank indentation is no key", {"  <key>A</key>"}, ":  <key="},
        {"dict line that goes on",
         {"<key>D</key>", "<dict><key>X</key>", "<key>Y</key>", "<integer>1</integer>", "</dict>", "<integer>2</integer>"},
         "D:dict{Y:integer=1};X:integer=2"},
        {"end tag with more behind it",
         {"<key>D</key>", "<dict>", "<key>Y</key>", "<integer>1</integer>", "</dict><key>Z</key>", "<integer>3</integer>",
          "</dict>", "<key>W</key>", "<integer>4</integer>"},
         "D:dict{Y:integer=1;Z:integer=3};W:integer=4"},
        {"a key twice keeps its first place",
         {"<key>A</key>", "<integer>1</integer>", "<key>B</key>", "<integer>2</integer>", "<key>a</key>", "<string>x</string>"},
         "A:string=x;B:integer=2"},
        {"a dict key taken again by a scalar",
         {"<key>A</key>", "<dict>", "<key>in</key>", "<integer>1</integer>", "</dict>", "<key>A</key>", "<string>x</string>"},
         "A:string=x"},
        {"a scalar key taken again by a dict",
         {"<key>A</key>", "<string>x</string>", "<key>A</key>", "<dict>", "<key>in</key>", "<integer>1</integer>", "</dict>"},
         "A:dict{in:integer=1}"},
        {"value still open at the node's end keeps its text", {"<key>A</key>", "<string>abc"}, "A:string=abc\r"},
        {"a key inside an array names no element",
         {"<key>L</key>", "<array>", "<string>a</string>", "<key>0</key><string>b</string>", "<key>7</key>",
          "<string>c</string>", "</array>"},
         "L:array[0:string=a;1:string=b;3:string=c]"},
        {"a key with a NUL inside an array",
         {"<key>L</key>", "<array>", "<string>a</string>", QStringLiteral("<key>1") + QChar(0) + "x</key><dict/>",
          "<string>c</string>", "</array>"},
         "L:array[0:string=a;1:dict{};2:string=c]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(read(c.body), c.tree) << c.what;
}

// Damaged files found by fuzzing: keys scattered through arrays once gave
// an array two elements of one index, out of order. Each file's whole tree
// is pinned, so that a reader that dropped or emptied the arrays fails too.
TEST_F(PlistReader, DamagedFilesGiveSoundArrays)
{
    const struct {
        const char *file;
        const char *tree; // UTF-8
    } cases[] = {
        {"array-key-1a5906aa",
         "L</oey>:array[1:array[0:dict{};2:dict{:boolean=true};"
         "4:dict{Title</</dict>ain:dict{Title:string=VELkram7000 \"quoted\" 'single';"
         "WindowPos:dict{left</e:=yk\t\t\t<integer>-10}};"
         "Rows</ke \xc3\xa4\xc3\xb6\xc3\xbc \"quoted\" 'singldict>:e'</string=};"
         "6:dict{};9:dict{};11:dict{}]]"},
        {"array-key-684a9e64",
         "L:array[1:boolean=true;3:array[0:string=a;1:dict{};3:dict{};6:dict{};8:dict{};10:dict{}]]"},
        {"array-key-906e3c4d",
         "L:array[1:boolean=true;3:array[0:string=a;1:dict{};3:dict{};6:dict{};8:dict{};10:dict{};12:dict{};"
         "16:dict{left:integer=}]]"},
    };
    const QDir seeds(QStringLiteral(VELK_PLIST_FUZZ_SEEDS_DIR));
    QStringList pinned;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        pinned << QString::fromLatin1(c.file);
        const QByteArray text = bytes(seeds.filePath(QString::fromLatin1(c.file)));
        ASSERT_FALSE(text.isEmpty());
        PlistLineReader reader(text);
        plistDict root;
        root.Load(&reader, QStringLiteral("root"), false, nullptr, nullptr, true);
        EXPECT_EQ(describe(&root), QString::fromUtf8(c.tree));
    }
    // A seed added later needs its tree here.
    EXPECT_EQ(seeds.entryList({QStringLiteral("array-key-*")}, QDir::Files, QDir::Name), pinned);
}

TEST_F(PlistReader, ADictKeyTakenAgainLeavesOneChild)
{
    plist doc(writeLines("r.plist", document({"<key>A</key>", "<dict/>", "<key>A</key>", "<dict/>", "<key>B</key>",
                                              "<array/>", "<key>B</key>", "<string>x</string>"})));
    EXPECT_EQ(doc.root()->childCount(), 1);
}

TEST_F(PlistReader, AnyLineEndReadsTheSame)
{
    const QString expected = "A:string=x;L:array[0:integer=1;1:integer=2]";
    const QStringList body{"\t<key>A</key>", "\t<string>x</string>", "\t<key>L</key>", "\t<array>",
                           "\t\t<integer>1</integer>", "\t\t<integer>2</integer>", "\t</array>"};
    for (const char *eol : {"\n", "\r", "\r\n"}) {
        plist doc(write("e.plist", document(body).join(eol).toUtf8()));
        EXPECT_FALSE(doc.error());
        EXPECT_EQ(describe(doc.root()), expected) << QByteArray(eol).toHex().toStdString();
    }
}

// How a file ends, as editors and cut copies leave it: blanks and tabs behind
// the last tags, both end tags on one line, any line end. A whole file keeps
// every entry as written; a file cut inside its data is refused and kept.
TEST_F(PlistReader, FileEnds)
{
    const QStringList entries = {"\t<key>M1</key>",      "\t<string>CQ TEST</string>",
                                 "\t<key>D</key>",       "\t<dict>",
                                 "\t\t<key>x</key>",     "\t\t<true/>",
                                 "\t</dict>",            "\t<key>S</key>",
                                 "\t<string>a",          "b",
                                 "\t</string>",          "\t<key>N</key>",
                                 "\t<integer>5</integer>"};
    const QString tree = "M1:string=CQ TEST;D:dict{x:boolean=true};S:string=a\rb\r;N:integer=5";
    auto edited = [&](int line, const QString &text) {
        QStringList out = entries;
        out[line] = text;
        return out;
    };
    auto inserted = [&](int line, const QString &text) {
        QStringList out = entries;
        out.insert(line, text);
        return out;
    };
    const QStringList ends = {"</dict>", "</plist>"};
    const QStringList withArray = {"\t<key>A</key>", "\t<array>", "\t\t<integer>1</integer>"};
    const struct {
        const char *what;
        QStringList body;
        const char *eol;
        bool finalEol;
        bool refused;
    } cases[] = {
        {"blank after the root's end", entries + QStringList{"</dict> ", "</plist>"}, "\n", true, false},
        {"tab after the root's end", entries + QStringList{"</dict>\t", "</plist>"}, "\n", true, false},
        {"blanks after a key's end tag", edited(11, "\t<key>N</key> \t") + ends, "\n", true, false},
        {"blank after a value's end tag on its own line", edited(10, "\t</string> ") + ends, "\n", true, false},
        {"both end tags on one line", entries + QStringList{"</dict></plist>"}, "\n", true, false},
        {"both end tags with a blank between", entries + QStringList{"</dict> </plist>"}, "\n", true, false},
        {"end tags in another letter case", entries + QStringList{"</DICT>\t</Plist> "}, "\n", true, false},
        {"CRLF line ends", entries + QStringList{"</dict> ", "</plist>"}, "\r\n", true, false},
        {"no final line end", entries + QStringList{"</dict>\t"}, "\n", false, false},
        {"blank lines after the end", entries + QStringList{"</dict> ", "</plist> ", "", " \t", "\t"}, "\n", true, false},
        {"a stray end tag between entries", inserted(11, "\t</data >") + ends, "\n", true, false},
        {"plist end without the root's end", entries + QStringList{"</plist>", ""}, "\n", true, true},
        {"root end with a blank inside", entries + QStringList{"</dict >", "</plist>"}, "\n", true, true},
        {"root end with text behind it", entries + QStringList{"</dict>x", "</plist>"}, "\n", true, true},
        {"array and root end on one line", entries + withArray + QStringList{"\t</array> </dict>", "</plist>"}, "\n",
         true, true},
        {"cut after a nested end tag with a blank", entries.mid(0, 6) + QStringList{"\t</dict> "}, "\n", true, true},
        {"cut between entries, then blank lines", entries + QStringList{"", " ", "\t"}, "\n", true, true},
        {"cut inside a value ending in a blank", entries.mid(0, 8) + QStringList{"\t<string>a "}, "\n", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray text = (header() + c.body).join(QString::fromLatin1(c.eol)).toUtf8();
        if (c.finalEol)
            text += c.eol;
        const QString file = write("end.plist", text);
        plist doc(file);
        if (c.refused) {
            EXPECT_TRUE(doc.error());
            EXPECT_EQ(doc.errorMessage(), "Not a plist file");
            EXPECT_EQ(describe(doc.root()), "");
            doc.Save();
            EXPECT_EQ(bytes(file), text);
        } else {
            EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
            EXPECT_EQ(describe(doc.root()), tree);
        }
    }
}

TEST_F(PlistReader, StripAllDropsOnlyLeadingControlCharacters)
{
    EXPECT_EQ(plistDict::StripAll(""), "");
    EXPECT_EQ(plistDict::StripAll("\t\x01\x1f <a>\t"), " <a>\t");
    EXPECT_EQ(plistDict::StripAll("\t\t\t"), "");
}

TEST_F(PlistReader, LinesOfTheStream)
{
    PlistLineReader r(QByteArray("a\r\nb\rc\n\nd"));
    QStringList got;
    while (!r.atEnd())
        got << r.readLine();
    EXPECT_EQ(got, QStringList({"a", "b", "c", "", "d"}));
}

TEST_F(PlistReader, ModerateNestingReadsAndWritesBack)
{
    QStringList body;
    const int depth = 100;
    for (int i = 0; i < depth; ++i)
        body << QString(i + 1, '\t') + "<key>k</key>" << QString(i + 1, '\t') + "<dict>";
    body << QString(depth + 1, '\t') + "<key>leaf</key>" << QString(depth + 1, '\t') + "<integer>1</integer>";
    for (int i = depth - 1; i >= 0; --i)
        body << QString(i + 1, '\t') + "</dict>";
    const QString file = writeLines("deep.plist", document(body));
    const QByteArray before = bytes(file);
    plist doc(file);
    EXPECT_FALSE(doc.error());
    plistDict *node = doc.root();
    for (int i = 0; i < depth; ++i)
        node = node->child("k");
    EXPECT_EQ(node->GetInteger("leaf"), 1);
    doc.Save();
    EXPECT_EQ(bytes(file), before);
}

// Nesting far beyond any settings file must neither exhaust the stack nor
// be written back cut short.
TEST_F(PlistReader, DeepNestingIsRefusedAndTheFileKept)
{
    QByteArray text = header().join('\n').toUtf8() + '\n';
    for (int i = 0; i < 200000; ++i)
        text += "<key>k</key>\n<dict>\n";
    const QString file = write("deeper.plist", text);
    plist doc(file);
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "Not a plist file");
    EXPECT_EQ(doc.root()->count(), 0);
    doc.Save();
    EXPECT_EQ(bytes(file), text);
}

} // namespace
} // namespace velk::test
