#include "city/OtherRoleController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OtherRoleController);

void OtherRoleController::SetModelTran() {
    engine::Transform* model = transform()->Find("Model");
    modelTran = model && model->childCount() > 0 ? model->GetChild(0) : nullptr;
}

}  // namespace game
