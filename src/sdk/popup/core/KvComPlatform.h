#pragma once
// The pop-up SDK's facade as the game reaches it: the phone binding. bindMobile logs in again,
// asks the passport service for the account's binding information and, with no bound number,
// opens the phone binding screen in game mode over the host view controller; with one it posts
// "MobileIsBind". Main thread.
#include <functional>
#include <map>
#include <string>

#include "bridge/native/VeskoKit.h"

namespace sdk {

class KvComPlatform : public game::native::KvComPlatform {
public:
    using BindInfo = std::map<std::string, std::string>;  // "mobile", "email" when bound
    void bindMobile(device::UIViewController* view) override;
    static void getBindInfoWithCompletion(std::function<void(const BindInfo&)> completion);
};

}  // namespace sdk
