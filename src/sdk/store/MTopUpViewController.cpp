/*
 * Runs a top-up from the card list to the payment result, with one base class for the shared steps
 * and two screens for the payment application and the bank plug-in. The card reply builds the
 * buttons; a tapped card or a typed amount becomes an order in StartPay. The order returns through
 * notifications and the shared MKVCPToolConstants, not as a return value, and getOrderInfoBack
 * shows it. A screen's own load notification then calls its HandOver, which passes the order's
 * payment text on. The result closes the screen and is announced by notification; closed_ makes
 * later callbacks do nothing.
 */
#include "sdk/store/MTopUpViewController.h"

#include <nlohmann/json.hpp>

#include "platform/device/DeviceFacts.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/JsonValues.h"
#include "sdk/store/MKVCPOrderRequest.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/MOrderViewController.h"
#include "sdk/store/StoreScreens.h"
#include "sdk/store/TopUpRequests.h"

namespace sdk {

namespace {

using nlohmann::json;
using namespace json_values;

constexpr const char* kCardBack = "veskopay_icon_back.png";
constexpr const char* kCardChosen = "veskopay_icon_select.png";
// Shared by the scroll content and the order view in landscape, so that the order view covers the
// whole scrollable height.
constexpr double kContentHeight = 568;

MKVCPToolConstants& State() {
    return MKVCPToolConstants::getInstance();
}

bool Pad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

bool Landscape() {
    return device::IsLandscape(device::UIApplication::statusBarOrientation());
}

bool System7() {
    const double v = device::DeviceFacts::systemVersionNumber();
    // True for 7.0 and 7.1, false from 8.0 on.
    return v >= 7 && v < 8;
}

// The main screen's width as the card buttons measure it (the bounds' height on 7.x in landscape,
// where the bounds stay portrait).
double ScreenWidth() {
    const device::CGSize s = device::UIApplication::interfaceSize();
    // On 7.1 in landscape, bounds of 320 x 568 give 568; on 8.0 the width is returned as it is.
    if (System7() && Landscape() && s.width < s.height) return s.height;
    return s.width;
}

using topup::Money;

// Registers the outlets both screens share, once for each concrete class, since a nib names the
// concrete one. The two outlets marked true are those viewDidLoad cannot go on without.
template <class T>
void RegisterScreen(device::NibClass<T>& c) {
    // The members are the base's: name the view kinds, as deduction does not convert them.
    c.template outlet<device::UITextField>("pmoneyTextfile", &T::pmoneyTextfile, true)
        .template outlet<device::UILabel>("uiLablePayValue", &T::uiLablePayValue, true)
        .template outlet<device::UIImageView>("navBackGroundImage", &T::navBackGroundImage)
        .template outlet<device::UIButton>("uiBtnPay", &T::uiBtnPay)
        .action("backToPayWayWindow", &T::backToPayWayWindow);
}

[[maybe_unused]] const bool kTopUpClasses = [] {
    {
        using A = MAliPayClientViewController;
        device::NibClass<A> c("MAliPayClientViewController", "UIViewController");
        RegisterScreen(c);
        c.outlet("gobackButton", &A::gobackButton).action("startAlipayClientPay", &A::startAlipayClientPay);
    }
    {
        using Y = MYinLianPayViewController;
        device::NibClass<Y> c("MYinLianPayViewController", "UIViewController");
        RegisterScreen(c);
        c.outlet("gobackBtn", &Y::gobackBtn).action("startYinLianPay", &Y::startYinLianPay);
    }
    return true;
}();

void Toast(const std::string& text, double bottom) {
    // An order reply may carry no message; an empty toast is not shown.
    if (!text.empty()) MyToast::showWithText_bottomOffset(text, bottom);
}

}  // namespace

// ---- set-up and the card list ----

MTopUpViewController::~MTopUpViewController() {
    // The observers registered in viewDidLoad capture a bare this, so they must be gone before the
    // members are.
    device::NotificationCenter::defaultCenter().removeObserver(this);
    device::RunLoop::CancelPerforms(this);
}

void MTopUpViewController::loadView() {
    if (!LoadViewFromNib(StoreBundle(), kind_.nib))
        engine::Debug::LogError(std::string("store SDK: the top-up screen ") + kind_.nib + " does not load");
}

void MTopUpViewController::viewDidLoad() {
    // When the nib did not load, the screen stays inert: no request, no observers. The methods
    // reached from the buttons and notifications rely on the amount field and the price label
    // being there.
    if (!view || !pmoneyTextfile || !uiLablePayValue) return;
    if (auto* scroll = dynamic_cast<device::UIScrollView*>(view.get())) {
        // The content is as wide as the frame, so the screen scrolls only vertically. The width is
        // recomputed after a rotation in loadingViewChange.
        scroll->contentSize = {scroll->frame.width, kContentHeight};
        scroll->scrollDelegate = this;
    }
    if (auto* back = dynamic_cast<device::UIButton*>(view->viewWithTag(kBackTag))) {
        back->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.tiff"));
        back->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.tiff"),
                       device::kStateHighlighted);
    }
    if (navBackGroundImage)
        navBackGroundImage->image = MVeskoUtil::imagesNamedFromCustomBundle("vesko_nav_bg.tiff");
    // The map goes from a button's tag, written as text, to its card. CardsArrived refills it
    // through cookButtons.
    pAllButtonInfoMap.clear();
    if (auto* account = dynamic_cast<device::UILabel*>(view->viewWithTag(kAccountTag)))
        account->text = State().payAccount.value_or("");
    // The reply comes back through callbacks given to the request, not through the notifications,
    // so it can start before the observers below exist.
    requestCoinBtn();

    auto& center = device::NotificationCenter::defaultCenter();
    center.addObserver(this, MKVCPOrderRequest::kParamBack,
                       [this](const device::Notification&) { getOrderInfoBack(); });
    // The name comes from the concrete screen's constructor, so an order for the bank plug-in does
    // not start the payment application, or the reverse.
    center.addObserver(this, kind_.loadNotification, [this](const device::Notification&) { HandOver(); });
    center.addObserver(this, MKVCPOrderRequest::kRequestFailed,
                       [this](const device::Notification&) { getPayInfoFailed(); });
    center.addObserver(this, device::kStatusBarOrientationDidChange, [this](const device::Notification&) {
        willAnimateRotationToInterfaceOrientation(device::UIApplication::statusBarOrientation());
    });
    pmoneyTextfile->delegate = this;
    // This screen is the delegate of both the amount and the captcha field; the editing callbacks
    // tell them apart by tag.
    pmoneyTextfile->tag = kAmountTag;
    // A tap on the view ends the amount's editing; a field or a control keeps its own taps (the
    // field its focus). The tap reaches the view after a button's action, which may have closed
    // the screen.
    topup::EndTypingOnTap(*this, &MTopUpViewController::touchScrollView);
}

// Asks for the cards of the current game and platform, both read from the shared state. The
// spinner started here is stopped by CardsArrived or by the failure callback. With no game id and
// platform 200, the path ends in "/query//200".
void MTopUpViewController::requestCoinBtn() {
    MVeskoUtil::startLoading(view.get());
    httpFlag = kCardListFlag;
    const MKVCPToolConstants& s = State();
    topup::GetWhileOpen(
        *this,
        StoreSettings::topUpService() + "/m/ajax/cards/query/" + s.payGameId.value_or("") + "/" +
            std::to_string(s.currPlateId),
        &MTopUpViewController::CardsArrived, [](MTopUpViewController& screen, device::FormRequest& reply) {
            engine::Debug::Log("store SDK: the card list request failed: " + reply.error());
            MVeskoUtil::stopLoading(screen.view.get());
            MyToast::showWithText_bottomOffset("网络连接超时!", 20);
        });
}

void MTopUpViewController::CardsArrived(device::FormRequest& request) {
    // Stopped before the first return, so that a refused or unreadable reply does not leave the
    // screen covered.
    MVeskoUtil::stopLoading(view.get());
    const json doc = json::parse(request.responseString(), nullptr, false);
    if (httpFlag != kCardListFlag) return;
    // Any code but 1 is a refusal: the reply's message is shown and no buttons are built.
    if (IntOf(NumberOf(Member(doc, "code"))) != 1) {
        MyToast::showWithText(TextOf(Member(doc, "message")));
        return;
    }
    // Works on a copy, because the unit card is taken out below. A missing array counts as no
    // cards, and the rest of the set-up still runs.
    json cards = json::array();
    if (const json* list = Member(doc, "cards"); list && list->is_array())
        cards = *list;
    else
        engine::Debug::LogWarning("store SDK: the card list's \"cards\" is no array; no cards shown");
    // A leading card with MONEY 1 is the unit that typed amounts are counted in, and it gets no
    // button. Cards of 1, 10 and 50 give firstObject the 1 and leave buttons for 10 and 50. Only
    // the first card is examined, so the unit card counts only in that place.
    if (!cards.empty() && IntOf(NumberOf(Member(cards.front(), "MONEY"))) == 1) {
        firstObject = MButtonDataObject::initWithDictionary(cards.front());
        cards.erase(cards.begin());
    }
    if (auto* alipay = dynamic_cast<MAliPayClientViewController*>(this)) {
        // Emptied first, so that another card reply replaces the list and does not add to it.
        alipay->MAbuttondata.clear();
        for (const json& card : cards)
            alipay->MAbuttondata.push_back(MButtonDataObject::initWithDictionary(card));
    }
    builder_ = std::make_shared<MDynamicButtonViewController>();
    // Centres a block 340 wide: a screen width of 568 gives x 114, and 320 gives -10. The y is the
    // concrete screen's own, 172 or 192.
    builder_->initiPhoneBackgroundLabelPosition(static_cast<float>((ScreenWidth() - 340) * 0.5),
                                                static_cast<float>(kind_.phoneButtonY), 10, 280);
    builder_->initiPadBackgroundLabelPosition(105, 250, 10, 10);
    builder_->cookButtons(cards, pAllButtonInfoMap, *this);
    // Read only after cookButtons has run, and before the builder may be released below.
    fPayMoney = builder_->fPayMoney;
    uiLablePayValue->text = Money(fPayMoney);
    // With no button to tap, the unit card becomes the choice, so StartPay still has a product and
    // a payment id to send.
    if (pAllButtonInfoMap.empty()) clickObject = firstObject;
    isNeed = MVeskoUtil::isShowCode();
    // Comes after the buttons, because the captcha row is placed by the height of the card area.
    if (isNeed) getYanzhengMaQuest();
    adjustPayView();
    // The bank-card screen keeps no builder once the buttons stand.
    if (kind_.platformId == MYinLianPayViewController::kPlatformId) builder_.reset();
}

// ---- choosing ----

void MTopUpViewController::chooseVeskoCoin(device::UIButton& button) {
    // The amount field ends its editing before the chosen price shows, so that the end of the
    // editing (which shows the typed amount) cannot overwrite it.
    pmoneyTextfile->text.clear();
    pmoneyTextfile->resignFirstResponder();
    auto it = pAllButtonInfoMap.find(std::to_string(button.tag));
    // A tag without a card clears the choice and sets the price to 0, so an earlier card is not
    // ordered by mistake.
    clickObject = it == pAllButtonInfoMap.end() ? nullptr : it->second;
    fPayMoney = clickObject ? clickObject->price : 0.0f;
    uiLablePayValue->text = Money(fPayMoney);
    auto back = MVeskoUtil::imagesNamedFromCustomBundle(kCardBack);
    // Resets every card button, the tapped one included, so the chosen picture must be set after
    // the loop. The map test leaves the other buttons, such as back and pay, as they are.
    for (const auto& sub : view->subviews()) {
        auto* b = dynamic_cast<device::UIButton*>(sub.get());
        if (b && pAllButtonInfoMap.count(std::to_string(b->tag))) b->setBackgroundImage(back);
    }
    button.setBackgroundImage(MVeskoUtil::imagesNamedFromCustomBundle(kCardChosen));
}

// Builds the captcha row with a fresh id. It runs when the card list is in and a code is needed,
// when the picture is tapped, and when an order is refused. m_field, m_payUUID and captchaRow_
// then refer to the newest row, which is the one StartPay reads.
void MTopUpViewController::getYanzhengMaQuest() {
    const double width = ScreenWidth();
    auto row = std::make_shared<device::UIView>(device::CGRect{0, 100, width, 60});
    view->addSubview(row);
    device::UIView* cards = view->viewWithTag(kCardAreaTag);
    const double below = cards ? cards->frame.height : 0;
    // The offset grows with the card area: a height of 120 gives 270 on a phone and 520 on a pad.
    // Without a card area it is 150 or 400.
    AutoLayoutUtil::autoLayoutTopView(row.get(), static_cast<int>(below + (Pad() ? 400 : 150)), cards);
    const std::string uuid = CMVeskoUtil::getUniqueStrByUUID();
    m_field = std::make_shared<device::UITextField>(Pad() ? device::CGRect{100, 0, 400, 60}
                                                          : device::CGRect{20, 0, 200, 30});
    if (Pad()) m_field->font = device::UIFont::fontWithName("Arial", 34);
    m_field->tag = kCaptchaTag;
    m_field->returnKeyType = device::UITextField::ReturnKey::Done;
    m_field->delegate = this;
    m_field->backgroundColor = "white";
    auto image = std::make_shared<device::UIButton>(Pad() ? device::CGRect{540, 0, 120, 60}
                                                          : device::CGRect{230, 0, 70, 30});
    image->addTarget(
        this, [this](device::UIControl&) { getYanzhengMaQuest(); }, device::kTouchUpInside);
    // When no picture arrives, the button stays blank but can still be tapped for another try.
    if (auto captcha = topup::CaptchaImage(StoreSettings::topUpService(), uuid, "captcha image"))
        image->setImage(*captcha);
    row->addSubview(m_field);
    row->addSubview(image);
    // Must be the id the picture was requested with, since the order sends it together with the
    // typed code.
    m_payUUID = uuid;
    captchaRow_ = row;
}

// ---- paying ----

bool MTopUpViewController::AmountTyped() const {
    const std::string& t = pmoneyTextfile->text;
    // An empty field or a single space means that a card was chosen. StartPay and getOrderInfoBack
    // both ask here, so the order and its display follow the same choice.
    return !(t.empty() || t == " ");
}

void MTopUpViewController::StartPay() {
    // Ending the edit runs textFieldDidEndEditing, which may rewrite the price label. An amount
    // field left empty while in use therefore turns the label into "0.00" and is refused below.
    pmoneyTextfile->resignFirstResponder();
    if (!pmoneyTextfile->text.empty()) uiLablePayValue->text = pmoneyTextfile->text + ".00";
    // The check compares the label's text: a typed "0" becomes "0.00" and stops here, before the
    // spinner starts.
    if (uiLablePayValue->text == "0.00") {
        MyToast::showWithText_bottomOffset("请输入充值金额!", 10);
        return;
    }
    // In landscape the order view is laid at the top of the content, which a scrolled screen would
    // hide.
    if (auto* scroll = dynamic_cast<device::UIScrollView*>(view.get())) scroll->setContentOffset({0, 0});
    MVeskoUtil::startLoading(view.get());
    // The field exists only once a captcha row was built; until then m_yzNo keeps its former
    // value.
    if (m_field) {
        m_field->resignFirstResponder();
        m_yzNo = m_field->text;
    }
    const bool typed = AmountTyped();
    MKVCPOrderRequest::Values v = topup::OrderValues(m_yzNo, m_payUUID, isNeed);
    // A typed amount orders that many units of the unit card: "30" sends amount "30" with
    // firstObject's tag. A chosen card is ordered once, under its own name and tag. A missing card
    // gives type id "0".
    if (typed) {
        v.productName = kUnitProduct;
        v.cardTypeId = std::to_string(firstObject ? firstObject->tag : 0);
        v.amount = pmoneyTextfile->text;
    } else {
        v.productName = clickObject ? clickObject->cardName : std::string();
        v.cardTypeId = std::to_string(clickObject ? clickObject->tag : 0);
        v.amount = "1";
    }
    // Taken from the chosen card in both cases, and empty when there is none.
    v.paymentId = clickObject ? clickObject->platId : std::string();
    // The answer arrives as kParamBack or kRequestFailed; their handlers stop the spinner.
    MKVCPOrderRequest::Make()->httpRequestInit(v);
}

void MTopUpViewController::getOrderInfoBack() {
    MVeskoUtil::stopLoading(view.get());
    // A local owner keeps this order valid even if the shared state is given another one
    // meanwhile.
    const std::shared_ptr<MOrderModel> order = State().orderModel;
    if (!order) {
        MyToast::showWithText("订单生成失败!");
        return;
    }
    if (order->getMsgCode() != 1) {
        Toast(order->getMessage(), 20);
        // A refused order gets a new captcha, so the next try goes out with a new id.
        getYanzhengMaQuest();
        return;
    }
    orderView = MOrderViewController::initWithNibName();
    orderView->loadViewIfNeeded();
    if (!orderView->view) return;
    view->addSubview(orderView->view);
    // Portrait keeps the nib's own frame; loadingViewChange applies this same one after a turn to
    // landscape.
    if (Landscape()) orderView->view->frame = {0, 0, view->frame.width, kContentHeight};
    // For a typed amount the texts are written from the field: "30" reads as 30 units and "30.00
    // 元" to pay. For a card, the order view's own texts stand.
    if (AmountTyped() && orderView->product) {
        const std::string amount = pmoneyTextfile->text;
        orderView->product->text = std::string(kUnitProduct) + amount + "元";
        orderView->payMoney->text = amount + " 米诺币";
        orderView->needPayMoney->text = amount + ".00 元";
    }
}

void MTopUpViewController::getPayInfoFailed() {
    MVeskoUtil::stopLoading(view.get());
    MyToast::showWithText_bottomOffset("网络连接错误!", 20);
}

void MTopUpViewController::DropOrderView() {
    // The view is told to go back while the member still owns it; with no order view this does
    // nothing.
    if (orderView) orderView->goBackTo();
    orderView.reset();
}

void MTopUpViewController::StopObserving() {
    // Removes all of the screen's observers at once, the rotation one included.
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void MTopUpViewController::backToPayWayWindow(device::UIView&) {
    // Set before the dismissal, so that an order or a payment result arriving during or after it
    // is ignored.
    closed_ = true;
    // Inside a navigation controller the whole stack goes, including a bank plug-in pushed onto
    // it.
    if (device::UINavigationController* nav = navigationController())
        nav->dismissViewControllerAnimated(true);
    else
        dismissViewControllerAnimated(true);
}

// ---- editing, touches and rotation ----

bool MTopUpViewController::textFieldShouldReturn(device::UITextField& field) {
    field.resignFirstResponder();
    return true;
}

void MTopUpViewController::textFieldDidBeginEditing(device::UITextField& field) {
    if (field.tag == kCaptchaTag) {
        // Moves the view up while the code is typed; textFieldDidEndEditing puts it back to 0.
        device::UIView::animate(0.25, [this] { view->frame.y = -130; });
    } else if (field.tag == kAmountTag) {
        // A typed amount replaces the card, so no button stays marked. clickObject is kept,
        // because StartPay still takes the payment id from it.
        auto back = MVeskoUtil::imagesNamedFromCustomBundle(kCardBack);
        for (const auto& sub : view->subviews()) {
            auto* b = dynamic_cast<device::UIButton*>(sub.get());
            if (b && pAllButtonInfoMap.count(std::to_string(b->tag))) b->setBackgroundImage(back);
        }
    }
}

void MTopUpViewController::textFieldDidEndEditing(device::UITextField& field) {
    if (field.tag == kCaptchaTag) {
        device::UIView::animate(0.25, [this] { view->frame.y = 0; });
    } else if (field.tag == kAmountTag) {
        // An empty field shows "0.00", the very text StartPay refuses; "50" shows as "50.00".
        uiLablePayValue->text = field.text.empty() ? "0.00" : field.text + ".00";
    }
}

void MTopUpViewController::touchScrollView() {
    pmoneyTextfile->resignFirstResponder();
}

void MTopUpViewController::touchesBegan() {
    pmoneyTextfile->resignFirstResponder();
    if (m_field) m_field->resignFirstResponder();
}

void MTopUpViewController::adjustPayView() {
    if (device::UIView* v = view->viewWithTag(kClearTag)) v->backgroundColor = "clear";
}

void MTopUpViewController::willAnimateRotationToInterfaceOrientation(device::UIInterfaceOrientation o) {
    // Both upright positions count as portrait; any other value is treated as landscape.
    loadingViewChange(o == device::UIInterfaceOrientation::Portrait ||
                      o == device::UIInterfaceOrientation::PortraitUpsideDown);
}

void MTopUpViewController::loadingViewChange(bool portrait) {
    if (!view) return;
    if (auto* scroll = dynamic_cast<device::UIScrollView*>(view.get()))
        scroll->contentSize = {scroll->frame.width, kContentHeight};
    // Only a turn to landscape resizes the order view.
    if (!portrait && orderView && orderView->view)
        orderView->view->frame = {0, 0, view->frame.width, kContentHeight};
    device::UIWindow* window = device::UIApplication::mainWindow();
    if (device::UIView* cover = view->viewWithTag(MVeskoUtil::kLoadingTag); cover && window) {
        // The cover is resized first, because the spinner is centred by its new size: a cover 568
        // wide and a spinner 40 wide give x 264.
        cover->frame = window->frame;
        if (device::UIView* spin = cover->viewWithTag(MVeskoUtil::kIndicatorTag)) {
            spin->frame.x = (cover->frame.width - spin->frame.width) / 2;
            spin->frame.y = (cover->frame.height - spin->frame.height) / 2;
        }
    }
}

void MTopUpViewController::keyboardWillShow() {
    // Sets a fixed position and not a step, so repeated calls do not move the view further.
    device::UIView::animate(0.25, [this] { view->frame = {0, -35, view->frame.width, view->frame.height}; });
}

void MTopUpViewController::keyboardWillHide() {
    device::UIView::animate(0.25, [this] { view->frame = {0, 0, view->frame.width, view->frame.height}; });
}

// ---- the payment application's screen ----

MAliPayClientViewController::MAliPayClientViewController()
    : MTopUpViewController({kNib, kPlatformId, "MESSAGE_LOAD_ALIPAYCLIENT_VIEW", 172}) {}

void MAliPayClientViewController::startAlipayClientPay(device::UIView&) {
    StartPay();
}

void MAliPayClientViewController::HandOver() {
    // The load notification can still arrive after the screen was closed, as the observers may
    // live until the destructor.
    if (closed_) return;
    const std::shared_ptr<MOrderModel> order = State().orderModel;
    // Without an order the text is empty, and the payment call is still made.
    const std::string text = order ? order->getPaymentParamsSource() : std::string();
    const std::string appid =
        State().userInfo && State().userInfo->appid ? *State().userInfo->appid : std::string();
    // The user may leave this screen while the payment application is open; the weak reference
    // then drops the result and does not keep the screen alive.
    std::weak_ptr<device::UIViewController> self = weak_from_this();
    device::AlipaySDK::defaultService().payOrder(
        text, kSchemePrefix + appid, [self](const device::AlipaySDK::Result& r) {
            if (auto screen = std::dynamic_pointer_cast<MAliPayClientViewController>(self.lock()))
                screen->PayResult(r);
        });
}

// Status "9000" is a completed payment and "6001" a cancelled one; both close the screen. Any
// other status shows at most the memo and leaves the screen open and observing, so the user can
// pay again.
void MAliPayClientViewController::PayResult(const device::AlipaySDK::Result& result) {
    if (closed_) return;
    std::string status, memo;
    for (const auto& [k, v] : result) {
        if (k == "resultStatus")
            status = v;
        else if (k == "memo")
            memo = v;
    }
    auto keep = shared_from_this();  // the dismissal may drop the last other owner
    if (status == "9000") {
        MyToast::showWithText("支付成功");
        DropOrderView();
        // The argument only satisfies the button-action signature; backToPayWayWindow does not use
        // it.
        backToPayWayWindow(*view);
        device::NotificationCenter::defaultCenter().post(kSucceed, std::string());
        device::NotificationCenter::defaultCenter().post(kCloseList, std::string());
        // Comes after the posts, while keep still holds the screen.
        StopObserving();
        return;
    }
    // Runs for a cancelled payment too, ahead of the cancel text below.
    if (!memo.empty()) MyToast::showWithText(memo);
    if (status != "6001") return;
    device::NotificationCenter::defaultCenter().post(kFail, std::string());
    StopObserving();
    MyToast::showWithText("订单取消,请重新支付");
    DropOrderView();
    backToPayWayWindow(*view);
}

// ---- the bank-card screen ----

MYinLianPayViewController::MYinLianPayViewController()
    : MTopUpViewController({kNib, kPlatformId, "MESSAGE_LOAD_YINLIAN_VIEW", 192}) {}

void MYinLianPayViewController::viewDidLoad() {
    if (view) {
        const device::CGSize size = device::UIApplication::interfaceSize();
        // The frame is set before the base set-up, which takes the scroll content's width from it.
        // In the reverse order the content would keep the nib's width.
        view->frame = {0, 0, size.width, size.height};
        AutoLayoutUtil::setUIview_H(view->viewWithTag(2014), 1);
    }
    MTopUpViewController::viewDidLoad();
}

void MYinLianPayViewController::startYinLianPay(device::UIView&) {
    StartPay();
}

void MYinLianPayViewController::HandOver() {
    if (closed_) return;
    const std::shared_ptr<MOrderModel> order = State().orderModel;
    std::string text;
    // No order and an order without parameters end the same way: the text stays empty and the
    // plug-in is still created.
    if (auto params = order ? order->getPaymentParamsDic() : std::nullopt) {
        auto it = params->find("unionMobilePayImprestSubmit");
        if (it != params->end()) text = it->second;
    }
    // The plug-in holds its delegate weakly, so it cannot keep this screen alive; the result comes
    // back through returnWithResult.
    auto self = std::dynamic_pointer_cast<MYinLianPayViewController>(shared_from_this());
    auto plugin = device::LTInterface::getHomeViewControllerWithType(
        0, text, std::weak_ptr<device::LTInterfaceDelegate>(self));
    // The plug-in is shown by pushing it, so this screen must sit in a navigation controller;
    // otherwise only a log line is left.
    if (device::UINavigationController* nav = navigationController())
        nav->pushViewController(plugin, false);
    else
        engine::Debug::LogWarning(
            "store SDK: the bank-card screen has no navigation controller for the plug-in");
}

void MYinLianPayViewController::returnWithResult(const std::string& xml) {
    if (closed_) return;
    praseXML(xml);
}

void MYinLianPayViewController::praseXML(const std::string& xml) {
    // The parser's callbacks build the record in these members, so nothing of an earlier result
    // may remain.
    rootDic.reset();
    currentElement.reset();
    currentValue.clear();
    device::NSXMLParser parser(xml);
    parser.delegate = this;
    if (!parser.parse()) {
        // A text that does not parse holds no record: read as a result without one.
        engine::Debug::Log("store SDK: the bank plug-in's result does not parse");
        // Drops what was read before the error, so a cut-off text that already held respCode
        // "0000" does not count as paid.
        rootDic.reset();
        parserDidEndDocument();
    }
}

void MYinLianPayViewController::didStartElement(const std::string& name,
                                                const std::vector<std::pair<std::string, std::string>>&) {
    // A name in keyElements opens a new, empty record and discards one already begun, so the last
    // record counts. A name in rootElements opens a field of that record.
    for (const std::string& key : keyElements)
        if (name == key) rootDic.emplace();
    for (const std::string& root : rootElements)
        if (name == root) {
            currentElement = name;
            currentValue.clear();
        }
}

void MYinLianPayViewController::foundCharacters(const std::string& text) {
    // Text outside a known field, such as the line breaks between elements, is ignored.
    if (!currentElement) return;
    currentValue = text;
    if (rootDic) (*rootDic)[*currentElement] = text;
}

void MYinLianPayViewController::didEndElement(const std::string&) {
    if (!currentElement) return;
    // Stores the value again at the end, so an element without text still gets an entry, an empty
    // one. Any closing tag ends the open field, whatever its name.
    if (rootDic) (*rootDic)[*currentElement] = currentValue;
    currentElement.reset();
    currentValue.clear();
}

void MYinLianPayViewController::parserDidEndDocument() {
    // No record at all is shown as a cancelled payment, and the screen stays open.
    if (!rootDic) {
        MyToast::showWithText("支付取消");
        return;
    }
    const auto code = rootDic->find("respCode");
    // Only "0000" counts as paid. Another code, or none, shows respDesc if there is one and leaves
    // the screen open for another try.
    if (code != rootDic->end() && code->second == "0000") {
        // Closing may release the last other owner, and the posts below still run inside this
        // object.
        auto keep = shared_from_this();
        DropOrderView();
        backToPayWayWindow(*view);
        device::NotificationCenter::defaultCenter().post(kCloseList, std::string());
        device::NotificationCenter::defaultCenter().post(kSucceed, std::string());
        return;
    }
    const auto desc = rootDic->find("respDesc");
    if (desc != rootDic->end()) MyToast::showWithText(desc->second);
}

}  // namespace sdk
