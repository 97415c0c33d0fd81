#pragma once
// UICamera: the event camera. It turns pointer input (a mouse or fingers, injected by the
// platform or by tests) into the toolkit's events on the top-most widget collider under the
// point: hover, press, release, click, double click, long press, select, drag start, drag,
// drag over and out, drag end, drop, scroll and keys.
//
// Hit testing: every enabled BoxCollider of the interface (a widget on its object, or a panel or
// UI root above it) on an active object whose layer is in `eventReceiverMask` and whose point
// is not clipped away by one of its panels is a candidate;
// the one drawn on top wins: highest panel depth, then highest widget depth (the collider's own
// widget, else the lowest widget below it), then nearest to the camera, then the newest.
//
// Projection: orthographic, looking along +z from the camera's position; `orthographicSize` is
// half the view height in world units (1 below a UIRoot, which scales the UI to fit).
// Without a UIRoot above the camera, world units are screen pixels.
//
// Timing uses real time, so the UI works while the game is paused (time scale 0).
// Hover comes from the mouse (pointer id -1) moving without a press; fingers do not hover.
// Selection follows presses: pressing an object selects it, pressing nothing clears it.
//
// Sections: settings | input injection | current state | conversions | hit testing | events.
// Inside UICamera.cpp the input queue, the touch state and hit testing are separate parts over
// one hidden state object; the event handlers are user code, each call guarded and logged by
// the engine's hook helper.
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/InstanceList.h"
#include "platform/engine/Math.h"
#include "platform/widgets/UIEvents.h"

namespace engine {
struct CameraProjection;
}  // namespace engine

namespace widgets {


class UICamera : public engine::Behaviour {
public:
    // One pointer: the mouse (id -1) or a finger (id 0 and up).
    struct MouseOrTouch {
        int id = 0;
        engine::Vector2 pos;         // current screen position
        engine::Vector2 lastPos;     // position at the previous event
        engine::Vector2 delta;       // movement since the previous event
        engine::Vector2 totalDelta;  // movement since the press
        engine::Ref<engine::GameObject> last;     // object under the pointer at the last event
        engine::Ref<engine::GameObject> current;  // object under the pointer now
        engine::Ref<engine::GameObject> pressed;  // object that received the press
        engine::Ref<engine::GameObject> dragged;  // object being dragged
        float pressTime = 0.0f;   // real time of the press
        float clickTime = 0.0f;   // real time of the last click (double clicks)
        engine::Ref<engine::GameObject> lastClicked;
        bool isDown = false;
        bool dragStarted = false;
        bool clickNotification = true;  // false once the press moved too far to be a click
        bool longPressFired = false;
    };

    // ---- settings ----
    int eventReceiverMask = -1;       // layers whose colliders receive events
    float cameraDepth = 0.0f;         // cameras with higher depth are tested first
    float orthographicSize = 1.0f;    // half the view height in world units (below a UIRoot)
    float mouseDragThreshold = 4.0f;  // pixels before a press becomes a drag (mouse)
    float touchDragThreshold = 40.0f; // pixels before a press becomes a drag (touch)
    float mouseClickThreshold = 10.0f;  // pixels a press may move and still click (mouse)
    float touchClickThreshold = 40.0f;  // pixels a press may move and still click (touch)
    static float longPressTime;       // seconds a press must be held to be a long press (1)
    static float doubleClickTime;     // seconds between two clicks of a double click (0.35)

    // ---- input injection (main thread; handled by the next UICamera update) ----
    static void InjectPointerDown(int id, const engine::Vector2& screenPos);
    static void InjectPointerMove(int id, const engine::Vector2& screenPos);
    static void InjectPointerUp(int id, const engine::Vector2& screenPos);
    static void InjectScroll(const engine::Vector2& screenPos, float delta);
    static void InjectKey(KeyCode key);
    // Handles the queued input now (the main camera's Update does this every frame).
    static void ProcessInput();
    // Drops queued input and pointer state (tests).
    static void ResetInput();

    // ---- current state (one state object inside UICamera.cpp) ----
    // currentTouchID while no event is being sent.
    static constexpr int kNoTouchID = -100;
    static UICamera* current();             // the camera sending the current event
    static MouseOrTouch* currentTouch();    // the pointer of the current event, or nullptr
    static int currentTouchID();            // its id, kNoTouchID between events
    static engine::Vector2 lastTouchPosition();  // the last pointer position handled
    static engine::GameObject* hoveredObject();
    static engine::GameObject* selectedObject();
    // Changes the selection: OnSelect(false) to the old object, OnSelect(true) to the new one.
    static void set_selectedObject(engine::GameObject* go);
    static bool isDragging();
    // Fingers and mouse buttons down now, and the pointer of an id (nullptr when unknown).
    static int touchCount();
    static MouseOrTouch* GetTouch(int id);
    // Whether a pointer that is down pressed this object.
    static bool IsPressed(const engine::GameObject* go);
    // The camera that handles input: the enabled one with the highest depth.
    static UICamera* mainCamera();
    static const std::vector<UICamera*>& list();

    // ---- conversions ----
    // Half the view height in world units as used now (pixel mapping without a UIRoot).
    float effectiveOrthographicSize() const;
    engine::Vector3 ScreenToWorldPoint(const engine::Vector2& screen) const;
    engine::Vector2 WorldToScreenPoint(const engine::Vector3& world) const;
    // The projection both conversions use, for a caller converting many points at once.
    engine::CameraProjection projection() const;
    // World point to viewport space (0..1 across the screen each way; z the camera distance).
    engine::Vector3 WorldToViewportPoint(const engine::Vector3& world) const;

    // ---- hit testing ----
    // The top-most collider object under a screen point, or nullptr.
    static engine::GameObject* Raycast(const engine::Vector2& screenPos);
    // Every collider object under the point, top-most first.
    static std::vector<engine::GameObject*> RaycastAll(const engine::Vector2& screenPos);

    // ---- events ----
    // Sends an event to every handler on the object (nothing when it is inactive), and to the
    // object's UIEventListener, which is one of those handlers.
    static void Notify(engine::GameObject* go, UIEvent event, const UIEventArgs& args = {});

    // ---- hooks ----
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ListSlot listIndex_;
};

}  // namespace widgets
