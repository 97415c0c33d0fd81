#include "features/pvp/AttackMutualPvpManager.h"

#include "core/Logger.h"
#include "protocol/team/TeamBattleRecords.h"

namespace game {

void AttackMutualPvpManager::Init(const std::string& npcGwNo) {
    Logger::Log(std::string("AttackMutualPvpManager.Init") + " " + npcGwNo);
}

void AttackMutualPvpManager::CheckFightState() {
    Logger::Log(std::string("AttackMutualPvpManager.CheckFightState"));
}

void AttackMutualPvpManager::Clear() {
    Logger::Log(std::string("AttackMutualPvpManager.Clear"));
}

void AttackMutualPvpManager::BuffRefresh(const SceneItemVo& item) {
    Logger::Log("AttackMutualPvpManager.BuffRefresh " + std::to_string(item.getObjId()));
}

}  // namespace game
