#include "features/pve/DefendManager.h"

#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"

namespace game {

DefendManager& DefendManager::Instance() {
    static DefendManager instance;
    return instance;
}

void DefendManager::Reset() {
    Instance() = DefendManager();
}

void DefendManager::Init() {
    Logger::Log(std::string("DefendManager.Init"));
}

bool DefendManager::FightStateCheckInUpdate() {
    Logger::Log(std::string("DefendManager.FightStateCheckInUpdate"));
    return false;
}

void DefendManager::RequestFightEnd(int64_t fightId) {
    Logger::Log(std::string("DefendManager.RequestFightEnd") + " " + std::to_string(fightId));
}

void DefendManager::Clear() {
    Logger::Log(std::string("DefendManager.Clear"));
}

void DefendManager::ResetHeroPosition(Warrior* warrior) {
    if (!warrior || !warrior->getTroops()) return;
    auto it = heroSpawnPointDic.find(warrior);
    if (it == heroSpawnPointDic.end()) {
        engine::Transform* t = warrior->getTroops()->GetTransform();
        Logger::LogError("heroSpawnPointDic is not include warrior! warrior name: " +
                         (t ? t->gameObject()->name() : std::string()));
        return;
    }
    warrior->getTroops()->updateTargetPos(it->second, true, true);
}

void DefendManager::nextWaveLogic() {
    Logger::Log(std::string("DefendManager.nextWaveLogic"));
}

}  // namespace game
