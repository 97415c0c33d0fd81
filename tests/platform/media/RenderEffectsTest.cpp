// The camera image effects as scene components, the screen's current mode, the counted
// shader-cache clear and the one-frame record of debug lines.
#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/DebugLines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ImageEffects.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "support/World.h"

namespace render_effects_test {

namespace {

using namespace engine;

TEST(ImageEffects, SceneCamerasCarryThemByTypeNameWithTheirAuthoredEnabledState) {
    // Declared before the world, so the folder outlives it: locals are destroyed in reverse order.
    servicestest::TempFolder res;
    // FastBloom has no "enabled" key and is expected to come up enabled; the other two effects
    // state theirs, one each way.
    res.Write("Scenes/View.scene.json", R"({ "name": "View", "roots": [ { "name": "Cam", "components": [
        { "type": "Camera" }, { "type": "FastBloom" }, { "type": "ScreenOverlay", "enabled": true },
        { "type": "MotionBlur", "enabled": false } ] } ] })");
    engine::testing::World world{{res.path(), 0.02f}};
    ASSERT_TRUE(SceneManager::LoadScene("View"));
    GameObject* cam = GameObject::Find("Cam");
    ASSERT_NE(cam, nullptr);
    for (auto [type, enabled] : {std::pair{"FastBloom", true}, {"ScreenOverlay", true}, {"MotionBlur", false}}) {
        // A null here means either that no component has this type name or that the one found is
        // not a Behaviour.
        auto* effect = dynamic_cast<Behaviour*>(cam->GetComponent(type));
        ASSERT_NE(effect, nullptr) << type;
        EXPECT_EQ(effect->enabled(), enabled) << type;
    }
    EXPECT_EQ(cam->GetComponent<MotionBlur>(), cam->GetComponent("MotionBlur"));
}

TEST(ScreenMode, TheCurrentModeIsTheLastSizeSetAndBadSizesAreIgnored) {
    // The mode is static and outlasts a test, so it is reset here and again at the end; otherwise
    // 2048 x 1536 would reach whichever test runs next.
    Screen::Reset();
    const Resolution start = Screen::currentResolution();
    EXPECT_EQ(start.width, Screen::width());
    EXPECT_EQ(start.height, Screen::height());
    EXPECT_EQ(start.refreshRate, 60);
    Screen::SetResolution(2048, 1536, true);
    EXPECT_EQ(Screen::currentResolution().width, 2048);
    EXPECT_EQ(Screen::currentResolution().height, 1536);
    // One bad dimension is enough: the width stays 2048 although 640 would be a usable height.
    Screen::SetResolution(0, 640, true);
    EXPECT_EQ(Screen::currentResolution().width, 2048);
    Screen::Reset();
}

TEST(ShaderCache, ClearsAreCountedUntilReset) {
    // The count is static too, so it must start from zero for the total of 2 to hold.
    Shader::Reset();
    Shader::ClearShaderCache();
    Shader::ClearShaderCache();
    EXPECT_EQ(Shader::clearShaderCacheCount(), 2);
    Shader::Reset();
    EXPECT_EQ(Shader::clearShaderCacheCount(), 0);
}

TEST(DebugLines, ARecordHoldsOnlyTheLatestDrawingFramesLines) {
    engine::testing::World world;
    // Drops lines that earlier code may have left in the record, which is reached through free
    // functions and not through the world.
    ClearDebugLines();
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red);
    Debug::DrawLine({0, 0, 0}, {0, 1, 0}, Color::green);
    ASSERT_EQ(DrawnDebugLines().size(), 2u);
    EXPECT_EQ(DrawnDebugLines()[1].end, Vector3(0, 1, 0));
    EXPECT_EQ(DrawnDebugLines()[1].color, Color::green);
    world.Step();
    EXPECT_EQ(DrawnDebugLines().size(), 2u);  // kept until a later frame draws
    // The first line drawn in a later frame replaces the two old ones instead of joining them.
    Debug::DrawLine({0, 0, 0}, {0, 0, 1}, Color::blue);
    ASSERT_EQ(DrawnDebugLines().size(), 1u);
    EXPECT_EQ(DrawnDebugLines()[0].color, Color::blue);
    ClearDebugLines();
    EXPECT_TRUE(DrawnDebugLines().empty());
}

}  // namespace

}  // namespace render_effects_test
