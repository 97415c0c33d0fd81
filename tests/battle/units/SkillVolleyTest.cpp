// The volley rules of a released skill in "TestBattle": damage, healing and the life-paid hit
// queued on the armies hit, critical hits, life steal, the hit-once bullet, the range types and
// sides, a lent skill whose owner left, and a single-target skill hitting once per volley.
#include "battle/units/HeroFightFixture.h"

#include "battle/units/Skill.h"
#include "platform/engine/Transform.h"
#include "support/LogCapture.h"
#include "tables/BattleRows.h"

namespace {

using namespace herotest;
using game::DefendInfo;
using game::Skill;

class SkillVolley : public HeroFight {
protected:
    void SetUp() override {
        HeroFight::SetUp();
        WarriorData c = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
        c.attack = 1000;
        caster = Load(c);
        WarriorData t = Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f));
        t.defend = 1;  // no armour reduction
        target = Load(t);
        row.no = 51009001;
        row.needObject = 1;
        row.rangeType = 1;
        row.objectSide = 2;
        row.damageType = 1;
        row.skillConstant = 100;
        row.skillParameter = 0.5f;
        row.userArt = "slash";
        row.objectSex = -1;
    }
    std::unique_ptr<Skill> Release(Warrior* on, int level = 1, const std::string& owner = "7") {
        auto entry = std::make_shared<game::WarriorSkill>();
        entry->armyId = owner;
        entry->skillNo = row.no;
        entry->skillLevel = level;
        entry->csvSkillInfo = &row;
        return std::make_unique<Skill>(nullptr, caster, on, entry);
    }
    game::CSVSkillInfo row;
    Warrior* caster = nullptr;
    Warrior* target = nullptr;
};

TEST_F(SkillVolley, ADamageVolleyQueuesOneHitPerVolleyWithinTheSpread) {
    auto skill = Release(target);
    EXPECT_TRUE(skill->warriorSkill->isReleasing);
    EXPECT_EQ(skill->warriorSkill->loopCount, 1);
    skill->attack(0);
    skill->attack(0);
    ASSERT_EQ(target->defendList.size(), 2u);  // the single target once per volley
    for (const DefendInfo& d : target->defendList) {
        EXPECT_EQ(d.attackSkillNo, row.no);
        EXPECT_EQ(d.attackWarrior, caster);
        EXPECT_FALSE(d.isMiss);
        EXPECT_EQ(d.defendEffect, "slash_shouji");
        float base = 100 + 1000 * 1.5f;
        float shown = d.isCrit ? d.lossHp / Skill::CritFactor(caster, target) : d.lossHp;
        EXPECT_GE(shown, base * 0.95f - 0.01f);
        EXPECT_LE(shown, base * 1.05f + 0.01f);
        EXPECT_EQ(d.lossSoldierHp, 0.0f);
    }
    EXPECT_TRUE(caster->defendList.empty());  // no life steal without hpBack
}

TEST_F(SkillVolley, HealingLifeStealAndTheLifePaidHit) {
    struct Case {
        uint8_t damageType;
        float hpBack;
        float targetHp;   // expected hero loss on the target (0: spread checked instead)
        float ownHp;      // expected hero loss queued on the caster's own army
    } cases[] = {{3, 0, -200, 0}, {1, 0.5f, 0, -1}, {4, 0, 0, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.damageType));
        target->defendList.clear();
        caster->defendList.clear();
        row.damageType = c.damageType;
        row.skillParameter = c.damageType == 3 ? 0.1f : c.damageType == 4 ? 0.2f : 0.5f;
        row.skillConstant = c.damageType == 4 ? 0.1f : 100;
        caster->getWarriorData().hpBack = c.hpBack;
        auto skill = Release(target);
        skill->attack(0);
        ASSERT_EQ(target->defendList.size(), 1u);
        const DefendInfo& d = target->defendList[0];
        if (c.damageType == 3) {
            EXPECT_EQ(d.lossHp, c.targetHp);  // 100 + 1000 × 0.1, no miss nor critical
            EXPECT_FALSE(d.isCrit);
            EXPECT_TRUE(caster->defendList.empty());
        } else if (c.damageType == 1) {
            ASSERT_EQ(caster->defendList.size(), 1u);
            EXPECT_EQ(caster->defendList[0].lossHp, -0.5f * d.lossHp);
        } else {
            // 1000 hero HP × 0.1, spread; the caster pays 1000 × 0.2
            float shown = d.isCrit ? d.lossHp / Skill::CritFactor(caster, target) : d.lossHp;
            EXPECT_GE(shown, 95.0f - 0.01f);
            EXPECT_LE(shown, 105.0f + 0.01f);
            ASSERT_EQ(caster->defendList.size(), 1u);
            EXPECT_EQ(caster->defendList[0].lossHp, c.ownHp);
        }
    }
}

TEST_F(SkillVolley, CriticalChanceAndTheSmallestLoss) {
    caster->getWarriorData().skillCrit = 5;
    target->getWarriorData().skillCritAvo = 4;  // a difference of 1: never critical
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(Skill::isCrit(caster, target));
    EXPECT_FALSE(Skill::isMiss(caster, target));
    caster->getWarriorData().critMore = 25000;
    target->getWarriorData().critLess = 9999;
    EXPECT_EQ(Skill::CritFactor(caster, target), 3.5f);
    target->getWarriorData().critLess = 40000;
    EXPECT_EQ(Skill::CritFactor(caster, target), 1.1f);
    target->getWarriorData().reduceDamage = 100000;
    auto skill = Release(target);
    EXPECT_EQ(skill->calLossHp(caster, target), 1.0f);
}

TEST_F(SkillVolley, AHitOnceBulletDamagesEachArmyOnce) {
    row.needObject = 0;
    row.rangeType = 4;
    row.radius = 6;
    row.bulletType = 2;
    row.ignoreObstacle = true;
    auto skill = Release(nullptr);
    for (int i = 0; i < 4; ++i) skill->attack(0);
    EXPECT_EQ(target->defendList.size(), 1u);
}

TEST_F(SkillVolley, RangeTypesAndSidesPickTheArmiesInTheShape) {
    WarriorData far = Data("red 9 2 0 20001 -", Vector3(16, 0, 16));
    Warrior* distant = Load(far);
    Warrior* friendArmy = Load(Data("blue 10 2 0 20001 -", Vector3(6, 0, 4)));
    row.needObject = 0;
    row.ignoreObstacle = true;
    struct Case {
        uint8_t rangeType, side;
        int32_t radius, angle;
        std::vector<Warrior*> hit;
    } cases[] = {
        {4, 2, 5, 0, {target}},               // a circle around the caster: the near red only
        {5, 2, 0, 0, {target, distant}},      // the whole field
        {4, 1, 5, 0, {caster, friendArmy}},   // own side
        {1, 2, 0, 0, {caster}},               // the caster's own army
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rangeType) * 10 + c.side);
        row.rangeType = c.rangeType;
        row.objectSide = c.side;
        row.radius = c.radius;
        auto skill = Release(nullptr);
        skill->searchAttackTarget();
        skill->searchAttackTarget();  // a search replaces the list
        std::vector<Warrior*> got = skill->attackTargetList;
        std::sort(got.begin(), got.end());
        std::vector<Warrior*> want = c.hit;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST_F(SkillVolley, ALentSkillWhoseOwnerLeftQueuesNoDamage) {
    testsupport::LogCapture log;
    auto skill = Release(target, 1, "999");
    skill->attack(0);
    skill->attack(0);
    EXPECT_TRUE(target->defendList.empty());
    EXPECT_EQ(log.Count("no owner army 999"), 1u);
}

TEST_F(SkillVolley, BuffsNeedTheirHpBandAndLandAfterTheFlight) {
    game::CSVSkillInfo::CSVBuff buff;
    buff.no = "32000901";
    buff.rangeType = 1;  // the own army
    buff.csvBuffConditionList.push_back({1, 0.6f, 0.3f});
    row.csvBuffList.push_back(buff);
    row.damageType = 0;  // buffs alone
    struct Case {
        float hp;
        bool given;
    } cases[] = {{300, false}, {301, true}, {600, true}, {601, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        caster->defendList.clear();
        caster->getWarriorData().curHp = c.hp;
        auto skill = Release(target, 3);
        skill->attack(0);
        ASSERT_EQ(caster->defendList.size(), c.given ? 1u : 0u);
        if (c.given) {
            const DefendInfo& d = caster->defendList[0];
            ASSERT_EQ(d.buffInfoList.size(), 1u);
            EXPECT_EQ(d.buffInfoList[0].buffNo, "32000901");
            EXPECT_EQ(d.buffInfoList[0].level, 3.0f);
            EXPECT_EQ(d.lossHp, 0.0f);
            EXPECT_EQ(d.time, engine::Time::time());
        }
    }
    // a flying circle skill gives the armies it hits their buffs after the flight
    row.csvBuffList[0].rangeType = 0;
    row.csvBuffList[0].useSkillTarget = true;
    row.csvBuffList[0].csvBuffConditionList.clear();
    row.needObject = 0;
    row.rangeType = 4;
    row.radius = 6;
    row.bulletSpeed = 2;
    row.ignoreObstacle = true;
    target->defendList.clear();
    auto skill = Release(nullptr);
    skill->attack(0);
    ASSERT_EQ(target->defendList.size(), 2u);  // the volley's hit (no loss for this type) at once, then the buff
    EXPECT_TRUE(target->defendList[0].buffInfoList.empty());
    EXPECT_EQ(target->defendList[0].time, engine::Time::time());
    float gap = Vector3::Distance(target->getTroops()->GetPos(), caster->getTroops()->GetPos());
    EXPECT_EQ(target->defendList[1].buffInfoList.size(), 1u);
    EXPECT_FLOAT_EQ(target->defendList[1].time, engine::Time::time() + gap / 2);
}

// ---- the skill's states, driven frame by frame ----

class SkillStates : public SkillVolley {
protected:
    // Steps the skill as its army would until it ends (or the time runs out); frames counted.
    int Run(Skill& skill, float seconds = 5.0f) {
        int frames = 0;
        float start = engine::Time::time();
        while (skill.GetCurrentStateID() != StateID::SKILL_SID_DEATH && engine::Time::time() - start < seconds) {
            world_.Step();
            skill.Update(engine::Time::deltaTime());
            ++frames;
        }
        return frames;
    }
    int released = 0;
    size_t hits = 0;  // hits landed on the target (the army applies them as they come due)
    game::MessageDispatcher::ReleaseSkill onRelease{
        this, [this](int32_t result, Warrior*, game::WarriorSkill*) { released += result == 1 ? 1 : 0; }};
    game::MessageDispatcher::HPTips onTip{this, [this](Warrior*, Warrior* d, float, uint8_t, bool, bool, bool, bool,
                                                       bool) { hits += d == target ? 1 : 0; }};
    void SetUp() override {
        SkillVolley::SetUp();
        target->getWarriorData().hp = target->getWarriorData().curHp = 1e7f;  // lives through every volley
        game::MessageDispatcher::Instance().m_kReleaseSkill += onRelease;
        game::MessageDispatcher::Instance().m_kHpTips += onTip;
    }
    void TearDown() override {
        game::MessageDispatcher::Instance().m_kReleaseSkill -= onRelease;
        game::MessageDispatcher::Instance().m_kHpTips -= onTip;
        SkillVolley::TearDown();
    }
    // Hits queued and landed so far.
    size_t Hits() const { return hits + target->defendList.size(); }
};

TEST_F(SkillStates, ASkillWithoutTimeOrFlightMakesOneVolleyThenStartsItsCoolDown) {
    auto skill = Release(target);
    Run(*skill);
    EXPECT_EQ(skill->GetCurrentStateID(), StateID::SKILL_SID_DEATH);
    EXPECT_FALSE(skill->isBreak);
    EXPECT_EQ(Hits(), 1u);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(skill->warriorSkill->isReleasing);
    EXPECT_EQ(skill->warriorSkill->loopCount, 0);
    EXPECT_EQ(skill->warriorSkill->lastReleaseTime, engine::Time::time());
}

TEST_F(SkillStates, VolleysFollowTheIntervalForTheSkillsTime) {
    row.time = 1.0f;
    row.intervalTime = 0.25f;
    auto skill = Release(target);
    Run(*skill);
    EXPECT_GE(Hits(), 4u);  // at 0, 0.25, 0.5, 0.75, 1.0 within the frames
    EXPECT_LE(Hits(), 5u);
    EXPECT_EQ(released, 1);
}

TEST_F(SkillStates, ALoopingSkillStartsItsCoolDownAfterItsLastInstance) {
    row.loopCount = 3;
    auto entry = std::make_shared<game::WarriorSkill>();
    entry->armyId = "7";
    entry->skillNo = row.no;
    entry->skillLevel = 1;
    entry->csvSkillInfo = &row;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        Skill skill(nullptr, caster, target, entry);
        EXPECT_EQ(entry->loopCount, i);
        Run(skill);
        EXPECT_EQ(released, i == 3 ? 1 : 0);
        EXPECT_EQ(entry->isReleasing, i < 3);
    }
    EXPECT_EQ(entry->loopCount, 0);
    EXPECT_EQ(Hits(), 3u);
}

TEST_F(SkillStates, ABulletHitsAfterItsFlightAndAHitOnceBulletOnceOnItsWay) {
    row.bulletType = 1;
    row.bulletSpeed = 8;
    row.effectHeight = 0;
    auto skill = Release(target);
    float start = engine::Time::time();
    float landed = -1;
    for (int i = 0; i < 200 && skill->GetCurrentStateID() != StateID::SKILL_SID_DEATH; ++i) {
        world_.Step();
        skill->Update(engine::Time::deltaTime());
        if (landed < 0 && Hits() > 0) landed = engine::Time::time() - start;
    }
    float gap = Vector3::Distance(caster->getTroops()->GetPos(), target->getTroops()->GetPos());
    EXPECT_NEAR(landed, gap / 8, 0.1f);
    EXPECT_EQ(Hits(), 1u);
    EXPECT_FALSE(skill->bulletEffect);  // the carrier is gone with the skill

    target->defendList.clear();
    hits = 0;
    row.bulletType = 2;  // flies through: hits what it passes, each army once
    row.needObject = 0;
    row.rangeType = 4;
    row.radius = 2;
    row.targetOffset = 8;
    row.ignoreObstacle = true;
    caster->getTroops()->GetTransform()->set_rotation(engine::Quaternion::LookRotation(Vector3(0, 0, 1)));
    auto through = Release(nullptr);
    Run(*through);
    EXPECT_EQ(Hits(), 1u);
}

TEST_F(SkillStates, ASkillWhoseCasterDiesEndsCutShortAtOnce) {
    row.time = 5.0f;
    row.intervalTime = 1.0f;
    auto skill = Release(target);
    world_.Step();
    skill->Update(engine::Time::deltaTime());
    caster->getTroops()->SetDeath();
    Run(*skill, 1.0f);
    EXPECT_EQ(skill->GetCurrentStateID(), StateID::SKILL_SID_DEATH);
    EXPECT_TRUE(skill->isBreak);
}

TEST_F(SkillStates, LeavingTheBattleMidFlightLeavesNoSkillBulletOrExitHandler) {
    row.bulletType = 1;
    row.bulletSpeed = 1;  // still flying when the battle is left
    std::weak_ptr<game::Unit> unit;
    {
        std::shared_ptr<game::Unit> skill = Release(target);
        unit = skill;
        caster->addReleaseSkill(skill);
    }
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_FALSE(unit.expired());
    ASSERT_EQ(unit.lock()->GetCurrentStateID(), StateID::SKILL_SID_MOVE);
    ASSERT_NE(engine::GameObject::Find("51009001_Bullet"), nullptr);
    game::MessageDispatcher::Instance().FireExitBattle();
    EXPECT_EQ(game::MessageDispatcher::Instance().m_kExitBattle.Count(), 0u);
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);  // the next battle scene replaces this one
    Frame();
    EXPECT_TRUE(unit.expired());
    EXPECT_EQ(engine::GameObject::Find("51009001_Bullet"), nullptr);
}

TEST_F(SkillStates, APullBringsTheArmiesFoundToTheCasterAndAChargeRunsAtTheTarget) {
    row.no = 53000401;  // a pull
    row.needObject = 0;
    row.rangeType = 4;
    row.radius = 8;
    row.bulletSpeed = 6;
    row.ignoreObstacle = true;
    row.damageType = 0;
    target->getWarriorData().speed = 3;
    auto pull = Release(nullptr);
    float before = Vector3::Distance(target->getTroops()->GetPos(), caster->getTroops()->GetPos());
    ASSERT_GT(before, std::sqrt(3.0f));
    Run(*pull);
    EXPECT_EQ(pull->GetCurrentStateID(), StateID::SKILL_SID_DEATH);
    EXPECT_LE((target->getTroops()->GetPos() - caster->getTroops()->GetPos()).sqrMagnitude(), 3.0f + 0.2f);

    row.no = 53200002;  // a charge
    row.time = 0.5f;
    caster->getWarriorData().speed = 4;
    WarriorData far = Data("red 9 2 0 20001 -", Vector3(4, 0, 16));
    Warrior* aim = Load(far);
    caster->setTargetAttackWarrior(aim);
    Vector3 start = caster->getTroops()->GetPos();
    auto charge = Release(nullptr);
    Run(*charge);
    float run = Vector3::Distance(caster->getTroops()->GetPos(), start);
    EXPECT_GT(run, 0.8f * 4 * 0.4f);  // about 0.8 × speed for the skill's half second
    EXPECT_LT(run, 0.8f * 4 * 0.7f);
    EXPECT_GT(caster->getTroops()->GetPos().z, start.z);  // toward the target
}

}  // namespace
