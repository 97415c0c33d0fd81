#pragma once
// The game-server records of the fight life cycle every battle mode shares (start, into-fight,
// fight-end report and result, leaving, the count-down) and the player's stage progress
// around them (stage states, sweeps, chapter star boxes, attempt resets). Both sides' armies
// inside the into-fight reply are in FightArmyRecords.h. Big-endian; fields in wire order; a
// count field stands before its list and equals its length.
#include <cstdint>
#include <memory>
#include <string>

#include "net/MessageBody.h"
#include "net/records/FightArmyRecords.h"

namespace game {

class BattleDetailRe final : public MessageBody {
    GAME_RECORD(BattleDetailRe)
    GAME_FIELD(uint8_t, chapterType, ChapterType)
    GAME_FIELD(int16_t, chapterNo, ChapterNo)
    GAME_FIELD(int32_t, battleNo, BattleNo)
    GAME_FIELD(uint8_t, starNum, StarNum)          // 0 to 3; sweeping needs 3
    GAME_FIELD(uint8_t, showStory, ShowStory)      // story flag read when the stage starts
    GAME_FIELD(int32_t, canFightNum, CanFightNum)  // attempts left today
    GAME_FIELD(int64_t, fightTime, FightTime)      // not read by the client
    GAME_FIELD(uint8_t, goldNum, GoldNum)          // attempt resets bought so far
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ChapterDetailRe final : public MessageBody {
    GAME_RECORD(ChapterDetailRe)
    GAME_FIELD(uint8_t, chapterType, ChapterType)
    GAME_FIELD(int16_t, chapterNo, ChapterNo)
    GAME_FIELD(std::string, reserve, Reserve)  // boxes already taken, comma separated ("1,2")
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One deployed hero of a start request (also used by the mine requests).
class StartFightPosInfo final : public MessageBody {
    GAME_RECORD(StartFightPosInfo)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, heroId, HeroId)        // HeroDetailRe.heroId
    GAME_FIELD(uint8_t, deployPos, DeployPos)  // the main hero always at 1
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAA01, client -> game server: start a fight. Built only by PVEMsgSender.
class StartFightReq final : public MessageBody {
    GAME_RECORD(StartFightReq)
    GAME_FIELD(uint8_t, fightType, FightType)    // FightData.FightType number
    GAME_FIELD(uint8_t, isFight, IsFight)        // 0 from the arena and the campaign, else 1
    GAME_FIELD(std::string, defendStr, DefendStr)  // the mode parameter text ("1,1,10101")
    GAME_FIELD(int32_t, size, Size)
    GAME_FIELD(RecordList<StartFightPosInfo>, chgPosInfos, ChgPosInfos)  // may be empty
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAA02: only a refused start matters; the battle opens with IntoFightResp.
class StartFightResp final : public MessageBody {
    GAME_RECORD(StartFightResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One item of a drop bag.
class DropInfo final : public MessageBody {
    GAME_RECORD(DropInfo)
    GAME_FIELD(std::string, itemNo, ItemNo)  // item number, "money" or "exp"
    GAME_FIELD(int32_t, itemNum, ItemNum)
    GAME_FIELD(uint8_t, itemType, ItemType)  // 1 prop, 2 equipment, 3 magic item
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One drop bag a monster carries; a picked bag is reported back under its number.
class DropBagInfo final : public MessageBody {
    GAME_RECORD(DropBagInfo)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(int32_t, dropNum, DropNum)
    GAME_FIELD(RecordList<DropInfo>, drop, Drop)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAA07, game server -> client: the fight the server set up.
class IntoFightResp final : public MessageBody {
    GAME_RECORD(IntoFightResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, id, Id)  // the fight id, sent back as FightEndReq.fightId
    GAME_FIELD(std::string, mapType, MapType)  // unread
    GAME_FIELD(int32_t, fightType, FightType)  // selects the battle scene and mode controller
    GAME_FIELD(std::string, defendStr, DefendStr)
    GAME_FIELD(int32_t, sizeNum, SizeNum)
    GAME_FIELD(RecordList<FightSideData>, sizeList, SizeList)
    GAME_FIELD(int32_t, dropCount, DropCount)
    GAME_FIELD(RecordList<DropBagInfo>, dropList, DropList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One army's state at the end of a fight.
class ArmyFightingInfo final : public MessageBody {
    GAME_RECORD(ArmyFightingInfo)
    GAME_FIELD(int64_t, id, Id)  // armyId as a number ("NPC_" dropped for monsters)
    GAME_FIELD(std::string, NPCno, NPCno)
    GAME_FIELD(uint8_t, NPCtype, NPCtype)
    GAME_FIELD(uint8_t, sideId, SideId)  // ESide: 0 blue, 1 red
    GAME_FIELD(float, currentHp, CurrentHp)  // a fraction of full HP or absolute, by mode
    GAME_FIELD(float, currentMp, CurrentMp)
    GAME_FIELD(float, hurtOutPut, HurtOutPut)  // always 0
public:
    // The callers' spelling of the NPCtype setter.
    void setNPCType(uint8_t value) { setNPCtype(value); }
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAA09, client -> game server: the fight-end report, held for resending. Built only by
// PVEMsgSender. The form without drops writes dropCount 0 and no list.
class FightEndReq final : public MessageBody {
    GAME_RECORD(FightEndReq)
    GAME_FIELD(int32_t, fightArmyNum, FightArmyNum)
    GAME_FIELD(RecordList<ArmyFightingInfo>, armyFightingInfos, ArmyFightingInfos)
    GAME_FIELD(int64_t, fightId, FightId)  // IntoFightResp.id
    GAME_FIELD(int32_t, fightServerId, FightServerId)  // always 1
    GAME_FIELD(uint8_t, rt, Rt)                        // always 1
    GAME_FIELD(uint8_t, winSide, WinSide)              // 0 the blue side won, 1 otherwise
    GAME_FIELD(std::string, reserve, Reserve)          // mode text, mostly empty
    GAME_FIELD(int16_t, killNPCId, KillNPCId)          // the kill target's id, -1 for none
    GAME_FIELD(int32_t, threeKill, ThreeKill)          // team-battle counts, else 0
    GAME_FIELD(int32_t, killNum, KillNum)
    GAME_FIELD(int16_t, fightTime, FightTime)  // seconds, where the mode reports it
    GAME_FIELD(int32_t, dropCount, DropCount)
    GAME_FIELD(RecordList<DropBagInfo>, dropList, DropList)  // the picked bags
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One prize line, shared by the sweep, chapter-box, team-battle, campaign, gem, snatch and
// fight-server prize records.
class BattlePrize final : public MessageBody {
    GAME_RECORD(BattlePrize)
    GAME_FIELD(std::string, no, No)  // item number or a resource keyword ("money", "exp")
    GAME_FIELD(int32_t, num, Num)
    GAME_FIELD(uint8_t, itemType, ItemType)
    GAME_FIELD(uint8_t, sweep, Sweep)  // the repetition of a multiple sweep that won it
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAA06, game server -> client: the fight result.
class FightEndResp final : public MessageBody {
    GAME_RECORD(FightEndResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, fightType, FightType)  // selects the result screen
    GAME_FIELD(std::string, param, Param)      // mode text (campaign: the last fought battle)
    GAME_FIELD(std::string, starStr, StarStr)  // star result, comma separated
    GAME_FIELD(std::string, starNo, StarNo)    // star-condition numbers, comma separated
    GAME_FIELD(int32_t, prizeNum, PrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, prize, Prize)
    GAME_FIELD(int32_t, fpPrizeNum, FpPrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, fpPrize, FpPrize)  // the second prize list
    GAME_FIELD(int32_t, refreshShop, RefreshShop)          // shop notice flag for the city
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD117: the fight count-down began.
class FightTimeResp final : public MessageBody {
    GAME_RECORD(FightTimeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, fightTime, FightTime)  // unread
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD119: the fight was left.
class FightOutResp final : public MessageBody {
    GAME_RECORD(FightOutResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA511, client -> game server: have the server settle a stage without a fight.
class SweepReq final : public MessageBody {
    GAME_RECORD(SweepReq)
    GAME_FIELD(uint8_t, chapterType, ChapterType)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
    GAME_FIELD(int32_t, battleId, BattleId)  // the stage number
    GAME_FIELD(uint8_t, times, Times)        // 1 or 5
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA512, game server -> client.
class SweepResp final : public MessageBody {
    GAME_RECORD(SweepResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, prizeNum, PrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, prize, Prize)  // of all sweeps
    GAME_FIELD(uint8_t, chapterType, ChapterType)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
    GAME_FIELD(int32_t, battleNo, BattleNo)
    GAME_FIELD(int32_t, canFightNum, CanFightNum)  // attempts left after the sweep
    GAME_FIELD(int32_t, sweep, Sweep)              // sweeps done
    GAME_FIELD(int32_t, refreshShop, RefreshShop)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA505, client -> game server: take a chapter star box.
class GetPrizeReq final : public MessageBody {
    GAME_RECORD(GetPrizeReq)
    GAME_FIELD(uint8_t, chapterType, ChapterType)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
    GAME_FIELD(uint8_t, prizeNo, PrizeNo)  // the box, 1 to 3
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA506, game server -> client. The chapter's box state is written inline and always present.
class GetPrizeResp final : public MessageBody {
    GAME_RECORD(GetPrizeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, num, Num)
    GAME_FIELD(RecordList<BattlePrize>, list, List)  // the box's contents
    GAME_FIELD(std::shared_ptr<ChapterDetailRe>, chapterDetailRe, ChapterDetailRe)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD120, client -> game server: buy a reset of a stage's attempts.
class FightNumReq final : public MessageBody {
    GAME_RECORD(FightNumReq)
    GAME_FIELD(uint8_t, chapterType, ChapterType)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
    GAME_FIELD(int32_t, battleNo, BattleNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD121, game server -> client.
class FightNumResp final : public MessageBody {
    GAME_RECORD(FightNumResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, goldNum, GoldNum)  // into the stage's BattleDetailRe.goldNum
    GAME_FIELD(uint8_t, sourceType, SourceType)  // RoleData::UpdateSourceNum's type and change
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA517, unrequested: the complete new stage list.
class RefreshBattlesResp final : public MessageBody {
    GAME_RECORD(RefreshBattlesResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<BattleDetailRe>, list, List)
    GAME_FIELD(std::string, newBattle, NewBattle)  // the newly unlocked stage
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// The records below have no message id, sender or receiver in this client.

class QueryBattleDetailReq final : public MessageBody {
    GAME_RECORD(QueryBattleDetailReq)
    GAME_FIELD(uint8_t, chapterType, ChapterType)
    GAME_FIELD(int16_t, chapterNo, ChapterNo)
    GAME_FIELD(int32_t, battleNo, BattleNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Its wire ends with a list of stage prize states after prizeNum, whose element record this
// client does not define (its first wire entry names no field); the declaration stops at
// prizeNum until a message carries the reply.
class QueryBattleDetailResp final : public MessageBody {
    GAME_RECORD(QueryBattleDetailResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<BattleDetailRe>, list, List)
    GAME_FIELD(int32_t, prizeNum, PrizeNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// FightEndReq without threeKill and killNum.
class ServerFightEndReq final : public MessageBody {
    GAME_RECORD(ServerFightEndReq)
    GAME_FIELD(int32_t, fightArmyNum, FightArmyNum)
    GAME_FIELD(RecordList<ArmyFightingInfo>, armyFightingInfos, ArmyFightingInfos)
    GAME_FIELD(int64_t, fightId, FightId)
    GAME_FIELD(int32_t, fightServerId, FightServerId)
    GAME_FIELD(uint8_t, rt, Rt)
    GAME_FIELD(uint8_t, winSide, WinSide)
    GAME_FIELD(std::string, reserve, Reserve)
    GAME_FIELD(int16_t, killNPCId, KillNPCId)
    GAME_FIELD(int16_t, fightTime, FightTime)
    GAME_FIELD(int32_t, dropCount, DropCount)
    GAME_FIELD(RecordList<DropBagInfo>, dropList, DropList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
