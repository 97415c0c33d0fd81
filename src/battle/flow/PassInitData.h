#pragma once
// PassInitData: builds army records from the start-of-fight reply and the monster table and
// registers them in the running battle's registry (and the fight record's side lists). Each
// builder logs its call ("PassInitData.<operation> ..."). Stateless; main thread only.
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/WarriorData.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Math.h"

namespace game {

struct PassInfo;
struct PassMonsterInfo;
struct MonsterDetailInfo;
class FightArmyDataInfo;
class WarriorDataVo;

class PassInitData {
public:
    enum class BATTLE_TYPE : int32_t {
        BT_NONE = 0,
        BT_SOLDIER = 1,
        BT_BOSS = 2,
        BT_ATTACKCITY = 3,
        BT_HARD = 4,
        BT_PROTECT = 5,
        BT_SOLDIER_AUTOATTACK = 6,
        BT_DEFENCE = 7,
        BT_ATTACIMUTUAL = 8,
    };

    // One pending monster of a group (the delayed call's argument).
    struct CreateMonsterInfo {
        const PassMonsterInfo* passMonsterInfo = nullptr;  // the wave row, or none
        MonsterDetailInfo const* detailInfo = nullptr;     // the group's member (table store)
        const PassInfo* passInfo = nullptr;                // the stage row
        BATTLE_TYPE battleType = BATTLE_TYPE::BT_NONE;
        MessageDispatcher::LoadMonstersCompleteHandle loadMonstersCompleteHandle;
        bool isEnd = false;  // the last member of its group
    };

    // New lists sorted by deployment status, ascending (equal ones keep their order).
    static std::vector<std::shared_ptr<FightArmyDataInfo>> SortPVEWarriors(
        const std::vector<std::shared_ptr<FightArmyDataInfo>>& list);
    static std::vector<std::shared_ptr<WarriorDataVo>> SortPVPWarriors(
        const std::vector<std::shared_ptr<WarriorDataVo>>& list);

    // One monster record (not registered) from the NPC row with its power factors and its arm
    // row: id "NPC_" + the stage's running monster number, kind by the NPC's boss kind, the
    // NPC's skills at slots 1.., the stage's goal NPC flag, the drop bag of monsterIndex. bag
    // is not read.
    static WarriorData InitSingleMonsterData(int32_t npcNo, ESide side, BATTLE_TYPE battleType, const PassInfo* passInfo,
                                             float x, float y, float z, float spawnRotationY, int32_t monsterIndex,
                                             const std::string& bag, int32_t monsterType, bool autoFight);

    // The player's armies from the first side of the current fight reply (side-0 records, by
    // deployment status): the main army (status 1) at spawnPos, the others around it
    // (RandomSpawnPoint) or, in defence fights (types 10, 12), on the defence points; then the
    // helper group 2 when an army carries it, else 3. An army without a hero row fights on the
    // row defaults (FightDef::BattleHeroRow, warned once).
    static void InitHeroData(engine::Vector3 spawnPos, float spawnRotationY);
    // The monsters of group gw: at once, or (async) member i after i x 0.15 s of game time. The
    // completion handler runs once after the group's last member; a group the table does not
    // know builds nothing, is logged and calls the handler at once, so a wave never waits on it.
    // Without a stage row a default one is used (rotation 90, no goal NPC, power 1).
    static void InitMonsterData(const std::string& gw, int startArmyId, BATTLE_TYPE battleType, bool async,
                                const PassInfo* passInfo = nullptr, const PassMonsterInfo* passMonsterInfo = nullptr,
                                MessageDispatcher::LoadMonstersCompleteHandle loadMonstersCompleteHandle = {});
    // Builds and registers one pending monster: the position by the member's type (1 its own
    // point; 2 and 6 a point drawn from the type's defence points but the last; 5 the first one; none
    // at all: (0, 0, 0), logged), the monster index (+ 100 x wave in training fights), the wave,
    // the appearance effect, and after the last member the completion handler and the wave's
    // story point (not in a replay: "FloatStoryPanel" while a boss stands, else the fight
    // pauses under "StoryPanel").
    static void OnCreateMonster(const CreateMonsterInfo& info);

private:
    static void ShowWaveStory(const CreateMonsterInfo& info);
};

// Places the armies around a spawn point: odd i to the left (x - 3), even to the right;
// i below 3 in front (z + 3), else behind; always on the ground.
class RandomSpawnPoint {
public:
    static engine::Vector3 GetSpawnPoint(engine::Vector3 origin, int i);
};

}  // namespace game
