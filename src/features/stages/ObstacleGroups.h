#pragma once
// The obstacle groups of a fight scene: the children of "Map/Obstacle", grouped by name (two
// gates of one name open and close together). The stage and the money fights share them.
//   CollectObstacleGroups  fills the groups from the loaded scene; false when it has no
//                          "Map/Obstacle" (the groups stay empty).
//   OpenObstacleGroups     each named group opens: an animated obstacle plays "diefly" and
//                          disables itself after 0.9 s, any other is switched off at once.
//   CloseObstacleGroups    each named group stands again ("idle" where animated).
// Unknown names and destroyed obstacles are skipped. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

using ObstacleGroups = std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>;

bool CollectObstacleGroups(ObstacleGroups& groups);
void OpenObstacleGroups(const ObstacleGroups& groups, const std::vector<std::string>& names);
void CloseObstacleGroups(const ObstacleGroups& groups, const std::vector<std::string>& names);

}  // namespace game
