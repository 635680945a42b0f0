#pragma once

namespace velk {

// The framework's tick counter: 60 ticks a second since the first call.
int Ticks();

// Processes events for ms milliseconds in a local event loop ended by a
// timer; -1 means a short default slice. Never spins the processor.
void DoEvents(int ms);

} // namespace velk
