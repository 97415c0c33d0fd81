/*
 * Accumulates a wrapped texture offset frame by frame, separately from the base clock, so a reset
 * has to clear both.
 */
#include "platform/kits/NcUvAnimation.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

ENGINE_REGISTER_COMPONENT(kits::NcUvAnimation);

namespace kits {

namespace {
// Into 0..1, so the offset never grows without bound.
float Wrap(float v) {
    // Negative values wrap upwards: -0.25 becomes 0.75.
    const float w = v - std::floor(v);
    // A tiny negative such as -1e-9 rounds to exactly 1 in the subtraction; returning 0 keeps the
    // result below 1.
    return w >= 1.0f ? 0.0f : w;
}
}  // namespace

void NcUvAnimation::ResetAnimation() {
    NcEffectAniBehaviour::ResetAnimation();
    offset_ = engine::Vector2(0, 0);
}

void NcUvAnimation::Deserialize(const engine::Properties& p) {
    NcEffectAniBehaviour::Deserialize(p);
    m_fScrollSpeedX = p.GetFloat("scrollSpeedX", m_fScrollSpeedX);
    m_fScrollSpeedY = p.GetFloat("scrollSpeedY", m_fScrollSpeedY);
}

void NcUvAnimation::Update() {
    NcEffectAniBehaviour::Update();
    const float dt = engine::Time::deltaTime();
    offset_ = engine::Vector2(Wrap(offset_.x + m_fScrollSpeedX * dt), Wrap(offset_.y + m_fScrollSpeedY * dt));
}

}  // namespace kits
