#include "features/stages/TrainingPanel.h"

#include <memory>
#include <string>

#include "features/stages/ExpActivityData.h"
#include "model/RoleData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "net/records/CampaignRecords.h"
#include "protocol/pve/PVEMsgSender.h"
#include "net/records/PveFightRecords.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrainingPanel);

namespace {
engine::Ref<TrainingPanel> gInstance;
}

TrainingPanel* TrainingPanel::Instance() { return gInstance.get(); }

void TrainingPanel::Awake() { gInstance = this; }

void TrainingPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

bool TrainingPanel::Go2ActivityFight(int32_t level) {
    RecordList<StartFightPosInfo> lines;
    for (const auto& slot : ExpActivityData::Instance().GetCurFormationDataList()) {
        if (!slot) continue;
        auto line = std::make_shared<StartFightPosInfo>();
        line->setRoleId(RoleData::Instance().GetRoleId());
        line->setHeroId(slot->getHeroId());
        line->setDeployPos(slot->getDeployPos());
        lines.push_back(line);
    }
    m_IsEnteringFight = true;
    return PVEMsgSender::StartPassReq(4, 1, std::to_string(level), lines);
}

}  // namespace game
