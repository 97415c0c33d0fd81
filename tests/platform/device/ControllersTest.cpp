// View controllers: presentation, navigation, ownership and the interface's orientation.
#include <gtest/gtest.h>

#include "platform/device/Controls.h"
#include "platform/device/ViewDriver.h"
#include "support/World.h"

namespace controllers_test {

namespace {

using device::UIInterfaceOrientation;
using device::UIViewController;

// Checks how view controllers are loaded, shown, owned and destroyed, and how presentations and
// windows affect the interface. Screen objects append their life-cycle calls to one static list,
// so the order across several controllers can be compared as a single sequence. The tests clear
// that list between steps and check the entries of the step just made. Ownership is tested by
// dropping the local pointers and watching for a "destroyed" entry or an expired weak pointer.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Puts its name before each logged event, so entries from different screens stay apart. The
// destructor logs too, which places the moment of release within the same sequence as the
// appearance calls.
class Screen : public UIViewController {
public:
    // The default mask allows all orientations, so a plain Screen puts no demand on the interface.
    explicit Screen(std::string n, unsigned mask = device::kOrientationMaskAll) : name(std::move(n)), mask_(mask) {}
    ~Screen() override { Calls().push_back(name + " destroyed"); }
    std::string className() const override { return "Screen" + name; }
    void viewDidLoad() override { Calls().push_back(name + " loaded"); }
    void viewWillAppear(bool) override { Calls().push_back(name + " will appear"); }
    void viewDidAppear(bool) override { Calls().push_back(name + " appeared"); }
    void viewWillDisappear(bool) override { Calls().push_back(name + " will disappear"); }
    void viewDidDisappear(bool) override { Calls().push_back(name + " disappeared"); }
    unsigned supportedInterfaceOrientations() const override { return mask_; }
    std::string name;

private:
    unsigned mask_;
};

class Controllers : public ::testing::Test {
protected:
    // Screens still held when a test body ends log their destruction after its last check.
    // Clearing here keeps those entries out of the next test, whose first expectation may read the
    // list without clearing it.
    Controllers() { Calls().clear(); }
    engine::testing::World world;
};

TEST_F(Controllers, NavigationPushesPopsAndDestroysWhatNobodyHolds) {
    auto nav = std::make_shared<device::UINavigationController>(std::make_shared<Screen>("A"));
    device::UIApplication::rootViewController()->presentViewController(nav, false);
    // Presenting the navigation controller loads its root's view, but no appearance calls reach A
    // at this point.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A loaded"}));
    Calls().clear();
    nav->pushViewController(std::make_shared<Screen>("B"), true);
    nav->pushViewController(std::make_shared<Screen>("C"), false);
    EXPECT_EQ(nav->viewControllers().size(), 3u);
    EXPECT_EQ(nav->topViewController()->className(), "ScreenC");
    EXPECT_NE(nav->topViewController()->navigationController(), nullptr);
    // The outgoing screen gets both of its disappear calls before the incoming one is even loaded.
    // B was pushed with animation, yet its calls are complete without the world's time being
    // advanced.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A will disappear", "A disappeared", "B loaded", "B will appear",
                                                 "B appeared", "B will disappear", "B disappeared", "C loaded",
                                                 "C will appear", "C appeared"}));
    Calls().clear();
    nav->popViewControllerAnimated(true);  // its return value dropped: destroyed at once
    EXPECT_EQ(Calls(), (std::vector<std::string>{"C will disappear", "C disappeared", "B will appear", "B appeared",
                                                 "C destroyed"}));
    Calls().clear();
    nav->popToRootViewControllerAnimated(false);
    // Here B is destroyed before A appears, whereas the single pop above destroyed C last, because
    // the returned pointer kept C alive until the end of that statement.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B will disappear", "B disappeared", "B destroyed", "A will appear",
                                                 "A appeared"}));
    EXPECT_EQ(nav->popViewControllerAnimated(false), nullptr) << "the root stays";
    nav->setNavigationBarHidden(true, false);
    EXPECT_TRUE(nav->navigationBarHidden);

    Calls().clear();
    // After the reset the presenter is what keeps the navigation controller alive, so the
    // dismissal has to release it together with its root. A goes without any disappear calls.
    std::weak_ptr<device::UINavigationController> weak = nav;
    nav.reset();
    device::UIApplication::rootViewController()->dismissViewControllerAnimated(false);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A destroyed"}));
}

TEST_F(Controllers, AChildRemovedFromItsParentIsDestroyedAtOnce) {
    auto parent = std::make_shared<Screen>("P");
    auto child = std::make_shared<Screen>("K");
    parent->addChildViewController(child);
    std::weak_ptr<Screen> weak = child;
    // From here the parent's list is the sole owner of the child.
    child.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(weak.lock()->parentViewController(), parent.get());
    Calls().clear();
    // The temporary from lock() keeps the child alive while it removes itself from its owner. That
    // temporary dies at the end of the statement, and the child with it, so weak is already
    // expired on the next line.
    weak.lock()->removeFromParentViewController();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"K destroyed"}));
    EXPECT_TRUE(parent->childViewControllers().empty());
}

TEST_F(Controllers, APortraitOnlyPresentationTurnsTheInterfaceUntilDismissed) {
    std::vector<UIInterfaceOrientation> turns;
    // The orientation is read inside the handler, so the expected turns also require the new value
    // to be in place before the notification is posted.
    device::NotificationCenter::defaultCenter().addObserver(this, device::kStatusBarOrientationDidChange,
                                                            [&](const device::Notification&) {
                                                                turns.push_back(device::UIApplication::statusBarOrientation());
                                                            });
    EXPECT_EQ(device::UIApplication::statusBarOrientation(), UIInterfaceOrientation::LandscapeRight);
    auto portrait = std::make_shared<Screen>("Portrait", device::kOrientationMaskPortrait);
    bool presented = false;
    device::UIApplication::rootViewController()->presentViewController(portrait, true, [&] { presented = true; });
    EXPECT_EQ(device::UIApplication::statusBarOrientation(), UIInterfaceOrientation::Portrait);
    EXPECT_EQ(device::UIApplication::interfaceSize(), (device::CGSize{640, 1136}));
    // The view's frame holds its final place as soon as the presentation starts; the slide shows
    // up in presentationFrame alone.
    EXPECT_EQ(portrait->view->frame, (device::CGRect{0, 0, 640, 1136}));
    EXPECT_FALSE(presented) << "an animated presentation completes after its slide";
    // At 0.15 s the view is still partway, with y strictly between 0 and the full height of 1136.
    // The next step brings the total to 0.35 s, by which time the completion must have run.
    world.Advance(0.15f);
    const device::CGRect halfway = portrait->view->presentationFrame();
    EXPECT_GT(halfway.y, 0);
    EXPECT_LT(halfway.y, 1136);
    world.Advance(0.2f);
    EXPECT_TRUE(presented);

    // A landscape presentation over it does not turn anything.
    auto any = std::make_shared<Screen>("Any");
    // This screen accepts all orientations, so portrait can stay and turns keeps its single entry.
    // It is presented by portrait and not by the root, which makes a chain of two for the
    // dismissal below to unwind.
    portrait->presentViewController(any, false);
    EXPECT_EQ(device::UIApplication::rootViewController()->presentedViewController(), portrait.get());
    EXPECT_EQ(portrait->presentedViewController(), any.get());
    EXPECT_EQ(turns.size(), 1u);

    // Dismissing the portrait one (and what it presented) turns the interface back.
    device::UIApplication::rootViewController()->dismissViewControllerAnimated(false);
    EXPECT_EQ(device::UIApplication::statusBarOrientation(), UIInterfaceOrientation::LandscapeRight);
    EXPECT_EQ(turns, (std::vector<UIInterfaceOrientation>{UIInterfaceOrientation::Portrait,
                                                            UIInterfaceOrientation::LandscapeRight}));
    EXPECT_EQ(device::UIApplication::rootViewController()->presentedViewController(), nullptr);
    // The handler refers to the local turns, so it must be removed before the test returns.
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

TEST_F(Controllers, WindowsStackByLevelAndOpenURLGoesThroughTheEngine) {
    auto alertLevel = std::make_shared<device::UIWindow>();
    alertLevel->windowLevel = device::UIWindow::kLevelAlert;
    auto normal = std::make_shared<device::UIWindow>();
    alertLevel->makeVisible();
    normal->makeKeyAndVisible();
    auto windows = device::UIApplication::windows();
    // The main window is counted along with the two made here. The list runs from the bottom to
    // the top, so back() is the window above the others.
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows.back(), alertLevel.get()) << "the alert level is above, though shown first";
    EXPECT_EQ(device::UIApplication::keyWindow(), normal.get());
    // Being shown does not keep a window alive: releasing the last pointer to the key window hands
    // key status back to the main window.
    normal.reset();
    EXPECT_EQ(device::UIApplication::keyWindow(), device::UIApplication::mainWindow());

    EXPECT_TRUE(device::UIApplication::openURL("https://example.test/pay"));
    // A custom scheme is refused until it is declared openable, while https needed no such step.
    // The refused openURL leaves no record, so three calls produce two entries in OpenedURLs.
    EXPECT_FALSE(device::UIApplication::canOpenURL("weixin://pay"));
    EXPECT_FALSE(device::UIApplication::openURL("weixin://pay"));
    device::UIApplication::setCanOpenScheme("weixin", true);
    EXPECT_TRUE(device::UIApplication::openURL("weixin://pay"));
    EXPECT_EQ(device::ViewDriver::OpenedURLs(), (std::vector<std::string>{"https://example.test/pay", "weixin://pay"}));
}

}  // namespace

}  // namespace controllers_test
