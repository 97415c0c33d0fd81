// The simulated lights on the test clock: the directional and point light values, the lightmap
// factor, and the city hero taking the baked light of the ground under its feet.
#include "battle/render/SceneRenderWorld.h"

#include "battle/render/BumpedSpecularPointLight.h"
#include "battle/render/HeroSimulateLight.h"
#include "battle/render/LightmapCorrection.h"
#include "battle/render/VirtualLight.h"

namespace rendertest::simulated_lights_test {
namespace {

using game::HeroSimulateLight;
using engine::Shader;

// Builds heroes whose materials can be inspected before and after the component has worked on
// them. The ground, its lightmap and the cameras come from the shared render world.
class SimulatedLightsTest : public SceneRenderWorld {
protected:
    // Compares each component within 1e-5, since directions and interpolated coordinates carry
    // rounding errors.
    static void ExpectNear(Vector4 a, Vector4 b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
        EXPECT_NEAR(a.w, b.w, 1e-5f);
    }
    // A city hero of art 3001 at `at`: its "Model" child has two renderers, one with a colour and
    // an alpha texture of its own.
    engine::GameObject* MakeHero(Vector3 at, const std::string& art = "3001", bool model = true) {
        engine::GameObject* go = engine::GameObject::Create("Hero");
        // Kept inactive while it is put together, so the component wakes at the last SetActive and
        // finds its art number and its "Model" child in place.
        go->SetActive(false);
        go->transform()->set_position(at);
        if (model) {
            engine::GameObject* m = engine::GameObject::Create("Model");
            // The false keeps the child's local placement, so the model stands exactly where the
            // hero stands.
            m->transform()->SetParent(go->transform(), false);
            // These values differ from plain defaults, so a test can tell that the hero's own look
            // was carried over to the material it ends up with.
            auto own = std::make_shared<engine::Material>(Shader::Find("Velmoran/Character/MainCity"));
            own->SetColor("_Color", engine::Color(0.5f, 0.25f, 1, 1));
            own->SetTexture("_MainTexAlphaChannel", alpha);
            own->set_mainTexture(body);
            m->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(own);
            engine::GameObject* arm = engine::GameObject::Create("Arm");
            arm->transform()->SetParent(m->transform(), false);
            // This renderer gets no material, so the component also has to cope with a part that
            // has nothing to carry over.
            arm->AddComponent<engine::MeshRenderer>();
        }
        go->AddComponent<HeroSimulateLight>()->artNo = art;
        go->SetActive(true);
        return go;
    }
    // Returns the material the model's renderer holds at the moment of the call, so fetch it after
    // the step that sets the hero up, not before.
    static std::shared_ptr<engine::Material> Body(engine::GameObject* hero) {
        return hero->transform()->Find("Model")->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial();
    }
    // Fresh textures for each test, compared by pointer: an equal size or content would not pass
    // for the same texture.
    std::shared_ptr<engine::Texture2D> alpha = std::make_shared<engine::Texture2D>(2, 2);
    std::shared_ptr<engine::Texture2D> body = std::make_shared<engine::Texture2D>(2, 2);
};

TEST_F(SimulatedLightsTest, TheDirectionalLightPublishesItsValues) {
    engine::GameObject* go = engine::GameObject::Create("VirtualLight");
    go->transform()->set_localEulerAngles(Vector3(0, 90, 0));
    go->transform()->set_localScale(Vector3(2, 2, 2));
    auto* light = go->AddComponent<game::VirtualLight>();
    light->color = engine::Color(0.5f, 0.25f, 1, 1);
    world.Step();
    // The test sets just the transform and the colour, so this value and the five after it are
    // what the component publishes by default.
    EXPECT_NEAR(Shader::GetGlobalFloat("_x_shadowParam"), 0.08325f, 1e-6f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_x_shadowPivot"), 1.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_x_shadowShiness"), 1.8f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SpecularIntent"), 1.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_DiffuseIntent"), 1.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_x_simulateLight"), 1.0f);
    ExpectNear(Shader::GetGlobalVector("_LightColor"), Vector4(0.5f, 0.25f, 1, 1));
    // Forward of the turned transform is +x; scaled by 2 and pointing towards the light.
    ExpectNear(Shader::GetGlobalVector("_LightDir"), Vector4(-2, 0, 0, 0));
}

TEST_F(SimulatedLightsTest, ThePointLightIsReAimedFromTheOriginOnlyWithCameraAndTarget) {
    auto* light = engine::GameObject::Create("PointLight")->AddComponent<game::BumpedSpecularPointLight>();
    // The length of this vector, 5, matters as well as its direction: it is the distance kept when
    // the light is aimed anew.
    light->worldSpaceLightPosition = Vector3(0, 0, 5);
    light->adjustDirection = true;
    world.Step();  // no shadow light: the fixed position
    ExpectNear(Shader::GetGlobalVector("_worldSpaceLightPosition"), Vector4(0, 0, 5, 0));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_lightRange"), 100);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_lightIntensity"), 1);

    CreateManager();
    game::ShadowLight* shadow = AddShadowLight(MakeLightCamera());
    engine::GameObject* hero = engine::GameObject::Create("hero");
    hero->transform()->set_position(Vector3(20, 0, 3));
    // The point light has no target of its own here; it takes the figure that the shadow light
    // follows.
    shadow->followTarget = hero->transform();
    // The camera is 10 to the side and 5 above the hero. The height is left out of the direction,
    // so (10, 5, 0) counts as (1, 0, 0).
    engine::Camera* main = MakeMain(Vector3(30, 5, 3));
    world.Step();
    // Towards the camera (1, 0, 0), sideways up x that = (0, 0, -1), up: all weighted 1.
    const float k = 5 / std::sqrt(3.0f);
    // The sum (1, 1, -1) has length sqrt(3) and is scaled to 5, about 2.887 per axis. The hero's
    // position (20, 0, 3) is not added in.
    ExpectNear(Shader::GetGlobalVector("_worldSpaceLightPosition"), Vector4(k, k, -k, 0));

    // The camera straight above the target and no weight up: nothing left, the origin.
    main->transform()->set_position(Vector3(20, 9, 3));
    // The middle factor weighs the upward part. With it at 0, and both horizontal parts zero
    // because the camera has no sideways distance, the sum is zero and must not turn into a
    // division by zero.
    light->adjustDirectionFactor = Vector3(1, 0, 1);
    world.Step();
    ExpectNear(Shader::GetGlobalVector("_worldSpaceLightPosition"), Vector4(0, 0, 0, 0));
}

TEST_F(SimulatedLightsTest, TheLightmapFactorIsEightTimesTheValue) {
    auto* correction = engine::GameObject::Create("LightmapCorrection")->AddComponent<game::LightmapCorrection>();
    correction->correctValue = 0.75f;
    // The instance is already set when the component is added, before any frame has run.
    EXPECT_EQ(game::LightmapCorrection::instance(), correction);
    world.Step();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_lightmapCorrection"), 6.0f);
    auto material = std::make_shared<engine::Material>(Shader::Find("Velmoran/Character/MainCity"));
    // Writes the same factor, 8 x 0.75 = 6, straight into one material; a null material is
    // accepted and ignored.
    correction->SetLightmapCorrectionToMaterial(material.get());
    correction->SetLightmapCorrectionToMaterial(nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat("_lightmapCorrection"), 6.0f);
    engine::DestroyImmediate(correction->gameObject());
    EXPECT_EQ(game::LightmapCorrection::instance(), nullptr);
}

TEST_F(SimulatedLightsTest, TheHeroTakesTheGroundsLightmapAtItsFeetEveryFifteenthOfASecondTheFootEveryFrame) {
    MakeGround();
    // (3, 0, 5) lies at weights (0.2, 0.3, 0.5) of the triangle: the coordinate (0.3, 0.5).
    engine::GameObject* hero = MakeHero(Vector3(3, 0, 5));
    // The first frame does the lookup at once; the wait of 0.15 s applies between lookups, not
    // before the first.
    world.Step();
    std::shared_ptr<engine::Material> m = Body(hero);
    // By name: shaders are kept by the resource cache, which outlives one test.
    ASSERT_NE(m->shader(), nullptr);
    ASSERT_EQ(m->shader()->name(), "Velmoran/Character/MainCity");
    // The body texture, colour and alpha texture set in MakeHero must survive on the material the
    // hero now wears.
    EXPECT_EQ(m->mainTexture(), body);
    EXPECT_EQ(m->GetColor("_Color"), engine::Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(m->GetTexture("_MainTexAlphaChannel"), alpha);
    EXPECT_EQ(m->GetTexture("_x_lightmap"), lightmap);
    // Scale and offset go to the shader apart from the coordinate, which stays raw. Already
    // applied, (0.3, 0.5) would read (0.25, 0.325) below.
    ExpectNear(m->GetVector("_x_lightmapST"), Vector4(0.5f, 0.25f, 0.1f, 0.2f));
    ExpectNear(m->GetVector("_x_lightmapUV"), Vector4(0.3f, 0.5f, 0, 0));
    ExpectNear(m->GetVector("_x_footWorldPos"), Vector4(3, 0, 5, 0));

    // The foot follows each frame; the coordinate waits for more than 0.15 s.
    hero->transform()->set_position(Vector3(5, 0, 2));  // weights (0.3, 0.5, 0.2)
    // One frame later, 0.033 s, the foot has moved while the coordinate still belongs to the old
    // place.
    world.Step();
    ExpectNear(m->GetVector("_x_footWorldPos"), Vector4(5, 0, 2, 0));
    ExpectNear(m->GetVector("_x_lightmapUV"), Vector4(0.3f, 0.5f, 0, 0));
    // The fifth frame is the first past the limit: after four, 0.133 s, the old coordinate would
    // still stand.
    world.Step(4);  // 5 frames of 1/30 s: 0.1667 s
    ExpectNear(m->GetVector("_x_lightmapUV"), Vector4(0.5f, 0.2f, 0, 0));

    // Off the ground: nothing changes.
    hero->transform()->set_position(Vector3(50, 0, 50));
    // Six frames are 0.2 s, so a new lookup falls due within them; finding no ground, it leaves
    // the last foot position in place.
    world.Step(6);
    ExpectNear(m->GetVector("_x_footWorldPos"), Vector4(5, 0, 2, 0));
}

TEST_F(SimulatedLightsTest, TwoHeroesShareOneGroundCacheReleasedWithTheLast) {
    MakeGround();
    engine::GameObject* a = MakeHero(Vector3(1, 0, 1));
    engine::GameObject* b = MakeHero(Vector3(2, 0, 2));
    world.Step();
    ASSERT_NE(HeroSimulateLight::standOnObjects(), nullptr);
    // Both heroes stand on the same ground, so the shared cache holds one entry for the two of
    // them.
    EXPECT_EQ(HeroSimulateLight::standOnObjects()->size(), 1u);
    EXPECT_EQ(HeroSimulateLight::instances()->size(), 2u);
    // One hero is left, so the cache has to stay; it is dropped together with the instance list
    // when the second goes.
    engine::DestroyImmediate(a);
    ASSERT_NE(HeroSimulateLight::standOnObjects(), nullptr);
    EXPECT_EQ(HeroSimulateLight::instances()->size(), 1u);
    engine::DestroyImmediate(b);
    EXPECT_EQ(HeroSimulateLight::standOnObjects(), nullptr);
    EXPECT_EQ(HeroSimulateLight::instances(), nullptr);
}

TEST_F(SimulatedLightsTest, MissingPiecesAreToldAndLeaveTheHeroAsItWas) {
    {
        // No material of the art, or no "Model": the component removes itself.
        engine::GameObject* unknown = MakeHero(Vector3(1, 0, 1), "9999");
        engine::GameObject* bare = MakeHero(Vector3(1, 0, 1), "3001", false);
        // Two frames leave time for a deferred removal. The component goes, the hero's object and
        // its material stay.
        world.Step(2);
        EXPECT_EQ(unknown->GetComponent<HeroSimulateLight>(), nullptr);
        EXPECT_EQ(bare->GetComponent<HeroSimulateLight>(), nullptr);
        ASSERT_NE(Body(unknown)->shader(), nullptr);
        EXPECT_EQ(Body(unknown)->shader()->name(), "Velmoran/Character/MainCity");
        // Passes when the property is absent and also when it is present but zero; a foot position
        // that was really written would fail.
        EXPECT_FALSE(Body(unknown)->HasProperty("_x_footWorldPos") &&
                     Body(unknown)->GetVector("_x_footWorldPos") != Vector4());
        engine::DestroyImmediate(unknown);
        engine::DestroyImmediate(bare);
    }
    // Pairs the start of the expected log message with the step that breaks one part of the
    // ground.
    struct Case {
        const char* text;
        std::function<void(engine::GameObject*)> spoil;
    } cases[] = {
        {"Null meshFilter:", [](engine::GameObject* g) { engine::DestroyImmediate(g->GetComponent<engine::MeshFilter>()); }},
        {"Null mesh:", [](engine::GameObject* g) { g->GetComponent<engine::MeshFilter>()->set_sharedMesh(nullptr); }},
        {"Mesh is not readable:",
         [](engine::GameObject* g) { g->GetComponent<engine::MeshFilter>()->sharedMesh()->UploadMeshData(true); }},
        {"Null meshRenderer:", [](engine::GameObject* g) { engine::DestroyImmediate(g->GetComponent<engine::MeshRenderer>()); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The message ends in the ground's name, so a name per case keeps the count to the ground
        // just spoiled.
        const std::string name = "Ground" + std::to_string(n++);
        engine::GameObject* ground = MakeGround(name);
        // Spoiled before a hero exists, so no sound data of this ground can have been cached
        // earlier.
        c.spoil(ground);
        engine::GameObject* hero = MakeHero(Vector3(1, 0, 1));
        testsupport::LogCapture log;
        world.Step(2);
        // Two frames give two messages: a failed ground is tried again on the next frame and is
        // not held back by the 0.15 s wait.
        EXPECT_EQ(log.Count(std::string(c.text) + name), 2u);  // every frame on it
        EXPECT_FALSE(Body(hero)->GetTexture("_x_lightmap") == lightmap);
        // Removing the last hero also releases the shared ground cache, so the next case starts
        // with an empty one.
        engine::DestroyImmediate(hero);
        engine::DestroyImmediate(ground);
    }
}

TEST_F(SimulatedLightsTest, AGroundWithoutLightmapStillGetsTheFootAndABadTriangleIsAMiss) {
    engine::GameObject* ground = MakeGround();
    // With no lightmap behind the index, the lightmap texture is left alone, but the foot position
    // does not depend on it and is still written.
    ground->GetComponent<engine::MeshRenderer>()->lightmapIndex = 3;  // outside the table
    engine::GameObject* hero = MakeHero(Vector3(3, 0, 5));
    world.Step();
    std::shared_ptr<engine::Material> m = Body(hero);
    EXPECT_NE(m->GetTexture("_x_lightmap"), lightmap);
    ExpectNear(m->GetVector("_x_footWorldPos"), Vector4(3, 0, 5, 0));

    // The collider's mesh grows behind the cache: its new triangle is outside the cached arrays.
    auto bigger = std::make_shared<engine::Mesh>(*ground->GetComponent<engine::MeshFilter>()->sharedMesh());
    // The first three corners stay as they were; the two new ones span a second triangle, (10, 0,
    // 0), (20, 0, 0), (20, 0, 20), that contains the point (18, 0, 5).
    bigger->vertices = {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(0, 0, 10), Vector3(20, 0, 0), Vector3(20, 0, 20)};
    // One lightmap coordinate per vertex, to match the five vertices.
    bigger->uv2.resize(5);
    bigger->set_triangles({0, 1, 2, 1, 3, 4});
    // Just the collider gets the larger mesh. The hit then names a triangle that the arrays cached
    // from the smaller mesh do not have.
    ground->GetComponent<engine::MeshCollider>()->set_sharedMesh(bigger);
    hero->transform()->set_position(Vector3(18, 0, 5));
    testsupport::LogCapture log;
    world.Step(3);
    // Told once over the three frames. The hit counts as a miss, so the foot keeps (3, 0, 5)
    // although the hero has moved to (18, 0, 5).
    EXPECT_EQ(log.Count("outside the mesh of Ground"), 1u);
    ExpectNear(m->GetVector("_x_footWorldPos"), Vector4(3, 0, 5, 0));
}

}  // namespace
}  // namespace rendertest::simulated_lights_test
