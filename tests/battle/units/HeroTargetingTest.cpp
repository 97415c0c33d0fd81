// The hero's engagement rules: who may attack, attack points around a target and the target
// kept on arriving at one, patrols, followers of the player's army and the end of a looping
// skill whose target vanished.
#include "battle/units/HeroFightFixture.h"

#include "tables/BattleRows.h"

namespace hero_targeting_test {

namespace {

using namespace herotest;

using HeroTargeting = HeroFight;

TEST_F(HeroTargeting, AnArmyWithoutDamageNeverAttacksNorIsCalled) {
    struct Case {
        float ad;
        bool attacks;
    } cases[] = {{0, false}, {-1, false}, {5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        Leave();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        WarriorData d = Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f));
        d.ad = c.ad;
        Warrior* red = Load(d);
        Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
        red->setTargetAttackWarrior(blue);
        EXPECT_EQ(red->getTroops()->isAttackTarget(), c.attacks);
        EXPECT_EQ(red->getTroops()->isAttack(), c.attacks);
    }
}

TEST_F(HeroTargeting, TheNearestFreePointWinsAndOfEqualOnesTheEarlier) {
    // target (6, 12), radius 4: the points 4 m off on the eight compass rays, 3.06 m apart
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(1, 0, 12)));
    Troops* hero = blue->getTroops();
    const Vector3 target(6, 0, 12);
    Vector3 p = hero->getMinAroundPoint(target, 4.0f);
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);  // the straight point (x -1, z 0) is nearest while free
    EXPECT_NEAR(p.z, 12.0f, 1e-4f);
    // occupied, it is skipped; (x -1, z -1) and (x -1, z 1) lie equally near: the earlier wins
    Load(Data("red 9 2 0 20001 -", Vector3(2, 0, 12)));
    p = hero->getMinAroundPoint(target, 4.0f);
    const float c = 4.0f / std::sqrt(2.0f);
    EXPECT_NEAR(p.x, 6 - c, 1e-4f);
    EXPECT_NEAR(p.z, 12 - c, 1e-4f);
}

TEST_F(HeroTargeting, ARedArmyWithoutTargetPatrolsEveryTwoSecondsAroundItsSpawn) {
    WarriorData d = Data("red 8 2 0 20001 -", Vector3(10, 0, 4));
    d.lookRange = 1;
    Warrior* red = Load(d);
    Troops* hero = red->getTroops();
    std::vector<float> times;
    std::vector<Vector3> points;
    Vector3 last = hero->GetTargetPos();
    float start = engine::Time::time();
    hero->lastPatrolTime = start;
    while (engine::Time::time() - start < 9.0f) {
        hero->searchAttackTarget(true);
        if (!(hero->GetTargetPos() == last)) {
            times.push_back(engine::Time::time());
            points.push_back(hero->GetTargetPos());
            last = hero->GetTargetPos();
        }
        world_.Step();
    }
    ASSERT_GE(times.size(), 2u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1] + 1e-4f, 2.0f);
    const Vector3 spots[] = {Vector3(10, 0, 4), Vector3(4, 0, 4), Vector3(10, 0, -2), Vector3(10 - 4.2426f, 0, 4 - 4.2426f)};
    for (const Vector3& p : points) {
        bool known = false;
        for (const Vector3& s : spots) known = known || (std::fabs(p.x - s.x) < 0.2f && std::fabs(p.z - s.z) < 0.2f);
        // the grid ends at 0: points below it snap onto its edge
        known = known || p.z < 0.5f || p.x < 6.5f;
        EXPECT_TRUE(known) << p.x << "," << p.z;
        EXPECT_LE(p.x, 10.0f + 1e-3f);
        EXPECT_LE(p.z, 4.0f + 1e-3f);
    }
}

TEST_F(HeroTargeting, AnArmyArrivingAtAFreePointAroundItsTargetKeepsThatTarget) {
    // Two red armies in reach: the search takes one; an army that walked around the other keeps
    // it as it stops there, and one that did not walk chooses afresh.
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    Warrior* first = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7)));
    Warrior* second = Load(Data("red 9 2 0 20001 -", Vector3(7, 0, 4)));
    Troops* hero = blue->getTroops();
    game::TroopsFSMStateIdle idle(StateID::UNIT_SID_IDLE, hero);
    hero->searchAttackTarget(false);
    Warrior* chosen = blue->getTargetAttackWarrior();
    ASSERT_TRUE(chosen == first || chosen == second);
    Warrior* other = chosen == first ? second : first;
    struct Case {
        bool walked;
        bool otherFallen;
        bool kept;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.walked) + " " + std::to_string(c.otherFallen));
        blue->setTargetAttackWarrior(other);
        hero->isBlockMove = c.walked;
        if (c.otherFallen) other->getTroops()->SetDeath();
        idle.Enter();
        EXPECT_EQ(blue->getTargetAttackWarrior(), c.kept ? other : chosen);
        EXPECT_FALSE(hero->isBlockMove);
    }
}

TEST_F(HeroTargeting, AnArmyStandingJustOutOfReachWalksCloser) {
    // The move target lies at the edge of the reach (3.5), the hero stopped 0.08 short of it:
    // standing 3.58 from its target it neither strikes nor stays, it walks closer.
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.58f)));
    Troops* hero = blue->getTroops();
    hero->updateTargetPos(Vector3(4, 0, 4.08f));
    ASSERT_TRUE(hero->ArriveTarget());
    blue->setTargetAttackWarrior(red);
    EXPECT_FALSE(hero->isAttackTarget());
    hero->searchAttackTarget(true);
    EXPECT_EQ(blue->getTargetAttackWarrior(), red);
    EXPECT_FALSE(hero->ArriveTarget());
    EXPECT_LE(Vector3::Distance(hero->GetTargetPos(), red->getTroops()->GetPos()), 3.5f);
}

TEST_F(HeroTargeting, TheReachToAnAttackPositionLeavesOutTheTargetsModelRadius) {
    // Standing 4.3 from the target's hero with a reach of 3.5: a target of model radius 1 is
    // 3.3 away and in reach, the hero stays; one of radius 0 is out of reach, the hero walks.
    struct Case {
        float radius;
        bool walks;
    } cases[] = {{1.0f, false}, {0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        Leave();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
        WarriorData t = Data("red 8 2 0 20001 -", Vector3(4, 0, 8.3f));
        t.modelRadius = c.radius;
        Warrior* red = Load(t);
        Troops* hero = blue->getTroops();
        ASSERT_TRUE(hero->ArriveTarget());
        blue->setTargetAttackWarrior(red);
        hero->searchAttackTarget(true);
        EXPECT_EQ(blue->getTargetAttackWarrior(), red);
        EXPECT_EQ(!hero->ArriveTarget(), c.walks);
    }
}

TEST_F(HeroTargeting, AFollowerWithinEightUnitsStaysAFartherOneWalksBack) {
    WarriorData lead = Data("blue 7 2 0 20001 -", Vector3(2, 0, 2));
    lead.isMain = true;
    Warrior* leader = Load(lead);
    ASSERT_EQ(FightMain::s_instance()->getBattleWarriors().get_SelectedWarrior(), leader);
    struct Case {
        Vector3 at;
        bool moves, jumps;
    } cases[] = {{Vector3(10, 0, 2), false, false}, {Vector3(2, 0, 18), true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.z);
        Warrior* follower = Load(Data("blue 1" + std::to_string(static_cast<int>(c.at.z)) + " 4 0 20001 -", c.at));
        Troops* hero = follower->getTroops();
        Vector3 before = hero->GetPos();
        hero->checkMainDistance();
        EXPECT_EQ(!(hero->GetTargetPos() == before) || !(hero->GetPos() == before), c.moves);
        EXPECT_EQ(Vector3::Distance(hero->GetPos(), before) > 1.0f, c.jumps);
    }
}

TEST_F(HeroTargeting, ALoopingSkillWhoseTargetVanishedEndsOnce) {
    game::CSVSkillInfo row;
    row.no = 51000002;
    row.needObject = 1;
    row.loopCount = 3;
    row.distance = 5;
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    auto skill = std::make_shared<game::WarriorSkill>();
    skill->skillNo = row.no;
    skill->csvSkillInfo = &row;
    skill->loopCount = 2;
    skill->isReleasing = true;
    blue->currentSkill = skill;
    blue->getTroops()->blockTargetAttack = true;
    int ended = 0;
    auto onRelease = game::MessageDispatcher::ReleaseSkill(
        this, [&](int32_t result, Warrior*, game::WarriorSkill*) { ended += result == 1 ? 1 : 0; });
    game::MessageDispatcher::Instance().m_kReleaseSkill += onRelease;
    EXPECT_FALSE(blue->getTroops()->isSkillRelease());
    EXPECT_FALSE(blue->getTroops()->isSkillRelease());
    game::MessageDispatcher::Instance().m_kReleaseSkill -= onRelease;
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(skill->isReleasing);
    EXPECT_EQ(skill->loopCount, 0);
    EXPECT_FALSE(blue->getTroops()->blockTargetAttack);
    EXPECT_EQ(skill->lastReleaseTime, engine::Time::time());
}

}  // namespace

}  // namespace hero_targeting_test
