#include "features/pvp/AttackMutualPanel.h"

#include <any>

#include "platform/engine/ComponentRegistry.h"
#include "net/records/TrainingRecords.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttackMutualPanel);

namespace {

engine::Ref<AttackMutualPanel> gInstance;

void ClosePanel(std::any) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("AttackMutualPanel");
}

}  // namespace

AttackMutualPanel* AttackMutualPanel::Instance() {
    return gInstance.get();
}

void AttackMutualPanel::Awake() {
    gInstance = this;
}

void AttackMutualPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void AttackMutualPanel::OnRespRedHeroesInfo(std::shared_ptr<AttackAnotherMatchResp> resp) {
    shown = std::move(resp);
    ++refreshCount;
    if (shown && shown->getMatchHeroListSize() == 0)
        if (UIMgr* ui = UIMgr::Instance())
            ui->ShowDialog(XmlFile::Instance().GetText("AttackMutual_3"), UIMgr::PromptHandler(&ClosePanel));
}

}  // namespace game
