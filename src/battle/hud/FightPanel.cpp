/*
 * Drives the battle HUD: it turns battle events into labels, bars, tips and arrows, and answers
 * the taps on the function buttons. Awake binds the child objects, switches on the parts that the
 * fight type and the battle kind need, and then subscribes to the dispatcher. From there on the
 * handlers change the HUD as events arrive, while Update runs the timed parts, such as the queue
 * of kill counts. Children that are not found stay null, so a handler has to check before use.
 * OnDestroy cleans the bars and unsubscribes; at application quit it returns early, and the
 * destructor removes the subscriptions.
 */
#include "battle/hud/FightPanel.h"

#include <algorithm>
#include <cmath>

#include "features/stages/PassDetailPanel.h"
#include "features/stages/PassInstanceStarManager.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/hud/BattleHudMarkers.h"
#include "battle/hud/DropBagTips.h"
#include "battle/hud/FightTips.h"
#include "battle/hud/NavgationArrow.h"
#include "battle/hud/NetworkAveragePingPanel.h"
#include "battle/hud/SkillBar.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "battle/flow/MessageDispatcher.h"
#include "ui/StringUtils.h"
#include "features/pve/DefendManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "platform/kits/TouchGestures.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/fight/PVPMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FightPanel);

// Awake sets it; OnDestroy and the destructor clear it only while it still points at their own
// panel, so an old panel ending late does not wipe the entry of a newer one.
FightPanel* FightPanel::s_instance = nullptr;

namespace {

using engine::GameObject;
using engine::Vector3;
using Dispatcher = MessageDispatcher;
using Listener = widgets::UIEventListener;

// The two resting places of each button bar. Slide acts only when the bar stands at one of them,
// so they have to agree with the position the bar has in the panel's layout.
const Vector3 kPveBarFirst(-95, -56, 0), kPveBarSecond(96, -56, 0);
const Vector3 kPvpBarFirst(-290, -56, 0), kPvpBarSecond(-95, -56, 0);
constexpr float kSlideTime = 0.3f;

std::string Fixed(std::string_view key) { return XmlFile::Instance().GetFixedText(key); }

void SetLayerRecursively(engine::Transform* t, int layer) {
    // A negative layer stands for a layer name that was not found; the whole tree then keeps its
    // layers.
    if (t == nullptr || layer < 0) return;
    t->gameObject()->set_layer(layer);
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i), layer);
}

BattleState Kind() {
    FightMain* root = FightMain::s_instance();
    // Without a running fight this is None, and Awake then leaves both button bars as the layout
    // has them.
    return root ? root->getBattleWarriors().GetBattleState() : BattleState::None;
}

Warrior* Selected() {
    FightMain* root = FightMain::s_instance();
    return root ? root->getBattleWarriors().get_SelectedWarrior() : nullptr;
}

int FightType() { return static_cast<int>(FightData::Instance().get_type()); }

// Percent × 100 cut to a whole number, as text with "%".
std::string Percent(float percent) {
    // Cutting instead of rounding means 0.999 shows "99%", so "100%" appears only at a full value;
    // 0.004 shows "0%".
    double p = std::trunc(static_cast<double>(percent) * 100.0);
    // Written as a negated range because a NaN fails both comparisons and so ends up as 0 as well.
    // Converting it, or a huge value, to an integer would be undefined.
    if (!(p > -1e9 && p < 1e9)) p = 0;
    return std::to_string(static_cast<int64_t>(p)) + "%";
}

}  // namespace

FightPanel::FightPanel() {
    // Pixel sizes for now; Awake turns them into UI units if it finds the UI root. Without one the
    // HUD plane stays as large as the screen.
    rectWidth = static_cast<float>(engine::Screen::width());
    rectHeight = static_cast<float>(engine::Screen::height());
}

FightPanel::~FightPanel() {
    if (s_instance == this) s_instance = nullptr;
    // Takes effect when OnDestroy did not unsubscribe, as at application quit. Otherwise the
    // dispatcher would keep handlers of a dead panel.
    if (listening_) uninitMessageListener();
}

GameObject* FightPanel::Child(std::string_view path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

widgets::UILabel* FightPanel::Label(std::string_view path) const {
    GameObject* go = Child(path);
    return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

// ---- set-up ----

void FightPanel::Awake() {
    s_instance = this;
    // Touches on the HUD's buttons still make gestures (the held attack button is a long tap).
    kits::TouchGestures::instance()->set_uiMode(false);

    // The UI plane: the root's active height tall, as wide as the screen's aspect gives.
    if (GameObject* cam = GameObject::FindWithTag("UICamera")) {
        if (auto* root = cam->GetComponentInParent<widgets::UIRoot>()) {
            if (rectHeight > 0) {
                // Both sides use the same factor, which keeps the aspect: a 1920 x 1080 screen
                // with an active height of 720 gives k = 2/3 and a plane of 1280 x 720. The width
                // has to be scaled before rectHeight is overwritten only in the sense that k is
                // taken from the old height.
                float k = static_cast<float>(root->activeHeight()) / rectHeight;
                rectWidth = k * rectWidth;
                rectHeight = static_cast<float>(root->activeHeight());
            }
        }
    }

    redHpBarObj = Child("WarriorHpBars/RedHpBar");
    blueHpBarObj = Child("WarriorHpBars/BlueHpBar");
    redFightBuildingHpBarObj = Child("WarriorHpBars/RedBuildingHpBar");
    blueFightBuildingHpBarObj = Child("WarriorHpBars/BlueBuildingHpBar");
    redFightWarriorHpBarObj = Child("WarriorHpBars/RedFightWarriorHpBar");
    blueFightWarriorHpBarObj = Child("WarriorHpBars/BlueFightWarriorHpBar");
    redMainHeroHpBarObj = Child("WarriorHpBars/RedMainWarriorHpBar");
    fightTime = Label("AnchorTop/FightTime/label");
    killTips = std::make_unique<KillTips>(Child("AnchorTopLeft/KillTips/KillTip"));
    buffTips = std::make_unique<BuffTips>(Child("BuffTips/BuffTip"));
    pickTips = std::make_unique<PickTips>(Child("DropBagTipsAndPickTips/PickTips/PickTip"));
    {
        GameObject* tags = Child("DropBagTipsAndPickTips/DropBagTips");
        // Has to follow the conversion of the plane size above, since the constructor copies width
        // and height into its static fields. Built earlier, it would place its tags in pixels.
        mDropBagTips = std::make_unique<DropBagTips>(tags ? tags->transform() : nullptr, rectWidth, rectHeight);
    }
    hpTips = std::make_unique<HPTips>(Child("HpTips/HpTip"));
    leftGuideArrow = Child("arrows/arrows_left/arrows_left");
    rightGuideArrow = Child("arrows/arrows_right/arrows_right");
    upGuideArrow = Child("arrows/arrows_up/arrows_up");
    downGuideArrow = Child("arrows/arrows_down/arrows_down");
    arrowShow = std::make_unique<ArrowsShow>(this);
    if (GameObject* nav = Child("arrows/navigation")) {
        navgationArrow = nav->GetComponent<NavgationArrow>();
        // A component already on the object is reused and one is added only when it is missing, so
        // a second one does not react to the same events.
        if (!navgationArrow) navgationArrow = nav->AddComponent<NavgationArrow>();
    }
    countDownTimeLabel = Label("AnchorTopLeft/CD");
    defencePanel = Child("AnchorTopLeft/Defence");
    attackMutualPane = Child("AnchorTopLeft/AttackMutual");
    revivePanel = Child("AnchorCenter/RevivePanel");
    if (widgets::UILabel* l = Label("AnchorCenter/RevivePanel/Name")) l->set_text(Fixed("Fight_9"));
    mainHead = Child("AnchorTopLeft/Head");
    targetHead = Child("AnchorTop/Head");

    if (GameObject* bk = Child("AnchorTopLeft/ViceHeads/bk_1")) ViceHeadBk1 = bk->GetComponent<widgets::UISprite>();
    if (GameObject* bk = Child("AnchorTopLeft/ViceHeads/bk_2")) ViceHeadBk2 = bk->GetComponent<widgets::UISprite>();
    if (ViceHeadBk1) {
        ViceHeadBk1->set_spriteName("318 (5)");
        ViceHeadBk1->set_depth(10);
    }
    if (ViceHeadBk2) {
        ViceHeadBk2->set_spriteName("318 (6)");
        ViceHeadBk2->set_depth(-1);
    }

    int type = FightType();
    // The type tests overlap on purpose of layout: 10 gets star rows and the defence panel, 13
    // gets star rows and the mutual-attack panel, and 12 gets the defence panel alone.
    if (type == 1 || type == 10 || type == 13) initInstanceStar();
    if (type == 10 || type == 12) {
        if (defencePanel) {
            defencePanel->SetActive(true);
            monsterLeftLabel = Label("AnchorTopLeft/Defence/Boci/Num");
            barracksHpLeftLabel = Label("AnchorTopLeft/Defence/Junying/Num");
            defenceMoraleLabel = Label("AnchorTopLeft/Defence/Morale/moraleLabel");
        }
        btnFunDefence = Child("AnchorTopRight/FuncBtn_Defence");
        if (btnFunDefence) btnFunDefence->SetActive(true);
        nextWaveBtn = Child("AnchorTopRight/FuncBtn_Defence/Button");
        if (nextWaveBtn) {
            // The button starts hidden but gets its tap handler right here, so whoever reveals it
            // later needs only to activate it.
            nextWaveBtn->SetActive(false);
            Listener::Get(nextWaveBtn)->onClick += Listener::VoidDelegate::Handler(this, &FightPanel::OnNextWave);
        }
        nextWaveTimeLabel = Label("AnchorTopRight/FuncBtn_Defence/CountDownTime");
    }
    if (type == 11 || type == 13 || type == 14) showMutualAttackPanel();
    if (type == 14) createFightHeroHeads();

    if (GameObject* sb = Child("AnchorBottomRight/Offset/SkillBtn")) {
        skillBar_ = sb->GetComponent<SkillBar>();
        if (!skillBar_) skillBar_ = sb->AddComponent<SkillBar>();
    }

    struct Button {
        const char* path;
        void (FightPanel::*handler)(GameObject*);
    } buttons[] = {
        {"AnchorTopRight/FuncBtn/BtnStop", &FightPanel::OnBtnPause},
        {"AnchorTopRight/FuncBtn/BtnAuto", &FightPanel::OnBtnAuto},
        {"AnchorTopRight/FuncBtn/BtnHide", &FightPanel::OnBtnHide},
        {"AnchorTopRight/FuncBtn/BtnSwitchView", &FightPanel::OnBtnChangeCamera},
        {"AnchorTopRight/FuncBtn_Pvp/BtnHide", &FightPanel::OnBtnHidePvp},
        {"AnchorTopRight/FuncBtn_Pvp/BtnQuit", &FightPanel::OnBtnQuitPvp},
        {"AnchorTopRight/FuncBtn_Pvp/BtnSwitchView", &FightPanel::OnBtnChangeCamera},
    };
    // Each row pairs a child path with a member function, so a new button needs just one more row.
    // Paths not present in the layout are skipped.
    for (const Button& b : buttons)
        if (GameObject* go = Child(b.path)) Listener::Get(go)->onClick += Listener::VoidDelegate::Handler(this, b.handler);
    if (widgets::UILabel* l = Label("AnchorTopRight/FuncBtn/BtnAuto/Label")) l->set_text(Fixed("Fight_6"));

    GameObject* pveBar = Child("AnchorTopRight/FuncBtn");
    GameObject* pvpBar = Child("AnchorTopRight/FuncBtn_Pvp");
    BattleState kind = Kind();
    // A PVP fight swaps the function bar for its own one, which has a quit button in place of
    // pause and auto, and adds the ping display.
    if (kind == BattleState::PVP) {
        if (GameObject* cam = Child("AnchorTopRight/FuncBtn/BtnSwitchView")) cam->SetActive(false);
        if (pveBar) pveBar->SetActive(false);
        if (pvpBar) pvpBar->SetActive(true);
        if (GameObject* ping = Child("AnchorBottomLeft/PingPanel")) {
            if (!ping->GetComponent<NetworkAveragePingPanel>()) ping->AddComponent<NetworkAveragePingPanel>();
            ping->SetActive(true);
        }
    } else if (kind == BattleState::PVE) {
        if (pveBar) pveBar->SetActive(true);
        if (pvpBar) pvpBar->SetActive(false);
    }
    if (GameObject* warning = Child("AnchorCenter/BossWarning")) {
        mBossWarningEffect = warning->GetComponent<BossWarningEffect>();
        if (!mBossWarningEffect) mBossWarningEffect = warning->AddComponent<BossWarningEffect>();
    }

    // The handlers are connected once the children are bound, so that the first event finds its
    // labels, and before the tutorial call, so that events it sends at once reach the panel.
    initMessageListener();
    // A tutorial may start its battle state (pause, tip) as soon as the panel is ready.
    if (UG_Main* tutorial = UG_Main::get_Instance()) tutorial->CheckAfterFightPanelAwake();
    killNums.clear();
}

void FightPanel::showMutualAttackPanel() {
    if (!attackMutualPane) return;
    attackMutualPane->SetActive(true);
    myBarracksHpLabel = Label("AnchorTopLeft/AttackMutual/hpLabel");
    if (GameObject* s = Child("AnchorTopLeft/AttackMutual/VS/BlueSlider"))
        blueBarracksHpSlider = s->GetComponent<widgets::UISlider>();
    if (GameObject* s = Child("AnchorTopLeft/AttackMutual/VS/RedSlider"))
        redBarracksHpSlider = s->GetComponent<widgets::UISlider>();
    attackMutualMoraleLabel = Label("AnchorTopLeft/AttackMutual/Morale/moraleLabel");
    myselfKillNumLabel = Label("AnchorTopLeft/AttackMutual/KillNum/myselfKillNum");
    enemyKillNumLabel = Label("AnchorTopLeft/AttackMutual/KillNum/enemyKillNum");
    if (widgets::UILabel* l = Label("AnchorTopLeft/AttackMutual/DesLabel1")) l->set_text(Fixed("Fight_10"));
    if (widgets::UILabel* l = Label("AnchorTopLeft/AttackMutual/DesLabel2")) l->set_text(Fixed("Fight_11"));
}

void FightPanel::initInstanceStar() {
    GameObject* star = Child("AnchorBottomRight/InstanceStar");
    if (star) star->SetActive(true);
    // The star rows come from the stage the detail panel started.
    if (!PassDetailPanel::passInfo) {
        // The star object is already visible at this point; only its condition rows are left out.
        engine::Debug::LogError("Init InstanceStarPanel Faild, PassDetailPanel.passInfo Is Null");
        return;
    }
    if (engine::Transform* row = star ? star->transform()->Find("StarCondition") : nullptr)
        PassInstanceStarManager::CreateRows(row);
}

void FightPanel::Start() {
    for (const char* path : {"AnchorTopRight/FuncBtn/BtnSwitchView", "AnchorTopRight/FuncBtn_Pvp/BtnSwitchView"})
        if (GameObject* go = Child(path)) SetCameraLabel(go);
}

void FightPanel::SetCameraLabel(GameObject* button) {
    FightMain* root = FightMain::s_instance();
    BattleCameraManager* cam = root ? root->getBattleCameraManager() : nullptr;
    // Without a fight or a camera manager this counts as not Feature, and the button shows the
    // text "Fight_15".
    bool feature = cam && cam->getMode() == BattleCameraMode::Feature;
    if (engine::Transform* l = button->transform()->Find("Label"))
        if (auto* label = l->gameObject()->GetComponent<widgets::UILabel>())
            label->set_text(Fixed(feature ? "Fight_1" : "Fight_15"));
}

// ---- offered ----

void FightPanel::Hide() {
    UIMgr* ui = UIMgr::Instance();
    // The layers are changed only after the camera has been switched; if that fails, the HUD stays
    // on its present layer and remains as it was.
    if (ui == nullptr || !ui->SetInvisibleCameraOnOff(true)) return;
    SetLayerRecursively(transform(), engine::LayerMask::NameToLayer("UI"));
}

void FightPanel::Show() { SetLayerRecursively(transform(), engine::LayerMask::NameToLayer("NGUI")); }

void FightPanel::HideBtnFunDefence() {
    if (btnFunDefence) btnFunDefence->SetActive(false);
}

void FightPanel::ResetSkillIcon() {
    // Counts each request, even one that comes while there is no skill bar.
    ++skillIconResets_;
    if (skillBar_) skillBar_->ResetHelperSkillIcon();
}

Vector3 FightPanel::SwitchVector(const Vector3& world) const {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return world;
    Vector3 s = cam->WorldToScreenPoint(world);
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return world;
    // The plane's middle is the origin: the lower left screen corner gives (-rectWidth / 2,
    // -rectHeight / 2) and the upper right one gives the same values with a plus sign. Without a
    // camera or a screen size the world point comes back unchanged.
    return Vector3(rectWidth * s.x / w - rectWidth / 2, rectHeight * s.y / h - rectHeight / 2, 0);
}

kits::SpawnPool* FightPanel::CreatePool(engine::Transform* prefab, const std::string& poolName, int preloadAmount) {
    if (prefab == nullptr) return nullptr;
    // Pools are shared by name: a second call with the same name finds the first pool and makes no
    // new holder.
    kits::SpawnPool* pool = kits::PoolTable::Find(poolName);
    if (pool == nullptr) {
        GameObject* holder = GameObject::Create(poolName + "Pool");
        // The holder becomes a sibling of the template with no offset and a scale of 1, so local
        // positions computed for the template's parent also hold for copies placed under the
        // holder.
        holder->transform()->SetParent(prefab->parent(), false);
        holder->transform()->set_localPosition(Vector3::zero);
        holder->transform()->set_localScale(Vector3::one);
        pool = kits::PoolTable::Create(poolName, holder);
    }
    // A template is registered once per pool, looked up by its object name. A later call with
    // another preload amount therefore changes nothing.
    if (pool && pool->GetPrefabPool(prefab->name()) == nullptr) pool->CreatePrefabPool(prefab, preloadAmount);
    return pool;
}

void FightPanel::setDisableShader(widgets::UITexture* texture) {
    if (texture) texture->set_shader("Unlit/Transparent Colored Black&White");
}

void FightPanel::setEnableShader(widgets::UITexture* texture) {
    if (texture) texture->set_shader("Unlit/Transparent Colored");
}

// ---- frame ----

void FightPanel::Update() {
    switchRockonStep();
    reviveRockonStep();
    // Once due, this runs in each frame and shows one waiting count per frame, until OnlyShowOne
    // finds the queue empty and clears the flag.
    if (onlyShowOneRunning_ && engine::Time::time() >= onlyShowOneAt_) OnlyShowOne();
    if (!countDown_Start) return;
    countDown_delta += engine::Time::deltaTime();
    // Passes the elapsed share of the hit countdown: with a countdown of 4 seconds, 1 second gives
    // 0.25.
    if (killTips) killTips->RefreshSpriteValue(countDown_delta / countDown_time);
    if (countDown_delta >= countDown_time) {
        countDown_delta = 0;
        countDown_Start = false;
        if (killTips) killTips->Hide();
        // The selected warrior's hit count goes back to 0 together with the tip, so the next hit
        // starts a new series.
        if (Warrior* s = Selected()) s->set_HitNum(0);
    }
}

void FightPanel::LateUpdate() {
    // Reset after the frame's updates, so that the next frame may move the warrior bars once more.
    moveWarriorUIOncePerFrame = false;
    if (targetWarriorInfoBar) targetWarriorInfoBar->NeedCheckExcute();
}

void FightPanel::OnDestroy() {
    // At quit, other objects and managers may be gone already, so nothing is touched here.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    fightTime = nullptr;
    // The bars are cleaned before their owners are reset or the maps cleared; afterwards there
    // would be no pointer left to clean them through.
    if (mainWarriorInfoBar) mainWarriorInfoBar->clean();
    if (targetWarriorInfoBar) targetWarriorInfoBar->clean();
    mainWarriorInfoBar.reset();
    targetWarriorInfoBar.reset();
    isNextWarrior = true;
    for (auto& [w, head] : viceWarriorInfoBarMap)
        if (head) head->clean();
    viceWarriorInfoBarMap.clear();
    for (auto& head : viceInfoBarList)
        if (head) head->clean();
    viceInfoBarList.clear();
    viceWarriorHoleMap.clear();
    for (auto& [w, bar] : hpBarMap)
        if (bar) bar->clean();
    hpBarMap.clear();
    redHpBarObj = blueHpBarObj = redFightBuildingHpBarObj = blueFightBuildingHpBarObj = nullptr;
    redFightWarriorHpBarObj = blueFightWarriorHpBarObj = redMainHeroHpBarObj = nullptr;
    if (skillBar_) skillBar_->clean();
    skillBar_ = nullptr;
    if (killTips) killTips->clean();
    if (buffTips) buffTips->clean();
    if (pickTips) pickTips->clean();
    navgationArrow = nullptr;
    countDownTimeLabel = nullptr;
    uninitMessageListener();
    // Gives back the gesture mode that Awake had changed for the fight.
    if (kits::TouchGestures* gestures = kits::TouchGestures::instance()) gestures->set_uiMode(true);
    if (hpTips) hpTips->clean();
    arrowShow.reset();
    killNums.clear();
    if (s_instance == this) s_instance = nullptr;
    // Hide may have switched this camera on; without this call it would stay on after the panel is
    // gone.
    if (UIMgr* ui = UIMgr::Instance()) ui->SetInvisibleCameraOnOff(false);
}

// ---- buttons ----

void FightPanel::OnBtnPause(GameObject*) {
    // While the main tutorial runs the fight may not be paused (the refusal shows its tip).
    if (UserGuide* guide = UserGuide::get_Instance(); guide && !guide->CheckIfThisButtonCanEnable()) return;
    engine::Time::set_timeScale(0);
    FightMain* root = FightMain::s_instance();
    if (root && root->getBattleCameraManager()) root->getBattleCameraManager()->pause();
    Dispatcher::Instance().FirePauseOrResumeFight(0);
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("GameControlPanel");
    // The pause flag is read after the event has gone out, so a change made by its listeners
    // counts. Without a fight the sound is paused.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PauseBGMAndAudio(root ? root->get_m_bFightingIsPausing() : true);
}

void FightPanel::OnBtnAuto(GameObject*) {
    if (UG_Main* tutorial = UG_Main::get_Instance()) {
        UserGuide* guide = UserGuide::get_Instance();
        if (guide && (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
            tutorial->CheckWhileClickAutoFightBtn();
    }
    Warrior* selected = Selected();
    if (selected == nullptr) return;
    // Steps through the three values in a ring, 0 to 1 to 2 and back to 0. The return above keeps
    // the present value when no warrior is selected.
    trusteeshipType = static_cast<TrusteeshipType>((static_cast<int>(trusteeshipType) + 1) % 3);
    bool autoOn = trusteeshipType == TrusteeshipType::Half || trusteeshipType == TrusteeshipType::All;
    // This event also comes back to this panel: selectedWarriorAuto changes the button text and
    // the skill bar, so neither is set here. The unit's own flag and the warrior list follow it.
    Dispatcher::Instance().FireSelectedWarriorAuto(autoOn, trusteeshipType);
    if (Troops* t = selected->getTroops()) t->Auto = autoOn;
    if (FightMain* root = FightMain::s_instance()) root->getBattleWarriors().setSelectedWarriorAuto(autoOn, trusteeshipType);
}

void FightPanel::Slide(GameObject* button, const Vector3& first, const Vector3& second) {
    // The bar that moves is the parent of the tapped button, so the button travels with it.
    engine::Transform* bar = button ? button->transform()->parent() : nullptr;
    if (bar == nullptr) return;
    // Only from an end of the pair: a tap while the bar still slides does nothing.
    if (bar->localPosition() == first) {
        widgets::TweenPosition::Begin(bar->gameObject(), kSlideTime, second);
        widgets::TweenScale::Begin(button, kSlideTime, Vector3(1, 1, 1));
    } else if (bar->localPosition() == second) {
        widgets::TweenPosition::Begin(bar->gameObject(), kSlideTime, first);
        // The negative x scale mirrors the button while the bar is at its first place; moving to
        // the second one sets it back to 1.
        widgets::TweenScale::Begin(button, kSlideTime, Vector3(-1, 1, 1));
    }
}

void FightPanel::OnBtnHide(GameObject* go) { Slide(go, kPveBarFirst, kPveBarSecond); }
void FightPanel::OnBtnHidePvp(GameObject* go) { Slide(go, kPvpBarFirst, kPvpBarSecond); }

void FightPanel::OnBtnChangeCamera(GameObject* go) {
    if (FightMain* root = FightMain::s_instance()) root->changeCamera();
    // The text is read from the camera's mode, so it has to follow the change.
    if (go) SetCameraLabel(go);
}

void FightPanel::OnBtnQuitPvp(GameObject*) { PVPMsgSender::QuitPvpFightReq(); }

void FightPanel::OnNextWave(GameObject*) { DefendManager::Instance().nextWaveLogic(); }

// ---- events ----

namespace {
// Adds (on) or removes every handler, in one list so both directions stay alike.
template <class Op>
void EachListener(FightPanel* p, Op op) {
    // Each delegate is built anew in both passes, so a removal has to match by object and handler
    // method. A new handler needs one line in this list and is then both added and removed.
    Dispatcher& d = Dispatcher::Instance();
    op(d.m_kCreateWarriorUI, Dispatcher::CreateWarriorUI(p, &FightPanel::createWarriorUI));
    op(d.m_kHpTips, Dispatcher::HPTips(p, &FightPanel::showHpTips));
    op(d.m_kBattleCameraMove, Dispatcher::BattleCameraMove(p, &FightPanel::moveWarriorUI));
    op(d.m_kWarriorMove, Dispatcher::WarriorMove(p, &FightPanel::moveWarriorUI));
    op(d.m_kReleaseSkill, Dispatcher::ReleaseSkill(p, &FightPanel::releaseSkill));
    op(d.m_kUpdateSkill, Dispatcher::UpdateSkill(p, &FightPanel::updateSkill));
    op(d.m_kReleaseAttack, Dispatcher::ReleaseAttack(p, &FightPanel::releaseAttack));
    op(d.m_kAddBuff, Dispatcher::addBuff(p, &FightPanel::addBuff));
    op(d.m_pickSilver, Dispatcher::PickSilver(p, &FightPanel::pickSilver));
    op(d.m_kRemoveBuff, Dispatcher::removeBuff(p, &FightPanel::removeBuff));
    op(d.m_kUpdateFightTotalTime, Dispatcher::UpdateFightTotalTime(p, &FightPanel::updateFightTotalTime));
    op(d.m_kUpdateAttackTarget, Dispatcher::UpdateAttackTarget(p, &FightPanel::updateAttackTarget));
    op(d.m_kKillTips, Dispatcher::KillTips(p, &FightPanel::OnKillTips));
    op(d.m_kShowNavArrow, Dispatcher::ShowNavArrow(p, &FightPanel::OnShowNavArrow));
    op(d.m_kShowNavArrowInCheckPoint, Dispatcher::ShowNavArrowInCheckPoint(p, &FightPanel::OnShowNavArrowPos));
    op(d.m_kShowGuideArrow, Dispatcher::ShowGuideArrow(p, &FightPanel::OnShowGuideArrow));
    op(d.m_kHideGuideArrow, Dispatcher::HideGuideArrow(p, &FightPanel::OnHideGuideArrow));
    op(d.m_kSelectedWarriorAuto, Dispatcher::SelectedWarriorAuto(p, &FightPanel::selectedWarriorAuto));
    op(d.m_kDisableSkill, Dispatcher::DisableSkill(p, &FightPanel::disableSkill));
    op(d.m_kEnableSkill, Dispatcher::EnableSkill(p, &FightPanel::enableSkill));
    op(d.m_kWarriorDeath, Dispatcher::WarriorDeath(p, &FightPanel::warriorDeath));
    op(d.m_kWarriorRevive, Dispatcher::WarriorRevive(p, &FightPanel::warriorRevive));
    op(d.m_kBossWarningStart, Dispatcher::BossWarningStart(p, &FightPanel::OnBossWarningStart));
    op(d.m_switchSkillGroup, Dispatcher::SwitchSkillGroup(p, &FightPanel::OnSwitchSkillGroup));
    op(d.m_monsterWaveChange, Dispatcher::MonsterWaveChange(p, &FightPanel::OnMonsterWaveChange));
    op(d.m_barracksHpChange, Dispatcher::BarracksHpChange(p, &FightPanel::OnBarracksHpChange));
    op(d.m_moraleChange, Dispatcher::MoraleChange(p, &FightPanel::OnMoraleChange));
    op(d.m_nextWaveTimeChange, Dispatcher::NextWaveTimeChange(p, &FightPanel::OnNextWaveTime));
    op(d.m_skillFireEffect, Dispatcher::SkillFireEffect(p, &FightPanel::OnSkillFireEffect));
    op(d.m_beginCountDownReviveTime, Dispatcher::BeginCountDownReviveTime(p, &FightPanel::OnBeginCountDownReviveTime));
    op(d.m_calculateKillHeroNum, Dispatcher::CalculateKillHeroNum(p, &FightPanel::OnCalculateKillHeroNum));
    op(d.m_shieldChange, Dispatcher::ShieldChange(p, &FightPanel::OnShieldChange));
}
}  // namespace

void FightPanel::initMessageListener() {
    // Guards against a second subscription, with which each event would be handled twice.
    if (listening_) return;
    EachListener(this, [](auto& event, const auto& l) { event += l; });
    listening_ = true;
}

void FightPanel::uninitMessageListener() {
    if (!listening_) return;
    EachListener(this, [](auto& event, const auto& l) { event -= l; });
    listening_ = false;
}

void FightPanel::releaseSkill(int32_t result, Warrior* warrior, WarriorSkill* warriorSkill) {
    if (result != 1 || warrior == nullptr || warriorSkill == nullptr || FightMain::s_instance() == nullptr) return;
    BattleState kind = Kind();
    if (kind == BattleState::PVP) {
        Warrior* s = Selected();
        // In PVP only skills of the selected warrior's side start a cooldown on the bar, so the
        // other side's skills are not shown. In PVE there is no such test here.
        if (s == nullptr || s->getWarriorData().side != warrior->getWarriorData().side) return;
    } else if (kind != BattleState::PVE) {
        return;
    }
    if (!skillBar_) return;
    // The last argument is the time already passed, 0 for a skill released just now.
    skillBar_->startCooling(warrior->getWarriorData().armyId, std::to_string(warriorSkill->skillNo), warriorSkill->cd, 0);
    skillBar_->setSkillReleaseTime(warriorSkill->skillNo);
}

void FightPanel::updateSkill(Warrior* warrior, WarriorSkill* warriorSkill) {
    if (warrior == nullptr || warriorSkill == nullptr || !skillBar_) return;
    // A skill released at 20 s and updated at 23 s passes 3 as the elapsed time, so the cooldown
    // continues from there instead of starting over.
    skillBar_->updateCooling(warrior->getWarriorData().armyId, std::to_string(warriorSkill->skillNo), warriorSkill->cd,
                             engine::Time::time() - warriorSkill->lastReleaseTime);
}

void FightPanel::releaseAttack(Warrior*, float) {}  // nothing visible

void FightPanel::pickSilver(Vector3 position, int32_t num) {
    // The place comes as a world point, while the tip lives on the HUD plane, hence the
    // conversion.
    if (pickTips) pickTips->show(SwitchVector(position), num);
}

void FightPanel::updateFightTotalTime(float time) {
    if (!fightTime) return;
    double t = std::trunc(static_cast<double>(time));
    // Fractions of a second are cut, so 59.9 shows as 59. NaN and values outside the integer range
    // become 0 before the conversion.
    if (!(t >= -2e9 && t <= 2e9)) t = 0;
    fightTime->set_text(StringUtils::convertTime(static_cast<int32_t>(t), false));
}

void FightPanel::updateAttackTarget(Warrior* warrior) {
    engine::Transform* clock = fightTime ? fightTime->transform()->parent() : nullptr;
    // No target and a target that is no boss are treated alike: the boss head goes away and the
    // clock returns to its upper place. The last boss name is kept.
    if (warrior == nullptr || !warrior->getWarriorData().isBoss) {
        if (targetHead) targetHead->SetActive(false);
        if (clock) clock->set_localPosition(Vector3(0, -22, 0));
        return;
    }
    if (targetHead) targetHead->SetActive(true);
    // The clock moves 51 units down from its normal place while the boss head is shown.
    if (clock) clock->set_localPosition(Vector3(0, -73, 0));
    const WarriorData& d = warrior->getWarriorData();
    // A battle without an own main army built no target bar: the head shown must still be filled.
    if (!targetWarriorInfoBar && targetHead) targetWarriorInfoBar = std::make_unique<WarriorInfoBar>(targetHead.get(), true);
    if (targetWarriorInfoBar) targetWarriorInfoBar->UpdateWarriorName(warrior);
    curAttackName = d.armyName;
    // The same boss (or one of its parts, named after it) keeps its bar as it stands.
    if (!isNextWarrior && (lastAttackName.empty() || lastAttackName.rfind(curAttackName, 0) == 0)) return;
    // From here on the bar is set up anew for this boss, from its current and full hp. The flag
    // starts the first set-up regardless of names; afterwards the comparison of names decides.
    isNextWarrior = false;
    lastAttackName = curAttackName;
    ++targetBarRebuilds_;
    if (targetWarriorInfoBar) {
        targetWarriorInfoBar->InitComponents();
        targetWarriorInfoBar->InitThisHp(warrior->get_CurrHp(), d.hp);
        targetWarriorInfoBar->ManagerBloodsTip(warrior->get_CurrHp(), d.hp);
    }
}

void FightPanel::OnKillTips(int32_t num) {
    if (!killTips) killTips = std::make_unique<KillTips>(Child("AnchorTopLeft/KillTips/KillTip"));
    killNums.push_back(num);
    DelayHideHit();
    // The repeating "OnlyShowOne": first due after 0.2 s per waiting count, then every frame
    // until the queue is empty.
    float due = engine::Time::time() + static_cast<float>(killNums.size()) * 0.2f;
    // While the queue is running, a new count can bring the time forward but not push it back. A
    // first count at 10.0 s is due at 10.2; a second at 10.1 would be due at 10.5, so 10.2 stays.
    onlyShowOneAt_ = onlyShowOneRunning_ ? std::min(onlyShowOneAt_, due) : due;
    onlyShowOneRunning_ = true;
}

void FightPanel::DelayHideHit() {
    countDown_delta = 0;
    // The countdown runs only with at most one count waiting. With three queued it stands still;
    // showing the first leaves two and it still stands, showing the second leaves one and it
    // starts.
    if (killNums.size() < 2) {
        countDown_Start = true;
    } else {
        countDown_Start = false;
        if (killTips) {
            // Zero elapsed resets the display, and the parent is shown so that the tip stays in
            // view while more counts are waiting.
            killTips->RefreshSpriteValue(0);
            killTips->ShowParent();
        }
    }
}

void FightPanel::OnlyShowOne() {
    // The run ends one call after the last count was shown; a count arriving before that is shown
    // without a new wait.
    if (killNums.empty()) {
        onlyShowOneRunning_ = false;
        return;
    }
    int32_t n = killNums.front();
    killNums.pop_front();
    if (killTips) killTips->show(n);
    // Called after the removal, so it judges by the counts still waiting, and each count shown
    // starts the elapsed time from 0 again.
    DelayHideHit();
}

NavgationArrow* FightPanel::navArrow() const { return navgationArrow.get(); }

void FightPanel::OnShowNavArrow(Warrior* nearestMonster) {
    if (navgationArrow) navgationArrow->StartShowNavArrow(nearestMonster);
}

void FightPanel::OnShowNavArrowPos(Vector3 targetPos) {
    if (navgationArrow) navgationArrow->StartShowNavArrow(targetPos);
}

void FightPanel::OnShowGuideArrow(ArrowsShow::DirectPoint directPoint) {
    // The order left, right, up, down has to follow the numbers of the direction type, which is
    // used as the index. OnHideGuideArrow holds the same table, so both need the same change.
    engine::Ref<GameObject>* arrows[] = {&leftGuideArrow, &rightGuideArrow, &upGuideArrow, &downGuideArrow};
    int i = static_cast<int>(directPoint.direction);
    if (i < 0 || i > 3 || !*arrows[i]) return;
    GameObject* a = arrows[i]->get();
    a->SetActive(true);
    // Turn the arrow so that its up vector points along the given direction.
    const Vector3& p = directPoint.pos;
    if (p.x != 0 || p.y != 0) {
        // Turning the up vector by an angle a gives (-sin a, cos a), hence the minus on x: the
        // direction (1, 0) gives -90 degrees and points right, (0, 1) gives 0. A zero vector has
        // no angle and leaves the arrow's rotation as it is.
        float deg = std::atan2(-p.x, p.y) * 57.29578f;
        a->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, deg));
    }
}

void FightPanel::OnHideGuideArrow(ArrowsShow::DirectionType directType) {
    engine::Ref<GameObject>* arrows[] = {&leftGuideArrow, &rightGuideArrow, &upGuideArrow, &downGuideArrow};
    int i = static_cast<int>(directType);
    if (i < 0 || i > 3 || !*arrows[i]) return;
    arrows[i]->get()->SetActive(false);
}

void FightPanel::selectedWarriorAuto(bool auto_, TrusteeshipType type) {
    Warrior* selected = Selected();
    if (selected == nullptr) return;
    widgets::UILabel* label = Label("AnchorTopRight/FuncBtn/BtnAuto/Label");
    const std::string& id = selected->getWarriorData().armyId;
    // Reached through the dispatcher after a tap on the auto button, and by any other sender of
    // the same event, so text and skill bar follow the mode whoever changed it.
    if (auto_) {
        if (label) label->set_text(Fixed(type == TrusteeshipType::All ? "Fight_14" : "Fight_7"));
        // Skill number 0 goes with false here, the same pair that disableSkill and enableSkill
        // pass on for number 0.
        if (skillBar_) skillBar_->disableSkill(id, 0, false);
    } else {
        if (label) label->set_text(Fixed("Fight_6"));
        if (skillBar_) skillBar_->usingSkill(id, 0, false);
    }
    // The bar keeps its own copy of the mode, set in both cases and after the skills were
    // switched.
    if (skillBar_) skillBar_->trusteeshipType = type;
}

void FightPanel::disableSkill(Warrior* warrior, int32_t skillNo) {
    if (warrior && skillBar_) skillBar_->disableSkill(warrior->getWarriorData().armyId, skillNo, skillNo != 0);
}

void FightPanel::enableSkill(Warrior* warrior, int32_t skillNo) {
    if (warrior && skillBar_) skillBar_->usingSkill(warrior->getWarriorData().armyId, skillNo, skillNo != 0);
}

void FightPanel::OnBossWarningStart(const PassMonsterInfo* info) {
    if (mBossWarningEffect) mBossWarningEffect->StartWarning(info);
}

void FightPanel::OnSwitchSkillGroup() {
    // Switches between groups 2 and 3; any other starting value leads to 2 first. The new group
    // has to be stored before switchSkillLogic runs.
    currentGroup = currentGroup == 2 ? 3 : 2;
    switchSkillLogic();
}

void FightPanel::OnMonsterWaveChange(int32_t leftWave, int32_t totalWave) {
    if (monsterLeftLabel) monsterLeftLabel->set_text(std::to_string(leftWave) + "/" + std::to_string(totalWave));
}

void FightPanel::OnBarracksHpChange(float percent, ESide side) {
    int type = FightType();
    std::string p = Percent(percent);
    // The defence types show the blue barracks as text only, while 11 and 13 show text and a
    // slider. The text takes whole percents, but the sliders get the fraction itself, such as 0.5
    // for half.
    if (side == ESide::SIDE_Blue && (type == 10 || type == 12)) {
        if (barracksHpLeftLabel) barracksHpLeftLabel->set_text(p);
    } else if (side == ESide::SIDE_Blue && (type == 11 || type == 13)) {
        if (myBarracksHpLabel) myBarracksHpLabel->set_text(p);
        if (blueBarracksHpSlider) blueBarracksHpSlider->set_value(percent);
    } else if (side == ESide::SIDE_Red) {
        if (redBarracksHpSlider) redBarracksHpSlider->set_value(percent);
    }
    if (type == 14) {
        FightMain* root = FightMain::s_instance();
        // In type 14 the player's army may be on either side, so the text follows the main
        // warrior's side, while the sliders stay tied to the colours.
        if (root && side == root->getBattleWarriors().get_MainWarriorSide() && myBarracksHpLabel)
            myBarracksHpLabel->set_text(p);
        widgets::UISlider* s = side == ESide::SIDE_Red ? redBarracksHpSlider.get() : blueBarracksHpSlider.get();
        if (s) s->set_value(percent);
    }
}

void FightPanel::OnMoraleChange(float, int32_t percent, ESide side) {
    int type = FightType();
    std::string text = std::to_string(percent) + "/100";
    if ((type == 10 || type == 12) && side == ESide::SIDE_Blue) {
        if (defenceMoraleLabel) defenceMoraleLabel->set_text(text);
    } else if ((type == 11 || type == 13) && side == ESide::SIDE_Blue) {
        if (attackMutualMoraleLabel) attackMutualMoraleLabel->set_text(text);
    } else if (type == 14) {
        if (attackMutualMoraleLabel) attackMutualMoraleLabel->set_text(text);
    }
}

void FightPanel::OnNextWaveTime(int32_t second) {
    if (nextWaveTimeLabel) nextWaveTimeLabel->set_text(StringUtils::convertTime(second, false));
}

void FightPanel::OnSkillFireEffect(Warrior* warrior, const std::string& skillIcon) {
    // A snapshot of the heads: the flash may not disturb the map it walks.
    std::vector<std::pair<Warrior*, ViceWarriorInfoBar*>> heads;
    for (auto& [w, head] : viceWarriorInfoBarMap) heads.emplace_back(w, head.get());
    for (auto& [w, head] : heads)
        if (w == warrior && warrior != nullptr) head->showSkillEffect(skillIcon);
}

void FightPanel::OnCalculateKillHeroNum(int32_t killNum, int32_t deathNum, ESide side) {
    Warrior* s = Selected();
    // The event comes per side; only the numbers of the selected warrior's side are shown, with
    // its deaths standing as the enemy's kills.
    if (s == nullptr || s->getWarriorData().side != side) return;
    if (myselfKillNumLabel) myselfKillNumLabel->set_text(std::to_string(killNum));
    if (enemyKillNumLabel) enemyKillNumLabel->set_text(std::to_string(deathNum));
}

void FightPanel::OnShieldChange(float currShield, float totalShield) {
    // Without a target bar the change is dropped; the bar is first made when a boss becomes the
    // target.
    if (targetWarriorInfoBar) targetWarriorInfoBar->UpdateShieldBar(currShield, totalShield);
}

}  // namespace game
