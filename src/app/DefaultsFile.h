#pragma once

#include "plist/Plist.h"

#include <QString>

namespace velk {

// The preferences file as the tabs' Save Default and Load Default use it:
// read whole, changed and written back whole, so the port settings and the
// other tabs' keys stay as they are. A missing file is no failure (saving
// creates it, loading gives the defaults); a file that could not be read
// is a failure and is never saved over. Every key operation clears the
// document's error before it works, so note() after each one keeps the
// first failure, which is the one the user is shown.
class DefaultsFile {
public:
    DefaultsFile();

    plistDict &root() { return *doc_.root(); }
    // Takes the last operation's error unless an earlier one is kept; true
    // when that operation worked.
    bool note();
    bool failed() const { return !first_.isEmpty(); }
    // The file is there but holds no readable property list.
    bool unreadable() const { return unreadable_; }
    // Writes the file back, with the keys that were set, unless it could
    // not be read.
    void save();
    // Shows the first failure, if any.
    void show() const;

private:
    plist doc_;
    QString first_;
    bool unreadable_ = false;
};

} // namespace velk
