// The world boss fight (type 15) in the shipped boss scene "Battle_WorldBoss": the set-up from the
// into-fight reply's mode text "npc,hp,growth" and the bundled boss row (ratio 0.1, "CloseObs"
// naming the two-child group "gate" twice), the checks of the fighting state and the one report.
#include <memory>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/pve/WorldBossManager.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/Message.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/LoadTables.h"
#include "tables/BattleRows.h"

namespace world_boss_fight_test {

namespace {

using namespace battletest;
using game::WorldBossManager;

// Enters the boss scene with a hand-made into-fight reply and checks how WorldBossManager builds
// the fight, decides that it is over and reports it. The reply must be in place before the scene
// is entered, because the set-up reads its mode text. Tests then change armies or the clock, poll
// the manager, and read the report from the message the client keeps for resending. Manager, reply
// and kept message outlive a scene, so the fixture clears them between tests.
constexpr int32_t kBoss = 40000010;
constexpr int32_t kHero = 35000001;

// Current and full HP are equal, so the army enters unhurt. The deploy value decides its role: the
// army made with 1 is the main one in these fights.
std::shared_ptr<game::FightArmyDataInfo> OwnArmy(int64_t id, uint8_t deploy) {
    auto a = std::make_shared<game::FightArmyDataInfo>();
    a->setId(id);
    a->setSide(0);
    a->setHeroNo(kHero);
    a->setDeployStatus(deploy);
    a->setEMiliType(1);
    a->setHp(5000);
    a->setCurrHp(5000);
    a->setAttack(100);
    return a;
}

class WorldBossFight : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        // The tables are loaded after the scene fixture is ready and before a fight starts, as the
        // boss's properties and the heroes come from them.
        ASSERT_TRUE(testsupport::LoadTables({&game::LoadDataFormXML::LoadHeroInfo, &game::LoadDataFormXML::LoadNewNpcInfo,
                                             &game::LoadDataFormXML::LoadNpcPower,
                                             &game::LoadDataFormXML::LoadWorldBossConfig}));
        WorldBossManager::Reset();
    }
    void TearDown() override {
        // The battle is left first, while manager and reply still exist. Dropping the kept message
        // last matters for the next test, where Report() would otherwise find this test's report.
        Leave();
        WorldBossManager::Reset();
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::Client::CancelReSendMessage();
        BattleScene::TearDown();
    }
    // Enters the boss scene with the reply of that mode text: two own armies, 11 the main one.
    FightMain* Start(const std::string& mode) {
        auto side = std::make_shared<game::FightSideData>();
        // Army 11 comes first and has deploy value 1, so it is index 0 of the blue list and the
        // main army.
        side->setArmyInfos({OwnArmy(11, 1), OwnArmy(12, 2)});
        side->setFightArmyNum(2);
        auto reply = std::make_shared<game::IntoFightResp>();
        reply->setResult(1);
        reply->setId(7001);
        reply->setFightType(15);
        reply->setDefendStr(mode);
        reply->setSizeNum(1);
        reply->setSizeList({side});
        // The same reply goes to both places before Enter, since the scene and the manager each
        // hold their own pointer to it.
        game::NewPveData::Instance().SetFightDetailData(reply);
        Boss().set_m_Resp(reply);
        FightMain* root = Enter(BattleState::PVE, 15, "Battle_WorldBoss");
        // One frame runs so that tests see the fight after its first update; a failed entry
        // returns null, which the callers assert on.
        if (root) world_.Step();
        return root;
    }
    static WorldBossManager& Boss() { return WorldBossManager::get_Instance(); }
    game::BattleWarriors& Registry() { return FightMain::s_instance()->getBattleWarriors(); }
    // The boss is the first red army; null stands for a set-up that built none.
    Warrior* BossArmy() { return Registry().getRedWarriorList().empty() ? nullptr : Registry().getRedWarriorList()[0]; }
    // The time check runs only when the state check says the fight goes on, so a death is judged
    // before the clock.
    static bool Poll() { return Boss().FightStateCheckInUpdate() || Boss().FightTimeCheckOver(); }
    // Reads the request the client holds for resending. Null means that nothing is held or that it
    // is another kind of message.
    static std::shared_ptr<game::FightEndReq> Report() {
        auto kept = game::Client::get_reSendMessage();
        return kept ? std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody()) : nullptr;
    }
    static std::vector<engine::GameObject*> Gates() {
        std::vector<engine::GameObject*> gates;
        // Goes through the parent's children, because a search by name for an object may pass over
        // inactive ones, and an open gate is inactive.
        engine::Transform* t = engine::GameObject::Find("Map/Obstacle")->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->name() == "gate") gates.push_back(t->GetChild(i)->gameObject());
        return gates;
    }
};

TEST_F(WorldBossFight, TheBossEntersWoundedWithScaledPropertiesAndKeptShieldsAndTheGateStands) {
    ASSERT_NE(Start("40000010,500000,3"), nullptr);
    // Ratio times growth plus one: 0.1 * 3 + 1 = 1.3.
    EXPECT_FLOAT_EQ(Boss().m_BossPropertyMul, 0.1f * 3.0f + 1.0f);
    EXPECT_EQ(FightData::Instance().typeNumber(), 15);
    EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 40.0f);
    ASSERT_EQ(Registry().getRedWarriorList().size(), 1u);
    const WarriorData& d = BossArmy()->getWarriorData();
    // The base values are read from the table again, so the comparison does not rest on numbers
    // the manager has already changed.
    const game::NewNpcInfo npc = game::XmlFile::Instance().GetNpcRealProperty(kBoss);
    const float mul = Boss().m_BossPropertyMul;
    // The current HP is the 500000 of the mode text, unscaled, while the full HP is 5000000 * 1.3
    // = 6500000. The boss therefore enters with the damage it has already taken.
    EXPECT_FLOAT_EQ(d.curHp, 500000.0f);
    EXPECT_FLOAT_EQ(d.hp, 5000000.0f * mul);
    EXPECT_TRUE(d.isBoss);
    const std::pair<float, float> scaled[] = {
        {d.attack, npc.Attack}, {d.ad, npc.Ad}, {d.defend, npc.AttackDef}, {d.magicAttack, npc.MagicAttack},
        {d.magicDef, npc.MagicDef}, {d.crit, npc.Crit}, {d.critAvo, npc.CritAvo}, {d.skillCrit, npc.SkillCrit},
        {d.skillCritAvo, npc.SkillCritAvo}, {d.ignorAttackAvo, npc.IgnoreAttackAvo},
        {d.ignorMagicAvo, npc.IgnoreMagicAvo}, {d.miss, npc.Miss}, {d.hit, npc.Hit}};
    for (const auto& [got, base] : scaled) {
        // A base of zero would match under any factor and prove nothing, so each one must be above
        // zero.
        EXPECT_GT(base, 0.0f);
        EXPECT_FLOAT_EQ(got, base * mul);
    }
    // Shield and shield return time are not multiplied by 1.3.
    EXPECT_FLOAT_EQ(d.bossShield, 2000.0f);
    EXPECT_FLOAT_EQ(d.shieldBackTime, 8.0f);
    EXPECT_EQ(d.spawnPosition, engine::Vector3(14, 0, 14));
    // The player's side: the main army at the row's spawn point.
    ASSERT_EQ(Registry().getBlueWarriorList().size(), 2u);
    EXPECT_TRUE(Registry().getBlueWarriorList()[0]->getWarriorData().isMain);
    // "gate,gate": both children of the one name stand (closed), the other obstacle untouched.
    const auto gates = Gates();
    ASSERT_EQ(gates.size(), 2u);
    for (engine::GameObject* g : gates) EXPECT_TRUE(g->activeSelf());
    EXPECT_FALSE(Poll());
}

TEST_F(WorldBossFight, GrowthZeroIsExactlyOneAndAGroupClosedAgainOrNoneChangesNothing) {
    ASSERT_NE(Start("40000010,500000,0"), nullptr);
    // Compared exactly: with growth 0 the ratio drops out, 0.1 * 0 + 1 = 1.
    EXPECT_EQ(Boss().m_BossPropertyMul, 1.0f);
    const auto gates = Gates();
    // The set-up has closed the gates, so they are opened by hand to see which event closes them.
    for (engine::GameObject* g : gates) g->SetActive(false);
    game::MessageDispatcher::Instance().FireCloseObstacle({});
    for (engine::GameObject* g : gates) EXPECT_FALSE(g->activeSelf());
    // An unknown name is passed over without stopping the rest, and the repeated name closes the
    // same two gates once more with no further effect.
    game::MessageDispatcher::Instance().FireCloseObstacle({"nothing", "gate", "gate"});
    for (engine::GameObject* g : gates) EXPECT_TRUE(g->activeSelf());
    // Released with the scene: a later event reaches nothing (no destroyed gate is touched).
    Leave();
    game::MessageDispatcher::Instance().FireCloseObstacle({"gate"});
}

TEST_F(WorldBossFight, TheMainArmyDeadReportsAtOnceAndTheResultStateSendsNothingMore) {
    ASSERT_NE(Start("40000010,500000,3"), nullptr);
    // Index 0 is the main army; the other blue army stays alive, so the main one's death alone
    // ends the fight.
    Registry().getBlueWarriorList()[0]->getTroops()->SetDeath();
    EXPECT_TRUE(Poll());
    auto req = Report();
    ASSERT_NE(req, nullptr);
    // The winning side is 1 for a loss and 0 for a win, as the test with the dead boss shows.
    EXPECT_EQ(req->getWinSide(), 1);
    // The fight id is the 7001 given to the reply in Start.
    EXPECT_EQ(req->getFightId(), 7001);
    EXPECT_EQ(req->getFightServerId(), 1);
    EXPECT_EQ(req->getRt(), 1);
    EXPECT_EQ(req->getReserve(), "");
    EXPECT_EQ(req->getKillNPCId(), -1);
    // The first report is thrown away so that a second one, if sent, would show up in the same
    // place.
    game::Client::CancelReSendMessage();
    Boss().RequestFightEnd();
    EXPECT_EQ(game::Client::get_reSendMessage(), nullptr) << "one report per fight";
}

TEST_F(WorldBossFight, TheBossDeadEndsWithoutReportAndTheLaterReportCarriesEveryArmyButTheSummoned) {
    ASSERT_NE(Start("40000010,500000,3"), nullptr);
    // A summoned army on the blue side is left out of the report.
    Registry().getBlueWarriorList()[1]->isScryed = true;
    BossArmy()->getTroops()->SetDeath();
    EXPECT_TRUE(Poll());
    // A win ends the fight without sending; the report goes out only on the call below. The main
    // army's death differs, as there Poll itself reports.
    EXPECT_EQ(Report(), nullptr) << "the result state reports";
    Boss().RequestFightEnd();
    auto req = Report();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->getWinSide(), 0);
    const auto& lines = req->getArmyFightingInfos();
    // Army 11 and the boss. Army 12 carries the summoned mark and is missing from both the lines
    // and the count.
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(req->getFightArmyNum(), 2);
    const game::ArmyFightingInfo* own = nullptr;
    const game::ArmyFightingInfo* boss = nullptr;
    // Side 0 is the player's, and a line of another side is taken as the boss's. With two lines
    // neither pointer is overwritten.
    for (const auto& l : lines) (l->getSideId() == 0 ? own : boss) = l.get();
    ASSERT_TRUE(own && boss);
    EXPECT_EQ(own->getId(), 11);
    EXPECT_EQ(own->getNPCno(), "");
    // The boss has no army id of its own, so its NPC number serves as id and is given again as
    // text; the player's army leaves that text empty.
    EXPECT_EQ(boss->getId(), kBoss);
    EXPECT_EQ(boss->getNPCno(), "40000010");
    EXPECT_FLOAT_EQ(boss->getCurrentHp(), BossArmy()->get_CurrHp());
}

TEST_F(WorldBossFight, TimeAtExactlyZeroEndsTheFightAsALoss) {
    ASSERT_NE(Start("40000010,500000,3"), nullptr);
    // Still above zero, so the fight goes on: the limit is reaching zero, not coming close to it.
    FightData::Instance().set_Time(0.001f);
    EXPECT_FALSE(Poll());
    FightData::Instance().set_Time(0.0f);
    EXPECT_TRUE(Poll());
    // Running out of time, like the boss's death, leaves the report to the later call.
    EXPECT_EQ(Report(), nullptr);
    Boss().RequestFightEnd();
    auto req = Report();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->getWinSide(), 1);
    const game::ArmyFightingInfo* boss = nullptr;
    for (const auto& l : req->getArmyFightingInfos())
        if (l->getNPCno() == "40000010") boss = l.get();
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->getCurrentHp(), 500000.0f) << "the boss's remaining HP goes to the server";
}

TEST_F(WorldBossFight, EachStoppingSetUpBuildsNoArmyAndTheFirstCheckEndsTheFight) {
    // A zero NPC number, zero HP and a number other than the boss's each stop the set-up, and each
    // has its own round below.
    const char* modes[] = {"0,500000,3", "40000010,0,3", "40000099,500000,3"};
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        ASSERT_NE(Start(mode), nullptr);
        EXPECT_TRUE(Registry().getRedWarriorList().empty());
        EXPECT_TRUE(Registry().getBlueWarriorList().empty());
        for (engine::GameObject* g : Gates()) EXPECT_FALSE(g->activeSelf()) << "no obstacle closed";
        // The state check alone ends the fight here, before the clock is asked.
        EXPECT_TRUE(Boss().FightStateCheckInUpdate());
        // Each round leaves its scene so that the next mode text meets a freshly built one.
        Leave();
    }
}

}  // namespace

}  // namespace world_boss_fight_test
