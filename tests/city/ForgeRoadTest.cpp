// The forge against a game server on 127.0.0.1, in the client as shipped: from the city's HUD the
// forge opens, its strengthen of the main hero's worn piece reaches the server as laid down by
// hand, and the hand-laid reply shows in the forge, in the hero's and the piece's values and on
// the HUD (silver and the formation's fight value); a second strengthen the server refuses for
// want of silver brings up the offer to buy silver.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/EquipRecords.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/SceneRecords.h"
#include "peers/GamePeer.h"
#include "protocol/PveWire.h"
#include "protocol/equip/EquipMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "ui/FightValueChangePanel.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/SystemInfoPanel.h"
#include "uibase/UIMgr.h"

namespace game::citytest::forge_road_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::ServerFrame;
using pvetest::Wire;
using SM = ServerMessage;

struct CopiedResources {
    testing::ResourceCopy copy{"forgeroad_"};
};

constexpr const char* kHud = "UI Root/Camera/MainUIPanel/";

class ForgeRoadTest : public CopiedResources, public ShippedCityWorld {
protected:
    ForgeRoadTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        LoadingMgr::enterGame = true;
        // The role detail's part: 1000 silver, the main hero (fight value 5000) wearing piece
        // 1001 at level 5.
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(kOwnId);
        info->setMoney(1000);
        RoleData::Instance().set_RoleInfoResp(info);
        auto piece = Piece(36000001, 1);
        piece->setEquipId(1001);
        piece->setEquipNum(1);
        piece->getEquipInfo()->setEquipId(1001);
        piece->getEquipInfo()->setHeroId(1);
        piece->getEquipInfo()->setLevel(5);
        piece->getEquipInfo()->setFightValue(350);
        WearOnMainHero({piece});
        HeroData::Instance().GetHeroInfoRe(1)->setFightValue(5000);
        auto slot = std::make_shared<FightDeployRe>();
        slot->setHeroId(1);
        slot->setDeployPos(1);
        HeroData::Instance().set_FightHeros(HeroData::FightDeployList{slot});
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::CancelReSendMessage();
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        LoadingMgr::enterGame = false;
        RoleData::Instance().set_RoleInfoResp(nullptr);
        HeroData::Instance().set_FightHeros(std::nullopt);
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    void JoinCity() {
        auto join = std::make_shared<RoleJoinSceneResp>();
        join->setRoleId(kOwnId);
        join->setSceneNo(1001);
        join->setRolePointList({Role(kOwnId, "Me", 30000001, {2, 0, 3})});
        join->setRoleNum(1);
        peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, join);
        SceneMsgSender::JoinScene(false, 0);
        ASSERT_TRUE(RunUntil([] {
            return MainUIPanel::get_Instance() && UIMgr::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel");
        }));
        // The city's first queries go unanswered here.
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    Bytes Last(int32_t id) const {
        Bytes payload;
        for (const auto& r : peer.received())
            if (r.id == id) payload = r.payload;
        return payload;
    }

    peers::GamePeer peer;
};

TEST_F(ForgeRoadTest, AStrengthenFromTheForgeShowsInTheForgeTheHeroAndTheHudAndASilverShortageOffersSilver) {
    JoinCity();
    MainUIPanel* hud = MainUIPanel::get_Instance();
    ASSERT_TRUE(world.Tap(std::string(kHud) + "BottomRight/BottomFunc/2"));
    ASSERT_TRUE(RunUntil([] { return NewEquipBuildUIPanel::get_Instance() != nullptr; }));
    NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance();
    forge->mStrOrRefNeedSilver = 200;

    // The strengthen button's request: hero 1, piece 1001, debris 3.
    EquipMsgSender::EquipUp(1, 1001, "", 3);
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_UP_EQUIP_REQ));
    EXPECT_EQ(Last(SM::SERVER_UP_EQUIP_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_UP_EQUIP_REQ),
                   {/*heroId*/ 0, 0, 0, 1, /*equipId*/ 0, 0, 0x03, 0xE9, /*resolveEquipIds*/ 0, 0, /*itemNum*/ 0, 0, 0, 3}}));
    EXPECT_TRUE(world.mgr().GetOpenUI("ReconnectingPanel"));
    // result 1, hero 1 at 5200, piece 1001 at level 6 worth 360, silver -200, experience 15.
    peer.SendRaw(ServerFrame(SM::SERVER_UP_EQUIP_RESP,
                             {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0x14, 0x50, 0, 0, 0x03, 0xE9, 0, 6, 0, 0, 0x01, 0x68,
                              /*silver*/ 1, 0xFF, 0xFF, 0xFF, 0x38, 0, 0, 0, 15}));
    ASSERT_TRUE(RunUntil([&] { return forge->lastStrengthened.has_value(); }));
    EXPECT_FALSE(world.mgr().GetOpenUI("ReconnectingPanel"));
    EXPECT_EQ(forge->lastStrengthened->equipLevel, 6);
    EXPECT_EQ(forge->lastStrengthened->equipFightValue, 360);
    EXPECT_EQ(forge->lastStrengthened->exp, 15);
    EXPECT_EQ(HeroData::Instance().getEquipDetailReById(1001, 1)->getEquipInfo()->getLevel(), 6);
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(1)->getFightValue(), 5200);
    EXPECT_EQ(world.LabelText(std::string(kHud) + "Top/MoneyBar/Money/LabelMoney"), "800");
    // The fight-value overlay rolls from what the HUD shows to the new total.
    ASSERT_TRUE(FightValueChangePanel::Instance());
    EXPECT_EQ(FightValueChangePanel::Instance()->lastFightValue, 5000);
    EXPECT_EQ(FightValueChangePanel::Instance()->curFightValue, "5200");
    EXPECT_EQ(hud->GetLastFightValue(), 5000);

    // Again, for more silver than the role has now: the server refuses, the offer appears.
    forge->mStrOrRefNeedSilver = 900;
    EquipMsgSender::EquipUp(1, 1001, "", 3);
    ASSERT_TRUE(peer.WaitFor(2, 5s, SM::SERVER_UP_EQUIP_REQ));
    peer.SendRaw(ServerFrame(SM::SERVER_UP_EQUIP_RESP, Wire().i32(120011).i32(1).i32(0).i32(1001).i16(0).i32(0).u8(0).i32(0).i32(0).b));
    ASSERT_TRUE(RunUntil([] { return SystemInfoPanel::get_Instance() != nullptr; }));
    EXPECT_FALSE(world.mgr().GetOpenUI("ReconnectingPanel"));
    EXPECT_EQ(world.LabelText(std::string(kHud) + "Top/MoneyBar/Money/LabelMoney"), "800");
    EXPECT_EQ(HeroData::Instance().getEquipDetailReById(1001, 1)->getEquipInfo()->getLevel(), 6);
}

}  // namespace
}  // namespace game::citytest::forge_road_test
