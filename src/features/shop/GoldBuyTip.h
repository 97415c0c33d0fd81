#pragma once
// GoldBuyTip: the stamina (buy type 2) or energy (4) purchase tip ("GoldBuyTip"): three lines
// the caller prepares (price, amount, purchases against today's allowance), OK and cancel with
// the caller's actions, and a scrolling grid of the type's potions in the bag. After a purchase
// or a potion use it refreshes and shows a short rising success text. OK keeps the tip open;
// cancel closes it before its callback runs. Instance() is the tip in the scene, else null.
//
// Paths: "RealPanel/ScrollView/Grid", "RealPanel/LabelCurDan", "RealPanel/GoldSp" (child
// "Label1"), "RealPanel/Label3", "RealPanel/Label4", "RealPanel/TipsPanel/LabelTips",
// "RealPanel/ButtonEnter", "RealPanel/ButtonCancel".
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "uibase/SystemInfoPanel.h"

namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class BagItemRe;

class GoldBuyTip : public engine::Behaviour {
public:
    using PromptHandler = SystemInfoPanel::PromptHandler;

    static GoldBuyTip* Instance();

    // The OK callback gets the buy type (the callers' purchase reads it); cancel gets nothing.
    void Init(int32_t buyType, const std::string& text1, const std::string& text2, const std::string& text3,
              PromptHandler okHandler, PromptHandler cancleHandler);
    // After a purchase: the purchases line, and the next purchase's price and amount when the
    // gold-buy table has that entry.
    void RefreshBuyTimes();
    void ShowGoldBuySuccessTips();
    // After a potion was used: the cells again from the bag, gone potions left out.
    void RefreshGrid() { SetGrid(); }
    void ShowUseSuccessTips();
    void OnClickHandler(engine::GameObject* go);
    void OnCloseHandler();

    int32_t buyType() const { return m_buyType; }
    // The text of line 1 (price), 2 (amount) or 3 (purchases).
    std::string Text(int index) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindChildObjs();
    void SetTipLabelVisible(int32_t buyType);
    void SetGrid();
    void OnClickPropHandler(engine::GameObject* go);
    void ShowTip();
    void AutoDisappear();
    void AutoClose();

    engine::Ref<widgets::UIGrid> m_grid;
    engine::Ref<widgets::UILabel> m_curDanTip, m_label2, m_label3, tipsLabel;
    engine::Ref<engine::GameObject> m_label1, m_okBtn, m_cancelBtn;
    int32_t m_buyType = 0;
    std::vector<std::shared_ptr<BagItemRe>> tempList;
    bool m_firstInit = true;
    bool found_ = false;
    PromptHandler m_promptHandler;
    PromptHandler m_promptCancleHandler;
};

}  // namespace game
