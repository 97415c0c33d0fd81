#pragma once
// WorldMapScene: the component on the root of the shipped scene "WorldMap" that holds the scene's
// WorldMapMain for as long as the scene exists. At its start it builds the cached roles and NPCs
// and, as the map camera does once it rests, asks for the players around the own role's point
// (0xAC15). When the scene goes it stops the protection timer and clears the world map's caches
// (a new entry brings them again).
#include "platform/engine/Behaviour.h"

namespace game {

class WorldMapScene : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
