#pragma once

#include "platform/LayoutRow.h"

#include <vector>

namespace velk {

// Every control of the "Audio" tab.
std::vector<LayoutRow> audioLayout();

} // namespace velk
