#pragma once
// MMobileCardpayViewController: store coins bought with a phone recharge card (pay platform 181;
// nib "iPhoneMobileCardPayView", "iPadMobileCardPayView" on a pad). It asks the top-up service
// for the phone-card values ("/m/ajax/cards/query/<game>/181"), then whether a captcha is needed
// (its image fetched at once), shows its sections (the captcha row only when needed) with one
// button per value (MDynamicButtonViewController; pay disabled without values), and stacks the
// sections 2015 to 2017 below the card area (999). Pay checks card number, password and captcha
// in that order, then sends one phone-card order (MKVCPOrderRequest::httpRequestInitMobilePay)
// and shows the service's answer as a toast; a captcha in use is renewed after every answer. The
// pay-way list adds the view over itself (TopUpScreens.h); the back button removes it, and a
// reply after that changes nothing. Card numbers, passwords and captcha texts are never logged
// (the nib's fields are secure). Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "sdk/store/MDynamicButtonViewController.h"

namespace device {
class FormRequest;
}

namespace sdk {

class MMobileCardpayViewController : public device::UIViewController,
                                     public device::UITextFieldDelegate,
                                     public MCardButtonTarget {
public:
    static constexpr const char* kPhoneNib = "iPhoneMobileCardPayView";
    static constexpr const char* kPadNib = "iPadMobileCardPayView";
    static constexpr int kPlatformId = 181;
    static constexpr int kCardListFlag = 23;
    static constexpr int kBackTag = 1013, kAccountTag = 1028, kCardAreaTag = 999;
    static constexpr int kPriceTag = 2015, kFieldsTag = 2016, kPayTag = 2017;
    static constexpr double kSlide = 150;
    static constexpr const char* kPayFailedFormat = "发生错误，错误号:";
    std::string className() const override { return "MMobileCardpayViewController"; }
    ~MMobileCardpayViewController() override;

    int httpFlag = 0;
    float fPayMoney = 0;
    bool bNeedValidateImage = false;
    std::string nssUUID;
    std::shared_ptr<MButtonDataObject> curChooseButton;
    ButtonInfoMap pAllButtonInfoMap;
    std::shared_ptr<device::UITextField> uiTxtCardId, uiTxtPassword, uitxtValidate;
    std::shared_ptr<device::UIButton> uiButtonValidate, uiBtnPay;
    std::shared_ptr<device::UILabel> uiLablePayValue;
    std::shared_ptr<device::UIView> uiCommonInfoView, uiShowRMBView, uiIdAndPasswordView, uiValidateView;
    std::shared_ptr<device::UILabel> uiLabelNeed, uiLableUnit, uiLabelAccountDiscription, uiLabelAccount,
        uiLabelAccountBackground, uiLabelCardPayDetail, uiLabelCardpayDetailTitle,
        uiLabelCardpayDetailContent;

    void viewDidLoad() override;
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
    void chooseVeskoCoin(device::UIButton& button) override;
    device::UIView* cardButtonView() override { return view.get(); }
    void requestValidateImage();
    void uiRefreshValidateImage(device::UIView& sender);
    void startMobileCardPay(device::UIView& sender);
    void getPayInfoSuccess();
    void getPayInfoFailed();
    void adjustPayView();
    // Moves the view up (true) or down by kSlide points in 0.3 s from where it shows now.
    void slideFrame(bool up);
    void slideFrameUp(device::UIView&) { slideFrame(true); }
    void slideFrameDown(device::UIView&) { slideFrame(false); }
    void txtDidEndOnExit(device::UITextField& field);
    void touchesBegan();
    void backToPayWayWindow(device::UIView& sender);

    // UITextFieldDelegate: the return key ends the field's editing.
    bool textFieldShouldReturn(device::UITextField& field) override;

    // The pay checks of both card screens, in order: card number, password, then the captcha when
    // one is needed; the first missing one's toast shows 20 points above the bottom. False then.
    static bool CardInputsGiven(const std::string& cardNo, const std::string& password,
                                const std::string& captcha, bool captchaNeeded);

protected:
    void loadView() override;

private:
    bool closed_ = false;  // the back button removed the view: late answers change nothing
};

}  // namespace sdk
