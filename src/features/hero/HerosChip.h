#pragma once
// HerosChip: the chip tab of the main hero's screen ("Info/HeroFunction/ChipPanel"), the bag
// tab's twin over the bag model's chip list: equipment chips that can be composed now, then the
// other equipment chips, then awakening chips, each group by colour (higher first); magic-item
// chips are not listed. Padded, counted and sold as the bag tab (BagTabKit); an equipment chip's
// cell carries the compose marker "chipFlag" (too few) or "canCompose" (enough for its recipe).
// Selecting a chip opens the item pop-up on it; the pop-up composes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "features/hero/HerosProp.h"

namespace widgets {
class UILabel;
class UIScrollView;
}  // namespace widgets

namespace game {

class UIGridBag;
class UIGridItem;
class BagItemRe;
struct BagItemInfo;

class HerosChip : public engine::Behaviour, public TabSelection {
public:
    // Set while the item pop-up this tab opened is up.
    bool CommonPropDetailPanelShow = false;
    // True until the tab was first filled (SetHerosChipData).
    bool FirstInit = true;

    engine::Ref<UIGridBag> m_grid;
    engine::Ref<widgets::UIScrollView> scrollView;
    engine::Ref<engine::GameObject> m_btnSell, m_btnReset, m_mask;
    engine::Ref<widgets::UILabel> m_price, m_numShow;
    // The cells in grid order, empty cells included: the very objects handed to the grid.
    std::vector<std::shared_ptr<BagItemInfo>> allItemList;
    int32_t listCount = 0;
    int32_t baseConfigNum = 0;  // the bag capacity

    // Fills the tab from the bag's chip list (once, when the tab is first shown).
    void SetHerosChipData();
    int32_t fills = 0;
    void GetAllItemList();
    void GetBankGrid(int32_t sum, int32_t perLine);
    // The tidy: empty cells out, the held chips grouped and sorted again (the model not asked).
    void ResetUIGrid();
    void OnClickResetHandler(engine::GameObject* go);

    void OnSelectGridItem(int iSelectIndex);
    void SetPropSellInfo(const BagItemInfo& cell);
    void SetSellBtnState(int32_t priceNum, bool value);
    void SetResetBtnState(bool value);
    void OnClickSellHandler(engine::GameObject* go);
    // The selection lock shared with the bag tab: bound again at once, or by the 0.6 s timer.
    void ClickGridItemEvent();
    void SetGridItemClickEvent();
    bool SelectionBound() const;
    void ResetNumShow();

    // The chips changed: `type` 0 a chip composed, 1 a chip sold, 2 chips gained by using an item
    // (gainItem: number,id,count triplets). Each call is also kept in `chipRefreshes`.
    struct ChipRefresh {
        int32_t type = 0, useId = 0, useNo = 0, useNum = 0;
        std::string gainItem;
    };
    std::vector<ChipRefresh> chipRefreshes;
    void RefreshChipBagItem(int32_t type, int32_t useId, int32_t useNo, int32_t useNum, const std::string& gainItem);

    bool maskVisible = false;
    void SetMaskVisible(bool visible);
    int32_t sellBtnState = 0;
    bool resetBtnEnabled = true;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGridChange(UIGridItem* item);
    void AppendGrouped(std::vector<std::shared_ptr<BagItemRe>> chips, bool othersToB);
    void Redraw(const std::shared_ptr<BagItemInfo>& cell);
    void ShowList();
    std::shared_ptr<BagItemInfo> Selected() const;
    bool found_ = false;
};

}  // namespace game
