#pragma once
// AttackMutualManager: the lane battle of fight types 11 (against a matched player's stored
// team) and 13 (a stage of the mode). Blue is the player, red the opponent; each side has hero
// armies, towers, one camp, a spring and lane points. Soldier waves march from the first check
// more than 10 s after the set-up, buff items appear on fixed points, dead heroes come back after
// a wait that morale lengthens, and the first camp to fall decides the fight.
//
// The battle root calls InitSceneElement after the arena set-up built both hero lists; the
// fighting state calls CheckFightTime and CheckFightState at most every 0.3 s of game time; the
// unit AI asks the target queries; a death reaches CalculateKillHeroNum; the result state sends
// RequestFightEnd and the battle's destruction calls Clear (battleResult and the opponent stay).
//
// A set-up without a lane row (no row for the main hero's level, or for the stage the defend text
// names) makes no helper and logs why; its first check ends the fight as lost, so the fight is
// reported and no missing helper is read. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Math.h"

namespace game {

class AttackMutualBuffManager;
class AttackMutualBuildingManager;
class AttackMutualSoldierManager;
class MessageBody;
class Warrior;
struct OppositeFightInfo;
struct WarriorData;

struct HeroReviveTime {
    float deathTime = 0;       // game time of the death
    float reviveNeedTime = 0;  // seconds to wait, taken at the death
};

struct MatchPlayerInfo {
    int32_t roleId = 0;
    std::string roleName;
    int32_t roleLevel = 0;
    int32_t roleFightValue = 0;
};

struct HeroesInfos {
    int32_t heroId = 0;
    uint8_t heroDeployPos = 0;
    std::string heroName;
    int32_t heroLevel = 0;
    int32_t heroStars = 0;
    int32_t heroQuality = 0;
    int32_t heroFightValue = 0;
};

class AttackMutualManager {
public:
    static AttackMutualManager& get_Instance();

    // Where the heroes of the lane battle appear: the player's (blue) and the opponent's (red).
    static inline const engine::Vector3 MY_HERO_SPAWNPOSITION{1.7f, 0.0f, -141.41f};
    static inline const engine::Vector3 ENEMY_HERO_SPAWNPOSITION{1.7f, 0.0f, 145.81f};
    static constexpr float HERO_REVIVE_TIME = 10.0f;    // the base revive wait
    static constexpr float SPRING_REVERT_TIME = 0.5f;   // seconds between spring ticks
    static constexpr float HERO_HP_PARAMETER = 0.3f;    // an AI hero goes home below this HP share
    static constexpr const char* kReviveKey = "Condition237";

    // ---- the battle's calls ----
    void InitSceneElement();
    bool CheckFightTime();
    bool CheckFightState();
    void RequestFightEnd(int64_t fightId, bool isMatch);
    void Clear();

    // ---- the check's steps (public for the battle's callers and tests) ----
    void InitSoldierByTime(float spaceTime);
    void InitBuffByTime(float spaceTime);
    void HeroReviveLogic();
    void SetReviveLogic(Warrior* heroWarrior);
    void SpringLogic();
    static void revertHp(Warrior* warrior);
    bool CheckIsWin();

    // ---- deaths and morale ----
    void CalculateKillHeroNum(const Warrior* deathWarrior);
    void OnMoraleChange(float morale, int32_t percent, ESide side);

    // ---- target queries of the unit AI (the first of equal distances wins; the dead are skipped) ----
    Warrior* GetNearestBuilding(const Warrior* myWarrior) const;
    engine::Vector3 GetNearestPoint(const Warrior* nearestWarrior) const;
    Warrior* GetAttackSelfArmyWarrior(const Warrior* myWarrior) const;
    Warrior* GetNearestHeroWarriorInRange(const Warrior* myWarrior) const;
    Warrior* GetNearestSoldierWarriorInRange(const Warrior* myWarrior) const;
    std::vector<Warrior*> GetSoldierWarriorListBySide(ESide side) const;
    engine::Vector3 GetEvacuatePos(const Warrior* myWarrior, const Warrior* attack) const;

    // ---- the opponent ----
    // Entries that are no FightDeployDetailRe leave their slot empty; an empty list changes nothing.
    void MatchPlayer(const MatchPlayerInfo& mpi, const std::vector<std::shared_ptr<MessageBody>>& heroesInfo);
    void StartFight(int32_t sideRoleId);
    const MatchPlayerInfo& GetMatchPlayerInfo() const { return m_MatchPlayerInfo; }
    const std::array<HeroesInfos, 5>& GetHeroesInfos() const { return m_HeroesInfos; }

    // A building's army record from the NPC and arms tables (empty, logged, without a row).
    static WarriorData InitBuildingInfo(int32_t buildingId, ESide side, engine::Vector3 pos, engine::Vector3 rot);

    bool IsGameStart() const { return isGameStart; }

    // ---- state ----
    float SelfReviveTime = 0;
    float EnemyReviveTime = 0;
    float reviveProperty = 0;
    EBattleResult battleResult = EBattleResult::BR_None;  // the decided outcome
    bool isGameStart = false;                             // the first wave has started
    std::vector<Warrior*> m_listAttackSoldierWarriors;    // waves and clones of both sides
    std::vector<Warrior*> m_listAttackHeroWarriors;
    std::vector<Warrior*> m_listAttackCampWarriors;
    std::vector<Warrior*> m_listAttackTowerWarriors;
    std::vector<std::pair<Warrior*, HeroReviveTime>> heroWarriorReviveDic;  // in order of death
    std::map<const Warrior*, uint8_t> serverDataDic;  // the table NPC type of towers and camps
    const OppositeFightInfo* m_oppositeFightInfo = nullptr;
    std::unique_ptr<AttackMutualSoldierManager> soldierManager;
    std::unique_ptr<AttackMutualBuildingManager> buildingManager;  // kept until the next set-up
    std::unique_ptr<AttackMutualBuffManager> buffManager;
    bool isWin = false;
    bool setUpFailed = false;  // no lane row: the first check ends the fight as lost
    MatchPlayerInfo m_MatchPlayerInfo;
    std::array<HeroesInfos, 5> m_HeroesInfos{};
    float m_fInitSoldierSpaceTime = 0;
    float m_fPerInitSoldierTime = 0;
    float m_fInitBuffSpaceTime = 0;
    float m_fPerInitBuffTime = 0;
    float m_springInitTime = 0;
    int32_t mySelfKillHeroNum = 0;
    int32_t enemyKillHeroNum = 0;
    int32_t totalTime = 0;  // the fight's length in seconds (the victory panel's fight time)

    // Back to the start (tests).
    static void Reset();

    AttackMutualManager();
    ~AttackMutualManager();
    AttackMutualManager(AttackMutualManager&&) noexcept;
    AttackMutualManager& operator=(AttackMutualManager&&) noexcept;

private:
    const OppositeFightInfo* ChooseLaneRow(int32_t type) const;
    void Subscribe();
    void Unsubscribe();
    bool subscribed = false;
};

}  // namespace game
