#pragma once
// The store SDK's smaller views and screens, all from nibs of "RedovBundle.bundle":
// - MFloatMenoView ("FloatMenoView"): the floating button a completed login adds over the game
//   (reset places it at the stored "floatpostion", else 50 points left of the game view's right
//   edge and 30 from the top; a stored place that does not read gives that default, logged).
//   A tap (fuction) opens the detail menu beside it (FloatMenus.h) or closes it; a drag (move)
//   moves it and, on release, snaps it in 0.5 s to the left or right edge (a centre at exactly
//   half the width goes right), to the top when partly above it, to the bottom when its centre
//   lies within one height of it, then stores the place. A drag while the menu is open does
//   nothing. 5 s without use give the idle look and close the menu;
// - MKVCPGRegisterViewController ("iPhoneGRegisterViewController") and MFindPWDViewController
//   ("iPhoneFindPWDViewController"): registration and password recovery opened from the login
//   screen. A registration or recovery that ends hands the account and password back into the
//   login screen's fields; closing either posts "VmcGobackFailNotification" and ends the login
//   as cancelled (the login screen goes with it). Their service requests are not built: the
//   screens offer the hand-back and the close.
// The completion of a login (Complete) is shared by the login screen and the saved-session
// check. Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/RunLoop.h"
#include "sdk/FloatButtonNames.h"

namespace sdk {

class MLoginViewController;

class MFloatMenoView : public device::UIView {
public:
    std::string className() const override { return "MFloatMenoView"; }
    std::shared_ptr<device::UIView> mainview;
    std::shared_ptr<device::UIImageView> floatImage;
    std::shared_ptr<device::NSTimer> time;
    bool isShow = false;

    static constexpr const char* kPositionKey = kFloatPositionKey;
    static constexpr const char* kShrink = "MsdFloatMenoShrinkNotification";
    // Posted by the screens the menu opens when they close: an open menu restarts its count.
    static constexpr const char* kShirk = "MsdFloatMenoShirkNotification";
    static constexpr const char* kRemove = kFloatMenuRemoveNotification;
    // The first object of the nib "FloatMenoView"; null when it does not load.
    static std::shared_ptr<MFloatMenoView> Load();
    void awakeFromNib() override;
    void reset();
    // The tap: opens or closes the detail menu.
    void fuction(device::UIView& sender);
    // The pan recogniser's action.
    void move(device::UIGestureRecognizer& pan);
    // Where a drag that ended at this frame comes to rest in a W x H view.
    static device::CGRect SnapFrame(device::CGRect frame, double W, double H);
    void timeStart();
    void timeEnd();
    void hidemeno();
    void setSelected();
    ~MFloatMenoView() override;
};

class MKVCPGRegisterViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "iPhoneGRegisterViewController";
    std::string className() const override { return "MKVCPGRegisterViewController"; }
    std::shared_ptr<MLoginViewController> loginvc;
    std::shared_ptr<device::UIButton> closeButton;
    // A registration that ended: this screen goes and the login screen's fields get the texts.
    void registrationEnded(const std::string& account, const std::string& password);
    void closeAction(device::UIView& sender);

protected:
    void loadView() override;
};

class MFindPWDViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "iPhoneFindPWDViewController";
    std::string className() const override { return "MFindPWDViewController"; }
    std::shared_ptr<MLoginViewController> loginvc;
    std::shared_ptr<device::UIButton> closeVCButton;
    std::shared_ptr<device::UITextField> passportTF;
    std::shared_ptr<device::UILabel> titleLable;
    // A recovery that ended: the login screen gets the account field's text and the password.
    void recoveryEnded(const std::string& newPassword);
    void closeAction(device::UIView& sender);

protected:
    void loadView() override;
};

// The end of a completed login: "VmcLoginSucceedNotification", then the floating button over
// the game's view when isFloatmenu is set.
void CompleteStoreLogin();
// The store SDK's bundle folder ("" when it is missing).
std::string StoreBundle();

}  // namespace sdk
