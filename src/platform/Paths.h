#pragma once

#include <QString>

namespace velk {

// The user's preferences folder (~/.config on Linux), made when missing.
QString PreferencesFolder();

// Tests point the preferences folder at a temporary one; empty restores it.
void SetPreferencesFolder(const QString &path);

// The folder the application lives in (on macOS the one holding its
// bundle), where files looked up by bare name are kept.
QString ApplicationFolder();

// Tests point the application folder at a temporary one; empty restores it.
void SetApplicationFolder(const QString &path);

} // namespace velk
