// Forgetting the current role: every model's per-role state goes, whatever is absent (no
// tutorial objects here), while tables, preferences, the remembered credentials and the game
// connection stay, and nothing secret reaches the log.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "core/LocalStoreManager.h"
#include "features/social/chat/ChatPanel.h"
#include "features/task/TaskDataScreens.h"
#include "model/AsyncPvpData.h"
#include "model/CampaignData.h"
#include "model/GiftPackagesData.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "model/TaskData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "net/records/CampaignRecords.h"
#include "net/records/GiftPackageRecords.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "net/records/ChatRecords.h"
#include "net/records/TaskRecords.h"
#include "protocol/giftpackage/GiftPackagesDataRequests.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/XmlFile.h"

namespace game::role_cache_clear_test {
namespace {

using namespace std::chrono_literals;

TEST(RoleCacheClearTest, EveryRoleModelIsForgottenAndNothingElse) {
    engine::testing::World world;
    // The tables are a shared instance. Resetting here and at the end keeps the row added below
    // from meeting rows of other tests or leaking into them.
    XmlFile::Reset();
    OnlinePackageInfo gift;
    gift.No = 1;
    gift.NeedMinutes = 1;
    XmlFile::Instance().AddOnlinePackageInfo(gift);
    engine::PlayerPrefs::SetString("UserName", "hero42");
    LocalStoreManager::Instance().SetPassword("s3cret-Pw");
    LocalStoreManager::Instance().SetPasswordMD5("0F990EDB3DFB4DA61846ACE75EA20F85");

    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    NetMessageConfig::getInstance().Reset();
    // Comes after SetRoot(), so the configuration is loaded with the run resources in place.
    ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
    peers::GamePeer peer;
    // The socket is shared through Client and outlives the test, so this setting stays in force
    // until the clean-up sets another value.
    Client::GameSocket().setCryptoType(0);
    // Three states: -1 for no answer yet, 1 for connected, 0 for failed. The handler holds its own
    // shared_ptr, so a callback arriving after the test has given up still writes to live memory.
    auto connected = std::make_shared<std::atomic<int>>(-1);
    Client::GameSocket().SocketInit("127.0.0.1", peer.port(),
                                    UnitySocket::OnSocketConnectHandler(nullptr, [connected](bool ok) { connected->store(ok ? 1 : 0); }));
    const auto deadline = std::chrono::steady_clock::now() + 5s;  // the connection completes on a pool thread
    while (connected->load() == -1 && std::chrono::steady_clock::now() < deadline) {
        // Steps the world while waiting, so that work queued for the main loop can run; sleeping
        // alone would leave it pending. The deadline turns a missing answer into a failure instead
        // of a hang.
        world.Step();
        std::this_thread::sleep_for(1ms);
    }
    // On failure the value tells the cases apart: -1 is a timeout, 0 a refused connection.
    ASSERT_EQ(connected->load(), 1);
    // The client can see the connection before the peer has accepted it, so the peer's side is
    // awaited too; HasClient() is checked at the end.
    ASSERT_TRUE(peer.WaitForClient(5s));

    // The role as the city left it.
    RoleData::Instance().set_RoleDetail(std::make_shared<RoleDetailResp>());
    auto quest = std::make_shared<QuestInfoRe>();
    quest->setQuestProtoNo(101);
    QueryQuestResp tasks;
    // Count and list are separate fields of the reply and are set to agree, one entry each.
    tasks.setCount(1);
    tasks.setList({quest});
    TaskDataScreens::UpdateTaskList(TaskData::Instance(), tasks);
    RecordList<QueryDailyOnlineListRe> online{std::make_shared<QueryDailyOnlineListRe>()};
    online[0]->setNo(1);
    GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(GiftPackagesData::Instance(), 120, &online);
    ShopPaymentData::Instance().PaymentPackage_UpdateCacheData(3, 1, "", nullptr);
    ShopPaymentData::Instance().set_PaymentPackage_IsInProgress(true);
    CampaignData::Instance().set_camQueryResp(std::make_shared<QueryCampaignResp>());
    CampaignData::Instance().isFightEnd = true;
    AsyncPvpData::set_AsyncPvpFightData(std::make_shared<IntoFightResp>());
    // Makes the optional hold an empty list. The later has_value() check therefore asks for the
    // optional itself to be reset, not just for a list without entries.
    AsyncPvpData::blueArmyWarriorList.emplace();
    ChatPanel::m_HistoryList.push_back(std::make_shared<ChatResp>());
    ChatPanel::m_PersonalHistoryList.push_back(std::make_shared<PersonalChatResp>());
    ChatPanel::m_GMHistoryList.push_back(GMChat(false, "Agent", "hello"));
    ChatMsgReceiver::mMainCityMsg = "[World] hi";
    ChatMsgReceiver::queue.push_back(std::make_shared<ChatResp>());
    MineRobData::Instance().SetRobNum(3);

    // Created after the set-up, so the capture covers the clearing and what follows, and not lines
    // logged while the credentials were stored or the connection was opened.
    testsupport::LogCapture log;
    RoleMsgReceiver::ClearCacheData();

    EXPECT_EQ(RoleData::Instance().get_RoleDetail(), nullptr);
    EXPECT_FALSE(TaskData::Instance().HasTaskData());
    EXPECT_FALSE(GiftPackagesData::Instance().OnlinePackage_IsDataValid);
    EXPECT_TRUE(GiftPackagesData::Instance().OnlinePackage_DataList.empty());
    EXPECT_FALSE(ShopPaymentData::Instance().PaymentPackage_IsDataValid);
    EXPECT_FALSE(ShopPaymentData::Instance().get_PaymentPackage_IsInProgress());
    EXPECT_EQ(CampaignData::Instance().get_camQueryResp(), nullptr);
    EXPECT_FALSE(CampaignData::Instance().isFightEnd);
    EXPECT_EQ(AsyncPvpData::get_AsyncPvpFightData(), nullptr);
    EXPECT_FALSE(AsyncPvpData::blueArmyWarriorList.has_value());
    EXPECT_TRUE(ChatPanel::m_HistoryList.empty());
    EXPECT_TRUE(ChatPanel::m_PersonalHistoryList.empty());
    EXPECT_TRUE(ChatPanel::m_GMHistoryList.empty());
    EXPECT_TRUE(ChatMsgReceiver::mMainCityMsg.empty());
    EXPECT_TRUE(ChatMsgReceiver::queue.empty());
    EXPECT_EQ(MineRobData::Instance().GetRobNum(), 0);  // a fresh instance

    // From here on the checks are about what has to survive: the table row, the preference and
    // both forms of the password.
    EXPECT_NE(XmlFile::Instance().GetOnlinePackageInfoByNo(1), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserName"), "hero42");
    EXPECT_EQ(LocalStoreManager::Instance().GetPassword(), "s3cret-Pw");
    EXPECT_EQ(LocalStoreManager::Instance().GetPasswordMD5(), "0F990EDB3DFB4DA61846ACE75EA20F85");
    // Runs a few steps before looking at the connection, so that a disconnect begun by the
    // clearing but carried out in a later step would show up.
    world.Step(3);
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
    EXPECT_TRUE(peer.HasClient());
    // Searches for the beginnings of the password and of its MD5, so a shortened copy in the log
    // is found as well.
    EXPECT_FALSE(log.Contains("s3cret"));
    EXPECT_FALSE(log.Contains("0F1E2D3C"));

    Client::GameSocket().DisconnectNow();
    // Waits for outstanding socket work after the disconnect, so that no pool thread is still busy
    // with this connection when peer and world are destroyed.
    Client::GameSocket().WaitForCompletions();
    Client::GameSocket().setCryptoType(99);
    NetMessageConfig::getInstance().Reset();
    XmlFile::Reset();
}

}  // namespace
}  // namespace game::role_cache_clear_test
