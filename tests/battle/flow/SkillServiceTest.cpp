// The AI's conditions and targets, its skill choice behind the gates, and the event triggers.
#include "BuffFixture.h"
#include "battle/flow/AIService.h"
#include "battle/flow/SkillService.h"
#include "battle/units/Troops.h"
#include "features/pvp/AttackMutualManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace bufftest::skill_service_test {
namespace {

using engine::Vector3;
using game::AIService;
using game::AIXMLInfo;
using game::CSVSkillInfo;
using game::SkillService;
using game::WarriorSkill;
using game::FightData;

// Looks up an AI rule and reports a missing one by its number. It still returns null then, so the
// caller goes on and fails at its own check too.
const AIXMLInfo* Ai(int no) {
    const auto* map = game::XmlFile::Instance().get_AIXMLInfoDataMap();
    const AIXMLInfo* row = map ? map->Find(no) : nullptr;
    EXPECT_NE(row, nullptr) << no;
    return row;
}

// The tests place armies, give them skills tied to AI rules and call the services by hand. The
// outcome is read from the army's currentSkill, which is where a choice is stored, and from its
// target. A frame run in between can move armies, so the tests keep such steps few.
class Skills : public Buffs {
protected:
    void SetUp() override {
        Buffs::SetUp();
        // A fixed seed makes the random draws of the rules the same in each run.
        engine::Random::InitState(7);
        // A fighting battle: the player's main army and one enemy.
        FightData::Instance().set_Time(600);
        main_ = At(ESide::SIDE_Blue, Vector3(4, 0, 4), "", "", true);
        ASSERT_TRUE(Until([] { return State() == game::StateID::BT_SID_FIGHTING; }, 3.0f));
        // Skill rows of the tests: 1 no damage, 2 a circle of radius 3 on enemies.
        noDamage_.no = 501;
        area_.no = 502;
        area_.damageType = 1;
        area_.rangeType = 4;
        area_.radius = 3;
        area_.objectSide = 2;
        area_.objectSex = -1;  // either sex
    }
    // The army gets skill `no` with the row, the AI rule and the order; the army's own update
    // leaves the choice to the test.
    std::shared_ptr<WarriorSkill> Give(Warrior* w, int no, const CSVSkillInfo& row, int aiNo, uint8_t order = 0) {
        auto skill = std::make_shared<WarriorSkill>();
        skill->armyId = w->getWarriorData().armyId;
        skill->skillNo = no;
        skill->csvSkillInfo = &row;
        skill->order = order;
        skill->cd = 10;
        // Number 0 leaves aiInfo null, which is how the passive skills and a skill without a rule
        // are made.
        if (aiNo) {
            skill->aiInfo = std::make_shared<game::AIInfo>();
            skill->aiInfo->no = aiNo;
            skill->aiInfo->aiXMLInfo = Ai(aiNo);
        }
        w->getWarriorData().warriorSkillList->push_back(skill);
        return skill;
    }
    // A red army run by the AI, whose own slow tick never comes (the test calls the service).
    Warrior* Bot(Vector3 pos = Vector3(16, 0, 16)) {
        Warrior* w = At(ESide::SIDE_Red, pos);
        w->getWarriorData().warriorSkillList->clear();
        w->time = 1e9f;
        return w;
    }
    // Zero stands for "nothing chosen", so the tests number their skills from 1.
    static int Next(const Warrior* w) { return w->currentSkill ? w->currentSkill->skillNo : 0; }
    // With a maximum of 1000, one percent is 10 points: 40 gives 400.
    static void Hp(Warrior* w, float percent) {
        w->getWarriorData().hp = 1000;
        w->set_CurrHp(10 * percent);
    }

    Warrior* main_ = nullptr;
    CSVSkillInfo noDamage_, area_;
};

TEST_F(Skills, ConditionsOfTheAiRows) {
    Warrior* red = Bot();
    // The same rule is asked three times for the same army while just the boss changes: none, at
    // 40 percent, at 60 percent.
    EXPECT_FALSE(AIService::chargeAI(Ai(6101), red));  // no living red boss
    Warrior* boss = Bot(Vector3(17, 0, 16));
    boss->getWarriorData().isBoss = true;
    Hp(boss, 40);
    EXPECT_TRUE(AIService::chargeAI(Ai(6101), red));
    Hp(boss, 60);
    EXPECT_FALSE(AIService::chargeAI(Ai(6101), red));

    // Rule 6107 holds in a band and not simply below a limit: 30 and 50 pass, while 20 is too low
    // and 60 too high.
    struct Hp7 {
        float percent;
        bool holds;
    } hp7[] = {{30, true}, {20, false}, {60, false}, {50, true}};
    for (const Hp7& c : hp7) {
        SCOPED_TRACE(c.percent);
        Hp(red, c.percent);
        EXPECT_EQ(AIService::chargeAI(Ai(6107), red), c.holds);
    }
    Hp(red, 40);
    // Asked on behalf of the boss, who is at 60 percent himself, so it is the other army of his
    // side that fulfils the rule.
    EXPECT_TRUE(AIService::chargeAI(Ai(6110), boss));  // a troop of its side at 40 %

    EXPECT_TRUE(AIService::chargeAI(Ai(6102), red));
    // False without a target and true once one is set, with nothing else changed in between.
    EXPECT_FALSE(AIService::chargeAI(Ai(6106), red));
    red->setTargetAttackWarrior(main_);
    EXPECT_TRUE(AIService::chargeAI(Ai(6106), red));
    EXPECT_FALSE(AIService::chargeAI(Ai(6105), red));  // an event type
    EXPECT_FALSE(AIService::chargeAI(nullptr, red));

    // Sight: strictly inside lookRange.
    const float apart = Vector3::Distance(red->getTroops()->GetPos(), main_->getTroops()->GetPos());
    // The range is taken from the same distance function on the same positions, so the first check
    // sits exactly on the limit and the second just inside it.
    red->getWarriorData().lookRange = apart;
    EXPECT_FALSE(AIService::chargeAI(Ai(6111), red));
    red->getWarriorData().lookRange = apart + 0.01f;
    EXPECT_TRUE(AIService::chargeAI(Ai(6111), red));
}

TEST_F(Skills, TargetRules) {
    Warrior* red = Bot();
    Warrior* boss = Bot(Vector3(17, 0, 16));
    boss->getWarriorData().isBoss = true;
    Hp(red, 10);
    Hp(boss, 90);
    // Red is at 10 percent and the boss at 90, so the lowest on the side is the army that asks; a
    // rule may name the user itself.
    AIService::setUseWarror(Ai(6107), red);  // rule 2: the lowest HP of its side, itself
    EXPECT_EQ(red->getTargetAttackWarrior(), red);
    EXPECT_TRUE(red->getTroops()->blockTargetAttack);
    AIService::setUseWarror(Ai(6106), red);  // rule 3: the enemy leader
    EXPECT_EQ(red->getTargetAttackWarrior(), main_);
    AIService::setUseWarror(Ai(6101), red);  // rule 1: its own leader
    EXPECT_EQ(red->getTargetAttackWarrior(), boss);

    Warrior* blue = At(ESide::SIDE_Blue, Vector3(6, 0, 4));
    // Blue starts with a target, so the null below shows that a rule without a result clears the
    // old target and does not leave it standing.
    blue->setTargetAttackWarrior(red);
    root_->getBattleWarriors().cleanSelectedWarrior();
    AIService::setUseWarror(Ai(6101), blue);  // no selected army: no leader
    EXPECT_EQ(blue->getTargetAttackWarrior(), nullptr);

    // Rule 0: the hero's own search, which keeps a held target (a taunt) and otherwise finds
    // the nearest enemy.
    red->getWarriorData().lookRange = 10;
    Warrior* taunter = At(ESide::SIDE_Blue, Vector3(30, 0, 30));
    Warrior* near = At(ESide::SIDE_Blue, Vector3(18, 0, 16));
    // The search is tried once near has left its creation state, as a figure still being created
    // is not yet a normal fighter.
    ASSERT_TRUE(Until([&] { return near->getTroops()->GetCurrentStateID() != game::StateID::UNIT_SID_CREATE; }, 3.0f));
    red->setTargetAttackWarrior(taunter);
    red->getTroops()->blockTargetAttack = true;
    AIService::setUseWarror(Ai(6102), red);
    EXPECT_EQ(red->getTargetAttackWarrior(), taunter);
    // With the lock released, the same rule searches again and then locks the army it found, as
    // the last check shows.
    red->getTroops()->blockTargetAttack = false;
    AIService::setUseWarror(Ai(6102), red);
    EXPECT_EQ(red->getTargetAttackWarrior(), near);  // the nearest enemy, not the far taunter
    EXPECT_TRUE(red->getTroops()->blockTargetAttack);

    EXPECT_EQ(AIService::getMinHpWarrior({}), nullptr);
    // Addresses are compared: for a red army and true the result is the registry's own blue list
    // and not a copy.
    EXPECT_EQ(&AIService::getWarriorList(red, true), &root_->getBattleWarriors().getBlueWarriorList());
    EXPECT_EQ(game::MyCompare::Compare(red, boss), -1);
}

TEST_F(Skills, AKickBackShowsItsEffectAndPushesTheHeroAlongTheWayClamped) {
    Warrior* red = Bot(Vector3(14, 0, 15));
    game::Troops* hero = red->getTroops();
    const Vector3 from = hero->GetPos();
    game::UnderAttackEffectService::KickBack(red, 2, Vector3(0, 0, -3));
    EXPECT_TRUE(hero->IsKick());
    // The distance of 2 counts and the vector gives just the direction: its length of 3 does not
    // matter, so the aim is 2 along -z. The expected point passes through the same clamping as the
    // hero's, in case that place is blocked.
    EXPECT_EQ(hero->GetTargetPos(), hero->ConvertToUnBlockPosotion(from + Vector3(0, 0, -2)));
    engine::GameObject* effect = engine::GameObject::Find("effect_81006032(Clone)");  // a pooled instance
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->position(), from);
    world_.Advance(1.6f);  // shown for 1.5 s
    // The effect may be gone from the scene or still there but inactive; both mean that it is no
    // longer shown.
    EXPECT_TRUE(!engine::GameObject::Find("effect_81006032(Clone)") || !effect->activeSelf()) << "back in its pool";

    game::UnderAttackEffectService::KickBack(nullptr, 2, Vector3(0, 0, -3));  // nothing
}

TEST_F(Skills, EveryGateStopsTheChoice) {
    // A condition that must stop the choice, applied to an army that could otherwise choose. The
    // callback also gets the skill, for the one gate that is set on the skill itself.
    struct Case {
        const char* name;
        std::function<void(Warrior*, WarriorSkill&)> set;
    } cases[] = {
        {"dead", [](Warrior* w, WarriorSkill&) { w->getTroops()->SetDeath(); }},
        {"silent", [](Warrior* w, WarriorSkill&) { w->getTroops()->isSilent = true; }},
        {"stunned", [](Warrior* w, WarriorSkill&) { w->getTroops()->isSwim = true; }},
        {"a skill releasing", [](Warrior*, WarriorSkill& s) { s.isReleasing = true; }},
        {"its chosen skill can go", [this](Warrior* w, WarriorSkill&) { w->currentSkill = Give(w, 9, noDamage_, 0); }},
        {"team battle not started",
         [](Warrior*, WarriorSkill&) { FightData::Instance().set_type(FightData::FightType::FIGHT_TYPE_13); }},
        {"the player's army by hand", [](Warrior* w, WarriorSkill&) { w->getWarriorData().isMain = true; }},
        {"another player's army",
         [this](Warrior* w, WarriorSkill&) {
             root_->getBattleWarriors().SetBattleState(battletest::BattleState::PVP);
             w->getWarriorData().userId = 99;
         }},
        {"within the AI pause", [](Warrior* w, WarriorSkill&) { w->aiSkillReleaseTime = engine::Time::time() - 0.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Warrior* red = Bot();
        auto skill = Give(red, 1, noDamage_, 6102);
        red->aiSkillReleaseTime = -10;
        c.set(red, *skill);
        // Read after the case was applied and compared afterwards, so the cases with no skill and
        // the one with a skill already chosen share a single check.
        int before = Next(red);
        SkillService::releaseAISkill(red);
        EXPECT_EQ(Next(red), before);
        // Some cases change the battle itself and not just their army, so state and fight type are
        // put back before the next one.
        root_->getBattleWarriors().SetBattleState(battletest::BattleState::PVE);
        FightData::Instance().set_type(static_cast<FightData::FightType>(3));
    }
    // The team battle once started, the player's army under automatic control: chosen.
    FightData::Instance().set_type(FightData::FightType::FIGHT_TYPE_13);
    game::AttackMutualManager::get_Instance().isGameStart = true;
    // The counterpart to the cases above: the same skill and rule are chosen once the gates are
    // open. Without it, a choice that never worked would pass the loop.
    Warrior* red = Bot();
    Give(red, 1, noDamage_, 6102);
    red->getWarriorData().isMain = true;
    red->getTroops()->set_Auto(true);
    red->aiSkillReleaseTime = -10;
    SkillService::releaseAISkill(red);
    EXPECT_EQ(Next(red), 1);
}

TEST_F(Skills, TheSmallestOrderOfTheEligibleWinsAndChoicesKeepTheirPause) {
    Warrior* red = Bot();
    red->aiSkillReleaseTime = -10;
    Give(red, 1, noDamage_, 6102, 3);
    Give(red, 2, noDamage_, 6102, 1);
    Give(red, 3, noDamage_, 6102, 1);
    // Order 0 would win if it counted, so the result shows that eligibility is tested before the
    // orders are compared. Skills 2 and 3 tie at order 1, and the one earlier in the list is
    // taken.
    Give(red, 4, area_, 6102, 0);  // nobody in its circle: not eligible
    SkillService::releaseAISkill(red);
    EXPECT_EQ(Next(red), 2);
    EXPECT_EQ(red->aiSkillReleaseTime, engine::Time::time());

    // Chosen by the army's own slow tick: never two choices within 1.0 s.
    Warrior* bot = At(ESide::SIDE_Red, Vector3(16, 0, 14));
    bot->getWarriorData().warriorSkillList->clear();
    Give(bot, 1, noDamage_, 6102);
    std::vector<float> choices;
    for (int i = 0; i < 120; ++i) {
        world_.Step();
        // The release (the hero's skill states) would start the skill's cool-down: forgotten
        // here, so that only the choice's own pause holds the next choice back.
        bot->currentSkill.reset();
        for (const auto& s : *bot->getWarriorData().warriorSkillList) s->lastReleaseTime = 0;
        // The time stamp changes with each choice, so a new value is a new choice; frames that
        // show the same stamp again are not counted twice.
        if (bot->aiSkillReleaseTime > 0 && (choices.empty() || choices.back() != bot->aiSkillReleaseTime))
            choices.push_back(bot->aiSkillReleaseTime);
    }
    // With fewer than two choices the loop below would have nothing to compare and would pass
    // without proving anything.
    ASSERT_GE(choices.size(), 2u);
    for (size_t i = 1; i < choices.size(); ++i) EXPECT_GE(choices[i] - choices[i - 1], 1.0f);
}

TEST_F(Skills, AFirstReleaseDelayHoldsOnlyTheFirstWin) {
    Warrior* red = Bot();
    auto skill = Give(red, 1, noDamage_, 6112);  // 5 s
    red->aiSkillReleaseTime = -10;
    const float first = engine::Time::time();
    // The first win starts the clock instead of choosing: nothing is named, but firTriggerTime is
    // set. After 4.5 s the skill still waits, and after 5.1 s it is taken.
    SkillService::releaseAISkill(red);
    EXPECT_EQ(Next(red), 0);
    EXPECT_EQ(skill->aiInfo->firTriggerTime, first);
    world_.Advance(4.5f);
    SkillService::releaseAISkill(red);
    EXPECT_EQ(Next(red), 0);
    world_.Advance(0.6f);
    SkillService::releaseAISkill(red);
    EXPECT_EQ(Next(red), 1);
    red->currentSkill.reset();
    skill->lastReleaseTime = 0;
    // Longer than the pause of 1.0 s but far below the 5 s delay, so a choice now shows that the
    // delay is not applied again.
    world_.Advance(1.1f);
    SkillService::releaseAISkill(red);
    EXPECT_EQ(Next(red), 1);
}

TEST_F(Skills, TheHitCheckFollowsTheShapeAlongItsOffset) {
    Warrior* red = Bot(Vector3(16, 0, 16));
    red->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 0, 0));
    const Vector3 dir = red->getTroops()->GetDir().normalized();
    WarriorSkill skill;
    skill.csvSkillInfo = &area_;
    area_.radius = 1;
    // The circle of radius 1 now lies 3 behind the army. An enemy 1 behind is 2 from its centre
    // and missed; moving the circle along the offset reaches it.
    area_.targetOffset = -3;
    EXPECT_FALSE(SkillService::skillCanHitTarget(red, skill));
    // An enemy one unit behind: only the walk of bullet type 2 (3, 2, 1, 0 behind) finds it.
    Warrior* behind = At(ESide::SIDE_Blue, red->getTroops()->GetPos() - dir * 1.0f);
    behind->getTroops()->moveTo(red->getTroops()->GetPos() - dir * 1.0f, false);
    world_.Step();  // out of its creation
    // The armies act in that frame (turn, step): put them back where the case needs them.
    red->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 0, 0));
    behind->getTroops()->GetTransform()->set_position(red->getTroops()->GetPos() - dir * 1.0f);
    EXPECT_FALSE(SkillService::skillCanHitTarget(red, skill));
    area_.bulletType = 2;
    EXPECT_TRUE(SkillService::skillCanHitTarget(red, skill));

    // Covers the ways to decide without a circle. A needed target must be present, kind 2 does not
    // accept the enemy main army, and damage type 3 hits without a target, while type 0 without a
    // need hits nothing.
    struct Case {
        uint8_t needObject, damageType;
        bool target, hits;
    } cases[] = {{1, 0, false, false}, {1, 0, true, true}, {2, 0, true, false}, {0, 3, false, true}, {0, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.needObject) + "/" + std::to_string(c.damageType));
        CSVSkillInfo row;
        row.needObject = c.needObject;
        row.damageType = c.damageType;
        skill.csvSkillInfo = &row;
        red->setTargetAttackWarrior(c.target ? main_ : nullptr);
        EXPECT_EQ(SkillService::skillCanHitTarget(red, skill), c.hits);
    }
}

TEST_F(Skills, EventTriggersDrawAndNameTheirSkills) {
    Warrior* red = Bot();
    Give(red, 1, noDamage_, 6119);  // hit, never
    Give(red, 2, noDamage_, 6109);  // hit, always
    // Repeated, as a single draw could pass by luck; the skill chosen before is dropped each time
    // so that the result comes from this call.
    for (int i = 0; i < 20; ++i) {
        red->currentSkill.reset();
        SkillService::injuredTriggerSkill(red, false);
        ASSERT_EQ(Next(red), 2);
    }
    red->currentSkill.reset();
    SkillService::injuredTriggerSkill(red, true);  // no rule for a main attacker
    EXPECT_EQ(Next(red), 0);

    Warrior* striker = Bot();
    Give(striker, 3, noDamage_, 6108);
    Give(striker, 4, noDamage_, 6108);
    // Both skills succeed and the list is walked to its end, so this differs from the AI's choice,
    // where the earlier of two equals wins.
    SkillService::commonAttackTriggerSkill(striker);
    EXPECT_EQ(Next(striker), 4);  // the later success replaces the earlier

    // The two death rules answer to opposite values of the flag: 6104 to a death without
    // disappearing, 6103 to one with it.
    struct Case {
        int aiNo;
        bool disappear;
    } cases[] = {{6104, false}, {6103, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aiNo);
        Warrior* dying = Bot();
        Give(dying, 7, noDamage_, c.aiNo);
        // First the flag that does not fit: nothing is named and the army is not held in its
        // pre-death state. The fitting flag then does both, and the return value tells the caller
        // that a skill is still to come.
        EXPECT_FALSE(SkillService::deathTriggerSkill(dying, !c.disappear));
        EXPECT_FALSE(dying->getTroops()->GetPreDeath());
        EXPECT_TRUE(SkillService::deathTriggerSkill(dying, c.disappear));
        EXPECT_TRUE(dying->getTroops()->GetPreDeath());
        EXPECT_EQ(Next(dying), 7);
    }
}

TEST_F(Skills, APassiveSkillIsNamedOncePerCall) {
    CSVSkillInfo passive;
    passive.type = 2;
    Warrior* red = Bot();
    Give(red, 1, noDamage_, 0);
    auto first = Give(red, 2, passive, 0);
    Give(red, 3, passive, 0);
    // Skill 1 comes first in the list but is not passive, so the call passes over it and names 2.
    SkillService::autoReleasePassivitySkill(red);
    EXPECT_EQ(Next(red), 2);
    // Marks skill 2 as already released. The next call then moves on to 3, although 2 is still the
    // army's current skill.
    first->lastReleaseTime = 1;
    SkillService::autoReleasePassivitySkill(red);
    EXPECT_EQ(Next(red), 3);
}

}  // namespace
}  // namespace bufftest::skill_service_test
