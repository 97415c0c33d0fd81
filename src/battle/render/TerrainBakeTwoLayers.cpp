/*
 * Replaces the four-texture terrain with two meshes that each need one baked texture, one for the
 * whole ground and one for a patch around the followed target. Start checks the references,
 * prepares the materials and splits the mesh. Update only picks triangles on the CPU and raises
 * needUpdateNearRT; the drawing waits for OnPreRender, which bakes, clears the flags and binds the
 * results. minUV and maxUV tie the steps together: the near bake and the near material must use
 * the same box, or the patch would show the wrong part of its texture.
 */
#include "battle/render/TerrainBakeTwoLayers.h"

#include <algorithm>

#include "battle/render/LightmapCorrection.h"
#include "battle/render/ShadowLight.h"
#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BakeT4M_TwoLayers);

namespace {
constexpr const char* kBakeNear = "T4MShaders/ShaderModel2/Diffuse/T4M 4 Textures_Lightmap_TwoLayers_BakeNearTerrain";
constexpr const char* kBakeFar = "T4MShaders/ShaderModel2/Diffuse/T4M 4 Textures_Lightmap_TwoLayers_BakeFarTerrain";
constexpr const char* kFar = "T4MShaders/ShaderModel2/Diffuse/T4M 4 Textures_Lightmap_TwoLayers_FarTerrain";
constexpr const char* kNear = "T4MShaders/ShaderModel2/Diffuse/T4M 4 Textures_Lightmap_TwoLayers_NearTerrain";

// Works on a copy, so the terrain's own material stays as it was while its textures and values
// carry over to the new shader.
std::shared_ptr<engine::Material> CopyWithShader(const engine::Material& source, const char* shader) {
    auto m = std::make_shared<engine::Material>(source);
    m->set_shader(engine::Shader::Find(shader));
    return m;
}
}  // namespace

// Every check in Start that ends here comes before ConstructNewTerrain, so the terrain still has
// its own mesh and material afterwards.
void BakeT4M_TwoLayers::Fail(const char* message) {
    Logger::LogError(message);
    engine::Destroy(this);
}

std::shared_ptr<engine::RenderTexture> BakeT4M_TwoLayers::NewTexture(int size) const {
    const auto format = engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::RGB565)
                            ? engine::RenderTextureFormat::RGB565
                            : engine::RenderTextureFormat::Default;
    return std::make_shared<engine::RenderTexture>(size, size, 0, format);
}

void BakeT4M_TwoLayers::Start() {
    // The sizes are capped before any texture is made: with a device limit of 1024, a near size of
    // 2048 becomes 1024 and a far size of 512 stays.
    const int maxSize = engine::SystemInfo::maxTextureSize();
    farRTSize = std::min(maxSize, farRTSize);
    nearRTSize = std::min(maxSize, nearRTSize);
    engine::GameObject* terrain = terrainGO.get();
    if (!terrain) return Fail("BakeT4M_TwoLayers error: Missing t4mTerrain reference");
    terrainMeshFilter = terrain->GetComponent<engine::MeshFilter>();
    if (!terrainMeshFilter) return Fail("BakeT4M_TwoLayers error: Missing t4mTerrain MeshFilter reference");
    const std::shared_ptr<engine::Mesh> mesh = terrainMeshFilter->sharedMesh();
    if (!mesh) return Fail("BakeT4M_TwoLayers error: Missing t4mTerrain Mesh reference");
    // The split copies vertices, coordinates and triangles on the CPU, which needs a readable
    // mesh.
    if (!mesh->isReadable()) return Fail("BakeT4M_TwoLayers error: The Mesh of t4mTerrain is NOT readable");
    terrainRenderer = terrain->GetComponent<engine::MeshRenderer>();
    if (!terrainRenderer) return Fail("BakeT4M_TwoLayers error: Missing t4mTerrain MeshRenderer reference");

    const std::shared_ptr<engine::Material> own = terrainRenderer->sharedMaterial();
    const engine::Material source = own ? *own : engine::Material(nullptr);
    bakingNearMat = CopyWithShader(source, kBakeNear);
    bakingFarMat = CopyWithShader(source, kBakeFar);
    farMat = std::make_shared<engine::Material>(engine::Shader::Find(kFar));
    nearMat = std::make_shared<engine::Material>(engine::Shader::Find(kNear));
    farRT = NewTexture(farRTSize);
    // Squared once so that the distance tests need no square root: 20 and 35 become 400 and 1225.
    // Changing the plain distances after this has no effect.
    sqrNearDistance = nearDistance * nearDistance;
    sqrFarDistance = farDistance * farDistance;
    ConstructNewTerrain();
}

// Gives the terrain a copy of its mesh and creates a second object with the same vertices but no
// triangles, so no patch is drawn until UpdateNewTerrain fills them in. Because both meshes keep
// the same vertex order, triangle indices of the terrain fit the near mesh unchanged.
void BakeT4M_TwoLayers::ConstructNewTerrain() {
    engine::MeshFilter* filter = terrainMeshFilter.get();
    engine::MeshRenderer* renderer = terrainRenderer.get();
    if (!filter || !renderer || !filter->sharedMesh()) return;
    const engine::Mesh& source = *filter->sharedMesh();
    auto copy = std::make_shared<engine::Mesh>();
    copy->name = source.name;
    copy->vertices = source.vertices;
    copy->uv = source.uv;
    copy->uv2 = source.uv2;
    copy->set_triangles(source.triangles());
    copy->RecalculateBounds();
    filter->set_sharedMesh(copy);
    terrainMeshVertices = copy->vertices;
    terrainMeshTrianglesFar = copy->triangles();
    terrainMeshUV = copy->uv;
    renderer->set_sharedMaterial(farMat);

    engine::Transform* terrain = filter->transform();
    engine::GameObject* near = engine::GameObject::Create("BakeT4M_TwoLayers_Near");
    nearTerrainGo = near;
    nearTerrainTransform = near->transform();
    auto* nearFilter = near->AddComponent<engine::MeshFilter>();
    auto nearMesh = std::make_shared<engine::Mesh>();
    nearMesh->vertices = copy->vertices;
    nearMesh->uv = copy->uv;
    nearMesh->uv2 = copy->uv2;
    nearMesh->RecalculateBounds();
    nearFilter->set_sharedMesh(nearMesh);
    nearTerrainMeshFilter = nearFilter;
    auto* nearRenderer = near->AddComponent<engine::MeshRenderer>();
    nearRenderer->set_sharedMaterial(nearMat);
    nearRenderer->lightmapIndex = renderer->lightmapIndex;
    nearRenderer->lightmapScaleOffset = renderer->lightmapScaleOffset;
    nearTerrainMeshRenderer = nearRenderer;
    engine::Transform* t = near->transform();
    // The parent is set without keeping the world placement and the terrain's local values are
    // copied, so both objects coincide here. This must come before the terrain is lowered, or the
    // patch would sink with it and the gap of 0.1 would be lost.
    t->SetParent(terrain->parent(), false);
    t->set_localScale(terrain->localScale());
    t->set_localPosition(terrain->localPosition());
    t->set_localRotation(terrain->localRotation());
    // The near patch lies just above the far terrain.
    terrain->set_position(terrain->position() - terrain->up() * 0.1f);
}

// As long as there is no target, each frame asks the shadow light for one. The first patch is
// built as soon as it is found; the distance test that follows then measures zero and does not
// build it twice.
void BakeT4M_TwoLayers::Update() {
    if (!target) {
        if (ShadowLight* light = ShadowLight::instance()) {
            target = light->followTarget.get();
            if (target) {
                currentOrigin = target->position();
                UpdateNewTerrain();
            }
        }
    }
    if (engine::Transform* t = target.get()) {
        if ((t->position() - currentOrigin).sqrMagnitude() > sqrNearDistance) {
            currentOrigin = t->position();
            UpdateNewTerrain();
        }
    }
}

// Tests every terrain triangle, a linear pass that Update limits to once per nearDistance
// travelled. One vertex in range is enough, so the patch can reach past farDistance. With the
// defaults and an unscaled terrain, the target may move 20 from the origin while the selection
// radius is 35, which leaves about 15 ahead of it.
void BakeT4M_TwoLayers::UpdateNewTerrain() {
    engine::MeshFilter* filter = terrainMeshFilter.get();
    engine::MeshFilter* nearFilter = nearTerrainMeshFilter.get();
    if (!filter || !nearFilter) return;
    indices.clear();
    const engine::Vector3 o = filter->transform()->InverseTransformPoint(currentOrigin);
    const size_t vertexCount = terrainMeshVertices.size();
    for (size_t i = 0; i + 2 < terrainMeshTrianglesFar.size(); i += 3) {
        bool near = false;
        for (size_t j = 0; j < 3 && !near; ++j) {
            // An index outside the vertex list counts as far instead of reading past the end.
            const int v = terrainMeshTrianglesFar[i + j];
            near = v >= 0 && static_cast<size_t>(v) < vertexCount &&
                   (terrainMeshVertices[static_cast<size_t>(v)] - o).sqrMagnitude() <= sqrFarDistance;
        }
        if (near) indices.insert(indices.end(), terrainMeshTrianglesFar.begin() + static_cast<long>(i),
                                 terrainMeshTrianglesFar.begin() + static_cast<long>(i + 3));
    }
    // The selection is gathered in indices, apart from terrainMeshTrianglesNear, so that an empty
    // result can leave the old list, mesh and box untouched.
    if (indices.empty()) {
        needUpdateNearRT = false;  // the previous patch stays
        return;
    }
    terrainMeshTrianglesNear = indices;
    nearFilter->sharedMesh()->set_triangles(terrainMeshTrianglesNear);
    nearFilter->sharedMesh()->RecalculateBounds();
    // Reads terrainMeshTrianglesNear, so the new list has to be stored first.
    GetMinMaxUVInNearTriangles(minUV, maxUV);
    needUpdateNearRT = true;
}

// The box starts inverted, so for coordinates within 0 to 1 the first vertex sets both ends.
// Vertices at (0.2, 0.6) and (0.4, 0.5) give min (0.2, 0.5) and max (0.4, 0.6).
void BakeT4M_TwoLayers::GetMinMaxUVInNearTriangles(engine::Vector2& min, engine::Vector2& max) const {
    min = engine::Vector2(1, 1);
    max = engine::Vector2(0, 0);
    for (int i : terrainMeshTrianglesNear) {
        if (i < 0 || static_cast<size_t>(i) >= terrainMeshUV.size()) continue;
        const engine::Vector2 uv = terrainMeshUV[static_cast<size_t>(i)];
        min = engine::Vector2(std::min(min.x, uv.x), std::min(min.y, uv.y));
        max = engine::Vector2(std::max(max.x, uv.x), std::max(max.y, uv.y));
    }
}

// A box from (0.25, 0.5) to (0.75, 0.75) has extents 0.5 and 0.25, so the scale is (2, 4) and the
// offset (-0.5, -2). Then x = 0.75 maps to 0.75 * 2 - 0.5 = 1 and y = 0.5 maps to 0.5 * 4 - 2 = 0.
engine::Vector4 BakeT4M_TwoLayers::GetUvTransParam() const {
    const engine::Vector2 s = maxUV - minUV;
    const auto axis = [](float extent, float min, float& scale, float& offset) {
        if (extent == 0.0f) {
            scale = 1.0f;
            offset = -min;
        } else {
            scale = 1.0f / extent;
            offset = -min / extent;
        }
    };
    engine::Vector4 r;
    axis(s.x, minUV.x, r.x, r.z);
    axis(s.y, minUV.y, r.y, r.w);
    return r;
}

void BakeT4M_TwoLayers::OnPreRender() {
    engine::GameObject* terrain = terrainGO.get();
    engine::GameObject* near = nearTerrainGo.get();
    // Waits until both objects exist, then runs once. Afterwards floorLayer has passed from the
    // whole terrain to the near patch, and the terrain is on layer 0.
    if (needUpdateFarRT && terrain && near) {
        terrain->set_layer(floorLayer);
        near->set_layer(0);
        BakeFarTerrainRT();
        needUpdateFarRT = false;
        terrain->set_layer(0);
        near->set_layer(floorLayer);
    }
    if (needUpdateNearRT) {
        BakingNearTerrainRT();
        needUpdateNearRT = false;
    }
    // The materials are updated after the bakes because the near texture may have been created in
    // this same call.
    UpdateFarMat();
    UpdateIntermediateMat();
}

// The previous target is put back at the end, or later drawing would go into the bake texture. The
// parameters are set before SetPass, which binds the material's state for DrawMeshNow. The
// identity matrix keeps the terrain's placement out of the bake.
void BakeT4M_TwoLayers::BakeFarTerrainRT() {
    engine::MeshFilter* filter = terrainMeshFilter.get();
    if (!farRT || !bakingFarMat || !filter || !filter->sharedMesh()) return;
    farRT->DiscardContents();
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::Graphics::SetRenderTarget(farRT.get());
    SetBakingMaterialParams(*bakingFarMat);
    bakingFarMat->SetPass(0);
    engine::Graphics::DrawMeshNow(*filter->sharedMesh(), engine::Matrix4x4::identity);
    engine::Graphics::SetRenderTarget(previous);
}

void BakeT4M_TwoLayers::BakingNearTerrainRT() {
    engine::MeshFilter* nearFilter = nearTerrainMeshFilter.get();
    if (!bakingNearMat || !nearFilter || !nearFilter->sharedMesh()) return;
    // Created on the first near bake, so the large texture takes no memory before a patch exists.
    if (!nearRT) nearRT = NewTexture(nearRTSize);
    nearRT->DiscardContents();
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::Graphics::SetRenderTarget(nearRT.get());
    SetBakingMaterialParams(*bakingNearMat);
    // Stretches the patch's box over the full texture, which spends its resolution on the patch
    // rather than on the whole terrain.
    bakingNearMat->SetVector("_uvTransParam", GetUvTransParam());
    bakingNearMat->SetPass(0);
    engine::Graphics::DrawMeshNow(*nearFilter->sharedMesh(), engine::Matrix4x4::identity);
    engine::Graphics::SetRenderTarget(previous);
}

void BakeT4M_TwoLayers::UpdateFarMat() {
    if (farMat && farRT) farMat->SetTexture("_MainTex", farRT);
}

void BakeT4M_TwoLayers::UpdateIntermediateMat() {
    if (!nearMat || !nearRT) return;
    nearMat->SetTexture("_MainTex", nearRT);
    nearMat->SetVector("_uvTransParam", GetUvTransParam());
}

void BakeT4M_TwoLayers::SetBakingMaterialParams(engine::Material& material) const {
    if (engine::MeshRenderer* renderer = terrainRenderer.get()) {
        const int n = renderer->lightmapIndex;
        const auto& lightmaps = engine::LightmapSettings::lightmaps;
        // A lightmap index outside the list, such as a negative one, leaves the material's
        // lightmap parameters unchanged.
        if (n >= 0 && static_cast<size_t>(n) < lightmaps.size()) {
            material.SetTexture("_x_lightmap", lightmaps[static_cast<size_t>(n)].lightmapFar);
            material.SetVector("_x_lightmapST", renderer->lightmapScaleOffset);
        }
    }
    if (LightmapCorrection* correction = LightmapCorrection::instance())
        correction->SetLightmapCorrectionToMaterial(&material);
}

void BakeT4M_TwoLayers::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    farRT.reset();
    nearRT.reset();
    farMat.reset();
    nearMat.reset();
    bakingNearMat.reset();
    bakingFarMat.reset();
}

}  // namespace game
