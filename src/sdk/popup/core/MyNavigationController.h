#pragma once
// The payment centre's container: a navigation controller that posts "close" (no object) when
// it is destroyed. Main thread.
#include "platform/device/DeviceViews.h"

namespace sdk {

class MyNavigationController : public device::UINavigationController {
public:
    using device::UINavigationController::UINavigationController;
    ~MyNavigationController() override { device::NotificationCenter::defaultCenter().post("close", ""); }
    std::string className() const override { return "MyNavigationController"; }
};

}  // namespace sdk
