// The small animators on the test clock: the tile sheet's cells and its delays, the atlas
// flip-books and the patrol, the random spawner, the movers, the emission ramp and the
// development camera.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/render/CameraControllerA.h"
#include "battle/render/PrefabGenerator.h"
#include "battle/render/SmallAnimators.h"
#include "battle/render/SpriteAnimation.h"
#include "battle/render/UVTileAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "support/World.h"

namespace rendertest::small_animators_test {
namespace {

// Runs small per-frame animators on a world with a fixed 0.1 s frame and compares their state with
// values worked out from elapsed frames. Sheet and FlipBook build the objects for the tile sheet
// and atlas tests, while the other tests assemble their own. FlipBook also points the shared
// sprite member at the newest book, so a test reads its pictures through that member. Time passes
// through Step, Advance and RunUntil, and a component's settings are made before the step that is
// meant to use them.
class SmallAnimatorsTest : public ::testing::Test {
protected:
    // Static because the constructor calls it while the world member is still being built. At 0.1
    // s a frame, ten steps make one second, and the tolerances below are mostly about one frame's
    // worth of movement.
    static engine::testing::World::Options Options() {
        engine::testing::World::Options o;
        o.frameTime = 0.1f;
        return o;
    }
    SmallAnimatorsTest() : world(Options()) {}
    ~SmallAnimatorsTest() override {
        // The atlas cache and the shader declarations are global and would otherwise carry over
        // into the next test.
        widgets::UIAtlas::ClearCache();
        engine::Shader::Reset();
    }

    // An effect quad showing an 8 x 8 tile sheet.
    game::UVTileAnimation* Sheet(game::UV_TILE_PLAY_MODE mode, float startDelay, int tileCount = 64) {
        engine::GameObject* go = engine::GameObject::Create("Sheet");
        // The object stays inactive while it is put together, so the animator wakes at
        // SetActive(true) with its renderer, mode, delay and tile count already in place.
        go->SetActive(false);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(std::make_shared<engine::Material>(engine::Shader::Declare("Particles/Sheet", {{"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"}})));
        auto* sheet = go->AddComponent<game::UVTileAnimation>();
        sheet->playMode = mode;
        sheet->startDelay = startDelay;
        sheet->tileCount = tileCount;
        go->SetActive(true);
        return sheet;
    }
    // Hiding a sheet switches its renderer off; the object and the animator stay as they are.
    static bool Shown(game::UVTileAnimation* a) { return a->GetComponent<engine::Renderer>()->enabled(); }

    // A sprite over an atlas of `count` sprites named s0, s1, ...
    template <class T>
    T* FlipBook(int count) {
        auto atlas = widgets::UIAtlas::FromJson(R"({"sprites": []})", "test");
        for (int i = 0; i < count; ++i)
            atlas->AddSprite({std::string("s").append(std::to_string(i)), 0, 0, 10, 10});
        engine::GameObject* go = engine::GameObject::Create("Anim");
        // A second call replaces this pointer. The earlier book still exists in the world, but the
        // test no longer sees its sprite.
        sprite = go->AddComponent<widgets::UISprite>();
        sprite->set_atlas(atlas);
        auto* a = go->AddComponent<T>();
        a->atlas = atlas;
        // With an interval of 1 the flip-books move one picture a step, which lets the tests write
        // the expected run as a string of digits.
        a->interval = 1;
        return a;
    }

    engine::testing::World world;
    // Null until FlipBook has run; the component belongs to its game object.
    widgets::UISprite* sprite = nullptr;
};

TEST_F(SmallAnimatorsTest, TheTileSheetRunsRowByRowAfterItsDelay) {
    game::UVTileAnimation* sheet = Sheet(game::UV_TILE_PLAY_MODE::LOOP, 0.0f);
    // Eight tiles a side give a scale of 1/8 = 0.125, with y negative, so the row offset below is
    // negative too.
    EXPECT_EQ(sheet->material->mainTextureScale(), engine::Vector2(0.125f, -0.125f));
    ASSERT_TRUE(world.RunUntil([&] { return sheet->curTile == 9; }, 3.0f));
    // Tile 9 on an 8-wide sheet is column 9 % 8 = 1 and row 9 / 8 = 1, one tile along on both
    // axes.
    EXPECT_NEAR(sheet->material->mainTextureOffset().x, 1.0f / 8, 1e-6);
    EXPECT_NEAR(sheet->material->mainTextureOffset().y, -1.0f / 8, 1e-6);
    EXPECT_TRUE(Shown(sheet));
    const int before = sheet->curTile;
    world.Step();
    EXPECT_EQ(sheet->curTile, before + 1);  // one tile a frame at most

    // A start delay of 1 s: hidden until then, then from tile 0.
    game::UVTileAnimation* late = Sheet(game::UV_TILE_PLAY_MODE::LOOP, 1.0f);
    // Checked before any step: the delayed sheet is already hidden when Sheet returns.
    EXPECT_FALSE(Shown(late));
    world.Advance(0.9f);
    EXPECT_FALSE(Shown(late));
    EXPECT_EQ(late->curTile, 0);
    ASSERT_TRUE(world.RunUntil([&] { return Shown(late); }, 0.5f));
    // Tile 1 is accepted because the frame that shows the sheet may also move it on.
    EXPECT_LE(late->curTile, 1);
}

TEST_F(SmallAnimatorsTest, OnceHidesAtTheLastTileAndNoRendererDisables) {
    // Four tiles are numbered 0 to 3, so tile 3 is the last.
    game::UVTileAnimation* once = Sheet(game::UV_TILE_PLAY_MODE::ONCE, 0.0f, 4);
    ASSERT_TRUE(world.RunUntil([&] { return once->curTile == 3; }, 2.0f));
    world.Step(2);  // the last tile seen, then the stop due at once
    EXPECT_FALSE(Shown(once));
    EXPECT_TRUE(once->stop);

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // With no renderer on the object the animator disables itself as it is added, before any step.
    auto* lost = bare->AddComponent<game::UVTileAnimation>();
    EXPECT_FALSE(lost->enabled());
}

TEST_F(SmallAnimatorsTest, AtlasFlipBooksOnceForwardAndBackAndForth) {
    auto* once = FlipBook<game::SpriteAnimation>(9);
    // With IsLoop true the book plays through and holds its last picture. The second book leaves
    // the field at its default and repeats.
    once->IsLoop = true;
    // The first step shows s0, so nine steps end on s8.
    world.Step(9);
    EXPECT_EQ(sprite->spriteName(), "s8");
    world.Step(5);
    EXPECT_TRUE(once->isEnd);
    EXPECT_EQ(sprite->spriteName(), "s8");

    auto* repeat = FlipBook<game::SpriteAnimation>(3);
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        world.Step();
        // Cutting off the leading "s" leaves the sprite's number, one digit for these short books.
        seen += sprite->spriteName().substr(1);
    }
    EXPECT_EQ(seen, "0120120");
    EXPECT_FALSE(repeat->isEnd);

    FlipBook<game::SpriteAnimationBack>(3);
    seen.clear();
    for (int i = 0; i < 10; ++i) {
        world.Step();
        seen += sprite->spriteName().substr(1);
    }
    EXPECT_EQ(seen, "0122100122");  // the ends shown twice at the turns
}

TEST_F(SmallAnimatorsTest, ThePatrolWalksOutAndBackWithItsHalves) {
    auto* patrol = FlipBook<game::PatrolController>(4);  // s0, s1 out; s2, s3 back
    patrol->isMove = true;
    patrol->From = {0, 0, 0};
    patrol->To = {10, 4, 0};
    // The way out takes 1 s and the way back 2 s, so equal times cover different distances.
    patrol->time1 = 1.0f;
    patrol->time2 = 2.0f;
    world.Step();  // Start, then the first step out
    // Half of the four sprites: each direction plays its own pair.
    EXPECT_EQ(patrol->count, 2);
    world.Advance(0.4f);
    // One step and 0.4 s make 0.5 s of the 1 s way out, so half of (10, 4) is (5, 2).
    EXPECT_NEAR(patrol->transform()->localPosition().x, 5.0f, 0.01f);
    EXPECT_NEAR(patrol->transform()->localPosition().y, 2.0f, 0.01f);
    EXPECT_TRUE(sprite->spriteName() == "s0" || sprite->spriteName() == "s1");
    ASSERT_TRUE(world.RunUntil([&] { return !patrol->isFoward; }, 1.0f));
    world.Advance(1.0f);
    // One second is half of the 2 s way back. A frame covers 10 / 2 * 0.1 = 0.5 along x, so the
    // tolerance allows for being one frame off at the turn.
    EXPECT_NEAR(patrol->transform()->localPosition().x, 5.0f, 0.6f);
    EXPECT_TRUE(sprite->spriteName() == "s2" || sprite->spriteName() == "s3");
}

TEST_F(SmallAnimatorsTest, TheGeneratorMakesFourCopiesAThirdOfASecondApart) {
    // A fixed seed makes the random positions the same on each run.
    engine::Random::InitState(7);
    engine::GameObject* spark = engine::GameObject::Create("spark");
    spark->SetActive(false);
    engine::GameObject* go = engine::GameObject::Create("Generator");
    go->transform()->set_position({1, 2, 3});
    auto* generator = go->AddComponent<game::PrefabGenerator>();
    generator->createThis.emplace_back(spark);
    generator->xWidth = 2.0f;
    std::vector<float> times;
    int last = 0;
    for (int frame = 0; frame < 40; ++frame) {
        world.Step();
        // The counter is sampled once a frame, so a change is dated to the frame in which it
        // shows.
        if (generator->effectCounter != last) {
            last = generator->effectCounter;
            times.push_back(engine::Time::time());
        }
    }
    ASSERT_EQ(times.size(), 4u);
    // Copies can appear only on frame boundaries, so a third of a second comes out as 0.3 or 0.4
    // s.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0f / 3, 0.1f);
    // The argument true takes in inactive objects, which matters because the source was switched
    // off.
    const auto copies = engine::FindObjectsOfType<engine::Transform>(true);
    int made = 0;
    for (engine::Transform* t : copies) {
        if (t->gameObject()->name() != "spark(Clone)") continue;
        ++made;
        // A width of 2 centred on the generator's x of 1 reaches from 0 to 2.
        EXPECT_NEAR(t->position().x, 1.0f, 1.0f);
        EXPECT_FLOAT_EQ(t->position().y, 2.0f);
        EXPECT_EQ(t->parent(), nullptr);  // detached to the world
    }
    EXPECT_EQ(made, 4);
}

TEST_F(SmallAnimatorsTest, MoversAndTheEmissionRamp) {
    engine::GameObject* mover = engine::GameObject::Create("Mover");
    mover->transform()->set_localPosition({0, 1, 0});
    auto* move = mover->AddComponent<game::moveThis>();
    world.Advance(3.0f);
    EXPECT_NEAR(mover->transform()->localPosition().y, 3.5f, 0.11f);  // 2.5 s at 1 a second
    move->set_enabled(false);
    move->set_enabled(true);
    EXPECT_FLOAT_EQ(mover->transform()->localPosition().y, 1.0f);  // back where it woke
    world.Advance(1.0f);
    EXPECT_NEAR(mover->transform()->localPosition().y, 2.0f, 0.11f);

    engine::GameObject* spin = engine::GameObject::Create("Spin");
    spin->AddComponent<game::RotateAnim>();
    auto* turn = engine::GameObject::Create("Turn")->AddComponent<game::rotateThis>();
    world.Step(10);
    // Ten steps are one second: 10 degrees about z for one spinner, 90 about x for the other.
    EXPECT_NEAR(spin->transform()->localEulerAngles().z, 10.0f, 0.01f);
    EXPECT_NEAR(turn->transform()->localEulerAngles().x, 90.0f, 0.5f);

    engine::GameObject* fx = engine::GameObject::Create("Fx");
    auto* emitter = fx->AddComponent<engine::ParticleEmitter>();
    emitter->minEmission = 40;
    emitter->maxEmission = 60;
    auto* ramp = fx->AddComponent<game::rampDownParticle>();
    ramp->delayTime = 0.5f;
    world.Step();
    // The ramp holds the emitter off until its 0.5 s delay has passed.
    EXPECT_FALSE(emitter->emit);
    world.Advance(0.5f);
    EXPECT_TRUE(emitter->emit);
    world.Advance(0.5f);
    EXPECT_NEAR(emitter->minEmission, 40 * ramp->rampDownTime, 4.5f);
    EXPECT_LT(emitter->maxEmission, 60.0f);
    world.Advance(1.0f);
    // The value is exactly 0 long after the ramp began, so it stops there and does not turn
    // negative.
    EXPECT_FLOAT_EQ(emitter->maxEmission, 0.0f);
}

TEST_F(SmallAnimatorsTest, TheDevelopmentCameraLooksAtItsTargetAndMovesByW) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    engine::GameObject* ground = engine::GameObject::Create("dimain");
    ground->transform()->set_position({10, 0, 20});
    auto* dev = camGo->AddComponent<game::CameraControllerA>();
    dev->dimain = ground;
    // The pointer rests at the screen's centre, so between the two target readings W is the only
    // input that changes.
    engine::Input::InjectPointerMove(0, {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    world.Step();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);
    // The dot product of two unit vectors is 1 when the camera looks straight at the target. The
    // tolerance of 1e-4 allows a little under one degree.
    auto meets = [&] {
        const engine::Vector3 toTarget = (dev->target - camGo->transform()->position()).normalized();
        return engine::Vector3::Dot(toTarget, camGo->transform()->forward());
    };
    EXPECT_NEAR(meets(), 1.0f, 1e-4f);
    EXPECT_NEAR(camGo->transform()->position().y, 90.0f, 1e-3f);
    const engine::Vector3 before = dev->target;
    engine::Input::InjectKeyDown(engine::KeyCode::W);
    // Pressed before this step and released after it, the key is held for a single frame, which
    // moves the target by 1 unit.
    world.Step();
    engine::Input::InjectKeyUp(engine::KeyCode::W);
    const engine::Vector3 moved = dev->target - before;
    EXPECT_NEAR(moved.magnitude(), 1.0f, 1e-4f);
    // The camera looks down from a height of 90, yet the target moves level with the ground.
    EXPECT_FLOAT_EQ(moved.y, 0.0f);
    EXPECT_LT(moved.x, 0.0f);  // facing -45 degrees: forward goes left and ahead
    EXPECT_GT(moved.z, 0.0f);
    // The camera has followed the moved target, not just kept its old view.
    EXPECT_NEAR(meets(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace rendertest::small_animators_test
