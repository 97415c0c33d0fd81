// The store receiver as the shipped client has it (the first scene's "MessageReceiver", timer
// manager and notification manager), against a game peer on 127.0.0.1 on a fixed device clock:
// the requests' bytes, the normal store's refresh count-down from the role log-in on the test
// clock, each reply reaching the open screens of its store type, and the rank lists reaching
// the rank window's tabs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <vector>

#include "bridge/NotifyManager.h"
#include "core/TimerManager.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/social/club/GuildUIPanel.h"
#include "features/pvp/AsyncPvpUIPanel.h"
#include "features/pvp/SyncPvpPanel.h"
#include "features/rank/RankUIPanel.h"
#include "features/shop/CampaignShopUIPanel.h"
#include "features/shop/ShopPanel.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "net/records/StoreRecords.h"
#include "peers/GamePeer.h"
#include "peers/RoleScripts.h"
#include "peers/ShopScripts.h"
#include "platform/engine/GameObject.h"
#include "protocol/rank/RankMsgSender.h"
#include "protocol/shop/ShopMsgReceiver.h"
#include "protocol/shop/ShopMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "uibase/UIMgr.h"

namespace game::shop_receiver_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// The device clock of these tests: fixed, so the count-down starts from exact differences.
constexpr int64_t kNow = 900'000'000'000;
int64_t FixedClock() { return kNow; }

constexpr uint8_t kMoney = 1, kGold = 2, kCourage = 8;

class ShopReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalData::SetLocalClock(&FixedClock);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
                    peer.WaitForClient(5s));
        info = std::make_shared<QueryRoleInfoResp>();
        info->setMoney(500);
        info->setCoin(500);
        info->setCourage(300);
        RoleData::Instance().set_RoleInfoResp(info);
        RoleData::Instance().set_RoleDetail(std::make_shared<RoleDetailResp>());
    }
    void TearDown() override {
        testing::ResetGameConnection();
        RoleData::Instance().Clear();
        SyncPvpData::Instance().syncPvpShopData.reset();
        XmlFile::Reset();
        GlobalData::SetLocalClock(nullptr);
    }

    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    // Sends a reply and runs frames until the client handled it (`handled`).
    void Deliver(int32_t id, std::shared_ptr<MessageBody> record, const std::function<bool()>& handled) {
        peer.SendRaw(peer.Frame(id, std::move(record)));
        ASSERT_TRUE(RunUntil(handled)) << "reply " << id;
    }
    size_t Sent(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // The body of the last request `id` (after its 24-byte head).
    Bytes LastBody(int32_t id) const {
        const auto got = peer.received();
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->id == id) return Bytes(it->payload.begin() + std::min<size_t>(24, it->payload.size()), it->payload.end());
        return {};
    }
    bool Waiting() const { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }
    static int32_t CountDown() { return NotifyManager::Instance->mNormalShopRefreshTime; }
    static bool Ticking() { return TimerManager::Instance()->IsRunning(ShopMsgReceiver::kRefreshTimer); }
    // A normal store reply refreshing `ahead` ms after the server clock, handled.
    void NormalStore(int64_t ahead) {
        NotifyManager::Instance->mNormalShopRefreshTime = std::numeric_limits<int32_t>::min();
        Deliver(0xA102, peers::shop::Store(4, kGold, 500, kNow + ahead),
                [] { return CountDown() != std::numeric_limits<int32_t>::min(); });
        world.Step();  // the timer added becomes active
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    template <class Panel>
    Panel* Open(const char* name) {
        auto* go = engine::GameObject::Create(name);
        return go->AddComponent<Panel>();
    }

    testing::ShippedWorld world;
    peers::GamePeer peer;
    std::shared_ptr<QueryRoleInfoResp> info;
};

TEST_F(ShopReceiverTest, RequestsCarryTheirBodiesAndOnlyTheirOwnWaitPanel) {
    world.mgr().CloseAllUI();
    world.Step();
    ShopMsgSender::QueryShopOpen();
    ShopMsgSender::BuyShop(1);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA109));
    world.Step();
    EXPECT_FALSE(Waiting()) << "the shop-open pair shows no wait panel";
    EXPECT_EQ(LastBody(0xA107), Bytes{}) << "head only";
    EXPECT_EQ(LastBody(0xA109), (Bytes{1}));

    ShopMsgSender::RefreshStore(8);
    ShopMsgSender::BuyItem(5, 0x01F5);
    RankMsgSender::OnRankReq(2, 65537);
    RankMsgSender::OnDuiGongRankReq();
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xC031));
    EXPECT_EQ(LastBody(0xA103), (Bytes{0, 0, 0, 8})) << "the store type as four bytes";
    EXPECT_EQ(LastBody(0xA105), (Bytes{5, 0, 0, 0x01, 0xF5}));
    EXPECT_EQ(LastBody(0xD130), (Bytes{2, 0, 1})) << "page: the low 16 bits of 65537";
    EXPECT_EQ(LastBody(0xC031), Bytes{}) << "head only";
    world.Step();
    EXPECT_TRUE(Waiting());
    // The shop-open pair's replies leave the wait panel as it is.
    peer.SendRaw(peer.Frame(0xA108, peers::shop::ShopsOpen(1, 0, 0, 0)));
    Deliver(0xA110, peers::shop::ShopBought(1, 1, kGold, -100), [this] { return info->getCoin() == 400; });
    EXPECT_TRUE(Waiting());
}

// The normal store's automatic refresh from the role log-in: the log-in's store query is
// answered 12 s ahead, the count-down ticks 7, 2, -3 and the third tick, 15 s of game time
// after the reply, asks again behind the wait panel and stops.
TEST_F(ShopReceiverTest, TheLogInsNormalStoreCountsDownAndAsksAgainAfterFifteenSeconds) {
    ASSERT_TRUE(testsupport::LoadTables({&LoadDataFormXML::LoadBaseInfoConfig, &LoadDataFormXML::LoadVIPInfoConfig}));
    // The log-in's query is answered; the re-query is answered below, once it has been seen.
    auto answered = std::make_shared<std::atomic<int>>(0);
    peer.OnRequestReplies(0xA101, [] { return std::make_shared<QueryStoreReq>(); }, [answered](const MessageBody*) {
        if (answered->fetch_add(1) > 0) return std::vector<peers::GamePeer::Outgoing>{};
        return std::vector<peers::GamePeer::Outgoing>{{0xA102, peers::shop::Store(4, kGold, 500, kNow + 12'000)}};
    });
    peer.SendRaw(peer.Frame(0xA006, peers::role::Login(1, 31, 0)));
    ASSERT_TRUE(RunUntil([this] { return Sent(0xA101) == 1; }));
    EXPECT_EQ(LastBody(0xA101), (Bytes{4}));
    ASSERT_TRUE(RunUntil([] { return CountDown() == 12; }));
    world.Step();
    world.mgr().CloseAllUI();  // the log-in's loading panel and wait panel
    world.Step();
    for (int32_t expected : {7, 2}) {
        world.Advance(5.0f);
        EXPECT_EQ(CountDown(), expected);
        EXPECT_EQ(Sent(0xA101), 1u);
        EXPECT_TRUE(Ticking());
    }
    world.Advance(5.0f);
    EXPECT_EQ(CountDown(), -3);
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA101));
    EXPECT_EQ(LastBody(0xA101), (Bytes{4}));
    world.Step();
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(Ticking());
    // Its reply starts the next count-down.
    Deliver(0xA102, peers::shop::Store(4, kGold, 500, kNow + 12'000), [] { return CountDown() == 12; });
    EXPECT_FALSE(Waiting());
}

TEST_F(ShopReceiverTest, TheCountDownOfEachRefreshTime) {
    struct Case {
        int64_t ahead;
        int32_t seconds;
    };
    const Case cases[] = {
        {12'999, 12},                                        // truncated, not rounded
        {-3'000, -3},                                        // already past: asks at the first tick
        {30LL * 24 * 3600 * 1000, std::numeric_limits<int32_t>::max() / 1000},  // 30 days: held, not wrapped
        {-30LL * 24 * 3600 * 1000, std::numeric_limits<int32_t>::min() / 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        NormalStore(c.ahead);
        EXPECT_EQ(CountDown(), c.seconds);
        EXPECT_TRUE(Ticking());
    }
    EXPECT_EQ(ShopMsgReceiver::SecondsUntil(std::numeric_limits<int64_t>::max(), -1),
              std::numeric_limits<int32_t>::max() / 1000);
    EXPECT_EQ(ShopMsgReceiver::SecondsUntil(std::numeric_limits<int64_t>::min(), 1),
              std::numeric_limits<int32_t>::min() / 1000);

    // The past time asks again at the first tick; the far time does not for a long while.
    NormalStore(-3'000);
    const size_t before = Sent(0xA101);
    world.Advance(5.0f);
    ASSERT_TRUE(peer.WaitFor(before + 1, 5s, 0xA101));
    NormalStore(30LL * 24 * 3600 * 1000);
    world.Advance(20.0f);
    EXPECT_EQ(Sent(0xA101), before + 1);
    EXPECT_TRUE(Ticking());
}

TEST_F(ShopReceiverTest, TwoRepliesLeaveOneTimerCountingFromTheSecond) {
    NormalStore(12'000);
    world.Advance(2.5f);
    NormalStore(12'000);
    world.Advance(5.0f);
    EXPECT_EQ(CountDown(), 7) << "one tick of one timer since the second reply";
    world.Advance(5.0f);
    EXPECT_EQ(CountDown(), 2);
}

TEST_F(ShopReceiverTest, AFailedReplyChangesNothingAndABodyOfAnotherRecordIsLogged) {
    NormalStore(12'000);
    auto failed = peers::shop::Store(4, kGold, 500, kNow + 60'000);
    failed->setResult(20001);
    peer.SendRaw(peer.Frame(0xA102, failed));
    Deliver(0xA106, peers::shop::Bought(1, 4, 1, 1, kGold, -5), [this] { return info->getCoin() == 495; });
    EXPECT_EQ(CountDown(), 12);
    world.Advance(5.0f);
    EXPECT_EQ(CountDown(), 7);

    // Bodies of another record: treated as absent, logged.
    testsupport::LogCapture log;
    ShopMsgReceiver::OnRespQueryStore(0xA102, nullptr, peers::shop::Bought(1, 4, 1, 1, kGold, -5));
    ShopMsgReceiver::OnRespRefreshStore(0xA104, nullptr, peers::shop::Bought(1, 4, 1, 1, kGold, -5));
    ShopMsgReceiver::OnRespBuyShop(0xA110, nullptr, nullptr);
    EXPECT_EQ(info->getCoin(), 495);
    EXPECT_EQ(CountDown(), 7);
    EXPECT_EQ(log.Count("is not a"), 3u);
}

// A store query reply reaches each open screen of its type by its own test.
TEST_F(ShopReceiverTest, StoreRepliesReachTheScreensOfTheirType) {
    // No screen open: type 5 is kept for the real-time arena, type 2 opens the campaign store.
    Deliver(0xA102, peers::shop::Store(5, 28, 150, 0, {{501, 38100001, 2, 28, 60}}),
            [] { return SyncPvpData::Instance().syncPvpShopData != nullptr; });
    EXPECT_EQ(SyncPvpData::Instance().syncPvpShopData->getCurrencyNum(), 150);
    ASSERT_EQ(CampaignShopUIPanel::Instance(), nullptr);
    Deliver(0xA102, peers::shop::Store(2, 9, 200, 0, {{201, 38100001, 2, 9, 80}}),
            [] { return CampaignShopUIPanel::Instance() != nullptr; });
    CampaignShopUIPanel* campaign = CampaignShopUIPanel::Instance();
    EXPECT_NE(world.mgr().GetOpenUI("CampaignShopUIPanel"), nullptr);
    ASSERT_NE(campaign->resp, nullptr);
    EXPECT_EQ(campaign->resp->getCurrencyNum(), 200);
    // Open now: the same window filled again.
    Deliver(0xA102, peers::shop::Store(2, 9, 120, 0), [&] { return campaign->resp->getCurrencyNum() == 120; });
    EXPECT_EQ(CampaignShopUIPanel::Instance(), campaign);

    ShopPanel::SetShopType(6);
    auto* window = Open<ShopPanel>("ShopPanel");
    auto* guild = Open<GuildUIPanel>("GuildUIPanel");
    auto* arena = Open<AsyncPvpUIPanel>("AsyncPvpUIPanel");
    auto* melting = Open<EquipMeltingUIPanel>("EquipMeltingUIPanel");
    Deliver(0xA102, peers::shop::Store(3, 65, 100, 0, {{301, 38100001, 1, 65, 30}}), [&] { return guild->shopInfo != nullptr; });
    EXPECT_EQ(guild->shopInfo->getStoreType(), 3);
    EXPECT_EQ(arena->GetShopResp(), nullptr);
    Deliver(0xA102, peers::shop::Store(8, 70, 40, kNow + 1000, {{801, 38100001, 1, 70, 10}}), [&] { return melting->mCurSpar == 40; });
    ASSERT_EQ(melting->mStoreItemDictionary.size(), 1u);
    EXPECT_EQ(melting->mStoreItemDictionary[0].first, 801);
    EXPECT_EQ(window->GetCachedResp(3), nullptr) << "the store window keeps only its own type";
    EXPECT_EQ(window->GetCachedResp(8), nullptr);
    // A type no other screen shows: the store window only.
    Deliver(0xA102, peers::shop::Store(6, 32, 10, 0), [&] { return window->GetCachedResp(6) != nullptr; });
    EXPECT_EQ(guild->shopInfo->getStoreType(), 3) << "the club keeps its own store";
    EXPECT_EQ(melting->mCurSpar, 40);
}

// A purchase in the store window with the arena screen open reaches both and the role's silver;
// the real-time arena tab only for its own type.
TEST_F(ShopReceiverTest, APurchaseReachesTheStoreWindowTheArenaTabAndTheSilver) {
    ShopPanel::SetShopType(4);
    ASSERT_NE(world.mgr().OpenUI("ShopPanel"), nullptr);
    ShopPanel* window = ShopPanel::Instance();
    ASSERT_NE(window, nullptr);
    auto* arena = Open<AsyncPvpUIPanel>("AsyncPvpUIPanel");
    auto* sync = Open<SyncPvpPanel>("SyncPvpPanel");
    Deliver(0xA102, peers::shop::Store(4, kMoney, 500, 0, {{401, 38100001, 5, kMoney, 10}}),
            [&] { return window->GetCachedResp(4) != nullptr; });
    Deliver(0xA102, peers::shop::Store(1, kCourage, 300, 0, {{101, 38100001, 3, kCourage, 50}}),
            [&] { return arena->GetShopResp() != nullptr; });
    EXPECT_EQ(window->GetCachedResp(1), nullptr) << "no tab of the general store";
    Deliver(0xA102, peers::shop::Store(5, 28, 150, 0), [&] { return sync->m_moneyLabel == "150"; });

    ShopMsgSender::BuyItem(4, 401);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA105));
    Deliver(0xA106, peers::shop::Bought(1, 4, 401, 1, kMoney, -10), [this] { return info->getMoney() == 490; });
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(window->GetCachedResp(4)->getList()[0]->getBuyNum(), 1);
    EXPECT_EQ(window->GetCachedResp(4)->getCurrencyNum(), 490);
    ASSERT_EQ(arena->shop.bought.size(), 1u) << "the arena tab whatever the type";
    EXPECT_EQ(arena->shop.bought[0].storeType, 4);
    EXPECT_TRUE(sync->shop.bought.empty());

    Deliver(0xA106, peers::shop::Bought(1, 5, 501, 2, 28, -60), [&] { return sync->shop.bought.size() == 1; });
    EXPECT_EQ(arena->shop.bought.size(), 2u);

    // A refresh's price changes the other offers of its currency; a shop bought shows its tab.
    Deliver(0xA102, peers::shop::Store(7, kMoney, 490, 0), [&] { return window->GetCachedResp(7) != nullptr; });
    Deliver(0xA104, peers::shop::Refreshed(1, 7, kMoney, -20), [this] { return info->getMoney() == 470; });
    EXPECT_EQ(window->GetCachedResp(7)->getCurrencyNum(), 490) << "the refreshed store itself";
    EXPECT_EQ(window->GetCachedResp(4)->getCurrencyNum(), 470);
    const std::string tabs = "UI Root/Camera/ShopPanel/RealPanel/Info/TypeBtns/";
    Deliver(0xA108, peers::shop::ShopsOpen(1, 0, 0, 1), [&] { return world.IsVisible(tabs + "7"); });
    EXPECT_TRUE(world.IsVisible(tabs + "9")) << "opened for good";
    Deliver(0xA110, peers::shop::ShopBought(1, 2, kGold, -100), [&] { return world.IsVisible(tabs + "9/BtnDown"); });
    EXPECT_EQ(info->getCoin(), 400);
}

TEST_F(ShopReceiverTest, TheRankWindowsTabsFillFromTheReplies) {
    ASSERT_NE(world.mgr().OpenUI("RankUIPanel"), nullptr);
    RankUIPanel* window = RankUIPanel::get_Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD130));
    EXPECT_EQ(LastBody(0xD130), (Bytes{1, 0, 1})) << "list 1, page 1 when it wakes";
    for (int32_t tab = 1; tab <= 4; ++tab) window->InitFunctionPanel(tab);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xC031));
    EXPECT_EQ(Sent(0xD130), 4u);

    const std::vector<peers::shop::Entry> entries{{40, "Cai", 30000002, 30, 9000, 0}, {31, "Ann", 30000001, 20, 3000, 0}};
    for (int32_t type = 1; type <= 4; ++type)
        peer.SendRaw(peer.Frame(0xD131, peers::shop::Ranks(type, entries, type, 10 * type, 0)));
    Deliver(0xC032, peers::shop::MutualRanks({{41, "Dov", 30000005, 25, 880, 0}}, -1, 0),
            [&] { return window->duigongRank->own != nullptr; });
    EXPECT_EQ(window->levelRank->rankList.size(), 2u);
    EXPECT_EQ(window->levelRank->own->getMyRank(), 1);
    EXPECT_EQ(window->fightValueRank->own->getMyRank(), 2);
    EXPECT_EQ(window->fightValueRank->rankList[0]->getName(), "Cai");
    EXPECT_EQ(window->bossHurtRank->own->getMyParam(), 30);
    EXPECT_EQ(window->herosNumRank->rankList[1]->getRankNum(), 2);
    EXPECT_EQ(window->duigongRank->rankList[0]->getScroeValue(), 880);
    EXPECT_EQ(window->duigongRank->own->getMyRank(), -1);

    // Type 5, a missing tab and a failure change nothing.
    window->herosNumRank.reset();
    peer.SendRaw(peer.Frame(0xD131, peers::shop::Ranks(5, {}, 9, 0, 0)));
    peer.SendRaw(peer.Frame(0xD131, peers::shop::Ranks(4, {}, 9, 0, 0)));
    auto failed = peers::shop::Ranks(1, {}, 9, 0, 0);
    failed->setResult(20001);
    peer.SendRaw(peer.Frame(0xD131, failed));
    Deliver(0xD131, peers::shop::Ranks(2, {}, 7, 0, 0), [&] { return window->fightValueRank->own->getMyRank() == 7; });
    EXPECT_EQ(window->levelRank->own->getMyRank(), 1);
    EXPECT_EQ(window->levelRank->lists, 1);
    EXPECT_EQ(window->bossHurtRank->lists, 1);

    // After the window closed, replies are dropped.
    world.mgr().CloseUI("RankUIPanel");
    world.Step(2);
    EXPECT_EQ(RankUIPanel::get_Instance(), nullptr);
    Deliver(0xC032, peers::shop::MutualRanks({}, 3, 1), [] { return true; });
    world.Step(3);
}

}  // namespace
}  // namespace game::shop_receiver_test
