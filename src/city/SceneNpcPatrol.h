#pragma once
// SceneNpcPatrol: walks a city NPC along its ScenePatrol route by tweens: idle at a point for
// its idle time, walk to the next at its speed (turning toward it in 0.3 s), and so on around
// the route. Without a route (or with no walkable point) it removes itself.
#include <cstddef>
#include <cstdint>

#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"
#include "tables/StageRows.h"

namespace game {

class SceneNpcPatrol : public engine::Behaviour {
public:
    ScenePatrolInfo::PointInfo ppInfo;
    int32_t pointIndex = -1;
    int32_t npcNo = 0;
    engine::Ref<engine::Animation> anim;

    void SetNpcNo(int32_t no);
    void DoIdle();
    void DoPatrol();

private:
    size_t points_ = 0;
};

}  // namespace game
