#include "app/AppShell.h"

#include "app/WinMain.h"
#include "audio/AudioTab.h"
#include "cw/CwTab.h"
#include "filters/FilterTab.h"
#include "memory/MemoryTab.h"
#include "registers/RegisterTab.h"
#include "setmode/SetupTab.h"

namespace velk {

std::unique_ptr<WinMain> CreateMainWindow()
{
    auto win = std::make_unique<WinMain>();
    win->addTab(std::make_unique<MemoryTab>(*win));
    win->addTab(std::make_unique<FilterTab>(*win));
    win->addTab(std::make_unique<CwTab>(*win));
    win->addTab(std::make_unique<RegisterTab>(*win));
    win->addTab(std::make_unique<AudioTab>(*win));
    win->addTab(std::make_unique<SetupTab>(*win));
    win->Open();
    return win;
}

} // namespace velk
