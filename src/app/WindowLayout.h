#pragma once

#include "platform/LayoutRow.h"

#include <QStringList>
#include <vector>

namespace velk {

// The captions of the seven tabs, in order.
extern const QStringList kTabCaptions;
// The 20 column headings of the memory list and the bank lists.
extern const QStringList kMemoryHeadings;

// The controls that belong to the window rather than to a tab.
std::vector<LayoutRow> windowLayout();

} // namespace velk
