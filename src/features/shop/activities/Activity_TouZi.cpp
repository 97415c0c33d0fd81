/*
 * Fills the investment-plan page on top of Activity_ChongZhi: the top part sells the plan, and
 * each row offers a reward for reaching a main hero level. InitUIElements finds the extra widgets
 * and InitUI writes the texts; after that RefreshData stores the hero level, updates the buy
 * button and hands the list to the base class. AddItem builds one row and leaves its claim button
 * to SetAwardBtnState, which compares the stored level with the row's goal. The buy and claim
 * buttons both depend on VipReached, and the plan state is read from ActivityData rather than kept
 * here.
 */
#include "features/shop/activities/Activity_TouZi.h"

#include <optional>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/stages/PanelChildren.h"
#include "model/HeroData.h"
#include "model/ShopPaymentData.h"
#include "net/records/ActivityRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "protocol/activity/ActivityMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Activity_TouZi);

namespace {

using Listener = widgets::UIEventListener;

constexpr int32_t kActionSound = 200068;
constexpr const char* kVipKey = "Condition300";

// The Amount text of a Base row, or nullopt without the row.
std::optional<std::string> BaseValue(const char* key) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(key);
    if (!row) return std::nullopt;
    return row->Amount;
}

}  // namespace

// A missing row opens the gate, while a row with unusable text keeps it shut and is logged, so a
// broken entry blocks the plan instead of opening it. With "6" in the row, VIP 5 fails and VIP 6
// passes.
bool Activity_TouZi::VipReached() {
    const std::optional<std::string> text = BaseValue(kVipKey);
    if (!text) return true;
    const std::optional<int32_t> level = ParseInt32(*text);
    // The range has to be tested before the cast below: 300 cast to uint8_t would turn into 44 and
    // set the wrong gate.
    if (!level || *level < 0 || *level > 255) {
        Logger::LogError(std::string("Base \"") + kVipKey + "\" holds no VIP level: \"" + *text + "\"");
        return false;
    }
    return ShopPaymentData::get_CURRENT_VIP_LEVEL() >= static_cast<uint8_t>(*level);
}

ActivityData::PersistentActivityUpdate& Activity_TouZi::ListEvent() const {
    return ActivityData::get_Instance().m_PersistentActivityUpdateEvent_Type3;
}

int32_t Activity_TouZi::CurrentGoalValue() const {
    return HeroData::Instance().GetMainHeroLevel();
}

void Activity_TouZi::InitUIElements() {
    // The base class looks up the shared widgets; the fields below are the ones this page adds.
    Activity_ChongZhi::InitUIElements();
    m_Content_2 = panel::ChildComponent<widgets::UILabel>(transform(), "Top/Content_2");
    m_CostLabel = panel::ChildComponent<widgets::UILabel>(transform(), "Top/CostLabel");
    m_BtnBuyLabel = panel::ChildComponent<widgets::UILabel>(transform(), "Top/GetBtn/Label");
    m_BtnBuy = panel::ChildComponent<widgets::UIButton>(transform(), "Top/GetBtn");
}

void Activity_TouZi::InitUI() {
    const XmlFile& xml = XmlFile::Instance();
    if (m_TitleLabel) m_TitleLabel->set_text(xml.GetFixedText("Activity_20"));
    // Each text needs both its Base row and its label. If either is absent the label keeps what
    // the prefab shows.
    if (auto value = BaseValue("Condition301"); value && m_Content_1)
        m_Content_1->set_text(xml.GetFixedText("Activity_23", {*value}));
    if (auto value = BaseValue(kVipKey); value && m_Content_2)
        m_Content_2->set_text(xml.GetFixedText("Activity_24", {*value}));
    if (auto value = BaseValue("Condition295"); value && m_CostLabel) m_CostLabel->set_text(*value);
    // Uses the plan state already held by ActivityData, so the button is right before the first
    // list event arrives.
    RefreshBuyBtnState(ActivityData::get_Instance().get_TouZiBtnState());
}

void Activity_TouZi::RefreshData(InfoList& list) {
    // Stored before the base class gets the list, because SetAwardBtnState compares each row with
    // this value. Set afterwards, rows built during that call would be measured against the
    // previous level.
    m_CurGoalValue = CurrentGoalValue();
    RefreshBuyBtnState(ActivityData::get_Instance().get_TouZiBtnState());
    Activity_ChongZhi::RefreshData(list);
}

void Activity_TouZi::RefreshBuyBtnState(uint8_t isTouZiAvailable) {
    // Below the plan's VIP level the button has no handler and stays disabled; the gate is read
    // again at every list event.
    const bool vip = VipReached();
    if (m_BtnBuy) {
        Listener* listener = Listener::Get(m_BtnBuy->gameObject());
        if (vip) listener->onClick = Listener::VoidDelegate::Handler(this, &Activity_TouZi::OnBuyBtnClick);
        else listener->onClick = nullptr;
        // Both conditions are needed: state 1 below the VIP level still gives a disabled button.
        // The caption further down follows the state alone.
        m_BtnBuy->set_isEnabled(vip && isTouZiAvailable == 1);
    }
    if (!m_BtnBuyLabel) return;
    const XmlFile& xml = XmlFile::Instance();
    // States 0 and 1 share one text and differ in colour only; 2 and above switch to the other
    // text in the colour of state 0.
    if (isTouZiAvailable == 0) m_BtnBuyLabel->set_text("[484848]" + xml.GetFixedText("Activity_11"));
    else if (isTouZiAvailable == 1) m_BtnBuyLabel->set_text("[6E3E20]" + xml.GetFixedText("Activity_11"));
    else m_BtnBuyLabel->set_text("[484848]" + xml.GetFixedText("Activity_17"));
}

void Activity_TouZi::OnBuyBtnClick(engine::GameObject*) {
    // State and gate are read again at the click, since the button still shows what held at the
    // last refresh. A refused click makes no sound and sends nothing.
    if (ActivityData::get_Instance().get_TouZiBtnState() != 1 || !VipReached()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kActionSound);
    ActivityMsgSender::Request_BuyPlan_PersistentActivity();
}

void Activity_TouZi::AddItem(engine::Transform* parent, int32_t index,
                             const std::shared_ptr<PersistentActivityInfo>& info) {
    // Server data is required because the claim state comes from it. Config data may be null: the
    // row then has an empty name, goal 0 and an empty package key.
    if (!m_ItemPrefab || !info || !info->ServerData) return;
    engine::GameObject* row = engine::Instantiate(m_ItemPrefab.get());
    row->transform()->SetParent(parent, false);
    row->transform()->set_localScale(engine::Vector3::one);
    row->transform()->set_localPosition(engine::Vector3::zero);
    row->SetActive(true);
    row->set_name(Index(index));
    const PersistentActivityConfigData* config = info->ConfigData;
    const std::string propBag = config ? config->PropBag : std::string();
    BuildIcons(row->transform(), "ItemGrid", propBag, 1);
    // A package that holds no items leaves the row as the template has it: no texts, no claim
    // look. A package without its list (logged above) still gets its texts and claim button.
    if (const auto* items = XmlFile::Instance().GetPropBagItemList(propBag); items && items->empty()) return;
    if (auto* name = panel::ChildComponent<widgets::UILabel>(row->transform(), "ContentLabel_1"))
        name->set_text(config ? config->Name : std::string());
    if (auto* goal = panel::ChildComponent<widgets::UILabel>(row->transform(), "ContentLabel_2"))
        goal->set_text(XmlFile::Instance().GetFixedText("Activity_25", {std::to_string(config ? config->Goal : 0)}));
    // Comes last and passes the bare pointer; the claim look is decided from the server's state
    // together with the stored level.
    SetAwardBtnState(row, info->ServerData->getIsGet(), info.get());
}

// Sets the look of a row's claim button from the VIP gate first, then the server state, then the
// goal. An unknown state leaves the button as it was.
void Activity_TouZi::SetAwardBtnState(engine::GameObject* go, uint8_t state, const PersistentActivityInfo* info) {
    if (!go) return;
    auto* button = panel::ChildComponent<widgets::UIButton>(go->transform(), "GetBtn");
    auto* caption = panel::ChildComponent<widgets::UILabel>(go->transform(), "GetBtn/Label");
    if (!button || !caption) return;
    const XmlFile& xml = XmlFile::Instance();
    auto look = [&](bool enabled, const char* colour, const char* key) {
        button->set_isEnabled(enabled);
        caption->set_text(colour + xml.GetFixedText(key));
    };
    // The gate outranks the state, so below the VIP level a row in state 2 also shows the gray
    // "Activity_2" caption.
    if (!VipReached()) {
        look(false, "[484848]", "Activity_2");
        return;
    }
    switch (state) {
        case 2:
            look(false, "[484848]", "Activity_3");
            break;
        case 1:
            if (!info) break;
            // State 1 alone is not enough, the level must reach the goal too. With goal 30, level
            // 29 stays gray and level 30 becomes clickable; without config the goal counts as 0.
            if (m_CurGoalValue >= (info->ConfigData ? info->ConfigData->Goal : 0)) {
                look(true, "[6E3E20]", "Activity_2");
                Listener::Get(button->gameObject())->onClick =
                    Listener::VoidDelegate::Handler(this, &Activity_TouZi::OnItemAwardBtnClick);
            } else {
                look(false, "[484848]", "Activity_2");
            }
            break;
        case 0:
            look(false, "[484848]", "Activity_2");
            break;
        default:
            break;
    }
}

}  // namespace game
