#pragma once
// Buying with gold: money (singly or in a batch), stamina, energy and hero skill points.
// Buy types: 1 money, 2 stamina, 3 hero skill points, 4 energy. Fields in wire order.
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

// 0xD110, client -> game server: the next money purchase's price (buy type 1 only).
class QueryGoldBuyReq final : public MessageBody {
    GAME_RECORD(QueryGoldBuyReq)
    GAME_FIELD(uint8_t, buyType, BuyType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD111, game server -> client.
class QueryGoldBuyResp final : public MessageBody {
    GAME_RECORD(QueryGoldBuyResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, buyType, BuyType)
    GAME_FIELD(uint8_t, buyNum, BuyNum)        // money purchases made today
    GAME_FIELD(uint8_t, maxBuyNum, MaxBuyNum)  // the day's maximum
    GAME_FIELD(int32_t, costGold, CostGold)    // price and gain of the next single purchase
    GAME_FIELD(int32_t, gain, Gain)
    GAME_FIELD(int32_t, repeatNum, RepeatNum)  // purchases of a batch, its price and gain
    GAME_FIELD(int32_t, costGoldRepeat, CostGoldRepeat)
    GAME_FIELD(int32_t, gainRepeat, GainRepeat)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD108, client -> game server.
class GoldBuyReq final : public MessageBody {
    GAME_RECORD(GoldBuyReq)
    GAME_FIELD(uint8_t, buyType, BuyType)
    GAME_FIELD(uint8_t, repeat, Repeat)  // 0 once, 1 a batch (money only)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One purchase made.
class GoldBuyRe final : public MessageBody {
    GAME_RECORD(GoldBuyRe)
    GAME_FIELD(int32_t, costGold, CostGold)
    GAME_FIELD(int32_t, gain, Gain)
    GAME_FIELD(float, mul, Mul)  // above 1.0: a multiplied (lucky) purchase
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD109, game server -> client.
class GoldBuyResp final : public MessageBody {
    GAME_RECORD(GoldBuyResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, buyType, BuyType)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<GoldBuyRe>, list, List)
    GAME_FIELD(uint8_t, sourceType, SourceType)  // RoleData::UpdateSourceNum's type and change
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
