#include "features/gift/PackageItems.h"

#include <string>

#include "core/CommonUtils.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PackageGainItem);
ENGINE_REGISTER_COMPONENT(PackageDetailItem);

void PackageItemCell::Init(int32_t no, int32_t num, bool dragScroll) {
    itemNo = no;
    itemNum = num;
    needDragScroll = dragScroll;
    auto label = [this](const char* path) -> widgets::UILabel* {
        engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    };
    if (widgets::UILabel* name = label("Name")) name->set_text(CommonUtils::GetItemNameByNo(no));
    if (widgets::UILabel* count = label("Num")) count->set_text(std::to_string(num));
}

}  // namespace game
