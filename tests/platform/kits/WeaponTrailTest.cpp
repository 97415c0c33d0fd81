// The weapon trail on the test clock: points of the tip gathered while the animation state
// plays, points older than the trail time dropped, the trail time tweening toward its target,
// the fade-in, and clearing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/WeaponTrail.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace weapon_trail_test {

namespace {

using engine::GameObject;
using engine::Vector3;

// Moves the blade's tip one unit along x per frame.
class Swing : public engine::Behaviour {
public:
    void Update() override { transform()->set_position(transform()->position() + Vector3(1, 0, 0)); }
};

struct Model {
    GameObject* root;
    engine::Animation* anim;
    kits::AnimationController* controller;
    kits::WeaponTrail* trail;
};

// A hero with a 1.5 s "Attack" clip (and a looping "Spin") and a blade whose tip swings.
Model Hero() {
    Model m{};
    m.root = GameObject::Create("Hero");
    m.anim = m.root->AddComponent<engine::Animation>();
    for (const char* name : {"Attack", "Spin"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 1.5f;
        if (std::string(name) == "Spin") clip->wrapMode = engine::WrapMode::Loop;
        m.anim->AddClip(clip, name);
    }
    m.controller = m.root->AddComponent<kits::AnimationController>();
    GameObject* blade = GameObject::Create("Blade");
    blade->transform()->SetParent(m.root->transform());
    GameObject* tip = GameObject::Create("Tip");
    tip->transform()->SetParent(blade->transform());
    tip->AddComponent<Swing>();
    m.trail = blade->AddComponent<kits::WeaponTrail>();
    m.trail->tip = engine::Ref<engine::Transform>(tip->transform());
    m.controller->AddTrail(m.trail);
    m.controller->AddTrail(m.trail);
    return m;
}

engine::testing::World::Options Quarter() {
    engine::testing::World::Options o;
    o.frameTime = 0.25f;
    return o;
}

std::string Ages(const kits::WeaponTrail& t) {
    std::string out;
    for (const auto& p : t.points()) out += std::to_string(static_cast<int>(p.position.x)) + ":" + std::to_string(p.age).substr(0, 4) + " ";
    return out;
}

TEST(WeaponTrail, PointsAreGatheredWhileTheStatePlaysAndDropAfterTheTrailTime) {
    engine::testing::World world(Quarter());
    Model m = Hero();
    EXPECT_EQ(m.controller->trailCount(), 1u);
    m.trail->SetTime(0.5f, 0.5f, 0.0f);
    m.trail->StartTrail(0.5f, 0.0f);
    world.Step(2);
    EXPECT_TRUE(m.trail->points().empty());  // nothing samples the trail before the state plays
    m.controller->PlayAnimation(m.anim->GetState("Attack"));
    world.Step();
    EXPECT_EQ(Ages(*m.trail), "3:0.00 ");
    world.Step(2);
    EXPECT_EQ(Ages(*m.trail), "3:0.50 4:0.25 5:0.00 ");
    world.Step();
    EXPECT_EQ(Ages(*m.trail), "4:0.50 5:0.25 6:0.00 ");  // older than 0.5 s: gone
    world.Step(3);  // the 1.5 s clip has ended: the trail is no longer sampled
    const std::string after = Ages(*m.trail);
    world.Step(2);
    EXPECT_EQ(Ages(*m.trail), after);
    EXPECT_TRUE(m.controller->playing().empty());
}

TEST(WeaponTrail, TheTrailTimeTweensTowardItsTargetAndTheTrailFadesIn) {
    engine::testing::World world(Quarter());
    Model m = Hero();
    m.trail->SetTime(2.1f, 0.0f, 1.0f);
    m.trail->StartTrail(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(m.trail->opacity(), 0.0f);
    m.controller->PlayAnimation(m.anim->GetState("Spin"));
    world.Step(2);
    EXPECT_NEAR(m.trail->trailTime(), 1.6f, 1e-5f);
    EXPECT_FLOAT_EQ(m.trail->opacity(), 0.5f);
    world.Step(2);
    EXPECT_FLOAT_EQ(m.trail->opacity(), 1.0f);
    world.Step(8);
    EXPECT_FLOAT_EQ(m.trail->trailTime(), 0.0f);  // reached, and held there
    EXPECT_EQ(m.trail->points().size(), 1u);       // only the point of this frame is young enough

    m.trail->StartTrail(1.0f, 0.0f);  // and back up toward a longer trail
    world.Step(2);
    EXPECT_NEAR(m.trail->trailTime(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(m.trail->opacity(), 1.0f);
}

TEST(WeaponTrail, ClearingLeavesNoPointsAndGathersNoneUntilTheNextStart) {
    engine::testing::World world(Quarter());
    Model m = Hero();
    m.trail->SetTime(1.0f, 1.0f, 0.0f);
    m.trail->StartTrail(1.0f, 0.0f);
    m.controller->PlayAnimation(m.anim->GetState("Spin"));
    world.Step(3);
    EXPECT_EQ(m.trail->points().size(), 3u);
    m.trail->ClearTrail();
    EXPECT_TRUE(m.trail->points().empty());
    world.Step(2);
    EXPECT_TRUE(m.trail->points().empty());
    m.trail->StartTrail(1.0f, 0.0f);
    world.Step();
    EXPECT_EQ(m.trail->points().size(), 1u);
}

TEST(WeaponTrail, AStateOfAnotherModelIsRefusedWithALogLine) {
    engine::testing::World world(Quarter());
    Model m = Hero();
    Model other = Hero();
    testsupport::LogCapture log;
    m.controller->PlayAnimation(other.anim->GetState("Attack"));
    m.controller->PlayAnimation(nullptr);
    EXPECT_EQ(log.Count("not one of this object's animation"), 2u);
    EXPECT_FALSE(other.anim->isPlaying());
    EXPECT_TRUE(m.controller->playing().empty());
}

}  // namespace

}  // namespace weapon_trail_test
