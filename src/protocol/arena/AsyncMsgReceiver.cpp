/*
 * Receives the four arena replies and spreads them over RoleData and the open arena screen. Each
 * handler turns the body into its record, stops on null or on a refused result, and only then
 * changes anything. The cool-down reply builds on an earlier state query, because it writes its
 * new time into the query record the screen holds.
 */
#include "protocol/arena/AsyncMsgReceiver.h"

#include "uibase/NetDelayMgr.h"
#include "features/pvp/AsyncPvpUIPanel.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/ModeReply.h"
#include "net/records/ArenaRecords.h"
#include "protocol/connection/ClientErrors.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AsyncMsgReceiver);

namespace {
// The one result value treated as success by all four handlers; any other goes to ClientErrors.
constexpr int32_t kSuccess = 1;
}

void AsyncMsgReceiver::Awake() {
    InitNetMessage();
}

void AsyncMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(ServerMessage::SERVER_QUERY_ARENARIVAL_RESP, &AsyncMsgReceiver::OnRespMatchInfo);
    Client::NetMessageRegist(ServerMessage::SERVER_QUERY_ARENAINFO_RESP, &AsyncMsgReceiver::OnRespQueryInfo);
    Client::NetMessageRegist(ServerMessage::SERVER_QUERY_ARENARANK_RESP, &AsyncMsgReceiver::OnRespQueryRankInfo);
    Client::NetMessageRegist(ServerMessage::SERVER_RESET_ARENACD_RESP, &AsyncMsgReceiver::OnRespResetCD);
}

void AsyncMsgReceiver::OnRespQueryInfo(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeReply<QueryArenaResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    RoleData& role = RoleData::Instance();
    // The places are stored before the screen is filled, so whatever InitCard reads from RoleData
    // is already current.
    role.set_maxRank(resp->getMaxPlace());
    role.set_rank(resp->getPlace());
    if (AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance()) {
        screen->InitCard(resp);
        // The state reply brings a rival list too, so the match part is filled here without a
        // separate match request.
        screen->match.SetAsyncMatchData(resp->getList());
    }
}

void AsyncMsgReceiver::OnRespMatchInfo(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Closed before the body is looked at, so a refused or unreadable reply cannot leave the
    // indicator up.
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = ModeReply<MatchArenaResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance()) screen->match.SetAsyncMatchData(resp->getList());
}

void AsyncMsgReceiver::OnRespQueryRankInfo(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = ModeReply<RankArenaResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // The rank part can be missing while the screen itself is there, hence the second test.
    if (AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance(); screen && screen->rank) screen->rank->SetRanksData(resp->getList());
}

void AsyncMsgReceiver::OnRespResetCD(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeReply<ResetArenaResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // Booked ahead of the screen test, so the resource change counts even if the screen was closed
    // in the meantime.
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance();
    // Without a held query record there is nowhere to put the reset time, so the label is left
    // alone.
    if (!screen || !screen->GetQueryResp()) return;
    // SetLabelData takes no argument, so the new time has to be in the record before it is called.
    screen->GetQueryResp()->setResetTime(resp->getResetTime());
    screen->match.SetLabelData();
}

}  // namespace game
