#include "protocol/connection/SocketCheck.h"

#include <charconv>
#include <optional>

#include "battle/flow/FightMain.h"
#include "bridge/DataCollectionManager.h"
#include "core/Logger.h"
#include "uibase/NetDelayMgr.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "net/NetworkTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "net/records/FightServerRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/ReconnectingPanel.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

constexpr int32_t SERVER_TEST_CONNECT_REQ = 0xFC01;
constexpr int32_t SERVER_FIGHT_RETURN_CITY_REQ = 0xC021;

// A port written as decimal text; anything else gives -1, which the connection reports as an
// error (one failed attempt) instead of connecting somewhere unintended.
int32_t PortOf(const std::string& text) {
    int32_t port = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec != std::errc{} || end != text.data() + text.size()) return -1;
    return port;
}

// Connects with the connection's own wall-clock connect time-out off: the supervisor times its
// attempts itself on game time, and two time-outs of one hung attempt would spend two attempts.
template <class F>
void WithoutOwnTimeOut(UnitySocket& socket, F connect) {
    auto own = socket.getConnectTimeOut();
    socket.setConnectTimeOut(std::chrono::milliseconds(0));
    connect();  // the time-out is read when the connect starts, on this thread
    socket.setConnectTimeOut(own);
}

}  // namespace

// ---- engine hooks --------------------------------------------------------------------------

namespace {
engine::Ref<SocketCheck>& Live() {
    static engine::Ref<SocketCheck> live;
    return live;
}
}  // namespace

SocketCheck* SocketCheck::instance() { return Live().get(); }

void SocketCheck::Awake() {
    // One supervisor for the run: a second would start a second reconnection cycle per failure.
    if (SocketCheck* first = Live().get(); first && first != this) {
        Logger::LogWarning("SocketCheck: a second supervisor on \"" + gameObject()->name() + "\" stands down; the one on \"" +
                           first->gameObject()->name() + "\" stays");
        standingDown_ = true;
        engine::Destroy(this);  // the component only
        return;
    }
    Live() = engine::Ref<SocketCheck>(this);
    auto shared = shared_;
    Client::GameSocket().add_OnErrorEvent(
        UnitySocket::OnErrorHandler(shared.get(), [shared] { GameSocketDisconnected(*shared); }));
    Client::PVPFightSocket().add_OnErrorEvent(
        UnitySocket::OnErrorHandler(shared.get(), [shared] { FightSocketDisconnected(*shared); }));
    // The wait panel's give-up reports through the connections' error paths.
    ReconnectingPanel::reportGameSocketError = [](std::string_view message) {
        Client::GameSocket().OnError(std::string(message));
    };
    ReconnectingPanel::reportFightSocketError = [](std::string_view message) {
        Client::PVPFightSocket().OnError(std::string(message));
    };
    ReconnectingPanel::isPvpBattleRunning = [] {
        FightMain* fight = FightMain::s_instance();
        return fight && fight->getBattleWarriors().GetBattleState() == RoleData::BattleState::PVP;
    };
}

void SocketCheck::OnDestroy() {
    shared_->alive = false;
    if (standingDown_) return;  // the first supervisor's hooks stay
    // Without a supervisor nothing brings a closed connection back: a wait panel giving up
    // afterwards leaves the connections alone, as before any supervisor woke.
    ReconnectingPanel::reportGameSocketError = nullptr;
    ReconnectingPanel::reportFightSocketError = nullptr;
    ReconnectingPanel::isPvpBattleRunning = nullptr;
}

void SocketCheck::Update() {
    if (standingDown_) return;
    UnitySocket& game = Client::GameSocket();
    UnitySocket& fight = Client::PVPFightSocket();

    // 1. Heartbeat replies stopped: drop the connection (no error event) and reconnect.
    bool stopped = allowTryConnect() && !game.get_AwakeFrame();
    if (stopped) {
        game.DisconnectNow();
        game._isTryConnecting = true;
        BeginTryConnect();
    }

    // 2. A game error continues the cycle; an unanswered reconnection notice ends in the dialog.
    if (!stopped) {
        std::lock_guard guard(gameLock);
        if (bGameShowError) {
            // Cleared first: an attempt failing at once inside BeginTryConnect sets it again and
            // the next frame goes on. The attempt being timed has ended with this error.
            bGameShowError = false;
            checkSocketConnTimeout = false;
            BeginTryConnect();
        } else if (game.isSendReconnect && UnitySocket::NowMs() - game.sendReconnectTime >= kNoticeAnswerMs) {
            game.isSendReconnect = false;
            game._isTryConnecting = true;
            game.DisconnectNow();
            NetDelayMgr::Instance().CloseLoadingUI();
            bGameShowDialog = true;
            ShowRetryDialog();
        }
    }

    // 3. A fight error continues the fight cycle.
    {
        std::lock_guard guard(pvpFightLock);
        if (bFightShowError) {
            bFightShowError = false;
            checkFightSocketConnTimeout = false;
            ReConnectFightSocket();
        }
    }

    // 4. The game attempt completed, or hung past the time-out (game time).
    if (checkSocketConnTimeout) {
        if (game.BeginConnectIsBack) {
            NetDelayMgr::Instance().CloseLoadingUI();
            checkSocketConnTimeout = false;
        } else if (engine::Time::time() - socketConnTime > socketConnTimeout) {
            checkSocketConnTimeout = false;
            game.OnError("Connect server timeout! " + engine::PlayerPrefs::GetString(kLastIP) + ": " +
                         engine::PlayerPrefs::GetString(kLastPort));
        }
    }

    // 5. The same for the fight attempt.
    if (checkFightSocketConnTimeout) {
        if (fight.BeginConnectIsBack) {
            NetDelayMgr::Instance().CloseLoadingUI();
            checkFightSocketConnTimeout = false;
        } else if (engine::Time::time() - fightSocketConnTime > socketConnTimeout) {
            checkFightSocketConnTimeout = false;
            const SyncPvpData& pvp = SyncPvpData::Instance();
            fight.OnError("Connect server timeout! " + pvp.lastLoginIp + ": " + pvp.lastLoginPort);
        }
    }
}

// ---- error listeners -----------------------------------------------------------------------

void SocketCheck::GameSocketDisconnected() {
    GameSocketDisconnected(*shared_);
}

void SocketCheck::FightSocketDisconnected() {
    FightSocketDisconnected(*shared_);
}

void SocketCheck::GameSocketDisconnected(Shared& shared) {
    if (!shared.alive) return;
    std::lock_guard guard(shared.gameLock);
    shared.bGameShowError = true;
    // The next successful connect then sends the reconnection notice; the log-in screen handles
    // its own failures.
    if (GlobalData::m_LoginType != LoginType::LoginOne) Client::GameSocket()._isTryConnecting = true;
}

void SocketCheck::FightSocketDisconnected(Shared& shared) {
    if (!shared.alive) return;
    std::lock_guard guard(shared.pvpFightLock);
    shared.bFightShowError = true;
}

// ---- game cycle ----------------------------------------------------------------------------

bool SocketCheck::allowTryConnect() {
    UnitySocket& game = Client::GameSocket();
    int64_t last = game._lastReceiveTime;
    if (last == 0) return false;  // no reply since start: nothing to judge by
    double elapsed = static_cast<double>(UnitySocket::NowMs() - last) / 1000.0;
    if (elapsed < kHeartbeatStoppedSeconds) return false;
    if (!game.get_IsConnected()) return false;
    {
        std::lock_guard guard(gameLock);
        if (bGameShowError) return false;
    }
    return !game.isSendReconnect;
}

void SocketCheck::BeginTryConnect() {
    if (GlobalData::m_LoginType == LoginType::LoginOne) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("login_15"));
        return;
    }
    UnitySocket& game = Client::GameSocket();
    if (game._tryConnectMaxNum != GlobalConfig::NETWORK_RECONNECT_MAX_NUM) {
        ReConnectGameSocket();  // a cycle is running
        return;
    }
    // A new cycle: hold the stopped-heartbeat test off while its attempts run. An unset reply
    // time stays unset; moved, it would read as a reply from 1970 and drop the next connection
    // at once.
    game.PostponeReceiveTime(static_cast<int64_t>(kCycleHoldSeconds * GlobalConfig::NETWORK_RECONNECT_MAX_NUM * 1000));
    DataCollectionManager::Instance().StartCollect(DataCollectType::DIS_CONNECT);
    ReConnectGameSocket();
}

void SocketCheck::ReConnectGameSocket() {
    if (FightMain* fight = FightMain::s_instance()) fight->set_m_bFightingIsPausing(true);
    UnitySocket& game = Client::GameSocket();
    if (game._tryConnectMaxNum <= 0) {
        if (game._isTryConnecting) {
            NetDelayMgr::Instance().CloseLoadingUI();
            bGameShowDialog = true;
            ShowRetryDialog();
            return;
        }
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    if (game._isTryConnecting && game._tryConnectMaxNum >= 1 && !game._isKickedOut) {
        NetDelayMgr::Instance().OpenLoadingUI(0.0f, 0.0f);
        ReCameConnect();
    } else {
        NetDelayMgr::Instance().CloseLoadingUI();
    }
}

void SocketCheck::ReCameConnect() {
    UnitySocket& game = Client::GameSocket();
    if (game._tryConnectMaxNum >= 1 && game._isTryConnecting) {
        std::string ip = engine::PlayerPrefs::GetString(kLastIP);
        int32_t port = PortOf(engine::PlayerPrefs::GetString(kLastPort));
        // Timed before connecting, so that a connect failing at once is not timed afterwards.
        checkSocketConnTimeout = true;
        socketConnTime = engine::Time::time();
        WithoutOwnTimeOut(game, [&] { Client::ReConnect(ip, port); });
    }
    game._tryConnectMaxNum -= 1;
}

// ---- fight cycle ---------------------------------------------------------------------------

void SocketCheck::ReConnectFightSocket() {
    if (Client::GameSocket()._isKickedOut) return;
    SyncPvpData& pvp = SyncPvpData::Instance();
    if (pvp.isFightEnd) {
        pvp.isFightEnd = false;
        return;
    }
    RoleData& role = RoleData::Instance();
    if (!role.isConnectFight) {
        // Lost while matching: the match cannot go ahead without the fight connection.
        PVPMsgSender::cancelMatchingPvpReq();
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("MatchingPanel");
        Logger::LogError("fight socket disconnect!");
        return;
    }
    if (reconnectCount < GlobalConfig::NETWORK_RECONNECT_MAX_NUM) {
        if (reconnectCount == 0) {
            NetDelayMgr::Instance().OpenLoadingUI(0.0f, 0.0f);
            if (NetworkTimeManager* clock = NetworkTimeManager::Instance()) clock->Stop();
            role.isFightReconnect = true;
            if (FightMain* fight = FightMain::s_instance()) {
                fight->getBattleWarriors().SetSendPosOnPvp(false);
                fight->getBattleWarriors().SetPosSyncOnPvp(false);
                fight->set_m_bFightingIsPausing(true);
            }
        }
        reconnect();
        return;
    }
    reconnectCount = 0;
    NetDelayMgr::Instance().CloseLoadingUI();
    if (isCancelReConnect) {
        isCancelReConnect = false;
        return;
    }
    bFightShowDialog = true;
    ShowRetryDialog();
}

void SocketCheck::reconnect() {
    const SyncPvpData& pvp = SyncPvpData::Instance();
    {
        // The handler runs on the completion thread; it reads the ticket of this attempt.
        std::lock_guard guard(shared_->ticketLock);
        shared_->fightTicket = pvp.lastLoginUuid;
    }
    checkFightSocketConnTimeout = true;
    fightSocketConnTime = engine::Time::time();
    // Counted before connecting: a fast connect resets the count on its own thread.
    reconnectCount += 1;
    auto shared = shared_;
    UnitySocket::OnSocketConnectHandler handler(shared.get(),
                                                [shared](bool result) { connect(*shared, result); });
    int32_t port = PortOf(pvp.lastLoginPort);
    WithoutOwnTimeOut(Client::PVPFightSocket(),
                      [&] { Client::ConnetFightServer(pvp.lastLoginIp, port, std::move(handler)); });
}

void SocketCheck::connect(bool result) {
    connect(*shared_, result);
}

void SocketCheck::connect(Shared& shared, bool result) {
    if (!result || !shared.alive) return;  // the error event that follows drives the next attempt
    shared.reconnectCount = 0;
    std::string ticket;
    {
        std::lock_guard guard(shared.ticketLock);
        ticket = shared.fightTicket;
    }
    // Error lines may be uploaded: say whether a ticket is presented, never the ticket.
    Logger::LogError(std::string("LastFightUuid: ") + (ticket.empty() ? "(none)" : "(present, not logged)"));
    auto request = std::make_shared<LoginFightServerReq>();
    request->setRoleId(RoleData::Instance().GetRoleId());
    request->setUuid(std::move(ticket));
    request->setReconnect(1);
    Client::SendMessage(SERVER_TEST_CONNECT_REQ, request, Client::ServerName::GameServer);
}

// ---- retry dialog --------------------------------------------------------------------------

void SocketCheck::ShowRetryDialog() {
    NetDelayMgr::Instance().CloseLoadingUI();
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    const XmlFile& texts = XmlFile::Instance();
    ui->ShowDialog(texts.GetText("string_5"), UIMgr::PromptHandler(this, &SocketCheck::ReConnectSocket),
                   std::any{}, false, UIMgr::PromptHandler{}, texts.GetText("enter"), std::nullopt, true);
}

void SocketCheck::ReConnectSocket(std::any param) {
    (void)param;
    if (bGameShowDialog) {
        {
            std::lock_guard guard(gameLock);
            bGameShowError = false;
        }
        Client::GameSocket()._tryConnectMaxNum = GlobalConfig::NETWORK_RECONNECT_MAX_NUM;
        BeginTryConnect();
    }
    if (bFightShowDialog) {
        reconnectCount = 0;
        {
            std::lock_guard guard(pvpFightLock);
            bFightShowError = false;
        }
        ReConnectFightSocket();
    }
    bGameShowDialog = false;
    bFightShowDialog = false;
}

void SocketCheck::QuitFight(std::any param) {
    (void)param;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("FightPanel");
    NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessage(SERVER_FIGHT_RETURN_CITY_REQ, nullptr, true);
}

ENGINE_REGISTER_COMPONENT(SocketCheck);

}  // namespace game
