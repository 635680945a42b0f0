#pragma once

#include <QLatin1String>
#include <QString>

namespace velk {

// The system's text comparison: letter case ignored ("Dup-" is "DUP-").
inline bool SameText(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
inline bool SameText(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

} // namespace velk
