#pragma once
// The building records: a role's buildings (each with its soldier kinds and their levels) and
// its building queue. They belong to the protocol's record set, but no message id names them:
// nothing sends or handles them, they are records only. Fields in wire order.
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

class BuildReq final : public MessageBody {
    GAME_RECORD(BuildReq)
    GAME_FIELD(int32_t, buildingId, BuildingId)
    GAME_FIELD(int32_t, buildType, BuildType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BuildResp final : public MessageBody {
    GAME_RECORD(BuildResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, buildingId, BuildingId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BuildingInfoReq final : public MessageBody {
    GAME_RECORD(BuildingInfoReq)
    GAME_FIELD(int32_t, userId, UserId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One soldier kind of a building and its level.
class SoliderProVo final : public MessageBody {
    GAME_RECORD(SoliderProVo)
    GAME_FIELD(int32_t, soliderType, SoliderType)
    GAME_FIELD(int32_t, level, Level)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One building of the role.
class UserBuildingModel final : public MessageBody {
    GAME_RECORD(UserBuildingModel)
    GAME_FIELD(int32_t, buildingId, BuildingId)
    GAME_FIELD(uint8_t, collect, Collect)
    GAME_FIELD(int32_t, soliderProSize, SoliderProSize)
    GAME_FIELD(RecordList<SoliderProVo>, soliderProVoList, SoliderProVoList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BuildingInfoResp final : public MessageBody {
    GAME_RECORD(BuildingInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, buildingSize, BuildingSize)
    GAME_FIELD(RecordList<UserBuildingModel>, buildingList, BuildingList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BuildingQueueReq final : public MessageBody {
    GAME_RECORD(BuildingQueueReq)
    GAME_FIELD(int32_t, userId, UserId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One entry of the building queue.
class BuildingQueueModel final : public MessageBody {
    GAME_RECORD(BuildingQueueModel)
    GAME_FIELD(int32_t, state, State)
    GAME_FIELD(int32_t, time, Time)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BuildingQueueResp final : public MessageBody {
    GAME_RECORD(BuildingQueueResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, listSize, ListSize)
    GAME_FIELD(RecordList<BuildingQueueModel>, queueList, QueueList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
