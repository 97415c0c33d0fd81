#pragma once
// FadeOverlay: the full-screen overlay of the screen fade (Tween::CameraFadeAdd). Headless it is
// a colour over the whole screen, drawn above every camera; tests read its alpha. It lives on its
// own root object, "Screen Fade", which a scene change destroys like any other.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace kits {

class FadeOverlay : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Screen Fade";
    static constexpr int kDepth = 1000000;  // above every camera and panel

    float alpha() const { return alpha_; }
    void set_alpha(float alpha);  // clamped to 0..1; NaN is refused (logged)
    // Black with the overlay's alpha.
    engine::Color color() const { return engine::Color(0.0f, 0.0f, 0.0f, alpha_); }
    // The screen in pixels that the overlay covers (the whole screen now).
    engine::Rect pixelRect() const;

private:
    float alpha_ = 0.0f;
};

}  // namespace kits
