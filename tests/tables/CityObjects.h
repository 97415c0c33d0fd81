#pragma once
// The objects a walk in the city needs, for tests that load only the tables: the own role (a
// navigation agent the controller drives) and one object per NPC row of the scene, where the
// row puts it.
#include "city/OtherRoleController.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "tables/XmlFile.h"

namespace game::testing {

inline void PlaceRoleAndNpcs(RoleController* controller, int32_t sceneNo) {
    engine::GameObject* role = engine::GameObject::Create("self_role");
    engine::NavMeshAgent* agent = role->AddComponent<engine::NavMeshAgent>();
    agent->set_enabled(false);
    controller->modelAgent = agent;
    controller->modelAgentTra = role->transform();
    const SceneInfo* scene = XmlFile::Instance().GetSceneInfo(sceneNo);
    if (!scene) return;
    for (const auto& [no, npc] : scene->npcList) {
        engine::GameObject* go = engine::GameObject::Create("npc_" + std::to_string(npc.no));
        go->transform()->set_position(engine::Vector3(npc.posX, npc.posY, npc.posZ));
        go->transform()->set_rotation(engine::Quaternion::Euler(0, npc.face, 0));
        SceneData::Instance().AddNpcObj(npc.no, go);
    }
}

// Where the role's walk is headed (the follower's target).
inline engine::Vector3 WalkTarget(RoleController* controller) {
    OtherRoleController* follower =
        controller->modelAgentTra ? controller->modelAgentTra->gameObject()->GetComponent<OtherRoleController>() : nullptr;
    return follower ? follower->targetPos : engine::Vector3();
}

}  // namespace game::testing
