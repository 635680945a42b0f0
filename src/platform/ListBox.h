#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>

namespace velk {

class ListBoxModel;

// The framework's multi-column list box: rows of text cells addressed by
// (row, column), both from 0, with a heading row, column alignment and
// widths, single or multiple selection, row reordering by dragging, and the
// events its owners hook into. The list never edits and never sorts.
//
// Out-of-range rows and columns are ignored: getters answer empty text or
// false, setters change nothing.
class ListBox : public QTableView {
    Q_OBJECT

public:
    enum class Alignment { Default, Left, Center, Right, Decimal };

    // newPosition: the row the first dragged row takes after the move;
    // parentRow: always -1 (a flat list). Return true to refuse the move.
    using DragReorderRowsHandler =
        std::function<bool(int newPosition, int parentRow)>;
    // Return true when the handler dealt with the press.
    using HeaderPressedHandler = std::function<bool(int column)>;
    // Set colour to the cell's background. Return true to draw nothing of
    // the list's own, not even the marking of a selected row.
    using CellBackgroundPaintHandler =
        std::function<bool(QColor &colour, int row, int column)>;

    // name becomes the objectName; an array member's index (0 or more) is
    // kept in the dynamic property "index".
    explicit ListBox(const QString &name, int index = -1,
                     QWidget *parent = nullptr);
    ~ListBox() override;

    // The array index, -1 outside an array.
    int Index() const;

    // Columns
    int ColumnCount() const;
    void SetColumnCount(int count); // at least 1
    QString Heading(int column) const;
    void SetHeading(int column, const QString &text);
    void SetHeadings(const QStringList &texts); // also sets the column count
    // Widths in pixels for the leading columns. A column without a width
    // of its own (none given, or 0) takes what remains of the list's width,
    // shared with any other such column; the user can resize only the others.
    void SetColumnWidths(const QList<int> &widths);
    Alignment ColumnAlignment(int column) const;
    void SetColumnAlignment(int column, Alignment alignment);
    // Pixels to move the text by, negative to the left. For Decimal the
    // point sits at the right edge moved by this offset.
    int ColumnAlignmentOffset(int column) const;
    void SetColumnAlignmentOffset(int column, int offset);

    // Rows and cells
    int ListCount() const;
    void AddRow(const QString &text);
    // row beyond the end appends.
    void InsertRow(int row, const QString &text);
    void RemoveRow(int row);
    void DeleteAllRows();
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString &text);
    QString List(int row) const; // column 0

    // Selection. Change is raised once per operation, by code or by the
    // user, that really changes which row numbers are selected (a row
    // inserted or removed above the selection shifts it, and counts).
    bool MultipleSelection() const;
    void SetMultipleSelection(bool on);
    // The lowest selected row, -1 for none. Setting selects that one row;
    // -1 clears the selection.
    int ListIndex() const;
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool on);
    int SelCount() const;
    QString Text() const; // column 0 of ListIndex, empty with none

    // Dragging. Rows can be dragged only while both are on.
    bool EnableDragReorder() const;
    void SetEnableDragReorder(bool on);
    bool EnableDrag() const;
    void SetEnableDrag(bool on);
    // What a drop does: moves the selected rows, in their order, so that
    // they land before row `before` of the list as it is now (ListCount for
    // the end), unless the DragReorderRows handler refuses. A drop that
    // would leave every row in place does nothing and asks no one.
    // Returns true when rows moved.
    bool DropSelectedRows(int before);

    // Events
    void SetDragReorderRowsHandler(DragReorderRowsHandler handler);
    void SetHeaderPressedHandler(HeaderPressedHandler handler);
    void SetCellBackgroundPaintHandler(CellBackgroundPaintHandler handler);
    // Repaints a cell; -1 for the row or column means all of them.
    void InvalidateCell(int row, int column);
    void Refresh();

signals:
    void Change();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool validRow(int row) const;
    bool validColumn(int column) const;
    QList<int> selectedRowList() const;
    void applyColumnWidths();
    void updateDragState();
    int dropRowAt(const QPoint &viewportPos) const;
    bool acceptsDrag(const QDropEvent *event) const;
    void noteSelection();
    void endBatch();

    ListBoxModel *model_;
    QList<Alignment> alignments_;
    QList<int> offsets_;
    QList<int> widths_;
    QList<int> lastSelection_;
    HeaderPressedHandler headerPressed_;
    DragReorderRowsHandler dragReorderRows_;
    bool dragReorder_ = false;
    bool drag_ = false;
    int batch_ = 0;
};

} // namespace velk
