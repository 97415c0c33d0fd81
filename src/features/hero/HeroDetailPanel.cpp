/*
 * Runs the hero screen: it shows the main hero on a card, a detail block and three tabbed pages,
 * and keeps them current through events. Awake finds the prefab's children, builds the page
 * objects on them, subscribes, and only then loads and draws the hero, as each step uses the
 * result of the one before. The grids of the first two tabs are filled a little later through
 * Invoke, guarded by flags so that a repeated call does not fill them twice. The tutorial check
 * waits until the first tab's grid reports that it is ready. OnDestroy undoes the subscriptions
 * before it frees the page objects.
 */
#include "features/hero/HeroDetailPanel.h"

#include <memory>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/UnityTimer.h"
#include "features/equip/EquipDetailShow.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/HerosCard.h"
#include "features/hero/HerosDetail.h"
#include "features/hero/HerosSkill.h"
#include "features/magic/MagicDetailShow.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/ClientMessage.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsRules.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/SystemInfoPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroDetailPanel);

namespace {

// Set in Awake or by the search in Instance, and cleared in OnDestroy if it still points to the
// screen being destroyed.
engine::Ref<HeroDetailPanel> gInstance;
constexpr int32_t kTabs = 3;
// Times of the skill tip in seconds. The stay is counted from the moment the tip appears, so it
// includes the rise: up until 0.2, fading from 1.0, hidden at 1.5.
constexpr float kTipRise = 0.2f;
constexpr float kTipStay = 1.0f;
constexpr float kTipFade = 0.5f;

// Both overloads accept null, so a child missing from the prefab needs no test at the call.
void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// ---- the screen ------------------------------------------------------------------------------

HeroDetailPanel::HeroDetailPanel() = default;
// Defined here because unique_ptr needs the complete types of HerosCard, HerosDetail and
// HerosSkill to delete them, and the includes above supply these.
HeroDetailPanel::~HeroDetailPanel() = default;

HeroDetailPanel* HeroDetailPanel::Instance() {
    // Searches the scene when no screen has registered yet, for instance when a caller comes
    // before Awake; the result may still be null.
    if (!gInstance) gInstance = engine::FindObjectOfType<HeroDetailPanel>();
    return gInstance.get();
}

int32_t HeroDetailPanel::getHeroId() const { return heroDetailRe ? heroDetailRe->getHeroId() : 0; }

// The children must be found before Init builds the pages on them, and the pages must exist before
// the hero is drawn. Without a main hero it stops before drawing, and Start closes the screen.
void HeroDetailPanel::Awake() {
    gInstance = this;
    InitComponent();
    Init();
    SetShowData(HeroData::Instance().GetMainHeroInfo());
    if (!heroDetailRe || !heroDetailRe->getHeroInfo()) {
        if (cardTran) Logger::LogError("HeroDetailPanel: no main hero to show; the screen closes");
        return;
    }
    UpdateHeroDetails(false);
    heroDetailsUpdates = 0;  // the receivers' refreshes are counted, not the opening
    InitRedDotsStatus();
}

void HeroDetailPanel::Start() {
    // Closed here rather than in Awake: the panel manager is still opening it there.
    if ((!heroDetailRe || !heroDetailRe->getHeroInfo()) && cardTran)
        if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void HeroDetailPanel::InitComponent() {
    engine::Transform* real = transform()->Find("RealPanel");
    if (!real) return;  // a bare screen (the receivers' tests): only the tabs they attach
    // A missing child is logged and returned as null, and the part that depends on it is then left
    // out.
    auto find = [real](const std::string& path) -> engine::Transform* {
        engine::Transform* t = real->Find(path);
        if (!t) herolog::Once("hero screen child", path, "HeroDetailPanel: the prefab has no \"RealPanel/" + path + "\"");
        return t;
    };
    if (engine::Transform* t = find("Window/BtnClose")) btnClose = widgets::UIEventListener::Get(t->gameObject());
    if (engine::Transform* t = find("Info/HeroFunction/Bk")) m_skillPanelBg = t->gameObject();
    propTran = find("Info/HeroFunction/PropPanel");
    chipTran = find("Info/HeroFunction/ChipPanel");
    skillTran = find("Info/HeroFunction/SkillPanel");
    tabEventList.clear();
    for (int i = 0; i < kTabs; ++i) {
        engine::Transform* t = find("Info/ToggleGrid/Toggle" + std::to_string(i));
        // An entry is added even for a missing toggle, so that the index in the list stays equal
        // to the tab number.
        tabEventList.emplace_back(t ? widgets::UIEventListener::Get(t->gameObject()) : nullptr);
    }
    cardTran = find("Info/Card");
    detailTran = find("Info/HeroFunction/DetailPanel");
    if (engine::Transform* t = find("Info/HeroFunction/TipsPanel/LabelTips"))
        tipsLabel = t->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* t = find("Info/ToggleGrid/Toggle2/Sprite")) noticeHeroSkill = t->gameObject();
    if (engine::Transform* t = find("Info/ToggleGrid/Toggle1/Sprite")) noticeSuiPian = t->gameObject();
}

// The property and chip pages are components already in the prefab; without their transforms they
// are searched among all children, inactive ones included. The skill, card and detail parts are
// plain objects owned by this screen. The first three must exist before InitEventListener, which
// already opens tab 0 and works on them.
void HeroDetailPanel::Init() {
    if (!herosProp) herosProp = propTran ? propTran->gameObject()->GetComponent<HerosProp>() : GetComponentInChildren<HerosProp>(true);
    if (!herosChip) herosChip = chipTran ? chipTran->gameObject()->GetComponent<HerosChip>() : GetComponentInChildren<HerosChip>(true);
    if (skillTran) herosSkill = std::make_unique<HerosSkill>(skillTran.get());
    InitEventListener();
    if (cardTran) herosCard = std::make_unique<HerosCard>(cardTran.get());
    if (detailTran) herosDetail = std::make_unique<HerosDetail>(detailTran.get());
}

void HeroDetailPanel::InitEventListener() {
    // Assigned with = so that any handler already on a tab is replaced, whereas the close button
    // below gets its handler added.
    for (auto& tab : tabEventList)
        if (tab) tab->onClick = {this, &HeroDetailPanel::OnTabHandler};
    // The list has a single entry, so only Toggle0 gets its pressed look here; the other toggles
    // keep the state of the prefab. The pages themselves are all switched, by
    // SetFunctionPanelVisible(0).
    if (!tabEventList.empty()) InitTab(std::vector<bool>{true});
    if (btnClose) btnClose->onClick += {this, &HeroDetailPanel::OnCloseHandler};
    RedDotData::Instance().OnRedDotsUpdatedEvent += RedDotData::OnRedDotsUpdated(this, &HeroDetailPanel::InitRedDotsStatus);
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->m_OnPanelDepthChanged += UIMgr::OnPanelDepthChanged::Handler(this, &HeroDetailPanel::OnUIDepthChangedEvent);
    ClientMessage::add_UpdateRoleDataEvent({this, &HeroDetailPanel::OnUpdateRoleInfo});
    SystemInfoPanel::OnDialogClosed() += engine::Event<void()>::Handler(this, &HeroDetailPanel::OnDialogClosed);
    // Tells OnDestroy that there are handlers to remove; a screen that never got this far skips
    // that part.
    subscribed_ = true;
}

void HeroDetailPanel::OnDestroy() {
    // At application quit the whole teardown is skipped, so no singleton is touched while the
    // program is ending.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    CancelInvoke(&HeroDetailPanel::AutoDisappear);
    CancelInvoke(&HeroDetailPanel::AutoClose);
    // Mirrors InitEventListener: the red-dot data, the panel manager, the client messages and the
    // dialog event hold handlers bound to this object and would call into a destroyed screen if
    // one were left behind.
    if (subscribed_) {
        if (btnClose) btnClose->onClick -= {this, &HeroDetailPanel::OnCloseHandler};
        RedDotData::Instance().OnRedDotsUpdatedEvent -= RedDotData::OnRedDotsUpdated(this, &HeroDetailPanel::InitRedDotsStatus);
        if (UIMgr* mgr = UIMgr::Instance())
            mgr->m_OnPanelDepthChanged -= UIMgr::OnPanelDepthChanged::Handler(this, &HeroDetailPanel::OnUIDepthChangedEvent);
        ClientMessage::remove_UpdateRoleDataEvent({this, &HeroDetailPanel::OnUpdateRoleInfo});
        SystemInfoPanel::OnDialogClosed() -= engine::Event<void()>::Handler(this, &HeroDetailPanel::OnDialogClosed);
        subscribed_ = false;
    }
    // Freed after the handlers are removed, so no event arrives while the parts are going away.
    herosCard.reset();
    herosDetail.reset();
    herosSkill.reset();
    heroDetailRe = nullptr;
    shownHero = nullptr;
    if (gInstance.get() == this) gInstance = nullptr;
}

// ---- tabs --------------------------------------------------------------------------------------

void HeroDetailPanel::OnTabHandler(engine::GameObject* button) {
    const std::string& name = button ? button->name() : std::string();
    // "Toggle" has six characters, so the number starts at index 6: "Toggle2" gives 2, while a
    // name of six characters or fewer gives no number and ends in the warning below.
    const std::optional<int32_t> tab = name.size() > 6 ? ParseInt32(std::string_view(name).substr(6)) : std::nullopt;
    if (!tab) {
        Logger::LogWarning("HeroDetailPanel: the tab button \"" + name + "\" has no number after \"Toggle\"");
        return;
    }
    // One flag per tab, at most one of them true. A number outside 0 to 2 leaves all false, which
    // raises every toggle but keeps the current page, since no front tab is found.
    std::vector<bool> states(kTabs, false);
    if (*tab >= 0 && *tab < kTabs) states[*tab] = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(200005);
    InitTab(states);
}

// Records the call in calls and hands over to the list version; the click handler and the opening
// use the list version directly and leave no entry.
void HeroDetailPanel::InitTab(bool first, bool second, bool third) {
    auto flag = [](bool v) { return v ? std::string("true") : std::string("false"); };
    calls.push_back("InitTab(" + flag(first) + ", " + flag(second) + ", " + flag(third) + ")");
    InitTab(std::vector<bool>{first, second, third});
}

// Sets the look of the toggles and then opens the page of the last true flag: {false, true, false}
// opens page 1. The pressed toggle loses its collider, so the open tab cannot be clicked again.
// Flags beyond the number of toggles change no toggle.
void HeroDetailPanel::InitTab(const std::vector<bool>& states) {
    int32_t front = -1;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i]) front = static_cast<int32_t>(i);
        widgets::UIEventListener* tab = i < tabEventList.size() ? tabEventList[i].get() : nullptr;
        if (!tab) continue;
        Show(tab->transform()->Find("Up"), !states[i]);
        Show(tab->transform()->Find("Down"), states[i]);
        if (auto* collider = tab->gameObject()->GetComponent<engine::BoxCollider>()) collider->set_enabled(!states[i]);
    }
    if (front >= 0) SetFunctionPanelVisible(front);
}

// Shows one page and hides the other two. Pages 1 and 2 also close an open equipment pop-up, while
// page 0 leaves it open. The background is hidden for page 2 only. An unknown number returns
// early, so frontTab keeps naming the page that is really shown.
void HeroDetailPanel::SetFunctionPanelVisible(int32_t tab) {
    auto closeEquipPopUp = [] {
        UIMgr* mgr = UIMgr::Instance();
        if (mgr && mgr->GetOpenUI(EquipDetailShow::kPanelName))
            if (auto* pop = mgr->GetOpenUI(EquipDetailShow::kPanelName)->gameObject()->GetComponent<EquipDetailShow>())
                pop->OnCloseHandler(nullptr);
    };
    switch (tab) {
        case 0:
            Show(propTran.get(), true);
            Show(chipTran.get(), false);
            Show(skillTran.get(), false);
            Show(m_skillPanelBg.get(), true);
            if (herosProp) herosProp->SetSellBtnState(0, false);
            if (herosChip) herosChip->Drop();
            break;
        case 1:
            Show(chipTran.get(), true);
            Show(propTran.get(), false);
            Show(skillTran.get(), false);
            Show(m_skillPanelBg.get(), true);
            if (herosChip) herosChip->SetSellBtnState(0, false);
            // The chip grid is filled when its tab is opened, not when the screen opens. The flag
            // stays set until DelayInitChipData has run, so later visits skip the fill unless the
            // flag is set again.
            if (m_setChipFlag) {
                if (herosChip) herosChip->SetResetBtnState(false);
                Invoke(&HeroDetailPanel::DelayInitChipData, kGridFillDelay);
            }
            closeEquipPopUp();
            if (herosProp) herosProp->Drop();
            break;
        case 2:
            Show(skillTran.get(), true);
            Show(propTran.get(), false);
            Show(chipTran.get(), false);
            Show(m_skillPanelBg.get(), false);
            closeEquipPopUp();
            if (herosChip) herosChip->Drop();
            if (herosProp) herosProp->Drop();
            break;
        default: return;
    }
    frontTab = tab;
}

// ---- drawing ------------------------------------------------------------------------------------

void HeroDetailPanel::UpdateHeroDetails(bool delay) {
    // Counted before the test for a hero, so a refresh request shows up here even when there is
    // nothing to draw.
    ++heroDetailsUpdates;
    lastUpdateDelayed = delay;
    if (!heroDetailRe || !heroDetailRe->getHeroInfo()) return;
    if (herosCard) herosCard->SetHeroCardData(heroDetailRe);
    if (herosDetail) herosDetail->SetHerosDetailData(*heroDetailRe);
    DelayInitData();
}

// The skill page is filled at once, the property grid only after kGridFillDelay. Its sell and
// reset buttons are switched off first, so they cannot be used while the grid is still waiting for
// its data.
void HeroDetailPanel::DelayInitData() {
    if (herosSkill) herosSkill->setHerosSkillData(heroDetailRe);
    if (m_setPropFlag && propTran) {
        if (herosProp) {
            herosProp->SetSellBtnState(0, false);
            herosProp->SetResetBtnState(false);
        }
        Invoke(&HeroDetailPanel::DelayInitPropData, kGridFillDelay);
    }
}

void HeroDetailPanel::DelayInitPropData() {
    // Two refreshes within the delay can each schedule this step; the first one fills the grid and
    // clears the flag, and the second one ends here.
    if (!m_setPropFlag) return;
    // The callback starts the tutorial check once the grid reports ready, not when the fill is
    // requested.
    if (herosProp) herosProp->SetHerosPropData([this] { PropIsReady(); });
    m_setPropFlag = false;
}

void HeroDetailPanel::DelayInitChipData() {
    if (!m_setChipFlag) return;
    if (herosChip) herosChip->SetHerosChipData();
    m_setChipFlag = false;
}

// A lighter refresh than UpdateHeroDetails: only the skill page and the labels of the card are
// redrawn, and the property grid is not scheduled again.
void HeroDetailPanel::UpdateHeroSkilInfo() {
    calls.push_back("UpdateHeroSkilInfo()");
    if (herosSkill) herosSkill->setHerosSkillData(heroDetailRe);
    if (herosCard) herosCard->SetLabelData();
}

// Reads both states afresh on each call, so it serves the opening of the screen as well as every
// red-dot event. The numbers 0 and 27 are the types that UpdateRedDotsStatus tells apart.
void HeroDetailPanel::InitRedDotsStatus() {
    const RedDotData& dots = RedDotData::Instance();
    UpdateRedDotsStatus(0, dots.GetRedDotDataByType(RedDotType::ROLE_SKILL_LEVELUP));
    UpdateRedDotsStatus(27, dots.GetRedDotDataByType(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN));
}

void HeroDetailPanel::UpdateRedDotsStatus(int32_t type, int32_t state) {
    // Only state 1 lights a dot, any other value hides it; types other than 0 and 27 are ignored.
    if (type == 0) Show(noticeHeroSkill.get(), state == 1);
    else if (type == 27) Show(noticeSuiPian.get(), state == 1);
}

void HeroDetailPanel::OnUIDepthChangedEvent() {
    UIMgr* mgr = UIMgr::Instance();
    // Without a panel manager the screen counts as not in front, and both grids have their masks
    // switched off.
    const bool front = mgr && mgr->IsUIInFront(kPanelName);
    if (herosProp) herosProp->SetMaskVisible(front);
    if (herosChip) herosChip->SetMaskVisible(front);
}

void HeroDetailPanel::OnDialogClosed() {
    if (herosProp) herosProp->ClickGridItemEvent();
}

void HeroDetailPanel::OnUpdateRoleInfo() {
    // Role data may change while another tab is open; the silver display is refreshed only while
    // the skill page is active.
    if (herosSkill && skillTran && skillTran->gameObject()->activeSelf()) herosSkill->RefreshSilverInfo();
}

// ---- the skill-upgraded tip ---------------------------------------------------------------------

void HeroDetailPanel::ShowSkillUpTips() {
    calls.push_back("ShowSkillUpTips()");
    if (!tipsLabel) return;
    engine::GameObject* go = tipsLabel->gameObject();
    go->SetActive(true);
    // Each tip starts from the position given by the skill page, so the 50 units gained by an
    // earlier tip do not add up. Without a skill page it starts where the label stands.
    const engine::Vector3 at = herosSkill ? herosSkill->get_TipsLabelPosition() : go->transform()->localPosition();
    go->transform()->set_localPosition(at);
    widgets::TweenPosition::Begin(go, kTipRise, at + engine::Vector3{0, 50, 0});
    // A tip restarted before the last one ended keeps showing: both of its steps are cancelled.
    CancelInvoke(&HeroDetailPanel::AutoDisappear);
    CancelInvoke(&HeroDetailPanel::AutoClose);
    tipsLabel->set_alpha(1.0f);
    // A fade left over from the previous tip would go on pulling the alpha down to 0, so it is
    // removed at once, not at the end of the frame.
    if (auto* fade = go->GetComponent<widgets::TweenAlpha>()) engine::DestroyImmediate(fade);
    Invoke(&HeroDetailPanel::AutoDisappear, kTipStay);
}

void HeroDetailPanel::AutoDisappear() {
    // The step runs a second after it was scheduled, by which time the label may be gone or marked
    // for destruction.
    if (!tipsLabel || tipsLabel->gameObject()->IsPendingDestroy()) return;
    widgets::TweenAlpha::Begin(tipsLabel->gameObject(), kTipFade, 0.0f);
    // The label is switched off when the fade ends, after the same 0.5 seconds.
    Invoke(&HeroDetailPanel::AutoClose, kTipFade);
}

void HeroDetailPanel::AutoClose() {
    if (tipsLabel && !tipsLabel->gameObject()->IsPendingDestroy()) tipsLabel->gameObject()->SetActive(false);
}

// ---- closing and the tutorial ----------------------------------------------------------------

void HeroDetailPanel::OnCloseHandler(engine::GameObject*) {
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    // The tip's steps end with the screen (a close in the frame a step is due runs none).
    CancelInvoke(&HeroDetailPanel::AutoDisappear);
    CancelInvoke(&HeroDetailPanel::AutoClose);
    // An open pop-up is closed through its own handler so that it can do its own closing work; if
    // its component is missing, the panel manager closes it directly. Both pop-ups go before the
    // screen itself.
    if (engine::Transform* t = mgr->GetOpenUI(EquipDetailShow::kPanelName)) {
        if (auto* pop = t->gameObject()->GetComponent<EquipDetailShow>()) pop->OnCloseHandler(nullptr);
        else mgr->CloseUI(EquipDetailShow::kPanelName);
    }
    if (engine::Transform* t = mgr->GetOpenUI(MagicDetailShow::kPanelName)) {
        if (auto* pop = t->gameObject()->GetComponent<MagicDetailShow>()) pop->OnCloseHandler(nullptr);
        else mgr->CloseUI(MagicDetailShow::kPanelName);
    }
    mgr->CloseUI(kPanelName);
    CommonUtilsDisplay::ReleaseRenderTexture(true);
    // Equipment gained by composing chips is handed over only now, when the screen closes. The
    // list is passed by pointer and so is emptied after the call; clearing the flag keeps the next
    // close from handing it over again.
    if (AdvancedEquipTipData::get_GetEquipFromChipCompose()) {
        CommonUtilsRules::GetAdvancedEquip(&AdvancedEquipTipData::get_TypeList());
        AdvancedEquipTipData::set_GetEquipFromChipCompose(false);
        AdvancedEquipTipData::get_TypeList().clear();
    }
}

void HeroDetailPanel::PropIsReady() {
    m_IsPropReady = true;
    CheckUserGuideTrigger();
}

// Lets other code ask for the tutorial check. Before the property grid is ready it does nothing,
// and PropIsReady makes the check later.
void HeroDetailPanel::TryUserGuideTrigger() {
    if (m_IsPropReady) CheckUserGuideTrigger();
}

void HeroDetailPanel::CheckUserGuideTrigger() {
    if (!m_IsFirstCheck) return;
    // Cleared before the conditions are tested, so the check happens once per screen, even if the
    // tutorial objects are missing or no guide is due at that moment.
    m_IsFirstCheck = false;
    UG_Main* tutorial = UG_Main::get_Instance();
    UserGuide* guide = UserGuide::Instance();
    if (tutorial && guide && (guide->NeedShowOut(44) || guide->needCheckFunctionGuide)) {
        ++guideChecks;
        tutorial->CheckAfterEnterHeroDetailPanel();
    }
}

}  // namespace game
