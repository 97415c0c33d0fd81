// The stage battle on "TestBattle": the player's armies and the monster waves built from the
// into-fight reply and the tables, the cut scenes over the paused fight, the stage's outcome
// and waves, and the fight-end report as it is kept for sending.
#include <any>
#include <memory>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/CutSceneManager.h"
#include "battle/flow/PassInitData.h"
#include "battle/hud/FightCheckDelayPanel.h"
#include "battle/hud/FightPanel.h"
#include "core/TimerManager.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/stages/PassNetworkMessage.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/Message.h"
#include "platform/engine/Prefab.h"
#include "platform/kits/Sequencer.h"
#include "platform/kits/Tween.h"
#include "net/records/PveFightRecords.h"
#include "support/LoadTables.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/MoneyActivityData.h"
#include "battle/flow/MessageDispatcher.h"
#include "net/Client.h"

namespace stage_battle_test {

namespace {

using namespace battletest;
using engine::Vector3;
using game::PassInitData;
using game::PassManager;
using BT = game::PassInitData::BATTLE_TYPE;

// The hero number every ArmyRecord starts with. It must be in the Hero table that SetUp loads,
// since a number without a row drops the army to the defaults; the test of the missing row
// overrides it with 123 and 124.
constexpr int32_t kWarlord = 35000001;
constexpr int32_t kFoot = 40100001;    // arm 2
constexpr int32_t kSingle = 40100002;  // kind 3 on arm 2

// Builds one army of the into-fight reply. The deploy status decides rank and place: status 1
// becomes the main army, and the blue list comes out in ascending status whatever the order of the
// records. Side 0 is the player's, and a record of side 1 is not built as a blue army.
std::shared_ptr<game::FightArmyDataInfo> ArmyRecord(int64_t id, uint8_t deploy, uint8_t side = 0, uint8_t group = 0) {
    auto a = std::make_shared<game::FightArmyDataInfo>();
    a->setId(id);
    a->setSide(side);
    a->setHeroNo(kWarlord);
    a->setDeployStatus(deploy);
    a->setGroup(group);
    a->setEMiliType(1);
    a->setHp(5000);
    // Current HP equals full HP, so an untouched army reports 1.0 where the report holds a ratio
    // (5000 / 5000) and 5000 where it holds the absolute value.
    a->setCurrHp(5000);
    a->setAttack(100);
    return a;
}

// Stores the current fight: one side with these armies (or no side at all).
void Reply(const std::vector<std::shared_ptr<game::FightArmyDataInfo>>& armies, int32_t fightType = 1,
           std::string defendStr = "1,1,1", bool noSide = false) {
    auto side = std::make_shared<game::FightSideData>();
    game::RecordList<game::FightArmyDataInfo> list(armies.begin(), armies.end());
    side->setArmyInfos(list);
    side->setFightArmyNum(static_cast<int32_t>(armies.size()));
    auto reply = std::make_shared<game::IntoFightResp>();
    reply->setResult(1);
    // The fight id that the end reports must carry back and that the log line of the fight-end
    // request ends with.
    reply->setId(7001);
    reply->setFightType(fightType);
    reply->setDefendStr(std::move(defendStr));
    // With noSide the count and the list of sides both stay as a new reply has them, which is a
    // different case from one side holding zero armies.
    if (!noSide) {
        reply->setSizeNum(1);
        game::RecordList<game::FightSideData> sides;
        sides.push_back(side);
        reply->setSizeList(sides);
    }
    // The reply lives in a process-wide store, so a test may replace it in mid-fight; the next
    // InitHeroData call then builds from the new one.
    game::NewPveData::Instance().SetFightDetailData(reply);
}

// Base fixture of all the stage, cut scene, training and money tests. It adds the smallest set of
// rows a monster needs, one arm and two NPCs that point at it, and clears the process-wide reply
// and kept report afterwards.
class StageBattle : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        // The player's armies need their Hero rows; the assertion stops SetUp here if the table
        // does not load.
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadHeroInfo());
        game::XmlFile& t = game::XmlFile::Instance();
        game::ArmsDifferenceInfo arm;
        arm.No = 2;
        arm.Speed = 3;
        arm.AttackRange = 2;
        // Monsters take their look range from the arm row their NPC points to, so a foot soldier
        // is expected to show this 9.
        arm.LookRange = 9;
        t.AddArmsDifferenceInfo(arm);
        game::NewNpcInfo foot;
        foot.No = kFoot;
        foot.ArmNo = 2;
        foot.Hp = 1000;
        foot.SoldierHp = 50;
        t.AddNpcInfo(foot);
        // Copied from the foot soldier, so the two rows differ only in number and kind and any
        // difference between the built monsters comes from IsBoss.
        game::NewNpcInfo single = foot;
        single.No = kSingle;
        single.IsBoss = 3;
        t.AddNpcInfo(single);
    }
    // Both clean-ups touch state that outlives the scene. A report still kept for sending would
    // otherwise be picked up by the next test as its own.
    void TearDown() override {
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::Client::CancelReSendMessage();
        BattleScene::TearDown();
    }
    // A monster group of `count` members of that NPC and position type.
    static void Group(const std::string& no, int count, int32_t npc = kFoot, uint8_t type = 1) {
        game::MonsterInfo g;
        g.No = no;
        for (int i = 0; i < count; ++i) {
            game::MonsterDetailInfo m;
            // The index counts from 1, while the army id counts from 0: the fourth member has
            // index 4 and becomes "NPC_3". The index matters for drop bags, the army id for the
            // report.
            m.index = i + 1;
            m.No = npc;
            m.side = 1;
            m.type = type;
            m.x = 10.0f + static_cast<float>(i);
            m.z = 12;
            g.detailInfoList.push_back(m);
        }
        game::XmlFile::Instance().AddMonsterInfo(g);
    }
    // Reads the registry through the running fight, so it may be called only between Enter and
    // Leave.
    game::BattleWarriors& Registry() { return FightMain::s_instance()->getBattleWarriors(); }
};

// Checks sorting, filtering and placement together. With the spawn at (10, 7, 15), the army of
// deploy status 2 stands at 10 + 3 and 15 + 3, hence (13, 0, 18); the height 7 gives way to the
// ground's 0.
TEST_F(StageBattle, TheMainArmyStandsAtTheSpawnAndTheOthersAroundIt) {
    // The records are shuffled on purpose: in ascending order the test could not tell sorting by
    // deploy status from keeping the reply's order.
    Reply({ArmyRecord(15, 5), ArmyRecord(13, 3), ArmyRecord(11, 1), ArmyRecord(99, 2, 1), ArmyRecord(12, 2, 0, 2),
           ArmyRecord(14, 4)});
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    PassInitData::InitHeroData(Vector3(10, 7, 15), 45);
    const auto& blue = Registry().getBlueWarriorList();
    // Must stay an assertion that ends the test, because the loop below indexes the five expected
    // entries by the position in this list.
    ASSERT_EQ(blue.size(), 5u);  // the side-1 record is left out
    struct Expect {
        const char* id;
        Vector3 at;
        bool main;
    } expected[] = {{"11", {10, 0, 15}, true},  // on the field's ground under the spawn
                    {"12", {13, 0, 18}, false},
                    {"13", {7, 0, 12}, false},
                    {"14", {13, 0, 12}, false},
                    {"15", {7, 0, 12}, false}};
    for (size_t i = 0; i < blue.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        const WarriorData& d = blue[i]->getWarriorData();
        EXPECT_EQ(d.armyId, expected[i].id);
        EXPECT_EQ(d.spawnPosition, expected[i].at);
        EXPECT_EQ(d.isMain, expected[i].main);
        EXPECT_EQ(d.side, game::ESide::SIDE_Blue);
        EXPECT_FLOAT_EQ(d.rotateSpeed, 180);
    }
    // The main army is also the selected warrior from the start; the later tests kill the main
    // hero through that selection.
    EXPECT_EQ(Registry().get_SelectedWarrior(), blue[0]);
    // The fight data keeps its own list of the blue armies beside the registry, and both must hold
    // the same number.
    EXPECT_EQ(FightData::Instance().getBlueWarriorDataList().size(), 5u);
    // Army 12, second after sorting, is the only record given a group, so the 2 shows that the
    // group came through from its own record.
    EXPECT_EQ(blue[1]->getWarriorData().group, 2);
}

// A hero number the client's tables lack (a server a version ahead): the army is built from the
// record on the defaults, the main one stays the player's, and the number is warned once.
TEST_F(StageBattle, NoSideBuildsNothingAndAMissingHeroRowFightsOnTheDefaults) {
    // An into-fight reply without any side must pass through InitHeroData and leave the list empty
    // instead of failing on a first side that is not there.
    Reply({}, 1, "1,1,1", true);
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    PassInitData::InitHeroData(Vector3(0, 0, 0), 0);
    EXPECT_TRUE(Registry().getBlueWarriorList().empty());
    // The missing row is tried on a second army and on the main one, since the main one must also
    // stay selected and marked as main without its row.
    auto stranger = ArmyRecord(21, 2);
    stranger->setHeroNo(123);
    auto newMain = ArmyRecord(20, 1);
    newMain->setHeroNo(124);
    Reply({newMain, stranger});
    // The log is emptied before the build, so the counts below cover exactly the InitHeroData
    // calls that follow.
    log_.Clear();
    engine::Debug::set_isDebugBuild(false);  // the warning is no debug line: a release client writes it
    PassInitData::InitHeroData(Vector3(0, 0, 0), 0);
    engine::Debug::set_isDebugBuild(true);
    const auto& blue = Registry().getBlueWarriorList();
    ASSERT_EQ(blue.size(), 2u);
    const WarriorData& main = blue[0]->getWarriorData();
    EXPECT_TRUE(main.isMain);
    EXPECT_EQ(Registry().get_SelectedWarrior(), blue[0]);
    EXPECT_EQ(main.heroNo, "124");
    EXPECT_TRUE(main.heroArt.empty());
    EXPECT_EQ(main.miliType, game::EMiliType::MT_QiBing);  // the record's arm type, with its soldiers
    EXPECT_EQ(main.num, 6);
    // HP comes from the record, so the army keeps its full strength of 5000 although the row that
    // gives its art is lacking.
    EXPECT_FLOAT_EQ(main.hp, 5000);
    EXPECT_EQ(blue[1]->getWarriorData().heroNo, "123");
    EXPECT_EQ(log_.Count("battle: no Hero row 123; its army fights on the defaults"), 1u);
    EXPECT_EQ(log_.Count("battle: no Hero row 124"), 1u);
    PassInitData::InitHeroData(Vector3(0, 0, 0), 0);  // the same numbers again: no second warning
    // The shorter text matches the lines of both numbers: one for 123 and one for 124 make 2, and
    // a repeated warning on the second build would raise it.
    EXPECT_EQ(log_.Count("battle: no Hero row"), 2u);
}

// A fight of type 10 finds its stage through "3,4,501", challenge 3, chapter 4, stage 501, and
// takes the points of type 7 from the position row with the stage's number. Each level of that
// path must exist, so the test adds them all.
TEST_F(StageBattle, DefenceArmiesTakeTheDefencePointsInOrder) {
    game::DefencePositionInfo pos;
    pos.no = 501;
    game::DefencePositionInfo::DefenceInfo seven;
    seven.type = 7;
    // Each entry is the point's number followed by x, y and z, so the first one gives (1, 0, 1).
    seven.defencePointInfoList = {{1, 1, 0, 1}, {2, 2, 0, 2}, {3, 3, 0, 3}};
    pos.defenceInfoList.push_back(seven);
    game::XmlFile::Instance().AddDefencePositionInfo(pos);
    game::ChallengeInfo challenge;
    challenge.No = 3;
    game::NewChapterInfo chapter;
    chapter.No = 4;
    game::PassInfo stage;
    stage.No = 501;
    chapter.passInfoList.push_back(stage);
    challenge.newChapterInfoList.push_back(chapter);
    game::XmlFile::Instance().AddChallengeInfo(challenge);
    // The records come as 2, 1, 3, so the points must go out after the sort: deploy status 1 gets
    // the first point, not the record that arrived first.
    Reply({ArmyRecord(2, 2), ArmyRecord(1, 1), ArmyRecord(3, 3)}, 10, "3,4,501");
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    // The spawn at (50, 0, 50) lies far from all three points, so an army placed around the spawn
    // instead of on its point would show at once.
    PassInitData::InitHeroData(Vector3(50, 0, 50), 0);
    const auto& blue = Registry().getBlueWarriorList();
    ASSERT_EQ(blue.size(), 3u);
    EXPECT_EQ(blue[0]->getWarriorData().spawnPosition, Vector3(1, 0, 1));
    EXPECT_TRUE(blue[0]->getWarriorData().isMain);
    EXPECT_EQ(blue[1]->getWarriorData().spawnPosition, Vector3(2, 0, 2));
    EXPECT_EQ(blue[2]->getWarriorData().spawnPosition, Vector3(3, 0, 3));
    EXPECT_TRUE(blue[0]->getWarriorData().armyName.empty());
}

// The first member appears at once and the others follow at 0.15, 0.30 and 0.45 seconds. The
// completion handler must run once for the whole group, not once per member.
TEST_F(StageBattle, AnAsyncGroupAppearsEveryFifteenHundredthsAndCompletesOnce) {
    Group("7101", 4);
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    int completions = 0;
    std::vector<float> times;
    // The start is read before the call, because the first member already counts as appearing at
    // time 0.
    const float start = engine::Time::time();
    PassInitData::InitMonsterData("7101", 0, BT::BT_SOLDIER, true, nullptr, nullptr,
                                  game::MessageDispatcher::LoadMonstersCompleteHandle(&completions, [&] {
                                      ++completions;
                                  }));
    size_t seen = 0;
    ASSERT_TRUE(Until(
        [&] {
            // A loop rather than a single check: two members appearing between two polls would
            // both be recorded with the same time and then miss their expected moments.
            while (Registry().getRedWarriorList().size() > seen) {
                times.push_back(engine::Time::time() - start);
                ++seen;
            }
            return seen == 4;
        },
        2));
    ASSERT_EQ(times.size(), 4u);
    // The tolerance of 0.05 is less than half of the 0.15 spacing, so a member cannot pass in the
    // place of its neighbour.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(times[i], 0.15f * static_cast<float>(i), 0.05f) << i;
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Registry().getRedWarriorList()[3]->getWarriorData().armyId, "NPC_3");
    EXPECT_FLOAT_EQ(Registry().getRedWarriorList()[0]->getWarriorData().lookRange, 9);
}

// A member whose NPC number the NPC table lacks would stand with no HP, never to fall: it is
// left out, warned once in every build, and the wave still completes.
TEST_F(StageBattle, AMonsterWithoutAnNpcRowIsLeftOutAndItsWaveCompletes) {
    game::MonsterInfo g;
    g.No = "7111";
    // The unknown number stands between two known ones, so the members after it must still be
    // built: three rows give two warriors.
    for (int32_t npc : {kFoot, 49999999, kFoot}) {
        game::MonsterDetailInfo m;
        m.No = npc;
        m.side = 1;
        m.type = 1;
        g.detailInfoList.push_back(m);
    }
    game::MonsterInfo tail = g;
    tail.No = "7112";
    // Entry 1 is the unknown member, and here it is alone: the wave builds nobody at all and has
    // to report completion nonetheless.
    tail.detailInfoList = {g.detailInfoList[1]};  // the unknown member last
    game::XmlFile::Instance().AddMonsterInfo(g);
    game::XmlFile::Instance().AddMonsterInfo(tail);
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    int completions = 0;
    const game::MessageDispatcher::LoadMonstersCompleteHandle done(&completions, [&] { ++completions; });
    engine::Debug::set_isDebugBuild(false);  // the warning is no debug line
    // With the async flag false the whole group is built inside the call, so the completions can
    // be checked without stepping the world.
    PassInitData::InitMonsterData("7111", 0, BT::BT_SOLDIER, false, nullptr, nullptr, done);
    PassInitData::InitMonsterData("7112", 0, BT::BT_SOLDIER, false, nullptr, nullptr, done);
    engine::Debug::set_isDebugBuild(true);
    // One completion for each of the two groups, including the one that built nothing.
    EXPECT_EQ(completions, 2);
    ASSERT_EQ(Registry().getRedWarriorList().size(), 2u);
    for (const Warrior* w : Registry().getRedWarriorList()) EXPECT_EQ(w->getWarriorData().npcNo, std::to_string(kFoot));
    // The unknown number occurs in both groups, yet the warning is written once per number, not
    // once per member met.
    EXPECT_EQ(log_.Count("battle: no NPC row 49999999; that army is left out"), 1u);
}

TEST_F(StageBattle, AnUnknownGroupIsLoggedAndCompletesAtOnce) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    int completions = 0;
    // The group is asked for asynchronously, yet with nothing to build the handler runs inside the
    // call; the count is checked without a world step in between. A stage waiting for this wave
    // would otherwise wait for ever.
    PassInitData::InitMonsterData("9999", 0, BT::BT_SOLDIER, true, nullptr, nullptr,
                                  game::MessageDispatcher::LoadMonstersCompleteHandle(&completions, [&] {
                                      ++completions;
                                  }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log_.Count("no monster group \"9999\""), 1u);
    EXPECT_TRUE(Registry().getRedWarriorList().empty());
}

// Covers how a monster's position type, NPC kind and index shape the warrior. Type 1 needs no
// point list, type 2 draws from the stage's points, and a type without a list falls back to the
// origin with a warning.
TEST_F(StageBattle, MonstersTakeTheirPointsIndicesAndKinds) {
    Group("7201", 1, kSingle);
    Group("7202", 3, kFoot, 2);  // drawn points
    Group("7203", 1, kFoot, 6);  // no points of type 6
    game::DefencePositionInfo pos;
    pos.no = 601;
    game::DefencePositionInfo::DefenceInfo two;
    // The type here must equal the position type of group 7202, and the row number 601 must equal
    // the stage's number, or the points are not found.
    two.type = 2;
    two.defencePointInfoList = {{1, 5, 0, 5}, {2, 6, 0, 6}};
    pos.defenceInfoList.push_back(two);
    game::XmlFile::Instance().AddDefencePositionInfo(pos);
    game::PassInfo stage;
    stage.No = 601;
    game::PassMonsterInfo wave;
    wave.No = 3;
    // A training fight: the monster index is index + 100 x wave.
    auto reply = std::make_shared<game::IntoFightResp>();
    game::RecordList<game::DropBagInfo> drops;
    auto bag = std::make_shared<game::DropBagInfo>();
    // Bag 301 is index 1 + 100 x wave 3, the number the single monster of group 7201 works out for
    // itself.
    bag->setNo(301);
    drops.push_back(bag);
    reply->setDropList(drops);
    reply->setDropCount(1);
    game::NewPveData::Instance().SetFightDetailData(reply);
    ASSERT_NE(Enter(BattleState::PVE, 4), nullptr);
    PassInitData::InitMonsterData("7201", 0, BT::BT_SOLDIER, false, &stage, &wave);
    const WarriorData& single = Registry().getRedWarriorList()[0]->getWarriorData();
    // Kind 3 in the NPC row makes the monster a single fighter, which has no soldiers around it;
    // that is why its number is 0.
    EXPECT_TRUE(single.isSingleSoldier);
    EXPECT_EQ(single.num, 0);
    EXPECT_EQ(single.wave, 3);
    ASSERT_NE(single.dropBagInfo, nullptr);  // detail index 1 of wave 3 is bag 301
    EXPECT_EQ(single.dropBagInfo->getNo(), 301);
    // Ten runs of three members give 30 draws, so a draw that could also reach the last point
    // would almost surely show. With the single monster from before, the list holds 31.
    for (int run = 0; run < 10; ++run) PassInitData::InitMonsterData("7202", 0, BT::BT_SOLDIER, false, &stage, &wave);
    ASSERT_EQ(Registry().getRedWarriorList().size(), 31u);
    // Starts at 1 because entry 0 is the monster of group 7201, which is not placed by a draw.
    for (size_t i = 1; i < Registry().getRedWarriorList().size(); ++i) {
        // drawn from all points but the last: of two points always the first
        EXPECT_EQ(Registry().getRedWarriorList()[i]->getWarriorData().spawnPosition, Vector3(5, 0, 5));
    }
    log_.Clear();
    PassInitData::InitMonsterData("7203", 0, BT::BT_SOLDIER, false, &stage, &wave);
    // The list only grows, so the monster just built is the last entry.
    EXPECT_EQ(Registry().getRedWarriorList().back()->getWarriorData().spawnPosition, Vector3(0, 0, 0));
    EXPECT_EQ(log_.Count("of position type 6 on stage 601"), 1u);
}

// After a wave's last monster its story point plays: floating over the running fight while a
// boss stands, else in the story panel over the paused fight; never in a replay (stars kept).
TEST_F(StageBattle, AWavesStoryPointPlaysAfterItsLastMonster) {
    // Kind 1 marks a boss. The boss has a group of its own, so the same story point can be tried
    // with and without a boss on the field.
    constexpr int32_t kBoss = 40100003;
    game::NewNpcInfo boss;
    boss.No = kBoss;
    boss.ArmNo = 2;
    boss.Hp = 1000;
    boss.IsBoss = 1;
    game::XmlFile::Instance().AddNpcInfo(boss);
    Group("7301", 2, kFoot);
    Group("7302", 1, kBoss);
    game::StoryInfo story;
    // The story is found by the stage's number and the point by the wave's storyPoint, so 602 and
    // 5 must agree on both sides.
    story.id = 602;
    game::StoryPointInfo point;
    point.No = 5;
    point.Type = 1;
    point.storyConvList.emplace_back().content = "the gate holds";
    story.storyPointList.push_back(point);
    game::XmlFile::Instance().AddStoryInfo(story);
    game::PassInfo stage;
    stage.No = 602;
    game::PassMonsterInfo wave;
    wave.No = 1;
    wave.storyPoint = 5;
    // The same wave runs under three conditions, and the two story cases differ only in whether a
    // boss stands. In the replay case the null panel means that neither of the two may open.
    struct Case {
        const char* group;
        uint8_t stars;
        const char* panel;  // the panel that opens, or none
        bool paused;
    } cases[] = {{"7301", 0, "StoryPanel", true}, {"7301", 3, nullptr, false}, {"7302", 0, "FloatStoryPanel", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " stars " + std::to_string(c.stars));
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        auto detail = std::make_shared<game::BattleDetailRe>();
        detail->setStarNum(c.stars);
        // Set after Enter and before the wave is built, because the stars are consulted when the
        // wave's last monster is in place.
        PassManager::Instance().battleDetail = detail;
        PassInitData::InitMonsterData(c.group, 0, BT::BT_SOLDIER, false, &stage, &wave);
        EXPECT_EQ(PanelOpen("StoryPanel"), c.panel && std::string(c.panel) == "StoryPanel");
        EXPECT_EQ(PanelOpen("FloatStoryPanel"), c.panel && std::string(c.panel) == "FloatStoryPanel");
        EXPECT_EQ(FightMain::s_instance()->get_m_bFightingIsPausing(), c.paused);
        // The manager outlives the scene; stars left here would turn the next case into a replay.
        // Leave then closes the panel and ends the pause along with the fight.
        PassManager::Instance().battleDetail = nullptr;
        Leave();
    }
}

// ---- cut scenes ----

class CutScenes : public StageBattle {
protected:
    void SetUp() override {
        StageBattle::SetUp();
        game::CutSceneManager::Instance().sequencer = nullptr;
    }
    void TearDown() override {
        // A test may end with its scene still running, so the object is destroyed before the
        // pointer to it is dropped; in the reverse order nothing would be left to destroy it by.
        if (auto& s = game::CutSceneManager::Instance().sequencer) engine::Destroy(s->gameObject());
        game::CutSceneManager::Instance().sequencer = nullptr;
        StageBattle::TearDown();
    }
};

// Two ways for a scene not to play, a missing one and one asked for while another runs. Each must
// call back at once, since the caller waits for that callback to go on.
TEST_F(CutScenes, ASceneThatCannotPlayCallsItsCallbackAtOnce) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    std::vector<int> calls;
    // The cast throws unless the parameter arrives as the int that was passed, so recording it
    // also checks its type.
    auto record = [&](const std::any& p) { calls.push_back(std::any_cast<int>(p)); };
    game::CutSceneManager::Instance().playCutScene("NoSuchScene", record, 1, true, true, true);
    EXPECT_EQ(log_.Count("Play cut scene Error! NoSuchScene is not found."), 1u);
    EXPECT_EQ(kits::Tween::CameraFadeOverlay(), nullptr);  // the fade is gone
    EXPECT_FALSE(FightMain::s_instance()->get_m_bFightingIsPausing());
    ASSERT_TRUE(PanelOpen("FightPanel"));
    // This scene is started and left running, so its parameter 2 must not show up in the calls;
    // its only use is to be in the way of the next request.
    game::CutSceneManager::Instance().playCutScene("StageIntro", record, 2, false, false, false);
    ASSERT_NE(game::CutSceneManager::Instance().sequencer, nullptr);
    game::CutSceneManager::Instance().playCutScene("StageIntro", record, 3, false, false, false);
    EXPECT_EQ(log_.Count("is played, not more!"), 1u);
    // 1 comes from the missing scene and 3 from the refused one. A 2 here would mean the running
    // scene had called back before its end.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

// Both ways out of a scene, playing to the end and skipping, must restore the fight in the same
// manner and run the callback a single time.
TEST_F(CutScenes, AScenePausesTheFightAndItsEndOrSkipRestoresItOnce) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played through");
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        Warrior* army = Army("blue 7 2 1 20001 -", true);
        ASSERT_NE(army->getTroops(), nullptr);
        int ends = 0;
        game::CutSceneManager::Instance().playCutScene("StageIntro", [&](const std::any&) { ++ends; }, {}, true, true,
                                                       true);
        EXPECT_TRUE(FightMain::s_instance()->get_m_bFightingIsPausing());
        // The troops are hidden for the length of the scene, not removed; the same object must be
        // active again after it.
        EXPECT_FALSE(army->getTroops()->GetGameObject()->activeSelf());
        EXPECT_TRUE(PanelOpen("CutSceneUIPanel"));
        if (skip) {
            world_.Step();
            auto& seq = game::CutSceneManager::Instance().sequencer;
            // One second past the duration, so the jump certainly crosses the end instead of
            // stopping just short of it.
            seq->SkipTimelineTo(seq->Duration() + 1);
        } else {
            ASSERT_TRUE(Until([&] { return ends > 0; }, 6));
        }
        // Extra steps after the end give a second callback the chance to happen, so that the count
        // of 1 means something.
        world_.Step(3);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(game::CutSceneManager::Instance().sequencer, nullptr);
        EXPECT_FALSE(FightMain::s_instance()->get_m_bFightingIsPausing());
        EXPECT_TRUE(army->getTroops()->GetGameObject()->activeSelf());
        EXPECT_FALSE(PanelOpen("CutSceneUIPanel"));
        Leave();
    }
}

// With cut scenes switched off the request must behave as if the scene were over: callback with
// its parameter, no pause, even though all three flags ask for the full treatment.
TEST_F(CutScenes, SwitchedOffTheCallbackRunsAtOnceWithItsParameter) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    // The quality setting is a single shared component. One already present is reused, and only
    // without one is it created here.
    if (!game::GraphicsQualityManager::instance())
        engine::GameObject::Create("Quality")->AddComponent<game::GraphicsQualityManager>();
    game::GraphicsQualityManager* quality = game::GraphicsQualityManager::instance();
    ASSERT_NE(quality, nullptr);
    quality->set_cutScene(false);
    int got = 0;
    game::CutSceneManager::Instance().playCutScene("StageIntro", [&](const std::any& p) { got = std::any_cast<int>(p); },
                                                   42, true, true, true);
    // Switched back before the checks, because the other tests of this fixture need their scenes
    // to play.
    quality->set_cutScene(true);
    EXPECT_EQ(got, 42);
    EXPECT_FALSE(FightMain::s_instance()->get_m_bFightingIsPausing());
}

// ---- stage outcome, waves and report ----

class StageRun : public StageBattle {
protected:
    void SetUp() override {
        StageBattle::SetUp();
        Group("7301", 2);
        game::MonsterInfo boss;
        Group("7302", 1);
        game::ChallengeInfo challenge;
        challenge.No = 1;
        game::NewChapterInfo chapter;
        chapter.No = 1;
        game::PassInfo stage;
        stage.No = 10101;
        // The clock runs down from 180, so the seconds fought are 180 minus what is left.
        stage.endTime = 180;
        stage.endTimeType = 1;
        // -1 stands for no closing story, so BattleEnd can report in the same call instead of
        // waiting for a scene.
        stage.endGuide = -1;
        stage.failGuide = -1;
        stage.battleType = 1;
        stage.spawnPoint = Vector3(4, 0, 4);
        game::PassMonsterInfo one;
        one.No = 1;
        one.NPC = "7301";
        // Each wave names its successor; the -1 of the second wave marks the last one, and
        // clearing it wins the stage.
        one.nextGW = 2;
        game::PassMonsterInfo two;
        two.No = 2;
        two.NPC = "7302";
        two.nextGW = -1;
        stage.passMonsterInfo = {one, two};
        chapter.passInfoList.push_back(stage);
        challenge.newChapterInfoList.push_back(chapter);
        game::XmlFile::Instance().AddChallengeInfo(challenge);
        Reply({ArmyRecord(11, 1)}, 1, "1,1,10101");
    }
    // The step after Enter lets the fight run one frame, after which the first wave stands. A null
    // root is handed on, so that the assertion in the test fails instead of this helper.
    FightMain* Start() {
        FightMain* root = Enter(BattleState::PVE, 1);
        if (root) world_.Step();
        return root;
    }
    // Goes over every red warrior listed, also those fallen in earlier waves, because the dead
    // stay in the list.
    void KillWave() {
        for (Warrior* w : Registry().getRedWarriorList())
            w->getTroops()->SetDeath();
    }
};

// The stage moves forward only when its result is polled: the first poll after the kill starts the
// wait of 1.3 seconds, and a later one calls the next wave.
TEST_F(StageRun, TheSecondWaveComesThirteenTenthsAfterTheFirstIsCleared) {
    ASSERT_NE(Start(), nullptr);
    PassManager& stage = PassManager::Instance();
    ASSERT_NE(stage.passInfo, nullptr);
    EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 180);
    ASSERT_EQ(Registry().getRedWarriorList().size(), 2u);
    EXPECT_EQ(stage.CurrentLoadMonsterWaveNum, 1);
    KillWave();
    EXPECT_EQ(stage.GetPassResult(), PassManager::PassResult::PR_NONE);
    const float cleared = engine::Time::time();
    ASSERT_TRUE(Until(
        [&] {
            // The poll's result is not needed here, but the call is: without it the wave number
            // would stay at 1 until the limit ran out.
            stage.GetPassResult();
            return stage.CurrentLoadMonsterWaveNum == 2;
        },
        3));
    EXPECT_NEAR(engine::Time::time() - cleared, 1.3f, 0.05f);
    // Two fallen and one newcomer make 3. The wave number changes before the monster is there, so
    // size and loaded flag are each waited for.
    ASSERT_TRUE(Until([&] { return Registry().getRedWarriorList().size() == 3u; }, 1));
    ASSERT_TRUE(Until([&] { return stage.isMonsterLoaded; }, 1));
    EXPECT_EQ(stage.GetPassResult(), PassManager::PassResult::PR_NONE);
    KillWave();
    // The last wave has no successor to wait for, so the win comes with the first poll after the
    // kill.
    EXPECT_EQ(stage.GetPassResult(), PassManager::PassResult::PR_SUCCESS);  // the last wave
}

// Two kinds of failure: the dead hero is worked out anew on every poll and leaves the stored
// result alone, while the time running out is written into it.
TEST_F(StageRun, ADeadMainHeroFailsEveryPollAndTheTimeOutSticks) {
    ASSERT_NE(Start(), nullptr);
    PassManager& stage = PassManager::Instance();
    Warrior* main = Registry().get_SelectedWarrior();
    ASSERT_NE(main, nullptr);
    main->getTroops()->SetDeath();
    EXPECT_EQ(stage.GetPassResult(), PassManager::PassResult::PR_FAILED);
    EXPECT_EQ(stage.GetPassResult(), PassManager::PassResult::PR_FAILED);
    EXPECT_EQ(stage.passResult, PassManager::PassResult::PR_NONE);  // not stored
    FightData::Instance().set_Time(0);
    EXPECT_EQ(stage.GetPassResult(), PassManager::PassResult::PR_FAILED);  // EndTimeType 1
    // In contrast to the dead hero above, the time-out reaches the stored field.
    EXPECT_EQ(stage.passResult, PassManager::PassResult::PR_FAILED);
    FightData::Instance().set_Time(50);
    EXPECT_EQ(stage.GetPassResult(), PassManager::PassResult::PR_FAILED);
}

// The report must hold one line for each real army, blue first and then red, with HP as a share of
// the full value and the ids taken from the digits of the army ids.
TEST_F(StageRun, TheReportCarriesEveryArmyTheKillTargetAndTheSecondsFought) {
    ASSERT_NE(Start(), nullptr);
    auto& red = Registry().getRedWarriorList();
    ASSERT_EQ(red.size(), 2u);
    red[1]->getWarriorData().isKillNpc = true;
    red[0]->set_CurrHp(0);
    // A copy by value: the new army id changes only the clone, and red[1] remains NPC_1 and the
    // kill target. The copied mark also shows that the clone does not take over as target.
    WarriorData clone = red[1]->getWarriorData();
    clone.armyId = "NPC_77";
    Registry().loadWarriors(clone, Vector3(0, 0, 0), engine::Quaternion(), true);
    // 25 seconds left of 180 make the 155 seconds expected in the report.
    FightData::Instance().set_Time(25);
    PassManager::Instance().BattleEnd();  // no closing story (-1): reported at once
    auto kept = game::Client::get_reSendMessage();
    ASSERT_NE(kept, nullptr);
    // The kept message holds its body as a general type, so the cast also proves that it is the
    // fight-end request and not some other message.
    auto req = std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->getFightId(), 7001);
    EXPECT_EQ(req->getFightTime(), 155);
    EXPECT_EQ(req->getKillNPCId(), 1);
    EXPECT_EQ(req->getDropCount(), 0);
    EXPECT_TRUE(req->getDropList().empty());
    const auto& lines = req->getArmyFightingInfos();
    ASSERT_EQ(lines.size(), 3u);  // the clone is left out
    EXPECT_EQ(req->getFightArmyNum(), 3);
    EXPECT_EQ(lines[0]->getId(), 11);
    EXPECT_EQ(lines[0]->getSideId(), 0);
    // The blue army is untouched, so its share is 5000 / 5000; red[0], set to 0 above, gives 0.0.
    EXPECT_FLOAT_EQ(lines[0]->getCurrentHp(), 1.0f);
    EXPECT_EQ(lines[1]->getId(), 0);
    EXPECT_EQ(lines[1]->getSideId(), 1);
    EXPECT_FLOAT_EQ(lines[1]->getCurrentHp(), 0.0f);
    EXPECT_EQ(lines[1]->getNPCno(), std::to_string(kFoot));
    EXPECT_EQ(lines[2]->getId(), 1);
}

// The kill target's field is 16 bits: an army id above 255 goes out whole.
TEST_F(StageRun, AKillTargetAbove255GoesOutWhole) {
    ASSERT_NE(Start(), nullptr);
    auto& red = Registry().getRedWarriorList();
    ASSERT_EQ(red.size(), 2u);
    red[1]->getWarriorData().isKillNpc = true;
    // 300 does not fit into 8 bits, where it would turn into 300 - 256 = 44, so the expected value
    // tells a narrowed field from a whole one.
    red[1]->getWarriorData().armyId = "NPC_300";
    PassManager::Instance().BattleEnd();
    auto kept = game::Client::get_reSendMessage();
    ASSERT_NE(kept, nullptr);
    auto req = std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->getKillNPCId(), 300);
}

// The panel closes and reports either by its countdown or by a tap, and a tap must also end the
// countdown, or the same fight would be reported again.
TEST_F(StageRun, TheDelayPanelCountsDownAndReportsOnceOnTheFifthTickOrATap) {
    constexpr const char* kPanel = "UI Root/Camera/FightCheckDelayPanel/RealPanel/AnchorTop/FightCheck/";
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tapped" : "timed out");
        ASSERT_NE(Start(), nullptr);
        engine::GameObject::Create("Timers")->AddComponent<game::TimerManager>();  // the scene's timers
        // Clears what an earlier round left, so that the kept message checked at the end belongs
        // to this round.
        game::Client::CancelReSendMessage();
        log_.Clear();
        game::UIMgr::Instance()->OpenUI("FightCheckDelayPanel");
        world_.Step();
        // The first label is read after one step, and the watching loop then adds only changes; it
        // needs this entry because it compares with the last one shown.
        std::vector<std::string> shown{world_.LabelText(std::string(kPanel) + "Time")};
        const float opened = engine::Time::time();
        if (tap) {
            // Two ticks have passed by 2.05 seconds and the fifth is far off, so the report can
            // come only from the tap.
            world_.Advance(2.05f);
            ASSERT_TRUE(world_.Tap(std::string(kPanel) + "Button"));
        } else {
            ASSERT_TRUE(Until(
                [&] {
                    const std::string now = world_.LabelText(std::string(kPanel) + "Time");
                    // Empty texts and repeats are skipped, leaving one entry for each number
                    // shown.
                    if (!now.empty() && now != shown.back()) shown.push_back(now);
                    return !PanelOpen("FightCheckDelayPanel");
                },
                6));
            EXPECT_NEAR(engine::Time::time() - opened, 5.0f, 0.1f);
            EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
        }
        // Six seconds are longer than the whole countdown, so a timer still running after the tap
        // would fire in this time and raise the count to 2.
        world_.Advance(6);
        EXPECT_FALSE(PanelOpen("FightCheckDelayPanel"));
        EXPECT_EQ(log_.Count("PassNetworkMessage.RequestServerFightEnd 7001"), 1u);
        EXPECT_NE(game::Client::get_reSendMessage(), nullptr);
        Leave();
    }
}

// ---- training fights ----

// A training level of three groups (two foot soldiers; a boss with a foot soldier; one foot
// soldier) on the test battlefield, the fight polled as the fighting state polls it.
class TrainingRun : public StageBattle {
protected:
    static constexpr int32_t kBoss = 40100009;
    void SetUp() override {
        StageBattle::SetUp();
        game::XmlFile& t = game::XmlFile::Instance();
        game::NewNpcInfo boss;
        boss.No = kBoss;
        boss.ArmNo = 2;
        boss.Hp = 3000;
        boss.SoldierHp = 50;
        boss.IsBoss = 1;
        t.AddNpcInfo(boss);
        Group("7401", 2);
        game::MonsterInfo mixed;
        mixed.No = "7402";
        for (int i = 0; i < 2; ++i) {
            game::MonsterDetailInfo m;
            m.index = i + 1;
            m.No = i == 0 ? kBoss : kFoot;
            m.side = 1;
            m.type = 1;
            m.x = 10.0f + static_cast<float>(i);
            m.z = 12;
            mixed.detailInfoList.push_back(m);
        }
        t.AddMonsterInfo(mixed);
        Group("7403", 1);
        game::ExpActivityXMLInfo level;
        level.No = 1;
        level.ActivityType = 1;
        // The reply's defend string "10010" is matched with this level, not with the row's number
        // 1.
        level.Level = 10010;
        level.SpawnPoint = Vector3(4, 0, 4);
        level.CameraRotation = 30;
        // The groups come in this order, and mCurGWIndex counts them from 0: index 1 stands for
        // "7402".
        level.npcList = {{1, "7401"}, {2, "7402"}, {3, "7403"}};
        t.AddExpActivityInfo(level);
        Reply({ArmyRecord(11, 1)}, 4, "10010");
        // The training code holds the reply on its own account, so it has to be given before the
        // fight is entered, and TearDown has to take it back.
        game::ExpActivityData::set_fightResp(game::NewPveData::Instance().GetFightDetailData());
    }
    void TearDown() override {
        game::ExpActivityData::set_fightResp(nullptr);
        game::ExpActivityData::Release();
        StageBattle::TearDown();
    }
    FightMain* Start() {
        FightMain* root = Enter(BattleState::PVE, 4);
        if (root) world_.Step();
        return root;
    }
    // The time is asked about only if the fight check has not already ended the fight, because ||
    // stops at the first true.
    static bool Poll() { return game::ExpActivityData::FightStateCheckInUpdate() || game::ExpActivityData::IsFightTimeOut(); }
    // With false the bosses are spared, which gives a field where only a boss is left.
    void Kill(bool bosses = true) {
        for (Warrior* w : Registry().getRedWarriorList())
            if (bosses || !w->getWarriorData().isBoss) w->getTroops()->SetDeath();
    }
    // Gives null when no report is kept, which the tests use to show that nothing has been sent
    // yet.
    std::shared_ptr<game::FightEndReq> Report() {
        auto kept = game::Client::get_reSendMessage();
        return kept ? std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody()) : nullptr;
    }
    // Counts the living, since the size of the red list also includes the fallen of earlier
    // groups.
    size_t Standing() {
        size_t n = 0;
        for (Warrior* w : Registry().getRedWarriorList()) n += !w->getTroops()->GetDeath();
        return n;
    }
};

// Plays all three groups through. The index changes 1.3 seconds after the first poll that finds
// the field cleared, and no later group is called while one is still loading.
TEST_F(TrainingRun, TheGroupsComeOneAfterAnotherAndTheLastClearedReportsTheWin) {
    ASSERT_NE(Start(), nullptr);
    using game::ExpActivityData;
    EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 60);
    ASSERT_NE(ExpActivityData::mInfo, nullptr);
    ASSERT_NE(PassManager::Instance().dropBagManager, nullptr);
    const auto& blue = Registry().getBlueWarriorList();
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0]->getTroops()->GetPos(), Vector3(4, 0, 4));
    ASSERT_EQ(Registry().getRedWarriorList().size(), 2u);  // the first group at once

    // Cleared: the next group 1.3 s later, not 1.2; built one member every 0.15 s.
    Kill();
    EXPECT_FALSE(Poll());
    const float cleared = engine::Time::time();
    world_.Advance(1.2f);
    EXPECT_FALSE(Poll());
    EXPECT_EQ(ExpActivityData::mCurGWIndex, 0);
    // 1.2 + 0.15 = 1.35 seconds, just past the wait of 1.3, while the poll before was just short
    // of it.
    world_.Advance(0.15f);
    EXPECT_FALSE(Poll());
    EXPECT_EQ(ExpActivityData::mCurGWIndex, 1);
    EXPECT_GT(engine::Time::time() - cleared, 1.3f);
    // The index is already that of the new group, but its second member is still to come, so the
    // flag is what tells when checks may go on.
    EXPECT_FALSE(ExpActivityData::isMonsterLoaded);
    ASSERT_TRUE(Until([] { return ExpActivityData::isMonsterLoaded; }, 1));
    EXPECT_EQ(Standing(), 2u);

    // The foot soldier falls, the boss stands: the third group comes all the same.
    Kill(false);
    EXPECT_FALSE(Poll());
    world_.Advance(1.35f);
    EXPECT_FALSE(Poll());
    EXPECT_EQ(ExpActivityData::mCurGWIndex, 2);
    ASSERT_TRUE(Until([] { return ExpActivityData::isMonsterLoaded; }, 1));
    EXPECT_EQ(Standing(), 2u);  // the boss and the newcomer

    // Everything dead: the win is reported 1.3 s later, once.
    Kill();
    EXPECT_FALSE(Poll());
    world_.Advance(1.35f);
    EXPECT_TRUE(Poll());
    auto req = Report();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->getFightId(), 7001);
    EXPECT_EQ(req->getWinSide(), 0);
    // The four others are two of the first group, one beside the boss and one of the third group.
    EXPECT_EQ(req->getReserve(), "1,4");  // one boss, four others
    EXPECT_EQ(req->getKillNPCId(), -1);
    EXPECT_EQ(req->getFightTime(), 0);
    const auto& lines = req->getArmyFightingInfos();
    // One blue army and five monsters, all of them listed although the monsters are dead.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]->getId(), 11);
    EXPECT_FLOAT_EQ(lines[0]->getCurrentHp(), 5000.0f);  // absolute
    EXPECT_EQ(ExpActivityData::mFightResult, game::EBattleResult::BR_BlueSideWin);
    // The kept report is dropped first; otherwise the next check could not tell the old one from a
    // second one.
    game::Client::CancelReSendMessage();
    ExpActivityData::SendFightResult2Server(true);
    EXPECT_EQ(game::Client::get_reSendMessage(), nullptr) << "one report per fight";
}

// Training ends as a win for the blue side even when the hero falls or the time runs out. The
// three parts run in one test, each in a fresh fight.
TEST_F(TrainingRun, TheMainHeroDeadOrTheTimeUpEndTheFightOnTheVictoryScreensOutcome) {
    using game::ExpActivityData;
    // The main hero dead: reported at once.
    ASSERT_NE(Start(), nullptr);
    Registry().get_SelectedWarrior()->getTroops()->SetDeath();
    EXPECT_TRUE(Poll());
    ASSERT_NE(Report(), nullptr);
    EXPECT_EQ(Report()->getWinSide(), 0);
    EXPECT_EQ(ExpActivityData::mFightResult, game::EBattleResult::BR_BlueSideWin);
    game::Client::CancelReSendMessage();
    Leave();

    // Time up with monsters standing: they are killed, 5 s of collection, then the report.
    ASSERT_NE(Start(), nullptr);
    // The result of the fight before was a win, so None here shows that entering resets it.
    EXPECT_EQ(ExpActivityData::mFightResult, game::EBattleResult::BR_None);
    FightData::Instance().set_Time(0);
    // The poll that notices the time is up kills the monsters and starts the wait, but does not
    // end the fight yet.
    EXPECT_FALSE(Poll());
    EXPECT_TRUE(ExpActivityData::mIsFightInEndProgress);
    EXPECT_EQ(Standing(), 0u);
    world_.Advance(4.9f);
    EXPECT_FALSE(Poll());
    EXPECT_EQ(Report(), nullptr);
    // 4.9 + 0.2 = 5.1 seconds, so the end falls between the two polls on either side of the
    // 5-second mark.
    world_.Advance(0.2f);
    EXPECT_TRUE(Poll());
    ASSERT_NE(Report(), nullptr);
    // No boss and two others: monsters killed by the end of time count like those killed in the
    // fight.
    EXPECT_EQ(Report()->getReserve(), "0,2");
    game::Client::CancelReSendMessage();
    Leave();

    // A level without a row: no armies, the first poll ends the fight.
    game::NewPveData::Instance().GetFightDetailData()->setDefendStr("x");
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(log_.Contains("no training row for the level text \"x\""));
    EXPECT_TRUE(Registry().getRedWarriorList().empty());
    EXPECT_TRUE(Poll());
    EXPECT_NE(Report(), nullptr);
}

// ---- money activity fights ----

// The bundled money levels: level 70 of three waves (2, 3, -1) on the test battlefield, gate_1
// opened at the start, gate_2 opened as wave 3 comes (once wave 2 falls), a fence and a silver chest among the
// last wave; level 71 of a single wave.
class MoneyRun : public StageBattle {
protected:
    void SetUp() override {
        StageBattle::SetUp();
        ASSERT_TRUE(testsupport::LoadTables({
                 &game::LoadDataFormXML::LoadNewNpcInfo, &game::LoadDataFormXML::LoadMonsterInfo,
                 &game::LoadDataFormXML::LoadMoneyActivityInfo}));
    }
    void TearDown() override {
        // The money data is one shared object that keeps its result and wave, so it is reset
        // before the scene goes.
        game::MoneyActivityData::Reset();
        StageBattle::TearDown();
    }
    FightMain* Start(const char* level = "70") {
        // Two armies, so that one test can let a protected hero other than the main one fall.
        Reply({ArmyRecord(11, 1), ArmyRecord(12, 2)}, 5, level);
        game::MoneyActivityData::set_fightResp(game::NewPveData::Instance().GetFightDetailData());
        FightMain* root = Enter(BattleState::PVE, 5);
        if (root) world_.Step();
        return root;
    }
    static game::MoneyActivityData& Money() { return game::MoneyActivityData::Instance(); }
    static bool Poll() { return Money().FightStateCheckInUpdate() || Money().IsFightTimeOut(); }
    void KillAll() {
        for (Warrior* w : Registry().getRedWarriorList()) w->getTroops()->SetDeath();
    }
    std::shared_ptr<game::FightEndReq> Report() {
        auto kept = game::Client::get_reSendMessage();
        return kept ? std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody()) : nullptr;
    }
    // Finds an obstacle by its place under the common parent: child 0 is gate_1 and child 2 is
    // gate_2.
    engine::GameObject* Obstacle(int i) {
        return engine::GameObject::Find("Map/Obstacle")->transform()->GetChild(i)->gameObject();
    }
};

// Unlike training, the next wave comes with the very poll that finds the field cleared, and what
// counts as cleared leaves out fences and breakables.
TEST_F(MoneyRun, TwoWavesStandAtTheStartAndTheLastClearedWinsPastFencesAndBreakables) {
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(FightData::Instance().typeNumber(), 5);
    EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 120);
    EXPECT_EQ(Registry().getRedWarriorList().size(), 3u);  // waves 1 and 2
    EXPECT_FALSE(Obstacle(0)->activeSelf());               // gate_1 opened
    ASSERT_NE(Money().passMonsterInfo, nullptr);
    // The current wave is the last one loaded, so it is already 2 although the monsters of wave 1
    // still stand.
    EXPECT_EQ(Money().passMonsterInfo->No, 2);
    EXPECT_FALSE(Poll());

    // Both cleared: wave 3 comes and opens gate_2 (the plain one at once).
    KillAll();
    EXPECT_FALSE(Poll());
    EXPECT_FALSE(Obstacle(2)->activeSelf());
    EXPECT_EQ(Money().passMonsterInfo->No, 3);
    EXPECT_FALSE(Money().isMonsterLoaded);
    EXPECT_FALSE(Poll()) << "no checks while it loads";
    ASSERT_TRUE(Until([] { return Money().isMonsterLoaded; }, 1));
    auto& red = Registry().getRedWarriorList();
    ASSERT_EQ(red.size(), 6u);  // the fallen of waves 1 and 2 stay listed

    // The fence and the silver chest left standing still clear the wave: won, winSide 0.
    EXPECT_EQ(red[4]->getWarriorData().miliType, game::EMiliType::MT_ZhaLan);
    EXPECT_EQ(red[5]->getWarriorData().miliType, game::EMiliType::MT_JiSuiWu);
    EXPECT_FALSE(Poll()) << "the wave's soldier still stands";
    // Entries 0 to 2 are the fallen of the first two waves, so 3 is the only soldier of the last
    // wave, before the fence and the chest.
    red[3]->getTroops()->SetDeath();
    EXPECT_TRUE(Poll());
    auto req = Report();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->getWinSide(), 0);
    EXPECT_EQ(req->getReserve(), "");
    EXPECT_EQ(req->getDropCount(), 0);
    EXPECT_EQ(req->getKillNPCId(), -1);
    // Two blue armies and six red ones; the fence and the chest are reported as well, though they
    // did not hold up the win.
    ASSERT_EQ(req->getArmyFightingInfos().size(), 8u);
    EXPECT_FLOAT_EQ(req->getArmyFightingInfos()[0]->getCurrentHp(), 5000.0f);  // absolute
    EXPECT_EQ(Money().mFightResult, game::EBattleResult::BR_BlueSideWin);
    game::Client::CancelReSendMessage();
    Money().SendFightResult2Server(true);
    EXPECT_EQ(game::Client::get_reSendMessage(), nullptr) << "one report per fight";

    // Released: type 0, and later obstacle events reach nothing.
    Money().Release();
    EXPECT_EQ(FightData::Instance().typeNumber(), 0);
    // The gate is put back first, since an obstacle already open could not show whether the event
    // had any effect.
    Obstacle(2)->SetActive(true);
    game::MessageDispatcher::Instance().FireOpenObstacle({"gate_2"});
    EXPECT_TRUE(Obstacle(2)->activeSelf());
}

// Losses and wins that are settled on the first poll. The winning side and the stored result must
// agree: 0 is the blue side, 1 the red.
TEST_F(MoneyRun, AProtectedHeroDeadOrTheTimeUpLoseAndASingleWaveWinsWhenCleared) {
    struct Case {
        const char* what;
        const char* level;
        std::function<void()> act;
        int winSide;
    };
    const Case cases[] = {
        {"a protected hero dead with no enemy left", "70",
         [this] {
             // The hero is marked and killed together with all enemies, so the loss has to be
             // checked before the cleared field could call the next wave.
             Registry().getBlueWarriorList()[1]->getWarriorData().isProtected = true;
             Registry().getBlueWarriorList()[1]->getTroops()->SetDeath();
             KillAll();
         },
         1},
        {"time up", "70", [] { FightData::Instance().set_Time(0); }, 1},
        {"the single wave cleared", "71", [this] { KillAll(); }, 0},
        {"no row", "x", [] {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Start(c.level), nullptr);
        c.act();
        EXPECT_TRUE(Poll());
        auto req = Report();
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->getWinSide(), c.winSide);
        EXPECT_EQ(Money().mFightResult,
                  c.winSide == 0 ? game::EBattleResult::BR_BlueSideWin : game::EBattleResult::BR_RedSideWin);
        // The kept report would otherwise satisfy the next case's check even if that case sent
        // nothing.
        game::Client::CancelReSendMessage();
        Leave();
    }
}

}  // namespace

}  // namespace stage_battle_test
