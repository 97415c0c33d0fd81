// The code-built floating button FloatView as a host that makes it meets it: its window, the
// snap to the edges, the fan of menu buttons per edge, a tap during the fan's animation, the
// dim after 8 s, the purchase flow hiding and showing it, and its menu buttons' actions.
#include <gtest/gtest.h>

#include "platform/device/Controls.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/store/FloatView.h"
#include "sdk/store/PassPortScreens.h"
#include "sdk/store/StoreNotifications.h"
#include "StoreSdkSupport.h"

namespace store_float_view_test {

namespace {

using device::CGPoint;
using device::CGRect;
using device::ViewDriver;
using sdk::FloatView;
using storetest::StoreWorld;

const std::vector<std::string> kButtons = {"btn_home.tiff", "btn_home.tiff", "btn_home.tiff", "btn_home.tiff"};

TEST(StoreFloatView, SnapsToTheEdgesWithTheTopAndBottomBandsFirst) {
    struct Case {
        CGRect frame;
        CGPoint center;
        int edge;
    };
    // A 640 x 1136 upright screen, a 50 x 50 button.
    for (const Case& c : {Case{{-5, 30, 50, 50}, {25, 25}, FloatView::kLeft},      // top-left corner
                          Case{{600, 40, 50, 50}, {615, 25}, FloatView::kRight},   // top-right corner
                          Case{{300, 10, 50, 50}, {325, 25}, FloatView::kTop},     // the top band
                          Case{{300, 1050, 50, 50}, {325, 1111}, FloatView::kBottom},
                          Case{{-3, 1060, 50, 50}, {25, 1111}, FloatView::kLeft},  // bottom-left corner
                          Case{{100, 500, 50, 50}, {25, 525}, FloatView::kLeft},
                          Case{{295, 500, 50, 50}, {615, 525}, FloatView::kRight},  // centre exactly at half
                          Case{{590, 500, 50, 50}, {615, 525}, FloatView::kRight}}) {
        const FloatView::Snap s = FloatView::SnapOf(c.frame, 640, 1136);
        EXPECT_EQ(s.center, c.center) << c.frame.x << "," << c.frame.y;
        EXPECT_EQ(s.edge, c.edge) << c.frame.x << "," << c.frame.y;
    }
    struct Slot {
        int edge;
        int i;
        CGRect to;
    };
    const CGRect at{20, 300, 50, 50};
    for (const Slot& s : {Slot{FloatView::kTop, 0, {20, 55, 50, 50}}, Slot{FloatView::kTop, 2, {20, 165, 50, 50}},
                          Slot{FloatView::kLeft, 1, {110, 300, 50, 50}},
                          Slot{FloatView::kBottom, 0, {20, 1136 - 105, 50, 50}},
                          Slot{FloatView::kBottom, 1, {20, 1136 - 160, 50, 50}},
                          Slot{FloatView::kRight, 2, {640 - 215, 300, 50, 50}}})
        EXPECT_EQ(FloatView::SlotOf(s.edge, at, s.i, 640, 1136), s.to) << s.edge << " " << s.i;
}

TEST(StoreFloatView, TheWindowFansItsMenuOutAndATapDuringTheAnimationChangesNothing) {
    StoreWorld w;
    ASSERT_TRUE(w.SignedIn());
    EXPECT_EQ(FloatView::defaultFloatViewWithButtonImageNameArray(kButtons) == nullptr, false);
    auto view = FloatView::instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(sdk::MKVCPToolConstants::getInstance().floatview, view);
    EXPECT_EQ(view->boardWindow->windowLevel, 3000);
    EXPECT_EQ(view->boardWindow->frame, (CGRect{0, 0, 50, 50}));
    EXPECT_EQ(view->locationTag, FloatView::kLeft);

    // Dim after 8 s.
    w.kit.world.Advance(8.2f);
    EXPECT_DOUBLE_EQ(view->floatImageView->alpha, 0.5);

    // The hide and go-back notifications of the purchase flow.
    device::NotificationCenter::defaultCenter().post(sdk::store_names::kFloatmenuHide, std::string());
    EXPECT_TRUE(view->boardWindow->hidden);
    device::NotificationCenter::defaultCenter().post(sdk::store_names::kFloatmenuGoBack, std::string());
    EXPECT_FALSE(view->boardWindow->hidden);

    // A tap opens the fan on the left edge; a second tap while it animates does nothing for good.
    ASSERT_TRUE(ViewDriver::Tap("floatViewImage"));
    EXPECT_DOUBLE_EQ(view->floatImageView->alpha, 1);
    EXPECT_TRUE(view->showAnimation);
    ASSERT_TRUE(ViewDriver::Tap("floatViewImage"));
    ViewDriver::FinishAnimations();
    EXPECT_TRUE(view->showMenu);
    EXPECT_FALSE(view->showAnimation);
    ASSERT_EQ(view->buttonArray.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view->buttonArray[i]->frame, (CGRect{55.0 * (i + 1), 0, 50, 50})) << i;
    const device::CGSize screen = FloatView::ScreenSize();
    EXPECT_EQ(view->boardWindow->frame, (CGRect{0, 0, screen.width, screen.height}));

    // Button 0: the menu closes, the window hides and the passport screen opens.
    view->buttonAction(0);
    ViewDriver::FinishAnimations();
    EXPECT_FALSE(view->showMenu);
    EXPECT_TRUE(view->buttonArray.empty());
    EXPECT_EQ(view->boardWindow->frame, (CGRect{0, 0, 50, 50}));
    EXPECT_TRUE(view->boardWindow->hidden);
    EXPECT_NE(dynamic_cast<sdk::PassPortViewController*>(StoreWorld::Game()->presentedViewController()), nullptr);

    // Button 3: the hide alert; "取消" shows the window again, "确定" removes it.
    view->buttonAction(3);
    ASSERT_TRUE(ViewDriver::Tap("取消"));
    EXPECT_FALSE(view->boardWindow->hidden);
    view->buttonAction(3);
    ASSERT_TRUE(ViewDriver::Tap("确定"));
    EXPECT_EQ(view->boardWindow, nullptr);
    EXPECT_EQ(sdk::MKVCPToolConstants::getInstance().floatview, nullptr);
    EXPECT_EQ(FloatView::instance(), nullptr);
}

TEST(StoreFloatView, ADragMovesTheWindowAndSnapsItAndItsLogOutEndsTheSession) {
    StoreWorld w;
    ASSERT_TRUE(w.SignedIn());
    auto view = FloatView::defaultFloatViewWithButtonImageNameArray(kButtons);
    ASSERT_NE(view, nullptr);
    const device::CGSize screen = FloatView::ScreenSize();
    ASSERT_LT(screen.width, screen.height) << "upright";
    ASSERT_TRUE(ViewDriver::Drag("floatViewImage", {300, 400}));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(view->boardWindow->frame, (CGRect{screen.width - 50, 400, 50, 50}));
    EXPECT_EQ(view->locationTag, FloatView::kRight);

    const std::string identity = w.sdk->getSessionId();
    view->veskoLogOut();
    EXPECT_EQ(view->boardWindow, nullptr);
    EXPECT_EQ(sdk::MKVCPToolConstants::getInstance().floatview, nullptr);
    EXPECT_FALSE(sdk::CMVeskoUtil::fileISExist("info.vesko"));
    ASSERT_TRUE(w.Run([&] { return !w.On(peers::StoreScripts::kLogoutPath).empty(); }));
    EXPECT_EQ(StoreWorld::Param(w.On(peers::StoreScripts::kLogoutPath)[0], "cIdentity"), identity);
}

TEST(StoreFloatView, NoneIsMadeWithTheSwitchOff) {
    StoreWorld w;
    sdk::RedovComPlatform::isShowFloatmenu(false);
    EXPECT_EQ(FloatView::defaultFloatViewWithButtonImageNameArray(kButtons), nullptr);
    EXPECT_EQ(FloatView::instance(), nullptr);
}

}  // namespace

}  // namespace store_float_view_test
