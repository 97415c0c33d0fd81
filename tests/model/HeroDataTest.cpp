// The hero roster's questions and the soldier levels.
#include <gtest/gtest.h>

#include "model/HeroData.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"

namespace game::hero_data_test {
namespace {

// Builds a hero whose other values follow from the id, so expected results can be read off the
// call: Hero(5, 1) has number 1005, level 50 and deploy status 1, the status of the main hero. The
// id is set on both the detail and its inner record.
std::shared_ptr<HeroDetailRe> Hero(int32_t heroId, int16_t deployStatus, int32_t fightValue = 0) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(heroId);
    info->setHeroNo(1000 + heroId);
    info->setDeployStatus(deployStatus);
    info->setHeroLevel(static_cast<int16_t>(heroId * 10));
    info->setFightValue(fightValue);
    auto detail = std::make_shared<HeroDetailRe>();
    detail->setHeroId(heroId);
    detail->setHeroInfo(info);
    return detail;
}

std::shared_ptr<FightDeployRe> Deploy(int32_t heroId, uint8_t pos) {
    return std::make_shared<FightDeployRe>(heroId, pos);
}

class HeroDataTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Clear empties only the hero map, so the deploy list and the remembered level are reset
    // separately. The list goes back to nullopt, meaning never set, which is a different state
    // from an empty list.
    static void Reset() {
        HeroData::Instance().Clear();
        HeroData::Instance().set_FightHeros(std::nullopt);
        HeroData::Instance().set_PreMainHeroLv(1);
    }
    // Heroes are keyed by id, and the order of the Add calls matters to the tests that check map
    // order.
    void Add(std::shared_ptr<HeroDetailRe> hero) { roster.GetHeroDic().Add(hero->getHeroId(), hero); }
    HeroData& roster = HeroData::Instance();
};

// The statuses are 2 and 0, so nobody has status 1. The level then reads as 0, which is why a
// required level of 0 is still met while 1 is not.
TEST_F(HeroDataTest, WithoutAMainHeroTheMainHeroQueriesAnswerNothing) {
    Add(Hero(3, 2));
    Add(Hero(4, 0));
    EXPECT_FALSE(roster.GetMainHeroInfo());
    EXPECT_FALSE(roster.GetMainHeroInfoRe());
    EXPECT_EQ(roster.GetMainHeroLevel(), 0);
    EXPECT_EQ(roster.GetMainHeroNo(), 0);
    EXPECT_FALSE(roster.CheckHeroLevel(1));
    EXPECT_TRUE(roster.CheckHeroLevel(0));
    EXPECT_EQ(roster.GetFormationHeroDic().Count(), 0);
}

TEST_F(HeroDataTest, LookupsFindOwnedHeroesAndTheirEquipment) {
    auto main = Hero(5, 1);
    auto equipInfo = std::make_shared<EquipInfoRe>();
    equipInfo->setEquipNo(3600101);
    auto equip = std::make_shared<EquipDetailRe>();
    equip->setEquipId(7001);
    equip->setEquipInfo(equipInfo);
    main->setEquipList({equip});
    // Added ahead of the main hero, so the main hero has to be found by its status and not by
    // being first in the map.
    Add(Hero(9, 0));
    Add(main);
    EXPECT_EQ(roster.GetMainHeroInfo(), main);
    EXPECT_EQ(roster.GetMainHeroLevel(), 50);
    EXPECT_EQ(roster.GetMainHeroNo(), 1005);
    EXPECT_TRUE(roster.CheckHeroLevel(50));
    EXPECT_FALSE(roster.CheckHeroLevel(51));
    EXPECT_EQ(roster.GetHeroByHeroNo(1009)->getHeroId(), 9);
    EXPECT_FALSE(roster.GetHeroByHeroNo(1010));
    EXPECT_TRUE(roster.isExistHero(9));
    EXPECT_FALSE(roster.GetHeroInfoRe(10));
    EXPECT_EQ(roster.getEquipDetailReById(7001, 5), equip);
    EXPECT_EQ(roster.GetEquipNoById(7001, 5), 3600101);
    // An unknown equipment id gives 0, and so does a known id asked of a hero who does not wear
    // it.
    EXPECT_EQ(roster.GetEquipNoById(7002, 5), 0);
    EXPECT_EQ(roster.GetEquipNoById(7001, 9), 0);
    EXPECT_FALSE(HeroData::getEquipDetail(nullptr, 7001));
}

TEST_F(HeroDataTest, AnEmptyFormationIsTheMainHeroAlone) {
    Add(Hero(1, 1));
    Add(Hero(2, 2));
    Add(Hero(3, 3));
    // Runs once with the deploy list never set and once with it set but empty; both must give the
    // same answer.
    for (bool set : {false, true}) {
        SCOPED_TRACE(set);
        if (set) roster.set_FightHeros(HeroData::FightDeployList{});
        EXPECT_TRUE(roster.GetFightHeros().empty());
        auto dic = roster.GetFormationHeroDic();
        ASSERT_EQ(dic.Count(), 1);
        EXPECT_EQ(dic.GetByKey(1), roster.GetMainHeroInfo());
    }
}

TEST_F(HeroDataTest, FormationKeepsAMissingHeroAsNullAndTheFightValueSkipsIt) {
    Add(Hero(1, 1, 1000));
    Add(Hero(2, 2, 200));
    Add(Hero(6, 6, 50000));  // a companion: listed, not counted
    // Hero 42 is not in the roster. The plain list keeps its place as a null at index 1, so
    // callers must check entries before using them.
    roster.set_FightHeros(HeroData::FightDeployList{Deploy(1, 1), Deploy(42, 3), Deploy(2, 2), Deploy(6, 6)});

    auto heroes = roster.GetFightHeros();
    ASSERT_EQ(heroes.size(), 4u);
    EXPECT_EQ(heroes[0]->getHeroId(), 1);
    EXPECT_FALSE(heroes[1]);
    EXPECT_EQ(heroes[2]->getHeroId(), 2);
    // Positions 1, 3 and 2 count, including the null of hero 42; position 6 is left out.
    EXPECT_EQ(roster.GetFightHerosFromOneToFive().size(), 3u);
    // 1000 + 200: the null entry adds nothing and the 50000 at position 6 is ignored.
    EXPECT_EQ(roster.GetAllFightHeroFightValue(), 1200);

    auto dic = roster.GetFormationHeroDic();
    // Unlike the list, the dictionary drops hero 42: there is no key 3, and hero 2 moves up to
    // index 1.
    EXPECT_EQ(dic.Count(), 3);
    EXPECT_EQ(dic.GetByIndex(0)->getHeroId(), 1);
    EXPECT_EQ(dic.GetByIndex(1)->getHeroId(), 2);
    EXPECT_EQ(dic.GetByKey(6)->getHeroId(), 6);
    EXPECT_FALSE(dic.ContainsKey(3));

    ASSERT_EQ(roster.GetFetterHeroList().size(), 1u);
    EXPECT_EQ(roster.GetFetterHeroList()[0]->getHeroId(), 6);
    EXPECT_EQ(roster.GetAllFightHeroList().size(), 3u);
}

TEST_F(HeroDataTest, SetHeroPositionAppliesTheChangeAndLeavesTheUnmatchedEntries) {
    Add(Hero(9, 0));
    Add(Hero(1, 1));
    Add(Hero(7, 2));
    Add(Hero(4, 4));
    // Hero 7 leaves the formation, hero 9 enters at 3, and hero 55 is not owned. Heroes 1 and 4
    // are not mentioned and keep their positions.
    HeroData::FightDeployList change{Deploy(7, 0), Deploy(55, 5), Deploy(9, 3)};
    roster.SetHeroPosition(change);

    EXPECT_EQ(roster.GetHeroInfoRe(7)->getDeployStatus(), 0);
    EXPECT_EQ(roster.GetHeroInfoRe(9)->getDeployStatus(), 3);
    EXPECT_EQ(roster.GetHeroInfoRe(4)->getDeployStatus(), 4);
    ASSERT_TRUE(roster.get_FightHeros());
    const auto& fight = *roster.get_FightHeros();
    // The deploy list is rebuilt from the heroes whose status is not 0, so hero 7 is gone from it.
    ASSERT_EQ(fight.size(), 3u);  // map order: 9, 1, 4
    EXPECT_EQ(fight[0]->getHeroId(), 9);
    EXPECT_EQ(fight[0]->getDeployPos(), 3);
    EXPECT_EQ(fight[1]->getHeroId(), 1);
    EXPECT_EQ(fight[1]->getDeployPos(), 1);
    EXPECT_EQ(fight[2]->getHeroId(), 4);
    // The call edits the caller's list: applied entries are removed and only the one without an
    // owned hero remains.
    ASSERT_EQ(change.size(), 1u);
    EXPECT_EQ(change[0]->getHeroId(), 55);
}

TEST_F(HeroDataTest, ClearEmptiesTheMapOnly) {
    Add(Hero(1, 1));
    roster.set_FightHeros(HeroData::FightDeployList{Deploy(1, 1)});
    roster.set_PreMainHeroLv(17);
    roster.Clear();
    EXPECT_EQ(roster.GetHeroDic().Count(), 0);
    ASSERT_TRUE(roster.get_FightHeros());
    // The deploy list still names hero 1 although the map no longer holds it, so code that runs
    // after Clear can meet entries without a hero.
    EXPECT_EQ(roster.get_FightHeros()->size(), 1u);
    EXPECT_EQ(roster.get_PreMainHeroLv(), 17);
}

TEST(SoldierData, StepsAndLevels) {
    // The samples sit around the step borders: 19 gives 1 and 20 gives 2, 49 gives 4 and 50 gives
    // 5. Levels of 0 and below also end in step 5.
    const std::pair<int32_t, int> steps[] = {{1, 1},  {19, 1}, {20, 2}, {39, 3},
                                             {49, 4}, {50, 5}, {0, 5},  {-1, 5}};
    for (auto [level, step] : steps) EXPECT_EQ(SoldierData::GetSoldierStep(level), step) << level;

    SoldierData& soldiers = SoldierData::Instance();
    // This test has no fixture, so it empties the shared soldier levels itself before and after
    // use.
    soldiers.Clear();
    EXPECT_EQ(soldiers.GetSoldierLevel(3), 0);
    soldiers.SetSoldierLevel(3, 7);
    // A second set for the same soldier type replaces the first; a type without an entry reads as
    // 0.
    soldiers.SetSoldierLevel(3, 9);
    EXPECT_EQ(soldiers.GetSoldierLevel(3), 9);
    soldiers.Clear();
    EXPECT_EQ(soldiers.GetSoldierLevel(3), 0);
}

}  // namespace
}  // namespace game::hero_data_test
