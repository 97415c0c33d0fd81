// The mine requests of SceneMsgSender. None opens the wait indicator or is kept for resending.
#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/MineRecords.h"
#include "protocol/scene/SceneMsgSender.h"

namespace game {

namespace {
// Used by the requests that carry a body; those without one call SendMessageOnlyHead directly.
void Send(int32_t id, std::shared_ptr<MessageBody> body) {
    Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}
// A copy of the positions, each entry its own record (the caller's list stays its own).
RecordList<StartFightPosInfo> Copy(const SceneMsgSender::PosList* list) {
    RecordList<StartFightPosInfo> out;
    // A null list counts as no positions, so the request goes out with size 0.
    if (!list) return out;
    for (const auto& p : *list) {
        // Null entries are left out, so the copy can be shorter than the source: 5 entries with
        // one null give 4.
        if (!p) continue;
        // The fields are copied one by one; a further field of the record would go out with its
        // default unless it is copied here too.
        auto c = std::make_shared<StartFightPosInfo>();
        c->setRoleId(p->getRoleId());
        c->setHeroId(p->getHeroId());
        c->setDeployPos(p->getDeployPos());
        out.push_back(c);
    }
    return out;
}
}  // namespace

void SceneMsgSender::QuerySelfMine() { Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_SELF_MINE_REQ); }
void SceneMsgSender::QueryCollectMine() { Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_MINE_COLLECT_REQ); }
void SceneMsgSender::QueryLootMine() { Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_MINE_LOOT_REQ); }
void SceneMsgSender::BuyMineNum() { Client::SendMessageOnlyHead(ServerMessage::SERVER_BUY_MINE_NUM_REQ); }
void SceneMsgSender::LookMineLog() { Client::SendMessageOnlyHead(ServerMessage::SERVER_LOOK_MINE_LOG_REQ); }

// The reply fills the robbery window if that is open when it arrives (OnRespQueryMineDetail).
void SceneMsgSender::QueryMineDetail(int32_t mineId) {
    auto req = std::make_shared<QueryMineDetailReq>();
    req->setMineId(mineId);
    Send(ServerMessage::SERVER_QUERY_MINE_DETAIL_REQ, req);
}

// The reply names a mine id and point id pair again, by which the reward is taken off the lists.
void SceneMsgSender::GetMinePrize(int32_t mineId, int32_t minePointId) {
    auto req = std::make_shared<MineGetPrizeReq>();
    req->setMineId(mineId);
    req->setMinePointId(minePointId);
    Send(ServerMessage::SERVER_GET_MINE_PRIZE_REQ, req);
}

void SceneMsgSender::QueryMineHero(int32_t mineId, int32_t roleId, int32_t helpRoleId) {
    auto req = std::make_shared<QueryMineHeroReq>();
    req->setMineId(mineId);
    req->setRoleId(roleId);
    req->setHelpRoleId(helpRoleId);
    Send(ServerMessage::SERVER_QUERY_MINE_HERO_REQ, req);
}

void SceneMsgSender::DropMine(int32_t mineId, int32_t roleId) {
    auto req = std::make_shared<DropMineReq>();
    req->setMineId(mineId);
    req->setRoleId(roleId);
    Send(ServerMessage::SERVER_DROP_MINE_REQ, req);
}

// Help id 0 is answered with the guild text, another id with the friend text
// (OnRespInviteMineHelp).
void SceneMsgSender::InviteMineHelp(int32_t mineId, int32_t helpId) {
    auto req = std::make_shared<InviteMineHelpReq>();
    req->setMineId(mineId);
    req->setHelpId(helpId);
    Send(ServerMessage::SERVER_INVITE_MINE_HELP_REQ, req);
}

void SceneMsgSender::AgreeMineHelp(bool doCheck, int32_t mineId, int32_t roleId, const PosList* fightPosList) {
    auto req = std::make_shared<MineHelpReq>();
    // One request serves both steps of helping: with action 0 the reply leads to the hero line-up,
    // with action 1 to the mine's detail window.
    req->setAction(doCheck ? 0 : 1);
    req->setMineId(mineId);
    req->setRoleId(roleId);
    RecordList<StartFightPosInfo> list = Copy(fightPosList);
    // The size is taken before the move, since a moved-from list has no reliable length. It counts
    // the copied entries and not the caller's, so nulls left out by Copy do not make it too large.
    req->setSize(static_cast<int32_t>(list.size()));
    req->setChgPosInfos(std::move(list));
    Send(ServerMessage::SERVER_AGREE_MINE_HELP_REQ, req);
}

// Built like AgreeMineHelp but without an action: copy, count, then move.
void SceneMsgSender::ChangeMineDeploy(int32_t mineId, int32_t roleId, const PosList* fightPosList) {
    auto req = std::make_shared<MineDeployReq>();
    req->setMineId(mineId);
    req->setRoleId(roleId);
    RecordList<StartFightPosInfo> list = Copy(fightPosList);
    req->setSize(static_cast<int32_t>(list.size()));
    req->setChgPosInfos(std::move(list));
    Send(ServerMessage::SERVER_MINE_DEPLOY_REQ, req);
}

}  // namespace game
