/*
 * Shows the chips in a grid that draws its rows through OnGridChange, and lets the player sell or
 * regroup them. allItemList is the state the methods share: the grid gets the same cell pointers,
 * so a row is matched to its cell by address. A full fill reads the model, counts, pads with empty
 * cells and hands the list over; replies then edit single cells in place and redraw them.
 * Selecting a chip sets the price and sell button, selling unbinds the grid's click handler, and a
 * reply that uses the chip up binds it again after a delay. Awake has to come first, since it
 * finds the grid.
 */
#include "features/hero/HerosChip.h"

#include <algorithm>
#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimerManager.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/bag/OperateBagItemPanel.h"
#include "features/equip/EquipDetailShow.h"
#include "features/hero/BagTabKit.h"
#include "features/shop/VIP.h"
#include "model/BagItemData.h"
#include "model/ItemTablesCompose.h"
#include "net/records/BagRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/bag/BagMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HerosChip);

namespace {

using namespace bagtab;

// Values of RefreshChipBagItem's type. Composing and selling share one path and differ only in the
// sale dialog; a gain reads gainItem and ignores the use arguments.
constexpr int32_t kComposed = 0, kSold = 1, kGained = 2;
// Marker positions for the two pictures it can show. OnGridChange picks one each time it draws a
// filled cell.
const engine::Vector3 kChipFlagAt{-19.0f, 28.0f, 0.0f}, kCanComposeAt{-12.0f, 28.0f, 0.0f};

bool CanCompose(int32_t chipNo) { return ItemTablesCompose::CheckIsCanComposeByChipNo(XmlFile::Instance(), chipNo) == 1; }

// The chip list's shared record for a record the model handed out by pointer.
std::shared_ptr<BagItemRe> ChipRecord(const BagItemRe* chip) {
    // The model's lookups return raw pointers, but a cell has to share ownership of its record.
    // Hence the search by address; a record outside the chip list, or null, gives null.
    const auto* chips = BagItemData::Instance().GetChipList();
    if (!chip || !chips) return nullptr;
    for (const auto& r : *chips)
        if (r.get() == chip) return r;
    return nullptr;
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------------

void HerosChip::Awake() {
    // The buttons' handlers are added with +=, so a second run would bind them twice and one click
    // on sell could send two requests.
    if (found_) return;
    found_ = true;
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find("ScrollView")) scrollView = t->gameObject()->GetComponent<widgets::UIScrollView>();
    engine::Transform* t = root->Find("ScrollView/Grid");
    m_grid = t ? t->gameObject()->GetComponent<UIGridBag>() : nullptr;
    if (m_grid) {
        m_grid->set_enabled(true);
        // The draw callback and the click handler are in place before StartCustom, so rows drawn
        // from then on already reach this object.
        m_grid->BindCustomCallBack(UIGridBag::OnUpdateDataRow(this, &HerosChip::OnGridChange));
        ClickGridItemEvent();
        m_grid->StartCustom();
    }
    if (engine::Transform* b = root->Find("Sprite/BtnSell")) {
        m_btnSell = b->gameObject();
        widgets::UIEventListener::Get(b->gameObject())->onClick += {this, &HerosChip::OnClickSellHandler};
    }
    if (engine::Transform* b = root->Find("Sprite/BtnReset")) {
        m_btnReset = b->gameObject();
        widgets::UIEventListener::Get(b->gameObject())->onClick += {this, &HerosChip::OnClickResetHandler};
    }
    if (engine::Transform* l = root->Find("Sprite/LabelPrice")) m_price = l->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* l = root->Find("NumShow")) m_numShow = l->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* m = root->Find("Mask")) m_mask = m->gameObject();
    // Read once here. It is the second figure of the counter and also goes into the padding of the
    // list.
    baseConfigNum = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_BagNum);
}

// While the application quits nothing is unbound, as the buttons and their listeners may already
// be torn down. Otherwise the -= lines undo the += lines of Awake.
void HerosChip::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    if (m_btnSell) widgets::UIEventListener::Get(m_btnSell.get())->onClick -= {this, &HerosChip::OnClickSellHandler};
    if (m_btnReset) widgets::UIEventListener::Get(m_btnReset.get())->onClick -= {this, &HerosChip::OnClickResetHandler};
    allItemList.clear();
    m_grid = nullptr;
    scrollView = nullptr;
    m_preSelectGrid = nullptr;
    m_preSelectItem = nullptr;
}

void HerosChip::SetMaskVisible(bool visible) {
    maskVisible = visible;
    Show(m_mask.get(), visible);
}

// ---- filling ------------------------------------------------------------------------------------

// Groups A (equipment chips enough for their recipe), B (other equipment chips; with
// `othersToB` also chips of no known kind) and C (awakening chips), each by colour.
void HerosChip::AppendGrouped(std::vector<std::shared_ptr<BagItemRe>> chips, bool othersToB) {
    std::vector<std::shared_ptr<BagItemRe>> groups[3];
    // chips is a copy owned by this call, so moving records out of it does not touch the model's
    // list. The item number is read before the move, which leaves the pointer empty.
    for (auto& chip : chips) {
        if (!chip) continue;
        const int32_t no = chip->getItemNo();
        if (CommonUtils::IsEquipChip(no)) groups[CanCompose(no) ? 0 : 1].push_back(std::move(chip));
        else if (CommonUtils::IsAwakeningChip(no)) groups[2].push_back(std::move(chip));
        else if (othersToB) groups[1].push_back(std::move(chip));
    }
    XmlFile& tables = XmlFile::Instance();
    for (auto& group : groups) {
        // A stable sort keeps chips of equal colour in the order they came in. Null records were
        // left out above, so the comparison can dereference both sides.
        std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return HerosProp::SortPropByColor(*a, *b) < 0; });
        // A chip without a prop row gets no cell and is therefore missing from listCount too.
        for (const auto& chip : group)
            if (const PropInfo* row = tables.GetPropInfo(chip->getItemNo())) allItemList.push_back(Cell(chip->getItemId(), row->no, chip));
    }
}

// Chips of no known kind are left out here, unlike in ResetUIGrid. listCount is taken before any
// padding, so it counts real chips only.
void HerosChip::GetAllItemList() {
    allItemList.clear();
    listCount = 0;
    const auto* chips = BagItemData::Instance().GetChipList();
    if (!chips || chips->empty()) return;
    AppendGrouped(*chips, false);
    listCount = static_cast<int32_t>(allItemList.size());
}

void HerosChip::GetBankGrid(int32_t sum, int32_t perLine) { Pad(allItemList, sum, perLine, baseConfigNum); }

// The vector is new but the cells in it are the same shared objects. OnGridChange and
// OnSelectGridItem depend on that when they compare addresses.
void HerosChip::ShowList() {
    if (m_numShow) m_numShow->set_text(Counter(listCount, baseConfigNum));
    if (m_grid) m_grid->AddCustomDataList(std::vector<GridItemData>(allItemList.begin(), allItemList.end()));
}

// The order matters: the count comes first, because padding adds empty cells to the same list. A
// full fill makes new cell objects, so a selection made earlier no longer belongs to the list.
void HerosChip::SetHerosChipData() {
    ++fills;
    GetAllItemList();
    GetBankGrid(listCount, kPerLine);
    ShowList();
    if (scrollView) scrollView->ResetPosition();
    FirstInit = false;
}

// Regroups the cells already listed instead of reading the model again, and leaves the scroll
// position alone. Ids 7, 0, 9, 0 become the chips 7 and 9 in group order, followed by fresh
// padding, which closes the gaps left by sold chips.
void HerosChip::ResetUIGrid() {
    std::erase_if(allItemList, [](const auto& c) { return !c || c->Id == 0; });
    std::vector<std::shared_ptr<BagItemRe>> chips;
    for (const auto& cell : allItemList)
        if (CommonUtils::IsProp(cell->No))
            if (auto chip = PropOf(*cell)) chips.push_back(std::move(chip));
    allItemList.clear();
    // Passing true keeps chips of no known kind that are already in the list, in group B.
    if (!chips.empty()) AppendGrouped(std::move(chips), true);
    listCount = static_cast<int32_t>(allItemList.size());
    GetBankGrid(listCount, kPerLine);
    ShowList();
}

// The chip tab's sell and tidy buttons play no sound (the bag tab's do).
void HerosChip::OnClickResetHandler(engine::GameObject*) {
    // The selection goes before the rebuild, because ResetUIGrid replaces the cells and the old
    // pointer would match none of them. The frame is hidden by hand while its row is still known.
    m_preSelectItem = nullptr;
    if (m_preSelectGrid) {
        if (auto* item = m_preSelectGrid->GetComponent<UIGridItem>()) Show(RowObject(*item, kFrame), false);
        m_preSelectGrid = nullptr;
    }
    ResetUIGrid();
    // Nothing is left to tidy until RefreshChipBagItem adds a chip or empties a cell, which
    // switches the button on again.
    SetResetBtnState(false);
}

// ---- drawing ------------------------------------------------------------------------------------

std::shared_ptr<BagItemInfo> HerosChip::Selected() const { return std::static_pointer_cast<BagItemInfo>(m_preSelectItem); }

// Draws one row. The grid reuses its row objects, so each part is set or hidden on every call
// instead of relying on how the row looked before.
void HerosChip::OnGridChange(UIGridItem* item) {
    if (!item || item->mScripts.empty() || !item->oData) return;
    const BagItemInfo* cell = nullptr;
    // Data that is not a cell of the current list, such as one from an earlier fill, is not drawn.
    for (const auto& own : allItemList)
        if (own.get() == item->oData.get()) cell = own.get();
    if (!cell) return;
    Show(RowObject(*item, kHeroHead), false);
    const auto selected = Selected();
    // Compared by Id, so the frame follows the chip to whichever row shows it.
    Show(RowObject(*item, kFrame), selected && selected->Id == cell->Id);
    engine::GameObject* marker = RowObject(*item, kMarker);
    Show(marker, true);
    if (cell->No < 1) {
        if (engine::GameObject* bg = RowObject(*item, kBackground))
            if (auto* sprite = bg->GetComponent<widgets::UISprite>()) sprite->set_spriteName("grid_bg");
        // The marker was switched on above and is hidden again with the rest, so an empty cell
        // shows just its plain background.
        for (size_t i : {kHeroHead, kIcon, kBadge, kCount, kMarker}) Show(RowObject(*item, i), false);
        return;
    }
    Show(RowObject(*item, kBadge), false);
    if (engine::GameObject* icon = RowObject(*item, kIcon)) {
        icon->SetActive(true);
        icon->transform()->set_localPosition(engine::Vector3::zero);
        icon->transform()->set_localScale(engine::Vector3::one);
    }
    const PropInfo* row = DrawPropCell(*item, *cell);
    // The marker stays shown on every filled cell; a held equipment chip picks its picture.
    auto* sprite = marker ? marker->GetComponent<widgets::UISprite>() : nullptr;
    if (!sprite) return;
    const auto chip = PropOf(*cell);
    bool ready = false;
    if (row && row->type == PropInfo::PropType::Chip && CommonUtils::IsEquipChip(cell->No) && chip && chip->getItemNum() != 0)
        ready = ItemTablesCompose::CheckIsCanComposeByChipNo(XmlFile::Instance(), cell->No) >= 1;
    // Any other cell keeps the template's plain chip mark: the grid recycles its rows, and a row
    // that showed a ready chip would otherwise carry "canCompose" onto a chip that is not.
    sprite->set_spriteName(ready ? "canCompose" : "chipFlag");
    marker->transform()->set_localPosition(ready ? kCanComposeAt : kChipFlagAt);
    // Comes after the name, since the size is taken from the picture then set, and the two
    // pictures need not be equally large.
    sprite->MakePixelPerfect();
}

void HerosChip::Redraw(const std::shared_ptr<BagItemInfo>& cell) {
    if (m_grid && cell) m_grid->UpdateBagCustomData(cell);
}

// ---- selecting and selling ---------------------------------------------------------------------

bool HerosChip::SelectionBound() const { return m_grid && static_cast<bool>(m_grid->SelectItem); }

// Clicking an empty cell returns before anything is changed, so the earlier selection and its
// price stay.
void HerosChip::OnSelectGridItem(int iSelectIndex) {
    if (!m_grid) return;
    const GridItemData data = m_grid->GetSelected();
    std::shared_ptr<BagItemInfo> cell;
    for (const auto& own : allItemList)
        if (own.get() == data.get()) cell = own;
    if (!cell || cell->No == 0) return;
    m_preSelectIndex = iSelectIndex;
    m_preSelectItem = cell;
    // The old frame is hidden before the new one is shown. When the same row is clicked twice, the
    // other order would leave it without a frame.
    if (m_preSelectGrid)
        if (auto* item = m_preSelectGrid->GetComponent<UIGridItem>()) Show(RowObject(*item, kFrame), false);
    UIGridItem* row = m_grid->GetSelectedGridItem();
    m_preSelectGrid = row ? row->gameObject() : nullptr;
    if (row) Show(RowObject(*row, kFrame), true);
    if (UIMgr* mgr = UIMgr::Instance()) {
        // An open equipment pop-up is closed first, so its details do not stay up beside those of
        // the chip.
        if (engine::Transform* open = mgr->GetOpenUI(EquipDetailShow::kPanelName))
            if (auto* show = open->gameObject()->GetComponent<EquipDetailShow>()) show->OnCloseHandler(nullptr);
        engine::Transform* t = mgr->OpenUI(CommonPropDetailPanel::kPanelName, true, "", false, 0);
        if (auto* detail = t ? t->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr) detail->SetBagItemInfo(*cell, false);
        CommonPropDetailPanelShow = true;
    }
    SetPropSellInfo(*cell);
}

// The price comes from the model's record for this Id, not from the cell. A record that is gone,
// or a price of 0, shows "0" and turns the button off.
void HerosChip::SetPropSellInfo(const BagItemInfo& cell) {
    const BagItemRe* chip = BagItemData::Instance().GetChipListItem(cell.Id);
    const PropInfo* row = chip ? XmlFile::Instance().GetPropInfo(chip->getItemNo()) : nullptr;
    if (row && row->sellPrice != 0) SetSellBtnState(row->sellPrice, true);
    else SetSellBtnState(0, false);
}

// sellBtnState holds the unit price, not a flag. The label's text matters as well, because
// OnClickSellHandler reads "0" there as nothing to sell.
void HerosChip::SetSellBtnState(int32_t priceNum, bool value) {
    sellBtnState = priceNum;
    if (m_price) m_price->set_text(std::to_string(priceNum));
    SetButton(m_btnSell.get(), value);
}

void HerosChip::SetResetBtnState(bool value) {
    resetBtnEnabled = value;
    SetButton(m_btnReset.get(), value);
}

void HerosChip::OnClickSellHandler(engine::GameObject*) {
    if (m_price && m_price->text() == "0") {
        SetSellBtnState(0, false);
        return;
    }
    if (CommonPropDetailPanel* detail = CommonPropDetailPanel::get_Instance()) {
        detail->OnCloseHandler(nullptr);
        CommonPropDetailPanelShow = false;
    }
    const auto cell = Selected();
    const BagItemRe* chip = cell ? BagItemData::Instance().GetChipListItem(cell->Id) : nullptr;
    if (!chip) return;
    // A stack of two or more opens the amount panel, which gets the record. A single chip is sold
    // straight away, with amount 1.
    if (chip->getItemNum() >= 2) {
        BagItemData::Instance().set_OperateType(0);
        UIMgr* mgr = UIMgr::Instance();
        engine::Transform* t = mgr ? mgr->OpenUI(OperateBagItemPanel::kPanelName, true, "", false, 0) : nullptr;
        if (auto* amount = t ? t->gameObject()->GetComponent<OperateBagItemPanel>() : nullptr) amount->SetOperateData(*chip);
    } else {
        BagMsgSender::SellProp(chip->getItemId(), 1, chip->getItemType());
    }
    // With the handler gone, clicks on the grid select nothing while the sale is under way.
    // RefreshChipBagItem brings it back through SetGridItemClickEvent once the chip is used up.
    // The early returns above leave it bound.
    if (m_grid) m_grid->SelectItem = nullptr;
}

// Called directly and by the timer. It removes a pending timer first, and binds only when no
// handler is set, so an existing one is not replaced.
void HerosChip::ClickGridItemEvent() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(bagtab::ClickTimerKey(), true);
    if (m_grid && !m_grid->SelectItem) m_grid->SelectItem = {this, &HerosChip::OnSelectGridItem};
}

// Delays the rebinding by kClickDelay. Without a timer manager it binds at once, or the grid would
// stay deaf to clicks.
void HerosChip::SetGridItemClickEvent() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimer(bagtab::ClickTimerKey(), HerosProp::kClickDelay, {this, &HerosChip::ClickGridItemEvent});
    else
        ClickGridItemEvent();
}

// Replies empty or fill cells without changing the list's length, so the filled cells have to be
// counted again.
void HerosChip::ResetNumShow() {
    listCount = Filled(allItemList);
    if (m_numShow) m_numShow->set_text(Counter(listCount, baseConfigNum));
}

// ---- refreshes after replies ----------------------------------------------------------------

void HerosChip::RefreshChipBagItem(int32_t type, int32_t useId, int32_t useNo, int32_t useNum, const std::string& gainItem) {
    // Recorded before any test, so calls that change nothing are kept too.
    chipRefreshes.push_back({type, useId, useNo, useNum, gainItem});
    XmlFile& tables = XmlFile::Instance();
    const BagItemData& bag = BagItemData::Instance();
    if (type == kGained) {
        if (gainItem.empty()) return;
        const std::vector<std::string> parts = SplitStrings(gainItem, ',');
        // The text holds groups of three, and only the first value is read. "5001,2,1,5002,3,1"
        // gives the chips 5001 and 5002. Amounts come from the model's records, so BagItemData has
        // to be up to date before this call.
        for (size_t i = 0; i < parts.size(); i += 3) {
            const auto no = ParseInt32(parts[i]);
            if (!no) {
                Logger::LogWarning("HerosChip: gain entry \"" + parts[i] + "\" is not an item number; skipped");
                // Skips this group alone; the step of three still lands on the next item number.
                continue;
            }
            if (!CommonUtils::IsEquipChip(*no) && !CommonUtils::IsAwakeningChip(*no)) continue;
            const auto record = ChipRecord(bag.GetChipByNo(*no));
            if (!record) continue;
            // A stack already listed just gets its new record. Otherwise the chip takes the first
            // empty cell, which may be a gap between other chips, and if no cell is empty it is
            // not added.
            auto held = std::find_if(allItemList.begin(), allItemList.end(),
                                     [&](const auto& c) { return c && c->Id == record->getItemId(); });
            if (held != allItemList.end()) {
                (*held)->Obj = record;
                Redraw(*held);
            } else if (const PropInfo* row = tables.GetPropInfo(*no)) {
                auto empty = std::find_if(allItemList.begin(), allItemList.end(), [](const auto& c) { return c && c->Id == 0; });
                if (empty != allItemList.end()) {
                    (*empty)->Id = record->getItemId();
                    (*empty)->No = row->no;
                    (*empty)->Obj = record;
                    Redraw(*empty);
                }
            }
            // Enabled for a grown stack as well, since more pieces can move a chip from group B to
            // group A.
            SetResetBtnState(true);
            ResetNumShow();
        }
        return;
    }
    if (type != kComposed && type != kSold) return;
    const auto selected = Selected();
    // A selection from before a refill is no longer in the list, and the reply then ends here
    // without dialog or redraw.
    if (!selected || std::find(allItemList.begin(), allItemList.end(), selected) == allItemList.end()) return;
    const PropInfo* row = tables.GetPropInfo(useNo);
    if (!row) {
        Logger::LogWarning("The Item No Is Not In Prop.xml");
        return;
    }
    if (type == kSold) {
        // Selling 3 at 250 shows 750. The amount is widened first, because 100000 * 50000 =
        // 5000000000 does not fit in 32 bits.
        const std::string text = tables.GetText("bag_sell_1", {CommonUtilsDisplay::GetItemColorStr(row->color) + row->name, std::to_string(useNum)}) +
                                 "\n" + tables.GetText("bag_sell_2", {std::to_string(static_cast<int64_t>(useNum) * row->sellPrice)});
        if (!text.empty())
            if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
    }
    auto entry = std::find_if(allItemList.begin(), allItemList.end(), [useId](const auto& c) { return c && c->Id == useId; });
    if (entry == allItemList.end()) return;
    // A record still in the model means part of the stack is left. The cell gets that record,
    // while selection and price stay as they are.
    if (auto record = ChipRecord(bag.GetChipListItem(useId))) {
        (*entry)->Obj = record;
        Redraw(*entry);
        return;
    }
    if (m_preSelectGrid)
        if (auto* item = m_preSelectGrid->GetComponent<UIGridItem>()) Show(RowObject(*item, kFrame), false);
    // Cleared before the cell's Id becomes 0. A selection with Id 0 would match the empty cells in
    // OnGridChange and put a frame on them.
    m_preSelectGrid = nullptr;
    m_preSelectItem = nullptr;
    (*entry)->Id = 0;
    (*entry)->No = 0;
    (*entry)->Obj = std::any();
    // The cell is emptied in place and not erased, so the other chips keep their positions. The
    // gap stays until a gain fills it or the list is regrouped.
    Redraw(*entry);
    SetSellBtnState(0, false);
    SetResetBtnState(true);
    ResetNumShow();
    SetGridItemClickEvent();
}

}  // namespace game
