/*
 * Handles the server's replies about fights, from the request to enter one to its end, and those
 * of the stage screens: purchases, sweeps and prize boxes. The handlers are static and registered
 * from one table; what has to outlast a message lives in shared objects such as NewPveData,
 * RoleData and FightData. A fight starts in OnIntoFight, which picks the scene and loads it. It
 * ends in OnFightEnd, which stops the battle and opens a result screen, or in OnBreakFight, which
 * goes back to the city.
 */
#include "protocol/pve/PVEMsgReceiver.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/hero/HeroSoulPanel.h"
#include "features/pve/WorldBossManager.h"
#include "features/pvp/PvpResultPanel.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/MoneyActivityData.h"
#include "features/stages/TrainingPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/AsyncPvpData.h"
#include "model/CampaignData.h"
#include "model/MineRobData.h"
#include "tables/ActivityRows.h"
#include "ui/SystemBulletinPanel.h"
#include "city/SceneMain.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "uibase/NetDelayMgr.h"
#include "core/TextParse.h"
#include "features/pve/DefendManager.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/stages/PassDetailPanel.h"
#include "features/stages/PassManager.h"
#include "features/stages/PassSelectPanel.h"
#include "features/stages/SweepResultPanel.h"
#include "battle/hud/BRSuccessPanel.h"
#include "net/records/CampaignRecords.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/Message.h"
#include "net/MessageHead.h"
#include "net/ReplyTable.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "net/records/PveFightRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/LoadingMgr.h"
#include "tables/StageRows.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "ui/SystemBulletinPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PVEMsgReceiver);

namespace {

constexpr int32_t kSuccess = 1;
// This id and the next mark the request a reply belongs to: OnFightEnd and OnCountDownBegin
// compare them with the message held for resending.
constexpr int32_t kFightEndReq = 0xAA09;
constexpr int32_t kCountDownReq = 0xD116;

using Handler = void (*)(int32_t, const void*, std::shared_ptr<MessageBody>);

const std::array<std::pair<int32_t, Handler>, 9>& Replies() {
    using M = ServerMessage;
    using R = PVEMsgReceiver;
    // The array size must match the rows: a row too many does not compile, while one too few would
    // leave a pair with id 0 and a null handler to be registered.
    static const std::array<std::pair<int32_t, Handler>, 9> replies{{
        {M::SERVER_START_FIGHT_RESP, &R::OnRespPassStart},
        {M::SERVER_INTOFIGHT_RESP, &R::OnIntoFight},
        {M::SERVER_FIGHT_END_RESP, &R::OnFightEnd},
        {M::SERVER_REFRESH_PASS_RESP, &R::OnRefreshPass},
        {M::SERVER_COUNT_DOWN_RESP, &R::OnCountDownBegin},
        {M::SERVER_SWEEP_RESP, &R::OnSweepPass},
        {M::SERVER_CHAPTER_PRIZE_GET_RESP, &R::OnGetPassPrize},
        {M::SERVER_BREAK_FIGHT_RESP, &R::OnBreakFight},
        {M::SERVER_RESET_CANFIGHTNUM_RESP, &R::OnBuyFightNum},
    }};
    return replies;
}

// The handlers below return at once when this gives null, before they read a field of the reply.
template <class T>
std::shared_ptr<T> As(int32_t id, const std::shared_ptr<MessageBody>& body) {
    return RecordOr<T>("PVE reply", id, body);
}

// The stage row of a mode text "kind,chapter,stage", or null.
const PassInfo* StageOf(const std::string& text) {
    const auto parts = SplitText(text, ',');
    if (parts.size() < 3) return nullptr;
    const auto kind = ParseInt32(parts[0]);
    const auto chapter = ParseInt32(parts[1]);
    const auto stage = ParseInt32(parts[2]);
    // The kind is narrowed to uint8_t below, so 256 would pass as 0 without the range test.
    // "1,3,12" looks up kind 1, chapter 3, stage 12; parts after the third are ignored.
    if (!kind || !chapter || !stage || *kind < 0 || *kind > 255) return nullptr;
    return XmlFile::Instance().GetPassInfo(static_cast<uint8_t>(*kind), *chapter, *stage);
}

UIMgr* Ui() { return UIMgr::Instance(); }

// A whole decimal text, or nothing.
std::optional<int32_t> Decimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return ParseInt32(text);
}

// The scene of a fight type's mode text, with the mode's own bookkeeping; empty for none (the
// caller logs it and returns the player to the city).
std::string SceneOf(const std::shared_ptr<IntoFightResp>& reply, const PassInfo*& stage) {
    // `stage` is set in the default branch alone; for the other types it stays null as the caller
    // passed it. The modes that keep the reply store it before their text is parsed.
    const int32_t type = reply->getFightType();
    const std::string& text = reply->getDefendStr();
    switch (type) {
        case 2:
            AsyncPvpData::set_AsyncPvpFightData(reply);
            return "zc_jingjichang";
        case 3: return {};
        case 4: {
            // The text is the activity level: "3" finds the row of level 3 and its scene. An
            // unreadable level and a missing row are logged with different texts, and both end as
            // no scene.
            ExpActivityData::set_fightResp(reply);
            const auto level = Decimal(text);
            if (!level) {
                Logger::LogError("exp activity level from server is not valid");
                return {};
            }
            const ExpActivityXMLInfo* row = XmlFile::Instance().GetExpActivityInfo(*level);
            if (!row) {
                Logger::LogError("exp activity level from server is not found in local dict");
                return {};
            }
            return row->SceneName;
        }
        case 6: {
            const auto gate = Decimal(text);
            // Without a readable gate number there is no lookup; a missing number and a missing
            // row give the same empty scene.
            const auto* row = gate ? XmlFile::Instance().GetCampaignGateXMLInfo(1, *gate) : nullptr;
            return row ? row->SceneName : std::string();
        }
        case 7:
            // The scene is fixed here; the fight's id and text are left in WorldMapMain's static
            // fields.
            WorldMapMain::WorldMapFightId = reply->getId();
            WorldMapMain::WorldMapFightGw = text;
            return "zc_HuLaoGuan01 _X2";
        case 8: {
            AsyncPvpData::set_AsyncPvpFightData(reply);
            const auto parts = SplitText(text, ',');
            // The second part picks the scene: "5,8" gives 8 and the second of the two. An absent
            // or unreadable part leaves `second` empty, which equals neither number.
            const auto second = parts.size() >= 2 ? Decimal(parts[1]) : std::nullopt;
            if (second == 2) return "zc_Tongyong_yw _X2";
            if (second == 8) return "zc_heliuxianjing _X2";
            return {};
        }
        case 10:
        case 12: return "zc_fangshouGK";
        case 11:
        case 13:
            AsyncPvpData::set_AsyncPvpFightData(reply);
            return "zc_duigongGK";
        case 15: {
            WorldBossManager& boss = WorldBossManager::get_Instance();
            boss.set_m_Resp(nullptr);
            boss.set_m_Resp(reply);
            const auto parts = SplitText(text, ',');
            // Exactly three parts are wanted, the first a positive boss id: "7,1,2" looks up row
            // 7, while "7,1" and "0,1,2" give no scene.
            const auto id = parts.size() == 3 ? Decimal(parts[0]) : std::nullopt;
            const WorldBossInfo* row = id && *id > 0 ? XmlFile::Instance().GetWorldBossInfoById(*id) : nullptr;
            return row ? row->m_SceneName : std::string();
        }
        case 18:
        case 19:
            MineRobData::Instance().set_MineRobFightData(reply);
            return "zc_Tongyong_yw _X2";
        default:
            // A stage fight: the row handed back through `stage` also tells OnIntoFight to close
            // the stage selection by name.
            stage = StageOf(text);
            return stage ? stage->sceneName : std::string();
    }
}

// The training counter of the current training type, lowered by one but never below 0.
void SpendTrainingTime() {
    RoleData& role = RoleData::Instance();
    using Get = uint8_t (RoleData::*)() const;
    using Set = void (RoleData::*)(uint8_t);
    // The order is the mapping: training type 1 is at index 0 and type 6 at index 5, so type 3
    // uses ExpLeftTimes3.
    static const std::array<std::pair<Get, Set>, 6> counters{{
        {&RoleData::get_ExpLeftTimes1, &RoleData::set_ExpLeftTimes1},
        {&RoleData::get_ExpLeftTimes2, &RoleData::set_ExpLeftTimes2},
        {&RoleData::get_ExpLeftTimes3, &RoleData::set_ExpLeftTimes3},
        {&RoleData::get_ExpLeftTimes4, &RoleData::set_ExpLeftTimes4},
        {&RoleData::get_ExpLeftTimes5, &RoleData::set_ExpLeftTimes5},
        {&RoleData::get_ExpLeftTimes6, &RoleData::set_ExpLeftTimes6},
    }};
    const int32_t type = ExpActivityData::m_CurTrainingType;
    if (type < 1 || type > 6) return;
    const auto& [get, set] = counters[static_cast<size_t>(type - 1)];
    // The counter is a uint8_t: taking one from 0 would store 255, so an empty counter is left
    // alone.
    if ((role.*get)() > 0) (role.*set)(static_cast<uint8_t>((role.*get)() - 1));
}

}  // namespace

void PVEMsgReceiver::Awake() {
    InitNetMessage();
}

void PVEMsgReceiver::InitNetMessage() {
    for (const auto& [id, handler] : Replies()) Client::NetMessageRegist(id, EventDispatcher::EventHandler(handler));
}

// Success changes nothing here beyond the indicator: the fight itself arrives in the separate
// reply that OnIntoFight takes.
void PVEMsgReceiver::OnRespPassStart(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = As<StartFightResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        // Lowered on a refusal, so the training screen does not go on counting as entering a
        // fight.
        if (TrainingPanel* training = TrainingPanel::Instance()) training->m_IsEnteringFight = false;
    }
}

// A refused fight just shows its error and the player stays. A scene that is unnamed or not
// carried sends the player to the city. Otherwise the screens close and the scene loads.
void PVEMsgReceiver::OnIntoFight(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto reply = As<IntoFightResp>(id, body);
    if (!reply) return;
    if (reply->getResult() != kSuccess) {
        ClientErrors::ResultError(reply->getResult());
        return;
    }
    const int32_t type = reply->getFightType();
    const std::string& text = reply->getDefendStr();
    // Decide the scene before anything closes: a reply naming none must leave the player as he was.
    const PassInfo* stage = nullptr;
    const std::string scene = SceneOf(reply, stage);
    if (scene.empty()) {
        Logger::LogError("into-fight reply of fight type " + std::to_string(type) + " (\"" + text +
                         "\") names no scene: back to the city");
        SceneMsgSender::JoinScene(false, 0);
        return;
    }
    // A scene this client does not carry would leave the player behind a loading panel for good.
    if (!engine::Resources::FindWithExtension("Scenes/" + scene, ".scene.json")) {
        Logger::LogError("into-fight reply of fight type " + std::to_string(type) + " (\"" + text +
                         "\") names the scene \"" + scene + "\", which this client does not carry: back to the city");
        SceneMsgSender::JoinScene(false, 0);
        return;
    }
    // From here the reply is accepted. Type, battle state and fight details are all stored before
    // Load is called, so the fight scene can read them when it comes up.
    FightData::Instance().set_type(static_cast<FightData::FightType>(type));
    RoleData::Instance().set_CurrentBattleState(BattleState::PVE);
    if (UIMgr* ui = Ui()) ui->CloseAllUI();
    if (stage)
        if (UIMgr* ui = Ui()) ui->CloseUI("PassSelectPanel");
    NewPveData::Instance().SetFightDetailData(reply);
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load(scene, true);
}

// Ends a fight in a fixed order: release the wait indicator and the held report, leave the pause
// menu, test the result, store the mode's data, stop the battle, open a result screen. The steps
// ahead of the result test run for a refused report too.
void PVEMsgReceiver::OnFightEnd(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto reply = As<FightEndResp>(id, body);
    if (!reply) return;
    // Only this reply's own request is dropped: another held request waits for its own reply.
    if (auto held = Client::get_reSendMessage();
        held && held->getHead() && held->getHead()->getProtocolId() == kFightEndReq)
        Client::CancelReSendMessage();
    UIMgr* ui = Ui();
    if (ui && ui->GetOpenUI("GameControlPanel")) {
        // With the pause menu open the battle's time is stopped. It is set running again and the
        // menu is closed, so the menu cannot lie over the result screen.
        engine::Time::set_timeScale(1);
        if (FightMain* root = FightMain::s_instance())
            if (BattleCameraManager* camera = root->getBattleCameraManager()) camera->pause();
        MessageDispatcher::Instance().FirePauseOrResumeFight(0);
        ui->CloseUI("GameControlPanel");
    }
    if (reply->getResult() != kSuccess) {
        ClientErrors::ResultError(reply->getResult());
        return;
    }
    const int32_t type = reply->getFightType();
    if (type == 6) {
        // The gate just fought becomes the campaign's current one.
        CampaignData& campaign = CampaignData::Instance();
        // Without a kept campaign query there is nowhere to store the gate, and with an unreadable
        // gate the old one stays. isFightEnd is set in these cases too.
        if (const auto& query = campaign.get_camQueryResp()) {
            if (const std::optional<int32_t> gate = ParseInt32(reply->getParam()))
                query->setLastFightBattleNo(*gate);
            else
                Logger::LogError("campaign fight end: the fought gate \"" + reply->getParam() + "\" is no number");
        }
        campaign.isFightEnd = true;
    } else if (type == 2) {
        AsyncPvpData::IsFightEnd = true;
        // The reply that SceneOf stored for the arena is let go; the result screen further down
        // takes the outcome from the army info.
        AsyncPvpData::set_AsyncPvpFightData(nullptr);
    }
    // Stored before a result screen opens, so the screen can find the data of this fight.
    NewPveData::Instance().SetFightEndData(reply);
    FightMain* root = FightMain::s_instance();
    if (root) {
        // FightMain can be absent, so `root` is tested again wherever it is used further down.
        root->set_m_bFightingIsPausing(true);
        root->getBattleWarriors().Pause();
    }
    if (ui) {
        ui->CloseUI("FightPanel");
        ui->CloseUI("FloatStoryPanel");
    }
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipData::set_IsChangeCity(true);
    constexpr auto kWon = EBattleResult::BR_BlueSideWin;
    bool victory = false;
    // Where the outcome is read depends on the mode, since each keeps its own. The reply's result,
    // tested above, says whether the report was accepted and not who won.
    switch (type) {
        case 1: victory = PassManager::Instance().GetPassResult() == PassManager::PassResult::PR_SUCCESS; break;
        case 2: {
            // The arena ends on its own result screen, never on the victory or defeat panel.
            engine::Transform* opened = ui ? ui->OpenUI("PvpResultPanel", false) : nullptr;
            // Missing army info counts as a loss: 1 is passed for a win, 0 otherwise.
            const auto& army = AsyncPvpData::get_armyInfo();
            if (auto* panel = opened ? opened->gameObject()->GetComponent<PvpResultPanel>() : nullptr)
                panel->Init(PvpResultPanel::PvpType::AsyncPVP, army && army->win ? 1 : 0);
            return;
        }
        case 4:
            victory = ExpActivityData::mFightResult == kWon;
            // The training attempt is spent on a loss as well; `victory` plays no part here.
            SpendTrainingTime();
            if (root) {
                // Auto control is switched off for the selected hero in three places: through the
                // dispatcher, on its troops, and in the warriors' own setting.
                if (Warrior* selected = root->getBattleWarriors().get_SelectedWarrior()) {
                    MessageDispatcher::Instance().FireSelectedWarriorAuto(false, TrusteeshipType::None);
                    if (Troops* hero = selected->getTroops()) hero->set_Auto(false);
                    root->getBattleWarriors().setSelectedWarriorAuto(false, TrusteeshipType::None);
                }
            }
            break;
        case 5: victory = MoneyActivityData::Instance().mFightResult == kWon; break;
        case 10:
        case 12: victory = DefendManager::Instance().battleResult == kWon; break;
        case 11:
        case 13:
            victory = AttackMutualManager::get_Instance().battleResult == kWon;
            // A lost attack costs no attempt here, unlike training above.
            if (victory) RoleData::Instance().UpdateSourceNum(92, -1);  // one attack time spent
            break;
        // Types without a case of their own, among them 6, 7, 8, 15, 18 and 19, are judged by the
        // battle itself; with no FightMain left they count as lost.
        default: victory = root && root->getBattleWarriors().getBattleResult() == kWon; break;
    }
    if (ui) ui->OpenUI(victory ? "BRSuccessPanel" : "BRFailurePanel", true);
}

// Answers the player's request to leave a running fight: success leads to the city, a refusal
// keeps the player in the battle.
void PVEMsgReceiver::OnBreakFight(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto reply = As<FightOutResp>(id, body);
    if (!reply) return;
    UIMgr* ui = Ui();
    if (reply->getResult() == kSuccess) {
        // The battle was stopped with time scale 0; left so, the city would stand still too.
        engine::Time::set_timeScale(1);
        if (ui) ui->CloseUI("FightPanel");
        SystemBulletinPanel::Destroy();
        if (ui) ui->CloseUI("AttackMutualKillTipsPanel");
        SceneMsgSender::JoinScene(false, 0);
        return;
    }
    ClientErrors::ResultError(reply->getResult());
    // The menu closed itself before asking; the battle is still stopped (time scale 0), so the
    // player gets the menu back to continue or ask again instead of a frozen fight.
    if (ui && FightMain::s_instance() && !ui->GetOpenUI("GameControlPanel")) ui->OpenUI("GameControlPanel");
}

void PVEMsgReceiver::OnRefreshPass(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto reply = As<RefreshBattlesResp>(id, body);
    if (!reply) return;
    if (reply->getResult() != kSuccess) {
        ClientErrors::ResultError(reply->getResult());
        return;
    }
    NewPveData& pve = NewPveData::Instance();
    // A full replacement: without the clear, every refresh would add the records a second time.
    pve.GetBattleDetailList().clear();
    for (const auto& record : reply->getList())
        if (record) pve.AddBattleDetailList(record);
    // Compared with the value kept so far, which is overwritten only afterwards. The other way
    // round the two would be equal and the panel would not refresh for a newly opened stage.
    if (reply->getNewBattle() != pve.newUnlockedPass)
        if (PassSelectPanel* panel = PassSelectPanel::Instance()) panel->Refresh(reply->getNewBattle());
    pve.newUnlockedPass = reply->getNewBattle();
}

void PVEMsgReceiver::OnGetPassPrize(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto reply = As<GetPrizeResp>(id, body);
    if (!reply) return;
    if (reply->getResult() != kSuccess) {
        ClientErrors::ResultError(reply->getResult());
        return;
    }
    const std::shared_ptr<ChapterDetailRe>& chapter = reply->getChapterDetailRe();
    if (!chapter) {
        Logger::LogError("PVE reply " + std::to_string(id) + ": no chapter in the box reply");
        return;
    }
    NewPveData& pve = NewPveData::Instance();
    bool matched = false;
    // Chapter type and number together identify an entry. The loop runs on after a hit, so
    // duplicates are updated too; with no hit the chapter is added as new.
    for (const auto& entry : pve.GetChapterPrizeList()) {
        if (entry && entry->getChapterType() == chapter->getChapterType() &&
            entry->getChapterNo() == chapter->getChapterNo()) {
            entry->setReserve(chapter->getReserve());
            matched = true;
        }
    }
    if (!matched) pve.AddChapterPrize(chapter);
    if (PassSelectPanel* panel = PassSelectPanel::Instance()) panel->UpdateBoxPrizeList(chapter->getChapterNo());
    // The first num prizes, each shown as its item and count.
    std::vector<PropBagInfo::Item> items;
    const auto& prizes = reply->getList();
    // A num of 0 or less shows nothing, and a num above the list is cut: num 5 with 3 prizes shows
    // 3. The sign is tested first because a negative number cast to size_t would be huge.
    const size_t shown = reply->getNum() > 0 ? std::min(prizes.size(), static_cast<size_t>(reply->getNum())) : 0;
    for (size_t k = 0; k < shown; ++k) {
        if (!prizes[k]) continue;
        PropBagInfo::Item item;
        item.ItemName = prizes[k]->getNo();
        item.minNum = item.maxNum = prizes[k]->getNum();
        items.push_back(item);
    }
    UIMgr* ui = Ui();
    // The model already has the box's new state by now, so a window that does not open loses the
    // display and not the state.
    engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel") : nullptr;
    if (auto* gain = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr)
        gain->Init(0, items, XmlFile::Instance().GetFixedText("Activity_19"), "确定", true, {});
}

void PVEMsgReceiver::OnBuyFightNum(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto reply = As<FightNumResp>(id, body);
    if (!reply) return;
    constexpr int32_t kVipTooLow = 120211;
    // Handled before the general check, because this code gets a dialog that leads to the VIP
    // panel through checkVipHandler instead of the plain error.
    if (reply->getResult() == kVipTooLow) {
        if (UIMgr* ui = Ui()) {
            const XmlFile& xml = XmlFile::Instance();
            ui->ShowDialog(xml.GetFixedText("FbUI_17"), UIMgr::PromptHandler(&PVEMsgReceiver::checkVipHandler), {}, true,
                           {}, xml.GetFixedText("FbUI_14"), xml.GetFixedText("FbUI_11"));
        }
        return;
    }
    if (reply->getResult() != kSuccess) {
        ClientErrors::ResultError(reply->getResult());
        return;
    }
    RoleData::Instance().UpdateSourceNum(reply->getSourceType(), reply->getSourceChange());
    // The stage is taken from the detail panel's static fields, not from the reply, so it is the
    // one set there now. The resource change above is booked even when no stage or record is
    // found.
    const PassInfo* pass = PassDetailPanel::passInfo;
    if (!pass) return;
    auto record = NewPveData::Instance().GetBattleDetail(PassDetailPanel::challengeType, PassDetailPanel::chapterNo, pass->No);
    if (!record) return;
    record->setGoldNum(reply->getGoldNum());
    // The count goes back to the full number of the stage table: a stage with 3 challenges stands
    // at 3 again after the purchase.
    record->setCanFightNum(pass->ChallengeTimes);
    if (PassDetailPanel* panel = PassDetailPanel::Instance()) panel->UpdateChallengeNum(record);
}

void PVEMsgReceiver::OnSweepPass(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto reply = As<SweepResp>(id, body);
    if (!reply) return;
    if (reply->getResult() != kSuccess) {
        ClientErrors::ResultError(reply->getResult());
        return;
    }
    UIMgr* ui = Ui();
    // A copy, since the list is moved into whichever panel opens; the reply keeps its own.
    std::vector<std::shared_ptr<BattlePrize>> prizes = reply->getPrize();
    // One sweep is shown on the victory panel; other counts use the list window, which is also
    // given the number of sweeps.
    if (reply->getSweep() == 1) {
        engine::Transform* opened = ui ? ui->OpenUI(BRSuccessPanel::kPanelName, false) : nullptr;
        if (auto* panel = opened ? opened->gameObject()->GetComponent<BRSuccessPanel>() : nullptr)
            panel->ShowSweepResult(std::move(prizes));
    } else if (ui) {
        // A fresh window for every reply: no counter carries over from an earlier sweep.
        if (ui->GetOpenUI(SweepResultPanel::kPanelName)) ui->CloseUI(SweepResultPanel::kPanelName);
        engine::Transform* opened = ui->OpenUI(SweepResultPanel::kPanelName, false);
        if (auto* panel = opened ? opened->gameObject()->GetComponent<SweepResultPanel>() : nullptr)
            panel->ShowSweepResult(std::move(prizes), reply->getSweep());
    }
    std::shared_ptr<BattleDetailRe> swept;
    // Type, chapter and stage number must all agree; the first hit ends the search.
    for (const auto& record : NewPveData::Instance().GetBattleDetailList()) {
        if (record && record->getChapterType() == reply->getChapterType() &&
            record->getChapterNo() == reply->getChapterNo() && record->getBattleNo() == reply->getBattleNo()) {
            swept = record;
            break;
        }
    }
    if (!swept) {
        // A stage the player has no record of: nothing to count down, nothing to show.
        Logger::LogError("sweep reply for a stage without record: " + std::to_string(reply->getChapterType()) + "," +
                         std::to_string(reply->getChapterNo()) + "," + std::to_string(reply->getBattleNo()));
    } else {
        // The server sends the number left, so it is written as it is, however many sweeps were
        // made. The panels follow after the record is changed.
        swept->setCanFightNum(reply->getCanFightNum());
        if (PassDetailPanel* panel = PassDetailPanel::Instance()) panel->UpdateChallengeNum(swept);
        // The item source panel shows the stage's challenges left: its rows are updated in place.
        if (HeroSoulPanel* sources = HeroSoulPanel::instance()) sources->RefreshFbData();
    }
    // Runs whether or not a record was found, provided the city is there.
    if (SceneMain* city = SceneMain::Instance()) city->ShowShopOpenDialog(reply->getRefreshShop());
}

void PVEMsgReceiver::OnCountDownBegin(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto reply = As<FightTimeResp>(id, body);
    if (!reply) return;
    // Only this reply's own request is dropped: a held fight-end report waits for its reply.
    if (auto held = Client::get_reSendMessage();
        held && held->getHead() && held->getHead()->getProtocolId() == kCountDownReq)
        Client::CancelReSendMessage();
    // The held request is already dropped at this point, so a refused countdown is not sent again
    // either.
    if (reply->getResult() != kSuccess) {
        ClientErrors::ResultError(reply->getResult());
        return;
    }
    // A reply that arrives when the battle is gone starts no countdown.
    if (FightMain::s_instance()) MessageDispatcher::Instance().FireCountDownTimeStart(1);
}

// The argument is not used; the parameter is there to fit UIMgr::PromptHandler, through which
// OnBuyFightNum's dialog calls this.
void PVEMsgReceiver::checkVipHandler(std::any) {
    if (UIMgr* ui = Ui()) ui->OpenUI("VIPUIPanel");
}

}  // namespace game
