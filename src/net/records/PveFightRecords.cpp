/*
 * Each setSequnce here lists its record's fields by name, in the order they travel on the wire.
 * The names are text and must match the fields the header declares; the calls carry no width, so
 * chapterNo is listed the same way where it is an int16_t and where it is an int32_t. A list is
 * tied to its length by naming the count field, which is added before it. The registrations at the
 * end take in the records sent as whole messages and also those that occur only as elements of
 * others.
 */
#include "net/records/PveFightRecords.h"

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

// The boxes taken travel as one text, not as a counted list: with boxes 1 and 2 taken, reserve is
// "1,2" and no length field goes with it.
void ChapterDetailRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("chapterType", 0);
    ps.add("chapterNo", 0);
    ps.addString("reserve", "flashCode", 0);
}

void StartFightPosInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("heroId", 0);
    ps.add("deployPos", 0);
}

// With two heroes deployed, size is 2 and two StartFightPosInfo records follow it; with none, size
// is 0 and the message ends there.
void StartFightReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightType", 0);
    ps.add("isFight", 0);
    ps.addString("defendStr", "flashCode", 0);
    ps.add("size", 0);
    ps.addObjectArray("chgPosInfos", "StartFightPosInfo", "size");
}

void StartFightResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void DropInfo::setSequnce(ProtocolSequence& ps) const {
    ps.addString("itemNo", "flashCode", 0);
    ps.add("itemNum", 0);
    ps.add("itemType", 0);
}

// Bags nest one counted list in another: a message with dropCount 1 whose bag has dropNum 2
// carries one DropBagInfo holding two DropInfo records.
void DropBagInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("dropNum", 0);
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
    ps.addObjectArray("dropList", "DropBagInfo", "dropCount");
}

void ArmyFightingInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("id", 0);
    // The capitals belong to the field names, so these two entries keep NPCno and NPCtype;
    // setNPCType in the header is only another spelling of a setter.
    ps.addString("NPCno", "flashCode", 0);
    ps.add("NPCtype", 0);
    ps.add("sideId", 0);
    ps.add("currentHp", 0);
    ps.add("currentMp", 0);
    ps.add("hurtOutPut", 0);
}

// The armies come first, so the position of everything from fightId on depends on how many there
// are.
void FightEndReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightArmyNum", 0);
    ps.addObjectArray("armyFightingInfos", "ArmyFightingInfo", "fightArmyNum");
    ps.add("fightId", 0);
    ps.add("fightServerId", 0);
    ps.add("rt", 0);
    ps.add("winSide", 0);
    ps.addString("reserve", "flashCode", 0);
    ps.add("killNPCId", 0);
    ps.add("threeKill", 0);
    ps.add("killNum", 0);
    ps.add("fightTime", 0);
    ps.add("dropCount", 0);
    ps.addObjectArray("dropList", "DropBagInfo", "dropCount");
}

void BattlePrize::setSequnce(ProtocolSequence& ps) const {
    ps.addString("no", "flashCode", 0);
    ps.add("num", 0);
    ps.add("itemType", 0);
    ps.add("sweep", 0);
}

// prize and fpPrize hold the same element type, so only their order and their own counts tell them
// apart: prizeNum 2 and fpPrizeNum 1 mean two lines for the first list and one for the second.
void FightEndResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("fightType", 0);
    ps.addString("param", "flashCode", 0);
    ps.addString("starStr", "flashCode", 0);
    ps.addString("starNo", "flashCode", 0);
    ps.add("prizeNum", 0);
    ps.addObjectArray("prize", "BattlePrize", "prizeNum");
    ps.add("fpPrizeNum", 0);
    ps.addObjectArray("fpPrize", "BattlePrize", "fpPrizeNum");
    ps.add("refreshShop", 0);
}

void FightTimeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("fightTime", 0);
}

void FightOutResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

// The stage number is called battleId here and battleNo in the reply.
void SweepReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("chapterType", 0);
    ps.add("chapterNo", 0);
    ps.add("battleId", 0);
    ps.add("times", 0);
}

void SweepResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("prizeNum", 0);
    ps.addObjectArray("prize", "BattlePrize", "prizeNum");
    ps.add("chapterType", 0);
    ps.add("chapterNo", 0);
    ps.add("battleNo", 0);
    ps.add("canFightNum", 0);
    // This is the number of sweeps done, whereas the sweep inside each BattlePrize says which
    // repetition won that line.
    ps.add("sweep", 0);
    ps.add("refreshShop", 0);
}

void GetPrizeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("chapterType", 0);
    ps.add("chapterNo", 0);
    ps.add("prizeNo", 0);
}

void GetPrizeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("num", 0);
    // The count is called num in this reply, not prizeNum as in SweepResp, and the third argument
    // has to follow that name.
    ps.addObjectArray("list", "BattlePrize", "num");
    // A single nested record has no count, and no flag is listed before it that could mark it as
    // absent.
    ps.addObject("chapterDetailRe", "ChapterDetailRe");
}

void FightNumReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("chapterType", 0);
    ps.add("chapterNo", 0);
    ps.add("battleNo", 0);
}

// The reply names no chapter or stage, so whoever handles it must still know which stage the
// request was for.
void FightNumResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("goldNum", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void RefreshBattlesResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "BattleDetailRe", "count");
    ps.addString("newBattle", "flashCode", 0);
}

void QueryBattleDetailReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("chapterType", 0);
    ps.add("chapterNo", 0);
    ps.add("battleNo", 0);
}

void QueryBattleDetailResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "BattleDetailRe", "count");
    ps.add("prizeNum", 0);
}

// After killNPCId comes fightTime at once, while FightEndReq has two int32_t fields between them,
// so the two layouts cannot stand in for each other.
void ServerFightEndReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightArmyNum", 0);
    ps.addObjectArray("armyFightingInfos", "ArmyFightingInfo", "fightArmyNum");
    ps.add("fightId", 0);
    ps.add("fightServerId", 0);
    ps.add("rt", 0);
    ps.add("winSide", 0);
    ps.addString("reserve", "flashCode", 0);
    ps.add("killNPCId", 0);
    ps.add("fightTime", 0);
    ps.add("dropCount", 0);
    ps.addObjectArray("dropList", "DropBagInfo", "dropCount");
}

// Every record defined above has its line here, including elements such as DropInfo that other
// records name as text.
GAME_REGISTER_RECORD(BattleDetailRe)
GAME_REGISTER_RECORD(ChapterDetailRe)
GAME_REGISTER_RECORD(StartFightPosInfo)
GAME_REGISTER_RECORD(StartFightReq)
GAME_REGISTER_RECORD(StartFightResp)
GAME_REGISTER_RECORD(DropInfo)
GAME_REGISTER_RECORD(DropBagInfo)
GAME_REGISTER_RECORD(IntoFightResp)
GAME_REGISTER_RECORD(ArmyFightingInfo)
GAME_REGISTER_RECORD(FightEndReq)
GAME_REGISTER_RECORD(BattlePrize)
GAME_REGISTER_RECORD(FightEndResp)
GAME_REGISTER_RECORD(FightTimeResp)
GAME_REGISTER_RECORD(FightOutResp)
GAME_REGISTER_RECORD(SweepReq)
GAME_REGISTER_RECORD(SweepResp)
GAME_REGISTER_RECORD(GetPrizeReq)
GAME_REGISTER_RECORD(GetPrizeResp)
GAME_REGISTER_RECORD(FightNumReq)
GAME_REGISTER_RECORD(FightNumResp)
GAME_REGISTER_RECORD(RefreshBattlesResp)
GAME_REGISTER_RECORD(QueryBattleDetailReq)
GAME_REGISTER_RECORD(QueryBattleDetailResp)
GAME_REGISTER_RECORD(ServerFightEndReq)

}  // namespace game
