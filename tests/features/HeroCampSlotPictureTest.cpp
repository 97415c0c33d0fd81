// The line-up page's camp slots as the renderer draws them: a slot holding a hero shows the hero's
// picture over its bed frame and background, so its pixels differ from the same slot empty.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/hero/NewHerosUIPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/Transform.h"
#include "support/LoadTables.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"

namespace game::hero_camp_slot_picture_test {
namespace {

using peers::hero::RosterHero;

constexpr const char* kCamp = "UI Root/Camera/NewHerosUIPanel/RealPanel/Info/FetterPanel/Camp/";

class CampSlotPicture : public ::testing::Test {
public:
    CampSlotPicture() { testsupport::LoadBundledScreenTables(); }
    ~CampSlotPicture() override {
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    void Own(const std::vector<RosterHero>& heroes) {
        HeroData::Instance().Clear();
        auto& dic = HeroData::Instance().GetHeroDic();
        for (const RosterHero& h : heroes) dic.Add(h.heroId, peers::hero::RosterHeroRecord(h));
        auto detail = peers::hero::RosterDetail(31, {}, {}, {});
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
    }
    // The screen drawn with the relation effects hidden, so only the slots' own widgets show.
    std::optional<engine::PixelImage> Draw() {
        if (!screen) {
            engine::Transform* t = world.mgr().OpenUI("NewHerosUIPanel");
            screen = t ? t->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr;
            if (!screen) return std::nullopt;
        }
        screen->Init();
        screen->HideOrShowFetterEffect(false);
        world.Step(5);
        return world.Render();
    }
    // The centre of the slot's head picture, clear of its marks and labels, in the picture's
    // pixels (rows from the top; the screen's rectangles count from the bottom).
    engine::Rect Centre(int slot, int pictureHeight) {
        const engine::Rect r = world.ScreenRect(std::string(kCamp) + std::to_string(slot));
        const float cx = r.x + r.width / 2, cy = static_cast<float>(pictureHeight) - (r.y + r.height / 2);
        return {cx - 10, cy - 10, 20, 20};
    }
    static int Differing(const engine::PixelImage& a, const engine::PixelImage& b, const engine::Rect& area) {
        int n = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
                n += a.At(x, y) != b.At(x, y) ? 1 : 0;
        return n;
    }

    testing::PanelWorld world;
    NewHerosUIPanel* screen = nullptr;
};

// The first camp slot (position 2) with hero 35000022 and then empty again: the picture of its
// head centre changes. A bed frame drawn over the hero's picture leaves both alike.
TEST_F(CampSlotPicture, AFilledCampSlotShowsItsHerosPicture) {
    const RosterHero main{11, 30000001, 25, 1, 1, 0, {}};
    Own({main, {15, 35000022, 22, 2, 2, 1, {}}});
    const auto filled = Draw();
    ASSERT_TRUE(filled);
    ASSERT_NE(world.FindAny(std::string(kCamp) + "1/Content/Head/35000022"), nullptr);
    const engine::Rect area = Centre(1, filled->height());
    ASSERT_GT(area.width, 0);
    Own({main, {15, 35000022, 22, 0, 2, 1, {}}});
    const auto empty = Draw();
    ASSERT_TRUE(empty);
    ASSERT_NE(world.FindAny(std::string(kCamp) + "1/Content/Head/1"), nullptr);
    EXPECT_GT(Differing(*filled, *empty, area), 300) << "of 400 pixels at the head's centre";
}

// The slot's hero with an active relation (35000021 stands in the first relation slot): the
// relation glow of the slot and, after the hero joins, its relation mark light up, and the head's
// centre still shows the hero's picture as it does with neither.
TEST_F(CampSlotPicture, TheRelationMarkAndGlowLeaveTheHerosPictureInSight) {
    const RosterHero main{11, 30000001, 25, 1, 1, 0, {}};
    Own({main, {15, 35000022, 22, 2, 2, 1, {}}, {16, 35000021, 20, 6, 2, 1, {}}});
    const auto plain = Draw();
    ASSERT_TRUE(plain);
    const engine::Rect area = Centre(1, plain->height());
    screen->HideOrShowFetterEffect(true);
    screen->RefreshFetterChangeTips(15);
    world.Step(5);
    const std::string head = std::string(kCamp) + "1/Content/Head/35000022";
    ASSERT_TRUE(world.IsVisible(head + "/TextureIcon"));
    ASSERT_TRUE(world.IsVisible(head + "/SpriteFetter")) << "the mark is lit";
    ASSERT_FALSE(screen->campEffectList.empty());
    engine::GameObject* glow = screen->campEffectList[0].get();
    ASSERT_TRUE(glow && glow->activeInHierarchy()) << "the glow is lit";
    const auto marked = world.Render();
    ASSERT_TRUE(marked);
    EXPECT_EQ(Differing(*plain, *marked, area), 0) << "of 400 pixels at the head's centre";
}

}  // namespace
}  // namespace game::hero_camp_slot_picture_test
