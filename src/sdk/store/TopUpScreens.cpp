#include "sdk/store/TopUpScreens.h"

#include <string>

#include "platform/engine/Debug.h"

namespace sdk::store {

bool OpenTopUpScreen(device::UIViewController&, int platformId) {
    engine::Debug::Log("store SDK: no top-up screen for pay platform " + std::to_string(platformId));
    return false;
}

}  // namespace sdk::store
