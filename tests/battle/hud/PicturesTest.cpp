// Pictures of the battle screens: the battle HUD over the field drawn from above (ground, the
// two armies in their sides' colours with their bars), read from the battle's own objects; and
// no field once the battle has gone.
#include <cstdlib>

#include "HudScene.h"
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
    ArmyAt("blue 1 2 12 20001 30000001", Vector3(6, 0, 6), [](WarriorData& d) { d.isMain = true; });
    ArmyAt("red 2 2 8 20001 -", Vector3(14, 0, 14), [](WarriorData& d) { d.curHp = 40; });
    world_.Step(3);
    auto picture = world_.Render();
    ASSERT_TRUE(picture);
    // Both sides' markers are there (blue and red discs of a few hundred pixels each).
    EXPECT_GT(CountNear(*picture, 70, 132, 235), 100u);
    EXPECT_GT(CountNear(*picture, 225, 72, 60), 50u);
    EXPECT_TRUE(testsupport::MatchesGolden(*picture, "battle/golden/FightPanelOverField.png"));

    // The battle gone, the pictures show the backdrop again.
    Leave();
    world_.Step();
    auto after = world_.Render();
    ASSERT_TRUE(after);
    EXPECT_EQ(CountNear(*after, 70, 132, 235), 0u);
}

}  // namespace

}  // namespace pictures_test
