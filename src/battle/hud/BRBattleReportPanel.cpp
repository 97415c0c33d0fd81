/*
 * Presents the result of a finished fight and then routes the player onwards. Start fills all
 * texts and rows first and then starts ShowAnim, which hides them and brings them back step by
 * step. The flag showAnim links that coroutine with the tap handler: while it is set a tap only
 * cuts the slides short, afterwards a tap leads on. Leaving goes through BackCity, which needs no
 * panel instance and decides from the fight type, the winning side and the stored fight result.
 */
#include "battle/hud/BRBattleReportPanel.h"

#include <cmath>
#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/WarriorData.h"
#include "battle/hud/BattleResultPrizes.h"
#include "features/snatch/SnatchResultPanel.h"
#include "core/BattleEnums.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/stages/ExpActivityData.h"
#include "model/CampaignData.h"
#include "net/records/CampaignRecords.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "protocol/hero/HeroMsgSender.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"
#include "ui/SystemBulletinPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BRBattleReportPanel);

engine::Ref<BRBattleReportPanel> BRBattleReportPanel::_instance;

namespace {

using Click = widgets::UIEventListener::VoidDelegate;
using engine::Vector3;

// Seconds; used both as the length of a slide and as the wait after it, so one element arrives
// before the next starts.
constexpr float kSlide = 0.15f;
constexpr int kCoverDepth = 501;  // the picture stays above the level-up panel
constexpr const char* kMaskShader = "Unlit/Transparent Colored Mask";

// Finds a child by path and returns it as the type asked for: the transform itself, its game
// object or a component on it. A missing path is logged; a child that lacks the component gives
// null without a log entry, so callers test the result either way.
template <class T>
T* At(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    if (!t) {
        Logger::LogError(std::string("BRBattleReportPanel: no \"") + path + "\"");
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::Transform>)
        return t;
    else if constexpr (std::is_same_v<T, engine::GameObject>)
        return t->gameObject();
    else
        return t->gameObject()->GetComponent<T>();
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Shown 80 (or 40) units to the left and slid back; at once without the animations.
void SlideIn(engine::GameObject* go, float by, bool animate) {
    if (!go) return;
    go->SetActive(true);
    // The resting place is read before the object is moved, because it is the target of the tween.
    // With home x at 100 and a shift of 80 the object starts at 20 and ends at 100 again.
    const Vector3 home = go->transform()->localPosition();
    go->transform()->set_localPosition(home - Vector3(by, 0, 0));
    widgets::TweenPosition::Begin(go, animate ? kSlide : 0.0f, home);
}

// Null when there is no FightMain, so callers must check before reading armies or the result.
BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

// Clean-up shared by every way out of BackCity, which calls it exactly once on each path.
void Leave() {
    SystemBulletinPanel::Destroy();
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("AttackMutualKillTipsPanel");
}

void Join() { SceneMsgSender::JoinScene(false, 0); }

// Opens the card panel first and only then asks for its instance. Without a stored fight result
// the panel still gets an empty list and a null prize pointer.
void CardPanel(bool rewardMid) {
    const auto& end = NewPveData::Instance().GetFightEndData();
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(SnatchResultPanel::kPanelName, true);
    SnatchResultPanel* cards = SnatchResultPanel::Instance();
    if (!cards) {
        Logger::LogError("BackCity: no card panel to show the card prizes");
        return;
    }
    if (rewardMid) cards->ShowRewardMid();
    // Static, so the empty list stays valid after this function returns.
    static const SnatchResultPanel::PrizeList none;
    cards->InitResult(end ? end->getFpPrize() : none, end ? &end->getPrize() : nullptr);
}

// Counts as not won when there is no battle registry, which sends the fight types that depend on
// it down their losing path.
bool Won() {
    BattleWarriors* registry = Registry();
    return registry && registry->getBattleResult() == EBattleResult::BR_BlueSideWin;
}

}  // namespace

BRBattleReportPanel* BRBattleReportPanel::Instance() {
    // Falls back to a scene search, so the panel can be found even before Awake has stored it.
    if (!_instance) _instance = engine::FindObjectOfType<BRBattleReportPanel>();
    return _instance.get();
}

void BRBattleReportPanel::Awake() { _instance = this; }

void BRBattleReportPanel::OnDestroy() {
    // Clears the shared reference only if it still points at this panel, so a newer panel that has
    // replaced it in Awake stays registered.
    if (_instance.get() == this) _instance = nullptr;
}

int32_t BRBattleReportPanel::GainedExp() {
    const auto& end = NewPveData::Instance().GetFightEndData();
    return end ? resultprizes::FirstExp(end->getPrize()) : 0;
}

void BRBattleReportPanel::FindChildObjs() {
    engine::Transform* root = transform();
    heroParentBg = At<engine::Transform>(root, "Back/Sprite_Strip");
    roleTex = At<widgets::UITexture>(root, "RealPanel/Role/Right/RoleTex");
    nameLabel = At<widgets::UILabel>(root, "RealPanel/Role/Desc/Name");
    lvLabel = At<widgets::UILabel>(root, "RealPanel/Role/Desc/Name/lv");
    killLabel = At<widgets::UILabel>(root, "RealPanel/Role/Desc/Kill");
    hurtLabel = At<widgets::UILabel>(root, "RealPanel/Role/Desc/HurtValue");
    expLabel = At<widgets::UILabel>(root, "RealPanel/Role/Desc/Exp");
    heroParent = At<widgets::UIGrid>(root, "RealPanel/Heros");
    heroPrefab = At<engine::GameObject>(root, "RealPanel/HeroProto");
}

// The order matters: the widgets must be found before they are filled, and the "+" text written by
// InitRole is what OnNextBRPanel later reads the experience from.
void BRBattleReportPanel::Start() {
    FindChildObjs();
    InitRole();
    InitHeros();
    StartCoroutine(ShowAnim());
    if (engine::Transform* tex = transform()->Find("Texture"))
        widgets::UIEventListener::Get(tex->gameObject())->onClick =
            Click::Handler(this, &BRBattleReportPanel::OnNextBRPanel);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_FightOverNew);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("CommonPropDetailPanel");
}

void BRBattleReportPanel::SetMainHeroTexture(widgets::UITexture* tex) {
    std::shared_ptr<HeroInfoRe> hero = HeroData::Instance().GetMainHeroInfoRe();
    // Without a main hero the widget keeps whatever it showed before.
    if (!tex || !hero) return;
    const std::string name = std::to_string(hero->getHeroNo());
    ResourcesManager& res = ResourcesManager::get_Instance();
    // This lookup only tests whether a result picture exists; the picture itself then comes with
    // the "_mtrl" material, which is why the main texture is cleared.
    if (res.GetHeroTextureFromBR(name)) {
        tex->set_mainTexture(std::shared_ptr<engine::Texture>());
        tex->set_material(res.GetHeroTextureFromBRMtrl(name + "_mtrl"));
        return;
    }
    tex->set_width(512);
    tex->set_height(512);
    std::shared_ptr<engine::Texture2D> main = res.GetHeroTexture(name, false);
    tex->set_mainTexture(main);
    // A new material for each call, so setting the two textures below can't change a material used
    // by another widget.
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(kMaskShader));
    tex->set_material(material);
    material->SetTexture("_MainTex", main);
    material->SetTexture("_Mask", res.GetHeroTexture(name + "_a", false));
}

void BRBattleReportPanel::InitRole() {
    SetMainHeroTexture(roleTex.get());
    HeroData& heroes = HeroData::Instance();
    if (lvLabel) lvLabel->set_text(std::to_string(heroes.GetMainHeroLevel()));
    if (nameLabel)
        if (const auto& info = RoleData::Instance().get_RoleInfoResp()) nameLabel->set_text(info->getRoleName());
    // The kills and damage are those of the currently selected army; without one both labels show
    // 0.
    Warrior* army = Registry() ? Registry()->get_SelectedWarrior() : nullptr;
    if (killLabel) killLabel->set_text(std::to_string(army ? army->get_KillNum() : 0));
    if (hurtLabel)
        hurtLabel->set_text(std::to_string(army ? static_cast<int64_t>(std::floor(army->totalHurtValue)) : 0));
    if (expLabel) expLabel->set_text(std::string("+").append(std::to_string(GainedExp())));
}

// Creates the rows from the hero list. A hero gets one only if its slot passes the filter below
// and an army with its id is found in the registry; skipped heroes leave gaps in the row names,
// since the names use the list index.
void BRBattleReportPanel::InitHeros() {
    const int32_t type = FightData::Instance().typeNumber();
    // A training fight shows the heroes of its formation (copies whose deploy status is their
    // training slot), every other fight the deployed heroes.
    HeroData::HeroDetailList list =
        type == 4 ? HeroData::HeroDetailList(ExpActivityData::Instance().GetAllHeros(-1)) : HeroData::Instance().GetFightHeros();
    // With a single hero there are no secondary heroes to list, so the strip behind the rows is
    // hidden.
    if (list.size() == 1 && heroParentBg) heroParentBg->gameObject()->SetActive(false);
    BattleWarriors* registry = Registry();
    const auto& campaignHeroes = CampaignData::Instance().campHeroDic;
    auto shown = [&](const HeroInfoRe& hero) {
        int32_t slot = hero.getDeployStatus();
        // For type 6 the slot from the hero data is replaced: a campaign hero at position 1 gets
        // no row even if its deploy status is 3. An entry without data counts as slot 0 and is
        // left out as well.
        if (type == 6) {
            // The campaign places its heroes itself: its own slot decides; a hero it does not
            // hold passes.
            const auto it = campaignHeroes.find(hero.getHeroId());
            if (it == campaignHeroes.end()) return true;
            slot = it->second ? it->second->getDeployPos() : 0;
        }
        // Slots 2 to 5 are the secondary places; slot 1 and undeployed heroes at 0 get no row.
        return slot >= 2 && slot <= 5;
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& detail = list[i];
        const HeroInfoRe* hero = detail ? detail->getHeroInfo().get() : nullptr;
        if (!hero || !shown(*hero)) continue;
        // Armies are looked up by the hero's id written as text.
        Warrior* army = registry ? registry->getWarrior(std::to_string(hero->getHeroId()), true) : nullptr;
        if (!army || !heroPrefab || !heroParent) continue;
        engine::GameObject* row = engine::Instantiate(heroPrefab.get(), heroParent->transform());
        row->set_name("Hero_" + std::to_string(i));
        row->transform()->set_localPosition(Vector3::zero);
        row->transform()->set_localScale(Vector3::one);
        row->SetActive(true);
        auto label = [&](const char* path, const std::string& text) {
            if (engine::Transform* t = row->transform()->Find(path))
                if (auto* l = t->gameObject()->GetComponent<widgets::UILabel>()) l->set_text(text);
        };
        const HeroInfo* info = XmlFile::Instance().GetHeroInfo(hero->getHeroNo());
        label("Desc/Name", info ? info->Name : std::string());
        label("Desc/lv", std::to_string(hero->getHeroLevel()));
        if (engine::Transform* head = row->transform()->Find("Head"))
            NewHeroCommonHeadShow::Create(head, 1, hero->getHeroId(), hero->getHeroNo(), hero->getQuality(),
                                          hero->getHeroStar(), 0, false, false, false);
        // Kills are collected over the registry by hero number, while the damage below is read
        // from this one army.
        label("Desc/Kill", std::to_string(registry->CollectWarriorKillNumberByHeroNo(army->getWarriorData().heroNo)));
        label("Desc/HurtValue", std::to_string(static_cast<int64_t>(std::floor(army->totalHurtValue))));
    }
    if (heroParent) {
        // All rows were created at the grid's origin, so the layout has to run after the last one
        // is added.
        heroParent->Reposition();
        heroParent->set_repositionNow(true);
    }
}

// Reveals the report in steps: the picture, then the hero rows, then the four labels. showAnim is
// read again at every step, so a tap during the slides makes the remaining parts appear without
// waiting. Untouched, the waits add up to 0.4 + 0.15 + 4 * 0.15 = 1.15 seconds.
engine::Coroutine BRBattleReportPanel::ShowAnim() {
    engine::GameObject* desc = nameLabel && nameLabel->transform()->parent()
                                   ? nameLabel->transform()->parent()->gameObject()
                                   : nullptr;
    if (heroParentBg) heroParentBg->gameObject()->SetActive(false);
    Show(heroParent.get(), false);
    Show(roleTex.get(), false);
    // lvLabel needs no entry of its own: it is a child of the name label and is hidden and shown
    // with it.
    for (widgets::UILabel* l : {nameLabel.get(), killLabel.get(), hurtLabel.get(), expLabel.get()}) Show(l, false);
    co_await engine::WaitForSeconds(0.4f);
    SlideIn(roleTex ? roleTex->gameObject() : nullptr, 40, showAnim);
    if (showAnim) co_await engine::WaitForSeconds(kSlide);
    if (HeroData::Instance().GetFightHeros().size() > 1 && heroParentBg) heroParentBg->gameObject()->SetActive(true);
    // HideAllButRoleTex switches this parent off. If the level-up panel was opened while the
    // coroutine was waiting, the check keeps the hero rows from coming back.
    if (desc && desc->activeSelf()) Show(heroParent.get(), true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_BattleSettlement_7);
    // Walks over the addresses of the fields, so each reference is checked again after a wait
    // instead of using a pointer copied before it.
    for (engine::Ref<widgets::UILabel>* l : {&nameLabel, &killLabel, &hurtLabel, &expLabel}) {
        if (*l) SlideIn((*l)->gameObject(), 80, showAnim);
        if (showAnim) co_await engine::WaitForSeconds(kSlide);
    }
    // Reached with the flag still set if nobody tapped; clearing it lets the next tap lead on.
    showAnim = false;
}

// Decides between level-up and leaving. The level-up path returns early: the report stays open
// with only its picture, and neither the hero query nor BackCity is run from here.
void BRBattleReportPanel::OnNextBRPanel(engine::GameObject*) {
    if (showAnim) {
        showAnim = false;
        return;
    }
    HeroData& heroes = HeroData::Instance();
    std::shared_ptr<HeroInfoRe> main = heroes.GetMainHeroInfoRe();
    const int32_t level = heroes.GetMainHeroLevel();
    // Null when the table has no row for the next level; the level-up panel is then skipped and
    // the tap leaves the fight.
    const HeroUpInfo::UpgradeInfo* next = XmlFile::Instance().GetHeroUpgradeInfo(1, level + 1);
    const std::string expText = expLabel ? expLabel->text() : std::string();
    // Drops the leading "+", so "+350" gives 350. A missing label, a text of one character or one
    // that doesn't parse gives 0.
    const int64_t gained = expText.size() > 1 ? ParseInt32(expText.substr(1)).value_or(0) : 0;
    UIMgr* ui = UIMgr::Instance();
    // Summed in 64 bits so that large values can't overflow. With 900 held, 350 gained and 1200
    // needed, 1250 reaches the next level.
    if (next && main && int64_t{main->getHeroExp()} + gained >= next->Exp) {
        if (ui) ui->OpenUI("BRLevelUpPanel");
        HideAllButRoleTex();
        return;
    }
    if (ui) ui->CloseUI(kPanelName);
    HeroMsgSender::ReqQueryHero();
    BackCity();
}

// Leaves the hero picture standing behind the level-up step. "Texture" carries the tap handler, so
// hiding it also stops further taps on the report.
void BRBattleReportPanel::HideAllButRoleTex() {
    Show(heroParent.get(), false);
    if (nameLabel && nameLabel->transform()->parent()) nameLabel->transform()->parent()->gameObject()->SetActive(false);
    for (const char* path : {"Back", "Texture"})
        if (engine::Transform* t = transform()->Find(path)) t->gameObject()->SetActive(false);
    // Added to the current depth rather than replacing it: a panel at 10 goes to 511.
    if (auto* panel = gameObject()->GetComponent<widgets::UIPanel>()) panel->set_depth(panel->depth() + kCoverDepth);
}

// Searches the blue side only and compares ids as text, so armyId 17 matches "17"; null entries
// are skipped and no match gives null.
Warrior* BRBattleReportPanel::GetWarrior(int32_t armyId) const {
    BattleWarriors* registry = Registry();
    if (!registry) return nullptr;
    for (Warrior* w : registry->getBlueWarriorList())
        if (w && w->getWarriorData().armyId == std::to_string(armyId)) return w;
    return nullptr;
}

// Chooses the destination by fight type. Paths to the card panel send no scene message from here,
// while the others send either the world map return or the city join. Where the city is the
// destination, Leave runs before Join.
void BRBattleReportPanel::BackCity() {
    NewPveData& pve = NewPveData::Instance();
    const auto& end = pve.GetFightEndData();
    // A missing fight result counts as no card prizes, so types 1 and 14 then go to the city.
    const int32_t fpPrizeNum = end ? end->getFpPrizeNum() : 0;
    switch (FightData::Instance().typeNumber()) {
        case 7:
        case 8:
            // A win returns to the world map, anything else goes to the city.
            if (Won()) {
                SceneMsgSender::WorldMapFightReturn();
                Leave();
            } else {
                Leave();
                Join();
            }
            break;
        case 18:
        case 19:
            SceneMsgSender::WorldMapFightReturn();
            // Both outcomes return to the world map; a win additionally saves the mine's id.
            if (Won()) MineRobData::Instance().SaveLastFightMineId();
            Leave();
            break;
        case 6:
            // The win alone opens the cards here; the number of card prizes isn't looked at.
            if (Won()) {
                CardPanel(false);
                Leave();
            } else {
                Leave();
                Join();
            }
            break;
        case 14:
            // The reverse of type 6: the number of card prizes decides, not the winning side.
            if (fpPrizeNum > 0) {
                CardPanel(false);
                Leave();
            } else {
                Leave();
                Join();
            }
            break;
        case 15:
            // The pause point is cleared before the return to the world map is requested.
            WorldMapSelfMoveController::ClearPausePoint();
            SceneMsgSender::WorldMapFightReturn();
            Leave();
            break;
        case 1:
            // Set before the branch, so it holds whether the cards or the city come next.
            pve.isFightEnd = true;
            if (fpPrizeNum > 0) {
                // The only path that passes true, which makes CardPanel call ShowRewardMid before
                // the prizes are filled in.
                CardPanel(true);
                Leave();
            } else {
                Leave();
                Join();
            }
            break;
        case 10:
        case 13:
            pve.isFightEnd = true;
            Leave();
            Join();
            break;
        // Any type not named above goes straight to the city, whatever the result.
        default:
            Leave();
            Join();
            break;
    }
}

}  // namespace game
