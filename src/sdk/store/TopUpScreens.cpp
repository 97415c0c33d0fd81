#include "sdk/store/TopUpScreens.h"

#include <string>
#include <utility>

#include "platform/device/DeviceFacts.h"
#include "platform/engine/Debug.h"
#include "sdk/store/MMobileCardpayViewController.h"
#include "sdk/store/MMessageViewController.h"
#include "sdk/store/MOrderViewController.h"
#include "sdk/store/MPayWayViewController.h"
#include "sdk/store/MTopUpViewController.h"
#include "sdk/store/MVeskoOneCardPayViewController.h"

namespace sdk::store {

namespace {

bool Landscape() {
    return device::IsLandscape(device::UIApplication::statusBarOrientation());
}

bool System7() {
    const double v = device::DeviceFacts::systemVersionNumber();
    return v >= 7 && v < 8;
}

// ---- the card screens: phone recharge card (181) and prepaid card (100) ----

// The phone-card screen's view goes over the list, in the list's superview; the pay-way list
// holds the screen as its sub-pay controller (another opener as a child). The prepaid-card screen
// is presented over the list with the row's extra value. False for other platforms.
bool OpenCardScreen(device::UIViewController& list, int platformId, const std::string& extra) {
    auto* payWay = dynamic_cast<sdk::MPayWayViewController*>(&list);
    if (platformId == sdk::MVeskoOneCardPayViewController::kPlatformId) {
        if (payWay) return payWay->VeskoOneCardPay(extra);
        return sdk::PresentVeskoOneCardPay(list, extra) != nullptr;
    }
    if (platformId != sdk::MMobileCardpayViewController::kPlatformId) return false;
    auto screen = std::make_shared<sdk::MMobileCardpayViewController>();
    screen->loadViewIfNeeded();
    if (!screen->uiTxtCardId) return false;
    if (payWay)
        payWay->pSubPayViewController = screen;
    else
        list.addChildViewController(screen);
    device::UIView* host = list.view && list.view->superview() ? list.view->superview() : list.view.get();
    if (host) host->addSubview(screen->view);
    return true;
}

// The SMS screen (203) is the list's own: it keeps the screen and shows it over its superview.
bool OpenMessagePay(device::UIViewController& list) {
    auto* payWays = dynamic_cast<sdk::MPayWayViewController*>(&list);
    if (!payWays || !list.view) {
        engine::Debug::LogWarning("store SDK: the SMS screen opens only from the pay-way list");
        return false;
    }
    payWays->messagePay(*list.view);
    return true;
}

}  // namespace

// The app-payment (200) and bank-card (198) screens, each the root of a navigation controller
// with its bar hidden, sized to the main screen (sides exchanged on 7.x in landscape) and
// presented over the list.
bool OpenTopUpScreen(device::UIViewController& list, int platformId, const std::string& extra) {
    if (OpenCardScreen(list, platformId, extra)) return true;
    if (platformId == sdk::MMessageViewController::kPlatformId) return OpenMessagePay(list);
    std::shared_ptr<sdk::MTopUpViewController> screen;
    if (platformId == sdk::MAliPayClientViewController::kPlatformId)
        screen = std::make_shared<sdk::MAliPayClientViewController>();
    else if (platformId == sdk::MYinLianPayViewController::kPlatformId)
        screen = std::make_shared<sdk::MYinLianPayViewController>();
    if (!screen) {
        engine::Debug::Log("store SDK: pay platform " + std::to_string(platformId) +
                           " has no top-up screen here");
        return false;
    }
    auto nav = std::make_shared<sdk::RedovNavViewController>(screen);
    device::CGSize size = device::UIApplication::interfaceSize();
    if (System7() && Landscape()) std::swap(size.width, size.height);
    nav->view->frame = {0, 0, size.width, size.height};
    list.presentViewController(nav, true);
    return true;
}

}  // namespace sdk::store

namespace sdk {

bool MPayWayViewController::VeskoOneCardPay(const std::string& extra) {
    auto screen = PresentVeskoOneCardPay(*this, extra);
    if (!screen) return false;
    pSubPayViewController = screen;
    return true;
}

}  // namespace sdk
