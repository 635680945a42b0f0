#pragma once

#include "platform/LayoutRow.h"

#include <vector>

namespace velk {

// The controls of the "Setup" tab: its five buttons and the inner panel
// TabPanel2 with the pages "Display", "Setup 1-20", "Setup 20-41" and
// "Setup 42-50". Pop-up menus take their items from the set-mode item table.
std::vector<LayoutRow> setupLayout();

} // namespace velk
