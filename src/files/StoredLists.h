#pragma once

#include <QString>
#include <functional>

namespace velk {

class plist;
class plistDict;

// Rows of the list box stored under the key; -1 when the key holds no
// stored list.
int StoredListRows(plistDict &root, const QString &key);

// Writes a new document into path in place of a file that is not a
// property list: filled in a scratch folder, then swapped in whole. Empty
// text on success, else the failure to show.
QString WriteFreshDocument(const QString &path, const std::function<QString(plist &doc)> &fill);

} // namespace velk
