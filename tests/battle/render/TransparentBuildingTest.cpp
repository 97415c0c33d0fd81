// Buildings in the hero's way fade to half transparency and back on the test clock (1/30 s a
// frame, 3.0 alpha a second: 0.1 a frame).
#include "battle/render/SceneRenderWorld.h"

#include "battle/render/HeroTransparentBuilding.h"
#include "battle/render/TransparentBuilding.h"

namespace rendertest::transparent_building_test {
namespace {

using game::TransparentBuilding;
using State = TransparentBuilding::State;

// The tests follow a fade through two values: the alpha in the component's effect material and the
// material the renderer draws with. Alpha dereferences the effect material, which appears with the
// first accepted request to fade, so it must not be called before that. Drawn needs an object
// built with a renderer.
class TransparentBuildingTest : public SceneRenderWorld {
protected:
    // A 4 x 10 x 4 building at `at` with a collider and a renderer drawing with that shader.
    engine::GameObject* MakeBuilding(const std::string& name, Vector3 at, const char* shader = "Velmoran/Building/Diffuse",
                                     bool renderer = true, bool collider = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->set_position(at);
        if (collider) go->AddComponent<engine::BoxCollider>()->size = Vector3(4, 10, 4);
        if (renderer) {
            auto material = std::make_shared<engine::Material>(engine::Shader::Find(shader));
            material->name = name;
            go->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
        }
        return go;
    }
    static float Alpha(TransparentBuilding* b) { return b->effectMaterial->GetColor("_Color").a; }
    static std::shared_ptr<engine::Material> Drawn(engine::GameObject* go) {
        return go->GetComponent<engine::Renderer>()->sharedMaterial();
    }
};

TEST_F(TransparentBuildingTest, ABuildingFadesToHalfInASixthOfASecondAndBackToItsOwnMaterial) {
    engine::GameObject* go = MakeBuilding("Tower", Vector3(0, 0, 0));
    const auto own = Drawn(go);
    auto* b = go->AddComponent<TransparentBuilding>();
    world.Step();
    EXPECT_EQ(go->layer(), kBuilding);
    b->ToBeTransparent();
    ASSERT_TRUE(b->effectMaterial);
    EXPECT_EQ(b->effectMaterial->shader(), engine::Shader::Find("Velmoran/Other/TransparentBuilding"));
    EXPECT_EQ(b->effectMaterial->renderQueue(), 4000);
    int frames = 0;
    // The limit of 30 frames ends the loop if the state never gets back to Idle; the count below
    // then fails instead of the test hanging.
    while (b->state != State::Idle && frames < 30) {
        world.Step();
        ++frames;
        EXPECT_EQ(Drawn(go), b->effectMaterial);
    }
    EXPECT_EQ(frames, 6);  // 5 steps of 0.1, then the landing on 0.5
    EXPECT_FLOAT_EQ(Alpha(b), 0.5f);
    EXPECT_EQ(Drawn(go), b->effectMaterial);  // it stays drawn with the fade material

    b->ToBeOpaque();
    world.Step(3);
    EXPECT_NEAR(Alpha(b), 0.8f, 1e-5f);
    b->ToBeTransparent();  // turns around from where it is
    world.Step();
    EXPECT_NEAR(Alpha(b), 0.7f, 1e-5f);
    b->ToBeOpaque();
    // From 0.7 the alpha needs about 0.3 more, so ten frames are ample and also show that it stops
    // at 1.0 and hands the original material back.
    world.Step(10);
    EXPECT_EQ(b->state, State::Idle);
    EXPECT_FLOAT_EQ(Alpha(b), 1.0f);
    EXPECT_EQ(Drawn(go), own);
}

TEST_F(TransparentBuildingTest, TheQualitySwitchStopsFadingOutNotFadingIn) {
    GraphicsQualityManager* quality = CreateManager();
    auto* b = MakeBuilding("Tower", Vector3(0, 0, 0))->AddComponent<TransparentBuilding>();
    world.Step();
    b->ToBeTransparent();
    world.Step(10);
    // The switch goes off while the building stands at half alpha. Going back to opaque must still
    // work then, or the building would stay half transparent. A new request to fade out is
    // ignored: the flag stays false and the alpha stays at 1.0.
    quality->set_transparentBuilding(false);
    b->ToBeOpaque();
    world.Step(10);
    EXPECT_FLOAT_EQ(Alpha(b), 1.0f);
    b->ToBeTransparent();
    world.Step(10);
    EXPECT_FALSE(b->isTransparent);
    EXPECT_FLOAT_EQ(Alpha(b), 1.0f);
}

TEST_F(TransparentBuildingTest, ACollidersRequestFadesTheObjectItsChainEndsOn) {
    engine::GameObject* art = MakeBuilding("Art", Vector3(50, 0, 0), "Velmoran/Building/Diffuse_AlphaChannel", true, false);
    engine::GameObject* middle = MakeBuilding("Middle", Vector3(50, 0, 0), "", false, false);
    engine::GameObject* box = MakeBuilding("Box", Vector3(0, 0, 0), "", false);
    auto* last = art->AddComponent<TransparentBuilding>();
    auto* mid = middle->AddComponent<TransparentBuilding>();
    // The chain runs from Box over Middle to Art. Box has the collider but nothing to draw, Art
    // has the renderer but no collider and stands 50 units away, so a request made on Box has to
    // be passed along twice.
    mid->go = art;
    auto* first = box->AddComponent<TransparentBuilding>();
    first->go = middle;
    world.Step();
    EXPECT_EQ(art->layer(), kBuilding);
    EXPECT_EQ(box->layer(), kBuilding);
    first->ToBeTransparent();
    // The components that pass the request on keep their own flag false; the fade is recorded on
    // the last one.
    EXPECT_FALSE(first->isTransparent);
    EXPECT_FALSE(mid->isTransparent);
    ASSERT_TRUE(last->isTransparent);
    EXPECT_TRUE(last->hasAlphaChannel);
    EXPECT_EQ(last->effectMaterial->shader(), engine::Shader::Find("Velmoran/Other/TransparentBuildingAC"));
    world.Step(10);
    EXPECT_FLOAT_EQ(Alpha(last), 0.5f);
}

TEST_F(TransparentBuildingTest, AMaterialWithoutColourNeverFades) {
    engine::GameObject* go = MakeBuilding("Plain", Vector3(0, 0, 0), "Velmoran/Building/Plain");
    const auto own = Drawn(go);
    auto* b = go->AddComponent<TransparentBuilding>();
    world.Step();
    b->ToBeTransparent();
    world.Step(10);
    EXPECT_FALSE(b->isTransparent);
    // No effect material is made when there is no colour to fade, so Alpha could not be read here
    // and the test compares the drawn material instead.
    EXPECT_FALSE(b->effectMaterial);
    EXPECT_EQ(Drawn(go), own);
}

TEST_F(TransparentBuildingTest, TheHeroTestsItsLineOfSightEverySixthFrame) {
    MakeMain(Vector3(0, 5, -20));
    engine::GameObject* tower = MakeBuilding("Tower", Vector3(0, 0, -10));
    auto* b = tower->AddComponent<TransparentBuilding>();
    engine::GameObject* other = MakeBuilding("Other", Vector3(30, 0, -10));
    auto* o = other->AddComponent<TransparentBuilding>();
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->transform()->set_position(Vector3(0, 0, 0));
    auto* sight = hero->AddComponent<game::HeroTransparentBuilding>();
    world.Step(5);  // Start and the first count in the first frame; the counter passes 5 in the sixth
    EXPECT_FALSE(b->isTransparent);
    world.Step();
    EXPECT_TRUE(b->isTransparent);
    EXPECT_EQ(sight->currentCollider.get(), tower->GetComponent<engine::Collider>());

    // Behind the other building: the first comes back, the second goes.
    hero->transform()->set_position(Vector3(30, 0, 0));
    // Camera and hero shift by the same 30 units, so the line of sight keeps its slope and now
    // crosses Other, which stands 30 units beside Tower.
    sight->cameraTransform->set_position(Vector3(30, 5, -20));
    world.Step(5);
    EXPECT_TRUE(b->isTransparent);
    world.Step();
    EXPECT_FALSE(b->isTransparent);
    EXPECT_TRUE(o->isTransparent);

    // A clear view: everything opaque again.
    hero->transform()->set_position(Vector3(100, 0, 0));
    // The camera is still at x 30, z -20. Where the line to the hero reaches z -12, the near side
    // of Other, it is already at x 58, while Other ends at x 32. Six frames are one full round of
    // the counter.
    world.Step(6);
    EXPECT_FALSE(o->isTransparent);
    EXPECT_EQ(sight->currentCollider.get(), nullptr);
    world.Step(10);
    EXPECT_EQ(Drawn(other), o->originalMaterial);
}

}  // namespace
}  // namespace rendertest::transparent_building_test
