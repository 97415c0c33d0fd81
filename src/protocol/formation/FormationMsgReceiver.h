#pragma once
// FormationMsgReceiver: the formation receiver of the scene, a behaviour. So far what the
// formation requests read: the live receiver and the formation kind they carry (0 at start; 3 is
// the campaign formation).
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class FormationMsgReceiver : public engine::Behaviour {
public:
    // The receiver that woke last, or nullptr before any woke or after it was destroyed.
    static FormationMsgReceiver* Instance();

    uint8_t get_FormationType() const { return m_FormationType; }
    void set_FormationType(uint8_t value) { m_FormationType = value; }

    void Awake() override;
    void OnDestroy() override;

private:
    uint8_t m_FormationType = 0;
};

}  // namespace game
