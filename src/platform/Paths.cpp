#include "platform/Paths.h"

#include <QDir>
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
    const QString folder = overridden().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : overridden();
    // A fresh account may have none yet, and every save into it would fail.
    // Should it not be made, that save reports it.
    QDir().mkpath(folder);
    return folder;
}

void SetPreferencesFolder(const QString &path) { overridden() = path; }

} // namespace velk
