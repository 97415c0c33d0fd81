// The soldiers' states against the hero's real ones on the test clock: every hero state they
// have is copied, and the attack clips follow the battle kind (a clip per attack-speed period in
// PVE, one per stay in a real-time fight).
#include "battle/units/HeroFightFixture.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"

namespace soldier_states_test {

namespace {

using namespace herotest;

using SoldierStates = HeroFight;

// Gives the army's models the hero's three attack clips, played once: the hero model's last
// `heroClip` s (the hero attacks while its model plays one), the soldiers' 0.4 s, so that a
// play shows as the clip starting again.
void GiveAttackClips(Warrior* army, float heroClip) {
    for (size_t i = 0; i < army->getSoldierList().size(); ++i) {
        auto* animation = army->getSoldierList()[i]->GetGameObject()->GetComponentInChildren<engine::Animation>(true);
        ASSERT_NE(animation, nullptr) << i;
        for (int n = 1; n <= 3; ++n) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = "attack" + std::to_string(n);
            clip->length = i == 0 ? heroClip : 0.4f;
            clip->wrapMode = engine::WrapMode::Once;
            animation->AddClip(clip, clip->name);
        }
    }
}

bool PlaysAttack(game::Unit* u) {
    for (int n = 1; n <= 3; ++n)
        if (u->AnimPlaying("attack" + std::to_string(n))) return true;
    return false;
}

TEST_F(SoldierStates, TheSoldiersTakeTheStateTheHeroReports) {
    WarriorData d = Data("blue 7 2 3 20001 -", Vector3(4, 0, 4));
    d.ad = 10;
    Warrior* blue = Load(d);
    Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    Fight();
    Troops* hero = blue->getTroops();
    struct Case {
        const char* what;
        std::function<void()> set;
        StateID state;
    } cases[] = {
        {"attacking", [] {}, StateID::UNIT_SID_ATTACK},
        {"knocked down", [&] { hero->isAttackDown = true; }, StateID::UNIT_SID_ATTACK_DOWN},
        {"in the air", [&] { hero->isAttackFly = true; }, StateID::UNIT_SID_ATTACK_FLY},
        {"knocked back", [&] { hero->SetKick(true); }, StateID::UNIT_SID_UNDER_ATTACK},
        {"dead", [&] { hero->SetDeath(); }, StateID::UNIT_SID_DEATH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        ASSERT_TRUE(Until([&] { return hero->GetCurrentStateID() == c.state; }, 3.0f));
        world_.Step(2);
        ASSERT_EQ(Id(hero->GetCurrentStateID()), Id(c.state));
        for (size_t i = 1; i < blue->getSoldierList().size(); ++i)
            EXPECT_EQ(Id(blue->getSoldierList()[i]->GetCurrentStateID()), Id(c.state)) << "slot " << i;
    }
}

// A standing soldier of an enemy army (its record among the fight's red armies) in a stage
// battle keeps its idle clip while its army has someone farther off in sight, and stands still
// once it has seen nobody for 2.5 s; an army that is no enemy record idles on.
TEST_F(SoldierStates, AStandingEnemyKeepsItsIdleClipOnlyWhileSomeoneIsInSight) {
    auto army = [&](const std::string& line, Vector3 at, bool enemy) {
        WarriorData d = Data(line, at);
        d.speed = 0;  // armies that hold their ground
        if (enemy) FightData::Instance().addRedWarriorData(d);
        Warrior* w = Load(d);
        for (size_t i = 1; i < w->getSoldierList().size(); ++i) {
            auto* animation = w->getSoldierList()[i]->GetGameObject()->GetComponentInChildren<engine::Animation>(true);
            EXPECT_NE(animation, nullptr);
            if (!animation) continue;
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = "idle";
            clip->length = 1.0f;
            clip->wrapMode = engine::WrapMode::Loop;
            animation->AddClip(clip, clip->name);
        }
        return w;
    };
    // Red armies only: nobody to fight. The first is given someone far off in sight.
    Warrior* watching = army("red 8 2 2 20001 -", Vector3(4, 0, 6), true);
    Warrior* alone = army("red 9 2 2 20001 -", Vector3(4, 0, 12), true);
    Warrior* other = army("red 10 2 2 20001 -", Vector3(15, 0, 8), false);  // no enemy record
    auto settled = [&] {  // every soldier stands idle on its slot
        for (Warrior* w : {watching, alone, other})
            for (size_t i = 1; i < w->getSoldierList().size(); ++i)
                if (w->getSoldierList()[i]->GetCurrentStateID() != StateID::UNIT_SID_IDLE) return false;
        return true;
    };
    ASSERT_TRUE(Until(settled, 10.0f));
    watching->setFartherTargetWarrior(other);
    for (Warrior* w : {watching, alone, other})
        for (size_t i = 1; i < w->getSoldierList().size(); ++i) w->getSoldierList()[i]->PlayAnim("idle", false, false, false);
    world_.Advance(2.7f);
    auto idles = [](Warrior* w) {
        for (size_t i = 1; i < w->getSoldierList().size(); ++i) {
            EXPECT_EQ(Id(w->getSoldierList()[i]->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE))
                << w->getWarriorData().armyId << " slot " << i;
            if (!w->getSoldierList()[i]->AnimPlaying("idle")) return false;
        }
        return true;
    };
    ASSERT_EQ(watching->getFartherTargetWarrior(), other);
    EXPECT_TRUE(idles(watching));
    EXPECT_FALSE(idles(alone));
    EXPECT_TRUE(idles(other));
}

struct ClipCase {
    BattleState kind;
    int plays;  // attack clips started in the first 1.5 s of a stay in attack
};

class SoldierClips : public HeroFight, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(SoldierClips, ARealTimeFightPlaysOneAttackClipPerStayPveOnePerAttackSpeed) {
    WarriorData d = Data("blue 7 2 2 20001 30000009", Vector3(4, 0, 4));
    d.ad = 10;
    d.isLoopAttack = false;
    d.attackSpeed = 1;
    Warrior* blue = Load(d);
    Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    GiveAttackClips(blue, 2.5f);
    // A camera on the fight: the death and attack clips play only for armies a camera sees.
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform()->set_position(Vector3(4, 2, -10));
    eye->AddComponent<engine::Camera>();
    Fight();
    FightMain::s_instance()->getBattleWarriors().SetBattleState(GetParam().kind);
    game::Unit* soldier = blue->getSoldierList()[1].get();
    ASSERT_TRUE(Until([&] { return soldier->GetCurrentStateID() == StateID::UNIT_SID_ATTACK; }, 3.0f));
    bool was = PlaysAttack(soldier);
    int starts = was ? 1 : 0;
    float end = engine::Time::time() + 1.5f;
    while (engine::Time::time() < end) {
        Frame();
        ASSERT_EQ(Id(soldier->GetCurrentStateID()), Id(StateID::UNIT_SID_ATTACK));
        bool now = PlaysAttack(soldier);
        if (now && !was) ++starts;
        was = now;
    }
    EXPECT_EQ(starts, GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoldierClips,
                         ::testing::Values(ClipCase{BattleState::PVE, 2}, ClipCase{BattleState::PVP, 1}));

}  // namespace

}  // namespace soldier_states_test
