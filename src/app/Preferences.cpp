/*
 * Puts file names in the preferences folder and keeps a stored tick count within the slider's 1 to
 * 20, falling back to 6.
 */
#include "app/Preferences.h"

#include "platform/Paths.h"

#include <QDir>

namespace velk {

QString PreferencesPath(const QString &fileName) { return QDir(PreferencesFolder()).filePath(fileName); }

QString PreferencesFile() { return PreferencesPath(QStringLiteral("Velkram7000.plist")); }

int TicksInRange(int stored)
{
    constexpr int kDefaultTicks = 6;
    return stored >= 1 && stored <= 20 ? stored : kDefaultTicks;
}

} // namespace velk
