// The stage of the whole road (10103 on "TestBattle") and its kill-target sibling (10104), run
// from the bundled tables on the test clock with the player's army from the fight record: the
// outcomes, the waves by clear, check point and time with the boss warning, the gates, the drop
// bags falling, tagged, picked and collected, and the closing story before the report.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/render/BossWarningEffect.h"
#include "battle/hud/NavgationArrow.h"
#include "battle/hud/DropBagTips.h"
#include "battle/hud/FightPanel.h"
#include "battle/hud/ShowPickBagPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "battle/flow/MessageDispatcher.h"
#include "core/TimerManager.h"
#include "features/stages/DropBagManager.h"
#include "features/stages/PassNetworkMessage.h"
#include "features/stages/StoryPanel.h"
#include "features/stages/UserGuide.h"
#include "model/CommonData.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/Message.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Material.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/widgets/UILabel.h"
#include "net/records/PveFightRecords.h"
#include "support/DropRecords.h"
#include "platform/engine/Application.h"
#include "support/LoadTables.h"
#include "tables/StageRows.h"
#include "ui/CommonUtilsDisplay.h"

namespace stage_waves_test {

namespace {

using namespace battletest;
using engine::Vector3;
using game::DropBagManager;
using game::PassManager;
using R = game::PassManager::PassResult;

constexpr const char* kRoad = "1,1,10103";
constexpr const char* kKillTarget = "1,1,10104";

using game::testing::DropBag;
using game::testing::DropItem;

std::shared_ptr<game::FightArmyDataInfo> Army(int64_t id, uint8_t deploy) {
    auto a = std::make_shared<game::FightArmyDataInfo>();
    a->setId(id);
    a->setSide(0);
    a->setHeroNo(35000001);
    a->setDeployStatus(deploy);
    a->setEMiliType(1);
    a->setHp(50000);
    a->setCurrHp(50000);
    a->setAttack(3000);
    a->setMoveSpeed(5);
    return a;
}

// The into-fight reply of the road: the main army 11 and an ally 12, and two bags: bag 1 (the
// first monster of wave 1) with experience, 50 silver and a blue helmet, bag 2 (the second) with
// a prop and a magic item.
std::shared_ptr<game::IntoFightResp> RoadReply(const char* mode = kRoad) {
    auto side = std::make_shared<game::FightSideData>();
    side->setArmyInfos({Army(11, 1), Army(12, 2)});
    side->setFightArmyNum(2);
    auto reply = std::make_shared<game::IntoFightResp>();
    reply->setResult(1);
    reply->setId(7003);
    reply->setFightType(1);
    reply->setDefendStr(mode);
    reply->setSizeNum(1);
    reply->setSizeList({side});
    reply->setDropCount(2);
    reply->setDropList({DropBag(1, {DropItem("exp", 60, 1), DropItem("money", 50, 1), DropItem("36000003", 1, 2)}),
                        DropBag(2, {DropItem("38100001", 2, 1), DropItem("71000001", 1, 3)})});
    return reply;
}

class StageRoad : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        ASSERT_TRUE(testsupport::LoadTables({
                 &game::LoadDataFormXML::LoadHeroInfo, &game::LoadDataFormXML::LoadNewNpcInfo,
                 &game::LoadDataFormXML::LoadNpcPower, &game::LoadDataFormXML::LoadArmsDifference,
                 &game::LoadDataFormXML::LoadMonsterInfo, &game::LoadDataFormXML::LoadPassChallenge,
                 &game::LoadDataFormXML::LoadStoryConfig, &game::LoadDataFormXML::LoadFixedTextConfig,
                 &game::LoadDataFormXML::LoadTextConfig, &game::LoadDataFormXML::LoadPropInfoConfig,
                 &game::LoadDataFormXML::LoadEquipInfoConfig, &game::LoadDataFormXML::LoadMagicConfig,
                 &game::LoadDataFormXML::LoadSoundConfig}));
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        engine::DontDestroyOnLoad(audio);
        audio_ = audio->AddComponent<game::AudioManager>();
        volume_ = game::CommonData::Instance().get_m_fSoundVolume();
        game::CommonData::Instance().set_m_fSoundVolume(1);
        engine::GameObject* timers = engine::GameObject::Create("Timers");
        engine::DontDestroyOnLoad(timers);
        timers->AddComponent<game::TimerManager>();
        engine::Application::set_isPlaying(true);
        game::MessageDispatcher& hub = game::MessageDispatcher::Instance();
        hub.m_kBossWarningStart += game::MessageDispatcher::BossWarningStart(
            this, [this](const game::PassMonsterInfo* w) { warnings.push_back(w ? w->No : 0); });
        hub.m_kBossWarningEnd += game::MessageDispatcher::BossWarningEnd(this, [this](const game::PassMonsterInfo*) {
            ++warningEnds;
        });
        engine::Random::InitState(20261227);
    }
    void TearDown() override {
        game::MessageDispatcher& hub = game::MessageDispatcher::Instance();
        hub.m_kBossWarningStart -= game::MessageDispatcher::BossWarningStart(this, [](const game::PassMonsterInfo*) {});
        hub.m_kBossWarningEnd -= game::MessageDispatcher::BossWarningEnd(this, [](const game::PassMonsterInfo*) {});
        game::CommonData::Instance().set_m_fSoundVolume(volume_);
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::Client::CancelReSendMessage();
        DropBagManager::Reset();
        engine::Application::set_isPlaying(false);
        BattleScene::TearDown();
    }

    // Enters the stage of the mode text; the first wave stands.
    FightMain* Start(const char* mode = kRoad) {
        game::NewPveData::Instance().SetFightDetailData(RoadReply(mode));
        FightMain* root = Enter(BattleState::PVE, 1);
        if (root) world_.Step();
        return root;
    }
    game::BattleWarriors& Registry() { return FightMain::s_instance()->getBattleWarriors(); }
    Warrior* Main() { return Registry().get_SelectedWarrior(); }
    game::Troops* Hero() { return Main()->getTroops(); }
    std::vector<Warrior*> Standing() {
        std::vector<Warrior*> out;
        for (Warrior* w : Registry().getRedWarriorList())
            if (!w->getTroops()->GetDeath()) out.push_back(w);
        return out;
    }
    void Kill(Warrior* w) { w->getTroops()->SetDeath(); }
    void KillAll() {
        for (Warrior* w : Standing()) Kill(w);
    }
    // Polls the controller every 0.3 s of game time, as the fighting state does, until `done`.
    bool Poll(const std::function<bool()>& done, float seconds) {
        float next = engine::Time::time();
        return Until(
            [&] {
                if (engine::Time::time() >= next) {
                    last = PassManager::Instance().GetPassResult();
                    next = engine::Time::time() + 0.3f;
                }
                return done();
            },
            seconds);
    }
    bool Sounded(const char* name) const {
        return audio_ && audio_->transform()->Find(std::string("UIAudio:") + name) != nullptr;
    }
    // The drop objects lying on the ground, not yet picked.
    static std::vector<game::PickDropBag*> BagsOnGround() {
        std::vector<game::PickDropBag*> out;
        for (game::PickDropBag* p : engine::FindObjectsOfType<game::PickDropBag>())
            if (!p->hasPickup && !p->gameObject()->IsDestroyed()) out.push_back(p);
        return out;
    }
    std::shared_ptr<game::FightEndReq> Report() const {
        auto kept = game::Client::get_reSendMessage();
        return kept ? std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody()) : nullptr;
    }

    engine::Ref<game::AudioManager> audio_;
    float volume_ = 1;
    R last = R::PR_NONE;
    std::vector<int32_t> warnings;
    int warningEnds = 0;
};


// The outcomes as a table: each case sets the field up, then polls as the fighting state does.
TEST_F(StageRoad, Outcomes) {
    struct Case {
        const char* name;
        const char* mode;
        std::function<void()> act;
        R expected;
        bool stored;
        float withinSeconds;  // of polling until the expected result
    };
    auto lastWaveOnly = [] {  // the road's waves made one: wave 1 is the last
        PassManager::Instance().monsterInfoList[0].nextGW = PassManager::PASS_END;
    };
    const Case cases[] = {
        {"time out on a stage lost by time", kRoad, [] { FightData::Instance().set_Time(0); },
         R::PR_FAILED, true, 0.5f},
        {"time out on a stage won by surviving", kRoad,
         [] {
             const_cast<game::PassInfo*>(PassManager::Instance().passInfo)->endTimeType = 0;
             FightData::Instance().set_Time(0);
         },
         R::PR_SUCCESS, true, 0.5f},
        {"the main hero dead", kRoad, [this] { Kill(Main()); }, R::PR_FAILED, false, 0.5f},
        {"a protected ally dead", kRoad,
         [this] {
             Warrior* ally = Registry().getBlueWarriorList()[1];
             ally->getWarriorData().isProtected = true;
             Kill(ally);
         },
         R::PR_FAILED, false, 0.5f},
        {"only a fence and a breakable left on the last wave", kRoad,
         [&] {
             lastWaveOnly();
             auto red = Standing();
             red[0]->getWarriorData().miliType = game::EMiliType::MT_ZhaLan;
             red[1]->getWarriorData().miliType = game::EMiliType::MT_JiSuiWu;
         },
         R::PR_SUCCESS, false, 0.5f},
        {"the kill target dead", kKillTarget,
         [this] {
             for (Warrior* w : Standing())
                 if (w->getWarriorData().isKillNpc) Kill(w);
         },
         R::PR_SUCCESS, false, 0.5f},
        {"the last wave cleared under manual control, bags on the ground", kRoad,
         [&] {
             lastWaveOnly();
             KillAll();
             world_.Step(2);  // the death states drop the bags
         },
         R::PR_SUCCESS, false, 0.5f},
        {"the last wave cleared on automatic fighting, bags on the ground", kRoad,
         [&] {
             lastWaveOnly();
             Hero()->set_Auto(true);
             KillAll();
             world_.Step(2);
         },
         R::PR_SUCCESS, false, 4.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Start(c.mode), nullptr);
        last = R::PR_NONE;
        c.act();
        const float from = engine::Time::time();
        const size_t bags = DropBagManager::dropBagList.size();
        EXPECT_TRUE(Poll([&] { return last == c.expected; }, c.withinSeconds));
        EXPECT_EQ(PassManager::Instance().GetPassResult(), c.expected);  // every poll after
        EXPECT_EQ(PassManager::Instance().passResult, c.stored ? c.expected : R::PR_NONE);
        if (std::string(c.name).find("automatic") != std::string::npos) {
            EXPECT_GT(bags, 0u);
            EXPECT_GT(engine::Time::time() - from, 0.3f);  // the hero went for the bags first
            EXPECT_LE(engine::Time::time() - from, PassManager::kCollectSeconds + 0.7f);
        }
        if (std::string(c.mode) == kKillTarget) {
            EXPECT_TRUE(Standing().empty());  // the rest killed with it
        }
        Leave();
    }
}

// The road's waves: the second when the first is cleared (its die obstacles once, the gates
// opening), the third at the check point with the second still standing (the gates closing as
// it loads), the boss wave 10 s later after a silent warning, loading only when
// the warning is over; older bags leave the auto-pick list as a wave loads.
TEST_F(StageRoad, WavesByClearCheckPointAndTime) {
    ASSERT_NE(Start(), nullptr);
    PassManager& stage = PassManager::Instance();
    engine::GameObject* obstacles = engine::GameObject::Find("Map/Obstacle");
    ASSERT_NE(obstacles, nullptr);
    engine::GameObject* gate1 = obstacles->transform()->GetChild(0)->gameObject();
    ASSERT_EQ(gate1->name(), "gate_1");
    EXPECT_FALSE(gate1->activeSelf());  // opened by the stage at the start
    std::vector<engine::GameObject*> gates2;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* g = obstacles->transform()->GetChild(i)->gameObject();
        if (g->name() == "gate_2") gates2.push_back(g);
    }
    ASSERT_EQ(gates2.size(), 2u);
    EXPECT_EQ(stage.CurrentLoadMonsterWaveNum, 1);
    ASSERT_EQ(Standing().size(), 2u);

    Hero()->moveTo(Vector3(2, 0, 2), true);  // clear of the bags
    KillAll();
    world_.Step(2);
    const size_t firstBags = DropBagManager::dropBagList.size();
    EXPECT_EQ(firstBags, 4u);  // silver, helmet, prop, magic item ("exp" drops nothing)
    const float cleared = engine::Time::time();
    EXPECT_EQ(stage.GetPassResult(), R::PR_NONE);  // the gates open: the plain one at once,
    EXPECT_FALSE(gates2[1]->activeSelf());         // the animated one when its clip is done
    EXPECT_TRUE(gates2[0]->activeSelf());
    EXPECT_TRUE(gates2[0]->GetComponent<engine::Animation>()->IsPlaying("diefly"));
    ASSERT_TRUE(Until([&] { return !gates2[0]->activeSelf(); }, 1.0f));
    ASSERT_TRUE(Poll([&] { return stage.CurrentLoadMonsterWaveNum == 2; }, 3));
    EXPECT_NEAR(engine::Time::time() - cleared, 1.3f, 0.35f);
    EXPECT_TRUE(stage.monsterInfoList[0].ObsHasOpened);
    EXPECT_FALSE(stage.passInfo->passMonsterInfo[0].ObsHasOpened);  // the table's row stays as loaded
    EXPECT_TRUE(DropBagManager::dropBagList.empty());  // the first wave's bags are no longer auto-collected
    EXPECT_EQ(BagsOnGround().size(), firstBags);       // though they lie there still

    // Wave 2 has a check point: reaching it calls wave 3 though wave 2 still stands.
    ASSERT_TRUE(Poll([&] { return stage.isMonsterLoaded; }, 2));
    ASSERT_EQ(Standing().size(), 1u);
    Hero()->moveTo(Vector3(13, 0, 8), false);  // within the radius of 3 of (14, 0, 8)
    ASSERT_TRUE(Poll([&] { return stage.CurrentLoadMonsterWaveNum == 3; }, 1));
    EXPECT_EQ(Standing().size(), 1u + 0u) << "wave 2 still stands when wave 3 is called";
    ASSERT_TRUE(Poll([&] { return stage.isMonsterLoaded; }, 2));
    EXPECT_EQ(Standing().size(), 3u);
    EXPECT_TRUE(gates2[0]->activeSelf());  // closed again as wave 3 loaded
    EXPECT_TRUE(gates2[1]->activeSelf());

    // Wave 3 brings the boss 10 s after it began loading, with a silent warning first.
    const float loaded = engine::Time::time();
    ASSERT_TRUE(Poll([&] { return !warnings.empty(); }, 12));
    EXPECT_NEAR(engine::Time::time() - loaded, 10.0f, 1.1f);
    EXPECT_EQ(warnings, (std::vector<int32_t>{3}));
    EXPECT_FALSE(Sounded("AudioType_BossIsComming"));
    EXPECT_EQ(stage.CurrentLoadMonsterWaveNum, 3);  // the boss waits for the warning's end
    ASSERT_TRUE(Poll([&] { return warningEnds == 1; }, 2));
    EXPECT_EQ(stage.CurrentLoadMonsterWaveNum, 4);
    ASSERT_TRUE(Poll([&] { return stage.isMonsterLoaded; }, 2));
    EXPECT_EQ(warnings.size(), 1u);
}

// A boss wave reached by clearing the wave before it: the warning starts with its sound; the
// die obstacles of a wave apply once however often it is polled.
TEST_F(StageRoad, TheWarningAfterAClearSoundsAndTheBossWaitsForItsEnd) {
    ASSERT_NE(Start(), nullptr);
    PassManager& stage = PassManager::Instance();
    auto& first = stage.monsterInfoList[0];
    first.nextGW = 4;  // wave 1 leads straight to the boss
    int opened = 0;
    game::MessageDispatcher::Instance().m_kOpenObstacle +=
        game::MessageDispatcher::OpenObstacle(this, [&](const std::vector<std::string>& n) {
            if (!n.empty() && !n[0].empty()) ++opened;  // a row's empty text is no obstacle
        });
    KillAll();
    ASSERT_TRUE(Poll([&] { return !warnings.empty(); }, 1));
    EXPECT_TRUE(Sounded("AudioType_BossIsComming"));
    EXPECT_EQ(warnings, (std::vector<int32_t>{1}));
    EXPECT_EQ(stage.CurrentLoadMonsterWaveNum, 1);
    ASSERT_TRUE(Poll([&] { return stage.CurrentLoadMonsterWaveNum == 4; }, 2));
    EXPECT_EQ(warningEnds, 1);
    EXPECT_EQ(opened, 1);
    game::MessageDispatcher::Instance().m_kOpenObstacle -=
        game::MessageDispatcher::OpenObstacle(this, [](const std::vector<std::string>&) {});
}

// A wave whose time is 0 never brings its successor by time; one naming no wave as its next is
// the last (logged); the tutorial's step 44 holds the start.
TEST_F(StageRoad, NoTimeTriggerAtZeroAMissingNextWaveIsTheLastAndStep44HoldsTheStart) {
    ASSERT_NE(Start(), nullptr);
    PassManager& stage = PassManager::Instance();
    EXPECT_FALSE(Poll([] { return false; }, 12));  // wave 1 (time 0) stands 12 s: nothing comes
    EXPECT_EQ(stage.CurrentLoadMonsterWaveNum, 1);
    stage.monsterInfoList[0].nextGW = 77;
    KillAll();
    EXPECT_EQ(stage.GetPassResult(), R::PR_SUCCESS);
    EXPECT_EQ(log_.Count("names the next wave 77, which the stage lacks"), 1u);
    Leave();

    engine::GameObject* guideObject = engine::GameObject::Create("UserGuide");
    engine::DontDestroyOnLoad(guideObject);
    auto* guide = guideObject->AddComponent<game::UserGuide>();
    std::set<int32_t> done;
    for (int32_t i = 0; i <= 43; ++i) done.insert(i);
    guide->SetProgress(43, done);
    ASSERT_TRUE(guide->NeedShowOut(44));
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(FightMain::s_instance()->getStateManager(), nullptr);  // initEnd held
    EXPECT_TRUE(stage.initEnd);
    engine::Destroy(guideObject);
}

// Drops, seeded: the three items of bag 1 give two objects (silver untinted, the helmet tinted
// blue), the spots lie within -3..2 of the body, tags show within 50 units only, the army
// selected at the drop picks, records go by bag number in pick order.
TEST_F(StageRoad, BagsFallAreTaggedAndPickedByTheArmySelectedAtTheDrop) {
    ASSERT_NE(Start(), nullptr);
    Hero()->moveTo(Vector3(18, 0, 2), true);  // away from the bodies
    auto red = Standing();
    ASSERT_EQ(red.size(), 2u);
    const Vector3 body = red[0]->getTroops()->GetPos();
    Kill(red[0]);
    world_.Step(2);
    auto bags = BagsOnGround();
    ASSERT_EQ(bags.size(), 2u);
    std::sort(bags.begin(), bags.end(), [](auto* a, auto* b) { return a->gameObject()->name() < b->gameObject()->name(); });
    EXPECT_EQ(bags[0]->gameObject()->name(), "effect_silver(Clone)");  // pooled instances keep their clone names
    EXPECT_EQ(bags[1]->gameObject()->name(), "effect_treasure_white(Clone)");
    auto tint = [](game::PickDropBag* bag) {
        auto* r = bag->gameObject()->GetComponentInChildren<engine::Renderer>(true);
        return r->material()->GetColor("_TintColor");
    };
    const engine::Color blue = game::DropBagTips::GetPropColor(3);
    EXPECT_FLOAT_EQ(tint(bags[1]).b, blue.b);
    EXPECT_FLOAT_EQ(tint(bags[1]).r, blue.r);
    EXPECT_FLOAT_EQ(tint(bags[0]).r, 0.5f);  // the shader's default: silver is never tinted
    for (auto* bag : bags) {
        const Vector3 d = bag->transform()->position() - body;
        EXPECT_GE(d.x, -3.0f - 0.01f);
        EXPECT_LE(d.x, 2.0f + 0.01f);
        EXPECT_GE(d.z, -3.0f - 0.01f);
        EXPECT_LE(d.z, 2.0f + 0.01f);
        ASSERT_TRUE(bag->labelTran);
    }
    EXPECT_EQ(bags[0]->labelTran->Find("Label")->gameObject()->GetComponent<widgets::UILabel>()->text(),
              "50" + game::XmlFile::Instance().GetFixedText("Fight_8"));

    // A new main army takes the selection; it stands on the bags and picks nothing.
    Warrior* first = Main();
    game::WarriorData other = first->getWarriorData();
    other.armyId = "13";
    Warrior* second = Registry().Load(other);
    ASSERT_EQ(Main(), second);
    second->getTroops()->moveTo(bags[1]->transform()->position(), false);
    world_.Step(3);
    EXPECT_EQ(BagsOnGround().size(), 2u);
    EXPECT_TRUE(bags[0]->labelTran->gameObject()->activeSelf());  // within 50 units of its picker

    // The army of the drop walks over them: picked in this order, one record for bag 1.
    bags[0]->transform()->set_position(bags[1]->transform()->position() + Vector3(0, 0, -9));
    first->getTroops()->moveTo(bags[1]->transform()->position(), false);
    world_.Step(2);
    first->getTroops()->moveTo(bags[0]->transform()->position(), false);
    world_.Step(2);
    EXPECT_TRUE(BagsOnGround().empty());
    EXPECT_TRUE(DropBagManager::dropBagList.empty());
    EXPECT_TRUE(PanelOpen("ShowPickBagPanel"));
    const auto& picked = PassManager::Instance().dropBagManager->pickBagInfoDic;
    ASSERT_EQ(picked.Count(), 1);
    auto record = picked.GetByIndex(0);
    EXPECT_EQ(record->getNo(), 1);
    EXPECT_EQ(record->getDropNum(), 2);
    ASSERT_EQ(record->getDrop().size(), 2u);
    EXPECT_EQ(record->getDrop()[0]->getItemNo(), "36000003");
    EXPECT_EQ(record->getDrop()[1]->getItemNo(), "money");
    ASSERT_TRUE(Until([] { return engine::FindObjectsOfType<game::PickDropBag>().empty(); }, 0.5f));  // flown, removed
}

// A tag shows only within 50 units of the picker; automatic collection walks to the nearest
// listed bag, the earlier of two at equal distance.
TEST_F(StageRoad, TagsBeyondFiftyUnitsAndTheNearestBagFirst) {
    ASSERT_NE(Start(), nullptr);
    auto red = Standing();
    Kill(red[1]);  // bag 2: a prop and a magic item
    world_.Step(2);
    auto bags = BagsOnGround();
    ASSERT_EQ(bags.size(), 2u);
    // Put them at equal distance from the hero, the second listed first in the scene order.
    const Vector3 hero = Hero()->GetPos();
    DropBagManager::dropBagList[0]->set_position(hero + Vector3(8, 0, 0));
    DropBagManager::dropBagList[1]->set_position(hero + Vector3(0, 0, 8));
    engine::Transform* expected = DropBagManager::dropBagList[0].get();
    Hero()->set_Auto(true);
    game::AutoPickDropBag::AutoPick(Hero());
    EXPECT_TRUE(game::AutoPickDropBag::isPick);
    EXPECT_LT(engine::Vector3::Distance(Hero()->GetTargetPos(), expected->position()), 1.1f);

    // Far away, the tag hides; back within 50 units it shows again.
    auto* pick = expected->gameObject()->GetComponent<game::PickDropBag>();
    expected->set_position(hero + Vector3(0, 0, 60));
    world_.Step();
    EXPECT_FALSE(pick->labelTran->gameObject()->activeSelf());
    expected->set_position(hero + Vector3(0, 0, 40));
    world_.Step();
    EXPECT_TRUE(pick->labelTran->gameObject()->activeSelf());
}

// A cleared wave with a check point sends the hero on its own there and shows the arrow; the
// arrow goes when the check point calls the next wave.
TEST_F(StageRoad, ACheckPointAfterAClearSendsTheHeroAndShowsTheArrow) {
    ASSERT_NE(Start(), nullptr);
    PassManager& stage = PassManager::Instance();
    KillAll();
    ASSERT_TRUE(Poll([&] { return stage.CurrentLoadMonsterWaveNum == 2 && stage.isMonsterLoaded; }, 3));
    game::NavgationArrow* arrow = game::FightPanel::Instance()->navArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->ShowArrow());
    Hero()->set_Auto(true);
    DropBagManager::ClearDropBagList();  // no bags to collect first
    KillAll();
    EXPECT_EQ(stage.GetPassResult(), R::PR_NONE);
    EXPECT_TRUE(arrow->ShowArrow());
    EXPECT_LT(engine::Vector3::Distance(Hero()->GetTargetPos(), Vector3(14, 0, 8)), 1.1f);
    Hero()->moveTo(Vector3(14, 0, 8), false);
    EXPECT_EQ(stage.GetPassResult(), R::PR_NONE);
    EXPECT_EQ(stage.CurrentLoadMonsterWaveNum, 3);
    EXPECT_FALSE(arrow->ShowArrow());
}

// Bad input and what is mended: a drop without a HUD tag still falls and is picked; an item
// without a row falls untinted and without tag (logged); a pick-up with no drop manager records
// nothing (logged once); an army id that is no number is left out of the report; a world-map
// report without stage sends no time and no bags; a scene without obstacles is logged.
TEST_F(StageRoad, BadInputIsLoggedAndTheRoadGoesOn) {
    ASSERT_NE(Start(), nullptr);
    Hero()->moveTo(Vector3(18, 0, 2), true);
    auto red = Standing();
    // Bag 1 of the first monster gets an equipment piece the tables lack.
    auto bag = Main()->getWarriorData().dropBagInfo;  // the hero carries none
    EXPECT_EQ(bag, nullptr);
    red[0]->getWarriorData().dropBagInfo = DropBag(1, {DropItem("36999999", 1, 2)});
    world_.mgr().CloseUI("FightPanel");  // no HUD: no tags
    Kill(red[0]);
    Kill(red[1]);
    world_.Step(2);
    auto bags = BagsOnGround();
    ASSERT_EQ(bags.size(), 3u);  // the unknown helmet, and bag 2's prop and magic item
    for (auto* b : bags) EXPECT_FALSE(b->labelTran);
    EXPECT_EQ(log_.Count("未找到装备信息... 36999999"), 1u);
    game::PickDropBag* unknown = nullptr;
    for (auto* b : bags)
        if (b->dropInfo->getItemNo() == "36999999") unknown = b;
    ASSERT_NE(unknown, nullptr);
    EXPECT_FLOAT_EQ(unknown->gameObject()->GetComponentInChildren<engine::Renderer>(true)->material()->GetColor("_TintColor").r,
                    0.5f);
    // The pick-ups still happen; without a drop manager they record nothing, logged once.
    PassManager::Instance().dropBagManager = nullptr;
    for (auto* b : bags) {
        Hero()->moveTo(b->transform()->position(), false);
        world_.Step();
    }
    EXPECT_TRUE(BagsOnGround().empty());
    EXPECT_EQ(log_.Count("keeps no drop manager"), 1u);

    // The report leaves out an army whose id is no number.
    red[0]->getWarriorData().armyId = "NPC_x";
    PassManager::Instance().BattleEnd();
    auto report = Report();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getFightArmyNum(), 3);  // 11, 12 and NPC_1
    EXPECT_EQ(log_.Count("army id \"NPC_x\" is not a number, its line is left out"), 1u);
    game::Client::CancelReSendMessage();
    Leave();

    // A world-map fight reports without stage: no time of its own and no bags.
    ASSERT_NE(Enter(BattleState::PVE, 7), nullptr);
    FightData::Instance().set_Time(1000);
    game::PassNetworkMessage::RequestServerFightEnd(5);  // not connected: kept for sending
    report = Report();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getFightTime(), 0);
    EXPECT_EQ(report->getDropCount(), 0);
    game::Client::CancelReSendMessage();
    Leave();

    // A scene without "Map/Obstacle" runs the stage without obstacles, logged once.
    log_.Clear();
    game::NewPveData::Instance().SetFightDetailData(RoadReply());
    ASSERT_NE(Enter(BattleState::PVE, 1, "TestBattleNoBlue"), nullptr);
    EXPECT_EQ(log_.Count("the scene has no \"Map/Obstacle\""), 1u);
    EXPECT_NE(PassManager::Instance().passInfo, nullptr);
}

// Picked items are shown one after another, each for the fade's duration plus a second, and the
// notice panel closes after the last; silver names the money text in grade-1 colour.
TEST_F(StageRoad, PickNoticesOneAfterAnother) {
    ASSERT_NE(Start(), nullptr);
    engine::Transform* t = world_.mgr().OpenUI(game::ShowPickBagPanel::kPanelName);
    ASSERT_NE(t, nullptr);
    auto* notices = t->gameObject()->GetComponent<game::ShowPickBagPanel>();
    notices->AddDropInfo(DropItem("36000003", 1, 2));
    notices->AddDropInfo(DropItem("money", 50, 1));
    notices->AddDropInfo(DropItem("38100001", 2, 9));  // a type no table knows: an empty name
    const std::string label = "UI Root/Camera/ShowPickBagPanel/AnchorTop/Label";
    std::vector<std::string> shown;
    std::vector<float> at;
    ASSERT_TRUE(Until(
        [&] {
            if (!PanelOpen(game::ShowPickBagPanel::kPanelName)) return true;
            const std::string text = world_.LabelText(label);
            if (!text.empty() && (shown.empty() || shown.back() != text)) {
                shown.push_back(text);
                at.push_back(engine::Time::time());
            }
            return false;
        },
        8));
    const game::XmlFile& x = game::XmlFile::Instance();
    const std::string helmet = game::CommonUtilsDisplay::GetEquipName(36000003, -1);
    EXPECT_EQ(shown, (std::vector<std::string>{x.GetText("Get_Item_Tips", {game::CommonUtilsDisplay::GetItemColorStr(3), helmet}),
                                               x.GetText("Get_Item_Tips", {game::CommonUtilsDisplay::GetItemColorStr(1), "银币"}),
                                               x.GetText("Get_Item_Tips", {"", ""})}));
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[1] - at[0], 2.0f, 0.1f);  // the 1 s fade + 1 s
    EXPECT_NEAR(at[2] - at[1], 2.0f, 0.1f);
}

// The boss warning counts 60 fixed steps after its start, then ends once; without its effect it
// ends at once (logged) so the boss wave never waits for a warning nobody sees.
TEST_F(StageRoad, TheBossWarningEndsAfterSixtyOneFixedSteps) {
    ASSERT_NE(Start(), nullptr);
    game::BossWarningEffect* warning = game::FightPanel::Instance()->mBossWarningEffect.get();
    ASSERT_NE(warning, nullptr);
    warning->StartWarning(&PassManager::Instance().monsterInfoList[2]);
    EXPECT_TRUE(warning->IsOn());
    const float from = engine::Time::time();
    ASSERT_TRUE(Until([&] { return warningEnds == 1; }, 2));
    EXPECT_NEAR(engine::Time::time() - from, 61 * 0.02f, 0.05f);
    world_.Step(10);
    EXPECT_EQ(warningEnds, 1);
    warning->m_EffectShow = nullptr;
    warning->StartWarning(nullptr);
    EXPECT_EQ(warningEnds, 2);
    EXPECT_EQ(log_.Count("no warning effect to show"), 1u);
}

// The reply guard: armed, it disarms after 10 s without a reply; a reply keeps it armed.
TEST_F(StageRoad, TheReplyGuardDisarmsAfterTenSecondsWithoutAReply) {
    for (const bool replied : {false, true}) {
        SCOPED_TRACE(replied ? "replied" : "no reply");
        auto* guard = engine::GameObject::Create("guard")->AddComponent<game::PassMessageDelayChecker>();
        world_.Step();
        guard->SetHasSendMsg();
        if (replied) guard->SetHasReceivedMsg();
        world_.Advance(9.9f);
        EXPECT_TRUE(guard->m_bHasSendMsg);
        world_.Advance(0.3f);
        EXPECT_EQ(guard->m_bHasSendMsg, replied);
        engine::Destroy(guard->gameObject());
    }
}

// A won stage plays its closing story before the report, unless the player has won it before
// (a star count above 0): then the report goes out at once.
TEST_F(StageRoad, AStageWonBeforeEndsWithoutItsClosingStory) {
    for (const uint8_t stars : {uint8_t{0}, uint8_t{2}}) {
        SCOPED_TRACE(static_cast<int>(stars));
        ASSERT_NE(Start(), nullptr);
        PassManager& stage = PassManager::Instance();
        stage.battleDetail = std::make_shared<game::BattleDetailRe>();
        stage.battleDetail->setStarNum(stars);
        stage.monsterInfoList[0].nextGW = PassManager::PASS_END;
        KillAll();
        ASSERT_EQ(stage.GetPassResult(), R::PR_SUCCESS);
        stage.BattleEnd();
        EXPECT_EQ(PanelOpen("StoryPanel"), stars == 0);
        EXPECT_EQ(Report() != nullptr, stars != 0);
        game::Client::CancelReSendMessage();
        world_.mgr().CloseUI("StoryPanel");
        Leave();
    }
}

}  // namespace

}  // namespace stage_waves_test
