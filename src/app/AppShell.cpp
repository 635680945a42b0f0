#include "app/AppShell.h"

#include "app/WinMain.h"

namespace velk {

std::unique_ptr<WinMain> CreateMainWindow()
{
    auto win = std::make_unique<WinMain>();
    win->Open();
    return win;
}

} // namespace velk
