#include "battle/flow/BattleCameraManager.h"

#include "battle/flow/FightMain.h"
#include "battle/render/GraphicsQualityManager.h"
#include "core/Logger.h"
#include "platform/engine/Time.h"
#include "startup/ResourcesManager.h"

namespace game {

void BattleCameraManager::Create(BattleCameraMode startMode) {
    mode = startMode;
    createBattleCamera();
}

void BattleCameraManager::createBattleCamera() {
    engine::GameObject* root = engine::GameObject::Create("BattleCameraRoot");
    engine::GameObject* camera = ResourcesManager::get_Instance().InstantiateUnitPrefab("BattleCamera");
    if (!camera) {
        Logger::LogError("no battle camera prefab \"BattleCamera\"");
        camera = engine::GameObject::Create("BattleCamera");
    }
    battleCameraGO = camera;
    camera->transform()->SetParent(root->transform(), false);
    camera->transform()->set_localPosition(engine::Vector3::zero);
    battleCamera = camera->AddComponent<BattleCamera>();
    if (FightMain* fight = FightMain::s_instance())
        if (Warrior* selected = fight->getBattleWarriors().get_SelectedWarrior()) battleCamera->setFollowWarrior(selected);
    if (GraphicsQualityManager* quality = GraphicsQualityManager::instance())
        mode = static_cast<BattleCameraMode>(quality->battleCameraMode());
    SetOffsets();
}

void BattleCameraManager::SetOffsets() {
    if (!battleCamera) return;
    if (mode == BattleCameraMode::Feature) {
        battleCamera->positionOffset = engine::Vector3(0, 9, -18);
        battleCamera->lookAtOffset = engine::Vector3(0, 0, 11);
    } else {
        battleCamera->positionOffset = engine::Vector3(0, 13, -21);
        battleCamera->lookAtOffset = engine::Vector3(0, 0, 1.5f);
    }
}

void BattleCameraManager::changeMode() {
    mode = mode == BattleCameraMode::Feature ? BattleCameraMode::Global : BattleCameraMode::Feature;
    SetOffsets();
    engine::Time::set_timeScale(1.0f);
    if (battleCamera) battleCamera->state = BattleCameraState::ChangeView;
}

}  // namespace game
