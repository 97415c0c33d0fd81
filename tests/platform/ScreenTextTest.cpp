// Screen texts and hide flags: where a debug read-out is drawn, and objects that outlive scenes.
#include <gtest/gtest.h>

#include "platform/engine/ScreenText.h"
#include "platform/engine/Screen.h"
#include "support/World.h"

namespace screen_text_test {

namespace {

using engine::GameObject;

TEST(ScreenText, IsPlacedByViewportPositionAndPixelOffset) {
    engine::testing::World world;
    engine::Screen::SetResolution(1136, 640);
    auto* text = GameObject::Create("delay")->AddComponent<engine::ScreenText>();
    text->set_pixelOffset({15, 50});
    text->set_text("80");
    EXPECT_EQ(text->ScreenPosition().x, 15.0f);  // at the origin: the bottom-left corner
    EXPECT_EQ(text->ScreenPosition().y, 50.0f);
    text->transform()->set_position({0.5f, 1.0f, 0.0f});
    EXPECT_EQ(text->ScreenPosition().x, 568.0f + 15.0f);
    EXPECT_EQ(text->ScreenPosition().y, 640.0f + 50.0f);
    EXPECT_EQ(text->text(), "80");
    // Found by type name, as prefabs add it.
    EXPECT_NE(GameObject::Create("other")->AddComponent("ScreenText"), nullptr);
}

TEST(HideFlags, ADontSaveRootSurvivesTheUnloadOfItsSceneAndOthersDoNot) {
    engine::testing::World world;
    engine::Runtime& rt = world.runtime();
    int first = rt.activeScene();
    engine::Ref<GameObject> hidden = GameObject::Create("delay");
    hidden->set_hideFlags(engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(hidden->hideFlags(), 13);
    engine::Ref<GameObject> plain = GameObject::Create("plain");
    engine::Ref<GameObject> onlyHidden = GameObject::Create("onlyHidden");
    onlyHidden->set_hideFlags(engine::HideFlags::HideInHierarchy);
    int second = rt.CreateScene("Battle");
    rt.SetActiveScene(second);
    rt.UnloadScene(first);
    EXPECT_FALSE(plain);
    EXPECT_FALSE(onlyHidden);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->scene(), engine::Runtime::kDontDestroyOnLoadScene);
    engine::DestroyImmediate(hidden.get());  // its maker's job
    EXPECT_FALSE(hidden);
}

}  // namespace

}  // namespace screen_text_test
