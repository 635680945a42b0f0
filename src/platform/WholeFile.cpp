#include "platform/WholeFile.h"

#include <QSaveFile>

namespace velk {

bool CommitWhole(QSaveFile &out)
{
    // A failed flush sets only the device's error, which commit() ignores.
    if (!out.flush() || out.error() != QFileDevice::NoError)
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
