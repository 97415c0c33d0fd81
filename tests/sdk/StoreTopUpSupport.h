#pragma once
// The top-up tests' world: the store world with the top-up service on the same peer, the pay
// values stored as the pay-way list stores them, and a stand-in pay-way list that closes on
// "notifiy_close_order_view" as the list does.
#include <memory>
#include <string>

#include "StoreSdkSupport.h"
#include "platform/device/PaymentPlugins.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/TopUpScreens.h"

namespace topuptest {

inline peers::TopUpScripts::Options Cards() {
    peers::TopUpScripts::Options o;
    o.gameId = "36";
    o.accessId = "116";
    o.accessType = "6";
    o.cards[200] = {{501, 1, 1, "米诺币", "米诺币1元", "pay-1"},
                    {510, 10, 10, "米诺币", "米诺币10元", "pay-10"},
                    {530, 30, 30, "米诺币", "米诺币30元", "pay-30"},
                    {550, 50, 50, "米诺币", "米诺币50元", "pay-50"}};
    o.cards[198] = {{610, 10, 10, "米诺币", "银联10元", "bank-10"},
                    {620, 20, 20, "米诺币", "银联20元", "bank-20"}};
    o.platformNames[200] = "支付宝客户端";
    return o;
}

class PayWayList : public device::UIViewController {
public:
    bool closed = false;
    void viewDidLoad() override {
        device::NotificationCenter::defaultCenter().addObserver(
            this, "notifiy_close_order_view", [this](const device::Notification&) {
                closed = true;
                device::NotificationCenter::defaultCenter().removeObserver(this);
                dismissViewControllerAnimated(true);
            });
    }
    ~PayWayList() override { device::NotificationCenter::defaultCenter().removeObserver(this); }
};

struct TopUpWorld : storetest::StoreWorld {
    peers::TopUpScripts topUps;
    std::shared_ptr<PayWayList> list = std::make_shared<PayWayList>();

    explicit TopUpWorld(peers::TopUpScripts::Options options = Cards()) : topUps(std::move(options)) {
        topUps.Serve(http);
        for (const char* name :
             {"topUpServiceAddress", "topUpServiceAddressGame36", "prepaidCardServiceAddress"})
            sdk::SdkSettings::Set(name, http.Url(""));
        sdk::MKVCPToolConstants& s = sdk::MKVCPToolConstants::getInstance();
        s.showPayCenter("hero", "36", "116", "6");
        s.userInfo = std::make_shared<sdk::MKVCPUserInfo>();
        s.userInfo->appid = "app-42";
        device::AlipaySDK::defaultService().HoldAnswers(true);
        device::LTInterface::HoldAnswers(true);
        Game()->presentViewController(list, false);
    }
    // Opens a pay way's screen as the list's row does; true once its cards arrived.
    bool Open(int platform, const std::string& name) {
        sdk::MKVCPToolConstants& s = sdk::MKVCPToolConstants::getInstance();
        s.currPlateId = platform;
        s.plateName = name;
        if (!sdk::store::OpenTopUpScreen(*list, platform)) return false;
        device::ViewDriver::FinishAnimations();
        return Run([] { return device::ViewDriver::Find("#9999") == nullptr; });
    }
    std::vector<peers::HttpPeer::Request> Orders() const { return On(topUps.OrderPath()); }
    // Taps pay and waits for the order's answer (the overlay gone).
    bool Pay() {
        if (!device::ViewDriver::Tap("pay")) return false;
        return Run([] { return device::ViewDriver::Find("#9999") == nullptr; });
    }
    static bool Shown(const std::string& target) { return device::ViewDriver::Find(target) != nullptr; }
    static std::string Text(const std::string& target) { return device::ViewDriver::Text(target); }
    bool ListShown() const { return Game()->presentedViewController() == list.get(); }
};

}  // namespace topuptest
