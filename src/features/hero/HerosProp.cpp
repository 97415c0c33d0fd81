/*
 * Runs the bag tab: it turns the bag model's equipment and props into a flat list of cells, pads
 * the list with empty cells and hands the same shared objects to the grid, which calls back to
 * draw each one. Selecting a cell opens a detail pop-up and sets the sale price, and the sell
 * button sends the request or asks for a confirmation or an amount first. Server replies come in
 * through the refresh methods, which expect the model to be up to date and change cells in place
 * instead of refilling the tab. Because list and grid share the cells, a cell has to be changed
 * first and redrawn afterwards. A sale unbinds the grid's selection callback, and it is bound
 * again directly or by a timer.
 */
#include "features/hero/HerosProp.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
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
#include "model/CommonUtilsEquipRules.h"
#include "model/ShopPaymentData.h"
#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/bag/BagMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/PackagePanels.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HerosProp);

namespace {

using namespace bagtab;  // the cells, rows, counter and buttons shared with the chip tab

// Gives null when the row has no object at that index or the object lacks the widget, so the
// drawing code tests each result.
template <class T>
T* RowWidget(const UIGridItem& item, size_t index) {
    engine::GameObject* go = RowObject(item, index);
    return go ? go->GetComponent<T>() : nullptr;
}
void Tip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}
// The pointer form of any_cast gives null on a type mismatch instead of throwing. A cell that
// holds a prop record, or an empty cell, therefore yields null here.
std::shared_ptr<EquipDetailRe> EquipOf(const BagItemInfo& cell) {
    const auto* piece = std::any_cast<std::shared_ptr<EquipDetailRe>>(&cell.Obj);
    return piece ? *piece : nullptr;
}
// The gained entries of a gain text: decimal triplets (number, id, count). An entry with a field
// that is not a number is skipped and logged; a short tail ends the list.
struct Gain {
    int32_t no = 0, id = 0, count = 0;
};
std::vector<Gain> ParseGain(const std::string& text) {
    std::vector<Gain> gains;
    if (text.empty()) return gains;
    const std::vector<std::string> parts = SplitStrings(text, ',');
    // Testing i + 2 against the size avoids the unsigned wrap that size() - 2 would give on a
    // short list. For "101,5,2,102,7" the triplet at 0 is read, the one at 3 fails because 5 < 5
    // is false, and the remainder of 2 is logged below.
    for (size_t i = 0; i + 2 < parts.size(); i += 3) {
        const auto no = ParseInt32(parts[i]), id = ParseInt32(parts[i + 1]), count = ParseInt32(parts[i + 2]);
        if (!no || !id || !count) {
            Logger::LogWarning("HerosProp: gain entry \"" + parts[i] + "," + parts[i + 1] + "," + parts[i + 2] +
                               "\" has a field that is not a number; skipped");
            // Drops this triplet alone. The step of three keeps the following entries aligned.
            continue;
        }
        gains.push_back({*no, *id, *count});
    }
    if (parts.size() % 3 != 0) Logger::LogWarning("HerosProp: gain text \"" + text + "\" ends in a short entry");
    return gains;
}

// The gain panel gets the number as text and a fixed amount, with minimum and maximum equal. The
// id is left out, as it matters only for placing a piece in a cell.
PackagePanelBase::Item GainItem(const Gain& g) {
    PackagePanelBase::Item item;
    item.ItemName = std::to_string(g.no);
    item.minNum = item.maxNum = g.count;
    return item;
}

constexpr const char* kGainPanel = "PackageGainPanel";

// The tip of a use without gains: the first line, then the month card's explanation, the VIP
// level, or what the kind of prop gave ("bag_use_2", the kind's text, useParam x amount).
std::string UseTip(const PropInfo& row, const std::string& name, int32_t useNum) {
    XmlFile& tables = XmlFile::Instance();
    const std::string first = tables.GetText("bag_use_1", {name, std::to_string(useNum)}) + "\n";
    switch (row.subType) {
        case PropInfo::PropSubType::YueJiNianCard: return first + row.explain;
        case PropInfo::PropSubType::VipCard:
            return first + tables.GetText("bag_use_VIPCard", {std::to_string(ShopPaymentData::get_CURRENT_VIP_LEVEL())});
        default: break;
    }
    // The kind's name is part of a text key: SilverBag reads "bag_use_subType_SilverBag". The
    // product below is widened first, since 50000 x 100000 is 5,000,000,000 and does not fit in 32
    // bits.
    const std::string kind = HerosProp::PropSubTypeName(static_cast<int32_t>(row.subType));
    return first + tables.GetText("bag_use_2") + tables.GetText("bag_use_subType_" + kind) +
           std::to_string(static_cast<int64_t>(row.useParam) * useNum);
}

}  // namespace

// Maps a kind to the spelling that UseTip builds its text key from, so the strings have to match
// the keys of the text table. Changing a spelling here changes which text is looked up.
std::string HerosProp::PropSubTypeName(int32_t subType) {
    using S = PropInfo::PropSubType;
    static constexpr std::pair<S, std::string_view> kNames[] = {
        {S::ExpBag, "ExpBag"},
        {S::SilverBag, "SilverBag"},
        {S::GoldBag, "GoldBag"},
        {S::CmeliaBag, "CmeliaBag"},
        {S::SpBag, "SpBag"},
        {S::CloselyProp, "CloselyProp"},
        {S::EnergyBag, "EnergyBag"},
        {S::HpGem, "HpGem"},
        {S::AttackGem, "AttackGem"},
        {S::MagicAttackGem, "MagicAttackGem"},
        {S::AttackDefGem, "AttackDefGem"},
        {S::MagicDefGem, "MagicDefGem"},
        {S::CritGem, "CritGem"},
        {S::CritAvoGem, "CritAvoGem"},
        {S::SkillCritGem, "SkillCritGem"},
        {S::SkillCritAvoGem, "SkillCritAvoGem"},
        {S::IgnorAttackAvoGem, "IgnorAttackAvoGem"},
        {S::IgnorMagicAvoGem, "IgnorMagicAvoGem"},
        {S::MissGem, "MissGem"},
        {S::HitGem, "HitGem"},
        {S::Drawing, "Drawing"},
        {S::OneToMuch, "OneToMuch"},
        {S::MuchToOne, "MuchToOne"},
        {S::RefreshToken, "RefreshToken"},
        {S::VipCard, "VipCard"},
        {S::YueJiNianCard, "YueJiNianCard"},
        {S::AwakenMaterial, "AwakenMaterial"},
    };
    for (const auto& [value, name] : kNames)
        if (static_cast<int32_t>(value) == subType) return std::string(name);
    // A kind no member names reads as its number, as an enum's name would.
    return std::to_string(subType);
}

// ---- selection and set-up ----------------------------------------------------------------------

void TabSelection::Drop() {
    // The frame is hidden before the row is forgotten, because afterwards nothing points to the
    // row that still shows it. The size test covers a row with fewer script slots than the frame's
    // index.
    if (m_preSelectGrid) {
        if (auto* item = m_preSelectGrid->GetComponent<UIGridItem>(); item && item->mScripts.size() > kFrame && item->mScripts[kFrame])
            item->mScripts[kFrame]->SetActive(false);
    }
    m_preSelectGrid = nullptr;
    m_preSelectIndex = -1;
    m_preSelectItem = nullptr;
}

void HerosProp::Awake() {
    // A second call must not get past this point: the click handlers are added with +=, so running
    // the set-up twice would sell or tidy twice on one click.
    if (found_) return;
    found_ = true;
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find("ScrollView")) scrollView = t->gameObject()->GetComponent<widgets::UIScrollView>();
    engine::Transform* t = root->Find("ScrollView/Grid");
    m_grid = t ? t->gameObject()->GetComponent<UIGridBag>() : nullptr;
    if (m_grid) {
        m_grid->set_enabled(true);
        // Drawing and selection are both bound before StartCustom, so the grid has its callbacks
        // by the time it starts.
        m_grid->BindCustomCallBack(UIGridBag::OnUpdateDataRow(this, &HerosProp::OnGridChange));
        ClickGridItemEvent();
        m_grid->StartCustom();
    }
    if (engine::Transform* b = root->Find("Sprite/BtnSell")) {
        m_btnSell = b->gameObject();
        widgets::UIEventListener::Get(b->gameObject())->onClick += {this, &HerosProp::OnClickSellHandler};
    }
    if (engine::Transform* b = root->Find("Sprite/BtnReset")) {
        m_btnReset = b->gameObject();
        widgets::UIEventListener::Get(b->gameObject())->onClick += {this, &HerosProp::OnClickResetHandler};
    }
    if (engine::Transform* l = root->Find("Sprite/LabelPrice")) m_price = l->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* l = root->Find("NumShow")) m_numShow = l->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* m = root->Find("Mask")) m_mask = m->gameObject();
    // Pad and Counter both take this capacity, so it has to be set before the tab is first filled.
    baseConfigNum = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_BagNum);
}

void HerosProp::OnDestroy() {
    // During application shutdown the other objects may already be going away, so nothing is
    // unbound then.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    if (m_btnSell) widgets::UIEventListener::Get(m_btnSell.get())->onClick -= {this, &HerosProp::OnClickSellHandler};
    if (m_btnReset) widgets::UIEventListener::Get(m_btnReset.get())->onClick -= {this, &HerosProp::OnClickResetHandler};
    // The timer's callback is bound to this object. If it were left running it would fire
    // ClickGridItemEvent on a destroyed tab.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(bagtab::ClickTimerKey(), true);
    allItemList.clear();
    m_preSelectGrid = nullptr;
    m_preSelectItem = nullptr;
}

void HerosProp::SetMaskVisible(bool visible) {
    maskVisible = visible;
    Show(m_mask.get(), visible);
}

// ---- filling ------------------------------------------------------------------------------------

int HerosProp::SortPropByColor(const BagItemRe& a, const BagItemRe& b) {
    // Three-way comparison with the higher colour first: colours 4 and 2 give -1, so the first
    // prop goes ahead. A prop without a table row counts as colour 0, and equal colours give 0,
    // which leaves their order to the stable sort.
    const PropInfo* ra = XmlFile::Instance().GetPropInfo(a.getItemNo());
    const PropInfo* rb = XmlFile::Instance().GetPropInfo(b.getItemNo());
    const int32_t ca = ra ? ra->color : 0, cb = rb ? rb->color : 0;
    return ca > cb ? -1 : (ca < cb ? 1 : 0);
}

// Builds the list from the model, equipment first in the model's order and then props by colour.
// No empty cells are added here; GetBankGrid has to follow before the list goes to the grid.
void HerosProp::GetAllItemList() {
    allItemList.clear();
    listCount = 0;
    hasProp = false;
    XmlFile& tables = XmlFile::Instance();
    const BagItemData& bag = BagItemData::Instance();
    for (const auto& piece : bag.GetEquipDetailList()) {
        // Counted before the table lookup, so the count covers the records held, while a cell
        // needs a row in the equipment table as well.
        ++listCount;
        hasProp = true;
        const EquipInfo* row = piece && piece->getEquipInfo() ? tables.GetEquipInfo(piece->getEquipInfo()->getEquipNo()) : nullptr;
        if (row) allItemList.push_back(Cell(piece->getEquipId(), row->No, piece));
    }
    if (const auto* items = bag.GetBagItemList(); items && !items->empty()) {
        // Sorts a copy of the handles, so the model's own order is untouched. The stable sort
        // keeps props of one colour in the order the model lists them.
        std::vector<std::shared_ptr<BagItemRe>> props(items->begin(), items->end());
        std::stable_sort(props.begin(), props.end(), [](const auto& a, const auto& b) {
            return a && b && SortPropByColor(*a, *b) < 0;
        });
        for (const auto& prop : props) {
            ++listCount;
            const PropInfo* row = prop ? tables.GetPropInfo(prop->getItemNo()) : nullptr;
            if (row) allItemList.push_back(Cell(prop->getItemId(), row->no, prop));
        }
        hasProp = true;
    }
}

// Pads the list in place. It has to run after the list is built and before the grid receives it,
// because OnGridChange draws only objects it finds in allItemList.
void HerosProp::GetBankGrid(int32_t sum, int32_t perLine) { bagtab::Pad(allItemList, sum, perLine, baseConfigNum); }

// Order matters: collect, pad, show the counter, hand over, then scroll to the start. The callback
// runs last, so it finds the list filled and the grid supplied.
void HerosProp::SetHerosPropData(std::function<void()> ready) {
    ++fills;
    GetAllItemList();
    GetBankGrid(hasProp ? listCount : 0, kPerLine);
    if (m_numShow) m_numShow->set_text(Counter(hasProp ? listCount : 0, baseConfigNum));
    // The new vector copies handles, not cells. Grid and allItemList share the objects, which is
    // why a later change to a cell needs no more than a redraw.
    if (m_grid) m_grid->AddCustomDataList(std::vector<GridItemData>(allItemList.begin(), allItemList.end()));
    if (scrollView) scrollView->ResetPosition();
    if (ready) ready();
}

// Rebuilds the list from the cells shown, without asking the model for its lists. The records are
// gathered from the cells first, then sorted, then wrapped in new cells, so pointers to the
// earlier cells no longer match anything in the list.
void HerosProp::ResetUIGrid() {
    std::vector<std::shared_ptr<EquipDetailRe>> pieces;
    std::vector<std::shared_ptr<BagItemRe>> props;
    for (const auto& cell : allItemList) {
        // Id 0 marks an empty cell, whether it is padding or was emptied after a sale. Skipping
        // these closes the gaps.
        if (!cell || cell->Id == 0) continue;
        if (CommonUtils::IsEquip(cell->No)) {
            if (auto p = EquipOf(*cell)) pieces.push_back(p);
        } else if (CommonUtils::IsProp(cell->No)) {
            if (auto p = PropOf(*cell)) props.push_back(p);
        }
    }
    if (!pieces.empty()) {
        const CommonUtilsEquipRules::EquipList ordered = CommonUtilsEquipRules::ClassfyEquipByQuality(CommonUtilsEquipRules::EquipList(pieces.begin(), pieces.end()));
        pieces.assign(ordered.begin(), ordered.end());
    }
    // The list can be cleared here because pieces and props hold shared handles to the records by
    // now. Clearing it earlier could release records that are still to be sorted.
    allItemList.clear();
    XmlFile& tables = XmlFile::Instance();
    for (const auto& piece : pieces)
        if (const EquipInfo* row = piece->getEquipInfo() ? tables.GetEquipInfo(piece->getEquipInfo()->getEquipNo()) : nullptr)
            allItemList.push_back(Cell(piece->getEquipId(), row->No, piece));
    std::stable_sort(props.begin(), props.end(), [](const auto& a, const auto& b) { return SortPropByColor(*a, *b) < 0; });
    for (const auto& prop : props)
        if (const PropInfo* row = tables.GetPropInfo(prop->getItemNo())) allItemList.push_back(Cell(prop->getItemId(), row->no, prop));
    // Taken between rebuilding and padding, when the list holds filled cells alone. After
    // GetBankGrid the size would include the empty ones.
    listCount = static_cast<int32_t>(allItemList.size());
    GetBankGrid(listCount, kPerLine);
    if (m_numShow) m_numShow->set_text(Counter(listCount, baseConfigNum));
    if (m_grid) m_grid->AddCustomDataList(std::vector<GridItemData>(allItemList.begin(), allItemList.end()));
}

void HerosProp::OnClickResetHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(200068);
    // The selection is dropped before the rebuild. OnGridChange frames a cell whose Id equals the
    // selected one, so a selection still held would be drawn again at its new place.
    m_preSelectItem = nullptr;
    if (m_preSelectGrid) {
        if (auto* item = m_preSelectGrid->GetComponent<UIGridItem>()) Show(RowObject(*item, kFrame), false);
        m_preSelectGrid = nullptr;
    }
    ResetUIGrid();
    // The list is tidy now, so the button goes off. Finish and the other refresh paths that can
    // leave gaps switch it on again.
    SetResetBtnState(false);
}

// ---- drawing ------------------------------------------------------------------------------------

std::shared_ptr<BagItemInfo> HerosProp::Selected() const {
    // The shared base keeps the selection as a general grid item. The cast holds because
    // OnSelectGridItem, which sets it, takes the item from allItemList.
    return std::static_pointer_cast<BagItemInfo>(m_preSelectItem);
}

// Draws one row for the cell the grid assigned to it. The row may have shown something else
// before, for example a prop whose cell was just emptied, so the parts that are not wanted are
// hidden explicitly and not left as they were.
void HerosProp::OnGridChange(UIGridItem* item) {
    if (!item || item->mScripts.empty() || !item->oData) return;
    // Only this tab's own cells are drawn: the grid holds untyped items.
    const BagItemInfo* cell = nullptr;
    // Matching by address proves the item is one of this tab's cells and gives it its type without
    // a cast. The cost is one walk over the list for each row drawn.
    for (const auto& own : allItemList)
        if (own.get() == item->oData.get()) cell = own.get();
    if (!cell) return;
    Show(RowObject(*item, kHeroHead), false);
    const auto selected = Selected();
    // Compares Ids, not addresses. A selected cell that has been emptied has Id 0 and would match
    // other empty cells too, so the selection has to be dropped before a cell is emptied.
    Show(RowObject(*item, kFrame), selected && selected->Id == cell->Id);
    auto* background = RowWidget<widgets::UISprite>(*item, kBackground);
    auto* icon = RowWidget<widgets::UISprite>(*item, kIcon);
    auto* badge = RowWidget<widgets::UISprite>(*item, kBadge);
    // An empty cell has No 0. It gets the plain background, and the parts that belong to an entry
    // are hidden.
    if (cell->No < 1) {
        if (background) background->set_spriteName("grid_bg");
        for (size_t i : {kHeroHead, kIcon, kBadge, kCount}) Show(RowObject(*item, i), false);
        return;
    }
    Show(RowObject(*item, kBadge), false);
    Show(RowObject(*item, kIcon), true);
    if (icon) {
        icon->transform()->set_localPosition(engine::Vector3::zero);
        icon->transform()->set_localScale(engine::Vector3::one);
    }
    XmlFile& tables = XmlFile::Instance();
    const BagItemData& bag = BagItemData::Instance();
    if (CommonUtils::IsEquip(cell->No)) {
        Show(RowObject(*item, kCount), false);
        if (const EquipInfo* row = tables.GetEquipInfo(cell->No)) {
            if (icon) {
                icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(std::to_string(cell->No)));
                icon->set_spriteName(CommonUtilsDisplay::GetEquipIconSpriteName(cell->No));
            }
            if (background) background->set_spriteName("gridBg_" + std::to_string(row->Quality));
        }
        // The Id finds the very piece, with its own refine level. The number serves as a fallback
        // for a cell without an Id.
        const auto piece = cell->Id != 0 ? bag.GetEquipDetailById(cell->Id) : bag.GetEquipDetailByNo(cell->No);
        const int32_t refine = piece && piece->getEquipInfo() ? piece->getEquipInfo()->getRefineLv() : 0;
        if (badge) {
            // The badge starts at refine level 4, which shows "jinglian-4". At level 3 the object
            // stays hidden, as it was switched off above.
            if (refine > 3) {
                badge->set_spriteName("jinglian-" + std::to_string(refine));
                badge->gameObject()->SetActive(true);
            } else {
                badge->set_spriteName("");
            }
        }
        return;
    }
    bagtab::DrawPropCell(*item, *cell);
}

void HerosProp::Redraw(const std::shared_ptr<BagItemInfo>& cell) {
    if (m_grid && cell) m_grid->UpdateBagCustomData(cell);
}

// Clears the content but keeps the cell object in the list, so positions and the grid's handles
// stay valid. The redraw comes last because it reads the cleared fields. If the cell is the
// selected one, the selection should be dropped first, or the frame is drawn on the empty cell.
void HerosProp::Empty(const std::shared_ptr<BagItemInfo>& cell) {
    cell->Id = 0;
    cell->No = 0;
    cell->Obj = std::any();
    Redraw(cell);
}

// Searches in list order, so a gap left by a sale is reused before the padding at the end. Gives
// null when there is no room, and callers then place nothing.
std::shared_ptr<BagItemInfo> HerosProp::FirstEmpty() const {
    for (const auto& cell : allItemList)
        if (cell && cell->Id == 0) return cell;
    return nullptr;
}

// ---- selecting and selling ---------------------------------------------------------------------

bool HerosProp::SelectionBound() const { return m_grid && static_cast<bool>(m_grid->SelectItem); }

// Runs as the grid's selection callback. It records the selection, moves the frame, opens the
// pop-up that fits the entry and then sets the price. A click on an empty cell or a foreign item
// ends early and leaves the earlier selection in place.
void HerosProp::OnSelectGridItem(int iSelectIndex) {
    if (!m_grid) return;
    const GridItemData data = m_grid->GetSelected();
    std::shared_ptr<BagItemInfo> cell;
    for (const auto& own : allItemList)
        if (own.get() == data.get()) cell = own;
    if (!cell || cell->No == 0) return;
    m_preSelectIndex = iSelectIndex;
    m_preSelectItem = cell;
    // The old frame is hidden before the new one is shown. When the same row is clicked twice both
    // are one object, and the opposite order would leave it without a frame.
    if (m_preSelectGrid)
        if (auto* item = m_preSelectGrid->GetComponent<UIGridItem>()) Show(RowObject(*item, kFrame), false);
    UIGridItem* row = m_grid->GetSelectedGridItem();
    m_preSelectGrid = row ? row->gameObject() : nullptr;
    if (row) Show(RowObject(*row, kFrame), true);
    UIMgr* mgr = UIMgr::Instance();
    if (CommonUtils::IsEquip(cell->No)) {
        const auto piece = BagItemData::Instance().GetEquipDetailById(cell->Id);
        if (piece && piece->getEquipInfo() && mgr) {
            engine::Transform* t = mgr->OpenUI(EquipDetailShow::kPanelName, true, "", false, 0);
            if (auto* show = t ? t->gameObject()->GetComponent<EquipDetailShow>() : nullptr)
                show->SetEquipDetailInfo(piece->getEquipInfo()->getEquipId(), piece->getEquipInfo()->getEquipNo(), 1);
            EquipDeteilPanelShow = true;
        }
    } else if (mgr) {
        // An equipment pop-up that is still open is closed through its own handler before the
        // prop's pop-up opens.
        if (engine::Transform* open = mgr->GetOpenUI(EquipDetailShow::kPanelName))
            if (auto* show = open->gameObject()->GetComponent<EquipDetailShow>()) show->OnCloseHandler(nullptr);
        engine::Transform* t = mgr->OpenUI(CommonPropDetailPanel::kPanelName, true, "", false, 0);
        if (auto* detail = t ? t->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr)
            detail->SetBagItemInfo(*cell, true);
        CommonPropDetailPanelShow = true;
    }
    SetPropSellInfo(*cell);
}

// Looks the entry up in the model by Id and takes the price from its table row. A price of 0 means
// it can't be sold, so the button goes off with it.
void HerosProp::SetPropSellInfo(const BagItemInfo& cell) {
    XmlFile& tables = XmlFile::Instance();
    const BagItemData& bag = BagItemData::Instance();
    if (CommonUtils::IsEquip(cell.No)) {
        const auto piece = bag.GetEquipDetailById(cell.Id);
        const EquipInfo* row = piece && piece->getEquipInfo() ? tables.GetEquipInfo(piece->getEquipInfo()->getEquipNo()) : nullptr;
        if (row) SetSellBtnState(row->Sale, row->Sale != 0);
        return;
    }
    const BagItemRe* prop = bag.GetBagItem(cell.Id);
    const PropInfo* row = prop ? tables.GetPropInfo(prop->getItemNo()) : nullptr;
    if (row) SetSellBtnState(row->sellPrice, row->sellPrice != 0);
}

// sellBtnState keeps the price, not the on or off flag. The label's text matters beyond display:
// OnClickSellHandler compares it with "0" to decide whether there is anything to sell.
void HerosProp::SetSellBtnState(int32_t priceNum, bool value) {
    sellBtnState = priceNum;
    if (m_price) m_price->set_text(std::to_string(priceNum));
    SetButton(m_btnSell.get(), value);
}

void HerosProp::SetResetBtnState(bool value) {
    resetBtnEnabled = value;
    SetButton(m_btnReset.get(), value);
}

// Closes open detail pop-ups first and then sells by kind: equipment after a confirmation, a stack
// of props after asking for the amount, a single prop at once. The returns on the way leave the
// selection callback bound, and it is unbound only at the end.
void HerosProp::OnClickSellHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(200068);
    if (m_price && m_price->text() == "0") {
        SetSellBtnState(0, false);
        return;
    }
    UIMgr* mgr = UIMgr::Instance();
    if (mgr) {
        if (engine::Transform* open = mgr->GetOpenUI(EquipDetailShow::kPanelName)) {
            if (auto* show = open->gameObject()->GetComponent<EquipDetailShow>()) show->OnCloseHandler(nullptr);
            EquipDeteilPanelShow = false;
        }
        if (engine::Transform* open = mgr->GetOpenUI(CommonPropDetailPanel::kPanelName)) {
            if (auto* detail = open->gameObject()->GetComponent<CommonPropDetailPanel>()) detail->OnCloseHandler(nullptr);
            CommonPropDetailPanelShow = false;
        }
    }
    const auto cell = Selected();
    if (!cell) return;
    const BagItemData& bag = BagItemData::Instance();
    if (CommonUtils::IsEquip(cell->No)) {
        const auto piece = bag.GetEquipDetailById(cell->Id);
        const auto info = piece ? piece->getEquipInfo() : nullptr;
        if (!info || !XmlFile::Instance().GetEquipInfo(cell->No)) return;
        const std::string name = CommonUtilsDisplay::GetEquipName(cell->No, -1);
        // A piece that was refined or levelled gets a different question from an untouched one.
        // Refine level 0 with level 1 already picks "bag_sell_4".
        const char* key = info->getRefineLv() > 0 || info->getLevel() > 0 ? "bag_sell_4" : "bag_sell_0";
        // The Id travels in a std::any and comes back in okHandler, which accepts exactly an
        // int32_t. Passing another integer type would make the cast there fail and nothing would
        // be sold.
        if (mgr)
            mgr->ShowDialog(XmlFile::Instance().GetText(key, {name}), {this, &HerosProp::okHandler}, std::any(cell->Id), true,
                            std::nullopt, std::nullopt, false, 0);
    } else {
        const BagItemRe* prop = bag.GetBagItem(cell->Id);
        if (!prop) return;
        // A count of 2 or more opens the amount panel, which takes over the sale. A count of 1
        // needs no question and is sent directly.
        if (prop->getItemNum() >= 2) {
            BagItemData::Instance().set_OperateType(0);
            engine::Transform* t = mgr ? mgr->OpenUI(OperateBagItemPanel::kPanelName, true, "", false, 0) : nullptr;
            if (auto* amount = t ? t->gameObject()->GetComponent<OperateBagItemPanel>() : nullptr) amount->SetOperateData(*prop);
        } else {
            BagMsgSender::SellProp(prop->getItemId(), 1, prop->getItemType());
        }
    }
    // Unbinding locks the selection while the sale is pending. ClickGridItemEvent binds it again,
    // either called directly or through the timer started after a refresh.
    if (m_grid) m_grid->SelectItem = nullptr;
}

// Runs when the sale dialog is confirmed. It works from the Id handed to the dialog and not from
// the current selection, so a selection changed in the meantime does not change what is sold.
void HerosProp::okHandler(std::any param) {
    const int32_t* id = std::any_cast<int32_t>(&param);
    if (!id) {
        Logger::LogWarning("HerosProp: the sale dialog's parameter holds no equipment id; nothing sold");
        return;
    }
    BagMsgSender::SellProp(*id, 1, 1);
}

// Ends a pending timer and binds the selection callback if it is missing. The test for an existing
// binding makes repeated calls harmless, as from Awake and later from the timer.
void HerosProp::ClickGridItemEvent() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(bagtab::ClickTimerKey(), true);
    if (m_grid && !m_grid->SelectItem) m_grid->SelectItem = {this, &HerosProp::OnSelectGridItem};
}

// Binds the selection after the delay, so clicks right after a refresh are not taken. Without a
// timer manager it binds at once, since otherwise nothing would lift the lock.
void HerosProp::SetGridItemClickEvent() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimer(bagtab::ClickTimerKey(), kClickDelay, {this, &HerosProp::ClickGridItemEvent});
    else
        ClickGridItemEvent();
}

// ---- the tutorial's lookups ---------------------------------------------------------------------

engine::GameObject* HerosProp::GetFirstChildInGrid() const {
    if (!m_grid || m_grid->mDataSource.empty()) return nullptr;
    return m_grid->GetSelected(0);
}

// Gives the first row, in list order, whose record has the wanted number. The number is read from
// the model through the cell's Id and not from the cell. A row without a cell, or a cell without a
// record behind it, ends the search with null.
engine::GameObject* HerosProp::GetGridChildByNo(int32_t itemNo) const {
    if (!m_grid) return nullptr;
    const BagItemData& bag = BagItemData::Instance();
    for (int i = 0; i < static_cast<int>(m_grid->mDataSource.size()); ++i) {
        engine::GameObject* row = m_grid->GetSelected(i);
        if (!row) return nullptr;
        UIGridItem* item = row->GetComponent<UIGridItem>();
        // The bag tab hands the grid BagItemInfo cells only.
        const auto* cell = item ? static_cast<const BagItemInfo*>(item->oData.get()) : nullptr;
        if (!cell) return nullptr;
        int32_t no = 0;
        if (CommonUtils::IsEquip(cell->No)) {
            auto piece = bag.GetEquipDetailById(cell->Id);
            if (!piece || !piece->getEquipInfo()) return nullptr;
            no = piece->getEquipInfo()->getEquipNo();
        } else {
            const BagItemRe* prop = bag.GetBagItem(cell->Id);
            if (!prop) return nullptr;
            no = prop->getItemNo();
        }
        if (no == itemNo) return row;
    }
    return nullptr;
}

// ---- refreshes after replies ----------------------------------------------------------------

void HerosProp::ResetNumShow() {
    // Counts from the cells and not from the model, so the counter agrees with what the tab shows
    // after an in-place change.
    listCount = bagtab::Filled(allItemList);
    if (m_numShow) m_numShow->set_text(Counter(listCount, baseConfigNum));
}

// Common end of the refresh paths that may have opened a gap or filled one: tidying is offered
// again and the counter is brought up to date.
void HerosProp::Finish() {
    SetResetBtnState(true);
    ResetNumShow();
}

// Applies one server reply to the cells. Type 2 puts the piece useId into an empty cell, 4
// exchanges a piece for gainId, and 5 places and lists gains; these return inside the switch.
// Types 0 (use) and 1 (sale) run on below it and work from the selected cell. The model must
// already hold the result of the reply, because a record still found there is refreshed and one no
// longer found has its cell emptied.
void HerosProp::RefreshBagItem(int32_t type, int32_t useId, int32_t useNo, int32_t useNum, int32_t extraUseId,
                               const std::string& gainItem, int32_t gainId) {
    bagRefreshes.push_back({type, useId, useNo, useNum, extraUseId, gainItem, gainId});
    XmlFile& tables = XmlFile::Instance();
    const BagItemData& bag = BagItemData::Instance();
    // Does nothing without a cell, a piece or a table row, so callers can pass the result of a
    // failed lookup straight in. The redraw follows once all three fields belong to the new piece.
    auto fillPiece = [&](const std::shared_ptr<BagItemInfo>& cell, const std::shared_ptr<EquipDetailRe>& piece) {
        const EquipInfo* row = piece && piece->getEquipInfo() ? tables.GetEquipInfo(piece->getEquipInfo()->getEquipNo()) : nullptr;
        if (!cell || !row) return;
        cell->Id = piece->getEquipId();
        cell->No = row->No;
        cell->Obj = piece;
        Redraw(cell);
    };
    // The model hands out a plain reference, while the cell needs the shared handle to it. The
    // handle is taken from the cell if it is the same record, or else found in the model's list by
    // address.
    auto fillProp = [&](const std::shared_ptr<BagItemInfo>& cell, const BagItemRe& prop) {
        // The bag model keeps its records as shared handles; the cell holds the same one (a
        // cell still holding it needs no search).
        std::shared_ptr<BagItemRe> record = PropOf(*cell);
        if (record.get() != &prop) {
            record = nullptr;
            if (const auto* items = bag.GetBagItemList())
                for (const auto& r : *items)
                    if (r.get() == &prop) record = r;
        }
        cell->Id = prop.getItemId();
        cell->No = prop.getItemNo();
        cell->Obj = record;
        Redraw(cell);
    };
    // Must run before Empty on the selected cell. The selection points to that very object, so
    // once its Id is 0 the frame test in OnGridChange would match every empty cell being redrawn.
    // Unlike Drop, it leaves m_preSelectIndex alone.
    auto dropSelection = [this] {
        if (m_preSelectGrid)
            if (auto* item = m_preSelectGrid->GetComponent<UIGridItem>()) Show(RowObject(*item, kFrame), false);
        m_preSelectGrid = nullptr;
        m_preSelectItem = nullptr;
    };
    // Gain placement of a prop: its cells take the record again, or the first empty cell takes it.
    auto placeGainedProp = [&](int32_t no) {
        const BagItemRe* prop = bag.GetBagItemByNo(no);
        if (!prop) return;
        bool held = false;
        for (const auto& cell : allItemList)
            if (cell && cell->Id == prop->getItemId()) {
                held = true;
                fillProp(cell, *prop);
            }
        // A prop that is already shown has its count refreshed in its own cell. Going on from here
        // would give the same record a second cell.
        if (held) return;
        if (!tables.GetPropInfo(prop->getItemNo())) return;
        if (auto empty = FirstEmpty()) fillProp(empty, *prop);
    };
    auto placeGainedPiece = [&](int32_t id) {
        if (auto empty = FirstEmpty()) fillPiece(empty, bag.GetEquipDetailById(id));
    };
    auto showGains = [&](const std::vector<PackagePanelBase::Item>& gained, const char* titleKey) {
        UIMgr* mgr = UIMgr::Instance();
        // No panel opens for an empty list, for example when none of the entries could be read.
        if (gained.empty() || !mgr) return;
        engine::Transform* t = mgr->OpenUI(kGainPanel, false, "", false, 0);
        if (auto* panel = t ? t->gameObject()->GetComponent<PackageGainPanel>() : nullptr)
            panel->Init(0, gained, tables.GetText(titleKey), tables.GetFixedText("Common_Ok"), true, {});
    };
    switch (type) {
        case 2: {
            auto empty = FirstEmpty();
            // With no room the piece gets no cell, and the button and counter are still brought up
            // to date.
            if (!empty) return Finish();
            dropSelection();
            fillPiece(empty, bag.GetEquipDetailById(useId));
            return Finish();
        }
        case 4: {
            std::shared_ptr<BagItemInfo> worn;
            // Both conditions are needed: a prop whose Id happens to equal useId must not be taken
            // for the piece.
            for (const auto& cell : allItemList)
                if (cell && CommonUtils::IsEquip(cell->No) && cell->Id == useId) {
                    worn = cell;
                    break;
                }
            if (worn) {
                dropSelection();
                // The cell is emptied before the new piece goes in. If gainId has no piece or no
                // table row, fillPiece does nothing and the cell stays empty instead of showing
                // the old piece.
                Empty(worn);
                fillPiece(worn, bag.GetEquipDetailById(gainId));
            } else {
                // The piece put on was not shown (no room when it came back): the piece taken
                // off goes to the first empty cell, never over another entry.
                placeGainedPiece(gainId);
            }
            Finish();
            SetSellBtnState(0, false);
            return;
        }
        case 5: {
            std::vector<PackagePanelBase::Item> gained;
            // Equipment is placed by its own id and props by their number, as props of one number
            // share a record. Magic items are listed in the panel but get no cell here.
            for (const Gain& g : ParseGain(gainItem)) {
                if (CommonUtils::IsEquip(g.no)) placeGainedPiece(g.id);
                else if (!CommonUtils::IsMagic(g.no)) placeGainedProp(g.no);
                gained.push_back(GainItem(g));
            }
            if (!gained.empty()) {
                showGains(gained, "bag_detail_10");
                SetSellBtnState(0, false);
            }
            Finish();
            return;
        }
        default: break;
    }
    // Handles a second item consumed along with the first. It comes before the selection test, so
    // it also works when nothing is selected. A remaining amount refreshes the cell, and an item
    // used up empties it.
    if (extraUseId != 0)
        for (const auto& cell : allItemList)
            if (cell && cell->Id == extraUseId) {
                if (const BagItemRe* prop = bag.GetBagItem(extraUseId)) fillProp(cell, *prop);
                else {
                    Empty(cell);
                    SetResetBtnState(true);
                }
                break;
            }
    const auto selected = Selected();
    // From here the reply is matched against the selected cell, so without a selection there is
    // nothing more to do.
    if (!selected) return;
    // The steps in this loop change cells in place and don't add or remove any, which keeps the
    // iteration valid. Both branches return once they have handled their cell.
    for (const auto& cell : allItemList) {
        if (!cell || cell->Id != selected->Id) continue;
        if (!CommonUtils::IsEquip(cell->No)) {
            // The row comes from the reply's number and not from the model, because the last piece
            // of a stack may already be gone there.
            const PropInfo* row = tables.GetPropInfo(useNo);
            if (!row) continue;
            auto name = [&] { return CommonUtilsDisplay::GetItemColorStr(row->color) + row->name; };  // only for a tip
            // The sale tip shows price times amount, so 4 pieces at 30 read 120. The product is
            // widened to 64 bits before it is multiplied.
            if (type == 1)
                Tip(tables.GetText("bag_sell_1", {name(), std::to_string(useNum)}) + "\n" +
                    tables.GetText("bag_sell_2", {std::to_string(static_cast<int64_t>(row->sellPrice) * useNum)}));
            else if (type == 0 && gainItem.empty())
                Tip(UseTip(*row, name(), useNum));
            else if (type == 0) {
                // A use with gains shows the panel instead of a tip. Gains are placed before the
                // walk below, so the cells they fill are included in its count.
                std::vector<PackagePanelBase::Item> gained;
                for (const Gain& g : ParseGain(gainItem)) {
                    // Magic items and chips of magic items or equipment are listed without a cell.
                    const bool listedOnly = CommonUtils::IsMagic(g.no) || CommonUtils::IsMagicChip(g.no) || CommonUtils::IsEquipChip(g.no);
                    if (CommonUtils::IsEquip(g.no)) {
                        placeGainedPiece(g.id);
                    } else if (!listedOnly) {
                        // The jump also passes over the push below, so such an entry does not
                        // appear in the panel either.
                        if (!CommonUtils::IsProp(g.no)) continue;  // a hero: no entry of the bag
                        placeGainedProp(g.no);
                    }
                    gained.push_back(GainItem(g));
                }
                showGains(gained, "bag_detail_11");
            }
            // The counter is counted in the same walk (what Finish counts): the walk changes no
            // cell but the one it visits.
            int32_t held = 0;
            for (const auto& same : allItemList) {
                if (!same) continue;
                if (same->Id == useId) {
                    // A record still in the model means some of the stack is left, and the cell
                    // takes the new amount. No record means it was used up: the selection goes
                    // first, then the cell is emptied and the sell button switched off.
                    if (const BagItemRe* prop = bag.GetBagItem(useId)) {
                        fillProp(same, *prop);
                    } else {
                        dropSelection();
                        Empty(same);
                        SetSellBtnState(0, false);
                    }
                }
                // Tested after the step above, so a cell emptied in this pass is not counted. With
                // 12 cells filled and the last of a stack used, the count is 11.
                if (same->Id != 0) ++held;
            }
            SetResetBtnState(true);
            listCount = held;
            if (m_numShow) m_numShow->set_text(Counter(listCount, baseConfigNum));
            SetGridItemClickEvent();
            return;
        }
        // For equipment the selected cell must also be the one the reply names; otherwise it is
        // left alone.
        if (cell->Id != useId) continue;
        // A piece still in the model was changed, not removed. The cell takes the current record
        // and is redrawn, while selection, price and counter stay as they are.
        if (auto piece = bag.GetEquipDetailById(useId)) {
            cell->Obj = piece;
            Redraw(cell);
            return;
        }
        // The piece is gone. The frame is taken off before the cell is emptied, for the reason
        // given at dropSelection, and the price is reset so that the sell button has nothing to
        // act on.
        dropSelection();
        Empty(cell);
        SetSellBtnState(0, false);
        // The tip is built from the table row of useNo, as the piece can no longer be looked up by
        // its id.
        if (type == 1)
            if (const EquipInfo* row = tables.GetEquipInfo(useNo))
                Tip(tables.GetText("bag_sell_1", {CommonUtilsDisplay::GetItemColorStr(row->Quality) + CommonUtilsDisplay::GetEquipName(row->No, -1),
                                                  std::to_string(useNum)}) +
                    "\n" + tables.GetText("bag_sell_2", {std::to_string(static_cast<int64_t>(row->Sale) * useNum)}));
        Finish();
        SetGridItemClickEvent();
        return;
    }
}

// Applies an exchange of several pieces at once from two comma-separated id lists. Pieces taken
// off are added, pieces put on are removed, and the whole list is then rebuilt, since single cells
// can't be swapped one for one when the lists differ in length.
void HerosProp::RefreshBagItemAfterOnekeyEquip(const std::string& upEquipId, const std::string& downEquipId) {
    oneKeyRefreshes.emplace_back(upEquipId, downEquipId);
    const BagItemData& bag = BagItemData::Instance();
    XmlFile& tables = XmlFile::Instance();
    // A part that is not a number is logged and skipped, so "12,x,15" gives 12 and 15. An empty
    // text gives an empty list and no log entry.
    auto ids = [](const std::string& text) {
        std::vector<int32_t> out;
        if (text.empty()) return out;
        for (const std::string& part : SplitStrings(text, ','))
            if (const auto id = ParseInt32(part)) out.push_back(*id);
            else Logger::LogWarning("HerosProp: one-key id \"" + part + "\" is not a number; skipped");
        return out;
    };
    // The new cells land behind the padding. That is fine for the moment, because ResetUIGrid
    // below drops the empty cells, sorts the rest and pads again. A piece the model does not hold,
    // or one without a table row, is passed over.
    for (int32_t id : ids(downEquipId)) {
        const auto piece = bag.GetEquipDetailById(id);
        if (const EquipInfo* row = piece && piece->getEquipInfo() ? tables.GetEquipInfo(piece->getEquipInfo()->getEquipNo()) : nullptr)
            allItemList.push_back(Cell(id, row->No, piece));
    }
    for (int32_t id : ids(upEquipId))
        allItemList.erase(std::remove_if(allItemList.begin(), allItemList.end(), [id](const auto& c) { return c && c->Id == id; }),
                          allItemList.end());
    // The selection is cleared before the rebuild, as the cell objects it could refer to are
    // replaced there.
    if (m_preSelectGrid)
        if (auto* item = m_preSelectGrid->GetComponent<UIGridItem>()) Show(RowObject(*item, kFrame), false);
    m_preSelectGrid = nullptr;
    m_preSelectItem = nullptr;
    if (!allItemList.empty()) {
        ResetUIGrid();
        SetSellBtnState(0, false);
    } else {
        // With no cells left there is nothing to sort, so the list is padded from 0 and the grid's
        // whole data list is replaced.
        GetBankGrid(0, kPerLine);
        if (m_grid) m_grid->UpdateCustomDataListAll(std::vector<GridItemData>(allItemList.begin(), allItemList.end()));
        if (m_numShow) m_numShow->set_text(Counter(listCount, baseConfigNum));
    }
}

}  // namespace game
