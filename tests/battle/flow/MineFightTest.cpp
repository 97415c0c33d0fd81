// The mine fights on the shipped map "zc_Tongyong_yw _X2" on the test clock: the set-up (1800 s,
// of "Map/Obstacle" only "obs_001" on), the occupation against the guard group of the reply's
// mode text, the robbery's defending sides entering one after another, the checks, the time-out
// and the one fight-end report.
#include <memory>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/worldmap/MineFight.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/Message.h"
#include "net/records/FightArmyRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "support/LoadTables.h"

namespace mine_fight_test {

namespace {

using namespace battletest;
using game::ESide;
using game::MineRobData;

// Drives whole mine fights, from a reply record built here to the fight-end report. Start puts the
// reply into the shared data, enters the map and runs one frame; the tests then kill armies or
// move the clock and ask Occupation or Robbery whether the fight is over. Report reads the message
// the client keeps for resending, so a kept one has to be cancelled before the next fight is
// judged. Replies, heroes and the role live in singletons, which the fixture fills before a test
// and clears after it.
constexpr int64_t kMainHeroId = 101;
constexpr const char* kGuards = "50000057";  // two guards of NPC 40000001
constexpr const char* kMap = "zc_Tongyong_yw _X2";

// `hp` sets both the maximum and the current HP, so an army starts unhurt unless the caller lowers
// the current value afterwards, as OwnSide does. The other stats are the same for every army,
// which leaves id, hero number and deploy status to tell them apart.
std::shared_ptr<game::FightArmyDataInfo> ArmyRecord(int64_t id, int32_t heroNo, uint8_t deploy, float hp = 5000) {
    auto a = std::make_shared<game::FightArmyDataInfo>();
    a->setId(id);
    a->setHeroNo(heroNo);
    a->setDeployStatus(deploy);
    a->setHp(hp);
    a->setCurrHp(hp);
    a->setAttack(100);
    a->setAttackRange(2);
    a->setLookRange(30);
    a->setMoveSpeed(3);
    a->setAttackSpeed(1);
    return a;
}

// The army count is taken from the list, so the two agree. Defending sides share side id 1; their
// place in the reply's list and their name tell one from another.
std::shared_ptr<game::FightSideData> Side(int32_t sideId, std::string name, std::vector<std::shared_ptr<game::FightArmyDataInfo>> armies) {
    auto side = std::make_shared<game::FightSideData>();
    side->setSideId(sideId);
    side->setSideName(std::move(name));
    side->setFightArmyNum(static_cast<int32_t>(armies.size()));
    side->setArmyInfos(game::RecordList<game::FightArmyDataInfo>(armies.begin(), armies.end()));
    return side;
}

// The own side: the main hero (101) and one more (102, built with 4000 HP of 5000).
std::shared_ptr<game::FightSideData> OwnSide() {
    // With a maximum of 5000 and 4000 at the start, a later change to 1500 gives three different
    // values, so the report test can see which one a field carries.
    auto second = ArmyRecord(102, 35000001, 2);
    second->setCurrHp(4000);
    return Side(0, "me", {ArmyRecord(kMainHeroId, 30000001, 1), second});
}

// A defending side of `count` armies numbered from `firstId`, the first a red main hero.
std::shared_ptr<game::FightSideData> Defenders(int64_t firstId, int count, std::string name) {
    std::vector<std::shared_ptr<game::FightArmyDataInfo>> armies;
    // Defenders(301, 3, "Cid") gives ids 301, 302 and 303 with deploy statuses 1, 2 and 3; i == 0
    // alone gets the main hero's number.
    for (int i = 0; i < count; ++i)
        armies.push_back(ArmyRecord(firstId + i, i == 0 ? 30000002 : 35000002, static_cast<uint8_t>(i + 1)));
    return Side(1, std::move(name), armies);
}

class MineFight : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        LoadFightTables();
        ASSERT_TRUE(testsupport::LoadTables({&game::LoadDataFormXML::LoadHeroInfo, &game::LoadDataFormXML::LoadHeroUpColorInfo,
                                             &game::LoadDataFormXML::LoadHeroUpCostInfo, &game::LoadDataFormXML::LoadNewNpcInfo,
                                             &game::LoadDataFormXML::LoadNpcPower, &game::LoadDataFormXML::LoadMonsterInfo}));
        // A fixed seed lets every run draw the same numbers.
        engine::Random::InitState(57);
        MineRobData::Clear();
        // The hero dictionary needs an entry under 101 that agrees with the first army of OwnSide:
        // same hero number, same deploy status.
        auto info = std::make_shared<game::HeroInfoRe>();
        info->setHeroId(static_cast<int32_t>(kMainHeroId));
        info->setHeroNo(30000001);
        info->setDeployStatus(1);
        auto hero = std::make_shared<game::HeroDetailRe>();
        hero->setHeroId(static_cast<int32_t>(kMainHeroId));
        hero->setHeroInfo(info);
        game::HeroData::Instance().Clear();
        game::HeroData::Instance().GetHeroDic().Add(static_cast<int32_t>(kMainHeroId), hero);
        // The role's name differs from the side's name "me", so the tests can see which of the two
        // the main hero's army takes.
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        role->setRoleName("Ann");
        game::RoleData::Instance().set_RoleInfoResp(role);
    }
    // The battle is left while its data still exists, then the singletons are emptied, and the
    // base fixture goes last. A report still kept for resending would otherwise be found by the
    // next test's Report.
    void TearDown() override {
        Leave();
        MineRobData::Clear();
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::HeroData::Instance().Clear();
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        game::Client::CancelReSendMessage();
        BattleScene::TearDown();
    }
    // Stores the reply of a fight of that type and enters the map; the set-up has run.
    FightMain* Start(int32_t type, std::string defendStr, std::vector<std::shared_ptr<game::FightSideData>> sides) {
        auto reply = std::make_shared<game::IntoFightResp>();
        reply->setResult(1);
        // The report has to bring this fight id back.
        reply->setId(7057);
        reply->setFightType(type);
        reply->setDefendStr(std::move(defendStr));
        // The size counts the own side too: one own and three defending sides give 4.
        reply->setSizeNum(static_cast<int32_t>(sides.size()));
        reply->setSizeList(game::RecordList<game::FightSideData>(sides.begin(), sides.end()));
        // Both holders get the same reply object, so a change made through one is seen through the
        // other. It must be stored before Enter, because entering builds the armies from it.
        MineRobData::Instance().set_MineRobFightData(reply);
        game::NewPveData::Instance().SetFightDetailData(reply);
        // A test may start several fights in a row; the running one is left first.
        Leave();
        FightMain* root = Enter(BattleState::PVE, type, kMap);
        // A failed Enter returns null without a step, and the caller's ASSERT_NE reports it.
        if (root) world_.Step();
        return root;
    }
    // Looked up through the current battle root at each call, since every Start enters a new
    // battle. Red and Blue hand out references into that registry, so none may be held across a
    // Start.
    static game::BattleWarriors& Registry() { return FightMain::s_instance()->getBattleWarriors(); }
    static const std::vector<Warrior*>& Red() { return Registry().getRedWarriorList(); }
    static const std::vector<Warrior*>& Blue() { return Registry().getBlueWarriorList(); }
    // A killed army stays in its list: the size of Red() counts the dead as well, and Living is
    // the one that leaves them out.
    static void Kill(Warrior* w) { w->getTroops()->SetDeath(); }
    static int Living(const std::vector<Warrior*>& list) {
        int n = 0;
        for (Warrior* w : list) n += !w->getTroops()->GetDeath();
        return n;
    }
    static MineRobData& Data() { return MineRobData::Instance(); }
    // The clock is asked only when the state check says the fight goes on, so an end by deaths
    // takes precedence over a time-out in the same call. Robbery keeps the same order.
    static bool Occupation() { return game::MineFight::MineFightStateCheckInUpdate(Data()) || game::MineFight::IsFightTimeOut(Data()); }
    static bool Robbery() { return game::MineFight::RobFightStateCheckInUpdate(Data()) || game::MineFight::IsFightTimeOut(Data()); }
    // Null when nothing is kept for resending, and also when the kept message has a body of
    // another type. Reading does not remove it, so a test can call this repeatedly.
    static std::shared_ptr<game::FightEndReq> Report() {
        auto kept = game::Client::get_reSendMessage();
        return kept ? std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody()) : nullptr;
    }
    // The game clock moves by `seconds` (frames of the test clock).
    void Wait(float seconds) { world_.Advance(seconds); }
};

TEST_F(MineFight, TheOccupationStandsTheOwnSideAgainstTheGuardsWithOnlyTheFirstObstacleOn) {
    // A red side in the reply is not the occupation's enemy.
    ASSERT_NE(Start(18, kGuards, {OwnSide(), Defenders(201, 2, "Bob")}), nullptr);
    EXPECT_NE(State(), StateID::BT_SID_FIGHTING) << "the checks below are the test's own";
    EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 1800.0f);
    ASSERT_EQ(Blue().size(), 2u);
    const game::WarriorData& main = Blue()[0]->getWarriorData();
    EXPECT_TRUE(main.isMain);
    // The main hero's army bears the role's name, the second army its hero's name; neither shows
    // the side's name "me".
    EXPECT_EQ(main.armyName, "Ann");
    EXPECT_EQ(main.spawnRotation, engine::Quaternion::Euler(0, -116.12f, 0));
    EXPECT_FALSE(Blue()[1]->getWarriorData().isMain);
    EXPECT_EQ(Blue()[1]->getWarriorData().armyName, "红脸将军");
    ASSERT_EQ(Red().size(), 2u) << "the guard group's two, all at once";
    // The red side in the reply also has two armies, so the count alone would prove nothing. Its
    // ids are 201 and 202, and the "NPC_" mark shows that these two came from the guard group.
    for (Warrior* guard : Red()) EXPECT_NE(guard->getWarriorData().armyId.find("NPC_"), std::string::npos);

    engine::Transform* obstacles = engine::GameObject::Find("Map/Obstacle")->transform();
    ASSERT_EQ(obstacles->childCount(), 3);
    // Comparing the active flag with the name test covers both directions: "obs_001" must be on
    // and the other two must be off.
    for (int i = 0; i < obstacles->childCount(); ++i) {
        engine::GameObject* child = obstacles->GetChild(i)->gameObject();
        EXPECT_EQ(child->activeSelf(), child->name() == "obs_001") << child->name() << ", authored the other way for obs_001";
    }
    EXPECT_FALSE(Occupation());
    EXPECT_EQ(Report(), nullptr);
}

TEST_F(MineFight, AnOccupationEndsWonLostOrTimedOutWithOneReport) {
    struct Case {
        const char* name;
        std::function<void()> end;
        // 0 stands for the own side, 1 for the enemy.
        int winSide;
    };
    const std::vector<Case> cases = {
        {"the guards fall", [] { for (Warrior* w : Red()) Kill(w); }, 0},
        {"the main hero falls", [] { Kill(Blue()[0]); }, 1},
        {"the time runs out, guards dead or not", [] {
             // One of the two guards stays alive, so the deaths do not decide the fight and the
             // loss comes from the clock at 0.
             Kill(Red()[0]);
             FightData::Instance().set_Time(0);
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The report of the case before would otherwise satisfy the checks of this one.
        game::Client::CancelReSendMessage();
        ASSERT_NE(Start(18, kGuards, {OwnSide()}), nullptr);
        EXPECT_FALSE(Occupation());
        c.end();
        EXPECT_TRUE(Occupation());
        auto req = Report();
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->getWinSide(), c.winSide);
        EXPECT_EQ(req->getFightId(), 7057);
        // With the first report removed, both a direct request and another check have to leave
        // nothing behind, while the check keeps saying that the fight is over.
        game::Client::CancelReSendMessage();
        game::MineFight::RequestServerFightEnd(Data(), false);
        EXPECT_TRUE(Occupation());
        EXPECT_EQ(Report(), nullptr) << "one report per fight";
    }
}

TEST_F(MineFight, TheReportLeavesOutSummonedAndGuardArmiesAndCarriesTheBuiltHp) {
    ASSERT_NE(Start(18, kGuards, {OwnSide()}), nullptr);
    // The second army was built with 4000 HP and now has 1500; its report line must carry both.
    Blue()[1]->set_CurrHp(1500);
    game::WarriorData summoned = Blue()[1]->getWarriorData();
    // A copy of the second army under an id that the reply does not list. At the report the
    // registry holds three blue and two red armies, of which two lines may remain.
    summoned.armyId = "999";
    Registry().loadWarriors(summoned, engine::Vector3(-141, -12, -108), engine::Quaternion::identity, true);
    for (Warrior* w : Red()) Kill(w);
    ASSERT_TRUE(Occupation());
    auto req = Report();
    ASSERT_NE(req, nullptr);
    ASSERT_EQ(req->getFightArmyNum(), 2);
    const auto& lines = req->getArmyFightingInfos();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0]->getCurrentHp(), 5000);
    EXPECT_FLOAT_EQ(lines[0]->getCurrentMp(), 5000);
    EXPECT_FLOAT_EQ(lines[1]->getCurrentHp(), 1500);
    EXPECT_FLOAT_EQ(lines[1]->getCurrentMp(), 4000) << "the HP it was built with";
    for (const auto& line : lines) {
        EXPECT_EQ(line->getSideId(), 0);
        // The id is 0 in both lines, so the order alone tells them apart: first army 101, then
        // 102.
        EXPECT_EQ(line->getId(), 0);
        EXPECT_FLOAT_EQ(line->getHurtOutPut(), 0);
    }
    EXPECT_EQ(req->getWinSide(), 0);
    EXPECT_EQ(req->getFightServerId(), 1);
    EXPECT_EQ(req->getRt(), 1);
    EXPECT_EQ(req->getReserve(), "");
    EXPECT_EQ(req->getKillNPCId(), -1);
    EXPECT_EQ(req->getFightTime(), 0);
}

// A side down to one army starts a wait of 1.3 s. The robbery is won once the wait is over and
// nobody of the side lives, whichever comes later: a death after 0.2 s wins at 1.3 s, a death
// after 2.0 s wins at 2.0 s.
TEST_F(MineFight, ARobberyOfOneSideIsWonAtTheLaterOfTheWaitAndTheLastDeath) {
    struct Case {
        const char* name;
        float lastDeathAfter;  // seconds after the side was down to one army
        float wonAfter;
    };
    const Case cases[] = {{"the last army falls at once: won after the wait", 0.2f, 1.3f},
                          {"the last army holds out past the wait: won at its death", 2.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Client::CancelReSendMessage();
        ASSERT_NE(Start(19, "57,1001", {OwnSide(), Defenders(201, 2, "Bob")}), nullptr);
        EXPECT_EQ(Data().enemyIndex, 0);
        ASSERT_EQ(Red().size(), 2u) << "the only side stands at once";
        EXPECT_TRUE(Red()[0]->getWarriorData().isUnderControl);
        EXPECT_EQ(Red()[0]->getWarriorData().armyName, "Bob");
        EXPECT_EQ(Red()[0]->getWarriorData().spawnRotation, engine::Quaternion::Euler(0, 66.1f, 0));
        EXPECT_FALSE(Robbery());
        // One of two armies falls, which is enough to start the wait at the next check.
        Kill(Red()[1]);
        EXPECT_FALSE(Robbery());  // the wait starts
        float waited = 0;
        const float step = 0.1f;
        bool over = false;
        // The limit of 3 s makes a fight that does not end fail the test instead of looping
        // forever.
        while (!over && waited < 3.0f) {
            Wait(step);
            waited += step;
            // The small tolerance absorbs the rounding of added 0.1 s steps, and the Living test
            // keeps the kill to a single time.
            if (waited + 1e-3f >= c.lastDeathAfter && Living(Red()) > 0) Kill(Red()[0]);
            over = Robbery();
        }
        EXPECT_TRUE(over);
        // The check is asked every 0.1 s, so the win may be seen up to one step late: for 1.3 s
        // anything from 1.299 to 1.401 passes.
        EXPECT_GT(waited, c.wonAfter - 1e-3f);
        EXPECT_LT(waited, c.wonAfter + step + 1e-3f);
        ASSERT_NE(Report(), nullptr);
        EXPECT_EQ(Report()->getWinSide(), 0);
    }
}

TEST_F(MineFight, ThreeDefendingSidesEnterOneAfterAnotherAndTwoDeathsInOneCheckStillStartTheWait) {
    ASSERT_NE(Start(19, "57,1001", {OwnSide(), Defenders(201, 2, "Bob"), Defenders(301, 3, "Cid"), Defenders(401, 1, "Dee")}),
              nullptr);
    EXPECT_EQ(Data().enemyIndex, 0);
    ASSERT_EQ(Red().size(), 2u) << "the first side only";
    Kill(Red()[1]);
    EXPECT_FALSE(Robbery());
    EXPECT_TRUE(Data().isPrepLoad);
    // The wait is approached from both sides: 1.2 s is too short, and 0.2 s more makes 1.4 s, past
    // the 1.3 s.
    Wait(1.2f);
    EXPECT_FALSE(Robbery());
    EXPECT_EQ(Red().size(), 2u) << "1.3 s not yet over";
    Wait(0.2f);
    EXPECT_FALSE(Robbery());
    // The check moves the index on and drops both flags: the new side is not fully placed yet, and
    // the next wait can be armed again.
    EXPECT_EQ(Data().enemyIndex, 1);
    EXPECT_FALSE(Data().isMonsterLoaded);
    EXPECT_FALSE(Data().isPrepLoad);
    // The second side enters one army every 0.15 s; no check counts it meanwhile.
    std::vector<float> entered;  // the game clock at each army's entry (the first at once or in a frame)
    // The two fallen armies of the first side keep their places in the list, so the newcomers
    // begin at index 2.
    size_t seen = 2;
    bool killed = false;
    // Entries are noted before each step, with the clock of the frame that brought them. The loop
    // stops when the side is complete, so an army of the last step is picked up after it.
    for (int frame = 0; frame < 30 && !Data().isMonsterLoaded; ++frame) {
        for (; seen < Red().size(); ++seen) entered.push_back(engine::Time::time());
        world_.Step();
        if (!entered.empty() && !killed) {
            killed = true;
            EXPECT_EQ(Red()[2]->getWarriorData().armyName, "Cid");
            // One army of the second side stands here and two are still to come. Nobody red is
            // alive at this moment, yet the fight must go on.
            for (Warrior* w : Red()) Kill(w);
            EXPECT_FALSE(Robbery()) << "a half-placed side is never beaten";
        }
    }
    for (; seen < Red().size(); ++seen) entered.push_back(engine::Time::time());
    ASSERT_EQ(entered.size(), 3u);
    EXPECT_TRUE(Data().isMonsterLoaded);
    // An army can enter only on a frame, so a gap may miss 0.15 s by up to one frame either way.
    for (size_t i = 1; i < entered.size(); ++i) {
        EXPECT_GT(entered[i] - entered[i - 1], 0.15f - world_.frameTime() - 1e-3f);
        EXPECT_LT(entered[i] - entered[i - 1], 0.15f + world_.frameTime() + 1e-3f);
    }
    EXPECT_EQ(Report(), nullptr);
    EXPECT_EQ(Red().size(), 5u);
    // Two of the second side are left; both fall before one check.
    ASSERT_EQ(Living(Red()), 2);
    // Two living armies do not start the wait yet.
    EXPECT_FALSE(Robbery());
    EXPECT_FALSE(Data().isPrepLoad);
    // The checks see two living armies and then none, never exactly one. The wait has to start at
    // one or fewer.
    Kill(Red()[3]);
    Kill(Red()[4]);
    EXPECT_FALSE(Robbery());
    EXPECT_TRUE(Data().isPrepLoad);
    Wait(1.4f);
    EXPECT_FALSE(Robbery());
    EXPECT_EQ(Data().enemyIndex, 2);
    // The check has only moved the index; this frame gives the army time to enter.
    world_.Step();
    ASSERT_EQ(Red().size(), 6u);
    EXPECT_EQ(Red()[5]->getWarriorData().armyName, "Dee");
    EXPECT_TRUE(Data().isMonsterLoaded) << "a side of one army has entered with it";
    Kill(Red()[5]);
    EXPECT_FALSE(Robbery()) << "the last side down: the wait runs";
    Wait(1.4f);
    EXPECT_TRUE(Robbery());
    ASSERT_NE(Report(), nullptr);
    EXPECT_EQ(Report()->getWinSide(), 0);
    EXPECT_EQ(Report()->getFightArmyNum(), 8) << "two own and six defending armies";
}

TEST_F(MineFight, ARobberyAfterOneEndedMidEntryStartsWithItsFirstSideOnly) {
    ASSERT_NE(Start(19, "57,1001", {OwnSide(), Defenders(201, 1, "Bob"), Defenders(301, 3, "Cid")}), nullptr);
    Kill(Red()[0]);
    EXPECT_FALSE(Robbery());
    Wait(1.4f);
    EXPECT_FALSE(Robbery());
    world_.Step();
    ASSERT_EQ(Red().size(), 2u) << "the second side is entering";
    // The first army of "Cid" stands and two are outstanding, so the next Start interrupts an
    // entry under way.
    EXPECT_FALSE(Data().isMonsterLoaded);

    ASSERT_NE(Start(19, "58,1002", {OwnSide(), Defenders(501, 2, "Eve"), Defenders(601, 2, "Fay")}), nullptr);
    EXPECT_EQ(Data().enemyIndex, 0);
    EXPECT_TRUE(Data().isMonsterLoaded);
    EXPECT_FALSE(Data().isPrepLoad);
    EXPECT_FALSE(Data().mIsFightEnd);
    // The two outstanding armies would need about 0.3 s at 0.15 s each; within 1 s they would have
    // shown up if leaving had not stopped them.
    Wait(1.0f);
    ASSERT_EQ(Red().size(), 2u) << "nothing of the fight before";
    for (Warrior* w : Red()) {
        const std::string& id = w->getWarriorData().armyId;
        EXPECT_TRUE(id == "501" || id == "502") << id;
    }
    EXPECT_FALSE(Robbery());
}

TEST_F(MineFight, BadRepliesEndByTheChecks) {
    // A robbery announcing a side it does not carry: no further side, logged, won.
    ASSERT_NE(Start(19, "57,1001", {OwnSide(), Defenders(201, 1, "Bob")}), nullptr);
    // Three sides announced, two carried: after the first defending side falls, the robbery looks
    // for defending side 1 and finds none.
    Data().get_MineRobFightData()->setSizeNum(3);
    Kill(Red()[0]);
    EXPECT_FALSE(Robbery());
    Wait(1.4f);
    EXPECT_TRUE(Robbery());
    EXPECT_TRUE(log_.Contains("no defending side 1"));
    ASSERT_NE(Report(), nullptr);

    // An unknown guard group builds no guard: the first check ends the occupation.
    game::Client::CancelReSendMessage();
    ASSERT_NE(Start(18, "77777777", {OwnSide()}), nullptr);
    EXPECT_TRUE(Red().empty());
    // Without a guard there is nobody alive to beat, so no kill and no wait are needed.
    EXPECT_TRUE(Occupation());
    ASSERT_NE(Report(), nullptr);

    // An army without a hero row fights on the defaults, warned.
    game::Client::CancelReSendMessage();
    auto own = OwnSide();
    auto armies = own->getArmyInfos();
    // The list is changed as a copy and set again. The announced army count is not raised from 2
    // here, and still three armies are expected.
    armies.push_back(ArmyRecord(103, 39999999, 3));
    own->setArmyInfos(armies);
    ASSERT_NE(Start(18, kGuards, {own}), nullptr);
    EXPECT_EQ(Blue().size(), 3u);
    EXPECT_TRUE(log_.Contains("battle: no Hero row 39999999"));
}

}  // namespace

}  // namespace mine_fight_test
