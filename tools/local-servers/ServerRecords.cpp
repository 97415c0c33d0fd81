#include "ServerRecords.h"

// Defined, not registered: the client's own classes of these names, once it has them, keep the
// registry's names.
namespace localservers {

void QueryChestResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("chestLimit", 0);
    ps.add("chestMoneyNum", 0);
    ps.add("lastChestMoneyTime", 0);
    ps.add("lastChestCoinTime", 0);
    ps.add("lastRecruitHeroTime", 0);
    ps.add("chestMoneySpaceTime", 0);
    ps.add("chestCoinSpaceTime", 0);
    ps.add("recruitHeroSpaceTime", 0);
    ps.add("oneRecruitCoinOpTimes", 0);
    ps.add("oneRecrutiHeroNum", 0);
}

void QueryFightDeployResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("deployType", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FightDeployRe", "count");
}

GAME_DEFINE_RECORD(QueryChestResp)
GAME_DEFINE_RECORD(QueryFightDeployResp)

}  // namespace localservers
