#pragma once

#include "link/CivFrame.h"

namespace velk {

// Set-mode items: command 1A 05 and the item number as two BCD bytes
// (item 92 is 1A 05 00 92). The CW/RTTY, Audio and Setup tabs share this.
CivFrame SetModeFrame(int item);

// Levels (LevelPercent): the radio's level 0 to 255 shown as 0 to 100
// percent. A percentage goes out rounded up, a level comes back rounded
// down, so every percentage survives a write and a read unchanged.
// Outside their ranges both give -1, which no frame can carry.
int LevelFromPercent(int percent);
int PercentFromLevel(int level);

// Appends a percentage as its level in two BCD bytes (0000 to 0255); a
// percentage outside 0 to 100 makes the frame not buildable.
CivFrame &AppendLevel(CivFrame &frame, int percent);

} // namespace velk
