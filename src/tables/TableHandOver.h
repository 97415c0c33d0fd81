#pragma once
// Loading helpers for the tables whose map is in the store as soon as their file gives bytes,
// so that the rows read before a fault stay readable.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/TableLoading.h"
#include "tables/TableResources.h"

namespace game {

// As ReadTable, but calls onBytes once the resource has given bytes, before the document is
// read.
template <class OnBytes, class ReadRow>
bool ReadTableOnceFetched(std::string_view resource, std::string_view rowPath, OnBytes&& onBytes,
                          ReadRow&& readRow) {
    std::optional<std::vector<uint8_t>> bytes = TableResources::LoadConfigXML(resource);
    if (!bytes || bytes->empty()) return false;
    onBytes();
    std::unique_ptr<TbXml> doc = TbXml::Load(*bytes);
    auto none = [](size_t) {};
    return detail::ReadRows(*doc, resource, rowPath, readRow, none);
}

// Puts the map in the store when it goes out of scope once armed, whatever the outcome.
template <class Map, class Set>
struct MapHandOver {
    Map& map;
    Set set;
    bool armed = false;
    ~MapHandOver() {
        if (armed) set(std::move(map));
    }
};

}  // namespace game
