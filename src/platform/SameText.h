#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

namespace velk {

// The system's text comparison: letter case ignored ("Dup-" is "DUP-").
inline bool SameText(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
inline bool SameText(QStringView a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

} // namespace velk
