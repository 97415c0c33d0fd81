// The kit's version check against the HTTP peer: the reply's outcomes, the update alerts and the
// player's stored choice, the update start, the store page and the failures that must still
// let start-up go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KitTestSupport.h"
#include "bridge/native/VeskoKit.h"
#include "peers/HttpPeer.h"
#include "peers/KitUpdateServices.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/FormRequest.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ViewDriver.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"

namespace version_check_test {

namespace {

using Kit = sdk::MobileVeskoKit;
using Version = peers::KitUpdateServices::Version;
namespace native = game::native;

// Each test runs the kit against a local HTTP peer and judges it by the notifications posted, the
// alert shown and the stored choice. The installed version is 1.2.3 throughout.
class VersionCheck : public ::testing::Test {
protected:
    VersionCheck() {
        device::DeviceFacts::set_shortVersion("1.2.3");
        services.Serve(http, "1.2.3");
        // The choice file outlives a single check. It is removed here as well as in the
        // destructor, so a choice left by an aborted run cannot suppress an alert.
        sdk::FileUtil::deleteFile(Kit::kUpdateChoiceFile);
    }
    // The destructor body runs before the members are destroyed, so the world is still there while
    // the file's path is worked out.
    ~VersionCheck() override { sdk::FileUtil::deleteFile(Kit::kUpdateChoiceFile); }

    // Checks against the peer answering `version` and returns the names posted once an answer came.
    std::vector<std::string> Check(const Version& version) {
        services.SetVersion(version);
        return CheckAt(http.Url(peers::KitUpdateServices::kVersionPath));
    }
    std::vector<std::string> CheckAt(const std::string& url) {
        // The observer is set up before the request starts, or a notification posted straight
        // away, as a refused address may cause, would be missed.
        kittest::Seen seen({native::kKvFoundNewVersion, native::kShowAlertMessageForUpdate,
                            Kit::kAppUpdateIgnore, Kit::kRequestFailed});
        facade.checkUpdateForUrl(url);
        // Both conditions are needed: no request in flight is already true before one starts, and
        // a first notification may come before the work is finished. On a timeout the names seen
        // so far are still returned.
        EXPECT_TRUE(kit.RunUntil([&] { return device::FormRequest::InFlight() == 0 && !seen.all.empty(); }));
        // One more frame lets a second notification that follows the first be collected too, such
        // as the answer after a failed request.
        kit.world.Step();
        std::vector<std::string> names;
        for (const auto& n : seen.all) names.push_back(n.name);
        return names;
    }
    // Returns the alert shown last, or null when none is up. The pointer is borrowed, so use it
    // before the tap that closes the alert.
    static device::UIAlertView* Alert() {
        const auto shown = device::UIAlertView::Shown();
        return shown.empty() ? nullptr : shown.back();
    }
    static std::vector<std::string> Buttons(const device::UIAlertView& alert) {
        std::vector<std::string> out;
        for (int i = 0; i < alert.numberOfButtons(); ++i) out.push_back(alert.buttonTitleAtIndex(i));
        return out;
    }
    // Presses a button by its caption, as a player would. A failed ASSERT leaves only this helper,
    // and the test that called it goes on.
    void Tap(const char* button) {
        std::string error;
        ASSERT_TRUE(device::ViewDriver::Tap(button, &error)) << error;
        kit.world.Step(2);
    }

    // Members are destroyed in reverse order, so the services and the peer go before the world
    // they were built in.
    kittest::KitWorld kit;
    peers::HttpPeer http;
    peers::KitUpdateServices services;
    Kit facade;
};

TEST_F(VersionCheck, OnlyANewerVersionOfTheSameShapeShowsTheOptionalAlert) {
    struct Case {
        const char* server;
        bool newer;
    };
    // Compared with 1.2.3, "1.3" is a higher number but has two parts instead of three, so it does
    // not count as newer. 2.0.0 has the same shape and does.
    const Case cases[] = {{"1.2.4", true},  {"1.3", false}, {"1.2.3", false},
                          {"1.2.2", false}, {"", false},    {"2.0.0", true}};
    for (const Case& c : cases) {
        const auto posted = Check({c.server, "Bug fixes", "https://example.com/app", false});
        if (!c.newer) {
            // Despite its name, this notification is the answer for no update, and no alert goes
            // with it.
            EXPECT_EQ(posted, std::vector<std::string>{native::kShowAlertMessageForUpdate}) << c.server;
            EXPECT_EQ(Alert(), nullptr) << c.server;
            continue;
        }
        EXPECT_EQ(posted, std::vector<std::string>{native::kKvFoundNewVersion}) << c.server;
        device::UIAlertView* alert = Alert();
        ASSERT_NE(alert, nullptr) << c.server;
        // No language entry: the keys themselves.
        EXPECT_EQ(alert->title, std::string("Updates detected:") + c.server);
        EXPECT_EQ(alert->message, "Bug fixes");
        // The order matters as well as the captions, because buttons are addressed by index.
        EXPECT_EQ(Buttons(*alert), (std::vector<std::string>{"Skip", "Update now", "Don't display again"}));
        // Closes the alert before the next round. A later case without an update expects none on
        // screen, and "Skip" does not silence the versions that follow.
        Tap("Skip");
    }
}

TEST_F(VersionCheck, AReplyWithoutAppversionIsNoNewerVersion) {
    // The reply is valid JSON, but its one key is not the version, so nothing can be compared and
    // start-up gets the usual answer.
    http.SetReply(peers::KitUpdateServices::kVersionPath, {200, R"({"appvinfo": "x"})", "application/json"});
    EXPECT_EQ(CheckAt(http.Url(peers::KitUpdateServices::kVersionPath)),
              std::vector<std::string>{native::kShowAlertMessageForUpdate});
}

TEST_F(VersionCheck, ChoicesAreKeptPerServerVersionAndOnlyNeverAskSuppresses) {
    // The status is 0 without a stored choice, 1 after "Skip" and 2 after "Don't display again".
    // It is read for the version the server named last.
    EXPECT_EQ(facade.getUpdateStauts(), 0);  // no file
    Check({"1.2.4", "", "https://example.com/app", false});
    // This observer stays in place for the whole test, so its count grows to 2 with the first
    // "Skip" below.
    kittest::Seen cancels({native::kKvUserCancelUpdate});
    Tap("Don't display again");
    EXPECT_EQ(cancels.all.size(), 1u);
    EXPECT_EQ(facade.getUpdateStauts(), 2);

    // The same version again: found, then ignored without an alert.
    EXPECT_EQ(Check({"1.2.4", "", "", false}),
              (std::vector<std::string>{native::kKvFoundNewVersion, Kit::kAppUpdateIgnore}));
    EXPECT_EQ(Alert(), nullptr);

    // A newer one asks again; "Skip" is stored but suppresses nothing.
    EXPECT_EQ(Check({"1.2.5", "", "", false}), std::vector<std::string>{native::kKvFoundNewVersion});
    ASSERT_NE(Alert(), nullptr);
    Tap("Skip");
    EXPECT_EQ(cancels.all.size(), 2u);
    EXPECT_EQ(facade.getUpdateStauts(), 1);
    EXPECT_EQ(Check({"1.2.5", "", "", false}), std::vector<std::string>{native::kKvFoundNewVersion});
    ASSERT_NE(Alert(), nullptr);
    Tap("Skip");
    // Both versions' choices stand in the one file.
    Check({"1.2.4", "", "", false});
    // The last choice stored was 1, for 1.2.5. Reading 2 here shows that the lookup goes by the
    // version just checked and that the later write kept the earlier entry.
    EXPECT_EQ(facade.getUpdateStauts(), 2);
}

TEST_F(VersionCheck, AnUnreadableChoiceFileCountsAsNoChoiceAndIsRewritten) {
    { std::ofstream(sdk::FileUtil::getFilePath(Kit::kUpdateChoiceFile)) << "<plist><dict><key>1.2.4"; }
    // The file breaks off inside a key and cannot be parsed. The check has to go on as if no
    // choice had been made, so the alert appears.
    Check({"1.2.4", "", "", false});
    EXPECT_EQ(facade.getUpdateStauts(), 0);
    ASSERT_NE(Alert(), nullptr);
    Tap("Don't display again");
    // Reading the choice back shows that the broken file was replaced by one that parses.
    EXPECT_EQ(facade.getUpdateStauts(), 2);
}

TEST_F(VersionCheck, UpdateNowOpensOnlyWebAndStoreAddressesThenSuspends) {
    struct Case {
        const char* path;
        bool forced;
        const char* button;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/app", true, "Update now", true},
        {"itms-apps://store.invalid/app/id1", false, "Update now", true},
        {"javascript:alert(1)", true, "Update now", false},
        {"file:///etc/passwd", false, "Update now", false},
    };
    // The device is told that it can open each of these schemes. When an address is not opened
    // below, the kit itself has turned it down.
    device::UIApplication::setCanOpenScheme("itms-apps", true);
    device::UIApplication::setCanOpenScheme("javascript", true);
    device::UIApplication::setCanOpenScheme("file", true);
    // The count runs on across tests, so the loop works from its value now and expects one more
    // for each case.
    int suspended = device::UIApplication::suspendCount();
    for (const Case& c : cases) {
        Check({"1.2.4", "", c.path, c.forced});
        device::UIAlertView* alert = Alert();
        ASSERT_NE(alert, nullptr) << c.path;
        // A forced update offers just the update button, an optional one all three.
        EXPECT_EQ(alert->numberOfButtons(), c.forced ? 1 : 3) << c.path;
        // The list of opened addresses also keeps growing, so each case is measured against its
        // length before the tap.
        const auto before = device::ViewDriver::OpenedURLs().size();
        kittest::Seen cancels({native::kKvUserCancelUpdate});
        Tap(c.button);
        const auto opened = device::ViewDriver::OpenedURLs();
        EXPECT_EQ(opened.size(), before + (c.opened ? 1 : 0)) << c.path;
        if (c.opened && !opened.empty()) {
            EXPECT_EQ(opened.back(), c.path);
        }
        // The app suspends even when the address was refused and nothing opened.
        EXPECT_EQ(device::UIApplication::suspendCount(), ++suspended) << c.path;
        // Choosing the update is not a cancel, whatever becomes of the address.
        EXPECT_TRUE(cancels.all.empty()) << c.path;
    }
}

TEST_F(VersionCheck, FailuresAndTextRepliesStillAnswerNoUpdate) {
    // The peer down: the failure, then the answer start-up waits for.
    EXPECT_EQ(CheckAt("http://127.0.0.1:1/VeskoStatisticTool/user/QueryAppVersionServlet"),
              (std::vector<std::string>{Kit::kRequestFailed, native::kShowAlertMessageForUpdate}));
    // Status 200 with a page instead of JSON counts as an answer without an update, not as a
    // failed request, so kRequestFailed is not posted.
    http.SetReply("/text", {200, "<html>maintenance</html>", "text/html"});
    EXPECT_EQ(CheckAt(http.Url("/text")), std::vector<std::string>{native::kShowAlertMessageForUpdate});
    // This body does parse, but an array has no named fields to take a version from.
    http.SetReply("/array", {200, "[1, 2]", "application/json"});
    EXPECT_EQ(CheckAt(http.Url("/array")), std::vector<std::string>{native::kShowAlertMessageForUpdate});
    EXPECT_EQ(CheckAt(""),
              (std::vector<std::string>{Kit::kRequestFailed, native::kShowAlertMessageForUpdate}));
}

TEST_F(VersionCheck, CheckUpdateAsksTheVersionSettingWithKeyAndVersion) {
    sdk::SdkSettings::Set("versionServiceAddress", http.Url(peers::KitUpdateServices::kVersionPath));
    // The ampersand must be sent as %26. Left as it is, it would end the appkey value after "k"
    // and start another parameter.
    sdk::ToolConstants::getInstance().appKey = "k&1";
    kittest::Seen seen({native::kShowAlertMessageForUpdate});
    Kit::checkUpdate();
    ASSERT_TRUE(kit.RunUntil([&] { return !seen.all.empty(); }));
    const auto got = http.received();
    // Exactly one request, so the check neither repeats itself nor asks a second address.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].query, "appkey=k%261&appversion=1.2.3");
}

TEST_F(VersionCheck, TheStorePageIsTheReviewUrlBelowSixElseTheLoadedSheet) {
    // Below version 6 there is no store sheet to present, so the review address is handed to the
    // system to open.
    device::DeviceFacts::set_systemVersion("5.1");
    device::UIApplication::setCanOpenScheme("itms-apps", true);
    Kit::gotoRater("42", device::UIApplication::rootViewController());
    ASSERT_FALSE(device::ViewDriver::OpenedURLs().empty());
    EXPECT_EQ(device::ViewDriver::OpenedURLs().back(),
              "itms-apps://store.invalid/WebObjects/MZStore.woa/wa/"
              "viewContentsUserReviews?type=Purple+Software&id=42");

    device::DeviceFacts::set_systemVersion("8.0");
    device::UIViewController* root = device::UIApplication::rootViewController();
    // The sheet loads its item before it is presented. With a load error set, the root controller
    // must be left without an empty sheet over it.
    device::SKStoreProductViewController::SetLoadError("no such item");
    Kit::gotoRater("43", root);
    kit.world.Step(3);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    device::SKStoreProductViewController::SetLoadError("");
    Kit::gotoRater("44", root);
    // Loading ends some frames later, so the test waits for the sheet rather than looking at once.
    ASSERT_TRUE(kit.RunUntil([&] { return root->presentedViewController() != nullptr; }));
    // The cast gives null if some other controller was presented, which the next line catches.
    auto* sheet = dynamic_cast<device::SKStoreProductViewController*>(root->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->itemIdentifier(), "44");
}

}  // namespace

}  // namespace version_check_test
