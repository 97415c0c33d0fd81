#include "city/RoleController.h"

#include <string>

#include "core/Logger.h"
#include "city/SceneData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RoleController);

namespace {
RoleController* gInstance = nullptr;
}

RoleController* RoleController::Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void RoleController::Awake() {
    gInstance = this;
    rotateParTra = engine::GameObject::Create("RotateParTra")->transform();
}

void RoleController::ChangeControlRotate() {
    if (!rotateParTra) return;
    const float yaw = transform()->localRotation().eulerAngles().y;
    rotateParTra->set_localRotation(engine::Quaternion::Euler(0, yaw, 0));
}

void RoleController::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
    engine::Destroy(rotateParTra ? rotateParTra->gameObject() : nullptr);
}

void RoleController::AutoPathToNpc(int32_t npcNo, std::any param) {
    const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(SceneData::Instance().GetCurSceneNo(), npcNo);
    if (!npc) {
        Logger::LogError("该场景无法找到NPC：" + std::to_string(npcNo));
        return;
    }
    targetNpcNo = npcNo;
    targetPosition = engine::Vector3(npc->posX, npc->posY, npc->posZ);
    attachParam = std::move(param);
    isAutoPathing = true;
}

}  // namespace game
