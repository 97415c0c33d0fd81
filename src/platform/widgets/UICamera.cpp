/*
 * Queues injected pointers, scrolls and keys, finds the interface object under each pointer and
 * sends it widget events. The Inject methods fill one queue; once per Update the main camera's
 * ProcessInput drains it and passes pointers to ProcessDown, ProcessMove and ProcessUp, which find
 * their object with Raycast and send events through Notify. The queue, touches, hover, selection
 * and current event are static state shared by all cameras, so only one camera may process them.
 * Long presses are checked after the queue, when releases of this frame are already known.
 */
#include "platform/widgets/UICamera.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <map>

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/RuntimeState.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/InstanceList.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Both limits are compared with differences of Now(), so they follow the unscaled clock.
float UICamera::longPressTime = 1.0f;
float UICamera::doubleClickTime = 0.35f;
// The file's parts: the one state object; the input queue (injection); the touch state
// (pointers, hover, selection, the current event); conversions; hit testing; events; the
// handling of queued input; hooks.

namespace {

// Hit keys: a panel's depth outweighs any widget depth inside it.
constexpr int64_t kPanelDepthWeight = 1000000;
// Layers are numbered 0 to 31 in the receiver mask.
constexpr int kLayerBits = 31;
// With every bit set, CollectHits skips the layer test altogether.
constexpr int kAllLayers = -1;
// Slack on the long-press time, so a press held exactly that long counts.
constexpr float kLongPressSlack = 1e-4f;

// The kind decides which fields count: pointers use id and pos, Scroll uses pos and scroll, Key
// uses key alone.
struct QueuedInput {
    enum Kind { Down, Move, Up, Scroll, Key } kind;
    int id = 0;
    Vector2 pos;
    float scroll = 0.0f;
    KeyCode key = KeyCode::None;
};

// The event camera's whole state: the input queue, the pointers, hover and selection, and the
// current event (valid while an event is being sent).
struct InputState {
    // ---- input queue ----
    std::deque<QueuedInput> queue;
    // ---- touch state ----
    std::map<int, UICamera::MouseOrTouch> touches;
    // There is one hover for all pointers, and only ids below 0, the mouse, move it.
    engine::Ref<GameObject> hovered;
    engine::Ref<GameObject> selected;
    Vector2 lastTouchPosition;
    // ---- current event ----
    UICamera* current = nullptr;
    // Points into touches, whose nodes a std::map does not move when other ids are added. It is
    // null while scroll and key events from the queue are sent.
    UICamera::MouseOrTouch* currentTouch = nullptr;
    int currentTouchID = UICamera::kNoTouchID;
};

InputState& S() {
    static InputState s;
    return s;
}

InstanceList<UICamera>& Cameras() {
    static InstanceList<UICamera> list;
    return list;
}

float Now() { return engine::Time::unscaledTime(); }

// Draw order of a collider object: its own widget, else the lowest widget below it.
struct HitKey {
    // The larger depth is on top; on equal depth the smaller z, then the larger id.
    int64_t depth;
    float z;
    int id;
};

// Ranks a collider for Above. A container takes the lowest depth among its enabled child widgets,
// so that it stays under its own contents: with children at 5 and 9 it ranks 5, and a button whose
// widget is the one at 9 wins the tap.
HitKey KeyOf(GameObject* go, const Vector3& worldPoint) {
    HitKey k{0, 0.0f, go->GetInstanceID()};
    k.z = go->transform()->position().z;
    (void)worldPoint;
    if (UIWidget* w = go->GetComponent<UIWidget>()) {
        k.depth = w->raycastDepth();
        return k;
    }
    bool any = false;
    for (UIWidget* w : go->GetComponentsInChildren<UIWidget>(false)) {
        if (!w->enabled()) continue;
        int64_t d = w->raycastDepth();
        if (!any || d < k.depth) k.depth = d;
        any = true;
    }
    if (!any) {
        UIPanel* p = UIPanel::Find(go->transform());
        // With no widget to go by, the object ranks at the base of its panel: panel depth 3 gives
        // 3000000. The cast to 64 bits comes before the product, since a depth of 3000 would
        // already overflow 32 bits.
        k.depth = (p != nullptr ? static_cast<int64_t>(p->depth()) : 0) * kPanelDepthWeight;
    }
    return k;
}

bool Above(const HitKey& a, const HitKey& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.z != b.z) return a.z < b.z;  // nearer to a camera looking along +z
    // The id settles full ties, so the winner does not depend on the order in which colliders were
    // collected.
    return a.id > b.id;
}

// Not clipped away by any clipping panel above the object.
bool Unclipped(GameObject* go, const Vector3& worldPoint) {
    for (engine::Transform* t = go->transform(); t != nullptr; t = t->parent()) {
        UIPanel* p = t->gameObject()->GetComponent<UIPanel>();
        if (p != nullptr && p->hasClipping() && !p->IsVisible(worldPoint)) return false;
    }
    return true;
}

std::vector<UICamera*> SortedCameras() {
    // Sorts a copy, because OnDisable removes a camera from the shared list by its stored index.
    // The greatest cameraDepth comes first and ties go to the smaller id, the same rule as in
    // mainCamera.
    std::vector<UICamera*> cams = Cameras().items();
    if (cams.size() < 2) return cams;
    std::sort(cams.begin(), cams.end(), [](const UICamera* a, const UICamera* b) {
        if (a->cameraDepth != b->cameraDepth) return a->cameraDepth > b->cameraDepth;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return cams;
}

// Box colliders also serve the scene's rays: the event camera only takes those of the interface
// (a widget on the object, or a panel or UI root above it), so that a building standing behind
// the interface never takes a tap meant for the scene.
bool BelongsToUI(GameObject* go) {
    if (go->GetComponent<UIWidget>() != nullptr) return true;
    for (engine::Transform* t = go->transform(); t != nullptr; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (g->GetComponent<UIPanel>() != nullptr || g->GetComponent<UIRoot>() != nullptr) return true;
    }
    return false;
}

// Appends to hits without clearing or sorting, so the caller has to do both as needed.
void CollectHits(UICamera* cam, const Vector2& screenPos, std::vector<std::pair<HitKey, GameObject*>>& hits) {
    Vector3 wp = cam->ScreenToWorldPoint(screenPos);
    const int mask = cam->eventReceiverMask;
    for (BoxCollider* c : BoxCollider::active()) {
        if (!c->ContainsWorldPoint(wp.x, wp.y)) continue;
        GameObject* go = c->cachedObject();
        // Bit n of the mask admits layer n: layer 5 needs the bit worth 32. The AND with 31 keeps
        // the shift within an int's width.
        if (mask != kAllLayers && (mask & (1 << (go->layer() & kLayerBits))) == 0) continue;
        if (!Unclipped(go, wp) || !BelongsToUI(go)) continue;
        hits.emplace_back(KeyOf(go, wp), go);
    }
}

}  // namespace

// ---- input queue --------------------------------------------------------------------

// Every pointer and key given to the event camera is also given to the engine's Input, so that
// polls (Input.GetMouseButtonDown) and widget events see the same finger.
void UICamera::InjectPointerDown(int id, const Vector2& p) {
    S().queue.push_back({QueuedInput::Down, id, p});
    engine::Input::InjectPointerDown(id, p);
}
void UICamera::InjectPointerMove(int id, const Vector2& p) {
    S().queue.push_back({QueuedInput::Move, id, p});
    engine::Input::InjectPointerMove(id, p);
}
void UICamera::InjectPointerUp(int id, const Vector2& p) {
    S().queue.push_back({QueuedInput::Up, id, p});
    engine::Input::InjectPointerUp(id, p);
}
void UICamera::InjectScroll(const Vector2& p, float delta) {
    // Unlike pointers and keys, a scroll is not passed on to the engine's Input.
    QueuedInput q{QueuedInput::Scroll, 0, p};
    q.scroll = delta;
    S().queue.push_back(q);
}
void UICamera::InjectKey(KeyCode key) {
    QueuedInput q{QueuedInput::Key, 0, {}};
    q.key = key;
    S().queue.push_back(q);
    engine::Input::InjectKeyDown(key);  // a keystroke: pressed and released
    engine::Input::InjectKeyUp(key);
}

// Forgets the pointers, hover and selection without sending any closing events: no Hover, Select
// or Press with false. The registered cameras and lastTouchPosition stay.
void UICamera::ResetInput() {
    InputState& s = S();
    s.queue.clear();
    s.touches.clear();
    s.hovered.reset();
    s.selected.reset();
    s.currentTouch = nullptr;
    s.currentTouchID = kNoTouchID;
    s.current = nullptr;
    engine::Input::Reset();
}

// ---- touch state --------------------------------------------------------------------------

UICamera* UICamera::current() { return S().current; }
UICamera::MouseOrTouch* UICamera::currentTouch() { return S().currentTouch; }
int UICamera::currentTouchID() { return S().currentTouchID; }
Vector2 UICamera::lastTouchPosition() { return S().lastTouchPosition; }

GameObject* UICamera::hoveredObject() { return S().hovered.get(); }
GameObject* UICamera::selectedObject() { return S().selected.get(); }

void UICamera::set_selectedObject(GameObject* go) {
    InputState& s = S();
    GameObject* old = s.selected.get();
    if (old == go) return;
    // Stored before the events go out, so handlers already see the new selection.
    s.selected = go;
    if (old != nullptr) Notify(old, UIEvent::Select, UIEventArgs::State(false));
    // The deselect handler may itself select something else. If A gives way to B and A's handler
    // selects C, the inner call has already told B and C, so B must not be told now that it is
    // selected.
    if (go != nullptr && s.selected.get() == go) Notify(go, UIEvent::Select, UIEventArgs::State(true));
}

bool UICamera::isDragging() {
    for (auto& [id, t] : S().touches)
        if (t.isDown && t.dragStarted) return true;
    return false;
}

int UICamera::touchCount() {
    int n = 0;
    // Entries stay in the map after release, so its size would count fingers that are no longer
    // down.
    for (auto& [id, t] : S().touches) n += t.isDown ? 1 : 0;
    return n;
}

UICamera::MouseOrTouch* UICamera::GetTouch(int id) {
    // Finds released pointers as well; check isDown before treating the result as a held finger.
    auto it = S().touches.find(id);
    return it == S().touches.end() ? nullptr : &it->second;
}

// The pressed object is kept until release, so it still counts as pressed while the finger is
// elsewhere.
bool UICamera::IsPressed(const GameObject* go) {
    if (go == nullptr) return false;
    for (auto& [id, t] : S().touches)
        if (t.isDown && t.pressed.get() == go) return true;
    return false;
}

// Returns null when no camera is enabled. This camera supplies the drag and click thresholds for
// all input, even for objects hit through another camera.
UICamera* UICamera::mainCamera() {
    UICamera* best = nullptr;
    for (UICamera* c : Cameras().items()) {
        if (best == nullptr || c->cameraDepth > best->cameraDepth ||
            (c->cameraDepth == best->cameraDepth && c->GetInstanceID() < best->GetInstanceID()))
            best = c;
    }
    return best;
}

const std::vector<UICamera*>& UICamera::list() { return Cameras().items(); }

// ---- conversions --------------------------------------------------------------------------

float UICamera::effectiveOrthographicSize() const {
    if (gameObject()->GetComponentInParent<UIRoot>() != nullptr) return orthographicSize;
    // Outside a UIRoot half the screen height makes one world unit one pixel: at height 720 the
    // size is 360 and the view spans 720 units.
    return static_cast<float>(engine::Screen::height()) * 0.5f;
}

// The event camera is an orthographic camera over the whole screen looking along +z, so its
// conversions are the engine camera's with that projection.
static engine::CameraProjection ProjectionOf(const UICamera& cam) {
    engine::CameraProjection p;
    p.orthographic = true;
    p.orthographicSize = cam.effectiveOrthographicSize();
    // The rect covers the screen and stays at least one pixel high even when the screen reports
    // height 0.
    p.pixelRect = engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                               static_cast<float>(std::max(1, engine::Screen::height())));
    p.nearClipPlane = -1.0f;  // the UI lies in the camera's plane; no plane may be empty
    p.farClipPlane = 1.0f;
    p.position = cam.transform()->position();
    return p;
}

engine::CameraProjection UICamera::projection() const { return ProjectionOf(*this); }

Vector3 UICamera::ScreenToWorldPoint(const Vector2& screen) const {
    return ProjectionOf(*this).ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
}

Vector2 UICamera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 s = ProjectionOf(*this).WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
}

Vector3 UICamera::WorldToViewportPoint(const Vector3& world) const { return ProjectionOf(*this).WorldToViewportPoint(world); }

// ---- hit testing ----------------------------------------------------------------------------

GameObject* UICamera::Raycast(const Vector2& screenPos) {
    std::vector<std::pair<HitKey, GameObject*>> hits;
    hits.reserve(16);
    for (UICamera* cam : SortedCameras()) {
        hits.clear();
        CollectHits(cam, screenPos, hits);
        if (hits.empty()) continue;
        auto best = hits.begin();
        for (auto it = hits.begin() + 1; it != hits.end(); ++it)
            if (Above(it->first, best->first)) best = it;
        return best->second;
    }
    return nullptr;
}

std::vector<GameObject*> UICamera::RaycastAll(const Vector2& screenPos) {
    std::vector<GameObject*> out;
    for (UICamera* cam : SortedCameras()) {
        std::vector<std::pair<HitKey, GameObject*>> hits;
        CollectHits(cam, screenPos, hits);
        // Sorting is per camera: all hits of a higher camera come before those of the next, and an
        // object that two cameras accept is listed twice.
        std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return Above(a.first, b.first); });
        for (auto& h : hits) out.push_back(h.second);
    }
    return out;
}

// ---- events (user handlers: each call guarded by the engine's hook helper) ---------------------------------------------------------------------------------

void UICamera::Notify(GameObject* go, UIEvent event, const UIEventArgs& args) {
    // Callers rely on this test and pass references that may be null, such as the object under a
    // pointer over empty space.
    if (go == nullptr || go->IsPendingDestroy() || !go->activeInHierarchy()) return;
    for (engine::Component* c : go->GetAllComponents()) {
        auto* handler = dynamic_cast<UIEventHandler*>(c);
        // An earlier handler in this loop may have destroyed this component.
        if (handler == nullptr || c->IsDestroyed()) continue;
        try {
            handler->Dispatch(event, args);
        } catch (...) {
            // A throwing handler is logged and the remaining handlers still get the event.
            engine::detail::Lifecycle::LogHookException(c, "UI event handler", std::current_exception());
        }
        if (go->IsDestroyed()) return;
    }
}

// ---- handling queued input --------------------------------------------------------------------

namespace {

void Hover(GameObject* now) {
    InputState& s = S();
    GameObject* old = s.hovered.get();
    if (old == now) return;
    // Stored before the events, so a handler that asks for hoveredObject gets the new one. The old
    // object hears of its loss first.
    s.hovered = now;
    if (old != nullptr) UICamera::Notify(old, UIEvent::Hover, UIEventArgs::State(false));
    if (now != nullptr) UICamera::Notify(now, UIEvent::Hover, UIEventArgs::State(true));
}

// Sets what currentTouch, currentTouchID and current return to handlers; each Begin is paired with
// an End after the events.
void Begin(UICamera::MouseOrTouch& t) {
    InputState& s = S();
    s.currentTouch = &t;
    s.currentTouchID = t.id;
    s.current = UICamera::mainCamera();
}

void End() {
    // The camera in current is left set; the next Begin or ResetInput replaces it.
    InputState& s = S();
    s.currentTouch = nullptr;
    s.currentTouchID = UICamera::kNoTouchID;
}

void ProcessMove(UICamera::MouseOrTouch& t, const Vector2& pos, UICamera* cam) {
    t.delta = pos - t.pos;
    t.lastPos = t.pos;
    t.pos = pos;
    S().lastTouchPosition = pos;
    t.current = UICamera::Raycast(pos);
    // A pointer that is not held only updates the hover, and only if it is the mouse.
    if (!t.isDown) {
        if (t.id < 0) Hover(t.current.get());
        t.last = t.current;
        return;
    }
    // This is the net offset from the press point, not the path length: 30 pixels right and 30
    // back add up to 0.
    t.totalDelta += t.delta;
    const bool mouse = t.id < 0;
    const float drag = mouse ? cam->mouseDragThreshold : cam->touchDragThreshold;
    const float click = mouse ? cam->mouseClickThreshold : cam->touchClickThreshold;
    // Once cleared, the flag stays off until the next press, so moving back to the start does not
    // bring the click back.
    if (t.totalDelta.magnitude() > click) t.clickNotification = false;
    // With a threshold of 40, two moves of 25 to the right give totals of 25 and 50: the second
    // starts the drag, and its Drag event carries 50, not 25.
    if (!t.dragStarted && t.dragged && t.totalDelta.magnitude() > drag) {
        t.dragStarted = true;
        // The first drag event carries the whole movement so far, so content catches up.
        t.delta = t.totalDelta;
        UICamera::Notify(t.dragged.get(), UIEvent::DragStart);
        UIEventArgs over;
        over.object = t.dragged.get();
        UICamera::Notify(t.current.get(), UIEvent::DragOver, over);
        t.last = t.current;
    } else if (t.dragStarted && t.current.get() != t.last.get()) {
        // The object left behind hears DragOut before the new one hears DragOver; both are given
        // the dragged object.
        UIEventArgs a;
        a.object = t.dragged.get();
        UICamera::Notify(t.last.get(), UIEvent::DragOut, a);
        UICamera::Notify(t.current.get(), UIEvent::DragOver, a);
        t.last = t.current;
    }
    // Tested again because the handlers above may have changed the touch. On the first drag step
    // the order is DragStart, DragOver, Drag.
    if (t.dragStarted && t.dragged) {
        UIEventArgs a;
        a.delta = t.delta;
        UICamera::Notify(t.dragged.get(), UIEvent::Drag, a);
    }
}

// Starts a press from a clean slate, except for lastClicked and clickTime, which ProcessUp needs
// from the previous click to recognise a double click.
void ProcessDown(UICamera::MouseOrTouch& t, const Vector2& pos) {
    t.pos = t.lastPos = pos;
    t.delta = t.totalDelta = Vector2(0, 0);
    S().lastTouchPosition = pos;
    t.isDown = true;
    t.dragStarted = false;
    t.clickNotification = true;
    t.longPressFired = false;
    t.pressTime = Now();
    t.current = UICamera::Raycast(pos);
    t.last = t.current;
    t.pressed = t.current;
    t.dragged = t.current;
    if (t.id < 0) Hover(t.current.get());
    if (t.pressed) UICamera::Notify(t.pressed.get(), UIEvent::Press, UIEventArgs::State(true));
    // Selection follows the press, after the Press event. Pressing empty space passes null and so
    // clears the selection.
    UICamera::set_selectedObject(t.pressed.get());
}

void ProcessUp(UICamera::MouseOrTouch& t, const Vector2& pos, UICamera* cam) {
    // A release without a press is ignored, for example one that arrives after ResetInput.
    if (!t.isDown) return;
    // A release at a new position counts as a move first, so the last stretch can still start a
    // drag or rule out the click.
    if (pos != t.pos) ProcessMove(t, pos, cam);
    // Cleared before the events, so IsPressed and touchCount no longer count this pointer when
    // handlers ask.
    t.isDown = false;
    // Cast again, since handlers run since the last cast may have moved or hidden objects.
    t.current = UICamera::Raycast(pos);
    GameObject* pressed = t.pressed.get();
    GameObject* dragged = t.dragged.get();
    // Release events go out in a fixed order: DragOut and DragEnd, Press with false, then either
    // Click or Drop.
    if (t.dragStarted) {
        UIEventArgs a;
        a.object = dragged;
        UICamera::Notify(t.last.get(), UIEvent::DragOut, a);
        UICamera::Notify(dragged, UIEvent::DragEnd);
    }
    if (pressed != nullptr) UICamera::Notify(t.pressed.get(), UIEvent::Press, UIEventArgs::State(false));
    if (t.id < 0) Hover(t.current.get());
    // Read again, because the handlers just called may have changed the touch.
    pressed = t.pressed.get();
    if (pressed != nullptr && t.clickNotification && pressed == t.current.get()) {
        const float now = Now();
        // Clicks at 1.00 and 1.30 s on one object are 0.30 s apart, under the default 0.35, so the
        // second also sends DoubleClick. That resets lastClicked, so a third at 1.50 is a plain
        // click again.
        const bool isDouble = t.lastClicked.get() == pressed && now - t.clickTime < UICamera::doubleClickTime;
        UICamera::Notify(pressed, UIEvent::Click);
        if (isDouble) {
            UICamera::Notify(pressed, UIEvent::DoubleClick);
            t.lastClicked.reset();
        } else {
            t.lastClicked = pressed;
            t.clickTime = now;
        }
    } else if (t.dragStarted) {
        UIEventArgs a;
        a.object = t.dragged.get();
        UICamera::Notify(t.current.get(), UIEvent::Drop, a);
    }
    t.pressed.reset();
    t.dragged.reset();
    t.dragStarted = false;
}

}  // namespace

void UICamera::ProcessInput() {
    UICamera* cam = mainCamera();
    // Without a camera the queue is left as it is and waits for one.
    if (cam == nullptr) return;
    InputState& s = S();
    // Handle what is queued now; events queued by handlers wait for the next frame.
    std::deque<QueuedInput> batch;
    batch.swap(s.queue);
    for (const QueuedInput& q : batch) {
        if (q.kind == QueuedInput::Scroll) {
            UIEventArgs a;
            a.scroll = q.scroll;
            // A scroll goes to whatever lies under its position, a key to the selected object.
            Notify(Raycast(q.pos), UIEvent::Scroll, a);
            continue;
        }
        if (q.kind == QueuedInput::Key) {
            UIEventArgs a;
            a.key = q.key;
            Notify(selectedObject(), UIEvent::Key, a);
            // The selection is read again, so if the Key handler moved it, Submit goes to the new
            // object.
            if (q.key == KeyCode::Return || q.key == KeyCode::KeypadEnter) Notify(selectedObject(), UIEvent::Submit);
            continue;
        }
        // The first event of an id creates its entry, which is why the id is written afterwards.
        MouseOrTouch& t = s.touches[q.id];
        t.id = q.id;
        Begin(t);
        switch (q.kind) {
            case QueuedInput::Down:
                // A second Down without an Up first ends the old press at its last position, which
                // may still send a Click, so the new press does not start on top of an open one.
                if (t.isDown) ProcessUp(t, t.pos, cam);
                ProcessDown(t, q.pos);
                break;
            case QueuedInput::Move: ProcessMove(t, q.pos, cam); break;
            case QueuedInput::Up: ProcessUp(t, q.pos, cam); break;
            default: break;
        }
        End();
    }
    // Long presses: once per press, after the press has been held long enough without a drag.
    const float now = Now();
    for (auto& [id, t] : s.touches) {
        // A press released within the same batch has isDown false by now and cannot fire.
        if (!t.isDown || t.longPressFired || t.dragStarted || !t.pressed) continue;
        // With the default of 1 second, a press held for 0.99995 s passes, since the slack lifts
        // it to 1.00005.
        if (now - t.pressTime + kLongPressSlack < longPressTime) continue;
        t.longPressFired = true;
        // The release that follows a long press must not also click.
        t.clickNotification = false;
        Begin(t);
        Notify(t.pressed.get(), UIEvent::LongPress);
        End();
    }
}

// ---- hooks ----------------------------------------------------------------------------------

void UICamera::OnEnable() { Cameras().Add(this, listIndex_); }
void UICamera::OnDisable() { Cameras().Remove(listIndex_); }

void UICamera::Update() {
    // Every camera gets Update, but the shared queue and the long-press check must run once per
    // frame.
    if (mainCamera() == this) ProcessInput();
}

ENGINE_REGISTER_COMPONENT(UICamera);

void UICamera::Deserialize(const engine::Properties& p) {
    // Each read passes the current value as its default, so a missing property changes nothing.
    eventReceiverMask = p.GetInt("eventReceiverMask", eventReceiverMask);
    cameraDepth = p.GetFloat("depth", cameraDepth);
    orthographicSize = p.GetFloat("orthographicSize", orthographicSize);
    // A size of zero or less would leave the view without height, so it becomes 1.
    if (orthographicSize <= 0.0f) orthographicSize = 1.0f;
    mouseDragThreshold = p.GetFloat("mouseDragThreshold", mouseDragThreshold);
    touchDragThreshold = p.GetFloat("touchDragThreshold", touchDragThreshold);
    mouseClickThreshold = p.GetFloat("mouseClickThreshold", mouseClickThreshold);
    touchClickThreshold = p.GetFloat("touchClickThreshold", touchClickThreshold);
}

}  // namespace widgets
