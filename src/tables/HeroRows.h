/*
 * Holds one parsed table row per object, as plain values that the loaders fill and then hand to
 * the XmlFile store. Sub-rows become nested structs, kept in vectors where repeats are allowed and
 * in maps where a repeated key is an error at load time. Numbers start at zero, so an unread field
 * has a defined value. Colour-step bonuses are stored as a type and an amount and turned into a
 * CommonProperty on each call. Rows own their strings and lists, so copying one copies all of that
 * data.
 */
#pragma once
// Rows of the hero, skill, growth, closeness, relation, model and avatar tables.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "tables/CommonProperty.h"
#include "tables/TableMap.h"
#include "platform/engine/Math.h"

namespace game {

struct HeroInfo {
    int32_t No = 0;
    std::string Sound;
    std::string Icon;
    std::string Name;
    std::string Desc;
    int32_t Race = 0;
    int32_t Type = 0;
    float ModelHeight = 0;
    float BossScale = 0;
    int32_t Initial = 0;
    int32_t Sex = 0;
    int32_t ChipNo = 0;
    int32_t ChipCount = 0;
    // Filled from the attribute "Colour"; the spelling differs between table and field.
    int32_t Color = 0;
    int32_t Star = 0;
    int32_t Resolve = 0;
    std::string Art;
    uint8_t HeroCloseType = 0;
    uint8_t HeroAwakenType = 0;
    CommonProperty heroProperty;
    CommonAddProperty AddProperty;
    int32_t Xiyou = 0;
    int32_t Force = 0;
    int32_t Intelligence = 0;
    int32_t Troops = 0;
    // True only when the table holds exactly 1.
    bool IsLj = false;
    float lj1 = 0;
    float lj2 = 0;
    float lj3 = 0;
    float lj4 = 0;
    // The outer list comes from splitting at ";" and the inner ones from splitting at ",". An
    // empty column gives [[""]], so test the first text rather than the size of the outer list.
    std::vector<std::vector<std::string>> vibrate;
    // Parsed apart from vibrate, with no check that the shapes agree; compare sizes before
    // indexing both with the same position.
    std::vector<std::vector<std::string>> delayVibrate;
    float attackDownProbability = 0;
    float modelRadius = 0;
    std::string attackEffect;
    bool isLongrang = false;
    float effectHeight = 0;
    float bulletAngle = 0;
};

struct HeroPosInfo {
    int32_t No = 0;
    float PosX = 0;
    float PosY = 0;
    float Scale = 0;
};

struct HeroSkillInfo {
    struct SkillInfo {
        int32_t SkillNo = 0;
        uint8_t Type = 0;
        uint8_t Order = 0;
        int32_t AI = 0;
    };
    int32_t No = 0;
    std::string Name;
    // Skill number -> skill, in the order of the row's "Skill" sub-rows.
    TableMap<int32_t, SkillInfo> skillMap;
};

struct HeroUpColorInfor {
    struct ActivityProperty {
        int32_t Type = 0;  // the equipment type it needs
        uint8_t EffectType = 0;
        float EffectNum = 0;
        // Builds a new set from this entry's type and amount each time, so changing the result
        // does not change the row.
        CommonProperty GetActivityProperty() const { return SetAddNum(EffectType, EffectNum); }
    };
    struct Upgrade {
        uint8_t Level = 0;
        std::string Name;
        uint8_t EffectType = 0;
        float EffectNum = 0;
        std::vector<ActivityProperty> ActivityPropertyList;

        // Covers the step's own bonus only. The equipment entries in ActivityPropertyList are not
        // added in and have to be asked for by equipment type.
        CommonProperty GetColorProperty() const { return SetAddNum(EffectType, EffectNum); }
        // The bonus of the first entry for that equipment type, or an empty set.
        CommonProperty GetEquipTypeActivityProperty(int32_t equipType) const;
    };
    int32_t No = 0;
    std::string Name;
    std::vector<Upgrade> upgradesList;
};

struct HeroUpInfo {
    struct UpgradeInfo {
        int32_t Level = 0;
        int32_t Exp = 0;
        int32_t RecoverSp = 0;
        int32_t Prop = 0;
        int32_t NeedNum = 0;
        CommonProperty property;
    };
    int32_t No = 0;
    // The store keys these rows by Type, not by No, and a second row with the same Type is an
    // error.
    int32_t Type = 0;
    std::vector<UpgradeInfo> UpgradeList;
};

struct HeroUpStarInfo {
    struct Upgrade {
        int32_t Level = 0;
        int32_t ResolveChips = 0;
        int32_t NeedChips = 0;
        int32_t NeedSilver = 0;
        float Growth = 0;
    };
    int32_t No = 0;
    int32_t ItemNo = 0;
    float Force = 0;
    float Intelligence = 0;
    float Troops = 0;
    float AttackDef = 0;
    float MagicDef = 0;
    float Crit = 0;
    float CritAvo = 0;
    float SkillCrit = 0;
    float SkillCritAvo = 0;
    float IgnorAttackAvo = 0;
    float IgnorMagicAvo = 0;
    float Miss = 0;
    float Hit = 0;
    std::vector<Upgrade> upgradesList;
};

struct SkillUpInfo {
    struct Upgrade {
        int32_t lv = 0;
        int32_t needHeroLv = 0;
        int32_t needMainSilver = 0;
        int32_t needOtherSilver = 0;
    };
    int32_t no = 0;
    std::string name;
    uint8_t type = 0;
    int16_t mainOpenLv = 0;
    int16_t otherColorOpen = 0;
    // Level -> costs, with no order when iterated, so levels cannot be walked upwards through it.
    // Look levels up with find; operator[] on an absent level would insert an entry whose costs
    // are all zero.
    std::unordered_map<int32_t, Upgrade> upgradeDic;
};

struct SummonXMLInfo {
    std::string no;
    std::string name;
    std::string art;
    uint8_t type = 0;
    // Kept as the table's text; getTargetIdList parses it again on each call, so hold on to its
    // result in a loop.
    std::string targetId;
    float value = 0;
    float eachLevelValue = 0;
    int32_t num = 0;
    float range = 0;
    float time = 0;

    // targetId split at "," and read as integers; parts that are not integers are skipped.
    std::vector<int32_t> getTargetIdList() const;
};

struct HeroCloseCostInfo {
    int32_t Level = 0;
    int32_t CloseExp = 0;
};

struct HeroCloseInfo {
    struct CloseEffectInfo {
        int32_t Level = 0;
        uint8_t EffectType = 0;
        int32_t EffectNum = 0;
    };
    int32_t No = 0;
    std::vector<CloseEffectInfo> CloseEffectList;
};

struct HeroStarInfo {
    struct StarInfo {
        int32_t No = 0;
        int32_t Num = 0;
        int32_t NeedSilver = 0;
        CommonAddProperty AddProperty;
    };
    int32_t No = 0;
    // LoadHeroStarInfo adds no row without stars, so a row that it loaded has at least one entry
    // here.
    std::vector<StarInfo> starList;
};

struct HeroUpCostInfo {
    struct NeedMaterial {
        int32_t No = 0;
        int32_t Count = 0;
        int32_t Type = 0;
    };
    uint8_t Level = 0;
    std::string Name;
    int32_t LevelLimit = 0;
    uint8_t Colour = 0;
    uint8_t FrameColour = 0;
    uint8_t FrameCount = 0;
    int32_t ItemNum = 0;
    // Awakening type -> materials. An entry may hold an empty list, meaning that the type is
    // listed but needs no materials.
    std::map<uint8_t, std::vector<NeedMaterial>> MaterialDic;

    // The materials of an awakening type, or nullptr when the type is absent.
    const std::vector<NeedMaterial>* GetMaterialList(uint8_t awakenType) const {
        // Uses find because operator[] would insert missing types and is not available on a const
        // map.
        auto it = MaterialDic.find(awakenType);
        // The pointer refers to the list inside this row, so it is valid only while the row and
        // that map entry exist. The caller must test for nullptr before using it.
        return it == MaterialDic.end() ? nullptr : &it->second;
    }
};

struct RelationShipInfo {
    // The numbers are the table's own, since the loader casts the column directly to this type.
    // They have gaps, from 14 to 18 and from 21 to 24, so keep each explicit value and do not
    // renumber or use them as a dense index.
    enum class RelationshipBuffType : int32_t {
        FORCE = 0,
        INTELLIGENCE = 1,
        TROOPS = 2,
        HP = 3,
        ATTACK = 4,
        MAGIC_ATTACK = 5,
        CRIT = 6,
        CRITAVO = 7,
        SKILL_CRIT = 8,
        SKILL_CRITAVO = 9,
        IGNOR_ATTACKAVO = 10,
        IGNOR_MAGICAVO = 11,
        MISS = 12,
        HIT = 13,
        ATTACKDEF = 19,
        MAGICDEF = 20,
        AD = 25,
    };
    struct RelRelationInfo {
        int32_t RelationNo = 0;
        std::string Name;
        std::string Desc;
        // The type is written with its outer struct because the member has the same name and hides
        // it. The empty braces give zero, which equals FORCE, so an unset type cannot be told from
        // a real FORCE bonus.
        RelationShipInfo::RelationshipBuffType RelationshipBuffType{};
        float RelationshipBuffAdd = 0;
        std::vector<int32_t> RelationHeroNoList;
    };
    int32_t No = 0;
    std::vector<RelRelationInfo> RelRelationInfoList;
};

struct UIHeroScaleXMLInfo {
    int32_t No = 0;
    engine::Vector3 HeroPosition;
    float scale = 0;
    // Only the Y part is loaded; X and Z are 0.
    engine::Vector3 heroAngles;
    std::string Action;
    std::string PlayAnimation;
    std::string ClipStr;
    std::string HideHorse;
};

struct UINpcScaleXMLInfo {
    int32_t No = 0;
    engine::Vector3 npcPosition;
    float scale = 0;
    engine::Vector3 npcAngles;
};

struct UISmallPortraitXMLInfo {
    int32_t No = 0;
    engine::Vector3 Pos;
};

// ---- battle, hero and appearance tables: model parts, avatars, attribute bonuses ----------
// The model parts of a hero ("BaseHeroModel"), by hero number.
struct BaseHerModel {
    int32_t HeroNo = 0;
    int32_t HeroArt = 0;
    int32_t LeftArms = 0;
    int32_t RightArms = 0;
    int32_t Wings = 0;
};

// The model parts that one equipment number gives each hero ("Avatar").
struct AvatarInfo {
    struct Item {
        int32_t HeroNo = 0;
        int32_t HeroArt = 0;
        int32_t LeftArms = 0;
        int32_t RightArms = 0;
        int32_t Wings = 0;
    };
    int32_t No = 0;
    // Stays text, unlike the integer numbers around it.
    std::string EquipNo;
    std::vector<Item> AvatarList;
};

// Where the arms and wings sit on a hero model ("AvatarPosition"); positions stay texts.
struct AvatarPositionInfo {
    int32_t No = 0;
    std::string HeroArt;
    std::string LeftArmsPos;
    std::string RightArmsPos;
    std::string WingsPos;
};

// One attribute bonus ("AddAttribute"); every field is the table's text.
struct AddPropertyXMLInfo {
    std::string no;
    std::string name;
    std::string attribute;
    // The loader does not parse this text, so whoever uses it must convert it and handle text that
    // is not a number.
    std::string value;
    std::string percent;
};

}  // namespace game
