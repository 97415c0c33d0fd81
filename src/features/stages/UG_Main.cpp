#include "features/stages/UG_Main.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/FightValueChangePanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UG_Main);

namespace {
UG_Main* gInstance = nullptr;
}

UG_Main* UG_Main::Instance() {
    return gInstance;
}

bool UG_Main::IsCameraObjectShowing() const {
    return m_CameraObject && m_CameraObject->activeInHierarchy();
}

bool UG_Main::IsCameraShowing() const {
    return IsCameraObjectShowing() && m_Camera && m_Camera->enabled();
}

namespace {
constexpr int32_t kTriggerMainHeroLevelUp = 20;
constexpr int32_t kTriggerPackageGainPanel = 11;
constexpr int32_t kTriggerMainUIPanel = 6;
constexpr int32_t kTriggerFightValueRolled = 38;
}  // namespace

void UG_Main::CheckAfterMainHeroLevelUp() {
    CheckTrigger(kTriggerMainHeroLevelUp);
}

void UG_Main::CheckAfterEnterMainUIPanel() {
    CheckTrigger(kTriggerMainUIPanel);
}

void UG_Main::CheckAfterEnterPackageGainPanel() {
    CheckTrigger(kTriggerPackageGainPanel);
}

void UG_Main::CheckBeforeFightValueNumStartInVisible() {
    if (!CheckTrigger(kTriggerFightValueRolled)) CustomOp_CallFightValueChangePanel_DoStartHideSteps();
}

void UG_Main::CustomOp_CallFightValueChangePanel_DoStartHideSteps() {
    if (FightValueChangePanel* panel = FightValueChangePanel::Instance()) panel->DoStartHideSteps();
}

void UG_Main::CheckBeforeFightMainInit() {
    battleHooks_.emplace_back("CheckBeforeFightMainInit");
}

void UG_Main::CheckAfterCloseGameCountDownPanel() {
    battleHooks_.emplace_back("CheckAfterCloseGameCountDownPanel");
}

bool UG_Main::CheckTrigger(int32_t triggerNo) {
    checkedTriggers_.push_back(triggerNo);
    return false;
}

void UG_Main::Awake() {
    gInstance = this;
}

void UG_Main::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void UG_Main::ResetAll() {
    checkedTriggers_.clear();
    battleHooks_.clear();
}

}  // namespace game
