#pragma once
// The keyed container of the table store: a hash map that also remembers insertion order,
// so that enumerating a table's map gives its rows in table order. Nothing is ever removed,
// which keeps it simple: entries live in a deque (stable addresses, handed out as pointers)
// and an index maps each key to its entry.
#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace game {

// Raised by a registration under the "error" policy when its key is already present.
class DuplicateKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class K, class V>
class TableMap {
    static constexpr bool kTextKey = std::is_same_v<K, std::string>;
    // Text keys are indexed by views of the stored keys, so a key is kept once and lookups
    // by std::string_view need no allocation.
    using IndexKey = std::conditional_t<kTextKey, std::string_view, K>;
    using LookupKey = std::conditional_t<kTextKey, std::string_view, const K&>;

public:
    using Entry = std::pair<const K, V>;

    // The value under the key, or nullptr.
    const V* Find(LookupKey key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(LookupKey key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool ContainsKey(LookupKey key) const { return index_.count(key) != 0; }

    // Inserts unless the key is present; returns whether it inserted.
    bool TryAdd(K key, V value) {
        // One hash lookup: store the entry, index a view of its key, take it back if taken.
        const Entry& e = entries_.emplace_back(std::move(key), std::move(value));
        if (index_.try_emplace(IndexKey(e.first), entries_.size() - 1).second) return true;
        entries_.pop_back();
        return false;
    }
    // Inserts; a present key raises DuplicateKeyError and leaves the map unchanged.
    void Add(K key, V value) {
        const Entry& e = entries_.emplace_back(std::move(key), std::move(value));
        if (index_.try_emplace(IndexKey(e.first), entries_.size() - 1).second) return;
        std::string text = KeyText(e.first);
        entries_.pop_back();
        throw DuplicateKeyError("duplicate key " + text);
    }
    // Inserts, or replaces the value under a present key (keeping its place in the order).
    void Set(K key, V value) {
        if (V* present = Find(key))
            *present = std::move(value);
        else
            TryAdd(std::move(key), std::move(value));
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Entries in insertion order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    void reserve(size_t n) { index_.reserve(n); }

    TableMap() = default;
    // The index holds views into the entries, so a copy rebuilds it.
    TableMap(const TableMap& other) : entries_(other.entries_) { Reindex(); }
    TableMap& operator=(const TableMap& other) {
        if (this != &other) {
            entries_ = other.entries_;
            Reindex();
        }
        return *this;
    }
    TableMap(TableMap&&) noexcept = default;
    TableMap& operator=(TableMap&&) noexcept = default;

private:
    static std::string KeyText(const K& key) {
        if constexpr (kTextKey)
            return key;
        else
            return std::to_string(key);
    }
    void Reindex() {
        index_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(IndexKey(entries_[i].first), i);
    }

    std::deque<Entry> entries_;
    std::unordered_map<IndexKey, size_t> index_;
};

}  // namespace game
