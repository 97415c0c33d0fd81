/*
 * Declares, record by record, the order in which fields travel, and registers each class under its
 * name. The order of the add calls is the message layout, so moving, adding or dropping one shifts
 * everything after it. The quoted names match the fields declared in the header, and nested
 * records are named by class.
 */
#include "protocol/pve/PveFightRecords.h"

namespace game {

void BattleDetailRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("chapterType", 0);
    ps.add("chapterNo", 0);
    ps.add("battleNo", 0);
    ps.add("starNum", 0);
    ps.add("showStory", 0);
    ps.add("canFightNum", 0);
    ps.add("fightTime", 0);
    ps.add("goldNum", 0);
}

void ChapterDetailRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("chapterType", 0);
    ps.add("chapterNo", 0);
    ps.addString("reserve", "flashCode", 0);
}

void DropInfo::setSequnce(ProtocolSequence& ps) const {
    ps.addString("itemNo", "flashCode", 0);
    ps.add("itemNum", 0);
    ps.add("itemType", 0);
}

void DropBagInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("dropNum", 0);
    // The last argument names the field holding the element count, so dropNum must come earlier: a
    // dropNum of 2 means two DropInfo records follow.
    ps.addObjectArray("drop", "DropInfo", "dropNum");
}

void IntoFightResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("id", 0);
    ps.addString("mapType", "flashCode", 0);
    ps.add("fightType", 0);
    ps.addString("defendStr", "flashCode", 0);
    ps.add("sizeNum", 0);
    ps.addObjectArray("sizeList", "FightSideData", "sizeNum");
    ps.add("dropCount", 0);
    // Bags nest two levels: dropCount gives the number of bags, and each bag then carries its own
    // dropNum.
    ps.addObjectArray("dropList", "DropBagInfo", "dropCount");
}

void BattlePrize::setSequnce(ProtocolSequence& ps) const {
    ps.addString("no", "flashCode", 0);
    ps.add("num", 0);
    ps.add("itemType", 0);
    ps.add("sweep", 0);
}

void FightEndResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("fightType", 0);
    ps.addString("param", "flashCode", 0);
    ps.addString("starStr", "flashCode", 0);
    ps.addString("starNo", "flashCode", 0);
    ps.add("prizeNum", 0);
    ps.addObjectArray("prize", "BattlePrize", "prizeNum");
    ps.add("fpPrizeNum", 0);
    // A second list of the same record type with its own count: prizeNum 2 and fpPrizeNum 1 give
    // two lines, then the count 1, then one line.
    ps.addObjectArray("fpPrize", "BattlePrize", "fpPrizeNum");
    ps.add("refreshShop", 0);
}

GAME_REGISTER_RECORD(BattleDetailRe)
GAME_REGISTER_RECORD(ChapterDetailRe)
GAME_REGISTER_RECORD(DropInfo)
GAME_REGISTER_RECORD(DropBagInfo)
GAME_REGISTER_RECORD(IntoFightResp)
GAME_REGISTER_RECORD(BattlePrize)
GAME_REGISTER_RECORD(FightEndResp)

}  // namespace game
