/*
 * Turns the shared animation clock into a 0 to 1 progress value.
 */
#include "platform/kits/NcCurveAnimation.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(kits::NcCurveAnimation);

namespace kits {

float NcCurveAnimation::GetElapsedRate() const {
    const float t = animationTime();
    if (t <= m_fDelayTime) return 0.0f;
    // Reached only after the delay; avoids dividing by zero below.
    if (m_fDurationTime <= 0.0f) return 1.0f;
    return std::min(1.0f, (t - m_fDelayTime) / m_fDurationTime);
}

}  // namespace kits
