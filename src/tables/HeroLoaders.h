#pragma once
// HeroLoaders: the loaders of the hero tables, which fill the store's hero part (HeroTables.h):
// heroes and their growth, skill sets, summons, relations and closeness, costs and stars, models,
// avatars, interface scales and portraits.
// A part of LoadDataFormXML, which inherits it: call these on LoadDataFormXML::Instance(), and
// list them in its load order as &LoadDataFormXML::Load.... The rules every loader keeps (its
// result, what it raises) are at the top of LoadDataFormXML.h. Defined in HeroLoaders.cpp.

namespace game {

class HeroLoaders {
public:
    // ---- heroes, growth steps and skill sets ------------------------------------------------
    bool LoadHeroInfo();              // "Hero": Hero/Property, with the row's attribute sets
    bool LoadHeroUpStarInfoConfig();  // "HeroUpStar": required Upgrade steps; keyed by No, replace
    bool LoadHeroPosInfoConfig();     // "HeroPosition": keyed by No, replace
    bool LoadHeroUpColorInfo();       // "HeroUpColour": Upgrade steps with optional NeedMateral
    bool LoadHeroUpInfoConfig();      // "HeroUp": rows at Hero/Property, keyed by Type (error)
    bool LoadHeroSkillInfo();         // "HeroSkill": rows at Hero/Property, Skill map by number
    bool LoadSkillUpConfig();         // "SkillUp": Upgrade map by level
    bool LoadSummonInfo();            // "Summon": own map by text No (error), set last

    // ---- attribute bonuses, relations, closeness, costs and stars ---------------------------
    bool LoadAddProperty();         // "AddAttribute": map set whole after the last row
    bool LoadRelationShipConfig();  // "RelationShip": Relation sub-rows
    bool LoadHeroCloseConfig();     // "HeroClose": Level sub-rows
    bool LoadHeroCloseCostInfo();   // "HeroCloseCost"
    bool LoadHeroUpCostInfo();      // "HeroUpCost": Hero sub-rows by awakening type
    bool LoadHeroStarInfo();        // "HeroStar": rows without Star are left out

    // ---- models, avatars, interface scales and portraits ------------------------------------
    bool LoadBaseHeroModelConfig();   // "BaseHeroModel"
    bool LoadAvatarConfig();          // "Avatar": Item sub-rows
    bool LoadAvatarPositionConfig();  // "AvatarPosition"
    bool LoadUIHeroScaleConfig();     // "UiHeroScale": UiHeroScale/Property
    bool LoadUINpcScaleConfig();      // "UiNpcScale": UiNpcScale/Property
    bool LoadUISmallPortrait();       // "UiSmallPortrait": UiSmallPortrait/Property

protected:
    HeroLoaders() = default;
};

}  // namespace game
