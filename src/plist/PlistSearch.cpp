// Search over a document's value texts; each hit is reported once per
// search through the nodes' search marks.
#include "plist/Plist.h"

namespace velk {

namespace {

const QString kValueSearch = QStringLiteral("valueSearch");

} // namespace

bool plist::Find(const QString &s)
{
    // Find starts a fresh search. The last hit is forgotten and every mark is cleared, so hits
    // that were reported before are found again.
    foundDict_ = nullptr;
    foundKey_.clear();
    foundValue_.clear();
    foundType_.clear();
    ClearSearch(root_.get());
    lastSearch_ = s;
    return ReadStructure(root_.get(), s, kValueSearch);
}

bool plist::FindNext(const QString &s)
{
    // While the text stays the same apart from case, the marks are kept and each call moves on to
    // the next unmarked hit. A new text starts over.
    if (s.compare(lastSearch_, Qt::CaseInsensitive) != 0) {
        ClearSearch(root_.get());
        lastSearch_ = s;
    }
    return ReadStructure(root_.get(), s, kValueSearch);
}

void plist::ClearSearch(plistDict *node)
{
    node->MoveFirst();
    while (!node->eof()) {
        const QString key = node->CurrentKey();
        if (node->eof())
            break;
        // Containers are searched by recursion. Only leaf entries get marks.
        if (plistDict::IsContainerType(node->GetType(key)))
            ClearSearch(node->child(key));
        else
            node->setMark(key, false);
        node->MoveNext();
    }
}

bool plist::ReadStructure(plistDict *node, const QString &text, const QString &mode)
{
    node->MoveFirst();
    while (!node->eof()) {
        const QString key = node->CurrentKey();
        if (node->eof())
            break;
        const QString type = node->GetType(key);
        if (plistDict::IsContainerType(type)) {
            // A hit anywhere inside a child ends the whole walk at once.
            if (ReadStructure(node->child(key), text, mode))
                return true;
        } else {
            const QString value = node->GetValue(key);
            // Any mode other than kValueSearch matches against the key instead of the value,
            // ignoring case.
            const bool hit = mode == kValueSearch ? value.contains(text, Qt::CaseInsensitive)
                                                  : key.contains(text, Qt::CaseInsensitive);
            // A marked entry was reported earlier in this search and is passed over. The first
            // unmarked hit, depth first, is recorded and marked.
            if (hit && !node->mark(key)) {
                foundDict_ = node;
                foundKey_ = key;
                foundType_ = type;
                foundValue_ = value;
                node->setMark(key, true);
                return true;
            }
        }
        node->MoveNext();
    }
    return false;
}

} // namespace velk
