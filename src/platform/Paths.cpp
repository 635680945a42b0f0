#include "platform/Paths.h"

#include <QStandardPaths>

namespace velk {

namespace {
QString &overridden()
{
    static QString path;
    return path;
}
} // namespace

QString PreferencesFolder()
{
    if (!overridden().isEmpty())
        return overridden();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void SetPreferencesFolder(const QString &path) { overridden() = path; }

} // namespace velk
