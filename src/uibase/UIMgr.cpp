#include "uibase/UIMgr.h"


#include "core/QlxGC.h"
#include "core/REZIRurizoDivev.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/SceneBehaviours.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "tables/XmlFile.h"
#include "uibase/PanelHooks.h"
#include "uibase/ScreenFit.h"
#include "uibase/SystemInfoWordTipsPanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIMgr);

namespace {

UIMgr* gInstance = nullptr;

constexpr std::string_view kLeftToCenter = "LeftToCenter";
constexpr std::string_view kRightToCenter = "RightToCenter";
constexpr std::string_view kLoadingPanel = "LoadingPanel";
constexpr std::string_view kWordTipsPanel = "SystemInfoWordTipsPanel";
constexpr int kAudioTypeOpenUI = AudioType_OpenUI;
constexpr int kAudioTypeCloseUI = AudioType_CloseUI;

// A new panel's first local z: the first at 1000, each one open before it 100 nearer; the depth
// pass then places it by its depth band.
constexpr float kFirstPanelZ = 1000.0f;
constexpr float kPanelZStep = 100.0f;
// A sliding panel starts this far to the side (off the screen at the UI root's scale) and slides
// to the centre in kSlideSeconds; its background fades out at once and back in (over
// kBackgroundFadeInSeconds) kBackgroundDelay after the start.
constexpr float kSlideStartX = 1500.0f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBackgroundDelay = 0.2f;
constexpr float kBackgroundFadeSeconds = 0.1f;
constexpr float kBackgroundFadeInSeconds = 0.2f;
// The Base rows "Condition203" to "Condition224" hold the function locks.
constexpr int kFirstFuncLimitRow = 203;
constexpr int kLastFuncLimitRow = 224;
// The click effect sits in front of every panel (panels lie at -PANEL_Z_SPACE_FACTOR * depth,
// well short of it) and draws after every widget.
constexpr float kClickEffectZ = -6000.0f;
constexpr int kClickEffectRenderQueue = 9000;

widgets::UIPanel* RootPanel(engine::Transform* entry) {
    return entry ? entry->gameObject()->GetComponent<widgets::UIPanel>() : nullptr;
}

}  // namespace

UIMgr* UIMgr::Instance() {
    return gInstance;
}

UIMgr::UIMgr() = default;

void UIMgr::Deserialize(const engine::Properties& properties) {
    if (engine::GameObject* cam = properties.GetGameObject("uiCamera")) uiCamera = cam->transform();
}

void UIMgr::OnCloned(const engine::CloneContext& context) {
    uiCamera = context.Map(uiCamera);
    // A cloned manager starts with no panels of its own.
    allOpendUIList.clear();
    clickEffect = nullptr;
    backgroundUI = nullptr;
    m_OnPanelDepthChanged = {};
}

void UIMgr::Awake() {
    // One UI root serves the whole run: the first manager keeps its root across scene loads, so
    // the panels (the loading panel among them) outlive the scene they opened in. The UI root
    // that a later scene brings stands down: it goes, and the kept manager stays the instance.
    if (gInstance && gInstance != this && !gInstance->IsDestroyed()) {
        standingDown_ = true;
        engine::GameObject* root = transform()->root()->gameObject();
        root->SetActive(false);
        engine::Destroy(root);
        return;
    }
    gInstance = this;
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    if (engine::GameObject* res = engine::Resources::Load("Effect/UI/effect_UI_dianji2"))
        clickEffect_Res = res;
    if (uiCamera) camera = uiCamera->gameObject()->GetComponent<widgets::UICamera>();
    for (engine::Transform* child : transform()->children()) {
        if (child->gameObject()->name() == "InVisibleCamera") {
            m_InvisibleCamera = child->gameObject();
            break;
        }
    }
    InitNeedOpenUISoundDict();
}

bool UIMgr::IsStandingDown() const {
    return standingDown_;
}

void UIMgr::OnDestroy() {
    // The quitting application keeps the instance for the shutdown's own closing calls.
    if (gInstance == this && !engine::Application::quitRequested()) gInstance = nullptr;
}

UIMgr::~UIMgr() {
    // Kept through a quit, the instance still ends with the manager's memory: a later run in the
    // same process must find no instance rather than a freed one.
    if (gInstance == this) gInstance = nullptr;
}

void UIMgr::InitNeedOpenUISoundDict() {
    static const char* const kNames[] = {
        "AsyncPvpUIPanel",
        "TrainingPanel",
        "AttackMutualPanel",
        "RobFirePanel",
        "CampaignUIPanel",
        "SnatchTreasureUI",
        "TaskPanel",
        "ChatPanel",
        "ClickHeadInfo",
        "GiftPackagesUIPanel",
        "NewChestUIPanel",
        "ShopPanel",
        "MailPanel",
        "SettingsPanel",
        "HeroDetailPanel",
        "FriendsPanel",
        "RankUIPanel",
        "NewHerosUIPanel",
        "EquipBuildUIPanel",
        "EquipMeltingUIPanel",
        "MagicPanel",
        "SoldierUpgradePanel",
        "AttackMutualPvpPanel",
        "MilitaryAwardPanel",
        "CampaignShopUIPanel",
        "WorldMapRoleListPanel",
        "GuildUIPanel",
        "WorldBossUIPanel",
        "ShopUIPanel",
        "BindPhoneUIPanel",
        "NewHeroDetailUIlPanel",
        "NewEquipBuildUIPanel",
        "SevenDaysUIPanel",
        "PersistentActivityUIPanel",
        "MineCheckPanel",
        "AttackMutualChoosePanel",
    };
    for (const char* name : kNames) m_NeedOpenUISoundDict[name] = true;
}

void UIMgr::PlayPanelSound(const std::string& uiName, int audioType) const {
    auto it = m_NeedOpenUISoundDict.find(uiName);
    if (it == m_NeedOpenUISoundDict.end() || !it->second) return;
    PlayUISound(audioType);
}

namespace {
constexpr int kUserGuideDialogDepth = 6666;

bool TutorialFront(bool bringToFrontInUserGuide) {
    return bringToFrontInUserGuide && PanelHooks::TutorialCameraShowing && PanelHooks::TutorialCameraShowing();
}
}  // namespace

void UIMgr::ShowDialog(std::string_view text, PromptHandler okHandler, std::any param, bool showCancel,
                       PromptHandler cancelHandler, std::optional<std::string> okStr,
                       std::optional<std::string> cancenStr, bool bringToFrontInUserGuide, bool fixDepth, int depth) {
    if (!okHandler && !cancelHandler && !showCancel && !okStr && !cancenStr) {
        ShowWordTips(text);
        return;
    }
    if (TutorialFront(bringToFrontInUserGuide)) {
        depth = kUserGuideDialogDepth;
        fixDepth = true;
    }
    engine::Transform* panel = OpenUI("SystemInfoPanel", false, {}, fixDepth, depth);
    if (!panel) return;
    if (auto* dialog = panel->gameObject()->GetComponent<SystemInfoPanel>())
        dialog->Init(std::string(text), std::move(okHandler), std::move(param), okStr, showCancel,
                     std::move(cancelHandler), cancenStr);
    if (TutorialFront(bringToFrontInUserGuide))
        CommonUtils::SetLayer(panel->gameObject(), engine::LayerMask::NameToLayer("UserGuide"));
}

void UIMgr::ShowDialog(std::string_view text, PromptHandler okHandler, std::any param, bool showCancel, bool fixDepth,
                       int depth) {
    ShowDialog(text, std::move(okHandler), std::move(param), showCancel, PromptHandler{}, std::nullopt, std::nullopt,
               false, fixDepth, depth);
}

void UIMgr::ShowDialog(std::string_view text, PromptHandler okHandler, std::any param, bool showCancel,
                       std::optional<std::string> okStr, std::optional<std::string> cancelStr, bool fixDepth,
                       int depth) {
    ShowDialog(text, std::move(okHandler), std::move(param), showCancel, PromptHandler{}, std::move(okStr),
               std::move(cancelStr), false, fixDepth, depth);
}

void UIMgr::ShowDialog(std::string_view text, PromptHandler okHandler, std::string okStr, bool fixDepth, int depth) {
    ShowDialog(text, std::move(okHandler), std::any{}, false, PromptHandler{}, std::move(okStr), std::nullopt, false,
               fixDepth, depth);
}

void UIMgr::RaiseDepthChanged() {
    if (!m_OnPanelDepthChanged.Empty()) m_OnPanelDepthChanged();
}

// ---- opening and closing ----------------------------------------------------------------------

engine::Transform* UIMgr::OpenUI(std::string_view uiName, bool effect, std::string_view openStye,
                                 bool fixDepth, int depth) {
    (void)effect;
    if (uiName.empty()) return nullptr;
    const std::string name(uiName);
    if (!JudgeFuncNotLimit(name)) {
        // A lock row naming the tip panel itself would otherwise recurse without end.
        if (name != kWordTipsPanel) ShowWordTips(XmlFile::Instance().GetText("function_not_over"));
        return nullptr;
    }
    // A panel opening over the fight-value show hides its rise effect.
    if (PanelHooks::PanelOpening) PanelHooks::PanelOpening();

    engine::Transform* panel = GetOpenUI(name);
    widgets::TweenPosition* slide = nullptr;
    if (panel) {
        // An open panel only moves to the front: no new instance, no slide, no sound.
        for (auto it = allOpendUIList.begin(); it != allOpendUIList.end(); ++it) {
            if (it->get() == panel) {
                allOpendUIList.erase(it);
                break;
            }
        }
    } else {
        if (!uiCamera) {
            Logger::LogError("UIMgr has no UI camera to open " + name + " under");
            return nullptr;
        }
        engine::GameObject* prefab = engine::Resources::Load("UI/Panel/" + name);
        if (!prefab) {
            Logger::Log("can't find ui : " + name);
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(prefab, uiCamera.get());
        go->set_name(name);
        panel = go->transform();
        const float z = kFirstPanelZ - kPanelZStep * static_cast<float>(allOpendUIList.size());
        panel->set_localPosition(engine::Vector3(0.0f, 0.0f, z));
        panel->set_localScale(engine::Vector3::one);
        // Only registered behaviours can be added; content-only panels have none.
        if (!go->GetComponent(name) && engine::ComponentRegistry::Find(name)) go->AddComponent(name);

        // Fit the background: the root's own AutoFitBG, else every active one below it.
        if (auto* fit = go->GetComponent<AutoFitBG>()) {
            fit->Scale();
        } else {
            for (AutoFitBG* part : go->GetComponentsInChildren<AutoFitBG>()) part->Scale();
        }

        if (openStye == kLeftToCenter || openStye == kRightToCenter) {
            engine::Transform* texture = nullptr;
            for (engine::Transform* child : panel->children()) {
                if (child->gameObject()->name() == "Texture") {
                    texture = child;
                    break;
                }
            }
            backgroundUI = texture ? texture->gameObject() : nullptr;
            if (texture) {
                texture->gameObject()->SetActive(false);
                widgets::TweenAlpha::Begin(texture->gameObject(), kBackgroundFadeSeconds, 0.0f);
            }
            panel->set_localPosition(
                engine::Vector3(openStye == kLeftToCenter ? -kSlideStartX : kSlideStartX, 0.0f, 0.0f));
            slide = widgets::TweenPosition::Begin(go, kSlideSeconds, engine::Vector3::zero);
            Invoke(&UIMgr::SetBgTextureVisible, kBackgroundDelay);
        }
        PlayPanelSound(name, kAudioTypeOpenUI);
    }

    allOpendUIList.push_back(panel);
    if (fixDepth) {
        if (widgets::UIPanel* root = RootPanel(panel)) root->set_depth(depth);
        ResetUiZ(allOpendUIList.size() - 1, slide);
    } else {
        ResetUIDepth(slide);
    }
    return panel;
}

void UIMgr::ResetUIDepth(widgets::TweenPosition* tween) {
    for (size_t i = 0; i < allOpendUIList.size(); ++i) {
        engine::Transform* entry = allOpendUIList[i].get();
        if (!entry) continue;
        engine::GameObject* go = entry->gameObject();
        widgets::UIPanel* root = RootPanel(entry);
        if (root && !go->GetComponent<DontResetUIDepth>() && root->depth() < kKeepDepthFrom) {
            const int band = static_cast<int>(i) * PANEL_DEPTH_SPACE;
            for (widgets::UIPanel* p : go->GetComponentsInChildren<widgets::UIPanel>(true)) {
                p->set_depth(band + p->depth() % PANEL_DEPTH_SPACE);  // remainder keeps the sign
                engine::GameObject* owner = p->gameObject();
                if (owner->GetComponent<widgets::UIScrollView>() && owner->activeInHierarchy()) {
                    // A scroll view lays out its panel again when it comes back.
                    owner->SetActive(false);
                    owner->SetActive(true);
                }
            }
        }
        ResetUiZ(i, tween);
    }
    RaiseDepthChanged();
}

void UIMgr::ResetUiZ(size_t index, widgets::TweenPosition* tween) {
    if (index >= allOpendUIList.size()) return;
    engine::Transform* entry = allOpendUIList[index].get();
    widgets::UIPanel* root = RootPanel(entry);
    if (!root) return;
    const float z = static_cast<float>(-PANEL_Z_SPACE_FACTOR * root->depth());
    engine::Vector3 p = entry->localPosition();
    entry->set_localPosition(engine::Vector3(p.x, p.y, z));
    // The slide ends where the depth pass put the panel.
    if (tween && index + 1 == allOpendUIList.size()) tween->to.z = z;
}

void UIMgr::CloseUI(std::string_view uiName) {
    for (auto it = allOpendUIList.begin(); it != allOpendUIList.end(); ++it) {
        engine::Transform* entry = it->get();
        if (!entry) continue;
        engine::GameObject* go = entry->gameObject();
        if (go->name() != uiName) continue;
        // Out of the list first: the closing hook may open or close panels.
        allOpendUIList.erase(it);
        PlayPanelSound(go->name(), kAudioTypeCloseUI);
        if (PanelHooks::PanelClosing) PanelHooks::PanelClosing(go);
        engine::Destroy(go);
        QlxGC::GcAll();
        break;
    }
    RaiseDepthChanged();
}

void UIMgr::CloseAllUI() {
    std::vector<engine::Ref<engine::Transform>> kept;
    const std::vector<engine::Ref<engine::Transform>> open = Snapshot();  // the closing hook may change the list
    for (const auto& entry : open) {
        engine::Transform* t = entry.get();
        if (!t) continue;  // already gone: nothing to keep
        if (t->gameObject()->name() == kLoadingPanel) {
            kept.push_back(entry);
        } else {
            if (PanelHooks::PanelClosing) PanelHooks::PanelClosing(t->gameObject());
            engine::Destroy(t->gameObject());
        }
    }
    allOpendUIList = std::move(kept);
    QlxGC::GcAll();
    RaiseDepthChanged();
}

// ---- hiding -----------------------------------------------------------------------------------

// The walks below go over a copy: a panel's OnEnable or OnDisable may open or close panels.
std::vector<engine::Ref<engine::Transform>> UIMgr::Snapshot() const {
    return allOpendUIList;
}

void UIMgr::ShowUI(std::string_view uiName) {
    for (const auto& entry : Snapshot()) {
        if (entry && entry->gameObject()->name() == uiName) entry->gameObject()->SetActive(true);
    }
}

void UIMgr::HideUI(std::string_view uiName) {
    for (const auto& entry : Snapshot()) {
        if (entry && entry->gameObject()->name() == uiName) entry->gameObject()->SetActive(false);
    }
}

void UIMgr::HideAllUIExcept(std::string_view strException) {
    std::vector<std::string_view> names;
    size_t start = 0;
    while (true) {
        size_t comma = strException.find(',', start);
        names.push_back(strException.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    for (const auto& entry : Snapshot()) {
        if (!entry) continue;
        const std::string& name = entry->gameObject()->name();
        bool excepted = false;
        for (std::string_view n : names) excepted = excepted || n == name;
        if (!excepted) entry->gameObject()->SetActive(false);
    }
    RaiseDepthChanged();
}

void UIMgr::ShowAllUI() {
    for (const auto& entry : Snapshot()) {
        if (entry) entry->gameObject()->SetActive(true);
    }
    RaiseDepthChanged();
}

// ---- queries ----------------------------------------------------------------------------------

engine::Transform* UIMgr::GetOpenUI(std::string_view uiName) const {
    for (auto it = allOpendUIList.rbegin(); it != allOpendUIList.rend(); ++it) {
        engine::Transform* t = it->get();
        if (t && t->gameObject()->name() == uiName) return t;
    }
    return nullptr;
}

bool UIMgr::IsUIInFront(std::string_view strPanelName) const {
    int maxDepth = 0;
    int panelDepth = 0;
    for (size_t i = 0; i < allOpendUIList.size(); ++i) {
        engine::Transform* t = allOpendUIList[i].get();
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        widgets::UIPanel* root = RootPanel(t);
        if (!root) continue;
        const int d = root->depth();
        if (i == 0 || d > maxDepth) maxDepth = d;
        if (t->gameObject()->name() == strPanelName) panelDepth = d;
    }
    return maxDepth == panelDepth;
}

bool UIMgr::SetInvisibleCameraOnOff(bool isActive) {
    if (!m_InvisibleCamera) return false;
    m_InvisibleCamera->SetActive(isActive);
    return true;
}

// ---- tips -------------------------------------------------------------------------------------

void UIMgr::ShowWordTips(std::string_view text) {
    engine::Transform* t = OpenUI(kWordTipsPanel);
    if (!t) return;
    if (auto* tips = t->gameObject()->GetComponent<SystemInfoWordTipsPanel>()) tips->Init(text, true);
}

// ---- function locks ---------------------------------------------------------------------------

void UIMgr::InitFuncLimitDic() {
    const XmlFile& store = XmlFile::Instance();
    for (int n = kFirstFuncLimitRow; n <= kLastFuncLimitRow; ++n) {
        const BaseInfo* row = store.GetBaseInfo("Condition" + std::to_string(n));
        if (!row) continue;
        const std::string& amount = row->Amount;
        const size_t sep = amount.find('_');
        if (sep == std::string::npos || amount.find('_', sep + 1) != std::string::npos) continue;
        funcLimitDic[amount.substr(0, sep)] = amount.substr(sep + 1) == "1";
    }
}

bool UIMgr::JudgeFuncNotLimit(std::string_view uiName) const {
    auto it = funcLimitDic.find(std::string(uiName));
    return it == funcLimitDic.end() || it->second;
}

// ---- hooks ------------------------------------------------------------------------------------

void UIMgr::Update() {
    if (!uiCamera) return;
    if (!camera) camera = uiCamera->gameObject()->GetComponent<widgets::UICamera>();
    // Touches arrive as the primary pointer; a mouse counts as well.
    const widgets::UICamera::MouseOrTouch* touch = widgets::UICamera::GetTouch(0);
    if (!touch || !touch->isDown) touch = widgets::UICamera::GetTouch(-1);
    const bool down = touch && touch->isDown;
    if (down && !pointerWasDown_ && clickEffect_Res && camera) {
        if (clickEffect) engine::Destroy(clickEffect.get());
        const engine::Vector3 world = camera->ScreenToWorldPoint(touch->pos);
        engine::GameObject* fx = engine::Instantiate(clickEffect_Res.get(), uiCamera.get());
        fx->transform()->set_localScale(engine::Vector3::one);
        fx->transform()->set_position(engine::Vector3(world.x, world.y, 0.0f));
        engine::Vector3 local = fx->transform()->localPosition();
        fx->transform()->set_localPosition(engine::Vector3(local.x, local.y, kClickEffectZ));
        // Drawn after every widget, so the effect shows on top of the touched panel.
        for (engine::Transform* child : fx->transform()->children())
            child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = kClickEffectRenderQueue;
        clickEffect = fx;
    } else if (!down && pointerWasDown_ && clickEffect) {
        engine::Destroy(clickEffect.get());
        clickEffect = nullptr;
    }
    pointerWasDown_ = down;
}

void UIMgr::SetBgTextureVisible() {
    if (engine::GameObject* bg = backgroundUI.get()) {
        bg->SetActive(true);
        widgets::TweenAlpha::Begin(bg, kBackgroundFadeInSeconds, 1.0f);
    }
    backgroundUI = nullptr;
}

}  // namespace game
