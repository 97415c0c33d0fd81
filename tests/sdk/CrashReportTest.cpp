// The kit's crash report and its file upload, the zipped log upload and the network report, and
// the phone prompt after a crash, against the HTTP peer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "KitTestSupport.h"
#include "bridge/native/VeskoKit.h"
#include "peers/HttpPeer.h"
#include "peers/KitReportServices.h"
#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/VeskoUncaughtExceptionHandler.h"
#include "support/LogCapture.h"

namespace crash_report_test {

namespace {

namespace fs = std::filesystem;
using kittest::FieldsOf;
using kittest::KeysOf;
using Handler = sdk::VeskoUncaughtExceptionHandler;

class CrashReports : public ::testing::Test {
protected:
    CrashReports() {
        Handler::SetInstallable(false);  // the catcher stays out of the test process
        reports.Serve(http);
    }
    ~CrashReports() override {
        kit.RunUntil([] { return device::FormRequest::InFlight() == 0; });  // every upload answered
        Handler::SetInstallable(true);
    }
    static void WriteDocument(const std::string& name, const std::string& content) {
        const fs::path path = sdk::FileUtil::getFilePath(name);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string Random(size_t size) {
        std::mt19937 random(7);
        std::string s(size, '\0');
        for (char& c : s) c = static_cast<char>(random());
        return s;
    }
    std::vector<peers::HttpPeer::Request> Posts(const std::string& path) const {
        std::vector<peers::HttpPeer::Request> out;
        for (const auto& r : http.received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    static std::string Part(const peers::HttpPeer::Request& r, const char* name) {
        const peers::HttpPeer::Part* p = r.FindPart(name);
        return p ? p->content : "<absent>";
    }

    kittest::KitWorld kit;
    peers::HttpPeer http;
    peers::KitReportServices reports;
    sdk::MobileVeskoKit facade;
};

TEST_F(CrashReports, AnsweredReportsUploadTheCrashFileWithTheReplyAsIdAndDeleteIt) {
    facade.initExceptionCatch("proj", 7, "Ann", http.Url("/crash"), http.Url(peers::KitReportServices::kUploadPath), false);
    sdk::MobileVeskoKit::addParameter("channel", "ch9");
    kittest::Seen ends({game::native::kKvExceptionSendEnd});
    http.SetReply("/crash", {200, "12345", "text/plain"});
    WriteDocument(Handler::kReportFile, "the report");
    testsupport::LogCapture log;
    sdk::MobileVeskoKit::postBrokeninfo(http.Url("/crash"));
    const auto crash = Posts("/crash");
    ASSERT_EQ(crash.size(), 1u);
    const auto fields = FieldsOf(crash[0].body);
    EXPECT_EQ(KeysOf(fields), (std::vector<std::string>{"projectName", "roleName", "version", "guid", "devicever", "osver",
                                                        "ptime", "fmemory", "type", "gameId", "lifespan", "sceneid",
                                                        "channel"}));
    EXPECT_EQ(kittest::ValueOf(fields, "projectName"), "proj");
    EXPECT_EQ(kittest::ValueOf(fields, "gameId"), "7");
    EXPECT_EQ(kittest::ValueOf(fields, "type"), "ios");
    EXPECT_EQ(kittest::ValueOf(fields, "lifespan"), facade.getUUID());
    const auto uploads = Posts(peers::KitReportServices::kUploadPath);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(Part(uploads[0], "id"), "12345");
    EXPECT_EQ(Part(uploads[0], "file"), "the report");
    EXPECT_FALSE(sdk::FileUtil::fileISExist(Handler::kReportFile)) << "deleted after the upload";
    EXPECT_EQ(ends.all.size(), 1u);
    EXPECT_FALSE(log.Contains("the report"));
    if (const std::string id = sdk::MobileVeskoKit::getDeviceId(); !id.empty()) {
        EXPECT_FALSE(log.Contains(id));
    }

    // No answer: no upload, the file stays, the end is still posted.
    WriteDocument(Handler::kReportFile, "the second report");
    http.ResetConnection("/crash");
    sdk::MobileVeskoKit::postBrokeninfo(http.Url("/crash"));
    EXPECT_EQ(Posts(peers::KitReportServices::kUploadPath).size(), 1u);
    EXPECT_TRUE(sdk::FileUtil::fileISExist(Handler::kReportFile));
    EXPECT_EQ(ends.all.size(), 2u);
    // A missing file is logged and sends nothing.
    sdk::FileUtil::deleteFile(Handler::kReportFile);
    sdk::MobileVeskoKit::sendFileToServerSynchronous(Handler::kReportFile, "1", http.Url(peers::KitReportServices::kUploadPath), 500);
    EXPECT_TRUE(log.Contains("VeskoException.txt file is not exist!"));
    EXPECT_EQ(Posts(peers::KitReportServices::kUploadPath).size(), 1u);
}

TEST_F(CrashReports, LogUploadsGoZippedUnderTheLimitAndTheirSerialMarksTheFile) {
    kittest::Seen sent({game::native::kKvUpdateNetworkSend, game::native::kKvUpdateNetworkSendEnd});
    const std::string upload = http.Url("/logs");
    const std::string network = http.Url("/netreport");
    http.SetReply("/netreport", {200, "555", "text/plain"});
    auto awaitUploads = [&](size_t n) { return kit.RunUntil([&] { return Posts("/logs").size() >= n; }); };

    // The limit counts the archive's KB: random bytes do not shrink.
    WriteDocument("log/big.log", Random(50 * 1024));
    WriteDocument("log/log.log", Random(49 * 1024));
    testsupport::LogCapture log;
    facade.sendFileToServer("log/big.log", "9", upload, 50);
    EXPECT_TRUE(log.Contains("upload error! File is too big!"));
    EXPECT_TRUE(sdk::FileUtil::fileISExist(sdk::MobileVeskoKit::kTraceZip)) << "the archive stays";
    facade.sendFileToServer("log/none.log", "9", upload, 50);
    EXPECT_TRUE(log.Contains("log/none.log file is not exist!"));

    // "fail" deletes the archive and posts the end but marks nothing.
    http.SetReply("/logs", {200, R"({"serialNumber":"fail"})", "application/json"});
    facade.sendFileToServer("log/log.log", "9", upload, 50);
    ASSERT_TRUE(awaitUploads(1));
    ASSERT_TRUE(kit.RunUntil([&] { return sent.all.size() >= 1; }));
    const auto first = Posts("/logs")[0];
    EXPECT_EQ(Part(first, "id"), "9");
    EXPECT_EQ(first.FindPart("file")->fileName, "trace.zip");
    EXPECT_FALSE(sdk::FileUtil::fileISExist(sdk::MobileVeskoKit::kTraceZip));
    EXPECT_EQ(sent.all[0].name, game::native::kKvUpdateNetworkSendEnd);
    EXPECT_EQ(sdk::MobileVeskoKit::checkSendFlag("log/log.log"), "0");
    facade.postUpdateNetworkInfo("ch1", network, "1.0", "0", "log/log.log");
    ASSERT_TRUE(kit.RunUntil([&] { return sent.all.size() >= 2; }));
    const auto report = Posts("/netreport");
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(KeysOf(FieldsOf(report[0].body)), (std::vector<std::string>{"deviceType", "networkState", "parmess", "channel",
                                                                          "version", "type", "sceneid", "lifespan"}));
    EXPECT_EQ(sent.all[1].name, game::native::kKvUpdateNetworkSend);
    EXPECT_EQ(sent.all[1].userInfo, (kittest::Pairs{{"info.fille", "log/log.log"}, {"id", "555"}}));

    // An array reply is ignored; a serial number marks the file, and the network report of
    // "log/log.log" is then skipped whatever file it names.
    http.SetReply("/logs", {200, R"([{"serialNumber":"3"}])", "application/json"});
    facade.sendFileToServer("log/log.log", "9", upload, 50);
    ASSERT_TRUE(awaitUploads(2));
    kit.world.Step(3);
    EXPECT_TRUE(sdk::FileUtil::fileISExist(sdk::MobileVeskoKit::kTraceZip));
    EXPECT_EQ(sent.all.size(), 2u);
    http.SetReply("/logs", {200, R"({"serialNumber":"77"})", "application/json"});
    facade.sendFileToServer("log/log.log", "9", upload, 50);
    ASSERT_TRUE(kit.RunUntil([&] { return sent.all.size() >= 3; }));
    EXPECT_EQ(sdk::MobileVeskoKit::checkSendFlag("log/log.log"), "1");
    facade.postUpdateNetworkInfo("ch1", network, "1.0", "0", "log/other.log");
    kit.world.Step(3);
    EXPECT_EQ(Posts("/netreport").size(), 1u) << "skipped: the log went up in this run";
}

// The failure's text names the URL-loading domain and the code of the failure's kind.
TEST_F(CrashReports, AFailedNetworkReportPostsItsErrorText) {
    std::string closed;
    {
        peers::HttpPeer gone;
        closed = gone.Url("/netreport");
    }  // nobody listens on that port any more
    http.ResetConnection("/netreport");
    struct Case {
        std::string address;
        const char* id;
    };
    const Case cases[] = {
        {http.Url("/netreport"), "error: domain = NSURLErrorDomain, code = -1005"},  // connection lost
        {closed, "error: domain = NSURLErrorDomain, code = -1004"},                  // cannot connect
        {"http:///netreport", "error: domain = NSURLErrorDomain, code = -1000"},     // bad URL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        kittest::Seen sent({game::native::kKvUpdateNetworkSend});
        facade.postUpdateNetworkInfo("ch1", c.address, "1.0", "0", "log/a.log");
        ASSERT_TRUE(kit.RunUntil([&] { return !sent.all.empty(); }));
        EXPECT_EQ(sent.all[0].userInfo, (kittest::Pairs{{"info.fille", "log/a.log"}, {"id", c.id}}));
    }
}

TEST_F(CrashReports, ThePhonePromptShowsOncePerDeviceAndNeverWithTheSwitchOff) {
    ASSERT_TRUE(sdk::SdkSettings::Set("crashLogCustomerInfoAddress", http.Url(peers::KitReportServices::kPhonePath)));
    const std::string item = Handler::kPhonePromptItem;
    auto prompts = [] {
        int n = 0;
        for (device::UIAlertView* a : device::UIAlertView::Shown()) n += a->tag == sdk::MobileVeskoKit::kPhonePromptTag;
        return n;
    };
    // No crash yet: nothing to ask.
    facade.initExceptionCatch("proj", 7, "Ann", "", "", true);
    kit.world.Step(2);
    EXPECT_EQ(prompts(), 0);
    // After a crash, with the switch off: the item and the screen stay as they are.
    facade.saveDataToDevice(item, "unfinished", true);
    facade.initExceptionCatch("proj", 7, "Ann", "", "", false);
    kit.world.Step(2);
    EXPECT_EQ(prompts(), 0);
    EXPECT_EQ(sdk::MobileVeskoKit::getDataFromDevice(item), "unfinished");
    // With the switch on: once, and the number typed reaches the phone address.
    testsupport::LogCapture log;
    facade.initExceptionCatch("proj", 7, "Ann", "", "", true);
    EXPECT_EQ(sdk::MobileVeskoKit::getDataFromDevice(item), "finished");
    kit.world.Step(2);
    ASSERT_EQ(prompts(), 1);
    device::UIAlertView* alert = device::UIAlertView::Shown().back();
    EXPECT_EQ(alert->title.rfind("发现您之前曾出现游戏崩溃情况", 0), 0u);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "取消");
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "确定");
    alert->textFieldAtIndex(0)->text = "13900001111";
    alert->dismissWithClickedButtonIndex(1, false);
    const auto phone = Posts(peers::KitReportServices::kPhonePath);
    ASSERT_EQ(phone.size(), 1u);
    EXPECT_EQ(KeysOf(FieldsOf(phone[0].body)), (std::vector<std::string>{"phonenum", "guid", "version"}));
    EXPECT_EQ(kittest::ValueOf(FieldsOf(phone[0].body), "phonenum"), "13900001111");
    EXPECT_FALSE(log.Contains("13900001111"));
    facade.initExceptionCatch("proj", 7, "Ann", "", "", true);
    kit.world.Step(2);
    EXPECT_EQ(prompts(), 0) << "once per device";
}

}  // namespace

}  // namespace crash_report_test
