#pragma once

#include <memory>

namespace velk {

class WinMain;

// Builds the main window with every tab and runs its Open event.
std::unique_ptr<WinMain> CreateMainWindow();

} // namespace velk
