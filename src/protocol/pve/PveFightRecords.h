#pragma once
// Stage and chapter records of the campaign: one stage's state for the player and a
// chapter's box state (both also carried by the role detail reply); the reply that opens a
// fight with its drop bags, and the fight's result with its prizes. Big-endian.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "protocol/fight/FightArmyRecords.h"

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

// One item of a drop bag.
class DropInfo final : public MessageBody {
    GAME_RECORD(DropInfo)
    GAME_FIELD(std::string, itemNo, ItemNo)
    GAME_FIELD(int32_t, itemNum, ItemNum)
    GAME_FIELD(uint8_t, itemType, ItemType)  // item kind for the icon and tip
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One drop bag a monster of the fight carries.
class DropBagInfo final : public MessageBody {
    GAME_RECORD(DropBagInfo)
    GAME_FIELD(int32_t, no, No)  // a picked bag is reported back under it
    GAME_FIELD(int32_t, dropNum, DropNum)
    GAME_FIELD(RecordList<DropInfo>, drop, Drop)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// The fight the server set up (0xAA07).
class IntoFightResp final : public MessageBody {
    GAME_RECORD(IntoFightResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, id, Id)  // sent back as the fight-end report's fightId
    GAME_FIELD(std::string, mapType, MapType)
    GAME_FIELD(int32_t, fightType, FightType)
    GAME_FIELD(std::string, defendStr, DefendStr)  // the mode parameter text
    GAME_FIELD(int32_t, sizeNum, SizeNum)
    GAME_FIELD(RecordList<FightSideData>, sizeList, SizeList)
    GAME_FIELD(int32_t, dropCount, DropCount)
    GAME_FIELD(RecordList<DropBagInfo>, dropList, DropList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One prize line.
class BattlePrize final : public MessageBody {
    GAME_RECORD(BattlePrize)
    GAME_FIELD(std::string, no, No)  // item number or a resource keyword ("money", "exp" ...)
    GAME_FIELD(int32_t, num, Num)
    GAME_FIELD(uint8_t, itemType, ItemType)
    GAME_FIELD(uint8_t, sweep, Sweep)  // the repetition of a multiple sweep that won it
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// The result of a fight (0xAA06).
class FightEndResp final : public MessageBody {
    GAME_RECORD(FightEndResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, fightType, FightType)
    GAME_FIELD(std::string, param, Param)
    GAME_FIELD(std::string, starStr, StarStr)
    GAME_FIELD(std::string, starNo, StarNo)
    GAME_FIELD(int32_t, prizeNum, PrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, prize, Prize)
    GAME_FIELD(int32_t, fpPrizeNum, FpPrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, fpPrize, FpPrize)
    GAME_FIELD(int32_t, refreshShop, RefreshShop)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
