/*
 * Extends QTabWidget with a query for where the style puts page contents and a 1-based page
 * lookup.
 */
#include "platform/TabPanel.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace velk {

TabPanel::TabPanel(QWidget *parent) : QTabWidget(parent) {}

QPoint TabPanel::pageOrigin() const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    // Asks the style directly, so no layout pass or show is needed first.
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}

// n of 1 maps to widget(0); out-of-range numbers give nullptr.
QWidget *TabPanel::page(int n) const { return widget(n - 1); }

} // namespace velk
