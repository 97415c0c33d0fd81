// The closeness tab of the hero detail screen against a game server on 127.0.0.1, in the client
// as shipped: hero 14 (35000021, level 20) from the hero list, its closeness tab, three of item
// 38400101 (+10) and one of 38400102 (+50) in the bag. A tap sends 0xA417 {0, 14, item, 1}; a
// hold sends nothing for a second, then one every 0.2 s without waiting for replies, and the
// release stops it; a bag change to none stops a hold with the word tip; one key sends
// 0xA417 {1, 14, 0, 0}; the reply redraws the progress and a level rise the effect lines with
// the tip; a refusal shows its error text.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HeroRoadWorld.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "net/ServerMessage.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"

namespace game::citytest::hero_closeness_road_test {
namespace {

using namespace std::chrono_literals;
using SM = ServerMessage;

constexpr const char* kList = "UI Root/Camera/NewHerosUIPanel/RealPanel/Info/HeroPanel/ScrollView/Grid/";
constexpr const char* kInfo = "UI Root/Camera/NewHeroDetailUIlPanel/RealPanel/Info/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

std::vector<uint8_t> Body(const peers::GamePeer::Received& r) {
    return r.payload.size() >= 24 ? std::vector<uint8_t>(r.payload.begin() + 24, r.payload.end()) : std::vector<uint8_t>{};
}

std::shared_ptr<HeroPropUseResp> Reply(int16_t level, int32_t points) {
    auto info = peers::hero::Info(14, 35000021, 0, 20, 900);
    info->setQuality(3);
    info->setIntimacyLevel(level);
    info->setIntimacyValue(points);
    return peers::hero::Closeness(info);
}

class HeroClosenessRoad : public HeroRoadWorld {
protected:
    HeroClosenessRoad() : HeroRoadWorld("heroclosenessroad_") {}

    void ChangeDetail(RoleDetailResp& d) override {
        RecordList<BagItemRe> bag = d.getRoleBagList();
        bag.push_back(peers::hero::Item(710, 5, 38400101, 3));
        bag.push_back(peers::hero::Item(711, 5, 38400102, 1));
        d.setRoleBagCount(static_cast<int32_t>(bag.size()));
        d.setRoleBagList(std::move(bag));
    }

    // Hero 14's detail screen on its closeness tab.
    NewHeroDetailUIlPanel* OpenCloseness() {
        if (!OpenFromHud()) return nullptr;
        if (!world.Tap(std::string(kList) + "Item2/HeroHead")) return nullptr;
        if (!RunUntil([] { return NewHeroDetailUIlPanel::Instance() != nullptr; })) return nullptr;
        world.Step(2);
        if (!world.Tap(std::string(kInfo) + "ToggleGrid/CloselyButton")) return nullptr;
        world.Step(2);
        return NewHeroDetailUIlPanel::Instance();
    }
    static std::string Item(int32_t no) {
        const std::string n = std::to_string(no);
        return std::string(kInfo) + "CloselyPanel/CloselyAdd/ScrollView/GridProp/" + n + "/Head/" + n;
    }
    size_t Requests() const {
        size_t n = 0;
        for (const auto& r : peer.received())
            if (r.id == SM::HELO_PROP_USE_REQ) ++n;
        return n;
    }
    // Frames for `seconds` of game time, then a short wall-time wait for what they sent.
    void Hold(float seconds) {
        world.Advance(seconds);
        peer.WaitFor(Requests() + 1, 200ms, SM::HELO_PROP_USE_REQ);
    }
};

TEST_F(HeroClosenessRoad, ATapAHoldAndOneKeySendTheirRequestsAndTheRepliesRedrawTheTab) {
    NewHeroDetailUIlPanel* screen = OpenCloseness();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->heroNo(), 35000021);
    ASSERT_TRUE(world.IsVisible(Item(38400101)));
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "CloselyPanel/CloselyAdd/SliderClosely/Label"), "0/100");

    // A tap: one item of the tapped line; the reply's points redraw the progress.
    peer.OnMessage(SM::HELO_PROP_USE_REQ, SM::HELO_PROP_USE_RESP, Reply(0, 10));
    ASSERT_TRUE(world.Tap(Item(38400101)));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::HELO_PROP_USE_REQ));
    EXPECT_EQ(Body(peer.received().back()), (std::vector<uint8_t>{0, 0, 0, 0, 14, 2, 73, 240, 101, 0, 0, 0, 1}))
        << "action 0, hero 14, item 38400101, one";
    ASSERT_TRUE(RunUntil([this] {
        return world.LabelText(std::string(kInfo) + "CloselyPanel/CloselyAdd/SliderClosely/Label") == "10/100";
    }));
    EXPECT_EQ(Requests(), 1u) << "a quick tap sends through the click alone";

    // A hold: nothing in the first second, then one every 0.2 s until the release.
    ASSERT_TRUE(world.Press(Item(38400101)));
    Hold(0.8f);
    EXPECT_EQ(Requests(), 1u);
    Hold(0.3f);  // 1.1 s
    EXPECT_EQ(Requests(), 2u);
    Hold(0.2f);  // 1.3 s
    EXPECT_EQ(Requests(), 3u);
    Hold(0.2f);  // 1.5 s
    EXPECT_EQ(Requests(), 4u);
    ASSERT_TRUE(world.Release(Item(38400101)));
    Hold(1.0f);
    EXPECT_EQ(Requests(), 4u) << "the release stops it";
    for (const auto& r : peer.received())
        if (r.id == SM::HELO_PROP_USE_REQ) {
            EXPECT_EQ(Body(r), (std::vector<uint8_t>{0, 0, 0, 0, 14, 2, 73, 240, 101, 0, 0, 0, 1}));
        }

    // Running out: the bag change before the reply leaves none; the next use is refused once.
    peer.OnRequestReplies(SM::HELO_PROP_USE_REQ, nullptr, [](const MessageBody*) {
        return std::vector<peers::GamePeer::Outgoing>{
            {0xD101, peers::hero::ItemsChanged({peers::hero::Item(710, 5, 38400101, 0)})},
            {SM::HELO_PROP_USE_RESP, Reply(0, 50)}};
    });
    ASSERT_TRUE(world.Press(Item(38400101)));
    Hold(1.05f);  // the first use at 1.0 s
    ASSERT_TRUE(peer.WaitFor(5, 5s, SM::HELO_PROP_USE_REQ));
    // The bag change and the reply reach the client before its next frame (the next use is due
    // at 1.2 s, five frames on), so no game time passes while they cross the socket.
    std::this_thread::sleep_for(300ms);
    world.Step();
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "CloselyPanel/CloselyAdd/ScrollView/GridProp/38400101/LabelPropNum"), "0");
    Hold(0.3f);  // 1.4 s
    EXPECT_EQ(world.LabelText(kTip), "亲密道具不足");
    EXPECT_FALSE(screen->IsInvoking(&NewHeroDetailUIlPanel::SendHeroPropUseReq));
    Hold(0.6f);
    ASSERT_TRUE(world.Release(Item(38400101)));
    EXPECT_EQ(Requests(), 5u) << "the refusal stopped the hold";

    // One key: all items; its reply raises the level, opening the first effect with the tip.
    peer.OnMessage(SM::HELO_PROP_USE_REQ, SM::HELO_PROP_USE_RESP, Reply(1, 0));
    ASSERT_TRUE(world.Tap(std::string(kInfo) + "CloselyPanel/CloselyAdd/ButtonOneKey"));
    ASSERT_TRUE(peer.WaitFor(6, 5s, SM::HELO_PROP_USE_REQ));
    EXPECT_EQ(Body(peer.received().back()), (std::vector<uint8_t>{1, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "action 1, hero 14, item 0, number 0";
    ASSERT_TRUE(RunUntil([this] { return world.LabelText(std::string(kInfo) + "CloselyPanel/LabelCloseValue") == "1"; }));
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "CloselyPanel/ScrollViewCloselyLv/GridCloselyLv/1/LabelDesc"), "[0065C4]武力+10[-]");
    EXPECT_TRUE(world.IsVisible(std::string(kInfo) + "TipsPanel/LabelTips"));
    EXPECT_EQ(screen->tipsLabelPosition, engine::Vector3(160, -156, 0));

    // A refusal: its error text; the tab keeps its state.
    peer.OnMessage(SM::HELO_PROP_USE_REQ, SM::HELO_PROP_USE_RESP, peers::hero::ClosenessRefused(0));
    world.Advance(2.0f);
    ASSERT_TRUE(world.Tap(Item(38400102)));
    ASSERT_TRUE(peer.WaitFor(7, 5s, SM::HELO_PROP_USE_REQ));
    ASSERT_TRUE(RunUntil([this] { return world.LabelText(kTip) == "操作失败"; }));
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "CloselyPanel/LabelCloseValue"), "1");
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "CloselyPanel/CloselyAdd/SliderClosely/Label"), "0/300");
}

}  // namespace
}  // namespace game::citytest::hero_closeness_road_test
