// Statistics timings on GlobalData's local clock, and the local-notification rows scheduled
// through the facade.
#include "BridgeFixture.h"
#include "bridge/DataCollectionManager.h"
#include "bridge/NotifyManager.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/PlayerPrefs.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"

namespace timings_notify_test {

namespace {

using game::DataCollectionManager;
using game::DataCollectType;
using game::NotifyManager;
using game::native::NativeValue;

// Milliseconds, moved by hand, so the durations the tests expect are exact. It is shared by both
// fixtures and is not set back between tests; expectations must therefore rest on differences, not
// on its absolute value.
int64_t gNow = 1'000'000;
int64_t TestClock() { return gNow; }

// The collector is a singleton, so its started timings and its initialised state would leak from
// one test to the next. The fixture resets it on both sides of a test; the first test relies on
// that when it expects no calls before init().
class Timings : public bridgetest::BridgeTest {
protected:
    Timings() {
        game::GlobalData::SetLocalClock(&TestClock);
        DataCollectionManager::Instance().Reset();
    }
    ~Timings() override {
        DataCollectionManager::Instance().Reset();
        // The clock is a plain function pointer held by GlobalData, so it has to be taken out
        // again or later tests would go on reading the hand-moved time.
        game::GlobalData::SetLocalClock(nullptr);
    }
    DataCollectionManager& dcm() { return DataCollectionManager::Instance(); }
};

TEST_F(Timings, SubmissionsMeasureFromTheOneStartAndRemoveTypeForgetsIt) {
    dcm().StartCollect(DataCollectType::LOGIN);
    dcm().SubmitCollect(DataCollectType::LOGIN);
    EXPECT_TRUE(native().Calls().empty()) << "nothing is sent before init";
    dcm().init();
    // Started again because the submission before init() sent nothing; the durations below count
    // from this point.
    dcm().StartCollect(DataCollectType::LOGIN);
    gNow += 1500;
    dcm().SubmitCollect(DataCollectType::LOGIN);
    // A submission does not end or restart the timing: the second one reports 1500 + 500 = 2000,
    // not 500.
    gNow += 500;
    dcm().SubmitCollect(DataCollectType::LOGIN);
    auto logins = native().CallsOf("U3DCollectLogin");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[0].args, std::vector<NativeValue>{NativeValue::Long(1500)});
    EXPECT_EQ(logins[1].args, std::vector<NativeValue>{NativeValue::Long(2000)});
    // Each login submission makes two native calls, the login call with the duration and a custom
    // event whose first argument is the text "5".
    auto events = native().CallsOf("U3DCustomEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].args[0], NativeValue::Text("5"));

    // Clears the recorder so that the empty check below covers only what happens after RemoveType.
    // Without a start time a submission sends nothing at all, neither the kit call nor the event.
    native().ClearCalls();
    dcm().RemoveType(DataCollectType::LOGIN);
    dcm().SubmitCollect(DataCollectType::LOGIN);
    dcm().SubmitCollect(DataCollectType::GAME_END);  // never started
    EXPECT_TRUE(native().Calls().empty());
}

TEST_F(Timings, EachTypeSendsItsKitCallAndLongDurationsSaturate) {
    dcm().init();
    dcm().StartCollect(DataCollectType::DIS_CONNECT);
    // 25 days are 2,160,000,000 ms, above the int limit of 2,147,483,647, so the call must carry
    // the limit and not a wrapped negative number. The LL suffix keeps this sum itself from
    // overflowing in int.
    gNow += 25LL * 24 * 3600 * 1000;  // beyond 2^31 ms
    dcm().SubmitCollect(DataCollectType::DIS_CONNECT);
    EXPECT_EQ(native().CallsOf("U3DCollectOffLine")[0].args, std::vector<NativeValue>{NativeValue::Int(2147483647)});
    // SubmitToServer takes the value directly and needs no StartCollect: the 7 arrives unchanged.
    dcm().SubmitToServer(DataCollectType::CREATE_ROLE, 7, false);
    EXPECT_EQ(native().CallsOf("U3DCollectCreateRole")[0].args, std::vector<NativeValue>{NativeValue::Int(7)});
    EXPECT_EQ(native().CallsOf("U3DCustomEvent").back().args[0], NativeValue::Text("1"));
    engine::PlayerPrefs::SetInt("frist", 1);
    dcm().ResourceLoadComp(true);
    EXPECT_EQ(native().CallsOf("U3DCollectLoadResource")[0].args, std::vector<NativeValue>{NativeValue::Bool(true)});
    // Uses back() because the recorder still holds the events of the earlier submissions in this
    // test.
    EXPECT_EQ(native().CallsOf("U3DCustomEvent").back().args[0], NativeValue::Text("4"));
    // The 99 handed in does not reach the logout call, which carries a long zero.
    dcm().SubmitToServer(DataCollectType::GAME_END, 99, false);
    EXPECT_EQ(native().CallsOf("U3DLogout")[0].args, std::vector<NativeValue>{NativeValue::Long(0)});
    testsupport::LogCapture log;
    // The recorder is not cleared here, so "nothing sent" is checked by an unchanged count. INIT
    // has no kit call and only leaves a log line with its number, 0.
    size_t before = native().Calls().size();
    dcm().SubmitToServer(DataCollectType::INIT, 1, false);
    EXPECT_TRUE(log.Contains("not find type:0"));
    EXPECT_EQ(native().Calls().size(), before);
}

// ---- notifications ----

class Notify : public bridgetest::BridgeTest {
protected:
    // Rows 1, 4 and 5 fire after a delay, 2 and 6 daily, 3 comes from the server. Tables, clock
    // and role record are in place before InitNotify, and the recorder is cleared last so tests
    // see only their own calls.
    Notify() {
        game::XmlFile::Reset();
        auto& store = game::XmlFile::Instance();
        AddRow(store, 1, 1, 1, "SpFull", "2015-01-01 12:00:00");
        AddRow(store, 2, 2, 0, "Noon", "2015-01-01 12:30:00");
        AddRow(store, 3, 3, 0, "Server", "");
        AddRow(store, 4, 1, 3, "Shop", "");
        AddRow(store, 5, 1, 2, "EgFull", "");
        AddRow(store, 6, 2, 0, "BadTime", "12:00");
        // Seconds per stamina point. Its counterpart for energy, Condition169, is deliberately
        // left out, which row 5 needs for its test.
        store.AddBaseInfo({"Condition105", "sp", "360"});
        game::VIPInfo vip;
        vip.m_VipLevel = 0;
        vip.m_VipFuncNum.Set(8, 120);
        vip.m_VipFuncNum.Set(9, 50);
        store.AddVIPInfo(0, vip);
        game::ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        game::GlobalData::SetLocalClock(&TestClock);
        auto detail = std::make_shared<game::RoleDetailResp>();
        detail->setSp(100);
        // The last recovery lies 100,000 ms, or 100 s, back. With 100 of 120 stamina, 20 points at
        // 360 s take 7200 s, less the 100 s already gone: 7100. The clock must be installed before
        // this line reads it.
        detail->setLastRecoverSpTime(game::GlobalData::get_Instance().GetSystemTime() - 100000);
        detail->setEnergy(10);
        game::RoleData::Instance().set_RoleDetail(detail);
        auto* go = engine::GameObject::Create("NotifyManager");
        manager = go->AddComponent<NotifyManager>();
        manager->InitNotify();
        native().ClearCalls();
    }
    ~Notify() override {
        game::RoleData::Instance().set_RoleDetail(nullptr);
        game::GlobalData::SetLocalClock(nullptr);
        game::XmlFile::Reset();
    }
    static void AddRow(game::XmlFile& store, int id, int type, int event, const std::string& title,
                       const std::string& dateTime) {
        game::NotifyInfo row;
        row.notifyId = id;
        row.notifyType = type;
        row.notifyEvent = event;
        row.title = title;
        row.notifyName = title;
        row.dateTime = dateTime;
        row.context = title + " text";
        store.AddNotifyInfo(id, row);
    }
    NotifyManager* manager = nullptr;
};

TEST_F(Notify, NotifyChangeSchedulesByTheRowsType) {
    EXPECT_EQ(NotifyManager::Instance.get(), manager);
    manager->NotifyChange(1);  // after a delay: stamina full
    auto after = native().CallsOf("U3DStartANotfi");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].args, (std::vector<NativeValue>{NativeValue::Text("SpFull"), NativeValue::Int(7100),
                                                       NativeValue::Text("SpFull text")}));
    manager->NotifyChange(2);  // daily
    auto daily = native().CallsOf("U3DStartANotfiWithDay");
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0].args, (std::vector<NativeValue>{NativeValue::Text("Noon"), NativeValue::Text("2015-01-01 12:30:00"),
                                                       NativeValue::Text("Noon text")}));
    native().ClearCalls();
    // Row 3 exists but is pushed by the server, so it schedules nothing locally; the other three
    // numbers must be ignored without a failure.
    for (int id : {3, 0, -1, 99}) manager->NotifyChange(id);  // server push; numbers not in the table
    EXPECT_TRUE(native().Calls().empty());
    testsupport::LogCapture log;
    // "12:00" has no date part, so it cannot be read as a row's time; the row is logged by number
    // and no call is made.
    manager->NotifyChange(6);
    EXPECT_TRUE(native().Calls().empty());
    EXPECT_TRUE(log.Contains("row 6"));
    // Surrounding spaces are dropped and the seconds ignored.
    EXPECT_EQ(NotifyManager::ReadTimeOfDay(" 2015-01-01 07:05:00 "), std::make_pair(7, 5));
}

TEST_F(Notify, TheShopRefreshTimeIsUnknownUntilAShopReplySetsIt) {
    EXPECT_EQ(manager->GetRestTimeByType(NotifyManager::NotifyEvent::NotifyEvent_Business), -1);
    manager->NotifyChange(4);
    // An unknown time is still passed on as -1, so NotifyChange always makes the call for this
    // row.
    EXPECT_EQ(native().CallsOf("U3DStartANotfi")[0].args[1], NativeValue::Int(-1)) << "removes the pending one";
    manager->mNormalShopRefreshTime = 600;
    EXPECT_EQ(manager->GetRestTimeByType(NotifyManager::NotifyEvent::NotifyEvent_Business), 600);
    manager->NotifyChange(4);
    EXPECT_EQ(native().CallsOf("U3DStartANotfi")[1].args[1], NativeValue::Int(600));
    EXPECT_EQ(manager->GetRestTimeByType(NotifyManager::NotifyEvent::NotifyEvent_Unknown), -1);
}

TEST_F(Notify, AMissingBasePeriodSkipsOnlyItsRow) {
    testsupport::LogCapture log;
    manager->StartAllSpecialTimeNotify();
    manager->StartAllAfterSecsNotify();  // energy's "Condition169" is missing
    auto after = native().CallsOf("U3DStartANotfi");
    // Of the three delay rows, 1 and 4 get through in table order, while 5 stops at its absent
    // period without ending the pass.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].args[0], NativeValue::Text("SpFull"));
    EXPECT_EQ(after[1].args[0], NativeValue::Text("Shop"));
    EXPECT_TRUE(log.Contains("Condition169 is missing; row 5 is not scheduled"));
    EXPECT_EQ(native().CountOf("U3DStartANotfiWithDay"), 1u) << "the daily pass went on past the bad row 6";
    // A stored 2 means off, 1 means on. InitNotify is called again so that the manager takes up
    // the changed preference.
    engine::PlayerPrefs::SetInt("Notify1", 2);
    manager->InitNotify();
    native().ClearCalls();
    manager->NotifyChange(1);
    EXPECT_TRUE(native().Calls().empty()) << "switched off";
    manager->ClearAllNotify();
    // Counts rows by type, not by whether they could be scheduled: 1, 4 and 5 here, 2 and the
    // unreadable 6 below. Row 3 needs no clearing call.
    EXPECT_EQ(native().CountOf("U3DStartANotfi"), 3u) << "switched-off rows are cleared too";
    EXPECT_EQ(native().CountOf("U3DStartANotfiWithDay"), 2u);
}

// Switches missing from the preferences are written as on; a full stamina has no time left.
TEST_F(Notify, MissingSwitchesAreWrittenOnAndAFullStaminaHasNoTimeLeft) {
    for (int id : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(id);
        // The default of -7 tells a switch that was really written from one that is merely absent.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Notify" + std::to_string(id), -7), 1);
    }
    EXPECT_EQ(manager->CalcSpFullTime(), 7100);
    auto full = std::make_shared<game::RoleDetailResp>();
    full->setSp(120);  // the VIP level's stamina limit
    game::RoleData::Instance().set_RoleDetail(full);
    EXPECT_EQ(manager->CalcSpFullTime(), -1);
    manager->NotifyChange(1);
    // A full stamina passes on -1 like an unknown shop time, which withdraws a reminder scheduled
    // earlier.
    EXPECT_EQ(native().CallsOf("U3DStartANotfi").back().args[1], NativeValue::Int(-1));
}

}  // namespace

}  // namespace timings_notify_test
