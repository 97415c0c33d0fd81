#pragma once
// Drag and drop: UIDragDropItem makes its object draggable; UIDragDropContainer marks a
// surface that takes items dropped on it; UIDragDropRoot is where items travel while dragged.
//
// A drag starts when a press on the item moves past the event camera's drag threshold (or,
// with PressAndHold, after the press was held `pressAndHoldDelay` seconds). The item leaves
// its parent for the drag root (if any), its collider is switched off so that the surface
// under the finger can be found, and it follows the finger. On release it is re-parented
// onto the container under the release point (its `reparentTarget` when set) or back to the
// parent it came from, its collider comes back, and the grids or tables involved reposition.
// With cloneOnDrag a copy is dragged and destroyed on release.
//
// The virtual steps (Start, OnDragDropStart, OnDragDropMove, OnDragDropRelease, OnDragDropEnd)
// are the ones items of the game override.
//
// Prefab properties: item: "restriction" ("None", "Horizontal", "Vertical",
// "PressAndHold"), "cloneOnDrag", "pressAndHoldDelay", "interactable"; container:
// "reparentTarget" (reference).
#include "platform/engine/Behaviour.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEvents.h"

namespace widgets {

class UIDragDropItem : public engine::Behaviour, public UIEventHandler {
public:
    enum class Restriction { None = 0, Horizontal = 1, Vertical = 2, PressAndHold = 3 };

    Restriction restriction = Restriction::None;
    bool cloneOnDrag = false;
    float pressAndHoldDelay = 1.0f;
    bool interactable = true;

    bool isDragging() const { return mDragging; }
    // Starts dragging now (as a drag past the threshold would).
    void StartDragging();
    // Ends the drag over `surface` (nullptr: over nothing).
    void StopDragging(engine::GameObject* surface);

    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;

protected:
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(const engine::Vector2& delta);
    virtual void OnDragDropRelease(engine::GameObject* surface);
    virtual void OnDragDropEnd() {}

    engine::Ref<engine::Transform> mParent;  // where the item came from
    engine::Ref<engine::GameObject> mTouchObject;
    int mTouchID = -1000;
    float mDragStartTime = 0.0f;
    bool mPressed = false;
    bool mDragging = false;

private:
    void RepositionContainers(engine::Transform* parent);
    void SetCollider(bool on);
};

class UIDragDropContainer : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> reparentTarget;
    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;
};

class UIDragDropRoot : public engine::Behaviour {
public:
    static engine::Transform* root();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace widgets
