// The kit facade's set-up and device facts, the remote image view and the bundle's ini lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "KitTestSupport.h"
#include "bridge/native/VeskoKit.h"
#include "peers/HttpPeer.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/FormRequest.h"
#include "platform/engine/AtomicFile.h"
#include "sdk/stats/CMOImageView.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/VeskoFileUtil.h"
#include "support/LogCapture.h"

namespace kit_set_up_test {

namespace {

namespace fs = std::filesystem;

// A resources root of the kit's settings and the given ini files.
class IniRoot {
public:
    explicit IniRoot(const std::vector<std::pair<std::string, std::string>>& files)
        : root_(fs::temp_directory_path() / ("kit-setup-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        std::ifstream bundled(std::string(CLIENT_SOURCE_DIR) + "/resources/Config/StatisticsKit.json");
        std::string settings((std::istreambuf_iterator<char>(bundled)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(engine::AtomicFile::Write(root_ / "Config/StatisticsKit.json", settings));
        EXPECT_TRUE(engine::AtomicFile::Write(root_ / "Config/StoreSdk.json", "{}"));
        for (const auto& [name, text] : files) EXPECT_TRUE(engine::AtomicFile::Write(root_ / name, text));
    }
    ~IniRoot() { fs::remove_all(root_); }
    const fs::path& path() const { return root_; }

private:
    fs::path root_;
};

TEST(KitSetUp, LanguageLinesGiveTheTableAndAMissingLanguageReadsTheDefault) {
    IniRoot root({{"cn.ini", "Skip=跳过\r\na=b=c\nno equals sign\nTitle=one\nTitle=two\n"},
                  {"default.ini", "Ok=好\n"}});
    kittest::KitWorld kit(engine::testing::World::Options{root.path()});
    sdk::MobileVeskoKit facade;

    const auto lines = sdk::VeskoFileUtil::readIniToArray("cn");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"Skip=跳过\r", "a=b=c", "no equals sign", "Title=one", "Title=two", ""}));
    EXPECT_FALSE(sdk::VeskoFileUtil::readIniToArray("fr"));

    facade.setCurrLanguage("cn");
    const std::map<std::string, std::string> cn{{"Skip", "跳过\r"}, {"a", "b"}, {"Title", "two"}};
    EXPECT_EQ(sdk::ToolConstants::getInstance().languageDic, cn);
    facade.setCurrLanguage("fr");
    EXPECT_EQ(sdk::ToolConstants::getInstance().languageDic, (std::map<std::string, std::string>{{"Ok", "好"}}));
}

// The shipped bundle holds what the kit reads at start: the "config" property list with the
// registration address of the local run, and the language files with every text the kit looks up.
TEST(KitSetUp, TheShippedBundleHoldsTheConfigListAndTheLanguageFiles) {
    testsupport::LogCapture log;
    kittest::KitWorld kit;  // the bundled resources; the state made anew reads "config"
    EXPECT_EQ(sdk::ToolConstants::getInstance().HTTP_ADDRESS, std::optional<std::string>("http://127.0.0.1:18080/register/"));
    sdk::MobileVeskoKit facade;
    const std::vector<std::string> keys{"AlertOKBtn", "Updates detected", "Update now", "Don't display again", "Skip"};
    for (const char* language : {"cn", "default"}) {
        SCOPED_TRACE(language);
        facade.setCurrLanguage(language);
        for (const std::string& key : keys) {
            const std::string text = sdk::CMVeskoUtil::getLanguageTxtForKey(key);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(text.find('\r'), std::string::npos) << key;
            if (std::string(language) == "cn") {
                EXPECT_NE(text, key) << key << " has its own text";
            }
        }
    }
    EXPECT_EQ(sdk::CMVeskoUtil::getLanguageTxtForKey("AlertOKBtn"), "OK");
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST(KitSetUp, TheLifeCycleIdTheTokenAndOneObservationPerPushSetUp) {
    kittest::KitWorld kit;
    sdk::MobileVeskoKit facade;
    const std::string id = facade.getUUID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find('-'), std::string::npos);
    for (char c : id) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << id;
    EXPECT_EQ(facade.getUUID(), id);
    sdk::MobileVeskoKit::initLifeCycleCatch();
    EXPECT_EQ(facade.getUUID(), id);
    sdk::ToolConstants::Recreate();  // a new run
    EXPECT_NE(facade.getUUID(), id);

    EXPECT_FALSE(facade.getDeviceToke());
    facade.initPushMsg();
    facade.initPushMsg();
    device::UIApplication::setCanOpenScheme("canPrintLog9999", true);
    testsupport::LogCapture log;
    device::NotificationCenter::defaultCenter().post(game::native::kDidRegisterForRemoteNotifications,
                                                     std::string("\x0A\xFF", 2));
    EXPECT_EQ(facade.getDeviceToke(), "0AFF");
    EXPECT_EQ(log.Count("tokenRegisterSuccess"), 2u) << "two set-ups, two observations";
    device::UIApplication::setCanOpenScheme("canPrintLog9999", false);

    facade.getSceneID("scene-4");
    EXPECT_EQ(sdk::ToolConstants::getInstance().sceneID, "scene-4");
    facade.setDebugModel(true);
    EXPECT_TRUE(facade.getDebugModel());
    EXPECT_TRUE(sdk::ToolConstants::getInstance().isDebug);
}

TEST(KitSetUp, DeviceFactsAndThePhoneInformationFormats) {
    kittest::KitWorld kit;
    sdk::MobileVeskoKit facade;
    const fs::path phone = kit.world.dataPath() / "phone-root";
    device::DeviceHardware::set_fileSystemRoot(phone.string());
    EXPECT_EQ(sdk::MobileVeskoKit::getOSType(), "2");
    fs::create_directories(phone / "Applications/Cydia.app");
    EXPECT_EQ(sdk::MobileVeskoKit::getOSType(), "3");

    device::DeviceHardware::set_physicalMemory(3ull * 1048576 + 4096);
    device::DeviceFacts::set_shortVersion("2.0.1");
    const auto info = facade.getPhoneInfo();
    EXPECT_EQ(kittest::KeysOf(info), (std::vector<std::string>{"useMemory", "freeMemory", "ramMemory", "sysVersion",
                                                              "deviceName", "gameVersion", "net"}));
    auto whole = [](const std::string& s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) || c == '-'; });
    };
    EXPECT_TRUE(whole(info[0].second)) << info[0].second;
    EXPECT_TRUE(whole(info[1].second)) << info[1].second;
    EXPECT_EQ(info[2].second, "3");
    EXPECT_EQ(info[3].second, device::DeviceFacts::systemVersion());
    EXPECT_EQ(info[4].second, sdk::CMVeskoUtil::deviceString());
    EXPECT_EQ(info[5].second, "2.0.1");
    EXPECT_EQ(info[6].second, sdk::CMVeskoUtil::dataNetworkTypeFromStatusBar());
    device::DeviceHardware::Reset();
    device::DeviceFacts::Reset();
}

TEST(KitSetUp, TheRemoteImageViewShowsItsDownloadAndKeepsItsImageOnFailure) {
    kittest::KitWorld kit;
    peers::HttpPeer http;
    std::ifstream png(std::string(CLIENT_TESTS_DIR) + "/platform/golden/device-sample-screen.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    http.SetReply("/ad.png", {200, bytes, "image/png"});
    http.SetReply("/broken.png", {200, "not a picture", "image/png"});
    http.ResetConnection("/gone.png");

    auto view = sdk::CMOImageView::initWithFrame({0, 0, 100, 60});
    EXPECT_EQ(view->indicator->frame, (device::CGRect{40, 20, 20, 20}));
    EXPECT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(sdk::CMOImageView::initWithFrame({})->indicator->frame, (device::CGRect{-10, -10, 20, 20}));

    view->startImageDownload(http.Url("/ad.png"));
    EXPECT_TRUE(view->indicator->isAnimating());
    ASSERT_TRUE(kit.RunUntil([&] { return !view->indicator->isAnimating(); }));
    ASSERT_TRUE(view->image);
    const auto shown = view->image;
    for (const char* path : {"/broken.png", "/gone.png"}) {
        SCOPED_TRACE(path);
        view->startImageDownload(http.Url(path));
        ASSERT_TRUE(kit.RunUntil([&] { return !view->indicator->isAnimating(); }));
        EXPECT_EQ(view->image, shown) << "the previous image stays";
    }
    // A view gone before its picture came is left alone.
    {
        auto gone = sdk::CMOImageView::initWithFrame({0, 0, 10, 10});
        gone->startImageDownload(http.Url("/ad.png"));
    }
    ASSERT_TRUE(kit.RunUntil([] { return device::FormRequest::InFlight() == 0; }));
}

TEST(KitSetUp, JsonReadersGiveNoneForNoJson) {
    EXPECT_EQ(sdk::toJSONObject(R"({"b": 1, "a": [true]})")->compact, R"({"b":1,"a":[true]})");
    EXPECT_FALSE(sdk::toJSONObject("not json"));
    EXPECT_EQ(sdk::toJSONObjectFO("[1, 2]")->compact, "[1,2]");
    EXPECT_EQ(sdk::stringFromJson(R"({ "k" : "v" })"), R"({"k":"v"})");
    EXPECT_FALSE(sdk::stringFromJson("3"));
}

}  // namespace

namespace {

TEST(KitSetUp, DocumentsFilesReadBackTheirArrayAndNothingElse) {
    kittest::KitWorld kit;
    using sdk::PlistArray;
    using sdk::PlistValue;
    PlistArray list{PlistValue{std::string("a&b")}, PlistValue{2.5},
                    PlistValue{sdk::PlistDictionary{{"k", PlistValue{std::string("v")}}}}};
    ASSERT_TRUE(sdk::VeskoFileUtil::writeFile("list.plist", list));
    const auto back = sdk::VeskoFileUtil::readFile("list.plist");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ(std::get<std::string>((*back)[0].value), "a&b");
    EXPECT_EQ(std::get<double>((*back)[1].value), 2.5);
    EXPECT_EQ(std::get<std::string>(std::get<sdk::PlistDictionary>((*back)[2].value).at("k").value), "v");

    ASSERT_TRUE(sdk::VeskoFileUtil::writeFile("dict.plist", sdk::PlistDictionary{{"k", PlistValue{1.0}}}));
    EXPECT_FALSE(sdk::VeskoFileUtil::readFile("dict.plist")) << "a dictionary is no array";
    EXPECT_FALSE(sdk::VeskoFileUtil::readFile("missing.plist"));
    EXPECT_FALSE(sdk::VeskoFileUtil::readFile("../list.plist"));
    sdk::VeskoFileUtil::delFile("list.plist");
    EXPECT_FALSE(sdk::VeskoFileUtil::readFile("list.plist"));
}

}  // namespace

}  // namespace kit_set_up_test
