#pragma once
// The map's other moving and tappable objects:
// - WorldMapOtherMoveController: another player's role walks in a straight line toward the last
//   point the server reported (a new report replaces the target at once) at 50 x speedRatio,
//   placed on it once less than 3 away.
// - WorldMapNpcPatrol: a patrol NPC asks its seeker for a path to a random map city and walks it
//   from its second position at NPC_MOVE_SPEED, taking a point less than 3 away (never placed on
//   it); a used-up path (one position included) picks the next city at once, a failed search
//   after kRetrySeconds.
// - WorldMapOtherRoleClick: a tap on "other_<id>" opens "WorldMapOtherInfoPanel" beside the role
//   for that id; a name without a number ignores the tap, logged.
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace kits {
class Path;
class Seeker;
}  // namespace kits

namespace game {

class WorldMapOtherMoveController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rotateCacheTra;
    engine::Ref<engine::Transform> model;
    bool arrivePoint = true;
    engine::Vector3 targetPoint;
    float speedRatio = 1.0f;

    void Start() override;
    void Update() override;
    void AutoPath(engine::Vector3 target);
    void SetSpeedRatio(float ratio) { speedRatio = ratio; }
};

class WorldMapNpcPatrol : public engine::Behaviour {
public:
    static constexpr int32_t NPC_MOVE_SPEED = 20;
    static constexpr float kRetrySeconds = 1.0f;
    engine::Ref<kits::Seeker> seeker;
    engine::Ref<engine::Transform> rotateCacheTra;
    engine::Ref<engine::Transform> model;
    int32_t pointIndex = 0;
    std::vector<engine::Vector3> vecPath;

    void Start() override;
    void Update() override;
    void DoPatrol();
    void AutoPathOver(const kits::Path& path);
    void GoNextPoint();

private:
    bool started_ = false;
};

// Places an opened pop-up over a map object: the object's viewport point on the main camera
// taken to the UI camera, the panel's own z kept.
void PlaceOverObject(engine::Transform* panel, engine::Transform* obj);

class WorldMapOtherRoleClick : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "WorldMapOtherInfoPanel";
    void Start() override;
    void ClickOtherRole(engine::GameObject* go);
};

}  // namespace game
