#include "sdk/store/StoreScreens.h"

#include "bridge/native/StoreSdk.h"
#include "platform/device/Nib.h"
#include "platform/device/UserDefaults.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/MLoginViewController.h"

namespace sdk {

namespace {

constexpr double kIdleSeconds = 5.0;

[[maybe_unused]] const bool kScreenClasses = [] {
    device::NibClass<MFloatMenoView>("MFloatMenoView", "UIView")
        .outlet("mainview", &MFloatMenoView::mainview, true)
        .outlet("floatImage", &MFloatMenoView::floatImage, true);
    device::NibClass<MKVCPGRegisterViewController>("MKVCPGRegisterViewController", "UIViewController")
        .outlet("closeButton", &MKVCPGRegisterViewController::closeButton, true)
        .action("closeAction", &MKVCPGRegisterViewController::closeAction);
    device::NibClass<MFindPWDViewController>("MFindPWDViewController", "UIViewController")
        .outlet("closeVCButton", &MFindPWDViewController::closeVCButton, true)
        .outlet("passportTF", &MFindPWDViewController::passportTF, true)
        .outlet("titleLable", &MFindPWDViewController::titleLable)
        .action("closeAction", &MFindPWDViewController::closeAction);
    return true;
}();

// Ends the login as cancelled: the login screen and what it presented go.
void CancelLogin(MLoginViewController* login) {
    device::NotificationCenter::defaultCenter().post(game::native::kVmcGobackFail, std::string());
    if (!login) return;
    if (device::UIViewController* presenter = login->presentingViewController())
        presenter->dismissViewControllerAnimated(true);
}

}  // namespace

std::string StoreBundle() {
    auto folder = MVeskoUtil::getBundleFromCustomBundle();
    return folder ? folder->string() : std::string();
}

// ---- the floating button ----

std::shared_ptr<MFloatMenoView> MFloatMenoView::Load() {
    const std::string bundle = StoreBundle();
    if (bundle.empty()) {
        engine::Debug::LogError("store SDK: no RedovBundle.bundle; the floating button is not shown");
        return nullptr;
    }
    auto objects = device::Nib::Load(bundle, "FloatMenoView", nullptr, "");
    if (!objects || objects->empty()) return nullptr;
    return std::dynamic_pointer_cast<MFloatMenoView>(objects->front());
}

void MFloatMenoView::awakeFromNib() {
    mainview->backgroundColor = "clear";
    mainview->layer.cornerRadius = mainview->frame.width / 2;
    mainview->layer.masksToBounds = true;
    mainview->clipsToBounds = true;
    floatImage->highlighted = true;
    timeStart();
    frame.width = mainview->frame.width;
    userInteractionEnabled = true;
    isShow = false;
    device::NotificationCenter::defaultCenter().addObserver(this, kShrink,
                                                            [this](const device::Notification&) { hidemeno(); });
}

void MFloatMenoView::reset() {
    isShow = false;
    auto& defaults = device::NSUserDefaults::standardUserDefaults();
    if (auto stored = defaults.objectForKey(kPositionKey); stored && stored->kind == device::DefaultsValue::Kind::Dictionary) {
        auto number = [&](const char* key) {
            auto it = stored->dictionary.find(key);
            if (it == stored->dictionary.end()) return 0.0;
            try {
                return it->second.kind == device::DefaultsValue::Kind::Text ? std::stod(it->second.text)
                                                                            : it->second.number;
            } catch (...) {
                return 0.0;
            }
        };
        frame.x = number("x");
        frame.y = number("y");
        return;
    }
    device::UIViewController* game = MKVCPToolConstants::getInstance().gameWindow;
    const double width = game && game->view ? game->view->frame.width : device::UIApplication::interfaceSize().width;
    frame.x = width - 50;
    frame.y = 30;
}

void MFloatMenoView::timeStart() {
    timeEnd();
    std::weak_ptr<UIView> weak = weak_from_this();
    time = device::NSTimer::scheduledTimer(kIdleSeconds, false, [weak](device::NSTimer&) {
        if (auto self = std::static_pointer_cast<MFloatMenoView>(weak.lock())) self->hidemeno();
    });
}

void MFloatMenoView::timeEnd() {
    if (time && time->isValid()) time->invalidate();
    time.reset();
}

void MFloatMenoView::hidemeno() {
    floatImage->highlighted = false;
    timeEnd();
    if (isShow) {
        isShow = false;
        device::NotificationCenter::defaultCenter().post(kRemove, std::string());
    }
}

void MFloatMenoView::setSelected() {
    floatImage->highlighted = true;
}

MFloatMenoView::~MFloatMenoView() {
    if (time) time->invalidate();
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void CompleteStoreLogin() {
    device::NotificationCenter::defaultCenter().post(game::native::kVmcLoginSucceed, std::string());
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    if (!s.isFloatmenu) return;
    if (!s.mfloatview) s.mfloatview = MFloatMenoView::Load();
    if (!s.mfloatview) return;
    s.mfloatview->reset();
    if (s.gameWindow && s.gameWindow->view) {
        s.mfloatview->removeFromSuperview();
        s.gameWindow->view->addSubview(s.mfloatview);
    }
}

// ---- registration and recovery ----

void MKVCPGRegisterViewController::loadView() {
    LoadViewFromNib(StoreBundle(), kNib);
}

void MKVCPGRegisterViewController::registrationEnded(const std::string& account, const std::string& password) {
    auto keep = shared_from_this();
    dismissViewControllerAnimated(true);
    if (!loginvc) return;
    loginvc->userNameTextf->text = account;
    loginvc->passwordTextF->text = password;
}

void MKVCPGRegisterViewController::closeAction(device::UIView&) {
    auto keep = shared_from_this();
    auto login = loginvc;
    CancelLogin(login.get());
}

void MFindPWDViewController::loadView() {
    LoadViewFromNib(StoreBundle(), kNib);
}

void MFindPWDViewController::recoveryEnded(const std::string& newPassword) {
    auto keep = shared_from_this();
    if (loginvc) {
        loginvc->userNameTextf->text = passportTF->text;
        loginvc->passwordTextF->text = newPassword;
    }
    dismissViewControllerAnimated(true);
}

void MFindPWDViewController::closeAction(device::UIView&) {
    auto keep = shared_from_this();
    auto login = loginvc;
    CancelLogin(login.get());
}

}  // namespace sdk
