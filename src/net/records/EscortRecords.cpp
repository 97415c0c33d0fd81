/*
 * Gives the escort records their field layout: each setSequnce hands the field names to the
 * ProtocolSequence it receives, in a fixed order. The methods are const and read none of the
 * record's values, so a layout stays the same whatever result or the other fields hold. The names
 * are plain strings that repeat the GAME_FIELD names in the header, so the compiler does not
 * notice a name that differs. A renamed, added or moved field therefore has to be changed in both
 * places.
 */
#include "net/records/EscortRecords.h"

namespace game {

void BiaocheQueryResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("biaocheRefNum", 0);
    ps.add("biaocheFreeRefNum", 0);
    ps.add("biaocheType", 0);
    ps.add("leftYabiaoNum", 0);
    ps.add("leftJiebiaoNum", 0);
}

// The cart and its price come before the two counters here, while BiaocheQueryResp puts the
// counters before the cart. The two layouts can't share one list.
void BiaocheRefResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("biaocheType", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
    ps.add("biaocheRefNum", 0);
    ps.add("biaocheFreeRefNum", 0);
}

void BiaocheVipBuyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void BiaocheStartResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("biaocheType", 0);
}

void BiaocheEndReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void BiaocheEndResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("silverNum", 0);
}

void BiaocheHelpReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("helpRoleId", 0);
}

void BiaocheHelpNotifyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("friendRoleId", 0);
    ps.addString("friendRoleName", "flashCode", 0);
    ps.add("getSilver", 0);
}

void BiaocheHelpExecReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("beHelpRoleId", 0);
    ps.add("helpType", 0);
}

void BiaocheHelpExecResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("helpRoleId", 0);
}

// Matches BiaocheHelpNotifyResp except for helpType, which stands between the name and getSilver.
void BiaocheHelpResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("friendRoleId", 0);
    ps.addString("friendRoleName", "flashCode", 0);
    ps.add("helpType", 0);
    ps.add("getSilver", 0);
}

void BiaocheQueryOtherReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("otherRoleId", 0);
}

// The owner's fields come first and the helper's four come last. They are listed without a
// condition, so helpRoleId 0 leaves the helper's name, fight value and level in the layout.
void BiaocheQueryOtherResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("otherRoleId", 0);
    ps.addString("otherRoleName", "flashCode", 0);
    ps.add("otherRoleFightValue", 0);
    ps.add("otherRoleBiaocheType", 0);
    ps.add("otherRoleLeftJiebiaoNum", 0);
    ps.add("otherHeroLv", 0);
    ps.add("otherRoleHeroNo", 0);
    ps.add("getSilver", 0);
    ps.add("helpRoleId", 0);
    ps.addString("helpRoleName", "flashCode", 0);
    ps.add("helpRoleFightValue", 0);
    ps.add("helpRoleLv", 0);
}

// Starts with type1 and has no result, unlike the other Resp records here; BiaocheFightEndResp
// puts result before the same type1.
void BiaocheLanjieNotifyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("type1", 0);
    ps.addString("attackRoleName", "flashCode", 0);
    ps.addString("friendRoleName", "flashCode", 0);
}

void BiaocheFightEndResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("type1", 0);
    ps.add("fightResult", 0);
    ps.addString("attackRoleName", "flashCode", 0);
    ps.addString("friendRoleName", "flashCode", 0);
    ps.add("silverNum", 0);
}

// Each record with a sequence above has one registration line, including BiaocheEndReq.
GAME_REGISTER_RECORD(BiaocheQueryResp)
GAME_REGISTER_RECORD(BiaocheRefResp)
GAME_REGISTER_RECORD(BiaocheVipBuyResp)
GAME_REGISTER_RECORD(BiaocheStartResp)
GAME_REGISTER_RECORD(BiaocheEndReq)
GAME_REGISTER_RECORD(BiaocheEndResp)
GAME_REGISTER_RECORD(BiaocheHelpReq)
GAME_REGISTER_RECORD(BiaocheHelpNotifyResp)
GAME_REGISTER_RECORD(BiaocheHelpExecReq)
GAME_REGISTER_RECORD(BiaocheHelpExecResp)
GAME_REGISTER_RECORD(BiaocheHelpResp)
GAME_REGISTER_RECORD(BiaocheQueryOtherReq)
GAME_REGISTER_RECORD(BiaocheQueryOtherResp)
GAME_REGISTER_RECORD(BiaocheLanjieNotifyResp)
GAME_REGISTER_RECORD(BiaocheFightEndResp)

}  // namespace game
