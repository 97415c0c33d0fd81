#include "city/RoleController.h"

#include <string>

#include "core/Logger.h"
#include "city/SceneData.h"
#include "platform/engine/ComponentRegistry.h"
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
}

void RoleController::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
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
