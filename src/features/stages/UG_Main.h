#pragma once
// UG_Main: the tutorial engine, a behaviour on the tutorial's object. So far only what the
// panels read: its camera object and camera, and the hooks that screens call at tutorial
// points. A hook records the trigger number it checks (running that trigger's steps comes with
// the tutorial's trigger table). The tutorial counts as showing while the camera object is
// active in the hierarchy; a dialog brought to the front also needs the camera enabled.
// Instance() is the last one that woke, nullptr when no tutorial object exists.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class UG_Main : public engine::Behaviour {
public:
    static UG_Main* Instance();

    engine::Ref<engine::GameObject> m_CameraObject;  // the tutorial camera's object
    engine::Ref<engine::Behaviour> m_Camera;         // the tutorial camera (its enabled flag)

    // Whether the camera object is active in the hierarchy.
    bool IsCameraObjectShowing() const;
    // ... and the camera is enabled: dialogs asked to come to the front join the tutorial.
    bool IsCameraShowing() const;

    // ---- tutorial points ----
    // After the main hero's level-up notice closed: trigger 20.
    void CheckAfterMainHeroLevelUp();
    // The main HUD started: trigger 6.
    void CheckAfterEnterMainUIPanel();
    // The gain panel opened: trigger 11.
    void CheckAfterEnterPackageGainPanel();
    // The fight-value panel finished rolling: trigger 38; when it enters no state the panel
    // goes on hiding at once (else the state's operation lets it go on later).
    void CheckBeforeFightValueNumStartInVisible();
    // Lets the fight-value panel, when one is live, start its hide steps.
    void CustomOp_CallFightValueChangePanel_DoStartHideSteps();

    // A battle scene woke while the tutorial still has steps to show: the tutorial continues
    // the battle set-up itself (it calls the battle root's Init when its step allows).
    void CheckBeforeFightMainInit();
    // The battle's count-down panel has closed.
    void CheckAfterCloseGameCountDownPanel();
    // The battle hooks called so far, by name, in order (what the tutorial's steps read).
    const std::vector<std::string>& battleHooks() const { return battleHooks_; }
    // The trigger numbers checked so far, in order (what the tutorial's trigger step reads).
    const std::vector<int32_t>& checkedTriggers() const { return checkedTriggers_; }

    // Starts the first tutorial fight (counted until the tutorial's fight set-up exists).
    void UserGuideSwitchToFirstFight() { ++firstFightStarts_; }
    int firstFightStarts() const { return firstFightStarts_; }

    // Forgets the tutorial state of the role (the checked trigger points).
    void ResetAll();

    void Awake() override;
    void OnDestroy() override;

private:
    // Records the trigger and tells whether it entered a tutorial state. No trigger table is
    // read yet, so no trigger enters one.
    bool CheckTrigger(int32_t triggerNo);
    std::vector<int32_t> checkedTriggers_;
    int firstFightStarts_ = 0;

    std::vector<std::string> battleHooks_;
};

}  // namespace game
