/*
 * Turns injected pointer, button and key events into per-frame state that the polls read. The
 * Inject calls only append to a queue; BeginFrame clears the last frame's press and release marks,
 * then applies the queue in arrival order. Held state, the fingers down and the pointer position
 * carry over from frame to frame. All of it sits in one static state without a lock, so injection,
 * frame start and polls belong on one thread.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Event {
    enum Kind { Down, Move, Up, Button, KeyDown, KeyUp } kind;
    int id = 0;  // pointer id, or mouse button
    Vector2 pos;
    bool down = false;
    KeyCode key = KeyCode::None;
};

struct State {
    std::vector<Event> queue;  // injected since the last frame began
    bool held[Input::kMouseButtons] = {};
    bool pressed[Input::kMouseButtons] = {};
    bool released[Input::kMouseButtons] = {};
    std::vector<int> fingers;  // ids of the fingers down
    std::vector<KeyCode> keysHeld, keysDown, keysUp;
    Vector3 mouse;
};

State& S() {
    static State s;
    return s;
}

bool Has(const std::vector<KeyCode>& v, KeyCode k) { return std::find(v.begin(), v.end(), k) != v.end(); }
void Remove(std::vector<KeyCode>& v, KeyCode k) { v.erase(std::remove(v.begin(), v.end(), k), v.end()); }
bool ValidButton(int b) { return b >= 0 && b < Input::kMouseButtons; }
// The mouse and the first finger are the primary button.
bool IsPrimary(int pointerId) { return pointerId == -1 || pointerId == 0; }

// Marks an edge only when the held state changes, so a repeated press or a stray release adds
// nothing. Press then release in one batch leaves pressed and released true and held false.
void SetButton(State& s, int b, bool down) {
    if (down) {
        if (!s.held[b]) s.pressed[b] = true;
        s.held[b] = true;
    } else {
        if (s.held[b]) s.released[b] = true;
        s.held[b] = false;
    }
}

void Apply(State& s, const Event& e) {
    switch (e.kind) {
        case Event::Down:
        case Event::Move:
        case Event::Up: {
            // Every pointer event moves the position, even from a second finger that does not
            // drive button 0.
            s.mouse = Vector3(e.pos.x, e.pos.y, 0.0f);
            if (e.kind == Event::Move) break;
            const bool down = e.kind == Event::Down;
            // Fingers are kept as a set of ids: a repeated down does not raise touchCount, and an
            // up for an unknown id is ignored. The mouse, id -1, never enters the list.
            if (e.id >= 0) {
                auto it = std::find(s.fingers.begin(), s.fingers.end(), e.id);
                if (down && it == s.fingers.end()) s.fingers.push_back(e.id);
                if (!down && it != s.fingers.end()) s.fingers.erase(it);
            }
            if (IsPrimary(e.id)) SetButton(s, 0, down);
            break;
        }
        case Event::Button:
            SetButton(s, e.id, e.down);
            break;
        case Event::KeyDown:
            // A key already held is skipped, so auto-repeat gives no second GetKeyDown.
            if (!Has(s.keysHeld, e.key)) {
                s.keysHeld.push_back(e.key);
                s.keysDown.push_back(e.key);
            }
            break;
        case Event::KeyUp:
            if (Has(s.keysHeld, e.key)) {
                Remove(s.keysHeld, e.key);
                s.keysUp.push_back(e.key);
            }
            break;
    }
}

}  // namespace

bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().pressed[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().released[b]; }
Vector3 Input::mousePosition() { return S().mouse; }
int Input::touchCount() { return static_cast<int>(S().fingers.size()); }
bool Input::GetKey(KeyCode key) { return Has(S().keysHeld, key); }
bool Input::GetKeyDown(KeyCode key) { return Has(S().keysDown, key); }
bool Input::GetKeyUp(KeyCode key) { return Has(S().keysUp, key); }

bool Input::anyKey() {
    const State& s = S();
    // Names each of the kMouseButtons slots by hand; a change of that constant must be carried
    // here and into anyKeyDown.
    return !s.keysHeld.empty() || s.held[0] || s.held[1] || s.held[2];
}
bool Input::anyKeyDown() {
    const State& s = S();
    return !s.keysDown.empty() || s.pressed[0] || s.pressed[1] || s.pressed[2];
}

void Input::InjectPointerDown(int id, const Vector2& p) { S().queue.push_back({Event::Down, id, p}); }
void Input::InjectPointerMove(int id, const Vector2& p) { S().queue.push_back({Event::Move, id, p}); }
void Input::InjectPointerUp(int id, const Vector2& p) { S().queue.push_back({Event::Up, id, p}); }
void Input::InjectMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    Event e{Event::Button, button, {}};
    e.down = down;
    S().queue.push_back(e);
}
void Input::InjectKeyDown(KeyCode key) {
    Event e{Event::KeyDown, 0, {}};
    e.key = key;
    S().queue.push_back(e);
}
void Input::InjectKeyUp(KeyCode key) {
    Event e{Event::KeyUp, 0, {}};
    e.key = key;
    S().queue.push_back(e);
}

void Input::BeginFrame() {
    State& s = S();
    // The marks must be cleared before the queue is applied, or the new presses and releases would
    // be lost.
    std::fill(std::begin(s.pressed), std::end(s.pressed), false);
    std::fill(std::begin(s.released), std::end(s.released), false);
    s.keysDown.clear();
    s.keysUp.clear();
    std::vector<Event> queue;
    queue.swap(s.queue);
    for (const Event& e : queue) Apply(s, e);
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
