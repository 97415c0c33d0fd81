#pragma once
// CommonItemTipsPanel: the pop-up (panel "CommonItemTipsPanel") describing one prop or one piece
// of equipment: an item cell that ignores taps, the name, the sell price, and the prop's
// description or the equipment's use level, fight value, strengthening level, attribute rows and
// gems (EquipAttributeRows). The opener chooses the OK caption, handler and argument; OK calls
// the handler once and closes the panel, the two close buttons only close it.
//
// Init runs before Start; FindChildObjs binds once, whichever comes first.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "ui/EquipAttributeRows.h"
#include "uibase/SystemInfoPanel.h"

namespace widgets {
class UIEventListener;
class UILabel;
}  // namespace widgets

namespace game {

class EquipDetailRe;
class EquipInfoRe;

class CommonItemTipsPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CommonItemTipsPanel";
    using PromptHandler = SystemInfoPanel::PromptHandler;

    // A table item: ShowPropInfo for a prop, ShowEquipInfo for an equipment number, nothing else
    // for other kinds. A non-empty btnStr becomes the OK caption.
    void Init(int32_t itemNo, const std::string& btnStr, const PromptHandler& handler, std::any param);
    // An owned piece.
    void Init(const std::shared_ptr<EquipDetailRe>& equipDetail, const std::string& btnStr,
              const PromptHandler& handler, std::any param);

    void ShowPropInfo(int32_t itemNo);
    // A piece from the table, not owned: no strengthening, no gems, the fight value of the row.
    void ShowEquipInfo(int32_t equipNo);
    void ShowEquipInfo(const std::shared_ptr<EquipDetailRe>& equipDetailRe);
    void setEquipStone(const EquipInfoRe& equipInfoRe);
    // The shop line: " x" + count after the name, the price and its currency sprite, and the OK
    // caption "buy" (or "enter" when the item cannot be bought).
    void ShowBuyItemInfo(const std::string& count, const std::string& price, const std::string& priceType,
                         bool canBuy);

    void ClickOk(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);
    void FindChildObjs();

    void Start() override;

    // ---- fields ----
    engine::Ref<widgets::UILabel> nameLabel;
    engine::Ref<engine::GameObject> sellInfo;
    engine::Ref<widgets::UILabel> priceLabel;
    engine::Ref<widgets::UILabel> specLabel;
    engine::Ref<engine::GameObject> userLvObj;
    engine::Ref<widgets::UILabel> userLvLabel;
    engine::Ref<widgets::UILabel> fightValueLabel;
    engine::Ref<widgets::UILabel> strengthLvLabel;
    engine::Ref<engine::Transform> itemTra;
    engine::Ref<widgets::UIEventListener> btnClose;
    engine::Ref<widgets::UIEventListener> btnOk;
    engine::Ref<widgets::UIEventListener> btnClose2;
    engine::Ref<engine::Transform> equipDetailTra;
    engine::Ref<engine::Transform> attriGrid;
    std::array<engine::Ref<widgets::UILabel>, equipattri::kRowCount> attriLabels;  // in row order
    engine::Ref<engine::Transform> gemInfoTra;
    std::any param;
    PromptHandler promptHandler;

private:
    void SetCaption(const std::string& text);
    void AddItemCell(int32_t itemNo);
};

}  // namespace game
