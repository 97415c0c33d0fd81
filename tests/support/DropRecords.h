#pragma once
// Drop records as a fight reply or a pick-up carries them: one item of a bag, and a bag with
// its items (its count set to theirs).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "net/records/PveFightRecords.h"

namespace game::testing {

inline std::shared_ptr<DropInfo> DropItem(std::string no, int32_t num, uint8_t type) {
    auto item = std::make_shared<DropInfo>();
    item->setItemNo(std::move(no));
    item->setItemNum(num);
    item->setItemType(type);
    return item;
}

inline std::shared_ptr<DropBagInfo> DropBag(int32_t no, RecordList<DropInfo> items) {
    auto bag = std::make_shared<DropBagInfo>();
    bag->setNo(no);
    bag->setDropNum(static_cast<int32_t>(items.size()));
    bag->setDrop(std::move(items));
    return bag;
}

}  // namespace game::testing
