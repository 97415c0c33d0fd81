#pragma once
// WorldMapScene: the component on the root of the shipped scene "WorldMap" that holds the scene's
// WorldMapMain for as long as the scene exists. It reads the scene's prefabs (the own and other
// role, the two model preview cameras) and runs the controller's Start under its own object;
// when the scene goes the controller's OnDestroy clears the world map's caches (a new entry
// brings them again). While it lives, the map seen from above (WorldMapPicture) lies beneath the
// interface in the client's pictures.
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace game {

class WorldMapScene : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // "selfPrefab", "otherPrefab", "modelCamera", "npcModelCamera": resource paths.
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::Ref<engine::GameObject> selfPrefab, otherPrefab, modelCamera, npcModelCamera;
};

}  // namespace game
