#pragma once
// RoleController: the controller of the player's role in the city scene, a behaviour on the
// role. So far: choosing where an automatic walk goes. AutoPathToNpc takes a character of the
// current city (SceneData::GetCurSceneNo, the scene's NPC rows) as the walk's target; moving the
// role along a path to it belongs to the city's movement.
#include <any>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace game {

class RoleController : public engine::Behaviour {
public:
    // The controller of the player's role, or nullptr outside a city.
    static RoleController* Instance();

    // Makes the role walk to the character of that number in the current scene; when the scene
    // has none, logs "该场景无法找到NPC：" + the number and keeps its current target.
    void AutoPathToNpc(int32_t targetNpcNo, std::any attachParam);

    // The walk under way: the character's number (0: none), where it stands, and what the caller
    // attached to it.
    int32_t targetNpcNo = 0;
    engine::Vector3 targetPosition;
    std::any attachParam;
    bool isAutoPathing = false;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
