#include "platform/kits/TouchGestures.h"

#include <cmath>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UICamera.h"

namespace kits {

ENGINE_REGISTER_COMPONENT(kits::TouchGestures);

namespace {

// Frame times add up in floats: a hold that reaches its time within this is counted as reached.
constexpr double kTimeSlack = 1e-5;

engine::Ref<TouchGestures>& Instance() {
    static engine::Ref<TouchGestures> instance;
    return instance;
}

}  // namespace

TouchGestures* TouchGestures::instance() {
    TouchGestures* kit = Instance().get();
    if (kit != nullptr && !kit->IsPendingDestroy()) return kit;
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(go);
    kit = go->AddComponent<TouchGestures>();
    Instance() = kit;
    return kit;
}

void TouchGestures::set_enable(bool on) {
    enable_ = on;
    if (!on) touching_ = false;
}

void TouchGestures::set_longTapTime(float seconds) {
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        engine::Debug::LogWarning("TouchGestures: long-tap time " + std::to_string(seconds) + " refused");
        return;
    }
    longTapTime_ = seconds;
}

void TouchGestures::set_moveTolerance(float pixels) {
    if (!(pixels >= 0.0f) || !std::isfinite(pixels)) {
        engine::Debug::LogWarning("TouchGestures: move tolerance " + std::to_string(pixels) + " refused");
        return;
    }
    moveTolerance_ = pixels;
}

void TouchGestures::Update() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 now(mouse.x, mouse.y);
    if (engine::Input::GetMouseButtonDown(0) && enable_) {
        // A touch whose press lands on a widget belongs to the UI while the UI mode is on.
        touching_ = !(uiMode_ && widgets::UICamera::Raycast(now) != nullptr);
        swiped_ = false;
        downTime_ = engine::Time::unscaledTimeAsDouble();
        start_ = now;
    }
    if (!touching_) return;
    if (!engine::Input::GetMouseButton(0)) {  // released (also a press and release in one frame)
        touching_ = false;
        return;
    }
    Gesture g;
    g.startPosition = start_;
    g.position = now;
    g.actionTime = static_cast<float>(engine::Time::unscaledTimeAsDouble() - downTime_);
    if (!swiped_ && engine::Vector2::Distance(start_, now) > moveTolerance_) {
        swiped_ = true;
        onSwipeStart.Invoke(g);
    }
    if (!swiped_ && g.actionTime + kTimeSlack >= longTapTime_) onLongTap.Invoke(g);
}

}  // namespace kits
