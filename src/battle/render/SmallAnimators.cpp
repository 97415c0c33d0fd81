/*
 * Moves or spins an object, or drives its particle emitter, a little on each frame. No component
 * here refers to another; each works from its own fields, which Deserialize can fill from prefab
 * properties except in the fixed spinner. Two depend on call order: the mover must wake before it
 * is enabled, and the emitter ramp must start before it updates, because the later calls use
 * values the earlier ones recorded.
 */
#include "battle/render/SmallAnimators.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RotateAnim);
ENGINE_REGISTER_COMPONENT(rotateThis);
ENGINE_REGISTER_COMPONENT(moveThis);
ENGINE_REGISTER_COMPONENT(rampDownParticle);

void RotateAnim::Update() { transform()->Rotate(0.0f, 0.0f, 1.0f); }

void rotateThis::Update() {
    const float dt = engine::Time::deltaTime();
    transform()->Rotate(rotationSpeedX * dt, rotationSpeedY * dt, rotationSpeedZ * dt);
}

// The current field value is passed as the fallback, so a property left out keeps the default from
// the class.
void rotateThis::Deserialize(const engine::Properties& p) {
    rotationSpeedX = p.GetFloat("rotationSpeedX", rotationSpeedX);
    rotationSpeedY = p.GetFloat("rotationSpeedY", rotationSpeedY);
    rotationSpeedZ = p.GetFloat("rotationSpeedZ", rotationSpeedZ);
}

// Recorded here because OnEnable writes v back; without it the first enabling would move the
// object to zero.
void moveThis::Awake() { v = transform()->localPosition(); }

void moveThis::OnEnable() {
    transform()->set_localPosition(v);
    newTime = engine::Time::time();
}

void moveThis::Update() {
    // The clock restarts in OnEnable, so switching the object off and on replays the move. At the
    // default speed of 1 on y it travels about 2.5 units.
    if (engine::Time::time() - newTime >= kMoveSeconds) return;
    const float dt = engine::Time::deltaTime();
    transform()->Translate({translationSpeedX * dt, translationSpeedY * dt, translationSpeedZ * dt});
}

void moveThis::Deserialize(const engine::Properties& p) {
    translationSpeedX = p.GetFloat("translationSpeedX", translationSpeedX);
    translationSpeedY = p.GetFloat("translationSpeedY", translationSpeedY);
    translationSpeedZ = p.GetFloat("translationSpeedZ", translationSpeedZ);
}

void rampDownParticle::Start() {
    if (auto* emitter = GetComponent<engine::ParticleEmitter>()) {
        origMinEmission = emitter->minEmission;
        origMaxEmission = emitter->maxEmission;
        emitter->emit = false;
    }
}

void rampDownParticle::Update() {
    engine::ParticleEmitter* emitter = GetComponent<engine::ParticleEmitter>();
    if (!emitter) return;
    const float dt = engine::Time::deltaTime();
    // With delayTime 1 and delayPlusTime 2, emission starts after about 1 s, and delayTime runs on
    // to -2 before the ramp begins at about 3 s.
    if (delayTime + delayPlusTime > 0.0f) delayTime -= dt;
    if (delayTime <= 0.0f) emitter->emit = true;
    if (delayTime + delayPlusTime > 0.0f) return;
    // The factor is seconds left, not a fraction: a rampDownTime of 2 starts at twice the recorded
    // rates, passes them with 1 s left and ends at 0.
    emitter->minEmission = rampDownTime * origMinEmission;
    emitter->maxEmission = rampDownTime * origMaxEmission;
    rampDownTime = std::max(0.0f, rampDownTime - dt);
}

void rampDownParticle::Deserialize(const engine::Properties& p) {
    delayTime = p.GetFloat("delayTime", delayTime);
    delayPlusTime = p.GetFloat("delayPlusTime", delayPlusTime);
    rampDownTime = p.GetFloat("rampDownTime", rampDownTime);
}

}  // namespace game
