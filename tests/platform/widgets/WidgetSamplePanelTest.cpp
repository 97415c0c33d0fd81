// The sample panel prefab opened as the game opens panels: under the UI camera, then tapped,
// scrolled and read back through the widget tree dump.
#include <gtest/gtest.h>

#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIToggle.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"

namespace widget_sample_panel_test {

namespace {

using engine::GameObject;

// Opens the sample panel in a new UI world for each test and addresses its parts by path from the
// UI root. The first test pins the state at opening, and the tap and scroll tests then change that
// state through simulated input.
class WidgetSamplePanel : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = world.CreateUIRoot();
        panel = engine::Prefab::Instantiate("UI/Panel/SamplePanel", root->transform()->Find("Camera"));
        // A fatal failure in SetUp makes gtest skip the test body, so no test looks up paths under
        // a null panel.
        ASSERT_NE(panel, nullptr);
        // The name has to match the last part of `at`, since every lookup below goes by path.
        panel->set_name("SamplePanel");
        world.Step(2);
    }
    widgets::testing::UIWorld world;
    testsupport::LogCapture log;
    GameObject* panel = nullptr;
    const std::string at = "UI Root/Camera/SamplePanel/";
};

TEST_F(WidgetSamplePanel, OpensWithItsTextsAndNothingReported) {
    EXPECT_EQ(world.LabelText(at + "Title"), "[ffcc00]Sample[-] Panel");
    EXPECT_EQ(world.LabelText(at + "ButtonOK/Label"), "确定");
    EXPECT_EQ(world.SpriteName(at + "ButtonOK"), "btn_yellow");
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // The numbers are x, y, width and height, with y growing upwards: rows 46 high start at 332,
    // 282 and 232, a step of 50. Only what shows is listed, so TabB has no Checked line and Row4
    // and Row5 are absent, though the tests below look them up.
    EXPECT_EQ(world.Dump("UI Root"),
              "UI Root\n"
              "  Camera\n"
              "    SamplePanel\n"
              "      Bg UISprite [288 160 560 320] \"dialog_bg\"\n"
              "      Title UILabel [368 443 400 24] \"[ffcc00]Sample[-] Panel\"\n"
              "      Tabs\n"
              "        TabA UISprite [443 386 120 48] \"tabBar_up\"\n"
              "          Checked UISprite [443 386 120 48] \"tabBar_down\"\n"
              "        TabB UISprite [573 386 120 48] \"tabBar_up\"\n"
              "      List\n"
              "        Grid\n"
              "          Row0 UISprite [378 332 380 46] \"white\"\n"
              "            Label UILabel [418 343 300 24] \"Row 0\"\n"
              "          Row1 UISprite [378 282 380 46] \"white\"\n"
              "            Label UILabel [418 293 300 24] \"Row 1\"\n"
              "          Row2 UISprite [378 232 380 46] \"white\"\n"
              "            Label UILabel [418 243 300 24] \"Row 2\"\n"
              "      ButtonOK UISprite [478 163 180 64] \"btn_yellow\"\n"
              "        Label UILabel [488 180 160 30] \"确定\"\n");
}

TEST_F(WidgetSamplePanel, TakesTapsOnItsTabsAndButton) {
    auto* tabA = world.FindAny(at + "Tabs/TabA")->GetComponent<widgets::UIToggle>();
    auto* tabB = world.FindAny(at + "Tabs/TabB")->GetComponent<widgets::UIToggle>();
    EXPECT_TRUE(tabA->value());
    EXPECT_FALSE(world.IsVisible(at + "Tabs/TabB/Checked"));
    ASSERT_TRUE(world.Tap(at + "Tabs/TabB"));
    // TabA was not tapped itself: turning TabB on turns it off, and each tab's Checked sprite
    // follows its value.
    EXPECT_FALSE(tabA->value());
    EXPECT_TRUE(tabB->value());
    EXPECT_TRUE(world.IsVisible(at + "Tabs/TabB/Checked"));
    EXPECT_FALSE(world.IsVisible(at + "Tabs/TabA/Checked"));

    int ok = 0;
    // The handler captures `ok` by reference, so it may only be called while this test body runs.
    widgets::UIEventListener::Get(world.FindAny(at + "ButtonOK"))->onClick +=
        widgets::UIEventListener::VoidDelegate::Handler(&ok, [&](GameObject*) { ++ok; });
    ASSERT_TRUE(world.Tap(at + "ButtonOK/Label"));  // the label has no collider: the button gets it
    EXPECT_EQ(ok, 1);
}

TEST_F(WidgetSamplePanel, ScrollsItsList) {
    EXPECT_TRUE(world.IsVisible(at + "List/Grid/Row0"));
    EXPECT_FALSE(world.IsVisible(at + "List/Grid/Row4"));
    // At the row step of 50, a drag of 200 upwards is worth four rows, enough to push Row0 out of
    // view and bring in the last rows.
    ASSERT_TRUE(world.Drag(at + "List/Grid/Row1", engine::Vector2(0, 200), 5));
    // The list still moves after the release, so visibility is read only once it has had time to
    // settle.
    world.Advance(2.0f);
    EXPECT_FALSE(world.IsVisible(at + "List/Grid/Row0"));
    EXPECT_TRUE(world.IsVisible(at + "List/Grid/Row4"));
    EXPECT_TRUE(world.IsVisible(at + "List/Grid/Row5"));  // the end of the list, sprung back inside
}

}  // namespace

}  // namespace widget_sample_panel_test
