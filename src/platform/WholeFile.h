#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace velk {

// Every file the program writes goes through a QSaveFile. Its commit()
// misses a failure of the last buffered write (a full disk, a file size
// limit) and ignores the result of its own sync, and would put the short
// file in place of the good one. So the buffer is flushed and the data
// synced, each checked, before the rename: a save either lands whole or
// leaves the old file as it was.

// Commits what was written to `out`, or cancels the save when any byte
// failed to reach the file. False when the old file stays.
bool CommitWhole(QSaveFile &out);

// Replaces the file at `path` with `bytes`, whole or not at all.
bool SaveWhole(const QString &path, const QByteArray &bytes);

// Puts a file's data on the disk (fdatasync); 0 on success, else -1 with
// errno set. Tests swap in one that fails; nullptr puts the real one back.
using SyncData = int (*)(int handle);
void UseSyncData(SyncData sync);

} // namespace velk
