// The volley rules of a released skill in "TestBattle": damage, healing and the life-paid hit
// queued on the armies hit, critical hits, life steal, the hit-once bullet, the range types and
// sides, a lent skill whose owner left, and a single-target skill hitting once per volley.
#include "battle/units/HeroFightFixture.h"

#include <functional>

#include "battle/flow/BattleCameraManager.h"
#include "battle/units/Skill.h"
#include "platform/engine/Transform.h"
#include "support/LogCapture.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace skill_volley_test {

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
    const game::CSVSkillInfo* sample = game::XmlFile::Instance().GetCSVSkillInfo(51000108);  // three loops
    ASSERT_NE(sample, nullptr);
    row = *sample;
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

// ---- skill-number handlers, the camera and the summons ----

// The skills go through the hero's release states: the hero holds still in its release state
// while the unit runs on its model, as in a fight.
class SkillHandlers : public SkillStates {
protected:
    void SetUp() override {
        SkillStates::SetUp();
        row.needObject = 0;
        row.rangeType = 0;
        row.damageType = 0;
        row.ignoreObstacle = true;
        caster->getWarriorData().speed = 4;
        hero()->GetTransform()->set_rotation(engine::Quaternion::LookRotation(Vector3(0, 0, 1)));
        Fight();
    }
    // Names the row's skill for the caster and returns the unit once the hero released it.
    std::shared_ptr<Skill> Cast() {
        auto entry = std::make_shared<game::WarriorSkill>();
        entry->armyId = "7";
        entry->skillNo = row.no;
        entry->skillLevel = 1;
        entry->csvSkillInfo = &row;
        entry->lastReleaseTime = -50;
        entry->cd = 100;  // one release while the test lasts
        auto& skills = *caster->getWarriorData().warriorSkillList;
        std::erase_if(skills, [&](const auto& e) { return e->skillNo == row.no; });  // a fresh cool-down
        skills.push_back(entry);
        caster->currentSkill = entry;
        for (int i = 0; i < 200 && caster->getReleaseSkillList().empty(); ++i) Frame();
        if (caster->getReleaseSkillList().empty()) return nullptr;
        return std::dynamic_pointer_cast<Skill>(caster->getReleaseSkillList()[0]);
    }
    // Frames until the unit has ended (at most 5 s), `each` after every frame.
    void Finish(const Skill& skill, const std::function<void()>& each = {}) {
        float start = engine::Time::time();
        while (skill.GetCurrentStateID() != StateID::SKILL_SID_DEATH && engine::Time::time() - start < 5) {
            Frame();
            if (each) each();
        }
        ASSERT_EQ(skill.GetCurrentStateID(), StateID::SKILL_SID_DEATH);
        // the hero leaves its release state (which lets go of the skill it named)
        for (int i = 0; i < 30 && hero()->GetCurrentStateID() == StateID::UNIT_SID_SKILL_ATTACK; ++i) Frame();
    }
    Troops* hero() const { return caster->getTroops(); }
};

TEST_F(SkillHandlers, AttackHandlersSpinChaseFinishTheMoveAndCutTheCoolDown) {
    // spin: one full turn over the skill's time
    row.no = 53200037;
    row.time = 1.0f;
    float turned = 0;
    Vector3 last = hero()->GetDir();
    auto spin = Cast();
    ASSERT_NE(spin, nullptr);
    Finish(*spin, [&] {
        turned += Vector3::Angle(last, hero()->GetDir());
        last = hero()->GetDir();
    });
    EXPECT_NEAR(turned, 360.0f, 30.0f);

    // chase: toward the battle's selected army at the army's speed
    hero()->GetTransform()->set_rotation(engine::Quaternion::LookRotation(Vector3(0, 0, 1)));
    WarriorData m = Data("blue 11 2 0 20001 -", Vector3(4, 0, 20));
    m.isMain = true;
    Warrior* selected = Load(m);
    ASSERT_EQ(FightMain::s_instance()->getBattleWarriors().get_SelectedWarrior(), selected);
    row.no = 53200059;
    row.time = 0.5f;
    Vector3 start = hero()->GetPos();
    auto chase = Cast();
    ASSERT_NE(chase, nullptr);
    Finish(*chase);
    float run = hero()->GetPos().z - start.z;
    EXPECT_GT(run, 4 * 0.4f);
    EXPECT_LT(run, 4 * 0.7f);
    EXPECT_EQ(chase->targetPos, hero()->GetPos());

    // the move finished: toward the hero's own move target at 0.8 of the speed
    row.no = 53100023;
    auto finish = Cast();
    ASSERT_NE(finish, nullptr);
    start = hero()->GetPos();
    hero()->SetTargetPos(start + Vector3(-8, 0, 0));
    Finish(*finish);
    run = start.x - hero()->GetPos().x;
    EXPECT_GT(run, 0.8f * 4 * 0.4f);
    EXPECT_LT(run, 0.8f * 4 * 0.7f);

    // the cool-down cut: the first skill of slot 4 released skillParameter seconds earlier
    row.no = 53400361;
    row.time = 0;
    row.skillParameter = 3;
    std::vector<std::shared_ptr<game::WarriorSkill>> list;
    for (uint8_t index : {2, 4, 4}) {
        auto e = std::make_shared<game::WarriorSkill>();
        e->index = index;
        e->lastReleaseTime = 10;
        list.push_back(e);
        caster->getWarriorData().warriorSkillList->push_back(e);
    }
    int updated = 0;
    game::MessageDispatcher::UpdateSkill onUpdate{
        this, [&](Warrior* w, game::WarriorSkill* e) { updated += w == caster && e == list[1].get() ? 1 : 0; }};
    game::MessageDispatcher::Instance().m_kUpdateSkill += onUpdate;
    auto cut = Cast();
    ASSERT_NE(cut, nullptr);
    Finish(*cut);
    game::MessageDispatcher::Instance().m_kUpdateSkill -= onUpdate;
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(list[0]->lastReleaseTime, 10);
    EXPECT_EQ(list[1]->lastReleaseTime, 7);
    EXPECT_EQ(list[2]->lastReleaseTime, 10);
}

TEST_F(SkillHandlers, WindUpsJumpOrRunAndARunWithTheBullet) {
    // the jump: after the wind-up's delay the caster stands on the target point
    row.no = 53100052;
    row.attackDelayTime = 0.3f;
    row.targetOffset = 6;
    float start = engine::Time::time();
    auto jump = Cast();
    ASSERT_NE(jump, nullptr);
    Vector3 aim = jump->targetPos;
    float landed = -1;
    while (jump->GetCurrentStateID() == StateID::SKILL_SID_IDEL && engine::Time::time() - start < 2) {
        Frame();
        Vector3 at = hero()->GetPos();
        if (landed < 0 && Vector3::Distance(Vector3(at.x, 0, at.z), Vector3(aim.x, 0, aim.z)) < 0.1f)
            landed = engine::Time::time() - start;
    }
    EXPECT_GT(landed, 0.3f);
    Finish(*jump);

    // the run at the attack target: the wind-up lasts until the caster is within 2 m
    row.no = 53200072;
    row.attackDelayTime = 0;
    row.bulletSpeed = 2;
    Warrior* aimed = Load(Data("red 9 2 0 20001 -", Vector3(-12, 0, 4)));
    Load(Data("red 12 2 0 20001 -", Vector3(40, 0, 40)));  // out of sight: the battle goes on
    target->getTroops()->SetDeath();
    caster->setTargetAttackWarrior(aimed);
    auto run = Cast();
    ASSERT_NE(run, nullptr);
    int idleFrames = 0;
    while (run->GetCurrentStateID() == StateID::SKILL_SID_IDEL && idleFrames < 400) {
        Frame();
        ++idleFrames;
    }
    EXPECT_GT(idleFrames, 2);
    EXPECT_LE((hero()->GetPos() - aimed->getTroops()->GetPos()).sqrMagnitude(), 4.0f + 1.0f);
    Finish(*run);
    // without an attack target there is nothing to run to: the wind-up is complete at once
    caster->setTargetAttackWarrior(nullptr);
    aimed->getTroops()->SetDeath();
    Vector3 before = hero()->GetPos();
    auto none = Cast();
    ASSERT_NE(none, nullptr);
    Frame();
    EXPECT_NE(none->GetCurrentStateID(), StateID::SKILL_SID_IDEL);
    EXPECT_LT(Vector3::Distance(hero()->GetPos(), before), 0.01f);
    Finish(*none);

    // the run with the bullet: the caster arrives on the target point with it
    row.no = 53200001;
    row.bulletType = 2;
    row.bulletSpeed = 6;
    row.targetOffset = 5;
    auto with = Cast();
    ASSERT_NE(with, nullptr);
    Vector3 point = with->targetPos;
    Finish(*with);
    Vector3 ground = game::Unit::SamplePosition(point, false);
    EXPECT_LE((hero()->GetPos() - ground).sqrMagnitude(), 0.02f);
}

TEST_F(SkillHandlers, MainArmiesShakeTheCameraAndTheAttackSummons) {
    auto& camera = game::BattleCameraManager::Instance();
    row.vibrate = {"35000003", "35000001"};
    row.delayVibrate = {"0", "0.2"};
    struct Case {
        bool main;
        size_t shakes;
    } cases[] = {{false, 0}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        caster->getWarriorData().isMain = c.main;
        size_t before = camera.shakes().size();
        auto skill = Cast();
        ASSERT_NE(skill, nullptr);
        Finish(*skill);
        ASSERT_EQ(camera.shakes().size(), before + c.shakes);
        if (c.shakes) {
            EXPECT_FLOAT_EQ(camera.shakes().back().delay, 0.2f);
        }
    }
    caster->getWarriorData().isMain = false;
    row.vibrate.clear();
    row.delayVibrate.clear();

    // the hit in place brings the skill's summons (PVE): two copies of the caster
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadSummonInfo());
    row.summonNo = "9101";
    auto& reg = FightMain::s_instance()->getBattleWarriors();
    size_t armies = reg.getWarriorList(ESide::SIDE_Blue).size();
    auto summoning = Cast();
    ASSERT_NE(summoning, nullptr);
    Finish(*summoning);
    EXPECT_EQ(reg.getWarriorList(ESide::SIDE_Blue).size(), armies + 2);
}

TEST_F(SkillStates, InPvpVolleysQueueNothingWhileEffectsAndStatesRun) {
    FightMain::s_instance()->getBattleWarriors().SetBattleState(BattleState::PVP);
    row.userArt = "51000103";  // an effect that exists
    row.time = 0.5f;
    row.intervalTime = 0.1f;
    auto skill = Release(target);
    world_.Step();
    skill->Update(engine::Time::deltaTime());
    EXPECT_TRUE(skill->userEffect);
    Run(*skill);
    EXPECT_EQ(skill->GetCurrentStateID(), StateID::SKILL_SID_DEATH);
    EXPECT_EQ(Hits(), 0u);
    EXPECT_TRUE(skill->attackTargetList.empty());
    EXPECT_EQ(released, 1);
    FightMain::s_instance()->getBattleWarriors().SetBattleState(BattleState::PVE);
}

TEST_F(SkillStates, ALastingEffectStaysTwoSecondsUnlessTheSkillIsCutShort) {
    row.userArt = "51000103";
    row.effectStyle = 1;
    struct Case {
        bool cut;
        bool shownAfterEnd;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        row.time = 0.5f;
        auto skill = Release(target);
        world_.Step();
        skill->Update(engine::Time::deltaTime());
        engine::Ref<engine::GameObject> effect = skill->userEffect;
        ASSERT_TRUE(effect);
        if (c.cut) skill->SetDeath();
        Run(*skill);
        EXPECT_EQ(skill->isBreak, c.cut);
        EXPECT_EQ(effect && effect->activeSelf(), c.shownAfterEnd);
        world_.Advance(2.2f);  // a kept effect goes back after its two seconds
        EXPECT_TRUE(!effect || !effect->activeSelf());
    }
}

}  // namespace

}  // namespace skill_volley_test
