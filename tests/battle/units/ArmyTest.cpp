// Armies on the field "TestBattle" (a 20 x 20 walkable grid with a wall at x 10, z 6..12),
// built from records on the test clock: creation, the unit base and its states, the army's
// update, live time and the exit of the battle.
#include "battle/units/ArmyFixture.h"
#include "protocol/fight/NetworkTransformSender.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace army_test {

namespace {

using namespace armytest;

// ---- creation ----

TEST_F(Battle, ThreeSlotsMakeFourUnitsWithOrWithoutHeroArt) {
    // A record line reads side, army number, kind, soldier count, soldier model and hero model,
    // with "-" for no hero. A count of 3 makes four units either way: the hero plus three
    // soldiers, or four soldiers when there is no hero to take the first place.
    struct Case {
        const char* line;
        bool hero;
        int firstSoldierSlot;
    } cases[] = {{"blue 7 2 3 20001 30000009", true, 1}, {"blue 8 2 3 20001 -", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Warrior* army = Make(Record(c.line));
        const auto& units = army->getSoldierList();
        // The size is asserted, not just expected, because the lines below index the list.
        ASSERT_EQ(units.size(), 4u);
        EXPECT_EQ(army->getHero() != nullptr, c.hero);
        if (c.hero) {
            EXPECT_EQ(army->getHero(), units[0].get());
            EXPECT_EQ(units[0]->GetGameObject()->name(), "30000009_LOD(Clone)");  // a pooled instance
            EXPECT_EQ(army->heroMaterialMap->size(), 2u);  // both renderers on "Shadow"
        }
        // The hero holds place 0 when there is one, so the soldiers begin at 1. A soldier's index
        // equals its position in the list, and the formation slot is looked up by that index.
        for (size_t i = c.hero ? 1 : 0; i < units.size(); ++i) {
            EXPECT_EQ(units[i]->getIndex(), static_cast<int>(i));
            EXPECT_EQ(units[i]->GetGameObject()->name(), "20001_1(Clone)");
        }
        EXPECT_EQ(units[c.hero ? 1 : 0]->getIndex(), c.firstSoldierSlot);
    }
}

TEST_F(Battle, TheCommanderIsNamedSnappedAndStoresItsSpawnPosition) {
    WarriorData d = Record("blue 7 2 3 20001 -");
    // The point is 3 above the flat ground, so the height has to change while x and z must
    // survive.
    d.spawnPosition = Vector3(4.5f, 3.0f, 4.5f);
    Warrior* army = Make(d);
    game::Troops* troops = army->getTroops();
    ASSERT_NE(troops, nullptr);
    EXPECT_EQ(troops->GetGameObject()->name(), "Soldier_Commander_SIDE_Blue_7");
    EXPECT_EQ(troops->GetTransform()->parent(), fight_->get_m_kSoldrieRoot()->transform());
    EXPECT_NEAR(troops->GetPos().y, 0.0f, 1e-4f);  // on the ground, x and z kept
    EXPECT_NEAR(troops->GetPos().x, 4.5f, 1e-4f);
    EXPECT_NEAR(troops->GetPos().z, 4.5f, 1e-4f);
    // The army's own copy of the record must hold the snapped height, not the 3.0 passed in, since
    // the spawn position is later compared with where the commander stands.
    EXPECT_NEAR(army->getWarriorData().spawnPosition.y, 0.0f, 1e-4f);
    EXPECT_TRUE(troops->IsLockPosition());  // speed 0
    EXPECT_NE(troops->GetSubRoot(), nullptr);
}

TEST_F(Battle, BannerAndTextureFollowTheSideAndKind) {
    struct Case {
        const char* line;
        const char* banner;  // "" for none
        const char* texture;
        // A side of "none" falls back to the red banner and red texture but keeps its own name on
        // the commander. Kind 9 loses the banner and still gets a texture by side.
        const char* commander;
    } cases[] = {
        {"blue 1 2 3 20001 30000009", "WarriorQizi_Blue", "20001_1_blue", "Soldier_Commander_SIDE_Blue_1"},
        {"red 2 2 3 20001 30000009", "WarriorQizi_Red", "20001_1_red", "Soldier_Commander_SIDE_Red_2"},
        {"none 3 2 3 20001 30000009", "WarriorQizi_Red", "20001_1_red", "Soldier_Commander_SIDE_None_3"},
        {"blue 4 9 3 20001 30000009", "", "20001_1_blue", "Soldier_Commander_SIDE_Blue_4"},  // barracks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Warrior* army = Make(Record(c.line));
        EXPECT_EQ(Warrior::SoldierTextureName(army->getWarriorData()), c.texture);
        EXPECT_EQ(army->getTroops()->GetGameObject()->name(), c.commander);
        if (*c.banner) {
            ASSERT_TRUE(army->warriorQizi);
            EXPECT_EQ(army->warriorQizi->name(), std::string(c.banner) + "(Clone)");
            // The banner hangs under the commander's sub root, so the -1.5 checked next is an
            // offset in that root's space and not a place on the field.
            EXPECT_EQ(army->warriorQizi->transform()->parent(), army->getTroops()->GetSubRoot()->transform());
            EXPECT_NEAR(army->warriorQizi->transform()->localPosition().z, -1.5f, 1e-4f);
        } else {
            EXPECT_FALSE(army->warriorQizi);
        }
    }
}

TEST_F(Battle, TroopsGetTheirMoveEffectBuildingsAndSingleSoldiersNone) {
    // The manager is a singleton that may already exist, so one is created just when none is
    // found.
    if (!game::GraphicsQualityManager::instance()) {
        engine::GameObject::Create("Quality")->AddComponent<game::GraphicsQualityManager>();
    }
    ASSERT_NE(game::GraphicsQualityManager::instance(), nullptr);
    // The level takes part in the decision: the last check of this test builds a troop like the
    // second row on Low and gets no effect. Without High set here, the table's first two rows
    // could fail for that reason alone.
    game::GraphicsQualityManager::instance()->set_hpTipsLevel(game::GraphicsQualityManager::HpTipsLevel::High);
    struct Case {
        const char* line;
        const char* effect;  // "" for none
    } cases[] = {{"blue 1 1 2 20001 -", "81006031"},  // cavalry
                 {"blue 2 2 2 20001 -", "81006031_other"},
                 {"blue 3 9 2 20001 -", ""}};  // barracks
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Warrior* army = Make(Record(c.line));
        if (*c.effect) {
            ASSERT_TRUE(army->moveEffect);
            EXPECT_EQ(army->moveEffect->name(), std::string("effect_") + c.effect + "(Clone)");  // a pooled instance
            // The effect is attached at creation but left inactive, so a newly made army shows
            // none.
            EXPECT_FALSE(army->moveEffect->activeSelf());
            EXPECT_EQ(army->moveEffect->transform()->parent(), army->getTroops()->GetSubRoot()->transform());
        } else {
            EXPECT_FALSE(army->moveEffect);
        }
    }
    // The same kind of record as the second row, which does get an effect. The flag alone takes it
    // away.
    WarriorData single = Record("blue 4 2 2 20001 -");
    single.isSingleSoldier = true;
    EXPECT_FALSE(Make(single)->moveEffect);
    game::GraphicsQualityManager::instance()->set_hpTipsLevel(game::GraphicsQualityManager::HpTipsLevel::Low);
    EXPECT_FALSE(Make(Record("blue 5 2 2 20001 -"))->moveEffect);
}

TEST_F(Battle, AllSoldiersDrawWithTheOneOpaqueMaterial) {
    Warrior* army = Make(Record("blue 7 2 3 20001 30000009"));
    ASSERT_TRUE(army->soldierOpaqueMaterial);
    // Starts at 1 because unit 0 is the hero, which does not draw with the soldier material.
    for (size_t i = 1; i < army->getSoldierList().size(); ++i) {
        auto* r = army->getSoldierList()[i]->GetGameObject()->GetComponentInChildren<engine::Renderer>(true);
        ASSERT_NE(r, nullptr);
        // Compares the shared material itself, not its values: an equal copy per soldier would
        // fail here.
        EXPECT_EQ(r->sharedMaterial(), army->soldierOpaqueMaterial);
    }
    // The prefab's colour is copied; the translucent one keeps alpha 140.
    EXPECT_NEAR(army->soldierOpaqueMaterial->color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(army->soldierTransparentMaterial->color().a, 140.0f / 255.0f, 1e-4f);
    // Before any soldier prefab's properties are copied in, the translucent queue is 1000 below
    // its shader's.
    Warrior* heroOnly = Make(Record("blue 9 2 0 20001 30000009"));
    // A soldier count of 0 with hero art leaves just the hero, so no soldier prefab has replaced
    // the queue set at creation.
    ASSERT_EQ(heroOnly->getSoldierList().size(), 1u);
    EXPECT_EQ(heroOnly->soldierTransparentMaterial->renderQueue(), 2000);  // 3000 - 1000
}

TEST_F(Battle, MissingModelsLeaveTheirSlotsOutWithOneLine) {
    testsupport::LogCapture log;
    // A count of 2 gives three places. The hero's model is missing, so its place goes to a
    // soldier: three soldiers with indexes from 0, as if the record had named no hero.
    Warrior* noHero = Make(Record("blue 7 2 2 20001 39999999"));
    EXPECT_EQ(noHero->getHero(), nullptr);
    ASSERT_EQ(noHero->getSoldierList().size(), 3u);  // soldiers from slot 0
    EXPECT_EQ(noHero->getSoldierList()[0]->getIndex(), 0);
    EXPECT_EQ(log.Count("army 7: no hero model 39999999_LOD"), 1u);

    Warrior* noSoldier = Make(Record("blue 8 2 2 29999 -"));
    // Here nothing can fill the places, and the army still exists with an empty list. Code that
    // takes the first soldier must allow for that.
    EXPECT_TRUE(noSoldier->getSoldierList().empty());
    EXPECT_EQ(log.Count("army 8: no soldier model 29999_1"), 3u);  // one per slot
}

TEST_F(Battle, ModelNamesWithPathsAreRefused) {
    testsupport::LogCapture log;
    // One relative and one absolute path, for the soldier and the hero field. Both fields are
    // checked, as neither a soldier nor a hero comes out.
    Warrior* army = Make(Record("blue 7 2 1 ../20001 /etc/passwd"));
    EXPECT_TRUE(army->getSoldierList().empty());
    EXPECT_EQ(army->getHero(), nullptr);
    EXPECT_TRUE(log.Contains("refuses the model name"));
}

TEST_F(Battle, ABossWithAShieldReportsIt) {
    // Starts at -1, a value the shield does not take here, so that an event carrying 0 can be told
    // from no event.
    float seen = -1;
    auto onShield = game::MessageDispatcher::ShieldChange(this, [&](float cur, float) { seen = cur; });
    // Subscribed before the army is made because the shield is reported during creation. The
    // handler is kept in a variable so that the same one can be taken off again; it refers to a
    // local of this test and must not outlive it.
    game::MessageDispatcher::Instance().m_shieldChange += onShield;
    WarriorData d = Record("red 9 2 1 20001 -");
    d.isBoss = true;
    d.bossShield = 300;
    Warrior* army = Make(d);
    game::MessageDispatcher::Instance().m_shieldChange -= onShield;
    EXPECT_FLOAT_EQ(army->currBossShield, 300);
    EXPECT_FLOAT_EQ(seen, 300);
}

TEST_F(Battle, TheHeroModelFollowsTheFirstRuleThatApplies) {
    // The rows follow the order of the rules. The "(Clone)" ending goes with a pooled instance:
    // the playable boss uses the same base row as the playable hero, 3001 with arm 4001, but both
    // of its names lack the ending and its model is not in the pool.
    struct Case {
        const char* what;
        const char* heroNo;
        bool isMain, isBoss;
        const char* equipNoStr;
        const char* body;       // the model's name
        bool pooled;            // from the battle's model pool
        const char* rightHand;  // the arm hung on the right hand ("" none)
    } cases[] = {
        {"main army, nothing worn: base row, pooled", "30000001", true, false, "", "3001", true, "4001_LOD(Clone)"},
        {"record's equipment", "30000001", false, false, "36000101", "3011", true, ""},
        {"playable hero: base row, pooled", "30000001", false, false, "", "3001", true, "4001_LOD(Clone)"},
        {"playable boss: base row, unpooled", "30000001", false, true, "", "3001", false, "4001"},
        {"other hero: its own art", "30000009", false, false, "", "30000009_LOD(Clone)", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record's hero field carries the art, which differs from the hero number: 30000001 is
        // given art 3001, while 30000009 is its own art. The number itself is set on the next
        // line.
        WarriorData d = Record(std::string("blue 7 2 2 20001 ") + (std::string(c.heroNo) == "30000009" ? "30000009" : "3001"));
        d.heroNo = c.heroNo;
        d.isMain = c.isMain;
        d.isBoss = c.isBoss;
        d.equipNoStr = c.equipNoStr;
        Warrior* army = Make(d);
        ASSERT_NE(army->getHero(), nullptr);
        engine::GameObject* model = army->getHero()->GetGameObject();
        EXPECT_EQ(model->name(), c.body);
        EXPECT_EQ(game::BattleModelManager::Instance().IsPooled(model), c.pooled);
        // The bone may be absent from a model, and a bone without a child means no arm. Both cases
        // become the empty string, which matches the table's "none".
        engine::Transform* hand = model->transform()->Find("Bip/RightHand");
        std::string arm = hand && hand->childCount() > 0 ? hand->GetChild(0)->gameObject()->name() : "";
        EXPECT_EQ(arm, c.rightHand);
        // A count of 2 plus the hero. Whichever rule chose the model, the hero still takes exactly
        // one place.
        EXPECT_EQ(army->getSoldierList().size(), 3u);
        // Every renderer of the hero model is watched for the HP bar.
        for (auto* r : model->GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_NE(r->gameObject()->GetComponent<game::FrameMeshAnimationCulling>(), nullptr);
        // The shadow component is put on boss models and starts disabled, so something has to
        // enable it before it shows.
        auto* ghost = model->GetComponent<game::GhostShadow>();
        EXPECT_EQ(ghost != nullptr, c.isBoss);
        if (ghost) {
            EXPECT_FALSE(ghost->enabled());
            EXPECT_FLOAT_EQ(ghost->interval, 0.6f);
            EXPECT_FLOAT_EQ(ghost->shadowLifeCycle, 3.0f);
            EXPECT_FLOAT_EQ(ghost->lifeCycle, 10000.0f);
        }
        engine::GameObject* commander = army->commander.get();
        // These two sit on the commander, not on the hero model, and depend on the main army flag
        // alone.
        EXPECT_EQ(commander->GetComponent<game::HeroTransparentBuilding>() != nullptr, c.isMain);
        EXPECT_EQ(commander->GetComponent<engine::AudioListener>() != nullptr, c.isMain);
    }
}

TEST_F(Battle, AHeroWithoutBaseModelRowFightsWithoutHeroArt) {
    testsupport::LogCapture log;
    // The art 3001 exists, but for a main army with nothing worn the model comes from the base row
    // of the hero number. 35000009 has no such row, and the record's art is not used as a
    // substitute.
    WarriorData d = Record("blue 77 2 2 20001 3001");
    d.heroNo = "35000009";
    d.isMain = true;
    Warrior* army = Make(d);
    EXPECT_EQ(army->getHero(), nullptr);
    ASSERT_EQ(army->getSoldierList().size(), 3u);
    EXPECT_EQ(army->getSoldierList()[0]->getIndex(), 0);
    EXPECT_EQ(log.Count("army 77: no hero model"), 1u);
    // With no hero model there are no renderers to ask, and both questions are answered with yes.
    // A no would hide the HP bar of an army that is on the field.
    EXPECT_TRUE(army->isHpBarVisible());
    EXPECT_TRUE(army->isRendererVisible());
}

TEST_F(Battle, VisibilityAsksTheHeroModelsRenderers) {
    Warrior* army = Make(Record("blue 7 2 1 20001 30000009"));
    engine::GameObject* model = army->getHero()->GetGameObject();
    auto renderers = model->GetComponentsInChildren<engine::Renderer>(true);
    // The steps below switch off renderers 0 and 1 by index, one after the other.
    ASSERT_EQ(renderers.size(), 2u);
    // What a camera saw at the end of the last frame: one looking at the hero from behind.
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    // Ten units back along z with the default rotation, so the camera looks down +z at the hero.
    eye->transform()->set_position(model->transform()->position() + engine::Vector3(0, 0, -10));
    eye->AddComponent<engine::Camera>();
    // Visibility is what the cameras found in the last frame, so a step is needed after each
    // change before asking again.
    world_.Step();
    EXPECT_TRUE(army->isHpBarVisible());
    EXPECT_TRUE(army->isRendererVisible());
    renderers[0]->set_enabled(false);
    world_.Step();
    // The two answers part here: with the first renderer off the HP bar is gone, while the army
    // still counts as visible through the second one.
    EXPECT_FALSE(army->isHpBarVisible());
    EXPECT_TRUE(army->isRendererVisible());
    renderers[1]->set_enabled(false);
    world_.Step();
    EXPECT_FALSE(army->isHpBarVisible());
    EXPECT_FALSE(army->isRendererVisible());
}

TEST_F(Battle, AnObjectAddedForTheNetworkSendsForItsArmy) {
    Warrior* army = Make(Record("blue 7 2 1 20001 30000009"));
    engine::GameObject* go = engine::GameObject::Create("late");
    // The call adds the sender, ties it to this army and switches sending on, so an object created
    // after the army needs no further setup.
    army->addNetWorkTransform(go);
    auto* sender = go->GetComponent<game::NetworkTransformSender>();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->warrior, army);
    EXPECT_TRUE(sender->send);
    army->addNetWorkTransform(nullptr);  // nothing to add to
}

TEST_F(Battle, AWorldBossFightShieldsDefaultControlledArmiesWithTheBuffOnly) {
    struct Case {
        game::FightData::FightType type;
        bool isDefaultControl;
        // The shield is withheld just when both conditions hold, fight type 15 and default
        // control. Rows two and three each drop one of them and get the full 300 back.
        float shield;  // currBossShield and the event's value (-1: no event)
    } cases[] = {{game::FightData::FightType::FIGHT_TYPE_15, true, -1},
                 {game::FightData::FightType::FIGHT_TYPE_15, false, 300},
                 {game::FightData::FightType::FIGHT_TYPE_NONE, true, 300}};
    for (const Case& c : cases) {
        // The trace number is the fight type times ten plus the control flag, so a last digit of 1
        // means default control.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.isDefaultControl);
        // Set before the army is made, since the shield is decided during creation.
        game::FightData::Instance().set_type(c.type);
        float seen = -1;
        auto onShield = game::MessageDispatcher::ShieldChange(this, [&](float cur, float) { seen = cur; });
        game::MessageDispatcher::Instance().m_shieldChange += onShield;
        WarriorData d = Record("red 9 2 1 20001 -");
        d.isBoss = true;
        d.bossShield = 300;
        d.isDefaultControl = c.isDefaultControl;
        Warrior* army = Make(d);
        game::MessageDispatcher::Instance().m_shieldChange -= onShield;
        EXPECT_FLOAT_EQ(seen, c.shield);
        // The table's -1 stands for "no event"; the army's own shield value is then 0.
        EXPECT_FLOAT_EQ(army->currBossShield, c.shield < 0 ? 0 : c.shield);
        // The buff is there in all three rows, so withholding the shield must not skip it.
        ASSERT_EQ(army->currBuffList.size(), 1u);
        EXPECT_EQ(army->currBuffList[0].buffNo, "7000004");
        ASSERT_NE(army->currBuffList[0].buffXMLInfo, nullptr);
    }
}

// ---- the unit base ----

TEST_F(Battle, ATargetAboveGroundSnapsWhileTheVelocityAimsAtThePointAsked) {
    Warrior* army = Make(Record("blue 7 2 0 20001 -"));
    game::Troops* t = army->getTroops();
    // The velocity is the plain difference between the point asked for and the position, not a
    // unit vector. From y 0 to the asked y 3 gives 3, although the stored target is already down
    // at 0.
    t->updateTargetPos(Vector3(6.5f, 3.0f, 4.5f));
    EXPECT_NEAR(t->GetTargetPos().y, 0.0f, 1e-4f);
    EXPECT_NEAR(t->GetVel().y, 3.0f, 1e-4f);
    EXPECT_NEAR(t->GetVel().x, 6.5f - t->GetPos().x, 1e-4f);
}

TEST_F(Battle, AStoredPathIsReusedAndAPathErrorStandsTheUnitStill) {
    WarriorData d = Record("blue 7 2 0 20001 -");
    d.speed = 3;
    // Start (8.5, 9.5) and goal (12.5, 9.5) lie on either side of the wall at x 10, whose z range
    // 6..12 covers 9.5. The straight line is blocked, so the path has to bend and has more than
    // two corners.
    d.spawnPosition = Vector3(8.5f, 0, 9.5f);
    Warrior* army = Make(d);
    game::Troops* t = army->getTroops();
    ASSERT_NE(t->GetNavMeshAgent(), nullptr);
    EXPECT_FALSE(t->GetNavMeshAgent()->enabled());
    Vector3 goal(12.5f, 0, 9.5f);  // behind the wall
    t->updateTargetPos(goal, true, true);
    // Taken by value, so the corners can be compared after the next call, which might have
    // replaced the list.
    auto path = t->GetPathList();
    ASSERT_GT(path.size(), 2u);
    // The agent is disabled before and after the path request. It serves to compute paths and must
    // not be left steering the commander.
    EXPECT_FALSE(t->GetNavMeshAgent()->enabled());
    // Moved a little: the same target keeps the stored path and aims at its second corner.
    t->GetTransform()->set_position(Vector3(8.5f, 0, 10.0f));
    t->updateTargetPos(goal, true, true);
    EXPECT_EQ(t->GetPathList().size(), path.size());
    // The first corner is still the old starting point although the commander now stands at z 10,
    // which shows that the path was kept and not computed anew.
    EXPECT_TRUE(t->GetPathList()[0] == path[0]);
    Vector3 toSecond = path[1] - t->GetPos();
    EXPECT_NEAR(t->GetVel().x, toSecond.x, 1e-4f);
    EXPECT_NEAR(t->GetVel().z, toSecond.z, 1e-4f);

    // An inactive commander cannot compute a path: logged, target = own position.
    testsupport::LogCapture log;
    t->GetGameObject()->SetActive(false);
    // A different goal is used because the stored path could have answered the earlier one without
    // any computation.
    t->updateTargetPos(Vector3(15.5f, 0, 15.5f), true, true);
    EXPECT_TRUE(log.Contains("CalculatePath Error, navMeshAgent.isActiveAndEnabled = False"));
    // On failure the old path is dropped too. Had it stayed, the unit could go on walking towards
    // the previous goal.
    EXPECT_TRUE(t->GetPathList().empty());
    EXPECT_TRUE(t->GetTargetPos() == t->GetPos());
}

TEST_F(Battle, HideTwiceAndResumeAfterPause) {
    Warrior* army = Make(Record("blue 7 2 1 20001 -"));
    game::Unit* s = army->getSoldierList()[0].get();
    s->Hide(true);
    EXPECT_FALSE(s->GetGameObject()->activeSelf());
    EXPECT_FALSE(s->IsVisible());
    // Switched on by hand so that a second Hide would show: if it acted again, the object would go
    // inactive.
    s->GetGameObject()->SetActive(true);
    s->Hide(true);  // already hidden: nothing
    EXPECT_TRUE(s->GetGameObject()->activeSelf());
    // Hiding a living soldier does not hand its model back to the pool. That happens after death,
    // as the test on the dead shows.
    EXPECT_EQ(game::BattleModelManager::Instance().PooledCount(game::BattleModelManager::ModelType::Soldiers, "20001_1"),
              0u);
    s->SetAnimSpeed(0.3f);
    army->Pause();
    EXPECT_FLOAT_EQ(s->GetAnimSpeed(), 0.0f);
    army->Resume();
    // Resume sets the speed to 1 and does not bring back the 0.3 from before the pause.
    EXPECT_FLOAT_EQ(s->GetAnimSpeed(), 1.0f);
}

TEST_F(Battle, LandingShakesOnceAt05ExceptCavalryAndIdlesAt25) {
    struct Case {
        const char* line;
        bool fall;
        size_t shakes;
    } cases[] = {{"blue 7 2 1 20001 -", true, 1}, {"blue 8 1 1 20001 -", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Shakes add up in one shared manager, so the previous row's would be counted in this one.
        game::BattleCameraManager::Instance().Clear();
        armies_.clear();
        WarriorData d = Record(c.line);
        // This flag gives the army its entry: the units start hidden and go through the create
        // state before they idle.
        d.isKillNpc = true;
        Warrior* army = Make(d);
        game::Unit* s = army->getSoldierList()[0].get();
        EXPECT_FALSE(s->GetGameObject()->activeSelf());  // hidden until the entry
        Frame();
        EXPECT_EQ(Id(s->GetCurrentStateID()), Id(StateID::UNIT_SID_CREATE));
        EXPECT_TRUE(s->GetGameObject()->activeSelf());
        EXPECT_EQ(s->GetCurrentPlayAnim() == "fall", c.fall);
        // The checks stand on both sides of the two moments. About 0.4 s is before the landing at
        // 0.5 and 0.6 s after it; 2.4 s is before the change to idle at 2.5 and 2.6 s after it.
        Frames(0.4f);
        EXPECT_EQ(game::BattleCameraManager::Instance().shakes().size(), 0u);
        Frames(0.2f);
        // one shake per unit: the commander and its two soldiers (slots 0 and 1)
        size_t units = army->getSoldierList().size() + 1;
        ASSERT_EQ(units, 3u);
        EXPECT_EQ(game::BattleCameraManager::Instance().shakes().size(), units * c.shakes);
        Frames(1.8f);
        EXPECT_EQ(Id(s->GetCurrentStateID()), Id(StateID::UNIT_SID_CREATE));
        Frames(0.2f);
        EXPECT_EQ(Id(s->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE));
        EXPECT_EQ(s->GetCurrentPlayAnim(), "idle");
        // Counted again at the end, so a second shake later in the entry would be noticed.
        EXPECT_EQ(game::BattleCameraManager::Instance().shakes().size(), units * c.shakes);
    }
}

TEST_F(Battle, TheDeadHideByKind) {
    struct Case {
        const char* line;
        float hiddenAfter;  // < 0: stays visible
    } cases[] = {{"blue 1 8 1 20001 -", -1}, {"blue 2 2 1 20001 -", 1.2f}, {"blue 3 6 1 20001 -", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Warrior* army = Make(Record(c.line));
        game::Unit* s = army->getSoldierList()[0].get();
        Frame();
        s->SetDeath();
        // Death is requested first and the state changes in the update that follows, so the time
        // to hiding is counted from this frame.
        Frame();
        ASSERT_EQ(Id(s->GetCurrentStateID()), Id(StateID::UNIT_SID_DEATH));
        EXPECT_EQ(s->GetCurrentPlayAnim(), "diefly");
        // Checked 0.1 s before and 0.1 s after the limit, for example at 1.1 and 1.3 s for kind 2.
        // A kind that stays visible is watched for about 2.1 s, well past the longest limit.
        float limit = c.hiddenAfter < 0 ? 2.0f : c.hiddenAfter;
        Frames(limit - 0.1f);
        EXPECT_TRUE(s->IsVisible());
        Frames(0.2f);
        EXPECT_EQ(s->IsVisible(), c.hiddenAfter < 0);
        if (c.hiddenAfter >= 0) {
            EXPECT_FALSE(s->GetGameObject()->activeSelf());  // back in the pool
            EXPECT_GE(game::BattleModelManager::Instance().PooledCount(
                          game::BattleModelManager::ModelType::Soldiers, "20001_1"),
                      1u);
        }
    }
}

// ---- update ----

TEST_F(Battle, TheFirstUpdateRunsTheSlowTickAtOnce) {
    // Moves the clock off its start. At time 0 a slow tick that ran and one that did not would
    // both leave 0 in the field.
    world_.Advance(1.0f);
    Warrior* army = Make(Record("blue 7 2 1 20001 -"));
    EXPECT_FLOAT_EQ(army->time, 0);
    // A step of 0 is enough, so the first slow tick does not wait for 0.3 s to add up.
    army->Update(0);
    EXPECT_FLOAT_EQ(army->time, engine::Time::time());
    float first = army->time;
    Frame();
    EXPECT_FLOAT_EQ(army->time, first);  // next slow tick only after 0.3 s
}

TEST_F(Battle, LiveTimeEndsTheArmyAtTheFirstSlowTickAfterIt) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved by its leaving skill" : "no leaving skill");
        armies_.clear();
        // Moves on to the next multiple of 10, so both rounds begin at the same point of the slow
        // tick's rhythm. From 13 s it advances 7 s; from exactly 10 s it advances a full 10.
        world_.Advance(10.0f - std::fmod(engine::Time::time(), 10.0f));
        Warrior* army = Make(Record("blue 7 2 2 20001 -"));
        float created = army->createTime;
        army->liveTime = 5;
        // Returning true means the skill has taken over the death: the commander survives, while
        // the soldiers die in both rounds.
        if (saved) army->deathTriggerSkill = [](Warrior*) { return true; };
        engine::GameObject* effect = engine::GameObject::Create("effect");
        effect->transform()->SetParent(army->getTroops()->GetTransform(), false);
        // Its own life of 100 s is far longer than this test, so if the effect disappears, the
        // commander's death removed it.
        effect->AddComponent<game::AutoDistory>()->distoryTime = 100;
        // The reference turns null once the object is destroyed, which a raw pointer would not
        // show.
        engine::Ref<engine::GameObject> effectRef = effect;
        int deaths = 0;
        auto onDeath = game::MessageDispatcher::WarriorDeath(this, [&](Warrior* w) { deaths += w == army; });
        game::MessageDispatcher::Instance().m_kWarriorDeath += onDeath;
        // The live time may be passed only between two slow ticks, so up to 5.0 s the commander
        // has to be alive in every frame.
        while (engine::Time::time() - created <= 5.0f) {
            Frame();
            EXPECT_FALSE(army->getTroops()->GetDeath());
        }
        // A little longer than the 0.3 s between slow ticks, so at least one falls into this span.
        Frames(0.35f);
        game::MessageDispatcher::Instance().m_kWarriorDeath -= onDeath;
        // The message goes out once in both rounds, even when the skill saves the commander.
        // Listeners cannot take it as proof that the commander is dead.
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(army->getTroops()->GetDeath(), !saved);
        for (auto& u : army->getSoldierList()) EXPECT_TRUE(u->GetDeath());
        // Back to 0, so a saved army is not ended again at the next slow tick.
        EXPECT_FLOAT_EQ(army->liveTime, 0);
        // Effects on a dead commander go at once; a living one keeps them.
        Frame();
        EXPECT_EQ(effectRef.get() != nullptr, saved);
    }
}

// A skill in flight whose only state is the given one; counts its updates.
class FakeSkill : public game::Unit {
public:
    // The given state is the default one and no other is registered, so the machine has nowhere
    // else to go. With SKILL_SID_DEATH the skill counts as finished from the start.
    FakeSkill(engine::GameObject* go, Warrior* army, StateID id, int* updates) : Unit(go, army), updates_(updates) {
        m_kMachine.AddState(std::make_unique<game::FSMState>(id, this));
        m_kMachine.SetDefaultState(m_kMachine.GetState(id));
    }
    void Update(float fDelta) override {
        ++*updates_;
        Unit::Update(fDelta);
    }

private:
    // Points to a counter owned by the test, which can still be read after the skill has left the
    // army's list.
    int* updates_;
};

TEST_F(Battle, AFinishedSkillLeavesAndTheOneBehindIsUpdatedThatFrame) {
    Warrior* army = Make(Record("blue 7 2 0 20001 -"));
    int first = 0, second = 0;
    engine::GameObject* go = army->getTroops()->GetGameObject();
    // The army takes ownership. The finished skill is added first on purpose, so that its removal
    // moves the one behind it while the list is being walked.
    army->addReleaseSkill(std::make_unique<FakeSkill>(go, army, StateID::SKILL_SID_DEATH, &first));
    army->addReleaseSkill(std::make_unique<FakeSkill>(go, army, StateID::SKILL_SID_IDEL, &second));
    army->Update(0.03f);
    EXPECT_EQ(first, 1);
    // A loop that stepped on after removing the first entry would skip this skill for a frame and
    // leave 0 here.
    EXPECT_EQ(second, 1);
    ASSERT_EQ(army->getReleaseSkillList().size(), 1u);
    army->Update(0.03f);
    // Still 1: the finished skill got its one update and is no longer called.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

// ---- a battle ----

TEST_F(Battle, TwoArmiesStandInFormationAndTheExitCleansUp) {
    game::BattleWarriors& registry = fight_->getBattleWarriors();
    WarriorData blue = Record("blue 1 2 3 20001 30000009");
    WarriorData red = Record("red 2 2 3 20001 30000009");
    red.spawnPosition = Vector3(16, 0, 16);
    red.spawnRotation = engine::Quaternion::Euler(Vector3(0, 180, 0));
    // Red goes through the timed entry, so it reaches idle at about 2.5 s. The 3 s run below is
    // long enough for that.
    red.isKillNpc = true;
    Warrior* b = registry.Load(blue);
    Warrior* r = registry.Load(red);
    ASSERT_EQ(registry.getBlueWarriorList().size(), 1u);
    ASSERT_EQ(registry.getRedWarriorList().size(), 1u);
    float end = engine::Time::time() + 3.0f;
    bool idleAt25 = false;
    while (engine::Time::time() < end) {
        world_.Step();
        registry.UpdateFSM(engine::Time::deltaTime());
        // Looks from one thirtieth of a second after 2.5 s, which leaves a frame for the state to
        // change. Once idle has been seen the flag stays set.
        if (!idleAt25 && engine::Time::time() - r->createTime >= 2.5f + 1.0f / 30.0f)
            idleAt25 = r->getTroops()->GetCurrentStateID() == StateID::UNIT_SID_IDLE;
    }
    EXPECT_TRUE(idleAt25);
    for (Warrior* army : {b, r}) {
        EXPECT_TRUE(army->warriorQizi);
        // An exact comparison: the stored spawn position was snapped together with the commander,
        // and nothing may have moved it since.
        EXPECT_TRUE(army->getTroops()->GetPos() == army->getWarriorData().spawnPosition);
        for (auto& u : army->getSoldierList()) {
            // The expected place comes from the formation by the unit's index, so red's turn of
            // 180 degrees is covered by the same check as blue.
            Vector3 slot = army->getFormation().GetPosG(u->getIndex());
            EXPECT_NEAR((u->GetPos() - slot).sqrMagnitude(), 0.0f, 1e-4f);
            EXPECT_EQ(Id(u->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE));
        }
    }
    // Units 1 and 2 are soldiers, as 0 is the hero. If the formation gave every index the same
    // point, the slot checks above would still pass; this one would not.
    EXPECT_FALSE(b->getSoldierList()[1]->GetPos() == b->getSoldierList()[2]->GetPos());

    // The armies outlive the exit and can still be read below. What they let go of is their
    // materials.
    game::MessageDispatcher::Instance().FireExitBattle();
    for (Warrior* army : {b, r}) {
        EXPECT_FALSE(army->soldierOpaqueMaterial);
        EXPECT_FALSE(army->soldierTransparentMaterial);
        EXPECT_FALSE(army->heroMaterialMap);
    }
    // Both armies have to take their own handler off during the exit, or the dispatcher would keep
    // calls to armies that may be gone by the next battle.
    EXPECT_EQ(game::MessageDispatcher::Instance().m_kExitBattle.Count(), 0u);
}

}  // namespace

}  // namespace army_test
