#pragma once

// What the property-list tests and the reader's fuzz target share: a tree
// as text, an XML reader's independent view of a file, and the files one
// damaged line makes of a whole one.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velk {
class plistDict;
}

namespace velk::test {

// A tree as "key:type=value" entries joined by ";", a dictionary's in
// braces and an array's in brackets. An array's keys are shown, so a gap
// or two elements under one index show too. What the tree breaks of the
// node's rules (a scalar without a value text, a container with one or
// without its one child, an element key that is no ascending decimal
// index) goes to faults.
QString TreeText(plistDict *node, QStringList *faults = nullptr);

// The tree an XML reader sees in a file, in TreeText's notation, or
// nothing when the file is no property list: no plist element holding one
// dictionary, a key outside a dictionary, keys and values that do not
// alternate, text between entries. Whatever follows the plist element, or
// the root dictionary when the file ends there, is not read, unless it
// holds another plist end tag: then the file is none.
std::optional<QString> GrammarTree(const QByteArray &text);

struct LineDamage {
    QString what;
    QStringList lines;
};

// A few lines a paste or a slip of the hand leaves in a file. A stray of
// several lines, split at "\n", is pasted in as a whole: the end of another
// file.
QStringList StrayLines();

// Puts a stray in before line at.
void PutIn(QStringList *lines, qsizetype at, const QString &stray);

// Every file that deleting one line, doubling one, or putting one of the
// strays in at any place makes of the given lines.
std::vector<LineDamage> SingleLineDamages(const QStringList &lines, const QStringList &strays);

// A damage that leaves a whole property list with other values than the
// original is another file, not a damaged one: no reader can tell.
bool IsAnotherWholeFile(const std::optional<QString> &damaged, const std::optional<QString> &original);

} // namespace velk::test
