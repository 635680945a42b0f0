#pragma once

#include "platform/LayoutRow.h"

#include <vector>

namespace velk {

// The controls of the "CW/RTTY" tab: three group boxes and the row of
// buttons. PopPitch, PopRepeat and PopBKDelay start empty; their Open
// handlers fill them.
std::vector<LayoutRow> cwLayout();

} // namespace velk
