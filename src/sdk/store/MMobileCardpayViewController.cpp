/*
 * Loads the card list once, has a builder turn it into amount buttons, and orders the chosen
 * amount with the typed card number and password. pAllButtonInfoMap ties button tags to card
 * values, and curChooseButton is the entry that paying uses; while it is null no order is sent.
 * The order's outcome is announced by a notification and read from the shared orderModel. Leaving
 * sets closed_, after which the list and order callbacks return at once.
 */
#include "sdk/store/MMobileCardpayViewController.h"

#include <nlohmann/json.hpp>

#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/store/JsonValues.h"
#include "sdk/store/MKVCPOrderRequest.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/StoreScreens.h"
#include "sdk/store/TopUpRequests.h"

namespace sdk {

namespace {

using nlohmann::json;
using namespace json_values;
using Screen = MMobileCardpayViewController;

constexpr double kToastBottom = 20;

// Run for its side effect, like the SMS screen's registration. The strings are the nib's own
// names, so their spelling and case, as in "uitxtValidate", have to stay.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>("MMobileCardpayViewController", "UIViewController")
         .outlet("uiTxtCardId", &Screen::uiTxtCardId, true)
         .outlet("uiTxtPassword", &Screen::uiTxtPassword, true)
         .outlet("uitxtValidate", &Screen::uitxtValidate, true)
         .outlet("uiButtonValidate", &Screen::uiButtonValidate, true)
         .outlet("uiBtnPay", &Screen::uiBtnPay, true)
         .outlet("uiLablePayValue", &Screen::uiLablePayValue, true)
         .outlet("uiCommonInfoView", &Screen::uiCommonInfoView, true)
         .outlet("uiShowRMBView", &Screen::uiShowRMBView, true)
         .outlet("uiIdAndPasswordView", &Screen::uiIdAndPasswordView, true)
         .outlet("uiValidateView", &Screen::uiValidateView, true)
         .outlet("uiLabelNeed", &Screen::uiLabelNeed)
         .outlet("uiLableUnit", &Screen::uiLableUnit)
         .outlet("uiLabelAccountDiscription", &Screen::uiLabelAccountDiscription)
         .outlet("uiLabelAccount", &Screen::uiLabelAccount)
         .outlet("uiLabelAccountBackground", &Screen::uiLabelAccountBackground)
         .outlet("uiLabelCardPayDetail", &Screen::uiLabelCardPayDetail)
         .outlet("uiLabelCardpayDetailTitle", &Screen::uiLabelCardpayDetailTitle)
         .outlet("uiLabelCardpayDetailContent", &Screen::uiLabelCardpayDetailContent)
         .action("startMobileCardPay", &Screen::startMobileCardPay)
         .action("uiRefreshValidateImage", &Screen::uiRefreshValidateImage)
         .action("backToPayWayWindow", &Screen::backToPayWayWindow)
         .action("slideFrameUp", &Screen::slideFrameUp)
         .action("slideFrameDown", &Screen::slideFrameDown),
     true);

MKVCPToolConstants& State() {
    return MKVCPToolConstants::getInstance();
}

bool Pad() {
    // Only the pad idiom selects the pad nib and spacing; any other idiom gets the phone's.
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

using topup::Money;

void Toast(const std::string& text) {
    // The order's message may be empty, and then no blank toast appears.
    if (!text.empty()) MyToast::showWithText_bottomOffset(text, kToastBottom);
}

}  // namespace

bool MMobileCardpayViewController::CardInputsGiven(const std::string& cardNo, const std::string& password,
                                                   const std::string& captcha, bool captchaNeeded) {
    // Only the first gap is reported, in the order number, password, captcha. With both password
    // and captcha empty the toast names the password. An empty captcha passes when none is needed.
    const char* missing = nullptr;
    if (cardNo.empty())
        missing = "请填写充值卡号!";
    else if (password.empty())
        missing = "请填写密码!";
    else if (captchaNeeded && captcha.empty())
        missing = "请填写验证码!";
    if (!missing) return true;
    MyToast::showWithText_bottomOffset(missing, kToastBottom);
    return false;
}

MMobileCardpayViewController::~MMobileCardpayViewController() {
    // The observers' lambdas hold a plain this and must not outlive the screen.
    device::NotificationCenter::defaultCenter().removeObserver(this);
    // The view stands over the list's superview: it goes with the screen its buttons call.
    if (view) view->removeFromSuperview();
}

void MMobileCardpayViewController::loadView() {
    const char* nib = Pad() ? kPadNib : kPhoneNib;
    if (!LoadViewFromNib(StoreBundle(), nib))
        engine::Debug::LogError(std::string("store SDK: the phone-card screen ") + nib + " does not load");
}

// ---- set-up and the card list ----

void MMobileCardpayViewController::viewDidLoad() {
    // Nothing is observed or requested when the nib did not load.
    if (!view || !uiTxtCardId) return;
    if (auto* back = dynamic_cast<device::UIButton*>(view->viewWithTag(kBackTag))) {
        back->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.png"));
        back->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_down.png"),
                       device::kStateHighlighted);
    }
    pAllButtonInfoMap.clear();
    if (auto* account = dynamic_cast<device::UILabel*>(view->viewWithTag(kAccountTag)))
        account->text = State().payAccount.value_or("");
    for (device::UITextField* f : {uiTxtCardId.get(), uiTxtPassword.get(), uitxtValidate.get()})
        f->delegate = this;
    auto& center = device::NotificationCenter::defaultCenter();
    // MMessageViewController observes these names too, so this handler has to cope with being
    // called for an order that another screen sent.
    center.addObserver(this, MKVCPOrderRequest::kParamBack,
                       [this](const device::Notification&) { getPayInfoSuccess(); });
    center.addObserver(this, MKVCPOrderRequest::kRequestFailed,
                       [this](const device::Notification&) { getPayInfoFailed(); });
    // A touch on the view (not on a field or a control) ends the typing of number and password.
    topup::EndTypingOnTap(*this, &Screen::touchesBegan);

    MVeskoUtil::startLoading(view.get());
    httpFlag = kCardListFlag;
    topup::GetWhileOpen(*this,
                        StoreSettings::topUpService() + "/m/ajax/cards/query/" + State().payGameId.value_or("") +
                            "/" + std::to_string(kPlatformId),
                        &Screen::requestFinished, &Screen::requestFailed);
}

void MMobileCardpayViewController::requestFinished(device::FormRequest& request) {
    // Comes first because everything below works on a view that the user has already left once
    // closed_ is set.
    if (closed_) return;
    // This one flag decides whether the captcha is shown, whether its text is demanded and how the
    // order is filled, so it is settled before the captcha view is revealed.
    bNeedValidateImage = MVeskoUtil::isShowCode();
    if (bNeedValidateImage) requestValidateImage();
    MVeskoUtil::stopLoading(view.get());
    // The panels appear whether or not the list is accepted; a refused list is dealt with by
    // disabling the pay button below.
    uiCommonInfoView->hidden = false;
    uiShowRMBView->hidden = false;
    uiIdAndPasswordView->hidden = false;
    if (bNeedValidateImage) uiValidateView->hidden = false;
    if (httpFlag != kCardListFlag) return;
    const json doc = json::parse(request.responseString(), nullptr, false);
    if (IntOf(NumberOf(Member(doc, "code"))) != 1) {
        MyToast::showWithText(TextOf(Member(doc, "message")));
    } else {
        // Starts as an empty array, so the builder gets an array even when "cards" is missing or
        // has another type.
        json cards = json::array();
        if (const json* list = Member(doc, "cards"); list && list->is_array())
            cards = *list;
        else
            engine::Debug::LogWarning(
                "store SDK: the phone-card list's \"cards\" is no array; no values shown");
        // The builder lives only for this block. What has to last goes into the map and onto this
        // screen, and its price is copied out before it is destroyed.
        MDynamicButtonViewController builder;
        builder.initiPhoneBackgroundLabelPosition(20, 172, 10, 280);
        builder.initiPadBackgroundLabelPosition(105, 270, 10, 10);
        builder.cookButtons(cards, pAllButtonInfoMap, *this);
        fPayMoney = builder.fPayMoney;
        uiLablePayValue->text = Money(fPayMoney);
    }
    // Without a value there is nothing to order (a refused list offers none either).
    if (pAllButtonInfoMap.empty()) uiBtnPay->enabled = false;
    // Has to follow the builder, because the rows below are placed by the position and height of
    // the card area.
    adjustPayView();
}

void MMobileCardpayViewController::requestFailed(device::FormRequest& request) {
    if (closed_) return;
    engine::Debug::Log("store SDK: the phone-card list request failed: " + request.error());
    // The panels are not revealed on this path, and the request is not repeated.
    MVeskoUtil::stopLoading(view.get());
    MyToast::showWithText_bottomOffset("网络连接超时!", kToastBottom);
}

void MMobileCardpayViewController::adjustPayView() {
    const int gap = Pad() ? 20 : 40;
    device::UIView* cards = view->viewWithTag(kCardAreaTag);
    device::UIView* price = view->viewWithTag(kPriceTag);
    device::UIView* fields = view->viewWithTag(kFieldsTag);
    device::UIView* pay = view->viewWithTag(kPayTag);
    // Works from top to bottom, since each step reads the frame the previous one set. On a phone,
    // a card area at y 172 with height 100 gives 172 + 100 + 40 = 312 for the price row.
    AutoLayoutUtil::autoLayoutTopView(
        price,
        static_cast<int>(AutoLayoutUtil::getUIview_Y(cards) + AutoLayoutUtil::getUIview_H(cards) + gap),
        cards);
    // Half the gap is used here: 20 on a phone, 10 on a pad. The pay row then follows the fields
    // with no gap.
    AutoLayoutUtil::autoLayoutTopView(fields,
                                      static_cast<int>(AutoLayoutUtil::getUIview_Y(price) +
                                                       AutoLayoutUtil::getUIview_H(price) + gap / 2.0f),
                                      price);
    AutoLayoutUtil::autoLayoutTopView(
        pay, static_cast<int>(AutoLayoutUtil::getUIview_Y(fields) + AutoLayoutUtil::getUIview_H(fields)),
        fields);
}

// ---- choosing and the captcha ----

void MMobileCardpayViewController::chooseVeskoCoin(device::UIButton& button) {
    auto it = pAllButtonInfoMap.find(std::to_string(button.tag));
    // A tag without an entry clears the choice and sets the price to 0, after which
    // startMobileCardPay sends nothing.
    curChooseButton = it == pAllButtonInfoMap.end() ? nullptr : it->second;
    fPayMoney = curChooseButton ? curChooseButton->price : 0.0f;
    uiLablePayValue->text = Money(fPayMoney);
    for (const auto& sub : view->subviews()) {
        auto* b = dynamic_cast<device::UIButton*>(sub.get());
        // The view also holds buttons that are no amounts, such as back and pay, so only those
        // whose tag is in the map are reset.
        if (b && pAllButtonInfoMap.count(std::to_string(b->tag))) b->backgroundColor = view->backgroundColor;
    }
    // Has to come after the loop, which would otherwise reset the touched button as well.
    button.backgroundColor = "green";
}

void MMobileCardpayViewController::requestValidateImage() {
    // The id is stored because the order sends it along with the typed text; a new image therefore
    // always comes with a new id.
    nssUUID = CMVeskoUtil::getUniqueStrByUUID();
    if (auto image = topup::CaptchaImage(StoreSettings::topUpService(), nssUUID, "phone-card captcha image"))
        uiButtonValidate->setBackgroundImage(*image);
}

void MMobileCardpayViewController::uiRefreshValidateImage(device::UIView&) {
    requestValidateImage();
}

// ---- paying and the answer ----

void MMobileCardpayViewController::startMobileCardPay(device::UIView&) {
    // The inputs are checked before the spinner starts, so a refused attempt has nothing to stop.
    if (!CardInputsGiven(uiTxtCardId->text, uiTxtPassword->text, uitxtValidate->text, bNeedValidateImage))
        return;
    if (!curChooseButton) return;  // pay is disabled without a value
    MVeskoUtil::startLoading(view.get());
    MKVCPOrderRequest::Values v = topup::OrderValues(uitxtValidate->text, nssUUID, bNeedValidateImage);
    // OrderValues covers the captcha part; these three fields come from the chosen card. The typed
    // number and password are passed separately below.
    v.productName = curChooseButton->cardName;
    v.cardTypeId = std::to_string(curChooseButton->tag);
    v.paymentId = curChooseButton->platId;
    MKVCPOrderRequest::Make()->httpRequestInitMobilePay(v, uiTxtCardId->text, uiTxtPassword->text, 2);
}

void MMobileCardpayViewController::getPayInfoSuccess() {
    if (closed_) return;
    MVeskoUtil::stopLoading(view.get());
    // Done before the outcome is looked at, so the captcha is renewed on the early return too.
    if (bNeedValidateImage) requestValidateImage();
    const std::shared_ptr<MOrderModel> order = State().orderModel;
    if (!order) {
        MyToast::showWithText_bottomOffset("订单生成失败!", kToastBottom);
        return;
    }
    const int c = order->getMsgCode();
    int p = -1;  // the card payment's own code; a "paymentParams" that is no object counts as none
    if (const json* params = Member(order->orderData(), "paymentParams"); params && params->is_object())
        p = IntOf(NumberOf(Member(*params, "msgcode")));
    // The order's message is shown when the order itself was refused, or when it was accepted and
    // the card payment gave 200. With c = 1 and no "paymentParams", p stays -1 and the failure
    // text ends in "-1".
    if (c != 1 || p == 200)
        Toast(order->getMessage());
    else
        Toast(kPayFailedFormat + std::to_string(p));
}

void MMobileCardpayViewController::getPayInfoFailed() {
    if (closed_) return;
    MVeskoUtil::stopLoading(view.get());
    MyToast::showWithText_bottomOffset("网络连接错误!", kToastBottom);
    // A failed order also gets a new captcha, as an answered one does.
    if (bNeedValidateImage) requestValidateImage();
}

// ---- editing and leaving ----

void MMobileCardpayViewController::slideFrame(bool up) {
    device::UIView* v = view.get();
    if (!v) return;
    // The move is relative to the current frame, so each slide up has to be matched by one slide
    // down to bring the view back.
    const double dy = up ? -kSlide : kSlide;
    device::UIView::animate(0.3, [v, dy] { v->frame.y += dy; });
}

void MMobileCardpayViewController::txtDidEndOnExit(device::UITextField& field) {
    field.resignFirstResponder();
}

bool MMobileCardpayViewController::textFieldShouldReturn(device::UITextField& field) {
    txtDidEndOnExit(field);
    return true;
}

void MMobileCardpayViewController::touchesBegan() {
    uiTxtCardId->resignFirstResponder();
    uiTxtPassword->resignFirstResponder();
}

void MMobileCardpayViewController::backToPayWayWindow(device::UIView&) {
    // Set before the view goes, so that a list or order answer arriving later finds it and does
    // nothing.
    closed_ = true;
    // Keeps the screen alive to the end of this method, even if taking the view off releases its
    // last other owner.
    auto keep = shared_from_this();
    MVeskoUtil::stopLoading(view.get());
    view->removeFromSuperview();
}

}  // namespace sdk
