#include "sdk/popup/usercenter/FloatMenoView.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/device/Controls.h"
#include "platform/device/Nib.h"
#include "platform/device/RunLoop.h"
#include "platform/device/UserDefaults.h"
#include "platform/engine/Debug.h"
#include "sdk/FloatButtonNames.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/usercenter/PopUserCenterViewController.h"
#include "sdk/popup/usercenter/SsoPages.h"

namespace sdk {

namespace {

template <class Panel>
void RegisterPanel(device::NibClass<Panel>& c) {
    c.template outlet<device::UIImageView>("userimage", &Panel::userimage, true)
        .template outlet<device::UIImageView>("talkbarimage", &Panel::talkbarimage, true)
        .action("touchuserdown", &Panel::touchuserdown)
        .action("touchusercancel", &Panel::touchusercancel)
        .action("touchtalkdown", &Panel::touchtalkdown)
        .action("touchtalkcancel", &Panel::touchtalkcancel);
}

[[maybe_unused]] const bool kRegistered = [] {
    device::NibClass<FloatMenoView>(FloatMenoView::kNib, "UIView")
        .outlet("mainview", &FloatMenoView::mainview, true)
        .outlet("floatImage", &FloatMenoView::floatImage, true)
        .action("fuction", &FloatMenoView::fuction);
    {
        device::NibClass<LeftDetailMenoView> left(LeftDetailMenoView::kNib, "UIView");
        RegisterPanel(left);
        left.action("showuseraction", &LeftDetailMenoView::showuseraction)
            .action("showtalkaction", &LeftDetailMenoView::showtalkaction);
    }
    {
        device::NibClass<RightDetailMenoView> right(RightDetailMenoView::kNib, "UIView");
        RegisterPanel(right);
        right.action("showusercenter", &RightDetailMenoView::showusercenter)
            .action("showtalkbar", &RightDetailMenoView::showtalkbar);
    }
    return true;
}();

device::NotificationCenter& Centre() {
    return device::NotificationCenter::defaultCenter();
}

double Clamp(double v, double low, double high) {
    // The upper bound is applied last: a button wider than its host ends at the bound.
    if (v < low) v = low;
    if (v > high) v = high;
    return v;
}

// A number text as "%f" writes it (or any decimal text); false for anything else.
bool NumberText(const device::DefaultsValue& value, double* out) {
    if (value.kind != device::DefaultsValue::Kind::Text || value.text.empty()) return false;
    const char* begin = value.text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    if (end != begin + value.text.size() || errno == ERANGE || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

std::string Formatted(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", v);
    return text;
}

template <class Panel>
std::shared_ptr<DetailMenoView> LoadPanel() {
    auto objects = device::Nib::Load(VeskoUtil::getBundleFromCustomBundle(), Panel::kNib, nullptr, "");
    if (!objects || objects->empty()) return nullptr;
    auto panel = std::dynamic_pointer_cast<Panel>(objects->front());
    if (!panel) engine::Debug::LogError(std::string("pop-up SDK: the layout ") + Panel::kNib + " holds no panel first");
    return panel;
}

}  // namespace

// ---------------------------------------------------------------- the button

FloatMenoView::~FloatMenoView() {
    Centre().removeObserver(this);
    if (time) time->invalidate();
}

void FloatMenoView::awakeFromNib() {
    if (mainview) {
        mainview->backgroundColor = "clear";
        mainview->layer.cornerRadius = mainview->frame.width / 2;
        mainview->clipsToBounds = true;
        mainview->layer.masksToBounds = true;
    }
    timeStart();
    if (mainview) frame.width = mainview->frame.width;
    userInteractionEnabled = true;
    addGestureRecognizer(std::make_shared<device::UIPanGestureRecognizer>(
        [this](device::UIGestureRecognizer& pan) { move(pan); }));
    isShow = false;
    Centre().addObserver(this, "shrink", [this](const device::Notification&) { hidemeno(); });
}

bool FloatMenoView::StoredPlace(device::CGPoint* origin) {
    auto stored = device::NSUserDefaults::standardUserDefaults().objectForKey(kFloatPositionKey);
    if (!stored) return false;
    double x = 0, y = 0;
    const auto& d = stored->dictionary;
    auto ix = d.find("x"), iy = d.find("y");
    if (stored->kind != device::DefaultsValue::Kind::Dictionary || ix == d.end() || iy == d.end() ||
        !NumberText(ix->second, &x) || !NumberText(iy->second, &y)) {
        engine::Debug::LogWarning("pop-up SDK: the floating button's stored place is not a dictionary of number "
                                  "texts; the default place is used");
        return false;
    }
    *origin = {x, y};
    return true;
}

void FloatMenoView::StorePlace(device::CGPoint origin) {
    device::NSUserDefaults::standardUserDefaults().setObject(
        kFloatPositionKey, device::DefaultsValue::Dictionary({{"x", device::DefaultsValue::Text(Formatted(origin.x))},
                                                              {"y", device::DefaultsValue::Text(Formatted(origin.y))}}));
}

void FloatMenoView::Frame(double x, double y) {
    frame.x = x;
    frame.y = y;
}

void FloatMenoView::reset() {
    isShow = false;
    device::CGPoint origin;
    if (!StoredPlace(&origin)) origin = {(superview() ? superview()->frame.width : 0) - 60, 30};
    Frame(origin.x, origin.y);
}

void FloatMenoView::timeStart() {
    timeEnd();
    time = device::NSTimer::scheduledTimerWeak(
        kIdleSeconds, false,
        [this](device::NSTimer&) {
            time = nullptr;
            hidemeno();
        },
        weak_from_this());
}

void FloatMenoView::timeEnd() {
    if (time) time->invalidate();
    time = nullptr;
}

void FloatMenoView::setSelected() {
    if (floatImage) floatImage->highlighted = true;
}

void FloatMenoView::removeFromSuperviewStoppingTimer() {
    timeEnd();
    removeFromSuperview();
}

void FloatMenoView::fuction(device::UIView&) {
    device::UIView* host = superview();
    if (host == nullptr) return;
    std::shared_ptr<device::UIView> keep = shared_from_this();
    setSelected();
    const double W = host->frame.width, H = host->frame.height;
    Frame(Clamp(frame.x, 0, W - frame.width), Clamp(frame.y, 0, H - frame.height));
    if (isShow) {
        isShow = false;
        Centre().post(kFloatMenuRemoveNotification, "");
        timeStart();
        return;
    }
    isShow = true;
    timeEnd();
    const bool leftHalf = center().x < W / 2;
    std::shared_ptr<DetailMenoView> panel = leftHalf ? LoadPanel<RightDetailMenoView>() : LoadPanel<LeftDetailMenoView>();
    if (!panel) return;  // logged by the loader
    panel->frame.x = leftHalf ? frame.x + 10 : frame.x - panel->frame.width + 40;
    panel->frame.y = frame.y + 5;
    const auto& subs = host->subviews();
    auto at = std::find_if(subs.begin(), subs.end(), [this](const auto& v) { return v.get() == this; });
    host->insertSubviewAtIndex(panel, static_cast<size_t>(at - subs.begin()));
}

void FloatMenoView::move(device::UIGestureRecognizer& pan) {
    if (isShow) return;
    device::UIView* host = superview();
    if (host == nullptr) return;
    using State = device::UIGestureRecognizer::State;
    if (pan.state == State::Began) {
        setSelected();
        timeEnd();
    }
    if (pan.state != State::Ended) {
        const device::CGPoint p = host->convertPointFromWindow(convertPointToWindow(pan.locationInView()));
        Frame(p.x - frame.width / 2, p.y - frame.height / 2);
        return;
    }
    timeStart();
    const double W = host->frame.width, H = host->frame.height;
    const double w = frame.width, h = frame.height;
    const device::CGPoint c = center();
    double x = frame.x, y = frame.y;
    if (c.x < w / 2) x = -w / 2;
    if (c.x > W - w / 2) x = W - w / 2;
    if (c.y < h / 2) y = 0;
    if (c.y > H - h) y = H - h;
    Frame(x, y);
    StorePlace({x, y});
}

void FloatMenoView::hidemeno() {
    std::shared_ptr<device::UIView> keep = shared_from_this();
    timeEnd();
    if (isShow) {
        isShow = false;
        Centre().post(kFloatMenuRemoveNotification, "");
    }
    device::UIView* host = superview();
    if (host == nullptr) return;
    const double W = host->frame.width, H = host->frame.height;
    const double x = center().x < W / 2 ? -frame.width / 2 : W - frame.width / 2;
    const double y = Clamp(frame.y, 0, H - frame.height);
    device::UIView::animate(kDockSeconds, [this, x, y] { Frame(x, y); });
    StorePlace({x, y});
}

// ---------------------------------------------------------------- the panels

DetailMenoView::~DetailMenoView() {
    Centre().removeObserver(this);
    if (time) time->invalidate();
}

void DetailMenoView::awakeFromNib() {
    layer.cornerRadius = frame.height / 2;
    clipsToBounds = true;
    layer.masksToBounds = true;
    shrinktimestart();
    Centre().addObserver(this, "shrinktimestart", [this](const device::Notification&) { shrinktimestart(); });
    Centre().addObserver(this, kFloatMenuRemoveNotification,
                         [this](const device::Notification&) { removeFromSuperviewStoppingTimer(); });
}

void DetailMenoView::shrink() {
    Centre().post("shrink", "");
}

void DetailMenoView::shrinktimestart() {
    shrinktimeend();
    time = device::NSTimer::scheduledTimerWeak(
        kCloseSeconds, false,
        [this](device::NSTimer&) {
            time = nullptr;
            std::shared_ptr<device::UIView> keep = shared_from_this();
            shrink();
        },
        weak_from_this());
}

void DetailMenoView::shrinktimeend() {
    if (time) time->invalidate();
    time = nullptr;
}

void DetailMenoView::removeFromSuperviewStoppingTimer() {
    std::shared_ptr<device::UIView> keep = shared_from_this();
    shrinktimeend();
    removeFromSuperview();
}

void DetailMenoView::showUserEntry(device::UIView&) {
    if (userimage) userimage->highlighted = false;
    shrinktimeend();
    if (!DataCenter::getInstance().logininfo) {
        engine::Debug::Log("pop-up SDK: no login record; the floating menu's user-centre entry opens nothing");
        return;
    }
    PopUserCenterViewController::OpenOver(DataCenter::getInstance().viewcontroller());
}

void DetailMenoView::showTalkEntry(device::UIView&) {
    if (talkbarimage) talkbarimage->highlighted = false;
    shrinktimeend();
    GameTalkBarViewController::OpenOver(DataCenter::getInstance().viewcontroller());
}

void DetailMenoView::touchuserdown(device::UIView&) {
    if (userimage) userimage->highlighted = true;
}
void DetailMenoView::touchusercancel(device::UIView&) {
    if (userimage) userimage->highlighted = false;
}
void DetailMenoView::touchtalkdown(device::UIView&) {
    if (talkbarimage) talkbarimage->highlighted = true;
}
void DetailMenoView::touchtalkcancel(device::UIView&) {
    if (talkbarimage) talkbarimage->highlighted = false;
}

}  // namespace sdk
