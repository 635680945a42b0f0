#pragma once

#include "platform/LayoutRow.h"

#include <vector>

namespace velk {

// The channel editor under the memory list: the channel label and name,
// block 1 (receive side, duplex, scan), the split box with block 2
// (transmit side of a split channel), and the three buttons.
std::vector<LayoutRow> editorLayout();

// The caption row between the editor's two lines.
QString editorCaptionRow();

} // namespace velk
