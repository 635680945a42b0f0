#include "platform/WholeFile.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace velk {

namespace {

int SyncFileData(int handle)
{
#ifdef Q_OS_MACOS
    return ::fsync(handle);
#else
    return ::fdatasync(handle);
#endif
}

SyncData &syncData()
{
    static SyncData sync = SyncFileData;
    return sync;
}

bool synced(QSaveFile &out)
{
    int result;
    do
        result = syncData()(out.handle());
    while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

void UseSyncData(SyncData sync) { syncData() = sync ? sync : SyncFileData; }

bool CommitWhole(QSaveFile &out)
{
    // A failed flush sets only the device's error, which commit() ignores;
    // so does a failed sync, where network file systems report quota and
    // space errors.
    if (!out.flush() || out.error() != QFileDevice::NoError || !synced(out))
        out.cancelWriting();
    return out.commit();
}

bool SaveWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size())
        out.cancelWriting();
    return CommitWhole(out);
}

} // namespace velk
