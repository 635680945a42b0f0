#pragma once

#include <QString>

namespace velk {

// "Velkram7000.plist" in the preferences folder: port settings and the tabs'
// saved defaults.
QString PreferencesFile();

// A file of that name in the preferences folder.
QString PreferencesPath(const QString &fileName);

} // namespace velk
