#pragma once
// Gem activity records (the STONE_ACTIVITY ids): the activity's state (0xA732), a reset
// (0xA734), a sweep (0xA738) and a battle's prize (0xA739 / 0xA740). Fields in wire order;
// the query, reset and sweep requests are heads without a body. The client reads only
// `result`; the fields are kept so that a screen can be built on them.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/PveFightRecords.h"

namespace game {

class QueryGemResp final : public MessageBody {
    GAME_RECORD(QueryGemResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, fightNum, FightNum)
    GAME_FIELD(int32_t, resetNum, ResetNum)
    GAME_FIELD(int32_t, resetLimit, ResetLimit)
    GAME_FIELD(int32_t, buyNum, BuyNum)
    GAME_FIELD(int32_t, lastFightBattleNo, LastFightBattleNo)
    GAME_FIELD(int32_t, lastFightResult, LastFightResult)
    GAME_FIELD(int32_t, maxFightBattleNo, MaxFightBattleNo)
    GAME_FIELD(std::string, prizeBattleNos, PrizeBattleNos)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ResetGemResp final : public MessageBody {
    GAME_RECORD(ResetGemResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, fightNum, FightNum)
    GAME_FIELD(int32_t, resetNum, ResetNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class SweepGemResp final : public MessageBody {
    GAME_RECORD(SweepGemResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, lastFightBattleNo, LastFightBattleNo)
    GAME_FIELD(int32_t, lastFightResult, LastFightResult)
    GAME_FIELD(int32_t, prizeNum, PrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, prize, Prize)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA739, client -> game server: take the prize of that battle.
class GetGemPrizeReq final : public MessageBody {
    GAME_RECORD(GetGemPrizeReq)
    GAME_FIELD(int32_t, battleNo, BattleNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class GetGemPrizeResp final : public MessageBody {
    GAME_RECORD(GetGemPrizeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, prizeBattleNos, PrizeBattleNos)
    GAME_FIELD(int32_t, prizeNum, PrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, prize, Prize)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
