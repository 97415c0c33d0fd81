/*
 * Gives each activity message and row its wire layout by adding field names to a ProtocolSequence
 * in order. The names are those the header declares through GAME_FIELD, so a field has to be
 * renamed, moved or added in both places. A list is described by three strings: its own field, the
 * record name of its elements and the field holding their number, which is added before it. The
 * registrations at the end cover the records laid out here.
 */
#include "net/records/ActivityRecords.h"

namespace game {

void QueryFirstChargeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("actType");
}

// Each row carries its own day, so one flat list can hold the rows of several days, and `no` needs
// to be read together with `day`.
void QuerySevenDayListRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("day", 0);
    ps.add("no", 0);
    ps.add("isGet", 0);
}

void QueryWonderListRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("isGet", 0);
}

void TimeActionTypeRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("actNo", 0);
    ps.add("actName", 0);
    ps.add("actState", 0);
}

void QueryTimeActionSingleReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("actNo");
}

void TimeActionRewardRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("rewardNo", 0);
    ps.add("rewardName", 0);
    // The items travel as one string field, not as a nested list, so this row needs no count.
    ps.add("rewardItems", 0);
    ps.add("curVal", 0);
    ps.add("actTargetVal", 0);
    ps.add("isGet", 0);
    ps.add("isShowPro", 0);
}

void QueryTimeActionSingleResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("actNo", 0);
    ps.add("actType", 0);
    ps.add("actName", 0);
    ps.add("actIntroduce", 0);
    ps.add("lotCost", 0);
    ps.add("remainNum", 0);
    ps.add("lotRewardStr", 0);
    ps.add("count", 0);
    // With count 3, three TimeActionRewardRe records follow, each with the seven fields laid out
    // above.
    ps.addObjectArray("rewards", "TimeActionRewardRe", "count");
}

void GetTimeActionAwardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("actNo", 0);
    ps.add("rewardNo", 0);
    ps.add("remainNum", 0);
    ps.add("count", 0);
    // ChestItemRe comes in through ChestRecords.h and is not registered in the block below.
    ps.addObjectArray("itemList", "ChestItemRe", "count");
}

void QueryFirstChargeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result");
    ps.add("actType");
    ps.add("actState");
}

void FirstChargeGetAwardReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("actType");
}

void FirstChargeGetAwardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result");
    ps.add("actType");
}

void QuerySevenDayResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result");
    ps.add("curDay");
    ps.add("remainTime");
    ps.add("count");
    ps.addObjectArray("queryList", "QuerySevenDayListRe", "count");
}

void GetSevenDayAwardReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("getDay");
    ps.add("no");
}

// Repeats the request's day and number in the same order after the result, so the reply itself
// names the row it answers.
void GetSevenDayAwardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result");
    ps.add("getDay");
    ps.add("no");
}

void QueryWonderResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result");
    ps.add("isBuyPlan");
    ps.add("totalCost");
    ps.add("count");
    ps.addObjectArray("queryList", "QueryWonderListRe", "count");
}

void GetWonderAwardReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("no");
}

void GetWonderAwardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result");
    ps.add("no");
}

void BuyWonderPlanResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result");
}

void QueryAllTimeActionTypeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result");
    ps.add("count");
    ps.addObjectArray("queryTypes", "TimeActionTypeRe", "count");
}

void GetTimeActionAwardReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("actNo");
    // Declared as uint8_t, so row numbers stay within 0 to 255.
    ps.add("rewardNo");
}

// The element names given as strings above have to match the record names registered here; the
// compiler does not check those strings.
GAME_REGISTER_RECORD(QueryFirstChargeReq)
GAME_REGISTER_RECORD(QuerySevenDayListRe)
GAME_REGISTER_RECORD(QueryWonderListRe)
GAME_REGISTER_RECORD(TimeActionTypeRe)
GAME_REGISTER_RECORD(QueryTimeActionSingleReq)
GAME_REGISTER_RECORD(TimeActionRewardRe)
GAME_REGISTER_RECORD(QueryTimeActionSingleResp)
GAME_REGISTER_RECORD(GetTimeActionAwardResp)
GAME_REGISTER_RECORD(QueryFirstChargeResp)
GAME_REGISTER_RECORD(FirstChargeGetAwardReq)
GAME_REGISTER_RECORD(FirstChargeGetAwardResp)
GAME_REGISTER_RECORD(QuerySevenDayResp)
GAME_REGISTER_RECORD(GetSevenDayAwardReq)
GAME_REGISTER_RECORD(GetSevenDayAwardResp)
GAME_REGISTER_RECORD(QueryWonderResp)
GAME_REGISTER_RECORD(GetWonderAwardReq)
GAME_REGISTER_RECORD(GetWonderAwardResp)
GAME_REGISTER_RECORD(BuyWonderPlanResp)
GAME_REGISTER_RECORD(QueryAllTimeActionTypeResp)
GAME_REGISTER_RECORD(GetTimeActionAwardReq)

}  // namespace game
