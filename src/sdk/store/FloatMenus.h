#pragma once
// The floating button's detail menus (nibs "LeftDetailMenoView" and "RightDetailMenoView" of
// "RedovBundle.bundle"): user centre, customer service, top-up and hide, opened beside the
// button. A menu closes 5 s after it opened: its shrink timer posts
// "MsdFloatMenoShrinkNotification", on which the button takes its idle look and posts "REMOVE",
// on which every menu removes itself. An entry that opens a screen stops the count; closing
// that screen posts "MsdFloatMenoShirkNotification", which starts it again. The hide entry asks
// "菜单在下一次登录游戏前不在显示" ("确定" removes the menu and the button until the next login).
// Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/RunLoop.h"

namespace sdk {

class MDetailMenoView : public device::UIView {
public:
    static constexpr double kShrinkSeconds = 5.0;
    static constexpr int kHideTag = 11;
    ~MDetailMenoView() override;

    std::shared_ptr<device::NSTimer> time;
    std::shared_ptr<device::UIImageView> userimage, talkbarimage;

    void awakeFromNib() override;
    void showUserCenter(device::UIView& sender);
    void showTalkBar(device::UIView& sender);
    void showPayAction(device::UIView& sender);
    void hideMeunAction(device::UIView& sender);
    void touchtalkdown(device::UIView& sender);
    void touchtalkcancel(device::UIView& sender);
    void touchuserdown(device::UIView& sender);
    void touchusercancel(device::UIView& sender);
    void shrink();
    void shrinktimestart();
    void shrinktimeend();
    void alertViewDidDismissWithButtonIndex(device::UIAlertView& alert, int buttonIndex);
    // The pay-way list over the game's controller once the four texts are all non-empty.
    static void showPayCenter(const std::string& account, const std::string& gameId, const std::string& accessID,
                              const std::string& accessType);
};

// The menu opened right of a button in the left half of the game view.
class MRightDetailMenoView : public MDetailMenoView {
public:
    static constexpr const char* kNib = "RightDetailMenoView";
    std::string className() const override { return "MRightDetailMenoView"; }
};

// The menu opened left of a button in the right half.
class MLeftDetailMenoView : public MDetailMenoView {
public:
    static constexpr const char* kNib = "LeftDetailMenoView";
    std::string className() const override { return "MLeftDetailMenoView"; }
};

}  // namespace sdk
