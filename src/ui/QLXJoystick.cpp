/*
 * Polls the kit's stick once per frame, turns its axes into move events through a small state
 * machine, and supplies the drag step that the kit calls back. The stick is looked up lazily by
 * joystick(), which both Update and SetEnabled go through, so a stick that appears later is still
 * picked up.
 */
#include "ui/QLXJoystick.h"

#include "model/CommonData.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Joystick.h"
#include "platform/widgets/UICamera.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(QLXJoystick);

namespace {
engine::Ref<QLXJoystick>& Instance() {
    static engine::Ref<QLXJoystick> s_instance;
    return s_instance;
}
}  // namespace

QLXJoystick* QLXJoystick::instance() { return Instance().get(); }

void QLXJoystick::Awake() {
    Instance() = engine::Ref<QLXJoystick>(this);
    kits::VCAnalogJoystickBase::SetUpdateDeltaStep(&QLXJoystick::UpdateDelta);
}

kits::VCAnalogJoystickBase* QLXJoystick::joystick() {
    if (!m_joystick) {
        if (kits::VCAnalogJoystickBase* found = kits::VCAnalogJoystickBase::GetInstance("stick")) {
            m_joystick = engine::Ref<kits::VCAnalogJoystickBase>(found);
            joystickGo = engine::Ref<engine::GameObject>(found->gameObject());
            // Must follow the assignment of m_joystick: SetEnabled calls joystick() again, and
            // with the reference still empty the two would recurse without end.
            SetEnabled(false);
        }
    }
    return m_joystick.get();
}

void QLXJoystick::SetEnabled(bool enabled) {
    if (isDestroied || joystick() == nullptr) return;
    m_IsEnable = enabled;
    if (joystickGo) joystickGo->SetActive(enabled);
}

void QLXJoystick::Update() {
    kits::VCAnalogJoystickBase* stick = joystick();
    if (stick == nullptr || !m_IsEnable) return;
    const float x = stick->AxisX();
    const float y = stick->AxisY();
    if (engine::Mathf::Approximately(x, 0.0f) && engine::Mathf::Approximately(y, 0.0f)) {
        if (state != State::IDLE) {
            state = State::IDLE;
            onMoveEnd.Invoke();
        }
        return;
    }
    // For x values 0.4, 0.5, 0 in successive frames this gives start, moving(0.5), end. The first
    // deflection is not passed on, and a one-frame flick gives a start and an end with no move
    // between.
    switch (state) {
        case State::IDLE:
            state = State::START;
            onMoveStart.Invoke();
            break;
        case State::START:
            state = State::MOVING;
            onMoving.Invoke(x, y);
            break;
        case State::MOVING:
            onMoving.Invoke(x, y);
            break;
        case State::END:
            break;
    }
}

void QLXJoystick::OnDestroy() {
    // GlobalData::ApplicationIsQuit is the application's quit request.
    if (!engine::Application::quitRequested()) isDestroied = true;
}

void QLXJoystick::UpdateDelta(kits::VCAnalogJoystickBase& s) {
    s._deltaPixels = s._touch.position - s._touchOriginScreen;
    s._deltaPixels.x *= s.dragScaleFactor.x;
    s._deltaPixels.y *= s.dragScaleFactor.y;
    // Compares squares to spare a root, so _dragDeltaMagnitudeMaxSq has to be the square of
    // dragDeltaMagnitudeMaxPixels.
    if (s._deltaPixels.sqrMagnitude() > s._dragDeltaMagnitudeMaxSq) {
        // With a limit of 50 and a drag of (60, 80), the length is 100 and n is (0.6, 0.8).
        // Locked, the drag becomes (30, 40); unlocked, the base moves by the excess of (30, 40).
        const Vector2 n = s._deltaPixels.normalized();
        if (CommonData::Instance().get_m_lockJoystick()) {
            s._deltaPixels = n * s.dragDeltaMagnitudeMaxPixels;
        } else if (s.basePart) {
            // The base follows the finger by what lies past the rim; the drag of this frame
            // stays as measured.
            const Vector2 excess = n * (s._deltaPixels.magnitude() - s.dragDeltaMagnitudeMaxPixels);
            engine::Transform* base = s.basePart->transform();
            s.SetPosition(s.basePart.get(), Vector3(s._movingPartOrigin.x + excess.x, s._movingPartOrigin.y + excess.y, base->position().z));
            if (widgets::UICamera* cam = s._colliderCamera.get()) {
                // The touch origin moves along with the base; otherwise the next drag would be
                // measured from the old centre and push the base again.
                s._touchOrigin = cam->WorldToViewportPoint(base->position());
                s._touchOriginScreen = cam->WorldToScreenPoint(base->position());
            }
            s._movingPartOrigin = base->localPosition();
        }
    }
    s._movingPartOffset = s._deltaPixels;
}

}  // namespace game
