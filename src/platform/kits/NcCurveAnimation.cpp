#include "platform/kits/NcCurveAnimation.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

ENGINE_REGISTER_COMPONENT(kits::NcCurveAnimation);

namespace kits {

void NcCurveAnimation::ResetAnimation() {
    elapsed_ = 0.0f;
}

float NcCurveAnimation::GetElapsedRate() const {
    if (elapsed_ <= m_fDelayTime) return 0.0f;
    if (m_fDurationTime <= 0.0f) return 1.0f;
    return std::min(1.0f, (elapsed_ - m_fDelayTime) / m_fDurationTime);
}

void NcCurveAnimation::Update() {
    if (finished()) return;
    elapsed_ += engine::Time::deltaTime();
}

}  // namespace kits
