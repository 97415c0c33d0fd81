// The result screens of a game-server fight as a player goes through them, on the test clock:
// the victory screen (stars, conditions, time, prizes), the battle report and the way back by
// fight type, the defeat screen, the level-up screen, and the pause menu; the requests they
// send are read at a game server on 127.0.0.1.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HudScene.h"
#include "battle/hud/BRBattleReportPanel.h"
#include "battle/hud/BRLevelUpPanel.h"
#include "battle/hud/BRSuccessPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "uibase/NetDelayMgr.h"
#include "core/TimerManager.h"
#include "features/snatch/SnatchResultPanel.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "net/ServerMessage.h"
#include "peers/GamePeer.h"
#include "peers/StageScripts.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Application.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "support/LoadTables.h"
#include "ui/CommonItemShow.h"
#include "protocol/PveWire.h"
#include "net/records/FightDeployRecords.h"
#include "features/stages/ExpActivityData.h"
#include "model/CampaignData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "protocol/pve/PVEMsgReceiver.h"
#include "net/records/PveFightRecords.h"
#include "support/PeerLink.h"
#include "tables/HeroRows.h"
#include "tables/StageRows.h"

namespace result_panels_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::BattlePrize;
using game::NewPveData;
using pvetest::ClientHead;
using pvetest::Wire;
using SM = game::ServerMessage;

// Connect installs this id as the client's role source, and the expected message heads are built
// from it, so both sides of each payload comparison follow when the value changes.
constexpr int32_t kRoleId = 7;
// The army lines of the tests spell this id out as text, as in "blue 101 2 1 20001 30000001".
// Changing it here means changing those strings too, or the report no longer matches the main hero
// to an army.
constexpr int32_t kMainHeroId = 101;
// Ends with a slash, because P appends the panel name directly.
constexpr const char* kRoot = "UI Root/Camera/";

// The item number is text, so a test can pass a name such as "money" or a malformed "12ab". In
// these tests type 0 goes with table item numbers, 1 with "money", 2 with "exp", and 7 with the
// bun, whose name does not matter.
std::shared_ptr<BattlePrize> Prize(std::string no, int32_t num, uint8_t type) {
    auto p = std::make_shared<BattlePrize>();
    p->setNo(std::move(no));
    p->setNum(num);
    p->setItemType(type);
    return p;
}

// The id goes into both the detail and the info record. SetHeroes takes the id from the detail and
// the deploy status from the info, so both have to be filled. A deploy status of 0 means held but
// not deployed; the tests give the main hero 1.
std::shared_ptr<game::HeroDetailRe> Hero(int32_t id, int32_t no, int16_t deploy, int16_t level, int32_t exp) {
    auto info = std::make_shared<game::HeroInfoRe>();
    info->setHeroId(id);
    info->setHeroNo(no);
    info->setDeployStatus(deploy);
    info->setHeroLevel(level);
    info->setHeroExp(exp);
    auto d = std::make_shared<game::HeroDetailRe>();
    d->setHeroId(id);
    d->setHeroInfo(info);
    return d;
}

// The client as shipped: the first scene's kept sound manager, receivers (pumping the replies each
// frame) and timers.
class ResultPanels : public ShippedHudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        engine::AudioClip::ClearCache();
        // A failed ASSERT here ends SetUp, and gtest then skips the test body but still runs
        // TearDown. The panels read their texts, sounds, conditions, level rows and items from
        // these tables, so a test without them would fail far from the cause.
        ASSERT_TRUE(testsupport::LoadTables({
                 &game::LoadDataFormXML::LoadTextConfig, &game::LoadDataFormXML::LoadSoundConfig,
                 &game::LoadDataFormXML::LoadInstanceStarConfig, &game::LoadDataFormXML::LoadHeroUpInfoConfig,
                 &game::LoadDataFormXML::LoadFunctionOpen, &game::LoadDataFormXML::LoadHeroInfo,
                 &game::LoadDataFormXML::LoadPropInfoConfig, &game::LoadDataFormXML::LoadEquipInfoConfig,
                 &game::LoadDataFormXML::LoadMagicConfig}));
        ASSERT_TRUE(world_.booted());
        // The report and the level-up screen show the role's name for the main hero, which is why
        // the report test expects this name and not one from the hero table.
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        role->setRoleName("赵子龙");
        game::RoleData::Instance().set_RoleInfoResp(role);
        // The default hero is level 1 with 200 experience, 50 short of the 250 that level 2 needs.
        // The two-tap level-up test relies on these numbers: its prize of 50 is just enough.
        SetHeroes({Hero(kMainHeroId, 30000001, 1, 1, 200)});
        world_.Step();
        // Cleared last, after the boot and the first frame, so that the sound lists and counts of
        // a test hold what the test itself started.
        engine::AudioMixer::ClearLog();
    }
    // The data put back here lives in process-wide singletons that outlast the fixture. What a
    // test adds beyond this list, such as the campaign heroes or the fight detail, it has to clear
    // itself.
    void TearDown() override {
        game::testing::ResetGameConnection();
        NewPveData::Instance().SetFightEndData(nullptr);
        NewPveData::Instance().isFightEnd = false;
        game::HeroData::Instance().Clear();
        // No list at all, which is a different state from the empty list that SetHeroes would
        // store for no heroes.
        game::HeroData::Instance().set_FightHeros(std::nullopt);
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        game::AdvancedEquipTipData::ResetForRoleChange();
        game::FightData::Instance().panelFromBattleFail.clear();
        engine::Application::set_isPlaying(false);
        // The pause tests stop the clock. If an assertion ends one early, the scale would stay at
        // 0 and the next test's animations would not advance.
        engine::Time::set_timeScale(1);
        HudScene::TearDown();
    }
    // Replaces the held heroes and the deploy list together, so the two cannot disagree. Heroes
    // with a deploy status above 0 enter the deploy list in the order given, and the order
    // matters: the report names its rows by index, so the second hero passed becomes "Hero_1". A
    // hero with status 0 is held without being listed.
    static void SetHeroes(const std::vector<std::shared_ptr<game::HeroDetailRe>>& heroes) {
        game::HeroData& data = game::HeroData::Instance();
        data.Clear();
        game::RecordList<game::FightDeployRe> deploy;
        for (const auto& h : heroes) {
            data.GetHeroDic().Add(h->getHeroId(), h);
            if (h->getHeroInfo()->getDeployStatus() > 0)
                deploy.push_back(std::make_shared<game::FightDeployRe>(h->getHeroId(), h->getHeroInfo()->getDeployStatus()));
        }
        data.set_FightHeros(deploy);
    }
    // The stored fight result.
    static std::shared_ptr<game::FightEndResp> End(int32_t type, std::string stars, std::string starNo,
                                                   game::RecordList<BattlePrize> prizes) {
        // Builds the reply that the result panels read, and sets the same fight type in FightData
        // so that both sources agree. The record is returned so that a caller can fill in more
        // fields, as the way-back test does with the card prizes.
        auto end = std::make_shared<game::FightEndResp>();
        // The result stays 1 even for the defeat tests. They choose the screen by opening
        // BRFailurePanel themselves, and the way-back test expresses won and lost through the
        // state of the armies.
        end->setResult(1);
        end->setFightType(type);
        end->setStarStr(std::move(stars));
        end->setStarNo(std::move(starNo));
        // Has to come before the next line, which moves the prizes out; counted afterwards, the
        // number could no longer be relied on.
        end->setPrizeNum(static_cast<int32_t>(prizes.size()));
        end->setPrize(std::move(prizes));
        NewPveData::Instance().SetFightEndData(end);
        FightData::Instance().set_type(static_cast<FightData::FightType>(type));
        return end;
    }
    // P("BRSuccessPanel", "RealPanel/Time") gives "UI Root/Camera/BRSuccessPanel/RealPanel/Time".
    // With an empty path the result is the panel itself, without a trailing slash.
    static std::string P(const std::string& panel, const std::string& path = {}) {
        return std::string(kRoot) + panel + (path.empty() ? "" : "/" + path);
    }
    bool Open(const char* name) const { return world_.mgr().GetOpenUI(name) != nullptr; }
    std::string Label(const std::string& panel, const std::string& path) const { return world_.LabelText(P(panel, path)); }
    // The UI sounds started since the log was cleared, by clip, in order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: an object that merely contains "UIAudio:" further on is left out.
        for (const auto& s : engine::AudioMixer::Starts())
            if (s.object.rfind("UIAudio:", 0) == 0) out.push_back(s.clip);
        return out;
    }
    // Start times in log order, without regard to the object that played the clip. The list is
    // empty if the clip never started, so check its size before taking an element.
    static std::vector<float> SoundTimes(const std::string& clip) {
        std::vector<float> out;
        for (const auto& s : engine::AudioMixer::Starts())
            if (s.clip == clip) out.push_back(s.at);
        return out;
    }
    // Finds a node by its path below an open panel, whether it is a grid or not. It gives null
    // both when the panel is not open and when the path does not exist, hence the null checks
    // before the longer tests go on.
    engine::Transform* Grid(const char* panel, const char* path) const {
        engine::Transform* p = world_.mgr().GetOpenUI(panel);
        return p ? p->Find(path) : nullptr;
    }
    // Everything the socket depends on is set before the connection is made: the message
    // configuration, the crypto type and the role id source. Frames keep running while it waits,
    // since the client does its part of the connection in them. The result is false on any failed
    // step, so callers wrap it in ASSERT_TRUE.
    bool Connect() {
        game::NetMessageConfig::getInstance().Reset();
        if (!game::NetMessageConfig::getInstance().loadConfig()) return false;
        game::Client::GameSocket().setCryptoType(0);
        // The plus turns the lambda into a plain function pointer, which is possible because it
        // captures nothing.
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        engine::Application::set_isPlaying(true);
        return game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }) &&
               peer.WaitForClient(5s);
    }
    // The ids received since the test began, in order, leaving out messages with id 0xFFFF. The
    // list is never reset, so a looping test notes its size first and looks at what was added.
    std::vector<int32_t> Requests() const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (r.id != 0xFFFF) ids.push_back(r.id);
        return ids;
    }
    // The payload of the first (or, with `last`, the last) message `id` received.
    std::vector<uint8_t> Payload(int32_t id, bool last = false) const {
        // Each match overwrites the previous one, so the loop ends with the last match unless it
        // stops at the first. An empty result means either that no such message came or that its
        // payload was empty; wait for the request before comparing.
        std::vector<uint8_t> found;
        for (const auto& r : peer.received())
            if (r.id == id) {
                found = r.payload;
                if (!last) break;
            }
        return found;
    }
    // The number is a total since the start of the test, not an additional count, which is why
    // loops pass before + 1 or similar. More requests than asked for also satisfy it, so a test
    // that allows no extras compares the list afterwards.
    bool WaitRequests(size_t n) {
        return game::testing::RunFramesUntil([&] { return Requests().size() >= n; }, [this] { world_.Step(); });
    }

    // gtest builds a new fixture for each test, so each one starts with its own peer and an empty
    // list of received messages.
    peers::GamePeer peer;
};

// The cells count up from 1 in quantity, and the experience entry comes first without being a
// cell: Prizes(3, true) has four entries and fills three cells.
game::RecordList<BattlePrize> Prizes(int cells, bool withExp) {
    game::RecordList<BattlePrize> out;
    if (withExp) out.push_back(Prize("exp", 60, 2));
    for (int i = 0; i < cells; ++i) out.push_back(Prize("38100001", 1 + i, 0));
    return out;
}

// ---- victory ---------------------------------------------------------------------------------

TEST_F(ResultPanels, AThreeStarVictoryPunchesEachStarListsTheConditionsAndShowsThePrizes) {
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    // PassManager keeps the raw pointer it is given and TearDown does not clear it. A local object
    // would leave it dangling after the test; a static one lives on.
    static game::PassInfo stage;
    stage.endTime = 180;
    game::PassManager::Instance().passInfo = &stage;
    FightData::Instance().set_Time(30);
    End(1, "1,2,3", "1,2,3", Prizes(3, true));
    world_.mgr().OpenUI("BRSuccessPanel");
    // Taken right after opening, before any frame runs, so it serves as the zero point for the
    // sound times below.
    const float opened = engine::Time::time();
    // Long enough for the punches, the condition lines and the prize slides to finish, which the
    // last check on showAnim confirms.
    world_.Advance(2.5f);
    // Victory and panel sounds, the three punches 0.1 s apart, then the count sound and a
    // line sound per reached condition.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"fb_win", "ui_settle_show", "ui_star_1", "ui_star_2", "ui_star_3",
                                                  "ui_star_3", "ui_settle_condition", "ui_settle_condition",
                                                  "ui_settle_condition"}));
    const std::vector<float> punches = SoundTimes("ui_star_1");
    ASSERT_EQ(punches.size(), 1u);
    // The first punch comes 0.4 s after opening. The tolerance of 0.05 s leaves room for the frame
    // in which a timer fires, yet is half the 0.1 s gap between punches, so a missing gap would
    // still be noticed.
    EXPECT_NEAR(punches[0] - opened, 0.4f, 0.05f);
    EXPECT_NEAR(SoundTimes("ui_star_2")[0] - punches[0], 0.1f, 0.05f);
    engine::Transform* lines = Grid("BRSuccessPanel", "RealPanel/Conditions");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->childCount(), 3);
    EXPECT_EQ(world_.LabelText(P("BRSuccessPanel", "RealPanel/Conditions/ConProto(Clone)/Desc")), "通关即可");
    EXPECT_EQ(Label("BRSuccessPanel", "RealPanel/Time"), "150");  // the stage's 180 s less 30
    engine::Transform* cells = Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid");
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->childCount(), 3);  // experience has no cell
    for (int i = 0; i < cells->childCount(); ++i) EXPECT_TRUE(cells->GetChild(i)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(game::BRSuccessPanel::Instance()->showAnim);
}

// Positions "1,3" over the rows A, B, C: the reached lines read A and C with their sounds, the
// missed one B in grey without; a position outside 1 to 3 shows no line.
TEST_F(ResultPanels, ReachedConditionsComeFirstAndTheMissedOnesFollowInGrey) {
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    // Three entries, of which 7 lies outside the valid positions. Rows 1 and 3 are therefore
    // reached, row 2 is missed, and the panel shows them in the order 1, 3, 2.
    End(1, "1,3,7", "1,2,3", {});
    // Clears the message log so that the exact count of the position message below belongs to this
    // opening alone.
    log_.Clear();
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(2.0f);
    engine::Transform* lines = Grid("BRSuccessPanel", "RealPanel/Conditions");
    ASSERT_EQ(lines->childCount(), 3);
    // Returns an empty string when the child is missing as well as when it is switched off, so one
    // comparison tells whether a line shows its normal text or its grey one.
    auto text = [&](int i, const char* child) {
        engine::Transform* t = lines->GetChild(i)->Find(child);
        return t && t->gameObject()->activeSelf() ? t->gameObject()->GetComponent<widgets::UILabel>()->text() : "";
    };
    EXPECT_EQ(text(0, "Desc"), "通关即可");
    EXPECT_EQ(text(1, "Desc"), "阵亡武将不超过1名");
    EXPECT_EQ(text(2, "Desc_gray"), "90秒内通关");
    EXPECT_EQ(text(2, "Desc"), "");
    EXPECT_FLOAT_EQ(lines->GetChild(2)->localPosition().y, -72);  // the third slot of 36
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_settle_condition"), 2);
    // The out-of-range 7 still counts towards the number of entries. The count sound is therefore
    // the one for three, on top of the third star's own punch, while the line sound above plays
    // just for the two valid positions.
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_star_3"), 2);  // three stars, and three reached items
    EXPECT_EQ(log_.Count("star position 7 is outside 1 to 3"), 1u);
    // The panel is closed and a frame run before the next result is stored, so the second part
    // starts from a newly opened panel and its two lines are not added to the three above.
    world_.mgr().CloseUI("BRSuccessPanel");
    world_.Step();

    // A condition number without its row shows no line for it.
    End(1, "1", "1,999,3", {});
    // Of the rows "1,999,3" the second cannot be found. Two lines remain, one reached and one
    // missed, and the message gives the position in the list as well as the whole string.
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(2.0f);
    EXPECT_EQ(Grid("BRSuccessPanel", "RealPanel/Conditions")->childCount(), 2);
    EXPECT_EQ(log_.Count("star condition 2 of \"1,999,3\" has no row"), 1u);
}

TEST_F(ResultPanels, OtherFightTypesShowOnlyPrizesAndTheMineFightsShiftTheArt) {
    // The shift is the expected x position of the background picture, and an empty robFire means
    // that the label has to be empty.
    struct Case {
        int type;
        float shift;
        const char* robFire;
    } cases[] = {{12, 0, "坚守到第4波"}, {18, 260, ""}, {19, 260, ""}, {14, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_NE(Enter(BattleState::PVE, c.type), nullptr);
        // Set for each type, although just type 12 shows it. For the others the empty label then
        // follows from the fight type and not from a missing wave number.
        game::DefendManager::Instance().currentMonsterNum = 4;
        // Stars and conditions are filled in here as well, so the hidden stars and the absent
        // lines below come from the fight type and not from empty data.
        End(c.type, "1,2", "1,2,3", Prizes(2, false));
        world_.mgr().OpenUI("BRSuccessPanel");
        world_.Advance(1.5f);
        EXPECT_FALSE(world_.IsVisible(P("BRSuccessPanel", "RealPanel/Bg/Starts")));
        EXPECT_FALSE(world_.IsVisible(P("BRSuccessPanel", "RealPanel/WinSp")));
        EXPECT_EQ(Grid("BRSuccessPanel", "RealPanel/Conditions")->childCount(), 0);
        EXPECT_EQ(Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid")->childCount(), 2);
        EXPECT_FLOAT_EQ(Grid("BRSuccessPanel", "RealPanel/Bg/BgTexture")->localPosition().x, c.shift);
        EXPECT_EQ(Label("BRSuccessPanel", "RealPanel/RobFire"), c.robFire);
        EXPECT_FALSE(game::BRSuccessPanel::Instance()->showAnim);
        world_.mgr().CloseUI("BRSuccessPanel");
        world_.Step();
        // Each round enters a battle of its own type, so the previous one has to be left before
        // the loop goes on.
        Leave();
    }
}

// 8 entries with one experience: 7 cells, a fixed strip; 9 cells scroll. With more than 7
// entries the slides end the animations; a first tap makes the rest of them instant.
TEST_F(ResultPanels, NineCellsScrollEightDoNotAndTheFirstTapMakesTheSlidesInstant) {
    // With the experience entry these make 8 and 10 prizes, both above the 7 from which the slides
    // end the animations. The experience takes no cell, so the scroll view sees 7 and 9 cells: the
    // first stays fixed and the second scrolls.
    for (int cells : {7, 9}) {
        SCOPED_TRACE(cells);
        ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
        End(1, "1", "1,2,3", Prizes(cells, true));
        world_.mgr().OpenUI("BRSuccessPanel");
        // The tap has to fall while the slides are still running. The assertion on showAnim guards
        // this: if the timing of the panel changes, the test stops there and does not mistake a
        // leading tap for a shortening one.
        world_.Advance(0.7f);  // the prizes began to slide in
        game::BRSuccessPanel* panel = game::BRSuccessPanel::Instance();
        ASSERT_TRUE(panel->showAnim);
        ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
        EXPECT_FALSE(panel->showAnim);
        world_.Step(3);
        engine::Transform* grid = Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid");
        ASSERT_EQ(grid->childCount(), cells);
        // With the animations cut short, each cell has to be active within a few frames, including
        // those whose slide had not begun at the tap.
        for (int i = 0; i < cells; ++i) EXPECT_TRUE(grid->GetChild(i)->gameObject()->activeSelf()) << i;
        world_.Advance(0.2f);
        auto* scroll = grid->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
        EXPECT_EQ(scroll->enabled(), cells > 8);
        EXPECT_FALSE(Open("BRBattleReportPanel"));  // the tap only cut the animations short
        world_.mgr().CloseUI("BRSuccessPanel");
        world_.Step();
        Leave();
    }
}

// After the animations a tap leads on 0.3 s later, once: taps in that window change nothing.
TEST_F(ResultPanels, ATapLeadsToTheReportOnceAndTypeFourteenLeavesAtOnce) {
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    End(1, "1,2", "1,2,3", Prizes(1, true));
    world_.mgr().OpenUI("BRSuccessPanel");
    // Past the end of the animations, so the first tap already leads on and is not spent on
    // cutting them short.
    world_.Advance(2.0f);
    ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
    ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
    // Still open right after both taps, because leaving is delayed. The next step of 0.4 s passes
    // the 0.3 s delay.
    EXPECT_TRUE(Open("BRSuccessPanel"));
    world_.Advance(0.4f);
    EXPECT_FALSE(Open("BRSuccessPanel"));
    EXPECT_TRUE(Open("BRBattleReportPanel"));
    // Exactly one report exists, which shows that the second tap in the window did not start a
    // second transition.
    EXPECT_EQ(engine::FindObjectsOfType<game::BRBattleReportPanel>().size(), 1u);
    world_.mgr().CloseUI("BRBattleReportPanel");
    world_.Step();
    Leave();

    // The server is needed from here on, since a fight of type 14 is left by a request and not by
    // another panel. Nothing has been received before, so the whole request list can be compared.
    ASSERT_TRUE(Connect());
    ASSERT_NE(Enter(BattleState::PVE, 14), nullptr);
    End(14, "", "0,0,0", {});
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(1.5f);
    ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
    world_.Advance(0.4f);
    EXPECT_FALSE(Open("BRBattleReportPanel"));
    ASSERT_TRUE(WaitRequests(1));
    EXPECT_EQ(Requests(), std::vector<int32_t>{SM::SERVER_JOIN_SCENE_REQ});
}

// A single sweep: no stars and no conditions, the experience text; the taps lead to the
// better-equipment offer (the flag cleared), not to the report.
TEST_F(ResultPanels, ASweepShowsItsPrizesAndLeadsPastTheReport) {
    // No battle is entered and no fight result stored: the sweep hands its prizes to the panel
    // after it has been opened.
    engine::Transform* t = world_.mgr().OpenUI("BRSuccessPanel");
    auto* panel = t->gameObject()->GetComponent<game::BRSuccessPanel>();
    panel->ShowSweepResult({Prize("exp", 80, 2), Prize("38100001", 2, 0), Prize("money", 500, 1)});
    world_.Advance(1.5f);
    EXPECT_EQ(Label("BRSuccessPanel", "RealPanel/Exp"), "经验 +80");
    EXPECT_FALSE(world_.IsVisible(P("BRSuccessPanel", "RealPanel/WinSp")));
    engine::Transform* grid = Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid");
    // Three prizes make two cells, as the experience goes to its own text.
    ASSERT_EQ(grid->childCount(), 2);
    EXPECT_EQ(world_.SpriteName(P("BRSuccessPanel", "RealPanel/ScrollView/Grid/Item(Clone)/Bg/OnlyDisplayItem/Bg")),
              "gridBg_1");
    // The victory sound "fb_win" is absent; a sweep plays the panel sound alone.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_settle_show"});
    // Set by hand after the animations are over, so the cleared flag at the end can be put down to
    // the tap and not to the prizes.
    game::AdvancedEquipTipData::set_BRSuccessEquipFlag(true);
    ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
    world_.Advance(0.4f);
    EXPECT_FALSE(Open("BRSuccessPanel"));
    EXPECT_FALSE(Open("BRBattleReportPanel"));
    EXPECT_FALSE(game::AdvancedEquipTipData::get_BRSuccessEquipFlag());
}

// A special item's sprite is looked up by name in the special-item atlas; the bun of type 7
// has its own; a table item whose number is no integer leaves its cell empty.
TEST_F(ResultPanels, SpecialItemsTakeTheirAtlasSpriteAndABadItemNumberAnEmptyCell) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    // Covers the three ways to an icon: a special item found by name, type 7, where the name
    // "anything" plays no part, and a table item whose number cannot be read.
    End(3, "", "0,0,0", {Prize("money", 500, 1), Prize("anything", 2, 7), Prize("12ab", 1, 0)});
    log_.Clear();
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(1.5f);
    engine::Transform* grid = Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid");
    ASSERT_EQ(grid->childCount(), 3);
    // An empty string stands for a cell without an icon node, so a missing icon shows up as a
    // failed comparison and not as a null access.
    auto icon = [&](int i) {
        engine::Transform* t = grid->GetChild(i)->Find("Bg/OnlyDisplayItem/Icon");
        return t ? t->gameObject()->GetComponent<widgets::UISprite>()->spriteName() : "";
    };
    EXPECT_EQ(icon(0), "SpecialItem_money");
    EXPECT_EQ(icon(1), "SpecialItem_baozi");
    EXPECT_EQ(grid->GetChild(0)->Find("Name")->gameObject()->GetComponent<widgets::UILabel>()->text(), "银币");
    // The bad item still takes its place in the grid, which therefore has three children; there is
    // just no item display under its background.
    EXPECT_EQ(grid->GetChild(2)->Find("Bg")->childCount(), 0);
    EXPECT_EQ(log_.Count("prize item \"12ab\" is no item number"), 1u);
}

// Two equipment prizes, the first better than the (empty) equipped slot and the second not (no
// row): on the victory screen the last decides and the flag ends clear; on the defeat screen a
// better piece sets it for good.
TEST_F(ResultPanels, TheLastEquipmentPrizeDecidesTheVictoryFlagButNotTheDefeatOne) {
    for (const char* panel : {"BRSuccessPanel", "BRFailurePanel"}) {
        SCOPED_TRACE(panel);
        // Cleared for each panel, so that a flag left by the first round cannot decide the second.
        game::AdvancedEquipTipData::set_BRSuccessEquipFlag(false);
        // The order is what the test turns on: the better piece comes first and the one without a
        // row second. If the last one decides, the flag ends false; if any better piece is enough,
        // it ends true.
        End(3, "", "0,0,0", {Prize("36000003", 1, 0), Prize("36999999", 1, 0)});
        world_.mgr().OpenUI(panel);
        world_.Advance(1.5f);
        EXPECT_EQ(game::AdvancedEquipTipData::get_BRSuccessEquipFlag(), std::string(panel) == "BRFailurePanel");
        world_.mgr().CloseUI(panel);
        world_.Step();
    }
}

// Opening and closing a panel over the victory screen puts the static stars in place of the
// animated ones.
TEST_F(ResultPanels, APanelOpenedOverTheVictoryLeavesTheStaticStars) {
    End(1, "1,2", "1,2,3", {});
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(2.0f);
    // Ends with a slash so that the checks below can append the child's name directly. "Stars"
    // holds the animated stars and "nguiStars" the static ones, with children named from 1 to 3.
    const std::string effect = P("BRSuccessPanel", "RealPanel/effect_ui_jiesuanshengli/");
    EXPECT_TRUE(world_.IsVisible(effect + "Stars/2"));
    EXPECT_FALSE(world_.IsVisible(effect + "nguiStars"));
    // Opened and closed within the same frame; the one step afterwards is enough for the stars to
    // have changed places.
    world_.mgr().OpenUI("GameControlPanel");
    world_.mgr().CloseUI("GameControlPanel");
    world_.Step();
    EXPECT_FALSE(world_.IsVisible(effect + "Stars"));
    EXPECT_TRUE(world_.IsVisible(effect + "nguiStars/1"));
    EXPECT_TRUE(world_.IsVisible(effect + "nguiStars/2"));
    // The result has stars 1 and 2, so the static set must not show the third.
    EXPECT_FALSE(world_.IsVisible(effect + "nguiStars/3"));
}

// The star punches keep their timing when a tap cuts the other animations short.
TEST_F(ResultPanels, TheStarPunchesKeepTheirTimingWhateverTheTaps) {
    End(1, "1,2,3", "1,2,3", Prizes(2, false));
    world_.mgr().OpenUI("BRSuccessPanel");
    const float opened = engine::Time::time();
    world_.Step();
    // Comes one frame after opening, long before the first punch at 0.4 s. The punches are
    // therefore still to come when the other animations are cut short.
    ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
    EXPECT_FALSE(game::BRSuccessPanel::Instance()->showAnim);
    // The punches are due at about 0.4, 0.5 and 0.6 s, so one second covers all three.
    world_.Advance(1.0f);
    const std::vector<float> first = SoundTimes("ui_star_1"), second = SoundTimes("ui_star_2"),
                             third = SoundTimes("ui_star_3");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(third.size(), 2u);  // the condition count (three reached, now without its wait) and the star
    EXPECT_NEAR(first[0] - opened, 0.4f, 0.05f);
    EXPECT_NEAR(second[0] - first[0], 0.1f, 0.05f);
    // Index 1 is the star's own punch. Index 0 is the count sound, which the tap has brought
    // forward, so measuring from it would give the wrong gap.
    EXPECT_NEAR(third[1] - second[0], 0.1f, 0.05f);
}

// The delay panel reports a won fight by its type with the start reply's fight id.
TEST_F(ResultPanels, TheDelayPanelReportsByFightTypeWithTheFightId) {
    // The panel takes the fight id from this start reply, so it has to be stored before the panel
    // opens; the number comes back in the expected messages.
    auto start = std::make_shared<game::IntoFightResp>();
    start->setId(7001);
    NewPveData::Instance().SetFightDetailData(start);
    struct Case {
        int type;
        const char* log;
    } cases[] = {{10, "DefendManager.RequestFightEnd 7001"}, {13, "AttackMutualManager.RequestFightEnd 7001 false"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FightData::Instance().set_type(static_cast<FightData::FightType>(c.type));
        log_.Clear();
        world_.mgr().OpenUI("FightCheckDelayPanel");
        // Long enough for the panel to send its report and close by itself, which the next check
        // confirms.
        world_.Advance(5.2f);
        EXPECT_FALSE(Open("FightCheckDelayPanel"));
        EXPECT_EQ(log_.Count(c.log), 1u);
    }
    // TearDown resets the fight result but not this start reply, so the test takes it back itself.
    NewPveData::Instance().SetFightDetailData(nullptr);
}

// ---- battle report ---------------------------------------------------------------------------

// The main hero's block and one row per deployed secondary hero with an army in this fight
// (a dead army counts): rows named by list index, kills summed over the hero number's armies.
TEST_F(ResultPanels, TheReportListsTheMainHeroAndTheSecondaryHeroesThatFought) {
    // The position in this list gives the row its name, so 102 stands for Hero_1, 103 for Hero_2
    // and 104 for Hero_3. Heroes 103 and 104 share a hero number on purpose of the check below:
    // 103 without an army gets no row, so a row depends on the hero's id and not on the number.
    SetHeroes({Hero(kMainHeroId, 30000001, 1, 7, 200), Hero(102, 35000001, 2, 5, 0), Hero(103, 35000002, 3, 4, 0),
               Hero(104, 35000002, 4, 6, 0)});
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    Warrior* main = Army("blue 101 2 1 20001 30000001", true);
    Warrior* second = Army("blue 102 2 1 20001 35000001");
    Warrior* dead = Army("blue 104 2 1 20001 35000002");
    // Its id 105 belongs to no held hero, so it gets no row. Its four kills are added to the one
    // kill of 104 through the shared number, which makes the 5 expected in Hero_3.
    Warrior* clone = Army("blue 105 2 1 20001 35000002");  // another army of 104's hero number
    main->killNum = 3;
    // Damage is cut to a whole number and not rounded: 1234.9 is shown as 1234, and the 99.5 below
    // as 99, where rounding would give 100.
    main->totalHurtValue = 1234.9f;
    second->killNum = 2;
    dead->killNum = 1;
    clone->killNum = 4;
    second->totalHurtValue = 99.5f;
    dead->getTroops()->SetDeath();
    End(3, "", "0,0,0", {Prize("38100001", 1, 0)});
    world_.mgr().OpenUI("BRBattleReportPanel");
    world_.Advance(1.5f);
    const std::string desc = "RealPanel/Role/Desc/";
    EXPECT_EQ(Label("BRBattleReportPanel", desc + "Name"), "赵子龙");
    EXPECT_EQ(Label("BRBattleReportPanel", desc + "Name/lv"), "7");
    EXPECT_EQ(Label("BRBattleReportPanel", desc + "Kill"), "3");
    EXPECT_EQ(Label("BRBattleReportPanel", desc + "HurtValue"), "1234");
    EXPECT_EQ(Label("BRBattleReportPanel", desc + "Exp"), "+0");  // no experience prize
    engine::Transform* rows = Grid("BRBattleReportPanel", "RealPanel/Heros");
    ASSERT_EQ(rows->childCount(), 2);
    EXPECT_EQ(rows->GetChild(0)->gameObject()->name(), "Hero_1");
    EXPECT_EQ(rows->GetChild(1)->gameObject()->name(), "Hero_3");  // 103 had no army: a gap
    EXPECT_EQ(Label("BRBattleReportPanel", "RealPanel/Heros/Hero_1/Desc/Name"), "红脸将军");
    EXPECT_EQ(Label("BRBattleReportPanel", "RealPanel/Heros/Hero_1/Desc/lv"), "5");
    EXPECT_EQ(Label("BRBattleReportPanel", "RealPanel/Heros/Hero_1/Desc/HurtValue"), "99");
    EXPECT_EQ(Label("BRBattleReportPanel", "RealPanel/Heros/Hero_3/Desc/Kill"), "5");
    EXPECT_TRUE(world_.IsVisible(P("BRBattleReportPanel", "Back/Sprite_Strip")));
    // The rows read on the strip behind them: its colour (at its left edge, clear of the rows) is
    // far in brightness from every row label's.
    auto picture = world_.Render();
    // The assertion comes first because the pixel reads below need an actual picture.
    ASSERT_TRUE(picture);
    const engine::Rect strip = Grid("BRBattleReportPanel", "Back/Sprite_Strip")
                                   ->gameObject()->GetComponent<widgets::UISprite>()->screenRect();
    const int x = static_cast<int>(strip.x) + 6;
    // The screen rectangle counts y from the bottom and the picture counts its rows from the top,
    // so the middle of the strip has to be mirrored. Without this the sample would be taken at the
    // opposite height of the screen.
    const int y = picture->height() - 1 - (static_cast<int>(strip.y + strip.height / 2));
    ASSERT_TRUE(x >= 0 && x < picture->width() && y >= 0 && y < picture->height());
    // Four bytes make up a pixel, of which the first three are read as red, green and blue.
    const uint8_t* under = picture->Row(y) + 4 * x;
    // The weights add up to 1, so the result keeps the scale of its input. The picture's bytes are
    // divided by 255 afterwards, which puts them on the same 0 to 1 scale as the label colours.
    auto luma = [](float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; };
    const float back = luma(under[0], under[1], under[2]) / 255.0f;
    for (const char* row : {"Hero_1", "Hero_3"})
        for (const char* field : {"Name", "lv", "Kill", "HurtValue"}) {
            const engine::Transform* t = Grid("BRBattleReportPanel", "RealPanel/Heros")->Find(std::string(row) + "/Desc/" + field);
            ASSERT_NE(t, nullptr) << row << "/" << field;
            const engine::Color& c = t->gameObject()->GetComponent<widgets::UILabel>()->color();
            // The difference counts in both directions, so light text on a dark strip passes as
            // well as dark text on a light one. With a strip at 0.2, for example, a label has to
            // be brighter than 0.6.
            EXPECT_GT(std::abs(luma(c.r, c.g, c.b) - back), 0.4f) << row << "/" << field << " on " << back;
        }
    // The stored picture of the main hero uses its material.
    auto* tex = Grid("BRBattleReportPanel", "RealPanel/Role/Right/RoleTex")->gameObject()->GetComponent<widgets::UITexture>();
    EXPECT_EQ(tex->material(), "30000001_mtrl");
}

// A training fight lists the heroes of its formation by their training slots, not the deployed
// ones; a campaign fight decides by the campaign's own slots, a hero it does not hold passing.
// The result screens darken the battle field under them but let it show through their covers,
// and each number of the report's hero block has its caption on its row, to its left.
TEST_F(ResultPanels, TheFieldShowsThroughTheResultScreensAndTheReportCaptionsItsNumbers) {
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    Warrior* main = Army("blue 101 2 1 20001 30000001", true);
    main->killNum = 2;
    main->totalHurtValue = 5897.0f;
    static game::PassInfo stage;
    stage.endTime = 180;
    game::PassManager::Instance().passInfo = &stage;
    End(1, "1", "1,2,3", Prizes(1, true));
    world_.Step();
    // Reads the fifth pixel of the middle row: four pixels in, at four bytes each. The same spot
    // is read with and without a panel, so the difference comes from the cover alone.
    auto pixel = [](const engine::PixelImage& img) {
        const uint8_t* p = img.Row(img.height() / 2) + 4 * 4;  // the left margin, beside every dialog
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto bare = world_.Render();
    ASSERT_TRUE(bare);
    const std::array<int, 3> under = pixel(*bare);
    // A field that is almost black could not be seen to darken, and the comparison would say
    // nothing.
    ASSERT_GT(under[0] + under[1] + under[2], 30);
    for (const char* panel : {"BRSuccessPanel", "BRBattleReportPanel", "BRFailurePanel"}) {
        SCOPED_TRACE(panel);
        ASSERT_NE(world_.mgr().OpenUI(panel), nullptr);
        // Gives each panel time to finish its animations, so the cover is measured in its final
        // state.
        world_.Advance(3.0f);
        auto covered = world_.Render();
        ASSERT_TRUE(covered);
        const std::array<int, 3> seen = pixel(*covered);
        for (int c = 0; c < 3; ++c) {
            EXPECT_LT(seen[c], under[c]) << "darkened";
            // A cover of 0.6 leaves 0.4 of the field: a channel of 100 has to come out between 37
            // and 43. This also fails for a cover that is fully opaque or applied twice, as twice
            // would leave about 16.
            EXPECT_NEAR(seen[c], under[c] * 0.4, 3.0) << "through a cover of 0.6";
        }
        if (std::string(panel) == "BRBattleReportPanel") {
            // Labels without text are left out. An empty text has no character outside the number
            // set and would otherwise pass for a number in the loop below.
            std::vector<widgets::UILabel*> shown;
            for (auto* l : world_.mgr().GetOpenUI(panel)->Find("RealPanel/Role/Desc")->gameObject()
                               ->GetComponentsInChildren<widgets::UILabel>())
                if (l->isVisible() && !l->text().empty()) shown.push_back(l);
            size_t numbers = 0;
            for (widgets::UILabel* value : shown) {
                // A value consists solely of digits and signs, such as "5897" or "+60"; anything
                // with another character is a possible caption.
                if (value->text().find_first_not_of("+-0123456789") != std::string::npos) continue;
                ++numbers;
                const engine::Rect v = value->screenRect();
                // A caption is another label with some non-numeric character that ends at or
                // before the value's left edge, give or take one pixel, and overlaps it in height.
                // The overlap test accepts labels of different sizes on the same row.
                const bool captioned = std::any_of(shown.begin(), shown.end(), [&](widgets::UILabel* c) {
                    const engine::Rect r = c->screenRect();
                    return c != value && c->text().find_first_not_of("+-0123456789") != std::string::npos &&
                           r.x + r.width <= v.x + 1.0f && r.y < v.y + v.height && v.y < r.y + r.height;
                });
                EXPECT_TRUE(captioned) << value->gameObject()->name() << " \"" << value->text() << "\"";
            }
            // Without this minimum the check would also pass if the block showed no numbers at
            // all, since the loop would have nothing to test.
            EXPECT_GE(numbers, 3u);  // kills, damage, experience
        }
        world_.mgr().CloseUI(panel);
        world_.Step();
    }
}

TEST_F(ResultPanels, TrainingAndCampaignFightsListTheHeroesOfTheirOwnFormations) {
    // Pairs a fight type with the rows expected for it, while the heroes, the formations and the
    // armies stay the same for both types.
    struct Case {
        int32_t type;
        std::vector<std::string> rows;
    };
    for (const Case& c : {Case{4, {"Hero_1"}}, Case{6, {"Hero_2", "Hero_3"}}}) {
        SCOPED_TRACE(c.type);
        // Deployed: 102, 103 and 104 in slots 2 to 4.
        SetHeroes({Hero(kMainHeroId, 30000001, 1, 7, 200), Hero(102, 35000001, 2, 5, 0), Hero(103, 35000002, 3, 4, 0),
                   Hero(104, 35000002, 4, 6, 0)});
        // The training copies: only 104, in slot 4.
        game::ExpActivityData::Reset();
        // The list order differs from the deployed one: 104 comes second, so its row is called
        // Hero_1 here and not Hero_3. Hero 102 has slot 0 and is left out, although it is deployed
        // and has an army.
        game::ExpActivityData::Instance().m_AllHeroDetailInfoReList = {
            Hero(kMainHeroId, 30000001, 1, 7, 200), Hero(104, 35000002, 4, 6, 0), Hero(102, 35000001, 0, 5, 0)};
        // The campaign: the main hero and 102 in slot 1 (skipped), 103 in slot 4; 104 not held (passes).
        auto& campaign = game::CampaignData::Instance().campHeroDic;
        // Cleared before filling, since the map is shared and an old entry for 104 would defeat
        // the case of a hero the campaign does not hold.
        campaign.clear();
        campaign[kMainHeroId] = std::make_shared<game::CampaignHeroRe>(kMainHeroId, 1, 1, 0);
        campaign[102] = std::make_shared<game::CampaignHeroRe>(102, 1, 1, 0);
        campaign[103] = std::make_shared<game::CampaignHeroRe>(103, 4, 1, 0);
        // The battle is entered as type 3. End then sets the type under test, which is what the
        // report goes by when it picks the formation.
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        // All four heroes get an army, so a missing row can only come from the formation. The flag
        // is true for the line with " 101 ", the main hero's.
        for (const char* army : {"blue 101 2 1 20001 30000001", "blue 102 2 1 20001 35000001",
                                 "blue 103 2 1 20001 35000002", "blue 104 2 1 20001 35000002"})
            Army(army, std::string(army).find(" 101 ") != std::string::npos);
        End(c.type, "", "0,0,0", {Prize("38100001", 1, 0)});
        world_.mgr().OpenUI("BRBattleReportPanel");
        world_.Advance(1.5f);
        engine::Transform* rows = Grid("BRBattleReportPanel", "RealPanel/Heros");
        ASSERT_EQ(rows->childCount(), static_cast<int>(c.rows.size()));
        for (size_t k = 0; k < c.rows.size(); ++k)
            EXPECT_EQ(rows->GetChild(static_cast<int>(k))->gameObject()->name(), c.rows[k]);
        world_.mgr().CloseAllUI();
        Leave();
        // TearDown does not reset the campaign or the training data, so both are emptied here for
        // the next round and the next test.
        campaign.clear();
        game::ExpActivityData::Reset();
    }
}

TEST_F(ResultPanels, AFormationOfOnlyTheMainHeroHidesTheStripAndAHeroWithoutPictureIsMasked) {
    // The main hero now has the number 30000002, for which the masked picture is expected in place
    // of a material as with 30000001.
    SetHeroes({Hero(kMainHeroId, 30000002, 1, 1, 0)});
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    Army("blue 101 2 1 20001 30000002", true);
    End(3, "", "0,0,0", {Prize("exp", 40, 2)});
    world_.mgr().OpenUI("BRBattleReportPanel");
    world_.Advance(1.5f);
    EXPECT_FALSE(world_.IsVisible(P("BRBattleReportPanel", "Back/Sprite_Strip")));
    EXPECT_EQ(Grid("BRBattleReportPanel", "RealPanel/Heros")->childCount(), 0);
    EXPECT_EQ(Label("BRBattleReportPanel", "RealPanel/Role/Desc/Exp"), "+40");
    auto* tex = Grid("BRBattleReportPanel", "RealPanel/Role/Right/RoleTex")->gameObject()->GetComponent<widgets::UITexture>();
    EXPECT_EQ(tex->width(), 512);
    // The texture goes by the plain hero number, without the "_mtrl" ending of the material case.
    EXPECT_EQ(tex->mainTexture(), "30000002");
}

// Experience that reaches the next level's Exp opens the level-up screen over the report's
// picture; one point short leads back (the heroes asked again, the city joined).
TEST_F(ResultPanels, ExperienceReachingTheNextLevelOpensTheLevelUpAndOnePointShortLeaves) {
    ASSERT_TRUE(Connect());
    // 200 + 50 = 250 reaches level 2 exactly, so reaching the value is enough; 200 + 49 = 249
    // falls one short. The case that sends nothing runs first, which lets the second compare the
    // complete request list.
    for (int32_t exp : {50, 49}) {  // level 2 needs 250; the hero has 200
        SCOPED_TRACE(exp);
        SetHeroes({Hero(kMainHeroId, 30000001, 1, 1, 200)});
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        Army("blue 101 2 1 20001 30000001", true);
        End(3, "", "0,0,0", {Prize("exp", exp, 2)});
        world_.mgr().OpenUI("BRBattleReportPanel");
        // One frame only, so the tap that follows meets slides still in motion.
        world_.Step();
        ASSERT_TRUE(world_.Tap(P("BRBattleReportPanel", "Texture")));  // only ends the slides
        // Waits well beyond the tap, so the closed level-up screen shows that this tap had no
        // delayed effect.
        world_.Advance(1.0f);
        EXPECT_FALSE(Open("BRLevelUpPanel"));
        ASSERT_TRUE(world_.Tap(P("BRBattleReportPanel", "Texture")));
        world_.Step();
        EXPECT_EQ(Open("BRLevelUpPanel"), exp == 50);
        EXPECT_EQ(Open("BRBattleReportPanel"), exp == 50);
        if (exp == 50) {
            // The report stays open beneath the level-up screen with its background hidden, while
            // the hero's picture stays in view.
            EXPECT_FALSE(world_.IsVisible(P("BRBattleReportPanel", "Texture")));
            EXPECT_TRUE(world_.IsVisible(P("BRBattleReportPanel", "RealPanel/Role/Right/RoleTex")));
            world_.mgr().CloseUI("BRLevelUpPanel");
            world_.mgr().CloseUI("BRBattleReportPanel");
        } else {
            ASSERT_TRUE(WaitRequests(2));
            // The order counts too: the heroes are queried before the city is joined.
            EXPECT_EQ(Requests(), (std::vector<int32_t>{SM::SERVER_QUERY_HERO_REQ, SM::SERVER_JOIN_SCENE_REQ}));
            EXPECT_EQ(Payload(SM::SERVER_QUERY_HERO_REQ), ClientHead(kRoleId, SM::SERVER_QUERY_HERO_REQ));
        }
        world_.Step();
        Leave();
    }
}

// The way back by fight type, won and lost, with and without card prizes, as the server sees it.
TEST_F(ResultPanels, BackCityTakesTheWayOfTheFightType) {
    ASSERT_TRUE(Connect());
    // The full expected payload of a join request: the client head, a 32-bit 0 and a byte 0. It is
    // compared byte for byte in the cases that join the city.
    const std::vector<uint8_t> join =
        pvetest::Cat({ClientHead(kRoleId, SM::SERVER_JOIN_SCENE_REQ), Wire().i32(0).u8(0).b});
    // The input is the type, the outcome and the number of card prizes. The rest is expected: the
    // requests sent, whether the card screen opens, and the value of isFightEnd afterwards. An
    // empty request list means that nothing may be sent yet.
    struct Case {
        int type;
        bool won;
        int fpPrizeNum;
        std::vector<int32_t> requests;
        bool cards, fightEnd;
    } cases[] = {
        {1, true, 0, {SM::SERVER_JOIN_SCENE_REQ}, false, true},
        {1, true, 1, {}, true, true},
        {10, true, 0, {SM::SERVER_JOIN_SCENE_REQ}, false, true},
        {13, false, 0, {SM::SERVER_JOIN_SCENE_REQ}, false, true},
        {14, true, 0, {SM::SERVER_JOIN_SCENE_REQ}, false, false},
        {14, true, 2, {}, true, false},
        {6, true, 0, {}, true, false},
        {6, false, 0, {SM::SERVER_JOIN_SCENE_REQ}, false, false},
        {7, true, 0, {SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ}, false, false},
        {8, false, 0, {SM::SERVER_JOIN_SCENE_REQ}, false, false},
        {15, false, 0, {SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ}, false, false},
        {18, true, 0, {SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ}, false, false},
        {19, false, 0, {SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ}, false, false},
        {3, true, 0, {SM::SERVER_JOIN_SCENE_REQ}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.won ? " won" : " lost") + " fp " + std::to_string(c.fpPrizeNum));
        ASSERT_NE(Enter(BattleState::PVE, c.type), nullptr);
        Army("blue 101 2 1 20001 30000001", true);
        Warrior* red = Army("red 9 2 1 20001 -");
        FightData::Instance().set_Time(60);
        // The outcome is given by the armies: for a win the red troops are dead while blue lives,
        // for a loss red is left alive with time on the clock.
        if (c.won) red->getTroops()->SetDeath();
        auto end = End(c.type, "", "0,0,0", {Prize("exp", 5, 2)});
        // Three card prizes are stored in each case, so the number alone separates type 1 with 0
        // from type 1 with 1. A won fight of type 6 opens the cards even with the number 0.
        end->setFpPrizeNum(c.fpPrizeNum);
        end->setFpPrize({Prize("38100001", 1, 0), Prize("38100001", 2, 0), Prize("38100001", 3, 0)});
        // This and the following lines put the shared state back to a known start for each case,
        // so that a change seen afterwards was made by BackCity.
        NewPveData::Instance().isFightEnd = false;
        game::WorldMapSelfMoveController::SetPausePoint();
        // Just a won fight of type 18 carries this mine over as the last one fought for. The value
        // 77 cannot be mistaken for the 0 expected otherwise.
        game::MineRobData::Instance().tempDeployMineId = 77;
        game::MineRobData::Instance().lastFightMineId = 0;
        // The request list runs on through the loop, so the size before the call marks where this
        // case's requests begin.
        const size_t before = Requests().size();
        game::BRBattleReportPanel::BackCity();
        world_.Step();
        if (!c.requests.empty()) {
            ASSERT_TRUE(WaitRequests(before + c.requests.size()));
        }
        // The peer receives in real time and not on the test clock. The pause gives a request that
        // should not have been sent a chance to arrive before the list is compared.
        std::this_thread::sleep_for(50ms);
        world_.Step();
        const std::vector<int32_t> all = Requests();
        EXPECT_EQ(std::vector<int32_t>(all.begin() + static_cast<long>(before), all.end()), c.requests);
        if (!c.requests.empty() && c.requests[0] == SM::SERVER_JOIN_SCENE_REQ) {
            // The last request (a heartbeat may come after it).
            EXPECT_EQ(Payload(SM::SERVER_JOIN_SCENE_REQ, true), join);
        }
        EXPECT_EQ(Open("SnatchResultPanel"), c.cards);
        EXPECT_EQ(NewPveData::Instance().isFightEnd, c.fightEnd);
        // The pause point set above has to survive in each case except type 15, where it is
        // cleared.
        EXPECT_EQ(game::WorldMapSelfMoveController::HasPausePoint(), c.type != 15);
        EXPECT_EQ(game::MineRobData::Instance().lastFightMineId, (c.type == 18 && c.won) ? 77 : 0);
        if (c.cards) {
            world_.Advance(0.5f);
            // A stage's card prizes come with the plain reward header.
            EXPECT_EQ(world_.IsVisible(P("SnatchResultPanel", "RealPanel/Result_Reward")), c.type == 1);
            EXPECT_TRUE(world_.IsVisible(P("SnatchResultPanel", "RealPanel/Card")));
            world_.mgr().CloseUI("SnatchResultPanel");
        }
        // The loading screen that may have come up with the request is closed by hand, so it does
        // not lie over the next case.
        game::NetDelayMgr::Instance().CloseLoadingUI();
        world_.Step();
        Leave();
    }
}

// ---- card prizes -----------------------------------------------------------------------------

TEST_F(ResultPanels, TheTappedCardShowsTheFirstPrizeAndConfirmingJoinsTheCity) {
    ASSERT_TRUE(Connect());
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);  // a battle that does not end by itself
    End(1, "1", "1,2,3", {});
    world_.mgr().OpenUI("SnatchResultPanel", true);
    auto* cards = game::SnatchResultPanel::Instance();
    ASSERT_NE(cards, nullptr);
    // The list is handed over by address, separately from the cards: its money and experience go
    // to two labels and not onto a card.
    game::RecordList<BattlePrize> money{Prize("money", 300, 1), Prize("exp", 20, 2)};
    // The order decides what lies where: the tapped card takes the first prize, and here card 3
    // then shows the second and card 1 the third.
    cards->InitResult({Prize("38100001", 1, 0), Prize("36000003", 1, 0), Prize("71000001", 1, 0)}, &money);
    world_.Advance(1.0f);
    EXPECT_EQ(Label("SnatchResultPanel", "RealPanel/Money"), "银币 +300");
    EXPECT_EQ(Label("SnatchResultPanel", "RealPanel/Exp"), "经验 +20");
    ASSERT_TRUE(world_.Tap(P("SnatchResultPanel", "RealPanel/Card/Card2")));
    // The tap itself lands, which is all the assertion says. That it picks nothing follows from
    // the checks below, where card 2 keeps the first prize.
    ASSERT_TRUE(world_.Tap(P("SnatchResultPanel", "RealPanel/Card/Card3")));  // one pick only
    world_.Advance(0.7f);
    // Inactive children are searched as well, so a card is read even if its display is switched
    // off. A card without a display gives 0, which matches none of the expected items.
    auto item = [&](int card) {
        engine::Transform* c = Grid("SnatchResultPanel", ("RealPanel/Card/Card" + std::to_string(card)).c_str());
        auto* cell = c ? c->gameObject()->GetComponentInChildren<game::CommonItemShow>(true) : nullptr;
        return cell ? cell->get_ItemNo() : 0;
    };
    EXPECT_EQ(item(2), 38100001);
    EXPECT_EQ(item(3), 36000003);
    EXPECT_EQ(item(1), 71000001);
    EXPECT_TRUE(world_.IsVisible(P("SnatchResultPanel", "RealPanel/Card/Card2/SelectBg")));
    // Confirming closes the card screen and sends the join request; picking a card has sent
    // nothing, as the complete list shows.
    ASSERT_TRUE(world_.Tap(P("SnatchResultPanel", "RealPanel/ButtonSure")));
    ASSERT_TRUE(WaitRequests(1));
    EXPECT_EQ(Requests(), std::vector<int32_t>{SM::SERVER_JOIN_SCENE_REQ});
    EXPECT_FALSE(Open("SnatchResultPanel"));
}

// ---- defeat ----------------------------------------------------------------------------------

constexpr const char* kDefeatEntries[] = {"RealPanel/Btns/UpgradeEquip/Equip/UpgradeEquipBtn",
                                          "RealPanel/Btns/UpgradeHero/Equip/UpgradeHeroBtn",
                                          "RealPanel/Btns/TrainningWarrior/Equip/TrainWarriorBtn",
                                          "RealPanel/Btns/Stone/Equip/SettingStoneBtn",
                                          "RealPanel/Btns/Strategics/Equip/UpgradeStrategicsBtn"};

TEST_F(ResultPanels, ADefeatShowsWhatWasEarnedOrTheFiveEntries) {
    // The prize area and the five entries exclude each other, so one flag describes both. In the
    // "items" case there are two experience prizes, and the text shows the last one, 12, not the
    // sum of 22.
    struct Case {
        const char* name;
        game::RecordList<BattlePrize> prizes;
        bool prizeArea;
        const char* exp;
        int cells;
    } cases[] = {{"nothing", {}, false, "", 0},
                 {"experience alone", {Prize("exp", 30, 2)}, true, "经验 +30", 0},
                 {"items", {Prize("38100001", 2, 0), Prize("exp", 10, 2), Prize("exp", 12, 2)}, true, "经验 +12", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No star position is given, so all three conditions count as missed and appear in grey in
        // the order of their rows.
        End(1, "", "1,2,3", c.prizes);
        world_.mgr().OpenUI("BRFailurePanel");
        world_.Step(2);
        EXPECT_EQ(world_.IsVisible(P("BRFailurePanel", "RealPanel/Prize")), c.prizeArea);
        EXPECT_EQ(world_.IsVisible(P("BRFailurePanel", "RealPanel/Btns")), !c.prizeArea);
        EXPECT_EQ(Label("BRFailurePanel", "RealPanel/Prize/Exp"), c.exp);
        EXPECT_EQ(Grid("BRFailurePanel", "RealPanel/Prize/ScrollView/Grid")->childCount(), c.cells);
        engine::Transform* lines = Grid("BRFailurePanel", "RealPanel/Conditions");
        ASSERT_EQ(lines->childCount(), 3);
        EXPECT_EQ(lines->GetChild(1)->Find("Desc_gray")->gameObject()->GetComponent<widgets::UILabel>()->text(),
                  "90秒内通关");
        // Every line shows its grey mark and text.
        for (int j = 0; j < 3; ++j)
            for (const char* part : {"Sprite_gray", "Desc_gray"})
                EXPECT_TRUE(lines->GetChild(j)->Find(part)->gameObject()->activeInHierarchy()) << j << " " << part;
        // The entries tell apart what they open: each its own picture and a caption of its own.
        if (!c.prizeArea) {
            // Sets drop duplicates, so their sizes equal the number of entries only if no two
            // share a picture or a caption.
            std::set<std::string> sprites, captions;
            for (const char* entry : kDefeatEntries) {
                engine::Transform* button = Grid("BRFailurePanel", entry);
                ASSERT_NE(button, nullptr) << entry;
                sprites.insert(button->gameObject()->GetComponent<widgets::UISprite>()->spriteName());
                std::string caption;
                for (auto* label : button->gameObject()->GetComponentsInChildren<widgets::UILabel>())
                    if (label->isVisible()) caption += label->text();
                EXPECT_FALSE(caption.empty()) << entry;
                captions.insert(caption);
            }
            EXPECT_EQ(sprites.size(), std::size(kDefeatEntries));
            EXPECT_EQ(captions.size(), std::size(kDefeatEntries));
        }
        world_.mgr().CloseUI("BRFailurePanel");
        world_.Step();
    }
    // One defeat sound for each of the three openings above; the log has not been cleared in
    // between.
    EXPECT_EQ(engine::AudioMixer::StartCount("fb_loss"), 3);
    // Three zero condition numbers, as in the fights without conditions, hide the stars and leave
    // the list of lines empty.
    End(1, "", "0,0,0", {});
    world_.mgr().OpenUI("BRFailurePanel");
    world_.Step(2);
    EXPECT_FALSE(world_.IsVisible(P("BRFailurePanel", "RealPanel/Bg/Starts")));
    EXPECT_FALSE(world_.IsVisible(P("BRFailurePanel", "RealPanel/WinSp")));
    EXPECT_EQ(Grid("BRFailurePanel", "RealPanel/Conditions")->childCount(), 0);
}

// The entry tapped names the screen the city opens; the stones only from function 11's level
// (15), the background none. Lost world-map fights go back to the map, the others to the city.
TEST_F(ResultPanels, ADefeatEntryNamesTheCityScreenAndTheFightTypeTheWayBack) {
    ASSERT_TRUE(Connect());
    // The screen is the name expected in panelFromBattleFail, with an empty string for none. Two
    // rows have the same tap at levels 14 and 15 to show both sides of the limit.
    struct Case {
        int type;
        int level;
        const char* tap;
        const char* screen;
        int32_t request;
    } cases[] = {{1, 5, "RealPanel/Btns/UpgradeHero/Equip/UpgradeHeroBtn", "HeroDetailPanel", SM::SERVER_JOIN_SCENE_REQ},
                 {1, 14, "RealPanel/Btns/Stone/Equip/SettingStoneBtn", "", SM::SERVER_JOIN_SCENE_REQ},
                 {1, 15, "RealPanel/Btns/Stone/Equip/SettingStoneBtn", "MagicPanel", SM::SERVER_JOIN_SCENE_REQ},
                 {3, 30, "RealPanel/Btns/Strategics/Equip/UpgradeStrategicsBtn", "SoldierUpgradePanel",
                  SM::SERVER_JOIN_SCENE_REQ},
                 {1, 5, "Texture", "", SM::SERVER_JOIN_SCENE_REQ},
                 {15, 5, "Texture", "", SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ},
                 {18, 5, "Texture", "", SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ},
                 {19, 5, "RealPanel/Btns/UpgradeEquip/Equip/UpgradeEquipBtn", "EquipBuildUIPanel",
                  SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + " " + std::to_string(c.type));
        // The main hero's level decides whether the stones are open, so the hero is stored anew
        // for each case before the panel opens.
        SetHeroes({Hero(kMainHeroId, 30000001, 1, static_cast<int16_t>(c.level), 0)});
        End(c.type, "", "0,0,0", {});
        NewPveData::Instance().isFightEnd = false;
        const size_t before = Requests().size();
        world_.mgr().OpenUI("BRFailurePanel");
        world_.Step(2);
        ASSERT_TRUE(world_.Tap(P("BRFailurePanel", c.tap)));
        EXPECT_FALSE(Open("BRFailurePanel"));
        // Empty names follow named ones in the table, so this also shows that a tap without a
        // screen does not leave the previous name standing.
        EXPECT_EQ(FightData::Instance().panelFromBattleFail, c.screen);
        // Leaving marks the fight as ended for type 1 alone among the types listed here.
        EXPECT_EQ(NewPveData::Instance().isFightEnd, c.type == 1);
        ASSERT_TRUE(WaitRequests(before + 1));
        EXPECT_EQ(Requests().back(), c.request);
        game::NetDelayMgr::Instance().CloseLoadingUI();
    }
}

// While the tutorial refuses the entries, a tap leaves the fight with no screen requested.
TEST_F(ResultPanels, ATutorialRefusingTheEntriesLeavesWithNoScreen) {
    auto* guide = world_.receivers()->GetComponent<game::UserGuide>();  // the shipped tutorial state
    ASSERT_NE(guide, nullptr);
    guide->SetProgress(0, {});  // the main tutorial is not over
    // Makes sure that the guide does refuse; otherwise an empty screen name below would have some
    // other cause.
    ASSERT_FALSE(guide->CheckIfThisButtonCanEnable());
    world_.mgr().CloseUI("SystemInfoPanel");
    // The hero entry works at level 5 in the test above, so at level 20 the refusal cannot come
    // from the level.
    SetHeroes({Hero(kMainHeroId, 30000001, 1, 20, 0)});
    End(1, "", "0,0,0", {});
    world_.mgr().OpenUI("BRFailurePanel");
    world_.Step(2);
    ASSERT_TRUE(world_.Tap(P("BRFailurePanel", "RealPanel/Btns/UpgradeHero/Equip/UpgradeHeroBtn")));
    EXPECT_FALSE(Open("BRFailurePanel"));
    EXPECT_EQ(FightData::Instance().panelFromBattleFail, "");
}

// ---- level-up --------------------------------------------------------------------------------

TEST_F(ResultPanels, TheLevelUpCountsTheLevelsTheExperienceBuys) {
    // SetUp loads the tables again for each test, so replacing them here does not reach the tests
    // that follow.
    game::XmlFile::Reset();  // the rows of this test in place of the bundled ones
    game::HeroUpInfo up;
    up.Type = 1;
    // The first three values are the level, the experience needed to reach it and the stamina
    // restored. Levels 5 to 9 have no row, which puts a gap after 4, and 11 is the last.
    up.UpgradeList = {{1, 100, 1, 0, 0, {}}, {2, 250, 2, 0, 0, {}}, {3, 300, 3, 0, 0, {}}, {4, 400, 4, 0, 0, {}},
                      {10, 9000, 5, 0, 0, {}}, {11, 100, 6, 0, 0, {}}};
    game::XmlFile::Instance().AddHeroUpInfo(up);
    // Each level uses up its experience. 200 + 349 = 549 less 250 leaves 299, under the 300 of
    // level 3, so one level. 200 + 750 = 950 is exactly 250 + 300 + 400: three levels with 2 + 3 +
    // 4 = 9 stamina. From level 9, 9500 pays 9000 and then 100: two levels with 5 + 6 = 11.
    struct Case {
        int16_t level;
        int32_t heroExp, gained;
        const char* name;
        int levels, stamina;
        std::string digits;  // shown digit sprites
    } cases[] = {{1, 200, 50, "张飞", 1, 2, "2"},             // exactly one level
                 {1, 200, 349, "张飞", 1, 2, "2"},            // 49 short of level 3
                 {1, 200, 750, "诸葛孔明明", 3, 9, "4"},     // levels 2, 3, 4; no row for 5
                 {9, 0, 9500, "张飞", 2, 11, "11"}};          // 10 and 11, the table's last
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gained);
        SetHeroes({Hero(kMainHeroId, 30000001, 1, c.level, c.heroExp)});
        game::RoleData::Instance().get_RoleInfoResp()->setRoleName(c.name);
        End(1, "1", "1,2,3", {Prize("exp", c.gained, 2)});
        world_.mgr().OpenUI("BRLevelUpPanel");
        world_.Advance(2.0f);
        auto* panel = game::BRLevelUpPanel::Instance();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->levels, c.levels);
        EXPECT_EQ(panel->stamina, c.stamina);
        const std::string lv = "RealPanel/Role/lvBg/lv/";
        // The new level is spelled out with one sprite per digit, starting at place 0, and unused
        // places are hidden. Level 11 shows places 0 and 1, level 4 place 0 alone.
        for (size_t j = 0; j < 3; ++j) {
            const std::string place = P("BRLevelUpPanel", lv + std::to_string(j));
            EXPECT_EQ(world_.IsVisible(place), j < c.digits.size()) << j;
            if (j < c.digits.size()) {
                EXPECT_EQ(world_.SpriteName(place), std::string(1, c.digits[j]));
            }
        }
        EXPECT_EQ(Label("BRLevelUpPanel", "RealPanel/Role/Grid/1"), "武将等级上限 +" + std::to_string(c.levels));
        EXPECT_EQ(Label("BRLevelUpPanel", "RealPanel/Role/Grid/5"), "恢复体力 +" + std::to_string(c.stamina));
        EXPECT_EQ(Label("BRLevelUpPanel", "RealPanel/Role/Grid/0"), "恭喜主将升级！");
        auto* bg = Grid("BRLevelUpPanel", "RealPanel/Role/Right/Name/Bg")->gameObject()->GetComponent<widgets::UISprite>();
        // The background is 60 wide for a name of two characters and grows by 24 for each further
        // one. The five characters of the long name give 60 + 3 * 24 = 132.
        EXPECT_EQ(bg->width(), std::string(c.name) == "张飞" ? 60 : 60 + 3 * 24);
        world_.mgr().CloseUI("BRLevelUpPanel");
        world_.Step();
    }
}

// The animations leave `showAnim` set: the first tap after them only clears it, the second
// closes both screens and leaves.
TEST_F(ResultPanels, TheLevelUpNeedsTwoTapsAfterItsAnimations) {
    ASSERT_TRUE(Connect());
    // Together with the hero from SetUp this is exactly one level: 200 + 50 = 250.
    End(3, "", "0,0,0", {Prize("exp", 50, 2)});
    world_.mgr().OpenUI("BRBattleReportPanel");
    world_.mgr().OpenUI("BRLevelUpPanel");
    world_.Advance(2.5f);
    // Returns true because the tap lands, but the level-up screen stays open, as the next check
    // shows.
    ASSERT_TRUE(world_.Tap(P("BRLevelUpPanel", "Texture")));
    EXPECT_TRUE(Open("BRLevelUpPanel"));
    ASSERT_TRUE(world_.Tap(P("BRLevelUpPanel", "Texture")));
    EXPECT_FALSE(Open("BRLevelUpPanel"));
    EXPECT_FALSE(Open("BRBattleReportPanel"));
    ASSERT_TRUE(WaitRequests(2));
    EXPECT_EQ(Requests(), (std::vector<int32_t>{SM::SERVER_QUERY_HERO_REQ, SM::SERVER_JOIN_SCENE_REQ}));
}

// ---- pause menu ------------------------------------------------------------------------------

TEST_F(ResultPanels, ContinuingResumesTimeTheArmiesTheCameraAndTheMusic) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    world_.Step();
    // The music is started by its configured name, while the mixer reports the clip behind it,
    // "maincity_bg".
    game::AudioManager::Instance()->PlayBgMusic("city_001", true);
    world_.Step();
    ASSERT_TRUE(engine::AudioMixer::IsAudible("maincity_bg"));
    ASSERT_TRUE(world_.Tap("UI Root/Camera/FightPanel/AnchorTopRight/FuncBtn/BtnStop"));
    ASSERT_TRUE(Open("GameControlPanel"));
    // These checks establish the stopped state first. Without them, continuing could appear to
    // work although nothing had been paused.
    ASSERT_FALSE(engine::AudioMixer::IsAudible("maincity_bg"));
    ASSERT_TRUE(root->get_m_bFightingIsPausing());
    world_.Step();
    // Time, armies, camera and music are checked before another frame runs, so they have to resume
    // within the tap itself. The menu is checked after the step.
    ASSERT_TRUE(world_.Tap(P("GameControlPanel", "GameControl/ContinueButton")));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(root->get_m_bFightingIsPausing());
    EXPECT_FALSE(root->getBattleCameraManager()->isPaused());
    EXPECT_TRUE(engine::AudioMixer::IsAudible("maincity_bg"));
    world_.Step();
    EXPECT_FALSE(Open("GameControlPanel"));
}

// Giving up sends the head-only request with the battle still stopped; the server's yes joins
// the city, its no brings the menu back over the stopped battle.
TEST_F(ResultPanels, GivingUpWaitsForTheServerAndARefusalBringsTheMenuBack) {
    ASSERT_TRUE(Connect());
    // 0 is the refusal and 1 the consent. The refusal runs first, and the second round repeats
    // everything with a new battle.
    for (int32_t result : {0, 1}) {
        SCOPED_TRACE(result);
        FightMain* root = Enter(BattleState::PVE, 3);
        ASSERT_NE(root, nullptr);
        world_.Step();
        // Opened just so that there is a countdown to close when giving up.
        world_.mgr().OpenUI("GameCountDownPanel");
        ASSERT_TRUE(world_.Tap("UI Root/Camera/FightPanel/AnchorTopRight/FuncBtn/BtnStop"));
        world_.Step();
        const size_t before = Requests().size();
        ASSERT_TRUE(world_.Tap(P("GameControlPanel", "GameControl/BackButton")));
        EXPECT_FALSE(Open("GameControlPanel"));
        EXPECT_FALSE(Open("GameCountDownPanel"));
        // Stopped until the reply, which the server sends only once the request is there.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        ASSERT_TRUE(WaitRequests(before + 1));
        EXPECT_EQ(Payload(SM::SERVER_BREAK_FIGHT_REQ), ClientHead(kRoleId, SM::SERVER_BREAK_FIGHT_REQ));
        // One more frame after the request has arrived: sending it must not set the clock going,
        // as only the reply decides.
        world_.Step();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        peer.SendRaw(peer.Frame(SM::SERVER_BREAK_FIGHT_RESP, peers::stage::GiveUpReply(result)));
        // Each answer has its own sign of completion: consent is followed by a second request, the
        // join, and a refusal by the menu coming back. Frames go on running during the wait so
        // that the client can process the reply.
        ASSERT_TRUE(game::testing::RunFramesUntil(
            [&] { return result == 1 ? Requests().size() >= before + 2 : Open("GameControlPanel"); },
            [&] { world_.Step(); }));
        if (result == 1) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
            EXPECT_FALSE(Open("FightPanel"));
            EXPECT_EQ(Requests().back(), SM::SERVER_JOIN_SCENE_REQ);
        } else {
            // After a refusal the battle has to be just as stopped as before, with both the clock
            // and the armies on hold.
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
            EXPECT_TRUE(root->get_m_bFightingIsPausing());
        }
        game::NetDelayMgr::Instance().CloseLoadingUI();
        world_.mgr().CloseUI("GameControlPanel");
        // The refusal leaves the clock at 0 with the menu open, so both are put right by hand
        // before the next round enters its battle.
        engine::Time::set_timeScale(1);
        world_.Step();
        Leave();
    }
}

}  // namespace

}  // namespace result_panels_test
