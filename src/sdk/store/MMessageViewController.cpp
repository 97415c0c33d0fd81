/*
 * Chains three list requests, each started by the previous answer, and turns the replies into
 * per-carrier maps of amounts from which a grid of buttons is built. step_ names the request in
 * flight and decides which handler reads the reply. The grid, the price label and the order all
 * work from the map that nPayType selects and from nCurButtonTag, the key into it. Paying sets
 * ordering_; the answer comes back as a notification that other screens also observe, so it is
 * taken only while that flag is set.
 */
#include "sdk/store/MMessageViewController.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/device/DeviceFacts.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/store/JsonValues.h"
#include "sdk/store/MKVCPOrderRequest.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/MMessagePayOrderFormViewController.h"
#include "sdk/store/StoreScreens.h"
#include "sdk/store/TopUpRequests.h"

namespace sdk {

namespace {

using nlohmann::json;
using namespace json_values;
using Screen = MMessageViewController;

// The initializer is run for its side effect: it ties the nib's outlet and action names to
// members, and the comma expression then yields true. The strings must match the nib exactly;
// renaming a member alone leaves the nib valid.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>("MMessageViewController", "UIViewController")
         .outlet("uiSegment", &Screen::uiSegment, true)
         .outlet("uiLablePayValue", &Screen::uiLablePayValue, true)
         .outlet("uiButtonPay", &Screen::uiButtonPay, true)
         .outlet("uiLabelUserAllNotify", &Screen::uiLabelUserAllNotify, true)
         .outlet("uiLabelPayInfoView", &Screen::uiLabelPayInfoView, true)
         .outlet("uiImageLine", &Screen::uiImageLine)
         .outlet("uiValidateView", &Screen::uiValidateView, true)
         .outlet("uiTxtValidate", &Screen::uiTxtValidate, true)
         .outlet("uiButtonValidate", &Screen::uiButtonValidate, true)
         .outlet("uiLabelLianTong", &Screen::uiLabelLianTong, true)
         .outlet("uiLabelYiDong", &Screen::uiLabelYiDong, true)
         .outlet("uiLabelDianXin", &Screen::uiLabelDianXin, true)
         .outlet("uiLabelLianTongDelta", &Screen::uiLabelLianTongDelta, true)
         .outlet("uiLabelYiDongDelta", &Screen::uiLabelYiDongDelta, true)
         .outlet("uiLabelDianXinDelta", &Screen::uiLabelDianXinDelta, true)
         .action("backToPayWayWindow", &Screen::backToPayWayWindow)
         .action("segmentValueChange", &Screen::segmentValueChange)
         .action("chooseVeskoCoin", &Screen::chooseVeskoCoin)
         .action("startMessagePay", &Screen::startMessagePay)
         .action("refreshValidateImage", &Screen::refreshValidateImage)
         .action("txtDidEndOnExit", &Screen::txtDidEndOnExit)
         .action("slideFrameUp", &Screen::slideFrameUp)
         .action("slideFrameDown", &Screen::slideFrameDown),
     true);

constexpr double kToastBottom = 20;
constexpr const char* kMobileCarrier = "2";
constexpr const char* kChosenColour = "green";
constexpr const char* kUnicomKind = "41X";
constexpr const char* kTelecomKind = "31X";

MKVCPToolConstants& State() {
    return MKVCPToolConstants::getInstance();
}

// Any idiom other than the phone counts as a pad here, for the grid's measures as well as for the
// order form's nib.
bool Pad() {
    return device::DeviceFacts::idiom() != device::DeviceFacts::Idiom::Phone;
}

using topup::Money;

// A card or amount id: an integer or a text of one; none otherwise.
std::optional<int> IdOf(const json* v) {
    if (!v) return std::nullopt;
    if (v->is_number_integer()) {
        const long long id = v->get<long long>();
        // The range is tested before narrowing, so an id such as 3000000000 gives none instead of
        // turning into a different int.
        if (id < INT32_MIN || id > INT32_MAX) return std::nullopt;
        return static_cast<int>(id);
    }
    if (!v->is_string()) return std::nullopt;
    const std::string& s = v->get_ref<const std::string&>();
    int id = 0;
    // The whole text has to be digits with at most a leading minus: "12" gives 12, while "12a"
    // stops before the end and " 12" or "+12" fails at once, so all three give none.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), id);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return id;
}

// "code" of an SMS order reply reads 1 as the number or as the text.
bool OrderAccepted(const json* code) {
    if (!code) return false;
    // The number compares as a double, so 1 and 1.0 both pass. The text has to be exactly "1";
    // "01" is refused, and so is a missing code.
    if (code->is_number()) return code->get<double>() == 1;
    return code->is_string() && code->get_ref<const std::string&>() == "1";
}

// A missing key is quiet and a value of the wrong type is logged, but both return null, so callers
// treat either as an empty list.
const json* ListOf(const json& doc, const char* key) {
    const json* list = Member(doc, key);
    if (list && list->is_array()) return list;
    if (list) engine::Debug::LogWarning(std::string("store SDK: the SMS list's \"") + key + "\" is no array");
    return nullptr;
}

}  // namespace

// ---- loading ----

MMessageViewController::~MMessageViewController() {
    // The observers' lambdas hold a plain this, so they have to go before the object does; a later
    // notification would otherwise call into a destroyed screen.
    device::NotificationCenter::defaultCenter().removeObserver(this);
    // The screen's views stand over the list's superview: they go with the screen.
    if (uiWinSendMMS && uiWinSendMMS->view) uiWinSendMMS->view->removeFromSuperview();
    if (view) view->removeFromSuperview();
}

void MMessageViewController::loadView() {
    // A failed load is only logged. The view may then be null, which viewDidLoad tests before it
    // touches an outlet.
    if (!LoadViewFromNib(StoreBundle(), nib_))
        engine::Debug::LogError("store SDK: the SMS screen " + nib_ + " does not load");
}

void MMessageViewController::viewDidLoad() {
    // Without a view or its segment nothing is set up: no observer, no spinner and no request.
    if (!view || !uiSegment) return;
    if (auto* back = dynamic_cast<device::UIButton*>(view->viewWithTag(kBackTag))) {
        back->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_up.png"));
        back->setImage(MVeskoUtil::imagesNamedFromCustomBundle("vesko_back_down.png"), device::kStateHighlighted);
    }
    pAllYiDongButtonInfoMap.clear();
    pAllLianTongButtonInfoMap.clear();
    pAllDianXinButtonInfoMap.clear();
    pAllLianTongDianXinCardNameAndPlatId.clear();
    auto& center = device::NotificationCenter::defaultCenter();
    // MMobileCardpayViewController observes the same two names, so both handlers begin by testing
    // ordering_ to tell whether the answer belongs to this screen.
    center.addObserver(this, MKVCPOrderRequest::kParamBack, [this](const device::Notification&) { getOrderFormInfo(); });
    center.addObserver(this, MKVCPOrderRequest::kRequestFailed,
                       [this](const device::Notification&) { getOrderFormInfoFailed(); });
    uiTxtValidate->delegate = this;
    // A touch on the background closes the keyboard; fields and controls keep their own touches.
    std::weak_ptr<device::UIViewController> self = weak_from_this();
    // The screen holds the view and the view holds the recognizer, so a strong pointer in this
    // lambda would close a cycle and keep the screen alive. The weak one is locked for each tap
    // and gives null once the screen is gone.
    auto tap = std::make_shared<device::UITapGestureRecognizer>([self](device::UIGestureRecognizer& g) {
        auto screen = std::dynamic_pointer_cast<Screen>(self.lock());
        if (!screen || !screen->view) return;
        // Judged by the view the touch began on: the field's own tap slides the view.
        std::shared_ptr<device::UIView> hit = g.touchView.lock();
        // Casting a null pointer gives null, so a tap whose view has vanished meanwhile counts as
        // a touch on the background.
        if (dynamic_cast<device::UITextField*>(hit.get()) || dynamic_cast<device::UIControl*>(hit.get())) return;
        screen->view->endEditing(true);
    });
    tap->view = view.get();
    view->addGestureRecognizer(tap);

    MVeskoUtil::startLoading(view.get());
    httpFlag = kCardListFlag;
    nPayType = kYiDong;
    // Set before the request goes out, because ListArrived picks the handler by it.
    step_ = "202";
    Request("/m/ajax/cards/query/" + State().payGameId.value_or("") + "/" + std::to_string(kMobilePlatformId));
}

void MMessageViewController::Request(const std::string& path) {
    // The three steps share this one pair of callbacks; only step_ tells them apart.
    topup::GetWhileOpen(*this, StoreSettings::topUpService() + path, &Screen::ListArrived, &Screen::ListFailed);
}

void MMessageViewController::ListFailed(device::FormRequest& request) {
    // The step is logged before it is cleared. A failure ends the chain: nothing is retried, and
    // cards already read stay in their maps.
    engine::Debug::Log("store SDK: the SMS " + step_ + " list request failed: " + request.error());
    step_.clear();
    MVeskoUtil::stopLoading(view.get());
    MyToast::showWithText_bottomOffset("网络连接超时!", kToastBottom);
}

void MMessageViewController::ListArrived(device::FormRequest& request) {
    // With exceptions turned off, a body that is no JSON yields a discarded value, and the status
    // test below decides what happens.
    const json doc = json::parse(request.responseString(), nullptr, false);
    // The step is taken and emptied before a handler runs, since the handler stores the next step
    // in the same member. Clearing it afterwards would wipe the name of the request just started.
    const std::string step = std::exchange(step_, std::string());
    // The amounts reply carries its status in "result", the two card lists in "code"; 1 means
    // success in both.
    const bool ok = IntOf(NumberOf(Member(doc, step == "points" ? "result" : "code"))) == 1;
    if (!ok) {
        MVeskoUtil::stopLoading(view.get());
        const std::string message = TextOf(Member(doc, "message"));
        if (!message.empty()) MyToast::showWithText(message);
        // Refused amounts still get the carrier's view, whereas a refused card list ends here with
        // at most a toast.
        if (step == "points") chooseDefaultView();
        return;
    }
    if (step == "202") MobileCards(doc);
    else if (step == "203") LianTongDianXinCards(doc);
    else if (step == "points") Amounts(doc);
}

void MMessageViewController::MobileCards(const json& doc) {
    if (const json* cards = ListOf(doc, "cards"))
        for (const json& card : *cards) {
            if (!card.is_object()) continue;
            auto data = MButtonDataObject::initWithDictionary(card);
            // The key is the tag as decimal text, the same form that later lookups build from a
            // button's tag. A repeated tag replaces the earlier card.
            pAllYiDongButtonInfoMap[std::to_string(data->tag)] = data;
        }
    // The chain goes on even when this list held no card, as the other carriers' amounts don't
    // depend on it.
    nPayType = kLianTong;
    step_ = "203";
    Request("/m/ajax/cards/query/" + State().payGameId.value_or("") + "/" + std::to_string(kPlatformId));
}

void MMessageViewController::LianTongDianXinCards(const json& doc) {
    cardIds_.clear();
    if (const json* cards = ListOf(doc, "cards"))
        for (const json& card : *cards) {
            // The id is both the map key and a part of the next request's path, so a card without
            // one can't be used.
            const std::optional<int> id = IdOf(Member(card, "ID"));
            if (!id) {
                engine::Debug::LogWarning("store SDK: an SMS card whose \"ID\" is no number is skipped");
                continue;
            }
            auto data = std::make_shared<MButtonDataObject>();
            data->tag = *id;
            data->cardName = TextOf(Member(card, "CARD_NAME"));
            data->platId = TextOf(Member(card, "PLATMENT_ID"));
            // Name and platform id are parked here, and Amounts joins them to each amount by id. A
            // repeated id replaces this entry but is still listed twice in cardIds_.
            pAllLianTongDianXinCardNameAndPlatId[std::to_string(*id)] = data;
            cardIds_.push_back(*id);
        }
    // With no id there is nothing to ask amounts for, so the chain stops and NoCards ends the
    // spinner.
    if (cardIds_.empty()) return NoCards();
    httpFlag = kAmountFlag;
    std::string ids;
    // Ids 7 and 12 become "7_12", giving the path "/app/point/query/7_12". The separator goes in
    // front of every id but the first.
    for (int id : cardIds_) {
        if (!ids.empty()) ids += "_";
        ids += std::to_string(id);
    }
    step_ = "points";
    Request("/app/point/query/" + ids);
}

void MMessageViewController::NoCards() {
    MVeskoUtil::stopLoading(view.get());
    // Amounts is not reached on this path, so the pay button and the notes that it reveals keep
    // the state they had.
    uiSegment->hidden = true;
    MyToast::showWithText("没有卡面值!");
    auto label = std::make_shared<device::UILabel>(Pad() ? device::CGRect{50, 200, 580, 200}
                                                         : device::CGRect{20, 100, 280, 100});
    label->text = MDynamicButtonViewController::kNoCards;
    label->textAlignment = device::NSTextAlignment::Center;
    label->backgroundColor = "white";
    view->addSubview(label);
}

void MMessageViewController::Amounts(const json& doc) {
    if (const json* pairs = ListOf(doc, "card"))
        for (const json& pair : *pairs) {
            // Each entry is a pair of amount and unit. For example
            // [{"id":"7","price":10,"point":100,"properties":"41X"},{"unitName":"coins"}] gives
            // tag 7, price 10, money 100 and unit "coins", stored under "7" in the Unicom map.
            if (!pair.is_array() || pair.size() < 2 || !pair[0].is_object() || !pair[1].is_object()) {
                engine::Debug::LogWarning("store SDK: an SMS amount without its unit is skipped");
                continue;
            }
            const json& amount = pair[0];
            const std::optional<int> id = IdOf(Member(amount, "id"));
            if (!id) {
                engine::Debug::LogWarning("store SDK: an SMS amount whose \"id\" is no number is skipped");
                continue;
            }
            auto data = std::make_shared<MButtonDataObject>();
            data->tag = *id;
            data->price = static_cast<float>(NumberOf(Member(amount, "price")));
            data->money = static_cast<float>(NumberOf(Member(amount, "point")));
            data->nssCurrencyName = TextOf(Member(pair[1], "unitName"));
            // An amount whose id was not in the card list is still offered; its name and platform
            // id just keep their defaults.
            auto card = pAllLianTongDianXinCardNameAndPlatId.find(std::to_string(*id));
            if (card != pAllLianTongDianXinCardNameAndPlatId.end()) {
                data->cardName = card->second->cardName;
                data->platId = card->second->platId;
            }
            const std::string kind = TextOf(Member(amount, "properties"));
            // Only these two kinds are kept. The China Mobile map is filled by MobileCards alone.
            if (kind == kUnicomKind) pAllLianTongButtonInfoMap[std::to_string(*id)] = data;
            else if (kind == kTelecomKind) pAllDianXinButtonInfoMap[std::to_string(*id)] = data;
            else engine::Debug::LogWarning("store SDK: an SMS amount of another carrier kind is dropped");
        }
    // This has to be known before the layout, because cookButtons hangs the notice below the
    // captcha or directly below the grid depending on it.
    bNeedValidateImage = MVeskoUtil::isShowCode();
    if (bNeedValidateImage) requestValidateImage();
    // A carrier code other than "2" or "3" keeps this first layout, since chooseDefaultView lays
    // out again only for those two.
    LayOut(kLianTong);
    MVeskoUtil::stopLoading(view.get());
    for (device::UIView* v : std::initializer_list<device::UIView*>{
             uiButtonPay.get(), uiLabelUserAllNotify.get(), uiLabelPayInfoView.get(), uiImageLine.get(),
             uiLabelLianTong.get(), uiLabelYiDong.get(), uiLabelDianXin.get(), uiLabelLianTongDelta.get()})
        if (v) v->hidden = false;
    // Comes after the labels are revealed, because it hides the titles of the other carriers
    // again.
    chooseDefaultView();
}

// ---- the carrier ----

void MMessageViewController::chooseDefaultView() {
    // The codes run one above the segments: "2" selects segment 1 and "3" selects segment 2.
    const std::string code = CMVeskoUtil::CTCarrierName();
    auto hide = [this](int tag) {
        if (device::UIView* v = view->viewWithTag(tag)) v->hidden = true;
    };
    // The carrier follows the SIM, so the user can't switch to another one by hand.
    uiSegment->enabled = false;
    if (code == "2" || code == "3") {
        uiSegment->selectedSegmentIndex = code == "2" ? kYiDong : kDianXin;
        hide(kTitleTag);
        // The three titles have the tags 1022 to 1024. Code "2" hides 1022 and 1024 and leaves
        // 1023; code "3" hides 1022 and 1023 and leaves 1024.
        hide(code == "2" ? kTitleTag + 2 : kTitleTag + 1);
        uiSegment->hidden = false;
        // Called directly so that the grid, titles, note and limit text follow the index just set.
        segmentValueChange(*uiSegment);
        return;
    }
    // Code "1" and unknown codes end here: only title 1022 stays, and the grid already laid out is
    // left alone.
    hide(kTitleTag + 1);
    hide(kTitleTag + 2);
}

void MMessageViewController::segmentValueChange(device::UIView&) {
    const int segment = uiSegment->selectedSegmentIndex;
    // Acts only when the segment matches the SIM: segment 1 needs code "2". Otherwise the current
    // layout and choice stay as they are.
    if (segment < 0 || segment > kDianXin || CMVeskoUtil::CTCarrierName() != std::to_string(segment + 1)) return;
    LayOut(segment);
    // The order has to follow the segment values 0, 1 and 2, as the loop uses its index for titles
    // and notes alike.
    device::UILabel* titles[] = {uiLabelLianTong.get(), uiLabelYiDong.get(), uiLabelDianXin.get()};
    for (int i = 0; i <= kDianXin; ++i) {
        if (device::UILabel* title = titles[i]) {
            title->textColor = i == segment ? "orange" : "black";
            if (i != segment) title->hidden = true;
        }
        if (device::UIView* note = view->viewWithTag(kNoteTag + i)) note->hidden = i != segment;
    }
    if (auto* limit = dynamic_cast<device::UILabel*>(view->viewWithTag(kLimitTag)))
        limit->text = segment == kLianTong ? kLowLimit : kHighLimit;
}

void MMessageViewController::LayOut(int payType) {
    // The old grid goes here although cookButtons clears it too: cookButtons returns early on an
    // empty map and would leave the previous carrier's buttons on screen.
    for (const auto& b : buttons_) b->removeFromSuperview();
    buttons_.clear();
    if (device::UIView* grid = view->viewWithTag(kGridTag)) grid->removeFromSuperview();
    // Has to precede CurrentMap, which chooses the map by this value.
    nPayType = payType;
    cookButtons(CurrentMap());
}

ButtonInfoMap& MMessageViewController::CurrentMap() {
    if (nPayType == kYiDong) return pAllYiDongButtonInfoMap;
    if (nPayType == kDianXin) return pAllDianXinButtonInfoMap;
    // Any kind other than kYiDong and kDianXin falls through to the Unicom map.
    return pAllLianTongButtonInfoMap;
}

// ---- the amounts ----

void MMessageViewController::cookButtons(const ButtonInfoMap& amounts) {
    const int n = static_cast<int>(amounts.size());
    // With no amounts the choice, the price and nCurButtonTag keep their former values, so
    // startMessagePay looks the tag up again before it orders.
    if (n == 0) return;
    const device::CGSize screen = device::UIApplication::interfaceSize();
    view->frame = {0, 0, screen.width, screen.height};
    for (const auto& b : buttons_) b->removeFromSuperview();
    buttons_.clear();
    if (device::UIView* old = view->viewWithTag(kGridTag)) old->removeFromSuperview();
    // Rounds up to full rows of three: 3 amounts give 5 / 3 = 1 row, 4 give 6 / 3 = 2.
    const int rows = (n + 2) / 3;
    const bool pad = Pad();
    // The height is the buttons plus a margin above, between and below the rows. Two rows take 120
    // + 40 + 20 = 180 on a pad and 120 + 80 + 40 = 240 on a phone.
    auto grid = std::make_shared<device::UILabel>(
        pad ? device::CGRect{105, 150, 560, 60.0 * rows + 40 + 20.0 * (rows - 1)}
            : device::CGRect{20, 106, 280, 60.0 * rows + 80 + 40.0 * (rows - 1)});
    grid->tag = kGridTag;
    grid->backgroundColor = "white";
    grid->userInteractionEnabled = false;
    // Added before the buttons so that it lies behind them as their background.
    view->addSubview(grid);
    // Centring may move the grid, so it comes before the buttons are placed: on a pad their x
    // starts from the grid's frame.
    if (pad) AutoLayoutUtil::horizonCenterViewTo(grid.get(), view.get());
    if (device::UIView* line = view->viewWithTag(kLineTag))
        line->frame = pad ? device::CGRect{0, 100, 768, 1} : device::CGRect{0, 67, 320, 1};
    // Each block 10 points below the one above it.
    AutoLayoutUtil::marginBootomView(uiValidateView.get(), grid.get(), 10);
    // Without a captcha the notice hangs from the grid itself, which leaves no gap for the unused
    // captcha view. The calls run from top to bottom because each one relies on the view above
    // being placed already.
    AutoLayoutUtil::marginBootomView(uiLabelUserAllNotify.get(), bNeedValidateImage ? uiValidateView.get() : grid.get(),
                                     10);
    AutoLayoutUtil::marginBootomView(uiLabelPayInfoView.get(), uiLabelUserAllNotify.get(), 10);
    AutoLayoutUtil::marginBootomView(uiButtonPay.get(), uiLabelPayInfoView.get(), 10);

    int k = 0;
    // The map runs in text order, so an amount keyed "10" comes before one keyed "9".
    for (const auto& [key, data] : amounts) {
        const int column = k % 3, row = k / 3;
        // On a phone the fifth amount (k = 4) is in column 1, row 1: x = 20 + 80 + 60 = 160 and y
        // = 106 + 80 + 60 = 246.
        const device::CGRect frame =
            pad ? device::CGRect{grid->frame.x + 20.0 * (column + 1) + 160.0 * column, 150 + 20.0 * (row + 1) + 60.0 * row, 160, 60}
                : device::CGRect{20 + 40.0 * (column + 1) + 60.0 * column, 106 + 40.0 * (row + 1) + 60.0 * row, 60, 60};
        auto button = std::make_shared<device::UIButton>(frame);
        // Converting a float outside int's range is undefined, so such values become 0. NaN fails
        // both comparisons and becomes 0 too.
        const double coins = data->money > -2147483648.0f && data->money < 2147483648.0f ? data->money : 0.0;
        button->setTitle(std::to_string(static_cast<int>(coins)) + data->nssCurrencyName);
        button->setTitleColor("black");
        button->backgroundColor = view->backgroundColor;
        // The tag is the button's only link to its amount; chooseVeskoCoin turns it back into the
        // map key.
        button->tag = data->tag;
        button->addTarget(
            this, [this](device::UIControl& sender) { chooseVeskoCoin(sender); }, device::kTouchUpInside);
        view->addSubview(button);
        buttons_.push_back(button);
        ++k;
    }
    // The map's first entry and the first button belong together because the loop followed the
    // map's order. Both exist, as an empty map returned above.
    const std::shared_ptr<MButtonDataObject>& first = amounts.begin()->second;
    buttons_.front()->backgroundColor = kChosenColour;
    curChooseButton = first;
    fPayMoney = first->price;
    uiLablePayValue->text = Money(fPayMoney);
    nCurButtonTag = first->tag;
}

void MMessageViewController::chooseVeskoCoin(device::UIView& sender) {
    ButtonInfoMap& map = CurrentMap();
    auto it = map.find(std::to_string(sender.tag));
    // A tag that the current carrier's map lacks changes nothing, so the earlier choice stands.
    if (it == map.end()) return;
    curChooseButton = it->second;
    fPayMoney = curChooseButton->price;
    uiLablePayValue->text = Money(fPayMoney);
    // All buttons are reset before the touched one is coloured, since it is among them.
    for (const auto& b : buttons_) b->backgroundColor = view->backgroundColor;
    sender.backgroundColor = kChosenColour;
    nCurButtonTag = curChooseButton->tag;
}

// ---- the captcha ----

void MMessageViewController::requestValidateImage() {
    // Each image gets a new id, and the order sends that id with the typed text, so the two have
    // to change together.
    nssUUID = CMVeskoUtil::getUniqueStrByUUID();
    if (auto image = topup::CaptchaImage(StoreSettings::topUpService(), nssUUID, "SMS captcha image"))
        uiButtonValidate->setBackgroundImage(*image);
    uiValidateView->hidden = false;
}

void MMessageViewController::refreshValidateImage(device::UIView&) {
    requestValidateImage();
}

void MMessageViewController::txtDidEndOnExit(device::UIView&) {
    nssValidate = uiTxtValidate->text;
    uiTxtValidate->resignFirstResponder();
}

bool MMessageViewController::textFieldShouldReturn(device::UITextField& field) {
    txtDidEndOnExit(field);
    return true;
}

void MMessageViewController::textFieldDidBeginEditing(device::UITextField& field) {
    slideFrameUp(field);
}

void MMessageViewController::textFieldDidEndEditing(device::UITextField& field) {
    slideFrameDown(field);
}

void MMessageViewController::slideFrameUp(device::UIView&) {
    Slide(-50);
}

void MMessageViewController::slideFrameDown(device::UIView&) {
    Slide(50);
}

void MMessageViewController::Slide(double dy) {
    std::shared_ptr<device::UIView> v = view;
    // The lambda holds its own pointer, so the view lives until the animation is done. The move is
    // relative: one slide up by 50 needs exactly one slide down to restore the position.
    if (v) device::UIView::animate(0.3, [v, dy] { v->frame.y += dy; });
}

// ---- paying ----

void MMessageViewController::startMessagePay(device::UIView&) {
    // Tested before the spinner starts, so this return has nothing to stop.
    if (CMVeskoUtil::CTCarrierName() == kMobileCarrier) {
        MyToast::showWithText_bottomOffset("尚不支持您的运营商的短信支付！", kToastBottom);
        return;
    }
    MVeskoUtil::startLoading(view.get());
    ButtonInfoMap& map = CurrentMap();
    auto it = map.find(std::to_string(nCurButtonTag));
    if (it == map.end()) {
        MVeskoUtil::stopLoading(view.get());
        return;
    }
    // The captcha the field shows is the one sent, return key or not.
    nssValidate = uiTxtValidate->text;
    MKVCPOrderRequest::Values v = topup::OrderValues(nssValidate, nssUUID, bNeedValidateImage);
    v.productName = it->second->cardName;
    v.cardTypeId = std::to_string(nCurButtonTag);
    v.paymentId = it->second->platId;
    // Raised before the request is made, so that even an immediate answer is recognised as this
    // screen's.
    ordering_ = true;
    MKVCPOrderRequest::Make()->httpRequestInitEx(v, 0);
}

void MMessageViewController::getOrderFormInfo() {
    // Another screen's order is not this screen's business.
    if (!std::exchange(ordering_, false)) return;
    MVeskoUtil::stopLoading(view.get());
    const std::shared_ptr<MOrderModel> order = State().orderModel;
    // A missing order model is handled like a refused one.
    if (!order || !OrderAccepted(Member(order->orderData(), "code"))) {
        MyToast::showWithText_bottomOffset("验证码错误!", kToastBottom);
    } else {
        auto form = std::make_shared<MMessagePayOrderFormViewController>(
            Pad() ? MMessagePayOrderFormViewController::kPadNib : MMessagePayOrderFormViewController::kPhoneNib);
        form->setNSIP(nPayType);
        // The member keeps the form alive after this method returns. It also replaces the form of
        // an earlier order.
        uiWinSendMMS = form;
        // The form's labels are outlets, so its view has to be loaded before their text can be set
        // below.
        form->loadViewIfNeeded();
        // If this screen's view has been taken off meanwhile there is no superview, and the form
        // is built but not put on screen.
        if (form->view && view->superview()) {
            const device::CGSize screen = device::UIApplication::interfaceSize();
            form->view->frame = {0, 0, screen.width, screen.height};
            view->superview()->addSubview(form->view);
        }
        form->setSIPDescription(nPayType == kDianXin
                                    ? "请确定您的本机号码运营商为中国电信，如果是非中国电信的号码会导致充值失败！"
                                    : "请确定您的本机号码运营商为中国联通，如果是非中国联通的号码会导致充值失败！");
        if (form->uiLabelChargePoint && curChooseButton) {
            const float money = curChooseButton->money;
            const int coins = money > -2147483648.0f && money < 2147483648.0f ? static_cast<int>(money) : 0;
            char price[64];
            // The buffer holds even the largest float: 39 digits, a sign, the fraction, the
            // brackets and the unit stay under 64 bytes. Money 100, unit "coins" and price 10 read
            // "100coins(10.00元)".
            std::snprintf(price, sizeof price, "(%.2f元)", static_cast<double>(curChooseButton->price));
            form->uiLabelChargePoint->text = std::to_string(coins) + curChooseButton->nssCurrencyName + price;
        }
    }
    // Runs after an accepted and a refused order alike, so the next order goes out with a new id
    // and image.
    if (bNeedValidateImage) requestValidateImage();
}

void MMessageViewController::getOrderFormInfoFailed() {
    // Shares the flag with getOrderFormInfo: whichever answer comes first clears it, and the other
    // is then ignored.
    if (!std::exchange(ordering_, false)) return;
    MVeskoUtil::stopLoading(view.get());
    MyToast::showWithText_bottomOffset("网络连接错误!", kToastBottom);
    if (bNeedValidateImage) requestValidateImage();
}

void MMessageViewController::backToPayWayWindow(device::UIView&) {
    if (!view) return;
    view->endEditing(true);
    // Only the view leaves the screen. The object and its observers stay until the owner lets go,
    // so an order's answer can still arrive after this.
    view->removeFromSuperview();
}

}  // namespace sdk
