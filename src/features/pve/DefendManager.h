#pragma once
// DefendManager: the mode controller of the tower defence fights, the defence stage (fight type
// 10, a stage of battle type 7) and the defend activity (fight type 12). One instance for the
// whole run; every fight reuses it after Clear.
//
// Set-up (Init, from the battle root) reads the start reply's mode text ("type,chapter,stage" or
// "difficulty,level"), the stage row or the activity's difficulty and level, the position row of
// the Defence table and its sneak path, builds the player's armies and the first wave at once.
// Buff items appear on the position row's free buff points every refresh time, and the player's
// army picks one up by walking over it; the player's morale (raised when the main army kills a
// red army) raises the added armies' values. Later waves come on the count-down (one tick a second) or on the player's next-wave button and
// spawn one record per check, at least 0.5 s apart. Each fight-state check (at most every 0.3 s)
// first decides the end (home base fallen, controlled army fallen: lost; last wave cleared, or
// the time up: won) and otherwise runs the wave steps, the sneaks along their path, the idle
// monsters towards the nearest tower or the home base, the timed buffs and the warnings.
//
// A set-up that misses a row, a path, the first wave or its group, or reads a short mode text
// builds nothing (logged with the text) and its first check ends the fight as a fallen home base
// does. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

#include "core/BattleEnums.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"

namespace game {

class AttackMutualBuffManager;
class DropBagManager;
class DefendTipsManager;
class FightArmyDataInfo;
class Warrior;
struct WarriorData;

// The kind of a monster record of a defence fight (the GW table's Type).
enum class DefenceType : uint8_t {
    Defence_Common = 1,
    Defence_Boss = 2,
    Defence_Camp = 3,
    Defence_Tower = 4,
    Defence_Sneak = 5,
    Defence_Strike = 6,
    Defence_Army = 7,
};

class DefendManager {
public:
    static constexpr float SPACE_LOAD_TIME = 0.5f;  // seconds between two spaced spawns

    static DefendManager& Instance();

    // ---- the battle root's calls ----
    void Init();
    // The fight-state check: true once the fight is over (battleResult and winSide set).
    bool FightStateCheckInUpdate();
    // The fight-end report (0xAA09).
    void RequestFightEnd(int64_t fightId);
    // Ends the fight's state; harmless when no defence fight ran.
    void Clear();
    // The panel's next-wave button.
    void nextWaveLogic();
    // The number of the current wave (the defend activity's success panel shows it).
    int32_t GetCurMonsterNum() const { return currentMonsterNum; }

    // A blue army standing idle without target walks back to its recorded spawn point (snapped,
    // with a path); an army without one is logged.
    void ResetHeroPosition(Warrior* warrior);

    // ---- morale bonus (shared with the mutual-attack fights) ----
    void OnMoraleChange(float morale, int32_t percent, ESide side);
    // Applies the percentage to the armies the added-army record belongs to (by armyId).
    static void addArmyProperty(const FightArmyDataInfo& addArmyDataInfo, int32_t percent, ESide side);
    // Recomputes an army's properties from its base record: with an added-army record base +
    // p x its value, without one base + k x base x p (k the Base row "Condition225"); p is
    // percent / 100. The current HP is not touched. Nothing when a record is missing.
    static void PropertyChange(WarriorData* info, const WarriorData* baseInfo, float percent,
                               const FightArmyDataInfo* addArmyDataInfo);

    // ---- rules (the check's parts; public for the battle's callers and tests) ----
    static int32_t chargeWinSide(int32_t winSide);
    bool getFightResult() const;
    void updateTargetAsPath(Warrior* warrior, bool isNavMesh);
    void CommonMonsterLogic();
    // The nearest living arrow tower, or the home base when strictly nearer (a tie keeps the
    // tower); none when neither is left.
    Warrior* GetNearestTarget(const Warrior* monster) const;
    void InitBuffByTime(float spaceTime);
    bool chargeCurrentWaveMonsterAllDead() const;

    // ---- the fight's records ----
    static inline int32_t winSide = 0;
    EBattleResult battleResult = EBattleResult::BR_None;
    std::shared_ptr<DropBagManager> dropBagManager;
    const PassInfo* passInfo = nullptr;  // type 10: the stage row; type 12: the placeholder below
    PassInfo placeholderPassInfo;        // type 12's pass record (rotation 90, no kill NPC, power 1)
    const DefendActivityInfo* defendActivityInfo = nullptr;
    const DefendActivityInfo::DefendNpcInfo* defendActivityNpcInfo = nullptr;
    std::vector<PassMonsterInfo> monsterInfoList;
    const PassMonsterInfo* passMonsterInfo = nullptr;  // in monsterInfoList
    std::vector<DefendActivityInfo::DefendPointInfo> defendActivityPointInfoList;
    const DefendActivityInfo::DefendPointInfo* defendActivityPointInfo = nullptr;  // in the list above
    const DefencePositionInfo* positionInfo = nullptr;
    std::vector<DefencePositionInfo::DefencePointInfo> sneakPointList;
    int32_t currentMonsterNum = 0;
    int32_t maxMonsterCount = 0;
    int32_t nextWaveSeconds = 0;
    int32_t totalTime = 0;  // type 10: the stage's time limit (the star rules read it)

    std::map<const Warrior*, uint8_t> monsterDefenceTypeDic;
    std::vector<std::pair<Warrior*, int32_t>> warriorStepIndexDic;  // sneaks in spawn order
    std::map<const Warrior*, engine::Vector3> heroSpawnPointDic;
    std::vector<Warrior*> commonMonsterList;
    std::vector<Warrior*> arrowTowerList;
    std::vector<Warrior*> currentWaveMonsterWarriorList;
    Warrior* homeWarrior = nullptr;

    bool isBegin = false;
    bool setUpFailed = false;  // the set-up was refused: the first check ends the fight
    std::unique_ptr<DefendTipsManager> tipsManager;
    std::unique_ptr<AttackMutualBuffManager> buffManager;  // the position row's buff points
    float m_fInitBuffSpaceTime = 0;
    float m_fPerInitBuffTime = 0;
    int32_t buffRefreshCount = 0;  // buff refreshes of this fight
    float countDownTime = 0;
    float loadMonsterTime = 0;
    std::vector<MonsterDetailInfo> monsterDetailInfoList;
    size_t index = 0;
    bool isLoad = false;
    bool isAsync = false;

    // Back to the start (tests).
    static void Reset();

    DefendManager();
    ~DefendManager();
    DefendManager(DefendManager&&) noexcept;
    DefendManager& operator=(DefendManager&&) noexcept;

private:
    bool SetUpStage(const std::string& text);
    bool SetUpActivity(const std::string& text);
    void GetHeroSpawnPoint();
    // Loads a wave's group: count-down restarted, warnings, built now or spaced.
    bool LoadMonsters(const std::string& npc, bool async);
    void initSingleMonster(const MonsterDetailInfo& record);
    void SpaceLoadMonster();
    void CountDownTick();
    void FreshMonster();
    void NextWaveBtnLogic();
    void SneakStep();
    // The current wave's time (the stage wave or the activity wave).
    int32_t CurrentWaveTime() const;
    // Moves to the wave numbered `no` of the fight's list; false when there is none.
    bool SelectWave(int32_t no);
    int32_t NextWaveNumber() const;
    static void ShowNextWaveBtn(bool show);
    static void HideBtnFunDefence();
    void Subscribe();
    void Unsubscribe();
    bool subscribed = false;
};

}  // namespace game
