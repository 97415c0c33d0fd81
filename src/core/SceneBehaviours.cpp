/*
 * Controls how long objects stay around: one behaviour carries its object through scene loads, two
 * others count frame time down in Update and then deactivate or destroy it.
 */
#include "core/SceneBehaviours.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DontDestroyOnLoad);
ENGINE_REGISTER_COMPONENT(DontResetUIDepth);
ENGINE_REGISTER_COMPONENT(AutoDisable);
ENGINE_REGISTER_COMPONENT(AutoDistory);
ENGINE_REGISTER_COMPONENT(ControlsInfoCollector);
ENGINE_REGISTER_COMPONENT(DebugDraw);
ENGINE_REGISTER_COMPONENT(UICollectorBridge);
ENGINE_REGISTER_COMPONENT(UICollectorConstructor);

void DontDestroyOnLoad::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void AutoDisable::Update() {
    // Zero or less means unarmed, so the default 0 never deactivates the object.
    if (time <= 0.0f) return;
    time -= engine::Time::deltaTime();
    if (time <= 0.0f) gameObject()->SetActive(false);
}

void AutoDisable::Deserialize(const engine::Properties& properties) {
    time = properties.GetFloat("time", time);
}

void AutoDistory::Deserialize(const engine::Properties& properties) {
    distoryTime = properties.GetFloat("distoryTime", distoryTime);
}

void AutoDistory::Update() {
    distoryTime -= engine::Time::deltaTime();
    // There is no unarmed state here: a start value of 0 destroys the object on the first Update
    // with a positive delta.
    if (distoryTime < 0.0f) engine::Destroy(gameObject());
}

}  // namespace game
