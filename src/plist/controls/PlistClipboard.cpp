/*
 * Copies a document's dump text to the system clipboard as plain text.
 */
#include "plist/controls/PlistControls.h"

#include "plist/Plist.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velk {

void DumpToClipboard(const plist &doc) { QGuiApplication::clipboard()->setText(doc.DumpText()); }

} // namespace velk
