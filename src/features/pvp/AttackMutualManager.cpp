#include "features/pvp/AttackMutualManager.h"

#include "core/Logger.h"

namespace game {

AttackMutualManager& AttackMutualManager::get_Instance() {
    static AttackMutualManager instance;
    return instance;
}

void AttackMutualManager::Reset() {
    get_Instance() = AttackMutualManager();
}

void AttackMutualManager::InitSceneElement() {
    Logger::Log(std::string("AttackMutualManager.InitSceneElement"));
}

bool AttackMutualManager::CheckFightTime() {
    Logger::Log(std::string("AttackMutualManager.CheckFightTime"));
    return true;  // undecided: time left, fight going on
}

bool AttackMutualManager::CheckFightState() {
    Logger::Log(std::string("AttackMutualManager.CheckFightState"));
    return true;  // undecided: time left, fight going on
}

void AttackMutualManager::RequestFightEnd(int64_t fightId, bool timeOver) {
    Logger::Log(std::string("AttackMutualManager.RequestFightEnd") + " " + std::to_string(fightId) + (timeOver ? " true" : " false"));
}

void AttackMutualManager::Clear() {
    Logger::Log(std::string("AttackMutualManager.Clear"));
}

}  // namespace game
