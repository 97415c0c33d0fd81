/*
 * Drives the world boss screen from opening to closing. OpenAtCity checks the table rows, opens
 * the panel and hands it the boss; Start wires the clicks, registers the reply handlers and asks
 * the server for the state. The state reply fills the HP, level and rank figures, and its next
 * challenge time decides between an open challenge button and a count-down with a reset offer. A
 * successful reset and the last tick of the count-down both end in AllowChallenge. Withdraw takes
 * back the handlers and the timer, and both Close and OnDestroy go through it.
 */
#include "features/pve/WorldBossUIPanel.h"

#include <cstdlib>
#include <string>

#include "audio/AudioManager.h"
#include "battle/hud/SkillBar.h"
#include "city/SceneMain.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/HeroData.h"
#include "model/RankData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/WorldBossRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITexture.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/pve/PVEMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/ActivityRows.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldBossUIPanel);

namespace {

// Not an owner: Awake sets it and OnDestroy clears it.
WorldBossUIPanel* gInstance = nullptr;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;
using M = ServerMessage;

// Sent by Challenge as the fight type, the one WorldBossManager controls.
constexpr uint8_t kBossFight = 15;
constexpr int32_t kButtonSound = 200068;

// Paths are relative to the panel's transform and looked up again at each use; a node that is not
// found gives null and its step is skipped.
constexpr const char* kChallenge = "RealPanel/Info/ChallengeButton/Button";
constexpr const char* kResetButton = "RealPanel/Info/ResetButton";
constexpr const char* kResetCost = "RealPanel/Info/ResetCost";
constexpr const char* kCountDown = "RealPanel/Info/ChallengeTime";
constexpr const char* kCountDownText = "RealPanel/Info/ChallengeTime/ChallengeTimeNumber";
constexpr const char* kSkillPage = "RealPanel/BossSkill";
constexpr const char* kPrizePage = "RealPanel/Rank";

void Sound() {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kButtonSound);
}

// Ignores null, so the result of Object can be passed in unchecked.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void Reposition(engine::Transform* t) {
    if (auto* grid = t ? t->gameObject()->GetComponent<widgets::UIGrid>() : nullptr) grid->Reposition();
}

void ResetScroll(engine::Transform* t) {
    if (auto* view = t ? t->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr) view->ResetPosition();
}

// Gives engine::Destroy a plain one-argument form that ClearAllChildBut can take as its callback.
void DestroyChild(engine::GameObject* go) { engine::Destroy(go); }

}  // namespace

WorldBossUIPanel* WorldBossUIPanel::get_Instance() {
    // The destroyed check covers a pointer that still names a screen the engine has already torn
    // down.
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

bool WorldBossUIPanel::OpenAtCity(int32_t cityNo) {
    XmlFile& xml = XmlFile::Instance();
    const MapCityNpcInfo* npc = xml.GetMapCityNpcInfo(cityNo);
    // Both rows are checked before anything opens, so a city without a boss leaves the interface
    // untouched.
    if (!npc || !xml.GetWorldBossInfo(cityNo)) return false;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI(kPanelName) : nullptr;
    auto* screen = opened ? opened->gameObject()->GetComponent<WorldBossUIPanel>() : nullptr;
    if (!screen) {
        Logger::LogError("WorldBossUIPanel: the screen did not open");
        return false;
    }
    // The model column is text: "1203" gives 1203, and text without leading digits gives 0. The
    // city number goes along because it is the key of the boss row.
    screen->SetWorldBossId(static_cast<int32_t>(std::strtol(npc->model.c_str(), nullptr, 10)), cityNo);
    return true;
}

engine::GameObject* WorldBossUIPanel::Object(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

widgets::UILabel* WorldBossUIPanel::Label(const char* path) const {
    engine::GameObject* go = Object(path);
    return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

// A newer screen takes the pointer over from an older one.
void WorldBossUIPanel::Awake() { gInstance = this; }

void WorldBossUIPanel::SetWorldBossId(int32_t bossId, int32_t bossNo) {
    m_CurBossModelId = bossId;
    m_CurBossNo = bossNo;
    // Before the first state reply HP and level are still zero, so drawing is left to
    // WorldBossUIInfo. After it, a change of boss has to redraw here.
    if (informed) ShowBoss();
}

void WorldBossUIPanel::Start() {
    // A missing button is logged and the others are still wired. The challenge and reset buttons
    // are not in this list, since their handlers come and go with the challenge time.
    auto wire = [this](const char* path, void (WorldBossUIPanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* go = Object(path)) Listener::Get(go)->onClick += Click(this, handler);
        else Logger::LogWarning(std::string("WorldBossUIPanel: no ") + path);
    };
    wire("RealPanel/Info/BossModel/BossSkillButton", &WorldBossUIPanel::ShowBossSkill);
    wire("RealPanel/BossSkill/CloseButton", &WorldBossUIPanel::CloseBossSkill);
    wire("RealPanel/Info/Window/BtnClose", &WorldBossUIPanel::Close);
    wire("RealPanel/Info/ShowRankButton", &WorldBossUIPanel::ShowRank);
    wire("RealPanel/Info/QuestionButton", &WorldBossUIPanel::OpenWorldBossPrize);
    Client::NetMessageRegist(M::SERVER_WORLD_BOSS_UI_INFO_RESP,
                             EventDispatcher::EventHandler(this, &WorldBossUIPanel::WorldBossUIInfo));
    Client::NetMessageRegist(M::SERVER_WORLD_BOSS_RESET_CHANLLENGE_RESP,
                             EventDispatcher::EventHandler(this, &WorldBossUIPanel::WorldBossResetChallenge));
    Client::NetMessageRegist(M::SERVER_WORLD_BOSS_DEAD_RESP,
                             EventDispatcher::EventHandler(this, &WorldBossUIPanel::WorldBossDead));
    Client::NetMessageRegist(M::SERVER_WORLD_BOSS_UPDATEHP_RESP,
                             EventDispatcher::EventHandler(this, &WorldBossUIPanel::WorldBossHurt));
    // Tells Withdraw that there is something to remove; a screen destroyed before Start has
    // registered nothing.
    registered = true;
    // Asked once its handler is in place, so that no reply can come before it.
    Client::SendMessageOnlyHead(M::SERVER_WORLD_BOSS_UI_INFO_REQ);
}

// Runs twice when a closed panel is later destroyed. Removal names only the message and not the
// handler, so the flag limits it to one removal for each registration.
void WorldBossUIPanel::Withdraw() {
    if (registered) {
        registered = false;
        Client::NetMessageRemove(M::SERVER_WORLD_BOSS_UI_INFO_RESP);
        Client::NetMessageRemove(M::SERVER_WORLD_BOSS_RESET_CHANLLENGE_RESP);
        Client::NetMessageRemove(M::SERVER_WORLD_BOSS_DEAD_RESP);
        Client::NetMessageRemove(M::SERVER_WORLD_BOSS_UPDATEHP_RESP);
    }
    StopCountDown();
}

void WorldBossUIPanel::OnDestroy() {
    Withdraw();
    // Only the screen that still holds the pointer clears it; otherwise an old panel going away
    // would hide a newer one.
    if (gInstance == this) gInstance = nullptr;
}

// ---- replies ----

void WorldBossUIPanel::WorldBossUIInfo(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<QueryWorldBossResp>(body);
    if (!resp) return;
    // Result 1 is success. Any other value goes to the error display and the screen keeps what it
    // showed before.
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    // Stored before ShowBoss runs, because ShowHp and the name label read these fields. Challenge
    // later checks the same HP.
    m_BossCurHp = resp->getNowHp();
    m_BossMaxHp = resp->getAllHp();
    m_BossLevel = resp->getBossLv();
    informed = true;
    ShowBoss();
    ShowRankInfo(resp->getRank(), resp->getBestAttHp(), resp->getTodayAttHp());
    ShowButtons(resp->getNextTime());
}

void WorldBossUIPanel::WorldBossResetChallenge(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<refreshTimeResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    // A next time of 0 lies before any real system time, so the rest is negative and ShowButtons
    // takes the branch that stops the count-down and opens the challenge.
    ShowButtons(0);
}

void WorldBossUIPanel::WorldBossHurt(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    // No HP is taken from this message; the bar stays at the value of the last state reply.
    auto resp = RecordCast<UpBossHpResp>(body);
    if (resp && resp->getResult() != 1) ClientErrors::ResultError(resp->getResult());
}

// ---- the boss ----

void WorldBossUIPanel::ShowHp(const char* slider, const char* label) {
    // A full HP of 0 (or less) is an empty bar, not a division by zero.
    const float ratio = m_BossMaxHp > 0 ? static_cast<float>(static_cast<double>(m_BossCurHp) /
                                                             static_cast<double>(m_BossMaxHp))
                                        : 0.0f;
    // The bar takes the fraction and the label the exact figures: 1500 of 2000 HP sets 0.75 and
    // shows "1500/2000".
    if (engine::GameObject* go = Object(slider))
        if (auto* bar = go->GetComponent<widgets::UISlider>()) bar->set_value(ratio);
    if (widgets::UILabel* l = Label(label))
        l->set_text(std::to_string(m_BossCurHp) + "/" + std::to_string(m_BossMaxHp));
}

// The world map keeps its camera switched off until a screen shows a model, so it is asked for,
// not searched among the active objects.
engine::GameObject* WorldBossUIPanel::NpcCamera() const {
    // The city scene is asked first and the world map only without it. Null means that neither
    // exists, and the callers then go without the model.
    if (SceneMain* city = SceneMain::Instance()) return city->newNpcModelCamera.get();
    if (WorldMapMain* map = WorldMapMain::Instance()) return map->GetNpcModelCameraObj();
    return nullptr;
}

// Runs on each state reply and again when the boss changes afterwards, so each part has to replace
// what an earlier run left behind.
void WorldBossUIPanel::ShowBoss() {
    XmlFile& xml = XmlFile::Instance();
    const NewNpcInfo* npc = xml.GetNewNpcInfoByArt(m_CurBossModelId);
    // The opener gives a model number, while CreateNpcModel needs the NPC number, so the row is
    // found by its art. Without a row the id is 0, the name is empty and no model is made.
    m_CurBossId = npc ? npc->No : 0;
    if (widgets::UILabel* name = Label("RealPanel/Info/BossModel/BossNameLabel"))
        name->set_text((npc ? npc->Name : std::string()) + " Lv." + std::to_string(m_BossLevel));
    ShowHp("RealPanel/Info/BossModel/BossHP", "RealPanel/Info/BossModel/BossHPLabel");
    if (engine::GameObject* camera = NpcCamera()) {
        camera->SetActive(true);
        if (engine::Transform* card = camera->transform()->Find("Card-X")) {
            // Clears the model of an earlier run, which would otherwise stand in the same spot as
            // the new one.
            CommonUtilsDisplay::ClearAllChildBut(card, "OOXX", DestroyChild);
            if (m_CurBossId > 0) CommonUtilsDisplay::CreateNpcModel(m_CurBossId, card);
        }
        if (engine::GameObject* tex = Object("RealPanel/Info/BossModel/BossModel"))
            CommonUtilsDisplay::SetNpcTexture(tex->GetComponent<widgets::UITexture>());
    } else {
        Logger::LogWarning("WorldBossUIPanel: no NPC model camera; the boss model is not shown");
    }
    engine::GameObject* heroes = Object("RealPanel/Info/General/Scroll View/RecommendGeneral");
    const WorldBossInfo* row = xml.GetWorldBossInfo(m_CurBossNo);
    // The boss row is found by city number, not by model. Without recommended heroes the list is
    // left as it is.
    if (!heroes || !row || row->m_RecommondGeneralIds.empty()) return;
    // A second state reply shows the same heroes again, not twice.
    CommonUtilsDisplay::ClearAllChildBut(heroes->transform(), "OOXX", DestroyChild);
    for (const int32_t id : row->m_RecommondGeneralIds) {
        CommonItemShow* cell =
            CommonItemShow::Create(heroes->transform(), 8, id, 0, Click(this, &WorldBossUIPanel::ClickHero), id, -1, false, nullptr);
        if (!cell) continue;
        cell->ShowItemName(id);
        // The cell's object carries the hero number as its name.
        cell->gameObject()->set_name(std::to_string(id));
    }
    // Laid out once after the loop, when the cells are all in place.
    Reposition(heroes->transform());
}

void WorldBossUIPanel::ShowRankInfo(int32_t rank, int64_t best, int64_t today) {
    XmlFile& xml = XmlFile::Instance();
    if (widgets::UILabel* l = Label("RealPanel/Info/Rank/RankInfoLabel/RankNumberLabel"))
        l->set_text(rank > 0 ? std::to_string(rank) : xml.GetText("WorldbSoss_Jiripaihang"));
    if (widgets::UILabel* l = Label("RealPanel/Info/Rank/HistoryDamageLabel/HistoryDamageValueLabel"))
        l->set_text(best > 0 ? std::to_string(best) : xml.GetText("WorldbSoss_HistoryMaxHurt"));
    if (widgets::UILabel* l = Label("RealPanel/Info/Rank/TodayDamageLabel/TodayDamageValueLabel"))
        l->set_text(today > 0 ? std::to_string(today) : xml.GetText("WorldbSoss_TotalHurt"));
}

// ---- the buttons and the count-down ----

void WorldBossUIPanel::ShowButtons(int64_t nextTime) {
    // Both times are in milliseconds. A next time of 90000 at system time 30000 leaves 60000 to
    // wait; at system time 100000 the rest is -10000 and the challenge opens.
    const int64_t rest = nextTime - GlobalData::get_Instance().GetSystemTime();
    if (rest < 0) {
        // A count-down from an earlier reply may still be running, for instance when a reset was
        // just paid for, and would go on ticking.
        StopCountDown();
        AllowChallenge();
        return;
    }
    engine::GameObject* reset = Object(kResetButton);
    Show(Object(kResetCost), true);
    Show(reset, true);
    // Each += adds another handler. Without the flag, a second state reply during the wait would
    // make one tap send the reset request twice.
    if (reset && !resetWired) {
        Listener::Get(reset)->onClick += Click(this, &WorldBossUIPanel::Reset);
        resetWired = true;
    }
    engine::GameObject* challenge = Object(kChallenge);
    Show(challenge, true);
    // The button stays visible during the wait but loses its handler, so a tap starts nothing.
    if (challenge && challengeWired) {
        Listener::Get(challenge)->onClick -= Click(this, &WorldBossUIPanel::Challenge);
        challengeWired = false;
    }
    Show(Object(kCountDown), true);
    StartCountDown(rest);
}

// The counterpart of the waiting branch in ShowButtons. It can be reached repeatedly, and the two
// flags keep the click handlers from being added or removed twice.
void WorldBossUIPanel::AllowChallenge() {
    engine::GameObject* challenge = Object(kChallenge);
    if (challenge) {
        challenge->SetActive(true);
        // An active button under an inactive parent would still not be drawn.
        if (engine::Transform* parent = challenge->transform()->parent()) parent->gameObject()->SetActive(true);
        if (!challengeWired) {
            Listener::Get(challenge)->onClick += Click(this, &WorldBossUIPanel::Challenge);
            challengeWired = true;
        }
    }
    Show(Object(kCountDown), false);
    engine::GameObject* reset = Object(kResetButton);
    Show(reset, false);
    Show(Object(kResetCost), false);
    if (reset && resetWired) {
        Listener::Get(reset)->onClick -= Click(this, &WorldBossUIPanel::Reset);
        resetWired = false;
    }
}

void WorldBossUIPanel::StartCountDown(int64_t restMs) {
    // Whole seconds, with the fraction cut off: 61999 ms gives 61.
    m_RestTime = static_cast<int32_t>(restMs / 1000);
    if (m_RestTime <= 0) return;
    Show(Object(kCountDownText), true);
    // The timer is known by its name alone; StopCountDown uses the same name, so no handle has to
    // be kept.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimerRepeat(kTimerName, 1.0f, TimerManager::TimerManagerHandler(this, &WorldBossUIPanel::ChallengeBossTime));
}

void WorldBossUIPanel::StopCountDown() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kTimerName, true);
}

void WorldBossUIPanel::ChallengeBossTime() {
    // The text is written before the subtraction: starting from 3, the ticks show 3, 2 and 1, and
    // the third tick brings the rest to 0 and opens the challenge.
    if (widgets::UILabel* l = Label(kCountDownText)) l->set_text(CommonUtilsDisplay::GetDateFormatBySec(m_RestTime));
    m_RestTime -= 1;
    if (m_RestTime > 0) return;
    // The timer repeats by itself, so it has to be stopped here or it would tick on below zero.
    StopCountDown();
    AllowChallenge();
}

// ---- clicks ----

void WorldBossUIPanel::Challenge(engine::GameObject*) {
    // Nothing is sent without a boss number or when the last known HP is below 1.
    if (m_CurBossNo < 1 || m_BossCurHp < 1) return;
    auto line = std::make_shared<StartFightPosInfo>();
    line->setRoleId(RoleData::Instance().GetRoleId());
    const auto main = HeroData::Instance().GetMainHeroInfo();
    // Without a main hero record the line goes out with hero id 0.
    line->setHeroId(main ? main->getHeroId() : 0);
    line->setDeployPos(1);
    RecordList<StartFightPosInfo> list;
    list.push_back(line);
    PVEMsgSender::StartPassReq(kBossFight, 1, "", list);
}

void WorldBossUIPanel::Reset(engine::GameObject*) {
    // Only asks. The buttons change when WorldBossResetChallenge receives a successful answer.
    Client::SendMessageOnlyHead(M::SERVER_WORLD_BOSS_RESET_CHALLENGE_REQ);
}

void WorldBossUIPanel::Close(engine::GameObject*) {
    // The camera belongs to the city or world map scene, not to this panel, so closing the panel
    // would leave it running.
    Show(NpcCamera(), false);
    // Comes before CloseUI, so that no reply or tick arrives while the panel is being taken down.
    Withdraw();
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void WorldBossUIPanel::ShowBossSkill(engine::GameObject*) {
    Sound();
    XmlFile& xml = XmlFile::Instance();
    // Two rows feed this page: the NPC row, found by model, gives the icon and the skills, and the
    // boss row, found by city number, gives the name and the description.
    const NewNpcInfo* npc = xml.GetNewNpcInfoByArt(m_CurBossModelId);
    Show(Object(kSkillPage), true);
    const int32_t art = npc ? static_cast<int32_t>(std::strtol(npc->Art.c_str(), nullptr, 10)) : 0;
    if (engine::GameObject* icon = Object("RealPanel/BossSkill/BossIcon")) {
        // The page can be opened repeatedly, and each opening adds an icon.
        CommonUtilsDisplay::ClearAllChildBut(icon->transform(), "OOXX", DestroyChild);
        CommonItemShow::Create(icon->transform(), 13, art, 0, art, false, -1, false, false, nullptr);
    }
    if (const WorldBossInfo* row = xml.GetWorldBossInfo(m_CurBossNo)) {
        if (widgets::UILabel* l = Label("RealPanel/BossSkill/BossNameLabel")) l->set_text(row->m_BossName);
        if (widgets::UILabel* l = Label("RealPanel/BossSkill/BossContent")) l->set_text("BOSS介绍：" + row->m_BossExplain);
    }
    ShowHp("RealPanel/BossSkill/BossHP", "RealPanel/BossSkill/BossHP/BossHPLabel");
    // A boss without skills still gets the page with icon, texts and HP, as these are filled in
    // above.
    if (!npc || npc->bossSkillInfoList.empty()) return;
    engine::GameObject* list = Object("RealPanel/BossSkill/Scroll View/BossSkills");
    engine::GameObject* item = Object("RealPanel/BossSkill/Scroll View/SkillItem");
    if (!list || !item) return;
    CommonUtilsDisplay::ClearAllChildBut(list->transform(), "OOXX", DestroyChild);
    for (const NpcSkillInfo& skill : npc->bossSkillInfoList) {
        engine::GameObject* row = engine::Instantiate(item, list->transform());
        // A copy takes over the active state of its template, so it is switched on explicitly.
        row->SetActive(true);
        if (engine::Transform* t = row->transform()->Find("SkillIcon"))
            if (auto* tex = t->gameObject()->GetComponent<widgets::UITexture>()) {
                // The icon is named by the skill number: skill 1203 loads "Skill/1203".
                tex->set_mainTexture(ResourcesManager::get_Instance().LoadUITexture("Skill/" + std::to_string(skill.skillNo)));
                tex->set_material(SkillBar::CreateSkillIconMaterialWithAlphaChannel(true, false));
            }
        if (engine::Transform* t = row->transform()->Find("SkillContentLabel"))
            if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) {
                const CSVSkillInfo* info = xml.GetCSVSkillInfo(skill.skillNo);
                // A skill without a row gets an empty text instead of the one copied from the
                // template.
                label->set_text(info ? info->explain : std::string());
            }
    }
    Reposition(list->transform());
}

void WorldBossUIPanel::CloseBossSkill(engine::GameObject*) {
    Sound();
    Show(Object(kSkillPage), false);
}

void WorldBossUIPanel::ShowRank(engine::GameObject*) {
    // Set before the panel opens, so that the index is in place when the panel starts.
    RankData::Instance().set_OpenTagIndex(2);
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("RankUIPanel", false, "RightToCenter");
}

void WorldBossUIPanel::OpenWorldBossPrize(engine::GameObject*) {
    // The skills page is hidden first, so the two pages do not lie over each other.
    Show(Object(kSkillPage), false);
    Show(Object(kPrizePage), true);
    if (engine::GameObject* close = Object("RealPanel/Rank/CloseButton")) {
        // Removing before adding keeps a single handler however often the page is opened.
        Listener::Get(close)->onClick -= Click(this, &WorldBossUIPanel::CloseWorldBossPrize);
        Listener::Get(close)->onClick += Click(this, &WorldBossUIPanel::CloseWorldBossPrize);
    }
    XmlFile& xml = XmlFile::Instance();
    if (engine::GameObject* rules = Object("RealPanel/Rank/Scroll View/Grid/Label")) {
        if (auto* label = rules->GetComponent<widgets::UILabel>()) {
            label->set_text(xml.GetText("WorldbSoss_Explain"));
            if (auto* box = rules->GetComponent<widgets::BoxCollider>()) {
                // The printed size depends on the text, so the collider is fitted only after the
                // text is set; it then covers the full length of the rules.
                const engine::Vector2 size = label->printedSize();
                box->size = engine::Vector3(size.x, size.y, 0);
            }
        }
        engine::Transform* grid = rules->transform()->parent();
        Reposition(grid);
        // The grid's parent is the scroll view; it is reset after the layout, when the content has
        // its final size.
        ResetScroll(grid ? grid->parent() : nullptr);
    }
    const auto& prizes = xml.GetWorldBossPrizeInfo();
    engine::GameObject* grid = Object("RealPanel/Rank/RankInfo/Scroll View/Grid");
    engine::GameObject* item = Object("RealPanel/Rank/RankInfo/Scroll View/Item");
    if (prizes.empty() || !grid || !item) return;
    // As many rows as prizes counts as built. With 10 prizes, 10 rows are kept, while 0 or 9 lead
    // to clearing and building anew.
    if (grid->transform()->childCount() == static_cast<int>(prizes.size())) return;  // built before
    CommonUtilsDisplay::ClearAllChildBut(grid->transform(), "XXOO", DestroyChild);
    for (const WorldBossPrize& prize : prizes) {
        engine::GameObject* row = engine::Instantiate(item, grid->transform());
        row->SetActive(true);
        if (engine::Transform* t = row->transform()->Find("Item/Index"))
            if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(prize.m_PrizeName);
        // A prize without an item list number keeps its row and name but gets no item cells.
        if (prize.m_PrizeNo.empty()) continue;
        engine::Transform* cells = row->transform()->Find("Item/PrizeItem");
        const auto* items = xml.GetPropBagItemList(prize.m_PrizeNo);
        if (!cells || !items) continue;
        for (const auto& it : *items) {
            const int32_t no = it.GetPropNo();
            CommonItemShow::Create(cells, 13, no, it.maxNum, no, false, -1, false, false, nullptr);
        }
        Reposition(cells);
    }
    Reposition(grid->transform());
    // Reset only after the grid has placed the new rows.
    ResetScroll(grid->transform()->parent());
}

void WorldBossUIPanel::CloseWorldBossPrize(engine::GameObject*) {
    Sound();
    Show(Object(kPrizePage), false);
}

}  // namespace game
