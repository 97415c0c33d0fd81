#pragma once
// FightMain: the root of every battle scene, one behaviour on the scene's root object. Its
// instance is present only while a battle scene runs (set in Awake, null once the scene root
// is destroyed).
//
// Awake builds the field: the soldier root "0-soldriesRoot", the spawn points of
// "Map/BirthPoint/Blue" and "Map/BirthPoint/Red" (keys "SIDE_Blue-0", ...; no blue root, no
// points at all), the army registry of the role's battle kind, the battle panel "FightPanel",
// the quick-move cool-down (Base "Condition437"), the battle camera; then hands over to the mode
// of the fight type (PVE) or builds the real-time set-up (PVP), and calls Init unless the fight
// is a stage (the stage calls it when its set-up ends) or the tutorial continues the set-up.
// Init makes the battle-level state machine and the per-battle components.
//
// Update, unless paused: the state machine, every army (blue list, then red), then the expiry
// of battle triggers. OnDestroy (not while the application quits) resets the fight record,
// raises the exit event once, clears the triggers, releases the mode controllers and the spawn
// pools. Main thread only.
#include <cstdint>
#include <memory>

#include "battle/flow/BallisticPool.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/MoveControler.h"
#include "battle/flow/SkillFireControler.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace game {

class BattleCameraManager;
class BattleStateManager;
class CreateBattleDataResp;

class FightMain final : public engine::Behaviour {
public:
    FightMain();
    ~FightMain() override;

    // The running battle's root, or null outside battle scenes.
    static FightMain* s_instance();

    void Init();

    BattleWarriors& getBattleWarriors() { return *m_eBattleWarriors; }
    BattleCameraManager* getBattleCameraManager() const { return battleCameraManager; }
    BallisticPool* getBallisticPool() const { return ballisticPool.get(); }
    MoveControler* getMoveControler() const { return moveControler.get(); }
    SkillFireControler* getSkillFireControler() const { return skillFireContrler.get(); }
    BattleStateManager* getStateManager() const { return m_kStateMgr.get(); }
    // The battle-level state; BT_SID_SHOW_AROUND while Init has not run.
    StateID getCurrentBattleState() const;

    // True pauses the battle loop, false resumes it.
    bool get_m_bFightingIsPausing() const { return m_bFightingIsPausing; }
    void set_m_bFightingIsPausing(bool value) { m_bFightingIsPausing = value; }

    // The object under which every army's models are parented ("0-soldriesRoot").
    engine::GameObject* get_m_kSoldrieRoot() const { return m_kSoldrieRoot.get(); }
    void set_m_kSoldrieRoot(engine::GameObject* value) { m_kSoldrieRoot = value; }

    void changeCamera();

    // The pause event: 1 pauses, 2 resumes, any other value toggles; then every army pauses or
    // resumes. Acts on the running battle's root, whichever root it was subscribed from.
    void OnPauseOrResumeFight(uint8_t flag);

    // Real-time set-up from the fight server's reply: every player's armies (sorted by
    // deployment status) become records of their side with the player's ownership and skills,
    // are registered in order, and the helper group in use starts. Each count bounds its loop
    // and stops at its list's end (logged when it claims more).
    void OnPvpBattleDataInit(const CreateBattleDataResp* resp);
    // Makes currentGroup the helper group in use for the selected army's helper slots (5, 6).
    void StartUsingHelperSkill(uint8_t currentGroup);

    // Joystick handlers (coupled through the move controller in Init), acting on the selected
    // army's hero; nothing without a selected army (OnMoving: nor without the camera manager).
    // OnMoveStart drops an attack order and marks the joystick move. OnMoving turns the stick
    // by the camera's yaw, ignores it while the hero is hit or dashing, clears a ranged army's
    // attack flag, drops pending skills that cannot go now, and steps direction * frame time *
    // speed * 2 ahead, or, with a wall in that step, 20 ahead by path finding. OnMoveEnd stops
    // the hero where it stands.
    void OnMoving(float x, float y);
    void OnMoveStart();
    void OnMoveEnd();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void createBattleMap();
    void SetUpPve();
    void ReadQuickMoveCD();

    std::unique_ptr<BattleStateManager> m_kStateMgr;
    std::unique_ptr<BattleWarriors> m_eBattleWarriors;
    engine::Ref<BallisticPool> ballisticPool;
    BattleCameraManager* battleCameraManager = nullptr;
    engine::Ref<MoveControler> moveControler;
    engine::Ref<SkillFireControler> skillFireContrler;
    bool m_bFightingIsPausing = false;
    engine::Ref<engine::GameObject> m_kSoldrieRoot;
    bool pauseSubscribed_ = false;
};

}  // namespace game
