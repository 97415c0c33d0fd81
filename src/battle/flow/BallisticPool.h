#pragma once
// BallisticPool: the battle root's launcher of arrow effects (ranged attacks), at once or after
// a delay of game time; BallisticArrow: the component on an arrow that steers it along an arc
// to its hit point and hands it back to the battle's effects 0.15 s (fixed-step units) after
// it arrived. A delayed launch lives as a coroutine of the pool and is lost with it.
// Main thread only.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"

namespace game {

class BallisticArrow : public engine::Behaviour {
public:
    // Aims a (re)used arrow at a new hit point: flying again, the arc measured from here.
    void SetHitPoint(engine::Vector3 hitPoint);
    void Update() override;

    float m_speed = 8;   // world units per second along the nose
    float m_angle = 40;  // arc angle in degrees
    float m_distanceToTarget = 0;
    engine::Vector3 m_targetPos;
    bool m_reachPoint = false;
    float m_lifeTime = 0;

private:
    // Looks at the hit point, the nose raised in proportion to the distance left.
    void Aim();
};

class BallisticPool : public engine::Behaviour {
public:
    // Launches the arrow effect `name` from position to target now. When the effect has a
    // direct child "effect_<name>_soldier", that child shows exactly when disableSoldier is
    // false. No effect: nothing happens.
    void SetBallistic(const std::string& name, engine::Vector3 position, engine::Vector3 target, float speed,
                      float angle, bool disableSoldier);
    // The same after delayTime seconds of game time.
    void SetDelayBallistic(const std::string& name, engine::Vector3 position, engine::Vector3 target, float speed,
                           float angle, float delayTime, bool disableSoldier);

private:
    engine::Coroutine DelayBallistic(std::string name, engine::Vector3 position, engine::Vector3 target, float speed,
                                     float angle, float delayTime, bool disableSoldier);
};

}  // namespace game
