// ItemTables: the lookups and registrations of props, equipment, magic items, gems and chips (the
// compose checks that count the bag are model/ItemTablesCompose.cpp).
#include "tables/ItemTables.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "platform/engine/Debug.h"
#include "tables/TableList.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// The checks run left to right and stop at the first failure: the list must be present, then hold
// exactly one entry, before front() is called. Reordering them could read an absent or empty list.
bool IsSingleChipRecipe(const ChipComposeInfo& recipe, int32_t chipNo) {
    return recipe.ComposeItemList && recipe.ComposeItemList->size() == 1 &&
           recipe.ComposeItemList->front().ChipNo == chipNo;
}

}  // namespace

// Scans from the start, so the cost grows with the table and the earliest of several rows with one
// number wins. Callers must handle nullptr; the miss is logged together with the number.
const PropInfo* ItemTables::GetPropInfo(int32_t no) const {
    const PropInfo* row = FindFirst(propInfoList, [&](const PropInfo& r) { return r.no == no; });
    if (!row) Logger::Log("无法找到道具：" + std::to_string(no));
    return row;
}

// Unlike GetPropInfo, a miss is silent, so callers can use this to test whether a number is a
// magic item.
const MagicInfo* ItemTables::GetMagicInfo(int32_t no) const {
    return FindFirst(magicInfoList, [&](const MagicInfo& r) { return r.no == no; });
}

const EquipInfo* ItemTables::GetEquipInfo(int32_t no) const {
    return equipInfoMap.Find(no);
}

// Repeated numbers are not rejected: both rows stay in the list, GetPropInfo gives the first and
// GetPropList can return both.
void ItemTables::AddPropInfo(PropInfo row) {
    propInfoList.push_back(std::move(row));
}

// Set replaces on a repeated key. With two rows numbered 5, GetEquipInfo(5) gives the later one,
// the opposite of the list-based tables.
void ItemTables::AddEquipInfo(EquipInfo row) {
    equipInfoMap.Set(row.No, std::move(row));
}

void ItemTables::AddEquipSuitInfo(EquipSuitInfo row) {
    equipSuitInfoMap.Set(row.No, std::move(row));
}

void ItemTables::AddEquipEffectInfo(EquipEffectInfo row) {
    equipEffectInfoMap.Set(row.No, std::move(row));
}

void ItemTables::AddChestKindInfo(ChestKindInfo row) {
    chestKindInfoList.push_back(std::move(row));
}

void ItemTables::AddPropBagInfo(PropBagInfo row) {
    propBagInfoList.push_back(std::move(row));
}

void ItemTables::AddSnatchItemInfo(SnatchInfo row) {
    snatchItemInfoList.push_back(std::move(row));
}

void ItemTables::AddRecruitDepotItemInfo(RecruitDepotInfo row) {
    rdItemInfoList.push_back(std::move(row));
}

// The key is the quality, not a row number, so the table can hold one row per quality.
void ItemTables::AddEquipStrengthen(EquipStrengthenInfo row) {
    equipStrengthenDic.Add(row.Quality, std::move(row));
}

void ItemTables::AddPropAttributeInfo(PropAttributeInfo row) {
    propAttriInfoList.push_back(std::move(row));
}

void ItemTables::AddGemComposeInfo(GemComposeInfo row) {
    gemComposeInfoList.push_back(std::move(row));
}

void ItemTables::AddMagicInfo(MagicInfo row) {
    magicInfoList.push_back(std::move(row));
}

void ItemTables::AddMagicExpInfo(MagicExpInfo row) {
    magicExpInfoList.Add(row.lv, std::move(row));
}

void ItemTables::AddMagicSuitInfo(MagicSuitInfo row) {
    magicSuitInfoList.push_back(std::move(row));
}

void ItemTables::AddChipComposeMapInfo(ChipComposeInfo row) {
    // The key is copied first because row is moved into TryAdd, while the message below still
    // needs the number. On a repeated number the first recipe stays and the later one is dropped
    // with a log entry.
    const auto key = row.No;
    if (!chipComposeDicInfo.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("ChipCompose.xml has repeat no, the no is: ") + std::to_string(key));
}

void ItemTables::AddAwakenMaterialDetailInfo(AwakenMaterialDetailInfo row) {
    awakenMaterialDetailInfoDic.Add(row.No, std::move(row));
}

std::vector<const PropInfo*> ItemTables::GetPropList(PropInfo::PropType type,
                                                  PropInfo::PropSubType subType) const {
    // The vector is new but its pointers refer to the store's own rows, so callers must not delete
    // them.
    std::vector<const PropInfo*> list;
    for (const PropInfo& row : propInfoList)
        if (row.type == type && row.subType == subType) list.push_back(&row);
    return list;
}

const EquipSuitInfo* ItemTables::GetEquipSuitInfo(int32_t no) const {
    return equipSuitInfoMap.Find(no);
}

const EquipEffectInfo* ItemTables::GetEquipEffectInfo(int32_t no) const {
    return equipEffectInfoMap.Find(no);
}

// The pointer leads to the list inside the stored row. nullptr means that no bag has this type
// name, which differs from a bag whose list is empty.
const std::vector<PropBagInfo::Item>* ItemTables::GetPropBagItemList(std::string_view typeName) const {
    const PropBagInfo* row =
        FindFirst(propBagInfoList, [&](const PropBagInfo& r) { return r.TypeName == typeName; });
    return row ? &row->ItemList : nullptr;
}

const std::vector<RecruitDepotInfo::Item>* ItemTables::GetRDItemList(int32_t No) const {
    const RecruitDepotInfo* row =
        FindFirst(rdItemInfoList, [&](const RecruitDepotInfo& r) { return r.No == No; });
    return row ? &row->ItemList : nullptr;
}

const PropAttributeInfo* ItemTables::GetPropAttributeInfo(int32_t no) const {
    return FindFirst(propAttriInfoList, [&](const PropAttributeInfo& r) { return r.no == no; });
}

const GemComposeInfo* ItemTables::GetGemComposeInfo(int32_t no) const {
    return FindFirst(gemComposeInfoList, [&](const GemComposeInfo& r) { return r.no == no; });
}

// Searches by what is consumed, not by what is produced. If several recipes use the same material,
// the one registered first is returned.
const GemComposeInfo* ItemTables::GetCanComposeGemInfo(int32_t materialNo) const {
    return FindFirst(gemComposeInfoList, [&](const GemComposeInfo& r) { return r.materialNo == materialNo; });
}

const MagicSuitInfo* ItemTables::GetMagicSuitInfo(int32_t no) const {
    return FindFirst(magicSuitInfoList, [&](const MagicSuitInfo& r) { return r.no == no; });
}

// chipNo is matched against recipe contents, not against the map key that GetChipComposeInfo uses,
// so every recipe may be visited. Asking for chip 7 skips a recipe made of chips 7 and 8 and
// returns one whose only ingredient is 7.
const ChipComposeInfo* ItemTables::GetChipComposeMapInfo(int32_t chipNo) const {
    for (const auto& [no, recipe] : chipComposeDicInfo)
        if (IsSingleChipRecipe(recipe, chipNo)) return &recipe;
    Logger::LogError("ChipCompose.xml has not this no, the no is:" + std::to_string(chipNo));
    return nullptr;
}

}  // namespace game
