#pragma once
// BattleWarriors: the army registry of a battle. So far what the connection supervision and the
// wait panel use: the battle kind, and the two switches of a real-time fight's position
// exchange (sending the own armies' positions, applying the other armies' received positions).
// The armies, their senders and their interpolators join it with the battle; each follows the
// switches as they are set here. Main thread only.
#include "model/RoleData.h"

namespace game {

class BattleWarriors {
public:
    using BattleState = RoleData::BattleState;

    // The kind of the current battle (None, PVP real-time, PVE).
    BattleState GetBattleState() const { return battleState_; }
    void SetBattleState(BattleState state) { battleState_ = state; }

    // Own armies send their positions to the fight server (true) or stop (false).
    void SetSendPosOnPvp(bool on) { sendPosOnPvp_ = on; }
    bool IsSendPosOnPvp() const { return sendPosOnPvp_; }
    // Every army applies the positions received for it (true) or stops receiving (false).
    void SetPosSyncOnPvp(bool on) { posSyncOnPvp_ = on; }
    bool IsPosSyncOnPvp() const { return posSyncOnPvp_; }

private:
    BattleState battleState_ = BattleState::None;
    bool sendPosOnPvp_ = true;
    bool posSyncOnPvp_ = true;
};

}  // namespace game
