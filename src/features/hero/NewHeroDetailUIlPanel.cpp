/*
 * Drives the detail screen of one hero: a model card with paging, four tabs (awakening, skills,
 * fetters, closeness) and an attribute overlay, all fed from the one record held in heroInfoRe.
 * Init binds the prefab's children once, then fetches the owned record or makes a preview, fills
 * the card, the equipment slots and the awakening rows, and opens the requested tab. The slots
 * have to be filled before the bonus lines, which read the worn state back from the slot cells.
 * Fetters, closeness and the overlay are built when first shown and again after paging clears
 * their flags. Button handlers check the tables and the bag first and leave the actual change to
 * HeroMsgSender or to another screen.
 */
#include "features/hero/NewHeroDetailUIlPanel.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "audio/AudioManager.h"
#include "city/SceneMain.h"
#include "core/CommonUtils.h"
#include "core/NumberFormat.h"
#include "features/hero/HeroBreakUIPanel.h"
#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/HeroQualityColour.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/HeroSoulPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/shop/activities/AnimationPlayOnce.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/ItemTablesCompose.h"
#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Tweens.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/CommonProperty.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/GameRulesUI.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewHeroDetailUIlPanel);

namespace {

// Points at the panel that woke last and owns nothing. get_Instance filters out a destroyed panel,
// and OnDestroy clears the pointer only while it still refers to the panel going away.
NewHeroDetailUIlPanel* gInstance = nullptr;

// Played by ShowTab and the next-awakening preview only while the target panel is inactive, so
// choosing the tab already open stays silent.
constexpr int32_t kSoundChangePage = 200005;
constexpr int32_t kSoundPopUp = 200067;
// Besides closing the next-awakening preview, this sound also goes with the two buttons that lead
// to the sources of stones and break materials.
constexpr int32_t kSoundClose = 200068;
// The function number whose opening level gates the closeness tab in ShowTab.
constexpr uint8_t kClosenessFunction = 15;
constexpr const char* kLog = "NewHeroDetailUIlPanel: ";

void Sound(int32_t id) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(id);
}

// Both overloads accept null, so a child the prefab lacks turns the call into a no-op instead of a
// crash.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
// Reads the object's own switch, not the state of its parents: a panel that is on under a hidden
// parent still counts as active. SkillPanelShown asks the stricter question.
bool Active(engine::Transform* t) { return t && t->gameObject()->activeSelf(); }

// Null in gives null out, and so does a path that isn't found, so calls can be nested without a
// check at each level.
engine::GameObject* Child(engine::GameObject* go, const char* path) {
    if (!go) return nullptr;
    engine::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
// Null covers three cases alike: no object, no child at the path, or a child without a T.
template <class T>
T* ChildAs(engine::GameObject* go, const char* path) {
    engine::GameObject* c = Child(go, path);
    return c ? c->GetComponent<T>() : nullptr;
}

// Turns 0 to 255 channels into the engine's 0 to 1 range with full opacity; 205 becomes about
// 0.804.
engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }


std::string Text(const std::string& key) { return XmlFile::Instance().GetText(key); }

// A piece the bag can put on now: a piece of that number, or a stack of at least one.
bool CanWear(int32_t no) {
    // Single pieces and stacks are looked up separately, so both are asked. A stack record whose
    // count has dropped to 0 does not count as wearable.
    const BagItemData& bag = BagItemData::Instance();
    if (bag.GetEquipDetailByNo(no)) return true;
    const BagItemRe* stack = bag.GetBagItemByNo(no);
    return stack && stack->getItemNum() >= 1;
}

engine::BoxCollider* ColliderOf(engine::GameObject* go) { return go ? go->GetComponent<engine::BoxCollider>() : nullptr; }

// The attribute fields in declaration order, the percentage fields after them.
#define HERO_DETAIL_FIELDS(X)                                                                                          \
    X(Force) X(Intelligence) X(Troops) X(Hp) X(Ad) X(Attack) X(AttackAvo) X(MagicAttack) X(MagicAvo) X(Crit) X(CritAvo) \
    X(SkillCrit) X(SkillCritAvo) X(IgnorAttackAvo) X(IgnorMagicAvo) X(Miss) X(Hit) X(Speed) X(CutCD) X(HpBack)       \
    X(CureUp) X(AttackSpeed) X(AttackDef) X(MagicDef) X(AttackRange) X(Radius) X(LookRange) X(BulletSpeed) X(CritMore) \
    X(CritLess) X(SoldierHP) X(BreakSoldierDef)
// Each entry must be a member of CommonProperty, and its spelling is data too: the name is turned
// into a string and appended to "NewHero_" to find the label text, so PForce is looked up as
// "NewHero_PForce". Renaming an entry therefore changes the text key.
#define HERO_DETAIL_PFIELDS(X)                                                                                         \
    X(PForce) X(PIntelligence) X(PTroops) X(PHp) X(PAd) X(PAttack) X(PAttackAvo) X(PMagicAttack) X(PMagicAvo) X(PCrit)  \
    X(PCritAvo) X(PSkillCrit) X(PSkillCritAvo) X(PIgnorAttackAvo) X(PIgnorMagicAvo) X(PMiss) X(PHit) X(PSpeed)         \
    X(PCutCD) X(PHpBack) X(PCureUp) X(PAttackSpeed) X(PAttackDef) X(PMagicDef) X(PAttackRange) X(PRadius)              \
    X(PLookRange) X(PBulletSpeed) X(PCritMore) X(PCritLess) X(PSoldierHP) X(PBreakSoldierDef)

// One attribute in a form that can be listed. The double serves comparisons for every numeric
// type, while floatValue keeps the original float so that formatting does not go through a widened
// value. The name points at a string literal, so nothing has to own it.
struct FieldValue {
    const char* name;
    double value;
    bool isFloat;
    float floatValue;
};

// Picks the branch by the member's type at compile time. The braces forbid narrowing, so a member
// of type double in CommonProperty would stop the build here rather than lose precision silently.
template <class V>
FieldValue Make(const char* name, V v) {
    if constexpr (std::is_floating_point_v<V>) return {name, static_cast<double>(v), true, v};
    else return {name, static_cast<double>(v), false, 0.0f};
}

// The order of the result is relied on: InitDetailData gives the first three entries (Force,
// Intelligence, Troops) their own look, and GetEquipActivePropertyNameValue takes the first
// positive entry. Percentage fields come after all plain ones, so leaving them out does not shift
// any index.
std::vector<FieldValue> Fields(const CommonProperty& p, bool withPercent) {
    std::vector<FieldValue> out;
#define HERO_DETAIL_ADD(f) out.push_back(Make(#f, p.f));
    HERO_DETAIL_FIELDS(HERO_DETAIL_ADD)
    if (withPercent) {
        HERO_DETAIL_PFIELDS(HERO_DETAIL_ADD)
    }
#undef HERO_DETAIL_ADD
    return out;
}

// Integer members print without a decimal part; only members declared as floating point go through
// FormatFloat.
std::string ValueText(const FieldValue& f) {
    return f.isFloat ? FormatFloat(f.floatValue) : std::to_string(static_cast<long long>(f.value));
}

}  // namespace

// ---- recording ------------------------------------------------------------------------------

NewHeroDetailUIlPanel::Step::Step(NewHeroDetailUIlPanel* p, std::string name) : panel(p) {
    // The name is recorded before the depth rises, so an outermost call is noted and whatever it
    // calls is not. InitCardData called on its own leaves "InitCardData()" in calls, while the
    // RefershHeroStar and SetAwakenButton inside it run at depth 1 and leave nothing. An empty
    // name records nothing but still silences the calls below.
    if (!name.empty()) panel->Record(std::move(name));
    ++panel->depth_;
}
// Lowering the depth in the destructor keeps the count balanced on every early return of the
// method that holds the Step.
NewHeroDetailUIlPanel::Step::~Step() { --panel->depth_; }

void NewHeroDetailUIlPanel::Record(std::string call) {
    if (depth_ == 0) calls.push_back(std::move(call));
}

// ---- opening and binding --------------------------------------------------------------------

NewHeroDetailUIlPanel* NewHeroDetailUIlPanel::get_Instance() {
    // A panel can be destroyed before OnDestroy has cleared the pointer, so the destroyed state is
    // tested as well as null.
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void NewHeroDetailUIlPanel::Awake() {
    // The latest panel to wake wins. An older one that is destroyed afterwards leaves this pointer
    // alone, because OnDestroy compares before clearing.
    gInstance = this;
    SubscribeSkillCountdowns();
}

// Needs the whole parent chain to be on, unlike Active, so it is also false while the screen
// itself is hidden.
bool NewHeroDetailUIlPanel::SkillPanelShown() const {
    return skillPanel && skillPanel->gameObject()->activeInHierarchy();
}

// Without a record the quality is 0, which callers then use as an ordinary key into the tables.
uint8_t NewHeroDetailUIlPanel::Quality() const { return heroInfoRe ? heroInfoRe->getQuality() : 0; }

// May be called again on the same panel: Page does so with another hero number. Everything that
// depends on the hero is refilled, while the bound children and the handlers stay.
void NewHeroDetailUIlPanel::Init(int32_t heroNo, std::string panelName) {
    ++initCount_;
    heroNo_ = heroNo;
    panelName_ = std::move(panelName);
    // The unnamed step keeps the fill methods below out of calls, since Init counts itself in
    // initCount_ instead.
    Step step(this, "");
    // Binding must happen only once. A second pass would append the stars to heroStarList again
    // and add every click handler twice, so that one click would run its handler two times.
    if (!isInitComponent) {
        isInitComponent = true;
        InitCompenent();
    }
    heroInfoRe = HeroData::Instance().GetHeroByHeroNo(heroNo);
    if (!heroInfoRe) {
        // A preview: level 1, the row's quality and stars, no id (nothing can be done to it).
        heroInfoRe = std::make_shared<HeroInfoRe>();
        heroInfoRe->setHeroNo(heroNo);
        heroInfoRe->setHeroLevel(1);
        // Without a Hero row the preview keeps the record's default quality and stars.
        if (const HeroInfo* row = XmlFile::Instance().GetHeroInfo(heroNo)) {
            heroInfoRe->setQuality(static_cast<uint8_t>(row->Color));
            heroInfoRe->setHeroStar(static_cast<uint8_t>(row->Star));
        }
    }
    // From here on heroInfoRe is set, which the fill methods require; each of them returns at once
    // on a null record.
    InitCardData();
    InitAwakeMateral();
    InitAwakeData();
    // The tab is opened after the record is in place because a tab that is built on first showing
    // reads heroInfoRe while it builds.
    ChangePanel(panelName_);
    ResetSkillPanelTips();
    CheckUserGuideTrigger();
}

// Collects every child by path. A missing one does not stop the binding: it is logged once, its
// reference stays empty, and the code using it tests for that.
void NewHeroDetailUIlPanel::InitCompenent() {
    engine::Transform* root = transform()->Find("RealPanel");
    realPanel = root;
    if (!root) herolog::Once("hero detail child", "RealPanel", std::string(kLog) + "the prefab has no \"RealPanel\"");
    // baseName serves only the log text and its key. When the base itself is missing, each path
    // under it is still logged under its own name.
    auto at = [](engine::Transform* base, const std::string& baseName, const std::string& path) -> engine::GameObject* {
        engine::Transform* t = base ? base->Find(path) : nullptr;
        if (!t) herolog::Once("hero detail child", baseName + "/" + path, std::string(kLog) + "the prefab has no \"" + baseName + "/" + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    auto tr = [&](engine::Transform* base, const std::string& baseName, const std::string& path) -> engine::Transform* {
        engine::GameObject* go = at(base, baseName, path);
        return go ? go->transform() : nullptr;
    };
    auto listener = [&](engine::Transform* base, const std::string& baseName, const std::string& path) -> widgets::UIEventListener* {
        engine::GameObject* go = at(base, baseName, path);
        return go ? widgets::UIEventListener::Get(go) : nullptr;
    };
    // The last parameter is a tag: callers pass a null pointer of the wanted type only so that T
    // can be deduced. An object that exists without the component is logged differently from an
    // object that does not exist.
    auto comp = [&]<class T>(engine::Transform* base, const std::string& baseName, const std::string& path, T*) -> T* {
        engine::GameObject* go = at(base, baseName, path);
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (go && !c)
            herolog::Once("hero detail component", baseName + "/" + path,
                          std::string(kLog) + "\"" + baseName + "/" + path + "\" lacks its component");
        return c;
    };
    // With numbered set, the children are fetched by the names "1" to "n", so entry i is child i +
    // 1 whatever the sibling order. The equipment slots depend on this, as entry i stands for
    // equipment type i + 1. A missing number leaves an empty entry instead of moving later ones
    // down. Without numbered, the sibling order is taken as it is.
    auto children = [&](engine::Transform* base, const std::string& baseName, const std::string& path, bool numbered) {
        std::vector<engine::Ref<engine::GameObject>> list;
        engine::GameObject* parent = at(base, baseName, path);
        if (!parent) return list;
        for (int k = 0; k < parent->transform()->childCount(); ++k) {
            if (numbered) list.emplace_back(at(parent->transform(), baseName + "/" + path, std::to_string(k + 1)));
            else list.emplace_back(parent->transform()->GetChild(k)->gameObject());
        }
        return list;
    };
    using L = widgets::UILabel;
    using S = widgets::UISprite;
    const std::string R = "RealPanel";
    awkaeningPanel = tr(root, R, "Info/AwakeningPanel");
    const std::string A = R + "/Info/AwakeningPanel";
    engine::Transform* aw = awkaeningPanel.get();
    acvtivityPropertyList = children(aw, A, "ActiveProperty", false);
    upStarSlider = comp(aw, A, "SliderStarStone", static_cast<widgets::UIProgressBar*>(nullptr));
    upLevelSprite = comp(aw, A, "UpLevelOrBreak/SpriteMoney", static_cast<S*>(nullptr));
    upBreakSprite = comp(aw, A, "UpLevelOrBreak/SpriteProp", static_cast<S*>(nullptr));
    upLevelOrBreakLable = comp(aw, A, "UpLevelOrBreak/LabelProgress", static_cast<L*>(nullptr));
    upStarBtn = listener(aw, A, "ButtonManage/UpStarBtn");
    upLevelBtn = listener(aw, A, "ButtonManage/UpLevelBtn");
    nextAwkenBtn = listener(aw, A, "ButtonManage/NextAwakenBtn");
    starFromBtn = listener(aw, A, "ButtonManage/StarStoneFromBtn");
    breakFromBtn = listener(aw, A, "ButtonManage/BreakMaterialFromBtn");
    cardPanel = tr(root, R, "Info/CardPanel");
    const std::string C = R + "/Info/CardPanel";
    engine::Transform* card = cardPanel.get();
    levelLabel = comp(card, C, "AwakenManage/LabelLv", static_cast<L*>(nullptr));
    nameLabel = comp(card, C, "AwakenManage/LabelName", static_cast<L*>(nullptr));
    fightValueLabel = comp(card, C, "LabelFightValue/LabelValue", static_cast<L*>(nullptr));
    colorLabel = comp(card, C, "AwakenManage/LabelColor", static_cast<L*>(nullptr));
    modelTexture = comp(card, C, "Card/Texture", static_cast<widgets::UITexture*>(nullptr));
    soldierSprite = comp(card, C, "AwakenManage/SpriteSoldier", static_cast<S*>(nullptr));
    awakenMaterialList = children(card, C, "AwakeMaterial", true);
    awkenMaterialStatusList = children(card, C, "EquipUpTips", true);
    for (const auto& star : children(card, C, "StarManage", false))
        heroStarList.emplace_back(star ? star->GetComponent<S>() : nullptr);
    detailBtn = listener(card, C, "ButtonManage/DetailBtn");
    awakenBtn = listener(card, C, "ButtonManage/AwakenBtn");
    preHerobtn = listener(card, C, "ButtonManage/PreHeroBtn");
    nextHeroBtn = listener(card, C, "ButtonManage/NextHeroBtn");
    colorSprite = comp(card, C, "AwakenManage/SpriteColor", static_cast<S*>(nullptr));
    labelAwkaenTips = comp(card, C, "LabelAwakenTip", static_cast<L*>(nullptr));
    nextAwakenAddPanel = tr(root, R, "Info/NextAwakenAddPanel");
    const std::string N = R + "/Info/NextAwakenAddPanel";
    nextAwakenObjList = children(nextAwakenAddPanel.get(), N, "AwakenMaterial", false);
    closeNextAwakenAddPanelBtn = listener(nextAwakenAddPanel.get(), N, "ButtonClose");
    nextAwakenLevelLabel = comp(nextAwakenAddPanel.get(), N, "LabelAwakenLevel", static_cast<L*>(nullptr));
    skillPanel = tr(root, R, "Info/SkillPanel");
    const std::string K = R + "/Info/SkillPanel";
    skillObj = at(skillPanel.get(), K, "SkillObj");
    skillObjGrid = comp(skillPanel.get(), K, "ScrollViewSkill/GridSkill", static_cast<widgets::UIGrid*>(nullptr));
    buySkillPointBtn = listener(skillPanel.get(), K, "ButtonBuySkillPoint");
    labelRemainTime = comp(skillPanel.get(), K, "LabelReaminTime", static_cast<L*>(nullptr));
    labelBackPointReaminTime = comp(skillPanel.get(), K, "LabelLessPoint/LabelBackPointReaminTime", static_cast<L*>(nullptr));
    labelSkillPoint = comp(skillPanel.get(), K, "LabelLessPoint", static_cast<L*>(nullptr));
    labelFullPoint = comp(skillPanel.get(), K, "LabelFullPoint", static_cast<L*>(nullptr));
    fetterPanel = tr(root, R, "Info/FetterPanel");
    const std::string F = R + "/Info/FetterPanel";
    fetterObj = at(fetterPanel.get(), F, "FetterObj");
    fetterObjGrid = at(fetterPanel.get(), F, "GridFetterDetail");
    closelyPanel = tr(root, R, "Info/CloselyPanel");
    const std::string Y = R + "/Info/CloselyPanel";
    closelyObj = at(closelyPanel.get(), Y, "CloselyObj");
    closelyObjGrid = comp(closelyPanel.get(), Y, "ScrollViewCloselyLv/GridCloselyLv", static_cast<widgets::UIGrid*>(nullptr));
    closelyPropObj = at(closelyPanel.get(), Y, "CloselyAdd/PropObj");
    closelyPropObjGrid = at(closelyPanel.get(), Y, "CloselyAdd/ScrollView/GridProp");
    closelySlider = comp(closelyPanel.get(), Y, "CloselyAdd/SliderClosely", static_cast<widgets::UIProgressBar*>(nullptr));
    onekeyBtn = listener(closelyPanel.get(), Y, "CloselyAdd/ButtonOneKey");
    labelCloseValue = comp(closelyPanel.get(), Y, "LabelCloseValue", static_cast<L*>(nullptr));
    detailPanel = tr(root, R, "Info/DetailPanel");
    const std::string D = R + "/Info/DetailPanel";
    propertyObj = at(detailPanel.get(), D, "PropertyObj");
    propertyObjGrid = comp(detailPanel.get(), D, "ScrollViewDetail/GridDetail", static_cast<widgets::UIGrid*>(nullptr));
    detailPanelCloseBtn = listener(detailPanel.get(), D, "ButtonClose");
    awkaeningPanelBtn = listener(root, R, "Info/ToggleGrid/AwakeningButton");
    skillPanelBtn = listener(root, R, "Info/ToggleGrid/SkillButton");
    fetterPanelBtn = listener(root, R, "Info/ToggleGrid/FetterButton");
    closelyPanelBtn = listener(root, R, "Info/ToggleGrid/CloselyButton");
    closeBtn = listener(root, R, "Info/ButtonClose");
    rulesBtn = listener(root, R, "Info/ButtonRules");
    // The card's texture doubles as the input area: its listener receives the drags that turn the
    // model and the clicks that play its animation.
    if (modelTexture) rotationHeroModel = widgets::UIEventListener::Get(modelTexture->gameObject());
    effectParent = at(root, R, "Info/Effect");
    tipsLabel = comp(root, R, "Info/TipsPanel/LabelTips", static_cast<L*>(nullptr));

    // The model camera of the city, else of the world map.
    engine::GameObject* camera = nullptr;
    if (SceneMain* city = SceneMain::Instance()) camera = city->newModelCamera.get();
    else if (WorldMapMain* map = WorldMapMain::Instance()) camera = map->GetModelCameraObj();
    // This screen switches the shared camera on with its "Plane". Only "Card" is kept, as the
    // parent under which setHeroModel places the hero's model.
    if (camera) {
        if (engine::Transform* plane = camera->transform()->Find("Plane")) plane->gameObject()->SetActive(true);
        camera->SetActive(true);
        if (engine::Transform* c = camera->transform()->Find("Card")) cardObj = c->gameObject();
    }
    // Without cardObj the model methods return early: setHeroModel, the drag handler and the click
    // handler all test it, and the rest of the screen works on.
    if (!cardObj) herolog::Once("hero detail camera", "", std::string(kLog) + "no model camera with a \"Card\": the card shows no model");
    // Must follow the binding, because Clicks passes over a null listener without a word and a
    // button bound later would stay dead.
    InitEventListener();
}

void NewHeroDetailUIlPanel::InitEventListener() {
    using P = NewHeroDetailUIlPanel;
    // Depth changes are observed as well, so that effects can be switched off while another screen
    // covers this one. The flag remembers whether the handler was really added, since the manager
    // may be absent.
    Clicks(true);
    if (UIMgr* mgr = UIMgr::Instance()) {
        mgr->m_OnPanelDepthChanged += UIMgr::OnPanelDepthChanged::Handler(this, &P::OnUIDepthChangedEvent);
        depthSubscribed_ = true;
    }
}

// Adds or withdraws the click handlers of the screen's buttons: one list for both.
void NewHeroDetailUIlPanel::Clicks(bool add) {
    using P = NewHeroDetailUIlPanel;
    // Adding and removing build the same pair of object and method, which is how the removal finds
    // the handler that was added. A button wired anywhere else would not be withdrawn by
    // UnEventListener.
    auto click = [this, add](widgets::UIEventListener* l, void (P::*h)(engine::GameObject*)) {
        if (!l) return;
        if (add)
            l->onClick += {this, h};
        else
            l->onClick -= {this, h};
    };
    click(awakenBtn.get(), &P::OnAwkaeningOPHandle);
    click(awkaeningPanelBtn.get(), &P::OnAwkaeningPanelHandle);
    click(skillPanelBtn.get(), &P::OnSkillPanelHandle);
    click(fetterPanelBtn.get(), &P::OnFetterPanelHandle);
    click(closelyPanelBtn.get(), &P::OnCloselyPanelHandle);
    click(closeBtn.get(), &P::OnCloseHandle);
    click(breakFromBtn.get(), &P::OnBreakPropFromHandle);
    click(detailBtn.get(), &P::OnDetailHandle);
    click(upLevelBtn.get(), &P::OnUPgradeLvHandle);
    click(detailPanelCloseBtn.get(), &P::OnCloseDetailPanelHandle);
    click(rulesBtn.get(), &P::OnRulesHandle);
    // onDrag passes a movement along with the object, so its handler has another signature and
    // cannot go through the click helper.
    if (rotationHeroModel) {
        if (add)
            rotationHeroModel->onDrag += {this, &P::OnDragHandler};
        else
            rotationHeroModel->onDrag -= {this, &P::OnDragHandler};
    }
    click(rotationHeroModel.get(), &P::OnHeroClickHandler);
    click(preHerobtn.get(), &P::OnPreHeroHandle);
    click(nextHeroBtn.get(), &P::OnNextHeroHandle);
    click(upStarBtn.get(), &P::OnUpStarHandle);
    click(nextAwkenBtn.get(), &P::OnNextAwakenHandle);
    click(closeNextAwakenAddPanelBtn.get(), &P::OnCloseNextAwakenAddPanelHandle);
    click(starFromBtn.get(), &P::OnStoneFromHandle);
    click(buySkillPointBtn.get(), &P::OnBuySkillPointHandle);
    click(onekeyBtn.get(), &P::OnOnekeyHandle);
}

void NewHeroDetailUIlPanel::UnEventListener() {
    using P = NewHeroDetailUIlPanel;
    // The depth flag is cleared at the end, so a second call does not remove the manager's handler
    // again.
    Clicks(false);
    if (depthSubscribed_)
        if (UIMgr* mgr = UIMgr::Instance())
            mgr->m_OnPanelDepthChanged -= UIMgr::OnPanelDepthChanged::Handler(this, &P::OnUIDepthChangedEvent);
    depthSubscribed_ = false;
}

void NewHeroDetailUIlPanel::OnDestroy() {
    // Comes before the quit test, so the pointer is cleared on shutdown too.
    if (gInstance == this) gInstance = nullptr;
    // When the application is quitting, the rest is skipped and no listener, manager or render
    // texture is touched.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    UnEventListener();
    acvtivityPropertyList.clear();
    awakenMaterialList.clear();
    awkenMaterialStatusList.clear();
    heroStarList.clear();
    nextAwakenObjList.clear();
    model = nullptr;
    cardObj = nullptr;
    // A panel destroyed before its first Init has bound nothing and shown no model, so it releases
    // no render texture.
    if (isInitComponent) CommonUtilsDisplay::ReleaseRenderTexture(true);
    // Drops the tip's delayed steps, which would otherwise still be pending for a panel that is
    // going away.
    CancelInvoke();
}

// Swaps the record and redraws nothing; the caller refreshes the parts it needs. heroNo_ stays as
// it was, so the new record has to belong to the same hero: names, stars and materials are looked
// up by heroNo_, while level, quality and star count come from the record.
void NewHeroDetailUIlPanel::SetHeroInfoRe(std::shared_ptr<HeroInfoRe> info) {
    Record("SetHeroInfoRe()");
    heroInfoRe = std::move(info);
}

// ---- the card -------------------------------------------------------------------------------

void NewHeroDetailUIlPanel::InitCardData() {
    // Fills the card from two sources, the record for level and fight value and the tables for
    // name, soldier type and quality. A missing row leaves the widgets it feeds as they were.
    Step step(this, "InitCardData()");
    if (!heroInfoRe) return;
    setHeroModel();
    if (levelLabel) levelLabel->set_text("Lv:" + std::to_string(heroInfoRe->getHeroLevel()));
    if (fightValueLabel) fightValueLabel->set_text(std::to_string(heroInfoRe->getFightValue()));
    const XmlFile& tables = XmlFile::Instance();
    if (const HeroInfo* row = tables.GetHeroInfo(heroNo_)) {
        if (nameLabel) nameLabel->set_text(row->Name);
        if (soldierSprite) {
            soldierSprite->set_spriteName("soldier_" + std::to_string(row->Type));
            soldierSprite->MakePixelPerfect();
        }
    }
    const uint8_t q = Quality();
    if (const HeroUpCostInfo* cost = tables.GetHeroUpCostInfo(q)) {
        // The colour code opens a tinted stretch of label text and "[-]" closes it. A colour
        // without a code leaves the label alone, while the sprite is still set.
        if (const char* code = HeroQualityColourCode(cost->Colour); code && colorLabel) colorLabel->set_text(code + cost->Name + "[-]");
        if (colorSprite) colorSprite->set_spriteName("juexing_" + std::to_string(cost->Colour));
    }
    if (labelAwkaenTips) {
        // The tip names the hero level the next quality asks for: a next row with LevelLimit 40
        // passes "40" into the text. At the highest quality there is no next row and the tip is
        // hidden.
        const HeroUpCostInfo* next = tables.GetHeroUpCostInfo(static_cast<uint8_t>(q + 1));
        labelAwkaenTips->gameObject()->SetActive(next != nullptr);
        if (next) labelAwkaenTips->set_text(tables.GetText("NewHero_Awaken_Open", {std::to_string(next->LevelLimit)}));
    }
    // Also writes the fight value again, because a star-up refreshes through this method alone.
    RefershHeroStar();
    SetAwakenButton();
}

// The model under "Card" is recognised by its name, the hero number. Calling Init again for the
// same hero therefore keeps the model and the way it has been turned.
void NewHeroDetailUIlPanel::setHeroModel() {
    if (!cardObj) return;
    engine::Transform* card = cardObj->transform();
    if (card->Find(std::to_string(heroNo_))) return;  // already shown
    if (card->childCount() > 0) {
        engine::GameObject* old = card->GetChild(0)->gameObject();
        // Detached before it is destroyed, so the card's child count and GetChild(0) stop seeing
        // the old model at once, even if the destruction takes effect later.
        old->transform()->SetParent(nullptr);
        engine::Destroy(old);
    }
    // This is only the drag handler's cached transform. Clearing it makes the next drag pick up
    // the new child.
    model = nullptr;
    engine::GameObject* built =
        CommonUtilsDisplay::CreateHeroModel(heroNo_, card, true, CommonUtilsDisplay::UIPanelType::HERODETAIL, nullptr, false);
    if (!built)
        herolog::Once("hero detail model", std::to_string(heroNo_),
                      std::string(kLog) + "hero " + std::to_string(heroNo_) + " has no model: the card shows none");
    CommonUtilsDisplay::SetTexture(modelTexture.get());
}

void NewHeroDetailUIlPanel::RefreshFightValue() {
    Record("RefreshFightValue()");
    // Only the number changes. The record must already hold the new fight value, as nothing is
    // recalculated here.
    if (heroInfoRe && fightValueLabel) fightValueLabel->set_text(std::to_string(heroInfoRe->getFightValue()));
}

// ---- tabs -----------------------------------------------------------------------------------

void NewHeroDetailUIlPanel::ChangePanel(const std::string& panelName) {
    // The names are those of the panel objects in the prefab, which lets Page pass back the name
    // of the panel it found open. An empty or unknown name opens the awakening tab.
    if (panelName == "SkillPanel") OnSkillPanelHandle(nullptr);
    else if (panelName == "FetterPanel") OnFetterPanelHandle(nullptr);
    else if (panelName == "CloselyPanel") OnCloselyPanelHandle(nullptr);
    else if (panelName == "DetailPanel") OnDetailHandle(nullptr);
    else OnAwkaeningPanelHandle(nullptr);
}

// Dresses one tab button as chosen or not: background, label colour with outline, and icon. status
// is the background sprite and labelStatus selects everything else, so the two have to agree.
void NewHeroDetailUIlPanel::CheckButton(widgets::UIEventListener* listener, const std::string& status, bool labelStatus) {
    if (!listener) return;
    engine::GameObject* go = listener->gameObject();
    if (auto* button = go->GetComponent<widgets::UIButton>()) button->set_normalSprite(status);
    if (auto* label = ChildAs<widgets::UILabel>(go, "Label")) {
        label->set_color(labelStatus ? Rgb(255, 255, 255) : Rgb(205, 165, 99));
        label->effectStyle = widgets::UILabel::Effect::Outline;
        label->effectColor = labelStatus ? Rgb(100, 76, 56) : Rgb(56, 48, 35);
    }
    struct Icons {
        const char* button;
        const char* on;
        const char* off;
    };
    // The icon pair is chosen by the name of the button's object. A button with any other name
    // keeps its icon.
    static constexpr Icons kIcons[] = {{"AwakeningButton", "juexing_01", "juexing_02"},
                                       {"SkillButton", "jineng_01", "jineng_02"},
                                       {"FetterButton", "jiban_01", "jiban_02"},
                                       {"CloselyButton", "qinmi_01", "qinmi_02"}};
    if (auto* sprite = ChildAs<widgets::UISprite>(go, "Sprite"))
        for (const Icons& i : kIcons)
            if (go->name() == i.button) sprite->set_spriteName(labelStatus ? i.on : i.off);
}

// The common path of the tabs: test the closeness level, mark the buttons, show the panel, build
// it if needed, hide the others. built and build are null for the awakening tab, whose content
// Init has already filled.
void NewHeroDetailUIlPanel::ShowTab(engine::Transform* panel, widgets::UIEventListener* button, bool* built,
                                    void (NewHeroDetailUIlPanel::*build)()) {
    if (panel && !Active(panel)) Sound(kSoundChangePage);
    if (panel == closelyPanel.get()) {
        const int32_t open = XmlFile::Instance().GetFunctionOpenLv(kClosenessFunction);
        // It is the main hero's level that counts, not that of the hero shown. With an opening
        // level of 30 and a main hero at 29, the prompt appears and the return leaves the current
        // tab, its button and activityPanel unchanged.
        if (HeroData::Instance().GetMainHeroLevel() < open) {
            if (UIMgr* mgr = UIMgr::Instance())
                mgr->ShowDialog(XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(open)}));
            return;
        }
    }
    for (widgets::UIEventListener* b : {awkaeningPanelBtn.get(), skillPanelBtn.get(), fetterPanelBtn.get(), closelyPanelBtn.get()})
        if (b != button) CheckButton(b, sideBar_up, false);
    CheckButton(button, sideBar_down, true);
    // Remembers the tab under the overlay. OnDetailHandle leaves it alone, so closing the overlay
    // and paging can both return to the tab that was open before.
    activityPanel = panel;
    Show(panel, true);
    // Builds once per flag reset: going from fetters to awakening and back to fetters builds the
    // fetters a single time. The panel is already active while its builder runs.
    if (built && !*built && build) {
        (this->*build)();
        *built = true;
    }
    // The attribute overlay is in this list too, so choosing a tab also closes it.
    for (engine::Transform* p : {awkaeningPanel.get(), skillPanel.get(), fetterPanel.get(), closelyPanel.get(), detailPanel.get()})
        if (p != panel) Show(p, false);
    if (panel != skillPanel.get()) NewHerosUIPanel::StartSkillPointTimerAtZero();
}

void NewHeroDetailUIlPanel::OnAwkaeningPanelHandle(engine::GameObject*) {
    ShowTab(awkaeningPanel.get(), awkaeningPanelBtn.get(), nullptr, nullptr);
}
void NewHeroDetailUIlPanel::OnFetterPanelHandle(engine::GameObject*) {
    // The flag goes in by address because ShowTab both tests it and sets it after the build.
    ShowTab(fetterPanel.get(), fetterPanelBtn.get(), &fetterPanelInit, &NewHeroDetailUIlPanel::InitFetterData);
}
void NewHeroDetailUIlPanel::OnCloselyPanelHandle(engine::GameObject*) {
    ShowTab(closelyPanel.get(), closelyPanelBtn.get(), &closelyPanelInit, &NewHeroDetailUIlPanel::InitCloselyData);
}

void NewHeroDetailUIlPanel::ResetPanelFlag() {
    // Marks the content as belonging to the previous hero without removing it; the next showing
    // builds it again. The awakening tab has no flag, since Init always refills it.
    detailPanelInit = skillPanelInit = fetterPanelInit = closelyPanelInit = false;
}

// ---- the attribute overlay ------------------------------------------------------------------

void NewHeroDetailUIlPanel::OnDetailHandle(engine::GameObject*) {
    // The overlay is not a tab: it marks no button and does not change activityPanel, so the
    // highlighted button still tells which tab comes back on closing.
    if (detailPanel && !Active(detailPanel.get())) Sound(kSoundPopUp);
    Show(detailPanel.get(), true);
    // The totals are worked out on first showing only, and again for another hero once
    // ResetPanelFlag has cleared the flag.
    if (!detailPanelInit) {
        InitDetailData();
        detailPanelInit = true;
    }
    NewHerosUIPanel::StartSkillPointTimerAtZero();
    for (engine::Transform* p : {awkaeningPanel.get(), skillPanel.get(), fetterPanel.get(), closelyPanel.get()}) Show(p, false);
}

void NewHeroDetailUIlPanel::OnCloseDetailPanelHandle(engine::GameObject*) {
    Show(detailPanel.get(), false);
    // If no tab was opened before the overlay, there is none to bring back and only the overlay is
    // hidden.
    if (activityPanel) Show(activityPanel.get(), true);
}

// Lists the hero's total attributes, one line per field that has a text. Lines are reused from
// hero to hero and found by field name.
void NewHeroDetailUIlPanel::InitDetailData() {
    Step step(this, "InitDetailData()");
    if (!propertyObjGrid) return;
    engine::Transform* grid = propertyObjGrid->transform();
    // All lines go dark first, and the loop lights those it fills. If the totals cannot be worked
    // out, the list stays empty instead of showing the previous hero's numbers.
    for (int k = 0; k < grid->childCount(); ++k) grid->GetChild(k)->gameObject()->SetActive(false);
    const std::optional<CommonProperty> totals = HeroData::Instance().CalOtherHeroProperty(heroInfoRe.get());
    if (!totals) return;
    const std::vector<FieldValue> fields = Fields(*totals, true);
    const XmlFile& tables = XmlFile::Instance();
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldValue& f = fields[i];
        const std::string text = tables.GetText(std::string("NewHero_") + f.name);
        // A field without a text gets no line; the literal is compared as the answer for an
        // unknown key. The index still counts skipped fields, so i < 3 means Force, Intelligence
        // and Troops whichever texts exist.
        if (text.empty() || text == "Language Not Find") continue;
        engine::Transform* line = grid->Find(f.name);
        const bool fresh = line == nullptr;
        // Copies the template only for a field that has no line yet. If the template is missing,
        // the method ends here, as no further line could be made.
        if (fresh) {
            if (!propertyObj) return;
            engine::GameObject* go = engine::Instantiate(propertyObj.get());
            go->transform()->SetParent(grid, false);
            go->SetActive(true);
            go->transform()->set_localPosition(engine::Vector3::zero);
            go->transform()->set_localScale(engine::Vector3::one);
            line = go->transform();
        }
        // The name is what Find looks for on the next build; without it every build would add
        // another copy.
        line->gameObject()->set_name(f.name);
        line->gameObject()->SetActive(true);
        const std::string value = DetailValueText(f.name, f.value, f.isFloat);
        auto* name = ChildAs<widgets::UILabel>(line->gameObject(), "LabelPropertyName");
        auto* shown = ChildAs<widgets::UILabel>(line->gameObject(), "LabelPropertyValue");
        if (name) name->set_text((i < 3 ? "[7B2100]" : "[3D2413]") + text + "\xEF\xBC\x9A");
        if (shown) shown->set_text(value);
        // Only a new line is laid out, since the name in it stays the same for later heroes. The
        // value starts 10 units past the width of the name label: a name at x = -100 with width 90
        // puts it at x = 0. From the fourth field on, the value sits 13 units lower and the labels
        // are taller.
        if (fresh && name && shown) {
            const int height = i < 3 ? 28 : 50;
            name->set_height(height);
            shown->set_height(height);
            const engine::Vector3 at = name->transform()->localPosition();
            shown->transform()->set_localPosition(
                engine::Vector3(at.x + static_cast<float>(name->width()) + 10, i < 3 ? 0.0f : -13.0f, 0));
        }
    }
    if (propertyObjGrid) propertyObjGrid->Reposition();
}

std::vector<std::tuple<std::string, double, bool>> NewHeroDetailUIlPanel::PropertyFields(const CommonProperty& property) {
    std::vector<std::tuple<std::string, double, bool>> out;
    // Percentage fields are included. The names are copied into strings, so the result depends
    // neither on the property nor on the field list.
    for (const FieldValue& f : Fields(property, true)) out.emplace_back(f.name, f.value, f.isFloat);
    return out;
}

// HpBack and CureUp are stored as fractions and shown as percentages, so 0.05 becomes 5 with a
// percent sign, and exactly 0 is shown without the sign. Other values are formatted once to see
// whether a decimal point appears, and only then rounded to two places; integers pass through
// unchanged.
std::string NewHeroDetailUIlPanel::DetailValueText(const std::string& field, double value, bool isFloat) {
    if (field == "HpBack" || field == "CureUp")
        return value == 0 ? "0" : FormatFloat(static_cast<float>(value * 100)) + "%";
    std::string text = isFloat ? FormatFloat(static_cast<float>(value)) : std::to_string(static_cast<long long>(value));
    if (text.find('.') != std::string::npos) text = FormatFloat(static_cast<float>(CommonUtilsDisplay::Round(value, 2)));
    return text;
}

// Returns field name, value text and the material number passed in. Only the first positive field
// in declaration order is reported: with Force 0, Hp 120 and Attack 30 the result is "Hp" and
// "120". Without a positive field the first two entries stay empty, which callers test. Percentage
// fields are not considered.
std::array<std::optional<std::string>, 3> NewHeroDetailUIlPanel::GetEquipActivePropertyNameValue(
    const CommonProperty& property, const std::string& materalNo) {
    std::array<std::optional<std::string>, 3> out;
    out[2] = materalNo;
    for (const FieldValue& f : Fields(property, false)) {
        if (f.value > 0) {
            out[0] = f.name;
            out[1] = ValueText(f);
            break;
        }
    }
    return out;
}

// ---- paging, closing, the model -------------------------------------------------------------

void NewHeroDetailUIlPanel::Page(uint8_t type) {
    // Moves to the neighbouring hero, 0 for the previous and 1 for the next. The order comes from
    // the hero list screen, so without that screen paging does nothing.
    NewHerosUIPanel* list = NewHerosUIPanel::get_Instance();
    if (!list) return;
    ResetPanelFlag();
    const int32_t target = list->GetNextOrPreHeroNo(heroNo_, type);
    if (target == heroNo_ || target == 0) return;  // none: the screen keeps its hero
    // Has to be read before Init, because opening a tab there hides the overlay and the answer
    // would then be false every time.
    const bool overlay = Active(detailPanel.get());
    // Init gets the name of the current tab, so the next hero opens on the same one. Closeness is
    // tested again on the way.
    Init(target, activityPanel ? activityPanel->gameObject()->name() : std::string());
    // Puts the overlay back over the tab. Its flag was cleared above, so it is built with the new
    // hero's totals.
    if (overlay && detailPanel) ChangePanel(detailPanel->gameObject()->name());
}

void NewHeroDetailUIlPanel::OnPreHeroHandle(engine::GameObject*) { Page(0); }
void NewHeroDetailUIlPanel::OnNextHeroHandle(engine::GameObject*) { Page(1); }

void NewHeroDetailUIlPanel::OnCloseHandle(engine::GameObject*) {
    // The list screen takes over again: its timer is started and its content refreshed before this
    // screen goes. CloseUI comes last, so nothing here uses the panel after it.
    NewHerosUIPanel::StartSkillPointTimer();
    if (NewHerosUIPanel* list = NewHerosUIPanel::get_Instance()) list->RefreshUIInfo();
    SetFetterEffect(true);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void NewHeroDetailUIlPanel::SetFetterEffect(bool isHide) {
    if (NewHerosUIPanel* list = NewHerosUIPanel::get_Instance()) list->HideOrShowFetterEffect(isHide);
}

void NewHeroDetailUIlPanel::OnDragHandler(engine::GameObject*, engine::Vector2 delta) {
    // The model is looked up on the first drag and cached. The destroyed test covers a model that
    // was replaced since the last drag.
    if ((!model || model->IsDestroyed()) && cardObj && cardObj->transform()->childCount() > 0)
        model = cardObj->transform()->GetChild(0);
    if (!model || model->IsDestroyed()) return;
    const engine::Vector3 e = model->localEulerAngles();
    // Turns the model about its vertical axis against the horizontal movement. A movement of 20 in
    // a frame of 0.02 s gives 20 * 0.02 * 10 = 4 degrees, so y goes from 180 to 176; the other two
    // angles are kept.
    model->set_localEulerAngles(engine::Vector3(e.x, e.y - engine::Time::deltaTime() * delta.x * 10, e.z));
}

void NewHeroDetailUIlPanel::OnHeroClickHandler(engine::GameObject*) {
    if (!cardObj || cardObj->transform()->childCount() == 0 || !heroInfoRe) return;
    engine::GameObject* shown = cardObj->transform()->GetChild(0)->gameObject();
    // The player component is added to the model on the first click and reused later. It belongs
    // to the model, so a new hero's model starts without one.
    auto* once = shown->GetComponent<AnimationPlayOnce>();
    if (!once) once = shown->AddComponent<AnimationPlayOnce>();
    once->PlayOnce(heroNo_);
}

void NewHeroDetailUIlPanel::OnRulesHandle(engine::GameObject*) {
    const XmlFile& tables = XmlFile::Instance();
    const std::string title = tables.GetFixedText("TrainUI_HeroTitle");
    const std::string content = tables.GetFixedText("TrainUI_HeroContent");
    // Happens before the rules open, so that the closeness tab's "Mask" is already off when they
    // appear.
    if (Active(closelyPanel.get())) ResetEffectHiddeOrShow(false);
    GameRulesUI::ShowRules(title, content);
}

// ---- effects while covered ------------------------------------------------------------------

void NewHeroDetailUIlPanel::SeUpStarEffectHideOrShow() {
    // The glow follows the button's collider, which is this screen's measure of whether a button
    // can be pressed. A missing collider counts as not pressable.
    if (!upStarBtn) return;
    engine::BoxCollider* collider = ColliderOf(upStarBtn->gameObject());
    Show(Child(upStarBtn->gameObject(), "Effect"), collider && collider->enabled());
}

void NewHeroDetailUIlPanel::SetpStarEffectHide() {
    // Switches the glow off without touching the button. SeUpStarEffectHideOrShow can bring it
    // back later, as the collider still holds the state.
    if (upStarBtn) Show(Child(upStarBtn->gameObject(), "Effect"), false);
}

void NewHeroDetailUIlPanel::ResetEffectHiddeOrShow(bool show) {
    // The wish is stored even when no "Mask" is found. "Mask" is a sibling of the prop template,
    // hence the way through the template's parent.
    effectShown_ = show;
    if (closelyPropObj && closelyPropObj->transform()->parent())
        if (engine::Transform* mask = closelyPropObj->transform()->parent()->Find("Mask")) mask->gameObject()->SetActive(show);
}

void NewHeroDetailUIlPanel::OnUIDepthChangedEvent() {
    UIMgr* mgr = UIMgr::Instance();
    // In front again, the star button's glow is restored from its collider and the skill tips are
    // reset; covered, the glow is hidden. Without a manager the screen is treated as covered.
    if (mgr && mgr->IsUIInFront(kPanelName)) {
        SeUpStarEffectHideOrShow();
        ResetSkillPanelTips();
    } else {
        SetpStarEffectHide();
    }
}

void NewHeroDetailUIlPanel::CheckUserGuideTrigger() {
    // Runs once for each panel object, although Init runs on every page turn. The flag drops
    // before the tutorial objects are tested, so a tutorial that appears later is not notified
    // from here.
    if (!m_IsFirstCheck) return;
    m_IsFirstCheck = false;
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::Instance();
    if (tutorial && guide && (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterNewHeroDetailUIlPanel();
}

// ---- the awakening tab ----------------------------------------------------------------------

void NewHeroDetailUIlPanel::InitAwakeMateral() {
    Step step(this, "InitAwakeMateral()");
    if (!heroInfoRe) return;
    const XmlFile& tables = XmlFile::Instance();
    // A preview has no hero id. It then has no worn pieces, its empty cells cannot be clicked and
    // its marks show the missing look.
    const bool owned = heroInfoRe->getHeroId() >= 1;
    RecordList<EquipDetailRe> worn;
    if (owned)
        if (auto detail = HeroData::Instance().GetDetailHeroInfo(heroInfoRe->getHeroId())) worn = detail->getEquipList();
    const auto* pieces = tables.GetHeroUpCostMaterialListByHeroNo(Quality(), heroNo_);
    using P = NewHeroDetailUIlPanel;
    for (size_t i = 0; i < awakenMaterialList.size(); ++i) {
        engine::GameObject* slot = awakenMaterialList[i].get();
        if (!slot) continue;
        const int32_t s = static_cast<int32_t>(i) + 1;
        engine::GameObject* mark = i < awkenMaterialStatusList.size() ? awkenMaterialStatusList[i].get() : nullptr;
        CommonItemShow* cell = nullptr;
        if (slot->transform()->childCount() > 0) cell = slot->transform()->GetChild(0)->gameObject()->GetComponent<CommonItemShow>();
        std::shared_ptr<EquipInfoRe> piece;
        // The first worn piece of the type is taken; a second one of the same type would be
        // ignored.
        for (const auto& w : worn)
            if (!piece && w && w->getEquipInfo() && w->getEquipInfo()->getEquipType() == s) piece = w->getEquipInfo();
        if (piece) {
            // A cell left by an earlier hero is refilled rather than replaced, so a slot does not
            // collect children and GetChild(0) remains the current cell.
            if (cell) {
                cell->Init(piece->getEquipNo(), "");
                // The id doubles as the worn flag: InitAwakeData counts a cell with an id above 0
                // as worn. That is why the empty branch below sets it back to 0 when it reuses a
                // cell.
                cell->set_Id(piece->getEquipId());
                cell->SetOnClickEvent({this, &P::OnItemClickNoBtnHandle});
            } else {
                cell = CommonItemShow::Create(slot->transform(), 1, piece->getEquipNo(), 0, {this, &P::OnItemClickNoBtnHandle},
                                              piece->getEquipId(), -1, false, nullptr);
            }
            // The click handlers read the equipment type back from this name, so it has to be the
            // plain number, here and in the empty branch.
            if (cell) cell->gameObject()->set_name(std::to_string(s));
            Show(mark, false);
            continue;
        }
        const HeroUpCostInfo::NeedMaterial* need = nullptr;
        if (pieces)
            for (const auto& p : *pieces)
                if (!need && p.Type == s) need = &p;
        // Tests whether the needed piece's number begins with the digits 36: 3605 gives 0, while
        // 4360 gives 1. A slot that needs no known piece also gives 1.
        const uint8_t wearType = need && std::to_string(need->No).rfind("36", 0) == 0 ? 0 : 1;
        if (cell) {
            cell->SetEmptyEquipType(s, wearType);
            cell->set_Id(0);
            cell->SetOnClickEvent({this, &P::OnItemClickHandle});
        } else {
            cell = CommonItemShow::CreateEmptyEquip(slot->transform(), 1, s, {this, &P::OnItemClickHandle}, false, wearType);
        }
        if (cell) {
            cell->gameObject()->set_name(std::to_string(s));
            // The collider is set both ways, because a cell reused after a preview would otherwise
            // stay switched off for an owned hero.
            if (engine::BoxCollider* c = ColliderOf(cell->gameObject())) c->set_enabled(owned);
        }
        if (!mark) continue;
        struct Look {
            const char* sprite;
            const char* key;
            engine::Color top, bottom;
        };
        static const Look kWear{"wuzhuangbei_2", "NewHero_Can_Up_1", Rgb(92, 232, 85), Rgb(29, 119, 24)};
        static const Look kCompose{"wuzhuangbei_3", "NewHero_Can_Up_3", Rgb(0, 255, 249), Rgb(9, 137, 185)};
        static const Look kMissing{"wuzhuangbei_1", "NewHero_Can_Up_2", Rgb(220, 195, 135), Rgb(120, 92, 44)};
        const Look* look = &kMissing;
        // Wearing comes before composing: a slot whose piece is in the bag says so even if another
        // could be composed. Composing is tested for the count the row asks for. Without an owned
        // hero or a known need the missing look remains.
        if (owned && need && CanWear(need->No)) look = &kWear;
        else if (owned && need && ItemTablesCompose::CheckIsCanCompose(tables, need->No, need->Count, 0) > 0) look = &kCompose;
        mark->SetActive(true);
        if (auto* sprite = ChildAs<widgets::UISprite>(mark, "Sprite")) sprite->set_spriteName(look->sprite);
        if (auto* label = ChildAs<widgets::UILabel>(mark, "Label")) {
            label->set_text(Text(look->key));
            label->applyGradient = true;
            label->gradientTop = look->top;
            label->gradientBottom = look->bottom;
        }
    }
}

void NewHeroDetailUIlPanel::InitAwakeData() {
    Step step(this, "InitAwakeData()");
    if (!heroInfoRe) return;
    const XmlFile& tables = XmlFile::Instance();
    const uint8_t q = Quality();
    const auto* pieces = tables.GetHeroUpCostMaterialListByHeroNo(q, heroNo_);
    // Without a bonus row the property below is default-made, each slot finds no positive field,
    // and its line is left empty and logged.
    const HeroUpColorInfor::Upgrade* bonus = tables.GetHeroUpColorEvo(heroNo_, q);
    for (size_t i = 0; i < acvtivityPropertyList.size(); ++i) {
        engine::GameObject* line = acvtivityPropertyList[i].get();
        if (!line) continue;
        const int32_t s = static_cast<int32_t>(i) + 1;
        const HeroUpCostInfo::NeedMaterial* need = nullptr;
        if (pieces)
            for (const auto& p : *pieces)
                if (!need && p.Type == s) need = &p;
        const CommonProperty property = bonus ? bonus->GetEquipTypeActivityProperty(s) : CommonProperty{};
        const auto t = GetEquipActivePropertyNameValue(property, need ? std::to_string(need->No) : std::string());
        // The worn state is taken from the slot's cell, so this method shows whatever
        // InitAwakeMateral last put there. Run alone after a change of equipment, it would still
        // use the old cells.
        bool worn = false;
        if (i < awakenMaterialList.size() && awakenMaterialList[i] && awakenMaterialList[i]->transform()->childCount() > 0)
            if (auto* cell = awakenMaterialList[i]->transform()->GetChild(0)->gameObject()->GetComponent<CommonItemShow>())
                worn = cell->get_Id() > 0;
        if (!t[0])
            herolog::Once("hero detail bonus", std::to_string(heroNo_) + "/" + std::to_string(q) + "/" + std::to_string(s),
                          std::string(kLog) + "hero " + std::to_string(heroNo_) + " quality " + std::to_string(q) +
                              " slot " + std::to_string(s) + " has no positive bonus: its line is left empty");
        if (auto* name = ChildAs<widgets::UILabel>(line, "LabelPropertyName"))
            name->set_text(std::string(worn ? "[53331C]" : "[474747]") + (t[0] ? Text("NewHero_" + *t[0]) : std::string()) + "[-]");
        if (auto* value = ChildAs<widgets::UILabel>(line, "LabelValue"))
            value->set_text(std::string(worn ? "[CA140A]+" : "[474747]+") + t[1].value_or("") + "[-]");
        // The icon is that of the piece the slot needs, whether or not it is worn; only the text
        // colours tell the difference.
        if (auto* sprite = ChildAs<widgets::UISprite>(line, "Sprite"))
            if (const PropInfo* prop = need ? tables.GetPropInfo(need->No) : nullptr) {
                sprite->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(prop->icon));
                sprite->set_spriteName(prop->icon);
            }
    }
    RefreshHeroStoneNum();
    LevelUpRow();
    // Passed as an int, so quality 255 asks for 256, which the range test there rejects instead of
    // wrapping round to 0.
    CheckIsCanShowNextAwakenPropertyAdd(q + 1);
}

void NewHeroDetailUIlPanel::CheckIsCanShowNextAwakenPropertyAdd(int32_t level) {
    if (!nextAwkenBtn) return;
    auto* button = nextAwkenBtn->gameObject()->GetComponent<widgets::UIButton>();
    // The button component is off while its collider changes and on again afterwards;
    // SetAwakenButton and SetButton do the same. The component therefore ends up enabled every
    // time, and the collider alone decides whether a click arrives.
    if (button) button->set_enabled(false);
    const bool exists = level >= 0 && level <= 255 && XmlFile::Instance().GetHeroUpCostInfo(static_cast<uint8_t>(level));
    if (engine::BoxCollider* c = ColliderOf(nextAwkenBtn->gameObject())) c->set_enabled(exists);
    if (button) button->set_enabled(true);
}

// Sets the awakening button to one of three states: highest quality reached, ready, or conditions
// not met. The last two share a text and differ in colour.
void NewHeroDetailUIlPanel::SetAwakenButton() {
    Step step(this, "SetAwakenButton()");
    if (!awakenBtn || !heroInfoRe) return;
    engine::GameObject* go = awakenBtn->gameObject();
    auto* button = go->GetComponent<widgets::UIButton>();
    engine::BoxCollider* collider = ColliderOf(go);
    auto* label = ChildAs<widgets::UILabel>(go, "Label");
    if (button) button->set_enabled(false);
    const HeroUpCostInfo* next = XmlFile::Instance().GetHeroUpCostInfo(static_cast<uint8_t>(Quality() + 1));
    if (!next) {
        if (label) label->set_text("[484848]" + Text("NewHero_Hero_Max_Awaken") + "[-]");
        if (collider) collider->set_enabled(false);
    } else {
        bool enough = false;
        if (heroInfoRe->getHeroId() >= 1)
            if (auto detail = HeroData::Instance().GetDetailHeroInfo(heroInfoRe->getHeroId()))
                enough = detail->getEquipList().size() > 5;
        // Both conditions are needed: the level the next quality asks for, and more than five worn
        // pieces. At LevelLimit 40, a hero of level 40 with six pieces can awaken, while one with
        // five pieces or at level 39 cannot. A preview never has enough.
        const bool on = heroInfoRe->getHeroLevel() >= next->LevelLimit && enough;
        if (collider) collider->set_enabled(on);
        if (label) label->set_text(std::string(on ? "[6E3E20]" : "[484848]") + Text("NewHero_Awaken") + "[-]");
    }
    // Must come after the collider is set, because the glow is derived from it.
    SetAwakenEffectHideOrShow();
    if (button) button->set_enabled(true);
}

void NewHeroDetailUIlPanel::SetAwakenEffectHideOrShow() {
    if (!awakenBtn) return;
    engine::BoxCollider* collider = ColliderOf(awakenBtn->gameObject());
    Show(Child(awakenBtn->gameObject(), "Effect"), collider && collider->enabled());
}

void NewHeroDetailUIlPanel::SetAwakenEffectHide() {
    if (awakenBtn) Show(Child(awakenBtn->gameObject(), "Effect"), false);
}

void NewHeroDetailUIlPanel::OnAwkaeningOPHandle(engine::GameObject*) {
    // Both glows go off before the request is sent. The record is not changed here, so the card
    // keeps its values until it is refreshed.
    SetAwakenEffectHide();
    SetpStarEffectHide();
    if (heroInfoRe) HeroMsgSender::HeroRouse(heroInfoRe->getHeroId());
}

void NewHeroDetailUIlPanel::OnNextAwakenHandle(engine::GameObject*) {
    if (nextAwakenAddPanel && !Active(nextAwakenAddPanel.get())) Sound(kSoundChangePage);
    const XmlFile& tables = XmlFile::Instance();
    // Everything in this preview is looked up with the quality after the current one, unlike the
    // slots of the awakening tab, which use the current quality.
    const uint8_t q1 = static_cast<uint8_t>(Quality() + 1);
    const HeroUpCostInfo* next = tables.GetHeroUpCostInfo(q1);
    // Leaves before anything is hidden, so a hero at the highest quality keeps the card on screen
    // behind the message.
    if (!next) {
        if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(Text("NewHero_Hero_Awaken_Full"));
        return;
    }
    // The preview takes the place of the card; OnCloseNextAwakenAddPanelHandle swaps them back.
    Show(cardPanel.get(), false);
    Show(nextAwakenAddPanel.get(), true);
    if (const char* code = HeroQualityColourCode(next->Colour); code && nextAwakenLevelLabel)
        nextAwakenLevelLabel->set_text(tables.GetText("NewHero_Hero_Next_Awaken_Level", {code + next->Name + "[-]"}));
    const auto* pieces = tables.GetHeroUpCostMaterialListByHeroNo(q1, heroNo_);
    if (!pieces) return;
    const HeroUpColorInfor::Upgrade* bonus = tables.GetHeroUpColorEvo(heroNo_, q1);
    // Stops at the shorter of the two lists, so neither more pieces than lines nor more lines than
    // pieces reads out of range.
    for (size_t i = 0; i < pieces->size() && i < nextAwakenObjList.size(); ++i) {
        const HeroUpCostInfo::NeedMaterial& piece = (*pieces)[i];
        engine::GameObject* line = nextAwakenObjList[i].get();
        if (!line) continue;
        if (engine::GameObject* head = Child(line, "Head")) {
            CommonItemShow* cell = head->transform()->childCount() > 0
                                       ? head->transform()->GetChild(0)->gameObject()->GetComponent<CommonItemShow>()
                                       : nullptr;
            if (cell) cell->Init(piece.No, "");
            else cell = CommonItemShow::Create(head->transform(), 15, piece.No, 0, {this, &NewHeroDetailUIlPanel::OnNextItemClickHandle},
                                               piece.No, -1, false, nullptr);
            // The name carries the equipment type for OpenCompose. It is the piece's own type, as
            // the lines follow the table order and not the slot numbers.
            if (cell) cell->gameObject()->set_name(std::to_string(piece.Type));
        }
        if (!bonus) continue;
        // The bonus is looked up by equipment type as well, so it matches the piece on the line
        // even if the table lists the types out of order.
        const auto t = GetEquipActivePropertyNameValue(bonus->GetEquipTypeActivityProperty(piece.Type), "");
        if (auto* label = ChildAs<widgets::UILabel>(line, "LabelProperty"))
            label->set_text(tables.GetText("NewHero_Hero_Next_Awaken_Property",
                                           {t[0] ? Text("NewHero_" + *t[0]) : std::string(), t[1].value_or("")}));
    }
}

void NewHeroDetailUIlPanel::OnCloseNextAwakenAddPanelHandle(engine::GameObject*) {
    Sound(kSoundClose);
    Show(cardPanel.get(), true);
    Show(nextAwakenAddPanel.get(), false);
}

// Opens the compose screen for the clicked cell. nextFlag tells it where the click came from: 0
// for an empty slot, 1 for a piece in the next-awakening preview, 2 for a piece already worn.
void NewHeroDetailUIlPanel::OpenCompose(engine::GameObject* go, int32_t nextFlag) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI("AwakenComposeUIPanel", false, "", false);
    // Only a real item cell is passed on, because the equipment type is taken from the object's
    // name.
    if (!go || !go->GetComponent<CommonItemShow>()) return;
    AwakenComposeUIPanel& compose = AwakenComposeUIPanel::Instance() ? *AwakenComposeUIPanel::Instance() : AwakenComposeUIPanel::Open();
    // The record goes in before Init, so the compose screen already has the hero when it is given
    // the slot.
    compose.SetHeroInfoRe(heroInfoRe);
    // Reads the name given when the cell was filled: "3" becomes 3. A name without a leading
    // number gives 0.
    const int type = std::atoi(go->name().c_str());
    compose.Init(static_cast<uint8_t>(type), nextFlag);
}

void NewHeroDetailUIlPanel::OnItemClickHandle(engine::GameObject* go) { OpenCompose(go, 0); }
void NewHeroDetailUIlPanel::OnItemClickNoBtnHandle(engine::GameObject* go) { OpenCompose(go, 2); }
void NewHeroDetailUIlPanel::OnNextItemClickHandle(engine::GameObject* go) { OpenCompose(go, 1); }

void NewHeroDetailUIlPanel::OnBreakPropFromHandle(engine::GameObject*) {
    Sound(kSoundClose);
    if (!heroInfoRe) return;
    // Uses the same entry as LevelUpRow, the one for the next level, so the source screen opens
    // for the item shown on the row. At the top level there is no entry and nothing opens.
    const auto* up = XmlFile::Instance().GetHeroUpgradeInfo(2, heroInfoRe->getHeroLevel() + 1);
    if (!up) return;
    SetpStarEffectHide();
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* shown = mgr ? mgr->OpenUI("HeroSoulPanel", false) : nullptr;
    if (auto* soul = shown ? shown->gameObject()->GetComponent<HeroSoulPanel>() : nullptr) {
        soul->SetParam(up->Prop, heroInfoRe->getHeroId(), HeroSoulPanel::GetType::MATERIAL);
        soul->RefreshFbData();
    }
}

// ---- level-up and star-up ---------------------------------------------------------------------

void NewHeroDetailUIlPanel::SetButton(widgets::UIEventListener* listener, bool enabled) {
    if (!listener) return;
    engine::GameObject* go = listener->gameObject();
    auto* button = go->GetComponent<widgets::UIButton>();
    if (button) button->set_enabled(false);
    if (engine::BoxCollider* c = ColliderOf(go)) c->set_enabled(enabled);
    if (auto* label = ChildAs<widgets::UILabel>(go, "Label")) label->set_color(enabled ? Rgb(110, 62, 32) : Rgb(72, 72, 72));
    // Only the star button has a glow to update, and this comes after the collider change it
    // depends on.
    if (listener == upStarBtn.get()) SeUpStarEffectHideOrShow();
    if (button) button->set_enabled(true);
}

// Does the same to the button as RefreshUpgradeLvBtn; the two differ in the name they record.
// LevelUpRow uses this one and the click handler the other.
void NewHeroDetailUIlPanel::RefreshUpgradeButton(bool enabled) {
    Record(std::string("RefreshUpgradeButton(") + (enabled ? "true" : "false") + ")");
    SetButton(upLevelBtn.get(), enabled);
}

void NewHeroDetailUIlPanel::RefreshUpgradeLvBtn(bool enabled) {
    Record(std::string("RefreshUpgradeLvBtn(") + (enabled ? "true" : "false") + ")");
    SetButton(upLevelBtn.get(), enabled);
}

// Shows what the next level takes, in one of three forms: no next level, a plain level paid with
// money, or a break that needs an item. The entry's Prop decides between the last two.
void NewHeroDetailUIlPanel::LevelUpRow() {
    if (!heroInfoRe) return;
    const XmlFile& tables = XmlFile::Instance();
    const HeroUpInfo::UpgradeInfo* next = tables.GetHeroUpgradeInfo(2, heroInfoRe->getHeroLevel() + 1);
    auto* buttonLabel = upLevelBtn ? ChildAs<widgets::UILabel>(upLevelBtn->gameObject(), "Label") : nullptr;
    // The look without an item: money icon on, item icon and source button off. The first two
    // forms share it, so a row that showed a break earlier is fully reset.
    auto plain = [&] {
        if (upBreakSprite) upBreakSprite->gameObject()->SetActive(false);
        if (upLevelSprite) upLevelSprite->gameObject()->SetActive(true);
        if (breakFromBtn) breakFromBtn->gameObject()->SetActive(false);
    };
    if (!next) {
        // A missing entry is normal at the top level. Only a table without the whole row is worth
        // a log line.
        if (!tables.GetHeroUpInfo(2))
            herolog::Once("hero detail level row", "", std::string(kLog) + "the HeroUp table has no row of type 2: no level-up");
        if (upLevelOrBreakLable) upLevelOrBreakLable->gameObject()->SetActive(false);
        if (buttonLabel) buttonLabel->set_text(Text("NewHero_Hero_Max_Level"));
        plain();
        RefreshUpgradeButton(false);
        return;
    }
    if (upLevelOrBreakLable) upLevelOrBreakLable->gameObject()->SetActive(true);
    if (upLevelBtn) upLevelBtn->gameObject()->SetActive(true);
    const int32_t mainLevel = HeroData::Instance().GetMainHeroLevel();
    bool enabled = false;
    // For a plain level the Exp column is the price; the click handler hands the same number to
    // the money check.
    if (next->Prop < 1) {
        plain();
        if (buttonLabel) buttonLabel->set_text(Text("NewHero_Hero_Up_Level"));
        if (upLevelOrBreakLable) upLevelOrBreakLable->set_text(std::to_string(next->Exp));
        // A hero may not pass the main hero: with the main hero at 40, level 39 can rise and level
        // 40 cannot. Money is not looked at here, only when the button is clicked.
        enabled = heroInfoRe->getHeroLevel() < mainLevel;
    } else {
        if (upBreakSprite) upBreakSprite->gameObject()->SetActive(true);
        if (upLevelSprite) upLevelSprite->gameObject()->SetActive(false);
        if (breakFromBtn) breakFromBtn->gameObject()->SetActive(true);
        if (buttonLabel) buttonLabel->set_text(Text("NewHero_Hero_Break"));
        const BagItemRe* stack = BagItemData::Instance().GetBagItemByNo(next->Prop);
        // No stack in the bag counts as 0, which shows as "0/ 5" for a need of 5.
        const int32_t have = stack ? stack->getItemNum() : 0;
        if (upLevelOrBreakLable)
            upLevelOrBreakLable->set_text("[E4D3B1]" + std::to_string(have) + "[-] [E4D3B1]/ " + std::to_string(next->NeedNum) + "[-]");
        if (upBreakSprite)
            if (const PropInfo* prop = tables.GetPropInfo(next->Prop)) {
                upBreakSprite->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(prop->icon));
                upBreakSprite->set_spriteName(prop->icon);
            }
        // A break needs the items and the room below the main hero's level. Having exactly the
        // needed number is enough.
        enabled = have >= next->NeedNum && heroInfoRe->getHeroLevel() < mainLevel;
    }
    RefreshUpgradeButton(enabled);
    // Overrides the result for a preview, which has no id that a request could name.
    if (heroInfoRe->getHeroId() < 1) RefreshUpgradeButton(false);
}

void NewHeroDetailUIlPanel::OnUPgradeLvHandle(engine::GameObject*) {
    if (!heroInfoRe) return;
    // Switched off before anything else, so that a second click cannot send another request while
    // the first is under way. It is switched on again below when the money check fails and when
    // the break screen has been asked for.
    RefreshUpgradeLvBtn(false);
    const XmlFile& tables = XmlFile::Instance();
    const HeroUpInfo* row = tables.GetHeroUpInfo(2);
    if (!row) return;
    const int32_t level = heroInfoRe->getHeroLevel();
    // The length of the list serves as the highest level: with 80 entries a hero of level 80 goes
    // no further.
    if (level >= static_cast<int32_t>(row->UpgradeList.size())) return;  // the top level
    const HeroUpInfo::UpgradeInfo* next = nullptr;
    for (const auto& entry : row->UpgradeList)
        if (!next && entry.Level == level + 1) next = &entry;
    if (!next) return;
    UIMgr* mgr = UIMgr::Instance();
    if (next->Prop < 1) {
        const auto main = HeroData::Instance().GetMainHeroInfoRe();
        // Compares with the main hero again, as LevelUpRow did when it drew the button; either
        // level may have changed since then.
        if (main && level >= main->getHeroLevel()) {
            if (mgr) mgr->ShowDialog(Text("NewHero_Upgrade_Level_Error_01"));
            return;
        }
        if (!CommonUtilsPrompts::CheckMoneyWhetherEnough(next->Exp)) {
            RefreshUpgradeLvBtn(true);
            return;
        }
        // For a plain level the request goes out directly and the record stays as it is.
        HeroMsgSender::UpgradeHero(heroInfoRe->getHeroId(), 1);
        return;
    }
    const BagItemRe* stack = BagItemData::Instance().GetBagItemByNo(next->Prop);
    // The count is read from the bag now, not from the number last drawn on the row.
    if (!stack || stack->getItemNum() < next->NeedNum) {
        if (mgr) mgr->ShowDialog(Text("NewHero_Break_Prop_Not_Enough"));
        return;
    }
    // A break is not requested from here. The break screen receives the hero's record, and the
    // button is released because nothing has been sent.
    engine::Transform* shown = mgr ? mgr->OpenUI(HeroBreakUIPanel::kPanelName) : nullptr;
    if (auto* panel = shown ? shown->gameObject()->GetComponent<HeroBreakUIPanel>() : nullptr) panel->Init(heroInfoRe);
    RefreshUpgradeLvBtn(true);
}

void NewHeroDetailUIlPanel::ShowUpTips() {
    Record("ShowUpTips()");
    if (!tipsLabel) return;
    // A tip lasts 1.5 seconds: it rises during the first 0.2, stays until 1.0, fades for 0.5 and
    // is then hidden.
    RiseTip(tipsLabel.get(), tipsLabelPosition);
    // A new tip cancels both pending steps: a tip restarted within 0.5 s of the last fade
    // would otherwise be hidden early by that fade's close.
    CancelInvoke(&NewHeroDetailUIlPanel::AutoDisappear);
    CancelInvoke(&NewHeroDetailUIlPanel::AutoClose);
    Invoke(&NewHeroDetailUIlPanel::AutoDisappear, 1.0f);
}

void NewHeroDetailUIlPanel::RiseTip(widgets::UILabel* label, const engine::Vector3& at) {
    engine::GameObject* go = label->gameObject();
    // Starts from the given place every time. The previous tip ended 20 units higher, so starting
    // from the label's own position would make repeated tips climb.
    go->transform()->set_localPosition(at);
    go->SetActive(true);
    widgets::TweenPosition::Begin(go, 0.2f, at + engine::Vector3(0, 20, 0));
    // Undoes the last fade, which ended at alpha 0. The fade component is removed too, since one
    // still running would go on lowering the alpha of the new tip.
    label->set_alpha(1.0f);
    if (auto* fade = go->GetComponent<widgets::TweenAlpha>()) engine::Destroy(fade);
}

void NewHeroDetailUIlPanel::AutoDisappear() {
    if (!tipsLabel) return;
    widgets::TweenAlpha::Begin(tipsLabel->gameObject(), 0.5f, 0.0f);
    // The delay equals the length of the fade, so the label is switched off just as it has become
    // invisible.
    Invoke(&NewHeroDetailUIlPanel::AutoClose, 0.5f);
}

void NewHeroDetailUIlPanel::AutoClose() {
    if (tipsLabel) tipsLabel->gameObject()->SetActive(false);
}

// Refreshes the star-up row: progress bar, stone count and button. Everything is measured against
// the entry for one star more than the hero has, and no such entry means the highest star is
// reached.
void NewHeroDetailUIlPanel::RefreshHeroStoneNum() {
    if (!heroInfoRe) return;
    const XmlFile& tables = XmlFile::Instance();
    const HeroStarInfo::StarInfo* next = tables.GetHeroStarInfo(heroNo_, heroInfoRe->getHeroStar() + 1);
    auto* count = upStarSlider ? ChildAs<widgets::UILabel>(upStarSlider->gameObject(), "Label") : nullptr;
    auto* buttonLabel = upStarBtn ? ChildAs<widgets::UILabel>(upStarBtn->gameObject(), "Label") : nullptr;
    if (next) {
        const HeroInfo* row = tables.GetHeroInfo(heroNo_);
        const BagItemRe* stones = row ? BagItemData::Instance().GetHeroSoulItemByNo(row->ChipNo) : nullptr;
        // No stones in the bag counts as 0. With 15 stones and a need of 20 the bar stands at
        // 0.75, the label reads "15/20" and the button is off; with 20 it is on.
        const int32_t have = stones ? stones->getItemNum() : 0;
        // A target of 0 shows the bar full rather than an infinity or NaN.
        if (upStarSlider) upStarSlider->set_value(next->Num > 0 ? static_cast<float>(have) / static_cast<float>(next->Num) : 1.0f);
        if (count) {
            count->gameObject()->SetActive(true);
            count->set_text(std::to_string(have) + "/" + std::to_string(next->Num));
        }
        if (buttonLabel) buttonLabel->set_text(Text("NewHero_Hero_Up_Star"));
        RefreshUpStarButton(have >= next->Num);
    } else {
        if (upStarSlider) upStarSlider->set_value(1.0f);
        if (count) count->gameObject()->SetActive(false);
        if (buttonLabel) buttonLabel->set_text(Text("NewHero_Hero_Max_Star"));
        RefreshUpStarButton(false);
    }
    // Comes last so that it overrides both branches for a preview, which has no id.
    if (heroInfoRe->getHeroId() <= 0) RefreshUpStarButton(false);
}

void NewHeroDetailUIlPanel::RefreshUpStarButton(bool enabled) { SetButton(upStarBtn.get(), enabled); }

void NewHeroDetailUIlPanel::RefershHeroStar() {
    Record("RefershHeroStar()");
    if (!heroInfoRe) return;
    if (fightValueLabel) fightValueLabel->set_text(std::to_string(heroInfoRe->getFightValue()));
    // The first stars up to the hero's count get "star_1" and the rest "star_2": with 3 stars,
    // entries 0 to 2 are changed to the first. No star is hidden.
    for (size_t i = 0; i < heroStarList.size(); ++i)
        if (heroStarList[i]) heroStarList[i]->set_spriteName(i < static_cast<size_t>(heroInfoRe->getHeroStar()) ? "star_1" : "star_2");
}

// Only asks for confirmation and names the silver price. Stones and silver are checked in
// DoUpStar, which is handed to the dialog as its callback.
void NewHeroDetailUIlPanel::OnUpStarHandle(engine::GameObject*) {
    if (!heroInfoRe) return;
    const HeroStarInfo::StarInfo* next = XmlFile::Instance().GetHeroStarInfo(heroNo_, heroInfoRe->getHeroStar() + 1);
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    if (!next) {
        mgr->ShowDialog(Text("NewHero_Hero_Star"));
        return;
    }
    mgr->ShowDialog(XmlFile::Instance().GetText("NewHero_Hero_UpStar_NeedSilver", {std::to_string(next->NeedSilver)}),
                    UIMgr::PromptHandler(this, &NewHeroDetailUIlPanel::DoUpStar), {}, true);
}

void NewHeroDetailUIlPanel::DoUpStar(std::any) {
    if (!heroInfoRe) return;
    const XmlFile& tables = XmlFile::Instance();
    // Looked up again rather than carried over from the question, because the record may have been
    // replaced while the dialog was open.
    const HeroStarInfo::StarInfo* next = tables.GetHeroStarInfo(heroNo_, heroInfoRe->getHeroStar() + 1);
    const HeroInfo* row = tables.GetHeroInfo(heroNo_);
    UIMgr* mgr = UIMgr::Instance();
    if (!next || !row) {
        if (mgr) mgr->ShowDialog(Text("NewHero_Hero_Star"));
        return;
    }
    const BagItemRe* stones = BagItemData::Instance().GetHeroSoulItemByNo(row->ChipNo);
    // Stones are tested before silver, so a player short of both is told about the stones. Having
    // exactly the needed number passes.
    if (!stones || stones->getItemNum() < next->Num) {
        if (mgr) mgr->ShowDialog(Text("NewHero_Hero_Star_Not_Enough"));
        return;
    }
    if (CommonUtilsPrompts::CheckMoneyWhetherEnough(next->NeedSilver)) HeroMsgSender::HeroStarUp(heroInfoRe->getHeroId());
}

void NewHeroDetailUIlPanel::OnStoneFromHandle(engine::GameObject*) {
    // The glow is turned off first because another screen is about to open over this one.
    SetpStarEffectHide();
    Sound(kSoundClose);
    if (!heroInfoRe) return;
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(heroNo_);
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* shown = mgr ? mgr->OpenUI("HeroSoulPanel") : nullptr;
    if (auto* soul = shown ? shown->gameObject()->GetComponent<HeroSoulPanel>() : nullptr) {
        // Without a Hero row the stone number is unknown, and 0 is passed in its place.
        soul->SetParam(row ? row->ChipNo : 0, heroInfoRe->getHeroId(), HeroSoulPanel::GetType::MATERIAL);
        soul->RefreshFbData();
    }
}

}  // namespace game
