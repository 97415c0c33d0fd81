#pragma once
// OtherRoleController: a path follower. Given a target it walks its figure along the walkable
// area one path query per frame (turning smoothly, kept on the ground) and calls its end
// handler on arrival. It walks the own role during an auto-walk and other players along the
// city's patrol route. Speed: Base "Condition107", as the own role.
#include <any>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"

namespace game {

class OtherRoleController : public engine::Behaviour {
public:
    using AutoPathEndHandler = engine::Delegate<void(int32_t, std::any)>;

    engine::Ref<engine::Transform> rotateCacheTra;
    engine::Ref<engine::NavMeshAgent> modelAgent;
    engine::Ref<engine::Transform> modelTra;  // the first child of "Model"
    engine::Vector3 targetPos;
    bool arrivePoint = true;  // nothing to walk to
    float roleSpeed = 0.0f;
    int32_t targetNpcId = 0;
    std::any autoPathParam;
    engine::Event<void(int32_t, std::any)> On_AutoPathEnd;

    // On an active figure the walk starts next frame; an inactive figure is placed there at once.
    void SetTargetPos(float targetX, float targetY, float targetZ);
    // Replaces the end handler and its two values.
    void SetAutoPathEndEvent(AutoPathEndHandler endHandler, int32_t targetNpcId, std::any attachParam);
    void add_On_AutoPathEnd(const AutoPathEndHandler& handler) { On_AutoPathEnd += handler; }
    void remove_On_AutoPathEnd(const AutoPathEndHandler& handler) { On_AutoPathEnd -= handler; }
    // Takes the role's current model (the first child of its "Model").
    void SetModelTran();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    void Arrive();
    void CrossFade(const char* clip);
    engine::NavMeshPath path;
    engine::RaycastHit hitInfo;
};

}  // namespace game
