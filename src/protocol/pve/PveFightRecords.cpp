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

GAME_REGISTER_RECORD(BattleDetailRe)
GAME_REGISTER_RECORD(ChapterDetailRe)

}  // namespace game
