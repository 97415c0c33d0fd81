#pragma once
// WarriorData: the record one army is built from, and the small records of a running battle:
// an army's skill (WarriorSkill) with its AI state (AIInfo), a buff on an army (BuffInfo), a
// pending hit (DefendInfo) and a trigger on the field (TriggerInfo). The skill-cross records
// (SkillCrossInfo, SkillCrossEnum) live with their table rows (tables/BattleRows.h).
//
// Builders fill a record and hand it to the army registry; the army keeps its live copy.
// Clone() is member-wise: the copy shares its source's skill list, vibration lists and table
// rows until it is given its own (the registry's clone builder gives it an empty skill list).
// Table rows are borrowed from the table store, which outlives every battle. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

struct AIXMLInfo;
struct BuffXMLInfo;
struct BattleTriggerXMLInfo;
struct CSVSkillInfo;
class DropBagInfo;
class Warrior;

// The nation of a hero (hero table "Race").
enum class ENation : int32_t { N_None = 0, N_Wei = 1, N_Shu = 2, N_Wu = 3, N_QunXiong = 4 };

// The kind of a pooled battle effect.
enum class BattleEffectType : int32_t { Common = 0, Attack = 1, Skill = 2, Buff = 3, Dropbag = 4 };

struct AIInfo {
    int32_t no = 0;             // AI number
    float firTriggerTime = 0;   // game time the AI first chose the skill; 0 or less until then
    const AIXMLInfo* aiXMLInfo = nullptr;
};

struct WarriorSkill {
    std::string armyId;  // the army that owns (lends) the skill
    int32_t skillNo = 0;
    int32_t skillLevel = 0;
    float lastReleaseTime = 0;
    float cd = 0;  // cool-down after the record's cut
    int32_t loopCount = 0;
    float powerTime = 0;
    const CSVSkillInfo* csvSkillInfo = nullptr;
    std::shared_ptr<AIInfo> aiInfo;  // none: the skill has no AI rule
    uint8_t order = 0;               // AI release order (smaller first)
    uint8_t index = 0;               // skill-bar slot; 5 and 6 are the helper slots
    bool disable = false;
    bool inBackStage = false;  // belongs to a helper group not in use
    bool isReleasing = false;
};

struct BuffInfo {
    std::string buffNo;
    float createTime = 0;
    float lastReleaseTime = 0;
    float level = 1.0f;
    float value = 0;  // the amount this buff added to the record
    uint8_t triggerCount = 0;
    const BuffXMLInfo* buffXMLInfo = nullptr;
    std::vector<engine::Ref<engine::GameObject>> buffEffect;
    // Which buff this is: every new BuffInfo draws its own, copies keep it, so a buff is found
    // again in a list that changed meanwhile.
    uint32_t serial = NextSerial();
    // The hero model's local scale when a scaling buff (fun 14) was added: where its removal
    // returns when the scale factor is 0 and cannot be divided out.
    engine::Vector3 originScale = engine::Vector3::one;

    static uint32_t NextSerial();

    // With the row's maxTriggerCount 0, or triggerCount below it: counts the firing and answers
    // true; otherwise false and nothing changes. No row: true, counted.
    bool canTrigger();
};

struct DefendInfo {
    Warrior* attackWarrior = nullptr;  // not owned; armies live as long as the battle scene
    int32_t attackSkillNo = 0;         // 1 or more a skill, else a normal attack
    float lossHp = 0;
    float lossSoldierHp = 0;
    float lossHpWithOutBackAndFlank = 0;
    float time = 0;
    std::string defendEffect;
    BattleEffectType defendEffectType = BattleEffectType::Common;
    engine::Vector3 defendDir;
    engine::Vector3 defendPos;
    bool isRepel = false;
    float repelDis = 0;
    bool isFly = false;
    bool isDown = false;
    bool isMiss = false;
    bool isCrit = false;
    bool isBackAttack = false;
    bool isFlankAttack = false;
    bool isRebound = false;
    bool isParry = false;
    bool isCommonAttack = false;
    std::vector<BuffInfo> buffInfoList;
};

struct TriggerInfo {
    engine::Ref<engine::GameObject> gameObject;
    ESide side = ESide::SIDE_Blue;
    engine::Vector3 pos;
    float createTime = 0;  // game time at creation
    float time = 0;        // lifetime in seconds; 0 or less: no expiry
    bool isDeath = false;  // used up
    const BattleTriggerXMLInfo* triggerXMLInfo = nullptr;
};

struct WarriorData {
    using SkillList = std::vector<std::shared_ptr<WarriorSkill>>;
    using TextTable = std::vector<std::vector<std::string>>;

    int32_t userId = 0;     // owning player's role id in real-time fights
    std::string armyId;     // server object id as decimal text, or "NPC_" + n for monsters
    std::string armyName;
    std::string sound;      // the army's sound set (WarriorSound row number)
    int32_t sex = -1;
    bool isMain = false;    // the player's main army
    bool isProtected = false;
    bool isSneak = false;
    bool isKillNpc = false;  // the stage's goal NPC
    std::string killNpcSound;
    bool isUnderControl = false;  // another player's main army in a real-time fight
    bool isBoss = false;
    bool isSingleSoldier = false;
    bool isSpecialNpc = false;
    int32_t wave = 0;
    float scale = 0;
    ESide side = ESide::SIDE_Blue;
    ENation nation = ENation::N_None;
    std::string heroHead;
    std::string heroNo;
    int32_t heroLevel = 0;
    std::string heroArt;
    float modelHeight = 0;
    int32_t heroQuality = 0;
    int32_t awakeLevel = 0;
    std::string soldierNo;
    int16_t soldierLevel = 0;
    uint8_t soldierStep = 1;
    EMiliType miliType = EMiliType::MT_Building;
    int32_t monsterType = 0;
    int32_t currNum = 0;  // living soldiers
    int32_t num = 0;      // soldiers at the start
    float speed = 0;      // metres per second; 0 or less: the commander never walks
    float curHp = 0, hp = 0;
    float curSoldierHp = 0, soldierHp = 0;
    float modelRadius = 0;
    float attackRange = 0, minAttackRange = 0;
    std::string attackEffect;
    float lookRange = 0;
    float attackSpeed = 0, bulletSpeed = 0, rotateSpeed = 0;
    bool isLoopAttack = false;  // the normal attack is a combo
    float attack = 0, ad = 0, defend = 0, magicAttack = 0, magicDef = 0, crit = 0;
    int32_t critMore = 0, critLess = 0;
    float breakSoldierDef = 0, critAvo = 0, skillCrit = 0, skillCritAvo = 0, ignorAttackAvo = 0,
          ignorMagicAvo = 0, miss = 0, hit = 0;
    float cutCD = 0;  // fraction cut from skill cool-downs
    float hpBack = 0, cureUp = 0;
    float lj1 = 0, lj2 = 0, lj3 = 0, lj4 = 0;
    std::shared_ptr<TextTable> vibrate = std::make_shared<TextTable>();
    std::shared_ptr<TextTable> delayVibrate = std::make_shared<TextTable>();
    float attackDownProbability = 0;
    uint8_t group = 0;         // helper-skill group (2 or 3)
    uint8_t deployStatus = 0;  // 1: main army
    int32_t spawnPointIndex = 0;
    bool isDefaultControl = false;
    int32_t reduceDamage = 0;
    float immunityDamage = 0, bossShield = 0, shieldBackTime = 0;
    engine::Vector3 spawnPosition;
    engine::Quaternion spawnRotation;
    int32_t heroStar = 0;
    std::string npcNo;
    bool isLongrang = false;
    float effectHeight = 0;
    bool isRevive = false;
    float bulletAngle = 0;
    std::shared_ptr<SkillList> warriorSkillList = std::make_shared<SkillList>();
    std::shared_ptr<DropBagInfo> dropBagInfo;
    std::string equipNoStr;

    // Member-wise copy (lists and rows shared).
    WarriorData Clone() const { return *this; }

    // The server object id: armyId read as a decimal 32-bit number. An id that is not one (a
    // monster's "NPC_3", a clone's "..._Clone") answers 0, which no server object carries, and
    // is logged once per id, so handlers matching ids skip it and go on.
    int32_t GetObjId() const;

    // Adds the skill of the skill table row skillNo (none: nothing added) with the cool-down cut
    // by cutCD and, when aiNo > 0 names an AI row, its AI; preloads its effects.
    void addWarriorSkill(const std::string& armyId, int32_t skillNo, int32_t skillLevel, uint8_t index,
                         uint8_t order, int32_t aiNo);

    // A record for tests and sample battles: "side armyId miliType num soldierNo heroArt", e.g.
    // Parse("red 7 2 3 20001 30000001") (heroArt "-" for none). Unknown words leave defaults;
    // scale 1.
    static WarriorData Parse(const std::string& line);

    // Forgets which ids GetObjId has logged.
    static void ResetLoggedIds();
};

}  // namespace game
