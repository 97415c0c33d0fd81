#include "battle/flow/PassInitData.h"

#include "core/Logger.h"

namespace game {

void PassInitData::InitHeroData(engine::Vector3 spawnPos, float spawnRotationY) {
    Logger::Log("PassInitData.InitHeroData (" + std::to_string(spawnPos.x) + ", " + std::to_string(spawnPos.y) + ", " +
                std::to_string(spawnPos.z) + ") " + std::to_string(spawnRotationY));
}

void PassInitData::InitMonsterData(const std::string& gw, int startArmyId, BATTLE_TYPE battleType, bool async) {
    (void)startArmyId;
    Logger::Log("PassInitData.InitMonsterData " + gw + " " + std::to_string(static_cast<int>(battleType)) +
                (async ? " async" : ""));
}

}  // namespace game
