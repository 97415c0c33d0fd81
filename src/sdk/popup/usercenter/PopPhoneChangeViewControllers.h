#pragma once
// The bound phone and its change by SMS, pushed on the user centre's navigation controller:
// PopMyBindPhoneViewController shows the masked number with a change button;
// PopChangeBindMobilePhoneViewController asks the account-security service for the first SMS
// instruction (send a text from the bound phone to a number) and, on the next step, whether it
// arrived; PopChangeMobilePhoneViewController shows the second instruction (from the new phone)
// and its button posts "BindSuccess" and goes back to the user centre. The service rebinds from
// the two messages. Replies with "code" other than 1 are silent. Neither the instruction texts
// nor the numbers reach a log line. Layouts: each class's name ("_Ipad" on a pad) of
// "kvBundle.bundle". Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Controls.h"

namespace device {
class FormRequest;
}

namespace sdk {

// The instructions' looks: dark grey, the two values red, "STHeitiSC-Medium" at 15 points
// (30 on a pad).
void ShowInstruction(device::UILabel& label, const std::string& text, const std::string& sms, const std::string& number);

class PopMyBindPhoneViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "PopMyBindPhoneViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopMyBindPhoneViewController> Create();
    void viewDidLoad() override;

    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    void setenable(device::UIView&) {}
    void doChange(device::UIView& sender);

    std::shared_ptr<device::UIView> mainview;
    std::shared_ptr<device::UILabel> mobile;
};

class PopChangeBindMobilePhoneViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "PopChangeBindMobilePhoneViewController";
    static constexpr const char* kInstruction =
        "    请使用手机号：%s编辑短信内容%s发送至%s进行验证。验证密码30分钟内有效。";
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopChangeBindMobilePhoneViewController> Create();
    void viewDidLoad() override;

    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    void setenable(device::UIView&) {}
    void nextSetp(device::UIView& sender);

    void doGetCode();
    void doCheck();

    int request_flag = 0;  // 1 instruction, 2 check
    std::shared_ptr<device::UIView> mainview;
    std::shared_ptr<device::UILabel> msg;

private:
    void Send(const std::string& operation);
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
};

class PopChangeMobilePhoneViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "PopChangeMobilePhoneViewController";
    static constexpr const char* kInstruction = "    请使用需绑定手机编辑短信内容%s发送至%s进行验证。验证密码30分钟内有效。";
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopChangeMobilePhoneViewController> Create();
    void viewDidLoad() override;

    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    void setenable(device::UIView&) {}
    void doCheck(device::UIView& sender);

    std::string sms, yzmobile;  // set by the opener
    std::shared_ptr<device::UIView> mainview;
    std::shared_ptr<device::UILabel> msg;
};

// "%s" placeholders filled in order (a value's own "%s" stays as it is).
std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& values);

}  // namespace sdk
