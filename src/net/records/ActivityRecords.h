#pragma once
// Activity records: first charge and phone binding, seven days, the standing (Wonder) activities
// and the time-limited activities. Fields in wire order.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/ChestRecords.h"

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

// 0xB130, game server -> client: one reward row taken (or a draw made); the items a draw
// produced in itemList.
class GetTimeActionAwardResp final : public MessageBody {
    GAME_RECORD(GetTimeActionAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, actNo, ActNo)
    GAME_FIELD(uint8_t, rewardNo, RewardNo)
    GAME_FIELD(int32_t, remainNum, RemainNum)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ChestItemRe>, itemList, ItemList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB102, game server -> client: actType 1 first charge, 2 phone binding; actState 0 not
// earned, 1 claimable, 2 taken.
class QueryFirstChargeResp final : public MessageBody {
    GAME_RECORD(QueryFirstChargeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, actType, ActType)
    GAME_FIELD(uint8_t, actState, ActState)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB103, client -> game server: claim the first-charge (1) or phone-binding (2) reward.
class FirstChargeGetAwardReq final : public MessageBody {
    GAME_RECORD(FirstChargeGetAwardReq)
    GAME_FIELD(uint8_t, actType, ActType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB104, game server -> client.
class FirstChargeGetAwardResp final : public MessageBody {
    GAME_RECORD(FirstChargeGetAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, actType, ActType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB118, game server -> client: the current day (1 to 7), the seconds left, the rewards.
class QuerySevenDayResp final : public MessageBody {
    GAME_RECORD(QuerySevenDayResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, curDay, CurDay)
    GAME_FIELD(int32_t, remainTime, RemainTime)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<QuerySevenDayListRe>, queryList, QueryList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB119, client -> game server: claim reward `no` of day `getDay`.
class GetSevenDayAwardReq final : public MessageBody {
    GAME_RECORD(GetSevenDayAwardReq)
    GAME_FIELD(uint8_t, getDay, GetDay)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB120, game server -> client.
class GetSevenDayAwardResp final : public MessageBody {
    GAME_RECORD(GetSevenDayAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, getDay, GetDay)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB122, game server -> client: the plan state (2 bought), the spending total, the rows.
class QueryWonderResp final : public MessageBody {
    GAME_RECORD(QueryWonderResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, isBuyPlan, IsBuyPlan)
    GAME_FIELD(int32_t, totalCost, TotalCost)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<QueryWonderListRe>, queryList, QueryList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB123, client -> game server: claim Wonder row `no`.
class GetWonderAwardReq final : public MessageBody {
    GAME_RECORD(GetWonderAwardReq)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB124, game server -> client.
class GetWonderAwardResp final : public MessageBody {
    GAME_RECORD(GetWonderAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB132, game server -> client: the investment plan bought.
class BuyWonderPlanResp final : public MessageBody {
    GAME_RECORD(BuyWonderPlanResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB126, game server -> client: the time-limited activities with their on/off state.
class QueryAllTimeActionTypeResp final : public MessageBody {
    GAME_RECORD(QueryAllTimeActionTypeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<TimeActionTypeRe>, queryTypes, QueryTypes)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB129, client -> game server: take reward row `rewardNo` of activity `actNo` (0: a draw).
class GetTimeActionAwardReq final : public MessageBody {
    GAME_RECORD(GetTimeActionAwardReq)
    GAME_FIELD(int32_t, actNo, ActNo)
    GAME_FIELD(uint8_t, rewardNo, RewardNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
