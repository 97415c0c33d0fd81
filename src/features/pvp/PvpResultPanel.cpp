/*
 * Shows the outcome of a player-versus-player fight and decides where the player goes afterwards.
 * Init fills the result page and remembers the main army of both sides with its records. A click
 * then reaches OnNextHandler, which opens the rank page when index becomes 2 and otherwise leaves
 * through OnQuitPvpFight. That method chooses by fight type and result between the rank-change
 * panel, the card prizes, the world map and the city. Init has to run before the first click,
 * because the later steps read the index, result and army pointers it stores.
 */
#include "features/pvp/PvpResultPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "city/SceneData.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/snatch/SnatchResultPanel.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "battle/hud/AsyncPvpRankChgPanel.h"
#include "model/AsyncPvpData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "net/records/FightServerRecords.h"
#include "net/records/PveFightRecords.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "uibase/SystemInfoPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PvpResultPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate;
// Head places per side on the result page; armies beyond the fifth are not shown.
constexpr int kHeads = 5;
// Any index other than 1 makes the next click leave, since OnNextHandler raises it before
// comparing with 2: from 4 it becomes 5.
constexpr int kAfterRankPage = 4;

// The set is static, so a message appears once per run of the program, not once per panel. Texts
// that contain a player's number count separately for each player.
void LogOnce(const std::string& text) {
    static std::unordered_set<std::string> logged;
    if (logged.insert(text).second) Logger::LogError("PvpResultPanel: " + text);
}

// Null when no fight root exists; Init then shows both sides with empty head places.
BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

// A hero number that does not parse becomes 0.
int32_t HeroNoOf(const Warrior* w) { return ParseInt32(w->getWarriorData().heroNo).value_or(0); }

bool Fallen(const Warrior* w) { return BattleWarriors::IsDead(w); }

void Join() { SceneMsgSender::JoinScene(false, 0); }

SnatchResultPanel* OpenCards() {
    UIMgr* ui = UIMgr::Instance();
    if (ui) ui->OpenUI(SnatchResultPanel::kPanelName, true);
    // The panel is fetched through its own instance after opening, and callers must check the
    // result, as it can be null.
    SnatchResultPanel* cards = SnatchResultPanel::Instance();
    if (!cards) Logger::LogError("PvpResultPanel: no card panel for the card prizes");
    return cards;
}

}  // namespace

// Paths start below RealPanel. A missing node gives null, so SetLabel and SetActive skip parts
// that the prefab lacks.
engine::GameObject* PvpResultPanel::Child(const std::string& path) const {
    if (!realPanel) return nullptr;
    engine::Transform* t = realPanel->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void PvpResultPanel::SetLabel(const std::string& path, const std::string& text) const {
    if (engine::GameObject* go = Child(path))
        if (auto* label = go->GetComponent<widgets::UILabel>()) label->set_text(text);
}

void PvpResultPanel::SetActive(const std::string& path, bool on) const {
    if (engine::GameObject* go = Child(path)) go->SetActive(on);
}

void PvpResultPanel::Awake() {
    if (engine::Transform* t = transform()->Find("RealPanel")) realPanel = t->gameObject();
    if (engine::Transform* t = transform()->Find("Texture")) {
        // This click area lies beside RealPanel, not below it, so Child cannot find it and it
        // needs its own reference.
        btnNext = t->gameObject();
        widgets::UIEventListener::Get(t->gameObject())->onClick += Click::Handler(this, &PvpResultPanel::OnNextHandler);
    }
}

void PvpResultPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // The listener outlives this call, so the handler bound to this panel has to be removed with
    // an equal one.
    if (btnNext) widgets::UIEventListener::Get(btnNext.get())->onClick -= Click::Handler(this, &PvpResultPanel::OnNextHandler);
    selfWarrior = enemyWarrior = nullptr;
    selfRoleInfoVo = enemyRoleInfoVo = nullptr;
    selfWarriorDataVo = enemyWarriorDataVo = nullptr;
    selfLevelInfo = enemyLevelInfo = nullptr;
}

// ---- lookups -----------------------------------------------------------------------------------

RoleInfoVo* PvpResultPanel::getRoleInfoVo(int32_t roleId) {
    // The record stays owned by the battle data; the returned pointer is good only as long as that
    // data keeps it. The first match wins.
    const auto& data = RoleData::Instance().get_RolePvpCreateBattleData();
    if (!data) return nullptr;
    for (const auto& info : data->getRoleInfoList())
        if (info && info->getFightRoleId() == roleId) return info.get();
    return nullptr;
}

// Accepts null, so the result of getRoleInfoVo can be passed on unchecked.
WarriorDataVo* PvpResultPanel::getMainWarriorVo(const RoleInfoVo* info) {
    if (!info) return nullptr;
    for (const auto& vo : info->getWarriorDataList())
        if (vo && vo->getIsMain() == 1) return vo.get();
    return nullptr;
}

GameOverInfo* PvpResultPanel::getGameOverInfo(int32_t roleId) {
    // Null means that the fight has no game-over data or none for this player; ShowRankPage then
    // shows no change for that side.
    const auto& over = FightData::Instance().pvpGameOverData;
    if (!over) return nullptr;
    for (const auto& info : over->getGameOverInfos())
        if (info && info->getTemRoleId() == roleId) return info.get();
    return nullptr;
}

// Puts main and controlled armies ahead of the rest. It is not symmetric: for two such armies it
// returns -1 whichever comes first, so it cannot serve directly as a sort predicate; Init wraps it
// in byMain.
int PvpResultPanel::SortWarriorList(const Warrior* a, const Warrior* b) {
    if (a->getWarriorData().isMain || a->getWarriorData().isUnderControl) return -1;
    if (b->getWarriorData().isMain) return 1;
    return b->getWarriorData().isUnderControl ? 1 : 0;
}

std::string PvpResultPanel::GameTimeRecount(float seconds) {
    // Rounds to the nearest second before splitting: 3661.4 becomes 3661 and reads 01:01:01.
    const double rounded = std::nearbyint(static_cast<double>(seconds));
    // Written as a negated comparison so that NaN is caught along with negative values.
    if (!(rounded >= 0)) return "00:00:00";
    // The cap keeps the conversion defined, since casting infinity or a value beyond the 64-bit
    // range is not.
    const int64_t t = rounded > 1e15 ? int64_t{1000000000000000} : static_cast<int64_t>(rounded);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(t / 3600),
                  static_cast<long long>((t % 3600) / 60), static_cast<long long>(t % 60));
    return buf;
}

// All seven leading fields must be numbers; further ones are ignored. Fields 0 and 1 are the
// numbers beside the arrows, 2 and 3 go into the texts of the rank page, and 4 to 6 go to the
// rank-change panel. A won fight with "12,-8,40,52,90,85,3" shows +12 and -8, puts 40 and 52 in
// the texts, and opens that panel because 85 is below 90.
std::optional<std::array<int32_t, 7>> PvpResultPanel::ArenaParam(const std::string& param) {
    const auto parts = SplitText(param, ',');
    std::array<int32_t, 7> out{};
    if (parts.size() < out.size()) {
        LogOnce("arena result \"" + param + "\" has fewer than seven fields: no rank change shown");
        return std::nullopt;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const std::optional<int32_t> v = ParseInt32(parts[i]);
        if (!v) {
            LogOnce("arena result \"" + param + "\" has a field that is no number: no rank change shown");
            return std::nullopt;
        }
        out[i] = *v;
    }
    return out;
}

// ---- result page -------------------------------------------------------------------------------

void PvpResultPanel::Init(PvpType type, int32_t win) {
    if (AudioManager* audio = AudioManager::Instance()) {
        // The stops come before the result sound, so they cannot cut it off. A result other than 1
        // plays the loss sound.
        audio->StopBgMusic();
        audio->StopAllBattleAudio();
        audio->PlayUIAudio(win == 1 ? AudioType_FB_Win : AudioType_FB_Loss);
    }
    pvpType = type;
    isWin = win;
    // The first click raises this to 2 and so opens the rank page, unless the fight type changes
    // it below.
    index = 1;
    initialised = true;
    SetLabel("FightResult/Label/LabelTime", GameTimeRecount(FightData::Instance().get_FightUsedTime()));
    // With another result value the prefab keeps its own background and title.
    if (win == 1 || win == 0) {
        if (engine::GameObject* bg = Child("FightResult/Bg/WinBg")) {
            if (auto* tex = bg->GetComponent<widgets::UITexture>()) {
                // The UI texture of that name ("UI/Texture/Pass/..."); a missing one keeps its full path.
                const std::string art = win == 1 ? "Pass/modi_success" : "Pass/modi_failure";
                if (auto picture = ResourcesManager::get_Instance().LoadUITexture(art))
                    tex->set_mainTexture(std::shared_ptr<engine::Texture>(std::move(picture)));
                else
                    tex->set_mainTexture("UI/Texture/" + art);
            }
        }
        if (engine::GameObject* go = Child("FightResult/Bg/WinTex"))
            if (auto* tex = go->GetComponent<widgets::UITexture>())
                tex->set_material(ResourcesManager::get_Instance().LoadUIMaterial(win == 1 ? "Pass/tex_success" : "Pass/tex_failure"));
    }
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    SetLabel("FightResult/Self/LabelName", role ? role->getRoleName() : std::string());
    const bool async = type == PvpType::AsyncPVP;
    const XmlFile& t = XmlFile::Instance();
    if (async) {
        const auto& info = AsyncPvpData::get_armyInfo();
        if (!info) LogOnce("no arena record: the enemy's name stays empty");
        SetLabel("FightResult/Enemy/LabelName", info ? info->enemyHeroName : std::string());
    }
    // The arena has no office display, so its parts are hidden on both sides. For the other kind
    // they are switched on here, and the army loop may hide them again.
    for (const char* side : {"FightResult/Self/", "FightResult/Enemy/"})
        for (const char* w : {"SpriteOffice", "SpriteBg", "LabelOffice"}) SetActive(std::string(side) + w, !async);
    SetLabel("FightResult/LabelType", t.GetFixedText(async ? "PvpResultPanel_4" : "PvpResultPanel_5"));

    std::vector<Warrior*> own, enemy;
    const int32_t fightType = FightData::Instance().typeNumber();
    if (BattleWarriors* registry = Registry())
        for (Warrior* w : registry->GetWarriorList()) {
            // The rfind with position 0 tests for a leading "NPC". Skipped armies appear neither
            // as heads nor as the main army.
            if (!w || w->isScryed || w->getWarriorData().armyId.rfind("NPC", 0) == 0) continue;
            const WarriorData& d = w->getWarriorData();
            if (async) {
                const int side = static_cast<int>(d.side);
                // Arena armies are split by their side value, and an army with a side other than 0
                // or 1 belongs to neither list.
                if (side != 0 && side != 1) continue;
                (side == 0 ? own : enemy).push_back(w);
                const int32_t no = HeroNoOf(w);
                // In the arena the main army is recognised by its hero number, not by the isMain
                // flag. If several match on one side, the last one is kept.
                if (std::find(kArenaMainHeroes.begin(), kArenaMainHeroes.end(), no) != kArenaMainHeroes.end())
                    (side == 0 ? selfWarrior : enemyWarrior) = w;
                continue;
            }
            // In the real-time fights ownership goes by user id, because the side value does not
            // decide it here.
            const bool mine = d.userId == RoleData::Instance().PvpRoleId;
            (mine ? own : enemy).push_back(w);
            // Every army has joined its list by now; the rest of the loop body is for the main
            // one: isMain marks it on the own side, isUnderControl on the other.
            if (!(mine ? d.isMain : d.isUnderControl)) continue;
            RoleInfoVo* info = getRoleInfoVo(d.userId);
            WarriorDataVo* vo = getMainWarriorVo(info);
            // A missing record is logged but does not end the step. The army is still stored, and
            // the code below and ShowRankPage check both pointers before use.
            if (!info || !vo)
                LogOnce("the main army of player " + std::to_string(d.userId) +
                        " has no role or main army record: its name and level stay empty");
            const std::string side = mine ? "FightResult/Self/" : "FightResult/Enemy/";
            (mine ? selfWarrior : enemyWarrior) = w;
            (mine ? selfRoleInfoVo : enemyRoleInfoVo) = info;
            (mine ? selfWarriorDataVo : enemyWarriorDataVo) = vo;
            if (!mine) SetLabel(side + "LabelName", info ? info->getNickName() : std::string());
            // These two types show a hero picture in place of the rank and have no rank page: with
            // index at 4 the next click leaves.
            if (fightType == 16 || fightType == 17) {
                SetLabel(side + "LabelOffice", "");
                SetActive(side + "SpriteOffice", false);
                if (engine::GameObject* head = Child(side + "Head"))
                    if (auto* tex = head->GetComponent<widgets::UITexture>())
                        tex->set_mainTexture(vo ? "UI/Texture/Hero/" + std::to_string(vo->getHeroNo()) + "_t" : "");
                SetActive("FightResult/LabelType", false);
                index = kAfterRankPage;
            } else {
                SetActive(side + "Head", false);
                // The stage selects the level row that supplies the office icon and name; without
                // a role record there is no row either.
                const KuafuLevelInfo* level = info ? t.GetKuafuLevelInfo(info->getStage()) : nullptr;
                (mine ? selfLevelInfo : enemyLevelInfo) = level;
                if (!level) {
                    LogOnce("no rank level row for player " + std::to_string(d.userId) + ": no office shown");
                    SetLabel(side + "LabelOffice", "");
                    SetActive(side + "SpriteOffice", false);
                } else {
                    if (engine::GameObject* sp = Child(side + "SpriteOffice"))
                        if (auto* sprite = sp->GetComponent<widgets::UISprite>()) sprite->set_spriteName(level->icon);
                    SetLabel(side + "LabelOffice", level->name);
                }
            }
        }
    // Asking in both directions turns two leading armies into a tie, which gives the sort a valid
    // strict order. The stable sort then keeps tied armies in registry order.
    auto byMain = [](const Warrior* a, const Warrior* b) { return SortWarriorList(a, b) < 0 && SortWarriorList(b, a) >= 0; };
    std::stable_sort(own.begin(), own.end(), byMain);
    std::stable_sort(enemy.begin(), enemy.end(), byMain);
    // Filled after sorting, since only the first five armies get a place and the main one must be
    // among them.
    if (engine::GameObject* g = Child("FightResult/Self/Grid")) InitHeroGid(own, g->transform());
    if (engine::GameObject* g = Child("FightResult/Enemy/Grid")) InitHeroGid(enemy, g->transform());
    SetActive("FightResult", true);
}

// Adds entries without removing earlier ones, so it suits one run per grid.
void PvpResultPanel::InitHeroGid(std::vector<Warrior*> list, engine::Transform* parent) {
    engine::GameObject* item = Child("FightResult/ItemObj");
    if (!item || !parent) return;
    for (int i = 0; i < kHeads; ++i) {
        engine::GameObject* entry = engine::Instantiate(item, parent);
        entry->set_name("Item" + std::to_string(i));
        entry->transform()->set_localPosition(engine::Vector3::zero);
        entry->transform()->set_localScale(engine::Vector3::one);
        entry->SetActive(true);
        engine::Transform* headParent = entry->transform()->Find("HeadParent");
        engine::Transform* name = entry->transform()->Find("LabelName");
        engine::Transform* die = entry->transform()->Find("Die");
        // The remaining places are still created: with three armies, places 0 to 2 show heads and
        // 3 and 4 show empty frames without a name.
        if (static_cast<size_t>(i) < list.size()) {
            const Warrior* w = list[static_cast<size_t>(i)];
            const WarriorData& d = w->getWarriorData();
            if (headParent)
                NewHeroCommonHeadShow::Create(headParent, 1, 0, HeroNoOf(w), static_cast<uint8_t>(d.awakeLevel),
                                              static_cast<uint8_t>(d.heroStar), 0, false, false, false);
            if (name)
                if (auto* label = name->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(d.armyName);
            // The mark is only ever switched on; for a living army the clone keeps the template's
            // state.
            if (die && Fallen(w)) die->gameObject()->SetActive(true);
        } else {
            if (headParent) NewHeroCommonHeadShow::CreateEmpty(headParent, 1, 0, false, false);
            if (name) name->gameObject()->SetActive(false);
        }
    }
    // The entries were all put at the origin, so the grid lays them out once they exist.
    if (auto* grid = parent->gameObject()->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

// ---- rank page ---------------------------------------------------------------------------------

void PvpResultPanel::SideChange(bool own, const std::string& name, const std::string& level, const std::string& text,
                                const std::string& sprite, const std::string& number, bool showArrow,
                                const Warrior* army) {
    // The two halves of the page use different child names, so each path is put together from the
    // side.
    const std::string side = own ? "RankShow/Left/" : "RankShow/Right/";
    SetLabel(side + (own ? "LabelSelfName" : "LabelEnemyName"), name);
    SetLabel(side + (own ? "LabelSelfLv" : "LabelEnemyLv"), level);
    SetLabel(side + (own ? "LabelSelfRankChange" : "LabelEnemyRankChange"), text);
    const std::string arrow = side + (own ? "SpriteUp" : "SpriteDown");
    const std::string numberPath = side + (own ? "LabelUp" : "LabelDown");
    // Arrow and number appear together. When they are hidden, the sprite and number arguments are
    // ignored.
    SetActive(arrow, showArrow);
    SetActive(numberPath, showArrow);
    if (showArrow) {
        if (engine::GameObject* go = Child(arrow))
            if (auto* s = go->GetComponent<widgets::UISprite>()) {
                s->set_spriteName(sprite);
                s->MakePixelPerfect();
            }
        SetLabel(numberPath, number);
    }
    // Without an army the head is left out, while the texts above are set regardless.
    if (army)
        if (engine::GameObject* head = Child(side + (own ? "SelfHead" : "EnemyHead"))) {
            const WarriorData& d = army->getWarriorData();
            NewHeroCommonHeadShow::Create(head->transform(), 1, 0, HeroNoOf(army), static_cast<uint8_t>(d.awakeLevel),
                                          static_cast<uint8_t>(d.heroStar), 0, false, false, false);
        }
}

// The real-time kind takes each side's change from its game-over record, while the arena takes
// both from one end record. In either case the side pointers come from Init.
void PvpResultPanel::ShowRankPage() {
    SetActive("FightResult", false);
    SetActive("RankShow", true);
    const XmlFile& t = XmlFile::Instance();
    if (pvpType == PvpType::SyncPVP) {
        for (const bool own : {true, false}) {
            const Warrior* army = own ? selfWarrior : enemyWarrior;
            // A side whose main army was not found keeps the prefab's contents.
            if (!army) continue;
            const RoleInfoVo* info = own ? selfRoleInfoVo : enemyRoleInfoVo;
            const WarriorDataVo* vo = own ? selfWarriorDataVo : enemyWarriorDataVo;
            const GameOverInfo* over = getGameOverInfo(army->getWarriorData().userId);
            std::string text, sprite, number;
            bool arrow = over != nullptr;
            if (!over) {
                LogOnce("no game-over record for player " + std::to_string(army->getWarriorData().userId) +
                        ": no change shown");
            } else if (over->getPoint() == 0) {
                // Zero points are tested before the winner, so a side with no change gets the
                // neutral sprite and no number even if it won.
                text = t.GetText("my_sync_pvp_ping");
                sprite = "bg_3";
            } else if (over->getWinner() != 0) {
                // The sign is added here: 15 points read +15 for the winner and -15 for the loser.
                text = t.GetText("my_sync_pvp_up", {std::to_string(over->getPoint())});
                sprite = "up";
                number = "+" + std::to_string(over->getPoint());
            } else {
                text = t.GetText("my_sync_pvp_down", {std::to_string(over->getPoint())});
                sprite = "down";
                number = "-" + std::to_string(over->getPoint());
            }
            SideChange(own, info ? info->getNickName() : std::string(), vo ? std::to_string(vo->getHeroLevel()) : "",
                       text, sprite, number, arrow, army);
        }
        // The index is 2 at this point, so the next click raises it to 3 and leaves.
        return;
    }
    // The arena: the seven numbers of the end record's param.
    const auto& end = NewPveData::Instance().GetFightEndData();
    // If the numbers are missing or malformed, names and levels still appear and just the changes
    // are left out.
    const std::optional<std::array<int32_t, 7>> p = ArenaParam(end ? end->getParam() : std::string());
    const auto& info = AsyncPvpData::get_armyInfo();
    if (!info) LogOnce("no arena record on the rank page: both sides shown as not won");
    // The arena takes the result from its own record, not from isWin; without that record both
    // sides get the text for no change.
    const bool won = info && info->win;
    if (selfWarrior) {
        const auto& role = RoleData::Instance().get_RoleInfoResp();
        // Both conditions are needed: a lost fight shows no arrow, and without parsed numbers
        // there is none to show.
        const bool show = won && p;
        SideChange(true, role ? role->getRoleName() : std::string(),
                   std::to_string(HeroData::Instance().GetMainHeroLevel()),
                   won && p ? t.GetText("async_01", {std::to_string((*p)[2])}) : t.GetText("async_03"), "up",
                   p ? "+" + std::to_string((*p)[0]) : "", show, selfWarrior);
    }
    if (enemyWarrior) {
        const bool show = won && p;
        // A negative value already carries its sign, so -8 is printed as it is. Zero gets one by
        // hand to suit the down arrow.
        const std::string number = p ? ((*p)[1] == 0 ? "-0" : std::to_string((*p)[1])) : "";
        SideChange(false, info ? info->enemyHeroName : std::string(), info ? std::to_string(info->herolv) : "",
                   won && p ? t.GetText("async_02", {std::to_string((*p)[3])}) : t.GetText("async_03"), "down", number,
                   show, enemyWarrior);
    }
    // Dropped after both sides are drawn, because info may refer to the very record released here.
    AsyncPvpData::set_armyInfo(nullptr);
    index = kAfterRankPage;
}

// Only the step from 1 to 2 opens the rank page; any other index leaves the fight.
void PvpResultPanel::OnNextHandler(engine::GameObject*) {
    ++index;
    if (index != 2) {
        OnQuitPvpFight();
        return;
    }
    ShowRankPage();
}

// ---- leaving -----------------------------------------------------------------------------------

void PvpResultPanel::OnQuitPvpFight() {
    if (left_) return;  // one way out
    // Set before any of the branches, so a second click cannot send another scene request or open
    // the next panel twice.
    left_ = true;
    UIMgr* ui = UIMgr::Instance();
    const int32_t type = FightData::Instance().typeNumber();
    const auto& end = NewPveData::Instance().GetFightEndData();
    // This case is handled first because the arena branch below dereferences the end record
    // without a further check.
    if (type == 2 && !end) {
        LogOnce("an arena fight left without its end record: back to the city");
        if (ui) {
            ui->CloseUI("FightPanel");
            ui->CloseUI(kPanelName);
        }
        Join();
        return;
    }
    if (type == 2) {
        // A changed rank goes ahead of the card prizes, even after a win. It needs field 5 below
        // field 4: 90 and 85 open the panel, 90 and 90 do not. Numbers that do not parse fall
        // through to the win check.
        if (const auto p = ArenaParam(end->getParam()); p && (*p)[5] < (*p)[4]) {
            if (ui) ui->CloseUI(kPanelName);
            engine::Transform* opened = ui ? ui->OpenUI(AsyncPvpRankChgPanel::kPanelName) : nullptr;
            if (auto* chg = opened ? opened->gameObject()->GetComponent<AsyncPvpRankChgPanel>() : nullptr)
                chg->Init((*p)[4], (*p)[5], (*p)[6]);
            return;
        }
        // A won arena fight goes on to the cards and sends no scene request from here. A lost one
        // falls through to the common exit at the end.
        if (isWin == 1) {
            if (ui) ui->CloseUI(kPanelName);
            if (SnatchResultPanel* cards = OpenCards()) cards->InitResult(end->getFpPrize(), &end->getPrize());
            return;
        }
    }
    if (type == 9 && isWin == 1) {
        if (ui) ui->CloseUI(kPanelName);
        if (SnatchResultPanel* cards = OpenCards()) {
            SnatchResultPanel::PrizeList prizes;
            // The stored prizes are of a more general type, so those that are not battle prizes
            // are left out of the card list.
            for (const auto& p : SyncPvpData::Instance().cardPrize)
                if (auto prize = std::dynamic_pointer_cast<BattlePrize>(p)) prizes.push_back(prize);
            if (!prizes.empty()) cards->InitResult(prizes, nullptr);
        }
        return;
    }
    if (ui) {
        ui->CloseUI("FightPanel");
        ui->CloseUI(kPanelName);
    }
    if (type == 16) {
        // Any result other than 0 counts as a win here, while the card branches above ask for
        // exactly 1.
        if (isWin != 0)
            SceneMsgSender::WorldMapFightReturn();
        else
            Join();
    } else if (type == 17) {
        SceneData& scene = SceneData::Instance();
        // Without a message there is nothing to confirm, so the panel leaves at once; otherwise
        // leaving waits for the dialog's handler.
        if (scene.escortFightEndTips.empty()) {
            BackCityOrWorldMap({});
        } else if (ui) {
            // The panel is closed by now: the dialog's handler takes the outcome with it rather
            // than calling back into a destroyed panel.
            ui->ShowDialog(scene.escortFightEndTips, UIMgr::PromptHandler(&PvpResultPanel::LeaveAfterEscortTips),
                           std::any(isWin), false, {}, XmlFile::Instance().GetFixedText("Common_Ok"), std::nullopt,
                           false, false, 0);
            // The colour is set after ShowDialog, when the dialog that shows the text has been
            // requested.
            if (SystemInfoPanel* dialog = SystemInfoPanel::get_Instance())
                dialog->SetContentLabelColor(engine::Color(1, 1, 1, 1));
            // Cleared once the dialog has been given the text, so that a later escort fight does
            // not repeat it.
            scene.escortFightEndTips.clear();
            if (realPanel) realPanel->SetActive(false);
        }
    } else {
        // The common way out for the remaining types, which also takes in lost fights of types 2
        // and 9.
        Join();
    }
}

void PvpResultPanel::BackCityOrWorldMap(std::any) { Leave(isWin); }

void PvpResultPanel::LeaveAfterEscortTips(std::any param) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The stored
    // value must be exactly an int32_t, as isWin is; anything else counts as a loss.
    const int32_t* win = std::any_cast<int32_t>(&param);
    Leave(win ? *win : 0);
}

// Works from its argument and shared data alone, because the dialog's handler calls it without a
// panel object. The parameter hides the member of the same name.
void PvpResultPanel::Leave(int32_t isWin) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    SceneData& scene = SceneData::Instance();
    // Tested first, so helping with another escort leads to Join even after a win. The flag is
    // cleared so that it holds for one fight.
    if (scene.isHelpEscortFight) {
        Join();
        scene.isHelpEscortFight = false;
    } else if (WorldMapSelfMoveController::IsEscorting() || isWin != 0) {
        // Reached after a win, and also after a loss while the player's own escort is still under
        // way.
        SceneMsgSender::WorldMapFightReturn();
    } else {
        Join();
    }
}

}  // namespace game
