// Touches on device views: hit testing, pass-through, the game's camera beneath, control events.
#include <gtest/gtest.h>

#include "../widgets/WidgetTestKit.h"
#include "platform/device/Controls.h"
#include "platform/device/ViewDriver.h"
#include "platform/widgets/UIButton.h"
#include "support/UIWorld.h"

namespace touch_test {

namespace {

using device::CGRect;
using device::ViewDriver;

// Puts one "Pay" button on the root view, over x 100 to 300 and y 100 to 150, and counts its
// touch-up-inside actions in paid. The tests add views around it and check who receives the touch.
class DeviceTouches : public ::testing::Test {
protected:
    DeviceTouches() {
        button = std::make_shared<device::UIButton>(CGRect{100, 100, 200, 50});
        button->setTitle("Pay");
        // The first argument identifies the target; the callback does the work.
        button->addTarget(this, [this](device::UIControl&) { ++paid; }, device::kTouchUpInside);
        root()->addSubview(button);
    }
    device::UIView* root() { return device::UIApplication::rootViewController()->view.get(); }
    widgets::testing::UIWorld world;
    std::shared_ptr<device::UIButton> button;
    int paid = 0;
};

TEST_F(DeviceTouches, AnOverlayTakesTheTapMeantForTheButtonUnderItUntilHiddenOrTouchOff) {
    // Covers the whole 1136 by 640 screen and is added after the button, so it lies above it.
    auto overlay = std::make_shared<device::UIView>(CGRect{0, 0, 1136, 640});
    overlay->tag = 9999;
    overlay->backgroundColor = "#00000080";
    root()->addSubview(overlay);
    // Tap returns true although the button never hears it: the result tells that a view matched,
    // not that its action ran. The counter has to be checked as well.
    ASSERT_TRUE(ViewDriver::Tap("Pay"));
    EXPECT_EQ(paid, 0) << "the overlay above took the tap";

    overlay->hidden = true;
    ASSERT_TRUE(ViewDriver::Tap("Pay"));
    EXPECT_EQ(paid, 1);

    overlay->hidden = false;
    overlay->userInteractionEnabled = false;
    ASSERT_TRUE(ViewDriver::Tap("Pay"));
    EXPECT_EQ(paid, 2) << "a touch-off view lets the tap through";

    // Touch is switched back on so that only the zero alpha can explain why the next tap passes
    // through.
    overlay->userInteractionEnabled = true;
    overlay->alpha = 0;
    ASSERT_TRUE(ViewDriver::Tap("Pay"));
    EXPECT_EQ(paid, 3) << "a faded-out view takes no touch";

    std::string error;
    EXPECT_FALSE(ViewDriver::Tap("Refund", &error));
    EXPECT_EQ(error, "no view matches \"Refund\"");
}

TEST_F(DeviceTouches, ATouchNoDeviceViewTakesReachesTheGamesButton) {
    engine::GameObject* uiRoot = world.CreateUIRoot();
    engine::GameObject* panel = widgettest::AddPanel(uiRoot, "Panel", 0);
    // The game's button at the screen's centre; the device button is elsewhere.
    engine::GameObject* go = widgettest::AddBox(panel, "Go", 0, 0, 180, 64, 0);
    auto* gameButton = go->AddComponent<widgets::UIButton>();
    int clicks = 0;
    widgets::EventDelegate::Add(gameButton->onClick, widgets::EventDelegate::Callback(&clicks, [&] { ++clicks; }));
    world.Step();
    ASSERT_TRUE(world.Tap("UI Root/Panel/Go"));
    EXPECT_EQ(clicks, 1) << "the root view is the game's: the touch went through";

    // A device view over the game's button takes the finger.
    auto cover = std::make_shared<device::UIView>(CGRect{468, 280, 200, 80});
    // The cover spans x 468 to 668 and y 280 to 360, so its centre is 568, 320, the middle of a
    // 1136 by 640 screen, where the game's button stands.
    root()->addSubview(cover);
    // The world's tap also returns true when a device view takes the touch; the unchanged click
    // count is what shows it.
    ASSERT_TRUE(world.Tap("UI Root/Panel/Go"));
    EXPECT_EQ(clicks, 1);
    cover->removeFromSuperview();
    ASSERT_TRUE(world.Tap("UI Root/Panel/Go"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(DeviceTouches, ControlEventsFollowTheFinger) {
    struct Case {
        const char* name;
        std::vector<device::CGPoint> path;  // down, moves..., up (empty up: cancelled)
        bool cancel;
        // The exact set of events expected, as bits. The whole mask is compared, so an extra event
        // fails the case just as a lacking one does.
        unsigned events;
        bool enabled;
    };
    // The first point is the centre of the control's rectangle, 100 + 200 / 2 and 100 + 50 / 2;
    // the second lies well clear of it.
    const device::CGPoint inside{200, 125}, outside{600, 500};
    const Case cases[] = {
        {"tap", {inside, inside}, false, device::kTouchDown | device::kTouchUpInside, true},
        {"slide off", {inside, outside, outside}, false, device::kTouchDown | device::kTouchUpOutside, true},
        {"slide off and back", {inside, outside, inside, inside}, false, device::kTouchDown | device::kTouchUpInside, true},
        {"cancelled", {inside}, true, device::kTouchDown | device::kTouchCancel, true},
        {"disabled", {inside, inside}, false, 0, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh control on the same rectangle as the fixture's button. It is
        // added later and so lies above that button.
        auto control = std::make_shared<device::UIButton>(CGRect{100, 100, 200, 50});
        control->enabled = c.enabled;
        unsigned seen = 0;
        // kValueChanged is in no case's mask; it is registered so that a stray one would show. The
        // callback copies e, which changes with each turn of the loop, but refers to seen, which
        // collects them all.
        for (unsigned e : {device::kTouchDown, device::kTouchUpInside, device::kTouchUpOutside, device::kTouchCancel,
                           device::kValueChanged})
            control->addTarget(&seen, [&seen, e](device::UIControl&) { seen |= e; }, e);
        root()->addSubview(control);
        ViewDriver::TouchDown(c.path.front());
        EXPECT_EQ(control->highlighted, c.enabled) << c.name;
        // Sends only the points between the first and the last. "slide off" has three points, so
        // it makes one move and then lifts at the third; "tap" has two and makes none.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) ViewDriver::TouchMove(c.path[i]);
        // A cancel is given straight to the control, with no touch-up from the driver.
        if (c.cancel) control->touchesCancelled();
        else ViewDriver::TouchUp(c.path.back());
        EXPECT_EQ(seen, c.events) << c.name;
        EXPECT_FALSE(control->highlighted) << c.name;
        control->removeFromSuperview();
    }
    // Value changes are the control's own to send; a removed target hears nothing.
    unsigned changed = 0;
    button->addTarget(&changed, [&](device::UIControl&) { ++changed; }, device::kValueChanged);
    button->sendActionsForControlEvents(device::kValueChanged);
    // Removal goes by the same address that was passed to addTarget, so the second send leaves the
    // count at 1.
    button->removeTarget(&changed);
    button->sendActionsForControlEvents(device::kValueChanged);
    EXPECT_EQ(changed, 1u);
}

TEST_F(DeviceTouches, SeveralMatchesTakeTheTopMostAndSayItAndTagsFindTheirView) {
    // This button spans y 300 to 350 and does not overlap the first, so the choice between them
    // rests on subview order and not on one covering the other.
    auto second = std::make_shared<device::UIButton>(CGRect{100, 300, 200, 50});
    second->setTitle("Pay");
    int secondPaid = 0;
    second->addTarget(this, [&](device::UIControl&) { ++secondPaid; }, device::kTouchUpInside);
    second->tag = 42;
    root()->addSubview(second);
    EXPECT_EQ(ViewDriver::FindAll("Pay").size(), 2u);
    ASSERT_TRUE(ViewDriver::Tap("Pay"));
    EXPECT_EQ(secondPaid, 1) << "the later subview is above";
    // A leading # looks a view up by its tag instead of its text.
    EXPECT_EQ(ViewDriver::Find("#42"), second.get());
    second->hidden = true;
    EXPECT_EQ(ViewDriver::Find("#42"), nullptr) << "a hidden view is not found";
    EXPECT_EQ(ViewDriver::Find("Pay"), button.get());
}

}  // namespace

namespace {

// A button whose action closes the screen it stands on, a tap recogniser on that screen: the
// screen's views last until the recogniser has had the touch.
TEST_F(DeviceTouches, AButtonThatClosesItsScreenLetsTheScreensRecogniserEndTheTouch) {
    auto screen = std::make_shared<device::UIView>(CGRect{0, 0, 600, 400});
    int taps = 0;
    // The recogniser sits on the screen, not on the button, yet it is to count a touch that lands
    // on the button.
    screen->addGestureRecognizer(std::make_shared<device::UITapGestureRecognizer>([&](device::UIGestureRecognizer&) { ++taps; }));
    auto close = std::make_shared<device::UIButton>(CGRect{400, 300, 100, 40});
    close->setTitle("Close");
    // The callback takes a plain pointer because a shared one would form a cycle: the screen holds
    // the button, the button its callback, and the callback the screen.
    device::UIView* raw = screen.get();
    close->addTarget(this, [raw](device::UIControl&) { raw->removeFromSuperview(); }, device::kTouchUpInside);
    screen->addSubview(close);
    root()->addSubview(screen);
    // After both resets the screen hangs on the root's reference and the button on the screen's.
    // The button's action therefore gives up the root's hold on both while their touch is still
    // being delivered.
    screen.reset();  // the root holds the screen, as a screen's own controller would
    close.reset();
    ASSERT_TRUE(ViewDriver::Tap("Close"));
    EXPECT_EQ(ViewDriver::Find("Close"), nullptr);
    // The recogniser gets the touch once, although the screen has already left the root by then.
    EXPECT_EQ(taps, 1);
}

}  // namespace

}  // namespace touch_test
