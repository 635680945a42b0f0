#pragma once

#include <QString>

namespace velk {

// "Velkram7000.plist" in the preferences folder: port settings and the tabs'
// saved defaults.
QString PreferencesFile();

// A file of that name in the preferences folder.
QString PreferencesPath(const QString &fileName);

// A stored "Ticks" as the port dialog's slider allows it: 1 to 20, else 6.
// A wait of hours per step would leave no way out of a transfer.
int TicksInRange(int stored);

} // namespace velk
