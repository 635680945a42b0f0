/*
 * Paints each ListBox cell in two passes. First the style draws the background, selection and
 * focus with the text removed. Then the text is drawn by hand at the left edge that textLeft works
 * out from the column's alignment and offset, read back from the list on every paint. The model's
 * BackgroundHandledRole decides whether the selection marking is left out.
 */
#include "platform/ListBoxDelegate.h"

#include "platform/ListBoxModel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace velk {

ListBoxDelegate::ListBoxDelegate(const ListBox &list, QObject *parent)
    : QStyledItemDelegate(parent), list_(list)
{
}

void ListBoxDelegate::paint(QPainter *painter,
                            const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // When the paint handler drew the background itself, clearing the selected state stops the
    // style from drawing the highlight, and it makes the text below use the plain Text colour.
    if (index.data(ListBoxModel::BackgroundHandledRole).toBool())
        opt.state &= ~QStyle::State_Selected;
    const QString text = opt.text;
    // Emptying the text makes the style draw everything but the text; otherwise the text would
    // appear twice, once where Qt's own alignment puts it.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (text.isEmpty())
        return;

    // The same inner margin Qt's own item text keeps.
    const int margin =
        style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = opt.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetrics metrics(opt.font);
    const int column = index.column();
    const int x =
        textLeft(list_.ColumnAlignment(column),
                 list_.ColumnAlignmentOffset(column), area.left(),
                 area.right() + 1, text, metrics);

    const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled)
                                           ? QPalette::Normal
                                           : QPalette::Disabled;
    const QPalette::ColorRole role = (opt.state & QStyle::State_Selected)
                                         ? QPalette::HighlightedText
                                         : QPalette::Text;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, role));
    // The rectangle starts at x and is one pixel wider than the text, so left alignment puts the
    // text exactly at x. The clip to the cell keeps text that an offset pushes past the edge
    // inside its own cell.
    painter->drawText(QRect(x, area.top(), metrics.horizontalAdvance(text) + 1,
                            area.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      text);
    painter->restore();
}

int ListBoxDelegate::textLeft(ListBox::Alignment alignment, int offset,
                              int left, int right, const QString &text,
                              const QFontMetrics &metrics)
{
    const int width = metrics.horizontalAdvance(text);
    switch (alignment) {
    case ListBox::Alignment::Center:
        // With left 0, right 100, a text 40 wide and offset 0 this gives 0 + (100 - 0 - 40) / 2 =
        // 30, so the text spans 30 to 70.
        return left + (right - left - width) / 2 + offset;
    case ListBox::Alignment::Right:
        return right - width + offset;
    case ListBox::Alignment::Decimal: {
        // Numbers may carry either decimal sign; one without a point ends
        // where the point would be.
        qsizetype point = text.indexOf(u'.');
        const qsizetype comma = text.indexOf(u',');
        if (point < 0 || (comma >= 0 && comma < point))
            point = comma;
        const QString whole = point < 0 ? text : text.left(point);
        // The part before the point ends at right + offset, which lines up the points of a column.
        // With right 100, offset -10 and "12.5", where "12" is 14 wide, the text starts at 76.
        return right + offset - metrics.horizontalAdvance(whole);
    }
    case ListBox::Alignment::Default:
    case ListBox::Alignment::Left:
        break;
    }
    // Default and Left start at the area's left edge, moved by the offset.
    return left + offset;
}

} // namespace velk
