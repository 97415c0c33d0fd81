// The configuration download run against two HTTP peers, one per configuration root, serving
// the delivered files of tests/peers/http/, on the test world's clock with the device clock set
// by the test: the chain and its bar, root alternation, the slot suffix, the time-out, retries,
// the player's dialog and "Retry", files that do not parse; then the parsers' own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeSide.h"
#include "peers/HttpPeer.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "startup/GameConfigUpdater.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"
#include "ui/LoadingPanel.h"
#include "uibase/SystemInfoPanel.h"

namespace game::game_config_updater_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Widget names are appended directly to this prefix, so it has to keep its trailing slash.
constexpr const char* kInfo = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
// The four paths are used both as request paths compared with what the peers recorded and as file
// locations below the peers' folder, so a moved file needs its constant changed too.
constexpr const char* kResourceInfo = "/zor/Vesko/ResourceInfo.xml";
constexpr const char* kNotices = "/zor/Vesko/SystemNotice.xml";
constexpr const char* kServers = "/zor/Vesko/ServerList.xml";
constexpr const char* kProducts = "/zor/Vesko/ProductInfo.xml";

// The leading slash is cut off because joining an absolute path to a folder would discard the
// folder. A file that cannot be opened gives an empty string rather than an error.
std::string Delivered(const std::string& path) {
    std::ifstream in(fs::path(CLIENT_PEER_HTTP_FILES) / path.substr(1), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Milliseconds since the epoch for a time on day 20000. The sum is near 1.7e12, which is why it
// starts from a 64-bit value; 32 bits would overflow.
int64_t At(int hour, int minute) { return ((int64_t{20000} * 24 + hour) * 60 + minute) * 60000; }

// One world; root [0] is `numeric`, root [1] is `named`: two peers, so each records its own.
class Chain {
public:
    // The peers have to exist before their addresses can go into the static root list, and the old
    // roots are saved before they are overwritten. Both global stores are emptied so that nothing
    // from an earlier test counts as downloaded.
    Chain() {
        for (peers::HttpPeer* p : {&numeric, &named}) p->ServeFolder("/", CLIENT_PEER_HTTP_FILES);
        saved_ = GameConfigUpdater::ConfigServerRoots;
        GameConfigUpdater::ConfigServerRoots = {numeric.Url(""), named.Url("")};
        GlobalData::Reset();
        XmlFile::Reset();
        now = At(10, 37);
        // The lambda captures nothing and reads the static, so a test can move the clock after
        // construction and no pointer to this object is left behind in the global state.
        GlobalData::SetLocalClock([] { return now; });
        auto* go = engine::GameObject::Create("GameConfigUpdater");
        updater = go->AddComponent<GameConfigUpdater>();
        updater->ErrorEvent = UpdateErrorDelegate(this, [this](const std::string& e) { errors.push_back(e); });
        // A count rather than a flag, so that a test can tell a second finish from the first.
        updater->FinishUpdate += FinishResUpdateDelegate(this, [this] { ++finished; });
    }
    // The roots are static and outlive the test; without restoring them a later user would be sent
    // to the addresses of peers that are gone. The body runs before the members are destroyed, so
    // the world and the peers still exist here.
    ~Chain() {
        GameConfigUpdater::ConfigServerRoots = saved_;
        GlobalData::Reset();
        XmlFile::Reset();
    }

    // Steps frames at the pace of real time: the time-out counts frame times, and frames run
    // ahead of real time would abandon a transfer that is merely slow under a sanitizer.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 15000ms) {
        // The condition is checked before a frame is stepped, so one that already holds costs no
        // frame. The limit is looked at between frames, and passing it returns false instead of
        // failing the test, which leaves the verdict to the caller.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        const auto frame = std::chrono::duration<double>(world.frameTime());
        while (!done()) {
            const auto start = std::chrono::steady_clock::now();
            if (start > deadline) return false;
            world.Step();
            // Runs after the step, so the observer sees the state that this frame produced.
            if (onFrame) onFrame();
            // The wait is measured from the start of the frame, so the time spent in the step
            // counts towards it. A frame that took longer than its share goes on at once.
            std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame));
        }
        return true;
    }
    bool DialogOpen() const { return SystemInfoPanel::get_Instance() != nullptr; }
    // True means that the run reached one of its two ends, the finish event or the player's
    // dialog, and does not say which. Tests therefore check `finished` or DialogOpen() afterwards.
    // False means that neither came within Pump's default limit.
    bool RunToEnd() {
        updater->LoadGameConfig();
        return Pump([&] { return finished > 0 || DialogOpen(); });
    }
    // The paths each root was asked for, in order.
    static std::vector<std::string> Paths(const peers::HttpPeer& p) {
        std::vector<std::string> out;
        for (const auto& r : p.received()) out.push_back(r.path);
        return out;
    }
    // Answers the path with a status for the first `failures` requests at either root, then
    // with the delivered file (or `then` when given).
    void FailFirst(const std::string& path, int failures, int status = 500, std::string then = {}) {
        // The route is copied into both peers, and the shared pointer gives the copies one
        // counter. With a counter per peer, 7 failures would become 7 at each root and the
        // alternating attempts would run past the limit of eight. It is atomic so that it holds
        // whichever thread the answers are made on.
        auto left = std::make_shared<std::atomic<int>>(failures);
        // Empty stands for "the delivered file", so an empty body cannot be asked for through this
        // parameter.
        if (then.empty()) then = Delivered(path);
        auto route = [left, then, status](const peers::HttpPeer::Request&) {
            // fetch_sub returns the value before the subtraction: with 1 left the request still
            // fails, and the next one sees 0 and gets the file. Later requests push the counter
            // below zero, which still counts as served.
            if (left->fetch_sub(1) > 0) return peers::HttpPeer::Reply{status, "fault", "text/plain"};
            return peers::HttpPeer::Reply{200, then, "text/xml"};
        };
        numeric.OnRequest(path, route);
        named.OnRequest(path, route);
    }
    // Answers the path with `first` once, then with the delivered file.
    void BadOnce(const std::string& path, std::string first) {
        // One flag for both roots, because the attempt after a bad file goes to the other root and
        // must find the good one there.
        auto served = std::make_shared<std::atomic<bool>>(false);
        auto good = Delivered(path);
        auto route = [served, first, good](const peers::HttpPeer::Request&) {
            // exchange returns the old value: false for the first request, which gets the bad
            // content, and true from then on.
            return peers::HttpPeer::Reply{200, served->exchange(true) ? good : first, "text/xml"};
        };
        numeric.OnRequest(path, route);
        named.OnRequest(path, route);
    }

    // Static because the captureless clock reads it. The constructor sets it back to 10:37, so a
    // test that wants another time has to assign it after creating its Chain.
    static inline int64_t now = 0;
    game::testing::PanelWorld world;
    peers::HttpPeer numeric, named;
    // Borrowed from the GameObject it was added to; it is not deleted here.
    GameConfigUpdater* updater = nullptr;
    // The texts passed to ErrorEvent in order of arrival, which lets tests count failed attempts
    // and compare the messages by position.
    std::vector<std::string> errors;
    int finished = 0;
    // Optional; called from Pump alone, so frames stepped through world.Advance() do not reach it.
    std::function<void()> onFrame;

private:
    std::array<std::string, 2> saved_;
};

TEST(GameConfigUpdater, DownloadsTheFourFilesIntoTheStoreWithTheBarAndFinishesOnce) {
    Chain c;
    LoadingMgr* loading = LoadingMgr::Instance();
    engine::Transform* t = c.world.mgr().OpenUI("LoadingPanel");
    ASSERT_NE(t, nullptr);
    auto* panel = t->gameObject()->GetComponent<LoadingPanel>();
    // Connected before the load begins, so that the bar's first position is already shown on this
    // panel.
    loading->loadingPanel = panel;
    std::vector<float> bar;
    // Records a position only when it differs from the last one, which makes the list independent
    // of how many frames a transfer takes. A bar that jumped back would add an entry and fail the
    // comparison.
    auto sample = [&] {
        const float x = panel->clipPanel->clipOffset().x;
        if (bar.empty() || bar.back() != x) bar.push_back(x);
    };
    c.onFrame = sample;
    c.updater->LoadGameConfig();
    // Takes the starting position 0 before any frame has been stepped.
    sample();
    ASSERT_TRUE(c.Pump([&] { return c.finished > 0; }));
    EXPECT_EQ(bar, (std::vector<float>{0, 150, 300, 450, 600}));  // 0, 0.25, 0.5, 0.75, 1.0 of 600
    EXPECT_TRUE(c.errors.empty());
    // Another second of frames gives a repeated finish event the chance to show up.
    c.world.Advance(1.0f);
    EXPECT_EQ(c.finished, 1);

    // Every first attempt goes to the host-name root, each with the slot of 10:37.
    EXPECT_EQ(Chain::Paths(c.named), (std::vector<std::string>{kResourceInfo, kNotices, kServers, kProducts}));
    EXPECT_TRUE(c.numeric.received().empty());
    for (const auto& r : c.named.received()) EXPECT_EQ(r.query, "p=7");

    XmlFile& store = XmlFile::Instance();
    ASSERT_NE(store.get_ResourceInfoMap(), nullptr);
    EXPECT_EQ(store.get_ResourceInfoMap()->Find("accessID")->infoValue, "local-access");  // the default on 1.0.0
    EXPECT_EQ(GlobalData::accessId, "local-access");
    // The expected address is built on the host-name root, the one that served the file in this
    // run.
    EXPECT_EQ(GlobalData::get_Instance().versionUpdateUrl, c.named.Url("/Res/Iphone"));
    ASSERT_NE(store.get_SystemNoticeMap(), nullptr);
    EXPECT_EQ(store.get_SystemNoticeMap()->Find("2")->type, 2);
    ASSERT_NE(store.get_ServerIpMap(), nullptr);
    const ServerIp* s2 = store.get_ServerIpMap()->Find("2");
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->ip, "localhost");
    EXPECT_EQ(s2->port, 9102);
    EXPECT_EQ(s2->isNew, 1);
    // Positions count from zero, so 1 is the second child of the list.
    EXPECT_EQ(s2->onlineOrder, 1);
    // Sixteen entries although the product numbers run up to 18, since 4 and 6 are not in the
    // file. A loop up to the count would therefore miss the products with the highest numbers.
    EXPECT_EQ(store.GetPaymentConfigCount(), 16);
    EXPECT_FLOAT_EQ(store.GetPaymentConfigData(5)->pay_Cash, 25.5f);
    ASSERT_NE(store.GetPaymentConfigData(8), nullptr);
    // Asking for 8 must give the entry of Type 8 in spite of the gaps before it; counting
    // positions would land on a later product.
    EXPECT_EQ(store.GetPaymentConfigData(8)->Type, 8);
    EXPECT_FLOAT_EQ(store.GetPaymentConfigData(8)->pay_Cash, 6.9f);
}

// The slot is the five-minute part of the hour: minute 37 gives 37 / 5 = 7, minute 59 gives 11,
// the last slot, and the full hour starts again at 0.
TEST(GameConfigUpdater, TheSlotSuffixFollowsTheDeviceClock) {
    struct Case {
        int hour, minute;
        const char* query;
    } cases[] = {{10, 37, "p=7"}, {10, 59, "p=11"}, {11, 0, "p=0"}};
    for (const Case& k : cases) {
        Chain c;
        // Has to follow the construction, which sets the clock to 10:37, and come before the load,
        // which reads it for the query.
        Chain::now = At(k.hour, k.minute);
        ASSERT_TRUE(c.RunToEnd());
        // Without this check an empty request list would let the loop below pass with nothing
        // compared.
        ASSERT_FALSE(c.named.received().empty());
        for (const auto& r : c.named.received()) EXPECT_EQ(r.query, k.query) << k.hour << ":" << k.minute;
    }
}

TEST(GameConfigUpdater, FailedAttemptsAlternateRootsAndAnArrivedFileResetsTheCount) {
    Chain c;
    // Seven is one below the limit of eight. If the count carried over to the next file, that
    // file's first failure would be the eighth and would open the dialog.
    c.FailFirst(kResourceInfo, 7);  // attempts 1..7 fail, the 8th arrives
    c.FailFirst(kNotices, 7);       // again seven: the count started afresh
    ASSERT_TRUE(c.RunToEnd());
    EXPECT_FALSE(c.DialogOpen());
    EXPECT_EQ(c.finished, 1);
    // Attempts 1, 3, 5, 7 at the host-name root, 2, 4, 6, 8 at the numeric one.
    std::vector<std::string> named = Chain::Paths(c.named), numeric = Chain::Paths(c.numeric);
    EXPECT_EQ(std::count(named.begin(), named.end(), kResourceInfo), 4);
    EXPECT_EQ(std::count(numeric.begin(), numeric.end(), kResourceInfo), 4);
    EXPECT_EQ(numeric.front(), kResourceInfo);
    // Seven failures for each of the two files, one report per failed attempt.
    ASSERT_EQ(c.errors.size(), 14u);
    EXPECT_EQ(c.errors.front(), "Request " + c.named.Url(kResourceInfo) + "?p=7 failed! 500 Internal Server Error");
    EXPECT_EQ(c.errors[1], "Request " + c.numeric.Url(kResourceInfo) + "?p=7 failed! 500 Internal Server Error");
    // The next file begins again at the host-name root.
    EXPECT_EQ(named[4], kNotices);
}

TEST(GameConfigUpdater, EightFailuresAskThePlayerAndRetryGivesEightMoreAfterOneSecond) {
    struct Case {
        int status;
        const char* text;
    } cases[] = {{500, "ConnectServerError"}, {404, "ReqResourceNotFound"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        Chain c;
        // Exactly the limit, so the dialog opens on the eighth failure and the first request after
        // "Retry" is answered with the file. The third file is used, so the chain is stopped
        // midway.
        c.FailFirst(kServers, 8, k.status);
        ASSERT_TRUE(c.RunToEnd());
        ASSERT_TRUE(c.DialogOpen());
        EXPECT_EQ(c.finished, 0);
        // The dialog's text depends on the kind of failure: a 404 tells the player that the
        // resource was not found, a 500 that the server could not be reached.
        EXPECT_EQ(c.world.LabelText(std::string(kInfo) + "LabelContent"), XmlFile::Instance().GetAwakeText(k.text));
        EXPECT_EQ(c.world.LabelText(std::string(kInfo) + "ButtonEnter/Label"), XmlFile::Instance().GetAwakeText("Retry"));
        EXPECT_EQ(c.updater->reqConnResCount, 8);
        // Summed over both peers, because a further attempt could go to either root.
        const size_t asked = c.named.received().size() + c.numeric.received().size();
        // Five seconds is longer than both the one-second retry delay and the three-second
        // time-out, so a retry that did not wait for the player would show in the request count.
        c.world.Advance(5.0f);  // the dialog waits for the player
        EXPECT_EQ(c.named.received().size() + c.numeric.received().size(), asked);

        ASSERT_TRUE(c.world.Tap(std::string(kInfo) + "ButtonEnter"));
        // The count is cleared by the tap itself, before the delayed request goes out.
        EXPECT_EQ(c.updater->reqConnResCount, 0);
        // Just short of the one-second delay, so no new request may have been made yet.
        c.world.Advance(0.8f);
        EXPECT_EQ(c.named.received().size() + c.numeric.received().size(), asked);
        ASSERT_TRUE(c.Pump([&] { return c.finished > 0; }));
        // The last file was asked for at the host-name root, so after the retry the chain went on
        // to its end by itself.
        EXPECT_EQ(Chain::Paths(c.named).back(), kProducts);
        EXPECT_FALSE(c.DialogOpen());
    }
}

TEST(GameConfigUpdater, ASlowReplyIsAbandonedAfterThreeSecondsAndItsLateAnswerIgnored) {
    Chain c;
    testsupport::LogCapture log;
    // The host-name root answers late, and with other content; the numeric root answers at once.
    std::string late = Delivered(kResourceInfo);
    // The search text includes the closing quote and is 13 characters long, so the whole value is
    // replaced and the XML stays well formed. If the delivered file no longer held this value,
    // replace would throw instead of leaving the two answers alike.
    late.replace(late.find("local-access\""), 13, "late-answer\"");
    c.named.SetReply(kResourceInfo, {200, late, "text/xml"});
    // One second beyond the three-second time-out: the attempt is given up first, and the answer
    // then comes while the test is still running.
    c.named.DelayReply(kResourceInfo, 4000ms);
    const auto started = std::chrono::steady_clock::now();
    c.updater->LoadGameConfig();
    int frames = 0;
    ASSERT_TRUE(c.Pump([&] {
        // Pump calls the condition once before each step, so this ends one higher than the number
        // of frames stepped. The upper bound of 3.2 seconds below leaves room for that.
        ++frames;
        return !c.errors.empty();
    }));
    EXPECT_EQ(c.errors.front(), "connection timeout");
    EXPECT_GE(frames * c.world.frameTime(), 3.0f);
    EXPECT_LE(frames * c.world.frameTime(), 3.2f);
    ASSERT_TRUE(c.Pump([&] { return c.finished > 0; }));
    const auto until = started + 4500ms;  // past the late answer
    // Keeps frames running past the moment the late answer is due, so that it would be handled if
    // the updater still listened to it.
    c.Pump([&] { return std::chrono::steady_clock::now() > until; }, 6000ms);
    // The value from the numeric root must survive; "late-answer" here would mean that the
    // abandoned transfer had overwritten the store.
    EXPECT_EQ(XmlFile::Instance().get_ResourceInfoMap()->Find("accessID")->infoValue, "local-access");
    EXPECT_EQ(c.finished, 1);
    // The late answer may add no second error either.
    EXPECT_EQ(c.errors, std::vector<std::string>{"connection timeout"});
}

TEST(GameConfigUpdater, AFileThatDoesNotParseIsAFailedAttemptNamedWithItsFault) {
    // `named` is a piece of text that the reported error must contain; it points to the attribute,
    // value or element at fault, so a file refused for a different reason fails the case.
    struct Case {
        const char* path;
        std::string bad;
        const char* named;
    } cases[] = {
        {kResourceInfo, "<ResourceInfo><Resources><Resource ID=\"a\" Value=\"1\"/></Resources></ResourceInfo>",
         "SystemNotice_Url is missing"},
        {kResourceInfo, "<Other/>", "no \"ResourceInfo\" document element"},
        {kNotices, "<SystemNotice><Notice ID=\"1\" Type=\"x\" State=\"1\"/></SystemNotice>", "Type \"x\""},
        {kNotices, "<SystemNotice><Notice ID=\"1\" Type=\"1\" State=\"1\"/><Notice ID=\"1\" Type=\"1\" State=\"1\"/></SystemNotice>",
         "repeated ID \"1\""},
        {kServers, "<Servers><Server ID=\"1\" IP=\"127.0.0.1\" Port=\"70000\" State=\"1\" Recommended=\"0\" New=\"0\"/></Servers>",
         "Port 70000"},
        {kServers, "<Servers><Server ID=\"1\" IP=\"a b\" Port=\"1\" State=\"1\" Recommended=\"0\" New=\"0\"/></Servers>",
         "IP \"a b\""},
        {kServers, "<Servers><Server ID=\"1\" IP=\"h\" Port=\"1\" State=\"1\" New=\"0\"/></Servers>", "Recommended is missing"},
        {kProducts, "<ProductInfo><Property No=\"1\"/></ProductInfo>", "Cash"},
        {kProducts, "not xml at all", "no \"ProductInfo\" element"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.named);
        Chain c;
        c.BadOnce(k.path, k.bad);
        // The bad file arrives with status 200, so the parser alone turns it into a failed
        // attempt. The next attempt gets the good file, hence one error and a normal finish.
        ASSERT_TRUE(c.RunToEnd());
        EXPECT_EQ(c.finished, 1);
        ASSERT_EQ(c.errors.size(), 1u);
        // The message has to give the path as well as the fault, since four files pass through the
        // same event.
        EXPECT_NE(c.errors.front().find(k.path), std::string::npos) << c.errors.front();
        EXPECT_NE(c.errors.front().find("does not parse"), std::string::npos) << c.errors.front();
        EXPECT_NE(c.errors.front().find(k.named), std::string::npos) << c.errors.front();
    }
}

TEST(GameConfigUpdater, EightFilesThatDoNotParseEndInTheDialogToo) {
    Chain c;
    // Well-formed XML with status 200, but the notice lacks its Type and State, so both roots keep
    // failing in the parser.
    auto always = [](const peers::HttpPeer::Request&) {
        return peers::HttpPeer::Reply{200, "<SystemNotice><Notice ID=\"1\"/></SystemNotice>", "text/xml"};
    };
    c.numeric.OnRequest(kNotices, always);
    c.named.OnRequest(kNotices, always);
    ASSERT_TRUE(c.RunToEnd());
    ASSERT_TRUE(c.DialogOpen());
    // Parse failures use up the same eight attempts as transfer failures and end in the same text
    // as a 500.
    EXPECT_EQ(c.world.LabelText(std::string(kInfo) + "LabelContent"), XmlFile::Instance().GetAwakeText("ConnectServerError"));
    EXPECT_EQ(c.errors.size(), 8u);
}

TEST(GameConfigUpdater, OnTheAppStoreChannelEveryStoredProductGoesToThePaymentSetUp) {
    // The native side and the plugin utilities are global, so calls recorded by an earlier test
    // would spoil the count of one below.
    native::NativeSide::Instance().Reset();
    VeskoPluginsUtils::Reset();
    {
        // The inner scope destroys the world and the updater before the global state is reset at
        // the end.
        Chain c;
        // Set after the Chain is built, because its constructor resets GlobalData. The name
        // becomes the folder in the first request's path.
        GlobalData::get_Instance().ChannelName = "appstore";
        const auto info = Delivered(kResourceInfo);
        // The first file is asked for under the channel's folder, so the usual content is offered
        // there as well. The other three files still come from the served folder.
        for (peers::HttpPeer* p : {&c.numeric, &c.named})
            p->SetReply("/zor/appstore/ResourceInfo.xml", {200, info, "text/xml"});
        ASSERT_TRUE(c.RunToEnd());
        EXPECT_EQ(c.finished, 1);
        auto calls = native::NativeSide::Instance().CallsOf("U3D_getProductsInfo");
        // All products travel in one call, joined by semicolons, not in one call per product.
        ASSERT_EQ(calls.size(), 1u);
        // Products 1 to 18 without 4 and 6: all sixteen, in map order, none missing above the count.
        EXPECT_EQ(calls[0].args.at(0).text, "local.gold.60;local.gold.300;local.card.season;local.card.month;local.card.extra;local.gold.69;local.gold.10;local.gold.330;local.card.month.up;local.card.season.up;local.box.pine;local.box.bronze;local.box.silver;local.box.gold;local.box.jade;local.box.platinum");
    }
    VeskoPluginsUtils::Reset();
    native::NativeSide::Instance().Reset();
}

// ---- the parsers ------------------------------------------------------------------------------

class Parsers : public ::testing::Test {
protected:
    // These tests call the parsers directly, without a world or peers, but the results still go
    // into the global stores, so both are emptied before and after each test.
    Parsers() {
        GlobalData::Reset();
        XmlFile::Reset();
    }
    ~Parsers() override {
        GlobalData::Reset();
        XmlFile::Reset();
    }
    // Builds one block with an access ID and the three file paths. The access ID serves as a
    // marker that shows which block was taken; a null version leaves the attribute out altogether.
    // DebugMode stands on one entry alone, so that its presence and absence can both be checked.
    static std::string Block(const char* version, const char* id) {
        std::string v = version ? std::string(" Version=\"") + version + "\"" : "";
        return "<Resources" + v + "><Resource ID=\"accessID\" Name=\"n\" Value=\"" + id +
               "\"/><Resource ID=\"SystemNotice_Url\" Value=\"/n.xml\"/><Resource ID=\"Server_List\" "
               "Value=\"/s.xml\"/><Resource ID=\"Product_Url\" Value=\"/p.xml\" DebugMode=\"x\"/></Resources>";
    }
    std::string Taken() const {
        const auto* map = XmlFile::Instance().get_ResourceInfoMap();
        return map && map->Find("accessID") ? map->Find("accessID")->infoValue : "<none>";
    }
    testsupport::LogCapture log_;  // InitResouceInfo names the keys these small files lack
    GameConfigUpdater updater_;
};

TEST_F(Parsers, TheVersionBlockOnItsVersionTheFirstBlockElsewhere) {
    struct Case {
        const char* version;
        std::string file;
        const char* taken;
    } cases[] = {
        {"1.0.3", Block(nullptr, "default") + Block("1.0.3", "v103"), "v103"},
        {"1.0.0", Block(nullptr, "default") + Block("1.0.3", "v103"), "default"},
        {"1.0.4", Block("1.0.3", "first") + Block("1.0.4", "v104") + Block("1.0.4", "again"), "v104"},
        {"9.9", Block("1.0.3", "first") + Block("1.0.4", "v104"), "first"},  // whatever its Version
        {"1.0.3", Block("1.0.3", "first"), "first"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        GlobalData::get_Instance().set_Version(k.version);
        ASSERT_TRUE(updater_.ParserResourceInfo("<ResourceInfo>" + k.file + "</ResourceInfo>")) << updater_.lastParseError();
        EXPECT_EQ(Taken(), k.taken);
    }
    // The store still holds the file of the last case. An attribute that is absent reads as an
    // empty string.
    EXPECT_EQ(XmlFile::Instance().get_ResourceInfoMap()->Find("Product_Url")->debugMode, "x");
    EXPECT_EQ(XmlFile::Instance().get_ResourceInfoMap()->Find("Server_List")->debugMode, "");
}

// The default is the first child node, not the first element, so a comment in that place takes the
// role away from the block behind it. A matching version is still found, but a version without a
// match then has nothing to fall back on and the parse fails.
TEST_F(Parsers, ACommentBeforeTheFirstBlockLeavesNoDefault) {
    GlobalData::get_Instance().set_Version("1.0.3");
    ASSERT_TRUE(updater_.ParserResourceInfo("<ResourceInfo><!-- c -->" + Block("1.0.0", "a") + Block("1.0.3", "b") +
                                            "</ResourceInfo>"));
    EXPECT_EQ(Taken(), "b");
    GlobalData::get_Instance().set_Version("2.0");
    EXPECT_FALSE(updater_.ParserResourceInfo("<ResourceInfo><!-- c -->" + Block("1.0.0", "a") + "</ResourceInfo>"));
    EXPECT_EQ(Taken(), "b");  // a failed file stores nothing
}

TEST_F(Parsers, FilePathsMustStayOnTheConfigurationRoot) {
    // A path without a leading slash, a full address on another host and an empty value: each is
    // refused, as the value must be a path that can be appended to the root.
    for (const char* value : {"n.xml", "http://elsewhere.example/n.xml", ""}) {
        std::string file = Block(nullptr, "x");
        // Six characters is the length of "/n.xml", so the whole value is exchanged.
        file.replace(file.find("/n.xml"), 6, value);
        EXPECT_FALSE(updater_.ParserResourceInfo("<ResourceInfo>" + file + "</ResourceInfo>")) << value;
        EXPECT_NE(updater_.lastParseError().find("SystemNotice_Url"), std::string::npos);
    }
    // This file also lacks the required keys, yet the repeated ID must be the fault that is
    // reported.
    std::string repeated = "<ResourceInfo><Resources><Resource ID=\"a\"/><Resource ID=\"a\"/></Resources></ResourceInfo>";
    EXPECT_FALSE(updater_.ParserResourceInfo(repeated));
    EXPECT_NE(updater_.lastParseError().find("repeated ID"), std::string::npos);
}

// The order counts the other elements too: "a" is child 0, the unknown element takes 1, and "b"
// gets 2. The second server also tries the edges: the highest port 65535, an IPv6 address, a
// negative State and no Name, which reads as empty.
TEST_F(Parsers, ServersTakeTheirPositionAmongTheChildrenAndNewAsIsNew) {
    ASSERT_TRUE(updater_.ParserServerListInfo(
        "<Servers><Server ID=\"a\" Name=\"A\" IP=\"10.0.0.1\" Port=\"1\" State=\"1\" Recommended=\"1\" New=\"0\"/>"
        "<Other/>"
        "<Server ID=\"b\" IP=\"::1\" Port=\"65535\" State=\"-1\" Recommended=\"0\" New=\"1\"/></Servers>"))
        << updater_.lastParseError();
    const auto* map = XmlFile::Instance().get_ServerIpMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Find("a")->onlineOrder, 0);
    EXPECT_EQ(map->Find("a")->recommended, 1);
    EXPECT_EQ(map->Find("b")->onlineOrder, 2);
    EXPECT_EQ(map->Find("b")->isNew, 1);
    EXPECT_EQ(map->Find("b")->state, -1);
    EXPECT_EQ(map->Find("b")->name, "");
}

TEST_F(Parsers, NoticesReadTheirFields) {
    // The unknown element after the notice is skipped and does not make the file fail.
    ASSERT_TRUE(updater_.ParserSystemNoticeInfo(
        "<SystemNotice><Notice ID=\"7\" Name=\"N\" Type=\"3\" State=\"0\" Content=\"Hello\"/><Other/></SystemNotice>"));
    const SystemNoticeInfo* n = XmlFile::Instance().get_SystemNoticeMap()->Find("7");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->name, "N");
    EXPECT_EQ(n->type, 3);
    EXPECT_EQ(n->content, "Hello");
    // Notice 8 has no State, so the whole file is refused and the map from the first parse stays
    // in place.
    EXPECT_FALSE(updater_.ParserSystemNoticeInfo("<SystemNotice><Notice ID=\"8\" Type=\"1\"/></SystemNotice>"));
    EXPECT_NE(updater_.lastParseError().find("State is missing"), std::string::npos);
    EXPECT_NE(XmlFile::Instance().get_SystemNoticeMap()->Find("7"), nullptr);  // kept
}

}  // namespace
}  // namespace game::game_config_updater_test
