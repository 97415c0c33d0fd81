// Web views driven by the view driver, segmented controls and text views.
#include <gtest/gtest.h>

#include "platform/device/ViewDriver.h"
#include "platform/device/WebView.h"
#include "support/World.h"

namespace web_view_test {

namespace {

using device::CGRect;
using device::ViewDriver;

// Writes every delegate call into one list, so that a test can check the order across the
// different callbacks and not just how often each came.
struct WebLog : device::UIWebViewDelegate {
    std::vector<std::string> events;
    // The URL to turn down; a request for any other is let through.
    std::string refuse;
    bool shouldStartLoadWithRequest(device::UIWebView&, const std::string& url, NavigationType t) override {
        events.push_back("should " + url + (t == NavigationType::BackForward ? " (back/forward)" : ""));
        return url != refuse;
    }
    // At the start the page is known only as the loading URL; it becomes the current one when the
    // load finishes.
    void webViewDidStartLoad(device::UIWebView& w) override { events.push_back("start " + w.loadingURL()); }
    void webViewDidFinishLoad(device::UIWebView& w) override { events.push_back("finish " + w.currentURL()); }
    void didFailLoadWithError(device::UIWebView&, const std::string& e) override { events.push_back("fail " + e); }
};

TEST(DeviceWebView, LoadsAskStartFinishFailAndKeepAHistoryToGoBackIn) {
    engine::testing::World world;
    auto web = std::make_shared<device::UIWebView>(CGRect{0, 0, 600, 400});
    WebLog log;
    web->delegate = &log;
    device::UIApplication::rootViewController()->view->addSubview(web);
    // loadRequest only begins a load. The driver plays the network's part, and the page changes
    // when it reports a finish.
    ASSERT_TRUE(web->loadRequest("https://a.test/1"));
    ASSERT_TRUE(ViewDriver::FinishWebLoad("Page one"));
    ASSERT_TRUE(web->loadRequest("https://a.test/2"));
    // The delegate is asked again for the new address but hears no second start. The history then
    // keeps 2b and not 2.
    ASSERT_TRUE(ViewDriver::RedirectWebLoad("https://a.test/2b"));
    ASSERT_TRUE(ViewDriver::FinishWebLoad("Page two"));
    EXPECT_EQ(ViewDriver::Text("Page two"), "Page two") << "the page's title is read like a text";
    EXPECT_EQ(web->history(), (std::vector<std::string>{"https://a.test/1", "https://a.test/2b"}));
    ASSERT_TRUE(web->canGoBack());
    // Going back is a load too: the delegate is asked, with the back/forward type, and the driver
    // has to finish it before the current URL is page 1 again.
    web->goBack();
    ASSERT_TRUE(ViewDriver::FinishWebLoad("Page one"));
    EXPECT_EQ(web->currentURL(), "https://a.test/1");
    EXPECT_TRUE(web->canGoForward());
    ASSERT_TRUE(web->loadRequest("https://a.test/3"));
    ASSERT_TRUE(ViewDriver::FailWebLoad("The network connection was lost."));
    EXPECT_EQ(web->currentURL(), "https://a.test/1") << "a failed load changes no page";
    // The delegate's refusal makes loadRequest return false before any start, so the driver has no
    // load to finish.
    log.refuse = "https://a.test/refused";
    EXPECT_FALSE(web->loadRequest("https://a.test/refused"));
    EXPECT_FALSE(web->isLoading());
    EXPECT_FALSE(ViewDriver::FinishWebLoad()) << "nothing is loading";
    // The history holds 1 and 2b with page 1 current, so finishing page 4 replaces 2b and leaves 1
    // and 4.
    ASSERT_TRUE(web->loadRequest("https://a.test/4"));
    ASSERT_TRUE(ViewDriver::FinishWebLoad("Four"));
    EXPECT_EQ(web->history(), (std::vector<std::string>{"https://a.test/1", "https://a.test/4"}))
        << "a new page after going back drops what was ahead";
    // The redirect shows as a second "should" between a start and its finish, the failure as a
    // start ended by "fail", and the refusal as a "should" with nothing after it.
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"should https://a.test/1", "start https://a.test/1", "finish https://a.test/1",
                                        "should https://a.test/2", "start https://a.test/2", "should https://a.test/2b",
                                        "finish https://a.test/2b", "should https://a.test/1 (back/forward)",
                                        "start https://a.test/1", "finish https://a.test/1", "should https://a.test/3",
                                        "start https://a.test/3", "fail The network connection was lost.",
                                        "should https://a.test/refused", "should https://a.test/4",
                                        "start https://a.test/4", "finish https://a.test/4"}));
}

TEST(DeviceWebView, SegmentsSelectByTouchAndTextViewsMeasureTheirText) {
    engine::testing::World world;
    // Three segments share 300 points from x 100, so each is 100 wide: x 350 falls in the third,
    // index 2, and x 110 in the first.
    auto segments = std::make_shared<device::UISegmentedControl>(std::vector<std::string>{"Card", "SMS", "Bank"},
                                                                 CGRect{100, 100, 300, 40});
    int changes = 0;
    segments->addTarget(nullptr, [&](device::UIControl&) { ++changes; }, device::kValueChanged);
    device::UIApplication::rootViewController()->view->addSubview(segments);
    ViewDriver::TouchDown({350, 120});
    ViewDriver::TouchUp({350, 120});
    EXPECT_EQ(segments->selectedSegmentIndex, 2);
    ViewDriver::TouchDown({350, 120});
    ViewDriver::TouchUp({350, 120});
    EXPECT_EQ(changes, 1) << "the same segment again changes nothing";
    ViewDriver::TouchDown({110, 120});
    ViewDriver::TouchUp({110, 120});
    EXPECT_EQ(segments->shownText(), "Card");
    EXPECT_EQ(changes, 2);

    device::UITextView text({0, 0, 200, 50});
    text.font = device::UIFont::systemFontOfSize(12);
    // Measured before any text is typed, so it is the base height to which each line adds one line
    // height.
    const double one = text.contentHeight();
    text.setTextTyped("one line");
    EXPECT_EQ(text.contentHeight(), one + device::TextMeasure::LineHeight(text.font));
    // The single space would give just two lines. More than two line heights means that a run of
    // 60 letters, too wide for the view, is itself broken.
    text.setTextTyped(std::string(60, 'x') + " " + std::string(60, 'y'));
    EXPECT_GT(text.contentHeight(), one + 2 * device::TextMeasure::LineHeight(text.font));
    // setTextTyped stands for the user's typing, so a view that is not editable keeps its earlier
    // text.
    text.editable = false;
    text.setTextTyped("ignored");
    EXPECT_NE(text.text, "ignored");
}

}  // namespace

}  // namespace web_view_test
