#pragma once
// The e-mail binding screen, pushed on the user centre's navigation controller: the player types
// an address, asks the passport service to mail a code, types it and binds. A bind posts
// "BindSuccess" then "BindEmailSuccess", shows "邮箱绑定成功" and pops back. The code can be asked
// again 61 s after it was mailed. A dropped session ("sessionId" "") logs in again and repeats
// the action once. A refusal shows the reply's "message" (the network text when it has none). Its layout is "PopBindEmailViewController" ("_Ipad" on a pad) of
// "kvBundle.bundle". Neither the address nor the code reaches a log line. Main thread.
#include <memory>
#include <string>

#include "platform/device/DeviceViews.h"

namespace device {
class UIButton;
class UIScrollView;
class NSTimer;
class FormRequest;
}

namespace sdk {

class PopBindEmailViewController : public device::UIViewController, public device::UITextFieldDelegate {
public:
    static constexpr const char* kNib = "PopBindEmailViewController";
    ~PopBindEmailViewController() override;
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopBindEmailViewController> Create();

    void viewDidLoad() override;

    // Actions.
    void getCode(device::UIView& sender);
    void doBind(device::UIView& sender);
    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    void dismisskeyboard(device::UIView& sender);
    void hidekeyboard();
    bool checkInput();
    void counttimer();
    bool textFieldShouldReturn(device::UITextField& field) override;

    // Outlets.
    std::shared_ptr<device::UIView> emailview, codebg, inputbg;
    std::shared_ptr<device::UIButton> getcodebtn, bindbtn;
    std::shared_ptr<device::UITextField> code, email;
    std::shared_ptr<device::UIScrollView> mainview;

    int request_flag = 0;  // 1 code, 2 bind
    double scrollheight = 215;
    int second = 0;
    // The count-down timer: the main loop keeps it, and it keeps the screen, while it runs.
    std::weak_ptr<device::NSTimer> timer;

private:
    void GetCode(bool repeat);
    void Bind(bool repeat);
    void Send(bool repeat);
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
    void showcode(bool shown);
    void keyboardwillshow(const device::Notification& n);
    void keyboardwillhide();

    bool repeated_ = false;
};

}  // namespace sdk
