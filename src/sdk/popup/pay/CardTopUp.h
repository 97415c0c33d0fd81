#pragma once
// The card top-up screens beside the payment centre: the phone recharge card with the card
// list of the game (MobileCardpayViewController), the phone recharge card for an amount the
// opener chose (NewMobilePayViewController) and the prepaid one-card
// (VeskoOneCardPayViewController). The player types card number, password and, when the
// top-up service asks for one, a captcha; the screen places the order through
// KVCPOrderRequest and shows the reply as a toast. Every living screen reacts to every order
// reply (the store SDK posts the same names). Nothing in the system opens them: an opener
// loads the top-up family (KVCPToolConstants::loadTopUpFamily), sets `payAccount`, `payFrom`,
// `areaID`, `currPlateId` and creates a screen (layouts of the class names in
// "kvBundle.bundle", "_Ipad" on a pad). The captcha check and image fetch are synchronous
// (the client's time-out). Portrait only. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/Controls.h"

namespace device {
class FormRequest;
}

namespace sdk {

// One card type of the card list.
struct ButtonDataObject {
    nlohmann::ordered_json tag;  // "ID" as it came
    float price = 0;             // "PRICE"
    float money = 0;             // "MONEY", the face value
    std::string nssCurrencyName, cardName, platId;
    // None (logged) for an element without a numeric "ID" or whose "PRICE" is no number.
    static std::optional<ButtonDataObject> initWithDictionary(const nlohmann::ordered_json& dictionary);
    int tagValue() const;
};
using ButtonMap = std::map<std::string, std::shared_ptr<ButtonDataObject>>;

class IViewController {
public:
    virtual ~IViewController() = default;
    virtual void chooseVeskoCoin(device::UIView& sender) = 0;
};

class MobileCardpayViewController;

// Lays the card buttons out on the phone-card screen's view; never shown.
class DynamicButtonViewController : public device::UIViewController {
public:
    float fiPhoneX = 0, fiPhoneY = 0, fiPhoneHeigh = 0, fiPhoneWeigh = 0;
    float fiPadX = 0, fiPadY = 0, fiPadHeigh = 0, fiPadWeigh = 0;
    float fPayMoney = 0;
    void initiPhoneBackgroundLabelPosition(float x, float y, float heigh, float weigh);
    void initiPadBackgroundLabelPosition(float x, float y, float heigh, float weigh);
    // The background label (tag 999), the divider (2014) and one button per card; the first card chosen.
    void cookButtons(const nlohmann::ordered_json& cards, ButtonMap& map, MobileCardpayViewController& screen);
};

// What the three screens share: toasts, the overlay, the keyboard slide, ending editing.
class CardScreen : public device::UIViewController, public device::UITextFieldDelegate {
public:
    ~CardScreen() override;
    unsigned supportedInterfaceOrientations() const override { return device::kOrientationMaskPortrait; }
    bool shouldAutorotate() const { return true; }
    bool textFieldShouldReturn(device::UITextField& field) override;
    void touchesBegan(device::UIView& sender);
    // Moves the view by (0, -d) / (0, +d) over 0.3 s.
    void slideFrameUp(device::UIView& sender);
    void slideFrameDown(device::UIView& sender);
    float slide = 0;

protected:
    void SetBackAndAccount();
    void Observe(const char* name, std::function<void()> handler);
    static std::string DeviceId();
    // The input checks; false (toast shown) at the first missing input.
    static bool InputsGiven(const std::string& cardNo, const std::string& password, const std::string& captcha,
                            bool needCode);
    // The image at the address, or null when none came or it is no image.
    static std::shared_ptr<device::UIImage> FetchImage(const std::string& url);
    // "<base>/Captcha.jpg?accountid=<id>&asid=<access id>&asty=<access type>".
    static std::string CaptchaPath(const std::string& id);
};

class MobileCardpayViewController : public CardScreen, public IViewController {
public:
    static constexpr const char* kNib = "MobileCardpayViewController";
    static constexpr int kCardListFlag = 23;
    std::string className() const override { return kNib; }
    static std::shared_ptr<MobileCardpayViewController> Create();

    std::shared_ptr<device::UITextField> uiTxtCardId, uiTxtPassword, uitxtValidate;
    std::shared_ptr<device::UIButton> uiBtnPay, uiButtonValidate;
    std::shared_ptr<device::UIView> uiCommonInfoView, uiShowRMBView, uiIdAndPasswordView, uiValidateView;
    std::shared_ptr<device::UILabel> uiLablePayValue;

    bool bNeedValidateImage = false;
    std::string nssUUID;
    std::shared_ptr<ButtonDataObject> curChooseButton;
    ButtonMap pAllButtonInfoMap;
    float fPayMoney = 0;
    int httpFlag = 0;

    void viewDidLoad() override;
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
    void chooseVeskoCoin(device::UIView& sender) override;
    void startMobileCardPay(device::UIView& sender);
    void uiRefreshValidateImage(device::UIView& sender);
    void backToPayWayWindow(device::UIView& sender);
    void FetchValidateImage();
    void adjustPayView();
    void getPayInfoSuccess();
    void getPayInfoFailed();
    void ShowPrice();
};

class NewMobilePayViewController : public CardScreen {
public:
    static constexpr const char* kNib = "NewMobilePayViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<NewMobilePayViewController> Create();

    std::shared_ptr<device::UITextField> cardNo, cardPwd, yzCode;
    std::shared_ptr<device::UIButton> payBtn, yzImgBtn;
    std::shared_ptr<device::UILabel> money;

    bool need = false;
    std::string uuid;
    std::map<std::string, std::string> dic;  // "gameMoney", "productName"
    std::string moneyText;

    void viewDidLoad() override;
    void getYzCode();
    void goPay();
    void goBack(device::UIView& sender);
    void getPayInfoSuccess();
    void getPayInfoFailed();
};

class VeskoOneCardPayViewController : public CardScreen {
public:
    static constexpr const char* kNib = "VeskoOneCardPayViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<VeskoOneCardPayViewController> Create();

    std::shared_ptr<device::UITextField> uiTxtCardId, uiTxtPassword, uiTxtValidate;
    std::shared_ptr<device::UIButton> uiBtnPay, uiButtonValidate;
    std::shared_ptr<device::UIView> uiValidateView, uiCommonInfoView;

    bool bNeedValidateImage = false;
    std::string nssUUID;
    float fPayMoney = 0;
    int httpFlag = 0;

    void viewDidLoad() override;
    void delayLoadValidateImage();
    void startPayVeskoOneCard(device::UIView& sender);
    void refreshValidateImage(device::UIView& sender);
    void backToPayWayWindow(device::UIView& sender);
    void FetchValidateImage();
    void getPayInfoSuccess();
    void getPayInfoBack();
    void getPayInfoFailed();
};

}  // namespace sdk
