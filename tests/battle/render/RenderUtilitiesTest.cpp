// Small render and memory helpers: the camera with its own render texture, the animation speed
// switch, the low-memory warning and the normals debug view.
#include <gtest/gtest.h>

#include "QualityWorld.h"
#include "battle/render/AnimationSpeed.h"
#include "battle/render/CameraRTUtil.h"
#include "battle/render/EffectTestPlayer.h"
#include "battle/render/MemoryWarning.h"
#include "battle/render/MeshNormalDebug.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/DebugLines.h"
#include "platform/engine/Input.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/kits/EffectDuplicator.h"
#include "platform/kits/NcEffectAniBehaviour.h"
#include "support/LogCapture.h"
#include "tables/ItemRows.h"
#include "uibase/UIMgr.h"

namespace rendertest::render_utilities_test {
namespace {

// It adds nothing to the quality world; gtest builds a new instance for each test, so the base
// constructor and destructor resets run around every case below.
class RenderUtilitiesTest : public QualityWorld {};

TEST_F(RenderUtilitiesTest, CameraRTUtilTakesAFreshTextureEachTimeAndRecreatesALostOne) {
    // The object starts dormant so that rt_width is in place before Awaken runs the component; the
    // first texture already has to be 256 wide.
    engine::GameObject* go = engine::GameObject::CreateDormant("RTCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* rt = go->AddComponent<game::CameraRTUtil>();
    rt->rt_width = 256;
    go->Awaken();
    const auto first = camera->targetTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 256);
    // The test sets only the width, so the height of 512 and the depth of 16 come from the
    // component itself.
    EXPECT_EQ(first->height(), 512);
    EXPECT_EQ(first->depth(), 16);
    EXPECT_TRUE(rt->working);
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(engine::RenderTexture::TemporaryInUse(), 1u);

    rt->set_enabled(false);
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(rt->working);
    // The pool count is the leak check: it goes 1, 0, 1 over enable, disable, enable, so disabling
    // has to give the texture back and not merely detach it from the camera.
    EXPECT_EQ(engine::RenderTexture::TemporaryInUse(), 0u);
    rt->set_enabled(true);
    ASSERT_NE(camera->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::TemporaryInUse(), 1u);

    // Release drops the surface but leaves the texture assigned to the camera, so one step must
    // notice that it is no longer created and build it again.
    camera->targetTexture()->Release();  // the device lost it
    world.Step();
    EXPECT_TRUE(camera->targetTexture()->IsCreated());

    // Without a camera nothing is taken.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* none = bare->AddComponent<game::CameraRTUtil>();
    EXPECT_FALSE(none->working);
    // The component is destroyed while it is still enabled and holding a texture. A count of zero
    // shows that destruction returns it and that the object without a camera took none.
    engine::DestroyImmediate(go);
    EXPECT_EQ(engine::RenderTexture::TemporaryInUse(), 0u);
}

TEST_F(RenderUtilitiesTest, AnimationSpeedIsAppliedOnceThenOnChange) {
    engine::GameObject* go = engine::GameObject::Create("Model");
    auto* animation = go->AddComponent<engine::Animation>();
    for (const char* name : {"idle", "run"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 1.0f;
        animation->AddClip(clip, name);
    }
    auto* speed = go->AddComponent<game::AnimationSpeed>();
    world.Step();
    for (auto* state : animation->states()) EXPECT_EQ(state->speed(), 1.0f);
    // lastSpeed holds the value that was last written to the states; a frame on which speed still
    // equals it leaves them alone.
    EXPECT_EQ(speed->lastSpeed, 1.0f);
    // Only a change is applied: a state changed by hand keeps its speed meanwhile.
    animation->states().front()->set_speed(3.0f);
    world.Step();
    EXPECT_EQ(animation->states().front()->speed(), 3.0f);
    // 0.5 differs from the remembered 1, so the next step writes every state, including the one
    // that was set to 3 by hand.
    speed->speed = 0.5f;
    world.Step();
    for (auto* state : animation->states()) EXPECT_EQ(state->speed(), 0.5f);
}

TEST_F(RenderUtilitiesTest, FreeMemoryBelowTheThresholdShowsTheWarning) {
    // 150000000 / 1048576 is 143.05, cut to 143. That is below 150, so the warning shows, but not
    // below 100, and a threshold of exactly 143 stays quiet because the comparison is strict.
    // Malformed, empty or negative sizes, one too large for 32 bits, and a missing or non-numeric
    // threshold must all leave the dialog closed.
    struct Case {
        const char* threshold;  // "" : no row
        const char* freeBytes;
        bool shown;
    };
    // 150 000 000 bytes are 143 MB.
    const Case cases[] = {{"150", "150000000", true},   {"100", "150000000", false}, {"143", "150000000", false},
                          {"150", "12ab", false},       {"150", "", false},          {"150", "-5", false},
                          {"150", "9000000000000", false}, {"", "150000000", false}, {"x", "150000000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.threshold) + " / " + c.freeBytes);
        game::XmlFile::Reset();  // no Base rows but the case's own
        if (*c.threshold) game::XmlFile::Instance().AddBaseInfo({"Condition380", "memory", c.threshold});
        game::MemoryWarning::GetFreeMemorySizeHandler(c.freeBytes);
        world.Step();
        engine::Transform* dialog = world.mgr().GetOpenUI("SystemInfoPanel");
        EXPECT_EQ(dialog != nullptr, c.shown);
        // The dialog is closed and a further step run before the next case, otherwise a case that
        // expects no dialog could find the one left by its predecessor.
        if (dialog) world.mgr().CloseUI("SystemInfoPanel");
        world.Step();
    }
}

// A line starts at the vertex moved by the object's position and ends normalLength along the unit
// normal. The first normal has length 2, yet its line ends at y 0.5 and not 1, which shows that it
// is normalized. The second vertex starts at x 11 and ends at z 0.5.
TEST_F(RenderUtilitiesTest, MeshNormalDebugDrawsEachNormalInWorldSpace) {
    engine::GameObject* go = engine::GameObject::Create("Mesh");
    go->transform()->set_position({10, 0, 0});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    mesh->normals = {{0, 2, 0}, {0, 0, 1}};
    go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
    auto* debug = go->AddComponent<game::MeshNormalDebug>();
    debug->normalLength = 0.5f;
    world.Step();
    const auto& lines = engine::DrawnDebugLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].start, engine::Vector3(10, 0, 0));
    EXPECT_EQ(lines[0].end, engine::Vector3(10, 0.5f, 0));
    EXPECT_EQ(lines[1].end, engine::Vector3(11, 0, 0.5f));
    EXPECT_EQ(lines[1].color, engine::Color::yellow);
    world.Step(3);
    EXPECT_EQ(engine::DrawnDebugLines().size(), 2u);  // one frame's lines, not a growing list
    // The list of drawn lines is reached through a free function and belongs to no object of the
    // test, so it is emptied here for the tests that follow.
    engine::ClearDebugLines();
}

TEST_F(RenderUtilitiesTest, EffectTestPlayerReplaysTheEffectOnAReleaseUnlessItDuplicates) {
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    effect->AddComponent<game::EffectTestPlayer>();
    auto* sprite = effect->AddComponent<kits::NcEffectAniBehaviour>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->transform()->SetParent(effect->transform(), false);
    auto* hiddenSprite = hidden->AddComponent<kits::NcEffectAniBehaviour>();
    // Deactivated after its component is added, so a search that visits active objects only would
    // miss this sprite.
    hidden->SetActive(false);
    engine::GameObject* sparks = engine::GameObject::Create("Sparks");
    sparks->transform()->SetParent(effect->transform(), false);
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    auto* animation = effect->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "burst";
    clip->length = 2.0f;
    animation->AddClip(clip, "burst");
    // One full click over two frames. Between press and release the particles are stopped and both
    // clocks are moved to 1.5, so a later time below 1.5 can only come from a restart.
    const auto release = [&] {
        engine::Input::InjectMouseButton(0, true);
        world.Step();
        particles->Stop();
        particles->set_time(1.5f);
        animation->states().front()->set_time(1.5f);
        engine::Input::InjectMouseButton(0, false);
        world.Step();
    };

    release();
    // A whole click counts one reset, so press and release together replay the effect once, not
    // twice.
    EXPECT_EQ(sprite->resetCount(), 1);
    EXPECT_EQ(hiddenSprite->resetCount(), 1);  // inactive ones too
    EXPECT_TRUE(particles->isPlaying());
    // The check is below 1.5 and not equal to 0, because the clock may already have advanced
    // within the step that restarted it.
    EXPECT_LT(particles->time(), 1.5f);
    EXPECT_TRUE(animation->IsPlaying("burst"));
    EXPECT_LT(animation->states().front()->time(), 1.5f);

    // With a duplicator below it the effect cannot be replayed.
    engine::GameObject* copies = engine::GameObject::Create("Copies");
    // The duplicator sits on a child, so the check has to look through the hierarchy and not just
    // at the player's own object.
    copies->transform()->SetParent(effect->transform(), false);
    copies->AddComponent<kits::EffectDuplicator>();
    // Capturing starts after the first click, so the single message counted below belongs to the
    // refused replay.
    testsupport::LogCapture log;
    release();
    EXPECT_EQ(log.Count("NcDuplicator cannot be replayed."), 1u);
    EXPECT_EQ(sprite->resetCount(), 1);
    // The lambda stopped the particles itself; they stay stopped because the refusal comes before
    // any part of the effect is restarted.
    EXPECT_FALSE(particles->isPlaying());
}

}  // namespace
}  // namespace rendertest::render_utilities_test
