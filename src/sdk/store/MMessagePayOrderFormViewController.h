#pragma once
// MMessagePayOrderFormViewController (nib "iPhoneMessagePayOrderFormView", "iPad..." on a pad):
// the SMS order form over the SMS screen. When its view loads it splits the last order reply's
// "message" at ","; only exactly two parts are shown (the text and the number to send it to)
// and kept as MKVCPToolConstants' SMSContent and TARGETNUMBER. Send opens the phone's message
// composer with that one recipient and body (device::MFMessageComposeViewController) and shows
// its result as a toast; back removes the form. The body is never logged and its label is kept
// out of view dumps. Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/MessageUI.h"

namespace sdk {

class MMessagePayOrderFormViewController : public device::UIViewController,
                                           public device::MFMessageComposeViewControllerDelegate {
public:
    static constexpr const char* kPhoneNib = "iPhoneMessagePayOrderFormView";
    static constexpr const char* kPadNib = "iPadMessagePayOrderFormView";
    explicit MMessagePayOrderFormViewController(std::string nib = kPhoneNib) : nib_(std::move(nib)) {}
    ~MMessagePayOrderFormViewController() override;
    std::string className() const override { return "MMessagePayOrderFormViewController"; }

    int nSIP = 0;  // the carrier kind (stored only)
    std::shared_ptr<device::UIButton> uiButtonBack;
    std::shared_ptr<device::UILabel> uiLabelSIPDescription, uiLabelChargePoint, uiLabelSendToNumber, uiLabelSendContent;

    void setNSIP(int kind) { nSIP = kind; }
    void setSIPDescription(const std::string& text);
    void viewDidLoad() override;
    void initElementTxt();
    void buttonSendMessage(device::UIView& sender);
    void showMessageView();
    void buttonBack(device::UIView& sender);
    void messageComposeViewControllerDidFinishWithResult(device::MFMessageComposeViewController& controller,
                                                         device::MessageComposeResult result) override;

protected:
    void loadView() override;

private:
    std::string nib_;
    std::shared_ptr<device::MFMessageComposeViewController> composer_;
};

}  // namespace sdk
