#include "features/hero/FormationUIPanel.h"

#include "net/records/FormationRecords.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FormationUIPanel);

namespace {
engine::Ref<FormationUIPanel> gInstance;
}

FormationUIPanel* FormationUIPanel::Instance() { return gInstance.get(); }

void FormationUIPanel::InitFormationDataFromServer(const RecordList<FightDeployRe>& list) {
    serverFormation = list;
    ++serverFormationCalls;
}

void FormationUIPanel::OnRespChangeDeployPosition(std::shared_ptr<DeployPositionResp> resp) {
    positionReply = std::move(resp);
}

void FormationUIPanel::Awake() { gInstance = this; }

void FormationUIPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
