// The escort against a game server on 127.0.0.1 in the client as shipped: its requests as laid on
// the wire; the help dialog's time limit on the test clock; the answers of a friend; the robbery
// notices and outcomes by their tables; the end on and off the map; and an escort played on the
// loaded map from the query to the reward.
#include "city/SceneData.h"
#include "features/worldmap/EscortPanels.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "model/RoleData.h"
#include "net/records/EscortRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/EscortScripts.h"
#include "ui/PackagePanels.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest::escort_peer_test {
namespace {

namespace es = peers::escort;

// A plain pointer, unlike kEscortRoot, so it has to be wrapped in std::string before + can join it
// with a literal.
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
const std::string kEscortRoot = "UI Root/Camera/EscortPanel/RealPanel/Content/";

// The role info, the scene flags and the escorting flag are shared by the whole process, so each
// test sets them at its start and clears what it may have left at its end. The base fixture is set
// up first and torn down last, because the steps between rely on its client still running.
class EscortPeerTest : public WorldMapPeerTest {
protected:
    void SetUp() override {
        WorldMapPeerTest::SetUp();
        auto info = std::make_shared<QueryRoleInfoResp>();
        // The later sums start from these: 1000 + 800 silver gives 1800, 500 - 10 coin gives 490,
        // and an escort ended on the map lowers 3 to 2.
        info->setMoney(1000);
        info->setCoin(500);
        info->setBiaoCheTimes(3);
        RoleData::Instance().set_RoleInfoResp(info);
        SceneData& scene = SceneData::Instance();
        scene.isHelpEscorting = scene.isHelpEscortFight = false;
        scene.escortFightEndTips.clear();
        WorldMapSelfMoveController::SetEscorting(false);
    }
    void TearDown() override {
        // The dialog test stops the clock with a scale of 0, and a failed ASSERT there would leave
        // it stopped for the tests that follow.
        engine::Time::set_timeScale(1.0f);
        UIMgr::Instance()->CloseUI(EscortPanel::kPanelName);
        UIMgr::Instance()->CloseUI(WorldMapEscortInfoPanel::kPanelName);
        WorldMapSelfMoveController::SetEscorting(false);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        WorldMapPeerTest::TearDown();
    }
    // Valid only while a role info is set, which is the case between SetUp and TearDown.
    const QueryRoleInfoResp& Info() const { return *RoleData::Instance().get_RoleInfoResp(); }
    std::string DialogText() const { return world.LabelText(std::string(kDialog) + "LabelContent"); }
    bool DialogOpen() const { return UIMgr::Instance()->GetOpenUI("SystemInfoPanel") != nullptr; }
    // The own role cached at (4, 6) with that status and cart, on the loaded map.
    WorldMapMain* OnTheMap(uint8_t status = 0, uint8_t cart = 0) {
        auto own = wm::Role(kOwnId, "Ann", 30000001, 4, 6, status);
        own->setBiaocheType(cart);
        // The role is cached before the map is entered, so the map finds it there with its status
        // and cart when it loads.
        WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), own);
        return EnterMap();
    }
    std::shared_ptr<MapRolePointRe> Own() const { return WorldMapData::Instance().GetRoleCache(kOwnId); }
    WorldMapSelfMoveController* Walker() const {
        // Null as long as the scene has no such object, so tests that use the walker enter the map
        // first.
        engine::GameObject* self = world.FindAny("self_31");
        return self ? self->GetComponent<WorldMapSelfMoveController>() : nullptr;
    }
    // Pushes and waits until the client has handled it.
    bool Handled(int32_t id, std::shared_ptr<MessageBody> record) {
        Push(id, std::move(record));
        return Sync();
    }
};

TEST_F(EscortPeerTest, TheEscortRequestsGoOutAsLaidOnTheWire) {
    SceneMsgSender::QueryEscort();
    SceneMsgSender::RefreshEscort();
    SceneMsgSender::StartEscort();
    SceneMsgSender::ReqEndEscort();
    SceneMsgSender::BuyOrangeEscort();
    SceneMsgSender::ReqEscortHelp(7);
    SceneMsgSender::ExecEscortHelpReq(9, false);
    SceneMsgSender::ExecEscortHelpReq(9, true);
    SceneMsgSender::CheckOtherEscort(0x0102);
    // The last of the nine requests. They arrive in the order sent, so once it is in, the others
    // are too.
    ASSERT_TRUE(Sent(0xAC28));
    // The first list only chooses which ids to look at; the result keeps the order and the repeats
    // of arrival. That is why 0xAC1E is named once and comes back twice.
    EXPECT_EQ(Received({0xAC25, 0xAC1A, 0xAC23, 0xAC20, 0xAC2D, 0xAC1C, 0xAC1E, 0xAC28}),
              (std::vector<int32_t>{0xAC25, 0xAC1A, 0xAC23, 0xAC20, 0xAC2D, 0xAC1C, 0xAC1E, 0xAC1E, 0xAC28}));
    // The whole payload equals the head, which shows that these five carry no body.
    for (int32_t id : {0xAC25, 0xAC1A, 0xAC23, 0xAC20, 0xAC2D})
        EXPECT_EQ(Payloads(id)[0], ClientHead(kOwnId, id)) << std::hex << id << ": the head alone";
    EXPECT_EQ(Payloads(0xAC1C)[0], Cat({ClientHead(kOwnId, 0xAC1C), {0x00, 0x00, 0x00, 0x07}}));
    // The role id takes four bytes, highest first, and then one byte holds the answer: 1 for yes
    // and 2 for no, never 0.
    EXPECT_EQ(Payloads(0xAC1E)[0], Cat({ClientHead(kOwnId, 0xAC1E), {0x00, 0x00, 0x00, 0x09, 0x02}}));
    EXPECT_EQ(Payloads(0xAC1E)[1], Cat({ClientHead(kOwnId, 0xAC1E), {0x00, 0x00, 0x00, 0x09, 0x01}}));
    // An id of two different bytes, so that a wrong byte order would show: 0x0102 goes out as 00
    // 00 01 02.
    EXPECT_EQ(Payloads(0xAC28)[0], Cat({ClientHead(kOwnId, 0xAC28), {0x00, 0x00, 0x01, 0x02}}));
}

// The dialog's time is the game clock: set back to 0 and held there, the dialog's opening time is
// put 60.0 s and 60.1 s before it.
TEST_F(EscortPeerTest, AnAgreementIsSentUpToSixtySecondsAfterTheDialogOpenedARefusalAtAnyTime) {
    XmlFile& xml = XmlFile::Instance();
    struct Case {
        float openedAgo;
        bool agree;
        bool sent;
    };
    // Counts the answers that should have gone out so far: 1 after the first case, still 1 after
    // the second, 2 after the third. Sent waits for exactly that many.
    size_t answers = 0;
    // The limit includes its end: 60.0 s still sends the agreement, 60.1 s does not. A refusal
    // goes out even after 600 s.
    for (const Case& c : {Case{60.0f, true, true}, Case{60.1f, true, false}, Case{600.0f, false, true}}) {
        SCOPED_TRACE(c.openedAgo);
        ASSERT_TRUE(Handled(0xAC2A, es::HelpAsked(9, "Bob", 300)));
        ASSERT_TRUE(DialogOpen());
        EXPECT_EQ(DialogText(), xml.GetText("escort_help_req", {"Bob", "300"}));
        EXPECT_EQ(world.LabelText(std::string(kDialog) + "ButtonEnter/Label"), xml.GetFixedText("FriendsPanel_6"));
        EXPECT_EQ(world.LabelText(std::string(kDialog) + "ButtonCancel/Label"), xml.GetFixedText("FriendsPanel_7"));
        // Done after the dialog has opened, since opening it sets the time overwritten below. With
        // the clock held at 0, an opening time of -60 gives exactly 60 s; a running clock would
        // push the first case over the limit.
        engine::Time::Reset();
        engine::Time::set_timeScale(0.0f);
        world.Step();
        ASSERT_EQ(engine::Time::time(), 0.0f);
        SceneMsgReceiver::escortHelpReqTime = -c.openedAgo;
        ASSERT_TRUE(world.Tap(std::string(kDialog) + (c.agree ? "ButtonEnter" : "ButtonCancel")));
        if (c.sent) {
            ASSERT_TRUE(Sent(0xAC1E, ++answers));
            EXPECT_EQ(Payloads(0xAC1E).back(), Cat({ClientHead(kOwnId, 0xAC1E), {0x00, 0x00, 0x00, 0x09, uint8_t(c.agree ? 1 : 2)}}));
        } else {
            ASSERT_TRUE(RunUntil([&] { return world.LabelText(kWordTip) == xml.GetText("escort_help_req_timeout"); }));
            // The timeout tip alone does not prove that nothing was sent. After a round trip to
            // the server, an answer still on its way would have been counted.
            ASSERT_TRUE(Sync());
            EXPECT_EQ(Count(0xAC1E), answers) << "nothing sent";
        }
        // The next case needs a running clock again to open its dialog.
        engine::Time::set_timeScale(1.0f);
    }
    // The help accepted marks the own role until the next escort end.
    ASSERT_TRUE(Handled(0xAC1F, es::HelpExecuted(1, 0)));
    // An answer whose second value is 0 does not mark the role as helping; the same answer with 9
    // does.
    EXPECT_FALSE(SceneData::Instance().isHelpEscorting);
    ASSERT_TRUE(Handled(0xAC1F, es::HelpExecuted(1, 9)));
    EXPECT_TRUE(SceneData::Instance().isHelpEscorting);
    ASSERT_TRUE(Handled(0xAC21, es::Ended(20001, "", 0)));
    EXPECT_FALSE(SceneData::Instance().isHelpEscorting) << "cleared before the result is looked at";
}

TEST_F(EscortPeerTest, AFriendsAgreementStartsTheEscortAtOnceARefusalOnlyTells) {
    XmlFile& xml = XmlFile::Instance();
    // The third value is the friend's answer, coded as in the outgoing reply: 2 refuses, 1 agrees.
    ASSERT_TRUE(Handled(0xAC1D, es::HelpAnswer(9, "Bob", 2, 300)));
    EXPECT_EQ(DialogText(), xml.GetText("escort_help_req_refuse", {"Bob"}));
    // Handled has already waited for the client, so a start request caused by the refusal would be
    // in this count.
    EXPECT_EQ(Count(0xAC23), 0u);
    ASSERT_TRUE(Handled(0xAC1D, es::HelpAnswer(9, "Bob", 1, 300)));
    EXPECT_EQ(DialogText(), xml.GetText("escort_help_req_agree", {"Bob", "300"}));
    EXPECT_EQ(world.LabelText(std::string(kDialog) + "ButtonEnter/Label"), xml.GetFixedText("Common_Ok"));
    // Nobody has tapped the dialog at this point: the agreement itself sends the start.
    ASSERT_TRUE(Sent(0xAC23));
    EXPECT_EQ(Payloads(0xAC23)[0], ClientHead(kOwnId, 0xAC23));
}

TEST_F(EscortPeerTest, RobberyNoticesShowTheirTextByPart) {
    XmlFile& xml = XmlFile::Instance();
    ASSERT_NE(OnTheMap(4, 3), nullptr);
    struct Case {
        uint8_t part;
        const char* friendName;
        std::string text;
        uint8_t status;  // the own status after it
    };
    // Part 1 sets the own status to 5, with the text depending on whether a friend is named. Part
    // 2 leaves the status at 4, and a part without a text of its own, such as 7, shows an empty
    // one.
    const Case cases[] = {
        {1, "", xml.GetText("escort_fight_2", {"Cid"}), 5},
        {1, "Bob", xml.GetText("escort_fight_3", {"Cid", "Bob"}), 5},
        {2, "Bob", xml.GetText("escort_fight_4", {"Bob", "Cid"}), 4},
        {7, "Bob", "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set anew each time, or the 5 from a part 1 notice would still stand when part 2 is
        // checked.
        SceneMsgReceiver::SetOwnStatus(4);
        ASSERT_TRUE(Handled(0xAC27, es::Robbery(c.part, "Cid", c.friendName)));
        EXPECT_EQ(world.LabelText(kTipLabel), c.text);
        EXPECT_EQ(Own()->getStatus(), c.status);
        EXPECT_EQ(Own()->getBiaocheType(), 3) << "the cart kind kept";
        world.Advance(3.2f);
        EXPECT_EQ(UIMgr::Instance()->GetOpenUI("SystemInfoTipsPanel"), nullptr) << "closed after 3 s";
    }
    // Part 3: the robber asks to enter the fight; the tip stays.
    ASSERT_TRUE(Handled(0xAC27, es::Robbery(3, "Cid", "")));
    EXPECT_EQ(world.LabelText(kTipLabel), xml.GetText("escort_fight_1", {"Cid"}));
    ASSERT_TRUE(Sent(0xAC19));
    // The answer to part 3 carries the robber's name after the head, as a string and not as an id.
    EXPECT_EQ(Payloads(0xAC19)[0], Cat({ClientHead(kOwnId, 0xAC19), Wire().str("Cid").b}));
    world.Advance(4.0f);
    EXPECT_NE(UIMgr::Instance()->GetOpenUI("SystemInfoTipsPanel"), nullptr);
    // Five notices have been handled on this map, the one with the unknown part included, and the
    // bound is one stop for each.
    EXPECT_GE(Walker()->GetStopCount(), 5);
}

TEST_F(EscortPeerTest, ARobberyNoticeOffTheMapSkipsTheMapStepsAndStillShowsItsText) {
    testsupport::LogCapture log;
    // No map has been entered, so there is no walker to stop. The notice has to get past that and
    // still reach the tip.
    ASSERT_TRUE(Handled(0xAC27, es::Robbery(1, "Cid", "")));
    EXPECT_TRUE(log.Contains("off the world map"));
    EXPECT_EQ(world.LabelText(kTipLabel), XmlFile::Instance().GetText("escort_fight_2", {"Cid"}));
}

TEST_F(EscortPeerTest, RobberyOutcomesAreStoredOrShownWithTheWalkResumed) {
    XmlFile& xml = XmlFile::Instance();
    ASSERT_NE(OnTheMap(5, 3), nullptr);
    // An escort under way to a far point (the walk each resumed case continues).
    Walker()->StartEscort({{300, 0, 80}}, 8);
    Walker()->StopPath(false, false);
    struct Case {
        uint8_t outcome, part;
        const char* friendName;
        std::string text;
        bool dialog;
        bool helpFight;
        int32_t silverAdded;
    };
    // A dialog comes only for part 1 with a friend named; the other cases store their text, even
    // an empty one. Part 2 marks the helper's fight, and only outcome 2 with part 3 pays the
    // silver.
    const Case cases[] = {
        {1, 1, "", xml.GetText("escort_fight_5", {"Cid", "70"}), false, false, 0},
        {1, 1, "Bob", xml.GetText("escort_fight_6", {"Bob", "Cid", "70"}), true, false, 0},
        {1, 2, "Bob", xml.GetText("escort_fight_7", {"Bob", "Cid", "70"}), false, true, 0},
        {1, 3, "", "", false, false, 0},  // outside a battle: an empty text
        {2, 1, "", xml.GetText("escort_fight_9"), false, false, 0},
        {2, 1, "Bob", xml.GetText("escort_fight_10", {"Bob"}), true, false, 0},
        {2, 2, "Bob", xml.GetText("escort_fight_11", {"Bob"}), false, true, 0},
        {2, 3, "", xml.GetText("escort_fight_8", {"Cid", "70"}), false, false, 70},
        {3, 1, "", "", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outcome) + "/" + std::to_string(c.part) + "/" + c.friendName);
        SceneData& scene = SceneData::Instance();
        // A marker that no case produces. It tells a text left alone, as in the dialog cases, from
        // one overwritten with an empty string.
        scene.escortFightEndTips = "before";
        scene.isHelpEscortFight = false;
        // A dialog left from the case before would make DialogOpen true for a case that shows
        // none.
        UIMgr::Instance()->CloseUI("SystemInfoPanel");
        SceneMsgReceiver::SetOwnStatus(5);
        Walker()->StopPath(false, false);
        // Read before the record is handled and kept as a plain number, since the handler changes
        // the role info itself.
        const int32_t money = Info().getMoney();
        ASSERT_TRUE(Handled(0xAC2B, es::RobberyEnd(c.part, c.outcome, "Cid", c.friendName, 70)));
        if (c.dialog) {
            EXPECT_EQ(DialogText(), c.text);
            EXPECT_EQ(scene.escortFightEndTips, "before") << "left as it was";
            EXPECT_EQ(Own()->getStatus(), 4);
            EXPECT_TRUE(Walker()->IsWalking()) << "the escort walks on";
        } else {
            EXPECT_FALSE(DialogOpen());
            // Without a dialog the text is only stored, the status stays 5 and the walk stays
            // stopped.
            EXPECT_EQ(scene.escortFightEndTips, c.text);
            EXPECT_EQ(Own()->getStatus(), 5);
            EXPECT_FALSE(Walker()->IsWalking());
        }
        EXPECT_EQ(scene.isHelpEscortFight, c.helpFight);
        EXPECT_EQ(Info().getMoney(), money + c.silverAdded);
    }
}

TEST_F(EscortPeerTest, AnEndOffTheMapPaysAndShowsTheRewardWithoutLoweringTheEscortsLeft) {
    ASSERT_TRUE(Handled(0xAC21, es::Ended(1, "Ann", 800)));
    EXPECT_EQ(Info().getMoney(), 1800);
    // The silver is paid as on the map, but the count of escorts stays at 3; the test of a whole
    // escort sees it fall to 2.
    EXPECT_EQ(Info().getBiaoCheTimes(), 3);
    ASSERT_NE(PackageGainPanel::get_Instance(), nullptr);
}

TEST_F(EscortPeerTest, AnEscortOnTheMapFromTheQueryToTheReward) {
    XmlFile& xml = XmlFile::Instance();
    ASSERT_NE(OnTheMap(), nullptr);
    // The answers are laid ready before the window opens, because opening it already sends the
    // query. Each line pairs a request id with the id and record sent back.
    peer.OnMessage(0xAC25, 0xAC26, es::State(1, 0, 1, 2, 3, 2));
    peer.OnMessage(0xAC1A, 0xAC1B, es::Rerolled(1, 3, 2, -10, 1, 0));
    peer.OnMessage(0xAC23, 0xAC24, es::Started(1, 3));
    peer.OnMessage(0xAC20, 0xAC21, es::Ended(1, "Ann", 800));

    // The window opens and asks; a re-roll pays its price.
    ASSERT_NE(UIMgr::Instance()->OpenUI(EscortPanel::kPanelName), nullptr);
    // The labels are filled only by the answer to the query, so the test waits for one of them to
    // hold text before it reads the rest.
    ASSERT_TRUE(RunUntil([&] { return !world.LabelText(kEscortRoot + "Bottom/RobNum/Value").empty(); }));
    EXPECT_TRUE(world.IsVisible(kEscortRoot + "Top/CurType/2"));
    EXPECT_EQ(world.LabelText(kEscortRoot + "Bottom/EscortNum/Value"), "3");
    EXPECT_EQ(world.LabelText(kEscortRoot + "Center/Cost/Num"), "0") << "a free re-roll left";
    ASSERT_TRUE(world.Tap(kEscortRoot + "Center/ButtonRefresh"));
    ASSERT_TRUE(RunUntil([&] { return world.IsVisible(kEscortRoot + "Top/CurType/3"); }));
    // The re-roll takes its 10 from the coin, 500 - 10 = 490, and leaves the silver alone, which
    // is why the final sum is a round 1800.
    EXPECT_EQ(Info().getCoin(), 490);
    EXPECT_EQ(world.LabelText(kEscortRoot + "Center/Cost/Num"), "20") << "(1 paid + 1) x 10";

    // The start closes the window; the own role escorts cart 3 and walks.
    ASSERT_TRUE(world.Tap(kEscortRoot + "Bottom/BtnStart"));
    // The window closes only on the answer to the start, so the role's new status can be read as
    // soon as it is gone.
    ASSERT_TRUE(RunUntil([] { return EscortPanel::Instance() == nullptr; }));
    EXPECT_EQ(Own()->getStatus(), 4);
    EXPECT_EQ(Own()->getBiaocheType(), 3);
    EXPECT_TRUE(Walker()->IsWalking());
    EXPECT_TRUE(WorldMapSelfMoveController::IsEscorting());
    EXPECT_EQ(WorldMapMain::Instance()->GetEscortCart(), 3);

    // Robbed: status 5, the walk stops, the tip closes after 3 s.
    ASSERT_TRUE(Handled(0xAC27, es::Robbery(1, "Cid", "Bob")));
    EXPECT_EQ(Own()->getStatus(), 5);
    EXPECT_FALSE(Walker()->IsWalking());
    EXPECT_EQ(world.LabelText(kTipLabel), xml.GetText("escort_fight_3", {"Cid", "Bob"}));
    world.Advance(3.2f);
    EXPECT_EQ(UIMgr::Instance()->GetOpenUI("SystemInfoTipsPanel"), nullptr);

    // The friend fought it off: the dialog, status 4, the walk resumed.
    ASSERT_TRUE(Handled(0xAC2B, es::RobberyEnd(1, 1, "Cid", "Bob", 0)));
    EXPECT_EQ(DialogText(), xml.GetText("escort_fight_6", {"Bob", "Cid", "0"}));
    EXPECT_EQ(Own()->getStatus(), 4);
    EXPECT_TRUE(Walker()->IsWalking());
    // Closed by hand, as the dialog does not go away with time the way the tip does.
    UIMgr::Instance()->CloseUI("SystemInfoPanel");

    // The end at the route's end: the silver, one escort fewer, status 0, the reward window.
    SceneMsgSender::ReqEndEscort();
    ASSERT_TRUE(RunUntil([] { return PackageGainPanel::get_Instance() != nullptr; }));
    EXPECT_EQ(Info().getMoney(), 1800);
    EXPECT_EQ(Info().getBiaoCheTimes(), 2);
    EXPECT_EQ(Own()->getStatus(), 0);
    EXPECT_EQ(Own()->getBiaocheType(), 0);
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/Title"), xml.GetText("escort_reward_title"));
    // Each request went out exactly once and in this order, so neither the robbery nor the resumed
    // walk sent a second start.
    EXPECT_EQ(Received({0xAC25, 0xAC1A, 0xAC23, 0xAC20}), (std::vector<int32_t>{0xAC25, 0xAC1A, 0xAC23, 0xAC20}));
}

TEST_F(EscortPeerTest, AnotherPlayersCartShowsItsRobButtonAndFriend) {
    auto cart = std::make_shared<BiaocheQueryOtherResp>();
    cart->setResult(1);
    cart->setOtherRoleId(50);
    cart->setOtherRoleName("Fen");
    // With no robberies left the button shows its grey label, and a helper id of 0 makes the
    // friend line read "none".
    cart->setOtherRoleLeftJiebiaoNum(0);
    cart->setHelpRoleId(0);
    ASSERT_TRUE(Handled(0xAC29, cart));
    ASSERT_NE(UIMgr::Instance()->GetOpenUI(WorldMapEscortInfoPanel::kPanelName), nullptr);
    const std::string root = "UI Root/Camera/WorldMapEscortInfoPanel/RealPanel/";
    // The record's level was never set, so it shows as 0.
    EXPECT_EQ(world.LabelText(root + "Top/Name"), "Fen " + XmlFile::Instance().GetText("level", {"0"}));
    EXPECT_TRUE(world.IsVisible(root + "ButtonOk/GrayLabel"));
    EXPECT_EQ(world.LabelText(root + "Bottom/Friend/Value"), XmlFile::Instance().GetText("none"));
}

}  // namespace
}  // namespace game::worldmaptest::escort_peer_test
