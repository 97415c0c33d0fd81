#pragma once
// QLXJoystick: the game's wrapper around the kit's analog joystick named "stick". Screens
// switch it on and off; its event step turns the two axes into a move start (first deflected
// frame), moving (x, y) on every later deflected frame, and a move end (the frame the axes are
// back at 0), to which the city's role controller and the battle's move controller subscribe.
//
// Finding the joystick switches it off, so a scene's joystick stays hidden until a screen
// switches it on. While switched off no events are produced (so no end either); switched on
// again at rest, the end fires in that frame.
//
// The game's drag step (UpdateDelta) honours the player's joystick lock
// (CommonData::m_lockJoystick, read at every drag): locked, the drag stops at the rim and the
// base stays; unlocked, the base follows the finger past the rim. QLXJoystick::Awake installs it
// in the kit.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace kits {
class VCAnalogJoystickBase;
}

namespace game {

class QLXJoystick : public engine::Behaviour {
public:
    enum class State { IDLE = 0, START = 1, END = 2, MOVING = 3 };
    using Moving = engine::Delegate<void(float, float)>;

    // The wrapper that woke last (null once it is destroyed).
    static QLXJoystick* instance();

    // The kit's control "stick", found (and switched off) on first use; nullptr when the scene
    // has none.
    kits::VCAnalogJoystickBase* joystick();
    // Nothing after destruction or without a joystick.
    void SetEnabled(bool enabled);

    engine::Event<void()> onMoveStart;
    engine::Event<void()> onMoveEnd;
    engine::Event<void(float, float)> onMoving;

    State state = State::IDLE;
    bool m_IsEnable = true;
    bool isDestroied = false;
    engine::Ref<engine::GameObject> joystickGo;

    // The game's drag step of the kit's joystick.
    static void UpdateDelta(kits::VCAnalogJoystickBase& stick);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<kits::VCAnalogJoystickBase> m_joystick;
};

}  // namespace game
