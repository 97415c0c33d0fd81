/*
 * Presents the first-recharge package: reward icons in a grid, the main hero's model wearing the
 * package's equipment, and a button that leads to the shop or claims the reward. Start finds the
 * widgets, hooks the handlers and calls Init, which requests the state, builds the icons and
 * passes the collected equipment numbers to InitAvatar. The server's answer reaches RefreshUI,
 * which stores the state that Go later acts on. Apart from this, depth changes between panels
 * switch the grid, model and effects on or off through SetEffectObjectsVisible.
 */
#include "features/shop/activities/FirstChargeUIPanel.h"

#include <optional>
#include <vector>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/REZIRurizoDivev.h"
#include "core/TextParse.h"
#include "features/hero/HeroAvatarMgr.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "model/ActivityData.h"
#include "model/HeroData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "protocol/activity/ActivityMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FirstChargeUIPanel);

namespace {

using Listener = widgets::UIEventListener;

constexpr int32_t kCloseSound = 200004;
constexpr const char* kLoadingPanel = "LoadingPanel";
constexpr const char* kRecharge = "ShopUIPanel";
constexpr uint8_t kFirstCharge = 1;
constexpr float kModelScale = 275.0f;
// Children of the hero model that stay when it is removed.
constexpr const char* kKeptChild = "xxoo";

// Without a UI manager the loading panel counts as closed.
bool LoadingOpen() {
    UIMgr* ui = UIMgr::Instance();
    return ui && ui->GetOpenUI(kLoadingPanel) != nullptr;
}

// Pads to at least two digits: 7 gives "07", 12 gives "12", and 100 stays "100".
std::string TwoDigits(size_t i) {
    return std::string(i < 10 ? "0" : "").append(std::to_string(i));
}

// Every child of the effect object drawn above the interface.
void RaiseEffect(engine::Transform* effect) {
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    // Reaches direct children only, neither the effect object itself nor deeper levels. It adds a
    // component to each of them, so it is meant to run once per new icon.
    for (engine::Transform* child : effect->children())
        child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = 9000;
}

// The display name of a reward item by its kind; a number without its table row keeps the
// package's own name text (logged).
std::string RewardName(int32_t no, const std::string& ownName) {
    // A number that belongs to none of the three kinds keeps found at true, so the package's own
    // name is used without a log entry.
    const XmlFile& xml = XmlFile::Instance();
    bool found = true;
    std::string name = ownName;
    if (CommonUtils::IsProp(no)) {
        const PropInfo* row = xml.GetPropInfo(no);
        found = row != nullptr;
        if (row) name = row->name;
    } else if (CommonUtils::IsEquip(no)) {
        found = xml.GetEquipInfo(no) != nullptr;
        if (found) name = CommonUtilsDisplay::GetEquipName(no, -1);
    } else if (CommonUtils::IsMagic(no)) {
        const MagicInfo* row = xml.GetMagicInfo(no);
        found = row != nullptr;
        if (row) name = row->name;
    }
    if (!found)
        Logger::LogError("FirstChargeUIPanel: reward " + std::to_string(no) + " has no table row; its own name \"" +
                         ownName + "\" is shown");
    return name;
}

}  // namespace

// ---- lifecycle ----------------------------------------------------------------------------------

void FirstChargeUIPanel::Start() {
    // The state handler must be in place before Init sends its request, or the answer could find
    // no listener.
    InitUIElements();
    AddClickEvent();
    RegisterEventHandler();
    Init();
}

void FirstChargeUIPanel::OnEnable() {
    // This can run before Start has found the widgets. A depth event in that gap does no harm,
    // since SetEffectObjectsVisible tests each field.
    if (isEventOn) return;
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->m_OnPanelDepthChanged +=
            UIMgr::OnPanelDepthChanged::Handler(this, &FirstChargeUIPanel::OnUIDepthChangedEvent);
        // Set only when a manager was there to subscribe to, so a later enable tries again.
        isEventOn = true;
    }
}

void FirstChargeUIPanel::OnDisable() {
    if (!isEventOn) return;
    if (UIMgr* ui = UIMgr::Instance())
        ui->m_OnPanelDepthChanged -=
            UIMgr::OnPanelDepthChanged::Handler(this, &FirstChargeUIPanel::OnUIDepthChangedEvent);
    // Cleared even without a manager, so the next enable subscribes afresh.
    isEventOn = false;
}

void FirstChargeUIPanel::OnDestroy() {
    // At application quit the rest is skipped: no unsubscribing here and no model clean-up.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    UnRegisterEventHandler();
    DestroyMainHeroModel();
    m_CloseButton = nullptr;
    m_GoButton = nullptr;
    m_BtnLabel = nullptr;
    m_ItemGrid = nullptr;
    m_IconPrefab = nullptr;
    effectScrollMask = nullptr;
    avatarRoot = nullptr;
    effectButton = nullptr;
    effectFrame = nullptr;
    // Covers a panel destroyed while still subscribed; if OnDisable has already run, the flag
    // makes this call do nothing.
    OnDisable();
}

// ---- building -----------------------------------------------------------------------------------

bool FirstChargeUIPanel::InitUIElements() {
    // Stops at the first required path that is missing. Fields found up to then stay set and the
    // others stay null, which is why the users of these fields test them one by one.
    engine::Transform* root = transform();
    auto find = [&](const char* path) -> engine::Transform* {
        engine::Transform* t = root->Find(path);
        if (!t) Logger::LogError(std::string("FirstChargeUIPanel: missing \"") + path + "\"");
        return t;
    };
    engine::Transform* t = nullptr;
    if (!(t = find("RealPanel/BtnClose"))) return false;
    m_CloseButton = Listener::Get(t->gameObject());
    if (!(t = find("RealPanel/BtnGo"))) return false;
    if (!(m_GoButton = t->gameObject()->GetComponent<widgets::UIButton>())) return false;
    if (!(t = find("RealPanel/BtnGo/Text"))) return false;
    // The caption is a sprite, not a text label: RefreshUI changes the wording by switching
    // pictures.
    if (!(m_BtnLabel = t->gameObject()->GetComponent<widgets::UISprite>())) return false;
    if (!(t = find("RealPanel/Info/RewardGrid"))) return false;
    if (!(m_ItemGrid = t->gameObject()->GetComponent<widgets::UIGrid>())) return false;
    if (!(t = find("RealPanel/Info/Item"))) return false;
    // An object in the panel's own hierarchy serves as the template that Init copies for each
    // reward.
    m_IconPrefab = t->gameObject();
    if (!(t = find("RealPanel/Info/Cube"))) return false;
    effectScrollMask = t->gameObject();
    if (!(t = find("RealPanel/AvatarRoot"))) return false;
    avatarRoot = t;
    // The button may come without its effect: logged, the lookups go on.
    if ((t = find("RealPanel/BtnGo/effect_btn"))) effectButton = t->gameObject();
    if (!(t = find("RealPanel/effect_frame"))) return false;
    effectFrame = t->gameObject();
    return true;
}

void FirstChargeUIPanel::AddClickEvent() {
    if (m_CloseButton) m_CloseButton->onClick = Listener::VoidDelegate::Handler(this, &FirstChargeUIPanel::Close);
    // The button field is kept for enabling and disabling; clicks go through the listener on the
    // same object.
    if (m_GoButton)
        Listener::Get(m_GoButton->gameObject())->onClick = Listener::VoidDelegate::Handler(this, &FirstChargeUIPanel::Go);
}

void FirstChargeUIPanel::RegisterEventHandler() {
    if (registered_) return;
    registered_ = true;
    ActivityData::get_Instance().m_StateUpdate_FirstCharge +=
        ActivityData::FirstChargeStateUpdate::Handler(this, &FirstChargeUIPanel::RefreshUI);
}

void FirstChargeUIPanel::UnRegisterEventHandler() {
    if (!registered_) return;
    registered_ = false;
    ActivityData::get_Instance().m_StateUpdate_FirstCharge -=
        ActivityData::FirstChargeStateUpdate::Handler(this, &FirstChargeUIPanel::RefreshUI);
}

void FirstChargeUIPanel::RequestRefresh() {
    ActivityDataUpdates::RequestRefreshData_FirstCharge(ActivityData::get_Instance());
}

void FirstChargeUIPanel::Init() {
    RequestRefresh();
    const XmlFile& xml = XmlFile::Instance();
    const BaseInfo* base = xml.GetBaseInfo(ActivityData::get_Instance().m_PackageNo_FirstCharge);
    if (!base) return;
    // If the loading panel is still up, the grid, model root and effects start hidden. The depth
    // event brings them back once this panel is in front and loading is over.
    if (LoadingOpen()) SetEffectObjectsVisible(false);
    if (!m_ItemGrid || !m_IconPrefab) return;
    const std::vector<PropBagInfo::Item>* items = xml.GetPropBagItemList(base->Amount);
    if (!items) Logger::LogError("FirstChargeUIPanel: no PropBag list \"" + base->Amount + "\"");
    // Collects the equipment numbers, each followed by a comma: 101 and 205 would give "101,205,".
    // Other rewards add nothing.
    std::string strEquipNos;
    for (size_t i = 0; items && i < items->size(); ++i) {
        const PropBagInfo::Item& item = (*items)[i];
        engine::GameObject* icon = engine::Instantiate(m_IconPrefab.get());
        engine::Transform* libao = icon->transform()->Find("effect_ui_libao");
        engine::Transform* frame = icon->transform()->Find("effect_ui_buzhenkuang");
        const int32_t no = item.GetPropNo();
        const bool hero = CommonUtils::IsHero(no);
        std::string name;
        if (hero) {
            const HeroInfo* row = xml.GetHeroInfo(no);
            if (!row) Logger::LogError("FirstChargeUIPanel: reward hero " + std::to_string(no) + " has no table row");
            // Without a table row the package's own text names the hero, and the head below is
            // created with colour and star 0.
            name = row ? row->Name : item.ItemName;
            if (CommonHeadShow* head = CommonHeadShow::Create(icon->transform(), 1, CommonHeadShow::ShowType::Hero, no,
                                                              row ? row->Color : 0, row ? row->Star : 0, 1, false, -1, -1)) {
                head->gameObject()->set_name("CommonHeadShow");
                // The head must not catch the tap, because the click handler for heroes sits on
                // the icon around it. Item cells work the other way round: the cell's collider is
                // on and the icon's is switched off further down.
                if (auto* collider = head->GetComponent<engine::Collider>()) collider->set_enabled(false);
            }
        } else {
            name = RewardName(no, item.ItemName);
            if (CommonUtils::IsEquip(no)) strEquipNos += std::to_string(no) + ",";
            if (CommonItemShow* cell =
                    CommonItemShow::Create(icon->transform(), 1, no, item.maxNum, -1, true, -1, false, false, nullptr)) {
                cell->gameObject()->set_name("CommonItemShow");
                if (auto* collider = cell->GetComponent<engine::Collider>()) collider->set_enabled(true);
            }
        }
        // OnClickCommonHeadShow reads the hero number back out of this name, so the three parts
        // and the underscores must stay. Index 2 with number 1005 gives "RewardIcon_02_1005".
        icon->set_name("RewardIcon_" + TwoDigits(i) + "_" + std::to_string(no));
        icon->transform()->SetParent(m_ItemGrid->transform(), false);
        // Position and scale are reset after the parent changes, so the copy takes no offset from
        // the template.
        icon->transform()->set_localPosition(engine::Vector3::zero);
        icon->transform()->set_localScale(engine::Vector3::one);
        icon->SetActive(true);
        RaiseEffect(libao);
        RaiseEffect(frame);
        if (hero) {
            Listener::Get(icon)->onClick = Listener::VoidDelegate::Handler(this, &FirstChargeUIPanel::OnClickCommonHeadShow);
        } else if (auto* collider = icon->GetComponent<engine::Collider>()) {
            collider->set_enabled(false);
        }
        if (engine::Transform* label = icon->transform()->Find("NameSprite/Label"))
            if (auto* text = label->gameObject()->GetComponent<widgets::UILabel>()) text->set_text("[e0d0ae]" + name);
    }
    // One layout pass after the loop, when all icons are in the grid.
    m_ItemGrid->Reposition();
    // Has to follow the loop, which completes the equipment list. Without a package list the text
    // is empty and the model is still requested.
    InitAvatar(HeroData::Instance().GetMainHeroNo(), strEquipNos);
}

// ---- state and effects --------------------------------------------------------------------------

void FirstChargeUIPanel::RefreshUI(uint8_t state) {
    // Stored before the widget checks, so the state is kept even when the caption or button is
    // missing.
    m_CurrentState = state;
    if (!m_BtnLabel || !m_GoButton) return;
    const char* sprite = state == 0 ? "znniuzi" : state == 1 ? "kelingquzi" : state == 2 ? "yilingquzi" : nullptr;
    if (!sprite) {
        m_GoButton->gameObject()->SetActive(false);
        return;
    }
    m_BtnLabel->set_spriteName(sprite);
    // Follows the sprite change because the size is taken from the new picture.
    m_BtnLabel->MakePixelPerfect();
    // State 2 keeps the button visible but dead, while an unknown state hides it altogether.
    m_GoButton->set_isEnabled(state != 2);
    m_GoButton->gameObject()->SetActive(true);
}

void FirstChargeUIPanel::OnUIDepthChangedEvent() {
    UIMgr* ui = UIMgr::Instance();
    // Visible only with this panel in front and no loading panel open; without a manager
    // everything is hidden.
    SetEffectObjectsVisible(ui && ui->IsUIInFront(kPanelName) && !LoadingOpen());
}

void FirstChargeUIPanel::SetEffectObjectsVisible(bool visible) {
    if (effectScrollMask) effectScrollMask->SetActive(visible);
    if (m_ItemGrid) m_ItemGrid->gameObject()->SetActive(visible);
    if (avatarRoot) {
        avatarRoot->gameObject()->SetActive(visible);
        // A model that was switched off is put back on its standing clip when it reappears.
        if (visible) ResetAnimation();
    }
    if (effectButton) effectButton->SetActive(visible);
    if (effectFrame) effectFrame->SetActive(visible);
}

// ---- model --------------------------------------------------------------------------------------

void FirstChargeUIPanel::InitAvatar(int32_t heroNo, const std::string& strEquipNos) {
    // Replaces the model under the avatar root. The hero number is stored first because
    // ResetAnimation uses it to find the standing clip.
    if (!avatarRoot) return;
    m_heroNo = heroNo;
    Listener* drag = Listener::Get(avatarRoot->gameObject());
    drag->onDrag = Listener::VectorDelegate::Handler(this, &FirstChargeUIPanel::OnDragHandler);
    // The old model goes before the new one is requested, so two never stand there together. If
    // the request fails, the root is left without a model.
    DestroyMainHeroModel();
    engine::GameObject* model =
        HeroAvatarMgr::GetHeroAvatarModel(strEquipNos, heroNo, false, avatarRoot.get(), engine::Vector3::zero);
    if (!model) {
        Logger::LogWarning("FirstChargeUIPanel: no model of hero " + std::to_string(heroNo));
        return;
    }
    engine::Transform* t = model->transform();
    t->SetParent(avatarRoot.get(), false);
    t->set_localPosition(engine::Vector3::zero);
    t->set_localScale(engine::Vector3(kModelScale, kModelScale, kModelScale));
    t->set_localRotation(engine::Quaternion::Euler(engine::Vector3(0, 180, 0)));
    // Puts the model on the interface's layer, so that it is drawn along with the panel.
    CommonUtils::SetLayer(model, engine::LayerMask::NameToLayer("NGUI"));
    avatar = model;
    avatarTrans = t;
    ResetAnimation();
}

void FirstChargeUIPanel::ResetAnimation() {
    if (!avatar) return;
    const UIHeroScaleXMLInfo* row = XmlFile::Instance().GetUIHeroScaleXMLInfo(m_heroNo);
    if (!row || row->PlayAnimation.empty()) return;
    auto* animation = avatar->GetComponentInChildren<engine::Animation>(true);
    // The clip is looked up before playing; a model without it simply keeps its current animation.
    if (animation && animation->GetClip(row->PlayAnimation)) animation->Play(row->PlayAnimation);
}

void FirstChargeUIPanel::DestroyMainHeroModel() {
    // While the panel itself is being destroyed the model goes with it: its children cannot be
    // taken out of a dying hierarchy.
    if (avatarRoot && !avatarRoot->gameObject()->IsPendingDestroy())
        CommonUtilsDisplay::ClearAllChildBut(avatarRoot.get(), kKeptChild, [](engine::GameObject* go) { engine::Destroy(go); });
    // Dropped even when the clearing above was skipped, so no later drag or animation reset
    // reaches a model that is going away.
    avatar = nullptr;
    avatarTrans = nullptr;
}

// ---- handlers -----------------------------------------------------------------------------------

void FirstChargeUIPanel::Go(engine::GameObject*) {
    // Acts on the last state received: 0 opens the shop, 1 asks the server for the reward, the
    // rest do nothing. The state itself is not changed here; that happens when the next update
    // reaches RefreshUI.
    switch (m_CurrentState) {
        case 0:
            if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(kRecharge, false, "RightToCenter");
            break;
        case 1:
            ActivityMsgSender::Request_Award_FirstCharge(kFirstCharge);
            break;
        default:
            break;
    }
}

void FirstChargeUIPanel::Close(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void FirstChargeUIPanel::OnClickCommonHeadShow(engine::GameObject* go) {
    if (!go) return;
    const std::vector<std::string> parts = SplitStrings(go->name(), '_');
    // Expects the name Init gave the icon: "RewardIcon_02_1005" splits into three parts and the
    // last one, 1005, is the hero number. Any other shape is ignored.
    if (parts.size() != 3) return;
    const std::optional<int32_t> no = ParseInt32(parts[2]);
    if (!no) return;
    UIMgr* ui = UIMgr::Instance();
    // The manager, the opened panel and its component may each be null; in those cases the tap
    // ends without details.
    engine::Transform* opened = ui ? ui->OpenUI(NewHeroDetailUIlPanel::kPanelName, false, "", false, 0) : nullptr;
    if (auto* detail = opened ? opened->gameObject()->GetComponent<NewHeroDetailUIlPanel>() : nullptr)
        detail->Init(*no, "");
}

void FirstChargeUIPanel::OnDragHandler(engine::GameObject*, engine::Vector2 delta) {
    if (!avatarRoot) return;
    // A model placed under the root by other means is found again; the root's own kept
    // children (the stand) are no model, so without one the drag turns nothing.
    if (!avatarTrans) {
        for (engine::Transform* child : avatarRoot->children()) {
            if (child->gameObject()->name().find(kKeptChild) != std::string::npos) continue;
            // The first match is cached, so later drags skip the search until DestroyMainHeroModel
            // clears the pointer.
            avatarTrans = child;
            break;
        }
        if (!avatarTrans) return;
    }
    engine::Vector3 e = avatarTrans->localEulerAngles();
    // The minus sign turns the model against the sign of the drag. A delta of 20 in a frame of
    // 0.02 seconds gives 20 * 0.02 * -10 = -4 degrees.
    e.y += delta.x * engine::Time::deltaTime() * -10.0f;
    avatarTrans->set_localEulerAngles(e);
}

}  // namespace game
