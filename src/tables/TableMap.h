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
public:
    using Entry = std::pair<const K, V>;

    // The value under the key, or nullptr.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    // Inserts unless the key is present; returns whether it inserted.
    bool TryAdd(const K& key, V value) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (!inserted) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // Inserts; a present key raises DuplicateKeyError and leaves the map unchanged.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value))) throw DuplicateKeyError("duplicate key " + KeyText(key));
    }
    // Inserts, or replaces the value under a present key (keeping its place in the order).
    void Set(const K& key, V value) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted) entries_.emplace_back(key, std::move(value));
        else entries_[it->second].second = std::move(value);
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Entries in insertion order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    void reserve(size_t n) { index_.reserve(n); }

private:
    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string>) return std::string(key);
        else return std::to_string(key);
    }

    std::deque<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace game
