/*
 * Gathers layer draw distances from several components into one camera's table. Scene settings
 * queue in a static list as they wake, the first camera setting to start turns them into
 * components of its own object, and each of those writes its share of the table. The static lists
 * decide which setting is first, so entries must join and leave them in step with their objects'
 * lives.
 */
#include "battle/render/CameraLayerCullDistances.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraLayerCullDistances_Scene);
ENGINE_REGISTER_COMPONENT(CameraLayerCullDistances);

std::unique_ptr<std::vector<engine::Ref<CameraLayerCullDistances_Scene>>> CameraLayerCullDistances_Scene::list;
std::unique_ptr<std::vector<engine::Ref<CameraLayerCullDistances>>> CameraLayerCullDistances::allCameraLayerCull;

namespace {
constexpr int kLayerCount = 32;

// Removes `self` (and entries already destroyed) from the list; releases the list when empty.
template <class T>
void Leave(std::unique_ptr<std::vector<engine::Ref<T>>>& list, T* self) {
    if (!list) return;
    std::erase_if(*list, [self](const engine::Ref<T>& entry) { return !entry || entry.get() == self; });
    // Start recognises the first camera setting by a null list, so an empty one must not be left
    // behind.
    if (list->empty()) list.reset();
}
}  // namespace

// ---- scene settings ----

void CameraLayerCullDistances_Scene::Awake() {
    if (!list) list = std::make_unique<std::vector<engine::Ref<CameraLayerCullDistances_Scene>>>();
    list->emplace_back(this);
}

void CameraLayerCullDistances_Scene::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    Leave(list, this);
}

void CameraLayerCullDistances_Scene::Deserialize(const engine::Properties& p) {
    cullDistance = p.GetFloat("cullDistance", cullDistance);
    layer = p.GetInt("layer", layer);
}

// ---- camera settings ----

void CameraLayerCullDistances::Start() {
    // The list is created before any component is added, so the added settings find it and do not
    // repeat the takeover.
    if (!allCameraLayerCull) {
        allCameraLayerCull = std::make_unique<std::vector<engine::Ref<CameraLayerCullDistances>>>();
        if (CameraLayerCullDistances_Scene::list) {
            // A snapshot: the added components and the destroyed objects change the lists.
            const auto sceneSettings = *CameraLayerCullDistances_Scene::list;
            for (const auto& setting : sceneSettings) {
                if (!setting) continue;
                auto* added = gameObject()->AddComponent<CameraLayerCullDistances>();
                added->cullDistance = setting->cullDistance;
                added->layer = setting->layer;
                engine::Destroy(setting->gameObject());
            }
        }
    }
    // This entry joins before the clear, which compares it with the front of the list; the clear
    // in turn has to come before the write, or it would wipe the distances just written.
    allCameraLayerCull->emplace_back(this);
    GetCameraComponent();
    ClearLayerCullDistances();
    SetLayerCullDistances();
}

void CameraLayerCullDistances::Update() {
    if (!refresh) return;
    GetCameraComponent();
    ClearLayerCullDistances();
    SetLayerCullDistances();
    refresh = false;
}

void CameraLayerCullDistances::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    Leave(allCameraLayerCull, this);
}

void CameraLayerCullDistances::Deserialize(const engine::Properties& p) {
    cullDistance = p.GetFloat("cullDistance", cullDistance);
    layer = p.GetInt("layer", layer);
}

void CameraLayerCullDistances::GetCameraComponent() {
    if (!cam) cam = gameObject()->GetComponent<engine::Camera>();
}

// A refresh of a later entry clears nothing, so a layer removed from its mask keeps its old
// distance until the first entry refreshes as well.
void CameraLayerCullDistances::ClearLayerCullDistances() {
    if (!cam || !allCameraLayerCull || allCameraLayerCull->empty()) return;
    if (allCameraLayerCull->front().get() != this) return;
    cam->set_layerCullDistances(std::array<float, kLayerCount>{});
}

void CameraLayerCullDistances::SetLayerCullDistances() {
    if (!cam) return;
    std::array<float, kLayerCount> table = cam->layerCullDistances();
    // Mask 768 has bits 8 and 9 set, so entries 8 and 9 get cullDistance and the others keep what
    // the table held. The unsigned cast lets bit 31 be tested like the rest.
    for (int i = 0; i < kLayerCount; ++i)
        if ((static_cast<uint32_t>(layer) >> i) & 1u) table[static_cast<size_t>(i)] = cullDistance;
    cam->set_layerCullDistances(table);
}

}  // namespace game
