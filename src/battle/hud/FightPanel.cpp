#include "battle/hud/FightPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FightPanel);

FightPanel* FightPanel::Instance() {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->GetOpenUI("FightPanel") : nullptr;
    return panel ? panel->gameObject()->GetComponent<FightPanel>() : nullptr;
}

void FightPanel::Hide() {
    gameObject()->SetActive(false);
}

void FightPanel::Show() {
    gameObject()->SetActive(true);
}

void FightPanel::ResetSkillIcon() {
    ++skillIconResets_;
}

}  // namespace game
