#pragma once
// HeroSimulateLight: on a city hero model, the hero takes the baked light of the ground under
// its feet. A ray from 20 above the hero, 100 down, against layer 9 finds the ground triangle;
// the hero's materials (copies of its "_MainCityMtrl" material) get the ground's lightmap, its
// tiling and the lightmap coordinate of the hit point (refreshed after more than 0.15 s), and
// the foot position every frame. The ground meshes' arrays are copied once into a cache shared
// by every instance and released with the last one.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class Renderer;
class Transform;
struct LightmapData;
}  // namespace engine

namespace game {

class HeroSimulateLight : public engine::Behaviour {
public:
    static constexpr int kGroundMask = 1 << 9;

    struct StandOnObject {
        engine::Ref<engine::GameObject> go;
        engine::Ref<engine::MeshRenderer> meshRenderer;
        engine::Ref<engine::MeshFilter> meshFilter;
        std::vector<engine::Vector3> vertices;
        std::vector<engine::Vector2> uvs;  // the lightmap coordinates (second set)
        std::vector<int> triangles;
    };

    std::string artNo;
    engine::Ref<engine::Transform> thisTransform;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    float delayTime = 1.0f;  // above 0.15 at first: the first hit sets the lightmap values at once

    // Shared by every instance; null when no instance lives.
    static const std::vector<StandOnObject>* standOnObjects();
    static const std::vector<HeroSimulateLight*>* instances();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    bool started_ = false;
};

}  // namespace game
