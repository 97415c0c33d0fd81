#pragma once
// CommonPropDetailPanel: the item detail pop-up (panel "CommonPropDetailPanel") that an item
// cell opens for a prop or a hero. So far it keeps what it was asked to show: the item number
// and the snatch flags of SetItemInfo, and which button row the opener chose (the source button
// alone, or the source and detail buttons). Its detail button ("RealPanel/Info/ButtonDetail")
// shows for an item with an awakening-material detail row (an awakening material of the bag)
// and opens "AwakenMaterialDetailUIPanel" for it.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class CommonPropDetailPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CommonPropDetailPanel";

    // Which buttons the opener asked for.
    enum class ButtonRow { None, FromMid, FromAndDetail };

    int32_t itemNo = 0;
    bool snatch = false;
    bool selfHave = false;  // with snatch: the player owns this piece
    bool have = false;      // with snatch: the player owns some piece of the set
    bool displayRealNum = false;
    ButtonRow buttons = ButtonRow::None;

    // Shows any item number; with `snatch` the snatch button, using selfHave and have.
    void SetItemInfo(int32_t itemNo, bool snatch, bool selfHave, bool have, bool displayRealNum);
    // The source button in the middle.
    void ShowFromBtnMid(int32_t itemNo);
    // The source and the detail buttons.
    void ShowFromBtnAndDetailBtn(int32_t itemNo);
    // A bag entry of the hero screen's bag tab (`fromBag`: the bag tab opened it).
    void SetBagItemInfo(int32_t itemNo, bool fromBag);
    bool fromBagTab = false;
    // Closes the pop-up (a tap on its dimmed background does the same); the bag tab forgets it.
    void OnCloseHandler(engine::GameObject* go);
    // The buttons' handler, by the button's name: "ButtonDetail" closes the pop-up and opens the
    // awakening material detail for the item. Nothing before an item was set.
    void OnClickHandler(engine::GameObject* go);
    bool detailShown() const;

    void Start() override;

private:
    void ShowDetailButton(bool show);
    engine::Ref<engine::GameObject> detailButton;
};

}  // namespace game
