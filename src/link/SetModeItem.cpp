/*
 * Builds 1A 05 set-mode frames and converts percentages to and from the radio's 0–255 levels.
 */
#include "link/SetModeItem.h"

namespace velk {

CivFrame SetModeFrame(int item)
{
    CivFrame frame(0x1A);
    frame.byte(0x05).bcd2(item);
    return frame;
}

int LevelFromPercent(int percent)
{
    if (percent < 0 || percent > 100)
        return -1;
    // Rounding up, 50% gives (12750+99)/100 = 128, and PercentFromLevel gives 12800/255 = 50 back.
    return (percent * 255 + 99) / 100;
}

int PercentFromLevel(int level)
{
    if (level < 0 || level > 255)
        return -1;
    return level * 100 / 255;
}

CivFrame &AppendLevel(CivFrame &frame, int percent)
{
    return frame.bcd2(LevelFromPercent(percent));
}

} // namespace velk
