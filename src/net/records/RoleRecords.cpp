/*
 * Describes the wire layout of the role messages, from the full role after log-in down to small
 * pushes and replies. Each setSequnce lists its record's field names in wire order, which for the
 * purchase counters differs from the declaration order in the header, so the header must not be
 * used to put these calls in order. RoleDetailResp is the composite one: it nests
 * QueryRoleInfoResp and takes its list elements from the hero, equipment, bag, stage and soldier
 * records. Strings are added through addString with one shared constant, other plain fields
 * through add.
 */
#include "net/records/RoleRecords.h"

namespace game {

namespace {
// Second argument of each addString call in these records, kept in one place so that the strings
// are all described alike.
constexpr const char* kRes = "flashCode";
}

void QueryRoleInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.addString("roleName", kRes, 0);
    ps.add("roleRace", 0);
    ps.add("maxFightValue", 0);
    ps.add("fightValueLv", 0);
    ps.add("money", 0);
    ps.add("coin", 0);
    ps.add("kuafuMoney", 0);
    ps.add("exploit", 0);
    ps.add("courage", 0);
    ps.add("justice", 0);
    ps.add("buySpTime", 0);
    // Money stands before energy on purpose. The three counters are uint8_t, so sorting them like
    // the header would keep the length and silently mix up the values: stamina 1, money 2, energy
    // 3 travel as 1, 2, 3, and the 2 would then land in buyEnergyTime.
    ps.add("buyMoneyTime", 0);
    ps.add("buyEnergyTime", 0);
    ps.add("roleCompetitionState", 0);
    ps.add("expLeftTimes1", 0);
    ps.add("expLeftTimes2", 0);
    ps.add("expLeftTimes3", 0);
    ps.add("expLeftTimes4", 0);
    ps.add("expLeftTimes5", 0);
    ps.add("expLeftTimes6", 0);
    ps.add("moneyLeftTimes", 0);
    ps.add("mutualFightTimes", 0);
    ps.add("attackFightTimes", 0);
    ps.add("biaoCheTimes", 0);
    ps.add("changeRoleNameTimes", 0);
    ps.add("clubContribution", 0);
    ps.add("pvp3Money", 0);
    ps.add("buySkillPointTime", 0);
}

void RoleDetailResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // The nested record brings its own result, so two results open this message. A field added to
    // QueryRoleInfoResp changes this layout as well as that of 0xA020, and moves everything after
    // roleInfo.
    ps.addObject("roleInfo", "QueryRoleInfoResp");
    ps.add("heroCount", 0);
    ps.addObjectArray("heroList", "HeroDetailRe", "heroCount");
    ps.add("bagEquipCount", 0);
    ps.addObjectArray("bagEquipList", "EquipDetailRe", "bagEquipCount");
    ps.add("roleBagCount", 0);
    ps.addObjectArray("roleBagList", "BagItemRe", "roleBagCount");
    ps.add("battleCount", 0);
    ps.addObjectArray("battleList", "BattleDetailRe", "battleCount");
    // Sits between the stage list and the chapter count; moved behind prizeCount, it would
    // separate that count from its list.
    ps.addString("newBattle", kRes, 0);
    ps.add("prizeCount", 0);
    // The count of this list is prizeCount, not a field named after the list: with 3, three
    // ChapterDetailRe follow.
    ps.addObjectArray("chapterList", "ChapterDetailRe", "prizeCount");
    ps.add("guideNo", 0);
    ps.add("sp", 0);
    // sp, energy and tech each come directly before their recovery time. The values are int32_t
    // and the times int64_t, so the order within a pair matters.
    ps.add("lastRecoverSpTime", 0);
    ps.add("energy", 0);
    ps.add("lastRecoverEnergyTime", 0);
    ps.addString("curFuncOpenStr", kRes, 0);
    ps.add("soldierCount", 0);
    ps.addObjectArray("soldierList", "QuerySoldierInfoRe", "soldierCount");
    ps.addString("deployPosOpenStr", kRes, 0);
    ps.add("tech", 0);
    ps.add("lastRecoverTechTime", 0);
    ps.add("accountId", 0);
    ps.add("issuerID", 0);
    ps.add("serverId", 0);
    ps.addString("hmacStr", kRes, 0);
    ps.addString("qihooUserId", kRes, 0);
    ps.addString("qihooToken", kRes, 0);
}

void WatchRoleReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
}

void WatchRoleResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.addString("roleName", kRes, 0);
    // QueryRoleInfoResp has roleRace, also an int32_t, after the name, so the two layouts look
    // alike here but mean different things.
    ps.add("roleSex", 0);
    ps.add("maxFightValue", 0);
    ps.add("fightValueLv", 0);
}

void NotifyRefSpResp::setSequnce(ProtocolSequence& ps) const {
    // This push has no result in front; it starts with the stamina value itself.
    ps.add("sp", 0);
    ps.add("lastRefSpTime", 0);
    ps.add("refFlag", 0);
}

void NotifyRefEgResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("energy", 0);
    ps.add("lastRefEgTime", 0);
    ps.add("refFlag", 0);
}

void ChangeNameReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("roleName", kRes, 0);
}

void ChangeNameResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("newRoleName", kRes, 0);
}

void ActiveCodeReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("redeemCode", kRes, 0);
}

void ActiveCodeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void QueryGuideInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("rate", kRes, 0);
}

void UpdateStepReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("rate", kRes, 0);
}

void UpdateStepResp::setSequnce(ProtocolSequence& ps) const {
    // Shared by 0xA572 and 0xA028, so a field added here changes both messages.
    ps.add("result", 0);
}

void HitPushInfoReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("state", 0);
}

void HitPushInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("no", 0);
    ps.add("state", 0);
}

void QueryPushInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("rolePushStr", kRes, 0);
}

void RoleLevyRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("campNo", 0);
    ps.add("levyTime", 0);
}

void NotifyFuncOpenResp::setSequnce(ProtocolSequence& ps) const {
    // The string is the whole body, with no result before it.
    ps.addString("newFuncOpenStr", kRes, 0);
}

void ReconnectServerResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

GAME_REGISTER_RECORD(QueryRoleInfoResp)
GAME_REGISTER_RECORD(RoleDetailResp)
GAME_REGISTER_RECORD(WatchRoleReq)
GAME_REGISTER_RECORD(WatchRoleResp)
GAME_REGISTER_RECORD(NotifyRefSpResp)
GAME_REGISTER_RECORD(NotifyRefEgResp)
GAME_REGISTER_RECORD(ChangeNameReq)
GAME_REGISTER_RECORD(ChangeNameResp)
GAME_REGISTER_RECORD(ActiveCodeReq)
GAME_REGISTER_RECORD(ActiveCodeResp)
GAME_REGISTER_RECORD(QueryGuideInfoResp)
GAME_REGISTER_RECORD(UpdateStepReq)
GAME_REGISTER_RECORD(UpdateStepResp)
GAME_REGISTER_RECORD(HitPushInfoReq)
GAME_REGISTER_RECORD(HitPushInfoResp)
GAME_REGISTER_RECORD(QueryPushInfoResp)
GAME_REGISTER_RECORD(RoleLevyRe)
GAME_REGISTER_RECORD(NotifyFuncOpenResp)
GAME_REGISTER_RECORD(ReconnectServerResp)

}  // namespace game
