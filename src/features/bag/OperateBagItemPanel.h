#pragma once
// OperateBagItemPanel: the amount pop-up for using or selling an item held at least twice (panel
// "OperateBagItemPanel"). The opener sets BagItemData's operation type (0 sell, 1 use) and calls
// SetOperateData. The amount runs from 1 to the held count: plus and minus step by one a click,
// or every 0.08 s once held for 1.0 s (timers "CheckAddPressTime", "UpdateAddNum",
// "CheckReducePressTime", "UpdateReduceNum"); maximum and minimum jump to the bounds. Confirming
// sends the use (0xD102, capped by the held count of the prop's condition item) or the sale
// (0xD104) and closes; closing lets the hero screen's bag and chip grids select again at once.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
}  // namespace widgets

namespace game {

class BagItemRe;

class OperateBagItemPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "OperateBagItemPanel";

    static OperateBagItemPanel* get_Instance();
    void SetOperateData(const BagItemRe& itemRe);

    void OnAddBtnClick(engine::GameObject* go);
    void OnReduceBtnClick(engine::GameObject* go);
    void OnMaxBtnClick(engine::GameObject* go);
    void OnMinBtnClick(engine::GameObject* go);
    void OnOperateHandler(engine::GameObject* go);
    void OnCloseUseHandler(engine::GameObject* go);
    void OnAddBtnPress(engine::GameObject* go, bool isPressed);
    void OnReduceBtnPree(engine::GameObject* go, bool isPressed);
    void CheckAddPressTime();
    void UpdateAddNum();
    void CheckReducePressTime();
    void UpdateReduceNum();

    int32_t num = 0;
    int32_t count = 0;
    int32_t sellPrice = 0;
    std::shared_ptr<BagItemRe> bagItemRe;
    engine::Ref<engine::Transform> m_propPic;
    engine::Ref<widgets::UILabel> m_propName, m_propNum, m_UPrice, m_kTitle, m_SPrice, m_numShow;
    engine::Ref<engine::GameObject> m_unitPrice, m_line, m_btnClose, m_kOperate, m_btnAdd, m_btnReduce, m_btnMax, m_btnMin,
        m_sellPrice;

    void OnDestroy() override;

private:
    void Bind();
    void ShowAmount();
    bool bound_ = false;
};

}  // namespace game
