// The sharing screen against the game peer playing the shared shop scripts, on the shipped
// first scene: opened, it asks for the states and shows them; a claimed reward shows taken and
// opens its bag; a share report earns the daily reward; the red dot follows the claimable
// count down to off; a reply after the screen is gone reaches nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/WeChatShareUIPanel.h"
#include "platform/engine/PlayerPrefs.h"
#include "net/records/RoleRecords.h"
#include "model/RoleData.h"
#include "model/HeroData.h"
#include "model/CommonData.h"
#include "bridge/native/NativeSide.h"
#include "model/RedDotData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "peers/GamePeer.h"
#include "peers/RechargeScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "protocol/PveWire.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"

namespace game::we_chat_share_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

constexpr const char* kPanel = "UI Root/Camera/WeChatShareUIPanel/RealPanel/Info/";

class WeChatShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        RedDotData::Instance().UpdateRedDotData(kDot, 0);
        state->firstShare = 1;
        state->dailyShare = 0;
        peers::recharge::Script(peer, state);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        RedDotData::Instance().UpdateRedDotData(kDot, 0);
        XmlFile::Reset();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    bool Visible(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kPanel + path);
        return go && go->activeInHierarchy();
    }
    bool Enabled(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kPanel + path);
        auto* button = go ? go->GetComponent<widgets::UIButton>() : nullptr;
        return button && button->isEnabled();
    }
    static uint8_t Dot() { return RedDotData::Instance().GetRedDotDataByType(RedDotType::WECHAT_SHARE_REWARD); }

    static constexpr uint8_t kDot = static_cast<uint8_t>(RedDotType::WECHAT_SHARE_REWARD);
    std::shared_ptr<peers::recharge::State> state = std::make_shared<peers::recharge::State>();
    peers::GamePeer peer;
    testing::ShippedWorld world;
};

TEST_F(WeChatShareTest, StatesClaimsAndTheShareReportFollowTheServer) {
    ASSERT_NE(world.mgr().OpenUI("WeChatShareUIPanel"), nullptr);
    WeChatShareUIPanel* panel = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (panel = WeChatShareUIPanel::get_Instance()) && panel->State(1) != 0xFF; }));
    EXPECT_EQ(Bodies(0xB111), (std::vector<Bytes>{{}})) << "head only";
    // First claimable, daily not earned.
    EXPECT_TRUE(Enabled("Prize/FirstSharePrizeItem/GetFirstButton"));
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Prize/FirstSharePrizeItem/GetFirstButton/Label"), "领取");
    EXPECT_TRUE(Visible("Prize/DailySharePrizeItem/GetDailyButton"));
    EXPECT_FALSE(Enabled("Prize/DailySharePrizeItem/GetDailyButton"));
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Prize/DailySharePrizeItem/GetDailyButton/Label"), "未达成");
    EXPECT_FALSE(Visible("Prize/FirstSharePrizeItem/Flag"));
    EXPECT_EQ(Dot(), 1);
    EXPECT_EQ(panel->ClaimableCount(), 1);

    // The first reward claimed: taken (state 2 from the award reply), its bag shown.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Prize/FirstSharePrizeItem/GetFirstButton"));
    ASSERT_TRUE(RunUntil([&] { return panel->State(1) == 2; }));
    EXPECT_EQ(Bodies(0xB115), (std::vector<Bytes>{{1}}));
    EXPECT_FALSE(Visible("Prize/FirstSharePrizeItem/GetFirstButton"));
    EXPECT_TRUE(Visible("Prize/FirstSharePrizeItem/Flag"));
    EXPECT_EQ(Dot(), 0);
    PackageGainPanel* gain = PackageGainPanel::get_Instance();
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/Title"), "分享奖励");
    ASSERT_EQ(gain->m_ItemDataList.size(), 1u);
    EXPECT_EQ(gain->m_ItemDataList[0].ItemName, "gold");
    world.mgr().CloseUI("PackageGainPanel");

    // A share reported (what the bridge's share callback sends): the daily reward is earned;
    // the state of the first stays taken whether it comes from an award or a state reply.
    Client::SendMessageOnlyHead(ServerMessage::SERVER_WECHAT_SHARE_REQ);
    ASSERT_TRUE(RunUntil([&] { return panel->State(2) == 1; }));
    EXPECT_EQ(panel->State(1), 2);
    EXPECT_TRUE(Enabled("Prize/DailySharePrizeItem/GetDailyButton"));
    EXPECT_EQ(Dot(), 1);
    panel->GetDailyPrize();
    ASSERT_TRUE(RunUntil([&] { return panel->State(2) == 2; }));
    EXPECT_EQ(panel->ClaimableCount(), 0);
    EXPECT_EQ(Dot(), 0) << "counted down to off";

    // A claim the server refuses (taken already) leaves the rows.
    panel->GetDailyPrize();
    ASSERT_TRUE(peer.WaitFor(3, 5s, 0xB115));
    world.Step(10);
    EXPECT_EQ(panel->State(2), 2);

    // Gone: the three replies removed; a late state reply reaches nothing.
    world.mgr().CloseUI("WeChatShareUIPanel");
    world.Step(2);
    EXPECT_EQ(WeChatShareUIPanel::get_Instance(), nullptr);
    for (int32_t id : {0xB112, 0xB114, 0xB116}) EXPECT_FALSE(Client::NetMessageDispather().HasHandler(id)) << id;
    Client::SendMessageOnlyHead(ServerMessage::SERVER_WECHAT_SHARE_STATE_REQ);
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xB111));
    world.Step(20);
    EXPECT_EQ(Dot(), 0);
}

TEST_F(WeChatShareTest, OneClaimableBesideOneClaimedRewardKeepsTheDotOnAndABadStateChangesNoButton) {
    state->firstShare = 2;
    state->dailyShare = 1;
    ASSERT_NE(world.mgr().OpenUI("WeChatShareUIPanel"), nullptr);
    WeChatShareUIPanel* panel = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (panel = WeChatShareUIPanel::get_Instance()) && panel->State(1) != 0xFF; }));
    EXPECT_FALSE(Visible("Prize/FirstSharePrizeItem/GetFirstButton"));
    EXPECT_TRUE(Visible("Prize/FirstSharePrizeItem/Flag"));
    EXPECT_TRUE(Enabled("Prize/DailySharePrizeItem/GetDailyButton"));
    EXPECT_EQ(Dot(), 1) << "the daily reward is claimable";
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Prize/FirstSharePrizeItem/Tips/Label"), "首次分享可领取");
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Prize/DailySharePrizeItem/Tips/Label"), "每日分享可领取");
    engine::GameObject* grid = world.FindAny(std::string(kPanel) + "Prize/DailySharePrizeItem/Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->transform()->childCount(), 1) << "the daily bag's one item";

    // The same states again: still on (the count is taken afresh, not summed).
    Client::SendMessageOnlyHead(ServerMessage::SERVER_WECHAT_SHARE_STATE_REQ);
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xB111));
    world.Step(10);
    EXPECT_EQ(panel->ClaimableCount(), 1);
    EXPECT_EQ(Dot(), 1);

    // A state the window does not know: no button changes, logged.
    testsupport::LogCapture log;
    peer.SendRaw(pvetest::ServerFrame(0xB112, pvetest::Wire().i32(1).u8(3).u8(0).b));
    ASSERT_TRUE(RunUntil([&] { return log.Contains("in state 3 ignored"); }));
    EXPECT_TRUE(Visible("Prize/FirstSharePrizeItem/Flag"));
    EXPECT_FALSE(Visible("Prize/FirstSharePrizeItem/GetFirstButton"));
    EXPECT_EQ(panel->State(1), 2);

    // The other order, first claimable and daily claimed: a running count would reach 0 here.
    peer.SendRaw(pvetest::ServerFrame(0xB112, pvetest::Wire().i32(1).u8(1).u8(2).b));
    ASSERT_TRUE(RunUntil([&] { return panel->State(1) == 1 && panel->State(2) == 2; }));
    EXPECT_TRUE(Enabled("Prize/FirstSharePrizeItem/GetFirstButton"));
    EXPECT_TRUE(Visible("Prize/DailySharePrizeItem/Flag"));
    EXPECT_EQ(panel->ClaimableCount(), 1);
    EXPECT_EQ(Dot(), 1);
}

TEST_F(WeChatShareTest, TheShareSendsTheServerRoleAndAddressWithTheMainHerosNumber) {
    ASSERT_NE(world.mgr().OpenUI("WeChatShareUIPanel"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return WeChatShareUIPanel::get_Instance() && WeChatShareUIPanel::get_Instance()->State(1) != 0xFF; }));
    native::NativeSide::Instance().ClearCalls();
    TableMap<std::string, ServerIp> servers;
    ServerIp server;
    server.id = "3";
    server.name = "青龙";
    servers.Add("3", server);
    XmlFile::Instance().set_ServerIpMap(std::move(servers));
    TableMap<std::string, ResourceInfo> infos;
    ResourceInfo link;
    link.name = "Weixin_Link_Url";
    link.infoValue = "http://dl.example/game";
    infos.Add("Weixin_Link_Url", link);
    XmlFile::Instance().set_ResourceInfoMap(std::move(infos));
    engine::PlayerPrefs::SetString("LastSetverID", "3");
    auto role = std::make_shared<QueryRoleInfoResp>();
    role->setRoleName("阿强");
    RoleData::Instance().set_RoleInfoResp(role);
    HeroData::Instance().GetHeroDic().Clear();

    // Not installed: the tip, nothing sent.
    CommonData::Instance().set_IsInstallWechat(false);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "ShareButton"));
    world.Step(2);
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), "请您先安装微信客户端");
    EXPECT_TRUE(native::NativeSide::Instance().CallsOf("U3DWeChatShareWithImage").empty());

    // Installed, no main hero: an empty picture number and the text.
    CommonData::Instance().set_IsInstallWechat(true);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "ShareButton"));
    const auto calls = native::NativeSide::Instance().CallsOf("U3DWeChatShareWithImage");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).text, "");
    EXPECT_EQ(calls[0].args.at(1).text, "所在服务器：青龙 角色名：阿强  下载地址：http://dl.example/game");

    // Without a chosen server or a configured address those parts stay empty.
    engine::PlayerPrefs::DeleteKey("LastSetverID");
    XmlFile::Instance().set_ResourceInfoMap({});
    EXPECT_EQ(WeChatShareUIPanel::ShareText(), "所在服务器： 角色名：阿强  下载地址：");
    RoleData::Instance().set_RoleInfoResp(nullptr);
    CommonData::Instance().set_IsInstallWechat(false);
}

}  // namespace
}  // namespace game::we_chat_share_test
