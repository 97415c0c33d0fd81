#pragma once
// The two top-up screens that pay outside the SDK, built alike:
// - MAliPayClientViewController (nib "iPhoneAlipayClientView", pay platform 200) hands the order
//   to the payment application (device::AlipaySDK) and reads its status;
// - MYinLianPayViewController (nib "iPhoneYinLianPayView", pay platform 198) pushes the bank-card
//   plug-in (device::LTInterface) and reads its XML result.
// Each asks the top-up service for its pay platform's card values ("/m/ajax/cards/query/<game>/
// <platform>"), keeps a first card of "MONEY" 1 apart for a typed amount, shows the others as
// buttons, asks whether a captcha is needed, sends the order (MKVCPOrderRequest), shows the
// order view (MOrderViewController) and, on its pay button, hands over. Success closes the screen
// and posts "veskoComrechargesucceed" and "notifiy_close_order_view" (the pay-way list closes).
// OpenTopUpScreen (TopUpScreens.h) presents them in a RedovNavViewController. Main thread.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"
#include "platform/device/PaymentPlugins.h"
#include "platform/device/ScrollViews.h"
#include "platform/device/XMLParser.h"
#include "sdk/store/MDynamicButtonViewController.h"

namespace sdk {

class MOrderViewController;

class MTopUpViewController : public device::UIViewController,
                             public device::UITextFieldDelegate,
                             public device::UIScrollViewDelegate,
                             public MCardButtonTarget {
public:
    static constexpr int kCardListFlag = 17;
    static constexpr int kBackTag = 1013, kAccountTag = 1028, kCardAreaTag = 999, kClearTag = 1234;
    static constexpr int kCaptchaTag = 10081, kAmountTag = 20001;
    static constexpr const char* kSucceed = "veskoComrechargesucceed";
    static constexpr const char* kFail = "veskoComrechargefail";
    static constexpr const char* kCloseList = "notifiy_close_order_view";
    static constexpr const char* kUnitProduct = "享购铺";
    ~MTopUpViewController() override;

    int httpFlag = 0;
    float fPayMoney = 0;
    bool isNeed = false;
    ButtonInfoMap pAllButtonInfoMap;
    std::shared_ptr<MButtonDataObject> clickObject, firstObject;
    std::string m_payUUID, m_yzNo;
    std::shared_ptr<device::UITextField> m_field;
    std::shared_ptr<MOrderViewController> orderView;
    std::shared_ptr<device::UITextField> pmoneyTextfile;
    std::shared_ptr<device::UILabel> uiLablePayValue;
    std::shared_ptr<device::UIImageView> navBackGroundImage;
    std::shared_ptr<device::UIButton> uiBtnPay;

    void viewDidLoad() override;
    void requestCoinBtn();
    void chooseVeskoCoin(device::UIButton& button) override;
    device::UIView* cardButtonView() override { return view.get(); }
    void getYanzhengMaQuest();
    void getOrderInfoBack();
    void getPayInfoFailed();
    void backToPayWayWindow(device::UIView& sender);
    void touchScrollView();
    void touchesBegan();
    void adjustPayView();
    void willAnimateRotationToInterfaceOrientation(device::UIInterfaceOrientation orientation);
    void loadingViewChange(bool portrait);
    void keyboardWillShow();
    void keyboardWillHide();

    // UITextFieldDelegate
    bool textFieldShouldReturn(device::UITextField& field) override;
    void textFieldDidBeginEditing(device::UITextField& field) override;
    void textFieldDidEndEditing(device::UITextField& field) override;

protected:
    struct Kind {
        const char* nib;
        int platformId;
        const char* loadNotification;
        double phoneButtonY;
    };
    explicit MTopUpViewController(Kind kind) : kind_(kind) {}
    void loadView() override;
    // The pay button: the order of step 5.
    void StartPay();
    // The hand-over once the order view's pay button posted the load notification.
    virtual void HandOver() = 0;
    // Removes and drops the order view.
    void DropOrderView();
    void StopObserving();
    bool closed_ = false;  // dismissed: late answers change nothing

private:
    void CardsArrived(device::FormRequest& request);
    std::string Amount() const;
    bool AmountTyped() const;
    Kind kind_;
    std::shared_ptr<device::UIView> captchaRow_;
    std::shared_ptr<MDynamicButtonViewController> builder_;
};

class MAliPayClientViewController : public MTopUpViewController {
public:
    static constexpr const char* kNib = "iPhoneAlipayClientView";
    static constexpr int kPlatformId = 200;
    static constexpr const char* kSchemePrefix = "AlipayVeskoFGPay";
    MAliPayClientViewController();
    std::string className() const override { return "MAliPayClientViewController"; }
    std::shared_ptr<device::UIButton> gobackButton;
    std::vector<std::shared_ptr<MButtonDataObject>> MAbuttondata;
    void startAlipayClientPay(device::UIView& sender);
    void gotoAlipay() { HandOver(); }
    void aliPayGetPayInfoFailed() { getPayInfoFailed(); }
    // The payment application's result dictionary.
    void PayResult(const device::AlipaySDK::Result& result);

protected:
    void HandOver() override;
};

class MYinLianPayViewController : public MTopUpViewController,
                                  public device::LTInterfaceDelegate,
                                  public device::NSXMLParserDelegate {
public:
    static constexpr const char* kNib = "iPhoneYinLianPayView";
    static constexpr int kPlatformId = 198;
    MYinLianPayViewController();
    std::string className() const override { return "MYinLianPayViewController"; }
    std::shared_ptr<device::UIButton> gobackBtn;
    void viewDidLoad() override;
    void startYinLianPay(device::UIView& sender);
    void gotoYinLianPay() { HandOver(); }
    void yinlianGetPayInfoFailed() { getPayInfoFailed(); }

    // The plug-in's result and its reading.
    void returnWithResult(const std::string& xml) override;
    void praseXML(const std::string& xml);
    void didStartElement(const std::string& name,
                         const std::vector<std::pair<std::string, std::string>>& attributes) override;
    void foundCharacters(const std::string& text) override;
    void didEndElement(const std::string& name) override;
    void parserDidEndDocument() override;

    const std::vector<std::string> keyElements{"upomp"};
    const std::vector<std::string> rootElements{"respCode", "respDesc"};
    std::optional<std::map<std::string, std::string>> rootDic;
    std::optional<std::string> currentElement;
    std::string currentValue;

protected:
    void HandOver() override;
};

}  // namespace sdk
