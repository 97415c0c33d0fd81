#pragma once
// The container shapes every part of the table store (XmlFile and its family parts) uses.
#include <deque>
#include <optional>
#include <string>

#include "tables/TableMap.h"

namespace game {

// A table kept in table order. A deque keeps row addresses stable while rows are appended.
template <class T>
using TableList = std::deque<T>;

// A table set as a whole by its loader or component; absent until then.
template <class K, class V>
using WholeTableMap = std::optional<TableMap<K, V>>;

// The set table, or nullptr while it is absent.
template <class M>
const typename M::value_type* WholeOrNull(const M& m) {
    return m ? &*m : nullptr;
}

// The first (or last) row of a table that satisfies the predicate, or nullptr: the lookups whose
// rule is "the first matching row" or "a later row replaces an earlier one".
template <class List, class Pred>
auto FindFirst(const List& list, Pred pred) -> const typename List::value_type* {
    for (const auto& row : list)
        if (pred(row)) return &row;
    return nullptr;
}

template <class List, class Pred>
auto FindLast(const List& list, Pred pred) -> const typename List::value_type* {
    const typename List::value_type* found = nullptr;
    for (const auto& row : list)
        if (pred(row)) found = &row;
    return found;
}

// Where a registration whose policy is "first, logged" reports the key it dropped.
void LogRepeatedKey(const std::string& text);

}  // namespace game
