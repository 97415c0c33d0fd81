#pragma once
// The pop-up SDK's floating button over the host's view and its two-entry menu panels.
//
// FloatMenoView (layout "FloatMenoView" of "kvBundle.bundle", first object): a circle the
// player drags anywhere; on release a centre within half a button of a side edge snaps half
// hidden there, one within h / 2 of the top to y = 0, one within h of the bottom to H - h. After
// 15 s without use it slides (0.5 s) half hidden to the nearer side edge. Every release and
// docking stores the origin under "floatpostion" ({"x", "y"} as "%f" texts), which `reset`
// reads back (a stored value of another form counts as none, logged): the default place is
// (W - 60, 30). A tap pulls the button into the host view and opens a panel beside it
// (RightDetailMenoView for a button on the left half, LeftDetailMenoView for one on the right);
// a second tap, or docking, posts "REMOVE" and the panel goes. Drags are ignored while a panel
// is open.
//
// The panels: a user-centre entry (opens the user centre for a login record) and a forum entry
// (opens GameTalkBarViewController over the host). A panel posts "shrink" after 15 s without use
// (the button docks); "shrinktimestart" restarts that timer, "REMOVE" removes the panel.
//
// Main thread.
#include <memory>
#include <string>

#include "platform/device/DeviceViews.h"

namespace device {
class NSTimer;
class UIGestureRecognizer;
class UIImageView;
}

namespace sdk {

class FloatMenoView : public device::UIView {
public:
    static constexpr const char* kNib = "FloatMenoView";
    static constexpr double kIdleSeconds = 15;
    static constexpr double kDockSeconds = 0.5;
    ~FloatMenoView() override;
    std::string className() const override { return kNib; }

    void awakeFromNib() override;
    void reset();
    void fuction(device::UIView& sender);
    void move(device::UIGestureRecognizer& pan);
    void hidemeno();
    void timeStart();
    void timeEnd();
    void setSelected();
    void removeFromSuperviewStoppingTimer();

    // Outlets.
    std::shared_ptr<device::UIView> mainview;
    std::shared_ptr<device::UIImageView> floatImage;

    bool isShow = false;
    std::shared_ptr<device::NSTimer> time;

    // The stored place, when "floatpostion" holds a dictionary of "x" and "y" number texts.
    static bool StoredPlace(device::CGPoint* origin);
    static void StorePlace(device::CGPoint origin);

private:
    void Frame(double x, double y);
};

// The two panels behave alike; they differ in their layout and the names of their entry actions.
class DetailMenoView : public device::UIView {
public:
    static constexpr double kCloseSeconds = 15;
    ~DetailMenoView() override;

    void awakeFromNib() override;
    void shrink();
    void shrinktimestart();
    void shrinktimeend();
    void removeFromSuperviewStoppingTimer();

    void showUserEntry(device::UIView& sender);
    void showTalkEntry(device::UIView& sender);
    void touchuserdown(device::UIView&);
    void touchusercancel(device::UIView&);
    void touchtalkdown(device::UIView&);
    void touchtalkcancel(device::UIView&);

    // Outlets.
    std::shared_ptr<device::UIImageView> userimage;
    std::shared_ptr<device::UIImageView> talkbarimage;

    std::shared_ptr<device::NSTimer> time;
};

// Opened for a button on the right half: the panel sits to the button's left.
class LeftDetailMenoView : public DetailMenoView {
public:
    static constexpr const char* kNib = "LeftDetailMenoView";
    std::string className() const override { return kNib; }
    void showuseraction(device::UIView& sender) { showUserEntry(sender); }
    void showtalkaction(device::UIView& sender) { showTalkEntry(sender); }
};

// Opened for a button on the left half: the panel sits to the button's right.
class RightDetailMenoView : public DetailMenoView {
public:
    static constexpr const char* kNib = "RightDetailMenoView";
    std::string className() const override { return kNib; }
    void showusercenter(device::UIView& sender) { showUserEntry(sender); }
    void showtalkbar(device::UIView& sender) { showTalkEntry(sender); }
};

}  // namespace sdk
