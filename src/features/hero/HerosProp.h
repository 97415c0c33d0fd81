#pragma once
// HerosProp: the bag tab of the main hero's screen ("Info/HeroFunction/PropPanel"): the bag as a
// virtualised grid of BagItemInfo cells, four to a row: the bag's pieces of equipment in the bag
// model's order, then its props by colour (higher first), padded with empty cells to the bag
// capacity (VIP allowance 7), or to a full row beyond it. A counter "used / capacity", the sale
// price of the selected entry, a sell button and a tidy button stand under it.
//
// The cells are the tab's own objects holding the bag model's records; a reply edits the cells
// concerned in place and has the grid redraw those alone. Selecting a cell opens the equipment or
// item pop-up and shows the price; a sale click unbinds the grid's selection until the refresh's
// 0.6 s timer "ClickGridItemEvent", a dialog's close or the amount pop-up's close binds it again.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
class UIScrollView;
}  // namespace widgets

namespace game {

class UIGridBag;
class UIGridItem;
class BagItemRe;
struct BagItemInfo;

// A tab's selected cell, dropped when another tab comes to the front or a slot is tapped.
struct TabSelection {
    engine::Ref<engine::GameObject> m_preSelectGrid;
    int32_t m_preSelectIndex = -1;
    std::shared_ptr<void> m_preSelectItem;
    // Hides the cell's highlight (entry 5 of its row objects) and clears the selection.
    void Drop();
};

class HerosProp : public engine::Behaviour, public TabSelection {
public:
    static constexpr const char* kClickTimer = "ClickGridItemEvent";
    static constexpr float kClickDelay = 0.6f;

    bool CommonPropDetailPanelShow = false;
    bool EquipDeteilPanelShow = false;
    engine::Ref<UIGridBag> m_grid;
    engine::Ref<widgets::UIScrollView> scrollView;
    engine::Ref<engine::GameObject> m_btnSell, m_btnReset, m_mask;
    engine::Ref<widgets::UILabel> m_price, m_numShow;

    // The cells in grid order, empty cells included: the very objects handed to the grid.
    std::vector<std::shared_ptr<BagItemInfo>> allItemList;
    int32_t listCount = 0;
    bool hasProp = false;
    int32_t baseConfigNum = 0;  // the bag capacity

    // Fills the tab from the bag model and calls `ready`.
    void SetHerosPropData(std::function<void()> ready);
    int32_t fills = 0;
    void GetAllItemList();
    void GetBankGrid(int32_t sum, int32_t perLine);
    // The prop order: -1 when a's colour is higher, 1 when lower, 0 when equal.
    static int SortPropByColor(const BagItemRe& a, const BagItemRe& b);
    // The tidy: empty cells out, equipment by quality then type, props by colour.
    void ResetUIGrid();
    void OnClickResetHandler(engine::GameObject* go);

    void OnSelectGridItem(int iSelectIndex);
    void SetPropSellInfo(const BagItemInfo& cell);
    void SetSellBtnState(int32_t priceNum, bool value);
    void SetResetBtnState(bool value);
    void OnClickSellHandler(engine::GameObject* go);
    void okHandler(std::any param);
    // Binds the grid's selection again (and stops the pending timer).
    void ClickGridItemEvent();
    void SetGridItemClickEvent();
    bool SelectionBound() const;

    // The tutorial's lookups: the row of cell 0; the row of the first cell whose item (read
    // again from the bag model) is itemNo, nullptr at the first empty cell.
    engine::GameObject* GetFirstChildInGrid() const;
    engine::GameObject* GetGridChildByNo(int32_t itemNo) const;

    bool maskVisible = false;
    void SetMaskVisible(bool visible);
    int32_t sellBtnState = 0;
    bool resetBtnEnabled = true;

    // The bag changed (the receivers' refreshes): `type` 0 used, 1 sold, 2 taken off a hero, 3 put
    // on, 4 one on and one off, 5 chips composed. Each call is also kept in `bagRefreshes`.
    struct BagRefresh {
        int32_t type = 0, useId = 0, useNo = 0, useNum = 0, extraUseId = 0;
        std::string gainItem;
        int32_t gainId = 0;
    };
    std::vector<BagRefresh> bagRefreshes;
    void RefreshBagItem(int32_t type, int32_t useId, int32_t useNo, int32_t useNum, int32_t extraUseId,
                        const std::string& gainItem, int32_t gainId);
    // A one-key equip: the ids put on and taken off (each joined by ","). Kept.
    std::vector<std::pair<std::string, std::string>> oneKeyRefreshes;
    void RefreshBagItemAfterOnekeyEquip(const std::string& upEquipId, const std::string& downEquipId);
    void ResetNumShow();
    // The name of a PropSubType member ("ExpBag", ...), the number as text for other values;
    // the tip of a use reads the key "bag_use_subType_" + this name.
    static std::string PropSubTypeName(int32_t subType);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGridChange(UIGridItem* item);
    void Redraw(const std::shared_ptr<BagItemInfo>& cell);
    void Empty(const std::shared_ptr<BagItemInfo>& cell);
    std::shared_ptr<BagItemInfo> FirstEmpty() const;
    std::shared_ptr<BagItemInfo> Selected() const;
    void Finish();
    bool found_ = false;
};

}  // namespace game
