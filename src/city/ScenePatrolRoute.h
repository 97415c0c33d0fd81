#pragma once
// The part of a ScenePatrol route both patrols can walk: the points for which the route gives a
// position, an idle time and a speed. A route whose three lists differ in length is cut to the
// shortest (logged once per scene and NPC number), so no patrol reads past a list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "core/Logger.h"
#include "tables/StageRows.h"

namespace game {

inline size_t WalkablePoints(const ScenePatrolInfo::PointInfo& route, int32_t sceneNo) {
    const size_t n = std::min({route.pointList.size(), route.idleTimeList.size(), route.moveSpeedList.size()});
    static std::set<std::pair<int32_t, int32_t>> logged;  // main thread only
    const bool unequal =
        n != route.pointList.size() || n != route.idleTimeList.size() || n != route.moveSpeedList.size();
    if (unequal && logged.emplace(sceneNo, route.npcNo).second)
        Logger::LogError("ScenePatrol of scene " + std::to_string(sceneNo) + ", NPC " + std::to_string(route.npcNo) +
                         ": its point, idle and speed lists differ in length; " + std::to_string(n) +
                         " points are walked");
    return n;
}

}  // namespace game
