// Feeds any bytes to the line reader as the body of a document and checks
// the tree it builds: every scalar entry has a value text, every container
// entry exactly one child and no value text, array elements are keyed by
// decimal indexes in ascending order. Then writes, dumps, searches and reads
// the written text again, none of which may fail.

#include "plist/Plist.h"
#include "plist/PlistLineReader.h"
#include "plist/PlistLineSink.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// An element's key is its index in plain decimal digits; -1 for any other
// key, which no array may hold.
qint64 elementIndex(const QString &key)
{
    if (key.isEmpty() || key.size() > 18)
        return -1;
    for (const QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return key.toLongLong();
}

void checkTree(velk::plistDict *node)
{
    // Walks with an explicit list so that the check itself is not recursive.
    std::vector<velk::plistDict *> pending{node};
    while (!pending.empty()) {
        velk::plistDict *n = pending.back();
        pending.pop_back();
        int containers = 0;
        qint64 previous = -1;
        for (int i = 0; i < n->count(); ++i) {
            const QString key = n->keyAt(i);
            const bool container = velk::plistDict::IsContainerType(n->GetType(key));
            check(n->hasValue(key) != container);
            if (n->isArray()) {
                const qint64 index = elementIndex(key);
                check(index > previous);
                previous = index;
            }
            if (container) {
                ++containers;
                pending.push_back(n->child(key));
            }
        }
        check(containers == n->childCount());
    }
}

QString written(velk::plistDict &root)
{
    QString text;
    velk::PlistLineSink sink(&text, QStringLiteral("\n"));
    root.Write(sink, 1);
    root.Dump(sink, 1);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    velk::PlistLineReader reader(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    velk::plistDict root;
    root.Load(&reader, QStringLiteral("root"), false, nullptr, nullptr, true);
    checkTree(&root);

    const QString text = written(root);
    velk::PlistLineReader again(text.toUtf8());
    velk::plistDict second;
    second.Load(&again, QStringLiteral("root"), false, nullptr, nullptr, true);
    checkTree(&second);
    (void)second.AbsolutePath();
    return 0;
}
