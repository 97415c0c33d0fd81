/*
 * Defines the value structs that table loaders fill row by row and then pass to the store, either
 * inside a map or one at a time. Numbers, flags and enums start at zero and texts start empty, so
 * a field that a loader does not set keeps a known value. Child rows sit in vectors or maps inside
 * their parent, so copying a parent copies its children too. Links between tables are plain
 * numbers or key texts, not pointers, and have to be looked up when used. The few methods only
 * read the row: NewNpcInfo resolves its arm's sound and CSVSkillInfo builds its description for a
 * level.
 */
#pragma once
// Rows of the soldier, army, non-player character, buff, AI, trigger, sound and battle rule
// tables.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tables/ConditionInfo.h"

namespace game {

struct FormationInfo {
    struct PosInfo {
        int32_t formatPos = 0;
    };
    int32_t no = 0;
    std::string name;
    // Stays empty until a condition is assigned, which differs from a condition whose fields are
    // all default. Test it before dereferencing; reading an empty optional through * or -> is
    // undefined.
    std::optional<ConditionInfo> condition;
    std::vector<PosInfo> posInfoList;
    int32_t skillNo = 0;
    int32_t skillLv = 0;
};

struct MoraleInfo {
    // The named values start at 1, so the zero that fight{} gives is neither of them. A switch
    // over this type needs a branch for 0 and for other table integers outside the two names.
    enum class FightType : int32_t { AttackMutual = 1, Defence = 2 };
    int32_t no = 0;
    std::string name;
    int32_t type = 0;
    FightType fight{};
    float morale = 0;
};

struct MonsterDetailInfo {
    int32_t index = 0;
    int32_t No = 0;
    int32_t side = 0;
    uint8_t type = 0;
    bool autoFight = false;  // the table's "auto"
    float angle = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    std::string bag;
};

struct MonsterInfo {
    // Text here, while MonsterDetailInfo::No is an integer. As text, "7" and "07" are two
    // different numbers, so compare with the exact spelling of the table.
    std::string No;
    std::string Name;
    std::string art;
    std::string icon;
    std::vector<MonsterDetailInfo> detailInfoList;
};

struct NpcSkillInfo {
    int32_t skillNo = 0;
    int32_t skillLevel = 0;
    int32_t order = 0;
    int32_t AINo = 0;
};

// Holds its battle values as float, while PowerInfo has fields of the same names that are mostly
// int32_t. A float represents whole numbers exactly only up to 16777216, so an integer of 16777217
// copied into one of these fields becomes 16777216.
struct NewNpcInfo {
    int32_t No = 0;
    std::string Name;
    std::string Art;
    std::string Icon;
    // A byte, so it holds 0 to 255, and a C++ stream prints it as a character unless it is
    // converted to int first. The same goes for the other uint8_t fields in these rows.
    uint8_t ArtLv = 0;
    int32_t Type = 0;
    int32_t IsBoss = 0;
    float HeroScale = 0;
    int32_t PowerNo = 0;
    float Hp = 0;
    float SoldierHp = 0;
    float Ad = 0;
    float Attack = 0;
    float MagicAttack = 0;
    float Crit = 0;
    float CritAvo = 0;
    float SkillCrit = 0;
    float SkillCritAvo = 0;
    float IgnoreAttackAvo = 0;
    float IgnoreMagicAvo = 0;
    float Miss = 0;
    float Hit = 0;
    float CutCD = 0;
    float HpBack = 0;
    float CureUp = 0;
    float AttackDef = 0;
    float MagicDef = 0;
    bool IsLj = false;
    float Lj1 = 0;
    float Lj2 = 0;
    float Lj3 = 0;
    float Lj4 = 0;
    float ModelRadius = 0;
    float ModelHeight = 0;
    // The key GetSoundConfig uses to find the arm row. A row that never sets it asks for arm 0.
    int32_t ArmNo = 0;
    float BreakSoldierDef = 0;
    bool IsLongrang = false;
    float EffectHeight = 0;
    bool IsDefaultControl = false;
    int32_t ReduceDamage = 0;
    float ImmunityDamage = 0;
    float BossShield = 0;
    float ShieldBackTime = 0;
    // Empty for an NPC without Skill children, which are optional in the table. DeepClone relies
    // on this list holding its elements by value: with pointers here, a clone would share its
    // skills with the original.
    std::vector<NpcSkillInfo> bossSkillInfoList;

    // A copy with its own skill list; rows are values here, so a copy is already deep.
    NewNpcInfo DeepClone() const { return *this; }
    // The Sound of the arm row ArmNo, or the empty text (logged) when the arm is unknown.
    std::string GetSoundConfig() const;
};

struct ArmsDifferenceInfo {
    int32_t No = 0;
    // The text that NewNpcInfo::GetSoundConfig returns for an NPC whose ArmNo names this row.
    std::string Sound;
    int32_t monsterType = 0;
    float Speed = 0;
    float AttackSpeed = 0;
    float MinAttackRange = 0;
    float AttackRange = 0;
    float Radius = 0;
    float LookRange = 0;
    float BulletSpeed = 0;
    std::string AttackEffect;
    float BulletAngle = 0;
};

struct PowerInfo {
    int32_t No = 0;
    std::string Name;
    int32_t Hp = 0;
    float SoldierHp = 0;
    int32_t Ad = 0;
    int32_t Attack = 0;
    int32_t MagicAttack = 0;
    int32_t Crit = 0;
    int32_t CritAvo = 0;
    int32_t SkillCrit = 0;
    int32_t SkillCritAvo = 0;
    int32_t IgnoreAttackAvo = 0;
    int32_t IgnoreMagicAvo = 0;
    int32_t Miss = 0;
    int32_t Hit = 0;
    int32_t CutCD = 0;
    int32_t HpBack = 0;
    int32_t CureUp = 0;
    int32_t AttackDef = 0;
    int32_t MagicDef = 0;
    float BreakSoldierDef = 0;
};

struct RoleSoldierData {
    // An integer, although the loader keys its map by the text of No. Looking a row up from this
    // field needs the same text as in the table, which a number with leading zeros would not give
    // back.
    int32_t no = 0;
    std::string name;
    std::string iconName;
    std::string modelName;
    int32_t level = 0;
    int32_t hp = 0;
    int32_t moveSpeed = 0;
    int32_t attackValue = 0;
    int32_t defendValud = 0;
    int32_t attackFreq = 0;
    int32_t bulletSpeed = 0;
    int32_t minAttackGrid = 0;
    int32_t maxAttackGrid = 0;
    int32_t attackRadius = 0;
    int32_t crit = 0;
    int32_t miss = 0;
    std::string tips;
};

struct SoldierUpgradeInfo {
    std::string Art;
    int32_t Lv = 0;
    int32_t Hp = 0;
    int32_t Ad = 0;
    int32_t Attack = 0;
    int32_t MagicAttack = 0;
    int32_t AttackDef = 0;
    int32_t MagicDef = 0;
    int32_t Skill = 0;
    int32_t SkillLv = 0;
    int32_t AI = 0;
    int32_t Prop = 0;
    int32_t Num = 0;
    int32_t Money = 0;
    float Chance = 0;
};

struct SoldierHideInfo {
    int32_t Lv = 0;
    int32_t AttriType = 0;
    int32_t AttriNum = 0;
};

struct SoldierInfo {
    int32_t No = 0;
    std::string Name;
    // The soldier map is keyed by this field rather than by No, and a repeated Type is an error
    // when loading. Being a byte, it allows at most 256 different soldiers.
    uint8_t Type = 0;
    // Iteration order is unspecified, so do not rely on meeting the entries in ascending order.
    // Use find or at for a lookup: operator[] on a missing key inserts an upgrade full of zeros,
    // which then looks like a real entry.
    std::unordered_map<int32_t, SoldierUpgradeInfo> upgradeDic;
    std::vector<SoldierHideInfo> hideList;
};

struct BuffXMLInfo {
    // Text, as are BattleTriggerXMLInfo::buffNo and CSVBuff::no, so buff numbers are compared by
    // spelling and not by numeric value.
    std::string no;
    std::string name;
    std::string ico;
    std::string model;
    uint8_t position = 0;
    int32_t type = 0;
    int32_t fun = 0;
    float value = 0;
    float eachLevelValue = 0;
    float percent = 0;
    float eachLevelPercent = 0;
    float duration = 0;
    int32_t breakSkill = 0;
    float intervalTime = 0;
    int32_t maxTriggerCount = 0;
    std::string reserve;
    std::string tips;
};

struct BattalionData {
    int32_t no = 0;
    int32_t type = 0;
    int32_t level = 0;
    int32_t time = 0;
    int32_t gold = 0;
    int32_t food = 0;
    int32_t iron = 0;
    int32_t buildid = 0;
    std::string des;
};

struct AIXMLInfo {
    int32_t no = 0;
    std::string explain;
    int32_t type = 0;
    int32_t parameter1 = 0;
    int32_t parameter2 = 0;
    int32_t parameter3 = 0;
    int32_t useTarget = 0;
    float firTriggerDelay = 0;
};

struct BattleTriggerXMLInfo {
    std::string no;
    std::string name;
    std::string art;
    int32_t triggerType = 0;
    int32_t triggerSide = 0;
    bool isTriggerRemove = false;
    float triggerRange = 0;
    int32_t targetRangeType = 0;
    float targetRange = 0;
    int32_t targetType = 0;
    std::string buffNo;
};

struct CSVSkillInfo {
    // A buff the skill applies, with the conditions under which it does.
    struct CSVBuff {
        struct CSVBuffCondition {
            uint8_t type = 0;
            float parameter1 = 0;
            float parameter2 = 0;
        };
        std::string no;
        // The range and object fields that follow have namesakes in the enclosing skill. The two
        // sets are stored separately, so changing the skill's values leaves those of its buffs as
        // they were.
        bool useSkillTarget = false;
        uint8_t rangeType = 0;
        uint8_t objectSide = 0;
        uint8_t objectState = 0;
        int32_t objectSex = 0;
        uint8_t objectType = 0;
        std::vector<CSVBuffCondition> csvBuffConditionList;
    };
    int32_t no = 0;
    std::string name;
    std::string soundConfig;
    std::string skillIcon;
    std::string userArt;
    std::string receptorArt;
    std::string bullet;
    uint8_t effectFollow = 0;
    uint8_t type = 0;
    uint8_t needObject = 0;
    uint8_t rangeType = 0;
    uint8_t objectSide = 0;
    uint8_t objectState = 0;
    int32_t objectSex = 0;
    uint8_t objectType = 0;
    uint8_t damageType = 0;
    uint8_t damageTarget = 0;
    uint8_t effectStyle = 0;
    int32_t distance = 0;
    int32_t bulletSpeed = 0;
    int32_t radius = 0;
    float angle = 0;
    int32_t length = 0;
    int32_t width = 0;
    int32_t cd = 0;
    std::string act;
    float attackDelayTime = 0;
    float defendDelayTime = 0;
    uint8_t isMove = 0;
    uint8_t skillBreak = 0;
    uint8_t isCoexist = 0;
    uint8_t attackFly = 0;
    uint8_t attackBack = 0;
    float attackBackDis = 0;
    float prepareTime = 0;
    std::string prepareEffect;
    float powerTime = 0;
    std::string powerEffect;
    std::string powerAct;
    bool isImmuneBuff = false;
    float targetOffset = 0;
    bool blockTarget = false;
    int32_t loopCount = 0;
    bool isHideSoldier = false;
    bool isAutoAiming = false;
    bool isAttackDown = false;
    std::vector<std::string> vibrate;
    std::vector<std::string> delayVibrate;
    bool ignoreControlRelease = false;
    uint8_t prepareBreak = 0;
    uint8_t bulletType = 0;
    uint8_t bulletTrack = 0;
    float bulletAngle = 0;
    float effectHeight = 0;
    float time = 0;
    float intervalTime = 0;
    std::string summonNo;
    float skillParameter = 0;
    float eachLevelParameter = 0;
    float skillConstant = 0;
    float eachLevelConstant = 0;
    bool ignoreObstacle = false;
    std::vector<CSVBuff> csvBuffList;
    // The description with "{@i}" placeholders and one pair of number texts per placeholder.
    std::string explain;
    std::vector<std::string> explainInitial;
    // Runs parallel to explainInitial: entry i of both lists belongs to placeholder i, so add or
    // remove entries in both together. With "10" in explainInitial[0] and "2.5" here at index 0,
    // level 3 gives 10 + (3 - 1) x 2.5 = 15, and level 1 gives the plain 10.
    std::vector<std::string> explainLevel;

    // The description at a skill level: "{@i}" becomes explainInitial[i] + (skillLevel - 1) x
    // explainLevel[i] as a float text. Placeholders without a pair, and pairs whose texts are
    // not numbers, stay as written.
    std::string getExplain(int32_t skillLevel) const;
};

// ---- battle, hero and appearance tables: skill combinations, camera shakes, moves ---------
// Kinds of skill combinations and of their triggers. Their meaning belongs to the battle
// units; the tables store the integer unchanged (values beyond the named ones included).
struct SkillCrossEnum {
    // Table integers are cast straight to these enums, so the numbers are part of the table
    // format. Add a new kind at the value MaxCount has now and move MaxCount up by one;
    // renumbering existing kinds would change what loaded rows mean.
    enum class SkillCrossTriggerType : int32_t {
        SkillCrossTriggerType_Unknown = 0,
        SkillCrossTriggerType_EnterFight = 1,
        SkillCrossTriggerType_SpecialHero = 2,
        SkillCrossTriggerType_UseSkill = 3,
        SkillCrossTriggerType_MaxCount = 4,
    };
    enum class SkillCrossType : int32_t {
        SkillCrossType_Unknown = 0,
        SkillCrossType_AddProperty = 1,
        SkillCrossType_AddSkillDamage = 2,
        SkillCrossType_DecProperty = 3,
        SkillCrossType_AddSkillTime = 4,
        SkillCrossType_AddDistance = 5,
        SkillCrossType_AddBuffer = 6,
        SkillCrossType_MaxCount = 7,
    };
};
using SkillCrossType = SkillCrossEnum::SkillCrossType;
using SkillCrossTriggerType = SkillCrossEnum::SkillCrossTriggerType;

// What every skill combination has.
struct SkillCrossInfo {
    // LoadSkillCrossWhenUseSkill leaves this empty, and the trigger type at 0, in the rows it
    // builds. For those rows the hero is known only from the key of the map that holds the list.
    std::string m_strHeroId;
    SkillCrossTriggerType m_enumSkillCrossTriggerType{};
    std::string m_strBuffId;
    std::string m_strChangePropertyName;
    float m_fSkillCrossValue = 0;
};

// A combination that fires when the hero uses a skill ("SkillCrossUseSkill" Item).
struct SkillCrossWhenUseSkill : SkillCrossInfo {
    std::string m_strSkillId;
    std::string m_strSpecialLevelSkillId;
    std::vector<int32_t> m_iBuffType;
    float m_fAddSkillDamage = 0;
    SkillCrossType m_enumSkillCrossType{};
    // Filled from the table's ChangeProperty, as changeValue is from SkillCrossValue. The
    // similarly named base fields m_strChangePropertyName and m_fSkillCrossValue keep their
    // defaults in rows from LoadSkillCrossWhenUseSkill, so read the fields of this struct there.
    std::string propertyNo;
    float changeValue = 0;
    float eachLevelValue = 0;
    float skillContantsDamage = 0;
    float eachLevelDamage = 0;
};
// Adds no field, but is a type of its own beside the other two combinations. The base has no
// virtual functions: copying a derived row into a SkillCrossInfo drops the derived fields, and a
// derived row must not be deleted through a base pointer.
struct SkillCrossWhenEnterFight : SkillCrossInfo {};
struct SkillCrossWhenSpecialHero : SkillCrossInfo {
    std::string m_strSpecialHeroId;
};

// One camera shake ("CameraVibrate").
struct CameraVibrateXMLInfo {
    std::string no;
    uint8_t type = 0;
    uint8_t space = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float time = 0;
    // True only when the table's integer is exactly 1; 0, 2 or -1 all give false.
    bool isHit = false;
};

// The move of a unit during one animation ("AnimMove"), keyed no + "#" + anim.
struct AnimMoveXMLInfo {
    // Kept together with anim although both are in the map key, so code holding only the row can
    // rebuild the key without splitting text.
    std::string no;
    std::string anim;
    float startTime = 0;
    float endTime = 0;
    float speed = 0;
    float repelDis = 0;
};

struct WarriorSoundInfo {
    std::string No;
    std::string Name;
    std::string Armcombo1;
    std::string Armcombo2;
    std::string Armcombo3;
    std::string Armcombo4;
    std::string Armattack1;
    std::string Armattack2;
    std::string Armmove;
    std::string ArmDeath;
    std::string ArmBeHurt;
    std::string combo1;
    std::string combo2;
    std::string combo3;
    std::string combo4;
    std::string attack1;
    std::string attack2;
    std::string move;
    std::string Death;
    std::string BeHurt;
    std::string HitGround;
    std::string skill;
    std::string skillBeHurt;
    std::string skillHurtGround;
};

struct SongInfo {
    int32_t No = 0;
    std::string Name;
    float Position = 0;
    float StartMoveTime = 0;
    float MoveTime = 0;
};

// No table fills it; kept for the empty npcInfoList.
struct NpcInfo {
    int32_t id = 0;
    std::string name;
    int32_t type = 0;
    int32_t star = 0;
    int32_t color = 0;
    int32_t race = 0;
    std::string icon;
    std::string sound;
    std::vector<int32_t> skillList;
    std::vector<int32_t> skillLvList;
};

}  // namespace game
