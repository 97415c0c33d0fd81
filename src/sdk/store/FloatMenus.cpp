#include "sdk/store/FloatMenus.h"

#include "platform/device/Nib.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/MPayWayViewController.h"
#include "sdk/store/PassPortScreens.h"
#include "sdk/store/StoreScreens.h"

namespace sdk {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    using M = MDetailMenoView;
    // The left menu names its entries showuseraction / showtalkaction, the right one
    // showusercenter / showtalkbar; the behaviour is the same.
    device::NibClass<M>("MDetailMenoView", "UIView")
        .outlet("userimage", &M::userimage)
        .outlet("talkbarimage", &M::talkbarimage)
        .action("showuseraction", &M::showUserCenter)
        .action("showusercenter", &M::showUserCenter)
        .action("showtalkaction", &M::showTalkBar)
        .action("showtalkbar", &M::showTalkBar)
        .action("showPayAction", &M::showPayAction)
        .action("hideMeunAction", &M::hideMeunAction)
        .action("touchtalkdown", &M::touchtalkdown)
        .action("touchtalkcancel", &M::touchtalkcancel)
        .action("touchuserdown", &M::touchuserdown)
        .action("touchusercancel", &M::touchusercancel);
    device::NibClass<MRightDetailMenoView>("MRightDetailMenoView", "MDetailMenoView");
    device::NibClass<MLeftDetailMenoView>("MLeftDetailMenoView", "MDetailMenoView");
    return true;
}();

void Highlight(const std::shared_ptr<device::UIImageView>& image, bool on) {
    if (image) image->highlighted = on;
}

}  // namespace

MDetailMenoView::~MDetailMenoView() {
    // The timer holds this menu weakly and lapses by itself; a menu still shown when the program
    // ends goes after the main loop, so it must not reach the loop here.
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void MDetailMenoView::awakeFromNib() {
    layer.cornerRadius = frame.height / 2;
    layer.masksToBounds = true;
    clipsToBounds = true;
    shrinktimestart();
    auto& center = device::NotificationCenter::defaultCenter();
    center.addObserver(this, MFloatMenoView::kShirk, [this](const device::Notification&) { shrinktimestart(); });
    center.addObserver(this, MFloatMenoView::kRemove, [this](const device::Notification&) {
        auto keep = shared_from_this();
        shrinktimeend();
        removeFromSuperview();
    });
}

void MDetailMenoView::shrink() {
    device::NotificationCenter::defaultCenter().post(MFloatMenoView::kShrink, std::string());
}

void MDetailMenoView::shrinktimestart() {
    shrinktimeend();
    std::weak_ptr<UIView> weak = weak_from_this();
    time = device::NSTimer::scheduledTimerWeak(
        kShrinkSeconds, false,
        [weak](device::NSTimer&) {
            if (auto self = std::static_pointer_cast<MDetailMenoView>(weak.lock())) self->shrink();
        },
        weak);
}

void MDetailMenoView::shrinktimeend() {
    if (time && time->isValid()) time->invalidate();
    time.reset();
}

void MDetailMenoView::showUserCenter(device::UIView&) {
    Highlight(userimage, false);
    shrinktimeend();
    PresentPassPort();
}

void MDetailMenoView::showTalkBar(device::UIView&) {
    Highlight(talkbarimage, false);
    shrinktimeend();
    PresentCustomServer();
}

void MDetailMenoView::showPayAction(device::UIView&) {
    const auto& user = MKVCPToolConstants::getInstance().userInfo;
    showPayCenter(user ? user->passport.value_or("") : std::string(), "36", "300", "9");
}

void MDetailMenoView::showPayCenter(const std::string& account, const std::string& gameId,
                                    const std::string& accessID, const std::string& accessType) {
    if (account.empty() || gameId.empty() || accessID.empty() || accessType.empty()) return;
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    s.showPayCenter(account, gameId, accessID, accessType);
    PresentPayWayList(s.gameWindow);
}

void MDetailMenoView::hideMeunAction(device::UIView&) {
    shrinktimeend();
    auto alert = std::make_shared<device::UIAlertView>("提示", "菜单在下一次登录游戏前不在显示", nullptr, "确定",
                                                       std::vector<std::string>{"取消"});
    alert->tag = kHideTag;
    std::weak_ptr<UIView> weak = weak_from_this();
    alert->handler = [weak](device::UIAlertView& a, int index) {
        if (auto self = std::static_pointer_cast<MDetailMenoView>(weak.lock()))
            self->alertViewDidDismissWithButtonIndex(a, index);
    };
    alert->show();
}

void MDetailMenoView::alertViewDidDismissWithButtonIndex(device::UIAlertView& alert, int buttonIndex) {
    shrinktimestart();
    if (alert.tag != kHideTag || buttonIndex != 0) return;
    auto keep = shared_from_this();
    shrinktimeend();
    removeFromSuperview();
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    if (s.mfloatview) s.mfloatview->removeFromSuperview();
    s.mfloatview.reset();
}

void MDetailMenoView::touchtalkdown(device::UIView&) { Highlight(talkbarimage, true); }
void MDetailMenoView::touchtalkcancel(device::UIView&) { Highlight(talkbarimage, false); }
void MDetailMenoView::touchuserdown(device::UIView&) { Highlight(userimage, true); }
void MDetailMenoView::touchusercancel(device::UIView&) { Highlight(userimage, false); }

}  // namespace sdk
