// The tower defence fights (fight types 10 and 12) on the defence scene "zc_fangshouGK", on the
// test clock with a seeded generator: the set-up from the start reply's mode text, the waves on
// the count-down and on demand, the spaced spawns, the warnings, the rules of the fight-state
// check and the fight-end report as it is kept for sending. The fight is paused so that only the
// checks called here move it; the armies are the bundled NPCs, the stage and its position are
// this fixture's rows (stage 3-4-501, position 501) beside the bundled defence rows.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/MessageDispatcher.h"
#include "battle/hud/FightPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/pve/DefendManager.h"
#include "features/pve/DefendTipsManager.h"
#include "features/pvp/AttackMutualLane.h"
#include "features/pvp/AttackMutualMoraleManager.h"
#include "platform/engine/Time.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/Message.h"
#include "net/records/FightArmyRecords.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"

namespace defend_fight_test {

namespace {

using namespace battletest;
using engine::Vector3;
using game::DefendManager;
using game::EBattleResult;

constexpr int32_t kHero = 35000001;
constexpr int32_t kBandit = 40000011;  // a common NPC
constexpr int32_t kBase = 40000041;    // arm type 9, the home base
constexpr int32_t kTower = 40000042;   // arm type 8, an arrow tower
constexpr const char* kScene = "zc_fangshouGK";

// A monster record of a test group: its type, NPC, point and side (red unless given).
struct Record {
    // Records of types 2 and 6 are given as 0, 0 by the tests: the manager takes their spawn point
    // from the position row, as the boss point test shows. The coordinates here count for the
    // base, the towers and common monsters.
    Record(uint8_t t, int32_t n, float px, float pz, int s = 1) : type(t), npc(n), x(px), z(pz), side(s) {}
    uint8_t type;
    int32_t npc;
    float x, z;
    int side;
};

// Full hit points (current equals maximum) make the army's share in the fight-end report 1.0. The
// id is the number the report carries back and the one an added army is matched by.
std::shared_ptr<game::FightArmyDataInfo> ArmyRecord(int64_t id, uint8_t deploy) {
    auto a = std::make_shared<game::FightArmyDataInfo>();
    a->setId(id);
    a->setHeroNo(kHero);
    a->setDeployStatus(deploy);
    a->setEMiliType(1);
    a->setHp(5000);
    a->setCurrHp(5000);
    a->setAttack(100);
    return a;
}

class DefendFight : public BattleScene {
public:
    void SetUp() override {
        BattleScene::SetUp();
        ASSERT_TRUE(testsupport::LoadTables(
            {&game::LoadDataFormXML::LoadHeroInfo, &game::LoadDataFormXML::LoadNewNpcInfo,
             &game::LoadDataFormXML::LoadNpcPower, &game::LoadDataFormXML::LoadArmsDifference,
             &game::LoadDataFormXML::LoadMonsterInfo, &game::LoadDataFormXML::LoadPassChallenge,
             &game::LoadDataFormXML::LoadDefenceConfig, &game::LoadDataFormXML::LoadDefendConfig,
             &game::LoadDataFormXML::LoadTextConfig, &game::LoadDataFormXML::LoadFixedTextConfig}));
        // Random draws repeat from run to run with a fixed seed. A test that needs varied draws
        // seeds again before it enters a fight.
        engine::Random::InitState(20261227);
        // Position 501: three boss points, a three-point sneak path, two strike points, the
        // heroes' points, two check points (radius 4) with their texts.
        game::DefencePositionInfo pos;
        // The stage tests name their stage 501 as well: a stage without a position row of its own
        // number is refused at set-up, so a new stage number needs a matching Position call.
        pos.no = 501;
        pos.buffRefreshTime = 30;
        // With radius 4 the two check points are far enough apart (about 6.1) for a monster to be
        // near one and not the other, which the warning test needs.
        pos.checkPointRadius = 4;
        pos.checkPointArr = {Vector3(15, 0, 15), Vector3(16, 0, 9)};
        pos.contentArr = {"north-east", "east"};
        // Appends one list of points under its type and numbers them from 1. The type numbers
        // match the monster record types for boss (2), sneak (5) and strike (6); type 7 holds the
        // heroes' points and is no valid record type in a group.
        auto points = [&](uint8_t type, std::vector<Vector3> list) {
            game::DefencePositionInfo::DefenceInfo info;
            info.type = type;
            int no = 1;
            for (Vector3 p : list) info.defencePointInfoList.push_back({no++, p.x, p.y, p.z});
            pos.defenceInfoList.push_back(info);
        };
        points(2, {Vector3(14, 0, 16), Vector3(16, 0, 14), Vector3(15, 0, 15)});
        points(5, {Vector3(18, 0, 18), Vector3(12, 0, 15), Vector3(5, 0, 14)});
        points(6, {Vector3(18, 0, 4)});
        points(7, {Vector3(4, 0, 4), Vector3(6, 0, 5)});
        game::XmlFile::Instance().AddDefencePositionInfo(pos);
    }
    void TearDown() override {
        // The reply lives in a singleton and would outlast the test, so it is dropped here, and
        // the kept fight-end report with it; otherwise a later test could read this one's data.
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::Client::CancelReSendMessage();
        BattleScene::TearDown();
    }

    // A monster group of these records (indices 1..).
    static void Group(const std::string& no, const std::vector<Record>& records) {
        // The index follows the order of the list, which is also the order in which the records
        // spawn and so the order a test finds the armies in Red().
        game::MonsterInfo g;
        g.No = no;
        int i = 0;
        for (const Record& r : records) {
            game::MonsterDetailInfo m;
            m.index = ++i;
            m.No = r.npc;
            m.side = r.side;
            m.type = r.type;
            m.x = r.x;
            m.z = r.z;
            g.detailInfoList.push_back(m);
        }
        game::XmlFile::Instance().AddMonsterInfo(g);
    }
    // Stage 3-4-501 (battle type 7, `endTime` s) with waves {no, group, time, next}.
    static void Stage(std::vector<std::tuple<int, std::string, int, int>> waves, int32_t endTime = 300,
                      int32_t killNpc = 0, int32_t no = 501, int32_t challengeType = 3) {
        game::PassInfo stage;
        // The stage number has to be set before the loop below, where the structured binding
        // reuses the name `no` for the wave's number.
        stage.No = no;
        stage.battleType = 7;
        stage.endTime = endTime;
        stage.killNpc = killNpc;
        stage.spawnPoint = Vector3(4, 0, 4);
        for (const auto& [no, gw, time, next] : waves) {
            game::PassMonsterInfo w;
            w.No = no;
            w.NPC = gw;
            w.time = time;
            // Waves are chained by number: `next` names the wave that follows, and -1 marks the
            // last one.
            w.nextGW = next;
            stage.passMonsterInfo.push_back(w);
        }
        game::NewChapterInfo chapter;
        // The chapter is fixed at 4, so the mode text for a row made here is "challengeType,4,no",
        // for example "5,4,503". A test that wants a second stage beside 3-4-501 passes another
        // challenge type.
        chapter.No = 4;
        chapter.passInfoList.push_back(stage);
        game::ChallengeInfo challenge;
        challenge.No = challengeType;
        challenge.newChapterInfoList.push_back(chapter);
        game::XmlFile::Instance().AddChallengeInfo(challenge);
    }
    // A position row `no` laid out as position 501.
    static void Position(int32_t no) {
        // Copied by value, so changing the number leaves row 501 as it was. Row 501 must exist
        // already; SetUp adds it.
        game::DefencePositionInfo p = *game::XmlFile::Instance().GetDefencePositionInfo(501);
        p.no = no;
        game::XmlFile::Instance().AddDefencePositionInfo(p);
    }
    // The usual stage: the home base, two towers and two bandits first (30 s), a sneak, a
    // strike and a bandit next (15 s), a boss last.
    static void UsualStage(int32_t endTime = 300) {
        Group("t1", {{3, kBase, 3, 2, 0}, {4, kTower, 8, 6, 0}, {4, kTower, 2, 9, 0}, {1, kBandit, 15, 15}, {1, kBandit, 17, 14}});
        Group("t2", {{5, kBandit, 0, 0}, {6, kBandit, 0, 0}, {1, kBandit, 16, 9}});
        Group("t3", {{2, kBandit, 0, 0}});
        Stage({{1, "t1", 30, 2}, {2, "t2", 15, 3}, {3, "t3", 0, -1}}, endTime);
    }
    // Enters the fight of that type and mode text, paused: only the checks called here run.
    FightMain* Start(int type, const std::string& mode) {
        // The player's side has two armies, ids 11 and 12. The first is the one under the player's
        // control; the second is the one the morale tests reinforce through addArmies_.
        auto side = std::make_shared<game::FightSideData>();
        game::RecordList<game::FightArmyDataInfo> armies{ArmyRecord(11, 1), ArmyRecord(12, 2)};
        side->setArmyInfos(armies);
        side->setFightArmyNum(2);
        side->setAddArmyInfos(addArmies_);
        auto reply = std::make_shared<game::IntoFightResp>();
        reply->setResult(1);
        reply->setId(7001);
        reply->setFightType(type);
        reply->setDefendStr(mode);
        reply->setSizeNum(1);
        reply->setSizeList({side});
        // The reply must be stored before the scene is entered, because the set-up reads the mode
        // text and the armies from it while the scene starts.
        game::NewPveData::Instance().SetFightDetailData(reply);
        FightMain* root = Enter(BattleState::PVE, type, kScene);
        if (!root) return nullptr;
        // Pausing leaves the checks to the test. The first wave is already placed by then, and the
        // single step lets the scene settle in the paused state.
        root->OnPauseOrResumeFight(1);
        world_.Step();
        return root;
    }
    static DefendManager& D() { return DefendManager::Instance(); }
    static bool Check() { return D().FightStateCheckInUpdate(); }
    // Checks every 0.3 s of game time for `seconds`; true when one answered "over".
    bool CheckFor(float seconds) {
        // The step is a little over the 0.3 s interval so that no check is swallowed by it. The
        // last step may run past `seconds`: for 1.5 there are five steps, 1.55 s in all. It stops
        // at the first check that ends the fight.
        for (float t = 0; t < seconds; t += 0.31f) {
            world_.Advance(0.31f);
            if (Check()) return true;
        }
        return false;
    }
    game::BattleWarriors& Registry() { return FightMain::s_instance()->getBattleWarriors(); }
    std::vector<Warrior*> Red() { return Registry().getRedWarriorList(); }
    // Sets the death flag directly, with no damage and no killer, so it raises no morale. The
    // morale test builds a real hit instead.
    static void Kill(Warrior* w) { w->getTroops()->SetDeath(); }
    void KillRed() {
        for (Warrior* w : Red()) Kill(w);
    }
    static void Place(Warrior* w, Vector3 p) { w->getTroops()->GetTransform()->set_position(p); }
    // Reads the report from the message kept for sending again, so no server is needed. It is null
    // when nothing is kept or when the kept message has another body. Cancel the kept message
    // between cases, or an old report could pass for the new one.
    std::shared_ptr<game::FightEndReq> Report() const {
        auto kept = game::Client::get_reSendMessage();
        return kept ? std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody()) : nullptr;
    }
    game::FightPanel* Hud() {
        engine::Transform* t = world_.mgr().GetOpenUI("FightPanel");
        return t ? t->gameObject()->GetComponent<game::FightPanel>() : nullptr;
    }
    // A closed panel or a missing button also counts as not shown, so the answer is false and not
    // a crash when the HUD is absent.
    bool DefenceButtonsShown() {
        game::FightPanel* hud = Hud();
        engine::Transform* b = hud ? hud->transform()->Find("AnchorTopRight/FuncBtn_Defence") : nullptr;
        return b && b->gameObject()->activeSelf();
    }
    bool NextWaveShown() {
        game::FightPanel* hud = Hud();
        return hud && hud->NextWaveBtn() && hud->NextWaveBtn()->activeSelf();
    }

    // Lets the rule cases, which get the fixture as a parameter, move the clock.
    void Advance(float seconds) { world_.Advance(seconds); }

    // Has to be filled before Start, which copies it into the player's side; a change after that
    // does not reach the reply.
    game::RecordList<game::FightArmyDataInfo> addArmies_;
};

// Collects the count-down and wave events while in scope.
class WaveEvents {
public:
    // Create it before Start: the first wave reports its count-down and number during set-up, and
    // a later listener would miss both.
    WaveEvents() {
        auto& hub = game::MessageDispatcher::Instance();
        hub.m_nextWaveTimeChange += game::MessageDispatcher::NextWaveTimeChange(this, [this](int32_t s) { seconds.push_back(s); });
        hub.m_monsterWaveChange += game::MessageDispatcher::MonsterWaveChange(
            this, [this](int32_t wave, int32_t total) { waves.push_back(wave * 10 + total); });
    }
    ~WaveEvents() {
        auto& hub = game::MessageDispatcher::Instance();
        hub.m_nextWaveTimeChange -= game::MessageDispatcher::NextWaveTimeChange(this, [](int32_t) {});
        hub.m_monsterWaveChange -= game::MessageDispatcher::MonsterWaveChange(this, [](int32_t, int32_t) {});
    }
    std::vector<int32_t> seconds;
    std::vector<int32_t> waves;  // wave x 10 + number of waves
};

// ---- set-up ----

TEST_F(DefendFight, AStageDefenceSetsUpFromTheStageAndItsFirstWave) {
    UsualStage();
    WaveEvents events;
    ASSERT_NE(Start(10, "3,4,501"), nullptr);
    EXPECT_TRUE(log_.Contains("DefendManager.Init 10 \"3,4,501\""));
    EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 300);
    EXPECT_EQ(D().totalTime, 300);
    // Despite its name this is the number of waves, three in the usual stage, and GetCurMonsterNum
    // is the number of the current wave, not a count of monsters.
    EXPECT_EQ(D().maxMonsterCount, 3);
    EXPECT_EQ(D().GetCurMonsterNum(), 1);
    EXPECT_EQ(events.seconds, std::vector<int32_t>{30});
    // Wave 1 of 3 is stored as 1 x 10 + 3 = 13.
    EXPECT_EQ(events.waves, std::vector<int32_t>{13});
    ASSERT_NE(D().positionInfo, nullptr);
    EXPECT_EQ(D().positionInfo->no, 501);
    EXPECT_EQ(D().sneakPointList.size(), 3u);
    // The heroes stand on the defence points, recorded as their spawn points.
    const auto& blue = Registry().getBlueWarriorList();
    ASSERT_EQ(blue.size(), 5u);  // two heroes, the home base, two towers
    // The heroes take the type 7 points in list order: the first army (4, 0, 4), the second (6, 0,
    // 5).
    EXPECT_EQ(blue[0]->getTroops()->GetPos(), Vector3(4, 0, 4));
    EXPECT_EQ(D().heroSpawnPointDic.size(), 2u);
    EXPECT_EQ(D().heroSpawnPointDic.at(blue[1]), Vector3(6, 0, 5));
    // The first wave stands at once: base, towers, the wave's monsters.
    ASSERT_NE(D().homeWarrior, nullptr);
    EXPECT_EQ(D().homeWarrior->getWarriorData().miliType, game::EMiliType::MT_BingYing);
    EXPECT_EQ(D().arrowTowerList.size(), 2u);
    EXPECT_EQ(Red().size(), 2u);
    EXPECT_EQ(D().commonMonsterList.size(), 2u);
    // The base and the towers come from the same group but are blue, so the two bandits are the
    // whole wave for the purpose of clearing it.
    EXPECT_EQ(D().currentWaveMonsterWarriorList.size(), 2u);
    // The value is the record type from the monster group; the fight-end report later sends it as
    // the army's NPC type.
    EXPECT_EQ(D().monsterDefenceTypeDic.at(D().homeWarrior), 3);
    EXPECT_TRUE(D().isBegin);
    EXPECT_FALSE(Check());
}

TEST_F(DefendFight, ADefendActivityReadsItsDifficultyLevelAndPositionFromTheReply) {
    // No stage is set up here: an activity takes its waves, time limit and count-down from the
    // bundled defence rows, so these expectations follow that data and change with it.
    ASSERT_NE(Start(12, "2,3"), nullptr);
    ASSERT_NE(D().defendActivityInfo, nullptr);
    EXPECT_EQ(D().defendActivityInfo->no, 2);
    ASSERT_NE(D().defendActivityNpcInfo, nullptr);
    EXPECT_EQ(D().defendActivityNpcInfo->no, 3);
    EXPECT_EQ(D().positionInfo->no, 3);
    EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 600);
    EXPECT_EQ(D().maxMonsterCount, 3);
    EXPECT_EQ(D().nextWaveSeconds, 30);
    // The placeholder stage record of the monsters: no kill NPC.
    ASSERT_NE(D().passInfo, nullptr);
    EXPECT_FLOAT_EQ(D().passInfo->spawnRotationY, 90.0f);
    EXPECT_EQ(D().passInfo->killNpc, 0);
    EXPECT_NE(D().homeWarrior, nullptr);
}

TEST_F(DefendFight, BadInputSetsNothingUpAndTheFirstCheckLosesTheFight) {
    UsualStage();
    Group("t7", {{7, kBandit, 15, 15}, {1, kBandit, 16, 15}});
    struct Case {
        int type;
        const char* mode;
        const char* logged;
    };
    // The cases fail at successive steps of the set-up: reading the text, finding the stage,
    // finding its position row and sneak path, finding wave 1. The activity cases do the same for
    // the text and for the two numbers in it.
    const Case cases[] = {
        {10, "3,4", "is no \"type,chapter,stage\""},
        {10, "3,4,x", "is no \"type,chapter,stage\""},
        {10, "3,4,999", "no stage row for \"3,4,999\""},
        {10, "1,1,10101", "Defence row 10101 has no sneak path"},
        {10, "1,1,10104", "no Defence row 10104"},
        {10, "1,1,10102", "of \"1,1,10102\" has no wave 1"},
        {12, "2", "is no \"difficulty,level\""},
        {12, "9,1", "no Defend difficulty and level for \"9,1\""},
        {12, "2,9", "no Defend difficulty and level for \"2,9\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        log_.Clear();
        ASSERT_NE(Start(c.type, c.mode), nullptr);
        EXPECT_TRUE(log_.Contains(c.logged));
        EXPECT_TRUE(log_.Contains("nothing set up for fight type"));
        // The failure must be complete: not even the player's armies are placed, so no half-built
        // fight is left behind, and the first check can end it as lost.
        EXPECT_EQ(Registry().GetWarriorList().size(), 0u);
        EXPECT_TRUE(Check());
        EXPECT_EQ(D().battleResult, EBattleResult::BR_RedSideWin);
        // The result is a red win for both fight types, but the winning side differs: a stage
        // fight has 1 here, an activity 0.
        EXPECT_EQ(DefendManager::winSide, c.type == 12 ? 0 : 1);
        Leave();
    }
    // A first wave whose group is missing sets nothing up; a record of type 7 is skipped.
    Position(503);
    Stage({{1, "none", 30, -1}}, 300, 0, 503, 5);
    log_.Clear();
    ASSERT_NE(Start(10, "5,4,503"), nullptr);
    EXPECT_TRUE(log_.Contains("no monster group \"none\" for the first wave"));
    EXPECT_TRUE(Check());
    Leave();
    Position(504);
    Stage({{1, "t7", 30, -1}}, 300, 0, 504, 6);
    log_.Clear();
    ASSERT_NE(Start(10, "6,4,504"), nullptr);
    EXPECT_TRUE(log_.Contains("has record type 7, which a defence fight does not place; skipped"));
    EXPECT_EQ(Red().size(), 1u);
    // The group has no home base, and the fight still goes on: a base that was not placed does not
    // lose the fight, whereas one that falls does.
    EXPECT_FALSE(Check());
}

// ---- waves ----

TEST_F(DefendFight, TheCountDownBringsEachWaveAtTheTickAfterZeroAndRunsBelowZeroAfterTheLast) {
    UsualStage();
    WaveEvents events;
    ASSERT_NE(Start(10, "3,4,501"), nullptr);
    // Slightly over one second, so each advance passes exactly one tick of the count-down and
    // rounding cannot make a check miss it.
    world_.Advance(1.01f);
    EXPECT_FALSE(Check());
    EXPECT_EQ(events.seconds, (std::vector<int32_t>{30, 29}));
    // The count stands at 29, so 29 more ticks bring it to 0. Zero is still shown for wave 1; the
    // wave changes on the tick after it.
    for (int i = 0; i < 29; ++i) {
        world_.Advance(1.01f);
        EXPECT_FALSE(Check());
    }
    EXPECT_EQ(events.seconds.back(), 0);
    EXPECT_EQ(D().GetCurMonsterNum(), 1);
    // The tick after 0 brings wave 2 (15 s), shown as 14; its first record spawns in that check.
    world_.Advance(1.01f);
    EXPECT_FALSE(Check());
    EXPECT_EQ(D().GetCurMonsterNum(), 2);
    EXPECT_EQ(events.waves.back(), 23);
    // The check that brings the wave also counts its tick: the time of 15 is set and one second
    // taken off before it is shown.
    EXPECT_EQ(events.seconds.back(), 14);
    EXPECT_TRUE(DefenceButtonsShown());
    // Wave 3 (time 0) after 15 more ticks: the last, the defence buttons hidden.
    for (int i = 0; i < 15; ++i) {
        world_.Advance(1.01f);
        EXPECT_FALSE(Check());
    }
    EXPECT_EQ(D().GetCurMonsterNum(), 3);
    EXPECT_EQ(events.seconds.back(), -1);
    EXPECT_FALSE(DefenceButtonsShown());
    world_.Advance(1.01f);
    EXPECT_FALSE(Check());
    world_.Advance(1.01f);
    EXPECT_FALSE(Check());
    EXPECT_EQ(events.seconds.back(), -3);
    EXPECT_EQ(D().GetCurMonsterNum(), 3) << "no wave after the last";
}

TEST_F(DefendFight, TheNextWaveButtonCallsAWaveEarlyAndOnTheLastOnlyHidesTheButtons) {
    Group("w1", {{1, kBandit, 15, 15}});
    Group("w2", {{1, kBandit, 15, 15}, {1, kBandit, 16, 15}, {1, kBandit, 17, 15}, {1, kBandit, 18, 15}});
    Stage({{1, "w1", 30, 2}, {2, "w2", 40, -1}});
    WaveEvents events;
    ASSERT_NE(Start(10, "3,4,501"), nullptr);
    EXPECT_FALSE(NextWaveShown());
    // The button is offered once the current wave is dead. Wave 1 is not the last, so clearing it
    // does not win the fight.
    KillRed();
    world_.Advance(0.31f);
    EXPECT_FALSE(Check());
    EXPECT_TRUE(NextWaveShown()) << "the wave is cleared";
    D().nextWaveLogic();
    EXPECT_FALSE(NextWaveShown());
    EXPECT_EQ(D().GetCurMonsterNum(), 2);
    // The full 40 is shown because no tick is counted in the call, unlike a wave brought by the
    // count-down, which starts one lower.
    EXPECT_EQ(events.seconds.back(), 40) << "the count-down restarts with the called wave";
    EXPECT_FALSE(DefenceButtonsShown()) << "the called wave is the last";
    EXPECT_TRUE(D().isLoad);
    // Four records, one per check that passes the 0.5 s gate; isLoad until the check after.
    std::vector<float> spawnedAt;
    size_t seen = Red().size();
    // One step of 0.31 s falls short of the 0.5 s gate and two steps pass it, so a record comes at
    // about every second check. The limit of 12 leaves room for four records and the closing
    // check, and ends the loop if isLoad stays set.
    for (int i = 0; i < 12 && D().isLoad; ++i) {
        EXPECT_FALSE(Check());
        if (Red().size() != seen) {
            seen = Red().size();
            spawnedAt.push_back(engine::Time::time());
        }
        world_.Advance(0.31f);
    }
    ASSERT_EQ(spawnedAt.size(), 4u);
    for (size_t i = 1; i < spawnedAt.size(); ++i) EXPECT_GT(spawnedAt[i] - spawnedAt[i - 1], 0.5f);
    EXPECT_FALSE(D().isLoad);
    // The bandit killed in wave 1 stays in the list: one dead and four new make five. Code that
    // counts living monsters cannot use the size of this list.
    EXPECT_EQ(Red().size(), 5u);
    // Pressed again on the last wave: only the buttons hide.
    D().nextWaveLogic();
    EXPECT_EQ(D().GetCurMonsterNum(), 2);
    EXPECT_EQ(Red().size(), 5u);
}

TEST_F(DefendFight, BossPointsAreDrawnFromAllButTheLastAndASinglePointIsTaken) {
    Group("boss", {{2, kBandit, 0, 0}});
    Group("strike", {{6, kBandit, 0, 0}});
    Stage({{1, "boss", 30, 2}, {2, "strike", 30, -1}});
    std::vector<int> drawn(3, 0);
    for (int seed = 1; seed <= 12; ++seed) {
        // Seeded before Start, because the boss is in the first wave and its point is drawn during
        // set-up. Twelve seeds give both drawable points a chance to come up.
        engine::Random::InitState(seed);
        ASSERT_NE(Start(10, "3,4,501"), nullptr);
        const Vector3 at = Red()[0]->getWarriorData().spawnPosition;
        const Vector3 points[] = {Vector3(14, 0, 16), Vector3(16, 0, 14), Vector3(15, 0, 15)};
        for (int i = 0; i < 3; ++i)
            if (at == points[i]) ++drawn[static_cast<size_t>(i)];
        // The strike row has one point: it is taken.
        D().nextWaveLogic();
        // Longer than the 0.5 s spawn gate, so the next check places the strike monster. Its
        // record says 0, 0 and the point expected comes from the position row.
        Advance(0.6f);
        EXPECT_FALSE(Check());
        ASSERT_EQ(Red().size(), 2u);
        EXPECT_EQ(Red()[1]->getWarriorData().spawnPosition, Vector3(18, 0, 4));
        Leave();
    }
    // Which seed gives which point does not matter, so the test asks just that both of the first
    // two occur and the third does not. A list of one point would have nothing to draw by this
    // rule, which is why a single point is taken directly.
    EXPECT_GT(drawn[0], 0);
    EXPECT_GT(drawn[1], 0);
    EXPECT_EQ(drawn[2], 0) << "the last boss point is never drawn";
}

TEST_F(DefendFight, AFightEndingMidSpawnLeavesNothingForTheNextAndClearingAfterAnotherModeIsHarmless) {
    Group("w1", {{1, kBandit, 15, 15}});
    Group("w2", {{1, kBandit, 15, 15}, {1, kBandit, 16, 15}, {1, kBandit, 17, 15}});
    Stage({{1, "w1", 30, 2}, {2, "w2", 40, -1}});
    ASSERT_NE(Start(10, "3,4,501"), nullptr);
    D().nextWaveLogic();
    // Time for one of the three records, so the fight is left with two still waiting.
    world_.Advance(0.6f);
    EXPECT_FALSE(Check());
    EXPECT_TRUE(D().isLoad);
    Leave();  // the battle root clears the mode
    EXPECT_FALSE(D().isLoad);
    // The manager is a singleton and outlives the battle. A spawn index or record list kept from
    // here would place the rest of this wave in the next fight.
    EXPECT_EQ(D().index, 0u);
    EXPECT_TRUE(D().monsterDetailInfoList.empty());
    EXPECT_FALSE(D().isBegin);
    EXPECT_FALSE(Check()) << "no fight: the check does nothing";
    ASSERT_NE(Start(10, "3,4,501"), nullptr);
    EXPECT_EQ(Red().size(), 1u) << "only the new fight's first wave";
    EXPECT_FALSE(D().isLoad);
    Leave();
    // Another mode's fight: clearing changes nothing and logs no error.
    log_.Clear();
    // The battle root clears the defence manager on leaving any fight, so Clear has to cope with a
    // fight in which it was never set up.
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    Leave();
    EXPECT_TRUE(log_.Contains("DefendManager.Clear"));
    EXPECT_FALSE(log_.Contains("defence fight:"));
    EXPECT_EQ(D().GetCurMonsterNum(), 0);
}

TEST_F(DefendFight, WarningsNameTheCheckPointsNearTheWaveAndRepeatWithinFiveSeconds) {
    // The bandit at (15, 14) is 1 from the check point at (15, 15) but about 5.1 from the one at
    // (16, 9), over the radius of 4, so only "north-east" is named. The sneak record adds its own
    // text.
    Group("near1", {{1, kBandit, 15, 14}, {5, kBandit, 0, 0}});
    // One bandit is near each check point, so the general text replaces the two place names; the
    // strike record adds its own.
    Group("all", {{1, kBandit, 15, 15}, {1, kBandit, 16, 10}, {6, kBandit, 0, 0}});
    // At (16, 10) the distance is 1 to the east point and about 5.1 to the north-east one, so this
    // wave names only "east".
    Group("later", {{1, kBandit, 16, 10}});
    Stage({{1, "near1", 30, 2}, {2, "all", 30, 3}, {3, "later", 30, -1}});
    ASSERT_NE(Start(10, "3,4,501"), nullptr);
    const std::string sneak = game::XmlFile::Instance().GetText("warrior_sneak_come");
    const std::string strike = game::XmlFile::Instance().GetText("warrior_strike_come");
    const std::string big = game::XmlFile::Instance().GetText("warrior_big_come");
    ASSERT_NE(D().tipsManager, nullptr);
    // The order is part of the rule: the text for the kind of wave comes before the text for the
    // place.
    EXPECT_EQ(D().tipsManager->shown, (std::vector<std::string>{sneak, "north-east"}));
    // Wave 2 within 5 s: near every check point; the first wave's texts come again.
    world_.Advance(1.0f);
    D().nextWaveLogic();
    EXPECT_EQ(D().tipsManager->shown,
              (std::vector<std::string>{sneak, "north-east", sneak, "north-east", strike, big}));
    // More than 5 s later the shown texts are forgotten: wave 3 shows only its own.
    world_.Advance(5.1f);
    EXPECT_FALSE(Check());
    D().nextWaveLogic();
    EXPECT_EQ(D().tipsManager->shown.back(), "east");
    // Six texts from before and one new one. Had the earlier texts still been remembered, they
    // would have been shown again and the list would be longer.
    EXPECT_EQ(D().tipsManager->shown.size(), 7u);
}

// ---- rules ----

// Each case sets the field up after the first wave stands (the usual stage: the home base, two
// towers, two bandits), runs one check and looks at what came of it.
TEST_F(DefendFight, Rules) {
    // `act` runs after the first wave stands and just before the one check; `then` may be empty
    // and is tested before it is called. The result BR_None goes with a fight that continues.
    struct Case {
        const char* what;
        std::function<void(DefendFight&)> act;
        bool over;
        EBattleResult result;
        std::function<void(DefendFight&)> then;
    };
    const Case cases[] = {
        {"the home base and the last monster fall in one check: lost",
         [](DefendFight& f) {
             // currentMonsterNum is the wave number: setting it to the maximum makes the standing
             // bandits the last wave. Both end conditions then hold in the same check, and the
             // loss has to be decided first.
             f.D().currentMonsterNum = f.D().maxMonsterCount;
             f.KillRed();
             Kill(f.D().homeWarrior);
         },
         true, EBattleResult::BR_RedSideWin,
         [](DefendFight&) { EXPECT_EQ(DefendManager::winSide, 1); }},
        {"the controlled army falls: lost",
         [](DefendFight& f) { Kill(f.Registry().get_SelectedWarrior()); }, true, EBattleResult::BR_RedSideWin, {}},
        {"the time runs out with monsters standing: won",
         [](DefendFight&) { FightData::Instance().set_Time(0); }, true, EBattleResult::BR_BlueSideWin,
         [](DefendFight&) { EXPECT_EQ(DefendManager::winSide, 0); }},
        {"the last wave cleared: won",
         [](DefendFight& f) {
             f.D().currentMonsterNum = f.D().maxMonsterCount;
             f.KillRed();
         },
         true, EBattleResult::BR_BlueSideWin, {}},
        {"all dead while the last wave still spawns: the fight goes on",
         [](DefendFight& f) {
             // The last wave is current and its standing monsters are dead, which would win the
             // fight if isLoad were not set.
             f.D().currentMonsterNum = f.D().maxMonsterCount;
             f.KillRed();
             f.D().isLoad = true;
             // Setting the load time to now keeps the 0.5 s gate shut, so the check does not try
             // to spawn from the empty record list.
             f.D().loadMonsterTime = engine::Time::time();
         },
         false, EBattleResult::BR_None, {}},
        {"a tower and the home base at one distance: the tower",
         [](DefendFight& f) {
             // The monster at (6, 6) is 4 and 4 away along the axes from both the tower at (10, 2)
             // and the base at (2, 10), about 5.66 each. The second tower is killed so that it
             // cannot be nearer.
             Warrior* tower = f.D().arrowTowerList[0];
             Kill(f.D().arrowTowerList[1]);
             Place(tower, Vector3(10, 0, 2));
             Place(f.D().homeWarrior, Vector3(2, 0, 10));
             Place(f.Red()[0], Vector3(6, 0, 6));
         },
         false, EBattleResult::BR_None,
         [](DefendFight& f) { EXPECT_EQ(f.D().GetNearestTarget(f.Red()[0]), f.D().arrowTowerList[0]); }},
        {"no tower standing: the home base, 5 short of it on the monster's side",
         [](DefendFight& f) {
             // With the base at x = 3 and the monster at x = 15 on the same line, the target is 3
             // + 5 = 8. The monster stops short on its own side and does not walk into the base.
             for (Warrior* t : f.D().arrowTowerList) Kill(t);
             Place(f.D().homeWarrior, Vector3(3, 0, 2));
             Place(f.Red()[0], Vector3(15, 0, 2));
         },
         false, EBattleResult::BR_None,
         [](DefendFight& f) {
             EXPECT_EQ(f.D().GetNearestTarget(f.Red()[0]), f.D().homeWarrior);
             EXPECT_EQ(f.Red()[0]->getTroops()->GetTargetPos(), Vector3(8, 0, 2));
         }},
        {"neither tower nor base: the monster keeps its last order",
         [](DefendFight& f) {
             for (Warrior* t : f.D().arrowTowerList) Kill(t);
             // The base is removed from the manager, not killed: a fallen base would end the fight
             // before the monster's order could be looked at.
             f.D().homeWarrior = nullptr;
             f.Red()[0]->getTroops()->updateTargetPos(Vector3(12, 0, 12), false, true);
         },
         false, EBattleResult::BR_None,
         [](DefendFight& f) { EXPECT_EQ(f.Red()[0]->getTroops()->GetTargetPos(), Vector3(12, 0, 12)); }},
        {"a sneak at the path's end leaves the field",
         [](DefendFight& f) {
             Warrior* sneak = f.Red()[1];
             // The step index counts from 0, so 2 is the last of the three path points, (5, 0,
             // 14), where the army is placed. A sneak that gets through is marked dead and its
             // step entry removed.
             f.D().warriorStepIndexDic.emplace_back(sneak, 2);
             Place(sneak, Vector3(5, 0, 14));
         },
         false, EBattleResult::BR_None,
         [](DefendFight& f) {
             EXPECT_TRUE(f.Red()[1]->getTroops()->GetDeath());
             EXPECT_TRUE(f.D().warriorStepIndexDic.empty());
         }},
        {"a sneak on its way walks to the next point",
         [](DefendFight& f) {
             Warrior* sneak = f.Red()[1];
             // Standing on path point 0, it counts as having arrived, and the check moves its
             // index on to 1.
             f.D().warriorStepIndexDic.emplace_back(sneak, 0);
             Place(sneak, Vector3(18, 0, 18));
         },
         false, EBattleResult::BR_None,
         [](DefendFight& f) {
             ASSERT_EQ(f.D().warriorStepIndexDic.size(), 1u);
             EXPECT_EQ(f.D().warriorStepIndexDic[0].second, 1);
             EXPECT_FALSE(f.Red()[1]->getTroops()->GetDeath());
         }},
        {"a negative buff time never refreshes",
         [](DefendFight& f) {
             f.D().m_fInitBuffSpaceTime = -1;
             // Longer than the row's refresh time of 30 s, so it is the negative value alone that
             // keeps the count at 0.
             f.Advance(40);
             FightData::Instance().set_Time(100);
         },
         false, EBattleResult::BR_None, [](DefendFight& f) { EXPECT_EQ(f.D().buffRefreshCount, 0); }},
        {"the buff points refresh after their time",
         [](DefendFight& f) {
             f.Advance(31);
             FightData::Instance().set_Time(100);
         },
         false, EBattleResult::BR_None, [](DefendFight& f) { EXPECT_EQ(f.D().buffRefreshCount, 1); }},
    };
    UsualStage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Start(10, "3,4,501"), nullptr);
        // winSide is static and would carry the result of the last case over; both fields are
        // reset so that what is read below comes from this case's check.
        DefendManager::winSide = 0;
        D().battleResult = EBattleResult::BR_None;
        // Passes the check interval first, so the single check below really runs its rules and is
        // not skipped as too early.
        world_.Advance(0.31f);
        c.act(*this);
        EXPECT_EQ(Check(), c.over);
        EXPECT_EQ(D().battleResult, c.result);
        if (c.then) c.then(*this);
        Leave();
    }
}

TEST_F(DefendFight, AnIdleHeroWithoutASpawnPointIsLoggedAndOneWithItWalksBack) {
    UsualStage();
    ASSERT_NE(Start(10, "3,4,501"), nullptr);
    Warrior* second = Registry().getBlueWarriorList()[1];
    D().ResetHeroPosition(second);
    // The second hero returns to the second type 7 point, which the set-up recorded for it.
    EXPECT_EQ(second->getTroops()->GetTargetPos(), Vector3(6, 0, 5));
    // Without its entry the army has nowhere to return to; that is logged with its name and must
    // not throw or crash.
    D().heroSpawnPointDic.erase(second);
    log_.Clear();
    D().ResetHeroPosition(second);
    EXPECT_TRUE(log_.Contains("heroSpawnPointDic is not include warrior! warrior name: " +
                              second->getTroops()->GetTransform()->gameObject()->name()));
}

TEST_F(DefendFight, MoraleRaisesTheAddedArmyFromItsBaseEachTime) {
    auto added = std::make_shared<game::FightArmyDataInfo>();
    // The id ties this record to the player's second army. The first army has no added record, so
    // its attack must stay at its base throughout.
    added->setId(12);
    added->setAttack(200);
    added->setReduceDamage(7);
    addArmies_ = {added};
    UsualStage();
    ASSERT_NE(Start(10, "3,4,501"), nullptr);
    Warrior* army = Registry().getBlueWarriorList()[1];
    ASSERT_EQ(army->getWarriorData().armyId, "12");
    // Changes are measured from baseWarriorData, which morale leaves alone, so the expected values
    // below do not build on each other.
    const float base = army->baseWarriorData.attack;
    const float hp = army->get_CurrHp();
    auto& hub = game::MessageDispatcher::Instance();
    hub.FireMoraleChange(10, 50, game::ESide::SIDE_Blue);
    // The second argument is the percentage: 50 % of the added 200 attack is 100. Reduced damage
    // is a whole number, so 50 % of 7 is cut to 3.
    EXPECT_FLOAT_EQ(army->getWarriorData().attack, base + 100);
    EXPECT_EQ(army->getWarriorData().reduceDamage, army->baseWarriorData.reduceDamage + 3);  // 3.5 cut to 3
    hub.FireMoraleChange(4, 20, game::ESide::SIDE_Blue);
    // 20 % of 200 is 40, counted from the base again. Adding it to the earlier 100 would let the
    // attack grow with each morale change.
    EXPECT_FLOAT_EQ(army->getWarriorData().attack, base + 40);
    hub.FireMoraleChange(4, 90, game::ESide::SIDE_Red);
    EXPECT_FLOAT_EQ(army->getWarriorData().attack, base + 40) << "the other side's morale changes nothing";
    EXPECT_FLOAT_EQ(army->get_CurrHp(), hp);
    EXPECT_FLOAT_EQ(Registry().getBlueWarriorList()[0]->getWarriorData().attack,
                    Registry().getBlueWarriorList()[0]->baseWarriorData.attack);
    Leave();
    hub.FireMoraleChange(4, 50, game::ESide::SIDE_Blue);  // no longer heard
}

TEST_F(DefendFight, WithoutAnAddedArmyTheBaseFactorRaisesTheMainProperties) {
    // The factor of 0.5 used below comes from this table, which SetUp does not load.
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadBaseInfoConfig());
    game::WarriorData base;
    base.attack = 100;
    base.hp = 1000;
    base.lookRange = 8;
    game::WarriorData live = base;
    DefendManager::PropertyChange(&live, &base, 50, nullptr);
    EXPECT_FLOAT_EQ(live.attack, 125);  // 100 + 0.5 x 100 x 0.5
    // The same rule on hit points: 1000 + 0.5 x 1000 x 0.5 = 1250. The look range is not among the
    // properties raised.
    EXPECT_FLOAT_EQ(live.hp, 1250);
    EXPECT_FLOAT_EQ(live.lookRange, 8);
    DefendManager::PropertyChange(nullptr, &base, 50, nullptr);  // nothing to change
}

// ---- the report ----

TEST_F(DefendFight, TheReportCarriesEveryNumberedArmyTheKillTargetTheWaveAndTheTimeFought) {
    struct Case {
        const char* what;
        int type;
        const char* mode;
        std::string killId;  // an army's id made the kill target ("" none)
        float left;
        int16_t killNpc;
        int16_t fightTime;
        const char* reserve;
    };
    // The time fought is the limit less the time left, cut to whole seconds: 300 - 120 = 180, and
    // 300 - 299.5 = 0.5 gives 0. The kill target is the number after "NPC_"; 300 is there because
    // it would not fit in one byte (it would come out as 44). With no target it is -1.
    const Case cases[] = {
        {"kill target NPC_17, 120 s left of 300", 10, "3,4,501", "NPC_17", 120, 17, 180, ""},
        {"kill target NPC_300 stays 300", 10, "3,4,501", "NPC_300", 0, 300, 300, ""},
        {"no kill target", 10, "3,4,501", "", 299.5f, -1, 0, ""},
        // The time left counts within 0 and the limit: never more fought than the limit, never less than none.
        {"5.5 s below 0 left", 10, "3,4,501", "", -5.5f, -1, 300, ""},
        {"more left than the limit", 10, "3,4,501", "", 400, -1, 0, ""},
        {"a timed-out activity", 12, "2,3", "", 0, -1, 600, "1"},
    };
    UsualStage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Start(c.type, c.mode), nullptr);
        Warrior* monster = Red()[0];
        if (!c.killId.empty()) {
            monster->getWarriorData().armyId = c.killId;
            monster->getWarriorData().isKillNpc = true;
        }
        // A quarter of the hit points left, reported as a share of 0.25 and not as a number of
        // points.
        monster->getWarriorData().curHp = monster->getWarriorData().hp / 4;
        // A maximum of 0 would make the share a division by zero; the report has to give 0 for it.
        Red()[1]->getWarriorData().hp = 0;  // no share of nothing
        FightData::Instance().set_Time(c.left);
        // The activity goes through a real check because its reserve text "1" belongs to a fight
        // that ran out of time. The stage cases skip the check and set the winning side by hand
        // below.
        if (c.type == 12) {
            EXPECT_TRUE(Check());  // the time is up: won
        }
        DefendManager::winSide = c.type == 12 ? 0 : 1;
        D().RequestFightEnd(7001);
        auto req = Report();
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->getFightId(), 7001);
        EXPECT_EQ(req->getKillNPCId(), c.killNpc);
        EXPECT_EQ(req->getFightTime(), c.fightTime);
        EXPECT_EQ(req->getReserve(), c.reserve);
        EXPECT_EQ(req->getWinSide(), c.type == 12 ? 0 : 1);
        // For the stage cases no check has set a result, so the request itself must turn winSide 1
        // into a red win.
        EXPECT_EQ(D().battleResult, c.type == 12 ? EBattleResult::BR_BlueSideWin : EBattleResult::BR_RedSideWin);
        const auto& lines = req->getArmyFightingInfos();
        // One line per army in registry order, dead or alive: two heroes, the base, two towers,
        // then the monsters. The fixed indices below rest on this order, in the bundled activity
        // as in the usual stage.
        ASSERT_EQ(lines.size(), Registry().GetWarriorList().size());
        EXPECT_EQ(req->getFightArmyNum(), static_cast<int32_t>(lines.size()));
        EXPECT_EQ(lines[0]->getId(), 11);
        // The player's own armies have no defence type and are reported as 0.
        EXPECT_EQ(lines[0]->getNPCtype(), 0);
        EXPECT_FLOAT_EQ(lines[0]->getCurrentHp(), 1.0f);
        // The home base's line: its defence type 3, blue.
        EXPECT_EQ(lines[2]->getNPCtype(), 3);
        EXPECT_EQ(lines[2]->getSideId(), 0);
        const auto& monsterLine = lines[5];
        EXPECT_EQ(monsterLine->getSideId(), 1);
        EXPECT_EQ(monsterLine->getNPCtype(), 1);
        EXPECT_EQ(monsterLine->getNPCno(), std::to_string(kBandit));
        EXPECT_FLOAT_EQ(monsterLine->getCurrentHp(), 0.25f);
        EXPECT_FLOAT_EQ(lines[6]->getCurrentHp(), 0.0f);
        game::Client::CancelReSendMessage();
        Leave();
    }
    // An army whose id is no number is left out, logged; the report still goes with the others.
    ASSERT_NE(Start(10, "3,4,501"), nullptr);
    Red()[0]->getWarriorData().armyId = "NPC_x7";
    // Opened after the set-up, so it holds just the lines written by the request.
    testsupport::LogCapture log;
    D().RequestFightEnd(7002);
    auto req = Report();
    ASSERT_NE(req, nullptr);
    // The count sent along must match the shortened list, not the number of armies on the field.
    EXPECT_EQ(req->getArmyFightingInfos().size(), Registry().GetWarriorList().size() - 1);
    EXPECT_EQ(req->getFightArmyNum(), static_cast<int32_t>(req->getArmyFightingInfos().size()));
    EXPECT_EQ(req->getArmyFightingInfos()[0]->getId(), 11);
    EXPECT_TRUE(log.Contains("\"NPC_x7\"")) << ::testing::PrintToString(log.Lines());
    game::Client::CancelReSendMessage();
    Leave();
}

// ---- buff points and morale ----

// The position's buff points get their items one refresh time after the set-up, the player's
// army picks one up by walking over it, and a red army killed by the main army raises the
// player's morale, which raises the added army; a kill by another army raises nothing.
TEST_F(DefendFight, BuffItemsAppearOnTheBuffPointsAndMainArmyKillsRaiseTheMorale) {
    ASSERT_TRUE(testsupport::LoadTables({&game::LoadDataFormXML::LoadBuffConfig, &game::LoadDataFormXML::LoadMoraleInfo}));
    auto added = std::make_shared<game::FightArmyDataInfo>();
    added->setId(12);
    added->setAttack(200);
    addArmies_ = {added};
    // The base is kept so the fight resembles a real one, and there are no towers. Two bandits are
    // needed, one for each kill below.
    Group("b1", {{3, kBase, 3, 2, 0}, {1, kBandit, 15, 15}, {1, kBandit, 17, 14}});
    Stage({{1, "b1", 30, -1}}, 300, 0, 502);
    game::DefencePositionInfo pos = *game::XmlFile::Instance().GetDefencePositionInfo(501);
    pos.no = 502;
    pos.buffRefreshPointList = {Vector3(8, 0, 8), Vector3(10, 0, 2)};
    // Two buffs are listed because the last is left out of the draw: this makes the result
    // certain, 4002002 at both points.
    pos.buffEffectDic = {{4002002, 90000001}, {4002003, 90000002}};
    pos.buffNoList = {4002002, 4002003};
    game::XmlFile::Instance().AddDefencePositionInfo(pos);
    ASSERT_NE(Start(10, "3,4,502"), nullptr);
    ASSERT_NE(D().buffManager, nullptr);
    EXPECT_FALSE(CheckFor(27));  // 29 s of game time
    // The refresh time of 30 s, copied from row 501, has not yet passed, so the points are still
    // empty.
    EXPECT_TRUE(D().buffManager->buffDic.empty());
    EXPECT_FALSE(CheckFor(1.5f));
    ASSERT_EQ(D().buffManager->buffDic.size(), 2u);
    for (const auto& [i, point] : D().buffManager->buffDic) {
        EXPECT_EQ(point.buffNo, 4002002);  // the last listed buff is never drawn
        ASSERT_NE(point.buffEffect.get(), nullptr);
        // The key is the index of the point in the row's list, counted from 0, so each item can be
        // matched to its place.
        EXPECT_EQ(point.buffEffect.get()->transform()->position(), pos.buffRefreshPointList[static_cast<size_t>(i)]);
    }
    Warrior* main = Registry().get_SelectedWarrior();
    ASSERT_NE(main, nullptr);
    // One step along x from the first point and more than 6 from the second, so the army picks up
    // the first item and leaves the other.
    Place(main, Vector3(9, 3, 8));
    EXPECT_FALSE(Check());
    EXPECT_EQ(D().buffManager->buffDic.count(0), 0u);
    EXPECT_EQ(D().buffManager->buffDic.count(1), 1u);
    EXPECT_TRUE(std::any_of(main->currBuffList.begin(), main->currBuffList.end(),
                            [](const game::BuffInfo& b) { return b.buffNo == "4002002"; }));

    Warrior* army = Registry().getBlueWarriorList()[1];
    ASSERT_EQ(army->getWarriorData().armyId, "12");
    const float base = army->baseWarriorData.attack;
    std::vector<Warrior*> red = Red();
    ASSERT_GE(red.size(), 2u);
    // A kill that counts for morale needs to know who did it, so it goes through a recorded hit
    // and calDefend. The loss is one more than what is left, for both the army and its soldiers,
    // so that a single hit is enough.
    auto kill = [](Warrior* target, Warrior* by) {
        target->getWarriorData().miliType = game::EMiliType(1);  // the Morale row of 1.5
        game::DefendInfo hit;
        hit.attackWarrior = by;
        hit.lossHp = target->get_CurrHp() + 1;
        hit.lossSoldierHp = target->get_CurrSoldierHp() + 1;
        hit.time = engine::Time::time();
        target->defendList.push_back(hit);
        target->calDefend();
    };
    // The second army is the player's too, but it is not the one under control, so its kill leaves
    // both the morale and the attack unchanged.
    kill(red[0], army);
    EXPECT_FLOAT_EQ(game::AttackMutualMoraleManager::myselfMorale, 0.0f);
    EXPECT_FLOAT_EQ(army->getWarriorData().attack, base);
    kill(red[1], main);
    EXPECT_TRUE(red[1]->getTroops()->GetDeath());
    EXPECT_FLOAT_EQ(game::AttackMutualMoraleManager::myselfMorale, 1.5f);
    // A morale of 1.5 gives 1 % here, and 1 % of the added 200 attack is 2.
    EXPECT_FLOAT_EQ(army->getWarriorData().attack, base + 0.01f * 200);  // 1 %
    Leave();
    // The buff manager belongs to one fight and goes when it is cleared, so its items cannot show
    // up in the next.
    EXPECT_EQ(D().buffManager, nullptr);
}

}  // namespace
}  // namespace defend_fight_test
