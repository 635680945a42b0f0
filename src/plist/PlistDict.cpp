/*
 * Implements one node of the tree. types_ gives each key its type name and fixes the order of
 * enumeration, values_ holds scalar texts, and children_ and childrenNames_ hold sub-nodes side by
 * side by position. An array's keys are the decimal element numbers "0", "1" and so on, and
 * removing an element renames the later ones down. Errors go to the owning plist through
 * rootClass_; a node whose rootClass_ is null reports to nobody. The cursor walks types_ by
 * position.
 */
#include "plist/PlistDict.h"

#include "plist/Plist.h"
#include "platform/SameText.h"

namespace velk {

namespace {

// An array element's key as a number; -1 for a key that is none.
// Only plain decimal digits name an element: the number conversion also
// takes blanks, a sign, and stops at a NUL character.
qint64 elementNumber(const QString &key)
{
    // Up to 18 digits always fits qint64. "007" gives 7, while "-1", " 3" and "" give -1.
    if (key.isEmpty() || key.size() > 18)
        return -1;
    for (const QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return key.toLongLong();
}

} // namespace

bool plistDict::IsContainerType(QStringView type)
{
    // Letter case is ignored, so "Dict" counts as a container.
    return SameText(type, "dict") || SameText(type, "array");
}

plistDict::plistDict() = default;
plistDict::~plistDict() = default;

void plistDict::setUp(const QString &name, bool isArray, plistDict *parent, plist *rootClass)
{
    name_ = name;
    isArray_ = isArray;
    parent_ = parent;
    rootClass_ = rootClass;
}

void plistDict::SetError(bool failed, const QString &message)
{
    if (rootClass_)
        rootClass_->reportFromNode(failed, message);
}

qsizetype plistDict::childPosition(const QString &key, bool last) const
{
    qsizetype found = -1;
    // The whole list is scanned. With names "a","A" and key "a", first gives 0 and last gives 1.
    for (qsizetype i = 0; i < childrenNames_.size(); ++i) {
        if (SameText(childrenNames_[i], key)) {
            found = i;
            if (!last)
                break;
        }
    }
    return found;
}

plistDict *plistDict::findChild(const QString &key) const
{
    const qsizetype at = childPosition(key, false);
    return at < 0 ? nullptr : children_[size_t(at)].get();
}

plistDict *plistDict::makeChild(const QString &key, bool isArray)
{
    auto node = std::make_unique<plistDict>();
    // The child shares this node's document, so its errors reach the same place.
    node->setUp(key, isArray, this, rootClass_);
    plistDict *made = node.get();
    children_.push_back(std::move(node));
    childrenNames_.append(key);
    return made;
}

void plistDict::dropChild(const QString &key)
{
    // Takes the last matching name, as renameElement does; findChild takes the first.
    const qsizetype at = childPosition(key, true);
    if (at < 0)
        return;
    // Both lists are erased at the same position so that they stay parallel.
    children_.erase(children_.begin() + at);
    childrenNames_.removeAt(at);
}

// Array elements enumerate in ascending index order whatever order they were
// stored in; dictionary keys in the order of first storing.
void plistDict::storeType(const QString &key, const QString &type)
{
    qsizetype at = -1;
    // Sorted placement applies only to a new all-digit array key; any other key leaves at at -1.
    // Example: with keys "0","2", adding "1" starts at 2, steps past "2" and stops after "0",
    // giving "0","1","2". Keys that are not numbers are stepped over.
    if (isArray_ && !types_.contains(key)) {
        const qint64 n = elementNumber(key);
        if (n >= 0) {
            at = types_.size();
            while (at > 0) {
                const qint64 before = elementNumber(types_.keyAt(at - 1));
                if (before >= 0 && before < n)
                    break;
                --at;
            }
        }
    }
    types_.insert(key, type, at);
}

// A key holds either a scalar or a child node, never both.
void plistDict::storeScalar(const QString &key, const QString &type, const QString &text)
{
    // Replacing a child with a scalar drops the child node, so the node list matches the types.
    if (IsContainerType(types_.value(key)))
        dropChild(key);
    storeType(key, type);
    values_.insert(key, text);
}

plistDict *plistDict::child(const QString &key)
{
    if (plistDict *found = findChild(key))
        return found;
    // AddChild fails with "Child exists" when the key holds a scalar, and the lookup below then
    // finds nothing.
    AddChild(key);
    if (plistDict *made = findChild(key))
        return made;
    // The key holds a scalar: hand back a node outside the tree, so that
    // callers that go on with it change nothing and the refusal stays
    // reported.
    auto loose = std::make_unique<plistDict>();
    // The null document keeps this node's errors from reaching the document; it lives as long as
    // this node.
    loose->setUp(key, false, this, nullptr);
    looseNodes_.push_back(std::move(loose));
    return looseNodes_.back().get();
}

// nullptr when element i is missing or holds a scalar.
plistDict *plistDict::index(int i) const { return findChild(QString::number(i)); }

void plistDict::AddChild(const QString &key)
{
    SetError(false, QString());
    if (Exists(key)) {
        SetError(true, QLatin1String("Child exists: ") + key + QLatin1String(" already exists"));
        return;
    }
    storeType(key, QStringLiteral("dict"));
    makeChild(key, false);
    // A new entry starts unmarked for search.
    searched_.insert(key, false);
}

bool plistDict::AddArray(const QString &key)
{
    SetError(false, QString());
    if (Exists(key)) {
        SetError(true, QLatin1String("Array exists: ") + key + QLatin1String(" already exists"));
        return false;
    }
    storeType(key, QStringLiteral("array"));
    makeChild(key, true);
    searched_.insert(key, false);
    return true;
}

bool plistDict::CheckArray()
{
    SetError(false, QString());
    if (!isArray_) {
        SetError(true, name_ + QLatin1String(" is not an array"));
        return false;
    }
    return true;
}

void plistDict::AppendDict() { appendContainer(false); }

void plistDict::AppendArray() { appendContainer(true); }

void plistDict::appendContainer(bool isArray)
{
    if (!CheckArray())
        return;
    // The next element number is the key count: an array of 3 elements gets "3".
    indexOf_ = count();
    const QString key = QString::number(indexOf_);
    // Anything already under that key is cleared first, so the new container does not sit beside
    // an old child or value.
    dropChild(key);
    values_.remove(key);
    storeType(key, isArray ? QStringLiteral("array") : QStringLiteral("dict"));
    makeChild(key, isArray);
}

void plistDict::Remove(const QString &key)
{
    // A missing key is ignored without an error.
    values_.remove(key);
    types_.remove(key);
    dropChild(key);
}

void plistDict::renameElement(int from, int to)
{
    const QString fromKey = QString::number(from);
    const QString toKey = QString::number(to);
    types_.rename(fromKey, toKey);
    if (values_.contains(fromKey)) {
        const QString text = values_.value(fromKey);
        values_.remove(fromKey);
        values_.insert(toKey, text);
    }
    const qsizetype at = childPosition(fromKey, true);
    if (at >= 0) {
        // The child's own name changes too, so AbsolutePath shows the new index.
        childrenNames_[at] = toKey;
        children_[size_t(at)]->name_ = toKey;
    }
}

void plistDict::Remove(int elementIndex)
{
    if (!CheckArray())
        return;
    const int n = count();
    // Valid indices are 0 to n-1, so an empty array always reports out of range.
    if (elementIndex < 0 || elementIndex > n - 1) {
        SetError(true, QStringLiteral("Subscript out of range"));
        return;
    }
    Remove(QString::number(elementIndex));
    // Example: removing 1 from 0..3 renames 2 to 1 and then 3 to 2. Going upward means each target
    // name was freed by the step before.
    for (int j = elementIndex + 1; j <= n - 1; ++j)
        renameElement(j, j - 1);
}

void plistDict::MoveFirst()
{
    currentIndex_ = 0;
    eof_ = false;
}

void plistDict::MoveNext()
{
    ++currentIndex_;
    // Going past the end wraps to 0 and sets eof_; only MoveFirst clears eof_.
    if (currentIndex_ > count() - 1) {
        currentIndex_ = 0;
        eof_ = true;
    }
}

// An empty node gives -1, which CurrentKey then reports as the end.
void plistDict::MoveLast() { currentIndex_ = count() - 1; }

QString plistDict::CurrentKey()
{
    if (currentIndex_ < 0 || currentIndex_ > count() - 1) {
        eof_ = true;
        currentIndex_ = 0;
        return QString();
    }
    return types_.keyAt(currentIndex_);
}

QString plistDict::GetValue(const QString &key, const QString &fallback)
{
    // Reading a missing key stores the fallback as a string entry, so the next save writes that
    // key.
    if (!Exists(key)) {
        storeScalar(key, QStringLiteral("string"), fallback);
        searched_.insert(key, false);
    }
    SetError(false, QString());
    // A container has no value text, so reading one is an error.
    if (!values_.contains(key)) {
        SetError(true, QLatin1String("Key ") + key + QLatin1String(" does not exist"));
        return QString();
    }
    // An empty string comes back when TypeOK refuses the entry.
    if (!TypeOK(key))
        return QString();
    return values_.value(key);
}

QString plistDict::GetType(const QString &key) const { return types_.value(key); }

QString plistDict::AbsolutePath()
{
    // Built upward: node "b" under "a" under "root" gives ":root:a:b". The walk stops at the first
    // ancestor named root, in any case.
    path_ = QLatin1Char(':') + name_;
    for (const plistDict *up = parent_; up; up = up->parent_) {
        if (SameText(up->name_, "root")) {
            path_.prepend(QLatin1String(":root"));
            break;
        }
        path_.prepend(QLatin1Char(':') + up->name_);
    }
    return path_;
}

} // namespace velk
