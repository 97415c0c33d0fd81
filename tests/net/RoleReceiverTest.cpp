// The role receiver against a game server, frame by frame: the road from the verification to
// the join-scene request (what the player sees, what the server receives, bytes laid out by
// hand), the refused log-in, the log-in queue, the server clock, the role detail into the models
// and its cut-off fights, stamina and energy recovery and the server's pushes, and a handler
// failing in the middle of a frame.
#include "RoleReceiverFixture.h"
#include "core/LocalStoreManager.h"

namespace game::role_receiver_test {
namespace {

using namespace roletest;

// The whole road, then ten seconds of game time on the recovery clock.
TEST_F(RoleReceiverTest, TheRoadFromVerificationToTheCityThenStaminaRisesAPointASecondWhileDue) {
    // Four stamina intervals due (and a second of the fifth), one energy interval due.
    script::DetailOptions detail;
    // Stamina starts at 4 with four whole intervals due, so it must end at 4 + 4 = 8. The extra
    // second in the clock belongs to the fifth interval and must survive as a remainder.
    detail.sp = 4;
    detail.lastRecoverSpTime = kNow - 4 * kSpMs - 1000;
    detail.energy = 0;
    // Exactly one energy interval: 0 becomes 1 and the energy clock lands on kNow with nothing
    // left over.
    detail.lastRecoverEnergyTime = kNow - kEgMs;
    script::ScriptRoad(peer, 31, 3, kNow, detail);
    GlobalData::channelId = "ch9";
    LoginUIPanel* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    game::LocalStoreManager::Instance().SetPassword("pw");

    std::vector<std::string> opened;  // panels in the order they were first seen open
    // Has to run on every frame, because a panel may open and close again between two checks of
    // the test. The find keeps a panel that stays open from being listed twice, so the list gives
    // the order of first sight.
    auto watch = [&] {
        for (const char* name : {"FadeUIPanel", "LoadingPanel"})
            if (IsOpen(name) && std::find(opened.begin(), opened.end(), name) == opened.end())
                opened.push_back(name);
    };

    // Verification: the roles and the password go to the role scene under the fade.
    ASSERT_TRUE(RoleMsgSender::ReqUserVerify(script::kAccount, "pw", "", "v"));
    // The predicate samples the panels as a side effect, so no frame of the wait goes unseen by
    // watch.
    ASSERT_TRUE(RunUntil([&] {
        watch();
        return !IsOpen("LoginUIPanel");  // the role stage's Init closes the log-in screen
    }));
    const auto& roles = Stage()->roleList;
    ASSERT_EQ(roles.size(), 2u);
    EXPECT_EQ(roles[0]->getRoleId(), 31);
    EXPECT_EQ(roles[1]->getRoleName(), "Bo");
    EXPECT_EQ(Stage()->GetPassword(), "pw");
    EXPECT_EQ(GlobalData::m_LoginType.load(), LoginType::LoginTwo);
    EXPECT_EQ(GlobalData::m_UID, script::kAccount);
    // FirstSignInEvent returns the arguments of the event and writes the number of such events
    // into its parameter.
    size_t events = 0;
    std::vector<NativeValue> event = FirstSignInEvent(events);
    EXPECT_EQ(events, 1u);
    EXPECT_EQ(event,
              (std::vector<NativeValue>{NativeValue::Text("2"), NativeValue::Text("ch9"),
                                        NativeValue::Text(script::kAccount), NativeValue::Text("40")}));

    // Log-in to the join-scene request.
    ASSERT_TRUE(RoleMsgSender::ReqRoleLogin(script::kAccount, "pw", 31, "v"));
    // 0xAB04 is the last request of the road. Once it has arrived, the earlier ones can be
    // compared without waiting for each of them.
    ASSERT_TRUE(RunUntil([&] {
        watch();
        return !Payloads(0xAB04).empty();
    }));
    EXPECT_EQ(opened, (std::vector<std::string>{"FadeUIPanel", "LoadingPanel"}));
    EXPECT_TRUE(IsOpen("LoadingPanel"));
    EXPECT_EQ(SentIds(),
              (std::vector<int32_t>{0xA001, 0xA007, 0xFF02, 0xA017, 0xA101, 0xA601, 0xA573, 0xAB04}));
    // Every request after the log-in carries the role in its head.
    EXPECT_EQ(Payloads(0xFF02).at(0), ClientHead(31, 0xFF02));
    EXPECT_EQ(Payloads(0xA017).at(0), ClientHead(31, 0xA017));
    // Past the head the bodies are tiny: 0xA101 carries the byte 4, 0xA601 the byte 0, and the
    // join an int32 and a byte, both 0.
    EXPECT_EQ(Payloads(0xA101).at(0), Cat({ClientHead(31, 0xA101), Wire().u8(4).b}));
    EXPECT_EQ(Payloads(0xA601).at(0), Cat({ClientHead(31, 0xA601), Wire().u8(0).b}));
    EXPECT_EQ(Payloads(0xA573).at(0), ClientHead(31, 0xA573));
    EXPECT_EQ(Payloads(0xAB04).at(0), Cat({ClientHead(31, 0xAB04), Wire().i32(0).u8(0).b}));
    ASSERT_NE(Client::get_reSendMessage(), nullptr);  // the join is kept for a reconnection
    EXPECT_EQ(PlayerPrefs::GetInt("CurrRoleId"), 31);
    EXPECT_TRUE(TimerRunning(RoleMsgReceiver::kSpTimer));
    EXPECT_TRUE(TimerRunning(RoleMsgReceiver::kSkillPointTimer));
    EXPECT_EQ(GlobalData::get_Instance().get_DetaTimeBetweenServeAndClient(),
              0);  // the server read our clock
    EXPECT_EQ(ShopPaymentData::get_CURRENT_VIP_LEVEL(), 3);
    // The intervals are in seconds, while the recovery clock is in milliseconds: 300 here is kSpMs
    // there, and 360 is kEgMs.
    EXPECT_EQ(
        (std::vector<int32_t>{receiver->maxSp, receiver->addSpTime, receiver->maxEg, receiver->addEgTime}),
        (std::vector<int32_t>{130, 300, 65, 360}));

    // The models.
    HeroData::HeroDic& heroes = HeroData::Instance().GetHeroDic();
    EXPECT_EQ(heroes.Count(), 2);
    EXPECT_EQ(HeroData::Instance().GetMainHeroNo(), 35000001);
    EXPECT_TRUE(heroes.ContainsKey(12));
    ASSERT_EQ(BagItemData::Instance().GetEquipDetailList().size(), 1u);
    EXPECT_EQ(BagItemData::Instance().GetEquipNOById(501), 36000001);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), 0);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDict().count(27), 1u);  // switched off, not just absent
    ASSERT_EQ(NewPveData::Instance().GetBattleDetailList().size(), 1u);
    EXPECT_EQ(NewPveData::Instance().GetBattleDetailList()[0]->getBattleNo(), 10101);
    EXPECT_EQ(NewPveData::Instance().newUnlockedPass, "10102");
    EXPECT_EQ(SoldierData::Instance().GetSoldierLevel(1), 3);
    EXPECT_EQ(SoldierData::Instance().GetSoldierLevel(2), 1);
    RoleData& role = RoleData::Instance();
    EXPECT_EQ((std::vector<int>{role.get_ExpLeftTimes1(), role.get_ExpLeftTimes6(), role.get_MoneyLeftTimes(),
                                role.get_MutualFightTimes()}),
              (std::vector<int>{1, 6, 7, 8}));
    EXPECT_FALSE(role.isFightReconnect);

    // Ten seconds of game time, the local clock moving with it.
    const auto& d = role.get_RoleDetail();
    ASSERT_NE(d, nullptr);
    // The recovery timer is already running and may have ticked before this line, so the count
    // below is relative to sp0 and not to the scripted 4.
    const int32_t sp0 = d->getSp();
    const double t0 = engine::Time::timeAsDouble();
    std::vector<int> risesAt;  // frame numbers at which stamina rose
    int32_t last = sp0;
    // The loop is bounded by game time and not by a number of frames; frame only numbers the steps
    // so that the gaps between rises can be measured.
    for (int frame = 0; engine::Time::timeAsDouble() - t0 < 10.0; ++frame) {
        world.Step();
        // The local clock has to follow game time, yet ten seconds must not make another point
        // due: the running interval is 1 s old at the start and about 11 s at the end, out of 300
        // s.
        gNow = kNow + std::llround((engine::Time::timeAsDouble() - t0) * 1000.0);
        // Compared before last is updated, so it sees the change of this frame alone. Paying out
        // all four due points in one go would fail here.
        ASSERT_LE(d->getSp() - last, 1) << "one point per tick at most";
        if (d->getSp() != last) risesAt.push_back(frame);
        last = d->getSp();
    }
    EXPECT_EQ(d->getSp(), 8) << "every due interval counted, the running one not";
    EXPECT_EQ(d->getLastRecoverSpTime(), kNow - 1000) << "the clock moved by whole intervals";
    // With single-point rises, their number must equal the points gained: from sp0 = 4 there are
    // four, from sp0 = 5 three.
    EXPECT_EQ(static_cast<int32_t>(risesAt.size()), 8 - sp0);
    // Keeps the spacing check below from passing on an empty list: at least three rises, that is
    // two gaps, have to be seen.
    EXPECT_GE(risesAt.size(), 3u);
    // Starts at the second rise, since the first may fall anywhere in the timer's period and has
    // no earlier one to be measured from.
    for (size_t i = 1; i < risesAt.size(); ++i) {
        EXPECT_GE(risesAt[i] - risesAt[i - 1], 29) << "a second between points";
    }
    EXPECT_EQ(d->getEnergy(), 1);
    EXPECT_EQ(d->getLastRecoverEnergyTime(), kNow);
}

// Three verifications on one connection. The key "frist" is removed first so that the device
// counts as new; the first reply sets it to 1, and the second, although successful, must not
// report again. An account with no role still reaches the role stage, with an empty list.
TEST_F(RoleReceiverTest, VerificationsWithNoRoleAndWithTwoReportTheFirstSignInOnceAndAFailureShowsItsText) {
    LoginUIPanel* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    PlayerPrefs::DeleteKey("frist");
    peer.OnMessage(0xA001, 0xA002, script::Verify(1, {}));
    ASSERT_TRUE(RoleMsgSender::ReqUserVerify(script::kAccount, "pw", "", "v"));
    ASSERT_TRUE(RunUntil([&] { return IsOpen("FadeUIPanel"); }));
    EXPECT_TRUE(Stage()->roleList.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("frist"), 1);

    // Scripting the same request again replaces the earlier answer, so this verification gets two
    // roles where the last one got none.
    peer.OnMessage(0xA001, 0xA002, script::Verify(1, {script::Role(31, "Ann"), script::Role(32, "Bo")}));
    ASSERT_TRUE(RoleMsgSender::ReqUserVerify(script::kAccount, "pw", "", "v"));
    ASSERT_TRUE(RunUntil([&] { return Stage()->roleList.size() == 2; }));
    size_t events = 0;
    FirstSignInEvent(events);
    EXPECT_EQ(events, 1u) << "one event per device";

    // A refused verification: the code's text, nothing else changes.
    GlobalData::m_LoginType = LoginType::LoginOne;
    // The log-in type was put back to LoginOne just before, because a successful verification sets
    // LoginTwo. Without that, a refusal that changed the type could not be told from one that left
    // it alone.
    peer.OnMessage(0xA001, 0xA002, script::Verify(20001, {}));
    ASSERT_TRUE(RoleMsgSender::ReqUserVerify(script::kAccount, "pw", "", "v"));
    // An empty text would match a label that was never filled, hence the check before the wait.
    const std::string text = XmlFile::Instance().GetServerErrorText(20001);
    ASSERT_FALSE(text.empty());
    // The tip is the sign that the refusal has been handled; only after it do the unchanged type
    // and list prove anything.
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kTip) == text; }));
    EXPECT_EQ(GlobalData::m_LoginType.load(), LoginType::LoginOne);
    EXPECT_EQ(Stage()->roleList.size(), 2u);
}

// hasClickOk starts as true, as after a press of the confirm button, and the refusal has to clear
// it. The panel is created by hand, so nothing but the reply can change the flag.
TEST_F(RoleReceiverTest, ARefusedLogInShowsItsTextAndLetsTheConfirmButtonWorkAgain) {
    auto* panel = engine::GameObject::Create("CreateSelectRolePanel")->AddComponent<CreateSelectRolePanel>();
    panel->hasClickOk = true;
    peer.OnMessage(0xA007, 0xA006, script::Login(20001, 31, 0));
    ASSERT_TRUE(RoleMsgSender::ReqRoleLogin(script::kAccount, "pw", 31, "v"));
    const std::string text = XmlFile::Instance().GetServerErrorText(20001);
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kTip) == text; }));
    EXPECT_FALSE(panel->hasClickOk);
    ASSERT_NE(RoleData::Instance().get_UserData(), nullptr);  // kept whatever its result
    EXPECT_EQ(RoleData::Instance().get_UserData()->getResult(), 20001);
    // Nothing of the role started: a later request shows nothing else went out.
    Client::SendMessageOnlyHead(0xA019);
    // Requests arrive in the order they were sent, so once this one is in, anything the refused
    // log-in had sent would stand before it in the list.
    ASSERT_TRUE(Sent(0xA019));
    EXPECT_EQ(SentIds(), (std::vector<int32_t>{0xA007, 0xA019}));
    EXPECT_FALSE(TimerManager::Instance()->IsRunning(RoleMsgReceiver::kSpTimer));
    EXPECT_FALSE(IsOpen("LoadingPanel"));
}

// The script's queue reply takes the result, the place in the queue and the flag for the end of
// the wait. The test follows one window through opening, update and end, then leaves the queue and
// enters it again on a new connection.
TEST_F(RoleReceiverTest, QueueRepliesOpenTheQueueUpdateItAndAnotherResultLeavesItSilently) {
    ASSERT_NE(OpenLogin(), nullptr);
    const char* kIndex = "UI Root/Camera/LoginQueuePanel/Info/Pos";
    Push(0xA012, script::Queue(1, 5, 0));
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kIndex) == "5"; }));
    ASSERT_NE(LoginQueuePanel::Instance(), nullptr);
    EXPECT_TRUE(IsOpen("LoginQueuePanel"));
    // The window is already open; the same label must change from 5 to 2.
    Push(0xA012, script::Queue(1, 2, 0));
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kIndex) == "2"; }));
    // The wait is over (the flag set): the window takes the reply (its polling and clock are the
    // queue window's own, tested with it).
    Push(0xA012, script::Queue(1, 0, 1));
    world.Step(2);
    EXPECT_TRUE(IsOpen("LoginQueuePanel"));
    NetDelayMgr::Instance().CloseLoadingUI();

    // Set to LoginTwo so that the return to LoginOne on leaving the queue shows.
    GlobalData::m_LoginType = LoginType::LoginTwo;
    Push(0xA012, script::Queue(20001, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return !IsOpen("LoginQueuePanel"); }));
    EXPECT_EQ(LoginQueuePanel::Instance(), nullptr);
    EXPECT_EQ(GlobalData::m_LoginType.load(), LoginType::LoginOne);
    // Two more frames give a tip the chance to appear. The same code 20001 does show its text for
    // a refused verification or log-in; here it must stay silent.
    world.Step(2);
    EXPECT_FALSE(IsOpen("SystemInfoWordTipsPanel")) << "no error text";
    // Leaving the queue closed the game connection; the server is reached again. Without a
    // queue window another result does nothing, a queued one opens the window again.
    ASSERT_TRUE(Connect());
    // Both pushes go over one connection in order, so when the 9 is on screen the 20001 before it
    // has been handled too, and has not kept the window from opening.
    Push(0xA012, script::Queue(20001, 0, 0));
    Push(0xA012, script::Queue(1, 9, 0));
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kIndex) == "9"; }));
}

// The offset is the server's time minus the local clock, which stands at kNow, and only result 1
// may change it.
TEST_F(RoleReceiverTest, TheTimeReplySetsTheOffsetAgainstTheOwnClockAndAnotherResultKeepsIt) {
    struct Case {
        int32_t result;
        int64_t currTime;
        int64_t offset;
    };
    GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(1234);
    // The cases build on each other. Result 0 leaves the 1234 set above; then the offset becomes
    // 0, 5000 and -250; result 7 carries kNow, which would give 0, and must leave -250. A refused
    // reply therefore always carries a time that would change the offset if it were used.
    for (const Case& c : {Case{0, kNow + 99, 1234}, Case{1, kNow, 0}, Case{1, kNow + 5000, 5000},
                          Case{1, kNow - 250, -250}, Case{7, kNow, -250}}) {
        Push(0xFF03, script::Time(c.result, c.currTime));
        ASSERT_TRUE(Sync());
        EXPECT_EQ(GlobalData::get_Instance().get_DetaTimeBetweenServeAndClient(), c.offset) << c.currTime;
    }
    // The system time is the local clock plus the offset, so a negative offset sets it back.
    EXPECT_EQ(GlobalData::get_Instance().GetSystemTime(), kNow - 250);
}

// Each case loads a role whose fight was cut off and compares the exact order of requests. The
// resume request 0xC017 comes before the usual ones in every state; the join 0xAB04 follows only
// for states 4 and 5.
TEST_F(RoleReceiverTest, CutOffFightsResumeFirstAndOnlyStatesFourAndFiveGoOnToTheCity) {
    struct Case {
        uint8_t state;
        bool joins;
    };
    // The progress reply says the first fight is done, so a missing join can only come from the
    // fight's state and not from the tutorial.
    peer.OnMessage(0xA573, 0xA574, script::Guide(1, script::kFirstFightDone));
    for (const Case& c : {Case{7, false}, Case{4, true}, Case{2, false}, Case{5, true}}) {
        SCOPED_TRACE(int(c.state));
        // Drops what the previous case loaded. The user record is then set again by hand, since no
        // log-in runs in this test.
        RoleMsgReceiver::ClearCacheData();
        RoleData::Instance().set_UserData(script::Login(1, 31, 0));
        // The peer keeps everything it has received over all cases, so each one remembers where
        // its own part starts and how many progress queries came earlier.
        const size_t before = peer.received().size();
        const size_t queries = Payloads(0xA573).size();
        script::DetailOptions o;
        o.state = c.state;
        testsupport::LogCapture log;
        Push(0xA018, script::Detail(o));
        ASSERT_TRUE(Sent(0xA573, queries + 1));
        ASSERT_TRUE(Sync());                  // the progress reply is in
        Client::SendMessageOnlyHead(0xA019);  // and everything sent before this has arrived
        // The marker has to be the last message received; then the list is complete for this case,
        // including the absence of a join.
        ASSERT_TRUE(
            RunUntil([&] { return !peer.received().empty() && peer.received().back().id == 0xA019; }));
        EXPECT_TRUE(RoleData::Instance().isFightReconnect);
        EXPECT_TRUE(log.Contains("断线重连。。重连类型： " + std::to_string(c.state)));
        std::vector<int32_t> ids;
        // One copy is taken for the whole loop, so its size and entries belong together even if
        // the peer receives more meanwhile.
        const auto received = peer.received();
        for (size_t i = before; i < received.size(); ++i)
            if (received[i].id != 0xFFFF) ids.push_back(received[i].id);
        // For state 4 the list is 0xC017, 0xA601, 0xA573, 0xAB04, 0xA019; for state 7 it is the
        // same without 0xAB04.
        std::vector<int32_t> expected{0xC017, 0xA601, 0xA573};
        if (c.joins) expected.push_back(0xAB04);
        expected.push_back(0xA019);
        EXPECT_EQ(ids, expected);
        // States 4 and 5 leave a join kept for resending, and perhaps a wait panel; neither may
        // reach into the next case.
        Client::CancelReSendMessage();
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    EXPECT_EQ(Payloads(0xC017).at(0), ClientHead(31, 0xC017));  // head only
}

TEST_F(RoleReceiverTest, ARoleDetailFillsTheModelsWhateverItsHeroListAndAnEmptyBagListLeavesTheChipDot) {
    // A hero of an earlier load still in the map, and an id listed twice.
    HeroData::Instance().GetHeroDic().Add(99, std::make_shared<HeroDetailRe>());
    // With items in the detail this dot is switched off, as the first test shows. Here it starts
    // at 1 so that the empty bag list can be seen to leave it alone.
    RedDotData::Instance().UpdateRedDotData(27, 1);
    RoleData::Instance().set_UserData(script::Login(1, 31, 0));
    script::DetailOptions o;
    o.withItems = false;
    auto detail = script::Detail(o);
    auto heroes = detail->getHeroList();
    auto twin = std::make_shared<HeroDetailRe>();
    twin->setHeroId(12);
    // The hero information is copied and not shared. Otherwise level 77 would also appear in the
    // original entry, and the check could not tell which of the two had won.
    auto twinInfo = std::make_shared<HeroInfoRe>(*heroes[1]->getHeroInfo());
    twinInfo->setHeroLevel(77);
    twin->setHeroInfo(twinInfo);
    heroes.push_back(twin);
    detail->setHeroList(heroes);
    // The count is raised along with the list, so the only oddity in the detail is the repeated
    // id.
    detail->setHeroCount(3);
    peer.OnMessage(0xA573, 0xA574, script::Guide(1, script::kFirstFightDone));
    testsupport::LogCapture log;
    Push(0xA018, detail);
    ASSERT_TRUE(Sent(0xAB04)) << "the log-in goes on to the city";
    HeroData::HeroDic& dic = HeroData::Instance().GetHeroDic();
    // Three entries with two different ids give two heroes, and the stale 99 is gone because the
    // load starts from an empty map.
    EXPECT_EQ(dic.Count(), 2);
    EXPECT_FALSE(dic.ContainsKey(99));
    ASSERT_NE(dic.GetByKey(12), nullptr);
    EXPECT_EQ(dic.GetByKey(12)->getHeroInfo()->getHeroLevel(), 77) << "the later entry replaces the earlier";
    EXPECT_TRUE(log.Contains("hero 12 twice"));
    EXPECT_EQ(SoldierData::Instance().GetSoldierLevel(1), 3);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), 1);
}

// What follows a role detail depends on the tutorial: with progress "1,1,1" the first fight starts
// in place of the join, and with no tutorial object the join goes out without asking for progress.
TEST_F(RoleReceiverTest,
       WithoutATutorialObjectTheRoleDetailGoesStraightToTheCityAndTheFirstFightWaitsForItsStep) {
    // Step 4 not done yet, with the tutorial driver present: the first fight starts.
    auto* main = engine::GameObject::Create("UG_Main")->AddComponent<UG_Main>();
    RoleData::Instance().set_UserData(script::Login(1, 31, 0));
    peer.OnMessage(0xA573, 0xA574, script::Guide(1, "1,1,1"));
    Push(0xA018, script::Detail({}));
    ASSERT_TRUE(RunUntil([&] { return main->firstFightStarts() == 1; }));
    EXPECT_TRUE(Payloads(0xAB04).empty());

    // No tutorial object: no progress query, the city at once.
    engine::DestroyImmediate(guide->gameObject());
    // The object was destroyed at once and not at the end of a frame, so the next detail already
    // finds no tutorial.
    ASSERT_EQ(UserGuide::Instance(), nullptr);
    RoleMsgReceiver::ClearCacheData();
    RoleData::Instance().set_UserData(script::Login(1, 31, 0));
    Push(0xA018, script::Detail({}));
    ASSERT_TRUE(Sent(0xAB04));
    // Still the one query of the first half; likewise the first fight has not been started a
    // second time.
    EXPECT_EQ(Payloads(0xA573).size(), 1u);
    EXPECT_EQ(main->firstFightStarts(), 1);
}

// Calls the tick directly, with the local clock standing at kNow, so each call is one timer tick
// and no real waiting is involved.
TEST_F(RoleReceiverTest, StaminaAndEnergyRecoverOnePointPerTickUpToTheirCaps) {
    auto* hud = engine::GameObject::Create("MainUIPanel")->AddComponent<MainUIPanel>();
    struct Case {
        const char* name;
        int32_t sp, maxSp;
        int64_t spAgo;  // ms since the last stamina point
        int32_t energy, maxEg;
        int64_t egAgo;
        int32_t addSp, addEg;  // seconds per point
        int ticks;
        int32_t wantSp, wantEnergy;
        int64_t spClockMoved, egClockMoved;
        int refreshes;
    };
    // In "ten intervals missed", twelve ticks start from 0: ten add a point and move the clock by
    // kSpMs each, the last two find only 5 ms due. In "one below the cap" the first tick gives 10
    // and the second finds both values full. The screen is refreshed on each tick that starts with
    // either value below its cap, even if no point is due: 12 and 1 times here.
    const Case cases[] = {
        {"one below the cap, exactly due", 9, 10, kSpMs, 2, 2, 0, 300, 360, 2, 10, 2, kSpMs, 0, 1},
        {"stamina at the cap, energy due", 10, 10, 10 * kSpMs, 0, 2, kEgMs, 300, 360, 1, 10, 1, 0, kEgMs, 1},
        {"both at their caps", 10, 10, 10 * kSpMs, 2, 2, 10 * kEgMs, 300, 360, 3, 10, 2, 0, 0, 0},
        {"not yet due", 3, 10, kSpMs - 1, 0, 2, kEgMs - 1, 300, 360, 1, 3, 0, 0, 0, 1},
        {"ten intervals missed", 0, 100, 10 * kSpMs + 5, 0, 2, 0, 300, 360, 12, 10, 0, 10 * kSpMs, 0, 12},
        {"above the cap stays", 15, 10, 10 * kSpMs, 5, 2, 10 * kEgMs, 300, 360, 1, 15, 5, 0, 0, 0},
        {"a zero interval adds every tick to the cap", 0, 3, 0, 0, 2, 0, 0, 0, 5, 3, 2, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record per case; at or above a cap its clock must not move, however old it is.
        auto d = std::make_shared<RoleDetailResp>();
        d->setSp(c.sp);
        d->setLastRecoverSpTime(kNow - c.spAgo);
        d->setEnergy(c.energy);
        d->setLastRecoverEnergyTime(kNow - c.egAgo);
        RoleData::Instance().set_RoleDetail(d);
        // The tick takes caps and intervals from the receiver's fields, so a case can set them
        // without a log-in. An interval of 0 is always due and leaves the clock where it is.
        receiver->maxSp = c.maxSp;
        receiver->maxEg = c.maxEg;
        receiver->addSpTime = c.addSp;
        receiver->addEgTime = c.addEg;
        // The panel counts on through all cases, so only the difference belongs to this one.
        const int before = hud->spAndEnergyUpdates();
        for (int i = 0; i < c.ticks; ++i) receiver->AutoUpdateSpAndEnergy();
        EXPECT_EQ(d->getSp(), c.wantSp);
        EXPECT_EQ(d->getEnergy(), c.wantEnergy);
        EXPECT_EQ(d->getLastRecoverSpTime(), kNow - c.spAgo + c.spClockMoved);
        EXPECT_EQ(d->getLastRecoverEnergyTime(), kNow - c.egAgo + c.egClockMoved);
        EXPECT_EQ(hud->spAndEnergyUpdates() - before, c.refreshes);
    }
}

TEST_F(RoleReceiverTest, PushesSetTheValueAndOnlyRefFlagZeroReplacesTheRecoveryClock) {
    auto d = std::make_shared<RoleDetailResp>();
    d->setSp(5);
    d->setLastRecoverSpTime(1000);
    d->setEnergy(1);
    d->setLastRecoverEnergyTime(2000);
    RoleData::Instance().set_RoleDetail(d);
    // The last argument is the flag. With 1 only the value changes, 5 to 20, and the clock stays
    // at 1000 although the push carries 7777.
    Push(0xA02C, script::SpPush(20, 7777, 1));
    Push(0xA038, script::EgPush(9, 8888, 1));
    ASSERT_TRUE(Sync());
    EXPECT_EQ((std::vector<int64_t>{d->getSp(), d->getLastRecoverSpTime(), d->getEnergy(),
                                    d->getLastRecoverEnergyTime()}),
              (std::vector<int64_t>{20, 1000, 9, 2000}));
    // The same times with flag 0 now replace both clocks. The values differ from the first round,
    // so these pushes cannot be mistaken for the earlier ones.
    Push(0xA02C, script::SpPush(21, 7777, 0));
    Push(0xA038, script::EgPush(10, 8888, 0));
    ASSERT_TRUE(Sync());
    EXPECT_EQ((std::vector<int64_t>{d->getSp(), d->getLastRecoverSpTime(), d->getEnergy(),
                                    d->getLastRecoverEnergyTime()}),
              (std::vector<int64_t>{21, 7777, 10, 8888}));
}

TEST_F(RoleReceiverTest, TheRecoveryTimerOutlivesASlowRoleDetailAndEndsAfterTheCacheClear) {
    RoleData::Instance().set_UserData(script::Login(1, 31, 0));
    receiver->SendReqCreateRole();
    // Long enough for two one-second ticks, which find no role detail. They must neither fail nor
    // end the timer, or a detail arriving late would never see its stamina recover.
    world.Advance(2.5f);  // ticks before any role detail
    EXPECT_TRUE(TimerRunning(RoleMsgReceiver::kSpTimer));
    RoleMsgReceiver::ClearCacheData();
    // Longer than one period of the timer, so at least one tick is due after the clear.
    world.Advance(1.2f);
    EXPECT_FALSE(TimerRunning(RoleMsgReceiver::kSpTimer));
}

TEST_F(RoleReceiverTest, AHandlerFailingMidFrameLeavesTheNextMessageOfThatFrameHandled) {
    // The precondition of the failure: with no role detail stored, the stamina push has nothing to
    // write to.
    ASSERT_EQ(RoleData::Instance().get_RoleDetail(), nullptr);
    testsupport::LogCapture log;
    // Both frames in one write, delivered in the same frame: the stamina push fails (no role
    // detail), the time reply behind it still sets the clock.
    Bytes both =
        Cat({peer.Frame(0xA02C, script::SpPush(3, 0, 0)), peer.Frame(0xFF03, script::Time(1, kNow + 42))});
    peer.SendRaw(both);
    auto deadline = std::chrono::steady_clock::now() + 5s;
    // Waits without stepping the world. A frame run here could deliver the first message alone,
    // and the two would no longer share a frame.
    while (Client::NetMessageDispather().PendingCount() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(Client::NetMessageDispather().PendingCount(), 2u);
    world.Step();
    EXPECT_TRUE(log.Contains("Handler of message " + std::to_string(0xA02C) + " failed"));
    // The time reply carried kNow + 42 against a local clock at kNow, so 42 shows that it was
    // handled after the failure.
    EXPECT_EQ(GlobalData::get_Instance().get_DetaTimeBetweenServeAndClient(), 42);
}

TEST_F(RoleReceiverTest, OnTheAppStoreChannelTheRoleDetailHandsTheUserRecordToThePaymentComponent) {
    GlobalData::get_Instance().ChannelName = "appstore";
    GlobalData::appstorereceipturl = "https://receipt.example/verify";
    // The game id is global and outlives the test, so its value is kept and put back once the
    // native calls have been collected.
    const int32_t savedGameId = GlobalConfig::GAME_ID;
    GlobalConfig::GAME_ID = 40;
    std::vector<PaymentConfigData> rows(1);
    VeskoPluginsUtils::get_getInstance().InitAppStorePay(&rows);  // the payment component exists

    // The first sign-in reports channel "0" on this channel.
    ASSERT_NE(OpenLogin(), nullptr);
    peer.OnMessage(0xA001, 0xA002, script::Verify(1, {}));
    ASSERT_TRUE(RoleMsgSender::ReqUserVerify(script::kAccount, "pw", "", "v"));
    ASSERT_TRUE(RunUntil([&] { return IsOpen("FadeUIPanel"); }));
    size_t events = 0;
    // Argument 1 of the event is the channel; in the first test the same place holds "ch9".
    EXPECT_EQ(FirstSignInEvent(events).at(1), NativeValue::Text("0"));

    RoleData::Instance().set_UserData(script::Login(1, 31, 0));
    peer.OnMessage(0xA573, 0xA574, script::Guide(1, script::kFirstFightDone));
    Push(0xA018, script::Detail({}));
    ASSERT_TRUE(Sent(0xAB04));
    auto calls = native::NativeSide::Instance().CallsOf("U3D_InitAppStoreUserInfo");
    GlobalConfig::GAME_ID = savedGameId;
    ASSERT_EQ(calls.size(), 1u);
    // Compared as one text, so the order of the keys and the quotes around the numbers count as
    // well. The gameid and httpurl are the values set at the top of the test.
    EXPECT_EQ(calls[0].args, (std::vector<NativeValue>{NativeValue::Text(
                                 R"({"useraccount":"acc","accountid":"9001","username":"Ann","serverid":"7",)"
                                 R"("gameid":"40","httpurl":"https://receipt.example/verify"})")}));
}

TEST_F(RoleReceiverTest,
       ARoleInformationReplyReplacesTheStoredOneAndRaisesTheRefreshAndAFailureShowsItsText) {
    int refreshes = 0;
    // The handler is kept in a variable because the same one is needed to remove it at the end. It
    // refers to the local counter, so it must not stay registered after the test returns.
    ClientMessage::UpdateRoleDataHandler onRefresh(this, [&] { ++refreshes; });
    ClientMessage::add_UpdateRoleDataEvent(onRefresh);
    auto info = script::Detail({})->getRoleInfo();
    info->setMoneyLeftTimes(3);
    info->setExpLeftTimes2(9);
    Push(0xA020, info);
    ASSERT_TRUE(RunUntil([&] { return RoleData::Instance().get_RoleInfoResp() != nullptr; }));
    EXPECT_EQ(RoleData::Instance().get_MoneyLeftTimes(), 3);
    EXPECT_EQ(RoleData::Instance().get_ExpLeftTimes2(), 9);
    EXPECT_EQ(refreshes, 1);

    auto refused = std::make_shared<QueryRoleInfoResp>();
    refused->setResult(20001);
    Push(0xA020, refused);
    const std::string text = XmlFile::Instance().GetServerErrorText(20001);
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kTip) == text; }));
    // The refused reply has no counters of its own; the 3 shows that the earlier record was kept
    // and not replaced by an empty one.
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getMoneyLeftTimes(), 3);
    EXPECT_EQ(refreshes, 1);
    ClientMessage::remove_UpdateRoleDataEvent(onRefresh);
}

}  // namespace
}  // namespace game::role_receiver_test
