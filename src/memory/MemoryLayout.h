#pragma once

#include "platform/LayoutRow.h"
#include "platform/ListBox.h"

#include <array>
#include <vector>

namespace velk {

// The controls of the "Memories" tab other than the channel editor's.
std::vector<LayoutRow> memoryLayout();

// One column of the memory list: its width (0: what remains of the list)
// and its alignment with the offset in pixels.
struct MemoryColumn {
    int width;
    ListBox::Alignment alignment;
    int offset;
};
extern const std::array<MemoryColumn, 20> kMemoryColumns;

} // namespace velk
