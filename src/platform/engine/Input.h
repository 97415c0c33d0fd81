#pragma once
// Input: the pointer and keyboard as the game polls them each frame (mouse buttons, touches,
// keys). Headless, input is injected: the UI toolkit's event camera forwards every pointer and
// key it is given (UICamera::Inject...), so the test world's tap and key helpers drive both
// the widgets and these polls.
//
// Frame rule: input injected between two frames becomes visible at the start of the next
// frame and stays visible for that whole frame. GetMouseButtonDown/Up and GetKeyDown/Up are true
// during the frame in which the press / release arrived; a press and release injected before
// the same frame make both true in it while GetMouseButton is already false.
//
// Pointers: the mouse is pointer id -1; fingers are ids 0 and up. Button 0 is the primary
// pointer: the mouse's left button, or the first finger (touches arrive as this pointer, as on
// a phone). Buttons 1 and 2 are the mouse's right and middle buttons, fed by InjectMouseButton.
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

// Key codes (ASCII for printable keys and the control keys).
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift = 304,
    LeftControl = 306,
    LeftAlt = 308,
};

class Input {
public:
    static constexpr int kMouseButtons = 3;

    // ---- polls (the state of the current frame) ----
    static bool GetMouseButton(int button);      // held now
    static bool GetMouseButtonDown(int button);  // pressed in this frame
    static bool GetMouseButtonUp(int button);    // released in this frame
    static Vector3 mousePosition();              // last pointer position in pixels (z = 0)
    static int touchCount();                     // fingers down now (the mouse is no touch)
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();                        // any key or button held now
    static bool anyKeyDown();                    // any key or button pressed in this frame

    // ---- injection (main thread; seen from the next frame on) ----
    static void InjectPointerDown(int id, const Vector2& screen);
    static void InjectPointerMove(int id, const Vector2& screen);
    static void InjectPointerUp(int id, const Vector2& screen);
    // Mouse buttons other than the primary (1 right, 2 middle); out-of-range buttons are ignored.
    static void InjectMouseButton(int button, bool down);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);

    // ---- engine ----
    static void BeginFrame();  // the Runtime, at the start of every frame
    static void Reset();       // forgets all state and queued input (boot, tests)
};

}  // namespace engine
