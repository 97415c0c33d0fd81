// A red boss under its AI against the player's army on "TestBattle": a passive skill at the
// start, a summon of two copies when it is hit, a heal once its HP is between its two limits.
// Each skill the skill service names goes out through the boss hero's release states (its
// unit made, the summon of its hit, the cool-down); the test records the ReleaseSkill order.
#include <algorithm>
#include <tuple>
#include <utility>

#include "BuffFixture.h"
#include "battle/flow/SummonService.h"
#include "battle/units/Troops.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace bufftest::boss_duel_test {
namespace {

using engine::Vector3;
using game::FightData;
using game::WarriorSkill;

constexpr int kAura = 53300101, kMend = 53300102, kMirrors = 53300103;

class BossDuel : public Buffs {
protected:
    void SetUp() override {
        Buffs::SetUp();
        LoadFightTables();
    }

    struct Named {
        int skillNo;
        float at;                    // seconds after the boss came
        Warrior* target = nullptr;   // the boss's target when the skill was named
    };
    struct Run {
        std::vector<Named> named;
        std::vector<std::pair<int, float>> events;  // every ReleaseSkill of the boss: skill, at
        std::vector<Vector3> copies;
        std::vector<std::tuple<int, float, int, float>> tips;  // who (0 boss, 1 player, 2 copy), change, flag, at
        Warrior* boss = nullptr;
        std::vector<Warrior*> copyArmies;
        float summonedAt = -1;
    };

    std::shared_ptr<WarriorSkill> Give(Warrior* w, int no, int aiNo, uint8_t order) {
        auto skill = std::make_shared<WarriorSkill>();
        skill->armyId = w->getWarriorData().armyId;
        skill->skillNo = no;
        skill->skillLevel = 1;
        skill->csvSkillInfo = game::XmlFile::Instance().GetCSVSkillInfo(no);
        EXPECT_NE(skill->csvSkillInfo, nullptr) << no;
        skill->cd = skill->csvSkillInfo ? static_cast<float>(skill->csvSkillInfo->cd) : 0;
        skill->order = order;
        if (aiNo) {
            skill->aiInfo = std::make_shared<game::AIInfo>();
            skill->aiInfo->no = aiNo;
            skill->aiInfo->aiXMLInfo = game::XmlFile::Instance().get_AIXMLInfoDataMap()->Find(aiNo);
            EXPECT_NE(skill->aiInfo->aiXMLInfo, nullptr) << aiNo;
        }
        w->getWarriorData().warriorSkillList->push_back(skill);
        return skill;
    }

    // Frames on the test clock; the copies are recorded where they appear (they are first
    // updated in the frame after the summon).
    void Frames(Run& run, float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            world_.Step();
            const auto& reds = root_->getBattleWarriors().getRedWarriorList();
            for (Warrior* w : reds) {
                if (w == run.boss || std::find(run.copyArmies.begin(), run.copyArmies.end(), w) != run.copyArmies.end())
                    continue;
                run.copyArmies.push_back(w);
                run.copies.push_back(w->getTroops()->GetPos());
                if (run.summonedAt < 0) run.summonedAt = engine::Time::time();
            }
        }
    }

    Run Duel(uint32_t seed) {
        Run run;
        engine::Random::InitState(seed);
        FightData::Instance().set_Time(600);
        Warrior* main = At(ESide::SIDE_Blue, Vector3(10, 0, 4), "", "", true);
        EXPECT_TRUE(Until([] { return State() == game::StateID::BT_SID_FIGHTING; }, 3.0f));
        Warrior* boss = At(ESide::SIDE_Red, Vector3(10, 0, 16));
        run.boss = boss;
        WarriorData& d = boss->getWarriorData();
        d.hp = d.curHp = 1000;
        d.isBoss = true;
        d.warriorSkillList->clear();
        boss->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 180, 0));  // facing the player
        Give(boss, kMirrors, 6109, 2);  // when hit: two copies
        Give(boss, kAura, 0, 0);        // passive
        Give(boss, kMend, 6107, 1);     // own HP at most 50 % and above 20 %: heals its own army
        const float t0 = engine::Time::time();
        // The boss's skills as its release states give them out: every ReleaseSkill of the boss
        // (a skill without loops is reported as it goes off and again as its unit ends: one
        // entry per release is kept).
        auto onRelease = MessageDispatcher::ReleaseSkill(&run, [&run, t0](int32_t result, Warrior* w, WarriorSkill* s) {
            if (result != 1 || w != run.boss || !s) return;
            const float at = engine::Time::time() - t0;
            run.events.emplace_back(s->skillNo, at);
            if (!run.named.empty() && run.named.back().skillNo == s->skillNo) return;
            run.named.push_back({s->skillNo, at, w->getTargetAttackWarrior()});
        });
        MessageDispatcher::Instance().m_kReleaseSkill += onRelease;
        MessageDispatcher::Instance().m_kHpTips += MessageDispatcher::HPTips(
            &run, [&run, main, t0](Warrior*, Warrior* defend, float change, uint8_t flag, bool, bool, bool, bool, bool) {
                int who = defend == run.boss ? 0 : defend == main ? 1 : 2;
                run.tips.emplace_back(who, change, flag, engine::Time::time() - t0);
            });

        Frames(run, 0.5f);  // the passive skill at the first slow tick
        DefendInfo blow;
        blow.attackWarrior = main;
        blow.lossHp = 600;
        blow.time = engine::Time::time();
        boss->defendList.push_back(blow);
        Frames(run, 2.0f);
        Frames(run, 10.0f);  // past the copies' life time
        MessageDispatcher::Instance().m_kReleaseSkill -= onRelease;
        MessageDispatcher::Instance().m_kHpTips -=
            MessageDispatcher::HPTips(&run, [](Warrior*, Warrior*, float, uint8_t, bool, bool, bool, bool, bool) {});
        return run;
    }
};

TEST_F(BossDuel, TheBossSkillsComeInRuleOrderTheCopiesStandInFrontAndOneSeedRepeatsTheFight) {
    Run first = Duel(5);
    ASSERT_EQ(first.named.size(), 3u);
    EXPECT_EQ(first.named[0].skillNo, kAura);     // at the start
    EXPECT_EQ(first.named[1].skillNo, kMirrors);  // soon after the blow
    EXPECT_EQ(first.named[2].skillNo, kMend);     // at a later choice, HP at 40 %
    EXPECT_LT(first.named[0].at, 0.5f);
    EXPECT_GE(first.named[1].at, 0.5f);
    EXPECT_LE(first.named[1].at, 0.5f + 0.5f);
    EXPECT_GE(first.named[2].at, first.named[1].at);
    EXPECT_LE(first.named[2].at - first.named[1].at, 1.5f);
    // the heal (its own army) went to the boss: 100 + 10 % of its maximum
    EXPECT_TRUE(std::any_of(first.tips.begin(), first.tips.end(),
                            [](const auto& t) { return std::get<0>(t) == 0 && std::get<1>(t) == 200.0f; }));

    ASSERT_EQ(first.copies.size(), 2u);
    const Vector3 bossAt = first.boss->getTroops()->GetPos();
    for (const Vector3& p : first.copies) {
        const Vector3 to = p - bossAt;
        EXPECT_LE(to.z, 0.0f);  // within 90 degrees of its facing (-z)
        EXPECT_LE(to.magnitude(), 6.0f + 1e-3f);
    }
    for (Warrior* copy : first.copyArmies) {
        EXPECT_FLOAT_EQ(copy->get_CurrHp(), 400);  // the boss's HP when it summoned
        EXPECT_TRUE(copy->getTroops()->GetDeath());  // their ten seconds are over
    }
    ASSERT_FALSE(first.tips.empty());
    EXPECT_EQ(std::get<0>(first.tips[0]), 0);
    EXPECT_EQ(std::get<1>(first.tips[0]), -600.0f);

    Leave();
    root_ = Enter(battletest::BattleState::PVE, 3);
    ASSERT_NE(root_, nullptr);
    Run second = Duel(5);
    // The same skills and tips in the same frames (a slow tick's phase may move by a frame with
    // the battle's start time); the same positions.
    const float frame = world_.frameTime() + 1e-3f;
    ASSERT_EQ(second.named.size(), first.named.size());
    for (size_t i = 0; i < first.named.size(); ++i) {
        EXPECT_EQ(second.named[i].skillNo, first.named[i].skillNo);
        EXPECT_NEAR(second.named[i].at, first.named[i].at, frame);
    }
    EXPECT_EQ(second.copies, first.copies);
    ASSERT_EQ(second.events.size(), first.events.size());
    for (size_t i = 0; i < first.events.size(); ++i) {
        EXPECT_EQ(second.events[i].first, first.events[i].first);
        EXPECT_NEAR(second.events[i].second, first.events[i].second, frame);
    }
    ASSERT_EQ(second.tips.size(), first.tips.size());
    for (size_t i = 0; i < first.tips.size(); ++i) {
        EXPECT_EQ(std::get<0>(second.tips[i]), std::get<0>(first.tips[i]));
        EXPECT_EQ(std::get<1>(second.tips[i]), std::get<1>(first.tips[i]));
        EXPECT_EQ(std::get<2>(second.tips[i]), std::get<2>(first.tips[i]));
        EXPECT_NEAR(std::get<3>(second.tips[i]), std::get<3>(first.tips[i]), frame);
    }
}

}  // namespace
}  // namespace bufftest::boss_duel_test
