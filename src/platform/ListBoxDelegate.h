#pragma once

#include "platform/ListBox.h"

#include <QStyledItemDelegate>

class QFontMetrics;

namespace velk {

// Draws a ListBox cell: the background the paint handler chose, then the
// text placed by its column's alignment and offset, which Qt's own
// alignment flags cannot express (offsets, the decimal point).
class ListBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ListBoxDelegate(const ListBox &list, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Where the text starts in a text area from left to right (exclusive).
    static int textLeft(ListBox::Alignment alignment, int offset, int left,
                        int right, const QString &text,
                        const QFontMetrics &metrics);

private:
    const ListBox &list_;
};

} // namespace velk
