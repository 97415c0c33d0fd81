// A city start against the local game server: the make-sure queries of the gift families and
// the recharge list go out without the wait panel, the task query with an empty text; the
// server's replies, decoded by the codec, fill the models as their handlers pass them; an
// online gift becomes claimable on the world's clock with its red dot, and taking it shows it
// taken only after the server's success reply (an error reply leaves it claimable).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "uibase/NetDelayMgr.h"
#include "features/task/TaskDataScreens.h"
#include "model/GiftPackagesData.h"
#include "model/RedDotData.h"
#include "model/ShopPaymentData.h"
#include "model/TaskData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "protocol/giftpackage/GiftPackageMsgReceiver.h"
#include "protocol/giftpackage/GiftPackageMsgSender.h"
#include "net/records/GiftPackageRecords.h"
#include "net/records/RechargeRecords.h"
#include "net/records/TaskRecords.h"
#include "protocol/giftpackage/GiftPackagesDataRequests.h"
#include "protocol/shop/ShopPaymentDataRequests.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"

namespace game::gift_payment_task_session_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// Runs the client's message dispatcher once per Update of the component, so replies reach their
// handlers as part of stepping the test world and not on a network thread. SetUp puts it on the
// same object as the gift receiver.
class NetPump : public engine::Behaviour {
public:
    void Update() override { Client::NetMessageDispather().OnUpdate(); }
};

// Creates a record and applies the callables to it in argument order through a comma fold; with no
// callables the record keeps its defaults. The callables take auto&, so the record type is written
// only once, at the call.
template <class T, class... F>
std::shared_ptr<T> Make(F&&... fill) {
    auto r = std::make_shared<T>();
    (fill(*r), ...);
    return r;
}

class GiftPaymentTaskSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // The tests compare the received bodies byte by byte, so the type is fixed here. The
        // socket is shared by the whole process, which is why TearDown sets its own value again.
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the lambda into a plain function pointer, which works only as long
        // as it captures nothing.
        Client::SetRoleIdSource(+[] { return 7; });
        XmlFile::Reset();
        OnlinePackageInfo gift;
        gift.No = 1;
        gift.NeedMinutes = 5;
        XmlFile::Instance().AddOnlinePackageInfo(gift);
        // The same object is added a second time with only its number changed, so gifts 1 and 2
        // both need 5 minutes.
        gift.No = 2;
        XmlFile::Instance().AddOnlinePackageInfo(gift);
        // The only product row, and the one that the VIP reply below names in its first-charge
        // text "20". The payment list built from the tables therefore has exactly one entry.
        PaymentConfigData product;
        product.No = 20;
        product.Type = 8;
        product.Sequence = 3;
        XmlFile::Instance().AddPaymentConfigData(20, product);
        ResetModels();
        auto* receivers = engine::GameObject::Create("GiftPackageMsgReceiver");
        receivers->AddComponent<NetPump>();
        receivers->AddComponent<GiftPackageMsgReceiver>();
        // What the task and recharge receivers do with a result of 1.
        Client::NetMessageRegist(0xA552, EventDispatcher::EventHandler(this, [](int32_t, const void*, std::shared_ptr<MessageBody> body) {
                                     // A body of another record type casts to null and is dropped,
                                     // leaving the task list as it was.
                                     if (auto resp = RecordCast<QueryQuestResp>(body)) TaskDataScreens::UpdateTaskList(TaskData::Instance(), *resp);
                                 }));
        // The VIP state is passed on before the package data. The box list goes by address, which
        // holds because resp keeps the record alive until the call returns.
        Client::NetMessageRegist(0xA582, EventDispatcher::EventHandler(this, [](int32_t, const void*, std::shared_ptr<MessageBody> body) {
                                     auto resp = RecordCast<QueryVipShopResp>(body);
                                     if (!resp) return;
                                     ShopPaymentDataRequests::VIP_Update(resp->getVipLv(), resp->getTotalCharge(), resp->getGetVipGiftStr());
                                     ShopPaymentData::Instance().PaymentPackage_UpdateCacheData(
                                         resp->getCardType(), resp->getIsBuyExtra(), resp->getFirstChargeSaleNoStr(), &resp->getBoxList());
                                 }));
    }
    // The connection is closed and its completions awaited before the crypto type, the role source
    // and the dispatcher are reset. In the other order a completion still running on a pool thread
    // could meet settings that are half torn down or belong to the next test.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::CancelReSendMessage();
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::SetRoleIdSource(nullptr);
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        ResetModels();
        XmlFile::Reset();
    }
    // The models are singletons, so whatever one test leaves would be seen by the next; this runs
    // both before and after each test. The VIP level is static and is set back on its own, next to
    // the Clear of its model.
    static void ResetModels() {
        GiftPackagesData::Instance().Clear();
        ShopPaymentData::Instance().Clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        TaskData::Instance().Clear();
    }
    // Steps the world until the predicate holds. The predicate is tested first, so a condition
    // that is already true returns at once without a step, and one that becomes true in the last
    // step still counts even if the deadline has passed by then.
    bool RunUntil(const std::function<bool()>& predicate, float seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            // The sleep lets real time pass between steps, which the socket and peer threads need
            // to deliver their data; without it the loop would only spin.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Opens the client socket to the local peer. The flag is -1 while pending, 0 after a failure
    // and 1 after success. It is shared with the callback by value, so a callback that comes after
    // the wait has timed out still writes to live memory.
    bool Connect(peers::GamePeer& peer) {
        auto connected = std::make_shared<std::atomic<int>>(-1);  // set on a pool thread
        Client::GameSocket().SocketInit(
            "127.0.0.1", peer.port(),
            UnitySocket::OnSocketConnectHandler(this, [connected](bool ok) { connected->store(ok ? 1 : 0); }));
        // A failed connect also ends the wait, so the value is tested again for 1. The peer is
        // then awaited separately, because the client may report success before the peer has noted
        // its client.
        return RunUntil([&] { return connected->load() != -1; }, 5.0f) && connected->load() == 1 && peer.WaitForClient(5s);
    }
    // The bodies the peer received, by id, after the 24-byte head.
    static std::vector<std::pair<int32_t, Bytes>> Bodies(const peers::GamePeer& peer) {
        std::vector<std::pair<int32_t, Bytes>> out;
        for (const auto& r : peer.received()) {
            // The length test protects the offset below: begin() + 24 on a shorter payload would
            // run past its end. A payload of exactly 24 bytes is kept and gives an empty body,
            // which is what a query without fields looks like here.
            if (r.id == 0xFFFF || r.payload.size() < 24) continue;
            out.emplace_back(r.id, Bytes(r.payload.begin() + 24, r.payload.end()));
        }
        return out;
    }
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }
    static uint8_t Dot(RedDotType type) { return RedDotData::Instance().GetRedDotDataByType(type); }

    // A fixture member, so the world exists before SetUp creates objects in it and is destroyed
    // only after TearDown has finished. Each test gets a new one.
    testing::PanelWorld world;
};

// The replies are registered before the connection is opened, so every query sent at the city
// start finds its answer waiting. The test then runs in phases that build on each other: queries
// sent, models filled, gift becoming claimable by time, a refused award and a granted one. Both
// award phases act on the same gift entry.
TEST_F(GiftPaymentTaskSessionTest, CityStartFillsTheModelsAndTheOnlineGiftIsTakenOnlyOnSuccess) {
    peers::GamePeer peer;
    auto day = Make<QueryCheckInListItemRe>([](auto& r) { r.setDay(1); r.setNeedVipLv(99); });
    // The size field is separate from the list and is set by hand; it has to agree with the number
    // of entries given, here 1.
    peer.OnMessage(0xCC01, 0xCC02, Make<QueryCheckInListResp>([&](auto& r) {
                       r.setResult(1); r.setToday(1); r.setRemedyCost(30); r.setCheckInListItemListSize(1);
                       r.setCheckInListItemList({day});
                   }));
    auto seven = Make<QueryCheckIn7DayListItemRe>([](auto& r) { r.setNo(3); r.setDay(2); r.setItemNo("bag_7"); r.setItemNum(1); });
    peer.OnMessage(0xCC05, 0xCC06, Make<QueryCheckIn7DayListResp>([&](auto& r) {
                       r.setResult(1); r.setToday(2); r.setMaxDay(2); r.setCheckInListItemListSize(1);
                       r.setCheckInListItemList({seven});
                   }));
    auto level = Make<QueryLevelGiftListRe>([](auto& r) { r.setNo(10); });
    peer.OnMessage(0xCC31, 0xCC32, Make<QueryLevelGiftListResp>([&](auto& r) {
                       r.setResult(1); r.setQueryListSize(1); r.setQueryList({level});
                   }));
    // Gift 1 needs 5 x 60 = 300 seconds and 297 are already played, so it is 3 seconds short. Gift
    // 2 is marked as taken, which leaves gift 1 as the only one that can light the red dot.
    peer.OnMessage(0xB105, 0xB106, Make<QueryDailyOnlineResp>([](auto& r) {
                       r.setResult(1); r.setTotalOnline(297); r.setCount(2);
                       r.setQueryList({Make<QueryDailyOnlineListRe>([](auto& e) { e.setNo(1); }),
                                       Make<QueryDailyOnlineListRe>([](auto& e) { e.setNo(2); e.setIsGet(1); })});
                   }));
    peer.OnMessage(0xA581, 0xA582, Make<QueryVipShopResp>([](auto& r) {
                       r.setResult(1); r.setCardType(3); r.setIsBuyExtra(1); r.setVipLv(2); r.setTotalCharge(600);
                       r.setGetVipGiftStr("0,1"); r.setFirstChargeSaleNoStr("20"); r.setCount(0);
                   }));
    peer.OnMessage(0xA551, 0xA552, Make<QueryQuestResp>([](auto& r) {
                       r.setResult(1); r.setCount(1);
                       r.setList({Make<QuestInfoRe>([](auto& q) { q.setQuestProtoNo(101); q.setStatus(1); })});
                   }));
    ASSERT_TRUE(Connect(peer));

    // The city scene starts.
    GiftPackagesDataRequests::MakeSureDataIsValid(GiftPackagesData::Instance());
    ShopPaymentDataRequests::MakeSureDataIsValid(ShopPaymentData::Instance());
    // ResetModels has emptied the task data, so the guard lets the request through.
    if (!TaskData::Instance().HasTaskData()) TaskDataScreens::RequestTaskDataList(TaskData::Instance());
    EXPECT_FALSE(WaitPanelOpen());
    // The task query is the last one sent on the connection, so once it has arrived the five
    // before it have arrived too and the list can be compared as a whole.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA551));
    const Bytes none;
    const Bytes emptyText{0x00, 0x00};  // a string of length 0
    // Compares the complete list, so a missing, repeated or reordered query fails as well as a
    // wrong body. The order is that of the calls above: the four gift families, the recharge
    // query, then the tasks.
    EXPECT_EQ(Bodies(peer), (std::vector<std::pair<int32_t, Bytes>>{
                                {0xCC01, none}, {0xCC05, none}, {0xCC31, none}, {0xB105, none}, {0xA581, none},
                                {0xA551, emptyText}}));

    GiftPackagesData& gifts = GiftPackagesData::Instance();
    // Each reply makes only its own part valid, so all six conditions are awaited together; the
    // checks below read every one of these models.
    ASSERT_TRUE(RunUntil([&] { return gifts.OnlinePackage_IsDataValid && TaskData::Instance().HasTaskData() &&
                                      ShopPaymentData::Instance().PaymentPackage_IsDataValid && gifts.SignInPackage_IsDataValid &&
                                      gifts.LoginPackage_IsDataValid && gifts.LevelPackage_IsDataValid; },
                         5.0f));
    EXPECT_EQ(gifts.SignInPackage_RemedyCost, 30);
    // A fatal check, because the next line indexes the list and would read past the end of an
    // empty one.
    ASSERT_EQ(gifts.SignInPackage_DataList.size(), 1u);
    EXPECT_EQ(gifts.SignInPackage_DataList[0]->getNeedVipLv(), 99);
    EXPECT_EQ(gifts.LoginPackage_MaxDay, 2);
    EXPECT_EQ(gifts.LoginPackage_DataList.at(0)->getItemNo(), "bag_7");
    EXPECT_EQ(gifts.LevelPackage_DataList.at(0)->getNo(), 10);
    EXPECT_EQ(TaskData::Instance().GetTask(101)->getStatus(), 1);
    EXPECT_EQ(ShopPaymentData::get_CURRENT_VIP_LEVEL(), 2);
    EXPECT_EQ(Dot(RedDotType::SHOP_VIP_PACKAGE), 1);  // two parts for level 2
    ASSERT_EQ(ShopPaymentData::Instance().PaymentPackage_DataList.size(), 1u);
    EXPECT_EQ(ShopPaymentData::Instance().PaymentPackage_DataList[0]->m_Tag1, 0);  // on sale
    ASSERT_EQ(gifts.OnlinePackage_DataList.size(), 2u);
    // Refers to the entry itself and is used to the end of the test. The award replies must
    // therefore change this entry in place; a refill of the list in between could leave the
    // reference dangling.
    auto& online = *gifts.OnlinePackage_DataList[0];
    // Holds only while less than the missing 3 seconds have passed on the world's clock since the
    // online reply was handled.
    EXPECT_FALSE(online.CanAward);
    EXPECT_EQ(Dot(RedDotType::GIFTPACKAGE_ONLINE), 0);

    // Three seconds of play later the first gift can be taken.
    ASSERT_TRUE(RunUntil([&] { return online.CanAward; }, 10.0f));
    EXPECT_EQ(Dot(RedDotType::GIFTPACKAGE_ONLINE), 1);

    // An error reply: the gift stays claimable.
    testsupport::LogCapture log;
    peer.OnMessage(0xB107, 0xB108, Make<DailyOnlineGetAwardResp>([](auto& r) { r.setResult(20001); r.setDailyOnlineNo(1); }));
    GiftPackageMsgSender::OnlinePackage_AwardPackage(1);
    // The world has not been stepped since the send, so no reply has been dispatched yet. A
    // changed state here would mean that the send itself had marked the gift.
    EXPECT_EQ(online.State, 0);
    // The refusal changes nothing in the model, so there is no value to wait for; the logged error
    // is the sign that the reply has been handled. Without this wait the checks below would pass
    // even if the reply never came.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("ResultError 20001"); }, 5.0f));
    EXPECT_EQ(online.State, 0);
    EXPECT_TRUE(online.CanAward);
    EXPECT_EQ(Dot(RedDotType::GIFTPACKAGE_ONLINE), 1);

    // The success reply marks it taken.
    peer.OnMessage(0xB107, 0xB108, Make<DailyOnlineGetAwardResp>([](auto& r) { r.setResult(1); r.setDailyOnlineNo(1); }));
    GiftPackageMsgSender::OnlinePackage_AwardPackage(1);
    EXPECT_EQ(online.State, 0);
    ASSERT_TRUE(RunUntil([&] { return online.State == 1; }, 5.0f));
    EXPECT_FALSE(online.CanAward);
    // The dot goes out because no claimable gift is left: gift 1 has just been taken and gift 2
    // was taken from the start.
    EXPECT_EQ(Dot(RedDotType::GIFTPACKAGE_ONLINE), 0);
    EXPECT_FALSE(WaitPanelOpen());
    const auto bodies = Bodies(peer);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(bodies.empty());
    // The body is the gift number 1 as a four-byte integer, high byte first.
    EXPECT_EQ(bodies.back(), (std::pair<int32_t, Bytes>{0xB107, Bytes{0x00, 0x00, 0x00, 0x01}}));
}

// The caching pattern, family by family: a request while invalid sends the family's query with
// the wait panel; a reply refills the model's own list (the object a screen received) and
// raises the update; a request while valid raises from the cache and sends nothing; Clear makes
// the family invalid again and keeps its handlers.
TEST_F(GiftPaymentTaskSessionTest, EachFamilyFollowsTheCachingPattern) {
    // No answers are registered on this peer, so the queries stay unanswered. The replies are
    // played by calling the models' update functions directly, which makes the moment of each one
    // exact.
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    GiftPackagesData& gifts = GiftPackagesData::Instance();
    ShopPaymentData& shop = ShopPaymentData::Instance();
    int raised = 0;
    const void* seen = nullptr;
    // Keeps the address of the list a handler was given, for comparison with the model's own
    // member. The handlers below must take the list by reference; a by-value parameter would yield
    // the address of a copy.
    auto note = [&](const void* list) {
        ++raised;
        seen = list;
    };
    // The handlers are named variables because the same objects are needed again to unsubscribe at
    // the end.
    GiftPackagesData::SignInPackage_UpdateData::Handler signIn{this, [&](int32_t, int32_t, auto& l) { note(&l); }};
    GiftPackagesData::LoginPackage_UpdateData::Handler login{this, [&](int32_t, auto& l) { note(&l); }};
    GiftPackagesData::LevelPackage_UpdateData::Handler level{this, [&](auto& l) { note(&l); }};
    GiftPackagesData::OnlinePackage_UpdateData::Handler online{this, [&](int32_t, auto& l) { note(&l); }};
    ShopPaymentData::PaymentPackage_UpdateData::Handler payment{this, [&](auto& l) { note(&l); }};
    gifts.SignInPackage_UpdateDataEvent += signIn;
    gifts.LoginPackage_UpdateDataEvent += login;
    gifts.LevelPackage_UpdateDataEvent += level;
    gifts.OnlinePackage_UpdateDataEvent += online;
    shop.PaymentPackage_UpdateDataEvent += payment;

    RecordList<QueryCheckInListItemRe> days{std::make_shared<QueryCheckInListItemRe>()};
    RecordList<QueryCheckIn7DayListItemRe> sevens{std::make_shared<QueryCheckIn7DayListItemRe>()};
    RecordList<QueryLevelGiftListRe> levels{std::make_shared<QueryLevelGiftListRe>()};
    // This record carries number 1 to match a gift row from SetUp; the other families make do with
    // default records.
    RecordList<QueryDailyOnlineListRe> onlines{Make<QueryDailyOnlineListRe>([](auto& e) { e.setNo(1); })};
    // The families differ in list and event types, so each row hides them behind callables and an
    // untyped address that serves only for comparison. The callables capture locals of the test by
    // reference, so a row must not outlive it.
    struct Family {
        const char* name;
        int32_t query;
        std::function<void()> request, reply;
        std::function<bool()> valid;
        const void* list;
        std::function<size_t()> size;
        std::function<size_t()> handlers;
    };
    // The payment row passes no records at all: its single entry comes from product row 20 of the
    // tables.
    const Family families[] = {
        {"sign-in", 0xCC01, [&] { GiftPackagesDataRequests::SignInPackage_RequestData(gifts); },
         [&] { gifts.SignInPackage_UpdateCacheData(2, 10, &days); }, [&] { return gifts.SignInPackage_IsDataValid; },
         &gifts.SignInPackage_DataList, [&] { return gifts.SignInPackage_DataList.size(); },
         [&] { return gifts.SignInPackage_UpdateDataEvent.Count(); }},
        {"log-in", 0xCC05, [&] { GiftPackagesDataRequests::LoginPackage_RequestData(gifts); }, [&] { gifts.LoginPackage_UpdateCacheData(3, &sevens); },
         [&] { return gifts.LoginPackage_IsDataValid; }, &gifts.LoginPackage_DataList,
         [&] { return gifts.LoginPackage_DataList.size(); }, [&] { return gifts.LoginPackage_UpdateDataEvent.Count(); }},
        {"level", 0xCC31, [&] { GiftPackagesDataRequests::LevelPackage_RequestData(gifts); }, [&] { gifts.LevelPackage_UpdateCacheData(&levels); },
         [&] { return gifts.LevelPackage_IsDataValid; }, &gifts.LevelPackage_DataList,
         [&] { return gifts.LevelPackage_DataList.size(); }, [&] { return gifts.LevelPackage_UpdateDataEvent.Count(); }},
        {"online", 0xB105, [&] { GiftPackagesDataRequests::OnlinePackage_RequestLocalData(gifts); },
         [&] { GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(gifts, 5, &onlines); }, [&] { return gifts.OnlinePackage_IsDataValid; },
         &gifts.OnlinePackage_DataList, [&] { return gifts.OnlinePackage_DataList.size(); },
         [&] { return gifts.OnlinePackage_UpdateDataEvent.Count(); }},
        {"payment", 0xA581, [&] { ShopPaymentDataRequests::PaymentPackage_RequestData(shop); },
         [&] { shop.PaymentPackage_UpdateCacheData(3, 1, "", nullptr); }, [&] { return shop.PaymentPackage_IsDataValid; },
         &shop.PaymentPackage_DataList, [&] { return shop.PaymentPackage_DataList.size(); },
         [&] { return shop.PaymentPackage_UpdateDataEvent.Count(); }},
    };
    // Reads the peer's messages anew on each call, so late arrivals are counted; the comparison
    // adds 1 for each match.
    auto sent = [&](int32_t id) {
        size_t n = 0;
        for (const auto& [got, body] : Bodies(peer)) n += got == id;
        return n;
    };
    // Every round starts with an invalid family, first because of SetUp and later because the
    // round before ends by clearing both models.
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        raised = 0;
        seen = nullptr;
        f.request();  // invalid: the query, with the wait panel
        EXPECT_TRUE(WaitPanelOpen());
        // No reply will come to close the panel, so it is closed by hand. If it stayed open, the
        // later check that a cached request opens no panel would fail for the wrong reason.
        NetDelayMgr::Instance().CloseLoadingUI();
        ASSERT_TRUE(peer.WaitFor(1, 5s, f.query));
        EXPECT_EQ(raised, 0);

        f.reply();
        f.reply();  // a second reply refills the same list
        EXPECT_TRUE(f.valid());
        // Still 1 after two replies of one record each; a reply that appended would give 2.
        EXPECT_EQ(f.size(), 1u);
        EXPECT_EQ(seen, f.list);
        // A reply may raise the update more than once, so the count is taken as a baseline and
        // only the one further raise by the cached request is fixed.
        const int afterReplies = raised;
        EXPECT_GE(afterReplies, 2);

        f.request();  // valid: from the cache, nothing sent
        EXPECT_EQ(raised, afterReplies + 1);
        EXPECT_FALSE(WaitPanelOpen());

        // Both models are cleared, since a row does not say which of them its family belongs to.
        GiftPackagesData::Instance().Clear();
        ShopPaymentData::Instance().Clear();
        EXPECT_FALSE(f.valid());
        EXPECT_EQ(f.size(), 0u);
        EXPECT_EQ(f.handlers(), 1u);
    }
    // Let anything still on its way arrive, then count: one query per family.
    world.Step(5);
    // Every family was asked twice, once invalid and once valid. A count of 1 shows that the
    // cached request sent nothing.
    for (const Family& f : families) EXPECT_EQ(sent(f.query), 1u) << f.name;
    // The handlers capture locals by reference while the models live on after the test, and Clear
    // does not drop handlers. They have to be removed here, before those locals go out of scope.
    gifts.SignInPackage_UpdateDataEvent -= signIn;
    gifts.LoginPackage_UpdateDataEvent -= login;
    gifts.LevelPackage_UpdateDataEvent -= level;
    gifts.OnlinePackage_UpdateDataEvent -= online;
    shop.PaymentPackage_UpdateDataEvent -= payment;
}

}  // namespace
}  // namespace game::gift_payment_task_session_test
