#include "app/AppShell.h"

#include "app/WinMain.h"
#include "audio/AudioTab.h"
#include "cw/CwTab.h"
#include "files/AllSettings.h"
#include "filters/FilterTab.h"
#include "memory/MemoryTab.h"
#include "registers/RegisterTab.h"
#include "setmode/SetupTab.h"

#include <csignal>

namespace velk {

std::unique_ptr<WinMain> CreateMainWindow()
{
#ifdef SIGXFSZ
    // A write past the file-size limit then fails (EFBIG) and the save shows
    // its message, instead of the signal ending the program with every
    // unsaved edit. Converters we start inherit this.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    auto win = std::make_unique<WinMain>();
    win->addTab(std::make_unique<MemoryTab>(*win));
    win->addTab(std::make_unique<FilterTab>(*win));
    win->addTab(std::make_unique<CwTab>(*win));
    win->addTab(std::make_unique<RegisterTab>(*win));
    win->addTab(std::make_unique<AudioTab>(*win));
    win->addTab(std::make_unique<SetupTab>(*win));
    // Last: it works on every tab's controls.
    win->addTab(std::make_unique<AllSettings>(*win));
    win->Open();
    return win;
}

} // namespace velk
