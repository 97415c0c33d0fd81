// Effect playback components: the effect player's modes, condition-switched effect sets, the
// three-step show, the flashing border and the boss warning counted in physics steps.
#include <gtest/gtest.h>

#include "battle/render/BossWarningEffect.h"
#include "ui/CommonUIEffectShow.h"
#include "battle/render/EffectFlashBoder.h"
#include "battle/render/EffectPlayer.h"
#include "battle/render/GameObjectEffects.h"
#include "battle/render/MaterialColor.h"
#include "battle/render/PoolAutoRecycle.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "platform/widgets/Tweens.h"
#include "startup/GlobalData.h"
#include "support/PanelWorld.h"
#include "tables/StageRows.h"

namespace rendertest::effect_components_test {
namespace {

using engine::WrapMode;

// Builds small scenes of effect objects, steps them on the test world's clock and checks what is
// shown, hidden, pooled or destroyed afterwards. Components whose fields must be filled before
// they wake sit on dormant objects until Awaken() releases them; an effect player collects its
// parts in Start, on the first Step. The time settings, the pool table and the message dispatcher
// are reached statically and outlive a test, so tests put back what they change there.
class EffectComponentsTest : public ::testing::Test {
protected:
    EffectComponentsTest() { game::GlobalData::get_Instance().set_ApplicationIsQuit(false); }
    // Runs even when an ASSERT leaves the test early, so a time scale of 0 or 3 from the boss
    // warning test does not reach the next one.
    ~EffectComponentsTest() override { engine::Time::set_timeScale(1.0f); }

    // An effect with an animation and a particle system on a child, and a player.
    game::EffectPlayer* Effect(const std::string& name = "Effect") {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* animation = go->AddComponent<engine::Animation>();
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "glow";
        clip->length = 2.0f;
        animation->AddClip(clip, "glow");
        engine::GameObject* child = engine::GameObject::Create("Sparks");
        child->transform()->SetParent(go->transform(), false);
        child->AddComponent<engine::ParticleSystem>();
        return go->AddComponent<game::EffectPlayer>();
    }
    static bool Playing(game::EffectPlayer* player) {
        return player->gameObject()->transform()->Find("Sparks")->gameObject()->GetComponent<engine::ParticleSystem>()->isPlaying();
    }

    game::testing::PanelWorld world;
};

TEST_F(EffectComponentsTest, EffectPlayerModes) {
    game::EffectPlayer* once = Effect();
    world.Step();  // its Start collects the effect
    ASSERT_EQ(once->m_animationList.size(), 1u);
    ASSERT_EQ(once->m_particleSystemList.size(), 1u);
    // A play time of 0 has run out as soon as it is looked at, yet the effect still gets a frame
    // on screen: shown after the first Step, hidden after the second.
    once->m_playTime = 0.0f;
    once->Play(WrapMode::Once);
    world.Step();
    EXPECT_TRUE(once->gameObject()->activeSelf());
    EXPECT_TRUE(Playing(once));
    world.Step();
    EXPECT_FALSE(once->gameObject()->activeSelf());  // hidden on the next frame

    // The default mode: only activated.
    game::EffectPlayer* plain = Effect("Plain");
    world.Step();
    plain->gameObject()->SetActive(false);
    plain->Play();
    world.Step(5);
    EXPECT_TRUE(plain->gameObject()->activeSelf());
    EXPECT_FALSE(plain->m_isPlay);  // the player itself starts nothing

    game::EffectPlayer* loop = Effect("Loop");
    loop->Play(WrapMode::Loop);
    // 3 s outlast the 2 s clip, so a loop that ended with its clip would be hidden by now.
    world.Advance(3.0f);
    EXPECT_TRUE(loop->gameObject()->activeSelf());
    EXPECT_TRUE(Playing(loop));
    loop->Stop();
    world.Step();
    EXPECT_FALSE(loop->gameObject()->activeSelf());
    EXPECT_FALSE(loop->m_isPlay);
}

// A pooled effect plays, goes back to its pool after its time, and when spawned and played again
// starts from the beginning: its animation and particles rewound, not resumed.
TEST_F(EffectComponentsTest, APooledEffectReturnsAfterItsTimeAndReplaysFromTheStart) {
    engine::GameObject* poolOwner = engine::GameObject::Create("FxPool");
    kits::SpawnPool* pool = kits::PoolTable::Create("BattleFx", poolOwner);
    game::EffectPlayer* prefabPlayer = Effect("hit_fx");
    engine::GameObject* prefab = prefabPlayer->gameObject();
    prefab->AddComponent<game::PoolAutoRecycle>()->poolName = "BattleFx";
    prefab->SetActive(false);
    pool->CreatePrefabPool(prefab->transform(), 1);

    // The pooled instance is reused together with its components, so both timers are given again
    // on every spawn.
    auto spawnAndPlay = [&] {
        engine::Transform* t = pool->Spawn(prefab->transform());
        auto* player = t->gameObject()->GetComponent<game::EffectPlayer>();
        player->m_playTime = 1.0f;
        player->Play(WrapMode::Loop);
        t->gameObject()->GetComponent<game::PoolAutoRecycle>()->set_recycleTime(1.0f);
        return player;
    };
    auto glowTime = [](game::EffectPlayer* p) { return p->gameObject()->GetComponent<engine::Animation>()->GetState("glow")->time(); };
    auto sparksTime = [](game::EffectPlayer* p) {
        return p->gameObject()->transform()->Find("Sparks")->gameObject()->GetComponent<engine::ParticleSystem>()->time();
    };

    game::EffectPlayer* first = spawnAndPlay();
    world.Advance(0.5f);
    EXPECT_TRUE(Playing(first));
    EXPECT_GT(glowTime(first), 0.3f);
    // 0.5 + 0.6 = 1.1 s, past the recycle time of 1 s. The return is an ASSERT because the second
    // spawn proves nothing unless the instance has gone back.
    world.Advance(0.6f);
    ASSERT_TRUE(pool->IsDespawned(first->transform()));
    EXPECT_EQ(first->transform()->parent(), poolOwner->transform());

    game::EffectPlayer* again = spawnAndPlay();
    EXPECT_EQ(again, first);  // the pool's one instance
    // One frame into the replay. A resumed clip would stand at half a second or later, so the
    // bound of 0.2 tells a rewind from a resume.
    world.Step();
    EXPECT_TRUE(Playing(again));
    EXPECT_LT(glowTime(again), 0.2f);
    EXPECT_LT(sparksTime(again), 0.2f);
    kits::PoolTable::DestroyAll();
}

TEST_F(EffectComponentsTest, AConditionSwitchesEveryEntryContainingIt) {
    // Dormant until the two lists are filled, because the condition map is built from them when
    // the object wakes.
    engine::GameObject* model = engine::GameObject::CreateDormant("Model");
    auto* effects = model->AddComponent<game::GameObjectEffects>();
    std::vector<engine::GameObject*> objects;
    // Keys and objects belong together by position in the two lists. The fourth key repeats the
    // first, and objects[0] reacting below shows that the earlier entry is the one kept.
    for (const char* key : {"fire_left", "fire_right", "ice", "fire_left"}) {
        engine::GameObject* go = engine::GameObject::Create(std::string("fx_") + key);
        go->SetActive(false);
        effects->m_effectCondition.push_back(key);
        effects->m_effectPrefab.emplace_back(go);
        objects.push_back(go);
    }
    // Covers both kinds of entry: "fire" is part of two keys, and the object with a player also
    // receives the mode and play time, while the plain one is just made active.
    objects[1]->AddComponent<game::EffectPlayer>();
    model->Awaken();
    EXPECT_EQ(effects->m_effectMap.size(), 3u);  // the repeated key is a data fault: skipped

    effects->EnableByCondition("fire", WrapMode::Once, 1.5f);
    EXPECT_TRUE(objects[0]->activeSelf());
    EXPECT_TRUE(objects[1]->activeSelf());
    EXPECT_FALSE(objects[2]->activeSelf());
    EXPECT_EQ(objects[1]->GetComponent<game::EffectPlayer>()->m_playTime, 1.5f);
    EXPECT_EQ(objects[1]->GetComponent<game::EffectPlayer>()->m_wrapMode, WrapMode::Once);
    model->SendMessage("DisableByCondition", "fire_left");  // a key equal to the text matches too
    EXPECT_FALSE(objects[0]->activeSelf());
    model->SendMessage("EnableByCondition", "ice,2,0");
    EXPECT_TRUE(objects[2]->activeSelf());

    // The object is a root of its own, not a child of the model, so the model's hierarchy alone
    // would not take it along. The Ref turns false once its target is destroyed; the raw pointer
    // in objects would dangle.
    engine::Ref<engine::GameObject> fx(objects[2]);
    engine::Destroy(model);
    world.Step(2);
    EXPECT_FALSE(fx);  // the objects go with the component
}

TEST_F(EffectComponentsTest, MaterialColorShowsEachObjectForItsTime) {
    engine::GameObject* go = engine::GameObject::CreateDormant("Show");
    auto* show = go->AddComponent<game::MaterialColor>();
    std::vector<engine::GameObject*> parts;
    for (const char* name : {"A", "B", "C"}) {
        engine::GameObject* part = engine::GameObject::Create(name);
        parts.push_back(part);
        show->mGame.emplace_back(part);
    }
    // The values are a delay after waking and a length of display: A shows from 0 to 0.5 s, B from
    // 1.0 to 1.5 s. The checks at 0.2, 1.2 and 2.2 s fall inside A's span, inside B's and after
    // both.
    show->waitTime = {0.0f, 1.0f};  // a short array: the third is never scheduled
    show->endTime = {0.5f, 0.5f, 0.5f};
    go->Awaken();
    for (auto* part : parts) EXPECT_FALSE(part->activeSelf());
    auto shown = [&] { return std::vector<bool>{parts[0]->activeSelf(), parts[1]->activeSelf(), parts[2]->activeSelf()}; };
    world.Advance(0.2f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    world.Advance(1.0f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    world.Advance(1.0f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(EffectComponentsTest, TheFlashingBorderPingPongsWhileEnabled) {
    engine::GameObject* border = engine::GameObject::Create("Border");
    engine::GameObject* go = engine::GameObject::CreateDormant("Flash");
    // The border is assigned before waking, since that is when the tween is put on it. The tween
    // lives on the border object, not on the component's own.
    go->AddComponent<game::EffectFlashBoder>()->mFlashBoder = border;
    go->Awaken();
    auto* tween = border->GetComponent<widgets::TweenColor>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->style, widgets::UITweener::Style::PingPong);
    EXPECT_EQ(tween->duration, 0.5f);
    EXPECT_EQ(tween->from, engine::Color::red);
    EXPECT_EQ(tween->to, engine::Color(1, 1, 1, 0));
    EXPECT_TRUE(border->activeSelf());
    go->GetComponent<game::EffectFlashBoder>()->set_enabled(false);
    EXPECT_FALSE(border->activeSelf());
    EXPECT_EQ(border->GetComponent<widgets::TweenColor>(), tween);
    EXPECT_EQ(tween->duration, 0.5f);
}

TEST_F(EffectComponentsTest, TheBossWarningEndsOnThe61stPhysicsStep) {
    engine::GameObject* effectGo = engine::GameObject::Create("BossWarningUI");
    auto* show = effectGo->AddComponent<game::CommonUIEffectShow>();
    auto* warning = engine::GameObject::Create("Warning")->AddComponent<game::BossWarningEffect>();
    warning->m_EffectShow = show;
    game::PassMonsterInfo boss;
    std::vector<const game::PassMonsterInfo*> ends;
    int token = 0;
    auto& event = game::MessageDispatcher::Instance().m_kBossWarningEnd;
    // The same handler object subscribes and unsubscribes. It captures the local list while the
    // dispatcher is a singleton, so it has to be removed before the test returns.
    const game::MessageDispatcher::BossWarningEnd handler(&token, [&](const game::PassMonsterInfo* i) { ends.push_back(i); });
    event += handler;

    engine::Time::set_fixedDeltaTime(0.1f);  // one physics step per frame of the test clock
    engine::Time::set_timeScale(3.0f);       // 0.1 s of game time per frame
    warning->StartWarning(&boss);
    EXPECT_TRUE(effectGo->activeSelf());
    // Half of the 60 counts are used up here. Without the restart the warning would end on the
    // 31st step of the next run.
    world.Step(30);
    warning->StartWarning(&boss);  // a second start restarts the count
    world.Step(60);
    // The count has reached 0, but the end is sent on the step that finds it there, hence one step
    // more than the count.
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(warning->m_LeftCount, 0);
    world.Step();  // the 61st step
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends.front(), &boss);
    EXPECT_FALSE(effectGo->activeSelf());
    world.Step(10);
    EXPECT_EQ(ends.size(), 1u);

    // Paused: no physics step, no count.
    warning->StartWarning(&boss);
    engine::Time::set_timeScale(0.0f);
    world.Step(100);
    EXPECT_EQ(warning->m_LeftCount, 60);

    // Without an interface effect: no count; the warning ends at once so the wave goes on.
    engine::Time::set_timeScale(3.0f);
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<game::BossWarningEffect>();
    // The end is sent inside StartWarning() itself: the list grows from 1 to 2 with no Step
    // between.
    bare->StartWarning(&boss);
    EXPECT_FALSE(bare->m_IsEffectOn);
    EXPECT_EQ(ends.size(), 2u);
    // The first warning still holds its 60 counts from the pause, so it ends on the 61st of these
    // 70 steps.
    world.Step(70);
    EXPECT_EQ(ends.size(), 3u);  // the first warning's restarted count; the bare one ended once
    event -= handler;
    engine::Time::set_fixedDeltaTime(0.02f);
}

}  // namespace
}  // namespace rendertest::effect_components_test
