// Battle preloading and the model pools in "TestBattle": the common objects, monster groups
// counted by model, members without arms rows, skills whose effects are "0", combo and
// alternating attack names; models enabling their obstacles; and the archer volley that
// preloads, fires, returns and reuses its arrows before the battle is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "BattleSceneFixture.h"
#include "battle/flow/BallisticArrow.h"
#include "battle/flow/BallisticPool.h"
#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleModelManager.h"
#include "battle/flow/PreLoadManager.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/kits/SpawnPool.h"
#include "startup/ResourcesManager.h"

namespace pre_load_test {

namespace {

using battletest::BattleScene;
using battletest::FightMain;
using engine::Vector3;
using game::BattleEffectManager;
using game::BattleEffectType;
using game::BattleModelManager;
using game::BattleModelType;
using game::EMiliType;
using game::PreLoadManager;

// Preloads models and effects in a running battle, then reads from the pools what was made. Prefab
// and Amount look into the pool table by pool name and key; Asked adds the names that the log
// reports as missing, since an effect that was not found leaves nothing in a pool. Pools, managers
// and log outlive a single call, and entering the battle has already filled some pools, so a test
// that compares cases clears what the case before left. The last test takes the arrows through
// launch, landing, return and reuse, and then through the end of the battle.
class PreLoadTest : public BattleScene {
protected:
    // The tables are loaded before the battle is entered, because preloading reads them and starts
    // with the battle root.
    void SetUp() override {
        BattleScene::SetUp();
        LoadFightTables();
        root_ = Enter(game::BattleState::PVE, 3);
        ASSERT_NE(root_, nullptr);
        world_.Step();
    }
    // Null both for a missing pool and for a pool without that key.
    static kits::PrefabPool* Prefab(const std::string& pool, const std::string& key) {
        kits::SpawnPool* p = kits::PoolTable::Find(pool);
        return p ? p->GetPrefabPool(key) : nullptr;
    }
    // -1 means that there is no such prefab, which keeps it apart from 0, the amount of a hit
    // effect that has a pool but no instance.
    static int Amount(const std::string& pool, const std::string& key) {
        kits::PrefabPool* p = Prefab(pool, key);
        return p ? p->preloadAmount : -1;
    }
    // Effect names of a kind that a preload asked for: the ones found and the ones missing.
    std::set<std::string> Asked(BattleEffectType kind) const {
        std::string kindName = BattleEffectManager::KindName(kind);
        std::set<std::string> names;
        // Effects that were found are the prefab names of the kind's pool, if there is one.
        if (kits::SpawnPool* p = kits::PoolTable::Find(BattleEffectManager::PoolName(kind)))
            for (const std::string& n : p->prefabNames()) names.insert(n);
        // The rest is read from log lines: everything behind "no effect <kind>/" is the name, so
        // it has to be the last thing on its line.
        std::string missing = "no effect " + kindName + "/";
        for (const std::string& line : log_.Lines())
            if (size_t at = line.find(missing); at != std::string::npos) names.insert(line.substr(at + missing.size()));
        return names;
    }
    FightMain* root_ = nullptr;
};

TEST_F(PreLoadTest, CommonObjectsFillTheirPools) {
    // The army registry of the battle root has run it already; once more changes nothing.
    ASSERT_NE(Prefab("UnitsModel", "WarriorQizi_Blue"), nullptr);
    // Ten flags wait before the test has preloaded anything itself. The second call below must
    // leave 10, not 20.
    EXPECT_EQ(Prefab("UnitsModel", "WarriorQizi_Blue")->despawnedCount(), 10);
    PreLoadManager::preLoadCommon();
    struct Case {
        const char* pool;
        const char* key;
        int amount;
    } cases[] = {{"UnitsModel", "WarriorQizi_Blue", 10},      {"UnitsModel", "WarriorQizi_Red", 10},
                 {"CommonEffect", "effect_81006031_other", 10}, {"CommonEffect", "effect_81006031", 10},
                 {"CommonEffect", "effect_85000015", 6},        {"DropbagEffect", "effect_silver", 6},
                 {"DropbagEffect", "effect_treasure_white", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(Prefab(c.pool, c.key), nullptr);
        // The amount is what was asked for, the despawned count what really lies idle in the pool;
        // both must agree while nothing is in use.
        EXPECT_EQ(Prefab(c.pool, c.key)->preloadAmount, c.amount);
        EXPECT_EQ(Prefab(c.pool, c.key)->despawnedCount(), c.amount);
    }
    EXPECT_EQ(kits::PoolTable::Find("UnitsModel")->gameObject()->name(), "UnitsModelPool");
}

TEST_F(PreLoadTest, AGroupCountsItsModelsByNameAndSkipsMembersWithoutNpcRows) {
    game::MonsterInfo group;
    group.No = "59000001";
    // Three members with one NPC number share their models, so their needs add up under one key: 6
    // soldiers each make 18, one hero each makes 3.
    for (int i = 1; i <= 3; ++i) {
        game::MonsterDetailInfo m;
        m.index = i;
        m.No = 40000001;  // arm type 1, appearance step 1, not a boss
        group.detailInfoList.push_back(m);
    }
    game::MonsterDetailInfo stranger;
    stranger.index = 4;
    // The member without a row must add no key and no amount: the counts stay those of three
    // members.
    stranger.No = 49999999;  // no NPC row
    group.detailInfoList.push_back(stranger);
    game::XmlFile::Instance().AddMonsterInfo(group);
    size_t cached = game::ResourcesManager::get_Instance().CachedCount();
    PreLoadManager::preLoadGW("59000001");
    EXPECT_EQ(Amount("SoldiersModel", "33100003_1"), 18);
    EXPECT_EQ(Amount("HerosModel", "40000001_LOD"), 3);
    EXPECT_EQ(kits::PoolTable::Find("SoldiersModel")->prefabNames().size(), 1u);
    // The pool shows one soldier prefab, so what else was loaded can be seen only by the growth of
    // the resource cache.
    EXPECT_GT(game::ResourcesManager::get_Instance().CachedCount(), cached);  // the red soldier
    // Unknown and empty groups preload nothing more.
    PreLoadManager::preLoadGW(std::vector<std::string>{"", "58000000"});
    // An empty name and an unknown number in one list: both are passed over without adding a
    // prefab.
    EXPECT_EQ(kits::PoolTable::Find("SoldiersModel")->prefabNames().size(), 1u);
}

TEST_F(PreLoadTest, AMemberWithoutArmsRowPreloadsModelsButNoAttackEffects) {
    struct Case {
        int32_t armNo;
        bool attacks;
    } cases[] = {{99, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armNo);
        // Pools, managers and log are emptied together, since Asked reads pools and log, and an
        // "effect_arrow" left by one case would count for the next.
        kits::PoolTable::DestroyAll();
        BattleEffectManager::Instance().Clear();
        BattleModelManager::Instance().Clear();
        log_.Clear();
        // A copy of a row that has models, changed in number and arm type only, so a difference
        // between the cases comes from the arm type.
        game::NewNpcInfo npc = game::XmlFile::Instance().GetNewNpcInfo(40000001);
        npc.No = 40000100 + c.armNo;
        npc.ArmNo = c.armNo;
        game::XmlFile::Instance().AddNpcInfo(npc);
        game::MonsterInfo group;
        // Gives "59000109" for arm 99 and "59000102" for arm 2, so each case has a group of its
        // own.
        group.No = "5900010" + std::to_string(c.armNo % 10);
        game::MonsterDetailInfo m;
        m.index = 1;
        m.No = npc.No;
        group.detailInfoList.push_back(m);
        game::XmlFile::Instance().AddMonsterInfo(group);
        PreLoadManager::preLoadGW(group.No);
        // One member needs six soldiers, with or without an arms row.
        EXPECT_EQ(Amount("SoldiersModel", "33100003_1"), 6);
        EXPECT_EQ(Asked(BattleEffectType::Attack).count("effect_arrow"), c.attacks ? 1u : 0u);
    }
}

TEST_F(PreLoadTest, SkillEffectsSkipZeroAndEmptyNamesButBuffsStillPreload) {
    game::CSVSkillInfo skill;
    // "0" and the empty string both mean no effect. The fields mix them, so each spelling is met
    // more than once.
    skill.powerEffect = "0";
    skill.prepareEffect = "";
    skill.userArt = "0";
    skill.receptorArt = "";
    skill.bullet = "0";
    game::CSVSkillInfo::CSVBuff stun;
    stun.no = "32000201";  // model "effect_fire"
    skill.csvBuffList.push_back(stun);
    PreLoadManager::preLoadSkillEffect(&skill, 1);
    // A "0" taken for a name would show up here even if no such effect exists, because Asked also
    // reads the missing ones.
    EXPECT_TRUE(Asked(BattleEffectType::Skill).empty());
    // The prefix is put before the model name without a look at it, so "effect_fire" becomes
    // "effect_effect_fire".
    EXPECT_EQ(Asked(BattleEffectType::Buff), std::set<std::string>{"effect_effect_fire"});
    // With effect names: every field, 3 each.
    skill.powerEffect = "35000101";
    // Two fields now hold real names while the others stay "0" or empty, so one skill row mixes
    // both kinds.
    skill.bullet = "35000102";
    PreLoadManager::preLoadSkillEffect(&skill, 1);
    EXPECT_EQ(Amount("SkillEffect", "effect_35000101"), 3);
    EXPECT_EQ(Amount("SkillEffect", "effect_35000102"), 3);
    PreLoadManager::preLoadSkillEffect(nullptr, 1);  // no row: nothing
}

TEST_F(PreLoadTest, AttackEffectNamesOfComboAndAlternatingArmies) {
    struct Case {
        EMiliType arm;
        bool loop;
        // Every attack name comes with its "_shouji" partner. The first case has the base name and
        // _1 to _4, ten names; the second stops at _3, eight names; without the loop flag the
        // third uses #1 and #2, six names.
        std::set<std::string> names;
    } cases[] = {
        {EMiliType::MT_GongBing,
         true,
         {"effect_bow", "effect_bow_shouji", "effect_bow_1", "effect_bow_1_shouji", "effect_bow_2",
          "effect_bow_2_shouji", "effect_bow_3", "effect_bow_3_shouji", "effect_bow_4", "effect_bow_4_shouji"}},
        {EMiliType::MT_QiBing,
         true,
         {"effect_bow", "effect_bow_shouji", "effect_bow_1", "effect_bow_1_shouji", "effect_bow_2",
          "effect_bow_2_shouji", "effect_bow_3", "effect_bow_3_shouji"}},
        {EMiliType::MT_QiBing,
         false,
         {"effect_bow", "effect_bow_shouji", "effect_bow#1", "effect_bow#1_shouji", "effect_bow#2",
          "effect_bow#2_shouji"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arm));
        // The names are compared as whole sets, so a "effect_bow_4" left in the log by the first
        // case would fail the second.
        log_.Clear();
        PreLoadManager::preLoadAttackEffect(c.arm, c.loop, "bow");
        EXPECT_EQ(Asked(BattleEffectType::Attack), c.names);
    }
    // A found attack effect waits three times, its hit effect has a pool and no instance.
    PreLoadManager::preLoadAttackEffect(EMiliType::MT_GongBing, false, "arrow");
    EXPECT_EQ(Amount("AttackEffect", "effect_arrow"), 3);
    EXPECT_EQ(Amount("AttackEffect", "effect_arrow_shouji"), 0);
    EXPECT_EQ(Prefab("AttackEffect", "effect_arrow_shouji")->totalCount(), 0);
}

TEST_F(PreLoadTest, AnArmysSetUpAndItsSkillsPreloadTheirEffects) {
    battletest::WarriorData d = battletest::WarriorData::Parse("blue 1 4 3 20001 -");
    d.attackEffect = "arrow";
    root_->getBattleWarriors().Load(d);
    EXPECT_EQ(Amount("AttackEffect", "effect_arrow"), 3);
    EXPECT_EQ(Amount("AttackEffect", "effect_arrow_shouji"), 0);
    // Adding the skill to the data record preloads at once; no army is loaded with it. The exact
    // set also shows that nothing before it asked for a skill effect.
    d.addWarriorSkill("1", 31000101, 1, 1, 1, 0);  // its user and receptor effects
    EXPECT_EQ(Asked(BattleEffectType::Skill),
              (std::set<std::string>{"effect_effect_user_1", "effect_effect_hit_1"}));
}

TEST_F(PreLoadTest, ModelsArePlacedEnableTheirObstaclesAndGoBack) {
    BattleModelManager& models = BattleModelManager::Instance();
    engine::GameObject* parent = engine::GameObject::Create("Holder");
    // The parent stands away from the origin, so a position taken as world instead of local would
    // be noticed.
    parent->transform()->set_position(Vector3(10, 0, 0));
    engine::GameObject* rock =
        models.CreateModel(BattleModelType::Triggers, "", "effect_rock", 0, parent->transform(), Vector3(1, 0, 2),
                           Vector3(-1, 0, 0));
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->transform()->parent(), parent->transform());
    EXPECT_EQ(rock->transform()->localPosition(), Vector3(1, 0, 2));
    // Facing -x is a yaw of -90 degrees, which reads as 270 in the 0 to 360 range.
    EXPECT_NEAR(rock->transform()->localEulerAngles().y, 270, 1e-3f);
    // `true` includes inactive children, so an obstacle on a switched-off object is counted as
    // well.
    auto obstacles = rock->GetComponentsInChildren<engine::NavMeshObstacle>(true);
    ASSERT_EQ(obstacles.size(), 2u);
    for (auto* o : obstacles) EXPECT_TRUE(o->enabled());
    EXPECT_TRUE(models.IsPooled(rock));
    models.removeModel(BattleModelType::Triggers, rock, 0);
    // The removed rock waits in the pool under its name, which is where the next call with that
    // name finds it.
    EXPECT_EQ(models.PooledCount(BattleModelType::Triggers, "effect_rock"), 1u);
    EXPECT_EQ(models.CreateModel(BattleModelType::Triggers, "", "effect_rock", 0.2f, nullptr, Vector3::zero,
                                 Vector3::forward),
              rock);  // reused, and back by itself after its time
    // 0.3 s is past the 0.2 s given to the model, with some frames to spare.
    world_.Advance(0.3f);
    EXPECT_EQ(models.PooledCount(BattleModelType::Triggers, "effect_rock"), 1u);
    // Refused and missing names give nothing.
    EXPECT_EQ(models.CreateModel(BattleModelType::Triggers, "../Triggers", "rock", 0, nullptr, Vector3::zero,
                                 Vector3::forward),
              nullptr);
    EXPECT_EQ(models.CreateModel(BattleModelType::Triggers, "", "no_such_model", 0, nullptr, Vector3::zero,
                                 Vector3::forward),
              nullptr);
}

TEST_F(PreLoadTest, AnArcherArmyFiresTenArrowsTwiceFromTheSameInstancesThenTheBattleLeavesNothing) {
    PreLoadManager::preLoadCommon();
    PreLoadManager::preLoadGW("50000001");
    // Two members at six soldiers and one hero each.
    EXPECT_EQ(Amount("SoldiersModel", "33100003_1"), 12);
    EXPECT_EQ(Amount("HerosModel", "40000001_LOD"), 2);
    battletest::Warrior* archers = Army("blue 1 4 3 20001 -", true);
    ASSERT_NE(archers, nullptr);
    PreLoadManager::preLoadAttackEffect(EMiliType::MT_GongBing, false, "arrow");
    // Fired from one unit above the ground position at a point 20 units ahead and one lower, which
    // is the height of the spawn position.
    Vector3 from = archers->getWarriorData().spawnPosition + Vector3(0, 1, 0);
    Vector3 target = from + Vector3(0, -1, 20);
    game::BallisticPool* launcher = root_->getBallisticPool();

    std::vector<engine::Transform*> first;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The preload left three arrows waiting, so the first round makes the pool grow to ten;
        // the second must manage with those.
        for (int i = 0; i < 10; ++i) launcher->SetBallistic("arrow", from, target, 8, 40, true);
        kits::SpawnPool* pool = kits::PoolTable::Find("AttackEffect");
        std::vector<engine::Transform*> flying;
        // Arrows at rest are children of the pool too, so IsSpawned picks out those in flight.
        for (int32_t i = 0; i < pool->transform()->childCount(); ++i)
            if (pool->IsSpawned(pool->transform()->GetChild(i))) flying.push_back(pool->transform()->GetChild(i));
        ASSERT_EQ(flying.size(), 10u);
        for (engine::Transform* t : flying) {
            auto* recycle = t->gameObject()->GetComponent<game::BattleEffectAutoRecycle>();
            ASSERT_NE(recycle, nullptr);
            // A reused arrow must not go on with the particle time of its first flight.
            for (auto& p : recycle->particleSystems) EXPECT_EQ(p->time(), 0.0f);  // started afresh
        }
        // Sorted by address, so the comparison asks for the same instances and not for the order
        // in which the pool hands them out.
        std::sort(flying.begin(), flying.end());
        if (round == 0) first = flying;
        else EXPECT_EQ(flying, first);  // the same ten instances again
        float highest = from.y;
        bool allLanded = false;
        // Stops when every arrow has arrived or after 200 frames, whichever comes first.
        // `allLanded` begins true in each frame, and one arrow still on its way takes it back.
        for (int frame = 0; frame < 200 && !allLanded; ++frame) {
            world_.Step();
            allLanded = true;
            for (engine::Transform* t : flying) {
                auto* arrow = t->gameObject()->GetComponent<game::BallisticArrow>();
                highest = std::max(highest, t->position().y);
                if (!arrow->m_reachPoint) allLanded = false;
            }
        }
        ASSERT_TRUE(allLanded);
        EXPECT_GT(highest, from.y + 2);  // climbed
        for (engine::Transform* t : flying) EXPECT_LT(Vector3::Distance(t->position(), target), 1.5f);
        // Landing does not return an arrow at once; ten more frames give it time to go back to the
        // pool.
        world_.Step(10);
        for (engine::Transform* t : flying) EXPECT_TRUE(pool->IsDespawned(t));
    }

    // Counted while the battle runs. After leaving, at least two fewer handlers may remain, so the
    // battle's exit handlers do not pile up from one battle to the next.
    size_t handlers = game::MessageDispatcher::Instance().m_kExitBattle.Count();
    EXPECT_TRUE(BattleEffectManager::Instance().get_inBattle());
    EXPECT_TRUE(BattleModelManager::Instance().get_inBattle());
    Leave();
    // Leaving has to remove the pools themselves, not just bring their instances back.
    EXPECT_EQ(kits::PoolTable::Count(), 0);
    EXPECT_TRUE(BattleEffectManager::Instance().get_prefabs().empty());
    EXPECT_TRUE(BattleModelManager::Instance().get_prefabs().empty());
    EXPECT_FALSE(BattleEffectManager::Instance().get_inBattle());
    EXPECT_FALSE(BattleModelManager::Instance().get_inBattle());
    EXPECT_LE(game::MessageDispatcher::Instance().m_kExitBattle.Count() + 2, handlers);
}

}  // namespace

}  // namespace pre_load_test
