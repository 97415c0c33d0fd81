/*
 * Sets the wire order of four gift features: daily online awards, the check-in calendar, the 7-day
 * check-in and level gifts. Each has a query reply with a counted list and a request and reply
 * pair for taking one reward. The list entries are records of their own, named by string in
 * addObjectArray, so that string and the count's name must match the record and the field exactly.
 */
#include "net/records/GiftPackageRecords.h"

namespace game {

void QueryDailyOnlineListRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("isGet", 0);
}

void QueryDailyOnlineResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("totalOnline", 0);
    ps.add("count", 0);
    ps.addObjectArray("queryList", "QueryDailyOnlineListRe", "count");
}

void DailyOnlineGetAwardReq::setSequnce(ProtocolSequence& ps) const {
    // Requests in this group call add without the second argument, while the replies and list
    // entries pass 0.
    ps.add("dailyOnlineNo");
}

void DailyOnlineGetAwardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("dailyOnlineNo", 0);
}

void QueryCheckInListItemRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("day", 0);
    ps.add("checkIn", 0);
    ps.add("prizeNo", 0);
    ps.add("isGetVip", 0);
    ps.add("vipPrizeNo", 0);
    ps.add("needVipLv", 0);
}

void QueryCheckInListResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("today", 0);
    ps.add("remedyCost", 0);
    // The count's name differs between the lists of this group (count, checkInListItemListSize,
    // queryListSize); the third argument below has to repeat the one added here.
    ps.add("checkInListItemListSize", 0);
    ps.addObjectArray("checkInListItemList", "QueryCheckInListItemRe", "checkInListItemListSize");
}

void ExecuteCheckInReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("day");
    ps.add("isRemedy");
    ps.add("isGetVip");
}

// Echoes day and isGetVip but not isRemedy, so the reply alone does not tell a make-up check-in
// from a normal one.
void ExecuteCheckInResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("day", 0);
    ps.add("isGetVip", 0);
}

void QueryCheckIn7DayListItemRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("day", 0);
    ps.add("checkIn", 0);
    ps.add("itemNo", 0);
    ps.add("itemNum", 0);
}

void QueryCheckIn7DayListResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("today", 0);
    ps.add("maxDay", 0);
    ps.add("checkInListItemListSize", 0);
    // The list has the same field name as in QueryCheckInListResp but a different entry record:
    // five fields with itemNo and itemNum, instead of six with prize numbers and VIP fields.
    // Swapping the two type names would read the entries with the wrong layout.
    ps.addObjectArray("checkInListItemList", "QueryCheckIn7DayListItemRe", "checkInListItemListSize");
}

void RewardCheckIn7DayReq::setSequnce(ProtocolSequence& ps) const {
    // Sends `no`, not `day`; an entry of the 7-day list has both.
    ps.add("no");
}

void RewardCheckIn7DayResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("no", 0);
}

// Same two fields as QueryDailyOnlineListRe but a separate record, so either list can change its
// entries without touching the other.
void QueryLevelGiftListRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("isGet", 0);
}

void QueryLevelGiftListResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("queryListSize", 0);
    ps.addObjectArray("queryList", "QueryLevelGiftListRe", "queryListSize");
}

void GetLevelGiftRewardReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("no");
}

void GetLevelGiftRewardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("no", 0);
}

// Entry records are registered along with the messages that contain them.
GAME_REGISTER_RECORD(QueryDailyOnlineListRe)
GAME_REGISTER_RECORD(QueryDailyOnlineResp)
GAME_REGISTER_RECORD(DailyOnlineGetAwardReq)
GAME_REGISTER_RECORD(DailyOnlineGetAwardResp)
GAME_REGISTER_RECORD(QueryCheckInListItemRe)
GAME_REGISTER_RECORD(QueryCheckInListResp)
GAME_REGISTER_RECORD(ExecuteCheckInReq)
GAME_REGISTER_RECORD(ExecuteCheckInResp)
GAME_REGISTER_RECORD(QueryCheckIn7DayListItemRe)
GAME_REGISTER_RECORD(QueryCheckIn7DayListResp)
GAME_REGISTER_RECORD(RewardCheckIn7DayReq)
GAME_REGISTER_RECORD(RewardCheckIn7DayResp)
GAME_REGISTER_RECORD(QueryLevelGiftListRe)
GAME_REGISTER_RECORD(QueryLevelGiftListResp)
GAME_REGISTER_RECORD(GetLevelGiftRewardReq)
GAME_REGISTER_RECORD(GetLevelGiftRewardResp)

}  // namespace game
