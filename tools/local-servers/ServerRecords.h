#pragma once
// Replies the local game server sends whose record classes the client does not decode yet (it
// has no receiver for them): written here as the wire gives them, so that each query the client
// sends is answered with its reply.
#include "net/MessageBody.h"
#include "net/records/HeroRecords.h"

namespace localservers {

using game::MessageBody;
using game::ProtocolSequence;
using game::RecordList;

// 0xD113: the free chest draws.
class QueryChestResp final : public MessageBody {
    GAME_RECORD(QueryChestResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, chestLimit, ChestLimit)
    GAME_FIELD(uint8_t, chestMoneyNum, ChestMoneyNum)
    GAME_FIELD(int64_t, lastChestMoneyTime, LastChestMoneyTime)
    GAME_FIELD(int64_t, lastChestCoinTime, LastChestCoinTime)
    GAME_FIELD(int64_t, lastRecruitHeroTime, LastRecruitHeroTime)
    GAME_FIELD(uint8_t, chestMoneySpaceTime, ChestMoneySpaceTime)
    GAME_FIELD(uint8_t, chestCoinSpaceTime, ChestCoinSpaceTime)
    GAME_FIELD(uint8_t, recruitHeroSpaceTime, RecruitHeroSpaceTime)
    GAME_FIELD(uint8_t, oneRecruitCoinOpTimes, OneRecruitCoinOpTimes)
    GAME_FIELD(uint8_t, oneRecrutiHeroNum, OneRecrutiHeroNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA602: the heroes placed in a formation (its records are not sent: the list stays empty).
class QueryFightDeployResp final : public MessageBody {
    GAME_RECORD(QueryFightDeployResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, deployType, DeployType)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<MessageBody>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace localservers
