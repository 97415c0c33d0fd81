#pragma once
// NetworkTransformSender: on an own hero in a real-time fight, keeps the hero's last state
// at most every 0.2 s while sending is switched on (BattleWarriors::SetSendPosOnPvp), on the
// engine's fixed steps (0.02 s of game time each). It transmits nothing: the uploads are
// NetworkTransformManager's. Main thread only.
#include "protocol/fight/NetworkTransform.h"
#include "platform/engine/FixedUpdate.h"

namespace game {

class Warrior;

class NetworkTransformSender : public engine::FixedBehaviour {
public:
    static constexpr float sendingPeriod = 0.2f;

    void setWarrior(Warrior* value) { warrior = value; }
    void SetSendTransformState(bool flag) { send = flag; }
    void Start() override;
    void FixedUpdate() override;
    // One fixed step of `step` seconds.
    void SendTransform(float step);

    float accuracy = 0.002f;
    float timeLastSending = 0.0f;
    bool send = true;
    NetworkTransform lastState;
    Warrior* warrior = nullptr;
};

}  // namespace game
