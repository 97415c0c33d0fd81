// The stage road continued from the victory panel in the client as shipped, against a game
// server on 127.0.0.1: the report's continue asks for the heroes (0xA401), the server answers the
// hero list with the main hero one level up and a bag notice with the drops, and in the city the
// player sees the level-up effect once, the bag's counts and the chip red dot; then an item used
// from the hero screen's bag (0xD102) shows its gain on the bag tab 0.2 s of game time after the
// reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HudScene.h"
#include "city/MainUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/BagItemData.h"
#include "model/ClientMessage.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/AccountRecords.h"
#include "net/records/BagRecords.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/FightServerRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/SceneRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "protocol/PveWire.h"
#include "protocol/bag/BagMsgSender.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"
#include "ui/FightValueChangePanel.h"
#include "uibase/NetDelayMgr.h"

namespace hero_bag_road_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;
using SM = game::ServerMessage;

constexpr int32_t kRoleId = 7;
constexpr int32_t kMainHeroId = 101;
constexpr const char* kRoot = "UI Root/Camera/";

class HeroBagRoad : public ShippedHudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        for (auto list : {game::LoadDataFormXML::FirstTables(), game::LoadDataFormXML::GiftTables(),
                          game::LoadDataFormXML::BattleTables(), game::LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) game::LoadDataFormXML::Instance().Run(table);
        ASSERT_TRUE(world_.booted());
        auto login = std::make_shared<game::UserLoginResp>();
        login->setRoleId(kRoleId);
        game::RoleData::Instance().set_UserData(login);
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        role->setRoleId(kRoleId);
        role->setRoleName("Ann");
        game::RoleData::Instance().set_RoleInfoResp(role);
        // The main hero at level 20, as the HUD saw it before the fight.
        game::HeroData& heroes = game::HeroData::Instance();
        heroes.Clear();
        heroes.GetHeroDic().Add(kMainHeroId, peers::hero::Detail(peers::hero::Info(kMainHeroId, 30000001, 1, 20, 5000)));
        heroes.set_FightHeros(game::HeroData::FightDeployList{std::make_shared<game::FightDeployRe>(kMainHeroId, 1)});
        heroes.set_PreMainHeroLv(20);
        game::BagItemData::Instance().Clear();
        game::LoadingMgr::enterGame = true;
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        engine::Application::set_isPlaying(true);
        ASSERT_TRUE(game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        game::NetDelayMgr::Instance().CloseLoadingUI();
        game::testing::ResetGameConnection();
        game::NewPveData::Instance().SetFightEndData(nullptr);
        game::NewPveData::Instance().isFightEnd = false;
        game::HeroData::Instance().Clear();
        game::HeroData::Instance().set_FightHeros(std::nullopt);
        game::BagItemData::Instance().Clear();
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        game::RoleData::Instance().set_UserData(nullptr);
        game::LoadingMgr::enterGame = false;
        engine::Application::set_isPlaying(false);
        engine::Time::set_timeScale(1);
        HudScene::TearDown();
    }
    bool Open(const char* name) const { return world_.mgr().GetOpenUI(name) != nullptr; }
    // Frames until `predicate` holds, for up to five seconds of wall time: a reply crosses a real
    // socket, and a fast build steps five seconds of game time before it lands.
    bool Replied(const std::function<bool()>& predicate) {
        return game::testing::RunFramesUntil(predicate, [this] { world_.Step(); });
    }
    std::vector<int32_t> Requests() const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (r.id != 0xFFFF) ids.push_back(r.id);
        return ids;
    }
    std::vector<uint8_t> Payload(int32_t id) const {
        for (const auto& r : peer.received())
            if (r.id == id) return r.payload;
        return {};
    }

    peers::GamePeer peer;
};

TEST_F(HeroBagRoad, TheReportsContinueBringsTheHeroesAndDropsToTheCityAndAUseShowsItsGainOnTheBagTab) {
    // The server's answers: the hero list with the main hero one level up, then the drops.
    peer.OnRequestReplies(SM::SERVER_QUERY_HERO_REQ, nullptr, [](const game::MessageBody*) {
        auto list = peers::hero::Heroes({peers::hero::Detail(peers::hero::Info(kMainHeroId, 30000001, 1, 21, 5200))});
        auto drops = peers::hero::ItemsChanged(
            {peers::hero::Item(601, 5, 38100001, 7), peers::hero::Item(602, 8, 38500001, 20)});
        return std::vector<peers::GamePeer::Outgoing>{{SM::SERVER_QUERY_HERO_RESP, list}, {SM::SERVER_BAG_ITEM_CHANGE_RESP, drops}};
    });
    auto join = std::make_shared<game::RoleJoinSceneResp>();
    join->setRoleId(kRoleId);
    join->setSceneNo(1001);
    auto own = std::make_shared<game::SceneRolePointInfo>();
    own->setRoleId(kRoleId);
    own->setRoleName("Ann");
    own->setHeroNo(30000001);
    own->setPointX(2);
    own->setPointZ(3);
    join->setRolePointList({own});
    join->setRoleNum(1);
    peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, join);

    // The victory of a stage, then its report, then the continue.
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    auto end = std::make_shared<game::FightEndResp>();
    end->setResult(1);
    end->setFightType(1);
    end->setStarStr("1,2");
    end->setStarNo("1,2,3");
    game::NewPveData::Instance().SetFightEndData(end);
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(2.0f);
    ASSERT_TRUE(world_.Tap(std::string(kRoot) + "BRSuccessPanel/Texture"));
    ASSERT_TRUE(world_.Tap(std::string(kRoot) + "BRSuccessPanel/Texture"));
    ASSERT_TRUE(world_.RunUntil([this] { return Open("BRBattleReportPanel"); }, 5.0f));
    ASSERT_TRUE(game::testing::RunFramesUntil(
        [this] {
            if (Open("BRBattleReportPanel")) world_.Tap(std::string(kRoot) + "BRBattleReportPanel/Texture");
            return !Open("BRBattleReportPanel");
        },
        [this] { world_.Step(); }, 10.0f));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_QUERY_HERO_REQ));
    EXPECT_EQ(Payload(SM::SERVER_QUERY_HERO_REQ), ClientHead(kRoleId, SM::SERVER_QUERY_HERO_REQ)) << "a head alone";
    ASSERT_TRUE(game::testing::RunFramesUntil(
        [this] { return game::MainUIPanel::get_Instance() && !Open("LoadingPanel"); }, [this] { world_.Step(); }, 30.0f))
        << "the city opened";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "city_001");
    // After the fight's report: the heroes, then the join.
    std::vector<int32_t> asked = Requests();
    auto query = std::find(asked.begin(), asked.end(), SM::SERVER_QUERY_HERO_REQ);
    ASSERT_NE(query, asked.end());
    ASSERT_NE(query + 1, asked.end());
    EXPECT_EQ(*(query + 1), SM::SERVER_JOIN_SCENE_REQ);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), SM::SERVER_QUERY_HERO_REQ), 1);
    world_.Step(3);
    // The city's first queries go unanswered here: their wait panel goes.
    game::NetDelayMgr::Instance().CloseLoadingUI();

    // What the player sees: the level, the level-up effect once, the bag, the chip red dot.
    EXPECT_NE(world_.LabelText(std::string(kRoot) + "MainUIPanel/TopLeft/Head/LabelRoleLevel").find("21"), std::string::npos);
    engine::GameObject* effects = world_.FindAny(std::string(kRoot) + "MainUIPanel/TopLeft/UpgradeEffect");
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->transform()->childCount(), 1) << "the level-up effect, once";
    game::BagItemData& bag = game::BagItemData::Instance();
    ASSERT_TRUE(bag.GetBagItem(601));
    EXPECT_EQ(bag.GetBagItem(601)->getItemNum(), 7);
    ASSERT_TRUE(bag.GetChipListItem(602));
    EXPECT_EQ(bag.GetChipListItem(602)->getItemNum(), 20);
    EXPECT_EQ(game::RedDotData::Instance().GetRedDotDataByType(game::RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), 1)
        << "twenty chips make the token";

    // A hero list while the HUD is open, the main hero above the level the HUD saw: the level-up
    // event, once.
    int upgrades = 0;
    game::ClientMessage::MainHeroUpgradeHandler counter(&upgrades, [&upgrades] { ++upgrades; });
    game::ClientMessage::add_MainHeroUpgradeEvent(counter);
    EXPECT_EQ(game::HeroData::Instance().get_PreMainHeroLv(), 21) << "the HUD took the new level";
    peer.SendRaw(peer.Frame(SM::SERVER_QUERY_HERO_RESP, peers::hero::Heroes({peers::hero::Detail(
                                                            peers::hero::Info(kMainHeroId, 30000001, 1, 22, 5300))})));
    ASSERT_TRUE(Replied([] { return game::HeroData::Instance().GetMainHeroLevel() == 22; }));
    world_.Step();
    EXPECT_EQ(upgrades, 1);
    game::ClientMessage::remove_MainHeroUpgradeEvent(counter);

    // Closeness items while the line-up is in campaign mode: no fight-value notice; in its normal
    // mode the overlay rolls to the new total.
    engine::GameObject* lineUpObject = engine::GameObject::Create("NewHerosUIPanel");
    auto* lineUp = lineUpObject->AddComponent<game::NewHerosUIPanel>();
    lineUp->SetOpType(game::NewHerosUIPanel::OperateType::CAMPAIGN);
    auto closeness = [this](int32_t fightValue) {
        peer.SendRaw(peer.Frame(SM::HELO_PROP_USE_RESP, peers::hero::Closeness(peers::hero::Info(kMainHeroId, 30000001, 1, 22, fightValue))));
        ASSERT_TRUE(Replied([&] { return game::HeroData::Instance().GetMainHeroInfoRe()->getFightValue() == fightValue; }));
        world_.Step();
    };
    closeness(5400);
    EXPECT_FALSE(game::FightValueChangePanel::Instance() && game::FightValueChangePanel::Instance()->curFightValue == "5400");
    lineUp->SetOpType(game::NewHerosUIPanel::OperateType::NORMAL);
    closeness(5500);
    ASSERT_TRUE(game::FightValueChangePanel::Instance());
    EXPECT_EQ(game::FightValueChangePanel::Instance()->curFightValue, "5500");
    engine::DestroyImmediate(lineUpObject);

    // The hero screen from the HUD; one item used from its bag.
    game::MainUIPanel::get_Instance()->OnRoleHandler(nullptr);  // the HUD's hero button
    ASSERT_TRUE(world_.RunUntil([] { return game::HeroDetailPanel::Instance() != nullptr; }, 5.0f));
    game::HeroDetailPanel* screen = game::HeroDetailPanel::Instance();
    ASSERT_TRUE(screen->herosProp);
    game::NetDelayMgr::Instance().CloseLoadingUI();
    peer.OnRequest<game::PropUseReq>(SM::SERVER_BAG_USE_PROP_REQ, SM::SERVER_BAG_USE_PROP_RESP,
                                     [](const game::PropUseReq& req) { return peers::hero::Used(req, 6, "38500001,602,1"); });
    game::BagMsgSender::UseProp(601, 38100001, 1);
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_BAG_USE_PROP_REQ));
    EXPECT_EQ(Payload(SM::SERVER_BAG_USE_PROP_REQ),
              Cat({ClientHead(kRoleId, SM::SERVER_BAG_USE_PROP_REQ), {0, 0, 0x02, 0x59, 0x02, 0x45, 0x5C, 0x21, 0, 0, 0, 1}}));
    ASSERT_TRUE(Replied([this] { return !Open("ReconnectingPanel"); })) << "the reply came";
    EXPECT_TRUE(screen->herosProp->bagRefreshes.empty()) << "the tab waits 0.2 s of game time";
    world_.Advance(0.25f);
    ASSERT_EQ(screen->herosProp->bagRefreshes.size(), 1u);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].useId, 601);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].useNum, 6);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].gainItem, "38500001,602,1");
}

}  // namespace

}  // namespace hero_bag_road_test
