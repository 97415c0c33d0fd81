#pragma once
// BagItemData: the client's copy of the player's bag as the server last described it: the
// equipment entries (kept in equipment order), the magic items (absent until the first magic
// query reply), the props, chips and hero souls (each a BagItemRe: itemType 3 a hero soul, 8 a
// chip, else a prop), with the lookups by instance id and by item number, the chip red dot and
// the count of occupied bag places. The records are the decoded message records, shared,
// never copied. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/MagicRecords.h"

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
    // Adds one won record: a record of the same id in its list gets its count increased by
    // the new record's count (the stored record stays, sums wrap like the server's 32-bit
    // counts); a new id is appended.
    void AddBagItem(const Record& changedItem);
    // The chip red dot (kind 27): lit when some chip is an equipment chip that can be composed
    // now; stored with the red-dot event.
    void CheckCanComposedChip();
    // Equipment entries plus prop records (chips and hero souls not counted); logged.
    int32_t GetPropsNumInBag() const;
    // The pending operation of the bag operation panel: 1 use, 0 sell, -1 none.
    int32_t get_OperateType() const { return operateType; }
    void set_OperateType(int32_t value) { operateType = value; }
    // Drops all five lists (they become absent; the equipment list reads as empty).
    void Clear();

    // ---- equipment -----------------------------------------------------------------------
    using EquipRecord = std::shared_ptr<EquipDetailRe>;
    using EquipRecordList = std::vector<EquipRecord>;
    // Replaces the equipment list by the given entries in equipment order
    // (CommonUtilsEquipRules::ClassfyEquipByQuality: quality 6 down to 1, each by slot type).
    void InitEquipDetailList(const EquipRecordList& equipList);
    // The equipment list itself (empty before the role detail).
    const EquipRecordList& GetEquipDetailList() const { return equipDetailList; }
    // The first entry with that instance id; nullptr when none.
    EquipRecord GetEquipDetailById(int32_t equipId) const;
    // The entry's equipInfo.equipNo; 0 when absent.
    int32_t GetEquipNOById(int32_t equipId) const;
    // The first entry whose equipInfo.equipNo matches; nullptr when none.
    EquipRecord GetEquipDetailByNo(int32_t equipNo) const;
    // One entry of an equipment change message: a known id is replaced in place (count not 0)
    // or removed (count 0); a new id with a count below 1 is logged and ignored; a new id is
    // appended to an empty list, else the list is reordered with it (same list object).
    void ChangeBagEquip(const EquipRecord& changedItem);

    // ---- magic items ---------------------------------------------------------------------
    using MagicRecord = std::shared_ptr<RoleWeaponInfoRe>;
    using MagicRecordList = std::vector<MagicRecord>;
    // Replaces the magic list by the given records in that order, each with its Magic row.
    void InitMagicDetailList(const MagicRecordList& magicList);
    // Appends the given records (no check for ids already held), each with its Magic row.
    // Before the first magic query reply nothing is kept: keeping them would make the list
    // present, and the city would then never ask for the role's other magic items.
    void AddNewMagic(const MagicRecordList& infoList);
    // An upgrade: item `id` gets lv and exp; every other item listed in matIdList is removed.
    // Does nothing while the magic list is absent.
    void UpMaigcSuccess(int32_t id, int16_t lv, int32_t exp, const std::vector<int32_t>& matIdList);
    // Puts item `id` into slot `pos` (0 takes it off). With a slot, the first other item in
    // that slot with the same Magic type goes back to slot 0. An unknown id changes nothing.
    void EquipMagic(int32_t id, int32_t pos);
    // The list itself; nullptr before the first magic query reply.
    const MagicRecordList* GetMagicDetailList() const { return magicDetailList ? &*magicDetailList : nullptr; }
    // The first item with that weaponId; nullptr when none or absent.
    MagicRecord GetMagicById(int32_t id) const;
    // A new list of the worn items (position not 0) in list order; empty while absent.
    MagicRecordList GetEquipedMagicDetailList() const;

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
    void CreateItemLists();
    static void AttachMagicInfo(const MagicRecord& record);

    std::optional<RecordList> bagItemList;
    std::optional<RecordList> chipList;
    std::optional<RecordList> heroSoulList;
    EquipRecordList equipDetailList;
    std::optional<MagicRecordList> magicDetailList;
    int32_t operateType = 0;
};

}  // namespace game
