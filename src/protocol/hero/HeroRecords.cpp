/*
 * Gives three hero records their field sequence and registers each class, the nested ones under
 * the names that HeroDetailRe refers to as text.
 */
#include "protocol/hero/HeroRecords.h"

namespace game {

void HeroInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("heroNo", 0);
    ps.add("deployStatus", 0);
    ps.add("heroLevel", 0);
    ps.add("heroExp", 0);
    ps.add("intimacyLevel", 0);
    ps.add("intimacyValue", 0);
    ps.add("quality", 0);
    ps.add("heroStar", 0);
    ps.add("fightValue", 0);
}

void HeroSkillRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("skillNo", 0);
    ps.add("skillLevel", 0);
}

void HeroDetailRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.addObject("heroInfo", "HeroInfoRe");
    ps.add("skillCount", 0);
    // The third argument names the count field, which is added ahead of its list; each such pair
    // must keep this order and spelling.
    ps.addObjectArray("skillList", "HeroSkillRe", "skillCount");
    ps.add("equipCount", 0);
    ps.addObjectArray("equipList", "EquipDetailRe", "equipCount");
}

GAME_REGISTER_RECORD(HeroInfoRe)
GAME_REGISTER_RECORD(HeroSkillRe)
GAME_REGISTER_RECORD(HeroDetailRe)

}  // namespace game
