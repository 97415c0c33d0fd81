// The UI effect restarter on its bundled effect prefab: the first showing only shows, each later
// one restarts every kit animation and particle system below it in depth-first order (inactive
// parts included), and an effect without any is only shown and hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/kits/NcCurveAnimation.h"
#include "platform/kits/NcSpriteAnimation.h"
#include "platform/kits/NcUvAnimation.h"
#include "startup/ResourcesManager.h"
#include "support/PanelWorld.h"
#include "ui/CommonUIEffectShow.h"

namespace game::common_ui_effect_show_test {
namespace {

class CommonUIEffectShowTest : public ::testing::Test {
protected:
    // The function returns a value, so a fatal assertion is not possible; a missing prefab is
    // reported and null returned for the caller to check. The instance gets "(Clone)" added to its
    // name, which the expected list of curve animations contains.
    engine::GameObject* Effect() {
        engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect("effect_UI_warning");
        EXPECT_NE(prefab, nullptr);
        return prefab ? engine::Instantiate(prefab, world.camera()) : nullptr;
    }
    // A list that was not collected yet has no value and gives no names, just like a collected but
    // empty one. Tests that must tell the two apart ask `has_value()` directly.
    template <class T>
    static std::vector<std::string> Names(const CommonUIEffectShow::List<T>& list) {
        std::vector<std::string> names;
        if (list)
            for (const auto& c : *list) names.push_back(c->gameObject()->name());
        return names;
    }

    testing::PanelWorld world;
};

TEST_F(CommonUIEffectShowTest, TheFirstShowingOnlyShowsAndTheNextRestartsEveryPartDepthFirst) {
    engine::GameObject* effect = Effect();
    ASSERT_NE(effect, nullptr);
    auto* show = effect->GetComponent<CommonUIEffectShow>();
    ASSERT_NE(show, nullptr);
    auto* sparks = effect->transform()->Find("Sparks")->gameObject();
    auto* particles = sparks->GetComponent<engine::ParticleSystem>();
    auto* sheet = effect->transform()->Find("Flash")->gameObject()->GetComponent<kits::NcSpriteAnimation>();
    auto* uv = effect->transform()->Find("Flash")->gameObject()->GetComponent<kits::NcUvAnimation>();
    auto* rootCurve = effect->GetComponent<kits::NcCurveAnimation>();

    // Hiding first makes the next check meaningful: the effect is seen to become active through
    // `DoStart`, not because it was so from the start.
    show->DoEnd();
    EXPECT_FALSE(effect->activeSelf());
    show->DoStart();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FALSE(show->m_IsFirstTime);
    EXPECT_FALSE(show->spriteAnimations.has_value());  // nothing collected yet
    EXPECT_FALSE(show->particleSystems.has_value());

    // The first showing restarted nothing, so the sparks are switched on and played by hand to
    // have something to reset.
    sparks->SetActive(true);
    particles->Play();
    world.Advance(0.5f);
    // Every part must have moved away from zero before the restart. Otherwise the checks for zero
    // below would pass without any restart having happened.
    ASSERT_GT(particles->particleCount(), 0);
    ASSERT_GT(particles->time(), 0.0f);
    ASSERT_GT(sheet->elapsedTime(), 0.0f);
    ASSERT_GT(uv->offset().x, 0.0f);
    ASSERT_GT(rootCurve->elapsedTime(), 0.0f);

    // This second showing collects the lists and restarts their parts. No frame runs before the
    // checks, so the times can be compared with exactly 0. The particle system must be emptied and
    // also be playing again.
    show->DoEnd();
    show->DoStart();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_EQ(particles->time(), 0.0f);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(sheet->elapsedTime(), 0.0f);
    EXPECT_EQ(uv->offset().x, 0.0f);
    EXPECT_EQ(rootCurve->elapsedTime(), 0.0f);
    // Own components first, then the children in order.
    EXPECT_EQ(Names(show->curveAnimations), (std::vector<std::string>{"effect_UI_warning(Clone)", "Glow"}));
    EXPECT_EQ(Names(show->spriteAnimations), (std::vector<std::string>{"Flash"}));
    EXPECT_EQ(Names(show->uvAnimations), (std::vector<std::string>{"Flash"}));
    EXPECT_EQ(Names(show->particleSystems), (std::vector<std::string>{"Sparks"}));
}

TEST_F(CommonUIEffectShowTest, ListsAreCollectedOnceSoPartsAddedLaterAreNotRestarted) {
    engine::GameObject* effect = Effect();
    auto* show = effect->GetComponent<CommonUIEffectShow>();
    show->DoStart();
    // The first call just shows the effect; it takes this second one to fill the lists. The late
    // part is added after that, so it is missing from them.
    show->DoStart();
    engine::GameObject* late = engine::GameObject::Create("Late");
    late->transform()->SetParent(effect->transform(), false);
    auto* lateSheet = late->AddComponent<kits::NcSpriteAnimation>();
    // The late sheet runs on its own for 0.2 seconds, which gives it a time above zero. The third
    // showing works from the stored lists, so that time must come through unchanged.
    world.Advance(0.2f);
    const float before = lateSheet->elapsedTime();
    ASSERT_GT(before, 0.0f);
    show->DoStart();
    EXPECT_EQ(lateSheet->elapsedTime(), before);
    EXPECT_EQ(Names(show->spriteAnimations), (std::vector<std::string>{"Flash"}));
}

TEST_F(CommonUIEffectShowTest, AnEffectWithoutAnimationsIsOnlyShownAndHidden) {
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    auto* show = plain->AddComponent<CommonUIEffectShow>();
    // Two rounds are needed: the first showing collects nothing, while the second one searches the
    // object and finds no parts.
    for (int i = 0; i < 2; ++i) {
        show->DoEnd();
        EXPECT_FALSE(plain->activeSelf());
        show->DoStart();
        EXPECT_TRUE(plain->activeSelf());
    }
    // An empty list that has a value means the search was done, so it is not repeated on later
    // showings.
    ASSERT_TRUE(show->particleSystems.has_value());
    EXPECT_TRUE(show->particleSystems->empty());

    // Collecting from no transform still makes the list.
    CommonUIEffectShow::List<kits::NcUvAnimation> none;
    // A null transform is accepted: the list is created before anything is searched, so the caller
    // gets an empty list rather than one without a value.
    CommonUIEffectShow::GetAllComponentsInTransform_NcUvAnimation(nullptr, none);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

}  // namespace
}  // namespace game::common_ui_effect_show_test
