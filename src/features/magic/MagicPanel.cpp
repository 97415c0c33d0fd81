#include "features/magic/MagicPanel.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MagicPanel);

namespace {
engine::Ref<MagicPanel> gInstance;
}

MagicPanel* MagicPanel::Instance() { return gInstance.get(); }

void MagicPanel::Awake() {
    gInstance = this;
    FindChildObjs();
}

void MagicPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void MagicPanel::FindChildObjs() {
    engine::Transform* check = transform()->Find("RealPanel/CheckPanel");
    checkPanel = check ? check->gameObject() : nullptr;
    for (int type = 1; type <= kCheckGridCount; ++type) {
        engine::Transform* grid = check ? check->Find(std::to_string(type) + "/ScrollView/Grid") : nullptr;
        checkGrids[static_cast<size_t>(type - 1)] = grid ? grid->gameObject()->GetComponent<widgets::UIGrid>() : nullptr;
    }
}

engine::GameObject* MagicPanel::GetFirstChildByGirdIndex(int32_t index) const {
    if (index < 0 || index >= kCheckGridCount) return nullptr;
    widgets::UIGrid* grid = checkGrids[static_cast<size_t>(index)].get();
    if (!grid || grid->transform()->childCount() == 0) return nullptr;
    return grid->transform()->GetChild(0)->gameObject();
}

}  // namespace game
