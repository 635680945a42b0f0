#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace velk {

// Keys matched without regard to letter case, enumerated in the order in
// which they were first stored. Storing a key again keeps its place and the
// letter case it was first stored with.
template <typename T>
class PlistKeyMap {
public:
    static QString fold(const QString &key) { return key.toCaseFolded(); }

    qsizetype size() const { return qsizetype(entries_.size()); }
    bool contains(const QString &key) const { return index_.contains(fold(key)); }
    qsizetype position(const QString &key) const { return index_.value(fold(key), -1); }

    const T *find(const QString &key) const
    {
        const qsizetype at = position(key);
        return at < 0 ? nullptr : &entries_[size_t(at)].second;
    }
    T value(const QString &key, const T &fallback = T()) const
    {
        const T *v = find(key);
        return v ? *v : fallback;
    }

    const QString &keyAt(qsizetype i) const { return entries_[size_t(i)].first; }
    const T &valueAt(qsizetype i) const { return entries_[size_t(i)].second; }

    // A new key goes in at `at` (the end when out of range); an existing
    // key keeps its place.
    void insert(const QString &key, const T &value, qsizetype at = -1)
    {
        const QString folded = fold(key);
        const auto found = index_.constFind(folded);
        if (found != index_.constEnd()) {
            entries_[size_t(*found)].second = value;
            return;
        }
        if (at < 0 || at >= size()) {
            index_.insert(folded, size());
            entries_.emplace_back(key, value);
            return;
        }
        entries_.insert(entries_.begin() + at, {key, value});
        reindexFrom(at);
    }

    bool remove(const QString &key)
    {
        const qsizetype at = position(key);
        if (at < 0)
            return false;
        index_.remove(fold(entries_[size_t(at)].first));
        entries_.erase(entries_.begin() + at);
        reindexFrom(at);
        return true;
    }

    // Gives an entry another key in the same place; refused when the new
    // key is taken by another entry.
    bool rename(const QString &from, const QString &to)
    {
        const qsizetype at = position(from);
        if (at < 0)
            return false;
        const qsizetype taken = position(to);
        if (taken >= 0 && taken != at)
            return false;
        index_.remove(fold(entries_[size_t(at)].first));
        entries_[size_t(at)].first = to;
        index_.insert(fold(to), at);
        return true;
    }

    void clear()
    {
        entries_.clear();
        index_.clear();
    }

private:
    void reindexFrom(qsizetype from)
    {
        for (qsizetype i = from; i < size(); ++i)
            index_.insert(fold(entries_[size_t(i)].first), i);
    }

    std::vector<std::pair<QString, T>> entries_;
    QHash<QString, qsizetype> index_;
};

} // namespace velk
