// Armies registered on "TestBattle" play their soldiers as baked vertex animation: one bake per
// soldier model and step for the whole run, a player under every soldier, the hero and buildings
// untouched, and the soldiers' meshes read frame by frame.
#include "battle/units/ArmyFixture.h"

#include "battle/flow/BattleWarriors.h"
#include "battle/render/FrameMeshAnimation.h"
#include "battle/render/SoldierFrameMeshAnimation.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "support/LogCapture.h"

namespace soldier_bake_test {

namespace {

using namespace armytest;
using game::SoldierFrameMeshAnimation;
using game::Unit;

class SoldierBake : public Battle {
protected:
    void SetUp() override {
        Battle::SetUp();
        SoldierFrameMeshAnimation::ResetForTests();
    }
    void TearDown() override {
        SoldierFrameMeshAnimation::ResetForTests();
        Battle::TearDown();
    }
    WarriorData Army(const std::string& line, int step) {
        WarriorData d = Record(line);
        d.soldierStep = static_cast<uint8_t>(step);
        return d;
    }
    static std::vector<Unit*> Soldiers(Warrior* army) {
        std::vector<Unit*> out;
        for (auto& u : army->getSoldierList())
            if (u.get() != army->getHero()) out.push_back(u.get());
        return out;
    }
    // The spine offset a soldier's baked mesh shows (its vertex 1 minus the rest place).
    static Vector3 Pose(Unit* u, size_t subMesh = 0) {
        engine::GameObject* baked = u->GetGameObject()->transform()->Find("FrameMeshAnimation")->gameObject();
        auto filters = baked->GetComponentsInChildren<engine::MeshFilter>();
        const auto& mesh = filters.at(subMesh)->sharedMesh();
        return mesh->vertices.at(1) - Vector3(0.01f, 0, 0);
    }
    // One frame: the battle root updates the registered armies, and so their baked players.
    void Step(game::BattleWarriors&) { world_.Step(); }
};

TEST_F(SoldierBake, AnArmysSoldiersAreConvertedOncePerModelAndStep) {
    game::BattleWarriors& registry = fight_->getBattleWarriors();
    Warrior* army = registry.Load(Army("blue 1 2 20 90001 30000009", 2));
    EXPECT_EQ(SoldierFrameMeshAnimation::BakeCount(), 1u);
    const auto soldiers = Soldiers(army);
    ASSERT_EQ(soldiers.size(), 20u);
    auto first = soldiers.front()->GetFrameMeshAnimation();
    ASSERT_NE(first, nullptr);
    for (Unit* u : soldiers) {
        engine::Transform* baked = u->GetGameObject()->transform()->Find("FrameMeshAnimation");
        ASSERT_NE(baked, nullptr);
        EXPECT_EQ(baked->localEulerAngles(), Vector3(270, 0, 0));
        EXPECT_EQ(baked->gameObject()->layer(), 9);
        EXPECT_EQ(u->GetFrameMeshAnimation()->get_sampler(), first->get_sampler());  // one bake for all
        EXPECT_EQ(u->GetCurrentPlayAnim(), "idle");
        EXPECT_NEAR(Pose(u).y, 0.0f, 1e-4f);  // the idle pose at once
        EXPECT_EQ(u->GetGameObject()->transform()->Find("Bip01"), nullptr);
        EXPECT_NE(u->GetGameObject()->transform()->Find("Weapon"), nullptr);
    }
    // The hero keeps its skinned model and legacy animation.
    EXPECT_EQ(army->getHero()->GetFrameMeshAnimation(), nullptr);
    world_.Step();
    for (Unit* u : soldiers) {
        EXPECT_EQ(u->GetGameObject()->GetComponent<engine::Animation>(), nullptr);
        EXPECT_EQ(u->GetGameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true), nullptr);
    }

    // A second army of the same model and step bakes nothing new; another step does.
    registry.Load(Army("blue 2 2 3 90001 -", 2));
    EXPECT_EQ(SoldierFrameMeshAnimation::BakeCount(), 1u);
    registry.Load(Army("blue 3 2 3 90002 -", 1));
    EXPECT_EQ(SoldierFrameMeshAnimation::BakeCount(), 2u);
}

TEST_F(SoldierBake, NineHundredVerticesPlayAsGroupsAndBuildingsStayAsTheyAre) {
    game::BattleWarriors& registry = fight_->getBattleWarriors();
    Warrior* big = registry.Load(Army("blue 1 2 2 90002 -", 1));
    for (Unit* u : Soldiers(big)) {
        auto* group = dynamic_cast<game::FrameMeshAnimationPlayersGroup*>(u->GetFrameMeshAnimation()->get_player());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->players.size(), 4u);
        for (auto& p : group->players) EXPECT_LE(p->mesh()->vertices.size(), 300u);
    }
    Warrior* small = registry.Load(Army("blue 2 2 2 90001 -", 2));
    for (Unit* u : Soldiers(small))
        EXPECT_NE(dynamic_cast<game::FrameMeshAnimationPlayer*>(u->GetFrameMeshAnimation()->get_player()), nullptr);

    // A model without a skinned mesh: the refused bake is kept and logged once, and its soldiers
    // keep their own bodies and clips instead of vanishing.
    testsupport::LogCapture log;
    Warrior* plain = registry.Load(Army("red 4 2 2 20001 -", 1));
    registry.Load(Army("red 5 2 2 20001 -", 1));
    EXPECT_EQ(log.Count("the soldier model 20001_1 has no skinned renderer"), 1u);
    world_.Step();
    for (Unit* u : Soldiers(plain)) {
        EXPECT_EQ(u->GetFrameMeshAnimation(), nullptr);
        EXPECT_NE(u->GetGameObject()->GetComponent<engine::Animation>(), nullptr);
        EXPECT_NE(u->GetGameObject()->transform()->Find("Body"), nullptr);
    }

    WarriorData building = Army("red 3 0 2 90001 -", 2);
    building.miliType = game::EMiliType::MT_Building;
    Warrior* tower = registry.Load(building);
    for (Unit* u : Soldiers(tower)) EXPECT_EQ(u->GetFrameMeshAnimation(), nullptr);
}

// Three seconds of the clock: keyframes by time, a 0.15 s cross-fade to "run" and back, and a
// second battle reusing the bake.
TEST_F(SoldierBake, TheSoldiersMeshesFollowTheClockThroughFadesAndASecondBattleReusesTheBake) {
    game::BattleWarriors& registry = fight_->getBattleWarriors();
    Warrior* army = registry.Load(Army("blue 1 2 20 90001 30000009", 2));
    const auto soldiers = Soldiers(army);
    ASSERT_EQ(soldiers.size(), 20u);
    for (Unit* u : soldiers) u->GetFrameMeshAnimation()->get_player()->set_cullingType(game::FrameMeshAnimationCullingType::AlwaysAnimate);
    auto sampler = soldiers.front()->GetFrameMeshAnimation()->get_sampler();

    const float dt = world_.frameTime();
    float clock = engine::Time::fixedDeltaTime();  // the set-up's own step
    auto idleAt = [&](float t) {
        const float step = 1.0f / 15.0f;
        return static_cast<float>(static_cast<int>(std::fmod(t, 1.0f) / step + 1e-3f)) * step;
    };
    // One second of idle: each soldier on the keyframe its clock has reached.
    while (clock < 1.0f - 1e-4f) {
        Step(registry);
        clock += dt;
        for (Unit* u : soldiers) EXPECT_NEAR(Pose(u).y, idleAt(clock - dt), 1.0f / 15 + 1e-3f);
    }
    // A cross-fade to "run": the pose moves from idle towards run over 0.15 s.
    for (Unit* u : soldiers) u->PlayAnim("run", false, true, false);
    const Vector3 before = Pose(soldiers.front());
    for (int i = 0; i < 3; ++i) Step(registry);
    const Vector3 middle = Pose(soldiers.front());
    EXPECT_LT(middle.y, before.y);  // leaving idle's height
    for (float t = 0; t < 1.0f; t += dt) Step(registry);
    EXPECT_TRUE(soldiers.front()->AnimPlaying("run"));
    EXPECT_NEAR(Pose(soldiers.front()).y, 0.0f, 1e-4f);  // run moves along x only
    EXPECT_GT(Pose(soldiers.front()).x, 0.5f);
    // And back to idle.
    for (Unit* u : soldiers) u->PlayAnim("idle", false, true, false);
    for (float t = 0; t < 1.0f; t += dt) Step(registry);
    for (Unit* u : soldiers) {
        EXPECT_EQ(u->GetCurrentPlayAnim(), "idle");
        EXPECT_NEAR(Pose(u).x, 0.0f, 1e-4f);
    }

    // Leaving the battle destroys the players' meshes; the next battle reuses the bake.
    game::MessageDispatcher::Instance().FireExitBattle();
    EXPECT_EQ(soldiers.front()->GetFrameMeshAnimation(), nullptr);
    Warrior* again = registry.Load(Army("blue 5 2 4 90001 -", 2));
    EXPECT_EQ(Soldiers(again).front()->GetFrameMeshAnimation()->get_sampler(), sampler);
    EXPECT_EQ(SoldierFrameMeshAnimation::BakeCount(), 1u);
}

}  // namespace

}  // namespace soldier_bake_test
