#include "sdk/popup/core/KvComPlatform.h"

#include "platform/device/Controls.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/FormRequest.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/MyNavigationController.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/SdkService.h"
#include "sdk/popup/pay/PopPayWayViewController.h"
#include "sdk/popup/usercenter/PassportRequest.h"
#include "sdk/popup/usercenter/PopBindMobileViewController.h"

namespace sdk {

void KvComPlatform::bindMobile(device::UIViewController* view) {
    DataCenter& dc = DataCenter::getInstance();
    dc.setViewcontroller(view);
    PopBoxUtil::startLoading(dc.hostView());
    getBindInfoWithCompletion([](const BindInfo& info) {
        DataCenter& center = DataCenter::getInstance();
        PopBoxUtil::stopLoading(center.hostView());
        auto mobile = info.find("mobile");
        if (mobile != info.end() && !mobile->second.empty()) {
            device::NotificationCenter::defaultCenter().post("MobileIsBind", "");
            return;
        }
        PopBindMobileViewController::OpenInGame();
    });
}

void KvComPlatform::getBindInfoWithCompletion(std::function<void(const BindInfo&)> completion) {
    auto done = std::make_shared<std::function<void(const BindInfo&)>>(std::move(completion));
    SdkService::loginService([done](bool ok) {
        if (!ok) {
            if (*done) (*done)({});
            return;
        }
        const PassportProfile profile = PassportProfile::FromDataCenter();
        auto request = MakePassportRequest(profile.host, "/passport/login/getValidateInfo.do",
                                           EnvelopeA(profile, {}, SignDigits::Upper));
        if (!request) {
            if (*done) (*done)({});
            return;
        }
        request->setCompletionBlock([done](device::FormRequest& r) {
            const PassportReply reply = ReadPassportReply(r);
            BindInfo info;
            if (reply.ok()) {
                DataCenter& dc = DataCenter::getInstance();
                dc.sessionId = reply.sessionId;
                PassportReply inner;
                auto it = reply.body.find("info");
                if (it != reply.body.end() && it->is_object()) inner.body = *it;
                if (!inner.IsNull("isMobileAuthed")) {
                    if (inner.body.contains("mobile") && !inner.IsNull("mobile") && inner.Integer("isMobileAuthed") == 1)
                        info["mobile"] = inner.Text("mobile");
                    else
                        dc.mobile.clear();
                }
                if (!inner.IsNull("isEmailAuthed")) {
                    if (inner.Integer("isEmailAuthed") == 1)
                        info["email"] = inner.Text("email");
                    else
                        dc.email.clear();
                }
            } else {
                engine::Debug::LogWarning("pop-up SDK: the binding information was refused (status " +
                                          std::to_string(reply.status) + ", msgcode " + std::to_string(reply.msgcode) +
                                          ")");
            }
            if (*done) (*done)(info);
        });
        request->setFailedBlock([done](device::FormRequest& r) {
            engine::Debug::LogWarning("pop-up SDK: the binding information got no reply (" + r.error() + ")");
            if (*done) (*done)({});
        });
        request->startAsynchronous();
    });
}

bool KvComPlatform::popgamePayCenter(const std::string& productName, const std::string& order, const std::string& money,
                                     const std::string& backUrl, const std::string& fontUrl, const std::string& ext,
                                     device::UIViewController* view) {
    if (order.empty()) {
        auto alert = std::make_shared<device::UIAlertView>("温馨提示", "订单号不能为空", nullptr, "确定");
        alert->show();
        return false;
    }
    DataCenter& dc = DataCenter::getInstance();
    dc.productName = productName;
    dc.orderid = order;
    dc.money = money;
    dc.backurl = backUrl;
    dc.fonturl = fontUrl;
    dc.ext = ext;
    dc.setViewcontroller(view);
    if (view == nullptr || view->view == nullptr) {
        engine::Debug::LogError("pop-up SDK: no host view controller; the payment centre does not open");
        return false;
    }
    auto list = PopPayWayViewController::Create();
    if (!list) return false;
    auto container = std::make_shared<MyNavigationController>(list);
    container->setNavigationBarHidden(true, false);
    container->view->frame = view->view->bounds();
    view->addChildViewController(container);
    view->view->addSubview(container->view);
    engine::Debug::Log("pop-up SDK: the payment centre opens");
    return true;
}

}  // namespace sdk
