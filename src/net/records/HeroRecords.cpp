#include "net/records/HeroRecords.h"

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
    ps.addObjectArray("skillList", "HeroSkillRe", "skillCount");
    ps.add("equipCount", 0);
    ps.addObjectArray("equipList", "EquipDetailRe", "equipCount");
}

void HeroPropertyRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("force", 0);
    ps.add("wit", 0);
    ps.add("troops", 0);
    ps.add("hp", 0);
    ps.add("ad", 0);
    ps.add("attack", 0);
    ps.add("magicAttack", 0);
    ps.add("crit", 0);
    ps.add("critAvo", 0);
    ps.add("skillCrit", 0);
    ps.add("skillCritAvo", 0);
    ps.add("ignorAttackAvo", 0);
    ps.add("ignorMagicAvo", 0);
    ps.add("miss", 0);
    ps.add("hit", 0);
    ps.add("moveSpeed", 0);
    ps.add("cutCD", 0);
    ps.add("hpBack", 0);
    ps.add("cureUp", 0);
    ps.add("attackSpeed", 0);
    ps.add("attackDef", 0);
    ps.add("magicDef", 0);
    ps.add("attackRange", 0);
    ps.add("radius", 0);
    ps.add("lookRange", 0);
    ps.add("bulletSpeed", 0);
}

GAME_REGISTER_RECORD(HeroInfoRe)
GAME_REGISTER_RECORD(HeroSkillRe)
GAME_REGISTER_RECORD(HeroDetailRe)
GAME_REGISTER_RECORD(HeroPropertyRe)

}  // namespace game
