/*
 * Runs the prepaid-card form from the loading of its nib to its dismissal. Setup puts up a loading
 * cover and leaves the captcha question to the next turn of the run loop, whose handler takes the
 * cover down. Paying copies the fields into an order request and puts the cover up again; the
 * answer comes back as a notification, and its content is read from the order model in the shared
 * MKVCPToolConstants. Both answer handlers first test closed_, then lift the cover and renew a
 * captcha in use. The opener loads the view before presenting, because the outlets it checks and
 * fills exist only after that.
 */
#include "sdk/store/MVeskoOneCardPayViewController.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/store/MKVCPOrderRequest.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/MMobileCardpayViewController.h"
#include "sdk/store/StoreScreens.h"
#include "sdk/store/TopUpRequests.h"

namespace sdk {

namespace {

using Screen = MVeskoOneCardPayViewController;

// Height of the scrollable content in points. It stays the same in both orientations, so on a
// lower landscape screen the form scrolls.
constexpr double kContentHeight = 568;
constexpr double kToastBottom = 20;

// The comma expression registers the class during static initialisation and yields the true stored
// here. The strings tie the nib's outlets and actions to the members, so a renamed member can keep
// its string. The outlets passed with a trailing true are the ones the code below dereferences
// without a null check.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>("MVeskoOneCardPayViewController", "UIViewController")
         .outlet("uiTxtCardId", &Screen::uiTxtCardId, true)
         .outlet("uiTxtPassword", &Screen::uiTxtPassword, true)
         .outlet("uiTxtValidate", &Screen::uiTxtValidate, true)
         .outlet("uiButtonValidate", &Screen::uiButtonValidate, true)
         .outlet("uiValidateView", &Screen::uiValidateView, true)
         .outlet("titleNameLabel", &Screen::titleNameLabel, true)
         .outlet("navBackGrounImage", &Screen::navBackGrounImage)
         .outlet("uiBtnPay", &Screen::uiBtnPay)
         .outlet("gobackBtn", &Screen::gobackBtn)
         .outlet("uiCommonInfoView", &Screen::uiCommonInfoView)
         .outlet("uiLabelAccountDiscription", &Screen::uiLabelAccountDiscription)
         .outlet("uiLabelAccount", &Screen::uiLabelAccount)
         .outlet("uiLabelAccountBackground", &Screen::uiLabelAccountBackground)
         .outlet("authBackgroundImage", &Screen::authBackgroundImage)
         .outlet("passportBackgroundImage", &Screen::passportBackgroundImage)
         .outlet("cardNumberBGImage", &Screen::cardNumberBGImage)
         .outlet("cardPasswordBGImage", &Screen::cardPasswordBGImage)
         .action("startPayVeskoOneCard", &Screen::startPayVeskoOneCard)
         .action("backToPayWayWindow", &Screen::backToPayWayWindow)
         .action("refreshValidateImage", &Screen::refreshValidateImage)
         .action("slideFrameUp", &Screen::slideFrameUp)
         .action("slideFrameDown", &Screen::slideFrameDown),
     true);

MKVCPToolConstants& State() {
    return MKVCPToolConstants::getInstance();
}

}  // namespace

MVeskoOneCardPayViewController::~MVeskoOneCardPayViewController() {
    // The observers added in viewDidLoad capture a raw this, so they must go before the object
    // does. The postponed captcha question was queued under this as its key and is cancelled by
    // it.
    device::NotificationCenter::defaultCenter().removeObserver(this);
    device::RunLoop::CancelPerforms(this);
}

void MVeskoOneCardPayViewController::loadView() {
    // A failed load is logged and leaves the outlets null. viewDidLoad and PresentVeskoOneCardPay
    // both take a null uiTxtCardId as the sign of that.
    if (!LoadViewFromNib(StoreBundle(), kNib))
        engine::Debug::LogError(std::string("store SDK: the prepaid-card screen ") + kNib + " does not load");
}

void MVeskoOneCardPayViewController::viewDidLoad() {
    if (!view || !uiTxtCardId) return;
    const device::CGSize screen = device::UIApplication::interfaceSize();
    auto* scroll = dynamic_cast<device::UIScrollView*>(view.get());
    if (scroll) scroll->contentSize = {view->frame.width, kContentHeight};
    view->frame = {0, 0, screen.width, screen.height};
    view->frame = {0, 0, view->frame.width, screen.height};
    if (auto* back = dynamic_cast<device::UIButton*>(view->viewWithTag(kBackTag))) {
        // The highlighted state gets the same image, so the button looks alike while it is
        // pressed.
        back->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.tiff"));
        back->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.tiff"),
                       device::kStateHighlighted);
    }
    if (navBackGrounImage)
        navBackGrounImage->image = MVeskoUtil::imagesNamedFromCustomBundle("vesko_nav_bg.tiff");
    if (auto* account = dynamic_cast<device::UILabel*>(view->viewWithTag(kAccountTag)))
        account->text = State().payAccount.value_or("");
    for (device::UITextField* f : {uiTxtCardId.get(), uiTxtPassword.get(), uiTxtValidate.get()})
        f->delegate = this;

    auto& center = device::NotificationCenter::defaultCenter();
    // The handlers ignore the notification's content: getPayInfoSuccess takes the order from the
    // shared state instead.
    center.addObserver(this, MKVCPOrderRequest::kParamBack,
                       [this](const device::Notification&) { getPayInfoSuccess(); });
    center.addObserver(this, MKVCPOrderRequest::kRequestFailed,
                       [this](const device::Notification&) { getPayInfoFailed(); });
    center.addObserver(this, device::kStatusBarOrientationDidChange, [this](const device::Notification&) {
        willAnimateRotationToInterfaceOrientation(device::UIApplication::statusBarOrientation());
    });
    // The cover goes up now and the captcha question waits for the next turn of the loop, because
    // isVeskoOneCardPayShowCode returns its answer directly and would otherwise hold up setup.
    // delayLoadValidateImage removes the cover. The weak pointer needs an object already owned by
    // a shared_ptr, as PresentVeskoOneCardPay creates it.
    MVeskoUtil::startLoading(view.get());
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    device::RunLoop::PerformAfterDelay(
        0,
        [weak] {
            if (auto self = std::static_pointer_cast<Screen>(weak.lock())) self->delayLoadValidateImage();
        },
        this);

    if (scroll) scroll->scrollDelegate = this;
    // A tap on the scroll view (not on a field or a control, which keep their own) ends the typing.
    topup::EndTypingOnTap(*this, &Screen::touchScrollView);
}

// ---- the captcha ----

void MVeskoOneCardPayViewController::delayLoadValidateImage() {
    // The answer is kept for the life of the screen: it decides whether paying asks for a captcha
    // text and whether a new image is fetched after an answer or a failure.
    bNeedValidateImage = MVeskoUtil::isVeskoOneCardPayShowCode();
    if (bNeedValidateImage) requestValidateImage();
    MVeskoUtil::stopLoading(view.get());
}

void MVeskoOneCardPayViewController::requestValidateImage() {
    // Each image is asked for under a fresh id, and startPayVeskoOneCard sends the latest id with
    // the typed text. Fetching an image therefore replaces the id that the next order will carry.
    nssUUID = CMVeskoUtil::getUniqueStrByUUID();
    if (auto image =
            topup::CaptchaImage(StoreSettings::prepaidCardService(), nssUUID, "prepaid-card captcha image"))
        uiButtonValidate->setBackgroundImage(*image);
    // The row is shown even if no image came, which leaves the user a place to ask for another
    // one.
    uiValidateView->hidden = false;
}

void MVeskoOneCardPayViewController::refreshValidateImage(device::UIView&) {
    requestValidateImage();
}

// ---- paying and the answer ----

void MVeskoOneCardPayViewController::startPayVeskoOneCard(device::UIView&) {
    // Inputs that do not pass end the call before the cover goes up and before anything is sent.
    if (!MMobileCardpayViewController::CardInputsGiven(uiTxtCardId->text, uiTxtPassword->text,
                                                       uiTxtValidate->text, bNeedValidateImage))
        return;
    MVeskoUtil::startLoading(view.get());
    MKVCPOrderRequest::Values v = topup::OrderValues(uiTxtValidate->text, nssUUID, bNeedValidateImage);
    // The order's general fields carry the card here: cardTypeId holds the card number and
    // paymentId the password. The cover stays up until getPayInfoSuccess or getPayInfoFailed runs.
    v.cardTypeId = uiTxtCardId->text;
    v.paymentId = uiTxtPassword->text;
    MKVCPOrderRequest::Make()->httpRequestInitEx(v, 1);
}

void MVeskoOneCardPayViewController::getPayInfoSuccess() {
    if (closed_) return;
    MVeskoUtil::stopLoading(view.get());
    if (bNeedValidateImage) requestValidateImage();
    // The service's notices and refusals come as two entries ("msgcode" and "message").
    const std::shared_ptr<MOrderModel> order = State().orderModel;
    // With exactly two entries the message is shown unless it is empty; a reply of three entries,
    // for instance, shows no text here.
    if (order && order->orderData().size() == 2) {
        const std::string message = order->getMessage();
        if (!message.empty()) MyToast::showWithText_bottomOffset(message, kToastBottom);
    }
}

// The typed fields are left as they are, so the user can try again and needs to retype no more
// than a renewed captcha.
void MVeskoOneCardPayViewController::getPayInfoFailed() {
    if (closed_) return;
    MVeskoUtil::stopLoading(view.get());
    MyToast::showWithText_bottomOffset("网络连接错误!", kToastBottom);
    if (bNeedValidateImage) requestValidateImage();
}

// ---- turning, editing and leaving ----

void MVeskoOneCardPayViewController::willAnimateRotationToInterfaceOrientation(
    device::UIInterfaceOrientation o) {
    if (!view) return;
    const double version = device::DeviceFacts::systemVersionNumber();
    const bool landscape = device::IsLandscape(o);
    // The cover is found by its tag and exists only while something is loading; without it this
    // step is skipped. The indicator is centred last because its place depends on the cover's new
    // frame.
    if (device::UIView* cover = view->viewWithTag(MVeskoUtil::kLoadingTag)) {
        if (device::UIWindow* window = device::UIApplication::mainWindow()) {
            device::CGRect frame = window->frame;
            if ((!landscape && version >= 8) || (landscape && version < 8))
                std::swap(frame.width, frame.height);
            cover->frame = frame;
        }
        AutoLayoutUtil::centerViewTo(cover->viewWithTag(MVeskoUtil::kIndicatorTag), cover);
    }
    // A turn changes the view's width, so the content width is set again on phones while the
    // height stays fixed.
    if (device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Phone)
        if (auto* scroll = dynamic_cast<device::UIScrollView*>(view.get()))
            scroll->contentSize = {view->frame.width, kContentHeight};
}

void MVeskoOneCardPayViewController::txtDidEndOnExit(device::UITextField& field) {
    field.resignFirstResponder();
}

bool MVeskoOneCardPayViewController::textFieldShouldReturn(device::UITextField& field) {
    txtDidEndOnExit(field);
    return true;
}

// The shift is relative, so moves add up: one up takes y from 0 to -70 and one down brings it
// back, but two ups in a row give -140 and need two downs.
void MVeskoOneCardPayViewController::Slide(double dy) {
    device::UIView* v = view.get();
    if (!v) return;
    device::UIView::animate(0.3, [v, dy] { v->frame.y += dy; });
}

void MVeskoOneCardPayViewController::slideFrameUp(device::UIView&) {
    Slide(-kSlide);
}

void MVeskoOneCardPayViewController::slideFrameDown(device::UIView&) {
    Slide(kSlide);
}

void MVeskoOneCardPayViewController::touchScrollView() {
    for (device::UITextField* f : {uiTxtCardId.get(), uiTxtPassword.get(), uiTxtValidate.get()})
        f->resignFirstResponder();
}

void MVeskoOneCardPayViewController::backToPayWayWindow(device::UIView&) {
    // Set before the dismissal starts, since the object can outlive it and an order still under
    // way may answer meanwhile.
    closed_ = true;
    dismissViewControllerAnimated(true);
}

// ---- opening ----

std::shared_ptr<MVeskoOneCardPayViewController> PresentVeskoOneCardPay(device::UIViewController& over,
                                                                       const std::string& extra) {
    auto screen = std::make_shared<MVeskoOneCardPayViewController>();
    // Loading the view first makes the outlets available, so a missing layout is noticed before
    // anything is presented.
    screen->loadViewIfNeeded();
    if (!screen->uiTxtCardId) {
        engine::Debug::LogError("store SDK: the prepaid-card screen has no layout; it does not open");
        return nullptr;
    }
    over.presentViewController(screen, true);
    // Any other extra value keeps the placeholders and title that came with the nib.
    if (extra == MVeskoOneCardPayViewController::kBrandedExtra) {
        screen->uiTxtCardId->placeholder = MVeskoOneCardPayViewController::kBrandedCardPlaceholder;
        screen->uiTxtPassword->placeholder = MVeskoOneCardPayViewController::kBrandedPasswordPlaceholder;
        screen->titleNameLabel->text = MVeskoOneCardPayViewController::kBrandedTitle;
    }
    return screen;
}

}  // namespace sdk
