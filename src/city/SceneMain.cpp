#include "city/SceneMain.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneMain);

namespace {
SceneMain* gInstance = nullptr;
}

SceneMain* SceneMain::Instance() {
    return gInstance;
}

void SceneMain::Awake() {
    gInstance = this;
}

void SceneMain::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
