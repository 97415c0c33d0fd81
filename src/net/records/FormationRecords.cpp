/*
 * Sets the wire order of the formation and camp-position messages. Each setSequnce adds its
 * record's field names to the ProtocolSequence in the order they travel, so the order of the add
 * calls is the message format and moving one changes it. A list comes after the count it names,
 * and its entries follow the sequence of their own record.
 */
#include "net/records/FormationRecords.h"

namespace game {

void QueryFightDeployReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("deployType", 0);
}

void QueryFightDeployResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("deployType", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FightDeployRe", "count");
}

void ModifyFightDeployReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("deployType", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FightDeployRe", "count");
}

// Unlike QueryFightDeployResp, this reply has no deployType, so the record alone does not tell
// which formation was replaced.
void ModifyFightDeployResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FightDeployRe", "count");
}

void DeployChangeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("changeType", 0);
    ps.add("position", 0);
    ps.add("heroId", 0);
}

void DeployChangeJBRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("fightValue", 0);
}

void DeployChangeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // Hero id goes before position here, the reverse of DeployChangeReq.
    ps.add("heroId", 0);
    ps.add("position", 0);
    ps.add("fightValue", 0);
    ps.add("changeHeroId", 0);
    ps.add("changeHeroPosition", 0);
    ps.add("changeHeroFightValue", 0);
    // Counts the entries of list only; the moved and the displaced hero have their own fields
    // above. If hero 7 displaces hero 9 and two more heroes change value, count is 2.
    ps.add("count", 0);
    ps.addObjectArray("list", "DeployChangeJBRe", "count");
}

void DeployPositionReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("changePosition", 0);
    ps.add("beChangePosition", 0);
}

void DeployPositionResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("changePosition", 0);
    ps.add("beChangePosition", 0);
}

void BuyDeployPosReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("position", 0);
}

void BuyDeployPosResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("deployPosOpenStr", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

GAME_REGISTER_RECORD(QueryFightDeployReq)
GAME_REGISTER_RECORD(QueryFightDeployResp)
GAME_REGISTER_RECORD(ModifyFightDeployReq)
GAME_REGISTER_RECORD(ModifyFightDeployResp)
GAME_REGISTER_RECORD(DeployChangeReq)
GAME_REGISTER_RECORD(DeployChangeJBRe)
GAME_REGISTER_RECORD(DeployChangeResp)
GAME_REGISTER_RECORD(DeployPositionReq)
GAME_REGISTER_RECORD(DeployPositionResp)
GAME_REGISTER_RECORD(BuyDeployPosReq)
GAME_REGISTER_RECORD(BuyDeployPosResp)

}  // namespace game
