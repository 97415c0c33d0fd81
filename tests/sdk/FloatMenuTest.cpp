// The pop-up SDK's floating button and its panels, shown as an opener would through
// showFloatMeno over a host, and the single-sign-on forum and site pages against a TLS ticket
// peer, through the view driver on the test clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>

#include "peers/HttpPeer.h"
#include "peers/PassportScripts.h"
#include "peers/TicketScripts.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/RunLoop.h"
#include "platform/device/UserDefaults.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/Application.h"
#include "sdk/FloatButtonNames.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/KvComPlatform.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/usercenter/FloatMenoView.h"
#include "sdk/popup/usercenter/PopUserCenterViewController.h"
#include "sdk/popup/usercenter/SsoPages.h"
#include "sdk/stats/SdkSettings.h"
#include "KitTestSupport.h"
#include "support/LogCapture.h"

namespace float_menu_test {

namespace {

using device::CGPoint;
using device::CGRect;
using device::ViewDriver;
using sdk::DataCenter;
using sdk::FloatMenoView;

constexpr double kW = 1136, kH = 640;  // the test interface

// A host view controller of a known size over the root view, and the button shown over it.
// A passport peer, and the data centre pointed at it with its seed.
struct PassportPeer {
    PassportPeer() {
        peers::passport::Serve(http, state);
        DataCenter& dc = DataCenter::getInstance();
        dc.vesko_rozidiv_web_url = http.Url("");
        dc.access_seed = state->seed;
    }
    std::shared_ptr<peers::passport::State> state = std::make_shared<peers::passport::State>();
    peers::HttpPeer http;
};

class FloatMenu : public ::testing::Test {
protected:
    FloatMenu() {
        DataCenter::Recreate();
        DataCenter::getInstance().logininfo = sdk::UserLoginInfo{"ann", "secret", "0"};
        device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
        seen = std::make_unique<kittest::Seen>(
            std::vector<std::string>{"shrink", sdk::kFloatMenuRemoveNotification, "shrinktimestart", "close"});
    }
    ~FloatMenu() override {
        sdk::KvComPlatform::hidefloatmeno();
        if (host) {
            host->view->removeFromSuperview();
            host->removeFromParentViewController();
        }
        sdk::SdkSettings::Reset();
        device::UIApplication::Reset();
        DataCenter::Recreate();
    }
    void MakeHost() {
        host = std::make_shared<device::UIViewController>();
        host->view = std::make_shared<device::UIView>(CGRect{0, 0, kW, kH});
        auto* root = device::UIApplication::rootViewController();
        EXPECT_EQ(root->view->bounds(), host->view->frame) << "a screen-sized host, as a game's";
        root->addChildViewController(host);
        root->view->addSubview(host->view);
    }
    FloatMenoView* Show() {
        if (!host) MakeHost();
        sdk::KvComPlatform::showFloatMeno(host.get(), "g1", "a1", "s1");
        return Button();
    }
    static FloatMenoView* Button() { return dynamic_cast<FloatMenoView*>(DataCenter::getInstance().foatview.get()); }
    // A drag releasing the button's centre at a host point (the centre follows the finger).
    void DragTo(CGPoint centre) {
        const CGPoint from = host->view->convertPointToWindow(Visible());
        const CGPoint to = host->view->convertPointToWindow(centre);
        ViewDriver::TouchDown(from);
        // Far enough first for the pan to begin, however short the drag.
        ViewDriver::TouchMove({from.x, from.y + (from.y < kH / 2 ? 40 : -40)});
        for (int i = 1; i <= 8; ++i)
            ViewDriver::TouchMove({from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8});
        ViewDriver::TouchUp(to);
    }
    // A tap on the visible part of the button (a docked one is half outside the host).
    static CGPoint Visible() {
        const CGRect f = Button()->frame;
        return {std::clamp(f.x + f.width / 2, 5.0, kW - 5), f.y + f.height / 2};
    }
    void TapButton() {
        const CGPoint p = host->view->convertPointToWindow(Visible());
        ViewDriver::TouchDown(p);
        ViewDriver::TouchUp(p);
    }
    template <class Panel = sdk::DetailMenoView>
    Panel* OpenPanel() {
        for (const auto& v : host->view->subviews())
            if (auto* p = dynamic_cast<Panel*>(v.get())) return p;
        return nullptr;
    }
    static CGPoint Stored() {
        auto v = device::NSUserDefaults::standardUserDefaults().objectForKey(sdk::kFloatPositionKey);
        if (!v || v->kind != device::DefaultsValue::Kind::Dictionary) return {-999, -999};
        return {std::stod(v->dictionary.at("x").text), std::stod(v->dictionary.at("y").text)};
    }
    std::vector<std::string> Posted() const { return seen->Names(); }

    kittest::KitWorld w;
    std::shared_ptr<device::UIViewController> host;
    std::unique_ptr<kittest::Seen> seen;
    testsupport::LogCapture log;
};

TEST_F(FloatMenu, FirstShowingAtTheDefaultPlaceANoneDictionaryCountingAsNone) {
    device::NSUserDefaults::standardUserDefaults().setObject(
        sdk::kFloatPositionKey, device::DefaultsValue::Dictionary({{"x", device::DefaultsValue::Text("12px")},
                                                                   {"y", device::DefaultsValue::Text("4")}}));
    FloatMenoView* b = Show();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->frame, (CGRect{kW - 60, 30, 50, 50})) << "the nib's 60 wide, narrowed to the circle's 50";
    EXPECT_EQ(b->superview(), host->view.get());
    EXPECT_TRUE(log.Contains("stored place is not a dictionary of number texts"));
    EXPECT_EQ(b->mainview->layer.cornerRadius, 25);
    EXPECT_TRUE(b->time) << "the idle timer of the set-up";
    EXPECT_FALSE(b->floatImage->highlighted);
    for (const auto& stored : {device::DefaultsValue::Text("1,2"), device::DefaultsValue::Number(3),
                               device::DefaultsValue::Dictionary({{"x", device::DefaultsValue::Number(1)},
                                                                  {"y", device::DefaultsValue::Number(2)}})}) {
        device::NSUserDefaults::standardUserDefaults().setObject(sdk::kFloatPositionKey, stored);
        b->reset();
        EXPECT_EQ(b->frame.x, kW - 60);
    }
}

TEST_F(FloatMenu, ReleaseSnapsAsOneTable) {
    Show();
    struct Case {
        CGPoint centre;
        CGPoint origin;
    };
    const Case cases[] = {
        {{10, 200}, {-25, 175}},            // near the left edge: half hidden there
        {{kW - 10, 200}, {kW - 25, 175}},   // near the right edge
        {{200, 20}, {175, 0}},              // within h / 2 of the top
        {{200, 30}, {175, 5}},              // further from the top: stays
        {{200, kH - 40}, {175, kH - 50}},   // within h of the bottom
        {{200, kH - 60}, {175, kH - 85}},   // further from the bottom: stays
        {{10, 10}, {-25, 0}},               // a corner: both
        {{240, 160}, {215, 135}},           // the middle stays
    };
    for (const Case& c : cases) {
        DragTo(c.centre);
        EXPECT_EQ(Button()->frame.x, c.origin.x) << c.centre.x << "," << c.centre.y;
        EXPECT_EQ(Button()->frame.y, c.origin.y) << c.centre.x << "," << c.centre.y;
        EXPECT_EQ(Stored().x, c.origin.x);
        EXPECT_EQ(Stored().y, c.origin.y);
        EXPECT_TRUE(Button()->floatImage->highlighted);
        EXPECT_TRUE(Button()->time);
    }
    auto text = device::NSUserDefaults::standardUserDefaults().objectForKey(sdk::kFloatPositionKey)->dictionary.at("x").text;
    EXPECT_EQ(text, "215.000000") << "written with %f";

    // A host narrower than the button: the right-edge test comes second and wins.
    host->view->frame.width = 40;
    Button()->frame = {-5, 100, 50, 50};
    device::UIPanGestureRecognizer pan([](device::UIGestureRecognizer&) {});
    pan.state = device::UIGestureRecognizer::State::Ended;
    Button()->move(pan);
    EXPECT_EQ(Button()->frame.x, 15);
}

TEST_F(FloatMenu, DocksAfterFifteenSecondsAndTheNextLaunchShowsItDocked) {
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    Show();
    DragTo({800, 150});
    ASSERT_EQ(Button()->frame.x, 775);
    w.world.Advance(14.5f);
    EXPECT_EQ(Button()->frame.x, 775) << "not yet";
    w.world.Advance(0.6f);
    EXPECT_EQ(Button()->frame, (CGRect{kW - 25, 125, 50, 50})) << "the nearer (right) edge";
    EXPECT_EQ(Stored().x, kW - 25) << "stored at once";
    EXPECT_EQ(device::RunLoop::RunningAnimations(), 1);
    w.world.Advance(0.6f);
    EXPECT_EQ(device::RunLoop::RunningAnimations(), 0) << "a half-second slide";
    EXPECT_FALSE(Button()->time);

    // The next launch: a new world on the same data folder.
    sdk::KvComPlatform::hidefloatmeno();
    DataCenter::Recreate();
    host.reset();
    const std::filesystem::path keep = folder.parent_path() / (folder.filename().string() + "-kept");
    std::filesystem::remove_all(keep);
    std::filesystem::copy(folder, keep, std::filesystem::copy_options::recursive);
    {
        kittest::KitWorld second;
        engine::Application::SetPersistentDataPath(keep);
        device::NSUserDefaults::standardUserDefaults().Forget();
        MakeHost();
        FloatMenoView* b = Show();
        EXPECT_EQ(b->frame, (CGRect{kW - 25, 125, 50, 50}));
        sdk::KvComPlatform::hidefloatmeno();
        host->view->removeFromSuperview();
        host->removeFromParentViewController();
        host.reset();
        DataCenter::Recreate();
    }
    std::filesystem::remove_all(keep);
}

TEST_F(FloatMenu, TapsOpenThePanelBesideTheButtonAndCloseIt) {
    Show();
    w.world.Advance(15.1f);  // docked at the right edge
    ASSERT_EQ(Button()->frame.x, kW - 25);
    TapButton();
    EXPECT_EQ(Button()->frame.x, kW - 50) << "pulled into the host";
    EXPECT_TRUE(Button()->isShow);
    EXPECT_FALSE(Button()->time);
    auto* left = OpenPanel<sdk::LeftDetailMenoView>();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->frame, (CGRect{kW - 50 - 160 + 40, 35, 160, 50}));
    const auto& subs = host->view->subviews();
    ASSERT_GE(subs.size(), 2u);
    EXPECT_EQ(subs[subs.size() - 2].get(), left) << "directly below the button";
    EXPECT_EQ(subs.back().get(), Button());
    EXPECT_EQ(left->layer.cornerRadius, 25);
    EXPECT_TRUE(left->time);

    // Dragging is ignored while it is open.
    DragTo({100, 100});
    EXPECT_EQ(Button()->frame.x, kW - 50);

    // A second tap: "REMOVE", the panel goes, the idle timer starts again.
    seen->all.clear();
    TapButton();
    EXPECT_EQ(Posted(), (std::vector<std::string>{"REMOVE"}));
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_FALSE(Button()->isShow);
    EXPECT_TRUE(Button()->time);

    // A button on the left half opens the right panel at (x + 10, y + 5).
    DragTo({100, 100});
    TapButton();
    auto* right = OpenPanel<sdk::RightDetailMenoView>();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->frame, (CGRect{85, 80, 160, 50}));

    // "REMOVE" from elsewhere removes it too.
    device::NotificationCenter::defaultCenter().post(sdk::kFloatMenuRemoveNotification, "");
    EXPECT_EQ(OpenPanel(), nullptr);
}

TEST_F(FloatMenu, AnOpenPanelLeftAloneGoesAsTheButtonDocks) {
    Show();
    DragTo({100, 100});
    TapButton();
    ASSERT_NE(OpenPanel(), nullptr);
    seen->all.clear();
    w.world.Advance(14.5f);
    EXPECT_NE(OpenPanel(), nullptr);
    w.world.Advance(0.6f);
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_EQ(Posted(), (std::vector<std::string>{"shrink", "REMOVE"}));
    EXPECT_EQ(Button()->frame.x, -25) << "docked at the nearer (left) edge";
    EXPECT_FALSE(Button()->isShow);
}

TEST_F(FloatMenu, HidingStopsTheIdleTimerAndALaterShowingStartsNone) {
    Show();
    DragTo({240, 160});
    sdk::KvComPlatform::hidefloatmeno();
    EXPECT_EQ(Button()->superview(), nullptr);
    EXPECT_FALSE(Button()->time);
    w.world.Advance(16);
    FloatMenoView* again = Show();
    EXPECT_EQ(again, Button()) << "one kept button";
    EXPECT_EQ(again->frame, (CGRect{215, 135, 50, 50})) << "at the stored place, not docked";
    EXPECT_FALSE(again->time);
    EXPECT_FALSE(again->isShow);
    w.world.Advance(16);
    EXPECT_EQ(again->frame.x, 215);
}

TEST_F(FloatMenu, TheUserCentreEntryNeedsALoginRecord) {
    PassportPeer passport;
    DataCenter& dc = DataCenter::getInstance();
    dc.logininfo.reset();
    Show();
    TapButton();
    ASSERT_NE(OpenPanel(), nullptr);
    ASSERT_TRUE(ViewDriver::Tap("floatuser"));
    EXPECT_FALSE(OpenPanel()->time) << "only the timer stops";
    EXPECT_EQ(host->childViewControllers().size(), 0u);

    dc.logininfo = sdk::UserLoginInfo{"ann", "secret", "0"};
    ASSERT_TRUE(ViewDriver::Tap("floatuser"));
    ASSERT_EQ(host->childViewControllers().size(), 1u);
    auto* nav = dynamic_cast<device::UINavigationController*>(host->childViewControllers().front().get());
    ASSERT_NE(nav, nullptr);
    EXPECT_NE(dynamic_cast<sdk::PopUserCenterViewController*>(nav->viewControllers().front().get()), nullptr);
    ASSERT_TRUE(w.RunUntil([] { return device::FormRequest::InFlight() == 0; }));
    ASSERT_NE(OpenPanel(), nullptr) << "the panel stays below";
    EXPECT_FALSE(OpenPanel()->time);
    ASSERT_TRUE(ViewDriver::Tap("close"));
    EXPECT_TRUE(OpenPanel()->time) << "the user centre's close restarts it";
}

// ---------------------------------------------------------------- the pages

TEST(SsoTickets, TicketIdsAsThePatternFindsThem) {
    const std::regex pattern("action=\".*/(.*?)\"", std::regex::icase);
    struct Case {
        const char* body;
        const char* id;  // nullptr: none
    };
    const Case cases[] = {
        {"<form action=\"https://sso.test/v1/tickets/TGT-1-abc\" method=\"POST\">", "TGT-1-abc"},
        {"<form action=\"https://sso.test/v1/tickets/TGT-1-abc\">", "TGT-1-abc"},
        {"<form ACTION=\"https://sso.test/v1/tickets/TGT-2\">", "TGT-2"},
        {"<a action=\"/x/A\"><b action=\"/y/B\">", "B"},  // two on one line: the greedy ".*" reaches the second
        {"<a action=\"/x/A\">\n<b action=\"/y/B\">", "A"},
        {"<a action=\"/x/A\n\">\n<b action=\"/y/B\">", "B"},
        {"<a action=\"/x/A\r\"><b action=\"y\">", nullptr},
        {"<a action=\"/x/\">", ""},
        {"<form method=\"POST\">", nullptr},
        {"action=\"no-slash\"", nullptr},
        {"action=\"/\"", ""},
        {"action=\"", nullptr},
        {"action=\"/a/b/c\" x=\"/d", "c"},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::string body = c.body;
        const auto id = sdk::SsoTickets::TicketGrantingId(body);
        std::smatch m;
        std::optional<std::string> expected;
        if (std::regex_search(body, m, pattern)) {
            const std::string whole = m.str(0);
            const std::string last = whole.substr(whole.rfind('/') + 1);
            expected = last.substr(0, last.size() - 1);
        }
        EXPECT_EQ(id, expected) << "std::regex on " << c.body;
        if (c.id) {
            EXPECT_EQ(id, std::optional<std::string>(c.id)) << c.body;
        } else {
            EXPECT_FALSE(id) << c.body;
        }
    }
    // A long body of actions without a closing quote is scanned in one pass.
    std::string hostile = "action=\"";
    for (int i = 0; i < 200000; ++i) hostile += "/a";
    EXPECT_FALSE(sdk::SsoTickets::TicketGrantingId(hostile));
}

TEST(SsoTickets, AddressesAndTheEncodedTicket) {
    EXPECT_EQ(sdk::SsoTickets::Endpoint("sso.test:8443"), "https://sso.test:8443/v1/tickets");
    EXPECT_EQ(sdk::SsoTickets::Endpoint("https://sso.test/"), "https://sso.test/v1/tickets");
    EXPECT_EQ(sdk::SsoTickets::Endpoint("http://sso.test"), "") << "the password goes over https only";
    EXPECT_EQ(sdk::SsoTickets::Endpoint(""), "");
    EXPECT_EQ(sdk::SsoTickets::ServiceUrl("gw.test", "g1", "bbs"), "http://gw.test/passport/ssogoto?gid=g1&target=bbs");
    EXPECT_EQ(sdk::SsoTickets::ServiceUrl("https://gw.test", "g1", "gw"),
              "https://gw.test/passport/ssogoto?gid=g1&target=gw");
    EXPECT_EQ(sdk::SsoTickets::PageUrl("http://s?a=1", "ST-1-a_b.c~"), "http://s?a=1&ticket=ST-1-a_b.c~");
    EXPECT_EQ(sdk::SsoTickets::PageUrl("http://s?a=1", "<b>x&y=1</b>\n"),
              "http://s?a=1&ticket=%3Cb%3Ex%26y%3D1%3C%2Fb%3E%0A");
}

class SsoPages : public FloatMenu {
protected:
    SsoPages() : tls(peers::HttpPeer::Options{std::chrono::seconds(30), true}) {
        tickets = std::make_shared<peers::tickets::State>();
        peers::tickets::Serve(tls, tickets);
        const std::string url = tls.Url("");
        sdk::SdkSettings::Set("popupTicketHost", url.substr(std::string("https://").size()));
        sdk::SdkSettings::Set("popupTicketCAFile", tls.caFile().string());
        sdk::SdkSettings::Set("popupSiteGateway", "gw.test");
        MakeHost();
        DataCenter::getInstance().setViewcontroller(host.get());
        DataCenter::getInstance().gameId = "g1";
    }
    template <class Page>
    Page* PageOn() {
        for (const auto& c : host->childViewControllers())
            if (auto* p = dynamic_cast<Page*>(c.get())) return p;
        return nullptr;
    }
    static bool Spinner(const sdk::SsoPage& page) { return page.mainwebview->viewWithTag(sdk::PopBoxUtil::kLoadingTag); }
    bool Settle() {
        const bool idle = w.RunUntil([] { return device::FormRequest::InFlight() == 0; });
        w.world.Step(2);
        return idle;
    }
    std::string Service(const char* target) const {
        return std::string("http://gw.test/passport/ssogoto?gid=g1&target=") + target;
    }

    peers::HttpPeer tls;
    std::shared_ptr<peers::tickets::State> tickets;
};

TEST_F(SsoPages, TheForumPageLoadsTheServiceUrlWithItsTicket) {
    auto page = sdk::GameTalkBarViewController::OpenOver(host.get());
    ASSERT_TRUE(page);
    EXPECT_TRUE(Spinner(*page));
    EXPECT_EQ(page->view->layer.cornerRadius, 5);
    ASSERT_TRUE(Settle());
    const auto got = tls.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].path, "/v1/tickets");
    EXPECT_EQ(kittest::FieldsOf(got[0].body), (kittest::Pairs{{"username", "ann"}, {"password", "secret"}}));
    EXPECT_EQ(got[1].path, "/v1/tickets/TGT-7-Qx9a");
    EXPECT_EQ(kittest::FieldsOf(got[1].body), (kittest::Pairs{{"service", Service("bbs")}}));
    EXPECT_EQ(page->mainwebview->loadingURL(), Service("bbs") + "&ticket=ST-11-fOrUm");
    EXPECT_TRUE(Spinner(*page)) << "until the page finishes";
    ASSERT_TRUE(ViewDriver::FinishWebLoad("forum"));
    EXPECT_FALSE(Spinner(*page));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("ST-11"), std::string::npos) << line;
        EXPECT_EQ(line.find("TGT-7"), std::string::npos) << line;
    }

    // Back walks the history, then closes with "shrinktimestart".
    page->mainwebview->loadRequest("http://gw.test/thread/1");
    ASSERT_TRUE(ViewDriver::FinishWebLoad("thread"));
    seen->all.clear();
    ASSERT_TRUE(ViewDriver::Tap("pageback"));
    ASSERT_TRUE(ViewDriver::FinishWebLoad());
    EXPECT_EQ(page->mainwebview->currentURL(), Service("bbs") + "&ticket=ST-11-fOrUm");
    EXPECT_TRUE(Posted().empty());
    ASSERT_TRUE(ViewDriver::Tap("pageback"));
    EXPECT_EQ(Posted(), (std::vector<std::string>{"shrinktimestart"}));
    EXPECT_EQ(PageOn<sdk::GameTalkBarViewController>(), nullptr);
    EXPECT_EQ(page->view->superview(), nullptr);
}

TEST_F(SsoPages, AnErrorTextIsTheTicketAndEmptyOrFormlessRepliesLeaveTheSpinner) {
    {
        std::lock_guard<std::mutex> hold(tickets->lock);
        tickets->serviceTicket = "<h1>400 Bad &Request</h1>";
    }
    auto page = sdk::GameTalkBarViewController::OpenOver(host.get());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(page->mainwebview->loadingURL(), Service("bbs") + "&ticket=%3Ch1%3E400%20Bad%20%26Request%3C%2Fh1%3E");
    page->dismiss(*page->view);

    for (const char* reply : {" ", "<html>no form</html>"}) {
        {
            std::lock_guard<std::mutex> hold(tickets->lock);
            tickets->grantReply = reply;
        }
        log.Clear();
        auto formless = sdk::GameTalkBarViewController::OpenOver(host.get());
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(Spinner(*formless)) << reply;
        EXPECT_FALSE(formless->mainwebview->isLoading());
        EXPECT_EQ(log.Count("holds no form action"), 1u) << reply;
        formless->dismiss(*formless->view);
    }
    // An empty body ends the exchange too.
    tls.SetReply("/v1/tickets", {200, "", "text/html"});
    auto empty = sdk::GameTalkBarViewController::OpenOver(host.get());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Spinner(*empty));
    EXPECT_TRUE(log.Contains("empty body"));
    EXPECT_EQ(tls.received().back().path, "/v1/tickets");
}

TEST_F(SsoPages, AFailedFirstPostRemovesTheForumSpinnerAndLeavesTheSiteOne) {
    tls.ResetConnection("/v1/tickets");
    auto forum = sdk::GameTalkBarViewController::OpenOver(host.get());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Spinner(*forum));
    forum->dismiss(*forum->view);

    auto site = sdk::GameSiteViewController::OpenOver(host.get());
    ASSERT_TRUE(site);
    EXPECT_TRUE(w.RunUntil([&] { return log.Contains("the site page's ticket request failed"); }));
    EXPECT_TRUE(Spinner(*site));
    EXPECT_FALSE(site->mainwebview->isLoading());
}

TEST_F(SsoPages, TheSitePagePostsOffTheMainThreadAndLoadsOnIt) {
    tls.DelayReply("/v1/tickets", std::chrono::milliseconds(800));
    const auto start = std::chrono::steady_clock::now();
    auto site = sdk::GameSiteViewController::OpenOver(host.get());
    ASSERT_TRUE(site);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(800)) << "the open does not wait";
    EXPECT_TRUE(Spinner(*site));
    ASSERT_TRUE(tls.WaitFor(2, std::chrono::seconds(10))) << "both posts, with no turn of the main loop";
    EXPECT_FALSE(site->mainwebview->isLoading()) << "the load waits for the main thread";
    ASSERT_TRUE(w.RunUntil([&] { return site->mainwebview->isLoading(); }));
    EXPECT_EQ(site->mainwebview->loadingURL(), Service("gw") + "&ticket=ST-11-fOrUm");
    const auto got = tls.received();
    EXPECT_EQ(kittest::FieldsOf(got[1].body), (kittest::Pairs{{"service", Service("gw")}}));

    // Back with no history closes it without a post.
    ASSERT_TRUE(ViewDriver::FinishWebLoad());
    EXPECT_FALSE(Spinner(*site));
    site->mainwebview->loadRequest("http://gw.test/news");
    ASSERT_TRUE(ViewDriver::FinishWebLoad());
    seen->all.clear();
    ASSERT_TRUE(ViewDriver::Tap("pageback"));
    EXPECT_NE(PageOn<sdk::GameSiteViewController>(), nullptr);
    ASSERT_TRUE(ViewDriver::FinishWebLoad());
    ASSERT_TRUE(ViewDriver::Tap("pageback"));
    EXPECT_EQ(PageOn<sdk::GameSiteViewController>(), nullptr);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(SsoPages, AFailedServiceTicketPostStillLoadsTheSitePage) {
    tls.ResetConnection("/v1/tickets/TGT-7-Qx9a");
    auto site = sdk::GameSiteViewController::OpenOver(host.get());
    ASSERT_TRUE(w.RunUntil([&] { return site->mainwebview->isLoading(); }));
    EXPECT_EQ(site->mainwebview->loadingURL(), Service("gw") + "&ticket=");
}

TEST_F(SsoPages, APadOpensTheForumsPadLayout) {
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Pad);
    auto page = sdk::GameTalkBarViewController::OpenOver(host.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view->subviews().back()->frame.width, 1024) << "the pad layout's web view";
    EXPECT_EQ(page->view->frame, host->view->bounds());
    ASSERT_TRUE(Settle());
}

// The whole way an opener's player goes: the button over the host, a drag, docking, the panel,
// the forum page against the ticket peer, its close restarting the panel's timer, the user centre.
TEST_F(SsoPages, AnOpenersPlayerThroughTheMenu) {
    PassportPeer passport;

    sdk::KvComPlatform::showFloatMeno(host.get(), "g1", "a1", "s1");
    ASSERT_TRUE(ViewDriver::Find("float"));
    DragTo({120, 150});
    EXPECT_EQ(Button()->frame.x, 95);
    w.world.Advance(15.1f);
    EXPECT_EQ(Button()->frame.x, -25);
    TapButton();
    ASSERT_NE(OpenPanel<sdk::RightDetailMenoView>(), nullptr);
    ASSERT_TRUE(ViewDriver::Tap("论坛"));
    EXPECT_FALSE(OpenPanel()->time);
    auto* forum = PageOn<sdk::GameTalkBarViewController>();
    ASSERT_NE(forum, nullptr);
    EXPECT_EQ(forum->view->frame, host->view->bounds());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(forum->mainwebview->loadingURL(), Service("bbs") + "&ticket=ST-11-fOrUm");
    ASSERT_TRUE(ViewDriver::FinishWebLoad("forum"));
    ASSERT_TRUE(ViewDriver::Tap("关闭"));
    EXPECT_EQ(PageOn<sdk::GameTalkBarViewController>(), nullptr);
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_TRUE(OpenPanel()->time) << "the 15-second timer again";
    ASSERT_TRUE(ViewDriver::Tap("用户中心"));
    EXPECT_NE(dynamic_cast<device::UINavigationController*>(host->childViewControllers().back().get()), nullptr);
    ASSERT_TRUE(Settle());
}

}  // namespace

}  // namespace float_menu_test
