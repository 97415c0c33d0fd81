#pragma once
// HeroTables: the part of the table store (XmlFile) that holds the hero, growth, skill-upgrade,
// closeness, star, model and avatar tables: their lookups, their registrations and their rows.
// XmlFile inherits it; reach it through XmlFile::Instance(). The store-wide rules (rows handed
// out are the store's own, repeated-key policies) are in XmlFile.h. Scan lookups give the first
// row in table order that matches; keyed lookups the map's row; both nullptr when absent (no
// lookup raises).
//
// Sections: lookups; set-whole containers; registration; containers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/HeroRows.h"
#include "tables/TableList.h"

namespace game {

class HeroTables {
public:
    // ---- lookups ------------------------------------------------------------------------
    const HeroInfo* GetHeroInfo(int32_t heroNo) const;
    const UIHeroScaleXMLInfo* GetUIHeroScaleXMLInfo(int32_t no) const;
    const UINpcScaleXMLInfo* GetUINpcScaleXMLInfo(int32_t no) const;
    const TableList<HeroInfo>& GetHeroInfoList() const { return heroInfoList; }
    // The first colour-upgrade row of that number, or nullptr.
    const HeroUpColorInfor* GetHeroUpColorEvo(int32_t no) const;
    // The first entry of that level in the rows of that number, searching every such row in
    // order; nullptr when none (a level outside 0 to 255 never matches).
    const HeroUpColorInfor::Upgrade* GetHeroUpColorEvo(int32_t no, int32_t level) const;
    // The chip item of the hero's star row; 0 when there is no row.
    int32_t GetHeroUpStarItem(int32_t no) const;
    // The first upgrade entry of that star in the hero's star row; nullptr when either is absent.
    const HeroUpStarInfo::Upgrade* GetHeroUpStarUpgradeInfo(int32_t no, int32_t star) const;
    // The hero's star row, or nullptr.
    const HeroUpStarInfo* GetHeroUpStarInfo(int32_t no) const;
    // The level table of the upgrade type, or nullptr.
    const HeroUpInfo* GetHeroUpInfo(int32_t type) const;
    // The first entry of that level in the level table of the type; nullptr when the type is
    // missing or its table has no such level.
    const HeroUpInfo::UpgradeInfo* GetHeroUpgradeInfo(int32_t type, int32_t level) const;
    // The first skill-upgrade row of that number, or nullptr.
    const SkillUpInfo* GetSkillUpInfo(int32_t indexNo) const;
    // The level's entry of that first row; nullptr when the row or the level is absent.
    const SkillUpInfo::Upgrade* GetSkillUpInfo(int32_t indexNo, int32_t level) const;
    const HeroSkillInfo* GetHeroSkillInfo(int32_t heroNo) const { return heroSkillDic.Find(heroNo); }
    // The hero's skill numbers (a new list); empty for a hero without a row.
    std::vector<int32_t> GetHeroSkillNoList(int32_t heroNo) const;
    const HeroSkillInfo::SkillInfo* getHeroSkillInfo(int32_t heroNo, int32_t skillNo) const;
    const HeroUpCostInfo* GetHeroUpCostInfo(uint8_t level) const;
    const std::vector<HeroUpCostInfo::NeedMaterial>* GetHeroUpCostMaterialList(uint8_t level,
                                                                               uint8_t awakenType) const;
    // As above with the hero's awakening type; nullptr for an unknown hero.
    const std::vector<HeroUpCostInfo::NeedMaterial>* GetHeroUpCostMaterialListByHeroNo(uint8_t level,
                                                                                       int32_t heroNo) const;
    const HeroCloseCostInfo* GetHeroCloseCostInfo(int32_t level) const;
    const HeroCloseInfo* GetHeroCloseInfo(int32_t closeType) const { return heroCloseDic.Find(closeType); }
    const HeroCloseInfo::CloseEffectInfo* GetHeroCloseEffectInfoInfo(int32_t no, int32_t level) const;
    const RelationShipInfo* GetRelationShipInfo(int32_t no) const { return relationShipDic.Find(no); }
    const HeroStarInfo* GetHeroStarInfo(int32_t heroNo) const { return heroStarDic.Find(heroNo); }
    const HeroStarInfo::StarInfo* GetHeroStarInfo(int32_t heroNo, int32_t heroStar) const;
    // Logs "The HeroNo --->N Is Not Exist!" when absent.
    const BaseHerModel* GetBaseHeroModelByHeroNo(int32_t heroNo) const;
    const AvatarInfo* GetAvatarConfigByEquipNo(std::string_view equipNo) const {
        return avatarDic.Find(equipNo);
    }
    const AvatarPositionInfo* GetAvatarPositionConfigByHeroArt(std::string_view heroArt) const {
        return avatarPositionDic.Find(heroArt);
    }
    const UISmallPortraitXMLInfo* GetUISmallPortrait(int32_t no) const { return uiSmallPortraitDic.Find(no); }

    // ---- set-whole containers (nullptr until their loader or component sets them) -------
    const TableMap<std::string, SummonXMLInfo>* get_SummonXMLInfoMap() const { return WholeOrNull(summonXMLInfoMap); }
    void set_SummonXMLInfoMap(TableMap<std::string, SummonXMLInfo> m) { summonXMLInfoMap = std::move(m); }
    const TableMap<std::string, AddPropertyXMLInfo>* get_AddPropertyXMLInfoMap() const {
        return WholeOrNull(addPropertyXMLInfoMap);
    }
    void set_AddPropertyXMLInfoMap(TableMap<std::string, AddPropertyXMLInfo> m) {
        addPropertyXMLInfoMap = std::move(m);
    }

    // ---- registration (loaders only, once per row, in table order) ----------------------
    void AddHeroInfo(HeroInfo row);
    void AddHeroUpColour(HeroUpColorInfor row);
    void AddHeroUpCostInfo(HeroUpCostInfo row);
    void AddHeroPosInfo(HeroPosInfo row);
    void AddHeroUpStarInfo(HeroUpStarInfo row);
    void AddHeroUpInfo(HeroUpInfo row);
    void AddSkillUpInfo(SkillUpInfo row);
    void AddHeroSkillInfo(HeroSkillInfo row);
    void AddUIHeroScale(UIHeroScaleXMLInfo row);
    void AddUINpcScale(UINpcScaleXMLInfo row);
    void AddUISmallPortrait(UISmallPortraitXMLInfo row);
    void AddRelationShipInfo(RelationShipInfo row);
    void AddHeroCloseInfo(HeroCloseInfo row);
    void AddHeroCloseCostInfo(HeroCloseCostInfo row);
    void AddHeroStarInfo(HeroStarInfo row);
    void AddBaseHeroModelConfigData(BaseHerModel row);
    void AddAvatarConfigData(AvatarInfo row);
    void AddAvatarPositionConfigData(AvatarPositionInfo row);

    // ---- containers (read-only: the whole table, for readers that walk or count it) -----
    const TableList<HeroUpColorInfor>& get_HeroUpColorList() const { return heroUpColorList; }
    const TableList<HeroUpCostInfo>& get_HeroUpCostList() const { return heroUpCostList; }
    const TableMap<int32_t, HeroPosInfo>& get_HeroPosInfosMap() const { return heroPosInfosMap; }
    const TableMap<int32_t, HeroUpStarInfo>& get_HeroUpStarInfosMap() const { return heroUpStarInfosMap; }
    const TableMap<int32_t, HeroUpInfo>& get_HeroUpInfoDic() const { return heroUpInfoDic; }
    const TableList<SkillUpInfo>& get_SkillUpInfoList() const { return skillUpInfoList; }
    const TableMap<int32_t, HeroSkillInfo>& get_HeroSkillDic() const { return heroSkillDic; }
    const TableMap<int32_t, RelationShipInfo>& get_RelationShipDic() const { return relationShipDic; }
    const TableMap<int32_t, HeroCloseInfo>& get_HeroCloseDic() const { return heroCloseDic; }
    const TableList<HeroCloseCostInfo>& get_HeroCloseCostList() const { return heroCloseCostList; }
    const TableMap<int32_t, HeroStarInfo>& get_HeroStarDic() const { return heroStarDic; }
    const TableMap<int32_t, BaseHerModel>& get_BaseHerModelDic() const { return baseHerModelDic; }
    const TableMap<std::string, AvatarInfo>& get_AvatarDic() const { return avatarDic; }
    const TableMap<std::string, AvatarPositionInfo>& get_AvatarPositionDic() const {
        return avatarPositionDic;
    }

private:
    // Created empty and written only through the registrations above; read through the
    // lookups and the read-only accessors.
    TableList<HeroInfo> heroInfoList;                               // "Hero"
    TableList<HeroUpColorInfor> heroUpColorList;                    // "HeroUpColour"
    TableList<HeroUpCostInfo> heroUpCostList;                       // "HeroUpCost"
    TableMap<int32_t, HeroPosInfo> heroPosInfosMap;                 // "HeroPosition"; replace
    TableMap<int32_t, HeroUpStarInfo> heroUpStarInfosMap;           // "HeroUpStar"; replace
    TableMap<int32_t, HeroUpInfo> heroUpInfoDic;                    // "HeroUp"; error
    TableList<SkillUpInfo> skillUpInfoList;                         // "SkillUp"
    TableMap<int32_t, HeroSkillInfo> heroSkillDic;                  // "HeroSkill"; error
    TableMap<int32_t, RelationShipInfo> relationShipDic;            // "RelationShip"; error
    TableMap<int32_t, HeroCloseInfo> heroCloseDic;                  // "HeroClose"; error
    TableList<HeroCloseCostInfo> heroCloseCostList;                 // "HeroCloseCost"
    TableMap<int32_t, HeroStarInfo> heroStarDic;                    // "HeroStar"; error
    TableMap<int32_t, BaseHerModel> baseHerModelDic;              // "BaseHeroModel"; first, logged
    TableMap<std::string, AvatarInfo> avatarDic;                  // "Avatar"; first, logged
    TableMap<std::string, AvatarPositionInfo> avatarPositionDic;  // "AvatarPosition"; first, logged
    TableMap<int32_t, UIHeroScaleXMLInfo> uiHeroScaleDic;           // "UiHeroScale"; error
    TableMap<int32_t, UINpcScaleXMLInfo> uiNpcScaleDic;             // "UiNpcScale"; error
    TableMap<int32_t, UISmallPortraitXMLInfo> uiSmallPortraitDic;   // "UiSmallPortrait"; error
    WholeTableMap<std::string, SummonXMLInfo> summonXMLInfoMap;
    WholeTableMap<std::string, AddPropertyXMLInfo> addPropertyXMLInfoMap;
};

}  // namespace game
