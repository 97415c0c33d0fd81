/*
 * Handles the messages of a real-time fight, from matching and connecting through set-up and
 * battle to the result and the way back. Awake registers the handler table, and OnDestroy removes
 * it. A fight-ready reply opens the socket and starts the connect coroutine, which sends the
 * login; the login reply stores the temporary role id and starts the clock; the battle data then
 * loads a scene or refreshes a running battle. Pushes during the battle are passed by object id to
 * the NetworkTransformReceiver on the hero. State kept between messages lives mostly in RoleData,
 * SyncPvpData and FightData.
 */
#include "protocol/fight/PVPMsgReceiver.h"

#include <array>
#include <charconv>
#include <utility>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/FightMain.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "uibase/NetDelayMgr.h"
#include "core/TextParse.h"
#include "features/pvp/MatchingPanel.h"
#include "features/pvp/MilitaryAwardPanel.h"
#include "features/pvp/PvpResultPanel.h"
#include "features/pvp/SyncPvpPanel.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapCamera.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/AdvancedEquipTipData.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "model/WorldMapData.h"
#include "net/Client.h"
#include "net/NetworkTimeManager.h"
#include "protocol/fight/NetworkTransformReceiver.h"
#include "net/RecordClass.h"
#include "net/ReplyTable.h"
#include "net/records/RoleRecords.h"
#include "protocol/connection/SocketCheck.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "net/records/FightActionRecords.h"
#include "net/records/FightServerRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "net/records/WorldMapRecords.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "model/HeroData.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/HeroRows.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "uibase/SystemInfoWordTipsPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PVPMsgReceiver);

namespace {

// The result code of an accepted request. A result left at zero therefore counts as a refusal.
constexpr int32_t kSuccess = 1;

// 0 is blue and 2 is none; all remaining values, not just 1, are red.
ESide SideOf(uint8_t side) {
    return side == 0 ? ESide::SIDE_Blue : side == 2 ? ESide::SIDE_None : ESide::SIDE_Red;
}
constexpr int32_t kFightLoginReq = 0xFC01;

// The component that woke last. OnDestroy clears it only when it still points to the object being
// destroyed, so an old component going away late does not wipe out its successor.
PVPMsgReceiver* g_instance = nullptr;


// The handlers in their registration order.
constexpr size_t kHandlerCount = 31;
// One table serves both registering and removing, so the two cannot drift apart. kHandlerCount has
// to change together with the rows. The ids 0xFC12 and 0xFC41 share one handler, so the battle
// data is treated the same whichever of them brings it.
const ReplyTable<PVPMsgReceiver, kHandlerCount>& Handlers() {
    using R = PVPMsgReceiver;
    static const ReplyTable<R, kHandlerCount> table{{
        {0xC002, &R::OnSubmitFightResp},
        {0xC004, &R::OnCancelSubmitFightResp},
        {0xC006, &R::OnFightReadyResp},
        {0xFC02, &R::OnFightLoginResp},
        {0xFC12, &R::OnCreatBattleDataResp},
        {0xFC34, &R::OnBeginCountDownResp},
        {0xC008, &R::OnEndFightResp},
        {0xC010, &R::OnQueryInfoResp},
        {0xC012, &R::OnQueryRankInfoResp},
        {0xC014, &R::OnFightHistroyResp},
        {0xC016, &R::OnGetAwardResp},
        {0xC018, &R::OnFightReadyReconnectResp},
        {0xFC41, &R::OnCreatBattleDataResp},
        {0xFC16, &R::OnTransformChangeResp},
        {0xFC48, &R::OnPVPAttackResp},
        {0xFC49, &R::OnPvpHurtResp},
        {0xFC50, &R::OnPvpBuffResp},
        {0xFC26, &R::OnSkillBreakResp},
        {0xFC28, &R::OnWarriorDeathResp},
        {0xFC30, &R::OnGameOverResp},
        {0xFC35, &R::OnBuffHurtResp},
        {0xFC36, &R::OnHpBackResp},
        {0xFC37, &R::OnSummonResp},
        {0xFC40, &R::OnQuitPvpFightResp},
        {0xFC43, &R::OnReConnectCompleteResp},
        {0xFC46, &R::OnSwitchSkillGroupResp},
        {0xFC67, &R::OnHeroSprintResp},
        {0xC022, &R::OnReBackMainSceneResp},
        {0xFC55, &R::OnResurrectionCountDownResp},
        {0xFC59, &R::OnResurrectPlayerResp},
        {0xFC61, &R::OnPlayerHpHighChangeResp},
    }};
    return table;
}

// Handlers test the result for null before reading it, so a body that yields no T ends there.
template <class T>
std::shared_ptr<T> As(int32_t id, const std::shared_ptr<MessageBody>& body) {
    return RecordOr<T>("real-time fight message", id, body);
}

// May be null, which is why the panel helpers below test it and then do nothing or return null.
UIMgr* Ui() {
    return UIMgr::Instance();
}

void ClosePanel(const char* name) {
    if (UIMgr* ui = Ui()) ui->CloseUI(name);
}

bool PanelOpen(const char* name) {
    UIMgr* ui = Ui();
    return ui && ui->GetOpenUI(name);
}

// The component of a panel opened by name, or null.
template <class T>
T* OpenPanel(const char* name) {
    UIMgr* ui = Ui();
    engine::Transform* panel = ui ? ui->OpenUI(name) : nullptr;
    return panel ? panel->gameObject()->GetComponent<T>() : nullptr;
}

// Unlike OpenPanel this opens nothing: a panel that is not open gives null. Use it to refresh what
// the player already sees.
template <class T>
T* OpenedPanel(const char* name) {
    UIMgr* ui = Ui();
    engine::Transform* panel = ui ? ui->GetOpenUI(name) : nullptr;
    return panel ? panel->gameObject()->GetComponent<T>() : nullptr;
}

// Gives 0 while the role information has not arrived, which matches none of the states tested by
// the callers.
int32_t CompetitionState() {
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    return info ? info->getRoleCompetitionState() : 0;
}

// Whether the military rank's fights are under way: from the base record's openRankMatchNo on,
// when the points reach the rank row's points.
bool IsMilitaryFight(const SyncPvpBaseData& base, uint8_t stage, int32_t points) {
    // Below the opening rank the stored flag is returned unchanged. From there on the points
    // decide: if the rank's row asks for 100, then 100 points give true and 99 give false.
    if (stage < base.openRankMatchNo) return base.isMilitaryFight;
    const KuafuLevelInfo* row = XmlFile::Instance().GetKuafuLevelInfo(stage);
    if (!row) {
        Logger::LogError("KuafuLevel has no row " + std::to_string(stage));
        return false;
    }
    return points >= row->point;
}

// Plain ASCII ranges, independent of the locale. Spaces, slashes and colons are refused.
bool HostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

}  // namespace

PVPMsgReceiver* PVPMsgReceiver::Instance() {
    return g_instance;
}

void PVPMsgReceiver::Awake() {
    g_instance = this;
    InitNetMessage();
}

void PVPMsgReceiver::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    // On quitting the replies are left registered. In all other cases they must go, or a later
    // message would be delivered to a destroyed component.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    RemoveReplies(Handlers());
}

void PVPMsgReceiver::InitNetMessage() {
    RegistReplies(this, Handlers());
}

// The tip stays until OnBeginCountDownResp or OnGameOverResp closes the panel of the same name.
void PVPMsgReceiver::ShowWaitOther() {
    auto* tip = OpenPanel<SystemInfoWordTipsPanel>("SystemInfoWordTipsPanel");
    if (!tip) return;
    tip->Init(XmlFile::Instance().GetText("my_sync_pvp_wait_other"), false);
    tip->SetContentColor(engine::Color(0.95f, 0.95f, 0.08f, 1.0f));
}

// Accepts exactly one colon and writes host and port only on success, so callers' values are
// untouched after a false. "fight-1:9001" gives "fight-1" and 9001; "a:b:1", ":9001" and
// "fight-1:" are refused.
bool PVPMsgReceiver::SplitServer(const std::string& server, std::string& host, int32_t& port) {
    const size_t colon = server.find(':');
    if (colon == std::string::npos || server.find(':', colon + 1) != std::string::npos) return false;
    const std::string_view name(server.data(), colon);
    const std::string_view digits(server.data() + colon + 1, server.size() - colon - 1);
    // At most five digits keep the number at 99999 or below, so the conversion further down cannot
    // overflow.
    if (name.empty() || digits.empty() || digits.size() > 5) return false;
    for (char c : name)
        if (!HostCharacter(c)) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    int32_t value = 0;
    // The result of the conversion needs no test: the text has been shown to be one to five
    // decimal digits, without a sign or spaces.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Five digits can still exceed a port: "70000" is refused here, as is "0".
    if (value < 1 || value > 65535) return false;
    host = std::string(name);
    port = value;
    return true;
}

// ---- matching --------------------------------------------------------------------------------

void PVPMsgReceiver::OnSubmitFightResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<SubmitFightResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // The panel appears after the server has accepted the request, so a refusal shows just the
    // error.
    if (auto* panel = OpenPanel<MatchingPanel>("MatchingPanel")) panel->initMatch(MatchingType::SyncPvp);
}

void PVPMsgReceiver::OnCancelSubmitFightResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<CancelFightResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // Reached on success only; after a refused cancel the panel stays, as the matching goes on.
    ClosePanel("MatchingPanel");
}

// ---- fight ready and the connection ----------------------------------------------------------

void PVPMsgReceiver::StartFightConnection(const std::string& host, int32_t port, const std::string& uuid,
                                          uint8_t reconnectType) {
    // Stored before connecting because the coroutine names this address in its error messages.
    SyncPvpData& pvp = SyncPvpData::Instance();
    pvp.lastLoginIp = host;
    pvp.lastLoginPort = std::to_string(port);
    pvp.lastLoginUuid = uuid;
    // The handler passed is empty: connect watches the socket itself, frame by frame. The
    // reconnect type is 0 for a new fight and 1 for a re-entry, and reaches the server in the
    // login request.
    Client::ConnetFightServer(host, port, UnitySocket::OnSocketConnectHandler{});
    StartCoroutine(connect(uuid, reconnectType));
}

void PVPMsgReceiver::OnFightReadyResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<FightReadyResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClosePanel("MatchingPanel");
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    RoleData& role = RoleData::Instance();
    // A fresh fight is no re-entry. This flag later decides how a refused login is handled and
    // whether the battle scene is entered at once. isConnectFight rises again when connect finds
    // the socket open.
    role.isFightReconnect = false;
    role.isConnectFight = false;
    std::string host;
    int32_t port = 0;
    if (!SplitServer(resp->getServer(), host, port)) {
        ClosePanel("MatchingPanel");
        Logger::LogError("fight-ready reply: the fight server \"" + resp->getServer() +
                         "\" is not host:port, nothing connects");
        return;
    }
    StartFightConnection(host, port, resp->getUuid(), 0);
}

// Waits for the socket and then logs in. The uuid is taken by value because the coroutine goes on
// after the caller's string may be gone.
engine::Coroutine PVPMsgReceiver::connect(std::string uuid, uint8_t reconnectType) {
    // Starting a new attempt invalidates the older ones. If attempt 3 is waiting when another
    // reply starts attempt 4, number 3 finds the counter changed at its next frame and ends
    // without an error or a login.
    const int32_t attempt = ++connectAttempt_;
    const float start = engine::Time::time();
    UnitySocket& socket = Client::PVPFightSocket();
    // Ends when the connection stands or when there is no socket any more; the two cases are told
    // apart below.
    while (socket.HasSocket() && !socket.get_IsConnected()) {
        if (attempt != connectAttempt_) co_return;  // a newer fight-ready reply took over
        if (engine::Time::time() - start >= kFirstConnectTimeOut) {
            Logger::LogError("fight server connect timeout, " + SyncPvpData::Instance().lastLoginIp + ": " +
                             SyncPvpData::Instance().lastLoginPort);
            // Reported through the connection, so that its supervisor tells the player and this
            // attempt can no longer complete.
            socket.OnError("Connect server timeout! " + SyncPvpData::Instance().lastLoginIp + ": " +
                           SyncPvpData::Instance().lastLoginPort);
            co_return;
        }
        co_await engine::NextFrame{};
    }
    // Repeated after the loop because all attempts use the same socket. Once the newer attempt is
    // connected, an older coroutine leaves the loop through its condition and would otherwise log
    // in with its outdated uuid.
    if (attempt != connectAttempt_) co_return;
    // Not connected at this point means the socket went away while waiting, so there is nothing to
    // send the login on.
    if (!socket.get_IsConnected()) {
        Logger::LogError("fight server connection failed, " + SyncPvpData::Instance().lastLoginIp + ": " +
                         SyncPvpData::Instance().lastLoginPort);
        co_return;
    }
    RoleData& role = RoleData::Instance();
    role.isConnectFight = true;
    auto request = std::make_shared<LoginFightServerReq>();
    request->setRoleId(role.GetRoleId());
    request->setUuid(std::move(uuid));
    request->setReconnect(reconnectType);
    Client::SendMessage(kFightLoginReq, request, Client::ServerName::GameServer);
}

void PVPMsgReceiver::OnFightLoginResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<LoginFightServerResp>(id, body);
    if (!resp) return;
    RoleData& role = RoleData::Instance();
    FightMain* fight = FightMain::s_instance();
    if (resp->getResult() == kSuccess) {
        const int32_t state = CompetitionState();
        // On a re-entry in either of these competition states the player leaves the fight instead
        // of resuming it. The rest of the login is skipped, and the answer arrives in
        // OnQuitPvpFightResp.
        if (role.isFightReconnect && (state == 4 || state == 5)) {
            PVPMsgSender::QuitPvpFightReq();
            return;
        }
        // The id by which this fight knows the player. OnSkillSync uses it to recognise his own
        // army and OnGameOverResp to find his result, so it must be stored before those messages
        // are handled.
        role.PvpRoleId = resp->getTempRoleId();
        // There is no battle yet on a normal first login; this takes effect when one is already
        // running.
        if (fight) fight->getBattleWarriors().SetSendPosOnPvp(true);
        OnHeartStart();
        return;
    }
    // A refused first login ends the matching with an error. What follows deals with a refused
    // re-entry.
    if (!role.isFightReconnect) {
        ClosePanel("MatchingPanel");
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (SocketCheck* check = engine::FindObjectOfType<SocketCheck>()) {
        // Set so that the reconnecting stops: the server has answered, and trying again would not
        // bring the fight back.
        check->isCancelReConnect = true;
        check->reconnectCount = 1;
    }
    if (fight) {
        // Inside a battle the player confirms first, and OnSureHandler then takes him out of it.
        if (UIMgr* ui = Ui())
            ui->ShowDialog(XmlFile::Instance().GetText("my_sync_pvp_game_is_over"),
                           UIMgr::PromptHandler(this, [this](std::any param) { OnSureHandler(std::move(param)); }));
        ClosePanel("ReconnectingPanel");
        PVPMsgSender::cancelMatchingPvpReq();
    } else {
        // Without a battle there is no scene to leave; what has to be cancelled depends on the
        // competition state, 2 for the matching and 7 for the mutual fight. Other states cancel
        // nothing.
        const int32_t state = CompetitionState();
        if (state == 2)
            PVPMsgSender::cancelMatchingPvpReq();
        else if (state == 7)
            AttackMutualPVPMsgSender::MutualCancel();
    }
    if (Client::PVPFightSocket().get_IsConnected()) {
        // Set before disconnecting, here and in the other handlers that close the connection, so
        // the fight already counts as ended when the connection goes.
        SyncPvpData::Instance().isFightEnd = true;
        Client::DisconnectFightServer();
    }
}

void PVPMsgReceiver::OnHeartStart() {
    // Looked up by object name at each login. If the object or its component is missing, this is
    // logged and the login still stands.
    engine::GameObject* receiver = engine::GameObject::Find("MessageReceiver");
    NetworkTimeManager* clock = receiver ? receiver->GetComponent<NetworkTimeManager>() : nullptr;
    if (clock)
        clock->Init();
    else
        Logger::LogError("no NetworkTimeManager on \"MessageReceiver\": the fight clock does not run");
}

void PVPMsgReceiver::OnSureHandler(std::any) {
    ClosePanel("FightPanel");
    SceneMsgSender::JoinScene(false, 0);
}

// ---- set-up ------------------------------------------------------------------------------------

void PVPMsgReceiver::OnCreatBattleDataResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<CreateBattleDataResp>(id, body);
    if (!resp) return;
    if (PanelOpen("MatchingPanel")) ClosePanel("MatchingPanel");
    FightData& data = FightData::Instance();
    // The server's battle type becomes the client's fight type, on which the switch further down
    // works. For example 3 becomes type 14 and leads to EnterToAttackMutualFight.
    switch (resp->getBattleType()) {
        case 1: data.set_type(FightData::FightType::FIGHT_TYPE_9); break;
        case 2: data.set_type(FightData::FightType::FIGHT_TYPE_16); break;
        case 3: data.set_type(FightData::FightType::FIGHT_TYPE_14); break;
        case 5: data.set_type(FightData::FightType::FIGHT_TYPE_17); break;
        default: break;  // the previous fight's type stays
    }
    RoleData& role = RoleData::Instance();
    role.set_RolePvpCreateBattleData(resp);
    role.RoleInfoList = std::make_shared<RoleData::RoleInfoVoList>(resp->getRoleInfoList().begin(),
                                                                   resp->getRoleInfoList().end());
    FightMain* fight = FightMain::s_instance();
    // A battle that is still running keeps its scene: its armies are brought up to date in place
    // and the server is told so. Its answer comes to OnReConnectCompleteResp. Without this return
    // the code below would load a scene over the running battle.
    if (fight && !SyncPvpData::Instance().isFightEnd) {
        fight->getBattleWarriors().ReConnectOnPvpHandler(*resp);
        PVPMsgSender::ReConnectCompleteReq();
        return;
    }
    switch (data.typeNumber()) {
        case 9:
            // With the arena panel present the opponents are shown first. Without it a re-entry
            // goes straight into the battle, while a new fight waits for kEnterFightDelay.
            if (SyncPvpPanel* arena = SyncPvpPanel::Instance())
                arena->ShowVSPanel(*role.RoleInfoList);
            else if (role.isFightReconnect)
                EnterToPVPFight();
            else
                Invoke(&PVPMsgReceiver::EnterToPVPFight, kEnterFightDelay);
            break;
        case 16:
        case 17:
            // On a re-entry these two types start no scene load from here.
            if (!role.isFightReconnect) Invoke(&PVPMsgReceiver::EnterToPVPFight, kEnterFightDelay);
            break;
        case 14: EnterToAttackMutualFight(); break;
        default: break;
    }
}

// The battle state is set before the load, so the new scene finds it in place. An object or panel
// that is not there is skipped, which lets this run from any screen.
void PVPMsgReceiver::EnterToPVPFight() {
    RoleData::Instance().set_CurrentBattleState(BattleState::PVP);
    for (const char* name : {"BackgroundRoot", "CityFinger"})
        if (engine::GameObject* go = engine::GameObject::Find(name)) engine::Destroy(go);
    ClosePanel("SyncPvpPanel");
    ClosePanel("MainUIPanel");
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("zc_jingjichang", true);
}

// The same steps as EnterToPVPFight, with the panels of the mutual fight and another scene.
void PVPMsgReceiver::EnterToAttackMutualFight() {
    RoleData::Instance().set_CurrentBattleState(BattleState::PVP);
    for (const char* name : {"BackgroundRoot", "CityFinger"})
        if (engine::GameObject* go = engine::GameObject::Find(name)) engine::Destroy(go);
    ClosePanel("AttackMutualPvpPanel");
    ClosePanel("AttackMutualTeamPanel");
    ClosePanel("MainUIPanel");
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("zc_duigongGK", true);
}

// ---- in-fight pushes ------------------------------------------------------------------------

Warrior* PVPMsgReceiver::ArmyOf(int32_t objId) {
    // Dead armies are found too, which the revive messages depend on. Callers that want living
    // ones must test for it, as OnPlayerHpHighChangeResp does.
    FightMain* fight = FightMain::s_instance();
    return fight ? fight->getBattleWarriors().GetWarriorById(std::to_string(objId)) : nullptr;
}

// The component sits on the hero's object. No battle, no such army, no hero or no object all give
// null, and the callers then drop the message.
NetworkTransformReceiver* PVPMsgReceiver::ReceiverOf(int32_t objId) {
    Warrior* army = ArmyOf(objId);
    engine::GameObject* go = army && army->getTroops() ? army->getTroops()->GetGameObject() : nullptr;
    return go ? go->GetComponent<NetworkTransformReceiver>() : nullptr;
}

void PVPMsgReceiver::OnTransformChangeResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<NetworkObjectTransformChangeResp>(id, body);
    if (!resp) return;
    // One message can carry many armies. Null entries and armies unknown here are passed over
    // without stopping the rest.
    for (const auto& vo : resp->getTransformList())
        if (auto* receiver = vo ? ReceiverOf(vo->getObjId()) : nullptr) receiver->OnTransformPosSync(*vo);
}

void PVPMsgReceiver::OnPVPAttackResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<ShowActResp>(id, body);
    if (!resp) return;
    time = engine::Time::time();  // kept also outside the battle
    NetworkTransformReceiver* receiver = ReceiverOf(resp->getObjId());
    if (!receiver) return;
    // Type 1 is a common attack and 2 a skill; another type changes nothing beyond the time noted
    // above.
    if (resp->getActType() == 1)
        receiver->OnCommonAttackSync(*resp);
    else if (resp->getActType() == 2)
        receiver->OnSkillSync(*resp);
}

void PVPMsgReceiver::OnPvpHurtResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<AttackDamageResp>(id, body);
    if (!resp) return;
    // Handled in list order, so several hits on one army join its queue in the order the server
    // listed them. The target's receiver is used; the attacker is looked up there.
    for (const auto& vo : resp->getDamageVoList())
        if (auto* receiver = vo ? ReceiverOf(vo->getTargetObjId()) : nullptr) receiver->OnHurtSync(*vo);
}

void PVPMsgReceiver::OnPvpBuffResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<BuffResp>(id, body);
    if (!resp) return;
    for (const auto& vo : resp->getBuffList())
        if (auto* receiver = vo ? ReceiverOf(vo->getTargetId()) : nullptr) receiver->OnBuffSync(*vo);
}

void PVPMsgReceiver::OnSkillBreakResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<SkillBreakResp>(id, body);
    // A null reply and a missing receiver end the same way, without a message. The short handlers
    // that follow use this form too.
    if (auto* receiver = resp ? ReceiverOf(resp->getObjId()) : nullptr) receiver->OnSkillBreakSync(*resp);
}

void PVPMsgReceiver::OnWarriorDeathResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<WarriorDeathResp>(id, body);
    if (auto* receiver = resp ? ReceiverOf(resp->getObjId()) : nullptr) receiver->OnWarriorDeathSync(*resp);
}

void PVPMsgReceiver::OnBuffHurtResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<BuffHurtResp>(id, body);
    // Routed by the army that takes the effect, not by the one that caused it.
    if (auto* receiver = resp ? ReceiverOf(resp->getTargetId()) : nullptr) receiver->OnBuffHurtSync(*resp);
}

void PVPMsgReceiver::OnHpBackResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<HPBackResp>(id, body);
    if (auto* receiver = resp ? ReceiverOf(resp->getTargetId()) : nullptr) receiver->OnHpBackSync(*resp);
}

void PVPMsgReceiver::OnHeroSprintResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<HeroSprintResp>(id, body);
    if (auto* receiver = resp ? ReceiverOf(resp->getObjId()) : nullptr) receiver->OnHeroSprint(*resp);
}

void PVPMsgReceiver::OnResurrectionCountDownResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<ResurrectionCountDownResp>(id, body);
    // The hero concerned is normally dead at this moment, and is still found because ArmyOf
    // includes the dead.
    if (auto* receiver = resp ? ReceiverOf(resp->getObjId()) : nullptr) receiver->OnReviveTimeCountDown(*resp);
}

void PVPMsgReceiver::OnResurrectPlayerResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<ResurrectPlayerResp>(id, body);
    if (auto* receiver = resp ? ReceiverOf(resp->getObjId()) : nullptr) receiver->OnRevivePlayer(*resp);
}

void PVPMsgReceiver::OnPlayerHpHighChangeResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<PlayerHPHighChangeResp>(id, body);
    FightMain* fight = FightMain::s_instance();
    if (!resp || !fight) return;
    BattleWarriors& registry = fight->getBattleWarriors();
    // Morale is announced for the player's own side only, while the list below is applied to
    // armies of either side.
    if (SideOf(resp->getSide()) == registry.get_MainWarriorSide()) {
        const float morale = static_cast<float>(resp->getMorale());
        MessageDispatcher::Instance().FireMoraleChange(morale, resp->getMorale(), registry.get_MainWarriorSide());
    }
    for (const auto& vo : resp->getVoList()) {
        Warrior* army = vo ? ArmyOf(vo->getObjId()) : nullptr;
        // The lookup also returns dead armies, so they are left out here and keep their old
        // maxima.
        if (!army || BattleWarriors::IsDead(army)) continue;
        if (auto* receiver = ReceiverOf(vo->getObjId())) receiver->OnHpHighChange(*vo);
    }
}

void PVPMsgReceiver::OnSwitchSkillGroupResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<SwitchSkillGroupResp>(id, body);
    // A refusal passes without a message to the player.
    if (resp && resp->getResult() == kSuccess) MessageDispatcher::Instance().FireSwitchSkillGroup();
}

void PVPMsgReceiver::OnSummonResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<SummonCopyWarriorResp>(id, body);
    FightMain* fight = FightMain::s_instance();
    if (!resp || !fight) return;
    Warrior* owner = ArmyOf(resp->getOwerObjId());
    Troops* ownerHero = owner ? owner->getTroops() : nullptr;
    // The owner's hero object is needed because its rotation is read next; without it nothing is
    // summoned.
    if (!ownerHero || !ownerHero->GetGameObject()) return;
    const WarriorData& summoner = owner->getWarriorData();
    // Read once before the loop, so all armies of this message face the way the summoner did.
    const engine::Quaternion facing = ownerHero->GetTransform()->localRotation();
    BattleWarriors& registry = fight->getBattleWarriors();
    const XmlFile& tables = XmlFile::Instance();
    for (const auto& vo : resp->getCopyWarroirList()) {
        if (!vo) continue;
        WarriorData d;
        // Type 1 is a hero: looks, sounds and model come from the table row, fighting values from
        // the message. Type 2 is a monster built from its own row.
        if (vo->getSummonType() == 1) {
            const HeroInfo* hero = &FightDef::BattleHeroRow(vo->getNo());
            // Giving the army the summoner's user id and side makes it count as that player's in
            // checks such as the one in OnSkillSync.
            d.userId = summoner.userId;
            d.side = summoner.side;
            // Must be the decimal text of the object id, as ArmyOf searches with exactly this text
            // for all later pushes.
            d.armyId = std::to_string(vo->getObjId());
            d.heroNo = std::to_string(vo->getNo());
            d.sound = hero->Sound;
            d.heroHead = hero->Icon;
            d.heroArt = hero->Art;
            d.nation = static_cast<ENation>(hero->Race);
            d.sex = hero->Sex;
            d.scale = hero->BossScale;
            d.modelHeight = hero->ModelHeight;
            d.modelRadius = hero->modelRadius;
            d.attackEffect = hero->attackEffect;
            d.lj1 = hero->lj1;
            d.lj2 = hero->lj2;
            d.lj3 = hero->lj3;
            d.lj4 = hero->lj4;
            // A copy for this army, so changing it would not alter the table row.
            d.vibrate = std::make_shared<WarriorData::TextTable>(hero->vibrate);
            d.delayVibrate = std::make_shared<WarriorData::TextTable>(hero->delayVibrate);
            d.attackDownProbability = hero->attackDownProbability;
            d.isLongrang = hero->isLongrang;
            d.effectHeight = hero->effectHeight;
            d.bulletAngle = hero->bulletAngle;
            // The soldier number and count below are both derived from this type, so it has to be
            // set first.
            d.miliType = FightDef::chargeType(*hero);
            d.soldierNo = FightDef::GetSoldierNoByMiliType(d.miliType);
            // Maximum and current count get the same value, so the army starts at full strength.
            // Health is set the same way below.
            d.currNum = d.num = FightDef::GetSoldierNumByMiliType(d.miliType);
            d.soldierStep = SoldierData::GetSoldierStep(vo->getEmilitLevel());
            d.curHp = d.hp = static_cast<float>(vo->getHeroHp());
            d.curSoldierHp = d.soldierHp = static_cast<float>(vo->getSoldierHp());
            d.speed = vo->getMoveSpeed();
            d.attackRange = vo->getAttackRange();
            d.lookRange = vo->getLookRange();
            d.attack = vo->getAttack();
            d.ad = static_cast<float>(vo->getAd());
            d.isMain = false;
            d.isLoopAttack = true;
            d.equipNoStr = vo->getEquipNoStr();
        } else if (vo->getSummonType() == 2) {
            // A returned row whose No is 0 stands for a monster that is not in the table. Only
            // this summon is skipped; the others in the list still appear.
            if (tables.GetNewNpcInfo(vo->getNo()).No == 0) {
                Logger::LogError("summon " + std::to_string(vo->getObjId()) + ": no monster row " +
                                 std::to_string(vo->getNo()) + ", skipped");
                continue;
            }
            d = PassInitData::InitSingleMonsterData(vo->getNo(), summoner.side,
                                                    PassInitData::BATTLE_TYPE::BT_ATTACIMUTUAL, nullptr, vo->getSX(),
                                                    0, vo->getSZ(), 0, 0, "", 1, false);
            // The table's data replaces d as a whole, so owner, health and id from the message
            // have to be written after it.
            d.userId = summoner.userId;
            d.curHp = d.hp = static_cast<float>(vo->getHeroHp());
            d.curSoldierHp = d.soldierHp = static_cast<float>(vo->getSoldierHp());
            d.armyId = std::to_string(vo->getObjId());
        } else {
            continue;
        }
        // The server gives a ground position without height, hence y is 0.
        Warrior* summoned =
            registry.loadWarriors(d, engine::Vector3(vo->getSX(), 0, vo->getSZ()), facing, false);
        // When no army comes back there is nothing to mark. The two values below belong to the
        // army itself, so they can be set only after it has been created.
        if (!summoned) continue;
        summoned->liveTime = -1;
        summoned->isScryed = true;
    }
}

// ---- count-down and game over ----------------------------------------------------------------

void PVPMsgReceiver::OnBeginCountDownResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<BeginCountDownResp>(id, body);
    if (!resp) return;
    // Takes down the waiting tip of ShowWaitOther, as the fight is about to begin.
    ClosePanel("SystemInfoWordTipsPanel");
    // The fight time is stored before the count-down is announced, so listeners can already read
    // it.
    FightData::Instance().set_Time(static_cast<float>(resp->getGameTiem()));
    MessageDispatcher::Instance().FireCountDownTimeStart(resp->getCountDownTime());
}

void PVPMsgReceiver::OnGameOverResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<GameOverResp>(id, body);
    if (!resp) return;
    ClosePanel("SystemInfoWordTipsPanel");
    if (resp->getResult() != kSuccess) ClientErrors::ResultError(resp->getResult());  // the fight ends all the same
    if (PanelOpen("MatchingPanel")) ClosePanel("MatchingPanel");
    // Closed on the world map only; elsewhere such a panel is left alone.
    if (WorldMapMain::Instance() && PanelOpen("SystemInfoTipsPanel")) ClosePanel("SystemInfoTipsPanel");
    MessageDispatcher::Instance().FireUpdateFightTotalTime(0);
    // Position uploads and the clock are stopped before the connection is closed, so neither goes
    // on using it. If the connection is already gone, this whole step is skipped and the result is
    // still shown.
    if (Client::PVPFightSocket().get_IsConnected()) {
        SyncPvpData::Instance().isFightEnd = true;
        if (FightMain* fight = FightMain::s_instance()) fight->getBattleWarriors().SetSendPosOnPvp(false);
        if (NetworkTimeManager* clock = NetworkTimeManager::Instance()) clock->Stop();
        Client::DisconnectFightServer();
    }
    // Stays 0 when the list has no entry for the player.
    int32_t outcome = 0;
    for (const auto& info : resp->getGameOverInfos()) {
        // Compared with the temporary id of the fight login, not with the player's regular role
        // id.
        if (info && info->getTemRoleId() == RoleData::Instance().PvpRoleId) {
            outcome = info->getWinner();
            break;
        }
    }
    // Kept before the delay begins, so the data is there by the time the result panel opens.
    FightData::Instance().pvpGameOverData = resp;
    StartCoroutine(delayShowPvpResult(outcome));
}

engine::Coroutine PVPMsgReceiver::delayShowPvpResult(int32_t isWin) {
    co_await engine::WaitForSeconds(kResultDelay);
    ClosePanel("FightPanel");
    // The player may have left the battle during the wait; the result then no longer has a place
    // to appear.
    if (!FightMain::s_instance()) co_return;
    if (auto* result = OpenPanel<PvpResultPanel>("PvpResultPanel"))
        result->Init(PvpResultPanel::PvpType::SyncPVP, isWin);
}

// ---- arena result and standing ---------------------------------------------------------------

void PVPMsgReceiver::OnEndFightResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<EndFightResp>(id, body);
    if (!resp) return;
    SyncPvpData& pvp = SyncPvpData::Instance();
    pvp.cardPrize.assign(resp->getFpPrize().begin(), resp->getFpPrize().end());
    // There is no base record until OnQueryInfoResp has built one. Its figures are then not
    // updated, but the fight is still added to the history below.
    if (const auto& base = pvp.baseData) {
        base->point = resp->getCompetitionValue();
        base->militaryRank = resp->getCompetitionStage();
        base->militaryWinCount = resp->getStageWinTimes();
        base->militaryLoseCount = resp->getStageLoseTimes();
        base->militaryFightRecord = resp->getStageState();
        // Called from the opening rank on; below it the flag keeps its value. Points are written
        // above, but the new ones are passed in directly.
        if (resp->getCompetitionStage() >= base->openRankMatchNo)
            base->isMilitaryFight = IsMilitaryFight(*base, resp->getCompetitionStage(), resp->getCompetitionValue());
        // Totals are counted up here: 0 adds a loss, 1 a win, and any other value neither.
        if (resp->getIsWin() == 0) base->lose += 1;
        if (resp->getIsWin() == 1) base->win += 1;
    }
    auto record = std::make_shared<SyncPvpFightRecordData>();
    record->militaryRank = resp->getTargetRank();
    record->targetName = resp->getTargetRoleName();
    record->isWin = resp->getIsWin() == 1;
    record->targetLevel = resp->getTargetLevel();
    pvp.recordDataList.push_back(std::move(record));
    FightData::Instance().isPvpEnd = true;
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipData::set_IsChangeCity(true);
}

void PVPMsgReceiver::OnQueryInfoResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<QueryInfoResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // Built completely before it replaces the shared one further down, so nobody sees a
    // half-filled record. Whoever still holds the old one keeps it unchanged.
    auto base = std::make_shared<SyncPvpBaseData>();
    base->militaryRank = resp->getCompetitionStage();
    base->point = resp->getCompetitionValue();
    base->win = resp->getWinTimes();
    base->lose = resp->getLoseTimes();
    base->rankNum = resp->getRankNum();
    if (resp->getCompetitionStage() >= base->openRankMatchNo)
        base->isMilitaryFight = IsMilitaryFight(*base, resp->getCompetitionStage(), resp->getCompetitionValue());
    base->militaryWinCount = resp->getStageWinTimes();
    base->militaryLoseCount = resp->getStageLoseTimes();
    base->militaryFightRecord = resp->getStageState();
    base->stageAward = resp->getStageAward();
    const std::string& awards = resp->getCompetitionAward();
    if (!awards.empty()) {
        // The awards come as ranks separated by commas. "3,5,x" marks 3 and 5 and logs "x", so one
        // bad part does not cost the others.
        for (std::string_view piece : SplitText(awards, ',')) {
            const std::string part(piece);
            const auto rank = ParseInt32(part);
            // The key has eight bits. Without the range test 256 would turn into 0 and mark the
            // wrong rank.
            if (!rank || *rank < 0 || *rank > 255) {
                Logger::LogError("competitionAward part \"" + part + "\" is no rank 0 to 255, skipped");
                continue;
            }
            base->militartAwardDic[static_cast<uint8_t>(*rank)] = true;
        }
    }
    SyncPvpData::Instance().baseData = base;
    if (SyncPvpPanel* arena = SyncPvpPanel::Instance()) arena->InitBasePanel(base);
}

void PVPMsgReceiver::OnQueryRankInfoResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Closed before the reply is examined, so that an unusable one does not leave the indicator on
    // the screen. OnGetAwardResp does the same.
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = As<QueryRankResp>(id, body);
    if (!resp) return;
    std::vector<std::shared_ptr<SyncPvpRankData>> ranks;
    for (const auto& row : resp->getList()) {
        if (!row) continue;
        auto rank = std::make_shared<SyncPvpRankData>();
        rank->rankNum = row->getRankNum();
        rank->militaryRank = row->getMilitaryRank();
        rank->name = row->getName();
        rank->level = row->getLevel();
        rank->roleId = row->getRoleId();
        rank->heroNo = row->getHeroId();
        ranks.push_back(std::move(rank));
    }
    // The ranks are kept nowhere else here: if the panel has been closed in the meantime, the list
    // is dropped.
    if (SyncPvpPanel* arena = SyncPvpPanel::Instance(); arena && arena->rank) arena->rank->SetRanksData(std::move(ranks));
}

void PVPMsgReceiver::OnFightHistroyResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<FightHistoryResp>(id, body);
    if (!resp) return;
    SyncPvpData& pvp = SyncPvpData::Instance();
    for (const auto& row : resp->getList()) {
        if (!row) continue;
        auto record = std::make_shared<SyncPvpFightRecordData>();
        record->militaryRank = row->getMilitaryRank();
        record->targetName = row->getRoleName();
        record->targetLevel = row->getLevel();
        record->isWin = row->getIsWin() == 1;
        // Added behind the entries already in the list, which OnEndFightResp also extends; the
        // panel is then given the whole list.
        pvp.recordDataList.push_back(std::move(record));
    }
    if (SyncPvpPanel* arena = SyncPvpPanel::Instance()) arena->InitRecordPanel(pvp.recordDataList);
}

void PVPMsgReceiver::OnGetAwardResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = As<GetAwardResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    const auto& base = SyncPvpData::Instance().baseData;
    const uint8_t stage = resp->getStage();
    // The map was filled from the award list in OnQueryInfoResp. A stage missing from it has no
    // award open, so the reply is logged and ignored.
    if (!base || !base->militartAwardDic.contains(stage)) {
        Logger::LogError("no this stage, stage: " + std::to_string(stage));
        return;
    }
    // Removed before the panels are refreshed, so they no longer find this award as open.
    base->militartAwardDic.erase(stage);
    // The award panel is refreshed if it is still open, and the arena's icon along with it.
    if (auto* awards = OpenedPanel<MilitaryAwardPanel>("MilitaryAwardPanel")) {
        awards->ShowAwardPanel();
        if (SyncPvpPanel* arena = SyncPvpPanel::Instance()) arena->chargeIsShowAwardIcon();
    }
}

// ---- leaving, the city, re-entry ---------------------------------------------------------------

void PVPMsgReceiver::OnQuitPvpFightResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<PlayerQuitGameResp>(id, body);
    if (!resp || resp->getResult() != kSuccess) return;
    // Comes before the test for a battle because OnFightLoginResp can ask to quit while none is
    // running; the connection must be closed then too.
    if (Client::PVPFightSocket().get_IsConnected()) {
        SyncPvpData::Instance().isFightEnd = true;
        Client::DisconnectFightServer();
    }
    FightMain* fight = FightMain::s_instance();
    if (!fight) return;
    fight->set_m_bFightingIsPausing(true);
    ClosePanel("FightPanel");
    const int32_t type = FightData::Instance().typeNumber();
    // Type 15, and type 17 while escorting, return to the world map. All others join the scene
    // again, type 14 after cancelling the mutual fight.
    if ((type == 17 && WorldMapSelfMoveController::IsEscorting()) || type == 15) {
        SceneMsgSender::WorldMapFightReturn();
        return;
    }
    if (type == 14) AttackMutualPVPMsgSender::MutualCancel();
    SceneMsgSender::JoinScene(false, 0);
}

void PVPMsgReceiver::OnReBackMainSceneResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<ReCityFightResp>(id, body);
    if (!resp) return;
    Client::CancelReSendMessage();
    NetDelayMgr::Instance().OpenLoadingUI();
    if (resp->getResult() == kSuccess) {
        // The loading indicator stays up here while the scene request is on its way.
        SceneMsgSender::JoinScene(false, 0);
        return;
    }
    // Refused: the indicator opened above would otherwise stay up for good.
    NetDelayMgr::Instance().CloseLoadingUI();
    ClientErrors::ResultError(resp->getResult());
}

void PVPMsgReceiver::OnFightReadyReconnectResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<FightReadyResp>(id, body);
    if (!resp) return;
    if (resp->getResult() == kSuccess) {
        // Lowered until connect has an open socket again.
        RoleData::Instance().isConnectFight = false;
        std::string host;
        int32_t port = 0;
        if (!SplitServer(resp->getServer(), host, port)) {
            Logger::LogError("fight re-entry reply: the fight server \"" + resp->getServer() +
                             "\" is not host:port, nothing connects");
            return;
        }
        // Type 1 tells the fight server that this login resumes a fight.
        StartFightConnection(host, port, resp->getUuid(), 1);
        if (WorldMapMain::Instance()) {
            // The cached role can be missing, in which case there is no status to change.
            if (auto own = WorldMapData::Instance().GetRoleCache(RoleData::Instance().GetRoleId())) own->setStatus(1);
        }
        return;
    }
    // Handled without an error message: on the world map the cached roles are discarded and
    // requested anew, elsewhere nothing happens.
    if (resp->getResult() == 2) {
        if (WorldMapMain::Instance()) {
            WorldMapData::Instance().ClearAll();
            // Every role around the middle of the screen is asked for again.
            if (WorldMapCamera* camera = WorldMapCamera::Instance()) camera->SendScreenMiddlePos(true);
        }
        return;
    }
    ClientErrors::ResultError(resp->getResult());
}

void PVPMsgReceiver::OnReConnectCompleteResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<CreateBattleDataResp>(id, body);
    if (!resp) return;
    FightData::Instance().set_Time(static_cast<float>(resp->getGameTime()));
    FightMain* fight = FightMain::s_instance();
    if (fight) ClosePanel("ReconnectingPanel");
    // Morale is announced for the mutual fight only, always for the player's own side.
    if (fight && FightData::Instance().typeNumber() == 14) {
        const float morale = static_cast<float>(resp->getMorale());
        MessageDispatcher::Instance().FireMoraleChange(morale, resp->getMorale(),
                                                       fight->getBattleWarriors().get_MainWarriorSide());
    }
    // The server's state is applied once more, as it may have moved on since OnCreatBattleDataResp
    // reported the re-entry as complete.
    if (fight) fight->getBattleWarriors().ReConnectOnPvpHandler(*resp);
    // Lowered at the very end of the re-entry; until here the login and set-up handlers still have
    // to take their re-entry paths.
    RoleData::Instance().isFightReconnect = false;
    MessageDispatcher::Instance().FireReConnectGameComplete();
    // Switched on last, when the armies already have the state the server sent.
    if (fight) fight->getBattleWarriors().SetPosSyncOnPvp(true);
}

}  // namespace game
