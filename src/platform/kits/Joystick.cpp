/*
 * Turns a press on the control into a drag vector, a knob position and two axis values. OnPress
 * starts a touch and Update then follows that finger; each movement runs UpdateDelta before
 * ApplyKnob, because the knob is placed from the offset the step leaves behind. A release, a lost
 * pointer or disabling the control ends in EndTouch, which zeroes the drag. The controls share one
 * name registry and one installed drag step.
 */
#include "platform/kits/Joystick.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"

namespace kits {

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(VCAnalogJoystickBase);

namespace {

// Controls from Awake to OnDestroy: a control switched off is still found by name.
std::vector<engine::Ref<VCAnalogJoystickBase>>& Controls() {
    static std::vector<engine::Ref<VCAnalogJoystickBase>> controls;
    return controls;
}

VCAnalogJoystickBase::UpdateDeltaStep& InstalledStep() {
    static VCAnalogJoystickBase::UpdateDeltaStep step;
    return step;
}

}  // namespace

VCAnalogJoystickBase* VCAnalogJoystickBase::GetInstance(std::string_view name) {
    // With duplicate names the control that woke first wins; references whose control is gone are
    // skipped.
    for (auto& c : Controls())
        if (c && c->vcName == name) return c.get();
    return nullptr;
}

float VCAnalogJoystickBase::AxisX() const {
    if (!_touch.active || dragDeltaMagnitudeMaxPixels <= 0.0f) return 0.0f;
    // The clamp matters when an installed step leaves the drag longer than the radius; the test
    // above also keeps a zero radius out of the division.
    return engine::Mathf::Clamp(_deltaPixels.x / dragDeltaMagnitudeMaxPixels, -1.0f, 1.0f);
}

float VCAnalogJoystickBase::AxisY() const {
    if (!_touch.active || dragDeltaMagnitudeMaxPixels <= 0.0f) return 0.0f;
    return engine::Mathf::Clamp(_deltaPixels.y / dragDeltaMagnitudeMaxPixels, -1.0f, 1.0f);
}

void VCAnalogJoystickBase::SetPosition(engine::GameObject* go, const Vector3& pos) {
    if (go != nullptr) go->transform()->set_localPosition(pos);
}

void VCAnalogJoystickBase::SetUpdateDeltaStep(UpdateDeltaStep step) { InstalledStep() = std::move(step); }

void VCAnalogJoystickBase::UpdateDelta() {
    // An empty std::function tests false, which selects the kit's step.
    if (const UpdateDeltaStep& step = InstalledStep()) step(*this);
    else KitUpdateDelta();
}

void VCAnalogJoystickBase::KitUpdateDelta() {
    _deltaPixels = _touch.position - _touchOriginScreen;
    _deltaPixels.x *= dragScaleFactor.x;
    _deltaPixels.y *= dragScaleFactor.y;
    // Past the rim the direction is kept and the length cut: with radius 60, a scaled drag of
    // (120, 90) has length 150 and becomes (48, 36), so the axes read 0.8 and 0.6.
    if (_deltaPixels.sqrMagnitude() > _dragDeltaMagnitudeMaxSq)
        _deltaPixels = _deltaPixels.normalized() * dragDeltaMagnitudeMaxPixels;
    _movingPartOffset = _deltaPixels;
}

void VCAnalogJoystickBase::Awake() {
    // Squared once here for KitUpdateDelta's rim test, while the axes and ApplyKnob read the
    // radius itself each time.
    _dragDeltaMagnitudeMaxSq = dragDeltaMagnitudeMaxPixels * dragDeltaMagnitudeMaxPixels;
    if (basePart) _movingPartOrigin = basePart->transform()->localPosition();
    Controls().emplace_back(this);
}

void VCAnalogJoystickBase::OnDestroy() {
    auto& c = Controls();
    c.erase(std::remove_if(c.begin(), c.end(), [this](const auto& r) { return !r || r.get() == this; }), c.end());
}

void VCAnalogJoystickBase::OnDisable() { EndTouch(); }

void VCAnalogJoystickBase::StartTouch(int id, const Vector2& position) {
    _colliderCamera = engine::Ref<widgets::UICamera>(widgets::UICamera::current() != nullptr ? widgets::UICamera::current()
                                                                                          : widgets::UICamera::mainCamera());
    _touch.id = id;
    _touch.active = true;
    _touch.position = position;
    // With a base and a camera the drag counts from the base, so an off-centre press deflects at
    // once: base at x 100, press at x 130, scale 1 and radius 60 give AxisX 0.5. Otherwise it
    // counts from the press point and starts at zero.
    if (basePart && _colliderCamera) {
        const Vector3 world = basePart->transform()->position();
        _touchOrigin = _colliderCamera->WorldToViewportPoint(world);
        _touchOriginScreen = _colliderCamera->WorldToScreenPoint(world);
        _movingPartOrigin = basePart->transform()->localPosition();
    } else {
        _touchOriginScreen = position;
    }
    UpdateDelta();
    ApplyKnob();
}

void VCAnalogJoystickBase::EndTouch() {
    _touch.active = false;
    _deltaPixels = Vector2(0, 0);
    _movingPartOffset = Vector2(0, 0);
    ApplyKnob();
}

void VCAnalogJoystickBase::ApplyKnob() {
    if (!movingPart) return;
    // The knob shows the drag, never past the rim.
    Vector2 o = _movingPartOffset;
    if (o.sqrMagnitude() > dragDeltaMagnitudeMaxPixels * dragDeltaMagnitudeMaxPixels) o = o.normalized() * dragDeltaMagnitudeMaxPixels;
    // Only x and y follow the drag; the knob keeps its own z.
    movingPart->transform()->set_localPosition(Vector3(o.x, o.y, movingPart->transform()->localPosition().z));
}

void VCAnalogJoystickBase::Update() {
    if (!_touch.active) return;
    widgets::UICamera::MouseOrTouch* t = widgets::UICamera::GetTouch(_touch.id);
    // Ends the touch even when no release reaches OnPress.
    if (t == nullptr || !t->isDown) {
        EndTouch();
        return;
    }
    // The drag step runs when the finger moves, as a drag event would.
    if (t->pos == _touch.position) return;
    // Stored before the step runs, since the step measures the drag from it.
    _touch.position = t->pos;
    UpdateDelta();
    ApplyKnob();
}

void VCAnalogJoystickBase::OnPress(bool isPressed) {
    if (isPressed) {
        // A second finger cannot take over a held stick, and below, only the finger that started
        // the touch can release it.
        if (!_touch.active && widgets::UICamera::currentTouch() != nullptr)
            StartTouch(widgets::UICamera::currentTouchID(), widgets::UICamera::currentTouch()->pos);
    } else if (_touch.active && widgets::UICamera::currentTouchID() == _touch.id) {
        EndTouch();
    }
}

void VCAnalogJoystickBase::Deserialize(const engine::Properties& p) {
    vcName = p.GetString("vcName", vcName);
    // A missing key leaves the reference already set in place.
    if (p.Has("basePart")) basePart = engine::Ref<engine::GameObject>(p.GetGameObject("basePart"));
    if (p.Has("movingPart")) movingPart = engine::Ref<engine::GameObject>(p.GetGameObject("movingPart"));
    dragScaleFactor = p.GetVector2("dragScaleFactor", dragScaleFactor);
    dragDeltaMagnitudeMaxPixels = p.GetFloat("dragDeltaMagnitudeMaxPixels", dragDeltaMagnitudeMaxPixels);
}

void VCAnalogJoystickBase::OnCloned(const engine::CloneContext& context) {
    basePart = context.Map(basePart);
    movingPart = context.Map(movingPart);
}

}  // namespace kits
