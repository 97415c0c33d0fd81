// The hero detail screen against a game server on 127.0.0.1, in the client as shipped: from the
// hero list opened by the HUD's heroes button a tap on the head of hero 12 (35000001, level 40,
// quality 3, six pieces) opens its detail screen, read as a player reads it (name, level,
// quality, fight value, six slots and their marks) and pictured; the attribute overlay opens,
// paging goes to the next hero and back; the awaken button sends 0xA407 {12}, the reply opens
// the result panel, and closing it shows the new quality with six empty slots. A refusal
// redraws nothing. Another hero's level-up (0xA405) and star-up (0xA409) reach the peer byte for
// byte and their replies redraw the card and open the star-up result.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeroRoadWorld.h"
#include "city/MainUIPanel.h"
#include "features/hero/AwakeningResultUIPanel.h"
#include "features/hero/HeroUpStarSuccessUIPanel.h"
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
#include "ui/CommonItemShow.h"
#include "ui/UIGridBag.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::hero_detail_road_test {
namespace {

using namespace std::chrono_literals;
using SM = ServerMessage;

constexpr const char* kList = "UI Root/Camera/NewHerosUIPanel/RealPanel/Info/HeroPanel/ScrollView/Grid/";

class HeroDetailRoadTest : public HeroRoadWorld {
protected:
    HeroDetailRoadTest() : HeroRoadWorld("herodetailroad_") {}

    NewHeroDetailUIlPanel* Detail() { return NewHeroDetailUIlPanel::Instance(); }

};

constexpr const char* kCard = "UI Root/Camera/NewHeroDetailUIlPanel/RealPanel/Info/CardPanel/";
constexpr const char* kResult = "UI Root/Camera/AwakeningResultUIPanel/";

std::vector<uint8_t> Body(const peers::GamePeer::Received& r) {
    return r.payload.size() >= 24 ? std::vector<uint8_t>(r.payload.begin() + 24, r.payload.end()) : std::vector<uint8_t>{};
}

class HeroDetailRoad : public HeroDetailRoadTest {
protected:
    // The list from the HUD, then a tap on the first head (hero 12, placed first).
    NewHeroDetailUIlPanel* OpenHero() {
        if (!OpenFromHud()) return nullptr;
        if (!world.Tap(std::string(kList) + "Item0/HeroHead")) return nullptr;
        if (!RunUntil([this] { return Detail() != nullptr; })) return nullptr;
        world.Step(2);
        return Detail();
    }
    // The card as the player reads it: "name level quality fight" and the six slots (the
    // cell's name and whether its mark shows).
    std::string Card() {
        return world.LabelText(std::string(kCard) + "AwakenManage/LabelName") + " " +
               world.LabelText(std::string(kCard) + "AwakenManage/LabelLv") + " " +
               world.LabelText(std::string(kCard) + "AwakenManage/LabelColor") + " " +
               world.LabelText(std::string(kCard) + "LabelFightValue/LabelValue");
    }
    std::vector<std::string> Slots() {
        std::vector<std::string> out;
        for (int k = 1; k <= 6; ++k) {
            const std::string n = std::to_string(k);
            engine::GameObject* cell = world.FindAny(std::string(kCard) + "AwakeMaterial/" + n + "/" + n);
            auto* item = cell ? cell->GetComponent<CommonItemShow>() : nullptr;
            std::string s = item ? std::to_string(item->get_Id()) : "none";
            if (world.IsVisible(std::string(kCard) + "EquipUpTips/" + n))
                s.append(" ").append(world.LabelText(std::string(kCard) + "EquipUpTips/" + n + "/Label"));
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(HeroDetailRoad, AHeadOpensTheCardAndAwakenSendsTheRequestWhoseReplyOpensTheResult) {
    NewHeroDetailUIlPanel* screen = OpenHero();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->heroNo(), 35000001);
    const int32_t fight = HeroData::Instance().GetHeroInfoRe(12)->getFightValue();
    EXPECT_EQ(Card(), "红脸将军 Lv:40 [931477]紫色[-] " + std::to_string(fight));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"801", "802", "803", "804", "805", "806"}));
    EXPECT_TRUE(world.IsVisible(std::string(kCard) + "ButtonManage/AwakenBtn/Effect")) << "awakening is possible";
    auto picture = world.Render();
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->width(), 0);

    // The attribute overlay, then paging to the next hero and back.
    ASSERT_TRUE(world.Tap(std::string(kCard) + "ButtonManage/DetailBtn"));
    world.Step(2);
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/NewHeroDetailUIlPanel/RealPanel/Info/DetailPanel/ScrollViewDetail/GridDetail/Force"));
    ASSERT_TRUE(world.Tap("UI Root/Camera/NewHeroDetailUIlPanel/RealPanel/Info/DetailPanel/ButtonClose"));
    world.Step(2);
    ASSERT_TRUE(world.Tap(std::string(kCard) + "ButtonManage/NextHeroBtn"));
    world.Step(2);
    EXPECT_EQ(screen->heroNo(), 35000002);
    EXPECT_EQ(world.LabelText(std::string(kCard) + "AwakenManage/LabelLv"), "Lv:30");
    ASSERT_TRUE(world.Tap(std::string(kCard) + "ButtonManage/PreHeroBtn"));
    world.Step(2);
    EXPECT_EQ(screen->heroNo(), 35000001);

    // Awaken: 0xA407 {heroId 12}; the reply raises the hero to quality 4.
    auto after = peers::hero::Info(12, 35000001, 2, 40, fight + 350);
    after->setQuality(4);
    after->setHeroStar(2);
    peer.OnMessage(SM::SERVER_HELO_COLOR_UP_REQ, SM::SERVER_HELO_COLOR_UP_RESP, peers::hero::Awaken(after));
    const size_t before = peer.received().size();
    ASSERT_TRUE(world.Tap(std::string(kCard) + "ButtonManage/AwakenBtn"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_HELO_COLOR_UP_REQ));
    const auto received = peer.received();
    ASSERT_GT(received.size(), before);
    const auto& request = received.back();
    EXPECT_EQ(request.id, 0xA407);
    EXPECT_EQ(Body(request), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x0C})) << "heroId 12";
    ASSERT_TRUE(RunUntil([] { return AwakeningResultUIPanel::get_Instance() != nullptr; }));
    world.Step(2);
    EXPECT_EQ(world.LabelText(std::string(kResult) + "FightMgr/LabelAddValue"), "350");
    EXPECT_EQ(world.LabelText(std::string(kResult) + "FightMgr/LabelFightValue"), std::to_string(fight + 350));
    EXPECT_TRUE(world.FindAny(std::string(kResult) + "PreHead/pre"));
    EXPECT_TRUE(world.FindAny(std::string(kResult) + "NextHead/next"));
    EXPECT_EQ(Card(), "红脸将军 Lv:40 [931477]紫色[-] " + std::to_string(fight)) << "the card waits for the close";
    ASSERT_TRUE(world.Tap(std::string(kResult) + "ButtonClose"));
    ASSERT_TRUE(RunUntil([] { return AwakeningResultUIPanel::get_Instance() == nullptr; }));
    world.Step(2);
    EXPECT_EQ(Card(), "红脸将军 Lv:40 [C85A00]橙色[-] " + std::to_string(fight + 350));
    for (const std::string& slot : Slots()) EXPECT_EQ(slot.substr(0, 2), "0 ") << "an empty slot with its mark: " << slot;
    EXPECT_FALSE(world.IsVisible(std::string(kCard) + "ButtonManage/AwakenBtn/Effect"));
}

TEST_F(HeroDetailRoad, ARefusedAwakeningRedrawsNothing) {
    NewHeroDetailUIlPanel* screen = OpenHero();
    ASSERT_NE(screen, nullptr);
    const std::string card = Card();
    peer.OnMessage(SM::SERVER_HELO_COLOR_UP_REQ, SM::SERVER_HELO_COLOR_UP_RESP, peers::hero::AwakenRefused(0));
    ASSERT_TRUE(world.Tap(std::string(kCard) + "ButtonManage/AwakenBtn"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_HELO_COLOR_UP_REQ));
    world.Step(10);
    EXPECT_EQ(AwakeningResultUIPanel::get_Instance(), nullptr);
    EXPECT_EQ(Card(), card);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"801", "802", "803", "804", "805", "806"}));
}

// Hero 14 (35000021, level 20 below the main hero's 25, no star, 12 of its stones): the level-up
// button sends 0xA405 {14, 1} and the reply raises the card's level with the tip; the star-up
// button's dialog OK sends 0xA409 {14} and the reply opens the result with both heads.
TEST_F(HeroDetailRoad, LevelUpAndStarUpSendTheirRequestsAndTheRepliesRedraw) {
    ASSERT_TRUE(OpenFromHud());
    ASSERT_TRUE(world.Tap(std::string(kList) + "Item2/HeroHead"));
    ASSERT_TRUE(RunUntil([this] { return Detail() != nullptr; }));
    world.Step(2);
    ASSERT_EQ(Detail()->heroNo(), 35000021);
    const std::string info = "UI Root/Camera/NewHeroDetailUIlPanel/RealPanel/Info/";
    EXPECT_EQ(world.LabelText(info + "AwakeningPanel/UpLevelOrBreak/LabelProgress"), "2100");
    EXPECT_EQ(world.LabelText(info + "AwakeningPanel/SliderStarStone/Label"), "12/10");

    auto levelled = peers::hero::Info(14, 35000021, 0, 21, 900);
    levelled->setQuality(3);
    peer.OnMessage(SM::SERVER_HERO_LEVEL_UP_REQ, SM::SERVER_HERO_LEVEL_UP_RESP, peers::hero::LevelUp(1, levelled));
    ASSERT_TRUE(world.Tap(info + "AwakeningPanel/ButtonManage/UpLevelBtn"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_HERO_LEVEL_UP_REQ));
    EXPECT_EQ(Body(peer.received().back()), (std::vector<uint8_t>{0, 0, 0, 14, 0, 0, 0, 1})) << "heroId 14, one level";
    ASSERT_TRUE(RunUntil([this] { return world.LabelText(std::string(kCard) + "AwakenManage/LabelLv") == "Lv:21"; }));
    EXPECT_TRUE(world.IsVisible(info + "TipsPanel/LabelTips"));
    EXPECT_EQ(world.LabelText(info + "AwakeningPanel/UpLevelOrBreak/LabelProgress"), "2200");

    auto starred = peers::hero::Info(14, 35000021, 0, 21, 950);
    starred->setQuality(3);
    starred->setHeroStar(1);
    peer.OnMessage(SM::SERVER_HERO_STAR_UP_REQ, SM::SERVER_HERO_STAR_UP_RESP, peers::hero::StarUp(starred));
    ASSERT_TRUE(world.Tap(info + "AwakeningPanel/ButtonManage/UpStarBtn"));
    ASSERT_TRUE(RunUntil([this] { return world.IsVisible("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"); }));
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_HERO_STAR_UP_REQ));
    EXPECT_EQ(Body(peer.received().back()), (std::vector<uint8_t>{0, 0, 0, 14})) << "heroId 14";
    ASSERT_TRUE(RunUntil([] { return HeroUpStarSuccessUIPanel::Instance() != nullptr; }));
    world.Step(2);
    HeroUpStarSuccessUIPanel* result = HeroUpStarSuccessUIPanel::Instance();
    EXPECT_EQ(result->before->getHeroStar(), 0);
    EXPECT_EQ(result->after->getHeroStar(), 1);
    EXPECT_EQ(result->preHeadParent->transform()->childCount(), 1);
    EXPECT_EQ(result->nextHeadParent->transform()->childCount(), 1);
    ASSERT_TRUE(world.Tap("UI Root/Camera/HeroUpStarSuccessUIPanel/RealPanel/Info/ButtonClose"));
    ASSERT_TRUE(RunUntil([] { return HeroUpStarSuccessUIPanel::Instance() == nullptr; }));
    world.Step(2);
    EXPECT_EQ(world.SpriteName(std::string(kCard) + "StarManage/1"), "star_1");
    EXPECT_EQ(world.SpriteName(std::string(kCard) + "StarManage/2"), "star_2");
}

}  // namespace
}  // namespace game::citytest::hero_detail_road_test
