#pragma once
// UG_Main: the tutorial engine of a scene (above its UI camera) and the process's tutorial
// singleton. It runs the engine over the tutorial tables of XmlFile, gives every screen that can
// start a tutorial state a hook raising one fixed trigger number, and carries out the custom
// operations that need knowledge of particular screens. What a trigger starts is data: the
// trigger table decides which state, if any, is entered.
//
// The tutorial counts as showing while the guide camera object is active in the hierarchy; a
// dialog brought to the front also needs the camera enabled. Instance() is the last one that
// woke, nullptr when no tutorial object exists.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "features/stages/UG_Base.h"

namespace game {

class UG_Main : public UG_Base {
public:
    static UG_Main* get_Instance();
    static UG_Main* Instance() { return get_Instance(); }

    engine::Ref<UserGuideTips> m_Tips;  // "UserGuideCamera/Panel/Anchor/PanelTips" below this object
    int32_t m_CurCutSceneStateId = 0;
    int32_t DragStartStateId = -1;
    int32_t DragFailedStateId = -1;
    int32_t DragSucceededStateId = -1;

    // Whether the guide camera object is active in the hierarchy.
    bool IsCameraObjectShowing() const;
    // ... and the guide camera is enabled: dialogs asked to come to the front join the tutorial.
    bool IsCameraShowing() const;

    void InitData() override;
    void ResetAll() override;
    void CallCustomMethodWithParameter(int32_t stateId, const std::string& strParameter, engine::GameObject* go) override;

    // Operation 15's object lookups inside screens, "code,fields": the field count must match
    // the code exactly and the code's panel must be open (UIMgr) with its component, else
    // nullptr. 1 "HeroDetailPanel" bag cell of an item number; 2 the forge's first entry;
    // 3 "MagicPanel" spare grid by index; 4 the snatch screen's first rival button; 5 the
    // first hero's "HeroHead" in "NewHerosUIPanel"; 6 "ActivityEntryUIPanel" entry by tab
    // and key.
    engine::GameObject* CommonOp_GetGameObjectWithParameter(const std::string& strParameter) override;
    // Id 1: the first cell of the open "HeroDetailPanel"'s bag grid; anything else nullptr.
    engine::GameObject* GetCustomGameObjectById(int32_t customId) override;
    // Lookup 5: the child "HeroHead" of the first hero of the open "NewHerosUIPanel".
    engine::GameObject* GetFirstHeroInNewHeroUIPanel();
    // Lookup 1: the bag cell of the open "HeroDetailPanel" holding that item or equipment
    // number; nullptr when the text is not a number.
    engine::GameObject* GetItemInHeroDetailPanelByNo(const std::string& strNo);
    // Lookup 3: the first item of the open "MagicPanel"'s spare grid of that index; nullptr
    // when the text is not a number.
    engine::GameObject* GetFirstItemInMagicPanelByGridIndex(const std::string& strIndex);

    // The check point of no and its first passing state; true when a state was entered.
    bool CheckTriggerByNo(int32_t no);

    // ---- hooks: each raises its trigger ----
    void CheckAndShowSample() { CheckTriggerByNo(0); }
    void CheckAfterSelectRoleInRoleCreating() { CheckTriggerByNo(1); }
    void CheckAfterFightPanelAwake() { CheckTriggerByNo(2); }
    void CheckAfterCloseGameCountDownPanel();
    void CheckAfterMeetEnemyInFirstFightFirstTime() { CheckTriggerByNo(4); }
    void CheckAfterMeetEnemyInFirstFightSecondTime() { CheckTriggerByNo(5); }
    void CheckAfterEnterMainUIPanel() { CheckTriggerByNo(6); }
    void CheckAfterEnterHeroDetailPanel() { CheckTriggerByNo(7); }
    void CheckAfterEnterNewHerosUIPanel() { CheckTriggerByNo(8); }
    void CheckAfterEnterTrainingPanel() { CheckTriggerByNo(9); }
    void CheckAfterEnterTaskPanel() { CheckTriggerByNo(10); }
    void CheckAfterEnterPackageGainPanel() { CheckTriggerByNo(11); }
    void CheckAfterEnterPassSelectPanel() { CheckTriggerByNo(12); }
    void CheckAfterEnterPassDetailPanel() { CheckTriggerByNo(13); }
    // A battle scene woke while the tutorial still has steps to show: the tutorial continues
    // the battle set-up itself (custom operation 27 calls the battle root's Init).
    void CheckBeforeFightMainInit();
    void CheckAfterEnterNewChestUIPanel() { CheckTriggerByNo(15); }
    void CheckBeforeBossFireSpecialSkill() { CheckTriggerByNo(16); }
    void CheckAfterEnterGiftPackagesUIPanel() { CheckTriggerByNo(17); }
    void CheckAfterEnterWorldMapPanel() { CheckTriggerByNo(18); }
    void CheckAfterCloseSnatchResultPanel() { CheckTriggerByNo(19); }
    void CheckAfterMainHeroLevelUp() { CheckTriggerByNo(20); }
    void CheckAfterEnterNewEquipBuildUIPanel() { CheckTriggerByNo(21); }
    void CheckAfterEnterNewHeroDetailUIlPanel() { CheckTriggerByNo(22); }
    void CheckAfterHeroLevelUpInNewHeroDetailUIlPanel() { CheckTriggerByNo(23); }
    void CheckAfterEnterAwakenComposeUIPanel() { CheckTriggerByNo(25); }
    void CheckAfterPlayerUnderBackAttackOrFlankAttack() { CheckTriggerByNo(26); }
    void CheckAfterEnterActivityPrizeUIPanel() { CheckTriggerByNo(27); }
    void CheckAfterEnterCommonItemGetPanel() { CheckTriggerByNo(28); }
    void CheckAfterEnterAsyncPvpUIPanel() { CheckTriggerByNo(29); }
    void CheckAfterEnterAttackMutualPanel() { CheckTriggerByNo(30); }
    void CheckAfterEnterSnatchTreasureUI() { CheckTriggerByNo(31); }
    void CheckAfterEnterCommonPropDetailPanel() { CheckTriggerByNo(32); }
    void CheckAfterEnterRobFirePanel() { CheckTriggerByNo(33); }
    void CheckAfterEnterMagicPanel() { CheckTriggerByNo(34); }
    void CheckAfterExitAwakenComposeUIPanel() { CheckTriggerByNo(35); }
    void CheckAfterEnterEquipDetailShow() { CheckTriggerByNo(36); }
    void CheckAfterNewChestUIPanelShowOutResult() { CheckTriggerByNo(37); }
    // Trigger 38; when it enters no state the fight-value panel goes on hiding at once (else the
    // state's custom operation 43 lets it go on later).
    void CheckBeforeFightValueNumStartInVisible();
    void CheckAfterEnterAwakeningResultUIPanel() { CheckTriggerByNo(39); }
    void CheckAfterEnterFriendsPanel() { CheckTriggerByNo(40); }
    void CheckAfterEnterAttackMutualPvpPanel() { CheckTriggerByNo(41); }
    void CheckAfterEnterGuildUIPanel() { CheckTriggerByNo(42); }
    void CheckAfterEnterWorldMapNpcInfoPanel() { CheckTriggerByNo(43); }
    void CheckAfterEnterEscortPanel() { CheckTriggerByNo(44); }
    void CheckAfterEnterSyncPvpPanel() { CheckTriggerByNo(45); }
    void CheckAfterEnterActivityEntryUIPanel() { CheckTriggerByNo(46); }
    void CheckAfterNewChestUIPanelShowInBtn() { CheckTriggerByNo(47); }
    void CheckAfterNewChestUIPanelShowOutBtn() { CheckTriggerByNo(48); }
    void CheckWhileClickAutoFightBtn() { CheckTriggerByNo(49); }
    void CheckAfterUpdateTaskWidget() { CheckTriggerByNo(666); }

    // Lets the fight-value panel, when one is live, start its hide steps.
    void CustomOp_CallFightValueChangePanel_DoStartHideSteps();
    // Custom 12: the guide character with tip row `fields[1]`; custom 22 hides it.
    void CustomOp_ShowGuideCharacterWithTips(int32_t stateId, const std::vector<std::string>& fields);
    void CustomOp_HideGuideCharacterWithTips();
    void HideUserGuide() { JustHideMarsk(); }

    // The battle hooks called so far, by name, in order.
    const std::vector<std::string>& battleHooks() const { return battleHooks_; }
    // The trigger numbers raised so far, in order.
    const std::vector<int32_t>& checkedTriggers() const { return checkedTriggers_; }

    // Starts the tutorial's first fight: stage 63010001 ("1,0,63010001") with the main hero
    // alone at deploy position 1. Without a main hero record the role joins the city instead
    // (logged), so the log-in does not stop.
    void UserGuideSwitchToFirstFight();
    int firstFightStarts() const { return firstFightStarts_; }
    // The formation drags of custom 31: each enters its state when one is set (not -1).
    void OnFormationDragStart();
    void OnFormationDragFailed();
    void OnFormationDragSucceeded();
    // The cut scene of custom 19 ended: the state waiting for it ends.
    void OnCutSceneEnd(const std::any& param);

    // The rig of a scene file: "cameraObject" (the guide camera's object, whose Camera is
    // m_Camera and whose UICamera is m_UICamera), "maskSprite", and the prefab paths
    // "highlightArrow" and "highlightArrowWithText".
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void OnDestroy() override;

private:
    UserGuideTips* FindTips();
    void CustomOp_SetFightPause(const std::string& flag);
    void CustomOp_SetSkillBarStatus(const std::string& status);
    void CustomOp_PlayCutScene(int32_t stateId, const std::vector<std::string>& fields);
    void CustomOp_SetCallbackRoleOnMoveOnce(int32_t stateId);
    void CustomOp_CallFightMainInitMethod();
    void CustomOp_CloseUIByName(const std::string& name);
    void CustomOp_SetSliderIconOnOffInMainUIPanel(const std::vector<std::string>& fields);
    void CustomOp_SetPassPanel();
    void CustomOp_StopIfAutoPath();
    // Codes 45 to 49: the world map's camera, NPC effects and NPC information panel, when the
    // map is loaded (`go` is the operation list's current object for 48).
    // Code 51: the open activity screen's list of tab 1 or 2 moved to the entry's group.
    void CustomOp_ScrollToPosByGivenNo(const std::string& tabText, const std::string& noText);
    void CustomOp_WorldMap(int32_t code, const std::vector<std::string>& fields, engine::GameObject* go);
    void CustomOp_SetFormationTrigger(const std::vector<std::string>& fields);
    void CustomOp_ClearFormationTrigger();
    void CustomOp_SetCopyIconAndLoopPathAnimation(const std::vector<std::string>& fields);
    void CustomOp_ClearCopyIconAndLoopPathAnimation(const std::string& path);
    engine::GameObject* GetFirstChildInNewEquipBuildUIPanel();
    engine::GameObject* GetButtonInSnatchTreasureUI();
    engine::GameObject* GetActItemInActivityEntryUIPanel(const std::string& tabText, const std::string& name);
    std::vector<int32_t> checkedTriggers_;
    std::vector<std::string> battleHooks_;
    int firstFightStarts_ = 0;
};

}  // namespace game
