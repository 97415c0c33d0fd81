#include "battle/flow/PassInitData.h"

#include <algorithm>

#include "core/Logger.h"
#include "protocol/fight/FightServerRecords.h"
#include "protocol/pve/FightArmyRecords.h"

namespace game {

std::vector<std::shared_ptr<FightArmyDataInfo>> PassInitData::SortPVEWarriors(
    const std::vector<std::shared_ptr<FightArmyDataInfo>>& list) {
    auto sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->getDeployStatus() < b->getDeployStatus(); });
    return sorted;
}

std::vector<std::shared_ptr<WarriorDataVo>> PassInitData::SortPVPWarriors(
    const std::vector<std::shared_ptr<WarriorDataVo>>& list) {
    auto sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->getDeployStatus() < b->getDeployStatus(); });
    return sorted;
}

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
