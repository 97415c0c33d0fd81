/*
 * Builds the arena replies from the inside out: an army becomes a record with its skills, armies
 * become a side, and sides become the into-fight reply. Each call makes new records and keeps no
 * state. The end reply stands apart and sets just a result and the fight type.
 */
#include "peers/ArenaScripts.h"

#include "net/records/FightArmyRecords.h"

namespace peers::arena {

// Maximum and current HP both come from `hp`, so an army enters at full health. Level, stars,
// ranges, speeds and soldier figures are fixed here, so a test can vary only what Army holds.
std::shared_ptr<game::FightArmyDataInfo> ArmyRecord(const Army& a) {
    auto r = std::make_shared<game::FightArmyDataInfo>();
    r->setId(a.id);
    r->setHeroNo(a.heroNo);
    r->setDeployStatus(a.deploy);
    r->setGroup(a.group);
    r->setHeroLv(20);
    r->setStarNum(1);
    r->setHp(a.hp);
    r->setCurrHp(a.hp);
    r->setAttack(a.attack);
    r->setAd(a.ad);
    r->setMoveSpeed(5);
    r->setAttackRange(2);
    r->setLookRange(60);
    r->setAttackSpeed(1);
    r->setSoldierHp(600);
    r->setSoldierLevel(1);
    game::RecordList<game::HeroSkillDataInfo> skills;
    int32_t index = 1;
    for (int32_t ai : a.ais) {
        auto s = std::make_shared<game::HeroSkillDataInfo>();
        s->setIndex(index++);
        s->setHeroId(a.id);
        s->setSkillNo(31000101);
        s->setSkillLv(1);
        s->setAI(ai);
        s->setAIOrder(1);
        skills.push_back(s);
    }
    // The count is read before the list is moved away. An army with ais {10001} gets count 1 and
    // one skill at index 1; one with {} gets count 0 and an empty list.
    r->setSkillNum(static_cast<int32_t>(skills.size()));
    r->setHeroSkills(std::move(skills));
    return r;
}

std::shared_ptr<game::FightSideData> Side(int32_t sideId, const std::string& name, const std::vector<Army>& armies) {
    auto side = std::make_shared<game::FightSideData>();
    side->setSideId(sideId);
    side->setSideName(name);
    game::RecordList<game::FightArmyDataInfo> list;
    for (const Army& a : armies) list.push_back(ArmyRecord(a));
    side->setFightArmyNum(static_cast<int32_t>(list.size()));
    side->setArmyInfos(std::move(list));
    return side;
}

std::shared_ptr<game::IntoFightResp> IntoFightReply(int32_t fightType, const std::string& defendStr, int64_t fightId,
                                                    std::vector<std::shared_ptr<game::FightSideData>> sides) {
    auto r = std::make_shared<game::IntoFightResp>();
    r->setResult(1);
    r->setId(fightId);
    r->setFightType(fightType);
    r->setDefendStr(defendStr);
    r->setSizeNum(static_cast<int32_t>(sides.size()));
    r->setSizeList(game::RecordList<game::FightSideData>(sides.begin(), sides.end()));
    return r;
}

// Blue ids run on from `mainId`: 500 gives 500, 501 and 502. Keep `mainId` outside 8999 to 9003,
// or a blue id equals one of the red ids. Hero 35000002 stands on both sides, so a hero number
// does not identify an army here.
std::shared_ptr<game::IntoFightResp> TwoSidesReply(int32_t fightType, const std::string& defendStr, int64_t mainId,
                                                   int32_t mainNo) {
    return IntoFightReply(fightType, defendStr, 7001,
                          {Side(0, "", {{mainId, mainNo, 1, 0, 5000, 100, 0, {10001}},
                                        {mainId + 1, 35000001, 2, 0, 5000, 100, 0, {}},
                                        {mainId + 2, 35000002, 3, 0, 5000, 100, 0, {}}}),
                           Side(2, "敌将", {{9001, 30000001, 1, 0, 3000, 60, 0, {10001}},
                                            {9002, 30000003, 2, 0, 3000, 60, 0, {}},
                                            {9003, 35000002, 3, 0, 3000, 60, 0, {}}})});
}

std::shared_ptr<game::FightEndResp> EndReply(int32_t fightType) {
    auto r = std::make_shared<game::FightEndResp>();
    r->setResult(1);
    r->setFightType(fightType);
    return r;
}

}  // namespace peers::arena
