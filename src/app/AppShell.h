#pragma once

#include <memory>

namespace velk {

class WinMain;

// Builds the main window with every tab and runs its Open event. The
// process's start-up: a file-size limit no longer ends the program.
std::unique_ptr<WinMain> CreateMainWindow();

} // namespace velk
