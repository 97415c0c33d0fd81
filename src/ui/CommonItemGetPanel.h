#pragma once
// CommonItemGetPanel: the pop-up (panel "CommonItemGetPanel") announcing an item just gained:
// an item cell whose tap opens the item's detail (no count on the cell) and the text
// "common_item_get" with the item's name and the count. Closing it refreshes the snatch screen
// when one is open, so the gain shows there at once.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
class UILabel;
}  // namespace widgets

namespace game {

class CommonItemGetPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CommonItemGetPanel";

    // Opens the panel through the panel manager and fills it; nullptr when it cannot open.
    static CommonItemGetPanel* Create(int32_t no, int32_t count);
    // Adds the item's cell and the text (each call one more cell).
    void Init(int32_t no, int32_t count);
    void ClickOk(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);
    void FindChildObjs();

    // Binds and wires the buttons, then gives the tutorial its point 28 while the tutorial or a
    // function guide is pending.
    void Start() override;

    engine::Ref<widgets::UIEventListener> btnClose;
    engine::Ref<widgets::UIEventListener> btnOk;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<widgets::UILabel> content;
};

}  // namespace game
