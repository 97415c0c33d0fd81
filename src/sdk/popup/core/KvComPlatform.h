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
    // The payment centre: an empty order number shows the alert "订单号不能为空" and nothing
    // else; otherwise the order goes into DataCenter and the pay-way list opens over the host
    // inside a MyNavigationController. False when nothing opened.
    static bool popgamePayCenter(const std::string& productName, const std::string& order, const std::string& money,
                                 const std::string& backUrl, const std::string& fontUrl, const std::string& ext,
                                 device::UIViewController* view);
    // Kept; no payment step reads it.
    static void setAlipayScheme(const std::string& scheme) { AlipayScheme() = scheme; }
    static std::string& AlipayScheme() {
        static std::string scheme;
        return scheme;
    }
};

}  // namespace sdk
