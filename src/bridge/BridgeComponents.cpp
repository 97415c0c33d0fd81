#include "bridge/BridgeComponents.h"

#include "platform/engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(game::IOS_SDKU3DInterface);
ENGINE_REGISTER_COMPONENT(game::AnySDKUtil);
ENGINE_REGISTER_COMPONENT(game::IAPBehaviour);
ENGINE_REGISTER_COMPONENT(game::IOSKeyBoard);
ENGINE_REGISTER_COMPONENT(game::LogCollector);

namespace game {

IOS_SDKU3DInterface::IOS_SDKU3DInterface() = default;
AnySDKUtil::AnySDKUtil() = default;
IAPBehaviour::IAPBehaviour() = default;
IOSKeyBoard::IOSKeyBoard() = default;
LogCollector::LogCollector() = default;

}  // namespace game
