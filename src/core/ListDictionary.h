#pragma once
// A map that also remembers its entries in the order their keys were first added.
// The main city keeps its role objects in one, keyed by role id, and walks them by index.
//
// The sequence always holds exactly one entry per key, at the place where the key was first
// added, and that entry is the map's current value: replacing a key's value replaces it in the
// sequence too, so removing the key later never leaves a stale value behind.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace game {

template <class K, class V, class Hash = std::hash<K>>
class ListDictionary {
public:
    // Adds the pair, or replaces the value of a key that is already there (keeping its place).
    void Add(const K& key, const V& value) {
        auto [it, inserted] = dic.try_emplace(key, value);
        if (inserted) {
            keys.push_back(key);
        } else {
            it->second = value;
        }
    }

    // Removes the key and its entry of the sequence; later entries move up by one.
    // Returns false (and changes nothing) when the key is absent.
    bool Remove(const K& key) {
        if (dic.erase(key) == 0) return false;
        keys.erase(std::find(keys.begin(), keys.end(), key));
        return true;
    }

    // The value of the key, or the empty value of V when the key is absent.
    V GetByKey(const K& key) const {
        auto it = dic.find(key);
        return it == dic.end() ? V{} : it->second;
    }

    // The value at `index` of the sequence, or the empty value of V outside 0 <= index < Count().
    V GetByIndex(int32_t index) const {
        if (index < 0 || index >= Count()) return V{};
        return dic.find(keys[static_cast<size_t>(index)])->second;
    }

    // The place of the key in the sequence, -1 when absent.
    int32_t IndexOfKey(const K& key) const {
        if (!ContainsKey(key)) return -1;
        return static_cast<int32_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    }

    bool ContainsKey(const K& key) const { return dic.count(key) != 0; }
    int32_t Count() const { return static_cast<int32_t>(keys.size()); }

    // Empties the map and the sequence.
    void Clear() {
        dic.clear();
        keys.clear();
    }

private:
    std::unordered_map<K, V, Hash> dic;
    std::vector<K> keys;  // keys in order of first addition; the sequence of values reads through them
};

}  // namespace game
