// The effect kit's animation clocks on the test clock: a sprite sheet stepping its frames
// (stopping on the last, or going round), a texture scroll wrapping its offset, and
// ResetAnimation putting each back at its start; a disabled part does not move.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/kits/NcCurveAnimation.h"
#include "platform/kits/NcSpriteAnimation.h"
#include "platform/kits/NcUvAnimation.h"
#include "support/World.h"

namespace nc_animation_test {

namespace {

using engine::GameObject;

// Frames of 1/8 s, exact in binary, so frame counts never fall between two frames.
engine::testing::World::Options EighthFrames() {
    engine::testing::World::Options o;
    o.frameTime = 0.125f;
    return o;
}

TEST(NcAnimationTest, ASpriteSheetStepsItsFramesStopsOnTheLastAndResetsToTheFirst) {
    engine::testing::World world(EighthFrames());
    auto* sheet = GameObject::Create("Part")->AddComponent<kits::NcSpriteAnimation>();
    sheet->m_nFrameCount = 4;
    sheet->m_fFps = 8.0f;
    world.Step(2);
    EXPECT_EQ(sheet->GetShowIndex(), 2);
    EXPECT_FALSE(sheet->finished());
    world.Step(10);
    EXPECT_EQ(sheet->GetShowIndex(), 3);
    EXPECT_TRUE(sheet->finished());

    sheet->ResetAnimation();
    EXPECT_EQ(sheet->GetShowIndex(), 0);
    EXPECT_FALSE(sheet->finished());
    world.Step();
    EXPECT_EQ(sheet->GetShowIndex(), 1);
}

TEST(NcAnimationTest, ALoopingSheetGoesRoundAndASheetWithoutFramesStaysAtZero) {
    engine::testing::World world(EighthFrames());
    auto* sheet = GameObject::Create("Loop")->AddComponent<kits::NcSpriteAnimation>();
    sheet->m_nFrameCount = 3;
    sheet->m_fFps = 8.0f;
    sheet->m_bLoop = true;
    auto* empty = GameObject::Create("Empty")->AddComponent<kits::NcSpriteAnimation>();
    empty->m_nFrameCount = 0;
    world.Step(5);  // frame 5 of a three-frame loop
    EXPECT_EQ(sheet->GetShowIndex(), 2);
    world.Step();
    EXPECT_EQ(sheet->GetShowIndex(), 0);
    EXPECT_FALSE(sheet->finished());
    EXPECT_EQ(empty->GetShowIndex(), 0);
    EXPECT_TRUE(empty->finished());
}

TEST(NcAnimationTest, AScrollWrapsItsOffsetIntoOneTextureAndResetsToZero) {
    engine::testing::World world(EighthFrames());
    auto* uv = GameObject::Create("Scroll")->AddComponent<kits::NcUvAnimation>();
    uv->m_fScrollSpeedX = 4.0f;
    uv->m_fScrollSpeedY = -1.0f;
    world.Step(3);  // x 1.5 -> 0.5, y -0.375 -> 0.625
    EXPECT_NEAR(uv->offset().x, 0.5f, 1e-4f);
    EXPECT_NEAR(uv->offset().y, 0.625f, 1e-4f);
    uv->ResetAnimation();
    EXPECT_EQ(uv->offset().x, 0.0f);
    EXPECT_EQ(uv->offset().y, 0.0f);
}

TEST(NcAnimationTest, DisabledPartsKeepTheirClocks) {
    engine::testing::World world(EighthFrames());
    GameObject* go = GameObject::Create("Part");
    auto* sheet = go->AddComponent<kits::NcSpriteAnimation>();
    auto* uv = go->AddComponent<kits::NcUvAnimation>();
    auto* curve = go->AddComponent<kits::NcCurveAnimation>();
    sheet->set_enabled(false);
    uv->set_enabled(false);
    curve->set_enabled(false);
    world.Step(3);
    EXPECT_EQ(sheet->elapsedTime(), 0.0f);
    EXPECT_EQ(uv->offset().x, 0.0f);
    EXPECT_EQ(curve->elapsedTime(), 0.0f);
}

}  // namespace

}  // namespace nc_animation_test
