#pragma once
// The top-up screens the pay-way list opens by pay platform id (PayRecords.h): each is shown
// over the list (which stays under it until the order view closes it). Returns false, logged,
// when the platform has no screen here. 203 (SMS) opens only from an MPayWayViewController, which
// keeps the screen. `extra` is the pay way's "extra" value. Main thread.
#include <string>

namespace device {
class UIViewController;
}

namespace sdk::store {

bool OpenTopUpScreen(device::UIViewController& list, int platformId, const std::string& extra = {});

}  // namespace sdk::store
