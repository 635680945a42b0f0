#include "app/DefaultsFile.h"

#include "app/Preferences.h"
#include "platform/Ui.h"

#include <QFileInfo>

namespace velk {

DefaultsFile::DefaultsFile()
    : doc_(PreferencesFile())
{
    // Opening a missing file reports "does not exist", which is no failure.
    if (QFileInfo::exists(PreferencesFile()))
        unreadable_ = !note();
}

bool DefaultsFile::note()
{
    if (!doc_.error())
        return true;
    if (first_.isEmpty())
        first_ = doc_.errorMessage();
    return false;
}

void DefaultsFile::save()
{
    if (unreadable_)
        return;
    doc_.Save();
    note();
}

void DefaultsFile::show() const
{
    if (failed())
        Ui::get().msgBox(first_);
}

} // namespace velk
