#pragma once
// Chest and recruit records: the free-draw state (0xD113), one draw (0xD114 / 0xD115) and the
// items it won, and the heroes the player can recruit from soul stones (0xA422). ChestItemRe is
// also carried by the time-limited activity's award reply. Fields in wire order.
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

// id: the id the new entry gets (bag item, equipment or magic item); itemNo its item number;
// itemNum its count; itemType how it is filed: 1 and 3 props, 2 equipment, 4 a hero or hero
// soul stone, 7 a magic item.
class ChestItemRe final : public MessageBody {
    GAME_RECORD(ChestItemRe)
    GAME_FIELD(int32_t, id, Id)
    GAME_FIELD(int32_t, itemNo, ItemNo)
    GAME_FIELD(uint8_t, itemNum, ItemNum)
    GAME_FIELD(uint8_t, itemType, ItemType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD113: the free-draw state. chestLimit free silver draws a day, chestMoneyNum used today;
// the last free draw of the silver, gold and hero chest (server milliseconds); the cool-downs
// of the silver chest in minutes, of the gold and hero chest in hours; the single-draw counters
// of the gold and hero chest.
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

// 0xD114: draw chest kind `action` (ChestKind: 1, 2 silver, 3, 4 gold, 7, 8 hero).
class ChestItemReq final : public MessageBody {
    GAME_RECORD(ChestItemReq)
    GAME_FIELD(uint8_t, action, Action)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD115: the kind drawn, the items won (the list starts empty), the cost, and the free-draw
// state of QueryChestResp after the draw.
class ChestItemResp final : public MessageBody {
    GAME_RECORD(ChestItemResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, action, Action)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ChestItemRe>, list, List)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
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

// One hero the player can recruit from soul stones: its Hero number, the stones and silver the
// recruiting costs, the stones held.
class QueryRecuitHeroRe final : public MessageBody {
    GAME_RECORD(QueryRecuitHeroRe)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(int32_t, costNum, CostNum)
    GAME_FIELD(int32_t, costSilver, CostSilver)
    GAME_FIELD(int32_t, remainNum, RemainNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA422.
class QueryRecruitHeroResp final : public MessageBody {
    GAME_RECORD(QueryRecruitHeroResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, heroListCount, HeroListCount)
    GAME_FIELD(RecordList<QueryRecuitHeroRe>, recruitHeroList, RecruitHeroList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
