#pragma once
// Activity records: first charge and phone binding, seven days, the standing (Wonder) activities
// and the time-limited activities. Fields in wire order.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// 0xB101, client -> game server: actType 1 first charge, 2 phone binding.
class QueryFirstChargeReq final : public MessageBody {
    GAME_RECORD(QueryFirstChargeReq)
    GAME_FIELD(uint8_t, actType, ActType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One seven-day entry: no 1 log-in reward, 2 charge reward, 3 paid package; isGet 1 claimable,
// 2 taken, other values goal not met.
class QuerySevenDayListRe final : public MessageBody {
    GAME_RECORD(QuerySevenDayListRe)
    GAME_FIELD(uint8_t, day, Day)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(uint8_t, isGet, IsGet)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One standing-activity entry (Wonder-table number); isGet as for the seven days.
class QueryWonderListRe final : public MessageBody {
    GAME_RECORD(QueryWonderListRe)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(uint8_t, isGet, IsGet)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One activity of the on/off list: actState 0 closed, 1 open.
class TimeActionTypeRe final : public MessageBody {
    GAME_RECORD(TimeActionTypeRe)
    GAME_FIELD(int32_t, actNo, ActNo)
    GAME_FIELD(std::string, actName, ActName)
    GAME_FIELD(uint8_t, actState, ActState)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB127, client -> game server: the details of one time-limited activity.
class QueryTimeActionSingleReq final : public MessageBody {
    GAME_RECORD(QueryTimeActionSingleReq)
    GAME_FIELD(int32_t, actNo, ActNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One reward row of a time-limited activity; rewardItems "amount:item;amount:item".
class TimeActionRewardRe final : public MessageBody {
    GAME_RECORD(TimeActionRewardRe)
    GAME_FIELD(uint8_t, rewardNo, RewardNo)
    GAME_FIELD(std::string, rewardName, RewardName)
    GAME_FIELD(std::string, rewardItems, RewardItems)
    GAME_FIELD(int32_t, curVal, CurVal)
    GAME_FIELD(int32_t, actTargetVal, ActTargetVal)
    GAME_FIELD(uint8_t, isGet, IsGet)
    GAME_FIELD(uint8_t, isShowPro, IsShowPro)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB128, game server -> client. actType 3 is the draw activity.
class QueryTimeActionSingleResp final : public MessageBody {
    GAME_RECORD(QueryTimeActionSingleResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, actNo, ActNo)
    GAME_FIELD(uint8_t, actType, ActType)
    GAME_FIELD(std::string, actName, ActName)
    GAME_FIELD(std::string, actIntroduce, ActIntroduce)
    GAME_FIELD(int32_t, lotCost, LotCost)
    GAME_FIELD(int32_t, remainNum, RemainNum)
    GAME_FIELD(std::string, lotRewardStr, LotRewardStr)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<TimeActionRewardRe>, rewards, Rewards)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB130, game server -> client: one reward row taken (or a draw made). The item list uses
// the chest item record, not declared yet; the model reads only the head fields.
class GetTimeActionAwardResp final : public MessageBody {
    GAME_RECORD(GetTimeActionAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, actNo, ActNo)
    GAME_FIELD(uint8_t, rewardNo, RewardNo)
    GAME_FIELD(int32_t, remainNum, RemainNum)
    GAME_FIELD(int32_t, count, Count)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
