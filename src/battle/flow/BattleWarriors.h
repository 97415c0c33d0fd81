#pragma once
// BattleWarriors: the army registry of one battle. It owns every army it registers until the
// registry goes with the battle scene, keeps them in the side lists (blue; red for every other
// side) and in warriorList (both sides, registration order), knows the army the player
// controls, the battle kind and the decided outcome, and drives every army once per frame.
//
// So far: registration, the frame update, pause and resume, the selection and the automatic
// skill release of the controlled side, the outcome rules, the lookups by id, and the two
// switches of a real-time fight's position exchange. Main thread only.
#include <memory>
#include <string>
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

    // ---- registration ----
    // Registers a new army at the spawn pose of its record.
    Warrior* Load(const WarriorData& data);
    // Registers a new army at the given pose (summons, clones): side list; a main army becomes
    // the selection (a later one replaces it); isScryed; the HUD event (the army is not in
    // warriorList yet while it runs); then warriorList.
    Warrior* loadWarriors(const WarriorData& data, engine::Vector3 position, engine::Quaternion rotation,
                          bool isScryed);

    // ---- per frame and control ----
    // Every army's Update: the blue list in order, then the red list, each count read once, so
    // an army registered during the pass is first updated in the next frame.
    void UpdateFSM(float fDelta);
    void Pause();
    void Resume();
    void cleanSelectedWarrior();
    // Attaches (isAuto with type All) or clears the automatic-release AI of the controlled
    // side's main armies' active skills (table type 1, not disabled). Without a selection:
    // nothing.
    void setSelectedWarriorAuto(bool isAuto, TrusteeshipType type);

    // ---- outcome (sticky once decided) ----
    EBattleResult getBattleResult();
    EBattleResult getAsyncPVPBattleResult();
    EBattleResult get_PVPBattleResult() const { return battleResult; }
    void set_PVPBattleResult(EBattleResult value) { battleResult = value; }

    using BattleState = RoleData::BattleState;
    BattleState GetBattleState() const { return currentState; }
    void SetBattleState(BattleState state) { currentState = state; }

    // ---- lookups ----
    Warrior* get_SelectedWarrior() const { return selectedWarrior; }
    // First army of warriorList with that id, living or dead.
    Warrior* GetWarriorById(const std::string& armyId) const;
    const std::vector<Warrior*>& GetWarriorList() const { return warriorList; }
    const std::vector<Warrior*>& getBlueWarriorList() const { return blueWarriorList; }
    const std::vector<Warrior*>& getRedWarriorList() const { return redWarriorList; }
    const std::vector<Warrior*>& getWarriorList(ESide side) const {
        return side == ESide::SIDE_Blue ? blueWarriorList : redWarriorList;
    }

    // ---- real-time position exchange ----
    // Own armies send their positions to the fight server (true) or stop (false).
    void SetSendPosOnPvp(bool on) { sendPosOnPvp_ = on; }
    bool IsSendPosOnPvp() const { return sendPosOnPvp_; }
    // Every army applies the positions received for it (true) or stops receiving (false).
    void SetPosSyncOnPvp(bool on) { posSyncOnPvp_ = on; }
    bool IsPosSyncOnPvp() const { return posSyncOnPvp_; }

    // Living: its hero unit does not report death. An army without a hero unit is neither.
    static bool IsDead(const Warrior* warrior);

private:
    std::vector<std::unique_ptr<Warrior>> armies_;  // owned for the whole battle
    std::vector<Warrior*> blueWarriorList;
    std::vector<Warrior*> redWarriorList;
    BattleState currentState = BattleState::None;
    EBattleResult battleResult = EBattleResult::BR_None;
    Warrior* selectedWarrior = nullptr;
    std::vector<Warrior*> warriorList;
    bool sendPosOnPvp_ = true;
    bool posSyncOnPvp_ = true;
};

}  // namespace game
