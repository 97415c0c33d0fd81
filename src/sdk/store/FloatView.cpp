#include "sdk/store/FloatView.h"

#include <cmath>
#include <numbers>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/FloatMenus.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/PassPortScreens.h"
#include "sdk/store/StoreNotifications.h"

namespace sdk {

namespace {

std::shared_ptr<FloatView>& Kept() {
    static auto* kept = new std::shared_ptr<FloatView>();  // never destroyed: see the destructor
    return *kept;
}

double TurnOf(device::UIInterfaceOrientation o, double current) {
    switch (o) {
        case device::UIInterfaceOrientation::LandscapeLeft: return -std::numbers::pi / 2;
        case device::UIInterfaceOrientation::LandscapeRight: return std::numbers::pi / 2;
        case device::UIInterfaceOrientation::PortraitUpsideDown: return std::numbers::pi;
        case device::UIInterfaceOrientation::Portrait: return 0;
    }
    return current;
}

}  // namespace

std::shared_ptr<FloatView> FloatView::defaultFloatViewWithButtonImageNameArray(std::vector<std::string> names) {
    if (!MKVCPToolConstants::getInstance().isFloatmenu) {
        Kept().reset();
        return nullptr;
    }
    Kept() = std::make_shared<FloatView>(std::move(names));
    Kept()->Observe();
    MKVCPToolConstants::getInstance().floatview = Kept();
    return Kept();
}

void FloatView::removeFloatView() {
    if (Kept()) Kept()->removeWindow();
}

void FloatView::Forget() {
    if (Kept()) Kept()->removeWindow();
    Kept().reset();
}

std::shared_ptr<FloatView> FloatView::instance() {
    return Kept();
}

device::CGSize FloatView::ScreenSize() {
    device::CGSize size = MainScreenBounds();
    if (static_cast<int>(device::DeviceFacts::systemVersionNumber()) >= 8 &&
        device::IsLandscape(device::UIApplication::statusBarOrientation()))
        std::swap(size.width, size.height);
    return size;
}

FloatView::FloatView(std::vector<std::string> names) : buttonImgArray(std::move(names)) {
    locationTag = kLeft;
    boardWindow = std::make_shared<device::UIWindow>(device::CGRect{0, 0, kSide, kSide});
    boardWindow->backgroundColor = "clear";
    boardWindow->windowLevel = kWindowLevel;
    boardWindow->clipsToBounds = true;
    boardWindow->makeKeyAndVisible();
    boardView = std::make_shared<device::UIView>(device::CGRect{0, 0, kSide, kSide});
    boardView->backgroundColor = "clear";
    boardWindow->addSubview(boardView);
    floatImageView = std::make_shared<device::UIImageView>(MVeskoUtil::imagesNamedFromCustomBundle("btn_home.tiff"));
    floatImageView->identifier = "floatViewImage";
    floatImageView->frame = {0, 0, kSide, kSide};
    floatImageView->userInteractionEnabled = true;
    boardView->addSubview(floatImageView);
}

FloatView::~FloatView() {
    // The timer's target is held weakly; it lapses by itself (this may go after the main loop).
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void FloatView::Observe() {
    std::weak_ptr<FloatView> weak = weak_from_this();
    auto pan = std::make_shared<device::UIPanGestureRecognizer>([weak](device::UIGestureRecognizer& g) {
        if (auto self = weak.lock()) self->panImgV(g);
    });
    auto tap = std::make_shared<device::UITapGestureRecognizer>([weak](device::UIGestureRecognizer& g) {
        if (auto self = weak.lock()) self->tapImgV(g);
    });
    pan->view = tap->view = floatImageView.get();
    floatImageView->addGestureRecognizer(pan);
    floatImageView->addGestureRecognizer(tap);
    auto& center = device::NotificationCenter::defaultCenter();
    center.addObserver(this, store_names::kFloatmenuGoBack, [this](const device::Notification&) {
        if (boardWindow) boardWindow->hidden = false;
        setImgaeNameWithMove(false);
    });
    center.addObserver(this, store_names::kFloatmenuHide, [this](const device::Notification&) {
        if (boardWindow) boardWindow->hidden = true;
    });
    center.addObserver(this, store_names::kFloatmenuRotate, [this](const device::Notification&) { Rotate(); });
    center.addObserver(this, device::kDeviceOrientationDidChange, [this](const device::Notification&) { Rotate(); });
    StartDim();
}

void FloatView::Rotate() {
    const auto o = device::UIApplication::statusBarOrientation();
    boardView->rotation = TurnOf(o, boardView->rotation);
    for (const auto& b : buttonArray) b->rotation = boardView->rotation;
}

void FloatView::StartDim() {
    StopDim();
    std::weak_ptr<FloatView> weak = weak_from_this();
    icontimer = device::NSTimer::scheduledTimerWeak(
        kDimSeconds, false,
        [weak](device::NSTimer&) {
            if (auto self = weak.lock()) self->floatImageView->alpha = 0.5;
        },
        std::weak_ptr<void>(weak));
}

void FloatView::StopDim() {
    if (icontimer && icontimer->isValid()) icontimer->invalidate();
    icontimer.reset();
}

void FloatView::setImgaeNameWithMove(bool moving) {
    StopDim();
    if (moving) {
        floatImageView->image = MVeskoUtil::imagesNamedFromCustomBundle("btn_home_move.tiff");
        floatImageView->alpha = 1;
        return;
    }
    floatImageView->image = MVeskoUtil::imagesNamedFromCustomBundle("btn_home.tiff");
    StartDim();
}

void FloatView::panImgV(device::UIGestureRecognizer& g) {
    if (showMenu) return;
    auto* pan = dynamic_cast<device::UIPanGestureRecognizer*>(&g);
    if (!pan || !boardWindow) return;
    using State = device::UIGestureRecognizer::State;
    if (pan->state == State::Began || pan->state == State::Changed) {
        const device::CGPoint t = pan->translationInView();
        device::CGRect to = boardWindow->frame;
        to.x += t.x;
        to.y += t.y;
        pan->setTranslation({0, 0});
        device::UIView::animate(kStep, [this, to] { boardWindow->frame = to; });
        setImgaeNameWithMove(true);
    } else if (pan->state == State::Ended) {
        device::UIView::animate(kStep, [this] { moveEndWithMoveView(*boardWindow); });
        setImgaeNameWithMove(false);
    }
}

FloatView::Snap FloatView::SnapOf(device::CGRect f, double W, double H) {
    const double cx = f.x + f.width / 2, cy = f.y + f.height / 2;
    auto band = [&](double y, int edge) -> Snap {
        if (f.x < 0) return {{f.width / 2, y}, kLeft};
        if (f.x + f.width > W) return {{W - f.width / 2, y}, kRight};
        return {{cx, y}, edge};
    };
    if (f.y <= kMargin) return band(f.height / 2, kTop);
    if (f.y + f.height >= H - kMargin) return band(H - f.height / 2, kBottom);
    if (cx < W / 2) return {{f.x == 0 ? cx : f.width / 2, cy}, kLeft};
    return {{f.x + f.width == W ? cx : W - f.width / 2, cy}, kRight};
}

void FloatView::moveEndWithMoveView(device::UIView& view) {
    const device::CGSize screen = ScreenSize();
    const Snap snap = SnapOf(view.frame, screen.width, screen.height);
    view.frame.x = snap.center.x - view.frame.width / 2;
    view.frame.y = snap.center.y - view.frame.height / 2;
    locationTag = snap.edge;
}

device::CGRect FloatView::SlotOf(int edge, device::CGRect at, int i, double W, double H) {
    const double step = kSlot * (i + 1);
    switch (edge) {
        case kTop: return {at.x, step, kSide, kSide};
        case kLeft: return {step, at.y, kSide, kSide};
        case kBottom: return {at.x, H - 105 - kSlot * i, kSide, kSide};
        default: return {W - 105 - kSlot * i, at.y, kSide, kSide};
    }
}

void FloatView::tapImgV(device::UIGestureRecognizer&) {
    if (showAnimation) return;
    if (showMenu) {
        hideMenu();
        setImgaeNameWithMove(false);
    } else {
        setImgaeNameWithMove(true);
        openMenu();
    }
    showMenu = !showMenu;
}

void FloatView::Shake(device::UIView& view) {
    // From 10 points right to 10 points left of its place in 0.1 s, then back.
    view.frame.x += 10;
    std::weak_ptr<device::UIView> weak = view.weak_from_this();
    device::UIView::animate(0.1, [&view] { view.frame.x -= 20; }, [weak](bool) {
        if (auto v = weak.lock()) device::UIView::animate(0.1, [v] { v->frame.x += 10; });
    });
}

void FloatView::openMenu() {
    StopDim();
    floatImageView->alpha = 1;
    moveWindowRect = boardWindow->frame;
    const device::CGSize screen = ScreenSize();
    boardWindow->frame = {0, 0, screen.width, screen.height};
    boardView->frame = moveWindowRect;
    Rotate();
    Shake(*boardView);
    buttonArray.clear();
    for (size_t i = 0; i < buttonImgArray.size(); ++i) {
        auto button = std::make_shared<device::UIButton>(moveWindowRect);
        button->backgroundColor = "clear";
        button->setBackgroundImage(MVeskoUtil::imagesNamedFromCustomBundle(buttonImgArray[i]));
        button->tag = static_cast<int>(i);
        button->rotation = boardView->rotation;
        std::weak_ptr<FloatView> weak = weak_from_this();
        const int tag = static_cast<int>(i);
        button->addTarget(this, [weak, tag](device::UIControl&) {
            if (auto self = weak.lock()) self->buttonAction(tag);
        }, device::kTouchUpInside);
        boardWindow->insertSubviewAtIndex(button, 0);
        buttonArray.push_back(button);
    }
    showAnimation = true;
    std::weak_ptr<FloatView> weak = weak_from_this();
    const int edge = locationTag;
    const device::CGRect at = moveWindowRect;
    device::UIView::animate(
        kStep,
        [this, edge, at, screen] {
            for (size_t i = 0; i < buttonArray.size(); ++i)
                buttonArray[i]->frame = SlotOf(edge, at, static_cast<int>(i), screen.width, screen.height);
        },
        [weak](bool) {
            auto self = weak.lock();
            if (!self || !self->boardWindow) return;
            self->windowTap_ = std::make_shared<device::UITapGestureRecognizer>([weak](device::UIGestureRecognizer&) {
                if (auto s = weak.lock()) s->WindowTapped();
            });
            self->windowTap_->view = self->boardWindow.get();
            self->boardWindow->addGestureRecognizer(self->windowTap_);
            self->showMenu = true;
            self->showAnimation = false;
        });
}

void FloatView::WindowTapped() {
    if (!showMenu || showAnimation) return;
    hideMenu();
    setImgaeNameWithMove(false);
    showMenu = false;
}

void FloatView::hideMenu() {
    Shake(*boardView);
    showAnimation = true;
    const device::CGRect at = moveWindowRect;
    std::weak_ptr<FloatView> weak = weak_from_this();
    device::UIView::animate(
        kStep,
        [this, at] {
            for (const auto& b : buttonArray) b->frame = at;
        },
        [weak](bool) {
            auto self = weak.lock();
            if (!self) return;
            for (const auto& b : self->buttonArray) b->removeFromSuperview();
            self->buttonArray.clear();
            if (self->boardWindow) {
                self->boardWindow->frame = self->moveWindowRect;
                if (self->windowTap_) self->boardWindow->removeGestureRecognizer(self->windowTap_.get());
            }
            self->windowTap_.reset();
            self->boardView->frame = {0, 0, kSide, kSide};
            self->showMenu = false;
            self->showAnimation = false;
            self->StartDim();
        });
}

void FloatView::buttonAction(int tag) {
    if (showMenu && !showAnimation) {
        hideMenu();
        showMenu = false;
    }
    auto hide = [this] {
        if (boardWindow) boardWindow->hidden = true;
    };
    switch (tag) {
        case 0:
            PresentPassPort();
            hide();
            break;
        case 1:
            PresentCustomServer();
            hide();
            break;
        case 2: {
            hide();
            const auto& user = MKVCPToolConstants::getInstance().userInfo;
            MDetailMenoView::showPayCenter(user ? user->passport.value_or("") : std::string(), "36", "300", "9");
            break;
        }
        case 3: {
            hide();
            auto alert = std::make_shared<device::UIAlertView>("提示", "菜单在下一次登录游戏前不在显示", nullptr, "确定",
                                                               std::vector<std::string>{"取消"});
            alert->tag = kHideTag;
            std::weak_ptr<FloatView> weak = weak_from_this();
            alert->handler = [weak](device::UIAlertView& a, int index) {
                if (auto self = weak.lock()) self->alertViewDidDismissWithButtonIndex(a, index);
            };
            alert->show();
            break;
        }
        default: break;
    }
}

void FloatView::alertViewDidDismissWithButtonIndex(device::UIAlertView&, int buttonIndex) {
    if (buttonIndex == 1) {
        if (boardWindow) boardWindow->hidden = false;
        setImgaeNameWithMove(false);
    } else if (buttonIndex == 0) {
        auto keep = shared_from_this();
        removeWindow();
        MKVCPToolConstants::getInstance().floatview.reset();
        if (Kept().get() == this) Kept().reset();
    }
}

void FloatView::removeWindow() {
    StopDim();
    if (!boardWindow) return;
    boardView->removeFromSuperview();
    boardWindow->resignVisible();
    boardWindow.reset();
}

void FloatView::veskoLogOut() {
    if (!CMVeskoUtil::fileISExist(MKVCPUserInfo::kFile)) return;
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    if (auto saved = MKVCPUserInfo::UnarchiveFrom(MKVCPUserInfo::kFile)) s.userInfo = saved;
    if (!s.userInfo) s.userInfo = std::make_shared<MKVCPUserInfo>();
    s.userInfo->token = std::string();
    auto keep = shared_from_this();
    removeWindow();
    s.floatview.reset();
    CMVeskoUtil::deleteFile(MKVCPUserInfo::kFile);
    ServerLogout(*s.userInfo);
}

}  // namespace sdk
