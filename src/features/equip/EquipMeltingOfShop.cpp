/*
 * Binds one shop row's sprites, labels and exchange button when the row starts; a part that is not
 * found is left null, and the button's click reaches an empty handler.
 */
#include "features/equip/EquipMeltingOfShop.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipMeltingOfShop);

namespace {
template <class T>
T* Widget(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void EquipMeltingOfShop::Start() {
    engine::Transform* root = transform();
    mEquipColorSprite = Widget<widgets::UISprite>(root, "EquipColor");
    mEquipIconSprite = Widget<widgets::UISprite>(root, "EquipIcon");
    mEquipName = Widget<widgets::UILabel>(root, "EquipName");
    mSparNumLabel = Widget<widgets::UILabel>(root, "SparLabel");
    if (engine::Transform* t = root->Find("ExchangeButton")) {
        mExchangeButton = t->gameObject();
        // Added with += because EquipMeltingUIPanel::SetShopInfo puts its purchase handler on the
        // same button; a plain assignment would drop that one if it were already set.
        widgets::UIEventListener::Get(t->gameObject())->onClick += {this, &EquipMeltingOfShop::OnClick};
    }
}

void EquipMeltingOfShop::OnClick(engine::GameObject*) {}

}  // namespace game
