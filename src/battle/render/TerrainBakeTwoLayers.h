#pragma once
// BakeT4M_TwoLayers: on the main camera. The whole terrain is baked once into a small far
// texture; a near patch (the terrain's triangles with a vertex within `farDistance` of the
// followed hero, in the terrain's space) is drawn above it from a large near texture, rebuilt
// when the hero has moved more than `nearDistance` (world) from where the patch was made. Both
// bakes run in OnPreRender, before the camera renders.
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class RenderTexture;
class Transform;
}  // namespace engine

namespace game {

class BakeT4M_TwoLayers : public engine::Behaviour, public engine::PreRenderReceiver {
public:
    float nearDistance = 20.0f;
    float farDistance = 35.0f;
    int nearRTSize = 2048;
    int farRTSize = 512;
    engine::Ref<engine::GameObject> terrainGO;
    int floorLayer = 0;
    engine::Ref<engine::Transform> target;
    std::shared_ptr<engine::Material> farMat, nearMat;
    std::shared_ptr<engine::RenderTexture> farRT, nearRT;
    engine::Vector3 currentOrigin;
    float sqrNearDistance = 0.0f, sqrFarDistance = 0.0f;
    engine::Ref<engine::MeshFilter> terrainMeshFilter;
    engine::Ref<engine::MeshRenderer> terrainRenderer;
    std::vector<engine::Vector3> terrainMeshVertices;
    std::vector<int> terrainMeshTrianglesFar;
    std::vector<int> terrainMeshTrianglesNear;
    std::vector<engine::Vector2> terrainMeshUV;
    bool needUpdateFarRT = true;
    bool needUpdateNearRT = false;
    std::shared_ptr<engine::Material> bakingNearMat, bakingFarMat;
    engine::Vector2 minUV, maxUV;
    engine::Ref<engine::MeshFilter> nearTerrainMeshFilter;
    engine::Ref<engine::MeshRenderer> nearTerrainMeshRenderer;
    engine::Ref<engine::Transform> nearTerrainTransform;
    engine::Ref<engine::GameObject> nearTerrainGo;
    std::vector<int> indices;

    void ConstructNewTerrain();
    void UpdateNewTerrain();
    void GetMinMaxUVInNearTriangles(engine::Vector2& min, engine::Vector2& max) const;
    void BakeFarTerrainRT();
    void BakingNearTerrainRT();
    void UpdateFarMat();
    void UpdateIntermediateMat();
    // Maps the patch's coordinate box over the whole near texture: uv x (x, y) + (z, w). An axis
    // of extent 0 gets scale 1 and offset -min instead of infinities.
    engine::Vector4 GetUvTransParam() const;
    void SetBakingMaterialParams(engine::Material& material) const;

    void Start() override;
    void Update() override;
    void OnPreRender() override;
    void OnDestroy() override;

private:
    void Fail(const char* message);
    std::shared_ptr<engine::RenderTexture> NewTexture(int size) const;
};

}  // namespace game
