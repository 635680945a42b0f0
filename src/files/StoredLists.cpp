/*
 * Reads the row count of a list stored in a property-list dictionary, and writes a new
 * property-list document by filling it in a scratch folder and then saving its bytes to the target
 * path in one write. The fill callback builds the content and returns its own failure text, and
 * that text is passed back to the caller.
 */
#include "files/StoredLists.h"

#include "platform/SameText.h"
#include "platform/WholeFile.h"
#include "plist/Plist.h"

#include <QFile>
#include <QTemporaryDir>

namespace velk {

namespace {
const QString kCannotSave = QStringLiteral("Could not open file for saving");
}

int StoredListRows(plistDict &root, const QString &key)
{
    const QString elements = QStringLiteral("elements");
    // The key must hold a dict, and that dict's "elements" must be an array; any other shape gives
    // -1.
    if (!root.Exists(key) || !SameText(root.GetType(key), "dict"))
        return -1;
    plistDict *stored = root.child(key);
    if (!stored->Exists(elements) || !SameText(stored->GetType(elements), "array"))
        return -1;
    return stored->child(elements)->count();
}

QString WriteFreshDocument(const QString &path, const std::function<QString(plist &doc)> &fill)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return kCannotSave;
    const QString draft = scratch.filePath(QStringLiteral("draft.plist"));
    QString failure;
    {
        plist doc(draft);
        failure = fill(doc);
        doc.Save();
        if (doc.error())
            return failure.isEmpty() ? doc.errorMessage() : failure;
    }
    // The inner scope closes first, so doc has been destroyed before the draft is read back.
    QFile in(draft);
    if (!in.open(QIODevice::ReadOnly))
        return kCannotSave;
    const QByteArray bytes = in.readAll();
    if (!SaveWhole(path, bytes))
        return kCannotSave;
    // A fill failure with no save error still writes the file; its text is returned after the
    // swap.
    return failure;
}

} // namespace velk
