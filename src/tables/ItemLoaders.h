#pragma once
// ItemLoaders: the loaders of the item tables, which fill the store's item part (ItemTables.h):
// props, prop bags, chests, gems, equipment, magic items, chips and awakening materials.
// A part of LoadDataFormXML, which inherits it: call these on LoadDataFormXML::Instance(), and
// list them in its load order as &LoadDataFormXML::Load.... The rules every loader keeps (its
// result, what it raises) are at the top of LoadDataFormXML.h. Defined in ItemLoaders.cpp.

namespace game {

class ItemLoaders {
public:
    // ---- props, prop bags, chests and gems --------------------------------------------------
    bool LoadPropInfoConfig();       // "Prop": Prop/Property with optional Way children
    bool LoadPropBagConfig();        // "PropBag": PropBag/Property with required Item children
    bool LoadSnatchConfig();         // "Snatch": Snatch/Property, Item and Patch children
    bool LoadChestConfig();          // "RecruitDepotWare": RecruitDepot/Property with Item
    bool LoadChestKindInfoConfig();  // "ChestKind": ChestKind/Property
    bool LoadPropAttributeConfig();  // "PropAttribute": PropAttribute/Property
    bool LoadGemComposeConfig();     // "GemCompose": GemCompose/Property

    // ---- equipment and magic items ----------------------------------------------------------
    bool LoadEquipInfoConfig();        // "Equip": keyed by No, replace; materials when composed
    bool LoadEquipSuitInfoConfig();    // "EquipSuit": keyed by No, replace
    bool LoadEquipEffectInfoConfig();  // "EquipEffect": keyed by No, replace
    bool LoadEquipStrengthen();        // "EquipStrengthen": keyed by Quality (error)
    bool LoadMagicConfig();            // "Magic": first LV and Update, Special, Refine
    bool LoadMagicExpConfig();         // "MagicExp": keyed by Lv (error)
    bool LoadMagicSuitConfig();        // "MagicSuit": type 101 bonuses attach a skill

    // ---- chips and awakening materials ------------------------------------------------------
    bool LoadChipCompose();               // "ChipCompose": Item list made with its first entry
    bool LoadAwakenMaterialDetailInfo();  // "AwakenMaterialDetail": Compose and Hero lists

protected:
    ItemLoaders() = default;
};

}  // namespace game
