/*
 * Describes the wire order of the building and building queue records, which nest up to three
 * levels deep: the reply holds buildings, and a building holds its soldier kinds. Each list
 * follows a count field that is named again in the addObjectArray call. Element types are given as
 * text, so the compiler does not notice a misspelt one.
 */
#include "net/records/BuildingRecords.h"

namespace game {

void BuildReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("buildingId", 0);
    ps.add("buildType", 0);
}

void BuildResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("buildingId", 0);
}

void BuildingInfoReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("userId", 0);
}

void SoliderProVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("soliderType", 0);
    ps.add("level", 0);
}

void UserBuildingModel::setSequnce(ProtocolSequence& ps) const {
    ps.add("buildingId", 0);
    ps.add("collect", 0);
    ps.add("soliderProSize", 0);
    // The count belongs to this one building. With buildingSize 1 and soliderProSize 2 the reply
    // runs: result, 1, buildingId, collect, 2, then soliderType and level twice.
    ps.addObjectArray("soliderProVoList", "SoliderProVo", "soliderProSize");
}

void BuildingInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("buildingSize", 0);
    ps.addObjectArray("buildingList", "UserBuildingModel", "buildingSize");
}

void BuildingQueueReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("userId", 0);
}

void BuildingQueueModel::setSequnce(ProtocolSequence& ps) const {
    ps.add("state", 0);
    ps.add("time", 0);
}

void BuildingQueueResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("listSize", 0);
    // The count is called listSize here, not after the list as in the building reply.
    ps.addObjectArray("queueList", "BuildingQueueModel", "listSize");
}

GAME_REGISTER_RECORD(BuildReq)
GAME_REGISTER_RECORD(BuildResp)
GAME_REGISTER_RECORD(BuildingInfoReq)
GAME_REGISTER_RECORD(SoliderProVo)
GAME_REGISTER_RECORD(UserBuildingModel)
GAME_REGISTER_RECORD(BuildingInfoResp)
GAME_REGISTER_RECORD(BuildingQueueReq)
GAME_REGISTER_RECORD(BuildingQueueModel)
GAME_REGISTER_RECORD(BuildingQueueResp)

}  // namespace game
