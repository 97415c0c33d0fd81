// The SDKs' toast, layout helper and loading overlay as a player sees them, through the driver.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/ViewDriver.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "support/World.h"

namespace kit_screens_test {

namespace {

using device::CGRect;
using device::ViewDriver;
using sdk::AutoLayoutUtil;
using sdk::MyToast;

class KitScreens : public ::testing::Test {
protected:
    engine::testing::World world;
    // Looks the toast up afresh by its id on each call. Null means that no toast is showing, and
    // that includes one which has begun to fade out.
    device::UIView* Toast() { return ViewDriver::Find("toast"); }
};

TEST_F(KitScreens, EachToastPlacementPutsItsBoxWhereSaid) {
    // Measures with the font and the 280-point limit that the toast is expected to use, so the
    // expected box follows the text's real size and no font metrics are written into the test.
    const device::CGSize text = device::TextMeasure::sizeWithFont("Hello", device::UIFont::boldSystemFontOfSize(14),
                                                                  {280, FLT_MAX}, device::NSLineBreakMode::WordWrap);
    // The box is the text plus 24 points in each direction.
    const double w = text.width + 24, h = text.height + 24;
    struct Case {
        const char* name;
        std::function<void()> show;
        double y;
    };
    // The window is 1136 x 640, so its centre is (568, 320). A centred box starts half its height
    // above 320, the top one exactly at its offset, and the bottom one at 640 less its height and
    // its offset.
    const Case cases[] = {
        {"centre", [] { MyToast::showWithText("Hello"); }, 320 - h / 2},
        {"top", [] { MyToast::showWithText_topOffset("Hello", 30); }, 30},
        {"bottom", [] { MyToast::showWithText_bottomOffset("Hello", 20); }, 640 - h - 20},
    };
    for (const Case& c : cases) {
        c.show();
        device::UIView* box = Toast();
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->frame, (CGRect{568 - w / 2, c.y, w, h})) << c.name;
        EXPECT_EQ(box->rotation, 0) << c.name << ": never turned on version 8";
        char line[160];
        // The deeper indent makes the label a child of the toast's button, and its frame starts at
        // 0, 0 with the button's full size. A tap anywhere on the text therefore lands on the
        // toast.
        std::snprintf(line, sizeof line, "UIButton id=toast (%g %g; %g %g)\n    UILabel (0 0; %g %g) \"Hello\"",
                      box->frame.x, box->frame.y, w, h, w, h);
        EXPECT_NE(ViewDriver::Dump().find(line), std::string::npos) << c.name << "\n" << ViewDriver::Dump();
        // Long enough for the default duration and the fade, so the next round can't find this
        // round's box.
        world.Advance(2.5f);
        EXPECT_EQ(Toast(), nullptr) << c.name;
    }
    // A long text wraps at 280 points and grows in height.
    MyToast::showWithText(std::string(40, 'w') + " " + std::string(40, 'w'));
    // The single space between the two runs of letters is the only place between words to break.
    // The width may not pass 304, the limit plus the 24 points, and the height must exceed the
    // one-line box above.
    ASSERT_NE(Toast(), nullptr);
    EXPECT_LE(Toast()->frame.width, 280 + 24);
    EXPECT_GT(Toast()->frame.height, h);
}

TEST_F(KitScreens, AToastFadesOnTheClockAndATapOrATurnHidesItAtOnce) {
    MyToast::showWithText_duration("Fading", 1.0);
    device::UIView* box = Toast();
    ASSERT_NE(box, nullptr);
    // A toast is already findable while it is still fully transparent; the fade in starts from 0.
    EXPECT_EQ(box->presentationAlpha(), 0);
    // The steps add up on one clock: 0.15 is midway through the fade in, 0.45 is past it, and 1.15
    // is past the duration of 1.0, so the fade out has begun.
    world.Advance(0.15f);
    EXPECT_GT(box->presentationAlpha(), 0.2);
    EXPECT_LT(box->presentationAlpha(), 0.8);
    world.Advance(0.3f);
    EXPECT_EQ(box->presentationAlpha(), 1);
    world.Advance(0.7f);  // past its second: fading out
    EXPECT_LT(box->presentationAlpha(), 1);
    EXPECT_EQ(Toast(), nullptr) << "a fading toast is no longer seen";
    // Lets the fade out finish, so that this box is gone before the next toast is shown.
    world.Advance(0.4f);

    MyToast::showWithText("Tap me");
    ASSERT_TRUE(ViewDriver::Tap("Tap me"));
    EXPECT_EQ(Toast(), nullptr) << "a touch starts the fade at once";
    world.Advance(3.0f);  // the scheduled hide runs later and changes nothing
    EXPECT_EQ(Toast(), nullptr);

    MyToast::showWithText("Turn me");
    ASSERT_NE(Toast(), nullptr);
    device::UIDevice::setOrientation(device::UIDeviceOrientation::Portrait);
    EXPECT_EQ(Toast(), nullptr) << "turning the device fades it at once";
    world.Advance(0.4f);
    // One subview is left in the window, so the toasts shown before this point have been taken out
    // of it and not merely faded.
    EXPECT_TRUE(device::UIApplication::mainWindow()->subviews().size() == 1u) << "the box was removed";

    // On version 7 a centred toast follows the interface's orientation.
    device::DeviceFacts::set_systemVersion("7.1");
    MyToast::showWithText("Old");
    ASSERT_NE(Toast(), nullptr);
    // Turned by a quarter circle, in radians. The tolerance allows for the shortened value of pi.
    EXPECT_NEAR(Toast()->rotation, 3.14159265 / 2, 1e-6) << "landscape right";
}

TEST_F(KitScreens, LayoutOperationsTruncateAndMeasureNilReferencesAsZero) {
    auto parent = std::make_shared<device::UIView>(CGRect{0, 0, 300, 200});
    // The fractions are deliberate: with whole numbers, truncating and rounding would give the
    // same frames.
    auto target = std::make_shared<device::UIView>(CGRect{50.7, 40.9, 100.6, 30.5});
    auto v = std::make_shared<device::UIView>(CGRect{0, 0, 20.9, 10.9});
    parent->addSubview(v);
    // Has no superview, so an operation given no reference view finds nothing to measure against
    // and takes zero for its size.
    auto lone = std::make_shared<device::UIView>(CGRect{0, 0, 20, 10});
    struct Case {
        const char* name;
        std::function<void()> run;
        device::UIView* view;
        CGRect expected;
    };
    // The cases run in order on the same views, so a frame carries on from the case before. Each
    // number is truncated before the sum: left of gives 50 - 20 - 5 = 25, right of gives 50 + 100
    // + 5 = 155, where truncating the sum would give 156. The superview cases keep the fraction:
    // 200 - 10 - 10.9 = 179.1. With nothing to measure, sizes go negative: 0 - 3 - 4 = -7 wide.
    const Case cases[] = {
        {"left of", [&] { AutoLayoutUtil::marginLeftView(v.get(), target.get(), 5); }, v.get(), {25, 0, 20.9, 10.9}},
        {"right of", [&] { AutoLayoutUtil::marginRightView(v.get(), target.get(), 5); }, v.get(), {155, 0, 20.9, 10.9}},
        {"above", [&] { AutoLayoutUtil::marginTopView(v.get(), target.get(), 5); }, v.get(), {155, 25, 20.9, 10.9}},
        {"below", [&] { AutoLayoutUtil::marginBootomView(v.get(), target.get(), 5); }, v.get(), {155, 75, 20.9, 10.9}},
        {"bottom in the superview", [&] { AutoLayoutUtil::autoLayoutBottomView(v.get(), 10, nullptr); }, v.get(),
         {155, 200 - 10 - static_cast<float>(10.9), 20.9, 10.9}},
        {"right in the superview", [&] { AutoLayoutUtil::autoLayoutRightView(v.get(), 10, nullptr); }, v.get(),
         {300 - static_cast<float>(20.9) - 10, 200 - 10 - static_cast<float>(10.9), 20.9, 10.9}},
        {"bottom of nothing", [&] { AutoLayoutUtil::autoLayoutBottomView(lone.get(), 10, nullptr); }, lone.get(), {0, -20, 20, 10}},
        {"right of nothing", [&] { AutoLayoutUtil::autoLayoutRightView(lone.get(), 10, nullptr); }, lone.get(), {-30, -20, 20, 10}},
        {"stretched in nothing", [&] { AutoLayoutUtil::autoLayoutSizeWithTBLR(lone.get(), 1, 2, 3, 4, nullptr); },
         lone.get(), {3, 1, -7, -3}},
        {"stretched", [&] { AutoLayoutUtil::autoLayoutSizeWithTBLR(lone.get(), 10, 20, 30, 40, parent.get()); },
         lone.get(), {30, 10, 230, 170}},
        {"centred, difference 5", [&] {
             // The case before left this view 230 x 170, so its frame is set anew. Half the
             // difference of 5 is 2.5, truncated to 2. The target's origin of 99 plays no part,
             // since the result is in the target's own coordinates.
             lone->frame = {0, 0, 10, 10};
             auto t = std::make_shared<device::UIView>(CGRect{99, 99, 15, 15});
             AutoLayoutUtil::centerViewTo(lone.get(), t.get());
         }, lone.get(), {2, 2, 10, 10}},
        {"centred, difference -5", [&] {
             // Uses the 10 x 10 frame left by the case above. Half of -5 is -2.5, which truncates
             // towards zero to -2; rounding down would give -3.
             auto t = std::make_shared<device::UIView>(CGRect{0, 0, 5, 5});
             AutoLayoutUtil::centerViewTo(lone.get(), t.get());
         }, lone.get(), {-2, -2, 10, 10}},
    };
    for (const Case& c : cases) {
        c.run();
        // Some operations go through float, where 10.9 is not the same number as in double, so the
        // frames are compared with a small tolerance.
        EXPECT_NEAR(c.view->frame.x, c.expected.x, 1e-4) << c.name;
        EXPECT_NEAR(c.view->frame.y, c.expected.y, 1e-4) << c.name;
        EXPECT_NEAR(c.view->frame.width, c.expected.width, 1e-4) << c.name;
        EXPECT_NEAR(c.view->frame.height, c.expected.height, 1e-4) << c.name;
    }
    AutoLayoutUtil::marginLeftView(nullptr, target.get(), 5);  // nothing to place: nothing happens

    // Its own orientation codes, and moving a view up as the player sees it.
    struct Turn {
        device::UIInterfaceOrientation o;
        int code;
        const char* version;
        CGRect moved;
    };
    // On version 7 the view's coordinates don't turn with the interface, so "up" by 10 lies along
    // a different axis or direction for each orientation: from (10, 10), landscape left lowers x
    // to 0 and landscape right raises it to 20. On version 8 they do turn, and landscape left
    // lowers y like portrait.
    for (const Turn& t : {Turn{device::UIInterfaceOrientation::Portrait, 0, "7.0", {10, 0, 5, 5}},
                          Turn{device::UIInterfaceOrientation::PortraitUpsideDown, 1, "7.0", {10, 20, 5, 5}},
                          Turn{device::UIInterfaceOrientation::LandscapeLeft, 2, "7.0", {0, 10, 5, 5}},
                          Turn{device::UIInterfaceOrientation::LandscapeRight, 3, "7.0", {20, 10, 5, 5}},
                          Turn{device::UIInterfaceOrientation::LandscapeLeft, 2, "8.0", {10, 0, 5, 5}}}) {
        device::UIApplication::setStatusBarOrientation(t.o);
        device::DeviceFacts::set_systemVersion(t.version);
        EXPECT_EQ(AutoLayoutUtil::getViewOrientation(), t.code);
        auto moved = std::make_shared<device::UIView>(CGRect{10, 10, 5, 5});
        AutoLayoutUtil::putViewUp(10, moved.get());
        EXPECT_EQ(moved->frame, t.moved) << t.code << " on " << t.version;
    }

    auto label = AutoLayoutUtil::createAutoSizeLabel("Two words", 40, device::UIFont::systemFontOfSize(14));
    EXPECT_LE(label->frame.width, 40);
    // The two words don't fit side by side in 40 points, so the label must be exactly two lines
    // high.
    EXPECT_EQ(label->frame.height, 2 * device::TextMeasure::LineHeight(device::UIFont::systemFontOfSize(14)));
    // Empty text without a font gives a label of no size, not one empty line.
    auto empty = AutoLayoutUtil::createAutoSizeLabel("", 40, std::nullopt);
    EXPECT_EQ(empty->frame, (CGRect{0, 0, 0, 0}));
}

TEST_F(KitScreens, TheLoadingOverlayTakesTheTapMeantForTheButtonUnderIt) {
    device::UIView* root = device::UIApplication::rootViewController()->view.get();
    // Covers the middle of the screen, from 500 to 636 across and from 300 to 340 down, so a tap
    // on its centre falls under both the overlay and the spinner.
    auto pay = std::make_shared<device::UIButton>(CGRect{500, 300, 136, 40});
    pay->setTitle("Pay");
    int taps = 0;
    pay->addTarget(this, [&](device::UIControl&) { ++taps; }, device::kTouchUpInside);
    root->addSubview(pay);
    sdk::MVeskoUtil::startLoading(root);
    // The overlay and its spinner are found by these fixed tags, so the test needs no pointer from
    // the kit.
    device::UIView* overlay = root->viewWithTag(9999);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->frame, (CGRect{0, 0, 1136, 640}));
    EXPECT_NE(overlay->backgroundColor.patternImage, nullptr) << "the store overlay tiles load_back.png";
    auto* spinner = dynamic_cast<device::UIActivityIndicatorView*>(root->viewWithTag(8999));
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isAnimating());
    // Centred in the window: (1136 - 40) / 2 = 548 and (640 - 40) / 2 = 300.
    EXPECT_EQ(spinner->frame, (CGRect{548, 300, 40, 40}));
    // The driver reports success because the touch was made at the button's place. Only the
    // counter tells who received it.
    ASSERT_TRUE(ViewDriver::Tap("Pay"));
    EXPECT_EQ(taps, 0) << "the overlay took it";
    sdk::MVeskoUtil::stopLoading(root);
    EXPECT_EQ(root->viewWithTag(9999), nullptr);
    sdk::MVeskoUtil::stopLoading(root);  // nothing to remove: nothing happens
    // The same tap now gets through, which shows that the overlay alone held it back and that the
    // button itself works.
    ASSERT_TRUE(ViewDriver::Tap("Pay"));
    EXPECT_EQ(taps, 1);

    EXPECT_TRUE(sdk::MVeskoUtil::getBundleFromCustomBundle()) << "the store bundle is shipped";
    EXPECT_NE(sdk::MVeskoUtil::imagesNamedFromCustomBundle("load_back.png"), nullptr);

    // The pop-up SDK's overlay: the window's size, every touch, its own bundle's tiled picture.
    sdk::VeskoUtil::startLoading(root);
    device::UIView* popup = root->viewWithTag(sdk::PopBoxUtil::kLoadingTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->frame, (CGRect{0, 0, 1136, 640}));
    EXPECT_NE(popup->backgroundColor.patternImage, nullptr) << "the pop-up overlay tiles load_back.png";
    ASSERT_TRUE(ViewDriver::Tap("Pay"));
    EXPECT_EQ(taps, 1) << "the overlay took it";
    sdk::VeskoUtil::stopLoading(root);
    EXPECT_EQ(root->viewWithTag(sdk::PopBoxUtil::kLoadingTag), nullptr);
    EXPECT_EQ(sdk::MVeskoUtil::imagesNamedFromCustomBundle("no_such_image.png"), nullptr);

    // Never added to a window: the phase runs on the world's clock from startAnimating on, whether
    // or not the view is shown.
    auto pendulum = std::make_shared<sdk::MPendulumView>(CGRect{0, 0, 100, 20}, device::UIColor("white"));
    pendulum->startAnimating();
    world.Advance(0.5f);
    EXPECT_GT(pendulum->phase(), 0.2);
    pendulum->stopAnimating();
    const double stopped = pendulum->phase();
    world.Advance(0.5f);
    // Compared exactly, since a stopped pendulum keeps its phase and does not return to its start.
    EXPECT_EQ(pendulum->phase(), stopped);
}

}  // namespace

}  // namespace kit_screens_test
