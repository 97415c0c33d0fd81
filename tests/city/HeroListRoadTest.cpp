// The hero list against a game server on 127.0.0.1, in the client as shipped: the role detail
// brings eight heroes (two placed, one wearing six pieces) and the stones and chips of the bag;
// in the city entered from the join reply the HUD's heroes button opens the list, which reads
// in order with its names, levels, marks and dots; a scroll, a long press on a head (nothing
// opens) and a tap on another ask for the detail screen of that hero. Opened for a mine line-up
// on the world map, the list opens nothing on a tap and its closing sends one 0xC061.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeroRoadWorld.h"
#include "city/MainUIPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/RoleRecords.h"
#include "net/records/SceneRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/role/RoleMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "ui/UIGridBag.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::hero_list_road_test {
namespace {

using namespace std::chrono_literals;
using SM = ServerMessage;

constexpr const char* kList = "UI Root/Camera/NewHerosUIPanel/RealPanel/Info/HeroPanel/ScrollView/Grid/";

class HeroListRoadTest : public HeroRoadWorld {
protected:
    HeroListRoadTest() : HeroRoadWorld("herolistroad_") {}

    // The visible cells as the player reads them, top to bottom.
    std::vector<std::string> Read() {
        std::vector<std::string> lines;
        for (const auto& entry : NewHerosUIPanel::Instance()->heroObjGrid->mDataSource) {
            if (!entry.oTrans) continue;
            const std::string cell = std::string(kList) + entry.oTrans->gameObject()->name() + "/";
            std::string line = world.LabelText(cell + "LabelName") + " " + world.LabelText(cell + "LabelLv");
            if (world.IsVisible(cell + "SpriteDeploy"))
                line.append(" ").append(world.SpriteName(cell + "SpriteDeploy"));
            engine::Transform* holder = world.FindAny(cell + "HeroHead")->transform();
            if (holder->childCount() > 0 && holder->GetChild(0)->Find("Prompt")->gameObject()->activeInHierarchy())
                line += " dot";
            lines.push_back(line);
        }
        return lines;
    }
    NewHeroDetailUIlPanel* Detail() { return NewHeroDetailUIlPanel::Instance(); }

};

TEST_F(HeroListRoadTest, TheHeroesButtonListsTheRolesHeroesAndATapOnAHeadAsksForItsDetail) {
    NewHerosUIPanel* screen = OpenFromHud();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getOPType(), NewHerosUIPanel::OperateType::NORMAL);
    ASSERT_EQ(screen->allHeroList.size(), 7u) << "the main hero is never listed";
    // Placed by position, then quality, then level; 35000001 can awaken, 35000021 gain a star.
    const std::vector<std::string> top = {"红脸将军 Lv:40 shangzhen_1 dot", "羽扇军师 Lv:30 shangzhen_2",
                                          "白马银枪 Lv:20 dot", "长弓射手 Lv:22"};
    std::vector<std::string> read = Read();
    ASSERT_GE(read.size(), top.size());
    EXPECT_EQ(std::vector<std::string>(read.begin(), read.begin() + 4), top);
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/NewHerosUIPanel/RealPanel/Info/ToggleV/HeroButton/Prompt"));
    auto picture = world.Render();
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->width(), 0);

    // Scroll to the end: the last heroes come into the cells.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(world.Drag(std::string(kList) + "Item" + std::to_string(screen->heroObjGrid->FrontQueue()->iIndex) + "/HeroHead",
                               engine::Vector2(0, 300)));
        world.Advance(0.5f);
    }
    read = Read();
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back(), "奇谋军师 Lv:12");

    // A long press on a head opens nothing; a tap on another asks for its detail.
    const std::string first = std::string(kList) + "Item" + std::to_string(screen->heroObjGrid->FrontQueue()->iIndex);
    ASSERT_TRUE(world.LongPress(first + "/HeroHead", 1.5f));
    world.Step(2);
    EXPECT_EQ(Detail(), nullptr);
    const auto& tail = screen->heroObjGrid->mDataSource.back();
    ASSERT_TRUE(tail.oTrans);
    ASSERT_TRUE(world.Tap(std::string(kList) + tail.oTrans->gameObject()->name() + "/HeroHead"));
    ASSERT_TRUE(RunUntil([this] { return Detail() != nullptr; }));
    EXPECT_EQ(Detail()->heroNo(), 35000025);
}

// An awakening slot whose need the bag's chips and props can make is marked; drawn again after
// the bag changed, the mark follows the bag (the screen's compose answers are kept only while
// the bag stays as it was).
TEST_F(HeroListRoadTest, AnAwakeningSlotsComposeMarkFollowsTheBagWhenTheCellIsDrawnAgain) {
    NewHerosUIPanel* screen = OpenFromHud();
    ASSERT_NE(screen, nullptr);
    const auto& front = screen->heroObjGrid->mDataSource.front();
    ASSERT_TRUE(front.oTrans);
    engine::Transform* holder = front.oTrans->Find("GridEquip");
    ASSERT_NE(holder, nullptr);
    // 35000024 (quality 1) needs 38600001 in slot 1: five 38500001 and one 38100001 (the bag
    // holds three) among the props.
    const auto mark = [&] {
        screen->InitAwakeMateral(35000024, holder);
        auto* status = holder->Find("1/SpriteStatus")->gameObject()->GetComponent<widgets::UISprite>();
        return status->gameObject()->activeSelf() ? status->spriteName() : std::string("-");
    };
    BagItemData& bag = BagItemData::Instance();
    bag.ChangeBagItem(peers::hero::Item(705, 5, 38500001, 4));
    EXPECT_EQ(mark(), "-") << "four are one short";
    bag.ChangeBagItem(peers::hero::Item(705, 5, 38500001, 5));
    EXPECT_EQ(mark(), "wuzhuangbei_3");
    bag.ChangeBagItem(peers::hero::Item(703, 5, 38100001, 0));
    EXPECT_EQ(mark(), "-") << "the 38100001 are gone";
}

TEST_F(HeroListRoadTest, ForAMineLineUpOnTheWorldMapATapOpensNothingAndClosingSendsOneRefresh) {
    NewHerosUIPanel* screen = OpenFromHud();
    ASSERT_NE(screen, nullptr);
    screen->isMutualPvpOpen = true;  // as SetOpType(MINE) leaves it with the world map loaded
    ASSERT_TRUE(world.Tap(std::string(kList) + "Item0/HeroHead"));
    world.Step(5);
    EXPECT_EQ(Detail(), nullptr);
    const size_t before = peer.received().size();
    ASSERT_TRUE(world.Tap("UI Root/Camera/NewHerosUIPanel/RealPanel/Info/ButtonClose"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_MUTUAL_TEMPHERO_REFRESH_REQ));
    ASSERT_TRUE(RunUntil([] { return NewHerosUIPanel::Instance() == nullptr; }));
    world.Step(10);
    const auto received = peer.received();
    size_t refreshes = 0;
    for (size_t i = before; i < received.size(); ++i) refreshes += received[i].id == SM::SERVER_MUTUAL_TEMPHERO_REFRESH_REQ;
    EXPECT_EQ(refreshes, 1u);
    EXPECT_FALSE(screen == NewHerosUIPanel::Instance());
}

}  // namespace
}  // namespace game::citytest::hero_list_road_test
