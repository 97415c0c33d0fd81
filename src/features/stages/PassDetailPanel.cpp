#include "features/stages/PassDetailPanel.h"

#include <string>

#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "tables/StageRows.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PassDetailPanel);

namespace {
engine::Ref<PassDetailPanel> gInstance;
}

const PassInfo* PassDetailPanel::passInfo = nullptr;
uint8_t PassDetailPanel::challengeType = 0;
int32_t PassDetailPanel::chapterNo = 0;

PassDetailPanel* PassDetailPanel::Instance() {
    return gInstance.get();
}

void PassDetailPanel::Awake() {
    gInstance = this;
}

void PassDetailPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void PassDetailPanel::SetPassData(uint8_t type, const PassInfo* pass, int32_t chapter) {
    passInfo = pass;
    challengeType = type;
    chapterNo = chapter;
    Logger::Log("PassDetailPanel: stage " + std::to_string(pass ? pass->No : 0) + " of type " + std::to_string(type) +
                ", chapter " + std::to_string(chapter));
}

void PassDetailPanel::OnCloseButton() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void PassDetailPanel::OnCloseButton(engine::GameObject*) {
    OnCloseButton();
}

}  // namespace game
