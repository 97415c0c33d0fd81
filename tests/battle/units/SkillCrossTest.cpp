// Hero combination rules around one hit: which rules fire on which buffs, the changes they
// make (level scaling, one change per matching buff, the skill's constant for skill hits), and
// the exact return of every value afterwards, also through the normal attack's hit rules.
#include "battle/units/HeroFightFixture.h"

#include "battle/flow/BuffService.h"
#include "battle/units/Skill.h"
#include "battle/units/SkillCross.h"
#include "support/LogCapture.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace skill_cross_test {

namespace {

using namespace herotest;
using game::SkillCross;

// Two armies face each other, `self` on the blue side as attacker and `target` on the red side. A
// test gives them buffs and skill levels, runs the rules through `SkillCrossUseSkill`, reads the
// changed data and `AddList`, and then has `ClearSkillCrossEffect` undo it all.
class SkillCrossRules : public HeroFight {
protected:
    void SetUp() override {
        HeroFight::SetUp();
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadBuffConfig());
        WarriorData a = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
        a.heroNo = "30000009";  // the sample hero with combination rules
        a.attack = 1000;
        a.crit = 50;
        a.ad = 200;
        self = Load(a);
        WarriorData t = Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f));
        t.defend = 100;
        target = Load(t);
    }
    void TearDown() override {
        // The rules sit in a singleton whose `AddList` entries point at armies of this test. They
        // are undone while those armies still exist, even when a failed assertion left a test
        // before its own clearing.
        SkillCross::get_Instance().ClearSkillCrossEffect(self);
        HeroFight::TearDown();
    }
    // Puts a live buff of the sample row on the army with its value applied.
    static void Give(Warrior* w, const std::string& no) {
        game::BuffInfo b;
        b.buffNo = no;
        b.buffXMLInfo = game::XmlFile::Instance().GetBuffXMLInfo(no);
        ASSERT_NE(b.buffXMLInfo, nullptr) << no;
        // Applied before `push_back`, because the list keeps a copy of `b`: the value worked out
        // here (100 for 32000901 on an attack of 1000) has to be in it by then.
        game::BuffService::addBuffValue(w, w, b);
        w->currBuffList.push_back(b);
    }
    // Appends without looking for an entry of the same number, so a test that changes a level
    // empties the list first.
    static void Learn(Warrior* w, int32_t skillNo, int32_t level) {
        auto s = std::make_shared<game::WarriorSkill>();
        s->skillNo = skillNo;
        s->skillLevel = level;
        w->getWarriorData().warriorSkillList->push_back(s);
    }
    // Looks the row up afresh in the shared table, so it shows a change made to the row itself.
    // The number must exist there, as the result is used unchecked.
    static float Constant(int32_t skillNo) { return game::XmlFile::Instance().GetCSVSkillInfo(skillNo)->skillConstant; }

    SkillCross& cross = SkillCross::get_Instance();
    Warrior* self = nullptr;
    Warrior* target = nullptr;
    testsupport::LogCapture log_;
};

TEST_F(SkillCrossRules, ATargetWithoutBuffsFiresNoRule) {
    cross.SkillCrossUseSkill(self, nullptr, target, false);
    EXPECT_TRUE(cross.AddList().empty());
    EXPECT_EQ(self->getWarriorData().crit, 50.0f);
    EXPECT_EQ(log_.Count("不支持"), 0u);
}

// Level 0 gets no special treatment in the formula: (0 − 1) × 10 takes 10 off, so two buffs give
// 50 + 2 × 90 = 230.
TEST_F(SkillCrossRules, EachMatchingBuffAddsOneChangeScaledByTheLevelSkillsLevel) {
    struct Case {
        int32_t level;  // of skill 31000101 on a blue army; 0: nobody has it
        float crit;     // after two matching buffs: 50 + 2 × (100 + (L − 1) × 10)
    } cases[] = {{3, 290}, {1, 250}, {0, 230}};
    Give(target, "32000901");
    Give(target, "32000901");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        self->getWarriorData().warriorSkillList->clear();
        if (c.level > 0) Learn(self, 31000101, c.level);
        EXPECT_EQ(SkillCross::GetSkillLevel(31000101), c.level);
        log_.Clear();
        cross.SkillCrossUseSkill(self, nullptr, target, false);
        ASSERT_EQ(cross.AddList().size(), 2u);
        for (const auto& add : cross.AddList()) {
            EXPECT_EQ(add.warrior, self);
            EXPECT_EQ(add.skill, nullptr);  // the normal attack changes no skill constant
            EXPECT_TRUE(add.isAdd);
        }
        EXPECT_EQ(self->getWarriorData().crit, c.crit);
        // the kind-5 rule of the same key is not supported: logged once per buff, nothing made
        EXPECT_EQ(log_.Count("当前技能交叉类型不支持"), 2u);
        EXPECT_EQ(Constant(31000101), 100.0f);
        cross.ClearSkillCrossEffect(self);
        EXPECT_TRUE(cross.AddList().empty());
        EXPECT_EQ(self->getWarriorData().crit, 50.0f);
    }
}

// Both armies carry 32000901, yet one change results: the buff on the attacker triggers nothing
// and merely scales the raised base. The rule adds 60 to 1000, the buff's share grows from 100 to
// 106, and 1060 + 106 makes 1166.
TEST_F(SkillCrossRules, ASkillHitRaisesTheAttackOnItsBuffedBaseAndTheSkillConstantThenAllReturns) {
    Learn(self, 31000101, 2);
    Give(self, "32000901");  // +10 % attack on the attacker itself: 1000 -> 1100
    Give(target, "32000901");
    ASSERT_EQ(self->getWarriorData().attack, 1100.0f);
    game::Skill skill(nullptr, self, game::XmlFile::Instance().GetCSVSkillInfo(31000101));
    cross.SkillCrossUseSkill(self, &skill, target, true);
    ASSERT_EQ(cross.AddList().size(), 1u);
    // attack: (1000 + 50 + (2 − 1) × 10) × 1.1; constant 100 + 200 + 20
    EXPECT_FLOAT_EQ(self->getWarriorData().attack, 1166.0f);
    EXPECT_FLOAT_EQ(self->currBuffList[0].value, 106.0f);
    EXPECT_EQ(Constant(31000101), 320.0f);
    cross.ClearSkillCrossEffect(self);
    EXPECT_EQ(self->getWarriorData().attack, 1100.0f);
    EXPECT_EQ(self->currBuffList[0].value, 100.0f);
    EXPECT_EQ(Constant(31000101), 100.0f);
}

TEST_F(SkillCrossRules, ALoweringRuleActsOnTheHitArmyAndTheNormalAttackDealsMoreThrough) {
    Give(target, "32000902");  // type 1, defend +20
    ASSERT_EQ(target->getWarriorData().defend, 120.0f);
    cross.SkillCrossUseSkill(self, nullptr, target, false);
    ASSERT_EQ(cross.AddList().size(), 1u);
    EXPECT_EQ(cross.AddList()[0].warrior, target);
    EXPECT_FALSE(cross.AddList()[0].isAdd);
    EXPECT_EQ(target->getWarriorData().defend, 95.0f);  // level 0: 30 − 5 taken off
    // Takes the attacker, although the change to undo was made on the target.
    cross.ClearSkillCrossEffect(self);
    EXPECT_EQ(target->getWarriorData().defend, 120.0f);

    // the same blow from a hero without rules meets the full armour
    TroopsFSMStateAttack rules{StateID::UNIT_SID_ATTACK, nullptr};
    // Seeded alike before both blows, so they draw the same random numbers and the difference in
    // loss comes from the armour, 95 against 120.
    engine::Random::InitState(11);
    float withRules = rules.BuildDefendInfo(self, target).lossHp;
    self->getWarriorData().heroNo = "";
    engine::Random::InitState(11);
    float without = rules.BuildDefendInfo(self, target).lossHp;
    EXPECT_GT(withRules, without);
    // No clearing was called after the blows: `BuildDefendInfo` takes back the changes of its own
    // hit.
    EXPECT_EQ(target->getWarriorData().defend, 120.0f);
}

TEST_F(SkillCrossRules, TenThousandBlowsLeaveEveryValueAsItWas) {
    self->getWarriorData().attack = 1234.567f;
    self->getWarriorData().crit = 0.3f;
    target->getWarriorData().defend = 77.7f;
    Learn(self, 31000101, 7);
    Give(self, "32000901");
    Give(target, "32000901");
    Give(target, "32000902");
    // Cloned after the buffs are given, so the snapshot includes their effect. `getWarriorData()`
    // hands out the live data, and a reference to it would be compared with itself.
    const game::WarriorData a = self->getWarriorData().Clone();
    const game::WarriorData t = target->getWarriorData().Clone();
    const float selfBuff = self->currBuffList[0].value;
    game::Skill skill(nullptr, self, game::XmlFile::Instance().GetCSVSkillInfo(31000101));
    TroopsFSMStateAttack rules{StateID::UNIT_SID_ATTACK, nullptr};
    // Every turn runs both paths: the normal attack, which undoes its own changes, and a skill hit
    // undone by hand.
    for (int i = 0; i < 10000; ++i) {
        (void)rules.BuildDefendInfo(self, target);
        cross.SkillCrossUseSkill(self, &skill, target, true);
        cross.ClearSkillCrossEffect(self);
    }
    EXPECT_EQ(self->getWarriorData().attack, a.attack);
    EXPECT_EQ(self->getWarriorData().crit, a.crit);
    EXPECT_EQ(target->getWarriorData().defend, t.defend);
    EXPECT_EQ(target->getWarriorData().attack, t.attack);
    EXPECT_EQ(self->currBuffList[0].value, selfBuff);
    EXPECT_EQ(Constant(31000101), 100.0f);
    EXPECT_TRUE(cross.AddList().empty());
}

// The numbers 2 and 17 are accepted while 0 and 18 are refused. A refused change logs its error
// once and leaves the data alone; an applied one logs nothing.
TEST_F(SkillCrossRules, APropertyChangeChecksItsNumberAndValue) {
    struct Case {
        std::string no;
        float value;
        const char* error;  // nullptr: applied
    } cases[] = {{"", 5, "propertyNo is null or empty"},
                 {"2", 0, "value is equals zero"},
                 {"18", 5, "当前属性不支持"},
                 {"0", 5, "当前属性不支持"},
                 {"2", 5, nullptr},
                 {"17", -2.5f, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        game::WarriorData before = self->getWarriorData().Clone();
        log_.Clear();
        SkillCross::ChangePropertyByString(self, c.no, c.value);
        if (c.error) {
            EXPECT_EQ(log_.Count(c.error), 1u);
            EXPECT_EQ(self->getWarriorData().attack, before.attack);
            EXPECT_EQ(self->getWarriorData().magicDef, before.magicDef);
        } else {
            EXPECT_TRUE(log_.Lines().empty());
        }
    }
    // The cases share one army and are not rolled back, so these are the sums after the whole
    // table: 1000 + 5, and 0 − 2.5, which may go below zero.
    EXPECT_EQ(self->getWarriorData().attack, 1005.0f);
    EXPECT_EQ(self->getWarriorData().magicDef, -2.5f);
}

// The lookup takes no army, just the skill number. The red army's level 4 counts for nothing,
// neither alone nor beside the blue army's lower 2.
TEST_F(SkillCrossRules, OnlyBlueArmiesGiveASkillLevel) {
    Learn(target, 31000101, 4);
    EXPECT_EQ(SkillCross::GetSkillLevel(31000101), 0);
    Learn(self, 31000101, 2);
    EXPECT_EQ(SkillCross::GetSkillLevel(31000101), 2);
}

}  // namespace

}  // namespace skill_cross_test
