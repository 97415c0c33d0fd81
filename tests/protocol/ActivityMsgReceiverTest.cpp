// The activity replies as the game server writes them (bytes laid out by hand), decoded by the
// client's codec and handed to the activity model: a city start's make-sure answered family by
// family, the screens' handlers seeing the lists they would draw, the details asked of every
// open activity, a hero draw's items, failed and unknown replies leaving the model as it was,
// the first-charge panel's first-show rule, and the handlers kept over a log-out clear.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "uibase/NetDelayMgr.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/ActivityData.h"
#include "model/RedDotData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/activity/ActivityMsgReceiver.h"
#include "net/records/ActivityRecords.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/XmlFile.h"

namespace game::activity_msg_receiver_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::ServerFrame;
using pvetest::Wire;

constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

uint8_t Dot(RedDotType type) {
    return RedDotData::Instance().GetRedDotDataByType(type);
}

class ActivityMsgReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (auto [no, type] : {std::pair{101, 1}, {201, 2}, {301, 3}}) {
            PersistentActivityConfigData row;
            row.No = no;
            row.Type = type;
            row.PropBag = "Bag" + std::to_string(no);
            XmlFile::Instance().AddPersistentActivityConfigData(row);
        }
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        ActivityData::get_Instance().Clear();
        for (RedDotType t : {RedDotType::GIFPACKAGE_FIRSTCHARGE, RedDotType::ACTIVITY_TIMELIMIT})
            RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(t), 0);
        receiver = engine::GameObject::Create("MessageReceiver")->AddComponent<ActivityMsgReceiver>();
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        ActivityData::get_Instance().Clear();
        testing::ResetGameConnection();
        XmlFile::Reset();
    }
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); });
    }
    // Sends one reply and runs frames until `arrived` holds.
    bool Reply(int32_t id, const Wire& body, const std::function<bool()>& arrived) {
        peer.SendRaw(ServerFrame(id, body.b));
        return RunUntil(arrived);
    }
    // Ids of the activity requests the peer has received, in order.
    std::vector<int32_t> Requests() const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (r.id >= 0xB101 && r.id <= 0xB131) ids.push_back(r.id);
        return ids;
    }
    // A sentinel reply whose handling shows every earlier frame was handled too.
    void Settle() {
        static int32_t cost = 0;
        const int32_t mark = ++cost + 1000;
        ASSERT_TRUE(Reply(0xB122, Wire().i32(1).u8(0).i32(mark).i32(0),
                          [&] { return model.m_TotalCostNum == mark; }));
    }

    peers::GamePeer peer;
    testing::PanelWorld world;
    ActivityMsgReceiver* receiver = nullptr;
    ActivityData& model = ActivityData::get_Instance();
};

TEST_F(ActivityMsgReceiverTest, ACityStartIsAnsweredFamilyByFamilyAndTheScreensSeeTheirLists) {
    // What each screen would draw, as its handler receives it.
    uint8_t firstCharge = 0xFF;
    std::vector<std::pair<int, int>> sevenDays;  // (day, isGet)
    size_t charge = 0, spend = 0, invest = 0;
    int onOffEvents = 0;
    const void* screen = this;
    ActivityData::FirstChargeStateUpdate::Handler onFirst{screen, [&](uint8_t s) { firstCharge = s; }};
    ActivityData::SevenDaysStateUpdate::Handler onSeven{
        screen, [&](int32_t, int32_t, std::vector<std::shared_ptr<QuerySevenDayListRe>>& list) {
            sevenDays.clear();
            for (const auto& e : list) sevenDays.emplace_back(e->getDay(), e->getIsGet());
        }};
    ActivityData::PersistentActivityUpdate::Handler onCharge{
        screen, [&](std::vector<std::shared_ptr<PersistentActivityInfo>>& l) { charge = l.size(); }};
    ActivityData::PersistentActivityUpdate::Handler onSpend{
        screen, [&](std::vector<std::shared_ptr<PersistentActivityInfo>>& l) { spend = l.size(); }};
    ActivityData::PersistentActivityUpdate::Handler onInvest{
        screen, [&](std::vector<std::shared_ptr<PersistentActivityInfo>>& l) { invest = l.size(); }};
    ActivityData::OnOffStateUpdate::Handler onOnOff{screen, [&] { ++onOffEvents; }};
    model.m_StateUpdate_FirstCharge += onFirst;
    model.m_SevenDaysStateUpdateEvent += onSeven;
    model.m_PersistentActivityUpdateEvent_Type1 += onCharge;
    model.m_PersistentActivityUpdateEvent_Type2 += onSpend;
    model.m_PersistentActivityUpdateEvent_Type3 += onInvest;
    model.OnOffStateUpdateEvent += onOnOff;

    ActivityDataUpdates::MakeSureDataIsValid(model);
    ASSERT_TRUE(RunUntil([&] { return Requests().size() >= 5; }));
    EXPECT_EQ(Requests(), (std::vector<int32_t>{0xB101, 0xB101, 0xB117, 0xB121, 0xB125}));
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);

    // 0xB102: result, actType, actState.
    ASSERT_TRUE(Reply(0xB102, Wire().i32(1).u8(1).u8(1), [&] { return model.m_IsValidData_FirstCharge; }));
    EXPECT_EQ(firstCharge, 1);
    EXPECT_EQ(Dot(RedDotType::GIFPACKAGE_FIRSTCHARGE), 1);
    ASSERT_TRUE(Reply(0xB102, Wire().i32(1).u8(2).u8(2), [&] { return model.m_IsValidData_CellPhone; }));
    EXPECT_EQ(model.get_STATE_CELLPHONE(), 2);

    // 0xB118: result, curDay, remainTime (seconds), count, then day, no, isGet per entry.
    ASSERT_TRUE(Reply(0xB118,
                      Wire().i32(1).u8(2).i32(3600).i32(2).u8(1).i32(1).u8(2).u8(2).i32(1).u8(1),
                      [&] { return model.m_IsValidData_SevenDays; }));
    EXPECT_EQ(sevenDays, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
    EXPECT_EQ(model.get_LeftSeconds_SevenDays(), 3600);

    // 0xB122: result, isBuyPlan, totalCost, count, then no, isGet per row.
    ASSERT_TRUE(Reply(0xB122,
                      Wire().i32(1).u8(0).i32(500).i32(3).i32(301).u8(1).i32(201).u8(0).i32(101).u8(1),
                      [&] { return model.m_IsValidData_PersistentActivity; }));
    EXPECT_EQ(model.m_TotalCostNum, 500);
    EXPECT_EQ((std::vector<size_t>{charge, spend, invest}), (std::vector<size_t>{1, 1, 1}));

    // 0xB126: result, count, then actNo, actName, actState per activity; 7 is closed.
    ASSERT_TRUE(Reply(0xB126,
                      Wire().i32(1).i32(3).i32(12).str("Twelve").u8(1).i32(3).str("Three").u8(1).i32(7).str("Seven").u8(0),
                      [&] { return model.m_IsValidData_TimeLimitOnOffState; }));
    EXPECT_EQ(onOffEvents, 1);
    EXPECT_EQ(model.GetFirstActiveActivityNo(), 3);
    ASSERT_TRUE(RunUntil([&] { return Requests().size() >= 7; }));
    std::vector<Bytes> details;
    for (const auto& r : peer.received())
        if (r.id == 0xB127) details.emplace_back(r.payload.begin() + 24, r.payload.end());
    EXPECT_EQ(details, (std::vector<Bytes>{{0, 0, 0, 12}, {0, 0, 0, 3}}));

    // A log-out clear keeps the receiver's handlers: the next make-sure asks again and its
    // replies still reach the model.
    model.Clear();
    ActivityDataUpdates::MakeSureDataIsValid(model);
    ASSERT_TRUE(RunUntil([&] { return Requests().size() >= 12; }));
    ASSERT_TRUE(Reply(0xB102, Wire().i32(1).u8(1).u8(0), [&] { return model.m_IsValidData_FirstCharge; }));
    EXPECT_EQ(firstCharge, 0);

    model.m_StateUpdate_FirstCharge -= onFirst;
    model.m_SevenDaysStateUpdateEvent -= onSeven;
    model.m_PersistentActivityUpdateEvent_Type1 -= onCharge;
    model.m_PersistentActivityUpdateEvent_Type2 -= onSpend;
    model.m_PersistentActivityUpdateEvent_Type3 -= onInvest;
    model.OnOffStateUpdateEvent -= onOnOff;
}

TEST_F(ActivityMsgReceiverTest, DetailsOfAnOpenActivityAndAHeroDrawWithItsItems) {
    ASSERT_TRUE(Reply(0xB126, Wire().i32(1).i32(1).i32(5).str("Draw").u8(1),
                      [&] { return model.m_IsValidData_TimeLimitOnOffState; }));
    // 0xB128 for an activity never listed open: dropped.
    peer.SendRaw(ServerFrame(0xB128, Wire().i32(1).i32(9).u8(1).str("x").str("").i32(0).i32(0).str("").i32(0).b));
    // 0xB128: result, actNo, actType (3 a draw), actName, actIntroduce, lotCost, remainNum,
    // lotRewardStr, count, then the reward rows.
    ASSERT_TRUE(Reply(0xB128,
                      Wire().i32(1).i32(5).u8(3).str("Draw").str("Pick heroes").i32(280).i32(4).str("1,2").i32(1)
                          .u8(1).str("Row").str("10:money").i32(0).i32(1).u8(1).u8(1),
                      [&] { return model.m_Dict_TimeLimitActivityInfo[5] != nullptr; }));
    EXPECT_EQ(model.m_Dict_TimeLimitActivityInfo.count(9), 0u);
    const auto& details = model.m_Dict_TimeLimitActivityInfo[5];
    EXPECT_EQ(details->getLotCost(), 280);
    ASSERT_EQ(details->getRewards().size(), 1u);
    EXPECT_EQ(details->getRewards()[0]->getRewardItems(), "10:money");
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_TIMELIMIT), 1);

    // 0xB130: result, actNo, rewardNo, remainNum, count, then id, itemNo, itemNum, itemType.
    std::vector<std::pair<int32_t, int>> drawn;  // (itemNo, itemNum)
    ActivityData::OnGetWarriorInfo::Handler onDraw{this, [&](std::shared_ptr<GetTimeActionAwardResp> r) {
        for (const auto& item : r->getItemList()) drawn.emplace_back(item->getItemNo(), item->getItemNum());
    }};
    model.OnGetWarriorInfoEvent += onDraw;
    ASSERT_TRUE(Reply(0xB130,
                      Wire().i32(1).i32(5).u8(0).i32(3).i32(2).i32(77).i32(1001).u8(1).u8(4).i32(78).i32(36000150).u8(5).u8(1),
                      [&] { return !drawn.empty(); }));
    EXPECT_EQ(drawn, (std::vector<std::pair<int32_t, int>>{{1001, 1}, {36000150, 5}}));
    model.OnGetWarriorInfoEvent -= onDraw;
}

TEST_F(ActivityMsgReceiverTest, FailedAndUnknownRepliesLeaveTheModelAsItWas) {
    ASSERT_TRUE(Reply(0xB102, Wire().i32(1).u8(1).u8(1), [&] { return model.m_IsValidData_FirstCharge; }));
    // An activity type that is neither first charge nor phone binding changes nothing.
    peer.SendRaw(ServerFrame(0xB102, Wire().i32(1).u8(3).u8(2).b));
    Settle();
    EXPECT_EQ(model.get_State_FirstCharge(), 1);
    EXPECT_FALSE(model.m_IsValidData_CellPhone);

    // A failed reply is shown and leaves the cache, its flag and its dot.
    const std::string error = XmlFile::Instance().GetServerErrorText(20001);
    const std::string shown = error.empty() ? "20001" : error;
    ASSERT_TRUE(Reply(0xB102, Wire().i32(20001).u8(1).u8(2), [&] { return world.LabelText(kTip) == shown; }));
    EXPECT_EQ(model.get_State_FirstCharge(), 1);
    EXPECT_EQ(Dot(RedDotType::GIFPACKAGE_FIRSTCHARGE), 1);
    // A failed award leaves the reward claimable.
    peer.SendRaw(ServerFrame(0xB104, Wire().i32(20001).u8(1).b));
    Settle();
    EXPECT_EQ(model.get_State_FirstCharge(), 1);

    // A receiver going away takes its handlers with it.
    engine::Destroy(receiver->gameObject());
    world.Step();
    peer.SendRaw(ServerFrame(0xB102, Wire().i32(1).u8(1).u8(2).b));
    for (int i = 0; i < 30; ++i) testing::RunFramesUntil([] { return false; }, [this] { Frame(); }, 0.005f);
    EXPECT_EQ(model.get_State_FirstCharge(), 1);
}

TEST_F(ActivityMsgReceiverTest, TheFirstChargePanelOpensByItselfOnceAndNotWhileTheTutorialEndIsPending) {
    auto* tutorial = engine::GameObject::Create("UserGuide");
    tutorial->AddComponent<UG_Main>();
    UserGuide* guide = tutorial->AddComponent<UserGuide>();
    struct Case {
        const char* name;
        uint8_t state;
        bool tutorialEndPending;
        bool opens;
    };
    for (Case c : {Case{"claimable", 1, false, true}, {"taken", 2, false, false}, {"end pending", 1, true, false},
                   {"not earned", 0, false, true}}) {
        model.Clear();
        guide->SetProgress(44, c.tutorialEndPending ? std::set<int32_t>{} : std::set<int32_t>{44});
        auto reply = std::make_shared<QueryFirstChargeResp>();
        reply->setResult(1);
        reply->setActType(1);
        reply->setActState(c.state);
        ActivityMsgReceiver::Respond_Query_FirstCharge(0xB102, nullptr, reply);
        EXPECT_EQ(world.mgr().GetOpenUI("FirstChargeUIPanel") != nullptr, c.opens) << c.name;
        world.mgr().CloseUI("FirstChargeUIPanel");
        world.Step();
        // A second reply never opens it.
        ActivityMsgReceiver::Respond_Query_FirstCharge(0xB102, nullptr, reply);
        EXPECT_EQ(world.mgr().GetOpenUI("FirstChargeUIPanel"), nullptr) << c.name;
    }
    // Without a tutorial object the panel does not open by itself.
    engine::Destroy(tutorial);
    world.Step();
    model.Clear();
    auto reply = std::make_shared<QueryFirstChargeResp>();
    reply->setResult(1);
    reply->setActType(1);
    reply->setActState(1);
    ActivityMsgReceiver::Respond_Query_FirstCharge(0xB102, nullptr, reply);
    EXPECT_EQ(world.mgr().GetOpenUI("FirstChargeUIPanel"), nullptr);
}

}  // namespace
}  // namespace game::activity_msg_receiver_test
