#pragma once
// MVeskoOneCardPayViewController: store coins topped up with one of the publisher's prepaid cards
// (pay platform 100; nib "iPhoneVeskoOneCardPayView" on every device, a scroll view). Presented
// by the pay-way list (MPayWayViewController::VeskoOneCardPay), which sets the branded card's
// placeholders and title for a pay way whose extra value is "2". One turn of the main loop after
// loading it asks the prepaid-card service whether a captcha is needed (the overlay covers the
// screen until then) and, if so, shows the captcha row with its image. Pay checks card number,
// password and captcha in that order, then sends one "kmcard" order (MKVCPOrderRequest,
// url type 1); a reply of exactly two entries shows its "message". A captcha in use is renewed
// after every answer or failure. Card numbers, passwords and captcha texts are never logged (the
// nib's fields are secure). Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/ScrollViews.h"

namespace sdk {

class MVeskoOneCardPayViewController : public device::UIViewController,
                                       public device::UITextFieldDelegate,
                                       public device::UIScrollViewDelegate {
public:
    static constexpr const char* kNib = "iPhoneVeskoOneCardPayView";
    static constexpr int kPlatformId = 100;
    static constexpr int kBackTag = 1013, kAccountTag = 1028;
    static constexpr double kSlide = 70;
    // The texts of the publisher's branded card (a pay way's extra value "2").
    static constexpr const char* kBrandedExtra = "2";
    static constexpr const char* kBrandedCardPlaceholder = "请输入米诺币充值卡卡号";
    static constexpr const char* kBrandedPasswordPlaceholder = "请输入米诺币充值卡密码";
    static constexpr const char* kBrandedTitle = "米诺币充值卡";
    std::string className() const override { return "MVeskoOneCardPayViewController"; }
    ~MVeskoOneCardPayViewController() override;

    bool bNeedValidateImage = false;
    std::string nssUUID;
    std::shared_ptr<device::UITextField> uiTxtCardId, uiTxtPassword, uiTxtValidate;
    std::shared_ptr<device::UIButton> uiButtonValidate, uiBtnPay, gobackBtn;
    std::shared_ptr<device::UIView> uiValidateView, uiCommonInfoView;
    std::shared_ptr<device::UILabel> titleNameLabel, uiLabelAccountDiscription, uiLabelAccount,
        uiLabelAccountBackground;
    std::shared_ptr<device::UIImageView> navBackGrounImage, authBackgroundImage, passportBackgroundImage,
        cardNumberBGImage, cardPasswordBGImage;

    void viewDidLoad() override;
    void delayLoadValidateImage();
    void requestValidateImage();
    void refreshValidateImage(device::UIView& sender);
    void startPayVeskoOneCard(device::UIView& sender);
    void getPayInfoSuccess();
    void getPayInfoFailed();
    void willAnimateRotationToInterfaceOrientation(device::UIInterfaceOrientation orientation);
    void txtDidEndOnExit(device::UITextField& field);
    // Moves the whole view 70 points up / down in 0.3 s from where it shows now.
    void slideFrameUp(device::UIView& sender);
    void slideFrameDown(device::UIView& sender);
    // Ends the typing of the three fields (a tap on the scroll view, a touch on the view).
    void touchScrollView();
    void backToPayWayWindow(device::UIView& sender);

    // UITextFieldDelegate: the return key closes the keyboard.
    bool textFieldShouldReturn(device::UITextField& field) override;

protected:
    void loadView() override;

private:
    void Slide(double dy);
    bool closed_ = false;  // dismissed: late answers change nothing
};

// Creates the screen from its nib and presents it, animated, over `over`, with the branded
// card's texts for the extra value "2"; null, logged, when the nib does not load.
std::shared_ptr<MVeskoOneCardPayViewController> PresentVeskoOneCardPay(device::UIViewController& over,
                                                                       const std::string& extra);

}  // namespace sdk
