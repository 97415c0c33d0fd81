#pragma once
// The phone binding screen: the player types a number, asks for an SMS code, types it and
// binds. In game mode (the game's bind-phone road) it stands over the host view as a child;
// in SDK mode it is pushed on the user centre's navigation controller. A bind posts
// "BindSuccess" then "BindMobileSuccess"; a game-mode screen closed unbound posts
// "BindMobileFail". Its layout is "PopBindMobileViewController" ("_Ipad" on a pad) of
// "kvBundle.bundle". Main thread.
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

class PopBindMobileViewController : public device::UIViewController, public device::UITextFieldDelegate {
public:
    static constexpr const char* kNib = "PopBindMobileViewController";
    ~PopBindMobileViewController() override;
    std::string className() const override { return kNib; }

    // Loads the layout for the device; null (logged) when it does not load.
    static std::shared_ptr<PopBindMobileViewController> Create();
    // Game mode over DataCenter's host view controller; false (logged) when it cannot open.
    static bool OpenInGame();

    void setIsGame(bool game) { isGame_ = game; }
    bool isGame() const { return isGame_; }

    // Actions.
    void doGetCode(device::UIView& sender);
    void doBind(device::UIView& sender);
    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    void dismisskeyboard(device::UIView& sender);
    void hidekeyboard();
    bool checkInput();
    void counttime();

    void viewWillAppear(bool animated) override;
    bool textFieldShouldReturn(device::UITextField& field) override;

    // Outlets.
    std::shared_ptr<device::UIView> bindview, inputbg, codebg;
    std::shared_ptr<device::UIButton> getcodebtn, confimbtn;
    std::shared_ptr<device::UITextField> mobile, code;
    std::shared_ptr<device::UIScrollView> mainview;

    bool isBind = false;
    int request_flag = 0;
    double scrollheight = 215;
    int second = 0;
    // The count-down timer: the main loop keeps it, and it keeps the screen, while it runs.
    std::weak_ptr<device::NSTimer> time;

private:
    void GetCode(bool repeat);
    void Bind(bool repeat);
    void Send(bool repeat);
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
    void Back();
    void Close();
    void showconfirm(bool shown);
    void keyboardwillshow(const device::Notification& n);
    void keyboardwillhide();
    void LayOut();

    bool isGame_ = false;
    bool set_ = false;
    bool repeated_ = false;  // the action was sent again after a re-login
};

}  // namespace sdk
