#pragma once

#include "app/WinMain.h"
#include "support/SimulatedIc7000.h"
#include "support/WaitFor.h"

#include <memory>
#include <utility>

namespace velk::test {

// Adds a tab of type T to the window, which owns it, and returns it.
template <class T, class... Args>
T *AddTab(WinMain &win, Args &&...args)
{
    auto owned = std::make_unique<T>(win, std::forward<Args>(args)...);
    T *tab = owned.get();
    win.addTab(std::move(owned));
    return tab;
}

// Opens the window with its port on the simulated radio's line; transfer
// tests run with the shortest step wait.
inline void OpenOnLine(WinMain &win, const SimulatedIc7000 &radio, int tacks = 1)
{
    win.Open();
    win.TX().setPort(radio.slavePath());
    win.link().setTacks(tacks);
}

} // namespace velk::test
