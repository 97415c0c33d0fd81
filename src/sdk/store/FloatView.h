#pragma once
// FloatView: the code-built floating button for a host that creates it through its class
// factory (the store SDK's own flows show the nib button, StoreScreens.h). A 50 x 50 window at
// level 3000 holds the button image; it dims to alpha 0.5 after 8 s idle, is dragged in 0.25 s
// steps and snaps to the nearest edge (margin 40: the top or bottom band first, its corners to
// the side edges), and a tap fans the menu buttons out from the edge, 55 points apart (a tap
// during the fan's animation changes nothing for good). The menu's buttons by tag: 0 passport,
// 1 customer service, 2 the pay-way list, 3 the hide alert. The purchase flow hides and shows
// the window ("RedovFloatmenuHideNotification", "RedovFloatmenuGoBackNotification"); the
// customer-service screen's turn turns it ("RedovFloatmenuRotateNotification"). Coordinates are
// the screen's upright (portrait) ones, the view turned with the interface. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Controls.h"
#include "platform/device/RunLoop.h"

namespace sdk {

class FloatView : public std::enable_shared_from_this<FloatView> {
public:
    enum Edge { kTop = 1, kLeft = 2, kBottom = 3, kRight = 4 };
    static constexpr double kSide = 50, kMargin = 40, kSlot = 55, kDimSeconds = 8.0, kStep = 0.25;
    static constexpr double kWindowLevel = 3000;
    static constexpr int kHideTag = 11;

    // Made only while the switch isFloatmenu is on (the instance is kept class-wide, else none).
    static std::shared_ptr<FloatView> defaultFloatViewWithButtonImageNameArray(std::vector<std::string> names);
    static void removeFloatView();
    static std::shared_ptr<FloatView> instance();
    // Drops the class-wide instance (a new run, tests).
    static void Forget();

    explicit FloatView(std::vector<std::string> names);
    ~FloatView();
    FloatView(const FloatView&) = delete;
    FloatView& operator=(const FloatView&) = delete;

    std::shared_ptr<device::UIWindow> boardWindow;
    std::shared_ptr<device::UIView> boardView;
    std::shared_ptr<device::UIImageView> floatImageView;
    std::vector<std::string> buttonImgArray;
    std::vector<std::shared_ptr<device::UIButton>> buttonArray;
    bool showMenu = false;
    bool showAnimation = false;
    int locationTag = kLeft;
    device::CGRect moveWindowRect;
    std::shared_ptr<device::NSTimer> icontimer;

    void setImgaeNameWithMove(bool moving);
    void panImgV(device::UIGestureRecognizer& pan);
    void tapImgV(device::UIGestureRecognizer& tap);
    void moveEndWithMoveView(device::UIView& view);
    void openMenu();
    void hideMenu();
    void buttonAction(int tag);
    void alertViewDidDismissWithButtonIndex(device::UIAlertView& alert, int buttonIndex);
    void removeWindow();
    void veskoLogOut();
    // The rest place of a frame in a W x H screen: its centre and edge.
    struct Snap {
        device::CGPoint center;
        int edge;
    };
    static Snap SnapOf(device::CGRect frame, double W, double H);
    // Where menu button i rests when the button is at `at` on `edge`.
    static device::CGRect SlotOf(int edge, device::CGRect at, int i, double W, double H);
    // The screen's upright size.
    static device::CGSize ScreenSize();

private:
    void Observe();
    void Rotate();
    void StartDim();
    void StopDim();
    void Shake(device::UIView& view);
    void WindowTapped();
    std::shared_ptr<device::UITapGestureRecognizer> windowTap_;
};

}  // namespace sdk
