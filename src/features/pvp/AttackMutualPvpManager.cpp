#include "features/pvp/AttackMutualPvpManager.h"

#include "core/Logger.h"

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

}  // namespace game
