/*
 * Sets the wire order of the gem activity's replies and of its one request with a body; prizes
 * travel as BattlePrize entries after prizeNum.
 */
#include "net/records/GemRecords.h"

namespace game {

void QueryGemResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("fightNum", 0);
    ps.add("resetNum", 0);
    ps.add("resetLimit", 0);
    ps.add("buyNum", 0);
    ps.add("lastFightBattleNo", 0);
    ps.add("lastFightResult", 0);
    ps.add("maxFightBattleNo", 0);
    ps.add("prizeBattleNos", 0);
}

// Repeats only two of the counters in QueryGemResp; resetLimit and buyNum are not part of this
// reply.
void ResetGemResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("fightNum", 0);
    ps.add("resetNum", 0);
}

void SweepGemResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("lastFightBattleNo", 0);
    ps.add("lastFightResult", 0);
    ps.add("prizeNum", 0);
    ps.addObjectArray("prize", "BattlePrize", "prizeNum");
}

void GetGemPrizeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("battleNo", 0);
}

void GetGemPrizeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // A string, as in QueryGemResp, placed before the prize list. The reply does not repeat the
    // battleNo that was asked for.
    ps.add("prizeBattleNos", 0);
    ps.add("prizeNum", 0);
    ps.addObjectArray("prize", "BattlePrize", "prizeNum");
}

GAME_REGISTER_RECORD(QueryGemResp)
GAME_REGISTER_RECORD(ResetGemResp)
GAME_REGISTER_RECORD(SweepGemResp)
GAME_REGISTER_RECORD(GetGemPrizeReq)
GAME_REGISTER_RECORD(GetGemPrizeResp)

}  // namespace game
