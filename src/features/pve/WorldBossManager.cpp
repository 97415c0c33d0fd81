#include "features/pve/WorldBossManager.h"

#include "core/Logger.h"

namespace game {

WorldBossManager& WorldBossManager::get_Instance() {
    static WorldBossManager instance;
    return instance;
}

void WorldBossManager::Reset() {
    get_Instance() = WorldBossManager();
}

void WorldBossManager::Init() {
    Logger::Log(std::string("WorldBossManager.Init"));
}

bool WorldBossManager::FightStateCheckInUpdate() {
    Logger::Log(std::string("WorldBossManager.FightStateCheckInUpdate"));
    return false;
}

bool WorldBossManager::FightTimeCheckOver() {
    Logger::Log(std::string("WorldBossManager.FightTimeCheckOver"));
    return false;
}

void WorldBossManager::RequestFightEnd() {
    Logger::Log(std::string("WorldBossManager.RequestFightEnd"));
}

void WorldBossManager::Clear() {
    Logger::Log(std::string("WorldBossManager.Clear"));
}

}  // namespace game
