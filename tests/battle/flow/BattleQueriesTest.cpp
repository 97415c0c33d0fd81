// The registry's spatial questions (target search, shapes, free spots, boxes) and its army
// rules for clones, automatic skill release and a fallen ally's lent skills, on "TestBattle".
#include <cmath>
#include <memory>

#include "BattleSceneFixture.h"
#include "battle/units/Graph.h"
#include "features/stages/PassManager.h"

namespace battle_queries_test {

namespace {

using namespace battletest;
using engine::Vector3;
using game::BattleWarriors;
using game::ESide;

// These tests fill a registry of their own and leave the one inside the scene's FightMain alone.
// The scene is still entered first, so the battle's singletons and tables are in place when armies
// are loaded.
class Queries : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        // The base fixture loads the Base, skill and AI tables. The hero skill table is extra and
        // is what the automatic release test looks its AI numbers up in.
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadHeroSkillInfo());
    }
    struct Spec {
        const char* line;
        Vector3 at;
        bool main = false;
    };
    Warrior* Put(const Spec& s) {
        WarriorData d = WarriorData::Parse(s.line);
        d.isMain = s.main;
        // These ranges replace whatever the parsed line gave, and the distances in the tests are
        // chosen against them: sight 8, attack from 1 to 4.
        d.lookRange = 8;
        d.attackRange = 4;
        d.minAttackRange = 1;
        d.spawnPosition = s.at;
        return registry_->loadWarriors(d, s.at, engine::Quaternion(), false);  // facing +z
    }
    // A test may replace this with a new registry, which drops the armies of the previous case.
    // Warrior pointers from the old one must not be used after that.
    std::unique_ptr<BattleWarriors> registry_ = std::make_unique<BattleWarriors>();
};

// A point at distance d from (4, 0, 4) at angle a (degrees) from +z, towards +x.
Vector3 At(float d, float a) {
    // The point (4, 0, 4) is where the searching army stands, facing +z, so angle 0 is straight
    // ahead of it. At(2, 0) gives (4, 0, 6) and At(3, 90) gives (7, 0, 4).
    float r = a * engine::Mathf::Deg2Rad;
    return Vector3(4 + d * std::sin(r), 0, 4 + d * std::cos(r));
}

TEST_F(Queries, TheTargetIsTheSmallestAngleInRangeElseTheNearest) {
    // With attack range 1 to 4, enemies at distance 2 and 40 degrees and at 3.5 and 10 degrees are
    // both in range, so the angle decides and index 1 wins. At distances 6 and 5 neither is in
    // range, so 5 wins despite its 100 degrees. In the minimum range case the enemy at exactly 1
    // must count as in range, or the one at 0.5 would win as the nearest.
    struct Case {
        const char* name;
        bool automatic;
        std::vector<Vector3> enemies;
        int expected;  // index into enemies, -1 none
    } cases[] = {
        {"all beyond sight, manual", false, {At(9, 0), At(12, 0)}, -1},
        {"all beyond sight, automatic", true, {At(12, 0), At(9, 30)}, 1},
        {"10 and 40 degrees in range: the smaller angle though farther", false, {At(2, 40), At(3.5f, 10)}, 1},
        {"none in range: the nearest whatever its angle", false, {At(6, 0), At(5, 100)}, 1},
        {"exactly at the attack range", false, {Vector3(8, 0, 4), Vector3(4, 0, 8.5f)}, 0},
        {"exactly at the minimum range", false, {Vector3(5, 0, 4), Vector3(4, 0, 4.5f)}, 0},
        {"an in-range candidate beats a nearer one out of range", false, {At(0.5f, 0), At(3, 90)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enemies of an earlier case would still be candidates, so every case starts with an empty
        // registry.
        registry_ = std::make_unique<BattleWarriors>();
        Warrior* source = Put({"blue 1 2 1 20001 -", Vector3(4, 0, 4)});
        // Automatic control lets the search go past the sight range of 8: with enemies at 12 and 9
        // it returns the one at 9, where a manual army gets none.
        source->getTroops()->Auto = c.automatic;
        std::vector<Warrior*> enemies;
        for (size_t i = 0; i < c.enemies.size(); ++i)
            enemies.push_back(Put({"red 2 2 1 20001 -", c.enemies[i]}));
        Warrior* got = registry_->searchAttackTarget(source);
        EXPECT_EQ(got, c.expected < 0 ? nullptr : enemies[static_cast<size_t>(c.expected)]);
        // This is read after the search and is set even when the search returns null, as in the
        // first case. It follows the order of registration and not the distance: in the second
        // case it is the enemy at 9, although the other stands at 12.
        EXPECT_EQ(source->getFartherTargetWarrior(), enemies.back());  // the last within 80 m
    }
}

TEST_F(Queries, AChestIsOnlyTheTargetOfAMainArmy) {
    Warrior* soldier = Put({"blue 1 2 1 20001 -", Vector3(4, 0, 4)});
    Warrior* main = Put({"blue 3 2 1 20001 -", Vector3(4, 0, 4), true});
    Warrior* chest = Put({"red 2 16 0 20001 -", At(2, 0)});
    // Both blue armies stand on the same point with the same ranges, and the chest is 2 m ahead of
    // them, so the main flag is what makes the two answers differ.
    EXPECT_EQ(registry_->searchAttackTarget(soldier), nullptr);
    EXPECT_EQ(registry_->searchAttackTarget(main), chest);
}

TEST_F(Queries, AShapeQueryOverBothSidesTakesTheArmiesInsideAndChangesNoList) {
    Warrior* blueIn = Put({"blue 1 2 1 20001 -", Vector3(4, 0, 4)});
    Put({"blue 2 2 1 20001 -", Vector3(15, 0, 4)});
    Warrior* redIn = Put({"red 3 2 1 20001 -", Vector3(5, 0, 5)});
    Warrior* tower = Put({"red 4 8 0 20001 -", Vector3(4, 0, 5)});  // skills do not hit it
    // The red army is about 1.41 from the centre and so inside the radius of 3, while the second
    // blue army at distance 11 is outside.
    game::Circular around(Vector3(4, 0, 4), 3);
    auto first = registry_->findWarriorInGraph(around, ESide::SIDE_None, 0, 0, -1);
    // The query is repeated because a search over both sides that joined one side's list onto the
    // other's would show up here as extra armies, and in the blue count below.
    auto second = registry_->findWarriorInGraph(around, ESide::SIDE_None, 0, 0, -1);
    EXPECT_EQ(first, (std::vector<Warrior*>{blueIn, redIn}));
    EXPECT_EQ(second, first);
    EXPECT_EQ(registry_->getBlueWarriorList().size(), 2u);
    EXPECT_EQ(registry_->findWarriorInGraph(around, ESide::SIDE_Red, 0, 0, -1), std::vector<Warrior*>{redIn});
    EXPECT_EQ(registry_->findWarriorInGraph(around, ESide::SIDE_None, 1, 0, -1).size(), 0u);  // no leader
    EXPECT_EQ(registry_->findWarriorInGraph(around, ESide::SIDE_None, 0, 0, 1).size(), 0u);   // sex -1 here
    // The second vector is the full size, so the box runs from 2 to 6 in x and z and from -1 to 1
    // in y. Unlike the shape query, the box query also returns the tower.
    engine::Bounds box(Vector3(4, 0, 4), Vector3(4, 2, 4));
    EXPECT_EQ(registry_->findWarriorInBounds(box, ESide::SIDE_Red), (std::vector<Warrior*>{redIn, tower}));
    EXPECT_TRUE(BattleWarriors::inBounds(Vector3(6, 1, 2), box));  // on the edges
    EXPECT_FALSE(BattleWarriors::inBounds(Vector3(6.01f, 0, 4), box));
}

TEST_F(Queries, MainArmiesNeverBlockAFreeSpotAndStandingOnesDo) {
    Warrior* target = Put({"red 1 2 1 20001 -", Vector3(14, 0, 15)});
    Put({"blue 2 2 1 20001 -", Vector3(14, 0, 15), true});
    // The circle is centred on the target's own position, yet neither the target nor the main army
    // on the same point counts as an occupant.
    EXPECT_FALSE(registry_->isExistWarriorInGraph(target, game::Circular(Vector3(14, 0, 15), 1)));  // itself, main
    EXPECT_TRUE(registry_->isExistUnblockPoint(target, 1));  // the first spot already
    // This army differs from the previous blue one in not being main, which is enough to turn both
    // answers round.
    Put({"blue 3 2 1 20001 -", Vector3(14, 0, 15)});
    EXPECT_TRUE(registry_->isExistWarriorInGraph(target, game::Circular(Vector3(14, 0, 15), 1)));
    EXPECT_FALSE(registry_->isExistUnblockPoint(target, 1));  // every spot within 3 m of it
    // The same blocker no longer matters at 4, because spots that far out are clear of it.
    EXPECT_TRUE(registry_->isExistUnblockPoint(target, 4));
}

TEST_F(Queries, AHalfHpCloneHasThatHalfAsFullHpAndStrongerAttacks) {
    WarriorData d = WarriorData::Parse("blue 5 2 1 20001 -");
    d.hp = 1000;
    d.curHp = 500;
    d.soldierHp = 80;
    d.curSoldierHp = 40;
    d.attack = 100;
    d.magicDef = 10;
    d.isMain = true;
    d.addWarriorSkill("5", 31000103, 1, 1, 1, 0);
    Warrior* source = registry_->loadWarriors(d, Vector3(4, 0, 4), engine::Quaternion(), false);
    // The 5 is the clone's live time and 0.5 its share of the HP. 1000 becomes 500 for both full
    // and current HP, and soldier HP 80 becomes 40, while attack 100 and magic defence 10 grow by
    // half to 150 and 15.
    Warrior* clone = registry_->createWarriorClone(source, 5, Vector3(6, 0, 6), 0.5f);
    const WarriorData& c = clone->getWarriorData();
    EXPECT_FLOAT_EQ(c.hp, 500);
    EXPECT_FLOAT_EQ(c.curHp, 500);
    EXPECT_FLOAT_EQ(c.soldierHp, 40);
    EXPECT_FLOAT_EQ(c.attack, 150);
    EXPECT_FLOAT_EQ(c.magicDef, 15);
    EXPECT_TRUE(c.warriorSkillList->empty());
    // The skill list is held through a pointer, so the clone needs a list of its own: emptying a
    // shared one would take the source's skill away too.
    EXPECT_EQ(source->getWarriorData().warriorSkillList->size(), 1u);
    EXPECT_FALSE(c.isMain);
    EXPECT_TRUE(clone->isScryed);
    EXPECT_EQ(clone->liveTime, 5);
    // The id starts with the source's id and ends in "_Clone"; the part between them is left open.
    EXPECT_EQ(c.armyId.rfind("5_", 0), 0u);
    EXPECT_EQ(c.armyId.substr(c.armyId.size() - 6), "_Clone");
    EXPECT_EQ(c.GetObjId(), 0);
    // The clone was made from a main army but is not main itself, so the player's selection stays
    // on the source.
    EXPECT_EQ(registry_->get_SelectedWarrior(), source);
}

TEST_F(Queries, AutomaticReleaseGivesTheMapsAiOrTheLendersOr10001AndHalfClearsIt) {
    WarriorData lender = WarriorData::Parse("blue 2 2 1 20001 -");
    lender.heroNo = "35000001";  // its map gives 31000103 the AI 6001
    registry_->loadWarriors(lender, Vector3(6, 0, 4), engine::Quaternion(), false);
    WarriorData main = WarriorData::Parse("blue 1 2 1 20001 -");
    main.heroNo = "35000002";  // its map has neither skill
    main.isMain = true;
    main.addWarriorSkill("2", 31000103, 1, 5, 1, 0);  // lent by army 2
    main.addWarriorSkill("9", 31000101, 1, 6, 1, 0);  // lent by an army that is gone
    registry_->loadWarriors(main, Vector3(4, 0, 4), engine::Quaternion(), false);
    // This is a reference to the army's own list, so the changes made by the calls below are seen
    // through it without fetching it again.
    const auto& skills = *registry_->get_SelectedWarrior()->getWarriorData().warriorSkillList;
    ASSERT_EQ(skills.size(), 2u);

    // The main army's own map has no entry for 31000103, so the lender's map decides and gives
    // 6001. Army 9 is not registered, so 31000101 falls back to 10001.
    registry_->setSelectedWarriorAuto(true, game::TrusteeshipType::All);
    ASSERT_NE(skills[0]->aiInfo, nullptr);
    EXPECT_EQ(skills[0]->aiInfo->no, 6001);
    EXPECT_NE(skills[0]->aiInfo->aiXMLInfo, nullptr);
    ASSERT_NE(skills[1]->aiInfo, nullptr);
    EXPECT_EQ(skills[1]->aiInfo->no, 10001);
    for (auto type : {game::TrusteeshipType::Half, game::TrusteeshipType::None}) {
        // The AI is given again before each type; otherwise the None round would pass just because
        // Half had already cleared it.
        registry_->setSelectedWarriorAuto(true, game::TrusteeshipType::All);
        registry_->setSelectedWarriorAuto(true, type);
        EXPECT_EQ(skills[0]->aiInfo, nullptr);
        EXPECT_EQ(skills[1]->aiInfo, nullptr);
    }
}

TEST_F(Queries, AFallenAllysLentSkillIsDisabledAndAnnouncedOnce) {
    Warrior* ally = Put({"blue 2 2 1 20001 -", Vector3(6, 0, 4)});
    Warrior* enemy = Put({"red 3 2 1 20001 -", Vector3(16, 0, 16)});
    WarriorData d = WarriorData::Parse("blue 1 2 1 20001 -");
    d.isMain = true;
    d.addWarriorSkill("2", 31000103, 1, 5, 1, 6001);
    // The lender id "3" is also the id of the red army. Its death must leave this skill alone,
    // which shows that the side is compared as well as the id.
    d.addWarriorSkill("3", 31000101, 1, 6, 1, 0);
    Warrior* main = registry_->loadWarriors(d, Vector3(4, 0, 4), engine::Quaternion(), false);
    std::vector<int32_t> announced;
    int token = 0;
    // The address of token identifies the subscriber, and the same delegate object is used to add
    // and to remove the handler.
    game::MessageDispatcher::DisableSkill onDisable(&token, [&](Warrior* w, int32_t skillNo) {
        EXPECT_EQ(w, main);
        announced.push_back(skillNo);
    });
    game::MessageDispatcher::Instance().m_kDisableSkill += onDisable;
    registry_->disableSkillWithwarriorDeath(enemy);  // another side: nothing
    registry_->disableSkillWithwarriorDeath(ally);
    registry_->disableSkillWithwarriorDeath(ally);  // already disabled
    // The dispatcher outlives the test, while the handler refers to locals, so it has to be
    // removed before they go out of scope.
    game::MessageDispatcher::Instance().m_kDisableSkill -= onDisable;
    // Three deaths were reported but a single announcement is expected: the enemy's is ignored,
    // and the ally's second one finds the skill already disabled.
    EXPECT_EQ(announced, std::vector<int32_t>{31000103});
    const auto& skills = *main->getWarriorData().warriorSkillList;
    EXPECT_TRUE(skills[0]->disable);
    EXPECT_EQ(skills[0]->aiInfo, nullptr);
    EXPECT_FALSE(skills[1]->disable);
}

}  // namespace

}  // namespace battle_queries_test
