// Nodes: children, array elements, removal, the cursor, failure reporting.
#include "PlistFiles.h"

#include "plist/Plist.h"
#include "plist/PlistLineSink.h"
#include "support/RecordingUi.h"

namespace velk::test {
namespace {

class PlistNode : public PlistFiles {
protected:
    // Every test starts with an empty string under clear. The root is never empty, and each
    // written root begins with that entry.
    PlistNode() : doc(path(QStringLiteral("n.plist"))), root(doc.root()) { root->SetString("clear", ""); }

    QStringList keys(plistDict *node) const
    {
        QStringList out;
        for (int i = 0; i < node->count(); ++i)
            out << node->keyAt(i);
        return out;
    }

    // Writes the node at indent 0 into a string through a line sink with "\n" line ends. Empty
    // parts are dropped, so the final line end adds no blank entry.
    QStringList written(const plistDict *node) const
    {
        QString text;
        PlistLineSink sink(&text, QStringLiteral("\n"));
        node->Write(sink, 0);
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    plist doc;
    plistDict *root;
};

TEST_F(PlistNode, ChildIsMadeOnFirstUseAndFoundInAnyCase)
{
    plistDict *made = root->child("Main");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(root->GetType("Main"), "dict");
    EXPECT_EQ(made->count(), 0);
    const int before = root->count();
    // Key lookup ignores case, so MAIN finds Main without adding an entry.
    EXPECT_EQ(root->child("MAIN"), made);
    EXPECT_EQ(root->count(), before);
    EXPECT_EQ(made->parent(), root);
    EXPECT_EQ(made->rootClass(), &doc);
}

TEST_F(PlistNode, AddingOverAnEntryIsRefused)
{
    root->SetString("K", "text");
    // AddChild and AddArray over an existing key are both refused, each with its own message. The
    // string stays in place.
    root->AddChild("K");
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "Child exists: K already exists");
    EXPECT_FALSE(root->AddArray("K"));
    EXPECT_EQ(doc.errorMessage(), "Array exists: K already exists");
    EXPECT_EQ(root->GetType("K"), "string");
    EXPECT_EQ(root->valueText("K"), "text");
}

// A key held by a scalar gives back a node at once; work on it changes
// nothing in the tree and the refusal stays reported.
TEST_F(PlistNode, ChildOfAScalarKeyReturnsWithoutTouchingTheTree)
{
    root->SetString("K", "text");
    plistDict *loose = root->child("K");
    ASSERT_NE(loose, nullptr);
    loose->SetString("inner", "x");
    loose->child("deeper")->SetInteger("n", 1);
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "Child exists: K already exists");
    EXPECT_EQ(root->GetType("K"), "string");
    // Only clear and K are written, so nothing set through the loose node or its own children
    // reached the tree.
    EXPECT_EQ(written(root), QStringList({"<key>clear</key>", "<string></string>", "<key>K</key>", "<string>text</string>"}));
}

TEST_F(PlistNode, AppendedElementsAreNumberedFromZero)
{
    root->AddArray("list");
    plistDict *list = root->child("list");
    list->AppendDict();
    list->AppendDict();
    list->AppendDict();
    EXPECT_EQ(keys(list), QStringList({"0", "1", "2"}));
    EXPECT_EQ(list->count(), 3);
    // indexOf returns 2 here, the index of the last of the three appended elements. index(3), one
    // past the end, gives nullptr.
    EXPECT_EQ(list->indexOf(), 2);
    ASSERT_NE(list->index(1), nullptr);
    EXPECT_EQ(list->index(1), list->child("1"));
    EXPECT_EQ(list->index(3), nullptr);
}

TEST_F(PlistNode, AppendingToADictionaryIsRefused)
{
    const int before = root->count();
    root->AppendArray();
    EXPECT_EQ(doc.errorMessage(), "root is not an array");
    // child("Main") creates Main before the append on it is refused, which is why the count grows
    // by one.
    root->child("Main")->AppendDict();
    EXPECT_EQ(doc.errorMessage(), "Main is not an array");
    EXPECT_FALSE(root->CheckArray());
    EXPECT_EQ(root->count(), before + 1);
}

TEST_F(PlistNode, RemovingAnElementRenumbersTheLaterOnes)
{
    root->AddArray("a");
    plistDict *a = root->child("a");
    for (const char *s : {"a", "b", "c"})
        a->AppendString(s);
    // Removing index 1 renames c to key 1, so the next append continues at key 2.
    a->Remove(1);
    EXPECT_FALSE(doc.error());
    EXPECT_EQ(keys(a), QStringList({"0", "1"}));
    EXPECT_EQ(a->valueText("0"), "a");
    EXPECT_EQ(a->valueText("1"), "c");
    a->AppendString("d");
    EXPECT_EQ(keys(a), QStringList({"0", "1", "2"}));
    EXPECT_EQ(a->valueText("2"), "d");
}

TEST_F(PlistNode, RemovingAContainerElementRenamesItsFollowers)
{
    root->AddArray("a");
    plistDict *a = root->child("a");
    for (int i = 0; i < 3; ++i) {
        a->AppendDict();
        a->index(i)->SetInteger("n", i);
    }
    // Container elements are renamed too: name(), child lookup and index all use the new key, and
    // written output keeps the remaining order.
    a->Remove(0);
    ASSERT_EQ(a->count(), 2);
    EXPECT_EQ(a->index(0)->GetInteger("n"), 1);
    EXPECT_EQ(a->child("1")->GetInteger("n"), 2);
    EXPECT_EQ(a->index(1)->name(), "1");
    EXPECT_EQ(written(a), QStringList({"<dict>", "\t<key>n</key>", "\t<integer>1</integer>", "</dict>", "<dict>",
                                       "\t<key>n</key>", "\t<integer>2</integer>", "</dict>"}));
}

TEST_F(PlistNode, RemovingOutsideTheElementsIsRefused)
{
    root->AddArray("a");
    plistDict *a = root->child("a");
    for (const char *s : {"a", "b", "c"})
        a->AppendString(s);
    // 3 equals the count and -1 is negative. Both are refused, and the array keeps all three
    // elements.
    for (int bad : {3, -1}) {
        a->Remove(bad);
        EXPECT_EQ(doc.errorMessage(), "Subscript out of range") << bad;
        EXPECT_EQ(a->count(), 3);
    }
    root->Remove(0);
    EXPECT_EQ(doc.errorMessage(), "root is not an array");
}

TEST_F(PlistNode, RemovingByKey)
{
    root->child("Box")->SetString("x", "1");
    root->SetString("s", "text");
    // Remove by key ignores case. childCount counts the dict Box but not the strings clear and s,
    // so it drops from 1 to 0 only when Box goes. child() then makes a fresh, empty Box.
    root->Remove("S");
    EXPECT_FALSE(root->Exists("s"));
    EXPECT_EQ(root->childCount(), 1);
    root->Remove("box");
    EXPECT_FALSE(root->Exists("Box"));
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(root->child("Box")->count(), 0);
    root->Remove("never there");
}

TEST_F(PlistNode, CursorWalksTheKeysInOrder)
{
    plistDict *n = root->child("n");
    n->SetString("b", "");
    n->SetString("a", "");
    n->SetString("c", "");
    QStringList seen;
    n->MoveFirst();
    // Keys come in the order they were set, not sorted. After the walk, eof stays true and
    // currentIndex reads 0. An empty node starts at eof with an empty key.
    while (!n->eof()) {
        const QString key = n->CurrentKey();
        if (n->eof())
            break;
        seen << key;
        n->MoveNext();
    }
    EXPECT_EQ(seen, QStringList({"b", "a", "c"}));
    EXPECT_TRUE(n->eof());
    EXPECT_EQ(n->currentIndex(), 0);

    plistDict *empty = root->child("empty");
    empty->MoveFirst();
    EXPECT_EQ(empty->CurrentKey(), "");
    EXPECT_TRUE(empty->eof());
}

TEST_F(PlistNode, GetValueCreatesAMissingKeyAndRefusesAContainer)
{
    const int before = root->count();
    // GetValue stores the default for a missing key as a string. On a dict it returns empty text
    // and reports the key as missing. The later successful SetString clears both the error and its
    // message.
    EXPECT_EQ(root->GetValue("fresh", "dflt"), "dflt");
    EXPECT_EQ(root->count(), before + 1);
    EXPECT_EQ(root->GetType("fresh"), "string");
    root->child("box");
    EXPECT_EQ(root->GetValue("box"), "");
    EXPECT_EQ(doc.errorMessage(), "Key box does not exist");
    root->SetString("ok", "v");
    EXPECT_FALSE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "");
}

TEST_F(PlistNode, NodeOutsideADocumentWorksSilently)
{
    // The node has no document. Appending to it as a dict and removing out of range both fail
    // without a report, and the node keeps only k.
    plistDict alone;
    alone.AppendString("x");
    alone.SetString("k", "v");
    EXPECT_EQ(alone.GetString("k"), "v");
    alone.Remove(5);
    EXPECT_EQ(alone.count(), 1);
}

TEST_F(PlistNode, AbsolutePathNamesTheWayDown)
{
    // The path is each name from the root, each one preceded by a colon. Array elements appear
    // under their numeric keys.
    EXPECT_EQ(root->AbsolutePath(), ":root");
    plistDict *k = root->child("K");
    k->AddArray("elements");
    plistDict *elements = k->child("elements");
    elements->AppendString("0");
    elements->AppendString("1");
    elements->AppendArray();
    EXPECT_EQ(elements->index(2)->AbsolutePath(), ":root:K:elements:2");
}

TEST_F(PlistNode, DebugShowsEveryFailureInABox)
{
    // With debug on, each failure is also shown to the user. The recording UI collects those
    // messages for the check below.
    RecordingUi ui;
    doc.setDebug(true);
    root->AppendString("x");
    EXPECT_EQ(ui.messages(), QStringList({"root is not an array"}));
}

} // namespace
} // namespace velk::test
