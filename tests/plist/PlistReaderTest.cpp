// The line reader: the element forms it recognises and what it makes of
// lines it does not.
#include "PlistFiles.h"

#include "plist/Plist.h"
#include "plist/PlistLineReader.h"
#include "support/PlistDamage.h"

#include <QDir>

namespace velk::test {
namespace {

// The tree as text; a tree that breaks the node's rules (an array's keys
// not ascending decimal indexes, so that the getters would find the wrong
// element) fails the test.
QString describe(plistDict *node)
{
    // TreeText fills faults with each rule the tree breaks; the test fails unless the list is
    // empty. The tree text is returned either way, so the caller's own comparison still runs and
    // shows what was read.
    QStringList faults;
    const QString tree = TreeText(node, &faults);
    EXPECT_EQ(faults, QStringList());
    return tree;
}

// Fixture for the line reader. Each test builds a file with the PlistFiles helpers, loads it
// through plist and checks either the tree text or that the file was refused and left untouched.
class PlistReader : public PlistFiles {
protected:
    // Writes the body as a whole file and returns the loaded tree as text. A load error fails the
    // test with the reader's own message, but the tree is still described, so the caller's
    // comparison also reports.
    QString read(const QStringList &body)
    {
        plist doc(writeLines("r.plist", document(body)));
        EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
        return describe(doc.root());
    }

    // The file is no property list to the reader: nothing is loaded, and a
    // save leaves the file as it was.
    void expectRefusedAndKept(const QString &file)
    {
        // The bytes are taken before loading so the Save below can be checked against them.
        const QByteArray before = bytes(file);
        plist doc(file);
        EXPECT_TRUE(doc.error());
        EXPECT_EQ(doc.errorMessage(), "Not a plist file");
        // A refusal leaves the root empty rather than holding the entries read before the bad
        // line.
        EXPECT_EQ(doc.root()->count(), 0);
        // Save is called on purpose: a refused document must not write its empty root over the
        // file.
        doc.Save();
        EXPECT_EQ(bytes(file), before);
    }
};

TEST_F(PlistReader, ElementForms)
{
    // In the expected tree, entries are joined by ';' and written as key:type=text. Dicts show
    // their entries in {} and arrays in [], with the element indexes as keys.
    struct Case {
        const char *what;
        QStringList body;
        QString tree;
    };
    // Some cases show rules that are easy to miss. A multi-line value ends each of its lines with
    // '\r', so "a" then "b</string>" gives "a\rb\r". Type names keep the spelling they were
    // written with, such as DICT or String. An unknown tag such as foo becomes the type name. A
    // key that is met again in another letter case takes the new type and value but keeps the
    // first key's place and spelling.
    const Case cases[] = {
        {"key and value lines", {"\t<key>Ticks</key>", "\t<integer>6</integer>"}, "Ticks:integer=6"},
        {"key and value on one line", {"\t<key>A</key><string>x</string>"}, "A:string=x"},
        {"blanks between and behind elements", {"\t<key>A</key> <string>x</string>\t", "<key>B</key>\t<true/> "},
         "A:string=x;B:boolean=true"},
        {"two elements on one array line", {"<key>L</key>", "<array>", "\t<string>a</string><string>b</string>", "</array>"},
         "L:array[0:string=a;1:string=b]"},
        {"array elements by line",
         {"<key>L</key>", "<array>", "<string>a</string>", "<integer>1</integer>", "<true/>", "</array>"},
         "L:array[0:string=a;1:integer=1;2:boolean=true]"},
        {"element over several lines keeps its index",
         {"<key>L</key>", "<array>", "<string>a", "b</string>", "<string>c</string>", "</array>"},
         "L:array[0:string=a\rb\r;1:string=c]"},
        {"blank lines in an array take no index",
         {"<key>L</key>", "<array>", "<string>a</string>", "", "\t", "<string>b</string>", "</array>"},
         "L:array[0:string=a;1:string=b]"},
        {"booleans", {"<key>T</key>", "<true/>", "<key>F</key>", "<false/>"}, "T:boolean=true;F:boolean=false"},
        {"empty containers", {"<key>D</key>", "<dict/>", "<key>A</key>", "<array/>", "<key>E</key>", "<integer>1</integer>"},
         "D:dict{};A:array[];E:integer=1"},
        {"self-closing value", {"<key>S</key>", "<string/>", "<key>T</key>", "<integer>2</integer>"},
         "S:string=;T:integer=2"},
        {"entities", {"<key>S</key>", "<string>&lt;b&gt; &amp;amp; &quot;</string>"}, "S:string=<b> &amp; &quot;"},
        {"tags alone on their lines", {"<key>S</key>", "<string>", "</string>"}, "S:string="},
        {"data over several lines", {"<key>D</key>", "<data>", "\tAAA", "\tBBB=", "</data>"}, "D:data=AAABBB="},
        {"data on one line", {"<key>D</key>", "<data>SGVsbG8=</data>"}, "D:data=SGVsbG8="},
        {"leading TAB inside a value goes", {"<key>S</key>", "<string>a", "\tb</string>"}, "S:string=a\rb\r"},
        {"text that runs on keeps its blanks and brackets", {"<key>S</key>", "<string>a>b ", "  c</string>"},
         "S:string=a>b \r  c\r"},
        {"a value's end tag with more behind it", {"<key>S</key>", "<string>a", "b</string><key>T</key><true/>"},
         "S:string=a\rb\r;T:boolean=true"},
        {"unknown element", {"<key>X</key>", "<foo>bar</foo>"}, "X:foo=bar"},
        {"a key with brackets in it", {"<key>a<b></key>", "<integer>1</integer>"}, "a<b>:integer=1"},
        {"blank lines between entries", {"\t\t", "", " \t", "<key>A</key>", "", "<integer>1</integer>"}, "A:integer=1"},
        {"dict line that goes on",
         {"<key>D</key>", "<dict><key>X</key>", "<integer>1</integer>", "</dict>", "<key>Y</key>", "<integer>2</integer>"},
         "D:dict{X:integer=1};Y:integer=2"},
        {"end tag with more behind it",
         {"<key>D</key>", "<dict>", "<key>Y</key>", "<integer>1</integer>", "</dict><key>Z</key>", "<integer>3</integer>"},
         "D:dict{Y:integer=1};Z:integer=3"},
        {"tags in capitals", {"<key>D</key>", "<DICT>", "<KEY>x</Key>", "<String>y</STRING>", "</Dict>"},
         "D:DICT{x:String=y}"},
        {"a key twice keeps its first place",
         {"<key>A</key>", "<integer>1</integer>", "<key>B</key>", "<integer>2</integer>", "<key>a</key>", "<string>x</string>"},
         "A:string=x;B:integer=2"},
        {"a dict key taken again by a scalar",
         {"<key>A</key>", "<dict>", "<key>in</key>", "<integer>1</integer>", "</dict>", "<key>A</key>", "<string>x</string>"},
         "A:string=x"},
        {"a scalar key taken again by a dict",
         {"<key>A</key>", "<string>x</string>", "<key>A</key>", "<dict>", "<key>in</key>", "<integer>1</integer>", "</dict>"},
         "A:dict{in:integer=1}"},
    };
    // The case label goes into the failure message, because one TEST_F covers every form.
    for (const Case &c : cases)
        EXPECT_EQ(read(c.body), c.tree) << c.what;
}

// A line with no place where it stands: the file is refused as a whole,
// since reading on would give another tree than the one written, and it is
// never saved over.
TEST_F(PlistReader, LinesWithoutAPlaceAreRefused)
{
    // Each body is a whole root dictionary in which exactly one line or part of a line cannot be
    // placed. The reader must then refuse the file rather than skip that line.
    const struct {
        const char *what;
        QStringList body;
    } cases[] = {
        {"the root's end halfway", {"<key>A</key>", "<integer>1</integer>", "</dict>", "<key>B</key>", "<integer>2</integer>"}},
        {"the root's end indented halfway",
         {"<key>A</key>", "<integer>1</integer>", "\t</dict>", "<key>B</key>", "<integer>2</integer>"}},
        {"an end tag that closes nothing in a row",
         {"<key>L</key>", "<array>", "<string>1</string>", "\t</string>", "<string>2</string>", "</array>"}},
        {"an end tag with a blank in a row",
         {"<key>L</key>", "<array>", "<string>1</string>", "\t</data >", "<string>2</string>", "</array>"}},
        {"an end tag between entries",
         {"<key>A</key>", "<integer>1</integer>", "\t</integer>", "<key>B</key>", "<integer>2</integer>"}},
        {"a boolean's end tag", {"<key>A</key>", "<string>x</string>", "<key>B</key>", "<true/>", "\t</boolean>"}},
        {"a key's end tag after a boolean", {"<key>A</key>", "<string>x</string>", "<key>B</key>", "<true/>", "\t</key>"}},
        {"a key without its value", {"<key>A</key>", "<key>B</key>", "<integer>2</integer>"}},
        {"a key at its dictionary's end", {"<key>A</key>", "<integer>1</integer>", "<key>B</key>"}},
        {"a value without its key", {"<key>A</key>", "<integer>1</integer>", "<integer>2</integer>"}},
        {"a key put in before a value", {"<key>A</key>", "\t<key>Q</key>", "<integer>1</integer>"}},
        {"a value with no end tag", {"<key>A</key>", "\t<string>abc", "<key>B</key>", "<integer>2</integer>"}},
        {"a value open at its node's end", {"<key>A</key>", "<string>abc"}},
        {"a tag inside text that runs on", {"<key>A</key>", "<string>a", "<b>", "</string>"}},
        {"text in a data entry", {"<key>D</key>", "<data>", "SGVsbG8=", "plain text", "</data>"}},
        {"a doubled padded line of a data entry", {"<key>D</key>", "<data>", "SGVsbG8=", "SGVsbG8=", "</data>"}},
        {"blanks in a data entry", {"<key>D</key>", "<data>SGVs bG8=</data>"}},
        {"an array's end where a dictionary is open",
         {"<key>A</key>", "<integer>1</integer>", "</array>", "<key>B</key>", "<integer>2</integer>"}},
        {"the document's end where a dictionary is open", {"<key>D</key>", "<dict>", "</plist>", "</dict>"}},
        {"plain text between entries",
         {"<key>A</key>", "<integer>1</integer>", "plain text", "<key>B</key>", "<integer>2</integer>"}},
        {"an indented key", {"  <key>A</key>", "<integer>1</integer>"}},
        {"a key inside an array", {"<key>L</key>", "<array>", "<string>a</string>", "<key>0</key><string>b</string>", "</array>"}},
        {"text behind a value's end tag", {"<key>A</key>", "<string>x</string>y"}},
        {"a key without its end tag", {"<key>A", "<integer>1</integer>"}},
        {"a value's end tag of another name", {"<key>A</key>", "<string>x</integer>"}},
        {"a blank inside a tag", {"<key>A</key>", "<true />"}},
        {"an attribute", {"<key>A</key>", "<string id=\"1\">x</string>"}},
        {"a comment", {"<!-- note -->", "<key>A</key>", "<integer>1</integer>"}},
        {"a second key on a line that opens a dict",
         {"<key>D</key>", "<dict><key>X</key>", "<key>Y</key>", "<integer>1</integer>", "</dict>"}},
    };
    for (const auto &c : cases) {
        // SCOPED_TRACE names the case in any failure raised inside expectRefusedAndKept, whose
        // checks would otherwise look the same for every case.
        SCOPED_TRACE(c.what);
        expectRefusedAndKept(writeLines("bad.plist", document(c.body)));
    }
}

// Damaged files found by fuzzing once gave an array two elements of one
// index, out of order. They are refused now; what was read up to the
// refusal must still be a sound tree.
TEST_F(PlistReader, DamagedFilesFoundByFuzzingAreRefused)
{
    // The macro expands to a string literal holding the seed folder, since QStringLiteral accepts
    // only literals.
    const QDir seeds(QStringLiteral(VELK_PLIST_FUZZ_SEEDS_DIR));
    // Only the array-key-* seeds are taken, sorted by name so that failures come in a stable
    // order.
    const QStringList files = seeds.entryList({QStringLiteral("array-key-*")}, QDir::Files, QDir::Name);
    // With no seed files the loop would pass without checking anything, so the test stops here
    // instead.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray text = bytes(seeds.filePath(name));
        ASSERT_FALSE(text.isEmpty());
        // The reader is driven directly over the raw bytes so that the return value of Load can be
        // checked. The plist wrapper exposes only its error state.
        PlistLineReader reader(text);
        plistDict root;
        // Load must return false for each seed, meaning the damaged file is refused.
        EXPECT_FALSE(root.Load(&reader, QStringLiteral("root"), false, nullptr, nullptr, true));
        // The text is discarded. Only describe's fault check matters: whatever was read before the
        // refusal must still keep ascending indexes in its arrays.
        describe(&root);
    }
}

TEST_F(PlistReader, ADictKeyTakenAgainLeavesOneChild)
{
    plist doc(writeLines("r.plist", document({"<key>A</key>", "<dict/>", "<key>A</key>", "<dict/>", "<key>B</key>",
                                              "<array/>", "<key>B</key>", "<string>x</string>"})));
    // A count of 1 shows that the second dict under A replaced the first rather than adding a
    // sibling. B, after its second entry, is a string and so is no child.
    EXPECT_EQ(doc.root()->childCount(), 1);
}

TEST_F(PlistReader, AnyLineEndReadsTheSame)
{
    const QString expected = "A:string=x;L:array[0:integer=1;1:integer=2]";
    const QStringList body{"\t<key>A</key>", "\t<string>x</string>", "\t<key>L</key>", "\t<array>",
                           "\t\t<integer>1</integer>", "\t\t<integer>2</integer>", "\t</array>"};
    // The same body is joined with LF, with CR and with CRLF. The reader must give one tree for
    // all three.
    for (const char *eol : {"\n", "\r", "\r\n"}) {
        plist doc(write("e.plist", document(body).join(eol).toUtf8()));
        EXPECT_FALSE(doc.error());
        // The line end is printed as hex, because raw CR and LF characters would be invisible in
        // the failure message.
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
    // Copies entries with one line replaced, leaving the shared list unchanged for the other
    // cases.
    auto edited = [&](int line, const QString &text) {
        QStringList out = entries;
        out[line] = text;
        return out;
    };
    // Copies entries with one line put in before the given index, moving the later lines down.
    auto inserted = [&](int line, const QString &text) {
        QStringList out = entries;
        out.insert(line, text);
        return out;
    };
    const QStringList ends = {"</dict>", "</plist>"};
    // Another file's end pasted in before line at, the rest and its own end below.
    auto pasted = [&](int line, const QStringList &end) { return entries.mid(0, line) + end + entries.mid(line) + ends; };
    const struct {
        const char *what;
        QStringList body;
        const char *eol;
        // When false, the text stops right after its last tag with no line end, as a cut copy
        // might leave it.
        bool finalEol;
        // Chooses the check: refused files must stay byte for byte as written, while accepted ones
        // must give exactly tree.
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
        {"the document's end indented with blanks", entries + QStringList{"</dict>", "  </plist>"}, "\n", true, false},
        {"text after the end", entries + ends + QStringList{"<key>x</key>", "</dict>", "</plis>", "plain text"}, "\n", true,
         false},
        {"a stray end tag between entries", inserted(11, "\t</data >") + ends, "\n", true, true},
        {"another file's end pasted halfway", pasted(7, ends), "\n", true, true},
        {"another file's end on one line pasted halfway", pasted(7, {"</dict></plist>"}), "\n", true, true},
        {"another file's end pasted before the last entry", pasted(11, ends), "\r\n", true, true},
        {"a second document end in capitals", entries + ends + QStringList{"</PLIST>"}, "\n", true, true},
        {"a second document end behind text", entries + ends + QStringList{"text </Plist> text"}, "\n", false, true},
        {"a second document end on the same line", entries + QStringList{"</dict></plist></plist>"}, "\n", true, true},
        {"two files one after the other", entries + ends + header() + entries + ends, "\n", true, true},
        {"plist end without the root's end", entries + QStringList{"</plist>", ""}, "\n", true, true},
        {"root end with a blank inside", entries + QStringList{"</dict >", "</plist>"}, "\n", true, true},
        {"root end with text behind it", entries + QStringList{"</dict>x", "</plist>"}, "\n", true, true},
        {"cut after a nested end tag with a blank", entries.mid(0, 6) + QStringList{"\t</dict> "}, "\n", true, true},
        {"cut between entries, then blank lines", entries + QStringList{"", " ", "\t"}, "\n", true, true},
        {"cut inside a value ending in a blank", entries.mid(0, 8) + QStringList{"\t<string>a "}, "\n", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The header is always put in front here, because these cases control the end of the file
        // themselves instead of going through document().
        QByteArray text = (header() + c.body).join(QString::fromLatin1(c.eol)).toUtf8();
        // The final line end is added separately because join puts line ends only between lines.
        if (c.finalEol)
            text += c.eol;
        const QString file = write("end.plist", text);
        if (c.refused) {
            expectRefusedAndKept(file);
        } else {
            plist doc(file);
            EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
            EXPECT_EQ(describe(doc.root()), tree);
        }
    }
    // A nested end tag and the root's on one line close both.
    const QStringList withArray = {"\t<key>A</key>", "\t<array>", "\t\t<integer>1</integer>", "\t</array> </dict>"};
    plist doc(writeLines("end.plist", header() + entries + withArray + QStringList{"</plist>"}));
    EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    EXPECT_EQ(describe(doc.root()), tree + ";A:array[0:integer=1]");
}

TEST_F(PlistReader, StripAllDropsOnlyLeadingControlCharacters)
{
    EXPECT_EQ(plistDict::StripAll(""), "");
    // The tab, 0x01 and 0x1f are dropped. The blank at the fourth position stops the stripping,
    // and the trailing tab stays.
    EXPECT_EQ(plistDict::StripAll("\t\x01\x1f <a>\t"), " <a>\t");
    // A line made only of control characters strips to the empty string, which is how blank
    // indented lines count as blank.
    EXPECT_EQ(plistDict::StripAll("\t\t\t"), "");
}

TEST_F(PlistReader, LinesOfTheStream)
{
    // CRLF counts as one line end, and a lone CR or a lone LF each end a line. "\n\n" gives one
    // empty line, and the last line "d" is returned even though no line end follows it. That makes
    // five lines in all.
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
    // The leaf sits one tab deeper than the innermost dict's key.
    body << QString(depth + 1, '\t') + "<key>leaf</key>" << QString(depth + 1, '\t') + "<integer>1</integer>";
    // The end tags are written from the deepest level outward, so each one closes the dict opened
    // at the same indent.
    for (int i = depth - 1; i >= 0; --i)
        body << QString(i + 1, '\t') + "</dict>";
    const QString file = writeLines("deep.plist", document(body));
    const QByteArray before = bytes(file);
    plist doc(file);
    EXPECT_FALSE(doc.error());
    plistDict *node = doc.root();
    // child("k") is called on keys that already exist, so the walk only descends and adds nothing.
    // The file must therefore save back unchanged.
    for (int i = 0; i < depth; ++i)
        node = node->child("k");
    EXPECT_EQ(node->GetInteger("leaf"), 1);
    doc.Save();
    // Save must reproduce the file exactly, so all 100 levels survive reading and writing.
    EXPECT_EQ(bytes(file), before);
}

// Nesting far beyond any settings file must neither exhaust the stack nor
// be written back cut short.
TEST_F(PlistReader, DeepNestingIsRefusedAndTheFileKept)
{
    // The header is joined with '\n', and the trailing '\n' starts the body on a fresh line.
    QByteArray text = header().join('\n').toUtf8() + '\n';
    // There are 200000 levels, each opening a dict under key "k", and none are ever closed. The
    // file also lacks the root's end, so reading must refuse it without running out of stack.
    for (int i = 0; i < 200000; ++i)
        text += "<key>k</key>\n<dict>\n";
    expectRefusedAndKept(write("deeper.plist", text));
}

} // namespace
} // namespace velk::test
