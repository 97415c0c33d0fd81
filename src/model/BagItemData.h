#pragma once
// BagItemData: the client's copy of the player's bag records as the server last described
// them (props, chips, hero souls; each record a BagItemRe: itemType 3 a hero soul, 8 a chip,
// else a prop), with the lookups by instance id and by item number. For
// now only the record lists and their reads; equipment and magic items come with the bag
// screens. The records are the decoded message records, shared, never copied.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/bag/BagRecords.h"
#include "protocol/equip/EquipRecords.h"

namespace game {

// One cell of the bag and chip grids of the hero screens: instance id, item number and the
// item's message record (empty for a new cell).
struct BagItemInfo {
    int32_t Id = 0;
    int32_t No = 0;
    std::any Obj;
};

class BagItemData {
public:
    using Record = std::shared_ptr<BagItemRe>;
    using RecordList = std::vector<Record>;

    static BagItemData& Instance();

    // Replaces the three lists with new ones, each record in the list of its type, in the
    // given order.
    void InitBagItemList(const std::vector<Record>& itemList);
    // One change message: the record of the same id is replaced (count not 0) or removed
    // (count 0); a new id is appended whatever its count.
    void ChangeBagItem(const Record& changedItem);
    // Drops the three lists (they become absent).
    void Clear();

    // ---- equipment -----------------------------------------------------------------------
    using EquipRecord = std::shared_ptr<EquipDetailRe>;
    using EquipRecordList = std::vector<EquipRecord>;
    // Replaces the equipment list by the given entries in equipment order
    // (CommonUtils::ClassfyEquipByQuality: quality 6 down to 1, each by slot type).
    void InitEquipDetailList(const EquipRecordList& equipList);
    // The equipment list itself (empty before the role detail).
    const EquipRecordList& GetEquipDetailList() const { return equipDetailList; }
    // The first entry with that instance id; nullptr when none.
    EquipRecord GetEquipDetailById(int32_t equipId) const;

    // The first record of that id or number in its list; nullptr when absent or none.
    const BagItemRe* GetBagItem(int32_t itemId) const;
    const BagItemRe* GetBagItemByNo(int32_t itemNo) const;
    int32_t GetBagItemNum(int32_t itemNo) const;  // 0 when absent
    const BagItemRe* GetHeroSoulItemByNo(int32_t itemNo) const;
    const BagItemRe* GetChipListItem(int32_t itemId) const;
    const BagItemRe* GetChipByNo(int32_t itemNo) const;
    // The lists themselves; nullptr while absent.
    const RecordList* GetBagItemList() const { return bagItemList ? &*bagItemList : nullptr; }
    const RecordList* GetChipList() const { return chipList ? &*chipList : nullptr; }
    const RecordList* GetHeroSoulList() const { return heroSoulList ? &*heroSoulList : nullptr; }

private:
    std::optional<RecordList>& ListOf(uint8_t itemType);

    std::optional<RecordList> bagItemList;
    std::optional<RecordList> chipList;
    std::optional<RecordList> heroSoulList;
    EquipRecordList equipDetailList;
};

}  // namespace game
