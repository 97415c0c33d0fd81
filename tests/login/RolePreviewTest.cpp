// The hero model's show-off, the playback-speed switch, and the two preview rigs (a path move
// and a tap-started camera flight through doors).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/render/AnimationSpeed.h"
#include "login/CameraMoveTest.h"
#include "login/RoleAnimationController.h"
#include "login/ShowHeroTest.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAnimation.h"
#include "support/World.h"

namespace role_preview_test {

namespace {

using engine::Animation;
using engine::GameObject;
using engine::Vector3;

// The clip gets a name and a length but no curves, which is enough for tests that only ask which
// clip plays and for how long.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = length;
    return c;
}

// Automatic play is switched off before any clip goes in, so whatever plays later was started by
// the component under test. Each clip is added under its own name, the key that IsPlaying and
// GetState look up.
Animation* Animated(GameObject* go, const std::vector<std::pair<std::string, float>>& clips) {
    auto* a = go->AddComponent<Animation>();
    a->playAutomatically = false;
    for (const auto& [name, length] : clips) a->AddClip(Clip(name, length), name);
    return a;
}

// The clip an animation is playing, or "" when none.
std::string PlayingClip(const Animation& a) {
    // A clip outside this list, such as "jinru" in the speed test, would read as "". If two of
    // these clips played at once, the one named earlier would be reported.
    for (const char* n : {"idle", "yanshi", "attack1", "attack2", "attack3"})
        if (a.IsPlaying(n)) return n;
    return "";
}

TEST(RoleAnimationController, AlternatesIdleWithARandomActionAndSwitchesEveryAnimationTogether) {
    engine::testing::World world;
    // The fixed seed repeats the same draws in each run, so the check for more than one distinct
    // action at the end does not hang on luck.
    engine::Random::InitState(12345);
    const std::vector<std::pair<std::string, float>> all{
        {"idle", 1.0f}, {"yanshi", 0.5f}, {"attack1", 0.5f}, {"attack2", 0.5f}, {"attack3", 0.5f}};
    GameObject* model = GameObject::Create("Hero");
    Animation* body = Animated(model, all);
    // Weapon and cloak are parented to the model before the controller is added, so the whole
    // hierarchy stands by the time the controller first runs.
    GameObject* weapon = GameObject::Create("Weapon");
    weapon->transform()->SetParent(model->transform(), false);
    Animation* blade = Animated(weapon, all);
    GameObject* cloak = GameObject::Create("Cloak");
    cloak->transform()->SetParent(model->transform(), false);
    Animation* cloth = Animated(cloak, {{"idle", 1.0f}});  // no action clips at all
    model->AddComponent<game::RoleAnimationController>();
    world.Step();
    EXPECT_EQ(PlayingClip(*body), "idle");
    // Over eight seconds the body alternates idle and a drawn action; the weapon always plays
    // what the body plays, and the cloak, without action clips, plays idle in their place.
    std::vector<std::string> sequence{"idle"};
    for (int frame = 0; frame < 240; ++frame) {
        world.Step();
        const std::string now = PlayingClip(*body);
        ASSERT_FALSE(now.empty()) << frame;  // never left standing still
        ASSERT_EQ(PlayingClip(*blade), now) << frame;
        ASSERT_EQ(PlayingClip(*cloth), "idle") << frame;
        // Only changes are recorded, so a clip that lasts many frames gives one entry. The same
        // action drawn twice running still gives two entries, because idle lies between them.
        if (now != sequence.back()) sequence.push_back(now);
    }
    // A round is 1.0 s of idle and 0.5 s of action, so eight seconds hold a little over five
    // rounds, about ten entries. More than six leaves room for frame rounding and keeps the loop
    // below from passing on a nearly empty list.
    ASSERT_GT(sequence.size(), 6u);
    std::set<std::string> drawn;
    for (size_t i = 0; i < sequence.size(); ++i) {
        // The sequence was seeded with idle, so even positions must hold idle and odd ones an
        // action.
        if (i % 2 == 0) {
            EXPECT_EQ(sequence[i], "idle") << i;
        } else {
            EXPECT_NE(sequence[i], "idle") << i;
            drawn.insert(sequence[i]);
        }
    }
    EXPECT_GT(drawn.size(), 1u);
}

// With idle as the only clip, the playing clip cannot show which phase runs, so the test follows
// mPlayIdle. The flag tells what the next switch will do: it is true while an action has its turn
// and false while idle has it.
TEST(RoleAnimationController, AModelWithoutTheDrawnClipPlaysIdleAndTheNextSwitchIdleAgain) {
    engine::testing::World world;
    GameObject* model = GameObject::Create("Hero");
    Animation* body = Animated(model, {{"idle", 0.5f}});
    auto* ctl = model->AddComponent<game::RoleAnimationController>();
    world.Step();
    // Two seconds are four lengths of the 0.5 s clip, ample for one switch.
    ASSERT_TRUE(world.RunUntil([&] { return ctl->mPlayIdle; }, 2.0f));  // an action was drawn
    EXPECT_EQ(PlayingClip(*body), "idle");
    ASSERT_TRUE(world.RunUntil([&] { return !ctl->mPlayIdle; }, 2.0f));  // and idle again
    EXPECT_EQ(PlayingClip(*body), "idle");
}

TEST(AnimationSpeed, AppliesItsSpeedToEveryClipWhenItChanges) {
    engine::testing::World world;
    GameObject* model = GameObject::Create("Hero");
    Animation* a = Animated(model, {{"jinru", 1.6f}, {"idle", 2.0f}});
    auto* speed = model->AddComponent<game::AnimationSpeed>();
    // The speed is set before the first step, so that step already sees a value to apply.
    speed->speed = 1.25f;
    world.Step();
    for (auto* s : a->states()) EXPECT_FLOAT_EQ(s->speed(), 1.25f) << s->name();
    EXPECT_FLOAT_EQ(speed->lastSpeed, 1.25f);
    // This value, written by hand, survives the next step because speed still equals lastSpeed. A
    // component that wrote its speed every frame would put 1.25 back.
    a->GetState("idle")->set_speed(3.0f);  // left alone while the speed stays
    world.Step();
    EXPECT_FLOAT_EQ(a->GetState("idle")->speed(), 3.0f);
    // A real change writes to the states again, and the 3.0 set by hand on idle is overwritten
    // too.
    speed->speed = 0.5f;
    world.Step();
    for (auto* s : a->states()) EXPECT_FLOAT_EQ(s->speed(), 0.5f) << s->name();
}

TEST(ShowHeroTest, MovesItsObjectAlongThePathInFourSeconds) {
    engine::testing::World world;
    GameObject* hero = GameObject::Create("Hero");
    auto* rig = hero->AddComponent<game::ShowHeroTest>();
    // The path has two legs of four units with a right angle between them, so its end differs from
    // its start on both x and z.
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 4)}) {
        GameObject* point = GameObject::Create("P");
        point->transform()->set_position(p);
        rig->path.emplace_back(point->transform());
    }
    world.Step();
    world.Advance(2.0f);
    // Halfway through the four seconds the hero must not have arrived yet, which rules out a jump
    // straight to the end.
    EXPECT_NE(hero->transform()->position(), Vector3(4, 0, 4));
    // Together with the first two seconds this makes 4.1 s, just past the full duration, so the
    // hero must stand on the last point.
    world.Advance(2.1f);
    EXPECT_EQ(hero->transform()->position(), Vector3(4, 0, 4));
}

// Builds the camera, three points, one door and one effect for a flight. Its pointers refer to
// objects of the running world, so a test creates the World first and the rig after it.
class CameraMoveRig {
public:
    CameraMoveRig() {
        GameObject* camGo = GameObject::Create("Camera");
        camera = camGo->AddComponent<engine::Camera>();
        GameObject* root = GameObject::Create("Rig");
        rig = root->AddComponent<game::CameraMoveTest>();
        rig->myCamera = camera;
        // The points lie 8 units apart and the speed is 4 units a second, so each leg takes 2 s
        // and the whole flight 4 s. The door time of 1.0 s falls in the first leg and the effect
        // time of 2.5 s in the second.
        for (Vector3 p : {Vector3(0, 0, 0), Vector3(0, 0, 8), Vector3(0, 0, 16)}) {
            GameObject* point = GameObject::Create("P");
            point->transform()->set_position(p);
            rig->points.emplace_back(point->transform());
        }
        rig->pointSpeeds = {4, 4, 4};
        GameObject* door = GameObject::Create("Door");
        rig->doorAnims.emplace_back(door->AddComponent<engine::Animator>());
        rig->doorOpenTime = 1.0f;
        effect = GameObject::Create("Effect");
        effect->AddComponent<kits::NcCurveAnimation>();
        rig->doorEffect = effect;
        rig->doorEffectTime = 2.5f;
    }
    // Press and release get a frame each, so a tap moves the world on by two steps. Positions read
    // after a tap must allow for them.
    static void Tap(engine::testing::World& world) {
        engine::Input::InjectMouseButton(0, true);
        world.Step();
        engine::Input::InjectMouseButton(0, false);
        world.Step();
    }
    engine::Camera* camera;
    game::CameraMoveTest* rig;
    GameObject* effect;
};

TEST(CameraMoveTest, ATapStartsTheFlightAndTapsWhileMovingAreIgnored) {
    engine::testing::World world;
    CameraMoveRig r;
    world.Step();
    // Nothing in the rig's setup turns the door animator or the effect off, so the component's own
    // first step must have done it.
    EXPECT_FALSE(r.rig->doorAnims.front()->enabled());
    EXPECT_FALSE(r.effect->activeSelf());
    world.Step(5);
    EXPECT_FALSE(r.rig->isMoving);  // nothing without a tap
    CameraMoveRig::Tap(world);
    ASSERT_TRUE(r.rig->isMoving);
    world.Advance(1.5f);
    const float z = r.camera->transform()->position().z;
    // The flight has run for one frame more than the 1.5 s, the release frame of the tap. At 30
    // frames a second that gives 4 * 1.533, about 6.13, and the tolerance of 0.2 is worth 0.05 s.
    EXPECT_NEAR(z, 4 * (1.5f + world.frameTime()), 0.2f);
    EXPECT_TRUE(r.rig->doorAnims.front()->enabled());
    CameraMoveRig::Tap(world);  // ignored: the flight goes on from where it was
    // A restarted flight would be back near z = 0, so a larger z shows that the second tap changed
    // nothing.
    EXPECT_GT(r.camera->transform()->position().z, z);
    // About 1.6 s have passed and the first leg ends at 2 s, so the index still stands at 0.
    EXPECT_EQ(r.rig->pathIndex, 0);
    ASSERT_TRUE(world.RunUntil([&] { return !r.rig->isMoving; }, 6.0f));
    EXPECT_EQ(r.camera->transform()->position(), Vector3(0, 0, 16));  // every stage snaps
    EXPECT_FALSE(r.rig->doorAnims.front()->enabled());
    EXPECT_FALSE(r.effect->activeSelf());
    // Two frames into the new flight the camera is well below z = 1, so it started again from the
    // first point and not from where it had stopped.
    CameraMoveRig::Tap(world);  // a new tap flies again
    EXPECT_TRUE(r.rig->isMoving);
    EXPECT_LT(r.camera->transform()->position().z, 1.0f);
}

}  // namespace

}  // namespace role_preview_test
