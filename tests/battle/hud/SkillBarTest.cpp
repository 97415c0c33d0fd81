// The skill bar of the battle panel on "TestBattle": the main army put on it as the panel does,
// then presses and releases on its buttons as a finger gives them, the orders the army receives,
// the requests the fight server receives in a real-time battle, and the cool-down displays.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../flow/BattleSceneFixture.h"
#include "battle/hud/FightPanel.h"
#include "battle/hud/SkillBar.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/kits/TouchGestures.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "net/records/FightServerRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "support/PeerLink.h"
#include "tables/BattleRows.h"

namespace skill_bar_test {

namespace {

using namespace battletest;
using engine::GameObject;
using engine::Vector3;
using game::FightPanel;
using game::MessageDispatcher;
using game::SkillBar;
using game::WarriorSkill;

constexpr const char* kBtn = "UI Root/Camera/FightPanel/AnchorBottomRight/Offset/SkillBtn/";

std::string Btn(int n) { return kBtn + ("skill_" + std::to_string(n) + "/skill_" + std::to_string(n)); }

// Skill rows of the test: a plain skill, a charge skill, a targeted one, one released under
// control, the big skill and a helper.
struct Rows {
    game::CSVSkillInfo plain, charge, targeted, free, big, helper;
    Rows() {
        plain.no = 31000101, plain.skillIcon = "skill_icon_1";
        charge.no = 31000102, charge.skillIcon = "skill_icon_1", charge.powerTime = 2;
        targeted.no = 31000103, targeted.skillIcon = "skill_icon_1", targeted.needObject = 1, targeted.distance = 3;
        free.no = 31000104, free.skillIcon = "skill_icon_1", free.ignoreControlRelease = true;
        big.no = 31000105, big.skillIcon = "skill_icon_1", big.cd = 10;
        helper.no = 31000106, helper.skillIcon = "skill_icon_1", helper.cd = 10;
    }
};

std::shared_ptr<WarriorSkill> Skill(const game::CSVSkillInfo& row, uint8_t index, float cd = 0) {
    auto s = std::make_shared<WarriorSkill>();
    s->armyId = "7";
    s->skillNo = row.no;
    s->index = index;
    s->cd = cd;
    s->csvSkillInfo = &row;
    return s;
}

class SkillBarTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadFixedTextConfig());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadTextConfig());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadSkillUpConfig());
    }
    void TearDown() override {
        engine::Time::set_timeScale(1);
        BattleScene::TearDown();
    }
    static SkillBar* Bar() { return FightPanel::Instance()->getSkillBar(); }
    // The main army 7 with the test skills on buttons 1 (plain), 2 (charge), 3 (targeted),
    // 4 (big) and 6 (released under control), the enemy 8 as its target at `enemyAt`.
    Warrior* MainArmy(Vector3 enemyAt = Vector3(6, 0, 4)) {
        WarriorData d = WarriorData::Parse("blue 7 2 1 20001 -");
        d.isMain = true;
        d.hp = d.curHp = 100;
        d.warriorSkillList->push_back(Skill(rows.plain, 1, 5));
        d.warriorSkillList->push_back(Skill(rows.charge, 2, 5));
        d.warriorSkillList->push_back(Skill(rows.targeted, 3, 5));
        d.warriorSkillList->push_back(Skill(rows.big, 4, 10));
        d.warriorSkillList->push_back(Skill(rows.free, 6, 5));
        auto& reg = FightMain::s_instance()->getBattleWarriors();
        Warrior* main = reg.loadWarriors(d, Vector3(4, 0, 4), engine::Quaternion::identity, false);
        WarriorData e = WarriorData::Parse("red 8 2 1 20001 -");
        e.hp = e.curHp = 100;
        enemy = reg.loadWarriors(e, enemyAt, engine::Quaternion::identity, false);
        main->setTargetAttackWarrior(enemy);
        main->getTroops()->blockTargetAttack = true;  // held: the army's own search keeps it
        return main;
    }
    WarriorSkill* SkillOf(Warrior* w, const game::CSVSkillInfo& row) {
        for (auto& s : *w->getWarriorData().warriorSkillList)
            if (s->skillNo == row.no) return s.get();
        return nullptr;
    }
    std::string Label(int n) { return world_.LabelText(Btn(n) + "/Label"); }
    bool Active(int n, const char* child) {
        GameObject* go = world_.FindAny(Btn(n) + "/" + child);
        return go && go->activeSelf();
    }

    Rows rows;
    Warrior* enemy = nullptr;
};

TEST_F(SkillBarTest, TheMainArmyGoesOnTheButtonsWithItsIconsAndUnlockTexts) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    // Locked buttons show what opens them.
    EXPECT_EQ(world_.LabelText(Btn(1) + "/conditionLabel"), "10级开启");
    EXPECT_EQ(world_.LabelText(Btn(4) + "/conditionLabel"), "40级开启");
    EXPECT_EQ(world_.LabelText(Btn(5) + "/conditionLabel"), "上阵副将开启");
    MainArmy();
    world_.Step();
    struct Case {
        int button;
        const char* skillId;
    } cases[] = {{0, "0"}, {1, "31000101"}, {2, "31000102"}, {4, "31000105"}, {6, "31000104"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* info = Bar()->button(c.button)->GetComponent<game::SkillBarInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->ArmyId, "7");
        EXPECT_EQ(info->SkillId, c.skillId);
        EXPECT_EQ(Bar()->skillNoConvertIdx("7", c.skillId), c.button);
    }
    EXPECT_EQ(Bar()->button(5)->GetComponent<game::SkillBarInfo>(), nullptr);  // no helper yet
    EXPECT_EQ(Bar()->skillNoConvertIdx("7", "031000101"), -1);                   // exact texts only
    EXPECT_FALSE(Active(1, "conditionLabel"));
    // Spearmen attack with their own icon, on the big alpha mask; skills on the small one.
    auto* attackIcon = world_.FindAny(Btn(0) + "/skill")->GetComponent<widgets::UITexture>();
    EXPECT_EQ(attackIcon->mainTexture(), "53100020");
    EXPECT_EQ(SkillBar::CreateSkillIconMaterialWithAlphaChannel(false, false)->shader()->name(),
              "Unlit/Transparent Colored AlphaChannel");
    EXPECT_NE(SkillBar::CreateSkillIconMaterialWithAlphaChannel(true, true),
              SkillBar::CreateSkillIconMaterialWithAlphaChannel(true, true));  // new on every call
}

TEST_F(SkillBarTest, IconNamesReachOnlySkillPicturesAndAMissingOneKeepsThePrefabs) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    for (const char* bad : {"../../Panel/FightPanel", "/etc/passwd", "nothere"}) {
        SCOPED_TRACE(bad);
        log_.Clear();
        rows.plain.skillIcon = bad;
        WarriorData d = WarriorData::Parse("blue 9 2 1 20001 -");
        d.isMain = true;
        d.warriorSkillList->push_back(Skill(rows.plain, 1));
        FightMain::s_instance()->getBattleWarriors().loadWarriors(d, Vector3(4, 0, 4), engine::Quaternion::identity,
                                                                  false);
        EXPECT_EQ(world_.FindAny(Btn(1) + "/skill")->GetComponent<widgets::UITexture>()->mainTexture(),
                  "UI/Texture/Skill/skill_icon_1");  // the prefab's picture
        EXPECT_EQ(log_.Count(std::string("Skill icon not found: Skill/") + bad), 1u);
    }
}

TEST_F(SkillBarTest, LocalPressesAndReleasesGiveTheirOrders) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Warrior* main = MainArmy();
    world_.Step();
    game::Troops* hero = main->getTroops();
    ASSERT_NE(hero, nullptr);

    // The attack button attacks on the press, not on the release.
    ASSERT_TRUE(world_.Press(Btn(0)));
    EXPECT_TRUE(hero->isAttackCommand);
    hero->isAttackCommand = false;
    ASSERT_TRUE(world_.Release(Btn(0)));
    EXPECT_FALSE(hero->isAttackCommand);

    // A plain skill on the release only; a charge skill from the press to the release.
    ASSERT_TRUE(world_.Press(Btn(1)));
    EXPECT_EQ(main->currentSkill, nullptr);
    ASSERT_TRUE(world_.Release(Btn(1)));
    ASSERT_NE(main->currentSkill, nullptr);
    EXPECT_EQ(main->currentSkill->skillNo, rows.plain.no);
    EXPECT_TRUE(hero->isSkillPowerEnd);
    main->currentSkill.reset();
    ASSERT_TRUE(world_.Press(Btn(2)));
    ASSERT_NE(main->currentSkill, nullptr);
    EXPECT_EQ(main->currentSkill->skillNo, rows.charge.no);
    EXPECT_FALSE(hero->isSkillPowerEnd);
    ASSERT_TRUE(world_.Release(Btn(2)));
    EXPECT_TRUE(hero->isSkillPowerEnd);
    main->currentSkill.reset();

    // The released skill cools down and its button gives no order meanwhile.
    MessageDispatcher::Instance().FireReleaseSkill(1, main, SkillOf(main, rows.plain));
    EXPECT_TRUE(Bar()->cooling(1)->isCooling());
    ASSERT_TRUE(world_.Tap(Btn(1)));
    EXPECT_EQ(main->currentSkill, nullptr);

    // A swipe that starts on the attack button takes its press handler away.
    engine::Vector2 at;
    ASSERT_TRUE(world_.CenterOf(Btn(0), at));
    kits::Gesture g;
    g.startPosition = at;
    Bar()->SwipeStart(g);
    ASSERT_TRUE(world_.Press(Btn(0)));
    EXPECT_FALSE(hero->isAttackCommand);
}

TEST_F(SkillBarTest, AHeldAttackButtonOrdersAtMostEveryFifthOfASecond) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Warrior* main = MainArmy();
    world_.Step(10);
    game::Troops* hero = main->getTroops();
    engine::Vector2 at;
    ASSERT_TRUE(world_.CenterOf(Btn(0), at));

    auto hold = [&](engine::Vector2 where, float seconds) {
        std::vector<float> orders;
        world_.PointerDown(where);
        hero->isAttackCommand = false;  // the press itself is counted apart
        for (float t = 0; t < seconds; t += world_.frameTime()) {
            world_.Step();
            if (hero->isAttackCommand) orders.push_back(engine::Time::time());
            hero->isAttackCommand = false;
        }
        world_.PointerUp(where);
        return orders;
    };
    std::vector<float> held = hold(at, 1.5f);
    ASSERT_GE(held.size(), 4u);
    EXPECT_LE(held.size(), 7u);
    for (size_t i = 1; i < held.size(); ++i) EXPECT_GE(held[i] - held[i - 1], 0.2f - 1e-4f);
    // A long tap that began outside the button gives none.
    EXPECT_TRUE(hold(engine::Vector2(at.x - 400, at.y + 200), 1.0f).empty());
}

TEST_F(SkillBarTest, CoolDownsCountDownAndShowTheReadyEffect) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    world_.Step();
    Warrior* main = MainArmy();
    world_.Step();
    // First cool-down of the big button: count-down shown, no pressed effect.
    MessageDispatcher::Instance().FireReleaseSkill(1, main, SkillOf(main, rows.big));
    EXPECT_TRUE(Active(4, "Label"));
    EXPECT_FALSE(Active(4, "effect_UI_dianji"));
    auto* cover = world_.FindAny(Btn(4) + "/cooling")->GetComponent<widgets::UISprite>();
    EXPECT_FLOAT_EQ(cover->fillAmount(), 1.0f);
    world_.Advance(7.7f - world_.frameTime() / 2);
    EXPECT_EQ(Label(4), "3");  // about 2.3 s left
    // Paused, it stands still.
    MessageDispatcher::Instance().FirePauseOrResumeFight(0);
    ASSERT_TRUE(root->get_m_bFightingIsPausing());
    float elapsed = Bar()->cooling(4)->elapsedCoolingTime();
    world_.Advance(3);
    EXPECT_EQ(Bar()->cooling(4)->elapsedCoolingTime(), elapsed);
    MessageDispatcher::Instance().FirePauseOrResumeFight(0);
    ASSERT_FALSE(root->get_m_bFightingIsPausing());
    world_.Advance(1.9f);
    EXPECT_EQ(Label(4), "1");  // about 0.4 s left
    EXPECT_GT(cover->fillAmount(), 0.0f);
    EXPECT_FALSE(Active(4, "effect_UI_dazhao"));
    world_.Advance(0.5f);
    EXPECT_FALSE(Bar()->cooling(4)->isCooling());
    EXPECT_FALSE(Active(4, "Label"));
    EXPECT_FLOAT_EQ(cover->fillAmount(), 0.0f);
    ASSERT_TRUE(Active(4, "effect_UI_dazhao"));
    auto* ps = world_.FindAny(Btn(4) + "/effect_UI_dazhao/Particle")->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->startSize, 0.2f);
    // The second cool-down replays the pressed effect.
    MessageDispatcher::Instance().FireReleaseSkill(1, main, SkillOf(main, rows.big));
    EXPECT_TRUE(Active(4, "effect_UI_dianji"));
    EXPECT_FALSE(Active(4, "effect_UI_dazhao"));

    // The attack and helper buttons cool down without a number or an effect.
    Bar()->startCooling("7", "0", 1, 0);
    Bar()->startCooling("7", "31000104", 1, 0);
    world_.Advance(1.2f);
    EXPECT_FALSE(Bar()->cooling(0)->isCooling());
    EXPECT_FALSE(Bar()->cooling(6)->isCooling());
    EXPECT_EQ(Label(6), "");
}

TEST_F(SkillBarTest, AHelperSkillGivenBackResumesItsCoolDown) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Warrior* main = MainArmy();
    world_.Step();
    auto helper = Skill(rows.helper, 5, 10);
    Bar()->setSkillReleaseTime(rows.helper.no);
    world_.Advance(4);
    MessageDispatcher::Instance().FireChangeSkillIcon(helper.get());
    EXPECT_TRUE(world_.FindAny(Btn(5))->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(Active(5, "lock"));
    // The helper button had nothing to release before: it now releases the selected army's skill.
    auto* info = Bar()->button(5)->GetComponent<game::SkillBarInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ArmyId, "7");
    EXPECT_EQ(info->SkillId, "31000106");
    EXPECT_TRUE(Bar()->cooling(5)->isCooling());
    EXPECT_NEAR(Bar()->cooling(5)->totalCoolingTime() - Bar()->cooling(5)->elapsedCoolingTime(), 6.0f, 0.05f);
    // Locked again, then given back after the whole cool-down: done on the next frame.
    Bar()->ResetHelperSkillIcon();
    EXPECT_FALSE(Bar()->cooling(5)->isCooling());
    EXPECT_TRUE(Active(5, "lock"));
    EXPECT_FALSE(world_.FindAny(Btn(5))->GetComponent<engine::Collider>()->enabled());
    world_.Advance(7);
    MessageDispatcher::Instance().FireChangeSkillIcon(helper.get());
    EXPECT_FLOAT_EQ(Bar()->cooling(5)->elapsedCoolingTime(), 10.0f);
    world_.Step();
    EXPECT_FALSE(Bar()->cooling(5)->isCooling());
    (void)main;
}

TEST_F(SkillBarTest, TutorialStatusTextsSetTheButtonsLooks) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    MainArmy();
    world_.Step();
    auto visible = [&](int n) { return world_.FindAny(Btn(n))->activeSelf(); };
    Bar()->SetSkillBtnStatus("4_4_4_4_4_4_4");  // seven parts: nothing
    for (int n = 0; n < 7; ++n) EXPECT_TRUE(visible(n));
    log_.Clear();
    Bar()->SetSkillBtnStatus("0_4_9_2_3_1_1_1");
    EXPECT_TRUE(visible(0));   // row 0 leaves the button
    EXPECT_FALSE(visible(1));  // row 4 hides it
    EXPECT_TRUE(visible(2));   // no row 9: unchanged, logged
    EXPECT_EQ(log_.Count("SetSkillBtnStatus: no row 9 for button 2"), 1u);
    EXPECT_TRUE(Active(3, "effect_UI_shuaxin"));  // row 2: locked look with effects
    EXPECT_TRUE(Active(3, "lock"));
    EXPECT_FALSE(Active(3, "Label"));
    EXPECT_FALSE(Active(4, "effect_UI_dazhao"));  // row 3: locked look
    EXPECT_TRUE(Active(4, "lock"));
    EXPECT_FALSE(Active(5, "lock"));  // row 1: plain usable
    EXPECT_TRUE(world_.FindAny("UI Root/Camera/FightPanel/AnchorBottomRight/Offset/Sprite")->activeSelf());
    Bar()->SetSkillBtnStatus("1_1_1_1_1_1_1_0");
    EXPECT_TRUE(visible(1));
    EXPECT_FALSE(world_.FindAny("UI Root/Camera/FightPanel/AnchorBottomRight/Offset/Sprite")->activeSelf());
}

// ---- real time: the requests at the fight peer ----

class RealTimeSkillBar : public SkillBarTest {
protected:
    void SetUp() override {
        SkillBarTest::SetUp();
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::SetRoleIdSource(+[] { return 7; });
        game::RoleData::Instance().set_RolePvpCreateBattleData(std::make_shared<game::CreateBattleDataResp>());
        peers::GamePeer::Options o;
        o.serverName = "PVPServer";
        fight = std::make_unique<peers::GamePeer>(o);
        ASSERT_TRUE(Connect(*fight));
        ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
        world_.Step();
        ASSERT_TRUE(fight->WaitFor(1, std::chrono::seconds(5), game::PVPMsgSender::FIGHT_BEGIN_COUNT_DOWN_REQ));
    }
    void TearDown() override {
        game::Client::PVPFightSocket().DisconnectNow();
        game::Client::PVPFightSocket().WaitForCompletions();
        fight.reset();
        game::Client::SetRoleIdSource(nullptr);
        game::Client::NetMessageDispather().Clear();
        game::NetMessageConfig::getInstance().Reset();
        game::RoleData::Instance().set_RolePvpCreateBattleData(nullptr);
        SkillBarTest::TearDown();
    }
    // The fight connection to `peer`; no frames run while it connects.
    bool Connect(peers::GamePeer& peer) {
        return game::testing::ConnectToPeer(game::Client::PVPFightSocket(), peer.port(), [] {}) &&
               peer.WaitForClient(std::chrono::seconds(5));
    }
    // The 0xFC21 requests received so far, waiting up to a second for `atLeast` of them.
    std::vector<std::vector<uint8_t>> Releases(size_t atLeast) {
        fight->WaitFor(atLeast, std::chrono::seconds(atLeast ? 5 : 0), game::PVPMsgSender::SERVER_PVP_RELEASE_SKILL_REQ);
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : fight->received())
            if (r.id == 0xFC21) out.push_back(r.payload);
        return out;
    }
    // 0xFC21 from army 7 at army 8 (or none) with that skill, written out field by field.
    static std::vector<uint8_t> Expected(uint8_t target, std::vector<uint8_t> skill) {
        std::vector<uint8_t> b = {0, 0, 0xFC, 0x21, 0, 0, 0, 7,  // id, role id
                                  0, 0, 0, 7,                    // objId
                                  0, 0, 0, target};              // targetId
        std::copy(skill.begin(), skill.end(), std::back_inserter(b));  // skillNo
        b.insert(b.end(), {0, 0, 0, 0, 0, 0, 0, 0});                   // tx, tz: 0.0f
        return b;
    }
    std::unique_ptr<peers::GamePeer> fight;
};

TEST_F(RealTimeSkillBar, TheAttackButtonOnlySetsTheFlagAndATargetedSkillWaitsForRange) {
    Warrior* main = MainArmy(Vector3(14, 0, 4));  // 10 units away
    world_.Step();
    ASSERT_NE(Bar()->button(0)->GetComponent<game::SkillBarInfo>(), nullptr);
    ASSERT_TRUE(world_.Press(Btn(0)));
    EXPECT_TRUE(main->isAttack);
    ASSERT_TRUE(world_.Release(Btn(0)));
    // Out of range: the hero walks, the skill is pending, nothing is sent.
    ASSERT_TRUE(world_.Press(Btn(3)));
    EXPECT_EQ(main->currentPvpSkill, nullptr);  // a targeted skill waits for the lift
    ASSERT_TRUE(world_.Release(Btn(3)));
    ASSERT_NE(main->currentPvpSkill, nullptr);
    EXPECT_EQ(main->currentPvpSkill->skillNo, rows.targeted.no);
    EXPECT_EQ(main->getTroops()->GetTargetPos(), enemy->getTroops()->GetPos());
    world_.Step(3);
    EXPECT_TRUE(Releases(0).empty());
    // In range: the pending skill goes out by itself (the army's own check), exactly once, and
    // is cleared.
    enemy->getTroops()->GetGameObject()->transform()->set_position(Vector3(6, 0, 4));
    world_.Step(3);
    auto sent = Releases(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Expected(8, {0x01, 0xD9, 0x06, 0x27}));  // 31000103
    EXPECT_EQ(main->currentPvpSkill, nullptr);
}

TEST_F(RealTimeSkillBar, AChargeSkillSendsTwiceAndControlStopsAllButItsRows) {
    Warrior* main = MainArmy();
    world_.Step();
    ASSERT_TRUE(world_.Press(Btn(2)));
    ASSERT_TRUE(world_.Release(Btn(2)));
    auto sent = Releases(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Expected(8, {0x01, 0xD9, 0x06, 0x26}));  // 31000102, pressed
    EXPECT_EQ(sent[1], sent[0]);                                  // and released
    // Silenced or swimming: only a row released under control goes out.
    struct Case {
        bool silent, swim;
    } cases[] = {{true, false}, {false, true}};
    size_t before = sent.size();
    for (const Case& c : cases) {
        main->getTroops()->isSilent = c.silent;
        main->getTroops()->isSwim = c.swim;
        ASSERT_TRUE(world_.Tap(Btn(1)));  // plain: refused
        ASSERT_TRUE(world_.Tap(Btn(6)));  // free: sent on the release
        sent = Releases(before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), Expected(8, {0x01, 0xD9, 0x06, 0x28}));  // 31000104
        before = sent.size();
    }
}

}  // namespace

}  // namespace skill_bar_test
