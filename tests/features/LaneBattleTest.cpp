// The lane battle of fight types 11 and 13 on the shipped scene "zc_duigongGK", on the test
// clock with a seeded generator: the set-up by level and by defend text, the camps' protection,
// the soldier waves, the buff points, revive and morale, the springs, the outcome, the target
// queries and the lane AI, and the fight-end report as it is kept for sending. The fight is
// paused so that only the checks called here move it; deaths come from hits queued here.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/MessageDispatcher.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "features/pvp/AttackMutualKillTipsPanel.h"
#include "features/pvp/AttackMutualLane.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pvp/AttackMutualMoraleManager.h"
#include "features/pvp/AttackMutualTipsManager.h"
#include "model/AsyncPvpData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/Message.h"
#include "net/records/FightArmyRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITexture.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace lane_battle_test {

namespace {

using namespace battletest;
using engine::Vector3;
using game::AsyncPvpData;
using game::AttackMutualManager;
using game::EBattleResult;
using game::ESide;

// The same id ties the hero record of SetMainHeroLevel to the first blue army that Start puts in
// the reply. Both must stay equal, since the hero record supplies the level that picks a type 11
// row and the army record supplies the fighter on the field.
constexpr int32_t kMainHeroId = 101;
constexpr const char* kScene = "zc_duigongGK";
// NPC numbers for the hand-made groups and for LoadLaneArmy. The group entries pair them with type
// 1 for a soldier, 2 for a tower and 3 for a camp.
constexpr int32_t kSoldier = 40000051, kTower = 40000052, kCamp = 40000053;

// Builds an army at full health with fixed round stats that later checks rely on: 1000 hp makes a
// tenth equal 100 in the spring test, and the look range of 10 sets the border in the target
// queries. Changing a number here moves expected values elsewhere. The side is 0 for blue and 1
// for red, unlike the side id 2 that Start gives the red FightSideData.
std::shared_ptr<game::FightArmyDataInfo> ArmyRecord(int64_t id, int32_t heroNo, uint8_t deploy, uint8_t side = 0) {
    auto a = std::make_shared<game::FightArmyDataInfo>();
    a->setId(id);
    a->setHeroNo(heroNo);
    a->setDeployStatus(deploy);
    a->setSide(side);
    a->setHeroLv(33);
    a->setHp(1000);
    a->setCurrHp(1000);
    a->setSoldierHp(200);
    a->setAttack(100);
    a->setAttackRange(2);
    a->setLookRange(10);
    a->setMoveSpeed(3);
    a->setAttackSpeed(1);
    return a;
}

// Wraps armies into one side of the reply. The army count covers the fielded armies and leaves out
// the added ones, which travel in their own list; Start lists army 102 in both, with different
// attack values.
std::shared_ptr<game::FightSideData> Side(int32_t sideId, std::vector<std::shared_ptr<game::FightArmyDataInfo>> armies,
                                          std::vector<std::shared_ptr<game::FightArmyDataInfo>> added = {}) {
    auto side = std::make_shared<game::FightSideData>();
    side->setSideId(sideId);
    side->setSideName(sideId ? "Fen" : "me");
    side->setArmyInfos(game::RecordList<game::FightArmyDataInfo>(armies.begin(), armies.end()));
    side->setFightArmyNum(static_cast<int32_t>(armies.size()));
    side->setAddArmyInfos(game::RecordList<game::FightArmyDataInfo>(added.begin(), added.end()));
    return side;
}

// A lane group entry: NPC, side, point.
struct Entry {
    // Groups are written as brace lists in this field order, so reordering the fields would
    // silently change what the groups mean. The side is 0 for blue and 1 for red, and y is not
    // given because lane points lie on the ground plane.
    int32_t npc;
    int side;
    float x, z;
    uint8_t type = 1;
};

class LaneBattle : public BattleScene {
public:
    // The base scene comes first because the tables and the hero are loaded into the world it
    // prepares. The fixed seed makes random draws repeat from run to run. Level 33 lies in the
    // range of row 1, so a type 11 test that sets no other level gets that shipped row.
    void SetUp() override {
        BattleScene::SetUp();
        LoadFightTables();
        engine::Random::InitState(155);
        SetMainHeroLevel(33);
    }
    // The fight reply, the detail data, the hero dictionary and the kept message live in
    // singletons or statics and would leak into the next test. They are emptied before the base
    // class takes the world down.
    void TearDown() override {
        AsyncPvpData::Clear();
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::HeroData::Instance().Clear();
        game::Client::CancelReSendMessage();
        BattleScene::TearDown();
    }
    // Replaces the whole hero dictionary with one main hero of the given level, so repeated calls
    // in a loop do not pile up heroes. Call it before Start, because the set-up picks the type 11
    // row by this level.
    static void SetMainHeroLevel(int16_t level) {
        auto info = std::make_shared<game::HeroInfoRe>();
        info->setHeroId(kMainHeroId);
        info->setHeroNo(30000001);
        info->setDeployStatus(1);
        info->setHeroLevel(level);
        auto hero = std::make_shared<game::HeroDetailRe>();
        hero->setHeroId(kMainHeroId);
        hero->setHeroInfo(info);
        game::HeroData::Instance().Clear();
        game::HeroData::Instance().GetHeroDic().Add(kMainHeroId, hero);
    }
    // Registers a monster group under `no`. The index counts from 1 in the order of the entries,
    // and that order matters: a wave spawns its entries one after the other, and the first of two
    // equally near towers is the one listed first.
    static void Group(const std::string& no, const std::vector<Entry>& entries) {
        game::MonsterInfo g;
        g.No = no;
        int i = 0;
        for (const Entry& e : entries) {
            game::MonsterDetailInfo m;
            m.index = ++i;
            m.No = e.npc;
            m.side = e.side;
            m.type = e.type;
            m.x = e.x;
            m.z = e.z;
            g.detailInfoList.push_back(m);
        }
        game::XmlFile::Instance().AddMonsterInfo(g);
    }
    // A lane row for the main hero's level `level` (fight type 11): a wave of three every 20 s, the given
    // tower and camp groups (none when empty), springs at z -100 and 100 of radius 5.
    static void Row(const std::string& towers, const std::string& camps, std::vector<Vector3> lanes = {Vector3(0, 0, 20)},
                    std::vector<Vector3> oLanes = {Vector3(0, 0, 60), Vector3(0, 0, 80)}, int16_t level = 150) {
        // Blue stands at x -2, red at 2, then blue again at 2. The two blue entries differ in x so
        // that a test can tell from the spawn position whether a wave began with the first entry
        // or the third.
        Group("t155wave", {{kSoldier, 0, -2, -20, 1}, {kSoldier, 1, 2, 20, 1}, {kSoldier, 0, 2, -20, 1}});
        game::OppositeFightInfo row;
        row.no = 901;
        // Lowest and highest level are the same, so the row matches exactly one level. The default
        // of 150 keeps it apart from level 33, which the other type 11 tests use to get a shipped
        // row.
        row.minLv = row.maxLv = level;
        row.time = 300;
        row.buffRefreshTime = 40;
        row.springPos = Vector3(0, 0, -100);
        row.oSpringPos = Vector3(0, 0, 100);
        row.springRadius = 5;
        row.pathFindingList = std::move(lanes);
        row.oPathFindingList = std::move(oLanes);
        // The third number is the kind of the points, 1 for soldiers, 2 for towers and 3 for
        // camps, and the fourth is the spawn interval in seconds. Towers and camps have an
        // interval of 0. An empty group name leaves the entry out, which is how a test gets a lane
        // without buildings.
        row.pointInfoList.push_back({1, "t155wave", 1, 20});
        if (!towers.empty()) row.pointInfoList.push_back({2, towers, 2, 0});
        if (!camps.empty()) row.pointInfoList.push_back({3, camps, 3, 0});
        game::XmlFile::Instance().AddOppositeFightInfo(row);
    }
    // Both sides: blue the main hero 101 and 102, red 201 and 202 (and 203); blue's added army 102.
    FightMain* Start(int type, const std::string& mode = "", bool thirdRed = false) {
        auto reply = std::make_shared<game::IntoFightResp>();
        reply->setResult(1);
        reply->setId(7001);
        reply->setFightType(type);
        reply->setDefendStr(mode);
        // The added record of army 102 has attack 40 while its fielded record has 100. The
        // difference lets the morale test see that the raise is reckoned from the added record and
        // not from the fielded one.
        auto added = ArmyRecord(102, 35000001, 2, 0);
        added->setAttack(40);
        reply->setSizeList({Side(0, {ArmyRecord(kMainHeroId, 30000001, 1), ArmyRecord(102, 35000001, 2)}, {added}),
                            thirdRed ? Side(2, {ArmyRecord(201, 30000002, 1, 1), ArmyRecord(202, 30000003, 2, 1),
                                                ArmyRecord(203, 35000002, 3, 1)})
                                     : Side(2, {ArmyRecord(201, 30000002, 1, 1), ArmyRecord(202, 30000003, 2, 1)})});
        reply->setSizeNum(2);
        // The reply has to be in place before Enter, since the lane set-up reads the fight data
        // while the scene is entered. Both holders get the same object.
        AsyncPvpData::set_AsyncPvpFightData(reply);
        game::NewPveData::Instance().SetFightDetailData(reply);
        FightMain* root = Enter(BattleState::PVE, type, kScene);
        if (!root) return nullptr;
        // With the fight paused, later steps of the world advance the clock without running the
        // lane checks on their own, so a test decides when Check runs. The step afterwards lets
        // the scene settle before the test touches it.
        root->OnPauseOrResumeFight(1);
        world_.Step();
        return root;
    }
    // Ends the fight as leaving the battle does: the root destroyed, the battle panel closed.
    void Restart() {
        // Needed between two fights in one test. The panel is closed and the root left before the
        // static army lists are cleared, so a following Start begins with lists that hold nothing
        // from the fight before.
        world_.mgr().CloseUI("FightPanel");
        Leave();
        AsyncPvpData::Clear();
    }
    static AttackMutualManager& M() { return AttackMutualManager::get_Instance(); }
    // Runs one lane check in two halves. When the time half returns false, the state half is not
    // run at all, so a false result means the fight has been decided by either of them.
    static bool Check() { return M().CheckFightTime() && M().CheckFightState(); }
    game::BattleWarriors& Registry() { return FightMain::s_instance()->getBattleWarriors(); }
    // Returns a copy, so the caller can go on using its list while armies die. The order is that
    // of the reply: index 0 is the main hero's army on the blue side, index 1 the second army. A
    // list that was not created gives an empty vector, which must not be indexed.
    static std::vector<Warrior*> Heroes(ESide side) {
        const auto& list = side == ESide::SIDE_Blue ? AsyncPvpData::blueArmyWarriorList : AsyncPvpData::redArmyWarriorList;
        return list ? *list : std::vector<Warrior*>{};
    }
    static Warrior* Camp(ESide side) { return game::AttackMutualBuildingManager::getCampWarriorBySide(side); }
    // Filters the shared tower list by side and keeps its order. Fallen towers are not filtered
    // out, so the result is the set of towers listed for the side, not the standing ones.
    static std::vector<Warrior*> Towers(ESide side) {
        std::vector<Warrior*> out;
        for (Warrior* w : M().m_listAttackTowerWarriors)
            if (w->getWarriorData().side == side) out.push_back(w);
        return out;
    }
    // Moves the troop transform directly, without marching, so that distances in the checks are
    // exact.
    static void Place(Warrior* w, Vector3 p) { w->getTroops()->GetTransform()->set_position(p); }
    static Vector3 Pos(const Warrior* w) { return w->getTroops()->GetPos(); }
    static bool Dead(const Warrior* w) { return w->getTroops()->GetDeath(); }
    // A hit of `loss` from the attacker, landing now and applied at once.
    static void Hit(Warrior* target, Warrior* attacker, float loss) {
        game::DefendInfo d;
        d.attackWarrior = attacker;
        d.lossHp = loss;
        // The hit is stamped with the present time so that calDefend takes it in the same call
        // instead of leaving it queued for a later moment. No clock step is needed between the hit
        // and its effect.
        d.time = engine::Time::time();
        target->defendList.push_back(d);
        target->calDefend();
    }
    // One more than the current hp makes the loss exceed what is left; a hero at 1000 gets a hit
    // of 1001. It goes through the normal hit path, so death events, morale and kill tips follow.
    // A protected camp cannot be killed this way, as its hits are absorbed.
    static void Kill(Warrior* target, Warrior* attacker) { Hit(target, attacker, target->get_CurrHp() + 1); }
    // Checks every 0.31 s of game time for `seconds`; false at the first check that ends it.
    bool CheckFor(float seconds) {
        // The step count is rounded up: 3 seconds run 10 checks and cover 3.1 s, 2 seconds run 7
        // checks and cover 2.17 s. The clock moves before each check.
        for (float t = 0; t < seconds; t += 0.31f) {
            world_.Advance(0.31f);
            if (!Check()) return false;
        }
        return true;
    }
    // Reads the fight-end request back from the message that the client keeps for sending again,
    // so no connection is needed. It gives null both when nothing is kept and when the kept
    // message has another body type.
    std::shared_ptr<game::FightEndReq> Report() const {
        auto kept = game::Client::get_reSendMessage();
        return kept ? std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody()) : nullptr;
    }
};

// ---- set-up ----

TEST_F(LaneBattle, TheSetUpTakesTheLaneRowByLevelOrByTheDefendTextAndFailsSafelyWithout) {
    // Levels 20 and 39 are the two ends of row 1, 40 the start of row 2, and 19 lies just below
    // the lowest row. The type 13 cases use level 1, which no row covers, so a row found there can
    // only have come from the third number of the defend text. The last two cases fail on an
    // unknown number and on text that is not a number.
    const struct {
        int type;
        int16_t level;
        const char* mode;
        int32_t row;  // 0: none
        const char* logged;
    } cases[] = {{11, 20, "", 1, ""},
                 {11, 39, "", 1, ""},
                 {11, 40, "", 2, ""},
                 {13, 1, "1,1,10108", 10108, ""},
                 {11, 19, "", 0, "no Duigong row covers the main hero's level 19"},
                 {13, 1, "1,1,10107", 0, "no stage with a Duigong row for the defend text \"1,1,10107\""},
                 {13, 1, "1,x", 0, "no stage with a Duigong row for the defend text \"1,x\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.level) + " " + c.mode);
        SetMainHeroLevel(c.level);
        ASSERT_NE(Start(c.type, c.mode), nullptr);
        if (c.row) {
            ASSERT_NE(M().m_oppositeFightInfo, nullptr);
            EXPECT_EQ(M().m_oppositeFightInfo->no, c.row);
            EXPECT_EQ(M().totalTime, M().m_oppositeFightInfo->time);
            EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), static_cast<float>(M().totalTime));
            EXPECT_FLOAT_EQ(M().reviveProperty, 2.0f);  // Base "Condition237"
            EXPECT_TRUE(Check());
        } else {
            EXPECT_TRUE(log_.Contains(c.logged));
            // Without a row the soldier and buff managers are not created, so the check below also
            // proves that Check copes with null managers. The fight must still come to a decision,
            // or it would hang without a report.
            EXPECT_EQ(M().soldierManager, nullptr);
            EXPECT_EQ(M().buffManager, nullptr);
            EXPECT_FALSE(Check());  // decided at the first check: lost, so it is reported
            EXPECT_EQ(M().battleResult, EBattleResult::BR_RedSideWin);
        }
        Restart();
    }
}

TEST_F(LaneBattle, CampsStartProtectedAndUntargetedWithTheirOwnCopyOfTheImmuneRow) {
    ASSERT_NE(Start(13, "1,1,10108"), nullptr);
    ASSERT_EQ(M().m_listAttackCampWarriors.size(), 2u);
    ASSERT_EQ(M().m_listAttackTowerWarriors.size(), 4u);
    // This is the table row that both camps' protection is built from. It is fetched so that its
    // address and duration can be compared with the copies the camps hold.
    const game::BuffXMLInfo* shared = game::XmlFile::Instance().GetBuffXMLInfo("4002001");
    ASSERT_NE(shared, nullptr);
    for (Warrior* camp : M().m_listAttackCampWarriors) {
        EXPECT_TRUE(camp->isIgnoreTargetWarrior);
        EXPECT_TRUE(camp->getTroops()->isImmuneHurt);
        const game::BuffInfo& buff = M().buildingManager->ImmuneHurtBuffInfoDic.at(camp);
        ASSERT_NE(buff.buffXMLInfo, nullptr);
        // The duration is written per fight, here 150 s, so each camp needs a copy. Writing into
        // the shared row would change the buff for every other user of the table.
        EXPECT_NE(buff.buffXMLInfo, shared);
        EXPECT_FLOAT_EQ(buff.buffXMLInfo->duration, 150.0f);  // the rest of the fight (the row's time)
        EXPECT_EQ(M().serverDataDic.at(camp), 3);
    }
    EXPECT_FLOAT_EQ(shared->duration, 0.0f);  // the shared row is untouched
    // A protected camp takes no damage.
    Warrior* red = Camp(ESide::SIDE_Red);
    // The hit goes through calDefend like a normal one; with hp unchanged after a loss of 500, the
    // immunity works at the point where damage is applied and not merely by hiding the camp from
    // targeting.
    Hit(red, Heroes(ESide::SIDE_Blue)[0], 500);
    EXPECT_FLOAT_EQ(red->get_CurrHp(), red->getWarriorData().hp);
    // Protected twice: logged, the first record kept.
    const uint32_t first = M().buildingManager->ImmuneHurtBuffInfoDic.at(red).serial;
    M().buildingManager->addImmuneHurtBuff(red);
    EXPECT_TRUE(log_.Contains("Warrior is Repeat!"));
    EXPECT_EQ(M().buildingManager->ImmuneHurtBuffInfoDic.at(red).serial, first);
}

// ---- timeline ----

TEST_F(LaneBattle, WavesStartAtTheFirstCheckPastTenSecondsAndSpawnOneArmyPerCheckHalfASecondApart) {
    // Neither towers nor camps are listed, so no camp can decide the fight while the waves are
    // timed, and the checks return true all the way through.
    Row("", "");
    SetMainHeroLevel(150);
    ASSERT_NE(Start(11), nullptr);
    // The manager's own time stamp is taken before the first check, because later waves may move
    // it. All spawn times below are measured from this moment.
    const float t0 = M().m_fPerInitSoldierTime;  // the set-up
    std::vector<float> spawns, ends;
    float waveStart = -1;
    bool loading = false;
    // The bound of 160 checks covers 49.6 s. The fourth army is due a little after 30 s, ten to
    // the first wave and twenty to the next, so the loop stops on a failure instead of running for
    // ever.
    for (int i = 0; i < 160 && spawns.size() < 4; ++i) {
        world_.Advance(0.31f);
        // The list size and the start flag are sampled before the check and compared after it, so
        // a change is tied to the very check that caused it. A wave's end shows in the same way,
        // as isLoad going from true to false between two checks.
        const size_t before = M().m_listAttackSoldierWarriors.size();
        const bool started = M().IsGameStart();
        ASSERT_TRUE(Check());
        const float now = engine::Time::time() - t0;
        if (!started && M().IsGameStart()) waveStart = now;
        if (M().m_listAttackSoldierWarriors.size() > before) spawns.push_back(now);
        if (loading && !M().soldierManager->isLoad) ends.push_back(now);
        loading = M().soldierManager->isLoad;
        if (!M().IsGameStart()) {
            EXPECT_TRUE(M().m_listAttackSoldierWarriors.empty());
        }
    }
    ASSERT_EQ(spawns.size(), 4u);
    EXPECT_GT(waveStart, 10.0f);
    // A limit is noticed at the first check after it, so an event may come late by one step of
    // 0.31 s; the remaining 0.03 s is slack for the frame clock. The same 0.34 is used for every
    // interval below.
    EXPECT_LE(waveStart, 10.0f + 0.34f);
    EXPECT_FLOAT_EQ(spawns[0], waveStart);  // the first army at the check that starts the wave
    // Stops at the third army, since the fourth belongs to the next wave and is measured against
    // the wave interval instead of the half-second gap.
    for (size_t k = 1; k < 3; ++k) {
        EXPECT_GT(spawns[k] - spawns[k - 1], 0.5f);
        EXPECT_LE(spawns[k] - spawns[k - 1], 0.5f + 0.34f);
    }
    ASSERT_FALSE(ends.empty());
    EXPECT_GT(ends[0], spawns[2]);  // the wave ends at the call after its third army
    EXPECT_LE(ends[0] - spawns[2], 0.5f + 0.34f);
    EXPECT_GT(spawns[3] - spawns[0], 20.0f);  // the next wave one interval after the first's start
    EXPECT_LE(spawns[3] - spawns[0], 20.0f + 0.34f);
    // The next wave starts again from the group's first entry (blue at x -2).
    const Warrior* fourth = M().m_listAttackSoldierWarriors[3];
    EXPECT_EQ(fourth->getWarriorData().side, ESide::SIDE_Blue);
    EXPECT_FLOAT_EQ(fourth->getWarriorData().spawnPosition.x, -2.0f);
}

TEST_F(LaneBattle, BuffDrawsLeaveOutTheLastListedBuffAndRefillsKeepOccupiedPoints) {
    ASSERT_NE(Start(13, "1,1,10108"), nullptr);
    std::vector<Vector3> points;
    // Thirty points give thirty draws, which makes it very unlikely that a buff that can be drawn
    // fails to appear. The seeded generator also keeps the outcome the same on each run.
    for (int i = 0; i < 30; ++i) points.push_back(Vector3(static_cast<float>(i), 0, 0));
    const struct {
        std::vector<int32_t> buffs;
        std::set<int32_t> drawn;
    } cases[] = {{{4002003, 4002002}, {4002003}}, {{4002002, 4002003, 4002004}, {4002002, 4002003}}, {{4002004}, {4002004}}};
    for (const auto& c : cases) {
        std::unordered_map<int32_t, int32_t> effects;
        for (int32_t b : c.buffs) effects[b] = 90000001;
        game::AttackMutualBuffManager buffs(points, effects, c.buffs);
        buffs.LoadBuff();
        ASSERT_EQ(buffs.buffDic.size(), points.size());
        std::set<int32_t> drawn;
        for (const auto& [i, p] : buffs.buffDic) {
            drawn.insert(p.buffNo);
            ASSERT_NE(p.buffEffect.get(), nullptr);
            // The item is named after its point index, the same key it has in buffDic, and it
            // stands at that point at half size.
            EXPECT_EQ(p.buffEffect.get()->name(), std::to_string(i));
            EXPECT_EQ(p.buffEffect.get()->transform()->position(), points[static_cast<size_t>(i)]);
            EXPECT_EQ(p.buffEffect.get()->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
        }
        EXPECT_EQ(drawn, c.drawn);
    }
    // A refill with every point taken changes nothing; a freed point alone is filled again.
    std::unordered_map<int32_t, int32_t> effects{{4002002, 90000001}, {4002003, 90000002}};
    game::AttackMutualBuffManager buffs({Vector3(0, 0, 0), Vector3(10, 0, 0)}, effects, {4002002, 4002003});
    buffs.LoadBuff();
    // The item's address is remembered, because comparing buff numbers would miss a refill that
    // destroyed the item and drew the same buff again.
    engine::GameObject* kept = buffs.buffDic.at(1).buffEffect.get();
    buffs.LoadBuff();
    EXPECT_EQ(buffs.buffDic.at(1).buffEffect.get(), kept);
    // Frees point 0 by hand, as a pick-up would: the item goes and so does the dictionary entry.
    // The entry is what marks a point as taken, so erasing it is what lets the next LoadBuff fill
    // the point.
    engine::Destroy(buffs.buffDic.at(0).buffEffect.get());
    buffs.buffDic.erase(0);
    buffs.LoadBuff();
    EXPECT_EQ(buffs.buffDic.size(), 2u);
    EXPECT_EQ(buffs.buffDic.at(1).buffEffect.get(), kept);
}

TEST_F(LaneBattle, OnlyTheSelectedArmyPicksAnItemUpWithinTwoUnitsOnTheGroundPlane) {
    ASSERT_NE(Start(13, "1,1,10108"), nullptr);
    Warrior* selected = Registry().get_SelectedWarrior();
    ASSERT_NE(selected, nullptr);
    Warrior* other = Heroes(ESide::SIDE_Blue)[1];
    const struct {
        Vector3 at;     // the selected army's place; the item is at (0, 0, 0)
        bool aiOnItem;  // the other blue hero stands on the item
        bool picked;
        // The border is strict and height is ignored. At (1.99, 5, 0) the distance in space is
        // about 5.4, yet the item is taken because only x and z count; at exactly 2.0 it is not.
        // In the last case another blue hero stands on the item while the selected army is 30
        // away, and the item stays.
        int32_t buff;
    } cases[] = {{Vector3(1.99f, 5, 0), false, true, 4002002}, {Vector3(0, -3, 1.99f), false, true, 4002003},
                 {Vector3(2.0f, 0, 0), false, false, 4002004}, {Vector3(30, 0, 0), true, false, 4002004}};
    for (const auto& c : cases) {
        // Each case has its own manager with one point and a one-entry buff list, so the drawn
        // buff is known without depending on the generator.
        game::AttackMutualBuffManager buffs({Vector3(0, 0, 0)}, {{c.buff, 90000001}}, {c.buff});
        buffs.LoadBuff();
        Place(selected, c.at);
        Place(other, c.aiOnItem ? Vector3(0, 0, 0) : Vector3(40, 0, 0));
        const size_t before = selected->currBuffList.size();
        // A second reference is taken before the check, because a pick-up erases the dictionary
        // entry. After the step this reference reads null if the item object was really destroyed,
        // not just forgotten by the manager.
        const engine::Ref<engine::GameObject> item = buffs.buffDic.at(0).buffEffect;
        buffs.checkBuff();
        world_.Step();
        EXPECT_EQ(buffs.buffDic.empty(), c.picked);
        // Buffs from earlier cases stay on the army, so the size is compared with the one taken
        // just before the check and not with a fixed number.
        EXPECT_EQ(selected->currBuffList.size(), before + (c.picked ? 1 : 0));
        EXPECT_TRUE(other->currBuffList.empty());
        EXPECT_EQ(item.get() == nullptr, c.picked);
    }
}

// ---- camps ----

TEST_F(LaneBattle, ACampLosesItsProtectionWhenItsSidesLastTowerFallsAndNeverWithoutTowers) {
    ASSERT_NE(Start(13, "1,1,10108"), nullptr);
    Warrior* attacker = Heroes(ESide::SIDE_Red)[0];
    // The check runs before each kill, so the camp is seen protected while at least one tower
    // still stands. The check after the loop is the one that notices the last tower's fall; the
    // kill itself does not lift the protection.
    for (Warrior* tower : Towers(ESide::SIDE_Blue)) {
        EXPECT_TRUE(Check());
        EXPECT_TRUE(Camp(ESide::SIDE_Blue)->isIgnoreTargetWarrior);
        Kill(tower, attacker);
    }
    EXPECT_TRUE(Check());
    EXPECT_FALSE(Camp(ESide::SIDE_Blue)->isIgnoreTargetWarrior);
    EXPECT_FALSE(Camp(ESide::SIDE_Blue)->getTroops()->isImmuneHurt);
    // The flag, the targeting mark and the immunity have to change together for the fallen side,
    // and for that side alone. The red camp's three values are checked for the opposite.
    EXPECT_TRUE(M().buildingManager->isSelfCampCanAttack);
    EXPECT_TRUE(Camp(ESide::SIDE_Red)->isIgnoreTargetWarrior);
    EXPECT_TRUE(Camp(ESide::SIDE_Red)->getTroops()->isImmuneHurt);
    EXPECT_FALSE(M().buildingManager->isEnemyCampCanAttack);
    Restart();

    // No towers at all: both camps keep their protection; a side with towers and no camp is
    // logged once when its last tower falls.
    Group("t155camps", {{kCamp, 0, 0, -60, 3}, {kCamp, 1, 0, 60, 3}});
    Row("", "t155camps");
    SetMainHeroLevel(150);
    ASSERT_NE(Start(11), nullptr);
    EXPECT_TRUE(CheckFor(3));
    for (Warrior* camp : M().m_listAttackCampWarriors) EXPECT_TRUE(camp->isIgnoreTargetWarrior);
    Restart();
    Group("t155towers", {{kTower, 1, 0, 60, 2}});
    // Level 151 keeps this row apart from the one added for 150 above, so the level lookup finds
    // the towers-only row.
    Row("t155towers", "", {Vector3(0, 0, 20)}, {Vector3(0, 0, 60)}, 151);
    SetMainHeroLevel(151);
    ASSERT_NE(Start(11), nullptr);
    ASSERT_EQ(M().m_listAttackTowerWarriors.size(), 1u);
    Kill(M().m_listAttackTowerWarriors[0], Heroes(ESide::SIDE_Blue)[0]);
    // Seven checks run after the tower has fallen. The count of 1 below therefore shows that the
    // message is not repeated at each check.
    EXPECT_TRUE(CheckFor(2));
    EXPECT_EQ(log_.Count("lane battle: the red side's last tower fell, but the side has no camp"), 1u);
}

// ---- revive and morale ----

TEST_F(LaneBattle, AHeroRevivesAfterTheWaitTakenAtItsDeathAtItsSpawnPoint) {
    ASSERT_NE(Start(11), nullptr);  // level 33: row 1
    std::vector<int32_t> countDowns;
    std::vector<Warrior*> revived;
    auto& hub = game::MessageDispatcher::Instance();
    // The handlers capture local vectors by reference, so they are taken off the hub before the
    // test ends. They are registered with this test as owner, and the removal at the bottom passes
    // the same owner with an empty lambda, so the owner is what identifies them.
    hub.m_beginCountDownReviveTime += game::MessageDispatcher::BeginCountDownReviveTime(
        this, [&](Warrior*, int32_t s) { countDowns.push_back(s); });
    hub.m_kWarriorRevive += game::MessageDispatcher::WarriorRevive(this, [&](Warrior* w) { revived.push_back(w); });
    Warrior* hero = Heroes(ESide::SIDE_Blue)[1];
    // A value other than the starting 10 makes sure that the countdown comes from the field as it
    // stands at the death, not from a constant.
    M().SelfReviveTime = 12;
    Place(hero, Vector3(3, 0, 10));
    Kill(hero, Heroes(ESide::SIDE_Red)[0]);
    ASSERT_TRUE(Dead(hero));
    EXPECT_EQ(M().enemyKillHeroNum, 1);
    const float died = engine::Time::time();
    // This check puts the fallen hero on the revive list with its wait of 12 s. It has to run
    // before the morale change below, so that the longer time of 30 s comes too late for this
    // death.
    ASSERT_TRUE(Check());
    // Morale meanwhile lengthens later waits, not this one.
    hub.FireMoraleChange(100, 100, ESide::SIDE_Blue);
    EXPECT_FLOAT_EQ(M().SelfReviveTime, 30.0f);
    // The hero is looked at before each advance, so it must be dead at each moment up to 12 s. The
    // loop ends after the first check past 12 s, and that check is the one that must have revived
    // it. A wait wrongly extended to 30 s would leave it dead here.
    while (engine::Time::time() - died <= 12.0f) {
        EXPECT_TRUE(Dead(hero));
        world_.Advance(0.31f);
        ASSERT_TRUE(Check());
    }
    EXPECT_FALSE(Dead(hero));
    EXPECT_FLOAT_EQ(hero->get_CurrHp(), hero->getWarriorData().hp);
    EXPECT_FLOAT_EQ(hero->get_CurrSoldierHp(), hero->getWarriorData().soldierHp);
    const Vector3 spawn = AttackMutualManager::MY_HERO_SPAWNPOSITION;
    EXPECT_FLOAT_EQ(Pos(hero).x, spawn.x);
    EXPECT_FLOAT_EQ(Pos(hero).z, spawn.z);
    // One entry proves that the countdown was announced once, although many checks ran during the
    // wait, and that the later morale change did not announce it again.
    EXPECT_EQ(countDowns, std::vector<int32_t>{12});
    EXPECT_EQ(revived, std::vector<Warrior*>{hero});
    EXPECT_TRUE(M().heroWarriorReviveDic.empty());
    hub.m_beginCountDownReviveTime -= game::MessageDispatcher::BeginCountDownReviveTime(this, [](Warrior*, int32_t) {});
    hub.m_kWarriorRevive -= game::MessageDispatcher::WarriorRevive(this, [](Warrior*) {});
}

TEST_F(LaneBattle, MoraleSetsTheReviveTimeAndRaisesTheArmiesFromTheirBaseRecords) {
    ASSERT_NE(Start(11), nullptr);
    auto& hub = game::MessageDispatcher::Instance();
    Warrior* added = Heroes(ESide::SIDE_Blue)[1];  // the added army 102 (attack 40)
    const float base = added->baseWarriorData.attack;
    const struct {
        float morale;
        int32_t percent;
        float revive;
    } cases[] = {{9, 9, 10}, {19.9f, 19, 12}, {100, 100, 30}};
    // Each change is reckoned from the base attack and replaces the one before. With the added
    // attack of 40, 9 percent gives base + 3.6, 19 percent base + 7.6 and 100 percent base + 40.
    // Adding them up would show already in the second case.
    for (const auto& c : cases) {
        hub.FireMoraleChange(c.morale, c.percent, ESide::SIDE_Blue);
        EXPECT_FLOAT_EQ(M().SelfReviveTime, c.revive) << c.morale;
        EXPECT_FLOAT_EQ(added->getWarriorData().attack, base + c.percent / 100.0f * 40) << c.morale;
    }
    EXPECT_FLOAT_EQ(M().EnemyReviveTime, 10.0f);  // the other side's stays
    // A red death raises the blue morale by the Morale row of its arm type.
    Warrior* red = Heroes(ESide::SIDE_Red)[1];
    red->getWarriorData().miliType = game::EMiliType(1);
    // Morale is a static value, so it is set to 0 here to make the gain of one death readable as
    // the plain table value.
    game::AttackMutualMoraleManager::myselfMorale = 0;
    Kill(red, Heroes(ESide::SIDE_Blue)[0]);
    EXPECT_FLOAT_EQ(game::AttackMutualMoraleManager::myselfMorale, 1.1f);
    EXPECT_EQ(M().mySelfKillHeroNum, 1);
    Restart();

    // Type 13's red side: every living red army recomputed from its base record, so repeating
    // the change does not stack.
    ASSERT_NE(Start(13, "1,1,10108"), nullptr);
    // Fired twice on purpose. Half of 50 percent gives a factor of 1.25 on the base attack; if the
    // second change built on the first, the factor would be 1.5 or more.
    for (int i = 0; i < 2; ++i) hub.FireMoraleChange(50, 50, ESide::SIDE_Red);
    EXPECT_FLOAT_EQ(M().EnemyReviveTime, 20.0f);
    for (Warrior* w : Heroes(ESide::SIDE_Red))
        EXPECT_FLOAT_EQ(w->getWarriorData().attack, w->baseWarriorData.attack * 1.25f);  // k 0.5 x 50 %
}

// ---- springs ----

TEST_F(LaneBattle, TheSpringHealsItsSidesHeroesStrictlyInsideByATenthPerTick) {
    Row("", "");
    SetMainHeroLevel(150);
    ASSERT_NE(Start(11), nullptr);
    const struct {
        ESide side;
        Vector3 at;
        float lost;    // of 1000
        // The springs lie at z -100 and 100 with radius 5. A blue hero at -96 is 4 away and gets a
        // tenth of 1000; at -95 it is exactly 5 away and gets nothing. A red hero in the middle of
        // the blue spring gets nothing. With 50 lost, the heal stops at full hp instead of adding
        // 100.
        float healed;  // after one tick
    } cases[] = {{ESide::SIDE_Blue, Vector3(0, 0, -96), 500, 100}, {ESide::SIDE_Blue, Vector3(0, 0, -95), 500, 0},
                 {ESide::SIDE_Red, Vector3(0, 0, -100), 500, 0}, {ESide::SIDE_Red, Vector3(3, 0, 100), 500, 100},
                 {ESide::SIDE_Blue, Vector3(0, 0, -100), 50, 50}};
    for (const auto& c : cases) {
        Warrior* hero = Heroes(c.side)[1];
        Place(hero, c.at);
        hero->set_CurrHp(1000 - c.lost);
        // Enough time passes for one tick to fall due before the spring is run by hand. calDefend
        // comes before the hp is read, so a heal that is queued like a hit has been applied by
        // then.
        world_.Advance(0.6f);
        M().SpringLogic();
        hero->calDefend();
        EXPECT_FLOAT_EQ(hero->get_CurrHp(), 1000 - c.lost + c.healed) << c.at.z;
        // Back at the origin the hero is 100 from either spring, so it cannot be healed while a
        // later case tests another hero.
        Place(hero, Vector3(0, 0, 0));
    }
}

// ---- outcome ----

TEST_F(LaneBattle, TheFirstFallenCampDecidesAgainstTheSelectedArmysSideAndTimeOutLoses) {
    const struct {
        bool blueDead, redDead;
        float time;
        EBattleResult result;
    } cases[] = {{true, false, 45, EBattleResult::BR_RedSideWin},
                 {false, true, 45, EBattleResult::BR_BlueSideWin},
                 {true, true, 45, EBattleResult::BR_RedSideWin},  // the blue camp is listed first
                 {false, false, 0, EBattleResult::BR_RedSideWin}};
    for (const auto& c : cases) {
        ASSERT_NE(Start(13, "1,1,10108"), nullptr);
        // The case with both camps fallen depends on the list order, so the order is made sure of
        // before the result is judged.
        ASSERT_EQ(M().m_listAttackCampWarriors[0]->getWarriorData().side, ESide::SIDE_Blue);
        EXPECT_TRUE(Check());
        // The death is set directly, because a protected camp takes no damage from hits while its
        // towers stand.
        if (c.blueDead) Camp(ESide::SIDE_Blue)->getTroops()->SetDeath();
        if (c.redDead) Camp(ESide::SIDE_Red)->getTroops()->SetDeath();
        // The time is what is left of the fight: 45 keeps the clock out of the decision, and 0
        // lets it run out with both camps standing, which counts as a loss for the player.
        FightData::Instance().set_Time(c.time);
        EXPECT_FALSE(Check());
        EXPECT_EQ(M().battleResult, c.result);
        EXPECT_EQ(M().isWin, c.result == EBattleResult::BR_BlueSideWin);
        Restart();
    }
}

TEST_F(LaneBattle, TheTargetQueriesTakeTheFirstOfEqualDistancesSkipTheDeadAndIncludeTheLookRange) {
    Group("t155towers2", {{kTower, 1, -5, 50, 2}, {kTower, 1, 5, 50, 2}});
    // Blue gets no lane points and red gets two, which covers both the nearest point and the empty
    // list in one fight.
    Row("t155towers2", "", {}, {Vector3(0, 0, 45), Vector3(6, 0, 45)});
    SetMainHeroLevel(150);
    ASSERT_NE(Start(11), nullptr);
    Warrior* me = Heroes(ESide::SIDE_Blue)[1];  // look range 10
    Warrior* blueMain = Heroes(ESide::SIDE_Blue)[0];
    Warrior* r1 = Heroes(ESide::SIDE_Red)[0];
    Warrior* r2 = Heroes(ESide::SIDE_Red)[1];
    Warrior* t1 = M().m_listAttackTowerWarriors[0];
    Warrior* t2 = M().m_listAttackTowerWarriors[1];
    Place(me, Vector3(0, 0, 0));
    Place(blueMain, Vector3(0, 0, -30));
    // Buildings: equal distances give the first; the dead are skipped.
    EXPECT_EQ(M().GetNearestBuilding(me), t1);
    // Lane points of the building's side: the nearest to it; none listed gives the zero vector.
    EXPECT_EQ(M().GetNearestPoint(t2), Vector3(6, 0, 45));
    EXPECT_EQ(M().GetNearestPoint(me), Vector3(0, 0, 0));
    t1->getTroops()->SetDeath();
    EXPECT_EQ(M().GetNearestBuilding(me), t2);
    // Heroes in range: the look range counts; equal distances give the first.
    Place(r1, Vector3(0, 0, 10));
    Place(r2, Vector3(0, 0, -10));
    EXPECT_EQ(M().GetNearestHeroWarriorInRange(me), r1);
    Place(r1, Vector3(0, 0, 10.01f));
    EXPECT_EQ(M().GetNearestHeroWarriorInRange(me), r2);
    r2->getTroops()->SetDeath();
    EXPECT_EQ(M().GetNearestHeroWarriorInRange(me), nullptr);
    // An enemy hero attacking one of my side within range.
    r2->getTroops()->SetRevive();
    EXPECT_EQ(M().GetAttackSelfArmyWarrior(me), nullptr);
    // The range is measured to the attacker and not to the one it attacks: r2 is 10 away from
    // `me`, while its target blueMain is 30 away and out of look range. Before r2 has a target,
    // the query gives null.
    r2->setTargetAttackWarrior(blueMain);
    EXPECT_EQ(M().GetAttackSelfArmyWarrior(me), r2);
    // Soldiers: none on the lanes yet, then the nearest living one of the enemy side.
    EXPECT_EQ(M().GetNearestSoldierWarriorInRange(me), nullptr);
    game::MonsterDetailInfo e;
    e.No = kSoldier;
    e.side = 1;
    Warrior* s1 = game::LoadLaneArmy(e);
    Warrior* s2 = game::LoadLaneArmy(e);
    // Armies made by LoadLaneArmy are put in the soldier list by hand here; the queries look
    // through this list. s2 is nearer though listed second, so distance is what counts.
    M().m_listAttackSoldierWarriors = {s1, s2};
    Place(s1, Vector3(4, 0, 0));
    Place(s2, Vector3(3, 0, 0));
    EXPECT_EQ(M().GetNearestSoldierWarriorInRange(me), s2);
    EXPECT_EQ(M().GetSoldierWarriorListBySide(ESide::SIDE_Red), (std::vector<Warrior*>{s1, s2}));
    EXPECT_TRUE(M().GetSoldierWarriorListBySide(ESide::SIDE_Blue).empty());
    // The evacuation point: 5 beyond the attacker's reach, on the way home.
    Place(me, Vector3(7, 4, 0));
    Place(r1, Vector3(1.7f, 0, 0));
    const Vector3 home(1.7f, 4, -141.41f);
    // The point lies on the line from the attacker to the home point, attackRange + 5 from the
    // attacker. The attacker stands at the x of the home point, so the result keeps x 1.7, and the
    // 7 of the retreating army does not show in it.
    const Vector3 expected = Vector3(1.7f, 0, 0) + (home - Vector3(1.7f, 0, 0)).normalized() * (r1->getWarriorData().attackRange + 5);
    EXPECT_EQ(M().GetEvacuatePos(me, r1), expected);
}

// ---- lane AI ----

TEST_F(LaneBattle, SoldiersMarchToTheEnemyLanePointAndAiHeroesWaitRetreatAndGoHome) {
    ASSERT_NE(Start(13, "1,1,10108"), nullptr);
    game::MonsterDetailInfo e;
    e.No = kSoldier;
    e.side = 0;
    Warrior* soldier = game::LoadLaneArmy(e);
    M().m_listAttackSoldierWarriors.push_back(soldier);
    // The soldier begins on its own half with nothing placed near it, so the logic falls through
    // to marching.
    Place(soldier, Vector3(0, 0, -40));
    soldier->getTroops()->AttackMutualLogic();
    // The nearest red building is the tower at (-4, 60); the red lane point nearest it is (0, 50).
    EXPECT_EQ(soldier->getTroops()->GetTargetPos(), Vector3(0, 0, 50));
    // With a target of its own, it switches to an enemy hero attacking its side.
    Warrior* redHero = Heroes(ESide::SIDE_Red)[0];
    Warrior* blueHero = Heroes(ESide::SIDE_Blue)[1];
    e.side = 1;
    Warrior* enemy = game::LoadLaneArmy(e);
    M().m_listAttackSoldierWarriors.push_back(enemy);
    Place(enemy, Vector3(0, 0, -38));
    Place(redHero, Vector3(2, 0, -40));
    Place(blueHero, Vector3(3, 0, -41));
    // The red hero, 2 away from the soldier, is made to attack a blue hero. This is what gives it
    // precedence over the enemy soldier, which is also 2 away and already targeted.
    redHero->setTargetAttackWarrior(blueHero);
    soldier->setTargetAttackWarrior(enemy);
    soldier->getTroops()->AttackMutualLogic();
    EXPECT_EQ(soldier->getTargetAttackWarrior(), redHero);

    // An AI hero stands idle before the first wave.
    Warrior* ai = Heroes(ESide::SIDE_Red)[1];
    Place(ai, Vector3(0, 0, 20));
    // The target position is set to the place where the hero stands, so that an unwanted order
    // from the logic would show as a changed target.
    ai->getTroops()->SetTargetPos(Vector3(0, 0, 20));
    ai->getTroops()->AttackMutualLogic();
    EXPECT_EQ(ai->getTroops()->GetTargetPos(), Vector3(0, 0, 20));
    // Set by hand in place of waiting ten seconds for the first wave. From here on the logic for
    // AI heroes is active.
    M().isGameStart = true;
    // Below 30 % it goes home and waits there until whole.
    ai->set_CurrHp(ai->getWarriorData().hp * 0.29f);
    ai->getTroops()->AttackMutualLogic();
    const Vector3 spawn = AttackMutualManager::ENEMY_HERO_SPAWNPOSITION;
    EXPECT_TRUE(ai->getTroops()->isEscape);
    EXPECT_EQ(ai->getTargetAttackWarrior(), nullptr);
    EXPECT_EQ(ai->getTroops()->GetTargetPos(), Vector3(spawn.x, 0, spawn.z));
    Place(ai, spawn);
    // Standing at home with 90 percent is above the limit that sent it off, and still it waits:
    // the escape ends on full values, not on passing 30 percent again. Hero hp and soldier hp are
    // both filled before the flag is expected to clear.
    ai->set_CurrHp(ai->getWarriorData().hp * 0.9f);
    ai->getTroops()->AttackMutualLogic();
    EXPECT_TRUE(ai->getTroops()->isEscape);  // still waiting
    ai->set_CurrHp(ai->getWarriorData().hp);
    ai->set_CurrSoldierHp(ai->getWarriorData().soldierHp);
    ai->getTroops()->AttackMutualLogic();
    EXPECT_FALSE(ai->getTroops()->isEscape);
    // Hit by a tower it retreats beyond the tower's reach, unless it is finishing that tower.
    Warrior* tower = Towers(ESide::SIDE_Blue)[0];
    // The hero stands 3 from the tower. The same hit is reported twice and only the tower's hp
    // differs: at a tenth, with the tower as its own target, the hero stays to finish it; at full
    // hp it pulls back.
    Place(ai, Pos(tower) + Vector3(0, 0, 3));
    ai->setTargetAttackWarrior(tower);
    tower->set_CurrHp(tower->getWarriorData().hp * 0.1f);
    ai->getTroops()->AttackMutualUnderAttackLogic(tower);
    EXPECT_FALSE(ai->getTroops()->isRetreat);
    tower->set_CurrHp(tower->getWarriorData().hp);
    ai->getTroops()->AttackMutualUnderAttackLogic(tower);
    EXPECT_TRUE(ai->getTroops()->isRetreat);
    // The retreat target is compared with GetEvacuatePos for the same pair, whose own result is
    // checked by hand in the target query test.
    EXPECT_EQ(ai->getTroops()->GetTargetPos(), M().GetEvacuatePos(ai, tower));
}

// ---- the report ----

TEST_F(LaneBattle, TheReportCarriesIdsRatiosTheKilledNpcAndTheElapsedTimeByFightType) {
    const struct {
        int type;
        bool isMatch;
        // The same camp goes out with type 9 in the match report and type 3 in the other one. The
        // two kill counters are set to the same values in both cases, but the type 11 report sends
        // zeros for them.
        uint8_t campType;  // the camp line's NPCtype
        int32_t threeKill, killNum;
    } cases[] = {{11, true, 9, 0, 0}, {13, false, 3, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_NE(c.type == 13 ? Start(13, "1,1,10108") : Start(11), nullptr);
        game::AttackMutualTipsManager::threeKillNum = 2;
        game::AttackMutualTipsManager::myKillHeroCount = 4;
        Warrior* camp = Camp(ESide::SIDE_Red);
        // The report takes the number after "NPC_" as the line id, so 17 becomes the key by which
        // the camp's line is found below.
        camp->getWarriorData().armyId = "NPC_17";
        camp->set_CurrHp(camp->getWarriorData().hp * 0.5f);
        // The kill target is an NPC army: it goes out as its line's number, "NPC_" dropped.
        Warrior* target = Heroes(ESide::SIDE_Red)[0];
        target->getWarriorData().isKillNpc = true;
        target->getWarriorData().armyId = "NPC_5";
        M().totalTime = 300;
        // The report sends the time used and not the time left: 300 - 145 gives 155.
        FightData::Instance().set_Time(145);
        M().isWin = true;
        M().RequestFightEnd(7001, c.isMatch);
        auto report = Report();
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->getFightId(), 7001);
        EXPECT_EQ(report->getWinSide(), 0);
        EXPECT_EQ(report->getFightTime(), 155);
        EXPECT_EQ(report->getKillNPCId(), 5);
        EXPECT_EQ(report->getThreeKill(), c.threeKill);
        EXPECT_EQ(report->getKillNum(), c.killNum);
        EXPECT_EQ(M().battleResult, EBattleResult::BR_BlueSideWin);
        bool found = false;
        for (const auto& line : report->getArmyFightingInfos())
            if (line->getId() == 17) { {
                found = true;
            }
                EXPECT_EQ(line->getNPCtype(), c.campType);
                EXPECT_FLOAT_EQ(line->getCurrentHp(), 0.5f);
                EXPECT_EQ(line->getSideId(), 1);
            }
        EXPECT_TRUE(found);
        EXPECT_EQ(report->getFightArmyNum(), static_cast<int32_t>(report->getArmyFightingInfos().size()));
        // As the stage reports it: a number above 255 goes out whole; hp 0 reports 0.
        target->getWarriorData().armyId = "NPC_300";
        // With a full hp of 0 the ratio would be a division by zero, so the report has to send 0
        // instead. The number 300 checks that the id is not cut to a byte, which would turn it
        // into 44.
        camp->getWarriorData().hp = 0;
        M().RequestFightEnd(7001, c.isMatch);
        EXPECT_EQ(Report()->getKillNPCId(), 300);
        for (const auto& line : Report()->getArmyFightingInfos())
            if (line->getId() == 17 && line->getSideId() == 1 && line->getNPCtype() == c.campType) {
                EXPECT_FLOAT_EQ(line->getCurrentHp(), 0.0f);
            }
        // The kept message is dropped so that the next case cannot read this one's report by
        // mistake.
        game::Client::CancelReSendMessage();
        // Clear keeps the outcome and leaves no morale handler.
        Restart();
        // The outcome must survive the clean-up, since it can still be asked for after the fight.
        // The morale change that follows would set the revive time to 30 if the manager's handler
        // were still on the hub; it stays at the cleared 0.
        EXPECT_EQ(M().battleResult, EBattleResult::BR_BlueSideWin);
        game::MessageDispatcher::Instance().FireMoraleChange(100, 100, ESide::SIDE_Blue);
        EXPECT_FLOAT_EQ(M().SelfReviveTime, 0.0f);
    }
}

// ---- morale, kill tips and the banner ----

// The morale of both sides: capped at 100, the percent truncated, the changed side announced;
// the defence fights count red deaths by the player's main hero only.
TEST_F(LaneBattle, MoraleIsCappedTruncatedAndAnnouncedForTheChangedSide) {
    ASSERT_NE(Start(11), nullptr);
    auto& hub = game::MessageDispatcher::Instance();
    std::vector<std::tuple<float, int32_t, ESide>> fired;
    hub.m_moraleChange += game::MessageDispatcher::MoraleChange(
        this, [&](float m, int32_t p, ESide s) { fired.emplace_back(m, p, s); });
    using game::AttackMutualMoraleManager;
    using FT = game::MoraleInfo::FightType;
    // A morale row is looked up by arm type and fight together. `ten` and `defence` share type 3
    // and differ in the fight, with gains of 10 and 7, so a result shows which of them was used.
    // The other two rows are copies of the first, and fields not set again carry over from it.
    game::MoraleInfo ten;
    ten.no = 90;
    ten.type = 3;
    ten.fight = FT::AttackMutual;
    ten.morale = 10;
    game::XmlFile::Instance().AddMoraleInfo(ten);
    game::MoraleInfo third = ten;
    third.no = 91;
    third.type = 4;
    third.morale = 33.3f;
    game::XmlFile::Instance().AddMoraleInfo(third);
    game::MoraleInfo defence = ten;
    defence.no = 92;
    defence.fight = FT::Defence;
    defence.morale = 7;
    game::XmlFile::Instance().AddMoraleInfo(defence);
    Warrior* blueMain = Heroes(ESide::SIDE_Blue)[0];
    Warrior* blueOther = Heroes(ESide::SIDE_Blue)[1];
    Warrior* red = Heroes(ESide::SIDE_Red)[0];
    ASSERT_TRUE(blueMain->getWarriorData().isMain);
    ASSERT_FALSE(blueOther->getWarriorData().isMain);
    // One row holds the fallen army and its killer, the morale of both sides before, the single
    // announcement expected or none, and the morale after. The announced morale keeps its fraction
    // and the percent loses it: 33.3 goes out with 33. In the defence cases 10 + 7 gives 17 only
    // when the main hero made the kill.
    struct Case {
        const char* what;
        Warrior* dead;
        Warrior* killer;
        int kind;
        FT fight;
        float myBefore, oppBefore;
        bool fires;
        float morale;
        int32_t percent;
        ESide side;
        float myAfter, oppAfter;
    } cases[] = {
        {"95 + 10 caps at 100", red, blueMain, 3, FT::AttackMutual, 95, 0, true, 100, 100, ESide::SIDE_Blue, 100, 0},
        {"33.3 shows 33 %", red, blueOther, 4, FT::AttackMutual, 0, 0, true, 33.3f, 33, ESide::SIDE_Blue, 33.3f, 0},
        {"a blue death raises red", blueOther, red, 3, FT::AttackMutual, 5, 20, true, 30, 30, ESide::SIDE_Red, 5, 30},
        {"no row: nothing", red, blueMain, 6, FT::AttackMutual, 1, 2, false, 0, 0, ESide::SIDE_Blue, 1, 2},
        {"defence: by the main hero", red, blueMain, 3, FT::Defence, 10, 0, true, 17, 17, ESide::SIDE_Blue, 17, 0},
        {"defence: by another hero", red, blueOther, 3, FT::Defence, 10, 0, false, 0, 0, ESide::SIDE_Blue, 10, 0},
        {"defence: without a killer", red, nullptr, 3, FT::Defence, 10, 0, false, 0, 0, ESide::SIDE_Blue, 10, 0},
        {"defence: a blue death", blueOther, red, 3, FT::Defence, 10, 0, false, 0, 0, ESide::SIDE_Blue, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        AttackMutualMoraleManager::myselfMorale = c.myBefore;
        AttackMutualMoraleManager::oppSelfMorale = c.oppBefore;
        c.dead->getWarriorData().miliType = game::EMiliType(c.kind);
        // The field on the fallen army holds its killer, in spite of its name. AddMorale reads the
        // killer from here, so it must be set, or set to null, before the call.
        c.dead->killedWarrior = c.killer;
        AttackMutualMoraleManager::AddMorale(c.dead, c.fight);
        EXPECT_FLOAT_EQ(AttackMutualMoraleManager::myselfMorale, c.myAfter);
        EXPECT_FLOAT_EQ(AttackMutualMoraleManager::oppSelfMorale, c.oppAfter);
        // Stops the test on a wrong count, so that the first entry can be read below. For cases
        // that must stay silent, an unchanged morale has to go with no announcement at all.
        ASSERT_EQ(fired.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            EXPECT_FLOAT_EQ(std::get<0>(fired[0]), c.morale);
            EXPECT_EQ(std::get<1>(fired[0]), c.percent);
            EXPECT_EQ(std::get<2>(fired[0]), c.side);
        }
    }
    EXPECT_TRUE(log_.Contains("killedWarrior eMiliType is not in Morale.xml, eMiliType = 6"));
    EXPECT_TRUE(log_.Contains("killedWarrior is Null!"));
    hub.m_moraleChange -= game::MessageDispatcher::MoraleChange(this, [](float, int32_t, ESide) {});
}

// Adds what the kill tips need on top of the lane fight: sound and text tables, an audio manager
// to queue voices on, and readers for the banner and the voice queue.
class LaneKillTips : public LaneBattle {
protected:
    void SetUp() override {
        LaneBattle::SetUp();
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadSoundConfig());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadTextConfig());
        // An audio manager left by an earlier test is reused. Creating a second one would leave it
        // unclear which of the two gets the voices.
        if (!game::AudioManager::Instance())
            engine::GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
        audio = game::AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override {
        world_.mgr().CloseUI("AttackMutualKillTipsPanel");
        LaneBattle::TearDown();
    }
    // The panel is looked up on each call and not cached, because it closes itself when its queue
    // is empty. Null therefore means that no tip is showing or waiting.
    game::AttackMutualKillTipsPanel* Banner() const {
        engine::Transform* t = world_.mgr().GetOpenUI("AttackMutualKillTipsPanel");
        return t ? t->gameObject()->GetComponent<game::AttackMutualKillTipsPanel>() : nullptr;
    }
    // The tips on show and waiting: kind and picture.
    std::vector<std::pair<int, std::string>> Tips() const {
        std::vector<std::pair<int, std::string>> out;
        game::AttackMutualKillTipsPanel* p = Banner();
        if (!p) return out;
        // The tip on show comes before the waiting ones, so the result is in display order whether
        // or not the panel has already taken its first tip from the queue.
        if (p->isShowing()) out.emplace_back(p->shown().flag, p->shown().content);
        for (const auto& t : p->waiting()) out.emplace_back(t.flag, t.content);
        return out;
    }
    // The queued voices, in queue order ("UIAudio:<AudioType>_<n>", n counting up).
    std::vector<std::string> Voices() const {
        std::vector<std::pair<int, std::string>> queued;
        for (engine::Transform* c : audio->transform()->children()) {
            const std::string& name = c->gameObject()->name();
            if (name.rfind("UIAudio:AudioType_Kill_", 0) != 0) continue;
            const auto underscore = name.rfind('_');
            // "UIAudio:AudioType_Kill_SanSha_12" gives the pair 12 and "AudioType_Kill_SanSha":
            // the first 8 characters are the prefix, and the last underscore parts the name from
            // the number. The number is converted, so the sort puts 10 after 9, which sorting by
            // text would not.
            queued.emplace_back(std::stoi(name.substr(underscore + 1)), name.substr(8, underscore - 8));
        }
        std::sort(queued.begin(), queued.end());
        std::vector<std::string> out;
        for (const auto& [n, name] : queued) out.push_back(name);
        return out;
    }
    void Drain() {
        // This moves the game clock, by up to 20 s, until the banner has closed. Time spent here
        // counts towards the 20 s streak window, so tests add their own waits on top of it. The
        // voices are then destroyed, so that the next reading shows new ones alone.
        for (int i = 0; i < 40 && Banner(); ++i) world_.Advance(0.5f);
        for (engine::Transform* c : audio->transform()->children())
            if (c->gameObject()->name().rfind("UIAudio:", 0) == 0) engine::Destroy(c->gameObject());
        world_.Step();
    }
    game::AudioManager* audio = nullptr;
};

TEST_F(LaneKillTips, ThreeHeroKillsWithinTwentySecondsGiveKillCountAndStreakTipsInOrder) {
    // The third red hero is needed here, since the other set-up has just two and could not give a
    // streak of three.
    ASSERT_NE(Start(11, "", true), nullptr);
    using game::AttackMutualTipsManager;
    Warrior* main = Heroes(ESide::SIDE_Blue)[0];
    const auto reds = Heroes(ESide::SIDE_Red);
    ASSERT_EQ(reds.size(), 3u);
    ASSERT_TRUE(main->getWarriorData().isMain);
    world_.Advance(25);  // past the first 20 s: the first kill starts a streak of 1
    Kill(reds[0], main);
    EXPECT_EQ(main->sequentialKillNum, 1);
    EXPECT_EQ(Tips(), (std::vector<std::pair<int, std::string>>{{1, ""}}));
    Drain();
    world_.Advance(8);
    Kill(reds[1], main);
    EXPECT_EQ(main->sequentialKillNum, 2);
    // The second kill gives a streak tip but no kill count tip, as the count tips begin at three.
    // Kind 1 is the kill itself and has no picture.
    EXPECT_EQ(Tips(), (std::vector<std::pair<int, std::string>>{{1, ""}, {3, "ziti_11"}}));
    Drain();
    world_.Advance(8);
    Kill(reds[2], main);
    // The kill, then the kill count (third without dying), then the streak of three.
    EXPECT_EQ(Tips(), (std::vector<std::pair<int, std::string>>{{1, ""}, {4, "ziti_24"}, {3, "ziti_13"}}));
    // The plain kill has no voice of its own, so three tips go with two voices, in the same order
    // as their tips.
    EXPECT_EQ(Voices(), (std::vector<std::string>{"AudioType_Kill_YongGuanSanJun", "AudioType_Kill_SanSha"}));
    EXPECT_EQ(AttackMutualTipsManager::killHeroNumDic[main], 3);
    EXPECT_EQ(AttackMutualTipsManager::myKillHeroCount, 3);
    EXPECT_EQ(AttackMutualTipsManager::threeKillNum, 1);
    EXPECT_EQ(main->get_KillNum(), 3);

    // The main hero dies: its count restarts; the kill tip names both heads.
    Kill(main, reds[0]);
    EXPECT_EQ(AttackMutualTipsManager::killHeroNumDic[main], 0);
    EXPECT_EQ(AttackMutualTipsManager::killHeroNumDic[reds[0]], 1);
    // The counters are static and outlive the fight, so the manager's Clear has to empty them, or
    // the next fight would begin with old kills.
    M().Clear();
    EXPECT_TRUE(AttackMutualTipsManager::killHeroNumDic.empty());
    EXPECT_EQ(AttackMutualTipsManager::threeKillNum, 0);
}

TEST_F(LaneKillTips, AGapOverTwentySecondsRestartsTheStreakAndSoldierOrTowerKillsShowNothing) {
    ASSERT_NE(Start(11), nullptr);
    Warrior* blue = Heroes(ESide::SIDE_Blue)[1];  // not the main hero
    const auto reds = Heroes(ESide::SIDE_Red);
    world_.Advance(25);
    Kill(reds[0], blue);
    Drain();
    // With the time used by Drain the gap is well over 20 s. The second kill is then the first of
    // a new streak, hence the count of 1 and the plain kill tip alone.
    world_.Advance(21);
    Kill(reds[1], blue);
    EXPECT_EQ(blue->sequentialKillNum, 1);
    EXPECT_EQ(Tips(), (std::vector<std::pair<int, std::string>>{{1, ""}})) << "no streak tip";
    EXPECT_EQ(game::AttackMutualTipsManager::myKillHeroCount, 0) << "not the main hero's";
    Drain();
    // A tower kills a hero, a hero kills a tower: no tip, no count.
    Warrior* tower = Towers(ESide::SIDE_Red)[0];
    Warrior* other = Heroes(ESide::SIDE_Blue)[0];
    // The two kills cover both halves of the rule: a hero felled by a building, and a building
    // felled by a hero. Both armies have to be heroes for a tip to appear.
    Kill(other, tower);
    Kill(Towers(ESide::SIDE_Blue)[0], reds[0]);
    EXPECT_TRUE(Tips().empty());
    // Uses count instead of the index operator, which would itself add an entry for the tower and
    // spoil the check.
    EXPECT_EQ(game::AttackMutualTipsManager::killHeroNumDic.count(tower), 0u);
    // The fallen army comes first and the killer second. The answer depends on what the two armies
    // are and not on whether they are alive, as reds[0] fell earlier in this test.
    EXPECT_FALSE(game::AttackMutualTipsManager::IsHeroKillHero(other, tower));
    EXPECT_TRUE(game::AttackMutualTipsManager::IsHeroKillHero(other, reds[0]));
}

TEST_F(LaneKillTips, TheCountAndStreakTablesAsWritten) {
    ASSERT_NE(Start(11), nullptr);
    using game::AttackMutualTipsManager;
    Warrior* hero = Heroes(ESide::SIDE_Blue)[1];
    // Each line gives a kill count, the picture and the voice. Counts below three give nothing;
    // from three to nine each count has its own pair, and 12 stands for the counts beyond.
    const std::vector<std::tuple<int, const char*, const char*>> counts = {
        {2, "", ""},
        {3, "ziti_24", "AudioType_Kill_YongGuanSanJun"},
        {4, "ziti_26", "AudioType_Kill_DaShaSiFang"},
        {5, "ziti_28", "AudioType_Kill_ZhuZaiZhanChang"},
        {6, "ziti_30", "AudioType_Kill_WuYiChaoQun"},
        {7, "ziti_32", "AudioType_Kill_WuRenNengDang"},
        {8, "ziti_34", "AudioType_Kill_AoShiQunXiong"},
        {9, "ziti_36", "AudioType_Kill_WanFuMoDi"},
        {12, "ziti_46", "AudioType_Kill_GaiShiWuShuang"}};
    for (const auto& [n, sprite, voice] : counts) {
        SCOPED_TRACE(n);
        // The count is written straight into the table, so each line is tested without staging
        // that many kills.
        AttackMutualTipsManager::killHeroNumDic[hero] = n;
        AttackMutualTipsManager::ShowKillNumTips(hero);
        if (sprite[0]) {
            EXPECT_EQ(Tips(), (std::vector<std::pair<int, std::string>>{{4, sprite}}));
            EXPECT_EQ(Voices(), std::vector<std::string>{voice});
        } else {
            EXPECT_TRUE(Tips().empty());
        }
        Drain();
    }
    // The streak length is passed as an argument, so here no count has to be prepared. Streaks
    // begin at two, one earlier than the kill counts.
    const std::vector<std::tuple<int, const char*, const char*>> streaks = {
        {1, "", ""},
        {2, "ziti_11", "AudioType_Kill_ShuangSha"},
        {3, "ziti_13", "AudioType_Kill_SanSha"},
        {4, "ziti_15", "AudioType_Kill_FengKuangShaLu"},
        {6, "ziti_17", "AudioType_Kill_BaoZou"}};
    for (const auto& [n, sprite, voice] : streaks) {
        SCOPED_TRACE(n);
        AttackMutualTipsManager::ShowSequentialKillTips(hero, n);
        if (sprite[0]) {
            EXPECT_EQ(Tips(), (std::vector<std::pair<int, std::string>>{{3, sprite}}));
            EXPECT_EQ(Voices(), std::vector<std::string>{voice});
        } else {
            EXPECT_TRUE(Tips().empty());
        }
        Drain();
    }
    // A streak of three was shown above, yet the reported counter stays at 0, because it counts
    // the main hero's streaks and this is the second blue army.
    EXPECT_EQ(AttackMutualTipsManager::threeKillNum, 0) << "not the main hero";
}

// The banner: first in, first out, each tip its position tween's duration + 1.5 s, closing when
// the queue has run empty.
TEST_F(LaneKillTips, TheBannerShowsEachTipForItsSpanInOrderAndClosesAfterTheLast) {
    using Tips = game::AttackMutualKillTipsPanel::Tips;
    const std::string root = "UI Root/Camera/AttackMutualKillTipsPanel/";
    // The fields are kind, the killer's head and name, the fallen one's head and name, and the
    // picture. The three kinds use different parts of the panel, so each change of tip also shows
    // whether the parts of the one before were switched off.
    game::AddKillTip(Tips{1, "35000001", "", "35000002", "", ""});
    game::AddKillTip(Tips{3, "35000001", "", "", "", "ziti_11"});
    game::AddKillTip(Tips{7, "35000003", "Ann", "", "Bo", "ziti_13"});
    game::AttackMutualKillTipsPanel* banner = Banner();
    ASSERT_NE(banner, nullptr);
    // The first AddKillTip opens the panel and the others reach the same one. Nothing is taken
    // from the queue until the panel's first step, so all three still wait here.
    EXPECT_EQ(banner->waiting().size(), 3u) << "added before Start";
    world_.Step();
    ASSERT_TRUE(banner->isShowing());
    EXPECT_EQ(banner->shown().flag, 1);
    EXPECT_TRUE(world_.FindAny(root + "Kill")->activeSelf());
    EXPECT_FALSE(world_.FindAny(root + "Achieve")->activeSelf());
    EXPECT_FALSE(world_.FindAny(root + "MyHead/Name")->activeSelf()) << "no names in the lane battle";
    EXPECT_EQ(world_.FindAny(root + "MyHead/MyselfHeadImage")->GetComponent<widgets::UITexture>()->mainTexture(), "35000001_s");
    EXPECT_EQ(world_.FindAny(root + "Kill/EnemyHead/MyselfHeadImage")->GetComponent<widgets::UITexture>()->mainTexture(),
              "35000002_s");
    // The prefab's position tween lasts 0.5 s: the first tip shows for just over 2 s.
    world_.Advance(1.9f);
    EXPECT_EQ(banner->shown().flag, 1);
    world_.Advance(0.2f);
    world_.Step();
    ASSERT_TRUE(banner->isShowing());
    EXPECT_EQ(banner->shown().flag, 3);
    EXPECT_FALSE(world_.FindAny(root + "Kill")->activeSelf());
    EXPECT_TRUE(world_.FindAny(root + "Achieve")->activeSelf());
    EXPECT_EQ(world_.LabelText(root + "Achieve/Label"), game::XmlFile::Instance().GetText("warrior_kill_sequential"));
    EXPECT_EQ(world_.SpriteName(root + "Achieve/Sprite"), "ziti_11");
    // A tip added while one shows waits; the panel stays open.
    game::AddKillTip(Tips{4, "35000001", "", "", "", "ziti_24"});
    EXPECT_EQ(Banner(), banner);
    world_.Advance(2.1f);
    world_.Step();
    EXPECT_EQ(banner->shown().flag, 7);
    // Kind 7: the killer's head and the name plates only.
    EXPECT_FALSE(world_.FindAny(root + "Kill")->activeSelf());
    EXPECT_FALSE(world_.FindAny(root + "Achieve")->activeSelf());
    EXPECT_TRUE(world_.FindAny(root + "MyHead/Name")->activeSelf());
    EXPECT_EQ(world_.LabelText(root + "MyHead/Name/Label"), "Ann");
    EXPECT_EQ(world_.LabelText(root + "Kill/EnemyHead/Name/Label"), "Bo");
    world_.Advance(2.1f);
    world_.Step();
    EXPECT_EQ(banner->shown().flag, 4);
    // Kinds 3 and 4 share the same label and sprite, so the label text is what tells a streak from
    // a kill count.
    EXPECT_EQ(world_.LabelText(root + "Achieve/Label"), game::XmlFile::Instance().GetText("warrior_kill_name"));
    world_.Advance(2.1f);
    world_.Step();
    world_.Step();
    EXPECT_EQ(Banner(), nullptr) << "closed once the queue ran empty";
}

}  // namespace

}  // namespace lane_battle_test
