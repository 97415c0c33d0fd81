// The skill bar on the player's road into a stage: the start request of stage 10101 goes to the
// game server, its into-fight reply (bytes as the server writes them) loads the stage's battle
// scene "fb_001", the battle builds the player's army from the reply and the panel puts it on the
// bar; then the attack and a skill button are tapped as a finger does, the army attacks, takes
// the skill as its order, and the button counts down to its ready effect once the skill goes off.
#include <chrono>
#include <memory>
#include <string>

#include "../flow/BattleSceneFixture.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/hud/FightPanel.h"
#include "battle/hud/SkillBar.h"
#include "battle/units/Troops.h"
#include "uibase/NetDelayMgr.h"
#include "core/TimerManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Application.h"
#include "platform/kits/SpawnPool.h"
#include "tables/XmlFile.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "peers/GamePeer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/PveWire.h"
#include "protocol/pve/PVEMsgReceiver.h"
#include "protocol/pve/PVEMsgSender.h"
#include "support/PeerLink.h"
#include "tables/BattleRows.h"

namespace skill_bar_road_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::FightPanel;
using pvetest::Wire;

constexpr int32_t kRoleId = 7;
constexpr int32_t kSweep = 31000101;  // bundled skill: 8 s cool-down, no charge, icon "skill_icon_1"
constexpr const char* kBtn = "UI Root/Camera/FightPanel/AnchorBottomRight/Offset/SkillBtn/";

std::string Btn(int n) { return kBtn + ("skill_" + std::to_string(n) + "/skill_" + std::to_string(n)); }

// IntoFightResp of stage 10101 in wire order: the player's side with its main army (hero
// 35000001, spearmen, the sweep on button 1), an empty enemy side (the monsters come from the
// stage's waves), no drops. With `ad` 0 the army never strikes on its own.
pvetest::Bytes IntoFightBody(int32_t ad = 0) {
    Wire w;
    w.i32(1).i64(9000000002LL).str("map1").i32(1).str("1,1,10101");
    w.i32(2);  // sizeNum
    w.i32(0).i64(880001).str("Hero").f32(1).f32(1).f32(1).f32(1).i32(1);  // side 1, one army
    w.i64(101).u8(0).u8(1).i32(35000001).u8(1).u8(1).i16(30).u8(3).u8(2);  // id .. eMiliType 2
    w.i32(0).i32(100).i32(100).i32(100);                                   // nAdvLevel, force, wit, troops
    w.i32(5000).i32(5000).i32(100);                                        // hp, currHp, attack
    w.f32(0).i32(0).f32(0).f32(0).f32(0).f32(0).f32(0);                    // attackAvo .. skillCritAvo
    w.i32(0).i32(0).f32(0).f32(0).f32(3);                                  // ignor*, miss, hit, moveSpeed
    w.f32(0).f32(0).f32(0).f32(1);                                         // cutCD 0, hpBack, cureUp, attackSpeed
    w.i32(10).i32(10).i32(2).i32(0).i32(0).f32(9).i32(0);                  // defs, attackRange .. bulletSpeed
    w.i32(ad).i32(0).i32(0).i32(100).f32(0).i32(0).f32(0);                 // ad .. immunityDamage
    w.i16(1).i32(1);                                                       // soldierLevel, skillNum
    w.i32(1).i64(101).i32(kSweep).i16(1).i32(0).u8(0);                     // index 1, hero 101, lv 1
    w.str("");                                                             // equipNoStr
    w.i32(0);                                                              // no bonus lines
    w.i32(1).i64(0).str("").f32(0).f32(0).f32(0).f32(0).i32(0).i32(0);     // side 2: nothing
    w.i32(0);                                                              // dropCount
    return w.b;
}

// The client as shipped: the first scene's kept receivers (pumping the replies each frame) and timers.
class SkillBarRoad : public ShippedBattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        game::LoadDataFormXML& t = game::LoadDataFormXML::Instance();
        for (bool loaded : {t.LoadFixedTextConfig(), t.LoadTextConfig(), t.LoadSkillUpConfig(), t.LoadHeroInfo(),
                            t.LoadPassChallenge(), t.LoadArmsDifference(), t.LoadNewNpcInfo(), t.LoadMonsterInfo()})
            ASSERT_TRUE(loaded);
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        ASSERT_TRUE(world_.booted());
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        BattleScene::TearDown();
    }
    static game::SkillBar* Bar() { return FightPanel::Instance() ? FightPanel::Instance()->getSkillBar() : nullptr; }
    bool Active(int n, const char* child) {
        engine::GameObject* go = world_.FindAny(Btn(n) + "/" + child);
        return go && go->activeSelf();
    }
};

TEST_F(SkillBarRoad, TheStagesArmyAttacksReleasesItsSkillAndTheButtonCountsDownToReady) {
    peers::GamePeer server;
    ASSERT_TRUE(game::testing::ConnectToPeer(game::Client::GameSocket(), server.port(), [&] { world_.Step(); }));
    ASSERT_TRUE(server.WaitForClient(5s));
    ASSERT_TRUE(game::PVEMsgSender::StartPassReq(1, 1, "1,1,10101", {}));
    ASSERT_TRUE(server.WaitFor(1, 5s, 0xAA01));
    server.SendRaw(pvetest::ServerFrame(0xAA07, IntoFightBody()));

    // The reply loads the stage's scene; the battle puts the player's army on the bar.
    ASSERT_TRUE(game::testing::RunFramesUntil(
        [] {
            return FightMain::s_instance() && Bar() && Bar()->button(1) &&
                   Bar()->button(1)->GetComponent<game::SkillBarInfo>() != nullptr;
        },
        [&] { world_.Step(); }, 10.0f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "fb_001");
    Warrior* main = FightMain::s_instance()->getBattleWarriors().get_SelectedWarrior();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getWarriorData().armyId, "101");
    EXPECT_EQ(world_.FindAny(Btn(0) + "/skill")->GetComponent<widgets::UITexture>()->mainTexture(), "53100020");
    EXPECT_FALSE(Active(1, "conditionLabel"));
    world_.Step();

    // The attack button: the army attacks its target.
    game::Troops* hero = main->getTroops();
    ASSERT_NE(hero, nullptr);
    hero->isAttackCommand = false;
    ASSERT_TRUE(world_.Tap(Btn(0)));
    EXPECT_TRUE(hero->isAttackCommand);

    // The skill button: the sweep becomes the army's order on the lift of the finger.
    ASSERT_TRUE(world_.Tap(Btn(1)));
    ASSERT_NE(main->currentSkill, nullptr);
    EXPECT_EQ(main->currentSkill->skillNo, kSweep);
    EXPECT_TRUE(hero->isSkillPowerEnd);

    // The skill goes off: the hero's release state raises the release event, and the button
    // counts its 8 s down.
    for (int i = 0; i < 600 && !Bar()->cooling(1)->isCooling(); ++i) world_.Step();
    ASSERT_TRUE(Bar()->cooling(1)->isCooling());
    EXPECT_TRUE(Active(1, "Label"));
    world_.Advance(5.7f - world_.frameTime() / 2);
    EXPECT_EQ(world_.LabelText(Btn(1) + "/Label"), "3");
    // The battle's picture shows the cover over the part still cooling: 2.3 s of 8 sweep 103.5
    // degrees clockwise from twelve o'clock, so of the button's quarters the top-right one is
    // covered and the two on the left are open (the picture without the cover shows them alike).
    {
        const std::string cooling = Btn(1) + "/cooling";
        auto* cover = world_.FindAny(cooling)->GetComponent<widgets::UISprite>();
        ASSERT_NEAR(cover->fillAmount(), 2.3f / 8, 0.01f);
        const engine::Rect r = world_.ScreenRect(cooling);
        const auto covered = world_.Render();
        const float alpha = cover->alpha();
        cover->set_alpha(0);
        const auto open = world_.Render();
        cover->set_alpha(alpha);
        ASSERT_TRUE(covered && open);
        auto at = [&r](const engine::PixelImage& img, float fx, float fy) {
            return img.At(static_cast<int>(r.x + fx * r.width), img.height() - 1 - static_cast<int>(r.y + fy * r.height));
        };
        EXPECT_NE(at(*covered, 0.75f, 0.75f), at(*open, 0.75f, 0.75f)) << "top-right quarter";
        EXPECT_EQ(at(*covered, 0.25f, 0.75f), at(*open, 0.25f, 0.75f)) << "top-left quarter";
        EXPECT_EQ(at(*covered, 0.25f, 0.25f), at(*open, 0.25f, 0.25f)) << "bottom-left quarter";
    }
    main->currentSkill.reset();
    ASSERT_TRUE(world_.Tap(Btn(1)));  // still cooling: no order
    EXPECT_EQ(main->currentSkill, nullptr);
    world_.Advance(2.5f);
    EXPECT_FALSE(Bar()->cooling(1)->isCooling());
    EXPECT_FALSE(Active(1, "Label"));
    EXPECT_FLOAT_EQ(world_.FindAny(Btn(1) + "/cooling")->GetComponent<widgets::UISprite>()->fillAmount(), 0.0f);
    ASSERT_TRUE(Active(1, "effect_UI_shuaxin"));
    // Ready again: the next tap gives the order.
    ASSERT_TRUE(world_.Tap(Btn(1)));
    ASSERT_NE(main->currentSkill, nullptr);
    EXPECT_EQ(main->currentSkill->skillNo, kSweep);
}

// The battle panel on the same road: the into-fight reply loads "fb_001" with "FightPanel"
// open; the stage's first wave comes and the hero fights it (on its own, the attack button
// pressed now and then) while the test reads the clock, the bars over the armies, the hit
// numbers and the kill banner; then the auto button is tapped through its three labels and the
// pause button stops the fight under its menu.
// The stage's own flow as the running client has it: the playing flag, the monsters' tables.
class HudRoad : public SkillBarRoad {
protected:
    void SetUp() override {
        SkillBarRoad::SetUp();
        LoadFightTables();
        game::LoadDataFormXML& t = game::LoadDataFormXML::Instance();
        for (bool loaded : {t.LoadNpcPower(), t.LoadStoryConfig(), t.LoadPropInfoConfig(), t.LoadEquipInfoConfig(),
                            t.LoadMagicConfig()})
            ASSERT_TRUE(loaded);
        engine::Application::set_isPlaying(true);
    }
    void TearDown() override {
        engine::Time::set_timeScale(1);
        engine::Application::set_isPlaying(false);
        SkillBarRoad::TearDown();
    }
};

TEST_F(HudRoad, TheHudFollowsTheStageFightItsAutoButtonAndItsPause) {
    peers::GamePeer server;
    ASSERT_TRUE(game::testing::ConnectToPeer(game::Client::GameSocket(), server.port(), [&] { world_.Step(); }));
    ASSERT_TRUE(server.WaitForClient(5s));
    ASSERT_TRUE(game::PVEMsgSender::StartPassReq(1, 1, "1,1,10101", {}));
    ASSERT_TRUE(server.WaitFor(1, 5s, 0xAA01));
    server.SendRaw(pvetest::ServerFrame(0xAA07, IntoFightBody(200)));
    ASSERT_TRUE(game::testing::RunFramesUntil([] { return FightMain::s_instance() && FightPanel::Instance(); },
                                              [&] { world_.Step(); }, 10.0f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "fb_001");
    EXPECT_TRUE(PanelOpen("FightPanel"));
    game::NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 10));
    FightPanel* panel = FightPanel::Instance();
    game::BattleWarriors& armies = FightMain::s_instance()->getBattleWarriors();
    Warrior* main = armies.get_SelectedWarrior();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->getTroops(), nullptr);
    main->getTroops()->set_Auto(true);  // the hero fights on its own

    // The first wave stands; every army has its bar.
    Warrior* monster = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            for (Warrior* w : armies.getRedWarriorList())
                if (w && w->getTroops()) monster = w;
            return monster != nullptr;
        },
        20.0f));
    world_.Step(2);
    const FightPanel::WarriorHPBar* bar = panel->GetHpBar(monster);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->m_kObj);

    // The clock counts down as "mm:ss".
    const std::string clock = "UI Root/Camera/FightPanel/AnchorTop/FightTime/label";
    std::string before = world_.LabelText(clock);
    world_.Advance(1.1f);
    std::string after = world_.LabelText(clock);
    ASSERT_EQ(after.size(), 5u) << after;
    EXPECT_EQ(after[2], ':');
    EXPECT_NE(before, after);

    // The fight: hit numbers over the monsters, the bar following its army, the kill banner.
    engine::Vector3 barAt = bar->m_kObj->transform()->localPosition();
    const engine::Vector3 monsterAt0 = monster->getTroops()->GetTransform()->position();
    auto where = [&] {
        game::Troops* t = monster->getTroops();
        return t && t->GetTransform() ? t->GetTransform()->position() : monsterAt0;
    };
    engine::Vector3 monsterAt = where();
    bool hitShown = false, bannerShown = false, barMoved = false;
    const std::string banner = "UI Root/Camera/FightPanel/AnchorTopLeft/KillTips/KillTip";
    // The battle camera is the main camera (its prefab tags it), which the hit numbers are placed
    // with: the stage scene brings no camera of its own.
    ASSERT_NE(engine::Camera::main(), nullptr);
    // The player presses the attack button now and then, as a finger would.
    float lastPress = -1;
    ASSERT_TRUE(Until(
        [&] {
            if (engine::Time::time() - lastPress > 0.5f) {
                lastPress = engine::Time::time();
                world_.Tap(Btn(0));
            }
            for (int i = 1; i <= 5; ++i) {
                std::string n = "HpTipLabel_" + std::to_string(i);
                kits::SpawnPool* hits = kits::PoolTable::Find(n);
                if (hits && hits->GetPrefabPool(n) && hits->GetPrefabPool(n)->spawnedCount() > 0) hitShown = true;
            }
            if (engine::GameObject* b = world_.FindAny(banner); b && b->activeInHierarchy()) bannerShown = true;
            if (bar->m_kObj && where() != monsterAt &&
                bar->m_kObj->transform()->localPosition() != barAt)
                barMoved = true;
            return hitShown && bannerShown;
        },
        60.0f))
        << "hit numbers " << hitShown << ", banner " << bannerShown;
    EXPECT_TRUE(barMoved) << "the bar follows its army as it moves";
    EXPECT_FALSE(world_.LabelText(banner + "/KillTip/Count").empty());

    // Auto: three taps walk the three labels back to manual.
    const std::string autoBtn = "UI Root/Camera/FightPanel/AnchorTopRight/FuncBtn/BtnAuto";
    game::XmlFile& text = game::XmlFile::Instance();
    for (const char* key : {"Fight_7", "Fight_14", "Fight_6"}) {
        ASSERT_TRUE(world_.Tap(autoBtn));
        EXPECT_EQ(world_.LabelText(autoBtn + "/Label"), text.GetFixedText(key)) << key;
    }

    // Pause: the menu opens and time stands.
    ASSERT_TRUE(world_.Tap("UI Root/Camera/FightPanel/AnchorTopRight/FuncBtn/BtnStop"));
    EXPECT_TRUE(PanelOpen("GameControlPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    float t = engine::Time::time();
    std::string stopped = world_.LabelText(clock);
    world_.Step(30);
    EXPECT_EQ(engine::Time::time(), t);
    EXPECT_EQ(world_.LabelText(clock), stopped);
    engine::Time::set_timeScale(1);
}

}  // namespace

}  // namespace skill_bar_road_test
