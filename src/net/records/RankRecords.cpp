/*
 * The rank requests, replies and list entries name their fields here in wire order, each list
 * after the count that gives its length.
 */
#include "net/records/RankRecords.h"

namespace game {

void RankReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("rankType", 0);
    ps.add("page", 0);
}

void RankInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("heroNo", 0);
    ps.add("level", 0);
    ps.add("name", 0);
    ps.add("perMax", 0);
    ps.add("param", 0);
    ps.add("rankNum", 0);
}

void RankResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("rankType", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "RankInfo", "count");
    // The player's own figures follow the list here, while MutualQueryRankResp puts them before
    // its count, so the two replies need separate layouts.
    ps.add("myRank", 0);
    ps.add("myParam", 0);
    ps.add("myPerMax", 0);
}

void MutualQueryRankInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("scroeValue", 0);
    ps.add("name", 0);
    ps.add("roleId", 0);
    ps.add("heroNo", 0);
    ps.add("level", 0);
}

void MutualQueryRankResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("myRank", 0);
    ps.add("myValue", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "MutualQueryRankInfo", "count");
}

GAME_REGISTER_RECORD(RankReq)
GAME_REGISTER_RECORD(RankInfo)
GAME_REGISTER_RECORD(RankResp)
GAME_REGISTER_RECORD(MutualQueryRankInfo)
GAME_REGISTER_RECORD(MutualQueryRankResp)

}  // namespace game
