/*
 * Lays out the matching, defence and activity records for the codec, field by field in wire order.
 * Only the matched opponent carries a list; the other records are one or two plain numbers.
 */
#include "net/records/TrainingRecords.h"

namespace game {

void AttackAnotherMatchReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("attType", 0);
}

// remainTime is a single byte between two int32_t fields, so moving it would shift the ones after
// it. The name "sildeRoleLevel" has to stay as the header declares it. A matchHeroListSize of 5
// announces five FightDeployDetailRe.
void AttackAnotherMatchResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("remainTime", 0);
    ps.add("sideRoleId", 0);
    ps.add("sideRoleName", 0);
    ps.add("sildeRoleLevel", 0);
    ps.add("sideRoleFightValue", 0);
    ps.add("matchHeroListSize", 0);
    ps.addObjectArray("matchHeroList", "FightDeployDetailRe", "matchHeroListSize");
}

void QueryDefendResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("remainTime", 0);
}

void ExpActivityReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("levelType", 0);
}

void ExpActivityResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("levelType", 0);
}

void MoneyActivityReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("levelType", 0);
}

void MoneyActivityResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("level", 0);
}

GAME_REGISTER_RECORD(AttackAnotherMatchReq)
GAME_REGISTER_RECORD(AttackAnotherMatchResp)
GAME_REGISTER_RECORD(QueryDefendResp)
GAME_REGISTER_RECORD(ExpActivityReq)
GAME_REGISTER_RECORD(ExpActivityResp)
GAME_REGISTER_RECORD(MoneyActivityReq)
GAME_REGISTER_RECORD(MoneyActivityResp)

}  // namespace game
