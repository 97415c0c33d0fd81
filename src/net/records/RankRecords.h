#pragma once
// The rank lists: one of the four lists (0xD130/0xD131; rank types 1 level, 2 fight value,
// 3 world boss damage, 4 hero count) and the mutual-attack list (0xC031 head only / 0xC032,
// a reply without a result). Fields in wire order.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// 0xD130, client -> game server. `rankType` is one byte here and an int32 in the reply.
class RankReq final : public MessageBody {
    GAME_RECORD(RankReq)
    GAME_FIELD(uint8_t, rankType, RankType)
    GAME_FIELD(int16_t, page, Page)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One entry of a list.
class RankInfo final : public MessageBody {
    GAME_RECORD(RankInfo)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, heroNo, HeroNo)  // the main hero, whose portrait is shown
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(std::string, name, Name)
    GAME_FIELD(int64_t, perMax, PerMax)  // the best single world boss damage
    GAME_FIELD(int64_t, param, Param)    // the ranked value
    GAME_FIELD(int32_t, rankNum, RankNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD131.
class RankResp final : public MessageBody {
    GAME_RECORD(RankResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, rankType, RankType)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<RankInfo>, list, List)
    GAME_FIELD(int32_t, myRank, MyRank)  // the own role's place, value and best single value
    GAME_FIELD(int64_t, myParam, MyParam)
    GAME_FIELD(int64_t, myPerMax, MyPerMax)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One entry of the mutual-attack list (the place is the position in the list).
class MutualQueryRankInfo final : public MessageBody {
    GAME_RECORD(MutualQueryRankInfo)
    GAME_FIELD(int32_t, scroeValue, ScroeValue)  // the score, spelled so on the wire
    GAME_FIELD(std::string, name, Name)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, level, Level)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC032: no result field.
class MutualQueryRankResp final : public MessageBody {
    GAME_RECORD(MutualQueryRankResp)
    GAME_FIELD(int32_t, myRank, MyRank)  // negative: not ranked
    GAME_FIELD(int32_t, myValue, MyValue)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<MutualQueryRankInfo>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
