/*
 * Lights a model from the lightmap of the ground below it. Start gives each renderer a private
 * material and joins the shared state, which the first instance creates. Update then casts a ray,
 * finds or builds the cache record of the ground object hit, interpolates the lightmap coordinate
 * inside the hit triangle and writes the results into those materials. OnDestroy leaves the shared
 * list, and the last instance to leave drops the cache unless the application is quitting.
 */
#include "battle/render/HeroSimulateLight.h"

#include <set>

#include "core/Logger.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroSimulateLight);

namespace {

// State common to the live instances. The lightmap table is copied once, when the first instance
// starts, and the ground records are added as rays hit new objects.
struct Shared {
    std::vector<HeroSimulateLight::StandOnObject> ground;
    std::vector<HeroSimulateLight*> instances;
    std::vector<engine::LightmapData> lightmaps;
};
std::unique_ptr<Shared> g_shared;

}  // namespace

// Don't keep the returned pointer: the vector goes away with the last instance, and new ground
// records can move its elements.
const std::vector<HeroSimulateLight::StandOnObject>* HeroSimulateLight::standOnObjects() {
    return g_shared ? &g_shared->ground : nullptr;
}

const std::vector<HeroSimulateLight*>* HeroSimulateLight::instances() {
    return g_shared ? &g_shared->instances : nullptr;
}

void HeroSimulateLight::Start() {
    ResourceObject loaded =
        ResourcesManager::get_Instance().LoadPrefabForLocal(artNo + "/" + artNo + "_MainCityMtrl", "Model/Heros", false);
    std::shared_ptr<engine::Material> source = loaded.material();
    // A failed load leaves the model null too, so the one test below covers both cases.
    engine::Transform* model = source ? transform()->Find("Model") : nullptr;
    if (!model) {
        // The hero keeps its own materials.
        engine::Destroy(this);
        return;
    }
    thisTransform = transform();
    renderers.clear();
    for (engine::Renderer* r : model->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        // One copy per renderer: Update writes this hero's own foot position and lightmap values,
        // which would show on every hero if they shared the loaded material.
        auto made = std::make_shared<engine::Material>(*source);
        std::shared_ptr<engine::Material> old = r->sharedMaterial();
        if (old) {
            made->set_mainTexture(old->mainTexture());
            // Colour and alpha texture carry over only where both materials have the property;
            // otherwise the copy keeps the loaded material's value.
            if (made->HasProperty("_Color") && old->HasProperty("_Color")) made->SetColor("_Color", old->GetColor("_Color"));
            if (made->HasProperty("_MainTexAlphaChannel") && old->HasProperty("_MainTexAlphaChannel"))
                if (auto alpha = old->GetTexture("_MainTexAlphaChannel")) made->SetTexture("_MainTexAlphaChannel", alpha);
        }
        r->set_sharedMaterial(made);
        renderers.push_back(r);
    }
    if (!g_shared) {
        g_shared = std::make_unique<Shared>();
        g_shared->lightmaps = engine::LightmapSettings::lightmaps;  // this scene's table
    }
    g_shared->instances.push_back(this);
    started_ = true;
}

void HeroSimulateLight::Update() {
    engine::Transform* own = thisTransform.get();
    if (!started_ || !own || !g_shared) return;
    engine::RaycastHit hit;
    // Starting above the hero finds ground that lies slightly over its origin. With the hero at
    // height 5 the ray runs from 25 down to -75. On a miss the materials keep their last values.
    if (!engine::Physics::Raycast(own->position() + engine::Vector3(0, 20, 0), engine::Vector3(0, -1, 0), hit, 100.0f,
                                  kGroundMask))
        return;
    engine::GameObject* ground = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!ground) return;
    StandOnObject* record = nullptr;
    for (StandOnObject& o : g_shared->ground)
        if (o.go.get() == ground) record = &o;
    if (!record) {
        auto* filter = ground->GetComponent<engine::MeshFilter>();
        const std::shared_ptr<engine::Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
        auto* meshRenderer = ground->GetComponent<engine::MeshRenderer>();
        // The order of the tests matters: the mesh is asked whether it is readable only once it is
        // known to exist. The arrays copied below need a readable mesh.
        const char* missing = !filter           ? "Null meshFilter:"
                              : !mesh           ? "Null mesh:"
                              : !mesh->isReadable() ? "Mesh is not readable:"
                              : !meshRenderer   ? "Null meshRenderer:"
                                                : nullptr;
        if (missing) {
            Logger::LogError(std::string(missing) + ground->name());
            return;
        }
        StandOnObject o;
        o.go = ground;
        o.meshRenderer = meshRenderer;
        o.meshFilter = filter;
        o.vertices = mesh->vertices;
        o.uvs = mesh->uv2;
        o.triangles = mesh->triangles();
        g_shared->ground.push_back(std::move(o));
        // Taken after the push, because growth can move the elements. The pointer is used within
        // this call only.
        record = &g_shared->ground.back();
    }
    // t keeps the sum from before the reset, and the refresh below tests t, not delayTime. At 0.02
    // s a frame, starting from 0, seven frames reach 0.14 and the eighth, at 0.16, refreshes and
    // restarts the count.
    const float t = delayTime + engine::Time::deltaTime();
    delayTime = t > 0.15f ? 0.0f : t;

    // A triangle outside the cached arrays (a mesh changed behind the cache) reads as a miss.
    const long k = hit.triangleIndex;
    const long n = static_cast<long>(record->triangles.size());
    // Triangle k owns the indices 3k to 3k + 2: k = 4 needs 12, 13 and 14, so at least 15 entries.
    bool inside = k >= 0 && 3 * k + 2 < n;
    int i[3] = {0, 0, 0};
    if (inside) {
        for (int j = 0; j < 3; ++j) {
            i[j] = record->triangles[static_cast<size_t>(3 * k + j)];
            // A mesh without a second coordinate set has no entries here, so each of its triangles
            // fails this test.
            if (i[j] < 0 || static_cast<size_t>(i[j]) >= record->uvs.size()) inside = false;
        }
    }
    if (!inside) {
        static std::set<std::string> logged;
        // Logged once per object name, as the same miss can recur every frame.
        if (logged.insert(ground->name()).second)
            Logger::LogError("HeroSimulateLight: triangle " + std::to_string(k) + " outside the mesh of " + ground->name());
        return;
    }
    const engine::Vector3 b = hit.barycentricCoordinate;
    // Weights the three corners by the hit's barycentric coordinate. Corner x values 0, 0.4 and
    // 0.8 with weights 0.5, 0.25 and 0.25 give 0 + 0.1 + 0.2 = 0.3.
    const engine::Vector2 uv = record->uvs[static_cast<size_t>(i[0])] * b.x +
                               record->uvs[static_cast<size_t>(i[1])] * b.y +
                               record->uvs[static_cast<size_t>(i[2])] * b.z;
    engine::MeshRenderer* groundRenderer = record->meshRenderer.get();
    const int lightmap = groundRenderer ? groundRenderer->lightmapIndex : -1;
    // Ground without a usable lightmap index leaves the previous lightmap values in place; the
    // foot position is still written.
    const bool hasLightmap = lightmap >= 0 && static_cast<size_t>(lightmap) < g_shared->lightmaps.size();
    for (auto& ref : renderers) {
        engine::Renderer* r = ref.get();
        std::shared_ptr<engine::Material> m = r ? r->sharedMaterial() : nullptr;
        if (!m) continue;
        if (t > 0.15f && hasLightmap) {
            m->SetTexture("_x_lightmap", g_shared->lightmaps[static_cast<size_t>(lightmap)].lightmapFar);
            m->SetVector("_x_lightmapST", groundRenderer->lightmapScaleOffset);
            m->SetVector("_x_lightmapUV", engine::Vector4(uv.x, uv.y, 0, 0));
        }
        m->SetVector("_x_footWorldPos", engine::Vector4(hit.point.x, hit.point.y, hit.point.z, 0));
    }
}

void HeroSimulateLight::OnDestroy() {
    if (!started_ || !g_shared) return;
    // The list never keeps a destroyed instance, also while quitting.
    auto& list = g_shared->instances;
    std::erase(list, this);
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // The next scene reads its own ground and lightmaps.
    if (list.empty()) g_shared.reset();
}

void HeroSimulateLight::Deserialize(const engine::Properties& p) { artNo = p.GetString("artNo", artNo); }

}  // namespace game
