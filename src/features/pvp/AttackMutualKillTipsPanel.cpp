#include "features/pvp/AttackMutualKillTipsPanel.h"

#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttackMutualKillTipsPanel);

void AttackMutualKillTipsPanel::AddTips(Tips tips) {
    tipsQueue.push_back(std::move(tips));
}

void AddKillTip(AttackMutualKillTipsPanel::Tips tips) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    engine::Transform* panel = ui->GetOpenUI("AttackMutualKillTipsPanel");
    if (!panel) panel = ui->OpenUI("AttackMutualKillTipsPanel");
    auto* tipsPanel = panel ? panel->gameObject()->GetComponent<AttackMutualKillTipsPanel>() : nullptr;
    if (tipsPanel) tipsPanel->AddTips(std::move(tips));
}

}  // namespace game
