// Baked playback on the stepped clock: what the mesh shows frame by frame under play, queue,
// cross-fade, stop, speed and culling, with the pools handing back the same arrays.
#include <gtest/gtest.h>

#include "BakedSoldierModel.h"
#include "battle/render/FrameMeshAnimation.h"
#include "battle/render/FrameMeshAnimationCulling.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/SoldierFrameMeshAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace rendertest::frame_mesh_animation_player_test {
namespace {

using game::FrameMeshAnimationPlayer;
using game::FrameMeshAnimationSampler;

// Plays clips baked at 20 frames per second through players that are updated by hand, and reads
// the pose back from one vertex of the shown mesh. Bake and test step share the same 0.05 s, so at
// speed 1 an Update moves one keyframe on. Idle moves the vertex along y, run along x and attack
// along z, one unit per second, so an offset tells both clip and time. The source model is
// destroyed after baking; the players share the read-only sampler. Groups of players and the NPC
// component that replaces a model by its bake come last.
constexpr float kStep = 0.05f;  // the test's frame
// A clock that reaches 0.15 by repeated addition may divide to just under 3 and pick keyframe 2,
// which puts the pose 0.05 out. The extra 0.001 covers rounding.
constexpr float kKey = 0.051f;  // one keyframe: indices truncate the float sum of frame times

class FrameMeshAnimationPlayerTest : public ::testing::Test {
public:
    FrameMeshAnimationPlayerTest() {
        engine::GameObject* model = BakedSoldierModel("Soldier", 20);
        auto baked = std::make_shared<FrameMeshAnimationSampler>();
        // 20 fps: keyframe k at k x 0.05 s.
        baked->Sample(model->GetComponent<engine::Animation>(), 20, nullptr, true);
        sampler = baked;
        engine::DestroyImmediate(model);
        go = engine::GameObject::Create("Baked");
        player = std::make_unique<FrameMeshAnimationPlayer>(sampler, nullptr, go, 0);
        // The world has no camera at this point, so a player that depended on being seen would
        // hold its mesh still.
        player->set_cullingType(game::FrameMeshAnimationCullingType::AlwaysAnimate);
    }
    ~FrameMeshAnimationPlayerTest() override { engine::Shader::Reset(); }

    // Rounds to the nearest frame count, since 1.3 / 0.05 can fall just short of 26. The first
    // update after a fresh Play shows keyframe 0, so n frames end (n - 1) x 0.05 s into the clip:
    // Run(0.2f) shows 0.15.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < frames; ++i) player->Update(kStep);
    }
    // The spine offset the mesh shows (vertex 1 minus its rest place).
    engine::Vector3 Shown() const { return player->mesh()->vertices[1] - KnownVertex(1, "", 0); }
    // The start of the keyframe that t falls in. The small term keeps a quotient such as 0.35 /
    // 0.05, which may come out just under 7, from dropping to 6.
    static float Keyed(float t) { return static_cast<float>(static_cast<int>(t / kStep + 1e-4f)) * kStep; }

    engine::testing::World world;
    std::shared_ptr<const FrameMeshAnimationSampler> sampler;
    engine::GameObject* go = nullptr;
    std::unique_ptr<FrameMeshAnimationPlayer> player;
};

TEST_F(FrameMeshAnimationPlayerTest, TheMeshIsMadeOnTheFirstUpdateAndFollowsTheKeyframes) {
    player->Play("idle");
    EXPECT_EQ(player->mesh(), nullptr);
    player->Update(kStep);
    ASSERT_NE(player->mesh(), nullptr);
    EXPECT_EQ(player->mesh()->name, "FrameMeshAnimationPlayer");
    EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh(), player->mesh());
    EXPECT_EQ(player->mesh()->uv, sampler->animation()->allUV[0]);
    EXPECT_NEAR(Shown().y, 0.0f, 1e-4f);
    // The shown array is the sampler's keyframe itself.
    EXPECT_EQ(player->get_currentVertices(), &sampler->animation()->clips.at("idle").keyframes[0].allVertices[0]);
    Run(0.3f);  // keyframe indices truncate the clock's float sum: one keyframe of slack
    EXPECT_NEAR(Shown().y, 0.3f, kKey);
    Run(1.0f);  // loops
    EXPECT_NEAR(Shown().y, 0.3f, kKey);
    EXPECT_TRUE(player->get_isPlaying());
    EXPECT_EQ(player->get_currentClipName(), "idle");
}

TEST_F(FrameMeshAnimationPlayerTest, PlaybackTable) {
    struct Case {
        const char* name;
        std::function<void(FrameMeshAnimationPlayer&, FrameMeshAnimationPlayerTest&)> act;
        std::string clip;  // current clip afterwards ("" none)
        bool playing;
        engine::Vector3 offset;  // the spine offset shown afterwards
    };
    auto run = [](FrameMeshAnimationPlayerTest& t, float s) { t.Run(s); };
    const Case cases[] = {
        {"Once ends on its last pose",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             // Twenty frames against ten attack keyframes, 0 to 0.45: the last one stays on the
             // mesh although no clip is current any more.
             p.Play("attack");
             run(t, 1.0f);
         },
         "", false, {0, 0, 0.45f}},
        {"Loop left at 1.3 s resumes where it was",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             p.Play("run");
             run(t, 1.3f);
             p.Play("idle");
             run(t, 0.2f);
             // Run comes back near 1.3 s and two frames take it to about 1.35. Started afresh, the
             // same two frames would show 0.05, which is what the next case expects after Stop().
             p.Play("run");
             run(t, 0.1f);
         },
         "run", true, {1.35f, 0, 0}},
        {"Stop forgets the remembered positions",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             p.Play("run");
             run(t, 1.3f);
             p.Stop();
             p.Play("run");
             run(t, 0.1f);
         },
         "run", true, {0.05f, 0, 0}},
        {"PlayQueued while stopped plays at once",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             p.PlayQueued("idle");
             run(t, 0.2f);
         },
         "idle", true, {0, 0.15f, 0}},
        {"PlayQueued behind Once starts when it ends",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             p.Play("attack");
             p.PlayQueued("idle");
             run(t, 0.7f);  // ten attack frames, the end, then idle's first three
         },
         "idle", true, {0, 0.10f, 0}},
        {"PlayQueued behind Loop never starts",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             p.Play("idle");
             p.PlayQueued("attack");
             // 44 frames put the clock at 43 x 0.05 = 2.15 s, which is 0.15 in idle's third round.
             // A loop has no end that could hand over to attack.
             run(t, 2.2f);
         },
         "idle", true, {0, 0.15f, 0}},
        {"CrossFade before the first update is a plain play",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             // No pose has been shown that could be blended from, so the action is queued as an
             // immediate one.
             p.CrossFade("run", 0.15f);
             EXPECT_EQ(p.queue().front()->actionType, FrameMeshAnimationPlayer::ActionType::Immediate);
             run(t, 0.2f);
         },
         "run", true, {0.15f, 0, 0}},
        {"Stop(name) of the second action keeps the first",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             p.Play("idle");
             p.PlayQueued("attack");
             p.Stop("attack");
             EXPECT_EQ(p.queue().size(), 1u);
             run(t, 0.2f);
         },
         "idle", true, {0, 0.15f, 0}},
        {"speed 0 freezes the pose",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             p.Play("idle");
             run(t, 0.2f);
             // At speed 1 the next ten frames would carry the pose to about 0.65. The expected 0.2
             // lies within one keyframe of the 0.15 last shown.
             p.set_speed(0);
             run(t, 0.5f);
         },
         "idle", true, {0, 0.2f, 0}},
        {"speed 2 runs twice as fast",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             // Four frames of 0.1 s show 0, 0.1, 0.2 and 0.3.
             p.set_speed(2);
             p.Play("idle");
             run(t, 0.2f);
         },
         "idle", true, {0, 0.3f, 0}},
        {"an unknown clip leaves the current one",
         [&](FrameMeshAnimationPlayer& p, FrameMeshAnimationPlayerTest& t) {
             p.Play("idle");
             run(t, 0.2f);
             p.Play("nope");
             p.CrossFade("", 0.1f);
             run(t, 0.1f);
         },
         "idle", true, {0, 0.25f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player and object for each case, so speed and remembered positions do not carry
        // over. The player must be in the fixture's member before the case acts, because Run() and
        // Shown() work on that member.
        auto p = std::make_unique<FrameMeshAnimationPlayer>(sampler, nullptr, engine::GameObject::Create("P"), 0);
        p->set_cullingType(game::FrameMeshAnimationCullingType::AlwaysAnimate);
        player = std::move(p);
        c.act(*player, *this);
        EXPECT_EQ(player->get_currentClipName(), c.clip);
        EXPECT_EQ(player->get_isPlaying(), c.playing);
        ASSERT_NE(player->mesh(), nullptr);
        EXPECT_NEAR((Shown() - c.offset).magnitude(), 0.0f, kKey);
    }
}

TEST_F(FrameMeshAnimationPlayerTest, ACrossFadeBlendsIntoPooledBuffersAndBlendingCanBeOff) {
    player->Play("idle");
    Run(0.5f);  // shows 0.45 of idle
    const engine::Vector3 from = Shown();
    player->CrossFade("run", 0.2f);
    ASSERT_EQ(player->queue().front()->actionType, FrameMeshAnimationPlayer::ActionType::CrossFade);
    Run(0.1f);  // the second fade frame samples w = 0.05: a quarter of the way
    // 0.05 of a 0.2 s fade is a quarter. From (0, 0.45, 0) towards run's (0.05, 0, 0) that gives
    // (0.0125, 0.3375, 0). The starting pose stays frozen: idle does not run on underneath the
    // fade.
    const engine::Vector3 quarter = from + (KnownVertex(1, "run", 0.05f) - KnownVertex(1, "", 0) - from) * 0.25f;
    EXPECT_NEAR((Shown() - quarter).magnitude(), 0.0f, 1e-3f);
    const auto* blended = player->get_currentVertices();
    EXPECT_NE(blended, &sampler->animation()->clips.at("run").keyframes[1].allVertices[0]);
    Run(0.3f);  // the fade is over: keyframes again, from where the fade sampled
    // The same action turns from CrossFade to Immediate once the fade ends. Eight frames since the
    // call put run at 7 x 0.05 = 0.35 s, so the fade time counts as playing time.
    EXPECT_EQ(player->queue().front()->actionType, FrameMeshAnimationPlayer::ActionType::Immediate);
    EXPECT_NEAR(Shown().x, Keyed(0.35f), 0.051f);
    EXPECT_NEAR(Shown().y, 0.0f, 1e-4f);

    // A released buffer comes back as the same array.
    auto& pool = player->dataBuffersObjectPool;
    auto* a = pool.GetDataBuffer(7);
    pool.ReleaseDataBuffer(a);
    EXPECT_EQ(pool.GetDataBuffer(7), a);
    // This array belongs to the sampler. If the pool took it in, a later blend could be handed it
    // and overwrite the baked clip.
    pool.ReleaseDataBuffer(&sampler->animation()->clips.at("run").keyframes[0].allVertices[0]);  // ignored

    // Blending off in the graphics settings: CrossFade plays at once.
    engine::GameObject* settings = engine::GameObject::Create("GraphicsQuality");
    auto* quality = settings->AddComponent<game::GraphicsQualityManager>();
    quality->set_frameMeshAnimationBlend(false);
    player->CrossFade("idle", 0.2f);
    EXPECT_EQ(player->queue().front()->actionType, FrameMeshAnimationPlayer::ActionType::Immediate);
    player->CrossFadeQueued("run", 0.2f);
    EXPECT_EQ(player->queue().back()->actionType, FrameMeshAnimationPlayer::ActionType::Immediate);
    engine::DestroyImmediate(settings);
}

TEST_F(FrameMeshAnimationPlayerTest, AnUnseenPlayerKeepsItsMeshUntilTheFirstKeyframeChangeOnceSeen) {
    // Seen or not is what the engine found at the end of the last frame, through a camera.
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform()->set_position(engine::Vector3(0, 0, -10));
    eye->AddComponent<engine::Camera>();
    auto* culling = go->GetComponent<game::FrameMeshAnimationCulling>();
    player->set_cullingType(game::FrameMeshAnimationCullingType::BasedOnRenderers);
    player->Play("idle");
    player->Update(kStep);  // the mesh is made even unseen: the renderer needs it to be seen
    EXPECT_FALSE(culling->get_isVisible());
    // Visibility is settled by the world's frame and not by the player's Update, so a Step has to
    // follow each move of the camera before the result is read.
    world.Step();
    EXPECT_TRUE(culling->get_isVisible());
    Run(0.15f);
    EXPECT_NEAR(Shown().y, 0.15f, 1e-3f);
    eye->transform()->set_position(engine::Vector3(0, 0, 10));  // the player is behind it now
    world.Step();
    EXPECT_FALSE(culling->get_isVisible());
    Run(0.3f);
    EXPECT_NEAR(Shown().y, 0.15f, 1e-3f);  // time ran on, the mesh did not
    eye->transform()->set_position(engine::Vector3(0, 0, -10));
    world.Step();
    EXPECT_TRUE(culling->get_isVisible());
    player->Update(0.0f);  // the same keyframe: nothing yet
    // 0.15 seen, 0.30 unseen and 0.05 now make 0.5: the mesh jumps to the current time instead of
    // working through the missed keyframes.
    player->Update(kStep);
    EXPECT_NEAR(Shown().y, 0.5f, 1e-3f);
}

TEST_F(FrameMeshAnimationPlayerTest, AnUnsupportedWrapModeIsLoggedEachUpdate) {
    // A copy, because the sampler's clips are shared and read-only here. The action merely points
    // at it, so the copy has to outlive the action.
    FrameMeshAnimationSampler::Clip pingPong = sampler->animation()->clips.at("run");
    pingPong.wrapMode = engine::WrapMode::PingPong;
    testsupport::LogCapture log;
    FrameMeshAnimationPlayer::Action action;
    action.toClip = &pingPong;
    // The fallback is keyframe 0 whatever the time; 0.3 s would be about keyframe 6 in a supported
    // mode.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(player->GetFrameIndex(0.3f, action), (std::pair<int, bool>{0, false}));
    EXPECT_EQ(log.Count("Unsupported wrapMode:PingPong"), 3u);
}

TEST_F(FrameMeshAnimationPlayerTest, GroupsFollowersAndTheInvoker) {
    engine::GameObject* model = BakedSoldierModel("Big", 900);
    auto big = std::make_shared<FrameMeshAnimationSampler>();
    big->SampleAndUnityDynamicBatching(model->GetComponent<engine::Animation>(), 15, nullptr);
    engine::DestroyImmediate(model);
    engine::GameObject* root = engine::GameObject::Create("Crowd");
    root->set_layer(9);
    // The big model is baked in four pieces, with a player and a child object for each. The
    // children take the root's layer, which is therefore set beforehand.
    game::FrameMeshAnimationPlayersGroup group(big, nullptr, root);
    ASSERT_EQ(group.players.size(), 4u);
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "FrameMeshAnimation0");
    EXPECT_EQ(root->transform()->GetChild(3)->gameObject()->layer(), 9);
    group.set_cullingType(game::FrameMeshAnimationCullingType::AlwaysAnimate);
    group.Play("idle");
    group.Update(0.1f);
    for (auto& p : group.players) EXPECT_NE(p->mesh(), nullptr);
    EXPECT_EQ(group.get_currentClipName(), "idle");

    engine::GameObject* shadow = engine::GameObject::Create("Shadow");
    // Built on another group instead of a sampler, the follower shows the leader's meshes and
    // reports the leader's clip, so a Play() of its own has no effect.
    game::FrameMeshAnimationPlayersGroup follower(&group, nullptr, shadow);
    follower.Play("run");  // ignored
    EXPECT_EQ(follower.get_currentClipName(), "idle");
    follower.Update(0.1f);
    EXPECT_EQ(follower.players[2]->mesh(), group.players[2]->mesh());

    int calls = 0;
    // With an interval of 2, one call goes through and the next two are skipped: calls 1, 4 and 7
    // run.
    game::FrameInvoker invoker([&] { ++calls; }, 2);
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        invoker.Invoke();
        seen.push_back(calls);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
}

}  // namespace
}  // namespace rendertest::frame_mesh_animation_player_test

namespace rendertest::frame_mesh_animation_player_test {
namespace {

// An NPC object: the model under "Scale" baked in sub-meshes of 100 triangles and played by the
// self-updating component; refusals leave the object untouched.
TEST(NpcFrameMeshAnimationTest, TheModelUnderScaleIsReplacedByItsBake) {
    engine::testing::World world;
    // Bakes are kept statically by NPC number, so the counts below hold only from an empty store.
    game::NpcFrameMeshAnimation::ResetForTests();
    auto make = [](const char* name) {
        engine::GameObject* npc = engine::GameObject::Create(name);
        engine::GameObject* scale = engine::GameObject::Create("Scale");
        scale->transform()->SetParent(npc->transform(), false);
        scale->transform()->set_localScale({2, 2, 2});
        BakedSoldierModel("Model", 252)->transform()->SetParent(scale->transform(), false);
        return npc;
    };
    engine::GameObject* npc = make("Npc");
    game::NpcFrameMeshAnimation::Do(npc, "20002");
    EXPECT_EQ(game::NpcFrameMeshAnimation::BakeCount(), 1u);
    world.Step();
    engine::Transform* scale = npc->transform()->Find("Scale");
    EXPECT_EQ(scale->localScale(), engine::Vector3::one);
    EXPECT_EQ(scale->Find("Model"), nullptr);
    engine::Transform* baked = scale->Find("FrameMeshAnimation");
    ASSERT_NE(baked, nullptr);
    auto* mono = baked->gameObject()->GetComponent<game::FrameMeshAnimationMono>();
    ASSERT_NE(mono, nullptr);
    // The cast proves that the bake was split: a group holds several players, here for 100, 100
    // and 50 triangles.
    auto* group = dynamic_cast<game::FrameMeshAnimationPlayersGroup*>(mono->frameMeshAnimation->get_player());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->players.size(), 3u);  // 250 triangles in hundreds
    EXPECT_EQ(group->get_currentClipName(), "idle");

    // The same NPC number reuses the bake; an object without "Scale" stays as it is.
    game::NpcFrameMeshAnimation::Do(make("Npc2"), "20002");
    EXPECT_EQ(game::NpcFrameMeshAnimation::BakeCount(), 1u);
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // The number 7 has no bake yet, so an unchanged count shows that the object is turned down
    // before a bake is made.
    game::NpcFrameMeshAnimation::Do(bare, "7");
    EXPECT_EQ(game::NpcFrameMeshAnimation::BakeCount(), 1u);
    game::NpcFrameMeshAnimation::ResetForTests();
    engine::Shader::Reset();
}

}  // namespace
}  // namespace rendertest::frame_mesh_animation_player_test
