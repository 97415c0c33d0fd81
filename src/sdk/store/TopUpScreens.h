// The pay-way list's hand-over to the top-up screens of the outside payment SDKs.
#pragma once

namespace device { class UIViewController; }

namespace sdk::store {

bool OpenTopUpScreen(device::UIViewController& list, int platformId);

}  // namespace sdk::store
