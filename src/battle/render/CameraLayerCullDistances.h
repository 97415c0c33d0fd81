#pragma once
// Distance culling of layer groups. A camera stops drawing a layer's objects beyond that layer's
// entry of its table of 32 distances (0: the far plane).
//
//   CameraLayerCullDistances_Scene  placed in scenes: a layer mask and one distance. Waits in
//                                   `list` until the first camera setting takes it over.
//   CameraLayerCullDistances        on a camera's object: writes its distance into the table
//                                   for each layer of its mask, again whenever `refresh` is set
//                                   (the graphics settings rewrite `layer`, then set it).
//
// The first camera setting of a scene (it finds no `allCameraLayerCull`) adds one camera setting
// per scene setting to its own object and destroys the scene settings' objects. Only the first
// entry clears the table before writing; the others write their layers over it, so the table is
// the union of all entries (later ones win on shared layers). The first entry is also first in
// the engine's update order (its component was there before it added the others), so after a
// refresh of all entries the table again holds every entry's distances. Each static list is
// released when its last member goes, so the next scene starts afresh.
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"

namespace game {

class CameraLayerCullDistances_Scene : public engine::Behaviour {
public:
    // The live scene settings in the order they woke; null when there are none.
    static std::unique_ptr<std::vector<engine::Ref<CameraLayerCullDistances_Scene>>> list;

    float cullDistance = 0.0f;
    int layer = 0;  // layer mask

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;
};

class CameraLayerCullDistances : public engine::Behaviour {
public:
    // Every live camera setting in the order they started; null when there are none.
    static std::unique_ptr<std::vector<engine::Ref<CameraLayerCullDistances>>> allCameraLayerCull;

    float cullDistance = 0.0f;
    int layer = 0;         // layer mask
    bool refresh = false;  // set from outside: rewrite the distances in the next Update
    engine::Ref<engine::Camera> cam;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;

    void GetCameraComponent();
    // Zeros the camera's table; only the first entry of allCameraLayerCull does.
    void ClearLayerCullDistances();
    // Writes cullDistance for every layer of the mask into the camera's table.
    void SetLayerCullDistances();
};

}  // namespace game
