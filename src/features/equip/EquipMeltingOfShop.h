#pragma once
// EquipMeltingOfShop: a row of the crystal exchange shop (a copy of the melting screen's
// "EquipInfo" template, named by its store item id). On Start it finds its widgets and adds its
// own click handler to the exchange button, which does nothing; the melting screen fills the row
// and wires the exchange itself.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class EquipMeltingOfShop : public engine::Behaviour {
public:
    void Start() override;
    void OnClick(engine::GameObject* go);

    engine::Ref<widgets::UISprite> mEquipColorSprite, mEquipIconSprite;
    engine::Ref<widgets::UILabel> mEquipName, mSparNumLabel;
    engine::Ref<engine::GameObject> mExchangeButton;
};

}  // namespace game
