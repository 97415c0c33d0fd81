#pragma once
// SceneRolePatrol: makes another player's city figure wander: idle for the idle time of a
// random point of the city's players' route, walk there with the figure's path follower, and
// again. Without a route (or with no walkable point) it removes itself.
#include <any>
#include <cstddef>
#include <cstdint>

#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"
#include "tables/StageRows.h"

namespace game {

class OtherRoleController;

class SceneRolePatrol : public engine::Behaviour {
public:
    ScenePatrolInfo::PointInfo ppInfo;
    engine::Ref<engine::Animation> anim;
    engine::Ref<OtherRoleController> controller;
    int32_t pointIndex = 0;

    // Takes the Animation of the role's current model (under its "Model" child).
    void SetAnimation();
    void DoIdle();
    void DoPatrol();
    void PatrolEndEvent(int32_t npcId, std::any param);

    void Start() override;

private:
    size_t points_ = 0;
};

}  // namespace game
