// Controls stored in and restored from a node.
#include "PlistFiles.h"

#include "platform/ListBox.h"
#include "plist/Plist.h"
#include "plist/controls/ControlKey.h"
#include "plist/controls/PlistControls.h"
#include "support/QtPrint.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace velk::test {
namespace {

// Each test gets a fresh document on c.plist in the test folder, with root pointing at its top
// dictionary; the tests store controls into root and read them back from it.
class PlistControls : public PlistFiles {
protected:
    // root is taken from doc while the object is being built, which works only because doc is
    // declared before root below: members are set up in declaration order, not in the order of
    // this list.
    PlistControls() : doc(path("c.plist")), root(doc.root()) {}

    // Adds each row's first string as a new row, then writes the other strings into that row,
    // found as the last row (ListCount() - 1). For example, {"A", "1"} on an empty list adds row 0
    // as "A" and sets cell (0, 1) to "1".
    static void fill(ListBox &list, const QList<QStringList> &rows)
    {
        for (const QStringList &row : rows) {
            list.AddRow(row.value(0));
            for (int c = 1; c < row.size(); ++c)
                list.SetCell(list.ListCount() - 1, c, row[c]);
        }
    }

    // Reads ColumnCount() cells from every row, so the result shows the list's own width. A
    // four-column list gives four strings per row, even where the stored rows had fewer.
    static QList<QStringList> rowsOf(const ListBox &list)
    {
        QList<QStringList> out;
        for (int r = 0; r < list.ListCount(); ++r) {
            QStringList row;
            for (int c = 0; c < list.ColumnCount(); ++c)
                row << list.Cell(r, c);
            out << row;
        }
        return out;
    }

    // Must stay declared before root, which the constructor fills from it.
    plist doc;
    plistDict *root;
};

// A key is the object name, a dot and the array index, with -1 when no index is given. Two lists
// sharing a name but not an index are therefore stored side by side.
TEST_F(PlistControls, KeysCarryTheArrayIndex)
{
    ListBox single("ListVFO");
    EXPECT_EQ(ControlKey(&single), "ListVFO.-1");
    ListBox a("ListBackUp", 0);
    ListBox b("ListBackUp", 1);
    EXPECT_EQ(ControlKey(&a), "ListBackUp.0");
    SetListbox(*root, a);
    SetListbox(*root, b);
    EXPECT_TRUE(root->Exists("ListBackUp.0"));
    EXPECT_TRUE(root->Exists("ListBackUp.1"));
}

// Even an empty list stores default (an empty string) first and elements (an empty array) second.
// Reading that back gives no rows and no selection.
TEST_F(PlistControls, EmptyListStoresAndReadsNothing)
{
    ListBox list("ListMem");
    SetListbox(*root, list);
    plistDict *stored = root->child("ListMem.-1");
    EXPECT_EQ(stored->keyAt(0), "default");
    EXPECT_EQ(stored->GetString("default"), "");
    EXPECT_EQ(stored->keyAt(1), "elements");
    EXPECT_EQ(stored->child("elements")->count(), 0);
    GetListbox(*root, list, true);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

// With one column, default holds the selected row's text, here "B". The rows are cleared before
// each read. With select true, reading restores index 1; with select false, nothing is selected.
TEST_F(PlistControls, OneColumnListKeepsItsSelectedText)
{
    ListBox list("L");
    fill(list, {{"A"}, {"B"}});
    list.SetListIndex(1);
    SetListbox(*root, list);
    EXPECT_EQ(root->child("L.-1")->GetString("default"), "B");
    for (bool select : {true, false}) {
        list.DeleteAllRows();
        GetListbox(*root, list, select);
        EXPECT_EQ(rowsOf(list), (QList<QStringList>{{"A"}, {"B"}}));
        EXPECT_EQ(list.ListIndex(), select ? 1 : -1);
    }
}

// default is the selected row's first cell, "B" at index 2. Cell(3, 1) being "4" shows that the
// row order survives. After row 3's first cell becomes "b", both rows 2 and 3 match "B", and the
// test expects 3. The match ignores case, and the last match wins.
TEST_F(PlistControls, MultiColumnListSelectsTheLastMatchingRow)
{
    ListBox list("L");
    list.SetColumnCount(2);
    fill(list, {{"A", "1"}, {"C", "2"}, {"B", "3"}, {"D", "4"}});
    list.SetListIndex(2);
    SetListbox(*root, list);
    list.DeleteAllRows();
    GetListbox(*root, list, true);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Cell(3, 1), "4");

    list.SetCell(3, 0, "b");
    SetListbox(*root, list);
    list.DeleteAllRows();
    GetListbox(*root, list, true);
    EXPECT_EQ(list.ListIndex(), 3);
}

// Reading into a narrower list drops the extra cells. Reading into a wider one fills the missing
// cells with "".
TEST_F(PlistControls, ColumnsBeyondOrShortOfTheList)
{
    ListBox three("L");
    three.SetColumnCount(3);
    fill(three, {{"a", "b", "c"}, {"d", "e", "f"}});
    SetListbox(*root, three);
    ListBox two("L");
    two.SetColumnCount(2);
    GetListbox(*root, two, false);
    EXPECT_EQ(rowsOf(two), (QList<QStringList>{{"a", "b"}, {"d", "e"}}));
    ListBox four("L");
    four.SetColumnCount(4);
    GetListbox(*root, four, false);
    EXPECT_EQ(rowsOf(four), (QList<QStringList>{{"a", "b", "c", ""}, {"d", "e", "f", ""}}));
}

// Storing under the same key again replaces the entry, so root still holds a single key. Reading a
// key that is not there first stores an empty list under it.
TEST_F(PlistControls, StoringAgainReplacesAndAMissingKeyIsStoredFirst)
{
    ListBox list("L");
    fill(list, {{"1"}, {"2"}, {"3"}});
    SetListbox(*root, list);
    list.DeleteAllRows();
    fill(list, {{"9"}});
    SetListbox(*root, list);
    EXPECT_EQ(root->count(), 1);
    EXPECT_EQ(root->child("L.-1")->child("elements")->count(), 1);

    ListBox other("Other");
    GetListbox(*root, other, false);
    EXPECT_EQ(other.ListCount(), 0);
    EXPECT_EQ(root->child("Other.-1")->child("elements")->count(), 0);
}

// Each row is written as an array of strings, with default taken from row 0's first column. The &
// is escaped in the XML, and the empty cell is still written as an empty string element.
TEST_F(PlistControls, StoredFormInTheFile)
{
    ListBox list("ListVFO");
    list.SetColumnCount(2);
    fill(list, {{"1", "A&B"}, {"2", ""}});
    list.SetListIndex(0);
    SetListbox(*root, list);
    doc.Save();
    EXPECT_EQ(lines(path("c.plist")),
              document({"\t<key>ListVFO.-1</key>", "\t<dict>", "\t\t<key>default</key>", "\t\t<string>1</string>",
                        "\t\t<key>elements</key>", "\t\t<array>", "\t\t\t<array>", "\t\t\t\t<string>1</string>",
                        "\t\t\t\t<string>A&amp;B</string>", "\t\t\t</array>", "\t\t\t<array>",
                        "\t\t\t\t<string>2</string>", "\t\t\t\t<string></string>", "\t\t\t</array>", "\t\t</array>",
                        "\t</dict>"}));
}

// Lists stored in another shape, as a damaged or foreign file may hold
// them, are read as far as they go.
TEST_F(PlistControls, StoredListsOfAnotherShape)
{
    // columns is the width of the list read into, body is the lines placed inside the document,
    // and rows is what rowsOf must return.
    struct Case {
        const char *what;
        int columns;
        QStringList body;
        QList<QStringList> rows;
    };
    // For example, in the third case the lone string "x" becomes a row {"x", ""} padded to two
    // columns, and the nested array becomes {"y", "z"}. In a one-column list, the nested array
    // gives an empty row.
    const Case cases[] = {
        {"a string under the list's key", 2, {"<key>L.-1</key>", "<string>x</string>"}, {}},
        {"a string as the elements", 2,
         {"<key>L.-1</key>", "<dict>", "<key>elements</key>", "<string>x</string>", "</dict>"}, {}},
        {"strings where rows of cells belong", 2,
         {"<key>L.-1</key>", "<dict>", "<key>elements</key>", "<array>", "<string>x</string>", "<array>",
          "<string>y</string>", "<string>z</string>", "</array>", "</array>", "</dict>"},
         {{"x", ""}, {"y", "z"}}},
        {"rows of cells in a one-column list", 1,
         {"<key>L.-1</key>", "<dict>", "<key>elements</key>", "<array>", "<array>", "<string>y</string>", "</array>",
          "<string>x</string>", "</array>", "</dict>"},
         {{""}, {"x"}}},
        {"a blank line between the elements", 1,
         {"<key>L.-1</key>", "<dict>", "<key>elements</key>", "<array>", "<string>a</string>", "",
          "<string>b</string>", "</array>", "</dict>"},
         {{"a"}, {"b"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes f.plist afresh, so an entry from an earlier case cannot leak into a
        // later one.
        plist foreign(writeLines("f.plist", document(c.body)));
        ListBox list("L");
        list.SetColumnCount(c.columns);
        GetListbox(*foreign.root(), list, true);
        EXPECT_EQ(rowsOf(list), c.rows);
    }
}

// default stores the current item's text. Reading back restores all three items and selects the
// one whose text matches.
TEST_F(PlistControls, PopupMenus)
{
    QComboBox popup;
    popup.setObjectName("PopBank");
    popup.addItems({"Bank A", "Bank B", "Bank C"});
    popup.setCurrentIndex(1);
    SetPopup(*root, popup);
    EXPECT_EQ(root->child("PopBank.-1")->GetString("default"), "Bank B");
    QComboBox back;
    back.setObjectName("PopBank");
    GetPopup(*root, back, true);
    EXPECT_EQ(back.count(), 3);
    EXPECT_EQ(back.currentIndex(), 1);
}

// Adding items selects none of them: only a matching default does.
TEST_F(PlistControls, PopupRowsAloneSelectNothing)
{
    // Adding items to an empty QComboBox makes the first one current, so the index is cleared
    // before storing. That way no item is selected when the popup is stored.
    QComboBox popup;
    popup.setObjectName("PopBank");
    popup.addItems({"Bank A", "Bank B"});
    popup.setCurrentIndex(-1);
    SetPopup(*root, popup);
    for (bool select : {false, true}) {
        QComboBox back;
        back.setObjectName("PopBank");
        int changes = 0;
        // Counts every change of the current index while reading. A read that selected an item and
        // then cleared it again would still fail this check.
        QObject::connect(&back, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
        GetPopup(*root, back, select);
        EXPECT_EQ(back.count(), 2);
        EXPECT_EQ(back.currentIndex(), -1) << select;
        EXPECT_EQ(back.currentText(), "");
        EXPECT_EQ(changes, 0);
    }
}

// Appending into a dictionary sets the error "root is not an array" and stores nothing. Inside the
// array A, the entry is found by the list's key.
TEST_F(PlistControls, AppendingNeedsAnArray)
{
    ListBox list("L");
    AppendListbox(*root, list);
    EXPECT_EQ(doc.errorMessage(), "root is not an array");
    EXPECT_FALSE(root->Exists("L.-1"));
    root->AddArray("A");
    AppendListbox(*root->child("A"), list);
    EXPECT_TRUE(root->child("A")->Exists("L.-1"));
    QComboBox popup;
    popup.setObjectName("P");
    AppendPopup(*root, popup);
    EXPECT_FALSE(root->Exists("P.-1"));
}

TEST_F(PlistControls, SimpleControls)
{
    QLineEdit edit("DL1ABC");
    edit.setObjectName("EditMyCall");
    QLabel label("caption");
    label.setObjectName("StaticText");
    QCheckBox check;
    check.setObjectName("CheckXon");
    check.setChecked(true);
    QRadioButton radio;
    radio.setObjectName("Radio");
    radio.setAutoExclusive(false);
    radio.setChecked(true);

    // A missing key takes the control's own value, which it keeps.
    GetEditField(*root, edit);
    // These keys are all missing, so each read stores the control's current value with the
    // matching type: a string for the edit field and a boolean for the checkbox. Each control
    // keeps the value it had.
    GetStaticText(*root, label);
    GetCheckbox(*root, check);
    GetRadio(*root, radio);
    EXPECT_EQ(root->GetType("EditMyCall"), "string");
    EXPECT_EQ(root->GetType("CheckXon"), "boolean");
    EXPECT_EQ(edit.text(), "DL1ABC");
    EXPECT_TRUE(check.isChecked());

    // After storing, every control is changed. The reads that follow must bring back the stored
    // values, not keep the new ones.
    SetEditField(*root, edit);
    SetStaticText(*root, label);
    SetCheckbox(*root, check);
    SetRadio(*root, radio);
    edit.setText("other");
    label.setText("other");
    check.setChecked(false);
    radio.setChecked(false);
    GetEditField(*root, edit);
    GetStaticText(*root, label);
    GetCheckbox(*root, check);
    GetRadio(*root, radio);
    EXPECT_EQ(edit.text(), "DL1ABC");
    EXPECT_EQ(label.text(), "caption");
    EXPECT_TRUE(check.isChecked());
    EXPECT_TRUE(radio.isChecked());
    EXPECT_EQ(root->GetString("StaticText"), "caption");
}

// An entry that cannot be read as the control's type leaves the control as
// it was; the document says why, and a setter does not store over it.
TEST_F(PlistControls, EntriesOfAnotherTypeLeaveTheirControls)
{
    QLineEdit edit("DL1ABC");
    edit.setObjectName("EditMyCall");
    QCheckBox check;
    check.setObjectName("CheckCTS");
    check.setChecked(true);
    // Each lambda puts an entry of a different type under the key. Remove runs first in each case,
    // so the new type replaces the one from the case before.
    const auto dict = [](plistDict &node, const QString &key) { node.AddChild(key); };
    const auto array = [](plistDict &node, const QString &key) { node.AddArray(key); };
    const auto integer = [](plistDict &node, const QString &key) { node.SetInteger(key, 1); };
    const struct {
        const char *key;
        std::function<void(plistDict &, const QString &)> store;
        const char *message;
    } cases[] = {
        {"EditMyCall", dict, "Illegal Type: EditMyCall is a dict"},
        {"EditMyCall", array, "Illegal Type: EditMyCall is a array"},
        {"CheckCTS", integer, "Type Mismatch: CheckCTS is a integer"},
        {"CheckCTS", array, "Type Mismatch: CheckCTS is a array"},
    };
    for (const auto &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        root->Remove(key);
        c.store(*root, key);
        // Recorded before the read and the store. The last check proves that neither call rewrote
        // the entry.
        const QString type = root->GetType(key);
        // An edit field reports a dict or an array as an "Illegal Type". A checkbox reports an
        // integer or an array as a "Type Mismatch".
        if (key == edit.objectName()) {
            GetEditField(*root, edit);
            EXPECT_EQ(doc.errorMessage(), c.message);
            SetEditField(*root, edit);
        } else {
            GetCheckbox(*root, check);
            EXPECT_EQ(doc.errorMessage(), c.message);
            SetCheckbox(*root, check);
        }
        EXPECT_EQ(edit.text(), "DL1ABC") << c.message;
        EXPECT_TRUE(check.isChecked()) << c.message;
        EXPECT_EQ(root->GetType(key), type) << c.message;
    }
}

TEST_F(PlistControls, WindowGeometry)
{
    QWidget window;
    window.setWindowTitle("VELkram7000");
    window.setGeometry(40, 50, 300, 200);
    // Main is missing here, so the read stores the title and geometry and leaves the window where
    // it was.
    GetWindow(*root, "Main", window);
    EXPECT_EQ(window.geometry(), QRect(40, 50, 300, 200));
    EXPECT_EQ(root->child("Main")->GetString("windowName"), "VELkram7000");

    // Storing again replaces Main's WindowPos with the new geometry (height 40), and root still
    // holds only Main.
    window.setGeometry(1, 2, 30, 40);
    SetWindow(*root, "Main", window);
    EXPECT_EQ(root->count(), 1);
    EXPECT_EQ(root->child("Main")->child("WindowPos")->GetInteger("height"), 40);

    // When Main exists but has no WindowPos, the read sets the window to an empty rectangle at 0,
    // 0. It also stores a WindowPos with four entries.
    root->child("Main")->Remove("WindowPos");
    GetWindow(*root, "Main", window);
    EXPECT_EQ(window.geometry(), QRect(0, 0, 0, 0));
    EXPECT_EQ(root->child("Main")->child("WindowPos")->count(), 4);
}

TEST_F(PlistControls, WindowUnderAKeyOfAnotherTypeIsLeftAlone)
{
    QWidget window;
    window.setGeometry(40, 50, 300, 200);
    // A string stored under Main is neither read as geometry nor overwritten by the store.
    root->SetString("Main", "x");
    GetWindow(*root, "Main", window);
    EXPECT_EQ(window.geometry(), QRect(40, 50, 300, 200));
    EXPECT_EQ(doc.errorMessage(), "Type Mismatch: Main is a string");
    SetWindow(*root, "Main", window);
    EXPECT_EQ(root->GetString("Main"), "x");
}

TEST_F(PlistControls, AppendWindow)
{
    QWidget window;
    window.setWindowTitle("W");
    // Like the list, a window can only be appended inside an array.
    AppendWindow(*root, window);
    EXPECT_EQ(doc.errorMessage(), "root is not an array");
    root->AddArray("A");
    plistDict *a = root->child("A");
    AppendWindow(*a, window);
    EXPECT_EQ(a->index(0)->GetString("windowName"), "W");
    // The two strings take indexes 1 and 2, so the next window lands at index 3. It has a full
    // WindowPos of four entries.
    a->AppendString("x");
    a->AppendString("y");
    AppendWindow(*a, window);
    ASSERT_NE(a->index(3), nullptr);
    EXPECT_EQ(a->index(3)->child("WindowPos")->count(), 4);
}

TEST_F(PlistControls, DumpGoesToTheClipboard)
{
    // The clipboard is set to other text first, so a dump that never reached the clipboard fails
    // the check.
    QGuiApplication::clipboard()->setText("before");
    root->SetString("k", "a<b");
    DumpToClipboard(doc);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), doc.DumpText());
    // The dump escapes < and ends its lines with a carriage return.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\t<string>a&lt;b</string>\r"));
}

} // namespace
} // namespace velk::test
