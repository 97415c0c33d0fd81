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
#include "platform/engine/Math.h"

namespace game {

class Graph;
class CreateBattleDataResp;
class BattleBuildingVo;
class SceneNpcVo;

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

    // A building of the fight server: the monster group's member of the record's index, built
    // as a monster of the mutual-attack battle with the server's id and HP, on the record's side
    // (owned by the selected army's player when it is on that side). Missing rows are logged
    // and build nothing (null).
    Warrior* CreateBuilding(const BattleBuildingVo& buildingVo);
    // A scene NPC of the fight server at its position and facing (on the ground), with the
    // server's id and HP.
    Warrior* CreateSceneNpc(const SceneNpcVo& npcVo);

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
    // Around cut scenes: every living army (blue list first) hides its living soldiers
    // (Warrior::hideAllSoldier) and deactivates its hero's object, or shows them again; a fallen
    // soldier's model stays where the pool has it.
    void hideAllWarrior();
    void showAllWarrior();

    // ---- outcome (sticky once decided) ----
    EBattleResult getBattleResult();
    EBattleResult getAsyncPVPBattleResult();
    EBattleResult get_PVPBattleResult() const { return battleResult; }
    void set_PVPBattleResult(EBattleResult value) { battleResult = value; }

    using BattleState = RoleData::BattleState;
    BattleState GetBattleState() const { return currentState; }
    void SetBattleState(BattleState state) { currentState = state; }

    // Side of the local player's main army in a real-time battle (set by its set-up).
    ESide get_MainWarriorSide() const { return MainWarriorSide; }
    void set_MainWarriorSide(ESide side) { MainWarriorSide = side; }

    // ---- lookups ----
    Warrior* get_SelectedWarrior() const { return selectedWarrior; }
    // First army of warriorList with that id, living or dead.
    Warrior* GetWarriorById(const std::string& armyId) const;
    const std::vector<Warrior*>& GetWarriorList() const { return warriorList; }
    // The army leaves warriorList (a fallen hero of the real-time team battle); absent: nothing.
    void RemoveFromWarriorList(const Warrior* warrior) { std::erase(warriorList, warrior); }
    const std::vector<Warrior*>& getBlueWarriorList() const { return blueWarriorList; }
    const std::vector<Warrior*>& getRedWarriorList() const { return redWarriorList; }
    const std::vector<Warrior*>& getWarriorList(ESide side) const {
        return side == ESide::SIDE_Blue ? blueWarriorList : redWarriorList;
    }

    // First army, blue list then red, with that id; dead ones only with deathInclude.
    Warrior* getWarrior(const std::string& armyId, bool deathInclude) const;
    // First living army of the red list (SIDE_Red) or the blue list (any other side) with
    // that hero number.
    Warrior* getWarriorByHeroNo(ESide side, const std::string& heroNo) const;
    // First living red boss.
    Warrior* GetBossWarrior() const;
    // First living boss of the selected army's enemies that is no longer being spawned.
    Warrior* GetBossInfo() const;
    float getWarriorTotalCurrHp(ESide side) const;
    // Armies of the selected army's side (blue without a selection).
    int getSelfWarriorCount(bool includeDeath) const;
    int CollectWarriorKillNumberByHeroNo(const std::string& heroNo) const;
    // The selected army's skills lent by a fallen ally of its side (not the main army) are
    // disabled, lose their AI and are announced once each.
    void disableSkillWithwarriorDeath(Warrior* warrior);
    // Hands a new army to the soldiers' baked animation (step 6 of every registration).
    static void OptimizeWarriorSoldierRender(Warrior* warrior);
    // A temporary copy of the army at the position: its current HP as full HP, attack values
    // times (1 + propertyPercent), no skills, not main, isScryed, ending after liveTime.
    Warrior* createWarriorClone(Warrior* warrior, float liveTime, engine::Vector3 position, float propertyPercent);

    // Brings registry and scene in line with the fight server's snapshot after a reconnection:
    // armies listed get HP and position; troop armies not listed die and leave warriorList;
    // listed armies missing are rebuilt (by owner side, no skills); buildings and scene NPCs
    // alike; then the battle runs again. Ids repeated in a list are logged once, the first
    // record kept. Armies whose id is not a server object id (clones) are left alone.
    void ReConnectOnPvpHandler(const CreateBattleDataResp& resp);

    // ---- target and shape queries ----
    // The enemy the army's hero should attack (in range: smallest angle from its facing; none
    // in range: the nearest; a manual hero looks only within lookRange); also sets the last
    // enemy within ten times lookRange as its farther target.
    Warrior* searchAttackTarget(Warrior* source);
    // Armies of the side (SIDE_None: blue, then red) inside the shape that skills can hit,
    // living and spawned, filtered by nation (0: any), sex (-1: any) and warriorType (1 main
    // or boss, 2 neither, else all). A new list.
    std::vector<Warrior*> findWarriorInGraph(const Graph& graph, ESide side, uint8_t warriorType, uint8_t nation,
                                             int32_t sex) const;
    // Another living, not main, not moving army inside the shape.
    bool isExistWarriorInGraph(const Warrior* target, const Graph& graph) const;
    // One of the eight spots at radius around the target without such an army within 3 m.
    bool isExistUnblockPoint(const Warrior* target, float radius) const;
    std::vector<Warrior*> findWarriorInBounds(const engine::Bounds& bounds, ESide side) const;
    static bool inBounds(engine::Vector3 v, const engine::Bounds& bounds);
    // The selected army attacks the first living enemy leader (boss or controlled) within its
    // lookRange.
    void blockTargetMainWarrior();
    // Every living blue army takes the selected army's target, held.
    void blockTargetAttackWarrior();
    // Nobody keeps the fallen army as attack target.
    void CleanTarget(Warrior* deathWarrior);
    static bool IsWarriorPeople(EMiliType miliType);

    // ---- real-time position exchange ----
    // Own armies send their positions to the fight server (true) or stop (false): the switch
    // of every own army's sender.
    void SetSendPosOnPvp(bool on);
    bool IsSendPosOnPvp() const { return sendPosOnPvp_; }
    // Every army applies the positions received for it (true: its interpolator starts) or
    // stops receiving (false: its interpolator stops and forgets its states).
    void SetPosSyncOnPvp(bool on);
    bool IsPosSyncOnPvp() const { return posSyncOnPvp_; }
    // The player's own armies of a real-time battle, in creation order (their positions are
    // uploaded in this order).
    std::vector<Warrior*> SelfWarriorList;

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
    ESide MainWarriorSide = ESide::SIDE_Blue;
    bool sendPosOnPvp_ = true;
    bool posSyncOnPvp_ = true;
};

}  // namespace game
