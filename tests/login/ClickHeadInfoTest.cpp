// The own role details on the test clock, the server clock set by the test: stamina and energy
// texts and count-downs, the experience bar, the currency rows after each role event, the
// rename (free the first time, 100 gold after asking) against the game peer, and a panel closed
// behind its back by CloseAllUI that no event or tick reaches any more.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/TimerManager.h"
#include "login/ClickHeadInfo.h"
#include "model/ClientMessage.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "net/records/HeroRecords.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/ActivityRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace game::click_head_info_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;

// Recovery times in the tests are written as offsets from this fixed instant, so the elapsed times
// come out exact.
constexpr int64_t kNow = 1'700'000'000'000;  // the server clock, ms
constexpr const char* kRoot = "UI Root/Camera/ClickHeadInfo/RealPanel/";
constexpr const char* kDetail = "UI Root/Camera/ClickHeadInfo/RealPanel/RoleDetail/";
constexpr uint8_t kVip = 20;  // a level of the test's own, with small caps

// Resetting the tables drops this row, so it has to be added after a reset, never before.
void AddSmallCaps() {
    VIPInfo row;
    // The first number is the key of the function and the second its value; that both are 8 here
    // is a coincidence.
    row.m_VipFuncNum.Add(8, 8);  // stamina cap
    row.m_VipFuncNum.Add(9, 1);  // energy cap
    XmlFile::Instance().AddVIPInfo(kVip, row);
}

std::shared_ptr<HeroDetailRe> MainHero(int16_t level, int32_t exp) {
    auto info = std::make_shared<HeroInfoRe>();
    // The id must equal the key 1 under which Open adds the hero, and the detail below repeats it.
    info->setHeroId(1);
    info->setHeroNo(30000001);
    info->setDeployStatus(1);
    info->setHeroLevel(level);
    info->setHeroExp(exp);
    auto detail = std::make_shared<HeroDetailRe>();
    detail->setHeroId(1);
    detail->setHeroInfo(info);
    return detail;
}

// The panel reads singletons and static fields that outlive a test, so the constructor sets each
// one the tests rely on and the destructor puts them back for whatever runs next.
class ClickHeadInfoTest : public ::testing::Test {
protected:
    ClickHeadInfoTest() {
        engine::Debug::set_isDebugBuild(true);
        XmlFile::Reset();
        auto& load = LoadDataFormXML::Instance();
        // Of the first tables just these two are run; the base and hero-upgrade rows come from the
        // two calls after the loop.
        for (const auto& table : LoadDataFormXML::FirstTables())
            if (table.table == "Text" || table.table == "game-error") { EXPECT_TRUE(load.Run(table)); }
        EXPECT_TRUE(load.LoadBaseInfoConfig());
        EXPECT_TRUE(load.LoadHeroUpInfoConfig());
        AddSmallCaps();
        // The plus turns the lambda into a plain function pointer. It needs no capture because
        // kNow is a constant.
        GlobalData::SetLocalClock(+[] { return kNow; });
        // With no difference between the clocks, the fixed local time is also the server time.
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(kVip);  // stamina cap 8, energy cap 1
        // The eight currency amounts all differ, so a value shown in the wrong row would be
        // noticed.
        info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleName("Arn");
        info->setCoin(5);
        info->setMoney(1234);
        info->setExploit(3);
        info->setCourage(4);
        info->setKuafuMoney(6);
        info->setJustice(7);
        info->setClubContribution(8);
        info->setPvp3Money(9);
        detail = std::make_shared<RoleDetailResp>();
        // The role data and the test share these records. Tests change info or detail later, and
        // the panel shows the new values after the next role event.
        RoleData::Instance().set_RoleInfoResp(info);
        RoleData::Instance().set_RoleDetail(detail);
        HeroData::Instance().Clear();
        // The count-downs run on a named timer, so a timer manager must exist before a panel is
        // opened.
        GameObject* timers = GameObject::Create("TimerManager");
        timers->AddComponent<TimerManager>();
        // These are static and would otherwise carry the previous test's count-downs into this
        // one.
        ClickHeadInfo::spPerCdTime = ClickHeadInfo::spAllCdTime = ClickHeadInfo::egPerCdTime = ClickHeadInfo::egAllCdTime = 0;
    }
    ~ClickHeadInfoTest() override {
        GlobalData::SetLocalClock(nullptr);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        RoleData::Instance().Clear();
        HeroData::Instance().Clear();
        Client::GameSocket().DisconnectNow();
        // Waiting comes after the disconnect and before the dispatcher is cleared, so that socket
        // work still under way finishes while its surroundings exist.
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        XmlFile::Reset();
    }
    ClickHeadInfo* Open(int16_t level = 1, int32_t exp = 50) {
        // The hero is added before the panel opens, because the level and experience are read from
        // it. A test that opens the panel again clears the hero data first.
        HeroData::Instance().GetHeroDic().Add(1, MainHero(level, exp));
        world.mgr().OpenUI("ClickHeadInfo");
        world.Step();  // Start
        return ClickHeadInfo::Instance();
    }
    std::string Label(const std::string& path) const { return world.LabelText(kDetail + path); }
    std::string Text(const char* key) const { return XmlFile::Instance().GetText(key); }
    bool Connect(peers::GamePeer& peer) {
        // The message table is reloaded before connecting; without it the test gives up here
        // instead of waiting for a connection.
        NetMessageConfig::getInstance().Reset();
        if (!NetMessageConfig::getInstance().loadConfig()) return false;
        Client::GameSocket().setCryptoType(0);
        // The value is -1 while pending, 0 after a failure and 1 once connected. The callback
        // shares ownership, so one that fires after the wait has given up still writes to live
        // memory.
        auto connected = std::make_shared<std::atomic<int>>(-1);
        Client::GameSocket().SocketInit(
            "127.0.0.1", peer.port(),
            UnitySocket::OnSocketConnectHandler(this, [connected](bool ok) { connected->store(ok ? 1 : 0); }));
        // Stepping the world lets the connection result be delivered. With a sleep of 1 ms per
        // round the wait is bounded at 5 seconds or a little more.
        for (int i = 0; i < 5000 && connected->load() == -1; ++i) {
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        // Both ends must agree: the client reports success and the peer has seen a client.
        return connected->load() == 1 && peer.WaitForClient(5s);
    }
    size_t Count(const peers::GamePeer& peer, int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id ? 1 : 0;
        return n;
    }

    testing::PanelWorld world;
    testsupport::LogCapture log;
    std::shared_ptr<QueryRoleInfoResp> info;
    std::shared_ptr<RoleDetailResp> detail;
};

// Parts of a second are cut off, not rounded: 60999 ms still reads one minute. 3723000 ms is 3600
// + 120 + 3 seconds, hence 01:02:03.
TEST_F(ClickHeadInfoTest, TimeTextsOneMinuteAndTheGeneralForm) {
    const std::pair<int64_t, const char*> cases[] = {
        {60000, "00:01:00"}, {60500, "00:01:00"}, {60999, "00:01:00"}, {61000, "00:01:01"}, {3723000, "01:02:03"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(ClickHeadInfo::TimeText(ms), text) << ms;
}

TEST_F(ClickHeadInfoTest, AtTheMaximaBothCountDownsReadFull) {
    detail->setSp(8);
    detail->setEnergy(1);
    // Ten seconds have passed since the last recovery, yet at the cap nothing is recovering, so
    // the next-point labels must read zero and not the rest of an interval.
    detail->setLastRecoverSpTime(kNow - 10'000);
    detail->setLastRecoverEnergyTime(kNow - 10'000);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Label("ThewInfo/LabelSp"), "[ffe14f]8[ffffff]/8");
    EXPECT_EQ(Label("EnergyInfo/LabelEg"), "[ffe14f]1[ffffff]/1");
    EXPECT_EQ(Label("ThewInfo/NextSpPoint"), "00:00:00");
    EXPECT_EQ(Label("ThewInfo/TotalSpPoint"), Text("ClickHeadInfo_Time_1"));
    EXPECT_EQ(Label("EnergyInfo/NextEgPoint"), "00:00:00");
    EXPECT_EQ(Label("EnergyInfo/TotalEgPoint"), Text("ClickHeadInfo_Time_2"));
}

TEST_F(ClickHeadInfoTest, CountDownsComeFromTheRecoveryTimesOnTheServerClock) {
    detail->setSp(5);                                 // 3 below the cap, 300 s a point
    detail->setLastRecoverSpTime(kNow - 100'000);     // 100 s since the last point
    detail->setEnergy(0);                             // 1 below the cap, 360 s a point
    detail->setLastRecoverEnergyTime(kNow - 20'000);
    ClickHeadInfo* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->thewPointCoolTime, 300);
    EXPECT_EQ(panel->egPointCoolTime, 360);
    // The next point takes 300 - 100 = 200 s. Three points are missing, so the full bar takes 200
    // + 2 * 300 = 800 s, shown as 00:13:20.
    EXPECT_EQ(ClickHeadInfo::spPerCdTime, 200'000);
    EXPECT_EQ(ClickHeadInfo::spAllCdTime, 800'000);
    // 360 - 20 = 340 s. Only one point is missing, so the time to the next point and the time to
    // full are equal.
    EXPECT_EQ(ClickHeadInfo::egPerCdTime, 340'000);
    EXPECT_EQ(ClickHeadInfo::egAllCdTime, 340'000);
    EXPECT_EQ(Label("ThewInfo/NextSpPoint"), "00:03:20");
    EXPECT_EQ(Label("ThewInfo/TotalSpPoint"), "00:13:20");
    EXPECT_EQ(Label("EnergyInfo/NextEgPoint"), "00:05:40");
    EXPECT_TRUE(TimerManager::Instance()->IsRunning("DoTickTick"));
}

TEST_F(ClickHeadInfoTest, TheExperienceBar) {
    struct Case {
        int16_t level;
        int32_t exp;
        bool barShown, maxShown;
        float fill;
        std::string label;
    };
    // The sprite's fill starts at 0.34 and the experience covers the remaining 0.66: 50 of 250
    // gives 0.2 * 0.66 + 0.34 = 0.472. With no experience the bar is hidden and the fill rests at
    // 0.34.
    const Case cases[] = {
        {1, 50, true, false, 50.0f * 0.66f / 250.0f + 0.34f, "50/250"},
        {1, 0, false, false, 0.34f, "0/250"},
        {12, 99, false, true, 1.0f, ""},  // no row of level 13: the highest level
    };
    for (const Case& c : cases) {
        // The trace number packs both values: level 1 with 50 reads 1050, level 12 with 99 reads
        // 12099.
        SCOPED_TRACE(c.level * 1000 + c.exp);
        ClickHeadInfo* panel = Open(c.level, c.exp);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->expBar->gameObject()->activeSelf(), c.barShown);
        EXPECT_EQ(panel->maxLvLabel->activeSelf(), c.maxShown);
        // This comparison is exact, so the expression in the table has to keep its order of
        // operations; a rearranged one may differ in the last bit.
        EXPECT_EQ(panel->expSprite->fillAmount(), c.fill);
        EXPECT_EQ(panel->expLabel->text(), c.label);
        if (c.barShown) {
            EXPECT_FLOAT_EQ(panel->expBar->value(), 0.2f);
        }
        EXPECT_EQ(panel->levelLabel->text(), "[fff3db]" + std::to_string(c.level));
        // The panel is closed and the hero removed, so the next case opens a new panel on its own
        // level.
        panel->onCloseHandler();
        world.Step();
        HeroData::Instance().Clear();
    }
}

TEST_F(ClickHeadInfoTest, EightCurrencyRowsInOrderAfterEveryRoleEvent) {
    ClickHeadInfo* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Repeating the event shows that the rows are replaced or reused: rows piling up would make
    // the collected lists longer than eight.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // One amount changes per round, so a grid that kept its old text would fail on the first
        // value.
        info->setCoin(5 + round);
        ClientMessage::DispatchRefreshRoleData();
        world.Step();
        std::vector<std::string> names, icons, values;
        for (engine::Transform* row : panel->coinGrid->transform()->children()) {
            names.push_back(row->Find("Name")->gameObject()->GetComponent<widgets::UILabel>()->text());
            icons.push_back(row->Find("Sp")->gameObject()->GetComponent<widgets::UISprite>()->spriteName());
            values.push_back(row->Find("Value")->gameObject()->GetComponent<widgets::UILabel>()->text());
        }
        EXPECT_EQ(names, (std::vector<std::string>{"黄金：", "银两：", "战功：", "勇气令：", "征服令：", "正义令：", "公会币：", "荣誉点："}));
        EXPECT_EQ(icons, (std::vector<std::string>{"gold", "money", "exploit", "courage", "kuafumoney", "justice",
                                                    "guildcurrency", "rongyudian"}));
        EXPECT_EQ(values, (std::vector<std::string>{std::to_string(5 + round), "1234", "3", "4", "6", "7", "8", "9"}));
    }
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Info/NameBg/LabelName"), "Arn");
}

TEST_F(ClickHeadInfoTest, TheFirstRenameIsSentAtOnceALaterOneAsksFor100GoldFirst) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    RoleData::Instance().set_accoutName("acc");
    ClickHeadInfo* panel = Open();
    ASSERT_NE(panel, nullptr);
    // No rename has been counted yet, so the panel offers the free one.
    EXPECT_EQ(world.LabelText(std::string(kRoot) + "ChangeName/Tips"), Text("SettingsPanel_ChangeNameFree"));
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "BtnChangeName"));
    ASSERT_TRUE(world.IsVisible(std::string(kRoot) + "ChangeName/BtnOk"));
    panel->nameInput->set_value("Bo");
    ASSERT_TRUE(world.Tap(std::string(kRoot) + "ChangeName/BtnOk"));
    // Confirming the name sends only the check; the rename itself is a separate message, 0xA02A.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA003));  // the name check
    // Called directly, so the peer does not have to answer the check.
    panel->changeNameOk();                      // what an accepted check does
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA02A));
    // The free rename must go out without a question, so no dialog may be open.
    EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);
    // The second time: a dialog naming the cost, and the rename only on its OK.
    info->setChangeRoleNameTimes(1);
    ClientMessage::DispatchRefreshRoleData();
    EXPECT_TRUE(world.IsVisible(std::string(kRoot) + "ChangeName/NeedGold"));
    panel->changeNameOk();
    world.Step();
    ASSERT_NE(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);
    EXPECT_NE(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent").find("100"), std::string::npos);
    // Real time has to pass here, because a rename sent too early would travel through the socket
    // and reach the peer a little later.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Count(peer, 0xA02A), 1u);
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    // The peer counts from the start of the connection, so the free rename is the first and this
    // one the second.
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA02A));
}

TEST_F(ClickHeadInfoTest, ClosedByCloseAllUINoEventOrTickReachesIt) {
    detail->setSp(5);
    detail->setLastRecoverSpTime(kNow - 100'000);
    ASSERT_NE(Open(), nullptr);
    // The panel runs for a while first, so that the timer and the event handlers are in use when
    // it is closed.
    world.Advance(1.5f);
    ASSERT_TRUE(TimerManager::Instance()->IsRunning("DoTickTick"));
    // This closes the panel without a tap on its own close button, so the timer and handlers must
    // be released on this path too.
    world.mgr().CloseAllUI();
    world.Step(2);
    EXPECT_EQ(ClickHeadInfo::Instance(), nullptr);
    EXPECT_FALSE(TimerManager::Instance()->IsRunning("DoTickTick"));
    // Both events are raised after the panel has gone; a handler left behind would run on a
    // destroyed object.
    ClientMessage::DispatchRefreshRoleData();
    ClientMessage::DispatchRefreshMainHeroData();
    // Ten seconds cover many ticks of the count-down, had its timer survived.
    world.Advance(10.0f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ClickHeadInfoTest, WithoutTheBaseRowsTheCountDownsStayAt0LoggedOnce) {
    // This also drops the texts and the small caps the fixture loaded, so both are put back below.
    // The caps keep 5 of 8 below the maximum, so a count-down would be due.
    XmlFile::Reset();  // no Base rows at all
    for (const auto& table : LoadDataFormXML::FirstTables())
        if (table.table == "Text") { ASSERT_TRUE(LoadDataFormXML::Instance().Run(table)); }
    AddSmallCaps();
    detail->setSp(5);
    detail->setLastRecoverSpTime(kNow - 100'000);
    ClickHeadInfo* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Opening has already tried to set the count-down once. Calling again shows that the missing
    // row is logged a single time.
    panel->SetThewCutDown();
    EXPECT_EQ(ClickHeadInfo::spPerCdTime, 0);
    EXPECT_EQ(ClickHeadInfo::spAllCdTime, 0);
    EXPECT_EQ(ClickHeadInfo::egPerCdTime, 0);
    EXPECT_EQ(log.Count("\"Condition105\" is missing or not a number"), 1u);
    EXPECT_EQ(log.Count("\"Condition169\" is missing or not a number"), 1u);
    // With nothing to count, the label falls back to the text it also shows at the cap.
    EXPECT_EQ(Label("ThewInfo/TotalSpPoint"), Text("ClickHeadInfo_Time_1"));
}

TEST_F(ClickHeadInfoTest, TheCloseButtonRemovesTheTimerAndTheHandlers) {
    detail->setSp(5);
    detail->setLastRecoverSpTime(kNow - 100'000);
    ASSERT_NE(Open(), nullptr);
    world.Step();
    // The ordinary way out, through the panel's own button, must leave as little behind as being
    // closed from outside.
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "BtnClose"));
    world.Step(2);
    EXPECT_EQ(world.mgr().GetOpenUI("ClickHeadInfo"), nullptr);
    EXPECT_FALSE(TimerManager::Instance()->IsRunning("DoTickTick"));
    ClientMessage::DispatchRefreshRoleData();
    world.Advance(3.0f);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace game::click_head_info_test
