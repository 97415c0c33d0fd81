/*
 * Turns each fight operation into a record and passes it to the client through the file-local
 * Send. Requests without data go out as a head only. Combat requests name armies by object id and
 * carry ground points worked out here on the client, as x and z: where a blink lands, where
 * summoned units appear, where a sprint ends. The matching, ranking and award requests need no
 * battle objects. Nothing is remembered after a send, so a reply has to be understood without help
 * from this class.
 */
#include "protocol/fight/PVPMsgSender.h"

#include <utility>

#include "battle/flow/SummonService.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "uibase/NetDelayMgr.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "net/Client.h"
#include "net/records/FightActionRecords.h"
#include "net/records/FightServerRecords.h"
#include "protocol/fight/PVPMsgReceiver.h"
#include "tables/BattleRows.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Without a body the message is a head only. Every request of this file passes here with the same
// server name, so a change of routing for this file belongs in this one place.
void Send(int32_t id, std::shared_ptr<MessageBody> body = nullptr) {
    Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}

// An object id of 0 stands for "no army" in the records, which lets callers pass a target that may
// be null.
int32_t ObjIdOf(const Warrior* warrior) {
    return warrior ? warrior->getWarriorData().GetObjId() : 0;
}

}  // namespace

// ---- game server ---------------------------------------------------------------------------

void PVPMsgSender::matchingPvpReq() {
    Send(SERVER_SUBMIT_FIGHT_REQ);
}

void PVPMsgSender::cancelMatchingPvpReq() {
    Send(SERVER_CANCEL_FIGHT_REQ);
}

void PVPMsgSender::queryBaseInfoReq() {
    Send(SERVER_QUERY_SYNCPVP_INFO_REQ);
}

void PVPMsgSender::queryRankInfoReq(int32_t startIndex) {
    auto req = std::make_shared<QueryRankReq>();
    req->setStartIndex(startIndex);
    // The indicator opens before the send, so it is already up when the reply comes. Nothing in
    // this class closes it again.
    NetDelayMgr::Instance().OpenLoadingUI();
    Send(SERVER_QUERY_SYNCPVP_RANK_INFO_REQ, req);
}

void PVPMsgSender::locationUserRankReq() {
    NetDelayMgr::Instance().OpenLoadingUI();
    Send(SERVER_LOCATION_USER_RANK_REQ);
}

void PVPMsgSender::queryFightHistroyReq() {
    Send(SERVER_FIGHT_HISTORY_REQ);
}

void PVPMsgSender::getAwardReq(uint8_t militaryRank) {
    auto req = std::make_shared<GetAwardReq>();
    req->setStage(militaryRank);
    NetDelayMgr::Instance().OpenLoadingUI();
    Send(SERVER_GET_SYNC_PVP_AWARD_REQ, req);
}

void PVPMsgSender::ReconnectFightReq() {
    Send(SERVER_RECONNECT_FIGHT_REQ);
}

// ---- fight server --------------------------------------------------------------------------

void PVPMsgSender::reqPVP() {
    Send(SERVER_PVP_REQ);
}

void PVPMsgSender::BeginCountDownReq() {
    // The waiting tip appears only while the fight is not marked as ended; the request goes out in
    // both cases.
    if (!SyncPvpData::Instance().isFightEnd) PVPMsgReceiver::ShowWaitOther();
    Send(FIGHT_BEGIN_COUNT_DOWN_REQ);
}

void PVPMsgSender::ReConnectCompleteReq() {
    Send(FIGHT_RECONNECT_COMPLETE_REQ);
}

void PVPMsgSender::QuitPvpFightReq() {
    // Takes down the panel that ShowWaitOther uses, so the tip does not outlast the fight. Without
    // a UI manager the request is still sent.
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SystemInfoWordTipsPanel");
    Send(SERVER_QUIT_PVP_FIGHT_REQ);
}

void PVPMsgSender::SwitchSkillGroupReq() {
    Send(SERVER_SWITCH_SKILL_GROUP_REQ);
}

void PVPMsgSender::ReleaseSkillReq(Warrior* warrior, Warrior* targetWarrior, int32_t skillNo) {
    if (!warrior) return;
    // The pending skill is dropped before anything is built or sent, so the same release cannot be
    // picked up from the army a second time.
    warrior->currentPvpSkill.reset();
    auto req = std::make_shared<game::ReleaseSkillReq>();
    req->setObjId(ObjIdOf(warrior));
    req->setTargetId(ObjIdOf(targetWarrior));
    req->setSkillNo(skillNo);
    const Troops* hero = warrior->getTroops();
    // The facing is normalised so that the skill row's targetOffset alone sets the blink distance.
    // An army without a hero gives a zero direction.
    const engine::Vector3 dir = hero ? hero->GetDir().normalized() : engine::Vector3(0, 0, 0);
    // Other skills leave tx and tz as a new record has them.
    if (skillNo == kBlinkSkillNo) {
        const engine::Vector3 to = getBlinkTargetPos(skillNo, *warrior, dir);
        req->setTx(to.x);
        req->setTz(to.z);
    }
    Send(SERVER_PVP_RELEASE_SKILL_REQ, req);
}

engine::Vector3 PVPMsgSender::getBlinkTargetPos(int32_t skillNo, const Warrior& warrior, engine::Vector3 dir) {
    const Troops* hero = warrior.getTroops();
    if (!hero) return engine::Vector3(0, 0, 0);
    const CSVSkillInfo* row = XmlFile::Instance().GetCSVSkillInfo(skillNo);
    // A missing row is logged and answered with the hero's own position, so the blink goes nowhere
    // instead of to the origin.
    if (!row) {
        Logger::LogError("blink skill without its CSVSkill row, skillNo: " + std::to_string(skillNo));
        return hero->GetPos();
    }
    // A hero at (10, 0, 5) facing (0, 0, 1) with a targetOffset of 4 aims at (10, 0, 9); the hero
    // object then adjusts that point for obstacles.
    return hero->ConvertToUnBlockPosotion(hero->GetPos() + dir * row->targetOffset);
}

void PVPMsgSender::CommonAttackReq(Warrior* warrior, bool isTargetAttackWarriorNull) {
    // Only armies of the player's own fight role may send attacks from this client; for other
    // users' armies the call does nothing.
    if (!warrior || warrior->getWarriorData().userId != RoleData::Instance().PvpRoleId) return;
    auto req = std::make_shared<CommonAttackedReq>();
    req->setObjId(ObjIdOf(warrior));
    // The flag wins over the army's state: when it is set, 0 is sent even if the army still holds
    // a target.
    req->setAttackTarget(isTargetAttackWarriorNull ? 0 : ObjIdOf(warrior->getTargetAttackWarrior()));
    Send(SERVER_COMMON_ATTACK_REQ, req);
}

void PVPMsgSender::ReleaseSummonSkillReq(Warrior* warrior, int32_t skillNo, const std::string& summonNo) {
    const auto* rows = XmlFile::Instance().get_SummonXMLInfoMap();
    const SummonXMLInfo* row = rows ? rows->Find(summonNo) : nullptr;
    // The row is checked before the army, so an unknown summon number is logged even when the army
    // is null. A null army alone returns silently.
    if (!row) {
        Logger::LogError("No summonNo in Summon.xml,NO: " + summonNo);
        return;
    }
    if (!warrior) return;
    auto req = std::make_shared<ReleaseSpecialSkillReq>();
    req->setObjId(ObjIdOf(warrior));
    req->setSkillNo(skillNo);
    RecordList<Vector2Vo> points;
    for (const engine::Vector3& p : SummonService::generatePosition(warrior, row->num, row->range)) {
        auto point = std::make_shared<Vector2Vo>();
        point->setX(p.x);
        point->setZ(p.z);
        points.push_back(std::move(point));
    }
    // The count is read before the list is moved into the record; after the move, points could no
    // longer be relied on for its size. It counts the points really generated, not the number
    // asked for in the row.
    req->setSpawnPointCount(static_cast<int32_t>(points.size()));
    req->setSpwanPointList(std::move(points));
    Send(SERVER_SUMMON_REQ, req);
}

void PVPMsgSender::HeroQuickMoveReq(Troops* troops) {
    Warrior* warrior = troops ? troops->GetWarrior() : nullptr;
    Warrior* target = warrior ? warrior->getTargetAttackWarrior() : nullptr;
    // This one test covers the whole chain: null troops, troops without an army and an army
    // without a target all arrive here as a null target.
    if (!target || !target->getTroops()) return;
    const engine::Vector3 targetPos = target->getTroops()->GetPos();
    // Points from the target towards the sprinting hero, so the end point lies on the side the
    // hero comes from.
    const engine::Vector3 dir = (troops->GetPos() - targetPos).normalized();
    // Stops 1 unit inside attack reach. With the target at x = 0, the hero at x = 10, a model
    // radius of 1 and an attack range of 3, the distance is 1 + 3 - 1 = 3 and the hero sprints to
    // x = 3.
    const engine::Vector3 point =
        targetPos + dir * (target->getWarriorData().modelRadius + warrior->getWarriorData().attackRange - 1.0f);
    auto req = std::make_shared<HeroSprintReq>();
    req->setObjId(ObjIdOf(warrior));
    req->setTargetX(point.x);
    req->setTargetZ(point.z);
    Send(SERVER_HERO_SPRINT_REQ, req);
}

void PVPMsgSender::AttackBackPosReq(std::shared_ptr<AttackBackPosSyncReq> req) {
    // The caller fills in the whole record; no field is checked or added here.
    Send(SERVER_ATTACK_BACK_POS_REQ, std::move(req));
}

void PVPMsgSender::TransformUpdateReq(std::vector<std::shared_ptr<NetworkTransformChangeInfo>> transformUpdateList) {
    auto req = std::make_shared<NetworkObjectTransformUpdateReq>();
    req->setInfoCount(static_cast<int32_t>(transformUpdateList.size()));
    // Copies the pointers, not the records, so the request shares each change record with the
    // caller. An empty list is still sent, with a count of 0.
    req->setTransformList(RecordList<NetworkTransformChangeInfo>(transformUpdateList.begin(), transformUpdateList.end()));
    Send(SERVER_TRANSFORM_CHANGE_REQ, req);
}

}  // namespace game
