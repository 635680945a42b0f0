/*
 * Holds the list's headings and rows of cell texts as string lists, with the number of headings
 * serving as the column count, and reports each change through the model signals that views listen
 * to. Backgrounds are never stored: each BackgroundRole or BackgroundHandledRole request calls the
 * paint handler anew. A drag carries only an empty payload of the list's own MIME type.
 * moveRowsBefore rearranges rows in one layout change and moves persistent indexes with them.
 */
#include "platform/ListBoxModel.h"

#include <QBrush>
#include <QMimeData>

namespace velk {

// Starting with one empty heading gives every row a cell 0 for insertRow to fill.
ListBoxModel::ListBoxModel(QObject *parent)
    : QAbstractTableModel(parent), headings_(1)
{
}

int ListBoxModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ListBoxModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant ListBoxModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cell(index.row(), index.column());
    case Qt::BackgroundRole: {
        const Background b = background(index.row(), index.column());
        // An invalid colour, left unset by the handler, yields no brush, so the style's own
        // background shows.
        return b.colour.isValid() ? QVariant(QBrush(b.colour)) : QVariant();
    }
    case BackgroundHandledRole:
        return background(index.row(), index.column()).handled;
    default:
        return {};
    }
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation,
                                  int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return heading(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex &index) const
{
    // Drops land between rows, never on one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
           Qt::ItemNeverHasChildren;
}

Qt::DropActions ListBoxModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QString ListBoxModel::rowsMimeType()
{
    return QStringLiteral("application/x-velk-listbox-rows");
}

QStringList ListBoxModel::mimeTypes() const
{
    return {rowsMimeType()};
}

QMimeData *ListBoxModel::mimeData(const QModelIndexList &) const
{
    // The rows never leave the list; the drop takes them from the selection.
    auto *mime = new QMimeData;
    // The payload is empty; the type alone marks a drag as one from such a list.
    mime->setData(rowsMimeType(), {});
    return mime;
}

void ListBoxModel::setColumns(int count)
{
    const int old = int(headings_.size());
    if (count == old)
        return;
    if (count > old)
        beginInsertColumns({}, old, count - 1);
    else
        beginRemoveColumns({}, count, old - 1);
    // Shrinking drops trailing cells and growing pads each row with empty ones, so every row stays
    // as long as headings_.
    headings_.resize(count);
    for (QStringList &row : rows_)
        row.resize(count);
    if (count > old)
        endInsertColumns();
    else
        endRemoveColumns();
}

QString ListBoxModel::heading(int column) const
{
    return headings_.value(column);
}

void ListBoxModel::setHeading(int column, const QString &text)
{
    // Setting the same text again emits nothing, and neither does an out-of-range column.
    if (column < 0 || column >= headings_.size() || headings_[column] == text)
        return;
    headings_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ListBoxModel::cell(int row, int column) const
{
    if (row < 0 || row >= rows_.size())
        return {};
    // value() answers empty text for a column out of range.
    return rows_[row].value(column);
}

void ListBoxModel::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= rows_.size() || column < 0 ||
        column >= headings_.size() || rows_[row][column] == text)
        return;
    rows_[row][column] = text;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ListBoxModel::insertRow(int row, const QString &text)
{
    // row must lie from 0 to rowCount(), because nothing here checks it. The cells after column 0
    // start empty.
    beginInsertRows({}, row, row);
    QStringList cells(headings_.size());
    cells[0] = text;
    rows_.insert(row, cells);
    endInsertRows();
}

void ListBoxModel::removeRow(int row)
{
    // row must be a valid row; it is not checked here.
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    endRemoveRows();
}

void ListBoxModel::clear()
{
    // A reset tells views in one step that every row is gone.
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void ListBoxModel::moveRowsBefore(const QList<int> &rows, int newPosition)
{
    const int n = int(rows_.size());
    QList<int> order; // new row i holds old row order[i]
    order.reserve(n);
    // This builds the order of the unmoved rows; the walk skips moved rows only because rows is
    // ascending. Example: with 5 rows, rows {1,3} and newPosition 2, the rest are 0,2,4, and
    // inserting 1 then 3 at 2 and 3 gives 0,2,1,3,4.
    for (int r = 0, k = 0; r < n; ++r) {
        if (k < rows.size() && rows[k] == r)
            ++k;
        else
            order.append(r);
    }
    for (int k = 0; k < rows.size(); ++k)
        order.insert(newPosition + k, rows[k]);

    // VerticalSortHint tells views that only rows changed place.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> newRow(n);
    QList<QStringList> moved;
    moved.reserve(n);
    for (int i = 0; i < n; ++i) {
        // newRow inverts order: old row order[i] now sits at row i, which is used below to remap
        // the indexes.
        newRow[order[i]] = i;
        moved.append(rows_[order[i]]);
    }
    rows_ = std::move(moved);
    // Persistent indexes, such as the selection's, are remapped between the two layout signals, so
    // they follow their rows.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &i : from)
        to.append(index(newRow[i.row()], i.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListBoxModel::setBackgroundHandler(
    ListBox::CellBackgroundPaintHandler handler)
{
    background_ = std::move(handler);
    invalidate(-1, -1);
}

void ListBoxModel::invalidate(int row, int column)
{
    const int lastRow = int(rows_.size()) - 1;
    const int lastColumn = int(headings_.size()) - 1;
    // With no rows there is nothing to repaint, and a row or column past the end is ignored. A
    // value of -1 widens to the whole range, so (-1, 2) covers column 2 of every row.
    if (lastRow < 0 || row > lastRow || column > lastColumn)
        return;
    const int r0 = row < 0 ? 0 : row;
    const int r1 = row < 0 ? lastRow : row;
    const int c0 = column < 0 ? 0 : column;
    const int c1 = column < 0 ? lastColumn : column;
    emit dataChanged(index(r0, c0), index(r1, c1),
                     {Qt::BackgroundRole, BackgroundHandledRole});
}

ListBoxModel::Background ListBoxModel::background(int row, int column) const
{
    Background b;
    // With no handler, the colour stays invalid and handled stays false.
    if (background_)
        b.handled = background_(b.colour, row, column);
    return b;
}

} // namespace velk
