#pragma once
// PassInitData: builds army records from the start-of-fight reply and the monster table and
// registers them. So far only the calls of the world-map fight's set-up, each logged
// ("PassInitData.<operation> ..."), and the sorts by deployment status; the builders join it
// with the stage battle.
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/WarriorData.h"
#include "platform/engine/Math.h"

namespace game {

struct PassInfo;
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

    static void InitHeroData(engine::Vector3 spawnPos, float spawnRotationY);
    static void InitMonsterData(const std::string& gw, int startArmyId, BATTLE_TYPE battleType, bool async);
};

}  // namespace game
