/*
 * Plain records for table rows, with no behaviour of their own. Numbers start at 0 and texts and
 * lists start empty, so a value that was never filled reads as 0 or nothing. Where absence itself
 * matters the member is a std::optional, which has to be tested before it is dereferenced; the
 * other lists can be walked directly. Rows refer to one another by number and not by pointer, as
 * an equipment does to its effect row.
 */
#pragma once
// Rows of the equipment, magic item, chip and awakening material tables.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/ItemRows.h"

namespace game {

// The base values resemble CommonProperty but their types differ in places: MagicAvo, Crit,
// CritAvo, SkillCrit and SkillCritAvo are float here and int32_t there. A plain assignment from
// one to the other drops the fraction, so 7.5 would arrive as 7.
struct EquipInfo {
    struct NeedMaterial {
        int32_t ItemNo = 0;
        int32_t ItemNum = 0;
    };
    struct EquipRefine {
        int32_t Lv = 0;
        int32_t Hp = 0;
        int32_t Attack = 0;
        int32_t Ad = 0;
        int32_t MagicAttack = 0;
        int32_t AttackDef = 0;
        int32_t MagicDef = 0;
        // Inside this struct the name means the member, which hides the enum class
        // game::RefineType where CommonProperty.h is included too. Comparing the two needs a cast,
        // since an enum class does not convert to int by itself.
        int32_t RefineType = 0;
        int32_t Effect = 0;
        int32_t Consume = 0;
        int32_t prop = 0;
        int32_t Num = 0;
        int32_t Demoney = 0;
        int32_t LimitLv = 0;
    };
    struct EquipStrengthen {
        int32_t Lv = 0;
        int32_t RefineType = 0;
        int32_t Effect = 0;
    };
    struct EquipExtraType {
        int32_t ExtraType = 0;
        // Float, unlike the int32_t Effect of EquipRefine and EquipStrengthen, so code that
        // handles the three alike must not pass this one through an int.
        float Effect = 0;
    };

    int32_t No = 0;
    std::string Icon2, Icon3, Icon4, Icon5;  // as seen on a hero of type 2 to 5
    std::string Name2, Name3, Name4, Name5;
    int32_t Quality = 0;
    int32_t Type = 0;       // equipment part
    int32_t Character = 0;  // equipment effect row number
    int32_t Suit = 0;       // 0 = none
    int32_t Force = 0;
    int32_t Intelligence = 0;
    int32_t Troops = 0;
    int32_t Hp = 0;
    int32_t Attack = 0;
    float AttackAvo = 0;
    int32_t MagicAttack = 0;
    float MagicAvo = 0;
    float Crit = 0;
    float CritAvo = 0;
    float SkillCrit = 0;
    float SkillCritAvo = 0;
    int32_t IgnorAttackAvo = 0;
    int32_t IgnorMagicAvo = 0;
    float Miss = 0;
    float Hit = 0;
    float Speed = 0;
    float CutCD = 0;
    float HpBack = 0;
    float CureUp = 0;
    float AttackSpeed = 0;
    int32_t AttackDef = 0;
    int32_t MagicDef = 0;
    int32_t AttackRange = 0;
    int32_t Radius = 0;
    int32_t LookRange = 0;
    int32_t BulletSpeed = 0;
    int32_t Ad = 0;
    int32_t Level = 0;
    int32_t Money = 0;
    int32_t Sale = 0;
    int32_t StrengthenExp = 0;
    int32_t Resolve = 0;
    int32_t Resolmoney = 0;
    int32_t Resolveno = 0;
    std::string Explain;
    int32_t GoldCost = 0;
    // Test NeedMaterialList itself before reading it; a positive number here does not make
    // dereferencing an empty optional valid.
    int32_t ComposeEquip = 0;
    // Only an equipment that is composed (ComposeEquip > 0) has materials.
    std::optional<std::vector<NeedMaterial>> NeedMaterialList;
    std::vector<FbItemInfo> fbItemList;
    std::vector<EquipRefine> EquipRefineList;
    std::vector<EquipStrengthen> EquipStrengthenList;
    std::vector<EquipExtraType> EquipExtraTypeList;
};

struct EquipSuitInfo {
    struct Item {
        int32_t No = 0;
        std::string Name;
        int32_t Num = 0;
        int32_t Type = 0;
        int32_t Effect = 0;
    };
    int32_t No = 0;
    std::string Name;
    // Kept as one text, so a search for a single equipment has to split it first; a plain
    // substring search would find 12 inside 112.
    std::string EquipID;  // the suit's equipment numbers as written
    std::vector<Item> ItemList;
};

struct EquipEffectInfo {
    struct Effect {
        int32_t Type = 0;
        int32_t Hp = 0;
        int32_t Attack = 0;
        int32_t Ad = 0;
        int32_t MagicAttack = 0;
        int32_t AttackDef = 0;
        int32_t MagicDef = 0;
    };
    int32_t No = 0;
    std::string Name;
    std::vector<Effect> effectList;
};

struct EquipStrengthenInfo {
    struct EquipStrengthenChildInfo {
        int32_t Level = 0;
        int32_t HeroLevel = 0;
        int32_t Exp = 0;
    };
    int32_t No = 0;
    // A number, where the suit and effect rows above hold their Name as text.
    int32_t Name = 0;
    int32_t Quality = 0;
    std::vector<EquipStrengthenChildInfo> EquipStrengthenChildList;
};

struct MagicInfo {
    struct MagicLvAttriInfo {
        int32_t lv = 0;
        int32_t hp = 0;
        int32_t ad = 0;
        int32_t attack = 0;
        int32_t magicAttack = 0;
        int32_t attackDef = 0;
        int32_t magicDef = 0;
    };
    struct MagicSpecialAttriInfo {
        int32_t no = 0;
        int32_t type = 0;
        int32_t num = 0;
        int32_t attriType = 0;
        // Float here but int32_t in MagicSuitItemInfo, so the same 2.5 would keep its fraction in
        // this record and lose it in that one.
        float attriNum = 0;
    };
    struct MagicColorInfo {
        int32_t color = 0;
        int32_t limitHeroLv = 0;
        int32_t consume = 0;
        int32_t quality = 0;
        int32_t attachSkillNo = 0;
        int32_t attachSkillLv = 0;
    };
    int32_t no = 0;
    std::string icon;
    std::string name;
    int32_t type = 0;
    int32_t color = 0;
    int32_t quality = 0;
    int32_t exp = 0;
    int32_t suitNo = 0;
    std::string explain;
    // Absent when the row has no "LV" (or "Update") child.
    std::optional<MagicLvAttriInfo> mLvAttrInfo;
    // Has the shape of mLvAttrInfo but is optional on its own: either can be present without the
    // other, so each needs its own test.
    std::optional<MagicLvAttriInfo> mUpAttrInfo;
    std::vector<MagicSpecialAttriInfo> mSpAttrList;
    std::vector<MagicColorInfo> mColorList;
};

struct MagicExpInfo {
    int32_t lv = 0;
    int32_t exp = 0;
};

struct MagicSuitInfo {
    struct MagicSuitItemInfo {
        int32_t no = 0;
        int32_t num = 0;
        int32_t attriType = 0;
        int32_t attriNum = 0;
        int32_t attachSkillNo = 0;
        int32_t attachSkillLv = 0;
    };
    int32_t no = 0;
    std::string name;
    // One unsplit text, like EquipID of EquipSuitInfo.
    std::string magicNoStr;
    std::vector<MagicSuitItemInfo> suitItemInfoList;
};

// ---- battle, hero and appearance tables: chip recipes, awakening materials ---------------
// A recipe of chips ("ChipCompose"). The list exists only when the row has at least one item.
struct ChipComposeInfo {
    struct ComposeItemInfo {
        int32_t ChipNo = 0;
        int32_t ChipCount = 0;
    };
    int32_t No = 0;
    std::string Name;
    // Code that fills a row should create the vector together with its first item, so that a
    // present list is never an empty one.
    std::optional<std::vector<ComposeItemInfo>> ComposeItemList;
};
// What an awakening material makes and who can wear it ("AwakenMaterialDetail"). Each list
// exists only when the row has at least one entry of it.
struct AwakenMaterialDetailInfo {
    struct CanComposeInfo {
        int32_t ComposeNo = 0;
    };
    struct CanEquipHeroInfo {
        int32_t HeroNo = 0;
        // Holds 0 to 255. A C++ stream prints a uint8_t as a character, so convert it to int
        // before logging it.
        uint8_t Colour = 0;
    };
    int32_t No = 0;
    std::optional<std::vector<CanComposeInfo>> ComposeList;
    // Independent of ComposeList: a material can have one list, both or neither.
    std::optional<std::vector<CanEquipHeroInfo>> HeroList;
};

}  // namespace game
