// The road into the shipped city for the hero screens' road tests, against a game server on
// 127.0.0.1: the role detail brings the sample roster and bag (a fixture may change it first),
// the join reply enters city 1001, and the HUD's heroes button opens the hero list.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/BagItemData.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/RoleRecords.h"
#include "net/records/SceneRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "protocol/role/RoleMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest {

// The resource copy comes first: the city world is made from it.
struct HeroRoadResources {
    explicit HeroRoadResources(const char* prefix) : copy(prefix) {}
    testing::ResourceCopy copy;
};

class HeroRoadWorld : public HeroRoadResources, public ShippedCityWorld {
protected:
    explicit HeroRoadWorld(const char* prefix) : HeroRoadResources(prefix), CityWorld(copy.Options()) {}

    // The role detail the server answers with, before the fixture's changes.
    virtual void ChangeDetail(RoleDetailResp&) {}

    void SetUp() override {
        using namespace std::chrono_literals;
        using SM = ServerMessage;
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        LoadingMgr::enterGame = true;
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
                    peer.WaitForClient(5s));
        // The role detail as the server sends it, then the city's join.
        auto detail = peers::hero::RosterDetail(kOwnId, peers::hero::SampleRoster(), {}, peers::hero::SampleBag());
        ChangeDetail(*detail);
        peer.OnMessage(SM::SERVER_ROLE_DETAIL_REQ, SM::SERVER_ROLE_DETAIL_RESP, detail);
        RoleMsgSender::ReqRoleDetailQuery();
        ASSERT_TRUE(RunUntil([] { return HeroData::Instance().GetHeroDic().Count() == 8; }));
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
        NetDelayMgr::Instance().CloseLoadingUI();  // the city's first queries go unanswered here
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
        RoleData::Instance().set_RoleDetail(nullptr);
        BagItemData::Instance().Clear();
        CampaignData::Instance().Clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
    }
    // Runs frames until the predicate holds, in wall time (replies cross a socket).
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    // The hero list opened by the HUD's heroes button, its opening slide over.
    NewHerosUIPanel* OpenFromHud() {
        if (!world.Tap("UI Root/Camera/MainUIPanel/BottomRight/BottomFunc/1")) return nullptr;
        if (!RunUntil([] { return NewHerosUIPanel::Instance() != nullptr; })) return nullptr;
        world.Advance(1.0f);
        return NewHerosUIPanel::Instance();
    }

    peers::GamePeer peer;
};

}  // namespace game::citytest
