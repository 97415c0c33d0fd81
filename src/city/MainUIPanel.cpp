/*
 * Runs the main city screen: it draws the role's values, opens what lies behind each button and
 * folds two button menus. Awake finds the widgets by path, binds them and draws everything once;
 * later redraws come from the role, hero and red dot events. Entry handlers test the opening level
 * where the function has one, then open a panel, walk the role to an NPC or send a request. A menu
 * tap only starts the movement, and a named timer's callback then flips the menu's state.
 * OnDestroy must undo the bindings, events and timers, because they call back into this object.
 */
#include "city/MainUIPanel.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <unordered_map>

#include "battle/flow/FightData.h"
#include "core/REZIRurizoDivev.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "features/shop/GoldPurchase.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/shop/GoldBuySender.h"
#include "features/shop/VIP.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/ClientMessage.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/MailData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/activity/ActivityMsgSender.h"
#include "net/records/EquipRecords.h"
#include "protocol/giftpackage/GiftPackageMsgSender.h"
#include "net/records/HeroRecords.h"
#include "protocol/social/ClubMsgSender.h"
#include "protocol/social/FriendMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/LvlupUIPanel.h"
#include "ui/SystemBulletinPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainUIPanel);

namespace {

using engine::GameObject;
using engine::Transform;
using NpcFunction = SceneNpcInfo::Function;

constexpr int32_t kBuyStamina = 2;
constexpr int32_t kBuyEnergy = 4;
constexpr float kMenuSeconds = 0.12f;
constexpr float kEffectSeconds = 3.0f;
// Timers are found by these names when they are tested and destroyed, so the two menus need
// different ones or closing one would cancel the other's pending step.
const std::string kFuncTimer = "NpcFuncEvent";
const std::string kBottomTimer = "MainUIFunction";

// Function numbers of the function-open table that lock entries.
constexpr uint8_t kFuncTraining = 2, kFuncKFSports = 3, kFuncSmelting = 10, kFuncMagic = 11, kFuncSoldier = 12,
                  kFuncOutside = 16, kFuncGuild = 18, kFuncFriend = 19;
constexpr uint8_t kFuncSports = 2;  // the arena entry shares the training entry's lock

MainUIPanel* gInstance = nullptr;

// AddSpHandler and DoBuyThew pass this same object, so the offer and its confirmation work from
// the same rules. It is built once, but the purchase count and the stamina are lambdas and read
// the current records at each call; a record that has not arrived counts as 0.
const GoldPurchaseKind& StaminaPurchase() {
    static const GoldPurchaseKind kind{
        kBuyStamina,
        VIP::VipFuncType::VipFuncType_SPBuy,
        [] {
            const QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get();
            return info ? int32_t(info->getBuySpTime()) : 0;
        },
        [] {
            const RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get();
            return detail ? detail->getSp() : 0;
        },
        "buy_thew_tip2",
        "buy_thew_tip1",
        true,
        true,
        &MainUIPanel::DoBuyThew,
        &MainUIPanel::OkHandler,
        &MainUIPanel::DoCancel};
    return kind;
}

// Returns null when there is no UIMgr, so callers that need the opened panel test the result
// first.
Transform* Open(std::string_view name, bool effect, std::string_view style) {
    UIMgr* mgr = UIMgr::Instance();
    return mgr ? mgr->OpenUI(name, effect, style, false, 0) : nullptr;
}

void Dialog(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text, {}, {}, false, false, 0);
}

void Sound(int32_t type) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(type);
}

void ClearRedDot(RedDotType type) {
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(type), 0);
}

// Null at any step gives null, which lets callers ask for a child of a button the prefab lacks.
GameObject* ChildObject(GameObject* go, std::string_view name) {
    Transform* t = go ? go->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The menus use this to refuse taps on their button while the items are moving.
void SetColliderEnabled(GameObject* go, bool value) {
    if (!go) return;
    if (auto* box = go->GetComponent<engine::BoxCollider>()) box->set_enabled(value);
}

// The child is found by its name, not by its place among its siblings. A number without a child,
// or a child without a TweenPosition, is skipped.
void PlayChildTween(GameObject* panel, int index, bool forward) {
    GameObject* child = ChildObject(panel, std::to_string(index));
    if (!child) return;
    if (auto* tween = child->GetComponent<widgets::TweenPosition>()) tween->Play(forward);
}

// The panel-name map of the return after a lost battle, built on first use.
const std::unordered_map<std::string, int>& PanelNameMap() {
    // The numbers are the case labels in BackToSpecifyPanel, so a name added here needs a case
    // there.
    static const std::unordered_map<std::string, int> map{{"EquipBuildUIPanel", 0},
                                                          {"HeroDetailPanel", 1},
                                                          {"NewHerosUIPanel", 2},
                                                          {"MagicPanel", 3},
                                                          {"SoldierUpgradePanel", 4}};
    return map;
}

std::string SilverText(int32_t money) {
    // From 100000 on the amount is shown in units of ten thousand, with the remainder dropped:
    // 99999 stays "99999", 100000 becomes "10万" and 129999 becomes "12万".
    if (money < 100000) return std::to_string(money);
    return std::to_string(money / 10000) + "万";
}

struct VipBand {
    int from;
    const char* frame;
    const char* effect;
};
// Must stay sorted from high to low, because SetVipInfo takes the first row whose from is not
// above the level. Level 8 fails 13 and 10 and takes the row of 7, "vip3"; the row of 0 catches
// the lowest levels.
constexpr VipBand kVipBands[] = {{13, "vip5", "effect_ui_vip_orange"},
                                 {10, "vip4", "effect_ui_vip_purple"},
                                 {7, "vip3", "effect_ui_vip_blue"},
                                 {4, "vip2", "effect_ui_vip_green"},
                                 {0, "vip1", "effect_ui_vip_white"}};

}  // namespace

// gInstance is cleared only in OnDestroy, so a HUD already marked as destroyed is reported as
// absent here.
MainUIPanel* MainUIPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

RedDotData* MainUIPanel::get_RDD() {
    if (!m_RedDotData) m_RedDotData = &RedDotData::Instance();
    return m_RedDotData;
}

// ---- set-up and tear-down -------------------------------------------------------------------

void MainUIPanel::Awake() {
    gInstance = this;
    m_myTransform = transform();
    // Has to come before the binding and drawing calls below: they skip null widgets, so run
    // earlier they would do nothing and report nothing.
    FindObjects();
    ActivityMsgSender::Request_Query_FirstCharge(2, false);
    InitEventListener();
    OnUpdateRoleInfo();
    SetVipInfo();
    JudgeFunctionOpen();
    UpdateSpAndEnergy();
    ShowMailState();
    ShowChat();
    ShowFightValue();
    RefreshRedPoint();
    HandleActivityIcon();
    // Added here and not in InitEventListener, but removed in UnInitEventListener with the other
    // events.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->m_OnPanelDepthChanged += UIMgr::OnPanelDepthChanged::Handler(this, &MainUIPanel::OnUIDepthChangedEvent);
}

// A path that is not in the prefab leaves its member null. Binding and drawing pass over null
// members, so a renamed node shows up as a dead button or a label that never changes, not as an
// error.
void MainUIPanel::FindObjects() {
    Transform* root = m_myTransform.get();
    auto object = [&](std::string_view path) -> GameObject* {
        Transform* t = root->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    // The unused pointer argument only carries the type: W is deduced from it, which spares
    // callers the awkward syntax of naming a lambda's template argument.
    auto widget = [&]<class W>(std::string_view path, W*) -> W* {
        GameObject* go = object(path);
        return go ? go->GetComponent<W>() : nullptr;
    };
    auto label = [&](std::string_view path) { return widget(path, static_cast<widgets::UILabel*>(nullptr)); };
    auto sprite = [&](std::string_view path) { return widget(path, static_cast<widgets::UISprite*>(nullptr)); };
    m_headCollider = object("TopLeft/Head");
    m_headSp = object("TopLeft/Head/HeadSp");
    m_upgradeEffect = object("TopLeft/UpgradeEffect");
    m_labelName = label("TopLeft/Head/LabelName");
    m_vipInfo = object("TopLeft/Head/VIPInfo");
    m_vipEffect = object("TopLeft/Head/VIPInfo/Effect");
    m_vipSp = sprite("TopLeft/Head/VIPInfo/vipSp");
    m_vipLv = sprite("TopLeft/Head/VIPInfo/vipLv");
    mLvlupEffect = object("Center/LvlupEffect");
    m_labelRoleLevel = label("TopLeft/Head/LabelRoleLevel");
    if (Transform* t = root->Find("TopLeft/Head/FightValue/Num")) m_traFightValue = t;
    m_labelSp = label("TopLeft/Head/LabelSp");
    m_thewSp = sprite("TopLeft/Head/Sp/ThewSp");
    m_btnAddSp = object("TopLeft/Head/ButtonAddSp");
    m_labelEnergy = label("TopLeft/Head/LabelEnergy");
    m_energySp = sprite("TopLeft/Head/Energy/Sprite");
    m_btnAddEnergy = object("TopLeft/Head/ButtonAddEnergy");
    m_labelGold = label("Top/MoneyBar/Gold/LabelGold");
    m_labelSilver = label("Top/MoneyBar/Money/LabelMoney");
    m_btnAddGold = object("Top/MoneyBar/Gold/ButtonAddGold");
    m_btnAddSilver = object("Top/MoneyBar/Money/ButtonAddSllver");
    m_btnCimelia = object("TopRight/ActivityRoot/Cimelia");
    m_btnActive = object("TopRight/ActivityRoot/Grid/Icon_5004");
    m_btnActive_0 = object("TopRight/ActivityRoot/Grid/Icon_5002");
    m_firstChagrgeEffect = object("TopRight/ActivityRoot/Grid/Icon_5002/Effect");
    m_btnActive_1 = object("TopRight/ActivityRoot/Grid/Icon_5001");
    m_btnActive_2 = object("TopRight/ActivityRoot/Activity_2");
    m_btnActive_3 = object("TopRight/ActivityRoot/Grid/Icon_5003");
    m_IconGrid = widget("TopRight/ActivityRoot/Grid", static_cast<widgets::UIGrid*>(nullptr));
    m_btnChat = object("Left/Message");
    m_labelChat = label("Left/Message/Window/Label");
    m_BgChat = sprite("Left/Message/Window/Bg");
    m_windowChat = object("Left/Message/Window");
    m_btnTask = object("Left/Task");
    m_btnFight = object("Left/Battle");
    m_btnTraing = object("Left/Traing");
    m_btnOutside = object("Right/Outside");
    m_btnChest = object("Right/Chest");
    m_btnStore = object("Right/Store");
    m_btnFunction = object("Right/Function");
    m_funcPanel = object("Right/FunctionPanel");
    m_btnTrader = object("Right/FunctionPanel/5");
    m_btnFriend = object("Right/FunctionPanel/4");
    m_btnRank = object("Right/FunctionPanel/3");
    m_btnMail = object("Right/FunctionPanel/2");
    m_btnSys = object("Right/FunctionPanel/1");
    m_btnGuild = object("Right/FunctionPanel/7");
    m_btnRole = object("BottomRight/BottomFunc/0");
    m_btnHeros = object("BottomRight/BottomFunc/1");
    m_btnForging = object("BottomRight/BottomFunc/2");
    m_btnSmelting = object("BottomRight/BottomFunc/3");
    m_btnMagic = object("BottomRight/BottomFunc/4");
    m_btnSoldier = object("BottomRight/BottomFunc/5");
    m_shrinkBtn = object("BottomRight/ShrinkBtn");
    m_bottomFuncPanel = object("BottomRight/BottomFunc");
}

// Assigns onClick instead of adding to it, so an object keeps one click handler and a second Bind
// replaces the first. The object is remembered in bound_ so that UnInitEventListener can clear the
// handler, which points at this panel.
void MainUIPanel::Bind(GameObject* go, void (MainUIPanel::*handler)(GameObject*)) {
    if (!go) return;
    widgets::UIEventListener::Get(go)->onClick = widgets::UIEventListener::VoidDelegate::Handler(this, handler);
    bound_.emplace_back(go);
}

// For handlers that need no panel object; OnAddSpHandler, for one, reaches the HUD through
// get_Instance when it wants to store a value.
void MainUIPanel::BindStatic(GameObject* go, void (*handler)(GameObject*)) {
    if (!go) return;
    widgets::UIEventListener::Get(go)->onClick = widgets::UIEventListener::VoidDelegate::Handler(handler);
    bound_.emplace_back(go);
}

void MainUIPanel::InitEventListener() {
    Bind(m_headCollider.get(), &MainUIPanel::OnSettingsHandler);
    Bind(m_btnCimelia.get(), &MainUIPanel::OnCimeliaHandler);
    Bind(m_btnActive.get(), &MainUIPanel::OnActiveHandler);
    Bind(m_btnActive_0.get(), &MainUIPanel::OnActivity_0_Handler);
    Bind(m_btnActive_1.get(), &MainUIPanel::OnActivity_1_Handler);
    Bind(m_btnActive_2.get(), &MainUIPanel::OnActivity_2_Handler);
    Bind(m_btnActive_3.get(), &MainUIPanel::OnActivity_3_Handler);
    Bind(m_btnChat.get(), &MainUIPanel::OnChatHandler);
    Bind(m_windowChat.get(), &MainUIPanel::OnAreaClickHandler);
    Bind(m_btnTask.get(), &MainUIPanel::OnTaskHandler);
    Bind(m_btnFight.get(), &MainUIPanel::OnFightHandler);
    Bind(m_btnTraing.get(), &MainUIPanel::OnTrainingHandler);
    Bind(m_btnOutside.get(), &MainUIPanel::OnOutsideHandler);
    Bind(m_btnChest.get(), &MainUIPanel::OnChestHandler);
    Bind(m_btnStore.get(), &MainUIPanel::OnStoreHandler);
    Bind(m_btnFunction.get(), &MainUIPanel::OnFunctionHandler);
    Bind(m_btnTrader.get(), &MainUIPanel::OnTraderHandler);
    Bind(m_btnFriend.get(), &MainUIPanel::OnFriendHandler);
    Bind(m_btnRank.get(), &MainUIPanel::OnRankHandler);
    Bind(m_btnMail.get(), &MainUIPanel::OnMailHandler);
    Bind(m_btnSys.get(), &MainUIPanel::OnSysHandler);
    Bind(m_btnGuild.get(), &MainUIPanel::OnGuildHandler);
    Bind(m_btnRole.get(), &MainUIPanel::OnRoleHandler);
    Bind(m_btnHeros.get(), &MainUIPanel::OnHerosHandler);
    Bind(m_btnForging.get(), &MainUIPanel::OnForgingHandler);
    Bind(m_btnSmelting.get(), &MainUIPanel::OnSmeltingHandler);
    Bind(m_btnMagic.get(), &MainUIPanel::OnMagicHandler);
    Bind(m_btnSoldier.get(), &MainUIPanel::OnSoldierHandler);
    Bind(m_shrinkBtn.get(), &MainUIPanel::OnShrinkHandler);
    BindStatic(m_btnAddSp.get(), &MainUIPanel::OnAddSpHandler);
    BindStatic(m_btnAddEnergy.get(), &MainUIPanel::OnAddEnergyHandler);
    BindStatic(m_btnAddGold.get(), &MainUIPanel::OnAddGoldHandler);
    BindStatic(m_btnAddSilver.get(), &MainUIPanel::OnAddSilverHandler);
    BindStatic(m_vipEffect.get(), &MainUIPanel::OClickEffectHandler);
    ClientMessage::add_UpdateRoleDataEvent(ClientMessage::UpdateRoleDataHandler(this, &MainUIPanel::OnUpdateRoleInfo));
    ClientMessage::add_MainHeroUpgradeEvent(
        ClientMessage::MainHeroUpgradeHandler(this, &MainUIPanel::SetMainHeroUpgradeInfo));
    get_RDD()->OnRedDotsUpdatedEvent += RedDotData::OnRedDotsUpdated(this, &MainUIPanel::RefreshRedPoint);
    // Marks that the events were added, so UnInitEventListener removes them once and a panel that
    // never got this far removes nothing.
    listening_ = true;
    OnBindPhoneState();
}

void MainUIPanel::UnInitEventListener() {
    // A button destroyed before the HUD is skipped.
    for (const auto& go : bound_)
        if (go)
            if (auto* listener = go->GetComponent<widgets::UIEventListener>()) listener->onClick = nullptr;
    bound_.clear();
    // A second call ends here: the buttons are already forgotten and the events already removed.
    if (!listening_) return;
    // A removal is matched by object and method, so each handler here has to name the same pair as
    // the line that added it.
    ClientMessage::remove_UpdateRoleDataEvent(ClientMessage::UpdateRoleDataHandler(this, &MainUIPanel::OnUpdateRoleInfo));
    ClientMessage::remove_MainHeroUpgradeEvent(
        ClientMessage::MainHeroUpgradeHandler(this, &MainUIPanel::SetMainHeroUpgradeInfo));
    get_RDD()->OnRedDotsUpdatedEvent -= RedDotData::OnRedDotsUpdated(this, &MainUIPanel::RefreshRedPoint);
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->m_OnPanelDepthChanged -= UIMgr::OnPanelDepthChanged::Handler(this, &MainUIPanel::OnUIDepthChangedEvent);
    listening_ = false;
}

void MainUIPanel::Start() {
    UG_Main* guide = UG_Main::Instance();
    UserGuide* user = UserGuide::get_Instance();
    if (!guide || !user) return;
    // The tutorial is asked only while its last step is still to be shown or a function guide is
    // waiting.
    if (user->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || user->needCheckFunctionGuide)
        guide->CheckAfterEnterMainUIPanel();
}

void MainUIPanel::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    UnInitEventListener();
    m_RedDotData = nullptr;
    buySpMaxTime = 0;
    // A pending menu timer carries a handler bound to this panel and would call it after its
    // destruction.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) {
        if (timers->IsRunning(kFuncTimer)) timers->Destroy(kFuncTimer, true);
        if (timers->IsRunning(kBottomTimer)) timers->Destroy(kBottomTimer, true);
    }
    // The scrolling bulletin bar lives outside the panel list: it goes with the HUD.
    if (SystemBulletinPanel::Instance()) SystemBulletinPanel::Destroy();
    // A new HUD's Awake may have replaced the pointer already, and then it must be left alone.
    if (gInstance == this) gInstance = nullptr;
}

// ---- role values ----------------------------------------------------------------------------

void MainUIPanel::OnUpdateRoleInfo() {
    const QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get();
    std::shared_ptr<HeroInfoRe> hero = HeroData::Instance().GetMainHeroInfoRe();
    if (!info || !hero) {
        // The labels keep what they show until the records arrive.
        if (!missingLogged_) Logger::LogWarning("MainUIPanel: the role or main hero record is missing");
        // Set at the first miss, so the role data events that follow do not fill the log with the
        // same warning.
        missingLogged_ = true;
    }
    // The two records are handled apart, each with its own labels, so one that arrives late does
    // not hold back the other.
    if (info) {
        if (m_labelName) m_labelName->set_text(info->getRoleName());
        if (m_labelGold) m_labelGold->set_text(std::to_string(info->getCoin()));
        if (m_labelSilver) m_labelSilver->set_text(SilverText(info->getMoney()));
    }
    if (hero) {
        if (m_headSp)
            if (auto* texture = m_headSp->GetComponent<widgets::UITexture>()) {
                // The head picture is named by hero number: hero 12 uses "12_t".
                const std::string name = std::to_string(hero->getHeroNo()) + "_t";
                // A hero the resources have no head picture of (a server a version ahead) leaves
                // the head empty inside its frame.
                texture->set_mainTexture(std::shared_ptr<engine::Texture>(ResourcesManager::get_Instance().GetHeroTexture(name, false)));
            }
        if (m_labelRoleLevel) m_labelRoleLevel->set_text("[fff3db]" + std::to_string(HeroData::Instance().GetMainHeroLevel()));
    }
    // A reply that changes stamina or energy (a purchase, a reward) announces it by this event
    // only; the recovery tick redraws nothing once both are at their caps, so without this a
    // purchase above the cap would never show.
    UpdateSpAndEnergy();
}

void MainUIPanel::SetVipInfo() {
    const uint8_t level = ShopPaymentData::get_CURRENT_VIP_LEVEL();
    // Keeps the level that the badge was last drawn for.
    shownVipLevel_ = level;
    if (m_vipInfo && m_labelName) {
        // The badge is placed from the name label's position plus a fixed step to the right, not
        // from the width of the text, so a longer name does not push it along.
        engine::Vector3 at = m_labelName->transform()->localPosition();
        at.x += 158;
        m_vipInfo->transform()->set_localPosition(at);
    }
    if (m_vipLv) {
        m_vipLv->set_spriteName("vip_" + std::to_string(level));
        m_vipLv->MakePixelPerfect();
    }
    // Starts on the lowest band, so band is set whatever the loop finds; the loop stops at the
    // first match because the table runs from high to low.
    const VipBand* band = &kVipBands[std::size(kVipBands) - 1];
    for (const VipBand& b : kVipBands)
        if (level >= b.from) {
            band = &b;
            break;
        }
    if (m_vipSp) m_vipSp->set_spriteName(band->frame);
    if (m_vipEffect) CommonUtilsDisplay::SetEffect(m_vipEffect->transform(), band->effect);
}

void MainUIPanel::UpdateSpAndEnergy() {
    // Counted before the record is tested, so a call that draws nothing counts as well.
    ++spAndEnergyUpdates_;
    const RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get();
    if (!detail) return;
    VIP& vip = VIP::get_Instance();
    // A cap of 0 gives an empty bar instead of a division by zero. A value above the cap is not
    // cut: 150 of 120 passes 1.25 to the bar and writes 150/120 on the label. The hex numbers in
    // square brackets are colour tags for the label.
    auto draw = [](widgets::UILabel* label, widgets::UISprite* fill, int32_t value, int32_t cap) {
        if (fill) fill->set_fillAmount(cap != 0 ? static_cast<float>(value) / static_cast<float>(cap) : 0.0f);
        if (label) label->set_text("[ffe14f]" + std::to_string(value) + "[ffffff]/" + std::to_string(cap));
    };
    // The caps depend on the VIP rules and are asked for at every draw, so a raised cap appears
    // with the next call.
    draw(m_labelSp.get(), m_thewSp.get(), detail->getSp(), vip.GetFuncNum(VIP::VipFuncType::VipFuncType_SPNum));
    draw(m_labelEnergy.get(), m_energySp.get(), detail->getEnergy(),
         vip.GetFuncNum(VIP::VipFuncType::VipFuncType_EngNum));
}

// Writes the number with one sprite per digit, left to right, into the cells named "1", "2" and so
// on. With six cells, 4072 fills cells 1 to 4 and hides 5 and 6; a number with more digits than
// cells loses its last digits. The sprite's name is the digit itself, so the atlas must hold
// sprites named "0" to "9".
void MainUIPanel::ShowFightValue() {
    if (!m_traFightValue) return;
    const std::string text = std::to_string(HeroData::Instance().GetAllFightHeroFightValue());
    for (int i = 0; i < m_traFightValue->childCount(); ++i) {
        Transform* cell = m_traFightValue->Find(std::to_string(i + 1));
        if (!cell) continue;
        const bool shown = static_cast<size_t>(i) < text.size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (auto* sprite = cell->gameObject()->GetComponent<widgets::UISprite>())
            sprite->set_spriteName(std::string(1, text[static_cast<size_t>(i)]));
    }
    // The name doubles as storage: GetLastFightValue reads the drawn number back from it, so
    // nothing else may rename this object.
    m_traFightValue->gameObject()->set_name(text);
}

// Returns what ShowFightValue drew last, which can differ from the current value in HeroData. The
// whole name has to be a number: the prefab's own "Num", a mixed name such as "12a" or a number
// too large for int32_t gives 0.
int32_t MainUIPanel::GetLastFightValue() const {
    if (!m_traFightValue) return 0;
    int32_t value = 0;
    const std::string& name = m_traFightValue->gameObject()->name();
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    return ec == std::errc() && end == name.data() + name.size() ? value : 0;
}

void MainUIPanel::SetMainHeroUpgradeInfo() {
    const int32_t level = HeroData::Instance().GetMainHeroLevel();
    if (m_labelRoleLevel) m_labelRoleLevel->set_text("[fff3db]" + std::to_string(level));
    if (mLvlupEffect) CommonUtilsDisplay::SetEffect(mLvlupEffect->transform(), "effect_ui_shengji_ui");
    if (Transform* panel = Open("LvlupUIPanel", false, ""))
        if (auto* lvlup = panel->gameObject()->GetComponent<LvlupUIPanel>()) lvlup->Init(level);
    // Runs the level comparison as well as the locks, so the upgrade effect plays from there if
    // the stored level is still the old one.
    JudgeFunctionOpen();
}

// Adds a new instance at each call and leaves earlier ones in place, so two quick level-ups
// overlap. Each instance books its own CloseEffect three seconds later.
void MainUIPanel::PlayUpgradeEffect(const std::string& effectName) {
    if (!m_upgradeEffect) return;
    GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect(effectName);
    if (!prefab) {
        Logger::LogError("MainUIPanel: UI effect " + effectName + " is missing");
        return;
    }
    GameObject* effect = engine::Instantiate(prefab, m_upgradeEffect->transform());
    effect->transform()->set_localPosition(engine::Vector3::zero);
    effect->transform()->set_localScale(engine::Vector3::one);
    // CloseEffect looks for exactly this name.
    effect->set_name("Effect");
    // Only the direct children get the render queue component; deeper objects are not visited.
    for (Transform* child : effect->transform()->children())
        child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = 9000;
    effect->SetActive(true);
    Invoke(&MainUIPanel::CloseEffect, kEffectSeconds);
    Sound(AudioType_MissionComplete);
}

void MainUIPanel::CloseEffect() {
    if (!m_upgradeEffect) return;
    // One effect per call: each delayed call removes the oldest one still shown.
    for (Transform* child : m_upgradeEffect->transform()->children())
        if (child->gameObject()->name() == "Effect" && !child->gameObject()->IsDestroyed()) {
            // Renamed before it is destroyed, so that another call no longer matches this one even
            // if it is still among the children. The return leaves the loop before the changed
            // child list is read again.
            child->gameObject()->set_name("Effect(closed)");
            engine::Destroy(child->gameObject());
            return;
        }
}

// The two button effects are shown only while this panel is in front; without a UIMgr they are
// switched off.
void MainUIPanel::OnUIDepthChangedEvent() {
    UIMgr* mgr = UIMgr::Instance();
    const bool front = mgr && mgr->IsUIInFront("MainUIPanel");
    if (m_vipEffect) m_vipEffect->SetActive(front);
    if (m_firstChagrgeEffect) m_firstChagrgeEffect->SetActive(front);
}

// ---- entries --------------------------------------------------------------------------------

bool MainUIPanel::CheckFunctionOpen(uint8_t functionNo) const {
    // A hero exactly at the opening level passes. Below it the prompt naming the required level is
    // shown here, so a caller that gets false only has to return.
    const int32_t open = XmlFile::Instance().GetFunctionOpenLv(functionNo);
    if (HeroData::Instance().GetMainHeroLevel() >= open) return true;
    Dialog(XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(open)}));
    return false;
}

// The NPC is looked up in the scene the role stands in, so the same button can lead to different
// NPCs. If the scene has none for this function, the role stays where it is and a warning is
// logged.
void MainUIPanel::WalkToFunctionNpc(int32_t function) const {
    const int32_t scene = SceneData::Instance().GetCurSceneNo();
    const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(scene, static_cast<NpcFunction>(function));
    if (!npc) {
        Logger::LogWarning("MainUIPanel: no NPC of function " + std::to_string(function) + " in scene " +
                           std::to_string(scene));
        return;
    }
    if (RoleController* role = RoleController::Instance()) role->AutoPathToNpc(npc->no, std::any());
}

void MainUIPanel::OnSettingsHandler(GameObject*) { Open("ClickHeadInfo", true, "LeftToCenter"); }
void MainUIPanel::OnCimeliaHandler(GameObject*) { Open("GiftPackagesUIPanel", true, "RightToCenter"); }
void MainUIPanel::OnActiveHandler(GameObject*) { Open("ActivityUIPanel", true, "RightToCenter"); }
void MainUIPanel::OnActivity_0_Handler(GameObject*) { Open("FirstChargeUIPanel", false, ""); }
void MainUIPanel::OnActivity_1_Handler(GameObject*) { Open("BindPhoneUIPanel", false, ""); }
void MainUIPanel::OnActivity_2_Handler(GameObject*) { Open("PersistentActivityUIPanel", false, "RightToCenter"); }
void MainUIPanel::OnActivity_3_Handler(GameObject*) { Open("SevenDaysUIPanel", false, "RightToCenter"); }
void MainUIPanel::OnChatHandler(GameObject*) { Open("ChatPanel", false, ""); }
void MainUIPanel::OnTaskHandler(GameObject*) { Open("TaskPanel", true, "LeftToCenter"); }
void MainUIPanel::OnFightHandler(GameObject*) { WalkToFunctionNpc(static_cast<int32_t>(NpcFunction::Pve)); }

void MainUIPanel::OnTrainingHandler(GameObject*) {
    if (!CheckFunctionOpen(kFuncTraining)) return;
    Open("ActivityEntryUIPanel", false, "LeftToCenter");
}

void MainUIPanel::OnOutsideHandler(GameObject*) {
    if (!CheckFunctionOpen(kFuncOutside)) return;
    // Both city numbers are zeroed before the walk begins, so a target set earlier does not carry
    // over into this trip.
    SceneData::Instance().scTargetCityNo = 0;
    SceneData::Instance().worldMapTaskNpcCityNo = 0;
    WalkToFunctionNpc(static_cast<int32_t>(NpcFunction::Outside));
}

void MainUIPanel::OnChestHandler(GameObject*) { Open("NewChestUIPanel", true, ""); }
void MainUIPanel::OnStoreHandler(GameObject*) { Open("ShopUIPanel", true, "RightToCenter"); }
void MainUIPanel::OnTraderHandler(GameObject*) { WalkToFunctionNpc(static_cast<int32_t>(NpcFunction::Store)); }

void MainUIPanel::OnFriendHandler(GameObject*) {
    if (!CheckFunctionOpen(kFuncFriend)) return;
    // Opens nothing itself and only sends the query; OnGuildHandler works in the same way.
    FriendMsgSender::QueryRefreshList();
}

void MainUIPanel::OnRankHandler(GameObject*) { WalkToFunctionNpc(static_cast<int32_t>(NpcFunction::Rank)); }

void MainUIPanel::OnMailHandler(GameObject*) {
    const MailData::List* list = MailData::Instance().GetMailList();
    // No list and an empty list are different cases: without a list the tap does nothing, while an
    // empty one tells the player that there is no mail.
    if (!list) return;
    if (list->empty()) {
        Dialog(XmlFile::Instance().GetText("mail_empty"));
        return;
    }
    Open("MailPanel", true, "RightToCenter");
}

void MainUIPanel::OnSysHandler(GameObject*) { Open("SettingsPanel", true, "RightToCenter"); }

void MainUIPanel::OnGuildHandler(GameObject*) {
    if (!CheckFunctionOpen(kFuncGuild)) return;
    ClubMsgSender::GetClubInfo();
}

void MainUIPanel::OnRoleHandler(GameObject*) { Open("HeroDetailPanel", true, "LeftToCenter"); }

void MainUIPanel::OnHerosHandler(GameObject*) {
    if (Transform* panel = Open("NewHerosUIPanel", true, "LeftToCenter"))
        if (auto* heroes = panel->gameObject()->GetComponent<NewHerosUIPanel>()) heroes->Init();
}

// Puts the main hero's worn pieces before those in the bag. Each part is sorted on its own and
// then joined, so a bag piece never comes ahead of a worn one: if CompareTo ranked by number, worn
// 5, 2 and bag 3, 1 would give 2, 5, 1, 3. Pieces that compare equal keep their source order. Worn
// entries with equip number 0 are left out, and a missing hero or detail record leaves only the
// bag's pieces.
std::vector<std::shared_ptr<EquipInfoRe>> MainUIPanel::GetEquipList() const {
    auto byOrder = [](const std::shared_ptr<EquipInfoRe>& a, const std::shared_ptr<EquipInfoRe>& b) {
        return a->CompareTo(*b) < 0;
    };
    std::vector<std::shared_ptr<EquipInfoRe>> worn;
    HeroData& heroes = HeroData::Instance();
    if (std::shared_ptr<HeroInfoRe> main = heroes.GetMainHeroInfoRe())
        if (std::shared_ptr<HeroDetailRe> detail = heroes.GetDetailHeroInfo(main->getHeroId()))
            for (const auto& piece : detail->getEquipList())
                if (piece && piece->getEquipInfo() && piece->getEquipInfo()->getEquipNo() != 0)
                    worn.push_back(piece->getEquipInfo());
    std::stable_sort(worn.begin(), worn.end(), byOrder);
    std::vector<std::shared_ptr<EquipInfoRe>> bag;
    for (const auto& piece : BagItemData::Instance().GetEquipDetailList())
        if (piece && piece->getEquipInfo()) bag.push_back(piece->getEquipInfo());
    std::stable_sort(bag.begin(), bag.end(), byOrder);
    worn.insert(worn.end(), bag.begin(), bag.end());
    return worn;
}

void MainUIPanel::OnForgingHandler(GameObject*) {
    // With no piece worn or in the bag the player gets a dialog, and the red dot is left as it
    // was.
    if (GetEquipList().empty()) {
        Dialog(XmlFile::Instance().GetText("NoEquipStreng"));
        return;
    }
    Open("NewEquipBuildUIPanel", true, "LeftToCenter");
    ClearRedDot(RedDotType::ROLE_EQUIP_QIANGHUA);
}

void MainUIPanel::OnSmeltingHandler(GameObject*) {
    if (!CheckFunctionOpen(kFuncSmelting)) return;
    Open("EquipMeltingUIPanel", true, "RightToCenter");
}

void MainUIPanel::OnMagicHandler(GameObject*) {
    if (!CheckFunctionOpen(kFuncMagic)) return;
    Open("MagicPanel", true, "RightToCenter");
    // Reached only after the level check, so tapping the locked button does not use up the red
    // dot.
    ClearRedDot(RedDotType::GEM_NOTIFY_ONCE);
}

void MainUIPanel::OnSoldierHandler(GameObject*) {
    if (!CheckFunctionOpen(kFuncSoldier)) return;
    Open("SoldierUpgradePanel", true, "RightToCenter");
    ClearRedDot(RedDotType::SOLDIER_UPGRADE_ONCE);
}

void MainUIPanel::OnJJCHandler(GameObject*) {
    if (!CheckFunctionOpen(kFuncSports)) return;
    WalkToFunctionNpc(static_cast<int32_t>(NpcFunction::Sports));
}

void MainUIPanel::OnKFJJCHandler(GameObject*) {
    if (!CheckFunctionOpen(kFuncKFSports)) return;
    WalkToFunctionNpc(static_cast<int32_t>(NpcFunction::KFSports));
}

void MainUIPanel::OnChargeHandler(GameObject*) { Dialog(XmlFile::Instance().GetText("function_not_over")); }

void MainUIPanel::OnSigninHandler(GameObject*) {
    Open("SignInUI", true, "");
    GiftPackageMsgSender::LoginPackage_QuerySevenDayLogin(false);
}

void MainUIPanel::BackToSpecifyPanel() {
    std::string& name = FightData::Instance().panelFromBattleFail;
    // Below level 5 no panel is opened, yet the name is still cleared at the end.
    if (!name.empty() && HeroData::Instance().GetMainHeroLevel() >= 5) {
        const auto& map = PanelNameMap();
        if (auto it = map.find(name); it != map.end()) {
            // The panels are opened through the button handlers, so their own checks still apply:
            // returning to "MagicPanel" below its opening level shows the prompt instead.
            switch (it->second) {
                case 0: OnForgingHandler(nullptr); break;
                case 1: OnRoleHandler(nullptr); break;
                case 2: OnHerosHandler(nullptr); break;
                case 3: OnMagicHandler(nullptr); break;
                case 4: OnSoldierHandler(nullptr); break;
                default: break;
            }
        }
    }
    // Cleared in every case, known name or not, so a later return to the city does not open the
    // panel again.
    FightData::Instance().panelFromBattleFail.clear();
}

// ---- menus ----------------------------------------------------------------------------------

void MainUIPanel::OnFunctionHandler(GameObject*) {
    GameObject* panel = m_funcPanel.get();
    const int count = panel ? panel->transform()->childCount() : 0;
    // Stays off until OnNpcFuncEvent switches it back on, so a second tap cannot start the
    // movement again halfway.
    SetColliderEnabled(m_btnFunction.get(), false);
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    // The state flips after the tweens have had 0.12 seconds, since hiding the panel at once would
    // cut them off. Without a TimerManager the flip happens immediately, or the button would stay
    // disabled.
    auto later = [&] {
        if (timers) timers->AddTimer(kFuncTimer, kMenuSeconds, TimerManager::TimerManagerHandler(this, &MainUIPanel::OnNpcFuncEvent));
        else OnNpcFuncEvent();
    };
    // m_isShowFunc still holds the state before the tap, so true means that the menu is closing.
    if (m_isShowFunc) {
        for (int i = 0; i < count; ++i) PlayChildTween(panel, i, false);
        // Set by set_SetShowFuncMenu(true): the menu closes at once, without sound or timer.
        if (m_setSF) {
            OnNpcFuncEvent();
            return;
        }
        Sound(AudioType_OpenToolBar);
        later();
        return;
    }
    for (int i = count - 1; i >= 0; --i) PlayChildTween(panel, i, true);
    Sound(AudioType_CloseToolBar);
    later();
}

// Completes the toggle, whether called by the timer or directly. The timer is destroyed first,
// since another run of it would flip the menu back.
void MainUIPanel::OnNpcFuncEvent() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance(); timers && timers->IsRunning(kFuncTimer))
        timers->Destroy(kFuncTimer, true);
    SetColliderEnabled(m_btnFunction.get(), true);
    GameObject* arrow = ChildObject(m_btnFunction.get(), "Arrow");
    if (m_isShowFunc) {
        m_isShowFunc = false;
        m_setSF = false;
        if (m_funcPanel) m_funcPanel->SetActive(false);
        if (arrow) arrow->SetActive(true);
        // While the menu is open the button's own "Prompt" stays hidden; closing hands it back to
        // HandleRootRedDot, with the state already changed to closed.
        HandleRootRedDot(m_btnFunction.get(), m_FunctionRootVisible, m_FunctionRootVisible, m_isShowFunc);
    } else {
        m_isShowFunc = true;
        if (m_funcPanel) m_funcPanel->SetActive(true);
        if (arrow) arrow->SetActive(false);
        if (GameObject* prompt = ChildObject(m_btnFunction.get(), "Prompt")) prompt->SetActive(false);
    }
}

void MainUIPanel::OnShrinkHandler(GameObject*) {
    GameObject* bar = m_bottomFuncPanel.get();
    const int count = bar ? bar->transform()->childCount() : 0;
    SetColliderEnabled(m_shrinkBtn.get(), false);
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    auto later = [&] {
        if (timers) timers->AddTimer(kBottomTimer, kMenuSeconds, TimerManager::TimerManagerHandler(this, &MainUIPanel::functionHandler));
        else functionHandler();
    };
    // The tween directions are the reverse of the function menu's: here forward moves the items
    // away and backward brings them in.
    if (m_isShowBottom) {
        for (int i = 0; i < count; ++i) PlayChildTween(bar, i, true);
        Sound(AudioType_OpenToolBar);
        later();
        return;
    }
    for (int i = count - 1; i >= 0; --i) PlayChildTween(bar, i, false);
    // The first showing after the flag was cleared happens at once and silently. functionHandler
    // then sets m_setSB, so later showings wait for the tween and play the sound.
    if (!m_setSB) {
        functionHandler();
        return;
    }
    Sound(AudioType_CloseToolBar);
    later();
}

// The bottom bar's counterpart of OnNpcFuncEvent, with the same timer rule. Its arrow stays
// visible and is turned half round the y axis instead of being hidden.
void MainUIPanel::functionHandler() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance(); timers && timers->IsRunning(kBottomTimer))
        timers->Destroy(kBottomTimer, true);
    SetColliderEnabled(m_shrinkBtn.get(), true);
    GameObject* arrow = ChildObject(m_shrinkBtn.get(), "Arrow");
    if (m_isShowBottom) {
        m_isShowBottom = false;
        if (arrow) arrow->transform()->set_eulerAngles({0, -180, 0});
        if (m_bottomFuncPanel) m_bottomFuncPanel->SetActive(false);
        HandleRootRedDot(m_shrinkBtn.get(), m_ShrinkRootVisible, m_ShrinkRootVisible, m_isShowBottom);
    } else {
        m_isShowBottom = true;
        m_setSB = true;
        if (arrow) arrow->transform()->set_eulerAngles({0, 0, 0});
        if (m_bottomFuncPanel) m_bottomFuncPanel->SetActive(true);
        if (GameObject* prompt = ChildObject(m_shrinkBtn.get(), "Prompt")) prompt->SetActive(false);
    }
}

// The value is taken as the state the menu is in now, and the toggle then leaves it: true ends
// with the menu closed at once, false ends with it open after the usual delay.
void MainUIPanel::set_SetShowFuncMenu(bool value) {
    m_isShowFunc = value;
    m_setSF = value;
    OnFunctionHandler(nullptr);
}

// Works from the state to leave as well, but the quick case is the other one: false shows the bar
// at once without sound, true hides it with sound and delay.
void MainUIPanel::set_SetShowBottomMenu(bool value) {
    m_isShowBottom = value;
    m_setSB = value;
    OnShrinkHandler(nullptr);
}

// ---- level check ----------------------------------------------------------------------------

void MainUIPanel::JudgeFunctionOpen() {
    HeroData& heroes = HeroData::Instance();
    const int32_t level = heroes.GetMainHeroLevel();
    // The last seen level is kept in HeroData and not in the panel, so a level gained while no HUD
    // existed is still noticed when the next one opens.
    const int32_t pre = heroes.get_PreMainHeroLv();
    auto levelUp = [&] {
        PlayUpgradeEffect("effect_ui_shengjichenggong");
        Sound(AudioType_Role_LevelUp);
    };
    if (m_firstInit) {
        // On a panel's first check a stored level of 1 does not count as a rise: 1 to 30 plays
        // nothing, 29 to 30 plays the effect. The level is stored either way and is the base for
        // the next comparison.
        if (pre != 1 && pre < level) levelUp();
        heroes.set_PreMainHeroLv(static_cast<int16_t>(level));
        m_firstInit = false;
    } else if (pre < level) {
        levelUp();
        heroes.set_PreMainHeroLv(static_cast<int16_t>(level));
    }
    // Only the lock pictures change here, by the same limit as in CheckFunctionOpen; the buttons
    // still take taps and their handlers do the refusing. A new locked entry therefore needs both
    // a row here and a check in its handler.
    const std::pair<GameObject*, uint8_t> locks[] = {
        {m_btnTraing.get(), kFuncTraining}, {m_btnSmelting.get(), kFuncSmelting}, {m_btnMagic.get(), kFuncMagic},
        {m_btnSoldier.get(), kFuncSoldier}, {m_btnOutside.get(), kFuncOutside},   {m_btnGuild.get(), kFuncGuild},
        {m_btnFriend.get(), kFuncFriend}};
    for (const auto& [button, function] : locks)
        if (GameObject* lock = ChildObject(button, "Lock"))
            lock->SetActive(level < XmlFile::Instance().GetFunctionOpenLv(function));
}

// ---- purchase -------------------------------------------------------------------------------

void MainUIPanel::AddSpHandler(int32_t quickOpen) {
    // quickOpen is 0 while purchases are left and kBuyStamina when OnAddSpHandler found a matching
    // item in the bag.
    OfferGoldPurchase(StaminaPurchase(), quickOpen);
}

void MainUIPanel::DoBuyThew(std::any) {
    ConfirmGoldPurchase(StaminaPurchase());
}

void MainUIPanel::OkHandler(std::any param) {
    // The parameter has to hold exactly an int32_t. The pointer form of any_cast gives null for an
    // empty value or another type, even a uint8_t, and then nothing is bought.
    const int32_t* buyType = std::any_cast<int32_t>(&param);
    if (!buyType) return;
    GoldBuyInfo::set_CanBuy(false);
    GoldBuySender::GoldBuy(static_cast<uint8_t>(*buyType), 0);
}

// The purchase description needs a cancel callback; cancelling changes nothing.
void MainUIPanel::DoCancel(std::any) {}

void MainUIPanel::OnAddSilverHandler(GameObject*) {
    Open("AddSilverUIPanel", true, "");
}

// Tries four ways in order: a purchase that is still allowed, an item in the bag, the hint at a
// higher VIP level, and last a refusal. With an allowance of 3, a player who bought 2 gets the
// offer, while one who bought 3 goes on to the bag check. A missing role record counts as 0
// purchases. It works without a HUD too, in which case the allowance is just not stored.
void MainUIPanel::OnAddSpHandler(GameObject*) {
    const QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get();
    const int32_t bought = info ? info->getBuySpTime() : 0;
    const int32_t allowance = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_SPBuy);
    if (MainUIPanel* hud = get_Instance()) hud->buySpMaxTime = allowance;
    if (bought < allowance) {
        AddSpHandler(0);
    } else if (CommonUtilsPrompts::CheckSpDanOrEgDanInBag(kBuyStamina)) {
        AddSpHandler(kBuyStamina);
    } else if (BelowHighestVip()) {
        OpenVipPrivilegeTip(bought, kBuyStamina);
    } else {
        Dialog(XmlFile::Instance().GetText("buy_thew_unable"));
    }
}

// The same four steps for energy, but the purchase itself runs through CommonUtilsPrompts and the
// allowance is not kept in the HUD. The final refusal uses the same text as stamina.
void MainUIPanel::OnAddEnergyHandler(GameObject*) {
    const QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get();
    const int32_t bought = info ? info->getBuyEnergyTime() : 0;
    if (bought < VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_EngerBuy)) {
        CommonUtilsPrompts::OnAddEnergyHandler(0);
    } else if (CommonUtilsPrompts::CheckSpDanOrEgDanInBag(kBuyEnergy)) {
        CommonUtilsPrompts::OnAddEnergyHandler(kBuyEnergy);
    } else if (BelowHighestVip()) {
        OpenVipPrivilegeTip(bought, kBuyEnergy);
    } else {
        Dialog(XmlFile::Instance().GetText("buy_thew_unable"));
    }
}

void MainUIPanel::OnAddGoldHandler(GameObject*) {
    Open("ShopUIPanel", true, "");
}

void MainUIPanel::OClickEffectHandler(GameObject*) {
    Open("ShopUIPanel", true, "");
    Open("VIPUIPanel", true, "");
}

}  // namespace game
