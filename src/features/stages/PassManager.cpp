#include "features/stages/PassManager.h"

#include "core/Logger.h"

namespace game {

PassManager& PassManager::Instance() {
    static PassManager instance;
    return instance;
}

void PassManager::Reset() {
    Instance() = PassManager();
}

void PassManager::Init(InitEnd end) {
    Logger::Log("PassManager.Init");
    initEnd = std::move(end);
}

PassManager::PassResult PassManager::GetPassResult() {
    Logger::Log("PassManager.GetPassResult");
    return passResult;
}

void PassManager::BattleEnd() {
    Logger::Log("PassManager.BattleEnd");
}

void PassManager::Release() {
    Logger::Log("PassManager.Release");
    Instance().initEnd = nullptr;
}

}  // namespace game
