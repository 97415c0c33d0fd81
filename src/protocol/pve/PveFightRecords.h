#pragma once
// Stage and chapter records of the campaign: one stage's state for the player and a
// chapter's box state (both also carried by the role detail reply). Big-endian.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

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

}  // namespace game
