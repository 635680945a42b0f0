// The file form, byte for byte, against golden files.
#include "PlistFiles.h"

#include "plist/Plist.h"
#include "plist/PlistLineSink.h"

namespace velk::test {
namespace {

QString golden(const char *name) { return QStringLiteral(VELK_PLIST_GOLDEN_DIR "/") + QLatin1String(name); }

class PlistWriter : public PlistFiles {};

TEST_F(PlistWriter, EmptyDocumentIsSixLines)
{
    plist doc(path("new.plist"));
    doc.Save();
    // A document that was never given a key still saves a complete file, and that file must match
    // empty.plist byte for byte, line endings included.
    EXPECT_EQ(bytes(path("new.plist")), bytes(golden("empty.plist")));
    EXPECT_EQ(lines(path("new.plist")).size(), 6);
}

TEST_F(PlistWriter, NewDocumentWithOneKey)
{
    plist doc(path("new.plist"));
    // GetInteger on a key the new document lacks returns the default 6; the saved file is then
    // compared with ticks.plist rather than empty.plist, which pins down what reading a missing
    // key with a default leaves in the file.
    EXPECT_EQ(doc.root()->GetInteger("Ticks", 6), 6);
    doc.Save();
    EXPECT_FALSE(doc.error());
    EXPECT_EQ(bytes(path("new.plist")), bytes(golden("ticks.plist")));
}

TEST_F(PlistWriter, EveryElementForm)
{
    plist doc(path("all.plist"));
    plistDict *root = doc.root();
    // "a<b>&c" needs all three escapes, while "&lt;" must come back as that literal text and not
    // as "<".
    root->SetString("Name", "a<b>&c");
    root->SetString("Entity", "&lt;");
    root->SetInteger("Ticks", 6);
    root->SetDouble("Level", 2.5);
    root->SetBoolean("On", true);
    root->SetBoolean("Off", false);
    root->SetDate("When", QDateTime(QDate(2007, 3, 9), QTime(14, 5, 0)));
    root->SetData("Blob", "SGVsbG8=");
    root->SetData("Nothing", "");
    root->child("Empty");
    root->AddArray("None");
    plistDict *main = root->child("Main");
    main->SetString("Title", QString::fromUtf8("VELkram7000 äöü \"quoted\" 'single'"));
    main->child("WindowPos")->SetInteger("left", -10);
    // AddArray makes "Rows" an array, and child("Rows") then hands back that array node; each
    // AppendArray adds a nested array that index(r) reaches by position, giving {"1", "A"} and
    // {"2", ""}.
    root->AddArray("Rows");
    plistDict *rows = root->child("Rows");
    const QStringList cells{"1", "A", "2", ""};
    for (int r = 0; r < 2; ++r) {
        rows->AppendArray();
        rows->index(r)->AppendString(cells[2 * r]);
        rows->index(r)->AppendString(cells[2 * r + 1]);
    }
    doc.Save();
    // Compared as text so that a mismatch prints readable lines instead of raw bytes.
    EXPECT_EQ(QString::fromUtf8(bytes(path("all.plist"))), QString::fromUtf8(bytes(golden("everything.plist"))));
}

TEST_F(PlistWriter, ReadAndSavedAgainIsUnchanged)
{
    // Reading the golden file and saving it again must reproduce it byte for byte, so reading and
    // writing agree on every element form written above.
    const QString copy = write("copy.plist", bytes(golden("everything.plist")));
    plist doc(copy);
    EXPECT_FALSE(doc.error());
    EXPECT_EQ(doc.root()->GetString("Name"), "a<b>&c");
    EXPECT_EQ(doc.root()->GetString("Entity"), "&lt;");
    doc.Save();
    EXPECT_EQ(bytes(copy), bytes(golden("everything.plist")));
}

TEST_F(PlistWriter, ForeignHeaderLinesAreKept)
{
    // These header lines differ from the ones a new document gets, and Save must keep them
    // verbatim, adding only the new key and value before the closing lines.
    const QStringList head{"<?xml version=\"1.0\"?>",
                           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x.dtd\">",
                           "<plist version=\"1.0\">", "<dict>"};
    const QString file = writeLines("h.plist", head + QStringList{"</dict>", "</plist>"});
    plist doc(file);
    doc.root()->SetString("k", "v");
    doc.Save();
    const QStringList expected = head + QStringList{"\t<key>k</key>", "\t<string>v</string>", "</dict>", "</plist>"};
    EXPECT_EQ(lines(file), expected);
}

TEST_F(PlistWriter, BooleanIsTrueOnlyForTrue)
{
    // Only a boolean whose text is "true" in any letter case reads as true; "yes" reads as false,
    // and both are saved in the empty-element form.
    const QString file =
        writeLines("b.plist", document({"\t<key>A</key>", "\t<boolean>TRUE</boolean>", "\t<key>B</key>",
                                        "\t<boolean>yes</boolean>"}));
    plist doc(file);
    doc.Save();
    EXPECT_EQ(lines(file), document({"\t<key>A</key>", "\t<true/>", "\t<key>B</key>", "\t<false/>"}));
}

TEST_F(PlistWriter, LineBreakInAValueComesBackWithATrailingCr)
{
    const QString file = path("lb.plist");
    {
        plist doc(file);
        // A line feed is written raw, so the value spans two file lines; reading back turns each
        // line break into a carriage return and ends the value with one, so "a\nb" returns as
        // "a\rb\r" while "ends\n" returns as "ends\r".
        doc.root()->SetString("s", "a\nb");
        doc.root()->SetString("t", "ends\n");
        doc.Save();
    }
    EXPECT_EQ(lines(file), document({"\t<key>s</key>", "\t<string>a", "b</string>", "\t<key>t</key>",
                                     "\t<string>ends", "</string>"}));
    plist again(file);
    EXPECT_EQ(again.root()->GetString("s"), "a\rb\r");
    EXPECT_EQ(again.root()->GetString("t"), "ends\r");
}

TEST_F(PlistWriter, EscapingRoundTrips)
{
    // Decoding must invert encoding for every sample, including the empty string and a lone
    // ampersand.
    for (const QString &s : {QString("a<b>&c"), QString("&lt;"), QString("&amp;&gt;<<>>"), QString("&"), QString()}) {
        EXPECT_EQ(plistDict::CodeToBrackets(plistDict::BracketsToCode(s)), s);
    }
    EXPECT_EQ(plistDict::BracketsToCode("a<b>&c"), "a&lt;b&gt;&amp;c");
    // Decoding matches only lower-case known entities and runs one pass, so "&LT;" and "&foo;"
    // stay as they are and "&amp;lt;" becomes "&lt;", not "<".
    EXPECT_EQ(plistDict::CodeToBrackets("&LT;&foo;&amp;lt;"), "&LT;&foo;&lt;");
}

TEST_F(PlistWriter, LevelZeroHasNoIndentation)
{
    plistDict node;
    node.SetString("k", "v");
    node.child("c")->SetInteger("n", 1);
    QString text;
    // The sink appends each written line to text followed by "\n"; at level 0 the top-level lines
    // get no tab and the nested dict's entries get one.
    PlistLineSink sink(&text, "\n");
    node.Write(sink, 0);
    EXPECT_EQ(text, "<key>k</key>\n<string>v</string>\n<key>c</key>\n<dict>\n\t<key>n</key>\n"
                    "\t<integer>1</integer>\n</dict>\n");
}

} // namespace
} // namespace velk::test
