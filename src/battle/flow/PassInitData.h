#pragma once
// PassInitData: builds army records from the start-of-fight reply and the monster table and
// registers them. So far only the calls of the world-map fight's set-up, each logged
// ("PassInitData.<operation> ..."); the builders join it with the stage battle.
#include <string>

#include "platform/engine/Math.h"

namespace game {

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

    static void InitHeroData(engine::Vector3 spawnPos, float spawnRotationY);
    static void InitMonsterData(const std::string& gw, int startArmyId, BATTLE_TYPE battleType, bool async);
};

}  // namespace game
