// Layer cull settings moving from the scene onto the first camera setting, and the camera's
// table of distances they write.
#include <gtest/gtest.h>

#include "QualityWorld.h"

namespace rendertest::camera_layer_cull_distances_test {
namespace {

using game::CameraLayerCullDistances;
using game::CameraLayerCullDistances_Scene;

class CullDistancesTest : public QualityWorld {
protected:
    void SceneSetting(const std::string& name, int mask, float distance) {
        auto* s = engine::GameObject::Create(name)->AddComponent<CameraLayerCullDistances_Scene>();
        s->layer = mask;
        s->cullDistance = distance;
    }
    static size_t Settings(engine::Camera* camera) {
        return camera->gameObject()->GetComponents<CameraLayerCullDistances>().size();
    }
};

TEST_F(CullDistancesTest, TheFirstCameraSettingTakesOverTheSceneSettings) {
    SceneSetting("CullEffect", Bit(kEffect) | Bit(kLod0), 30);
    SceneSetting("CullLod", Bit(kLod0) | Bit(kLod1), 60);  // LOD0 again: the later one wins
    SceneSetting("CullNothing", 0, 999);                   // a mask of 0 writes nothing
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    std::array<float, 32> authored{};
    authored[20] = 5;  // the first entry starts from a clear table
    camera->set_layerCullDistances(authored);
    auto* own = camera->gameObject()->AddComponent<CameraLayerCullDistances>();
    own->layer = Bit(kEffect) | Bit(kGasWall);
    own->cullDistance = 10;

    world.Step(2);
    EXPECT_EQ(Settings(camera), 4u);
    for (const char* name : {"CullEffect", "CullLod", "CullNothing"}) EXPECT_EQ(world.Find(name), nullptr) << name;
    EXPECT_EQ(CameraLayerCullDistances_Scene::list, nullptr);
    ASSERT_NE(CameraLayerCullDistances::allCameraLayerCull, nullptr);
    EXPECT_EQ(CameraLayerCullDistances::allCameraLayerCull->size(), 4u);
    EXPECT_EQ(CameraLayerCullDistances::allCameraLayerCull->front().get(), own);
    auto table = camera->layerCullDistances();
    EXPECT_EQ(table[kEffect], 30.0f);
    EXPECT_EQ(table[kLod0], 60.0f);
    EXPECT_EQ(table[kLod1], 60.0f);
    EXPECT_EQ(table[kGasWall], 10.0f);
    EXPECT_EQ(table[20], 0.0f);
    for (float d : table) EXPECT_NE(d, 999.0f);

    // A refresh of every entry gives the same union again.
    for (const auto& entry : *CameraLayerCullDistances::allCameraLayerCull) entry->refresh = true;
    world.Step();
    EXPECT_EQ(camera->layerCullDistances(), table);

    // A second camera setting neither clears its table nor copies the scene settings again.
    SceneSetting("Late", Bit(kBuilding), 70);
    auto* second = engine::GameObject::Create("Second")->AddComponent<engine::Camera>();
    std::array<float, 32> kept{};
    kept[20] = 5;
    second->set_layerCullDistances(kept);
    auto* late = second->gameObject()->AddComponent<CameraLayerCullDistances>();
    late->layer = Bit(kLod2);
    late->cullDistance = 90;
    world.Step();
    EXPECT_EQ(Settings(second), 1u);
    EXPECT_NE(world.Find("Late"), nullptr);
    EXPECT_EQ(second->layerCullDistances()[20], 5.0f);
    EXPECT_EQ(second->layerCullDistances()[kLod2], 90.0f);
    EXPECT_EQ(second->layerCullDistances()[kBuilding], 0.0f);

    // The lists go with their last members, so the next scene starts afresh.
    engine::Destroy(camera->gameObject());
    engine::Destroy(second->gameObject());
    engine::Destroy(world.Find("Late"));
    world.Step();
    EXPECT_EQ(CameraLayerCullDistances::allCameraLayerCull, nullptr);
    EXPECT_EQ(CameraLayerCullDistances_Scene::list, nullptr);
}

}  // namespace
}  // namespace rendertest::camera_layer_cull_distances_test
