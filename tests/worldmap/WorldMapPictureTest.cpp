// Pictures of the world map's screens: the shipped map drawn from above beneath its HUD (roads,
// the own role, another role with its cart, the NPCs and a mine, north up), read from the map's
// objects and caches; and no map once the scene has gone.
#include <cstdlib>

#include "features/worldmap/WorldMapDataScreens.h"
#include "peers/MineScripts.h"
#include "platform/engine/PixelImage.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest::world_map_picture_test {
namespace {

namespace mn = peers::mine;

struct Rgb {
    int r, g, b;
};
// The painter's colours of the marks.
constexpr Rgb kOwn{250, 208, 70}, kOther{84, 150, 246}, kCart{242, 146, 40}, kMine{70, 222, 232};
constexpr Rgb kRoad{206, 178, 122}, kNpc{186, 96, 226}, kOwnName{255, 222, 110};

// The pixels of about that colour: their count and their mean position.
struct Found {
    size_t count = 0;
    double x = 0, y = 0;
};
Found Near(const engine::PixelImage& img, Rgb c) {
    Found f;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const uint8_t* p = img.Row(y) + static_cast<size_t>(x) * 4;
            if (std::abs(p[0] - c.r) <= 3 && std::abs(p[1] - c.g) <= 3 && std::abs(p[2] - c.b) <= 3) {
                ++f.count;
                f.x += x, f.y += y;
            }
        }
    if (f.count > 0) f.x /= static_cast<double>(f.count), f.y /= static_cast<double>(f.count);
    return f;
}

class WorldMapPictureTest : public WorldMapPeerTest {};

TEST_F(WorldMapPictureTest, TheHudLiesOverTheMapWithItsRoadsRolesCartAndMine) {
    // The own role at city 1, an escorting player north-east of it at route point 102, a mine at
    // place 206 (east of both).
    WorldMapData& data = WorldMapData::Instance();
    WorldMapDataScreens::AddRoleCache(data, wm::Role(kOwnId, "Mirabelle", 30000001, 120.5f, 80.0f));
    auto other = wm::Role(77, "Rider", 30000002, 200.0f, 140.0f, 4);
    other->setBiaocheType(1);
    WorldMapDataScreens::AddRoleCache(data, other);
    data.SaveMineCacheList({mn::MapMine(2, 206, 2, GlobalData::get_Instance().GetSystemTime(), 1)});
    ASSERT_NE(EnterMap(), nullptr);
    world.Step();
    ASSERT_NE(UIMgr::Instance()->GetOpenUI("WorldMapPanel"), nullptr);

    auto picture = world.Render();
    ASSERT_TRUE(picture);
    const Found own = Near(*picture, kOwn), rider = Near(*picture, kOther), cart = Near(*picture, kCart);
    const Found mine = Near(*picture, kMine), road = Near(*picture, kRoad), npc = Near(*picture, kNpc);
    EXPECT_GT(own.count, 60u);
    EXPECT_GT(rider.count, 40u);
    EXPECT_GT(cart.count, 60u);
    EXPECT_GT(mine.count, 60u);
    EXPECT_GT(road.count, 1000u);
    EXPECT_GT(npc.count, 60u);
    EXPECT_GT(Near(*picture, kOwnName).count, 10u) << "the own name";
    // North up, east right: the rider above and right of the own role, the mine right of both,
    // the cart beside the rider.
    EXPECT_GT(rider.x, own.x + 50);
    EXPECT_LT(rider.y, own.y - 50);
    EXPECT_GT(mine.x, rider.x + 50);
    EXPECT_NEAR(cart.x, rider.x + 15, 6);
    EXPECT_NEAR(cart.y, rider.y, 6);

    // The map gone, the pictures show none of it.
    engine::SceneManager::LoadScene("Loading");
    world.Step();
    auto after = world.Render();
    ASSERT_TRUE(after);
    EXPECT_EQ(Near(*after, kOwn).count, 0u);
    EXPECT_EQ(Near(*after, kRoad).count, 0u);
}

}  // namespace
}  // namespace game::worldmaptest::world_map_picture_test
