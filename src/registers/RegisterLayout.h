#pragma once

#include "platform/LayoutRow.h"
#include "platform/ListBox.h"

#include <array>
#include <vector>

namespace velk {

// The "VFO Register" tab's page in TabMain.
inline constexpr int kRegisterPage = 5;

// Every control of the "VFO Register" tab: the register list, the buttons
// and the editor row under the list.
std::vector<LayoutRow> registerLayout();

// One column of the register list: its width (0: what remains of the list)
// and its alignment with the offset in pixels.
struct RegisterColumn {
    const char *heading;
    int width;
    ListBox::Alignment alignment;
    int offset;
};
extern const std::array<RegisterColumn, 10> kRegisterColumns;

// The caption line under the editor row.
QString registerCaptionRow();

} // namespace velk
