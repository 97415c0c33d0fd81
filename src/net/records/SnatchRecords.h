#pragma once
// Snatch records: safe mode (0xCC11 / 0xCC12), the holders of a fragment (0xCC13 / 0xCC14),
// a snatch of one or five attempts (0xCC15 / 0xCC16), the safe-mode time left (0xCC18) and
// combining fragments (0xCC19 / 0xCC1A). Fields in wire order; 0xCC17 is a head without a
// body. The two spellings of the safe-mode time field are the wire's own.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/PveFightRecords.h"

namespace game {

// 0xCC11, client -> game server: 1 buy and enter safe mode, 2 leave it.
class SafeModeReq final : public MessageBody {
    GAME_RECORD(SafeModeReq)
    GAME_FIELD(uint8_t, operatingMode, OperatingMode)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC12: the safe-mode time left (under 1000 ms: not in safe mode) and the coin after paying.
class SafeModeResp final : public MessageBody {
    GAME_RECORD(SafeModeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, safeModeLeftTimeMillie, SafeModeLeftTimeMillie)
    GAME_FIELD(int64_t, remainGold, RemainGold)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC18: the safe-mode time left in milliseconds.
class QuerySnatchInfoResp final : public MessageBody {
    GAME_RECORD(QuerySnatchInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, safeModeLeftTimeMillis, SafeModeLeftTimeMillis)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC13, client -> game server: the holders of that fragment.
class GetRivalListReq final : public MessageBody {
    GAME_RECORD(GetRivalListReq)
    GAME_FIELD(int32_t, stoneNo, StoneNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One rival: its name and isNPC go back in the snatch request.
class RivalListRe final : public MessageBody {
    GAME_RECORD(RivalListRe)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleLevel, RoleLevel)
    GAME_FIELD(uint8_t, probability, Probability)  // success-chance class (sprite "p" + number)
    GAME_FIELD(int32_t, heroNo, HeroNo)            // portrait sprite: number + "_t"
    GAME_FIELD(uint8_t, isNPC, IsNPC)              // 1 a computer rival
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC14: the rivals.
class GetRivalListResp final : public MessageBody {
    GAME_RECORD(GetRivalListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, rivalListSize, RivalListSize)
    GAME_FIELD(RecordList<RivalListRe>, rivalList, RivalList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC15, client -> game server. The wire order differs from SnatchMsgSender::Loot's
// argument order.
class LootReq final : public MessageBody {
    GAME_RECORD(LootReq)
    GAME_FIELD(std::string, lootRoleName, LootRoleName)
    GAME_FIELD(uint8_t, isNPC, IsNPC)
    GAME_FIELD(int32_t, stoneNo, StoneNo)
    GAME_FIELD(int32_t, lootTimes, LootTimes)  // 1 or 5
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One attempt of a snatch with its prizes and card prizes.
class LootPrizeRe final : public MessageBody {
    GAME_RECORD(LootPrizeRe)
    GAME_FIELD(uint8_t, fightSuccess, FightSuccess)
    GAME_FIELD(int32_t, prizeSize, PrizeSize)
    GAME_FIELD(RecordList<BattlePrize>, prize, Prize)
    GAME_FIELD(int32_t, cardPrizeSize, CardPrizeSize)
    GAME_FIELD(RecordList<BattlePrize>, cardPrize, CardPrize)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC16: whether the fragment was won, one entry per attempt.
class LootResp final : public MessageBody {
    GAME_RECORD(LootResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, lootSuccess, LootSuccess)
    GAME_FIELD(int32_t, lootTimes, LootTimes)
    GAME_FIELD(int32_t, prizeListSize, PrizeListSize)
    GAME_FIELD(RecordList<LootPrizeRe>, prizeList, PrizeList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC19, client -> game server: 0 combine once, 1 as many as the fragments allow.
class SnatchMixReq final : public MessageBody {
    GAME_RECORD(SnatchMixReq)
    GAME_FIELD(int32_t, stoneNo, StoneNo)
    GAME_FIELD(uint8_t, mixType, MixType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC1A: the number of items made.
class SnatchMixResp final : public MessageBody {
    GAME_RECORD(SnatchMixResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, num, Num)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
