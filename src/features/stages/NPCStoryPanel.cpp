#include "features/stages/NPCStoryPanel.h"

#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NPCStoryPanel);

namespace {
engine::Ref<NPCStoryPanel> gInstance;
}

NPCStoryPanel* NPCStoryPanel::Instance() {
    return gInstance.get();
}

void NPCStoryPanel::Awake() {
    gInstance = this;
}

void NPCStoryPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void NPCStoryPanel::Init(const StoryPointInfo& info, bool, const StoryInfo*, std::any p, bool, bool, bool, uint8_t) {
    currentPoint = info;
    param = std::move(p);
    closed_ = false;
}

void NPCStoryPanel::Close() {
    if (closed_) return;
    closed_ = true;
    StoryCloseHandle handler = std::move(DelegateStoryCloseHandle);
    DelegateStoryCloseHandle = {};
    if (handler) handler(param);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
