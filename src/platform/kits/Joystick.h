#pragma once
// kits::VCAnalogJoystickBase: the on-screen analog joystick of the virtual controls kit.
//
// A control is found by its name (`vcName`, GetInstance). It sits on an object with a collider
// that the UI camera hits; a press there starts its touch, and while the finger is down the
// control follows that pointer of the UI camera, running the drag step in each frame in which
// the finger moved (no drag threshold: the smallest deflection counts). The drag is measured from the base's screen point; the knob (the moving
// part) shows it, and the axes are the drag over the maximum radius, each in -1..1.
//
// The drag step UpdateDelta is replaceable (SetUpdateDeltaStep): an application may change how
// a drag past the rim is treated. The kit's own step cuts the drag to the rim.
//
// Switching the control's object off ends its touch: the axes read 0 while it is off.
//
// Prefab properties: "vcName", "basePart", "movingPart" (references), "dragScaleFactor"
// [x, y], "dragDeltaMagnitudeMaxPixels".
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/widgets/UIEvents.h"

namespace widgets {
class UICamera;
}

namespace kits {

class VCAnalogJoystickBase : public engine::Behaviour, public widgets::UIEventHandler {
public:
    // The finger driving the stick.
    struct Touch {
        int id = 0;
        bool active = false;
        engine::Vector2 position;  // screen point
    };
    using UpdateDeltaStep = std::function<void(VCAnalogJoystickBase&)>;

    std::string vcName;
    engine::Ref<engine::GameObject> basePart;
    engine::Ref<engine::GameObject> movingPart;
    engine::Vector2 dragScaleFactor{1.0f, 1.0f};
    float dragDeltaMagnitudeMaxPixels = 60.0f;

    // ---- state (read and written by drag steps) ----
    Touch _touch;
    engine::Vector2 _touchOriginScreen;   // screen point the drag is measured from
    engine::Vector3 _touchOrigin;         // the same point in viewport space
    engine::Vector2 _deltaPixels;         // the drag
    float _dragDeltaMagnitudeMaxSq = 3600.0f;
    engine::Vector3 _movingPartOrigin;    // rest position of the base (local)
    engine::Ref<widgets::UICamera> _colliderCamera;
    engine::Vector2 _movingPartOffset;    // the knob's offset

    // The control named vcName (switched off or not), or nullptr.
    static VCAnalogJoystickBase* GetInstance(std::string_view name);

    // The drag over the maximum radius, -1..1; 0 while no finger is down.
    float AxisX() const;
    float AxisY() const;

    // Places a part of the control (local position; the moving part is a child of the base).
    virtual void SetPosition(engine::GameObject* go, const engine::Vector3& pos);

    // The drag step: the installed one, else the kit's own (KitUpdateDelta).
    void UpdateDelta();
    void KitUpdateDelta();
    // Replaces the drag step of every control; an empty step puts the kit's own back.
    static void SetUpdateDeltaStep(UpdateDeltaStep step);

    // ---- hooks ----
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Update() override;
    void OnPress(bool isPressed) override;
    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    void StartTouch(int id, const engine::Vector2& position);
    void EndTouch();
    void ApplyKnob();
};

}  // namespace kits
