// Search over value texts, and the dump that shows the search marks.
#include "PlistFiles.h"

#include "plist/Plist.h"

namespace velk::test {
namespace {

// The fixture loads one document, with two hits for "VFO" under A and B. Empty and None are there
// to check that searching leaves empty containers as they are.
class PlistSearch : public PlistFiles {
protected:
    // Two hits for "VFO", each in its own nested dictionary, with empty
    // containers around them.
    PlistSearch()
        : doc(writeLines("s.plist", document({"\t<key>Empty</key>", "\t<dict/>", "\t<key>A</key>", "\t<dict>",
                                              "\t\t<key>x</key>", "\t\t<string>ListVFO one</string>", "\t</dict>",
                                              "\t<key>None</key>", "\t<array/>", "\t<key>B</key>", "\t<dict>",
                                              "\t\t<key>y</key>", "\t\t<string>vfo two</string>", "\t\t<key>z</key>",
                                              "\t\t<true/>", "\t</dict>"})))
    {
    }

    plist doc;
};

TEST_F(PlistSearch, HitsComeOnceEachInWalkOrder)
{
    // Find begins at the start of the walk. The first hit is x under A, and foundDict points at
    // that nested dict, not at the root.
    ASSERT_TRUE(doc.Find("VFO"));
    EXPECT_EQ(doc.foundKey(), "x");
    EXPECT_EQ(doc.foundValue(), "ListVFO one");
    EXPECT_EQ(doc.foundType(), "string");
    EXPECT_EQ(doc.foundDict(), doc.root()->child("A"));
    // FindNext carries on after x. It finds "vfo two" under y, so matching ignores case.
    ASSERT_TRUE(doc.FindNext("VFO"));
    EXPECT_EQ(doc.foundKey(), "y");
    // "vfo" is taken as the same search text as "VFO", so the walk goes on past y and finds
    // nothing more. A different text would start again from the top.
    EXPECT_FALSE(doc.FindNext("vfo"));
    // A failed FindNext keeps the last hit. A failed Find clears it, as the boolean test shows.
    EXPECT_EQ(doc.foundKey(), "y");
    // The walk must not create entries in the empty containers it passes.
    EXPECT_EQ(doc.root()->child("Empty")->count(), 0);
    EXPECT_EQ(doc.root()->child("None")->count(), 0);
}

TEST_F(PlistSearch, FindStartsAgainAndANewTextRestarts)
{
    ASSERT_TRUE(doc.Find("VFO"));
    // A second Find starts over instead of going on, so it returns x again.
    ASSERT_TRUE(doc.Find("VFO"));
    EXPECT_EQ(doc.foundKey(), "x");
    // A new text makes FindNext start again from the top. "o" is found first in "ListVFO one" at
    // x, then in "vfo two" at y.
    ASSERT_TRUE(doc.FindNext("o"));
    EXPECT_EQ(doc.foundKey(), "x");
    ASSERT_TRUE(doc.FindNext("o"));
    EXPECT_EQ(doc.foundKey(), "y");
}

TEST_F(PlistSearch, BooleansAreSearchedAsTextAndContainersNever)
{
    // A boolean is compared by its text, so "true" finds z.
    ASSERT_TRUE(doc.Find("true"));
    EXPECT_EQ(doc.foundKey(), "z");
    EXPECT_EQ(doc.foundType(), "boolean");
    // "Empty" exists only as a key name and a container has no value text, so there is no hit. The
    // found fields are reset to null and empty.
    EXPECT_FALSE(doc.Find("Empty"));
    EXPECT_EQ(doc.foundDict(), nullptr);
    EXPECT_EQ(doc.foundKey(), "");
}

TEST_F(PlistSearch, AnEntryStoredAgainIsReportedAgain)
{
    ASSERT_TRUE(doc.Find("VFO"));
    ASSERT_TRUE(doc.FindNext("VFO"));
    // Storing into x again makes it count as a fresh entry for the running search. FindNext
    // therefore returns to x, even though the walk had already passed it.
    doc.root()->child("A")->SetString("x", "VFO again");
    ASSERT_TRUE(doc.FindNext("VFO"));
    EXPECT_EQ(doc.foundKey(), "x");
    EXPECT_EQ(doc.foundValue(), "VFO again");
}

class PlistDump : public PlistFiles {};

TEST_F(PlistDump, NewDocumentIsSixLinesEndedByCr)
{
    plist doc(path("new.plist"));
    // The header's four lines plus the root's and the document's end tags make six lines, each
    // ended by '\r'.
    EXPECT_EQ(doc.DumpText(), (header() + QStringList{"</dict>", "</plist>"}).join('\r') + '\r');
}

TEST_F(PlistDump, MarksShowWhatWasStoredSinceReading)
{
    const QString file = writeLines("d.plist", document({"\t<key>A</key>", "\t<string>a&lt;b</string>", "\t<key>B</key>",
                                                         "\t<integer>1</integer>", "\t<key>L</key>", "\t<array>",
                                                         "\t\t<string>x</string>", "\t</array>"}));
    plist doc(file);
    // B was read from the file, so storing over it gives it a <search/> mark.
    doc.root()->SetInteger("B", 2);
    // child("N") creates N, and storing "in" marks both the new dict and its entry.
    doc.root()->child("N")->SetString("in", "v");
    // child alone is enough to create E as an empty dict, which gets a <search/> mark.
    doc.root()->child("E");
    // Entries read from the file get <nosearch/>. Elements inside arrays get no mark at all.
    // Escaped text such as "a&lt;b" is dumped still escaped.
    const QStringList expected = header() + QStringList{"\t<key>A</key>",
                                                        "\t<nosearch/>",
                                                        "\t<string>a&lt;b</string>",
                                                        "\t<key>B</key>",
                                                        "\t<search/>",
                                                        "\t<integer>2</integer>",
                                                        "\t<key>L</key>",
                                                        "\t<nosearch/>",
                                                        "\t<array>",
                                                        "\t\t<string>x</string>",
                                                        "\t</array>",
                                                        "\t<key>N</key>",
                                                        "\t<search/>",
                                                        "\t<dict>",
                                                        "\t\t<key>in</key>",
                                                        "\t\t<search/>",
                                                        "\t\t<string>v</string>",
                                                        "\t</dict>",
                                                        "\t<key>E</key>",
                                                        "\t<search/>",
                                                        "\t<dict/>",
                                                        "</dict>",
                                                        "</plist>"};
    EXPECT_EQ(doc.DumpText(), expected.join('\r') + '\r');
    // Dumping leaves no error behind.
    EXPECT_FALSE(doc.error());
}

} // namespace
} // namespace velk::test
