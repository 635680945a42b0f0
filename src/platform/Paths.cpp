#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace velk {

namespace {
QString &overridden()
{
    static QString path;
    return path;
}

QString &overriddenApplication()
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

QString ApplicationFolder()
{
    if (!overriddenApplication().isEmpty())
        return overriddenApplication();
    QDir dir(QCoreApplication::applicationDirPath());
    // Inside a bundle the executable sits in Name.app/Contents/MacOS.
    if (dir.dirName() == QLatin1String("MacOS") && dir.cdUp() && dir.dirName() == QLatin1String("Contents")
        && dir.cdUp() && dir.dirName().endsWith(QLatin1String(".app")) && dir.cdUp())
        return dir.path();
    return QCoreApplication::applicationDirPath();
}

void SetApplicationFolder(const QString &path) { overriddenApplication() = path; }

} // namespace velk
