/*
 * Runs the stamina and energy purchase tip: its text lines, its two buttons, the grid of matching
 * potions and the success text that rises and fades. Init stores the buy type and callbacks,
 * collects the potions from the bag into tempList and has SetGrid build a cell for each. Later
 * refreshes reuse that list and buy type, so Init has to come first. The public refresh and
 * success calls come from outside after a purchase or potion use, and the success text then runs
 * on timers from ShowTip through AutoDisappear to AutoClose.
 */
#include "features/shop/GoldBuyTip.h"

#include <array>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/shop/VIP.h"
#include "model/BagItemData.h"
#include "model/RoleData.h"
#include "net/records/BagRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GoldBuyTip);

namespace {

using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

engine::Ref<GoldBuyTip> gInstance;
constexpr int32_t kBuyStamina = 2;
constexpr int32_t kBuyEnergy = 4;
constexpr int32_t kClickSound = 200068;
constexpr std::array<int32_t, 3> kStaminaPotions{38300021, 38300022, 38300023};
constexpr std::array<int32_t, 3> kEnergyPotions{38300024, 38300025, 38300026};
// The text climbs 80 units, from y 65 to 145, in 0.2 s. The stay is counted from the start of the
// climb, so the fade begins at 1.0 s and the text is hidden at 1.5 s.
const engine::Vector3 kTipFrom(0, 65, 0), kTipTo(0, 145, 0);
constexpr float kRise = 0.2f, kStay = 1.0f, kFade = 0.5f;

// Any type other than stamina is matched against the energy potions, so the caller must first make
// sure the type is one of the two, as Init does.
bool IsPotionOf(int32_t buyType, int32_t itemNo) {
    const auto& list = buyType == kBuyStamina ? kStaminaPotions : kEnergyPotions;
    for (int32_t no : list)
        if (no == itemNo) return true;
    return false;
}

}  // namespace

// The search covers a call made before the tip's Awake has registered it; the result is kept for
// later calls.
GoldBuyTip* GoldBuyTip::Instance() {
    if (!gInstance) gInstance = engine::FindObjectOfType<GoldBuyTip>();
    return gInstance.get();
}

void GoldBuyTip::Awake() {
    if (!gInstance) gInstance = this;
}

void GoldBuyTip::FindChildObjs() {
    // Init can run before Start, so both come through here and only the first call does the work.
    // Without this guard the clear at the end would empty the potion list Init had just filled.
    if (found_) return;
    found_ = true;
    engine::Transform* t = transform();
    // A missing child is logged and stays null, which is why the users of these members test them
    // before use.
    auto go = [t](const char* path) -> engine::GameObject* {
        engine::Transform* c = t->Find(path);
        if (!c) Logger::LogError(std::string("GoldBuyTip: the prefab lacks ") + path);
        return c ? c->gameObject() : nullptr;
    };
    auto label = [&go](const char* path) -> widgets::UILabel* {
        engine::GameObject* o = go(path);
        return o ? o->GetComponent<widgets::UILabel>() : nullptr;
    };
    engine::GameObject* grid = go("RealPanel/ScrollView/Grid");
    m_grid = grid ? grid->GetComponent<widgets::UIGrid>() : nullptr;
    m_curDanTip = label("RealPanel/LabelCurDan");
    m_label1 = go("RealPanel/GoldSp");
    m_label2 = label("RealPanel/Label3");
    m_label3 = label("RealPanel/Label4");
    tipsLabel = label("RealPanel/TipsPanel/LabelTips");
    m_okBtn = go("RealPanel/ButtonEnter");
    m_cancelBtn = go("RealPanel/ButtonCancel");
    tempList.clear();
}

void GoldBuyTip::Start() {
    FindChildObjs();
    for (engine::GameObject* button : {m_okBtn.get(), m_cancelBtn.get()})
        if (button) Listener::Get(button)->onClick += Click(this, &GoldBuyTip::OnClickHandler);
}

void GoldBuyTip::OnDestroy() {
    // While the application quits, other objects may already be gone, so nothing is touched.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (gInstance.get() == this) gInstance = nullptr;
    // Looked up with GetComponent, so a button that has no listener is passed over.
    for (engine::GameObject* button : {m_okBtn.get(), m_cancelBtn.get()})
        if (auto* listener = button ? button->GetComponent<Listener>() : nullptr)
            listener->onClick -= Click(this, &GoldBuyTip::OnClickHandler);
    tempList.clear();
}

void GoldBuyTip::Init(int32_t buyType, const std::string& text1, const std::string& text2, const std::string& text3,
                      PromptHandler okHandler, PromptHandler cancleHandler) {
    FindChildObjs();
    m_buyType = buyType;
    if (engine::Transform* l1 = m_label1 ? m_label1->transform()->Find("Label1") : nullptr)
        if (auto* label = l1->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(text1);
    if (m_label2) m_label2->set_text(text2);
    if (m_label3) m_label3->set_text(text3);
    m_promptHandler = std::move(okHandler);
    m_promptCancleHandler = std::move(cancleHandler);
    // Other buy types show only the three lines and leave the potion grid and its hint alone.
    if (buyType == kBuyStamina || buyType == kBuyEnergy) {
        if (const auto* bag = BagItemData::Instance().GetBagItemList(); bag && !bag->empty())
            for (const auto& item : *bag)
                if (item && IsPotionOf(buyType, item->getItemNo())) tempList.push_back(item);
        // Has to follow the collecting, because the hint's visibility depends on whether tempList
        // is empty.
        SetTipLabelVisible(buyType);
    }
    if (!tempList.empty()) SetGrid();
    // From now on SetGrid looks each potion up in the bag again; the first build could use the
    // entries just collected.
    m_firstInit = false;
}

void GoldBuyTip::SetTipLabelVisible(int32_t buyType) {
    if (!m_curDanTip) return;
    const XmlFile& xml = XmlFile::Instance();
    if (buyType == kBuyEnergy) m_curDanTip->set_text(xml.GetText("GoldBuyTip_NoEg_InBag"));
    if (buyType == kBuyStamina) m_curDanTip->set_text(xml.GetText("GoldBuyTip_NoSp_InBag"));
    m_curDanTip->gameObject()->SetActive(tempList.empty());
}

void GoldBuyTip::SetGrid() {
    if (!m_grid) return;
    engine::Transform* grid = m_grid->transform();
    // Detaching lowers childCount at once, whenever Destroy takes effect, so the loop ends and
    // Reposition does not lay out old cells.
    while (grid->childCount() > 0) {
        engine::GameObject* old = grid->GetChild(0)->gameObject();
        old->transform()->SetParent(nullptr, false);
        engine::Destroy(old);
    }
    engine::Transform* parent = grid->parent();
    auto* view = parent ? parent->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr;
    size_t gone = 0;
    for (const auto& listed : tempList) {
        const BagItemRe* item = listed.get();
        // On a rebuild the listed entry supplies only its item number; the count and id come from
        // the bag's present entry. No entry means the potion is used up and gets no cell.
        if (!m_firstInit) item = listed ? BagItemData::Instance().GetBagItemByNo(listed->getItemNo()) : nullptr;
        if (!item) {
            ++gone;
            continue;
        }
        const PropInfo* prop = XmlFile::Instance().GetPropInfo(item->getItemNo());
        CommonItemShow* cell = CommonItemShow::Create(grid, 1, prop ? prop->no : item->getItemNo(), item->getItemNum(),
                                                      Click(this, &GoldBuyTip::OnClickPropHandler), item->getItemId(),
                                                      item->getItemType(), false, nullptr);
        if (!cell) continue;
        engine::GameObject* go = cell->gameObject();
        // OnClickPropHandler reads the item number back from this name, so both must keep the same
        // form, for example "1-38300021".
        go->set_name("1-" + std::to_string(item->getItemNo()));
        auto* drag = go->GetComponent<widgets::UIDragScrollView>();
        if (!drag) drag = go->AddComponent<widgets::UIDragScrollView>();
        drag->scrollView = view;
        go->transform()->SetParent(grid, false);
        go->transform()->set_localScale({1, 1, 1});
    }
    // With three potions listed and one used up, gone is 1 and the other two cells are laid out.
    // With all three gone, or an empty list, the list is cleared and the hint that the bag holds
    // none appears.
    if (gone < tempList.size()) {
        m_grid->Reposition();
    } else {
        tempList.clear();
        SetTipLabelVisible(m_buyType);
    }
}

void GoldBuyTip::OnClickPropHandler(engine::GameObject* go) {
    if (!go) return;
    auto* cell = go->GetComponent<CommonItemShow>();
    BagItemInfo info;
    info.Id = cell ? cell->get_Id() : 0;
    const std::string& name = go->name();
    const size_t dash = name.find('-');
    // For "1-38300021" the dash is at index 1 and the rest parses to 38300021. A name without a
    // dash, or with no number after it, gives 0.
    info.No = dash == std::string::npos ? 0 : ParseInt32(std::string_view(name).substr(dash + 1)).value_or(0);
    if (cell) cell->SetSelected(false);
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->OpenUI(CommonPropDetailPanel::kPanelName, true, "", false, 0) : nullptr;
    if (auto* panel = t ? t->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr) panel->SetBagItemInfo(info, true);
}

void GoldBuyTip::OnClickHandler(engine::GameObject* go) {
    if (!go) return OnCloseHandler();
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kClickSound);
    if (go->name() == "ButtonEnter") {
        // Called through a copy, so the callback may replace the stored handler, for instance by a
        // new Init, while it is still running. The any holds an int32_t, and the receiver must
        // cast to exactly that type.
        PromptHandler handler = m_promptHandler;
        if (handler) handler(std::any(m_buyType));
    } else if (go->name() == "ButtonCancel") {
        // Copied before closing, because the close may destroy this tip and its members with it.
        PromptHandler handler = m_promptCancleHandler;
        OnCloseHandler();
        if (handler) handler(std::any());
    }
}

void GoldBuyTip::OnCloseHandler() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("GoldBuyTip");
}

std::string GoldBuyTip::Text(int index) const {
    widgets::UILabel* label = nullptr;
    if (index == 1) {
        engine::Transform* l1 = m_label1 ? m_label1->transform()->Find("Label1") : nullptr;
        label = l1 ? l1->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    } else {
        label = (index == 2 ? m_label2 : m_label3).get();
    }
    return label ? label->text() : std::string();
}

void GoldBuyTip::RefreshBuyTimes() {
    FindChildObjs();
    const QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get();
    // Both stay 0 when the role info has not arrived or the buy type is neither stamina nor
    // energy.
    int32_t made = 0, allowance = 0;
    if (info && m_buyType == kBuyEnergy) {
        made = info->getBuyEnergyTime();
        allowance = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_EngerBuy);
    } else if (info && m_buyType == kBuyStamina) {
        made = info->getBuySpTime();
        allowance = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_SPBuy);
    }
    const XmlFile& xml = XmlFile::Instance();
    if (m_label3) m_label3->set_text(xml.GetText("buy_times_tip", {std::to_string(made), std::to_string(allowance)}));
    const GoldBuyInfo* row = xml.GetGoldBuyInfo(static_cast<uint8_t>(m_buyType));
    if (!row) return;
    for (const auto& entry : row->propertyList) {
        // Table entries are numbered by purchase, so after 2 purchases entry 3 gives the next
        // price and gain. When no such entry exists, the price and gain lines keep their old text
        // and only the purchases line has changed.
        if (entry.no != made + 1) continue;
        if (m_okBtn) m_okBtn->SetActive(true);
        if (m_label1) {
            m_label1->SetActive(true);
            if (engine::Transform* l1 = m_label1->transform()->Find("Label1"))
                if (auto* label = l1->gameObject()->GetComponent<widgets::UILabel>())
                    label->set_text(xml.GetText("buy_SpAndEnergy", {std::to_string(entry.gold)}));
        }
        if (m_label2)
            m_label2->set_text(xml.GetText(m_buyType == kBuyStamina ? "buy_thew_tip2" : "buy_energy_tip2", {std::to_string(entry.gain)}));
        return;
    }
}

void GoldBuyTip::ShowGoldBuySuccessTips() {
    FindChildObjs();
    if (tipsLabel) tipsLabel->set_text(XmlFile::Instance().GetText("GoldBuyTip_Success"));
    ShowTip();
}

void GoldBuyTip::ShowUseSuccessTips() {
    FindChildObjs();
    if (tipsLabel)
        tipsLabel->set_text(XmlFile::Instance().GetText(m_buyType == kBuyStamina ? "GoldBuyTip_UseSp_Success" : "GoldBuyTip_UseEG_Success"));
    ShowTip();
}

// Restarts the whole animation, even if an earlier text is still rising or fading: position,
// timers, alpha and the old fade are all reset before the new stay begins.
void GoldBuyTip::ShowTip() {
    if (!tipsLabel) return;
    engine::GameObject* go = tipsLabel->gameObject();
    go->SetActive(true);
    go->transform()->set_localPosition(kTipFrom);
    widgets::TweenPosition::Begin(go, kRise, kTipTo);
    CancelInvoke(&GoldBuyTip::AutoDisappear);
    // A fade already under way would otherwise hide the new text early.
    CancelInvoke(&GoldBuyTip::AutoClose);
    tipsLabel->set_alpha(1.0f);
    // A leftover fade would go on writing its own alpha over the 1.0 just set. It is removed
    // immediately so that it gets no further update.
    if (auto* fade = go->GetComponent<widgets::TweenAlpha>()) engine::DestroyImmediate(fade);
    Invoke(&GoldBuyTip::AutoDisappear, kStay);
}

void GoldBuyTip::AutoDisappear() {
    if (!tipsLabel) return;
    widgets::TweenAlpha::Begin(tipsLabel->gameObject(), kFade, 0.0f);
    // Timed to the length of the fade, so the object is switched off once the text has become
    // transparent.
    Invoke(&GoldBuyTip::AutoClose, kFade);
}

void GoldBuyTip::AutoClose() {
    if (tipsLabel) tipsLabel->gameObject()->SetActive(false);
}

}  // namespace game
