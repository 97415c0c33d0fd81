// A headless duel in "TestBattle" (PVE, fight type 3): a blue spear army and a red sword-and-
// shield army under automatic control start out of reach, the engine's generator seeded, the
// battle stepped on the test clock until one hero falls. The same seed gives the same fight;
// with skills, the same releases. Leaving mid-skill leaves nothing of the skill behind.
#include "battle/flow/BattleSceneFixture.h"

#include <algorithm>
#include <functional>
#include <set>

#include "battle/flow/BattleWarriors.h"
#include "battle/units/Skill.h"
#include "battle/units/Soldier.h"
#include "platform/engine/Random.h"
#include "tables/LoadDataFormXML.h"

namespace duel_test {

namespace {

using namespace battletest;
using engine::Vector3;
using game::ESide;
using game::Troops;

struct Tip {
    std::string attack, defend;
    float change;
    int flag;
    bool miss, crit;
    bool operator==(const Tip& o) const {
        return attack == o.attack && defend == o.defend && change == o.change && flag == o.flag && miss == o.miss &&
               crit == o.crit;
    }
};

struct Outcome {
    std::string winner;
    int deathFrame = -1;
    float blueHp = 0, redHp = 0, blueSoldierHp = 0, redSoldierHp = 0;
    std::vector<Tip> tips;
    std::vector<int> loserCounts;  // living soldiers of the loser, each change
    float firstGap = 0, gapAtFirstTip = 0;
    int blueStrikes = 0;
    bool loserDeathState = false;
    std::vector<std::string> releases;  // "<army>:<skill>@<frame>" of every ReleaseSkill
};

// Each run builds its own test world (clock from zero, nothing left of the last run).
class Duel : public ::testing::Test {
protected:
    static constexpr int kShadowLayer = 9;
    void SetUp() override {
        engine::LayerMask::SetLayerName(kShadowLayer, "Shadow");
        game::XmlFile::Reset();
        world_ = std::make_unique<game::testing::PanelWorld>();
        game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
        ASSERT_TRUE(tables.LoadBaseInfoConfig());
        ASSERT_TRUE(tables.LoadCSVSkillInfo());
        for (const auto& table : game::LoadDataFormXML::BattleTables()) tables.Run(table);
    }
    void TearDown() override {
        world_.reset();
        ResetBattleState();
        game::XmlFile::Reset();
        engine::LayerMask::SetLayerName(kShadowLayer, "");
        engine::Shader::Reset();
    }
    static StateID State() { return FightMain::s_instance()->getCurrentBattleState(); }

    std::unique_ptr<game::testing::PanelWorld> world_;

    static WarriorData Record(const std::string& line, Vector3 spawn) {
        WarriorData d = WarriorData::Parse(line);
        d.spawnPosition = spawn;
        d.speed = 3;
        d.rotateSpeed = 360;
        d.hp = d.curHp = 800;
        d.soldierHp = d.curSoldierHp = 600;
        d.attackRange = 2;
        d.lookRange = 40;
        d.attackSpeed = 1.5f;
        d.isLoopAttack = true;
        d.attackEffect = "duel";
        d.hit = 100;
        d.miss = 300;
        d.crit = 400;
        d.critAvo = 100;
        d.defend = 500;
        d.modelRadius = 0.5f;
        d.lj1 = 1.0f;
        d.lj2 = 1.1f;
        d.lj3 = 1.2f;
        d.lj4 = 1.5f;
        return d;
    }

    // The sample skills each hero carries: blue a thrust, a fan and a three-loop strike; red a
    // fire rain, a hit-once bullet and a heal.
    static constexpr int32_t kBlueSkills[] = {51000101, 51000103, 51000108};
    static constexpr int32_t kRedSkills[] = {51000102, 51000105, 51000106};

    // The skill bar's order: every 2 s of game time each hero names its next skill in turn
    // whose cool-down has passed and that is not releasing (a greyed button is not pressed).
    static void OrderNext(Warrior* w, const int32_t (&skills)[3], size_t& next) {
        for (size_t i = 0; i < 3; ++i) {
            int32_t no = skills[(next + i) % 3];
            if (w->isSkillRepeat(no)) continue;
            w->setCurrentSkill(no);
            next = (next + i + 1) % 3;
            return;
        }
    }

    // With skills, each hero orders its skills as the skill bar would. `stop` is asked after
    // every frame; true ends the run with the battle left as it is.
    Outcome Run(int seed, bool skills = false, const std::function<bool(Warrior*, Warrior*)>& stop = {}) {
        world_.reset();
        ResetBattleState();
        world_ = std::make_unique<game::testing::PanelWorld>();
        engine::DontDestroyOnLoad(world_->root());
        Outcome out;
        game::RoleData::Instance().set_CurrentBattleState(BattleState::PVE);
        FightData::Instance().set_type(static_cast<FightData::FightType>(3));
        if (!engine::SceneManager::LoadScene("TestBattle")) return out;
        FightMain* root = FightMain::s_instance();
        if (!root) return out;
        FightData::Instance().set_Time(300);
        engine::Random::InitState(seed);
        game::BattleWarriors& reg = root->getBattleWarriors();
        WarriorData blueData = Record("blue 7 2 6 20001 30000009", Vector3(4, 0, 4));
        blueData.ad = 90;
        WarriorData redData = Record("red 8 3 6 20001 30000009", Vector3(16, 0, 16));
        redData.ad = 80;
        redData.defend = 700;
        Warrior* blue = reg.Load(blueData);
        Warrior* red = reg.Load(redData);
        blue->getTroops()->set_Auto(true);
        red->getTroops()->set_Auto(true);
        if (skills) {
            uint8_t slot = 1;
            for (int32_t no : kBlueSkills) blueData.addWarriorSkill("7", no, 1, slot++, 0, 0);
            slot = 1;
            for (int32_t no : kRedSkills) redData.addWarriorSkill("8", no, 1, slot++, 0, 0);
            blue->getWarriorData().warriorSkillList = blueData.warriorSkillList;
            red->getWarriorData().warriorSkillList = redData.warriorSkillList;
        }
        int frameNow = 0;
        auto onRelease = game::MessageDispatcher::ReleaseSkill(this, [&](int32_t result, Warrior* w, game::WarriorSkill* s) {
            if (result == 1 && w && s)
                out.releases.push_back(w->getWarriorData().armyId + ":" + std::to_string(s->skillNo) + "@" +
                                       std::to_string(frameNow));
        });
        game::MessageDispatcher::Instance().m_kReleaseSkill += onRelease;
        auto onTip = game::MessageDispatcher::HPTips(
            this, [&](Warrior* a, Warrior* d, float change, uint8_t flag, bool miss, bool crit, bool, bool, bool) {
                if (out.tips.empty()) out.gapAtFirstTip = Vector3::Distance(blue->getTroops()->GetPos(), red->getTroops()->GetPos());
                out.tips.push_back({a ? a->getWarriorData().armyId : "", d->getWarriorData().armyId, change, flag, miss, crit});
            });
        game::MessageDispatcher::Instance().m_kHpTips += onTip;
        out.firstGap = Vector3::Distance(blue->getTroops()->GetPos(), red->getTroops()->GetPos());
        game::MessageDispatcher::Instance().FireBattleCameraOpenShowEnd();
        world_->RunUntil([] { return State() == StateID::BT_SID_FIGHTING; }, 5.0f);
        std::vector<int> blueCounts{blue->get_CurrNum()}, redCounts{red->get_CurrNum()};
        int lastCombo = 0;
        float start = engine::Time::time();
        float lastOrder = start;
        size_t blueNext = 0, redNext = 0;
        for (int frame = 0; engine::Time::time() - start < 120.0f; ++frame) {
            frameNow = frame;
            if (skills && engine::Time::time() - lastOrder >= 2.0f) {
                lastOrder = engine::Time::time();
                OrderNext(blue, kBlueSkills, blueNext);
                OrderNext(red, kRedSkills, redNext);
            }
            world_->Step();
            if (stop && stop(blue, red)) {
                game::MessageDispatcher::Instance().m_kHpTips -= onTip;
                game::MessageDispatcher::Instance().m_kReleaseSkill -= onRelease;
                return out;
            }
            if (blue->get_CurrNum() != blueCounts.back()) blueCounts.push_back(blue->get_CurrNum());
            if (red->get_CurrNum() != redCounts.back()) redCounts.push_back(red->get_CurrNum());
            auto* attack = dynamic_cast<game::TroopsFSMStateAttack*>(blue->getTroops()->GetCurrentState());
            int combo = attack ? attack->loopAttackCount : 0;
            if (combo > lastCombo && lastCombo >= 1) ++out.blueStrikes;
            lastCombo = combo;
            Warrior* loser = blue->getTroops()->GetDeath() ? blue : red->getTroops()->GetDeath() ? red : nullptr;
            if (loser) {
                out.deathFrame = frame;
                out.winner = loser == blue ? "8" : "7";
                out.loserCounts = loser == blue ? blueCounts : redCounts;
                world_->Step();
                out.loserDeathState = loser->getTroops()->GetCurrentStateID() == StateID::UNIT_SID_DEATH;
                break;
            }
        }
        game::MessageDispatcher::Instance().m_kHpTips -= onTip;
        game::MessageDispatcher::Instance().m_kReleaseSkill -= onRelease;
        out.blueHp = blue->get_CurrHp();
        out.redHp = red->get_CurrHp();
        out.blueSoldierHp = blue->get_CurrSoldierHp();
        out.redSoldierHp = red->get_CurrSoldierHp();
        return out;
    }
};

TEST_F(Duel, TheSameSeedFightsTheSameDuelAndAnotherSeedOtherTips) {
    Outcome first = Run(1234);
    ASSERT_FALSE(first.winner.empty()) << "no hero fell within 120 s";
    Outcome second = Run(1234);
    EXPECT_EQ(second.winner, first.winner);
    EXPECT_EQ(second.deathFrame, first.deathFrame);
    EXPECT_EQ(second.blueHp, first.blueHp);
    EXPECT_EQ(second.redHp, first.redHp);
    EXPECT_EQ(second.blueSoldierHp, first.blueSoldierHp);
    EXPECT_EQ(second.redSoldierHp, first.redSoldierHp);
    EXPECT_TRUE(second.tips == first.tips);
    Outcome other = Run(98765);
    EXPECT_FALSE(other.tips == first.tips);

    // what the player sees: the armies close in before the first blow lands
    EXPECT_GT(first.firstGap, 10.0f);
    EXPECT_LT(first.gapAtFirstTip, 4.0f);
    // combos strike: more strikes than combos' worth of single attacks in the time
    EXPECT_GT(first.blueStrikes, 4);
    // every tip is a loss shown on one side, soldiers first
    ASSERT_FALSE(first.tips.empty());
    for (const Tip& t : first.tips) {
        EXPECT_NE(t.attack, t.defend);
        EXPECT_LE(t.change, 0.0f);
        if (t.miss) {
            EXPECT_EQ(t.change, 0.0f);
        }
    }
    auto firstHero = std::find_if(first.tips.begin(), first.tips.end(), [](const Tip& t) { return t.flag == 1 && !t.miss; });
    auto firstSoldier = std::find_if(first.tips.begin(), first.tips.end(), [](const Tip& t) { return t.flag == 2; });
    EXPECT_TRUE(firstSoldier < firstHero);
    // the loser's soldiers fall by thirds, then its hero
    EXPECT_EQ(first.loserCounts, (std::vector<int>{6, 4, 2, 0}));
    EXPECT_TRUE(first.loserDeathState);
    EXPECT_EQ(first.winner == "7" ? first.redHp : first.blueHp, 0.0f);
}

TEST_F(Duel, WithSkillsTheSameSeedReleasesTheSameSkillsAtTheSameFrames) {
    Outcome first = Run(1234, true);
    ASSERT_FALSE(first.winner.empty()) << "no hero fell within 120 s";
    Outcome second = Run(1234, true);
    EXPECT_EQ(second.winner, first.winner);
    EXPECT_EQ(second.deathFrame, first.deathFrame);
    EXPECT_EQ(second.blueHp, first.blueHp);
    EXPECT_EQ(second.redHp, first.redHp);
    EXPECT_TRUE(second.tips == first.tips);
    EXPECT_EQ(second.releases, first.releases);
    // both heroes released their skills
    auto count = [&](const std::string& prefix) {
        return std::count_if(first.releases.begin(), first.releases.end(),
                             [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
    };
    for (int32_t no : kBlueSkills) EXPECT_GT(count("7:" + std::to_string(no) + "@"), 0) << no;
    for (int32_t no : kRedSkills) EXPECT_GT(count("8:" + std::to_string(no) + "@"), 0) << no;
}

TEST_F(Duel, LeavingTheBattleMidSkillLeavesNoSkillUnitEffectOrExitHandler) {
    // run the duel until the blue fan is on the field with its caster effect
    std::weak_ptr<game::Unit> unit;
    engine::Ref<engine::GameObject> effect;
    Run(1234, true, [&](Warrior* blue, Warrior*) {
        for (const auto& u : blue->getReleaseSkillList()) {
            auto* skill = dynamic_cast<game::Skill*>(u.get());
            if (skill && skill->skillInfo && skill->skillInfo->no == 51000103 && skill->userEffect) {
                unit = u;
                effect = skill->userEffect;
                return true;
            }
        }
        return false;
    });
    ASSERT_FALSE(unit.expired()) << "the fan was never released";
    ASSERT_TRUE(effect && effect->activeSelf());
    game::MessageDispatcher::Instance().FireExitBattle();
    EXPECT_EQ(game::MessageDispatcher::Instance().m_kExitBattle.Count(), 0u);
    ASSERT_TRUE(engine::SceneManager::LoadScene("TestBattle"));  // the next battle scene
    world_->Step();
    EXPECT_TRUE(unit.expired());
    EXPECT_TRUE(!effect || !effect->activeSelf());  // destroyed or back in its pool
}

}  // namespace

}  // namespace duel_test
