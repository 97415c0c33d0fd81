// Battle triggers: placing, setting off, expiry and clearing.
#include "BuffFixture.h"
#include "battle/flow/BattleModelManager.h"
#include "battle/flow/TriggerService.h"
#include "battle/units/Troops.h"

namespace bufftest::trigger_service_test {
namespace {

using engine::Vector3;
using game::BattleModelManager;
using game::BattleTriggerXMLInfo;
using game::TriggerService;

// Places battle triggers through the one TriggerService and checks who sets them off, who gets the
// buff and when they go. A trigger is made from a table row, checked against the armies as frames
// step, and then leaves the list while its model returns to the pool of BattleModelManager. Tests
// that need other behaviour copy the slow row, change it and install a new table before creating
// triggers.
constexpr auto kTriggers = BattleModelManager::ModelType::Triggers;

class Triggers : public Buffs {
protected:
    static TriggerService& Service() { return TriggerService::Instance(); }
    // Replaces the trigger table with rows made from 7002 (the slow spot), each changed by the
    // test.
    static void Table(const std::vector<BattleTriggerXMLInfo>& rows) {
        // The whole table is replaced, not merged, so a row left out of the list is no longer
        // found by createTrigger.
        game::TableMap<std::string, BattleTriggerXMLInfo> map;
        for (const BattleTriggerXMLInfo& row : rows) map.Add(std::string(row.no), BattleTriggerXMLInfo(row));
        game::XmlFile::Instance().set_BattleTriggerXMLInfoMap(std::move(map));
    }
    // Reads the row from the table in use and returns a copy. It must run before Table installs
    // rows without 7002; the copy outlives the old table.
    static BattleTriggerXMLInfo Slow() {
        const auto* map = game::XmlFile::Instance().get_BattleTriggerXMLInfoMap();
        const BattleTriggerXMLInfo* row = map ? map->Find("7002") : nullptr;
        EXPECT_NE(row, nullptr);
        // A missing row fails the expectation above but still returns an empty one, so the test
        // goes on without following a null pointer.
        return row ? *row : BattleTriggerXMLInfo();
    }
};

TEST_F(Triggers, ASlowSpotOfTheBlueSideSlowsARedArmyThatWalksInUntilTheBuffExpires) {
    Warrior* blue = Blue();
    Warrior* red = Red();
    const float speed = red->getWarriorData().speed;
    // Six units away is outside the trigger range of 3, so the red army does not set it off where
    // it stands.
    const Vector3 spot = red->getTroops()->GetPos() + Vector3(6, 0, 0);
    Service().createTrigger("7002", ESide::SIDE_Blue, spot, 0);
    ASSERT_EQ(Service().triggerList.size(), 1u);
    ASSERT_NE(Service().triggerList[0].gameObject, nullptr);
    EXPECT_EQ(Service().triggerList[0].gameObject->transform()->position().x, spot.x);
    blue->getTroops()->moveTo(spot, false);  // its own side passes freely
    world_.Step();
    EXPECT_EQ(Service().triggerList.size(), 1u);
    blue->getTroops()->moveTo(Vector3(4, 0, 4), false);

    // Two units short of the spot is within the range of 3.
    red->getTroops()->moveTo(spot + Vector3(-2, 0, 0), false);
    world_.Step();
    // Read right after the frame that gave the buff, so the check of at least two seconds below
    // measures the buff's own life.
    const float slowed = engine::Time::time();
    EXPECT_FLOAT_EQ(red->getWarriorData().speed, speed * 0.5f);
    EXPECT_TRUE(Service().triggerList.empty());  // used up and dropped at the end of the frame
    // One model in the pool shows that the used trigger gave its model back.
    EXPECT_EQ(BattleModelManager::Instance().PooledCount(kTriggers, "trigger_slow"), 1u);
    ASSERT_TRUE(Until([&] { return !Listed(red, "3302002"); }, 3.0f));
    EXPECT_GE(engine::Time::time() - slowed, 2.0f);
    EXPECT_EQ(red->getWarriorData().speed, speed);
}

TEST_F(Triggers, ATriggerThatStaysGivesItsBuffEveryFrameAndTheMergeOnlyRefreshesIt) {
    BattleTriggerXMLInfo row = Slow();
    // The trigger now survives being set off and finds the same army again in the next frame.
    row.isTriggerRemove = false;
    Table({row});
    Warrior* red = Red();
    const float speed = red->getWarriorData().speed;
    Service().createTrigger("7002", ESide::SIDE_Blue, red->getTroops()->GetPos(), 0);
    Clear();
    for (int i = 0; i < 90; ++i) world_.Step();  // three seconds, past the buff's two
    EXPECT_EQ(events, (std::vector<std::string>{"add 3302002"}));
    ASSERT_EQ(red->currBuffList.size(), 1u);
    // Three seconds after the first add, the creation time is less than 0.1 s old, so the later
    // hits renewed the buff that was there.
    EXPECT_LT(engine::Time::time() - red->currBuffList[0].createTime, 0.1f);
    // Half speed, not a quarter or less: the repeated hits did not multiply the slow again.
    EXPECT_FLOAT_EQ(red->getWarriorData().speed, speed * 0.5f);
    EXPECT_EQ(Service().triggerList.size(), 1u);  // time 0: until used or cleared
}

TEST_F(Triggers, UsingUpExpiryAndTheRangeEdge) {
    BattleTriggerXMLInfo missing = Slow();
    missing.no = "7100";
    missing.buffNo = "no such buff";
    BattleTriggerXMLInfo timed = Slow();
    timed.no = "7101";
    timed.triggerType = 1;  // only blue sets it off: nobody here
    Table({Slow(), missing, timed});
    Warrior* red = Red();
    const Vector3 at = red->getTroops()->GetPos();

    Service().createTrigger("7100", ESide::SIDE_Blue, at, 0);
    Service().createTrigger("7101", ESide::SIDE_Blue, at, 1.0f);
    Service().createTrigger("7002", ESide::SIDE_Blue, at + Vector3(3, 0, 0), 0);  // exactly triggerRange away
    Service().createTrigger("7999", ESide::SIDE_Blue, at, 0);                     // no such row
    // Four calls, three triggers: the number without a row adds nothing.
    EXPECT_EQ(Service().triggerList.size(), 3u);
    world_.Step();
    ASSERT_EQ(Service().triggerList.size(), 1u);  // the missing buff still used it up; the edge counts
    EXPECT_EQ(Service().triggerList[0].triggerXMLInfo->no, "7101");
    EXPECT_TRUE(Listed(red, "3302002"));
    // The frame already stepped plus 0.9 s stays under the one second of life; the next 0.2 s goes
    // past it.
    world_.Advance(0.9f);
    EXPECT_EQ(Service().triggerList.size(), 1u);
    world_.Advance(0.2f);
    EXPECT_TRUE(Service().triggerList.empty());
    // The three rows are copies of the slow row and share its model name, so one used up without a
    // buff, one used normally and one expired all end in the same pool.
    EXPECT_EQ(BattleModelManager::Instance().PooledCount(kTriggers, "trigger_slow"), 3u);
}

TEST_F(Triggers, AnEnemyWalkingInBuffsTheSummonersSideAroundTheSpot) {
    BattleTriggerXMLInfo row = Slow();
    // With these settings a red army sets the trigger off, while the buff falls on blue armies
    // within 5 units of the spot. The blue armies stand 2, 1 and 8 units away, so the last one is
    // left out.
    row.triggerType = 2;
    row.triggerSide = 2;
    row.targetType = 2;
    row.targetRangeType = 0;
    row.targetRange = 5;
    Table({row});
    const Vector3 spot(5, 0, 16);  // on the walkable ground, where moves land
    Warrior* near = At(ESide::SIDE_Blue, spot + Vector3(2, 0, 0));
    Warrior* nearer = At(ESide::SIDE_Blue, spot + Vector3(0, 0, 1));
    Warrior* far = At(ESide::SIDE_Blue, spot + Vector3(8, 0, 0));
    Warrior* enemy = At(ESide::SIDE_Red, Vector3(16, 0, 2));
    Service().createTrigger("7002", ESide::SIDE_Blue, spot, 0);
    // Two blue armies already stand within the trigger range of 3 here, which makes this frame a
    // real check of the side.
    world_.Step();
    EXPECT_FALSE(Listed(near, "3302002"));  // blue armies do not set it off
    enemy->getTroops()->moveTo(spot, false);
    world_.Step();
    EXPECT_TRUE(Listed(near, "3302002"));
    EXPECT_TRUE(Listed(nearer, "3302002"));
    EXPECT_FALSE(Listed(far, "3302002"));
    EXPECT_FALSE(Listed(enemy, "3302002"));
    EXPECT_TRUE(Service().triggerList.empty());
}

TEST_F(Triggers, LeavingTheBattleEmptiesTheListAndReturnsTheModels) {
    Service().createTrigger("7002", ESide::SIDE_Blue, Vector3(50, 0, 50), 0);
    Service().createTrigger("7002", ESide::SIDE_Red, Vector3(60, 0, 50), 0);
    ASSERT_EQ(Service().triggerList.size(), 2u);
    // Clearing must hand back both models as well as empty the list, whichever side the trigger
    // belongs to.
    Service().clear();
    EXPECT_TRUE(Service().triggerList.empty());
    EXPECT_EQ(BattleModelManager::Instance().PooledCount(kTriggers, "trigger_slow"), 2u);

    Service().createTrigger("7002", ESide::SIDE_Blue, Vector3(50, 0, 50), 0);
    // Leaving the scene has to clear the service too, because it outlives the scene and would
    // carry the trigger into the next battle.
    Leave();
    EXPECT_TRUE(Service().triggerList.empty());
}

}  // namespace
}  // namespace bufftest::trigger_service_test
