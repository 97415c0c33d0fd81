/*
 * Holds the fade's opacity and works out the covered area from the current screen size on each
 * call.
 */
#include "platform/kits/FadeOverlay.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"

namespace kits {

ENGINE_REGISTER_COMPONENT(kits::FadeOverlay);

void FadeOverlay::set_alpha(float alpha) {
    // Must come before the clamp: both its comparisons are false for NaN, which would then be
    // stored.
    if (std::isnan(alpha)) {
        engine::Debug::LogError("FadeOverlay: alpha NaN refused");
        return;
    }
    alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
}

engine::Rect FadeOverlay::pixelRect() const {
    return engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height()));
}

}  // namespace kits
