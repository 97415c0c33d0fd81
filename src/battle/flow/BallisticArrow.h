#pragma once
// BallisticArrow: steers an arrow effect each frame. It looks at its hit point and raises its
// nose by a share of m_angle that shrinks with the remaining distance (m_angle - 2 degrees at
// launch), so it climbs first and comes down onto the point; it moves along its own nose at
// m_speed. It has arrived when a step would pass the point or it is within 1.5 of it; after
// more than 0.15 s counted in fixed time steps (one per frame) it goes back to the Attack
// effect pool. SetHitPoint restarts a reused arrow. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace game {

class BallisticArrow : public engine::Behaviour {
public:
    static constexpr float kReachDistance = 1.5f;  // nearer than this counts as arrived
    static constexpr float kStayTime = 0.15f;      // shown at the point before it goes back

    float m_speed = 8;
    float m_angle = 40;
    float m_distanceToTarget = 0;
    engine::Vector3 m_targetPos;
    bool m_reachPoint = false;
    float m_lifeTime = 0;

    void SetHitPoint(engine::Vector3 hitPoint);
    void Update() override;

private:
    void Aim();  // look at the hit point, then the pitch for the remaining distance
};

}  // namespace game
