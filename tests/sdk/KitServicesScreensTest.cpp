// The kit's overlays and device services as a player sees them: the loading overlay, the
// advertisement from the HTTP peer, the customer-service call, the pasteboard, the photo album
// and the image download.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KitTestSupport.h"
#include "peers/HttpPeer.h"
#include "peers/KitUpdateServices.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ViewDriver.h"
#include "platform/device/WebView.h"
#include "platform/engine/PixelImage.h"
#include "sdk/stats/CMOImageView.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "support/LogCapture.h"

namespace kit_services_screens_test {

namespace {

using Kit = sdk::MobileVeskoKit;
using device::ViewDriver;

// The fixture runs the kit against a local HTTP peer. The services are put on that peer in the
// constructor's body, when all members already exist, so a test can ask for an advertisement or
// picture at once.
class KitServiceScreens : public ::testing::Test {
protected:
    KitServiceScreens() { services.Serve(http, "1.0.0"); }
    std::vector<device::UIView*> Overlays() { return ViewDriver::FindAll(Kit::kAdOverlayId); }
    // Waits until no request is in flight, then steps twice so that the kit can act on the reply.
    // Without this, a check that nothing is shown could pass merely because the answer had not
    // come yet.
    void Settle() {
        kit.RunUntil([] { return device::FormRequest::InFlight() == 0; });
        kit.world.Step(2);
    }
    kittest::KitWorld kit;
    peers::HttpPeer http;
    peers::KitUpdateServices services;
    Kit facade;
};

TEST_F(KitServiceScreens, TheLoadingOverlayIsMadeOnceAndShowsTheLastText) {
    facade.startLoading("one");
    facade.startLoading("two");
    ASSERT_EQ(ViewDriver::FindAll(Kit::kLoadingOverlayId).size(), 1u);
    const auto& s = sdk::ToolConstants::getInstance();
    // Kept only to compare addresses later. The shared constants own the view, and stopLoading
    // takes it off the screen without giving it up.
    const device::UIView* first = s.loadingView.get();
    EXPECT_EQ(s.tipLabel->text, "two");
    EXPECT_TRUE(s.indicatorView->isAnimating());
    EXPECT_NE(ViewDriver::Find("two"), nullptr);
    facade.stopLoading();
    // The overlay is gone from the screen, yet the view itself must live on: the third start shows
    // the same one again.
    EXPECT_TRUE(ViewDriver::FindAll(Kit::kLoadingOverlayId).empty());
    EXPECT_FALSE(s.indicatorView->isAnimating());
    facade.startLoading("three");
    EXPECT_EQ(s.loadingView.get(), first);
    EXPECT_EQ(ViewDriver::FindAll(Kit::kLoadingOverlayId).size(), 1u);
}

TEST_F(KitServiceScreens, TheAdvertisementsPictureSizeFollowsTheDeviceAndItsBaseViewStays) {
    struct Case {
        device::DeviceFacts::Idiom idiom;
        double width, height;
    };
    const Case cases[] = {{device::DeviceFacts::Idiom::Pad, 600, 500},
                          {device::DeviceFacts::Idiom::Phone, 300, 250}};
    // As large as the window and placed in it, so an overlay put here can be seen and tapped.
    auto base = std::make_shared<device::UIView>(device::CGRect{0, 0, 1136, 640});
    device::UIApplication::mainWindow()->addSubview(base);
    bool first = true;
    for (const Case& c : cases) {
        device::DeviceFacts::set_idiom(c.idiom);
        // The first advertisement names the base view; the second names none and goes there too.
        facade.showADFromURL(http.Url(peers::KitUpdateServices::kAdPath), first ? base.get() : nullptr);
        first = false;
        Settle();
        const auto overlays = Overlays();
        ASSERT_EQ(overlays.size(), 1u);
        // In the second round no base view is passed, so this holds only if the kit remembers the
        // one from the first round.
        EXPECT_EQ(overlays[0]->superview(), base.get());
        auto* picture = dynamic_cast<sdk::CMOImageView*>(ViewDriver::Find(Kit::kAdPictureId));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->frame.width, c.width);
        EXPECT_EQ(picture->frame.height, c.height);
        // The picture's view and its frame exist before its image has been loaded, so the image
        // needs a wait of its own.
        ASSERT_TRUE(kit.RunUntil([&] { return picture->image != nullptr; }));  // the served picture
        const device::UIView* close = ViewDriver::Find(Kit::kAdCloseId);
        ASSERT_NE(close, nullptr);
        // Over the picture's top-right corner, 20 points inside it each way.
        EXPECT_EQ(close->frame.x, picture->frame.x + picture->frame.width - 20);
        // The button's left edge lies 20 points inside the picture's right edge, and its bottom
        // edge 20 points below the picture's top. Both follow the picture's frame, so they hold
        // for either size.
        EXPECT_EQ(close->frame.y + close->frame.height, picture->frame.y + 20);
        std::string error;
        ASSERT_TRUE(ViewDriver::Tap(Kit::kAdCloseId, &error)) << error;
        // Closing works at once, without a step of the world. It also clears the way for the next
        // round, which expects exactly one overlay.
        EXPECT_TRUE(Overlays().empty());
    }
}

TEST_F(KitServiceScreens, DescriptionsThatAreNoShowableAdShowNothing) {
    // In turn: a status of 0 despite a picture path, a list where an object is expected, text that
    // isn't JSON, and an object with no fields. Each reply arrives with code 200, so it is the
    // content that decides.
    const char* replies[] = {R"({"status": 0, "img_path": "x"})", R"([{"status": 1}])", "not json", "{}"};
    for (const char* reply : replies) {
        http.SetReply("/odd-ad", {200, reply, "application/json"});
        facade.showADFromURL(http.Url("/odd-ad"), nullptr);
        Settle();
        EXPECT_TRUE(Overlays().empty()) << reply;
    }
    facade.showADFromURL("http://127.0.0.1:1/ad", nullptr);
    Settle();
    EXPECT_TRUE(Overlays().empty());
}

TEST_F(KitServiceScreens, AnAdvertisementLinkOpensOnlyAsAWebAddress) {
    for (const char* link : {"https://example.com/offer", "javascript:alert(1)"}) {
        services.SetAdLink(link);
        facade.showADFromURL(http.Url(peers::KitUpdateServices::kAdPath), nullptr);
        Settle();
        // Counted from here because the list of opened addresses isn't cleared between the two
        // links.
        const auto before = ViewDriver::OpenedURLs().size();
        std::string error;
        ASSERT_TRUE(ViewDriver::Tap(Kit::kAdPictureId, &error)) << error;
        // Only the first link begins with "h", so it alone must add an entry. The tap on the other
        // is still taken, but opens nothing, and the advertisement can be closed as usual.
        EXPECT_EQ(ViewDriver::OpenedURLs().size(), before + (link[0] == 'h' ? 1 : 0)) << link;
        ASSERT_TRUE(ViewDriver::Tap(Kit::kAdCloseId, &error)) << error;
    }
}

TEST_F(KitServiceScreens, TheCustomerServiceCallIsAnInvisibleTelPageThatStays) {
    facade.callTheCustomService("4008123123");
    kit.world.Step(2);
    // The call returns no view, so the page is looked for among the window's direct subviews. It
    // must still be there two steps after the call.
    device::UIWebView* call = nullptr;
    for (const auto& view : device::UIApplication::mainWindow()->subviews())
        if (auto* web = dynamic_cast<device::UIWebView*>(view.get())) call = web;
    ASSERT_NE(call, nullptr);
    EXPECT_TRUE(call->hidden);
    EXPECT_EQ(call->loadingURL(), "tel:4008123123");
}

TEST_F(KitServiceScreens, ThePasteboardStartsEmptyAndKeepsWhatIsPut) {
    // An empty pasteboard reads as an empty string, so a caller can't tell "nothing there" from
    // "empty text".
    EXPECT_EQ(Kit::pullPastPadString(), "");
    Kit::putPastPadString("code-1");
    EXPECT_EQ(Kit::pullPastPadString(), "code-1");
    // Putting no value clears what was there; the old code must not remain readable.
    Kit::putPastPadString(std::nullopt);
    EXPECT_EQ(Kit::pullPastPadString(), "");
}

TEST_F(KitServiceScreens, SavingAPhotoLogsWhetherTheAlbumTookIt) {
    device::UIApplication::setCanOpenScheme("canPrintLog9999", true);
    testsupport::LogCapture log;
    struct Case {
        const char* what;
        std::shared_ptr<device::UIImage> image;
        const char* line;
        size_t saved;  // the album's size after
    };
    // An image object without pixels is treated like no image: the same line is logged and the
    // album stays as it was. The album is not emptied between cases, so the last column is a
    // running total: 0, 0, 1.
    const Case cases[] = {
        {"none", nullptr, "保存图片:保存图片失败no image data", 0},
        {"no pixels", std::make_shared<device::UIImage>(), "保存图片:保存图片失败no image data", 0},
        {"a picture", device::UIImage::imageWithPixels(*engine::PixelImage::Create(2, 2, 0xff0000ffu)),
         "保存图片:保存图片成功", 1},
    };
    for (const Case& c : cases) {
        // Cleared each time, so the comparison also proves that a save logs one line and no more.
        log.Clear();
        Kit::savePhotoToDevice(c.image);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line}) << c.what;
        EXPECT_EQ(device::PhotoAlbum::savedImages().size(), c.saved) << c.what;
    }
}

TEST_F(KitServiceScreens, ImagesDownloadIntoImagesUnderTheirLastPathPartOnly) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: refused
        const char* status;
    };
    // Only what follows the last slash is used, so "deep/../../y.png" is stored as y.png and can't
    // climb out of the folder. A name is refused when nothing usable remains: "dir/" and the empty
    // name leave an empty part, and ".." names a folder.
    const Case cases[] = {
        {"a.png", "a.png", "1"}, {"../x.png", "x.png", "1"}, {"deep/../../y.png", "y.png", "1"},
        {"..", nullptr, "-1"},   {"dir/", nullptr, "-1"},    {"", nullptr, "-1"}};
    for (const Case& c : cases) {
        // A new listener for each name, so that exactly one notification per download can be
        // checked.
        kittest::Seen seen({Kit::kCacheImageToDocument});
        Kit::downLoadPic(http.Url(peers::KitUpdateServices::kAdPicturePath), c.name);
        // A refused name is answered by notification as well, so the wait ends in both cases and
        // only the status tells them apart.
        ASSERT_TRUE(kit.RunUntil([&] { return !seen.all.empty(); })) << c.name;
        ASSERT_EQ(seen.all.size(), 1u);
        EXPECT_EQ(kittest::ValueOf(seen.all[0].userInfo, "status"), c.status) << c.name;
        if (!c.stored) continue;
        const std::filesystem::path expected =
            std::filesystem::path(sdk::CMVeskoUtil::getFilePath(Kit::kImagesFolder)) / c.stored;
        EXPECT_EQ(kittest::ValueOf(seen.all[0].userInfo, "path"), expected.string());
        // The notification carries the shortened name and not the one passed in, so a listener
        // that matches on its own name must expect "x.png" for "../x.png".
        EXPECT_EQ(kittest::ValueOf(seen.all[0].userInfo, "imageName"), c.stored);
        // The file is already on disk when the success is announced, so a listener may open the
        // path straight away.
        EXPECT_TRUE(std::filesystem::is_regular_file(expected)) << c.name;
    }
    kittest::Seen failed({Kit::kCacheImageToDocument});
    Kit::downLoadPic("http://127.0.0.1:1/none.png", "b.png");
    ASSERT_TRUE(kit.RunUntil([&] { return !failed.all.empty(); }));
    // The whole set of values is compared. A failed download still names its image, so the
    // listener knows which one it was, while the path is empty.
    EXPECT_EQ(failed.all[0].userInfo,
              (kittest::Pairs{{"path", ""}, {"imageName", "b.png"}, {"status", "-1"}}));
}

}  // namespace

}  // namespace kit_services_screens_test
