#pragma once

#include <QDateTime>
#include <QStringList>

namespace velk {

class Controls;

// The plain-text report of every setting the window holds, line by line,
// read from the controls by name and index. The bank sections print the
// hidden bank lists as they stand: the caller brings the shown bank's list
// up to date first. Rows a list lacks are not printed.
QStringList SettingsReportLines(const Controls &controls, const QDateTime &moment);

} // namespace velk
