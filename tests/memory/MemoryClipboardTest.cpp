// The Memory menu's channel clipboard, run through the menu items.
#include "EditorFixture.h"

#include "app/MenuBar1.h"
#include "platform/ListBox.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace velk::test {
namespace {

// Each clipboard case restarts from fill(), which puts every row back and clears memclip, because
// each cut or insert shifts rows.
class Clipboard : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        fill();
    }
    // Every row tells where it came from in its name and a transmit cell;
    // the labels in place, nothing selected, nothing copied.
    void fill()
    {
        list()->SetListIndex(-1);
        win->memclip.clear();
        // Rows 99 to 106 carry these labels instead of numbers.
        const QStringList shared = {"1A", "1B", "2A", "2B", "3A", "3B", "C1", "C2"};
        for (int r = 0; r < 107; ++r) {
            list()->SetCell(r, 0, r < 99 ? QString::number(r + 1) : shared[r - 99]);
            // Name n<row> sits in column 1 and x<row> in column 18, so a row's origin can still be
            // read after it moves; column 19, the flag, starts empty.
            setRow(r, QStringLiteral("n%1|%2.000|FM|1|Off|Off|Off|-||Off|Off|||||||x%1|").arg(r).arg(1000 + r));
        }
    }
    void choose(const char *item) { win->chooseMenuItem(QString::fromLatin1(item)); }
    bool enabled(const char *item) const { return win->menuBar1()->item(QString::fromLatin1(item))->isEnabled(); }
    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < list()->ListCount(); ++r)
            out << list()->Cell(r, 1);
        return out;
    }
    // Labels "1" to "99" then the shared rows', 107 rows in all.
    void expectLabelsInPlace() const
    {
        ASSERT_EQ(list()->ListCount(), 107);
        const QStringList shared = {"1A", "1B", "2A", "2B", "3A", "3B", "C1", "C2"};
        for (int r = 0; r < 107; ++r)
            EXPECT_EQ(list()->Cell(r, 0), r < 99 ? QString::number(r + 1) : shared[r - 99]) << r;
    }
    QStringList marked() const
    {
        QStringList out;
        for (int r = 0; r < list()->ListCount(); ++r)
            if (list()->Cell(r, 19) == QStringLiteral("Edit"))
                out << QString::number(r);
        return out;
    }
    static QStringList rowRange(int first, int last)
    {
        QStringList out;
        for (int r = first; r <= last; ++r)
            out << QString::number(r);
        return out;
    }
    // The 18 cells the clipboard holds: everything except the label in column 0 and the flag in
    // column 19.
    QStringList clipOf(int row) const { return rowCells(row).mid(1, 18); }
};

TEST_F(Clipboard, CutClosesTheGapAndEmptiesChannel99)
{
    const struct {
        int row;
        int firstMarked;
    } cases[] = {{0, 0}, {1, 0}, {49, 47}, {98, 96}};
    for (const auto &c : cases) {
        fill();
        const QStringList before = names();
        const QStringList cut = clipOf(c.row);
        list()->SetListIndex(c.row);
        choose("MemoryCut");
        EXPECT_EQ(win->memclip, cut) << c.row;
        expectLabelsInPlace();
        QStringList want = before;
        // The cut row goes, the rows below move up one, and a Blank row fills index 98. Labels
        // stay on their rows, so a moved channel gets a new number.
        want.removeAt(c.row);
        want.insert(98, QStringLiteral("Blank"));
        EXPECT_EQ(names(), want) << c.row;
        for (int col = 2; col < 19; ++col)
            EXPECT_TRUE(list()->Cell(98, col).isEmpty()) << c.row << "," << col;
        EXPECT_EQ(marked(), rowRange(c.firstMarked, 98)) << c.row;
    }
}

TEST_F(Clipboard, InsertOpensAGapAndDropsChannel99)
{
    const struct {
        const char *item;
        int row;
        int firstMarked;
    } cases[] = {
        {"MemoryInsertBlank", 0, 0},   {"MemoryInsertBlank", 9, 7},   {"MemoryInsertBlank", 49, 47},
        {"MemoryInsertBlank", 98, 96}, {"MemoryInsertfromClipboard", 0, 0},
        {"MemoryInsertfromClipboard", 49, 47}, {"MemoryInsertfromClipboard", 98, 96},
    };
    for (const auto &c : cases) {
        fill();
        // Row 30 is copied first, so the clipboard inserts have something to place.
        list()->SetListIndex(30);
        choose("MemoryCopy");
        const QStringList copied = clipOf(30);
        const QStringList before = names();
        list()->SetListIndex(c.row);
        choose(c.item);
        expectLabelsInPlace();
        const bool blank = QByteArray(c.item) == "MemoryInsertBlank";
        QStringList want = before;
        // The new row takes the chosen index, and the old row 98, pushed to 99, is dropped:
        // inserting at 9 moves rows 9 to 97 down one.
        want.insert(c.row, blank ? QStringLiteral("Blank") : QStringLiteral("n30"));
        want.removeAt(99);
        EXPECT_EQ(names(), want) << c.item << " " << c.row;
        QStringList inserted = copied;
        if (blank) {
            // A blank insert holds Blank as the name and 17 empty cells.
            inserted = QStringList(18);
            inserted[0] = QStringLiteral("Blank");
        }
        EXPECT_EQ(clipOf(c.row), inserted) << c.item << " " << c.row;
        EXPECT_EQ(marked(), rowRange(c.firstMarked, 98)) << c.item << " " << c.row;
        // The editor's label follows the selected row, which now has a new number.
        EXPECT_EQ(edit(QStringLiteral("EditChannel"))->text(), list()->Text()) << c.item << " " << c.row;
    }
}

TEST_F(Clipboard, CopyInOneBankPasteInAnother)
{
    list()->SetListIndex(6);
    choose("MemoryCopy");
    const QStringList copied = clipOf(6);
    EXPECT_EQ(win->memclip, copied);
    // Switching to bank 2 keeps memclip, so a copy can cross banks.
    tab->PopBank()->setCurrentIndex(2);
    list()->SetListIndex(19);
    choose("MemoryPaste");
    EXPECT_EQ(clipOf(19), copied);
    // The pasted row keeps its own label 20, gets the flag and stays selected, and the editor
    // shows the pasted name under the new channel number.
    EXPECT_EQ(list()->Cell(19, 0), QStringLiteral("20"));
    EXPECT_EQ(list()->Cell(19, 19), QStringLiteral("Edit"));
    EXPECT_EQ(list()->ListIndex(), 19);
    EXPECT_EQ(edit("EditName")->text(), QStringLiteral("n6"));
    EXPECT_EQ(edit("EditChannel")->text(), QStringLiteral("20"));
    EXPECT_EQ(marked(), QStringList{QStringLiteral("19")});
}

TEST_F(Clipboard, NamesWithTheFieldMarkSurvive)
{
    // The '#' in the name must not split the cells on the way through the clipboard: the filter in
    // column 4 still lands in column 4.
    setRow(3, QStringLiteral("A#B#|145000.000|FM|2|Off|Off|Off|-||Off|Off"));
    list()->SetListIndex(3);
    choose("MemoryCopy");
    list()->SetListIndex(40);
    choose("MemoryPaste");
    EXPECT_EQ(clipOf(40), clipOf(3));
    EXPECT_EQ(list()->Cell(40, 1), QStringLiteral("A#B#"));
    EXPECT_EQ(list()->Cell(40, 4), QStringLiteral("2"));
}

TEST_F(Clipboard, ScanEdgeIsCopiedAndPastedButNeverMoved)
{
    list()->SetListIndex(5);
    choose("MemoryCopy");
    const QStringList copied = win->memclip;
    // Row 99, labelled 1A, cannot be cut or have a row inserted before it; each attempt changes no
    // row, keeps memclip and flags nothing.
    list()->SetListIndex(99);
    const QStringList before = names();
    for (const char *item : {"MemoryCut", "MemoryInsertBlank", "MemoryInsertfromClipboard"}) {
        choose(item);
        EXPECT_EQ(names(), before) << item;
        EXPECT_EQ(win->memclip, copied) << item;
        EXPECT_TRUE(marked().isEmpty()) << item;
    }
    choose("MemoryCopy");
    EXPECT_EQ(win->memclip, clipOf(99));
    // Copy and paste still work between shared rows: pasting 1A's cells into row 100 keeps that
    // row's label 1B.
    list()->SetListIndex(100);
    choose("MemoryPaste");
    EXPECT_EQ(clipOf(100), clipOf(99));
    EXPECT_EQ(list()->Cell(100, 0), QStringLiteral("1B"));
    EXPECT_EQ(marked(), QStringList{QStringLiteral("100")});
}

TEST_F(Clipboard, EmptyChannelPastesAsEmpty)
{
    setRow(10, QStringLiteral("Blank"));
    list()->SetListIndex(10);
    choose("MemoryCopy");
    // Even a channel that holds only a name copies as 18 cells.
    EXPECT_EQ(win->memclip.size(), 18);
    list()->SetListIndex(11);
    choose("MemoryPaste");
    // Label 12 stays, the name Blank and the flag are set, and every other cell is empty.
    QStringList want(20);
    want[0] = QStringLiteral("12");
    want[1] = QStringLiteral("Blank");
    want[19] = QStringLiteral("Edit");
    EXPECT_EQ(rowCells(11), want);
}

TEST_F(Clipboard, PasteItemsFollowTheClipAndTheSelection)
{
    // Copy needs a selected row. Paste needs a clip and a single selected row: a second selection
    // turns it off while Load Bank stays on.
    EXPECT_FALSE(enabled("MemoryCopy"));
    list()->SetListIndex(4);
    EXPECT_TRUE(enabled("MemoryCopy"));
    EXPECT_FALSE(enabled("MemoryPaste"));
    choose("MemoryPaste"); // disabled: nothing happens
    EXPECT_TRUE(marked().isEmpty());
    choose("MemoryCopy");
    EXPECT_TRUE(enabled("MemoryPaste"));
    EXPECT_TRUE(enabled("MemoryInsertfromClipboard"));
    list()->SetSelected(5, true);
    EXPECT_FALSE(enabled("MemoryPaste"));
    EXPECT_TRUE(enabled("MemoryLoadBank"));
}

} // namespace
} // namespace velk::test
