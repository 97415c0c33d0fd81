/*
 * Sets the wire order of the world boss records, all of them flat: no lists and no nested records.
 */
#include "net/records/WorldBossRecords.h"

namespace game {

// The five fields from bestAttHp to nowHp are int64_t, while result, rank and bossLv are int32_t,
// so the order also decides where the wide values lie.
void QueryWorldBossResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("rank", 0);
    ps.add("bestAttHp", 0);
    ps.add("todayAttHp", 0);
    ps.add("nextTime", 0);
    ps.add("allHp", 0);
    ps.add("nowHp", 0);
    ps.add("bossLv", 0);
}

void refreshTimeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

// bossLostHp is int32_t here, unlike the int64_t health values of QueryWorldBossResp, so one
// upload can state at most 2147483647.
void UpBossHpReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("sequenceId", 0);
    ps.add("bossLostHp", 0);
    ps.add("fightId", 0);
    ps.add("fightServerId", 0);
}

void UpBossHpResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("sequenceId", 0);
    ps.add("bossCurHp", 0);
    ps.add("bossIsDeath", 0);
}

void BossDeathBrocastResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.add("roleName", 0);
    ps.add("bossNo", 0);
    ps.add("bossHurt", 0);
}

void BossUpHurtResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("bossNo", 0);
    ps.add("lostHp", 0);
}

GAME_REGISTER_RECORD(QueryWorldBossResp)
GAME_REGISTER_RECORD(refreshTimeResp)
GAME_REGISTER_RECORD(UpBossHpReq)
GAME_REGISTER_RECORD(UpBossHpResp)
GAME_REGISTER_RECORD(BossDeathBrocastResp)
GAME_REGISTER_RECORD(BossUpHurtResp)

}  // namespace game
