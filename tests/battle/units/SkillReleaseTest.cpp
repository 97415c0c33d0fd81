// The hero's skill release states on armies of "TestBattle": the preparation with its marker
// and twinkle, the interruptions that spend the skill or not, the power-up storing the time
// charged, the target checks of the release, the unit handed to the army with the cool-down,
// and prepared death leading through the release to death.
#include "battle/units/HeroFightFixture.h"

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BuffService.h"
#include "battle/units/Skill.h"
#include "battle/units/TroopsSkillStates.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "support/LogCapture.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace skill_release_test {

namespace {

using namespace herotest;
using game::TroopsFSMStatePrepDeath;
using game::TroopsFSMStateSkillAttack;
using game::TroopsFSMStateSkillPower;
using game::TroopsFSMStateSkillPrepare;

class SkillRelease : public HeroFight {
protected:
    void SetUp() override {
        HeroFight::SetUp();
        WarriorData c = Data("blue 7 2 3 20001 30000009", Vector3(4, 0, 4));
        c.attack = 100;
        blue = Load(c);
        red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
        row.no = 51009101;
        row.objectSide = 2;
        row.damageType = 1;
        row.objectSex = -1;
        entry = std::make_shared<game::WarriorSkill>();
        entry->armyId = "7";
        entry->skillNo = row.no;
        entry->skillLevel = 1;
        entry->csvSkillInfo = &row;
        entry->lastReleaseTime = -50;
        blue->currentSkill = entry;
        game::MessageDispatcher::Instance().m_kReleaseSkill += onRelease;
    }
    void TearDown() override {
        game::MessageDispatcher::Instance().m_kReleaseSkill -= onRelease;
        HeroFight::TearDown();
    }
    Troops* hero() const { return blue->getTroops(); }
    // The sample row of that number as the test's row (the entry keeps pointing at `row`).
    void UseRow(int32_t no) {
        const game::CSVSkillInfo* sample = game::XmlFile::Instance().GetCSVSkillInfo(no);
        ASSERT_NE(sample, nullptr) << no;
        row = *sample;
        entry->skillNo = no;
    }
    game::CSVSkillInfo row;
    std::shared_ptr<game::WarriorSkill> entry;
    Warrior* blue = nullptr;
    Warrior* red = nullptr;
    int released = 0;
    game::MessageDispatcher::ReleaseSkill onRelease{
        this, [this](int32_t result, Warrior*, game::WarriorSkill*) { released += result == 1 ? 1 : 0; }};
    testsupport::LogCapture log_;
};

TEST_F(SkillRelease, APreparationTwinklesShowsItsScaledMarkerAndReleasesAfterItsTime) {
    struct Case {
        uint8_t rangeType;
        int32_t radius;
        float scale;
    } cases[] = {{4, 16, 2.0f}, {2, 8, 1.0f}, {1, 16, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rangeType));
        UseRow(51000109);  // a circle of 16 m prepared for 1 s, marker "81006031"
        row.rangeType = c.rangeType;
        row.radius = c.radius;
        TroopsFSMStateSkillPrepare prepare(StateID::UNIT_SID_SKILL_PREPARE, hero());
        float start = engine::Time::time();
        prepare.Enter();
        ASSERT_TRUE(prepare.prepareEffect);
        engine::Ref<engine::GameObject> marker = prepare.prepareEffect;
        EXPECT_FLOAT_EQ(marker->transform()->localScale().x, c.scale);
        StateID next = StateID::UNIT_SID_SKILL_PREPARE;
        while (next == StateID::UNIT_SID_SKILL_PREPARE && engine::Time::time() - start < 3) {
            Frame();
            prepare.Update(engine::Time::deltaTime());
            next = prepare.CheckTransitions();
        }
        EXPECT_EQ(next, StateID::UNIT_SID_SKILL_ATTACK);
        EXPECT_GT(engine::Time::time() - start, 1.0f);
        EXPECT_LT(engine::Time::time() - start, 1.1f);
        prepare.Exit();
        // Back in its pool at once (read before the next frame, whose own states may take the
        // same instance out again).
        kits::SpawnPool* pool = kits::PoolTable::Find(game::BattleEffectManager::PoolName(game::BattleEffectManager::EffectType::Skill));
        EXPECT_TRUE(!marker || (pool && pool->IsDespawned(marker->transform()))) << "the marker is back in its pool";
        Frame();
    }
}

TEST_F(SkillRelease, AKnockBackSpendsAPreparedSkillButNotACharge) {
    row.prepareTime = 1.0f;
    row.powerTime = 2.0f;
    TroopsFSMStateSkillPrepare prepare(StateID::UNIT_SID_SKILL_PREPARE, hero());
    prepare.Enter();
    Frame();
    hero()->SetKick(true);
    EXPECT_EQ(prepare.CheckTransitions(), StateID::UNIT_SID_UNDER_ATTACK);
    EXPECT_EQ(entry->lastReleaseTime, engine::Time::time());
    prepare.Exit();

    entry->lastReleaseTime = -50;
    TroopsFSMStateSkillPower power(StateID::UNIT_SID_SKILL_POWER, hero());
    power.Enter();
    EXPECT_EQ(power.CheckTransitions(), StateID::UNIT_SID_UNDER_ATTACK);
    EXPECT_EQ(entry->lastReleaseTime, -50.0f);
}

TEST_F(SkillRelease, APowerUpEndedEarlyStoresTheTimeCharged) {
    UseRow(51000110);  // charged for up to 2 s
    TroopsFSMStateSkillPower power(StateID::UNIT_SID_SKILL_POWER, hero());
    power.Enter();
    power.Update(0.1f);
    power.Update(0.2f);
    EXPECT_EQ(power.CheckTransitions(), StateID::UNIT_SID_SKILL_POWER);
    hero()->isSkillPowerEnd = true;
    EXPECT_EQ(power.CheckTransitions(), StateID::UNIT_SID_SKILL_ATTACK);
    power.Exit();
    EXPECT_NEAR(entry->powerTime, 0.3f, 1e-5f);
}

TEST_F(SkillRelease, TheReleaseChecksItsTargetThenHandsTheUnitToTheArmy) {
    row.needObject = 1;
    row.rangeType = 1;
    {
        // no target: dropped, nothing released
        TroopsFSMStateSkillAttack release(StateID::UNIT_SID_SKILL_ATTACK, hero());
        release.Enter();
        EXPECT_TRUE(log_.Contains("请先选择一个目标"));
        EXPECT_EQ(blue->currentSkill, nullptr);
        EXPECT_EQ(release.skill, nullptr);
        EXPECT_EQ(release.CheckTransitions(), StateID::UNIT_SID_IDLE);
    }
    blue->currentSkill = entry;
    blue->setTargetAttackWarrior(red);
    row.objectSide = 1;  // an own-side skill aimed at an enemy
    {
        TroopsFSMStateSkillAttack release(StateID::UNIT_SID_SKILL_ATTACK, hero());
        release.Enter();
        EXPECT_TRUE(log_.Contains("技能目标阵营不正确！ skillNo=51009101 目标No: 目标阵营： SIDE_Red 我的阵营：SIDE_Blue"));
        EXPECT_EQ(blue->currentSkill, entry);  // stays chosen
        EXPECT_EQ(entry->lastReleaseTime, -50.0f);
        EXPECT_TRUE(blue->getReleaseSkillList().empty());
    }
    row.objectSide = 2;
    TroopsFSMStateSkillAttack release(StateID::UNIT_SID_SKILL_ATTACK, hero());
    release.Enter();
    ASSERT_NE(release.skill, nullptr);
    EXPECT_EQ(release.skill->targetWarrior, red);
    ASSERT_EQ(blue->getReleaseSkillList().size(), 1u);
    EXPECT_EQ(blue->getReleaseSkillList()[0].get(), release.skill.get());
    EXPECT_EQ(entry->lastReleaseTime, engine::Time::time());
    EXPECT_EQ(released, 1);
    // the army drops the ended unit; the state still reads it and goes back to idle
    for (int i = 0; i < 30 && !blue->getReleaseSkillList().empty(); ++i) Frame();
    EXPECT_TRUE(blue->getReleaseSkillList().empty());
    EXPECT_EQ(release.skill->GetCurrentStateID(), StateID::SKILL_SID_DEATH);
    EXPECT_EQ(release.CheckTransitions(), StateID::UNIT_SID_IDLE);
    release.Exit();
    EXPECT_EQ(blue->currentSkill, nullptr);
}

TEST_F(SkillRelease, AReleaseEndsTheAmbushThroughTheBuffService) {
    // The ambush buff (function 19) cloaks the hero; the release removes it as the buff service
    // does, so the hero uncloaks and the buff bar hears of it.
    game::BuffInfo ambush = TableBuff("3319001");
    ASSERT_NE(ambush.buffXMLInfo, nullptr);
    game::BuffService::addBuff(blue, blue, ambush);
    ASSERT_TRUE(hero()->get_IsCloaking());
    std::vector<std::string> removed;
    game::MessageDispatcher::removeBuff onRemove(this, [&](Warrior*, game::BuffInfo* b) { removed.push_back(b->buffNo); });
    game::MessageDispatcher::Instance().m_kRemoveBuff += onRemove;
    TroopsFSMStateSkillAttack release(StateID::UNIT_SID_SKILL_ATTACK, hero());
    release.Enter();
    game::MessageDispatcher::Instance().m_kRemoveBuff -= onRemove;
    EXPECT_FALSE(hero()->get_IsCloaking());
    EXPECT_EQ(removed, std::vector<std::string>{"3319001"});
    for (const game::BuffInfo& b : blue->currBuffList) EXPECT_NE(b.buffNo, "3319001");
}

TEST_F(SkillRelease, APreparedDeathReleasesItsSkillAndThenTheHeroDies) {
    row.prepareTime = 1.0f;  // a death skill with a preparation still goes off at once
    hero()->SetPreDeath();
    TroopsFSMStatePrepDeath prep(StateID::UNIT_SID_PREPDEATH, hero());
    EXPECT_EQ(prep.CheckTransitions(), StateID::UNIT_SID_SKILL_ATTACK);
    TroopsFSMStateSkillAttack release(StateID::UNIT_SID_SKILL_ATTACK, hero());
    release.Enter();
    ASSERT_NE(release.skill, nullptr);
    for (int i = 0; i < 30 && release.skill->GetCurrentStateID() != StateID::SKILL_SID_DEATH; ++i) Frame();
    EXPECT_EQ(release.CheckTransitions(), StateID::UNIT_SID_DEATH);
}

}  // namespace

}  // namespace skill_release_test
