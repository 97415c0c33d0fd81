// The magic item screen against a game server on 127.0.0.1, in the client as shipped: the city's
// magic query answered from the peer's item state, the HUD's magic button opening "MagicPanel"
// through UIMgr, the first position's slots, red marks and totals as a player reads them, one-key
// equip sending one 0xE305 per open type with a better spare, and after the peer's replies the
// slots and totals redrawn.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "features/magic/MagicPanel.h"
#include "model/BagItemData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/MagicRecords.h"
#include "net/records/SceneRecords.h"
#include "peers/GamePeer.h"
#include "peers/MagicScripts.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::magic_road_test {
namespace {

using namespace std::chrono_literals;
using SM = ServerMessage;

struct CopiedResources {
    testing::ResourceCopy copy{"magicroad_"};
};

constexpr const char* kHud = "UI Root/Camera/MainUIPanel/";
constexpr const char* kPanel = "UI Root/Camera/MagicPanel/RealPanel/";

std::string Slot(int type, const std::string& child) {
    return std::string(kPanel) + "Panel/Left/1/" + std::to_string(type) + "/" + child;
}

class MagicRoadTest : public CopiedResources, public ShippedCityWorld {
protected:
    MagicRoadTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        LoadingMgr::enterGame = true;
        BagItemData::Instance().Clear();
        HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(25);
        // The server's items: the tiger at position 1; spares: the dragon (better, type 1), the
        // art (type 2), the flag (type 4) and the essence (material).
        std::map<int32_t, int32_t> types;
        for (const MagicInfo& row : XmlFile::Instance().get_MagicInfoList()) types[row.no] = row.type;
        state.typeOf = [types](int32_t no) {
            auto it = types.find(no);
            return it == types.end() ? 0 : it->second;
        };
        state.heroId = 1;
        state.fightValue = 5000;
        state.items = {{901, 71000001, 3, 40, 1}, {903, 71000008, 2, 0, 0}, {904, 71000009, 1, 0, 0},
                       {906, 71000005, 1, 0, 0}, {908, 71000007, 1, 0, 0}};
        peer.OnRequest(SM::SERVER_MAGIC_QUERY_REQ, SM::SERVER_MAGIC_QUERY_RESP, nullptr,
                       [this](const MessageBody*) -> std::shared_ptr<MessageBody> {
                           std::lock_guard lock(mutex);
                           return peers::magic::Query(state);
                       });
        peer.OnRequest<EquipWeaponReq>(SM::SERVER_MAGIC_EQUIP_REQ, SM::SERVER_MAGIC_EQUIP_RESP,
                                       [this](const EquipWeaponReq& req) -> std::shared_ptr<MessageBody> {
                                           std::lock_guard lock(mutex);
                                           return peers::magic::Equip(state, req);
                                       });
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        if (UIMgr::Instance() && UIMgr::Instance()->GetOpenUI("MagicPanel")) UIMgr::Instance()->CloseUI("MagicPanel");
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::CancelReSendMessage();
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        LoadingMgr::enterGame = false;
        BagItemData::Instance().Clear();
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
    }

    peers::GamePeer peer;
    std::mutex mutex;
    peers::magic::State state;
};

TEST_F(MagicRoadTest, TheCitysQueryFillsTheScreenAndOneKeyEquipRedrawsItAfterTheServersReplies) {
    JoinCity();
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_MAGIC_QUERY_REQ));
    ASSERT_TRUE(RunUntil([] {
        const auto* list = BagItemData::Instance().GetMagicDetailList();
        return list && list->size() == 5;
    }));
    NetDelayMgr::Instance().CloseLoadingUI();  // the city's other queries go unanswered here

    ASSERT_TRUE(world.Tap(std::string(kHud) + "BottomRight/BottomFunc/4"));
    ASSERT_TRUE(RunUntil([] { return MagicPanel::Instance() != nullptr; }));
    ASSERT_TRUE(world.mgr().GetOpenUI("MagicPanel"));
    world.Step();
    EXPECT_EQ(world.LabelText(Slot(1, "Name")), "虎符");
    EXPECT_EQ(world.LabelText(Slot(1, "Lv")), "Lv3");
    EXPECT_TRUE(world.IsVisible(Slot(2, "Tips"))) << "a spare of type 2 waits";
    EXPECT_FALSE(world.FindAny(Slot(3, "Tips"))->activeSelf()) << "no spare of type 3";
    EXPECT_TRUE(world.FindAny(Slot(4, "Tips"))->activeSelf());
    const std::string totals = std::string(kPanel) + "Panel/Right/AttriLabel";
    EXPECT_EQ(world.LabelText(totals), "物攻: 40");

    NetDelayMgr::Instance().CloseLoadingUI();
    for (int i = 0; i < 60; ++i) world.Step();  // the panel's opening move
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Panel/Right/BtnEquip"));
    // One request per open type with a better spare: the dragon, the art, the flag.
    ASSERT_TRUE(peer.WaitFor(3, 5s, SM::SERVER_MAGIC_EQUIP_REQ));
    ASSERT_TRUE(RunUntil([] {
        for (int32_t id : {903, 904, 906})
            if (BagItemData::Instance().GetMagicById(id)->getPosition() != 1) return false;
        return true;
    }));
    EXPECT_EQ(world.LabelText(Slot(1, "Name")), "龙符");
    EXPECT_TRUE(world.IsVisible(Slot(4, "Icon")));
    size_t equips = 0;
    for (const auto& r : peer.received()) equips += r.id == SM::SERVER_MAGIC_EQUIP_REQ;
    EXPECT_EQ(equips, 3u);
    EXPECT_EQ(world.LabelText(Slot(2, "Name")), "孙子兵法");
    EXPECT_EQ(world.LabelText(Slot(1, "Lv")), "Lv2");
    EXPECT_TRUE(world.FindAny(Slot(1, "Tips")) && !world.FindAny(Slot(1, "Tips"))->activeSelf());
    // Dragon 50 + 8, art 40 magic attack, flag 20 / 20 and its special of 12; suit 2 holds two
    // (dragon, flag): the guard skill at 2.
    const std::string guard = MagicPanel::GetSkillDesStr(31000901, 2);
    EXPECT_EQ(world.LabelText(totals), "物攻: 58\n法攻: 40\n闪避: 12\n物防: 20\n法防: 16\n" + guard);
    EXPECT_EQ(BagItemData::Instance().GetMagicById(901)->getPosition(), 0) << "the tiger back to the spares";
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(1)->getFightValue(), 5075);
}

}  // namespace
}  // namespace game::citytest::magic_road_test
