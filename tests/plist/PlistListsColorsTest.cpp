// Text arrays and colours kept in a node.
#include "PlistFiles.h"

#include "plist/Plist.h"

namespace velk::test {
namespace {

class PlistLists : public PlistFiles {
protected:
    // The base class's temporary folder is built before doc, so path() is valid here. root is
    // declared after doc, so it is set only once doc exists. The file does not exist, so every
    // test starts from an empty root.
    PlistLists() : doc(path("l.plist")), root(doc.root()) {}

    // Reads the list back with base 0, so element 0 lands at position 0 of the result.
    QStringList stored(const QString &key)
    {
        QStringList out;
        root->GetList(key, out, 0);
        return out;
    }

    plist doc;
    plistDict *root;
};

TEST_F(PlistLists, SetListStoresTheChosenRange)
{
    const QStringList five{"p0", "p1", "p2", "p3", "p4"};
    struct Case {
        int first;
        int last;
        QStringList expected;
    };
    // {7,3}: a first index past the list's end falls back to 0, giving p0 to p3. {1,9}: a last
    // index past the end stops at p4. {3,1}: a first index after the last stores an empty array.
    const Case cases[] = {
        {1, 3, {"p1", "p2", "p3"}},
        {7, 3, {"p0", "p1", "p2", "p3"}},
        {1, 9, {"p1", "p2", "p3", "p4"}},
        {3, 1, {}},
    };
    for (const Case &c : cases) {
        root->SetList("L", five, c.first, c.last);
        EXPECT_EQ(stored("L"), c.expected) << c.first << ".." << c.last;
        EXPECT_EQ(root->GetType("L"), "array");
    }
    // Each SetList replaces the same key, so one entry remains.
    EXPECT_EQ(root->count(), 1);
}

TEST_F(PlistLists, GetListWithABase)
{
    root->SetList("L", {"a", "b"}, 0, 1);
    QStringList list{"old"};
    // A base of 1 drops the old content and puts one empty string before the elements. A missing
    // key leaves the list empty, and GetType then reports dict for it.
    root->GetList("L", list, 1);
    EXPECT_EQ(list, QStringList({"", "a", "b"}));
    root->GetList("missing", list, 0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(root->GetType("missing"), "dict");
}

TEST_F(PlistLists, AppendListAddsOneElement)
{
    root->AddArray("A");
    plistDict *a = root->child("A");
    // Range 1..2 of three texts becomes one new element holding two strings keyed from 0, so z
    // sits under key 1.
    a->AppendList({"x", "y", "z"}, 1, 2);
    ASSERT_EQ(a->count(), 1);
    EXPECT_EQ(a->index(0)->count(), 2);
    EXPECT_EQ(a->index(0)->GetString("1"), "z");
    root->AppendList({"x"}, 0, 0);
    EXPECT_EQ(doc.errorMessage(), "root is not an array");
}

TEST_F(PlistLists, ColoursRoundTrip)
{
    struct Case {
        PlistColor color;
        const char *text;
    };
    // The text is six uppercase hex digits, two for each component, first component first. For
    // example, {0,10,5} gives 00, 0A and 05, which is 000A05.
    const Case cases[] = {{{255, 0, 128}, "FF0080"}, {{0, 10, 5}, "000A05"}, {{18, 52, 86}, "123456"}, {{0, 0, 0}, "000000"}};
    for (const Case &c : cases) {
        root->SetColor("c", c.color);
        EXPECT_EQ(root->valueText("c"), c.text);
        EXPECT_EQ(root->GetColor("c"), c.color);
    }
}

TEST_F(PlistLists, ColourDefaultsAndOddTexts)
{
    // A missing key returns the given default and stores it, so its text reads 010203. With no
    // default given, black is stored as 000000.
    EXPECT_EQ(root->GetColor("d", {1, 2, 3}), (PlistColor{1, 2, 3}));
    EXPECT_EQ(root->valueText("d"), "010203");
    EXPECT_EQ(root->GetColor("black"), PlistColor{});
    EXPECT_EQ(root->valueText("black"), "000000");
    root->SetString("eight", "11223344");
    // Eight digits give 11, 22, 44, which is the first two pairs and the last pair. Four digits
    // give 11, 22, 22. Text that is not hex reads as black.
    EXPECT_EQ(root->GetColor("eight"), (PlistColor{0x11, 0x22, 0x44}));
    root->SetString("four", "1122");
    EXPECT_EQ(root->GetColor("four"), (PlistColor{0x11, 0x22, 0x22}));
    root->SetString("junk", "zz");
    EXPECT_EQ(root->GetColor("junk"), PlistColor{});
}

TEST_F(PlistLists, ColourOfAnotherTypeIsAMismatch)
{
    root->SetInteger("n", 5);
    // Reading a colour from an integer returns black, not the given default, and reports a
    // mismatch. Writing a colour over a boolean is refused and keeps true.
    EXPECT_EQ(root->GetColor("n", {9, 9, 9}), PlistColor{});
    EXPECT_EQ(doc.errorMessage(), "Type Mismatch: n is a integer");
    EXPECT_EQ(root->valueText("n"), "5");
    root->SetBoolean("b", true);
    root->SetColor("b", {1, 1, 1});
    EXPECT_EQ(doc.errorMessage(), "Type Mismatch: b is a boolean");
    EXPECT_EQ(root->valueText("b"), "true");
}

TEST_F(PlistLists, AppendColour)
{
    root->AddArray("a");
    plistDict *a = root->child("a");
    a->AppendString("x");
    a->AppendString("y");
    a->AppendColor({255, 255, 255});
    // The colour appended after two strings takes key 2 and is written as six hex digits.
    EXPECT_EQ(a->valueText("2"), "FFFFFF");
    root->AppendColor({});
    EXPECT_EQ(doc.errorMessage(), "root is not an array");
}

} // namespace
} // namespace velk::test
