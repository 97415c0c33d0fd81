#pragma once
// TouchGestures: long taps and swipe starts made from the engine's primary pointer (the mouse or
// the first finger, engine::Input), for screens that react to a finger held or slid anywhere.
//
//   auto* gestures = kits::TouchGestures::instance();
//   gestures->set_enable(true);
//   gestures->set_longTapTime(0.2f);
//   gestures->onLongTap += engine::Delegate<void(const kits::Gesture&)>(this, &SkillBar::OnLongTap);
//
// Rules, checked once a frame on real time (gestures go on while the game is paused):
//   - a press starts a touch at its position; it makes no gesture when the kit is off, or when
//     the UI mode is on and the press lands on a widget collider under the toolkit's event camera;
//   - while the pointer stays within moveTolerance pixels of where it went down, a touch held for
//     longTapTime raises onLongTap in every frame from then until the release;
//   - the first frame it is further away raises onSwipeStart once; that touch makes no long tap;
//   - a release ends the touch (a short tap raises nothing).
// Switching the kit off ends the touch under way.
//
// The instance lives on its own object, "Touch Gestures", kept across scene loads and made on
// first use; its handlers and settings go with it (a fresh test world starts from defaults).
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"

namespace kits {

struct Gesture {
    engine::Vector2 startPosition;  // screen pixels where the touch went down
    engine::Vector2 position;       // screen pixels now
    float actionTime = 0.0f;        // seconds since the touch went down
    int fingerIndex = 0;            // the primary pointer
};

class TouchGestures : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Touch Gestures";

    // The kit's instance, made on first use.
    static TouchGestures* instance();

    // ---- settings ----
    bool enable() const { return enable_; }
    void set_enable(bool on);  // on by default
    bool uiMode() const { return uiMode_; }
    void set_uiMode(bool on) { uiMode_ = on; }  // on by default: touches on widgets are the UI's
    float longTapTime() const { return longTapTime_; }
    void set_longTapTime(float seconds);  // 1 s by default; negatives and NaN refused (logged)
    float moveTolerance() const { return moveTolerance_; }
    void set_moveTolerance(float pixels);  // 15 px by default; negatives and NaN refused (logged)

    // ---- events ----
    engine::Event<void(const Gesture&)> onLongTap;
    engine::Event<void(const Gesture&)> onSwipeStart;

    // ---- state ----
    bool touching() const { return touching_; }  // a touch that can still make gestures

    void Update() override;

private:
    bool enable_ = true;
    bool uiMode_ = true;
    float longTapTime_ = 1.0f;
    float moveTolerance_ = 15.0f;

    bool touching_ = false;
    bool swiped_ = false;
    double downTime_ = 0.0;
    engine::Vector2 start_;
};

}  // namespace kits
