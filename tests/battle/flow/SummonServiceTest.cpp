// Summons: copies, monster armies and triggers next to the caster; positions and growth.
#include <cmath>

#include "BuffFixture.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/SummonService.h"
#include "battle/flow/TriggerService.h"
#include "battle/units/Troops.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "tables/HeroRows.h"

namespace bufftest::summon_service_test {
namespace {

using engine::Vector3;
using game::SummonService;
using game::WarriorSkill;
using game::Troops;

// Runs summon rows through SummonService on the loaded fight tables and reads the result from the
// battle's red army list or the trigger list. The fixture places one red caster facing -z and
// seeds the random generator, so drawn positions repeat. Tests note the list size, summon, then
// take the armies added after that size. The growth and position functions are also called
// directly, without a summon row.
class Summons : public Buffs {
protected:
    void SetUp() override {
        Buffs::SetUp();
        LoadFightTables();
        // Positions are drawn from this generator, so the seed fixes them. The position test seeds
        // with 11 again and expects the same points, so placing armies in between must not draw
        // from it.
        engine::Random::InitState(11);
        caster_ = At(ESide::SIDE_Red, Vector3(10, 0, 16));
        caster_->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 180, 0));  // facing -z
    }
    WarriorSkill Skill(int level, int no = 1) const {
        WarriorSkill s;
        s.skillNo = no;
        s.skillLevel = level;
        return s;
    }
    // Counts on new armies being appended to the red list: everything from index before onwards is
    // new. The caller must read before ahead of the summon, and no red army may leave in between,
    // or the start would point past the wrong armies.
    std::vector<Warrior*> NewReds(size_t before) const {
        const auto& reds = root_->getBattleWarriors().getRedWarriorList();
        return std::vector<Warrior*>(reds.begin() + static_cast<std::ptrdiff_t>(before), reds.end());
    }
    size_t Reds() const { return root_->getBattleWarriors().getRedWarriorList().size(); }

    Warrior* caster_ = nullptr;
};

TEST_F(Summons, MonsterArmiesOnePerListedNumberOrNumOfOne) {
    size_t before = Reds();
    // Three listed numbers give three armies although num is 5: num counts only where a single
    // number is listed, as in row 9103 below.
    SummonService::summon(caster_, "9102", Skill(1));  // "40000001,40000002,40000003", num 5
    std::vector<Warrior*> bands = NewReds(before);
    ASSERT_EQ(bands.size(), 3u);
    for (size_t i = 0; i < bands.size(); ++i) {
        // The armies come in the order of the list, so index 0 is 40000001 and index 2 is
        // 40000003.
        EXPECT_EQ(bands[i]->getWarriorData().npcNo, std::to_string(40000001 + i));
        EXPECT_EQ(bands[i]->liveTime, 10);
        EXPECT_EQ(bands[i]->getWarriorData().side, ESide::SIDE_Red);
    }

    before = Reds();
    SummonService::summon(caster_, "9103", Skill(3));  // one number, num 3, time 8, 0.2 + 0.1 per level
    std::vector<Warrior*> thrice = NewReds(before);
    ASSERT_EQ(thrice.size(), 3u);
    // The same monster built without a summon is the yardstick, so the ratio shows the growth
    // alone: 1 + 0.2 + 0.1 * (3 - 1) = 1.4 at level 3. Level 1 adds no per-level part.
    game::WarriorData plain = game::PassInitData::InitSingleMonsterData(
        40000001, ESide::SIDE_Red, game::PassInitData::BATTLE_TYPE::BT_NONE, nullptr, 0, 0, 0, 0, 0, "", 1, false);
    for (Warrior* w : thrice) {
        EXPECT_EQ(w->liveTime, 8);
        EXPECT_FLOAT_EQ(w->getWarriorData().hp, plain.hp * 1.4f);
        EXPECT_FLOAT_EQ(w->getWarriorData().attack, plain.attack * 1.4f);
    }

    // A number without an NPC row is skipped, named in the log; unknown rows and types do nothing.
    before = Reds();
    SummonService::summon(caster_, "9105", Skill(1));
    EXPECT_EQ(NewReds(before).size(), 1u);
    EXPECT_TRUE(log_.Contains("777"));
    SummonService::summon(caster_, "9106", Skill(1));
    SummonService::summon(caster_, "no such summon", Skill(1));
    // The count before is still the one read ahead of row 9105, so 1 here means that neither of
    // the last two calls added an army.
    EXPECT_EQ(NewReds(before).size(), 1u);
}

TEST_F(Summons, TheOnePointSkillPutsAllItsArmiesFiveAhead) {
    size_t before = Reds();
    // This skill number replaces the drawn positions by one shared point; the same row 9103 is
    // used with skill number 1 in the test above.
    SummonService::summon(caster_, "9103", Skill(1, 53200058));
    std::vector<Warrior*> armies = NewReds(before);
    ASSERT_EQ(armies.size(), 3u);
    Troops* hero = caster_->getTroops();
    // The expected point takes the same steps: five units along the facing, then moved to
    // unblocked ground. Height is left out of the comparison.
    Vector3 point = hero->ConvertToUnBlockPosotion(hero->GetPos() + hero->GetDir() * 5.0f);
    for (Warrior* w : armies) {
        EXPECT_NEAR(w->getTroops()->GetPos().x, point.x, 1e-4f);
        EXPECT_NEAR(w->getTroops()->GetPos().z, point.z, 1e-4f);
    }
}

TEST_F(Summons, PositionsLieInFrontAtLeastThreeAwayAndRepeatBySeed) {
    // On open ground, where clamping leaves the points as drawn.
    Warrior* caster = At(ESide::SIDE_Red, Vector3(14, 0, 15));
    caster->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    Troops* hero = caster->getTroops();
    std::vector<Vector3> points = SummonService::generatePosition(caster, 40, 4);
    ASSERT_EQ(points.size(), 40u);
    for (const Vector3& p : points) {
        Vector3 offset = p - hero->GetPos();
        // Height is dropped so that distance and angle are measured on the ground.
        offset.y = 0;
        EXPECT_GE(offset.magnitude(), 3.0f - 1e-3f);
        EXPECT_LE(offset.magnitude(), 4.0f + 1e-3f);
        // Ninety degrees to either side of the facing makes a half circle, which is where the 180
        // whole degrees further down come from.
        EXPECT_LE(Vector3::Angle(hero->GetDir(), offset), 90.0f + 1e-3f);
    }
    engine::Random::InitState(11);
    EXPECT_EQ(SummonService::generatePosition(caster, 40, 4), points);

    // More positions asked than can differ (range 3: one point per whole degree, 180 of them):
    // the search ends after its fixed number of draws with the distinct ones, the same for one
    // seed on any machine.
    engine::Random::InitState(3);
    std::vector<Vector3> few = SummonService::generatePosition(caster, 200, 3);
    EXPECT_LE(few.size(), 180u);
    // The lower bound keeps the search from passing by giving up early; the upper one is the
    // number of points that exist.
    EXPECT_GT(few.size(), 100u);
    for (size_t i = 0; i < few.size(); ++i)
        for (size_t j = i + 1; j < few.size(); ++j) EXPECT_FALSE(few[i] == few[j]);
    engine::Random::InitState(3);
    EXPECT_EQ(SummonService::generatePosition(caster, 200, 3), few);

    // A caster in a corner still places every copy, missing points taken by the last.
    Warrior* cornered = At(ESide::SIDE_Red, Vector3(0, 0, 0));
    // A turn of 225 degrees faces (-0.7, 0, -0.7), away from the field, so many of the drawn
    // points fall off it.
    cornered->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 225, 0));
    const size_t before = Reds();
    SummonService::summon(cornered, "9101", Skill(1));
    EXPECT_EQ(Reds(), before + 2);
}

TEST_F(Summons, CopiesAndTriggers) {
    caster_->getWarriorData().hp = 1000;
    // Maximum and current HP differ on purpose: the copies below get 300, the current value, as
    // their full HP, and no growth is applied to it.
    caster_->set_CurrHp(300);
    caster_->getWarriorData().attack = 50;
    size_t before = Reds();
    SummonService::summon(caster_, "9101", Skill(3));  // two copies, 0.5 + 0.05 per level, 10 s
    std::vector<Warrior*> copies = NewReds(before);
    ASSERT_EQ(copies.size(), 2u);
    for (Warrior* w : copies) {
        EXPECT_EQ(w->getWarriorData().hp, 300);
        // At level 3 this is 50 * (1 + 0.5 + 0.05 * 2) = 80.
        EXPECT_FLOAT_EQ(w->getWarriorData().attack, 50 * (1 + 0.5f + 0.05f * 2));
        EXPECT_EQ(w->liveTime, 10);
    }

    // The trigger service is shared by the whole process, so the list is emptied to make the count
    // of two mean this summon alone.
    game::TriggerService::Instance().triggerList.clear();
    SummonService::summon(caster_, "9104", Skill(1));  // two slow spots for 5 s
    ASSERT_EQ(game::TriggerService::Instance().triggerList.size(), 2u);
    for (const game::TriggerInfo& t : game::TriggerService::Instance().triggerList) {
        EXPECT_EQ(t.side, ESide::SIDE_Red);
        EXPECT_EQ(t.time, 5);
    }
}

TEST_F(Summons, GrowthMultipliesHpAndAttackAndLevelsTheSkills) {
    game::WarriorData d;
    d.hp = d.curHp = 100;
    d.attack = 10;
    d.soldierHp = 50;
    auto skill = std::make_shared<WarriorSkill>();
    skill->skillLevel = 1;
    d.warriorSkillList->push_back(skill);
    // A row made by hand, so the factor does not hang on the tables: 1 + 0.2 + 0.1 * 2 = 1.4 turns
    // 100 HP into 140 and 50 soldier HP into 70.
    game::SummonXMLInfo row;
    row.value = 0.2f;
    row.eachLevelValue = 0.1f;
    std::optional<game::WarriorData> grown = SummonService::summonGrowUp(&d, Skill(3), row);
    ASSERT_TRUE(grown);
    EXPECT_FLOAT_EQ(grown->hp, 140);
    EXPECT_FLOAT_EQ(grown->curHp, 140);
    EXPECT_FLOAT_EQ(grown->attack, 14);
    EXPECT_FLOAT_EQ(grown->soldierHp, 70);
    // The skill takes over the level of the summoning skill, 3; it is not raised by it or
    // multiplied.
    EXPECT_EQ(grown->warriorSkillList->at(0)->skillLevel, 3);
    // Without source data there is nothing to grow, and the empty optional says so.
    EXPECT_FALSE(SummonService::summonGrowUp(nullptr, Skill(3), row));
}

}  // namespace
}  // namespace bufftest::summon_service_test
