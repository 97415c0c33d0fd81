#pragma once
// WorldMapScene: the component on the root of the shipped scene "WorldMap" that holds the scene's
// WorldMapMain for as long as the scene exists. At its start it reads the route tree, places the
// camera over the own role (which asks for the players around it, 0xAC15), builds the cached roles
// and NPCs, resumes what the player was doing (the walk to a city or to a task's or activity's
// target, whose arrival opens what it offers; an escort) and sends out the patrols. When the scene
// goes it stops the protection timer and clears the world map's caches (a new entry brings them
// again).
#include "platform/engine/Behaviour.h"

namespace game {

class WorldMapMain;

class WorldMapScene : public engine::Behaviour {
public:
    static void EntryWalks(WorldMapMain& map);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
