/*
 * Turns plain arguments into request records and hands them to Client by two routes. Ordinary
 * requests go through Send, which names the game server; the two fight-end reports and the
 * count-down call Client::SendMessage with true instead, which has them held for a resend. Where a
 * request uses the wait panel, the panel is opened before the record is built, so it is already up
 * when the message leaves. Nothing is remembered here between calls and arguments are passed on
 * without range checks, so callers must supply values that fit the fields.
 */
#include "protocol/pve/PVEMsgSender.h"

#include <memory>
#include <utility>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"

namespace game {

namespace {

// A null body is valid and stands for a request made of the head alone, as in ReqBreakFight.
bool Send(int32_t id, std::shared_ptr<MessageBody> body) {
    return Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}

// Fills the fields both fight-end overloads share. Drop and kill fields are left untouched, so
// each overload adds its own part before sending.
std::shared_ptr<FightEndReq> FightEnd(int32_t fightArmyNum, const RecordList<ArmyFightingInfo>& armyFightingInfos,
                                      int64_t fightId, int32_t fightServerId, uint8_t rt, int32_t winSide,
                                      std::string reserve, int16_t killNpcId, int16_t fightTime) {
    auto req = std::make_shared<FightEndReq>();
    // Taken from the caller, not from the list's length: with three entries in armyFightingInfos
    // the caller must pass 3.
    req->setFightArmyNum(fightArmyNum);
    req->setArmyFightingInfos(RecordList<ArmyFightingInfo>(armyFightingInfos));
    req->setFightId(fightId);
    req->setFightServerId(fightServerId);
    req->setRt(rt);
    // Only the low eight bits survive the cast: 1 stays 1, but 256 would go out as 0 and -1 as
    // 255.
    req->setWinSide(static_cast<uint8_t>(winSide));
    req->setReserve(std::move(reserve));
    req->setKillNPCId(killNpcId);
    req->setFightTime(fightTime);
    return req;
}

}  // namespace

bool PVEMsgSender::StartPassReq(uint8_t fightType, uint8_t isFight, std::string defendStr,
                                const RecordList<StartFightPosInfo>& PosInfoList) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<StartFightReq>();
    req->setFightType(fightType);
    req->setIsFight(isFight);
    req->setDefendStr(std::move(defendStr));
    // Derived from the list itself, so count and lines cannot disagree: two lines give 2.
    req->setSize(static_cast<int32_t>(PosInfoList.size()));
    req->setChgPosInfos(RecordList<StartFightPosInfo>(PosInfoList));
    return Send(ServerMessage::SERVER_START_FIGHT_REQ, req);
}

bool PVEMsgSender::ReqBreakFight() {
    NetDelayMgr::Instance().OpenLoadingUI();
    return Send(ServerMessage::SERVER_BREAK_FIGHT_REQ, nullptr);
}

bool PVEMsgSender::ReqFightEnd(int32_t fightArmyNum, const RecordList<ArmyFightingInfo>& armyFightingInfos,
                               int64_t fightId, int32_t fightServerId, uint8_t rt, int32_t winSide,
                               std::string reserve, int16_t killNpcId, int16_t fightTime, uint8_t threeKill,
                               uint8_t killNum) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = FightEnd(fightArmyNum, armyFightingInfos, fightId, fightServerId, rt, winSide, std::move(reserve),
                        killNpcId, fightTime);
    req->setThreeKill(threeKill);
    req->setKillNum(killNum);
    req->setDropCount(0);
    return Client::SendMessage(ServerMessage::SERVER_FIGHT_END_REQ, req, true);
}

// The fourth argument tells the overloads apart: a drop bag list selects this one, a number the
// other. The kill fields are not set here and keep the record's initial values.
bool PVEMsgSender::ReqFightEnd(int32_t fightArmyNum, const RecordList<ArmyFightingInfo>& armyFightingInfos,
                               int32_t dropCount, const RecordList<DropBagInfo>& dropBagInfoList, int64_t fightId,
                               int32_t fightServerId, uint8_t rt, int32_t winSide, std::string reserve,
                               int16_t killNpcId, int16_t fightTime) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = FightEnd(fightArmyNum, armyFightingInfos, fightId, fightServerId, rt, winSide, std::move(reserve),
                        killNpcId, fightTime);
    req->setDropCount(dropCount);
    req->setDropList(RecordList<DropBagInfo>(dropBagInfoList));
    return Client::SendMessage(ServerMessage::SERVER_FIGHT_END_REQ, req, true);
}

bool PVEMsgSender::ReqCountDownTime() {
    return Client::SendMessage(ServerMessage::SERVER_COUNT_DOWN_REQ, nullptr, true);
}

bool PVEMsgSender::ReqGetPrize(uint8_t chapterType, int32_t chapterNo, uint8_t prizeNo) {
    // No wait panel is opened for this request, nor for ReqResetCanFightNum, so the screen stays
    // usable while the reply is pending.
    auto req = std::make_shared<GetPrizeReq>();
    req->setChapterType(chapterType);
    req->setChapterNo(chapterNo);
    req->setPrizeNo(prizeNo);
    return Send(ServerMessage::SERVER_CHAPTER_PRIZE_GET_REQ, req);
}

bool PVEMsgSender::ReqSweep(uint8_t chapterType, int32_t chapterNo, int32_t battleId, uint8_t times) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<SweepReq>();
    req->setChapterType(chapterType);
    req->setChapterNo(chapterNo);
    req->setBattleId(battleId);
    req->setTimes(times);
    return Send(ServerMessage::SERVER_SWEEP_REQ, req);
}

bool PVEMsgSender::ReqResetCanFightNum(uint8_t chapterType, int32_t chapterNo, int32_t passNo) {
    auto req = std::make_shared<FightNumReq>();
    req->setChapterType(chapterType);
    req->setChapterNo(chapterNo);
    req->setBattleNo(passNo);
    return Send(ServerMessage::SERVER_RESET_CANFIGHTNUM_REQ, req);
}

}  // namespace game
