// Pictures of the battle screens: the battle HUD over the field seen through the battle camera
// (ground, the two armies in their sides' colours with their bars), read from the battle's own
// objects, each army under the head bar the HUD gives it; and no field once the battle has gone.
#include <algorithm>
#include <cstdlib>

#include "HudScene.h"
#include "battle/hud/FightPanel.h"
#include "platform/engine/Transform.h"
#include "battle/flow/BattleCamera.h"
#include "battle/flow/BattleCameraManager.h"
#include "platform/engine/PixelImage.h"
#include "platform/widgets/UIRenderer.h"
#include "support/GoldenPicture.h"

namespace pictures_test {

namespace {

using namespace battletest;
using engine::Vector3;

class BattlePictures : public HudScene {
protected:
    BattlePictures() : HudScene(50) {}
    // The player's army, followed by the battle camera as in a fight.
    Warrior* MainArmyAt(Vector3 place) {
        Warrior* main = ArmyAt("blue 1 2 12 20001 30000001", place, [](WarriorData& d) { d.isMain = true; });
        if (game::BattleCamera* camera = game::BattleCameraManager::Instance().getBattleCamera())
            camera->setFollowWarrior(main);
        return main;
    }
};

// Counts the pixels of about that colour.
size_t CountNear(const engine::PixelImage& img, int r, int g, int b) {
    size_t n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const uint8_t* p = img.Row(y) + static_cast<size_t>(x) * 4;
            n += std::abs(p[0] - r) <= 3 && std::abs(p[1] - g) <= 3 && std::abs(p[2] - b) <= 3;
        }
    return n;
}

TEST_F(BattlePictures, TheBattleHudLiesOverTheFieldWithBothArmies) {
    ASSERT_NE(Enter(game::BattleState::PVE, 1), nullptr);
    MainArmyAt(Vector3(6, 0, 6));
    ArmyAt("red 2 2 8 20001 -", Vector3(8, 0, 14), [](WarriorData& d) { d.curHp = 40; });
    world_.Step(3);
    auto picture = world_.Render();
    ASSERT_TRUE(picture);
    // Both sides' markers are there (blue and red discs of a few hundred pixels each).
    EXPECT_GT(CountNear(*picture, 70, 132, 235), 100u);
    EXPECT_GT(CountNear(*picture, 225, 72, 60), 50u);
    EXPECT_TRUE(testsupport::MatchesGolden(*picture, "battle/golden/FightPanelOverField.png"));

    // The battle gone, the pictures show the backdrop again (the camera follows no army of it).
    game::BattleCameraManager::Instance().getBattleCamera()->followWarrior = nullptr;
    Leave();
    world_.Step();
    auto after = world_.Render();
    ASSERT_TRUE(after);
    EXPECT_EQ(CountNear(*after, 70, 132, 235), 0u);
}

// The middle of the pixels of about that colour; false when there are none.
bool CentreOf(const engine::PixelImage& img, int r, int g, int b, float& cx, float& cy) {
    double sx = 0, sy = 0;
    size_t n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const uint8_t* p = img.Row(y) + static_cast<size_t>(x) * 4;
            if (std::abs(p[0] - r) <= 3 && std::abs(p[1] - g) <= 3 && std::abs(p[2] - b) <= 3) sx += x, sy += y, ++n;
        }
    if (n == 0) return false;
    cx = static_cast<float>(sx / n), cy = static_cast<float>(sy / n);
    return true;
}

// The head bar follows its army through the battle camera's projection: in the picture the
// army's disc lies just below its bar, wherever the army stands and however the camera looks.
TEST_F(BattlePictures, AnArmyLiesUnderTheHeadBarTheHudGivesIt) {
    ASSERT_NE(Enter(game::BattleState::PVE, 1), nullptr);
    MainArmyAt(Vector3(6, 0, 6));
    Warrior* enemy = ArmyAt("red 2 2 8 20001 -", Vector3(10, 0, 12), [](WarriorData& d) { d.modelHeight = 2; });
    world_.Step(3);
    const game::FightPanel* panel = game::FightPanel::Instance();
    ASSERT_NE(panel, nullptr);
    const auto* bar = panel->GetHpBar(enemy);
    ASSERT_TRUE(bar && bar->m_kObj && bar->m_kObj->activeInHierarchy());
    auto picture = world_.Render();
    ASSERT_TRUE(picture);
    const Vector3 at = bar->m_kObj->transform()->localPosition();
    const float barX = picture->width() * (0.5f + at.x / panel->RectWidth());
    const float barY = picture->height() * (0.5f - at.y / panel->RectHeight());
    float discX = 0, discY = 0;
    ASSERT_TRUE(CentreOf(*picture, 225, 72, 60, discX, discY)) << "the red army is in the picture";
    EXPECT_NEAR(discX, barX, 4.0f);
    EXPECT_GT(discY, barY) << "the bar stands over its army";
    EXPECT_LT(discY - barY, 60.0f) << "and close over it";
    // The army's figure (a darker stroke from the ground) reaches up to the bar.
    int top = picture->height();
    for (int y = 0; y < picture->height(); ++y)
        for (int x = static_cast<int>(discX) - 3; x <= static_cast<int>(discX) + 3; ++x) {
            const uint8_t* p = picture->Row(y) + static_cast<size_t>(x) * 4;
            if (std::abs(p[0] - 112) <= 3 && std::abs(p[1] - 36) <= 3 && std::abs(p[2] - 30) <= 3) top = std::min(top, y);
        }
    EXPECT_NEAR(static_cast<float>(top), barY, 6.0f);
}

}  // namespace

}  // namespace pictures_test
