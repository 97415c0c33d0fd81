#pragma once
// BattleWarriors: the army registry of a battle. So far what the connection supervision and the
// wait panel use: the battle kind, and the two switches of a real-time fight's position
// exchange (sending the own armies' positions, applying the other armies' received positions).
// The armies, their senders and their interpolators join it with the battle; each follows the
// switches as they are set here. Main thread only.
#include <memory>
#include <vector>

#include "battle/units/Warrior.h"
#include "model/RoleData.h"

namespace game {

class BattleWarriors {
public:
    BattleWarriors();
    ~BattleWarriors();
    BattleWarriors(const BattleWarriors&) = delete;
    BattleWarriors& operator=(const BattleWarriors&) = delete;

    // Creates an army from its record and keeps it until the registry goes with the battle
    // scene: blue armies in the blue list, every other side in the red list.
    Warrior* CreateWarrior(const WarriorData& data);
    // Every army's Update once: the blue armies in list order, then the red ones.
    void UpdateFSM(float fDelta);
    const std::vector<Warrior*>& getBlueWarriorList() const { return blue_; }
    const std::vector<Warrior*>& getRedWarriorList() const { return red_; }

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
    std::vector<std::unique_ptr<Warrior>> armies_;  // owned for the whole battle
    std::vector<Warrior*> blue_;
    std::vector<Warrior*> red_;
    BattleState battleState_ = BattleState::None;
    bool sendPosOnPvp_ = true;
    bool posSyncOnPvp_ = true;
};

}  // namespace game
