#include "core/SceneBehaviours.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DontDestroyOnLoad);
ENGINE_REGISTER_COMPONENT(DontResetUIDepth);
ENGINE_REGISTER_COMPONENT(AutoDisable);
ENGINE_REGISTER_COMPONENT(AutoDistory);

void DontDestroyOnLoad::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void AutoDisable::Update() {
    if (time <= 0.0f) return;
    time -= engine::Time::deltaTime();
    if (time <= 0.0f) gameObject()->SetActive(false);
}

void AutoDistory::Update() {
    distoryTime -= engine::Time::deltaTime();
    if (distoryTime < 0.0f) engine::Destroy(gameObject());
}

}  // namespace game
