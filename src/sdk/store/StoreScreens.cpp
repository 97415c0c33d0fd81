/*
 * Shows the floating button over the game after a store login and closes the registration and
 * recovery screens back into the login. CompleteStoreLogin loads the button if none is kept,
 * places it with reset and adds it to the game's view. From then on isShow, the idle timer and the
 * frame carry the button's state: a drag ends in SnapFrame and a stored place, a tap opens or
 * closes the menu, and idle time runs hidemeno. The button closes its menu by posting kRemove and
 * keeps no pointer to it.
 */
#include "sdk/store/StoreScreens.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "bridge/native/StoreSdk.h"
#include "platform/device/Nib.h"
#include "platform/device/UserDefaults.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/FloatMenus.h"
#include "sdk/store/MLoginViewController.h"

namespace sdk {

namespace {

constexpr double kIdleSeconds = 5.0;

// The value is never read; the initialiser runs for its effect, registering the classes by the
// names the nibs use. An outlet or action renamed in a nib has to be renamed here as well.
[[maybe_unused]] const bool kScreenClasses = [] {
    device::NibClass<MFloatMenoView>("MFloatMenoView", "UIView")
        .outlet("mainview", &MFloatMenoView::mainview, true)
        .outlet("floatImage", &MFloatMenoView::floatImage, true)
        .action("fuction", &MFloatMenoView::fuction);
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
    // Posted even when there is no login screen to dismiss, so the game still learns that the
    // login ended.
    device::NotificationCenter::defaultCenter().post(game::native::kVmcGobackFail, std::string());
    if (!login) return;
    if (device::UIViewController* presenter = login->presentingViewController())
        presenter->dismissViewControllerAnimated(true);
}

}  // namespace

std::string StoreBundle() {
    auto folder = MVeskoUtil::getBundleFromCustomBundle();
    // An empty path stands for a missing bundle, and the callers test or pass on that value.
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
    // If the first top-level object is of another class, the cast gives null, which the caller
    // handles like a nib that did not load.
    return std::dynamic_pointer_cast<MFloatMenoView>(objects->front());
}

void MFloatMenoView::awakeFromNib() {
    mainview->backgroundColor = "clear";
    // Half the width as radius turns a square view into a circle.
    mainview->layer.cornerRadius = mainview->frame.width / 2;
    mainview->layer.masksToBounds = true;
    mainview->clipsToBounds = true;
    floatImage->highlighted = true;
    timeStart();
    // The button's own width is cut to that of mainview, because SnapFrame and the tap's clamping
    // reckon with frame.width; a wider frame would leave a gap at the right edge.
    frame.width = mainview->frame.width;
    userInteractionEnabled = true;
    auto pan = std::make_shared<device::UIPanGestureRecognizer>([this](device::UIGestureRecognizer& g) { move(g); });
    pan->view = this;
    addGestureRecognizer(pan);
    isShow = false;
    // The handler holds a bare this, so the destructor has to remove the observer.
    device::NotificationCenter::defaultCenter().addObserver(this, kShrink,
                                                            [this](const device::Notification&) { hidemeno(); });
}

void MFloatMenoView::reset() {
    isShow = false;
    auto& defaults = device::NSUserDefaults::standardUserDefaults();
    if (auto stored = defaults.objectForKey(kPositionKey)) {
        // "%f" texts; a place that does not read is no place.
        auto number = [&](const char* key) -> std::optional<double> {
            if (stored->kind != device::DefaultsValue::Kind::Dictionary) return std::nullopt;
            auto it = stored->dictionary.find(key);
            if (it == stored->dictionary.end()) return std::nullopt;
            if (it->second.kind != device::DefaultsValue::Kind::Text) return std::nullopt;
            const std::string& t = it->second.text;
            double v = 0;
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            // The whole text must be a finite number: "12.5x", an empty text and "inf" are all
            // refused.
            if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
            return v;
        };
        const auto x = number("x"), y = number("y");
        // One readable coordinate is not enough; both are needed, or the default place is used.
        if (x && y) {
            frame.x = *x;
            frame.y = *y;
            return;
        }
        engine::Debug::LogWarning("store SDK: the floating button's stored place does not read; the default is taken");
    }
    device::UIViewController* game = MKVCPToolConstants::getInstance().gameWindow;
    const double width = game && game->view ? game->view->frame.width : device::UIApplication::interfaceSize().width;
    // The default is near the top right: in a view 1024 wide the button starts at x 974, y 30.
    frame.x = width - 50;
    frame.y = 30;
}

namespace {
device::CGSize GameViewSize() {
    device::UIViewController* game = MKVCPToolConstants::getInstance().gameWindow;
    if (game && game->view) return {game->view->frame.width, game->view->frame.height};
    return device::UIApplication::interfaceSize();
}

std::string Fixed6(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", v);
    return text;
}
}  // namespace

// Moves a dropped button to the nearer side edge and keeps it inside at top and bottom. In a 1024
// by 768 view, a 50 by 50 button at (400, 740) has its centre at (425, 765): 425 is below 512, so
// x becomes 0, and 765 is above 718, so y becomes 718. A centre exactly on the middle line goes
// right.
device::CGRect MFloatMenoView::SnapFrame(device::CGRect f, double W, double H) {
    const device::CGPoint c{f.x + f.width / 2, f.y + f.height / 2};
    f.x = c.x < W / 2 ? 0 : W - f.width;
    if (c.y > H - f.height) f.y = H - f.height;
    else if (c.y < f.height / 2) f.y = 0;
    return f;
}

void MFloatMenoView::move(device::UIGestureRecognizer& pan) {
    // While the menu is open the button stays put, since the menu was placed from the button's
    // frame and would not follow it.
    if (isShow) return;
    using State = device::UIGestureRecognizer::State;
    if (pan.state == State::Began) {
        setSelected();
        // Stops the idle countdown, so the button does not dim under the finger.
        timeEnd();
    }
    if (pan.state != State::Ended) {
        const device::CGPoint at = pan.locationInView();
        // The touch is given in the button's own coordinates, so its origin is added to reach the
        // parent's. With the button at (100, 200) and a touch at (10, 10) the point is (110, 210),
        // and a 50 by 50 button is then centred on it at (85, 185).
        const device::CGPoint inSuper{frame.x + at.x, frame.y + at.y};
        frame.x = inSuper.x - frame.width / 2;
        frame.y = inSuper.y - frame.height / 2;
        return;
    }
    timeStart();
    const device::CGSize size = GameViewSize();
    const device::CGRect to = SnapFrame(frame, size.width, size.height);
    std::weak_ptr<UIView> weak = weak_from_this();
    // The place is stored when the animation completes, from the target frame and not the current
    // one, as the "%f" texts that reset reads back.
    device::UIView::animate(0.5, [this, to] { frame = to; }, [weak, to](bool) {
        if (!weak.lock()) return;
        device::DefaultsValue place;
        place.kind = device::DefaultsValue::Kind::Dictionary;
        device::DefaultsValue x, y;
        x.kind = y.kind = device::DefaultsValue::Kind::Text;
        x.text = Fixed6(to.x);
        y.text = Fixed6(to.y);
        place.dictionary["x"] = x;
        place.dictionary["y"] = y;
        device::NSUserDefaults::standardUserDefaults().setObject(kPositionKey, place);
    });
}

void MFloatMenoView::fuction(device::UIView&) {
    setSelected();
    const device::CGSize size = GameViewSize();
    // Pulls the button back inside first, for instance after a turn made the view narrower,
    // because the menu's place is derived from this frame.
    frame.x = std::max(frame.x, 0.0);
    if (frame.x > size.width - frame.width) frame.x = size.width - frame.width;
    frame.y = std::max(frame.y, 0.0);
    if (frame.y > size.height - frame.height) frame.y = size.height - frame.height;
    // A second tap closes the menu and restarts the idle countdown; while the menu is open no
    // countdown runs.
    if (isShow) {
        isShow = false;
        device::NotificationCenter::defaultCenter().post(kRemove, std::string());
        timeStart();
        return;
    }
    isShow = true;
    timeEnd();
    device::UIView* parent = superview();
    // A button left of the middle opens its menu to the right, where there is room; otherwise the
    // left-hand nib is used.
    const bool right = center().x < (parent ? parent->frame.width : size.width) / 2;
    auto objects = device::Nib::Load(StoreBundle(), right ? MRightDetailMenoView::kNib : MLeftDetailMenoView::kNib,
                                     nullptr, "");
    std::shared_ptr<MDetailMenoView> menu;
    if (objects && !objects->empty()) menu = std::dynamic_pointer_cast<MDetailMenoView>(objects->front());
    if (!menu) {
        engine::Debug::LogError("store SDK: the floating button's menu does not load");
        // Taken back so that the next tap tries to open the menu again instead of closing one that
        // is not there.
        isShow = false;
        return;
    }
    menu->frame.x = right ? frame.x + 50 : frame.x - menu->frame.width;
    menu->frame.y = frame.y;
    device::UIViewController* game = MKVCPToolConstants::getInstance().gameWindow;
    device::UIView* host = game && game->view ? game->view.get() : parent;
    if (!host) return;
    // Inserting at the button's own index pushes the button one up, so the menu lies just beneath
    // it. If the button is not among the host's subviews, index 0 puts the menu at the very back.
    size_t index = 0;
    const auto& subs = host->subviews();
    for (size_t i = 0; i < subs.size(); ++i)
        if (subs[i].get() == this) index = i;
    host->insertSubviewAtIndex(menu, index);
}

void MFloatMenoView::timeStart() {
    // Drops a running timer first, so at most one countdown exists and each call starts the full
    // time anew.
    timeEnd();
    // The timer holds only a weak reference: it neither keeps a removed button alive nor calls
    // into a destroyed one.
    std::weak_ptr<UIView> weak = weak_from_this();
    time = device::NSTimer::scheduledTimer(kIdleSeconds, false, [weak](device::NSTimer&) {
        if (auto self = std::static_pointer_cast<MFloatMenoView>(weak.lock())) self->hidemeno();
    });
}

void MFloatMenoView::timeEnd() {
    if (time && time->isValid()) time->invalidate();
    time.reset();
}

// Runs from the idle timer and from the kShrink notification: it dims the button and, if the menu
// is open, closes it through kRemove.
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
    // Comes first and in every case, so the game hears of the login even when the floating button
    // is switched off or does not load.
    device::NotificationCenter::defaultCenter().post(game::native::kVmcLoginSucceed, std::string());
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    if (!s.isFloatmenu) return;
    if (!s.mfloatview) s.mfloatview = MFloatMenoView::Load();
    if (!s.mfloatview) return;
    s.mfloatview->reset();
    if (s.gameWindow && s.gameWindow->view) {
        // Taking the button out and adding it again moves it to the current game view and in front
        // of its other subviews.
        s.mfloatview->removeFromSuperview();
        s.gameWindow->view->addSubview(s.mfloatview);
    }
}

// ---- registration and recovery ----

void MKVCPGRegisterViewController::loadView() {
    LoadViewFromNib(StoreBundle(), kNib);
}

void MKVCPGRegisterViewController::registrationEnded(const std::string& account, const std::string& password) {
    // The dismissal may release the last owner of this screen, while loginvc is still read
    // afterwards.
    auto keep = shared_from_this();
    dismissViewControllerAnimated(true);
    if (!loginvc) return;
    loginvc->userNameTextf->text = account;
    loginvc->passwordTextF->text = password;
}

void MKVCPGRegisterViewController::closeAction(device::UIView&) {
    auto keep = shared_from_this();
    // A copy of its own keeps the login screen alive while CancelLogin notifies the listeners and
    // then dismisses it.
    auto login = loginvc;
    CancelLogin(login.get());
}

void MFindPWDViewController::loadView() {
    LoadViewFromNib(StoreBundle(), kNib);
}

void MFindPWDViewController::recoveryEnded(const std::string& newPassword) {
    auto keep = shared_from_this();
    // Without a login screen behind it, as when no loginvc was set, the new password is handed to
    // nobody and the screen just closes.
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
