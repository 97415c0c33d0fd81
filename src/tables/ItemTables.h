#pragma once
// ItemTables: the part of the table store (XmlFile) that holds the prop, equipment, magic item,
// gem and chip compose tables, and the compose checks: their lookups, their registrations and
// their rows. XmlFile inherits it; reach it through XmlFile::Instance(). The store-wide rules
// (rows handed out are the store's own, repeated-key policies) are in XmlFile.h. Scan lookups
// give the first row in table order that matches; keyed lookups the map's row; both nullptr when
// absent (no lookup raises).
//
// Sections: lookups; registration; containers.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tables/EquipRows.h"
#include "tables/ItemRows.h"
#include "tables/TableList.h"

namespace game {

class ItemTables {
public:
    // ---- lookups ------------------------------------------------------------------------
    // The first Prop row of that number, or nullptr (logged).
    const PropInfo* GetPropInfo(int32_t no) const;
    const MagicInfo* GetMagicInfo(int32_t no) const;
    const EquipInfo* GetEquipInfo(int32_t no) const;
    const TableList<PropInfo>& GetAllPropInfo() const { return propInfoList; }
    // A new list of every prop row of that type and sub-type, in table order (empty when none).
    std::vector<const PropInfo*> GetPropList(PropInfo::PropType type, PropInfo::PropSubType subType) const;
    const EquipSuitInfo* GetEquipSuitInfo(int32_t no) const;
    const EquipEffectInfo* GetEquipEffectInfo(int32_t no) const;
    const TableList<ChestKindInfo>& GetChestKindInfoList() const { return chestKindInfoList; }
    const std::vector<PropBagInfo::Item>* GetPropBagItemList(std::string_view typeName) const;
    const std::vector<RecruitDepotInfo::Item>* GetRDItemList(int32_t No) const;
    const EquipStrengthenInfo* GetEquipStrengthenInfo(int32_t quality) const {
        return equipStrengthenDic.Find(quality);
    }
    const PropAttributeInfo* GetPropAttributeInfo(int32_t no) const;
    const GemComposeInfo* GetGemComposeInfo(int32_t no) const;
    const GemComposeInfo* GetCanComposeGemInfo(int32_t materialNo) const;
    const MagicExpInfo* GetMagicExpInfo(int32_t lv) const { return magicExpInfoList.Find(lv); }
    const MagicSuitInfo* GetMagicSuitInfo(int32_t no) const;
    const AwakenMaterialDetailInfo* GetAwakenMaterialDetailInfo(int32_t materialNo) const {
        return awakenMaterialDetailInfoDic.Find(materialNo);
    }
    const ChipComposeInfo* GetChipComposeInfo(int32_t equipOrPropNo) const {
        return chipComposeDicInfo.Find(equipOrPropNo);
    }
    // The first recipe made of this one chip alone; nullptr (logged) when none.
    const ChipComposeInfo* GetChipComposeMapInfo(int32_t chipNo) const;
    // The deepest recipe chain the compose checks (ItemTablesCompose, model/) follow.
    static constexpr int32_t kMaxComposeDepth = 32;

    // ---- registration (loaders only, once per row, in table order) ----------------------
    void AddPropInfo(PropInfo row);
    void AddEquipInfo(EquipInfo row);
    void AddEquipSuitInfo(EquipSuitInfo row);
    void AddEquipEffectInfo(EquipEffectInfo row);
    void AddChestKindInfo(ChestKindInfo row);
    void AddPropBagInfo(PropBagInfo row);
    void AddSnatchItemInfo(SnatchInfo row);
    void AddRecruitDepotItemInfo(RecruitDepotInfo row);
    void AddEquipStrengthen(EquipStrengthenInfo row);
    void AddPropAttributeInfo(PropAttributeInfo row);
    void AddGemComposeInfo(GemComposeInfo row);
    void AddMagicInfo(MagicInfo row);
    void AddMagicExpInfo(MagicExpInfo row);
    void AddMagicSuitInfo(MagicSuitInfo row);
    void AddChipComposeMapInfo(ChipComposeInfo row);
    void AddAwakenMaterialDetailInfo(AwakenMaterialDetailInfo row);

    // ---- containers (read-only: the whole table, for readers that walk or count it) -----
    const TableMap<int32_t, EquipInfo>& get_EquipInfoMap() const { return equipInfoMap; }
    const TableMap<int32_t, EquipSuitInfo>& get_EquipSuitInfoMap() const { return equipSuitInfoMap; }
    const TableMap<int32_t, EquipEffectInfo>& get_EquipEffectInfoMap() const { return equipEffectInfoMap; }
    const TableList<PropBagInfo>& get_PropBagInfoList() const { return propBagInfoList; }
    const TableList<SnatchInfo>& get_SnatchItemInfoList() const { return snatchItemInfoList; }
    const TableList<RecruitDepotInfo>& get_RdItemInfoList() const { return rdItemInfoList; }
    const TableMap<int32_t, EquipStrengthenInfo>& get_EquipStrengthenDic() const {
        return equipStrengthenDic;
    }
    const TableList<PropAttributeInfo>& get_PropAttriInfoList() const { return propAttriInfoList; }
    const TableList<GemComposeInfo>& get_GemComposeInfoList() const { return gemComposeInfoList; }
    const TableList<MagicInfo>& get_MagicInfoList() const { return magicInfoList; }
    const TableMap<int32_t, MagicExpInfo>& get_MagicExpInfoList() const { return magicExpInfoList; }
    const TableList<MagicSuitInfo>& get_MagicSuitInfoList() const { return magicSuitInfoList; }
    const TableMap<int32_t, ChipComposeInfo>& get_ChipComposeDicInfo() const { return chipComposeDicInfo; }
    const TableMap<int32_t, AwakenMaterialDetailInfo>& get_AwakenMaterialDetailInfoDic() const {
        return awakenMaterialDetailInfoDic;
    }

private:
    // Created empty and written only through the registrations above; read through the
    // lookups and the read-only accessors.
    TableList<PropInfo> propInfoList;                               // "Prop"
    TableMap<int32_t, EquipInfo> equipInfoMap;                      // "Equip"; replace
    TableMap<int32_t, EquipSuitInfo> equipSuitInfoMap;              // "EquipSuit"; replace
    TableMap<int32_t, EquipEffectInfo> equipEffectInfoMap;          // "EquipEffect"; replace
    TableList<ChestKindInfo> chestKindInfoList;                     // "ChestKind"
    TableList<PropBagInfo> propBagInfoList;                         // "PropBag"
    TableList<SnatchInfo> snatchItemInfoList;                       // "Snatch"
    TableList<RecruitDepotInfo> rdItemInfoList;                     // "RecruitDepotWare"
    TableMap<int32_t, EquipStrengthenInfo> equipStrengthenDic;      // "EquipStrengthen"; error
    TableList<PropAttributeInfo> propAttriInfoList;                 // "PropAttribute"
    TableList<GemComposeInfo> gemComposeInfoList;                   // "GemCompose"
    TableList<MagicInfo> magicInfoList;                             // "Magic"
    TableMap<int32_t, MagicExpInfo> magicExpInfoList;               // "MagicExp"; error
    TableList<MagicSuitInfo> magicSuitInfoList;                     // "MagicSuit"
    TableMap<int32_t, ChipComposeInfo> chipComposeDicInfo;          // "ChipCompose"; first, logged
    TableMap<int32_t, AwakenMaterialDetailInfo> awakenMaterialDetailInfoDic;  // "AwakenMaterialDetail"; error
};

}  // namespace game
