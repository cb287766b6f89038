/// The list behind listeners, children, command mappings and the clock: it may change while it is being walked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace base {

/// A range-for over the list itself is a plain pass, for loops that call nobody. Loops that call out use walk().
template <class T>
class LiveList {
public:
    /// One pass. It yields copies, so an entry that is a reference stays alive while it is visited.
    class Walk {
    public:
        struct Iterator {
            Walk& walk;
            T operator*() { return walk.list->entries[walk.next++]; }
            void operator++() {}
            bool operator!=(std::default_sentinel_t) const { return walk.list && walk.next < walk.limit; }
        };

        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (list)
                list->forget(*this);
        }

        Iterator begin() { return {*this}; }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend LiveList;

        Walk(const LiveList& walked, bool reachesAppended)
            : list(&walked), outer(walked.walks), limit(walked.size()), reachesAppended(reachesAppended) {
            walked.walks = this;
        }

        const LiveList* list;
        Walk* outer;
        size_t next = 0;
        size_t limit;
        bool reachesAppended;
    };

    LiveList() = default;
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;
    ~LiveList() {
        for (Walk* walk = walks; walk; walk = walk->outer)
            walk->list = nullptr;
    }

    /// Entries removed before their turn are skipped; entries added ahead of the walk are reached.
    [[nodiscard]] Walk walk() const { return Walk(*this, true); }

    /// As walk(), but what is appended meanwhile waits for the next walk.
    [[nodiscard]] Walk walkPresent() const { return Walk(*this, false); }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    const T& operator[](size_t index) const { return entries[index]; }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    const std::vector<T>& items() const { return entries; }

    /// The position of an entry, or -1.
    template <class Key>
    int indexOf(const Key& key) const {
        const auto found = std::find(entries.begin(), entries.end(), key);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }

    template <class Key>
    bool contains(const Key& key) const {
        return indexOf(key) >= 0;
    }

    void append(T entry) { insert(size(), std::move(entry)); }

    /// A position beyond the end appends.
    void insert(size_t index, T entry) {
        index = std::min(index, size());
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
        for (Walk* walk = walks; walk; walk = walk->outer) {
            walk->next += index < walk->next;
            walk->limit += index < walk->limit || walk->reachesAppended;
        }
    }

    /// Returns the entry, so that it is destroyed only when the list is consistent again.
    T removeAt(size_t index) {
        T entry = std::move(entries[index]);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
        for (Walk* walk = walks; walk; walk = walk->outer) {
            walk->next -= index < walk->next;
            walk->limit -= index < walk->limit;
        }
        return entry;
    }

    /// Removes the first equal entry; false when there is none.
    template <class Key>
    bool remove(const Key& key) {
        const int index = indexOf(key);
        if (index >= 0)
            removeAt(static_cast<size_t>(index));
        return index >= 0;
    }

    template <class Predicate>
    void removeIf(Predicate predicate) {
        for (size_t index = 0; index < size();) {
            if (predicate(entries[index]))
                removeAt(index);
            else
                ++index;
        }
    }

    void clear() {
        std::vector<T> dropped;
        dropped.swap(entries);
        for (Walk* walk = walks; walk; walk = walk->outer)
            walk->next = walk->limit = 0;
    }

private:
    void forget(const Walk& ended) const {
        Walk** link = &walks;
        while (*link != &ended)
            link = &(*link)->outer;
        *link = ended.outer;
    }

    std::vector<T> entries;
    mutable Walk* walks = nullptr;
};

} // namespace base
