/*
 * Registers the confirmation screen with the nib loader, fills its labels from the shared
 * MKVCPToolConstants record, and passes the pay button's press on as a notification. The view
 * loads from the nib first; viewDidLoad then copies the order texts and connects the two buttons
 * and the orientation observer. Labels keep the values read at that moment, while the pay platform
 * is read at the press. Each turn of the status bar lays the view out again, together with a
 * loading cover if one lies on it.
 */
#include "sdk/store/MOrderViewController.h"

#include <cstdio>

#include "platform/device/DeviceFacts.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/store/MKVCPOrderRequest.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/StoreScreens.h"

namespace sdk {

namespace {

// The lambda runs during static initialization for its side effect, registering the class; the
// bool only gives it a place to run. navBackGroundImage alone lacks the true flag, and viewDidLoad
// tests it before use.
[[maybe_unused]] const bool kOrderClasses = [] {
    using O = MOrderViewController;
    device::NibClass<O>("MOrderViewController", "UIViewController")
        .outlet("titleLabel", &O::titleLabel, true)
        .outlet("orderNo", &O::orderNo, true)
        .outlet("product", &O::product, true)
        .outlet("productAccount", &O::productAccount, true)
        .outlet("payMoney", &O::payMoney, true)
        .outlet("needPayMoney", &O::needPayMoney, true)
        .outlet("backBtn", &O::backBtn, true)
        .outlet("payBtn", &O::payBtn, true)
        .outlet("navBackGroundImage", &O::navBackGroundImage);
    return true;
}();

bool Landscape() {
    return device::IsLandscape(device::UIApplication::statusBarOrientation());
}

}  // namespace

std::shared_ptr<MOrderViewController> MOrderViewController::initWithNibName(const std::string& nib) {
    auto v = std::make_shared<MOrderViewController>();
    v->nib_ = nib;
    return v;
}

// The observer's lambda holds a bare this, so it must be gone before the object is.
MOrderViewController::~MOrderViewController() {
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void MOrderViewController::loadView() {
    if (!LoadViewFromNib(StoreBundle(), nib_))
        engine::Debug::LogError("store SDK: the order view does not load");
}

void MOrderViewController::viewDidLoad() {
    // orderNo stands in for the outlets used below without a test. Returning here also leaves the
    // buttons and the observer unconnected.
    if (!view || !orderNo) return;
    const device::CGSize screen = device::UIApplication::interfaceSize();
    view->frame = {0, 0, screen.width, screen.height};
    backBtn->setBackgroundImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.tiff"));
    backBtn->setBackgroundImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.tiff"),
                                device::kStateHighlighted);
    if (navBackGroundImage)
        navBackGroundImage->image = MVeskoUtil::imagesNamedFromCustomBundle("vesko_nav_bg.tiff");

    const MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    // Without an order the screen still opens, with empty texts and zero amounts.
    const std::shared_ptr<MOrderModel> order = s.orderModel;
    const std::string no = order ? order->getOrderNo() : std::string();
    const std::string name = order ? order->getProduct() : std::string();
    const std::string account = order ? order->getAccount() : std::string();
    const float money = order ? order->getMoney() : 0.0f, price = order ? order->getPrice() : 0.0f;
    titleLabel->text = s.plateName.value_or("");
    orderNo->text = no;
    product->text = name;
    productAccount->text = account;
    // Converting a float outside int's range is undefined, so such amounts, and NaN, which fails
    // both comparisons, become 0. 100.9 shows as 100, 3000000000 as 0.
    const double coins = money > -2147483648.0f && money < 2147483648.0f ? money : 0.0;
    payMoney->text = std::to_string(static_cast<int>(coins)) + " 米诺币";
    char text[64];
    // A price of 9.5 gives "9.50 元"; even the largest float fits into 64 bytes in this format.
    std::snprintf(text, sizeof text, "%.2f 元", static_cast<double>(price));
    needPayMoney->text = text;
    backBtn->addTarget(
        this, [this](device::UIControl&) { goBackTo(); }, device::kTouchUpInside);
    payBtn->addTarget(
        this, [this](device::UIControl&) { goPayment(); }, device::kTouchUpInside);
    device::NotificationCenter::defaultCenter().addObserver(
        this, device::kStatusBarOrientationDidChange, [this](const device::Notification&) {
            willAnimateRotationToInterfaceOrientation(device::UIApplication::statusBarOrientation());
        });
}

// Detaches the view only; the controller goes on observing turns until its destructor.
void MOrderViewController::goBackTo() {
    if (view) view->removeFromSuperview();
}

// 100 and 181 share one screen. A new platform needs its case here, or goPayment only logs its id.
const char* MOrderViewController::PayNotification(int platformId) {
    switch (platformId) {
        case 100:
        case 181:
            return "MESSAGE_LOAD_SIMCARD_VIEW";
        case 171:
            return "MESSAGE_LOAD_ALIWEB_VIEW";
        case 188:
            return "MESSAGE_LOAD_CAIFUTONG_VIEW";
        case 197:
            return "MESSAGE_LOAD_CREDITCARD_VIEW";
        case 198:
            return "MESSAGE_LOAD_YINLIAN_VIEW";
        case 200:
            return "MESSAGE_LOAD_ALIPAYCLIENT_VIEW";
        case 203:
            return "MESSAGE_LOAD_SFDDPAY_VIEW";
        default:
            return nullptr;
    }
}

void MOrderViewController::goPayment() {
    const int id = MKVCPToolConstants::getInstance().currPlateId;
    if (const char* name = PayNotification(id)) {
        device::NotificationCenter::defaultCenter().post(name, std::string());
    } else {
        engine::Debug::Log("store SDK: no pay screen listens for pay platform " + std::to_string(id));
    }
}

void MOrderViewController::willAnimateRotationToInterfaceOrientation(device::UIInterfaceOrientation o) {
    loadingViewChange(o == device::UIInterfaceOrientation::Portrait ||
                      o == device::UIInterfaceOrientation::PortraitUpsideDown);
}

// The cover is handled before the pad check, so it follows the window on every device, while a
// pad's view keeps its frame.
void MOrderViewController::loadingViewChange(bool portrait) {
    if (!view) return;
    const device::CGRect window =
        device::UIApplication::mainWindow() ? device::UIApplication::mainWindow()->frame : device::CGRect{};
    if (device::UIView* cover = view->viewWithTag(MVeskoUtil::kLoadingTag)) {
        cover->frame = window;
        if (device::UIView* spin = cover->viewWithTag(MVeskoUtil::kIndicatorTag)) {
            // Only the origin moves: a 40-point-wide spinner in a 320-point window gets x = 140.
            spin->frame.x = (window.width - spin->frame.width) / 2;
            spin->frame.y = (window.height - spin->frame.height) / 2;
        }
    }
    if (device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad) return;
    // The fixed height needs both the argument and the status bar to say landscape; otherwise the
    // view takes the interface height. The width stays.
    if (!portrait && Landscape())
        view->frame = {0, 0, view->frame.width, 568};
    else
        view->frame = {0, 0, view->frame.width, device::UIApplication::interfaceSize().height};
}

RedovNavViewController::RedovNavViewController(std::shared_ptr<device::UIViewController> root)
    : device::UINavigationController(std::move(root)) {}

void RedovNavViewController::viewDidLoad() {
    setNavigationBarHidden(true, false);
}

unsigned RedovNavViewController::supportedInterfaceOrientations() const {
    const device::UIViewController* top = topViewController();
    // Asking this controller itself would recurse without end; with no top controller all
    // orientations are allowed.
    return top && top != this ? top->supportedInterfaceOrientations() : device::kOrientationMaskAll;
}

}  // namespace sdk
