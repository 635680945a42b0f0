/*
 * Tests ListBox through its cell, row and selection calls, its Change signal, drag reordering with
 * a veto handler, header presses, the cell background handler and ListBoxDelegate's text
 * placement. The MemoryList fixture fills a 107 by 20 list whose every cell holds its own
 * "row:column" tag, and rowOrigins reads the tags back to tell which original row each row now
 * holds or that cells slipped. ChangeEvent and DropRows build on that fixture with parameter
 * tables and count Change through its counter after resetting it. Widget tests send mouse events
 * straight to viewports and use WaitFor where the list updates some events later.
 */
#include "platform/ListBox.h"
#include "platform/ListBoxDelegate.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <optional>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

// Readable failure messages for the Qt values compared below.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
// Prints a colour as its name, e.g. "#f0f0f0" for (240, 240, 240), so a failed colour comparison
// is readable.
static void PrintTo(const QColor &c, std::ostream *os)
{
    *os << c.name().toStdString();
}

namespace velk {
namespace {

constexpr int kRows = 107;
constexpr int kColumns = 20;

// The text written into each cell, e.g. tag(49, 19) is "49:19"; rowOrigins reads the row back from
// the part before ':'.
QString tag(int row, int column)
{
    return QString::number(row) + ':' + QString::number(column);
}

// The memory list's shape; every cell names the row and column it was
// written to, so a cell that slipped shows at once.
class MemoryList : public ::testing::Test {
protected:
    MemoryList() : list("ListMem")
    {
        list.SetColumnCount(kColumns);
        for (int r = 0; r < kRows; ++r) {
            list.AddRow(tag(r, 0));
            for (int c = 1; c < kColumns; ++c)
                list.SetCell(r, c, tag(r, c));
        }
        // Connected only after the fill, so the counter starts at zero and each test counts only
        // its own changes.
        QObject::connect(&list, &ListBox::Change, [this] { ++changes; });
    }

    // Which original row each row now holds, or nullopt when a row's cells
    // no longer come from one original row.
    std::optional<std::vector<int>> rowOrigins() const
    {
        std::vector<int> origins;
        for (int r = 0; r < list.ListCount(); ++r) {
            // Column 0's tag names the original row; every column must then hold that row's tag.
            // An inserted row with "new" in column 0 parses as origin 0, fails against "0:0" and
            // yields nullopt.
            const int origin = list.Cell(r, 0).section(':', 0, 0).toInt();
            for (int c = 0; c < kColumns; ++c) {
                if (list.Cell(r, c) != tag(origin, c))
                    return std::nullopt;
            }
            origins.push_back(origin);
        }
        return origins;
    }

    // 0, 1, ..., n - 1: the row order of an untouched list.
    static std::vector<int> identity(int n)
    {
        std::vector<int> v(n);
        for (int i = 0; i < n; ++i)
            v[i] = i;
        return v;
    }

    void clickRow(int row)
    {
        // Gives the list a size so rows have a place in the viewport to click.
        list.resize(600, 400);
        // 20 pixels in, inside column 0, halfway down the row.
        const QPoint at(20, list.rowViewportPosition(row) +
                                list.rowHeight(row) / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at,
                          list.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // Press and release go straight to the viewport, so the click is handled before sendEvent
        // returns.
        QApplication::sendEvent(list.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at,
                            list.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &release);
    }

    ListBox list;
    int changes = 0;
};

// A list made with a name alone has no "index" property and Index -1; one made with an array index
// reports it both ways.
TEST(ListBoxIdentity, NameAndArrayIndex)
{
    ListBox single("ListMem");
    EXPECT_EQ(single.objectName(), "ListMem");
    EXPECT_FALSE(single.property("index").isValid());
    EXPECT_EQ(single.Index(), -1);

    ListBox member("ListBackUp", 3);
    EXPECT_EQ(member.objectName(), "ListBackUp");
    EXPECT_EQ(member.property("index").toInt(), 3);
    EXPECT_EQ(member.Index(), 3);
}

TEST(ListBoxColumns, HeadingsSetTheColumnsAndResizingKeepsCells)
{
    ListBox list("ListVFO");
    list.SetHeadings({"VFO", "QRG", "Mode"});
    EXPECT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(list.Heading(1), "QRG");
    EXPECT_EQ(list.model()->headerData(2, Qt::Horizontal).toString(), "Mode");

    list.AddRow("160m/1");
    list.SetCell(0, 2, "LSB");
    // Growing the column count keeps existing cells and gives new columns empty text.
    list.SetColumnCount(5);
    EXPECT_EQ(list.Cell(0, 0), "160m/1");
    EXPECT_EQ(list.Cell(0, 2), "LSB");
    EXPECT_EQ(list.Cell(0, 4), "");
    list.SetCell(0, 4, "x");
    EXPECT_EQ(list.Cell(0, 4), "x");

    // After shrinking, column 2 is out of range and reads as empty, as any out-of-range cell does.
    list.SetColumnCount(2);
    EXPECT_EQ(list.Cell(0, 2), "");
    list.SetColumnCount(0); // a list keeps at least one column
    EXPECT_EQ(list.ColumnCount(), 2);
}

// Columns without a width of their own fill the list, also when its
// scroll bar appears and when columns are added after the widths.
TEST(ListBoxColumns, ColumnsWithoutAWidthShareWhatRemains)
{
    // Widths cover all but the last column; a width of 0 or none leaves a column to share the
    // rest. Case 1: 100 and 50 are fixed and column 2 takes what is left; case 2: columns 1 and 3
    // split it.
    const struct {
        int columns;
        QList<int> widths;
        std::vector<int> filling;
    } cases[] = {
        {3, {100, 50}, {2}},
        {4, {100, 0, 50}, {1, 3}},
    };
    for (const auto &c : cases) {
        ListBox list("ListVFO");
        list.SetColumnCount(c.columns - 1);
        list.SetColumnWidths(c.widths);
        list.SetColumnCount(c.columns);
        list.resize(400, 200);
        list.show();
        // One row leaves the 200-pixel-high list without a scroll bar; fifty rows need one, which
        // narrows the viewport.
        for (const auto &[rows, scrolls] : {std::pair{1, false}, std::pair{50, true}}) {
            while (list.ListCount() < rows)
                list.AddRow("x");
            QApplication::processEvents();
            // The list shows the bar a batch of events after its range grew.
            // Qt hides the bar's container, never the bar: ask up to the list.
            ASSERT_TRUE(test::WaitFor([&] { return list.verticalScrollBar()->isVisibleTo(&list) == scrolls; }))
                << c.columns << " " << rows << (scrolls ? " shows no scroll bar" : " shows a scroll bar");
            const QHeaderView *header = list.horizontalHeader();
            // The sections add up to exactly the viewport width, with or without the bar.
            EXPECT_EQ(header->length(), list.viewport()->width()) << c.columns << " " << rows;
            for (int col = 0; col < c.columns; ++col) {
                // QList::value gives 0 past the end, so a column with no given width is skipped
                // here.
                if (c.widths.value(col) > 0) {
                    EXPECT_EQ(header->sectionSize(col), c.widths[col]) << col;
                }
            }
            const int share = header->sectionSize(c.filling.front());
            // Above 50 shows the filling columns got real room: 400 pixels minus the 150 fixed
            // leave about 250, or about 125 each when two share.
            EXPECT_GT(share, 50) << c.columns << " " << rows;
            for (int col : c.filling)
                EXPECT_NEAR(header->sectionSize(col), share, 1) << col;
        }
    }
}

TEST_F(MemoryList, RowsInsertedAndRemovedInTheMiddleKeepCellsAligned)
{
    // Row 50 is new, so rows from 50 on move down by one: row 51 holds original 50 and the last
    // row original 106.
    list.InsertRow(50, "new");
    ASSERT_EQ(list.ListCount(), kRows + 1);
    EXPECT_EQ(list.Cell(50, 0), "new");
    for (int c = 1; c < kColumns; ++c)
        EXPECT_EQ(list.Cell(50, c), "") << c;
    EXPECT_EQ(list.Cell(49, 19), tag(49, 19));
    EXPECT_EQ(list.Cell(51, 19), tag(50, 19));
    EXPECT_EQ(list.Cell(kRows, 7), tag(kRows - 1, 7));

    list.RemoveRow(50);
    EXPECT_EQ(rowOrigins(), identity(kRows));

    // Removing the first and last rows leaves origins 1 to 105 in order.
    list.RemoveRow(0);
    list.RemoveRow(list.ListCount() - 1);
    std::vector<int> expected = identity(kRows);
    expected.erase(expected.begin());
    expected.pop_back();
    EXPECT_EQ(rowOrigins(), expected);
}

TEST_F(MemoryList, OutOfRangeRowsAndColumnsChangeNothing)
{
    EXPECT_EQ(list.Cell(-1, 0), "");
    EXPECT_EQ(list.Cell(kRows, 0), "");
    EXPECT_EQ(list.Cell(0, kColumns), "");
    // List reads column 0 of a row, empty when the row does not exist.
    EXPECT_EQ(list.List(kRows), "");

    // Writes, removals and insertions at negative or past-the-end positions must leave every cell
    // in place.
    list.SetCell(kRows, 0, "x");
    list.SetCell(0, kColumns, "x");
    list.SetCell(-1, 0, "x");
    list.RemoveRow(kRows);
    list.RemoveRow(-1);
    list.InsertRow(-1, "x");
    EXPECT_EQ(rowOrigins(), identity(kRows));

    list.InsertRow(kRows + 50, "end"); // beyond the end appends
    EXPECT_EQ(list.ListCount(), kRows + 1);
    EXPECT_EQ(list.List(kRows), "end");
}

TEST_F(MemoryList, DeleteAllRowsEmptiesTheList)
{
    list.DeleteAllRows();
    EXPECT_EQ(list.ListCount(), 0);
    // Clearing rows keeps the column count, so a new row has all 20 columns, empty past column 0.
    EXPECT_EQ(list.ColumnCount(), kColumns);
    list.AddRow("A");
    EXPECT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.Cell(0, 19), "");
}

TEST_F(MemoryList, ListIndexSelectedAndText)
{
    // Multiple selection lets SetSelected add rows; ListIndex then reports the lowest selected row
    // and Text column 0 of that row.
    list.SetMultipleSelection(true);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_EQ(list.Text(), "");

    list.SetListIndex(5);
    EXPECT_EQ(list.ListIndex(), 5);
    EXPECT_TRUE(list.Selected(5));
    EXPECT_EQ(list.Text(), tag(5, 0));

    list.SetSelected(9, true);
    EXPECT_EQ(list.ListIndex(), 5); // the lowest selected row
    EXPECT_EQ(list.SelCount(), 2);
    list.SetSelected(2, true);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), tag(2, 0));
    list.SetSelected(2, false);
    EXPECT_EQ(list.ListIndex(), 5);

    list.SetListIndex(7); // one row only
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_FALSE(list.Selected(5));
    EXPECT_FALSE(list.Selected(9));

    list.SetListIndex(kRows); // out of range: ignored
    list.SetListIndex(-2);
    EXPECT_EQ(list.ListIndex(), 7);

    // -1 clears the whole selection; Selected is false outside the rows.
    list.SetListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_EQ(list.Text(), "");
    EXPECT_FALSE(list.Selected(-1));
    EXPECT_FALSE(list.Selected(kRows));
}

TEST_F(MemoryList, SingleSelectionKeepsOneRow)
{
    // Without SetMultipleSelection, selecting row 4 drops row 3.
    list.SetSelected(3, true);
    list.SetSelected(4, true);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_EQ(list.ListIndex(), 4);
}

// One operation on a list whose selection starts at selectedBefore, and how many times Change must
// fire during it.
struct ChangeCase {
    const char *name;
    int selectedBefore; // -1: none
    std::function<void(ListBox &)> operation;
    int changes;
};

// Prints only the case's name in failure messages.
void PrintTo(const ChangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ChangeEvent : public MemoryList,
                    public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeEvent, FiresOncePerRealChange)
{
    list.SetMultipleSelection(true);
    list.SetListIndex(GetParam().selectedBefore);
    // Reset after selecting the starting row, so only the operation's own changes count.
    changes = 0;
    GetParam().operation(list);
    EXPECT_EQ(changes, GetParam().changes);
}

// Change fires when the selection changes, also when a removal above shifts the selected row from
// 5 to 4, and stays quiet for cell edits, rows below the selection and selections that change
// nothing. The last lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    ListBox, ChangeEvent,
    ::testing::Values(
        ChangeCase{"SelectRow", -1, [](ListBox &l) { l.SetListIndex(5); }, 1},
        ChangeCase{"SelectSameRow", 5, [](ListBox &l) { l.SetListIndex(5); },
                   0},
        ChangeCase{"MoveSelection", 5, [](ListBox &l) { l.SetListIndex(6); },
                   1},
        ChangeCase{"ClearSelection", 5,
                   [](ListBox &l) { l.SetListIndex(-1); }, 1},
        ChangeCase{"ClearNothing", -1, [](ListBox &l) { l.SetListIndex(-1); },
                   0},
        ChangeCase{"ClearThenReselect", 5,
                   [](ListBox &l) {
                       // Two real changes: 5 to none, then none to 5.
                       l.SetListIndex(-1);
                       l.SetListIndex(5);
                   },
                   2},
        ChangeCase{"AddToSelection", 5,
                   [](ListBox &l) { l.SetSelected(9, true); }, 1},
        ChangeCase{"DeselectUnselected", 5,
                   [](ListBox &l) { l.SetSelected(9, false); }, 0},
        ChangeCase{"RemoveSelectedRow", 5, [](ListBox &l) { l.RemoveRow(5); },
                   1},
        ChangeCase{"RemoveRowBelow", 5, [](ListBox &l) { l.RemoveRow(10); },
                   0},
        ChangeCase{"RemoveRowAboveShiftsIndex", 5,
                   [](ListBox &l) { l.RemoveRow(2); }, 1},
        ChangeCase{"InsertRowBelow", 5,
                   [](ListBox &l) { l.InsertRow(98, "99"); }, 0},
        ChangeCase{"DeleteAllWithSelection", 5,
                   [](ListBox &l) { l.DeleteAllRows(); }, 1},
        ChangeCase{"DeleteAllWithoutSelection", -1,
                   [](ListBox &l) { l.DeleteAllRows(); }, 0},
        ChangeCase{"CellOfSelectedRow", 5,
                   [](ListBox &l) { l.SetCell(5, 19, "Edit"); }, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MemoryList, ChangeSeesTheNewSelection)
{
    std::vector<int> seen;
    // Change is raised after the selection is updated, so the handler reads 12 and then -1.
    QObject::connect(&list, &ListBox::Change,
                     [&] { seen.push_back(list.ListIndex()); });
    list.SetListIndex(12);
    list.SetListIndex(-1);
    EXPECT_EQ(seen, (std::vector<int>{12, -1}));
}

TEST_F(MemoryList, UserClickRaisesChange)
{
    clickRow(3);
    EXPECT_EQ(list.ListIndex(), 3);
    EXPECT_EQ(changes, 1);
    // Clicking the row that is already selected raises no further Change.
    clickRow(3);
    EXPECT_EQ(changes, 1);
}

// before is the row the selection is dropped in front of, counted before the move; newPosition is
// where the first moved row ends up.
struct DropCase {
    const char *name;
    std::vector<int> selected;
    int before;
    int newPosition;
    std::vector<int> moved; // original rows, in their new order
};

void PrintTo(const DropCase &c, std::ostream *os)
{
    *os << c.name;
}

class DropRows : public MemoryList,
                 public ::testing::WithParamInterface<DropCase> {
protected:
    // Selects the case's rows, then resets the counter so the selection itself is not counted.
    void SetUp() override
    {
        list.SetMultipleSelection(true);
        for (int r : GetParam().selected)
            list.SetSelected(r, true);
        changes = 0;
        // Records each (position, parent) it is asked about; returning true vetoes the move.
        list.SetDragReorderRowsHandler([this](int position, int parent) {
            asked.push_back({position, parent});
            return refuse;
        });
    }

    std::vector<std::pair<int, int>> asked;
    bool refuse = false;
};

TEST_P(DropRows, AcceptedMovesTheSelectedRowsToTheDropPosition)
{
    const DropCase &c = GetParam();
    EXPECT_TRUE(list.DropSelectedRows(c.before));
    // The handler is asked once, with the new position of the first moved row and parent -1.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{c.newPosition, -1}}));
    EXPECT_EQ(rowOrigins(), c.moved);

    // The dragged rows stay selected where they landed.
    EXPECT_EQ(list.ListIndex(), c.newPosition);
    EXPECT_EQ(list.SelCount(), int(c.selected.size()));
    // The moved block stays selected as consecutive rows starting at newPosition.
    for (int k = 0; k < int(c.selected.size()); ++k)
        EXPECT_TRUE(list.Selected(c.newPosition + k));
    EXPECT_EQ(changes, 1);
}

TEST_P(DropRows, RefusedLeavesEveryRowInPlace)
{
    refuse = true;
    EXPECT_FALSE(list.DropSelectedRows(GetParam().before));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(rowOrigins(), identity(kRows));
    for (int r : GetParam().selected)
        EXPECT_TRUE(list.Selected(r));
    EXPECT_EQ(changes, 0);
}

// Expected order after a move: the unmoved rows keep their order and the moved rows go in as a
// block at newPosition. For {4} and 10, row 4 is taken out and reinserted at index 10, giving ...,
// 9, 10, 4, 11, ...: it lands before original row 11.
std::vector<int> movedOrder(std::vector<int> rows, int newPosition)
{
    std::vector<int> rest;
    for (int r = 0; r < kRows; ++r) {
        if (std::find(rows.begin(), rows.end(), r) == rows.end())
            rest.push_back(r);
    }
    rest.insert(rest.begin() + newPosition, rows.begin(), rows.end());
    return rest;
}

// newPosition is before less the number of selected rows above it: {2, 5} before 9 gives 7, {2,
// 20} before 10 gives 9 as only row 2 is above, and {0} before kRows gives kRows - 1.
INSTANTIATE_TEST_SUITE_P(
    ListBox, DropRows,
    ::testing::Values(
        DropCase{"DownOneRow", {4}, 11, 10, movedOrder({4}, 10)},
        DropCase{"UpOneRow", {10}, 3, 3, movedOrder({10}, 3)},
        DropCase{"ToTheEnd", {0}, kRows, kRows - 1, movedOrder({0}, kRows - 1)},
        DropCase{"TwoApartDown", {2, 5}, 9, 7, movedOrder({2, 5}, 7)},
        DropCase{"AroundTheDrop", {2, 20}, 10, 9, movedOrder({2, 20}, 9)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MemoryList, DropThatMovesNothingAsksNoOne)
{
    bool asked = false;
    list.SetDragReorderRowsHandler([&](int, int) { return asked = true; });
    list.SetListIndex(4);
    // Dropping row 4 in front of itself or of row 5 leaves it where it is, so nothing moves and
    // the handler is not called.
    EXPECT_FALSE(list.DropSelectedRows(4));
    EXPECT_FALSE(list.DropSelectedRows(5));
    list.SetListIndex(-1);
    EXPECT_FALSE(list.DropSelectedRows(20)); // nothing selected
    EXPECT_FALSE(asked);
    EXPECT_EQ(rowOrigins(), identity(kRows));
}

TEST_F(MemoryList, DropWithoutHandlerMoves)
{
    list.SetListIndex(4);
    // With no handler installed the move goes ahead: row 4 dropped before 11 lands at 10.
    EXPECT_TRUE(list.DropSelectedRows(11));
    EXPECT_EQ(rowOrigins(), movedOrder({4}, 10));
}

TEST(ListBoxDrag, RowsDragOnlyWithReorderAndPermission)
{
    struct Case {
        bool reorder, drag, draggable, droppable;
    };
    // Rows drag only with both reorder and drag enabled; drops are accepted whenever reorder is
    // on.
    for (const Case c : {Case{false, false, false, false},
                         Case{true, false, false, true},
                         Case{false, true, false, false},
                         Case{true, true, true, true}}) {
        ListBox list("ListMem");
        list.SetEnableDragReorder(c.reorder);
        list.SetEnableDrag(c.drag);
        EXPECT_EQ(list.dragEnabled(), c.draggable) << c.reorder << c.drag;
        EXPECT_EQ(list.acceptDrops(), c.droppable) << c.reorder << c.drag;
    }
}

TEST_F(MemoryList, HeaderPressReachesTheHandlerAndNothingSorts)
{
    std::vector<int> pressed;
    list.SetHeaderPressedHandler([&](int column) {
        pressed.push_back(column);
        return true;
    });
    list.SetColumnWidths({25, 67, 68, 35});
    list.resize(900, 300);
    list.show();
    QHeaderView *header = list.horizontalHeader();
    // The handler must receive 3 then 0, the columns pressed, each press followed by its release
    // at the section's middle.
    for (int column : {3, 0}) {
        const QPoint at(header->sectionViewportPosition(column) +
                            header->sectionSize(column) / 2,
                        header->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at,
                          header->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at,
                            header->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &release);
    }
    EXPECT_EQ(pressed, (std::vector<int>{3, 0}));
    EXPECT_EQ(rowOrigins(), identity(kRows));
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(MemoryList, PaintHandlerColourIsTheCellBackground)
{
    const QColor grey(240, 240, 240), blue(220, 220, 255);
    std::vector<std::pair<int, int>> cells;
    // The handler sets the colour for one cell, grey on even rows and blue on odd ones; returning
    // false still makes that colour the cell's background.
    list.SetCellBackgroundPaintHandler([&](QColor &colour, int row, int col) {
        cells.push_back({row, col});
        colour = row % 2 == 0 ? grey : blue;
        return false;
    });
    for (const auto &[row, column, colour] :
         {std::tuple{0, 0, grey}, std::tuple{1, 5, blue},
          std::tuple{98, 19, grey}, std::tuple{99, 1, blue}}) {
        cells.clear();
        const QVariant v =
            list.model()->index(row, column).data(Qt::BackgroundRole);
        EXPECT_EQ(v.value<QBrush>().color(), colour) << row;
        // Each background query calls the handler exactly once, for that cell.
        EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{row, column}}));
    }

    // With the handler removed there is no background data at all.
    list.SetCellBackgroundPaintHandler({});
    EXPECT_FALSE(list.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
}

// A selected row shows the list's own marking unless the handler said it
// drew the background itself.
TEST(ListBoxPaint, HandledBackgroundHidesTheSelectionMarking)
{
    const QColor fill(245, 220, 220);
    for (const bool handled : {false, true}) {
        ListBox list("ListVFO");
        list.SetColumnCount(2);
        // Column 0 is 100 pixels wide, so x = 50 below samples the middle of a cell.
        list.SetColumnWidths({100});
        for (int r = 0; r < 3; ++r)
            list.AddRow(""); // empty cells: nothing but background
        list.SetCellBackgroundPaintHandler([&](QColor &colour, int, int) {
            colour = fill;
            return handled;
        });
        list.SetListIndex(1);
        list.resize(300, 200);
        const QImage image = list.viewport()->grab().toImage();
        auto pixel = [&](int row) {
            return QColor(image.pixel(50, list.rowViewportPosition(row) +
                                              list.rowHeight(row) / 2));
        };
        EXPECT_EQ(pixel(0), fill) << handled;
        EXPECT_EQ(pixel(2), fill) << handled;
        // Unhandled, the selected row 1 shows the list's selection marking instead of the fill.
        EXPECT_EQ(pixel(1) == fill, handled);
    }
}

TEST(ListBoxAlignment, TextPlacement)
{
    const QFontMetrics m(QApplication::font());
    using A = ListBox::Alignment;
    const int left = 10, right = 110;
    // Right edge of the text as placed: its left plus its advance.
    const auto end = [&](A a, int offset, const QString &text) {
        return ListBoxDelegate::textLeft(a, offset, left, right, text, m) +
               m.horizontalAdvance(text);
    };
    const auto start = [&](A a, int offset, const QString &text) {
        return ListBoxDelegate::textLeft(a, offset, left, right, text, m);
    };
    // Default and Left start at the left edge plus the offset; Right ends at the right edge plus
    // the offset, whatever the digits.
    EXPECT_EQ(start(A::Default, 0, "Blank"), left);
    EXPECT_EQ(start(A::Left, 4, "Blank"), left + 4);
    EXPECT_EQ(end(A::Right, -5, "1A"), right - 5);
    EXPECT_EQ(end(A::Right, -5, "99"), right - 5);
    // Centred text has equal gaps on both sides within a pixel, and an offset shifts it by that
    // many pixels.
    const int centreGap = start(A::Center, 0, "Off") - left;
    EXPECT_LE(std::abs(centreGap - (right - end(A::Center, 0, "Off"))), 1);
    EXPECT_EQ(start(A::Center, 3, "Off"), start(A::Center, 0, "Off") + 3);

    // The decimal point lands at the same place whatever the digits, for
    // either decimal sign; a number without one ends there.
    const int point = right - 20;
    for (const QString text : {"7050.000", "145500.000", "29700,000", "1.5"}) {
        const int x = start(A::Decimal, -20, text);
        // Index of the first '.' or ','; the width of the text before it is where the point
        // starts.
        const qsizetype p = text.indexOf(QRegularExpression("[.,]"));
        EXPECT_EQ(x + m.horizontalAdvance(text.left(p)), point) << text.toStdString();
    }
    // Without a separator, "7050" ends at the point position, 90 for right 110 and offset -20.
    EXPECT_EQ(end(A::Decimal, -20, "7050"), point);
}

} // namespace
} // namespace velk
