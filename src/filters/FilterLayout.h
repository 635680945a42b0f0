#pragma once

#include "platform/LayoutRow.h"

#include <vector>

namespace velk {

// The controls of the "Filter Width" tab (page 2) and the "AGC Time" tab
// (page 3), each a grid of four mode rows by three columns in a group box.
std::vector<LayoutRow> filterWidthLayout();
std::vector<LayoutRow> agcTimeLayout();

} // namespace velk
