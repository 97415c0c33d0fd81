// The battle panel's UI plane under the shipped first scene's UI root: found above the tagged UI
// camera, it is the root's active height tall and as wide as the screen's aspect gives, so the
// bars and tips stand where the world points are on any screen, not only on one of 640 pixels.
#include "HudScene.h"
#include "battle/hud/FightPanel.h"
#include "platform/engine/Screen.h"

namespace ui_plane_test {
namespace {

using namespace battletest;
using game::FightPanel;

class UiPlane : public ShippedHudScene {
protected:
    void TearDown() override {
        engine::Screen::Reset();
        HudScene::TearDown();
    }
};

TEST_F(UiPlane, IsTheRootsActiveHeightTallAndAsWideAsTheScreensAspect) {
    ASSERT_TRUE(world_.booted());
    // The root fits its 640 units to the screen's height: an iPad's 1536 pixels are 640 units.
    engine::Screen::SetResolution(2048, 1536, true);
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    const FightPanel* panel = FightPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->RectHeight(), 640.0f);
    EXPECT_FLOAT_EQ(panel->RectWidth(), 2048.0f * 640.0f / 1536.0f);
}

}  // namespace
}  // namespace ui_plane_test
