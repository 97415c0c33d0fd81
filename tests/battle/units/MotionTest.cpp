// Armies in motion on "TestBattle" (a 20 x 20 walkable grid with a wall at x 10, z 6..12) on the
// test clock: the commander's steps and turns, soldiers keeping their slots and copying the
// hero's state, hit looks on the soldiers' materials, and the army's targets, skills, control,
// cloaking and about-turns.
#include "battle/units/ArmyFixture.h"

#include "battle/flow/BattleWarriors.h"
#include "battle/units/Skill.h"
#include "platform/engine/Animator.h"
#include "platform/engine/NavMesh.h"
#include "platform/kits/PathFinding.h"
#include "platform/engine/SkinnedMeshRenderer.h"

#include <algorithm>
#include <functional>

namespace motion_test {

namespace {

using namespace armytest;
using game::Soldier;
using game::Troops;
using game::Unit;

// Moves armies over the test field and checks where they stand, which state they are in and how
// they look. Some tests run whole frames, after StartFighting when the opening would hold the army
// still; others call UpdateMove, UpdateRotation or Update directly with a chosen time step, so
// that distance is simply speed times step. Armies come from Make, or from the battle's own
// registry where the main army, sides or messages matter. Handlers put on the shared
// MessageDispatcher capture locals of the test and are taken off again before it ends.
class Motion : public Battle {
protected:
    // Ends the opening (the camera show is over, then its two-second count-down).
    void StartFighting() {
        game::MessageDispatcher::Instance().FireBattleCameraOpenShowEnd();
        // The limit of 200 frames turns a battle that does not start into a failure on the next
        // line instead of an endless loop.
        for (int i = 0; i < 200 && fight_->getCurrentBattleState() != StateID::BT_SID_FIGHTING; ++i) Frame();
        // A fatal assertion leaves just this helper; the calling test runs on after it.
        ASSERT_EQ(Id(fight_->getCurrentBattleState()), Id(StateID::BT_SID_FIGHTING));
    }
    // The record line carries no speed, so it is set here. Zero is a case of its own: such a hero
    // gets no agent and is locked in place.
    WarriorData Moving(const std::string& line, float speed) {
        WarriorData d = Record(line);
        d.speed = speed;
        return d;
    }
    // The cast is unchecked and i must be below the list's size. The list holds one more unit than
    // the record's soldier count: slot 0 is the hero's place in the formation and the soldiers
    // follow from 1.
    static Soldier* SoldierAt(Warrior* army, size_t i) { return static_cast<Soldier*>(army->getSoldierList()[i].get()); }
    // Distance on the ground; a difference in height does not count.
    static float Flat(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, 0, a.z - b.z).magnitude(); }
};

// ---- the commander ----

TEST_F(Motion, WithoutSpeedTheHeroHasNoAgentAndStaysPut) {
    struct Case {
        float speed;
        bool walks;
    } cases[] = {{0, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        armies_.clear();
        Warrior* army = Make(Moving("blue 7 2 2 20001 -", c.speed));
        Troops* hero = army->getTroops();
        EXPECT_EQ(hero->GetNavMeshAgent() != nullptr, c.walks);
        EXPECT_EQ(hero->IsLockPosition(), !c.walks);
        if (!c.walks) {
            // The opening keeps units standing as well. The battle must have begun, or staying put
            // would prove nothing about the missing speed.
            StartFighting();
            Vector3 start = hero->GetPos();
            hero->updateTargetPos(Vector3(4, 0, 8));
            Frames(1.0f);
            EXPECT_EQ(Id(hero->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE));
            EXPECT_TRUE(hero->GetPos() == start);
        }
    }
}

TEST_F(Motion, TheHeroWalksItsPathToTheEndWithoutOvershoot) {
    Warrior* army = Make(Moving("blue 7 2 2 20001 -", 3));
    Troops* hero = army->getTroops();
    Vector3 target(4, 0, 8);
    hero->updateTargetPos(target, true, true);
    // A straight walk has two points, the start and the target. The counts below rely on this.
    ASSERT_EQ(hero->GetPathList().size(), 2u);
    int moves = 0;
    auto onMove = game::MessageDispatcher::WarriorMove(this, [&] { ++moves; });
    game::MessageDispatcher::Instance().m_kWarriorMove += onMove;
    hero->UpdateMove(0.5f);  // 1.5 m of 4
    hero->UpdateMove(0.5f);  // 3 m
    EXPECT_EQ(hero->GetPathList().size(), 2u);
    EXPECT_NEAR(hero->GetPos().z, 7.0f, 1e-4f);
    // The step is cut to the distance left. Without the cut the hero would stop at z 8.5 and have
    // to turn back.
    hero->UpdateMove(0.5f);  // 1.5 m asked, 1 m left: lands on the target, point 1 reached
    EXPECT_TRUE(hero->GetPos() == target);
    EXPECT_EQ(hero->GetPathList().size(), 1u);
    hero->UpdateMove(0.5f);  // arrived: nothing
    game::MessageDispatcher::Instance().m_kWarriorMove -= onMove;
    // Three of the four calls moved the hero. The fourth came after the arrival and must not send
    // a message.
    EXPECT_EQ(moves, 3);
    EXPECT_TRUE(hero->GetPos() == target);
    // The formations follow the hero.
    EXPECT_TRUE(army->getFormation().GetPosG(0) == target);
    EXPECT_TRUE(army->getMoveFormation().GetPosG(0) == target);
    // The one point left is ignored: pushed off, the hero walks straight back to its target.
    hero->GetTransform()->set_position(Vector3(6, 0, 8));
    // From x 6 the target is 2 m away and the step is 1.5 m, which puts the hero at x 4.5.
    hero->UpdateMove(0.5f);
    EXPECT_NEAR(hero->GetPos().x, 4.5f, 1e-4f);
    EXPECT_NEAR(hero->GetPos().z, 8.0f, 1e-4f);
    EXPECT_EQ(hero->GetPathList().size(), 1u);
}

// A hero knocked off the line of its path while walking still reaches the corner ahead and its
// target, and stays on the field, instead of walking on parallel to the line past the corner.
TEST_F(Motion, AHeroKnockedOffItsPathStillReachesItsTarget) {
    Warrior* army = Make(Moving("blue 7 2 2 20001 -", 3));
    Troops* hero = army->getTroops();
    const Vector3 start = hero->GetPos();
    const Vector3 target(start.x, 0, start.z + 6);
    hero->updateTargetPos(target, true, true);
    ASSERT_EQ(hero->GetPathList().size(), 2u);
    hero->UpdateMove(0.5f);
    hero->GetTransform()->set_position(hero->GetPos() + Vector3(1.0f, 0, 0));  // knocked aside by a metre
    // Forty steps of 0.1 s at speed 3 allow 12 m, well above the 4.5 m left plus the detour. A
    // hero that walks past its target uses them up and fails the check after the loop.
    for (int i = 0; i < 40 && !hero->ArriveTarget(); ++i) hero->UpdateMove(0.1f);
    EXPECT_TRUE(hero->ArriveTarget()) << hero->GetPos().x << "," << hero->GetPos().z;
    EXPECT_LT(Flat(hero->GetPos(), target), 0.1f);
}

// The battle field's paths come from the path-finding kit that the scene carries: round the
// wall, and none at all into the wall's cells, rather than a partial path towards them.
TEST_F(Motion, TheBattleFieldFindsItsPathsWithThePathFindingKit) {
    kits::NavigationGrid* grid = kits::NavigationGrid::current();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->gameObject()->name(), "Walkable");
    // The NavMesh calls go through an exchangeable provider. The cast shows that the kit answers
    // them, so the paths below are its work.
    EXPECT_NE(dynamic_cast<kits::PathFindingProvider*>(&engine::NavMesh::provider()), nullptr);
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(Vector3(8.5f, 0, 9.5f), Vector3(12.5f, 0, 9.5f),
                                               engine::NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners().size(), 2u);  // round the wall's end
    // x 10.5 is the middle of the wall's column, so a corner may have that x just where the wall
    // has ended, at z 6 or lower or 12 or higher.
    for (const Vector3& c : path.corners()) EXPECT_TRUE(c.z <= 6.0f || c.z >= 12.0f || c.x != 10.5f);
    // The end point lies inside the wall. The same path object is handed in again, so its status
    // has to be replaced by this call too.
    EXPECT_FALSE(engine::NavMesh::CalculatePath(Vector3(8.5f, 0, 9.5f), Vector3(10.5f, 0, 9.5f),
                                                engine::NavMesh::AllAreas, path));
    EXPECT_NE(path.status(), engine::NavMeshPathStatus::PathPartial);
}

TEST_F(Motion, AnAboutTurnOf170DegreesSwapsTheSlotsOnce) {
    struct Case {
        float degrees;
        int slot1Becomes;
    } cases[] = {{170, 2}, {180, 2}, {169, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        armies_.clear();
        Warrior* army = Make(Moving("blue 7 2 3 20001 -", 3));
        Troops* hero = army->getTroops();
        Unit* first = army->getSoldierList()[1].get();
        // The new velocity is the facing turned by the case's angle. 170 degrees already counts as
        // an about-turn, 169 is an ordinary turn.
        hero->SetVel(engine::Quaternion::Euler(0, c.degrees, 0) * hero->GetDir());
        hero->UpdateRotation(0.03f);
        // The swap changes the index a unit carries, not its place in the list, so the pointer
        // taken before the turn still names the same soldier.
        EXPECT_EQ(first->getIndex(), c.slot1Becomes);
        hero->UpdateRotation(0.03f);  // now facing its velocity: no second swap
        EXPECT_EQ(first->getIndex(), c.slot1Becomes);
    }
}

TEST_F(Motion, CloakingTranslucesAlliesAndHidesEnemies) {
    game::BattleWarriors& registry = fight_->getBattleWarriors();
    WarriorData mine = Moving("blue 1 2 3 20001 -", 3);
    // Marking the army as main makes it the selected one, as asserted below. It stands for the
    // player's side, against which the red army is the enemy.
    mine.isMain = true;
    Warrior* own = registry.Load(mine);
    WarriorData theirs = Moving("red 2 2 3 20001 -", 3);
    theirs.spawnPosition = Vector3(16, 0, 16);
    Warrior* enemy = registry.Load(theirs);
    ASSERT_EQ(registry.get_SelectedWarrior(), own);

    own->getTroops()->set_IsCloaking(true);
    // An ally stays active and just changes its material, while an enemy's objects are switched
    // off altogether.
    EXPECT_TRUE(own->getTroops()->GetSubRoot()->activeSelf());
    for (auto& u : own->getSoldierList()) {
        EXPECT_TRUE(u->GetGameObject()->activeSelf());
        EXPECT_EQ(u->GetGameObject()->GetComponentInChildren<engine::Renderer>()->sharedMaterial(),
                  own->soldierTransparentMaterial);
    }
    own->getTroops()->set_IsCloaking(false);
    for (auto& u : own->getSoldierList())
        EXPECT_EQ(u->GetGameObject()->GetComponentInChildren<engine::Renderer>()->sharedMaterial(),
                  own->soldierOpaqueMaterial);

    enemy->getTroops()->set_IsCloaking(true);
    EXPECT_TRUE(enemy->getTroops()->get_IsCloaking());
    EXPECT_FALSE(enemy->getTroops()->GetSubRoot()->activeSelf());
    for (auto& u : enemy->getSoldierList()) EXPECT_FALSE(u->GetGameObject()->activeSelf());
    enemy->getTroops()->set_IsCloaking(false);
    EXPECT_TRUE(enemy->getTroops()->GetSubRoot()->activeSelf());
    for (auto& u : enemy->getSoldierList()) EXPECT_TRUE(u->GetGameObject()->activeSelf());
}

// ---- soldiers ----

TEST_F(Motion, SoldiersCatchUpOnlyWhenTheirSlotLiesBehind) {
    struct Case {
        float degrees;  // where the slot lies, seen from the soldier's facing
        float far;      // speed while 0.5 m or more away
    } cases[] = {{180, 3.0f}, {169, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        armies_.clear();
        Warrior* army = Make(Moving("blue 7 2 3 20001 -", 2));
        Soldier* s = SoldierAt(army, 2);
        Vector3 slot = army->getFormation().GetPosG(2);
        Vector3 toSlot = engine::Quaternion::Euler(0, c.degrees, 0) * s->GetDir();
        // Puts the soldier 2 m from its slot so that the slot lies at the case's angle from its
        // facing: right behind it for 180, slightly to the side for 169.
        s->GetTransform()->set_position(slot - toSlot * 2.0f);
        for (int i = 0; i < 40 && !s->ArriveTarget(); ++i) {
            float before = (slot - s->GetPos()).magnitude();
            s->UpdateMove(0.1f);
            float moved = before - (slot - s->GetPos()).magnitude();
            // A soldier with its slot behind it runs at one and a half times its speed of 2 until
            // it is within 0.5 m: the first step is 0.3 m for 180 degrees and 0.2 m for 169.
            float speed = before >= 0.5f ? c.far : 2.0f;
            // Progress is measured as the drop in distance to the slot, so a step in a wrong
            // direction fails as well. The minimum covers a last step longer than the way left.
            EXPECT_NEAR(moved, std::min(speed * 0.1f, before), 1e-4f) << "from " << before;
        }
        EXPECT_LE((s->GetPos() - slot).magnitude(), 0.1f);  // arrived (within 0.1 m), never past it
    }
}

TEST_F(Motion, WithoutSpeedSoldiersRunAtSevenUnlessTheArmyNeverTurns) {
    struct Case {
        const char* line;
        float moved;
    } cases[] = {{"blue 7 2 2 20001 -", 0.7f}, {"blue 8 9 2 20001 -", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        armies_.clear();
        Warrior* army = Make(Moving(c.line, 0));
        Soldier* s = SoldierAt(army, 1);
        // Two metres is more than one step of 7 * 0.1 = 0.7 m, so the slot cannot cut the step
        // short and the full speed shows.
        Vector3 start = s->GetPos() + Vector3(0, 0, -2);
        s->GetTransform()->set_position(start);
        s->UpdateMove(0.1f);
        EXPECT_NEAR((s->GetPos() - start).magnitude(), c.moved, 1e-4f);
    }
}

TEST_F(Motion, OffSlotSoldiersWaitOutTheOpeningThenWalkAndIdleFacingTheHeading) {
    Warrior* army = Make(Moving("blue 7 2 3 20001 -", 2));
    Soldier* s = SoldierAt(army, 3);
    Vector3 slot = army->getFormation().GetPosG(3);
    s->GetTransform()->set_position(slot + Vector3(2, 0, 1));
    Frames(1.0f);  // the opening: standing still
    EXPECT_EQ(Id(s->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE));
    EXPECT_TRUE(s->GetPos() == slot + Vector3(2, 0, 1));
    StartFighting();
    bool walked = false;
    for (int i = 0; i < 120; ++i) {
        // The walk is noted as it happens, because the soldier is idle again by the end and its
        // last state would not show it.
        Frame();
        walked = walked || s->GetCurrentStateID() == StateID::UNIT_SID_MOVE;
    }
    EXPECT_TRUE(walked);
    EXPECT_EQ(Id(s->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE));
    EXPECT_LT(Flat(s->GetPos(), slot), 0.1f);
    EXPECT_LT(Vector3::Angle(s->GetDir(), army->getTroops()->GetDir()), 2.0f);
}

TEST_F(Motion, SoldiersCopyTheHerosState) {
    Warrior* army = Make(Moving("blue 7 2 3 20001 -", 3));
    StartFighting();
    Troops* hero = army->getTroops();
    struct Step {
        const char* what;
        // The steps run in order on one army, each starting from the state the step before it
        // left: the hero dies while it is walking.
        std::function<void()> act;
        StateID hero, soldier;
    } steps[] = {
        {"standing", [] {}, StateID::UNIT_SID_IDLE, StateID::UNIT_SID_IDLE},
        {"walking", [&] { hero->updateTargetPos(Vector3(4, 0, 9)); }, StateID::UNIT_SID_MOVE, StateID::UNIT_SID_MOVE},
        {"dead", [&] { hero->SetDeath(); }, StateID::UNIT_SID_DEATH, StateID::UNIT_SID_DEATH},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // Two frames, so that the hero can change its state and the soldiers can follow it before
        // either is checked.
        Frame();
        Frame();
        EXPECT_EQ(Id(hero->GetCurrentStateID()), Id(step.hero));
        for (size_t i = 1; i < army->getSoldierList().size(); ++i)
            EXPECT_EQ(Id(army->getSoldierList()[i]->GetCurrentStateID()), Id(step.soldier)) << i;
    }
}

TEST_F(Motion, FallenSoldiersScatterByWholeMetresOnTheGround) {
    Warrior* army = Make(Moving("blue 7 2 5 20001 -", 3));
    std::vector<Vector3> before;
    // Positions are stored before SetDeath, as the scatter is measured against them.
    for (auto& u : army->getSoldierList()) before.push_back(u->GetPos());
    for (auto& u : army->getSoldierList()) u->SetDeath();
    Frame();
    for (size_t i = 0; i < before.size(); ++i) {
        Vector3 d = army->getSoldierList()[i]->GetPos() - before[i];
        EXPECT_EQ(d.y, 0.0f);
        for (float v : {d.x, d.z}) {
            // Each offset is a whole number from -3 to 2. The range is uneven: -3 may occur, 3 may
            // not.
            EXPECT_EQ(v, std::round(v));
            EXPECT_GE(v, -3.0f);
            EXPECT_LE(v, 2.0f);
        }
    }
}

// ---- hit looks ----

TEST_F(Motion, TheDefendGlowRaisesSlotZeroOwnSlotOneSharedAndRestoresTheFirstValue) {
    Warrior* army = Make(Moving("blue 7 2 3 20001 30000009", 3));
    // Reads through the shared material, so a change made through one soldier shows on the others
    // using the same material.
    auto glowOf = [&](size_t slot) {
        return army->getSoldierList()[slot]->GetGameObject()->GetComponentInChildren<engine::Renderer>()
            ->sharedMaterial()->GetFloat("_Intensity");
    };
    // Writing slots 0 and 1 is enough, since the third soldier shares the material of slot 1.
    for (size_t slot : {0u, 1u}) army->getSoldierList()[slot]->GetGameObject()
        ->GetComponentInChildren<engine::Renderer>()->sharedMaterial()->SetFloat("_Intensity", 0.7f);
    struct Case {
        size_t slot;
        float during;  // the glow of that slot while on
        float slot2;   // what the third soldier (sharing slot 1's material) shows meanwhile
    } cases[] = {{0, 1.8f, 0.7f}, {1, 1.8f, 1.8f}, {2, 0.7f, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Soldier* s = SoldierAt(army, c.slot);
        s->defendEffect(0.1f);
        s->defendEffect(0.1f);  // again while on: the first stored value stays the one restored
        // The effect counts as running for slot 2 as well, though that soldier raises no glow: its
        // own case expects 0.7 all the time.
        EXPECT_TRUE(s->IsDefendEffect());
        EXPECT_FLOAT_EQ(glowOf(c.slot), c.during);
        EXPECT_FLOAT_EQ(glowOf(2), c.slot2);
        // Two updates of 0.05 s use up the 0.1 s: still on after the first, off after the second,
        // with the stored 0.7 back in the material.
        s->Update(0.05f);
        EXPECT_TRUE(s->IsDefendEffect());
        s->Update(0.05f);
        EXPECT_FALSE(s->IsDefendEffect());
        EXPECT_FLOAT_EQ(glowOf(c.slot), 0.7f);
        EXPECT_FLOAT_EQ(glowOf(2), 0.7f);
    }
}

TEST_F(Motion, TwinkleAndBreakDefendAppendTheirLookAndGiveTheMaterialsBack) {
    Warrior* army = Make(Moving("blue 7 2 2 20002 -", 3));
    Soldier* s = SoldierAt(army, 1);
    auto* skin = s->GetGameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    // A copy of the list taken before the first effect. Later checks compare with it to see that
    // the same materials return in the same order.
    const auto own = skin->sharedMaterials();
    ASSERT_EQ(own.size(), 2u);
    // Looked up afresh on each call, as the effect adds the animator and takes it away again; a
    // stored pointer would outlive the component.
    auto animator = [&] { return skin->gameObject()->GetComponent<engine::Animator>(); };

    // The twinkle: its material last, an animator with its controller; gone by its timer.
    s->twinkleEffect(0.1f);
    ASSERT_EQ(skin->sharedMaterials().size(), 3u);
    EXPECT_EQ(skin->sharedMaterials()[0], own[0]);
    ASSERT_NE(skin->sharedMaterials()[2], nullptr);
    EXPECT_EQ(skin->sharedMaterials()[2]->name, "effect_85000011_04");
    ASSERT_NE(animator(), nullptr);
    ASSERT_NE(animator()->runtimeAnimatorController(), nullptr);
    s->Update(0.1f);
    // The timer ends in Update, and the removed animator is looked for after a further engine
    // step.
    world_.Step();
    EXPECT_FALSE(s->IsTwinkleEffect());
    EXPECT_EQ(skin->sharedMaterials(), own);
    EXPECT_EQ(animator(), nullptr);

    // The break-defend look during a twinkle ends the twinkle first.
    s->twinkleEffect(5.0f);
    s->addBreakDefendEffect();
    world_.Step();
    EXPECT_FALSE(s->IsTwinkleEffect());
    EXPECT_EQ(animator(), nullptr);
    // Three materials, not four: the twinkle's entry was taken off before the break-defend one was
    // added.
    ASSERT_EQ(skin->sharedMaterials().size(), 3u);
    EXPECT_EQ(skin->sharedMaterials()[2]->name, "BreakDefendMaterial");
    // While the hero shows the break-defend look a twinkle does nothing.
    army->getTroops()->isBreakDefend = true;
    s->twinkleEffect(5.0f);
    EXPECT_FALSE(s->IsTwinkleEffect());
    EXPECT_EQ(skin->sharedMaterials().size(), 3u);
    s->removeBreakDefendEffect();
    EXPECT_EQ(skin->sharedMaterials(), own);

    // A renderer with no stored entry is reported and left as it is.
    Soldier* other = SoldierAt(army, 2);
    auto* otherSkin = other->GetGameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    testsupport::LogCapture log;
    // This soldier had no look applied, so there is no stored list for its renderer. The message
    // names the instance id of the renderer's object and must appear once.
    other->removeBreakDefendEffect();
    EXPECT_EQ(log.Count("oldMaterialDic not containsKey, key: " +
                        std::to_string(otherSkin->gameObject()->GetInstanceID())), 1u);
    EXPECT_EQ(otherSkin->sharedMaterials().size(), 2u);
}

// ---- the army's targets, skills and control ----

TEST_F(Motion, OnlyTheMainArmyMovesTheTargetMarkerAndTellsTheHud) {
    game::BattleWarriors& registry = fight_->getBattleWarriors();
    WarriorData mine = Moving("blue 1 2 1 20001 -", 3);
    mine.isMain = true;
    Warrior* main = registry.Load(mine);
    Warrior* other = registry.Load(Moving("blue 2 2 1 20001 -", 3));
    Warrior* a = registry.Load(Moving("red 3 2 1 20001 -", 3));
    Warrior* b = registry.Load(Moving("red 4 2 1 20001 -", 3));
    std::vector<Warrior*> told;
    auto onTarget = game::MessageDispatcher::UpdateAttackTarget(this, [&](Warrior* w) { told.push_back(w); });
    game::MessageDispatcher::Instance().m_kUpdateAttackTarget += onTarget;

    main->setTargetAttackWarrior(a);
    // Drops the message for the first target, so that the list holds what the change from a to b
    // sends.
    told.clear();
    main->setTargetAttackWarrior(b);
    EXPECT_FALSE(a->getTroops()->get_Selected());
    EXPECT_TRUE(b->getTroops()->get_Selected());
    EXPECT_EQ(told, std::vector<Warrior*>{b});
    EXPECT_EQ(main->getTargetAttackWarrior(), b);

    told.clear();
    // The army that is not main does get its target, but neither marks it nor sends a message.
    other->setTargetAttackWarrior(a);
    EXPECT_FALSE(a->getTroops()->get_Selected());
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(other->getTargetAttackWarrior(), a);

    // Clearing: a counter-attacking army keeps its target.
    other->getTroops()->isCounterAttack = true;
    other->setTargetAttackWarrior(nullptr);
    EXPECT_EQ(other->getTargetAttackWarrior(), a);
    // Clearing the main army's target is told too, as a message with a null army.
    main->setTargetAttackWarrior(nullptr);
    EXPECT_EQ(main->getTargetAttackWarrior(), nullptr);
    EXPECT_FALSE(b->getTroops()->get_Selected());
    EXPECT_EQ(told, std::vector<Warrior*>{nullptr});
    game::MessageDispatcher::Instance().m_kUpdateAttackTarget -= onTarget;
}

// The skill keeps a bare pointer to its row, so the row must live as long as the skill is used.
// Callers pass rows from their own scope.
std::shared_ptr<game::WarriorSkill> SkillOf(const std::string& armyId, int no, const game::CSVSkillInfo* row) {
    auto s = std::make_shared<game::WarriorSkill>();
    s->armyId = armyId;
    s->skillNo = no;
    s->csvSkillInfo = row;
    return s;
}

TEST_F(Motion, SkillChoiceCoolDownAndRelease) {
    Warrior* army = Make(Moving("blue 7 2 1 20001 -", 3));
    game::CSVSkillInfo active, passive;
    passive.type = 2;
    // This is a copy of the pointer, so assigning through it below replaces the army's own skills.
    auto list = army->getWarriorData().warriorSkillList;
    auto passiveSkill = SkillOf("7", 100, &passive);
    auto disabled = SkillOf("7", 101, &active);
    disabled->disable = true;
    auto releasing = SkillOf("7", 101, &active);
    releasing->isReleasing = true;
    auto ready = SkillOf("7", 101, &active);
    *list = {passiveSkill, disabled, releasing, ready};

    army->setCurrentSkill(100);
    EXPECT_EQ(army->currentSkill, nullptr);  // passive: no choice
    // Three skills share number 101. The choice passes over the disabled one and the one being
    // released and takes the third.
    army->setCurrentSkill(101, false);
    EXPECT_EQ(army->currentSkill, ready);
    EXPECT_FALSE(army->getTroops()->isSkillPowerEnd);
    army->setCurrentSkillInPvp(101);
    EXPECT_EQ(army->currentPvpSkill, disabled);  // the real-time choice skips only passives
    EXPECT_TRUE(army->isSkillReleasing());       // a non-coexisting skill is on its way
    // The releasing skill points to this same row, so the change reaches it at once: a skill that
    // may coexist does not count as blocking.
    active.isCoexist = 1;
    EXPECT_FALSE(army->isSkillReleasing());

    // The cool-down: released at `last`, repeating while cd exceeds the time since.
    float now = engine::Time::time();
    float last = now * 0.75f;  // now - last is exact
    ready->lastReleaseTime = last;
    ready->cd = (now - last) + 0.1f;
    *list = {ready};
    EXPECT_TRUE(army->isSkillRepeat(101));
    // With cd equal to the time passed the skill is free again. The comparison is strict, which is
    // why the difference had to be exact.
    ready->cd = now - last;
    EXPECT_FALSE(army->isSkillRepeat(101));
    // A release time of 0 means not yet released, so even a cool-down of 1000 does not block the
    // skill.
    ready->lastReleaseTime = 0;
    ready->cd = 1000;
    EXPECT_FALSE(army->isSkillRepeat(101));
}

TEST_F(Motion, ANewReleaseCutsOnlySkillsThatMayNotFlyWithIt) {
    Warrior* army = Make(Moving("blue 7 2 1 20001 -", 3));
    game::CSVSkillInfo alone, together, breaking, charged;
    together.isCoexist = 1;
    breaking.isCoexist = 1;
    breaking.skillBreak = 1;
    charged.powerTime = 2;
    auto skill = [&](const game::CSVSkillInfo* row) {
        return std::make_unique<game::Skill>(engine::GameObject::Create("skill"), army, row);
    };
    auto first = skill(&alone);
    auto second = skill(&together);
    auto third = skill(&breaking);
    // addReleaseSkill takes ownership, so plain pointers are kept for the checks. The first skill
    // is still read after it was cut, so cutting must mark it and not free it there.
    game::Skill* a = first.get();
    game::Skill* b = second.get();
    game::Skill* c = third.get();
    army->addReleaseSkill(std::move(first));
    army->addReleaseSkill(std::move(second));  // cuts the first
    EXPECT_TRUE(a->isBreak);
    EXPECT_TRUE(a->GetDeath());
    EXPECT_FALSE(b->isBreak);
    // The third skill may coexist as well, so the second one flies on beside it.
    army->addReleaseSkill(std::move(third));
    EXPECT_FALSE(b->isBreak);

    // The interrupt cuts what breaks and drops a charged choice with ReleaseSkill(1).
    army->getTroops()->blockTargetAttack = true;
    // A choice with a powerTime is dropped by the interrupt. The released value starts at -1, so
    // the 1 found later must have come from the message.
    army->currentSkill = SkillOf("7", 5, &charged);
    int released = -1;
    auto onRelease = game::MessageDispatcher::ReleaseSkill(this, [&](int32_t r, Warrior*, game::WarriorSkill*) { released = r; });
    game::MessageDispatcher::Instance().m_kReleaseSkill += onRelease;
    army->breakReleaseSkill();
    game::MessageDispatcher::Instance().m_kReleaseSkill -= onRelease;
    EXPECT_TRUE(c->isBreak);
    EXPECT_FALSE(b->isBreak);
    EXPECT_FALSE(army->getTroops()->blockTargetAttack);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(army->currentSkill, nullptr);
    army->currentSkill = SkillOf("7", 6, &alone);
    army->breakReleaseSkill();
    EXPECT_NE(army->currentSkill, nullptr);  // no charge time: still chosen
}

TEST_F(Motion, ControlGreysSkillsAndTheAttackButton) {
    game::BattleWarriors& registry = fight_->getBattleWarriors();
    Warrior* army = registry.Load(Moving("blue 7 2 1 20001 -", 3));
    Warrior* lender = registry.Load(Moving("blue 8 2 1 20001 -", 3));
    lender->getTroops()->SetDeath();
    game::CSVSkillInfo row;
    auto own = SkillOf("7", 101, &row);
    // This skill belongs to army 8, whose hero has fallen. Control of army 7 must leave it alone,
    // as it must the skill kept in the back stage.
    auto lent = SkillOf("8", 102, &row);
    auto offField = SkillOf("7", 103, &row);
    offField->inBackStage = true;
    *army->getWarriorData().warriorSkillList = {own, lent, offField};
    std::vector<int> greyed, freed;
    auto onDisable = game::MessageDispatcher::DisableSkill(this, [&](Warrior*, int32_t no) { greyed.push_back(no); });
    auto onEnable = game::MessageDispatcher::EnableSkill(this, [&](Warrior*, int32_t no) { freed.push_back(no); });
    game::MessageDispatcher::Instance().m_kDisableSkill += onDisable;
    game::MessageDispatcher::Instance().m_kEnableSkill += onEnable;
    struct Case {
        // Flag 1 acts on the skills, 0 on the attack button, which is reported as skill number 0,
        // and 2 on both, skills first. An army on automatic sends nothing for the button, and flag
        // 7 does nothing.
        uint8_t flag;
        bool automatic;
        std::vector<int> events;
    } cases[] = {{1, false, {101}}, {0, false, {0}}, {0, true, {}}, {2, false, {101, 0}}, {2, true, {101}}, {7, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) + (c.automatic ? " auto" : ""));
        army->getTroops()->set_Auto(c.automatic);
        greyed.clear();
        freed.clear();
        army->disableSkillWithControlled(c.flag);
        EXPECT_EQ(greyed, c.events);
        EXPECT_EQ(own->disable, c.flag == 1 || c.flag == 2);
        EXPECT_FALSE(lent->disable);
        EXPECT_FALSE(offField->disable);
        // The same flag takes back what it set and sends the same numbers, so the next case starts
        // with the skills enabled.
        army->enableSkillWithControlled(c.flag);
        EXPECT_EQ(freed, c.events);
        EXPECT_FALSE(own->disable);
    }
    game::MessageDispatcher::Instance().m_kDisableSkill -= onDisable;
    game::MessageDispatcher::Instance().m_kEnableSkill -= onEnable;
}

TEST_F(Motion, AnAboutTurnSwapsSlotsByKind) {
    struct Case {
        const char* line;
        // Kind 2 swaps neighbours: 1 with 2, 3 with 4, 5 with 6. Kind 1 swaps 1 with 5, 2 with 6
        // and 3 with 4. The hero's slot 0 stays, and a second about-turn would restore the old
        // order.
        int to[7];  // new index of each old index 0..6
    } cases[] = {{"blue 7 2 6 20001 -", {0, 2, 1, 4, 3, 6, 5}}, {"blue 8 1 6 20001 -", {0, 5, 6, 4, 3, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Warrior* army = Make(Moving(c.line, 3));
        ASSERT_EQ(army->getSoldierList().size(), 7u);
        army->tansposeSoldierIndex();
        for (int i = 0; i < 7; ++i) EXPECT_EQ(army->getSoldierList()[i]->getIndex(), c.to[i]) << i;
    }
}

// ---- what a player sees ----

TEST_F(Motion, AnArmyWalksAroundTheWallAndSettlesInFormation) {
    game::BattleWarriors& registry = fight_->getBattleWarriors();
    WarriorData d = Moving("blue 1 2 3 20001 -", 3);
    d.isMain = true;
    Warrior* army = registry.Load(d);
    Troops* hero = army->getTroops();
    StartFighting();
    Vector3 goal(16, 0, 9);
    hero->updateTargetPos(goal, true, true);
    // A copy, because the hero drops points from its own list as it reaches them, while the check
    // below needs the whole route.
    std::vector<Vector3> path = hero->GetPathList();
    ASSERT_GT(path.size(), 2u);  // around the wall, not through it
    auto onPath = [&](Vector3 p) {
        float best = 1e9f;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            Vector3 ab = path[i + 1] - path[i];
            // Projects p onto the segment and clamps to its ends. On a segment 4 m long, a point 1
            // m beyond the end gives t = 1.25, cut to 1, so its distance is taken from the end
            // point. Neighbouring points must differ, as the squared length is the divisor.
            float t = std::clamp(Vector3::Dot(p - path[i], ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
            best = std::min(best, Flat(p, path[i] + ab * t));
        }
        return best;
    };
    bool soldiersWalked = false;
    // The hero is idle before the walk too, so the first two frames run regardless. After that the
    // loop ends when it is idle again, or at 600 frames.
    for (int i = 0; i < 600 && (hero->GetCurrentStateID() != StateID::UNIT_SID_IDLE || i < 2); ++i) {
        world_.Step();
        registry.UpdateFSM(engine::Time::deltaTime());
        EXPECT_LT(onPath(hero->GetPos()), 0.05f) << "frame " << i;
        // The walking slots apply while the hero walks. Once it has stopped, the soldiers are
        // checked against the standing formation further down.
        if (hero->GetCurrentStateID() != StateID::UNIT_SID_MOVE) continue;
        for (size_t s = 1; s < army->getSoldierList().size(); ++s) {
            Unit* u = army->getSoldierList()[s].get();
            if (u->GetCurrentStateID() != StateID::UNIT_SID_MOVE) continue;
            soldiersWalked = true;
            // The target is the walking slot (re-aimed once the slot is 0.1 m away).
            EXPECT_LE(Flat(u->GetTargetPos(), army->getMoveFormation().GetPosG(u->getIndex())), 0.1f + 1e-4f)
                << "frame " << i;
        }
    }
    EXPECT_TRUE(soldiersWalked);
    EXPECT_LE(Flat(hero->GetPos(), goal), 0.1f);  // arrived
    // Soldiers arrive after their hero; these frames give them time to reach their slots and turn
    // to its heading.
    for (int i = 0; i < 300; ++i) {
        world_.Step();
        registry.UpdateFSM(engine::Time::deltaTime());
    }
    for (size_t s = 1; s < army->getSoldierList().size(); ++s) {
        Unit* u = army->getSoldierList()[s].get();
        SCOPED_TRACE(s);
        EXPECT_EQ(Id(u->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE));
        // The slot is looked up by the unit's own index and not by its place in the list, since an
        // about-turn on the way may have swapped indices.
        EXPECT_LT(Flat(u->GetPos(), army->getFormation().GetPosG(u->getIndex())), 0.1f);
        EXPECT_LT(Vector3::Angle(u->GetDir(), hero->GetDir()), 2.0f);
    }

    // The about-turn keeps the front rank in front.
    Unit* first = army->getSoldierList()[1].get();
    // The walk may already have swapped this soldier, so its index is read here instead of being
    // taken as 1.
    int before = first->getIndex();
    hero->SetVel(hero->GetDir() * -1.0f);
    hero->UpdateRotation(0.03f);
    EXPECT_EQ(first->getIndex(), before == 1 ? 2 : 1);

    // Cloaked on the player's side: all soldiers share the translucent material, then the opaque.
    hero->set_IsCloaking(true);
    for (auto& u : army->getSoldierList())
        EXPECT_EQ(u->GetGameObject()->GetComponentInChildren<engine::Renderer>()->sharedMaterial(),
                  army->soldierTransparentMaterial);
    hero->set_IsCloaking(false);
    for (auto& u : army->getSoldierList())
        EXPECT_EQ(u->GetGameObject()->GetComponentInChildren<engine::Renderer>()->sharedMaterial(),
                  army->soldierOpaqueMaterial);
}

}  // namespace

}  // namespace motion_test
