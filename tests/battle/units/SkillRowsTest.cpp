// The sample skill rows of CSVSkill, each named for a hero as the skill bar names it and released
// through the hero's release states in "TestBattle": whom each shape hits, the hit-once bullet,
// healing with its HP-banded buff, the life-paid hit, the three loops, the preparation and the
// power-up, the pull and the charge.
#include "battle/units/HeroFightFixture.h"

#include <algorithm>
#include <map>

#include "battle/units/Skill.h"
#include "platform/engine/Transform.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace skill_rows_test {

namespace {

using namespace herotest;

class SampleSkills : public HeroFight {
protected:
    void SetUp() override {
        HeroFight::SetUp();
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadBuffConfig());
        WarriorData c = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
        c.attack = 1000;
        c.attackSpeed = 1000;  // no normal attack gets between the skills
        caster = Load(c);
        near = Enemy("21", Vector3(4, 0, 7.2f));   // 3.2 ahead
        ahead = Enemy("22", Vector3(4, 0, 11));    // 7 ahead
        aside = Enemy("23", Vector3(10, 0, 4));    // 6 to the side
        hero()->GetTransform()->set_rotation(engine::Quaternion::LookRotation(Vector3(0, 0, 1)));
        game::MessageDispatcher::Instance().m_kReleaseSkill += onRelease;
        game::MessageDispatcher::Instance().m_kHpTips += onTip;
        Fight();
        hero()->lastAttackTime = engine::Time::time();
    }
    void TearDown() override {
        game::MessageDispatcher::Instance().m_kReleaseSkill -= onRelease;
        game::MessageDispatcher::Instance().m_kHpTips -= onTip;
        HeroFight::TearDown();
    }
    Warrior* Enemy(const std::string& id, Vector3 at) {
        WarriorData d = Data("red " + id + " 2 0 20001 -", at);
        d.hp = d.curHp = 1e6f;
        d.defend = 1;
        d.speed = 0;  // stands where it is put
        return Load(d);
    }
    Troops* hero() const { return caster->getTroops(); }
    static bool HasBuff(const Warrior* w, const std::string& no) {
        return std::any_of(w->currBuffList.begin(), w->currBuffList.end(),
                           [&](const game::BuffInfo& b) { return b.buffNo == no; });
    }
    // The row's skill carried by the caster, named for it; frames until its ReleaseSkill (at most
    // `seconds`), the unit's end and the landing of its hits.
    std::shared_ptr<game::WarriorSkill> Cast(int32_t no, bool powerEnd = true, float seconds = 5) {
        EXPECT_NE(game::XmlFile::Instance().GetCSVSkillInfo(no), nullptr) << no;
        caster->getWarriorData().addWarriorSkill("7", no, 1, 1, 0, 0);
        std::shared_ptr<game::WarriorSkill> entry = caster->getWarriorData().warriorSkillList->back();
        named = engine::Time::time();
        caster->setCurrentSkill(no, powerEnd);
        int before = released;
        Until([&] { return released > before; }, seconds);
        Until([&] { return caster->getReleaseSkillList().empty(); }, 5);
        for (int i = 0; i < 20; ++i) Frame();
        return entry;
    }
    Warrior* caster = nullptr;
    Warrior* near = nullptr;
    Warrior* ahead = nullptr;
    Warrior* aside = nullptr;
    int released = 0;
    float named = 0, releasedAt = 0;
    std::map<Warrior*, int> tips;
    std::map<Warrior*, float> change;
    game::MessageDispatcher::ReleaseSkill onRelease{this, [this](int32_t result, Warrior* w, game::WarriorSkill*) {
                                                        if (result == 1 && w == caster) {
                                                            ++released;
                                                            releasedAt = engine::Time::time();
                                                        }
                                                    }};
    game::MessageDispatcher::HPTips onTip{this, [this](Warrior*, Warrior* d, float c, uint8_t, bool, bool, bool, bool,
                                                       bool) {
                                              ++tips[d];
                                              change[d] += c;
                                          }};
};

TEST_F(SampleSkills, EachShapeHitsTheArmiesItCovers) {
    struct Case {
        int32_t no;
        std::vector<Warrior*> hit;
        bool burn;  // the burn buff goes with the hits
    } cases[] = {
        {51000101, {}, false},                   // single target: the caster's attack target
        {51000103, {}, true},                    // fan of 6 m, 90°: the one in front
        {51000104, {}, false},                   // rectangle 8 × 3 from the caster on
        {51000105, {}, true},                    // hit-once bullet flying 8 ahead
        {51000109, {}, false},                   // circle of 16 m with a preparation
    };
    cases[0].hit = {near};
    cases[1].hit = {near};
    cases[2].hit = {near, ahead};
    cases[3].hit = {near, ahead};
    cases[4].hit = {near, ahead, aside};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        tips.clear();
        caster->setTargetAttackWarrior(near);
        hero()->GetTransform()->set_rotation(engine::Quaternion::LookRotation(Vector3(0, 0, 1)));
        int before = released;
        Cast(c.no);
        EXPECT_GT(released, before);
        for (Warrior* w : {near, ahead, aside}) {
            bool wanted = std::find(c.hit.begin(), c.hit.end(), w) != c.hit.end();
            EXPECT_EQ(tips[w], wanted ? 1 : 0) << w->getWarriorData().armyId;
            if (c.burn && wanted) {
                EXPECT_TRUE(HasBuff(w, "32000201")) << w->getWarriorData().armyId;
            }
        }
    }
}

TEST_F(SampleSkills, HealingLifePaidAndLoops) {
    // healing: 100 + 10 % of the maximum, and the guard buff while HP is within (30 %, 60 %]
    caster->set_CurrHp(500);
    Cast(51000106);
    EXPECT_FLOAT_EQ(caster->get_CurrHp(), 700);
    EXPECT_TRUE(HasBuff(caster, "32000902"));

    // the life-paid hit: the target loses 10 % of the caster's HP, the caster pays 20 %
    caster->set_CurrHp(1000);
    caster->setTargetAttackWarrior(near);
    tips.clear();
    change.clear();
    Cast(51000107);
    EXPECT_EQ(tips[near], 1);
    EXPECT_LE(-change[near], 100 * 1.05f * 3.5f);  // a critical factor at most
    EXPECT_GE(-change[near], 95.0f - 0.01f);
    EXPECT_FLOAT_EQ(caster->get_CurrHp(), 800);

    // three loops: three hits, one release at the end
    tips.clear();
    int before = released;
    auto entry = Cast(51000108);
    EXPECT_EQ(released, before + 1);
    EXPECT_EQ(tips[near], 3);
    EXPECT_EQ(entry->loopCount, 0);
    EXPECT_FALSE(entry->isReleasing);
    EXPECT_EQ(caster->currentSkill, nullptr);  // let go after the third

    // between the loops the skill stays the army's current one
    entry->lastReleaseTime = -100;
    caster->setCurrentSkill(51000108);
    ASSERT_TRUE(Until([&] { return entry->loopCount == 2; }, 5));
    EXPECT_EQ(caster->currentSkill, entry);
    ASSERT_TRUE(Until([&] { return entry->loopCount == 0 && !entry->isReleasing; }, 5));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(caster->currentSkill, nullptr);
}

TEST_F(SampleSkills, PreparationPowerPullAndCharge) {
    // a preparation of 1 s: released after it
    Cast(51000109);
    EXPECT_GE(releasedAt - named, 1.0f);

    // a power-up of 2 s not ended early: the whole time charged, released after it
    caster->setTargetAttackWarrior(near);
    auto power = Cast(51000110, false);
    EXPECT_NEAR(power->powerTime, 2.0f, 0.05f);
    EXPECT_GE(releasedAt - named, 2.0f);

    // the pull: everyone within 8 m runs to the caster
    Cast(53000401);
    for (Warrior* w : {near, ahead, aside})
        EXPECT_LE((w->getTroops()->GetPos() - hero()->GetPos()).sqrMagnitude(), 3.0f + 0.5f)
            << w->getWarriorData().armyId;

    // the charge: half a second toward the attack target
    near->getTroops()->GetTransform()->set_position(Vector3(-30, 0, 4));
    ahead->getTroops()->GetTransform()->set_position(Vector3(-30, 0, 8));
    aside->getTroops()->GetTransform()->set_position(Vector3(4, 0, 20));
    hero()->GetTransform()->set_rotation(engine::Quaternion::LookRotation(Vector3(0, 0, 1)));
    caster->setTargetAttackWarrior(aside);
    Vector3 start = hero()->GetPos();
    Cast(53200002);
    EXPECT_GT(hero()->GetPos().z - start.z, 0.8f * 3 * 0.3f);
}

}  // namespace

}  // namespace skill_rows_test
