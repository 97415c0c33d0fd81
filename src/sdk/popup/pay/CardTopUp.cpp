#include "sdk/popup/pay/CardTopUp.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/pay/KVCPOrderRequest.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/MyToast.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;
using device::CGRect;

bool Pad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

// A number, or a text that is one number as a whole.
std::optional<double> NumberOf(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::string TextOf(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string Money2(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// The reply's msgcode and that of its "paymentParams" (-1 without them).
void ShowOrderReply(const OrderModel* reply) {
    const int code = reply ? reply->getMsgCode() : 0;
    int payCode = -1;
    if (reply) {
        std::optional<Json> params = reply->getPaymentParamsDic();
        if (params) {
            auto it = params->is_object() ? params->find("msgcode") : params->end();
            std::optional<double> n = params->is_object() && it != params->end() ? NumberOf(*it) : std::nullopt;
            payCode = n ? static_cast<int>(*n) : 0;
        }
    }
    if (code == 1 && payCode != 200) {
        MyToast::showWithText("发生错误，错误号:" + std::to_string(payCode));
        return;
    }
    const std::string message = reply ? reply->getMessage() : std::string();
    if (!message.empty()) MyToast::showWithText(message);
}

OrderArgs CommonArgs() {
    const KVCPToolConstants& k = KVCPToolConstants::getInstance();
    OrderArgs a;
    a.accessId = k.payAccessId;
    a.accessType = k.payAccessType;
    a.gameId = k.payGameId;
    a.passport = k.payAccount;
    a.retypePassport = k.payAccount;
    a.amount = "1";
    return a;
}

std::string CardBaseUrl(const std::string& path) {
    return PopupUrl(KVCPOrderRequest::CardBase(KVCPToolConstants::getInstance().payGameId), path);
}

}  // namespace

// ---- ButtonDataObject ----

std::optional<ButtonDataObject> ButtonDataObject::initWithDictionary(const Json& d) {
    if (!d.is_object()) {
        engine::Debug::LogWarning("pop-up SDK: a card of the card list is no object; it is skipped");
        return std::nullopt;
    }
    auto id = d.find("ID");
    std::optional<double> idValue = id != d.end() ? NumberOf(*id) : std::nullopt;
    if (!idValue) {
        engine::Debug::LogWarning("pop-up SDK: a card without a numeric \"ID\" is skipped");
        return std::nullopt;
    }
    auto price = d.find("PRICE");
    std::optional<double> priceValue = price != d.end() ? NumberOf(*price) : std::nullopt;
    if (!priceValue) {
        engine::Debug::LogWarning("pop-up SDK: card " + id->dump() + " has a price that is no number; it is skipped");
        return std::nullopt;
    }
    ButtonDataObject b;
    b.tag = *id;
    b.price = static_cast<float>(*priceValue);
    auto money = d.find("MONEY");
    std::optional<double> moneyValue = money != d.end() ? NumberOf(*money) : std::nullopt;
    b.money = static_cast<float>(moneyValue.value_or(0));
    b.nssCurrencyName = TextOf(d, "CURRENCY_NAME");
    b.cardName = TextOf(d, "CARD_NAME");
    b.platId = TextOf(d, "PLATMENT_ID");
    return b;
}

int ButtonDataObject::tagValue() const {
    std::optional<double> n = NumberOf(tag);
    return n ? static_cast<int>(*n) : 0;
}

// ---- DynamicButtonViewController ----

void DynamicButtonViewController::initiPhoneBackgroundLabelPosition(float x, float y, float heigh, float weigh) {
    fiPhoneX = x;
    fiPhoneY = y;
    fiPhoneHeigh = heigh;
    fiPhoneWeigh = weigh;
}

void DynamicButtonViewController::initiPadBackgroundLabelPosition(float x, float y, float heigh, float weigh) {
    fiPadX = x;
    fiPadY = y;
    fiPadHeigh = heigh;
    fiPadWeigh = weigh;
}

void DynamicButtonViewController::cookButtons(const Json& cards, ButtonMap& map, MobileCardpayViewController& screen) {
    std::vector<ButtonDataObject> records;
    if (cards.is_array())
        for (const Json& c : cards)
            if (std::optional<ButtonDataObject> b = ButtonDataObject::initWithDictionary(c)) records.push_back(*b);
    const int n = static_cast<int>(records.size());
    const int rows = std::max(1, (n + 2) / 3);
    const bool pad = Pad();
    device::UIView& root = *screen.view;

    auto label = std::make_shared<device::UILabel>();
    label->tag = 999;
    const device::CGSize size = device::UIApplication::interfaceSize();
    root.frame = {0, 0, size.width, size.height};
    if (pad) {
        label->frame = {fiPadX, fiPadY, 560, rows * 60.0 + 40 + (rows - 1) * 20.0};
        label->frame.x = static_cast<int>((root.frame.width - 560) / 2);
    } else {
        label->frame = {fiPhoneX, fiPhoneY, fiPhoneWeigh, rows * 30.0 + 20 + (rows - 1) * 10.0};
    }
    label->backgroundColor = "white";
    root.addSubview(label);
    if (device::UIView* line = root.viewWithTag(2014)) line->frame = pad ? CGRect{0, 100, 768, 1} : CGRect{0, 67, 320, 1};
    if (n == 0) {
        label->text = "没有卡面值";
        label->textAlignment = device::NSTextAlignment::Center;
        label->adjustsFontSizeToFitWidth = true;
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        auto button = std::make_shared<device::UIButton>();
        button->frame = pad ? CGRect{label->frame.x + (column + 1) * 20.0 + column * 160.0,
                                     fiPadY + (row + 1) * 20.0 + row * 60.0, 160, 60}
                            : CGRect{(column + 1) * 10.0 + 20 + column * 80.0, fiPhoneY + (row + 1) * 10.0 + row * 30.0,
                                     80, 30};
        auto record = std::make_shared<ButtonDataObject>(records[static_cast<size_t>(i)]);
        map[std::to_string(record->tagValue())] = record;
        button->tag = record->tagValue();
        button->setTitle(std::to_string(static_cast<int>(record->money)) + record->nssCurrencyName);
        button->setTitleColor("black");
        button->titleAdjustsFontSizeToFitWidth = true;  // a long face value or currency name shrinks
        button->backgroundColor = root.backgroundColor;
        device::UIButton* raw = button.get();
        MobileCardpayViewController* target = &screen;
        button->addTarget(target, [target, raw](device::UIControl&) { target->chooseVeskoCoin(*raw); },
                          device::kTouchUpInside);
        root.addSubview(button);
    }
    const ButtonDataObject first = records.front();
    if (device::UIView* chosen = root.viewWithTag(first.tagValue())) {
        chosen->backgroundColor = "green";
        fPayMoney = first.price;
        screen.chooseVeskoCoin(*chosen);
    } else {
        fPayMoney = first.price;
    }
}

// ---- CardScreen ----

CardScreen::~CardScreen() {
    device::NotificationCenter::defaultCenter().removeObserver(this);
    device::RunLoop::CancelPerforms(this);
}

bool CardScreen::textFieldShouldReturn(device::UITextField& field) {
    field.resignFirstResponder();
    return true;
}

void CardScreen::touchesBegan(device::UIView&) {
    if (view) view->endEditing(true);
}

void CardScreen::slideFrameUp(device::UIView&) {
    device::UIView* v = view.get();
    const float d = slide;
    device::UIView::animate(0.3, [v, d] { v->frame.y -= d; });
}

void CardScreen::slideFrameDown(device::UIView&) {
    device::UIView* v = view.get();
    const float d = slide;
    device::UIView::animate(0.3, [v, d] { v->frame.y += d; });
}

void CardScreen::SetBackAndAccount() {
    if (auto* back = dynamic_cast<device::UIButton*>(view->viewWithTag(1013))) {
        back->setImage(VeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.png"));
        back->setImage(VeskoUtil::imagesNamedFromCustomBundle("vesko_back_down.png"), device::kStateHighlighted);
    }
    if (auto* account = dynamic_cast<device::UILabel*>(view->viewWithTag(1028)))
        account->text = KVCPToolConstants::getInstance().payAccount;
}

void CardScreen::Observe(const char* name, std::function<void()> handler) {
    device::NotificationCenter::defaultCenter().addObserver(
        this, name, [handler = std::move(handler)](const device::Notification&) { handler(); });
}

std::string CardScreen::DeviceId() {
    return MobileVeskoKit::getDeviceId();
}

bool CardScreen::InputsGiven(const std::string& cardNo, const std::string& password, const std::string& captcha,
                             bool needCode) {
    const char* missing = nullptr;
    if (cardNo.empty()) missing = "请填写充值卡号!";
    else if (password.empty()) missing = "请填写密码!";
    else if (needCode && captcha.empty()) missing = "请填写验证码!";
    if (missing == nullptr) return true;
    MyToast::showWithText(missing);
    return false;
}

std::shared_ptr<device::UIImage> CardScreen::FetchImage(const std::string& url) {
    if (url.empty()) {
        engine::Debug::LogWarning("pop-up SDK: no captcha address; the captcha button stays without an image");
        return nullptr;
    }
    auto request = device::FormRequest::Make(url, device::FormRequest::Method::Get);
    if (!request->startSynchronous()) {
        engine::Debug::LogWarning("pop-up SDK: the captcha image did not come (" + request->error() + ")");
        return nullptr;
    }
    auto image = device::UIImage::imageWithData(request->responseData(), "captcha");
    if (!image) engine::Debug::LogWarning("pop-up SDK: the captcha body is no image");
    return image;
}

std::string CardScreen::CaptchaPath(const std::string& id) {
    const KVCPToolConstants& k = KVCPToolConstants::getInstance();
    return "/Captcha.jpg?accountid=" + id + "&asid=" + k.payAccessId + "&asty=" + k.payAccessType;
}

// ---- MobileCardpayViewController ----

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    device::NibClass<CardScreen>("CardScreen", "UIViewController")
        .action("touchesBegan", &CardScreen::touchesBegan)
        .action("slideFrameUp", &CardScreen::slideFrameUp)
        .action("slideFrameDown", &CardScreen::slideFrameDown);
    using M = MobileCardpayViewController;
    device::NibClass<M>(M::kNib, "CardScreen")
        .outlet("uiTxtCardId", &M::uiTxtCardId, true)
        .outlet("uiTxtPassword", &M::uiTxtPassword, true)
        .outlet("uitxtValidate", &M::uitxtValidate, true)
        .outlet("uiBtnPay", &M::uiBtnPay, true)
        .outlet("uiButtonValidate", &M::uiButtonValidate, true)
        .outlet("uiCommonInfoView", &M::uiCommonInfoView, true)
        .outlet("uiShowRMBView", &M::uiShowRMBView, true)
        .outlet("uiIdAndPasswordView", &M::uiIdAndPasswordView, true)
        .outlet("uiValidateView", &M::uiValidateView, true)
        .outlet("uiLablePayValue", &M::uiLablePayValue, true)
        .action("startMobileCardPay", &M::startMobileCardPay)
        .action("uiRefreshValidateImage", &M::uiRefreshValidateImage)
        .action("backToPayWayWindow", &M::backToPayWayWindow);
    using N = NewMobilePayViewController;
    device::NibClass<N>(N::kNib, "CardScreen")
        .outlet("cardNo", &N::cardNo, true)
        .outlet("cardPwd", &N::cardPwd, true)
        .outlet("yzCode", &N::yzCode, true)
        .outlet("payBtn", &N::payBtn, true)
        .outlet("yzImgBtn", &N::yzImgBtn, true)
        .outlet("money", &N::money, true)
        .action("goBack", &N::goBack);
    using V = VeskoOneCardPayViewController;
    device::NibClass<V>(V::kNib, "CardScreen")
        .outlet("uiTxtCardId", &V::uiTxtCardId, true)
        .outlet("uiTxtPassword", &V::uiTxtPassword, true)
        .outlet("uiTxtValidate", &V::uiTxtValidate, true)
        .outlet("uiBtnPay", &V::uiBtnPay, true)
        .outlet("uiButtonValidate", &V::uiButtonValidate, true)
        .outlet("uiValidateView", &V::uiValidateView, true)
        .outlet("uiCommonInfoView", &V::uiCommonInfoView, true)
        .action("startPayVeskoOneCard", &V::startPayVeskoOneCard)
        .action("refreshValidateImage", &V::refreshValidateImage)
        .action("backToPayWayWindow", &V::backToPayWayWindow);
    return true;
}();

template <class T>
std::shared_ptr<T> Load(const char* nib) {
    auto screen = std::make_shared<T>();
    if (!screen->LoadViewFromNib(VeskoUtil::getBundleFromCustomBundle(), VeskoUtil::NibName(nib))) {
        engine::Debug::LogError(std::string("pop-up SDK: the layout ") + nib + " does not load; the screen does not open");
        return nullptr;
    }
    return screen;
}

void Delegate(device::UITextFieldDelegate* d, std::initializer_list<device::UITextField*> fields) {
    for (device::UITextField* f : fields) f->delegate = d;
}

}  // namespace

std::shared_ptr<MobileCardpayViewController> MobileCardpayViewController::Create() {
    return Load<MobileCardpayViewController>(kNib);
}

void MobileCardpayViewController::viewDidLoad() {
    slide = 150;
    Delegate(this, {uiTxtCardId.get(), uiTxtPassword.get(), uitxtValidate.get()});
    SetBackAndAccount();
    pAllButtonInfoMap.clear();
    Observe(kOrderParamBack, [this] { getPayInfoSuccess(); });
    Observe(kOrderRequestFailed, [this] { getPayInfoFailed(); });
    VeskoUtil::startLoading(view.get());
    httpFlag = kCardListFlag;
    const KVCPToolConstants& k = KVCPToolConstants::getInstance();
    auto request = device::FormRequest::Make(CardBaseUrl("/m/ajax/cards/query/" + k.payGameId + "/181"),
                                             device::FormRequest::Method::Get);
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    request->setCompletionBlock([weak](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<MobileCardpayViewController>(weak.lock())) self->requestFinished(r);
    });
    request->setFailedBlock([weak](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<MobileCardpayViewController>(weak.lock())) self->requestFailed(r);
    });
    request->startAsynchronous();
}

void MobileCardpayViewController::FetchValidateImage() {
    nssUUID = DeviceId();
    uiButtonValidate->setBackgroundImage(FetchImage(CardBaseUrl(CaptchaPath(nssUUID))));
}

void MobileCardpayViewController::requestFinished(device::FormRequest& request) {
    bNeedValidateImage = VeskoUtil::isShowCode();
    if (bNeedValidateImage) FetchValidateImage();
    VeskoUtil::stopLoading(view.get());
    uiCommonInfoView->hidden = false;
    uiShowRMBView->hidden = false;
    uiIdAndPasswordView->hidden = false;
    if (bNeedValidateImage) uiValidateView->hidden = false;
    Json reply = Json::parse(request.responseString(), nullptr, false);
    if (!reply.is_object()) reply = Json::object();
    if (httpFlag != kCardListFlag) {
        MyToast::showWithText(TextOf(reply, "message"));
        return;
    }
    auto code = reply.find("code");
    std::optional<double> codeValue = code != reply.end() ? NumberOf(*code) : std::nullopt;
    if (!codeValue || static_cast<int>(*codeValue) != 1) {
        engine::Debug::LogWarning("pop-up SDK: the card list was refused (status " +
                                  std::to_string(request.responseStatusCode()) + ")");
        return;
    }
    DynamicButtonViewController layout;
    layout.initiPhoneBackgroundLabelPosition(20, 172, 10, 280);
    layout.initiPadBackgroundLabelPosition(105, 270, 10, 10);
    auto cards = reply.find("cards");
    layout.cookButtons(cards != reply.end() ? *cards : Json::array(), pAllButtonInfoMap, *this);
    fPayMoney = layout.fPayMoney;
    ShowPrice();
    if (pAllButtonInfoMap.empty()) uiBtnPay->enabled = false;
    adjustPayView();
}

void MobileCardpayViewController::requestFailed(device::FormRequest& request) {
    VeskoUtil::stopLoading(view.get());
    engine::Debug::LogWarning("pop-up SDK: the card list got no reply (" + request.error() + ")");
    MyToast::showWithText("网络连接超时!");
}

void MobileCardpayViewController::ShowPrice() {
    uiLablePayValue->text = Money2(fPayMoney);
}

void MobileCardpayViewController::chooseVeskoCoin(device::UIView& sender) {
    auto it = pAllButtonInfoMap.find(std::to_string(sender.tag));
    if (it != pAllButtonInfoMap.end()) {
        fPayMoney = it->second->price;
        curChooseButton = it->second;
        ShowPrice();
    }
    for (const auto& [key, record] : pAllButtonInfoMap)
        // A card id of 0 would find the screen's own view: its colour is left alone.
        if (device::UIView* v = view->viewWithTag(std::atoi(key.c_str())); v != nullptr && v != view.get())
            v->backgroundColor = view->backgroundColor;
    sender.backgroundColor = "green";
}

void MobileCardpayViewController::adjustPayView() {
    device::UIView* label = view->viewWithTag(999);
    const int g = Pad() ? 20 : 10;
    const float h = AutoLayoutUtil::getUIview_H(label);
    device::UIView* v2015 = view->viewWithTag(2015);
    device::UIView* v2016 = view->viewWithTag(2016);
    device::UIView* v2017 = view->viewWithTag(2017);
    const float labelY = AutoLayoutUtil::getUIview_Y(label);
    AutoLayoutUtil::autoLayoutTopView(v2015, static_cast<int>(labelY + h + g), nullptr);
    AutoLayoutUtil::autoLayoutTopView(
        v2016, static_cast<int>(AutoLayoutUtil::getUIview_H(v2015) + AutoLayoutUtil::getUIview_Y(v2015) + g / 2.0f),
        nullptr);
    AutoLayoutUtil::autoLayoutTopView(
        v2017, static_cast<int>(AutoLayoutUtil::getUIview_Y(v2016) + AutoLayoutUtil::getUIview_H(v2016)), nullptr);
}

void MobileCardpayViewController::startMobileCardPay(device::UIView&) {
    if (!InputsGiven(uiTxtCardId->text, uiTxtPassword->text, uitxtValidate->text, bNeedValidateImage)) return;
    if (!curChooseButton) {
        MyToast::showWithText("没有卡面值");
        return;
    }
    VeskoUtil::startLoading(view.get());
    OrderArgs a = CommonArgs();
    a.productName = curChooseButton->cardName;
    a.cardTypeId = std::to_string(curChooseButton->tagValue());
    a.paymentId = curChooseButton->platId;
    a.captchaValue = uitxtValidate->text;
    a.random = nssUUID;
    a.imprestDestination = "1";
    a.areaId = "0";
    a.isNeedCode = bNeedValidateImage;
    a.cardNo = uiTxtCardId->text;
    a.cardPassword = uiTxtPassword->text;
    KVCPOrderRequest::Make()->httpRequestInitMobilePay(a, 2);
}

void MobileCardpayViewController::uiRefreshValidateImage(device::UIView&) {
    FetchValidateImage();
}

void MobileCardpayViewController::backToPayWayWindow(device::UIView&) {
    view->removeFromSuperview();
}

void MobileCardpayViewController::getPayInfoSuccess() {
    VeskoUtil::stopLoading(view.get());
    if (bNeedValidateImage) FetchValidateImage();
    ShowOrderReply(KVCPToolConstants::getInstance().orderModel.get());
}

void MobileCardpayViewController::getPayInfoFailed() {
    VeskoUtil::stopLoading(view.get());
    MyToast::showWithText("网络连接错误!");
    if (bNeedValidateImage) FetchValidateImage();
}

// ---- NewMobilePayViewController ----

std::shared_ptr<NewMobilePayViewController> NewMobilePayViewController::Create() {
    return Load<NewMobilePayViewController>(kNib);
}

void NewMobilePayViewController::viewDidLoad() {
    Delegate(this, {cardNo.get(), cardPwd.get(), yzCode.get()});
    payBtn->addTarget(this, [this](device::UIControl&) { goPay(); }, device::kTouchUpInside);
    yzImgBtn->addTarget(this, [this](device::UIControl&) { getYzCode(); }, device::kTouchUpInside);
    Observe(kOrderParamBack, [this] { getPayInfoSuccess(); });
    // Also the failure: otherwise a lost order would leave the loading overlay over the screen for good.
    Observe(kOrderRequestFailed, [this] { getPayInfoFailed(); });
    need = VeskoUtil::isShowCode();
    if (need) {
        getYzCode();
    } else if (device::UIView* block = view->viewWithTag(3116)) {
        block->hidden = true;
    }
    money->text = moneyText;
}

void NewMobilePayViewController::getYzCode() {
    uuid = DeviceId();
    yzImgBtn->setImage(FetchImage(CardBaseUrl(CaptchaPath(uuid))));
}

void NewMobilePayViewController::goPay() {
    cardNo->resignFirstResponder();
    cardPwd->resignFirstResponder();
    yzCode->resignFirstResponder();
    if (!InputsGiven(cardNo->text, cardPwd->text, yzCode->text, need)) return;
    VeskoUtil::startLoading(view.get());
    const KVCPToolConstants& k = KVCPToolConstants::getInstance();
    OrderArgs a = CommonArgs();
    a.productName = dic.count("productName") ? dic.at("productName") : std::string();
    a.cardTypeId = dic.count("gameMoney") ? dic.at("gameMoney") : std::string();
    a.paymentId = std::to_string(k.currPlateId);
    a.captchaValue = yzCode->text;
    a.random = uuid;
    a.imprestDestination = "1";
    a.areaId = "0";
    a.isNeedCode = need;
    a.cardNo = cardNo->text;
    a.cardPassword = cardPwd->text;
    KVCPOrderRequest::Make()->httpRequestInitMobilePay(a, 2);
}

void NewMobilePayViewController::goBack(device::UIView&) {
    view->removeFromSuperview();
}

void NewMobilePayViewController::getPayInfoSuccess() {
    VeskoUtil::stopLoading(view.get());
    const OrderModel* reply = KVCPToolConstants::getInstance().orderModel.get();
    if (reply == nullptr) {
        // No order record: a new captcha image either way, needed or not.
        MyToast::showWithText("订单生成失败!");
        getYzCode();
        return;
    }
    ShowOrderReply(reply);
}

void NewMobilePayViewController::getPayInfoFailed() {
    VeskoUtil::stopLoading(view.get());
    MyToast::showWithText("网络连接错误!");
    if (need) getYzCode();
}

// ---- VeskoOneCardPayViewController ----

std::shared_ptr<VeskoOneCardPayViewController> VeskoOneCardPayViewController::Create() {
    return Load<VeskoOneCardPayViewController>(kNib);
}

void VeskoOneCardPayViewController::viewDidLoad() {
    slide = 70;
    Delegate(this, {uiTxtCardId.get(), uiTxtPassword.get(), uiTxtValidate.get()});
    SetBackAndAccount();
    Observe(kOrderParamBack, [this] { getPayInfoSuccess(); });
    Observe(kOrderRequestFailed, [this] { getPayInfoFailed(); });
    VeskoUtil::startLoading(view.get());
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    device::RunLoop::PerformAfterDelay(
        0,
        [weak] {
            if (auto self = std::static_pointer_cast<VeskoOneCardPayViewController>(weak.lock()))
                self->delayLoadValidateImage();
        },
        this);
    Observe(kOrderParamBack, [this] { getPayInfoBack(); });
}

void VeskoOneCardPayViewController::FetchValidateImage() {
    nssUUID = DeviceId();
    uiButtonValidate->setBackgroundImage(FetchImage(VeskoUtil::CaptchaUrl(CaptchaPath(nssUUID))));
    uiValidateView->hidden = false;
}

void VeskoOneCardPayViewController::delayLoadValidateImage() {
    bNeedValidateImage = VeskoUtil::isVeskoOneCardPayShowCode();
    if (bNeedValidateImage) FetchValidateImage();
    VeskoUtil::stopLoading(view.get());
}

void VeskoOneCardPayViewController::startPayVeskoOneCard(device::UIView&) {
    if (!InputsGiven(uiTxtCardId->text, uiTxtPassword->text, uiTxtValidate->text, bNeedValidateImage)) return;
    VeskoUtil::startLoading(view.get());
    const KVCPToolConstants& k = KVCPToolConstants::getInstance();
    OrderArgs a = CommonArgs();
    a.cardTypeId = uiTxtCardId->text;
    a.paymentId = uiTxtPassword->text;
    a.captchaValue = uiTxtValidate->text;
    a.random = nssUUID;
    a.imprestDestination = k.payFrom;
    a.areaId = k.areaID;
    a.isNeedCode = bNeedValidateImage;
    KVCPOrderRequest::Make()->httpRequestInitEx(a, 1);
}

void VeskoOneCardPayViewController::refreshValidateImage(device::UIView&) {
    FetchValidateImage();
}

void VeskoOneCardPayViewController::backToPayWayWindow(device::UIView&) {
    dismissViewControllerAnimated(true, [] {});
}

void VeskoOneCardPayViewController::getPayInfoSuccess() {
    VeskoUtil::stopLoading(view.get());
    if (bNeedValidateImage) FetchValidateImage();
    const OrderModel* reply = KVCPToolConstants::getInstance().orderModel.get();
    if (reply != nullptr && reply->orderData.is_object() && reply->orderData.size() == 2)
        MyToast::showWithText(reply->getMessage());
    else
        engine::Debug::Log("VeskoOneCardPayViewController: the order reply is not the prepaid card's two members");
}

void VeskoOneCardPayViewController::getPayInfoBack() {
    const OrderModel* reply = KVCPToolConstants::getInstance().orderModel.get();
    if (reply == nullptr || reply->getMsgCode() != 1) return;
    // Keep the screen while its view goes (the view may be all that holds it).
    std::shared_ptr<device::UIViewController> keep = shared_from_this();
    view->removeFromSuperview();
    MyToast::showWithText(reply->getMessage());
}

void VeskoOneCardPayViewController::getPayInfoFailed() {
    VeskoUtil::stopLoading(view.get());
    MyToast::showWithText("网络连接错误!");
    if (bNeedValidateImage) FetchValidateImage();
}

}  // namespace sdk
