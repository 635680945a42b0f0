#pragma once

#include "platform/ListBox.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace velk {

// The cells and headings behind a ListBox. Every row holds exactly
// columnCount() texts. The background comes from the list's paint handler,
// asked afresh each time a view wants it.
class ListBoxModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // True when the paint handler drew the whole background itself.
    static constexpr int BackgroundHandledRole = Qt::UserRole + 1;

    explicit ListBoxModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    static QString rowsMimeType();

    void setColumns(int count);
    QString heading(int column) const;
    void setHeading(int column, const QString &text);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    void insertRow(int row, const QString &text);
    void removeRow(int row);
    void clear();
    // rows: ascending, distinct, valid. They keep their order and land
    // before row `before`; persistent indexes (the selection) follow them.
    void moveRowsBefore(const QList<int> &rows, int before);

    void setBackgroundHandler(ListBox::CellBackgroundPaintHandler handler);
    void invalidate(int row, int column);

private:
    struct Background {
        QColor colour;
        bool handled = false;
    };
    Background background(int row, int column) const;

    QStringList headings_;
    QList<QStringList> rows_;
    ListBox::CellBackgroundPaintHandler background_;
};

} // namespace velk
