#pragma once
// Gift-package records: the monthly sign-in board, the seven-day log-in gifts, the level gifts
// and the online-time gifts. Fields in wire order; the queries (0xCC01, 0xCC05, 0xCC31,
// 0xB105) are heads without a body.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// One online-time gift: `no` the OnlinePackage row, `isGet` 1 taken.
class QueryDailyOnlineListRe final : public MessageBody {
    GAME_RECORD(QueryDailyOnlineListRe)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(uint8_t, isGet, IsGet)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB106: the seconds online today and the online gifts.
class QueryDailyOnlineResp final : public MessageBody {
    GAME_RECORD(QueryDailyOnlineResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, totalOnline, TotalOnline)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<QueryDailyOnlineListRe>, queryList, QueryList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB107, client -> game server: take the online gift of that row.
class DailyOnlineGetAwardReq final : public MessageBody {
    GAME_RECORD(DailyOnlineGetAwardReq)
    GAME_FIELD(int32_t, dailyOnlineNo, DailyOnlineNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB108: the award reply, repeating the row.
class DailyOnlineGetAwardResp final : public MessageBody {
    GAME_RECORD(DailyOnlineGetAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, dailyOnlineNo, DailyOnlineNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One sign-in board day: checkIn 1 signed, isGetVip 1 VIP reward taken, needVipLv 99 for a day
// without VIP reward; the prize numbers are PropBag keys.
class QueryCheckInListItemRe final : public MessageBody {
    GAME_RECORD(QueryCheckInListItemRe)
    GAME_FIELD(int32_t, day, Day)
    GAME_FIELD(uint8_t, checkIn, CheckIn)
    GAME_FIELD(std::string, prizeNo, PrizeNo)
    GAME_FIELD(uint8_t, isGetVip, IsGetVip)
    GAME_FIELD(std::string, vipPrizeNo, VipPrizeNo)
    GAME_FIELD(uint8_t, needVipLv, NeedVipLv)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC02: the sign-in board.
class QueryCheckInListResp final : public MessageBody {
    GAME_RECORD(QueryCheckInListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, today, Today)
    GAME_FIELD(int32_t, remedyCost, RemedyCost)
    GAME_FIELD(int32_t, checkInListItemListSize, CheckInListItemListSize)
    GAME_FIELD(RecordList<QueryCheckInListItemRe>, checkInListItemList, CheckInListItemList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC03, client -> game server: sign a day (isRemedy 1 a paid make-up, isGetVip 1 the VIP
// reward of a signed day).
class ExecuteCheckInReq final : public MessageBody {
    GAME_RECORD(ExecuteCheckInReq)
    GAME_FIELD(int32_t, day, Day)
    GAME_FIELD(int32_t, isRemedy, IsRemedy)
    GAME_FIELD(int32_t, isGetVip, IsGetVip)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC04: the sign-in reply, repeating the day and the VIP flag.
class ExecuteCheckInResp final : public MessageBody {
    GAME_RECORD(ExecuteCheckInResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, day, Day)
    GAME_FIELD(int32_t, isGetVip, IsGetVip)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One seven-day log-in gift: checkIn 1 taken; itemNo an item number or, containing "bag", a
// PropBag key.
class QueryCheckIn7DayListItemRe final : public MessageBody {
    GAME_RECORD(QueryCheckIn7DayListItemRe)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(int32_t, day, Day)
    GAME_FIELD(uint8_t, checkIn, CheckIn)
    GAME_FIELD(std::string, itemNo, ItemNo)
    GAME_FIELD(int32_t, itemNum, ItemNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC06: the seven-day log-in gifts; gifts of a day up to maxDay can be claimed.
class QueryCheckIn7DayListResp final : public MessageBody {
    GAME_RECORD(QueryCheckIn7DayListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, today, Today)
    GAME_FIELD(int32_t, maxDay, MaxDay)
    GAME_FIELD(int32_t, checkInListItemListSize, CheckInListItemListSize)
    GAME_FIELD(RecordList<QueryCheckIn7DayListItemRe>, checkInListItemList, CheckInListItemList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC07, client -> game server: take a seven-day gift.
class RewardCheckIn7DayReq final : public MessageBody {
    GAME_RECORD(RewardCheckIn7DayReq)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC08.
class RewardCheckIn7DayResp final : public MessageBody {
    GAME_RECORD(RewardCheckIn7DayResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One level gift: `no` the LevelGift row, `isGet` 1 taken.
class QueryLevelGiftListRe final : public MessageBody {
    GAME_RECORD(QueryLevelGiftListRe)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(uint8_t, isGet, IsGet)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC32: the level gifts.
class QueryLevelGiftListResp final : public MessageBody {
    GAME_RECORD(QueryLevelGiftListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, queryListSize, QueryListSize)
    GAME_FIELD(RecordList<QueryLevelGiftListRe>, queryList, QueryList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC33, client -> game server: take a level gift.
class GetLevelGiftRewardReq final : public MessageBody {
    GAME_RECORD(GetLevelGiftRewardReq)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xCC34.
class GetLevelGiftRewardResp final : public MessageBody {
    GAME_RECORD(GetLevelGiftRewardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
