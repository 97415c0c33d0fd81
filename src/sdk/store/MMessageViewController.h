#pragma once
// MMessageViewController (nib "iPhoneMessagePayView", "iPadMessagePayView" on a pad): the top-up
// by a premium text message. Opened by the pay-way list's messagePay, its view over the list.
// Loading asks the top-up service, in turn, for the China Mobile cards ("/m/ajax/cards/query/
// <game>/202"), the China Unicom and China Telecom cards (".../203") and their amounts
// ("/app/point/query/<ids joined by _>"), sorts the amounts by "properties" ("41X" Unicom,
// "31X" Telecom), asks whether a captcha is needed, lays out the Unicom amounts and picks the
// SIM's carrier (CMVeskoUtil::CTCarrierName): its segment selected and the switch disabled.
// Pay refuses China Mobile and otherwise sends the SMS order (MKVCPOrderRequest url type 0); a
// reply whose "code" is 1 (the number or the text) opens the order form
// (MMessagePayOrderFormViewController) over the screen. The captcha text is never logged and
// its field is secure. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"
#include "platform/device/WebView.h"
#include "sdk/store/MDynamicButtonViewController.h"

namespace sdk {

class MMessagePayOrderFormViewController;

class MMessageViewController : public device::UIViewController, public device::UITextFieldDelegate {
public:
    static constexpr const char* kPhoneNib = "iPhoneMessagePayView";
    static constexpr const char* kPadNib = "iPadMessagePayView";
    static constexpr int kPlatformId = 203, kMobilePlatformId = 202;
    static constexpr int kCardListFlag = 21, kAmountFlag = 25;
    // Carrier kinds (nPayType) and segments.
    static constexpr int kLianTong = 0, kYiDong = 1, kDianXin = 2;
    static constexpr int kBackTag = 1017, kNoteTag = 1019, kTitleTag = 1022, kLimitTag = 1025;
    static constexpr int kLineTag = 2014, kGridTag = 999;
    static constexpr const char* kLowLimit = "3.购买限额：20元/日，40元/月，超出将无法购买，请购买前仔细确认。";
    static constexpr const char* kHighLimit = "3.购买限额：50元/日，100元/月，超出将无法购买，请购买前仔细确认。";

    explicit MMessageViewController(std::string nib = kPhoneNib) : nib_(std::move(nib)) {}
    ~MMessageViewController() override;
    std::string className() const override { return "MMessageViewController"; }

    ButtonInfoMap pAllYiDongButtonInfoMap, pAllLianTongButtonInfoMap, pAllDianXinButtonInfoMap;
    ButtonInfoMap pAllLianTongDianXinCardNameAndPlatId;
    int nPayType = kLianTong;
    int httpFlag = 0;
    std::shared_ptr<MButtonDataObject> curChooseButton;
    int nCurButtonTag = 0;
    float fPayMoney = 0;
    bool bNeedValidateImage = false;
    std::string nssUUID, nssValidate;
    std::shared_ptr<MMessagePayOrderFormViewController> uiWinSendMMS;

    std::shared_ptr<device::UISegmentedControl> uiSegment;
    std::shared_ptr<device::UILabel> uiLablePayValue;
    std::shared_ptr<device::UIButton> uiButtonPay;
    std::shared_ptr<device::UIView> uiLabelUserAllNotify, uiLabelPayInfoView, uiImageLine, uiValidateView;
    std::shared_ptr<device::UITextField> uiTxtValidate;
    std::shared_ptr<device::UIButton> uiButtonValidate;
    std::shared_ptr<device::UILabel> uiLabelLianTong, uiLabelYiDong, uiLabelDianXin;
    std::shared_ptr<device::UILabel> uiLabelLianTongDelta, uiLabelYiDongDelta, uiLabelDianXinDelta;

    void viewDidLoad() override;
    // ---- nib actions ----
    void backToPayWayWindow(device::UIView& sender);
    void segmentValueChange(device::UIView& sender);
    void chooseVeskoCoin(device::UIView& sender);
    void startMessagePay(device::UIView& sender);
    void refreshValidateImage(device::UIView& sender);
    void txtDidEndOnExit(device::UIView& sender);
    void slideFrameUp(device::UIView& sender);
    void slideFrameDown(device::UIView& sender);

    void chooseDefaultView();
    // Lays out a carrier's amounts (the keys sorted as texts) and chooses the first.
    void cookButtons(const ButtonInfoMap& amounts);
    void requestValidateImage();
    void getOrderFormInfo();
    void getOrderFormInfoFailed();
    // The amount buttons shown, in layout order.
    const std::vector<std::shared_ptr<device::UIButton>>& amountButtons() const { return buttons_; }

    // UITextFieldDelegate: the return key ends the captcha's editing; editing slides the view.
    bool textFieldShouldReturn(device::UITextField& field) override;
    void textFieldDidBeginEditing(device::UITextField& field) override;
    void textFieldDidEndEditing(device::UITextField& field) override;

protected:
    void loadView() override;

private:
    void Request(const std::string& path);
    void ListArrived(device::FormRequest& request);
    void ListFailed(device::FormRequest& request);
    void MobileCards(const nlohmann::json& doc);
    void LianTongDianXinCards(const nlohmann::json& doc);
    void Amounts(const nlohmann::json& doc);
    void NoCards();
    void LayOut(int payType);
    ButtonInfoMap& CurrentMap();
    void Slide(double dy);

    std::string nib_;
    std::vector<std::shared_ptr<device::UIButton>> buttons_;
    std::vector<int> cardIds_;       // the 203 list's ids, in its order
    bool ordering_ = false;          // an order of this screen awaits its answer
    std::string step_;               // the list request under way: "202", "203" or "points"
};

}  // namespace sdk
