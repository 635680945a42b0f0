#pragma once

#include <QString>

namespace velk {

// The user's preferences folder (~/.config on Linux), made when missing.
QString PreferencesFolder();

// Tests point the preferences folder at a temporary one; empty restores it.
void SetPreferencesFolder(const QString &path);

} // namespace velk
