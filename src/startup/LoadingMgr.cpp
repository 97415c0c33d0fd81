#include "startup/LoadingMgr.h"

#include "core/SceneBehaviours.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/LoadingPanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LoadingMgr);

namespace {
LoadingMgr* gInstance = nullptr;
}

LoadingMgr* LoadingMgr::Instance() {
    if (gInstance && !gInstance->IsDestroyed()) return gInstance;
    gInstance = nullptr;
    engine::GameObject* go = engine::GameObject::Create("LoadingMgr");
    go->AddComponent<DontDestroyOnLoad>();
    go->AddComponent<LoadingMgr>();  // Awake sets the instance
    return gInstance;
}

void LoadingMgr::Awake() {
    gInstance = this;
}

void LoadingMgr::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void LoadingMgr::UpdateLoadingInfosProgress(float progress) {
    LoadingPanel* panel = loadingPanel.get();
    if (!panel) {
        loadingPanel.reset();
        return;
    }
    panel->UpdateOnlySlider(progress);
}

}  // namespace game
