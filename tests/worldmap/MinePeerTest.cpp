// The mines against a game server on 127.0.0.1 in the client as shipped: the requests as laid on
// the wire; the own-mine push by its id list, lists and the windows; the map's mines pushed; the
// invitation texts; the help in two steps through the hero line-up to the detail; rewards; the
// occupier inspection; the detail of the mine last fought for, held or gone.
#include "features/hero/NewHerosUIPanel.h"
#include "features/worldmap/MineCheckPanel.h"
#include "features/worldmap/MinePanels.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "model/MineRobData.h"
#include "net/records/MineRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/MineScripts.h"
#include "platform/widgets/UILabel.h"
#include "ui/PackagePanels.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest::mine_peer_test {
namespace {

namespace mn = peers::mine;

// Fixture for the tests that drive the mine windows and caches through scripted records. A test
// pushes a record or scripts a reply, waits for the client to take it in, then compares the cache
// in MineRobData, the open windows and the bytes the server received. MineRobData and RoleData are
// singletons, so what one test leaves there would reach the next.
class MinePeerTest : public WorldMapPeerTest {
protected:
    // The base set-up runs first because the rest works on a client that is already up. The 500
    // coins are the start value for the purchase test, where a change of -20 must leave 480.
    void SetUp() override {
        WorldMapPeerTest::SetUp();
        MineRobData::Clear();
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setCoin(500);
        RoleData::Instance().set_RoleInfoResp(info);
    }
    // The windows close before their data is cleared, so no open window is left reading an emptied
    // cache. The base tear-down comes last, as CloseDetail still steps the world.
    void TearDown() override {
        UIMgr::Instance()->CloseUI(MineCheckPanel::kPanelName);
        CloseDetail();
        MineRobData::Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        WorldMapPeerTest::TearDown();
    }
    // The overview opened by name, its start run (on the map: from the caches).
    MineCheckPanel* OpenOverview() {
        UIMgr::Instance()->OpenUI(MineCheckPanel::kPanelName);
        // The step lets the panel's start run, so the lists of the returned instance can be read
        // straight away. A null return means the panel did not open, which the callers assert.
        world.Step();
        return MineCheckPanel::Instance();
    }
    void CloseDetail() {
        UIMgr::Instance()->CloseUI(MineDetailPanel::kPanelName);
        world.Step();
    }
    // Returns void because ASSERT_NE needs a void function. A failed assertion leaves this helper
    // alone, and the calling test goes on.
    static void OpenDetail(const std::shared_ptr<MineInfoRe>& mine) {
        MineDetailPanel* detail = MineDetailPanel::Open();
        ASSERT_NE(detail, nullptr);
        detail->InitIsMinging(mine);
    }
    // A label's text, shown or not.
    std::string Text(const std::string& path) const {
        // An absent object or one without a label gives an empty string, the same as an empty
        // label. Compare against a non-empty text, or a mistyped path passes unnoticed.
        engine::GameObject* go = world.FindAny("UI Root/Camera/" + path);
        auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
    WorldMapMain* OnTheMap() {
        // The own role must be in the cache before the map is entered, since entering draws from
        // the cached data.
        WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Ann", 30000001, 4, 6));
        return EnterMap();
    }
    // Pushes one record and returns the result of Sync. Wrap the call in ASSERT_TRUE, so that the
    // state is not looked at when the record was not taken in.
    bool Handled(int32_t id, std::shared_ptr<MessageBody> record) {
        Push(id, std::move(record));
        return Sync();
    }
    // The occupation runs from 1000 to 2000 ms, long past by the client's clock. That suits tests
    // of lists and ids. Where the overview is open and must keep a mine, take a running one, or it
    // moves to the rewards.
    static std::shared_ptr<MineInfoRe> Mine(int32_t id, int32_t point = 1) {
        return mn::Held(id, point, 1, kOwnId, "Ann", 1000, 2000, {11});
    }
    // Keeps order and duplicates, so comparing the result also checks where an added mine was
    // placed and that none is listed twice.
    static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<MineInfoRe>>& list) {
        std::vector<int32_t> ids;
        for (const auto& m : list) ids.push_back(m->getMineId());
        return ids;
    }
    static std::shared_ptr<StartFightPosInfo> Pos(int32_t roleId, int32_t heroId, uint8_t at) {
        auto p = std::make_shared<StartFightPosInfo>();
        p->setRoleId(roleId);
        p->setHeroId(heroId);
        p->setDeployPos(at);
        return p;
    }
};

TEST_F(MinePeerTest, TheMineRequestsGoOutAsLaidOnTheWire) {
    // The first step of a help: true asks for the check alone and carries no positions. The second
    // step, with false, brings the chosen line-up.
    SceneMsgSender::AgreeMineHelp(true, 5, 9, nullptr);
    const SceneMsgSender::PosList two = {Pos(31, 11, 1), Pos(31, 12, 2)};
    SceneMsgSender::AgreeMineHelp(false, 5, 9, &two);
    SceneMsgSender::ChangeMineDeploy(5, 31, &two);
    SceneMsgSender::QueryMineDetail(5);
    SceneMsgSender::GetMinePrize(5, 2);
    SceneMsgSender::QueryMineHero(5, 9, 40);
    SceneMsgSender::DropMine(5, 31);
    SceneMsgSender::InviteMineHelp(5, 0);
    // These five requests take no arguments, so their functions share one type and can be called
    // through one pointer.
    for (auto* head : {&SceneMsgSender::QuerySelfMine, &SceneMsgSender::QueryCollectMine, &SceneMsgSender::QueryLootMine,
                       &SceneMsgSender::BuyMineNum, &SceneMsgSender::LookMineLog})
        head();
    // The log request went out last. Once it has arrived, the earlier ones on the same connection
    // have too, and the payloads below can be indexed.
    ASSERT_TRUE(Sent(0xB229));
    // A count of 2, then nine bytes a position: role 31 (0x1F), hero 11 or 12 (0x0B, 0x0C) and one
    // byte for the place. That makes 4 + 9 + 9 = 22 bytes, big-endian.
    const Bytes positions = {0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x0B, 0x01,
                             0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x0C, 0x02};
    const auto agree = Payloads(0xB221);
    ASSERT_EQ(agree.size(), 2u);
    // True is written as 0, followed by mine 5 and role 9. The last four bytes are a zero count: a
    // null list is still sent as an empty one, never left out.
    EXPECT_EQ(agree[0], Cat({ClientHead(kOwnId, 0xB221),
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00}}));
    // False is written as 1, and the positions follow the same three numbers.
    EXPECT_EQ(agree[1], Cat({ClientHead(kOwnId, 0xB221), {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x09},
                             positions}));
    EXPECT_EQ(Payloads(0xB223)[0],
              Cat({ClientHead(kOwnId, 0xB223), {0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x1F}, positions}));
    EXPECT_EQ(Payloads(0xB205)[0], Cat({ClientHead(kOwnId, 0xB205), {0x00, 0x00, 0x00, 0x05}}));
    EXPECT_EQ(Payloads(0xB211)[0], Cat({ClientHead(kOwnId, 0xB211), {0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x02}}));
    // Mine 5, occupier 9 and the helper looked at, 40 (0x28).
    EXPECT_EQ(Payloads(0xB213)[0],
              Cat({ClientHead(kOwnId, 0xB213), {0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x28}}));
    EXPECT_EQ(Payloads(0xB215)[0], Cat({ClientHead(kOwnId, 0xB215), {0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x1F}}));
    // Role 0 in place of a friend's id addresses the guild.
    EXPECT_EQ(Payloads(0xB225)[0], Cat({ClientHead(kOwnId, 0xB225), {0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00}}));
    for (int32_t id : {0xB201, 0xB207, 0xB209, 0xB227, 0xB229})
        EXPECT_EQ(Payloads(id)[0], ClientHead(kOwnId, id)) << std::hex << id << ": the head alone";
}

TEST_F(MinePeerTest, AnOwnMinePushRemovesChangesAndAddsAcrossTheCacheTheOverviewAndTheDetail) {
    ASSERT_NE(OnTheMap(), nullptr);
    // Points still running, or the overview would turn them into rewards at once.
    auto live = [](int32_t id, int32_t point = 1) {
        // The client's own clock, as the overview compares the end time with it. Started a minute
        // ago and ending in an hour, the mine stays in the own list for the whole test.
        const int64_t now = GlobalData::get_Instance().GetSystemTime();
        return mn::Held(id, point, 1, kOwnId, "Ann", now - 60'000, now + 3'600'000, {11});
    };
    ASSERT_TRUE(Handled(0xB202, mn::Own(2, 5, 1, "", {live(5), live(6), live(7)}, {})));
    MineRobData& data = MineRobData::Instance();
    EXPECT_EQ(data.GetRobNum(), 2) << "the robberies made, stored as they come";
    EXPECT_EQ(data.GetMaxRobNum(), 5);
    EXPECT_EQ(data.GetBuyRobNum(), 1);
    MineCheckPanel* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    // The detail is opened on mine 5 on purpose, since the push below removes that mine.
    OpenDetail(data.GetSelfMineCache(5));

    // The id list names the mines to remove; the empty fields in "5,,7," must be skipped. From 5,
    // 6, 7 this leaves 6, then the unknown mine 8 is appended, and mine 9 joins the rewards.
    ASSERT_TRUE(Handled(0xB218, mn::Own(3, 5, 1, "5,,7,", {live(8)}, {Mine(9, 4)})));
    EXPECT_EQ(Ids(data.selfMineList), (std::vector<int32_t>{6, 8}));
    EXPECT_EQ(Ids(*overview->selfMineList), (std::vector<int32_t>{6}))
        << "the overview takes no new mine from a push: it replaces listed ones only";
    EXPECT_EQ(MineDetailPanel::Instance(), nullptr) << "the detail showed mine 5";
    EXPECT_EQ(Ids(data.rewardMineList), (std::vector<int32_t>{9}));
    EXPECT_EQ(Ids(*overview->rewardMineList), (std::vector<int32_t>{9}));
    // The pushed count replaces the old one: 2 becomes 3, not 5.
    EXPECT_EQ(data.GetRobNum(), 3);
}

TEST_F(MinePeerTest, MapMinesArePlacedAndAPushReplacesAKnownMineOrAddsANewOne) {
    WorldMapMain* map = OnTheMap();
    ASSERT_NE(map, nullptr);
    // Opened now: the map's expiry walk keeps them.
    const int64_t opened = GlobalData::get_Instance().GetSystemTime();
    ASSERT_TRUE(Handled(0xB204, mn::OnMap({mn::MapMine(5, 5, 1, opened, 1)})));
    ASSERT_TRUE(Sent(0xB201)) << "the map asks for the own mines";
    ASSERT_EQ(map->GetShownMines().size(), 1u);
    // Mine 5 comes a second time with its occupiers raised from 1 to 3, while mine 7 is new. The
    // cache must end with two entries, not three.
    ASSERT_TRUE(Handled(0xB220, mn::OnMap({mn::MapMine(5, 5, 1, opened, 3), mn::MapMine(7, 7, 2, opened, 0)})));
    WorldMapData& cache = WorldMapData::Instance();
    ASSERT_EQ(cache.GetMineCacheList()->size(), 2u);
    EXPECT_EQ(cache.GetMineCache(5)->getZlNum(), 3) << "replaced in place";
    ASSERT_TRUE(cache.GetMineCache(5)->mineInfo.has_value()) << "its Mine row kept";
    // Two mines arrived in the push, yet one update is counted.
    EXPECT_EQ(map->GetMineUpdateCount(), 1);
    ASSERT_EQ(map->GetShownMines().size(), 2u);
    // The new mine stands behind the known one, so the order of the shown mines is stable.
    EXPECT_EQ(map->GetShownMines()[1]->getMineId(), 7);
}

TEST_F(MinePeerTest, InvitationsDropsPurchasesAndTheOccupierInspection) {
    XmlFile& xml = XmlFile::Instance();
    // The id of the invited role picks the text: 0 is the guild, any friend's id such as 40 the
    // friend text.
    ASSERT_TRUE(Handled(0xB226, mn::Invited(5, 0)));
    EXPECT_EQ(world.LabelText(kWordTip), xml.GetText("mine_guild_send"));
    ASSERT_TRUE(Handled(0xB226, mn::Invited(5, 40)));
    EXPECT_EQ(world.LabelText(kWordTip), xml.GetText("mine_friend_send"));

    OpenDetail(Mine(5));
    // Five robberies made against a new limit of 6 leave one, and the -20 is added to the coins:
    // 500 becomes 480.
    ASSERT_TRUE(Handled(0xB228, mn::RobberiesBought(5, 6, 1, 2, -20)));
    EXPECT_EQ(MineRobData::Instance().GetMaxRobNum(), 6);
    // The window is in its mining view, while this label belongs to the robbery part, so it is
    // read with Text, which does not ask for visibility.
    EXPECT_EQ(Text("MineDetailPanel/RealPanel/Info/RobMine/RobNum"), "1") << "the robberies left redrawn";
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getCoin(), 480);
    auto dropped = std::make_shared<DropMineResp>();
    dropped->setResult(1);
    ASSERT_TRUE(Handled(0xB216, dropped));
    EXPECT_EQ(MineDetailPanel::Instance(), nullptr);

    // The heroes an occupier keeps: a role check on the map.
    ASSERT_NE(OnTheMap(), nullptr);
    auto check = std::make_shared<QueryOtherAIResp>();
    check->setResult(1);
    check->setOtherRoleId(9);
    check->setOtherRoleName("Bob");
    check->setHeroInfo(std::make_shared<HeroDetailRe>());
    // Pushed without Sync, as the panel may take further frames to open; RunUntil waits for it.
    Push(0xB214, check);
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("OtherRoleCheckPanel") != nullptr; }));
}

TEST_F(MinePeerTest, ARewardShowsThePrizesThereAreWithOrWithoutTheOverview) {
    XmlFile& xml = XmlFile::Instance();
    ASSERT_NE(OnTheMap(), nullptr);
    MineRobData::Instance().SaveRewardMineList({Mine(5, 2), Mine(6, 3)});
    // The second pass repeats the reply when mine 5 has already left the reward list. The prizes
    // must show again and the list must stay at mine 6.
    for (bool overviewOpen : {true, false}) {
        SCOPED_TRACE(overviewOpen);
        if (overviewOpen) ASSERT_NE(OpenOverview(), nullptr);
        else UIMgr::Instance()->CloseUI(MineCheckPanel::kPanelName);
        // Closed before each reply, so that finding the gain panel afterwards proves that this
        // reply opened it.
        UIMgr::Instance()->CloseUI("PackageGainPanel");
        world.Step();
        // Three prizes announced, two on the wire: the two there are.
        ASSERT_TRUE(Handled(0xB212, mn::Prize(5, 2, 3, {{"38100001", 2}, {"money", 300}})));
        ASSERT_NE(PackageGainPanel::get_Instance(), nullptr);
        EXPECT_EQ(world.LabelText("UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/Title"),
                  xml.GetText("mine_reward_title"));
        EXPECT_EQ(Ids(MineRobData::Instance().rewardMineList), (std::vector<int32_t>{6}));
        if (overviewOpen) {
            EXPECT_EQ(Ids(*MineCheckPanel::Instance()->rewardMineList), (std::vector<int32_t>{6}));
        }
    }
}

TEST_F(MinePeerTest, TheMineLastFoughtForOpensItsDetailOnceHeldOrGone) {
    ASSERT_NE(OnTheMap(), nullptr);
    MineRobData& data = MineRobData::Instance();
    // Set by hand in place of a fight. The next own-mine list looks for this id and opens the
    // detail on it.
    data.lastFightMineId = 6;
    ASSERT_TRUE(Handled(0xB202, mn::Own(0, 5, 0, "", {Mine(5), Mine(6)}, {})));
    ASSERT_NE(MineDetailPanel::Instance(), nullptr);
    EXPECT_EQ(MineDetailPanel::Instance()->GetView(), MineDetailPanel::View::MINING);
    EXPECT_EQ(MineDetailPanel::Instance()->GetCurMineId(), 6);
    // Reset once used, otherwise a later list would open the window again.
    EXPECT_EQ(data.lastFightMineId, 0);
    CloseDetail();

    testsupport::LogCapture log;
    // Mine 9 is not in the list that follows. The id must be reset in this case too.
    data.lastFightMineId = 9;
    ASSERT_TRUE(Handled(0xB202, mn::Own(0, 5, 0, "", {Mine(5)}, {})));
    world.Step();
    EXPECT_EQ(MineDetailPanel::Instance(), nullptr) << "nothing to show: the window closed again";
    EXPECT_TRUE(log.Contains("the window closes"));
    EXPECT_TRUE(log.Contains("no longer held"));
    EXPECT_EQ(data.lastFightMineId, 0);
}

// A help from a chat link: the check, the hero line-up in mine mode, the deployment sent, the
// help in place and its detail; then the own deployment changed.
TEST_F(MinePeerTest, AHelpFromAChatLinkGoesThroughTheDeploymentToTheDetail) {
    ASSERT_NE(OnTheMap(), nullptr);
    auto helped = mn::Held(5, 3, 1, 9, "Bob", 1000, 2000, {});
    // The reply is scripted before the request goes out, since the server answers with what is set
    // when the request arrives. Step 0 carries the own mines and the mine to help, which has no
    // own heroes yet.
    peer.OnMessage(0xB221, 0xB222, mn::HelpReply(0, {Mine(6)}, helped));
    SceneMsgSender::AgreeMineHelp(true, 5, 9, nullptr);  // the chat link
    ASSERT_TRUE(RunUntil([] { return NewHerosUIPanel::get_Instance() != nullptr; }));
    NewHerosUIPanel* heroes = NewHerosUIPanel::get_Instance();
    EXPECT_EQ(heroes->GetOpType(), NewHerosUIPanel::OperateType::MINE);
    EXPECT_EQ(heroes->initCount(), 1);
    MineRobData& data = MineRobData::Instance();
    EXPECT_EQ(data.GetTempOpType(), MineRobData::OperateType::MINE_HELP);
    EXPECT_EQ(data.tempDeployMineId, 5);
    EXPECT_EQ(data.tempDeployRoleId, 9) << "the occupier helped";
    // The list of the first reply became the own-mine cache. The mine to be helped is not in it
    // before the deployment is confirmed.
    EXPECT_EQ(Ids(data.selfMineList), (std::vector<int32_t>{6}));

    // The deployment's end sends the positions; the help is in place.
    auto inPlace = mn::Held(5, 3, 1, 9, "Bob", 1000, 2000, {11});
    // Replaces the script for the same request: step 1 brings an empty own list and the mine with
    // hero 11 in place.
    peer.OnMessage(0xB221, 0xB222, mn::HelpReply(1, {}, inPlace));
    const SceneMsgSender::PosList chosen = {Pos(kOwnId, 11, 1)};
    // The mine and the occupier come from what the first step stored, as they do when the line-up
    // is confirmed.
    SceneMsgSender::AgreeMineHelp(false, data.tempDeployMineId, data.tempDeployRoleId, &chosen);
    ASSERT_TRUE(RunUntil([] { return MineDetailPanel::Instance() != nullptr; }));
    EXPECT_EQ(MineDetailPanel::Instance()->GetCurMineId(), 5);
    EXPECT_EQ(UIMgr::Instance()->GetOpenUI("NewHerosUIPanel"), nullptr);
    // The empty list of step 1 did not wipe the cache; the helped mine was appended behind mine 6.
    EXPECT_EQ(Ids(data.selfMineList), (std::vector<int32_t>{6, 5}));
    // Without this the next wait would end at once on the window still open for mine 5.
    CloseDetail();

    // The own deployment changed from the line-up.
    auto changed = Mine(6);
    peer.OnMessage(0xB223, 0xB224, mn::Deployed(changed));
    SceneMsgSender::ChangeMineDeploy(6, kOwnId, &chosen);
    ASSERT_TRUE(RunUntil([] { return MineDetailPanel::Instance() != nullptr; }));
    EXPECT_EQ(MineDetailPanel::Instance()->GetCurMineId(), 6);
    // Two help requests, then one change of deployment, in the order they arrived.
    EXPECT_EQ(Received({0xB221, 0xB223}), (std::vector<int32_t>{0xB221, 0xB221, 0xB223}));
    const auto agree = Payloads(0xB221);
    // Step 1, mine 5, occupier 9, then one position: the own role with hero 11 at place 1.
    EXPECT_EQ(agree[1], Cat({ClientHead(kOwnId, 0xB221), Wire().i32(1).i32(5).i32(9).i32(1).i32(kOwnId).i32(11).u8(1).b}));
}

}  // namespace
}  // namespace game::worldmaptest::mine_peer_test
