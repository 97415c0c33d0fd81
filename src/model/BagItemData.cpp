/*
 * Keeps the bag lists in step with incoming records and answers lookups on them. The Init methods
 * replace whole lists; later changes edit single entries by instance id, and ListOf routes props,
 * chips and hero souls to their own list by item type. Those three lists are created and dropped
 * together, while the magic list stays absent, and ignores additions, until InitMagicDetailList.
 * Records are shared pointers, so an edit to a stored record shows to everyone holding it.
 */
#include "model/BagItemData.h"

#include <algorithm>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "model/CommonUtilsEquipRules.h"
#include "model/ItemTablesCompose.h"
#include "model/RedDotData.h"
#include "tables/XmlFile.h"

namespace game {
namespace {

// The result is borrowed from the list's shared record: it can dangle once that record is replaced
// or removed, so callers should not keep it across a bag change.
template <class Pred>
const BagItemRe* FindRecord(const std::optional<BagItemData::RecordList>& list, Pred pred) {
    if (!list) return nullptr;
    for (const auto& r : *list)
        if (r && pred(*r)) return r.get();
    return nullptr;
}

// The entry of the list holding the same item (by item id) as `item`, or the end.
BagItemData::RecordList::iterator SameItem(BagItemData::RecordList& list, const BagItemData::Record& item) {
    return std::find_if(list.begin(), list.end(),
                        [&](const BagItemData::Record& r) { return r && r->getItemId() == item->getItemId(); });
}

}  // namespace

void BagItemData::InitEquipDetailList(const EquipRecordList& equipList) {
    equipDetailList = CommonUtilsEquipRules::ClassfyEquipByQuality(equipList);
}

BagItemData::EquipRecord BagItemData::GetEquipDetailById(int32_t equipId) const {
    for (const EquipRecord& equip : equipDetailList)
        if (equip && equip->getEquipId() == equipId) return equip;
    return nullptr;
}

int32_t BagItemData::GetEquipNOById(int32_t equipId) const {
    EquipRecord equip = GetEquipDetailById(equipId);
    return equip && equip->getEquipInfo() ? equip->getEquipInfo()->getEquipNo() : 0;
}

BagItemData::EquipRecord BagItemData::GetEquipDetailByNo(int32_t equipNo) const {
    for (const EquipRecord& equip : equipDetailList)
        if (equip && equip->getEquipInfo() && equip->getEquipInfo()->getEquipNo() == equipNo) return equip;
    return nullptr;
}

void BagItemData::ChangeBagEquip(const EquipRecord& changedItem) {
    if (!changedItem) return;
    auto it = std::find_if(equipDetailList.begin(), equipDetailList.end(), [&](const EquipRecord& e) {
        return e && e->getEquipId() == changedItem->getEquipId();
    });
    if (it != equipDetailList.end()) {
        // A known id keeps its place even if its new record would sort elsewhere; the order is
        // worked out again only when a new id joins a filled list.
        if (changedItem->getEquipNum() != 0)
            *it = changedItem;
        else
            equipDetailList.erase(it);
        return;
    }
    if (changedItem->getEquipNum() < 1) {
        Logger::Log("The Equip Data Is Error, The Equip Id Is --->" + std::to_string(changedItem->getEquipId()));
        return;
    }
    if (equipDetailList.empty()) {
        equipDetailList.push_back(changedItem);
        return;
    }
    EquipRecordList copy = equipDetailList;
    copy.push_back(changedItem);
    EquipRecordList ordered = CommonUtilsEquipRules::ClassfyEquipByQuality(copy);
    // Refilling the same vector keeps references from GetEquipDetailList valid, but iterators and
    // references to single entries are not.
    equipDetailList.clear();
    equipDetailList.insert(equipDetailList.end(), ordered.begin(), ordered.end());
}

// ---- magic items -----------------------------------------------------------------------

void BagItemData::AttachMagicInfo(const MagicRecord& record) {
    // The row is looked up by the weapon number, not the instance id. Without a row any earlier
    // one is cleared, and EquipMagic then treats the item as type 0.
    const MagicInfo* row = XmlFile::Instance().GetMagicInfo(record->getWeaponNo());
    if (row)
        record->magicInfo = *row;
    else
        record->magicInfo.reset();
}

void BagItemData::InitMagicDetailList(const MagicRecordList& magicList) {
    MagicRecordList list;
    for (const MagicRecord& r : magicList) {
        if (!r) continue;
        AttachMagicInfo(r);
        list.push_back(r);
    }
    // Even an empty input makes the list present, which is what lets AddNewMagic start keeping
    // items.
    magicDetailList = std::move(list);
}

void BagItemData::AddNewMagic(const MagicRecordList& infoList) {
    if (!magicDetailList) return;
    for (const MagicRecord& r : infoList) {
        if (!r) continue;
        AttachMagicInfo(r);
        magicDetailList->push_back(r);
    }
}

void BagItemData::UpMaigcSuccess(int32_t id, int16_t lv, int32_t exp, const std::vector<int32_t>& matIdList) {
    if (!magicDetailList) return;
    MagicRecordList& list = *magicDetailList;
    // The index moves on only when nothing was erased. With ids 7, 8, 9, upgrade 7 and materials 8
    // and 9, index 1 erases 8, then 9 slides into index 1 and is erased too, leaving only 7.
    for (size_t i = 0; i < list.size();) {
        const MagicRecord& r = list[i];
        // Tested before the materials, so the upgraded item survives even if its own id is in
        // matIdList.
        if (r && r->getWeaponId() == id) {
            r->setExp(exp);
            r->setLevel(lv);
        } else if (r && std::find(matIdList.begin(), matIdList.end(), r->getWeaponId()) != matIdList.end()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;  // the item that moved up is examined too
        }
        ++i;
    }
}

void BagItemData::EquipMagic(int32_t id, int32_t pos) {
    MagicRecord item = GetMagicById(id);
    if (!item) return;
    // Positions are compared and stored as one byte, so pos has to fit 0 to 255.
    const auto slot = static_cast<uint8_t>(pos);
    if (pos != 0) {
        const int32_t type = item->magicInfo ? item->magicInfo->type : 0;
        // The list is present here, because GetMagicById found the item in it. If item 5 of type 1
        // sits in slot 2 and item 9 of type 1 is put there, 5 goes back to 0; an item of type 3 in
        // slot 2 stays.
        for (const MagicRecord& other : *magicDetailList) {
            if (other && other->getPosition() == slot && (other->magicInfo ? other->magicInfo->type : 0) == type) {
                other->setPosition(0);
                break;
            }
        }
    }
    // Must follow the loop: an item put again into the slot it already holds can match itself
    // there and be set to 0, and this line restores it.
    item->setPosition(slot);
}

BagItemData::MagicRecord BagItemData::GetMagicById(int32_t id) const {
    if (!magicDetailList) return nullptr;
    for (const MagicRecord& r : *magicDetailList)
        if (r && r->getWeaponId() == id) return r;
    return nullptr;
}

// The vector is new but its records are the stored ones, so setting a position through it changes
// the bag.
BagItemData::MagicRecordList BagItemData::GetEquipedMagicDetailList() const {
    MagicRecordList worn;
    if (!magicDetailList) return worn;
    for (const MagicRecord& r : *magicDetailList)
        if (r && r->getPosition() != 0) worn.push_back(r);
    return worn;
}

BagItemData& BagItemData::Instance() {
    static BagItemData instance;
    return instance;
}

// Hands out the optional itself and does not create it; callers dereference it, so they must have
// made the lists present first.
std::optional<BagItemData::RecordList>& BagItemData::ListOf(uint8_t itemType) {
    if (itemType == 3) return heroSoulList;
    if (itemType == 8) return chipList;
    return bagItemList;
}

void BagItemData::InitBagItemList(const std::vector<Record>& itemList) {
    // Emplacing on a present list also discards its old records, so nothing from an earlier bag
    // survives.
    bagItemList.emplace();
    chipList.emplace();
    heroSoulList.emplace();
    for (const Record& r : itemList)
        if (r) ListOf(r->getItemType())->push_back(r);
}

// Lets a change that arrives before the full bag be stored. Lists already present keep their
// records.
void BagItemData::CreateItemLists() {
    if (!bagItemList) bagItemList.emplace();
    if (!chipList) chipList.emplace();
    if (!heroSoulList) heroSoulList.emplace();
}

void BagItemData::ChangeBagItem(const Record& changedItem) {
    if (!changedItem) return;
    CreateItemLists();
    // Only the list of the incoming record's type is searched: a record of type 8 is matched
    // against chips alone, even if a prop has the same id.
    RecordList& list = *ListOf(changedItem->getItemType());
    auto it = SameItem(list, changedItem);
    if (it == list.end()) {
        list.push_back(changedItem);
    } else if (changedItem->getItemNum() != 0) {
        *it = changedItem;
    } else {
        list.erase(it);
    }
}

void BagItemData::AddBagItem(const Record& changedItem) {
    if (!changedItem) return;
    CreateItemLists();
    RecordList& list = *ListOf(changedItem->getItemType());
    auto it = SameItem(list, changedItem);
    if (it == list.end()) {
        // The caller's own record is stored, so a later addition to the same id raises the count
        // in that object too.
        list.push_back(changedItem);
        return;
    }
    // Added as unsigned because signed overflow is undefined: 5 and 3 give 8, while 2147483647 and
    // 1 come back as -2147483648.
    const uint32_t sum = static_cast<uint32_t>((*it)->getItemNum()) + static_cast<uint32_t>(changedItem->getItemNum());
    (*it)->setItemNum(static_cast<int32_t>(sum));
}

// ChangeBagItem and AddBagItem do not call this, so whoever changes the chips has to. One match is
// enough to light the dot; an absent or empty chip list turns it off.
void BagItemData::CheckCanComposedChip() {
    bool flag = false;
    if (chipList) {
        for (const Record& chip : *chipList) {
            if (chip && CommonUtils::IsEquipChip(chip->getItemNo()) &&
                ItemTablesCompose::CheckIsCanComposeByChipNo(XmlFile::Instance(), chip->getItemNo()) > 0) {
                flag = true;
                break;
            }
        }
    }
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
        static_cast<uint8_t>(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), flag ? 1 : 0);
}

// Counts entries, not pieces: 12 equipment entries and 30 prop records give 42, even if one of the
// props is a stack of 99.
int32_t BagItemData::GetPropsNumInBag() const {
    const auto num = static_cast<int32_t>(equipDetailList.size() + (bagItemList ? bagItemList->size() : 0));
    Logger::Log("当前背包 装备+道具 数量---------->" + std::to_string(num));
    return num;
}

// The pending operation in operateType is left as it is. Resetting the magic list, rather than
// emptying it, makes AddNewMagic ignore items again until the next InitMagicDetailList.
void BagItemData::Clear() {
    bagItemList.reset();
    chipList.reset();
    heroSoulList.reset();
    equipDetailList.clear();
    magicDetailList.reset();
}

const BagItemRe* BagItemData::GetBagItem(int32_t itemId) const {
    return FindRecord(bagItemList, [&](const BagItemRe& r) { return r.getItemId() == itemId; });
}

const BagItemRe* BagItemData::GetBagItemByNo(int32_t itemNo) const {
    return FindRecord(bagItemList, [&](const BagItemRe& r) { return r.getItemNo() == itemNo; });
}

// Records with the same number are not added up: counts of 10 and 4 answer 10, the first one's.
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
