/*
 * Shows rows of text cells as a single-or-multi-select list, with the cells and headings in a
 * ListBoxModel and alignment and offset stored per column. Each change of rows or selection raises
 * batch_ and ends with endBatch, so Change is emitted at most once per operation and only when the
 * sorted set of selected rows differs from the last one seen. Dragging reorders rows within this
 * list only: a drop works out the target position, offers it to the reorder handler, which may
 * refuse it, and then moves the rows in the model.
 */
#include "platform/ListBox.h"

#include "platform/ListBoxDelegate.h"
#include "platform/ListBoxModel.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>

#include <algorithm>

namespace velk {

ListBox::ListBox(const QString &name, int index, QWidget *parent)
    : QTableView(parent), model_(new ListBoxModel(this)),
      alignments_(1, Alignment::Default), offsets_(1, 0)
{
    setObjectName(name);
    if (index >= 0)
        setProperty("index", index);

    setModel(model_);
    setItemDelegate(new ListBoxDelegate(*this, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();

    QHeaderView *header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(false);
    // Columns without a width of their own share what remains of the
    // list's width (see applyColumnWidths); the header's own stretching of
    // its last section misses columns added after it was switched on.
    header->setStretchLastSection(false);
    connect(header, &QHeaderView::sectionPressed, this, [this](int column) {
        // The list never sorts, so the answer changes nothing here.
        if (headerPressed_)
            headerPressed_(column);
    });

    // Qt's own drop would move or copy the items itself; ours asks first.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
    // setDragDropMode switched dragging and dropping on; the two flags now decide what actually
    // stays on.
    updateDragState();
    applyColumnWidths();

    // Connected after setModel, which gives the view its selection model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { noteSelection(); });
}

ListBox::~ListBox() = default;

int ListBox::Index() const
{
    const QVariant v = property("index");
    return v.isValid() ? v.toInt() : -1;
}

// Columns

int ListBox::ColumnCount() const
{
    return model_->columnCount();
}

void ListBox::SetColumnCount(int count)
{
    // Counts below one are ignored, so the list keeps at least one column.
    if (count < 1)
        return;
    model_->setColumns(count);
    alignments_.resize(count, Alignment::Default);
    offsets_.resize(count, 0);
    applyColumnWidths();
}

QString ListBox::Heading(int column) const
{
    return model_->heading(column);
}

void ListBox::SetHeading(int column, const QString &text)
{
    model_->setHeading(column, text);
}

void ListBox::SetHeadings(const QStringList &texts)
{
    // An empty list of headings leaves columns and headings as they are.
    if (texts.isEmpty())
        return;
    SetColumnCount(int(texts.size()));
    for (int c = 0; c < texts.size(); ++c)
        model_->setHeading(c, texts[c]);
}

void ListBox::SetColumnWidths(const QList<int> &widths)
{
    widths_ = widths;
    applyColumnWidths();
}

ListBox::Alignment ListBox::ColumnAlignment(int column) const
{
    // A column out of range reads as the default alignment.
    return alignments_.value(column, Alignment::Default);
}

void ListBox::SetColumnAlignment(int column, Alignment alignment)
{
    if (!validColumn(column))
        return;
    alignments_[column] = alignment;
    viewport()->update();
}

int ListBox::ColumnAlignmentOffset(int column) const
{
    return offsets_.value(column, 0);
}

void ListBox::SetColumnAlignmentOffset(int column, int offset)
{
    if (!validColumn(column))
        return;
    offsets_[column] = offset;
    viewport()->update();
}

// Rows and cells

int ListBox::ListCount() const
{
    return model_->rowCount();
}

void ListBox::AddRow(const QString &text)
{
    InsertRow(ListCount(), text);
}

void ListBox::InsertRow(int row, const QString &text)
{
    // A negative row is ignored; a row past the end is clamped to the end, so the text is
    // appended.
    if (row < 0)
        return;
    ++batch_;
    model_->insertRow(std::min(row, ListCount()), text);
    endBatch();
}

void ListBox::RemoveRow(int row)
{
    if (!validRow(row))
        return;
    ++batch_;
    model_->removeRow(row);
    endBatch();
}

void ListBox::DeleteAllRows()
{
    ++batch_;
    model_->clear();
    endBatch();
}

QString ListBox::Cell(int row, int column) const
{
    return model_->cell(row, column);
}

void ListBox::SetCell(int row, int column, const QString &text)
{
    model_->setCell(row, column, text);
}

QString ListBox::List(int row) const
{
    return model_->cell(row, 0);
}

// Selection

bool ListBox::MultipleSelection() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection;
}

void ListBox::SetMultipleSelection(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                        : QAbstractItemView::SingleSelection);
}

int ListBox::ListIndex() const
{
    // The lowest selected row, or -1 with none selected.
    return selectedRowList().value(0, -1);
}

void ListBox::SetListIndex(int row)
{
    if (row != -1 && !validRow(row))
        return;
    ++batch_;
    // -1 clears every selection; any other row must exist and becomes the only selected row.
    if (row == -1)
        selectionModel()->clearSelection();
    else
        selectionModel()->setCurrentIndex(
            model_->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    endBatch();
}

bool ListBox::Selected(int row) const
{
    return validRow(row) && selectionModel()->rowIntersectsSelection(row, {});
}

void ListBox::SetSelected(int row, bool on)
{
    if (!validRow(row))
        return;
    // In single selection, selecting a row replaces the selection; deselecting works in either
    // mode.
    if (on && !MultipleSelection()) {
        SetListIndex(row);
        return;
    }
    ++batch_;
    selectionModel()->select(model_->index(row, 0),
                             (on ? QItemSelectionModel::Select
                                 : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
    endBatch();
}

int ListBox::SelCount() const
{
    return int(selectedRowList().size());
}

QString ListBox::Text() const
{
    return List(ListIndex());
}

// Dragging

bool ListBox::EnableDragReorder() const
{
    return dragReorder_;
}

void ListBox::SetEnableDragReorder(bool on)
{
    dragReorder_ = on;
    updateDragState();
}

bool ListBox::EnableDrag() const
{
    return drag_;
}

void ListBox::SetEnableDrag(bool on)
{
    drag_ = on;
    updateDragState();
}

bool ListBox::DropSelectedRows(int before)
{
    const QList<int> rows = selectedRowList();
    const int count = ListCount();
    if (rows.isEmpty() || before < 0 || before > count)
        return false;
    // Rows are removed before reinsertion, so the target moves up by each selected row above it:
    // rows {1,2} dropped before 5 go to position 3, while rows {2,3} dropped before 2 stay at 2
    // and count as in place.
    const int newPosition =
        before - int(std::count_if(rows.begin(), rows.end(),
                                   [before](int r) { return r < before; }));
    bool inPlace = true;
    for (int k = 0; k < rows.size(); ++k)
        inPlace = inPlace && rows[k] == newPosition + k;
    if (inPlace)
        return false;
    // The handler gets the new position and -1; returning true refuses the move.
    if (dragReorderRows_ && dragReorderRows_(newPosition, -1))
        return false;
    // A count that differs after the handler means the selected row numbers may no longer name the
    // same rows, so nothing moves.
    if (ListCount() != count) // the handler changed the rows under us
        return false;
    ++batch_;
    model_->moveRowsBefore(rows, newPosition);
    endBatch();
    return true;
}

// Events

void ListBox::SetDragReorderRowsHandler(DragReorderRowsHandler handler)
{
    dragReorderRows_ = std::move(handler);
}

void ListBox::SetHeaderPressedHandler(HeaderPressedHandler handler)
{
    headerPressed_ = std::move(handler);
}

void ListBox::SetCellBackgroundPaintHandler(CellBackgroundPaintHandler handler)
{
    model_->setBackgroundHandler(std::move(handler));
}

void ListBox::InvalidateCell(int row, int column)
{
    model_->invalidate(row, column);
}

void ListBox::Refresh()
{
    viewport()->update();
}

void ListBox::startDrag(Qt::DropActions)
{
    // A drag starts only with something selected and dragging switched on.
    if (!dragEnabled() || SelCount() == 0)
        return;
    // Our own drag, so that nothing is removed when it ends: the drop has
    // already moved the rows, or was refused.
    auto *drag = new QDrag(this);
    drag->setMimeData(model_->mimeData({}));
    drag->exec(Qt::MoveAction);
}

void ListBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    // The base call draws the drop indicator; the action is then forced to a move whatever the
    // keyboard modifiers ask for.
    QTableView::dragEnterEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ListBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    QTableView::dragMoveEvent(event); // drop indicator and auto-scroll
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ListBox::dropEvent(QDropEvent *event)
{
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    // The drop row is read from the pointer before the view's drag state is reset.
    const int before = dropRowAt(event->position().toPoint());
    // The drag state that the view would end in its own drop handling is ended here instead.
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    viewport()->update();
    DropSelectedRows(before);
    // Accepted even when the move was refused, since startDrag removes nothing after the drag
    // ends.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// Private

bool ListBox::validRow(int row) const
{
    return row >= 0 && row < ListCount();
}

bool ListBox::validColumn(int column) const
{
    return column >= 0 && column < ColumnCount();
}

QList<int> ListBox::selectedRowList() const
{
    QList<int> rows;
    // With whole-row selection a row can fall into more than one range, so rows are sorted and
    // duplicates dropped: {3,1,3} becomes {1,3}.
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.append(r);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ListBox::applyColumnWidths()
{
    QHeaderView *header = horizontalHeader();
    for (int c = 0; c < ColumnCount(); ++c) {
        // Missing or zero widths stretch: with widths {80} and three columns, column 0 is 80
        // pixels and columns 1 and 2 share the rest.
        const int width = widths_.value(c, 0);
        if (width > 0) {
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            header->resizeSection(c, width);
        } else {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        }
    }
}

void ListBox::updateDragState()
{
    // Dragging out needs both flags; accepting drops needs only reordering, and acceptsDrag limits
    // drops to this list's own rows.
    setDragEnabled(dragReorder_ && drag_);
    setAcceptDrops(dragReorder_);
}

int ListBox::dropRowAt(const QPoint &viewportPos) const
{
    // Below the last row the drop appends; otherwise the upper half of a row drops before it and
    // the lower half after it: a row at 40 with height 20 has its middle at 50, so y 45 gives that
    // row and y 55 the next.
    const int row = rowAt(viewportPos.y());
    if (row < 0)
        return ListCount();
    const int middle = rowViewportPosition(row) + rowHeight(row) / 2;
    return viewportPos.y() < middle ? row : row + 1;
}

bool ListBox::acceptsDrag(const QDropEvent *event) const
{
    // Only drags from this very list that carry the model's row format are taken.
    return dragReorder_ && event->source() == this &&
           event->mimeData()->hasFormat(ListBoxModel::rowsMimeType());
}

void ListBox::noteSelection()
{
    // Operations made of several steps are judged once, when they end.
    if (batch_ > 0)
        return;
    QList<int> rows = selectedRowList();
    // Removing a row above the selection shifts the selected row numbers, and that alone emits
    // Change.
    if (rows == lastSelection_)
        return;
    lastSelection_ = std::move(rows);
    emit Change();
}

void ListBox::endBatch()
{
    // Called once for each increase of batch_, so nested operations check the selection only when
    // the outermost one ends.
    --batch_;
    noteSelection();
}

} // namespace velk
