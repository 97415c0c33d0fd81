/*
 * Runs the payment screens of the pop-up SDK: the web payment page, the host of the bank-card
 * plug-in, the success box and a plain web page. The web page and the bank-card host each turn
 * what they observe, a return address or an XML result, into a "PaySuccess" or "PayFailure"
 * notification and then close. DataCenter has to hold the payment address and the order before
 * their views load, since viewDidLoad reads them at once. Screens that take themselves down hold a
 * shared pointer to themselves meanwhile, because leaving the parent can release the last owner.
 */
#include "sdk/popup/pay/PayPages.h"

#include <algorithm>

#include "platform/device/Controls.h"
#include "platform/device/Nib.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/pay/PayModels.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/MyToast.h"

namespace sdk {

namespace {

// Initialising this constant registers the four classes before a layout is loaded. Outlet and
// action names are matched as text with the layouts, so a renamed member keeps working only if its
// string is left alone.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<PopPayWebViewController>(PopPayWebViewController::kNib, "UIViewController")
         .outlet("mainwebview", &PopPayWebViewController::mainwebview, true)
         .outlet("payaccessbtn", &PopPayWebViewController::payaccessbtn, true)
         .action("dismiss", &PopPayWebViewController::dismiss)
         .action("paysuccess", &PopPayWebViewController::paysuccess),
     device::NibClass<PopYLViewController>(PopYLViewController::kNib, "UIViewController"),
     device::NibClass<PaySuccessViewController>(PaySuccessViewController::kNib, "UIViewController")
         .outlet("mainview", &PaySuccessViewController::mainview, true)
         .action("dismiss", &PaySuccessViewController::dismiss)
         .action("setEnable", &PaySuccessViewController::setEnable),
     device::NibClass<KvWebViewController>(KvWebViewController::kNib, "UIViewController")
         .outlet("titleLabel", &KvWebViewController::titleLabel, true)
         .outlet("headView", &KvWebViewController::headView, true)
         .action("goBack", &KvWebViewController::goBack),
     true);

void Post(const char* name) {
    device::NotificationCenter::defaultCenter().post(name, "");
}

template <class T>
std::shared_ptr<T> Load(const char* nib, const char* what) {
    // The screen is returned only once its layout has loaded; on failure it is dropped and the
    // caller gets null, which it must check. The second parameter is used for the log line only.
    auto screen = std::make_shared<T>();
    if (!screen->LoadViewFromNib(VeskoUtil::getBundleFromCustomBundle(), VeskoUtil::NibName(nib))) {
        engine::Debug::LogError(std::string("pop-up SDK: the ") + what + "'s layout does not load; it does not open");
        return nullptr;
    }
    return screen;
}

}  // namespace

// ---- web payment page ----

std::shared_ptr<PopPayWebViewController> PopPayWebViewController::Create() {
    return Load<PopPayWebViewController>(kNib, "payment page");
}

void PopPayWebViewController::viewDidLoad() {
    payaccessbtn->hidden = true;
    PopBoxUtil::addShadow(view.get());
    payfinish = false;
    // The delegate is set before the load starts so that the first navigation is already reported.
    mainwebview->delegate = this;
    mainwebview->loadRequest(DataCenter::getInstance().payurl);
}

bool PopPayWebViewController::shouldStartLoadWithRequest(device::UIWebView&, const std::string& url, NavigationType) {
    // Reaching the shop's front address marks the payment as finished. The navigation itself is
    // still allowed, and with an empty front address no page counts as the return page.
    if (!closed_ && IsReturnPage(url, DataCenter::getInstance().fonturl)) {
        payfinish = true;
        // Closing here would destroy the web view inside its own call: close on the next turn.
        std::weak_ptr<device::UIViewController> weak = weak_from_this();
        // Set until the next turn so that another navigation does not schedule a second close and
        // a tap on the close button is ignored meanwhile.
        closed_ = true;
        device::RunLoop::PerformAfterDelay(0, [weak] {
            auto self = std::static_pointer_cast<PopPayWebViewController>(weak.lock());
            // The block holds only a weak pointer, so a page that is gone by the next turn is left
            // alone.
            if (!self) return;
            // Cleared again because dismiss returns at once while the flag is set.
            self->closed_ = false;
            device::UIView none;
            self->dismiss(none);
        });
    }
    return true;
}

void PopPayWebViewController::webViewDidStartLoad(device::UIWebView&) {
    PopBoxUtil::startLoading(view.get());
}

void PopPayWebViewController::webViewDidFinishLoad(device::UIWebView&) {
    PopBoxUtil::stopLoading(view.get());
}

// A failed load only stops the indicator; the page stays open and no outcome is posted until it is
// closed.
void PopPayWebViewController::didFailLoadWithError(device::UIWebView&, const std::string&) {
    PopBoxUtil::stopLoading(view.get());
}

void PopPayWebViewController::dismiss(device::UIView&) {
    if (closed_ || parentViewController() == nullptr) return;  // one outcome per page
    closed_ = true;
    // Removing the page from its parent can release the last owner, so this pointer keeps the
    // object alive to the end of the method.
    std::shared_ptr<device::UIViewController> keep = shared_from_this();
    // Cut first, so that the web view does not call back into a page that is closing.
    mainwebview->delegate = nullptr;
    // The flag is true only after the return address was reached, so closing the page earlier
    // reports a failure.
    if (payfinish) {
        Post("PaySuccess");
        PopBoxUtil::paySuccess();
    } else {
        Post("PayFailure");
    }
    view->removeFromSuperview();
    removeFromParentViewController();
}

void PopPayWebViewController::paysuccess(device::UIView& sender) {
    // The button shares the normal close, so the outcome still depends on payfinish and not on
    // which button was tapped.
    dismiss(sender);
}

// ---- bank-card host ----

std::shared_ptr<PopYLViewController> PopYLViewController::Create() {
    return Load<PopYLViewController>(kNib, "bank-card payment");
}

void PopYLViewController::viewDidLoad() {
    const DataCenter& dc = DataCenter::getInstance();
    // Stays empty when there is no order or the member is missing or no text; the plug-in is asked
    // for its screen even then.
    std::string order;
    if (dc.order) {
        std::optional<nlohmann::ordered_json> params = dc.order->getPaymentParamsDic();
        if (params && params->is_object()) {
            auto it = params->find("unionMobilePayImprestSubmit");
            if (it != params->end() && it->is_string()) order = it->get<std::string>();
        }
    }
    engine::Debug::Log("pop-up SDK: bank-card order of " + std::to_string(order.size()) + " bytes");
    mode = dc.isDebug ? 1 : 0;
    // The plug-in gets a weak pointer to this host, so passing the delegate does not extend the
    // host's life.
    auto self = std::static_pointer_cast<PopYLViewController>(shared_from_this());
    std::shared_ptr<device::UIViewController> home =
        LTInterface::getHomeViewControllerWithType(mode, order, std::weak_ptr<LTInterfaceDelegate>(self));
    // The plug-in's screen needs a navigation controller around this host; without one nothing is
    // shown.
    if (home && navigationController() != nullptr) navigationController()->pushViewController(home, false);
}

void PopYLViewController::returnWithResult(const std::string& result) {
    praseXML(result);
}

void PopYLViewController::praseXML(const std::string& result) {
    if (answered_) return;  // the plug-in answers once; a second call changes nothing
    answered_ = true;
    // Dismissing the container below can release this host, so it is kept alive until the method
    // returns.
    std::shared_ptr<device::UIViewController> keep = shared_from_this();
    keyElements = {"upomp"};
    rootElements = {"respCode", "respDesc"};
    rootDic.reset();
    currentElement.reset();
    device::NSXMLParser parser(result);
    parser.delegate = this;
    // The parser calls the methods below while parse runs. For a result that is well formed,
    // parserDidEndDocument posts the outcome; the failure branch here covers text that can't be
    // parsed.
    if (parser.parse()) {
        engine::Debug::Log("解析成功");
    } else {
        engine::Debug::LogWarning("pop-up SDK: the bank-card result is no XML");
        Post("PayFailure");
    }
    // The dismissal is asked of the controller that presented the navigation stack, so this host
    // and the plug-in's screen on top of it go together.
    device::UIViewController* container = navigationController();
    device::UIViewController* presenting = container != nullptr ? container->presentingViewController() : nullptr;
    if (presenting != nullptr) presenting->dismissViewControllerAnimated(false, [] {});
}

void PopYLViewController::parserDidStartDocument() {
    finalArray.clear();
}

void PopYLViewController::didStartElement(const std::string& name, const std::vector<std::pair<std::string, std::string>>&) {
    if (std::find(keyElements.begin(), keyElements.end(), name) != keyElements.end()) {
        // Each "upomp" element starts a new record. For <upomp><respCode>0000</respCode></upomp>
        // the record ends up holding respCode with "0000", while elements in neither list are
        // ignored.
        rootDic.emplace();
    } else if (std::find(rootElements.begin(), rootElements.end(), name) != rootElements.end()) {
        currentElement = name;
        currentValue.clear();
    }
}

void PopYLViewController::foundCharacters(const std::string& text) {
    // Text outside a tracked element, such as the line breaks between tags, is dropped.
    if (!currentElement) return;
    currentValue = text;
    if (rootDic) (*rootDic)[*currentElement] = currentValue;
}

void PopYLViewController::didEndElement(const std::string& name) {
    if (currentElement) {
        // Stored again at the end tag so that an element without text still gets an entry, with an
        // empty value.
        if (rootDic) (*rootDic)[*currentElement] = currentValue;
        currentElement.reset();
        currentValue.clear();
    }
    if (std::find(keyElements.begin(), keyElements.end(), name) != keyElements.end() && rootDic)
        finalArray.push_back(*rootDic);
}

void PopYLViewController::parserDidEndDocument() {
    // Only the exact text "0000" counts as paid; a missing record or code is a failure. The count
    // test comes before at, which would throw for a missing key.
    const bool paid = rootDic && rootDic->count("respCode") && rootDic->at("respCode") == "0000";
    engine::Debug::Log(std::string("pop-up SDK: bank-card result ") + (rootDic ? "read" : "without a record"));
    if (paid) {
        engine::Debug::Log("支付成功");
        Post("PaySuccess");
        PopBoxUtil::paySuccess();
    } else {
        Post("PayFailure");
    }
}

// ---- success box ----

void PaySuccessViewController::viewDidLoad() {
    mainview->layer.cornerRadius = 3;
    // Clips the content to the rounded corners set above.
    mainview->clipsToBounds = true;
    PopBoxUtil::addShadow(mainview.get());
}

void PaySuccessViewController::dismiss(device::UIView&) {
    std::shared_ptr<device::UIViewController> keep = shared_from_this();
    view->removeFromSuperview();
    removeFromParentViewController();
}

// Does nothing, but the layout registration above names it as an action, so it has to exist.
void PaySuccessViewController::setEnable(device::UIView&) {}

// ---- plain web page ----

std::shared_ptr<KvWebViewController> KvWebViewController::Create() {
    return Load<KvWebViewController>(kNib, "web page");
}

void KvWebViewController::viewDidLoad() {
    engine::Debug::Log("pop-up SDK: a web page opens");
    // The cast gives null when the tag is missing or belongs to another kind of view, and the
    // layout's own images then stay.
    if (auto* back = dynamic_cast<device::UIButton*>(view->viewWithTag(1002))) {
        back->setImage(VeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.png"), device::kStateNormal);
        back->setImage(VeskoUtil::imagesNamedFromCustomBundle("vesko_back_down.png"), device::kStateHighlighted);
    }
    const device::CGSize screen = device::UIApplication::interfaceSize();
    view->frame = {0, 0, screen.width, screen.height};
    // The title and the address are read here, so both have to be set before the view loads.
    titleLabel->text = m_title;
    webView = std::make_shared<device::UIWebView>(device::CGRect{0, 0, screen.width, screen.height});
    AutoLayoutUtil::autoLayoutTopView(headView.get(), 0, view.get());
    // The current height of the head view is the top inset, so the page begins below the title
    // bar.
    AutoLayoutUtil::autoLayoutSizeWithTBLR(webView.get(), static_cast<int>(AutoLayoutUtil::getUIview_H(headView.get())),
                                           0, 0, 0, view.get());
    AutoLayoutUtil::marginBootomView(webView.get(), headView.get(), 0);
    webView->delegate = this;
    webView->loadRequest(m_url);
    view->addSubview(webView);
}

void KvWebViewController::webViewDidStartLoad(device::UIWebView&) {
    VeskoUtil::startLoading(view.get());
}

void KvWebViewController::webViewDidFinishLoad(device::UIWebView&) {
    VeskoUtil::stopLoading(view.get());
}

void KvWebViewController::didFailLoadWithError(device::UIWebView&, const std::string&) {
    VeskoUtil::stopLoading(view.get());
    // Besides stopping the indicator, a failed load tells the user so with a short toast; the
    // screen stays open.
    MyToast::showWithText_bottomOffset("页面加载失败", 20);
}

void KvWebViewController::goBack(device::UIView&) {
    // The flag is copied because the completion block can run after this screen is gone, so the
    // block does not capture this. The notification is posted only once the dismissal has
    // completed.
    const bool pay = isPay;
    dismissViewControllerAnimated(true, [pay] {
        if (pay) Post("ENFORECE_TO_GAMESHOP");
    });
}

}  // namespace sdk
