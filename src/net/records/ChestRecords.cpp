/*
 * Lays out the wire order of chest draws and of the heroes open to recruiting. The free-draw state
 * is sent both on its own and at the end of a draw reply, so one helper adds its fields for both
 * records.
 */
#include "net/records/ChestRecords.h"

namespace game {

void ChestItemRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("id");
    ps.add("itemNo");
    // Declared as one byte, so one entry can state at most 255 items.
    ps.add("itemNum");
    ps.add("itemType");
}

namespace {
// The ten free-draw fields, in wire order.
void FreeDrawFields(ProtocolSequence& ps) {
    // QueryChestResp and ChestItemResp each declare these fields, so a change here needs both
    // classes changed. By their types the block is 1 + 1 + 3 * 8 + 5 = 31 bytes.
    ps.add("chestLimit", 0);
    ps.add("chestMoneyNum", 0);
    ps.add("lastChestMoneyTime", 0);
    ps.add("lastChestCoinTime", 0);
    ps.add("lastRecruitHeroTime", 0);
    ps.add("chestMoneySpaceTime", 0);
    ps.add("chestCoinSpaceTime", 0);
    ps.add("recruitHeroSpaceTime", 0);
    ps.add("oneRecruitCoinOpTimes", 0);
    ps.add("oneRecrutiHeroNum", 0);
}
}  // namespace

void QueryChestResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    FreeDrawFields(ps);
}

void ChestItemReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("action", 0);
}

void ChestItemResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("action", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "ChestItemRe", "count");
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
    // Has to come last, after the cost. With count 0 the list adds nothing, and sourceType follows
    // count directly.
    FreeDrawFields(ps);
}

void QueryRecuitHeroRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("costNum", 0);
    ps.add("costSilver", 0);
    ps.add("remainNum", 0);
}

void QueryRecruitHeroResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroListCount", 0);
    ps.addObjectArray("recruitHeroList", "QueryRecuitHeroRe", "heroListCount");
}

GAME_REGISTER_RECORD(ChestItemRe)
GAME_REGISTER_RECORD(QueryChestResp)
GAME_REGISTER_RECORD(ChestItemReq)
GAME_REGISTER_RECORD(ChestItemResp)
GAME_REGISTER_RECORD(QueryRecuitHeroRe)
GAME_REGISTER_RECORD(QueryRecruitHeroResp)

}  // namespace game
