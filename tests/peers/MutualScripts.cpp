/*
 * Builds opponent replies from plain values. Opponent fills the complete reply, the three samples
 * call it with fixed teams, and Refused makes one that carries a result and no opponent.
 */
#include "peers/MutualScripts.h"

#include "net/records/ArenaRecords.h"

namespace peers::mutual {

std::shared_ptr<game::AttackAnotherMatchResp> Opponent(int32_t roleId, const std::string& name, int32_t level,
                                                      int32_t fightValue, const std::vector<Hero>& heroes,
                                                      uint8_t remainTime) {
    auto r = std::make_shared<game::AttackAnotherMatchResp>();
    r->setResult(1);
    r->setRemainTime(remainTime);
    r->setSideRoleId(roleId);
    r->setSideRoleName(name);
    r->setSildeRoleLevel(level);
    r->setSideRoleFightValue(fightValue);
    game::RecordList<game::FightDeployDetailRe> list;
    for (size_t k = 0; k < heroes.size(); ++k) {
        auto h = std::make_shared<game::FightDeployDetailRe>();
        h->setHeroNo(heroes[k].heroNo);
        // List order decides the slot: entry 0 stands at 1, entry 5 at 6.
        h->setDeployPos(static_cast<uint8_t>(k + 1));
        h->setHeroLevel(heroes[k].level);
        h->setFightValue(heroes[k].fightValue);
        h->setQuality(heroes[k].quality);
        h->setStar(heroes[k].star);
        list.push_back(h);
    }
    r->setMatchHeroListSize(static_cast<int32_t>(list.size()));
    r->setMatchHeroList(std::move(list));
    return r;
}

std::shared_ptr<game::AttackAnotherMatchResp> Refused(int32_t result) {
    auto r = std::make_shared<game::AttackAnotherMatchResp>();
    r->setResult(result);
    return r;
}

std::shared_ptr<game::AttackAnotherMatchResp> FiveHeroes() {
    // The main hero is listed second and so stands in slot 2. The role's fight value is given on
    // its own, not summed: the six heroes add up to 9000, not 9876. Quality and star stay at 0.
    return Opponent(88, "Rival", 40, 9876,
                    {{35000001, 31, 1000}, {30000002, 40, 4000}, {35000002, 32, 1000}, {35000021, 33, 1000},
                     {35000022, 34, 1000}, {35000023, 35, 1000}});
}

std::shared_ptr<game::AttackAnotherMatchResp> ThreeHeroes() {
    return Opponent(89, "Trio", 30, 3000, {{35000001, 31, 1000}, {35000002, 32, 1000}, {35000021, 33, 1000}});
}

std::shared_ptr<game::AttackAnotherMatchResp> NoHeroes() {
    // Still result 1, with list size 0, which sets an empty team apart from a refusal.
    return Opponent(90, "Empty", 20, 123, {});
}

}  // namespace peers::mutual
