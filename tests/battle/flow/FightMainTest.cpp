// The battle scene root on "TestBattle": what waking builds, the hand-over by battle kind and
// fight type, the tutorial gate, the pause event, the frame order and leaving the scene.
#include <functional>
#include <map>
#include <string>

#include "BattleSceneFixture.h"
#include "battle/hud/FightPanel.h"
#include "platform/engine/Camera.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/SyncPvpData.h"
#include "platform/kits/SpawnPool.h"
#include "net/records/FightServerRecords.h"

namespace fight_main_test {

namespace {

using namespace battletest;
using engine::Vector3;

// Adds nothing to BattleScene; it only gives these tests a suite name of their own.
class BattleRoot : public BattleScene {};

TEST_F(BattleRoot, WakingBuildsTheFieldSpawnPointsAndPanel) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "BattleRoot");
    ASSERT_NE(root->get_m_kSoldrieRoot(), nullptr);
    EXPECT_EQ(root->get_m_kSoldrieRoot()->name(), "0-soldriesRoot");
    // The lookup by name and the root's own field must lead to the same object, so armies placed
    // through either end up in one place.
    EXPECT_EQ(world_.Find("0-soldriesRoot"), root->get_m_kSoldrieRoot());
    EXPECT_EQ(root->getBattleWarriors().GetBattleState(), BattleState::PVE);
    EXPECT_TRUE(PanelOpen("FightPanel"));
    EXPECT_NE(game::FightPanel::Instance(), nullptr);
    EXPECT_FLOAT_EQ(FightData::Instance().get_QuickMoveCDTime(), 3.0f);  // Base "Condition437"
    ASSERT_NE(root->getBattleCameraManager(), nullptr);
    EXPECT_EQ(root->getBattleCameraManager()->getMode(), game::BattleCameraMode::Feature);
    engine::GameObject* camera = root->getBattleCameraManager()->getBattleCameraGO();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform()->parent()->name(), "BattleCameraRoot");
    EXPECT_NE(camera->GetComponent<engine::Camera>(), nullptr);  // the unit prefab "BattleCamera"
    EXPECT_NE(root->getBattleCameraManager()->getBattleCamera(), nullptr);
    // Comparing whole maps checks keys and positions together, and a missing or additional spawn
    // point fails as well.
    const std::map<std::string, Vector3> expected = {
        {"SIDE_Blue-0", Vector3(4, 0, 4)},   {"SIDE_Blue-1", Vector3(6, 0, 4)}, {"SIDE_Blue-2", Vector3(2, 0, 4)},
        {"SIDE_Red-0", Vector3(16, 0, 16)}, {"SIDE_Red-1", Vector3(14, 0, 16)}};
    EXPECT_EQ(FightData::Instance().get_birthPoint(), expected);
}

TEST_F(BattleRoot, WithoutTheBlueRootNoSpawnPointIsReadAtAll) {
    ASSERT_NE(Enter(BattleState::PVE, 3, "TestBattleNoBlue"), nullptr);
    EXPECT_TRUE(FightData::Instance().get_birthPoint().empty());  // the red root is not read
}

// The cool-down is read while the root wakes. If the row cannot be used, the former value stays in
// force and one line names the row.
TEST_F(BattleRoot, AQuickMoveCoolDownThatIsMissingOrNotANumberIsLoggedAndKept) {
    // The last case matters most: "3s" begins with a number but is refused as a whole, so the 3 is
    // not taken from it.
    struct Case {
        const char* amount;  // nullptr: no row
    } cases[] = {{nullptr}, {"fast"}, {""}, {"3s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount ? c.amount : "(no row)");
        // Drops the row added by the case before; for the null case the table is then left without
        // one.
        game::XmlFile::Reset();
        if (c.amount) game::XmlFile::Instance().AddBaseInfo({"Condition437", "dash", c.amount});
        // 7 differs from the 3 found in "3s", so a kept value cannot be mistaken for one read from
        // the text.
        FightData::Instance().set_QuickMoveCDTime(7);
        log_.Clear();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        EXPECT_FLOAT_EQ(FightData::Instance().get_QuickMoveCDTime(), 7.0f);
        EXPECT_EQ(log_.Count("Condition437"), 1u);
    }
}

TEST_F(BattleRoot, EachFightTypeHandsOverToItsModeAndOnlyTheStageWaitsForItsSetUp) {
    // A row lists the set-up lines a fight type must log, in order; type 3 logs none. initNow is
    // true in every row, so the state manager is expected to exist as soon as Enter returns.
    struct Case {
        int type;
        std::vector<std::string> calls;  // log lines of the set-up, in order
        bool initNow;
    } cases[] = {
        {1, {"PassManager.Init"}, true},  // no readable stage: it starts, to end as lost
        {0, {"PassManager.Init"}, true},
        {9, {"PassManager.Init"}, true},
        {14, {"PassManager.Init"}, true},
        {16, {"PassManager.Init"}, true},
        {17, {"PassManager.Init"}, true},
        {2, {"AsyncPvpData.InitFightData"}, true},
        {8, {"AsyncPvpData.InitFightData"}, true},
        {3, {}, true},
        {4, {"ExpActivityData.InitFightData"}, true},
        {5, {"MoneyActivityData.InitFightData"}, true},
        {6, {"CampaignData.InitFightData"}, true},
        {7, {"PassInitData.InitHeroData", "PassInitData.InitMonsterData"}, true},
        {10, {"DefendManager.Init"}, true},
        {12, {"DefendManager.Init"}, true},
        {11, {"AsyncPvpData.InitFightData", "AttackMutualManager.InitSceneElement"}, true},
        {13, {"AsyncPvpData.InitFightData", "AttackMutualManager.InitSceneElement"}, true},
        {15, {"WorldBossManager.Init"}, true},
        {18, {"MineRobData.InitFightData"}, true},
        {19, {"MineRobData.InitFightData"}, true},
    };
    // The prefixes of all modes are searched, not only those a row expects, so a second mode being
    // set up by mistake makes the count differ.
    const std::vector<std::string> modes = {"PassManager.", "AsyncPvpData.", "ExpActivityData.", "MoneyActivityData.",
                                            "CampaignData.", "PassInitData.", "DefendManager.", "AttackMutualManager.",
                                            "WorldBossManager.", "MineRobData."};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The previous battle is left before the log is cleared. In the other order its release
        // lines, such as "PassManager.Release", would be collected as calls of this case.
        Leave();
        log_.Clear();
        FightMain* root = Enter(BattleState::PVE, c.type);
        ASSERT_NE(root, nullptr);
        std::vector<std::string> calls;
        for (const std::string& line : log_.Lines())
            for (const std::string& m : modes)
                if (line.find(m) != std::string::npos) calls.push_back(line.substr(line.find(m)));
        // Has to stop the test on a difference, because the loop below uses the same index for
        // both lists.
        ASSERT_EQ(calls.size(), c.calls.size());
        // rfind with position 0 tests for a beginning, so a log line may carry more text after the
        // expected name.
        for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].rfind(c.calls[i], 0), 0u) << calls[i];
        EXPECT_EQ(root->getStateManager() != nullptr, c.initNow);
        if (c.type == 7) {
            EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 1800.0f);
        }
        // With no stage to read, the result is already failed, yet the root still receives its
        // components, so the battle can run to its end and report the loss.
        if (c.type == 1) {
            EXPECT_EQ(log_.Count("no stage in the fight's mode text"), 1u);
            EXPECT_EQ(game::PassManager::Instance().GetPassResult(), game::PassManager::PassResult::PR_FAILED);
            EXPECT_NE(root->gameObject()->GetComponent<game::BallisticPool>(), nullptr);
            EXPECT_NE(root->gameObject()->GetComponent<game::MoveControler>(), nullptr);
            EXPECT_NE(root->gameObject()->GetComponent<game::SkillFireControler>(), nullptr);
        }
    }
}

// Only a PVE root listens for the pause event. All three kinds still get a state manager, even
// where the set-up logs an error and no army is made.
TEST_F(BattleRoot, TheBattleKindDecidesTheSetUpAndThePauseSubscription) {
    struct Case {
        BattleState kind;
        const char* logged;
        bool pauseHeard;
    } cases[] = {
        {BattleState::PVE, nullptr, true},
        {BattleState::PVP, "Warrior Is Null!", false},  // two players without armies
        {BattleState::None, "Fight State Is Null!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The record is complete except that its two players have no armies. It is put in place
        // before Enter, since the set-up runs while the scene is entered.
        auto setUp = std::make_shared<game::CreateBattleDataResp>();
        game::RecordList<game::RoleInfoVo> players;
        players.push_back(std::make_shared<game::RoleInfoVo>());
        players.push_back(std::make_shared<game::RoleInfoVo>());
        setUp->setRoleInfoList(players);
        game::RoleData::Instance().set_RolePvpCreateBattleData(setUp);
        game::RoleData::Instance().isFightReconnect = true;  // the fight server is not asked here
        log_.Clear();
        FightMain* root = Enter(c.kind, 3);
        ASSERT_NE(root, nullptr);
        // A null text means this kind has no log line to look for; it does not claim that the log
        // is empty.
        if (c.logged) {
            EXPECT_TRUE(log_.Contains(c.logged));
        }
        EXPECT_TRUE(root->getBattleWarriors().GetWarriorList().empty());
        EXPECT_NE(root->getStateManager(), nullptr);
        // Flag 1 sets the pause, so a root that does not hear the event stays unpaused.
        game::MessageDispatcher::Instance().FirePauseOrResumeFight(1);
        EXPECT_EQ(root->get_m_bFightingIsPausing(), c.pauseHeard);
    }
    // RoleData is shared, so the record is taken out again before other tests see it.
    game::RoleData::Instance().set_RolePvpCreateBattleData(nullptr);
}

// Two things send the battle to the tutorial: steps left in the progress, or a pending function
// guide. With neither, the root initialises itself at once.
TEST_F(BattleRoot, WhileTheTutorialHasStepsLeftItContinuesTheSetUpInsteadOfInit) {
    struct Case {
        int lastStep;  // progress; 0: no progress loaded (nothing left to show)
        bool functionGuide;
        bool toTutorial;
    } cases[] = {{10, false, true}, {0, true, true}, {0, false, false}};
    engine::GameObject* tutorialObject = engine::GameObject::Create("Tutorial");
    // Each case enters the scene again. The tutorial must outlive those loads, or the two pointers
    // taken below would dangle after the first case.
    engine::DontDestroyOnLoad(tutorialObject);
    auto* tutorial = tutorialObject->AddComponent<game::UG_Main>();
    auto* guide = tutorialObject->AddComponent<game::UserGuide>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastStep);
        // The reset comes before the progress and the flag are set, because it would otherwise
        // wipe what the case needs.
        guide->ResetUserGuide();
        if (c.lastStep) guide->SetProgress(c.lastStep, {});
        guide->needCheckFunctionGuide = c.functionGuide;
        tutorial->ResetAll();
        log_.Clear();
        FightMain* root = Enter(BattleState::PVE, 3);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(log_.Contains("go into new guide"), c.toTutorial);
        // The tutorial was reset for this case, so one hook means the root handed over exactly
        // once.
        EXPECT_EQ(tutorial->battleHooks().size(), c.toTutorial ? 1u : 0u);
        if (c.toTutorial) {
            EXPECT_EQ(tutorial->battleHooks()[0], "CheckBeforeFightMainInit");
        }
        // A missing state manager is the sign that Init has not run and that the battle is held
        // until the tutorial goes on.
        EXPECT_EQ(root->getStateManager() != nullptr, !c.toTutorial);
    }
}

TEST_F(BattleRoot, ThePauseEventSetsClearsOrTogglesThePauseOfTheRunningRoot) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    // Flag 1 always pauses and 2 always resumes, so repeating them changes nothing. The other
    // flags here toggle: starting from the resumed state, 0 pauses, 7 resumes and 255 pauses
    // again.
    struct Step {
        uint8_t flag;
        bool paused;
    } steps[] = {{1, true}, {1, true}, {2, false}, {2, false}, {0, true}, {7, false}, {255, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.flag));
        game::MessageDispatcher::Instance().FirePauseOrResumeFight(s.flag);
        EXPECT_EQ(root->get_m_bFightingIsPausing(), s.paused);
    }
}

TEST_F(BattleRoot, APausedBattleRunsNoStateNoArmyAndKeepsExpiredTriggers) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    FightData::Instance().set_Time(60);
    Warrior* blue = Army("blue 7 2 1 20001 -", true);
    Army("red 8 2 1 20001 -");
    // The battle must really be running first. Before the fighting state, a clock that stands
    // still would say nothing about the pause.
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 3.0f));
    // The trigger expires 0.5 after its creation, well within the 2.0 spent in the pause, so its
    // staying in the list shows that expired triggers are not cleared meanwhile.
    game::TriggerInfo trigger;
    trigger.createTime = engine::Time::time();
    trigger.time = 0.5f;
    game::TriggerService::Instance().triggerList.push_back(trigger);

    game::MessageDispatcher::Instance().FirePauseOrResumeFight(1);
    // Both values are read after the pause event, so any later change would have happened during
    // the pause.
    float armyTick = blue->time;
    float clock = FightData::Instance().get_Time();
    world_.Advance(2.0f);
    EXPECT_EQ(blue->time, armyTick);
    EXPECT_EQ(FightData::Instance().get_Time(), clock);
    EXPECT_EQ(game::TriggerService::Instance().triggerList.size(), 1u);

    game::MessageDispatcher::Instance().FirePauseOrResumeFight(2);
    // One step is enough for the army, the clock and the trigger list to move on. The clock falls
    // by one and not by more, so the time spent paused is not made up.
    world_.Step();
    EXPECT_GT(blue->time, armyTick);
    EXPECT_EQ(FightData::Instance().get_Time(), clock - 1);  // the first tick at once
    EXPECT_TRUE(game::TriggerService::Instance().triggerList.empty());
}

TEST_F(BattleRoot, LeavingResetsTheRecordRaisesTheExitOnceAndReleasesTheModes) {
    // A type no mode controller resets on release (the money fight's release sets it to 0).
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    Army("blue 7 2 1 20001 -", true);
    // Every value that leaving must reset is first given something else, here and in the lines
    // below; a check on untouched defaults would prove nothing.
    FightData::Instance().set_Time(60);
    game::TriggerService::Instance().triggerList.push_back(game::TriggerInfo());
    game::SyncPvpData::Instance().isFightEnd = true;
    kits::PoolTable::Create("Effects", engine::GameObject::Create("PoolOwner"));
    world_.Step();
    int exits = 0;
    bool resetBeforeExit = false;
    int token = 0;
    // The handler looks at the record at the moment the event is raised. Checking after the step
    // could not tell whether the reset came before the exit or after it.
    game::MessageDispatcher::ExitBattle onExit(&token, [&] {
        ++exits;
        resetBeforeExit = FightData::Instance().get_birthPoint().empty() && FightData::Instance().get_Time() == 0;
    });
    game::MessageDispatcher::Instance().m_kExitBattle += onExit;
    // From here on the log holds only what leaving writes, which the release list below depends
    // on.
    log_.Clear();

    // Destroy only marks the object; the step carries out the destruction and with it the root's
    // release.
    engine::Destroy(root->gameObject());
    world_.Step();
    // The handler refers to local variables, so it must be removed before they go out of scope.
    game::MessageDispatcher::Instance().m_kExitBattle -= onExit;

    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(resetBeforeExit);
    EXPECT_EQ(FightMain::s_instance(), nullptr);
    EXPECT_EQ(FightData::Instance().typeNumber(), 3);  // kept
    EXPECT_TRUE(game::TriggerService::Instance().triggerList.empty());
    EXPECT_EQ(kits::PoolTable::Count(), 0);
    EXPECT_FALSE(game::SyncPvpData::Instance().isFightEnd);
    // Collected in log order and compared as a list, so a changed order or a release that runs
    // twice fails too.
    std::vector<std::string> releases;
    for (const std::string& line : log_.Lines())
        for (const char* r : {"PassManager.Release", "MoneyActivityData.Release", "ExpActivityData.Release",
                              "DefendManager.Clear", "AttackMutualManager.Clear", "AttackMutualPvpManager.Clear",
                              "WorldBossManager.Clear"})
            if (line.find(r) != std::string::npos) releases.push_back(r);
    EXPECT_EQ(releases, (std::vector<std::string>{"PassManager.Release", "MoneyActivityData.Release",
                                                  "ExpActivityData.Release", "DefendManager.Clear",
                                                  "AttackMutualManager.Clear", "AttackMutualPvpManager.Clear",
                                                  "WorldBossManager.Clear"}));
}

TEST_F(BattleRoot, LeavingWhileTheApplicationQuitsChangesNothing) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    FightData::Instance().set_Time(60);
    int exits = 0;
    int token = 0;
    game::MessageDispatcher::ExitBattle onExit(&token, [&] { ++exits; });
    game::MessageDispatcher::Instance().m_kExitBattle += onExit;
    // Must be set before the root is destroyed, since the release decides by it whether to do
    // anything.
    game::GlobalData::get_Instance().set_ApplicationIsQuit(true);
    engine::Destroy(root->gameObject());
    world_.Step();
    game::MessageDispatcher::Instance().m_kExitBattle -= onExit;
    EXPECT_EQ(exits, 0);
    // The time and the five spawn points of the scene are still there, so the record was not reset
    // either.
    EXPECT_EQ(FightData::Instance().get_Time(), 60);
    EXPECT_EQ(FightData::Instance().get_birthPoint().size(), 5u);
}

}  // namespace

}  // namespace fight_main_test
