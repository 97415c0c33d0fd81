#include "model/BagItemData.h"

#include <algorithm>

#include "core/CommonUtils.h"

namespace game {
namespace {

template <class Pred>
const BagItemRe* FindRecord(const std::optional<BagItemData::RecordList>& list, Pred pred) {
    if (!list) return nullptr;
    for (const auto& r : *list)
        if (r && pred(*r)) return r.get();
    return nullptr;
}

}  // namespace

void BagItemData::InitEquipDetailList(const EquipRecordList& equipList) {
    equipDetailList = CommonUtils::ClassfyEquipByQuality(equipList);
}

BagItemData::EquipRecord BagItemData::GetEquipDetailById(int32_t equipId) const {
    for (const EquipRecord& equip : equipDetailList)
        if (equip && equip->getEquipId() == equipId) return equip;
    return nullptr;
}

BagItemData& BagItemData::Instance() {
    static BagItemData instance;
    return instance;
}

std::optional<BagItemData::RecordList>& BagItemData::ListOf(uint8_t itemType) {
    if (itemType == 3) return heroSoulList;
    if (itemType == 8) return chipList;
    return bagItemList;
}

void BagItemData::InitBagItemList(const std::vector<Record>& itemList) {
    bagItemList.emplace();
    chipList.emplace();
    heroSoulList.emplace();
    for (const Record& r : itemList)
        if (r) ListOf(r->getItemType())->push_back(r);
}

void BagItemData::ChangeBagItem(const Record& changedItem) {
    if (!changedItem) return;
    if (!bagItemList) bagItemList.emplace();
    if (!chipList) chipList.emplace();
    if (!heroSoulList) heroSoulList.emplace();
    RecordList& list = *ListOf(changedItem->getItemType());
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Record& r) { return r && r->getItemId() == changedItem->getItemId(); });
    if (it == list.end()) {
        list.push_back(changedItem);
    } else if (changedItem->getItemNum() != 0) {
        *it = changedItem;
    } else {
        list.erase(it);
    }
}

void BagItemData::Clear() {
    bagItemList.reset();
    chipList.reset();
    heroSoulList.reset();
    equipDetailList.clear();
}

const BagItemRe* BagItemData::GetBagItem(int32_t itemId) const {
    return FindRecord(bagItemList, [&](const BagItemRe& r) { return r.getItemId() == itemId; });
}

const BagItemRe* BagItemData::GetBagItemByNo(int32_t itemNo) const {
    return FindRecord(bagItemList, [&](const BagItemRe& r) { return r.getItemNo() == itemNo; });
}

int32_t BagItemData::GetBagItemNum(int32_t itemNo) const {
    const BagItemRe* r = GetBagItemByNo(itemNo);
    return r ? r->getItemNum() : 0;
}

const BagItemRe* BagItemData::GetHeroSoulItemByNo(int32_t itemNo) const {
    return FindRecord(heroSoulList, [&](const BagItemRe& r) { return r.getItemNo() == itemNo; });
}

const BagItemRe* BagItemData::GetChipListItem(int32_t itemId) const {
    return FindRecord(chipList, [&](const BagItemRe& r) { return r.getItemId() == itemId; });
}

const BagItemRe* BagItemData::GetChipByNo(int32_t itemNo) const {
    return FindRecord(chipList, [&](const BagItemRe& r) { return r.getItemNo() == itemNo; });
}

}  // namespace game
