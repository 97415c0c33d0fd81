/*
 * Shows what is about to be bought, posts the order and starts the hand-off that fits the chosen
 * pay way. Control runs from goPay through makeOrder to requestFinished or requestFailed; a reply
 * that passes Payable goes on to goToPayView, which picks goToZFB, goToCFT or goToYL and then
 * closes the centre. The DataCenter singleton is the shared state: account, pay way, product and
 * amount are read from it, and the accepted order and the page address are written back. The
 * member model must be set before Payable, goToZFB or goToCFT runs, because they dereference it.
 */
#include "sdk/popup/pay/ComfirmPayViewController.h"

#include <cmath>
#include <cstdlib>

#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/popup/pay/PayPages.h"
#include "sdk/popup/pay/PaySdks.h"
#include "sdk/popup/pay/PopPayWayViewController.h"

namespace sdk {

namespace {

using Screen = ComfirmPayViewController;

// The initialiser does the registering as a side effect; the comma operator drops the builder's
// result and yields true. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("mainview", &Screen::mainview, true)
         .outlet("showbg", &Screen::showbg, true)
         .outlet("name", &Screen::name, true)
         .outlet("account", &Screen::account, true)
         .outlet("payway", &Screen::payway, true)
         .outlet("money", &Screen::money, true)
         .outlet("comfirmbtn", &Screen::comfirmbtn, true)
         .action("goPay", &Screen::goPay)
         .action("goBack", &Screen::goBack)
         .action("dismiss", &Screen::dismiss)
         .action("setEnable", &Screen::setEnable),
     true);

bool Pad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

void Post(const char* name) {
    device::NotificationCenter::defaultCenter().post(name, "");
}

// Gives 0 without a pay way, and also for an id that does not start with a number. 0 matches none
// of the three platforms, so it takes the default branch in both Payable and goToPayView.
int PlateId() {
    const DataCenter& dc = DataCenter::getInstance();
    return dc.payway ? std::atoi(dc.payway->plateId.c_str()) : 0;
}

}  // namespace

ComfirmPayViewController::~ComfirmPayViewController() {
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

std::shared_ptr<ComfirmPayViewController> ComfirmPayViewController::Create() {
    return PopupScreens::Load<ComfirmPayViewController>(kNib, "pop-up SDK: the payment confirmation's layout does not load; it does not open");
}

// The labels are filled once, here, so the DataCenter must hold the product, account, pay way and
// amount before the view loads. A null logininfo or payway leaves just the prefix; a money of "6"
// shows as "支付金额 ：6元".
void ComfirmPayViewController::viewDidLoad() {
    mainview->layer.cornerRadius = 3;
    mainview->clipsToBounds = true;
    PopBoxUtil::addShadow(mainview.get());
    showbg->layer.cornerRadius = 2;
    showbg->layer.borderColor = "lightGray";
    showbg->layer.borderWidth = 1;
    showbg->clipsToBounds = true;
    const DataCenter& dc = DataCenter::getInstance();
    name->text = "购买内容 ： " + dc.productName;
    account->text = "购买账号 ：" + (dc.logininfo ? dc.logininfo->username : std::string());
    payway->text = "支付方式 ：" + (dc.payway ? dc.payway->name : std::string());
    money->text = "支付金额 ：" + dc.money + "元";
}

void ComfirmPayViewController::goPay(device::UIView&) {
    makeOrder();
}

void ComfirmPayViewController::makeOrder() {
    PopBoxUtil::startLoading(view.get());
    // Locked while the order is under way, so a second tap cannot place a second order. Each way
    // out has to undo both this and the overlay: the null request below, requestFinished and
    // requestFailed.
    comfirmbtn->userInteractionEnabled = false;
    auto request = MakePassportRequest(DataCenter::getInstance().vesko_onecard_sandbox, "/api/payment/json",
                                       PayOrderFields());
    if (!request) {
        PopBoxUtil::stopLoading(view.get());
        comfirmbtn->userInteractionEnabled = true;
        return;
    }
    // The reply can come after the screen is gone. A weak pointer does not keep the screen alive
    // for it, and a failed lock drops the reply. The downcast holds because the pointer was taken
    // from this very object.
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    request->setCompletionBlock([weak](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFinished(r);
    });
    request->setFailedBlock([weak](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->requestFailed(r);
    });
    request->startAsynchronous();
}

// The screen stays open with its button live again, so the order can be sent once more; the reason
// goes to the log alone.
void ComfirmPayViewController::requestFailed(device::FormRequest& request) {
    PopBoxUtil::stopLoading(view.get());
    comfirmbtn->userInteractionEnabled = true;
    engine::Debug::LogWarning("pop-up SDK: the order got no reply (" + request.error() + ")");
}

// Gate before any hand-off, judging the reply just stored in model. Thanks to it, the value_or
// fall-backs in goToZFB and goToCFT do not come into play on the normal path. For kPayWeb, an
// address with parameters {} is refused, as is a filled object without an address.
bool ComfirmPayViewController::Payable(int plateId) const {
    if (!model->hasData()) return false;
    switch (plateId) {
        case kPayAlipay: {
            std::optional<std::string> source = model->getPaymentParamsSource();
            return source && !source->empty();
        }
        case kPayWeb: {
            std::optional<nlohmann::ordered_json> params = model->getPaymentParamsDic();
            return !model->getPayUrl().empty() && params && params->is_object() && !params->empty();
        }
        case kPayBankCard: {
            std::optional<nlohmann::ordered_json> params = model->getPaymentParamsDic();
            if (!params || !params->is_object()) return false;
            auto it = params->find("unionMobilePayImprestSubmit");
            // The order of the tests matters: get_ref throws on a value of another type, so
            // is_string has to come first.
            return it != params->end() && it->is_string() && !it->get_ref<const std::string&>().empty();
        }
        default:
            return true;  // no hand-off: the centre closes
    }
}

void ComfirmPayViewController::requestFinished(device::FormRequest& request) {
    PopBoxUtil::stopLoading(view.get());
    comfirmbtn->userInteractionEnabled = true;
    const std::string text = request.responseString();
    // With exceptions switched off, malformed or empty text yields a discarded value instead of
    // throwing.
    nlohmann::ordered_json reply = nlohmann::ordered_json::parse(text, nullptr, false);
    if (reply.is_discarded()) {
        engine::Debug::LogWarning("pop-up SDK: the order reply is no JSON (status " +
                                  std::to_string(request.responseStatusCode()) + ")");
        return;
    }
    engine::Debug::Log("pop-up SDK: order reply of " + std::to_string(text.size()) + " bytes for platform " +
                       std::to_string(PlateId()));
    auto order = std::make_shared<PayOrderModel>(reply);
    // Set before the check because Payable reads it. A refused reply therefore stays in model,
    // while the DataCenter keeps its earlier order.
    model = order;
    if (!Payable(PlateId())) {
        std::string message;
        if (reply.is_object()) {
            auto it = reply.find("message");
            if (it != reply.end() && it->is_string()) message = it->get<std::string>();
        }
        engine::Debug::LogWarning("pop-up SDK: the order reply carries no payment data for platform " +
                                  std::to_string(PlateId()) + "; nothing is handed off");
        PopBoxUtil::showToast(message.empty() ? "支付失败" : message);
        return;
    }
    DataCenter& dc = DataCenter::getInstance();
    dc.orderid.clear();
    dc.order = std::make_shared<PayOrderModel>(reply);
    goToPayView();
}

void ComfirmPayViewController::goToPayView() {
    // The hand-off may close the centre, and this screen with it: keep it to the end.
    std::shared_ptr<device::UIViewController> keep = shared_from_this();
    // Each hand-off may return early, for instance without a host view controller; the centre is
    // closed after the switch all the same.
    switch (PlateId()) {
        case kPayBankCard:
            goToYL();
            break;
        case kPayWeb:
            goToCFT();
            break;
        case kPayAlipay:
            goToZFB();
            break;
        default:
            engine::Debug::LogWarning("pop-up SDK: platform " + std::to_string(PlateId()) +
                                      " has no hand-off; the payment centre closes");
            break;
    }
    ClosePayCentre(*this);
}

void ComfirmPayViewController::goToZFB() {
    const std::string order = model->getPaymentParamsSource().value_or("");
    const std::string scheme = device::DeviceFacts::bundleIdentifier();
    engine::Debug::Log("pop-up SDK: the order goes to the payment app (" + std::to_string(order.size()) + " bytes)");
    // The callback captures nothing of this screen, so it can still run after the centre has
    // closed. Without a result it posts neither notification; "9000" counts as success, while
    // "6001" or a missing resultStatus posts PayFailure.
    AlipaySDK::defaultService().payOrder(order, scheme, [](const AlipaySDK::Result& result) {
        if (!result) return;
        auto status = result->find("resultStatus");
        if (status != result->end() && status->second == "9000") {
            Post("PaySuccess");
            PopBoxUtil::paySuccess();
        } else {
            Post("PayFailure");
        }
    });
}

void ComfirmPayViewController::goToCFT() {
    DataCenter& dc = DataCenter::getInstance();
    dc.payurl = OrderPaymentUrl(model->getPayUrl(), model->getPaymentParamsDic().value_or(nlohmann::ordered_json()));
    device::UIViewController* host = dc.viewcontroller();
    if (host == nullptr || host->view == nullptr) {
        engine::Debug::LogError("pop-up SDK: no host view controller; the payment page does not open");
        return;
    }
    auto page = PopPayWebViewController::Create();
    if (!page) return;
    // Bounds are in the host view's own coordinates, so the page covers it wherever that view sits
    // in its parent.
    page->view->frame = host->view->bounds();
    host->view->addSubview(page->view);
    // The page belongs to the host, not to this screen, which closes right afterwards. The local
    // pointer ends with this method, so the host has to hold the controller.
    host->addChildViewController(page);
}

void ComfirmPayViewController::goToYL() {
    device::UIViewController* host = DataCenter::getInstance().viewcontroller();
    if (host == nullptr) {
        engine::Debug::LogError("pop-up SDK: no host view controller; the bank-card payment does not open");
        return;
    }
    auto yl = PopYLViewController::Create();
    if (!yl) return;
    auto container = std::make_shared<PayNavigationViewController>(yl);
    container->setNavigationBarHidden(true, false);
    // Presented from the host, since this screen is about to close with the centre.
    host->presentViewController(container, false, [] {});
}

// Steps back one screen and leaves the centre open, unlike dismiss. Outside a navigation
// controller it does nothing.
void ComfirmPayViewController::goBack(device::UIView&) {
    if (navigationController() != nullptr) navigationController()->popViewControllerAnimated(false);
}

void ComfirmPayViewController::dismiss(device::UIView&) {
    ClosePayCentre(*this);
}

// Does nothing when triggered, but the registration above takes its address, so it must stay
// defined.
void ComfirmPayViewController::setEnable(device::UIView&) {}

// Whichever button closes the alert, the payment is reported as failed.
void ComfirmPayViewController::alertViewClickedButtonAtIndex(device::UIAlertView&, int) {
    Post("PayFailure");
}

// Sets fixed sizes, whatever the view measured before: 800 by 500 on a pad, otherwise 400 by 250.
void ComfirmPayViewController::parseToLandscape() {
    device::UINavigationController* nav = navigationController();
    if (nav == nullptr) return;
    nav->view->rotation = 0;
    nav->view->frame.width = Pad() ? 800 : 400;
    view->frame = Pad() ? device::CGRect{0, 0, 800, 500} : device::CGRect{0, 0, 400, 250};
}

void ComfirmPayViewController::parseToProtrait() {
    device::UINavigationController* nav = navigationController();
    if (nav == nullptr) return;
    // A copy taken before either frame is written, so both swaps use the old size: 400 by 250
    // becomes 250 by 400.
    const device::CGRect b = view->bounds();
    nav->view->frame.width = b.height;
    nav->view->frame.height = b.width;
    view->frame = {0, 0, b.height, b.width};
    const device::UIInterfaceOrientation o = device::UIApplication::statusBarOrientation();
    // A quarter turn, its direction following the side the device is turned to. In other
    // orientations the rotation stays as it was.
    if (o == device::UIInterfaceOrientation::LandscapeLeft) nav->view->rotation = M_PI / 2;
    if (o == device::UIInterfaceOrientation::LandscapeRight) nav->view->rotation = -M_PI / 2;
}

}  // namespace sdk
